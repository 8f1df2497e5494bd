// The flat control painter: which controls it takes and how, the border it
// draws over the control's own painting, and the hover tracking that stops
// once the cursor has left the control.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDateEdit>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include "controls/bound/DBComboBox.h"
#include "platform/value/Error.h"
#include "platform/widgets/Shapes.h"
#include "platform/widgets/testing/WindowWaits.h"
#include "shell/cFlatControl.h"

namespace corvalt::shell {

namespace {

const QColor kSilver(192, 192, 192);

QColor pixelAt(QWidget* w, int x, int y) {
    return w->grab().toImage().pixelColor(x, y);
}

// A palette colour as a pixel shows it (8 bits a channel).
QColor shown(const QWidget* w, QPalette::ColorRole role) {
    return QColor(w->palette().color(QPalette::Active, role).rgb());
}

// A window with one control at (20, 20), 120 x 24 pixels, and a painter on it.
template <class C>
struct Placed {
    Placed() {
        window.resize(300, 120);
        control = new C(&window);
        control->setGeometry(20, 20, 120, 24);
        other = new QPushButton(QStringLiteral("Alt"), &window);
        other->setGeometry(200, 80, 60, 24);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window, corvalt::widgets::testing::kWaitMs));
        // The control starts without the focus.
        other->setFocus();
        QApplication::processEvents();
    }
    // Moves the cursor over the control (as the mouse does) or away from it.
    void hover() {
        QCursor::setPos(control->mapToGlobal(QPoint(5, 5)));
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(control->mapToGlobal(QPoint(5, 5))));
        QApplication::sendEvent(control, &enter);
    }
    void leave() { QCursor::setPos(window.mapToGlobal(QPoint(290, 5))); }

    QWidget window;
    C* control;
    QPushButton* other;
    cFlatControl flat;
};

}  // namespace

TEST(FlatPainterShades, BlendChannelByChannel) {
    struct Case {
        int alpha;
        QColor a, b, expected;
    };
    const Case cases[] = {
        {0, kSilver, QColor(255, 255, 255), QColor(255, 255, 255)},
        {255, kSilver, QColor(255, 255, 255), kSilver},
        // 70 * 192 / 255 + 185 * 255 / 255 = 237.7
        {70, kSilver, QColor(255, 255, 255), QColor(238, 238, 238)},
        {70, QColor(255, 0, 0), QColor(0, 0, 255), QColor(70, 0, 185)},
        // The halves round to the nearest: 128 * 1 / 255 + 127 * 2 / 255 = 1.498
        {128, QColor(1, 1, 1), QColor(2, 2, 2), QColor(1, 1, 1)},
    };
    for (const Case& c : cases) EXPECT_EQ(cFlatControl::Blend(c.alpha, c.a, c.b), c.expected) << c.alpha;
    EXPECT_EQ(cFlatControl::HotShade(Qt::white), QColor(238, 238, 238));
    // 70 * 192 / 255 + 185 * 238 / 255 = 225.4
    EXPECT_EQ(cFlatControl::PressedShade(Qt::white), QColor(225, 225, 225));
}

TEST(FlatPainterAttach, ChoosesTheLookByTheControlsType) {
    QWidget window;
    struct Case {
        QWidget* control;
        const char* type;
        bool combo;
        bool textBox;
    };
    const Case cases[] = {
        {new QDateEdit(&window), "DTPicker", true, false},
        {new QComboBox(&window), "ComboBox", true, false},
        {new fernholt::DBComboBox(&window), "DBComboBox", true, false},
        {new QLineEdit(&window), "TextBox", false, true},
        {new QPushButton(&window), "QPushButton", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cFlatControl::TypeName(c.control), QString::fromLatin1(c.type));
        cFlatControl flat;
        flat.Attach(c.control);
        EXPECT_EQ(flat.PaintedWindow(), c.control) << c.type;
        EXPECT_EQ(flat.PaintsAsCombo(), c.combo) << c.type;
        EXPECT_EQ(flat.PaintsAsTextBox(), c.textBox) << c.type;
    }
}

TEST(FlatPainterAttach, ControlWithoutItsOwnWindowIsRefused) {
    QWidget window;
    for (QObject* control :
         std::initializer_list<QObject*>{new QLabel(QStringLiteral("Data"), &window),
                                         new corvalt::widgets::LineShape(&window), new QObject(&window)}) {
        cFlatControl flat;
        try {
            flat.Attach(control);
            ADD_FAILURE() << "no error for " << control->metaObject()->className();
        } catch (const corvalt::Error& e) {
            EXPECT_EQ(uint32_t(e.number()), 0x80040419u);
            EXPECT_EQ(e.source(), QStringLiteral("Corvalt.cFlatControl"));
            EXPECT_EQ(e.description(),
                      QStringLiteral("Incorrect control type passed to 'Attach' parameter - must be "
                                     "a control with a hWnd property."));
        }
        EXPECT_EQ(flat.PaintedWindow(), nullptr);
    }
}

TEST(FlatPainterAttach, TextBoxMakesRoomForItsBorder) {
    Placed<QLineEdit> p;
    p.flat.Attach(p.control);
    EXPECT_EQ(p.control->geometry(), QRect(22, 22, 116, 20));
    // Outer border two pixels around the control, inner one pixel around it, on the parent.
    EXPECT_EQ(pixelAt(&p.window, 20, 30), kSilver);
    EXPECT_EQ(pixelAt(&p.window, 21, 30), shown(p.control, QPalette::Base));
    p.control->setEnabled(false);
    QApplication::processEvents();
    EXPECT_EQ(pixelAt(&p.window, 20, 30), shown(p.control, QPalette::Dark));
    EXPECT_EQ(pixelAt(&p.window, 21, 30), QColor(245, 242, 223));
}

TEST(FlatPainterAttach, TextBoxesSharingAParentEachGetTheirBorder) {
    Placed<QLineEdit> p;
    auto* below = new QLineEdit(&p.window);
    below->setGeometry(20, 60, 120, 24);
    below->show();
    cFlatControl second;
    p.flat.Attach(p.control);
    second.Attach(below);
    const QImage img = p.window.grab().toImage();
    EXPECT_EQ(img.pixelColor(20, 30), kSilver);
    EXPECT_EQ(img.pixelColor(20, 70), kSilver);
}

TEST(FlatPainter, DatePickerKeepsItsFlatBorderThroughFocusAndHover) {
    Placed<QDateEdit> p;
    p.flat.Attach(p.control);
    const auto flatLook = [&] {
        const QImage img = p.control->grab().toImage();
        const QColor base = shown(p.control, QPalette::Base);
        return img.pixelColor(0, 12) == kSilver && img.pixelColor(60, 0) == kSilver &&
               img.pixelColor(1, 12) == base && img.pixelColor(119, 12) == kSilver;
    };
    EXPECT_TRUE(flatLook());
    // The drop-down strip in the hot shade.
    EXPECT_EQ(pixelAt(p.control, 114, 4), cFlatControl::HotShade(shown(p.control, QPalette::Base)));

    p.control->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(p.control->hasFocus());
    EXPECT_TRUE(flatLook());
    p.other->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(flatLook());

    // Hover: the mark and the 10 ms timer, both gone once the cursor is outside.
    p.hover();
    EXPECT_TRUE(p.flat.MouseOver());
    EXPECT_TRUE(p.flat.HotTracking());
    // The timer's ticks, as it sends them, while the cursor is over the control.
    for (int tick = 0; tick < 3; ++tick)
        p.flat.WindowProc(corvalt::host::HandleOf(p.flat.PaintedWindow()), cFlatControl::WM_TIMER, 1, 0);
    EXPECT_TRUE(p.flat.HotTracking()) << "the cursor is still over the control";
    p.leave();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !p.flat.HotTracking(); }, corvalt::widgets::testing::kWaitMs));
    EXPECT_FALSE(p.flat.MouseOver());
    EXPECT_TRUE(flatLook());

    // With the focus on the control, the mouse starts no tracking.
    p.control->setFocus();
    QApplication::processEvents();
    p.hover();
    EXPECT_FALSE(p.flat.MouseOver());
    EXPECT_FALSE(p.flat.HotTracking());
}

TEST(FlatPainter, FocusStopsHotTracking) {
    Placed<QComboBox> p;
    p.flat.Attach(p.control);
    p.hover();
    ASSERT_TRUE(p.flat.HotTracking());
    p.control->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(p.flat.HotTracking());
    EXPECT_FALSE(p.flat.MouseOver());
}

TEST(FlatPainter, ComboListOpenAndClosed) {
    Placed<QComboBox> p;
    p.control->addItems({QStringLiteral("Ianuarie"), QStringLiteral("Februarie")});
    p.flat.Attach(p.control);
    EXPECT_FALSE(p.flat.DroppedDown());
    p.control->showPopup();
    QApplication::processEvents();
    EXPECT_TRUE(p.flat.DroppedDown());
    // An open list stops hot tracking at the next paint.
    p.control->hidePopup();
    QApplication::processEvents();
    EXPECT_FALSE(p.flat.DroppedDown());
    p.hover();
    ASSERT_TRUE(p.flat.HotTracking());
    // The list closing repaints and stops the tracking (before any paint runs).
    p.control->showPopup();
    p.control->hidePopup();
    EXPECT_FALSE(p.flat.HotTracking());
}

TEST(FlatPainter, RightToLeftComboHasItsButtonAtTheLeft) {
    Placed<QComboBox> p;
    p.control->setLayoutDirection(Qt::RightToLeft);
    p.flat.Attach(p.control);
    const QColor hot = cFlatControl::HotShade(shown(p.control, QPalette::Base));
    EXPECT_EQ(pixelAt(p.control, 5, 4), hot);
    EXPECT_NE(pixelAt(p.control, 114, 4), hot);
}

TEST(FlatPainter, NewAttachOrReleaseDetaches) {
    Placed<QComboBox> p;
    auto second = new QComboBox(&p.window);
    second->setGeometry(20, 60, 120, 24);
    second->show();
    p.flat.Attach(p.control);
    p.flat.Attach(second);
    EXPECT_EQ(p.flat.PaintedWindow(), second);
    p.hover();
    EXPECT_FALSE(p.flat.MouseOver()) << "the first control is no longer watched";

    {
        cFlatControl released;
        released.Attach(p.control);
        EXPECT_EQ(pixelAt(p.control, 0, 12), kSilver);
    }
    // A released painter leaves the control to its own look.
    QApplication::processEvents();
    EXPECT_NE(pixelAt(p.control, 0, 12), kSilver);
}

}  // namespace corvalt::shell

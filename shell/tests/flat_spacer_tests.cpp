// The section header control: opening and closing (click, keys, cancel), the
// held header height and the remembered open height, tab stops and focus of the
// section's controls, what the header shows, and its stored properties.
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "platform/widgets/PropertyBag.h"
#include "platform/widgets/Twips.h"
#include "platform/widgets/testing/WindowWaits.h"
#include "shell/Spacer.h"

namespace corvalt::shell {

using corvalt::Value;
using corvalt::widgets::MemoryPropertyBag;
using corvalt::widgets::pixels;
using corvalt::widgets::twips;

namespace {

// A window with one newly placed section holding two text boxes.
struct Section : ::testing::Test {
    // InitProperties sets the open height itself, so the 10 pixels given to setGeometry don't
    // last. The text boxes are added first, then second; the tests rely on that order for
    // Controls() and for the focus.
    void SetUp() override {
        window.resize(400, 300);
        spacer = new Spacer(&window);
        spacer->setObjectName(QStringLiteral("spcPerioada"));
        spacer->setGeometry(0, 0, 400, 10);
        spacer->InitProperties(QStringLiteral("spcPerioada"));
        first = new QLineEdit(spacer);
        first->setGeometry(20, 30, 100, 20);
        second = new QLineEdit(spacer);
        second->setGeometry(20, 55, 100, 20);
    }
    // Needed by tests that move the focus or resize: Qt holds back the resize event of a hidden
    // widget until it is shown. A failing ASSERT_TRUE returns from this helper, not from the test
    // that called it.
    void showWindow() {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, corvalt::widgets::testing::kWaitMs));
    }
    // Asked again on each call, because the header height is in twips and changes with the fonts.
    int headerPixels() const { return pixels(spacer->HeaderHeight()); }

    // Pixels of exactly this colour in a band of the header.
    int countInHeader(const QColor& c, int fromX) {
        // grab() paints the section into an image even while the window is hidden. Comparing the
        // whole colour leaves out the blended edge pixels of smoothed text, so a count above zero
        // means solid strokes.
        const QImage img = spacer->grab().toImage();
        int n = 0;
        for (int y = 0; y < headerPixels(); ++y)
            for (int x = fromX; x < img.width(); ++x)
                if (img.pixelColor(x, y).rgb() == c.rgb()) ++n;
        return n;
    }

    QWidget window;
    // These three belong to their Qt parents and are deleted along with the window; the fixture
    // must not delete them.
    Spacer* spacer = nullptr;
    QLineEdit* first = nullptr;
    QLineEdit* second = nullptr;
};

}  // namespace

TEST_F(Section, NewlyPlacedStartsOpenWithItsNameAsCaption) {
    EXPECT_TRUE(spacer->DropDown());
    EXPECT_EQ(spacer->DropDownHeight(), 1000);
    // The height is exact in twips: at 15 twips a pixel, 1000 lies between 66 pixels (990) and 67
    // (1005), so it can't be a pixel height converted back.
    EXPECT_EQ(spacer->heightTwips(), 1000);
    EXPECT_EQ(spacer->Caption(), QStringLiteral("spcPerioada"));
    EXPECT_EQ(spacer->BackColor(), corvalt::widgets::widgetBackColor(&window));
    // The delta is what opening adds to the closed height: a header of 225 twips would give 775.
    EXPECT_EQ(spacer->DropDownDelta(), 1000 - spacer->HeaderHeight());
    EXPECT_EQ(spacer->Controls(), (QList<QWidget*>{first, second}));
}

TEST_F(Section, HeaderIsAsHighAsTheTallerFont) {
    EXPECT_EQ(spacer->HeaderHeight(), twips(QFontMetrics(spacer->font()).height()));
    // Closed before the font changes, so that the last check sees the section itself grow with its
    // header.
    spacer->setDropDown(false);
    QFont big = spacer->font();
    big.setPointSize(big.pointSize() * 3);
    spacer->setFontSummary(big);
    EXPECT_EQ(spacer->HeaderHeight(), twips(QFontMetrics(big).height()));
    EXPECT_EQ(spacer->height(), headerPixels()) << "a closed section follows its header";
}

TEST_F(Section, ClosedIsHeldAtTheHeaderOpenRemembersItsHeight) {
    showWindow();
    QSignalSpy changed(spacer, &corvalt::widgets::Control::PropertyChanged);
    spacer->resize(400, 150);
    // 150 pixels are stored as 2250 twips, the height that reopening must bring back below.
    EXPECT_EQ(spacer->DropDownHeight(), 150 * 15);
    ASSERT_FALSE(changed.isEmpty());
    EXPECT_EQ(changed.last().at(0).toString(), QStringLiteral("DropDownHeight"));

    spacer->setDropDown(false);
    EXPECT_EQ(spacer->height(), headerPixels());
    // The closed section has to undo this resize at once and must not take 200 pixels for its open
    // height.
    spacer->resize(400, 200);
    EXPECT_EQ(spacer->height(), headerPixels());
    EXPECT_EQ(spacer->DropDownHeight(), 150 * 15) << "resizing a closed section keeps the open height";

    spacer->setDropDown(true);
    EXPECT_EQ(spacer->height(), 150);
}

TEST_F(Section, CancelledDropDownLeavesTheSectionAsItWas) {
    int before = 0;
    int after = 0;
    bool cancel = true;
    // Cancel is a reference: the slot runs inside the emit, so the section can read the answer as
    // soon as the signal returns. DropDown carries the state asked for, here false for closing.
    QObject::connect(spacer, &Spacer::OnDropDown, [&](bool DropDown, bool& Cancel) {
        EXPECT_FALSE(DropDown);
        ++before;
        Cancel = cancel;
    });
    QObject::connect(spacer, &Spacer::AfterDropDown, [&](bool DropDown) {
        EXPECT_FALSE(DropDown);
        ++after;
    });
    // The first signal comes before anything changes; a cancel therefore leaves state and height
    // alone and the second signal is not raised.
    spacer->setDropDown(false);
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 0);
    EXPECT_TRUE(spacer->DropDown());
    EXPECT_EQ(spacer->heightTwips(), 1000);

    cancel = false;
    spacer->setDropDown(false);
    EXPECT_EQ(before, 2);
    EXPECT_EQ(after, 1);
    EXPECT_FALSE(spacer->DropDown());
    // Writing the state it has already raises nothing.
    spacer->setDropDown(false);
    EXPECT_EQ(before, 2);
}

TEST_F(Section, HeaderClickKeysAndAccessKeyToggle) {
    // The ampersand makes P the access key, which the cases below press as Alt+P while a text box
    // receives the key.
    spacer->setCaption(QStringLiteral("&Perioada"));
    showWindow();
    struct Case {
        const char* what;
        std::function<void()> act;
        bool toggles;
    };
    // At y = 2 the click lands in the header; y = 60 is below it but still inside the open
    // section, which is about 66 pixels high.
    const Case cases[] = {
        {"click in the header", [&] { QTest::mouseClick(spacer, Qt::LeftButton, {}, QPoint(200, 2)); }, true},
        {"click in the body", [&] { QTest::mouseClick(spacer, Qt::LeftButton, {}, QPoint(200, 60)); }, false},
        {"Enter", [&] { QTest::keyClick(spacer, Qt::Key_Return); }, true},
        {"Space", [&] { QTest::keyClick(spacer, Qt::Key_Space); }, true},
        {"another key", [&] { QTest::keyClick(spacer, Qt::Key_A); }, false},
        {"the caption's access key", [&] { QTest::keyClick(second, Qt::Key_P, Qt::AltModifier); }, true},
        {"another access key", [&] { QTest::keyClick(second, Qt::Key_Q, Qt::AltModifier); }, false},
    };
    for (const Case& c : cases) {
        // Each case starts open, so an action that toggles must leave the section closed, hence
        // the negated expectation.
        spacer->setDropDown(true);
        c.act();
        EXPECT_EQ(spacer->DropDown(), !c.toggles) << c.what;
    }
}

TEST_F(Section, ClosedSectionIsSkippedByTabAndOpeningFocusesItsFirstControl) {
    showWindow();
    spacer->setDropDown(false);
    for (QWidget* c : spacer->Controls()) EXPECT_FALSE(c->focusPolicy() & Qt::TabFocus);

    // With the focus on the header, opening passes it on to a control; first is disabled, so it
    // must go to second.
    spacer->setFocus();
    first->setEnabled(false);
    spacer->setDropDown(true);
    for (QWidget* c : spacer->Controls()) EXPECT_TRUE(c->focusPolicy() & Qt::TabFocus);
    EXPECT_TRUE(second->hasFocus()) << "the first enabled control in tab order";

    // The focus is in second when the section closes, yet reopening has to choose again from the
    // start and land on first.
    spacer->setDropDown(false);
    first->setEnabled(true);
    spacer->setDropDown(true);
    EXPECT_TRUE(first->hasFocus());
}

TEST_F(Section, DesignModeMovesNoFocusAndRaisesNoAfterDropDown) {
    showWindow();
    spacer->setAmbientUserMode(false);
    int after = 0;
    QObject::connect(spacer, &Spacer::AfterDropDown, [&](bool) { ++after; });
    spacer->setDropDown(false);
    // The same steps move the focus into a text box at run time, so this shows that design mode is
    // what prevents it.
    spacer->setFocus();
    spacer->setDropDown(true);
    EXPECT_TRUE(spacer->DropDown());
    EXPECT_FALSE(first->hasFocus());
    EXPECT_EQ(after, 0);
}

TEST_F(Section, SummaryShowsOnlyWhileClosed) {
    const QColor red(255, 0, 0);
    // The low byte is red in this colour format, so 0x0000FF matches QColor(255, 0, 0).
    spacer->setForeColorSummary(0x0000FF);
    spacer->resize(600, spacer->height());
    struct Case {
        const char* summary;
        bool open;
        bool shown;
    };
    const Case cases[] = {
        {"", false, false},
        {"01.01.2024 - 31.01.2024", false, true},
        {"01.01.2024 - 31.01.2024", true, false},
    };
    // The rows share one section: the second finds it already closed, so the new summary must
    // appear without a change of state.
    for (const Case& c : cases) {
        spacer->setSummary(QString::fromUtf8(c.summary));
        spacer->setDropDown(c.open);
        EXPECT_EQ(countInHeader(red, 0) > 0, c.shown) << c.summary << " open " << c.open;
    }
}

TEST_F(Section, HeaderShowsCaptionAndLine) {
    spacer->setCaption(QStringLiteral("&Perioada"));
    const QImage img = spacer->grab().toImage();
    // Dividing by 2.0 keeps the half twip until the conversion to pixels.
    const int mid = pixels(spacer->HeaderHeight() / 2.0);
    const QColor back = corvalt::widgets::toQColor(spacer->BackColor());
    // The line runs through the middle of the header, up to the right edge.
    EXPECT_NE(img.pixelColor(390, mid).rgb(), back.rgb());
    EXPECT_EQ(img.pixelColor(390, mid + 3).rgb(), back.rgb());
    // The caption's text, after the glyph.
    const QColor text = spacer->palette().color(QPalette::WindowText);
    int inCaption = 0;
    // Here 390 is in twips, 26 pixels at 15 twips each, unlike the pixel column 390 above. The
    // band runs from column 22 to 85, and row mid is skipped so that the line isn't counted as
    // text.
    for (int y = 0; y < pixels(spacer->HeaderHeight()); ++y)
        for (int x = pixels(390) - 4; x < pixels(390) + 60; ++x)
            if (img.pixelColor(x, y).rgb() != back.rgb() && y != mid) ++inCaption;
    EXPECT_GT(inCaption, 20);
    EXPECT_NE(text.rgb(), back.rgb());
}

TEST(SectionProperties, StoredOnlyWhenNotDefaultAndReadBack) {
    // Declared before the sections, so it is destroyed after them; otherwise it would delete its
    // children, which live on the stack.
    QWidget window;
    Spacer written(&window);
    written.setObjectName(QStringLiteral("spcA"));
    written.ReadProperties(MemoryPropertyBag());
    // Read without stored values: the container's colours.
    EXPECT_EQ(written.BackColor(), corvalt::widgets::widgetBackColor(&window));
    EXPECT_EQ(written.BackColorBox(), corvalt::widgets::widgetBackColor(&window));
    // Reading an empty bag gives a closed section, whereas InitProperties starts one open.
    EXPECT_FALSE(written.DropDown());
    EXPECT_EQ(written.Caption(), QStringLiteral("spcA"));
    MemoryPropertyBag defaults;
    written.WriteProperties(defaults);
    // Only the colours (the container's, not button face) may differ from the defaults when written.
    for (const QString& key : defaults.keys())
        EXPECT_TRUE(key == QLatin1String("BackColor") || key == QLatin1String("BackColorBox"))
            << key.toStdString();

    written.setCaption(QStringLiteral("Concedii"));
    written.setSummary(QStringLiteral("3 zile"));
    written.setCheckBox(true);
    written.setDropBox(true);
    written.setForeColorSummary(0x0000FF);
    // Opened before the resize, since a closed section would hold its header height and not store
    // the new one.
    written.setDropDown(true);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, corvalt::widgets::testing::kWaitMs));
    written.resize(300, 100);
    MemoryPropertyBag bag;
    written.WriteProperties(bag);
    // 100 pixels at 15 twips each.
    EXPECT_EQ(bag.ReadProperty(QStringLiteral("DropDownHeight")).toInt32(), 1500);

    Spacer read(&window);
    // Placed before the properties are read, so that the control is there when the stored open
    // state is applied.
    auto* inside = new QLineEdit(&read);
    read.ReadProperties(bag);
    EXPECT_EQ(read.Caption(), QStringLiteral("Concedii"));
    EXPECT_EQ(read.Summary(), QStringLiteral("3 zile"));
    EXPECT_TRUE(read.CheckBox());
    EXPECT_TRUE(read.DropBox());
    EXPECT_EQ(read.ForeColorSummary(), 0x0000FFu);
    EXPECT_TRUE(read.DropDown());
    EXPECT_EQ(read.heightTwips(), 1500);
    EXPECT_FALSE(inside->isEnabled()) << "a section stored open starts with its controls disabled";
}

}  // namespace corvalt::shell

// The by-name accessor on a window that carries every control kind: reads and
// writes per kind and property, the window's own visibility and enabled settings
// whether or not it is on screen, control-array elements, the open instance of a
// named window, and the numbered errors for what is not there.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QApplication>
#include <QScrollArea>

#include <memory>

#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBLabel.h"
#include "controls/bound/DBTextBox.h"
#include "controls/text/TextDate.h"
#include "controls/text/TextNrFormat.h"
#include "controls/text/TextTime.h"
#include "shell/WindowControls.h"
#include "shell/modApp.h"
#include "shell/wfForm.h"

namespace corvalt::shell {

using corvalt::Value;
using P = WindowControls::Property;

namespace {

// A window with one control of every kind, an array of bound text boxes and an
// option array, as the statement builders meet them.
struct TestWindow {
    // Every control ends up under the form: adding a widget to an installed layout gives it that
    // layout's window or group as parent. Destroying the form therefore destroys them all, and
    // none is deleted by hand.
    TestWindow() : form(new wfForm) {
        // This name prefixes the error texts the tests look for, such as
        // "frmT_Controale.DBtx_SBz(4).", so changing it breaks them.
        form->setObjectName(QStringLiteral("frmT_Controale"));
        auto* layout = new QVBoxLayout(form.get());
        group = new QGroupBox(form.get());
        group->setObjectName(QStringLiteral("fr_Grup"));
        // Controls in this layout become children of the group, so hiding or disabling the group
        // affects them on screen. The visibility test needs that.
        auto* inner = new QVBoxLayout(group);
        layout->addWidget(group);
        // Names the widget, then places it in the window's layout unless inGroup is true.
        auto add = [&](QWidget* w, const char* name, bool inGroup = false) {
            w->setObjectName(QLatin1String(name));
            (inGroup ? inner : layout)->addWidget(w);
            return w;
        };
        add(new fernholt::DBTextBox, "DBtx_Nume");
        // Elements run from 0 to 3. DBtx_SBz(3) is thus the last that exists, and DBtx_SBz(4)
        // serves as the missing one in the error test.
        for (int i = 0; i < 4; ++i) {
            auto* box = new fernholt::DBTextBox;
            box->setObjectName(WindowControls::ElementName(QStringLiteral("DBtx_SBz"), i));
            inner->addWidget(box);
        }
        auto* combo = new fernholt::DBComboBox;
        // Each entry is a code, a dash and a text: writing ID 1 makes Value read "Da".
        combo->setListItems(QStringLiteral("0-Nu;1-Da;2-Partial"));
        add(combo, "DBcb_Tip");
        add(new fernholt::DBCheckBox, "DBck_SpActiv(0)", true);
        add(new fernholt::DBLabel, "DBlb_Marca");
        add(new zenthor::TextDate, "tdt_Data");
        auto* time = new zenthor::TextTime;
        // Seconds must be on for "07:05:09" to read back whole.
        time->setWithSeconds(true);
        add(time, "tti_Ora");
        auto* number = new zenthor::TextNrFormat;
        // Two decimals are why "-12.5" comes back as "-12.50".
        number->setDecimalPlaces(2);
        number->setMaxLength(10);
        add(number, "tnr_Suma");
        // Both option buttons get the form as parent. Qt's automatic exclusion works among buttons
        // with the same parent, so moving one into the group would separate them.
        add(new QRadioButton, "opt_Pag(0)");
        add(new QRadioButton, "opt_Pag(1)");
        add(new QLabel, "lb_LunAn");
        add(new QCheckBox, "ck_Simplu");
        add(new QLineEdit, "tx_Simplu");
        auto* plain = new QComboBox;
        // The code travels as item data, apart from the row: "3-Os" sits in row 1 but carries 3,
        // so a mix-up of row and code would show.
        plain->addItem(QStringLiteral("0-Nu"), 0);
        plain->addItem(QStringLiteral("3-Os"), 3);
        add(plain, "cb_Simplu");
    }
    // Sole owner of the window. The group pointer below is only borrowed and dangles once the form
    // is reset.
    std::unique_ptr<wfForm> form;
    QGroupBox* group = nullptr;
};

// One write and the read expected after it. The two differ where a control normalises its content
// or returns another type.
struct RoundTrip {
    const char* control;
    P property;
    Value written;
    Value read;  // what the property reads back
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RoundTrip. Without it a failing row would be labelled with raw bytes.
void PrintTo(const RoundTrip& c, std::ostream* os) {
    *os << c.control << "." << WindowControls::PropertyName(c.property).toStdString();
}

// GoogleTest builds a new fixture for each test, so values written in one test never reach
// another.
class WindowControlsTest : public ::testing::Test {
protected:
    // Must stay declared before controls: members are initialised in declaration order, and
    // controls takes the form's pointer.
    TestWindow w;
    WindowControls controls{w.form.get()};
};

// The rows run in order on one window, so a later row sees what earlier ones left: DBtx_Nume is
// hidden, then shown again. Types matter as well as text: the bound combo takes ID 2 as a number
// and returns it as the text "2", while the plain combo returns a 32-bit integer even for a 16-bit
// write.
TEST_F(WindowControlsTest, EveryKindReadsBackWhatWasWritten) {
    const RoundTrip cases[] = {
        {"DBtx_Nume", P::Text, Value(QStringLiteral("O'Brien Ionuț")),
         Value(QStringLiteral("O'Brien Ionuț"))},
        {"DBtx_SBz(3)", P::Text, Value(QStringLiteral("1250.50")), Value(QStringLiteral("1250.50"))},
        {"DBcb_Tip", P::ID, Value(int32_t(2)), Value(QStringLiteral("2"))},
        {"DBcb_Tip", P::Value, Value(QStringLiteral("Altceva")), Value(QStringLiteral("Altceva"))},
        {"DBck_SpActiv(0)", P::Value, Value(int16_t(1)), Value(int16_t(1))},
        {"DBck_SpActiv(0)", P::Value, Value(int16_t(2)), Value(int16_t(2))},
        {"DBlb_Marca", P::Text, Value(QStringLiteral("00123")), Value(QStringLiteral("00123"))},
        {"tdt_Data", P::Text, Value(QStringLiteral("2024-05-31")), Value(QStringLiteral("2024/05/31"))},
        {"tdt_Data", P::Value, Value(corvalt::Date::fromYmd(2024, 2, 29)),
         Value(corvalt::Date::fromYmd(2024, 2, 29))},
        {"tti_Ora", P::Text, Value(QStringLiteral("07:05:09")), Value(QStringLiteral("07:05:09"))},
        {"tti_Ora", P::Value, Value(corvalt::Date::fromYmdHms(1899, 12, 30, 23, 59, 1)),
         Value(corvalt::Date::fromYmdHms(1899, 12, 30, 23, 59, 1))},
        {"tnr_Suma", P::Text, Value(QStringLiteral("-12.5")), Value(QStringLiteral("-12.50"))},
        {"opt_Pag(1)", P::Value, Value(true), Value(true)},
        {"lb_LunAn", P::Text, Value(QStringLiteral(" 05.2024 (A) ")), Value(QStringLiteral(" 05.2024 (A) "))},
        {"ck_Simplu", P::Value, Value(int16_t(1)), Value(int16_t(1))},
        {"ck_Simplu", P::Value, Value(int16_t(0)), Value(int16_t(0))},
        {"tx_Simplu", P::Text, Value(QStringLiteral("text")), Value(QStringLiteral("text"))},
        {"cb_Simplu", P::Text, Value(QStringLiteral("3-Os")), Value(QStringLiteral("3-Os"))},
        {"cb_Simplu", P::ID, Value(int16_t(0)), Value(int32_t(0))},
        {"cb_Simplu", P::ID, Value(int16_t(7)), Value::null()},  // a code the list lacks: no choice
        {"DBtx_Nume", P::Visible, Value(false), Value(false)},
        {"DBtx_Nume", P::Visible, Value(true), Value(true)},
        {"DBck_SpActiv(0)", P::Enabled, Value(false), Value(false)},
        {"tnr_Suma", P::Enabled, Value(false), Value(false)},
        {"cb_Simplu", P::Enabled, Value(false), Value(false)},
        {"cb_Simplu", P::Enabled, Value(true), Value(true)},
    };
    for (const RoundTrip& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c));
        controls.Set(QLatin1String(c.control), c.property, c.written);
        const Value got = controls.Get(QLatin1String(c.control), c.property);
        // Compared apart from the text, because the number 2 and the text "2" would look alike
        // once turned into strings.
        EXPECT_EQ(got.type(), c.read.type());
        // For an expected null the type check above already says everything.
        if (!c.read.isNull()) {
            EXPECT_EQ(got.toString(), c.read.toString());
        }
    }
}

TEST_F(WindowControlsTest, WritesReachTheControlsThemselves) {
    controls.SetText(QStringLiteral("DBtx_SBz(2)"), QStringLiteral("x"));
    // Looks the box up directly in the form, so the check does not depend on the accessor's own
    // read.
    EXPECT_EQ(w.form->findChild<fernholt::DBTextBox*>(QStringLiteral("DBtx_SBz(2)"))->Text(),
              QStringLiteral("x"));
    EXPECT_EQ(controls.Text(QStringLiteral("DBtx_SBz(3)")), QString());  // its neighbour untouched

    controls.SetID(QStringLiteral("DBcb_Tip"), Value(int32_t(1)));
    EXPECT_EQ(controls.Value(QStringLiteral("DBcb_Tip")).toText(), QStringLiteral("Da"));

    // Option buttons of one array exclude each other.
    controls.SetValue(QStringLiteral("opt_Pag(0)"), Value(true));
    EXPECT_FALSE(controls.Value(QStringLiteral("opt_Pag(1)")).toBool());

    // Disabling a bound check box through its own switch disables its box as well.
    controls.SetEnabled(QStringLiteral("DBck_SpActiv(0)"), false);
    EXPECT_FALSE(w.form->findChild<fernholt::DBCheckBox*>(QStringLiteral("DBck_SpActiv(0)"))->Enabled());
    controls.SetEnabled(QStringLiteral("DBck_SpActiv(0)"), true);
    EXPECT_TRUE(w.form->findChild<fernholt::DBCheckBox*>(QStringLiteral("DBck_SpActiv(0)"))->Enabled());
}

// Visible and Enabled are the window's settings for the control: a window that is
// not on screen, or a hidden or disabled group, does not change what they read.
TEST_F(WindowControlsTest, VisibleAndEnabledAreTheControlsOwnSettings) {
    // Precondition for the first half: Qt's isVisible() is false for every child of a window that
    // is not shown, yet the accessor must still answer true.
    ASSERT_FALSE(w.form->isVisible());
    EXPECT_TRUE(controls.Visible(QStringLiteral("DBtx_SBz(0)")));
    controls.SetVisible(QStringLiteral("DBtx_SBz(1)"), false);
    EXPECT_FALSE(controls.Visible(QStringLiteral("DBtx_SBz(1)")));

    w.form->show();
    // From here the boxes of the group are neither visible nor enabled in Qt's effective sense,
    // although their own settings have not changed.
    w.group->hide();
    w.group->setEnabled(false);
    EXPECT_TRUE(controls.Visible(QStringLiteral("DBtx_SBz(0)")));
    EXPECT_FALSE(controls.Visible(QStringLiteral("DBtx_SBz(1)")));
    EXPECT_TRUE(controls.Enabled(QStringLiteral("DBtx_SBz(0)")));
    // Written while the group is disabled, then read after the group is enabled again: the box's
    // own setting has to survive its parent's change.
    controls.SetEnabled(QStringLiteral("DBtx_SBz(0)"), false);
    w.group->setEnabled(true);
    EXPECT_FALSE(controls.Enabled(QStringLiteral("DBtx_SBz(0)")));
    EXPECT_TRUE(controls.Enabled(QStringLiteral("DBtx_SBz(2)")));
}

TEST_F(WindowControlsTest, MissingControlsAndPropertiesRaiseNamingAllThree) {
    struct Case {
        const char* control;
        P property;
        int number;
    };
    // The plain and the bound control of a kind differ in what they offer: the bound combo has
    // Value and ID but no Text, the plain one Text and ID but no Value.
    const Case cases[] = {
        {"DBtx_SBz(4)", P::Text, WindowControls::kNoControl},  // beyond the array
        {"DBtx_SBz3", P::Text, WindowControls::kNoControl},    // not an element name
        {"DBtx_Lipsa", P::Visible, WindowControls::kNoControl},
        {"DBtx_Nume", P::Value, WindowControls::kNoProperty},
        {"DBtx_Nume", P::ID, WindowControls::kNoProperty},
        {"DBcb_Tip", P::Text, WindowControls::kNoProperty},
        {"DBck_SpActiv(0)", P::Text, WindowControls::kNoProperty},
        {"DBck_SpActiv(0)", P::ID, WindowControls::kNoProperty},
        {"DBlb_Marca", P::Value, WindowControls::kNoProperty},
        {"tnr_Suma", P::Value, WindowControls::kNoProperty},
        {"tdt_Data", P::ID, WindowControls::kNoProperty},
        {"opt_Pag(0)", P::Text, WindowControls::kNoProperty},
        {"lb_LunAn", P::Value, WindowControls::kNoProperty},
        {"ck_Simplu", P::ID, WindowControls::kNoProperty},
        {"tx_Simplu", P::Value, WindowControls::kNoProperty},
        {"cb_Simplu", P::Value, WindowControls::kNoProperty},
        {"fr_Grup", P::Text, WindowControls::kNoProperty},
    };
    for (const Case& c : cases) {
        const QString property = WindowControls::PropertyName(c.property);
        SCOPED_TRACE(std::string(c.control) + "." + property.toStdString());
        // Each pair is tried as a read and then as a write, and both must raise the same number
        // and name the same control and property.
        for (bool writing : {false, true}) {
            try {
                if (writing)
                    controls.Set(QLatin1String(c.control), c.property, Value(int16_t(1)));
                else
                    controls.Get(QLatin1String(c.control), c.property);
                // Records the failure without leaving the loop, so the remaining cases still run.
                ADD_FAILURE() << "no error, writing " << writing;
            } catch (const corvalt::Error& e) {
                EXPECT_EQ(e.number(), c.number);
                EXPECT_TRUE(e.description().contains(QStringLiteral("frmT_Controale.") +
                                                     QLatin1String(c.control) + QLatin1Char('.') + property))
                    << e.description().toStdString();
            }
        }
    }
}

TEST_F(WindowControlsTest, ValuesAControlCannotTakeRaise) {
    struct Case {
        const char* control;
        P property;
        Value written;
        int number;
    };
    // A text the plain combo does not list is refused, unlike an unlisted ID, which clears the
    // choice, and unlike the bound combo's Value, which accepts free text. A text that is no
    // number raises 13 rather than kBadValue.
    const Case cases[] = {
        {"ck_Simplu", P::Value, Value(int16_t(5)), WindowControls::kBadValue},
        {"DBck_SpActiv(0)", P::Value, Value(int16_t(-1)), WindowControls::kBadValue},
        {"cb_Simplu", P::Text, Value(QStringLiteral("9-Nu este")), WindowControls::kBadValue},
        {"ck_Simplu", P::Value, Value(QStringLiteral("da")), 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        try {
            controls.Set(QLatin1String(c.control), c.property, c.written);
            ADD_FAILURE() << "no error";
        } catch (const corvalt::Error& e) {
            EXPECT_EQ(e.number(), c.number);
            EXPECT_TRUE(
                e.description().contains(QStringLiteral("frmT_Controale.") + QLatin1String(c.control)));
        }
    }
    // An invalid date in the date box does not read as some date.
    w.form->findChild<zenthor::TextDate*>(QStringLiteral("tdt_Data"))
        ->setCDateYMD(QStringLiteral("2023-02-30"));
    // February 2023 has 28 days, so the box holds text that is no date, and reading its Value has
    // to raise.
    EXPECT_THROW(controls.Value(QStringLiteral("tdt_Data")), corvalt::Error);
}

TEST_F(WindowControlsTest, TheOpenInstanceOfANamedWindow) {
    // Runs before the registration below, which also shows that constructing a window does not
    // register it by itself.
    try {
        WindowControls::Of(QStringLiteral("frmT_Controale"));
        ADD_FAILURE() << "a window that is not open";
    } catch (const corvalt::Error& e) {
        EXPECT_EQ(e.number(), WindowControls::kNoWindow);
        EXPECT_TRUE(e.description().contains(QStringLiteral("frmT_Controale")));
    }
    modApp::RegisterInstance(QStringLiteral("frmT_Controale"), w.form.get());
    WindowControls::Of(QStringLiteral("frmT_Controale"))
        .SetText(QStringLiteral("tx_Simplu"), QStringLiteral("abc"));
    // Written through the looked-up accessor and read through the fixture's own: both must reach
    // the same window.
    EXPECT_EQ(controls.Text(QStringLiteral("tx_Simplu")), QStringLiteral("abc"));
    // Destroying the window alone must end its registration, as nothing here unregisters it.
    // Afterwards neither controls nor w.group may be used.
    w.form.reset();
    EXPECT_THROW(WindowControls::Of(QStringLiteral("frmT_Controale")), corvalt::Error);
    EXPECT_THROW(WindowControls(nullptr), corvalt::Error);
}


// A window on screen whose panel makes it bigger than the screen moves its content
// into a scrolled area: that area is shown, and a box of the panel can be scrolled to.
TEST(WindowFitTest, AWindowThatOutgrowsTheScreenWhileUpShowsItsScrolledContent) {
    wfForm form;
    auto* box = new QLineEdit(&form);
    box->setObjectName(QStringLiteral("tx_Departe"));
    // Placed by hand, with no layout, so that the later move is not undone by one.
    box->setGeometry(10, 10, 80, 20);
    form.resize(200, 100);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QRect screen = form.screen()->availableGeometry();
    // Lies 200 pixels beyond the screen both ways, so the content outgrows it in width and in
    // height.
    box->move(screen.width() + 200, screen.height() + 200);
    form.FitToScreen();
    auto* scroll = form.findChild<QScrollArea*>(QStringLiteral("wfFormScroll"));
    ASSERT_TRUE(scroll);
    // Qt leaves a child hidden when it is added to a window already on screen, until it is shown
    // explicitly.
    EXPECT_TRUE(scroll->isVisible());
    scroll->ensureWidgetVisible(box);
    EXPECT_TRUE(box->isVisible());
    // isVisible() stays true for a widget scrolled out of view; only a non-empty visible region
    // proves that part of the box is inside the viewport.
    EXPECT_FALSE(box->visibleRegion().isEmpty());
}

// Shown modally, a window is the active modal window while it is up, also when its
// loading had already put it on screen (as a pick list does): a window on screen takes
// no modality that is set while it is up.
TEST(WindowModalTest, AWindowShownModallyIsTheActiveModalOneWhetherOrNotItWasUpBefore) {
    for (const bool upBefore : {false, true}) {
        SCOPED_TRACE(upBefore);
        wfForm form;
        // The form lives on the stack, so close() must not delete it.
        form.setAttribute(Qt::WA_DeleteOnClose, false);
        if (upBefore) form.show();
        QWidget* modal = nullptr;
        // Posted before the window's loop starts, run from inside it.
        QTimer::singleShot(0, &form, [&] {
            modal = QApplication::activeModalWidget();
            // Ends the modal loop; without it ShowModal would not return and the test would hang.
            form.close();
        });
        form.ShowModal(nullptr);
        // Still null if the timer never ran inside the loop, so that case fails here too.
        EXPECT_EQ(modal, &form);
    }
}

}  // namespace

}  // namespace corvalt::shell

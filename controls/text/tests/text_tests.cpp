// Widget tests of the date, time and number boxes, driven with real keys and
// mouse clicks in an offscreen window.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include <functional>
#include <memory>

#include "controls/text/TextDispatch.h"
#include "controls/text/Zenthor.h"
#include "platform/value/Error.h"
#include "platform/value/Regional.h"
#include "platform/widgets/ControlFactory.h"
#include "platform/widgets/PropertyBag.h"
#include "platform/widgets/Twips.h"
#include "platform/widgets/TypingLimit.h"
#include "platform/widgets/testing/WidgetTesting.h"
#include "platform/value/testing/RaisedNumber.h"

namespace zenthor {

using namespace zenthor;
using corvalt::Value;
using corvalt::widgets::MemoryPropertyBag;
using corvalt::widgets::widgetBackColor;
using corvalt::widgets::widgetForeColor;
using corvalt::widgets::testing::focused;
using corvalt::widgets::testing::key;
using corvalt::widgets::testing::TestWindow;
using corvalt::widgets::testing::type;
using corvalt::widgets::testing::UiCapture;

namespace {

// "." as decimal separator, so that written-out numbers read as the callers write them.
class RegionalScope {
public:
    // Saves the current setting before replacing it; the other way round the destructor would
    // restore the English one and the earlier setting would be lost.
    RegionalScope() : saved_(corvalt::Regional::current()) {
        corvalt::Regional::setCurrent(corvalt::Regional::english());
    }
    // Runs also when a test stops early on a failed ASSERT, so a setting changed inside a test
    // does not leak into the next one.
    ~RegionalScope() { corvalt::Regional::setCurrent(saved_); }

private:
    corvalt::Regional saved_;
};

// Fixture shared by the three controls: a fresh control T stands between window.before and
// window.after in the tab order, so a test can watch the focus enter and leave it.
template <typename T>
class BoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Added before the window is shown: Qt keeps a child that is added to a visible window
        // hidden until it is shown itself.
        ctrl = window.add(new T);
        ctrl->setObjectName(QStringLiteral("ctl"));
        window.showActive();
    }
    // The boxes are numbered as they stand on screen: day, month, year; hours, minutes, seconds;
    // integer part, decimals.
    QLineEdit* box(int i) { return ctrl->box(i); }
    // Enters box i from outside the control.
    void focusBox(int i) {
        // The focus goes outside first, so that box i gets a real focus-in even when it held the
        // focus already; Qt sends none for setFocus on the focused widget.
        window.before->setFocus(Qt::TabFocusReason);
        box(i)->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
    }
    // Declared before the window, so the English setting is in force while the control is built
    // and is given back after the window is gone: members are destroyed in reverse order.
    RegionalScope regional;
    UiCapture ui;
    TestWindow window;
    T* ctrl = nullptr;
};

}  // namespace

// ---------------------------------------------------------------- TextDate

using DateTest = BoxTest<TextDate>;

// The text is year first while the boxes are day first: "2005-01-31" fills 31, 01 and 2005.
// CDateYMD joins the parts with the Mark, by default "/", whereas GetCDateYMD writes "-".
TEST_F(DateTest, DateTextInAndOut) {
    ctrl->setCDateYMD("2005-01-31");
    EXPECT_EQ(box(0)->text(), "31");
    EXPECT_EQ(box(1)->text(), "01");
    EXPECT_EQ(box(2)->text(), "2005");
    EXPECT_EQ(ctrl->CDateYMD(), "2005/01/31");
    EXPECT_EQ(ctrl->GetCDateYMD(), "2005-01-31");
    EXPECT_EQ(ctrl->GetDate(false), corvalt::Date::fromYmd(2005, 1, 31));
}

// Eight zeros are two for the day, two for the month and four for the year. The second input
// equals what GetCDateYMD returns for no date, so its result can be set back.
TEST_F(DateTest, BlankTextShowsZerosAndIsNoDate) {
    for (const QString& s : {QString(), QStringLiteral("    -  -  ")}) {
        ctrl->setCDateYMD(s);
        EXPECT_EQ(box(0)->text() + box(1)->text() + box(2)->text(), "00000000") << s.toStdString();
        EXPECT_EQ(ctrl->GetCDateYMD(), "    -  -  ");
        // No date is made up for boxes that hold none: the caller gets an error.
        EXPECT_EQ(corvalt::testing::RaisedNumber([&] { ctrl->GetDate(false); }), 13);
    }
}

// Leap years decide the first four: 2004 divides by 4 and 2000 by 400, but 2005 does not divide by
// 4, and 1900 divides by 100 without dividing by 400. The year 0099 is refused although its month
// and day exist.
TEST_F(DateTest, WhichDatesAreValid) {
    struct Case {
        const char* text;
        bool valid;
    };
    const Case cases[] = {
        {"2004-02-29", true},  {"2000-02-29", true},  {"2005-02-29", false}, {"1900-02-29", false},
        {"2005-04-31", false}, {"0099-01-01", false}, {"2005-13-01", false}, {"2005-01-00", false},
    };
    // GetCDateYMD answers an invalid date with its blank form and GetDate with an error; the two
    // have to judge each date alike.
    for (const auto& c : cases) {
        ctrl->setCDateYMD(c.text);
        EXPECT_EQ(ctrl->GetCDateYMD() != "    -  -  ", c.valid) << c.text;
        EXPECT_EQ(corvalt::testing::RaisedNumber([&] { ctrl->GetDate(false); }) == 0, c.valid) << c.text;
    }
    // Day zero of the serial count is a valid date, so a serial of 0 must not be taken for "no
    // date".
    ctrl->setCDateYMD("1899-12-30");
    EXPECT_EQ(ctrl->GetDate(false).serial(), 0.0);
}

// With True, GetDate both shows the message and raises, so a caller has to handle the error even
// though the user has been told. The captured messages add up, which is why the counts run 1, then
// 2.
TEST_F(DateTest, InvalidDateMessageTitleFollowsTheLook) {
    ctrl->setCDateYMD("2005-04-31");
    EXPECT_THROW(ctrl->GetDate(true), corvalt::Error);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Data este incorecta ...");
    EXPECT_EQ(ui.messages[0].title, "Atentie");
    ctrl->setStyle(BoxStyleConst::Quorvface);
    // In this look the caller's third argument becomes the title; the first call gave none and got
    // "Atentie".
    EXPECT_THROW(ctrl->GetDate(true, "Data inceput gresita", "Concediu"), corvalt::Error);
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[1].text, "Data inceput gresita");
    EXPECT_EQ(ui.messages[1].title, "Concediu");
}

// An empty box differs from a zero one: "00" is a number and reads as an invalid date, giving the
// blank form, while "" is no number, so even GetCDateYMD raises instead of answering with blanks.
TEST_F(DateTest, BoxThatIsNoNumberIsATypeMismatch) {
    ctrl->setCDateYMD("2005-01-31");
    box(0)->setText("");
    EXPECT_EQ(corvalt::testing::RaisedNumber([&] { ctrl->GetDate(false); }), 13);
    EXPECT_EQ(corvalt::testing::RaisedNumber([&] { ctrl->GetCDateYMD(); }), 13);
}

// Trace from 31/01/2005: "1" replaces the selected 31, "5" completes 15 and moves to the month,
// "06" replaces 01 and moves to the year, "2022" replaces 2005 and the focus stays, the year being
// the last box.
TEST_F(DateTest, TypingMovesOnFromDayAndMonthButNotFromYear) {
    ctrl->setCDateYMD("2005-01-31");
    focusBox(0);
    EXPECT_EQ(box(0)->selectedText(), "31");  // entering selects the box's text
    type("1");
    EXPECT_EQ(focused(), box(0));
    // A single digit stands as typed until the box is left.
    EXPECT_EQ(ctrl->GetCDateYMD(), "2005-01-1");
    type("5");
    EXPECT_EQ(focused(), box(1));
    type("06");
    EXPECT_EQ(focused(), box(2));
    type("2022");
    EXPECT_EQ(focused(), box(2));
    EXPECT_EQ(ctrl->GetCDateYMD(), "2022-06-15");
}

// The year is selected on entry, so a key that was accepted would replace 2005. The text staying
// whole shows that a dropped key does not even clear the selection.
TEST_F(DateTest, LettersAreDroppedAndEnterMovesOn) {
    ctrl->setCDateYMD("2005-01-31");
    focusBox(2);
    type("ab-");
    EXPECT_EQ(box(2)->text(), "2005");
    // After the year there is no further box, so Enter leaves the control.
    key(Qt::Key_Return);
    EXPECT_EQ(focused(), window.after);
}

// Padding goes up to the width of the part, two digits for day and month and four for the year. A
// year typed as "5" becomes "0005"; no century is added.
TEST_F(DateTest, LeavingABoxPadsIt) {
    struct Case {
        int box;
        const char* typed;
        const char* shown;
    };
    // Out-of-range values stay as typed so that the date reads as invalid.
    const Case cases[] = {{0, "7", "07"}, {0, "45", "45"}, {1, "13", "13"}, {2, "5", "0005"}};
    for (const auto& c : cases) {
        // Each case starts from a valid date again, so a value left by the case before it cannot
        // influence the result.
        ctrl->setCDateYMD("2005-01-31");
        focusBox(c.box);
        type(c.typed);
        window.after->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
        EXPECT_EQ(box(c.box)->text(), c.shown) << c.typed;
    }
    // The setter takes day 45 as it is too; it is the reader that answers with the blank form.
    ctrl->setCDateYMD("2005-01-45");
    EXPECT_EQ(ctrl->GetCDateYMD(), "    -  -  ");
}

// The padding of the part the focus leaves is no typing: the control the user went
// to keeps the focus, whether the day had one digit or none.
TEST_F(DateTest, LeavingTheDayForAnotherControlKeepsTheFocusThere) {
    // "5" becomes "05" on leaving, which is the length that moves the focus on while typing. The
    // text change made by the padding must therefore not count as typing, or the focus would jump
    // from window.after to the month.
    const std::pair<const char*, const char*> cases[] = {{"5", "05"}, {"", "00"}};
    for (const auto& [typed, shown] : cases) {
        ctrl->setCDateYMD("0000-00-00");
        focusBox(0);
        type(typed);
        window.after->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
        EXPECT_EQ(box(0)->text(), shown) << typed;
        EXPECT_EQ(focused(), window.after) << typed;
    }
    // Two digits typed still move on to the month.
    focusBox(0);
    type("15");
    EXPECT_EQ(focused(), box(1));
}

// Filling the boxes leaves the focus in the year. Locked, a cleared VisibleFlag and a disabled
// control each prevent this alone, so each block changes one of them and puts the previous one
// back. Each date differs from the last in day, month and year, so that each box really gets a new
// text.
TEST_F(DateTest, SettingTheDateMovesTheFocusOnlyWhenItMay) {
    window.before->setFocus();
    ctrl->setCDateYMD("2005-01-31");
    EXPECT_EQ(focused(), box(2));

    window.before->setFocus();
    ctrl->setLocked(true);
    ctrl->setCDateYMD("2006-02-28");
    EXPECT_EQ(focused(), window.before);

    ctrl->setLocked(false);
    ctrl->setVisibleFlag(false);
    ctrl->setCDateYMD("2007-03-27");
    EXPECT_EQ(focused(), window.before);

    ctrl->setVisibleFlag(true);
    ctrl->setEnabled(false);
    ctrl->setCDateYMD("2008-04-26");
    EXPECT_EQ(focused(), window.before);
}

// Left and Right cross to the neighbouring box from the edge of the text or when the whole part is
// selected, while End and Home go to the year and the day. Right at the end of the year stays
// there, since no box follows.
TEST_F(DateTest, NavigationKeys) {
    ctrl->setCDateYMD("2005-01-31");
    focusBox(1);
    key(Qt::Key_Left);  // caret at 0 with the text selected from 0
    EXPECT_EQ(focused(), box(0));
    key(Qt::Key_End);
    EXPECT_EQ(focused(), box(2));
    key(Qt::Key_Home);
    EXPECT_EQ(focused(), box(0));
    key(Qt::Key_Right);  // both characters selected
    EXPECT_EQ(focused(), box(1));
    // Placing the caret drops the selection, so this is Right from the end of the text and not
    // from a selection.
    box(1)->setCursorPosition(2);
    key(Qt::Key_Right);
    EXPECT_EQ(focused(), box(2));
    box(2)->setCursorPosition(4);
    key(Qt::Key_Right);
    EXPECT_EQ(focused(), box(2));
}

TEST_F(DateTest, ClickOnTheFrameFocusesTheDay) {
    window.before->setFocus();
    // This is the mark between month and year; a click on it goes to the day and not to a box
    // beside it.
    QTest::mouseClick(ctrl->markLabel(1), Qt::LeftButton);
    EXPECT_EQ(focused(), box(0));
}

// WriteProperties writes the text InitProperties gave and not what the boxes hold: a loaded
// control writes an empty text even after a date is set. The key list is compared in order, so a
// property that is added or moved has to be changed here too.
TEST_F(DateTest, StoredDateTextIsTheCreationText) {
    ctrl->InitProperties("txData");
    MemoryPropertyBag placed;
    ctrl->WriteProperties(placed);
    EXPECT_EQ(placed.ReadProperty("CDateYMD").toText(), "0000-00-00");
    EXPECT_EQ(placed.keys(),
              QStringList({"Appearance", "BackColor", "BorderStyle", "CDateYMD", "Enabled", "Font",
                           "ForeColor", "Locked", "Mark", "Pasare", "Style", "Visible"}));

    TextDate loaded;
    loaded.ReadProperties(placed);
    loaded.setCDateYMD("2020-05-06");
    MemoryPropertyBag again;
    loaded.WriteProperties(again);
    EXPECT_EQ(again.ReadProperty("CDateYMD").toText(), "");
}

// The values go from the bag to a, from a to out, from out to b and from b to out2. Comparing out
// with out2, and not with the bag, also covers properties the bag leaves out, such as Pasare,
// which then loads as Vrabie.
TEST_F(DateTest, StoredPropertiesRoundTrip) {
    MemoryPropertyBag bag;
    bag.WriteProperty("Locked", Value(true));
    bag.WriteProperty("Mark", Value("-"));
    // The look is stored as a number; 1 reads back as Quorvface below.
    bag.WriteProperty("Style", Value(int32_t(1)));
    bag.WriteProperty("BackColor", Value(int32_t(0xCCFFFF)));
    bag.WriteProperty("ForeColor", Value(int32_t(0)));
    bag.WriteProperty("Visible", Value(true));
    TextDate a;
    a.ReadProperties(bag);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(a.box(i)->isReadOnly());
    EXPECT_EQ(a.markLabel(0)->text(), "-");
    EXPECT_EQ(a.Style(), BoxStyleConst::Quorvface);
    EXPECT_EQ(a.BackColor(), 0xCCFFFFu);
    EXPECT_EQ(a.Pasare(), BirdConstants::Vrabie);
    MemoryPropertyBag out;
    a.WriteProperties(out);
    TextDate b;
    b.ReadProperties(out);
    MemoryPropertyBag out2;
    b.WriteProperties(out2);
    for (const QString& k : out.keys())
        EXPECT_TRUE(corvalt::widgets::samePropertyValue(out.ReadProperty(k), out2.ReadProperty(k)))
            << k.toStdString();

    // Missing keys: black on black, as the loader's defaults say; automatic moves off.
    TextDate empty;
    empty.ReadProperties(MemoryPropertyBag());
    EXPECT_EQ(empty.BackColor(), 0u);
    EXPECT_FALSE(empty.VisibleFlag());
    // The zeros are joined by "/", since a missing Mark falls back to the date's default.
    EXPECT_EQ(empty.CDateYMD(), "0000/00/00");
}

// The expected sizes are measured with the same font, so they hold whichever font the machine
// substitutes. From the left come 25 twips, day, mark, month, mark, year, and 30 more up to r. If
// w2 were 240, mw 60 and w4 450, the year would start at 25 + 480 + 120 = 625, r would be 1105 and
// the flat control 1120 wide.
TEST_F(DateTest, LayoutInTwips) {
    QFont f("DejaVu Sans", 9);
    ctrl->setFont(f);
    const double w2 = corvalt::widgets::twips(QFontMetrics(f).horizontalAdvance("00")) + 30;
    const double w4 = corvalt::widgets::twips(QFontMetrics(f).horizontalAdvance("0000")) + 30;
    const double mw = corvalt::widgets::twips(QFontMetrics(f).horizontalAdvance("/"));
    const double h = corvalt::widgets::twips(QFontMetrics(f).height());
    const QRectF day = corvalt::widgets::twipsRect(box(0));
    const QRectF year = corvalt::widgets::twipsRect(box(2));
    EXPECT_EQ(day, QRectF(25, 0, w2, h));
    EXPECT_EQ(year.left(), 25 + 2 * w2 + 2 * mw);
    EXPECT_EQ(year.width(), w4);
    const double r = year.left() + w4 + 30;
    EXPECT_EQ(ctrl->widthTwips(), int(r + 15));
    EXPECT_EQ(ctrl->heightTwips(), int(h));  // Normal, no border, flat
    ctrl->setStyle(BoxStyleConst::Quorvface);
    EXPECT_EQ(ctrl->heightTwips(), int(h + 15));
    EXPECT_EQ(ctrl->line(1)->X2(), r);
    EXPECT_EQ(ctrl->line(2)->Y2(), h + 15);
    // Back to Normal before the border is set, because the second look would hold it at None. The
    // border adds 30 twips to the width, r + 45 instead of r + 15, and 15 to the height.
    ctrl->setStyle(BoxStyleConst::Normal);
    ctrl->setBorderStyle(BoxBorderStyleConst::FixedSingle);
    EXPECT_EQ(ctrl->widthTwips(), int(r + 45));
    EXPECT_EQ(ctrl->heightTwips(), int(h + 15));
}

// ---------------------------------------------------------------- Common frame

TEST(Frame, MarkKeepsOneCharacterAndFallsBackToTheDefault) {
    // The first character of "-." is kept and drawn on both labels. An empty text means the
    // control's own default, which differs: "/" for the date, ":" for the time and "." for the
    // number.
    TextDate d;
    TextTime t;
    TextNrFormat n;
    d.setMark("-.");
    EXPECT_EQ(d.markLabel(0)->text(), "-");
    EXPECT_EQ(d.markLabel(1)->text(), "-");
    d.setMark("");
    t.setMark("");
    n.setMark("");
    EXPECT_EQ(d.Mark(), "/");
    EXPECT_EQ(t.Mark(), ":");
    EXPECT_EQ(n.Mark(), ".");
}

// The style is set first so that the border and the appearance are asked for while the second look
// is on. The getters then report what is in force, None and Flat, and not what was asked for.
TEST(Frame, SecondLookOverridesBorderAndAppearance) {
    TextDate d;
    TextTime t;
    TextNrFormat n;
    for (TextFrame* f : std::initializer_list<TextFrame*>{&d, &t, &n}) {
        f->setStyle(BoxStyleConst::Quorvface);
        f->setBorderStyle(BoxBorderStyleConst::FixedSingle);
        f->setAppearance(BoxAppearanceConst::Embossed);
        EXPECT_EQ(f->FrameBorder(), BoxBorderStyleConst::None) << f->metaObject()->className();
        EXPECT_EQ(f->Appearance(), BoxAppearanceConst::Flat) << f->metaObject()->className();
        // isHidden and not isVisible: these controls are never shown, so isVisible would be false
        // for the line in both looks.
        EXPECT_FALSE(f->line(0)->isHidden());
        f->setStyle(BoxStyleConst::Normal);
        EXPECT_TRUE(f->line(0)->isHidden());
    }
}

// Disabling has to reach the parts as well: the three lines turn grey and the box takes no input.
// Enabling brings the line colour back.
TEST(Frame, EnabledColoursTheLines) {
    TextNrFormat n;
    n.setEnabled(false);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(n.line(i)->BorderColor(), 0x808080u);
    EXPECT_FALSE(n.box(0)->isEnabled());
    n.setEnabled(true);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(n.line(i)->BorderColor(), 0xFF0000u);
}

// Nothing here calls registerControls: the identifiers are known because the registration runs as
// a static initialiser when the library is loaded.
TEST(Frame, CreatedByIdentifier) {
    auto& factory = corvalt::widgets::ControlFactory::instance();
    for (const char* id : {"Zenthor.TextDate", "Zenthor.TextTime", "Zenthor.TextNrFormat"}) {
        // Made without a parent, so no Qt parent deletes the widget and the unique_ptr has to.
        std::unique_ptr<QWidget> w(factory.create(id, nullptr, "x"));
        ASSERT_NE(dynamic_cast<TextFrame*>(w.get()), nullptr) << id;
    }
}

// ---------------------------------------------------------------- TextTime

using TimeTest = BoxTest<TextTime>;

TEST_F(TimeTest, TimeTextInAndOut) {
    struct Case {
        bool withSeconds;
        const char* in;
        const char* boxes;
        const char* out;
    };
    // Without seconds the third box still gets 00 although it is hidden. In the last case "8:30"
    // has four characters: character 4 is its final 0 and there is no character 5, so the minutes
    // become 00 and CTimeHMS gives "08:00".
    const Case cases[] = {
        {true, "08:30:15", "083015", "08:30:15"},
        {false, "12:30", "123000", "12:30"},
        {true, "8:30", "000830", "00:08:30"},  // a short text is read from its end
        {false, "8:30", "080000", "08:00"},    // minutes from characters 4 and 5
    };
    for (const auto& c : cases) {
        // WithSeconds has to be set before the text, because it decides how a short text is split
        // over the boxes.
        ctrl->setWithSeconds(c.withSeconds);
        ctrl->setCTimeHMS(c.in);
        EXPECT_EQ(box(0)->text() + box(1)->text() + box(2)->text(), c.boxes) << c.in;
        EXPECT_EQ(ctrl->CTimeHMS(), c.out) << c.in;
        EXPECT_EQ(box(2)->isHidden(), !c.withSeconds);
    }
}

// A time is the part of a day that has gone by: 23:59:59 is 82800 + 3540 + 59 = 86399 seconds,
// divided by 86400. Hour 24 is already out of range, even with zero minutes and seconds.
TEST_F(TimeTest, GetTimeValidatesEveryPart) {
    ctrl->setWithSeconds(true);
    ctrl->setCTimeHMS("23:59:59");
    EXPECT_DOUBLE_EQ(ctrl->GetTime(false).toDate().serial(), (23 * 3600 + 59 * 60 + 59) / 86400.0);
    EXPECT_EQ(ctrl->GetCTimeHMS(), "23-59-59");
    ctrl->setCTimeHMS("24:00:00");
    EXPECT_EQ(corvalt::testing::RaisedNumber([&] { ctrl->GetTime(true); }), 13);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Timp incorect ...");
    EXPECT_EQ(ctrl->GetCTimeHMS(), "  :  :  ");
    // An empty box raises the same number as a part out of range, so a caller cannot tell the two
    // apart by the number alone.
    box(0)->setText("");
    EXPECT_EQ(corvalt::testing::RaisedNumber([&] { ctrl->GetTime(false); }), 13);
}

// 24 and 60 are the first values out of range for hours and minutes. Leaving a box pads it but
// corrects nothing, so a wrong value stays in sight and the error comes from GetTime, as for
// 25:00:00 at the end.
TEST_F(TimeTest, LeavingABoxPadsItAndKeepsWhatIsOutOfRange) {
    ctrl->setWithSeconds(true);
    struct Case {
        int box;
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {{0, "25", "25"}, {0, "24", "24"}, {1, "60", "60"}, {1, "7", "07"}, {2, "5", "05"}};
    for (const auto& c : cases) {
        ctrl->setCTimeHMS("10:10:10");
        focusBox(c.box);
        type(c.typed);
        window.after->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
        EXPECT_EQ(box(c.box)->text(), c.shown) << c.box << " " << c.typed;
    }
    ctrl->setCTimeHMS("25:00:00");
    EXPECT_EQ(corvalt::testing::RaisedNumber([&] { ctrl->GetTime(false); }), 13);
}

// Padding "7" to "07" makes the text two digits long, just as typing would. The focus must still
// stay on window.after and not go on to the minutes.
TEST_F(TimeTest, LeavingTheHoursForAnotherControlKeepsTheFocusThere) {
    ctrl->setWithSeconds(true);
    ctrl->setCTimeHMS("10:10:10");
    focusBox(0);
    type("7");
    window.after->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    EXPECT_EQ(box(0)->text(), "07");
    EXPECT_EQ(focused(), window.after);
}

// With the seconds hidden the minutes take over as the last box: End stops there, and two digits
// typed there do not send the focus to a box the user cannot see.
TEST_F(TimeTest, WithoutSecondsTheMinutesAreTheLastBox) {
    ctrl->setWithSeconds(false);
    ctrl->setCTimeHMS("10:10");
    focusBox(0);
    key(Qt::Key_End);
    EXPECT_EQ(focused(), box(1));
    type("45");
    EXPECT_EQ(focused(), box(1));
    // Home goes to the hours with their text ready to be replaced, so "08" overwrites 10 and then
    // moves on to the minutes.
    key(Qt::Key_Home);
    type("08");
    EXPECT_EQ(focused(), box(1));
    EXPECT_EQ(ctrl->CTimeHMS(), "08:45");

    // Hiding the seconds does not clear their box: the 33 is there again once they are turned back
    // on.
    ctrl->setWithSeconds(true);
    ctrl->setCTimeHMS("10:10:33");
    ctrl->setWithSeconds(false);
    ctrl->setWithSeconds(true);
    EXPECT_FALSE(box(2)->isHidden());
    EXPECT_EQ(box(2)->text(), "33");
}

// The second look paints the boxes in a colour of its own while the mark label keeps the BackColor
// that was set. Returning to Normal has to put that colour back on each of the three boxes.
TEST_F(TimeTest, BackToNormalLookRestoresColours) {
    ctrl->setBackColor(0xFFFFFF);
    ctrl->setForeColor(0x000080);
    ctrl->setStyle(BoxStyleConst::Quorvface);
    EXPECT_EQ(widgetBackColor(box(0)), 0xC0FFFFu);
    EXPECT_EQ(widgetBackColor(ctrl->markLabel(0)), 0xFFFFFFu);
    ctrl->setStyle(BoxStyleConst::Normal);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(widgetBackColor(box(i)), 0xFFFFFFu);
}

// The text is read while WithSeconds is still off, so the 15 is dropped and the seconds box gets
// 00; turning the seconds on afterwards gives 08:30:00. Swapping the two reads would change the
// time a stored control shows.
TEST_F(TimeTest, LoadingFillsTheBoxesBeforeWithSeconds) {
    MemoryPropertyBag bag;
    bag.WriteProperty("CTimeHMS", Value("08:30:15"));
    bag.WriteProperty("WithSeconds", Value(true));
    TextTime t;
    t.ReadProperties(bag);
    EXPECT_EQ(t.CTimeHMS(), "08:30:00");
    MemoryPropertyBag out;
    t.WriteProperties(out);
    EXPECT_EQ(out.keys(),
              QStringList({"Appearance", "BackColor", "BorderStyle", "CTimeHMS", "Enabled", "Font",
                           "ForeColor", "Locked", "Mark", "Pasare", "Style", "Visible", "WithSeconds"}));
    EXPECT_TRUE(out.ReadProperty("WithSeconds").toBool());
    // As with the date, a time that was loaded is not written back.
    EXPECT_EQ(out.ReadProperty("CTimeHMS").toText(), "");
}

// ---------------------------------------------------------------- TextNrFormat

using NumberTest = BoxTest<TextNrFormat>;

TEST_F(NumberTest, TextSplitsIntoTheBoxes) {
    struct Case {
        int16_t decimals;
        const char* in;
        const char* integer;
        const char* decimal;
        const char* out;
    };
    // Decimals are filled up with zeros to DecimalPlaces but not cut: "12.5" shows 50 and "12.345"
    // keeps 345. A text without the mark, such as "12", comes back without decimals although the
    // box shows 00. The minus of "-0.5" stays with the integer part. With no decimal places the
    // mark is hidden, yet "12.5" keeps its 5.
    const Case cases[] = {
        {2, "12.5", "12", "50", "12.50"}, {2, "12.345", "12", "345", "12.345"}, {2, "12", "12", "00", "12"},
        {2, "", "0", "00", "0.00"},       {2, "-0.5", "-0", "50", "-0.50"},     {0, "7", "7", "", "7"},
        {0, "12.5", "12", "5", "12.5"},   {2, " 3. ", "3", "00", "3.00"},
    };
    for (const auto& c : cases) {
        ctrl->setDecimalPlaces(c.decimals);
        ctrl->setText(c.in);
        EXPECT_EQ(box(0)->text(), c.integer) << c.in;
        EXPECT_EQ(box(1)->text(), c.decimal) << c.in;
        EXPECT_EQ(ctrl->Text(), c.out) << c.in;
        EXPECT_EQ(ctrl->markLabel(0)->isHidden(), c.decimals == 0);
    }
}

// MaxLength counts the mark and the decimals: 10 - 1 - 2 leaves 7 for the integer part. A length
// of 2 cannot hold one digit, the mark and two decimals, so it is raised to 1 + 1 + 2 = 4, which
// leaves 1.
TEST_F(NumberTest, DecimalPlacesAndMaxLength) {
    ctrl->setDecimalPlaces(2);
    ctrl->setMaxLength(10);
    EXPECT_EQ(corvalt::widgets::typingLimit(box(0)), 7);
    ctrl->setMaxLength(2);
    EXPECT_EQ(ctrl->MaxLength(), 4);
    EXPECT_EQ(corvalt::widgets::typingLimit(box(0)), 1);

    ctrl->setMaxLength(12);
    ctrl->setDecimalPlaces(3);
    ctrl->setText("1.125");
    // Going from three places to two cuts "125" to "12" without rounding; going from one to three
    // adds zeros, so "5" becomes "500".
    ctrl->setDecimalPlaces(2);
    EXPECT_EQ(box(1)->text(), "12");
    ctrl->setDecimalPlaces(1);
    ctrl->setText("1.5");
    ctrl->setDecimalPlaces(3);
    EXPECT_EQ(box(1)->text(), "500");
    EXPECT_EQ(ctrl->Text(), "1.500");
}

// The value text has to change together with the mark: if "12.50" were kept while "," is the mark,
// it would no longer split into 12 and 50.
TEST_F(NumberTest, NewMarkReappliesTheValue) {
    ctrl->setDecimalPlaces(2);
    ctrl->setText("12.50");
    ctrl->setMark(",");
    EXPECT_EQ(ctrl->markLabel(0)->text(), ",");
    EXPECT_EQ(ctrl->Text(), "12,50");
    EXPECT_EQ(box(0)->text(), "12");
    EXPECT_EQ(box(1)->text(), "50");
}

// The mark drawn between the boxes is the regional decimal separator, as the grids and
// the bound text boxes write their amounts: "," under the Romanian setting, "." under
// the invariant one. The value text the windows write and read keeps the point in both,
// and the clerk's "," or "." goes to the decimals under the Romanian setting; under the
// invariant one "," is neither the point nor the mark: it is dropped and the digits after
// it go on in the integer part. A mark the window sets itself is drawn as it is.
TEST_F(NumberTest, TheMarkShownIsTheRegionalDecimalSeparator) {
    const struct {
        bool romanian;
        const char* mark;  // set by the window; empty: the default
        const char* shown;
        const char* keys;  // typed into the integer part after "1512"
        const char* text;
    } cases[] = {
        {true, "", ",", ",25", "1512.25"},  {true, "", ",", ".25", "1512.25"},
        {false, "", ".", ".25", "1512.25"}, {false, "", ".", ",25", "151225.00"},
        {true, ",", ",", ",25", "1512,25"}, {true, "/", "/", "/25", "1512/25"},
    };
    for (const auto& c : cases) {
        const std::string what = std::string(c.romanian ? "ro " : "c ") + c.mark + " " + c.keys;
        // The fixture's RegionalScope puts the setting back after the test, so the loop does not
        // have to.
        corvalt::Regional::setCurrent(c.romanian ? corvalt::Regional::romanian() : corvalt::Regional::english());
        ctrl->setMark(QLatin1String(c.mark));
        // Twelve characters leave 12 - 1 - 2 = 9 for the integer part, enough for 151225 in the
        // row where the comma is dropped.
        ctrl->setMaxLength(12);
        ctrl->setDecimalPlaces(2);
        // Joined with Mark() and not with the character drawn: under the Romanian setting the
        // default Mark stays "." in the value text while the label shows ",".
        ctrl->setText(QStringLiteral("1512") + ctrl->Mark() + QStringLiteral("00"));
        EXPECT_EQ(ctrl->markLabel(0)->text(), QLatin1String(c.shown)) << what;
        EXPECT_EQ(ctrl->ShownMark(), QLatin1String(c.shown)) << what;
        // The mark has its own room: as wide as the separator drawn.
        EXPECT_GE(ctrl->markLabel(0)->width(), ctrl->markLabel(0)->fontMetrics().horizontalAdvance(QLatin1String(c.shown)))
            << what;
        focusBox(0);
        // The caret goes to the end with nothing selected, so that the keys follow 1512 and do not
        // replace it.
        box(0)->setCursorPosition(int(box(0)->text().size()));
        type(QLatin1String(c.keys));
        window.after->setFocus();
        QCoreApplication::processEvents();
        EXPECT_EQ(ctrl->Text(), QLatin1String(c.text)) << what;
    }
    ctrl->setMark(QString());
}

// Leaving the integer part strips its leading zeros, "007" becoming "7", and the value text
// follows.
TEST_F(NumberTest, LeavingNormalisesTheParts) {
    ctrl->setMaxLength(10);
    ctrl->setDecimalPlaces(2);
    ctrl->setAllowNegative(true);
    ctrl->setText("5.00");
    focusBox(0);
    box(0)->selectAll();
    type("007");
    window.after->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(box(0)->text(), "7");
    EXPECT_EQ(ctrl->Text(), "7.00");

    // setText keeps the minus of "-0", as it must for a value like -0.50. Leaving the box drops it
    // here, where the whole number is zero.
    ctrl->setText("-0.00");
    EXPECT_EQ(box(0)->text(), "-0");
    focusBox(0);
    window.after->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(box(0)->text(), "0");
    EXPECT_EQ(ctrl->Text(), "0.00");
}

// The mark counts in the length: "123.45" has six characters and its first five are "123.4". The
// cut applies to what Text returns, while the boxes are filled with 123 and 45.
TEST_F(NumberTest, StoredTextLongerThanMaxLengthIsCut) {
    MemoryPropertyBag bag;
    bag.WriteProperty("DecimalPlaces", Value(int16_t(2)));
    bag.WriteProperty("MaxLength", Value(int16_t(5)));
    bag.WriteProperty("Text", Value("123.45"));
    TextNrFormat n;
    n.ReadProperties(bag);
    EXPECT_EQ(n.Text(), "123.4");
    EXPECT_EQ(n.box(0)->text(), "123");
    EXPECT_EQ(n.box(1)->text(), "45");
}

// 100 by 100 twips is too small for either look, so setStyle grows the control to the size it
// needs, and w and h are what the Normal look needs. The size is made small again before the
// second look, so that both are measured from the same start.
TEST_F(NumberTest, SecondLookIsTallerAndWider) {
    ctrl->setDecimalPlaces(2);
    ctrl->setMaxLength(6);
    ctrl->setSizeTwips(100, 100);
    ctrl->setStyle(BoxStyleConst::Normal);
    const int w = ctrl->widthTwips();
    const int h = ctrl->heightTwips();
    ctrl->setSizeTwips(100, 100);
    ctrl->setStyle(BoxStyleConst::Quorvface);
    EXPECT_EQ(ctrl->heightTwips(), h + 15);
    EXPECT_EQ(ctrl->widthTwips(), w + 60);
    // The group stands at the right edge.
    const QRectF dec = corvalt::widgets::twipsRect(box(1));
    EXPECT_EQ(dec.right(), ctrl->widthTwips() - 30);
}

// A QLineEdit can select only its own text, so the rest of the number is made to look selected:
// the decimals and the mark take on selection colours. The first digit replaces the number as a
// whole, 12.50 becoming 7.00, and the decimals then match the integer box again.
TEST_F(NumberTest, SelectionOnEntryAndTheFirstDigit) {
    ctrl->setMaxLength(10);
    ctrl->setDecimalPlaces(2);
    ctrl->setSelectOnEntry(true);
    ctrl->setText("12.50");
    window.before->setFocus();
    QCoreApplication::processEvents();
    // A real Tab key makes this an entry by keyboard; a click would leave the caret where it lands
    // and select nothing.
    key(Qt::Key_Tab);
    EXPECT_EQ(focused(), box(0));
    EXPECT_EQ(box(0)->selectedText(), "12");
    EXPECT_EQ(widgetBackColor(box(1)), 0x800000u);
    EXPECT_EQ(widgetForeColor(ctrl->markLabel(0)), 0xFFFFFFu);
    type("7");
    EXPECT_EQ(box(0)->text(), "7");
    EXPECT_EQ(box(1)->text(), "00");
    EXPECT_EQ(widgetBackColor(box(1)), widgetBackColor(box(0)));
    EXPECT_EQ(ctrl->Text(), "7.00");
}

// The first digit after entering starts a new number, so the decimals fall from 50 to 00. Pressing
// Left first means the number is being corrected: "3" at caret 2 is added to 12, and 50 stays.
TEST_F(NumberTest, FirstDigitResetsDecimalsUnlessLeftComesFirst) {
    ctrl->setMaxLength(10);
    ctrl->setDecimalPlaces(2);
    ctrl->setText("12.50");
    window.before->setFocus();
    key(Qt::Key_Tab);
    type("3");
    EXPECT_EQ(box(1)->text(), "00");

    ctrl->setText("12.50");
    window.before->setFocus();
    key(Qt::Key_Tab);
    key(Qt::Key_Left);
    box(0)->setCursorPosition(2);
    type("3");
    EXPECT_EQ(box(1)->text(), "50");
    EXPECT_EQ(box(0)->text().size(), 3);
}

// The mark key is a move and not text: the focus goes to the decimals and both boxes stay as they
// were. With no decimal places there is nowhere to go, so the key is dropped and the focus stays.
TEST_F(NumberTest, DecimalMarkJumpsToTheDecimals) {
    ctrl->setMaxLength(10);
    ctrl->setDecimalPlaces(2);
    ctrl->setText("12.50");
    focusBox(0);
    box(0)->setCursorPosition(2);
    type(".");
    EXPECT_EQ(focused(), box(1));
    EXPECT_EQ(box(0)->text(), "12");
    EXPECT_EQ(box(1)->text(), "50");

    ctrl->setDecimalPlaces(0);
    ctrl->setText("12");
    focusBox(0);
    box(0)->setCursorPosition(2);
    type(".");
    EXPECT_EQ(focused(), box(0));
    EXPECT_EQ(box(0)->text(), "12");
}

// Enter passes over the decimals: from the integer part the focus goes straight to the next
// control, just as it does from the decimals. A locked number can be left the same way.
TEST_F(NumberTest, EnterLeavesTheControlFromTheIntegerPart) {
    ctrl->setMaxLength(10);
    ctrl->setDecimalPlaces(2);
    focusBox(0);
    key(Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(focused(), window.after);

    focusBox(1);
    key(Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(focused(), window.after);

    ctrl->setLocked(true);
    focusBox(0);
    key(Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(focused(), window.after);
}

// The box holds 12 and refuses the minus until AllowNegative is set, then becomes -12. In front of
// that minus neither a second one nor a digit goes in. At caret 2, between the 1 and the 2, a
// minus is refused and "3" gives -132.
TEST_F(NumberTest, MinusRules) {
    ctrl->setMaxLength(10);
    ctrl->setDecimalPlaces(2);
    ctrl->setText("12.00");
    focusBox(0);
    box(0)->setCursorPosition(0);
    type("-");
    EXPECT_EQ(box(0)->text(), "12");  // not allowed

    ctrl->setAllowNegative(true);
    box(0)->setCursorPosition(0);
    type("-");
    EXPECT_EQ(box(0)->text(), "-12");
    box(0)->setCursorPosition(0);
    type("-");
    type("5");  // nothing in front of the minus
    EXPECT_EQ(box(0)->text(), "-12");
    box(0)->setCursorPosition(2);
    type("-");  // only as the first character
    EXPECT_EQ(box(0)->text(), "-12");
    type("3");
    EXPECT_EQ(box(0)->text(), "-132");
}

// Right from the end of the integer part enters the decimals at their start, and Left from there
// returns to the end of the integer part, so the caret runs through the number as if it were one
// text.
TEST_F(NumberTest, ArrowsCrossBetweenTheParts) {
    ctrl->setMaxLength(10);
    ctrl->setDecimalPlaces(2);
    ctrl->setText("12.5");
    focusBox(0);
    box(0)->setCursorPosition(2);
    key(Qt::Key_Right);
    EXPECT_EQ(focused(), box(1));
    EXPECT_EQ(box(1)->cursorPosition(), 0);
    // Puts a lone "5" into the decimals, which is padded when the focus leaves them. Decimals are
    // filled on the right, since .5 is .50 and not .05.
    box(1)->setText("5");
    box(1)->setCursorPosition(0);
    key(Qt::Key_Left);
    EXPECT_EQ(focused(), box(0));
    EXPECT_EQ(box(0)->cursorPosition(), 2);
    EXPECT_EQ(box(1)->text(), "50");

    box(1)->setFocus(Qt::OtherFocusReason);
    box(1)->setCursorPosition(0);
    // At the start of the decimals Backspace is a move too: it steps over the mark and deletes
    // nothing, so 12 stays.
    key(Qt::Key_Backspace);
    EXPECT_EQ(focused(), box(0));
    EXPECT_EQ(box(0)->text(), "12");
    EXPECT_EQ(box(0)->cursorPosition(), 2);

    // End and Home act on the whole number and leave a bare caret, unlike in the date, where Home
    // makes the day ready to be typed over.
    key(Qt::Key_End);
    EXPECT_EQ(focused(), box(1));
    EXPECT_EQ(box(1)->cursorPosition(), 2);
    EXPECT_FALSE(box(1)->hasSelectedText());
    key(Qt::Key_Home);
    EXPECT_EQ(focused(), box(0));
    EXPECT_EQ(box(0)->cursorPosition(), 0);
    EXPECT_FALSE(box(0)->hasSelectedText());
}

// Unlocked, the 7 would be accepted and, as a first digit, could reset the decimals; while locked
// neither box may change.
TEST_F(NumberTest, LockedBoxFiltersNothing) {
    ctrl->setMaxLength(10);
    ctrl->setDecimalPlaces(2);
    ctrl->setText("12.50");
    ctrl->setLocked(true);
    focusBox(0);
    box(0)->setCursorPosition(2);
    type("7a");
    EXPECT_EQ(box(0)->text(), "12");
    EXPECT_EQ(box(1)->text(), "50");
}

// A newly placed number holds "0.00" with a MaxLength of 4, the least that two decimals allow, so
// one digit can be typed in the integer part. The control loaded from it has to write the same
// values again, key by key.
TEST_F(NumberTest, StoredPropertiesRoundTrip) {
    ctrl->InitProperties("txSuma");
    MemoryPropertyBag placed;
    ctrl->WriteProperties(placed);
    EXPECT_EQ(placed.keys(),
              QStringList({"AllowNegative", "Alignment", "Appearance", "BackColor", "BorderStyle",
                           "DecimalPlaces", "Enabled", "Font", "ForeColor", "FormatString", "Locked", "Mark",
                           "MaxLength", "NumberOnly", "Pasare", "Style", "SelectOnEntry", "Text"}));
    EXPECT_EQ(placed.ReadProperty("Text").toText(), "0.00");
    EXPECT_EQ(placed.ReadProperty("DecimalPlaces").toInt16(), 2);
    EXPECT_EQ(placed.ReadProperty("MaxLength").toInt16(), 4);

    TextNrFormat loaded;
    loaded.ReadProperties(placed);
    EXPECT_EQ(loaded.DecimalPlaces(), 2);
    EXPECT_EQ(corvalt::widgets::typingLimit(loaded.box(0)), 1);
    EXPECT_EQ(loaded.Text(), "0.00");
    EXPECT_EQ(loaded.BackColor(), 0xFFFFFFu);
    EXPECT_EQ(loaded.ForeColor(), 0xFF0000u);
    MemoryPropertyBag again;
    loaded.WriteProperties(again);
    for (const QString& k : placed.keys())
        EXPECT_TRUE(corvalt::widgets::samePropertyValue(placed.ReadProperty(k), again.ReadProperty(k)))
            << k.toStdString();
}

// ---------------------------------------------------------------- typed after a click
//
// What a clerk does: a click into a box, the value typed, the box left; the
// window then reads back exactly what was typed.

namespace {

// Where in a box the click lands, as a fraction of its width.
enum class At { Left, Middle, Right };

// The left and right points lie two pixels inside the edge: for a width of 40 they are 2 and 37,
// the last pixel being 39, and the middle is 20.
QPoint pointIn(const QWidget* w, At at) {
    const int x = at == At::Left ? 2 : at == At::Middle ? w->width() / 2 : w->width() - 3;
    return QPoint(x, w->height() / 2);
}

// The click is sent to the widget itself, with press and release at the same point. Events still
// queued are run, so that the focus and the selection are settled before keys follow.
void clickInto(QWidget* w, At at) {
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, pointIn(w, at));
    QCoreApplication::processEvents();
}

// Keys typed where the focus is; "^A" stands for Ctrl+A, "{HOME}" for Home.
void typeKeys(const QString& keys) {
    // The two markers are looked for before a single character is sent, so "^A4050" gives Ctrl+A,
    // 4, 0, 5, 0. The keys go one by one to whatever has the focus at that moment, since a box
    // that is full may have passed it on.
    QString rest = keys;
    while (!rest.isEmpty()) {
        if (rest.startsWith(QLatin1String("^A"))) {
            key(Qt::Key_A, Qt::ControlModifier);
            rest = rest.mid(2);
        } else if (rest.startsWith(QLatin1String("{HOME}"))) {
            key(Qt::Key_Home);
            rest = rest.mid(6);
        } else {
            type(rest.left(1));
            rest = rest.mid(1);
        }
    }
}

// Tab until the focus is outside the control.
void tabOut(QWidget* ctrl) {
    // None of the controls has more than three boxes, so four tabs are enough, and the loop ends
    // even if the focus sticks. The ASSERT returns from this helper only: the calling test is
    // marked as failed but goes on.
    for (int i = 0; i < 4 && ctrl->isAncestorOf(focused()); ++i) key(Qt::Key_Tab);
    ASSERT_FALSE(ctrl->isAncestorOf(focused()));
}

}  // namespace

// One row of the test below: how the number is set up, where the click lands, the keys, and the
// text expected once the control has been left.
struct NumberTyping {
    int16_t decimals;
    bool selectOnEntry;
    bool romanian;
    // Written with the point in the Romanian rows too, because the value text keeps it under both
    // settings.
    const char* shown;
    int clicked;  // 0 the integer part, 1 the decimals
    At at;
    const char* keys;
    const char* text;  // read back after leaving
};

// In the row ".05" on "7.00" the point moves to the decimals, 0 replaces 00 and 5 follows it,
// giving 05. With three places "7,5" is filled up to 7.500 on leaving. A click on the decimals of
// "0.00" still sends the 5 to the integer part, hence 5.00.
TEST_F(NumberTest, WhatIsTypedAfterAClickIsTheValue) {
    const NumberTyping cases[] = {
        // The shown 0 is replaced, wherever the click lands.
        {0, false, false, "0", 0, At::Middle, "4050", "4050"},
        {0, false, false, "0", 0, At::Left, "4050", "4050"},
        {0, false, false, "0", 0, At::Right, "4050", "4050"},
        {2, false, false, "0.00", 0, At::Middle, "4050", "4050.00"},
        // The decimal mark, the point, and under the Romanian settings the comma.
        {2, false, false, "0.00", 0, At::Middle, "20.92", "20.92"},
        {2, false, true, "0.00", 0, At::Middle, "20,92", "20.92"},
        {2, false, true, "0.00", 0, At::Left, "20.92", "20.92"},
        {3, false, true, "0.000", 0, At::Middle, "7,5", "7.500"},
        // Entering the number starts at its integer part, also from a click on the decimals.
        {2, false, false, "0.00", 1, At::Middle, "5", "5.00"},
        // A box that selects its number on entry: a click still leaves the caret
        // where it landed (AClickLeavesTheCaretWhereItLands); its 0 is typed over.
        {2, true, false, "0.00", 0, At::Middle, "4050", "4050.00"},
        {2, true, true, "0.00", 0, At::Left, "20,92", "20.92"},
        // Decimals holding 0 are typed over by the first digit only: the second follows it.
        {2, false, false, "7.00", 0, At::Right, ".05", "7.05"},
        // Ctrl+A selects the whole number, whatever it holds and wherever the caret stands.
        {2, false, false, "1500.50", 0, At::Middle, "^A4050", "4050.00"},
        {2, false, true, "1500.50", 1, At::Middle, "^A20,92", "20.92"},
        {0, false, false, "1500", 0, At::Left, "^A4050", "4050"},
    };
    for (const auto& c : cases) {
        const std::string what = std::string(c.shown) + (c.romanian ? " ro " : " ") + c.keys;
        corvalt::Regional::setCurrent(c.romanian ? corvalt::Regional::romanian() : corvalt::Regional::english());
        // The rows share one control, which keeps the values of the row before, so each row sets
        // them again. The length comes before the text so that the text fits, and the places come
        // before it because they decide how far its decimals are filled.
        ctrl->setMaxLength(12);
        ctrl->setDecimalPlaces(c.decimals);
        ctrl->setSelectOnEntry(c.selectOnEntry);
        ctrl->setText(c.shown);
        // The focus has to be outside the control before the click, or the click would not count
        // as entering it.
        window.before->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        clickInto(box(c.clicked), c.at);
        // Stops the test if the click did not bring the focus in: the keys would go elsewhere and
        // the comparison would mean nothing.
        ASSERT_TRUE(ctrl->isAncestorOf(focused())) << what;
        typeKeys(c.keys);
        tabOut(ctrl);
        EXPECT_EQ(ctrl->Text(), QString::fromLatin1(c.text)) << what;
    }
}

// The click as the clerk's hand makes it, through the window system: the button
// goes down, the pointer moves a pixel, the button comes up. The caret stands where
// the click landed (where the edit puts it for that point), nothing selected, also in
// a box that selects its number on entry; what is typed goes in there, and the
// decimals stay as they were.
TEST_F(NumberTest, AClickLeavesTheCaretWhereItLands) {
    struct Case {
        bool selectOnEntry;
        bool focused;  // the box already has the focus
        int clicked;   // 0 the integer part, 1 the decimals
        At at;
    };
    const Case cases[] = {
        {false, false, 0, At::Middle}, {true, false, 0, At::Middle}, {true, false, 0, At::Left},
        {true, false, 0, At::Right},   {true, true, 0, At::Middle},  {false, true, 0, At::Left},
    };
    // Makes the window wider than the control, since this click is aimed through the window and
    // has to land on the box.
    window.resize(ctrl->width() + 40, 260);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.selectOnEntry ? "selecting on entry" : "plain") +
                     (c.focused ? ", focused" : ", entered") + " at " + std::to_string(int(c.at)));
        ctrl->setMaxLength(12);
        ctrl->setDecimalPlaces(2);
        ctrl->setSelectOnEntry(c.selectOnEntry);
        ctrl->setText("123456.50");
        if (c.focused) {
            focusBox(c.clicked);
            // Entering by focusBox may have selected the number, and the click is meant to start
            // from a box with the focus but no selection.
            box(c.clicked)->deselect();
        } else {
            window.before->setFocus(Qt::TabFocusReason);
        }
        QCoreApplication::processEvents();
        QLineEdit* b = box(c.clicked);
        const QPoint inBox = pointIn(b, c.at);
        // Asked of the edit itself before the click, so the expected caret follows the font in use
        // and the text as the click will find it.
        const int caret = b->cursorPositionAt(inBox);
        corvalt::widgets::testing::windowClick(b, inBox, QPoint(1, 0));
        ASSERT_EQ(focused(), b);
        EXPECT_FALSE(b->hasSelectedText()) << b->selectedText().toStdString();
        EXPECT_EQ(b->cursorPosition(), caret);
        typeKeys(QStringLiteral("7"));
        tabOut(ctrl);
        // "123456" with 7 at the caret, the decimals 50 kept.
        const QString integer = QStringLiteral("123456").insert(caret, QLatin1Char('7'));
        // With the caret at 3 the 7 makes 1237456, read back as "1237456.50". The 50 has to
        // survive although 7 is the first digit typed, unlike after entering with Tab.
        EXPECT_EQ(ctrl->Text(), integer + QStringLiteral(".50"));
    }
}

struct DateTyping {
    const char* shown;  // YYYY-MM-DD
    // 0 the day, 1 the month, 2 the year.
    int clicked;
    At at;
    const char* keys;
    const char* date;  // GetCDateYMD after leaving
};

// "01042024" over 2023-12-15 runs through the boxes: 01 replaces the day and moves on, 04 the
// month, 2024 the year. A lone "06" after a click on the month changes that part alone.
// "2023-02-30" fills its boxes but is no valid date, so it counts as still to be typed and its
// keys start at the day.
TEST_F(DateTest, WhatIsTypedAfterAClickIsTheDate) {
    const DateTyping cases[] = {
        {"", 0, At::Middle, "15032024", "2024-03-15"},
        {"", 0, At::Left, "15032024", "2024-03-15"},
        {"2023-12-15", 0, At::Right, "01042024", "2024-04-01"},
        {"2023-12-15", 1, At::Middle, "06", "2023-06-15"},
        {"2023-12-15", 2, At::Left, "2024", "2024-12-15"},
        // Home goes to the day ready to be typed over, also from the day itself.
        {"2023-12-15", 2, At::Middle, "{HOME}01042024", "2024-04-01"},
        {"2023-12-15", 0, At::Right, "{HOME}01042024", "2024-04-01"},
        // Ctrl+A selects the whole date: the day first.
        {"2023-12-15", 1, At::Right, "^A01042024", "2024-04-01"},
        // A date still to be typed starts at its day wherever the click falls, as
        // from Home; a date already there is corrected in the part clicked.
        {"", 1, At::Middle, "01122026", "2026-12-01"},
        {"", 1, At::Left, "01122026", "2026-12-01"},
        {"", 1, At::Right, "01122026", "2026-12-01"},
        {"", 2, At::Middle, "01122026", "2026-12-01"},
        {"", 2, At::Left, "01122026", "2026-12-01"},
        {"0000-00-00", 2, At::Right, "31012025", "2025-01-31"},
        {"2023-02-30", 1, At::Middle, "28022023", "2023-02-28"},
        {"2023-12-15", 1, At::Left, "06", "2023-06-15"},
        {"2023-12-15", 2, At::Right, "2026", "2026-12-15"},
    };
    for (const auto& c : cases) {
        const std::string what = std::string(c.shown) + " " + c.keys;
        ctrl->setCDateYMD(c.shown);
        // Setting a date can itself pull the focus into the year, so the focus is sent outside
        // after the date is set and not before.
        window.before->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        clickInto(box(c.clicked), c.at);
        ASSERT_TRUE(ctrl->isAncestorOf(focused())) << what;
        typeKeys(c.keys);
        tabOut(ctrl);
        EXPECT_EQ(ctrl->GetCDateYMD(), QString::fromLatin1(c.date)) << what;
    }
}

// A part of a date clicked as the clerk's hand clicks (the pointer moving a pixel
// while the button is down) is selected whole, and what is typed replaces it.
TEST_F(DateTest, APartClickedWithAMovingHandIsTypedOverWhole) {
    for (int part : {0, 1, 2}) {
        for (At at : {At::Left, At::Right}) {
            SCOPED_TRACE(std::to_string(part) + " at " + std::to_string(int(at)));
            // A valid date is needed here: with one still to be typed, a click on any part would
            // start at the day.
            ctrl->setCDateYMD("2023-12-15");
            window.before->setFocus(Qt::TabFocusReason);
            QCoreApplication::processEvents();
            QLineEdit* b = box(part);
            // The pointer moves towards the middle of the box, right from the left edge and left
            // from the right edge, so it is still inside when the button comes up.
            corvalt::widgets::testing::windowClick(b, pointIn(b, at), QPoint(at == At::Left ? 1 : -1, 0));
            ASSERT_EQ(focused(), b);
            EXPECT_EQ(b->selectedText(), b->text());
            // 15/12/2023 with the day 01, the month 06 or the year 2026 typed over it.
            typeKeys(QLatin1String(part == 0 ? "01" : part == 1 ? "06" : "2026"));
            tabOut(ctrl);
            EXPECT_EQ(ctrl->GetCDateYMD(),
                      QLatin1String(part == 0 ? "2023-12-01" : part == 1 ? "2023-06-15" : "2026-12-15"));
        }
    }
}

// Like a row for the date, with withSeconds added, which decides whether the minutes or the
// seconds are the last box.
struct TimeTyping {
    bool withSeconds;
    const char* shown;
    int clicked;
    At at;
    const char* keys;
    const char* time;  // CTimeHMS after leaving
};

// "0830" runs from the hours on to the minutes, while "45" after a click on the minutes leaves the
// hour 10 alone. Home and Ctrl+A bring the keys back to the hours from whichever part was clicked.
TEST_F(TimeTest, WhatIsTypedAfterAClickIsTheTime) {
    const TimeTyping cases[] = {
        {false, "", 0, At::Middle, "0830", "08:30"},
        {false, "10:10", 0, At::Left, "0830", "08:30"},
        {false, "10:10", 1, At::Right, "45", "10:45"},
        {true, "10:10:10", 0, At::Middle, "083015", "08:30:15"},
        {true, "10:10:10", 2, At::Middle, "{HOME}083015", "08:30:15"},
        {true, "10:10:10", 1, At::Middle, "^A083015", "08:30:15"},
    };
    for (const auto& c : cases) {
        const std::string what = std::string(c.shown) + " " + c.keys;
        // Set before the text: without seconds "10:10" is hours and minutes, but with them a short
        // text is read from its end and would give 00:10:10.
        ctrl->setWithSeconds(c.withSeconds);
        ctrl->setCTimeHMS(c.shown);
        window.before->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        clickInto(box(c.clicked), c.at);
        ASSERT_TRUE(ctrl->isAncestorOf(focused())) << what;
        typeKeys(c.keys);
        tabOut(ctrl);
        EXPECT_EQ(ctrl->CTimeHMS(), QString::fromLatin1(c.time)) << what;
    }
}

// ---------------------------------------------------------------- late binding

TEST(DispatchTest, MembersHaveTheirIdentifiersInEachControl) {
    auto& factory = corvalt::widgets::ControlFactory::instance();
    struct Case {
        const char* identifier;
        const char* member;
        // Offset from 0x68030000. It belongs to the control and not to the name: Appearance is 13
        // in the date and 14 in the time.
        int n;
    };
    const Case cases[] = {
        {"Zenthor.TextNrFormat", "Text", 0},         {"Zenthor.TextNrFormat", "SelectOnEntry", 2},
        {"Zenthor.TextNrFormat", "DecimalPlaces", 12}, {"Zenthor.TextNrFormat", "Alignment", 17},
        {"Zenthor.TextDate", "GetDate", 0},           {"Zenthor.TextDate", "GetCDateYMD", 2},
        {"Zenthor.TextDate", "BackColor", 11},        {"Zenthor.TextDate", "Appearance", 13},
        {"Zenthor.TextTime", "CTimeHMS", 1},          {"Zenthor.TextTime", "WithSeconds", 3},
        {"Zenthor.TextTime", "enabled", 11},          {"Zenthor.TextTime", "Appearance", 14},
    };
    for (const Case& c : cases) {
        std::unique_ptr<QWidget> w(factory.create(QLatin1String(c.identifier), nullptr, "x"));
        EXPECT_EQ(zenthor::DispatchId(w.get(), QLatin1String(c.member)), 0x68030000 + c.n)
            << c.identifier << " " << c.member;
    }
    std::unique_ptr<QWidget> n(factory.create(QStringLiteral("Zenthor.TextNrFormat"), nullptr, "x"));
    // Eighteen names fit the offsets checked above, with Text at 0 and Alignment at 17.
    EXPECT_EQ(zenthor::MemberNames(n.get()).size(), 18u);
}

TEST(DispatchTest, AControlMadeByIdentifierIsReadAndWrittenByMemberName) {
    // Without the fixture the test has to take the English setting itself, as the texts below are
    // written with a point.
    RegionalScope regional;
    auto& factory = corvalt::widgets::ControlFactory::instance();
    std::unique_ptr<QWidget> number(factory.create(QStringLiteral("Zenthor.TextNrFormat"), nullptr, "TxFm_Suma"));
    // The length is set first, so that 10 characters are allowed by the time the places and the
    // text arrive.
    zenthor::LetMember(number.get(), QStringLiteral("MaxLength"), Value(int16_t(10)));
    zenthor::LetMember(number.get(), QStringLiteral("DecimalPlaces"), Value(int16_t(2)));
    zenthor::LetMember(number.get(), QStringLiteral("Text"), Value("12.5"));
    // A text set by name is treated as by setText: its one decimal is filled up to two.
    EXPECT_EQ(zenthor::GetMember(number.get(), QStringLiteral("Text")).toText(), QStringLiteral("12.50"));
    // By identifier as well: member 0 is the text.
    zenthor::Invoke(number.get(), 0x68030000, zenthor::InvokeKind::Let, {Value("7")});
    // "7" has no mark, so it comes back without decimals although two places are set.
    EXPECT_EQ(zenthor::Invoke(number.get(), 0x68030000, zenthor::InvokeKind::Get).toText(), QStringLiteral("7"));
    zenthor::LetMember(number.get(), QStringLiteral("enabled"), Value(false));
    EXPECT_FALSE(number->isEnabled());
    zenthor::LetMember(number.get(), QStringLiteral("BackColor"), Value(int32_t(0xC0FFFF)));
    EXPECT_EQ(zenthor::GetMember(number.get(), QStringLiteral("BackColor")).toInt32(), 0xC0FFFF);

    std::unique_ptr<QWidget> date(factory.create(QStringLiteral("Zenthor.TextDate"), nullptr, "TxDt_Data"));
    zenthor::LetMember(date.get(), QStringLiteral("CDateYMD"), Value("2024-05-31"));
    EXPECT_EQ(zenthor::GetMember(date.get(), QStringLiteral("GetCDateYMD")).toText(), QStringLiteral("2024-05-31"));
    // Arguments of a member go in as a list; the False here keeps GetDate from showing a message
    // for an invalid date.
    const Value d = zenthor::GetMember(date.get(), QStringLiteral("GetDate"), {Value(false)});
    EXPECT_EQ(d.toText(), Value(corvalt::Date::fromYmd(2024, 5, 31)).toText());

    std::unique_ptr<QWidget> time(factory.create(QStringLiteral("Zenthor.TextTime"), nullptr, "TxTm_Ora"));
    // WithSeconds goes first, or the 15 would be dropped as it is when a stored time is loaded.
    zenthor::LetMember(time.get(), QStringLiteral("WithSeconds"), Value(true));
    zenthor::LetMember(time.get(), QStringLiteral("CTimeHMS"), Value("08:30:15"));
    EXPECT_EQ(zenthor::GetMember(time.get(), QStringLiteral("CTimeHMS")).toText(), QStringLiteral("08:30:15"));
}

// The numbers are those of Visual Basic: 438 when the object does not support the member and 383
// when a read-only property is set.
TEST(DispatchTest, UnknownMembersAndReadOnlyMembersRaise) {
    auto& factory = corvalt::widgets::ControlFactory::instance();
    std::unique_ptr<QWidget> date(factory.create(QStringLiteral("Zenthor.TextDate"), nullptr, "x"));
    // Returns the number of the error f raises, or 0 when it raises none; an exception of another
    // type passes through and fails the test.
    const auto number = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const corvalt::Error& e) {
            return e.number();
        }
        return 0;
    };
    EXPECT_EQ(number([&] { zenthor::GetMember(date.get(), QStringLiteral("Text")); }), 438);
    // The date has nothing at offset 14, although the time has its Appearance there.
    EXPECT_EQ(number([&] { zenthor::Invoke(date.get(), 0x68030000 + 14, zenthor::InvokeKind::Get); }), 438);
    EXPECT_EQ(number([&] { zenthor::LetMember(date.get(), QStringLiteral("GetCDateYMD"), Value("x")); }), 383);
    // Font is among the stored properties but cannot be read by name, so the stored keys and the
    // member names are separate lists.
    EXPECT_EQ(number([&] { zenthor::GetMember(date.get(), QStringLiteral("Font")); }), 438);
    QLabel label;
    // A widget that is none of these controls raises the same 438, even for a name the number box
    // has.
    EXPECT_EQ(number([&] { zenthor::DispatchId(&label, QStringLiteral("Text")); }), 438);
}

}  // namespace zenthor

// Qt needs a QApplication before the first widget is made, so the tests have a main of their own
// instead of the one from GoogleTest; the runner's result becomes the exit code.
int main(int argc, char** argv) {
    return corvalt::widgets::testing::runWidgetTests(argc, argv);
}

// The filters of the list window: what the clerk types into an input and what is
// left of its switch once the input is left, the switches opening and emptying
// their inputs, and the code pickers on F7.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QTest>

#include "codes/RezBase.h"
#include "lists/FilterText.h"
#include "lists/ListClauses.h"
#include "lists/statements/modLsStPl.h"
#include "lists/tests/lists_support.h"


namespace corvalt::lists::liststest {
namespace {

using corvalt::Value;
namespace wt = corvalt::widgets::testing;

// Fixture for tests that drive the open list window through its real widgets. The decisions under
// test are taken when an input loses focus, so the tests move focus and press keys instead of
// calling the filter code directly.
class FilterTest : public ListWindowTest {
protected:
    // The setting is made before open() so that the window comes up with it in force; the rows for
    // DBtx_Maistru need that input to be present.
    void SetUp() override {
        ListWindowTest::SetUp();
        // The foreman's row is there too.
        GCf_ModCReal = Value(int32_t(255));
        open();
    }
    fernholt::DBTextBox* box(const QString& name) const { return child<fernholt::DBTextBox>(name); }
    // Focus goes to the inner editor, not to the DBTextBox around it, because the editor is the
    // widget that receives the keys. The events are processed before the check, so that typing
    // starts only once the focus has arrived.
    void focus(const QString& input) {
        QWidget* editor = box(input)->getTextBox();
        editor->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), editor) << input.toStdString();
    }
};

// Two separate checks show in the table. Some characters are refused while typing, so "1.5" in
// DBtx_Acti becomes "15" and the switch stays on; the syntax is judged on leaving, so "12abc" in
// DBtx_CoSF is accepted key by key and then emptied.
TEST_F(FilterTest, WhatIsTypedDecidesTheSwitchWhenTheInputIsLeft) {
    // The expected text and switch go together: where the switch ends off the box is empty, and
    // where it stays on the box keeps what passed the keys, spaces included.
    struct Case {
        const char* input;
        const char* tick;
        const char* typed;
        const char* text;  // left in the box
        bool on;
    };
    const Case cases[] = {
        {"DBtx_Acti", "ck_FiltActi", "0", "0", true},          // code 0 is a code
        {"DBtx_Acti", "ck_FiltActi", "", "", false},
        {"DBtx_Acti", "ck_FiltActi", "7", "7", true},
        {"DBtx_Acti", "ck_FiltActi", "12,15", "", false},      // one activity only
        {"DBtx_Acti", "ck_FiltActi", "1.5", "15", true},       // "." refused
        {"DBtx_CoSF", "ck_Filt(0)", "12,15", "12,15", true},
        {"DBtx_CoSF", "ck_Filt(0)", "3, 7", "3, 7", true},
        {"DBtx_CoSF", "ck_Filt(0)", "0", "0", true},
        {"DBtx_CoSF", "ck_Filt(0)", "abc", "", false},
        {"DBtx_CoSF", "ck_Filt(0)", "3,,7", "", false},
        {"DBtx_CoSF", "ck_Filt(0)", "12abc", "", false},       // a leading number is not a list
        {"DBtx_LocM", "ck_Filt(1)", "-2", "2", true},          // "-" refused
        {"DBtx_LocM", "ck_Filt(1)", " 1 , 2 ", " 1 , 2 ", true},
        {"DBtx_LocM", "ck_Filt(1)", "", "", false},
        {"DBtx_Marca", "ck_FiltMarca", "0", "", false},        // no employee 0
        {"DBtx_Marca", "ck_FiltMarca", "-3", "3", true},
        {"DBtx_Marca", "ck_FiltMarca", "2,3", "2,3", true},
        {"DBtx_Marca", "ck_FiltMarca", "1.5", "", false},      // "." passes the keys, not the syntax
        {"DBtx_Maistru", "ck_FiltMaistru", "", "", false},
        {"DBtx_Maistru", "ck_FiltMaistru", "M'1", "M'1", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.input) + " \"" + c.typed + "\"");
        const QString input = QLatin1String(c.input);
        const QString tickName = QLatin1String(c.tick);
        // The switch comes first because it opens the input; a closed input could not take the
        // focus.
        tick(tickName, true);
        ASSERT_TRUE(controls().Enabled(input));
        focus(input);
        // Typed as keys and not written with SetText, since rows such as "-2" giving "2" depend on
        // single characters being refused.
        wt::type(QLatin1String(c.typed));
        // Tab takes the focus out of the input, and that is the moment at which the switch is
        // decided.
        wt::key(Qt::Key_Tab);
        EXPECT_EQ(ticked(tickName), c.on);
        EXPECT_EQ(box(input)->Text(), QLatin1String(c.text));
        EXPECT_EQ(controls().Enabled(input), c.on);
        // Several rows use the same switch, so it is put back off for the next row to start from a
        // closed input.
        tick(tickName, false);
    }
}

// Each combo is left twice: first with nothing chosen, then with code 1. Only the second visit may
// keep the switch.
TEST_F(FilterTest, AComboSwitchIsClearedWhenItsComboIsLeftWithoutAChoice) {
    for (const char* tickName : {"ck_Filt(2)", "ck_Filt(3)"}) {
        SCOPED_TRACE(tickName);
        const QString combo = QLatin1String(tickName) == QLatin1String("ck_Filt(2)") ? QStringLiteral("DBcb_TipAnga")
                                                                                    : QStringLiteral("DBcb_TipContr");
        tick(QLatin1String(tickName), true);
        child(combo)->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        wt::key(Qt::Key_Tab);
        EXPECT_FALSE(ticked(QLatin1String(tickName)));
        // with a code chosen it stays
        tick(QLatin1String(tickName), true);
        // The first visit cleared the switch, so it has been ticked again before the code is set.
        controls().SetID(combo, Value(int32_t(1)));
        child(combo)->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        wt::key(Qt::Key_Tab);
        EXPECT_TRUE(ticked(QLatin1String(tickName)));
    }
}

TEST_F(FilterTest, UntickingASwitchEmptiesAndClosesItsInput) {
    struct Case {
        const char* tick;
        const char* input;
        // Combos take this as an ID and text boxes as text. Two combo rows use code 0, which is a
        // real choice and differs from the null ID expected after unticking.
        Value value;         // written into the input while ticked
        const char* op;      // its operator, set to "<>" while ticked
    };
    const Case cases[] = {
        {"ck_FiltActi", "DBtx_Acti", Value(QStringLiteral("1")), nullptr},
        {"ck_Filt(0)", "DBtx_CoSF", Value(QStringLiteral("3,7")), "cb_Op(0)"},
        {"ck_Filt(1)", "DBtx_LocM", Value(QStringLiteral("2")), "cb_OpLM(0)"},
        {"ck_Filt(2)", "DBcb_TipAnga", Value(int32_t(1)), nullptr},
        {"ck_Filt(3)", "DBcb_TipContr", Value(int32_t(0)), nullptr},
        {"ck_FiltMarca", "DBtx_Marca", Value(QStringLiteral("2")), nullptr},
        {"ck_FiltSubSectia", "DBcb_SubSectia", Value(int32_t(0)), nullptr},
        {"ck_FiltFunctia", "DBcb_Functia", Value(int32_t(10)), nullptr},
        {"ck_FiltBanca", "DBcb_Banca", Value(int32_t(2)), nullptr},
        {"ck_FiltMaistru", "DBtx_Maistru", Value(QStringLiteral("M1")), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tick);
        const QString input = QLatin1String(c.input);
        // The widget's own type decides how the value is written and read back, so the table needs
        // no column for it.
        const bool isCombo = qobject_cast<fernholt::DBComboBox*>(child(input)) != nullptr;
        tick(QLatin1String(c.tick), true);
        EXPECT_TRUE(controls().Enabled(input));
        if (isCombo)
            controls().SetID(input, c.value);
        else
            controls().SetText(input, c.value.toText());
        if (c.op) {
            EXPECT_TRUE(controls().Enabled(QLatin1String(c.op)));
            // The operator is moved off its first entry, code 0; otherwise the check after
            // unticking would pass without any reset.
            controls().SetID(QLatin1String(c.op), Value(int32_t(1)));
        }
        tick(QLatin1String(c.tick), false);
        EXPECT_FALSE(controls().Enabled(input));
        if (isCombo)
            EXPECT_TRUE(controls().ID(input).isNull()) << "-1, none chosen";
        else
            EXPECT_EQ(controls().Text(input), QString());
        if (c.op) {
            // The comparison is by content, not by pointer: "cb_Op(0)" leads to the array cb_Op
            // and "cb_OpLM(0)" to cb_OpLM, each read at index 0.
            EXPECT_EQ(list().Code(lists::ComboArray{c.op == QLatin1String("cb_Op(0)") ? "cb_Op" : "cb_OpLM", 1}, 0), 0);
            EXPECT_FALSE(controls().Enabled(QLatin1String(c.op)));
        }
    }
    // The bank starts at "Fara" and goes back to none, not to "Fara".
    EXPECT_EQ(list().Code(lists::ctl::DBcb_Banca), -1);
}

TEST_F(FilterTest, AComboFilterClickedOffNoLongerApplies) {
    // The clerk clicks the switch on, picks the second type with the arrow keys,
    // leaves the combo, prints once with the filter and clicks the switch off again.
    struct Case {
        const char* tick;
        const char* combo;
        const char* condition;  // in the statements' tail while the second item is chosen
        const char* header;     // in the page header while it is chosen
    };
    const Case cases[] = {
        {"ck_Filt(2)", "DBcb_TipAnga", " AND Ps.TipAnga=1", "Angajati : "},
        {"ck_Filt(3)", "DBcb_TipContr", " AND Ps.TipContr=1", "Tip contract : "},
    };
    // GetExtraWhere and GetFiltTxt take no window as argument, so the open one is handed over
    // through frmLs.
    modLsStPl::frmLs = window;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tick);
        // The mouse click has to reach the QCheckBox inside the DBCheckBox.
        auto* tickBox = child<fernholt::DBCheckBox>(QLatin1String(c.tick))->findChild<QCheckBox*>();
        ASSERT_TRUE(tickBox);
        auto* combo = this->combo(QLatin1String(c.combo));
        // The point lies near the left edge at half height, on the tick mark; the middle of a wide
        // check box can fall on empty space that does not toggle it.
        QTest::mouseClick(tickBox, Qt::LeftButton, {}, QPoint(4, tickBox->height() / 2));
        ASSERT_TRUE(ticked(QLatin1String(c.tick)));
        ASSERT_TRUE(combo->isEnabled());
        combo->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        // From no choice (-1) the first Down goes to code 0 and the second to code 1, the code
        // that the expected condition names.
        wt::key(Qt::Key_Down);
        wt::key(Qt::Key_Down);
        wt::key(Qt::Key_Tab);
        ASSERT_EQ(list().Code(lists::Combo{c.combo}), 1);
        ASSERT_TRUE(ticked(QLatin1String(c.tick)));
        EXPECT_TRUE(modLsStPl::GetExtraWhere().contains(QLatin1String(c.condition)));
        EXPECT_TRUE(modLsStPl::GetFiltTxt().startsWith(QLatin1String(c.header)));

        QTest::mouseClick(tickBox, Qt::LeftButton, {}, QPoint(4, tickBox->height() / 2));
        EXPECT_FALSE(ticked(QLatin1String(c.tick)));
        EXPECT_FALSE(combo->isEnabled());
        EXPECT_TRUE(combo->ID().isNull());
        // The column names are looked for, not the whole condition, so a leftover comparison with
        // another code would fail too.
        const QString where = modLsStPl::GetExtraWhere();
        EXPECT_FALSE(where.contains(QStringLiteral("TipAnga")) || where.contains(QStringLiteral("TipContr")))
            << where.toStdString();
        EXPECT_TRUE(modLsStPl::GetFiltTxt().isEmpty()) << modLsStPl::GetFiltTxt().toStdString();
        // Asked again after the condition and the header have been built, because building them
        // must not bring the tick back.
        EXPECT_FALSE(ticked(QLatin1String(c.tick)));
    }
    // frmLs is not tied to this test's window, so it is cleared before the window goes away.
    modLsStPl::frmLs = nullptr;
}

// The pick replaces the whole text and is not appended: in the DBtx_LocM row "1, 0" becomes "2".
// The DBtx_CoSF row picks code 0, which must arrive as "0" and not as an empty box.
TEST_F(FilterTest, F7InACodeBoxOpensItsPickerAndThePickReplacesTheText) {
    struct Case {
        const char* input;
        const char* tick;
        const char* caption;
        const char* key;
        const char* before;
        int picked;
    };
    const Case cases[] = {
        {"DBtx_Acti", "ck_FiltActi", "RezActi", "Cod_Acti", "", 1},
        {"DBtx_CoSF", "ck_Filt(0)", "RezCoPl", "Cod_CoPl", "", 0},
        {"DBtx_LocM", "ck_Filt(1)", "RezLocM", "Cod_LocM", "1, 0", 2},  // a list gives way to the one code
        {"DBtx_Marca", "ck_FiltMarca", "RezAnga", "Marca", "1", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        const QString input = QLatin1String(c.input);
        tick(QLatin1String(c.tick), true);
        controls().SetText(input, QLatin1String(c.before));
        focus(input);
        // Looked up after the focus has moved, since the action's visibility and caption follow
        // the box that has it.
        auto rez = action(QStringLiteral("actRezumat"));
        ASSERT_TRUE(rez);
        EXPECT_TRUE(rez->Visible());
        EXPECT_EQ(rez->Caption(), QLatin1String(c.caption));
        QString keyField;
        // The first function presses the key that should open the picker, the second works in the
        // dialog; the result tells whether one opened.
        const bool opened = wt::driveModal([] { wt::key(Qt::Key_F7); },
                                           [&](QWidget* w) {
                                               auto* picker = qobject_cast<codes::RezBase*>(w);
                                               ASSERT_TRUE(picker);
                                               // The key field is copied out while the picker is
                                               // still open and compared after it has closed.
                                               keyField = picker->keyField();
                                               // The picker is first moved to the row with the
                                               // code, then told to select, because SelCod has no
                                               // argument and takes the current row.
                                               picker->GoToCod(Value(int32_t(c.picked)));
                                               picker->SelCod();
                                           });
        EXPECT_TRUE(opened);
        EXPECT_EQ(keyField, QLatin1String(c.key));
        EXPECT_EQ(controls().Text(input), QString::number(c.picked));
        EXPECT_TRUE(ticked(QLatin1String(c.tick)));
        // leaving the box hides the action again
        focus(input);
        wt::key(Qt::Key_Tab);
        EXPECT_FALSE(action(QStringLiteral("actRezumat"))->Visible());
    }
}

// The font combo has no code picker, so F7 there must open no dialog and leave the action hidden.
TEST_F(FilterTest, F7ElsewhereOpensNothing) {
    child(QStringLiteral("DBcb_Font"))->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_FALSE(wt::driveModal([] { wt::key(Qt::Key_F7); }, [](QWidget*) {}));
    EXPECT_FALSE(action(QStringLiteral("actRezumat"))->Visible());
}

}  // namespace
}  // namespace corvalt::lists::liststest

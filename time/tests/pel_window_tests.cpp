// The access-card list window as the clerk reaches it: from the electronic
// timesheet, by its "&Liste" button or the key of actListe, modally over it. The
// state it opens in, what each list type shows and hides, the filters' checks as
// their boxes are left, the pickers of the work places and functions (also in the
// archived month), the month label, and printing from it into the list output
// window shown over it. Every step with the keys a clerk presses.
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <functional>

#include "codes/frmC_Rez.h"
#include "codes/tests/codetables_support.h"
#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include "data/DBRecordset.h"
#include "lists/ListsWindows.h"
#include "lists/timesheet/frmC_CfgLstPEl.h"
#include "lists/timesheet/tests/pel_support.h"
#include "platform/print/TabulorGrid.h"
#include "platform/widgets/testing/WindowWaits.h"
#include "shell/frmC_Tabulor.h"
#include "shell/modApp.h"
#include "shell/wfActions.h"
#include "time/tests/cards_support.h"

namespace corvalt::time::pelwindowtest {
namespace {

using corvalt::Value;
using lists::frmC_CfgLstPEl;
namespace wt = corvalt::widgets::testing;

// Fixture for the list window. A test passes its steps to fromPontEl, which runs them while the
// window is up, so expectations sit in a callback. A failed ASSERT in there ends just that
// callback; fromPontEl still goes on to its own check. The helpers find controls by object name,
// so the names in the tests must match the window's.
class PElWindowTest : public cardtest::CardsTest {
protected:
    void SetUp() override {
        CardsTest::SetUp();
        lists::RegisterListsWindows();
        lists::peltest::PopulateCards();
    }
    void TearDown() override {
        // The output window is held in a global, so a list printed by a test could outlive it. It
        // is deleted before the base fixture is taken down; with no such window the pointer is
        // null and the step is skipped.
        if (frm_Tabulor) delete frm_Tabulor.data();
        CardsTest::TearDown();
    }

    enum class By { Button, Key };

    // Opens the electronic timesheet, then the list window from it; `drive` works
    // the list window while it is shown modally (it is closed afterwards).
    bool fromPontEl(By by, const std::function<void(frmC_CfgLstPEl*)>& drive) {
        cardtest::TestPontEl* pontEl = open();
        // The timesheet is made active and the events are run before the key is sent, since press
        // looks at the widget that has the focus and falls back to the window itself when the
        // focus is elsewhere.
        QApplication::setActiveWindow(pontEl);
        pontEl->activateWindow();
        QApplication::processEvents();
        frmC_CfgLstPEl* seen = nullptr;
        // Three callables: the first opens the window, the second works it while it is up, the
        // third finds the modal window waited for. The cast in the second holds because the third
        // looks for a frmC_CfgLstPEl.
        const bool shown = wt::driveModal(
            [&] {
                if (by == By::Button)
                    QTest::mouseClick(pontEl->findChild<QPushButton*>(QStringLiteral("bt_Liste")), Qt::LeftButton);
                else
                    press(pontEl, Qt::Key_F13);
            },
            [&](QWidget* w) {
                seen = static_cast<frmC_CfgLstPEl*>(w);
                EXPECT_EQ(w->parentWidget(), pontEl);
                EXPECT_EQ(w->windowModality(), Qt::ApplicationModal);
                drive(seen);
            },
            [] { return wt::activeModal<frmC_CfgLstPEl>(); });
        // The window went with its closing: the next opening makes a new one.
        EXPECT_EQ(modApp::WindowInstance(QLatin1String(lists::kPElWindowName)), nullptr);
        return shown;
    }

    // The key goes to the focused control, as a real key would, so that a box being typed in gets
    // it first. If nothing has the focus, or the focus is in another window, w itself gets it.
    // Events are run afterwards, so the caller can check the result at once.
    static void press(QWidget* w, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QWidget* target = QApplication::focusWidget();
        if (!target || target->window() != w->window()) target = w;
        QTest::keyClick(target, key, mods);
        QApplication::processEvents();
    }
    template <class T>
    static T* control(QWidget* w, const QString& name) {
        // A missing control is reported by its name with EXPECT, because ASSERT cannot be used in
        // a function that returns a value; the caller then gets null.
        T* c = w->findChild<T*>(name);
        EXPECT_TRUE(c) << name.toStdString();
        return c;
    }
    static fernholt::DBComboBox* combo(QWidget* w, const QString& name) { return control<fernholt::DBComboBox>(w, name); }
    static fernholt::DBTextBox* text(QWidget* w, const QString& name) { return control<fernholt::DBTextBox>(w, name); }
    // The switches are numbered like a control array: 0 goes with DBtx_Marca, 1 with DBtx_LocM, 2
    // with DBtx_Func and 3 with DBcb_Tracked. For k = 2 the name looked up is "ck_Filt(2)".
    static fernholt::DBCheckBox* tick(QWidget* w, int k) {
        return control<fernholt::DBCheckBox>(w, QStringLiteral("ck_Filt(%1)").arg(k));
    }
    // isHidden tells whether the control itself was hidden, whatever the state of its parents;
    // isVisible would also be false for a control whose window is not on screen.
    static bool shown(QWidget* w, const QString& name) { return !control<QWidget>(w, name)->isHidden(); }
    // Both captions are joined into one text, (0) before (1), so a single comparison such as
    // "Nume/Marca" also checks their order.
    static QString orders(QWidget* w) {
        return control<QRadioButton>(w, QStringLiteral("x_Ord(0)"))->text() + QLatin1Char('/') +
               control<QRadioButton>(w, QStringLiteral("x_Ord(1)"))->text();
    }
    // No choice gives -1 and not 0, because 0 is a real code in these lists, as in "0-Alocate".
    static int code(fernholt::DBComboBox* c) {
        const Value v = c->ID();
        return v.isNull() || v.isEmpty() ? -1 : v.toInt32();
    }
    // A list item chosen with the keys, as the clerk goes down the list.
    static void chooseWithKeys(fernholt::DBComboBox* c, int code) {
        // Items read "code-text" and are parted by semicolons. The code before the first dash is
        // compared, not the position: in "0-Neurmariti;1-Urmariti", code 1 matches "1-Urmariti"
        // and gives index 1. A prefix that is no number reads as 0, and with equal codes the last
        // item wins.
        const QStringList items = c->ListItems().split(QLatin1Char(';'));
        int index = -1;
        for (int i = 0; i < items.size(); ++i)
            if (items[i].section(QLatin1Char('-'), 0, 0).trimmed().toInt() == code) index = i;
        // Stops before an index of -1 could be set. The ASSERT leaves this helper alone; the
        // calling test runs on with the old choice.
        ASSERT_GE(index, 0) << code;
        c->setListIndex(int16_t(index));
        QApplication::processEvents();
    }
    // The filter switch toggled with the space key.
    static void toggle(QWidget* w, int k) {
        // QTest sends a key to exactly the widget it is given, so the inner widget that takes the
        // focus for the switch must be addressed. The space flips the state, so the outcome
        // depends on what it was before the call.
        QWidget* inner = tick(w, k)->focusProxy();
        inner->setFocus(Qt::TabFocusReason);
        QTest::keyClick(inner, Qt::Key_Space);
        QApplication::processEvents();
    }
    // Types into the filter's box and leaves it with Tab.
    static void typeAndLeave(QWidget* w, const QString& box, const QString& typed) {
        QWidget* editor = text(w, box)->getTextBox();
        // The editor must hold the focus before the typing, so that Tab really moves it away;
        // leaving the box is what sets off its check.
        editor->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(editor, typed);
        QTest::keyClick(editor, Qt::Key_Tab);
        QApplication::processEvents();
    }
    // The picker opened with F7 from the box, worked by `pick` (by default closed with Esc).
    static QStringList pickFrom(QWidget* w, const QString& box, const std::function<void(codes::frmC_Rez*)>& pick = {}) {
        QStringList codes;
        QWidget* editor = text(w, box)->getTextBox();
        editor->setFocus(Qt::TabFocusReason);
        // The focus change has to be handled before F7 is pressed, since the action behind that
        // key is shown only while a box with a picker has the focus.
        QApplication::processEvents();
        const bool up = wt::driveModal([&] { QTest::keyClick(editor, Qt::Key_F7); },
                                       [&](QWidget* p) {
                                           auto* rez = static_cast<codes::frmC_Rez*>(p);
                                           auto rs = rez->recordset();
                                           // Reads the code of each row, whatever `pick` does
                                           // later; structure type 2 has work places, other types
                                           // are read as functions. The loop ends past the last
                                           // row, hence the return to the first one before `pick`
                                           // or Esc.
                                           for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
                                               codes << rs->GetFldAsString(rez->strucType() == 2 ? QStringLiteral("Cod_LocM")
                                                                                                 : QStringLiteral("Cod_Func"));
                                           rs->MoveFirst();
                                           if (pick)
                                               pick(rez);
                                           else
                                               press(rez, Qt::Key_Escape);
                                       },
                                       [] { return wt::activeModal<codes::frmC_Rez>(); });
        EXPECT_TRUE(up);
        // With the picker gone, the list window is made active again, so that keys sent next find
        // their focus in it.
        QApplication::setActiveWindow(w);
        QApplication::processEvents();
        return codes;
    }

    // Gathers the texts of the program's message boxes. Each test gets a new fixture and so an
    // empty list, which lets a size of 1 prove that no earlier step raised a message.
    codes::testing::ProgramBoxes boxes;
};

TEST_F(PElWindowTest, OpensFromTheElectronicTimesheetByButtonAndByKey) {
    // The second round also shows that a new opening starts from the same state as the first.
    for (const By by : {By::Button, By::Key}) {
        SCOPED_TRACE(by == By::Button ? "button" : "key");
        const bool opened = fromPontEl(by, [&](frmC_CfgLstPEl* w) {
            EXPECT_EQ(w->windowTitle(), QStringLiteral(" Configurare liste pontaj electronic - SC Test SRL"));
            EXPECT_EQ(combo(w, QStringLiteral("DBcb_TipLista(0)"))->ListItems(), QStringLiteral("0-Carduri;1-Miscari;2-Pontaj"));
            EXPECT_EQ(code(combo(w, QStringLiteral("DBcb_TipLista(0)"))), 0);
            EXPECT_EQ(combo(w, QStringLiteral("DBcb_TipLista(1)"))->ListItems(), QStringLiteral("0-Alocate;1-Personal fara"));
            EXPECT_EQ(code(combo(w, QStringLiteral("DBcb_TipLista(1)"))), 0);
            EXPECT_TRUE(shown(w, QStringLiteral("DBcb_TipLista(1)")));
            for (int k = 0; k < 4; ++k) {
                EXPECT_TRUE(shown(w, QStringLiteral("ck_Filt(%1)").arg(k)));
                EXPECT_EQ(tick(w, k)->Value(), 0);
            }
            // The inputs start visible but disabled, in step with their unticked switches.
            for (const char* input : {"DBtx_Marca", "DBtx_LocM", "DBtx_Func", "DBcb_Tracked"}) {
                EXPECT_TRUE(shown(w, QLatin1String(input))) << input;
                EXPECT_FALSE(control<QWidget>(w, QLatin1String(input))->isEnabled()) << input;
            }
            EXPECT_EQ(combo(w, QStringLiteral("DBcb_Tracked"))->ListItems(), QStringLiteral("0-Neurmariti;1-Urmariti"));
            EXPECT_EQ(code(combo(w, QStringLiteral("DBcb_Tracked"))), -1);
            EXPECT_EQ(orders(w), QStringLiteral("Nume/Marca"));
            EXPECT_TRUE(control<QRadioButton>(w, QStringLiteral("x_Ord(0)"))->isChecked());
            EXPECT_FALSE(shown(w, QStringLiteral("Ck_Salt")));
            EXPECT_EQ(control<QLabel>(w, QStringLiteral("lb_LunAn"))->text(), QStringLiteral(" 05.2024 "));
            EXPECT_EQ(control<QPushButton>(w, QStringLiteral("Bt_Print"))->text(), QStringLiteral("&Tiparire"));
            QStringList keys;
            // The actions are counted from 1, so Count() itself is the last valid index.
            for (int i = 1; i <= w->Actions()->Count(); ++i) {
                const auto a = w->Actions()->Item(i);
                keys << a->Name() + QLatin1Char(':') + QString::number(a->KeyCode()) + (a->Visible() ? "" : " hidden");
            }
            // The numbers are Windows virtual key codes: 112 is F1, 118 F7, 121 F10 and 124 F13,
            // the key that fromPontEl presses. actRezSel is hidden because no box with a picker
            // has the focus yet.
            EXPECT_EQ(keys, (QStringList{"actHelp:112", "actRezSel:118 hidden", "actCancel:121", "actListe:124"}));
            // Esc closes it, as F10 does.
            press(w, Qt::Key_Escape);
        });
        EXPECT_TRUE(opened);
    }
}

TEST_F(PElWindowTest, WhatEachListTypeShowsAndHides) {
    struct Step {
        const char* name;
        int type, sub;
        bool subShown, newPage, filters;
        const char* orders;
    };
    // The steps run in one window, each from the state the last one left, so their order matters.
    // Type 1 with sub 3 comes twice, with sub 2 between, to see the filters hidden, shown and
    // hidden again; the last step returns to the cards after both other types.
    const Step steps[] = {
        {"movements, paired", 1, 0, true, true, true, "Nume/Marca"},
        {"movements, not allocated", 1, 3, true, false, false, "Card acces/Data, ora"},
        {"movements, not processed again", 1, 2, true, true, true, "Nume/Marca"},
        {"not allocated again", 1, 3, true, false, false, "Card acces/Data, ora"},
        {"timesheet", 2, 0, false, false, true, "Nume/Marca"},
        {"cards, without a card", 0, 1, true, false, true, "Nume/Marca"},
    };
    fromPontEl(By::Button, [&](frmC_CfgLstPEl* w) {
        for (const Step& s : steps) {
            SCOPED_TRACE(s.name);
            // The type goes first because it decides the items of the second list: the cards offer
            // just 0 and 1 there, so code 3 could not be found before the movements are chosen.
            chooseWithKeys(combo(w, QStringLiteral("DBcb_TipLista(0)")), s.type);
            chooseWithKeys(combo(w, QStringLiteral("DBcb_TipLista(1)")), s.sub);
            EXPECT_EQ(shown(w, QStringLiteral("DBcb_TipLista(1)")), s.subShown);
            EXPECT_EQ(shown(w, QStringLiteral("Ck_Salt")), s.newPage);
            for (int k = 0; k < 4; ++k) {
                EXPECT_EQ(shown(w, QStringLiteral("ck_Filt(%1)").arg(k)), s.filters) << k;
                // The captions stay.
                EXPECT_TRUE(shown(w, QStringLiteral("lb_Filt(%1)").arg(k))) << k;
            }
            for (const char* input : {"DBtx_Marca", "DBtx_LocM", "DBtx_Func", "DBcb_Tracked"})
                EXPECT_EQ(shown(w, QLatin1String(input)), s.filters) << input;
            EXPECT_EQ(orders(w), QLatin1String(s.orders));
            EXPECT_TRUE(shown(w, QStringLiteral("x_Ord(0)")) && shown(w, QStringLiteral("x_Ord(1)")));
        }
        // A type the window does not know.
        auto* type = combo(w, QStringLiteral("DBcb_TipLista(0)"));
        // The window's own list ends at 2, so a fourth item is added to reach the answer to an
        // unknown type.
        type->setListItems(QStringLiteral("0-Carduri;1-Miscari;2-Pontaj;3-Altele"));
        chooseWithKeys(type, 3);
        EXPECT_EQ(combo(w, QStringLiteral("DBcb_TipLista(1)"))->ListItems(), QStringLiteral("0-Neimplementat"));
        ASSERT_EQ(boxes.texts.size(), 1);
        EXPECT_TRUE(boxes.texts[0].contains(QStringLiteral("Neimplementat in DBcb_TipListaChange...")));
        press(w, Qt::Key_F10);
    });
}

TEST_F(PElWindowTest, TheFilterBoxesAreCheckedAsTheyAreLeft) {
    fromPontEl(By::Key, [&](frmC_CfgLstPEl* w) {
        struct Case {
            const char* typed;
            bool kept;
        };
        // The leading number decides: "0" and "abc" give none or zero and are dropped, "0012" and
        // "7x" start with 12 and 7 and are kept exactly as typed.
        for (const Case& k : {Case{"0", false}, Case{"abc", false}, Case{"0012", true}, Case{"7x", true}}) {
            SCOPED_TRACE(k.typed);
            // A refused text unticks the switch while an accepted one leaves it on. Toggling
            // blindly would therefore switch the filter off before "7x", which follows the
            // accepted "0012".
            if (tick(w, 0)->Value() == 0) toggle(w, 0);
            ASSERT_TRUE(text(w, QStringLiteral("DBtx_Marca"))->isEnabled());
            text(w, QStringLiteral("DBtx_Marca"))->setText(QString());
            typeAndLeave(w, QStringLiteral("DBtx_Marca"), QLatin1String(k.typed));
            // A refusal has three effects, checked together: the switch goes off, the box is
            // emptied and it is disabled.
            EXPECT_EQ(tick(w, 0)->Value() == 1, k.kept);
            EXPECT_EQ(text(w, QStringLiteral("DBtx_Marca"))->Text(), k.kept ? QLatin1String(k.typed) : QString());
            EXPECT_EQ(text(w, QStringLiteral("DBtx_Marca"))->isEnabled(), k.kept);
        }
        // The work place and the function the same way.
        toggle(w, 1);
        typeAndLeave(w, QStringLiteral("DBtx_LocM"), QStringLiteral("x"));
        EXPECT_EQ(tick(w, 1)->Value(), 0);
        // Unticking the followed flag forgets the choice.
        toggle(w, 3);
        chooseWithKeys(combo(w, QStringLiteral("DBcb_Tracked")), 1);
        EXPECT_EQ(code(combo(w, QStringLiteral("DBcb_Tracked"))), 1);
        toggle(w, 3);
        EXPECT_EQ(code(combo(w, QStringLiteral("DBcb_Tracked"))), -1);
        EXPECT_FALSE(combo(w, QStringLiteral("DBcb_Tracked"))->isEnabled());
        press(w, Qt::Key_F10);
    });
}

TEST_F(PElWindowTest, ThePickersOfWorkPlacesAndFunctions) {
    // Each row exists in one month and one table: 78 in May's live one, 77 in April's archive.
    // Which of the two codes the picker lists tells which month it read.
    exec(QStringLiteral("INSERT INTO pLocMunca (Cod_Unit, Anul, Luna, Cod_LocM, Den_LocM) VALUES (1, 2024, 5, 78, 'Doar in mai')"));
    exec(QStringLiteral("INSERT INTO pArhLocMunca (Cod_Unit, Anul, Luna, Cod_LocM, Den_LocM) VALUES (1, 2024, 4, 77, 'Doar in aprilie')"));
    fromPontEl(By::Button, [&](frmC_CfgLstPEl* w) {
        toggle(w, 1);
        text(w, QStringLiteral("DBtx_LocM"))->setText(QStringLiteral("61"));
        // F7 is offered only while a box with a picker has the focus.
        text(w, QStringLiteral("DBtx_LocM"))->getTextBox()->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        EXPECT_TRUE(w->Actions()->Item(QStringLiteral("actRezSel"))->Visible());
        EXPECT_EQ(w->Actions()->Item(QStringLiteral("actRezSel"))->Caption(), QStringLiteral("RezLocM"));
        // Closed without a choice: the box keeps its text.
        const QStringList may = pickFrom(w, QStringLiteral("DBtx_LocM"));
        EXPECT_TRUE(may.contains(QStringLiteral("78")));
        EXPECT_FALSE(may.contains(QStringLiteral("77")));
        EXPECT_EQ(text(w, QStringLiteral("DBtx_LocM"))->Text(), QStringLiteral("61"));
        // A choice is written into the box.
        pickFrom(w, QStringLiteral("DBtx_LocM"), [](codes::frmC_Rez* rez) {
            // pickFrom has put the recordset back on its first row, so the search for 62 covers
            // all rows. F9 then takes the row it stops on.
            auto rs = rez->recordset();
            while (!rs->Eof() && rs->GetFldAsString(QStringLiteral("Cod_LocM")) != QLatin1String("62")) rs->MoveNext();
            press(rez, Qt::Key_F9);
        });
        EXPECT_EQ(text(w, QStringLiteral("DBtx_LocM"))->Text(), QStringLiteral("62"));
        // Writing the choice into the box must not switch its filter off.
        EXPECT_EQ(tick(w, 1)->Value(), 1);
        // The functions.
        toggle(w, 2);
        const QStringList functions = pickFrom(w, QStringLiteral("DBtx_Func"));
        // The action's caption follows the focused box, from RezLocM to RezFunc, and RezSel goes
        // by that caption.
        EXPECT_EQ(w->Actions()->Item(QStringLiteral("actRezSel"))->Caption(), QStringLiteral("RezFunc"));
        EXPECT_TRUE(functions.contains(QStringLiteral("61")));
        // The employee number has no picker; leaving the boxes hides F7.
        toggle(w, 0);
        text(w, QStringLiteral("DBtx_Marca"))->getTextBox()->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        EXPECT_FALSE(w->Actions()->Item(QStringLiteral("actRezSel"))->Visible());
        // Another caption has no picker.
        w->Actions()->Item(QStringLiteral("actRezSel"))->setCaption(QStringLiteral("RezAltul"));
        // Called directly because the action is hidden at this point, so F7 would not be offered.
        w->RezSel();
        ASSERT_EQ(boxes.texts.size(), 1);
        EXPECT_TRUE(boxes.texts[0].contains(QStringLiteral("Neimplementat in frmC_CfgLstPEl::RezSel")));
        press(w, Qt::Key_F10);
    });
}

TEST_F(PElWindowTest, TheArchivedMonthShowsItsMarkAndItsWorkPlaces) {
    // The same two rows as in the test of the pickers, with the opposite outcome expected: 77
    // listed and 78 not.
    exec(QStringLiteral("INSERT INTO pLocMunca (Cod_Unit, Anul, Luna, Cod_LocM, Den_LocM) VALUES (1, 2024, 5, 78, 'Doar in mai')"));
    exec(QStringLiteral("INSERT INTO pArhLocMunca (Cod_Unit, Anul, Luna, Cod_LocM, Den_LocM) VALUES (1, 2024, 4, 77, 'Doar in aprilie')"));
    enterArchive();
    fromPontEl(By::Key, [&](frmC_CfgLstPEl* w) {
        EXPECT_EQ(control<QLabel>(w, QStringLiteral("lb_LunAn"))->text(), QStringLiteral(" 04.2024 (A) "));
        toggle(w, 1);
        // The window names "pLocMunca"; the picker reads its April twin.
        const QStringList april = pickFrom(w, QStringLiteral("DBtx_LocM"));
        EXPECT_TRUE(april.contains(QStringLiteral("77")));
        EXPECT_FALSE(april.contains(QStringLiteral("78")));
        press(w, Qt::Key_F10);
    });
    // fromPontEl returns after the list window has closed, so the archive is not left while the
    // window still shows April.
    leaveArchive();
}

// The key of the list prints: the box being typed in is left first, so its check
// runs before the list reads it; the list window stays open under the output.
TEST_F(PElWindowTest, PrintingLeavesTheBoxFirstAndShowsTheListOverTheWindow) {
    fromPontEl(By::Button, [&](frmC_CfgLstPEl* w) {
        toggle(w, 0);
        QWidget* editor = text(w, QStringLiteral("DBtx_Marca"))->getTextBox();
        editor->setFocus(Qt::TabFocusReason);
        // No Tab follows: the focus is still in the box when the print key arrives, so the check
        // has to be set off by the printing itself.
        QTest::keyClicks(editor, QStringLiteral("abc"));
        int rows = 0;
        QWidget* owner = nullptr;
        // A second modal drive inside the first: the output window is worked while the list window
        // waits beneath it. Its parent and row count are copied out in the callback, while it is
        // certain to exist.
        const bool listed = wt::driveModal([&] { press(w, Qt::Key_F13); },
                                           [&](QWidget* t) {
                                               owner = t->parentWidget();
                                               rows = static_cast<frmC_Tabulor*>(t)->xSgr_Lst1()->GetRowCount();
                                           },
                                           [] { return wt::activeModal<frmC_Tabulor>(); });
        EXPECT_TRUE(listed);
        EXPECT_EQ(owner, w);
        // "abc" was refused, so the filter is off and the list below holds all four cards instead
        // of being narrowed by the typed text.
        EXPECT_EQ(tick(w, 0)->Value(), 0);
        // Every card of May: Albu, Barbu and the two Popa, under the two header rows.
        EXPECT_EQ(rows, 2 + 4);
        EXPECT_TRUE(w->isVisible());
        press(w, Qt::Key_F10);
    });
}

}  // namespace
}  // namespace corvalt::time::pelwindowtest

// The timesheet-list window, opened through the dispatcher with idLsPontaj and
// driven with keys: the state it opens in, what each list type offers, the
// timesheet-state boxes, the layout without activities, the code boxes and their
// picker, printing with Alt+T, the signature pages of its grid, the archived month
// and a user without the right; then the dispatcher's routes, the descriptions of
// the generic lists and the WHERE and ORDER BY clauses with their exact texts.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>

#include <array>
#include <QRadioButton>
#include <QTest>

#include "codes/RezBase.h"
#include "lists/ListClauses.h"
#include "lists/timesheet/frmC_CfgLstPontaj.h"
#include "lists/timesheet/modLsPontaj.h"
#include "lists/testing/ListFixture.h"
#include "lists/testing/ListKit.h"
#include "lists/tests/struct_support.h"
#include "platform/print/PageLayout.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/testing/TestFolders.h"
#include "platform/widgets/testing/WidgetTesting.h"
#include "platform/widgets/testing/WindowWaits.h"
#include "shell/DBUtils.h"
#include "shell/wfZorvexInterface.h"


namespace corvalt::lists::pontajtest {
namespace {

using corvalt::Value;
namespace wt = corvalt::widgets::testing;

// Base of the window tests. It gives the account the right that opens the list, opens the window
// through the dispatcher and offers helpers that find controls by name. The clause and table
// fixtures derive from it, so a change to SetUp or TearDown reaches them too.
class PontajWindowTest : public structtest::StrucHostedTest {
public:
    void SetUp() override {
        StrucHostedTest::SetUp();
        // Right 10 lets the account open the window; with 0 in its place the archived-month test
        // gets null from open().
        zhost->data()->SetRights(zhost->user().account, QStringLiteral("idLsPontaj"), 10);
        // The normal number of days must be set for the clause tests: their expected texts compare
        // the counted time with "< 21" and "> 21".
        GCf_ZiNorm = 21;
    }
    // Undoes what the tests leave in global state. The window is deleted before the base fixture
    // is torn down, and the derived fixtures call this last, after resetting their own globals.
    void TearDown() override {
        // Builders installed by a test capture its local variables by reference, and those are
        // gone once the test body ends. Each route is therefore given an empty builder. A new
        // route used by a test has to be added to this list.
        for (auto r : {modLsPont::Route::Pontaj, modLsPont::Route::Generic, modLsPont::Route::FoiBoala,
                       modLsPont::Route::PontajXls, modLsPont::Route::CorecConc, modLsPont::Route::CorecConcClient})
            modLsPont::SetBuilder(r, {});
        // An open window would be handed back by the next open() with its old choices still in it,
        // so it is deleted here. The result is null when the test has already deleted it.
        if (wfForm* w = modApp::WindowInstance(QLatin1String(lists::kPontWindowName))) delete w;
        QApplication::processEvents();
        GCf_CuCompConc = Value();
        StrucHostedTest::TearDown();
    }
    // Returns null when the window is refused or is of another class. When the window is already
    // open the same object comes back, so a test that needs the opening state must delete the old
    // one first.
    lists::frmC_CfgLstPon* open() {
        return qobject_cast<lists::frmC_CfgLstPon*>(openThrough("idLsPontaj", lists::kPontWindowName));
    }
    // Finds a child by object name, such as "x_Niv(2)" for an indexed control. A missing one is
    // reported by name and null is returned. EXPECT is used because the ASSERT macros cannot stand
    // in a function that returns a value.
    template <class T = QWidget>
    static T* control(QWidget* w, const QString& name) {
        T* c = w->findChild<T*>(name);
        EXPECT_TRUE(c) << name.toStdString();
        return c;
    }
    static fernholt::DBComboBox* combo(QWidget* w, const QString& name) { return control<fernholt::DBComboBox>(w, name); }
    static fernholt::DBCheckBox* tick(QWidget* w, const QString& name) { return control<fernholt::DBCheckBox>(w, name); }
    // Asks isHidden() and not isVisible(), so the answer concerns the control itself and does not
    // depend on its parents being on screen.
    static bool shown(QWidget* w, const QString& name) { return !control(w, name)->isHidden(); }
    // Gives the chosen code as a number, or -1 when nothing is chosen. The -1 is needed because 0
    // is a real code, that of the first item in these lists.
    static int code(QWidget* w, const QString& name) {
        const Value v = combo(w, name)->ID();
        return v.isNull() || v.isEmpty() ? -1 : v.toText().trimmed().toInt();
    }
    // Choosing a type also refills the sub-type combo DBcb_TipLista(1) and shows or hides the
    // timesheet-state boxes. The routes test blocks signals to avoid this.
    static void chooseType(QWidget* w, int type) { combo(w, QStringLiteral("DBcb_TipLista(0)"))->setID(Value(int32_t(type))); }
    // A switch toggled with the space key.
    static void toggle(QWidget* w, const QString& name) {
        // Keys reach a widget only when its window is active and it has the focus. The tick box is
        // a composite, so the focus goes to its proxy, the inner widget that takes the space key.
        QApplication::setActiveWindow(w);
        QWidget* inner = tick(w, name)->focusProxy();
        inner->setFocus(Qt::TabFocusReason);
        QTest::keyClick(inner, Qt::Key_Space);
        QApplication::processEvents();
    }
    // The focus is given to the editor inside the composite box, with the reason Tab, as if the
    // user had arrived by keyboard. Pending events are then run so that focus handlers, such as
    // the one that sets the F7 caption, are done before the caller looks.
    static void focusBox(QWidget* w, const QString& box) {
        QWidget* editor = control<fernholt::DBTextBox>(w, box)->getTextBox();
        editor->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
    // Describes the four timesheet-state boxes in one list: the sign tells shown or hidden, the
    // digit is the value. "+1" is shown and ticked, "-0" hidden and unticked, so one comparison
    // checks both properties of all four.
    static QStringList incomplete(QWidget* w) {
        QStringList out;
        for (int k = 0; k < 4; ++k) {
            auto* b = tick(w, QStringLiteral("ck_PontajIncomplet(%1)").arg(k));
            out << QStringLiteral("%1%2").arg(b->isHidden() ? "-" : "+").arg(b->Value());
        }
        return out;
    }
};

// ---------------------------------------------------------------- the window

TEST_F(PontajWindowTest, OpensOnTheTimesheetTableWithEveryLevelTicked) {
    lists::frmC_CfgLstPon* w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" Configurare liste de pontaj - SC Test SRL"));
    EXPECT_EQ(w->aId(), QStringLiteral("idLsPontaj"));
    // List items are written as "code-text" pairs separated by semicolons. The codes matter to
    // other code: they are the type and sub-type numbers the dispatcher routes on.
    EXPECT_EQ(combo(w, QStringLiteral("DBcb_TipLista(0)"))->ListItems(),
              QStringLiteral("0-Pontaje;1-Concedii;2-Foi de boala;3-Ore suplim.;4-Divers"));
    EXPECT_EQ(code(w, QStringLiteral("DBcb_TipLista(0)")), 0);
    // The blank after "liniar" belongs to the item's text and is compared as well.
    EXPECT_EQ(combo(w, QStringLiteral("DBcb_TipLista(1)"))->ListItems(), QStringLiteral("0-Tabel;1-Format liniar "));
    EXPECT_EQ(code(w, QStringLiteral("DBcb_TipLista(1)")), 0);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(tick(w, QStringLiteral("x_Niv(%1)").arg(i))->Value(), 1) << i;
    EXPECT_EQ(incomplete(w), (QStringList{"+0", "+0", "+0", "+0"}));
    auto* label = control<QLabel>(w, QStringLiteral("lb_LunAn"));
    EXPECT_EQ(label->text(), QStringLiteral(" 05.2024 "));
    EXPECT_TRUE(label->alignment() & Qt::AlignRight);
    // Both combos start with no choice, which code() gives as -1, and disabled, because the filter
    // switches beside them are still unticked.
    for (const char* none : {"DBcb_TipAnga", "DBcb_TipContr"}) {
        EXPECT_EQ(code(w, QLatin1String(none)), -1) << none;
        EXPECT_FALSE(combo(w, QLatin1String(none))->isEnabled()) << none;
    }
    EXPECT_EQ(combo(w, QStringLiteral("DBcb_TipAnga"))->ListItems(),
              QStringLiteral("0-de baza (FF1);1-secundar (FF2);2-sec. cumul (FF2)"));
    EXPECT_EQ(combo(w, QStringLiteral("DBcb_TipContr"))->ListItems(), QStringLiteral("0-Nedeterminat;1-Determinat"));
    // The list set is in force.
    EXPECT_TRUE(w->ListSetInForce());
    // Key captions follow the focus. Number 7 is empty here because the focus is not in a code
    // box; the F7 test sees it filled once the work-place box is entered.
    EXPECT_EQ(keyCaption(1), QStringLiteral("F1 -Ajutor"));
    EXPECT_EQ(keyCaption(10), QStringLiteral("F10 -Iesire"));
    EXPECT_EQ(keyCaption(21), QStringLiteral("&Tiparire"));
    EXPECT_EQ(keyCaption(7), QString());
    EXPECT_EQ(workspace()->statusText(), QStringLiteral("Incarcarea machetei de configurare liste pontaj finalizata..."));
    // A second menu command shows the same window.
    EXPECT_EQ(open(), w);
}

// Checks what a change of type does to the sub-type combo and to the timesheet-state boxes. Types
// without sub-types still get the single item "0- " in a hidden combo, so their sub-type reads as
// 0, the value with which types 2 and 3 are routed and described.
TEST_F(PontajWindowTest, EachTypeOffersItsSubTypesAndTheTimesheetBoxes) {
    struct Case {
        const char* name;
        // The value of GCf_CuCompConc. With 1 the leave list gains "4-Compensate", placed between
        // codes 100 and 5, so the items are not in numeric order.
        int compensated;
        int type;
        const char* subTypes;
        bool subShown;
        QStringList boxes;
    };
    const Case cases[] = {
        {"leave", 0, 1, "0-Odihna;1-Fara sal. cu vech.;2-Studii;3-Fara sal. fara vech.;100-Calcul corectie;5-Ingrijire copil",
         true, {"-0", "-0", "-0", "-0"}},
        {"leave with compensation", 1, 1,
         "0-Odihna;1-Fara sal. cu vech.;2-Studii;3-Fara sal. fara vech.;100-Calcul corectie;4-Compensate;5-Ingrijire copil",
         true, {"-0", "-0", "-0", "-0"}},
        {"sick leave", 0, 2, "0- ", false, {"-0", "-0", "-0", "-0"}},
        {"overtime", 0, 3, "0- ", false, {"-0", "-0", "-0", "-0"}},
        {"other time", 0, 4,
         "0-Even. familiale;1-Obligatii cetaten.;2-Delegatii;3-Intreruperi/Libere;4-Somaj tehnic;5-Ore reduse;6-Ore greva",
         true, {"-0", "-0", "-0", "-0"}},
        {"back to the timesheets", 0, 0, "0-Tabel;1-Format liniar ", true, {"+0", "+0", "+0", "+0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GCf_CuCompConc = Value(int32_t(c.compensated));
        // Each case needs a new window, otherwise open() would return the one left by the previous
        // case with its type already changed.
        if (wfForm* old = modApp::WindowInstance(QLatin1String(lists::kPontWindowName))) delete old;
        lists::frmC_CfgLstPon* w = open();
        ASSERT_TRUE(w);
        // The boxes ticked before the type changes.
        for (const char* b : {"ck_PontajIncomplet(0)", "ck_PontajIncomplet(1)"}) tick(w, QLatin1String(b))->setValue(1);
        // The window opens on type 0, so choosing 0 at once would change nothing. The last case
        // goes to leave and back, which shows that the boxes return visible but unticked.
        if (c.type == 0) chooseType(w, 1);
        chooseType(w, c.type);
        EXPECT_EQ(combo(w, QStringLiteral("DBcb_TipLista(1)"))->ListItems(), QLatin1String(c.subTypes));
        EXPECT_EQ(code(w, QStringLiteral("DBcb_TipLista(1)")), 0);
        EXPECT_EQ(shown(w, QStringLiteral("DBcb_TipLista(1)")), c.subShown);
        EXPECT_EQ(incomplete(w), c.boxes);
        EXPECT_TRUE(shown(w, QStringLiteral("fr_SaltSemn")));
    }
}

// Boxes 1, 2 and 3 behave as a group in which ticking one unticks the others, while box 0 stands
// apart. Each step starts from the state the previous one left, so their order is part of the
// test.
TEST_F(PontajWindowTest, TheTimesheetStateBoxesExcludeEachOtherButTheFirst) {
    lists::frmC_CfgLstPon* w = open();
    ASSERT_TRUE(w);
    struct Step {
        int box;
        QStringList after;
    };
    // Traced: box 0 goes on and stays on while 1, 2 and 3 replace one another. The fifth step
    // turns box 0 off and leaves 3 alone, and the sixth moves the tick from 3 to 1.
    const Step steps[] = {{0, {"+1", "+0", "+0", "+0"}}, {1, {"+1", "+1", "+0", "+0"}}, {2, {"+1", "+0", "+1", "+0"}},
                          {3, {"+1", "+0", "+0", "+1"}}, {0, {"+0", "+0", "+0", "+1"}}, {1, {"+0", "+1", "+0", "+0"}}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.box);
        toggle(w, QStringLiteral("ck_PontajIncomplet(%1)").arg(s.box));
        EXPECT_EQ(incomplete(w), s.after);
    }
}

// The value 0 is tried first and 1 second, so the activity switch is left on when the test ends.
TEST_F(PontajWindowTest, WithoutActivitiesTheActivityRowGoes) {
    for (const int16_t acti : {int16_t(0), int16_t(1)}) {
        SCOPED_TRACE(acti);
        GCf_CuActi = acti;
        if (wfForm* old = modApp::WindowInstance(QLatin1String(lists::kPontWindowName))) delete old;
        lists::frmC_CfgLstPon* w = open();
        ASSERT_TRUE(w);
        for (const char* n : {"lb_FiltActi", "ck_FiltActi", "DBtx_Acti"}) EXPECT_EQ(shown(w, QLatin1String(n)), acti != 0) << n;
        for (const char* n : {"ck_Subsectie", "ck_Filt(0)", "ck_Filt(1)", "ck_Filt(2)", "ck_Filt(3)"})
            EXPECT_TRUE(shown(w, QLatin1String(n))) << n;
        // The commission row takes the activity row's place: it is the first row shown.
        auto* commission = control(w, QStringLiteral("ck_Filt(0)"));
        // From top to bottom the order checked is activity (when present), sub-section,
        // commission. Positions are read only after FitToScreen and the pending events, since the
        // layout may still move the rows.
        auto* subsection = control(w, QStringLiteral("ck_Subsectie"));
        w->FitToScreen();
        QApplication::processEvents();
        EXPECT_LT(subsection->y(), commission->y());
        if (acti) {
            EXPECT_LT(control(w, QStringLiteral("ck_FiltActi"))->y(), subsection->y());
        }
    }
}

// Types into a code box, leaves it with Tab and looks at what remains. A box left without a number
// unticks its switch and becomes disabled; one holding a number, 0 included, keeps both.
TEST_F(PontajWindowTest, TheCodeBoxesRefuseSignsAndAreCheckedAsTheyAreLeft) {
    lists::frmC_CfgLstPon* w = open();
    ASSERT_TRUE(w);
    struct Case {
        const char* box;
        const char* check;
        const char* typed;
        const char* text;  // what the box holds after leaving it
        bool kept;
    };
    // In "1.2-3" the point and the minus are refused and the digits stay, giving "123". From "abc"
    // nothing remains, so the box counts as empty. A 0 is kept on leaving, although the WHERE
    // clause later drops work place 0.
    const Case cases[] = {
        {"DBtx_LocM", "ck_Filt(1)", "1.2-3", "123", true},
        {"DBtx_LocM", "ck_Filt(1)", "", "", false},
        {"DBtx_LocM", "ck_Filt(1)", "0", "0", true},
        {"DBtx_CoSF", "ck_Filt(0)", "abc", "", false},
        {"DBtx_Acti", "ck_FiltActi", "5", "5", true},
        {"DBtx_SubSectii", "ck_Subsectie", " ", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.box << " '" << c.typed << "'");
        const QString box = QLatin1String(c.box);
        // The cases share one window and an earlier one may have unticked this switch. It must be
        // on again before typing, because a disabled box cannot take the focus.
        if (tick(w, QLatin1String(c.check))->Value() == 0) toggle(w, QLatin1String(c.check));
        // Emptied before the focus arrives, so that text from an earlier case on the same box does
        // not mix with the typed keys.
        control<fernholt::DBTextBox>(w, box)->setText(QString());
        focusBox(w, box);
        QTest::keyClicks(QApplication::focusWidget(), QLatin1String(c.typed));
        // The check runs when the box loses the focus, which is why the key is Tab and the result
        // is read only after the events are processed.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_EQ(control<fernholt::DBTextBox>(w, box)->Text(), QLatin1String(c.text));
        EXPECT_EQ(tick(w, QLatin1String(c.check))->Value() == 1, c.kept);
        EXPECT_EQ(control(w, box)->isEnabled(), c.kept);
    }
    // No employee type chosen: leaving the combo unticks its switch.
    toggle(w, QStringLiteral("ck_Filt(2)"));
    // A combo has no text to refuse, but the same rule holds: passing through it without choosing
    // leaves the filter without a value, and the switch goes off.
    combo(w, QStringLiteral("DBcb_TipAnga"))->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(tick(w, QStringLiteral("ck_Filt(2)"))->Value(), 0);
}

TEST_F(PontajWindowTest, F7InTheWorkPlaceBoxPicksAWorkPlace) {
    lists::frmC_CfgLstPon* w = open();
    ASSERT_TRUE(w);
    toggle(w, QStringLiteral("ck_Filt(1)"));
    // The box starts with 1 so that the 2 found at the end can only have come from the picker.
    control<fernholt::DBTextBox>(w, QStringLiteral("DBtx_LocM"))->setText(QStringLiteral("1"));
    focusBox(w, QStringLiteral("DBtx_LocM"));
    // The caption depends on the focused box, so focusBox must come before this check.
    EXPECT_EQ(keyCaption(7), QStringLiteral("F7 -RezLocM"));
    QString keyField;
    Value positioned;
    // The picker is modal and blocks the caller while it is open. The first function presses F7 to
    // open it, and the second works inside it. The result tells whether a window appeared at all,
    // without which the checks in the second function would silently not run.
    const bool opened = wt::driveModal([] { wt::key(Qt::Key_F7); },
                                       [&](QWidget* p) {
                                           auto* picker = qobject_cast<codes::RezBase*>(p);
                                           ASSERT_TRUE(picker);
                                           keyField = picker->keyField();
                                           // GoToCod places the picker on work place 2 and SelCod
                                           // then accepts the row it stands on, so the two cannot
                                           // be swapped.
                                           picker->GoToCod(Value(int32_t(2)));
                                           picker->SelCod();
                                       });
    EXPECT_TRUE(opened);
    EXPECT_EQ(keyField, QStringLiteral("Cod_LocM"));
    EXPECT_EQ(control<fernholt::DBTextBox>(w, QStringLiteral("DBtx_LocM"))->Text(), QStringLiteral("2"));
    // Opening the picker takes the focus away from the box. The switch must still be ticked
    // afterwards, so the check on leaving does not drop the filter.
    EXPECT_EQ(tick(w, QStringLiteral("ck_Filt(1)"))->Value(), 1);
    // Elsewhere F7 is not offered.
    combo(w, QStringLiteral("DBcb_Font"))->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(keyCaption(7), QString());
}

// Printing is replaced by counting builders, so the two ways of starting it can be told apart by
// the counter. No list is drawn here.
TEST_F(PontajWindowTest, AltTAndHostKey21PrintAndAListNotInTheProgramSaysSo) {
    lists::frmC_CfgLstPon* w = open();
    ASSERT_TRUE(w);
    int printed = 0;
    // The monthly table gets no description, as the null pointer shows. During the run frmLsPont
    // points to the window whose choices are printed, and after the run it is null again.
    modLsPont::SetBuilder(modLsPont::Route::Pontaj, [&](const modLsPont::ListDescription* d) {
        EXPECT_EQ(d, nullptr);
        EXPECT_EQ(modLsPont::frmLsPont.data(), w);
        ++printed;
    });
    // Any ordinary control will do for the focus: the access key belongs to the window's button,
    // not to the focused control.
    combo(w, QStringLiteral("DBcb_Font"))->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::AltModifier);
    // The access key clicks the button as a click is shown, a moment later.
    EXPECT_TRUE(QTest::qWaitFor([&] { return printed == 1; }, wt::kWaitMs));
    // Host key 21 is the print key whose caption is "&Tiparire". It leads to the same builder,
    // raising the count from 1 to 2.
    EXPECT_TRUE(workspace()->clickHotKey(21));
    QApplication::processEvents();
    EXPECT_EQ(printed, 2);
    EXPECT_TRUE(modLsPont::frmLsPont.isNull());
    // The linear list has its builder too.
    int linear = 0;
    modLsPont::SetBuilder(modLsPont::Route::PontajXls, [&](const modLsPont::ListDescription*) { ++linear; });
    // Sub-type 1 of type 0 is the linear list, which takes the route PontajXls in place of Pontaj.
    combo(w, QStringLiteral("DBcb_TipLista(1)"))->setID(Value(int32_t(1)));
    EXPECT_TRUE(workspace()->clickHotKey(21));
    QApplication::processEvents();
    EXPECT_EQ(linear, 1);
    EXPECT_TRUE(boxes.texts.isEmpty());
}

// Checks on which pages of the grid the signatures appear, for different contents of the global
// LsPageRows. The grid and its pages stay the same throughout, so that variable alone makes the
// difference.
TEST_F(PontajWindowTest, TheSignaturePagesOfItsGrid) {
    lists::frmC_CfgLstPon* w = open();
    ASSERT_TRUE(w);
    GCf_Semn[0][0] = Value(QStringLiteral("Director"));
    corvalt::print::TabulorGrid* g = w->grid();
    g->InsertCols(1, 2);
    g->InsertRows(1, 60);
    // The first four rows are headings, so the first page begins at row 5. The break set at row 40
    // starts the second page, which gives the row starts 5 and 40 checked below.
    g->SetFrozenRows(4, 0);
    g->SetPageBreak(2, 40, true);
    struct Case {
        std::optional<std::vector<int32_t>> pages;
        std::vector<bool> footer;  // per page
    };
    // With 5 listed twice and then 40 both pages are signed; with 5 and 40 only the second is;
    // with 5 alone both are; without a list none is. The repeated 5 therefore carries meaning and
    // must not be removed as a duplicate.
    const Case cases[] = {{std::vector<int32_t>{5, 5, 40}, {true, true}},
                          {std::vector<int32_t>{5, 40}, {false, true}},
                          {std::vector<int32_t>{5}, {true, true}},
                          {std::nullopt, {false, false}}};
    for (const Case& c : cases) {
        LsPageRows = c.pages;
        const auto layout = g->layout();
        ASSERT_EQ(layout.rowStarts(), (std::vector<int>{5, 40}));
        std::vector<bool> got;
        for (int p = 0; p < layout.pageCount(); ++p) {
            // The page event writes the footer for one page into the shared page setup, so it has
            // to be read before the next page's event replaces it.
            g->firePageEvent(layout, p);
            got.push_back(g->pageSetup().footer[0][0].text == QLatin1String("Director"));
        }
        EXPECT_EQ(got, c.footer);
    }
    // The variable is global and outlives the window, so it is cleared for the tests that follow.
    LsPageRows.reset();
}

TEST_F(PontajWindowTest, TheArchivedMonthAndAUserWithoutTheRight) {
    // The archive flag and the month are set before opening, because the label is checked as the
    // window first shows it. The "(A)" after the month marks the archive.
    InArh = true;
    GCf_L_s = 4;
    lists::frmC_CfgLstPon* w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(control<QLabel>(w, QStringLiteral("lb_LunAn"))->text(), QStringLiteral(" 04.2024 (A) "));
    // Without this, open() would have a window to return and the missing right could not be
    // tested.
    delete w;
    InArh = false;
    GCf_L_s = 5;
    zhost->data()->SetRights(zhost->user().account, QStringLiteral("idLsPontaj"), 0);
    EXPECT_EQ(open(), nullptr);
}

// ---------------------------------------------------------------- the dispatcher and its clauses

class PontajClausesTest : public PontajWindowTest {
public:
    // The clause tests call the dispatcher's functions directly and not through a print command,
    // so nobody else sets frmLsPont. It is set here because those functions read the filters from
    // the window it points to.
    void SetUp() override {
        PontajWindowTest::SetUp();
        w = open();
        ASSERT_TRUE(w);
        modLsPont::frmLsPont = w;
    }
    void TearDown() override {
        // The pointer is dropped before the base fixture deletes the window. The limits and rights
        // go back to their open state, since the clause cases switch them off.
        modLsPont::frmLsPont = nullptr;
        GCf_AccLimLM = 0;
        GCf_AccLimVIP = 0;
        AccesLM = true;
        AccesVIP = true;
        PontajWindowTest::TearDown();
    }
    // Sets a filter by code, without keys or a change of focus, so that the check made on leaving
    // a box plays no part. This lets a work place of 0 reach the clause function with its switch
    // still ticked.
    void filter(const char* check, const char* box, const QString& text) {
        tick(w, QLatin1String(check))->setValue(1);
        control<fernholt::DBTextBox>(w, QLatin1String(box))->setText(text);
    }
    // A QPointer becomes null by itself when the base fixture deletes the window.
    QPointer<lists::frmC_CfgLstPon> w;
};

// The time accounted for, in days: the hours divided by the hours per day and rounded, plus the
// days of leave, sickness and absence. The factor 1.0 keeps the division from being an integer
// one. NULLIF turns 0 hours per day into null and COALESCE turns that into 0, so no division by
// zero occurs. For example 168 hours at 8 give 21 days, and 10 hours at 4 give 2.5, shown as 3.
const QString kTime = QStringLiteral(
    " AND ((round(COALESCE(1.0*(OreEfLuc+orenemot+OreInvo+ODeleg+orereduse+oregreva)/NULLIF(ore_zi,0),0), 0)+zdeleg+"
    "zile75+ziletm+ZOblig+ZConc+ZEvFam+ZStudii+zileib)+(zcfs_cv+zcfs_fv+zb_icop+zsuspman+zb_uni+zb_cas+ZB_LNp+zlipsa)) ");

// Each case sets filters or access limits and expects the exact text that is appended to the WHERE
// clause. The conditions come in a set order whatever the order of setting, and the spaces count.
TEST_F(PontajClausesTest, TheWhereTailOfTheFiltersAndTheAccessLimits) {
    struct Case {
        const char* name;
        std::function<void(PontajClausesTest&)> set;
        QString tail;
        // Switches that must be off after the call, because building the clause can itself untick
        // a filter that has no usable value.
        QStringList unticked;
    };
    const Case cases[] = {
        {"activity, commission 0, work place",
         [](PontajClausesTest& t) {
             t.filter("ck_FiltActi", "DBtx_Acti", "5");
             // Commission 0 is a real condition and gives "Ex.CoSF=0". Work place 0, in the next
             // case, adds nothing and loses its switch.
             t.filter("ck_Filt(0)", "DBtx_CoSF", "0");
             t.filter("ck_Filt(1)", "DBtx_LocM", "12");
         },
         " AND Ex.Cod_Acti=5 AND Ex.CoSF=0 AND Ps.Cod_LocM=12", {}},
        {"work place 0 is dropped", [](PontajClausesTest& t) { t.filter("ck_Filt(1)", "DBtx_LocM", "0"); }, "",
         {"ck_Filt(1)"}},
        {"sub-section and types",
         [](PontajClausesTest& t) {
             t.filter("ck_Subsectie", "DBtx_SubSectii", "3");
             t.tick(t.w, "ck_Filt(2)")->setValue(1);
             t.combo(t.w, "DBcb_TipAnga")->setID(Value(int32_t(1)));
             t.tick(t.w, "ck_Filt(3)")->setValue(1);
             // Code 0 is a choice like any other, so "Ps.TipContr=0" is expected and the condition
             // is not left out.
             t.combo(t.w, "DBcb_TipContr")->setID(Value(int32_t(0)));
         },
         " AND Ex.cod_ssec=3 AND Ps.TipAnga=1 AND Ps.TipContr=0", {}},
        {"no hours and incomplete, with a commission",
         [](PontajClausesTest& t) {
             t.filter("ck_Filt(0)", "DBtx_CoSF", "2");
             // Box 0 asks for no hours worked and box 1 for less than the normal time. Both
             // conditions are joined, so an employee on leave for part of the month can meet them.
             t.tick(t.w, "ck_PontajIncomplet(0)")->setValue(1);
             t.tick(t.w, "ck_PontajIncomplet(1)")->setValue(1);
         },
         " AND Ex.CoSF=2 AND ps.OreEfLuc=0 " + kTime + "< 21", {}},
        {"exceeded", [](PontajClausesTest& t) { t.tick(t.w, "ck_PontajIncomplet(2)")->setValue(1); }, kTime + "> 21", {}},
        {"with some time", [](PontajClausesTest& t) { t.tick(t.w, "ck_PontajIncomplet(3)")->setValue(1); },
         kTime + "<> 0 ", {}},
        {"no VIP right",
         [](PontajClausesTest&) {
             // The condition appears when the limit is in force and the account lacks the right.
             // The following case sets the limit with the right held and expects an empty tail.
             GCf_AccLimVIP = 1;
             AccesVIP = false;
         },
         " AND Ps.VIP=0", {}},
        {"the VIP right", [](PontajClausesTest&) { GCf_AccLimVIP = 1; }, "", {}},
        {"the work places of the account",
         [](PontajClausesTest&) {
             // The limit does not list the work places in the text but selects them from the
             // access table for the unit, year, month and account. The placeholder stands for the
             // quoted account name.
             GCf_AccLimLM = 1;
             AccesLM = false;
         },
         " AND Ps.Cod_LocM IN (SELECT Cod_LocM FROM pLMAcces WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND CUser='%1')",
         {}},
    };
    // The account comes from the running session and is quoted in the same way as in the clause,
    // so the expected text does not depend on a particular name.
    const QString account = DBUtils::QuoteSql(wfZorvexInterface::GetUserName().Account);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The window and the globals are shared by the cases, so every filter, limit and right is
        // put back before the next case is set up.
        for (const char* k : {"ck_FiltActi", "ck_Subsectie", "ck_Filt(0)", "ck_Filt(1)", "ck_Filt(2)", "ck_Filt(3)",
                              "ck_PontajIncomplet(0)", "ck_PontajIncomplet(1)", "ck_PontajIncomplet(2)",
                              "ck_PontajIncomplet(3)"})
            tick(w, QLatin1String(k))->setValue(0);
        GCf_AccLimLM = 0;
        GCf_AccLimVIP = 0;
        AccesLM = true;
        AccesVIP = true;
        c.set(*this);
        // QString::arg warns when the text has no placeholder, so it is called only for the case
        // that has one.
        const QString expected = c.tail.contains(QLatin1String("%1")) ? c.tail.arg(account) : c.tail;
        EXPECT_EQ(modLsPont::GetExtraWherePont().toStdString(), expected.toStdString());
        for (const QString& u : c.unticked) EXPECT_EQ(tick(w, u)->Value(), 0) << u.toStdString();
    }
    // An account with an apostrophe is written with it doubled, in the archive twin too.
    modLsStPl::AccessInputs a;
    a.limitWorkPlaces = true;
    a.archived = true;
    a.unit = 1;
    a.year = 2024;
    a.month = 4;
    a.account = QStringLiteral("o'brien");
    EXPECT_EQ(modLsStPl::AccessWhere(a),
              QStringLiteral(" AND Ps.Cod_LocM IN (SELECT Cod_LocM FROM pArhLMAcces WHERE Cod_Unit=1 AND Anul=2024 AND "
                             "Luna=4 AND CUser='o''brien')"));
}

// The levels decide the leading columns: commission first, then work place. The option decides how
// persons are sorted within them and has no effect when persons are not listed, as the four last
// cases show with option 2.
TEST_F(PontajClausesTest, TheOrderOfTheLevelsAndTheOption) {
    struct Case {
        bool pers, lm, cp;
        int option;  // -1: none chosen
        const char* order;
    };
    // Option 1 sorts by name, 2 by Marca and 3 by CNP. With none chosen persons go by function and
    // then name. With no level ticked the result is empty, without even the words ORDER BY.
    const Case cases[] = {
        {true, true, true, 2, " ORDER BY Ex.CoSF,Ps.Cod_LocM,Ps.Marca"},
        {true, false, false, -1, " ORDER BY Ps.Cod_Func,Ps.Nume_Pren"},
        {true, true, false, 1, " ORDER BY Ps.Cod_LocM,Ps.Nume_Pren"},
        {true, false, true, 3, " ORDER BY Ex.CoSF,Pn.CNP"},
        {false, true, true, 2, " ORDER BY Ex.CoSF,Ps.Cod_LocM"},
        {false, true, false, 2, " ORDER BY Ps.Cod_LocM"},
        {false, false, true, 2, " ORDER BY Ex.CoSF"},
        {false, false, false, 2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order);
        const bool levels[] = {c.pers, c.lm, c.cp};
        for (int i = 0; i < 3; ++i) tick(w, QStringLiteral("x_Niv(%1)").arg(i))->setValue(levels[i] ? 1 : 0);
        // An auto-exclusive group of radio buttons refuses to have its checked button unchecked,
        // so "none chosen" could not be reached. The property is taken off all four before any of
        // them is changed.
        for (int i = 0; i < 4; ++i) control<QRadioButton>(w, QStringLiteral("x_Ord(%1)").arg(i))->setAutoExclusive(false);
        for (int i = 0; i < 4; ++i) control<QRadioButton>(w, QStringLiteral("x_Ord(%1)").arg(i))->setChecked(i == c.option);
        EXPECT_EQ(modLsPont::GetOrderPontBy(), QLatin1String(c.order));
    }
}

// A generic list is described by a title, the selected columns, a condition and three parallel
// lists: fields, captions and formats have one entry for each column. The cases also vary the
// settings on which a description depends.
TEST_F(PontajClausesTest, TheDescriptionsOfTheGenericLists) {
    struct Case {
        const char* name;
        // inRon chooses the format of amounts: two decimals with 1, none with 0. deleg gives
        // delegations in hours with 2 and in days with 1. rates is the value of GCf_NrOreSup,
        // where 1 stands for two overtime columns, OreSup0 and OreSup1.
        int inRon, deleg, rates;
        int type, sub;
        const char* title;
        const char* select;
        QStringList fields, captions, formats;
        const char* condition;
    };
    // The captions of the overtime columns are built from these percentages: the first two give
    // "Ore 75%" and "Ore 100%", and the third is not used by the two-rate list.
    GCf_PrOreSup = {Value(int32_t(75)), Value(int32_t(100)), Value(int32_t(150))};
    // The limit is written into the condition of the family events as "Ps.Marca<=9000".
    GCf_Vacant = Value(int32_t(9000));
    const Case cases[] = {
        {"rest leave in new lei", 1, 0, 0, 1, 0, "Lista concediilor de odihna efectuate", "Ex.zConc,Ex.LeiConc",
         {"zConc", "LeiConc"}, {"Zile", "Lei"}, {"#####0", "#######0.00"}, "AND (Ex.zConc<>0 OR Ex.LeiConc<>0) "},
        {"rest leave in old lei", 0, 0, 0, 1, 0, "Lista concediilor de odihna efectuate", "Ex.zConc,Ex.LeiConc",
         {"zConc", "LeiConc"}, {"Zile", "Lei"}, {"#####0", "###########0"}, "AND (Ex.zConc<>0 OR Ex.LeiConc<>0) "},
        {"sick leave", 1, 0, 0, 2, 0, "Foi de boala", "Ps.zB_Uni,Ps.LB_Uni,Ps.zB_CAS,Ps.LB_CAS,Ps.zB_Cal,Ps.zB_LNp",
         {"zB_Uni", "LB_Uni", "zB_CAS", "LB_CAS", "zB_Cal", "zB_LNp"},
         {"Angajator", "cu lei", "Asigurari", "cu lei", "Zile calendaristice", "Zile lucr. neplatite"},
         {"#####0", "#######0.00", "#####0", "#######0.00", "#####0", "#####0"},
         " AND (Ps.zB_Uni<>0 OR Ps.zB_CAS <> 0 OR Ps.zB_Cal <> 0 OR Ps.zB_LNp<>0) "},
        {"overtime of two rates", 1, 0, 1, 3, 0, "Lista orelor suplimenare", "Ex.OreSup0,Ex.OreSup1,Ex.LeiSupli",
         {"OreSup0", "OreSup1", "LeiSupli"}, {"Ore 75%", "Ore 100%", "Lei suplimentare"},
         {"#######0", "#######0", "#######0.00"}, "AND (Ex.OreSup0<>0 OR Ex.OreSup1<> 0 OR Ex.LeiSupli<>0) "},
        {"family events", 1, 0, 0, 4, 0, "Lista evenimentelor familiale", "Ex.zEvFam,Ex.LeiEvFam", {"zEvFam", "LeiEvFam"},
         {"Zile", "Lei"}, {"#####0", "#######0.00"}, "AND (Ex.zEvFam<>0) AND Ps.Marca<=9000"},
        {"delegations in hours", 1, 2, 0, 4, 2,
         "Lista delegatiilor (sumele reprezinta excedentul limitei maxime legale)", "Ex.ODeleg,Ex.LeiDeleg",
         {"oDeleg", "LeiDeleg"}, {"Ore", "Lei"}, {"#####0", "#######0.00"}, "AND (Ex.zDeleg+ex.oDeleg<>0) "},
        {"delegations in days", 1, 1, 0, 4, 2,
         "Lista delegatiilor (sumele reprezinta excedentul limitei maxime legale)", "Ex.zDeleg,Ex.LeiDeleg",
         {"zDeleg", "LeiDeleg"}, {"Zile", "Lei"}, {"#####0", "#######0.00"}, "AND (Ex.zDeleg+ex.oDeleg<>0) "},
        {"interruptions", 1, 0, 0, 4, 3, "Lista intreruperi/libere platite", "Ex.OreIntre,Ex.LeiIntre",
         {"OreIntre", "LeiIntre"}, {"Ore", "Lei"}, {"#####0", "#######0.00"}, "AND (Ex.OreIntre<>0 OR Ex.LeiIntre<>0) "},
        {"strike hours", 1, 0, 0, 4, 6, "Lista orelor reduse", "Ex.OreGreva, 0 LeiOreGreva", {"OreGreva", "LeiOreGreva"},
         {"Ore", "Lei"}, {"#####0", "#######0.00"}, "AND (ex.oregreva<>0) "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GCf_InRon = int16_t(c.inRon);
        GCf_CuDeleg = Value(int32_t(c.deleg));
        GCf_NrOreSup = Value(int32_t(c.rates));
        const auto d = modLsPont::Describe(c.type, c.sub);
        // The result may be empty, so it is asserted before the fields are read.
        ASSERT_TRUE(d);
        EXPECT_EQ(d->title, QLatin1String(c.title));
        EXPECT_EQ(d->select, QLatin1String(c.select));
        EXPECT_EQ(d->fields, c.fields);
        EXPECT_EQ(d->captions, c.captions);
        EXPECT_EQ(d->formats, c.formats);
        EXPECT_EQ(d->condition, QLatin1String(c.condition));
    }
    // No description: overtime of another number of rates, unknown sub-types.
    GCf_NrOreSup = Value(int32_t(3));
    EXPECT_FALSE(modLsPont::Describe(3, 0));
    EXPECT_FALSE(modLsPont::Describe(4, 7));
    // Leave sub-type 100 has no description because it does not go to the generic builder; the
    // routes test sends it to CorecConc or CorecConcClient.
    EXPECT_FALSE(modLsPont::Describe(1, 100));
    GCf_NrOreSup = Value();
    GCf_CuDeleg = Value(int32_t(1));
}

// Runs the dispatcher for pairs of type and sub-type and notes which builder ran and which message
// was shown. Unknown leave and timesheet sub-types name their group in the message, while an
// unknown sub-type of type 4 ends with neither a builder nor a message.
TEST_F(PontajClausesTest, TheRoutesOfTheDispatcher) {
    struct Case {
        int type, sub;
        // The value of GCf_ModCReal. It matters for leave sub-type 100, where 255 leads to
        // CorecConcClient and 0 to CorecConc.
        int modCReal;
        const char* route;   // the builder that runs; null: none
        const char* message; // the box shown; null: none
    };
    const Case cases[] = {
        {0, 0, 0, "Pontaj", nullptr},
        {0, 1, 0, "PontajXls", nullptr},
        {0, 5, 0, nullptr, "Neimplementat in SelLsPont/Pontaj"},
        {1, 2, 0, "Generic", nullptr},
        {1, 100, 0, "CorecConc", nullptr},
        {1, 100, 255, "CorecConcClient", nullptr},
        {1, 7, 0, nullptr, "Neimplementat in SelLsPont/Concedii"},
        {2, 0, 0, "FoiBoala", nullptr},
        {4, 9, 0, nullptr, nullptr},
        {9, 0, 0, nullptr, "Neimplementat in SelLsPont"},
    };
    // Shared by all the builders, each of which writes its own name into it. It is emptied before
    // each case, so an empty text at the end means that no builder ran.
    QString ran;
    for (const auto& [r, name] : {std::pair{modLsPont::Route::Pontaj, "Pontaj"}, std::pair{modLsPont::Route::Generic, "Generic"},
                                  std::pair{modLsPont::Route::FoiBoala, "FoiBoala"},
                                  std::pair{modLsPont::Route::PontajXls, "PontajXls"},
                                  std::pair{modLsPont::Route::CorecConc, "CorecConc"},
                                  std::pair{modLsPont::Route::CorecConcClient, "CorecConcClient"}})
        modLsPont::SetBuilder(r, [&ran, name = name](const modLsPont::ListDescription*) { ran = QLatin1String(name); });
    auto* type = combo(w, QStringLiteral("DBcb_TipLista(0)"));
    auto* sub = combo(w, QStringLiteral("DBcb_TipLista(1)"));
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.type << "/" << c.sub);
        ran.clear();
        boxes.texts.clear();
        GCf_ModCReal = Value(int32_t(c.modCReal));
        {
            // With signals on, setting the type would refill the sub-type list and replace the
            // code under test. Blocked, the two combos can hold pairs the window itself does not
            // offer, such as type 9 or sub-type 5 of the timesheets.
            const QSignalBlocker quiet(type), quietSub(sub);
            type->setListItems(QStringLiteral("0-Pontaje;1-Concedii;2-Foi de boala;3-Ore suplim.;4-Divers;9-Altele"));
            type->setID(Value(int32_t(c.type)));
            sub->setListItems(QStringLiteral("%1-X").arg(c.sub));
            sub->setID(Value(int32_t(c.sub)));
        }
        modLsPont::SelLsPont();
        QApplication::processEvents();
        EXPECT_EQ(ran, c.route ? QLatin1String(c.route) : QString());
        if (c.message) {
            // Asserted before the first text is read, since indexing an empty list is not allowed.
            ASSERT_EQ(boxes.texts.size(), 1);
            EXPECT_TRUE(boxes.texts[0].contains(QLatin1String(c.message))) << boxes.texts[0].toStdString();
        } else {
            EXPECT_TRUE(boxes.texts.isEmpty());
        }
    }
    GCf_ModCReal = Value(int32_t(0));
}


// ---------------------------------------------------------------- the monthly table's columns

namespace columns {

// Brings the configuration to the state with no optional kind of time, so that a test can switch
// on just what it needs. The bonus table is addressed by property first and slot second: 22
// properties for each of 30 slots.
void noOptionalTime() {
    for (Value* v : {&GCf_CuAcoReg, &GCf_CuOreSupli, &GCf_NrOreSup, &GCf_CuOreGarda, &GCf_CuOreNoapte, &GCf_CuOreZLib,
                     &GCf_CuPlCuOra, &GCf_CuEvFam, &GCf_CuOblig, &GCf_CuIntre, &GCf_CuSoTeh, &GCf_CuDeleg,
                     &GCf_CuOreGreva})
        *v = Value(int32_t(0));
    GCf_CuOreReduse = GCf_CuIB = GCf_CuZile75 = GCf_CuTM = 0;
    for (int j = 0; j < 30; ++j)
        for (int c = 0; c < 22; ++c) GCf_Sp(c, j) = Value();
}

// A bonus slot in use, named, by hours or by percentage entered in the timesheet.
void bonus(int slot, const char* name, bool byHours) {
    GCf_Sp(0, slot) = Value(int32_t(1));
    GCf_Sp(3, slot) = Value(QString::fromLatin1(name));
    // Properties 4 and 6 are opposites here. By hours the slot yields the field "ore_sp" and its
    // number, by percentage "pr_sp" and its number.
    GCf_Sp(4, slot) = Value(int32_t(byHours ? 1 : 0));
    GCf_Sp(6, slot) = Value(int32_t(byHours ? 0 : 1));
    GCf_Sp(13, slot) = Value(int32_t(1));
}

}  // namespace columns

// After ten fixed columns each further column carries two items, one in its upper and one in its
// lower half. The items fill the halves in turn, down and then across, so one more item in front
// moves all the others by half a column.
TEST_F(PontajClausesTest, TheColumnsOfTheMonthlyTableFollowTheConfiguration) {
    using columns::bonus;
    struct Case {
        const char* name;
        std::function<void()> configure;
        // Ten fixed columns plus half the items, rounded up: 10 items give 15 columns and 11 give
        // 16, with the last lower half empty. Two overtime rates and delegations in hours make 13
        // items, hence 17. Acord hours take a whole column of their own, so 10 items then give 16.
        int columns;
        QStringList upper, lower;  // the captions of columns 11 on (12 on with acord hours)
        const char* bonuses;       // GetFldsSporuri
    };
    const QStringList tenUpper{"Zile conced.", "Ore invoit", "Zile conc. studii.", "Zile CFS-FV", "Zile Cr. Copil"};
    const QStringList tenLower{"Z. conc. medical", "Zile CFS-CV", "Ore nemot.", "Zile lipsa", "Zile Susp"};
    const Case cases[] = {
        {"nothing configured", [] {}, 15, tenUpper, tenLower, ""},
        {"acord and regie", [] { GCf_CuAcoReg = Value(int32_t(1)); }, 16, tenUpper, tenLower, ""},
        {"eleven items", [] { GCf_CuOreNoapte = Value(int32_t(1)); }, 16,
         {"Ore noapte", "Z. conc. medical", "Zile CFS-CV", "Ore nemot.", "Zile lipsa", "Zile Susp"},
         {"Zile conced.", "Ore invoit", "Zile conc. studii.", "Zile CFS-FV", "Zile Cr. Copil", ""}, ""},
        {"bonuses by hours and by percentage",
         [] {
             // The blanks around the name are trimmed, so the caption reads "OreSpor A". The
             // fields for the SELECT follow the slot numbers: ",ore_sp3,pr_sp7", with the leading
             // comma that lets them be appended to other columns.
             bonus(3, " Spor A ", true);
             bonus(7, "Spor B", false);
         },
         16, {"OreSpor A", "Zile conced.", "Ore invoit", "Zile conc. studii.", "Zile CFS-FV", "Zile Cr. Copil"},
         {"%Spor B", "Z. conc. medical", "Zile CFS-CV", "Ore nemot.", "Zile lipsa", "Zile Susp"}, ",ore_sp3,pr_sp7"},
        {"overtime of two rates and delegations in hours",
         [] {
             GCf_CuOreSupli = Value(int32_t(1));
             GCf_NrOreSup = Value(int32_t(1));
             GCf_PrOreSup = {Value(int32_t(75)), Value(int32_t(100)), Value(int32_t(200))};
             GCf_CuDeleg = Value(int32_t(2));
         },
         17, {"Ore supl. 75%", "Ore Deleg.", "Z. conc. medical", "Zile CFS-CV", "Ore nemot.", "Zile lipsa", "Zile Susp"},
         {"Ore supl. 100%", "Zile conced.", "Ore invoit", "Zile conc. studii.", "Zile CFS-FV", "Zile Cr. Copil", ""}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        columns::noOptionalTime();
        c.configure();
        EXPECT_EQ(modLsPont::GetNrColLsPontaj(), c.columns);
        EXPECT_EQ(modLsPont::GetFldsSporuri(), QLatin1String(c.bonuses));
        // One window serves all the cases, so the grid is cleared before the captions are written
        // again.
        corvalt::print::TabulorGrid* g = w->grid();
        g->Clear(3);
        modLsPont::CapLsPontaj();
        ASSERT_EQ(g->GetColCount(), c.columns);
        ASSERT_EQ(g->GetRowCount(), 4);
        // The first column with paired items, counted back from the end: 15 - 5 + 1 = 11 normally,
        // and 16 - 5 + 1 = 12 when acord hours occupy column 11.
        const int first = c.columns - int(c.upper.size()) + 1;
        QStringList upper, lower;
        for (int col = first; col <= c.columns; ++col) {
            upper << g->GetCellValue(1, col);
            lower << g->GetCellValue(3, col);
            // Every lower half, also an empty one, is closed by a thick line.
            EXPECT_EQ(g->sheet().style(4, col).border[corvalt::print::SideBottom].width, 2) << col;
        }
        EXPECT_EQ(upper, c.upper);
        EXPECT_EQ(lower, c.lower);
        // The fixed columns.
        EXPECT_EQ(g->GetCellValue(1, 1), QStringLiteral("Comisia"));
        EXPECT_EQ(g->GetCellValue(2, 1), QStringLiteral("Loc munca"));
        EXPECT_EQ(g->GetCellValue(3, 1), QStringLiteral("Nr. Crt."));
        EXPECT_EQ(g->GetCellValue(1, 6), QStringLiteral("Marca"));
        EXPECT_EQ(g->GetCellValue(3, 10), QStringLiteral("Zile ef. lucrat"));
        EXPECT_EQ(g->GetCellValue(1, 11), first == 12 ? QStringLiteral("Ore acord") : c.upper.value(0));
    }
    // The unit's own name for the studies leave.
    {
        columns::noOptionalTime();
        // The client function is in force while this object lives. The inner block ends its life,
        // and the check after the block finds the built-in caption again.
        const liststesting::ClientFunction own(QStringLiteral("Corvalt_NumeCampLsPontaj"),
                                               [](const std::vector<Value>& args) {
                                                   EXPECT_EQ(args.at(0).toText(), QStringLiteral("ZileStudii"));
                                                   return Value(QStringLiteral("Zile studii unit"));
                                               });
        EXPECT_EQ(modLsPont::StudiesCaption(), QStringLiteral("Zile studii unit"));
    }
    EXPECT_EQ(modLsPont::StudiesCaption(), QStringLiteral("Zile conc. studii."));
    // Puts back the setting that the first steps of each case set to 0.
    GCf_CuDeleg = Value(int32_t(1));
}

// In an archived month the tables of the month are read from their twins with the prefix pArh,
// while pPerson keeps its name in both cases. The window is as it opened, with every level ticked
// and no sorting option changed, which gives the ORDER BY expected at the end.
TEST_F(PontajClausesTest, TheStatementOfTheMonthlyTableReadsTheArchiveTwinsButThePersons) {
    columns::noOptionalTime();
    GCf_Vacant = Value(int32_t(9000));
    for (const bool archived : {false, true}) {
        SCOPED_TRACE(archived);
        InArh = archived;
        const QString sql = modLsPont::PontajSql();
        const QString p = archived ? QStringLiteral("pArh") : QStringLiteral("p");
        for (const char* t : {"Corvalt Ps", "Extensii Ex", "Functii Fu", "LocMunca Lm"})
            EXPECT_TRUE(sql.contains(p + QLatin1String(t))) << t;
        EXPECT_TRUE(sql.contains(QStringLiteral(" FROM pPerson Pn,")));
        EXPECT_TRUE(sql.contains(QStringLiteral(" AND Ps.Marca<=9000 AND Ps.InAct=0 ")));
        EXPECT_TRUE(sql.contains(QStringLiteral("Ps.zB_LNp + Ps.zB_Uni + Ps.zB_CAS AS xZB")));
        EXPECT_TRUE(sql.endsWith(QStringLiteral(" ORDER BY Ex.CoSF,Ps.Cod_LocM,Ps.Cod_Func,Ps.Nume_Pren")));
    }
    // The flag is global, so it is cleared for the tests that follow.
    InArh = false;
}
// ---------------------------------------------------------------- the monthly table

// Three employees of May 2024 over the shared fixture's rows:
//   1 "Alba Ion"  work place 1, commission 1, 168 hours at 8 a day
//   2 "Bucur Ana" work place 1, commission 2, 10 hours at 4 a day
//   3 "Cozma Dan" work place 2, commission 2, no hours per day (Ore_Zi 0)
class PontajTableTest : public PontajWindowTest {
public:
    // The rows are prepared before the test opens its window. The rest of the shared fixture is
    // kept, but employees and their extensions are reduced to the three described above, so the
    // printed totals can be worked out by hand.
    void SetUp() override {
        PontajWindowTest::SetUp();
        columns::noOptionalTime();
        GCf_Vacant = Value(int32_t(9000));
        // The order matters: old rows of pExtensii, pCoPlata and pLocMunca are deleted before the
        // new ones with the same codes are inserted. All three employees get an existing function
        // code, because the statement of the table also reads the functions.
        const char* const statements[] = {
            "DELETE FROM pCorvalt WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca NOT IN (1, 2, 3)",
            "DELETE FROM pExtensii WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5",
            "UPDATE pCorvalt SET Nume_Pren='Alba Ion', Cod_LocM=1, OreEfLuc=168, Ore_Zi=8, InAct=0 WHERE Cod_Unit=1 AND "
            "Anul=2024 AND Luna=5 AND Marca=1",
            "UPDATE pCorvalt SET Nume_Pren='Bucur Ana', Cod_LocM=1, OreEfLuc=10, Ore_Zi=4, InAct=0 WHERE Cod_Unit=1 AND "
            "Anul=2024 AND Luna=5 AND Marca=2",
            "UPDATE pCorvalt SET Nume_Pren='Cozma Dan', Cod_LocM=2, OreEfLuc=0, Ore_Zi=0, InAct=0 WHERE Cod_Unit=1 AND "
            "Anul=2024 AND Luna=5 AND Marca=3",
            "UPDATE pCorvalt SET Cod_Func=(SELECT MIN(Cod_Func) FROM pFunctii WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5) "
            "WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5",
            "INSERT INTO pExtensii (Cod_Unit, Anul, Luna, Marca, CoSF) VALUES (1, 2024, 5, 1, 1)",
            "INSERT INTO pExtensii (Cod_Unit, Anul, Luna, Marca, CoSF) VALUES (1, 2024, 5, 2, 2)",
            "INSERT INTO pExtensii (Cod_Unit, Anul, Luna, Marca, CoSF) VALUES (1, 2024, 5, 3, 2)",
            "DELETE FROM pCoPlata WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Cod_CoPl IN (1, 2)",
            "INSERT INTO pCoPlata (Cod_Unit, Anul, Luna, Cod_CoPl, Den_CoPl) VALUES (1, 2024, 5, 1, 'Comisia A')",
            "INSERT INTO pCoPlata (Cod_Unit, Anul, Luna, Cod_CoPl, Den_CoPl) VALUES (1, 2024, 5, 2, 'Comisia B')",
            "DELETE FROM pLocMunca WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Cod_LocM IN (1, 2)",
            "INSERT INTO pLocMunca (Cod_Unit, Anul, Luna, Cod_LocM, Den_LocM) VALUES (1, 2024, 5, 1, 'Atelier')",
            "INSERT INTO pLocMunca (Cod_Unit, Anul, Luna, Cod_LocM, Den_LocM) VALUES (1, 2024, 5, 2, 'Birou')",
        };
        for (const char* sql : statements) DBConn->Execute(QLatin1String(sql));
    }
    void TearDown() override {
        // The base SetUp is followed by noOptionalTime, which sets this to 0; it returns to 1, the
        // value the other tests leave.
        GCf_CuDeleg = Value(int32_t(1));
        PontajWindowTest::TearDown();
    }
    // The levels and page breaks ticked: "pers lm cp tot" / "saltLm saltCp".
    static void levels(QWidget* w, std::array<bool, 4> on, std::array<bool, 2> salt = {false, false}) {
        // The indexes follow the order in the comment above: x_Niv 0 is persons, 1 work places, 2
        // commissions and 3 the grand total. x_SaltSemn 0 is the page break after a work place and
        // 1 after a commission.
        for (int i = 0; i < 4; ++i) tick(w, QStringLiteral("x_Niv(%1)").arg(i))->setValue(on[size_t(i)] ? 1 : 0);
        for (int i = 0; i < 2; ++i) tick(w, QStringLiteral("x_SaltSemn(%1)").arg(i))->setValue(salt[size_t(i)] ? 1 : 0);
    }
    // Each body row as "<row>:<first text of columns 1-4>|<text of column 10>".
    static QStringList bodyOf(const corvalt::print::TabulorGrid& g) {
        QStringList out;
        // Rows 1 to 4 are the headings. An employee or total takes two rows in the body, with the
        // hours in column 10 of the first and the days below them, as in "6:1|168" followed by
        // "7:|21".
        for (int r = 5; r <= g.GetRowCount(); ++r) {
            QString first;
            // Titles of groups, numbers and totals begin in different columns, so the first text
            // found in columns 1 to 4 identifies the row.
            for (int c = 1; c <= 4 && first.isEmpty(); ++c) first = g.GetCellValue(r, c);
            // The two texts are put in by one call, so a percent sign inside the first cannot be
            // taken for a placeholder of the second.
            out << QStringLiteral("%1:%2|%3").arg(r).arg(first, g.GetCellValue(r, 10));
        }
        return out;
    }
};

// Prints the real table for several choices of levels and compares its rows, the signature list
// and the page starts. The grand total is the same wherever it appears: 168 + 10 + 0 = 178 hours
// and 21 + 3 + 0 = 24 days. The days are summed after rounding for each employee, not computed
// from the total hours.
TEST_F(PontajTableTest, TheRowsOfEachChoiceOfLevels) {
    struct Case {
        const char* name;
        std::array<bool, 4> levels;
        std::array<bool, 2> salt;
        QStringList body;
        // What the run leaves in LsPageRows. With a page break after each commission, commission 2
        // opens at row 13 and the grand total at row 26, giving 5, 5, 13, 26 against the page
        // starts 5, 13, 26.
        std::vector<int32_t> pageRows;
        std::vector<int> rowStarts;
    };
    const QString T1 = QStringLiteral("TOTAL LOC DE MUNCA : 1 - Atelier");
    const Case cases[] = {
        {"only the grand total", {false, false, false, true}, {false, false},
         {"5:T O T A L    G E N E R A L : |178", "6:|24"}, {5, 5}, {5}},
        {"no level at all", {false, false, false, false}, {false, false}, {}, {5}, {5}},
        // Ordered by work place; the commission change inside work place 1 draws nothing.
        {"persons and work places", {true, true, false, false}, {false, false},
         {"5:LOC DE MUNCA : 1 - Atelier|", "6:1|168", "7:|21", "8:2|10", "9:|3", "10:" + T1 + "|178", "11:|24",
          "12:LOC DE MUNCA : 2 - Birou|", "13:3|0", "14:|0", "15:TOTAL LOC DE MUNCA : 2 - Birou|0", "16:|0"},
         {5}, {5}},
        // Commission 1 to 2 over work place 1: the work place and the commission close,
        // the new ones open; 10 hours at 4 a day show 3 days and the totals add those 3.
        {"every level, a new page after each commission", {true, true, true, true}, {false, true},
         {"5:COMISIA DE PLATA : 1 - Comisia A|", "6:LOC DE MUNCA : 1 - Atelier|", "7:1|168", "8:|21",
          "9:" + T1 + "|168", "10:|21", "11:TOTAL COMISIA DE PLATA : 1 - Comisia A|168", "12:|21",
          "13:COMISIA DE PLATA : 2 - Comisia B|", "14:LOC DE MUNCA : 1 - Atelier|", "15:2|10", "16:|3",
          "17:" + T1 + "|10", "18:|3", "19:LOC DE MUNCA : 2 - Birou|", "20:3|0", "21:|0",
          "22:TOTAL LOC DE MUNCA : 2 - Birou|0", "23:|0", "24:TOTAL COMISIA DE PLATA : 2 - Comisia B|10", "25:|3",
          "26:T O T A L    G E N E R A L : |178", "27:|24"},
         {5, 5, 13, 26}, {5, 13, 26}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new window for each case, so that no level or break remains from the one before.
        if (wfForm* old = modApp::WindowInstance(QLatin1String(lists::kPontWindowName))) delete old;
        lists::frmC_CfgLstPon* w = open();
        ASSERT_TRUE(w);
        levels(w, c.levels, c.salt);
        QStringList body;
        // The rows are copied in the callback, while the preview still has the grid filled. After
        // PrintGrid returns the grid is empty, as the last check of the loop confirms.
        const liststesting::Printed p = liststesting::PrintGrid(
            w->grid(), false, [] { modLsPont::SelLsPont(); }, 0,
            [&](const corvalt::print::TabulorGrid& g) { body = bodyOf(g); });
        ASSERT_EQ(p.previews, 1) << p.boxes.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(body.join(QLatin1Char('\n')).toStdString(), c.body.join(QLatin1Char('\n')).toStdString());
        // Asserted before the optional is read on the next line.
        ASSERT_TRUE(p.pageRows);
        EXPECT_EQ(*p.pageRows, c.pageRows);
        EXPECT_EQ(p.rowStarts, c.rowStarts);
        // The grid is emptied after the preview.
        EXPECT_EQ(w->grid()->GetRowCount(), 0);
    }
    // The employee without hours per day is listed with 0 days, and said in the log.
    bool warned = false;
    // Zero hours per day cannot give a number of days. The run continues with 0 for that employee,
    // and a warning that names the Marca is looked for in the host's log.
    for (const auto& l : host.logs)
        if (l.level == HostServices::LogWarn && l.message.contains(QStringLiteral("Marca 3"))) warned = true;
    EXPECT_TRUE(warned);
}

// Two filters that exclude everyone give no preview, just a text in the status bar. With one of
// them removed the list is printed, and its title carries the chosen state in brackets.
TEST_F(PontajTableTest, TheTitleNamesTheTimesheetStateAndNoRowsSaySo) {
    lists::frmC_CfgLstPon* w = open();
    ASSERT_TRUE(w);
    tick(w, QStringLiteral("ck_PontajIncomplet(0)"))->setValue(1);
    tick(w, QStringLiteral("ck_PontajIncomplet(3)"))->setValue(1);
    // Alba Ion's 168 hours: "Fara ore lucrate" keeps Bucur Ana out too; Cozma Dan has no hours
    // but no time either, so "Doar cei cu pontaj" leaves nobody.
    const liststesting::Printed none = liststesting::PrintGrid(w->grid(), false, [] { modLsPont::SelLsPont(); });
    EXPECT_EQ(none.previews, 0);
    EXPECT_EQ(workspace()->statusText(), QStringLiteral("Nu exista inregistrari pentru conditiile date..."));
    // What remains is the condition of no hours worked, which employee 3 alone meets with 0 hours.
    tick(w, QStringLiteral("ck_PontajIncomplet(3)"))->setValue(0);
    const liststesting::Printed p = liststesting::PrintGrid(w->grid(), false, [] { modLsPont::SelLsPont(); });
    ASSERT_EQ(p.previews, 1);
    // The cells are dumped as text with the row and column before each value, so "H4.2" is heading
    // row 4, column 2.
    EXPECT_TRUE(p.cells.contains(QStringLiteral("H4.2 |Lista de pontaj  (fara ore lucrate)|")));
    EXPECT_TRUE(p.cells.contains(QStringLiteral("H5.2 |luna : 05.2024|")));
    EXPECT_TRUE(p.cells.contains(QStringLiteral("|Cozma Dan|")));
    EXPECT_FALSE(p.cells.contains(QStringLiteral("|Alba Ion|")));
}

// A table of three pages (a new page after each commission) to PDF: the names and
// the totals in list order; its first page kept as a picture.
TEST_F(PontajTableTest, AThreePageTableToPdf) {
    // Both tools come from poppler: one supplies the text that is searched, the other the picture.
    // Without them the test is skipped and does not count as failed.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        GTEST_SKIP() << "poppler tools not installed";
    lists::frmC_CfgLstPon* w = open();
    ASSERT_TRUE(w);
    levels(w, {true, true, true, true}, {false, true});
    QDir().mkpath(corvalt::testing::testFolder("CORVALT_LISTS_ARTEFACTS"));
    const QString pdf = corvalt::testing::testFolder("CORVALT_LISTS_ARTEFACTS", "/pontaj-three-pages.pdf");
    // The PDF is written inside the callback because the grid is emptied as soon as the preview is
    // over.
    const liststesting::Printed p = liststesting::PrintGrid(
        w->grid(), true, [] { modLsPont::SelLsPont(); }, 0,
        [&](const corvalt::print::TabulorGrid& g) { const_cast<corvalt::print::TabulorGrid&>(g).WritePdf(pdf); });
    ASSERT_EQ(p.previews, 1);
    EXPECT_EQ(p.rowStarts, (std::vector<int>{5, 13, 26}));
    // Each search starts just after the previous find, so the texts must appear in this order and
    // not merely be present. A missing text leaves the position unchanged, and the later ones can
    // still be found and reported separately.
    int at = 0;
    for (const char* t : {"Lista de pontaj", "COMISIA DE PLATA : 1 - Comisia A", "Alba Ion", "TOTAL COMISIA DE PLATA : 1",
                          "COMISIA DE PLATA : 2 - Comisia B", "Bucur Ana", "Cozma Dan", "TOTAL COMISIA DE PLATA : 2",
                          "G E N E"}) {
        const int found = p.pdfText.indexOf(QLatin1String(t), at);
        EXPECT_GE(found, 0) << t;
        if (found >= 0) at = found + 1;
    }
    QProcess png;
    // Renders page 1 at 60 dots per inch. With -singlefile the tool adds no page number to the
    // name, so the result is the given name plus ".png", which is what the last check looks for.
    png.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                           QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                           QStringLiteral("1"), QStringLiteral("-singlefile"), pdf,
                                           corvalt::testing::testFolder("CORVALT_LISTS_ARTEFACTS", "/pontaj-three-pages")});
    png.waitForFinished(30000);
    EXPECT_TRUE(QFile::exists(corvalt::testing::testFolder("CORVALT_LISTS_ARTEFACTS", "/pontaj-three-pages.png")));
}

// Only the grand total, compared whole (golden/PONTAJ.md).
TEST_F(PontajTableTest, TheGrandTotalAloneComparedWhole) {
    // The whole output is compared, so the absence columns, which the shared fixture may have
    // filled, are set to 0. Otherwise a change to that fixture would alter the totals in this
    // comparison.
    DBConn->Execute(QStringLiteral(
        "UPDATE pCorvalt SET zB_LNp=0, zB_Uni=0, zB_CAS=0, OreInvo=0, ZCFS_CV=0, zStudii=0, OreNemot=0, ZCFS_FV=0, "
        "zLipsa=0, ZB_ICop=0, zSuspMan=0 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5"));
    DBConn->Execute(QStringLiteral("UPDATE pExtensii SET zConc=0 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5"));
    lists::frmC_CfgLstPon* w = open();
    ASSERT_TRUE(w);
    GCf_AntetLinia = {Value(QStringLiteral("SC Test SRL")), Value(QString()), Value(QString()), Value(QString())};
    // Each of the five signature places is written, the unused ones with empty text, so that no
    // title or name set by another test is printed.
    for (int i = 0; i < 5; ++i) {
        GCf_Semn[0][size_t(i)] = Value(i == 0 ? QStringLiteral("Director") : QString());
        GCf_Semn[1][size_t(i)] = Value(i == 0 ? QStringLiteral("Ion Pop") : QString());
    }
    levels(w, {false, false, false, true});
    const liststesting::Printed p = liststesting::PrintGrid(w->grid(), false, [] { modLsPont::SelLsPont(); });
    ASSERT_EQ(p.previews, 1);
    EXPECT_EQ(p.rowStarts, std::vector<int>{5});
    QFile golden(corvalt::testing::testFolder("CORVALT_LISTS_GOLDEN", "/pontaj_total_general.txt"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    // Every character counts, blanks and line ends included. A deliberate change to headings,
    // formats or signatures needs the stored text to be renewed with it.
    EXPECT_EQ(p.cells.toStdString(), QString::fromUtf8(golden.readAll()).toStdString());
}

}  // namespace
}  // namespace corvalt::lists::pontajtest

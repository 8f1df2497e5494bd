// The statistical list window, opened through the dispatcher with idLsStatis and
// driven with keys (the types it offers, what each type shows, the filters and
// their pickers), the dispatcher with its filter and order clauses, and the common
// frame of the lists, shown through a two-column list that only these tests join
// to the dispatcher.
//
// The list fixture's employees of May 2024 that the lists see (active, numbers up
// to the vacant limit), by payment commission and work place, by name:
//   commission 1: Atelier (1) Dobre Elena 7, Enache Vlad 10, Popescu Ion 1;
//                 Birou (2) Georgescu Dan 12, Ionescu Maria 2, Stan Gheorghe 6;
//                 Depozit (3) Radu Mihai 8;
//   commission 2: Atelier Vasilescu Dan 3; Birou Toma Ilie 9; Depozit Marin Ana 5.
// Lungu Petru 11 is inactive and 9001 a vacant post. April 2024 (archived) holds
// 1, 2 (commission 1) and 3, 5 (commission 2). The grants: "operator" sees work
// place 1, "o'brien" work place 2.
#include <gtest/gtest.h>

#include <QDateEdit>
#include <QDialog>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>

#include <functional>

#include "codes/RezBase.h"
#include "controls/text/TextNrFormat.h"
#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "lists/statistics/frmC_CfgLstStatis.h"
#include "platform/value/testing/TestFolders.h"
#include "setup/CfgControls.h"
#include "lists/statistics/modLsStatis.h"
#include "lists/statistics/modLsStatisBonus.h"
#include "lists/statistics/modLsStatisSummary.h"
#include "lists/statistics/modLsStatisLeave.h"
#include "data/Dialect.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "lists/testing/ListFixture.h"
#include "lists/testing/ListKit.h"
#include "lists/tests/lists_support.h"
#include "platform/print/PageLayout.h"
#include "platform/print/PreviewDialog.h"
#include "platform/print/TabulorGrid.h"
#include "shell/frmC_Tabulor.h"
#include "shell/modGenerals.h"


namespace corvalt::lists::statistest {
namespace {

using corvalt::Value;
namespace wt = corvalt::widgets::testing;

// What the list output window showed when its preview came up.
struct Shown {
    // Stays 0 when the run ends before a preview opens, for instance when no employee matches, the
    // query fails or no builder has joined; the other fields then keep their defaults as well.
    int previews = 0;
    QString cells;      // the kit's cell dump
    QStringList rows;   // rows 3 on: "<col 1>|<col 2> [<bottom line of col 1><of col 2>]"
    std::vector<int> rowStarts;  // the first row of each page
    QStringList footers;         // per page, its footer texts with the page event applied
    bool outputGone = false;     // the output window was unloaded after the list
};

// Turns the width of a cell's bottom border into one character: 2 gives '=', 1 gives '-', and
// every other width gives '.'. The expected rows of the frame tests can so state text and lines in
// one string, as in "3|Popescu Ion [--]" for a person row that closes a group.
QChar lineMark(const corvalt::print::TabulorGrid& g, int r, int c) {
    const int w = g.sheet().style(r, c).border[corvalt::print::SideBottom].width;
    return w == 2 ? QLatin1Char('=') : w == 1 ? QLatin1Char('-') : QLatin1Char('.');
}

// Starts at row 3 because the first two rows are the caption rows that Captions() inserts. A grid
// with captions and no list rows gives an empty list. Only columns 1 and 2 are read, so this suits
// the two-column list and not the wide leave lists, which go through cellsOf.
QStringList rowsOf(const corvalt::print::TabulorGrid& g) {
    QStringList out;
    for (int r = 3; r <= g.GetRowCount(); ++r)
        out << g.GetCellValue(r, 1) + QLatin1Char('|') + g.GetCellValue(r, 2) + QStringLiteral(" [") +
                   lineMark(g, r, 1) + lineMark(g, r, 2) + QLatin1Char(']');
    return out;
}

// The two-column list of the tests: the running number and the name, a count per
// group, the frame's group rows. Joined to the dispatcher as type 5.
class TwoColumns : public modLsStatis::ListFrame {
public:
    // A header spans columns 1 to 2, which the cell dump shows as the merged range R3C1:R3C2. A
    // total's text keeps to column 1, because TotalCells writes the count in column 2. The type
    // handed to ListFrame also decides the wording of the group rows: the absence test passes 12
    // and gets other texts than with 5.
    explicit TwoColumns(QString sql = QString(), int type = 5) : ListFrame(type), sql_(std::move(sql)) {
        commissionHeader = {1, 2, 0, false};
        workPlaceHeader = {1, 2, 0, false};
        workPlaceTotal = {1, 1, 0, false};
        commissionTotal = {1, 1, 0, false};
        grandTotal = {1, 1, 0, false};
    }
    // A statement given to the constructor replaces the whole query, which is how a test provokes
    // a failing one. Otherwise the order of the parts matters: the joins and fixed conditions open
    // the WHERE, the access and filter clauses extend it with their own " AND ...", and the ORDER
    // BY has to come last.
    QString Sql() const override {
        if (!sql_.isEmpty()) return sql_;
        // In an archived month every %1 becomes "Arh", so pCorvalt is read as pArhCorvalt and so
        // on; in the working month it becomes nothing. The archived person table must also be
        // joined on year and month, which is the extra condition added further down. The clauses
        // are appended after the arg() calls, so a percent sign in them can't be taken for a
        // placeholder.
        const QString a = InArh ? QStringLiteral("Arh") : QString();
        return QStringLiteral("SELECT Ex.CoSF,Ps.Cod_LocM,Lm.Den_LocM,Ps.Marca,Ps.Nume_Pren FROM p%1Corvalt Ps,"
                              "p%1Extensii Ex,p%1LocMunca Lm,p%1Person Pn WHERE Ps.Cod_Unit=%2 AND Ps.Anul=%3 AND "
                              "Ps.Luna=%4 AND Ex.Cod_Unit=Ps.Cod_Unit AND Ex.Marca=Ps.Marca AND Ex.Anul=Ps.Anul AND "
                              "Ex.Luna=Ps.Luna AND Lm.Cod_Unit=Ps.Cod_Unit AND Lm.Cod_LocM=Ps.Cod_LocM AND "
                              "Lm.Anul=Ps.Anul AND Lm.Luna=Ps.Luna AND Pn.Cod_Unit=Ps.Cod_Unit AND Pn.Marca=Ps.Marca")
                   .arg(a)
                   .arg(CCod_Unit)
                   .arg(GCf_A_s)
                   .arg(GCf_L_s) +
               (InArh ? QStringLiteral(" AND Pn.Anul=Ps.Anul AND Pn.Luna=Ps.Luna") : QString()) +
               QStringLiteral(" AND Ps.Marca<=9000 AND Ps.InAct=0") + modLsStatis::AccessWhere() +
               QLatin1Char(' ') + modLsStatis::GetExtraWhere() + QLatin1Char(' ') + modLsStatis::GetOrderBy();
    }
    // The frame shows this text in a message box and logs it when the query fails;
    // AFailedQueryIsShownAndLeavesAnEmptyStatusLine looks for it in both places.
    QString FailMessage() const override { return QStringLiteral("Eroare la obtinerea recordset-ului RcsProba"); }

protected:
    // Inserting after the current last column and row extends the grid whatever size it had. Of
    // the two new rows only the first gets texts; the second stays empty, so the cell dump goes
    // from R1 straight to R3, where the list begins.
    void Captions() override {
        grid()->InsertCols(grid()->GetColCount() + 1, 2);
        grid()->InsertRows(grid()->GetRowCount() + 1, 2);
        grid()->SetCellValue(1, 1, QStringLiteral("Nr."));
        grid()->SetCellValue(1, 2, QStringLiteral("Nume"));
    }
    QString Title() const override { return QStringLiteral("Lista de proba"); }
    // Writes the name alone. The running number in column 1 comes from the frame, which counts on
    // through the groups: the first person of the second work place is 4 when the first had three.
    void PersonCells(int row, stravon::DBRecordset& rs) override {
        grid()->SetCellValue(row, 2, rs.GetFldAsString(QStringLiteral("Nume_Pren")));
    }
    // One value of 1.0 per person makes each sum a head count: the three people of Atelier in
    // commission 1 add up to the 3 in the work place total.
    std::vector<double> Values(stravon::DBRecordset&) override { return {1.0}; }
    // The sums arrive in the order of Values(), so sums[0] is the count. The check for an empty
    // vector writes a count of 0 in place of reading a missing element.
    void TotalCells(int row, const std::vector<double>& sums) override {
        grid()->SetCellValue(row, 2, modLsStatis::CountText(sums.empty() ? 0 : sums[0]));
    }

private:
    // Empty means that Sql() builds the query itself.
    QString sql_;
};

// Gives the tests a filled list database, an unrestricted user and helpers that drive the window
// like a clerk. Much of what the lists read is global (the month, the rights, the filters' code
// lists, the joined builders), so what a test changes there lasts beyond it unless the test or
// TearDown puts it back.
class StatisTest : public liststest::HostedListTest {
protected:
    void SetUp() override {
        // The base comes first because the lines below already dereference DBConn and zhost.
        liststest::HostedListTest::SetUp();
        liststesting::PopulateLists(*DBConn);
        liststesting::UseListConfiguration();
        // The contract types offered by DBcb_TipContr, as "code-text" items separated by
        // semicolons. The filter test chooses 0 and 1 from them, so both codes have to be here
        // before a window opens.
        GCf_TipContr = QStringLiteral("0-Nedeterminat;1-Determinat");
        GCf_ParticConc = Value(int32_t(0));
        GCf_AntetLinia = {};
        GCf_Semn = {};
        // This account name selects the work place grants of the lists. It is separate from
        // zhost->user().account, under which the menu rights are stored, so a test can change the
        // grants without losing access to the window.
        CurrentUser = UserRecord{QStringLiteral("operator"), QString(), QString(), QString()};
        zhost->data()->SetRights(zhost->user().account, QStringLiteral("idLsStatis"), 10);
    }
    void TearDown() override {
        // Joining an empty function takes the builder out of the dispatcher. Tests join lambdas
        // for types 5 and 12, and many of them hold references to the test's local variables,
        // which are gone by now; a later print must not be able to reach them.
        modLsStatis::RegisterBuilder(5, -1, {});
        modLsStatis::RegisterBuilder(12, -1, {});
        // The menu command hands back an existing window, so one left open would carry its choices
        // into the next test. It is deleted before the base takes down what it was opened with.
        if (wfForm* w = modApp::WindowInstance(QLatin1String(lists::kStatisWindowName))) delete w;
        QApplication::processEvents();
        // These are reset here and not at the end of each test, because a failed ASSERT leaves a
        // test body early. GCf_AccLimLM = 0 with AccesLM = true is the unrestricted state; the
        // restricted tests set the pair to 1 and false.
        GCf_ParticConc = Value(int32_t(0));
        GCf_AccLimLM = 0;
        AccesLM = true;
        liststest::HostedListTest::TearDown();
    }

    // The host's menu command; the window it left open, activated.
    lists::frmC_CfgLstStatis* openStatis() {
        modApp::RunAction(Value(int32_t(7)), QStringLiteral("idLsStatis"), QStringLiteral("path"), 10, 0);
        QApplication::processEvents();
        // The result is null when no window is registered under the name or when it is of another
        // class, so callers assert it before use.
        auto* w = qobject_cast<lists::frmC_CfgLstStatis*>(
            modApp::WindowInstance(QLatin1String(lists::kStatisWindowName)));
        // Key presses go to the focus widget, and Qt reports one only in the active window.
        // Without the activation, focus() and the tests that type would find no editor focused.
        if (w) {
            QApplication::setActiveWindow(w);
            w->activateWindow();
            QApplication::processEvents();
        }
        return w;
    }
    // Finds a control by its object name, such as "x_Niv(2)", at any depth. A missing control is
    // recorded under its name and null is returned; ASSERT can't be used here because it needs a
    // function returning void.
    template <class T = QWidget>
    static T* in(QWidget* w, const QString& name) {
        T* c = w->findChild<T*>(name);
        EXPECT_TRUE(c) << name.toStdString();
        return c;
    }
    static fernholt::DBCheckBox* tick(QWidget* w, const QString& name) { return in<fernholt::DBCheckBox>(w, name); }
    static fernholt::DBComboBox* combo(QWidget* w, const QString& name) { return in<fernholt::DBComboBox>(w, name); }
    static fernholt::DBTextBox* box(QWidget* w, const QString& name) { return in<fernholt::DBTextBox>(w, name); }
    // The chosen code as a number, with -1 for no choice, which is how the case tables write it.
    // The separate test for null and empty matters because toInt() would turn an empty text into
    // 0, and 0 is a real code in these combos.
    static int id(QWidget* w, const QString& name) {
        const Value v = combo(w, name)->ID();
        return v.isNull() || v.isEmpty() ? -1 : v.toText().trimmed().toInt();
    }
    // isHidden() tells whether the control itself was hidden. isVisible() would also be false when
    // merely a parent is not shown, and would then say nothing about the row the type chose to
    // hide.
    static bool shownOn(QWidget* w, const QString& name) { return !in(w, name)->isHidden(); }
    // Four digits, x_Niv(0) to x_Niv(3): persons, work places, commissions, general total. "1000"
    // is persons alone, "1111" every level.
    static QString levels(QWidget* w) {
        QString s;
        for (int i = 0; i < 4; ++i) s += QString::number(tick(w, QStringLiteral("x_Niv(%1)").arg(i))->Value());
        return s;
    }
    // Keeps what stands before the first dash of each item: "0-Planificate;99-Alta" gives "0" and
    // "99". A trailing semicolon adds no entry.
    static QStringList codes(const QString& items) {
        QStringList out;
        for (const QString& item : items.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            out << item.section(QLatin1Char('-'), 0, 0).trimmed();
        return out;
    }
    // The list type as the clerk picks it from the combo.
    static void chooseType(QWidget* w, int code) {
        // Goes through the list position and not the code, so the combo reacts as to a choice made
        // in it. The offered types depend on edition, rights and leave rule, so the position of a
        // code differs from test to test and has to be looked up.
        fernholt::DBComboBox* c = combo(w, QStringLiteral("DBcb_TipLista(0)"));
        // Empty parts are kept here, unlike in codes(), so that i stays the position in the full
        // item list.
        const QStringList items = c->ListItems().split(QLatin1Char(';'));
        for (int i = 0; i < items.size(); ++i)
            if (items[i].section(QLatin1Char('-'), 0, 0).trimmed().toInt() == code) {
                c->setListIndex(int16_t(i));
                QApplication::processEvents();
                return;
            }
        // Reached when the window doesn't offer the type, for example 254 without the pay-history
        // right. The failure is recorded and the previous type stays chosen.
        ADD_FAILURE() << "no list type " << code;
    }
    // Sets the sub-type by its code, so it also works for lists whose items aren't numbered by
    // position, such as "0-A;7-B". The type has to be chosen first, because choosing it refills
    // this combo.
    static void chooseSubType(QWidget* w, int code) {
        combo(w, QStringLiteral("DBcb_TipLista(1)"))->setID(Value(int32_t(code)));
        QApplication::processEvents();
    }
    // The focus into a control's editor, as Tab puts it there.
    static void focus(QWidget* control) {
        // The named control is a compound; the keys go to the editor inside it. The ASSERT below
        // ends this helper alone and the calling test runs on, with the failure recorded.
        QWidget* editor = setup::controls::Editor(control);
        editor->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), editor) << control->objectName().toStdString();
    }
    // A switch toggled with the space key.
    static void toggle(QWidget* w, const QString& name) {
        // The space key flips whatever state the switch has. A caller that needs it on has to
        // check Value() first, as the filter test does.
        QWidget* inner = tick(w, name)->focusProxy();
        inner->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QTest::keyClick(inner, Qt::Key_Space);
        QApplication::processEvents();
    }
    // The list fixture's archived month in context, and the working month again.
    static void enterArchive() {
        // The working month is saved before it is overwritten, and leaveArchive() restores it from
        // there. Two calls in a row would save the archived month as the working one, so the two
        // helpers go in pairs, around the life of the window.
        WorkAnul = GCf_A_s;
        WorkLuna = GCf_L_s;
        InArh = true;
        GCf_A_s = liststesting::kArchivedYear;
        GCf_L_s = liststesting::kArchivedMonth;
    }
    static void leaveArchive() {
        InArh = false;
        GCf_A_s = WorkAnul;
        GCf_L_s = WorkLuna;
    }
    // The order option i chosen; -1: none of them.
    static void chooseOrder(QWidget* w, int option) {
        for (int k = 0; k < 4; ++k) {
            auto* b = in<QRadioButton>(w, QStringLiteral("x_Ord(%1)").arg(k));
            // Qt refuses to uncheck the checked button of an auto-exclusive group. For -1 the
            // exclusivity is therefore switched off, so that all four can be cleared. For an
            // option from 0 to 3 it is switched on again and checking that button clears the
            // others.
            b->setAutoExclusive(option >= 0);
            b->setChecked(k == option);
        }
    }
    // Empty for a hidden key, so a test can't mistake a caption left on an invisible key for one
    // the clerk sees.
    QString keyCaption(int fx) const {
        return workspace()->hotKeyVisible(fx) ? workspace()->hotKeyCaption(fx) : QString();
    }

    // Prints from the window as the print key does and keeps what the preview showed.
    Shown print(lists::frmC_CfgLstStatis* w) {
        // The preview is modal and keeps Print() from returning until it closes. The watch set up
        // here finds the dialog while Print() runs, reads the grid and then closes it; when no
        // preview comes up, the callback doesn't run and the defaults are returned.
        Shown out;
        // A guarded pointer turns null when the window is destroyed, so it can be tested after the
        // run without touching freed memory.
        QPointer<frmC_Tabulor> output;
        wt::WindowWatch preview(
            [] { return wt::activeModal<corvalt::print::PreviewDialog>(); },
            [&](QWidget* p) {
                ++out.previews;
                output = frm_Tabulor;
                if (frm_Tabulor) {
                    out.cells = liststesting::CellDump(*frm_Tabulor->xSgr_Lst1());
                    out.rows = rowsOf(*frm_Tabulor->xSgr_Lst1());
                    corvalt::print::TabulorGrid* g = frm_Tabulor->xSgr_Lst1();
                    // The layout is taken once and used for the page starts and all the page
                    // events, so the footers belong to the same division into pages.
                    const corvalt::print::PageLayout layout = g->layout();
                    out.rowStarts = layout.rowStarts();
                    for (int page = 0; page < layout.pageCount(); ++page) {
                        // The footer texts are set by the page event, so it must be fired for a
                        // page before its footer is read. The setup holds one page's texts at a
                        // time, hence the copy on every turn.
                        g->firePageEvent(layout, page);
                        QStringList texts;
                        for (const auto& line : g->pageSetup().footer)
                            for (const auto& part : line)
                                if (!part.text.isEmpty()) texts << part.text;
                        // Each page adds one entry even when its footer is empty, so the number of
                        // entries equals the number of pages.
                        out.footers << texts.join(QStringLiteral("; "));
                    }
                }
                // Closing is put off until this callback has returned and the dialog's own event
                // loop runs again. Without it the dialog would stay open and Print() would not
                // come back.
                QTimer::singleShot(0, p, [p] { static_cast<QDialog*>(p)->reject(); });
            },
            wt::WindowWatch::Each);
        w->Print();
        QApplication::processEvents();
        // Both must be gone: the global that names the output window and the object itself.
        // Testing the global alone would miss a window that was merely forgotten and still exists.
        out.outputGone = !frm_Tabulor && !output;
        return out;
    }
    // The tests' list joined as type 5, run with the window's choices.
    Shown printTwoColumns(lists::frmC_CfgLstStatis* w, const QString& sql = QString()) {
        // The statement is captured by value because the builder stays joined after this call
        // returns. Joining again replaces the previous one, so a test can run a failing query
        // first and the normal one next.
        modLsStatis::RegisterBuilder(5, -1, [sql](int) { TwoColumns(sql).Run(); });
        // Choosing the type sets its presets: a test chooses it before its levels.
        if (id(w, QStringLiteral("DBcb_TipLista(0)")) != 5) chooseType(w, 5);
        return print(w);
    }
};

// ---- the window

TEST_F(StatisTest, OpensThroughTheMenuWithTheTypesOfTheUnitAndTheUser) {
    // Each case sets the conditions, opens a new window and compares the offered codes. The table
    // shows what adds what: the pay-history right brings 253 to 256, leave rule 6 brings 11, and
    // edition 252 drops 0 and 5 to 10 and, even with the right, 253 to 256.
    struct Case {
        const char* name;
        int edition;
        bool right;
        int leaveRule;
        QStringList types;
        // Under edition 252 type 0 isn't offered, and the combo opens without a choice rather than
        // on its first item.
        int selected;  // -1: none
    };
    const Case cases[] = {
        {"plain unit, no right", 0, false, 0,
         {"0", "1", "2", "5", "6", "7", "8", "9", "10", "12", "13", "14", "15"}, 0},
        {"with the pay-history right", 0, true, 0,
         {"0", "1", "2", "5", "6", "7", "8", "9", "10", "253", "254", "255", "256", "12", "13", "14", "15"}, 0},
        {"leave rule 6", 0, false, 6,
         {"0", "1", "2", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15"}, 0},
        // Edition 252 keeps the lists every unit gets after its own two.
        {"edition 252, right and rule 6", 252, true, 6, {"1", "2", "11", "12", "13", "14", "15"}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GCf_ModCReal = Value(int32_t(c.edition));
        GCf_ParticConc = Value(int32_t(c.leaveRule));
        // The rights are stored per account and action. The level 4 on idSiFisaSal opens the four
        // pay-history lists; 0 takes the right away again, so no case inherits it from the one
        // before.
        zhost->data()->SetRights(zhost->user().account, QStringLiteral("idSiFisaSal"), c.right ? 4 : 0);
        lists::frmC_CfgLstStatis* w = openStatis();
        ASSERT_TRUE(w);
        EXPECT_EQ(codes(combo(w, QStringLiteral("DBcb_TipLista(0)"))->ListItems()), c.types);
        EXPECT_EQ(id(w, QStringLiteral("DBcb_TipLista(0)")), c.selected);
        // The offered types are settled when the window opens, and the menu command would return
        // an open window unchanged. Deleting it makes the next case build its list from its own
        // settings.
        delete w;
        QApplication::processEvents();
    }
}

// Pins the state on which the other tests build: type 0, all levels on, the second page
// orientation and all filters closed. A changed default shows up here first, before tests that
// count on it fail for less obvious reasons.
TEST_F(StatisTest, OpensOnTheFirstTypeWithItsDesignValues) {
    lists::frmC_CfgLstStatis* w = openStatis();
    ASSERT_TRUE(w);
    const WindowControls c(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Configurare liste statistice - SC Test SRL"));
    EXPECT_EQ(in<QLabel>(w, QStringLiteral("lb_LunAn"))->text(), QStringLiteral(" 05.2024 "));
    EXPECT_EQ(c.Value(QStringLiteral("DBcb_TipLista(0)")).toText(), QStringLiteral("Concedii odihna planificate"));
    EXPECT_TRUE(in(w, QStringLiteral("DBcb_TipLista(1)"))->isHidden());
    // The hidden sub-type combo still holds an item, so a type without sub-types has the sub-type
    // 0 and not an empty choice.
    EXPECT_EQ(combo(w, QStringLiteral("DBcb_TipLista(1)"))->ListItems(), QStringLiteral("0-Neimplementat"));
    EXPECT_EQ(levels(w), QStringLiteral("1111"));
    EXPECT_TRUE(c.Value(QStringLiteral("opt_Pag(1)")).toBool());
    EXPECT_EQ(c.Text(QStringLiteral("dbtx_margS")), QStringLiteral("60"));
    EXPECT_EQ(c.Text(QStringLiteral("dbtx_margJ")), QStringLiteral("30"));
    EXPECT_EQ(c.Text(QStringLiteral("DBtx_LuniCum")), QStringLiteral("1"));
    EXPECT_EQ(id(w, QStringLiteral("DBcb_BzCalc")), 0);
    EXPECT_EQ(id(w, QStringLiteral("DBcb_Font")), 0);
    EXPECT_EQ(id(w, QStringLiteral("DBcb_DimFont")), 2);
    EXPECT_EQ(id(w, QStringLiteral("DBcb_Spat")), 0);
    for (const char* none : {"DBcb_TipAnga", "DBcb_TipContr", "DBcb_SSect", "DBcb_Functia"})
        EXPECT_EQ(id(w, QLatin1String(none)), -1) << none;
    // An input opens when its switch is ticked, and no switch is ticked in a new window.
    for (const char* closed : {"DBtx_CoSF", "DBtx_LocM", "DBcb_TipAnga", "DBcb_TipContr", "DBcb_SSect", "DBtx_xMarca",
                               "DBcb_Functia"})
        EXPECT_FALSE(c.Enabled(QLatin1String(closed))) << closed;
    // Type 0 shows the sub-section row, hides the function row and the range.
    EXPECT_TRUE(shownOn(w, QStringLiteral("DBcb_SSect")));
    EXPECT_FALSE(shownOn(w, QStringLiteral("DBcb_Functia")));
    EXPECT_FALSE(shownOn(w, QStringLiteral("DBtx_Marca(0)")));
    EXPECT_TRUE(shownOn(w, QStringLiteral("DBtx_xMarca")));
    EXPECT_FALSE(shownOn(w, QStringLiteral("m_DeLa")));
    EXPECT_EQ(keyCaption(1), QStringLiteral("F1 -Ajutor"));
    // F7 belongs to the picker action, which is visible while a field with a picker has the focus;
    // none has it now.
    EXPECT_EQ(keyCaption(7), QString());
    EXPECT_EQ(keyCaption(10), QStringLiteral("F10 -Iesire"));
    EXPECT_EQ(keyCaption(21), QStringLiteral("&Tiparire"));
    EXPECT_EQ(workspace()->statusText(),
              QStringLiteral("Incarcarea machetei de configurare liste statistice finalizata..."));
    EXPECT_FALSE(zhost->busy());
    // The host variables the window lends.
    GCf_ZiNorm = 21;
    EXPECT_EQ(w->GetValue(QStringLiteral("GCf_ZiNorm")).toInt32(), 21);
    // A name the window doesn't lend gives an empty value, not an error.
    EXPECT_TRUE(w->GetValue(QStringLiteral("GCf_Alta")).isEmpty());
    // A second menu command shows the same window.
    EXPECT_EQ(openStatis(), w);
    // F10 closes it, and the next command makes a new one.
    const QPointer<lists::frmC_CfgLstStatis> open(w);
    // The key needs a focused control of this window. The window may be destroyed or merely hidden
    // on closing, and the check below accepts both, which is why it goes through a guarded
    // pointer.
    focus(combo(w, QStringLiteral("DBcb_TipLista(0)")));
    wt::key(Qt::Key_F10);
    EXPECT_TRUE(!open || !open->isVisible());
}

// Runs one window through the types and compares rows, captions and presets after each choice. The
// order of the cases counts, because the window keeps its state between them: type 0 stands before
// and after type 5 to show that the sub-section row and the orientation come back.
TEST_F(StatisTest, EachTypeShowsItsRowsAndPresets) {
    zhost->data()->SetRights(zhost->user().account, QStringLiteral("idSiFisaSal"), 4);
    // Leave rule 6 and the pay-history right are both set, and set before the window opens;
    // otherwise 11 or 253 to 256 would not be among the types to choose.
    GCf_ParticConc = Value(int32_t(6));
    lists::frmC_CfgLstStatis* w = openStatis();
    ASSERT_TRUE(w);
    struct Case {
        int type;
        const char* subTypes;
        bool subShown;
        const char* levels;
        // True when opt_Pag(0) is chosen. The types 5, 11 and 253 preset it; the others in the
        // table preset opt_Pag(1).
        bool portrait;
        // shown: sub-section, function, one employee, range, work place, order, levels, period start, months
        const char* rows;
        const char* marcaCaption;
        const char* firstBreak;
    };
    const Case cases[] = {
        {0, "0-Neimplementat", false, "1111", false, "101011100", "Marca :", "Fiecare loc de munca"},
        {5, "0-Neimplementat", false, "1111", true, "001011100", "Marca :", "Fiecare loc de munca"},
        {0, "0-Neimplementat", false, "1111", false, "101011100", "Marca :", "Fiecare loc de munca"},
        {2, "0-Zile ult. 12 luni;1-Detaliat", true, "1111", false, "001011100", "Marca :", "Fiecare loc de munca"},
        {11, "0-Zile ult. 12 luni;1-Detaliat", false, "1000", true, "001011100", "Marca :", "Fiecare loc de munca"},
        {253, "0-Procentuale;1-Periodice;2-Suma fixa", true, "1111", true, "001011101", "Marca :",
         "Fiecare loc de munca"},
        {254, "0-neimplementat", false, "1111", false, "110110011", "Intre marcile :", "Fiecare persoana"},
        {256, "0-neimplementat", false, "1111", false, "100100001", "Intre marcile :", "Fiecare persoana"},
        {15, "0-Neimplementat", false, "1111", false, "101011100", "Marca :", "Fiecare loc de munca"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        chooseType(w, c.type);
        EXPECT_EQ(combo(w, QStringLiteral("DBcb_TipLista(1)"))->ListItems(), QLatin1String(c.subTypes));
        EXPECT_EQ(shownOn(w, QStringLiteral("DBcb_TipLista(1)")), c.subShown);
        // Every type starts on its sub-type 0, also after a type that offers several.
        EXPECT_EQ(id(w, QStringLiteral("DBcb_TipLista(1)")), 0);
        EXPECT_EQ(levels(w), QLatin1String(c.levels));
        EXPECT_EQ(WindowControls(w).Value(QStringLiteral("opt_Pag(0)")).toBool(), c.portrait);
        // One digit per control, in the order of names. For type 254, "110110011" reads:
        // sub-section and function shown, single employee hidden, range and work place shown,
        // order and levels hidden, period start and months shown. The frames fr_Ord and fr_Niv
        // stand for all the options inside them.
        QString rows;
        const char* const names[] = {"DBcb_SSect", "DBcb_Functia", "DBtx_xMarca", "DBtx_Marca(0)", "DBtx_LocM",
                                     "fr_Ord",     "fr_Niv",       "m_DeLa",      "DBtx_LuniCum"};
        for (const char* n : names) rows += shownOn(w, QLatin1String(n)) ? QLatin1Char('1') : QLatin1Char('0');
        EXPECT_EQ(rows, QLatin1String(c.rows));
        EXPECT_EQ(in<QLabel>(w, QStringLiteral("lb_xMarca"))->text(), QLatin1String(c.marcaCaption));
        EXPECT_EQ(tick(w, QStringLiteral("x_SaltSemn(0)"))->Caption(), QLatin1String(c.firstBreak));
    }
}

// Each step first puts a control into a state the preset must undo. Without that, a window that
// set nothing on a change would pass, because the values would be right already.
TEST_F(StatisTest, ChangingTheTypeOrSubTypeSetsItsPresetsAgain) {
    zhost->data()->SetRights(zhost->user().account, QStringLiteral("idSiFisaSal"), 4);
    lists::frmC_CfgLstStatis* w = openStatis();
    ASSERT_TRUE(w);
    const WindowControls c(w);
    // Type 0 to 5 and back: the levels ticked again each time, the orientation preset.
    for (int type : {0, 5, 0}) {
        // One level is cleared and the opposite orientation chosen before the type is set. The
        // first turn chooses type 0 while it is already the current one, and the presets are still
        // expected to be applied.
        tick(w, QStringLiteral("x_Niv(2)"))->setValue(0);
        in<QRadioButton>(w, type == 5 ? QStringLiteral("opt_Pag(1)") : QStringLiteral("opt_Pag(0)"))->setChecked(true);
        chooseType(w, type);
        EXPECT_EQ(levels(w), QStringLiteral("1111")) << type;
        EXPECT_EQ(c.Value(QStringLiteral("opt_Pag(1)")).toBool(), type == 0) << type;
    }
    // The bonus list: the net percentage back at "100.00" at every sub-type, and
    // the percentage or the fixed sum by sub-type.
    chooseType(w, 253);
    struct Sub {
        int sub;
        bool percent;
        bool fixed;
    };
    // The sub-types run 1, 2, 0 because type 253 opens on 0: each step is then a real change.
    // Sub-type 0 shows the percentage, 2 the fixed sum, 1 neither of them.
    for (const Sub& sub : {Sub{1, false, false}, Sub{2, false, true}, Sub{0, true, false}}) {
        SCOPED_TRACE(sub.sub);
        // A value other than the default is planted, so that finding "100.00" afterwards proves a
        // reset.
        c.SetText(QStringLiteral("TxFm_ProcNet"), QStringLiteral("55.00"));
        chooseSubType(w, sub.sub);
        EXPECT_EQ(c.Text(QStringLiteral("TxFm_ProcNet")), QStringLiteral("100.00"));
        EXPECT_TRUE(shownOn(w, QStringLiteral("TxFm_ProcNet")));
        EXPECT_EQ(shownOn(w, QStringLiteral("TxFm_ProcPrem")), sub.percent);
        EXPECT_EQ(shownOn(w, QStringLiteral("lb_SumaFixa")), sub.fixed);
    }
    // The sick-leave lists: the detailed one cumulates months and orders by name.
    chooseType(w, 2);
    EXPECT_TRUE(c.Value(QStringLiteral("x_Ord(0)")).toBool());
    // The detailed list hides x_Ord(0), which was the chosen option. The choice has to move to
    // x_Ord(1), or the window would print by an option the clerk can't see; going back to sub-type
    // 0 returns it.
    chooseSubType(w, 1);
    EXPECT_TRUE(shownOn(w, QStringLiteral("DBtx_LuniCum")));
    EXPECT_FALSE(shownOn(w, QStringLiteral("fr_Niv")));
    EXPECT_FALSE(shownOn(w, QStringLiteral("x_Ord(0)")));
    EXPECT_TRUE(c.Value(QStringLiteral("x_Ord(1)")).toBool());
    chooseSubType(w, 0);
    EXPECT_FALSE(shownOn(w, QStringLiteral("DBtx_LuniCum")));
    EXPECT_TRUE(shownOn(w, QStringLiteral("fr_SaltSemn")));
    EXPECT_TRUE(c.Value(QStringLiteral("x_Ord(0)")).toBool());
    // A type the window does not know: its box, nothing else changes.
    combo(w, QStringLiteral("DBcb_TipLista(0)"))->setListItems(QStringLiteral("0-Planificate;99-Alta"));
    // Code 99 has been put into the items so that the combo accepts it. The box texts are
    // collected in boxes.texts, so no dialog waits for an answer.
    c.SetID(QStringLiteral("DBcb_TipLista(0)"), Value(int32_t(99)));
    QApplication::processEvents();
    EXPECT_TRUE(boxes.texts.join(QLatin1Char('\n')).contains(QStringLiteral("Neimplementat in DBcb_TipListaChange...")));
}

// Type 0 shows the sub-section filter and type 5 does not. If the hidden filter kept its value,
// the list would be cut down by a condition that the clerk can neither see nor remove.
TEST_F(StatisTest, AFilterRowTheTypeHidesIsClearedAndLeavesTheTail) {
    lists::frmC_CfgLstStatis* w = openStatis();
    ASSERT_TRUE(w);
    const WindowControls c(w);
    toggle(w, QStringLiteral("ck_Filt(4)"));
    // Code 0 is a real sub-section, so the filter would add a condition if it survived the change
    // of type.
    c.SetID(QStringLiteral("DBcb_SSect"), Value(int32_t(0)));
    toggle(w, QStringLiteral("ck_Filt(1)"));
    c.SetText(QStringLiteral("DBtx_LocM"), QStringLiteral("2"));
    chooseType(w, 5);
    EXPECT_FALSE(shownOn(w, QStringLiteral("DBcb_SSect")));
    EXPECT_EQ(tick(w, QStringLiteral("ck_Filt(4)"))->Value(), 0);
    EXPECT_TRUE(c.ID(QStringLiteral("DBcb_SSect")).isNull());
    EXPECT_FALSE(c.Enabled(QStringLiteral("DBcb_SSect")));
    // The work place the type still shows keeps its value.
    EXPECT_EQ(c.Text(QStringLiteral("DBtx_LocM")), QStringLiteral("2"));
    QString tail;
    // The clause is read inside the builder because it comes from the window being printed, and
    // modLsStatis::Window() is null again once a run is over. The builder shows no list, so a
    // plain Print() is enough and no preview has to be closed.
    modLsStatis::RegisterBuilder(5, -1, [&tail](int) { tail = modLsStatis::GetExtraWhere(); });
    w->Print();
    EXPECT_EQ(tail, QStringLiteral(" AND Ps.Cod_LocM=2"));
}

// The window must take its month and its code lists from the archive when InArh is set.
TEST_F(StatisTest, AnArchivedMonthShowsItsMarkAndItsCodes) {
    // Section 7 is added to the archive table alone. Its name in the combo therefore shows which
    // table was read.
    DBConn->Execute(QStringLiteral("INSERT INTO pArhSSectii (Cod_Unit, Anul, Luna, Cod_SSec, Den_SSec) VALUES "
                                   "(1, 2024, 4, 7, 'SECTIA ARHIVA')"));
    // The archive is entered before the window opens, because the month label, the code lists and
    // the dates are filled on opening.
    enterArchive();
    lists::frmC_CfgLstStatis* w = openStatis();
    ASSERT_TRUE(w);
    const WindowControls c(w);
    EXPECT_EQ(in<QLabel>(w, QStringLiteral("lb_LunAn"))->text(), QStringLiteral(" 04.2024 (A) "));
    c.SetID(QStringLiteral("DBcb_SSect"), Value(int32_t(7)));
    EXPECT_EQ(c.Value(QStringLiteral("DBcb_SSect")).toText(), QStringLiteral("SECTIA ARHIVA"));
    EXPECT_EQ(in<QDateEdit>(w, QStringLiteral("m_PanaLa"))->date(), QDate(2024, 4, 1));
    leaveArchive();
}

// ---- the filters, with keys

TEST_F(StatisTest, TheFiltersFollowTheirSwitchesAndTheirRulesOnLeaving) {
    // Covers the three ways a filter changes: ticking opens its input, unticking empties and
    // closes it, and leaving an input without a usable value unticks the switch by itself.
    lists::frmC_CfgLstStatis* w = openStatis();
    ASSERT_TRUE(w);
    const WindowControls c(w);
    // Ticked: open; "12" typed; unticked: empty and closed.
    toggle(w, QStringLiteral("ck_Filt(1)"));
    EXPECT_TRUE(c.Enabled(QStringLiteral("DBtx_LocM")));
    focus(box(w, QStringLiteral("DBtx_LocM")));
    // Typed with the keyboard so that the input's own check of the characters takes part: the dot
    // and the minus are refused and "12" remains. SetText, used elsewhere, passes any text.
    wt::type(QStringLiteral("1.2-"));
    EXPECT_EQ(c.Text(QStringLiteral("DBtx_LocM")), QStringLiteral("12"));
    toggle(w, QStringLiteral("ck_Filt(1)"));
    EXPECT_EQ(c.Text(QStringLiteral("DBtx_LocM")), QString());
    EXPECT_FALSE(c.Enabled(QStringLiteral("DBtx_LocM")));

    struct Case {
        const char* check;
        const char* input;
        const char* typed;
        // Whether the switch stays ticked after the input is left. When it doesn't, the input must
        // be empty too. Commission 0 is kept here but employee 0 is not, so the two inputs follow
        // different rules.
        bool kept;
    };
    const Case cases[] = {
        {"ck_Filt(0)", "DBtx_CoSF", "0", true},    // commission 0 is a value the clerk meant
        {"ck_Filt(0)", "DBtx_CoSF", "", false},
        {"ck_Filt(0)", "DBtx_CoSF", "7", true},
        {"ck_Filt(1)", "DBtx_LocM", "", false},
        {"ck_Filt(1)", "DBtx_LocM", "3", true},
        {"ck_xMarca", "DBtx_xMarca", "0", false},  // no employee 0
        {"ck_xMarca", "DBtx_xMarca", "12", true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.input) + " '" + k.typed + "'");
        // The previous case may have cleared this switch, and toggle() would flip one that is
        // still on.
        if (tick(w, QLatin1String(k.check))->Value() == 0) toggle(w, QLatin1String(k.check));
        c.SetText(QLatin1String(k.input), QString());
        focus(box(w, QLatin1String(k.input)));
        wt::type(QLatin1String(k.typed));
        // The rule runs when the focus leaves the input, so the Tab is what makes the window
        // decide.
        wt::key(Qt::Key_Tab);
        EXPECT_EQ(tick(w, QLatin1String(k.check))->Value(), k.kept ? 1 : 0);
        EXPECT_EQ(c.Text(QLatin1String(k.input)), k.kept ? QLatin1String(k.typed) : QString());
    }
    // An employee type left without a choice clears its switch.
    toggle(w, QStringLiteral("ck_Filt(2)"));
    focus(combo(w, QStringLiteral("DBcb_TipAnga")));
    wt::key(Qt::Key_Tab);
    EXPECT_EQ(tick(w, QStringLiteral("ck_Filt(2)"))->Value(), 0);
    // An empty employee range touches no other filter.
    chooseType(w, 5);
    toggle(w, QStringLiteral("ck_Filt(0)"));
    if (tick(w, QStringLiteral("ck_Filt(0)"))->Value() == 0) toggle(w, QStringLiteral("ck_Filt(0)"));
    c.SetText(QStringLiteral("DBtx_CoSF"), QStringLiteral("1"));
    zhost->data()->SetRights(zhost->user().account, QStringLiteral("idSiFisaSal"), 4);
    // The right was granted after this window had opened, and its list of types doesn't change any
    // more. A new window is needed to offer type 254.
    delete w;
    QApplication::processEvents();
    w = openStatis();
    ASSERT_TRUE(w);
    chooseType(w, 254);
    toggle(w, QStringLiteral("ck_Filt(0)"));
    WindowControls(w).SetText(QStringLiteral("DBtx_CoSF"), QStringLiteral("1"));
    // Both ends of the range are left empty, one after the other. The range has no switch in this
    // test to clear, and the commission filter must not be cleared in its place.
    for (int i = 0; i < 2; ++i) {
        focus(box(w, QStringLiteral("DBtx_Marca(%1)").arg(i)));
        wt::key(Qt::Key_Tab);
    }
    EXPECT_EQ(tick(w, QStringLiteral("ck_Filt(0)"))->Value(), 1);
    EXPECT_EQ(WindowControls(w).Text(QStringLiteral("DBtx_CoSF")), QStringLiteral("1"));
}

// Type 254 is used because it shows the employee range and the work place together, so one window
// covers two kinds of picker. Every case checks where the picker starts and what the field holds
// after it closes.
TEST_F(StatisTest, F7OpensThePickerOfTheFieldAndWritesTheChoiceBack) {
    zhost->data()->SetRights(zhost->user().account, QStringLiteral("idSiFisaSal"), 4);
    lists::frmC_CfgLstStatis* w = openStatis();
    ASSERT_TRUE(w);
    const WindowControls c(w);
    chooseType(w, 254);
    toggle(w, QStringLiteral("ck_Filt(1)"));
    struct Case {
        const char* input;
        const char* caption;
        const char* key;
        const char* before;
        int picked;  // -1: the picker closed without a choice
        const char* after;
    };
    const Case cases[] = {
        {"DBtx_Marca(1)", "RezAnga", "Marca", "5", 8, "8"},
        {"DBtx_Marca(1)", "RezAnga", "Marca", "5", -1, "5"},
        {"DBtx_Marca(0)", "RezAnga", "Marca", "", 2, "2"},
        {"DBtx_LocM", "RezLocM", "Cod_LocM", "1", 3, "3"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.input) + " " + std::to_string(k.picked));
        c.SetText(QLatin1String(k.input), QLatin1String(k.before));
        focus(box(w, QLatin1String(k.input)));
        // One action serves all the picker fields and changes its caption with the focus, so it
        // has to be read after the focus is on the field.
        auto rez = w->Actions()->Item(QStringLiteral("actRezumat"));
        EXPECT_TRUE(rez->Visible());
        EXPECT_EQ(rez->Caption(), QLatin1String(k.caption));
        QString keyField;
        QString start;
        // F7 opens a modal picker, and driveModal runs the second function while it is up. The
        // picker starts on the field's present value: "5" when the field held 5, an empty key when
        // it held nothing. GoToCod moves to the wanted row and SelCod takes it.
        const bool opened = wt::driveModal([] { wt::key(Qt::Key_F7); },
                                           [&](QWidget* p) {
                                               auto* picker = qobject_cast<codes::RezBase*>(p);
                                               ASSERT_TRUE(picker);
                                               keyField = picker->keyField();
                                               start = picker->keyValue().toText();
                                               // Leaving without SelCod stands for a picker closed
                                               // without a choice; the field must then still hold
                                               // "5".
                                               if (k.picked < 0) return;
                                               picker->GoToCod(Value(int32_t(k.picked)));
                                               picker->SelCod();
                                           });
        EXPECT_TRUE(opened);
        EXPECT_EQ(keyField, QLatin1String(k.key));
        EXPECT_EQ(start, QLatin1String(k.before));
        EXPECT_EQ(c.Text(QLatin1String(k.input)), QLatin1String(k.after));
    }
    // Leaving a picker field hides the action; F7 then opens nothing.
    focus(box(w, QStringLiteral("DBtx_LocM")));
    focus(combo(w, QStringLiteral("DBcb_Font")));
    EXPECT_FALSE(w->Actions()->Item(QStringLiteral("actRezumat"))->Visible());
    // driveModal returns false because no modal window appeared.
    EXPECT_FALSE(wt::driveModal([] { wt::key(Qt::Key_F7); }, [](QWidget*) {}));
}

TEST_F(StatisTest, EnterMovesOnThroughTheLevelsAndPageBreaks) {
    lists::frmC_CfgLstStatis* w = openStatis();
    ASSERT_TRUE(w);
    // The switch passes its focus on to an inner widget, so both the starting point and the
    // expected end point are those inner widgets and not the switches themselves.
    QWidget* first = tick(w, QStringLiteral("x_Niv(0)"))->focusProxy();
    first->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    wt::key(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), tick(w, QStringLiteral("x_Niv(1)"))->focusProxy());
    // Enter moves on without ticking or clearing the box it leaves.
    EXPECT_EQ(tick(w, QStringLiteral("x_Niv(0)"))->Value(), 1);
}

// ---- the dispatcher and its clauses

TEST_F(StatisTest, TheDispatcherRunsTheJoinedBuilderOfTheChosenList) {
    // Runs the print key for types with, without and outside a builder. Two outcomes without a
    // list have to be told apart: a silent one, as for types 3 and 4, and one with the
    // "Neimplementat" box, as for an unknown type or a builder that has not joined.
    zhost->data()->SetRights(zhost->user().account, QStringLiteral("idSiFisaSal"), 4);
    lists::frmC_CfgLstStatis* w = openStatis();
    ASSERT_TRUE(w);
    const WindowControls c(w);
    // Collects the sub-type of every call, so an empty list proves that the builder didn't run and
    // {2} that it ran once, with its own number.
    std::vector<int> ran;
    modLsStatis::RegisterBuilder(253, 2, [&ran](int sub) { ran.push_back(sub); });
    struct Case {
        const char* name;
        std::function<void()> choose;
        std::vector<int> ran;
        bool boxed;
    };
    const Case cases[] = {
        {"a joined builder gets its sub-type", [&] { chooseType(w, 253); chooseSubType(w, 2); }, {2}, false},
        {"a sub-type the window does not offer", [&] {
             // The forced items let the combo take a sub-type that type 253 doesn't have. The
             // dispatcher finds no builder for 7 and ends without a box.
             combo(w, QStringLiteral("DBcb_TipLista(1)"))->setListItems(QStringLiteral("0-A;7-B"));
             chooseSubType(w, 7);
         }, {}, false},
        {"a list whose builder has not joined", [&] {
             modLsStatis::RegisterBuilder(256, -1, {});
             chooseType(w, 256);
         }, {}, true},
        {"type 3 forced into the combo", [&] {
             combo(w, QStringLiteral("DBcb_TipLista(0)"))->setListItems(QStringLiteral("3-Trei;4-Patru;77-Alta"));
             c.SetID(QStringLiteral("DBcb_TipLista(0)"), Value(int32_t(3)));
         }, {}, false},
        {"type 4", [&] { c.SetID(QStringLiteral("DBcb_TipLista(0)"), Value(int32_t(4))); }, {}, false},
        {"a type outside the table", [&] { c.SetID(QStringLiteral("DBcb_TipLista(0)"), Value(int32_t(77))); }, {},
         true},
        {"no type", [&] { c.SetID(QStringLiteral("DBcb_TipLista(0)"), Value(int32_t(-1))); }, {}, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The choice comes before the two clear() calls because choosing can itself raise a box:
        // type 77 is as unknown to the window as to the dispatcher. After them, what is collected
        // comes from printing.
        k.choose();
        ran.clear();
        boxes.texts.clear();
        const Shown shown = print(w);
        EXPECT_EQ(ran, k.ran);
        EXPECT_EQ(shown.previews, 0);
        EXPECT_EQ(boxes.texts.join(QLatin1Char('\n')).contains(QStringLiteral("Neimplementat in SelLsStatis")),
                  k.boxed);
        // The dispatcher lets go of the window on every path, also when nothing ran. A pointer
        // left behind would outlive the window.
        EXPECT_EQ(modLsStatis::Window(), nullptr);
        EXPECT_TRUE(shown.outputGone);
    }
    // The lists' own builders join again.
    modLsStatis::RegisterBuilder(253, 2, [](int sub) { modLsStatis::LsStatisPremPer(sub); });
    modLsStatis::RegisterBuilder(256, -1, [](int) { modLsStatis::LsStatisCentralizator(); });
    // Joining is checked against the table of lists. Type 3 takes no builder, and type 2, which
    // has sub-types, doesn't take one under -1, the number used by lists without sub-types.
    EXPECT_THROW(modLsStatis::RegisterBuilder(3, -1, [](int) {}), corvalt::Error);
    EXPECT_THROW(modLsStatis::RegisterBuilder(2, -1, [](int) {}), corvalt::Error);
}

// The clause is the group columns followed by the person order. Commission stands before work
// place because the list nests work places inside commissions; another order would open the same
// group several times.
TEST_F(StatisTest, TheOrderClauseFollowsTheOptionAndTheLevels) {
    lists::frmC_CfgLstStatis* w = openStatis();
    ASSERT_TRUE(w);
    const WindowControls c(w);
    QString order;
    modLsStatis::RegisterBuilder(5, -1, [&order](int) { order = modLsStatis::GetOrderBy(); });
    chooseType(w, 5);
    // Rows: the order option (-1 none chosen, 4 the person level off); columns:
    // neither group level, work place only, commission only, both.
    struct Row {
        // With -1 the clause falls back to that of option 0, by function and name. With 4 the
        // person level is off and no person column is added; without group levels the clause is
        // then empty.
        int option;
        const char* clauses[4];
    };
    const Row rows[] = {
        {0,
         {" ORDER BY Ps.Cod_Func,Ps.Nume_Pren", " ORDER BY Ps.Cod_LocM,Ps.Cod_Func,Ps.Nume_Pren",
          " ORDER BY Ex.CoSF,Ps.Cod_Func,Ps.Nume_Pren", " ORDER BY Ex.CoSF,Ps.Cod_LocM,Ps.Cod_Func,Ps.Nume_Pren"}},
        {1,
         {" ORDER BY Ps.Nume_Pren", " ORDER BY Ps.Cod_LocM,Ps.Nume_Pren", " ORDER BY Ex.CoSF,Ps.Nume_Pren",
          " ORDER BY Ex.CoSF,Ps.Cod_LocM,Ps.Nume_Pren"}},
        {2,
         {" ORDER BY Ps.Marca", " ORDER BY Ps.Cod_LocM,Ps.Marca", " ORDER BY Ex.CoSF,Ps.Marca",
          " ORDER BY Ex.CoSF,Ps.Cod_LocM,Ps.Marca"}},
        {3,
         {" ORDER BY Pn.CNP", " ORDER BY Ps.Cod_LocM,Pn.CNP", " ORDER BY Ex.CoSF,Pn.CNP",
          " ORDER BY Ex.CoSF,Ps.Cod_LocM,Pn.CNP"}},
        {-1,
         {" ORDER BY Ps.Cod_Func,Ps.Nume_Pren", " ORDER BY Ps.Cod_LocM,Ps.Cod_Func,Ps.Nume_Pren",
          " ORDER BY Ex.CoSF,Ps.Cod_Func,Ps.Nume_Pren", " ORDER BY Ex.CoSF,Ps.Cod_LocM,Ps.Cod_Func,Ps.Nume_Pren"}},
        {4, {"", " ORDER BY Ps.Cod_LocM", " ORDER BY Ex.CoSF", " ORDER BY Ex.CoSF,Ps.Cod_LocM"}},
    };
    for (const Row& r : rows) {
        for (int g = 0; g < 4; ++g) {
            SCOPED_TRACE(std::to_string(r.option) + "/" + std::to_string(g));
            // The two bits of g are the two group levels, and g is also the index into clauses: 0
            // neither, 1 work place, 2 commission, 3 both. For option 3 and g = 1 that gives "
            // ORDER BY Ps.Cod_LocM,Pn.CNP".
            liststesting::ListState(w).level(0, r.option != 4).level(1, g & 1).level(2, g & 2);
            chooseOrder(w, r.option >= 0 && r.option <= 3 ? r.option : -1);
            w->Print();
            EXPECT_EQ(order, QLatin1String(r.clauses[g]));
        }
    }
}

// Building the tail has two results: the conditions, and the switches of filters without a usable
// value cleared, so that the window shows which filters really applied. Both are compared for each
// case.
TEST_F(StatisTest, TheFilterTailTakesTheValuesAndClearsTheEmptyFilters) {
    lists::frmC_CfgLstStatis* w = openStatis();
    ASSERT_TRUE(w);
    const WindowControls c(w);
    QString tail;
    modLsStatis::RegisterBuilder(5, -1, [&tail](int) { tail = modLsStatis::GetExtraWhere(); });
    chooseType(w, 5);
    // Fixes the order of the digits in ticks; "010000" means that the work place filter alone is
    // left.
    const char* const checks[] = {"ck_Filt(0)", "ck_Filt(1)", "ck_Filt(2)", "ck_Filt(3)", "ck_Filt(4)", "ck_xMarca"};
    struct Case {
        const char* name;
        const char* cosf;
        const char* locm;
        // In the combos 0 is a code like any other and -1 stands for no choice. In the text inputs
        // 0 is the same as no value, which also takes in "abc"; "12abc" counts as 12, because the
        // leading digits are read.
        int tipAnga;  // -1: none chosen
        int tipContr;
        int ssect;
        const char* marca;
        const char* tail;
        const char* ticks;  // the six switches afterwards
    };
    const Case cases[] = {
        {"every filter empty", "", "", -1, -1, -1, "", "", "000000"},
        {"commission 7", "7", "", -1, -1, -1, "", " AND Ex.CoSF=7", "100000"},
        {"commission 0 never filters", "0", "", -1, -1, -1, "", "", "000000"},
        {"a commission that is no number", "abc", "", -1, -1, -1, "", "", "000000"},
        {"work place 2", "", "2", -1, -1, -1, "", " AND Ps.Cod_LocM=2", "010000"},
        {"work place 0", "", "0", -1, -1, -1, "", "", "000000"},
        {"employee type 1", "", "", 1, -1, -1, "", " AND Ps.TipAnga=1", "001000"},
        {"contract type 0 is a choice", "", "", -1, 0, -1, "", " AND Ps.TipContr=0", "000100"},
        {"sub-section 0 is a choice", "", "", -1, -1, 0, "", " AND Ex.Cod_SSEc=0", "000010"},
        {"an employee number with letters after it", "", "", -1, -1, -1, "12abc", " AND Ps.Marca=12", "000001"},
        {"all six, in their order", "3", "1", 0, 1, 0, "5",
         " AND Ex.CoSF=3 AND Ps.Cod_LocM=1 AND Ps.TipAnga=0 AND Ps.TipContr=1 AND Ex.Cod_SSEc=0 AND Ps.Marca=5",
         "111111"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Every switch ticked, then the values as given (the boxes take any text here).
        for (const char* ck : checks) c.SetValue(QLatin1String(ck), Value(int32_t(1)));
        c.SetText(QStringLiteral("DBtx_CoSF"), QLatin1String(k.cosf));
        c.SetText(QStringLiteral("DBtx_LocM"), QLatin1String(k.locm));
        c.SetID(QStringLiteral("DBcb_TipAnga"), Value(int32_t(k.tipAnga)));
        c.SetID(QStringLiteral("DBcb_TipContr"), Value(int32_t(k.tipContr)));
        c.SetID(QStringLiteral("DBcb_SSect"), Value(int32_t(k.ssect)));
        c.SetText(QStringLiteral("DBtx_xMarca"), QLatin1String(k.marca));
        w->Print();
        EXPECT_EQ(tail, QLatin1String(k.tail));
        QString ticks;
        for (const char* ck : checks) ticks += QString::number(c.Value(QLatin1String(ck)).toInt32());
        EXPECT_EQ(ticks, QLatin1String(k.ticks));
        // A cleared switch leaves its input empty and closed.
        if (QLatin1String(k.ticks) == QLatin1String("000000")) {
            EXPECT_EQ(c.Text(QStringLiteral("DBtx_CoSF")), QString());
            EXPECT_FALSE(c.Enabled(QStringLiteral("DBtx_CoSF")));
            EXPECT_TRUE(c.ID(QStringLiteral("DBcb_SSect")).isNull());
        }
    }
}

// ---- the frame, through the tests' list

TEST_F(StatisTest, TheFrameWritesTheGroupRowsAndTotalsOfTheChosenLevels) {
    // The same ten employees are printed under six sets of levels. The expected rows include the
    // line under each row, because the frame decides it from what follows: none inside a group,
    // thin at the end of a group and around header and total rows, thick under the last row of the
    // list.
    lists::frmC_CfgLstStatis* w = openStatis();
    ASSERT_TRUE(w);
    struct Case {
        const char* name;
        bool workPlace, commission, total;
        QStringList rows;
    };
    const QStringList allLevels = {
        "COMISIA DE PLATA :  1| [--]",
        "LOC DE MUNCA :  1 - Atelier| [--]",
        "1|Dobre Elena [..]",
        "2|Enache Vlad [..]",
        "3|Popescu Ion [--]",
        "TOTAL LOC DE MUNCA :  1 - Atelier|3 [--]",
        "LOC DE MUNCA :  2 - Birou| [--]",
        "4|Georgescu Dan [..]",
        "5|Ionescu Maria [..]",
        "6|Stan Gheorghe [--]",
        "TOTAL LOC DE MUNCA :  2 - Birou|3 [--]",
        "LOC DE MUNCA :  3 - Depozit| [--]",
        "7|Radu Mihai [--]",
        "TOTAL LOC DE MUNCA :  3 - Depozit|1 [--]",
        "TOTAL COMISIA DE PLATA :  1|7 [--]",
        // The same work place under the next commission opens with both headers.
        "COMISIA DE PLATA :  2| [--]",
        "LOC DE MUNCA :  1 - Atelier| [--]",
        "8|Vasilescu Dan [--]",
        "TOTAL LOC DE MUNCA :  1 - Atelier|1 [--]",
        "LOC DE MUNCA :  2 - Birou| [--]",
        "9|Toma Ilie [--]",
        "TOTAL LOC DE MUNCA :  2 - Birou|1 [--]",
        "LOC DE MUNCA :  3 - Depozit| [--]",
        "10|Marin Ana [--]",
        "TOTAL LOC DE MUNCA :  3 - Depozit|1 [--]",
        "TOTAL COMISIA DE PLATA :  2|3 [--]",
        "TOTAL GENERAL :|10 [==]",
    };
    // Without the general total the list is the same up to its last row. That row is now the end
    // of the list, so its line changes from thin to thick.
    QStringList groupsOnly = allLevels.mid(0, allLevels.size() - 1);
    groupsOnly.last() = QStringLiteral("TOTAL COMISIA DE PLATA :  2|3 [==]");
    const Case cases[] = {
        {"no level", false, false, false,
         {"1|Dobre Elena [..]", "2|Enache Vlad [..]", "3|Georgescu Dan [..]", "4|Ionescu Maria [..]",
          "5|Marin Ana [..]", "6|Popescu Ion [..]", "7|Radu Mihai [..]", "8|Stan Gheorghe [..]", "9|Toma Ilie [..]",
          "10|Vasilescu Dan [==]"}},
        {"the general total only", false, false, true,
         {"1|Dobre Elena [..]", "2|Enache Vlad [..]", "3|Georgescu Dan [..]", "4|Ionescu Maria [..]",
          "5|Marin Ana [..]", "6|Popescu Ion [..]", "7|Radu Mihai [..]", "8|Stan Gheorghe [..]", "9|Toma Ilie [..]",
          "10|Vasilescu Dan [--]", "TOTAL GENERAL :|10 [==]"}},
        {"work places only", true, false, false,
         {"LOC DE MUNCA :  1 - Atelier| [--]", "1|Dobre Elena [..]", "2|Enache Vlad [..]", "3|Popescu Ion [..]",
          "4|Vasilescu Dan [--]", "TOTAL LOC DE MUNCA :  1 - Atelier|4 [--]", "LOC DE MUNCA :  2 - Birou| [--]",
          "5|Georgescu Dan [..]", "6|Ionescu Maria [..]", "7|Stan Gheorghe [..]", "8|Toma Ilie [--]",
          "TOTAL LOC DE MUNCA :  2 - Birou|4 [--]", "LOC DE MUNCA :  3 - Depozit| [--]", "9|Marin Ana [..]",
          "10|Radu Mihai [--]", "TOTAL LOC DE MUNCA :  3 - Depozit|2 [==]"}},
        // Two work places of one commission follow each other with no row between them.
        {"commissions only", false, true, false,
         {"COMISIA DE PLATA :  1| [--]", "1|Dobre Elena [..]", "2|Enache Vlad [..]", "3|Georgescu Dan [..]",
          "4|Ionescu Maria [..]", "5|Popescu Ion [..]", "6|Radu Mihai [..]", "7|Stan Gheorghe [..]",
          "TOTAL COMISIA DE PLATA :  1|7 [--]", "COMISIA DE PLATA :  2| [--]", "8|Marin Ana [..]", "9|Toma Ilie [..]",
          "10|Vasilescu Dan [--]", "TOTAL COMISIA DE PLATA :  2|3 [==]"}},
        {"both groups, no general total", true, true, false, groupsOnly},
        {"every level", true, true, true, allLevels},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Choosing a type ticks all the levels again, so it has to stand before the levels are
        // set. The order option 1 sorts by name within the groups.
        chooseType(w, 5);
        liststesting::ListState(w).level(0, true).level(1, k.workPlace).level(2, k.commission).level(3, k.total);
        chooseOrder(w, 1);
        const Shown shown = printTwoColumns(w);
        EXPECT_EQ(shown.previews, 1);
        EXPECT_EQ(shown.rows, k.rows);
        EXPECT_TRUE(shown.outputGone);
        EXPECT_FALSE(zhost->busy());
        // The status line is emptied after a successful list, so a message from the run doesn't
        // stay behind.
        EXPECT_EQ(workspace()->statusText(), QString());
    }
}

// The absence lists have their own header texts, and their blanks and colons differ between the
// first work place and the following ones, as in "LOC DE MUNCA :  - Atelier" and "LOC DE MUNCA : -
// Birou". The comparison is exact, so tidying the texts in the frame breaks this test.
TEST_F(StatisTest, TheFrameWritesTheGroupTextsOfTheAbsenceListsWithoutTotals) {
    lists::frmC_CfgLstStatis* w = openStatis();
    ASSERT_TRUE(w);
    // The query and the columns are those of the type 5 list; just the type number differs, so a
    // difference in the rows comes from the frame.
    modLsStatis::RegisterBuilder(12, -1, [](int) { TwoColumns(QString(), 12).Run(); });
    struct Case {
        const char* name;
        bool workPlace, commission;
        QStringList groups;  // the rows that are not person rows
    };
    const Case cases[] = {
        {"both levels", true, true,
         {"COMISIA DE PLATA :  1", "LOC DE MUNCA :  - Atelier", "LOC DE MUNCA : - Birou", "LOC DE MUNCA : - Depozit",
          "COMISIA DE PLATA :  2", "LOC DE MUNCA : - Atelier", "LOC DE MUNCA : - Birou", "LOC DE MUNCA : - Depozit"}},
        {"work places only", true, false,
         {"LOC DE MUNCA :  - Atelier", "LOC DE MUNCA - Birou", "LOC DE MUNCA - Depozit"}},
        {"commissions only", false, true, {"COMISIA DE PLATA:  1", "COMISIA DE PLATA:  2"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        chooseType(w, 12);
        // The general total is switched on, yet no total row is expected: for this type the frame
        // leaves totals out whatever the levels say.
        liststesting::ListState(w).level(0, true).level(1, k.workPlace).level(2, k.commission).level(3, true);
        chooseOrder(w, 1);
        const Shown shown = print(w);
        ASSERT_EQ(shown.previews, 1);
        QStringList groups;
        int persons = 0;
        for (const QString& r : shown.rows) {
            const QString first = r.section(QLatin1Char('|'), 0, 0);
            // A person row begins with its running number, and a group row with a text. Checking
            // for an empty first cell comes before at(0), which needs at least one character.
            if (!first.isEmpty() && first.at(0).isDigit())
                ++persons;
            else
                groups << first;
        }
        EXPECT_EQ(groups, k.groups);
        EXPECT_EQ(persons, 10);
    }
}

// Compares the whole cell dump, so it also holds the merged header cells, the page headers and the
// numbering across groups. Work place 1 appears under both commissions, and the numbering runs on
// from 3 to 4 between them.
TEST_F(StatisTest, TheFrameDrawsThePageOfTheRestrictedUser) {
    // The restriction needs both values: a limit in force and a user without access to every work
    // place. They are set before the window opens.
    GCf_AccLimLM = 1;
    AccesLM = false;
    lists::frmC_CfgLstStatis* w = openStatis();
    ASSERT_TRUE(w);
    chooseType(w, 5);
    liststesting::ListState(w).level(0, true).level(1, true).level(2, true).level(3, true);
    chooseOrder(w, 1);
    const Shown shown = printTwoColumns(w);
    ASSERT_EQ(shown.previews, 1);
    // "operator" sees work place 1: commission 1 with three persons, commission 2 with one.
    EXPECT_EQ(shown.cells, QStringLiteral("R1 C1 - L - |Nr.|\n"
                                          "R1 C2 - L - |Nume|\n"
                                          "R3 C1 R3C1:R3C2 L - |COMISIA DE PLATA :  1|\n"
                                          "R4 C1 R4C1:R4C2 L - |LOC DE MUNCA :  1 - Atelier|\n"
                                          "R5 C1 - L - |1|\n"
                                          "R5 C2 - L - |Dobre Elena|\n"
                                          "R6 C1 - L - |2|\n"
                                          "R6 C2 - L - |Enache Vlad|\n"
                                          "R7 C1 - L - |3|\n"
                                          "R7 C2 - L - |Popescu Ion|\n"
                                          "R8 C1 - L - |TOTAL LOC DE MUNCA :  1 - Atelier|\n"
                                          "R8 C2 - L - |3|\n"
                                          "R9 C1 - L - |TOTAL COMISIA DE PLATA :  1|\n"
                                          "R9 C2 - L - |3|\n"
                                          "R10 C1 R10C1:R10C2 L - |COMISIA DE PLATA :  2|\n"
                                          "R11 C1 R11C1:R11C2 L - |LOC DE MUNCA :  1 - Atelier|\n"
                                          "R12 C1 - L - |4|\n"
                                          "R12 C2 - L - |Vasilescu Dan|\n"
                                          "R13 C1 - L - |TOTAL LOC DE MUNCA :  1 - Atelier|\n"
                                          "R13 C2 - L - |1|\n"
                                          "R14 C1 - L - |TOTAL COMISIA DE PLATA :  2|\n"
                                          "R14 C2 - L - |1|\n"
                                          "R15 C1 - L - |TOTAL GENERAL :|\n"
                                          "R15 C2 - L - |4|\n"
                                          "H1.3 |Data: <data>|\n"
                                          "H2.3 |Pagina: $P/$N|\n"
                                          "H6.2 |Lista de proba|\n"
                                          "H7.2 |luna : 05.2024|\n"));
    // One page, without the signature footer: the list leaves LsPageRows alone.
    EXPECT_EQ(shown.rowStarts, std::vector<int>{1});
    // One page with no footer text gives a list holding one empty string, not an empty list.
    EXPECT_EQ(shown.footers, QStringList{QString()});
}

// The person rows must be those of the granted work places and nobody else's. The account without
// grants matters most: it has to see nothing, where a clause dropped for lack of grants would show
// everyone.
TEST_F(StatisTest, TheWorkPlaceGrantsDecideWhoIsListed) {
    struct Case {
        const char* name;
        const char* account;
        bool archived;
        QStringList persons;  // the person rows' names; empty: nothing listed
    };
    // The apostrophe in "o'brien" would end an SQL text early if it weren't doubled, and the query
    // would fail or match another account. In the archived month work place 1 holds employees 1
    // and 3, so the same account sees two people there instead of four.
    const Case cases[] = {
        {"operator", "operator", false, {"Dobre Elena", "Enache Vlad", "Popescu Ion", "Vasilescu Dan"}},
        {"an account with an apostrophe", "o'brien", false,
         {"Georgescu Dan", "Ionescu Maria", "Stan Gheorghe", "Toma Ilie"}},
        {"an account without grants", "nobody", false, {}},
        // A closed month's grants are in its archive twin.
        {"operator in the archived month", "operator", true, {"Popescu Ion", "Vasilescu Dan"}},
    };
    GCf_AccLimLM = 1;
    AccesLM = false;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        CurrentUser = UserRecord{QLatin1String(k.account), QString(), QString(), QString()};
        if (k.archived) enterArchive();
        lists::frmC_CfgLstStatis* w = openStatis();
        ASSERT_TRUE(w);
        chooseType(w, 5);
        liststesting::ListState(w).level(0, true).level(1, false).level(2, true).level(3, false);
        chooseOrder(w, 1);
        const Shown shown = printTwoColumns(w);
        QStringList persons;
        for (const QString& r : shown.rows) {
            const QString first = r.section(QLatin1Char('|'), 0, 0);
            // From "1|Dobre Elena [..]" the part after the bar is taken and then cut at " [",
            // which leaves the name. The commission headers begin with a letter and are passed
            // over.
            if (!first.isEmpty() && first.at(0).isDigit()) persons << r.section(QLatin1Char('|'), 1).section(QStringLiteral(" ["), 0, 0);
        }
        EXPECT_EQ(persons, k.persons);
        // An empty result opens no preview; the status line says that there are no records, which
        // keeps it apart from a failed query.
        EXPECT_EQ(shown.previews, k.persons.isEmpty() ? 0 : 1);
        EXPECT_EQ(workspace()->statusText(),
                  k.persons.isEmpty() ? QStringLiteral("Nu exista inregistrari pentru aceste conditii...") : QString());
        EXPECT_FALSE(zhost->busy());
        // Month and grants change from case to case, so each gets a window opened under its own
        // settings.
        delete w;
        QApplication::processEvents();
        if (k.archived) leaveArchive();
    }
}

// A failing statement must end like a normal run: output window gone, host no longer busy, status
// line empty. Otherwise the clerk would be left with a waiting cursor or a message about a list
// that never came.
TEST_F(StatisTest, AFailedQueryIsShownAndLeavesAnEmptyStatusLine) {
    lists::frmC_CfgLstStatis* w = openStatis();
    ASSERT_TRUE(w);
    const Shown shown = printTwoColumns(w, QStringLiteral("SELECT CoSF FROM pNuExista"));
    EXPECT_EQ(shown.previews, 0);
    EXPECT_TRUE(shown.outputGone);
    const QString said = boxes.texts.join(QLatin1Char('\n'));
    EXPECT_TRUE(said.contains(QStringLiteral("Eroare la obtinerea recordset-ului RcsProba"))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral(" - "))) << said.toStdString();
    EXPECT_TRUE(host.logged(HostServices::LogError, QStringLiteral("Eroare la obtinerea recordset-ului RcsProba")));
    EXPECT_EQ(workspace()->statusText(), QString());
    EXPECT_FALSE(zhost->busy());
    // The window stays usable: the next list prints.
    chooseType(w, 5);
    liststesting::ListState(w).level(0, true).level(1, false).level(2, false).level(3, false);
    chooseOrder(w, 1);
    // Called without a statement, so the builder joined for the failing query is replaced by one
    // with the list's own query.
    EXPECT_EQ(printTwoColumns(w).previews, 1);
}

// ---- the lists of the leave year

// The non-empty cells of a row, "<column>:<text>" joined by blanks.
QString cellsOf(const corvalt::print::TabulorGrid& g, int r) {
    // Empty cells are left out, so a missing column number in an expected row means a blank cell,
    // while a written zero appears as "12:0". The leave lists use the difference: a month without
    // days is blank, a total of none is 0.
    QStringList out;
    for (int c = 1; c <= g.GetColCount(); ++c)
        if (!g.GetCellValue(r, c).isEmpty()) out << QString::number(c) + QLatin1Char(':') + g.GetCellValue(r, c);
    return out.join(QLatin1Char(' '));
}

// Adds leave, length of service and sick-day data for employees 1, 2 and 3 to the base data. With
// a handful of chosen numbers per person, every expected cell can be worked out from the
// statements in SetUp.
class LeaveListTest : public StatisTest {
protected:
    void SetUp() override {
        // The base fills the tables that the statements below change, so it has to run before
        // them.
        StatisTest::SetUp();
        // The shared fixture's leave rows are those of 1, 2 and 3: the others are not listed.
        const char* const statements[] = {
            "UPDATE pConcStat SET CoPl='    05                  ' WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND "
            "Marca=1",
            "UPDATE pConcStat SET CoPl=' 2 3' WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=3",
            "UPDATE pCorvalt SET Norma=8, A_vec=4, L_vec=2, zCon_Ntot=21, zCon_Ctot=1, zCon_Stot=2, zCon_S2tot=0, "
            "zCon_Rtot=4, Retea=0 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=1",
            "UPDATE pCorvalt SET Norma=8, A_vec=0, L_vec=0, zCon_Ntot=0, zCon_Ctot=0, zCon_Stot=0, zCon_S2tot=0, "
            "zCon_Rtot=0, Retea=0 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=2",
            "UPDATE pCorvalt SET Norma=8, A_vec=2, L_vec=4, zCon_Ntot=20, zCon_Ctot=0, zCon_Stot=3, zCon_S2tot=1, "
            "zCon_Rtot=0, Retea=5 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=3",
            // Sick days, the oldest month first: two blanks read as 0.
            "UPDATE pConcStat SET zB_LucLun='   3', zB_CalLun='   5' WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND "
            "Marca=1",
            "UPDATE pConcStat SET zB_LucLun='01                    02', zB_CalLun='                      04' "
            "WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=3",
        };
        // The leave texts hold two characters per month. In CoPl four blanks and then "05" are 5
        // days in March; " 2 3" is 2 in January and 3 in February. The sick-day texts have the
        // same form, but their first pair is the oldest of twelve months. A_vec and L_vec are
        // years and months of service: 4 and 2 print as 4.02.
        for (const char* sql : statements) DBConn->Execute(QLatin1String(sql));
        GCf_TipAngaMat = modGenerals::CodeListToMat(QStringLiteral("0-de baza;1-secundar;2-sec. cumul"));
        GCf_TipContrMat = modGenerals::CodeListToMat(QStringLiteral("0-Nedeterminat;1-Determinat"));
        // The network list ends at 2 while employee 3 has network 5. That gap is intended: it
        // shows what a list writes for a code it can't find.
        GCf_ReteaMat = modGenerals::CodeListToMat(QStringLiteral("0-TESA;1-M.DIR;2-M.IND"));
    }
    // The rows from 3 on and the header lines 2 and 3 of the list that shows.
    struct Page {
        int previews = 0;
        QStringList rows;
        QString header;    // row 1
        QString captions;  // row 2
        QString title, month;
        double top = 0, bottom = 0;
        // Equals the number of columns when the thick closing line runs across the whole last row;
        // a smaller number means a gap in it.
        int lastThick = 0;  // the columns under the last row with a thick line
        QString pdfText;    // pdftotext of the list written to `pdf`
    };
    // `pdf`, when given: the list written there and a picture of the preview beside it.
    Page printLeave(lists::frmC_CfgLstStatis* w, const QString& pdf = QString()) {
        // Works like print() but keeps whole rows and the page setup, because these lists have up
        // to 33 columns. The values are copied while the preview is up, since the grid goes with
        // the output window when the run ends.
        Page out;
        wt::WindowWatch preview(
            [] { return wt::activeModal<corvalt::print::PreviewDialog>(); },
            [&](QWidget* p) {
                ++out.previews;
                const corvalt::print::TabulorGrid& g = *frm_Tabulor->xSgr_Lst1();
                for (int r = 3; r <= g.GetRowCount(); ++r) out.rows << cellsOf(g, r);
                out.header = cellsOf(g, 1);
                out.captions = cellsOf(g, 2);
                out.title = g.pageSetup().header[1][1].text;
                out.month = g.pageSetup().header[2][1].text;
                out.top = g.pageSetup().marginTop;
                out.bottom = g.pageSetup().marginBottom;
                for (int c = 1; c <= g.GetColCount(); ++c)
                    if (g.sheet().style(g.GetRowCount(), c).border[corvalt::print::SideBottom].width == 2)
                        ++out.lastThick;
                if (!pdf.isEmpty()) {
                    // The picture takes the name of the PDF with the ending replaced, so the two
                    // stand side by side for comparison by eye.
                    p->grab().save(QString(pdf).replace(QStringLiteral(".pdf"), QStringLiteral(".png")));
                    // Without pdftotext the PDF is still written and pdfText stays empty, so a
                    // test that reads the text has to check for the tool first.
                    if (frm_Tabulor->xSgr_Lst1()->WritePdf(pdf) &&
                        !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
                        QProcess tool;
                        tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
                        // Waits at most 20 seconds, so a tool that hangs can't stop the test run.
                        // The final "-" sends the text to standard output, which is read once the
                        // tool has finished.
                        tool.waitForFinished(20000);
                        out.pdfText = QString::fromUtf8(tool.readAllStandardOutput());
                    }
                }
                // Put off for the same reason as in print(): the preview has to be closed from its
                // own event loop, after this callback is done.
                QTimer::singleShot(0, p, [p] { static_cast<QDialog*>(p)->reject(); });
            },
            wt::WindowWatch::Each);
        w->Print();
        return out;
    }
};

// Runs the dialect's expression in the database, because the lists read the months in SQL. Month m
// is at characters 2m-1 and 2m: month 12 of a full text is its last pair, and month 2 of "  07" is
// 7.
TEST_F(LeaveListTest, TheLeaveStringMonthReadsBlanksAndShortStringsAsZero) {
    struct Case {
        const char* text;  // null: a Null column
        // The text "  07" ends after month 2, so month 3 lies beyond it and has to read as 0, as
        // do two blanks and a Null column. An error on any of these would stop a whole list
        // because of one employee.
        int month;
        int days;
    };
    const Case cases[] = {
        {"050000000000000000000012", 1, 5},  {"050000000000000000000012", 12, 12},
        {"                        ", 4, 0},  {" 5                      ", 1, 5},
        {"05                      ", 1, 5},  {"  07", 2, 7},
        {"  07", 3, 0},                      {nullptr, 6, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text ? c.text : "NULL") + " " + std::to_string(c.month));
        // CoEf of employee 2 serves as a scratch column. The null case writes the SQL word NULL
        // without quotes, which is not the same as an empty text.
        DBConn->Execute(QStringLiteral("UPDATE pConcStat SET CoEf=%1 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND "
                                       "Marca=2")
                            .arg(c.text ? QLatin1Char('\'') + QLatin1String(c.text) + QLatin1Char('\'')
                                        : QStringLiteral("NULL")));
        auto rs = DBConn->Execute(QStringLiteral("SELECT ") +
                                  stravon::Dialect::LeaveMonthDays(*DBConn, QStringLiteral("CoEf"), c.month) +
                                  QStringLiteral(" AS d FROM pConcStat WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND "
                                                 "Marca=2"));
        ASSERT_TRUE(rs && !rs->Eof());
        EXPECT_EQ(rs->Fields()->Item(QStringLiteral("d"))->Value().toInt32(), c.days);
    }
}

// Checks the columns with all levels on, then the title lines once a sub-section is chosen.
TEST_F(LeaveListTest, ThePlannedLeaveListWritesTheEntitlementAndTheMonths) {
    lists::frmC_CfgLstStatis* w = openStatis();
    ASSERT_TRUE(w);
    chooseType(w, 0);
    chooseOrder(w, 1);
    // Columns 12 to 16 hold the entitlement, 17 to 28 the months January to December and 29 their
    // sum. The 5 days of March therefore stand in column 19 and again in 29. The totals add column
    // by column: the general total has 21 + 0 + 20 = 41 in column 12 and 5 + 0 + 5 = 10 in column
    // 29.
    const Page page = printLeave(w);
    ASSERT_EQ(page.previews, 1);
    // The planned leave list with every level on: Popescu planned 5 days in March, Ionescu
    // nothing, Vasilescu 2 in January and 3 in February; his network 5 is not in
    // the network list.
    EXPECT_EQ(page.rows,
              (QStringList{
                  "2:COMISIA DE PLATA :  1",
                  "3:LOC DE MUNCA :  1 - Atelier",
                  "3:1 4:Popescu Ion 5:1 6:INGINER 7:DE BAZA 8:Nedeterminat 9:TESA 10:8.00 11:4.02 12:21 13:1 14:2 "
                  "15:0 16:4 19:5 29:5",
                  "3:TOTAL LOC DE MUNCA :  1 - Atelier 12:21 13:1 14:2 15:0 16:4 29:5",
                  "3:LOC DE MUNCA :  2 - Birou",
                  "3:2 4:Ionescu Maria 5:2 6:ECONOMIST 7:SECUNDAR 8:Nedeterminat 9:TESA 10:8.00 11:0.00 12:0 13:0 "
                  "14:0 15:0 16:0 29:0",
                  "3:TOTAL LOC DE MUNCA :  2 - Birou 12:0 13:0 14:0 15:0 16:0 29:0",
                  "2:TOTAL COMISIA DE PLATA :  1 12:21 13:1 14:2 15:0 16:4 29:5",
                  "2:COMISIA DE PLATA :  2",
                  "3:LOC DE MUNCA :  1 - Atelier",
                  "3:3 4:Vasilescu Dan 5:3 6:INGINER 7:DE BAZA 8:Nedeterminat 9:????? 10:8.00 11:2.04 12:20 13:0 "
                  "14:3 15:1 16:0 17:2 18:3 29:5",
                  "3:TOTAL LOC DE MUNCA :  1 - Atelier 12:20 13:0 14:3 15:1 16:0 29:5",
                  "2:TOTAL COMISIA DE PLATA :  2 12:20 13:0 14:3 15:1 16:0 29:5",
                  "1:TOTAL GENERAL : 12:41 13:1 14:5 15:1 16:4 29:10",
              }));
    EXPECT_EQ(page.title, QStringLiteral("Lista planificarii concediilor de odihna la angajati"));
    EXPECT_EQ(page.month, QStringLiteral(" luna : 05.2024"));
    EXPECT_EQ(page.top, 60);
    EXPECT_EQ(page.bottom, 30);
    // The list has 29 columns, so the closing line runs under all of them.
    EXPECT_EQ(page.lastThick, 29);
    // A sub-section chosen: its name in the second title line, the top margin 15 larger.
    DBConn->Execute(QStringLiteral("UPDATE pExtensii SET Cod_SSEc=0 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5"));
    // With the group and total levels off, the three rows counted below are the three employees.
    liststesting::ListState(w).level(1, false).level(2, false).level(3, false);
    toggle(w, QStringLiteral("ck_Filt(4)"));
    WindowControls(w).SetID(QStringLiteral("DBcb_SSect"), Value(int32_t(0)));
    const Page section = printLeave(w);
    ASSERT_EQ(section.previews, 1);
    EXPECT_EQ(section.rows.size(), 3);
    EXPECT_EQ(section.month, QStringLiteral("  Sectia: -nedefinit luna : 05.2024"));
    // The window's top margin is 60 and the section line adds 15, which makes 75.
    EXPECT_EQ(section.top, 75);
}

// Goes through the two outcomes that depend on the statement itself: the access clause must be
// part of it, and its failure must be reported under this list's own recordset name.
TEST_F(LeaveListTest, ThePlannedLeaveListKeepsToTheGrantedWorkPlacesAndReportsItsFailure) {
    GCf_AccLimLM = 1;
    AccesLM = false;
    lists::frmC_CfgLstStatis* w = openStatis();
    ASSERT_TRUE(w);
    chooseOrder(w, 1);
    liststesting::ListState(w).level(1, false).level(2, false).level(3, false);
    const Page page = printLeave(w);
    ASSERT_EQ(page.previews, 1);
    QStringList names;
    // Column 4 holds the name and column 5 the number, so the text between " 4:" and " 5:" is the
    // name. The levels are off, so no header or total row gets in between.
    for (const QString& r : page.rows) names << r.section(QStringLiteral(" 4:"), 1).section(QStringLiteral(" 5:"), 0, 0);
    EXPECT_EQ(names, (QStringList{"Popescu Ion", "Vasilescu Dan"}));
    // A database that refuses the statement: the list's message, an empty status line.
    DBConn->Execute(QStringLiteral("ALTER TABLE pConcStat RENAME TO pConcStatAlta"));
    const Page failed = printLeave(w);
    // The table gets its name back as soon as the failing run is over, before the results are
    // compared.
    DBConn->Execute(QStringLiteral("ALTER TABLE pConcStatAlta RENAME TO pConcStat"));
    EXPECT_EQ(failed.previews, 0);
    EXPECT_TRUE(boxes.texts.join(QLatin1Char('\n')).contains(QStringLiteral("Eroare la obtinerea recordset-ului RcsStatisCoPl")));
    EXPECT_TRUE(host.logged(HostServices::LogError, QStringLiteral("modLsStatis::GetRcsStatisCoPl")));
    EXPECT_EQ(workspace()->statusText(), QString());
    EXPECT_FALSE(zhost->busy());
}

// The twelve months shown end with the month before the working month. Columns 11 to 22 hold the
// paid days and 23 their sum, 24 to 35 the calendar days and 36 their sum. Popescu's second pair
// is June 2023, so his 3 and 5 stand in columns 12 and 25.
TEST_F(LeaveListTest, TheSickDaysListWritesTheTwelveClosedMonths) {
    lists::frmC_CfgLstStatis* w = openStatis();
    ASSERT_TRUE(w);
    chooseType(w, 2);
    chooseSubType(w, 0);
    const Page page = printLeave(w);
    ASSERT_EQ(page.previews, 1);
    // The sick days of the last twelve months with every level on, ordered by function and name: Popescu has 3
    // paid and 5 calendar days in the second month shown (June 2023), Ionescu
    // none, Vasilescu 1 paid day in the oldest month, 2 paid and 4 calendar days
    // in the last.
    EXPECT_EQ(page.rows,
              (QStringList{
                  "2:COMISIA DE PLATA :  1",
                  "3:LOC DE MUNCA :  1 - Atelier",
                  "3:1 4:Popescu Ion 5:1 6:INGINER 7:DE BAZA 8:Nedeterminat 9:TESA 10:8.00 12:3 23:3 25:5 36:5",
                  "3:TOTAL LOC DE MUNCA :  1 - Atelier 23:3 36:5",
                  "3:LOC DE MUNCA :  2 - Birou",
                  "3:2 4:Ionescu Maria 5:2 6:ECONOMIST 7:SECUNDAR 8:Nedeterminat 9:TESA 10:8.00 23:0 36:0",
                  "3:TOTAL LOC DE MUNCA :  2 - Birou 23:0 36:0",
                  "2:TOTAL COMISIA DE PLATA :  1 23:3 36:5",
                  "2:COMISIA DE PLATA :  2",
                  "3:LOC DE MUNCA :  1 - Atelier",
                  "3:3 4:Vasilescu Dan 5:3 6:INGINER 7:DE BAZA 8:Nedeterminat 9:????? 10:8.00 11:1 22:2 23:3 35:4 36:4",
                  "3:TOTAL LOC DE MUNCA :  1 - Atelier 23:3 36:4",
                  "2:TOTAL COMISIA DE PLATA :  2 23:3 36:4",
                  "1:TOTAL GENERAL : 23:6 36:9",
              }));
    EXPECT_EQ(page.title, QStringLiteral("Lista foilor de boala la angajati in ultimele 12 luni"));
    EXPECT_EQ(page.month, QStringLiteral("luna : 05.2024"));
    EXPECT_EQ(page.lastThick, 36);
    // The month numbers over the day columns, by the working month.
    struct Header {
        int year, month;
        const char* numbers;
    };
    // The numbers start with the working month itself, a year earlier, and wrap after 12: for May
    // 2024 they run from 5 (May 2023) to 4 (April 2024). December and January are the edges: the
    // first wraps at once, the second not at all.
    const Header headers[] = {{2024, 5, "5 6 7 8 9 10 11 12 1 2 3 4"},
                              {2024, 12, "12 1 2 3 4 5 6 7 8 9 10 11"},
                              {2025, 1, "1 2 3 4 5 6 7 8 9 10 11 12"}};
    for (const Header& h : headers) {
        SCOPED_TRACE(h.month);
        if (h.month != 5) {
            // Without employees and leave rows in that month the list would be empty and show no
            // preview, so they are copied from May 2024. The new leave rows have no day texts,
            // which doesn't matter because only the captions are compared.
            liststesting::CopyWorkingMonth(*DBConn, h.year, h.month);
            DBConn->Execute(QStringLiteral("INSERT INTO pConcStat (Cod_Unit, Anul, Luna, Marca) SELECT Cod_Unit, %1, "
                                           "%2, Marca FROM pConcStat WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5")
                                .arg(h.year)
                                .arg(h.month));
        }
        GCf_A_s = int16_t(h.year);
        GCf_L_s = int16_t(h.month);
        const Page p = printLeave(w);
        ASSERT_EQ(p.previews, 1);
        QStringList expected;
        const QStringList numbers = QString::fromLatin1(h.numbers).split(QLatin1Char(' '));
        // The same twelve numbers stand over both blocks, from columns 11 and 24. For May 2024 the
        // captions begin "11:5 12:6" and the second block "24:5 25:6"; the sum columns 23 and 36
        // have nothing in this row.
        for (int block : {11, 24})
            for (int i = 0; i < 12; ++i) expected << QString::number(block + i) + QLatin1Char(':') + numbers[i];
        EXPECT_EQ(p.captions, expected.join(QLatin1Char(' ')));
    }
    // Back to May 2024, the month in which this test began.
    GCf_A_s = 2024;
    GCf_L_s = 5;
}

// The remainder is what was due, with corrections, supplements and last year's rest, less what was
// taken and compensated. Popescu has 21 + 4 - 20 - 2 = 3, Vasilescu 20 + 3 + 1 - 30 = -6. A
// negative remainder is printed and summed as it is, so the general total is 3 + 0 - 6 = -3.
TEST_F(LeaveListTest, TheTakenLeaveListWritesWhatWasTakenCompensatedAndLeft) {
    const char* const statements[] = {
        // Popescu: 21 due, 4 left over, 20 taken, 2 compensated: 3 remain; 3 days in
        // July and 2 in August. Vasilescu took more than he had: -6.
        "UPDATE pConcStat SET CoEf='             3 2' WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=1",
        "UPDATE pCorvalt SET zCon_Ctot=0, zCon_Stot=0, zCon_Etot=20 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND "
        "Marca=1",
        "UPDATE pExtensii SET ZCompCoAnt=2, ZCompConc=0 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=1",
        "UPDATE pCorvalt SET zCon_Etot=30 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=3",
        "UPDATE pExtensii SET ZCompCoAnt=0, ZCompConc=0 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca IN (2, 3)",
        "UPDATE pCorvalt SET zCon_Etot=0 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=2",
        // Ionescu has no hire date.
        "UPDATE pPerson SET DataUnit=NULL WHERE Cod_Unit=1 AND Marca=2",
    };
    for (const char* sql : statements) DBConn->Execute(QLatin1String(sql));
    lists::frmC_CfgLstStatis* w = openStatis();
    ASSERT_TRUE(w);
    chooseType(w, 1);
    chooseOrder(w, 1);
    // Columns 16 to 27 are the months here, so the 3 days of July are in column 22 and the 2 of
    // August in 23. Ionescu has no hire date and her row simply ends before column 31.
    const Page page = printLeave(w);
    ASSERT_EQ(page.previews, 1);
    // The taken leave list without the client's objects: 31 columns, b = 8.
    EXPECT_EQ(page.rows,
              (QStringList{
                  "2:COMISIA DE PLATA :  1",
                  "3:LOC DE MUNCA :  1 - Atelier",
                  "3:1 4:Popescu Ion 5:1 6:INGINER 7:Nedeterminat 8:TESA 9:8.00 10:4.02 11:21 12:0 13:0 14:0 15:4 "
                  "22:3 23:2 28:20 29:2 30:3 31:01/03/2020",
                  "3:TOTAL LOC DE MUNCA :  1 - Atelier 11:21 12:0 13:0 14:0 15:4 28:20 29:2 30:3",
                  "3:LOC DE MUNCA :  2 - Birou",
                  "3:2 4:Ionescu Maria 5:2 6:ECONOMIST 7:Nedeterminat 8:TESA 9:8.00 10:0.00 11:0 12:0 13:0 14:0 15:0 "
                  "28:0 29:0 30:0",
                  "3:TOTAL LOC DE MUNCA :  2 - Birou 11:0 12:0 13:0 14:0 15:0 28:0 29:0 30:0",
                  "2:TOTAL COMISIA DE PLATA :  1 11:21 12:0 13:0 14:0 15:4 28:20 29:2 30:3",
                  "2:COMISIA DE PLATA :  2",
                  "3:LOC DE MUNCA :  1 - Atelier",
                  "3:3 4:Vasilescu Dan 5:3 6:INGINER 7:Nedeterminat 8:????? 9:8.00 10:2.04 11:20 12:0 13:3 14:1 15:0 "
                  "28:30 29:0 30:-6 31:10/01/2022",
                  "3:TOTAL LOC DE MUNCA :  1 - Atelier 11:20 12:0 13:3 14:1 15:0 28:30 29:0 30:-6",
                  "2:TOTAL COMISIA DE PLATA :  2 11:20 12:0 13:3 14:1 15:0 28:30 29:0 30:-6",
                  "1:TOTAL GENERAL : 11:41 12:0 13:3 14:1 15:4 28:50 29:2 30:-3",
              }));
    EXPECT_EQ(page.title, QStringLiteral("Lista efectuarii concediilor de odihna la angajati"));
    EXPECT_EQ(page.lastThick, 31);
    EXPECT_EQ(page.header, QStringLiteral("1:Nr. Crt. 4:Nume si prenume 5:Marca 6:Functia 7:Tip contr. 8:Retea 9:Norma "
                                          "10:Vech. 11:Normal cuvenit 12:Corec- tie 13:Supli- mentar 14:Supl2 "
                                          "15:Rest. an ant. 16:Concediu efectuat 28:Total efectuat 29:Total compen. "
                                          "30:Ramas 31:Data ang."));
    // With the client's objects: 33 columns, the ledger and the salary after the network,
    // the rest two columns on. The network is the client's text: Popescu's network 0 is
    // "TESA", with no association account; Vasilescu's 5 is not in the list, so his
    // network cell is empty.
    const liststesting::ClientObjects objects(*DBConn);
    // Created after the first print, because the list changes its layout once these objects are in
    // the database, and the rows above expect the narrower form.
    const Page client = printLeave(w);
    ASSERT_EQ(client.previews, 1);
    // The groups are the same in both forms, so the row indexes below can be read off the first
    // list: 2 is Popescu, 3 the total of his work place, 10 Vasilescu. Columns after the network
    // move by two: the 21 days due go from column 11 to 13.
    ASSERT_EQ(client.rows.size(), page.rows.size());
    EXPECT_EQ(client.rows[2], QStringLiteral("3:1 4:Popescu Ion 5:1 6:INGINER 7:Nedeterminat 8:TESA 10:4300 11:8.00 "
                                             "12:4.02 13:21 14:0 15:0 16:0 17:4 24:3 25:2 30:20 31:2 32:3 "
                                             "33:01/03/2020"));
    EXPECT_TRUE(client.rows[10].startsWith(QStringLiteral("3:3 4:Vasilescu Dan 5:3 6:INGINER 7:Nedeterminat 10:")))
        << client.rows[10].toStdString();
    EXPECT_EQ(client.rows[3],
              QStringLiteral("3:TOTAL LOC DE MUNCA :  1 - Atelier 13:21 14:0 15:0 16:0 17:4 30:20 31:2 32:3"));
    EXPECT_TRUE(client.header.contains(QStringLiteral("8:Retea 9:Ledger 10:Salar 11:Norma")));
    EXPECT_TRUE(client.header.endsWith(QStringLiteral("33:Data ang.")));
    EXPECT_EQ(client.lastThick, 33);
    EXPECT_FALSE(zhost->busy());
}

// Follows each list through to the written PDF and reads the text back, which shows that the page
// headers and the page count reach the paper and not just the grid.
TEST_F(LeaveListTest, EachLeaveListPrintsItsTitleLinesToPdf) {
    // The checks below all read the PDF's text, so without the tool there would be nothing to
    // compare and the test is skipped, not failed.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) GTEST_SKIP() << "no pdftotext";
    // The inactive employee and the vacant post have leave rows too: neither is listed.
    DBConn->Execute(QStringLiteral("INSERT INTO pConcStat (Cod_Unit, Anul, Luna, Marca, CoPl, CoEf, zB_LucLun) SELECT "
                                   "Cod_Unit, Anul, Luna, Marca, ' 9', ' 9', ' 9' FROM pCorvalt WHERE Cod_Unit=1 AND "
                                   "Anul=2024 AND Luna=5 AND Marca IN (11, 9001)"));
    lists::frmC_CfgLstStatis* w = openStatis();
    ASSERT_TRUE(w);
    // The folder has to exist before the first list is written into it.
    QDir().mkpath(corvalt::testing::testFolder("CORVALT_LISTS_ARTEFACTS"));
    struct Case {
        int type;
        int subType;
        const char* file;
        // Written without blanks because the page text is compared with all white space removed.
        const char* title;
    };
    const Case cases[] = {
        {0, -1, "statis-planned-leave.pdf", "Listaplanificariiconcediilordeodihnalaangajati"},
        {1, -1, "statis-taken-leave.pdf", "Listaefectuariiconcediilordeodihnalaangajati"},
        {2, 0, "statis-sick-days.pdf", "Listafoilordeboalalaangajatiinultimele12luni"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        chooseType(w, c.type);
        if (c.subType >= 0) chooseSubType(w, c.subType);
        const Page page = printLeave(w, corvalt::testing::testFolder("CORVALT_LISTS_ARTEFACTS", "/") + QLatin1String(c.file));
        ASSERT_EQ(page.previews, 1);
        QStringList lines;
        for (QString line : page.pdfText.split(QLatin1Char('\n'))) {
            // The layout mode pads a line with blanks according to the positions on the page, and
            // the number of blanks can change with the font. Removing them leaves the title and
            // the page number joined, as in "...angajatiPagina:1/1".
            line.remove(QRegularExpression(QStringLiteral("\\s")));
            if (!line.isEmpty()) lines << line;
        }
        // The title shares its line with the page number at the right.
        EXPECT_TRUE(lines.contains(QLatin1String(c.title) + QStringLiteral("Pagina:1/1"))) << page.pdfText.toStdString();
        EXPECT_TRUE(lines.contains(QStringLiteral("luna:05.2024"))) << page.pdfText.toStdString();
        for (const char* absent : {"Lungu", "vacant"}) EXPECT_FALSE(page.pdfText.contains(QLatin1String(absent)));
        for (const QString& r : page.rows)
            for (const char* absent : {"5:11 ", "5:9001 "}) EXPECT_FALSE(r.contains(QLatin1String(absent)));
    }
}

// Each list builds its own statement, so each has to be shown to choose the archive tables and to
// add the access clause. The last case combines the two, where the grants themselves must come
// from the archived month.
TEST_F(LeaveListTest, EachLeaveListReadsTheMonthInContextForTheGrantedWorkPlaces) {
    struct Case {
        const char* name;
        int type, subType;
        bool archived, restricted;
        QStringList persons;
    };
    // April 2024 has leave rows for 1, 2 and 3 (the shared fixture's), not for 5;
    // "operator" sees work place 1 (Popescu, Vasilescu) in both months.
    const QStringList all = {"Popescu Ion", "Ionescu Maria", "Vasilescu Dan"};
    const QStringList granted = {"Popescu Ion", "Vasilescu Dan"};
    const Case cases[] = {
        {"planned, archived", 0, -1, true, false, all},   {"planned, restricted", 0, -1, false, true, granted},
        {"taken, archived", 1, -1, true, false, all},     {"taken, restricted", 1, -1, false, true, granted},
        {"sick days, archived", 2, 0, true, false, all},  {"sick days, restricted", 2, 0, false, true, granted},
        {"sick days, archived and restricted", 2, 0, true, true, granted},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both values are set in every case, also in the unrestricted ones, so that no case
        // inherits the restriction of the one before.
        GCf_AccLimLM = c.restricted ? 1 : 0;
        AccesLM = !c.restricted;
        // Entered before the window opens and left after it is deleted, so the window sees one
        // month during its whole life.
        if (c.archived) enterArchive();
        lists::frmC_CfgLstStatis* w = openStatis();
        ASSERT_TRUE(w);
        chooseType(w, c.type);
        if (c.subType >= 0) chooseSubType(w, c.subType);
        chooseOrder(w, 1);
        const Page page = printLeave(w);
        QStringList persons;
        // Only person rows fill column 4. The blank in " 4:" keeps column 14 of the total rows
        // from matching.
        for (const QString& r : page.rows)
            if (r.contains(QStringLiteral(" 4:")))
                persons << r.section(QStringLiteral(" 4:"), 1).section(QStringLiteral(" 5:"), 0, 0);
        EXPECT_EQ(persons, c.persons);
        // The sick-day list writes its month line without the leading blank that the other two
        // have; the difference is part of the expected text.
        EXPECT_EQ(page.month, (c.type == 2 ? QStringLiteral("luna : ") : QStringLiteral(" luna : ")) +
                                  (c.archived ? QStringLiteral("04.2024") : QStringLiteral("05.2024")));
        delete w;
        QApplication::processEvents();
        if (c.archived) leaveArchive();
    }
}

}  // namespace
}  // namespace corvalt::lists::statistest

// The WHERE tail and the ORDER BY that every list appends, from the list window's
// state: the exact texts, the filter switches cleared for the empty filters, the
// user's access limits (the account with an apostrophe, the archived month) and the
// trace record.
#include <QFile>
#include <QRadioButton>
#include <QTemporaryDir>

#include "lists/ListClauses.h"
#include "lists/ListWindow.h"
#include "lists/tests/listcore_support.h"
#include "shell/modApp.h"

namespace corvalt::lists::listcoretest {
namespace {

using corvalt::Value;
namespace ctl = lists::ctl;

// cleared() and the expected lists both follow this order, so their joined texts can be compared
// directly.
const QStringList kSwitches = {QStringLiteral("ck_Filt(0)"),   QStringLiteral("ck_Filt(1)"),
                               QStringLiteral("ck_Filt(2)"),   QStringLiteral("ck_Filt(3)"),
                               QStringLiteral("ck_FiltMarca"), QStringLiteral("ck_FiltSubSectia"),
                               QStringLiteral("ck_FiltFunctia"), QStringLiteral("ck_FiltBanca")};

// Each test puts the list window into a known state, calls one of the modLsStPl functions and
// compares the SQL text exactly, blanks and letter case included. Building a WHERE tail also
// changes the window, so cleared() is read after the call.
class ClausesTest : public ListCoreTest {
protected:
    // The defaults mean an empty filter, so a case names just the fields it needs. For the combos
    // 0 is a real choice and -1 is none; set() sends -2 as -1 too.
    struct Filters {
        const char* acti = "";
        const char* cosf = "";
        int cosfOp = 0;
        const char* locm = "";
        int locmOp = 0;
        int tipAnga = -2;  // -2: nothing chosen
        int tipContr = -2;
        const char* marca = "";
        int subSectia = -1;
        int functia = -1;
        int banca = -1;
        bool filtBanca = false;
    };

    // The filters typed, every switch ticked beforehand.
    void set(const Filters& f) {
        auto s = state();
        // Ticked first: the window empties the input of a switch it sees cleared.
        for (const QString& sw : kSwitches) s.tick(sw, true);
        // The loop has ticked this switch with the others; here it takes the case's own value. It
        // is unticked unless the case asks for it, which lets a test choose a bank without
        // switching its filter on.
        s.tick(QStringLiteral("ck_FiltBanca"), f.filtBanca);
        s.text(QStringLiteral("DBtx_Acti"), QLatin1String(f.acti))
            .text(QStringLiteral("DBtx_CoSF"), QLatin1String(f.cosf))
            .text(QStringLiteral("DBtx_LocM"), QLatin1String(f.locm))
            .text(QStringLiteral("DBtx_Marca"), QLatin1String(f.marca))
            .id(QStringLiteral("cb_Op(0)"), Value(int32_t(f.cosfOp)))
            .id(QStringLiteral("cb_OpLM(0)"), Value(int32_t(f.locmOp)))
            .id(QStringLiteral("DBcb_TipAnga"), f.tipAnga == -2 ? Value(int32_t(-1)) : Value(int32_t(f.tipAnga)))
            .id(QStringLiteral("DBcb_TipContr"), f.tipContr == -2 ? Value(int32_t(-1)) : Value(int32_t(f.tipContr)))
            .id(QStringLiteral("DBcb_SubSectia"), Value(int32_t(f.subSectia)))
            .id(QStringLiteral("DBcb_Functia"), Value(int32_t(f.functia)))
            .id(QStringLiteral("DBcb_Banca"), Value(int32_t(f.banca)));
    }
    // The order buttons free of each other, for the states no click can make: none
    // chosen, or two.
    void detachOrderButtons() {
        // Qt unchecks the sibling of an auto-exclusive radio button when another is checked and
        // won't let the checked one be cleared by itself. The change stays on the window's
        // buttons, so call this after the cases that need normal buttons.
        for (int i = 0; i < ctl::x_Ord.count; ++i)
            if (auto* b = window->findChild<QRadioButton*>(lists::ElementOf(ctl::x_Ord, i))) b->setAutoExclusive(false);
    }
    // The names of the switches now unticked, in the order of kSwitches. A switch that set() left
    // unticked is listed as well, not just those the call under test has cleared.
    QStringList cleared() {
        QStringList out;
        const WindowControls w(window);
        for (const QString& sw : kSwitches)
            if (w.Value(sw).toInt32() == 0) out << sw;
        return out;
    }
};

// A value that yields no condition must also lose its switch: work places "0,5" give an empty text
// and clear ck_Filt(1). Activity has no switch in kSwitches, so its case expects all of them
// cleared although it gives a condition.
TEST_F(ClausesTest, TheWindowFiltersGiveTheirConditionsAndClearTheEmptyOnes) {
    struct Case {
        const char* name;
        Filters filters;
        const char* where;
        QStringList kept;  // the switches left ticked; all others cleared
    };
    const QStringList none;
    const Case cases[] = {
        {"nothing chosen", {}, "", none},
        {"commissions in the list", {.cosf = "3, 7"}, " AND Ex.CoSF in ( 3,7 ) ", {QStringLiteral("ck_Filt(0)")}},
        {"commissions not in the list", {.cosf = "3, 7", .cosfOp = 1}, " AND Ex.CoSF not in( 3,7 ) ",
         {QStringLiteral("ck_Filt(0)")}},
        {"a commission text without a number", {.cosf = "abc"}, "", none},
        {"work places beginning with 0", {.locm = "0,5"}, "", none},
        {"work places not in, a piece that is no number left out", {.locm = "2, x, 3", .locmOp = 1},
         " AND Ps.Cod_LocM not in( 2,3 ) ", {QStringLiteral("ck_Filt(1)")}},
        {"activity 0", {.acti = "0"}, " AND Ex.Cod_Acti=0", none},
        {"employee numbers", {.marca = "12,15"}, " AND Ps.Marca in (12,15)", {QStringLiteral("ck_FiltMarca")}},
        {"the combos", {.tipAnga = 1, .tipContr = 0, .subSectia = 0, .functia = 10},
         " AND Ps.TipAnga=1 AND Ps.TipContr=0 AND Ex.Cod_SSEc = 0 AND ps.Cod_Func = 10",
         {QStringLiteral("ck_Filt(2)"), QStringLiteral("ck_Filt(3)"), QStringLiteral("ck_FiltSubSectia"),
          QStringLiteral("ck_FiltFunctia")}},
        {"a bank chosen, its switch not ticked", {.banca = 10}, "", none},
        {"a bank chosen and ticked", {.banca = 10, .filtBanca = true}, " AND pn.codbanca = 10",
         {QStringLiteral("ck_FiltBanca")}},
    };
    for (const Case& c : cases) {
        // set() ticks the switches again for each case, since the call before has cleared some of
        // them.
        SCOPED_TRACE(c.name);
        set(c.filters);
        EXPECT_EQ(modLsStPl::GetExtraWhere(), QLatin1String(c.where));
        // What should be cleared is the full list less the kept ones: for commissions "3, 7"
        // everything but ck_Filt(0).
        QStringList expected = kSwitches;
        for (const QString& k : c.kept) expected.removeAll(k);
        EXPECT_EQ(joined(cleared()), joined(expected));
    }
}

TEST_F(ClausesTest, AccessLimitsFollowTheFiltersForTheAccountAndTheMonth) {
    QTemporaryDir dir;
    // The trace must be on before the first call, because its text is looked for in the file at
    // the end.
    TraceFile = dir.filePath(QStringLiteral("trace.sql"));
    modApp::SetSynchronousExecLog(true);
    CurrentUser.Account = QStringLiteral("o'brien");
    GCf_AccLimVIP = 1;
    GCf_AccLimLM = 1;
    set({.cosf = "1"});
    // The two blanks before AND Ps.VIP are meant: one closes the commission list, the other opens
    // the next condition. The apostrophe of the account is doubled, as an SQL literal needs.
    const QString working = QStringLiteral(
        " AND Ex.CoSF in ( 1 )  AND Ps.VIP=0 AND Ps.Cod_LocM IN (SELECT Cod_LocM FROM pLMAcces WHERE Cod_Unit=1 AND "
        "Anul=2024 AND Luna=5 AND CUser='o''brien')");
    EXPECT_EQ(modLsStPl::GetExtraWhere(), working);
    liststesting::UseListConfiguration(true);
    // Set again so that the check does not depend on what UseListConfiguration leaves in them. The
    // archived month must now give pArhLMAcces and Luna=4.
    GCf_AccLimVIP = 1;
    GCf_AccLimLM = 1;
    set({});
    EXPECT_EQ(modLsStPl::GetExtraWhere(),
              QStringLiteral(" AND Ps.VIP=0 AND Ps.Cod_LocM IN (SELECT Cod_LocM FROM pArhLMAcces WHERE Cod_Unit=1 AND "
                             "Anul=2024 AND Luna=4 AND CUser='o''brien')"));
    // The rights lift the limits.
    AccesVIP = true;
    // Both limits are still 1 here, so the empty text comes from the rights alone.
    AccesLM = true;
    EXPECT_EQ(modLsStPl::GetExtraWhere(), QString());
    // Flushed before the file is opened, so that the records are there to read.
    modApp::FlushExecLog();
    QFile trace(TraceFile);
    ASSERT_TRUE(trace.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(trace.readAll()).contains(working));
    modApp::SetSynchronousExecLog(false);
    // The folder goes away with the test, so the global path must not keep pointing into it.
    TraceFile.clear();
}

// The chosen levels come first, commission before work place, and the option's columns follow when
// the person level is on. With commission and work place alone, option 2 adds nothing: " ORDER BY
// Ex.CoSF,Ps.Cod_LocM".
TEST_F(ClausesTest, TheOrderFollowsTheOptionAndTheLevels) {
    struct Case {
        bool person, workPlace, commission;
        int option;  // -1: no button set
        const char* orderBy;
    };
    // Some options change their columns with the levels: option 5 sorts by LM.Cod_LocM for persons
    // alone but by Ps.Cod_LocM once work places are on. Option 6 gives no ORDER BY with all
    // levels, yet Ps.Marca with none.
    const Case cases[] = {
        {true, false, false, 0, " ORDER BY Ps.Cod_Func,Ps.Nume_Pren"},
        {true, true, false, 0, " ORDER BY Ps.Cod_LocM,Ps.Cod_Func,Ps.Nume_Pren"},
        {true, false, true, 0, " ORDER BY Ex.CoSF,Ps.Cod_Func,Ps.Nume_Pren"},
        {true, true, true, 0, " ORDER BY Ex.CoSF,Ps.Cod_LocM,Ps.Cod_Func,Ps.Nume_Pren"},
        {true, true, true, 3, " ORDER BY Ex.CoSF,Ps.Cod_LocM,Pn.CNP"},
        {true, true, false, 4, " ORDER BY LM.Den_LocM,Ps.Nume_Pren"},
        {true, true, true, 4, " ORDER BY Ex.CoSF,LM.Den_LocM, Ps.Nume_Pren"},
        {true, false, false, 5, " ORDER BY LM.Cod_LocM"},
        {true, true, false, 5, " ORDER BY Ps.Cod_LocM"},
        {true, false, true, 5, " ORDER BY Ex.CoSF, Ps.Cod_LocM"},
        {true, true, true, 5, " ORDER BY Ex.CoSF,Ps.Cod_LocM"},
        {true, true, true, 6, ""},
        {true, false, true, 7, " ORDER BY Ex.CoSF, LM.Den_LocM, Fu.Den_Func, Ps.Marca"},
        {true, true, false, 10, " ORDER BY LM.Cod_LocM, Ps.Cod_Func, Ps.Nume_Pren"},
        {false, true, true, 2, " ORDER BY Ex.CoSF,Ps.Cod_LocM"},
        {false, true, false, 2, " ORDER BY Ps.Cod_LocM"},
        {false, false, true, 2, " ORDER BY Ex.CoSF"},
        {false, false, false, 6, " ORDER BY Ps.Marca"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.person << c.workPlace << c.commission << " option " << c.option);
        auto s = state();
        s.level(0, c.person).level(1, c.workPlace).level(2, c.commission).order(c.option);
        EXPECT_EQ(modLsStPl::GetOrderBy(), QLatin1String(c.orderBy));
    }
    // No button set counts as option 0; two set, the last one found counts.
    detachOrderButtons();
    state().level(0, true).level(1, false).level(2, false).noOrder();
    EXPECT_EQ(modLsStPl::GetOrderBy(), QStringLiteral(" ORDER BY Ps.Cod_Func,Ps.Nume_Pren"));
    // Both stay checked only because the buttons were detached. Option 2 wins over option 1, and
    // with the person level alone it gives Ps.Marca.
    WindowControls(window).SetValue(QStringLiteral("x_Ord(1)"), Value(true));
    WindowControls(window).SetValue(QStringLiteral("x_Ord(2)"), Value(true));
    EXPECT_EQ(modLsStPl::GetOrderBy(), QStringLiteral(" ORDER BY Ps.Marca"));
}

TEST_F(ClausesTest, TheFormsForOneDerivedTable) {
    set({.cosf = "3,7", .locm = "12,15", .tipAnga = 1, .filtBanca = true});
    // The list forms take several numbers, this one just the first: "3,7" becomes CoSF=3 and
    // "12,15" becomes Cod_LocM=12.
    EXPECT_EQ(modLsStPl::GetExtraWhereT(), QStringLiteral(" AND t.CoSF=3 AND t.Cod_LocM=12 AND t.TipAnga=1"));
    // Only the contract type is cleared for being empty; the switches of the filters this form
    // does not use stay ticked. That is why filtBanca is set above: otherwise set() itself would
    // leave ck_FiltBanca unticked and it would show up here.
    EXPECT_EQ(joined(cleared()), QStringLiteral("ck_Filt(3)"));
    set({.cosf = " 3"});
    EXPECT_EQ(modLsStPl::GetExtraWhereT(), QString()) << "a text beginning with a blank sorts before \"0\"";
    auto s = state();
    s.level(0, true).level(1, true).level(2, true).order(3);
    EXPECT_EQ(modLsStPl::GetOrderByT(), QStringLiteral(" ORDER BY t.CoSF,t.Cod_LocM,t.CNP"));
    // The same state is changed step by step, so the person and commission levels are still on and
    // just the work place drops out.
    s.level(1, false).order(7);
    EXPECT_EQ(modLsStPl::GetOrderByT(), QStringLiteral(" ORDER BY t.CoSF,t.Cod_Func,t.Nume_Pren"))
        << "an option beyond 3 counts as option 0";
    // Without the person level the option's columns go too, and the commission remains.
    s.level(0, false);
    EXPECT_EQ(modLsStPl::GetOrderByT(), QStringLiteral(" ORDER BY t.CoSF"));
}

}  // namespace
}  // namespace corvalt::lists::listcoretest

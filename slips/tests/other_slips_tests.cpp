// The extended slip, the client's slip and the payment slips: which layout each model
// opens and what its procedure fills, the second family of columns, the client's
// filter as bound values, the client's line positions, the e-mail export and the
// failures while drawing.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <map>
#include <set>

#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/Dialect.h"
#include "data/RoutineRegistry.h"
#include "platform/value/Error.h"
#include "platform/value/testing/TestFolders.h"
#include "slips/FlutLayout.h"
#include "slips/frmPPFlut.h"
#include "slips/tests/slips_support.h"

namespace corvalt::slips {

using slips::FlutLayout;
using Family = FlutLayout::Family;
using Rule = FlutLayout::Rule;

namespace {

// The employees of the slip lines, once each.
std::set<int> employeesOfLines() {
    // Walks the shared recordset and leaves it at its end, so a caller that needs the lines again
    // from the start must call MoveFirst. Marca is read by name because its position differs:
    // field 2 in the standard slip's lines, field 3 in the extended slip's. A missing or empty
    // recordset gives an empty set.
    std::set<int> out;
    auto& rs = slips::RstFlutLines;
    if (!rs || rs->IsEmpty()) return out;
    rs->MoveFirst();
    while (!rs->Eof()) {
        out.insert(rs->Fields()->Item("Marca")->Value().toInt32());
        rs->MoveNext();
    }
    return out;
}

// The texts of the slip lines, each "C1|C2|C3|C4|C5".
QStringList linesText() {
    // Fields 12 to 16 are the five texts of a line. An empty text still gets its place, so each
    // line has four bars: Avans||1000.00|| has only a first and a third text. Like
    // employeesOfLines, this leaves the recordset at its end.
    QStringList out;
    auto& rs = slips::RstFlutLines;
    if (!rs || rs->IsEmpty()) return out;
    rs->MoveFirst();
    while (!rs->Eof()) {
        QStringList t;
        for (int i = 12; i <= 16; ++i) t << rs->Fields()->Item(i)->Value().toText();
        out << t.join(QLatin1Char('|'));
        rs->MoveNext();
    }
    return out;
}

// The widths of either family, copied out of a layout by first and second below. Being a copy, the
// value can be kept and compared after the layout has been measured again.
struct Widths {
    int16_t c[5];
    bool operator==(const Widths& o) const { return std::equal(c, c + 5, o.c); }
};
std::ostream& operator<<(std::ostream& os, const Widths& w) {
    return os << w.c[0] << ',' << w.c[1] << ',' << w.c[2] << ',' << w.c[3] << ',' << w.c[4];
}
Widths first(const FlutLayout& f) {
    return {{f.c1, f.c2, f.c3, f.c4, f.c5}};
}
Widths second(const FlutLayout& f) {
    return {{f.cr1, f.cr2, f.cr3, f.cr4, f.cr5}};
}

class OtherSlips : public slipstest::SlipsTest {
protected:
    void SetUp() override {
        // The base fixture goes first, since the updates change rows of the month it puts in
        // place. The amounts decide who has a payment slip: the advance slip holds employees 1 and
        // 3, the others employee 1 alone, and employee 2 has none.
        SlipsTest::SetUp();
        // Employee 1 has every payment of the month, employee 3 an advance only.
        exec(QStringLiteral("UPDATE pExtensii SET Avans=1000, PremBrut1=300, PremAva1=100, PremBrut2=200, "
                            "Stimulente=150, StimAva=50, PremCon=400, PremVac=500, PremAn=2500, PremAnAva=1000 "
                            "WHERE Marca=1"));
        exec(QStringLiteral("UPDATE pExtensii SET Avans=800 WHERE Marca=3"));
    }
    // A layout with the fixture's font, on the slip connection.
    template <class Layout>
    static std::unique_ptr<Layout> layout() {
        // The connection is opened only when there is none, so layouts made one after the other in
        // a test share it, with its temporary tables and views.
        if (!slips::DBConnFlut) openSlipConnection();
        auto f = std::make_unique<Layout>();
        f->orderBy = QStringLiteral(" ORDER BY Cod_LocM, Marca, Cod_Func, Nume_Pren, nrOrdine ");
        f->NrColPerPage = 2;
        f->LiniiGoale = 4;
        f->mPP().setLFont(QFont(slipstest::kFont, 10));
        return f;
    }
    static void filter(FlutLayout& f, const slips::SlipFilter& filter) {
        // Both forms of the filter are set: the values in Filter and the condition as text in
        // ExtraWhere. With ExtraWhere alone, as the whole month's layout has it further down, the
        // query is filtered but the table is still filled for the whole month.
        f.Filter = filter;
        f.ExtraWhere = filter.Text();
    }
    static slips::SlipFilter employee(int marca) {
        slips::SlipFilter s;
        s.marca = {double(marca)};
        return s;
    }
    static slips::SlipFilter foreman(const QString& name) {
        slips::SlipFilter s;
        s.maistru = name;
        return s;
    }
    // Slip lines made by hand: `columns` fields, one line of type 11 per employee of
    // `marcas`, whose number stands in every field before the texts (so at 2 and 3).
    static void handMadeLines(int columns, const std::vector<int>& marcas) {
        openSlipConnection();
        // 17 columns make a complete line, its texts at fields 12 to 16. 5 columns leave only the
        // type and the numbers: enough for the pagination, which needs the key, but reading the
        // first text fails.
        QStringList cs;
        for (int i = 0; i < columns; ++i)
            cs << (i == 0 ? QStringLiteral("TipLinie INTEGER")
                          : i < 12 ? QStringLiteral("f%1 INTEGER").arg(i)
                                   : QStringLiteral("f%1 VARCHAR(20)").arg(i));
        slips::DBConnFlut->Execute(QStringLiteral("CREATE TEMP TABLE tHand (") + cs.join(QStringLiteral(", ")) +
                                   QLatin1Char(')'));
        for (int m : marcas) {
            QStringList v;
            for (int i = 0; i < columns; ++i)
                v << (i == 0 ? QStringLiteral("11") : i < 12 ? QString::number(m) : QStringLiteral("'T'"));
            slips::DBConnFlut->Execute(QStringLiteral("INSERT INTO tHand VALUES (") + v.join(QStringLiteral(", ")) +
                                       QLatin1Char(')'));
        }
        slips::RstFlutLines = slips::DBConnFlut->Execute(QStringLiteral("SELECT * FROM tHand"));
    }
};

// ---- Which layout each model opens --------------------------------------------------

class OtherSlipWindow : public OtherSlips {
protected:
    slipstest::StandInList list;
};

TEST_F(OtherSlipWindow, EachModelOpensItsLayoutOnItsProcedureAndTable) {
    struct Case {
        int code;
        const char* className;
        const char* table;
        std::set<int> employees;  // whose lines the procedure fills
        const char* line;         // one line of employee 1's slip, "C1|C2|C3|C4|C5"
        int liniiGoale;
    };
    // The line is matched by its beginning, so whatever follows its last bar is not checked: the
    // fifth text in most rows, and the fourth and fifth in the client's, which stops after
    // 5250.00.
    const Case cases[] = {
        {1, "ClsFlutAvans", "TGetFlAvLines", {1, 3}, "Avans||1000.00||", 4},
        {2, "ClsFluturasiX", "TGetFlutLinesX", {1, 2, 3}, "Premiu brut (1)|din care in avans|100.00|300.00|", 4},
        {3, "ClsFlutPrem1", "TGetFlP1Lines", {1}, "Din care platit in avans||100.00||", 4},
        {4, "ClsFlutPrem2", "TGetFlP2Lines", {1}, "Premiu brut (2)||200.00||", 4},
        {6, "ClsFlutStim", "TGetFlStLines", {1}, "Stimulente||150.00||", 4},
        {7, "ClsFlutPrCon", "TGetFlPCLines", {1}, "Prima de concediu||400.00||", 4},
        {8, "ClsFlutPremVac", "TGetFlPVLines", {1}, "Prima de vacanta||500.00||", 4},
        {9, "ClsFlutPremAn", "TGetFlPALines", {1}, "Premiu anual||2500.00||", 4},
        {10, "ClsFlutTervald", "TGetFlutLinesM", {1, 2, 3}, "CASS|Contributie sanatate|5250.00|", 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        list.setModel(c.code);
        // Opening the window fills the lines and paginates them, so the checks below read the
        // shared recordset and the window's layout without any further call.
        auto w = openPreview();
        ASSERT_TRUE(w);
        EXPECT_EQ(w->flut()->ClassName(), QLatin1String(c.className));
        EXPECT_EQ(w->flut()->LinesTable(), QLatin1String(c.table));
        EXPECT_EQ(w->flut()->LiniiGoale, c.liniiGoale);
        // The blank after 77 closes the table's name: a table numbered 771 would not pass.
        EXPECT_TRUE(w->flut()->LinesQuery(77).startsWith(QStringLiteral("SELECT * FROM ") + QLatin1String(c.table) +
                                                        QStringLiteral("77 ")));
        EXPECT_EQ(employeesOfLines(), c.employees);
        const QStringList lines = linesText();
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                [&](const QString& l) { return l.startsWith(QLatin1String(c.line)); }))
            << lines.join(QLatin1Char('\n')).toStdString();
        EXPECT_GE(w->flut()->GetPageNumbers(), 1);
    }
}

TEST_F(OtherSlipWindow, TheClientsSlipTakesTheForemanTypedInTheListWindow) {
    exec(QStringLiteral("UPDATE pExtensii SET IDMaistru='O''Brien' WHERE Marca=2"));
    list.setModel(10);
    // The first name is stored without the blanks typed around it, so finding employee 2 shows
    // that they are dropped on the way. The second would hold for every row if it were read as
    // part of the condition; the empty set shows that it is compared as one name.
    const std::pair<const char*, std::set<int>> cases[] = {{" O'Brien ", {2}}, {"x' OR '1'='1", {}}};
    for (const auto& [typed, expected] : cases) {
        list.setText(QStringLiteral("DBtx_Maistru"), QLatin1String(typed));
        auto w = openPreview();
        ASSERT_TRUE(w);
        EXPECT_EQ(employeesOfLines(), expected) << typed;
    }
}

TEST_F(OtherSlipWindow, APaymentSlipHoldsOnlyItsOwnLines) {
    list.setModel(3);
    auto w = openPreview();
    ASSERT_TRUE(w);
    // Whole lines are looked for, bars included, so a heading must have its text in C1 and nothing
    // in the other four.
    const QStringList lines = linesText();
    EXPECT_TRUE(lines.contains(QStringLiteral("SC Exemplu Productie SRL||||")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Fluturas premiu (1), luna 05.2024||||")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Marca 1 - Popescu Ion||||")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Premiu brut (1)||300.00||")));
    // Nothing of the monthly slip nor of the other payments.
    for (const QString& l : lines) {
        EXPECT_FALSE(l.startsWith(QLatin1String("Salar de baza"))) << l.toStdString();
        EXPECT_FALSE(l.startsWith(QLatin1String("Premiu brut (2)"))) << l.toStdString();
    }
}

// ---- The slip-lines queries ------------------------------------------------------------

TEST_F(OtherSlips, TheSlipLinesQueryOfEachPaymentSlip) {
    // LinesQuery only builds a text, so this test opens no slip connection and fills no table.
    // Because orderBy begins with a blank and one more is put before it, the expected queries have
    // two blanks ahead of ORDER BY.
    const QString order = QStringLiteral(" ORDER BY Cod_LocM, Marca, Cod_Func, Nume_Pren, nrOrdine ");
    const QString restriction = QStringLiteral(
        " and CORV.Cod_LOcM in (SELECT Cod_LocM FROM pLMAcces WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND "
        "CUser='o''brien')");
    struct Case {
        std::unique_ptr<FlutLayout> layout;
        const char* table;
        bool aliasAndWorkPlace;
    };
    Case cases[] = {
        {std::make_unique<slips::FlutAvans>(), "TGetFlAvLines", true},
        {std::make_unique<slips::FlutPrem1>(), "TGetFlP1Lines", true},
        {std::make_unique<slips::FlutPrem2>(), "TGetFlP2Lines", true},
        {std::make_unique<slips::FlutStim>(), "TGetFlStLines", false},
        {std::make_unique<slips::FlutPrCon>(), "TGetFlPCLines", true},
        {std::make_unique<slips::FlutPremVac>(), "TGetFlPVLines", true},
        {std::make_unique<slips::FlutPremAn>(), "TGetFlPALines", true},
        {std::make_unique<slips::FluturasiX>(), "TGetFlutLinesX", false},
    };
    // A case owns its layout through a unique_ptr and cannot be copied, hence the loop by
    // reference.
    for (Case& c : cases) {
        SCOPED_TRACE(c.table);
        c.layout->orderBy = order;
        GCf_AccLimLM = 0;
        // For the advance slip and number 7 this gives SELECT * FROM TGetFlAvLines7 CORV WHERE
        // Cod_Unit=1. The incentives' and the extended slip's queries go without CORV, the alias
        // that the work place condition refers to.
        const QString head = QStringLiteral("SELECT * FROM ") + QLatin1String(c.table) + QStringLiteral("7") +
                             (c.aliasAndWorkPlace ? QStringLiteral(" CORV") : QString()) +
                             QStringLiteral(" WHERE Cod_Unit=1");
        EXPECT_EQ(c.layout->LinesQuery(7), head + QLatin1Char(' ') + order);
        // A user restricted to his work places: only the six with the alias add the
        // condition of their own.
        GCf_AccLimLM = 1;
        AccesLM = false;
        // The user's name holds an apostrophe, which must stand doubled inside the quoted text:
        // CUser='o''brien'.
        CurrentUser = UserRecord{corvalt::fixture::kQuotedUser, QString(), QString(), QString()};
        EXPECT_EQ(c.layout->LinesQuery(7),
                  head + (c.aliasAndWorkPlace ? restriction : QString()) + QLatin1Char(' ') + order);
        // Set back so that the next pass does not begin with the restriction still in force.
        AccesLM = true;
    }
}

TEST_F(OtherSlips, OnlyTheIncentivesAndTheSecondBonusTrace) {
    struct Case {
        std::unique_ptr<FlutLayout> layout;
        bool tracesLines;    // the call and the query
        bool firstMeasure;   // the first measuring statement, and no other, traced
        bool markerLines;    // the incentives' two lines before measuring
    };
    Case cases[] = {
        {std::make_unique<slips::FlutStim>(), true, true, true},
        {std::make_unique<slips::FlutPrem2>(), false, true, false},
        {std::make_unique<slips::FlutPrem1>(), false, false, false},
        {std::make_unique<slips::FlutAvans>(), false, false, false},
        {std::make_unique<slips::FluturasiX>(), false, false, false},
    };
    openSlipConnection();
    for (Case& c : cases) {
        SCOPED_TRACE(c.layout->ClassName().toStdString());
        // The trace grows through the whole test; what stands past the length noted here was
        // written by this layout.
        const QString before = trace();
        c.layout->mPP().setLFont(QFont(slipstest::kFont, 10));
        c.layout->GetFlutLines();
        c.layout->GetCoordonates(nullptr);
        const QString written = trace().mid(before.size());
        // Each check compares presence with the flag of the table, so a layout that starts to
        // trace fails just as one that stops.
        EXPECT_EQ(written.contains(c.layout->ProcedureName() + QStringLiteral(" 1,2024,5,77\n")), c.tracesLines)
            << written.toStdString();
        // The query is built again from the same layout, whose orderBy and ExtraWhere were not
        // touched since the lines were read, so it must equal the traced text to the last blank.
        EXPECT_EQ(written.contains(c.layout->LinesQuery(77)), c.tracesLines);
        EXPECT_EQ(written.contains(QStringLiteral("FROM V_Fluturari_L0380 WHERE")), c.firstMeasure);
        // L0040 belongs to a later measuring statement. Its absence shows that those which trace
        // at all stop after the first.
        EXPECT_FALSE(written.contains(QStringLiteral("FROM V_Fluturari_L0040 WHERE")));
        EXPECT_EQ(written.contains(QStringLiteral("GetCoordonates stimulente --- 2")), c.markerLines);
        // The standard slip writes these lines after its call and after its query; none of these
        // five does.
        EXPECT_FALSE(written.contains(QStringLiteral("dupa executarea")));
        EXPECT_GT(c.layout->SlipWidth(), 0);
    }
    EXPECT_TRUE(host.logged(HostServices::LogDebug, QStringLiteral("Fluturasi premiu 2")));
}

TEST_F(OtherSlips, WithoutATracePathTheSecondBonusStillLogsItsDebugLine) {
    // With the path emptied nothing is traced, but the debug line goes to the host and not to the
    // file, so it must still arrive.
    TraceFile.clear();
    auto f = layout<slips::FlutPrem2>();
    f->GetFlutLines();
    f->GetCoordonates(nullptr);
    EXPECT_TRUE(host.logged(HostServices::LogDebug, QStringLiteral("Fluturasi premiu 2")));
    EXPECT_FALSE(QFile::exists(traceDir.filePath(QStringLiteral("exec.log"))));
}

// ---- The standard slip's measuring over a large month ---------------------------------

// The standard slip measured on the views, each group's statement run as it is
// traced.
class ViewsMeasured : public slips::Fluturasi {
protected:
    // False turns off the measuring of the month's rows in one go. The result serves as the
    // reference for the plain Fluturasi, whose widths have to come out the same.
    bool MeasuresMonthRows() const override { return false; }
};

// The rows of a recordset, its five texts from field `first`, once each, by the
// group in field 0 when `first` is 1.
std::map<int, std::set<QStringList>> rowsOf(const std::shared_ptr<stravon::DBRecordset>& rs, int first) {
    // With first = 1 the rows are kept by their group number; with first = 0 there is no such
    // field and they all go under key 0. The sets drop repeats, which UNION ALL lets through when
    // two views of a group give the same row, so only the different rows are compared. Reading
    // begins where the recordset stands, and a null one gives an empty map.
    std::map<int, std::set<QStringList>> out;
    while (rs && !rs->Eof()) {
        QStringList t;
        for (int i = 0; i < 5; ++i) t << rs->Fields()->Item(first + i)->Value().toText();
        out[first ? rs->Fields()->Item(0)->Value().toInt32() : 0].insert(t);
        rs->MoveNext();
    }
    return out;
}

// A month of a few more employees, with the lines that appear only for some of them:
// overtime, night work, leave, sick leave, a second bonus, unemployment, deductions.
class LargeMonthSlips : public OtherSlips {
protected:
    void SetUp() override {
        OtherSlips::SetUp();
        // The added employees must exist before the updates: an UPDATE whose WHERE finds no row
        // changes nothing and reports no error.
        addEmployees(4);
        // This name of 48 characters is there to widen the slip. Since only employee 101 has it, a
        // slip measured without that employee comes out narrower.
        exec(QStringLiteral("UPDATE pCorvalt SET Nume_Pren='Angajat cu un nume mult mai lung decat al altora', "
                            "LB_Uni=812.25, ZB_Uni=3, CiSom=52.5, Baza_CiSom=5250, DedPersBzEf=510 WHERE Marca=101"));
        exec(QStringLiteral("UPDATE pExtensii SET OreSup0=12, LeiSupli=1234567.89, OreNoapte=8, LeiNoapte=75, ZConc=2, "
                            "LeiConc=400, Sum_Sp1=33, Pr_Sp1=12.5, Ore_Sp1=4 WHERE Marca=102"));
        exec(QStringLiteral("UPDATE pCorvalt SET Retineri=15, RestPlata=-12.5 WHERE Marca=103"));
    }
};

TEST_F(LargeMonthSlips, TheMeasuredRowsAreTheLineViewsRows) {
    openSlipConnection();
    // The position of a group in this list, counted from 1, is the number the procedure puts in
    // field 0 of its rows. Both sides of the comparison depend on the same list and the same
    // order.
    const std::vector<FlutLayout::MeasureGroup> groups = slips::Fluturasi().MeasureGroups();
    for (const QString& where : {QStringLiteral(" Cod_Unit = 1 "), QStringLiteral(" Cod_Unit = 2 ")}) {
        stravon::RoutineArgs args{corvalt::Value(where), corvalt::Value(FlutLayout::MeasuredViews(groups))};
        auto measured = rowsOf(stravon::CallProcedure(slips::DBConnFlut, QStringLiteral("sp_MeasureFlutLines"), args), 1);
        size_t rows = 0;
        for (size_t g = 0; g < groups.size(); ++g) {
            auto views = rowsOf(slips::DBConnFlut->Execute(FlutLayout::MeasureStatement(groups[g], where)), 0);
            // A group without rows has no entry in the map. The index then makes an empty set,
            // which equals the empty result of the views.
            EXPECT_EQ(measured[int(g + 1)], views[0]) << "group " << g + 1 << " where" << where.toStdString();
            rows += views[0].size();
            // Groups already compared are taken out, so what remains after the loop are rows under
            // a number that no group has.
            measured.erase(int(g + 1));
        }
        EXPECT_TRUE(measured.empty()) << "rows of no group";
        // Unit 1 must give rows and unit 2 none. Without this check the comparison would also pass
        // with both sides empty for unit 1.
        EXPECT_EQ(rows > 0, where == QStringLiteral(" Cod_Unit = 1 "));
    }
}

// On PostgreSQL the measuring gathers the statistics of the settings tables it joins
// where they have none, and again for those whose rows changed since: the server's
// own upkeep never analyses tables that small.
TEST_F(LargeMonthSlips, TheMeasuringGathersTheStatisticsOfTheSettingsTheServerLeavesOut) {
    if (stravon::Dialect::Kind(*DBConn) != stravon::Dialect::EngineKind::PostgreSQL)
        GTEST_SKIP() << "the server's statistics";
    openSlipConnection();
    // When a table's statistics were last gathered, as text; empty for never.
    auto analysed = [](const char* table) {
        // last_analyze tells of an ANALYZE run by command; the server's own upkeep is recorded in
        // another column and does not disturb the test. A name that to_regclass does not know
        // gives NULL, hence no row and an empty text, the same as for a table never analysed.
        auto rs = DBConn->Execute(QStringLiteral("SELECT COALESCE(CAST(last_analyze AS VARCHAR(40)), '') FROM "
                                                 "pg_stat_user_tables WHERE relid = to_regclass('%1')")
                                      .arg(QLatin1String(table)));
        return rs->Eof() ? QString() : rs->Fields()->Item(0)->Value().toText();
    };
    auto measure = [] {
        stravon::RoutineArgs args{corvalt::Value(QStringLiteral(" Cod_Unit = 1 ")),
                                  corvalt::Value(FlutLayout::MeasuredViews(slips::Fluturasi().MeasureGroups()))};
        stravon::CallProcedure(slips::DBConnFlut, QStringLiteral("sp_MeasureFlutLines"), args);
    };
    const char* const settings[] = {"cfgcorvalt", "pcfgluna", "pcfgsbzsp", "plocmunca", "pfunctii"};
    // The tables must start without statistics, or the check after the first measuring would prove
    // nothing.
    for (const char* t : settings) ASSERT_EQ(analysed(t), QString()) << t;
    measure();
    for (const char* t : settings) EXPECT_NE(analysed(t), QString()) << t;

    // The two times are kept as a pair: one table is changed below and must get a new time, the
    // other is left alone and must keep its own.
    const QString workPlaces = analysed("plocmunca");
    const QString functions = analysed("pfunctii");
    exec(QStringLiteral("UPDATE pLocMunca SET Den_LocM = 'Atelier nou' WHERE Cod_Unit = 1"));
    // The server counts the changed rows once this connection's counters reach it.
    DBConn->Execute(QStringLiteral("SELECT pg_stat_force_next_flush()"));
    // The counters reach the shared statistics with a delay. Measuring before they do would find
    // no changed rows in pLocMunca and leave it as it was, so the test polls for up to 30 seconds.
    ASSERT_TRUE(QTest::qWaitFor(
        [] {
            auto rs = DBConn->Execute(QStringLiteral("SELECT n_mod_since_analyze FROM pg_stat_user_tables WHERE "
                                                     "relid = to_regclass('plocmunca')"));
            return !rs->Eof() && rs->Fields()->Item(0)->Value().toInt32() > 0;
        },
        30000));
    measure();
    EXPECT_NE(analysed("plocmunca"), workPlaces);
    EXPECT_EQ(analysed("pfunctii"), functions);
}

// A settings table another transaction is analysing (a month's closing holds it until
// it commits) is passed over: the measuring neither waits for it nor leaves the
// others without statistics.
TEST_F(LargeMonthSlips, TheMeasuringPassesOverTheStatisticsAnotherTransactionHolds) {
    if (stravon::Dialect::Kind(*DBConn) != stravon::Dialect::EngineKind::PostgreSQL)
        GTEST_SKIP() << "the server's statistics";
    openSlipConnection();
    // Waiting for the lock would end in the time-out, and the statement with it.
    slips::DBConnFlut->setCommandTimeout(5);
    // The lock an ANALYZE holds until its transaction ends.
    DBConn->BeginTrans();
    // The lock is taken on DBConn and the measuring runs on DBConnFlut, because a session is never
    // held up by its own locks. This mode conflicts with itself, and so with another ANALYZE, but
    // not with reading: the measuring can still join pLocMunca.
    DBConn->Execute(QStringLiteral("LOCK TABLE pLocMunca IN SHARE UPDATE EXCLUSIVE MODE"));
    stravon::RoutineArgs args{corvalt::Value(QStringLiteral(" Cod_Unit = 1 ")),
                              corvalt::Value(FlutLayout::MeasuredViews(slips::Fluturasi().MeasureGroups()))};
    stravon::CallProcedure(slips::DBConnFlut, QStringLiteral("sp_MeasureFlutLines"), args);
    // Ends the transaction and with it the lock, which had to last through the whole call above.
    DBConn->RollbackTrans();
    auto rs = DBConn->Execute(QStringLiteral("SELECT COUNT(*) FROM pg_stat_user_tables WHERE relid IN "
                                             "(to_regclass('cfgcorvalt'), to_regclass('pcfgluna'), "
                                             "to_regclass('pcfgsbzsp'), to_regclass('pfunctii')) AND "
                                             "last_analyze IS NOT NULL"));
    // Four of the five settings tables: pLocMunca, the locked one, is left out of the list.
    EXPECT_EQ(rs->Fields()->Item(0)->Value().toInt32(), 4);
}

// A preview of a few employees chosen by number fills only their lines and still
// measures the whole month: its widths, gap, pages and lines are those of the
// month's lines filled whole and measured on the views, then filtered by the query.
TEST_F(LargeMonthSlips, AFewChosenEmployeesShowTheWholeMonthsWidthsAndPages) {
    slips::SlipFilter chosen;
    chosen.marca = {1.0, 103.0};
    auto whole = layout<ViewsMeasured>();
    // Only the text of the filter is set, not Filter itself, so the procedure fills the table for
    // all employees and the query alone picks out 1 and 103.
    whole->ExtraWhere = chosen.Text();
    whole->GetFlutLines();
    // The texts are taken now because RstFlutLines is shared: the second layout's GetFlutLines
    // replaces it.
    const QStringList wholeLines = linesText();
    whole->GetCoordonates(nullptr);
    whole->DoPaginationCol();

    auto few = layout<slips::Fluturasi>();
    filter(*few, chosen);
    few->GetFlutLines();
    // Both layouts use instance 77 and so the same table. Two employees left in it show that the
    // second call filled it anew, with the chosen ones only.
    EXPECT_EQ(slips::DBConnFlut->Execute(QStringLiteral("SELECT COUNT(DISTINCT Marca) FROM TGetFlutLines77"))
                  ->Fields()->Item(0)->Value().toInt32(),
              2);
    EXPECT_EQ(linesText(), wholeLines);
    few->GetCoordonates(nullptr);
    few->DoPaginationCol();
    EXPECT_EQ(first(*few), first(*whole));
    // The long name of employee 101, who is not chosen, widens the slip.
    EXPECT_GE(few->SlipWidth(), 60);
    EXPECT_EQ(few->Margine, whole->Margine);
    // The sizes must agree before the loop goes through both lists with one index.
    ASSERT_EQ(few->Placements().size(), whole->Placements().size());
    for (size_t i = 0; i < few->Placements().size(); ++i) {
        const slips::SlipPlacement& a = few->Placements()[i];
        const slips::SlipPlacement& b = whole->Placements()[i];
        // The six numbers are compared as one vector, so a failure shows the whole placement and
        // not just the field that differs.
        EXPECT_EQ((std::vector<int32_t>{a.Marca, a.NrLinii, a.NrPagina, a.NrCol, a.Rand, a.FirstRow}),
                  (std::vector<int32_t>{b.Marca, b.NrLinii, b.NrPagina, b.NrCol, b.Rand, b.FirstRow}))
            << "slip " << i;
    }
    // The trace still shows the measuring statements over the views.
    EXPECT_TRUE(trace().contains(QStringLiteral("FROM V_Fluturari_L0380 WHERE")));
}

// ---- The extended slip --------------------------------------------------------------

TEST(ExtendedSlip, TheSecondFamilyWidensItsOwnColumns) {
    struct Case {
        const char* what;
        Rule rule;
        Widths before;
        std::vector<int16_t> texts;
        Widths after;
    };
    // The rules are those of the first family. A text alone in its column asks for its length plus
    // one, 9 over 8 giving 10, while a text over several columns adds only what is missing: 20
    // over cr4 = 3 leaves cr5 = 17, 15 over cr1 = 8 leaves cr2 = 7, and 40 over R = 30 makes cr5 9
    // + 10 = 19.
    const Case cases[] = {
        {"a text as wide as its column leaves it", Rule::Five, {{8, 4, 6, 3, 9}}, {8, 4, 6, 3, 9}, {{8, 4, 6, 3, 9}}},
        {"a text one cell wider makes the column two cells wider", Rule::Five, {{8, 4, 6, 3, 9}}, {9, 0, 0, 0, 10},
         {{10, 4, 6, 3, 11}}},
        {"a second text wider than cr4 + cr5 widens cr5 to that width", Rule::Two, {{8, 4, 6, 3, 9}}, {5, 20},
         {{8, 4, 6, 3, 17}}},
        {"four texts, the first spanning cr1 and cr2", Rule::Four, {{8, 4, 6, 3, 9}}, {15, 2, 2, 2},
         {{8, 7, 6, 3, 9}}},
        {"one text wider than R widens cr5 by the difference", Rule::One, {{8, 4, 6, 3, 9}}, {40},
         {{8, 4, 6, 3, 19}}},
    };
    for (const Case& c : cases) {
        slips::FluturasiX f;
        f.c1 = 1;  // the first family is never touched
        f.cr1 = c.before.c[0];
        f.cr2 = c.before.c[1];
        f.cr3 = c.before.c[2];
        f.cr4 = c.before.c[3];
        f.cr5 = c.before.c[4];
        f.Widen(c.rule, c.texts, Family::Second);
        EXPECT_EQ(second(f), c.after) << c.what;
        EXPECT_EQ(first(f), (Widths{{1, 0, 0, 0, 0}})) << c.what;
    }
}

// The column is a double because a text may be centred on half a cell, as at 7.5. An empty list
// means that the type has no texts at all.
struct PlaceCase {
    int tip;
    std::vector<std::pair<double, int>> places;  // column, alignment of each text
};

void expectPlaces(const FlutLayout& f, const std::vector<PlaceCase>& cases) {
    for (const PlaceCase& c : cases) {
        size_t i = 0;
        double column = 0;
        int alignment = 0;
        // TextPlace is asked for text 0, 1 and so on until it returns false, which marks the end
        // of the line's texts. The ASSERT_LT keeps the index inside the expected list and ends the
        // loop if there are too many; the count after the loop catches too few. ASSERT leaves only
        // this helper, not the test that called it.
        for (; f.TextPlace(c.tip, int(i), column, alignment); ++i) {
            ASSERT_LT(i, c.places.size()) << "type " << c.tip << " has more texts";
            EXPECT_DOUBLE_EQ(column, c.places[i].first) << "type " << c.tip << " text " << i + 1;
            EXPECT_EQ(alignment, c.places[i].second) << "type " << c.tip << " text " << i + 1;
        }
        EXPECT_EQ(i, c.places.size()) << "type " << c.tip;
    }
}

TEST(ExtendedSlip, SecondFamilyLinesStandInTheirColumns) {
    slips::FluturasiX f;
    f.c1 = 10;
    f.c5 = 30;  // S 40
    f.cr1 = 6;
    f.cr2 = 4;
    f.cr3 = 5;
    f.cr4 = 3;
    f.cr5 = 2;  // R 20
    // The places follow from the sums of the widths: 10 in type 112 is half of R = 20, 7.5 in type
    // 122 is half of cr1 + cr2 + cr3 = 15, and 18 is R - cr5. Type 13 is a line of the first
    // family and reaches to S = 40 instead.
    expectPlaces(f, {
                        {111, {{0, 1}}},
                        {112, {{10, 3}}},
                        {122, {{7.5, 3}, {20, 2}}},
                        {142, {{0, 1}, {10, 1}, {18, 2}, {20, 2}}},
                        {152, {{0, 1}, {10, 2}, {10, 1}, {18, 2}, {20, 2}}},
                        {99, {}},
                        {13, {{40, 2}}},
                    });
}

TEST_F(OtherSlips, ARowOfAnUnknownTypeTakesItsRowInTheSlip) {
    // Three lines of employee 4: 111, 99 and 112, the key at field 3.
    openSlipConnection();
    // Field 2 holds the running number n, different in each row, and field 3 the employee, the
    // same in all. A key read from field 2 would therefore make three slips where one is expected.
    slips::DBConnFlut->Execute(QStringLiteral(
        "CREATE TEMP TABLE tX (TipLinie INTEGER, Cod_Unit INTEGER, n INTEGER, Marca INTEGER, a4 INTEGER, a5 INTEGER, "
        "a6 INTEGER, a7 INTEGER, a8 INTEGER, a9 INTEGER, a10 INTEGER, a11 INTEGER, C1 VARCHAR(20), C2 VARCHAR(20), "
        "C3 VARCHAR(20), C4 VARCHAR(20), C5 VARCHAR(20))"));
    int n = 0;
    for (int tip : {111, 99, 112})
        slips::DBConnFlut->Execute(
            QStringLiteral("INSERT INTO tX VALUES (%1, 1, %2, 4, 0,0,0,0,0,0,0,0, 'T', 'U', 'V', 'W', 'X')")
                .arg(tip)
                .arg(++n));
    slips::RstFlutLines = slips::DBConnFlut->Execute(QStringLiteral("SELECT * FROM tX ORDER BY n"));
    slips::FluturasiX f;
    f.NrColPerPage = 2;
    f.mPP().RecalculateCharacters();
    f.mPP().chX = 100;
    f.mPP().chY = 20;
    f.cr1 = 10;
    f.DoPaginationCol();
    ASSERT_EQ(f.Placements().size(), 2u);
    EXPECT_EQ(f.Placements()[0].Key, QStringLiteral("4"));
    // The row of type 99 is counted although it has no texts; were it left out, the count would be
    // 2 and the slips below would stand too high.
    EXPECT_EQ(f.Placements()[0].NrLinii, 3);
    EXPECT_EQ(f.Placements()[1].Key, QStringLiteral("-1"));
    slips::PreviewBox box;
    box.ResizeTo(QSize(200, 200));
    f.TiparesteOPaginaCol(1, slips::SlipTarget::Box(&box));
    EXPECT_TRUE(slips::RstFlutLines->Eof());
}

TEST_F(OtherSlips, TheWiderFamilyNarrowsTheGapOfTheSingleColumnPaginationOnly) {
    struct Case {
        int s, r;
        int margineCol, margine;
    };
    // chX 100, two slips across: (100 - 2 x width) / 3.
    const Case cases[] = {
        {20, 30, 20, 13},  // R wider: 60 / 3 and 40 / 3
        {20, 0, 20, 20},   // no second family
        {30, 20, 13, 13},  // S wider: 40 / 3
    };
    for (const Case& c : cases) {
        handMadeLines(17, {1, 2});
        slips::FluturasiX f;
        f.NrColPerPage = 2;
        f.mPP().chX = 100;
        f.mPP().chY = 20;
        f.c1 = int16_t(c.s);
        f.cr1 = int16_t(c.r);
        f.DoPaginationCol();
        EXPECT_EQ(f.Margine, c.margineCol) << c.s << " / " << c.r;
        // The slips still stand S apart.
        EXPECT_EQ(f.ColumnOffset(2), 2 * f.Margine + c.s);
        // Paginates the same lines a second time and replaces Margine, so the value of the first
        // call has to be checked before this.
        f.DoPagination();
        EXPECT_EQ(f.Margine, c.margine) << c.s << " / " << c.r;
        // The next pass creates tHand again, and a temporary table goes only with its connection.
        slips::DBConnFlut.reset();
    }
}

TEST_F(OtherSlips, EmptySecondFamilyViewsLeaveTheSlipsStandard) {
    // Making the layout opens the slip connection, which must be there before the views are
    // created on it. Temporary views hide the permanent ones of the same name, for this connection
    // only, and WHERE 1 = 0 keeps their columns but gives no rows.
    auto x = layout<slips::FluturasiX>();
    // The block views seen without rows on the slip connection.
    for (const char* v : {"DF_L2", "CAPF_L1", "DR_L2", "CAPR_L1", "TF_L3", "TR_L3", "FF_L1", "CF_L1", "FR_L1", "L0",
                          "CR_L1"})
        slips::DBConnFlut->Execute(
            QStringLiteral("CREATE TEMP VIEW V_Fluturasi_%1 AS SELECT 1 AS Cod_Unit, '' AS C1, '' AS C2, '' AS C3, "
                           "'' AS C4, '' AS C5 WHERE 1 = 0")
                .arg(QLatin1String(v)));
    x->GetFlutLines();
    x->GetCoordonates(nullptr);
    // With nothing to measure the second family stays at 0, so the wider of the two is always S
    // and both paginations below arrive at the same margin.
    EXPECT_EQ(second(*x), (Widths{{0, 0, 0, 0, 0}}));
    auto standard = layout<slips::Fluturasi>();
    standard->GetCoordonates(nullptr);
    EXPECT_EQ(first(*x), first(*standard));
    x->DoPaginationCol();
    const int16_t col = x->Margine;
    x->DoPagination();
    EXPECT_EQ(x->Margine, col);
}

TEST_F(OtherSlips, TheExtendedSlipMeasuresTheWholeUnitWhateverTheFilter) {
    // A nine-digit amount for employee 3 makes the unit's widths depend on someone the filter
    // leaves out. If the filter reached the measuring, the two layouts would differ.
    exec(QStringLiteral("UPDATE pCorvalt SET CastigBrut=123456789 WHERE Marca=3"));
    auto all = layout<slips::FluturasiX>();
    all->GetFlutLines();
    all->GetCoordonates(nullptr);
    auto one = layout<slips::FluturasiX>();
    filter(*one, employee(1));
    one->GetFlutLines();
    EXPECT_EQ(employeesOfLines(), std::set<int>{1});
    // employeesOfLines left the recordset at its end; the measuring gets it back at the first
    // line, as GetFlutLines hands it over.
    slips::RstFlutLines->MoveFirst();
    one->GetCoordonates(nullptr);
    EXPECT_EQ(first(*one), first(*all));
    EXPECT_EQ(second(*one), second(*all));
    EXPECT_GT(one->SecondWidth(), 0);
    // The extended slip leaves the time-out at 0, where the standard slip's call sets 600.
    EXPECT_EQ(slips::DBConnFlut->CommandTimeout(), 0);
}

// ---- The client's slip ---------------------------------------------------------------

TEST_F(OtherSlips, TheClientsCallCarriesTheFilterBetweenApostrophes) {
    struct Case {
        slips::SlipFilter filter;
        const char* call;
        const char* query;  // before the order
    };
    // An apostrophe is doubled once for the condition and once more for the quoted argument around
    // it, so the single one in O'Brien becomes four in the traced call. The traced query shows the
    // name as typed, which would not parse as SQL: the trace is for reading and is not the text
    // that is run.
    const Case cases[] = {
        {{}, "sp_GetFlutLinesM 1,2024,5,77,''", "SELECT * FROM TGetFlutLinesM77 WHERE Cod_Unit=1"},
        {foreman(QStringLiteral("O'Brien")), "sp_GetFlutLinesM 1,2024,5,77,' AND IDMaistru = ''O''''Brien'''",
         "SELECT * FROM TGetFlutLinesM77 WHERE Cod_Unit=1 AND IDMaistru = 'O'Brien'"},
        {employee(2), "sp_GetFlutLinesM 1,2024,5,77,' AND Marca=2'",
         "SELECT * FROM TGetFlutLinesM77 WHERE Cod_Unit=1 AND Marca=2"},
    };
    for (const Case& c : cases) {
        auto f = layout<slips::FlutTervald>();
        filter(*f, c.filter);
        f->GetFlutLines();
        // The trace still holds the earlier cases, but each call and query is looked for between
        // line ends and no two cases share one, so an older entry cannot satisfy a later check.
        const QString t = trace();
        EXPECT_TRUE(t.contains(QStringLiteral("\n") + QLatin1String(c.call) + QStringLiteral("\n"))) << t.toStdString();
        EXPECT_TRUE(t.contains(QStringLiteral("\n") + QLatin1String(c.query) + QLatin1Char(' ') + f->orderBy +
                               QStringLiteral("\n")))
            << c.query;
    }
}

TEST_F(OtherSlips, TheForemanFilterSelectsExactlyThatForemansSlips) {
    exec(QStringLiteral("UPDATE pExtensii SET IDMaistru='O''Brien' WHERE Marca=2"));
    exec(QStringLiteral("UPDATE pExtensii SET IDMaistru='Other' WHERE Marca<>2"));
    // Only the first is a name that someone has. The other two carry an apostrophe followed by
    // SQL, and as bound values they are compared whole, so they select nobody.
    const std::pair<QString, std::set<int>> cases[] = {
        {QStringLiteral("O'Brien"), {2}},
        {QStringLiteral("x' OR '1'='1"), {}},
        {QStringLiteral("O'Brien' --"), {}},
    };
    for (const auto& [name, expected] : cases) {
        auto f = layout<slips::FlutTervald>();
        filter(*f, foreman(name));
        f->GetFlutLines();
        // This reads the lines to their end, and from there the client's slip measures nothing;
        // hence the MoveFirst before GetCoordonates.
        EXPECT_EQ(employeesOfLines(), expected) << name.toStdString();
        // The measuring reads the same foreman's lines only.
        if (!slips::RstFlutLines->IsEmpty()) slips::RstFlutLines->MoveFirst();
        f->GetCoordonates(nullptr);
        if (expected.empty()) EXPECT_EQ(f->SlipWidth(), 0) << name.toStdString();
        else EXPECT_GT(f->SlipWidth(), 0);
    }
    // The table the procedure filled holds only what the filter selects.
    auto rs = slips::DBConnFlut->Execute(QStringLiteral("SELECT COUNT(*) FROM TGetFlutLinesM77"));
    // Looks at the table as the last case left it. That case selects nobody, so 0 rows show that
    // the filter works in the procedure and not just in the query. A case added at the end that
    // selects someone would change this number.
    EXPECT_EQ(rs->Fields()->Item(0)->Value().toInt32(), 0);
}

TEST_F(OtherSlips, WithoutSlipLinesTheClientsSlipMeasuresAndDrawsNothing) {
    auto f = layout<slips::FlutTervald>();
    // No employee has the number 999, so the procedure and the query both succeed but give no
    // rows.
    filter(*f, employee(999));
    f->GetFlutLines();
    slips::PreviewBox box;
    const QString before = trace();
    f->GetCoordonates(&box);
    // With no lines the measuring statements are not run at all, rather than run with an empty
    // result; the debug line checked next shows that GetCoordonates was entered all the same.
    EXPECT_FALSE(trace().mid(before.size()).contains(QStringLiteral("SELECT DISTINCT")));
    EXPECT_TRUE(host.logged(HostServices::LogDebug, QStringLiteral("get coordonates 100")));
    EXPECT_EQ(first(*f), (Widths{{0, 0, 0, 0, 0}}));
    EXPECT_EQ(second(*f), (Widths{{0, 0, 0, 0, 0}}));
    f->DoPaginationCol();
    // One slip with 0 lines and the end marker: an empty set still makes a page that can be drawn.
    ASSERT_EQ(f->Placements().size(), 2u);
    EXPECT_EQ(f->Placements()[0].NrLinii, 0);
    EXPECT_EQ(f->GetPageNumbers(), 1);
    f->TiparesteOPaginaCol(1, slips::SlipTarget::Box(&box));
    const QImage& image = box.Image();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ASSERT_EQ(image.pixel(x, y), qRgb(255, 255, 255));
}

TEST_F(OtherSlips, AFilterOnOneEmployeeMeasuresThatEmployeeAlone) {
    // Widens the slips of employee 3 only. Unlike the extended slip, the client's must not take
    // this width over when the filter names employee 1.
    exec(QStringLiteral("UPDATE pCorvalt SET CastigBrut=123456789 WHERE Marca=3"));
    auto all = layout<slips::FlutTervald>();
    all->GetFlutLines();
    all->GetCoordonates(nullptr);
    auto one = layout<slips::FlutTervald>();
    filter(*one, employee(1));
    one->GetFlutLines();
    // Marks where the trace of the filtered measuring begins, since the unfiltered layout has
    // already traced its own statements.
    const QString before = trace();
    one->GetCoordonates(nullptr);
    EXPECT_LT(one->SlipWidth(), all->SlipWidth());
    EXPECT_GT(one->SlipWidth(), 0);
    // Each measuring statement is traced with the filter written in.
    EXPECT_TRUE(trace().mid(before.size()).contains(
        QStringLiteral("FROM V_FlutTervald_L0350 WHERE  Cod_Unit = 1  AND Marca=1")));
    // A widening logged for a column of either family is enough.
    EXPECT_TRUE(host.logged(HostServices::LogDebug, QStringLiteral(" Cr")) ||
                host.logged(HostServices::LogDebug, QStringLiteral(" C1 din 0 devine")));
}

TEST(ClientSlip, LinesWithFourOrFiveTextsPutTheFirstBeforeTheSlip) {
    slips::FlutTervald f;
    f.c1 = 10;
    f.c2 = 4;
    f.c3 = 6;
    f.c4 = 8;
    f.c5 = 12;  // S 40, c1 + c2 + c3 = 20
    f.cr1 = 6;
    f.cr2 = 4;
    f.cr3 = 5;
    f.cr4 = 3;
    f.cr5 = 2;
    // With c1 + c2 + c3 = 20 and S = 40, the 12 of type 41 is c1 plus half of c2, and the 24 of
    // type 31 is 20 plus half of c4. Type 142 has the same places as in the extended slip, since
    // cr1 to cr5 have the same widths there.
    expectPlaces(f, {
                        {41, {{0, 2}, {12, 3}, {20, 2}, {40, 2}}},
                        {42, {{0, 2}, {0, 1}, {20, 2}, {40, 2}}},
                        {51, {{0, 2}, {0, 1}, {20, 2}, {26, 2}, {40, 2}}},
                        {52, {{0, 2}, {0, 1}, {20, 2}, {26, 2}, {40, 2}}},
                        {31, {{0, 1}, {24, 3}, {40, 2}}},
                        {142, {{0, 1}, {10, 1}, {18, 2}, {20, 2}}},
                        {99, {}},
                    });
}

TEST_F(OtherSlips, AfterTheFirstPaginationTheClientsWidthsAreKept) {
    auto f = layout<slips::FlutTervald>();
    f->GetFlutLines();
    f->GetCoordonates(nullptr);
    // Kept as a copy, because the second GetCoordonates works on the same layout. The check that
    // follows makes sure there is a width to keep, so that the comparison at the end is not
    // between zeros.
    const Widths measured = first(*f);
    ASSERT_GT(f->SlipWidth(), 0);
    f->DoPaginationCol();
    // A change of orientation measures again: the lines are read to their end.
    f->mPP().setPrinterOrientationPortrait(false);
    const QString before = trace();
    f->GetCoordonates(nullptr);
    // The recordset stands at its end after the pagination, so no statement is run and nothing
    // overwrites the first widths.
    EXPECT_FALSE(trace().mid(before.size()).contains(QStringLiteral("SELECT DISTINCT")));
    EXPECT_EQ(first(*f), measured);
}

// ---- The e-mail export and failures while drawing -----------------------------------------

TEST_F(OtherSlipWindow, TheExportOfTheOtherSlipsDrawsEveryPageAndWritesNoFile) {
    QTemporaryDir root;
    // The row gives the export a folder to write to. Without one, an empty result would not show
    // that these slips write no file.
    exec(QStringLiteral("INSERT INTO CFGHalmereMail (CodNod, CaleGenCorvalt) VALUES (1, '%1')").arg(root.path()));
    for (int code : {1, 2, 3, 4, 6, 7, 8, 9, 10}) {
        list.setModel(code);
        auto w = openPreview();
        ASSERT_TRUE(w);
        slipstest::clickButton(w.get(), "cmdExportEmail");
        // The closing message must appear even though nothing is written, so the label alone
        // cannot tell whether files were made.
        EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("Label1"))->text(),
                  QStringLiteral("S-au exportat paginile pentru Email."))
            << code;
        QDirIterator files(root.path(), QDir::Files, QDirIterator::Subdirectories);
        EXPECT_FALSE(files.hasNext()) << code << ": " << (files.hasNext() ? files.next().toStdString() : "");
        // The export's flag is shared by the whole program and must be down again after each run,
        // or later drawing would still count as an export.
        EXPECT_FALSE(slips::FlutExportEmail);
    }
}

template <class Layout>
std::unique_ptr<FlutLayout> make() {
    // Returns the base type, so that the instances for all layouts have one signature and fit in a
    // single table of Maker pointers.
    return std::make_unique<Layout>();
}
using Maker = std::unique_ptr<FlutLayout> (*)();

TEST_F(OtherSlips, AFailureDrawingIntoThePreviewIsThePrintersForTheAdvanceOnly) {
    const std::pair<Maker, bool> cases[] = {
        {&make<slips::FlutAvans>, true},    {&make<slips::FlutPrem1>, false}, {&make<slips::FlutPrem2>, false},
        {&make<slips::FlutStim>, false},    {&make<slips::FlutPrCon>, false}, {&make<slips::FlutPremVac>, false},
        {&make<slips::FlutPremAn>, false},
    };
    for (const auto& [maker, printers] : cases) {
        auto f = maker();
        SCOPED_TRACE(f->ClassName().toStdString());
        // Lines without the texts' fields: reading the first text fails.
        handMadeLines(5, {1, 2});
        f->NrColPerPage = 2;
        f->mPP().chX = 100;
        f->mPP().chY = 20;
        f->c1 = 10;
        // Passes on these short lines, because it needs the key and not the texts. The failure is
        // thus sure to come from the drawing.
        f->DoPaginationCol();
        // Messages of the earlier layouts would otherwise still be in the list and spoil the
        // comparison.
        boxes.texts.clear();
        slips::PreviewBox box;
        box.ResizeTo(QSize(100, 100));
        try {
            f->TiparesteOPaginaCol(1, slips::SlipTarget::Box(&box));
            ADD_FAILURE() << "no failure";
        } catch (const corvalt::Error& e) {
            // The advance slip turns any such failure into the printer's error, with its own
            // source, description and message box. The other six let the error through with
            // another number and show no box.
            EXPECT_EQ(e.number() == slips::kPrinterError, printers) << e.number();
            if (printers) {
                EXPECT_EQ(e.source(), QStringLiteral("ClsFlutAvans::TiparesteOPaginaCol"));
                EXPECT_EQ(e.description(), QStringLiteral("Imprimanta inactiva"));
                EXPECT_EQ(boxes.texts, QStringList{QStringLiteral(
                                           "Imprimanta inexistenta, inactiva sau neconectata ?|Va rugam sa verificati.")});
            } else {
                EXPECT_TRUE(boxes.texts.isEmpty());
            }
        }
        // The recordset is let go before the connection it was read from.
        slips::RstFlutLines.reset();
        slips::DBConnFlut.reset();
    }
}

TEST_F(OtherSlips, ThePrinterFailureOfEachLayoutNamesItsContext) {
    const Maker cases[] = {&make<slips::Fluturasi>,  &make<slips::FluturasiX>, &make<slips::FlutTervald>,
                           &make<slips::FlutAvans>,  &make<slips::FlutPrem1>,  &make<slips::FlutPrem2>,
                           &make<slips::FlutStim>,   &make<slips::FlutPrCon>,  &make<slips::FlutPremVac>,
                           &make<slips::FlutPremAn>};
    for (Maker maker : cases) {
        auto f = maker();
        // The expected source is put together from ClassName, so it follows the layout: the
        // advance slip gives ClsFlutAvans::TiparesteOPaginaCol.
        const QString context = f->ClassName() + QStringLiteral("::TiparesteOPaginaCol");
        handMadeLines(17, {1});
        f->NrColPerPage = 2;
        f->c1 = 10;
        f->DoPaginationCol();
        try {
            // The lines are complete this time, so what has to fail is the printer itself. Should
            // the drawing succeed, ADD_FAILURE reports the layout by name.
            f->TiparesteOPaginaCol(1, slips::SlipTarget::Printer());
            ADD_FAILURE() << context.toStdString() << ": no failure";
        } catch (const corvalt::Error& e) {
            EXPECT_EQ(e.number(), slips::kPrinterError);
            EXPECT_EQ(e.source(), context);
        }
        // The host keeps the log of all the passes. The context is compared as well as the
        // message, so an entry left by an earlier layout does not count for this one.
        bool logged = false;
        for (const auto& l : host.logs)
            logged = logged || (l.level == HostServices::LogError && l.context == context &&
                                l.message == QLatin1String("Imprimanta inexistenta, inactiva sau neconectata"));
        EXPECT_TRUE(logged) << context.toStdString();
        slips::RstFlutLines.reset();
        slips::DBConnFlut.reset();
    }
}

// Pictures of the first page of the extended and of the client's slip, at the
// largest zoom: artefacts to look at.
TEST_F(OtherSlipWindow, PreviewedPagesOfTheExtendedAndTheClientsSlipAreSaved) {
    list.setFontSize(6);
    // The folder must exist before the pictures are written, since save creates no folders and
    // only returns false.
    QDir().mkpath(corvalt::testing::testFolder("CORVALT_SLIPS_ARTEFACTS"));
    for (const auto& [code, file] : {std::pair{2, "preview-extended-page1.png"}, std::pair{10, "preview-client-page1.png"}}) {
        list.setModel(code);
        auto w = openPreview();
        ASSERT_TRUE(w);
        // Three clicks bring the preview to its largest zoom. The box must be asked for its image
        // after them, or the picture would show an earlier size.
        for (int i = 0; i < 3; ++i) slipstest::clickButton(w.get(), "cmdZoomIn");
        EXPECT_TRUE(w->findChild<slips::PreviewBox*>(QStringLiteral("pctBox"))
                        ->Image()
                        .save(corvalt::testing::testFolder("CORVALT_SLIPS_ARTEFACTS", "/") + QLatin1String(file)));
    }
}

}  // namespace

}  // namespace corvalt::slips

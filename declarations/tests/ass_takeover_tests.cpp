// The database routines of the health declarations on the small month of ass_support.h
// (values worked out by hand beside each case), and the general take-over: the
// certificate filter, the columns by period, the rows that survive, the dependants, and
// a failing insert that leaves every table as it was.
#include "ass_support.h"

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/RoutineRegistry.h"
#include "declarations/modDeclAsS.h"
#include "declarations/modDeclAsSPrel.h"
#include "declarations/modDeclAsSRoutines.h"

namespace corvalt::declarations {

namespace {

using asstest::AssTest;
using asstest::rows;
using asstest::text;
using corvalt::Value;
using decltest::Boxes;

namespace r = modDeclAsSRoutines;

// Argument list shared by the month's procedures, in their order: unit 1, year, month, archive
// flag. The unit is the one StoreMonth writes its rows under.
stravon::RoutineArgs tail(int year, int month, int arh = 0) {
    return {Value(int32_t(1)), Value(int32_t(year)), Value(int32_t(month)), Value(int32_t(arh))};
}

// Runs one procedure directly, outside RunPrelGenAsS, so a test sees the effect of that step
// alone. The arguments sit in a named local because procedures take them by non-const reference.
void call(const char* procedure, int year, int month) {
    stravon::RoutineArgs args = tail(year, month);
    stravon::CallProcedure(DBConn, QLatin1String(procedure), args);
}

// Gives each test the sample month 2024-05 in the live tables and in the global context. The tests
// then call the steps one at a time and must keep their order themselves.
class RoutinesTest : public AssTest {
protected:
    void SetUp() override {
        AssTest::SetUp();
        asstest::UseMonth(2024, 5);
        asstest::StoreMonth(2024, 5);
    }
};

// Insured: 101 and 102 (103 exempt, 104 inactive, 9001 vacant). 2024-05 is after
// 2007-09, so SDT and SVT stay 0.
TEST_F(RoutinesTest, InsuredPersonsAreTheCountedEmployees) {
    // Both the deductions and the totals come from CiAsS (110 and 165) and the base from
    // Baza_CiAsS. 9001 stays out as a number above GCf_Vacant, which UseMonth sets to 9000.
    call(r::kPrelAsSAsig, 2024, 5);
    EXPECT_EQ(rows(QStringLiteral("SELECT Marca,CNP,Nume,Prenume,Cod_CAsS,CtgAs,SDT,SDL,SVT,SVL,Baza,CAS_Asig FROM "
                                  "pXAs3a WHERE Cod_Unit=1 AND An=2024 AND Ln=5 ORDER BY Marca")),
              (QStringList{QStringLiteral("101|2800101400018|POPA|ANA|1|1|0|110|0|110|2000|B"),
                           QStringLiteral("102|1790202400027|IONESCU|DAN|2|1|0|165|0|165|3000|CJ")}));
    // Ang is the person's DataUnit. Only the first ten characters are compared, so a time part
    // after the date does not matter.
    EXPECT_EQ(text(QStringLiteral("SELECT Ang FROM pXAs3a WHERE Marca=101")).left(10), QStringLiteral("2020-03-01"));
    // No month is passed here, and with both strings null the count covers the two insured persons
    // just written.
    EXPECT_EQ(modDeclAsS::GetNrAsigAsS(QString(), QString()), 2);
}

// Before 2007-10 the totals carry the contribution too.
TEST_F(RoutinesTest, TotalsOfTheMonthFrom2006To2007L09) {
    // Replaces the context SetUp left. StoreMonth clears only the month it stores, so the pay rows
    // of 2024-05 remain beside these and the query below must filter by year and month.
    asstest::UseMonth(2007, 9);
    asstest::StoreMonth(2007, 9);
    call(r::kPrelAsSAsig, 2007, 9);
    // 2007-09 is the last month of the older rule: SDT and SVT repeat the contribution, 110 and
    // 165, where 2024-05 has 0.
    EXPECT_EQ(rows(QStringLiteral("SELECT SDT,SVT FROM pXAs3a WHERE An=2007 AND Ln=9 ORDER BY Marca")),
              (QStringList{QStringLiteral("110|110"), QStringLiteral("165|165")}));
}

// 101's spouse (type 1, "POP ŞTEFAN" in capitals) and child (type 0); the parent is not
// declared and 103 is not insured here.
TEST_F(RoutinesTest, CoInsuredOfTheInsuredPersons) {
    // The insured persons go first, because dependants count only for employees who are insured:
    // RADU MIHAI, declared but belonging to the exempt 103, must not appear.
    call(r::kPrelAsSAsig, 2024, 5);
    call(r::kPrelAsSCoAs, 2024, 5);
    EXPECT_EQ(rows(QStringLiteral("SELECT Marca,CNPC,NumeC,PrenumeC,TipCoAs FROM pXAs3b WHERE An=2024 AND Ln=5 "
                                  "ORDER BY CNPC")),
              (QStringList{QString::fromUtf8("101|1810303400011|POP|ŞTEFAN|1"),
                           QStringLiteral("101|5100404400022|POPA|IOANA|0")}));
}

// Rows are merged by CNP, not by Marca: the lowest Marca stays, the amounts are added and the rows
// that hang on the other Marca move to it. Here 101 and 102 become one person with SDL 110 + 165 =
// 275 and Baza 2000 + 3000 = 5000.
TEST_F(RoutinesTest, DuplicateCodesKeepTheLowestMarcaWithTheSums) {
    call(r::kPrelAsSAsig, 2024, 5);
    call(r::kPrelAsSCoAs, 2024, 5);
    // 102 carries 101's code; 101's certificate row and period row, and 102's co-insured.
    exec(QStringLiteral("UPDATE pXAs3a SET CNP='2800101400018' WHERE Marca=102"));
    exec(QStringLiteral("INSERT INTO pXAs3b (Cod_Unit,An,Ln,Marca,CNPC,TipCoAs) VALUES (1,2024,5,102,'1',2)"));
    // The only certificate row belongs to 102, so finding it under 101 afterwards, still with FN
    // 7, shows that it was moved and not rebuilt.
    exec(QStringLiteral("INSERT INTO pXAsCMA2 (Cod_Unit,An,Ln,Marca,FN) VALUES (1,2024,5,102,7)"));
    // Both persons get a period row, with different values in zCon_01, so the check at the end can
    // tell which of the two survived.
    exec(QStringLiteral("INSERT INTO pXAsCMStag (Cod_Unit,Anul,Luna,Marca,zCon_01) VALUES (1,2024,5,101,1)"));
    exec(QStringLiteral("INSERT INTO pXAsCMStag (Cod_Unit,Anul,Luna,Marca,zCon_01) VALUES (1,2024,5,102,2)"));
    // A hand-entered pair with one code: their Marca 0 is shared, so nothing moves.
    exec(QStringLiteral("INSERT INTO pXAs3a (Cod_Unit,An,Ln,Marca,CNP,SDL) VALUES (1,2024,5,0,'9',10)"));
    exec(QStringLiteral("INSERT INTO pXAs3a (Cod_Unit,An,Ln,Marca,CNP,SDL) VALUES (1,2024,5,0,'9',20)"));
    // Same Marca 0 but another code: it must keep its own SDL of 5, while the two rows of code 9
    // become one with 10 + 20 = 30.
    exec(QStringLiteral("INSERT INTO pXAs3a (Cod_Unit,An,Ln,Marca,CNP,SDL) VALUES (1,2024,5,0,'8',5)"));
    call(r::kEliminareDuplicate, 2024, 5);
    EXPECT_EQ(rows(QStringLiteral("SELECT Marca,CNP,SDL,SVL,Baza FROM pXAs3a WHERE An=2024 AND Ln=5 ORDER BY Marca,CNP")),
              (QStringList{QStringLiteral("0|8|5|0|0"), QStringLiteral("0|9|30|0|0"),
                           QStringLiteral("101|2800101400018|275|275|5000")}));
    // 101's own spouse and child, plus the row moved over from 102.
    EXPECT_EQ(text(QStringLiteral("SELECT COUNT(*) FROM pXAs3b WHERE Marca=101")), QStringLiteral("3"));
    EXPECT_EQ(rows(QStringLiteral("SELECT Marca,FN FROM pXAsCMA2")), QStringList{QStringLiteral("101|7")});
    // The kept person's own period row stays; the other's goes.
    EXPECT_EQ(rows(QStringLiteral("SELECT Marca,zCon_01 FROM pXAsCMStag")), QStringList{QStringLiteral("101|1")});
}

// One table of expected values for the functions, on both engines.
TEST_F(RoutinesTest, FunctionsGiveTheHandWorkedValues) {
    // Results are compared as invariant text, so day counts and money amounts fit in one table.
    // The label names the failing case.
    struct Case {
        const char* what;
        Value got;
        const char* expected;
    };
    const auto fn = [](const char* name, stravon::RoutineArgs args) {
        return stravon::CallFunction(DBConn, QLatin1String(name), args);
    };
    // Only the employee varies; the norm of 21 days is passed in, and the result is the smaller of
    // it and ZileEfLuc.
    const auto zl = [&](int marca) {
        return fn(r::kGetZLAsS, {Value(1), Value(2024), Value(5), Value(21), Value(marca), Value(0)});
    };
    // Sums the fund's part, LBa, of the qualifying certificates. Code 17 without approval (40)
    // stays out even when detailed: 300 + 80 gives 380, not 420.
    const auto faambp = [&](int detailed) {
        return fn(r::kGetTotLeiFBdinFAAMBP, {Value(1), Value(2024), Value(5), Value(detailed), Value(0)});
    };
    // The functions run while this array is being filled, before the first comparison, so an
    // exception in one of them ends the test with no value checked.
    const Case cases[] = {
        {"ZL 101: 18 days", zl(101), "18"},
        {"ZL 102: 25 kept at the norm 21", zl(102), "21"},
        {"ZL 777: no pay row", zl(777), "0"},
        // 102's code-6 certificate, 300 from the fund; with the detailed switch also the
        // approved code 18, 80.
        {"FAAMBP", faambp(0), "300"},
        {"FAAMBP detailed", faambp(1), "380"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got.toInvariantString(), QLatin1String(c.expected)) << c.what;
    // Only the month in context.
    EXPECT_THROW(fn(r::kGetTotLeiFBdinFAAMBP, {Value(1), Value(2024), Value(4), Value(0), Value(0)}), corvalt::Error);
}

// The pure functions, in SQL on the engine and in C++.
TEST_F(RoutinesTest, CategoryAndCoInsuredCodes) {
    // The pairs sit on both sides of each change of the code list: category 2 is CT at period
    // 24094 but ACC at 24093, and categories 6 and 11 are checked at 24111.
    const struct {
        int period, ctg;
        const char* code;
    } categories[] = {{24111, 1, "S"},   {24111, 6, "SOM"}, {24111, 11, "SCS"}, {24111, 12, ""},  {24110, 4, "AM"},
                      {24110, 5, ""},    {24094, 2, "CT"},  {24093, 2, "ACC"},  {24073, 3, "CM"}, {24072, 1, ""},
                      {24111, 0, ""}};
    for (const auto& c : categories) {
        // Names the period and category in a failure message, since the same two checks run for
        // every pair.
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.period).arg(c.ctg).toStdString());
        EXPECT_EQ(r::TipAsig(c.period, c.ctg), QLatin1String(c.code));
        EXPECT_EQ(text(QStringLiteral("SELECT FN_CORV_GetTipAsig(%1,%2) AS v").arg(c.period).arg(c.ctg)),
                  QLatin1String(c.code));
    }
    for (const auto& [tip, code] : {std::pair{1, "S"}, std::pair{2, "P"}, std::pair{0, ""}, std::pair{3, ""}}) {
        EXPECT_EQ(r::TipCoAs(tip), QLatin1String(code));
        EXPECT_EQ(text(QStringLiteral("SELECT FN_CORV_GetTipCoAs(%1) AS v").arg(tip)), QLatin1String(code));
    }
}

// ---- The take-over

class TakeOverTest : public AssTest {
protected:
    // StoreMonth replaces the source rows but leaves the declaration tables alone, so rows a test
    // puts there beforehand are still present when the take-over starts. A failed ASSERT leaves
    // only this helper; the calling test goes on.
    void take(int year, int month) {
        asstest::UseMonth(year, month);
        asstest::StoreMonth(year, month);
        ASSERT_EQ(modDeclAsS::RunPrelGenAsS(), modDeclAsS::PrelResult::Done) << boxes.texts().join(QLatin1Char('\n')).toStdString();
    }
    Boxes boxes;
};

// The period rows follow from StoreMonth's formulas: Z_PSan01 is 10 + 1 = 11 and Bz_PSan01 for 101
// is 101 * 10 + 1 with .5 added, 1011.5. 101 has two certificates copied but still gets a single
// period row.
TEST_F(TakeOverTest, CopiesTheQualifyingCertificatesAndOnePeriodRowEach) {
    // Earlier rows of the month: a hand-entered person and a fund row go; row 255 and
    // the A1 row stay.
    exec(QStringLiteral("INSERT INTO pXAs3a (Cod_Unit,An,Ln,Marca,CNP) VALUES (1,2024,5,0,'5')"));
    exec(QStringLiteral("INSERT INTO pXAs3c (Cod_Unit,An,Ln,Cod_CAsS,BzAsSU) VALUES (1,2024,5,1,9)"));
    // Row 255 keeps its amount of 77, but its CF of 1 is overwritten with GCf_CodFiscal without
    // the RO prefix, 1234567.
    exec(QStringLiteral("INSERT INTO pXAs3c (Cod_Unit,An,Ln,Cod_CAsS,BzAsSU,CF) VALUES (1,2024,5,255,77,1)"));
    exec(QStringLiteral("INSERT INTO pXAsCMA1 (Cod_Unit,An,Ln,Tot_Anter) VALUES (1,2024,5,42)"));
    // In certificate 1001, Zi_Pre 5 is zBu 3 plus zBa 2, FN 100 is LBa and Sum_Ang 150 is LBu.
    // 102's Tot_Zi_Luc is 21 because her 25 days are held at the norm.
    take(2024, 5);
    EXPECT_EQ(rows(QStringLiteral("SELECT Marca FROM pXAs3a WHERE An=2024 AND Ln=5 ORDER BY Marca")),
              (QStringList{QStringLiteral("101"), QStringLiteral("102")}));
    EXPECT_EQ(rows(QStringLiteral("SELECT Cod_CAsS,BzAsSU,CF FROM pXAs3c WHERE An=2024 AND Ln=5")),
              QStringList{QStringLiteral("255|77|1234567")});
    EXPECT_EQ(text(QStringLiteral("SELECT Tot_Anter FROM pXAsCMA1 WHERE An=2024 AND Ln=5")), QStringLiteral("42"));
    // 101's codes 0 and 2, 102's code 17 without approval.
    EXPECT_EQ(rows(QStringLiteral("SELECT Marca,Nume_Asig,CNP,Cod_CAsS,Zi_Lucrat,Tot_Zi_Luc,Serie_CCM,Numar_CCM,Zi_Pre,"
                                  "Zi_FN,Cod_Indemn,FN,MedZi,Zi_Pre_Ang,Sum_Ang,Baza_Calc,Zi_Baza_Calc,MZBCI,Me_Nr "
                                  "FROM pXAsCMA2 WHERE An=2024 AND Ln=5 ORDER BY Numar_CCM")),
              (QStringList{
                  QStringLiteral("101|POPA ANA|2800101400018|1|21|18|AB|1001|5|2|01|100|50.1234|3|150|6000|120|50.1234|ME1"),
                  QStringLiteral("101|POPA ANA|2800101400018|1|21|18|AB|1002|3|3|01|150|50|0|0|6000|120|50|ME1"),
                  QStringLiteral("102|IONESCU DAN|1790202400027|2|21|21|CD|2003|2|2|07|40|20|0|0|6000|120|20|ME1")}));
    // One period row each, the health days and bases (from 2007-09).
    EXPECT_EQ(rows(QStringLiteral("SELECT Marca,zCon_01,Suma_01,zCon_12,Suma_12 FROM pXAsCMStag WHERE Anul=2024 AND "
                                  "Luna=5 ORDER BY Marca")),
              (QStringList{QStringLiteral("101|11|1011.5|22|1022.5"), QStringLiteral("102|11|1021.5|22|1032.5")}));
    EXPECT_EQ(text(QStringLiteral("SELECT COUNT(*) FROM pXAs3b WHERE An=2024 AND Ln=5")), QStringLiteral("2"));
    EXPECT_TRUE(boxes.shown.empty()) << boxes.texts().join(QLatin1Char('\n')).toStdString();
}

// Two changes fall one month apart: the later columns are filled from 2007-08, the health days are
// used from 2007-09. Three neighbouring months are needed to tell them apart.
TEST_F(TakeOverTest, ColumnsAndDaysByPeriod) {
    // 2007-07: no later columns; the days from z_Con before 2007-09.
    take(2007, 7);
    // The certificate has LBu 150 and ME1 in the source, so 0 and null here mean the columns were
    // left unfilled, not that there was nothing to copy.
    EXPECT_EQ(rows(QStringLiteral("SELECT Sum_Ang,Baza_Calc,Me_Nr FROM pXAsCMA2 WHERE An=2007 AND Ln=7 AND "
                                  "Numar_CCM='1001'")),
              QStringList{QStringLiteral("0|0|null")});
    EXPECT_EQ(text(QStringLiteral("SELECT zCon_03 FROM pXAsCMStag WHERE Anul=2007 AND Luna=7 AND Marca=101")),
              QStringLiteral("3"));
    take(2007, 8);
    EXPECT_EQ(rows(QStringLiteral("SELECT Sum_Ang,Baza_Calc,Me_Nr FROM pXAsCMA2 WHERE An=2007 AND Ln=8 AND "
                                  "Numar_CCM='1001'")),
              QStringList{QStringLiteral("150|6000|ME1")});
    EXPECT_EQ(text(QStringLiteral("SELECT zCon_03 FROM pXAsCMStag WHERE Anul=2007 AND Luna=8 AND Marca=101")),
              QStringLiteral("3"));
    take(2007, 9);
    // Z_PSan03 is 10 + 3 = 13, while Z_Con03 is 3, so the value itself shows which column was
    // read.
    EXPECT_EQ(text(QStringLiteral("SELECT zCon_03 FROM pXAsCMStag WHERE Anul=2007 AND Luna=9 AND Marca=101")),
              QStringLiteral("13"));
}

// December is chosen because the settlement date falls on the 10th of the following month and must
// also move into the next year.
TEST_F(TakeOverTest, AMissingTotalRowIsCreatedWithItsSettlementDate) {
    take(2024, 12);
    EXPECT_EQ(rows(QStringLiteral("SELECT Cod_CAsS,CF FROM pXAs3c WHERE An=2024 AND Ln=12")),
              QStringList{QStringLiteral("255|1234567")});
    EXPECT_EQ(text(QStringLiteral("SELECT DLich FROM pXAs3c WHERE An=2024 AND Ln=12")).left(10),
              QStringLiteral("2025-01-10"));
}

// An archived month reads and writes the twins, and passes the archive flag on.
TEST_F(TakeOverTest, AnArchivedMonthWorksOnTheTwins) {
    // Set up by hand because take() always works on a live month.
    asstest::UseMonth(2024, 4, true);
    asstest::StoreMonth(2024, 4, true);
    ASSERT_EQ(modDeclAsS::RunPrelGenAsS(), modDeclAsS::PrelResult::Done);
    EXPECT_EQ(rows(QStringLiteral("SELECT Marca,CAS_Asig FROM pArhXAs3a WHERE An=2024 AND Ln=4 ORDER BY Marca")),
              (QStringList{QStringLiteral("101|B"), QStringLiteral("102|CJ")}));
    EXPECT_EQ(text(QStringLiteral("SELECT COUNT(*) FROM pArhXAs3b WHERE An=2024 AND Ln=4")), QStringLiteral("2"));
    EXPECT_EQ(text(QStringLiteral("SELECT COUNT(*) FROM pArhXAsCMA2 WHERE An=2024 AND Ln=4")), QStringLiteral("3"));
    EXPECT_EQ(text(QStringLiteral("SELECT COUNT(*) FROM pArhXAsCMStag WHERE Anul=2024 AND Luna=4")), QStringLiteral("2"));
    EXPECT_EQ(text(QStringLiteral("SELECT COUNT(*) FROM pArhXAs3c WHERE An=2024 AND Ln=4 AND Cod_CAsS=255")),
              QStringLiteral("1"));
    // Counted without a month filter, so a single row written to one of these live tables by
    // mistake fails the check.
    for (const char* t : {"pXAs3a", "pXAs3b", "pXAsCMA2", "pXAs3c"})
        EXPECT_EQ(text(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t))), QStringLiteral("0")) << t;
}

TEST_F(TakeOverTest, AFailingInsertLeavesEveryTableAsItWas) {
    take(2024, 5);
    // A take-over that succeeds deletes this hand-entered row, so its presence afterwards proves
    // that the deletes were rolled back as well.
    exec(QStringLiteral("INSERT INTO pXAs3a (Cod_Unit,An,Ln,Marca,CNP) VALUES (1,2024,5,0,'5')"));
    const QStringList before = asstest::DeclarationRows(2024, 5);
    // The co-insured procedure writes a row, then its insert fails: the deletes and the
    // insured persons written before it go back too.
    stravon::RoutineRegistry::instance().AddProcedure(
        QLatin1String(r::kPrelAsSCoAs), [](stravon::DBConnection& conn, stravon::RoutineArgs&) {
            // This insert succeeds on purpose, so there is a half-finished step to undo when the
            // next one fails on the unknown column.
            conn.Execute(QStringLiteral("INSERT INTO pXAs3b (Cod_Unit,An,Ln,Marca) VALUES (1,2024,5,101)"));
            conn.Execute(QStringLiteral("INSERT INTO pXAs3b (Cod_Unit,An,Ln,Marca,NoSuchColumn) VALUES (1,2024,5,101,1)"));
            return std::shared_ptr<stravon::DBRecordset>();
        });
    EXPECT_EQ(modDeclAsS::RunPrelGenAsS(), modDeclAsS::PrelResult::Failed);
    // The registry is shared beyond this test, so the real procedures are put back before the
    // checks, where a failed ASSERT could leave the test early.
    r::RegisterDeclAsSRoutines();
    EXPECT_EQ(asstest::DeclarationRows(2024, 5), before);
    // ASSERT, because the next line reads the first box and needs it to exist.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Eroare preluare generala ..."));
    EXPECT_FALSE(DBConn->InTransaction());
    // The user sees only the general message; the log names the step that failed.
    EXPECT_TRUE(host.logged(HostServices::LogError, QStringLiteral("Eroare inserare co-asigurati")));
}

TEST_F(TakeOverTest, AFailedCommitIsToldAndChangesNothing) {
    take(2024, 5);
    const QStringList before = asstest::DeclarationRows(2024, 5);
    // The hook runs once the work is done and just before the commit, so throwing here tests the
    // undoing of a complete take-over.
    modDeclAsS::BeforePrelCommit = [] { throw corvalt::Error(3000, QStringLiteral("test"), QStringLiteral("commit")); };
    EXPECT_EQ(modDeclAsS::RunPrelGenAsS(), modDeclAsS::PrelResult::Failed);
    // The hook is not part of the fixture and would otherwise still throw in later take-overs.
    modDeclAsS::BeforePrelCommit = nullptr;
    EXPECT_EQ(asstest::DeclarationRows(2024, 5), before);
    EXPECT_FALSE(DBConn->InTransaction());
}

// The duplicate removal failing: the take-over goes on, its box after the commit.
TEST_F(TakeOverTest, AFailedDuplicateRemovalIsToldAfterTheCommit) {
    auto& registry = stravon::RoutineRegistry::instance();
    // Set by the hook to whether no box had been shown by then. Starting as false, it also fails
    // the test if the hook is never called.
    bool inTransaction = false;
    registry.AddProcedure(QLatin1String(r::kEliminareDuplicate), [](stravon::DBConnection&, stravon::RoutineArgs&) {
        throw corvalt::Error(5, QStringLiteral("test"), QStringLiteral("esuat"));
        // Never reached; it gives the lambda the return type a procedure must have.
        return std::shared_ptr<stravon::DBRecordset>();
    });
    // Captures locals by reference, so it must be cleared before the test ends.
    modDeclAsS::BeforePrelCommit = [&] { inTransaction = boxes.shown.empty() && host.boxes.empty(); };
    // take() itself expects Done, which is the check that the failed removal does not fail the
    // whole take-over.
    take(2024, 5);
    modDeclAsS::BeforePrelCommit = nullptr;
    r::RegisterDeclAsSRoutines();
    EXPECT_TRUE(inTransaction);  // no box while the transaction was open
    EXPECT_EQ(text(QStringLiteral("SELECT COUNT(*) FROM pXAs3a WHERE An=2024 AND Ln=5")), QStringLiteral("2"));
    EXPECT_TRUE(host.logged(HostServices::LogError, QStringLiteral("frmC_DeclAss1: [esuat]")));
    EXPECT_TRUE(host.boxed(QStringLiteral("Eroare la procedura de eliminare a CNP-urilor duplicate.")));
}

}  // namespace

}  // namespace corvalt::declarations

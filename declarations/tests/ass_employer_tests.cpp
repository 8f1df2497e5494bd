// The two employer records of the health declarations: their creation from the
// employer's data (once, a natural person, the signatory split), the recomputation of
// their totals by period and switch, the hand-entered persons' base, and the balance of
// the sick-leave declaration.
#include "ass_support.h"

#include "data/DBConnection.h"
#include "declarations/modDeclAsS.h"
#include "declarations/modDeclAsSPrel.h"
#include "declarations/modDeclAsSRoutines.h"

namespace corvalt::declarations {

namespace {

using asstest::AssTest;
using asstest::rows;
using asstest::text;
using corvalt::Currency;
using corvalt::Value;
using decltest::Boxes;

// Fixture for the employer side of the declarations. Each test starts in May 2024, calls functions
// of modDeclAsS and reads the results back from pXAs3c (the record with the fund code) and
// pXAsCMA1 (the sick-leave summary). Tests of UpdDecAsSator insert bare rows by hand, so its
// recomputation is checked apart from the creation in PrepDecAsSator.
class EmployerTest : public AssTest {
protected:
    void SetUp() override {
        AssTest::SetUp();
        asstest::UseMonth(2024, 5);
        asstest::StoreMonth(2024, 5);
        // The first space splits the name: NRep keeps "POPESCU " with its trailing space and PRep
        // gets "ION". The expected row below depends on that space.
        GCf_Semn[1][0] = Value(QStringLiteral("POPESCU ION"));
    }
    void TearDown() override {
        // The signatory is a global that outlives the fixture, so it is emptied here or the next
        // test in the process would inherit it.
        GCf_Semn[1][0] = Value();
        AssTest::TearDown();
    }
    // Reads one column of unit 1 for the month held in GCf_A_s and GCf_L_s, so a test that changes
    // the month reads the new month's row. The default filter picks the row of fund 255, the whole
    // unit.
    static QString cell(const char* column, const char* table = "pXAs3c", const char* extra = " AND Cod_CAsS=255") {
        return text(QStringLiteral("SELECT %1 FROM %2 WHERE Cod_Unit=1 AND An=%3 AND Ln=%4%5")
                        .arg(QLatin1String(column), QLatin1String(table))
                        .arg(GCf_A_s)
                        .arg(GCf_L_s)
                        .arg(QLatin1String(extra)));
    }
    // pXAsCMA1 is read here by unit and month alone, hence the empty extra filter.
    static QString summary(const char* column) { return cell(column, "pXAsCMA1", ""); }
    // Collects the messages shown during one test. GoogleTest builds a new fixture per test, so
    // the counts start from zero.
    Boxes boxes;
};

// Base: 101 2000 + 102 3000 + 103 1500 (exempt only from the insured's part) = 6500;
// 5.2 % = 338; the fund 0.85 % = 55.25 -> 55.
TEST_F(EmployerTest, BothRecordsAreMadeOnceFromTheEmployersData) {
    ASSERT_TRUE(modDeclAsS::PrepDecAsSator()) << boxes.texts().join(QLatin1Char('\n')).toStdString();
    // The creation fills all four amounts with 338 even for May 2024, whereas UpdDecAsSator on a
    // bare row of the same month fills only SDLA and SVTA (see TotalsByPeriod).
    EXPECT_EQ(rows(QStringLiteral("SELECT CF,CNPA,Rj,Rn,Ra,AccBzAsSU,BzAsSU,SDTA,SDLA,SVTA,SVLA,NRep,PRep FROM pXAs3c")),
              QStringList{QStringLiteral("1234567|0|J40|123|2005|1|6500|338|338|338|338|POPESCU |ION")});
    // The May declaration is dated 10 June. Only the first ten characters are compared, which
    // leaves out any time part.
    EXPECT_EQ(cell("DLich").left(10), QStringLiteral("2024-06-10"));
    EXPECT_EQ(summary("CUI"), text(QStringLiteral("SELECT CodFiscal FROM CFGCorvalt WHERE CodNod=1")));
    EXPECT_EQ(summary("Tot_Sal_Br"), QStringLiteral("6500"));
    EXPECT_EQ(summary("Tot_Contrib"), QStringLiteral("55"));
    EXPECT_EQ(summary("AccContrib"), QStringLiteral("1"));
    // Opened again: nothing new, nothing changed.
    exec(QStringLiteral("UPDATE CFGCorvalt SET Rn=999"));
    ASSERT_TRUE(modDeclAsS::PrepDecAsSator());
    EXPECT_EQ(text(QStringLiteral("SELECT COUNT(*) FROM pXAs3c")), QStringLiteral("1"));
    EXPECT_EQ(text(QStringLiteral("SELECT COUNT(*) FROM pXAsCMA1")), QStringLiteral("1"));
    // Rn was changed to 999 in the settings before the second call, so 123 proves that an existing
    // record is not refreshed from them.
    EXPECT_EQ(cell("Rn"), QStringLiteral("123"));
    EXPECT_TRUE(boxes.shown.empty());
}

// With PersFiz=1 the personal number takes the place of the tax code: CF becomes 0, CNPA holds the
// number, and CUI in the summary gets it too. A signatory's name without a space goes whole into
// NRep and leaves PRep empty.
TEST_F(EmployerTest, NaturalPersonAndTheSignatorysName) {
    exec(QStringLiteral("UPDATE CFGCorvalt SET PersFiz=1, CNPA='1800101400011'"));
    GCf_Semn[1][0] = Value(QStringLiteral("POPESCU"));
    ASSERT_TRUE(modDeclAsS::PrepDecAsSator());
    EXPECT_EQ(rows(QStringLiteral("SELECT CF,CNPA,NRep,PRep FROM pXAs3c")),
              QStringList{QStringLiteral("0|1800101400011|POPESCU|")});
    EXPECT_EQ(summary("CUI"), QStringLiteral("1800101400011"));
}

// The failure must leave neither record behind; one without the other would be a half-made
// declaration.
TEST_F(EmployerTest, WithoutTheEmployersDataNothingIsMade) {
    exec(QStringLiteral("DELETE FROM CFGCorvalt"));
    EXPECT_FALSE(modDeclAsS::PrepDecAsSator());
    EXPECT_EQ(text(QStringLiteral("SELECT COUNT(*) FROM pXAs3c")), QStringLiteral("0"));
    EXPECT_EQ(text(QStringLiteral("SELECT COUNT(*) FROM pXAsCMA1")), QStringLiteral("0"));
    EXPECT_TRUE(boxes.texts().contains(QStringLiteral("Eroare la rezolvarea declaratiei AsS angajator")));
}

TEST_F(EmployerTest, BasesOfTheUnitAndOfEachFund) {
    ASSERT_EQ(modDeclAsS::RunPrelGenAsS(), modDeclAsS::PrelResult::Done);
    // A hand-entered person of fund 2: 55 at 5.5 % stands for 1,000.
    exec(QStringLiteral("INSERT INTO pXAs3a (Cod_Unit,An,Ln,Marca,CNP,Cod_CAsS,SDL) VALUES (1,2024,5,0,'7',2,55)"));
    // Fund 2 is 102's 3000 plus the hand-entered 1000; the unit is 6500 + 1000 = 7500. Funds 1 and
    // 2 together give 6000, and the remaining 1500 equals 103's base. A fund without insured gives
    // 0, not an error.
    const struct {
        int fund;
        const char* base;
    } cases[] = {{255, "7500"}, {1, "2000"}, {2, "4000"}, {9, "0"}};
    for (const auto& c : cases) EXPECT_EQ(Value(modDeclAsS::GetBzAsSU(c.fund)).toInvariantString(), QLatin1String(c.base)) << c.fund;
}

// 2024-05: the contribution in SDLA and SVTA only; 2007-09: in all four.
TEST_F(EmployerTest, TotalsByPeriod) {
    const struct {
        int year, month;
        const char* row255;
    } cases[] = {{2024, 5, "6500|0|338|338|0"}, {2007, 9, "6500|338|338|338|338"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year * 100 + c.month);
        asstest::UseMonth(c.year, c.month);
        asstest::StoreMonth(c.year, c.month);
        exec(QStringLiteral("INSERT INTO pXAs3c (Cod_Unit,An,Ln,Cod_CAsS) VALUES (1,%1,%2,255)").arg(c.year).arg(c.month));
        exec(QStringLiteral("INSERT INTO pXAsCMA1 (Cod_Unit,An,Ln) VALUES (1,%1,%2)").arg(c.year).arg(c.month));
        ASSERT_TRUE(modDeclAsS::UpdDecAsSator()) << boxes.texts().join(QLatin1Char('\n')).toStdString();
        // The row of the first case is still in the table during the second, so the month must be
        // in the filter.
        EXPECT_EQ(rows(QStringLiteral("SELECT BzAsSU,SDTA,SDLA,SVTA,SVLA FROM pXAs3c WHERE An=%1 AND Ln=%2")
                           .arg(c.year)
                           .arg(c.month)),
                  QStringList{QLatin1String(c.row255)});
    }
}

// Three insured at 10,000: the base 30,000 is capped at 600 x 12 x 3 = 21,600 for the
// sick-leave fund (0.85 % = 183.6 -> 184), Tot_Sal_Br keeps 30,000.
TEST_F(EmployerTest, CeilingOfTheSickLeaveBase) {
    // With the month's sick-leave rows gone, the base is just the three salaries, 3 x 10,000.
    exec(QStringLiteral("DELETE FROM pFoiBoala WHERE Anul=2024 AND Luna=5"));
    exec(QStringLiteral("UPDATE pCorvalt SET Brut=10000, ScutAsSA=0, InAct=0 WHERE Anul=2024 AND Luna=5 AND Marca IN "
                        "(101,102,103)"));
    exec(QStringLiteral("INSERT INTO pXAs3c (Cod_Unit,An,Ln,Cod_CAsS) VALUES (1,2024,5,255)"));
    exec(QStringLiteral("INSERT INTO pXAsCMA1 (Cod_Unit,An,Ln) VALUES (1,2024,5)"));
    // Without the cap, 30,000 x 0.85 % = 255. Both passes update the same rows, so the second also
    // shows that the total is computed anew and not kept from the first.
    for (const auto& [capped, contrib] : {std::pair{1, "184"}, std::pair{0, "255"}}) {
        GCf_BzPSPlaf = Value(int32_t(capped));
        ASSERT_TRUE(modDeclAsS::UpdDecAsSator());
        EXPECT_EQ(summary("Tot_Sal_Br"), QStringLiteral("30000"));
        EXPECT_EQ(summary("Tot_Contrib"), QLatin1String(contrib)) << capped;
    }
}

// A base of 40 at 1 %: 0.4, raised to 1 by the switch.
TEST_F(EmployerTest, ContributionsBelowOneRaisedByTheSwitch) {
    // Only 101 remains, so the unit's base is exactly 40.
    exec(QStringLiteral("DELETE FROM pCorvalt WHERE Anul=2024 AND Luna=5 AND Marca<>101"));
    exec(QStringLiteral("UPDATE pCorvalt SET Brut=40 WHERE Anul=2024 AND Luna=5"));
    exec(QStringLiteral("INSERT INTO pXAs3c (Cod_Unit,An,Ln,Cod_CAsS) VALUES (1,2024,5,255)"));
    exec(QStringLiteral("INSERT INTO pXAsCMA1 (Cod_Unit,An,Ln) VALUES (1,2024,5)"));
    GCf_pFUSan = asstest::money("1");
    GCf_Cu_AsS = asstest::money("1");
    // With the switch off, 0.4 is rounded to 0. The off case comes second, so a 1 left over from
    // the first pass would be noticed.
    for (const auto& [flag, value] : {std::pair{1, "1"}, std::pair{0, "0"}}) {
        GCf_MajContLa1 = int16_t(flag);
        ASSERT_TRUE(modDeclAsS::UpdDecAsSator());
        EXPECT_EQ(summary("Tot_Contrib"), QLatin1String(value)) << flag;
        EXPECT_EQ(cell("SDLA"), QLatin1String(value)) << flag;
    }
}

// FAAMBP 300 (102's code-6 certificate), its 0.85 % 2.55 -> 3; Fond_Contr 55 + 3 = 58;
// Tot_Cuant_FN the FN of the A2 rows 100 + 150 + 40 = 290; the month's A2 row of type
// 1 makes the declaration rectifying; the balance: 290 > 58, recover 232 + 0.
TEST_F(EmployerTest, SickLeaveTotalsAfterTheTakeOver) {
    exec(QStringLiteral("INSERT INTO pXAs3c (Cod_Unit,An,Ln,Cod_CAsS) VALUES (1,2024,5,255)"));
    // TipD starts at 1 so that the first update, run before any A2 row exists, can show that it
    // leaves the value alone.
    exec(QStringLiteral("INSERT INTO pXAsCMA1 (Cod_Unit,An,Ln,TipD) VALUES (1,2024,5,1)"));
    ASSERT_TRUE(modDeclAsS::UpdDecAsSator());
    EXPECT_EQ(summary("TipD"), QStringLiteral("1"));  // no A2 row: kept
    ASSERT_EQ(modDeclAsS::RunPrelGenAsS(), modDeclAsS::PrelResult::Done);
    // One certificate of type 1 is enough to make the whole declaration type 1.
    exec(QStringLiteral("UPDATE pXAsCMA2 SET TipD=1 WHERE Numar_CCM='2003'"));
    ASSERT_TRUE(modDeclAsS::UpdDecAsSator());
    EXPECT_EQ(rows(QStringLiteral("SELECT Tot_Contrib,FAAMBP,C_FAAMBP,Fond_Contr,Tot_Cuant_FN,Blocat,TipD,Tot_Virat,"
                                  "Tot_Recup,Compensat FROM pXAsCMA1")),
              QStringList{QStringLiteral("55|300|3|58|290|1|1|0|232|0")});
    exec(QStringLiteral("UPDATE pXAsCMA2 SET TipD=0"));
    ASSERT_TRUE(modDeclAsS::UpdDecAsSator());
    // Once A2 rows exist they decide the type: with all of them at 0, the stored 1 is replaced.
    EXPECT_EQ(summary("TipD"), QStringLiteral("0"));
}

// From 2007-08 the fund's total is set against the sick pay and the earlier balance: 1000 - 700 =
// 300 due, 200 compensated, 100 to pay; 1000 - 1300 adds 300 to the 200 already to recover, giving
// 500; 1000 - 500 = 500 is covered wholly by 900, leaving 400 to recover. In 2007-03 Tot_Contrib
// is used instead, and Tot_Anter is reset to 0: 900 - 1000 gives 100 to recover. In 2005-12 all
// four results are 0.
TEST_F(EmployerTest, BalanceRulesByPeriod) {
    const struct {
        int year, month;
        const char *contrib, *fond, *fn, *anter;
        const char* expected;  // Tot_Virat|Tot_Recup|Tot_Anter|Compensat
    } cases[] = {
        {2007, 8, "0", "1000", "700", "200", "100|0|200|200"},
        {2007, 8, "0", "1000", "1300", "200", "0|500|200|0"},
        {2007, 8, "0", "1000", "500", "900", "0|400|900|500"},
        {2007, 3, "900", "0", "1000", "50", "0|100|0|0"},
        {2007, 3, "900", "0", "400", "50", "500|0|0|0"},
        {2005, 12, "900", "0", "400", "50", "0|0|0|0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1-%2 %3").arg(c.year).arg(c.month).arg(QLatin1String(c.expected)).toStdString());
        asstest::UseMonth(c.year, c.month);
        // Cases repeat the same month and the final query has no filter, so the table must hold
        // one row at a time.
        exec(QStringLiteral("DELETE FROM pXAsCMA1"));
        // The results start at 9, so a column the function failed to write would show up; the
        // expected zeros are really written.
        exec(QStringLiteral("INSERT INTO pXAsCMA1 (Cod_Unit,An,Ln,Tot_Contrib,Fond_Contr,Tot_Cuant_FN,Tot_Anter,"
                            "Tot_Virat,Tot_Recup,Compensat) VALUES (1,%1,%2,%3,%4,%5,%6,9,9,9)")
                 .arg(c.year)
                 .arg(c.month)
                 .arg(QLatin1String(c.contrib), QLatin1String(c.fond), QLatin1String(c.fn), QLatin1String(c.anter)));
        modDeclAsS::UpdSoldCMA1();
        EXPECT_EQ(rows(QStringLiteral("SELECT Tot_Virat,Tot_Recup,Tot_Anter,Compensat FROM pXAsCMA1")),
                  QStringList{QLatin1String(c.expected)});
    }
    // The fund's total only from 2007-08.
    asstest::UseMonth(2007, 7);
    // The same 10 and 2 give 0 in July 2007 and 10 + 2 = 12 in August.
    EXPECT_EQ(Value(modDeclAsS::GetFondContr(Currency::fromDouble(10), Currency::fromDouble(2))).toInvariantString(),
              QStringLiteral("0"));
    EXPECT_EQ(Value(modDeclAsS::Get_DecAsS_TotFBdinFAAMBP()).toInvariantString(), QStringLiteral("0"));
    asstest::UseMonth(2007, 8);
    EXPECT_EQ(Value(modDeclAsS::GetFondContr(Currency::fromDouble(10), Currency::fromDouble(2))).toInvariantString(),
              QStringLiteral("12"));
}

// A failed statement names its step, and the steps after it do not run (2007-08: the
// base 6500 and the hand-entered person's 1000).
TEST_F(EmployerTest, AFailedStepIsToldByName) {
    exec(QStringLiteral("INSERT INTO pXAs3a (Cod_Unit,An,Ln,Marca,CNP,SDL) VALUES (1,2007,8,0,'7',55)"));
    asstest::UseMonth(2007, 8);
    asstest::StoreMonth(2007, 8);
    exec(QStringLiteral("INSERT INTO pXAs3c (Cod_Unit,An,Ln,Cod_CAsS) VALUES (1,2007,8,255)"));
    exec(QStringLiteral("INSERT INTO pXAsCMA1 (Cod_Unit,An,Ln) VALUES (1,2007,8)"));
    // Declared after the setup and in scope to the end of the test, so the update runs while the
    // failure is in force.
    asstest::FailFaambp fail;
    EXPECT_FALSE(modDeclAsS::UpdDecAsSator());
    EXPECT_EQ(modDeclAsS::LastUpdStep(), 5);
    // ASSERT and not EXPECT, because the next lines index both entries.
    ASSERT_EQ(boxes.shown.size(), 2u);  // the function's own box, then the step's
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Eroare la obtinere Total ind. din FAAMBP..."));
    EXPECT_TRUE(boxes.shown[1].text.contains(QStringLiteral("pasul 5"))) << boxes.shown[1].text.toStdString();
    // 6500 + 1000: the failure does not undo what earlier steps wrote.
    EXPECT_EQ(cell("BzAsSU"), QStringLiteral("7500"));  // the steps before it have run
    // The summary's total belongs to a step after the fifth, so the inserted row still shows 0.
    EXPECT_EQ(summary("Tot_Sal_Br"), QStringLiteral("0"));
}

}  // namespace

}  // namespace corvalt::declarations

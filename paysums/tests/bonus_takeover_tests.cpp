// The take-over of computed bonuses, handed a list recordset of the periodic-bonus
// list's shape (one row per employee and month, an employee's rows consecutive),
// on the fixture's working month.
#include "controls/bound/DBComboBox.h"
#include "data/DBRecordset.h"
#include "data/testing/TestDatabase.h"
#include "paysums/frmC_PrelPrem.h"
#include "paysums/tests/SumsTestSupport.h"

namespace corvalt::paysums {

namespace {

using namespace sumstest;
using corvalt::Currency;
using corvalt::fixture::kMarcaIonescu;
using corvalt::fixture::kMarcaPopescu;

// Feeds the take-over window a recordset from a table of monthly bases and checks which columns of
// pExtensii it writes. bases() fills the table, takeOver() opens the window on it, picks the
// target and runs PrelPremValid(), and ext() reads the result back. A BoxAnswerer must be alive
// during takeOver(), since it answers the confirmation.
class BonusTakeOverTest : public SumsTest {
protected:
    void SetUp() override {
        SumsTest::SetUp();
        exec(QStringLiteral("CREATE TABLE tLstPrem (Cod_Unit INTEGER, Marca INTEGER, Nume_Pren VARCHAR(50), CoSF "
                            "INTEGER, Cod_LocM INTEGER, TipAnga INTEGER, TipContr INTEGER, Cod_Func INTEGER, Anul "
                            "INTEGER, Luna INTEGER, BzCalc NUMERIC(18,4))"));
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp, so the table goes before the base class takes down
        // its own fixture.
        exec(QStringLiteral("DROP TABLE tLstPrem"));
        SumsTest::TearDown();
    }
    // The employee's monthly bases, from March 2024 on.
    static void bases(int marca, std::initializer_list<double> values) {
        // The month rises by one per value, so three values fill March, April and May. More than
        // ten would run past December.
        int month = 3;
        for (double v : values)
            exec(QStringLiteral("INSERT INTO tLstPrem VALUES (1, %1, 'X', 0, 1, 0, 0, 0, 2024, %2, %3)")
                     .arg(marca)
                     .arg(month++)
                     .arg(v));
    }
    // Kind 0 takes a percentage of the summed bases, 1 their average over `months`, 2 the fixed
    // sum. The percentage plays no part in an average: the defaults turn three bases of 300 into
    // 300. Cases fill the members by position, so their order matters.
    struct Run {
        int16_t kind = 1;
        int16_t months = 3;
        QString percent = QStringLiteral("10");
        double fixed = 0;
        QString advancePercent = QStringLiteral("0");
        int target = 1;
    };
    // Opens the window on the list and confirms the target; true when it wrote.
    bool takeOver(const Run& r, BoxAnswerer& answers) {
        answers.button = QStringLiteral("Da");
        // The ordering keeps an employee's rows together and in month order, as the list delivers
        // them.
        auto rs = DBConn->Execute(QStringLiteral("SELECT * FROM tLstPrem ORDER BY Marca, Anul, Luna"));
        window = new frmC_PrelPrem();
        EXPECT_TRUE(window->Init(rs, r.kind, r.months, r.percent, Currency::fromInt(1),
                                 Currency::fromDouble(r.fixed), r.advancePercent));
        window->show();
        // Set after Init, which leaves the list at 0, meaning no target chosen.
        window->DBcb_PrelInFld->setID(corvalt::Value(int16_t(r.target)));
        const bool wrote = window->PrelPremValid();
        delete window;
        window = nullptr;
        return wrote;
    }
    static double ext(const char* column, int marca = kMarcaPopescu) {
        return num(QStringLiteral("SELECT COALESCE(%1,0) FROM pExtensii").arg(QLatin1String(column)) + where(marca));
    }
    frmC_PrelPrem* window = nullptr;
};

TEST_F(BonusTakeOverTest, TheBonusOfEachCalculationKind) {
    struct Case {
        const char* what;
        Run run;
        std::vector<double> bases;
        double bonus;
    };
    // Worked out: 3001 / 3 = 1000.33 gives 1000, 3002 / 3 = 1000.67 gives 1001, and 10 % of 12345
    // = 1234.5 gives 1235, the one exact half here. A single row of 900 over 3 months gives 300,
    // since the divisor is the month count.
    const Case cases[] = {
        {"average rounds down", {1, 3}, {1000, 1000, 1001}, 1000},
        {"average rounds half up", {1, 3}, {1000, 1000, 1002}, 1001},
        {"percentage of the sum", {0, 1, QStringLiteral("10")}, {12345}, 1235},
        {"average over the months, not the rows", {1, 3}, {900}, 300},
        {"fixed sum whatever the base", {2, 3, QStringLiteral("0"), 750}, {0}, 750},
    };
    for (const Case& c : cases) {
        // Rows left from the case before would add to this one's sum. The bonus column needs no
        // reset, because each case expects a different amount from the last.
        exec(QStringLiteral("DELETE FROM tLstPrem"));
        int month = 3;
        for (double v : c.bases)
            exec(QStringLiteral("INSERT INTO tLstPrem VALUES (1, 1, 'X', 0, 1, 0, 0, 0, 2024, %1, %2)")
                     .arg(month++)
                     .arg(v));
        BoxAnswerer answers;
        EXPECT_TRUE(takeOver(c.run, answers)) << c.what;
        EXPECT_DOUBLE_EQ(ext("PremBrut1"), c.bonus) << c.what;
    }
}

TEST_F(BonusTakeOverTest, AdvancePartAndCardFlagWithTheirItems) {
    struct Case {
        int target;
        const char* advancePercent;
        const char* bonus;
        const char* advance;
        const char* card;
        double advanceValue, cardValue;
    };
    // The advance is a share of the bonus of 1000: 25 % gives 250 and 50 % gives 500, each with
    // the card flag set. At 0 % both the advance and the flag end at 0.
    const Case cases[] = {{5, "0", "PremBrut1", "PremAva1", "PremAva1PC", 0, 0},
                          {6, "25", "PremBrut2", "PremAva2", "PremAva2PC", 250, 1},
                          {8, "50", "PremCon", "PremConNet", "PremConNetPC", 500, 1}};
    bases(kMarcaPopescu, {1000, 1000, 1000});
    for (const Case& c : cases) {
        // The 9s and the 1 are leftovers that the take-over must replace; in the 0 % case they
        // prove that it clears the advance and the flag instead of skipping them.
        exec(QStringLiteral("UPDATE pExtensii SET %1=9, %2=9, %3=1").arg(QLatin1String(c.bonus), QLatin1String(c.advance), QLatin1String(c.card)) + where());
        Run r;
        r.target = c.target;
        r.advancePercent = QLatin1String(c.advancePercent);
        BoxAnswerer answers;
        EXPECT_TRUE(takeOver(r, answers));
        EXPECT_DOUBLE_EQ(ext(c.bonus), 1000) << c.target;
        EXPECT_DOUBLE_EQ(ext(c.advance), c.advanceValue) << c.target;
        EXPECT_DOUBLE_EQ(ext(c.card), c.cardValue) << c.target;
    }
}

TEST_F(BonusTakeOverTest, OnlyTheChosenColumnOfTheListedEmployeesIsOverwritten) {
    exec(QStringLiteral("UPDATE pExtensii SET PremBrut1=5, PremBrut2=7") + where(kMarcaPopescu));
    // Ionescu is not in the list, so his 5 must survive.
    exec(QStringLiteral("UPDATE pExtensii SET PremBrut1=5") + where(kMarcaIonescu));
    exec(QStringLiteral("DELETE FROM pExtensii") + where(corvalt::fixture::kMarcaVip));
    bases(kMarcaPopescu, {300, 300, 300});
    bases(corvalt::fixture::kMarcaVip, {600, 600, 600});  // no extension row: passed over
    BoxAnswerer answers;
    ASSERT_TRUE(takeOver(Run{}, answers));
    EXPECT_DOUBLE_EQ(ext("PremBrut1"), 300);
    EXPECT_DOUBLE_EQ(ext("PremBrut2"), 7);
    EXPECT_DOUBLE_EQ(ext("PremBrut1", kMarcaIonescu), 5);
    // The take-over updates existing rows only; it adds none for a listed employee who lacks one.
    EXPECT_EQ(count(QStringLiteral("pExtensii") + where(corvalt::fixture::kMarcaVip)), 0);
    EXPECT_TRUE(host.boxed(QStringLiteral("Datele au fost preluate ...")));
}

TEST_F(BonusTakeOverTest, TheTargetListFollowsTheSwitches) {
    struct Case {
        int annual, incentives, count;
    };
    // Seven targets are there without these switches, and each switch adds one: 7, 8, 9.
    for (const Case& c : {Case{0, 0, 7}, Case{1, 0, 8}, Case{1, 1, 9}}) {
        GCf_CuPremAn = sw(c.annual);
        GCf_CuStimul = sw(c.incentives);
        frmC_PrelPrem w;
        ASSERT_TRUE(w.Init(DBConn->Execute(QStringLiteral("SELECT * FROM tLstPrem")), 1, 3, QStringLiteral("0"),
                           Currency::fromInt(1), Currency(), QStringLiteral("0")));
        EXPECT_EQ(w.DBcb_PrelInFld->ListCount(), c.count);
        EXPECT_EQ(w.DBcb_PrelInFld->ID().toInt32(), 0);
        EXPECT_EQ(w.DBcb_PrelInFld->ListItems().contains(QStringLiteral("3-Premiu anual")), c.annual == 1);
        EXPECT_EQ(w.DBcb_PrelInFld->ListItems().contains(QStringLiteral("4-Stimulente")), c.incentives == 1);
    }
}

TEST_F(BonusTakeOverTest, RefusalsWriteNothing) {
    bases(kMarcaPopescu, {300, 300, 300});
    exec(QStringLiteral("UPDATE pExtensii SET PremBrut1=5") + where());
    BoxAnswerer answers;
    Run none;
    none.target = 0;
    EXPECT_FALSE(takeOver(none, answers));
    EXPECT_TRUE(answers.said(QStringLiteral("Nu ati selectat nici un camp pentru preluarea premiului calculat ...")));
    Run noMonths;
    // The target is the valid default here, so the zero months alone cause the refusal. Init still
    // succeeds, which places the check in PrelPremValid().
    noMonths.months = 0;
    EXPECT_FALSE(takeOver(noMonths, answers));
    EXPECT_DOUBLE_EQ(ext("PremBrut1"), 5);
}

TEST_F(BonusTakeOverTest, AFailureHalfWayLeavesNothingWrittenAndNamesTheEmployee) {
    if (stravon::testing::onPostgres()) GTEST_SKIP() << "the failing update is a SQLite trigger";
    // ABORT undoes only the failing statement and leaves earlier ones in the transaction, so the
    // take-over itself must roll back what it wrote before.
    exec(QStringLiteral("CREATE TRIGGER tStop BEFORE UPDATE ON pExtensii WHEN NEW.Marca=2 BEGIN "
                        "SELECT RAISE(ABORT, 'oprit'); END"));
    // Popescu comes first in the list's order, so his 300 is written before the update of number 2
    // fails. The 0 read below shows it was taken back.
    bases(kMarcaPopescu, {300, 300, 300});
    bases(kMarcaIonescu, {600, 600, 600});
    BoxAnswerer answers;
    EXPECT_FALSE(takeOver(Run{}, answers));
    exec(QStringLiteral("DROP TRIGGER tStop"));
    EXPECT_DOUBLE_EQ(ext("PremBrut1"), 0);
    EXPECT_TRUE(host.boxed(QStringLiteral("marca 2")));
}

}  // namespace

}  // namespace corvalt::paysums

// A law step over a month the payroll run has computed: the unit made through
// CreateUnit for December 2026 (the law of that month: minimum wage 4325 from the
// government decision of 2026-03-13, CAM 2.25 % of Law 227/2015 art. 220^3), its
// employee at 4325 for the whole month. A law step of the test raises the minimum wage
// to 4500 and CAM to 2.5 % from 1 December; the step sets both in the working month,
// which held them as the law it had (as ApplyLawStep does: legal_values_tests). The
// check before the run names a month the run had computed as to compute again, as an
// information that asks nothing; a month not computed yet carries no mark, and a run of
// the whole month that stores every employee takes the mark away.
#include <QApplication>

#include "data/testing/TestDatabase.h"
#include "pay/MonthChecks.h"
#include "pay/MonthGapsBox.h"
#include "payrun/PayRun.h"
#include "payrun/tests/NewUnitSupport.h"
#include "platform/widgets/testing/WindowWaits.h"
#include "schema/LawRedo.h"
#include "schema/LegalValues.h"
#include "schema/Schema.h"
#include "shell/tests/ShellTestSupport.h"
#include "shell/wfActions.h"

namespace corvalt::payrun {

namespace {

using corvalt::schema::LegalValue;

constexpr int kUnit = 1, kMarca = 1;

const QString kMonthLine = QStringLiteral(
    "Informare: Luna 12.2026 a fost calculata inainte de actualizarea legii (CfgLuna.pCAsM: 2.25 -> 2.5, "
    "CfgLuna.SalMin: 4325 -> 4500); calculul de acum o calculeaza din nou.");

class LawRedoTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        payruntest::MakeNewUnitWithMinimumWage(kUnit, 2026, 12, kMarca);
    }
    void TearDown() override {
        DBConn.reset();
        HostTest::TearDown();
    }
    static LegalValue law(const char* column, const char* from, double value) {
        return LegalValue{QStringLiteral("CfgLuna"), QLatin1String(column), 0, QLatin1String(from), value,
                          QStringLiteral("act de proba"), QString(), false};
    }
    // A law step of `rows`, numbered after the program's, run as the start runs it.
    static void lawStep(int number, const std::vector<LegalValue>& rows) {
        std::vector<schema::Step> steps = schema::Steps();
        steps.push_back(schema::Step{QStringLiteral("setup-law"), number, QStringLiteral("proba"),
                                     [&rows](schema::StepContext& step) { schema::ApplyLawStep(step, rows); }, {}});
        const schema::UpgradeResult result = schema::Upgrade(*DBConn, steps);
        ASSERT_EQ(result.applied, QStringList{QStringLiteral("setup-law.%1").arg(number)});
        // The step is the test's, not one the program knows: its name goes, or the
        // program would take the database for a newer one.
        DBConn->Execute(QStringLiteral("DELETE FROM SchemaStep WHERE Name='setup-law.%1'").arg(number));
    }
    static void raiseWageAndCam() {
        lawStep(1000, {law("SalMin", "2026-12-01", 4500), law("pCAsM", "2026-12-01", 2.5)});
    }
    // The run's check's lines about the law after the computation, for the month or for
    // one employee; each an information, not a contradiction.
    static QStringList redoLines(int32_t marca = 0) {
        QStringList out;
        for (const pay::myModSF::MonthGap& g : pay::myModSF::MonthGaps(MonthParams::Current(), marca))
            if (g.text.contains(QLatin1String("actualizarea legii"))) {
                EXPECT_TRUE(g.note) << g.text.toStdString();
                EXPECT_FALSE(g.contradiction) << g.text.toStdString();
                out << g.text;
            }
        return out;
    }
    static double number(const QString& sql) { return payruntest::NumberOf(sql); }
    static double marks() { return number(QStringLiteral("SELECT COUNT(*) FROM LuniDeRecalculat")); }
    void runWhole() {
        PayRun run;
        EXPECT_EQ(run.Run(), RunEnd::Finished);
        for (const RunFailure& f : run.Failures())
            ADD_FAILURE() << "the run failed at " << f.step.toStdString() << ": " << f.text.toStdString();
    }
};

// Computed (gross 4325, the contract salary of the whole month), then the step: the run's
// check names the month with the two values the step changed, by table and column; for
// the pay sheet's recalculation of the employee, what that recalculation computes again.
// The check asks nothing: only the information, written to the log. A second law step
// over the month (CASS 10 -> 11 %) adds its value. The run of the whole month then
// takes the mark away, and a check after it has nothing to say.
TEST_F(LawRedoTest, AMonthComputedBeforeALawStepIsNamedUntilTheRunComputesItAgain) {
    if (HasFatalFailure()) return;
    runWhole();
    EXPECT_DOUBLE_EQ(number(QStringLiteral("SELECT Brut FROM pCorvalt WHERE Cod_Unit=1 AND Anul=2026 AND Luna=12 AND "
                                           "Marca=1")),
                     4325);
    EXPECT_TRUE(redoLines().isEmpty()) << redoLines().join(QLatin1Char('\n')).toStdString();

    raiseWageAndCam();
    if (HasFatalFailure()) return;
    EXPECT_DOUBLE_EQ(number(QStringLiteral("SELECT SalMin FROM pCfgLuna WHERE Cod_Unit=1 AND Anul=2026 AND Luna=12")),
                     4500);
    EXPECT_EQ(redoLines(), QStringList{kMonthLine});
    EXPECT_EQ(redoLines(kMarca),
              QStringList{QStringLiteral(
                  "Informare: Luna 12.2026 a fost calculata inainte de actualizarea legii (CfgLuna.pCAsM: 2.25 -> 2.5, "
                  "CfgLuna.SalMin: 4325 -> 4500); calculul de acum calculeaza din nou marca 1; ceilalti angajati raman "
                  "cu calculul de dinainte pana la recalculul lunii.")});

    // The check with this line alone computes without a box (one shown would be
    // closed with F10, No), the line in the log.
    std::vector<pay::myModSF::MonthGap> only;
    for (const pay::myModSF::MonthGap& g : pay::myModSF::MonthGaps(MonthParams::Current()))
        if (g.text == kMonthLine) only.push_back(g);
    ASSERT_EQ(only.size(), 1u);
    bool boxShown = false;
    host.clear();
    {
        corvalt::widgets::testing::WindowWatch box([] { return wfCommon::OpenMsgBox(); },
                                                   [&boxShown](QWidget* b) {
                                                       boxShown = true;
                                                       QTest::keyClick(b, Qt::Key_F10);
                                                   });
        EXPECT_TRUE(pay::myModSF::ComputeDespiteGaps(only));
    }
    EXPECT_FALSE(boxShown);
    EXPECT_TRUE(host.logged(HostServices::LogInfo, kMonthLine));

    lawStep(1001, {law("Ca_AsS", "2026-12-01", 11)});
    if (HasFatalFailure()) return;
    EXPECT_EQ(redoLines(), QStringList{QStringLiteral(
                               "Informare: Luna 12.2026 a fost calculata inainte de actualizarea legii (CfgLuna.pCAsM: "
                               "2.25 -> 2.5, CfgLuna.SalMin: 4325 -> 4500, CfgLuna.Ca_AsS: 10 -> 11); calculul de acum "
                               "o calculeaza din nou.")});

    runWhole();
    EXPECT_TRUE(redoLines().isEmpty()) << redoLines().join(QLatin1Char('\n')).toStdString();
    EXPECT_DOUBLE_EQ(marks(), 0);
}

// Steps that leave the month without a mark: one over the month before any run stored
// its figures (nothing computed: the run computes with the values set anyway), and one
// over a computed month whose values are of a later month (CASS of January 2027: the
// step changes nothing of December).
TEST_F(LawRedoTest, AStepOverAMonthNotComputedOrNotChangedLeavesNoMark) {
    if (HasFatalFailure()) return;
    raiseWageAndCam();
    if (HasFatalFailure()) return;
    EXPECT_DOUBLE_EQ(number(QStringLiteral("SELECT SalMin FROM pCfgLuna WHERE Cod_Unit=1 AND Anul=2026 AND Luna=12")),
                     4500)
        << "the step set the month all the same";
    EXPECT_TRUE(redoLines().isEmpty()) << redoLines().join(QLatin1Char('\n')).toStdString();
    EXPECT_DOUBLE_EQ(marks(), 0);

    runWhole();
    lawStep(1001, {law("Ca_AsS", "2027-01-01", 11)});
    if (HasFatalFailure()) return;
    EXPECT_TRUE(redoLines().isEmpty()) << redoLines().join(QLatin1Char('\n')).toStdString();
    EXPECT_DOUBLE_EQ(marks(), 0);
}

// A run that leaves an employee with the figures from before the step (his store
// refused) keeps the mark: the month is not computed again whole.
TEST_F(LawRedoTest, ARunThatLeavesAnEmployeeUnstoredKeepsTheMark) {
    if (HasFatalFailure()) return;
    runWhole();
    raiseWageAndCam();
    if (HasFatalFailure()) return;
    if (stravon::testing::onPostgres()) {
        DBConn->Execute(QStringLiteral("CREATE FUNCTION t_refuz_ext() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION "
                                       "'refuzat'; END $$ LANGUAGE plpgsql"));
        DBConn->Execute(QStringLiteral("CREATE TRIGGER t_refuz_ext BEFORE UPDATE ON pExtensii FOR EACH ROW EXECUTE "
                                       "FUNCTION t_refuz_ext()"));
    } else {
        DBConn->Execute(QStringLiteral("CREATE TRIGGER t_refuz_ext BEFORE UPDATE ON pExtensii BEGIN SELECT "
                                       "RAISE(ABORT, 'refuzat'); END"));
    }
    PayRun run;
    run.Run();
    ASSERT_EQ(run.Failures().size(), 1u);
    EXPECT_FALSE(run.Failures()[0].stored);
    EXPECT_EQ(redoLines(), QStringList{kMonthLine});
}

}  // namespace

}  // namespace corvalt::payrun

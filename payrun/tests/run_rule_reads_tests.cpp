// The payroll run's statements for the rules a real unit has on do not grow with its
// employees: the leave base of the three months' average reads the leave statistics
// a stretch of employees at a time, and the sick-leave sums that follow the
// certificates' amounts (the detailed mode) are one statement an employee with
// certificates, whichever of them the month asks for, their certificates one read a
// stretch of them; the results are those of the literal mode, where every statement is
// sent alone.
#include "payrun/testing/BenchMonth.h"
#include "payrun/tests/RunTestSupport.h"

namespace corvalt::payrun {

using corvalt::Value;

namespace {

class RunRuleReadsTest : public RunTest {
protected:
    // The run's clock stands still, so that its groups commit by their count alone: on
    // a loaded machine a run cut into one more group by the clock sends that group's
    // stores and check (five statements) more, which is no read of the rules.
    void SetUp() override {
        RunTest::SetUp();
        payrun::PayRun::SetRepaintClock([] { return int64_t(0); });
        saved_ = {GCf_ParticConc, GCf_Bo17ScImp};
        savedFlags_ = {GCf_CuDetFB,   GCf_FBdAsS,    GCf_OUG8,      GCf_CASS_CMOug158, GCf_BoSLScImp,
                       GCf_BoCbScImp, GCf_BoRmScImp, GCf_OUG34din2024};
        savedDate_ = GCf_DataOUG34;
        // 60 employees and the fixture's three: six of them with a certificate.
        payrun::testing::FillBenchMonth(*DBConn, {60, 1000});
        payrun::testing::ApplyBenchConfiguration();
    }
    void TearDown() override {
        GCf_ParticConc = saved_[0];
        GCf_Bo17ScImp = saved_[1];
        int16_t* flags[] = {&GCf_CuDetFB,   &GCf_FBdAsS,    &GCf_OUG8,      &GCf_CASS_CMOug158, &GCf_BoSLScImp,
                            &GCf_BoCbScImp, &GCf_BoRmScImp, &GCf_OUG34din2024};
        for (size_t i = 0; i < std::size(flags); ++i) *flags[i] = savedFlags_[i];
        GCf_DataOUG34 = savedDate_;
        payrun::PayRun::SetLiteralMode(false);
        payrun::PayRun::SetRepaintClock({});
        RunTest::TearDown();
    }
    static int64_t statements() { return runStatements(); }
    // Every stored cell of the month's rows, employee by employee.
    static QStringList stored() {
        QStringList rows;
        for (const char* table : {"pCorvalt", "pExtensii", "pConcStat", "pFoiBoala"}) {
            auto rs = DBConn->Execute(QStringLiteral("SELECT * FROM %1 WHERE Cod_Unit=1 AND Anul=%2 AND Luna=%3 "
                                                     "ORDER BY Marca")
                                          .arg(QLatin1String(table))
                                          .arg(GCf_A_s)
                                          .arg(GCf_L_s));
            for (; rs && !rs->Eof(); rs->MoveNext()) {
                QStringList cells;
                for (int i = 0; i < rs->Fields()->Count(); ++i)
                    cells << rs->Fields()->Item(i)->Value().toInvariantString();
                rows << QLatin1String(table) + QLatin1Char(':') + cells.join(QLatin1Char('|'));
            }
        }
        return rows;
    }
    // The sick-leave sums of every kind on or off: the health base of 2024 (with the
    // date of April 2024's rule, so that its markers are bound), the pension sums split
    // by the rules of 2018, the four exempt sums.
    static void certificateSums(bool on) {
        const int16_t v = on ? 1 : 0;
        GCf_FBdAsS = GCf_OUG8 = GCf_CASS_CMOug158 = GCf_BoSLScImp = GCf_BoCbScImp = GCf_BoRmScImp = v;
        GCf_Bo17ScImp = Value(v);
        GCf_OUG34din2024 = v;
        GCf_DataOUG34 = QStringLiteral("'2024-04-01'");
    }
    std::vector<Value> saved_;
    std::vector<int16_t> savedFlags_;
    QString savedDate_;
};

// The mode by the fixed sum (3) against the three months' average (6): one read of the
// leave statistics for the month's 63 employees, where each employee asking for his
// own row sent 63.
TEST_F(RunRuleReadsTest, TheThreeMonthsLeaveBaseReadsTheLeaveStatisticsOnceAStretch) {
    GCf_ParticConc = Value(int16_t(3));
    statements();
    const int64_t fixed = statements();
    GCf_ParticConc = Value(int16_t(6));
    EXPECT_LE(statements() - fixed, 2);
}

// In the detailed mode, the sums of every kind on against none of them: the same one
// read for each of the six employees with a certificate (the sums of all his
// certificates and of those of child care are read in it either way), where each sum
// read alone sent seven more statements an employee, 42 in all; fewer than one more an
// employee is left for what the month itself asks once more. The stored rows are those
// of the literal mode.
TEST_F(RunRuleReadsTest, TheSickLeaveSumsAreOneReadAnEmployee) {
    GCf_CuDetFB = 1;
    certificateSums(false);
    statements();
    const int64_t none = statements();
    certificateSums(true);
    EXPECT_LT(statements() - none, 6);
    const QStringList grouped = stored();
    payrun::PayRun::SetLiteralMode(true);
    statements();
    EXPECT_EQ(stored(), grouped);
}

// In the detailed mode the run reads the certificates of its employees who have any in
// one statement for a stretch of them, where each of them read his own. The fixture's
// six employees with a certificate have one each; with the sums off:
//   detailed: the stretch's certificates 1 + one update a certificate 6 + the sums
//             read after the amounts (all, and child care), one read an employee 6 = 13;
//   not detailed: the sums of all and of child care read for the stretch, 1 + 1 = 2;
// 11 more, where a read of his own for each of the six sent 6 + 6 + 6 - 2 = 16 more.
// The stored rows are those of the literal mode, every statement sent alone.
TEST_F(RunRuleReadsTest, TheCertificatesOfAStretchOfEmployeesAreOneRead) {
    certificateSums(false);
    GCf_CuDetFB = 0;
    statements();
    const int64_t plain = statements();
    GCf_CuDetFB = 1;
    statements();
    EXPECT_LE(statements() - plain, 11);
    const QStringList grouped = stored();
    payrun::PayRun::SetLiteralMode(true);
    statements();
    EXPECT_EQ(stored(), grouped);
}

}  // namespace

}  // namespace corvalt::payrun

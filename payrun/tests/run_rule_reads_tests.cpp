// The payroll run's statements for the rules a real unit has on do not grow with its
// employees: the leave base of the three months' average reads the leave statistics
// a stretch of employees at a time, and the sick-leave sums that follow the
// certificates' amounts are made from the certificates read a stretch of employees at
// a time, whichever of them the month asks for; the results are those of the literal
// mode, where every statement is sent alone.
#include <utility>

#include "data/WriteDoor.h"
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
    // Every stored cell of the month's rows, employee by employee, an employee's
    // certificates in the order they were made: the server keeps rows in no order, and
    // a row it rewrote may come after another's of the same employee.
    static QStringList stored() {
        QStringList rows;
        for (const auto& [table, order] : {std::pair{"pCorvalt", "Marca"}, std::pair{"pExtensii", "Marca"},
                                           std::pair{"pConcStat", "Marca"}, std::pair{"pFoiBoala", "Marca, Id_FB"}}) {
            auto rs = DBConn->Execute(QStringLiteral("SELECT * FROM %1 WHERE Cod_Unit=1 AND Anul=%2 AND Luna=%3 "
                                                     "ORDER BY %4")
                                          .arg(QLatin1String(table))
                                          .arg(GCf_A_s)
                                          .arg(GCf_L_s)
                                          .arg(QLatin1String(order)));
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

// The sums after the amounts, with every kind on, are made from the certificates the
// stretch read (and in the detailed mode the amounts the run wrote on them). Against the
// plain mode with the sums off (its sums of all and of child care read for the stretch,
// 2):
//   detailed: the stretch's certificates 1 + one update a certificate 8 = 9, 7 more,
//             where a read of the sums for each of the six employees with certificates
//             sent 13 more;
//   plain:    the two sums' reads 2 + the stretch's certificates 1 = 3, 1 more, where
//             a read for each of the six sent 6 more.
// The certificates cover what the sums' filters tell apart; the stored rows are those of
// the literal mode, where each sum is read by its own statement:
//   1st: continues a certificate of May 2018, before both rules' months: the old rules;
//   2nd: code 08 continuing one of August 2018, after July but before October 2018, the
//        month its code's rules begin: the old rules;
//   3rd: code 01 continuing that of August 2018, after July 2018: the new rules;
//   4th: child care with an opinion (Aviz 1): no pension day in the detailed mode, in
//        the health base as any code outside 6, 7, 8, 11, 15, 16;
//   5th: code 8 ending on 31 March 2024, before the rule of April 2024 (health base by
//        the opinion 0), and a second one of type 3 (exempt) ending on the rule's day
//        (after it, outside 0, 5, 17: not in the health base);
//   6th: type 2 (exempt) and a second of type 23 without code (only completed: its
//        amounts stay, the code comes from its type), no opinion (Aviz null), no
//        continuation mark (InContin null).
TEST_F(RunRuleReadsTest, TheSumsAfterTheAmountsComeFromTheStretchsCertificates) {
    GCf_CuDetFB = 1;
    std::vector<std::pair<int64_t, int32_t>> certificates;  // Id_FB, Marca
    {
        auto rs = DBConn->Execute(QStringLiteral("SELECT Id_FB, Marca FROM pFoiBoala WHERE Cod_Unit=1 AND Anul=%1 AND "
                                                 "Luna=%2 ORDER BY Marca")
                                      .arg(GCf_A_s)
                                      .arg(GCf_L_s));
        for (; rs && !rs->Eof(); rs->MoveNext())
            certificates.emplace_back(rs->Fields()->Item(0)->Value().toInt64(), rs->Fields()->Item(1)->Value().toInt32());
    }
    ASSERT_EQ(certificates.size(), 6u);
    const struct {
        const char* set;
        const char* ends;
    } changes[] = {
        {"CodBoala=0, CodIAS='01', InContin=1, Se_CCMi='OLD', Nr_CCMi='M1'", "2024-05-10"},
        {"CodBoala=0, CodIAS='08', InContin=1, Se_CCMi='OLD', Nr_CCMi='A2'", "2024-05-10"},
        {"CodBoala=0, CodIAS='01', InContin=1, Se_CCMi='OLD', Nr_CCMi='A3'", "2024-05-10"},
        {"CodBoala=1, CodIAS='09', Aviz=1", "2024-05-10"},
        {"CodBoala=8, CodIAS='08', Aviz=0", "2024-03-31"},
        {"CodBoala=2, CodIAS='02'", "2024-05-10"},
    };
    {
        const stravon::door::FixtureWriter door;
        for (size_t k = 0; k < certificates.size(); ++k)
            exec(QStringLiteral("UPDATE pFoiBoala SET %1, BazaZil=120, BzZClc=120, PrClcFB=75, D_InFB='2024-05-02', D_SfFB='%2' "
                                "WHERE Id_FB=%3")
                     .arg(QLatin1String(changes[k].set), QLatin1String(changes[k].ends))
                     .arg(certificates[k].first));
        // The certificates the first three continue: of May 2018 and of August 2018.
        const struct {
            size_t index;
            int year, month;
            const char* number;
        } initial[] = {{0, 2018, 5, "M1"}, {1, 2018, 8, "A2"}, {2, 2018, 8, "A3"}};
        for (const auto& i : initial)
            exec(QStringLiteral("INSERT INTO pFoiBoala (Cod_Unit,Anul,Luna,Marca,CodBoala,CodIAS,Se_CCM,Nr_CCM) "
                                "VALUES (1,%1,%2,%3,0,'01','OLD','%4')")
                     .arg(i.year)
                     .arg(i.month)
                     .arg(certificates[i.index].second)
                     .arg(QLatin1String(i.number)));
        // The second certificates of the 5th and the 6th.
        exec(QStringLiteral("INSERT INTO pFoiBoala (Cod_Unit,Anul,Luna,Marca,CodBoala,CodIAS,BazaZil,BzZClc,PrClcFB,zBCal,"
                            "zBu,zBa,D_InFB,D_SfFB) VALUES (1,%1,%2,%3,3,'03',90,90,100,4,2,2,'2024-05-20','2024-04-01')")
                 .arg(GCf_A_s)
                 .arg(GCf_L_s)
                 .arg(certificates[4].second));
        exec(QStringLiteral("INSERT INTO pFoiBoala (Cod_Unit,Anul,Luna,Marca,CodBoala,CodIAS,Aviz,InContin,BazaZil,"
                            "PrClcFB,zBCal,zBu,zBa,LBu,LBa,LBu_diferente,LBa_diferente) VALUES "
                            "(1,%1,%2,%3,23,NULL,NULL,NULL,80,100,3,1,2,11,22,1,2)")
                 .arg(GCf_A_s)
                 .arg(GCf_L_s)
                 .arg(certificates[5].second));
    }
    certificateSums(false);
    GCf_CuDetFB = 0;
    statements();
    const int64_t plain = statements();
    const struct {
        int16_t detailed;
        int64_t more;
    } modes[] = {{1, 7}, {0, 1}};
    for (const auto& mode : modes) {
        SCOPED_TRACE(mode.detailed);
        GCf_CuDetFB = mode.detailed;
        certificateSums(true);
        payrun::PayRun::SetLiteralMode(false);
        statements();
        EXPECT_LE(statements() - plain, mode.more);
        const QStringList kept = stored();
        payrun::PayRun::SetLiteralMode(true);
        statements();
        EXPECT_EQ(stored(), kept);
    }
}

}  // namespace

}  // namespace corvalt::payrun

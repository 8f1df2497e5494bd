// The benchmark month: the same options give the same database, and the run takes
// it to the end with every employee stored; its first store of the month gathers the
// month tables' statistics again, a run over results already stored does not.
#include "data/ExecutionSeam.h"
#include "payrun/testing/BenchMonth.h"
#include "payrun/tests/NewUnitSupport.h"
#include "payrun/tests/RunTestSupport.h"

namespace corvalt::payrun {

namespace {

class BenchMonthTest : public RunTest {
protected:
    // Every row the month adds, table by table, in key order.
    static QStringList content(stravon::DBConnection& conn) {
        QStringList out;
        const char* tables[][2] = {{"pPerson", "Marca"},     {"pCorvalt", "Marca"},   {"pExtensii", "Marca"},
                                   {"pConcStat", "Marca"},   {"pFoiBoala", "Marca"},  {"pDatorii", "Marca, Cod_Dato"}};
        for (const auto& t : tables) {
            auto rs = conn.Execute(QStringLiteral("SELECT * FROM %1 WHERE Marca>=1000 ORDER BY %2")
                                       .arg(QLatin1String(t[0]), QLatin1String(t[1])));
            for (; rs && !rs->Eof(); rs->MoveNext()) {
                QStringList cells;
                for (int i = 0; i < rs->Fields()->Count(); ++i) {
                    const QString name = rs->Fields()->Item(i)->Name();
                    if (name.compare(QLatin1String("Id_FB"), Qt::CaseInsensitive) == 0 ||
                        name.compare(QLatin1String("IdDato"), Qt::CaseInsensitive) == 0)
                        continue;  // given by the database
                    cells << rs->Fields()->Item(i)->Value().toInvariantString();
                }
                out << QLatin1String(t[0]) + QLatin1Char(':') + cells.join(QLatin1Char('|'));
            }
        }
        return out;
    }
};

TEST_F(BenchMonthTest, TheSameOptionsGiveTheSameDatabase) {
    const payrun::testing::BenchMonthOptions options{300, 1000};
    payrun::testing::FillBenchMonth(*DBConn, options);
    auto other = corvalt::fixture::CreateFixtureDatabase();
    payrun::testing::FillBenchMonth(*other, options);
    const QStringList first = content(*DBConn);
    EXPECT_GT(first.size(), 4 * 300);
    EXPECT_EQ(first, content(*other));
    // The mix: 5 % part-time, 10 % with a certificate, 20 % with two debts.
    EXPECT_GT(count(QStringLiteral("pCorvalt WHERE Marca>=1000 AND Ore_Zi=4")), 0);
    EXPECT_GT(count(QStringLiteral("pFoiBoala WHERE Marca>=1000")), 10);
    EXPECT_GT(count(QStringLiteral("pDatorii WHERE Marca>=1000")), 60);
}

TEST_F(BenchMonthTest, TheRunTakesTheMonthToTheEnd) {
    payrun::testing::FillBenchMonth(*DBConn, {200, 1000});
    payrun::testing::ApplyBenchConfiguration();
    payrun::PayRun run;
    EXPECT_EQ(run.Run(), payrun::RunEnd::Finished);
    QStringList failures;
    for (const auto& f : run.Failures()) failures << QStringLiteral("%1 %2 %3 %4").arg(f.marca).arg(f.stage).arg(f.step, f.text);
    EXPECT_TRUE(failures.isEmpty()) << failures.mid(0, 5).join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(run.timing().employees, 203);
    EXPECT_EQ(run.timing().stored, 203);
    EXPECT_GT(scalar(QStringLiteral("SELECT SalBaza FROM pCorvalt WHERE Anul=2024 AND Luna=5 AND Marca=1000")).toDouble(), 3700.0);
}

TEST_F(BenchMonthTest, OnlyTheMonthsFirstStoreGathersItsStatisticsAgain) {
    payrun::testing::FillBenchMonth(*DBConn, {60, 1000});
    payrun::testing::ApplyBenchConfiguration();
    struct Pass {
        int firstStores;
        int64_t analyses;
    };
    std::vector<Pass> passes;
    for (int pass = 0; pass < 2; ++pass) {
        payrun::PayRun run;
        stravon::seam::Reset();
        ASSERT_EQ(run.Run(), payrun::RunEnd::Finished);
        ASSERT_EQ(run.timing().stored, 63);
        passes.push_back({run.timing().firstStores, stravon::seam::Read().analyses});
    }
    // The fixture's own three employees end the month with no gross pay: each run
    // finds their month empty, a few among many.
    EXPECT_EQ(passes[0].firstStores, 63);
    EXPECT_EQ(passes[0].analyses, 1);
    EXPECT_EQ(passes[1].firstStores, 3);
    EXPECT_EQ(passes[1].analyses, 0);
}

}  // namespace

namespace {

// A new unit made in the same process after a test that ran the benchmark month
// starts as it would in a process of its own: the run's routines and the unit's and
// the month's configuration are its own, whatever the test before left. Its
// minimum-wage employee of December 2026 (gross 4325, CAS 1031, CASS 413, tax 182,
// as newunit_untaxed_tests.cpp works them) takes home 4325 - 1031 - 413 - 182 = 2699,
// all of it the rest to pay (he has no bank card).
TEST_F(BenchMonthTest, ANewUnitAfterTheBenchMonthStartsWithItsOwnValues) {
    payrun::testing::FillBenchMonth(*DBConn, {20, 1000});
    payrun::testing::ApplyBenchConfiguration();
    {
        payrun::PayRun run;
        ASSERT_EQ(run.Run(), payrun::RunEnd::Finished);
    }
    // The test ends as every test of the suite does; the next one makes a new unit.
    TearDown();
    payruntest::MakeNewUnitWithMinimumWage(1, 2026, 12, 1);
    if (!HasFatalFailure()) {
        payrun::PayRun run;
        run.Run();
        for (const payrun::RunFailure& f : run.Failures())
            ADD_FAILURE() << "the run failed at " << f.step.toStdString() << ": " << f.text.toStdString();
        const QString row = QStringLiteral(" FROM pCorvalt WHERE Cod_Unit=1 AND Anul=2026 AND Luna=12 AND Marca=1");
        EXPECT_DOUBLE_EQ(payruntest::NumberOf(QStringLiteral("SELECT CiCAS") + row), 1031);
        EXPECT_DOUBLE_EQ(payruntest::NumberOf(QStringLiteral("SELECT CiAsS") + row), 413);
        EXPECT_DOUBLE_EQ(payruntest::NumberOf(QStringLiteral("SELECT ImpozitLC") + row), 182);
        EXPECT_DOUBLE_EQ(payruntest::NumberOf(QStringLiteral("SELECT Disponibil") + row), 2699);
        EXPECT_DOUBLE_EQ(payruntest::NumberOf(QStringLiteral("SELECT RestPlata") + row), 2699);
    }
    // The suite's own state again, for the end of the test.
    DBConn.reset();
    SetUp();
}

}  // namespace

}  // namespace corvalt::payrun

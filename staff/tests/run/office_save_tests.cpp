// Two programs on one database: the salary data window of this one shows an
// employee and is being edited while another program (this one again, as a child)
// runs the month's payroll and stores him; then the window saves. The clerk is told
// that the employee was stored meanwhile; saving anyway writes what he changed and
// leaves what the run computed as the run stored it; declining stores nothing.
#include <gtest/gtest.h>

#include <cstdio>

#include "payrun/PayRun.h"
#include "schema/testing/OtherProgram.h"
#include "staff/SavedRows.h"
#include "staff/tests/DaSalTestSupport.h"

namespace corvalt::staff {

namespace staff_test {
namespace {

const char* const kDatabaseVar = "CORVALT_TEST_OFFICE_SAVE_DATABASE";

const QString kWhere = QStringLiteral(" WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=1");

// Both programs' configuration: the gross elements' switches off, the month's
// employees on days of 4 hours of an 8-hour norm (a half norm the run works out).
class OfficeTest : public DaSalWindowTest {
protected:
    void SetUp() override {
        DaSalWindowTest::SetUp();
        GCf_Vacant = corvalt::Value(int32_t(9000));
        GCf_CuZile75 = GCf_CuTM = GCf_CuIB = GCf_CuOreReduse = 0;
        GCf_CuVechSpor = GCf_NrTConc = corvalt::Value(int16_t(0));
        if (qEnvironmentVariableIsEmpty(kDatabaseVar))
            exec(QStringLiteral("UPDATE pCorvalt SET Ore_Zi=4, Ore_Normat=8, Norma=1, Salar=4420, SalBaza=0, "
                                "TarifOrar=0, TOMed=0, TOLun=0, SalLuna=0 WHERE Cod_Unit=1"));
    }
};

class OfficeSave : public OfficeTest {
protected:
    // The month's payroll run by another program on this database, to its end; what
    // the program printed.
    static QString runElsewhere() {
        return fixture::RunOtherProgram(QStringLiteral("OfficeSaveOther.RunsTheMonthsPayroll"), kDatabaseVar,
                                        DBConn->ConnectionString());
    }
    static RowImage row(const char* table) { return ReadRow(QLatin1String(table), kWhere); }
    void saveAfterTheRun(bool saveAnyway);
};

// The other program: skipped unless a test of this suite started it.
class OfficeSaveOther : public OfficeTest {};

TEST_F(OfficeSaveOther, RunsTheMonthsPayroll) {
    const QString database = qEnvironmentVariable(kDatabaseVar);
    if (database.isEmpty()) GTEST_SKIP() << "run by OfficeSave only";
    DBConn = fixture::OpenParentsDatabase(*DBConn, database);
    payrun::PayRun run;
    const payrun::RunEnd end = run.Run();
    std::printf("RESULT %s stored %d\n", end == payrun::RunEnd::Finished ? "finished" : "not finished",
                run.timing().stored);
    for (const payrun::RunFailure& f : run.Failures()) std::printf("FAILURE %d %s\n", f.marca, qPrintable(f.step));
    std::printf("%s\n", shownBoxes().c_str());
    std::fflush(stdout);
}

// Popescu (1) is shown and edited: his work-condition group typed 2. The run stores
// him meanwhile. Saved anyway, his month row is the run's but for the group, his
// extension row the run's but for who saved it; declined, both are the run's and the
// window goes on editing.
void OfficeSave::saveAfterTheRun(bool saveAnyway) {
    open();
    edit(1);
    const RowImage read = row("pCorvalt"), readExt = row("pExtensii");
    ASSERT_NE(read.at(QStringLiteral("grupa")).toInvariantString(), QStringLiteral("2"));
    enter(QStringLiteral("DBtx_Grupa"), QStringLiteral("2"));

    const QString told = runElsewhere();
    ASSERT_TRUE(told.contains(QStringLiteral("RESULT finished"))) << told.toStdString();
    const RowImage run = row("pCorvalt"), runExt = row("pExtensii");
    // The run changed what the window read, its computed columns among them.
    const QStringList computed = ChangedColumns(read, run);
    ASSERT_TRUE(computed.contains(QStringLiteral("norma")) && computed.contains(QStringLiteral("salbaza")))
        << computed.join(QLatin1Char(',')).toStdString() << told.toStdString();

    host.boxes.clear();
    answers = {saveAnyway ? corvalt::host::IDYES : corvalt::host::IDNO};
    press(Qt::Key_F9);
    EXPECT_TRUE(host.boxed(frmC_DaSal::changedSinceRead(1, text(QStringLiteral("DBtx_NuPre")).trimmed())))
        << shownBoxes();
    const RowImage saved = row("pCorvalt"), savedExt = row("pExtensii");
    if (saveAnyway) {
        // Every column the run changed is as the run stored it; the window wrote its own
        // columns, the group as typed.
        for (const QString& c : computed) EXPECT_FALSE(ChangedColumns(run, saved).contains(c)) << c.toStdString();
        for (const QString& c : ChangedColumns(readExt, runExt))
            EXPECT_FALSE(ChangedColumns(runExt, savedExt).contains(c)) << c.toStdString();
        EXPECT_EQ(saved.at(QStringLiteral("norma")).toDouble(), 0.5);
        EXPECT_EQ(saved.at(QStringLiteral("grupa")).toInvariantString(), QStringLiteral("2"));
        EXPECT_EQ(window->mode(), frmC_DaSal::Shown);
    } else {
        EXPECT_TRUE(ChangedColumns(run, saved).isEmpty())
            << ChangedColumns(run, saved).join(QLatin1Char(',')).toStdString();
        EXPECT_TRUE(ChangedColumns(runExt, savedExt).isEmpty());
        EXPECT_EQ(window->mode(), frmC_DaSal::Editing);
    }
}

TEST_F(OfficeSave, SavedAnywayAfterTheRunStoredTheEmployeeItWritesOnlyWhatTheClerkChanged) {
    saveAfterTheRun(true);
}

TEST_F(OfficeSave, DeclinedAfterTheRunStoredTheEmployeeNothingIsWritten) {
    saveAfterTheRun(false);
}

}  // namespace
}  // namespace staff_test

}  // namespace corvalt::staff

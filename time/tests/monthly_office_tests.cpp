// Two programs on one database: the monthly timesheet of this one shows an employee
// and is being edited while another program (this one again, as a child) stores his
// computed month as the payroll run stores it; then the timesheet saves. The clerk is
// told; saving anyway writes what he typed and leaves the run's figures as the run
// stored them; declining stores nothing and the window goes on editing.
#include <cstdio>

#include "platform/host/HalmereMessageBox.h"
#include "schema/testing/OtherProgram.h"
#include "time/tests/monthly_support.h"

namespace corvalt::time {

using namespace monthlytest;
using corvalt::fixture::kMarcaPopescu;

namespace {

const char* const kDatabaseVar = "CORVALT_TEST_TIMESHEET_OTHER_DATABASE";

// The figures the other program stores, as a run that computed Popescu's month does:
// his pay for the time worked, 20 meal tickets of 30 lei, a day of leave taken, no
// suspension, and his gross.
const char* const kRunsStore =
    "SalEfLuc=2210, NrTichMasa=20, ValTichMasa=600, zCon_ETot=1, ZSuspClc=0, ZSuspTot=0, Brut=4420, CastigBrut=4420";

// The other program: skipped unless a test of this file started it.
TEST(MonthlyOfficeOther, StoresTheEmployeesComputedMonth) {
    const QString database = qEnvironmentVariable(kDatabaseVar);
    if (database.isEmpty()) GTEST_SKIP() << "run by MonthlyOfficeTest only";
    auto conn = stravon::DBConnection::create();
    conn->OpenConnection(database);
    conn->BeginTrans();
    conn->Execute(QStringLiteral("UPDATE pCorvalt SET ") + QLatin1String(kRunsStore) +
                  QStringLiteral(" WHERE Cod_Unit=1 AND Anul=%1 AND Luna=%2 AND Marca=%3")
                      .arg(corvalt::fixture::kYear)
                      .arg(corvalt::fixture::kMonth)
                      .arg(kMarcaPopescu));
    conn->CommitTrans();
    conn->CloseConnection();
    std::printf("STORED\n");
    std::fflush(stdout);
}

class MonthlyOfficeTest : public MonthlySessionTest {
protected:
    static QString storeElsewhere() {
        return fixture::RunOtherProgram(QStringLiteral("MonthlyOfficeOther.StoresTheEmployeesComputedMonth"),
                                        kDatabaseVar, DBConn->ConnectionString());
    }
    Value stored(const char* column) const {
        return scalar(QStringLiteral("SELECT %1 FROM pCorvalt").arg(QLatin1String(column)) + where(kMarcaPopescu));
    }
};

// Popescu loaded with nothing computed, 2 missing days typed; the other program
// stores his computed month; F9.
TEST_F(MonthlyOfficeTest, ASaveAfterTheRunStoredTheEmployeeKeepsTheRunsFigures) {
    struct Case {
        const char* name;
        int answer;
        double zLipsa;  // stored after the save
        int mode;
    };
    for (const Case& c : {Case{"saved anyway", corvalt::host::IDYES, 2, 0},
                          Case{"declined", corvalt::host::IDNO, 0, 2}}) {
        SCOPED_TRACE(c.name);
        setCorvalt(kMarcaPopescu,
                   QStringLiteral("SalEfLuc=0, NrTichMasa=0, ValTichMasa=0, zCon_ETot=0, ZSuspClc=0, ZSuspTot=0, "
                                  "ZSuspMan=0, ZLipsa=0, Brut=0, CastigBrut=0"));
        open();
        load(kMarcaPopescu);
        ASSERT_EQ(window->Mode(), 0) << logs().toStdString();
        window->ModPontaj();
        ASSERT_EQ(window->Mode(), 2);
        type(QStringLiteral("DBtx_ZLipsa"), QStringLiteral("2"));
        ASSERT_TRUE(storeElsewhere().contains(QStringLiteral("STORED")));

        host.clear();
        host.answer = c.answer;
        window->PontValid();
        EXPECT_TRUE(host.boxed(QStringLiteral("Salariul marcii %1 - ").arg(kMarcaPopescu) +
                               text(QStringLiteral("DBtx_Nume")).trimmed() +
                               QStringLiteral(" a fost calculat de la afisarea pontajului.")))
            << logs().toStdString();
        EXPECT_EQ(window->Mode(), c.mode);
        // What the clerk typed, stored or not.
        EXPECT_EQ(stored("ZLipsa").toDouble(), c.zLipsa);
        // The run's figures as the other program stored them, either way.
        EXPECT_EQ(stored("SalEfLuc").toDouble(), 2210);
        EXPECT_EQ(stored("NrTichMasa").toDouble(), 20);
        EXPECT_EQ(stored("ValTichMasa").toDouble(), 600);
        EXPECT_EQ(stored("zCon_ETot").toDouble(), 1);
        EXPECT_EQ(stored("CastigBrut").toDouble(), 4420);
    }
}

// Nothing stored in between: no question, the save as it always was.
TEST_F(MonthlyOfficeTest, ASaveOverTheRowsAsReadAsksNothing) {
    setCorvalt(kMarcaPopescu, QStringLiteral("ZLipsa=0"));
    open();
    load(kMarcaPopescu);
    window->ModPontaj();
    type(QStringLiteral("DBtx_ZLipsa"), QStringLiteral("2"));
    host.clear();
    window->PontValid();
    EXPECT_FALSE(host.boxed(QStringLiteral("a fost calculat de la afisarea pontajului")));
    EXPECT_EQ(window->Mode(), 0);
    EXPECT_EQ(stored("ZLipsa").toDouble(), 2);
}

}  // namespace

}  // namespace corvalt::time

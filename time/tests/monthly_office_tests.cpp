// Two programs on one database: the monthly timesheet of this one shows an employee
// and is being edited while another program (this one again, as a child) stores his
// computed month as the payroll run stores it, or saves his timesheet as another
// clerk; then the timesheet saves. The clerk is told; saving anyway writes what he
// typed and leaves the run's figures, and what the other clerk saved, as stored;
// declining stores nothing and the window goes on editing.
#include <QLocale>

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

// Another clerk's save of Popescu's timesheet: 8 unexcused hours, a day of unpaid
// leave and 1 missing day.
const char* const kOtherClerksSave = "OreNemot=8, ZCFS_FV=1, ZLipsa=1";

// The other program's side: `assignments` stored in Popescu's month row of the
// parent's database.
void storeIntoParents(const char* assignments) {
    fixture::StoreInParents(kDatabaseVar, {QStringLiteral("UPDATE pCorvalt SET ") + QLatin1String(assignments) +
                                           QStringLiteral(" WHERE Cod_Unit=1 AND Anul=%1 AND Luna=%2 AND Marca=%3")
                                               .arg(corvalt::fixture::kYear)
                                               .arg(corvalt::fixture::kMonth)
                                               .arg(kMarcaPopescu)});
}

// The other program: skipped unless a test of this file started it.
TEST(MonthlyOfficeOther, StoresTheEmployeesComputedMonth) {
    if (qEnvironmentVariableIsEmpty(kDatabaseVar)) GTEST_SKIP() << "run by MonthlyOfficeTest only";
    storeIntoParents(kRunsStore);
}

// Another clerk's save of Popescu's hours worked: 160.
const char* const kOtherClerksHours = "OreNemot=16";

TEST(MonthlyOfficeOther, SavesTheEmployeesHours) {
    if (qEnvironmentVariableIsEmpty(kDatabaseVar)) GTEST_SKIP() << "run by MonthlyOfficeTest only";
    storeIntoParents(kOtherClerksHours);
}

TEST(MonthlyOfficeOther, SavesTheEmployeesTimesheet) {
    if (qEnvironmentVariableIsEmpty(kDatabaseVar)) GTEST_SKIP() << "run by MonthlyOfficeTest only";
    storeIntoParents(kOtherClerksSave);
}

class MonthlyOfficeTest : public MonthlySessionTest {
protected:
    static QString storeElsewhere(const char* test) {
        return fixture::RunOtherProgram(QStringLiteral("MonthlyOfficeOther.") + QLatin1String(test), kDatabaseVar,
                                        DBConn->ConnectionString());
    }
    Value stored(const char* column) const {
        return scalar(QStringLiteral("SELECT %1 FROM pCorvalt").arg(QLatin1String(column)) + where(kMarcaPopescu));
    }
    // Popescu's row set to `start`, loaded and edited (2 missing days typed) while the
    // other program runs `test`; then F9, the question answered `answer`.
    void saveOverTheOther(const QString& start, const char* test, int answer) {
        setCorvalt(kMarcaPopescu, start);
        open();
        load(kMarcaPopescu);
        ASSERT_EQ(window->Mode(), 0) << logs().toStdString();
        window->ModPontaj();
        ASSERT_EQ(window->Mode(), 2);
        type(QStringLiteral("DBtx_ZLipsa"), QStringLiteral("2"));
        ASSERT_TRUE(storeElsewhere(test).contains(QStringLiteral("STORED")));
        host.clear();
        host.answer = answer;
        window->PontValid();
    }
};

struct Case {
    const char* name;
    int answer;
    double zLipsa;  // stored after the save
    int mode;
};

// Popescu loaded with nothing computed, 2 missing days typed; the other program
// stores his computed month; F9.
TEST_F(MonthlyOfficeTest, ASaveAfterTheRunStoredTheEmployeeKeepsTheRunsFigures) {
    for (const Case& c : {Case{"saved anyway", corvalt::host::IDYES, 2, 0},
                          Case{"declined", corvalt::host::IDNO, 0, 2}}) {
        SCOPED_TRACE(c.name);
        saveOverTheOther(QStringLiteral("SalEfLuc=0, NrTichMasa=0, ValTichMasa=0, zCon_ETot=0, ZSuspClc=0, "
                                        "ZSuspTot=0, ZSuspMan=0, ZLipsa=0, Brut=0, CastigBrut=0"),
                         "StoresTheEmployeesComputedMonth", c.answer);
        if (HasFatalFailure()) return;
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

// Popescu loaded with no missing day, no unexcused hour, no unpaid leave; 2 missing
// days typed; another clerk saves his timesheet meanwhile (1 missing day, 8
// unexcused hours, a day of unpaid leave); F9. Saved anyway, the missing days are
// this clerk's 2 (he changed them), the other figures the other clerk's; declined,
// the row is the other clerk's and the window goes on editing.
TEST_F(MonthlyOfficeTest, ASaveAfterAnotherClerksSaveWritesOnlyWhatTheClerkChanged) {
    for (const Case& c : {Case{"saved anyway", corvalt::host::IDYES, 2, 0},
                          Case{"declined", corvalt::host::IDNO, 1, 2}}) {
        SCOPED_TRACE(c.name);
        saveOverTheOther(QStringLiteral("ZLipsa=0, OreNemot=0, ZCFS_FV=0, ZSuspMan=0"), "SavesTheEmployeesTimesheet",
                         c.answer);
        if (HasFatalFailure()) return;
        EXPECT_TRUE(host.boxed(
            staff::ChangedSinceRead(frmC_Pontaj::kWhat, kMarcaPopescu, text(QStringLiteral("DBtx_Nume")).trimmed())))
            << logs().toStdString();
        EXPECT_FALSE(host.boxed(QStringLiteral("a fost calculat de la afisarea pontajului")));
        EXPECT_EQ(window->Mode(), c.mode);
        EXPECT_EQ(stored("ZLipsa").toDouble(), c.zLipsa);
        EXPECT_EQ(stored("OreNemot").toDouble(), 8);
        EXPECT_EQ(stored("ZCFS_FV").toDouble(), 1);
    }
}

// Both clerks showed Popescu with 8 unexcused hours; the other saves 16; this one,
// who typed only 2 missing days, is asked and saves anyway. The row keeps the other's
// 16, and the window shows it: its next save (3 missing days) asks nothing and
// writes 16 again, not the 8 it showed before. The window went on showing 8 and its
// next save wrote 8 back with no question.
TEST_F(MonthlyOfficeTest, AfterSavingOverAnotherClerksSaveTheWindowShowsTheSavedRow) {
    saveOverTheOther(QStringLiteral("ZLipsa=0, OreNemot=8, ZCFS_FV=0, ZSuspMan=0"), "SavesTheEmployeesHours", corvalt::host::IDYES);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(host.boxed(
        staff::ChangedSinceRead(frmC_Pontaj::kWhat, kMarcaPopescu, text(QStringLiteral("DBtx_Nume")).trimmed())))
        << logs().toStdString();
    ASSERT_EQ(window->Mode(), 0);
    EXPECT_EQ(stored("OreNemot").toDouble(), 16);
    EXPECT_EQ(stored("ZLipsa").toDouble(), 2);
    EXPECT_EQ(QLocale::c().toDouble(text(QStringLiteral("DBtx_OreNemot")).trimmed()), 16);
    window->ModPontaj();
    type(QStringLiteral("DBtx_ZLipsa"), QStringLiteral("3"));
    host.clear();
    window->PontValid();
    EXPECT_FALSE(host.boxed(QStringLiteral("de la afisare")));
    EXPECT_EQ(window->Mode(), 0);
    EXPECT_EQ(stored("ZLipsa").toDouble(), 3);
    EXPECT_EQ(stored("OreNemot").toDouble(), 16);
}

// Saved once, the window's rows are its own: a second save asks nothing.
TEST_F(MonthlyOfficeTest, ASecondSaveOverTheWindowsOwnSaveAsksNothing) {
    setCorvalt(kMarcaPopescu, QStringLiteral("ZLipsa=0"));
    open();
    load(kMarcaPopescu);
    for (const char* days : {"2", "3"}) {
        window->ModPontaj();
        type(QStringLiteral("DBtx_ZLipsa"), QLatin1String(days));
        host.clear();
        window->PontValid();
        EXPECT_FALSE(host.boxed(QStringLiteral("de la afisare"))) << days;
        EXPECT_EQ(window->Mode(), 0);
        EXPECT_EQ(stored("ZLipsa").toDouble(), QByteArray(days).toDouble());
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

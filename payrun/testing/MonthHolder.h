// Test support: the other program of a two-program test that holds the fixture's month
// as another clerk's work holds it (the run, the closing, the opening, the import: the
// month's hold taken for that work), until the parent tells it to let go. The parent
// starts it on a test of its own whose body is HoldTheMonthUntilTold, with the work in
// kHoldVar and its database in kHoldDatabaseVar; it says "HOLDING" once it holds the
// month, and at its end "RESULT held" or "RESULT refused" (after "REFUSED " and the
// refusal it was given).
#pragma once

#include <QProcess>
#include <QString>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "data/DBConnection.h"
#include "data/Dialect.h"
#include "payrun/MonthHold.h"
#include "schema/Schema.h"
#include "schema/testing/Fixture.h"
#include "schema/testing/OtherProgram.h"
#include "shell/Globals.h"
#include "shell/MonthWork.h"
#include "shell/Session.h"

namespace corvalt::payrun::testing {

inline const char* const kHoldVar = "CORVALT_TEST_PROGBAR_HOLD";
inline const char* const kHoldDatabaseVar = "CORVALT_TEST_PROGBAR_HOLD_DATABASE";
// Set: the other program holds the month's rows too as a closing holds them in its
// transaction (on the server its lock of pCorvalt, on SQLite the database's write
// lock), so that a write of the parent waits as it would for the closing.
inline const char* const kHoldLocksVar = "CORVALT_TEST_PROGBAR_HOLD_LOCKS";

// The other program's side; without kHoldVar (run as a test of the suite) it skips.
inline void HoldTheMonthUntilTold() {
    const QString work = qEnvironmentVariable(kHoldVar);
    if (work.isEmpty()) GTEST_SKIP() << "run by the two-program tests only";
    DBConn = stravon::DBConnection::create();
    DBConn->OpenConnection(qEnvironmentVariable(kHoldDatabaseVar));
    corvalt::schema::PrepareDatabase(*DBConn);
    CCod_Unit = corvalt::fixture::kUnit;
    CurrentUser = UserRecord{corvalt::fixture::kUser, QString(), QString(), QString()};
    QString refusal;
    const auto hold = MonthHold::Take(work, corvalt::fixture::kYear, corvalt::fixture::kMonth, &refusal);
    const bool locks = hold && !qEnvironmentVariableIsEmpty(kHoldLocksVar);
    if (locks) {
        DBConn->BeginTrans();
        if (stravon::Dialect::Kind(*DBConn) == stravon::Dialect::EngineKind::PostgreSQL)
            DBConn->Execute(QStringLiteral("LOCK TABLE pCorvalt IN EXCLUSIVE MODE"));
        else
            DBConn->Execute(QStringLiteral("UPDATE CFGCorvalt SET CodNod=CodNod"));
    }
    if (hold) schema::fixture::HoldUntilTold("HOLDING");
    if (locks) DBConn->RollbackTrans();
    if (!hold) std::printf("REFUSED %s\n", refusal.simplified().toUtf8().constData());
    std::printf("RESULT %s\n", hold ? "held" : "refused");
    std::fflush(stdout);
}

// The parent's side: `test` ("Suite.Name") started on the parent's database to hold
// the month for `work`; true once it holds it, false when it was refused (what it
// printed, its refusal too, in `told` when given).
inline bool StartMonthHolder(QProcess& child, const QString& test, const QString& work,
                             QByteArray* told = nullptr, bool locks = false) {
    schema::fixture::StartOtherProgram(child, test, kHoldDatabaseVar, DBConn->ConnectionString(),
                                       {{kHoldVar, work}, {kHoldLocksVar, locks ? QStringLiteral("1") : QString()}});
    QByteArray out;
    const bool held = schema::fixture::WaitForLine(child, out, "HOLDING");
    if (told) *told = out;
    return held;
}

// The parent's word to let go, and the other program's end.
inline void LetGoOfTheMonth(QProcess& child) {
    if (child.state() != QProcess::NotRunning) schema::fixture::TellToGoOn(child);
    EXPECT_TRUE(child.state() == QProcess::NotRunning ||
                child.waitForFinished(schema::fixture::kOtherProgramWaitMs));
}

// For its life, each time a window's work takes the month (shell::HoldWorkingMonth),
// the other program (`test`) tries to hold it for `work` at once, before the work
// writes, and lets go; what the work was named (`taken`), whether the other program
// held the month (`othersHeld`) and what it printed (`told`, "REFUSED ..." too).
class TryWhileHeld {
public:
    TryWhileHeld(const QString& test, const QString& work) : hold_(shell::MonthHoldingHook()) {
        shell::MonthHoldingHook() = [this, test, work](const QString& named) {
            std::unique_ptr<shell::HeldMonth> held = hold_(named);
            if (held) {
                taken << named;
                QProcess other;
                othersHeld = StartMonthHolder(other, test, work, &told);
                LetGoOfTheMonth(other);
            }
            return held;
        };
    }
    ~TryWhileHeld() { shell::MonthHoldingHook() = hold_; }
    TryWhileHeld(const TryWhileHeld&) = delete;
    TryWhileHeld& operator=(const TryWhileHeld&) = delete;

    QStringList taken;
    bool othersHeld = false;
    QByteArray told;

private:
    shell::MonthHolding hold_;
};

}  // namespace corvalt::payrun::testing

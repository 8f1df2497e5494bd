// Test support: the other program of the tests of a window shown while another clerk's
// closing holds the month. It is this program again on MonthlyClosingOther (in
// monthly_window_tests.cpp), which holds May as a closing does while its calendar
// waits for the clerk: the month's hold named for the closing and the write lock of the
// month's rows (on the server the closing's lock of pCorvalt), until told to go on.
#pragma once

#include <QByteArray>
#include <QProcess>

#include <gtest/gtest.h>

#include "data/DBConnection.h"
#include "schema/testing/OtherProgram.h"
#include "shell/Globals.h"

namespace corvalt::time::closingholder {

inline const char* const kDatabaseVar = "CORVALT_TEST_MONTHLY_CLOSING_DATABASE";
inline const char* const kHolds = "HOLDING";

// Starts the other program on this program's database; true once it holds the month
// (what it printed meanwhile in `out`).
inline bool Start(QProcess& other, QByteArray& out) {
    schema::fixture::StartOtherProgram(other, QStringLiteral("MonthlyClosingOther.HoldsTheParentsMonthAsAClosing"),
                                       kDatabaseVar, DBConn->ConnectionString());
    return schema::fixture::WaitForLine(other, out, kHolds);
}

// Tells it to let go, and waits for its end.
inline void LetGo(QProcess& other) {
    schema::fixture::TellToGoOn(other);
    ASSERT_TRUE(other.waitForFinished(schema::fixture::kOtherProgramWaitMs));
    EXPECT_EQ(other.exitCode(), 0) << other.readAll().toStdString();
}

}  // namespace corvalt::time::closingholder

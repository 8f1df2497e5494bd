// Another program holding the fixture's month as a closing does while its calendar
// window waits: this test program again, on the child test of save_tests.cpp
// (OutputDoorChild.HoldsTheMonthAsAClosingDoes), told when to let go.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>

#include "data/DBConnection.h"
#include "schema/testing/OtherProgram.h"
#include "shell/Globals.h"

namespace corvalt::output::outputtest {

inline const char* const kHolderDatabaseVar = "CORVALT_TEST_OUTPUT_HOLDER_DATABASE";

// The door's refusal while the child holds the month: its row names the closing, the
// station PC-2, the account maria and the start 2026-12-31 22:51:03.
inline QString ClosingHoldsText() {
    return QStringLiteral("Luna 05.2024 a unitatii 1 este ocupata: Inchidere perioada, statia PC-2, utilizatorul "
                          "maria, din 31.12.2026 22:51:03.\r\nReluati operatia dupa ce aceasta se incheie.");
}

// Starts the child on the parent's database; true once it holds the month.
inline bool StartClosingHolder(QProcess& child, QByteArray& out) {
    schema::fixture::StartOtherProgram(child, QStringLiteral("OutputDoorChild.HoldsTheMonthAsAClosingDoes"),
                                       kHolderDatabaseVar, DBConn->ConnectionString());
    return schema::fixture::WaitForLine(child, out, "HOLDING");
}

// Tells the child to let go; true once it has ended.
inline bool EndClosingHolder(QProcess& child) {
    schema::fixture::TellToGoOn(child);
    return child.waitForFinished(schema::fixture::kOtherProgramWaitMs);
}

}  // namespace corvalt::output::outputtest

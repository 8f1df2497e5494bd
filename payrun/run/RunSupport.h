// What the run's parts share: the clock its repaints and groups are paced by, the
// table prefix of the open month, and whether the run takes its shortcuts.
#pragma once

#include <QElapsedTimer>
#include <QString>

#include <cstdint>
#include <functional>


namespace corvalt::payrun::runsupport {

// The status text and the bar are repainted at most every this many milliseconds of
// the repaints' clock.
inline constexpr int64_t kRepaintMs = 100;

// "p" or "pArh" before a month table's name.
QString monthPrefix();

double elapsedMs(const QElapsedTimer& t);

// The clock a test set (PayRun::SetRepaintClock), empty for the machine's steady clock.
std::function<int64_t()>& repaintClock();
// Milliseconds of the repaints' clock.
int64_t repaintNow();

// The run with its shortcuts: not the literal mode, not the test mode.
bool quickRun();
// The store's answer is read at the next command, except in a traced run on an
// engine that may read it later (PostgreSQL, the socket path): the trace lists a
// store once it stands. On SQLite, which answers each statement as it runs, the
// traced run stores as the untraced one does.
bool deferStore();

}  // namespace corvalt::payrun::runsupport

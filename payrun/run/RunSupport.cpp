/*
 * Answers the run's small questions from global state: the open month's table prefix, the time,
 * and whether the shortcuts and the deferred store apply.
 */
#include "payrun/run/RunSupport.h"

#include <chrono>

#include "data/Dialect.h"
#include "data/ExecutionSeam.h"
#include "shell/Globals.h"
#include "shell/Session.h"
#include "shell/modApp.h"

namespace corvalt::payrun::runsupport {

QString monthPrefix() {
    return InArh ? QStringLiteral("pArh") : QStringLiteral("p");
}

double elapsedMs(const QElapsedTimer& t) {
    return double(t.nsecsElapsed()) / 1e6;
}

// One function-local static, returned by reference so that a caller can set or empty it;
// repaintNow looks at it on each call.
std::function<int64_t()>& repaintClock() {
    static std::function<int64_t()> clock;
    return clock;
}

int64_t repaintNow() {
    if (const std::function<int64_t()>& clock = repaintClock()) return clock();
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

bool quickRun() {
    return !stravon::seam::Literal() && !TestMode;
}

// In a traced quick run only SQLite defers, and without a DBConn nothing does.
bool deferStore() {
    if (!quickRun()) return false;
    return !modApp::IsTraceOn() ||
           (DBConn && stravon::Dialect::Kind(*DBConn) == stravon::Dialect::EngineKind::SQLite);
}

}  // namespace corvalt::payrun::runsupport

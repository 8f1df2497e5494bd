// Where a bound control or the grid goes on after one of the program's own errors
// (a field that is not there, a recordset without a current record, a value that
// does not convert), the failure is written to the host's log at debug level with
// the routine it happened in. Only the program's errors are caught so; anything
// else is a programming error and goes on to the handler that reports it.
#pragma once

#include <QString>

#include <source_location>

#include "platform/host/Logger.h"
#include "platform/value/Error.h"

namespace fernholt {

inline void LogIgnored(const corvalt::Error& e, const QString& context) {
    QString message = e.numberAndDescription();
    if (!e.source().isEmpty()) message += QStringLiteral(" (") + e.source() + QLatin1Char(')');
    corvalt::host::GlobalLogger().logDebug(message, context);
}

// "DBGrid::FetchFromRst" for a place inside lattora::DBGrid::FetchFromRst (also
// inside a lambda there).
inline QString RoutineOf(const std::source_location& where) {
    QString name = QString::fromLatin1(where.function_name());
    const qsizetype lambda = name.indexOf(QLatin1String("::<lambda"));
    if (lambda >= 0) name.truncate(lambda);
    const qsizetype paren = name.indexOf(QLatin1Char('('));
    if (paren >= 0) name.truncate(paren);
    name = name.mid(name.lastIndexOf(QLatin1Char(' ')) + 1);
    const qsizetype last = name.lastIndexOf(QLatin1String("::"));
    if (last > 0) {
        const qsizetype before = name.lastIndexOf(QLatin1String("::"), last - 1);
        if (before >= 0) name = name.mid(before + 2);
    }
    return name;
}

// Runs `f`; one of the program's errors is logged (LogIgnored, naming the calling
// routine) and goes no further.
template <typename F>
void ignoringErrors(F&& f, const std::source_location& where = std::source_location::current()) {
    try {
        f();
    } catch (const corvalt::Error& e) {
        LogIgnored(e, RoutineOf(where));
    }
}

}  // namespace fernholt

// What the grid's parts share, internal to the grid: an error ignored is logged under
// the grid's own routine ("DBGrid::cellEntry"), as the one class the parts
// were cut from logged it, and a cell's value read as a check box's.
#pragma once

#include <QString>

#include <source_location>

#include "controls/bound/IgnoredError.h"
#include "platform/value/Error.h"
#include "platform/value/Value.h"

namespace lattora::gridpart {

// The routine of `where` named as the grid's: "GridInput::cellEntry" is
// "DBGrid::cellEntry".
inline QString GridRoutine(const std::source_location& where) {
    QString name = fernholt::RoutineOf(where);
    const qsizetype member = name.lastIndexOf(QLatin1String("::"));
    if (member > 0) name.replace(0, member, QStringLiteral("DBGrid"));
    return name;
}

template <typename F>
void ignoringErrors(F&& f, const std::source_location& where = std::source_location::current()) {
    try {
        f();
    } catch (const corvalt::Error& e) {
        fernholt::LogIgnored(e, GridRoutine(where));
    }
}

// True for a value that is neither null nor empty and reads as true; a value that
// cannot be read is logged and false.
inline bool truthy(const corvalt::Value& v) {
    try {
        return !v.isNull() && !v.isEmpty() && v.toBool();
    } catch (const corvalt::Error& e) {
        fernholt::LogIgnored(e, QStringLiteral("DBGrid::truthy"));
        return false;
    }
}

}  // namespace lattora::gridpart

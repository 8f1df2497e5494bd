// The argument checks that the pension declaration's database routines share: the
// count (450 when wrong) and whole numbers given as numbers or digit texts (13 when
// missing or not a number).
#pragma once

#include <QString>

#include <cstddef>

#include "data/RoutineRegistry.h"
#include "platform/value/Error.h"

namespace corvalt::declarations {

namespace modDecCASArgs {

inline void Count(const stravon::RoutineArgs& args, size_t n, const char* routine) {
    if (args.size() != n)
        throw corvalt::Error(450, QLatin1String(routine),
                             QStringLiteral("Wrong number of arguments or invalid property assignment"));
}

// A value that carries something: not Null, Empty or a blank text.
inline bool Given(const corvalt::Value& v) {
    return !v.isNull() && !v.isEmpty() && !(v.isString() && v.toText().trimmed().isEmpty());
}

inline int Whole(const corvalt::Value& v, const char* routine) {
    if (!Given(v)) throw corvalt::Error(13, QLatin1String(routine), QStringLiteral("Type mismatch"));
    if (v.isString()) {
        bool ok = false;
        const int n = v.toText().trimmed().toInt(&ok);
        if (!ok) throw corvalt::Error(13, QLatin1String(routine), QStringLiteral("Type mismatch"));
        return n;
    }
    return int(v.toDouble());
}

}  // namespace modDecCASArgs

}  // namespace corvalt::declarations

// What the personal-data windows share: the boxes' title and line break, and the
// reading of a row's values that may be Null. Internal to staff/.
#pragma once

#include <QString>

#include "platform/value/Error.h"
#include "platform/value/Value.h"

namespace corvalt::staff::person {

inline const QString kTitle = QStringLiteral("Corvalt");
// Between the two lines of a box.
inline const QString kBreak = QStringLiteral("\r\r");

// A whole number, 0 for Null, Empty or a value that is none.
inline int asInt(const corvalt::Value& v) {
    if (v.isNull() || v.isEmpty()) return 0;
    try {
        return v.toInt32();
    } catch (const corvalt::Error&) {
        return 0;
    }
}

// The trimmed text, empty for Null or Empty.
inline QString trimmedText(const corvalt::Value& v) {
    return v.isNull() || v.isEmpty() ? QString() : v.toText().trimmed();
}

}  // namespace corvalt::staff::person

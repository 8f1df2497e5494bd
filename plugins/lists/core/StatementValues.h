// What the list statements read from a row and how their block writers
// report a failure: a field's value, its text (empty for Null or Empty), a code as
// a plain whole number, and a writer that logs a run-time error with its routine's
// context and leaves the rest of its block as it is.
#pragma once

#include <QString>

#include <cmath>
#include <exception>
#include <memory>

#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "platform/value/Value.h"
#include "plugins/lists/core/ListContext.h"

namespace corvalt::listcore::rows {

inline corvalt::Value field(const std::shared_ptr<stravon::DBRecordset>& rs, const QString& name) {
    return rs->Fields()->Item(corvalt::Value(name))->Value();
}

inline QString text(const corvalt::Value& v) {
    return v.isNull() || v.isEmpty() ? QString() : v.toText();
}

inline double number(const corvalt::Value& v) {
    return v.isNull() || v.isEmpty() ? 0.0 : v.toDouble();
}

inline qint64 codeNumber(const corvalt::Value& v) {
    return qint64(std::llround(number(v)));
}

// A code as a plain whole number ("0" for Null).
inline QString code(const corvalt::Value& v) {
    return QString::number(codeNumber(v));
}

// A number as Str writes it: a leading blank when it is not negative (" 0" for Null).
inline QString basicStr(const corvalt::Value& v) {
    const QString t = text(v).trimmed();
    if (t.isEmpty()) return QStringLiteral(" 0");
    return t.startsWith(QLatin1Char('-')) ? t : QLatin1Char(' ') + t;
}

inline QString numbered(const corvalt::Error& e) {
    return QStringLiteral("[") + QString::number(e.number()) + QStringLiteral("]") + e.description();
}

template <class F>
void writer(const QString& context, F&& f) {
    try {
        f();
    } catch (const corvalt::Error& e) {
        corvalt::listcore::Library().logError(numbered(e), context);
    } catch (const std::exception& e) {
        corvalt::listcore::Library().logError(QStringLiteral("[0]") + QString::fromLocal8Bit(e.what()), context);
    }
}

}  // namespace corvalt::listcore::rows

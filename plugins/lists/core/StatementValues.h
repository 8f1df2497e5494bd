// What the list statements read from a row and how their block writers
// report a failure: a field's value, its text (empty for Null or Empty), a code as
// a plain whole number, a writer that logs a run-time error with its routine's
// context and leaves the rest of its block as it is, and the ends of a failed query
// and of a failed list.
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
#include "plugins/lists/core/frmC_Tabulor.h"
#include "shell/wfActions.h"

namespace corvalt::plugins::listcore::rows {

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

// A data routine whose query failed: the busy flag off and the log entry
// "Eroare la obtinerea recordset-ului <routine>" with the description and number.
inline void queryFailed(const QString& routine, const corvalt::Error& e) {
    const corvalt::plugins::listcore::ListContext& ctx = corvalt::plugins::listcore::Library();
    ctx.SetBusy(false);
    ctx.logError(QStringLiteral("Eroare la obtinerea recordset-ului ") + routine,
                 e.description() + QStringLiteral(" - ") + QString::number(e.number()));
}

// A list that ends on a run-time error: logged under its context; the host stays
// usable (busy off, no signature pages, the half-built output window dropped); then
// the box.
inline void listFailed(const QString& context, const corvalt::Error& e) {
    corvalt::plugins::listcore::ListContext& ctx = corvalt::plugins::listcore::Library();
    ctx.logError(numbered(e), context);
    ctx.SetBusy(false);
    ctx.SignaturePages.reset();
    corvalt::plugins::listcore::frmC_Tabulor::Release();
    wfCommon::MsgBoxEx(QStringLiteral("Eroare la generarea listei - ") + context);
}

template <class F>
void writer(const QString& context, F&& f) {
    try {
        f();
    } catch (const corvalt::Error& e) {
        corvalt::plugins::listcore::Library().logError(numbered(e), context);
    } catch (const std::exception& e) {
        corvalt::plugins::listcore::Library().logError(QStringLiteral("[0]") + QString::fromLocal8Bit(e.what()), context);
    }
}

}  // namespace corvalt::plugins::listcore::rows

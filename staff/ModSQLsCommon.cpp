/*
 * Turns typed box text, configuration values and recordset fields into SQL text and assembles
 * UPDATE statements from them. Form reads a window's controls, asEntered and number convert what
 * they hold, and Update joins the assignments until finish adds the WHERE clause. Input that
 * cannot be used is raised as an exception, which failText logs, shows and turns into an empty
 * statement. Dump holds its lines in memory until close, so a builder that throws before then
 * leaves an empty file.
 */
#include "staff/ModSQLsCommon.h"

#include <QRegularExpression>

#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/Session.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"
#include "staff/SavedRows.h"

namespace corvalt::staff {

using corvalt::Value;

namespace ModSQLs::internal {

void raiseMismatch(const QString& description) {
    throw corvalt::ValueError(corvalt::ValueError::TypeMismatch, description);
}

// The order of the tests matters: Null and Empty have their own SQL forms and must be settled
// before any conversion. Numeric values return before the double conversion at the end, which only
// texts go through.
QString number(const Value& v) {
    if (v.isNull()) return QStringLiteral("NULL");
    if (v.isEmpty()) return QStringLiteral("0");
    if (v.isObject()) raiseMismatch(QStringLiteral("Type mismatch"));
    if (v.isNumeric()) return v.toInvariantString();
    const QString t = v.toText().trimmed();
    if (t.isEmpty()) raiseMismatch(QStringLiteral("Type mismatch"));
    // CDbl reads the regional form; the text is written back invariant.
    return Value(v.toDouble()).toInvariantString();
}
QString number(int16_t v) {
    return QString::number(v);
}
QString number(int32_t v) {
    return QString::number(v);
}
QString number(float v) {
    return Value(v).toInvariantString();
}
QString number(double v) {
    return Value(v).toInvariantString();
}
QString number(corvalt::Currency v) {
    return v.toString();
}

QString text(const Value& v) {
    if (v.isNull()) return QStringLiteral("NULL");
    return text(v.toText());
}
QString text(const QString& s) {
    return QLatin1Char('\'') + DBUtils::QuoteSql(s) + QLatin1Char('\'');
}
QString dateLiteral(const corvalt::Date& d) {
    return text(d.toIso());
}

double asEntered(const QString& typed, const QString& what) {
    const QString t = typed.trimmed();
    if (t.isEmpty()) raiseMismatch(QStringLiteral("Valoare lipsa in ") + what);
    try {
        return Value(t).toDouble();
    } catch (const corvalt::Error&) {
        // The conversion's own error is replaced by one that names the box and quotes the text.
        // raiseMismatch does not return, so this path needs no return value.
        raiseMismatch(QStringLiteral("Valoare nenumerica in ") + what + QStringLiteral(": \"") + t +
                      QLatin1Char('"'));
    }
}

double leadingNumber(const QString& typed) {
    // Only a point is taken as the decimal separator: "12.5 ore" gives 12.5, "12,5" gives 12,
    // "-.5" gives -0.5 and "abc" gives 0.
    static const QRegularExpression lead(QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)"));
    const QRegularExpressionMatch m = lead.match(typed.trimmed());
    if (!m.hasMatch()) return 0;
    return m.captured(0).toDouble();
}

// A text that is not a number counts as off instead of raising, so a badly set switch does not
// stop a builder.
bool on(const Value& v) {
    if (v.isNull() || v.isEmpty() || v.isObject()) return false;
    try {
        return v.toDouble() > 0;
    } catch (const corvalt::Error&) {
        return false;
    }
}

int edition() {
    // on() has already proved that the value converts and is above 0, so Null, Empty, non-numeric
    // and negative settings all give 0.
    return on(GCf_ModCReal) ? GCf_ModCReal.toInt32() : 0;
}

QString marcaWhere(int32_t marca, bool spaced) {
    if (!spaced) return MonthRowWhere(marca);
    const QString eq = QStringLiteral(" = ");
    return QStringLiteral(" WHERE Cod_Unit") + eq + QString::number(CCod_Unit) + QStringLiteral(" AND Anul") +
           eq + QString::number(GCf_A_s) + QStringLiteral(" AND Luna") + eq + QString::number(GCf_L_s) +
           QStringLiteral(" AND Marca") + eq + QString::number(marca);
}

Update::Update(const QString& table) : sql_(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ")) {}

void Update::set(const QString& column, const QString& value) {
    if (!first_) sql_ += QLatin1Char(',');
    first_ = false;
    sql_ += column + QLatin1Char('=') + value;
}

// Clearing first_ makes a later set() start with a comma, even when this piece was the first thing
// after SET.
void Update::append(const QString& piece) {
    sql_ += piece;
    first_ = false;
}

// No space is added, so `where` must begin with one, as the text of marcaWhere does. The clause
// stays in the statement, so call this once, after the last set() or append().
QString Update::finish(const QString& where) {
    sql_ += where;
    return sql_;
}

QString Form::what(const QString& control) const {
    return w_.windowName() + QLatin1Char('.') + control;
}

double Form::leadValue(const QString& control) const {
    // ValRegional is used here because leadingNumber would stop at a decimal comma.
    return modGenerals::ValRegional(raw(control).trimmed());
}

double Form::numValue(const QString& control) const {
    return asEntered(raw(control), what(control));
}

QString Form::num(const QString& control) const {
    return number(numValue(control));
}

QString Form::flag(const QString& control) const {
    const Value v = w_.Value(control);
    if (v.isNull()) throw corvalt::ValueError(corvalt::ValueError::InvalidUseOfNull, what(control));
    return QString::number(v.toInt32());
}

int32_t Form::codeValue(const QString& control) const {
    const Value v = w_.ID(control);
    // Only Null and Empty mean that nothing is chosen; an ID of 0 passes as a code.
    if (v.isNull() || v.isEmpty())
        throw corvalt::ValueError(corvalt::ValueError::InvalidUseOfNull,
                                  QStringLiteral("Nicio valoare aleasa in ") + what(control));
    return v.toInt32();
}

QString Form::code(const QString& control) const {
    return QString::number(codeValue(control));
}

int32_t Form::marca() const {
    const QString t = trimmed(QStringLiteral("DBtx_Marca"));
    bool ok = false;
    // toInt clears ok for an empty text, for "12a" or "3.5", and for a number beyond 32 bits, so
    // none of these can reach a WHERE clause as employee 0.
    const int32_t m = t.toInt(&ok);
    if (!ok) raiseMismatch(QStringLiteral("Marca invalida in ") + what(QStringLiteral("DBtx_Marca")));
    return m;
}

void amounts(Update& u, const Form& f, std::initializer_list<std::pair<const char*, const char*>> list) {
    // A box that cannot be read ends the loop by exception, with the earlier assignments already
    // in `u`.
    for (const auto& [column, box] : list) u.set(QLatin1String(column), f.num(QLatin1String(box)));
}

void sameName(Update& u, const Form& f, std::initializer_list<const char*> columns) {
    for (const char* c : columns) u.set(QLatin1String(c), f.num(QStringLiteral("DBtx_") + QLatin1String(c)));
}

Dump::Dump(const char* name, const char* builder) : builder_(QLatin1String(builder)) {
    if (!TestMode) return;
    file_.setFileName(QueryPath + QLatin1String(name));
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate)) warn(QStringLiteral("nu poate fi creat"));
}

Dump::~Dump() {
    // Lines that close() has not written are dropped here.
    if (file_.isOpen()) file_.close();
}

void Dump::warn(const QString& what) {
    Host().logWarn(QStringLiteral("Fisierul de test ") + file_.fileName() + QLatin1Char(' ') + what +
                       QStringLiteral(": ") + file_.errorString(),
                   QStringLiteral("ModSQLs::") + builder_);
}

void Dump::line(const QString& tag, const QString& sql) {
    if (!TestMode) return;
    lines_ << sql;
    Host().logDebug(tag + sql, QString());
}

void Dump::close() {
    // This also covers a file that failed to open and a second call, so neither writes anything.
    if (!file_.isOpen()) return;
    QByteArray bytes;
    for (const QString& l : lines_) bytes += modApp::DiagnosticBytes(l, file_.fileName()) + "\r\n";
    // QFile buffers its writes, so a full disk may show only at the flush; both results are
    // checked.
    if (file_.write(bytes) != bytes.size() || !file_.flush()) warn(QStringLiteral("nu poate fi scris"));
    file_.close();
}

QString failText(const QString& name, const QString& soFar, const corvalt::Error& e, const QString& boxLine,
                 bool contextIsNumber) {
    // The partial statement goes to the log only, while the box shows `boxLine` and the error.
    Host().logError(QStringLiteral("[EROARE] ModSQL::") + name + QLatin1Char('=') + soFar,
                    contextIsNumber ? e.numberAndDescription() : e.description());
    Host().messageBox(boxLine + kBoxBreak + e.numberAndDescription(), kTitle, 16);
    return QString();
}

QString employeeLine(const Form* form, const QString& prefix, const char* nameControl) {
    // Each control is read under its own handler, so a missing one leaves its part blank and the
    // other is still shown. With a null `form` the result is just the prefix and the dash.
    QString marca, name;
    if (form) {
        try {
            marca = form->raw(QStringLiteral("DBtx_Marca"));
        } catch (const corvalt::Error&) {
        }
        try {
            name = form->trimmed(QLatin1String(nameControl));
        } catch (const corvalt::Error&) {
        }
    }
    return prefix + marca + QStringLiteral(" - ") + name;
}

QString fieldNumber(const stravon::DBRecordset& rs, const QString& field) {
    const Value v = rs.Fields()->Item(field)->Value();
    // Null is refused before number() is called, because number() would write it as NULL and the
    // statement would store that without an error.
    if (v.isNull())
        throw corvalt::ValueError(corvalt::ValueError::InvalidUseOfNull,
                                  QStringLiteral("Campul ") + field + QStringLiteral(" este Null"));
    return number(v);
}

}  // namespace ModSQLs::internal

}  // namespace corvalt::staff

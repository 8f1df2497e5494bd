/*
 * Turns a column list into a SELECT statement, and result values into the text and typed value of
 * a grid cell. parseColumnSpec feeds composeSelect, whose statement the grid then runs. For a
 * value that comes back, cellTextFor is called first and its text is handed to cellValueFor, which
 * reads dates and exact decimals out of that text, so that what a cell shows and what it exports
 * agree. The functions keep no state between calls.
 */
#include "platform/print/SqlFill.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>

#include <algorithm>

namespace corvalt::print {

// A "*" counts wherever it stands in the list, since it breaks the pairing of entries and result
// columns by position; an empty list counts too, because composeSelect sends it as "*".
bool ColumnSpec::selectsAll() const {
    for (const auto& e : entries)
        if (e.field == u"*") return true;
    return entries.empty();
}

ColumnSpec parseColumnSpec(const QString& text) {
    ColumnSpec spec;
    for (const QString& raw : text.split(u';')) {
        const QString item = raw.trimmed();
        if (item.isEmpty()) continue;
        if (item.compare(u"_NO_CUSTOM_HEADER_", Qt::CaseInsensitive) == 0) {
            spec.noCustomHeader = true;
            continue;
        }
        // For "code,Code,80; name" this gives code with the caption Code and width 80, then name
        // with no caption and width -1. value() answers an empty string for an absent part, so
        // short entries need no test.
        const QStringList parts = item.split(u',');
        ColumnSpecEntry e;
        e.field = parts.value(0).trimmed();
        if (e.field.isEmpty()) continue;
        e.caption = parts.value(1).trimmed();
        bool ok = false;
        const int w = parts.value(2).trimmed().toInt(&ok);
        if (ok && w >= 0) e.width = w;
        spec.entries.push_back(e);
    }
    return spec;
}

QString composeSelect(const ColumnSpec& spec, const QString& source, const QString& condition) {
    QStringList fields;
    for (const auto& e : spec.entries) fields << e.field;
    if (fields.isEmpty()) fields << QStringLiteral("*");
    QString sql =
        QStringLiteral("SELECT ") + fields.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + source;
    if (!condition.trimmed().isEmpty()) sql += QStringLiteral(" WHERE ") + condition;
    return sql;
}

namespace {

bool isIntegerType(int type) {
    switch (type) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Long:
        case QMetaType::ULong:
            return true;
        default:
            return false;
    }
}

// Ten decimals are written and the trailing zeros cut: 12.5 goes through "12.5000000000" to
// "12.5", and 3 ends as "3". A tiny negative number rounds to "-0", which becomes "0".
QString numberText(double d) {
    QString s = QString::number(d, 'f', 10);
    if (s.contains(u'.')) {
        while (s.endsWith(u'0')) s.chop(1);
        if (s.endsWith(u'.')) s.chop(1);
    }
    if (s == u"-0") s = QStringLiteral("0");
    return s;
}

QString dateText(const QDate& d) {
    return d.toString(QStringLiteral("dd.MM.yyyy"));
}

QString dateTimeText(const QDateTime& dt) {
    // Midnight counts as no time at all, so a date column delivered as date and time shows the
    // date alone.
    if (dt.time() == QTime(0, 0)) return dateText(dt.date());
    return dt.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
}

}  // namespace

QString cellTextFor(const QVariant& value, QueryColumn::Kind kind) {
    if (!value.isValid() || value.isNull()) return {};
    if (isIntegerType(value.typeId())) {
        if (kind == QueryColumn::Boolean)
            return value.toLongLong() != 0 ? QStringLiteral("1") : QStringLiteral("0");
        return QString::number(value.toLongLong());
    }
    switch (value.typeId()) {
        case QMetaType::Bool:
            return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
        case QMetaType::Double:
        case QMetaType::Float:
            if (kind == QueryColumn::Boolean)
                return value.toDouble() != 0 ? QStringLiteral("1") : QStringLiteral("0");
            return numberText(value.toDouble());
        case QMetaType::QDate:
            return dateText(value.toDate());
        case QMetaType::QDateTime:
            return dateTimeText(value.toDateTime());
        default:
            break;
    }
    const QString s = value.toString();
    if (kind == QueryColumn::Date || kind == QueryColumn::DateTime) {
        const QString t = s.trimmed();
        // Dates may also arrive as ISO text: "2024-03-05T14:30:00.123" is cut to 19 characters,
        // its T becomes a blank, and the cell shows "05.03.2024 14:30:00". Text that fits neither
        // pattern is returned unchanged at the end.
        QDateTime dt =
            QDateTime::fromString(t.left(19).replace(u'T', u' '), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (dt.isValid()) return dateTimeText(dt);
        const QDate d = QDate::fromString(t.left(10), QStringLiteral("yyyy-MM-dd"));
        if (d.isValid()) return dateText(d);
    }
    if (kind == QueryColumn::Boolean) {
        const QString t = s.trimmed().toLower();
        if (t == u"true" || t == u"t") return QStringLiteral("1");
        if (t == u"false" || t == u"f") return QStringLiteral("0");
    }
    return s;
}

namespace {

int decimalsShown(const QString& text) {
    const qsizetype dot = text.indexOf(u'.');
    return dot < 0 ? 0 : static_cast<int>(std::min<qsizetype>(text.size() - dot - 1, 30));
}

// Whole days since the epoch plus the fraction of the day: 01.01.1900 06:00 gives 2 + 0.25 = 2.25.
double daySerial(const QDateTime& dt) {
    static const QDate epoch(1899, 12, 30);
    return static_cast<double>(epoch.daysTo(dt.date())) + dt.time().msecsSinceStartOfDay() / 86400000.0;
}

// The date or date and time a cell text of a date column shows.
CellValue dateValue(const QString& text) {
    CellValue v;
    QDateTime dt = QDateTime::fromString(text, QStringLiteral("dd.MM.yyyy hh:mm:ss"));
    if (dt.isValid()) {
        v.kind = ValueKind::DateTime;
    } else {
        dt = QDateTime(QDate::fromString(text, QStringLiteral("dd.MM.yyyy")), QTime(0, 0));
        if (!dt.isValid()) return v;
        v.kind = ValueKind::Date;
    }
    v.number = daySerial(dt);
    return v;
}

}  // namespace

CellValue cellValueFor(const QVariant& value, QueryColumn::Kind kind, const QString& text) {
    CellValue v;
    if (!value.isValid() || value.isNull() || text.isEmpty()) return v;
    // This test stands before the numeric one, because a Boolean column may deliver integers,
    // which would otherwise be kept as numbers.
    if (kind == QueryColumn::Boolean || value.typeId() == QMetaType::Bool) return v;
    const int type = value.typeId();
    if (isIntegerType(type) || type == QMetaType::Double || type == QMetaType::Float) {
        v.kind = ValueKind::Number;
        v.number = value.toDouble();
        v.decimals = static_cast<std::int8_t>(decimalsShown(text));
        return v;
    }
    if (type == QMetaType::QDate || type == QMetaType::QDateTime) return dateValue(text);
    if (kind == QueryColumn::Date || kind == QueryColumn::DateTime) {
        v = dateValue(text);
        if (v.kind != ValueKind::None) return v;
    } else if (kind == QueryColumn::Number) {
        bool ok = false;
        const double d = text.toDouble(&ok);
        if (ok) {
            // Only values that are not native integers or floats get here, such as "12.50" given
            // as text: number 12.5 with 2 decimals. Text that does not parse falls through and is
            // kept as Text.
            v.kind = ValueKind::Currency;  // exact decimals: currency and decimal columns
            v.number = d;
            v.decimals = static_cast<std::int8_t>(decimalsShown(text));
            return v;
        }
    }
    v.kind = ValueKind::Text;
    return v;
}

QString redactConnectionText(const QString& text) {
    // The quoted forms are tried before the bare one, which would stop at the first blank inside
    // quotes: "Password='a b';user=x" becomes "Password=***;user=x". Group 1 keeps the key as it
    // was written.
    static const QRegularExpression re(
        QStringLiteral(R"((\b(?:password|pwd)\s*=\s*)('(?:[^'\\]|\\.)*'|"[^"]*"|[^;\s]*))"),
        QRegularExpression::CaseInsensitiveOption);
    QString out = text;
    out.replace(re, QStringLiteral("\\1***"));
    return out;
}

}  // namespace corvalt::print

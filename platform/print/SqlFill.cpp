#include "platform/print/SqlFill.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>

namespace corvalt::print {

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
    if (dt.time() == QTime(0, 0)) return dateText(dt.date());
    return dt.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
}

}  // namespace

QString cellTextFor(const QVariant& value, QueryColumn::Kind kind) {
    if (!value.isValid() || value.isNull()) return {};
    switch (value.typeId()) {
        case QMetaType::Bool:
            return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Long:
        case QMetaType::ULong:
            if (kind == QueryColumn::Boolean)
                return value.toLongLong() != 0 ? QStringLiteral("1") : QStringLiteral("0");
            return QString::number(value.toLongLong());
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

QString redactConnectionText(const QString& text) {
    static const QRegularExpression re(
        QStringLiteral(R"((\b(?:password|pwd)\s*=\s*)('(?:[^'\\]|\\.)*'|"[^"]*"|[^;\s]*))"),
        QRegularExpression::CaseInsensitiveOption);
    QString out = text;
    out.replace(re, QStringLiteral("\\1***"));
    return out;
}

}  // namespace corvalt::print

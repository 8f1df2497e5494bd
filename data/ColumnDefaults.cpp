#include "data/ColumnDefaults.h"

#include <climits>

#include "data/DataTypes.h"
#include "data/provider/Engine.h"
#include "platform/value/Error.h"

namespace stravon {

using corvalt::Value;

namespace {

bool isDateType(int32_t t) {
    return t == engine::adDate || t == engine::adDBDate || t == engine::adDBTime || t == engine::adDBTimeStamp;
}

// `text` without the parentheses that enclose all of it: "((0))" gives "0".
QString withoutEnclosingParentheses(QString text) {
    for (;;) {
        text = text.trimmed();
        if (text.size() < 2 || text.front() != QLatin1Char('(') || text.back() != QLatin1Char(')')) return text;
        int depth = 0;
        bool inText = false;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            if (c == QLatin1Char('\'')) inText = !inText;
            if (inText) continue;
            if (c == QLatin1Char('(')) ++depth;
            if (c == QLatin1Char(')') && --depth == 0 && i != text.size() - 1) return text;
        }
        text = text.mid(1, text.size() - 2);
    }
}

// The content of a quoted SQL text ('it''s' gives it's); false when `text` is not one.
bool unquoteSqlText(const QString& text, QString& content) {
    if (text.size() < 2 || text.front() != QLatin1Char('\'') || text.back() != QLatin1Char('\'')) return false;
    content.clear();
    for (qsizetype i = 1; i < text.size() - 1; ++i) {
        if (text[i] == QLatin1Char('\'')) {
            if (i + 1 >= text.size() - 1 || text[i + 1] != QLatin1Char('\'')) return false;
            ++i;
        }
        content += text[i];
    }
    return true;
}

// [+-] digits [. digits] [e [+-] digits], or a fraction alone (".5"): at least one
// digit before the exponent, at least one in it.
bool isSqlNumber(const QString& text) {
    const qsizetype n = text.size();
    qsizetype i = 0;
    auto digit = [&](qsizetype k) { return k < n && text.at(k) >= QLatin1Char('0') && text.at(k) <= QLatin1Char('9'); };
    if (i < n && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))) ++i;
    qsizetype digits = 0;
    while (digit(i)) ++i, ++digits;
    if (i < n && text.at(i) == QLatin1Char('.')) {
        ++i;
        while (digit(i)) ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < n && (text.at(i) == QLatin1Char('e') || text.at(i) == QLatin1Char('E'))) {
        ++i;
        if (i < n && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))) ++i;
        if (!digit(i)) return false;
        while (digit(i)) ++i;
    }
    return i == n;
}

// A number default in the type of its column; Empty when the column cannot hold it.
Value numberDefault(const QString& n, int32_t adoType) {
    if (IsTextDataType(adoType)) return Value(n);
    if (isDateType(adoType)) return Value();
    bool integral = false;
    const qlonglong whole = n.toLongLong(&integral);
    try {
        switch (adoType) {
            case engine::adSmallInt:
            case engine::adTinyInt:
                if (integral && whole >= INT16_MIN && whole <= INT16_MAX) return Value(int16_t(whole));
                break;
            case engine::adInteger:
                if (integral && whole >= INT32_MIN && whole <= INT32_MAX) return Value(int32_t(whole));
                break;
            case engine::adBigInt:
                if (integral) return Value(int64_t(whole));
                break;
            case engine::adNumeric:
            case engine::adDecimal:
            case engine::adCurrency:
                return Value(corvalt::Currency::parse(n));
            case engine::adSingle:
                return Value(n.toFloat());
            case engine::adBoolean:
                return Value(n.toDouble() != 0.0);
            default:
                break;
        }
    } catch (const corvalt::Error&) {
        // beyond Currency's range: the double below
    }
    if (integral) return Value(int64_t(whole));
    return Value(n.toDouble());
}

}  // namespace

Value CatalogueDefault(const QString& sql, int32_t adoType) {
    const QString text = withoutEnclosingParentheses(sql);
    if (text.isEmpty() || text.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0) return Value();
    QString content;
    if (unquoteSqlText(text, content)) {
        if (IsTextDataType(adoType)) return Value(content);
        if (isDateType(adoType)) {
            corvalt::Date d;
            return corvalt::Date::fromIso(content, d) ? Value(d) : Value();
        }
        if (adoType == engine::adBoolean) {
            const QString b = content.trimmed().toLower();
            if (b == QLatin1String("true") || b == QLatin1String("t") || b == QLatin1String("1")) return Value(true);
            if (b == QLatin1String("false") || b == QLatin1String("f") || b == QLatin1String("0"))
                return Value(false);
            return Value();
        }
        if (IsNumericDataType(adoType)) return isSqlNumber(content.trimmed()) ? numberDefault(content.trimmed(), adoType) : Value();
        return Value(content);
    }
    if (isSqlNumber(text)) return numberDefault(text, adoType);
    const bool isTrue = text.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0;
    if (isTrue || text.compare(QLatin1String("FALSE"), Qt::CaseInsensitive) == 0) {
        if (adoType == engine::adBoolean) return Value(isTrue);
        if (IsNumericDataType(adoType)) return numberDefault(isTrue ? QStringLiteral("1") : QStringLiteral("0"), adoType);
        return Value();
    }
    return isDateType(adoType) ? Value(sql.trimmed()) : Value();
}

bool IsDefaultExpression(const QString& sql) {
    const QString text = withoutEnclosingParentheses(sql);
    return !text.isEmpty() && text.compare(QLatin1String("NULL"), Qt::CaseInsensitive) != 0;
}

}  // namespace stravon

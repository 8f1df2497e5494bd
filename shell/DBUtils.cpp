/*
 * Builds pieces of SQL text and reads values from data access objects; no statement runs here.
 * Typed text goes through QuoteSql, which refuses what cannot be stored before it doubles
 * apostrophes. LikeLiteral escapes the wildcards first and then calls QuoteSql, and
 * SearchCondition encloses that pattern and adds the escape clause. The table names and the month
 * filter read the shared month context at each call, so a text built earlier does not follow a
 * later change of month.
 */
#include "shell/DBUtils.h"

#include "data/DBProperties.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "platform/value/Error.h"
#include "shell/Globals.h"

namespace corvalt::shell {

namespace DBUtils {

namespace {

// Must stay the same character as the one written out in LikeEscape, or the escaped wildcards stop
// matching literally.
constexpr QChar kLikeEscape = u'!';

// The first character that no column can keep as typed: a NUL, which ends the
// statement's text for the engines, or half of a surrogate pair without its other
// half, which would be stored as "?". -1 when there is none.
qsizetype unstorableAt(const QString& text) {
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c.isNull()) return i;
        if (c.isHighSurrogate()) {
            if (i + 1 < n && text.at(i + 1).isLowSurrogate()) {
                // Steps over the low half of a complete pair, so the low-surrogate test below
                // meets only unpaired ones.
                ++i;
                continue;
            }
            return i;
        }
        if (c.isLowSurrogate()) return i;
    }
    return -1;
}

void refuseUnstorable(const QString& text, const QString& field) {
    const qsizetype at = unstorableAt(text);
    if (at < 0) return;
    // Four hexadecimal digits at least: a NUL is shown as U+0000. The position in the message
    // counts from 1 in UTF-16 units, so a complete surrogate pair before it counts as two.
    const QString code =
        QStringLiteral("U+") + QString::number(text.at(at).unicode(), 16).toUpper().rightJustified(4, u'0');
    const QString what =
        field.isEmpty() ? QStringLiteral("Textul") : QStringLiteral("Campul \"%1\"").arg(field);
    throw corvalt::Error(5, QStringLiteral("DBUtils::QuoteSql"),
                         what + QStringLiteral(" contine un caracter care nu poate fi salvat (") + code +
                             QStringLiteral(", pozitia ") + QString::number(at + 1) + QLatin1Char(')'));
}

}  // namespace

QString QuoteSql(const QString& text) {
    return QuoteSql(text, QString());
}

QString QuoteSql(const QString& text, const QString& field) {
    refuseUnstorable(text, field);
    if (!text.contains(QLatin1Char('\''))) return text;
    QString out = text;
    out.replace(QLatin1Char('\''), QLatin1String("''"));
    return out;
}

QString LikeLiteral(const QString& text, const QString& field) {
    QString out;
    out.reserve(text.size() + 4);
    for (const QChar c : text) {
        // The escape character is escaped too, otherwise a typed "!" would act on the character
        // after it. "5%!" becomes "5!%!!".
        if (c == kLikeEscape || c == u'%' || c == u'_') out += kLikeEscape;
        out += c;
    }
    return QuoteSql(out, field);
}

QString LikeEscape() {
    return QStringLiteral(" ESCAPE '!'");
}

QString SearchCondition(const stravon::DBConnection& conn, const QString& expr, const QString& typed, SearchAt at,
                        const QString& field) {
    const QString any = QStringLiteral("%");
    // "O'B" gives 'O''B' for Whole, 'O''B%' for Start and '%O''B%' for Anywhere. An empty text
    // with Start gives '%', which matches every non-null value.
    const QString pattern = QLatin1Char('\'') + (at == SearchAt::Anywhere ? any : QString()) +
                            LikeLiteral(typed, field) + (at == SearchAt::Whole ? QString() : any) +
                            QLatin1Char('\'');
    return stravon::Dialect::SearchLike(conn, expr, pattern) + LikeEscape();
}

corvalt::Value GetPropValue(const std::shared_ptr<stravon::DBProperties>& properties, const QString& name,
                            const corvalt::Value& defaultValue) {
    if (!properties)
        throw corvalt::Error(91, QStringLiteral("DBUtils::GetPropValue"),
                             QStringLiteral("Object variable or With block variable not set"));
    // Null entries are skipped, and a found property returns its own value even when that is empty
    // or Null; the default serves only for a missing name.
    for (const auto& property : *properties)
        if (property && property->Name() == name) return property->Value();
    return defaultValue;
}

std::shared_ptr<stravon::IRecordsetSupport> GetRstSupport(const std::shared_ptr<stravon::DBRecordset>& rs) {
    if (!rs)
        throw corvalt::Error(13, QStringLiteral("DBUtils::GetRstSupport"), QStringLiteral("Type mismatch"));
    return rs->Support();
}

QString MonthTable(const QString& name) {
    return (InArh ? QStringLiteral("pArh") : QStringLiteral("p")) + name;
}

QString UnitTable() {
    return InArh ? QStringLiteral("ArhCFGCorvalt") : QStringLiteral("CFGCorvalt");
}

QString MonthWhere() {
    // The leading blank lets the filter follow a table name directly.
    return QStringLiteral(" WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3")
        .arg(CCod_Unit)
        .arg(GCf_A_s)
        .arg(GCf_L_s);
}

}  // namespace DBUtils

}  // namespace corvalt::shell

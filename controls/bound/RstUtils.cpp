#include "controls/bound/RstUtils.h"

#include "platform/value/Error.h"
#include "platform/value/Regional.h"

namespace fernholt {

using corvalt::Value;

namespace {

RecordsetBuilder07& builder07() {
    static RecordsetBuilder07 b;
    return b;
}

// A part of a date text as a 16-bit integer; false when it is no number in range.
bool datePart(const QString& text, int& out) {
    if (text.trimmed().isEmpty()) return false;
    try {
        out = Value(text).toInt16();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

std::shared_ptr<stravon::DBRecordset> DBRstCreate(const QString& aDefinition,
                                                  const std::shared_ptr<stravon::DBConnection>& aConnection,
                                                  const QString& aKind) {
    const QString kind = aKind.isEmpty() ? aDefinition.left(3) : aKind;
    if (kind == QLatin1String("x07")) return DBRstCreate07(aDefinition, aConnection);
    return nullptr;
}

std::shared_ptr<stravon::DBRecordset> DBRstCreate07(
    const QString& aDefinition, const std::shared_ptr<stravon::DBConnection>& aConnection) {
    if (!builder07())
        throw corvalt::Error(1003, QStringLiteral("DB_UTILS::DBRstCreate07"),
                             QStringLiteral("No reader of recordset definitions is installed"));
    return builder07()(aDefinition, aConnection, true);
}

RecordsetBuilder07 setRecordsetBuilder07(RecordsetBuilder07 builder) {
    RecordsetBuilder07 old = std::move(builder07());
    builder07() = std::move(builder);
    return old;
}

std::shared_ptr<stravon::IRecordsetSupport> GetRstSupport(
    const std::shared_ptr<stravon::DBRecordset>& aRecordset) {
    return aRecordset ? aRecordset->Support() : nullptr;
}

Value ParseDate(const QString& aText) {
    QChar sep;
    if (aText.contains(QLatin1Char('/')))
        sep = QLatin1Char('/');
    else if (aText.contains(QLatin1Char('-')))
        sep = QLatin1Char('-');
    else if (aText.contains(QLatin1Char('.')))
        sep = QLatin1Char('.');
    else
        return Value::null();
    const qsizetype first = aText.indexOf(sep);
    const qsizetype second = aText.indexOf(sep, first + 1);
    if (second < 0) return Value::null();
    int day = 0, month = 0, year = 0;
    if (!datePart(aText.left(first), day) || !datePart(aText.mid(first + 1, second - first - 1), month) ||
        !datePart(aText.mid(second + 1), year))
        return Value::null();
    if (year == 0) return Value::null();
    if (year >= 1 && year <= 99) {
        const int max = corvalt::Regional::current().twoDigitYearMax;
        const int century = max / 100 * 100;
        year += century;
        if (year > max) year -= 100;
    }
    // Month and day must be the ones written: carrying (month 13, day 0) is no date here.
    try {
        return Value(corvalt::Date::fromYmd(year, month, day));
    } catch (const std::exception&) {
        return Value::null();
    }
}

}  // namespace fernholt

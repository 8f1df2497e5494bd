#include "lists/LevelSums.h"

#include <QString>

#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBProperties.h"
#include "data/DBRecordset.h"
#include "platform/value/Conversions.h"
#include "platform/value/Regional.h"
#include "platform/value/Value.h"

namespace corvalt::lists::modLsStPl {

namespace {

using corvalt::Value;

QString levelName(int16_t level) {
    return QStringLiteral("Level") + QString::number(level);
}

bool isExcluded(const QString& name) {
    const QString upper = name.toUpper();
    return upper == QLatin1String("COD_UNIT") || upper == QLatin1String("MARCA") || upper == QLatin1String("RETEA");
}

// A text that reads as a date ("12.05", "1/2/2024", an ISO date) is a date, also when
// it reads as a number too.
bool textIsDate(const QString& text) {
    corvalt::Date d;
    return corvalt::parseDateText(text.trimmed(), corvalt::Regional::current(), d);
}

// The number a text reads as, with "." or the regional decimal separator.
bool textNumber(const QString& text, double& out) {
    corvalt::DecimalText parsed;
    if (!corvalt::parseDecimalText(text, corvalt::Regional::current().decimalSeparator, parsed)) return false;
    out = parsed.toDouble();
    return true;
}

bool isWhole(const Value& v) {
    return v.type() == Value::Type::Integer || v.type() == Value::Type::Long;
}

// a + b as the addition of the two values would type it: whole numbers stay whole,
// amounts with decimals stay decimal (Currency), a double or a text makes a double.
Value add(const Value& a, const Value& b) {
    if (isWhole(a) && isWhole(b)) return Value(int64_t(a.toInt32()) + int64_t(b.toInt32()));
    const bool aCur = a.type() == Value::Type::Currency || isWhole(a);
    const bool bCur = b.type() == Value::Type::Currency || isWhole(b);
    if (aCur && bCur) return Value(a.toCurrency() + b.toCurrency());
    return Value(a.toDouble() + b.toDouble());
}

// The value to add, or Null when the field's value is not summed.
Value summand(const Value& v) {
    if (v.isNumeric()) return v;
    if (!v.isString()) return Value::null();
    double number = 0;
    if (textIsDate(v.toText()) || !textNumber(v.toText(), number)) return Value::null();
    return Value(number);
}

}  // namespace

void InitLevelSums(const std::shared_ptr<stravon::DBRecordset>& rs, int16_t levels) {
    const auto& fields = rs->Fields();
    for (int16_t n = 1; n <= levels; ++n)
        for (int i = 0; i < fields->Count(); ++i)
            fields->Item(Value(int32_t(i)))->AddProperty(levelName(n), Value(int16_t(0)));
}

void AddLevelSums(const std::shared_ptr<stravon::DBRecordset>& rs, int16_t level) {
    const QString name = levelName(level);
    const auto& fields = rs->Fields();
    for (int i = 0; i < fields->Count(); ++i) {
        const auto field = fields->Item(Value(int32_t(i)));
        const Value v = summand(field->Value());
        if (v.isNull() || isExcluded(field->Name())) continue;
        const auto sum = field->Properties()->Item(Value(name));
        sum->setValue(add(sum->Value(), v));
    }
}

void ResetLevelSums(const std::shared_ptr<stravon::DBRecordset>& rs, int16_t level) {
    const QString name = levelName(level);
    const auto& fields = rs->Fields();
    for (int i = 0; i < fields->Count(); ++i) {
        const auto field = fields->Item(Value(int32_t(i)));
        if (field->Name().toUpper() == QLatin1String("COD_UNIT")) continue;
        field->Properties()->Item(Value(name))->setValue(Value(int16_t(0)));
    }
}

}  // namespace corvalt::lists::modLsStPl

#include "platform/value/Value.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/value/Conversions.h"
#include "platform/value/Decimal.h"
#include "platform/value/FormatPatterns.h"
#include "platform/value/Regional.h"

namespace corvalt {

namespace {

[[noreturn]] void overflow() {
    ValueError::raise(ValueError::Overflow);
}
[[noreturn]] void mismatch() {
    ValueError::raise(ValueError::TypeMismatch);
}
[[noreturn]] void nullUse() {
    ValueError::raise(ValueError::InvalidUseOfNull);
}

// Reads the text of a number: blanks around, a leading sign, digits with "." or the
// regional decimal separator, an optional exponent.
bool numberText(const QString& text, double& out) {
    DecimalText dec;
    if (!parseDecimalText(text, Regional::current().decimalSeparator, dec)) return false;
    out = dec.toDouble();
    return true;
}

// The number a value stands for, as CDbl reads it.
double numberOf(const Value& v);

}  // namespace

// ---------------------------------------------------------------- Value

ValueObject::~ValueObject() = default;

Value::Value(int64_t l) {
    if (l >= std::numeric_limits<int32_t>::min() && l <= std::numeric_limits<int32_t>::max()) {
        type_ = Type::Long;
        u_.i32 = int32_t(l);
    } else {
        type_ = Type::Double;
        u_.d = double(l);
    }
}
Value::Value(const char* s) : type_(Type::String) {
    new (&u_.s) QString(QString::fromUtf8(s));
}
Value::Value(std::shared_ptr<ValueObject> o) : type_(Type::Object) {
    new (&u_.o) std::shared_ptr<ValueObject>(std::move(o));
}

namespace {

double numberOf(const Value& v) {
    switch (v.type()) {
        case Value::Type::Empty:
            return 0;
        case Value::Type::Boolean:
            return v.toBool() ? -1 : 0;
        case Value::Type::Integer:
            return v.toInt16();
        case Value::Type::Long:
            return v.toInt32();
        case Value::Type::Single:
            return v.toSingle();
        case Value::Type::Double:
            return v.toDouble();
        case Value::Type::Currency:
            return v.toCurrency().toDouble();
        case Value::Type::Date:
            return v.toDate().serial();
        case Value::Type::String: {
            double d;
            if (!numberText(v.toString(), d)) mismatch();
            if (std::isinf(d)) overflow();
            return d;
        }
        case Value::Type::Null:
            nullUse();
        default:
            mismatch();
    }
}

// Rounds half to even and checks the range of the integer type.
template <typename Int>
Int roundToInt(double d) {
    if (std::isnan(d)) overflow();
    const double r = std::nearbyint(d);
    // Below -min rather than at most max: for a 64-bit integer max is not a double.
    if (!(r >= double(std::numeric_limits<Int>::min()) && r < -double(std::numeric_limits<Int>::min())))
        overflow();
    return Int(r);
}

template <typename Int>
Int currencyToInt(int64_t raw) {
    const int64_t whole = Currency::fromRaw(raw).roundHalfEven(0).raw() / Currency::Scale;
    if (whole < std::numeric_limits<Int>::min() || whole > std::numeric_limits<Int>::max()) overflow();
    return Int(whole);
}

}  // namespace

int16_t Value::toInt16() const {
    switch (type_) {
        case Type::Boolean:
            return u_.b ? -1 : 0;
        case Type::Integer:
            return u_.i16;
        case Type::Long:
            if (u_.i32 < std::numeric_limits<int16_t>::min() || u_.i32 > std::numeric_limits<int16_t>::max())
                overflow();
            return int16_t(u_.i32);
        case Type::Currency:
            return currencyToInt<int16_t>(u_.cur);
        default:
            return roundToInt<int16_t>(numberOf(*this));
    }
}

int32_t Value::toInt32Other() const {
    switch (type_) {
        case Type::Boolean:
            return u_.b ? -1 : 0;
        case Type::Integer:
            return u_.i16;
        case Type::Long:
            return u_.i32;
        case Type::Currency:
            return currencyToInt<int32_t>(u_.cur);
        default:
            return roundToInt<int32_t>(numberOf(*this));
    }
}

int64_t Value::toInt64() const {
    switch (type_) {
        case Type::Boolean:
            return u_.b ? -1 : 0;
        case Type::Integer:
            return u_.i16;
        case Type::Long:
            return u_.i32;
        case Type::Currency:
            return currencyToInt<int64_t>(u_.cur);
        default:
            return roundToInt<int64_t>(numberOf(*this));
    }
}

float Value::toSingle() const {
    if (type_ == Type::Single) return u_.f;
    const double d = numberOf(*this);
    if (std::fabs(d) > double(FLT_MAX)) overflow();
    return float(d);
}

double Value::toDoubleOther() const {
    switch (type_) {
        case Type::Double:
            return u_.d;
        case Type::Single:
            return u_.f;
        case Type::Integer:
            return u_.i16;
        case Type::Long:
            return u_.i32;
        case Type::Currency:
            return double(u_.cur) / double(Currency::Scale);
        case Type::Date:
            return u_.date;
        default:
            return numberOf(*this);
    }
}

Currency Value::toCurrencyOther() const {
    switch (type_) {
        case Type::Currency:
            return Currency::fromRaw(u_.cur);
        case Type::Boolean:
            return Currency::fromInt(u_.b ? -1 : 0);
        case Type::Integer:
            return Currency::fromInt(u_.i16);
        case Type::Long:
            return Currency::fromInt(u_.i32);
        case Type::Empty:
            return Currency();
        case Type::String:
            return Currency::parse(u_.s);
        default:
            return Currency::fromDouble(numberOf(*this));
    }
}

Date Value::toDate() const {
    switch (type_) {
        case Type::Date:
            return Date(u_.date);
        case Type::Empty:
            return Date();
        case Type::String: {
            Date d;
            if (parseDateText(u_.s, Regional::current(), d)) return d;
            mismatch();
        }
        case Type::Null:
            nullUse();
        case Type::Integer:
        case Type::Long:
        case Type::Single:
        case Type::Double:
        case Type::Currency:
        case Type::Boolean:
            return Date(numberOf(*this));
        default:
            mismatch();
    }
}

bool Value::toBool() const {
    switch (type_) {
        case Type::Boolean:
            return u_.b;
        case Type::Empty:
            return false;
        case Type::Integer:
            return u_.i16 != 0;
        case Type::Long:
            return u_.i32 != 0;
        case Type::Single:
            return u_.f != 0;
        case Type::Double:
            return u_.d != 0;
        case Type::Currency:
            return u_.cur != 0;
        case Type::Date:
            return u_.date != 0;
        case Type::String: {
            const QString t = u_.s.trimmed();
            if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
            if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return false;
            double d;
            if (!numberText(u_.s, d)) mismatch();
            return d != 0;
        }
        case Type::Null:
            nullUse();
        default:
            mismatch();
    }
}

namespace {

// A number's text at the end of `out`; false, nothing written, for any other kind.
bool appendNumberText(const Value& v, QChar sep, QString& out) {
    switch (v.type()) {
        case Value::Type::Integer:
        case Value::Type::Long: {
            char buf[16];
            const auto end = std::to_chars(buf, buf + sizeof buf, v.toInt32()).ptr;
            out += QLatin1String(buf, qsizetype(end - buf));
            return true;
        }
        case Value::Type::Single:
            appendGeneralNumber(out, v.toSingle(), 7, sep);
            return true;
        case Value::Type::Double:
            appendGeneralNumber(out, v.toDouble(), 15, sep);
            return true;
        case Value::Type::Currency: {
            const qsizetype from = out.size();
            v.toCurrency().appendTo(out);
            if (sep != QLatin1Char('.'))
                for (qsizetype i = from; i < out.size(); ++i)
                    if (out[i] == QLatin1Char('.')) out[i] = sep;
            return true;
        }
        default:
            return false;
    }
}

QString numberToText(const Value& v, QChar sep) {
    QString s;
    appendNumberText(v, sep, s);
    return s;
}

}  // namespace

QString Value::toString() const {
    switch (type_) {
        case Type::Empty:
            return QString();
        case Type::Null:
            nullUse();
        case Type::Object:
            mismatch();
        case Type::Boolean:
            return u_.b ? QStringLiteral("True") : QStringLiteral("False");
        case Type::String:
            return u_.s;
        case Type::Date: {
            // A bare time (day 0) prints as the time alone, a date at midnight as the date alone.
            const Date d(u_.date);
            const Regional& r = Regional::current();
            const bool hasDay = d.datePart().serial() != 0;
            if (!d.hasTime()) return formatDate(d, r.shortDate, r);
            if (!hasDay) return formatDate(d, r.longTime, r);
            return formatDate(d, r.shortDate, r) + QLatin1Char(' ') + formatDate(d, r.longTime, r);
        }
        default:
            return numberToText(*this, Regional::current().decimalSeparator);
    }
}

QString Value::toInvariantString() const {
    switch (type_) {
        case Type::Empty:
        case Type::Null:
            return QString();
        case Type::Object:
            mismatch();
        case Type::Boolean:
            return u_.b ? QStringLiteral("True") : QStringLiteral("False");
        case Type::String:
            return u_.s;
        case Type::Date: {
            const Date d(u_.date);
            return d.hasTime() ? d.toIsoDateTime() : d.toIso();
        }
        default:
            return numberToText(*this, QLatin1Char('.'));
    }
}

bool Value::appendInvariantNumber(QString& out) const {
    return appendNumberText(*this, QLatin1Char('.'), out);
}

QString Value::toText() const {
    if (type_ == Type::Null || type_ == Type::Empty) return QString();
    return toString();
}

std::shared_ptr<ValueObject> Value::toObject() const {
    return type_ == Type::Object ? u_.o : nullptr;
}

bool Value::operator==(const Value& other) const {
    if (isNumeric() && other.isNumeric()) {
        if (type_ == Type::Currency && other.type_ == Type::Currency) return u_.cur == other.u_.cur;
        if (type_ != Type::Single && type_ != Type::Double && other.type_ != Type::Single &&
            other.type_ != Type::Double) {
            // Integers and Currency compare exactly in Currency units.
            return toCurrency() == other.toCurrency();
        }
        return toDouble() == other.toDouble();
    }
    if (type_ != other.type_) return false;
    switch (type_) {
        case Type::Empty:
        case Type::Null:
            return true;
        case Type::Boolean:
            return u_.b == other.u_.b;
        case Type::Date:
            return Date(u_.date) == Date(other.u_.date);
        case Type::String:
            return u_.s == other.u_.s;
        case Type::Object:
            return u_.o == other.u_.o;
        default:
            return false;
    }
}

// ---------------------------------------------------------------- Dec

Dec Dec::fromValue(const Value& v, const char* source) {
    using T = Value::Type;
    switch (v.type()) {
        case T::Empty:
            return Dec();
        case T::Null:
            throw Error(94, QString::fromLatin1(source), QStringLiteral("Invalid use of Null"));
        case T::Boolean:
            return integer(v.toBool() ? -1 : 0);
        case T::Integer:
        case T::Long:
            return integer(v.toInt32());
        case T::Single:
            return fromDouble(double(v.toSingle()), 7);
        case T::Currency:
            return fromCurrency(v.toCurrency());
        case T::String: {
            Dec out;
            if (parse(v.toText(), out)) return out;
            return fromDouble(v.toDouble(), 15);  // raises 13 when not a number
        }
        default:
            return fromDouble(v.toDouble(), 15);
    }
}

const char* Value::typeName(Type t) {
    switch (t) {
        case Type::Empty:
            return "Empty";
        case Type::Null:
            return "Null";
        case Type::Integer:
            return "Integer";
        case Type::Long:
            return "Long";
        case Type::Single:
            return "Single";
        case Type::Double:
            return "Double";
        case Type::Currency:
            return "Currency";
        case Type::Date:
            return "Date";
        case Type::String:
            return "String";
        case Type::Boolean:
            return "Boolean";
        case Type::Object:
            return "Object";
    }
    return "";
}

}  // namespace corvalt

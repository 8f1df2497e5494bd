#include "platform/value/Value.h"

#include <QDateTime>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <mutex>
#include <optional>

#include "platform/value/Conversions.h"
#include "platform/value/Format.h"
#include "platform/value/Regional.h"

namespace corvalt {

namespace {

[[noreturn]] void overflow() {
    throw ValueError(ValueError::Overflow, QStringLiteral("Overflow"));
}
[[noreturn]] void mismatch() {
    throw ValueError(ValueError::TypeMismatch, QStringLiteral("Type mismatch"));
}
[[noreturn]] void nullUse() {
    throw ValueError(ValueError::InvalidUseOfNull, QStringLiteral("Invalid use of Null"));
}

// Days from 1970-01-01 of a proleptic Gregorian date.
int64_t daysFromCivil(int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + int64_t(doe) - 719468;
}

void civilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = unsigned(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t yy = int64_t(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = int(doy - (153 * mp + 2) / 5 + 1);
    m = int(mp < 10 ? mp + 3 : mp - 9);
    y = int(yy + (m <= 2));
}

constexpr int64_t kSerialEpoch = 25569;  // 1970-01-01 as a day serial

bool isLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int daysInMonth(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeap(y) ? 29 : days[m - 1];
}

// Whole seconds from midnight of day 0 of a serial. The integer part is the day (also
// below zero), the fraction the time counted forward from that day's midnight whatever
// the sign: -1.25 is 1899-12-29 06:00.
int64_t linearSeconds(double serial) {
    const double day = std::trunc(serial);
    const double frac = std::fabs(serial - day);
    return int64_t(day) * 86400 + int64_t(std::llround(frac * 86400.0));
}

// The serial of a day and a number of seconds into it.
double serialOf(int64_t day, int64_t seconds) {
    const double t = double(seconds) / 86400.0;
    return day >= 0 ? double(day) + t : double(day) - t;
}

int64_t floorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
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

QString fixedTwo(int n) {
    return QString::number(n).rightJustified(2, QLatin1Char('0'));
}

}  // namespace

// ---------------------------------------------------------------- Currency

Currency Currency::fromInt(int64_t units) {
    int64_t raw;
    if (__builtin_mul_overflow(units, Scale, &raw)) overflow();
    return fromRaw(raw);
}

Currency Currency::fromDouble(double v) {
    if (std::isnan(v)) overflow();
    const double scaled = std::nearbyint(v * double(Scale));  // default rounding: half to even
    if (!(scaled >= -9223372036854775808.0 && scaled < 9223372036854775808.0)) overflow();
    return fromRaw(int64_t(scaled));
}

Currency Currency::parse(const QString& text) {
    DecimalText dec;
    if (!parseDecimalText(text, Regional::current().decimalSeparator, dec)) mismatch();
    int64_t raw;
    if (!dec.toScaled(4, raw)) overflow();
    return fromRaw(raw);
}

QString Currency::toString() const {
    const bool neg = raw_ < 0;
    // Work on the magnitude as unsigned so that the smallest value does not overflow.
    const uint64_t mag = neg ? uint64_t(0) - uint64_t(raw_) : uint64_t(raw_);
    // Written backwards into a buffer: the decimals without their trailing zeros, the
    // point, the whole part, the sign.
    char16_t buf[32];
    char16_t* const end = buf + 32;
    char16_t* p = end;
    uint64_t frac = mag % uint64_t(Scale);
    if (frac != 0) {
        int decimals = 4;
        while (frac % 10 == 0) {
            frac /= 10;
            --decimals;
        }
        for (int i = 0; i < decimals; ++i, frac /= 10) *--p = char16_t(u'0' + frac % 10);
        *--p = u'.';
    }
    uint64_t whole = mag / uint64_t(Scale);
    do {
        *--p = char16_t(u'0' + whole % 10);
        whole /= 10;
    } while (whole != 0);
    if (neg) *--p = u'-';
    return QString(reinterpret_cast<const QChar*>(p), qsizetype(end - p));
}

namespace {
int64_t pow10i(int n) {
    int64_t p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

int64_t roundRaw(int64_t raw, int decimals, bool halfEven) {
    if (decimals >= 4) return raw;
    if (decimals < -14) decimals = -14;
    const int64_t div = pow10i(4 - decimals);
    int64_t q = raw / div;
    const int64_t r = raw % div;
    const uint64_t twice = uint64_t(r < 0 ? -r : r) * 2;
    const bool up = twice > uint64_t(div) || (twice == uint64_t(div) && (!halfEven || (q % 2 != 0)));
    if (up) q += raw < 0 ? -1 : 1;
    int64_t out;
    if (__builtin_mul_overflow(q, div, &out)) overflow();
    return out;
}
}  // namespace

Currency Currency::roundHalfUp(int decimals) const {
    return fromRaw(roundRaw(raw_, decimals, false));
}

Currency Currency::roundHalfEven(int decimals) const {
    return fromRaw(roundRaw(raw_, decimals, true));
}

Currency Currency::operator+(Currency o) const {
    int64_t r;
    if (__builtin_add_overflow(raw_, o.raw_, &r)) overflow();
    return fromRaw(r);
}

Currency Currency::operator-(Currency o) const {
    int64_t r;
    if (__builtin_sub_overflow(raw_, o.raw_, &r)) overflow();
    return fromRaw(r);
}

Currency Currency::operator-() const {
    if (raw_ == std::numeric_limits<int64_t>::min()) overflow();
    return fromRaw(-raw_);
}

Currency Currency::operator*(int64_t k) const {
    int64_t r;
    if (__builtin_mul_overflow(raw_, k, &r)) overflow();
    return fromRaw(r);
}

// ---------------------------------------------------------------- Date

Date Date::fromYmd(int year, int month, int day) {
    if (year < 100 || year > 9999 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month))
        overflow();
    return Date(double(daysFromCivil(year, unsigned(month), unsigned(day)) + kSerialEpoch));
}

Date Date::fromYmdHms(int year, int month, int day, int h, int m, int s) {
    if (h < 0 || h > 23 || m < 0 || m > 59 || s < 0 || s > 59) overflow();
    const int64_t d = int64_t(fromYmd(year, month, day).serial());
    return Date(serialOf(d, int64_t(h) * 3600 + m * 60 + s));
}

namespace {

struct LocalNowOverride {
    std::mutex mutex;
    std::optional<Date> now;
};

LocalNowOverride& localNowOverride() {
    static LocalNowOverride o;
    return o;
}

std::optional<Date> fixedLocalNow() {
    LocalNowOverride& o = localNowOverride();
    std::lock_guard lock(o.mutex);
    return o.now;
}

}  // namespace

namespace detail {

// Set only by the test support (platform/value/testing/LocalClock.h); no setting reaches it.
void overrideLocalNow(const std::optional<Date>& now) {
    LocalNowOverride& o = localNowOverride();
    std::lock_guard lock(o.mutex);
    o.now = now;
}

std::optional<Date> overriddenLocalNow() {
    return fixedLocalNow();
}

}  // namespace detail

Date Date::today() {
    if (const auto fixed = fixedLocalNow()) return fixed->datePart();
    const QDate d = QDate::currentDate();
    return fromYmd(d.year(), d.month(), d.day());
}

Date Date::now() {
    if (const auto fixed = fixedLocalNow()) return *fixed;
    const QDateTime dt = QDateTime::currentDateTime();
    const QDate d = dt.date();
    const QTime t = dt.time();
    return fromYmdHms(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second());
}

void Date::ymd(int& year, int& month, int& day) const {
    civilFromDays(floorDiv(linearSeconds(serial_), 86400) - kSerialEpoch, year, month, day);
}

void Date::hms(int& hour, int& minute, int& second) const {
    const int64_t secs = linearSeconds(serial_) - floorDiv(linearSeconds(serial_), 86400) * 86400;
    hour = int(secs / 3600);
    minute = int(secs / 60 % 60);
    second = int(secs % 60);
}

int Date::year() const {
    int y, m, d;
    ymd(y, m, d);
    return y;
}

int Date::month() const {
    int y, m, d;
    ymd(y, m, d);
    return m;
}

int Date::day() const {
    int y, m, d;
    ymd(y, m, d);
    return d;
}

Date Date::datePart() const {
    return Date(double(floorDiv(linearSeconds(serial_), 86400)));
}

bool Date::hasTime() const {
    return linearSeconds(serial_) % 86400 != 0;
}

QString Date::toIso() const {
    int y, m, d;
    ymd(y, m, d);
    return QString::number(y).rightJustified(4, QLatin1Char('0')) + QLatin1Char('-') + fixedTwo(m) +
           QLatin1Char('-') + fixedTwo(d);
}

QString Date::toIsoDateTime() const {
    int h, n, s;
    hms(h, n, s);
    return toIso() + QLatin1Char(' ') + fixedTwo(h) + QLatin1Char(':') + fixedTwo(n) + QLatin1Char(':') +
           fixedTwo(s);
}

bool Date::fromIso(const QString& text, Date& out) {
    const QString t = text.trimmed();
    auto digits = [&](int pos, int count, int& value) {
        if (pos + count > t.size()) return false;
        value = 0;
        for (int i = pos; i < pos + count; ++i) {
            if (!t[i].isDigit() || t[i].unicode() > 127) return false;
            value = value * 10 + (t[i].unicode() - '0');
        }
        return true;
    };
    int y, m, d;
    if (!digits(0, 4, y) || t.size() < 10 || t[4] != QLatin1Char('-') || !digits(5, 2, m) ||
        t[7] != QLatin1Char('-') || !digits(8, 2, d))
        return false;
    if (y < 100 || m < 1 || m > 12 || d < 1 || d > daysInMonth(y, m)) return false;
    const int64_t day = int64_t(fromYmd(y, m, d).serial());
    if (t.size() == 10) {
        out = Date(double(day));
        return true;
    }
    if (t[10] != QLatin1Char(' ') && t[10] != QLatin1Char('T')) return false;
    int h, n, s = 0;
    if (!digits(11, 2, h) || t.size() < 16 || t[13] != QLatin1Char(':') || !digits(14, 2, n)) return false;
    int pos = 16;
    double fraction = 0;
    if (pos < t.size()) {
        if (t[pos] != QLatin1Char(':') || !digits(pos + 1, 2, s)) return false;
        pos += 3;
        if (pos < t.size()) {
            if (t[pos] != QLatin1Char('.') || pos + 1 >= t.size()) return false;
            double scale = 0.1;
            for (++pos; pos < t.size(); ++pos) {
                if (!t[pos].isDigit() || t[pos].unicode() > 127) return false;
                fraction += scale * (t[pos].unicode() - '0');
                scale /= 10;
            }
        }
    }
    if (h > 23 || n > 59 || s > 59) return false;
    // Stored times carry whole seconds; a fraction rounds to the nearest one.
    int64_t secs = int64_t(h) * 3600 + n * 60 + s + (fraction >= 0.5 ? 1 : 0);
    const int64_t dayOut = day + secs / 86400;
    secs %= 86400;
    out = Date(serialOf(dayOut, secs));
    return true;
}

// ---------------------------------------------------------------- Value

ValueObject::~ValueObject() = default;

Value Value::null() {
    Value v;
    v.type_ = Type::Null;
    return v;
}

Value::Value(bool b) : type_(Type::Boolean) {
    u_.b = b;
}
Value::Value(int16_t i) : type_(Type::Integer) {
    u_.i16 = i;
}
Value::Value(int32_t l) : type_(Type::Long) {
    u_.i32 = l;
}
Value::Value(int64_t l) {
    if (l >= std::numeric_limits<int32_t>::min() && l <= std::numeric_limits<int32_t>::max()) {
        type_ = Type::Long;
        u_.i32 = int32_t(l);
    } else {
        type_ = Type::Double;
        u_.d = double(l);
    }
}
Value::Value(float f) : type_(Type::Single) {
    u_.f = f;
}
Value::Value(double d) : type_(Type::Double) {
    u_.d = d;
}
Value::Value(corvalt::Currency c) : type_(Type::Currency) {
    u_.cur = c.raw();
}
Value::Value(corvalt::Date d) : type_(Type::Date) {
    u_.date = d.serial();
}
Value::Value(const QString& s) : type_(Type::String), s_(s) {}
Value::Value(const char* s) : type_(Type::String), s_(QString::fromUtf8(s)) {}
Value::Value(std::shared_ptr<ValueObject> o) : type_(Type::Object), o_(std::move(o)) {}

bool Value::isNumeric() const {
    switch (type_) {
        case Type::Integer:
        case Type::Long:
        case Type::Single:
        case Type::Double:
        case Type::Currency:
            return true;
        default:
            return false;
    }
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
    const int64_t whole = roundRaw(raw, 0, true) / Currency::Scale;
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

int32_t Value::toInt32() const {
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

double Value::toDouble() const {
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

Currency Value::toCurrency() const {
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
            return Currency::parse(s_);
        default:
            return Currency::fromDouble(numberOf(*this));
    }
}

void Date::serialOverflow() {
    overflow();
}

Date Value::toDate() const {
    switch (type_) {
        case Type::Date:
            return Date(u_.date);
        case Type::Empty:
            return Date();
        case Type::String: {
            Date d;
            if (parseDateText(s_, Regional::current(), d)) return d;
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
            const QString t = s_.trimmed();
            if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
            if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return false;
            double d;
            if (!numberText(s_, d)) mismatch();
            return d != 0;
        }
        case Type::Null:
            nullUse();
        default:
            mismatch();
    }
}

namespace {

QString numberToText(const Value& v, QChar sep) {
    switch (v.type()) {
        case Value::Type::Integer:
        case Value::Type::Long:
            return QString::number(v.toInt32());
        case Value::Type::Single:
            return formatGeneralNumber(v.toSingle(), 7, sep);
        case Value::Type::Double:
            return formatGeneralNumber(v.toDouble(), 15, sep);
        case Value::Type::Currency: {
            QString s = v.toCurrency().toString();
            if (sep != QLatin1Char('.')) s.replace(QLatin1Char('.'), sep);
            return s;
        }
        default:
            return QString();
    }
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
            return s_;
        case Type::Date: {
            // A bare time (day 0) prints as the time alone, a date at midnight as the date alone.
            const Date d(u_.date);
            const Regional& r = Regional::current();
            const bool hasDay = d.datePart().serial() != 0;
            if (!d.hasTime()) return Format(*this, r.shortDate, r);
            if (!hasDay) return Format(*this, r.longTime, r);
            return Format(*this, r.shortDate, r) + QLatin1Char(' ') + Format(*this, r.longTime, r);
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
            return s_;
        case Type::Date: {
            const Date d(u_.date);
            return d.hasTime() ? d.toIsoDateTime() : d.toIso();
        }
        default:
            return numberToText(*this, QLatin1Char('.'));
    }
}

QString Value::toText() const {
    if (type_ == Type::Null || type_ == Type::Empty) return QString();
    return toString();
}

std::shared_ptr<ValueObject> Value::toObject() const {
    return type_ == Type::Object ? o_ : nullptr;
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
            return s_ == other.s_;
        case Type::Object:
            return o_ == other.o_;
        default:
            return false;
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

// The tagged value every layer passes around: the cells of a recordset, field
// defaults, properties, parameters and the program-wide configuration values.
#pragma once

#include <QString>

#include <compare>
#include <cstdint>
#include <memory>
#include <type_traits>

#include "platform/value/Error.h"

namespace corvalt {

// Run-time error of a conversion, numbered as the original language numbered
// them (13 type mismatch, 6 overflow, 94 invalid use of Null), so that callers can put the number in
// their messages.
class ValueError : public Error {
public:
    enum Code { Overflow = 6, TypeMismatch = 13, InvalidUseOfNull = 94 };
    ValueError(int number, const QString& description) : Error(number, QString(), description) {}
};

// Fixed point with four decimals: int64 scaled by 10 000.
class Currency {
public:
    static constexpr int64_t Scale = 10000;

    constexpr Currency() = default;
    static constexpr Currency fromRaw(int64_t raw) {
        Currency c;
        c.raw_ = raw;
        return c;
    }
    static Currency fromInt(int64_t units);  // throws Overflow
    static Currency fromDouble(double v);    // half to even at the fourth decimal; throws Overflow
    // Parses "1234.5", "-0,25" (either separator, no thousands separators); throws TypeMismatch.
    // The separators read are "." and the regional decimal separator; an exponent is allowed;
    // a fifth decimal and beyond round half to even; too large a value throws Overflow.
    static Currency parse(const QString& text);

    constexpr int64_t raw() const { return raw_; }
    double toDouble() const { return double(raw_) / double(Scale); }
    // Shortest text without trailing zeros, "." as decimal separator: "12.5", "-3", "0.0001".
    QString toString() const;

    // Rounds to `decimals` (0..4) places, halves away from zero.
    Currency roundHalfUp(int decimals) const;
    // Rounds to `decimals` (0..4) places, halves to even.
    Currency roundHalfEven(int decimals) const;

    Currency operator+(Currency o) const;  // throws Overflow
    Currency operator-(Currency o) const;  // throws Overflow
    Currency operator-() const;
    Currency operator*(int64_t k) const;  // throws Overflow
    Currency& operator+=(Currency o) { return *this = *this + o; }
    Currency& operator-=(Currency o) { return *this = *this - o; }
    constexpr auto operator<=>(const Currency&) const = default;

private:
    int64_t raw_ = 0;
};

// A date and time as a day count: day 0 is 1899-12-30, the fraction is the time of day.
class Date {
public:
    constexpr Date() = default;
    // A serial outside 0100-01-01 .. 9999-12-31 (NaN and infinities too) raises Overflow (6).
    constexpr explicit Date(double serial) : serial_(checkedSerial(serial)) {}
    static Date fromYmd(int year, int month, int day);  // throws Overflow on an invalid date
    static Date fromYmdHms(int year, int month, int day, int h, int m, int s);
    // The workstation's clock: the one local clock of the program, which a test fixes
    // with platform/value/testing/LocalClock.h.
    static Date today();
    static Date now();

    constexpr double serial() const { return serial_; }
    void ymd(int& year, int& month, int& day) const;
    void hms(int& hour, int& minute, int& second) const;
    int year() const;
    int month() const;
    int day() const;
    Date datePart() const;  // time cut off
    bool hasTime() const;

    // 'yyyy-mm-dd', and 'yyyy-mm-dd hh:mm:ss' (zero-padded) for SQL and storage.
    QString toIso() const;
    QString toIsoDateTime() const;
    // Reads 'yyyy-mm-dd', 'yyyy-mm-dd hh:mm[:ss[.fff]]', 'yyyy-mm-ddThh:mm:ss'; false when not such a text.
    static bool fromIso(const QString& text, Date& out);

    // Position on the time line in days: the day plus the time counted forward from its
    // midnight, also below zero (serial -1.25, 1899-12-29 06:00, is -0.75 here).
    constexpr double linear() const {
        if (!(serial_ > -1e15 && serial_ < 1e15)) return serial_;
        const double day = double(int64_t(serial_));
        const double frac = serial_ - day;
        return day + (frac < 0 ? -frac : frac);
    }
    // Dates compare by their place in time, so negative serials with a time order correctly.
    constexpr auto operator<=>(const Date& o) const { return linear() <=> o.linear(); }
    constexpr bool operator==(const Date& o) const { return linear() == o.linear(); }

private:
    static constexpr double kFirstSerial = -657434;  // 0100-01-01
    static constexpr double kEndSerial = 2958466;    // 10000-01-01, the first serial refused
    [[noreturn]] static void serialOverflow();
    static constexpr double checkedSerial(double serial) {
        if (!(serial > kFirstSerial - 1 && serial < kEndSerial)) serialOverflow();
        return serial;
    }

    double serial_ = 0;
};

// Something held by reference inside a Value (a property may park an object).
class ValueObject {
public:
    virtual ~ValueObject();
};

class Value {
public:
    enum class Type { Empty, Null, Integer, Long, Single, Double, Currency, Date, String, Boolean, Object };

    Value() = default;  // Empty
    static Value null();
    Value(bool b);
    Value(int16_t i);
    Value(int32_t l);
    Value(int64_t l);  // Long when it fits, else Double
    // qint64 and long long, where they are not int64_t itself, take the same way.
    template <typename T,
              std::enable_if_t<std::is_same_v<T, long long> && !std::is_same_v<T, int64_t>, int> = 0>
    Value(T l) : Value(int64_t(l)) {}
    Value(float f);
    Value(double d);
    Value(corvalt::Currency c);
    Value(corvalt::Date d);
    Value(const QString& s);
    Value(const char* s);  // UTF-8
    Value(std::shared_ptr<ValueObject> o);

    Type type() const { return type_; }
    bool isEmpty() const { return type_ == Type::Empty; }
    bool isNull() const { return type_ == Type::Null; }
    bool isNumeric() const;  // Integer, Long, Single, Double, Currency
    bool isString() const { return type_ == Type::String; }
    bool isDate() const { return type_ == Type::Date; }
    bool isBoolean() const { return type_ == Type::Boolean; }
    bool isObject() const { return type_ == Type::Object; }

    // Conversions as the original language did them. Text is read with either "." or the
    // regional decimal separator; integer conversions round halves to even; Empty converts
    // to 0, "" or False; Null raises InvalidUseOfNull (except toText/toInvariantString below). Failures
    // raise ValueError (13 type mismatch, 6 overflow).
    int16_t toInt16() const;               // CInt
    int32_t toInt32() const;               // CLng
    int64_t toInt64() const;               // a whole number of up to 19 digits (a big integer column)
    float toSingle() const;                // CSng
    double toDouble() const;               // CDbl
    corvalt::Currency toCurrency() const;  // CCur
    corvalt::Date toDate() const;          // CDate: dates, day counts, ISO and regional date texts
    bool toBool() const;                   // CBool: numbers (non-zero), "True"/"False", numeric texts
    QString toString() const;              // CStr: numbers with the regional decimal separator,
                                           // dates in the regional short date (and time when not midnight),
                                           // Booleans "True"/"False"; Null raises InvalidUseOfNull.
                                           // A time on day 0 (1899-12-30) prints as the time alone;
                                           // doubles print 15 significant digits, singles 7.
    // Like toString but "." as decimal separator and ISO dates, for SQL and files; Null gives "".
    QString toInvariantString() const;
    // Text for display where Null is allowed: Null and Empty give "".
    QString toText() const;
    std::shared_ptr<ValueObject> toObject() const;  // null pointer unless Object

    // Equality of the stored values; numbers of different types compare by value, texts exactly.
    bool operator==(const Value& other) const;
    bool operator!=(const Value& other) const { return !(*this == other); }

    static const char* typeName(Type t);

private:
    Type type_ = Type::Empty;
    union {
        bool b;
        int16_t i16;
        int32_t i32;
        float f;
        double d;
        int64_t cur;  // Currency raw
        double date;  // Date serial
    } u_{};
    QString s_;
    std::shared_ptr<ValueObject> o_;
};

}  // namespace corvalt

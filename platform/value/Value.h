// The tagged value every layer passes around: the cells of a recordset, field
// defaults, properties, parameters and the program-wide configuration values.
#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>

#include "platform/value/Currency.h"
#include "platform/value/Date.h"
#include "platform/value/Error.h"

namespace corvalt {

// Something held by reference inside a Value (a property may park an object).
class ValueObject {
public:
    virtual ~ValueObject();
};

class Value {
public:
    enum class Type { Empty, Null, Integer, Long, Single, Double, Currency, Date, String, Boolean, Object };

    Value() = default;  // Empty
    Value(const Value& o) : type_(o.type_) { copyFrom(o); }
    Value(Value&& o) noexcept : type_(o.type_) { moveFrom(o); }
    Value& operator=(const Value& o) {
        if (!holdsReference() && !o.holdsReference()) {
            type_ = o.type_;
            u_.cur = o.u_.cur;
        } else if (this != &o) {
            Value copy(o);  // before this lets go: o may live in the object this holds
            *this = std::move(copy);
        }
        return *this;
    }
    Value& operator=(Value&& o) noexcept {
        if (this != &o) {
            Value old(std::move(*this));  // ends after o is taken: o may live in it
            release();
            type_ = o.type_;
            moveFrom(o);
        }
        return *this;
    }
    ~Value() { release(); }
    static Value null() {
        Value v;
        v.type_ = Type::Null;
        return v;
    }
    // The values of a fixed size are made in place, without a call: a recordset's
    // cells and a computation's figures make and drop them by the million.
    Value(bool b) : type_(Type::Boolean) { u_.b = b; }
    Value(int16_t i) : type_(Type::Integer) { u_.i16 = i; }
    Value(int32_t l) : type_(Type::Long) { u_.i32 = l; }
    Value(int64_t l);  // Long when it fits, else Double
    // qint64 and long long, where they are not int64_t itself, take the same way.
    template <typename T,
              std::enable_if_t<std::is_same_v<T, long long> && !std::is_same_v<T, int64_t>, int> = 0>
    Value(T l) : Value(int64_t(l)) {}
    Value(float f) : type_(Type::Single) { u_.f = f; }
    Value(double d) : type_(Type::Double) { u_.d = d; }
    Value(corvalt::Currency c) : type_(Type::Currency) { u_.cur = c.raw(); }
    Value(corvalt::Date d) : type_(Type::Date) { u_.date = d.serial(); }
    Value(const QString& s) : type_(Type::String) { new (&u_.s) QString(s); }
    Value(const char* s);  // UTF-8
    Value(std::shared_ptr<ValueObject> o);

    Type type() const { return type_; }
    bool isEmpty() const { return type_ == Type::Empty; }
    bool isNull() const { return type_ == Type::Null; }
    bool isNumeric() const {  // Integer, Long, Single, Double, Currency
        return type_ >= Type::Integer && type_ <= Type::Currency;
    }
    bool isString() const { return type_ == Type::String; }
    bool isDate() const { return type_ == Type::Date; }
    bool isBoolean() const { return type_ == Type::Boolean; }
    bool isObject() const { return type_ == Type::Object; }

    // Conversions as the original language did them. Text is read with either "." or the
    // regional decimal separator; integer conversions round halves to even; Empty converts
    // to 0, "" or False; Null raises InvalidUseOfNull (except toText/toInvariantString below). Failures
    // raise ValueError (13 type mismatch, 6 overflow).
    int16_t toInt16() const;               // CInt
    int32_t toInt32() const {              // CLng
        if (type_ == Type::Long) return u_.i32;
        return toInt32Other();
    }
    int64_t toInt64() const;               // a whole number of up to 19 digits (a big integer column)
    float toSingle() const;                // CSng
    double toDouble() const {              // CDbl
        switch (type_) {
            case Type::Double:
                return u_.d;
            case Type::Long:
                return u_.i32;
            case Type::Currency:
                return double(u_.cur) / double(corvalt::Currency::Scale);
            default:
                return toDoubleOther();
        }
    }
    corvalt::Currency toCurrency() const {  // CCur
        if (type_ == Type::Currency) return corvalt::Currency::fromRaw(u_.cur);
        return toCurrencyOther();
    }
    corvalt::Date toDate() const;          // CDate: dates, day counts, ISO and regional date texts
    bool toBool() const;                   // CBool: numbers (non-zero), "True"/"False", numeric texts
    QString toString() const;              // CStr: numbers with the regional decimal separator,
                                           // dates in the regional short date (and time when not midnight),
                                           // Booleans "True"/"False"; Null raises InvalidUseOfNull.
                                           // A time on day 0 (1899-12-30) prints as the time alone;
                                           // doubles print 15 significant digits, singles 7.
    // Like toString but "." as decimal separator and ISO dates, for SQL and files; Null gives "".
    QString toInvariantString() const;
    // A number's toInvariantString written at the end of `out`, with no text of its own
    // between; false, nothing written, for any value that is not a number.
    bool appendInvariantNumber(QString& out) const;
    // Text for display where Null is allowed: Null and Empty give "".
    QString toText() const;
    std::shared_ptr<ValueObject> toObject() const;  // null pointer unless Object

    // Equality of the stored values; numbers of different types compare by value, texts exactly.
    bool operator==(const Value& other) const;
    bool operator!=(const Value& other) const { return !(*this == other); }

    static const char* typeName(Type t);

private:
    // The conversions of the types the inline forms above leave out (every type is
    // handled there too).
    int32_t toInt32Other() const;
    double toDoubleOther() const;
    corvalt::Currency toCurrencyOther() const;

    // A text and an object share the cell of the figures: the type tells which one
    // lives there, and only those two need their copy and their end handled.
    bool holdsText() const { return type_ == Type::String; }
    bool holdsObject() const { return type_ == Type::Object; }
    bool holdsReference() const { return holdsText() || holdsObject(); }
    // Takes o's content; this holds nothing yet and has o's type.
    void copyFrom(const Value& o) {
        if (holdsText()) new (&u_.s) QString(o.u_.s);
        else if (holdsObject()) new (&u_.o) std::shared_ptr<ValueObject>(o.u_.o);
        else u_.cur = o.u_.cur;
    }
    void moveFrom(Value& o) noexcept {
        if (holdsText()) new (&u_.s) QString(std::move(o.u_.s));
        else if (holdsObject()) new (&u_.o) std::shared_ptr<ValueObject>(std::move(o.u_.o));
        else u_.cur = o.u_.cur;
    }
    void release() noexcept {
        if (holdsText()) u_.s.~QString();
        else if (holdsObject()) u_.o.~shared_ptr();
    }

    Type type_ = Type::Empty;
    union Data {
        Data() : bytes{} {}
        ~Data() {}
        bool b;
        int16_t i16;
        int32_t i32;
        float f;
        double d;
        int64_t cur;  // Currency raw; also the 8 bytes any figure is copied as
        double date;  // Date serial
        QString s;
        std::shared_ptr<ValueObject> o;
        // Every byte of the cell, set when the value is made: the optimiser then sees no
        // byte of a text or an object read before it was written, whichever the type.
        unsigned char bytes[sizeof(QString)];
    } u_;
    static_assert(sizeof(Data) == sizeof(Data::bytes), "the cell's bytes cover each member");
};

}  // namespace corvalt

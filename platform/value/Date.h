// The date and time of a value: a day count with the time of day as its fraction.
#pragma once

#include <QString>

#include <compare>
#include <cstdint>

#include "platform/value/Error.h"

namespace corvalt {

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

}  // namespace corvalt

/*
 * Converts between calendar fields and a day serial whose whole part is the day and whose fraction
 * is the time. Dates are built through fromYmd and serialOf; fields are read back through
 * linearSeconds, which rounds to whole seconds first, so the day and the time of one value always
 * agree. The current date and time come from a process-wide override when one is set, under a
 * mutex, and otherwise from the system's local clock.
 */
#include "platform/value/Date.h"

#include <QDateTime>

#include <cmath>
#include <mutex>
#include <optional>

namespace corvalt {

namespace {

// Days from 1970-01-01 of a proleptic Gregorian date.
int64_t daysFromCivil(int64_t y, unsigned m, unsigned d) {
    // January and February count as months of the previous year, which puts the leap day at the
    // end of the counted year.
    y -= m <= 2;
    // Eras are blocks of 400 years; the adjustment makes the division round down for negative
    // years, so yoe stays within 0..399.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    // Months count from March = 0, and the 153-based formula gives the days before each: April is
    // (153 + 2) / 5 = 31. The -3 works in unsigned arithmetic because the sum wraps back.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 years hold 146097 days, and the last term moves day 0 to 1970-01-01: that date gives 4 *
    // 146097 + 135080 - 719468 = 0.
    return era * 146097 + int64_t(doe) - 719468;
}

void civilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = unsigned(z - era * 146097);
    // The correction terms take out the leap days, so that the last day of a 4-year or 400-year
    // cycle does not spill into the next year.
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

// The month must already be within 1..12, as it indexes the table; callers test it earlier in the
// same condition.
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
    // The rounding can reach 86400, which carries a time less than half a second before midnight
    // into the next day. Callers therefore take the day from this sum, not from the serial.
    return int64_t(day) * 86400 + int64_t(std::llround(frac * 86400.0));
}

// The serial of a day and a number of seconds into it.
double serialOf(int64_t day, int64_t seconds) {
    const double t = double(seconds) / 86400.0;
    return day >= 0 ? double(day) + t : double(day) - t;
}

// Integer division truncates toward zero, but a second before midnight of day 0 belongs to day -1:
// floorDiv(-1, 86400) is -1, not 0.
int64_t floorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

QString fixedTwo(int n) {
    return QString::number(n).rightJustified(2, QLatin1Char('0'));
}

}  // namespace

Date Date::fromYmd(int year, int month, int day) {
    if (year < 100 || year > 9999 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month))
        ValueError::raise(ValueError::Overflow);
    return Date(double(daysFromCivil(year, unsigned(month), unsigned(day)) + kSerialEpoch));
}

Date Date::fromYmdHms(int year, int month, int day, int h, int m, int s) {
    if (h < 0 || h > 23 || m < 0 || m > 59 || s < 0 || s > 59) ValueError::raise(ValueError::Overflow);
    const int64_t d = int64_t(fromYmd(year, month, day).serial());
    return Date(serialOf(d, int64_t(h) * 3600 + m * 60 + s));
}

namespace {

struct LocalNowOverride {
    std::mutex mutex;
    std::optional<Date> now;
};

// One instance for the whole process, built on first use; every access to its value takes the
// mutex.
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
    // The override may carry a time, which today must not return.
    if (const auto fixed = fixedLocalNow()) return fixed->datePart();
    const QDate d = QDate::currentDate();
    return fromYmd(d.year(), d.month(), d.day());
}

Date Date::now() {
    if (const auto fixed = fixedLocalNow()) return *fixed;
    // Date and time come from a single clock reading; two readings could fall on either side of
    // midnight.
    const QDateTime dt = QDateTime::currentDateTime();
    const QDate d = dt.date();
    const QTime t = dt.time();
    return fromYmdHms(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second());
}

void Date::ymd(int& year, int& month, int& day) const {
    civilFromDays(floorDiv(linearSeconds(serial_), 86400) - kSerialEpoch, year, month, day);
}

void Date::hms(int& hour, int& minute, int& second) const {
    // Subtracting the floored day leaves 0..86399 for serials below zero too, so no field turns
    // negative.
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
    // The padding matters for years 100 to 999, since fromIso insists on four digits.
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
    // Checks its own bounds, so it may run before the length tests below. isDigit also accepts
    // digits of other scripts, whose codes would break the subtraction of '0'.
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
    // Impossible dates are refused here, so fromYmd does not raise and the caller just gets false.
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
            // A point needs at least one digit after it.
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
    // Rounding up can complete the day: 23:59:59.5 becomes 86400 seconds, which is midnight of the
    // next day.
    const int64_t dayOut = day + secs / 86400;
    secs %= 86400;
    out = Date(serialOf(dayOut, secs));
    return true;
}

void Date::serialOverflow() {
    ValueError::raise(ValueError::Overflow);
}

}  // namespace corvalt

// The rules of an external day cell and of a permit's times, without a window: the
// checks of a box being left, the checks before saving and the stored text, the
// month total, the timesheet day of a permit, the permit checks at their
// boundaries and the length of a permit.
#include <gtest/gtest.h>

#include "time/edition252/ExtCells.h"

namespace corvalt::time {

using namespace time252::cells;

namespace {

// "OB", "--", "CO" and "X " (a one-character code stored with its trailing blank)
// are in the code table.
bool lookup(QString& code) {
    // The code is trimmed and padded in place to two characters, so "X" and " X" both become "X "
    // and match the stored form. An empty text becomes two blanks and is not found.
    code = code.trimmed().leftJustified(2, QLatin1Char(' '));
    return code == QLatin1String("OB") || code == QLatin1String("--") || code == QLatin1String("CO") ||
           code == QLatin1String("X ");
}

// Gives a null string when there is no message, so the comparisons below can call startsWith and
// print it without reading the front of an empty list.
QString first(const Outcome& o) {
    return o.messages.empty() ? QString() : o.messages.front().text;
}

// LeaveHours rewrites the box in place, so the columns outHours and outMinutes are what the user
// sees afterwards. The Browser rows repeat Single rows with the same boxes but no message: both
// windows drop the minutes of 24:30 or CO:15, and the browser does so silently. Hours of 25 and
// the unknown code ZZ keep the focus and leave the text as typed.
TEST(ExtCellLeave, HoursBox) {
    struct Case {
        Window w;
        const char* hours;
        const char* minutes;
        const char* outHours;
        const char* outMinutes;
        bool keep;
        const char* message;  // the start of the first message, "" for none
        // The expected Outcome::picker: -1 when no picker is wanted, 0 for the code that lookup
        // does not find.
        int picker;
    } cases[] = {
        {Window::Single, "8", "", "8", "00", false, "", -1},
        {Window::Single, "8", "5", "8", "05", false, "", -1},
        {Window::Single, "0", "45", "0", "45", false, "", -1},
        {Window::Single, "0", "", "", "", false, "", -1},
        {Window::Single, "", "30", "0", "30", false, "", -1},
        {Window::Single, "", "0", "", "", false, "", -1},
        {Window::Single, "25", "", "25", "", true, "Nr. de ore prea mare pt. aceasta zi (7) ...", -1},
        {Window::Single, "24", "30", "24", "00", false, "Nu pot fi minute pentru aceasta zi (7) ...", -1},
        {Window::Browser, "24", "30", "24", "00", false, "", -1},
        {Window::Single, "24", "", "24", "00", false, "", -1},
        {Window::Single, "CO", "", "CO", "", false, "", -1},
        {Window::Single, "X", "", "X", "", false, "", -1},  // found under "X "
        {Window::Single, "CO", "15", "CO", "", false, "Nu pot fi minute pentru aceasta zi (7) ...", -1},
        {Window::Browser, "CO", "15", "CO", "", false, "", -1},
        {Window::Single, "ZZ", "", "ZZ", "", true, "Cod pontaj negasit pt. aceasta zi (7) ...", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2:%3").arg(int(c.w)).arg(QLatin1String(c.hours), QLatin1String(c.minutes)).toStdString());
        Day box{QLatin1String(c.hours), QLatin1String(c.minutes)};
        // lookup pads its argument to "X ", yet the X row expects the box to stay "X": the padded
        // form must not reach the screen.
        const Outcome o = LeaveHours(c.w, 7, box, lookup);
        EXPECT_EQ(box.hours, QLatin1String(c.outHours));
        EXPECT_EQ(box.minutes, QLatin1String(c.outMinutes));
        EXPECT_EQ(o.keepFocus, c.keep);
        // An empty expected message skips this prefix test; the emptiness comparison on the next
        // line then catches a message that should not be there.
        EXPECT_TRUE(!*c.message || first(o).startsWith(QLatin1String(c.message))) << first(o).toStdString();
        EXPECT_EQ(o.messages.empty(), *c.message == 0);
        EXPECT_EQ(o.picker, c.picker);
    }
}

// LeaveMinutes gets no lookup, so it treats the hours as a code without asking whether the code
// exists. The range check comes before the hours are filled in: 45 beside empty hours gives 0|45,
// while 75 keeps the focus and leaves the hours empty. Unlike the hours box, this one reports
// 24:30 in the browser too.
TEST(ExtCellLeave, MinutesBox) {
    struct Case {
        Window w;
        const char* hours;
        const char* minutes;
        const char* outHours;
        const char* outMinutes;
        bool keep;
        const char* message;
    } cases[] = {
        {Window::Single, "", "45", "0", "45", false, ""},
        {Window::Single, "", "75", "", "75", true, "Nr. de minute poate fi intre 00 - 59 pt. aceasta zi (7) ..."},
        {Window::Single, "", "0", "", "", false, ""},
        {Window::Single, "7", "5", "7", "05", false, ""},
        {Window::Single, "7", "60", "7", "60", true, "Nr. de minute poate fi intre 00 - 59"},
        {Window::Single, "24", "30", "24", "00", false, "Nu pot fi minute pentru aceasta zi (7) ..."},
        {Window::Browser, "24", "30", "24", "00", false, "Nu pot fi minute pentru aceasta zi (7) ..."},
        {Window::Single, "0", "0", "", "", false, ""},
        {Window::Single, "CO", "5", "CO", "", false, "Nu pot fi minute"},
        {Window::Browser, "CO", "5", "CO", "", false, ""},
        {Window::Single, "CO", "0", "CO", "", false, ""},
        {Window::Browser, "CO", "0", "CO", "0", false, ""},  // the checks before saving drop it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2:%3").arg(int(c.w)).arg(QLatin1String(c.hours), QLatin1String(c.minutes)).toStdString());
        Day box{QLatin1String(c.hours), QLatin1String(c.minutes)};
        const Outcome o = LeaveMinutes(c.w, 7, box);
        EXPECT_EQ(box.hours, QLatin1String(c.outHours));
        EXPECT_EQ(box.minutes, QLatin1String(c.outMinutes));
        EXPECT_EQ(o.keepFocus, c.keep);
        EXPECT_TRUE(!*c.message || first(o).startsWith(QLatin1String(c.message))) << first(o).toStdString();
        EXPECT_EQ(o.messages.empty(), *c.message == 0);
    }
}

// CheckMonth answers 0 for a good month, otherwise the number of the bad day counted from 1. The
// stored text keeps the hours as typed apart from outer blanks and pads the minutes to two digits:
// "08" and "5" give "08:05", " 7 " and "30" give "7:30". Missing hours beside minutes become 0,
// and a code is stored without a colon.
TEST(ExtCellSave, ChecksAndStoredText) {
    struct Case {
        const char* hours;
        const char* minutes;
        bool good;
        const char* stored;
    } cases[] = {
        {"8", "", true, "8:00"},   {"0", "45", true, "0:45"}, {"", "", true, ""},       {"08", "5", true, "08:05"},
        {" 7 ", "30", true, "7:30"}, {"24", "0", true, "24:00"}, {"", "20", true, "0:20"}, {"CO", "0", true, "CO"},
        {"X", "", true, "X"},       {"CO", "5", false, ""},     {"ZZ", "", false, ""},  {"25", "", false, ""},
        {"24", "30", false, ""},    {"7", "60", false, ""},     {"-3", "", false, ""},  {"", "75", false, ""},
        {"7", "ab", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1:%2").arg(QLatin1String(c.hours), QLatin1String(c.minutes)).toStdString());
        Month m;
        // Index 11 is day 12, which is why a refusal is expected as 12. The other days stay empty,
        // and an empty day passes the checks.
        m[11] = {QLatin1String(c.hours), QLatin1String(c.minutes)};
        // An assertion, so CellText is compared only for a cell whose check gave the expected
        // result.
        ASSERT_EQ(CheckMonth(m, lookup), c.good ? 0 : 12);
        if (c.good) {
            EXPECT_EQ(CellText(m[11]), QLatin1String(c.stored));
        }
    }
}

TEST(ExtCellSave, TheFirstBadDayStopsTheChecks) {
    Month m;
    // Days 3 and 10 are both wrong, the first by minutes beside a code and the second by too many
    // hours. The answer 3 shows that the days are checked in ascending order and that a later
    // fault does not replace the first.
    m[2] = {QStringLiteral("CO"), QStringLiteral("5")};
    m[9] = {QStringLiteral("25"), QString()};
    EXPECT_EQ(CheckMonth(m, lookup), 3);
}

TEST(ExtCellTotal, NumbersCountCodesDoNot) {
    Month m;
    m[0] = {QStringLiteral("8"), QStringLiteral("00")};
    m[1] = {QStringLiteral("7"), QStringLiteral("45")};
    m[2] = {QStringLiteral("CO"), QString()};
    m[3] = {QStringLiteral("2"), QString()};  // no minutes yet
    // 8:00 gives 480 minutes, 7:45 gives 465, CO nothing and the 2 with blank minutes 120, which
    // makes 1065.
    EXPECT_EQ(TotalMinutes(m), 15 * 60 + 45 + 120);
}

// A time before 06:00 belongs to the day before, so the month's range is shifted by six hours: it
// takes in the early hours of the next 1st and gives up those of its own 1st, for which the answer
// is -1.
TEST(ExtPermit, DayOfAPermit) {
    struct Case {
        int y, m, d;
        const char* time;
        int day;
    } cases[] = {
        {2024, 5, 10, "05:30", 9},   // before 06:00: the day before
        {2024, 5, 10, "06:00", 10},  // at 06:00: its own day
        {2024, 5, 15, "02:00", 14},
        {2024, 6, 1, "05:30", 31},   // the next 1st before 06:00: the month's last day
        {2024, 5, 1, "02:00", -1},   // the month before
        {2025, 1, 1, "04:00", 31},   // December's next 1st is in January
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        // The row dated 2025 is asked about December 2024 and the others about May 2024, so the
        // next month can also lie in the next year.
        const int month = c.y == 2025 ? 12 : 5;
        const int year = 2024;
        EXPECT_EQ(PermitDay(QDate(c.y, c.m, c.d), QLatin1String(c.time), year, month), c.day);
    }
}

// The expected number names the check that refuses the permit, 0 meaning none. Some rows break
// more than one rule and so fix the order: leaving at 06:00 on the 1st and returning at 05:30
// gives 7, the month check, and not 12 for reversed times. Likewise 23:00 to 07:00 lasts exactly
// eight hours and is refused with 19 because it ends after 06:00.
TEST(ExtPermit, ChecksAtTheirBoundaries) {
    struct Case {
        const char* outDate;
        const char* outTime;
        const char* backDate;
        const char* backTime;
        int check;
    } cases[] = {
        {"2024/05/10", "08:00", "2024/05/10", "16:00", 0},   // exactly 08:00
        {"2024/05/10", "08:00", "2024/05/10", "16:01", 14},  // 08:01
        {"2024/05/31", "22:00", "2024/06/01", "05:00", 0},   // over the month's end
        {"2024/05/15", "02:00", "2024/05/15", "04:00", 0},
        {"2024/05/01", "02:00", "2024/05/01", "04:00", 3},
        {"2024/05/10", "10:00", "2024/05/10", "10:00", 13},  // equal times
        {"2024/02/30", "10:00", "2024/05/10", "11:00", 1},
        {"2024/05/10", "10:00", "2024/5/10", "11:00", 2},
        {"2024/04/30", "10:00", "2024/05/10", "11:00", 4},
        {"2024/06/02", "10:00", "2024/06/02", "11:00", 5},
        {"2024/06/01", "06:00", "2024/06/01", "07:00", 6},
        {"2024/05/01", "06:00", "2024/05/01", "05:30", 7},
        {"2024/05/10", "10:00", "2024/04/30", "11:00", 8},
        {"2024/05/10", "10:00", "2024/06/02", "11:00", 9},
        {"2024/05/31", "23:00", "2024/06/01", "06:01", 10},
        {"2024/05/31", "23:00", "2024/06/01", "06:00", 0},
        {"2024/05/12", "10:00", "2024/05/11", "11:00", 11},
        {"2024/05/10", "11:00", "2024/05/10", "10:00", 12},
        {"2024/05/10", "05:00", "2024/05/10", "07:00", 15},
        {"2024/05/10", "06:00", "2024/05/10", "09:00", 0},   // starting at 06:00 passes
        {"2024/05/10", "03:00", "2024/05/10", "06:00", 0},   // ending at 06:00 passes
        {"2024/05/10", "22:00", "2024/05/12", "01:00", 16},
        {"2024/05/10", "10:00", "2024/05/11", "11:00", 17},
        {"2024/05/10", "20:00", "2024/05/11", "05:00", 18},
        {"2024/05/10", "23:00", "2024/05/11", "07:00", 19},
        {"2024/05/10", "22:00", "2024/05/11", "06:00", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 - %3 %4").arg(QLatin1String(c.outDate), QLatin1String(c.outTime),
                                                         QLatin1String(c.backDate), QLatin1String(c.backTime))
                         .toStdString());
        EXPECT_EQ(CheckPermit(QLatin1String(c.outDate), QLatin1String(c.outTime), QLatin1String(c.backDate),
                              QLatin1String(c.backTime), 2024, 5),
                  c.check);
    }
    // Number 0 has an empty text, so a passed check yields nothing to show.
    EXPECT_EQ(PermitCheckText(13), QStringLiteral("Ora iesirii egala cu ora revenirii ..."));
    EXPECT_EQ(PermitCheckText(0), QString());
}

TEST(ExtPermit, Length) {
    // An end earlier than the start is taken as the next day: 22:30 to midnight is 90 minutes, and
    // 75 more to 01:15 make 165. The function gets no dates, so it cannot tell equal times from a
    // full day.
    EXPECT_EQ(PermitLength(QStringLiteral("22:30"), QStringLiteral("01:15")), 2 * 60 + 45);
    EXPECT_EQ(PermitLength(QStringLiteral("08:00"), QStringLiteral("09:45")), 105);
    EXPECT_EQ(PermitLength(QStringLiteral("10:00"), QStringLiteral("10:00")), 0);  // a whole day counts as 0
    EXPECT_EQ(HhMm(8 * 60 + 45), QStringLiteral("08:45"));
    // 24:00 is refused as a time of day, although a day cell may hold 24:00 as worked hours.
    EXPECT_EQ(TimeOfDay(QStringLiteral("24:00")), -1);
}

}  // namespace

}  // namespace corvalt::time

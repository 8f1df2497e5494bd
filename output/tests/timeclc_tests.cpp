// The time arithmetic: the worked examples and edges as tables, and the span and
// night-minute routines against a plain minute count over every pair of times.
#include <gtest/gtest.h>

#include <array>

#include "output/mod_TimeClc.h"

namespace corvalt::output {

using corvalt::Currency;
using namespace mod_TimeClc;

namespace {

Currency hm(const char* text) {
    return Currency::parse(QLatin1String(text));
}

TEST(TimeClc, DaysOfMonth) {
    struct Case {
        int year, month, days;
    };
    for (const Case& c : {Case{2024, 2, 29}, Case{2023, 2, 28}, Case{2000, 2, 29}, Case{1900, 2, 28},
                          Case{2024, 12, 31}, Case{2024, 4, 30}, Case{2024, 1, 31}})
        EXPECT_EQ(GetNrZileLuna(int16_t(c.year), int16_t(c.month)), c.days) << c.year << "-" << c.month;
}

TEST(TimeClc, SpanToDecimalHours) {
    struct Case {
        const char *span, *hours;
    };
    for (const Case& c : {Case{"7.30", "7.5"}, Case{"7.20", "7.3333"}, Case{"7.40", "7.6667"},
                          Case{"0.01", "0.0167"}, Case{"24.00", "24"}, Case{"0", "0"}, Case{"0.59", "0.9833"}})
        EXPECT_EQ(OreMinToOre(hm(c.span)), hm(c.hours)) << c.span;
    // The hours of 08:00 to 08:20, not the stored 0.20.
    EXPECT_EQ(OreMinToOre(GetInterval(8, 0, 8, 20)), hm("0.3333"));
}

TEST(TimeClc, IntervalExamples) {
    struct Case {
        int h1, m1, h2, m2;
        const char* span;
    };
    for (const Case& c : {Case{8, 50, 9, 10, "0.20"}, Case{8, 0, 16, 30, "8.30"}, Case{22, 30, 6, 15, "7.45"},
                          Case{8, 30, 8, 10, "23.40"}, Case{8, 0, 8, 0, "24"}, Case{8, 0, 7, 59, "23.59"},
                          Case{23, 59, 0, 0, "0.01"}, Case{0, 0, 24, 0, "24"}, Case{0, 0, 0, 0, "24"}})
        EXPECT_EQ(GetInterval(int16_t(c.h1), int16_t(c.m1), int16_t(c.h2), int16_t(c.m2)), hm(c.span))
            << c.h1 << ":" << c.m1 << "-" << c.h2 << ":" << c.m2;
}

TEST(TimeClc, NightMinuteExamples) {
    struct Case {
        int h1, m1, h2, m2, night;
    };
    for (const Case& c : {Case{21, 0, 23, 0, 60},   Case{5, 0, 7, 0, 60},     Case{20, 0, 8, 0, 480},
                          Case{23, 0, 1, 0, 120},   Case{5, 0, 1, 0, 240},    Case{23, 20, 22, 10, 410},
                          Case{8, 0, 8, 0, 480},    Case{8, 0, 16, 0, 0},     Case{22, 0, 22, 1, 1},
                          Case{5, 59, 6, 0, 1},     Case{6, 0, 6, 1, 0},      Case{6, 0, 22, 0, 0},
                          Case{22, 0, 6, 0, 480},   Case{0, 0, 0, 0, 480},    Case{0, 0, 24, 0, 480},
                          Case{21, 59, 22, 0, 0},   Case{22, 0, 22, 0, 480},  Case{6, 0, 6, 0, 480}})
        EXPECT_EQ(GetMinNoapte(int16_t(c.h1), int16_t(c.m1), int16_t(c.h2), int16_t(c.m2)), c.night)
            << c.h1 << ":" << c.m1 << "-" << c.h2 << ":" << c.m2;
}

// Every pair of minutes of the day: the span is the minutes from start to end
// modulo a day (0 read as a whole day), and the night minutes are those of the
// span whose minute of the day is before 06:00 or from 22:00 on.
TEST(TimeClc, SpanAndNightAgreeWithAMinuteCountForEveryPair) {
    constexpr int kDay = 1440;
    std::array<int, 2 * kDay + 1> nightBefore{};  // night minutes in [0, i) over two days
    for (int i = 0; i < 2 * kDay; ++i) {
        const int m = i % kDay;
        nightBefore[i + 1] = nightBefore[i] + ((m < 360 || m >= 1320) ? 1 : 0);
    }
    int spanFaults = 0, nightFaults = 0;
    for (int a = 0; a < kDay; ++a) {
        for (int b = 0; b <= kDay; ++b) {
            if (b == kDay && a != 0) continue;  // 24:00 only as the end of 00:00
            int length = ((b - a) % kDay + kDay) % kDay;
            if (length == 0) length = kDay;
            const auto h1 = int16_t(a / 60), m1 = int16_t(a % 60), h2 = int16_t(b / 60), m2 = int16_t(b % 60);
            const Currency span = GetInterval(h1, m1, h2, m2);
            if (SpanMinutes(span) != length || span.raw() % 10000 >= 6000) {
                if (++spanFaults < 5) ADD_FAILURE() << "span " << a << " -> " << b;
            }
            const int night = nightBefore[a + length] - nightBefore[a];
            if (GetMinNoapte(h1, m1, h2, m2) != night) {
                if (++nightFaults < 5) ADD_FAILURE() << "night " << a << " -> " << b;
            }
        }
    }
    EXPECT_EQ(spanFaults, 0);
    EXPECT_EQ(nightFaults, 0);
}

TEST(TimeClc, NormTimeOfPieces) {
    struct Case {
        const char* timpNorm;
        double bucNorm;
        int pieces;
        const char *minutes, *seconds;
    };
    for (const Case& c : {
             Case{"01:00", 7, 3, "00:26", "00:25:43"},     // 25.71 min, 1542.86 s
             Case{"01:00", 7, 0, "00:00", "00:00:00"},     // no pieces
             Case{"09:00", 1, 3, " 0:00", " 0:00:00"},     // beyond a day
             Case{"23:59", 1, 1, "23:59", "23:59:00"},
             Case{"12:00", 1, 2, "24:00", "24:00:00"},     // exactly a day
             Case{"00:01", 2, 1, "00:01", "00:00:30"},     // half a minute rounds up
             Case{"00:30", 4, 10, "01:15", "01:15:00"},
         }) {
        EXPECT_EQ(TimpNorm(QLatin1String(c.timpNorm), c.bucNorm, int16_t(c.pieces), false), QLatin1String(c.minutes))
            << c.timpNorm << " x" << c.pieces;
        EXPECT_EQ(TimpNorm(QLatin1String(c.timpNorm), c.bucNorm, int16_t(c.pieces), true), QLatin1String(c.seconds))
            << c.timpNorm << " x" << c.pieces;
    }
}

TEST(TimeClc, NormTextsReadBackAtTheirPlaces) {
    struct Case {
        const char* text;
        bool seconds;
        int64_t value;
    };
    for (const Case& c : {Case{"00:25:43", true, 1543}, Case{"00:26", false, 26}, Case{" 0", false, 0},
                          Case{" 0", true, 0}, Case{" 0:00:00", true, 0}, Case{" 0:00", false, 0},
                          Case{"24:00:00", true, 86400}, Case{"13:05", false, 785}})
        EXPECT_EQ(NormFromText(QLatin1String(c.text), c.seconds), c.value) << c.text;
}

}  // namespace

}  // namespace corvalt::output

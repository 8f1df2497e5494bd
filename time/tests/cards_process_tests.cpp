// The summary's arithmetic: the pairing of a card's entries and exits into day
// times, the transformation into whole hours, the day-cell rewrite and the cell
// splitter.
#include <gtest/gtest.h>

#include "time/cards/PontElCore.h"
#include "time/tests/cards_support.h"

namespace corvalt::time {

using namespace cardtest;

namespace {

// Fourteen digits padded with zeros on the left, the form in which summary rows and movements hold
// a card.
const QString kCard = QStringLiteral("00000000000777");

// A movement as the tables write it: move is 1 for an entry and 0 for an exit.
struct Mv {
    int move;
    const char* date;
    const char* time;
};

class ProcessTest : public CardsTest {};

// A pair is credited to the day of its entry: in at 22:00 on the 5th and out at 06:00 on the 6th
// gives 8:00 on day 5. The longest span counted is 17 hours, so 06:00 to 23:00 passes and 23:01
// does not. Seconds are left out: 08:00:59 to 16:00:10 gives 8:00.
TEST_F(ProcessTest, PairsBecomeDayTimes) {
    struct Case {
        const char* name;
        std::vector<Mv> moves;
        std::map<int, QString> o;  // the days with a time
        const char* totOrig;
        // 255/1 is a movement counted in a pair for employee 1, 2/1 one that could not be paired,
        // and 0/0 one left as put in, such as a last entry still without its exit. Of two entries
        // in a row, the first gets 2 and the second takes the exit.
        QStringList states;  // "state/marca" by date and time
    } cases[] = {
        {"overnight", {{1, "2024-05-05", "22:00:00"}, {0, "2024-05-06", "06:00:00"}}, {{5, " 8:00"}}, "  8:00",
         {"255/1", "255/1"}},
        {"at the limit", {{1, "2024-05-07", "06:00:00"}, {0, "2024-05-07", "23:00:00"}}, {{7, "17:00"}}, " 17:00",
         {"255/1", "255/1"}},
        {"past the limit", {{1, "2024-05-07", "06:00:00"}, {0, "2024-05-07", "23:01:00"}}, {}, "  0:00", {"2/1", "2/1"}},
        {"overnight past the limit", {{1, "2024-05-07", "06:00:00"}, {0, "2024-05-08", "00:00:00"}}, {}, "  0:00",
         {"2/1", "2/1"}},
        {"two days apart", {{1, "2024-05-05", "22:00:00"}, {0, "2024-05-07", "06:00:00"}}, {}, "  0:00", {"2/1", "2/1"}},
        {"entry, entry, exit",
         {{1, "2024-05-08", "07:00:00"}, {1, "2024-05-08", "08:00:00"}, {0, "2024-05-08", "12:00:00"}},
         {{8, " 4:00"}}, "  4:00", {"2/1", "255/1", "255/1"}},
        {"exit first", {{0, "2024-05-08", "07:00:00"}, {1, "2024-05-08", "08:00:00"}, {0, "2024-05-08", "09:15:00"}},
         {{8, " 1:15"}}, "  1:15", {"2/1", "255/1", "255/1"}},
        {"two pairs a day",
         {{1, "2024-05-09", "08:00:00"}, {0, "2024-05-09", "12:00:00"}, {1, "2024-05-09", "13:00:00"},
          {0, "2024-05-09", "17:00:00"}},
         {{9, " 8:00"}}, "  8:00", {"255/1", "255/1", "255/1", "255/1"}},
        {"seconds ignored", {{1, "2024-05-10", "08:00:59"}, {0, "2024-05-10", "16:00:10"}}, {{10, " 8:00"}}, "  8:00",
         {"255/1", "255/1"}},
        {"last day to the next 1st",
         {{1, "2024-05-31", "22:00:00"}, {0, "2024-06-01", "06:00:00"}, {1, "2024-06-01", "14:00:00"}}, {{31, " 8:00"}},
         "  8:00", {"255/1", "255/1", "0/0"}},
        {"open entry", {{1, "2024-05-11", "08:00:00"}, {0, "2024-05-11", "12:00:00"}, {1, "2024-05-30", "08:00:00"}},
         {{11, " 4:00"}}, "  4:00", {"255/1", "255/1", "0/0"}},
        {"a month of hours", {{1, "2024-05-13", "00:00:00"}, {0, "2024-05-13", "17:00:00"}, {1, "2024-05-14", "00:00:00"},
                              {0, "2024-05-14", "17:00:00"}, {1, "2024-05-15", "00:00:00"}, {0, "2024-05-15", "17:00:00"},
                              {1, "2024-05-16", "00:00:00"}, {0, "2024-05-16", "17:00:00"}, {1, "2024-05-17", "00:00:00"},
                              {0, "2024-05-17", "17:00:00"}, {1, "2024-05-18", "00:00:00"}, {0, "2024-05-18", "17:00:00"}},
         {{13, "17:00"}, {14, "17:00"}, {15, "17:00"}, {16, "17:00"}, {17, "17:00"}, {18, "17:00"}}, "102:00",
         QStringList(12, QStringLiteral("255/1"))},
    };
    const timecards::PontElMonth month = timecards::PontElMonth::Current();
    for (const Case& c : cases) {
        // The cases share one card and one employee, so movements left from one would join the
        // pairing of the next.
        exec(QStringLiteral("DELETE FROM pPontEl"));
        exec(QStringLiteral("DELETE FROM pPontElCent"));
        summaryRow(1, kCard);
        // No case expects a time on day 3, so the empty o3 checked below proves that a run also
        // clears days for which it finds no pair.
        exec(QStringLiteral("UPDATE pPontElCent SET o3='stale'"));
        for (const Mv& m : c.moves) movement(kCard, m.move, QLatin1String(m.date), QLatin1String(m.time));
        const timecards::ProcessedRow row = timecards::ProcPontElMarca(month, 1, kCard);
        for (int d = 1; d <= 31; ++d) {
            const auto it = c.o.find(d);
            const QString want = it == c.o.end() ? QString() : it->second;
            EXPECT_EQ(summaryText(1, QStringLiteral("o%1").arg(d)), want) << c.name << " day " << d;
            // On a day without time the two results differ: the column reads back as empty, while
            // the returned row holds five blanks, the width of " 8:00".
            EXPECT_EQ(row.o[d - 1], it == c.o.end() ? QStringLiteral("     ") : want) << c.name << " day " << d;
        }
        EXPECT_EQ(summaryText(1, QStringLiteral("TotOrig")), QLatin1String(c.totOrig)) << c.name;
        EXPECT_EQ(row.totOrig, QLatin1String(c.totOrig)) << c.name;
        EXPECT_EQ(states(kCard), c.states) << c.name;
    }
}

// The two movements carry the same blank card and would make 8:00 on day 4, the very value already
// stored there. The empty o4 and the two untouched movements show that a blank card is not paired.
TEST_F(ProcessTest, ARowWithoutACardIsCleared) {
    summaryRow(1, QString());
    exec(QStringLiteral("UPDATE pPontElCent SET o4=' 8:00', TotOrig='  8:00'"));
    movement(QStringLiteral("              "), 1, QStringLiteral("2024-05-04"), QStringLiteral("08:00:00"));
    movement(QStringLiteral("              "), 0, QStringLiteral("2024-05-04"), QStringLiteral("16:00:00"));
    timecards::ProcPontElMarca(timecards::PontElMonth::Current(), 1, QStringLiteral("              "));
    EXPECT_EQ(summaryText(1, QStringLiteral("o4")), QString());
    EXPECT_EQ(summaryText(1, QStringLiteral("TotOrig")), QStringLiteral("  0:00"));
    EXPECT_EQ(count(QStringLiteral("pPontEl WHERE Stare=0 AND Marca=0")), 2);
}

// The three movements are entries, so no pair can form and the final states are what the reset
// left. The March movement is reset too, and the marca on a movement stays: 255/1 becomes 0/1.
TEST_F(ProcessTest, TheRunResetsEveryStateBut254) {
    summaryRow(1, kCard);
    movement(kCard, 1, QStringLiteral("2024-03-05"), QStringLiteral("08:00:00"), 255, QStringLiteral("pPontEl"), 1);
    movement(kCard, 1, QStringLiteral("2024-03-06"), QStringLiteral("08:00:00"), 254);
    movement(kCard, 1, QStringLiteral("2024-05-06"), QStringLiteral("08:00:00"), 2, QStringLiteral("pPontEl"), 1);
    open();
    window->ProcesPontEl();
    EXPECT_EQ(states(kCard), (QStringList{QStringLiteral("0/1"), QStringLiteral("254/0"), QStringLiteral("0/1")}));
}

TEST(Transformation, WholeHoursWithinTheTolerance) {
    struct Case {
        // Minutes a time may fall short of the next whole hour and still round up. With 5, 7:55
        // gives 8 and 7:54 gives 7; with 0, even 9:59 stays 9.
        int a;
        // A blank or a plain number is replaced by the rounded time; a cell with letters or a star
        // is kept.
        const char* z;
        const char* o;
        const char* result;  // empty: the cell stays
        // A kept cell still counts: 8/2N and 8* add 8, 6S adds 6, while Co and 4I add nothing.
        int hours;
    } cases[] = {
        {5, " ", " 7:55", "8", 8},   {5, " ", " 7:54", "7", 7},   {5, " ", " 8:30", "8", 8},
        {5, "Co", " 8:00", "", 0},  {5, "8/2N", " 9:00", "", 8}, {5, "8", " 9:58", "10", 10},
        {5, " ", "", "0", 0},       {5, "co", "", "", 0},        {5, "8*", "", "", 8},
        {5, "6S", "", "", 6},        {5, "4I", "", "", 0},        {5, "08", " 1:00", "1", 1},
        {0, " ", " 7:55", "7", 7},   {0, " ", " 9:59", "9", 9},   {0, " ", "", "0", 0},
        {59, " ", " 7:01", "8", 8},  {59, " ", " 7:00", "7", 7},
    };
    for (const Case& c : cases) {
        const timecards::TransformedRow r =
            timecards::TransformRow({QLatin1String(c.z)}, {QLatin1String(c.o)}, c.a);
        EXPECT_EQ(r.z.value(0), QLatin1String(c.result)) << c.a << " " << c.z << " " << c.o;
        EXPECT_EQ(r.total, c.hours) << c.a << " " << c.z << " " << c.o;
    }
}

TEST_F(ProcessTest, TransformationWritesTheUnlockedDaysAndTheTotals) {
    summaryRow(1, kCard);
    summaryRow(2, QString());
    // Days 1 and 2 are kept cells, days 3 to 6 are recomputed, and day 31 shows that the month's
    // last day is reached.
    exec(QStringLiteral("UPDATE pPontElCent SET z1='Co', o1=' 8:00', z2='8/2N', o2=' 9:00', z3=' ', o3=' 7:55', "
                        "z4='8', o4=' 9:58', z5=' ', o5='', z6=' ', o6=' 7:54', z31='5', o31=' 1:30' WHERE Marca=1"));
    timecards::TransfoPontEl(timecards::PontElMonth::Current(), {1, 2}, 5);
    const QStringList want{QStringLiteral("Co"), QStringLiteral("8/2N"), QStringLiteral("8"), QStringLiteral("10"),
                           QStringLiteral("0"), QStringLiteral("7")};
    for (int d = 1; d <= 6; ++d) EXPECT_EQ(summaryText(1, QStringLiteral("z%1").arg(d)), want.at(d - 1)) << d;
    EXPECT_EQ(summaryText(1, QStringLiteral("z31")), QStringLiteral("1"));
    // 8 + 8 + 10 + 7 + 1 hours; 8:00 + 9:00 + 7:55 + 9:58 + 7:54 + 1:30 of time.
    EXPECT_EQ(summaryText(1, QStringLiteral("Total")), QStringLiteral("34"));
    EXPECT_EQ(summaryText(1, QStringLiteral("TotOrig")), QStringLiteral(" 44:17"));
    EXPECT_EQ(summaryText(2, QStringLiteral("Total")), QStringLiteral("0"));
    // A row without a card is transformed too. An empty time gives "0" here, whereas RewriteCell
    // turns a typed 0 into a blank.
    EXPECT_EQ(summaryText(2, QStringLiteral("z7")), QStringLiteral("0"));
}

// The rewrite adds up plain hours (4/4 is 8) and puts them before the lettered parts, whatever the
// typed order. A whole-day value such as Co must stand alone. The limit is inclusive: 24 passes,
// 20/5 makes 25 and is refused.
TEST(CellRewrite, TheDayCellForm) {
    struct Case {
        const char* typed;
        const char* stored;  // empty: refused
        const char* detail;
        int hours;
    } cases[] = {
        {"co", "Co", "", 0},
        {"prb", "Prb", "", 0},
        {"8/2s", "8/2S", "", 10},
        {"2n/8", "8/2N", "", 8},
        {"8*/1S", "8*/1S", "", 9},
        {"1i/2s/3", "3/2S/1I", "", 5},
        {" 8 / co ", "", "Valoare de zi completa si valori aditionale", 0},
        {"8/CO", "", "Valoare de zi completa si valori aditionale", 0},
        {"CO/L", "", "Mai multe valori de zi completa", 0},
        {"20/5", "", "Ore pontaj > 24", 0},
        {"24", "24", "", 24},
        {"7.5", "", "Nu sunt permise puncte, virgule, plus, minus", 0},
        {"7,5", "", "Nu sunt permise puncte, virgule, plus, minus", 0},
        {"-8", "", "Nu sunt permise puncte, virgule, plus, minus", 0},
        {"8X", "", "Sunt permise n, n*, nI, nS, nN ...", 0},
        {"0", " ", "", 0},
        {"", " ", "", 0},
        {"08", "8", "", 8},
        {"4/4", "8", "", 8},
    };
    for (const Case& c : cases) {
        const timecards::CellResult r = timecards::RewriteCell(QLatin1String(c.typed));
        // An accepted empty day is stored as one blank, not as empty text, so the first character
        // alone tells accepted from refused.
        EXPECT_EQ(r.ok, *c.stored != 0) << c.typed;
        EXPECT_EQ(r.value, QLatin1String(c.stored)) << c.typed;
        EXPECT_EQ(r.detail, QLatin1String(c.detail)) << c.typed;
        if (r.ok) {
            EXPECT_EQ(timecards::CountedHours(r.value), c.hours) << c.typed;
        }
    }
}

// Empty parts at the start or in the middle are dropped, but one at the end is kept: "/8" gives
// one value, "8/" gives two. An empty cell gives one empty value rather than none.
TEST(CellSplitter, ValuesBetweenSlashes) {
    struct Case {
        const char* cell;
        QStringList values;
    } cases[] = {
        {"8/co", {"8", "co"}}, {"/8", {"8"}},     {"a//b", {"a", "b"}}, {"", {""}},
        {"   ", {""}},         {"8/", {"8", ""}}, {" 8 / CO ", {"8", "CO"}},
    };
    for (const Case& c : cases) EXPECT_EQ(timecards::PontElStrToMatrix(QLatin1String(c.cell)), c.values) << c.cell;
}

// Both functions take minutes: 485 is 8 * 60 + 5. Day times fill five characters and month totals
// six.
TEST(TimeTexts, DayAndMonthWidths) {
    EXPECT_EQ(timecards::DayTime(485), QStringLiteral(" 8:05"));
    EXPECT_EQ(timecards::DayTime(1020), QStringLiteral("17:00"));
    EXPECT_EQ(timecards::MonthTime(0), QStringLiteral("  0:00"));
    EXPECT_EQ(timecards::MonthTime(40 * 60 + 30), QStringLiteral(" 40:30"));
    EXPECT_EQ(timecards::MonthTime(200 * 60 + 1), QStringLiteral("200:01"));
}

}  // namespace

}  // namespace corvalt::time

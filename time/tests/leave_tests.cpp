// Annual leave without its window: day-cell texts, totals, modes, the leave base of
// the three months, the correction of the days due, the saves and the take-overs.
#include <gtest/gtest.h>

#include <QStringList>

#include "data/Dialect.h"
#include "data/RoutineRegistry.h"
#include "time/annualleave/mod_Conced.h"
#include "time/tests/time_support.h"

namespace corvalt::time {

using corvalt::Value;
namespace mc = mod_Conced;

namespace {

// Builds the twelve month boxes of a window from the first few: twelve({"2", "", "10"}) gives "2",
// "", "10" and nine times "0". An empty string counts as a given box, so it is not replaced by the
// filler. A list of more than twelve would come back uncut.
QStringList twelve(std::initializer_list<const char*> first, const char* rest = "0") {
    QStringList out;
    for (const char* f : first) out << QLatin1String(f);
    while (out.size() < 12) out << QLatin1String(rest);
    return out;
}

}  // namespace

// ---- Day cells ----

TEST(LeaveDayCells, BuildsTwentyFourCharacters) {
    // Hand derivation: " 2" + "  " (empty box) + "10" + nine times " 0".
    EXPECT_EQ(mc::DayCellsText(twelve({"2", "", "10"})).value(), QStringLiteral(" 2  10 0 0 0 0 0 0 0 0 0"));
    // The spaces around the 5 are dropped before the cell is padded to two characters, and the
    // next cell follows with no separator: " 5" then "12" reads " 512". Cells can therefore be
    // told apart by position alone.
    EXPECT_EQ(mc::DayCellsText(twelve({" 5 ", "12"})).value().left(4), QStringLiteral(" 512"));
    // Twelve cells of two characters make 24, also when no box was given and all hold "0".
    EXPECT_EQ(mc::DayCellsText(twelve({})).value().size(), 24);
}

// The spoiled text sits in the second box behind a good first one, so a single bad box has to
// refuse the whole text, not just blank its own cell. A decimal point, a sign, a letter and a
// quote are refused like a third digit.
TEST(LeaveDayCells, RefusesWhatDoesNotFitTwoCharacters) {
    for (const char* bad : {"100", "1.5", "-1", "a", "2'"})
        EXPECT_FALSE(mc::DayCellsText(twelve({"1", bad})).has_value()) << bad;
}

// The cell of month m starts at character 2 x (m - 1): March is characters 4 and 5, here "10". A
// blank cell reads as 0, and a month outside 1 to 12 gives 0 instead of the nearest cell.
TEST(LeaveDayCells, ReadsCellsOfAText) {
    const QString t = QStringLiteral(" 2  10 0 0 0 0 0 0 0 0 9");
    const struct {
        int month, value;
    } cases[] = {{1, 2}, {2, 0}, {3, 10}, {4, 0}, {12, 9}, {0, 0}, {13, 0}};
    for (const auto& c : cases) EXPECT_EQ(mc::DayCell(t, c.month), c.value) << c.month;
    EXPECT_EQ(mc::DayCell(QString(), 5), 0);
    EXPECT_EQ(mc::DayCell(QStringLiteral(" 3"), 2), 0);  // a short text has no second cell
}

// The profile a save writes over the row as it now is, the working month May: a month
// before it from its box where the clerk typed over what the window read, else as the
// row holds it; May the month's leave days as its row holds them; later months " 0".
TEST(LeaveDayCells, ASaveKeepsTheCellsItDidNotChange) {
    // Cells of January to April are 2, 3, 9 and 7, all different, so a cell taken from the wrong
    // month or the wrong source shows up in the written text.
    const QString profile = QStringLiteral(" 2 3 9 7 0 0 0 0 0 0 0 0");
    const struct {
        const char* name;
        QStringList boxes;
        // read is the profile as the window loaded it, now the profile in the row at the moment of
        // saving, and zConcNow the row's days of the working month. A box is compared with read to
        // see whether the clerk changed it; an unchanged one takes its cell from now.
        QString read, now, zConcNow;
        int month;
        const char* written;  // nullptr: refused
    } cases[] = {
        // As read: January to April the row's; May its 2 days (its box showed 0 at the load).
        {"as read", twelve({"2", "3", "9", "7"}), profile, profile, QStringLiteral("2"), 5,
         " 2 3 9 7 2 0 0 0 0 0 0 0"},
        // March changed to 4 elsewhere, April typed 8: March 4 stays, April 8.
        {"another's cell kept, the clerk's written", twelve({"2", "3", "9", "8"}), profile,
         QStringLiteral(" 2 3 4 7 5 0 0 0 0 0 0 0"), QStringLiteral("5"), 5, " 2 3 4 8 5 0 0 0 0 0 0 0"},
        // A blank cell shown as 0 and left alone stays blank; a box emptied over 7 is blank.
        {"blank kept, emptied written", twelve({"2", "0", "9", ""}), QStringLiteral(" 2   9 7"),
         QStringLiteral(" 2   9 7"), QStringLiteral("1"), 5, " 2   9   1 0 0 0 0 0 0 0"},
        // A row without a profile: the boxes; May its box when its row names no days.
        {"no profile", twelve({"3", "4", "3", "0", "5"}), QString(), QString(), QString(), 5,
         " 3 4 3 0 5 0 0 0 0 0 0 0"},
        // January: no month before it.
        {"January", twelve({"9"}), QString(), profile, QStringLiteral("4"), 1, " 4 0 0 0 0 0 0 0 0 0 0 0"},
        {"a box of three digits", twelve({"2", "100"}), profile, profile, QStringLiteral("2"), 5, nullptr},
        {"the month's days of three digits", twelve({"2"}), profile, profile, QStringLiteral("100"), 5, nullptr},
    };
    // For the blank February, box "0" equals the 0 that a blank cell reads as, so it counts as
    // unchanged and the blank survives. April's box "" differs from the 7 that was read, so it is
    // written as a blank. In the January case the profile's 3, 9 and 7 are later months and become
    // 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto written = mc::TakenCells(c.boxes, c.read, c.now, c.zConcNow, c.month);
        // Has to be a fatal check: the text is dereferenced below, which is valid only when the
        // result holds a value. A null written means the case expects a refusal, so there is no
        // text to compare.
        ASSERT_EQ(written.has_value(), c.written != nullptr);
        if (c.written) {
            EXPECT_EQ(*written, QLatin1String(c.written));
        }
    }
}

// ---- Days ----

TEST(LeaveDays, TotalAndRemainingWithAndWithoutCurrentCompensation) {
    mc::LeaveDays d;
    d.normal = 21;
    d.correction = 0;
    d.supplementary = 3;
    d.carried = 5;
    d.supplementary2 = 0;
    d.taken = 10;
    d.compensatedPrev = 2;
    d.compensated = 1;
    // 21 normal + 0 correction + 3 supplementary + 5 carried + 0 second supplementary = 29. Days
    // taken or compensated do not lower the total due.
    EXPECT_EQ(mc::TotalDue(d), 29);
    // 29 - 10 taken - 2 compensated earlier - 1 compensated now = 16. With the flag false the
    // current compensation is ignored even though the field still holds 1, which gives 17.
    EXPECT_EQ(mc::Remaining(d, true), 16);
    EXPECT_EQ(mc::Remaining(d, false), 17);
}

// The month given is included in the sum: for 3 it is 1 + 2 + 3 = 6, and for 12 the whole array,
// 78. Month numbers start at 1 while the array starts at 0.
TEST(LeaveDays, TakenUpToTheCurrentMonth) {
    const std::array<double, 12> taken = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    EXPECT_EQ(mc::TakenTotal(taken, 3), 6);
    EXPECT_EQ(mc::TakenTotal(taken, 12), 78);
    EXPECT_EQ(mc::TakenTotal(taken, 1), 1);
}

TEST(LeaveDays, TakenCellShownByMonth) {
    // March's cell holds 7 while zConc is 5, and the later cells are filled too. Only so can the
    // test tell that March comes from zConc and that April shows 0 in spite of its stored 4. The
    // last three cells, 10, 11 and 12, run together because they have no padding.
    const QString coEf = QStringLiteral(" 1 2 7 4 5 6 7 8 9101112");
    // Working month March, zConc 5: January and February from CoEf, March zConc, later 0.
    EXPECT_EQ(mc::TakenShown(coEf, 5, 1, 3), 1);
    EXPECT_EQ(mc::TakenShown(coEf, 5, 2, 3), 2);
    EXPECT_EQ(mc::TakenShown(coEf, 5, 3, 3), 5);
    EXPECT_EQ(mc::TakenShown(coEf, 5, 4, 3), 0);
    EXPECT_EQ(mc::TakenShown(coEf, 5, 12, 3), 0);
}

// ---- Modes ----

TEST(LeaveModes, StoredAndEffectiveMode) {
    // An employee's row stores -1 when the unit's mode applies: either own modes are switched off
    // (indiv 0) or the chosen mode equals the unit's. Any other choice is stored as it is. The
    // last case shows that indiv 2 counts as switched on and that mode 0 is a real choice, not a
    // missing one.
    const struct {
        int indiv, unit, chosen, stored;
    } stored[] = {{0, 5, 80, -1}, {0, 5, 5, -1}, {1, 5, 5, -1}, {1, 5, 80, 80}, {2, 7, 0, 0}};
    for (const auto& c : stored)
        EXPECT_EQ(mc::StoredMode(c.indiv, c.unit, c.chosen), c.stored) << c.indiv << " " << c.chosen;
    // The way back from the stored value: -1 or indiv 0 resolves to the unit's mode. In the first
    // case the employee's own 80 is ignored because indiv is 0. An own mode of 0 stays 0 and does
    // not fall back to the unit's 5.
    const struct {
        int indiv, unit, own, effective;
    } effective[] = {{0, 5, 80, 5}, {1, 5, -1, 5}, {1, 5, 80, 80}, {1, 5, 0, 0}};
    for (const auto& c : effective) EXPECT_EQ(mc::EffectiveMode(c.indiv, c.unit, c.own), c.effective);
}

TEST(LeaveModes, ColumnsOfEachMode) {
    // amount and days are column name stems; the month's number is appended, as in SbSP1 or ZL3.
    // An empty stem means that the mode has no such column. The unit flag says whether the mode
    // was set for the unit, and it matters for mode 82, which has columns as the unit's mode but
    // none as an employee's.
    const struct {
        int mode;
        bool unit;
        const char* amount;
        const char* days;
    } cases[] = {
        {5, true, "SbSP", "ZL"},   {6, false, "SbSP", "ZL"},   {7, true, "VenBr", "ZL"},  {71, true, "VenBr", "ZL"},
        {72, true, "VenBr", "ZL"}, {73, true, "VenBr", "ZL"},  {8, true, "VenBr", "ZL"},  {10, true, "BCc", "BTc"},
        {80, true, "VenNt", "ZL"}, {81, false, "VenNt", "ZL"}, {82, true, "VenNt", "ZL"}, {82, false, "", ""},
        {99, true, "CoefLu_", ""}, {3, true, "", ""},          {103, true, "", ""},       {255, true, "", ""},
    };
    for (const auto& c : cases) {
        const mc::ModeColumns cols = mc::ColumnsOf(c.mode, c.unit);
        EXPECT_EQ(cols.amount, QLatin1String(c.amount)) << c.mode;
        EXPECT_EQ(cols.days, QLatin1String(c.days)) << c.mode;
    }
    // IsThreeMonthMode sees the mode alone, without the unit flag, so 82 is not among them
    // although ColumnsOf can give it columns. Mode 99 is, even though it has an amount stem and no
    // days stem.
    for (int m : {5, 6, 7, 8, 10, 71, 72, 73, 80, 81, 99}) EXPECT_TRUE(mc::IsThreeMonthMode(m)) << m;
    for (int m : {0, 3, 82, 103, 255}) EXPECT_FALSE(mc::IsThreeMonthMode(m)) << m;
}

// ---- The leave base ----

TEST(LeaveBase, ThreeMonthEdgeCases) {
    using K = mc::BaseResult::Kind;
    // amounts and days are box texts of the three months, norm the working days the daily value is
    // multiplied by, and oreZi the hours of a day, which enter the result in mode 10. base and
    // average are compared as texts, so the number of decimals is tested too: two in old lei
    // (inRon 0), four in new lei.
    const struct {
        const char* name;
        std::array<QString, 3> amounts, days;
        int mode;
        bool unit;
        int16_t inRon;
        int norm;
        double oreZi;
        K kind;
        const char* base;
        const char* average;
    } cases[] = {
        // 9300 / 63 x 21 = 3100; 3100 / 21 = 147.6190476...
        {"old lei", {"3000", "3100", "3200"}, {"20", "21", "22"}, 5, true, 0, 21, 8, K::Computed, "3100", "147.62"},
        {"new lei", {"3000", "3100", "3200"}, {"20", "21", "22"}, 5, true, 1, 21, 8, K::Computed, "3100", "147.6190"},
        {"counts round to 0", {"3000", "3100", "3200"}, {"0.4", "0", "0"}, 5, true, 1, 21, 8, K::Zero, "0", ""},
        // 20.5 -> 20 (to even), 20 + 21.5 = 41.5 -> 42: 4200 / 42 x 21 = 2100.
        {"running count sum", {"4200", "0", "0"}, {"20.5", "21.5", "0"}, 7, true, 1, 21, 8, K::Computed, "2100",
         "100.0000"},
        // 8 x 4800 / 480 = 80, x 22 = 1760 whole also in new lei.
        {"mode 10", {"1600", "1600", "1600"}, {"160", "160", "160"}, 10, true, 1, 22, 8, K::Computed, "1760",
         "80.0000"},
        // 12abc reads 12: (12 + 0 + 0) / 1 x 20 = 240.
        {"leading number", {"12abc", "", "x"}, {"1", "", ""}, 80, false, 0, 20, 8, K::Computed, "240", "12.00"},
        {"unit mode 82 as 80", {"2000", "2000", "2000"}, {"20", "20", "20"}, 82, true, 1, 20, 8, K::Computed,
         "2000", "100.0000"},
        {"own mode 82 untouched", {"2000", "2000", "2000"}, {"20", "20", "20"}, 82, false, 1, 20, 8, K::Untouched,
         "", ""},
        {"mode 3 untouched", {"1", "2", "3"}, {"1", "1", "1"}, 3, true, 1, 20, 8, K::Untouched, "", ""},
        {"above the limit", {"100000", "0", "0"}, {"1", "0", "0"}, 5, true, 1, 20, 8, K::Zero, "0", ""},
        {"mode 99 unit", {"1.1", "1.2", "1.3"}, {"", "", ""}, 99, true, 1, 20, 8, K::Mode99Unit, "", ""},
        {"mode 99 own", {"1.1", "1.2", "1.3"}, {"", "", ""}, 99, false, 1, 20, 8, K::Mode99Employee, "", ""},
    };
    // Zero and Untouched must stay apart: Zero carries the base "0", Untouched an empty base. In
    // the case above the limit, 100000 / 1 x 20 = 2000000 is not cut down to a maximum but gives
    // Zero with no average.
    for (const auto& c : cases) {
        const mc::BaseResult r = mc::CalcBzConc(c.amounts, c.days, c.mode, c.unit, c.inRon, c.norm, c.oreZi);
        EXPECT_EQ(r.kind, c.kind) << c.name;
        EXPECT_EQ(r.base, QLatin1String(c.base)) << c.name;
        EXPECT_EQ(r.average, QLatin1String(c.average)) << c.name;
    }
    // The boxes' amounts as the regional setting shows them keep their decimals.
    const auto regional = mc::CalcBzConc({"7,5", "", ""}, {"20,5", "", ""}, 3, true, 1, 20, 8);
    // Mode 3 computes no base, yet the result still hands back the amounts and days in normal
    // form, here with the decimal comma turned into a point.
    EXPECT_EQ(regional.amounts[0], QStringLiteral("7.5"));
    EXPECT_EQ(regional.days[0], QStringLiteral("20.5"));
    const auto rewritten = mc::CalcBzConc({"12abc", "", "7.5"}, {"21x", "", ""}, 3, true, 1, 20, 8);
    // Normal form keeps the leading number and drops the rest, so "12abc" becomes "12". An empty
    // box becomes "0", and a value that is already well formed comes back unchanged.
    EXPECT_EQ(rewritten.amounts[0], QStringLiteral("12"));
    EXPECT_EQ(rewritten.amounts[1], QStringLiteral("0"));
    EXPECT_EQ(rewritten.amounts[2], QStringLiteral("7.5"));
    EXPECT_EQ(rewritten.days[0], QStringLiteral("21"));
    // The two kinds of mode 99 differ by who set the mode, the unit or the employee, and each has
    // its own text.
    EXPECT_EQ(mc::BaseMessage(K::Mode99Unit), QStringLiteral("Calcul cu Coef. CO neimplementat ..."));
    EXPECT_EQ(mc::BaseMessage(K::Mode99Employee), QStringLiteral("Neimplementat cu Coef. CO ..."));
}

TEST(LeaveBase, MonthsStepBackOverJanuary) {
    // The result is the first day of the month lying the given number of months back. From
    // February 2006, one step stays in the year, while two and three steps cross into December and
    // November 2005. The take-over tests below use the same three months.
    EXPECT_EQ(mc::MonthBack(2006, 2, 1), QDate(2006, 1, 1));
    EXPECT_EQ(mc::MonthBack(2006, 2, 2), QDate(2005, 12, 1));
    EXPECT_EQ(mc::MonthBack(2006, 2, 3), QDate(2005, 11, 1));
    EXPECT_EQ(mc::MonthBack(2024, 1, 1), QDate(2023, 12, 1));
}

// ---- Correction of the days due ----

TEST(LeaveCorrection, ProportionalToTheMonthsOfTheYear) {
    // A null hired or left date means no limit on that side. The correction is the rounded share
    // of the year minus the full days, so it is zero or negative in these cases: hired on 1 March
    // gives 18 - 21 = -3. A month worked in part counts as a whole one at either end.
    const struct {
        const char* name;
        QDate hired, left;
        int days, correction;
    } cases[] = {
        {"whole year", QDate(2015, 9, 15), QDate(), 21, 0},
        {"no dates", QDate(), QDate(), 21, 0},
        {"left after the year", QDate(2015, 1, 1), QDate(2025, 2, 1), 21, 0},
        // Hired 1 March: March..December = 10 months, 21 x 10 / 12 = 17.5 -> 18.
        {"hired on the first of a month", QDate(2024, 3, 1), QDate(), 21, -3},
        // Hired 31 March still counts March.
        {"hired on the last of a month", QDate(2024, 3, 31), QDate(), 21, -3},
        {"hired on 1 April", QDate(2024, 4, 1), QDate(), 21, -5},  // 9 months: 15.75 -> 16
        // Left 31 March: January..March = 3 months, 21 x 3 / 12 = 5.25 -> 5.
        {"left on the last of a month", QDate(2019, 6, 1), QDate(2024, 3, 31), 21, -16},
        {"left on the first of a month", QDate(2019, 6, 1), QDate(2024, 4, 1), 21, -14},  // 4 months: 7
        {"hired and left within the year", QDate(2024, 2, 10), QDate(2024, 7, 5), 24, -12},  // 6 months: 12
        {"left before the year", QDate(2019, 6, 1), QDate(2023, 12, 31), 21, -21},
        {"days 0", QDate(2024, 3, 1), QDate(), 0, 0},
        // 25 x 6 / 12 = 12.5 -> 13 (half up).
        {"half rounds up", QDate(2024, 7, 1), QDate(), 25, -12},
    };
    // The year is fixed at 2024, so a leaving date in 2025 does not shorten the count, while one
    // in 2023 leaves 0 months and takes away all 21 days.
    for (const auto& c : cases) EXPECT_EQ(mc::CorrectionDays(c.hired, c.left, 2024, c.days), c.correction) << c.name;
}

TEST(LeaveCorrection, StatementText) {
    // The order of the arguments is unit, year, month, employee, days. The first parameter picks
    // the _personal function; the argument list and the column name zile are the same for both.
    EXPECT_EQ(mc::CorrectionStatement(false, 1, 2024, 5, 7, 29),
              QStringLiteral("select dbo.GetNrZileCorectieConcediu( 1,2024,5,7,29) as zile"));
    EXPECT_EQ(mc::CorrectionStatement(true, 1, 2024, 5, 7, 0),
              QStringLiteral("select dbo.GetNrZileCorectieConcediu_personal( 1,2024,5,7,0) as zile"));
}

// Adds to the shared time fixture the leave settings, helpers for reading one column of an
// employee's row, and a filled-in window state that the save tests start from and alter.
class LeaveDbTest : public timetest::TimeTest {
protected:
    void SetUp() override {
        TimeTest::SetUp();
        // With 1 an employee may have a mode of his own; the next setting is the unit's mode, 5,
        // and the third makes a save write the current compensation. Tests that need another
        // combination overwrite these after SetUp.
        GCf_KConcIndiv = Value(int32_t(1));
        GCf_ParticConc = Value(int32_t(5));
        GCf_CuCompConc = Value(int32_t(1));
    }
    void TearDown() override {
        // The registry is a single shared instance, so an override added by one test would outlive
        // it. RecalcCorrection prefers the override, and a later test expecting -3 would then get
        // 28. The removal runs after each test of this fixture, whether or not it added one.
        stravon::RoutineRegistry::instance().Remove(QStringLiteral("GetNrZileCorectieConcediu_personal"));
        GCf_KConcIndiv = Value();
        GCf_ParticConc = Value();
        GCf_CuCompConc = Value();
        TimeTest::TearDown();
    }
    // The key of a monthly row: unit, year, month and employee. The leading space lets it be
    // appended straight to a statement. Without the year and month it points to the fixture's own
    // working month.
    static QString where(int marca, int year = corvalt::fixture::kYear, int month = corvalt::fixture::kMonth) {
        return QStringLiteral(" WHERE Cod_Unit=1 AND Anul=%1 AND Luna=%2 AND Marca=%3").arg(year).arg(month).arg(marca);
    }
    static Value col(const QString& table, const QString& column, int marca, int year = corvalt::fixture::kYear,
                     int month = corvalt::fixture::kMonth) {
        return scalar(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM ") + table + where(marca, year, month));
    }
    // A state that SaveDays accepts. The numbers going to one table all differ, so two swapped
    // columns would be noticed. The chosen mode 80 is not the unit's 5, so it is stored as 80 and
    // not as -1.
    static mc::DaysFace face(int marca) {
        mc::DaysFace f;
        f.marca = marca;
        f.chosenMode = 80;
        f.normal = QStringLiteral("21");
        f.correction = QStringLiteral("-2");
        f.supplementary = QStringLiteral("3");
        f.carried = QStringLiteral("5");
        f.taken = QStringLiteral("10");
        f.supplementary2 = QStringLiteral("1");
        f.compensatedPrev = QStringLiteral("2");
        f.compensated = QStringLiteral("1");
        f.planned = twelve({"2", "", "10"});
        // The months add up to the 10 in taken: 3 + 4 + 3.
        f.takenMonths = twelve({"3", "4", "3"});
        // The quote in the name checks that it reaches the column as data and does not end the SQL
        // text early.
        f.oper = QStringLiteral("o'brien");
        return f;
    }
};

TEST_F(LeaveDbTest, CorrectionFunctionOnBothEngines) {
    // Comes before the first call, since this test calls the function by name and later also looks
    // it up as an object of the database.
    mc::RegisterLeaveRoutines();
    const auto call = [](int marca, int days) {
        return stravon::CallFunction(DBConn, QStringLiteral("GetNrZileCorectieConcediu"),
                                     {Value(int32_t(1)), Value(int32_t(2024)), Value(int32_t(5)),
                                      Value(int32_t(marca)), Value(int32_t(days))})
            .toInt32();
    };
    EXPECT_EQ(call(corvalt::fixture::kMarcaPopescu, 21), 0);  // the whole year
    // The same rule as in CorrectionDays, now through the database: January to March is 3 months,
    // 21 x 3 / 12 = 5.25, rounded to 5, and 5 - 21 = -16.
    EXPECT_EQ(call(corvalt::fixture::kMarcaLeft, 21), -16);   // left 2024-03-31
    EXPECT_EQ(call(999, 21), 0);                              // not found
    // Moves the hiring date to 1 March, which leaves 10 months: 17.5 rounds to 18, so the
    // correction is -3. RecalcCorrection must agree with the direct call, as no override is
    // registered here.
    exec(QStringLiteral("UPDATE pPerson SET DataUnit='2024-03-01' WHERE Marca=2"));
    EXPECT_EQ(call(corvalt::fixture::kMarcaIonescu, 21), -3);
    EXPECT_EQ(mc::RecalcCorrection(1, 2024, 5, corvalt::fixture::kMarcaIonescu, 21), -3);
    EXPECT_TRUE(stravon::Dialect::ObjectExists(*DBConn, QStringLiteral("GetNrZileCorectieConcediu")));
}

TEST_F(LeaveDbTest, CorrectionUsesTheOverrideWhenPresent) {
    // args[4] is the number of days, the fifth argument. The override returns 21 + 7 = 28, a
    // positive value that the proportional rule does not give; for this employee it would be -16.
    // So 28 can come only from the override.
    stravon::RoutineRegistry::instance().AddFunction(
        QStringLiteral("GetNrZileCorectieConcediu_personal"),
        [](stravon::DBConnection&, const stravon::RoutineArgs& args) { return Value(int32_t(args[4].toInt32() + 7)); });
    EXPECT_EQ(mc::RecalcCorrection(1, 2024, 5, corvalt::fixture::kMarcaLeft, 21), 28);
}

TEST_F(LeaveDbTest, SaveDaysWritesEveryColumnInOneGo) {
    const int m = corvalt::fixture::kMarcaPopescu;
    // SaveDays returns an error or nothing, so having no value means success. The check is fatal
    // because the columns below would mean little after a failed save.
    ASSERT_FALSE(mc::SaveDays(face(m)).has_value());
    const struct {
        const char* table;
        const char* column;
        double value;
    } numbers[] = {{"pCorvalt", "zCon_NTot", 21}, {"pCorvalt", "zCon_CTot", -2}, {"pCorvalt", "zCon_STot", 3},
                   {"pCorvalt", "zCon_RTot", 5},  {"pCorvalt", "zCon_ETot", 10}, {"pCorvalt", "zCon_S2Tot", 1},
                   {"pExtensii", "zCompCoAnt", 2}, {"pExtensii", "zCompConc", 1}, {"pExtensii", "ModKConc", 80}};
    // One save reaches three tables: the day totals go to pCorvalt, compensation and mode to
    // pExtensii, and the two month profiles with the operator to pConcStat.
    for (const auto& n : numbers)
        EXPECT_DOUBLE_EQ(col(QLatin1String(n.table), QLatin1String(n.column), m).toDouble(), n.value) << n.column;
    EXPECT_EQ(col(QStringLiteral("pConcStat"), QStringLiteral("CoPl"), m).toText(),
              QStringLiteral(" 2  10 0 0 0 0 0 0 0 0 0"));
    EXPECT_EQ(col(QStringLiteral("pConcStat"), QStringLiteral("CoEf"), m).toText(),
              QStringLiteral(" 3 4 3 0 0 0 0 0 0 0 0 0"));
    EXPECT_EQ(col(QStringLiteral("pConcStat"), QStringLiteral("Oper"), m).toText(), QStringLiteral("o'brien"));
}

TEST_F(LeaveDbTest, SaveDaysWithoutCurrentCompensationLeavesIt) {
    GCf_CuCompConc = Value(int32_t(0));
    const int m = corvalt::fixture::kMarcaPopescu;
    // A value other than the face's 1 is put in first, so both an overwrite and a reset to 0 would
    // be seen.
    exec(QStringLiteral("UPDATE pExtensii SET zCompConc=4") + where(m));
    mc::DaysFace f = face(m);
    // This text is no number and would be refused if the box were read. The save succeeding shows
    // that the box is skipped altogether when the setting is 0.
    f.compensated = QStringLiteral("not read");
    ASSERT_FALSE(mc::SaveDays(f).has_value());
    EXPECT_DOUBLE_EQ(col(QStringLiteral("pExtensii"), QStringLiteral("zCompConc"), m).toDouble(), 4);
    // The setting covers the current compensation alone; the earlier one is still written.
    EXPECT_DOUBLE_EQ(col(QStringLiteral("pExtensii"), QStringLiteral("zCompCoAnt"), m).toDouble(), 2);
}

TEST_F(LeaveDbTest, SaveDaysRefusesBoxesBeforeWritingAnything) {
    const int m = corvalt::fixture::kMarcaPopescu;
    const auto before = col(QStringLiteral("pExtensii"), QStringLiteral("ModKConc"), m).toInt32();
    // Each function spoils one box of an otherwise good face: text after a number, a null string,
    // a trailing letter, a planned cell of three digits and a quote in a taken month. The last two
    // are the month lists, which have to be checked before the first statement just like the plain
    // numbers.
    const std::function<void(mc::DaysFace&)> spoil[] = {
        [](mc::DaysFace& f) { f.normal = QStringLiteral("21;DELETE FROM pCorvalt"); },
        [](mc::DaysFace& f) { f.carried = QString(); },
        [](mc::DaysFace& f) { f.compensatedPrev = QStringLiteral("2x"); },
        [](mc::DaysFace& f) { f.planned[4] = QStringLiteral("100"); },
        [](mc::DaysFace& f) { f.takenMonths[0] = QStringLiteral("1'"); },
    };
    for (const auto& s : spoil) {
        mc::DaysFace f = face(m);
        s(f);
        const auto err = mc::SaveDays(f);
        ASSERT_TRUE(err.has_value());
        EXPECT_TRUE(err->text.startsWith(QStringLiteral("13 - "))) << err->text.toStdString();
        // Both the mode and the normal days are read back, from two different tables, so a save
        // that wrote one table before checking the rest would be caught.
        EXPECT_EQ(col(QStringLiteral("pExtensii"), QStringLiteral("ModKConc"), m).toInt32(), before);
        EXPECT_DOUBLE_EQ(col(QStringLiteral("pCorvalt"), QStringLiteral("zCon_NTot"), m).toDouble(), 0);
    }
    // The three rows are still there, so the DELETE carried by the first spoiled box was never run
    // as SQL.
    EXPECT_EQ(count(QStringLiteral("pCorvalt")), 3);
}

TEST_F(LeaveDbTest, SaveDaysFailingStatementUndoesTheOthers) {
    const int m = corvalt::fixture::kMarcaPopescu;
    exec(QStringLiteral("UPDATE pConcStat SET CoPl='x'") + where(m));
    // A statement that fails after the first ones ran: the pConcStat table is gone.
    exec(QStringLiteral("ALTER TABLE pConcStat RENAME TO pConcStatAway"));
    const auto err = mc::SaveDays(face(m));
    // The table gets its name back before the fatal check, which would leave the test at once and
    // skip the rename.
    exec(QStringLiteral("ALTER TABLE pConcStatAway RENAME TO pConcStat"));
    ASSERT_TRUE(err.has_value());
    // pCorvalt and pExtensii were still in place and could be written, so their old values show
    // that the statements of a save stand or fall together.
    EXPECT_DOUBLE_EQ(col(QStringLiteral("pCorvalt"), QStringLiteral("zCon_NTot"), m).toDouble(), 0);
    EXPECT_NE(col(QStringLiteral("pExtensii"), QStringLiteral("ModKConc"), m).toInt32(), 80);
}

TEST_F(LeaveDbTest, SaveBasesWritesTheColumnsOfTheMode) {
    const int m = corvalt::fixture::kMarcaIonescu;
    // The columns looked at after each save, for months 1 and 3. The expected lists follow this
    // order because the changed columns are gathered by walking through it.
    const QString all = QStringLiteral("SbSP1,ZL1,VenBr1,VenNt1,BCc1,BTc1,CoefLu_1,SbSP3,ZL3,CoefLu_3");
    const struct {
        int indiv, mode;
        const char* written;  // columns of `all` that change, in its order
    } cases[] = {
        {1, 5, "SbSP1,ZL1,SbSP3,ZL3"}, {1, 7, "ZL1,VenBr1,ZL3"},  {1, 80, "ZL1,VenNt1,ZL3"},
        {1, 10, "BCc1,BTc1"},           {1, 99, "CoefLu_1,CoefLu_3"}, {1, 3, ""},
        {0, 80, "SbSP1,ZL1,SbSP3,ZL3"},  // the unit's mode 5 decides
    };
    for (const auto& c : cases) {
        // Clears what the case before wrote. A column counts as written when it is not 0
        // afterwards, which also requires every amount and day count in the face to be different
        // from 0.
        exec(QStringLiteral("UPDATE pConcStat SET SbSP1=0,ZL1=0,VenBr1=0,VenNt1=0,BCc1=0,BTc1=0,CoefLu_1=0,SbSP3=0,"
                            "ZL3=0,CoefLu_3=0") +
             where(m));
        // With indiv 0 the chosen 80 gives way to the unit's mode 5: SbSP and ZL are written, not
        // VenNt, and the stored mode is -1.
        GCf_KConcIndiv = Value(int32_t(c.indiv));
        mc::BasesFace f;
        f.marca = m;
        f.chosenMode = c.mode;
        f.amounts = {QStringLiteral("3000"), QStringLiteral("3100"), QStringLiteral("3200")};
        f.days = {QStringLiteral("20"), QStringLiteral("21"), QStringLiteral("22")};
        f.base = QStringLiteral("3100");
        f.average = QStringLiteral("147.6190");
        ASSERT_FALSE(mc::SaveBases(f).has_value()) << c.mode;
        QStringList changed;
        for (const QString& column : all.split(QLatin1Char(',')))
            if (col(QStringLiteral("pConcStat"), column, m).toDouble() != 0) changed << column;
        EXPECT_EQ(changed.join(QLatin1Char(',')), QLatin1String(c.written)) << c.mode;
        // Base, average and mode are written for each case, including mode 3, which has no month
        // columns at all.
        EXPECT_DOUBLE_EQ(col(QStringLiteral("pExtensii"), QStringLiteral("BzConc"), m).toDouble(), 3100);
        EXPECT_DOUBLE_EQ(col(QStringLiteral("pExtensii"), QStringLiteral("MedZCo1"), m).toDouble(), 147.619);
        EXPECT_EQ(col(QStringLiteral("pExtensii"), QStringLiteral("ModKConc"), m).toInt32(),
                  mc::StoredMode(c.indiv, 5, c.mode));
    }
    mc::BasesFace bad;
    bad.marca = m;
    bad.chosenMode = 5;
    bad.amounts = {QStringLiteral("1"), QStringLiteral("1) --"), QStringLiteral("1")};
    bad.days = {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1")};
    bad.base = bad.average = QStringLiteral("1");
    // Only the second amount is bad, while base and average are good numbers. The base staying at
    // 3100 instead of becoming 1 shows that nothing of a refused save is written.
    EXPECT_TRUE(mc::SaveBases(bad).has_value());
    EXPECT_DOUBLE_EQ(col(QStringLiteral("pExtensii"), QStringLiteral("BzConc"), m).toDouble(), 3100);
}

// ---- Take-overs ----

class LeaveTakeOverTest : public LeaveDbTest {
protected:
    void SetUp() override {
        LeaveDbTest::SetUp();
        // With February 2006 as the working month, the three months before it cross a year
        // boundary and, through the rows below, also the change from old to new lei.
        GCf_A_s = 2006;
        GCf_L_s = 2;
        for (int marca : {1, 2}) {
            // The third month's columns and VenNt3 start with values of their own, 111, 11 and
            // 222, so the tests can tell a column that was left alone from one overwritten with 0.
            exec(QStringLiteral("INSERT INTO pCorvalt (Cod_Unit,Anul,Luna,Marca) VALUES (1,2006,2,%1)").arg(marca));
            exec(QStringLiteral("INSERT INTO pConcStat (Cod_Unit,Anul,Luna,Marca,SbSP3,ZL3,VenNt3) VALUES "
                                "(1,2006,2,%1,111,11,222)")
                     .arg(marca));
        }
        // January 2006 in new lei, December 2005 in old lei, November 2005 absent.
        month(2006, 1, 1, 21);
        month(2005, 12, 0, 20);
        archived(1, 2006, 1, QStringLiteral("SalBaza=2000,SumSpPerm=500,CastigBrut=3000"));
        archived(1, 2005, 12, QStringLiteral("SalBaza=12345678,SumSpPerm=0,CastigBrut=20000000"));
        // Employee 2 is archived for January alone, although December has its month settings. This
        // is a different gap from November, where the month itself has no settings row.
        archived(2, 2006, 1, QStringLiteral("SalBaza=1000,SumSpPerm=0,CastigBrut=1500"));
    }
    // Writes the settings of an archived month: the currency flag, which decides whether amounts
    // are converted, and the normal days, which the take-overs tested in modes 5 and general put
    // into ZL.
    static void month(int year, int month, int inRon, int zinorm) {
        exec(QStringLiteral("INSERT INTO pArhCfgLuna (Cod_Unit,Anul,Luna,InRON,ZiNorm) VALUES (1,%1,%2,%3,%4)")
                 .arg(year)
                 .arg(month)
                 .arg(inRon)
                 .arg(zinorm));
    }
    // Both archive rows are inserted with just their key, then the given assignments are applied
    // to pArhCorvalt. sets can therefore name columns of that table only; a test needing values in
    // pArhExtensii updates them itself.
    static void archived(int marca, int year, int month, const QString& sets) {
        exec(QStringLiteral("INSERT INTO pArhCorvalt (Cod_Unit,Anul,Luna,Marca) VALUES (1,%1,%2,%3)")
                 .arg(year)
                 .arg(month)
                 .arg(marca));
        exec(QStringLiteral("INSERT INTO pArhExtensii (Cod_Unit,Anul,Luna,Marca) VALUES (1,%1,%2,%3)")
                 .arg(year)
                 .arg(month)
                 .arg(marca));
        exec(QStringLiteral("UPDATE pArhCorvalt SET ") + sets + where(marca, year, month));
    }
    static double stat(const char* column, int marca) {
        return col(QStringLiteral("pConcStat"), QLatin1String(column), marca, 2006, 2).toDouble();
    }
};

TEST_F(LeaveTakeOverTest, EmployeeTakeOverStepsBackAndConverts) {
    const mc::TakeOverResult r = mc::PrelBzConc(1, 5);
    ASSERT_FALSE(r.failed) << r.message.toStdString();
    EXPECT_FALSE(r.stopped);
    // Mode 5 adds base pay and permanent supplements: 2000 + 500.
    EXPECT_DOUBLE_EQ(stat("SbSP1", 1), 2500);       // January 2006, new lei
    EXPECT_DOUBLE_EQ(stat("ZL1", 1), 21);
    // Old lei are divided by 10000, and the four decimals this produces are kept, not rounded to
    // two.
    EXPECT_DOUBLE_EQ(stat("SbSP2", 1), 1234.5678);  // December 2005: 12345678 old lei
    EXPECT_DOUBLE_EQ(stat("ZL2", 1), 20);           // days are never converted
    EXPECT_DOUBLE_EQ(stat("SbSP3", 1), 111);        // November 2005 missing: kept
    EXPECT_DOUBLE_EQ(stat("ZL3", 1), 11);
    // A month without settings is reported in the list but is no failure: failed stays false and
    // the other two months are written.
    EXPECT_EQ(r.missingMonths, QStringList{QStringLiteral("11.2005")});
    EXPECT_DOUBLE_EQ(stat("SbSP1", 2), 0);  // the other employee is not touched
}

TEST_F(LeaveTakeOverTest, EmployeeTakeOverByMode) {
    // Mode 7 takes the gross earnings, 3000 for January and 20000000 / 10000 = 2000 for December.
    // SbSP1 stays at 0 because a take-over writes the columns of its own mode.
    ASSERT_FALSE(mc::PrelBzConc(1, 7).failed);
    EXPECT_DOUBLE_EQ(stat("VenBr1", 1), 3000);
    EXPECT_DOUBLE_EQ(stat("VenBr2", 1), 2000);
    EXPECT_DOUBLE_EQ(stat("SbSP1", 1), 0);
    ASSERT_FALSE(mc::PrelBzConc(1, 80).failed);
    EXPECT_DOUBLE_EQ(stat("VenNt1", 1), 3000);  // nothing withheld in the fixture
    EXPECT_DOUBLE_EQ(stat("VenNt3", 1), 222);
    // These modes end with a message and the stopped flag. That flag is separate from failed,
    // which marks an error while the take-over runs.
    const struct {
        int mode;
        const char* message;
    } stops[] = {{10, "Situatie neimplementata, preluare BC CO Tervald ..."},
                 {99, "Situatie neimplementata, preluare coeficienti CO Marvento ..."}};
    for (const auto& s : stops) {
        const mc::TakeOverResult r = mc::PrelBzConc(1, s.mode);
        EXPECT_TRUE(r.stopped);
        EXPECT_EQ(r.message, QLatin1String(s.message));
    }
}

TEST_F(LeaveTakeOverTest, Mode73CountsHoursAndLeaveAsDays) {
    // ((oreacord 80 + OreRegie 40 - oreregieacordate 10) + 8 x (ZConc 2 + ZB_Uni 1 + ZB_CAS 0)) / 8 = 16.75 -> 17.
    exec(QStringLiteral("UPDATE pArhExtensii SET oreacord=80,OreRegie=40,oreregieacordate=10,ZConc=2,PremBrut1=100")
         + where(1, 2006, 1));
    // Ore_Zi turns hours into days and days of leave into hours: 110 hours + 8 x 3 days = 134
    // hours, and 134 / 8 = 16.75.
    exec(QStringLiteral("UPDATE pArhCorvalt SET Ore_Zi=8,ZB_Uni=1,ZB_CAS=0") + where(1, 2006, 1));
    ASSERT_FALSE(mc::PrelBzConc(1, 73).failed);
    // In this mode PremBrut1 is taken off the gross earnings: 3000 - 100. Being new lei, the
    // amount is not converted.
    EXPECT_DOUBLE_EQ(stat("VenBr1", 1), 2900);
    EXPECT_DOUBLE_EQ(stat("ZL1", 1), 17);
}

TEST_F(LeaveTakeOverTest, GeneralTakeOverFillsOnlyMode5Columns) {
    int employees = 0;
    // The pointer receives the number of employees handled and may be left out, as the rollback
    // test below does.
    const mc::TakeOverResult r = mc::PrelGenBzConc(&employees);
    ASSERT_FALSE(r.failed) << r.message.toStdString();
    EXPECT_EQ(employees, 2);
    EXPECT_DOUBLE_EQ(stat("SbSP1", 1), 2500);
    EXPECT_DOUBLE_EQ(stat("SbSP2", 1), 1234.5678);
    // Each employee gets his own archived amount, 1000 + 0 here against 2000 + 500 for employee 1,
    // while the 21 normal days come from the month and are the same for both.
    EXPECT_DOUBLE_EQ(stat("SbSP1", 2), 1000);
    EXPECT_DOUBLE_EQ(stat("ZL1", 2), 21);
    EXPECT_DOUBLE_EQ(stat("SbSP2", 2), 0);  // no December row for employee 2
    EXPECT_DOUBLE_EQ(stat("VenBr1", 1), 0);
    EXPECT_DOUBLE_EQ(stat("VenNt3", 1), 222);
}

TEST_F(LeaveTakeOverTest, FailureRollsBackWhatTheRunWrote) {
    // The second month's update fails after the first month was written.
    if (stravon::testing::onPostgres()) {
        // PostgreSQL needs a trigger function of its own, while the other branch raises the error
        // inside the trigger body. Both triggers fire only when SbSP2 changes, so the update for
        // January passes and the one for December is refused.
        exec(QStringLiteral("CREATE FUNCTION leave_fail_f() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'refused'; "
                            "END $$ LANGUAGE plpgsql"));
        exec(QStringLiteral("CREATE TRIGGER leave_fail_t BEFORE UPDATE ON pConcStat FOR EACH ROW WHEN "
                            "(NEW.SbSP2 <> OLD.SbSP2) EXECUTE FUNCTION leave_fail_f()"));
    } else {
        exec(QStringLiteral("CREATE TRIGGER leave_fail_t BEFORE UPDATE ON pConcStat WHEN NEW.SbSP2 <> OLD.SbSP2 "
                            "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    }
    const mc::TakeOverResult r = mc::PrelBzConc(1, 5);
    EXPECT_TRUE(r.failed);
    // Only the start is compared, because the engine's own error text follows and differs between
    // the two databases.
    EXPECT_TRUE(r.message.startsWith(QStringLiteral("Eroare la crearea recordset-ului ConcStat Luna:12.2005\r\r")))
        << r.message.toStdString();
    // January's 2500 had already been written when December failed, so 0 here means the whole run
    // was undone, not just the failing statement.
    EXPECT_DOUBLE_EQ(stat("SbSP1", 1), 0);
    const mc::TakeOverResult g = mc::PrelGenBzConc();
    EXPECT_TRUE(g.failed);
    // The general take-over words its error differently: the month comes last and no engine text
    // follows, so the whole message can be compared.
    EXPECT_EQ(g.message, QStringLiteral("Eroare la crearea recordset-ului ConcStat\r\rLuna:12.2005"));
    EXPECT_DOUBLE_EQ(stat("SbSP1", 1), 0);
    EXPECT_DOUBLE_EQ(stat("ZL1", 1), 0);
}

}  // namespace corvalt::time

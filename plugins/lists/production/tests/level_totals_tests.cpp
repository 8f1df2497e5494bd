// The level totals of the output records and their time arithmetic, on a record
// set of the realisation columns: Ore as hours.minutes, Ore_Ech read by position
// with and without seconds, the roll-up of a level into the next.
#include <gtest/gtest.h>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBProperties.h"
#include "data/DBRecordset.h"
#include "lists/testing/ListFixture.h"
#include "plugins/lists/production/LevelTotals.h"
#include "plugins/lists/production/ProductionContext.h"

namespace corvalt::plugins {

namespace {

using corvalt::Value;
using namespace quillar929;

// Feeds small record sets to the level totals and checks both the sums and their printed form. A
// Row becomes one pRealizat record: ore goes into the SQL as a bare number, oreEch as quoted text,
// and the remaining amounts are fixed. The sequence is InitLevelTotals for the number of levels,
// AddLevelTotals at level 1 once per record, then at a higher level to take in the level below.
// How Ore_Ech is read depends on the global Month().MkTEch, so a test that needs seconds sets it
// before adding.
struct Row {
    const char* ore;
    const char* oreEch;
    double pieces;
};

// TearDown clears Month() because MkTEch is global and would otherwise change how the next test
// reads Ore_Ech.
class LevelTotalsTest : public ::testing::Test {
protected:
    void SetUp() override { conn = lists::liststesting::CreateListDatabase(); }
    void TearDown() override { Month().clear(); }

    // A record set of the given rows over the realisation columns.
    Recordset rows(const std::vector<Row>& rows) {
        // Old rows are deleted so that the totals cover the given ones alone. Nr_Faza counts up
        // from 1, and ordering by it returns the rows as they were passed in, which the index into
        // c.minutes relies on.
        conn->Execute(QStringLiteral("DELETE FROM pRealizat"));
        int i = 0;
        for (const Row& r : rows)
            conn->Execute(QStringLiteral("INSERT INTO pRealizat (Cod_Unit, Anul, Luna, Marca, Model, Nr_Faza, Data, "
                                         "Ore, Buc_Faza, Real_Faza, LeiRz_Faza, Ore_Ech) VALUES (1, 2024, 5, 1, 'M', "
                                         "%1, '2024-05-02', %2, %3, 1.5, 2.25, '%4')")
                              .arg(++i)
                              .arg(QLatin1String(r.ore))
                              .arg(r.pieces)
                              .arg(QLatin1String(r.oreEch)));
        return conn->Execute(QStringLiteral("SELECT Ore, Real_Faza, LeiRz_Faza, Buc_Faza, Ore_Ech FROM pRealizat "
                                            "ORDER BY Nr_Faza"));
    }
    // Every row added at level 1.
    static void addAll(const Recordset& rs, bool tariff = false) {
        // The record set stands at its end afterwards. Adding at level 2 or 3 still works there,
        // since it draws on the level below and not on a record.
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) AddLevelTotals(rs, 1, tariff);
    }

    std::shared_ptr<stravon::DBConnection> conn;
};

TEST_F(LevelTotalsTest, HoursCountTheirDecimalsAsMinutes) {
    // 7.30 = 7 h 30 min (450), 7.50 = 7 h 50 min (470), 7.75 = 7 h 75 min (495):
    // 1415 minutes = 23 h 35 min. 7.30 and 0.45 = 450 + 45 = 495 = 8:15.
    struct Case {
        std::vector<const char*> ore;
        std::vector<double> minutes;
        const char* total;
    };
    const Case cases[] = {
        {{"7.30", "7.50", "7.75"}, {450, 470, 495}, "23:35"},
        {{"7.30", "0.45"}, {450, 45}, "8:15"},
        {{"0.30"}, {30}, "0:30"},
    };
    for (const Case& c : cases) {
        std::vector<Row> input;
        for (const char* o : c.ore) input.push_back({o, "00:00", 0});
        const Recordset rs = rows(input);
        // The totals have to be set up before the first AddLevelTotals; each case has a new record
        // set and so starts from zero.
        InitLevelTotals(rs, 1, false);
        double expected = 0;
        size_t i = 0;
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext(), ++i) {
            EXPECT_DOUBLE_EQ(OreMinutes(rs->Fields()->Item(Value(QStringLiteral("Ore")))->Value()), c.minutes[i]) << c.ore[i];
            AddLevelTotals(rs, 1, false);
            expected += c.minutes[i];
        }
        EXPECT_DOUBLE_EQ(LevelTotal(rs, QStringLiteral("Ore"), 1), expected);
        EXPECT_EQ(HoursMinutes(LevelTotal(rs, QStringLiteral("Ore"), 1)), QLatin1String(c.total));
    }
    // A row prints its stored decimals, not normalised.
    EXPECT_EQ(RowHours(Value(7.75)), QStringLiteral("7:75"));
    // The stored 7.3 means 30 minutes, not 3: the decimals are filled up to two digits.
    EXPECT_EQ(RowHours(Value(7.3)), QStringLiteral("7:30"));
}

TEST_F(LevelTotalsTest, EquivalentTimeIsReadByPosition) {
    // With seconds: 3600 × chars 1-2 + 60 × chars 4-5 + the last two; without:
    // 60 × chars 1-2 + the last two. "08:30" with seconds: 8 h, 30 min and 30 s.
    struct Case {
        const char* text;
        bool seconds;
        double units;
    };
    // Short text shows the effect of reading by position: in "8:" the first two and the last two
    // characters are the same pair, each read as 8, giving 60 × 8 + 8. Text without digits counts
    // as 0 and raises no error.
    const Case cases[] = {
        {"08:30:15", true, 30615}, {"08:30", false, 510}, {"08:30", true, 30630},
        {"8:", false, 480 + 8},    {"", false, 0},        {"ab:cd:ef", true, 0},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(OreEchUnits(QLatin1String(c.text), c.seconds), c.units) << c.text;

    // 01:30:00 and 00:45:30 with MkTEch: 5400 + 2730 = 8130 s = 2:15:30.
    Month().MkTEch = -1;
    const Recordset rs = rows({{"1.30", "01:30:00", 2}, {"0.45", "00:45:30", 3}});
    InitLevelTotals(rs, 2, false);
    addAll(rs);
    EXPECT_DOUBLE_EQ(LevelTotal(rs, QStringLiteral("Ore_Ech"), 1), 8130);
    EXPECT_EQ(HoursMinutesSeconds(LevelTotal(rs, QStringLiteral("Ore_Ech"), 1)), QStringLiteral("2:15:30"));
    // Pieces add up to 2 + 3. The other two columns are the same in both rows: 2 × 1.5 = 3 and 2 ×
    // 2.25 = 4.5.
    EXPECT_DOUBLE_EQ(LevelTotal(rs, QStringLiteral("Buc_Faza"), 1), 5);
    EXPECT_DOUBLE_EQ(LevelTotal(rs, QStringLiteral("Real_Faza"), 1), 3);
    EXPECT_DOUBLE_EQ(LevelTotal(rs, QStringLiteral("LeiRz_Faza"), 1), 4.5);
}

TEST_F(LevelTotalsTest, LevelsRollUpAndAResetLevelAddsNothing) {
    const Recordset rs = rows({{"1.00", "01:00", 1}, {"2.00", "02:00", 2}});
    InitLevelTotals(rs, 3, false);
    addAll(rs);
    // Here 60 + 120 = 180 minutes move up. Adding copies the lower level without emptying it, so
    // the caller must reset level 1 before the next group or its minutes count twice.
    AddLevelTotals(rs, 2, false);  // level 1 (180 min) into 2
    EXPECT_DOUBLE_EQ(LevelTotal(rs, QStringLiteral("Ore"), 1), 180);  // level 1 keeps its value
    EXPECT_DOUBLE_EQ(LevelTotal(rs, QStringLiteral("Ore"), 2), 180);
    ResetLevelTotals(rs, 1, false);
    AddLevelTotals(rs, 2, false);  // level 1 is 0 now
    EXPECT_DOUBLE_EQ(LevelTotal(rs, QStringLiteral("Ore"), 2), 180);
    AddLevelTotals(rs, 3, false);
    ResetLevelTotals(rs, 2, false);
    // Without the reset of level 2 this second call would bring level 3 to 360.
    AddLevelTotals(rs, 3, false);  // right after the reset: adds 0
    EXPECT_DOUBLE_EQ(LevelTotal(rs, QStringLiteral("Ore"), 3), 180);
    // MkTEch is not set in this test, so 01:00 and 02:00 count as 60 + 120 minutes rather than
    // seconds.
    EXPECT_DOUBLE_EQ(LevelTotal(rs, QStringLiteral("Ore_Ech"), 3), 180);
    EXPECT_DOUBLE_EQ(LevelTotal(rs, QStringLiteral("Buc_Faza"), 3), 3);
}

TEST_F(LevelTotalsTest, TheTariffSetLeavesPiecesAndEquivalentTimeAlone) {
    const Recordset rs = rows({{"1.15", "01:15", 4}});
    // The last argument selects the tariff set and has to be the same in the init and add calls.
    InitLevelTotals(rs, 2, true);
    addAll(rs, true);
    AddLevelTotals(rs, 2, true);
    EXPECT_DOUBLE_EQ(LevelTotal(rs, QStringLiteral("Ore"), 2), 75);
    EXPECT_DOUBLE_EQ(LevelTotal(rs, QStringLiteral("LeiRz_Faza"), 2), 2.25);
    // A count of 0 shows that no total was even created on these two fields, which is stricter
    // than a total of zero.
    for (const char* f : {"Buc_Faza", "Ore_Ech"})
        EXPECT_EQ(rs->Fields()->Item(Value(QLatin1String(f)))->Properties()->Count(), 0) << f;
}

TEST(TotalDisplay, HalvesRoundToTheEvenNeighbour) {
    // 494.5 becomes 494 = 8 × 60 + 14, while 495.5 becomes 496. Rounding halves up would print
    // 8:15 for the first.
    EXPECT_EQ(HoursMinutes(494.5), QStringLiteral("8:14"));
    EXPECT_EQ(HoursMinutes(495.5), QStringLiteral("8:16"));
    EXPECT_EQ(HoursMinutesSeconds(30615), QStringLiteral("8:30:15"));
    // Hours do not wrap at 24, so a month's total can reach three digits.
    EXPECT_EQ(HoursMinutes(6000), QStringLiteral("100:00"));
}

}  // namespace

}  // namespace corvalt::plugins

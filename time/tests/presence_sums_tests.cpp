// The sums of the presence rows into the totals boxes, the presence-code lists, the
// register's table and the server re-initialisation, over the fixture.
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/RoutineRegistry.h"
#include "schema/StepsPresence.h"
#include "shell/Globals.h"
#include "time/tests/presence_support.h"

namespace corvalt::time {

using namespace corvalt::fixture;
using corvalt::Value;
using presencetest::row;
using presencetest::rows;

namespace {

// Checks how the presence rows of one employee and month become the figures in the totals boxes,
// how the code lists read, and what the server routine writes when it rebuilds a month. The sums
// tests insert rows with `row` and `rows`, let `mod_DPontZi` fill a bare `TotalsBoxes` window and
// compare the box texts. The re-initialisation tests call the stored routine on `DBConn` and count
// the rows it leaves. The sums take the working month from the global `GCf_L_s`, so the test that
// changes it puts it back.
class PresenceSumsTest : public presencetest::PresenceTest {};

TEST_F(PresenceSumsTest, TotalsFollowTheCodesOfTheMonth) {
    struct Case {
        const char* name;
        int oreZi;
        std::function<void()> rows;
        // Only the boxes named here are compared; a box left out of a case is not checked by it.
        std::vector<std::pair<const char*, const char*>> expected;
    };
    const std::vector<Case> cases = {
        {"no rows", 8, [] {},
         {{"DBtx_DpOreEfLuc", "0"}, {"DBtx_DpOAcord", "0"}, {"DBtx_DpTotOPon", "0"}, {"DBtx_DpTotZPon", "0"}}},
        {"piece and time work", 8,
         [] {
             // The fourth argument is Regie: 0 sends the hours to DpOAcord, 1 to DpORegie, and
             // DpOreEfLuc takes both, here 5 + 3 = 8. The text goes unquoted into the INSERT, so
             // "NULL" in the next case stores a real null, whose 4 hours count as worked but in
             // neither split.
             row(1, "2024-05-02", "5", "0");
             row(1, "2024-05-03", "3", "1");
         },
         {{"DBtx_DpOreEfLuc", "8"}, {"DBtx_DpOAcord", "5"}, {"DBtx_DpORegie", "3"}}},
        {"regie null", 8, [] { row(1, "2024-05-02", "4", "NULL"); },
         {{"DBtx_DpOreEfLuc", "4"}, {"DBtx_DpOAcord", "0"}, {"DBtx_DpORegie", "0"}}},
        {"40 h and 2 CO", 8,
         [] {
             // A CO day is worth the hours per day in the total: 5 x 8 + 2 x 8 = 56 hours, and 56
             // / 8 = 7 days.
             rows(1, 1, 5, "8");
             rows(1, 10, 2, "CO");
         },
         {{"DBtx_DpZConc", "2"}, {"DBtx_DpTotOPon", "56"}, {"DBtx_DpTotZPon", "7"}}},
        {"6 h a day, 30 h and 1 NA", 6,
         [] {
             // NA is counted in its own box but adds no hours: the total stays 5 x 6 = 30, and 30
             // / 6 = 5 days.
             rows(1, 1, 5, "6");
             rows(1, 10, 1, "NA");
         },
         {{"DBtx_DpZNeang", "1"}, {"DBtx_DpTotOPon", "30"}, {"DBtx_DpTotZPon", "5"}}},
        {"44 h and 2 CM", 8,
         [] {
             // The days are a quotient and not a count of rows: 40 + 4 + 2 x 8 = 60 hours give 60
             // / 8 = 7.5, from eight rows.
             rows(1, 1, 5, "8");
             rows(1, 6, 1, "4");
             rows(1, 10, 2, "CM");
         },
         {{"DBtx_DpZFB", "2"}, {"DBtx_DpTotOPon", "60"}, {"DBtx_DpTotZPon", "7.5"}}},
        {"no hours a day", 0,
         [] {
             // With 0 hours per day the three CO days add nothing and the total stays 16. The 2
             // days expected equal 16 / 8, so a zero must not reach the division.
             rows(1, 1, 2, "8");
             rows(1, 10, 3, "CO");
         },
         {{"DBtx_DpTotOPon", "16"}, {"DBtx_DpTotZPon", "2"}}},
        {"outside the month", 8,
         [] {
             // These rows are stored under year 2024 and month 5 like the others; only their Data
             // lies outside, so the sum has to go by the date too.
             row(1, "2024-04-30", "8");
             row(1, "2024-06-01", "8");
             row(1, "2024-05-31", "2");
         },
         {{"DBtx_DpOreEfLuc", "2"}}},
        {"N is not NA", 8,
         [] {
             // Codes must be matched whole, since N is also the start of NA. The two N days bring
             // 2 x 8 = 16 hours to the total; NA, ZL and 0 bring none.
             rows(1, 1, 2, "N");
             rows(1, 10, 1, "NA");
             rows(1, 20, 1, "ZL");
             rows(1, 21, 1, "0");
         },
         {{"DBtx_DpZNemot", "2"}, {"DBtx_DpZNeang", "1"}, {"DBtx_DpTotOPon", "16"}, {"DBtx_DpTotZPon", "2"}}},
        {"half hours", 8,
         [] {
             row(1, "2024-05-02", "7.5", "0");
             row(1, "2024-05-03", "8", "0");
             row(1, "2024-05-06", "7.5", "1");
         },
         {{"DBtx_DpOreEfLuc", "23"}, {"DBtx_DpOAcord", "15.5"}, {"DBtx_DpORegie", "7.5"}, {"DBtx_DpTotOPon", "23"}}},
        {"another employee's rows", 8, [] { rows(2, 1, 3, "8"); }, {{"DBtx_DpOreEfLuc", "0"}}},
    };
    for (const Case& c : cases) {
        // Rows of the case before would otherwise be summed into this one.
        exec(QStringLiteral("DELETE FROM pDPontZi"));
        c.rows();
        // A new window per case starts with "x" in its boxes, so an expected "0" proves that
        // something was written there.
        presencetest::TotalsBoxes boxes;
        mod_DPontZi::ResetsPontZi(&boxes);
        mod_DPontZi::PutSumDPontZi(&boxes, 1, int16_t(c.oreZi));
        for (const auto& [box, value] : c.expected)
            EXPECT_EQ(boxes.text(QLatin1String(box)), QLatin1String(value)) << c.name << " " << box;
        // The box nothing fills keeps what it had.
        EXPECT_EQ(boxes.text(QStringLiteral("DBtx_DpZileIB")), QStringLiteral("x")) << c.name;
    }
}

// The upper bound is the first day of the next month, exclusive, and after December it must move
// into the next year. Both rows are stored under 2024/12, so only the date can keep the 8 hours of
// 1 January out of the 7.
TEST_F(PresenceSumsTest, DecemberEndsAtTheFirstOfJanuary) {
    GCf_L_s = 12;
    row(1, QStringLiteral("2024-12-31"), QStringLiteral("7"), QStringLiteral("0"), 1, 0, 0, QStringLiteral("pDPontZi"), 2024, 12);
    row(1, QStringLiteral("2025-01-01"), QStringLiteral("8"), QStringLiteral("0"), 1, 0, 0, QStringLiteral("pDPontZi"), 2024, 12);
    presencetest::TotalsBoxes boxes;
    mod_DPontZi::ResetsPontZi(&boxes);
    mod_DPontZi::PutSumDPontZi(&boxes, 1, 8);
    EXPECT_EQ(boxes.text(QStringLiteral("DBtx_DpOreEfLuc")), QStringLiteral("7"));
    EXPECT_TRUE(mod_DPontZi::SumDPontZiSql(1).contains(QStringLiteral("Data<'2025-01-01'")));
    // The global outlives the test, so the working month is put back.
    GCf_L_s = kMonth;
}

// There is no `ResetsPontZi` here: the "x" still in the box shows that `PutSumDPontZi` writes
// nothing once its statement has failed.
TEST_F(PresenceSumsTest, AFailedStatementLeavesTheBoxes) {
    exec(QStringLiteral("DROP TABLE pDPontZi"));
    presencetest::TotalsBoxes boxes;
    mod_DPontZi::PutSumDPontZi(&boxes, 1, 8);
    EXPECT_EQ(boxes.text(QStringLiteral("DBtx_DpTotOPon")), QStringLiteral("x"));
    EXPECT_TRUE(host.boxed(QStringLiteral("Eroare la obtinerea recordsetului cu sumarea det. pont. zilnic ")));
    EXPECT_TRUE(host.logged(HostServices::LogError, QStringLiteral("Eroare la obtinerea recordsetului cu sumarea det. pont. zilnic ...")));
}

TEST_F(PresenceSumsTest, CodeListsShortAndLong) {
    const Value off(int32_t(0)), on(int32_t(1));
    // The three switches are globals; their values are kept here and given back at the end.
    const Value keep[3] = {GCf_CuEvFam, GCf_CuOblig, GCf_CuStudPl};
    GCf_CuEvFam = GCf_CuOblig = GCf_CuStudPl = off;
    // The short list pays no heed to the switches: EF, OC and St are in it although all three are
    // off.
    EXPECT_EQ(mod_DPontZi::GetLstCodDP(0),
              QStringLiteral("0- ;1-1;2-2;3-3;4-4;5-5;6-6;7-7;8-8;CC-CC;CM-CM;CO-CO;EF-EF;FS-FS;Gr-Gr;Iv-Iv;N-N;NA-NA;"
                             "OC-OC;St-St;ZL-ZL"));
    // The long list drops EF, OC and St while the switches are off. It also differs in content: Gr
    // is absent, and Z75, ZTM and ZST come last.
    EXPECT_EQ(mod_DPontZi::GetLstCodDP(1),
              QStringLiteral("0-Nedefinit;1-1 ora;2-2 ore;3-3 ore;4-4 ore;5-5 ore;6-6 ore;7-7 ore;8-8 ore;CC-Crest. copil;"
                             "CM-Conc. med.;CO-Conc. odihna;FS-Fara salar;Iv-Invoire;NA-Neangajat;N-Nemotivat;"
                             "ZL-Zi libera;Z75-Z75;ZTM-ZTM;ZST-ZST"));
    // Switched on, the three codes appear at their own places inside the list and not at its end.
    GCf_CuEvFam = GCf_CuOblig = GCf_CuStudPl = on;
    EXPECT_TRUE(mod_DPontZi::GetLstCodDP(1).contains(
        QStringLiteral("CO-Conc. odihna;EF-Ev. familiale;FS-Fara salar;Iv-Invoire;OC-Oblig. cet.;NA-Neangajat;"
                       "N-Nemotivat;St-Studii;ZL-Zi libera")));
    GCf_CuEvFam = keep[0];
    GCf_CuOblig = keep[1];
    GCf_CuStudPl = keep[2];
}

TEST_F(PresenceSumsTest, RowsTakeGeneratedKeysAndSeveralRowsMayShareADate) {
    row(1, "2024-05-02", "4");
    row(1, "2024-05-02", "4", "1", 2);
    // Neither IdDPZ nor Regie is given, so the key and the 0 read back below come from the table
    // itself.
    exec(QStringLiteral("INSERT INTO pDPontZi (Cod_Unit, Anul, Luna, Marca, Data, Pontat) VALUES (1, 2024, 5, 1, "
                        "'2024-05-03', '8')"));
    EXPECT_EQ(presenceRows(1), 3);
    // `count` takes the text that follows FROM, so the distinct keys are passed as a derived table
    // with an alias.
    EXPECT_EQ(count(QStringLiteral("(SELECT DISTINCT IdDPZ FROM pDPontZi) AS k")), 3);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Regie FROM pDPontZi WHERE Data='2024-05-03'")).toInt32(), 0);
}

class ReinitTest : public presencetest::PresenceTest {
protected:
    void run(int marca, const QString& account) {
        // The routine takes its arguments by position: unit, year, month, employee, account.
        stravon::RoutineArgs args{Value(int32_t(1)), Value(int32_t(kYear)), Value(int32_t(kMonth)),
                                  Value(int32_t(marca)), Value(account)};
        stravon::CallProcedure(DBConn, QLatin1String(corvalt::schema::presence::kReinit), args);
    }
};

TEST_F(ReinitTest, OneRowForEachWorkingDayOfTheEmployee) {
    workingCalendar();  // May 2024: 23 working days
    // Values unlike the defaults, so that the rows can be seen to copy them: 6 hours, work place
    // 2, shift 3, team 4.
    exec(QStringLiteral("UPDATE pCorvalt SET Ore_Zi=6, Cod_LocM=2 WHERE Marca=1"));
    exec(QStringLiteral("UPDATE pExtensii SET Sch=3, Ech=4 WHERE Marca=1"));
    // The same Saturday row for two employees: the routine clears the month of employee 1 before
    // filling it, and must leave that of employee 2.
    row(1, "2024-05-04", "CO");
    row(2, "2024-05-04", "CO");
    run(1, kQuotedUser);
    EXPECT_EQ(presenceRows(1), 23);
    EXPECT_EQ(presenceRows(2), 1);
    EXPECT_EQ(count(QStringLiteral("pDPontZi WHERE Marca=1 AND Pontat='6' AND Regie=0 AND Cod_LocM=2 AND Sch=3 AND "
                                   "Ech=4 AND Oper='o''brien'")),
              23);
    // The Saturday is no working day.
    EXPECT_EQ(count(QStringLiteral("pDPontZi WHERE Marca=1 AND Data='2024-05-04'")), 0);
}

// Whole hours from 1 to 8 are kept as they are. 0, 10 and null become "8", and so does 7.5,
// although it lies within the range.
TEST_F(ReinitTest, HoursOutsideOneToEightGiveAFullDay) {
    struct Case {
        Value ore;
        const char* pontat;
    } cases[] = {{Value(8.0), "8"}, {Value(1.0), "1"}, {Value(0.0), "8"}, {Value(10.0), "8"}, {Value(7.5), "8"},
                 {Value(), "8"}};
    for (const Case& c : cases)
        EXPECT_EQ(corvalt::schema::presence::PontatOfHours(c.ore), QLatin1String(c.pontat));
}

// The routine does not need a month row to work from: it still writes the 23 days, with 8 hours
// and zeros for work place, shift and team.
TEST_F(ReinitTest, AnEmployeeWithoutAMonthRowGetsZeros) {
    workingCalendar();
    run(77, QStringLiteral("operator"));
    EXPECT_EQ(count(QStringLiteral("pDPontZi WHERE Marca=77 AND Pontat='8' AND Cod_LocM=0 AND Sch=0 AND Ech=0")), 23);
}

}  // namespace

}  // namespace corvalt::time

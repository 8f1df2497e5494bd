// The recomputation of the output records into the pay inputs, on the fixture of
// output_support.h, against golden tables derived by hand.
//
// Derivation (the records, Real_Id in insertion order):
//   r1 emp 1, P1/1 (2.5 a piece, norm 01:00 for 2 pieces), 2024-05-02 07:05-09:35:
//      Ore 2.30 (150 min), 3 pieces -> 7.5, norm 60/2*3 = 90 min "01:30" (5400 s "01:30:00"), night 0
//   r2 emp 1, P1/2 (0.123457, norm 01:00 for 7), 2024-05-03 22:30-01:15: Ore 2.45 (165 min),
//      night 165 (all of it), 10 pieces -> 1.23457, norm 600/7 = 85.71 -> 86 min "01:26"
//      (36000/7 = 5142.86 -> 5143 s "01:25:43")
//   r3 emp 1, P1/1, 2024-06-01 08:00-09:00: Ore 1.00, 1 piece -> 2.5, "00:30"; next month: not summed
//   r4 emp 1, T1 (20 an hour), 2024-05-06 08:00-16:30: Ore 8.30 = 8.5 h -> 170
//   r5 emp 2, P1/1, 2024-05-07 08:00-10:30: Ore 2.30 (150 min), 4 pieces -> 10, norm 120 min "02:00"
//   r6 emp 2, T1, 2024-05-07 20:00-23:00: Ore 3.00 -> 60, night 60
// Euro mode (rate 4.9): piece-work lei = 4.9 x the unrounded value, time-work lei = 4.9 x the
// rounded euro value: 36.75, 6.049393, 12.25, 833, 49, 294.
// Totals of emp 1: W = 150+165 = 315 min, M = 165, N = 90+86 = 176 min (10543 s);
//   OreAcord R(5.25) = 5; H = 5 (half to even); LeiAcord R(12.5 x 5 = 62.5): 63 new lei, 62 old;
//   OreNoapA R(2.75) = 3; ProcReal 176/315 = 55.873 -> 55.87 (seconds: 10543/18900 -> 55.78);
//   OreRegie R(510/60 = 8.5): 9 new lei, 8 old; RealReg 170 (833 in euro mode).
// Totals of emp 2: W = 150: OreAcord R(2.5): 3 new lei, 2 old; H = 2; LeiAcord R(10.25 x 2 = 20.5):
//   21 new, 20 old; RealAco 10 (49); ProcReal 120/150 = 80; OreRegie 3, RealReg 60 (294), OreNoapR 1.
#include <gtest/gtest.h>

#include "data/DBConnection.h"
#include "output/RealRecalc.h"
#include "output/tests/output_support.h"

namespace corvalt::output {

using namespace outputtest;

namespace {

// One record's expected fields. The entries follow Real_Id order, because expectRows pairs them
// with the sorted query by position alone; a record added to the fixture in between shifts every
// later entry.
struct RowGold {
    // ore is hours and minutes written as a decimal, not a fraction of an hour: 2.30 stands for
    // 150 minutes. realFaza is the euro value before conversion, and stays 0 in the lei modes.
    double ore, realFaza, leiRz;
    // Compared with the leading blanks kept, so the cost centre and the account must come back
    // right-aligned, as in "  C1". oreEch is empty for time work, cont for piece work.
    const char *oreEch, *centCost, *cont;
    int minNoap;
};

// One employee's expected monthly totals. They cover May only, so r3, dated in June, has a RowGold
// entry but adds nothing here.
struct ExtGold {
    int marca;
    // realAco is the sum of the record values, rounded to whole lei: 7.5 + 1.2346 = 8.7346 gives
    // 9, and in euro mode 36.75 + 6.0494 = 42.7994 gives 43. leiAcord comes from hours times the
    // hourly rate instead, so it does not change with the euro mode.
    double oreAcord, leiAcord, realAco;
    // Sums the norm times after each record was rounded: 90 + 86 = 176 minutes gives "  2:56",
    // while 5400 + 5143 = 10543 seconds gives "  2:55:43". The same difference moves procReal from
    // 55.87 to 55.78.
    const char* oreEchiv;
    double oreNoapA, procReal, oreRegie, realReg, oreNoapR;
};

// One combination of settings with its golden results. name only labels failure messages; the
// three integers go into the globals through setMode.
struct Mode {
    const char* name;
    int inRon, cuSalVal, mkTEch;
    RowGold rows[6];
    ExtGold ext[3];
};

// The tests run these in order on one database, so each mode also has to overwrite what the one
// before it stored. The last mode follows two euro modes and expects realFaza back at 0. The
// currency shows in the decimals of r2 (1.2346 against 1.23) and in the totals that fall on a half
// (63 against 62).
const Mode kModes[] = {
    {"new lei",
     1, 0, 0,
     {{2.30, 0, 7.5, "01:30", "  C1", "", 0},
      {2.45, 0, 1.2346, "01:26", "  C2", "", 165},
      {1.00, 0, 2.5, "00:30", "  C1", "", 0},
      {8.30, 0, 170, "", "  C9", "       601", 0},
      {2.30, 0, 10, "02:00", "  C1", "", 0},
      {3.00, 0, 60, "", "  C9", "       601", 60}},
     {{kPiece, 5, 63, 9, "  2:56", 3, 55.87, 9, 170, 0},
      {kMixed, 3, 21, 10, "  2:00", 0, 80, 3, 60, 1},
      {kIdle, 0, 0, 0, "  0:00", 0, 0, 0, 0, 0}}},
    {"old lei",
     0, 0, 0,
     {{2.30, 0, 7.5, "01:30", "  C1", "", 0},
      {2.45, 0, 1.23, "01:26", "  C2", "", 165},
      {1.00, 0, 2.5, "00:30", "  C1", "", 0},
      {8.30, 0, 170, "", "  C9", "       601", 0},
      {2.30, 0, 10, "02:00", "  C1", "", 0},
      {3.00, 0, 60, "", "  C9", "       601", 60}},
     {{kPiece, 5, 62, 9, "  2:56", 3, 55.87, 8, 170, 0},
      {kMixed, 2, 20, 10, "  2:00", 0, 80, 3, 60, 1},
      {kIdle, 0, 0, 0, "  0:00", 0, 0, 0, 0, 0}}},
    {"new lei, euro",
     1, 1, 0,
     {{2.30, 7.5, 36.75, "01:30", "  C1", "", 0},
      {2.45, 1.23457, 6.0494, "01:26", "  C2", "", 165},
      {1.00, 2.5, 12.25, "00:30", "  C1", "", 0},
      {8.30, 170, 833, "", "  C9", "       601", 0},
      {2.30, 10, 49, "02:00", "  C1", "", 0},
      {3.00, 60, 294, "", "  C9", "       601", 60}},
     {{kPiece, 5, 63, 43, "  2:56", 3, 55.87, 9, 833, 0},
      {kMixed, 3, 21, 49, "  2:00", 0, 80, 3, 294, 1},
      {kIdle, 0, 0, 0, "  0:00", 0, 0, 0, 0, 0}}},
    {"old lei, euro",
     0, 1, 0,
     {{2.30, 7.5, 36.75, "01:30", "  C1", "", 0},
      {2.45, 1.23457, 6.05, "01:26", "  C2", "", 165},
      {1.00, 2.5, 12.25, "00:30", "  C1", "", 0},
      {8.30, 170, 833, "", "  C9", "       601", 0},
      {2.30, 10, 49, "02:00", "  C1", "", 0},
      {3.00, 60, 294, "", "  C9", "       601", 60}},
     {{kPiece, 5, 62, 43, "  2:56", 3, 55.87, 8, 833, 0},
      {kMixed, 2, 20, 49, "  2:00", 0, 80, 3, 294, 1},
      {kIdle, 0, 0, 0, "  0:00", 0, 0, 0, 0, 0}}},
    {"new lei, norm in seconds",
     1, 0, 1,
     {{2.30, 0, 7.5, "01:30:00", "  C1", "", 0},
      {2.45, 0, 1.2346, "01:25:43", "  C2", "", 165},
      {1.00, 0, 2.5, "00:30:00", "  C1", "", 0},
      {8.30, 0, 170, "", "  C9", "       601", 0},
      {2.30, 0, 10, "02:00:00", "  C1", "", 0},
      {3.00, 0, 60, "", "  C9", "       601", 60}},
     {{kPiece, 5, 63, 9, "  2:55:43", 3, 55.78, 9, 170, 0},
      {kMixed, 3, 21, 10, "  2:00:00", 0, 80, 3, 60, 1},
      {kIdle, 0, 0, 0, "  0:00:00", 0, 0, 0, 0, 0}}},
};

// The usual sequence is setMode, then a recomputation, then expectRows and expectExtensions, which
// read the stored tables back through DBConn instead of looking at return values.
class RecalcTest : public OutputTest {
protected:
    // The recomputation takes no mode argument and reads these globals, so they must be set before
    // it is called.
    void setMode(const Mode& m) {
        GCf_InRon = int16_t(m.inRon);
        GCf_CuSalVal = int16_t(m.cuSalVal);
        GCf_MkTEch = int16_t(m.mkTEch);
    }
    // Reads a null column as 0, so a golden 0 accepts both a stored zero and an unset value.
    static double number(const corvalt::Value& v) { return v.isNull() ? 0.0 : v.toDouble(); }

    // Must stay void, because ASSERT_FALSE returns from the function it is used in. Such a failure
    // ends this helper only, and the calling test goes on.
    void expectRows(const Mode& m, const QString& table = QStringLiteral("pRealizat")) {
        // There is no filter on the month, so r3 of June is checked too: its value follows the
        // mode (2.5 or 12.25) although the totals leave it out. ORDER BY Real_Id is what lines the
        // rows up with the golden entries.
        auto rs = DBConn->Execute(QStringLiteral("SELECT Ore, Real_Faza, LeiRz_Faza, Ore_Ech, CentCost, Cont, "
                                                 "Min_Noap FROM %1 WHERE Cod_Unit=1 AND Marca IN (1, 2) ORDER BY "
                                                 "Real_Id")
                                      .arg(table));
        for (const RowGold& g : m.rows) {
            ASSERT_FALSE(rs->Eof()) << m.name;
            auto f = [&](const char* n) { return rs->Fields()->Item(n)->Value(); };
            // g is a reference into m.rows, so the pointer difference is its index; adding 1 gives
            // the number used in the derivation, r1 to r6.
            const std::string what = std::string(m.name) + " row " + std::to_string(&g - m.rows + 1);
            // Values such as 2.45 have no exact binary form, hence the tolerance. It is far below
            // the last decimal kept, so 1.2346 in place of 1.23 still fails.
            EXPECT_NEAR(number(f("Ore")), g.ore, 1e-9) << what;
            EXPECT_NEAR(number(f("Real_Faza")), g.realFaza, 1e-9) << what;
            EXPECT_NEAR(number(f("LeiRz_Faza")), g.leiRz, 1e-9) << what;
            EXPECT_EQ(f("Ore_Ech").toText(), QLatin1String(g.oreEch)) << what;
            EXPECT_EQ(f("CentCost").toText(), QLatin1String(g.centCost)) << what;
            EXPECT_EQ(f("Cont").toText(), QLatin1String(g.cont)) << what;
            EXPECT_EQ(f("Min_Noap").toInt32(), g.minNoap) << what;
            rs->MoveNext();
        }
    }
    // Looks each employee up by the current year and month in GCf_A_s and GCf_L_s, so the result
    // depends on the month selected when it is called.
    void expectExtensions(const Mode& m, const QString& table = QStringLiteral("pExtensii")) {
        for (const ExtGold& g : m.ext) {
            auto rs = DBConn->Execute(QStringLiteral("SELECT * FROM %1 WHERE Cod_Unit=1 AND Anul=%2 AND Luna=%3 AND "
                                                     "Marca=%4")
                                          .arg(table)
                                          .arg(GCf_A_s)
                                          .arg(GCf_L_s)
                                          .arg(g.marca));
            ASSERT_FALSE(rs->Eof());
            auto f = [&](const char* n) { return number(rs->Fields()->Item(n)->Value()); };
            const std::string what = std::string(m.name) + " employee " + std::to_string(g.marca);
            // The totals are whole numbers, which a double holds exactly, so they are compared
            // without a tolerance. Only ProcReal carries decimals and needs one.
            EXPECT_EQ(f("OreAcord"), g.oreAcord) << what;
            EXPECT_EQ(f("LeiAcord"), g.leiAcord) << what;
            EXPECT_EQ(f("RealAco"), g.realAco) << what;
            // RealBN has no golden value of its own: it must equal RealAco in every mode.
            EXPECT_EQ(f("RealBN"), g.realAco) << what;
            EXPECT_EQ(rs->Fields()->Item("OreEchiv")->Value().toText(), QLatin1String(g.oreEchiv)) << what;
            EXPECT_EQ(f("OreNoapA"), g.oreNoapA) << what;
            EXPECT_NEAR(f("ProcReal"), g.procReal, 1e-9) << what;
            EXPECT_EQ(f("OreRegie"), g.oreRegie) << what;
            EXPECT_EQ(f("RealReg"), g.realReg) << what;
            EXPECT_EQ(f("OreNoapR"), g.oreNoapR) << what;
        }
    }
    // Every row of the output and extension tables, for before/after comparisons.
    static QStringList snapshot() {
        // Not limited to a unit, month or employee, so a change outside the recomputed month shows
        // up as well. The ORDER BY clauses make two lists comparable, since SQL promises no row
        // order without them.
        return rows(QStringLiteral("SELECT * FROM pRealizat ORDER BY Real_Id")) +
               rows(QStringLiteral("SELECT Marca, OreAcord, LeiAcord, RealAco, RealBN, OreEchiv, OreNoapA, "
                                   "ProcReal, OreRegie, RealReg, OreNoapR FROM pExtensii ORDER BY Cod_Unit, Anul, "
                                   "Luna, Marca"));
    }
};

TEST_F(RecalcTest, TheMonthMatchesTheGoldenTablesInEveryMode) {
    for (const Mode& m : kModes) {
        setMode(m);
        ASSERT_TRUE(RealRecalc::RecalcLuna());
        expectRows(m);
        expectExtensions(m);
    }
}

// Recomputing employee by employee must give the same tables as the whole month, so both paths are
// held to the same golden values.
TEST_F(RecalcTest, ThePairForOneEmployeeMatchesTheGoldenTables) {
    for (const Mode& m : kModes) {
        setMode(m);
        for (int marca : {kPiece, kMixed, kIdle}) {
            RealRecalc::RecalcAcord(marca);
            RealRecalc::RecalcRegie(marca);
        }
        expectRows(m);
        expectExtensions(m);
    }
    // One employee's pair touches no one else's rows.
    EXPECT_EQ(count(QStringLiteral("pRealizat WHERE Marca=3 AND Ore<>0")), 0);
    // A count of zero shows that the other unit's records got no hours from any of the runs above.
    EXPECT_EQ(count(QStringLiteral("pRealizat WHERE Cod_Unit=2 AND Ore<>0")), 0);
}

// Both reasons for deletion are covered in one run, together with the limits of the deletion: the
// month and the unit.
TEST_F(RecalcTest, TheMonthDeletesTheOutputOfEmployeesWithoutIndividualOutputOrAPayRow) {
    exec(QStringLiteral("UPDATE pExtensii SET CuReal=NULL WHERE Marca=%1").arg(kIdle));
    record(kIdle, "2024-05-10", 8, 0, 9, 0, "P1", 1, nullptr, 1);
    ASSERT_TRUE(RealRecalc::RecalcLuna());
    // Of the three employees a single row may remain, and it is dated in June, outside the month
    // being recomputed.
    EXPECT_EQ(rows(QStringLiteral("SELECT Marca, Data FROM pRealizat WHERE Marca IN (3, 4, 6) ORDER BY Real_Id")),
              QStringList{QStringLiteral("3|2024-06-03")})
        << "the CuReal 0 employee's row of the next month stays";
    // The other unit's record is neither deleted nor recomputed.
    EXPECT_EQ(count(QStringLiteral("pRealizat WHERE Cod_Unit=2 AND Ore=0")), 1);
}

// Guards against totals that are added to what is already stored: a second run would then turn 9
// lei into 18.
TEST_F(RecalcTest, RunningTheMonthTwiceGivesTheSameTables) {
    ASSERT_TRUE(RealRecalc::RecalcLuna());
    const QStringList first = snapshot();
    ASSERT_TRUE(RealRecalc::RecalcLuna());
    EXPECT_EQ(snapshot(), first);
}

// The trigger raises an error when the extension row of kIdle is updated, so the run breaks off
// inside its own writes.
TEST_F(RecalcTest, AFailureHalfwayLeavesEveryTableAsBefore) {
    const QStringList before = snapshot();
    if (stravon::testing::onPostgres()) {
        // PostgreSQL triggers can only call a function, so the check on the employee sits in one;
        // SQLite takes the statement in the trigger itself.
        exec(QStringLiteral("CREATE FUNCTION tfail_f() RETURNS trigger AS $$ BEGIN IF NEW.Marca = %1 THEN RAISE "
                            "EXCEPTION 'injected'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql")
                 .arg(kIdle));
        exec(QStringLiteral("CREATE TRIGGER tfail_t BEFORE UPDATE ON pExtensii FOR EACH ROW EXECUTE FUNCTION "
                            "tfail_f()"));
    } else {
        // ABORT undoes only the failing statement and leaves the SQLite transaction open, so going
        // back to the earlier state depends on RecalcLuna rolling back.
        exec(QStringLiteral("CREATE TRIGGER tfail_t BEFORE UPDATE ON pExtensii WHEN NEW.Marca = %1 BEGIN SELECT "
                            "RAISE(ABORT, 'injected'); END")
                 .arg(kIdle));
    }
    // The error has to reach the caller after the clean-up, not be swallowed or turned into a
    // false result.
    EXPECT_ANY_THROW(RealRecalc::RecalcLuna());
    // Checked before the tables are read: the snapshot uses the same connection and would see its
    // uncommitted changes, so equality means a rollback only once no transaction is open.
    EXPECT_FALSE(DBConn->InTransaction());
    EXPECT_EQ(snapshot(), before);
}

TEST_F(RecalcTest, TheProgressMovesInWholePercentsUpTo100) {
    std::vector<int> shown;
    ASSERT_TRUE(RealRecalc::RecalcLuna([&](int p) { shown.push_back(p); }));
    // Has to stop the test here, since front and back on an empty vector are undefined.
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), 0);
    EXPECT_EQ(shown.back(), 100);
    // Strictly greater, so a percentage is reported once at most: 0, 50, 50, 100 would fail. Steps
    // larger than 1 are allowed.
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_GT(shown[i], shown[i - 1]);
}

// The false result comes with a message and must leave the output records in place too, although a
// normal run deletes those of some employees.
TEST_F(RecalcTest, AMonthWithoutEmployeesSaysSoAndChangesNothing) {
    exec(QStringLiteral("DELETE FROM pExtensii"));
    const QStringList before = snapshot();
    EXPECT_FALSE(RealRecalc::RecalcLuna());
    EXPECT_TRUE(host.boxed(QStringLiteral("Nu exista angajati ...")));
    EXPECT_EQ(snapshot(), before);
}

// The missing rate affects the money only: 5 hours times 0 gives LeiAcord 0, while OreAcord still
// comes from 315 minutes. As 5.25 rounds to 5 under both rules, the test needs no setMode.
TEST_F(RecalcTest, AMissingHourlyRateIsReportedAndCountsAsZero) {
    exec(QStringLiteral("UPDATE pCorvalt SET TarifOrar=NULL WHERE Marca=%1").arg(kPiece));
    RealRecalc::RecalcAcord(kPiece);
    EXPECT_TRUE(host.boxed(QStringLiteral("Eroare la obtinerea tarifului orar la marca: 1. Se pune pe 0 ...")));
    EXPECT_EQ(scalar(QStringLiteral("SELECT LeiAcord FROM pExtensii WHERE Marca=1")).toDouble(), 0.0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT OreAcord FROM pExtensii WHERE Marca=1")).toDouble(), 5.0);
}

// The record, the CuReal flag and the rate are all put in the pArh tables for April 2024, so a run
// that read the working tables would not find them.
TEST_F(RecalcTest, AnArchivedMonthIsRecomputedInTheArchiveTwins) {
    enterArchive();
    exec(QStringLiteral("INSERT INTO pArhRealizat (Real_Id, Cod_Unit, Anul, Luna, Marca, Model, Nr_Faza, Data, "
                        "Ora_Start, Min_Start, Ora_Stop, Min_Stop, Buc_Faza) VALUES (50, 1, 2024, 4, 1, 'P1', 1, "
                        "'2024-04-10', 8, 0, 9, 0, 2)"));
    // Without the flag the record would count as output of an employee without individual output,
    // which the month's run deletes.
    exec(QStringLiteral("UPDATE pArhExtensii SET CuReal=1 WHERE Anul=2024 AND Luna=4 AND Marca=1"));
    exec(QStringLiteral("UPDATE pArhCorvalt SET TarifOrar=10 WHERE Anul=2024 AND Luna=4 AND Marca=1"));
    const QStringList working = snapshot();
    ASSERT_TRUE(RealRecalc::RecalcLuna());
    // 2 pieces at 3 (the archived catalogue's value), 60 minutes, norm 60 of 60.
    EXPECT_EQ(rows(QStringLiteral("SELECT Ore, LeiRz_Faza, Ore_Ech FROM pArhRealizat WHERE Real_Id=50")).size(), 1);
    // Tells the two catalogues apart: 2 pieces at the archived 3 give 6, while the working value
    // of 2.5 would give 5.
    EXPECT_EQ(scalar(QStringLiteral("SELECT LeiRz_Faza FROM pArhRealizat WHERE Real_Id=50")).toDouble(), 6.0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Ore_Ech FROM pArhRealizat WHERE Real_Id=50")).toText(),
              QStringLiteral("01:00"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT ProcReal FROM pArhExtensii WHERE Anul=2024 AND Luna=4 AND Marca=1"))
                  .toDouble(),
              100.0);
    EXPECT_EQ(snapshot(), working) << "the working month's tables are left alone";
    leaveArchive();
}

// The rule works on an integer fraction and returns an integer scaled by the decimals, so a half
// is recognised exactly: 17600/315 with 2 decimals gives 5587, meaning 55.87.
TEST(RecalcRule, RoundingHalvesByTheCurrencyOfTheMonth) {
    struct Case {
        int64_t num, den;
        int decimals;
        int64_t halfUp, halfEven;
    };
    // 150/60 is 2.5 and separates the rules, 3 against 2. 210/60 is 3.5 and gives 4 under both,
    // because 4 is the even neighbour. 5/1000 with 2 decimals is half a hundredth: 1 or 0.
    for (const Case& c : {Case{150, 60, 0, 3, 2}, Case{210, 60, 0, 4, 4}, Case{315, 60, 0, 5, 5},
                          Case{5, 1000, 2, 1, 0}, Case{15, 1000, 2, 2, 2}, Case{176 * 100, 315, 2, 5587, 5587},
                          Case{0, 7, 2, 0, 0}})
        EXPECT_EQ(RealRecalc::RoundRuleWith(c.num, c.den, c.decimals, true), c.halfUp) << c.num << "/" << c.den;
    // The same fractions with the flag off, where a half goes to the even neighbour: 90/60 = 1.5
    // still gives 2.
    for (const Case& c : {Case{150, 60, 0, 3, 2}, Case{90, 60, 0, 2, 2}, Case{5, 1000, 2, 1, 0}})
        EXPECT_EQ(RealRecalc::RoundRuleWith(c.num, c.den, c.decimals, false), c.halfEven) << c.num << "/" << c.den;
}

// The flag sets the unit of the first argument as well as the format: minutes when false, seconds
// when true. Hours are padded with blanks to three places, minutes and seconds with zeros to two.
TEST(RecalcText, TheSummedNormTimeHasThreePlacesForTheHours) {
    EXPECT_EQ(RealRecalc::OreEchivText(0, false), QStringLiteral("  0:00"));
    EXPECT_EQ(RealRecalc::OreEchivText(0, true), QStringLiteral("  0:00:00"));
    EXPECT_EQ(RealRecalc::OreEchivText(999 * 60 + 59, false), QStringLiteral("999:59"));
    // 43509 seconds: 12 hours take one blank, while 5 and 9 become 05 and 09.
    EXPECT_EQ(RealRecalc::OreEchivText(12 * 3600 + 5 * 60 + 9, true), QStringLiteral(" 12:05:09"));
}

}  // namespace

namespace {

// The percentage of one entry: P1/1 has the norm 01:00 for 2 pieces.
TEST_F(RecalcTest, TheEntrysPercentageComparesItsNormTimeWithItsSpan) {
    // mkTEch selects minutes or seconds for the norm time; percent is expected with two decimals
    // and is not capped at 100.
    struct Case {
        int mkTEch;
        const char *start, *end;
        int pieces;
        int day, month;
        double percent;
    };
    // Each piece is worth 30 minutes of norm time, so 3 pieces give 90 minutes. The last case has
    // the same times and pieces as the second, so its 0 comes from the June date alone.
    const Case cases[] = {
        {0, "07:05", "09:35", 3, 2, 5, 60},    // 90 of 150 minutes
        {0, "08:00", "09:00", 2, 2, 5, 100},   // the norm time equals the span
        {0, "08:00", "09:00", 4, 2, 5, 200},   // twice the pieces
        {1, "08:00", "09:00", 2, 2, 5, 100},
        {0, "08:00", "11:00", 1, 2, 5, 16.67}, // 30 of 180, half up
        {0, "08:00", "09:00", 2, 1, 6, 0},     // dated in another month
    };
    for (const Case& c : cases) {
        GCf_MkTEch = int16_t(c.mkTEch);
        // The model is passed with blanks around it and the phase as text, as " P1 " and "1", and
        // both must still find the catalogue entry.
        EXPECT_DOUBLE_EQ(RealRecalc::CalcProcReal(QStringLiteral(" P1 "), QStringLiteral("1"), QLatin1String(c.start),
                                                  QLatin1String(c.end), int16_t(c.pieces),
                                                  corvalt::Date::fromYmd(2024, c.month, c.day)),
                         c.percent)
            << c.start << "-" << c.end << " x" << c.pieces;
    }
}

}  // namespace

}  // namespace corvalt::output

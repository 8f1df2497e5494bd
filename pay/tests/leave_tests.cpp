// The leave days taken, against the shared test database.
#include <gtest/gtest.h>

#include "pay/myModSF.h"
#include "shell/tests/ShellTestSupport.h"

namespace corvalt::pay {

namespace {

namespace fixture = corvalt::fixture;
using myModSF::LastFailure;

class LeaveDaysTest : public FixtureTest {
protected:
    // Both values are pasted into the SQL as they stand, so a text brings its own quotes and NULL
    // can be passed bare. The prefix picks the working tables ("p") or the archived ones ("pArh").
    // The WHERE names no month, so the employee's row is found whatever month it has been moved
    // to.
    static void setDays(const char* coef, const char* zConc, int marca = fixture::kMarcaPopescu,
                        const char* prefix = "p") {
        const QString where = QStringLiteral(" WHERE Cod_Unit=1 AND Marca=%1").arg(marca);
        exec(QStringLiteral("UPDATE %1ConcStat SET CoEf=%2").arg(QLatin1String(prefix), QLatin1String(coef)) +
             where);
        exec(QStringLiteral("UPDATE %1Extensii SET zConc=%2")
                 .arg(QLatin1String(prefix), QLatin1String(zConc)) +
             where);
    }
};

TEST_F(LeaveDaysTest, SumsTheEarlierMonthsOfTheYearAndTheMonth) {
    struct Case {
        const char* coef;
        const char* zConc;
        int month;
        int days;
    };
    // CoEf holds two characters for each month from January on. Only the pairs before the current
    // month are added, then zConc for the month itself. In the last case 11 pairs of 10 give 110
    // and 2.5 rounds to 2, so 112; December's own pair is not counted.
    const Case cases[] = {
        {"'020300'", "1", 4, 6},                         // January 2, February 3, March 0, April's own 1
        {"'020300'", "1", 1, 1},                         // in January only the month's days count
        {"'0203xx04'", "0", 5, 9},                       // a pair that is no number counts 0
        {"' 2 3'", "0", 3, 5},                           // pairs with a blank
        {"'0203'", "2", 6, 7},                           // a text shorter than the months
        {"NULL", "3", 5, 3},                             // no days kept
        {"'101010101010101010101010'", "2.5", 12, 112},  // the month's days rounded half to even
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coef);
        setDays(c.coef, c.zConc);
        GCf_L_s = int16_t(c.month);
        // The employee's rows move to the month under test together with GCf_L_s, since a month
        // without its row is a failure and not a zero.
        exec(QStringLiteral("UPDATE pConcStat SET Luna=%1 WHERE Cod_Unit=1 AND Marca=1").arg(c.month));
        exec(QStringLiteral("UPDATE pExtensii SET Luna=%1 WHERE Cod_Unit=1 AND Marca=1").arg(c.month));
        EXPECT_EQ(myModSF::kZiConcEf(MonthParams::Current(), fixture::kMarcaPopescu), c.days);
        // Unreadable pairs, a short text and a NULL CoEf count as no days, without being recorded
        // as failures.
        EXPECT_FALSE(LastFailure());
    }
    EXPECT_TRUE(host.boxes.empty());
}

TEST_F(LeaveDaysTest, ReadsTheArchivedMonthWhileItIsConsulted) {
    setDays("'0102'", "4", fixture::kMarcaIonescu, "pArh");
    // The working tables get other figures on purpose: 1 + 2 + 4 = 7 from the archive cannot be
    // mistaken for the 27 of the working month.
    setDays("'0909'", "9", fixture::kMarcaIonescu);
    enterArchive();
    EXPECT_EQ(myModSF::kZiConcEf(MonthParams::Current(), fixture::kMarcaIonescu), 7);
    leaveArchive();
    EXPECT_EQ(myModSF::kZiConcEf(MonthParams::Current(), fixture::kMarcaIonescu), 9 + 9 + 9);
}

TEST_F(LeaveDaysTest, AnEmployeeWithoutAMonthRowIsLoggedBoxedAndGivesZero) {
    EXPECT_EQ(myModSF::kZiConcEf(MonthParams::Current(), fixture::kMarcaLeft), 0);
    // The function does not throw here: the 0 it returns looks like a real count, and only the
    // log, the box and LastFailure() tell the two apart. The sizes are asserted before the first
    // element is read.
    ASSERT_EQ(host.logs.size(), 1u);
    EXPECT_EQ(host.logs[0].level, HostServices::LogError);
    EXPECT_EQ(host.logs[0].message,
              QStringLiteral("Eroare la calculul zilelor de concediu efectuate kZiConcEf: Marca=4"));
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_TRUE(host.boxes[0].text.startsWith(
        QStringLiteral("Eroare la calculul zilelor de concediu efectuate: Marca=4\r\r")));
    EXPECT_EQ(host.boxes[0].flags, 16);
    ASSERT_TRUE(LastFailure());
    EXPECT_EQ(LastFailure()->function, QStringLiteral("kZiConcEf"));
    // The log's context ends with the same error number that LastFailure() keeps.
    EXPECT_TRUE(
        host.logs[0].context.endsWith(QStringLiteral(" - ") + QString::number(LastFailure()->number)));
}

// A failure after the earlier months keeps the days summed until it.
TEST_F(LeaveDaysTest, ANullMonthKeepsTheDaysSummedBeforeIt) {
    // A NULL zConc is an error, unlike a NULL CoEf. January's 2 and February's 3 are already
    // summed when it is met, so 5 comes back along with error 94.
    setDays("'0203'", "NULL");
    GCf_L_s = 3;
    exec(QStringLiteral("UPDATE pConcStat SET Luna=3 WHERE Cod_Unit=1 AND Marca=1"));
    exec(QStringLiteral("UPDATE pExtensii SET Luna=3 WHERE Cod_Unit=1 AND Marca=1"));
    EXPECT_EQ(myModSF::kZiConcEf(MonthParams::Current(), fixture::kMarcaPopescu), 5);
    ASSERT_TRUE(LastFailure());
    EXPECT_EQ(LastFailure()->number, 94);
    EXPECT_EQ(host.boxes.size(), 1u);
}

}  // namespace

}  // namespace corvalt::pay

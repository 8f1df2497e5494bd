// The leave profile of the year: the working month's days land in their own slot,
// the months before keep theirs (padded when the profile is shorter), the months
// after are " 0"; failures answer false with their box.
#include "staff/ModSQLs.h"
#include "shell/MonthDoor.h"
#include "staff/tests/StaffTestSupport.h"

namespace corvalt::staff {

using namespace staff_test;

namespace {

class ConcEfTest : public BuilderTest {};

TEST_F(ConcEfTest, TheMonthsDaysLandInTheirSlot) {
    struct Case {
        int month;
        const char* before;  // CoEf kept
        const char* zConc;
        const char* after;
    };
    const Case cases[] = {
        {1, "12 5 0 9 9 9 9 9 9 9 9 9", "3", " 3 0 0 0 0 0 0 0 0 0 0 0"},
        {4, "12 5 0 7 7 7 7 7 7 7 7 7", "3", "12 5 0 3 0 0 0 0 0 0 0 0"},
        {4, "12 5 0 7 7 7 7 7 7 7 7 7", "0", "12 5 0 0 0 0 0 0 0 0 0 0"},
        {4, "12 5 0", "14", "12 5 014 0 0 0 0 0 0 0 0"},
        {12, "12 5 0 1 2 3 4 5 6 7 810", "11", "12 5 0 1 2 3 4 5 6 7 811"},
        // A profile shorter than the months already passed is padded with " 0".
        {6, "12 5", "2", "12 5 0 0 0 2 0 0 0 0 0 0"},
        {3, "", "1", " 0 0 1 0 0 0 0 0 0 0 0 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.month) + " " + c.before);
        GCf_L_s = int16_t(c.month);
        exec(QStringLiteral("INSERT INTO pExtensii (Cod_Unit,Anul,Luna,Marca,zConc) VALUES (1,2024,%1,9,%2)")
                 .arg(c.month)
                 .arg(QLatin1String(c.zConc)));
        exec(QStringLiteral("INSERT INTO pConcStat (Cod_Unit,Anul,Luna,Marca,CoEf) VALUES (1,2024,%1,9,'%2')")
                 .arg(c.month)
                 .arg(QLatin1String(c.before)));
        {
            // The run's store of the leave figures, under the run's hold of the month.
            shell::NoteMonthHeldHere(1);
            EXPECT_TRUE(ModSQLs::UpdConcEf_12(9));
            shell::NoteMonthHeldHere(-1);
        }
        EXPECT_EQ(scalar(QStringLiteral("SELECT CoEf FROM pConcStat WHERE Marca=9 AND Luna=%1").arg(c.month))
                      .toText(),
                  QLatin1String(c.after));
        exec(QStringLiteral("DELETE FROM pExtensii WHERE Marca=9"));
        exec(QStringLiteral("DELETE FROM pConcStat WHERE Marca=9"));
    }
    EXPECT_TRUE(host.boxes.empty());
}

TEST_F(ConcEfTest, AnArchivedMonthWritesItsTwinAndAnEmptyProfileIsPadded) {
    enterArchive();
    exec(QStringLiteral("UPDATE pArhExtensii SET zConc=5 WHERE Marca=1 AND Luna=4"));
    EXPECT_TRUE(ModSQLs::UpdConcEf_12(1));
    EXPECT_EQ(scalar(QStringLiteral("SELECT CoEf FROM pArhConcStat WHERE Marca=1 AND Luna=4")).toText(),
              QStringLiteral(" 0 0 0 5 0 0 0 0 0 0 0 0"));
    leaveArchive();
}

TEST_F(ConcEfTest, FailuresAnswerFalseWithTheirBox) {
    exec(QStringLiteral("UPDATE pExtensii SET zConc=123 WHERE Marca=2 AND Luna=5"));
    for (int marca : {2, 8}) {  // three digits; no rows of the month
        SCOPED_TRACE(marca);
        host.clear();
        EXPECT_FALSE(ModSQLs::UpdConcEf_12(marca));
        ASSERT_EQ(host.boxes.size(), 1u);
        EXPECT_TRUE(
            host.boxes[0].text.startsWith(QStringLiteral("Eroare la actualizarea ConcStat-CoEf : Marca=") +
                                          QString::number(marca) + QStringLiteral("\r\r")));
        EXPECT_TRUE(host.logged(
            HostServices::LogError,
            QStringLiteral("Eroare la actualizarea ConcStat-CoEf - ModSQLs::UpdConcEf_12 : Marca=") +
                QString::number(marca)));
    }
}

}  // namespace

}  // namespace corvalt::staff

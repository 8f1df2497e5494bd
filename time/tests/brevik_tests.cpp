// The edition 252 routines over the fixture's working month, May 2024 (the 1st is
// a Wednesday; Saturdays and Sundays are the free days of the test calendar).
#include <gtest/gtest.h>

#include "data/DBRecordset.h"
#include "schema/StepsTime.h"
#include "shell/DBUtils.h"
#include "time/edition252/mod_Brevik.h"
#include "time/tests/time_support.h"

namespace corvalt::time {

using corvalt::Date;
using corvalt::Value;
using namespace corvalt::fixture;

namespace {

class BrevikTest : public timetest::TimeTest {};

Value d(const char* iso) {
    return iso ? Value(Date::fromYmd(QString::fromLatin1(iso).left(4).toInt(), QString::fromLatin1(iso).mid(5, 2).toInt(),
                                     QString::fromLatin1(iso).mid(8, 2).toInt()))
               : Value::null();
}

TEST(DayCell, PartsAndMinutes) {
    namespace dc = corvalt::schema::daycell;
    struct Case {
        const char* cell;
        const char* hours;
        const char* minutes;
        int total;
    } cases[] = {
        {"7:30", "7", "30", 450}, {"07:05", "7", "05", 425}, {"8", "8", "00", 480}, {"0", "", "", 0},
        {"", "", "", 0},          {"CO", "CO", "", 0},       {"0:30", "0", "30", 30}, {":30", "", "30", 30},
        {"123:4", "ER", "04", 4},  {"10:0", "10", "00", 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        EXPECT_EQ(dc::Hours(QLatin1String(c.cell)), QLatin1String(c.hours));
        EXPECT_EQ(dc::Minutes(QLatin1String(c.cell)), QLatin1String(c.minutes));
        EXPECT_EQ(dc::CellMinutes(QLatin1String(c.cell)), c.total);
    }
}

TEST_F(BrevikTest, CalcInActByHireAndLeavingDates) {
    struct Case {
        const char* hired;
        const char* left;
        int flag;
    } cases[] = {
        {"2024-05-31", nullptr, 0},      // hired on the last day
        {"2024-06-01", nullptr, 1},      // hired the day after
        {nullptr, "2024-05-01", 0},      // left on the first day
        {nullptr, "2024-04-30", 1},      // left the day before
        {"2024-05-20", "2024-05-10", 1},  // hired after leaving
        {nullptr, nullptr, 0},
        {"2020-01-01", "2030-01-01", 0},  // the whole month
        {"2024-05-10", "2024-06-10", 0},  // hired in the month
        {"2020-01-01", "2024-05-10", 0},  // left in the month
        {"2024-05-05", "2024-05-20", 0},  // both in the month
        {"2020-01-01", "2024-04-01", 1},  // both before
        {"2024-06-02", "2024-07-01", 1},  // both after
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(c.hired ? c.hired : "-"), QLatin1String(c.left ? c.left : "-")).toStdString());
        EXPECT_EQ(mod_Brevik::CalcInAct(kYear, kMonth, 1, d(c.hired), d(c.left)), c.flag);
    }
    EXPECT_TRUE(host.boxes.empty());
}

TEST_F(BrevikTest, PutInActLCrtWritesOnlyTheFlagsThatDiffer) {
    countUpdates(QStringLiteral("pCorvalt"));
    EXPECT_TRUE(mod_Brevik::PutInActLCrt(-1));
    EXPECT_EQ(updates(), 0);

    exec(QStringLiteral("UPDATE pPerson SET DataPlec='2024-04-15' WHERE Marca=%1").arg(kMarcaIonescu));
    exec(QStringLiteral("DELETE FROM tUpdates"));
    EXPECT_TRUE(mod_Brevik::PutInActLCrt(-1));
    EXPECT_EQ(updates(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT InAct FROM pCorvalt WHERE Anul=2024 AND Luna=5 AND Marca=%1")
                         .arg(kMarcaIonescu))
                  .toInt32(),
              1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT InAct FROM pCorvalt WHERE Anul=2024 AND Luna=5 AND Marca=%1")
                         .arg(kMarcaPopescu))
                  .toInt32(),
              0);
    // The one employee: his flag is right now.
    exec(QStringLiteral("DELETE FROM tUpdates"));
    EXPECT_TRUE(mod_Brevik::PutInActLCrt(kMarcaIonescu));
    EXPECT_EQ(updates(), 0);
}

TEST_F(BrevikTest, TesaDaysCountWorkedTimeAndDelegationOnWorkingDaysOnly) {
    workingCalendar();
    // 2 Thu 0:30 and 3 Fri DL and 8 Wed 8 count; 4 Sat 8 (free), 6 Mon 0 and 7 Tue CO do not.
    dailyRow(kMarcaPopescu, {{2, "0:30"}, {3, "DL"}, {4, "8"}, {6, "0"}, {7, "CO"}, {8, "8"}});
    EXPECT_EQ(mod_Brevik::GetZileEfLucTESA_Brevik(kYear, kMonth, kMarcaPopescu, true), 3);
    EXPECT_EQ(mod_Brevik::GetZileEfLucTESA_Brevik(kYear, kMonth, kMarcaIonescu, false), 0);
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_EQ(mod_Brevik::GetZileEfLucTESA_Brevik(kYear, kMonth, kMarcaIonescu, true), 0);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, QStringLiteral("Marca 2 nu are pontaj zilnic in luna 05.2024 ..."));
}

TEST_F(BrevikTest, MinutesBooked) {
    dailyRow(kMarcaPopescu, {{10, "7:30"}});
    dailyRow(kMarcaIonescu, {{2, "CO"}, {3, "NM"}, {4, "--"}});
    EXPECT_EQ(mod_Brevik::kMinPont_Brevik(kMarcaPopescu), 450);
    EXPECT_EQ(mod_Brevik::kMinPont_Brevik(kMarcaIonescu), 0);
    EXPECT_EQ(mod_Brevik::kMinPont_Brevik(kMarcaVip), 0);
    EXPECT_TRUE(host.logged(HostServices::LogError, QStringLiteral("kMinPont_Brevik(3)")));
}

TEST_F(BrevikTest, CheckCodPonIntervCountsFilledCellsThatDiffer) {
    workingCalendar();
    // Days 3 (Fri) .. 9 (Thu), insurer from the 6th: 3 BC; 4, 5 free "--"; 6..9 BA.
    dailyRow(kMarcaPopescu,
             {{3, "BC"}, {4, "--"}, {5, ""}, {6, "CO"}, {7, "BA"}, {8, "BC"}, {9, ""}, {10, "CO"}});
    auto cal = mod_Brevik::GetRcsCaLun(kYear, kMonth);
    EXPECT_EQ(mod_Brevik::CheckCodPonInterv(3, 9, 6, kMarcaPopescu, QStringLiteral("BC"), QStringLiteral("BA"), cal),
              2);
    // The employer pays all: 7 BA differs too.
    EXPECT_EQ(mod_Brevik::CheckCodPonInterv(3, 9, 0, kMarcaPopescu, QStringLiteral("BC"), QStringLiteral("BA"), cal),
              2);
    const int before = count(QStringLiteral("pPontZi WHERE p6='CO'"));
    EXPECT_EQ(before, 1);
    EXPECT_EQ(mod_Brevik::CheckCodPonInterv(3, 9, 6, kMarcaIonescu, QStringLiteral("BC"), QStringLiteral("BA"), cal),
              0);
    EXPECT_TRUE(host.boxed(QStringLiteral("Angajatul nu are pontaj zilnic in luna de lucru ...")));
}

TEST_F(BrevikTest, UpdPontZiFromFbWritesTheCertificatesCodes) {
    workingCalendar();
    dailyRow(kMarcaPopescu, {{6, "8"}, {25, "8"}});
    auto cal = mod_Brevik::GetRcsCaLun(kYear, kMonth);
    const QString bc = QStringLiteral("BC"), ba = QStringLiteral("BA");

    // Into the next month: nothing, no message.
    EXPECT_FALSE(mod_Brevik::UpdPontZiFromFB_Brevik(d("2024-05-25").toDate(), d("2024-06-03").toDate(), Value::null(),
                                                    bc, ba, kMarcaPopescu, cal));
    EXPECT_EQ(cell(kMarcaPopescu, 25), QStringLiteral("8"));
    EXPECT_TRUE(host.boxes.empty());

    // An empty employer code stops at the first working day, nothing written.
    EXPECT_FALSE(mod_Brevik::UpdPontZiFromFB_Brevik(d("2024-05-04").toDate(), d("2024-05-08").toDate(), Value::null(),
                                                    QString(), ba, kMarcaPopescu, cal));
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text,
              QStringLiteral("Nu exista cod pontaj pentru foaia de boala platita de unitate ..."));
    EXPECT_EQ(cell(kMarcaPopescu, 4), QString());
    EXPECT_EQ(cell(kMarcaPopescu, 6), QStringLiteral("8"));

    // The insurer pays from the first day: its code on every working day.
    EXPECT_TRUE(mod_Brevik::UpdPontZiFromFB_Brevik(d("2024-05-03").toDate(), d("2024-05-07").toDate(),
                                                   d("2024-05-03"), bc, ba, kMarcaPopescu, cal));
    EXPECT_EQ(cell(kMarcaPopescu, 3), ba);
    EXPECT_EQ(cell(kMarcaPopescu, 4), QStringLiteral("--"));
    EXPECT_EQ(cell(kMarcaPopescu, 5), QStringLiteral("--"));
    EXPECT_EQ(cell(kMarcaPopescu, 6), ba);
    EXPECT_EQ(cell(kMarcaPopescu, 7), ba);

    // No insurer date: the employer's code, an empty insurer code accepted.
    EXPECT_TRUE(mod_Brevik::UpdPontZiFromFB_Brevik(d("2024-05-13").toDate(), d("2024-05-14").toDate(), Value::null(),
                                                   bc, QString(), kMarcaPopescu, cal));
    EXPECT_EQ(cell(kMarcaPopescu, 13), bc);
    EXPECT_EQ(cell(kMarcaPopescu, 14), bc);

    // The insurer from the 22nd: BC before, BA from it on.
    EXPECT_TRUE(mod_Brevik::UpdPontZiFromFB_Brevik(d("2024-05-20").toDate(), d("2024-05-23").toDate(),
                                                   d("2024-05-22"), bc, ba, kMarcaPopescu, cal));
    EXPECT_EQ(cell(kMarcaPopescu, 21), bc);
    EXPECT_EQ(cell(kMarcaPopescu, 22), ba);
    EXPECT_EQ(cell(kMarcaPopescu, 23), ba);
}

TEST_F(BrevikTest, UpdPontZiFromFbStopsOnAMissingCalendarDay) {
    workingCalendar();
    exec(QStringLiteral("DELETE FROM pCaLun WHERE Ziua=8"));
    dailyRow(kMarcaPopescu, {});
    auto cal = mod_Brevik::GetRcsCaLun(kYear, kMonth);
    EXPECT_FALSE(mod_Brevik::UpdPontZiFromFB_Brevik(d("2024-05-06").toDate(), d("2024-05-09").toDate(), Value::null(),
                                                    QStringLiteral("BC"), QString(), kMarcaPopescu, cal));
    EXPECT_TRUE(host.boxed(QStringLiteral("Nu exista ziua 8 in calendarul lunar ...")));
    EXPECT_EQ(cell(kMarcaPopescu, 6), QString());
}

TEST_F(BrevikTest, UpdPontZiFromFbInAnArchivedMonthWritesTheArchive) {
    enterArchive();
    calendar(kArchivedYear, kArchivedMonth, QStringLiteral("pArhCaLun"));
    dailyRow(kMarcaPopescu, {}, QStringLiteral("pArhPontZi"), kArchivedYear, kArchivedMonth);
    dailyRow(kMarcaPopescu, {}, QStringLiteral("pPontZi"), kArchivedYear, kArchivedMonth);
    auto cal = mod_Brevik::GetRcsCaLun(kArchivedYear, kArchivedMonth);
    EXPECT_TRUE(mod_Brevik::UpdPontZiFromFB_Brevik(d("2024-04-01").toDate(), d("2024-04-02").toDate(), Value::null(),
                                                   QStringLiteral("BC"), QString(), kMarcaPopescu, cal));
    EXPECT_EQ(count(QStringLiteral("pArhPontZi WHERE Anul=2024 AND Luna=4 AND p1='BC' AND p2='BC'")), 1);
    EXPECT_EQ(count(QStringLiteral("pPontZi WHERE p1='BC'")), 0);
    leaveArchive();
}

TEST(GetCodPonFB, CodesByTypeAndBase) {
    struct Case {
        int type, base2;
        const char* employer;
        const char* insurer;
    } cases[] = {
        {7, 1, "A2", "A3"}, {3, 0, "", "MA"}, {20, 0, "", ""}, {20, 1, "", ""}, {0, 0, "BC", "BA"},
        {13, 1, "U2", "D2"}, {1, 1, "", "CC"}, {12, 0, "BD", "BT"}, {10, 1, "", "R2"}, {2, 0, "", "IB"},
    };
    for (const Case& c : cases) {
        const auto [u, a] = mod_Brevik::GetCodPonFB(int16_t(c.type), 0, int16_t(c.base2));
        EXPECT_EQ(u, QLatin1String(c.employer)) << c.type;
        EXPECT_EQ(a, QLatin1String(c.insurer)) << c.type;
    }
}

TEST_F(BrevikTest, GetRcsDateSalOfAMissingEmployeeIsEmpty) {
    auto rs = mod_Brevik::GetRcsDateSal(kYear, kMonth, 999);
    ASSERT_TRUE(rs);
    EXPECT_TRUE(rs->IsEmpty());
    rs = mod_Brevik::GetRcsDateSal(kYear, kMonth, kMarcaPopescu);
    ASSERT_TRUE(rs && !rs->Eof());
}

// Centralisation of one row. Ore_Zi is 8 (the column's default). Cells and what
// they give:
//   2 "7:30" (450 min), 3 "8" (480 min)     -> OreEfLuc = round(930 / 60 = 15.5) = 16
//   6, 7 CO                                  -> ZConc 2
//   8 EF, 27 ED, 28 EN                       -> ZEvFam 3
//   20 OB                                    -> ZOblig 1
//   13 SP, 21 ST                             -> ZSoTeh 2
//   14 CS, 23 AE                             -> ZStudii 2
//   15 CF, 22 PN                             -> ZCFS_FV 2
//   10 NL                                    -> ZLipsa 1
//   16 IC, 24 CC                             -> ZB_ICop 2
//   9 NM                                     -> OreNemot 1 x 8 = 8
//   17 BC, 29 DL, 30 "--"                    -> nothing
class CentralisationTest : public BrevikTest {
protected:
    void SetUp() override {
        BrevikTest::SetUp();
        dailyRow(kMarcaPopescu, {{2, "7:30"}, {3, "8"},   {6, "CO"},  {7, "CO"},  {8, "EF"},  {9, "NM"},
                                 {10, "NL"}, {13, "SP"},  {14, "CS"}, {15, "CF"}, {16, "IC"}, {17, "BC"},
                                 {20, "OB"}, {21, "ST"},  {22, "PN"}, {23, "AE"}, {24, "CC"}, {27, "ED"},
                                 {28, "EN"}, {29, "DL"},  {30, "--"}});
    }
    static QString totals() {
        const QString key = QStringLiteral(" WHERE Anul=2024 AND Luna=5 AND Marca=1");
        QStringList out;
        for (const char* c : {"OreEfLuc", "ZStudii", "ZCFS_FV", "ZLipsa", "ZB_ICop", "OreNemot"})
            out << QStringLiteral("%1=%2").arg(QLatin1String(c)).arg(
                       scalar(QStringLiteral("SELECT %1 FROM pCorvalt").arg(QLatin1String(c)) + key).toDouble());
        for (const char* c : {"ZConc", "ZEvFam", "ZOblig", "ZSoTeh"})
            out << QStringLiteral("%1=%2").arg(QLatin1String(c)).arg(
                       scalar(QStringLiteral("SELECT %1 FROM pExtensii").arg(QLatin1String(c)) + key).toDouble());
        return out.join(QLatin1Char(' '));
    }
};

const char* kCentralised =
    "OreEfLuc=16 ZStudii=2 ZCFS_FV=2 ZLipsa=1 ZB_ICop=2 OreNemot=8 ZConc=2 ZEvFam=3 ZOblig=1 ZSoTeh=2";

TEST_F(CentralisationTest, WritesTheMonthColumnsAndAgainTheSame) {
    mod_Brevik::RunSP_pSP_CentralizarePontaj(kMarcaPopescu);
    EXPECT_EQ(totals(), QLatin1String(kCentralised));
    mod_Brevik::RunSP_pSP_CentralizarePontaj(kMarcaPopescu);
    EXPECT_EQ(totals(), QLatin1String(kCentralised));
    EXPECT_TRUE(host.logged(HostServices::LogDebug, QStringLiteral("Start")));
    EXPECT_TRUE(host.logged(HostServices::LogDebug, QStringLiteral("Finish")));
    EXPECT_FALSE(host.logged(HostServices::LogError, QString()));
}

TEST_F(CentralisationTest, RunsInsideTheCallersTransaction) {
    const QString before = totals();
    DBConn->BeginTrans();
    // The open transaction holds the write lock: a second connection could not write.
    exec(QStringLiteral("UPDATE pCorvalt SET Retea=7 WHERE Anul=2024 AND Luna=5 AND Marca=1"));
    mod_Brevik::RunSP_pSP_CentralizarePontaj(kMarcaPopescu);
    EXPECT_EQ(totals(), QLatin1String(kCentralised));
    EXPECT_FALSE(host.logged(HostServices::LogError, QString()));
    DBConn->RollbackTrans();
    EXPECT_EQ(totals(), before);
}

TEST_F(CentralisationTest, FailureIsLogged) {
    mod_Brevik::RunSP_pSP_CentralizarePontaj(kMarcaIonescu);  // no row: nothing written, no error
    EXPECT_FALSE(host.logged(HostServices::LogError, QString()));
    exec(QStringLiteral("UPDATE CFGCorvalt SET Curent=0"));
    mod_Brevik::RunSP_pSP_CentralizarePontaj(kMarcaPopescu);
    EXPECT_TRUE(host.logged(HostServices::LogError, QStringLiteral("Eroare mod_Brevik::RunSP_pSP_CentralizarePontaj")));
}

}  // namespace

}  // namespace corvalt::time

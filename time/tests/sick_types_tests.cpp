// The sick-leave types, the certificate's amounts and the computations that need no
// database: daily base, daily amount, calendar days.
#include <gtest/gtest.h>

#include <QFile>

#include "pay/myModSF.h"
#include "platform/value/testing/TestFolders.h"
#include "time/sickleave/ClcFB.h"
#include "time/sickleave/mod_FB.h"
#include "time/tests/sick_support.h"

namespace corvalt::time {

namespace {

using corvalt::Currency;
using mod_FB::FoaieBoala;

// Amounts in the tables are written as text, so values such as 999999.9991 or 0.0003 never pass
// through a double literal on their way to the comparison.
Currency cur(const char* text) {
    return Currency::parse(QLatin1String(text));
}

// The month, the archive flag and the detail level are globals that the tests change directly.
// SetUp therefore puts every test in May 2024, outside the archive, whatever the test before it
// left behind.
class SickTypesTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        sicktest::SetupSickLeave();
        // Set after SetupSickLeave, so these values are the last ones written before the test body
        // runs.
        GCf_A_s = 2024;
        GCf_L_s = 5;
        InArh = false;
    }
    void TearDown() override {
        sicktest::SetupSickLeave();
        HostTest::TearDown();
    }
    // Changes the globals for the rest of the test, not for one call. A test that goes on in the
    // usual month has to set it back, as AmountsOfTheCertificateByLevel does.
    static void month(int year, int m) {
        GCf_A_s = int16_t(year);
        GCf_L_s = int16_t(m);
    }
};

TEST_F(SickTypesTest, IndemnityCodeOfEveryTypeIndex) {
    // The position is the type index. A code does not lead back to one index: "03" stands at 6 and
    // 11, "02" at 7 and 15, "04" at 8 and 16, so code that needs the type must keep the index.
    const char* codes[] = {"01", "00", "09", "08", "06", "07", "03", "02", "04", "05", "15", "03",
                           "12", "13", "14", "02", "04", "10", "11", "91", "51", "16", "92", "17"};
    for (int16_t i = 0; i < 24; ++i) EXPECT_EQ(mod_FB::GetCodIAS(i), QLatin1String(codes[i])) << i;
    // 24 is the first index past the table. QString() compares equal to a null and to an empty
    // string, so either answer passes.
    EXPECT_EQ(mod_FB::GetCodIAS(24), QString());
    EXPECT_EQ(mod_FB::GetCodIAS(-1), QString());
}

TEST_F(SickTypesTest, PaymentRowByTypeMonthEmergencyAndEpisode) {
    struct Case {
        int year, month;
        int16_t tip, urg;
        int32_t days;
        const char* row;
    };
    // From August 2025 type 0 goes by days: up to 7 gives row 17, zero and negative counts
    // included, 8 to 14 gives row 16, and 15 or more gives row 0. With the emergency flag, types
    // 6, 7 and 8 move to row 11. Types 11, 15 and 16 are on row 11 without it.
    const Case cases[] = {
        // Ordinary illness: row 0 up to July 2025, then by the episode's length.
        {2025, 7, 0, 0, 3, "0"},   {2025, 7, 0, 0, 7, "0"},   {2025, 7, 0, 0, 8, "0"},
        {2025, 7, 0, 0, 14, "0"},  {2025, 7, 0, 0, 15, "0"},  {2025, 8, 0, 0, 3, "17"},
        {2025, 8, 0, 0, 7, "17"},  {2025, 8, 0, 0, 8, "16"},  {2025, 8, 0, 0, 14, "16"},
        {2025, 8, 0, 0, 15, "0"},  {2025, 8, 0, 0, 0, "17"},  {2025, 8, 0, 0, -2, "17"},
        {2026, 1, 0, 0, 99, "0"},
        // The emergency pairs.
        {2024, 5, 6, 0, 5, "6"},   {2024, 5, 6, 1, 5, "11"},  {2024, 5, 7, 0, 5, "7"},
        {2024, 5, 7, 1, 5, "11"},  {2024, 5, 8, 0, 5, "8"},   {2024, 5, 8, 1, 5, "11"},
        {2024, 5, 11, 0, 5, "11"}, {2024, 5, 15, 0, 5, "11"}, {2024, 5, 16, 0, 5, "11"},
        // The emergency flag moves no other type.
        {2024, 5, 4, 1, 5, "4"},   {2025, 8, 0, 1, 3, "17"},
        // The rest by the table; outside 0-23 row 0.
        {2024, 5, 1, 0, 5, "1"},   {2024, 5, 2, 0, 5, "2"},   {2024, 5, 19, 0, 5, "2"},
        {2024, 5, 3, 0, 5, "3"},   {2024, 5, 12, 0, 5, "4"},  {2024, 5, 14, 0, 5, "4"},
        {2024, 5, 5, 0, 5, "5"},   {2024, 5, 20, 0, 5, "5"},  {2024, 5, 9, 0, 5, "9"},
        {2024, 5, 10, 0, 5, "10"}, {2024, 5, 13, 0, 5, "0"},  {2024, 5, 17, 0, 5, "12"},
        {2024, 5, 18, 0, 5, "12"}, {2024, 5, 21, 0, 5, "13"}, {2024, 5, 22, 0, 5, "14"},
        {2024, 5, 23, 0, 5, "15"}, {2024, 5, 24, 0, 5, "0"},  {2024, 5, -1, 1, 5, "0"},
    };
    for (const Case& c : cases) {
        // GetRandFB has no date argument, so the month of the case can reach it only through the
        // globals and must be set before the call.
        month(c.year, c.month);
        EXPECT_EQ(mod_FB::GetRandFB(c.tip, 1, c.urg, c.days), QLatin1String(c.row))
            << c.year << "-" << c.month << " type " << c.tip << " urg " << c.urg << " days " << c.days;
    }
}

TEST_F(SickTypesTest, StoredCodeLeftBlankReadsAsTheTypesCode) {
    // Spaces and a null string both count as blank and give way to the type's code. A filled code
    // wins even when it differs from the type's: "05" stays for type 0, whose own code is "01".
    // Blank with an index past the table stays empty.
    EXPECT_EQ(mod_FB::CodIASEfectiv(QStringLiteral("  "), 12), QStringLiteral("12"));
    EXPECT_EQ(mod_FB::CodIASEfectiv(QString(), 22), QStringLiteral("92"));
    EXPECT_EQ(mod_FB::CodIASEfectiv(QStringLiteral("05"), 0), QStringLiteral("05"));
    EXPECT_EQ(mod_FB::CodIASEfectiv(QStringLiteral(" "), 24), QString());
}

QString golden(const char* name) {
    QFile f(corvalt::testing::testFolder("CORVALT_TIME_GOLDEN", "/") + QLatin1String(name));
    // ASSERT_TRUE needs a void function, so a file that does not open is recorded as a failure
    // here and the caller then compares with an empty text.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return QString::fromUtf8(f.readAll());
}

TEST_F(SickTypesTest, TypeListsOfBothLevels) {
    EXPECT_EQ(mod_FB::ListaTipuriSimpla(), golden("sick_types_simple.txt"));
    // The detailed list depends on this switch, so the test sets both values itself and does not
    // rely on the one it starts with.
    GCf_Ordin1166Din2022 = 0;
    EXPECT_EQ(mod_FB::ListaTipuriDetaliata(), golden("sick_types_detailed.txt"));
    // Counted apart from the golden comparison, so an entry lost from the list and from its golden
    // file alike still fails.
    EXPECT_EQ(mod_FB::ListaTipuriDetaliata().count(QLatin1Char(';')), 22);
    GCf_Ordin1166Din2022 = 1;
    EXPECT_EQ(mod_FB::ListaTipuriDetaliata(), golden("sick_types_detailed_ordin.txt"));
}

// ---- the amounts of one certificate ----

TEST_F(SickTypesTest, CertificateAmounts) {
    // One certificate per case: level, iCop2DTM and rotFB are globals, the middle fields are the
    // arguments of kSumeFB, and lbu to tot are the expected parts and their total.
    struct Case {
        const char* what;
        int16_t level, iCop2DTM;
        const char* rotFB;
        int16_t tip, pr, acc;
        const char *baza, *bzZClc;
        int16_t zbu, zbuMaj, zba, zbaMaj, procMaj;
        const char *difU, *difA;
        const char *lbu, *lbuMaj, *lba, *lbaMaj, *tot;
    };
    // With the step 10, 225 + 150 = 375 goes up to 380, and the parts follow in proportion: 225 *
    // 380 / 375 = 228 and 150 * 380 / 375 = 152. In the increased case a day adds 25 % of 75, that
    // is 18.75. The employer's part is 225 + 2 * 18.75 = 262.5, rounded to 263, of which 37.5,
    // rounded to 38, is the increase. The total, 432, is 263 + 169, so the increases are not added
    // a second time.
    const Case cases[] = {
        {"75 % of 100.00, 3 + 2 days", 1, 0, "0", 0, 75, 1, "100", "0", 3, 0, 2, 0, 0, "0", "0",
         "225", "0", "150", "0", "375"},
        {"the total rounded up to 10, split in proportion", 1, 0, "10", 0, 75, 1, "100", "0", 3, 0, 2, 0, 0, "0",
         "0", "228", "0", "152", "0", "380"},
        {"a total already a multiple of the step stays", 1, 0, "5", 0, 75, 1, "100", "0", 3, 0, 2, 0, 0, "0", "0",
         "225", "0", "150", "0", "375"},
        {"the daily amount typed is used when not accepted", 1, 0, "0", 0, 75, 0, "100", "61.3333", 3, 0, 0, 0, 0,
         "0", "0", "184", "0", "0", "0", "184"},
        {"the simple level always takes the percentage", 0, 0, "0", 0, 75, 0, "100", "61.3333", 3, 0, 0, 0, 0, "0",
         "0", "225", "0", "0", "0", "225"},
        {"each part rounds half up to a whole unit", 1, 0, "0", 0, 75, 1, "1", "0", 2, 0, 0, 0, 0, "0", "0", "2",
         "0", "0", "0", "2"},
        {"increased days add their percentage", 0, 0, "0", 0, 75, 0, "100", "0", 3, 2, 2, 1, 25, "0", "0", "263",
         "38", "169", "19", "432"},
        {"differences pass through and stay out of the total", 1, 0, "0", 0, 75, 1, "100", "0", 1, 0, 1, 0, 0,
         "12.5", "-3", "75", "0", "75", "0", "150"},
        {"type 1 paid outside the payroll gives all 0", 1, 1, "10", 1, 85, 1, "100", "0", 3, 0, 2, 0, 0, "12",
         "4", "0", "0", "0", "0", "0"},
        {"type 1 otherwise paid as any", 1, 0, "0", 1, 85, 1, "100", "0", 0, 0, 2, 0, 0, "0", "0", "0", "0",
         "170", "0", "170"},
    };
    for (const Case& c : cases) {
        // All three globals are written for every case, before MonthParams::Current() is taken in
        // the call below, so no case inherits a level or a step from the one before it.
        GCf_CuDetFB = c.level;
        GCf_iCop2DTM = c.iCop2DTM;
        GCf_RotFB = cur(c.rotFB);
        // The arguments go by position and many share the type int16_t, so two swapped day counts
        // would still compile.
        const myModSF::SumeFB s =
            myModSF::kSumeFB(MonthParams::Current(), c.tip, c.pr, c.acc, cur(c.baza), cur(c.bzZClc), c.zbu,
                             c.zbuMaj, c.zba, c.zbaMaj, c.procMaj, cur(c.difU), cur(c.difA));
        EXPECT_EQ(s.LBU, cur(c.lbu)) << c.what;
        EXPECT_EQ(s.LBUMaj, cur(c.lbuMaj)) << c.what;
        EXPECT_EQ(s.LBA, cur(c.lba)) << c.what;
        EXPECT_EQ(s.LBAMaj, cur(c.lbaMaj)) << c.what;
        EXPECT_EQ(s.LBTot, cur(c.tot)) << c.what;
        // Type 1 with iCop2DTM above 0 loses its differences as well. Elsewhere they pass
        // unrounded and are summed apart: 12.5 and -3 give LBDifTot 9.5 while LBTot stays 150.
        const bool zero = c.iCop2DTM > 0 && c.tip == 1;
        EXPECT_EQ(s.LBU_diferente, zero ? Currency() : cur(c.difU)) << c.what;
        EXPECT_EQ(s.LBA_diferente, zero ? Currency() : cur(c.difA)) << c.what;
        EXPECT_EQ(s.LBDifTot, zero ? Currency() : cur(c.difU) + cur(c.difA)) << c.what;
    }
}

// ---- daily base and daily amount ----

TEST_F(SickTypesTest, DailyBase) {
    struct Case {
        const char* what;
        int year, month;
        const char* sLuni;
        int16_t z, introMan;
        bool ok;
        const char *baza, *sLuniAfter;
    };
    // The base is SLuniFB / zClcFB: 1000 / 6 gives 166.6667 or 166.67 by month. The limit is
    // checked before rounding: 999999.999 / 10 = 99999.9999 passes and is then stored as 100000,
    // while 999999.9991 / 10 = 99999.99991 is refused.
    const Case cases[] = {
        {"the limit itself is accepted", 2024, 5, "999999.999", 10, 0, true, "100000", "999999.999"},
        {"just above the limit is refused", 2024, 5, "999999.9991", 10, 0, false, "0", "0"},
        {"four decimals up to January 2011", 2011, 1, "1000", 6, 0, true, "166.6667", "1000"},
        {"two decimals from February 2011", 2011, 2, "1000", 6, 0, true, "166.67", "1000"},
        {"a half rounds up", 2024, 5, "0.5", 4, 0, true, "0.13", "0.5"},
        {"a half rounds up in four decimals", 2010, 12, "0.0005", 10, 0, true, "0.0001", "0.0005"},
        {"no base days give 0", 2024, 5, "3000", 0, 0, true, "0", "3000"},
        {"negative base days give 0", 2024, 5, "3000", -1, 0, true, "0", "3000"},
        {"a base typed by hand stays", 2024, 5, "3000", 10, 1, true, "123.45", "3000"},
        {"a base typed by hand stays beyond the limit", 2024, 5, "9999999", 1, 1, true, "123.45", "9999999"},
    };
    for (const Case& c : cases) {
        // The boxes are judged per case, none or exactly one, so those of the previous case must
        // go first.
        host.clear();
        month(c.year, c.month);
        FoaieBoala fb;
        fb.SLuniFB = cur(c.sLuni);
        fb.zClcFB = c.z;
        fb.IntroMan = c.introMan;
        // A value that no division in the table yields. Finding it afterwards means the base was
        // left alone, as with IntroMan set.
        fb.BazaZil = cur("123.45");
        EXPECT_EQ(mod_FB::ClcBazaZil(fb), c.ok) << c.what;
        EXPECT_EQ(fb.BazaZil, cur(c.baza)) << c.what;
        EXPECT_EQ(fb.SLuniFB, cur(c.sLuniAfter)) << c.what;
        if (c.ok) {
            EXPECT_TRUE(host.boxes.empty()) << c.what;
        } else {
            // Stops the test before boxes[0] is read from an empty list.
            ASSERT_EQ(host.boxes.size(), 1u) << c.what;
            EXPECT_EQ(host.boxes[0].text,
                      QStringLiteral("Depasire limite ...  Suma pe luni si baza zilnica se pun pe 0\r\r"
                                     "Baza zilnica de calcul prea mare (max. 99999.9999)"));
            EXPECT_EQ(host.boxes[0].title, QStringLiteral("Corvalt"));
            EXPECT_EQ(host.boxes[0].flags, 48);
        }
    }
}

TEST_F(SickTypesTest, DailyAmountAndItsPercentage) {
    struct Case {
        const char* what;
        const char* codIAS;
        int16_t tip, urg, recalc, acc;
        bool archived;
        int16_t prAfter;
        const char *sumaClc, *bzZClc;
    };
    // BazaZil 123.45, PrClcFB typed 50, the amount typed 10.
    const Case cases[] = {
        {"code 03 takes the percentage of its row", "03", 6, 0, 1, 1, false, 80, "98.76", "98.76"},
        {"with the emergency the row of the pair", "03", 6, 1, 1, 1, false, 100, "123.45", "123.45"},
        {"code 01 keeps the typed percentage", "01", 0, 0, 1, 1, false, 50, "61.725", "61.725"},
        {"code 07 keeps the typed percentage", "07", 5, 0, 1, 1, false, 50, "61.725", "61.725"},
        {"a percentage not following the type stays", "03", 6, 0, 0, 1, false, 50, "61.725", "61.725"},
        {"an archived month keeps it", "03", 6, 0, 1, 1, true, 50, "61.725", "61.725"},
        {"an amount not accepted stays as typed", "03", 6, 0, 1, 0, false, 80, "98.76", "10"},
    };
    for (const Case& c : cases) {
        InArh = c.archived;
        FoaieBoala fb;
        fb.CodIAS = QLatin1String(c.codIAS);
        fb.CodBoala = c.tip;
        fb.Urg_MC = c.urg;
        fb.RecalculProcFB = c.recalc;
        fb.AccBzZClc = c.acc;
        fb.BazaZil = cur("123.45");
        fb.PrClcFB = 50;
        fb.BzZClc = cur("10");
        EXPECT_TRUE(mod_FB::ClcSumaZil(fb)) << c.what;
        EXPECT_EQ(fb.PrClcFB, c.prAfter) << c.what;
        EXPECT_EQ(fb.SumaZilClc, cur(c.sumaClc)) << c.what;
        EXPECT_EQ(fb.BzZClc, cur(c.bzZClc)) << c.what;
    }
    InArh = false;
}

TEST_F(SickTypesTest, DailyAmountRoundsHalfUpToFourDecimals) {
    FoaieBoala fb;
    fb.CodIAS = QStringLiteral("01");
    fb.PrClcFB = 75;
    fb.BazaZil = cur("0.0003");  // 0.000225
    fb.AccBzZClc = 1;
    // 0.000225 must go down to 0.0002, which rules out rounding up. The exact half below, 0.00015,
    // must go up to 0.0002, which rules out cutting off the decimals.
    mod_FB::ClcSumaZil(fb);
    EXPECT_EQ(fb.SumaZilClc, cur("0.0002"));
    fb.BazaZil = cur("0.0002");  // 0.00015
    mod_FB::ClcSumaZil(fb);
    EXPECT_EQ(fb.SumaZilClc, cur("0.0002"));
}

TEST_F(SickTypesTest, AmountsOfTheCertificateByLevel) {
    // The simple level pays the percentage of the row numbered by the type index.
    GCf_CuDetFB = 0;
    FoaieBoala fb;
    fb.CodBoala = 6;
    fb.BazaZil = cur("100");
    fb.ZBU = 2;
    fb.PrClcFB = 10;  // not used at this level
    fb.LBU_diferente = cur("5");
    // The result comes back twice: the amounts are written into the certificate and also returned.
    // The difference of 5 stays out of SumaPlatita, which is 2 days of 80 = 160.
    const myModSF::SumeFB s = mod_FB::ClcSumeFB(fb);
    EXPECT_EQ(fb.LBU, cur("160"));  // row 6: 80 %
    EXPECT_EQ(fb.LBA, Currency());
    EXPECT_EQ(fb.SumaPlatita(), cur("160"));
    EXPECT_EQ(fb.SumaDiferente(), cur("5"));
    EXPECT_EQ(s.LBDifTot, cur("5"));

    // The type index stays the row: no episode rows from August 2025, no emergency row.
    month(2025, 8);
    FoaieBoala o;
    o.CodBoala = 0;
    o.BazaZil = cur("100");
    o.ZBU = 1;
    mod_FB::ClcSumeFB(o);
    EXPECT_EQ(o.LBU, cur("75"));  // row 0, not row 17
    // The same certificate is computed again while the month is still August 2025, so its earlier
    // result of 160 must come out unchanged.
    fb.Urg_MC = 1;
    mod_FB::ClcSumeFB(fb);
    EXPECT_EQ(fb.LBU, cur("160"));  // row 6, not row 11
    month(2024, 5);

    // The detailed level computes the base and the daily amount first.
    GCf_CuDetFB = 1;
    FoaieBoala d;
    d.CodBoala = 6;
    d.CodIAS = QStringLiteral("03");
    d.SLuniFB = cur("3000");
    d.zClcFB = 30;
    d.RecalculProcFB = 1;
    d.AccBzZClc = 1;
    d.ZBU = 1;
    d.ZBA = 2;
    // The steps feed one another: 3000 / 30 = 100 is the base, row 6 turns the percentage into 80,
    // the accepted daily amount becomes 80, and 1 and 2 days give 80 and 160. Neither the base nor
    // the percentage is filled in beforehand.
    mod_FB::ClcSumeFB(d);
    EXPECT_EQ(d.BazaZil, cur("100"));
    EXPECT_EQ(d.PrClcFB, 80);
    EXPECT_EQ(d.BzZClc, cur("80"));
    EXPECT_EQ(d.LBU, cur("80"));
    EXPECT_EQ(d.LBA, cur("160"));
}

// ---- calendar days ----

TEST_F(SickTypesTest, CalendarDaysOfACertificate) {
    struct Case {
        const char *from, *to;
        int16_t days;
    };
    // Both ends count, so one day gives 1 and 1 to 31 May gives 31. An end before the start, an
    // interval over two months, a day 00 or an empty date gives 0, never a negative count.
    const Case cases[] = {
        {"2024-05-01", "2024-05-31", 31}, {"2024-05-10", "2024-05-10", 1}, {"2024-05-10", "2024-05-09", 0},
        {"2024-04-20", "2024-04-30", 11},  // an earlier month, in one calendar month
        {"2024-04-10", "2024-04-09", 0},   {"2024-04-25", "2024-05-05", 0},  // across months
        {"2024-02-01", "2024-02-29", 29},  {"2024-05-00", "2024-05-00", 0},  // a new certificate's dates
        {"", "2024-05-03", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mod_FB::ClcZCalFB(QLatin1String(c.from), QLatin1String(c.to)), c.days) << c.from << " " << c.to;
}

}  // namespace

}  // namespace corvalt::time

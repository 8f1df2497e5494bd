// The checks of a certificate's fields, its day counts and its payers, and the
// split of its working days for the payroll run.
#include "codes/tests/codetables_support.h"
#include "data/DBRecordset.h"
#include "time/sickleave/VerifFB.h"
#include "time/tests/sick_support.h"

namespace corvalt::time {

using corvalt::Value;

namespace {

class SickChecksTest : public sicktest::SickTest {
protected:
    // A certificate that breaks none of the rules: Monday 6 to Friday 10 May 2024, inside the
    // fixture's working month, which the field check reads from globals. Each case spoils a copy
    // of it, so a non-zero result comes from that case's change alone.
    static mod_FB::CampuriFB valid() {
        mod_FB::CampuriFB c;
        c.codIAS = QStringLiteral("01");
        c.serie = QStringLiteral("CCMAM");
        c.numar = QStringLiteral("123");
        c.dataInc = QStringLiteral("2024-05-06");
        c.dataSf = QStringLiteral("2024-05-10");
        return c;
    }
};

// The result is the number of the first rule broken, 0 when none is, so the order of the checks is
// part of what is tested. A last day of 30 April breaks two rules, being outside May and before 6
// May, and must give 5, not 6.
TEST_F(SickChecksTest, FieldsInTheOrderOfTheirChecks) {
    using F = std::function<void(mod_FB::CampuriFB&)>;
    struct Case {
        const char* what;
        F change;
        int16_t result;
    } cases[] = {
        {"valid", [](mod_FB::CampuriFB&) {}, 0},
        {"no code", [](mod_FB::CampuriFB& c) { c.codIAS = QStringLiteral("  "); }, 1},
        {"no series", [](mod_FB::CampuriFB& c) { c.serie = QStringLiteral(" "); }, 2},
        {"no number", [](mod_FB::CampuriFB& c) { c.numar.clear(); }, 3},
        {"code 00 without series, number and initial ones",
         [](mod_FB::CampuriFB& c) {
             // Code "00" lifts four demands at once: series and number (2, 3) and, with inContin
             // set, the initial series and number (9, 10).
             c.codIAS = QStringLiteral("00");
             c.serie.clear();
             c.numar.clear();
             c.inContin = 1;
         },
         0},
        {"first day in April", [](mod_FB::CampuriFB& c) { c.dataInc = QStringLiteral("2024-04-30"); }, 4},
        {"first day in June", [](mod_FB::CampuriFB& c) {
             // The last day has to move along with the first. Left at 10 May it would come before
             // 3 June, and the case would no longer show that a later month passes where April is
             // refused.
             c.dataInc = QStringLiteral("2024-06-03");
             c.dataSf = QStringLiteral("2024-06-05");
         }, 0},
        {"last day in April", [](mod_FB::CampuriFB& c) { c.dataSf = QStringLiteral("2024-04-30"); }, 5},
        {"last before first", [](mod_FB::CampuriFB& c) { c.dataSf = QStringLiteral("2024-05-05"); }, 6},
        {"manual negative sum", [](mod_FB::CampuriFB& c) {
             // The days of the calculation are missing here too, as in the next case, so 7 also
             // shows that the sum is judged before the days.
             c.introMan = 1;
             c.sumaLuni = -1;
         }, 7},
        {"manual without days", [](mod_FB::CampuriFB& c) {
             c.introMan = 1;
             c.sumaLuni = 1000;
         }, 8},
        {"not manual: negative sum and no days pass", [](mod_FB::CampuriFB& c) {
             // The same values that give 7 and 8 above pass here because introMan stays unset:
             // both rules hold for a base typed by hand.
             c.sumaLuni = -1;
             c.zileCalcul = 0;
         }, 0},
        {"continuation without initial series", [](mod_FB::CampuriFB& c) {
             // The initial number is filled in so that the series is the one thing missing; the
             // next case does the reverse.
             c.inContin = 1;
             c.numarI = QStringLiteral("1");
         }, 9},
        {"continuation without initial number", [](mod_FB::CampuriFB& c) {
             c.inContin = 1;
             c.serieI = QStringLiteral("S");
         }, 10},
        {"code 05 without contagion code", [](mod_FB::CampuriFB& c) { c.codIAS = QStringLiteral("05"); }, 11},
        {"code 51 without contagion code, with an emergency code", [](mod_FB::CampuriFB& c) {
             // The emergency code does not stand in for the contagion code.
             c.codIAS = QStringLiteral("51");
             c.codUrg = QStringLiteral("U1");
         }, 11},
        {"code 06 without emergency code", [](mod_FB::CampuriFB& c) { c.codIAS = QStringLiteral("06"); }, 12},
        {"code 06 with its emergency code", [](mod_FB::CampuriFB& c) {
             c.codIAS = QStringLiteral("06");
             c.codUrg = QStringLiteral("U1");
         }, 0},
    };
    for (const Case& k : cases) {
        mod_FB::CampuriFB c = valid();
        k.change(c);
        EXPECT_EQ(mod_FB::VerifCampuriFB(c, nullptr), k.result) << k.what;
    }
    // With a null answers pointer the check returns its number and shows nothing.
    EXPECT_TRUE(host.boxes.empty());
    // July against August 2007 for the contagion code; the box only when asked.
    for (int month : {7, 8}) {
        // The working month has to follow the dates, or the month rule (4) could answer before the
        // contagion rule is reached.
        GCf_A_s = 2007;
        GCf_L_s = int16_t(month);
        mod_FB::CampuriFB c = valid();
        c.codIAS = QStringLiteral("05");
        // The month is padded to two digits, 7 giving "2007-07-02", to keep the yyyy-MM-dd form.
        c.dataInc = QStringLiteral("2007-%1-02").arg(month, 2, 10, QLatin1Char('0'));
        c.dataSf = QStringLiteral("2007-%1-03").arg(month, 2, 10, QLatin1Char('0'));
        EXPECT_EQ(mod_FB::VerifCampuriFB(c, &mod_FB::BoxAnswers()), month == 7 ? 0 : 11) << month;
    }
    // One box for the two rounds: July passes silently, August is refused and says why.
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, QStringLiteral("Eroare foi boala: va rugam verificati datele introduse...\r\r"
                                                 "Ar trebui sa completati codul de boala contagioasa gr. A ..."));
    EXPECT_EQ(host.boxes[0].flags, 48);
    // The loop leaves August 2007 in these globals; they outlive the loop, so the fixture's month
    // is put back.
    GCf_A_s = corvalt::fixture::kYear;
    GCf_L_s = corvalt::fixture::kMonth;
}

// Paid days may use up what the unpaid ones leave: 3 + 4 = 7 of 10 - 3 = 7 passes, 4 + 4 = 8 gives
// 2. The parts may not exceed their whole: u50 of 2.5 or uMaj of 3 against u = 2 gives 3 or 4,
// aMaj of 3 against a = 2 gives 5. A u50 of 1 passes alone but gives 6 once uMaj or aMaj is 1 as
// well.
TEST_F(SickChecksTest, InequalitiesOfTheDays) {
    struct Case {
        int cal, lnp, u;
        double u50;
        int uMaj, a, aMaj;
        int16_t result;
    } cases[] = {
        {10, 3, 3, 0, 0, 4, 0, 0}, {2, 3, 0, 0, 0, 0, 0, 1}, {10, 3, 4, 0, 0, 4, 0, 2},
        {10, 0, 2, 2.5, 0, 0, 0, 3}, {10, 0, 2, 0, 3, 0, 0, 4}, {10, 0, 0, 0, 0, 2, 3, 5},
        {10, 0, 2, 1, 0, 2, 0, 0}, {10, 0, 2, 1, 0, 2, 1, 6}, {10, 0, 2, 1, 1, 2, 0, 6},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mod_FB::VerifInegalitatiFB(c.cal, c.lnp, c.u, c.u50, c.uMaj, c.a, c.aMaj, nullptr), c.result)
            << c.cal << " " << c.lnp << " " << c.u << " " << c.a;
    codes::testing::ProgramBoxes boxes;
    // The third row again, now with answers to speak through: the result is the same 2, and the
    // text appears.
    EXPECT_EQ(mod_FB::VerifInegalitatiFB(10, 3, 4, 0, 0, 4, 0, &mod_FB::BoxAnswers()), 2);
    EXPECT_EQ(boxes.texts.join('/').contains(QStringLiteral("Zile platite > zile disponibile")), true)
        << boxes.texts.join('/').toStdString();
}

// The payer type decides what the fund's start date may be. Type 13 takes none, or one within the
// certificate; type 1 needs exactly the first day; type 6 must have none; type 18 is refused with
// or without one. The date 1899-12-30 counts as no date, like the empty text. 30 April is outside
// both month and certificate, and the month is what gets named.
TEST_F(SickChecksTest, PayersAndTheFundsStartDate) {
    // Type 1 (row 1): the fund alone; type 18 (row 12): nobody; type 13 (row 0): both;
    // type 6 (row 6): the employer alone.
    struct Case {
        int16_t type;
        const char* from;
        bool result;
        const char* box;  // null: none
    } cases[] = {
        {1, "", false, "Foaia de boala nu poate fi platita decat de asigurari ..."},
        {18, "", false, "Foaia de boala nu poate fi platita de nicaieri ..."},
        {13, "", true, nullptr},
        {13, "1899-12-30", true, nullptr},
        {13, "2024-04-30", false, "Data de inceput a platii de catre asigurari nu e in luna de lucru ..."},
        {13, "2024-05-13", false, "Data de inceput a platii de catre asigurari nu e in intervalul foii de boala ..."},
        {6, "2024-05-07", false, "Foaia de boala poate fi platita numai de unitate, dar data platii de asigurari nenula ..."},
        {18, "2024-05-07", false, "Foaia de boala nu poate fi platita de nicaieri ..."},
        {1, "2024-05-06", true, nullptr},
        {1, "2024-05-07", false,
         "Foaia de boala poate fi platita numai de asigurari, data data de inceput difera de data platii ..."},
        {13, "2024-05-08", true, nullptr},
    };
    for (const Case& c : cases) {
        // Boxes pile up in the host, so they are emptied to let the count below speak for this
        // case alone.
        host.boxes.clear();
        EXPECT_EQ(mod_FB::VerifPlataFB(QStringLiteral("2024-05-06"), QStringLiteral("2024-05-10"), QLatin1String(c.from),
                                       c.type, 0, 0, 5),
                  c.result)
            << c.type << " " << c.from;
        if (c.box) {
            // Stops the test before boxes[0] is read from an empty list.
            ASSERT_EQ(host.boxes.size(), 1u) << c.type << " " << c.from;
            EXPECT_EQ(host.boxes[0].text, QLatin1String(c.box));
        } else {
            EXPECT_TRUE(host.boxes.empty()) << c.type << " " << c.from;
        }
    }
    // A missing first day: refused without a box.
    host.boxes.clear();
    EXPECT_FALSE(mod_FB::VerifPlataFB(QString(), QStringLiteral("2024-05-10"), QStringLiteral("2024-05-08"), 13, 0, 0, 5));
    EXPECT_TRUE(host.boxes.empty());
}

// Both counts travel in one number: the fund's days times 65536 plus the employer's. With the fund
// paying from Wednesday 8 May, it has 8, 9 and 10 May and the employer 6 and 7 May: 3 * 65536 + 2
// = 196610. The start date matters for type 13 alone; type 6 ignores it and type 1 does without
// it.
TEST_F(SickChecksTest, SplitOfTheWorkingDaysForThePayroll) {
    workingCalendar();  // May 2024, weekends free
    struct Case {
        int16_t type;
        const char* from;
        std::optional<int32_t> packed;
    } cases[] = {
        {13, "'2024-05-08'", 3 * 65536 + 2},  // both pay, the fund from the third working day
        {13, "'2024-05-06'", 5 * 65536 + 0},  // the fund from the first day
        {13, "NULL", 5},                      // no start date: the employer
        {6, "'2024-05-08'", 5},               // the employer alone
        {1, "NULL", 5 * 65536},               // the fund alone
        {18, "NULL", 0},                      // nobody
    };
    for (const Case& c : cases) {
        // The values are SQL literals carrying their own quotes, which lets NULL go in as a real
        // null and not as text.
        const int id = store(1, {{"CodBoala", QString::number(c.type)}, {"D_InFB", "'2024-05-06'"},
                                 {"D_SfFB", "'2024-05-10'"}, {"D_PlAsig", QLatin1String(c.from)}});
        // Selected by its id, because the rows stored by earlier cases belong to the same employee
        // and are still there.
        auto rs = DBConn->Execute(QStringLiteral("SELECT * FROM pFoiBoala WHERE Id_FB=%1").arg(id));
        EXPECT_EQ(mod_FB::GetZileLucFB(rs), c.packed) << c.type << " " << c.from;
    }
    // Without a month calendar the count fails: no split at all.
    exec(QStringLiteral("DROP VIEW pV_PontatiAbsent"));  // it reads the calendar
    exec(QStringLiteral("DROP TABLE pCaLun"));
    const int id = store(1, {{"CodBoala", "13"}, {"D_InFB", "'2024-05-06'"}, {"D_SfFB", "'2024-05-10'"}});
    auto rs = DBConn->Execute(QStringLiteral("SELECT * FROM pFoiBoala WHERE Id_FB=%1").arg(id));
    // No value is not the same as 0: type 18 above gives 0, a split in which nobody pays, while
    // here the days could not be counted.
    EXPECT_EQ(mod_FB::GetZileLucFB(rs), std::nullopt);
}

}  // namespace

}  // namespace corvalt::time

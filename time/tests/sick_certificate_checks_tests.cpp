// The rules a certificate is judged by, run without its window: what each says to
// the clerk, what he is asked, and whether the save may go on. The month is the
// fixture's May 2024, taken as 31 calendar days and 21 working days.
#include <QDate>
#include <QScopedValueRollback>
#include <QStringList>

#include <vector>

#include "time/sickleave/CertificateChecks.h"
#include "time/sickleave/CertificateSave.h"
#include "time/sickleave/VerifFB.h"
#include "time/tests/sick_support.h"

namespace corvalt::time {

namespace {

// Answers the questions in the order given; every text said or asked is heard.
class Script final : public mod_FB::CheckAnswers {
public:
    explicit Script(std::vector<bool> yes = {}) : yes_(std::move(yes)) {}
    bool goOn(const QString& text, int) override {
        heard << text;
        if (next_ >= yes_.size()) {
            ADD_FAILURE() << "a question with no answer left: " << text.toStdString();
            return false;
        }
        return yes_[next_++];
    }
    void tell(const QString& text, int, const QString& detail) override {
        heard << (detail.isEmpty() ? text : text + QStringLiteral("\r\r") + detail);
    }
    QStringList heard;

private:
    std::vector<bool> yes_;
    size_t next_ = 0;
};

mod_FB::CheckMonth may2024(int16_t level = 1) {
    mod_FB::CheckMonth m;
    m.an = 2024;
    m.luna = 5;
    m.cuDetFB = level;
    m.zileLuna = 31;
    m.ziNorm = 21;
    return m;
}

// A code "01" certificate of 6 to 10 May typed in full: 5 calendar days, 3 paid by
// the employer and 2 by the fund.
mod_FB::FoaieBoala typedInFull() {
    mod_FB::FoaieBoala fb = sicktest::Certificat(6, 10, 0);
    fb.CodIAS = QStringLiteral("01");
    fb.Se_CCM = QStringLiteral("CCMAM");
    fb.Nr_CCM = QStringLiteral("4711");
    fb.Cod_Diag = QStringLiteral("123");
    fb.DataAcordCM = fb.D_InFB;
    fb.ZBU = 3;
    fb.ZBA = 2;
    // Its base: 3000 lei over 30 days.
    fb.SLuniFB = corvalt::Currency::fromDouble(3000);
    fb.zClcFB = 30;
    fb.BazaZil = corvalt::Currency::fromDouble(100);
    return fb;
}

const QString kZilePe0 = QStringLiteral("\r\rZile calendaristice se pun pe 0 ...");

class CertificateChecksTest : public sicktest::SickTest {};

TEST_F(CertificateChecksTest, ADateLeftThatCannotStandIsNamedAtOnce) {
    using Verdict = mod_FB::CertificateChecks::DatesVerdict;
    // The save's field check reads the working month from the program's values.
    const QScopedValueRollback<int16_t> year(GCf_A_s, int16_t(2024)), month(GCf_L_s, int16_t(5));
    const QString outOfOrder = QStringLiteral("Data de sfarsit este inaintea celei de inceput ...");
    struct Case {
        const char* what;
        const char* from;
        const char* to;
        bool leftFrom;  // the start box left, else the end box
        int16_t codBoala, inContin;
        Verdict verdict;
        QString said;
    } cases[] = {
        // refused where it is typed: the days are not counted again
        {"the end before the start", "2024-05-10", "2024-05-06", false, 0, 0, Verdict::OutOfOrder, outOfOrder},
        {"the start moved past the end", "2024-05-12", "2024-05-10", true, 0, 0, Verdict::OutOfOrder, outOfOrder},
        {"the end before a start in April", "2024-04-28", "2024-04-20", false, 2, 0, Verdict::OutOfOrder, outOfOrder},
        {"a start in April", "2024-04-28", "2024-05-03", true, 2, 0, Verdict::OtherMonth,
         QStringLiteral("Atentie, datele trebuie sa fie din luna de calcul ...") + kZilePe0},
        // a continuation of the ordinary type may begin in an earlier month
        {"a continuation from April", "2024-04-28", "2024-05-03", true, 0, 1, Verdict::Stand, QString()},
        {"both in the month", "2024-05-06", "2024-05-10", false, 0, 0, Verdict::Stand, QString()},
        {"the end not typed yet", "2024-05-06", "", true, 0, 0, Verdict::Stand, QString()},
        {"one day", "2024-05-06", "2024-05-06", false, 0, 0, Verdict::Stand, QString()},
    };
    for (const Case& c : cases) {
        mod_FB::FoaieBoala fb;
        fb.D_InFB = QLatin1String(c.from);
        fb.D_SfFB = QLatin1String(c.to);
        fb.CodBoala = c.codBoala;
        fb.InContin = c.inContin;
        Script clerk;
        const QDate left = QDate::fromString(QLatin1String(c.leftFrom ? c.from : c.to), QStringLiteral("yyyy-MM-dd"));
        EXPECT_EQ(mod_FB::CertificateChecks(may2024(), clerk).datesLeft(fb, left), c.verdict) << c.what;
        EXPECT_EQ(clerk.heard.join(QStringLiteral(" | ")), c.said) << c.what;
        // The save's field check applies the same rule of the dates' order.
        mod_FB::CampuriFB fields;
        fields.codIAS = QStringLiteral("01");
        fields.serie = QStringLiteral("X");
        fields.numar = QStringLiteral("1");
        fields.dataInc = QLatin1String(c.from);
        fields.dataSf = QLatin1String(c.to);
        if (!fields.dataSf.isEmpty() && QDate::fromString(fields.dataInc, QStringLiteral("yyyy-MM-dd")).month() == 5) {
            EXPECT_EQ(mod_FB::VerifCampuriFB(fields, nullptr) == 6, c.verdict == Verdict::OutOfOrder) << c.what;
        }
    }
}

TEST_F(CertificateChecksTest, TheSaveStopsAtTheFirstRuleBrokenOrDoubtAnsweredNo) {
    using Change = void (*)(mod_FB::FoaieBoala&);
    struct Case {
        const char* what;
        Change change;
        std::vector<bool> answers;
        bool goesOn;
        QString first;  // the first text the clerk meets
        const char* focus;
    } cases[] = {
        {"typed in full", [](mod_FB::FoaieBoala&) {}, {}, true, QString(), ""},
        {"the end before the start",
         [](mod_FB::FoaieBoala& fb) { fb.D_SfFB = QStringLiteral("2024-05-05"); }, {}, false,
         QStringLiteral("Eroare foi boala: va rugam verificati datele introduse...\r\rData de sfarsit este inaintea "
                        "celei de inceput ..."),
         "TxDt_FB(1)"},
        {"code 03 without the opinion, answered No",
         [](mod_FB::FoaieBoala& fb) { fb.CodIAS = QStringLiteral("03"); }, {false}, false,
         QStringLiteral("Atentie, codurile 02, 03, 04 fara aviz ITM/DSP ...\rAr trebui sa fie boli obisnuite ...\r\r"
                        "Continuati salvarea ?"),
         ""},
        // 3 + 2 paid days of 5 calendar days of which 1 unpaid: 4 available
        {"more paid days than available", [](mod_FB::FoaieBoala& fb) { fb.ZBLNp_unit = 1; }, {}, false,
         QStringLiteral("Eroare foi boala: inegalitati nerespectate...\r\rZile platite > zile disponibile"), ""},
        {"no paid day in the month, answered No",
         [](mod_FB::FoaieBoala& fb) { fb.ZBU = fb.ZBA = 0; }, {false}, false,
         QStringLiteral("Atentie, zile boala platite 0 ...\rDaca nu e in zile nelucratoare, e incorect.\r\r"
                        "Continuati salvarea ?"),
         ""},
        {"paid days at a base of 0, answered No",
         [](mod_FB::FoaieBoala& fb) { fb.SLuniFB = fb.BazaZil = corvalt::Currency(); }, {false}, false,
         QStringLiteral("Atentie, baza de calcul zilnica este 0 ...\rCele 5 zile platite se platesc cu 0 lei.\r\r"
                        "Continuati salvarea ?"),
         "txFm_SLuniFB"},
        {"paid days at a base of 0 typed by hand, answered No",
         [](mod_FB::FoaieBoala& fb) {
             fb.IntroMan = 1;
             fb.BazaZil = corvalt::Currency();
         },
         {false}, false,
         QStringLiteral("Atentie, baza de calcul zilnica este 0 ...\rCele 5 zile platite se platesc cu 0 lei.\r\r"
                        "Continuati salvarea ?"),
         "txFm_BazaZil"},
        {"paid days at a base of 0, answered Yes",
         [](mod_FB::FoaieBoala& fb) { fb.BazaZil = corvalt::Currency(); }, {true}, true,
         QStringLiteral("Atentie, baza de calcul zilnica este 0 ...\rCele 5 zile platite se platesc cu 0 lei.\r\r"
                        "Continuati salvarea ?"),
         ""},
        {"code 09 without the child's number", [](mod_FB::FoaieBoala& fb) { fb.CodIAS = QStringLiteral("09"); }, {},
         false, QStringLiteral("Certificatul medical cu codul de indemnizatie 09/91/92 nu se poate salva fara CNP Copil."),
         ""},
        // given on leaving hospital on 6 May for 6 to 31 May: 25 days after the grant
        {"from hospital for more than 21 days, answered No",
         [](mod_FB::FoaieBoala& fb) {
             fb.LocPrescriere = 2;
             fb.D_SfFB = QStringLiteral("2024-05-31");
             fb.ZBCal = 26;
         },
         {false}, false,
         QStringLiteral("Nr. de zile CM acordat la externarea din spital: 25 depaseste 21 zile. \r\nContinuati "
                        "salvarea datelor?"),
         "DBcb_LocPrescriere"},
    };
    for (const Case& c : cases) {
        mod_FB::FoaieBoala fb = typedInFull();
        c.change(fb);
        Script clerk(c.answers);
        QString focus;
        const bool goesOn = mod_FB::CertificateChecks(may2024(), clerk)
                                .beforeSave(fb, mod_FB::FoaieBoala(), {}, {}, nullptr, focus);
        EXPECT_EQ(goesOn, c.goesOn) << c.what;
        EXPECT_EQ(clerk.heard.value(0), c.first) << c.what;
        EXPECT_EQ(focus, QLatin1String(c.focus)) << c.what;
    }
}

TEST_F(CertificateChecksTest, TheMonthsDaysCountTheOtherCertificatesInTheMonth) {
    // This one's 3 + 2 paid days with 17 paid days of the others: 22 > the month's 21
    // working days, refused after every question has been answered.
    Script clerk;
    QString focus;
    mod_FB::FoaieBoala fb = typedInFull();
    const mod_FB::OtherCertificates others{17, 10, 7, 0};
    EXPECT_FALSE(mod_FB::CertificateChecks(may2024(), clerk).beforeSave(fb, {}, others, {}, nullptr, focus));
    EXPECT_EQ(clerk.heard.join(QStringLiteral(" | ")),
              QStringLiteral("Eroare foi de boala...\r\rNumarul de zile de boala platite si neplatite\r> numarul de "
                             "zile lucratoare din luna..."));
    // Within both bounds: 17 + 5 = 22 calendar days of 31, 7 + 7 + 3 + 2 = 19 paid
    // days of 21 working days.
    Script within;
    mod_FB::FoaieBoala again = typedInFull();
    EXPECT_TRUE(mod_FB::CertificateChecks(may2024(), within).beforeSave(again, {}, {17, 7, 7, 0}, {}, nullptr, focus));
    EXPECT_TRUE(within.heard.isEmpty()) << within.heard.join(QStringLiteral(" | ")).toStdString();
}

TEST_F(CertificateChecksTest, TheSimpleLevelRefusesWhatItHasNoBoxFor) {
    // A new certificate at the simple level keeps no dates: the first the declaration
    // needs is named, with where to type it.
    Script clerk;
    QString focus;
    mod_FB::FoaieBoala fb = typedInFull();
    const mod_FB::FoaieBoala kept = mod_FB::KeptAtSimpleLevel(fb, false);
    EXPECT_FALSE(mod_FB::CertificateChecks(may2024(0), clerk).beforeSave(fb, kept, {}, {}, nullptr, focus));
    ASSERT_EQ(clerk.heard.size(), 1);
    EXPECT_TRUE(clerk.heard[0].startsWith(
        QStringLiteral("Foaia de boala nu se poate salva fara data de inceput: declaratia de concedii medicale o cere.")))
        << clerk.heard[0].toStdString();
}

TEST_F(CertificateChecksTest, ACodeWithoutAPersonalNumberLeavesNoneBehind) {
    Script clerk;
    QString focus;
    mod_FB::FoaieBoala fb = typedInFull();
    fb.CNPCopil = QStringLiteral("5010101123456");
    EXPECT_TRUE(mod_FB::CertificateChecks(may2024(), clerk).beforeSave(fb, {}, {}, {}, nullptr, focus));
    EXPECT_TRUE(fb.CNPCopil.isEmpty());
}

TEST_F(CertificateChecksTest, TheOtherCertificatesAreThoseWholeInTheMonthAndTheOneChangedIsLeftOut) {
    // Employee 1's rows in the grid's order (by start): 28 Apr - 2 May (from April, not
    // counted), 6 - 10 May (5 days: 3 employer, 2 fund), 20 - 22 May (3 days: 1
    // employer, 2 fund, 1 working day unpaid), 3 - 5 Jun (another month).
    const char* const rows[][6] = {
        {"'2024-04-28'", "'2024-05-02'", "5", "2", "3", "0"},
        {"'2024-05-06'", "'2024-05-10'", "5", "3", "2", "0"},
        {"'2024-05-20'", "'2024-05-22'", "3", "1", "2", "1"},
        {"'2024-06-03'", "'2024-06-05'", "3", "3", "0", "0"},
    };
    for (const auto& r : rows)
        store(1, {{"D_InFB", r[0]}, {"D_SfFB", r[1]}, {"ZBCal", r[2]}, {"zBu", r[3]}, {"zBa", r[4]}, {"ZBLNp", r[5]}});
    const auto rs = mod_FB::GetRcsFB(1);
    ASSERT_TRUE(rs);
    ASSERT_EQ(rs->RecCount(), 4);
    struct Case {
        const char* what;
        int current;  // 1-based row the grid stands on; 0 past the last
        bool leaveOut;
        mod_FB::OtherCertificates expected;
    };
    const Case cases[] = {
        // 6 - 10 May + 20 - 22 May: 5 + 3 calendar, 3 + 1 employer, 2 + 2 fund, 0 + 1 unpaid.
        {"a new certificate: every row of the month", 2, false, {8, 4, 4, 1}},
        {"the 6 - 10 May one changed", 2, true, {3, 1, 2, 1}},
        {"the 20 - 22 May one changed", 3, true, {5, 3, 2, 0}},
        {"the April one changed: it counted for nothing", 1, true, {8, 4, 4, 1}},
        {"no current row: nothing to leave out", 0, true, {8, 4, 4, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rs->MoveFirst();
        for (int k = 1; k < (c.current == 0 ? 5 : c.current); ++k) rs->MoveNext();
        const mod_FB::OtherCertificates o = mod_FB::OthersInMonth(rs, may2024(), c.leaveOut);
        EXPECT_EQ(o.zCal, c.expected.zCal);
        EXPECT_EQ(o.zU, c.expected.zU);
        EXPECT_EQ(o.zA, c.expected.zA);
        EXPECT_EQ(o.zNp, c.expected.zNp);
        if (c.current == 0) {
            EXPECT_TRUE(rs->Eof());
        } else {
            EXPECT_EQ(rs->RecNo(), c.current - 1) << "the grid stays on its row (RecNo counts from 0)";
        }
    }
}

TEST_F(CertificateChecksTest, TheSaveVerdictJudgesTheCertificateAsItsLevelKeepsIt) {
    // A certificate stored with its dates and codes, opened again at the simple level:
    // the simple level's save keeps the stored ones, so it may go on; a new one keeps
    // none and is sent back. At the detailed level the panel is judged as typed.
    const int32_t id = store(1, {{"D_InFB", "'2024-05-06'"}, {"D_SfFB", "'2024-05-10'"}, {"DataAcordCM", "'2024-05-06'"},
                                 {"Se_CCM", "'CCMAM'"}, {"Nr_CCM", "'4711'"}, {"CodIAS", "'01'"},
                                 {"Cod_Diag", "'123'"}, {"ZBCal", "5"}, {"zBu", "3"}, {"zBa", "2"}});
    struct Case {
        int16_t level;
        bool modifying;
        bool ok;
    };
    const Case cases[] = {{0, false, false}, {0, true, true}, {1, false, true}, {1, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level * 10 + int(c.modifying));
        Script clerk;
        mod_FB::FoaieBoala fb = typedInFull();
        fb.Id_FB = id;
        fb.CNPCopil = QStringLiteral("5010101123456");
        const mod_FB::SaveVerdict v =
            mod_FB::CheckBeforeSave(fb, c.modifying, may2024(c.level), {}, {}, nullptr, clerk);
        EXPECT_EQ(v.ok, c.ok) << clerk.heard.join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(v.fb.Id_FB, id);
        // Code "01" has no child's number: the verdict carries the certificate without it.
        if (c.ok) {
            EXPECT_TRUE(v.fb.CNPCopil.isEmpty());
        }
    }
}

}  // namespace

}  // namespace corvalt::time

// The check before the payroll run, beyond what a month lacks: what contradicts the
// month's law or another of its values, each named by its caption and window, on the
// fixture's working month (05.2024) made lawful first; and the question asked before
// computing despite them, whose default answer is No.
#include <QLabel>
#include <QPushButton>

#include <functional>

#include "pay/MonthChecks.h"
#include "pay/MonthGapsBox.h"
#include "pay/tests/PayTestSupport.h"
#include "platform/widgets/testing/WindowWaits.h"
#include "shell/wfActions.h"

namespace corvalt::pay {

using corvalt::Value;
namespace fixture = corvalt::fixture;

namespace {

class MonthChecksTest : public PayTest {
protected:
    void SetUp() override {
        PayTest::SetUp();
        lawful();
    }
    // The fixture's working month with the law of May 2024 and nothing that
    // contradicts it; employee 1 gets the degressive deduction of 2023.
    static void lawful() {
        GCf_A_s = 2024;
        GCf_L_s = 5;
        exec(QStringLiteral("DELETE FROM pFoiBoala"));
        exec(QStringLiteral("UPDATE pCorvalt SET OreEfLuc=168, ZileEfLuc=0, ZB_Uni=0, ZB_CAS=0, CuDeduceri=0, Grupa=3, Ore_Zi=8, "
                            "OreInvo=0, OreNemot=0, ZB_LNp=0, ZB_ICop=0, ZCFS_CV=0, zCFS_FV=0, ZStudii=0 "
                            "WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5"));
        exec(QStringLiteral("UPDATE pExtensii SET ZConc=0 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5"));
        GCf_OUG79 = 1;
        GCf_2023 = 1;
        GCf_SalMin = Value(3300.0);
        GCf_C_CASin = Value(25.0);
        GCf_C_CAS3 = Value(25.0);
        GCf_C_CAS2 = Value(29.0);
        GCf_C_CAS1 = Value(33.0);
        GCf_Ca_AsS = Value(10.0);
        GCf_pCAsM = Value(2.25);
        GCf_Ca_Som = Value(0.0);
        GCf_curecalculimpozit = Value(1.0);
        GCf_ModImp = Value(int16_t(1));
        GCf_LimInfDeg = Value(3300.0);
        GCf_LimSupDeg = Value(5300.0);
        GCf_RotDed = Value(0.5);
        GCf_CuDetFB = 1;
        GCf_Vacant = Value(int32_t(9000));
        GCf_Impo0 = ValueMatrix(5, 1);
        const double band[] = {0, 999999, 0, 10, 0};
        for (int r = 0; r < 5; ++r) GCf_Impo0(r, 0) = Value(band[r]);
        GCf_Deduceri = ValueMatrix(2, 2);
        for (int c = 0; c < 2; ++c) {
            GCf_Deduceri(0, c) = Value(int16_t(c));
            GCf_Deduceri(1, c) = Value(c == 0 ? 20.0 : 25.0);
        }
        update("pCorvalt", QStringLiteral("CuDeduceri=1, TipAnga=0"));
    }

    static QStringList texts(int32_t marca = 0) {
        QStringList out;
        for (const myModSF::MonthGap& g : myModSF::MonthGaps(MonthParams::Current(), marca)) out << g.text;
        return out;
    }

    // The question before computing despite `gaps`, answered No (F10) when it is shown.
    struct Asked {
        bool computed = false, boxShown = false;
    };
    Asked ask(const std::vector<myModSF::MonthGap>& gaps) {
        host.clear();
        Asked a;
        corvalt::widgets::testing::WindowWatch box([] { return wfCommon::OpenMsgBox(); },
                                                   [&a](QWidget* b) {
                                                       a.boxShown = true;
                                                       QTest::keyClick(b, Qt::Key_F10);
                                                   });
        a.computed = myModSF::ComputeDespiteGaps(gaps);
        return a;
    }
    // Whether the run's log holds an information line that `matches`.
    bool loggedInfo(const std::function<bool(const QString&)>& matches) const {
        for (const auto& l : host.logs)
            if (l.level == HostServices::LogInfo && matches(l.message)) return true;
        return false;
    }

    static void certificate(int year, int month, int marca, const QString& columns, const QString& values) {
        exec(QStringLiteral("INSERT INTO pFoiBoala (Cod_Unit, Anul, Luna, Marca, Se_CCM, Nr_CCM, CodIAS, ") + columns +
             QStringLiteral(") VALUES (1, %1, %2, %3, 'A', '1', '01', ").arg(year).arg(month).arg(marca) + values +
             QLatin1Char(')'));
    }
};

TEST_F(MonthChecksTest, ALawfulMonthHasNoWarning) {
    const QStringList all = texts();
    EXPECT_TRUE(all.isEmpty()) << all.join(QLatin1Char('\n')).toStdString();
}

// Each value that contradicts the law or another value is named with its caption
// and window, and with what the law gives; a value that only looks odd is not.
TEST_F(MonthChecksTest, WhatContradictsTheLawIsNamedWithItsCaption) {
    const int p = fixture::kMarcaPopescu, i = fixture::kMarcaIonescu;
    struct Case {
        const char* what;
        std::function<void()> change;
        QString expected;  // a whole line of the list; empty: no line at all
    };
    // The line of a timesheet that holds more than the month's norm of 21 working days.
    const auto overNorm = [p](int worked, int absentHours, int days, int hoursADay, int held) {
        return QStringLiteral("Pontaj lunar peste norma lunii: marca %1: %2 ore lucrate + %3 ore invoiri si nemotivate + "
                              "%4 zile de boala, de concediu si fara salar x %5 ore/zi = %6 ore > %7 ore (21 zile "
                              "lucratoare x %5): scadeti din orele lucrate zilele foilor de boala si ale concediilor, "
                              "altfel se platesc de doua ori")
            .arg(p)
            .arg(worked)
            .arg(absentHours)
            .arg(days)
            .arg(hoursADay)
            .arg(held)
            .arg(21 * hoursADay);
    };
    const std::vector<Case> cases = {
        {"the step a new unit had", [] { GCf_RotDed = Value(1.0); },
         QStringLiteral("Parametri generali: Rotunjirea deducerii (fav. angaj.) la : 1, iar legea lunii 05.2024 scade "
                        "deducerea cu 0.5 puncte pentru fiecare 50 lei inceputi peste limita de jos")},
        {"the step without anybody's deduction",
         [p] {
             GCf_RotDed = Value(1.0);
             update("pCorvalt", QStringLiteral("CuDeduceri=0"), p);
         },
         QString()},
        {"a lower limit other than the minimum wage", [] { GCf_LimInfDeg = Value(3000.0); },
         QStringLiteral("Parametri generali: Limite de degresie : 3000 / 5300, iar legea lunii le cere egale cu salarul "
                        "minim si cu 2000 lei peste el: 3300 / 5300 (Parametrii lunii: Salar minim: 3300)")},
        {"an upper limit other than the minimum wage + 2000", [] { GCf_LimSupDeg = Value(5000.0); },
         QStringLiteral("Parametri generali: Limite de degresie : 3300 / 5000, iar legea lunii le cere egale cu salarul "
                        "minim si cu 2000 lei peste el: 3300 / 5300 (Parametrii lunii: Salar minim: 3300)")},
        {"a share typed as the employer's 0", [] { GCf_C_CAS3 = Value(0.0); },
         QStringLiteral("Parametrii lunii: C.A.S. pentru conditii (%) / normale : 0 este sub Procent C.A.S. individual "
                        "(%) : 25: cota angajatorului ar fi -25 % (legea lunii: 25 = 25 al angajatului + 0 al "
                        "angajatorului)")},
        {"particular conditions somebody works in",
         [i] {
             GCf_C_CAS2 = Value(4.0);
             update("pCorvalt", QStringLiteral("Grupa=2"), i);
         },
         QStringLiteral("Parametrii lunii: C.A.S. pentru conditii (%) / deosebite : 4 este sub Procent C.A.S. individual "
                        "(%) : 25: cota angajatorului ar fi -21 % (legea lunii: 29 = 25 al angajatului + 4 al "
                        "angajatorului)")},
        {"particular conditions nobody works in", [] { GCf_C_CAS2 = Value(4.0); }, QString()},
        {"a Null employee's CAS", [] { GCf_C_CASin = Value::null(); },
         QStringLiteral("Lipseste (Null) in Parametrii lunii: Procent C.A.S. individual (%) :")},
        {"a Null normal conditions' CAS", [] { GCf_C_CAS3 = Value::null(); },
         QStringLiteral("Lipseste (Null) in Parametrii lunii: C.A.S. pentru conditii (%) / normale :")},
        {"a Null CAM", [] { GCf_pCAsM = Value::null(); },
         QStringLiteral("Lipseste (Null) in Parametrii lunii: Contributia asig. pentru munca (%) :")},
        {"a deduction percentage other than the law's",
         [] { GCf_Deduceri(1, 1) = Value(30.0); },
         QStringLiteral("Transe: Impozit - Deduceri degresive: 1 persoane in intretinere 30, iar legea lunii da 25 % din "
                        "salarul minim")},
        {"a tax band of another rate", [] { GCf_Impo0(3, 0) = Value(16.0); },
         QStringLiteral("Transe: Impozit - Lunar (1): transa 0 - 999999 are 16 %, iar legea lunii impoziteaza cu 10 % "
                        "tot venitul impozabil")},
        {"sick days and no time worked", [p] { update("pCorvalt", QStringLiteral("OreEfLuc=0, ZB_Uni=3, ZB_CAS=18"), p); },
         QStringLiteral("Doar zile de boala (21) si de concediu de odihna (0) in pontaj, fara timp lucrat: marca %1").arg(p)},
        {"leave days and no time worked",
         [p] {
             update("pCorvalt", QStringLiteral("OreEfLuc=0"), p);
             update("pExtensii", QStringLiteral("ZConc=21"), p);
         },
         QStringLiteral("Doar zile de boala (0) si de concediu de odihna (21) in pontaj, fara timp lucrat: marca %1").arg(p)},
        // A certificate saved after the timesheet was filled at the month's norm: the
        // month of 21 working days at 8 hours a day holds 168 h; the certificate of
        // 7-11 of the month has 5 working days, the first unpaid (ZB_LNp 1) and 4 paid
        // by the employer (ZB_Uni 4). Time held: 168 + 0 + 5 x 8 = 208 h > 21 x 8 =
        // 168 h, the 40 h of the certificate counted twice.
        {"a certificate's days still among the hours worked",
         [p] {
             GCf_ZiNorm = 21;
             update("pCorvalt", QStringLiteral("Ore_Zi=8, OreEfLuc=168, ZB_LNp=1, ZB_Uni=4"), p);
         },
         overNorm(168, 0, 5, 8, 208)},
        // The clerk's timesheet with the certificate's days taken off: 168 - 5 x 8 =
        // 128 h worked; 128 + 5 x 8 = 168 h, the norm exactly: no line.
        {"the hours worked less the certificate's days",
         [p] {
             GCf_ZiNorm = 21;
             update("pCorvalt", QStringLiteral("Ore_Zi=8, OreEfLuc=128, ZB_LNp=1, ZB_Uni=4"), p);
         },
         QString()},
        // Two days of annual leave and 4 excused hours over a full timesheet: 168 + 4 +
        // 2 x 8 = 188 h > 168 h.
        {"leave days and excused hours still among the hours worked",
         [p] {
             GCf_ZiNorm = 21;
             update("pCorvalt", QStringLiteral("Ore_Zi=8, OreEfLuc=168, OreInvo=4"), p);
             update("pExtensii", QStringLiteral("ZConc=2"), p);
         },
         overNorm(168, 4, 2, 8, 188)},
        // A part-time employee of 4 hours a day: 84 h worked and 3 sick days are 84 +
        // 3 x 4 = 96 h > 21 x 4 = 84 h; his hours over 8 h a day would hide it.
        {"a part-time employee's sick days among his hours",
         [p] {
             GCf_ZiNorm = 21;
             update("pCorvalt", QStringLiteral("Ore_Zi=4, OreEfLuc=84, ZB_CAS=3"), p);
         },
         overNorm(84, 0, 3, 4, 96)},
        {"a certificate not detailed pays nothing",
         [p] {
             GCf_CuDetFB = 0;
             certificate(2024, 5, p, QStringLiteral("zBu, LBu, BazaZil, PrClcFB, ZBCalTotale"),
                         QStringLiteral("3, 0, 476.19, 75, 3"));
         },
         QStringLiteral("Foaie de boala cu zile platite si suma 0: marca %1, CM A 1: zile unitate 3, suma 0, zile FNUASS "
                        "0, suma 0 (Parametri generali: Foile de boala se detaliaza : NU, iar suma nu se calculeaza)")
             .arg(p)},
        {"a detailed certificate without a base",
         [p] {
             certificate(2024, 5, p, QStringLiteral("zBu, zBa, LBu, LBa, BazaZil, PrClcFB, ZBCalTotale"),
                         QStringLiteral("5, 4, 0, 0, 0, 75, 9"));
         },
         QStringLiteral("Foaie de boala cu zile platite si suma 0: marca %1, CM A 1: zile unitate 5, suma 0, zile FNUASS "
                        "4, suma 0 (baza zilnica 0)")
             .arg(p)},
        {"a detailed certificate at 0 %",
         [p] {
             certificate(2024, 5, p, QStringLiteral("zBa, LBa, BazaZil, PrClcFB, ZBCalTotale"),
                         QStringLiteral("4, 0, 100, 0, 20"));
         },
         QStringLiteral("Foaie de boala cu zile platite si suma 0: marca %1, CM A 1: zile unitate 0, suma 0, zile FNUASS "
                        "4, suma 0 (procent 0)")
             .arg(p)},
        // A certificate whose percentage follows its kind, of a kind at 0 %.
        {"a certificate of a kind at 0 %",
         [p] {
             certificate(2024, 5, p, QStringLiteral("zBa, LBa, BazaZil, PrClcFB, ZBCalTotale, RecalculProcFB"),
                         QStringLiteral("4, 0, 100, 0, 20, 1"));
         },
         QStringLiteral("Foaie de boala cu zile platite si suma 0: marca %1, CM A 1: zile unitate 0, suma 0, zile FNUASS "
                        "4, suma 0 (procent 0: tipul foii are 0 in Parametri generali: Procente foi boala)")
             .arg(p)},
        // The run computes a detailed certificate's amounts from its base and percentage.
        {"a detailed certificate the run will compute",
         [p] {
             certificate(2024, 5, p, QStringLiteral("zBu, LBu, BazaZil, PrClcFB, ZBCalTotale"),
                         QStringLiteral("3, 0, 476.19, 75, 3"));
         },
         QString()},
        {"a certificate whose days are all unpaid",
         [p] {
             GCf_CuDetFB = 0;
             certificate(2024, 5, p, QStringLiteral("zBu, zBa, zBCal, ZBCalTotale"), QStringLiteral("0, 0, 3, 3"));
         },
         QString()},
        // Before August 2025 an ordinary illness is paid 75 % whatever its length.
        {"a short certificate of 2024",
         [p] {
             certificate(2024, 5, p, QStringLiteral("zBu, LBu, BazaZil, PrClcFB, ZBCalTotale"),
                         QStringLiteral("3, 1071, 476.19, 75, 3"));
         },
         QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lawful();
        c.change();
        const QStringList all = texts();
        if (c.expected.isEmpty())
            EXPECT_TRUE(all.isEmpty()) << all.join(QLatin1Char('\n')).toStdString();
        else
            EXPECT_EQ(all, QStringList{c.expected}) << all.join(QLatin1Char('\n')).toStdString();
    }
}

// From August 2025 the law pays an ordinary illness by the length of its episode,
// and 75 % for a cardiovascular one at any length, which the program cannot tell:
// each short certificate is named with the percentage typed and the law's.
TEST_F(MonthChecksTest, AShortOrdinaryIllnessOfAugust2025IsNamed) {
    GCf_A_s = 2025;
    GCf_L_s = 9;
    struct Case {
        int days;
        const char* code;
        const char* expected;  // empty: no line
    } cases[] = {
        {3, "01", "Foaie de boala obisnuita de 3 zile: marca 1, CM A 1: procent 75 %; legea lunii da 55 % pentru un "
                  "episod de pana la 7 zile, iar 75 % pentru o boala cardiovasculara, pe care programul nu o "
                  "deosebeste: verificati procentul"},
        {10, "01", "Foaie de boala obisnuita de 10 zile: marca 1, CM A 1: procent 75 %; legea lunii da 65 % pentru un "
                   "episod de 8 - 14 zile, iar 75 % pentru o boala cardiovasculara, pe care programul nu o deosebeste: "
                   "verificati procentul"},
        {15, "01", ""},
        {3, "06", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.days);
        exec(QStringLiteral("DELETE FROM pFoiBoala"));
        exec(QStringLiteral("INSERT INTO pFoiBoala (Cod_Unit, Anul, Luna, Marca, Se_CCM, Nr_CCM, CodIAS, zBu, LBu, "
                            "BazaZil, PrClcFB, ZBCalTotale) VALUES (1, 2025, 9, 1, 'A', '1', '%1', 3, 1071, 476.19, "
                            "75, %2)")
                 .arg(QLatin1String(c.code))
                 .arg(c.days));
        const QStringList all = texts();
        if (*c.expected == 0)
            EXPECT_TRUE(all.isEmpty()) << all.join(QLatin1Char('\n')).toStdString();
        else
            EXPECT_EQ(all, QStringList{QLatin1String(c.expected)}) << all.join(QLatin1Char('\n')).toStdString();
    }
}

// A short ordinary illness at the law's own percentage for its episode asks nothing:
// the run writes the information to its log, with the 75 % of a cardiovascular
// disease still named, and computes. Another percentage is asked about, with No the
// default. Three days, 14 to 16 December: the first unpaid, 2 x 55 % x 205.95 =
// 226.545, 227 lei; ten days at 65 %; three days at 60 % (neither 55 nor 75).
TEST_F(MonthChecksTest, AShortOrdinaryIllnessAtTheLawsPercentageIsAnInformation) {
    GCf_A_s = 2025;
    GCf_L_s = 9;
    struct Case {
        int days;
        double percent;
        const char* text;
        bool asked;
    } cases[] = {
        {3, 55, "Informare: Foaie de boala obisnuita de 3 zile: marca 1, CM A 1: procent 55 %, cum da legea lunii pentru "
                "un episod de pana la 7 zile; o boala cardiovasculara se plateste cu 75 %, pe care programul nu o "
                "deosebeste",
         false},
        {10, 65, "Informare: Foaie de boala obisnuita de 10 zile: marca 1, CM A 1: procent 65 %, cum da legea lunii "
                 "pentru un episod de 8 - 14 zile; o boala cardiovasculara se plateste cu 75 %, pe care programul nu o "
                 "deosebeste",
         false},
        {3, 60, "Foaie de boala obisnuita de 3 zile: marca 1, CM A 1: procent 60 %; legea lunii da 55 % pentru un "
                "episod de pana la 7 zile, iar 75 % pentru o boala cardiovasculara, pe care programul nu o deosebeste: "
                "verificati procentul",
         true},
        {10, 55, "Foaie de boala obisnuita de 10 zile: marca 1, CM A 1: procent 55 %; legea lunii da 65 % pentru un "
                 "episod de 8 - 14 zile, iar 75 % pentru o boala cardiovasculara, pe care programul nu o deosebeste: "
                 "verificati procentul",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        exec(QStringLiteral("DELETE FROM pFoiBoala"));
        certificate(2025, 9, 1, QStringLiteral("zBu, LBu, BazaZil, PrClcFB, ZBCalTotale"),
                    QStringLiteral("2, 227, 205.95, %1, %2").arg(c.percent).arg(c.days));
        const auto gaps = myModSF::MonthGaps(MonthParams::Current());
        ASSERT_EQ(gaps.size(), 1u);
        EXPECT_EQ(gaps[0].text, QLatin1String(c.text));
        EXPECT_EQ(gaps[0].note, !c.asked);
        EXPECT_EQ(gaps[0].contradiction, c.asked);
        EXPECT_EQ(gaps[0].marca, 1);
        ASSERT_TRUE(gaps[0].certificate.has_value());
        EXPECT_EQ(gaps[0].certificate->percent, c.percent);
        const Asked a = ask(gaps);
        EXPECT_EQ(a.computed, !c.asked);
        EXPECT_EQ(a.boxShown, c.asked);
        EXPECT_EQ(loggedInfo([&c](const QString& m) { return m == QLatin1String(c.text); }), !c.asked);
    }
}

// The pay sheet's recalculation of one employee lists the month's warnings that
// concern him and his own, not another's: the deduction's step only where he has a
// deduction.
// A month past the last day of a value the law set for a term (the untaxed amount
// of July 2026, until 31.12.2026) is named once, with the values of that act; a
// value the month still holds is named as carried past its end. December 2026, the
// term's last month, has no such line. A later month (February 2027) names the end
// only while it still holds a value of the act: holding the law's none, it has
// nothing to be asked about month after month.
TEST_F(MonthChecksTest, AMonthPastAValuesTermIsNamed) {
    exec(QStringLiteral("DELETE FROM pCorvalt"));
    GCf_SumaDedCAS = corvalt::Currency::fromDouble(200);
    GCf_SumaDedCASS = corvalt::Currency();
    GCf_SumaDedIMP = corvalt::Currency();
    GCf_SumaDedCAM = corvalt::Currency();
    GCf_SalMax = corvalt::Currency();
    const auto termLines = [](const QStringList& all) {
        QStringList out;
        for (const QString& t : all)
            if (t.contains(QStringLiteral("31.12.2026"))) out << t;
        return out;
    };
    GCf_A_s = 2026;
    GCf_L_s = 12;
    EXPECT_TRUE(termLines(texts()).isEmpty()) << termLines(texts()).join(QLatin1Char('\n')).toStdString();
    GCf_A_s = 2027;
    GCf_L_s = 1;
    EXPECT_EQ(termLines(texts()),
              (QStringList{QStringLiteral("Parametrii lunii: Suma max deductibila din CAS : 200, dupa 31.12.2026, data "
                                          "pana la care legea a stabilit-o"),
                           QStringLiteral("Luna 01.2027 este dupa 31.12.2026, data pana la care OUG 89/2025 art. III a "
                                          "stabilit: Venit brut max pentru deducere, Suma max deductibila din CAM, Suma "
                                          "max deductibila din CAS, Suma max deductibila din CASS, Suma max deductibila "
                                          "din Impozit (Parametrii lunii); nu se cunoaste o valoare ulterioara: "
                                          "verificati legea lunii")}));
    GCf_L_s = 2;
    EXPECT_EQ(termLines(texts()).size(), 2) << "February still holding 200 of the act";
    GCf_SumaDedCAS = corvalt::Currency();
    EXPECT_TRUE(termLines(texts()).isEmpty()) << termLines(texts()).join(QLatin1Char('\n')).toStdString();
    GCf_L_s = 1;
    EXPECT_EQ(termLines(texts()),
              QStringList{QStringLiteral(
                  "Informare: la 31.12.2026 s-a incheiat termenul pana la care OUG 89/2025 art. III a stabilit: Venit "
                  "brut max pentru deducere, Suma max deductibila din CAM, Suma max deductibila din CAS, Suma max "
                  "deductibila din CASS, Suma max deductibila din Impozit (Parametrii lunii); luna 01.2027 le are 0, cum "
                  "da legea lunii, fara o valoare ulterioara cunoscuta")})
        << "January holding the law's none still says the end once";
}

// A month that holds its law runs without a question: January 2027 holding the law's
// 0 for every value of the act that ended on 31.12.2026 has only the information of
// the end, which the run writes to its log; the same month still holding 200 of the
// act's untaxed amount is asked about, with No the default, and the information is
// then among the warnings the question lists (the carried value, the act's end).
TEST_F(MonthChecksTest, AMonthThatHoldsItsLawRunsWithoutAQuestion) {
    exec(QStringLiteral("DELETE FROM pCorvalt"));
    GCf_SumaDedCASS = GCf_SumaDedIMP = GCf_SumaDedCAM = GCf_SalMax = corvalt::Currency();
    GCf_A_s = 2027;
    GCf_L_s = 1;
    const struct {
        double untaxed;  // SumaDedCAS the month holds
        bool asked;
    } cases[] = {{0, false}, {200, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.untaxed);
        GCf_SumaDedCAS = corvalt::Currency::fromDouble(c.untaxed);
        // The fixture's month of 2024 moved to 2027 contradicts that year's law in other
        // values as well: the lines of the act's end alone.
        std::vector<myModSF::MonthGap> gaps;
        for (const myModSF::MonthGap& g : myModSF::MonthGaps(MonthParams::Current()))
            if (g.text.contains(QStringLiteral("31.12.2026"))) gaps.push_back(g);
        ASSERT_EQ(gaps.size(), c.asked ? 2u : 1u);
        for (const myModSF::MonthGap& g : gaps)
            EXPECT_EQ(g.note, !c.asked) << g.text.toStdString();
        for (const myModSF::MonthGap& g : gaps) EXPECT_FALSE(g.note && g.contradiction) << g.text.toStdString();
        const Asked a = ask(gaps);
        EXPECT_EQ(a.computed, !c.asked);
        EXPECT_EQ(a.boxShown, c.asked);
        EXPECT_EQ(loggedInfo([](const QString& m) { return m.startsWith(QStringLiteral("Informare: la 31.12.2026")); }),
                  !c.asked)
            << "the information is a line of the run's log";
    }
}

TEST_F(MonthChecksTest, OneEmployeesCheckKeepsTheMonthsWarningsAndHisOwn) {
    GCf_RotDed = Value(1.0);
    update("pCorvalt", QStringLiteral("OreEfLuc=0, ZB_Uni=3"), fixture::kMarcaIonescu);
    const QString step = QStringLiteral(
        "Parametri generali: Rotunjirea deducerii (fav. angaj.) la : 1, iar legea lunii 05.2024 scade deducerea cu 0.5 "
        "puncte pentru fiecare 50 lei inceputi peste limita de jos");
    const QString sick = QStringLiteral(
        "Doar zile de boala (3) si de concediu de odihna (0) in pontaj, fara timp lucrat: marca %1")
                             .arg(fixture::kMarcaIonescu);
    GCf_C_CAS3 = Value(0.0);
    const QString share = QStringLiteral(
        "Parametrii lunii: C.A.S. pentru conditii (%) / normale : 0 este sub Procent C.A.S. individual (%) : 25: cota "
        "angajatorului ar fi -25 % (legea lunii: 25 = 25 al angajatului + 0 al angajatorului)");
    EXPECT_EQ(texts(fixture::kMarcaIonescu), QStringList({share, sick}));
    EXPECT_EQ(texts(fixture::kMarcaPopescu), QStringList({share, step}));
    EXPECT_EQ(texts(fixture::kMarcaVip), QStringList({share}));
}

// The question before computing despite the warnings shows them all, under a text
// that says values contradict the law, and answers No unless the clerk chooses Yes.
TEST_F(MonthChecksTest, TheQuestionListsEveryWarningAndDefaultsToNo) {
    GCf_RotDed = Value(1.0);
    GCf_C_CAS3 = Value(0.0);
    const auto gaps = myModSF::MonthGaps(MonthParams::Current());
    ASSERT_EQ(gaps.size(), 2u);
    QString asked;
    QString defaultTag;
    bool answered = false;
    {
        corvalt::widgets::testing::WindowWatch box([] { return wfCommon::OpenMsgBox(); },
                                                   [&](QWidget* b) {
                                                       for (QLabel* l : b->findChildren<QLabel*>())
                                                           asked += l->text() + QLatin1Char('|');
                                                       for (QPushButton* p : b->findChildren<QPushButton*>())
                                                           if (p->isDefault()) defaultTag = p->property("tag").toString();
                                                       QTest::keyClick(b, Qt::Key_F10);
                                                       answered = true;
                                                   });
        EXPECT_FALSE(myModSF::ComputeDespiteGaps(gaps));
    }
    EXPECT_TRUE(answered);
    EXPECT_EQ(defaultTag, QStringLiteral("7")) << "the default button answers No";
    EXPECT_TRUE(asked.contains(QStringLiteral(
        "Luna 05.2024 are valori care lipsesc sau care contrazic legea lunii ori alte valori. Se calculeaza totusi ?")))
        << asked.toStdString();
    for (const myModSF::MonthGap& g : gaps) EXPECT_TRUE(asked.contains(g.text)) << g.text.toStdString();
}

}  // namespace

}  // namespace corvalt::pay

// The days of earlier certificates by group of indemnity codes over the last year
// (two for one group), and the warnings of the limits, each just above its limit
// and not at it.
#include "time/sickleave/ZileFBAnterioare.h"
#include "time/tests/sick_support.h"

namespace corvalt::time {

namespace {

class SickLimitsTest : public sicktest::SickTest {
protected:
    // A certificate of employee 1 in a closed month.
    static void closed(int year, int month, const char* cod, int days, const char* cnp = "",
                       const char* aviz = "") {
        static int id = 5000;
        store(1,
              {{"CodIAS", q(QLatin1String(cod))}, {"zBCal", QString::number(days)}, {"CNPCopil", q(QLatin1String(cnp))},
               {"NrAvizMedicExp", q(QLatin1String(aviz))}, {"Se_CCM", "'AR'"}, {"Nr_CCM", q(QString::number(id))}},
              QStringLiteral("pArhFoiBoala"), year, month, ++id);
    }
    // A certificate of employee 1 in the working month.
    static void current(const char* cod, int days, const char* se, const char* nr, const char* aviz = "") {
        store(1, {{"CodIAS", q(QLatin1String(cod))}, {"zBCal", QString::number(days)}, {"Se_CCM", q(QLatin1String(se))},
                  {"Nr_CCM", q(QLatin1String(nr))}, {"NrAvizMedicExp", q(QLatin1String(aviz))}});
    }
    static mod_FB::CertificatZile cert(const char* cod, int days, const char* cnp = "", const char* aviz = "") {
        mod_FB::CertificatZile c;
        c.marca = 1;
        c.serie = QStringLiteral("S");
        c.numar = QStringLiteral("1");
        c.zbCal = days;
        c.codIAS = QLatin1String(cod);
        c.cnp = QLatin1String(cnp);
        c.nrAvizMedic = QLatin1String(aviz);
        return c;
    }
};

TEST_F(SickLimitsTest, SumsByGroupAndWindowOfMonths) {
    closed(2023, 5, "01", 100);        // twelve months back: out
    closed(2023, 6, "01", 10);         // the first of the eleven closed months
    closed(2024, 4, "10", 5, "", "E1");  // a closed month counts whatever its opinion
    current("01", 7, "A", "2");
    current("01", 50, "A", "3", "E2");  // the working month with an opinion: out
    current("01", 9, "S", "1");         // the edited certificate itself: out
    current("01", 11, "S", "1");        // a second one with its series and number: out
    current("06", 3, "S", "2");         // the same series, another number: in
    current("09", 4, "A", "4");         // another group
    EXPECT_EQ(mod_FB::ClcZileFB12Luni(cert("01", 6)), 10 + 5 + 7 + 3);
    EXPECT_EQ(mod_FB::ClcZileFB12LuniTot(cert("17", 6)), 10 + 5 + 7 + 3 + 6);

    closed(2022, 5, "12", 100);  // 24 months back: out
    closed(2022, 6, "13", 20);   // 23 closed months back: in
    closed(2023, 5, "14", 30);
    EXPECT_EQ(mod_FB::ClcZileFB2Ani(cert("12", 2)), 20 + 30 + 2);
    EXPECT_EQ(mod_FB::ClcZileFB2Ani(cert("01", 2)), 20 + 30);

    closed(2023, 9, "09", 8, "111");
    closed(2023, 9, "91", 8, "222");  // another child
    closed(2023, 10, "17", 12, "111");
    EXPECT_EQ(mod_FB::ClcZileFBCopil(cert("09", 3, "111")), 8 + 3);
    EXPECT_EQ(mod_FB::ClcZileFBCopil(cert("91", 3, "222")), 8 + 3);
    EXPECT_EQ(mod_FB::ClcZileFBPacient(cert("17", 1, "111")), 12 + 1);
    EXPECT_EQ(mod_FB::ClcZileFBRiscMaternal(cert("15", 5)), 5);  // nothing earlier: the own days
    EXPECT_EQ(mod_FB::ClcZileFBSarcina(cert("01", 5)), 0);
    // A typed apostrophe is a character of the number, nothing more.
    EXPECT_EQ(mod_FB::ClcZileFBCopil(cert("09", 3, "1' OR '1'='1")), 3);
}

TEST_F(SickLimitsTest, WindowAcrossJanuary) {
    GCf_A_s = 2025;
    GCf_L_s = 1;
    closed(2024, 1, "15", 50);   // the same month a year earlier: out
    closed(2024, 2, "15", 40);
    closed(2024, 12, "15", 30);
    EXPECT_EQ(mod_FB::ClcZileFBRiscMaternal(cert("15", 1)), 40 + 30 + 1);
    GCf_A_s = corvalt::fixture::kYear;
    GCf_L_s = corvalt::fixture::kMonth;
}

TEST_F(SickLimitsTest, WarningsJustAboveTheirLimits) {
    closed(2023, 8, "09", 40, "111");
    closed(2023, 8, "17", 40, "222");
    closed(2023, 8, "15", 115);
    closed(2023, 8, "08", 121);
    closed(2022, 8, "12", 360);
    const QString child = QStringLiteral("Nr. de zile CM depaseste 45 zile pentru acelasi copil din ultimul an. ");
    const QString patient = QStringLiteral(
        "Nr. de zile CM (cod 17) depaseste 45 zile pentru acelasi pacient cu afectiuni oncologice din ultimul an. ");
    const QString risk = QStringLiteral("Nr. de zile CM depaseste 120 zile pentru risc maternal din ultimul an. ");
    const QString pregnancy = QStringLiteral("Nr. de zile CM depaseste 126 zile pentru sarcina si lauzie din ultimul an. ");
    const QString years = QStringLiteral("Nr. de zile CM depaseste 1 an din ultimii 2 ani. ");
    struct Case {
        mod_FB::CertificatZile c;
        QStringList warnings;
    } cases[] = {
        {cert("09", 5, "111"), {}},        {cert("09", 6, "111"), {child}},
        {cert("17", 5, "222"), {}},        {cert("17", 6, "222"), {patient}},
        {cert("15", 5), {}},               {cert("15", 6), {risk}},
        {cert("08", 5), {}},               {cert("08", 6), {pregnancy}},
        {cert("12", 5), {}},               {cert("12", 6), {years}},
        {cert("12", 6, "", "E7"), {}},     // an expert opinion silences the two years
        {cert("12", 6, "", "0"), {years}},  // "0" is no opinion
    };
    for (const Case& k : cases)
        EXPECT_EQ(mod_FB::AvertizariZileFB(k.c).join('|').toStdString(), k.warnings.join('|').toStdString())
            << k.c.codIAS.toStdString() << " " << k.c.zbCal;
}

TEST_F(SickLimitsTest, OrdinaryIllnessBeforeAndWithThisCertificate) {
    const QString before = QStringLiteral(
        "Nr. de zile CM depaseste 90 zile cu cele din luna curenta. Trebuie completat nr. aviz medic expert.");
    const QString with = QStringLiteral("Nr. de zile CM depaseste 90 zile. Trebuie completat nr. aviz medic expert.");
    closed(2023, 7, "01", 85);
    current("01", 5, "A", "1");
    auto warnings = [](const mod_FB::CertificatZile& c) { return mod_FB::AvertizariZileFB(c).join('|').toStdString(); };
    // 90 before it: at the limit with no own day, above it with one.
    EXPECT_EQ(warnings(cert("01", 0)), "");
    EXPECT_EQ(warnings(cert("01", 1)), with.toStdString());
    EXPECT_EQ(warnings(cert("17", 1)), with.toStdString());  // every other code counts with the ordinary group
    EXPECT_EQ(warnings(cert("08", 1)), "");                  // pregnancy has its own limit
    EXPECT_EQ(warnings(cert("01", 1, "", "E3")), "");        // an expert opinion silences it
    closed(2023, 8, "04", 1);
    EXPECT_EQ(warnings(cert("01", 1)), before.toStdString());
}

}  // namespace

}  // namespace corvalt::time

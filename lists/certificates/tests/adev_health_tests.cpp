// The sick-leave readings of the health-insurance forms and their rules, on the shared
// fixture's sick-leave history (adev_health_support.h; month in context May 2024):
//   Marin, CNP 1700707120071, as 41: 01 9 days April 2023 (before every window), 01 5
//     May 2023, 02 4 August, a certificate stored without its code (type index 6, so
//     03) 6 September, 04 3 October, 05 2 November, 06 7 December, 08 10 January 2024
//     (a continuation of CCMAB 1000 under CCMXY 2001), 10 1 February, 11 8 March, and 02
//     2 in May 2024;
//   as 42: 01 3 June 2023, 12 2 February 2024, 51 5 and 91 4 April 2024, 01 6 May 2024.
//   Dobre (43) 01 4 March 2024 and 15 2 January 2024; Stan (44) 01 7 February 2024; both
//   without a CNP.
#include <gtest/gtest.h>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "lists/certificates/tests/adev_health_support.h"

namespace corvalt::lists::adevhealth {
namespace {

using mod_LsAdev::HealthChoices;

HealthChoices choices(const char* cnp, int marca, int n, bool including) {
    HealthChoices c;
    c.cnp = QLatin1String(cnp);
    c.marca = marca;
    c.months = n;
    c.includingCurrent = including;
    return c;
}

QString daysOf(const HealthChoices& c, bool exclude) {
    const auto rs = DBConn->Execute(mod_LsAdev::DaysPerCodeSql(c, exclude));
    QStringList out;
    for (; !rs->Eof(); rs->MoveNext())
        out << rs->GetFldAsString(QStringLiteral("CodIAS")) + QLatin1Char(':') +
                   mod_LsAdev::DaysText(rs->Fields()->Item(QStringLiteral("ZBCal"))->Value().toDouble());
    return out.join(QLatin1Char(' '));
}

const char* const kMarin = "1700707120071";

TEST_F(HealthFormTest, DaysPerCodeOverTheWindowAndEveryNumberOfThePerson) {
    struct Case {
        const char* what;
        HealthChoices c;
        bool exclude;
        const char* days;
    };
    const Case cases[] = {
        // May 2023 to April 2024: both numbers of the person, the stored code of type 6.
        {"12 months", choices(kMarin, 41, 12, false), false,
         "01:8 02:4 03:6 04:3 05:2 06:7 08:10 10:1 11:8 12:2 51:5 91:4"},
        {"from the other number", choices(kMarin, 42, 12, false), false,
         "01:8 02:4 03:6 04:3 05:2 06:7 08:10 10:1 11:8 12:2 51:5 91:4"},
        {"without 05 06 07 09 17 51 91 92", choices(kMarin, 41, 12, false), true,
         "01:8 02:4 03:6 04:3 08:10 10:1 11:8 12:2"},
        // June 2023 to May 2024: May 2023 out, the current month's two in.
        {"with the current month", choices(kMarin, 41, 12, true), false,
         "01:9 02:6 03:6 04:3 05:2 06:7 08:10 10:1 11:8 12:2 51:5 91:4"},
        {"13 months reach April 2023", choices(kMarin, 41, 13, false), false,
         "01:17 02:4 03:6 04:3 05:2 06:7 08:10 10:1 11:8 12:2 51:5 91:4"},
        {"one month before", choices(kMarin, 41, 1, false), false, "51:5 91:4"},
        {"the current month only", choices(kMarin, 41, 1, true), false, "01:6 02:2"},
        {"no month", choices(kMarin, 41, 0, false), false, ""},
        {"no month, current ticked", choices(kMarin, 41, 0, true), false, ""},
        // No CNP: the employee's own certificates, not those of everyone without one.
        {"Dobre without a CNP", choices("", 43, 12, false), false, "01:4 15:2"},
        {"Stan without a CNP", choices("", 44, 12, false), false, "01:7"},
        {"blanks are no CNP", choices("   ", 44, 12, false), false, "01:7"},
        {"a quote in the CNP", choices("17'07", 41, 12, false), false, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(daysOf(c.c, c.exclude), QLatin1String(c.days)) << c.what;
}

TEST_F(HealthFormTest, TheLastCertificateOfACodeAcrossNumbersAndContinuations) {
    struct Case {
        const char* what;
        HealthChoices c;
        const char* code;
        const char* text;  // as the forms write it; empty when none
    };
    const Case cases[] = {
        {"the later of 41's May and 42's June", choices(kMarin, 41, 12, false), "01",
         "Seria:AB Nr:0003 Cod diag:102 Valabil pana:09.06.2023"},
        {"the current month's with it", choices(kMarin, 41, 12, true), "01",
         "Seria:AF Nr:0015 Cod diag:105 Valabil pana:11.05.2024"},
        {"a continuation under its first certificate", choices(kMarin, 42, 12, false), "08",
         "Seria:CCMAB Nr:1000 Cod diag:821 Valabil pana:14.01.2024"},
        {"the code of the type index", choices(kMarin, 41, 12, false), "03",
         "Seria:AB Nr:0005 Cod diag:301 Valabil pana:16.09.2023"},
        {"an excluded code still has its certificate", choices(kMarin, 41, 12, false), "91",
         "Seria:AE Nr:0014 Cod diag:910 Valabil pana:18.04.2024"},
        {"none of the code", choices(kMarin, 41, 12, false), "13", ""},
        {"outside the window", choices(kMarin, 41, 1, false), "08", ""},
        {"Dobre's own", choices("", 43, 12, false), "01", "Seria:BA Nr:0101 Cod diag:103 Valabil pana:15.03.2024"},
        {"Stan's own", choices("", 44, 12, false), "01", "Seria:BB Nr:0201 Cod diag:104 Valabil pana:11.02.2024"},
    };
    for (const Case& c : cases) {
        const auto rs = DBConn->Execute(mod_LsAdev::LastCertificateSql(c.c, QLatin1String(c.code)));
        QString text;
        if (!rs->Eof())
            text = QStringLiteral("Seria:") + rs->GetFldAsString(QStringLiteral("se_ccm")) + QStringLiteral(" Nr:") +
                   rs->GetFldAsString(QStringLiteral("nr_ccm")) + QStringLiteral(" Cod diag:") +
                   rs->GetFldAsString(QStringLiteral("cod_diag")) + QStringLiteral(" Valabil pana:") +
                   mod_LsAdev::FormatDate(rs->Fields()->Item(QStringLiteral("D_SfFB"))->Value());
        EXPECT_EQ(text, QLatin1String(c.text)) << c.what;
    }
    // A certificate without an end date comes after those with one on either engine.
    DBConn->Execute(QStringLiteral("INSERT INTO pFoiBoala (Cod_Unit, Anul, Luna, Marca, CodIAS, ZBCal, Se_CCM, Nr_CCM) "
                                   "VALUES (1, 2024, 5, 41, '01', 1, 'ZZ', '9999')"));
    const auto rs = DBConn->Execute(mod_LsAdev::LastCertificateSql(choices(kMarin, 41, 12, true), QStringLiteral("01")));
    EXPECT_EQ(rs->GetFldAsString(QStringLiteral("nr_ccm")), QStringLiteral("0015"));
}

TEST(HealthFormRules, TheLastDayOfThePeriod) {
    struct Case {
        int year, month;
        bool including;
        QDate certificate;
        const char* form2016;
        const char* form2020;
    };
    const Case cases[] = {
        {2024, 5, false, QDate(2024, 6, 10), "30.04.2024", "30.04.2024"},
        {2024, 1, false, QDate(2024, 1, 15), "31.12.2023", "31.12.2023"},
        {2024, 5, true, QDate(2024, 5, 20), "20.05.2024", "20.05.2024"},
        {2024, 5, true, QDate(2024, 6, 10), "31.05.2024", "31.05.2024"},
        // December: the next month starts on 1 January; that day itself splits the forms.
        {2023, 12, true, QDate(2024, 1, 1), "01.01.2024", "31.12.2023"},
        {2023, 12, true, QDate(2024, 1, 2), "31.12.2023", "31.12.2023"},
        {2023, 12, true, QDate(2023, 12, 31), "31.12.2023", "31.12.2023"},
        {2024, 2, true, QDate(2024, 3, 1), "01.03.2024", "29.02.2024"},
        {2024, 5, true, QDate(), "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.year << "-" << c.month << " " << c.including);
        EXPECT_EQ(mod_LsAdev::DottedDate(mod_LsAdev::SickLeavePeriodEnd(c.year, c.month, c.including, c.certificate, false)),
                  QLatin1String(c.form2016));
        EXPECT_EQ(mod_LsAdev::DottedDate(mod_LsAdev::SickLeavePeriodEnd(c.year, c.month, c.including, c.certificate, true)),
                  QLatin1String(c.form2020));
    }
}

TEST(HealthFormRules, TheMonthsBoxAndTheHalvesOfTheHeader) {
    const std::pair<const char*, int> numbers[] = {{"12", 12}, {"", 0}, {" 3", 3}, {"7 luni", 7}, {"abc", 0}, {"-2", 0}};
    for (auto [text, n] : numbers) EXPECT_EQ(mod_LsAdev::LeadingNumber(QLatin1String(text)), n) << text;
    // K / 2 and K / 2 + 1, a half going to the even neighbour.
    const std::pair<double, int> halves[] = {{27 / 2.0, 14}, {27 / 2.0 + 1, 14}, {25 / 2.0, 12}, {28 / 2.0 + 1, 15},
                                             {26 / 2.0, 13}};
    for (auto [v, h] : halves) EXPECT_EQ(mod_LsAdev::HalfOfColumns(v), h) << v;
    const std::pair<double, const char*> days[] = {{51, "51"}, {0, "0"}, {2.5, "2.5"}, {0.25, "0.25"}};
    for (auto [d, text] : days) EXPECT_EQ(mod_LsAdev::DaysText(d), QLatin1String(text)) << d;
}

}  // namespace
}  // namespace corvalt::lists::adevhealth

// The rules of the certificate panel run without the window: when a certificate pays
// its days nothing at a daily base of 0, what F6 then says, and whether the program
// holds an earlier month of the employee. The month is the fixture's May 2024.
#include <QString>

#include "time/sickleave/PanelRules.h"
#include "time/tests/sick_support.h"

namespace corvalt::time {

namespace {

using corvalt::Currency;
using namespace corvalt::fixture;

class PanelRulesTest : public sicktest::SickTest {
protected:
    static mod_FB::CheckMonth month(int16_t level) {
        mod_FB::CheckMonth m = mod_FB::CheckMonth::Current();
        m.cuDetFB = level;
        return m;
    }
};

// Three paid days of 6 to 10 May at a base of 0 pay nothing; a base, an amount typed
// instead of the computed one, a certificate without indemnity or no paid day is no
// such certificate.
TEST_F(PanelRulesTest, PaysNothingAtBaseZero) {
    using Change = void (*)(mod_FB::FoaieBoala&);
    const struct {
        const char* what;
        Change change;
        bool nothing;
    } cases[] = {
        {"three paid days, base 0", [](mod_FB::FoaieBoala&) {}, true},
        {"a daily base", [](mod_FB::FoaieBoala& fb) { fb.BazaZil = Currency::fromDouble(0.01); }, false},
        {"the daily amount typed", [](mod_FB::FoaieBoala& fb) { fb.BzZClc = Currency::fromDouble(50); }, false},
        {"the computed amount accepted",
         [](mod_FB::FoaieBoala& fb) {
             fb.AccBzZClc = 1;
             fb.BzZClc = Currency::fromDouble(50);
         },
         true},
        {"an amount paid (a difference)", [](mod_FB::FoaieBoala& fb) { fb.LBA = Currency::fromDouble(10); }, false},
        {"without indemnity", [](mod_FB::FoaieBoala& fb) { fb.CC_CFP = 1; }, false},
        {"no paid day", [](mod_FB::FoaieBoala& fb) { fb.ZBU = 0; }, false},
    };
    for (const auto& c : cases) {
        mod_FB::FoaieBoala fb = sicktest::Certificat(6, 10);
        fb.ZBU = 3;
        c.change(fb);
        EXPECT_EQ(mod_FB::PaysNothingAtBaseZero(fb), c.nothing) << c.what;
    }
}

// F6's notice names the boxes of the detailed panel; with the months in the program
// it sends the clerk to take them over first; the simple level has no F6.
TEST_F(PanelRulesTest, TheNoticeOfABaseOfZero) {
    mod_FB::FoaieBoala fb = sicktest::Certificat(6, 10);
    fb.ZBU = 3;
    const QString none = mod_FB::PanelRules(month(1)).zeroBaseNotice(fb, false);
    EXPECT_TRUE(none.startsWith(QStringLiteral(
        "Lunile anterioare ale angajatului nu sunt in program: baza de calcul zilnica este 0.\r\rCompletati "
        "\"Suma calcul :\"")))
        << none.toStdString();
    const QString taken = mod_FB::PanelRules(month(1)).zeroBaseNotice(fb, true);
    EXPECT_TRUE(taken.startsWith(QStringLiteral(
        "Baza de calcul zilnica este 0: lunile de calcul nu au fost preluate in foaia de boala.\r\rPreluati-le din "
        "\"BazeCAS\" (F4) sau completati \"Suma calcul :\"")))
        << taken.toStdString();
    EXPECT_TRUE(mod_FB::PanelRules(month(0)).zeroBaseNotice(fb, false).isEmpty());
    fb.BazaZil = Currency::fromDouble(100);
    EXPECT_TRUE(mod_FB::PanelRules(month(1)).zeroBaseNotice(fb, false).isEmpty());
}

// The employee's bases row of the month: none, an empty one, one month of earnings
// (the third month back), one month of days alone.
TEST_F(PanelRulesTest, MonthsInProgramReadTheBasesRow) {
    const QString where = QStringLiteral(" WHERE Cod_Unit=1 AND Anul=%1 AND Luna=%2 AND Marca=1").arg(kYear).arg(kMonth);
    exec(QStringLiteral("DELETE FROM pBazeCAS") + where);
    EXPECT_FALSE(mod_FB::PanelRules::MonthsInProgram(kMarcaPopescu));
    exec(QStringLiteral("INSERT INTO pBazeCAS (Cod_Unit,Anul,Luna,Marca) VALUES (1,%1,%2,1)").arg(kYear).arg(kMonth));
    EXPECT_FALSE(mod_FB::PanelRules::MonthsInProgram(kMarcaPopescu));
    exec(QStringLiteral("UPDATE pBazeCAS SET Bz_PSan03=2500") + where);
    EXPECT_TRUE(mod_FB::PanelRules::MonthsInProgram(kMarcaPopescu));
    exec(QStringLiteral("UPDATE pBazeCAS SET Bz_PSan03=0, Z_CAS12=21") + where);
    EXPECT_TRUE(mod_FB::PanelRules::MonthsInProgram(kMarcaPopescu));
    EXPECT_FALSE(mod_FB::PanelRules::MonthsInProgram(kMarcaIonescu));
}

// F6 refuses dates it cannot pay, in this order: the grant date, a continuation's
// initial grant date, the first day, its month, the last day, its month, their order.
TEST_F(PanelRulesTest, DatesF6CannotPay) {
    const QString nu = QStringLiteral("\rNu se poate plati CM!");
    const QDate none;
    const struct {
        const char* what;
        QDate grant, from, to;
        bool contin;
        QString refusal;
    } cases[] = {
        {"no grant date", none, QDate(2024, 5, 6), QDate(2024, 5, 10), false,
         QStringLiteral("Atentie: Completati data acordarii!")},
        {"a continuation without its initial grant", QDate(2024, 5, 6), QDate(2024, 5, 6), QDate(2024, 5, 10), true,
         QStringLiteral("Atentie: Completati data acordarii CM initial!")},
        {"no first day", QDate(2024, 5, 6), none, QDate(2024, 5, 10), false,
         QStringLiteral("Atentie: Completati data de inceput!")},
        {"a first day in April", QDate(2024, 5, 6), QDate(2024, 4, 30), QDate(2024, 5, 10), false,
         QStringLiteral("Atentie: Data de inceput in trecut.") + nu},
        {"a first day in June", QDate(2024, 5, 6), QDate(2024, 6, 3), QDate(2024, 6, 7), false,
         QStringLiteral("Atentie: Data de inceput in viitor.") + nu},
        {"no last day", QDate(2024, 5, 6), QDate(2024, 5, 6), none, false,
         QStringLiteral("Atentie: Completati data de sfarsit")},
        {"a last day in June", QDate(2024, 5, 6), QDate(2024, 5, 27), QDate(2024, 6, 2), false,
         QStringLiteral("Atentie: Data de sfarsit in viitor!") + nu},
        {"the last day before the first", QDate(2024, 5, 6), QDate(2024, 5, 10), QDate(2024, 5, 6), false,
         QStringLiteral("Atentie: Data de inceput mai mare decat data de sfarsit!") + nu},
        {"one day", QDate(2024, 5, 6), QDate(2024, 5, 6), QDate(2024, 5, 6), false, QString()},
    };
    for (const auto& c : cases) {
        mod_FB::PaidDaysInput in;
        in.acordare = c.grant;
        in.inceput = c.from;
        in.sfarsit = c.to;
        in.inContinuare = c.contin;
        EXPECT_EQ(mod_FB::PanelRules(month(1)).datesRefusal(in), c.refusal) << c.what;
    }
}

// What the panel shows by the indemnity code: the emergency code for "06", the
// contagion code for "05", the personal number for "09" (a child's) and "17" (a
// patient's), neither for "01"; a stored blank code reads as its type's; the opinion
// box only for the types that allow it; the daily amount as the percentage of the
// base to the fourth decimal (75 % of 133.3333 = 99.999975, 100.0000).
TEST_F(PanelRulesTest, ThePanelShowsWhatTheCodeAsks) {
    const struct {
        const char* codIAS;
        int16_t codBoala, aviz;
        const char* shownCode;
        const char* urg;     // null: the box is left as it is
        const char* contag;
        const char* cnp;
        const char* cnpLabel;
        int16_t avizShown;
    } cases[] = {
        {"06", 4, 1, "06", "U1", "", nullptr, "CNP pacient", 0},
        {"05", 5, 0, "05", "", "C1", nullptr, "CNP pacient", 0},
        {"09", 2, 0, "09", nullptr, nullptr, "1234567890123", "CNP copil", 0},
        {"17", 2, 0, "17", nullptr, nullptr, "1234567890123", "CNP pacient", 0},
        {"01", 0, 0, "01", "", "", nullptr, "CNP pacient", 0},
        {" ", 0, 0, "01", "", "", nullptr, "CNP pacient", 0},
        {"02", 6, 1, "02", "", "", nullptr, "CNP pacient", 1},
    };
    for (const auto& c : cases) {
        mod_FB::FoaieBoala fb = sicktest::Certificat(6, 10, c.codBoala);
        fb.CodIAS = QLatin1String(c.codIAS);
        fb.Aviz = c.aviz;
        fb.Cod_Urg = QStringLiteral("U1 ");
        fb.Cod_Contag = QStringLiteral(" C1");
        fb.CNPCopil = QStringLiteral("1234567890123");
        fb.PrClcFB = 75;
        fb.BazaZil = Currency::fromDouble(133.3333);
        const mod_FB::PanelLook l = mod_FB::PanelRules(month(1)).look(fb);
        EXPECT_EQ(l.codIAS, QLatin1String(c.shownCode)) << c.codIAS;
        EXPECT_EQ(l.codUrg.has_value(), c.urg != nullptr) << c.codIAS;
        EXPECT_EQ(l.codUrg.value_or(QStringLiteral("-")), c.urg ? QLatin1String(c.urg) : QLatin1String("-")) << c.codIAS;
        EXPECT_EQ(l.codContag.has_value(), c.contag != nullptr) << c.codIAS;
        EXPECT_EQ(l.codContag.value_or(QStringLiteral("-")), c.contag ? QLatin1String(c.contag) : QLatin1String("-")) << c.codIAS;
        EXPECT_EQ(l.cnp.has_value(), c.cnp != nullptr) << c.codIAS;
        EXPECT_EQ(l.cnpCerut, c.cnp != nullptr) << c.codIAS;
        EXPECT_EQ(l.cnpLabel, QLatin1String(c.cnpLabel)) << c.codIAS;
        EXPECT_EQ(l.aviz, c.avizShown) << c.codIAS;
        EXPECT_DOUBLE_EQ(l.sumaZilnica, 100.0) << c.codIAS;
    }
}

}  // namespace

}  // namespace corvalt::time

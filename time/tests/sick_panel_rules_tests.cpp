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

}  // namespace

}  // namespace corvalt::time

// The save's continuation check over a small fixture: an initial certificate in
// April (archived) and its continuations, another employee with the same series and
// number, and the questions each finding asks, in their order.
#include <gtest/gtest.h>

#include "time/sickleave/ClcFB.h"
#include "time/sickleave/ContinuareFB.h"
#include "time/tests/sick_support.h"

namespace corvalt::time {

using namespace corvalt::fixture;

namespace {

constexpr int kYes = 6, kNo = 7;

class SickContinuationTest : public sicktest::SickTest {
protected:
    // A continuation of employee 1 in May of the April certificate "AB 100".
    static mod_FB::ContinuareFB continuation(const char* start = "2024-05-01") {
        mod_FB::ContinuareFB c;
        c.marca = kMarcaPopescu;
        c.codBoala = 0;
        c.inContin = 1;
        c.serie = QStringLiteral("AB");
        c.numar = QStringLiteral("101");
        c.serieI = QStringLiteral("AB");
        c.numarI = QStringLiteral(" 100 ");
        c.dataInc = QLatin1String(start);
        c.dataIncI = QStringLiteral("2024/04/20");
        c.dataAcordI = QStringLiteral("2024/04/20");
        c.codDiag = QStringLiteral("j06");
        return c;
    }
    static void initialInApril(int inContin = 0, const char* diag = "J06") {
        store(kMarcaPopescu,
              {{"Se_CCM", "'AB'"}, {"Nr_CCM", "'100 '"}, {"D_InFB", "'2024-04-20'"}, {"D_SfFB", "'2024-04-30'"},
               {"InContin", QString::number(inContin)}, {"Cod_Diag", q(QLatin1String(diag))}},
              QStringLiteral("pArhFoiBoala"), kArchivedYear, kArchivedMonth, 900);
    }
    QStringList asked() const {
        QStringList out;
        for (const auto& b : host.boxes) out << b.text.section(QStringLiteral("\r"), 0, 0);
        return out;
    }
};

TEST_F(SickContinuationTest, QuestionsByFinding) {
    const QString noPrevious = QStringLiteral(
        "Nu s-a gasit certificat medical care sa se termine in data de 30/04/2024 la care ar trebui sa fie acesta in "
        "continuare");
    struct Case {
        const char* what;
        std::function<void()> rows;
        std::function<void(mod_FB::ContinuareFB&)> change;
        QStringList questions;  // their first lines, in order
    } cases[] = {
        {"the episode as it should be", [] { initialInApril(); }, nullptr, {}},
        {"own number in another employee's archive",
         [] {
             initialInApril();
             store(kMarcaIonescu, {{"Se_CCM", "' AB'"}, {"Nr_CCM", "'101'"}}, QStringLiteral("pArhFoiBoala"),
                   kArchivedYear, kArchivedMonth, 901);
         },
         nullptr,
         {QStringLiteral("Un certificat cu aceasta serie si acest numar mai exista la Marca : 2 in anul 2024, luna 4 ...")}},
        {"own number in the working month, the certificate itself left out",
         [] {
             initialInApril();
             store(kMarcaPopescu, {{"Se_CCM", "'AB'"}, {"Nr_CCM", "'101'"}, {"D_InFB", "'2024-05-01'"}}, QStringLiteral("pFoiBoala"),
                   kYear, kMonth, 500);
         },
         [](mod_FB::ContinuareFB& c) { c.idFb = 500; }, {}},
        {"maternal risk needs no diagnosis", [] { initialInApril(); },
         [](mod_FB::ContinuareFB& c) {
             c.codBoala = 10;
             c.codDiag.clear();
         },
         {}},
        {"no diagnosis", [] { initialInApril(); }, [](mod_FB::ContinuareFB& c) { c.codDiag = QStringLiteral("  "); },
         {QStringLiteral("Atentie, cod diagnostic neintrodus ...")}},
        {"the initial number on another employee with another start",
         [] {
             initialInApril();
             store(kMarcaIonescu, {{"Se_CCM", "'AB'"}, {"Nr_CCM", "'100'"}, {"D_InFB", "'2024-04-02'"}},
                   QStringLiteral("pArhFoiBoala"), kArchivedYear, kArchivedMonth, 902);
         },
         nullptr,
         {QStringLiteral("Un certificat cu aceasta serie si acest numar exista in arhiva cu alta Data de inceput"),
          QStringLiteral("Un certificat cu aceasta serie si acest numar exista la alta persoana, Marca : 2 in anul 2024, "
                         "luna 4")}},
        {"no initial certificate anywhere", nullptr, nullptr,
         {QStringLiteral("Nu s-a gasit nici in luna curenta, nici in arhiva, un certificat medical cu serie si numar "
                         "ca cele introduse la CM initial"),
          noPrevious}},
        {"the declared initial one is a continuation", [] { initialInApril(1); }, nullptr,
         {QStringLiteral("S-a gasit certificat medical cu seria si numarul introduse la CM initial, dar nu este "
                         "initial")}},
        {"another diagnosis", [] { initialInApril(0, "A09"); }, nullptr,
         {QStringLiteral("Codul diagnostic diferit fata de cel din CM cu seria si numarul introduse la CM initial")}},
        {"a more recent initial certificate",
         [] {
             initialInApril();
             store(kMarcaPopescu, {{"Se_CCM", "'CD'"}, {"Nr_CCM", "'7'"}, {"D_InFB", "'2024-04-25'"},
                                   {"D_SfFB", "'2024-04-26'"}},
                   QStringLiteral("pArhFoiBoala"), kArchivedYear, kArchivedMonth, 903);
         },
         nullptr, {QStringLiteral("S-a gasit certificat medical initial mai recent decat cel declarat ca initial")}},
        // Starting on the 2nd, the certificate ending on the 1st is sought in the working month only.
        {"starting on the 2nd",
         [] {
             initialInApril();
             store(kMarcaPopescu, {{"Se_CCM", "'EF'"}, {"Nr_CCM", "'1'"}, {"D_InFB", "'2024-05-01'"},
                                   {"D_SfFB", "'2024-05-01'"}, {"InContin", "1"}},
                   QStringLiteral("pArhFoiBoala"), kArchivedYear, kArchivedMonth, 904);
         },
         [](mod_FB::ContinuareFB& c) { c.dataInc = QStringLiteral("2024-05-02"); },
         {QStringLiteral("Nu s-a gasit certificat medical care sa se termine in data de 01/05/2024 la care ar trebui "
                         "sa fie acesta in continuare")}},
    };
    for (const Case& c : cases) {
        exec(QStringLiteral("DELETE FROM pArhFoiBoala"));
        exec(QStringLiteral("DELETE FROM pFoiBoala"));
        if (c.rows) c.rows();
        mod_FB::ContinuareFB v = continuation();
        if (c.change) c.change(v);
        host.clear();
        host.answer = kYes;
        QString focus;
        EXPECT_TRUE(mod_FB::CheckContinuareFB(v, &focus)) << c.what;
        EXPECT_EQ(asked(), c.questions) << c.what;
        if (c.questions.isEmpty()) continue;
        // No to the first question stops there.
        host.clear();
        host.answer = kNo;
        EXPECT_FALSE(mod_FB::CheckContinuareFB(v, &focus)) << c.what;
        EXPECT_EQ(host.boxes.size(), 1u) << c.what;
        EXPECT_TRUE(host.boxes[0].text.endsWith(QStringLiteral("Continuati salvarea ?"))) << c.what;
        EXPECT_EQ(host.boxes[0].flags, 292) << c.what;
    }
}

TEST_F(SickContinuationTest, InitialDatesAreRequired) {
    initialInApril();
    const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
        {"0000/00/00", "2024/04/20", "Atentie, data CMI initial obligatorie", "TxDt_CMI(0)"},
        {"2024/04/20", "", "Atentie, data acordarii CMI initial obligatorie", "TxDt_CMI(1)"},
    };
    for (const auto& [start, grant, text, focus] : cases) {
        mod_FB::ContinuareFB c = continuation();
        c.dataIncI = QLatin1String(start);
        c.dataAcordI = QLatin1String(grant);
        host.clear();
        host.answer = kYes;
        QString got;
        EXPECT_FALSE(mod_FB::CheckContinuareFB(c, &got)) << text;
        ASSERT_EQ(host.boxes.size(), 1u) << text;
        EXPECT_EQ(host.boxes[0].text, QLatin1String(text));
        EXPECT_EQ(host.boxes[0].flags, 48);
        EXPECT_EQ(got, QLatin1String(focus));
    }
    // A certificate that continues none stops after the number and diagnosis checks.
    mod_FB::ContinuareFB c = continuation();
    c.inContin = 0;
    c.dataIncI.clear();
    host.clear();
    EXPECT_TRUE(mod_FB::CheckContinuareFB(c));
    EXPECT_TRUE(host.boxes.empty());
}

}  // namespace

namespace {

// A date box that holds no real date (a day 00, or nothing) overlaps nothing, and
// the engine is never asked to compare it.
TEST_F(SickContinuationTest, OverlapNeedsTwoRealDates) {
    store(kMarcaPopescu, {{"D_InFB", "'2024-05-01'"}, {"D_SfFB", "'2024-05-31'"}});
    const std::pair<const char*, const char*> cases[] = {{"2024-05-00", "2024-05-10"}, {"", ""}, {"2024-05-06", "2024-05-00"}};
    for (const auto& [from, to] : cases) {
        mod_FB::FoaieBoala fb = sicktest::Certificat(6, 10);
        fb.D_InFB = QLatin1String(from);
        fb.D_SfFB = QLatin1String(to);
        host.clear();
        EXPECT_TRUE(mod_FB::VerifSuprapunere(fb)) << from << " " << to;
        EXPECT_TRUE(host.boxes.empty()) << from;
    }
    // Two real dates still find the certificate they overlap.
    host.answer = kNo;
    EXPECT_FALSE(mod_FB::VerifSuprapunere(sicktest::Certificat(6, 10)));
    EXPECT_TRUE(host.boxed(QStringLiteral("Acest certificat se suprapune cu certificatul")));
}

}  // namespace

}  // namespace corvalt::time

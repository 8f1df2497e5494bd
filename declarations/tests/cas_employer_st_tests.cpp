// The employer window of the technical-unemployment pension declaration: the average
// number of insured and the income totals recomputed at opening, the identification
// copied into the insured rows, only the number of sheets editable, and the window
// opened by the insured window's closing. The month is 2009-03.
#include "cas_support.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTabBar>

#include "controls/bound/DBTextBox.h"
#include "declarations/DeclarationWindows.h"
#include "declarations/frmC_DecCas1ST.h"
#include "declarations/frmC_DecCas2ST.h"
#include "declarations/frmC_LsDeclCAS.h"
#include "declarations/modDecCASST.h"
#include "platform/widgets/testing/WidgetTesting.h"

namespace corvalt::declarations {

namespace cas_employer_st_tests {

using castest::exec;
using corvalt::Value;
using declarations::frmC_DecCas1ST;
using declarations::frmC_DecCas2ST;
using decltest::Answers;

// These tests run the employer window over its own pair of tables, pXA11ST for the insured and
// pXA12ST for the employer, while the identification starts in the ordinary row of pXA12. The
// usual path is to insert insured rows, call SolveRecXA12ST so that the employer row is there, and
// then call FormLoad, which recomputes and stores the figures before showing them. Checks
// therefore read both the window's boxes and the stored row. Editing goes through ModCasST, then
// ValCasST to store or RenCasST to abandon.
class CasEmployerSTTest : public castest::CasTest {
protected:
    void SetUp() override {
        CasTest::SetUp();
        castest::UseMonth(2009, 3);
        exec(QStringLiteral("UPDATE CFGCorvalt SET AnDeLucru=2009, LunaDeLucru=3 WHERE CodNod=1"));
        exec(QStringLiteral("INSERT INTO pXA12 (Cod_Unit,AN,LN,Den,CF,Rj,Rn,Ra,A_Jud,Telefon,DCZZ,DCLL,DCAA,NrF) "
                            "VALUES (1,2009,3,'O''FIRMA',1234567,'J40',123,2005,'12',0,15,4,2009,7)"));
    }
    void TearDown() override {
        // The hook is static and RegisterDeclarationWindows sets it, so it is cleared here to keep
        // it from reaching the tests that follow.
        frmC_DecCas1ST::ShowEmployerST = nullptr;
        CasTest::TearDown();
    }
    // A technical-unemployment insured row: its days and incomes.
    static void insured(int marca, int nn, int dd, int ss, int tv, int tvn) {
        // The nn argument fills both TT and NN, so TT leaves out the DD and SS days. TVD and TVS
        // are fixed at 0.
        exec(QStringLiteral("INSERT INTO pXA11ST (Cod_Unit,AN,LN,Marca,Nume,CM,TT,NN,DD,SS,TV,TVN,TVD,TVS,Norma) "
                            "VALUES (1,2009,3,%1,'PERSOANA %1',5,%2,%2,%3,%4,%5,%6,0,0,8)")
                 .arg(marca)
                 .arg(nn)
                 .arg(dd)
                 .arg(ss)
                 .arg(tv)
                 .arg(tvn));
    }
    static QString employer(const char* column) {
        return scalar(QStringLiteral("SELECT %1 FROM pXA12ST WHERE Cod_Unit=1 AND AN=2009 AND LN=3").arg(QLatin1String(column)))
            .toText();
    }
    static double employerNumber(const char* column) {
        return scalar(QStringLiteral("SELECT %1 FROM pXA12ST WHERE Cod_Unit=1 AND AN=2009 AND LN=3").arg(QLatin1String(column)))
            .toDouble();
    }
};

TEST_F(CasEmployerSTTest, OpeningRecomputesTheAverageAndTheTotals) {
    // The average is the sum of NN, DD and SS over both rows, divided by the norm and rounded to
    // two decimals. In the second case 0 + (-1 + 1 + 1) gives 1 day, and 1 / 8 = 0.125 is stored
    // as 0.13.
    const struct {
        int norm;
        int days[2];  // NN of two rows (the second with DD 1 and SS 1 added)
        double nrm;
        bool told;
    } cases[] = {
        {21, {21, 19}, 2.00, false},  // 21 + 19 + 2 = 42 days
        {8, {0, -1}, 0.13, false},    // 1 day over 8: 0.125 rounded half up
        {21, {4, 4}, 0.48, false},    // 10 / 21 = 0.476...
        {0, {5, 5}, 0.00, true},      // no norm: 0 and the insured annex's message
    };
    // Called once for all cases: the loop replaces the insured rows and leaves the employer row
    // for each opening to recompute.
    ASSERT_TRUE(modDecCAS::SolveRecXA12ST(QString()));
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("norm %1").arg(c.norm).toStdString());
        exec(QStringLiteral("DELETE FROM pXA11ST"));
        // The incomes are the same in every case, so the totals stay at 600 + 143 = 743 for TV and
        // 600 + 100 = 700 for TVN whatever the norm is.
        insured(1, c.days[0], 0, 0, 600, 600);
        insured(2, c.days[1], 1, 1, 143, 100);
        // Set before the window opens, since the average is computed during opening.
        GCf_ZiNorm = int16_t(c.norm);
        Answers answers;
        frmC_DecCas2ST w;
        ASSERT_TRUE(w.Init());
        ASSERT_TRUE(w.FormLoad());
        EXPECT_EQ(w.mode(), 0);
        EXPECT_NEAR(employerNumber("NrM"), c.nrm, 1e-9);
        EXPECT_EQ(answers.texts.size(), c.told ? 1 : 0);
        if (c.told) {
            EXPECT_TRUE(
                answers.texts.value(0).startsWith(QStringLiteral("Completati Nr. zile lucratoare in luna")));
        }
        EXPECT_EQ(employerNumber("FS"), 743);
        EXPECT_EQ(employerNumber("FSN"), 700);
        // The second row's DD day counts in the average but carries no income, so this total is 0.
        EXPECT_EQ(employerNumber("FSD"), 0);
        EXPECT_EQ(w.text(QStringLiteral("DBtx_FS(0)")), QStringLiteral("743"));
        EXPECT_EQ(w.text(QStringLiteral("DBtx_FS(1)")), QStringLiteral("700"));
    }
}

TEST_F(CasEmployerSTTest, IdentificationComesFromTheOrdinaryRowIntoTheInsuredRows) {
    insured(1, 5, 0, 0, 143, 143);
    insured(2, 5, 0, 0, 143, 143);
    // The insured rows start with a wrong register and tax code, so the values found later can
    // come only from the copy made on the way to the open window.
    exec(QStringLiteral("UPDATE pXA11ST SET Rj='X', CF=0"));
    ASSERT_TRUE(modDecCAS::SolveRecXA12ST(QString()));
    frmC_DecCas2ST w;
    ASSERT_TRUE(w.FormLoad());
    // The ordinary row holds J40, and the technical-unemployment row stores it as *40.
    EXPECT_EQ(employer("Rj"), QStringLiteral("*40"));
    EXPECT_EQ(count(QStringLiteral("pXA11ST WHERE RJ='*40' AND CF=1234567 AND RN=123 AND RA=2005")), 2);
    // The window shows the register as the unit window holds it; the row keeps the
    // file's form.
    EXPECT_EQ(w.text(QStringLiteral("DBtx_RC(0)")), QStringLiteral("J40"));
    EXPECT_EQ(w.text(QStringLiteral("DBtx_RC(1)")) + QLatin1Char('/') + w.text(QStringLiteral("DBtx_RC(2)")),
              QStringLiteral("123/2005"));
    EXPECT_EQ(w.text(QStringLiteral("DBtx_DenAtor")), QStringLiteral("O'FIRMA"));
    // Put together from the day, month and year columns of the ordinary row: 15, 4 and 2009.
    EXPECT_EQ(w.text(QStringLiteral("TxDt_DataLich")), QStringLiteral("2009-04-15"));
    EXPECT_EQ(w.text(QStringLiteral("DBtx_B(0)")), QString());
    // Rows I. to V. lettered by rank without the hidden row of the old health law.
    EXPECT_EQ(qobject_cast<QLabel*>(w.control(QStringLiteral("lb_Lit_FAMBPV")))->text(), QStringLiteral("V."));
    EXPECT_TRUE(w.windowTitle().startsWith(QStringLiteral(" Declaratia CAS somaj tehnic - Angajator - ")));
    // Every box is read-only while browsing.
    for (const char* name : {"DBtx_DenAtor", "TxFm_NrM", "DBtx_FS(0)", "DBtx_A_Loca", "DBtx_NrF", "DBtx_B(0)"})
        EXPECT_FALSE(w.control(QLatin1String(name))->isEnabled()) << name;
}

TEST_F(CasEmployerSTTest, OnlyTheNumberOfSheetsIsEditedAndStored) {
    insured(1, 5, 0, 0, 143, 143);
    ASSERT_TRUE(modDecCAS::SolveRecXA12ST(QString()));
    frmC_DecCas2ST w;
    ASSERT_TRUE(w.FormLoad());
    {
        // On the first tab nothing can be changed.
        Answers answers;
        w.ModCasST();
        EXPECT_EQ(w.mode(), 0);
        ASSERT_EQ(answers.texts.size(), 1);
        EXPECT_TRUE(answers.texts.first().startsWith(QStringLiteral("In acest tab nu puteti modifica")));
    }
    // Changing is accepted on this tab, so it has to be in front before ModCasST is called again.
    w.tabs()->setCurrentIndex(2);
    w.ModCasST();
    ASSERT_EQ(w.mode(), 2);
    auto* sheets = qobject_cast<fernholt::DBTextBox*>(w.control(QStringLiteral("DBtx_NrF")));
    ASSERT_TRUE(sheets && sheets->isEnabled());
    EXPECT_FALSE(w.control(QStringLiteral("DBtx_CodCAEN"))->isEnabled());
    // setText passes by the key handling, so the letter gets into the box. It is the Enter key
    // below that cuts the text to 12.
    sheets->setText(QStringLiteral("12a"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // Sent to the inner text box, which is where the control takes its keys. sendEvent returns
    // after the event is handled, so an event on the stack is enough.
    QApplication::sendEvent(sheets->getTextBox(), &enter);
    EXPECT_EQ(sheets->Text(), QStringLiteral("12"));
    ASSERT_TRUE(w.ValCasST());
    EXPECT_EQ(w.mode(), 0);
    EXPECT_EQ(employerNumber("NrF"), 12);
    EXPECT_FALSE(sheets->isEnabled());
    // "Renunt" puts the stored number back.
    w.ModCasST();
    sheets->setText(QStringLiteral("99"));
    w.RenCasST();
    EXPECT_EQ(sheets->Text(), QStringLiteral("12"));
    // Abandoning writes nothing: the row still has the 12 saved before.
    EXPECT_EQ(employerNumber("NrF"), 12);
}

TEST_F(CasEmployerSTTest, TheInsuredWindowsClosingOpensItLoaded) {
    insured(1, 5, 0, 0, 143, 143);
    ASSERT_TRUE(modDecCAS::SolveRecXA12ST(QString()));
    RegisterDeclarationWindows();
    ASSERT_TRUE(frmC_DecCas1ST::ShowEmployerST);
    QString shown;
    // ShowEmployerST does not return while its modal window is open, so the window is examined
    // from the second callback, once the third has found it.
    const bool opened = corvalt::widgets::testing::driveModal(
        [] { frmC_DecCas1ST::ShowEmployerST(nullptr); },
        [&shown](QWidget* w) {
            // With any other window on top, shown stays empty and the last check fails.
            if (auto* f = qobject_cast<frmC_DecCas2ST*>(w)) shown = f->text(QStringLiteral("DBtx_FS(0)"));
        },
        [] { return QApplication::activeModalWidget(); });
    EXPECT_TRUE(opened);
    EXPECT_EQ(shown, QStringLiteral("143"));
}

TEST_F(CasEmployerSTTest, TheListsOpenForTheTechnicalUnemploymentKind) {
    insured(1, 5, 0, 0, 143, 143);
    ASSERT_TRUE(modDecCAS::SolveRecXA12ST(QString()));
    frmC_DecCas2ST w;
    ASSERT_TRUE(w.FormLoad());
    // Starts at a value that is not the expected kind, so the check also fails if a different
    // window opens.
    int kind = -1;
    EXPECT_TRUE(corvalt::widgets::testing::driveModal(
        [&w] { w.ShowFrmLsDecCAS(); },
        [&kind](QWidget* list) {
            if (auto* l = qobject_cast<declarations::frmC_LsDeclCAS*>(list)) kind = l->kind();
        },
        [] { return QApplication::activeModalWidget(); }));
    EXPECT_EQ(kind, 1);
}

}  // namespace cas_employer_st_tests

}  // namespace corvalt::declarations

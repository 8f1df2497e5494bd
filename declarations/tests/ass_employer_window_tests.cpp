// The employer window of the health declarations driven by keys: the layout by period
// (with pictures of the three tabs), the total and one fund, Modific, the Accept boxes
// ticked by the clerk and by the program, Renunt, Validez with a fund shown, a failed
// save, and the window opened on leaving the insured persons.
#include "ass_support.h"
#include "platform/value/testing/TestFolders.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include "controls/text/TextDate.h"
#include "data/DBConnection.h"
#include "declarations/frmC_DeclAsS1.h"
#include "declarations/frmC_DeclAsS3.h"
#include "declarations/modDeclAsS.h"
#include "declarations/modDeclAsS3.h"
#include "declarations/modDeclAsSPrel.h"
#include "platform/widgets/testing/WidgetTesting.h"
#include "platform/widgets/testing/WindowWaits.h"
#include "schema/testing/OtherProgram.h"
#include "shell/wfActions.h"

namespace corvalt::declarations {

namespace {

using asstest::rows;
using asstest::text;
using corvalt::Value;
using declarations::frmC_DeclAsS3;
using decltest::Boxes;

// The question of a save over the annex's rows another save changed since they were
// shown, as the other watched windows of the month's rows ask it (its line breaks as
// the box shows them).
QString annexQuestion() {
    return QStringLiteral("Datele angajatorului din declaratia AsS a lunii 05.2024 au fost modificate de la afisare "
                          "(de alt utilizator).\n\nSalvati numai ce ati modificat? Celelalte valori raman cum sunt "
                          "acum.");
}

class EmployerWindowTest : public asstest::AssTest {
protected:
    void SetUp() override {
        AssTest::SetUp();
        open(2024, 5);
    }
    void TearDown() override {
        closeWindow();
        modDeclAsS3::BeforeSaveStep = nullptr;
        GCf_DenUnit = Value();
        AssTest::TearDown();
    }
    // The month's insured persons taken over (101 in fund 1, 102 in fund 2) and the
    // employer records made, without the A1 record, which the window makes.
    void open(int year, int month) {
        asstest::UseMonth(year, month);
        asstest::StoreMonth(year, month);
        GCf_DenUnit = Value(QStringLiteral("SC Exemplu SRL"));
        ASSERT_EQ(modDeclAsS::RunPrelGenAsS(), modDeclAsS::PrelResult::Done);
        ASSERT_TRUE(modDeclAsS::SolveRecXAs3c(modDeclAsS::Infix()));
        ASSERT_TRUE(modDeclAsS::UpdDecAsSator());
        exec(QStringLiteral("DELETE FROM pXAsCMA1"));
    }
    frmC_DeclAsS3* show() {
        w = new frmC_DeclAsS3();
        if (!w->Init()) return nullptr;
        w->resize(900, 640);
        w->show();
        w->activateWindow();
        (void)QTest::qWaitForWindowActive(w, corvalt::widgets::testing::kWaitMs);
        corvalt::widgets::testing::settle();
        return w;
    }
    void closeWindow() {
        if (w) {
            w->close();
            delete w;
            w = nullptr;
        }
        QApplication::processEvents();
    }
    void key(Qt::Key k) {
        QWidget* f = QApplication::focusWidget();
        QTest::keyClick(f && f->window() == w ? f : static_cast<QWidget*>(w), k);
        corvalt::widgets::testing::settle();
    }
    // The clerk clicks a check box: it takes the focus, then the space bar.
    void clerkToggles(const char* name) {
        auto* ck = w->findChild<fernholt::DBCheckBox*>(QLatin1String(name));
        QWidget* inner = ck->findChild<QCheckBox*>();
        inner->setFocus(Qt::MouseFocusReason);
        corvalt::widgets::testing::settle();
        QTest::keyClick(inner, Qt::Key_Space);
        corvalt::widgets::testing::settle();
    }
    // The clerk types into a box, replacing its text, and leaves it.
    void clerkTypes(const char* name, const QString& t) {
        auto* b = w->findChild<fernholt::DBTextBox*>(QLatin1String(name));
        QWidget* editor = b->getTextBox();
        editor->setFocus(Qt::TabFocusReason);
        corvalt::widgets::testing::settle();
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_Delete);
        QTest::keyClicks(editor, t);
        QTest::keyClick(editor, Qt::Key_Tab);
        corvalt::widgets::testing::settle();
    }
    QString box(const char* name) const { return w->text(QLatin1String(name)); }
    int16_t ticked(const char* name) const {
        return w->findChild<fernholt::DBCheckBox*>(QLatin1String(name))->Value();
    }
    bool shown(const char* name) const {
        QWidget* c = w->control(QLatin1String(name));
        return c && !c->isHidden();
    }
    QStringList actions() const {
        QStringList out;
        for (const auto& a : w->Actions()->NewEnum())
            if (a->Visible()) out << a->Name();
        return out;
    }
    void chooseFund(int code) {
        w->findChild<fernholt::DBCheckBox*>(QStringLiteral("DBck_Total"))->setValue(0);
        corvalt::widgets::testing::settle();
        w->findChild<fernholt::DBComboBox*>(QStringLiteral("DBcb_CAsS"))->setID(Value(QString::number(code)));
        corvalt::widgets::testing::settle();
    }
    static QStringList annexC() {
        return rows(QStringLiteral("SELECT Cod_CAsS,AccBzAsSU,BzAsSU,SDTA,SDLA,SVTA,SVLA,NRep FROM pXAs3c ORDER BY "
                                   "Cod_CAsS"));
    }
    static QStringList annexA1() {
        return rows(QStringLiteral("SELECT Tot_Sal_Br,Tot_Contrib,Tot_Anter,NrF,Adr_Loc,Adr_Sect,B1 FROM pXAsCMA1"));
    }
    frmC_DeclAsS3* w = nullptr;
    Boxes boxes;
};

// 101 2000 + 102 3000 + 103 1500 = 6500 for the unit, 5.2 % = 338.
TEST_F(EmployerWindowTest, OpensOnTheTotalWithTheSummaryRecordMade) {
    ASSERT_NE(show(), nullptr) << boxes.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(rows(QStringLiteral("SELECT Den_Unit FROM pXAsCMA1 WHERE An=2024 AND Ln=5")),
              QStringList{QStringLiteral("SC Exemplu SRL")});
    EXPECT_EQ(w->state(), frmC_DeclAsS3::Viewing);
    EXPECT_TRUE(w->total());
    EXPECT_FALSE(shown("DBcb_CAsS"));
    EXPECT_EQ(w->tabs()->currentIndex(), 0);
    EXPECT_EQ(actions(), (QStringList{QStringLiteral("actHelp"), QStringLiteral("actMod"), QStringLiteral("actCancel"),
                                      QStringLiteral("actListe"), QStringLiteral("actExport")}));
    EXPECT_EQ(box("DBtx_BzClcAsSU(0)"), QStringLiteral("6500"));
    EXPECT_EQ(box("DBtx_BzClcAsSU(1)"), QStringLiteral("6500"));
    EXPECT_EQ(box("DBtx_ConAsSClc"), QStringLiteral("338"));
    EXPECT_EQ(box("DBtx_DenAtor").toUpper(), QStringLiteral("SC EXEMPLU SRL"));
    EXPECT_TRUE(w->windowTitle().endsWith(QStringLiteral(" - SC Exemplu SRL")));
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("lb_LunAn"))->text(), QStringLiteral(" 05.2024 "));
}

// The rows of each period: which boxes of tabs 1 and 2 exist.
struct LayoutCase {
    int year, month;
    bool detailFrame, faambpRows, acceptAndBlocat, dueTotal;
    const char* picture;
};

class EmployerLayoutTest : public EmployerWindowTest, public ::testing::WithParamInterface<LayoutCase> {
protected:
    void SetUp() override { AssTest::SetUp(); }
};

TEST_P(EmployerLayoutTest, RowsByPeriodAndPicturesOfTheTabs) {
    const LayoutCase& c = GetParam();
    open(c.year, c.month);
    ASSERT_NE(show(), nullptr) << boxes.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(shown("fr_DetCAsS"), c.detailFrame);
    EXPECT_EQ(shown("DBtx_Dato(0)"), c.dueTotal);
    EXPECT_EQ(shown("DBtx_Vir(1)"), c.dueTotal);
    EXPECT_EQ(shown("DBtx_Dato(1)"), true);
    for (const char* n : {"DBtx_TotIndSupFAAMBP", "DBtx_TotConPtCISupFAAMBP", "DBtx_TotConDatFNUASS",
                          "DBtx_Tot_Anter", "DBtx_Compensat"})
        EXPECT_EQ(shown(n), c.faambpRows) << n;
    for (const char* n : {"DBck_AccTConCI", "lb_AccTConCI", "DBck_Blocat", "lb_Blocat"})
        EXPECT_EQ(shown(n), c.acceptAndBlocat) << n;
    QDir().mkpath(corvalt::testing::testFolder("CORVALT_DECLARATIONS_ARTEFACTS"));
    for (int tab = 0; tab < 3; ++tab) {
        w->tabs()->setCurrentIndex(tab);
        corvalt::widgets::testing::settle();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(shown(QStringLiteral("pct_Decl(%1)").arg(i).toLatin1().constData()), i == tab);
        EXPECT_TRUE(w->grab().save(
            corvalt::testing::testFolder("CORVALT_DECLARATIONS_ARTEFACTS", "/ass_angajator_%1_tab%2.png").arg(QLatin1String(c.picture)).arg(tab + 1)));
    }
}

INSTANTIATE_TEST_SUITE_P(Periods, EmployerLayoutTest,
                         ::testing::Values(LayoutCase{2006, 3, false, false, true, true, "2006_03"},
                                           LayoutCase{2007, 8, false, true, false, true, "2007_08"},
                                           LayoutCase{2007, 10, true, true, false, false, "2007_10"}));

// Fund 1 holds 101 (2000), fund 2 holds 102 (3000); the insured persons' sums follow
// the fund.
TEST_F(EmployerWindowTest, TotalAndOneFund) {
    ASSERT_NE(show(), nullptr);
    const QString allDue = box("DBtx_Dato(3)");
    chooseFund(1);
    EXPECT_TRUE(shown("DBcb_CAsS"));
    EXPECT_EQ(w->fundCode(), 1);
    EXPECT_EQ(box("DBtx_BzClcAsSU(0)"), QStringLiteral("2000"));
    EXPECT_EQ(box("DBtx_BzClcAsSU(1)"), QStringLiteral("2000"));
    EXPECT_EQ(box("DBtx_ConAsSClc"), QStringLiteral("104"));
    EXPECT_EQ(box("DBtx_Dato(3)"),
              text(QStringLiteral("SELECT COALESCE(SUM(SDL),0) FROM pXAs3a WHERE Cod_CAsS=1")));
    chooseFund(2);
    EXPECT_EQ(box("DBtx_BzClcAsSU(0)"), QStringLiteral("3000"));
    EXPECT_EQ(box("DBtx_ConAsSClc"), QStringLiteral("156"));
    w->findChild<fernholt::DBCheckBox*>(QStringLiteral("DBck_Total"))->setValue(1);
    corvalt::widgets::testing::settle();
    EXPECT_FALSE(shown("DBcb_CAsS"));
    EXPECT_EQ(w->fundCode(), 255);
    EXPECT_EQ(box("DBtx_Dato(3)"), allDue);
}

TEST_F(EmployerWindowTest, ModificWithAFundOnTabTwoGoesToTabOne) {
    ASSERT_NE(show(), nullptr);
    chooseFund(1);
    w->tabs()->setCurrentIndex(1);
    corvalt::widgets::testing::settle();
    key(Qt::Key_F6);
    EXPECT_EQ(w->state(), frmC_DeclAsS3::Editing);
    EXPECT_EQ(w->tabs()->currentIndex(), 0);
    EXPECT_FALSE(w->tabs()->isEnabled());
    EXPECT_FALSE(w->control(QStringLiteral("DBck_Total"))->isEnabled());
    EXPECT_EQ(actions(), (QStringList{QStringLiteral("actHelp"), QStringLiteral("actValid"),
                                      QStringLiteral("actRenunt")}));
    // The total keeps its tab.
    key(Qt::Key_F10);
    w->findChild<fernholt::DBCheckBox*>(QStringLiteral("DBck_Total"))->setValue(1);
    w->tabs()->setCurrentIndex(1);
    corvalt::widgets::testing::settle();
    key(Qt::Key_F6);
    EXPECT_EQ(w->tabs()->currentIndex(), 1);
}

// From 2007-10 the due total and paid month are 0 and the month's due and the paid
// total carry the contribution; from 2006-01 to 2007-09 all four do.
struct AcceptCase {
    int year, month;
    const char *dato0, *dato1, *vir0, *vir1;
};

class EmployerAcceptTest : public EmployerWindowTest, public ::testing::WithParamInterface<AcceptCase> {
protected:
    void SetUp() override { AssTest::SetUp(); }
};

TEST_P(EmployerAcceptTest, TickingAcceptCopiesTheComputedBase) {
    const AcceptCase& c = GetParam();
    open(c.year, c.month);
    exec(QStringLiteral("UPDATE pXAs3c SET AccBzAsSU=0, BzAsSU=1000, SDTA=1, SDLA=2, SVTA=3, SVLA=4 WHERE Cod_CAsS=255"));
    ASSERT_NE(show(), nullptr);
    EXPECT_EQ(ticked("DBck_AccFS"), 0);
    EXPECT_EQ(box("DBtx_BzClcAsSU(1)"), QStringLiteral("1000"));
    key(Qt::Key_F6);
    EXPECT_TRUE(w->control(QStringLiteral("DBtx_BzClcAsSU(1)"))->isEnabled());
    clerkToggles("DBck_AccFS");
    EXPECT_EQ(ticked("DBck_AccFS"), 1);
    EXPECT_EQ(box("DBtx_BzClcAsSU(1)"), QStringLiteral("6500"));
    EXPECT_FALSE(w->control(QStringLiteral("DBtx_BzClcAsSU(1)"))->isEnabled());
    EXPECT_EQ(box("DBtx_ConAsSClc"), QStringLiteral("338"));
    EXPECT_EQ(box("DBtx_TotFSBR"), QStringLiteral("6500"));
    EXPECT_EQ((QStringList{box("DBtx_Dato(0)"), box("DBtx_Dato(1)"), box("DBtx_Vir(0)"), box("DBtx_Vir(1)")}),
              (QStringList{QLatin1String(c.dato0), QLatin1String(c.dato1), QLatin1String(c.vir0),
                           QLatin1String(c.vir1)}));
    // Cleared: the stored base again, and the clerk types one.
    clerkToggles("DBck_AccFS");
    EXPECT_EQ(ticked("DBck_AccFS"), 0);
    EXPECT_EQ(box("DBtx_BzClcAsSU(1)"), QStringLiteral("1000"));
    EXPECT_TRUE(w->control(QStringLiteral("DBtx_BzClcAsSU(1)"))->isEnabled());
    clerkTypes("DBtx_BzClcAsSU(1)", QStringLiteral("2500"));
    EXPECT_EQ(box("DBtx_BzClcAsSU(1)"), QStringLiteral("2500"));
    EXPECT_EQ(box("DBtx_ConAsSClc"), QStringLiteral("130"));
    EXPECT_EQ(box("DBtx_TotFSBR"), QStringLiteral("2500"));
}

INSTANTIATE_TEST_SUITE_P(Periods, EmployerAcceptTest,
                         ::testing::Values(AcceptCase{2007, 8, "338", "338", "338", "338"},
                                           AcceptCase{2024, 5, "0", "338", "338", "0"}));

// The program ticking the box (the row shown) shows the stored base, not the computed
// one.
TEST_F(EmployerWindowTest, ABoxSetByTheProgramIsNotTheClerksClick) {
    exec(QStringLiteral("UPDATE pXAs3c SET AccBzAsSU=1, BzAsSU=1000 WHERE Cod_CAsS=255"));
    ASSERT_NE(show(), nullptr);
    EXPECT_EQ(ticked("DBck_AccFS"), 1);
    EXPECT_EQ(box("DBtx_BzClcAsSU(1)"), QStringLiteral("1000"));
    EXPECT_EQ(box("DBtx_ConAsSClc"), QStringLiteral("52"));
    EXPECT_EQ(box("DBtx_TotFSBR"), QStringLiteral("1000"));
    EXPECT_TRUE(w->findChild<fernholt::DBCheckBox*>(QStringLiteral("DBck_AccFS"))->Tag().isEmpty());
}

TEST_F(EmployerWindowTest, RenuntBringsBackTheValuesShownBeforeModific) {
    ASSERT_NE(show(), nullptr);
    const QStringList before{box("DBtx_DenAtor"), box("DBtx_Dato(1)"), box("DBtx_Tot_Anter"), box("DBtx_AdrLoc")};
    const int16_t accept = ticked("DBck_AccFS");
    key(Qt::Key_F6);
    clerkTypes("DBtx_DenAtor", QStringLiteral("ALTA"));
    clerkTypes("DBtx_Dato(1)", QStringLiteral("999"));
    clerkTypes("DBtx_Tot_Anter", QStringLiteral("77"));
    clerkTypes("DBtx_AdrLoc", QStringLiteral("IASI"));
    clerkToggles("DBck_AccFS");
    EXPECT_EQ(box("DBtx_Tot_Anter"), QStringLiteral("77"));
    key(Qt::Key_F10);
    EXPECT_EQ(w->state(), frmC_DeclAsS3::Viewing);
    EXPECT_EQ((QStringList{box("DBtx_DenAtor"), box("DBtx_Dato(1)"), box("DBtx_Tot_Anter"), box("DBtx_AdrLoc")}),
              before);
    EXPECT_EQ(ticked("DBck_AccFS"), accept);
    EXPECT_FALSE(w->control(QStringLiteral("DBtx_DenAtor"))->isEnabled());
}

// With fund 1 shown: its row only, and from the total's last shown values the address
// and banks of A1; the A1 amounts stay. The address and bank changed meanwhile by another
// save (X and Y) are asked about and, saved anyway, kept: the window's address is
// only what it showed, not the clerk's change.
TEST_F(EmployerWindowTest, ValidezWithAFundWritesItsRowAndTheAddressOnly) {
    ASSERT_NE(show(), nullptr);
    w->tabs()->setCurrentIndex(2);
    corvalt::widgets::testing::settle();
    key(Qt::Key_F6);
    clerkTypes("DBtx_AdrLoc", QStringLiteral("CLUJ"));
    clerkTypes("DBtx_AdrSect", QStringLiteral("3"));
    clerkTypes("DBtx_Banca(0)", QStringLiteral("BT"));
    key(Qt::Key_F9);
    ASSERT_EQ(w->state(), frmC_DeclAsS3::Viewing) << boxes.texts().join(QLatin1Char('\n')).toStdString();
    chooseFund(1);
    key(Qt::Key_F6);
    clerkTypes("DBtx_Dato(1)", QStringLiteral("111"));
    const QStringList before255 = rows(QStringLiteral("SELECT * FROM pXAs3c WHERE Cod_CAsS<>1 ORDER BY Cod_CAsS"));
    const QString beforeAmounts =
        text(QStringLiteral("SELECT Tot_Sal_Br FROM pXAsCMA1")) + text(QStringLiteral("SELECT Tot_Contrib FROM pXAsCMA1"));
    exec(QStringLiteral("UPDATE pXAsCMA1 SET Adr_Loc='X', B1='Y'"));
    {
        decltest::Answers yes;
        key(Qt::Key_F9);
        EXPECT_EQ(yes.texts, QStringList{annexQuestion()});
    }
    ASSERT_EQ(w->state(), frmC_DeclAsS3::Viewing) << boxes.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(text(QStringLiteral("SELECT SDLA FROM pXAs3c WHERE Cod_CAsS=1")), QStringLiteral("111"));
    EXPECT_EQ(rows(QStringLiteral("SELECT * FROM pXAs3c WHERE Cod_CAsS<>1 ORDER BY Cod_CAsS")), before255);
    EXPECT_EQ(rows(QStringLiteral("SELECT Adr_Loc,Adr_Sect,B1 FROM pXAsCMA1")),
              QStringList{QStringLiteral("X|3|Y")});
    EXPECT_EQ(text(QStringLiteral("SELECT Tot_Sal_Br FROM pXAsCMA1")) +
                  text(QStringLiteral("SELECT Tot_Contrib FROM pXAsCMA1")),
              beforeAmounts);
}

// What the window cannot know it leaves empty: no personal code of a unit that is no
// person, no registration number or year not typed, no sector (0), no fund code where
// the unit's county is not typed; the fund
// of a unit whose county is typed is the county's code, also where the employer's
// record was made before the county was typed (it holds "XX" then). The window showed
// "0", "0" and "XX".
TEST_F(EmployerWindowTest, WhatIsNotKnownIsEmptyAndTheFundIsTheUnitsCounty) {
    struct Case {
        const char* name;
        const char* county;  // the unit's AdrJud; null: not typed
        int sector;
        const char* cnpa;
        bool recordBefore;  // the employer's record made while no county was typed
        const char* fund;
        const char* sectorShown;
        const char* cnpShown;
    };
    const Case cases[] = {
        {"a new unit, nothing typed", nullptr, 0, "0", false, "", "", ""},
        {"the county typed", "Cluj", 0, "0", false, "CJ", "", ""},
        {"the county typed after the record was made", "Cluj", 0, "0", true, "CJ", "", ""},
        {"Bucharest, sector 3, a person's code", "Bucuresti", 3, "1800101400011", false, "_B", "3", "1800101400011"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        closeWindow();
        exec(QStringLiteral("DELETE FROM pXAsCMA1"));
        exec(QStringLiteral("UPDATE CFGCorvalt SET AdrJud=NULL, AdrSect=%1").arg(c.sector));
        // The employer's record as the insured persons' window makes it from the unit.
        const auto record = [] { ASSERT_TRUE(modDeclAsS::SolveRecXCMA1(modDeclAsS::Infix())); };
        if (c.recordBefore) record();
        if (c.county) exec(QStringLiteral("UPDATE CFGCorvalt SET AdrJud='%1'").arg(QLatin1String(c.county)));
        if (!c.recordBefore) record();
        GCf_CNPA = Value(QLatin1String(c.cnpa));
        ASSERT_NE(show(), nullptr) << boxes.texts().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(box("DBtx_CNPA"), QLatin1String(c.cnpShown));
        // The fixture's unit has no registration typed: number and year empty (they showed 0).
        EXPECT_EQ(box("DBtx_RC(1)"), QString());
        EXPECT_EQ(box("DBtx_RC(2)"), QString());
        w->tabs()->setCurrentIndex(2);
        corvalt::widgets::testing::settle();
        EXPECT_EQ(box("DBtx_CodCAsS"), QLatin1String(c.fund));
        EXPECT_EQ(box("DBtx_AdrSect"), QLatin1String(c.sectorShown));
        if (!c.county) {
            QDir().mkpath(corvalt::testing::testFolder("CORVALT_DECLARATIONS_ARTEFACTS"));
            for (int tab : {0, 2}) {
                w->tabs()->setCurrentIndex(tab);
                corvalt::widgets::testing::settle();
                EXPECT_TRUE(w->grab().save(corvalt::testing::testFolder("CORVALT_DECLARATIONS_ARTEFACTS",
                                                                        "/ass_angajator_unitate_noua_tab%1.png")
                                               .arg(tab + 1)));
            }
        }
    }
    GCf_CNPA = Value();
}

TEST_F(EmployerWindowTest, AFailedThirdStatementLeavesBothRecordsAsTheyWere) {
    ASSERT_NE(show(), nullptr);
    const QStringList c = annexC(), a1 = annexA1();
    key(Qt::Key_F6);
    clerkTypes("DBtx_Dato(1)", QStringLiteral("999"));
    clerkTypes("DBtx_Tot_Anter", QStringLiteral("77"));
    modDeclAsS3::BeforeSaveStep = [](int step) {
        if (step == 3) throw corvalt::Error(5, QStringLiteral("test"), QStringLiteral("esuat"));
    };
    key(Qt::Key_F9);
    EXPECT_EQ(w->state(), frmC_DeclAsS3::Editing);
    EXPECT_EQ(annexC(), c);
    EXPECT_EQ(annexA1(), a1);
    EXPECT_FALSE(boxes.texts().isEmpty());
    // Saved once the failure is gone.
    modDeclAsS3::BeforeSaveStep = nullptr;
    key(Qt::Key_F9);
    EXPECT_EQ(w->state(), frmC_DeclAsS3::Viewing);
    EXPECT_EQ(text(QStringLiteral("SELECT SDLA FROM pXAs3c WHERE Cod_CAsS=255")), QStringLiteral("999"));
    EXPECT_EQ(text(QStringLiteral("SELECT Tot_Anter FROM pXAsCMA1")), QStringLiteral("77"));
}

TEST_F(EmployerWindowTest, ListsAndExportAnswerWithTheFundCode) {
    ASSERT_NE(show(), nullptr);
    QList<int32_t> codes;
    frmC_DeclAsS3::OpenLists = [&](int32_t code, QWidget*) { codes << code; };
    frmC_DeclAsS3::OpenExport = [&](int32_t code, QWidget*) { codes << -code; };
    w->findChild<QPushButton*>(QStringLiteral("bt_Liste"))->click();
    chooseFund(2);
    w->findChild<QPushButton*>(QStringLiteral("bt_Export"))->click();
    frmC_DeclAsS3::OpenLists = nullptr;
    frmC_DeclAsS3::OpenExport = nullptr;
    EXPECT_EQ(codes, (QList<int32_t>{255, -2}));
}

// The insured-persons window opens it on its key (fx 22, F14 on the keyboard); leaving
// that window opens nothing.
TEST_F(EmployerWindowTest, TheInsuredPersonsWindowOpensItOnItsKey) {
    int seen = 0;
    corvalt::widgets::testing::WindowWatch watch{
        [] { return corvalt::widgets::testing::activeModal(QStringLiteral("frmC_DeclAsS3")); },
        [&](QWidget* t) {
            ++seen;
            EXPECT_TRUE(static_cast<frmC_DeclAsS3*>(t)->total());
            t->close();
        },
        corvalt::widgets::testing::WindowWatch::Each};
    modDeclAsS::frm_DeclAsS1 = nullptr;
    modDeclAsS::OpenDeclAss(Value(int32_t(7)), QStringLiteral("idDeclAss"), QString(), 6, 6);
    QApplication::processEvents();
    ASSERT_NE(modDeclAsS::frm_DeclAsS1, nullptr);
    QWidget* insured = modDeclAsS::frm_DeclAsS1;
    QApplication::setActiveWindow(insured);
    QWidget* f = QApplication::focusWidget();
    QTest::keyClick(f && f->window() == insured ? f : insured, Qt::Key_F14);
    EXPECT_EQ(seen, 1);
    modDeclAsS::frm_DeclAsS1->close();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(modDeclAsS::frm_DeclAsS1, nullptr);
}

}  // namespace

namespace {

TEST_F(EmployerWindowTest, EnterMovesOnAndTheCheckBoxWithTheFocusIsHighlighted) {
    ASSERT_NE(show(), nullptr);
    key(Qt::Key_F6);
    auto* name = w->findChild<fernholt::DBTextBox*>(QStringLiteral("DBtx_DenAtor"))->getTextBox();
    name->setFocus(Qt::TabFocusReason);
    corvalt::widgets::testing::settle();
    QTest::keyClick(name, Qt::Key_Return);
    corvalt::widgets::testing::settle();
    EXPECT_NE(QApplication::focusWidget(), name);
    EXPECT_EQ(w->state(), frmC_DeclAsS3::Editing);
    auto* accept = w->findChild<fernholt::DBCheckBox*>(QStringLiteral("DBck_AccFS"));
    accept->findChild<QCheckBox*>()->setFocus(Qt::TabFocusReason);
    corvalt::widgets::testing::settle();
    EXPECT_EQ(accept->Tag(), QStringLiteral("1"));
    name->setFocus(Qt::TabFocusReason);
    corvalt::widgets::testing::settle();
    EXPECT_TRUE(accept->Tag().isEmpty());
}

// Two programs on one database: the other (this program again, as a child) saves the
// employer annex's rows, one statement committed, while this window shows them.
const char* const kOtherDatabaseVar = "CORVALT_TEST_ASS_EMPLOYER_OTHER_DATABASE";
const char* const kOtherStatementVar = "CORVALT_TEST_ASS_EMPLOYER_OTHER_STATEMENT";

// The other program: skipped unless a test of this file started it.
TEST(AssEmployerOtherProgram, SavesTheAnnexRows) {
    if (qEnvironmentVariableIsEmpty(kOtherDatabaseVar)) GTEST_SKIP() << "run by the tests of two programs only";
    const QStringList statements = qEnvironmentVariable(kOtherStatementVar).split(QLatin1Char(';'));
    corvalt::schema::fixture::StoreInParents(kOtherDatabaseVar, statements);
}

class EmployerTwoProgramsTest : public EmployerWindowTest {
protected:
    // The other program's save: its statements, run in one transaction.
    static void savedElsewhere(const QStringList& statements) {
        corvalt::schema::fixture::StoreByOtherProgram(QStringLiteral("AssEmployerOtherProgram.SavesTheAnnexRows"),
                                                      kOtherDatabaseVar, DBConn->ConnectionString(), kOtherStatementVar,
                                                      statements.join(QLatin1Char(';')));
    }
    static QString stored() {
        return rows(QStringLiteral("SELECT Tot_Anter,Adr_Loc FROM pXAsCMA1")).join(QLatin1Char('/')) +
               QLatin1Char('/') + rows(QStringLiteral("SELECT NRep FROM pXAs3c ORDER BY Cod_CAsS")).join(QLatin1Char(','));
    }
};

// Both showed the total of May. The other program saves the unit's locality (BRASOV)
// and the representative (IONESCU, on the total's row); this clerk, who typed only the
// previous months' amount to recover (77), saves after it and is asked. Saved anyway:
// his 77, the other's BRASOV and IONESCU, the representative copied to the fund rows 1
// and 2 as the total's row keeps it, the window showing the stored rows; his next save
// asks nothing. Declined: nothing written, the window still editing. Today's save
// asked nothing and wrote back the locality and the representative he had been shown.
TEST_F(EmployerTwoProgramsTest, ASaveAfterAnotherProgramsSaveWritesOnlyWhatTheClerkChanged) {
    struct Case {
        const char* name;
        bool yes;
        const char* stored;  // Tot_Anter|Adr_Loc/NRep of the rows 1, 2 and 255
        frmC_DeclAsS3::State state;
    };
    const Case cases[] = {
        {"saved anyway", true, "77|BRASOV/IONESCU,IONESCU,IONESCU", frmC_DeclAsS3::Viewing},
        {"declined", false, "0|BRASOV/POPESCU,POPESCU,IONESCU", frmC_DeclAsS3::Editing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        closeWindow();
        exec(QStringLiteral("DELETE FROM pXAsCMA1"));
        exec(QStringLiteral("UPDATE pXAs3c SET NRep='POPESCU'"));
        ASSERT_NE(show(), nullptr) << boxes.texts().join(QLatin1Char('\n')).toStdString();
        exec(QStringLiteral("UPDATE pXAsCMA1 SET Tot_Anter=0, Adr_Loc='SIBIU'"));
        closeWindow();
        ASSERT_NE(show(), nullptr);
        ASSERT_EQ(box("DBtx_AdrLoc"), QStringLiteral("SIBIU"));
        key(Qt::Key_F6);
        clerkTypes("DBtx_Tot_Anter", QStringLiteral("77"));
        savedElsewhere({QStringLiteral("UPDATE pXAsCMA1 SET Adr_Loc='BRASOV' WHERE Cod_Unit=1 AND An=2024 AND Ln=5"),
                        QStringLiteral("UPDATE pXAs3c SET NRep='IONESCU' WHERE Cod_Unit=1 AND An=2024 AND Ln=5 AND "
                                       "Cod_CAsS=255")});
        if (HasFatalFailure()) return;
        {
            decltest::Answers answers;
            answers.yes = c.yes;
            key(Qt::Key_F9);
            EXPECT_EQ(answers.texts, QStringList{annexQuestion()});
        }
        EXPECT_EQ(w->state(), c.state);
        EXPECT_EQ(stored(), QLatin1String(c.stored));
        if (w->state() == frmC_DeclAsS3::Editing) {
            EXPECT_EQ(box("DBtx_Tot_Anter"), QStringLiteral("77"));
            key(Qt::Key_F10);  // Renunt
        }
        if (c.state != frmC_DeclAsS3::Viewing) continue;
        EXPECT_EQ(box("DBtx_AdrLoc"), QStringLiteral("BRASOV"));
        EXPECT_EQ(box("DBtx_RepLeg(0)"), QStringLiteral("IONESCU"));
        EXPECT_EQ(box("DBtx_Tot_Anter"), QStringLiteral("77"));
        // Shown again from the saved rows: the next save asks nothing and keeps them.
        key(Qt::Key_F6);
        clerkTypes("DBtx_Tot_Anter", QStringLiteral("78"));
        decltest::Answers none;
        key(Qt::Key_F9);
        EXPECT_TRUE(none.texts.isEmpty()) << none.all().toStdString();
        EXPECT_EQ(stored(), QStringLiteral("78|BRASOV/IONESCU,IONESCU,IONESCU"));
    }
}

}  // namespace

}  // namespace corvalt::declarations

// The operative calculator window, offscreen, driven by keys, on the fixture's
// working month with the plain rates and these employer rates: unemployment 0.5 %
// (0.3 % without the guarantee fund), pension of the normal group 4 %, health 2 %,
// labour inspectorate 0.25 %, work accidents 0.5 %, health fund 0.85 %, guarantee
// fund 0.25 %.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include "pay/PayWindows.h"
#include "pay/frmC_CalcBNNB.h"
#include "pay/tests/TaxTestSupport.h"
#include "platform/widgets/testing/WindowWaits.h"
#include "shell/frmC_AlteUtil.h"
#include "shell/modInit.h"
#include "shell/wfActions.h"

namespace corvalt::pay {

namespace setup = corvalt::setup;

namespace {

using namespace taxtest;

class CalculatorWindowTest : public FixtureTest {
protected:
    void SetUp() override {
        FixtureTest::SetUp();
        RegisterPayWindows();
        auto unit = DBConn->Execute(QStringLiteral("SELECT * FROM CfgCorvalt WHERE CodNod=1 AND Curent>0"));
        ASSERT_TRUE(modInit::InitCfgUnit(unit) && modInit::InitCodeZeroRows() && modInit::InitConfig());
        PlainMonth();
        GCf_Cu_Som = num(0.5);
        GCf_Cu_SomN = num(0.3);
        GCf_C_CAS1 = GCf_C_CAS2 = num(30);
        GCf_C_CAS3 = num(29);
        GCf_Cu_AsS = num(2);
        GCf_Cu_ITM = num(0.25);
        GCf_C_CASamBp = num(0.5);
        GCf_pFUSan = num(0.85);
        GCf_pFGarS = num(0.25);
        host.clear();
    }
    void TearDown() override {
        delete window;
        FixtureTest::TearDown();
    }
    void open(int direction) {
        window = new frmC_CalcBNNB();
        ASSERT_TRUE(window->Init(direction));
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window, corvalt::widgets::testing::kWaitMs));
    }
    fernholt::DBTextBox* box(const char* name) const {
        auto* b = window->findChild<fernholt::DBTextBox*>(QLatin1String(name));
        EXPECT_NE(b, nullptr) << name;
        return b;
    }
    fernholt::DBCheckBox* check(const char* name) const {
        return window->findChild<fernholt::DBCheckBox*>(QLatin1String(name));
    }
    fernholt::DBComboBox* combo(const char* name) const {
        return window->findChild<fernholt::DBComboBox*>(QLatin1String(name));
    }
    QString text(const char* name) const { return box(name)->Text(); }
    QLineEdit* editor(const char* name) const { return qobject_cast<QLineEdit*>(box(name)->getTextBox()); }
    // Types into the box (its old text selected and deleted first), without leaving it.
    void typeInto(const char* name, const QString& s) {
        QLineEdit* e = editor(name);
        e->setFocus();
        QApplication::processEvents();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, s);
    }
    // Types and leaves the box with Tab.
    void enter(const char* name, const QString& s) {
        typeInto(name, s);
        QTest::keyClick(editor(name), Qt::Key_Tab);
        QApplication::processEvents();
    }
    // Ticks or unticks with the space key on the box.
    void toggle(const char* name) {
        QCheckBox* inner = check(name)->innerBox();
        inner->setFocus();
        QTest::keyClick(inner, Qt::Key_Space);
        QApplication::processEvents();
    }
    void choose(const char* name, int id) {
        combo(name)->setID(Value(int16_t(id)));
        QApplication::processEvents();
    }
    using Boxes = std::vector<std::pair<const char*, const char*>>;
    void expectBoxes(const Boxes& expected) const {
        for (const auto& [name, value] : expected) EXPECT_EQ(text(name), QLatin1String(value)) << name;
    }
    void picture(const char* name) const { window->grab().save(setup::testing::PicturePath(QLatin1String(name))); }

    QPointer<frmC_CalcBNNB> window;
};

TEST_F(CalculatorWindowTest, GrossToNetOpensWithOnlyTheGrossToType) {
    open(0);
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("lb_TipClc"))->text(), QStringLiteral("Brut -> Net"));
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("lb_LunAn"))->text(), QStringLiteral(" 05.2024 "));
    EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral(" - SC Exemplu Productie SRL")));
    EXPECT_TRUE(box("DBtx_Brut")->isEnabled());
    EXPECT_FALSE(box("DBtx_Net")->isEnabled());
    EXPECT_EQ(combo("DBcb_Grupa")->ID().toInt16(), 3);
    EXPECT_EQ(combo("DBcb_TipAnga")->ID().toInt16(), 0);
    EXPECT_EQ(combo("DBcb_TipContr")->ID().toInt16(), 0);
    EXPECT_EQ(box("DBtx_CASin")->Caption(), QStringLiteral("CAS individual :"));
    QStringList actions;
    for (const auto& a : window->Actions()->NewEnum()) actions << a->Name() + QLatin1Char('=') + a->Caption();
    EXPECT_EQ(actions, QStringList({QStringLiteral("actHelp=Ajutor"), QStringLiteral("actCancel=Iesire")}));
    for (const char* name : {"GCf_ZiNorm", "GCf_CursRef"}) EXPECT_FALSE(window->GetValue(QLatin1String(name)).isEmpty());
    EXPECT_TRUE(window->GetValue(QStringLiteral("GCf_SalMin")).isEmpty());
}

TEST_F(CalculatorWindowTest, TypingAGrossAndLeavingFillsEveryBox) {
    open(0);
    enter("DBtx_Brut", QStringLiteral("5128"));
    expectBoxes({{"DBtx_Brut", "5128"},
                 {"DBtx_SomAjat", "0"},
                 {"DBtx_CASin", "1282"},
                 {"DBtx_AsSAjat", "513"},
                 {"DBtx_VenitNet", "3333"},
                 {"DBtx_Ded", "0"},
                 {"DBtx_AlteDed", "0"},
                 {"DBtx_VenitBC", "3333"},
                 {"DBtx_Impo", "333"},
                 {"DBtx_Net", "3000"},
                 {"DBtx_SomAtor", "15.38"},  // 0.3 %: no guarantee fund
                 {"DBtx_CASAtor", "205.12"},
                 {"DBtx_AsSAtor", "102.56"},
                 {"DBtx_ITMAtor", "12.82"},
                 {"DBtx_FAAMBP", "25.64"},
                 {"DBtx_FuSan", "43.59"},
                 {"DBtx_FdGarS", "0"},
                 {"DBtx_TotAtor", "5533.11"}});
    picture("frmC_CalcBNNB_brut_net");
}

TEST_F(CalculatorWindowTest, TheGrossTakesOnlyWholeNonNegativeAmounts) {
    open(0);
    typeInto("DBtx_Brut", QStringLiteral("5.1-2"));
    EXPECT_EQ(editor("DBtx_Brut")->text(), QStringLiteral("512"));
    typeInto("DBtx_AlteDed", QStringLiteral("-1.5"));
    EXPECT_EQ(editor("DBtx_AlteDed")->text(), QStringLiteral("15"));
    enter("DBtx_Brut", QString());
    expectBoxes({{"DBtx_Brut", "0"}, {"DBtx_Net", "0"}, {"DBtx_Impo", "0"}, {"DBtx_TotAtor", "0"}});
}

TEST_F(CalculatorWindowTest, NetToGrossFillsTheGrossFoundAndTheBoxesOfIt) {
    open(1);
    EXPECT_FALSE(box("DBtx_Brut")->isEnabled());
    EXPECT_TRUE(box("DBtx_Net")->isEnabled());
    enter("DBtx_Net", QStringLiteral("3000"));
    expectBoxes({{"DBtx_Brut", "5128"},
                 {"DBtx_CASin", "1282"},
                 {"DBtx_AsSAjat", "513"},
                 {"DBtx_Impo", "333"},
                 {"DBtx_Net", "3000"},
                 {"DBtx_TotAtor", "5533.11"}});
    picture("frmC_CalcBNNB_net_brut");
}

// Boards and committees: the search leaves out the employee's contributions, the
// gross-to-net pass computes them, so the net shown is not the net typed.
TEST_F(CalculatorWindowTest, NetToGrossOfABoardMemberShowsTheNetOfTheGross) {
    open(1);
    choose("DBcb_TipContr", 12);
    enter("DBtx_Net", QStringLiteral("3000"));
    expectBoxes({{"DBtx_Brut", "3333"},
                 {"DBtx_CASin", "833"},
                 {"DBtx_AsSAjat", "333"},
                 {"DBtx_VenitBC", "2167"},
                 {"DBtx_Impo", "217"},
                 {"DBtx_Net", "1950"}});
}

TEST_F(CalculatorWindowTest, AnEmploymentTypeAboveZeroSwitchesTheDeductionsOff) {
    open(0);
    toggle("ck_CuDeduc");
    ASSERT_EQ(check("ck_CuDeduc")->Value(), 1);
    enter("DBtx_PersIntr", QStringLiteral("2"));
    enter("DBtx_Brut", QStringLiteral("5077"));
    EXPECT_EQ(text("DBtx_Ded"), QStringLiteral("500"));
    for (int type : {1, 2}) {
        SCOPED_TRACE(type);
        choose("DBcb_TipAnga", type);
        EXPECT_EQ(check("ck_CuDeduc")->Value(), 0);
        EXPECT_FALSE(check("ck_CuDeduc")->Enabled());
        EXPECT_FALSE(box("DBtx_PersIntr")->isEnabled());
        EXPECT_FALSE(box("DBtx_AlteDed")->isEnabled());
        expectBoxes({{"DBtx_PersIntr", "0"}, {"DBtx_AlteDed", "0"}, {"DBtx_Ded", "0"}});
    }
    // Secondary cumulated: only health before tax (5077 - 508).
    expectBoxes({{"DBtx_VenitBC", "4569"}, {"DBtx_Impo", "457"}});
    choose("DBcb_TipAnga", 0);
    EXPECT_TRUE(check("ck_CuDeduc")->Enabled());
    EXPECT_TRUE(box("DBtx_PersIntr")->isEnabled());
    EXPECT_TRUE(box("DBtx_AlteDed")->isEnabled());
}

TEST_F(CalculatorWindowTest, OtherDeductionsAreCutToWhatTheNetIncomeLeaves) {
    open(0);
    toggle("ck_CuDeduc");
    enter("DBtx_Brut", QStringLiteral("5077"));
    expectBoxes({{"DBtx_VenitNet", "3300"}, {"DBtx_Ded", "300"}, {"DBtx_VenitBC", "3000"}, {"DBtx_Impo", "300"}});
    enter("DBtx_AlteDed", QStringLiteral("100000"));
    expectBoxes({{"DBtx_AlteDed", "3000"}, {"DBtx_VenitBC", "0"}, {"DBtx_Impo", "0"}, {"DBtx_Net", "3300"}});
}

TEST_F(CalculatorWindowTest, ContractTypesChangeThePensionBoxAndItsCaption) {
    open(0);
    enter("DBtx_Brut", QStringLiteral("5128"));
    struct Case {
        int type;
        const char *caption, *pension, *employerPension, *accidents;
    } cases[] = {{4, "Scutit de CAS :", "0", "0", "0"},
                 {7, "Pensie suplimentara :", "513", "0", "0"},
                 {12, "CAS individual :", "1282", "205.12", "25.64"},
                 {0, "CAS individual :", "1282", "205.12", "25.64"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        choose("DBcb_TipContr", c.type);
        EXPECT_EQ(box("DBtx_CASin")->Caption(), QLatin1String(c.caption));
        expectBoxes({{"DBtx_CASin", c.pension}, {"DBtx_CASAtor", c.employerPension}, {"DBtx_FAAMBP", c.accidents}});
    }
}

TEST_F(CalculatorWindowTest, TheGuaranteeFundSwitchesTheFundAndTheUnemploymentRate) {
    open(0);
    enter("DBtx_Brut", QStringLiteral("5128"));
    toggle("ck_CuFdGarS");
    expectBoxes({{"DBtx_FdGarS", "12.82"}, {"DBtx_SomAtor", "25.64"}});
    toggle("ck_CuFdGarS");
    expectBoxes({{"DBtx_FdGarS", "0"}, {"DBtx_SomAtor", "15.38"}});
}

TEST_F(CalculatorWindowTest, ExemptionsAndTheMinimumWageHealth) {
    open(0);
    enter("DBtx_Brut", QStringLiteral("5128"));
    toggle("ck_AsSLaSalMin");
    EXPECT_EQ(text("DBtx_AsSAjat"), QStringLiteral("370"));
    toggle("ck_ScutAsS(0)");
    toggle("ck_ScutAsS(1)");
    toggle("ck_ScutSom(1)");
    toggle("ck_ScutImp(0)");
    expectBoxes({{"DBtx_AsSAjat", "0"},
                 {"DBtx_VenitBC", "0"},
                 {"DBtx_Impo", "0"},
                 {"DBtx_Net", "3846"},
                 {"DBtx_AsSAtor", "0"},
                 {"DBtx_FuSan", "0"},
                 {"DBtx_SomAtor", "0"}});
}

// A rate the month lacks: the clerk is told and the window stays open.
TEST_F(CalculatorWindowTest, AMissingRateIsReportedAndTheWindowStays) {
    open(0);
    GCf_C_CASin = Value::null();
    enter("DBtx_Brut", QStringLiteral("5128"));
    // Once for leaving the first condition, once for leaving the gross.
    ASSERT_EQ(host.boxes.size(), 2u);
    for (const auto& b : host.boxes)
        EXPECT_TRUE(b.text.startsWith(QStringLiteral("frm_CalcBNNB::Recalcul\r\n\r\n94 - "))) << b.text.toStdString();
    EXPECT_TRUE(host.logged(HostServices::LogError, QStringLiteral("frm_CalcBNNB::Recalcul")));
    EXPECT_TRUE(window->isVisible());
    GCf_C_CASin = num(25);
    enter("DBtx_Brut", QStringLiteral("5128"));
    EXPECT_EQ(text("DBtx_Net"), QStringLiteral("3000"));
}

TEST_F(CalculatorWindowTest, TheOtherUtilitiesOpenTheCalculatorInEachDirection) {
    for (int direction : {0, 1}) {
        SCOPED_TRACE(direction);
        frmC_AlteUtil utilities;
        ASSERT_TRUE(utilities.Init());
        utilities.show();
        QApplication::processEvents();
        utilities.lst_AlteUti->setCurrentRow(direction);
        QString seen;
        namespace wt = corvalt::widgets::testing;
        wt::WindowWatch watch([] { return wt::activeModal<frmC_CalcBNNB>(); },
                              [&seen](QWidget* calc) {
                                  seen = calc->findChild<QLabel*>(QStringLiteral("lb_TipClc"))->text();
                                  QWidget* focus = QApplication::focusWidget();
                                  QTest::keyClick(focus && calc->isAncestorOf(focus) ? focus : calc,
                                                  Qt::Key_F10);
                              });
        utilities.lst_AlteUti->setFocus();
        QTest::keyClick(utilities.lst_AlteUti, Qt::Key_F9);
        EXPECT_EQ(seen, direction == 0 ? QStringLiteral("Brut -> Net") : QStringLiteral("Net -> Brut"));
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        utilities.close();
    }
}

}  // namespace

}  // namespace corvalt::pay

// The general parameters window offscreen, driven by keys: it opens in view mode
// with the month's stored switches, F6 asks and enters edit mode only with the
// write right, F9 stores the rows and the configuration values together, a
// refused or failed save changes neither, F10 and Esc drop the edits, and the
// employees' month inputs are cleared only where a switch the clerk turned off
// asks for it.
#include "setup/frmC_CfgPG.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QScrollBar>
#include <QStyle>
#include <QTest>

#include <functional>
#include <initializer_list>

#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include "data/testing/TestDatabase.h"
#include "platform/host/HalmereMessageBox.h"
#include "platform/value/Regional.h"
#include "platform/widgets/OleColor.h"
#include "platform/widgets/Twips.h"
#include "schema/testing/OtherProgram.h"
#include "setup/CfgControls.h"
#include "setup/CfgPGModel.h"
#include "setup/tests/SetupTestSupport.h"
#include "shell/modInit.h"
#include "shell/tests/ShellTestSupport.h"
#include "shell/wfActions.h"

namespace corvalt::setup {

namespace fixture = corvalt::fixture;
using corvalt::Value;

namespace {

// A number text as the boxes write it: the regional separator before the decimals.
QString decimal(const char* text) {
    return QString::fromLatin1(text).replace(QLatin1Char('.'), corvalt::Regional::current().decimalSeparator);
}

class CfgPGWindowTest : public FixtureTest {
protected:
    void SetUp() override {
        FixtureTest::SetUp();
        GCf_L19 = 0;
        GCf_2023 = 0;
        loadConfiguration();
    }
    void TearDown() override {
        delete window;
        FixtureTest::TearDown();
    }
    static void loadConfiguration() {
        auto unit = DBConn->Execute(QStringLiteral("SELECT * FROM CFGCorvalt WHERE CodNod=1 AND Curent>0"));
        ASSERT_TRUE(modInit::InitCfgUnit(unit) && modInit::InitConfig());
    }
    void open(bool writable = true) {
        window = writable ? new setup::testing::Writable<setup::frmC_CfgPG>() : new setup::frmC_CfgPG();
        window->show();
        QApplication::processEvents();
    }
    void edit() {
        host.answer = corvalt::host::IDYES;
        press(Qt::Key_F6);
        ASSERT_EQ(window->mode(), setup::frmC_CfgPG::ModeEdit) << boxes();
        host.boxes.clear();
        host.answer = corvalt::host::IDOK;
    }
    void press(Qt::Key key) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window.data();
        QTest::keyClick(target, key);
        QApplication::processEvents();
    }
    template <class T>
    T* get(const QString& name) const {
        auto* w = qobject_cast<T*>(window->control(name));
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    fernholt::DBCheckBox* check(const char* name) const { return get<fernholt::DBCheckBox>(QLatin1String(name)); }
    fernholt::DBComboBox* combo(const char* name) const { return get<fernholt::DBComboBox>(QLatin1String(name)); }
    fernholt::DBTextBox* text(const char* name) const { return get<fernholt::DBTextBox>(QLatin1String(name)); }
    // The code of a combo's chosen item.
    int code(const char* name) const { return setup::controls::Code(combo(name)); }
    // Types into a box the way the clerk does: focus, select all, type.
    void type(const char* name, const QString& value) {
        auto* box = qobject_cast<QLineEdit*>(text(name)->getTextBox());
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, value);
    }
    void choose(const char* name, int code) { setup::controls::SetCode(combo(name), code); }
    std::string boxes() const {
        QStringList texts;
        for (const auto& b : host.boxes) texts << b.text;
        return texts.join(QLatin1Char('\n')).toStdString();
    }
    bool has(const char* action) const {
        return window->Actions()->Contains(QLatin1String(action)) &&
               window->Actions()->Item(QLatin1String(action))->Visible();
    }
    static QString monthWhere() {
        return QStringLiteral(" WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3")
            .arg(fixture::kUnit)
            .arg(fixture::kYear)
            .arg(fixture::kMonth);
    }
    static double stored(const char* table, const char* column, int marca = 0) {
        QString sql = QStringLiteral("SELECT ") + QLatin1String(column) + QStringLiteral(" FROM ") +
                      QLatin1String(table) + monthWhere();
        if (marca) sql += QStringLiteral(" AND Marca=%1").arg(marca);
        const Value v = scalar(sql);
        return v.isNull() || v.isEmpty() ? 0.0 : v.toDouble();
    }
    QColor background() const { return window->palette().color(QPalette::Window); }

    QPointer<setup::frmC_CfgPG> window;
};

TEST_F(CfgPGWindowTest, OpensInViewModeWithTheStoredSwitches) {
    open();
    EXPECT_EQ(window->mode(), setup::frmC_CfgPG::ModeView);
    EXPECT_TRUE(window->windowTitle().startsWith(QStringLiteral("  Configurare parametri generali - ")));
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("lb_LunAn"))->text(), QStringLiteral("05.2024"));
    EXPECT_EQ(background(), QColor(235, 235, 235));
    EXPECT_TRUE(has("actModific"));
    EXPECT_TRUE(has("actCancel"));
    EXPECT_FALSE(has("actValidez"));

    // Every switch is shown and none can be changed.
    for (const auto& s : setup::cfgpg::Switches())
        if (QWidget* w = window->control(s.name)) {
            EXPECT_FALSE(w->isEnabled()) << s.name.toStdString();
        }
    EXPECT_TRUE(check("DBck_RotSBz")->Value() == 1);
    EXPECT_TRUE(check("DBck_CuOreSupli")->Value() == 1);
    EXPECT_EQ(code("DBcb_NrOreSup"), 1);
    EXPECT_EQ(text("DBtx_PrOreSup(0)")->Text(), QStringLiteral("75"));
    EXPECT_EQ(text("DBtx_PrSpNoapte")->Text(), QStringLiteral("25"));
    EXPECT_EQ(text("DBtx_NrTImpo")->Text(), QStringLiteral("1"));  // one table, stored as 0
    EXPECT_EQ(code("DBcb_CuOreGarda"), 2);
    EXPECT_EQ(combo("DBcb_CuDeleg")->ListIndex(), 1);
    EXPECT_EQ(code("DBcb_ParticConc"), 3);
    EXPECT_EQ(text("DBtx_Vacant")->Text(), QStringLiteral("9000"));
    EXPECT_EQ(text("DBtx_PrGenAvans")->Text(), QStringLiteral("40"));
    EXPECT_EQ(text("DBtx_NrLuniBoSp")->Text(), QStringLiteral("12"));
    EXPECT_EQ(text("DBtx_NrLuniBoIc")->Text(), QStringLiteral("10"));  // empty column
    EXPECT_EQ(text("DBtx_prBoala(0)")->Text(), QStringLiteral("75"));
    EXPECT_EQ(text("DBtx_prBoala(16)")->Text(), QStringLiteral("80"));
    EXPECT_TRUE(check("DBck_CuFBUnit(16)")->Value() == 1);  // row 0's payer
    EXPECT_TRUE(check("DBck_BoIcScImp")->Value() == 1);
    // Before August 2025 the rows by length of leave are hidden.
    EXPECT_TRUE(text("DBtx_prBoala(16)")->isHidden());
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("lb_DBtx_prBoala(0)"))->text(),
              QStringLiteral("- boala obisnuita:"));
    // Frame 0 is shown; choosing "Diverse" shows frame 19 alone.
    EXPECT_TRUE(window->frame(0)->isVisible());
    window->findChild<QListWidget*>(QStringLiteral("ls_SelPG"))->setCurrentRow(19);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(window->frame(i)->isVisible(), i == 19) << i;
}

TEST_F(CfgPGWindowTest, EditNeedsTheWriteRightAndACurrentMonth) {
    open(false);  // the host grants nothing here
    EXPECT_FALSE(has("actModific"));
    press(Qt::Key_F6);
    EXPECT_EQ(window->mode(), setup::frmC_CfgPG::ModeView);
    EXPECT_TRUE(host.boxes.empty()) << boxes();
    delete window;

    enterArchive();
    open();
    EXPECT_FALSE(window->Actions()->Contains(QStringLiteral("actModific")));
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("lb_LunAn"))->text().toStdString(), "04.2024 (A)");
    press(Qt::Key_F6);
    EXPECT_EQ(window->mode(), setup::frmC_CfgPG::ModeView);
    leaveArchive();
}

TEST_F(CfgPGWindowTest, F6AsksBeforeEnteringEditMode) {
    open();
    host.answer = corvalt::host::IDNO;
    press(Qt::Key_F6);
    EXPECT_EQ(window->mode(), setup::frmC_CfgPG::ModeView);
    ASSERT_EQ(host.boxes.size(), 2u);
    EXPECT_EQ(host.boxes[0].flags, 276);
    EXPECT_TRUE(
        host.boxes[0].text.startsWith(QStringLiteral("ATENTIE - Sigur doriti sa modificati configuratia ?")));
    EXPECT_EQ(host.boxes[1].text, QStringLiteral("Ati renuntat la modificarea configuratiei ..."));

    edit();
    EXPECT_EQ(background(), QColor(255, 225, 205));
    window->findChild<QListWidget*>(QStringLiteral("ls_SelPG"))->setCurrentRow(8);
    window->grab().save(setup::testing::PicturePath(QStringLiteral("frmC_CfgPG")));
    window->findChild<QListWidget*>(QStringLiteral("ls_SelPG"))->setCurrentRow(6);
    window->grab().save(setup::testing::PicturePath(QStringLiteral("frmC_CfgPG-sick-leave")));
    EXPECT_TRUE(has("actValidez"));
    EXPECT_TRUE(has("actRenunt"));
    EXPECT_FALSE(has("actModific"));
    // Masters, their dependents, and the display-only switches.
    EXPECT_TRUE(check("DBck_RotSBz")->isEnabled());
    EXPECT_TRUE(text("DBtx_SumRotSBz")->isEnabled());
    EXPECT_TRUE(text("DBtx_PrGarda(1)")->isEnabled());         // two guard categories
    EXPECT_FALSE(check("DBck_PremVacImpSep")->isEnabled());  // no holiday bonus
    EXPECT_FALSE(check("DBck_CuSalVal")->isEnabled());
    EXPECT_FALSE(combo("DBcb_ModCReal")->isEnabled());
    EXPECT_FALSE(check("DBck_CuFBUnit(16)")->isEnabled());
    EXPECT_EQ(combo("DBcb_Bz75")->isEnabled(), GCf_L19 == 1);  // only under the L19 rules
    EXPECT_EQ(combo("DBcb_BzZIB")->isEnabled(), GCf_2023 != 0);
    EXPECT_TRUE(check("DBck_SoTehPlafonat")->isEnabled());  // whatever technical unemployment holds

    // Dependents follow their master while the clerk works.
    check("DBck_CuPremVac")->setValue(1);
    EXPECT_TRUE(check("DBck_PremVacImpSep")->isEnabled());
    check("DBck_CuPremVac")->setValue(0);
    EXPECT_FALSE(check("DBck_PremVacImpSep")->isEnabled());
    choose("DBcb_CuOreGarda", 0);
    EXPECT_EQ(text("DBtx_PrGarda(0)")->Text(), QStringLiteral("100"));
    EXPECT_FALSE(text("DBtx_PrGarda(1)")->isEnabled());
}

TEST_F(CfgPGWindowTest, F9StoresTheRowsAndTheConfigurationValues) {
    // A code the combo's list does not hold, as stored.
    exec(QStringLiteral("UPDATE pCfgExt SET BzOreSup=7") + monthWhere());
    open();
    edit();
    check("DBck_CuPremVac")->setValue(1);
    type("DBtx_NrTImpo", QStringLiteral("3"));
    type("DBtx_prBoala(16)", QStringLiteral("90"));
    type("DBtx_CodVarnek", QStringLiteral("77"));
    check("DBck_CuDifConImp(1)")->setValue(1);
    check("DBck_CuDifConImp(3)")->setValue(1);
    check("DBck_CuFBAsig(0)")->setValue(0);
    press(Qt::Key_F9);

    EXPECT_EQ(window->mode(), setup::frmC_CfgPG::ModeView) << boxes();
    EXPECT_EQ(background(), QColor(235, 235, 235));
    EXPECT_TRUE(host.boxed(QStringLiteral("Se recomanda recalcularea salariilor...")));
    EXPECT_TRUE(host.status.contains(QStringLiteral("Actualizarea datelor finalizata")));
    EXPECT_FALSE(text("DBtx_NrTImpo")->isEnabled());
    auto* forFocus = window->findChild<QCheckBox*>(QStringLiteral("ck_ForFocus"));
    EXPECT_EQ(QApplication::focusWidget(), forFocus);
    EXPECT_GE(forFocus->x(), window->width());

    EXPECT_EQ(stored("pCfgExt", "CuPremVac"), 1);
    EXPECT_EQ(stored("pCfgExt", "NrTImpo"), 2);
    EXPECT_EQ(stored("pCfgExt", "CuDifConImp"), 10);
    EXPECT_EQ(stored("pCfgExt", "PrOreSup0"), 75);  // unchanged values are written back as they were
    EXPECT_EQ(stored("pCfgExt", "BzOreSup"), 7);
    EXPECT_EQ(stored("pCfgFB", "PrFB_ob2"), 90);
    EXPECT_EQ(stored("pCfgFB", "CuFB_obA"), 0);
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT CodVarnek FROM CFGCorvalt WHERE CodNod=1 AND Curent>0")).toDouble(),
        77);

    EXPECT_EQ(GCf_CuPremVac.toDouble(), 1);
    EXPECT_EQ(GCf_NrTImpo.toDouble(), 2);
    EXPECT_EQ(GCf_CuDifConImp.toInt32(), 10);
    EXPECT_EQ(GCf_PrFB[0][16], 90);
    EXPECT_EQ(GCf_PrFB[2][16], 0);  // rows 16 and 17 share row 0's payers
    EXPECT_EQ(GCf_CodVarnek.toDouble(), 77);

    // What was stored is what the loader reads back.
    loadConfiguration();
    EXPECT_EQ(GCf_PrFB[0][16], 90);
    EXPECT_EQ(GCf_NrTImpo.toDouble(), 2);
}

// A unit created for December 2026 shows the law of its first month in the boxes
// the run's warnings name, as values the clerk can change and store.
TEST_F(CfgPGWindowTest, ANewUnitShowsTheLawOfItsFirstMonthAsValuesTheClerkCanChange) {
    QString error;
    ASSERT_TRUE(setup::testing::CreateAndLoadUnit(7, 2026, 12, &error)) << error.toStdString();
    GCf_2023 = 1;
    open();
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("lb_LunAn"))->text(), QStringLiteral("12.2026"));
    EXPECT_EQ(check("DBck_ModImp")->Value(), 1);
    EXPECT_EQ(text("DBtx_LimDeg(0)")->Text(), QStringLiteral("4325"));
    EXPECT_EQ(text("DBtx_LimDeg(1)")->Text(), QStringLiteral("6325"));
    EXPECT_EQ(text("DBtx_RotDed")->Text(), decimal("0.5"));
    EXPECT_EQ(text("DBtx_Vacant")->Text(), QStringLiteral("99999"));
    EXPECT_EQ(check("DBck_CuDetFB")->Value(), 1);
    EXPECT_EQ(text("DBtx_prBoala(0)")->Text(), QStringLiteral("75"));
    EXPECT_EQ(text("DBtx_prBoala(16)")->Text(), QStringLiteral("65"));
    EXPECT_EQ(text("DBtx_prBoala(17)")->Text(), QStringLiteral("55"));
    EXPECT_EQ(check("DBck_CuFBUnit(0)")->Value(), 1);
    EXPECT_EQ(check("DBck_CuFBAsig(0)")->Value(), 1);

    edit();
    type("DBtx_RotDed", QStringLiteral("1"));
    press(Qt::Key_F9);
    EXPECT_EQ(window->mode(), setup::frmC_CfgPG::ModeView) << boxes();
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT RotDed FROM pCfgExt WHERE Cod_Unit=7 AND Anul=2026 AND Luna=12")).toDouble(),
                     1.0);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT LimSupDeg FROM pCfgExt WHERE Cod_Unit=7 AND Anul=2026 AND Luna=12")).toDouble(),
                     6325.0);
    // A quarter of a leu typed with the regional separator is stored as 0.25.
    edit();
    type("DBtx_RotDed", decimal("0.25"));
    press(Qt::Key_F9);
    EXPECT_EQ(window->mode(), setup::frmC_CfgPG::ModeView) << boxes();
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT RotDed FROM pCfgExt WHERE Cod_Unit=7 AND Anul=2026 AND Luna=12")).toDouble(),
                     0.25);
}

TEST_F(CfgPGWindowTest, ARefusedOrFailedSaveChangesNeitherRowsNorValues) {
    open();
    edit();
    check("DBck_CuPremVac")->setValue(1);
    type("DBtx_prBoala(3)", QStringLiteral("8x"));
    EXPECT_EQ(text("DBtx_prBoala(3)")->Text(), QStringLiteral("8")) << "a letter is refused";
    // A number that is not the whole number the box asks for.
    type("DBtx_prBoala(3)", QStringLiteral("8.5"));
    press(Qt::Key_F9);
    EXPECT_EQ(window->mode(), setup::frmC_CfgPG::ModeEdit);
    EXPECT_TRUE(host.boxed(QStringLiteral("nu este un numar corect"))) << boxes();
    EXPECT_EQ(stored("pCfgExt", "CuPremVac"), 0);
    EXPECT_EQ(GCf_CuPremVac.toDouble(), 0);
    EXPECT_EQ(GCf_PrFB[0][3], 85);

    // A statement failing after the switches' rows were written rolls them back.
    host.boxes.clear();
    type("DBtx_prBoala(3)", QStringLiteral("90"));
    // The views of the pay slips read the table: a server drops them with it.
    exec(stravon::testing::onPostgres() ? QStringLiteral("DROP TABLE pExtensii CASCADE")
                                        : QStringLiteral("DROP TABLE pExtensii"));
    press(Qt::Key_F9);
    EXPECT_EQ(window->mode(), setup::frmC_CfgPG::ModeEdit);
    ASSERT_FALSE(host.boxes.empty());
    EXPECT_TRUE(
        host.boxes.back().text.startsWith(QStringLiteral("Eroare la actualizarea parametrilor generali !!!")))
        << boxes();
    EXPECT_EQ(host.boxes.back().flags, 16);
    EXPECT_TRUE(host.logged(HostServices::LogError, QStringLiteral("Eroare ValCfgPG")));
    EXPECT_EQ(stored("pCfgExt", "CuPremVac"), 0);
    EXPECT_EQ(stored("pCfgFB", "PrFB_SarLeh"), 85);
    EXPECT_EQ(GCf_CuPremVac.toDouble(), 0);
    EXPECT_EQ(GCf_PrFB[0][3], 85);
    // The edited values stay on screen for another try.
    EXPECT_TRUE(check("DBck_CuPremVac")->Value() == 1);
}

TEST_F(CfgPGWindowTest, F10AndEscDropTheEdits) {
    for (Qt::Key key : {Qt::Key_F10, Qt::Key_Escape}) {
        open();
        edit();
        check("DBck_CuPremVac")->setValue(1);
        type("DBtx_PrOreSup(0)", QStringLiteral("50"));
        press(key);
        EXPECT_EQ(window->mode(), setup::frmC_CfgPG::ModeView) << key;
        EXPECT_FALSE(check("DBck_CuPremVac")->Value() == 1);
        EXPECT_EQ(text("DBtx_PrOreSup(0)")->Text(), QStringLiteral("75"));
        EXPECT_FALSE(check("DBck_RotSBz")->isEnabled());
        EXPECT_EQ(GCf_PrOreSup[0].toDouble(), 75);
        EXPECT_TRUE(has("actModific"));
        // In view mode the same key closes the window.
        press(key);
        EXPECT_TRUE(!window || !window->isVisible());
        delete window;
    }
}

// The switches of the window as its documentation lists them, frame by frame; then the
// sick-leave table and the guard-base row editor.
QStringList DocumentedControls() {
    QStringList names = {
        "DBck_RotSBz", "DBtx_SumRotSBz", "DBcb_ModRotSBz", "DBcb_OreZiCuZec", "DBCk_Vech(0)", "DBCk_Vech(2)",
        "DBCk_Vech(1)", "DBcb_ModKSpor", "DBcb_ModRotSpor", "DBcb_SporExprimat", "DBck_CuOreSupli",
        "DBcb_BzOreSup", "DBck_TipKOreSup", "DBcb_NrOreSup", "DBtx_PrOreSup(0)", "DBtx_PrOreSup(1)",
        "DBtx_PrOreSup(2)", "DBck_CuOreNoapte", "DBtx_PrSpNoapte", "DBcb_BzSpNoapte", "DBtx_NrTImpo",
        "DBck_ModImp", "DBtx_LimDeg(0)", "DBtx_LimDeg(1)", "DBtx_RotDed", "DBck_ImpRot", "DBtx_SumRotImp",
        "DBcb_ModRotImp", "DBcb_ModDedFB", "DBck_MajImpoLa1", "DBck_CuStimul", "DBck_CuPremVac",
        "DBck_PremVacImpSep", "DBck_CuPremCon", "DBck_CuPremAn", "DBck_PremAnImpSep", "DBck_CuBenef",
        "DBck_BenefImpSep", "DBck_CuPremSpec", "DBtx_LimPremSpec", "DBck_CuPremCadou", "DBck_CuOreZLib",
        "DBtx_PrSpZLib", "DBcb_BzOreZLib", "DBck_CuPlCuOra", "DBcb_BzPlCuOra", "DBcb_CuOreGarda",
        "DBtx_BzGarda", "DBcb_BzGarda(0)", "DBcb_BzGarda(1)", "DBcb_CuExcGarda", "DBtx_PrGarda(0)",
        "DBtx_PrGarda(1)", "DBck_CuEvFam", "DBcb_BzEvFam", "DBck_CuOblig", "DBcb_BzOblig", "DBck_CuIntre",
        "DBck_CuPrGenIntre", "DBtx_PrGenIntre", "DBcb_BzIntre", "DBck_CuSoTeh", "DBtx_PrSoTeh",
        "DBcb_BzSoTeh", "DBcb_SoTehScAjat", "DBcb_SoTehScAtor", "DBck_SoTehPlafonat",
        "DBck_SoTehCalcDedPers", "DBck_SoTehAplicDedPers", "DBck_SoTehCaStagiu", "DBtx_NrTConc",
        "DBck_CuMedZCo2", "DBcb_ParticConc", "DBck_KConcIndiv", "DBck_CuAvaCon", "DBck_CuCompConc",
        "DBck_CuAvans", "DBck_CuAvansPlan", "DBck_CuPrAvans", "DBck_CuPrGenAvans", "DBtx_PrGenAvans",
        "DBck_CuRotAvans", "DBtx_RotAvans", "DBck_CuAdaos(0)", "DBck_CuAdaos(1)", "DBck_CuDimin(0)",
        "DBck_CuDimin(1)", "DBck_CuPenal(0)", "DBck_CuPenal(1)", "DBck_CuNeimpo", "DBcb_CuDeleg",
        "DBcb_BzDeleg", "DBck_CuStudPl", "DBcb_BzStudPl", "DBck_CuRegImpo", "DBck_CuDifRestPl",
        "DBck_CuAlteDed", "DBcb_PensEuro", "DBcb_AlteDedLa", "DBck_CuAlteFond", "DBck_CuComExam",
        "DBck_CuRestPlCard", "DBcb_Bz75", "DBcb_BzTM", "DBcb_BzZIB", "DBcb_BzOreReduse", "DBcb_CuOreGreva",
        "DBcb_ModKSom", "DBck_CASAltFond", "DBck_FUSAltFond", "DBcb_ModKFdGar", "DBck_MajContLa1",
        "DBcb_CuFdSolidaritate", "DBcb_CASS_CMOug158", "DBck_CuPrReal", "DBck_CuAcoReg", "DBck_CuRealiz",
        "DBcb_ModCReal", "DBck_CuDifBCCiSom", "DBck_CuDifConImp(0)", "DBck_CuDifBCCiCAS",
        "DBck_CuDifConImp(1)", "DBck_CuDifBCCiAsS", "DBck_CuDifConImp(2)", "DBck_CuDifBCImpozit",
        "DBck_CuDifConImp(3)", "DBck_CuDifCM", "DBck_CuSalVal", "DBtx_CursSch(0)", "DBtx_CursSch(1)",
        "DBck_CuVRSp", "DBtx_VRSp", "DBtx_Vacant", "DBtx_CodVarnek", "DBck_L118", "DBck_L118_FaraStim",
        "DBck_L118_FaraPrimVac", "DBck_L118_CuDif", "DBck_L285", "DBck_L285_OUG19", "DBck_L285_OUG19_74",
        "DBck_CuTicMasa", "DBcb_DauTicMasa", "DBcb_LimTicMasa", "DBtx_NrTicMasa", "DBcb_RotTicMasa",
        "DBck_TicMasaImpoz", "DBck_TicMasaImpozSiScutiti", "DBcb_TichMasaContrib", "DBck_TicCadouImpoz",
        "DBcb_TichCadouContrib", "DBck_BzFBPlaf", "DBck_BzPSPlaf", "DBck_BzFBPrest", "DBtx_NrLuniBoOb",
        "DBtx_NrLuniBoSp", "DBtx_NrLuniBoIc", "DBtx_NrLuniBoRM", "DBtx_RotFB", "DBck_FBdAsS",
        "DBck_iCop2DTM", "DBck_CuDetFB", "DBck_TaiePrimaZiToateCM", "DBck_InsumeazaZileToateCM",
        "DBck_TaiePrimaZiLucratoare", "DBck_BoIcScSom", "DBcb_BoIcScAsS", "DBck_BoSLScImp", "DBck_BoIcScImp",
        "DBck_BoCbScImp", "DBck_BoRmScImp", "DBck_Bo17ScImp", "DBck_ModC145A",
    };
    for (int i = 0; i < 18; ++i)
        for (const char* array : {"DBtx_prBoala", "DBck_CuFBUnit", "DBck_CuFBAsig"})
            names << QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(i);
    names << QStringLiteral("DBck_SBzAct") << QStringLiteral("DBtx_Sbz") << QStringLiteral("DBck_Su")
          << QStringLiteral("DBck_Pr");
    return names;
}

// The control kind a name's prefix stands for.
QString KindOfPrefix(const QString& name) {
    if (name.startsWith(QLatin1String("DBck_")) || name.startsWith(QLatin1String("DBCk_")))
        return QStringLiteral("DBCheckBox");
    if (name.startsWith(QLatin1String("DBcb_"))) return QStringLiteral("DBComboBox");
    if (name.startsWith(QLatin1String("DBtx_"))) return QStringLiteral("DBTextBox");
    return QStringLiteral("?");
}

TEST_F(CfgPGWindowTest, EveryDocumentedSwitchIsTheProgramsControlOfItsKind) {
    open();
    const QMap<QString, QString> shown = setup::testing::ControlKinds(window);
    QMap<QString, QString> documented;
    for (const QString& name : DocumentedControls()) documented.insert(name, KindOfPrefix(name));
    EXPECT_EQ(shown, documented);
    EXPECT_FALSE(window->findChild<QLineEdit*>(QStringLiteral("DBtx_RotDed")));
}

TEST_F(CfgPGWindowTest, ANumberBoxSelectsOnEntryRefusesLettersAndIsCorrectedOnLeaving) {
    open();
    edit();
    window->findChild<QListWidget*>(QStringLiteral("ls_SelPG"))->setCurrentRow(4);
    auto* editor = qobject_cast<QLineEdit*>(text("DBtx_RotDed")->getTextBox());
    ASSERT_TRUE(editor);
    editor->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(editor->selectedText(), editor->text()) << "the whole text is selected on entry";
    // The comma is the decimal separator of the Romanian settings: it goes in as the point does.
    QTest::keyClicks(editor, QStringLiteral("0a-b"));
    EXPECT_EQ(text("DBtx_RotDed")->Text(), QStringLiteral("0")) << "letters and a minus after a digit are refused";
    QTest::keyClick(editor, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(text("DBtx_RotDed")->Text(), QStringLiteral("1")) << "a zero step becomes 1 on leaving";
}

TEST_F(CfgPGWindowTest, EnterMovesToTheNextField) {
    open();
    edit();
    QWidget* box = text("DBtx_PrOreSup(0)")->getTextBox();
    window->findChild<QListWidget*>(QStringLiteral("ls_SelPG"))->setCurrentRow(2);
    box->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), box);
    press(Qt::Key_Return);
    EXPECT_NE(QApplication::focusWidget(), box);
    EXPECT_EQ(window->mode(), setup::frmC_CfgPG::ModeEdit);
}

TEST_F(CfgPGWindowTest, KeyFiltersAndCorrectionsOfTheBoxes) {
    open();
    edit();
    window->findChild<QListWidget*>(QStringLiteral("ls_SelPG"))->setCurrentRow(0);
    type("DBtx_SumRotSBz", QStringLiteral("-5.5"));
    EXPECT_EQ(text("DBtx_SumRotSBz")->Text(), QStringLiteral("55"));  // no minus, no point
    type("DBtx_SumRotSBz", QString());
    check("DBck_RotSBz")->innerBox()->setFocus();  // leaving the box corrects it
    EXPECT_EQ(text("DBtx_SumRotSBz")->Text(), QStringLiteral("1"));

    window->findChild<QListWidget*>(QStringLiteral("ls_SelPG"))->setCurrentRow(4);
    type("DBtx_RotDed", QString());
    check("DBck_ImpRot")->innerBox()->setFocus();
    EXPECT_EQ(text("DBtx_RotDed")->Text(), QStringLiteral("1"));
    type("DBtx_RotDed", QStringLiteral("0.5"));
    check("DBck_ImpRot")->innerBox()->setFocus();
    EXPECT_EQ(text("DBtx_RotDed")->Text(), decimal("0.5"));
    // The regional separator typed is a decimal sign as the point is: 0,25 stays 0,25
    // (read as 0 before, which the box's rule turned into 1); a whole-number box takes
    // neither.
    type("DBtx_RotDed", decimal("0.25"));
    check("DBck_ImpRot")->innerBox()->setFocus();
    EXPECT_EQ(text("DBtx_RotDed")->Text(), decimal("0.25"));
    window->findChild<QListWidget*>(QStringLiteral("ls_SelPG"))->setCurrentRow(0);
    type("DBtx_SumRotSBz", decimal("-5.5"));
    EXPECT_EQ(text("DBtx_SumRotSBz")->Text(), QStringLiteral("55"));

    // A focused check box takes the highlight colour and gives it back on leaving.
    window->findChild<QListWidget*>(QStringLiteral("ls_SelPG"))->setCurrentRow(3);
    fernholt::DBCheckBox* night = check("DBck_CuOreNoapte");
    night->innerBox()->setFocus();
    EXPECT_EQ(corvalt::widgets::toQColor(night->BackColor()), QApplication::palette().color(QPalette::Highlight));
    text("DBtx_PrSpNoapte")->getTextBox()->setFocus();
    EXPECT_EQ(corvalt::widgets::toQColor(night->BackColor()), QColor(255, 225, 205));
    EXPECT_EQ(text("DBtx_PrSpNoapte")->SelText(), QStringLiteral("25"));

    window->findChild<QListWidget*>(QStringLiteral("ls_SelPG"))->setCurrentRow(18);
    type("DBtx_Vacant", QStringLiteral("98999"));
    check("DBck_CuVRSp")->innerBox()->setFocus();
    EXPECT_TRUE(host.boxed(QStringLiteral("Marcile pentru posturi vacante trebuie sa fie >99000 ...")));
    EXPECT_EQ(text("DBtx_Vacant")->Text(), QStringLiteral("9000"));
}

TEST_F(CfgPGWindowTest, DependentOptionsFollowTheirSwitches) {
    // The stored special bonus limit and meal tickets, which the boxes show again.
    exec(QStringLiteral("UPDATE pCfgExt SET LimPremSpec=300, NrTicMasa=15") + monthWhere());
    open();
    edit();
    // Overtime levels: the second item uses two percentages.
    check("DBck_CuOreSupli")->setValue(0);
    EXPECT_FALSE(combo("DBcb_NrOreSup")->isEnabled());
    EXPECT_FALSE(text("DBtx_PrOreSup(0)")->isEnabled());
    check("DBck_CuOreSupli")->setValue(1);
    EXPECT_TRUE(text("DBtx_PrOreSup(0)")->isEnabled());
    EXPECT_TRUE(text("DBtx_PrOreSup(1)")->isEnabled());
    EXPECT_FALSE(text("DBtx_PrOreSup(2)")->isEnabled());
    combo("DBcb_NrOreSup")->setListIndex(0);
    EXPECT_FALSE(text("DBtx_PrOreSup(0)")->isHidden());
    EXPECT_TRUE(text("DBtx_PrOreSup(1)")->isHidden());
    EXPECT_TRUE(text("DBtx_PrOreSup(2)")->isHidden());

    // Special bonuses: unticking writes 0, ticking shows the stored limit, not the typed one.
    check("DBck_CuPremSpec")->setValue(1);
    EXPECT_EQ(text("DBtx_LimPremSpec")->Text(), QStringLiteral("300"));
    type("DBtx_LimPremSpec", QStringLiteral("450"));
    check("DBck_CuPremSpec")->setValue(0);
    EXPECT_EQ(text("DBtx_LimPremSpec")->Text(), QStringLiteral("0"));
    EXPECT_FALSE(text("DBtx_LimPremSpec")->isEnabled());
    check("DBck_CuPremSpec")->setValue(1);
    EXPECT_EQ(text("DBtx_LimPremSpec")->Text(), QStringLiteral("300"));

    // Meal tickets: a limit by working days shows the month's days and cannot be typed.
    GCf_ZiNorm = 21;
    choose("DBcb_LimTicMasa", 1);
    EXPECT_FALSE(text("DBtx_NrTicMasa")->isEnabled());
    EXPECT_EQ(text("DBtx_NrTicMasa")->Text(), QStringLiteral("21"));
    choose("DBcb_LimTicMasa", 2);
    EXPECT_TRUE(text("DBtx_NrTicMasa")->isEnabled());
    EXPECT_EQ(text("DBtx_NrTicMasa")->Text(), QStringLiteral("15"));

    // The advance's options: unticking the advance disables only its direct dependent.
    check("DBck_CuAvans")->setValue(0);
    EXPECT_FALSE(check("DBck_CuAvansPlan")->isEnabled());
    EXPECT_TRUE(check("DBck_CuPrAvans")->isEnabled());

    // The payers of ordinary sick leave also apply to the rows by length of leave.
    check("DBck_CuFBUnit(0)")->setValue(0);
    EXPECT_FALSE(check("DBck_CuFBUnit(16)")->Value() == 1);
    EXPECT_FALSE(check("DBck_CuFBUnit(17)")->Value() == 1);
}

// Each tick box of each group asks the layout for the room of its caption (its box,
// the space after it and the text) and gets it: the caption reads whole, with the
// window as wide as the smaller and the larger clerk's screen (1366 and 1600 pixels)
// or as narrow as its layout allows.
TEST_F(CfgPGWindowTest, EveryTickBoxIsWideEnoughForItsCaption) {
    open();
    auto* list = window->findChild<QListWidget*>(QStringLiteral("ls_SelPG"));
    ASSERT_TRUE(list);
    for (const QSize screen : {QSize(1366, 768), QSize(1600, 1000), QSize(1, 1)}) {
        window->resize(std::min(screen.width(), window->maximumWidth()), std::min(screen.height(), window->maximumHeight()));
        for (int row = 0; row < list->count(); ++row) {
            SCOPED_TRACE(list->item(row)->text().toStdString() + " at " + std::to_string(screen.width()));
            list->setCurrentRow(row);
            QApplication::processEvents();
            auto* group = window->findChild<QGroupBox*>(QStringLiteral("frm_CfgPG(%1)").arg(row));
            ASSERT_TRUE(group);
            for (fernholt::DBCheckBox* box : group->findChildren<fernholt::DBCheckBox*>()) {
                if (!box->isVisible() || box->Caption().isEmpty()) continue;
                QCheckBox* inner = box->innerBox();
                const int need = inner->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, inner) +
                                 inner->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, inner) +
                                 QFontMetrics(inner->font()).horizontalAdvance(box->Caption());
                EXPECT_GE(box->sizeHint().width(), need) << box->objectName().toStdString();
                EXPECT_GE(box->width(), need) << box->objectName().toStdString() << " \""
                                              << box->Caption().toStdString() << "\"";
            }
        }
    }
}

// Each list of each group ("Ded FB din impozit :", "prin metoda :", ...) is as wide as
// its longest item drawn in its font, with the value's margins and the button beside it
// (15 + 60 + 225 twips, 20 pixels at 96 dpi), and each row's caption as wide as its text:
// "Indemnizatia neta" reads whole with the window on the smaller and the larger screen
// or as narrow as its layout allows.
TEST_F(CfgPGWindowTest, EveryListAndCaptionIsWideEnoughForItsText) {
    open();
    auto* list = window->findChild<QListWidget*>(QStringLiteral("ls_SelPG"));
    ASSERT_TRUE(list);
    const int margins = corvalt::widgets::pixels(15 + 60 + 225);
    for (const QSize screen : {QSize(1, 1), QSize(1366, 768), QSize(1600, 1000)}) {
        for (int row = 0; row < list->count(); ++row) {
            SCOPED_TRACE(list->item(row)->text().toStdString() + " at " + std::to_string(screen.width()));
            // The window as the group before left it (at its narrowest, as it opens on
            // the first group), then the group chosen: the group's own texts widen it.
            window->resize(std::min(screen.width(), window->maximumWidth()),
                           std::min(screen.height(), window->maximumHeight()));
            QApplication::processEvents();
            list->setCurrentRow(row);
            QApplication::processEvents();
            auto* group = window->findChild<QGroupBox*>(QStringLiteral("frm_CfgPG(%1)").arg(row));
            ASSERT_TRUE(group);
            for (fernholt::DBComboBox* box : group->findChildren<fernholt::DBComboBox*>()) {
                if (!box->isVisible()) continue;
                int longest = 0;
                QString longestItem;
                for (const QString& item : box->ListItems().split(QLatin1Char(';'))) {
                    const QString text = item.mid(item.indexOf(QLatin1Char('-')) + 1);
                    const int w = QFontMetrics(box->font()).horizontalAdvance(text);
                    if (w > longest) longest = w, longestItem = text;
                }
                EXPECT_GE(box->width(), longest + margins)
                    << box->objectName().toStdString() << " \"" << longestItem.toStdString() << "\"";
            }
            for (QLabel* label : group->findChildren<QLabel*>()) {
                if (!label->isVisible() || label->text().isEmpty()) continue;
                EXPECT_GE(label->width(), QFontMetrics(label->font()).horizontalAdvance(label->text()))
                    << label->objectName().toStdString() << " \"" << label->text().toStdString() << "\"";
            }
        }
    }
}

TEST_F(CfgPGWindowTest, SickLeaveRowsByLengthOfLeaveFromAugust2025) {
    GCf_A_s = 2025;
    GCf_L_s = 8;
    open();
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("lb_DBtx_prBoala(0)"))->text(),
              QStringLiteral("- boala obisnuita nr zile peste 14:"));
    EXPECT_FALSE(text("DBtx_prBoala(16)")->isHidden());
    EXPECT_FALSE(text("DBtx_prBoala(17)")->isHidden());
}

TEST_F(CfgPGWindowTest, VacantPostThresholdMovesOnlyAcrossFreeNumbers) {
    exec(QStringLiteral("UPDATE pCfgExt SET Vacant=99500") + monthWhere());
    exec(QStringLiteral("INSERT INTO pPerson (Cod_Unit, Marca) VALUES (1, 99400)"));
    exec(QStringLiteral("INSERT INTO pPerson (Cod_Unit, Marca) VALUES (1, 99600)"));
    open();
    edit();
    window->findChild<QListWidget*>(QStringLiteral("ls_SelPG"))->setCurrentRow(18);
    // Every refusal says which numbers the box takes: from the highest employee number
    // below the threshold (and 99000) up to the first vacant post.
    const QString takes = QStringLiteral("\r\rSe accepta o marca intre 99400 si 99599 ...");
    const struct {
        const char* typed;
        const char* message;  // empty when the value is accepted
        const char* shown;
    } cases[] = {{"98999", "Marcile pentru posturi vacante trebuie sa fie >99000 ...", "99500"},
                 {"99300", "Exista deja marci > 99301 ...", "99500"},
                 {"99700", "Exista deja marci vacante <=99700 ...", "99500"},
                 {"99400", "", "99400"}};
    for (const auto& c : cases) {
        host.boxes.clear();
        type("DBtx_Vacant", QLatin1String(c.typed));
        check("DBck_CuVRSp")->innerBox()->setFocus();
        if (*c.message) {
            ASSERT_EQ(host.boxes.size(), 1u) << c.typed;
            EXPECT_EQ(host.boxes[0].text,
                      QLatin1String(c.message) + takes + QStringLiteral("\r\rMarca de la care posturile "
                                                                        "sunt vacante nu se modifica ..."));
            EXPECT_EQ(host.boxes[0].flags, 48);
        } else {
            EXPECT_TRUE(host.boxes.empty()) << boxes();
        }
        EXPECT_EQ(text("DBtx_Vacant")->Text(), QLatin1String(c.shown)) << c.typed;
    }
}

// A unit without a threshold (0): its employees are ordinary posts, so 99000 is taken
// above them, and a number below them is refused saying what the box takes.
TEST_F(CfgPGWindowTest, AFirstVacantPostThresholdIsTakenAboveTheEmployees) {
    exec(QStringLiteral("UPDATE pCfgExt SET Vacant=0") + monthWhere());
    exec(QStringLiteral("INSERT INTO pPerson (Cod_Unit, Marca) VALUES (1, 99100)"));
    open();
    edit();
    window->findChild<QListWidget*>(QStringLiteral("ls_SelPG"))->setCurrentRow(18);
    host.boxes.clear();
    type("DBtx_Vacant", QStringLiteral("99000"));
    check("DBck_CuVRSp")->innerBox()->setFocus();
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, QStringLiteral("Exista deja marci > 99001 ...\r\rSe accepta o marca de la 99100 in "
                                                 "sus ...\r\rMarca de la care posturile sunt vacante nu se modifica ..."));
    EXPECT_EQ(text("DBtx_Vacant")->Text(), QStringLiteral("0"));
    exec(QStringLiteral("DELETE FROM pPerson WHERE Marca=99100"));
    host.boxes.clear();
    type("DBtx_Vacant", QStringLiteral("99000"));
    check("DBck_CuVRSp")->innerBox()->setFocus();
    EXPECT_TRUE(host.boxes.empty()) << boxes();
    EXPECT_EQ(text("DBtx_Vacant")->Text(), QStringLiteral("99000"));
}

TEST_F(CfgPGWindowTest, GuardBaseIsComposedRowByRowAndStored) {
    exec(QStringLiteral("UPDATE pCfgExt SET BzGarda='[Salar*(1+ProcInd1/100)]/OMed'") + monthWhere());
    open();
    EXPECT_EQ(code("DBcb_BzGarda(0)"), 2);
    EXPECT_EQ(code("DBcb_BzGarda(1)"), 2);
    EXPECT_FALSE(window->findChild<QLabel*>(QStringLiteral("lb_SalPlus"))->isHidden());
    edit();
    auto* scroll = window->findChild<QScrollBar*>(QStringLiteral("VScroll_BzGarda"));
    auto* su = window->findChild<fernholt::DBCheckBox*>(QStringLiteral("DBck_Su"));
    auto* pr = window->findChild<fernholt::DBCheckBox*>(QStringLiteral("DBck_Pr"));
    // Row 1 is the percentage component of slot 0.
    EXPECT_TRUE(pr->Value() == 1);
    EXPECT_FALSE(su->Value() == 1);
    scroll->setValue(1);
    EXPECT_EQ(window->findChild<fernholt::DBTextBox*>(QStringLiteral("DBtx_Sbz"))->Text(),
              QStringLiteral("Spor de fidelitate"));
    EXPECT_TRUE(su->isEnabled());
    su->setValue(1);
    scroll->setValue(10);  // the first bonus
    EXPECT_EQ(window->findChild<fernholt::DBTextBox*>(QStringLiteral("DBtx_Sbz"))->Text(),
              QStringLiteral("Spor vechime"));
    su->setValue(1);
    scroll->setValue(2);  // an inactive component
    EXPECT_FALSE(su->isEnabled());
    press(Qt::Key_F9);
    ASSERT_EQ(window->mode(), setup::frmC_CfgPG::ModeView) << boxes();
    const QString expected = QStringLiteral("[Salar*(1+ProcInd1/100)+Indemn2+Spor1]/OMed");
    EXPECT_EQ(GCf_BzGarda.toText(), expected);
    EXPECT_EQ(scalar(QStringLiteral("SELECT BzGarda FROM pCfgExt") + monthWhere()).toText(), expected);
}

// What a save leaves of the employees' month inputs, by the change the clerk made.
struct ClearCase {
    const char* name;
    std::function<void()> before;  // stored state and configuration before the window opens
    std::function<void(CfgPGWindowTest&)> change;
    std::vector<std::tuple<const char*, const char*, double>> expected;  // table, column, value of employee 1
};

class CfgPGClearTest : public CfgPGWindowTest, public ::testing::WithParamInterface<int> {
public:
    static std::vector<ClearCase> cases();
    void choosePublic(const char* name, int code) { choose(name, code); }
    fernholt::DBCheckBox* checkPublic(const char* name) const { return check(name); }
};

std::vector<ClearCase> CfgPGClearTest::cases() {
    const std::vector<std::tuple<const char*, const char*, double>> inputsKept = {
        {"pExtensii", "SalFunc", 1500}, {"pExtensii", "AcceptSalFunc", 1}, {"pExtensii", "PremNet", 200},
        {"pExtensii", "DifPrem", 20},   {"pExtensii", "BzPremProc", 1000}, {"pExtensii", "PrPremProc", 10},
        {"pExtensii", "PremProc", 100}, {"pCorvalt", "Ore_Zi", 7.5},       {"pExtensii", "Zile75", 3},
        {"pExtensii", "ZileTM", 4},     {"pExtensii", "OreSup0", 6}};
    auto with = [&](std::vector<std::tuple<const char*, const char*, double>> changes) {
        auto all = inputsKept;
        for (const auto& c : changes)
            for (auto& a : all)
                if (std::get<1>(a) == std::get<1>(c)) a = c;
        return all;
    };
    auto l19 = [] {
        GCf_L19 = 1;
        exec(QStringLiteral("UPDATE pCfgExt SET Bz75=0") + monthWhere());
        GCf_Bz75 = Value(0);
        GCf_CuZile75 = 1;
        GCf_CuTM = 1;  // BzTM is 1 in the fixture
    };
    return {
        // Fractional hours are off in the fixture and L19 is absent: nothing to clear.
        {"NothingChanged", [] {}, [](CfgPGWindowTest&) {}, inputsKept},
        {"FractionalHoursSwitchedOff",
         [] {
             exec(QStringLiteral("UPDATE pCfgExt SET OreZiCuZec=1") + monthWhere());
             loadConfiguration();
         },
         [](CfgPGWindowTest& t) { static_cast<CfgPGClearTest&>(t).choosePublic("DBcb_OreZiCuZec", 0); },
         with({{"pCorvalt", "Ore_Zi", 8}})},
        {"SeventyFivePercentDaysSwitchedOff", l19,
         [](CfgPGWindowTest& t) { static_cast<CfgPGClearTest&>(t).choosePublic("DBcb_Bz75", 99); },
         with({{"pExtensii", "Zile75", 0}})},
        {"TeleworkSwitchedOff", l19,
         [](CfgPGWindowTest& t) { static_cast<CfgPGClearTest&>(t).choosePublic("DBcb_BzTM", 99); },
         with({{"pExtensii", "ZileTM", 0}})},
        {"OvertimeSwitchedOff", [] {},
         [](CfgPGWindowTest& t) {
             static_cast<CfgPGClearTest&>(t).checkPublic("DBck_CuOreSupli")->setValue(0);
         },
         with({{"pExtensii", "OreSup0", 0}})},
    };
}

TEST_P(CfgPGClearTest, EmployeeInputsAreClearedOnlyWhenTheChangeAsksForIt) {
    const ClearCase c = cases()[size_t(GetParam())];
    SCOPED_TRACE(c.name);
    exec(QStringLiteral("UPDATE pExtensii SET SalFunc=1500, AcceptSalFunc=1, PremNet=200, DifPrem=20, "
                        "BzPremProc=1000, PrPremProc=10, PremProc=100, Zile75=3, ZileTM=4, OreSup0=6") +
         monthWhere());
    exec(QStringLiteral("UPDATE pCorvalt SET Ore_Zi=7.5") + monthWhere());
    c.before();
    open();
    edit();
    c.change(*this);
    press(Qt::Key_F9);
    ASSERT_EQ(window->mode(), setup::frmC_CfgPG::ModeView) << boxes();
    for (const auto& [table, column, value] : c.expected)
        EXPECT_EQ(stored(table, column, fixture::kMarcaPopescu), value) << table << "." << column;
}

INSTANTIATE_TEST_SUITE_P(Cases, CfgPGClearTest, ::testing::Range(0, 5), [](const auto& info) {
    return std::string(CfgPGClearTest::cases()[size_t(info.param)].name);
});

TEST_F(CfgPGWindowTest, SaveClearsTheDataOfSwitchedOffFeatures) {
    exec(QStringLiteral(
             "UPDATE pExtensii SET OreGarda=5, OreGarda2=2, LeiGarda=300, ExcGarda=1, BazaGarda=900, "
             "OreSup0=6, OreSup1=3, OreSup2=1, LeiSupli=400, ZDeleg=2, ODeleg=5, DifCiSom=1, "
             "DifCiCAS=2, DifCiAsS=3, DifImp=4") +
         monthWhere());
    open();
    edit();
    choose("DBcb_CuOreGarda", 0);
    choose("DBcb_NrOreSup", 0);                 // one overtime level
    combo("DBcb_CuDeleg")->setListIndex(2);  // in hours
    check("DBck_CuDifConImp(1)")->setValue(1);
    check("DBck_CuDifConImp(3)")->setValue(1);
    check("DBck_CuIntre")->setValue(1);
    check("DBck_CuPrGenIntre")->setValue(1);
    type("DBtx_PrGenIntre", QStringLiteral("75"));
    press(Qt::Key_F9);
    ASSERT_EQ(window->mode(), setup::frmC_CfgPG::ModeView) << boxes();
    EXPECT_TRUE(scalar(QStringLiteral("SELECT BzGarda FROM pCfgExt") + monthWhere()).toText().isEmpty());
    const std::vector<std::pair<const char*, double>> expected = {
        {"OreGarda", 0},   {"OreGarda2", 0}, {"LeiGarda", 0}, {"ExcGarda", 0},
        {"BazaGarda", 0},  {"OreSup0", 6},   {"OreSup1", 0},  {"OreSup2", 0},
        {"LeiSupli", 400}, {"ZDeleg", 0},    {"ODeleg", 5},   {"DifCiSom", 0},
        {"DifCiCAS", 2},   {"DifCiAsS", 0},  {"DifImp", 4},   {"PrIntre", 75}};
    for (const auto& [column, value] : expected)
        EXPECT_EQ(stored("pExtensii", column, fixture::kMarcaIonescu), value) << column;
}

TEST_F(CfgPGWindowTest, SalaryInForeignCurrencyFollowsTheReferenceRate) {
    exec(QStringLiteral("UPDATE pCfgExt SET CuSalVal=1, CursRef=4.5") + monthWhere());
    exec(QStringLiteral("UPDATE pExtensii SET SalVal=100, CursSal=50") + monthWhere() +
         QStringLiteral(" AND Marca=%1").arg(fixture::kMarcaPopescu));
    loadConfiguration();
    open();
    edit();
    press(Qt::Key_F9);
    ASSERT_EQ(window->mode(), setup::frmC_CfgPG::ModeView) << boxes();
    EXPECT_EQ(stored("pCorvalt", "SalNeg", fixture::kMarcaPopescu), 450);
    EXPECT_EQ(stored("pCorvalt", "Salar", fixture::kMarcaPopescu), 500);
    EXPECT_EQ(stored("pExtensii", "SalVal", fixture::kMarcaPopescu), 100);

    // Without it the foreign-currency amounts are cleared.
    exec(QStringLiteral("UPDATE pCfgExt SET CuSalVal=0") + monthWhere());
    loadConfiguration();
    delete window;
    open();
    edit();
    press(Qt::Key_F9);
    EXPECT_EQ(stored("pExtensii", "SalVal", fixture::kMarcaPopescu), 0);
    EXPECT_EQ(stored("pExtensii", "CursSal", fixture::kMarcaPopescu), 0);
}

// Two programs on one database: the other (this program again, as a child) saves the
// general parameters' rows, its statements committed in one transaction, while this
// program's window shows the month.
const char* const kCfgPGOtherDatabaseVar = "CORVALT_TEST_CFGPG_OTHER_DATABASE";
const char* const kCfgPGOtherStatementsVar = "CORVALT_TEST_CFGPG_OTHER_STATEMENTS";

// The other program: skipped unless a test of this file started it.
TEST(CfgPGOtherProgram, SavesTheGeneralParametersRows) {
    if (qEnvironmentVariableIsEmpty(kCfgPGOtherDatabaseVar)) GTEST_SKIP() << "run by the tests of two programs only";
    schema::fixture::StoreInParents(kCfgPGOtherDatabaseVar,
                                    qEnvironmentVariable(kCfgPGOtherStatementsVar).split(QStringLiteral(";;")));
}

class CfgPGTwoProgramsTest : public CfgPGWindowTest {
protected:
    // The other program's save of `statements` (each with May 2024's WHERE of unit 1
    // added: " WHERE Cod_Unit=1 ..." for the month's tables, of the unit's row for
    // CFGCorvalt).
    static void savedElsewhere(std::initializer_list<QString> statements) {
        QStringList all;
        for (const QString& sql : statements)
            all << sql + (sql.contains(QLatin1String("CFGCorvalt"))
                              ? QStringLiteral(" WHERE CodNod=1 AND AnDeLucru=2024 AND LunaDeLucru=5")
                              : monthWhere());
        schema::fixture::StoreByOtherProgram(QStringLiteral("CfgPGOtherProgram.SavesTheGeneralParametersRows"),
                                             kCfgPGOtherDatabaseVar, DBConn->ConnectionString(), kCfgPGOtherStatementsVar,
                                             all.join(QStringLiteral(";;")));
    }
    static QString question() {
        return QStringLiteral("Parametrii generali ai lunii 05.2024 au fost modificati de la afisare (de alt "
                              "utilizator).\r\rSalvati numai ce ati modificat? Ceilalti parametri raman cum sunt "
                              "acum.");
    }
    int questions() const {
        int n = 0;
        for (const auto& b : host.boxes) n += b.text == question() && b.flags == 4 + 256 + 32;
        return n;
    }
    static double unitCode() {
        const Value v = scalar(QStringLiteral("SELECT COALESCE(CodVarnek,0) FROM CFGCorvalt WHERE CodNod=1 AND "
                                              "AnDeLucru=2024 AND LunaDeLucru=5"));
        return v.toDouble();
    }
};

// The window opened after the other program stored night work at 30 % and ordinary
// sick leave at 80 % shows them, not the 25 % and 75 % this program loaded at its
// start; the program-wide values stay as loaded (the next work loads the month again).
TEST_F(CfgPGTwoProgramsTest, TheWindowShowsTheRowsAsStoredNotTheValuesLoadedAtTheStart) {
    ASSERT_EQ(GCf_PrSpNoapte, 25.0f);
    savedElsewhere({QStringLiteral("UPDATE pCfgExt SET PrSpNoapte=30"), QStringLiteral("UPDATE pCfgFB SET PrFB_ob=80")});
    if (HasFatalFailure()) return;
    open();
    EXPECT_EQ(text("DBtx_PrSpNoapte")->Text(), QStringLiteral("30"));
    EXPECT_EQ(text("DBtx_prBoala(0)")->Text(), QStringLiteral("80"));
    EXPECT_EQ(GCf_PrSpNoapte, 25.0f);
    EXPECT_EQ(GCf_PrFB[0][0], 75);
}

// Both showed night work at 25 %, ordinary sick leave at 75 %, no holiday bonus and the
// link code the unit has. The other program saves 30 % and 80 %; this clerk, who ticked
// the holiday bonus and typed the link code 77, saves after it and is asked. Saved
// anyway: his two columns written, the other's 30 % and 80 % kept, in the rows, the
// program-wide values and the window shown again (whose next save asks nothing).
// Declined: nothing written, the window still editing with what he typed. A save that
// followed the other's with no question put 25 % and 75 % back.
TEST_F(CfgPGTwoProgramsTest, ASaveAfterAnotherProgramsSaveWritesOnlyWhatTheClerkChanged) {
    const double code = unitCode();
    struct Case {
        const char* name;
        int answer;
        double holidayBonus, linkCode;  // stored after the save
        setup::frmC_CfgPG::Mode mode;
    };
    for (const Case& c : {Case{"saved anyway", corvalt::host::IDYES, 1, 77, setup::frmC_CfgPG::ModeView},
                          Case{"declined", corvalt::host::IDNO, 0, code, setup::frmC_CfgPG::ModeEdit}}) {
        SCOPED_TRACE(c.name);
        exec(QStringLiteral("UPDATE pCfgExt SET PrSpNoapte=25, CuPremVac=0") + monthWhere());
        exec(QStringLiteral("UPDATE pCfgFB SET PrFB_ob=75") + monthWhere());
        exec(QStringLiteral("UPDATE CFGCorvalt SET CodVarnek=%1 WHERE CodNod=1").arg(code));
        loadConfiguration();
        delete window;
        open();
        ASSERT_EQ(text("DBtx_PrSpNoapte")->Text(), QStringLiteral("25"));
        edit();
        check("DBck_CuPremVac")->setValue(1);
        type("DBtx_CodVarnek", QStringLiteral("77"));
        savedElsewhere({QStringLiteral("UPDATE pCfgExt SET PrSpNoapte=30"), QStringLiteral("UPDATE pCfgFB SET PrFB_ob=80")});
        if (HasFatalFailure()) return;
        host.answer = c.answer;
        press(Qt::Key_F9);
        host.answer = corvalt::host::IDOK;
        EXPECT_EQ(questions(), 1) << boxes();
        EXPECT_EQ(window->mode(), c.mode) << boxes();
        EXPECT_EQ(stored("pCfgExt", "PrSpNoapte"), 30);
        EXPECT_EQ(stored("pCfgFB", "PrFB_ob"), 80);
        EXPECT_EQ(stored("pCfgExt", "CuPremVac"), c.holidayBonus);
        EXPECT_EQ(unitCode(), c.linkCode);
        if (c.mode == setup::frmC_CfgPG::ModeView) {
            EXPECT_EQ(GCf_PrSpNoapte, 30.0f);
            EXPECT_EQ(GCf_PrFB[0][0], 80);
            EXPECT_EQ(GCf_CuPremVac.toDouble(), 1);
            EXPECT_EQ(text("DBtx_PrSpNoapte")->Text(), QStringLiteral("30"));
            EXPECT_EQ(text("DBtx_prBoala(0)")->Text(), QStringLiteral("80"));
            EXPECT_TRUE(check("DBck_CuPremVac")->Value() == 1);
            // Shown again from the saved rows: the next save asks nothing and keeps them.
            edit();
            type("DBtx_PrOreSup(0)", QStringLiteral("60"));
            press(Qt::Key_F9);
            EXPECT_EQ(questions(), 0) << boxes();
            EXPECT_EQ(stored("pCfgExt", "PrOreSup0"), 60);
            EXPECT_EQ(stored("pCfgExt", "PrSpNoapte"), 30);
            EXPECT_EQ(stored("pCfgFB", "PrFB_ob"), 80);
        } else {
            EXPECT_TRUE(check("DBck_CuPremVac")->Value() == 1);
            EXPECT_EQ(GCf_PrSpNoapte, 25.0f);
            EXPECT_EQ(GCf_CuPremVac.toDouble(), 0);
        }
        host.boxes.clear();
    }
}

// The other program changed only a column the window does not write (the unit's name
// in its row): no question, and the other's name stays.
TEST_F(CfgPGTwoProgramsTest, AChangeOfAColumnTheWindowDoesNotWriteAsksNothing) {
    open();
    edit();
    check("DBck_CuPremVac")->setValue(1);
    savedElsewhere({QStringLiteral("UPDATE CFGCorvalt SET DenUnit='Alt nume'")});
    if (HasFatalFailure()) return;
    press(Qt::Key_F9);
    EXPECT_EQ(questions(), 0) << boxes();
    EXPECT_EQ(window->mode(), setup::frmC_CfgPG::ModeView) << boxes();
    EXPECT_EQ(stored("pCfgExt", "CuPremVac"), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT DenUnit FROM CFGCorvalt WHERE CodNod=1 AND AnDeLucru=2024 AND "
                                    "LunaDeLucru=5"))
                  .toText(),
              QStringLiteral("Alt nume"));
}

}  // namespace

}  // namespace corvalt::setup

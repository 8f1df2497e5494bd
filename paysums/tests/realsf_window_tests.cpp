// The per-activity salary window: the activity picker, the employees of an activity,
// the candidates that may join it, adding one (his main activity's pair first) and
// removing one, and what an archived month allows.
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QHash>
#include <QLayout>

#include <functional>
#include <QPointer>
#include <QTest>

#include "codes/tests/codetables_support.h"
#include "controls/grid/DBGrid.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "pay/tests/PayTestSupport.h"
#include "paysums/RealSFNumberBox.h"
#include "paysums/frmC_RealSF.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/value/Format.h"
#include "platform/value/testing/TestFolders.h"
#include "platform/widgets/testing/Answers.h"
#include "platform/widgets/testing/WindowWaits.h"
#include "shell/wfActions.h"

namespace corvalt::paysums {

using pay::PayTest;

using corvalt::Value;
namespace fx = corvalt::fixture;

namespace {

constexpr int kSewing = 1;   // "Croitorie": Popescu's main activity
constexpr int kPainting = 2; // "Vopsitorie": Ionescu's main activity
constexpr int kPacking = 3;  // "Ambalare": Ionescu works in it too

class RealSFTest : public PayTest {
protected:
    void SetUp() override {
        PayTest::SetUp();
        GCf_DenUnit = Value(QStringLiteral("SC Test SRL"));
        exec(QStringLiteral("DELETE FROM pActivitati WHERE Cod_Unit=1"));
        exec(QStringLiteral("DELETE FROM pArhActivitati WHERE Cod_Unit=1"));
        exec(QStringLiteral("INSERT INTO pActivitati (Cod_Unit,Anul,Luna,Cod_Acti,Den_Acti) VALUES "
                            "(1,2024,5,1,'Croitorie'), (1,2024,5,2,'Vopsitorie'), (1,2024,5,3,'Ambalare')"));
        exec(QStringLiteral("INSERT INTO pArhActivitati (Cod_Unit,Anul,Luna,Cod_Acti,Den_Acti) VALUES "
                            "(1,2024,4,1,'Croitorie veche')"));
        update("pCorvalt", QStringLiteral("Nume_Pren='POPESCU ION', Ore_Zi=8, Ore_Normat=168, Norma=1, Grupa=3"),
               fx::kMarcaPopescu);
        update("pCorvalt", QStringLiteral("Nume_Pren='IONESCU ANA', Ore_Zi=6, Ore_Normat=126, Norma=0.75, Grupa=2"),
               fx::kMarcaIonescu);
        update("pCorvalt", QStringLiteral("Nume_Pren='VIPESCU DAN', Ore_Zi=8"), fx::kMarcaVip);
        update("pExtensii", QStringLiteral("CuReal=1, Cod_Acti=1"), fx::kMarcaPopescu);
        update("pExtensii", QStringLiteral("CuReal=1, Cod_Acti=2"), fx::kMarcaIonescu);
        update("pExtensii", QStringLiteral("CuReal=0, Cod_Acti=1"), fx::kMarcaVip);
        // Ionescu works in his main activity and in packing: two pairs, the most he may have.
        for (int acti : {kPainting, kPacking}) addPair(fx::kMarcaIonescu, acti, 2);
        GCf_AccLimVIP = GCf_AccLimLM = 0;
        ASSERT_TRUE(session.dir.isValid());
        session.writeSettings(DBConn->ConnectionString());
        session.startHost();
        grant(6);
        host.clear();
    }
    void TearDown() override {
        delete window;
        session.host.reset();
        PayTest::TearDown();
    }
    static void addPair(int marca, int acti, int grupa) {
        exec(QStringLiteral("INSERT INTO pDCorvalt (Cod_Unit,Anul,Luna,Marca,Cod_Deta,Grupa,Ore_Zi,OreEfLuc) "
                            "VALUES (1,2024,5,%1,%2,%3,6,40)")
                 .arg(marca)
                 .arg(acti)
                 .arg(grupa));
        exec(QStringLiteral("INSERT INTO pDExtensii (Cod_Unit,Anul,Luna,Marca,Cod_Deta,OreNoapte) "
                            "VALUES (1,2024,5,%1,%2,4)")
                 .arg(marca)
                 .arg(acti));
    }
    void grant(int32_t rights) {
        session.host->data()->SetRights(session.host->user().account, QStringLiteral("idRealSF"), rights);
    }
    void open() {
        window = new frmC_RealSF();
        window->SetIDMeniu(Value(int32_t(0)), QStringLiteral("idRealSF"), QString(), 6, 6);
        ASSERT_TRUE(window->Init());
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window, corvalt::widgets::testing::kWaitMs));
    }
    void key(Qt::Key k) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window.data();
        QTest::keyClick(target, k);
        QApplication::processEvents();
    }
    // Makes the activity current in the picker, as the arrow keys would.
    void pointAt(int acti) {
        auto rs = window->RcsActi();
        ASSERT_TRUE(rs);
        const int32_t at = rs->Search(Value(QStringLiteral("Cod_Acti")), Value(int32_t(acti)), 0);
        ASSERT_GE(at, 0) << acti;
        rs->Move(at);
    }
    void choose(int acti) {
        pointAt(acti);
        key(Qt::Key_F9);
        ASSERT_EQ(window->Level(), 1);
    }
    bool offered(const char* action) const {
        return window->Actions()->Contains(QLatin1String(action)) &&
               window->Actions()->Item(QLatin1String(action))->Visible();
    }
    static std::vector<int> marcas(const std::shared_ptr<stravon::DBRecordset>& rs) {
        std::vector<int> out;
        if (!rs) return out;
        const int32_t keep = rs->RecNo();
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
            out.push_back(rs->Fields()->Item(QStringLiteral("Marca"))->Value().toInt32());
        std::sort(out.begin(), out.end());
        if (keep >= 0 && !rs->IsEmpty()) rs->Move(keep);
        return out;
    }
    static int pairs(int marca, int acti = -1) {
        const QString cond = QStringLiteral("Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=%1").arg(marca) +
                             (acti >= 0 ? QStringLiteral(" AND Cod_Deta=%1").arg(acti) : QString());
        return count(QStringLiteral("pDCorvalt WHERE ") + cond) + count(QStringLiteral("pDExtensii WHERE ") + cond);
    }

    HostSession session;
    QPointer<frmC_RealSF> window;
    codes::testing::ProgramBoxes boxes;
};

}  // namespace

TEST_F(RealSFTest, ThePickerListsTheMonthsActivitiesAndF9ShowsTheEmployeesOfOne) {
    open();
    EXPECT_EQ(window->Level(), 0);
    EXPECT_EQ(window->Mode(), -1);
    EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral(" - SC Test SRL")));
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("lb_LunAn"))->text(), QStringLiteral("Luna : 05.2024"));
    QStringList names;
    for (auto rs = window->RcsActi(); !rs->Eof(); rs->MoveNext())
        names << rs->Fields()->Item(QStringLiteral("Den_Acti"))->Value().toText();
    EXPECT_EQ(names, QStringList({"Ambalare", "Croitorie", "Vopsitorie"}));
    EXPECT_TRUE(offered("actSel"));
    EXPECT_FALSE(offered("actAdd"));

    choose(kPacking);
    EXPECT_EQ(window->Mode(), 0);
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("lb_Level(0)"))->text(),
              QStringLiteral("Activitatea : 3 - Ambalare"));
    EXPECT_EQ(marcas(window->RcsPersActi()), std::vector<int>({fx::kMarcaIonescu}));
    auto rs = window->RcsPersActi();
    EXPECT_EQ(rs->Fields()->Item(QStringLiteral("ActPrinc"))->Value().toInt32(), 0);
    EXPECT_EQ(rs->Fields()->Item(QStringLiteral("cMarca"))->Value().toText(), QStringLiteral("2"));
    EXPECT_EQ(window->findChild<QLineEdit*>(QStringLiteral("DBtx_Grupa"))->text(), QStringLiteral("2"));
    for (const char* a : {"actAdd", "actDel", "actViz"}) EXPECT_TRUE(offered(a)) << a;
    EXPECT_FALSE(offered("actSel"));
    EXPECT_EQ(window->Actions()->Item(QStringLiteral("actCancel"))->Caption(), QStringLiteral("Termin"));

    // F10 goes back to the picker; only there does it close the window.
    key(Qt::Key_F10);
    EXPECT_EQ(window->Level(), 0);
    EXPECT_EQ(window->Actions()->Item(QStringLiteral("actCancel"))->Caption(), QStringLiteral("Iesire"));
    EXPECT_TRUE(window->isVisible());
    boxes.yes = {false};  // the recalculation question on closing
    key(Qt::Key_F10);
    EXPECT_FALSE(window && window->isVisible());
    ASSERT_EQ(boxes.texts.size(), 1);
    EXPECT_TRUE(boxes.texts.front().contains(QStringLiteral("Doriti sa recalculati realizarile ?")));
}

TEST_F(RealSFTest, ADoubleClickOnAnActivityChoosesIt) {
    open();
    pointAt(kPainting);
    auto* grid = window->findChild<lattora::DBGrid*>(QStringLiteral("DBgr_Acti"));
    auto* flex = grid->hFlex();
    const QRect r = flex->cellRect(flex->Row(), grid->firstDataCol());
    ASSERT_FALSE(r.isEmpty());
    QTest::mouseDClick(flex->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    QApplication::processEvents();
    EXPECT_EQ(window->Level(), 1);
    EXPECT_EQ(marcas(window->RcsPersActi()), std::vector<int>({fx::kMarcaIonescu}));
    EXPECT_EQ(window->RcsPersActi()->Fields()->Item(QStringLiteral("ActPrinc"))->Value().toInt32(), 1);
}

TEST_F(RealSFTest, WhoIsOfferedToJoinAnActivity) {
    struct Case {
        int acti;
        std::vector<int> offered;
        const char* why;
    };
    const Case cases[] = {
        // Popescu's main activity; Ionescu has two pairs; the VIP employee is not paid by activity.
        {kSewing, {}, "main activity, two pairs, CuReal 0"},
        {kPacking, {fx::kMarcaPopescu}, "Ionescu is in it already"},
        {kPainting, {fx::kMarcaPopescu}, "Ionescu's main activity"},
    };
    for (const Case& c : cases) {
        open();
        choose(c.acti);
        key(Qt::Key_F8);
        ASSERT_EQ(window->Level(), 2) << c.why;
        EXPECT_EQ(window->Mode(), 1);
        EXPECT_EQ(marcas(window->RcsPers()), c.offered) << c.why;
        EXPECT_EQ(offered("actRezSel"), !c.offered.empty()) << c.why;
        EXPECT_TRUE(offered("actRezRen"));
        key(Qt::Key_F10);  // "Renunt": back to the employees
        EXPECT_EQ(window->Level(), 1) << c.why;
        EXPECT_TRUE(offered("actAdd"));
        delete window;
    }
}

TEST_F(RealSFTest, AddingMakesTheMainPairFirstAndTheNewEmployeeIsCurrent) {
    open();
    choose(kPacking);
    key(Qt::Key_F8);
    ASSERT_EQ(marcas(window->RcsPers()), std::vector<int>({fx::kMarcaPopescu}));
    key(Qt::Key_F9);  // "Selectez"
    EXPECT_EQ(window->Level(), 1);
    // No pair of his main activity yet: four rows, with his conditions.
    EXPECT_EQ(pairs(fx::kMarcaPopescu, kSewing), 2);
    EXPECT_EQ(pairs(fx::kMarcaPopescu, kPacking), 2);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Ore_Zi FROM pDCorvalt WHERE Marca=1 AND Cod_Deta=3")).toDouble(), 8.0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Norma FROM pDCorvalt WHERE Marca=1 AND Cod_Deta=1")).toDouble(), 1.0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Grupa FROM pDCorvalt WHERE Marca=1 AND Cod_Deta=3")).toInt32(), 3);
    EXPECT_EQ(scalar(QStringLiteral("SELECT OreNoapte FROM pDExtensii WHERE Marca=1 AND Cod_Deta=3")).toDouble(), 0.0);

    auto rs = window->RcsPersActi();
    EXPECT_EQ(marcas(rs), std::vector<int>({fx::kMarcaPopescu, fx::kMarcaIonescu}));
    ASSERT_FALSE(rs->Eof());
    EXPECT_EQ(rs->Fields()->Item(QStringLiteral("Marca"))->Value().toInt32(), fx::kMarcaPopescu);
    EXPECT_EQ(rs->Fields()->Item(QStringLiteral("ActPrinc"))->Value().toInt32(), 0);
    EXPECT_EQ(rs->Fields()->Item(QStringLiteral("OreEfLuc"))->Value().toDouble(), 0.0);
    for (const char* a : {"actDel", "actViz", "actAdd"}) EXPECT_TRUE(offered(a)) << a;
    EXPECT_FALSE(window->findChild<lattora::DBGrid*>(QStringLiteral("DBgr_Datas(1)"))->isVisible());

    // With his main pair there, joining a second activity adds one pair.
    exec(QStringLiteral("DELETE FROM pDCorvalt WHERE Marca=1 AND Cod_Deta=3"));
    exec(QStringLiteral("DELETE FROM pDExtensii WHERE Marca=1 AND Cod_Deta=3"));
    key(Qt::Key_F10);
    choose(kPainting);
    key(Qt::Key_F8);
    key(Qt::Key_F9);
    EXPECT_EQ(pairs(fx::kMarcaPopescu, kSewing), 2);
    EXPECT_EQ(pairs(fx::kMarcaPopescu, kPainting), 2);
    EXPECT_EQ(pairs(fx::kMarcaPopescu), 4);
}

TEST_F(RealSFTest, AFailedInsertLeavesNeitherPairAndTheCandidatesStay) {
    // A pDExtensii row of the chosen activity already there: the last INSERT fails.
    exec(QStringLiteral("INSERT INTO pDExtensii (Cod_Unit,Anul,Luna,Marca,Cod_Deta) VALUES (1,2024,5,1,3)"));
    open();
    choose(kPacking);
    key(Qt::Key_F8);
    boxes.yes = {false};  // the error box
    key(Qt::Key_F9);
    EXPECT_EQ(window->Level(), 2);
    EXPECT_EQ(pairs(fx::kMarcaPopescu, kSewing), 0) << "the main pair went with the failed one";
    EXPECT_EQ(count(QStringLiteral("pDCorvalt WHERE Marca=1")), 0);
    ASSERT_EQ(boxes.texts.size(), 1);
    EXPECT_TRUE(boxes.texts.front().startsWith(QStringLiteral("Eroare la adaugarea persoanei frmC_RealSF::RezSelPers")));
    EXPECT_EQ(marcas(window->RcsPersActi()), std::vector<int>({fx::kMarcaIonescu}));
}

TEST_F(RealSFTest, RemovingAsksWithNoAsTheDefaultAndTakesOnlyThatPair) {
    open();
    choose(kPacking);
    // Enter answers the default button: No.
    {
        namespace wt = corvalt::widgets::testing;
        const wt::RealDialogs real;
        wt::WindowWatch enter([] { return wfCommon::OpenMsgBox(); },
                              [](QWidget* box) { QTest::keyClick(box, Qt::Key_Return); });
        boxes.yes = {};
        key(Qt::Key_F5);
    }  // the watch ends with the question: the Enter reaches no later one of the test
    EXPECT_EQ(pairs(fx::kMarcaIonescu, kPacking), 2);
    boxes.yes = {false};
    key(Qt::Key_F5);
    EXPECT_EQ(pairs(fx::kMarcaIonescu, kPacking), 2);
    ASSERT_FALSE(boxes.texts.isEmpty());
    EXPECT_TRUE(boxes.texts.back().contains(QStringLiteral("Sigur stergeti marca : 2 - IONESCU ANA ?")));
    EXPECT_TRUE(boxes.texts.back().contains(QStringLiteral("Activitatea : 3 - Ambalare")));

    boxes.yes = {true};
    key(Qt::Key_F5);
    EXPECT_EQ(pairs(fx::kMarcaIonescu, kPacking), 0);
    EXPECT_EQ(pairs(fx::kMarcaIonescu, kPainting), 2) << "the other pair stays";
    EXPECT_TRUE(marcas(window->RcsPersActi()).empty());
    EXPECT_FALSE(offered("actDel"));
    EXPECT_FALSE(offered("actViz"));
    EXPECT_TRUE(offered("actAdd"));
}

TEST_F(RealSFTest, AnArchivedMonthOnlyShows) {
    // The detail rows of every month stay in the detail tables, keyed by their month.
    exec(QStringLiteral("INSERT INTO pDCorvalt (Cod_Unit,Anul,Luna,Marca,Cod_Deta) VALUES (1,2024,4,1,1)"));
    exec(QStringLiteral("INSERT INTO pDExtensii (Cod_Unit,Anul,Luna,Marca,Cod_Deta) VALUES (1,2024,4,1,1)"));
    exec(QStringLiteral("UPDATE pArhCorvalt SET Nume_Pren='POPESCU ION' WHERE Marca=1"));
    exec(QStringLiteral("UPDATE pArhExtensii SET CuReal=1, Cod_Acti=1 WHERE Marca=1"));
    enterArchive();
    open();
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("lb_LunAn"))->text(), QStringLiteral("Luna : 04.2024(A)"));
    choose(kSewing);
    EXPECT_EQ(marcas(window->RcsPersActi()), std::vector<int>({fx::kMarcaPopescu}));
    EXPECT_TRUE(offered("actViz"));
    for (const char* a : {"actAdd", "actDel"}) EXPECT_FALSE(offered(a)) << a;
    key(Qt::Key_F8);
    key(Qt::Key_F5);
    EXPECT_EQ(window->Level(), 1);
    EXPECT_EQ(pairs(fx::kMarcaPopescu), 0) << "the working month is untouched";
    EXPECT_EQ(count(QStringLiteral("pDCorvalt WHERE Anul=2024 AND Luna=4")), 1);
    // No recalculation question in an archived month.
    key(Qt::Key_F10);
    key(Qt::Key_F10);
    EXPECT_TRUE(boxes.texts.isEmpty());
    leaveArchive();
}

TEST_F(RealSFTest, WithoutTheWriteRightNothingIsAddedOrRemoved) {
    grant(2);
    open();
    choose(kPacking);
    for (const char* a : {"actAdd", "actDel"}) EXPECT_FALSE(offered(a)) << a;
    EXPECT_TRUE(offered("actViz"));
    EXPECT_FALSE(window->DelPersActi());
    EXPECT_EQ(pairs(fx::kMarcaIonescu, kPacking), 2);
}

}  // namespace corvalt::paysums

// ---------------------------------------------------------------------------
// The detail views

#include "paysums/frmC_RealSFViews.h"

namespace corvalt::paysums {

namespace {

QStringList columnsOf(const QString& view) {
    QStringList out;
    for (const realsf::ViewItem& it : realsf::ItemsOf(view)) out << it.column;
    return out;
}

void allSwitchesOff() {
    for (corvalt::Value* v :
         {&GCf_CuAcoReg, &GCf_CuOreZLib, &GCf_CuPlCuOra, &GCf_CuOreGarda, &GCf_CuOreNoapte, &GCf_CuOreSupli,
          &GCf_CuMedZCo2, &GCf_CuEvFam, &GCf_CuOblig, &GCf_CuIntre, &GCf_CuDeleg, &GCf_CuAdaos, &GCf_CuPrAdaos,
          &GCf_CuDimin, &GCf_CuPrDimin, &GCf_CuPenal, &GCf_CuPrPenal, &GCf_CuStimul, &GCf_CuAlteFond,
          &GCf_CuAlteImpo, &GCf_CuAlteDed, &GCf_CuNeimpo, &GCf_CuRegImpo, &GCf_CuDifConImp, &GCf_CuDifRestPl,
          &GCf_CuDifCM, &GCf_CuAvans, &GCf_CuAvansPlan, &GCf_CuAvaCon, &GCf_CuPremCon, &GCf_CuPremVac,
          &GCf_CuPremAn, &GCf_CuBenef, &GCf_CuPremSpec, &GCf_CuVechSpor, &GCf_CuVechBoal, &GCf_CuPrAvans,
          &GCf_ModImp})
        *v = corvalt::Value(int16_t(0));
}

}  // namespace

TEST_F(RealSFTest, WhatEachViewReadsUnderTheSwitches) {
    allSwitchesOff();
    EXPECT_EQ(columnsOf(QStringLiteral("Dive")), QStringList({"AlteDrept", "AjutDeces", "Diferente"}));
    EXPECT_EQ(columnsOf(QStringLiteral("Avans")),
              QStringList({"AlteAvans", "PremBrut1", "PremAva1", "PremBrut2", "PremAva2"}));
    EXPECT_TRUE(columnsOf(QStringLiteral("DaSal")).contains(QStringLiteral("CfDedC")));
    EXPECT_FALSE(columnsOf(QStringLiteral("DaSal")).contains(QStringLiteral("NrPrsIntr")));
    GCf_ModImp = Value(int16_t(1));
    EXPECT_TRUE(columnsOf(QStringLiteral("DaSal")).contains(QStringLiteral("NrPrsIntr")));
    EXPECT_FALSE(columnsOf(QStringLiteral("DaSal")).contains(QStringLiteral("CfDedC")));

    struct Bits {
        int16_t value;
        QStringList differences;
    };
    for (const Bits& b : {Bits{5, {"DifCiSom", "DifCiAsS"}}, Bits{15, {"DifCiSom", "DifCiAsS", "DifCiCAS", "DifImp"}}}) {
        GCf_CuDifConImp = Value(b.value);
        QStringList got;
        for (const QString& c : columnsOf(QStringLiteral("Dive")))
            if (c.startsWith(QLatin1String("Dif")) && c != QLatin1String("Diferente")) got << c;
        EXPECT_EQ(got, b.differences) << b.value;
    }

    // Bonus slots: 2 a percentage of a fixed sum, 4 a plain sum, 6 paid by the hour,
    // 7 by the hour but permanent.
    for (int slot : {2, 4, 6, 7}) cfg(GCf_Sp, 0, slot, 1);
    cfg(GCf_Sp, 6, 2, 1);
    cfg(GCf_Sp, 8, 2, 1);
    cfg(GCf_Sp, 4, 6, 1);
    cfg(GCf_Sp, 4, 7, 1);
    cfg(GCf_Sp, 1, 7, 1);
    QStringList bonus;
    for (const QString& c : columnsOf(QStringLiteral("DaSal")))
        if (c.contains(QLatin1String("_Sp"))) bonus << c;
    EXPECT_EQ(bonus, QStringList({"Pr_Sp2", "SFL_Sp2", "Sum_Sp2", "Sum_Sp4", "Sum_Sp6", "Sum_Sp7"}));
    QStringList hours;
    for (const QString& c : columnsOf(QStringLiteral("Pont")))
        if (c.contains(QLatin1String("_Sp"))) hours << c;
    EXPECT_EQ(hours, QStringList({"Ore_Sp6", "Lei_Sp6"}));

    // The statement of a view reads the open month's detail pair.
    const QString sql = realsf::ViewSql(QStringLiteral("Avans"), 1, 3);
    EXPECT_TRUE(sql.startsWith(QStringLiteral("SELECT DEx.AlteAvans,DEx.PremBrut1,")));
    EXPECT_TRUE(sql.endsWith(QStringLiteral(" AND DPs.Cod_Deta=3 AND DPs.Cod_Deta=DEx.Cod_Deta")));
    EXPECT_FALSE(DBConn->Execute(realsf::ViewSql(QStringLiteral("Avans"), fx::kMarcaIonescu, kPacking))->IsEmpty());
}

TEST_F(RealSFTest, EveryViewsStatementRunsWithEverySwitchOn) {
    allSwitchesOff();
    for (corvalt::Value* v : {&GCf_CuAcoReg, &GCf_CuOreZLib, &GCf_CuPlCuOra, &GCf_CuOreGarda, &GCf_CuOreNoapte,
                              &GCf_CuOreSupli, &GCf_CuMedZCo2, &GCf_CuEvFam, &GCf_CuOblig, &GCf_CuIntre, &GCf_CuDeleg,
                              &GCf_CuAdaos, &GCf_CuPrAdaos, &GCf_CuDimin, &GCf_CuPrDimin, &GCf_CuPenal, &GCf_CuPrPenal,
                              &GCf_CuStimul, &GCf_CuAlteFond, &GCf_CuAlteImpo, &GCf_CuAlteDed, &GCf_CuNeimpo,
                              &GCf_CuRegImpo, &GCf_CuDifRestPl, &GCf_CuDifCM, &GCf_CuAvans, &GCf_CuAvansPlan,
                              &GCf_CuAvaCon, &GCf_CuPremCon, &GCf_CuPremVac, &GCf_CuPremAn, &GCf_CuBenef,
                              &GCf_CuPremSpec, &GCf_CuVechSpor, &GCf_CuVechBoal, &GCf_CuPrAvans})
        *v = corvalt::Value(int16_t(1));
    GCf_CuDifConImp = Value(int16_t(15));
    for (int slot : {0, 29}) {
        cfg(GCf_Sp, 0, slot, 1);
        cfg(GCf_SBz, 0, slot, 1);
        cfg(GCf_SBz, 3, slot, 1);
    }
    cfg(GCf_Sp, 6, 0, 1);
    cfg(GCf_Sp, 8, 0, 1);
    cfg(GCf_Sp, 4, 29, 1);
    cfg(GCf_Sp, 9, 29, 1);
    for (const char* view : {"Pont", "Dive", "Avans", "DaSal"}) {
        std::shared_ptr<stravon::DBRecordset> rs;
        EXPECT_NO_THROW(rs = DBConn->Execute(realsf::ViewSql(QLatin1String(view), fx::kMarcaIonescu, kPacking)))
            << view;
        if (rs) {
            EXPECT_FALSE(rs->IsEmpty()) << view;
        }
    }
}

TEST_F(RealSFTest, TheDetailsOpenOnTheLastViewAndSaveWhatTheClerkTyped) {
    allSwitchesOff();
    GCf_Pr_ChProf = Value(15.0);
    exec(QStringLiteral("UPDATE pDCorvalt SET Salar=2000, DedPersBz=250, DedSupli=0, CuDeduceri=1 "
                        "WHERE Marca=2 AND Cod_Deta=3"));
    exec(QStringLiteral("UPDATE pDExtensii SET AlteAvans=10, PremBrut1=300 WHERE Marca=2 AND Cod_Deta=3"));
    open();
    choose(kPacking);
    key(Qt::Key_F6);  // "Detalii": the timesheet first
    ASSERT_TRUE(window->DetailsShown());
    EXPECT_EQ(window->View(), QStringLiteral("Pont"));
    EXPECT_EQ(static_cast<QLineEdit*>(window->Box(QStringLiteral("DBtx_OreEfLuc")))->text().toDouble(), 40.0);
    EXPECT_FALSE(offered("actPont"));
    for (const char* a : {"actDive", "actAvans", "actDaSal", "actModD"}) EXPECT_TRUE(offered(a)) << a;
    // The timesheet is not saved.
    key(Qt::Key_F6);
    boxes.yes = {};
    host.clear();
    key(Qt::Key_F9);
    ASSERT_FALSE(host.boxes.empty());
    EXPECT_EQ(host.boxes.back().text, QStringLiteral("de tratat"));
    key(Qt::Key_F10);  // "Renunt"

    // The advances: a save writes the boxes, with a point and 0 for an empty box.
    key(Qt::Key_F8);
    EXPECT_EQ(window->View(), QStringLiteral("Avans"));
    auto* alte = static_cast<QLineEdit*>(window->Box(QStringLiteral("DBtx_AlteAva")));
    EXPECT_EQ(alte->text().toDouble(), 10.0);
    key(Qt::Key_F6);
    EXPECT_EQ(window->Mode(), 2);
    EXPECT_FALSE(alte->isReadOnly());
    alte->setText(QStringLiteral("12.5"));
    static_cast<QLineEdit*>(window->Box(QStringLiteral("DBtx_PremBr(0)")))->setText(QString());
    key(Qt::Key_F9);
    EXPECT_EQ(window->Mode(), 0);
    EXPECT_TRUE(alte->isReadOnly());
    EXPECT_EQ(scalar(QStringLiteral("SELECT AlteAvans FROM pDExtensii WHERE Marca=2 AND Cod_Deta=3")).toDouble(), 12.5);
    EXPECT_EQ(scalar(QStringLiteral("SELECT PremBrut1 FROM pDExtensii WHERE Marca=2 AND Cod_Deta=3")).toDouble(), 0.0);

    // The salary conditions: professional expenses from the stored base deduction.
    key(Qt::Key_F9);  // "DateSal"
    EXPECT_EQ(window->View(), QStringLiteral("DaSal"));
    EXPECT_EQ(static_cast<QLineEdit*>(window->Box(QStringLiteral("DBtx_Salar")))->text().toDouble(), 2000.0);
    key(Qt::Key_F6);
    static_cast<QLineEdit*>(window->Box(QStringLiteral("DBtx_Grupa")))->setText(QStringLiteral("4"));
    key(Qt::Key_F9);
    EXPECT_EQ(scalar(QStringLiteral("SELECT CheltProf FROM pDCorvalt WHERE Marca=2 AND Cod_Deta=3")).toDouble(), 38.0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT DedPersBz FROM pDCorvalt WHERE Marca=2 AND Cod_Deta=3")).toDouble(), 250.0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Salar FROM pDCorvalt WHERE Marca=2 AND Cod_Deta=3")).toDouble(), 2000.0);
    EXPECT_EQ(window->RcsPersActi()->Fields()->Item(QStringLiteral("Grupa"))->Value().toInt32(), 4)
        << "the list shows what was saved";
    // Without deductions the stored deductions become 0.
    key(Qt::Key_F6);
    static_cast<QCheckBox*>(window->Box(QStringLiteral("DBck_CuDeduceri")))->setChecked(false);
    key(Qt::Key_F9);
    EXPECT_EQ(scalar(QStringLiteral("SELECT DedPersBz FROM pDCorvalt WHERE Marca=2 AND Cod_Deta=3")).toDouble(), 0.0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT CheltProf FROM pDCorvalt WHERE Marca=2 AND Cod_Deta=3")).toDouble(), 0.0);

    // Back to the list; the next employee opens on the salary conditions.
    key(Qt::Key_F10);
    EXPECT_FALSE(window->DetailsShown());
    key(Qt::Key_F10);
    choose(kPainting);
    key(Qt::Key_F6);
    EXPECT_EQ(window->View(), QStringLiteral("DaSal"));
}

TEST_F(RealSFTest, AnArchivedMonthsDetailsOpenFromTheDetailTables) {
    // The archived month's pair sits beside the working month's, keyed by its month.
    exec(QStringLiteral("INSERT INTO pDCorvalt (Cod_Unit,Anul,Luna,Marca,Cod_Deta,OreEfLuc,Salar) "
                        "VALUES (1,2024,4,1,1,24,1800)"));
    exec(QStringLiteral("INSERT INTO pDExtensii (Cod_Unit,Anul,Luna,Marca,Cod_Deta,AlteAvans) VALUES (1,2024,4,1,1,7)"));
    exec(QStringLiteral("UPDATE pArhCorvalt SET Nume_Pren='POPESCU ION' WHERE Marca=1"));
    exec(QStringLiteral("UPDATE pArhExtensii SET CuReal=1, Cod_Acti=1 WHERE Marca=1"));
    allSwitchesOff();
    enterArchive();
    open();
    choose(kSewing);
    ASSERT_TRUE(offered("actViz"));
    key(Qt::Key_F6);  // "Detalii"
    ASSERT_TRUE(window->DetailsShown());
    EXPECT_EQ(window->View(), QStringLiteral("Pont"));
    EXPECT_EQ(static_cast<QLineEdit*>(window->Box(QStringLiteral("DBtx_NuPre")))->text(), QStringLiteral("POPESCU ION"));
    EXPECT_EQ(static_cast<QLineEdit*>(window->Box(QStringLiteral("DBtx_OreEfLuc")))->text().toDouble(), 24.0);
    key(Qt::Key_F8);
    EXPECT_EQ(window->View(), QStringLiteral("Avans"));
    EXPECT_EQ(static_cast<QLineEdit*>(window->Box(QStringLiteral("DBtx_AlteAva")))->text().toDouble(), 7.0);
    key(Qt::Key_F9);
    EXPECT_EQ(window->View(), QStringLiteral("DaSal"));
    EXPECT_EQ(static_cast<QLineEdit*>(window->Box(QStringLiteral("DBtx_Salar")))->text().toDouble(), 1800.0);
    key(Qt::Key_F10);
    EXPECT_FALSE(window->DetailsShown());
    leaveArchive();
}

TEST_F(RealSFTest, AFailedSaveChangesNeitherTableAndKeepsTheTypedValues) {
    allSwitchesOff();
    GCf_CuAdaos = Value(int16_t(1));
    open();
    choose(kPacking);
    key(Qt::Key_F6);
    key(Qt::Key_F5);  // "AlteSume"
    ASSERT_EQ(window->View(), QStringLiteral("Dive"));
    key(Qt::Key_F6);
    static_cast<QLineEdit*>(window->Box(QStringLiteral("DBtx_AlteDrept")))->setText(QStringLiteral("77"));
    // An amount no column can hold makes the second statement fail.
    auto* adaos = static_cast<QLineEdit*>(window->Box(QStringLiteral("DBtx_Adaos(1)")));
    adaos->setText(QStringLiteral("99999999999999999999"));
    boxes.yes = {false};
    key(Qt::Key_F9);
    EXPECT_EQ(window->Mode(), 2);
    // The box still holds the amount typed, shown by its format.
    auto* held = qobject_cast<realsf::NumberBox*>(adaos);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->Value(), 99999999999999999999.0);
    // The text is the typed one while the clerk is in the box, else the format's.
    const QString shown = adaos->text();
    EXPECT_TRUE(shown == QStringLiteral("99999999999999999999") ||
                shown == realsf::ShownText(99999999999999999999.0, held->Format()))
        << shown.toStdString();
    EXPECT_EQ(realsf::BoxNumber(window->Box(QStringLiteral("DBtx_AlteDrept"))), 77.0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT AlteDrept FROM pDCorvalt WHERE Marca=2 AND Cod_Deta=3")).toDouble(), 0.0);
    ASSERT_FALSE(boxes.texts.isEmpty());
    EXPECT_TRUE(boxes.texts.back().startsWith(QStringLiteral("Eroare la validare frmC_RealSF::ValidDiver")));
    // Renunt leaves editing; the view read again shows the stored values.
    key(Qt::Key_F10);
    EXPECT_EQ(window->Mode(), 0);
    key(Qt::Key_F8);
    key(Qt::Key_F5);
    EXPECT_EQ(static_cast<QLineEdit*>(window->Box(QStringLiteral("DBtx_AlteDrept")))->text().toDouble(), 0.0);
}

// ---------------------------------------------------------------------------
// The rules of the salary conditions while they are edited

class RealSFRulesTest : public RealSFTest {
protected:
    void SetUp() override {
        RealSFTest::SetUp();
        allSwitchesOff();
        // Components: slot 0 10 % joining the base, slot 1 a percentage, slot 2 a sum.
        for (int slot : {0, 1, 2}) cfg(GCf_SBz, 0, slot, 1);
        cfg(GCf_SBz, 3, 0, 1);
        cfg(GCf_SBz, 4, 0, 1);
        cfg(GCf_SBz, 3, 1, 1);
        // Increments: slot 0 a percentage of a fixed sum, slot 1 of the base salary.
        for (int slot : {0, 1}) {
            cfg(GCf_Sp, 0, slot, 1);
            cfg(GCf_Sp, 6, slot, 1);
        }
        cfg(GCf_Sp, 8, 0, 1);
        GCf_DedPersBz = Value(300.0);
        GCf_PlfCDC = Value(2.0);
        open();
        choose(kPacking);
        key(Qt::Key_F6);
        key(Qt::Key_F9);  // "DateSal"
        key(Qt::Key_F6);  // "Modific"
        ASSERT_EQ(window->Mode(), 2);
    }
    QString get(const QString& box) const { return static_cast<QLineEdit*>(window->Box(box))->text(); }
    // The text a box shows for a value given with a point under the format "0.00"
    // (the separator of the regional setting); an empty value shows nothing.
    static QString twoDecimals(const char* value) {
        return *value ? realsf::ShownText(QString::fromLatin1(value).toDouble(), QStringLiteral("0.00")) : QString();
    }
    void set(const QString& box, const QString& text) {
        auto* e = qobject_cast<QLineEdit*>(window->Box(box));
        ASSERT_TRUE(e) << box.toStdString();
        e->setText(text);
    }
};

TEST_F(RealSFRulesTest, TheComponentsAndTheBaseSalaryFollowTheSalary) {
    struct Case {
        const char* salary;
        const char* pr0;
        const char* pr1;
        const char* sum2;
        const char* sbz0;
        const char* sbz1;
        const char* base;
    };
    const Case cases[] = {
        {"3000", "10", "5", "0", "300", "165", "3465"},  // 5 % of 3300: the first joins the base
        {"3000", "10", "", "0", "300", "0", "3300"},     // an empty percentage adds nothing
        {"3020", "0", "2.5", "0", "0", "76", "3096"},    // 75.5 half up
        {"3010", "0", "2.5", "0", "0", "75", "3085"},    // 75.25
        {"1000", "0", "0", "49.5", "0", "0", "1050"},    // a sum is rounded whole
    };
    for (const Case& c : cases) {
        set(QStringLiteral("DBtx_PrSbz(0)"), QLatin1String(c.pr0));
        set(QStringLiteral("DBtx_PrSbz(1)"), QLatin1String(c.pr1));
        set(QStringLiteral("DBtx_SBz(2)"), QLatin1String(c.sum2));
        set(QStringLiteral("DBtx_Salar"), QLatin1String(c.salary));
        window->BoxLeft(QStringLiteral("DBtx_Salar"));
        EXPECT_EQ(get(QStringLiteral("DBtx_SBz(0)")), QLatin1String(c.sbz0)) << c.salary << c.pr1;
        EXPECT_EQ(get(QStringLiteral("DBtx_SBz(1)")), QLatin1String(c.sbz1)) << c.salary << c.pr1;
        EXPECT_EQ(get(QStringLiteral("DBtx_SalBaza")), QLatin1String(c.base)) << c.salary << c.pr1;
        if (!*c.pr1) {
            EXPECT_EQ(get(QStringLiteral("DBtx_PrSbz(1)")), QStringLiteral("0"));
        }
    }
}

TEST_F(RealSFRulesTest, TheIncrementsFollowTheBaseSalaryExceptAFixedSumOne) {
    set(QStringLiteral("DBtx_SumSp(0)"), QStringLiteral("120"));
    set(QStringLiteral("DBtx_SfSp(0)"), QStringLiteral("1000.4"));
    set(QStringLiteral("DBtx_PrSp(1)"), QStringLiteral("10"));
    set(QStringLiteral("DBtx_PrSbz(0)"), QStringLiteral("0"));
    set(QStringLiteral("DBtx_PrSbz(1)"), QStringLiteral("0"));
    set(QStringLiteral("DBtx_SBz(2)"), QStringLiteral("0"));
    set(QStringLiteral("DBtx_Salar"), QStringLiteral("2000"));
    window->BoxLeft(QStringLiteral("DBtx_Salar"));
    EXPECT_EQ(get(QStringLiteral("DBtx_SumSp(1)")), QStringLiteral("200"));
    EXPECT_EQ(get(QStringLiteral("DBtx_SumSp(0)")), QStringLiteral("120")) << "the fixed-sum increment keeps its amount";
    EXPECT_EQ(get(QStringLiteral("DBtx_SfSp(0)")), QStringLiteral("1000"));
}

TEST_F(RealSFRulesTest, WorkingTimeAndGroup) {
    struct Case {
        const char* box;
        const char* norm;
        const char* hours;
        const char* group;
        const char* wantNorm;
        const char* wantHours;
        const char* wantNorma;
        const char* wantGroup;
    };
    const Case cases[] = {
        {"DBtx_OreZi", "8", "6", "2", "8", "6", "0.75", "2"},
        {"DBtx_OreZi", "8", "1", "2", "8", "8", "1.00", "2"},     // fewer than 2 hours: the norm
        {"DBtx_OreZi", "8", "10", "2", "8", "8", "1.00", "2"},    // more than the norm
        {"DBtx_OreZi", "7.5", "6", "2", "7.5", "6", "0.80", "2"}, // 7.5 stays while only hours are edited
        {"DBtx_OreNormZi", "7.5", "6", "2", "8", "6", "0.75", "2"},
        {"DBtx_Grupa", "8", "8", "0", "8", "8", "", "3"},
        {"DBtx_Grupa", "8", "8", "4", "8", "8", "", "3"},
    };
    for (const Case& c : cases) {
        set(QStringLiteral("DBtx_OreNormZi"), QLatin1String(c.norm));
        set(QStringLiteral("DBtx_OreZi"), QLatin1String(c.hours));
        set(QStringLiteral("DBtx_Grupa"), QLatin1String(c.group));
        set(QStringLiteral("DBtx_Norma"), QString());
        window->BoxLeft(QLatin1String(c.box));
        EXPECT_EQ(get(QStringLiteral("DBtx_OreNormZi")), QLatin1String(c.wantNorm)) << c.box << c.norm << c.hours;
        EXPECT_EQ(get(QStringLiteral("DBtx_OreZi")), QLatin1String(c.wantHours)) << c.box << c.norm << c.hours;
        EXPECT_EQ(get(QStringLiteral("DBtx_Norma")), twoDecimals(c.wantNorma)) << c.box << c.norm << c.hours;
        EXPECT_EQ(get(QStringLiteral("DBtx_Grupa")), QLatin1String(c.wantGroup)) << c.box << c.group;
    }
}

TEST_F(RealSFRulesTest, ThePersonalDeductions) {
    auto* ck = static_cast<QCheckBox*>(window->Box(QStringLiteral("DBck_CuDeduceri")));
    struct Case {
        bool ticked;
        int modImp;
        const char* coef;
        const char* wantCoef;
        const char* bz;
        const char* supli;
        const char* tot;
    };
    const Case cases[] = {
        {true, 0, "0.5", "1.00", "300", "0", "300"},   // below 1 becomes 1
        {true, 0, "1.5", "1.50", "300", "150", "450"},
        {true, 0, "3", "3.00", "300", "300", "600"},   // the ceiling of 2
        {false, 0, "1.5", "1.50", "0", "0", "0"},
        {true, 1, "1.5", "1.50", "7", "7", "7"},       // another tax mode leaves them
    };
    for (const Case& c : cases) {
        GCf_ModImp = Value(int16_t(c.modImp));
        ck->setChecked(c.ticked);
        for (const char* b : {"DBtx_DedPersBz", "DBtx_DedSupli", "DBtx_DedTot"}) set(QLatin1String(b), QStringLiteral("7"));
        set(QStringLiteral("TxFm_CfDedC"), QLatin1String(c.coef));
        window->BoxLeft(QStringLiteral("TxFm_CfDedC"));
        EXPECT_EQ(get(QStringLiteral("TxFm_CfDedC")), twoDecimals(c.wantCoef)) << c.coef;
        EXPECT_EQ(realsf::BoxNumber(window->Box(QStringLiteral("TxFm_CfDedC"))), QString::fromLatin1(c.wantCoef).toDouble())
            << c.coef;
        EXPECT_EQ(get(QStringLiteral("DBtx_DedPersBz")), QLatin1String(c.bz)) << c.coef << c.ticked;
        EXPECT_EQ(get(QStringLiteral("DBtx_DedSupli")), QLatin1String(c.supli)) << c.coef << c.ticked;
        EXPECT_EQ(get(QStringLiteral("DBtx_DedTot")), QLatin1String(c.tot)) << c.coef << c.ticked;
    }
}

TEST_F(RealSFRulesTest, TheKeysOfTheBoxes) {
    // Typed with real keys: no sign, no point; Enter moves on and the box's rule runs.
    auto* salar = static_cast<QLineEdit*>(window->Box(QStringLiteral("DBtx_Salar")));
    set(QStringLiteral("DBtx_PrSbz(0)"), QStringLiteral("10"));
    set(QStringLiteral("DBtx_PrSbz(1)"), QStringLiteral("0"));
    set(QStringLiteral("DBtx_SBz(2)"), QStringLiteral("0"));
    salar->setFocus();
    salar->clear();
    QTest::keyClicks(salar, QStringLiteral("-1.500"));
    EXPECT_EQ(salar->text(), QStringLiteral("1500"));
    QTest::keyClick(salar, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FALSE(salar->hasFocus());
    EXPECT_EQ(get(QStringLiteral("DBtx_SalBaza")), QStringLiteral("1650"));
    auto* zc = static_cast<QLineEdit*>(window->Box(QStringLiteral("DBtx_ZConc(0)")));
    zc->setFocus();
    zc->clear();
    QTest::keyClicks(zc, QStringLiteral("2.1"));
    EXPECT_EQ(zc->text(), QStringLiteral("21"));
}

TEST_F(RealSFTest, WhichBoxesModifyOpens) {
    allSwitchesOff();
    struct Case {
        const char* view;
        const char* column;
        std::function<void()> configure;
        bool editable;
    };
    const Case cases[] = {
        {"Dive", "Adaos", [] { GCf_CuPrAdaos = Value(int16_t(0)); }, true},
        {"Dive", "ProcAdaos", [] { GCf_CuPrAdaos = Value(int16_t(0)); }, false},
        {"Dive", "Adaos", [] { GCf_CuPrAdaos = Value(int16_t(1)); }, false},
        {"Dive", "ProcAdaos", [] { GCf_CuPrAdaos = Value(int16_t(1)); }, true},
        {"Avans", "AvaPlan", [] {}, false},
        {"Avans", "PremBrut1", [] {}, true},
        {"DaSal", "SalBaza", [] {}, false},
        {"DaSal", "Pr_Sp0", [] { cfg(GCf_Sp, 7, 0, 1); }, false},  // from a tranche table
        {"DaSal", "Pr_Sp0", [] { cfg(GCf_Sp, 7, 0, 0); }, true},
        {"DaSal", "Sum_Sp0", [] { cfg(GCf_Sp, 6, 0, 1); }, false},  // a percentage's amount
        {"DaSal", "Sum_Sp0", [] { cfg(GCf_Sp, 6, 0, 0); cfg(GCf_Sp, 8, 0, 0); }, false},  // a plain sum
        {"DaSal", "SFZ_Sp0", [] { cfg(GCf_Sp, 6, 0, 0); cfg(GCf_Sp, 8, 0, 0); }, true},
        {"DaSal", "SalBz0", [] { cfg(GCf_SBz, 3, 0, 1); }, false},
        {"DaSal", "SalBz0", [] { cfg(GCf_SBz, 3, 0, 0); }, true},
        {"Pont", "OreEfLuc", [] {}, true},
        {"Pont", "SalEfLuc", [] {}, false},
        {"Pont", "ZSuspClc", [] {}, false},
    };
    for (const Case& c : cases) {
        c.configure();
        EXPECT_EQ(realsf::Editable(QLatin1String(c.view), QLatin1String(c.column)), c.editable)
            << c.view << " " << c.column;
    }
}

TEST_F(RealSFTest, ModifyOpensOnlyTheShownPanelAndTheHeaderWithTheSalaryData) {
    open();
    choose(kPacking);
    key(Qt::Key_F6);
    key(Qt::Key_F8);  // "Avans"
    host.logs.clear();
    key(Qt::Key_F6);  // "Modific"
    auto* tipAnga = window->Box(QStringLiteral("DBcb_TipAnga"));
    EXPECT_FALSE(tipAnga->isEnabled()) << "the header stays read-only with the advances";
    EXPECT_FALSE(static_cast<QLineEdit*>(window->Box(QStringLiteral("DBtx_AlteAva")))->isReadOnly());
    EXPECT_TRUE(static_cast<QLineEdit*>(window->Box(QStringLiteral("DBtx_OreEfLuc")))->isReadOnly())
        << "the hidden timesheet stays as it was";
    EXPECT_FALSE(window->findChild<QCheckBox*>(QStringLiteral("ck_ForFocus"))->isEnabled());
    int entries = 0;
    for (const auto& l : host.logs) entries += l.message.contains(QLatin1String("AccDDetaliu")) ? 1 : 0;
    EXPECT_EQ(entries, 2) << "one entry on the way in, one on the way out";
    key(Qt::Key_F10);  // "Renunt"
    key(Qt::Key_F9);   // "DateSal"
    key(Qt::Key_F6);
    EXPECT_TRUE(tipAnga->isEnabled());
    // The colours of the states: modifying, then viewing again.
    auto colour = [&] { return window->findChild<QGroupBox*>(QStringLiteral("fr_Alte"))->palette().color(QPalette::Window); };
    EXPECT_EQ(colour(), QColor(255, 225, 205));
    key(Qt::Key_F10);
    EXPECT_FALSE(tipAnga->isEnabled());
    EXPECT_EQ(colour(), QColor(235, 235, 235));
}

// The three saves for one configuration, written from the saves' rules by hand:
// unit 1, May 2024, employee 2 in activity 3; tax mode 0 with deductions and a 15 %
// professional-expenses rate; component slot 0 a 10 % percentage; increment slot 1
// (slot 0 unused, so its boxes are row 0) a 5 % percentage of a fixed 1000; no
// planned advance; additions with their percentage; every other switch off.
TEST_F(RealSFTest, TheSavesStatementsForOneConfiguration) {
    allSwitchesOff();
    GCf_Pr_ChProf = Value(15.0);
    cfg(GCf_SBz, 0, 0, 1);
    cfg(GCf_SBz, 3, 0, 1);
    cfg(GCf_Sp, 0, 1, 1);
    cfg(GCf_Sp, 6, 1, 1);
    cfg(GCf_Sp, 8, 1, 1);
    GCf_CuAdaos = GCf_CuPrAdaos = Value(int16_t(1));
    const QHash<QString, double> numbers = {
        {"DBtx_OreZi", 8},        {"DBtx_OreNormZi", 8},    {"DBtx_Norma", 1},       {"DBtx_Grupa", 3},
        {"DBtx_ZConc(0)", 21},    {"DBtx_ZConc(1)", 2},     {"DBtx_ZConc(2)", 0},    {"TxFm_CfDedC", 1.5},
        {"DBtx_DedPersBz", 250},  {"DBtx_DedSupli", 125},   {"DBtx_Salar", 3000},    {"DBtx_SalBaza", 3300},
        {"DBtx_PrSbz(0)", 10},    {"DBtx_SBz(0)", 300},     {"DBtx_PrSp(0)", 5},     {"DBtx_SfSp(0)", 1000},
        {"DBtx_SumSp(0)", 50},    {"DBtx_AlteAva", 12.5},   {"DBtx_PremBr(0)", 300}, {"DBtx_PremAv(0)", 100},
        {"DBtx_PremBr(1)", 0},    {"DBtx_PremAv(1)", 0},    {"DBtx_Adaos(0)", 7.5},  {"DBtx_Adaos(1)", 225},
        {"DBtx_AlteDrept", 40},   {"DBtx_AjutDeces", 0},    {"DBtx_Diferente", -10},
    };
    realsf::BoxReader read;
    read.number = [&](const QString& b) { return numbers.value(b); };
    read.checked = [](const QString& b) {
        return b == QLatin1String("DBck_ScutAsSA") || b == QLatin1String("DBck_CuDeduceri") ? 1 : 0;
    };
    read.code = [](const QString& c) { return c == QLatin1String("DBcb_TipContr") ? 1 : c == QLatin1String("DBcb_Retea") ? 2 : 0; };
    const QString key = QStringLiteral(" WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=2 AND Cod_Deta=3");
    // Salary data: the header's three codes, the conditions, the leave days, the five
    // exemptions and the deductions box; tax mode 0: the coefficient, no dependants, and
    // with deductions CheltProf = 15 x 250 / 100 = 37.5, half up 38; salary and base
    // last. Then the component (percentage, amount) and the increment (percentage,
    // fixed sum, amount) of the extension row.
    EXPECT_EQ(realsf::SaveDaSalSql(read, 2, 3),
              QStringList({QStringLiteral("UPDATE pDCorvalt SET TipAnga=0,TipContr=1,Retea=2,Ore_Zi=8,Ore_Normat=8,"
                                          "Norma=1,Grupa=3,zCon_NTot=21,zCon_STot=2,zCon_RTot=0,ScutSomA=0,ScutSomU=0,"
                                          "ScutAsSA=1,ScutAsSU=0,ScutImpA=0,CuDeduceri=1,CfDedC=1.5,NrPrsIntr=0,"
                                          "CheltProf=38,DedPersBz=250,DedSupli=125,Salar=3000,SalBaza=3300") + key,
                           QStringLiteral("UPDATE pDExtensii SET Pr_SalBz0=10,SalBz0=300,Pr_Sp1=5,SFL_Sp1=1000,"
                                          "Sum_Sp1=50") + key}));
    // Advances with every switch off: the other sums in advance and the two bonuses.
    EXPECT_EQ(realsf::SaveAvansSql(read, 2, 3),
              QStringList({QStringLiteral("UPDATE pDExtensii SET AlteAvans=12.5,PremBrut1=300,PremAva1=100,"
                                          "PremBrut2=0,PremAva2=0") + key}));
    // Other sums: other rights, death aid and the difference to gross in the month row;
    // the additions' percentage and amount in the extension row.
    EXPECT_EQ(realsf::SaveDiverSql(read, 2, 3),
              QStringList({QStringLiteral("UPDATE pDCorvalt SET AlteDrept=40,AjutDeces=0,Diferente=-10") + key,
                           QStringLiteral("UPDATE pDExtensii SET ProcAdaos=7.5,Adaos=225") + key}));
}

TEST_F(RealSFTest, TabFollowsTheItemsOfTheView) {
    allSwitchesOff();
    GCf_CuPremVac = Value(int16_t(1));
    open();
    choose(kPacking);
    key(Qt::Key_F6);
    key(Qt::Key_F8);  // "Avans"
    key(Qt::Key_F6);
    window->Box(QStringLiteral("DBtx_PremAv(1)"))->setFocus();
    QApplication::processEvents();
    key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window->Box(QStringLiteral("DBtx_PrimVaca")));
    key(Qt::Key_Backtab);
    key(Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), window->Box(QStringLiteral("DBtx_PremBr(1)")));
}

// The timesheet panel's arrangement for three configurations, written from the
// panel's rules by hand: the fixed rows 1 and 3 (row 2 with piece-work), the flow
// items two to a row (the first on the left), the leave row on a row of its own
// (a new row first when the flow stands in the right column), then the absences.
TEST_F(RealSFTest, TheTimesheetPanelsArrangement) {
    allSwitchesOff();
    const QString fixedTail = QStringLiteral(
        "row Cu vechime :: DBtx_OreInvo DBtx_ZCFS_CV DBtx_ZStudii\n"
        "%2 row Fara vechime :: DBtx_OreNemot DBtx_ZCFS_FV DBtx_ZLipsa\n"
        "%3 row : DBtx_ZSuspTot DBtx_ZSuspClc\n");
    auto tail = [&](int from) { return QString::number(from) + QLatin1Char(' ') + fixedTail.arg(from + 1).arg(from + 2); };
    const QString leaveOne = QStringLiteral("row : DBtx_ZCon lb:x DBtx_MedZCo1 lb:= DBtx_LeiCon DBtx_Zco(0) DBtx_Zco(1) "
                                            "DBtx_Zco(2)\n");
    // Every switch off: rows 1 and 3, the leave row and the absences, packed.
    EXPECT_EQ(realsf::Describe(realsf::PontLayout()),
              QStringLiteral("0 row : DBtx_OreEfLuc DBtx_SalEfLuc\n1 row : DBtx_LeiReal\n2 ") + leaveOne + tail(3));

    // One flow item, night hours: the left column; the leave row then starts a new row.
    GCf_CuOreNoapte = Value(int16_t(1));
    EXPECT_EQ(realsf::Describe(realsf::PontLayout()),
              QStringLiteral("0 row : DBtx_OreEfLuc DBtx_SalEfLuc\n1 row : DBtx_LeiReal\n"
                             "2 left : DBtx_OreNoapte DBtx_LeiNoapte\n3 ") + leaveOne + tail(4));

    // A full unit: piece-work and the output percentage, one increment paid by the hour
    // (slot 3 "Ore tura"), days off, hours by the hour, on-call, night, three overtime
    // tranches (75, 100, 150 %: the short caption), two leave averages, family events,
    // obligations, interruptions and delegation by hours.
    for (corvalt::Value* v : {&GCf_CuAcoReg, &GCf_CuPrReal, &GCf_CuOreZLib, &GCf_CuPlCuOra, &GCf_CuOreGarda,
                              &GCf_CuOreSupli, &GCf_CuMedZCo2, &GCf_CuEvFam, &GCf_CuOblig, &GCf_CuIntre})
        *v = Value(int16_t(1));
    GCf_CuDeleg = Value(int16_t(2));
    GCf_NrOreSup = Value(int16_t(2));
    GCf_PrOreSup = {Value(int16_t(75)), Value(int16_t(100)), Value(int16_t(150))};
    cfg(GCf_Sp, 0, 3, 1);
    cfg(GCf_Sp, 4, 3, 1);
    GCf_Sp(5, 3) = Value(QStringLiteral("Ore tura"));
    EXPECT_EQ(realsf::Describe(realsf::PontLayout()),
              QStringLiteral("0 row : DBtx_OreEfLuc DBtx_SalEfLuc\n"
                             "1 row : DBtx_OreAcord DBtx_LeiAcord DBtx_OreRegie DBtx_LeiRegie lb:BRUT DBtx_REalBN "
                             "DBtx_Realiz\n"
                             "2 row : DBtx_LeiReal lb:Procente de realizare : TxFm_ProcReal\n"
                             "3 left Ore tura: DBtx_OreSp(0) DBtx_LeiSp(0)\n"
                             "3 right : DBtx_OreZLib DBtx_LeiZLib\n"
                             "4 left : DBtx_OreCuOra lb:x DBtx_LeiOra lb:lei/h DBtx_LeiCuOra\n"
                             "4 right : DBtx_OreGarda DBtx_LeiGarda\n"
                             "5 left : DBtx_OreNoapte DBtx_LeiNoapte\n"
                             "5 right Ore suplim. :: lb:(75%) DBtx_OreSup(0) lb:(100%) DBtx_OreSup(1) lb:(150%) "
                             "DBtx_OreSup(2) DBtx_LeiSupli\n"
                             "6 row : DBtx_ZCon lb:x( DBtx_MedZCo1 DBtx_MedZCo2 lb:)= DBtx_LeiCon DBtx_Zco(0) "
                             "DBtx_Zco(1) DBtx_Zco(2)\n"
                             "7 left : DBtx_ZEvFam DBtx_LZEvFam DBtx_LeiEvFam\n"
                             "7 right : DBtx_ZOblig DBtx_LZOblig DBtx_LeiOblig\n"
                             "8 left : DBtx_OreIntre DBtx_PrIntre DBtx_LeiIntre\n"
                             "8 right : DBtx_ODeleg DBtx_LODeleg DBtx_LeiDeleg\n") +
                  tail(9));
    // One tranche with the long caption; delegation by days.
    GCf_NrOreSup = Value(int16_t(0));
    GCf_CuDeleg = Value(int16_t(1));
    const QString layout = realsf::Describe(realsf::PontLayout());
    EXPECT_TRUE(layout.contains(QStringLiteral("Ore suplimentare :: lb:(75%) DBtx_OreSup(0) DBtx_LeiSupli\n")));
    EXPECT_TRUE(layout.contains(QStringLiteral(": DBtx_ZDeleg DBtx_LZDeleg DBtx_LeiDeleg\n")));

    // The window places the panel so: the hours of the increment are on screen.
    open();
    choose(kPacking);
    key(Qt::Key_F6);
    ASSERT_TRUE(window->Box(QStringLiteral("DBtx_OreSp(0)")));
    EXPECT_TRUE(window->Box(QStringLiteral("DBtx_OreSp(0)"))->isVisible());
    EXPECT_FALSE(window->Box(QStringLiteral("DBtx_ZCon_NTot"))->isVisible());
    // A picture of the panel for people to look at.
    QDir().mkpath(corvalt::testing::testFolder("CORVALT_PAY_ARTEFACTS"));
    window->grab().save(corvalt::testing::testFolder("CORVALT_PAY_ARTEFACTS", "/realsf_timesheet.png"));
}

// ---------------------------------------------------------------------------
// The other-sums, advances, salary-data and sick-leave panels

namespace {

// Every optional item of the three panels off, no component and no bonus slot used.
void panelsBare() {
    allSwitchesOff();
    GCf_CuPremProc = Value(int16_t(0));
    GCf_NrTConc = Value(int16_t(1));
    for (int slot = 0; slot < 30; ++slot) {
        for (int column : {0, 3}) GCf_SBz(column, slot) = Value(int16_t(0));
        for (int column : {0, 1, 4, 6, 7, 8, 9}) GCf_Sp(column, slot) = Value(int16_t(0));
    }
}

// One item more in each panel: incentives, the holiday premium and the seniority for
// bonuses (with night hours in the timesheet).
void panelsOneItem() {
    panelsBare();
    for (corvalt::Value* v : {&GCf_CuStimul, &GCf_CuPremVac, &GCf_CuVechSpor, &GCf_CuOreNoapte}) *v = Value(int16_t(1));
}

// A full unit: every switch of the three panels on (reductions without their
// percentage), all four difference bits, two leave tables, tax by dependants; the
// components of slots 0 (a percentage), 4 (a sum) and 7 (a percentage); slot 0 of the
// bonuses unused, 1 a percentage of a fixed sum, 2 a percentage of the base salary,
// 3 a sum per day, 5 a plain sum, 6 paid by the hour (its row in the timesheet too).
void panelsFull() {
    panelsBare();
    for (corvalt::Value* v :
         {&GCf_CuAdaos, &GCf_CuPrAdaos, &GCf_CuDimin, &GCf_CuPenal, &GCf_CuPrPenal, &GCf_CuPremProc, &GCf_CuStimul,
          &GCf_CuAlteFond, &GCf_CuAlteImpo, &GCf_CuAlteDed, &GCf_CuNeimpo, &GCf_CuRegImpo, &GCf_CuDifRestPl,
          &GCf_CuDifCM, &GCf_CuAvans, &GCf_CuAvansPlan, &GCf_CuPrAvans, &GCf_CuAvaCon, &GCf_CuPremCon, &GCf_CuPremVac,
          &GCf_CuPremAn, &GCf_CuBenef, &GCf_CuPremSpec, &GCf_CuVechSpor, &GCf_CuVechBoal, &GCf_ModImp,
          &GCf_CuOreNoapte, &GCf_CuOreSupli, &GCf_CuDeleg})
        *v = Value(int16_t(1));
    GCf_CuDifConImp = Value(int16_t(15));
    GCf_NrTConc = Value(int16_t(2));
    GCf_CuDeleg = Value(int16_t(2));
    GCf_NrOreSup = Value(int16_t(2));
    GCf_PrOreSup = {Value(int16_t(75)), Value(int16_t(100)), Value(int16_t(150))};
    const std::pair<int, const char*> components[] = {{0, "Ind. conducere"}, {4, "Ind. fidelitate"}, {7, "Ind. toxicitate"}};
    for (const auto& [slot, caption] : components) {
        GCf_SBz(0, slot) = Value(int16_t(1));
        GCf_SBz(1, slot) = Value(QString::fromLatin1(caption));
        GCf_SBz(3, slot) = Value(int16_t(slot == 4 ? 0 : 1));
    }
    const std::pair<int, const char*> bonuses[] = {
        {1, "Spor tura"}, {2, "Spor noapte"}, {3, "Spor zilnic"}, {5, "Spor fix"}, {6, "Spor ore"}};
    for (const auto& [slot, caption] : bonuses) {
        GCf_Sp(0, slot) = Value(int16_t(1));
        GCf_Sp(2, slot) = Value(QString::fromLatin1(caption));
    }
    GCf_Sp(6, 1) = GCf_Sp(8, 1) = Value(int16_t(1));  // percentage of a fixed sum
    GCf_Sp(6, 2) = Value(int16_t(1));                 // percentage of the base salary
    GCf_Sp(9, 3) = Value(int16_t(1));                 // a sum per day
    GCf_Sp(4, 6) = Value(int16_t(1));                 // paid by the hour
    GCf_Sp(5, 6) = Value(QStringLiteral("Ore spor"));
}

}  // namespace

// The golden arrangements, written by hand from the panels' rules. Each line is
// "row column caption: controls" ("lb:" a caption between boxes, "room" a hidden row
// that keeps its place); the boxes' order is the tab order.
//
// Other sums. Frame of other sums: the items in their order, two to a row, the first
// on the left; the additions first. Frame of differences: "La brut :" always first
// (left of row 0), then the unemployment, pension, health and tax bits in that order
// and the rest to pay, by the same flow. Sick-leave differences: shown only under
// their switch, the unit's amount and days on the left, the insurer's on the right.
// Advances: planned advance (advance and plan switches), advance drawn, leave advance,
// other sums in advance, by the flow. Bonuses: rows 0 and 1 the two gross bonuses and
// their advance parts, row 2 the holiday bonus when used, then the holiday premium,
// yearly bonus and benefits by the flow, the special bonuses starting a new row when
// the flow stands in the right column, their persons' amount on the right.
TEST_F(RealSFTest, TheOtherSumsAndAdvancesPanelsArrangement) {
    // Every switch off: other rights on the left and death aid on the right of one
    // row; the difference to gross alone; no sick-leave differences. Only the other
    // sums in advance, and the two gross bonuses.
    panelsBare();
    EXPECT_EQ(realsf::Describe(realsf::DiveLayout()),
              QStringLiteral("[fr_AlteSume]\n"
                             "0 left Alte drepturi : : DBtx_AlteDrept\n"
                             "0 right Ajutor de deces :: DBtx_AjutDeces\n"
                             "[fr_Dif]\n"
                             "0 left La brut :: DBtx_Diferente\n"
                             "[fr_DifCM hidden]\n"));
    const QString bareBonuses = QStringLiteral(
        "[fr_Prem]\n"
        "0 left Premiu brut (1) :: DBtx_PremBr(0)\n"
        "0 right Din care in avans (1) :: DBtx_PremAv(0)\n"
        "1 left Premiu brut (2) :: DBtx_PremBr(1)\n"
        "1 right Din care in avans (2) :: DBtx_PremAv(1)\n");
    EXPECT_EQ(realsf::Describe(realsf::AvaPremLayout()),
              QStringLiteral("[fr_Ava]\n0 left Alte sume in avans :: DBtx_AlteAva\n") + bareBonuses);

    // One item more: incentives follow other rights on the right, so death aid opens
    // row 1; the holiday premium opens row 2 of the bonuses on the left.
    panelsOneItem();
    EXPECT_EQ(realsf::Describe(realsf::DiveLayout()),
              QStringLiteral("[fr_AlteSume]\n"
                             "0 left Alte drepturi : : DBtx_AlteDrept\n"
                             "0 right Stimulente :: DBtx_Stimul\n"
                             "1 left Ajutor de deces :: DBtx_AjutDeces\n"
                             "[fr_Dif]\n"
                             "0 left La brut :: DBtx_Diferente\n"
                             "[fr_DifCM hidden]\n"));
    EXPECT_EQ(realsf::Describe(realsf::AvaPremLayout()),
              QStringLiteral("[fr_Ava]\n0 left Alte sume in avans :: DBtx_AlteAva\n") + bareBonuses +
                  QStringLiteral("2 left Prima de vacanta :: DBtx_PrimVaca\n"));

    // The full unit: twelve items in six rows (additions and penalties with their
    // percentage and "%=", reductions without; the percentage bonus always with its
    // percentage); the differences 15 and the rest to pay in three rows; both
    // sick-leave differences. Planned, drawn, leave advance and other sums in two rows;
    // the holiday bonus on row 2, premium and yearly bonus on row 3, benefits on the
    // left of row 4, so the special bonuses open row 5.
    panelsFull();
    EXPECT_EQ(realsf::Describe(realsf::DiveLayout()),
              QStringLiteral("[fr_AlteSume]\n"
                             "0 left Adaosuri :: DBtx_Adaos(0) lb:%= DBtx_Adaos(1)\n"
                             "0 right Diminuari : : DBtx_Dimin(1)\n"
                             "1 left Penalizari :: DBtx_Penal(0) lb:%= DBtx_Penal(1)\n"
                             "1 right Premiu procentual :: DBtx_PremProc(0) lb:%= DBtx_PremProc(1)\n"
                             "2 left Alte drepturi : : DBtx_AlteDrept\n"
                             "2 right Stimulente :: DBtx_Stimul\n"
                             "3 left Alte fonduri :: DBtx_AlteFond\n"
                             "3 right Alte sume impozabile :: DBtx_AlteImpo\n"
                             "4 left Alte deduceri :: DBtx_AlteDed\n"
                             "4 right Sume neimpozabile :: DBtx_Neimpo\n"
                             "5 left Ajutor de deces :: DBtx_AjutDeces\n"
                             "5 right Regularizare impozit :: DBtx_RegulImpo\n"
                             "[fr_Dif]\n"
                             "0 left La brut :: DBtx_Diferente\n"
                             "0 right Somaj :: DBtx_DifSom\n"
                             "1 left Contr. individuala CAS :: DBtx_DifCAS\n"
                             "1 right Asigurari sanatate :: DBtx_DifAsS\n"
                             "2 left Impozit :: DBtx_DifImp\n"
                             "2 right La rest de plata :: DBtx_DifRestP\n"
                             "[fr_DifCM]\n"
                             "0 left Unitate :: DBtx_LDCMFS lb:zile DBtx_ZDCMFS\n"
                             "0 right Asigurari :: DBtx_LDCMCAS lb:zile DBtx_ZDCMCAS\n"));
    EXPECT_EQ(realsf::Describe(realsf::AvaPremLayout()),
              QStringLiteral("[fr_Ava]\n"
                             "0 left Avans planificat :: DBtx_AvaPlanif\n"
                             "0 right Avans ridicat :: DBtx_Avans\n"
                             "1 left Avans concediu :: DBtx_AvaCon\n"
                             "1 right Alte sume in avans :: DBtx_AlteAva\n") +
                  bareBonuses +
                  QStringLiteral("2 left Prima de concediu :: DBtx_PrCoBr\n"
                                 "2 right Din care in avans :: DBtx_PrCoNet\n"
                                 "3 left Prima de vacanta :: DBtx_PrimVaca\n"
                                 "3 right Premiu anual :: DBtx_PremAn\n"
                                 "4 left Beneficii :: DBtx_Benef\n"
                                 "5 left Premii speciale :: DBtx_PremSpec\n"
                                 "5 right Pentru persoane :: DBtx_PremSpecPers\n"));

    // The differences' bits alone: tax only sits right of "La brut :"; unemployment and
    // health put unemployment on the right of row 0 and health on the left of row 1.
    struct Bits {
        int16_t value;
        const char* frame;
    };
    const Bits bits[] = {
        {8, "[fr_Dif]\n0 left La brut :: DBtx_Diferente\n0 right Impozit :: DBtx_DifImp\n"},
        {5, "[fr_Dif]\n0 left La brut :: DBtx_Diferente\n0 right Somaj :: DBtx_DifSom\n"
            "1 left Asigurari sanatate :: DBtx_DifAsS\n"},
    };
    panelsBare();
    for (const Bits& b : bits) {
        GCf_CuDifConImp = Value(b.value);
        const std::vector<realsf::PanelFrame> frames = realsf::DiveLayout();
        EXPECT_EQ(realsf::Describe({frames[1]}), QLatin1String(b.frame)) << b.value;
    }
    // No advance: the leave advance and the other sums only. The holiday premium and
    // the yearly bonus fill a row, so the special bonuses start the next.
    panelsBare();
    GCf_CuAvansPlan = GCf_CuAvaCon = GCf_CuPremVac = GCf_CuPremAn = GCf_CuPremSpec = Value(int16_t(1));
    EXPECT_EQ(realsf::Describe(realsf::AvaPremLayout()),
              QStringLiteral("[fr_Ava]\n"
                             "0 left Avans concediu :: DBtx_AvaCon\n"
                             "0 right Alte sume in avans :: DBtx_AlteAva\n") +
                  bareBonuses +
                  QStringLiteral("2 left Prima de vacanta :: DBtx_PrimVaca\n"
                                 "2 right Premiu anual :: DBtx_PremAn\n"
                                 "3 left Premii speciale :: DBtx_PremSpec\n"
                                 "3 right Pentru persoane :: DBtx_PremSpecPers\n"));
}

// Salary data. Conditions: the fixed part (daily hours and norm hours, then norm and
// group), then one row each for the seniority for bonuses, the seniority for sick
// leave, the leave (the leave-table box from two tables on, then the three leave-day
// boxes and their total) and the planned advance (advance and plan switches; its
// percentage under its own switch), whose row keeps its room when it is not shown.
// Exemptions: the employee's and the employer's columns, the three exemption rows, the
// deductions, the computed coefficient (tax mode 0) or the dependants, the personal,
// supplementary and total deduction. Base salary: the salary, row 0 for component slot
// 0 (its room kept when the slot is unused), one row per later slot in use (the
// percentage and "% =" for a percentage), the base salary. Bonuses: row 0 for slot 0
// likewise, then per slot in use its percentage, "% x" (of a fixed sum), "% =" or "/zi",
// and the fixed sum (a percentage of a fixed sum, a sum per day) or else the amount.
// Boxes are numbered by the slots in use.
TEST_F(RealSFTest, TheSalaryDataPanelsArrangement) {
    const QString scut = QStringLiteral(
        "[fr_Scut]\n"
        "0 row : lb:Angajat lb:Angajator\n"
        "1 row Somaj :: DBck_ScutSomA DBck_ScutSomU\n"
        "2 row Asig. de sanatate :: DBck_ScutAsSA DBck_ScutAsSU\n"
        "3 row Impozit :: DBck_ScutImpA\n"
        "4 row Cu deduceri :: DBck_CuDeduceri\n"
        "5 row %1\n"
        "6 row Deducere personala :: DBtx_DedPersBz\n"
        "7 row Deducere suplimentara :: DBtx_DedSupli\n"
        "8 row Total deducere :: DBtx_DedTot\n");
    const QString fixed = QStringLiteral(
        "[fr_Alte]\n"
        "0 left Ore/zi :: DBtx_OreZi\n"
        "0 right Ore norma/zi :: DBtx_OreNormZi\n"
        "1 left Norma :: DBtx_Norma\n"
        "1 right Grupa :: DBtx_Grupa\n");
    const QString leave = QStringLiteral("row Concediu:: DBtx_ZConc(0) DBtx_ZConc(1) DBtx_ZConc(2) DBtx_ZConc(3)\n");
    const QString coefficient = QStringLiteral("Coeficient de deducere calculat :: TxFm_CfDedC");

    // Every switch off: the leave on row 2, the planned advance's room on row 3; no
    // component (row 0's room), no bonus (row 0's room).
    panelsBare();
    EXPECT_EQ(realsf::Describe(realsf::ConditiiLayout()),
              fixed + QStringLiteral("2 ") + leave + QStringLiteral("3 room\n") + scut.arg(coefficient) +
                  QStringLiteral("[fr_SalBaza]\n"
                                 "0 row Salar :: DBtx_Salar\n"
                                 "1 room\n"
                                 "2 row Salar de baza :: DBtx_SalBaza\n"
                                 "[fr_Spor]\n"
                                 "0 room\n"));

    // One item more: the seniority for bonuses on row 2 pushes the leave to row 3.
    panelsOneItem();
    EXPECT_EQ(realsf::Describe({realsf::ConditiiLayout().front()}),
              fixed + QStringLiteral("2 row Vechime spor :: DBtx_Vec lb:ani, TxFm_vec lb:luni\n3 ") + leave +
                  QStringLiteral("4 room\n"));

    // The full unit: both seniorities, the leave-table box, the planned advance with
    // its percentage; the dependants; components 0, 4, 7 on rows 1 to 3 as boxes 0 to 2;
    // bonus slot 0's room, then slots 1, 2, 3, 5, 6 as boxes 0 to 4.
    panelsFull();
    EXPECT_EQ(realsf::Describe(realsf::ConditiiLayout()),
              fixed +
                  QStringLiteral("2 row Vechime spor :: DBtx_Vec lb:ani, TxFm_vec lb:luni\n"
                                 "3 row Vechime boala :: DBtx_VecB lb:ani, TxFm_vecB lb:luni\n"
                                 "4 row Concediu:: DBtx_NrTbCon DBtx_ZConc(0) DBtx_ZConc(1) DBtx_ZConc(2) "
                                 "DBtx_ZConc(3)\n"
                                 "5 row Avans planificat :: DBtx_AvaPlan(0) DBtx_AvaPlan(1)\n") +
                  scut.arg(QStringLiteral("Persoane in intretinere :: DBtx_NrPrsIntr")) +
                  QStringLiteral("[fr_SalBaza]\n"
                                 "0 row Salar :: DBtx_Salar\n"
                                 "1 row Ind. conducere: DBtx_PrSbz(0) lb:% = DBtx_SBz(0)\n"
                                 "2 row Ind. fidelitate: DBtx_SBz(1)\n"
                                 "3 row Ind. toxicitate: DBtx_PrSbz(2) lb:% = DBtx_SBz(2)\n"
                                 "4 row Salar de baza :: DBtx_SalBaza\n"
                                 "[fr_Spor]\n"
                                 "0 room\n"
                                 "1 row Spor tura: DBtx_PrSp(0) lb:% x DBtx_SfSp(0)\n"
                                 "2 row Spor noapte: DBtx_PrSp(1) lb:% = DBtx_SumSp(1)\n"
                                 "3 row Spor zilnic: lb:/zi DBtx_SfSp(2)\n"
                                 "4 row Spor fix: DBtx_SumSp(3)\n"
                                 "5 row Spor ore: DBtx_SumSp(4)\n"));

    // A planned advance switched on without the advance keeps only its room; one leave
    // table hides the table box.
    panelsBare();
    GCf_CuAvansPlan = Value(int16_t(1));
    EXPECT_EQ(realsf::Describe({realsf::ConditiiLayout().front()}), fixed + QStringLiteral("2 ") + leave +
                                                                         QStringLiteral("3 room\n"));
    // Slot 0 used: its row is the first, with no room before it.
    cfg(GCf_SBz, 0, 0, 1);
    GCf_SBz(1, 0) = Value(QStringLiteral("Ind. conducere"));
    EXPECT_EQ(realsf::Describe({realsf::ConditiiLayout()[2]}),
              QStringLiteral("[fr_SalBaza]\n0 row Salar :: DBtx_Salar\n1 row Ind. conducere: DBtx_SBz(0)\n"
                             "2 row Salar de baza :: DBtx_SalBaza\n"));
}

// The sick-leave frame: the certificates' grid, and the totals frame (nine day totals,
// then four amount totals, two to a row) at its left with their bottoms level. No
// switch changes it and no action shows it.
TEST_F(RealSFTest, TheSickLeavePanelsArrangement) {
    EXPECT_EQ(realsf::Describe(realsf::FoiBLayout()),
              QStringLiteral("[fr_Boli]\n"
                             "0 row : DBgr_FB\n"
                             "[fr_BoliT]\n"
                             "0 left Calendaristice :: DBtx_zBT(0)\n"
                             "0 right Neplatite :: DBtx_zBT(1)\n"
                             "1 left Unitate :: DBtx_zBT(2)\n"
                             "1 right Unitate majorat :: DBtx_zBT(3)\n"
                             "2 left CAS :: DBtx_zBT(4)\n"
                             "2 right CAS majorat :: DBtx_zBT(5)\n"
                             "3 left Total platite :: DBtx_zBT(6)\n"
                             "3 right Total majorat :: DBtx_zBT(7)\n"
                             "4 left Ingrijire copil :: DBtx_zBT(8)\n"
                             "5 left Suma unitate :: DBtx_LBT(0)\n"
                             "5 right Suma CAS :: DBtx_LBT(1)\n"
                             "6 left Total sume :: DBtx_LBT(2)\n"
                             "6 right Suma ingrijire copil :: DBtx_LBT(3)\n"));
    open();
    choose(kPacking);
    key(Qt::Key_F6);  // "Detalii": no action shows the sick leave
    EXPECT_FALSE(window->Actions()->Contains(QStringLiteral("actFoiB")));
    auto* foiB = window->findChild<QGroupBox*>(QStringLiteral("fr_FoiB"));
    auto* boli = window->findChild<QGroupBox*>(QStringLiteral("fr_Boli"));
    auto* totals = window->findChild<QGroupBox*>(QStringLiteral("fr_BoliT"));
    ASSERT_TRUE(foiB && boli && totals);
    EXPECT_FALSE(foiB->isVisible());
    foiB->show();
    window->adjustSize();
    foiB->layout()->activate();
    QApplication::processEvents();
    EXPECT_EQ(totals->geometry().left(), boli->geometry().left());
    EXPECT_EQ(totals->geometry().bottom(), boli->geometry().bottom());
    QDir().mkpath(corvalt::testing::testFolder("CORVALT_PAY_ARTEFACTS"));
    foiB->grab().save(corvalt::testing::testFolder("CORVALT_PAY_ARTEFACTS", "/realsf_sick_leave.png"));
    foiB->hide();
}

namespace {

// The placed controls of an arrangement in the window: each shown, the rows top to
// bottom, one row's items level, a right item right of the left one; a row whose
// room is kept lies between its neighbours.
void expectPlaced(QWidget* window, const std::vector<realsf::PanelFrame>& frames,
                  const std::function<QWidget*(const QString&)>& box) {
    for (const realsf::PanelFrame& f : frames) {
        auto* frame = window->findChild<QGroupBox*>(f.name);
        ASSERT_TRUE(frame) << f.name.toStdString();
        EXPECT_EQ(frame->isVisible(), f.shown) << f.name.toStdString();
        int lastRow = -1, lastTop = -1;
        QWidget* left = nullptr;
        for (const realsf::PanelItem& it : f.items) {
            if (it.controls.isEmpty()) continue;
            QString first;
            for (const QString& c : it.controls)
                if (!c.startsWith(QLatin1String("lb:"))) {
                    first = c;
                    break;
                }
            if (first.isEmpty()) continue;  // captions only
            QWidget* w = box(first);
            ASSERT_TRUE(w) << first.toStdString();
            for (const QString& c : it.controls)
                if (!c.startsWith(QLatin1String("lb:"))) {
                    EXPECT_TRUE(box(c) && box(c)->isVisible()) << c.toStdString();
                }
            const int top = w->mapTo(frame, QPoint(0, 0)).y();
            if (it.row == lastRow) {
                EXPECT_NEAR(top, lastTop, 4) << first.toStdString();
                if (left && it.column == 1) {
                    EXPECT_GT(w->mapTo(frame, QPoint(0, 0)).x(), left->mapTo(frame, QPoint(0, 0)).x());
                }
            } else {
                EXPECT_GT(top, lastTop) << first.toStdString();
            }
            if (it.column != 1) left = w;
            lastRow = it.row;
            lastTop = top;
        }
    }
}

}  // namespace

// The window lays the panels out as their arrangement says, Tab follows the
// arrangement while modifying, and a picture of each is kept.
TEST_F(RealSFTest, ThePanelsOnScreenFollowTheirArrangement) {
    panelsFull();
    open();
    choose(kPacking);
    key(Qt::Key_F6);  // "Detalii"
    QDir().mkpath(corvalt::testing::testFolder("CORVALT_PAY_ARTEFACTS"));
    struct View {
        Qt::Key key;
        std::vector<realsf::PanelFrame> frames;
        const char* picture;
    };
    const View views[] = {
        {Qt::Key_F5, realsf::DiveLayout(), "/realsf_other_sums.png"},
        {Qt::Key_F8, realsf::AvaPremLayout(), "/realsf_advances.png"},
        {Qt::Key_F9, realsf::ConditiiLayout(), "/realsf_salary_data.png"},
    };
    auto box = [&](const QString& n) { return window->Box(n); };
    for (const View& v : views) {
        key(v.key);
        SCOPED_TRACE(v.picture);
        expectPlaced(window, v.frames, box);
        window->grab().save(corvalt::testing::testFolder("CORVALT_PAY_ARTEFACTS", v.picture));
        key(Qt::Key_F6);  // "Modific"
        ASSERT_EQ(window->Mode(), 2);
        const QStringList order = realsf::TabOrder(v.frames);
        window->Box(order.front())->setFocus();
        QApplication::processEvents();
        QStringList walked = {order.front()};
        for (int i = 1; i < order.size(); ++i) {
            key(Qt::Key_Tab);
            walked << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
        }
        EXPECT_EQ(walked, order);
        key(Qt::Key_F10);  // "Renunt"
    }
}

// ---------------------------------------------------------------------------
// The formats of the boxes: the text shown follows the format, the value stays whole

namespace {

// The text with the regional decimal separator in place of the point.
QString regional(const char* text) {
    const QString sep = corvalt::Format(Value(0.5), QStringLiteral("0.0")).mid(1, 1);
    return QString::fromLatin1(text).replace(QLatin1Char('.'), sep);
}

}  // namespace

TEST_F(RealSFTest, EachBoxShowsItsFormatByTheCurrencyOfTheMonth) {
    FmtSuma = QStringLiteral("########0");
    GCf_CuDifCM = Value(int16_t(1));
    struct Case {
        const char* box;
        int inRon;
        double value;
        const char* shown;  // with a point for the decimal separator
        int maxLength;      // 0: no limit
    };
    const Case cases[] = {
        {"DBtx_AlteDrept", 1, 1234.5678, "1235", 0},   // amounts whole
        {"DBtx_AlteDrept", 0, 1234.4, "1234", 0},
        {"DBtx_SBz(2)", 1, 99.5, "100", 0},            // an element of a row array
        {"DBtx_SumSp(0)", 1, 10.25, "10", 0},
        {"DBtx_Adaos(1)", 1, 10.4, "10", 0},           // the amount of an item with a percentage
        {"DBtx_Adaos(0)", 1, 12.5, "12.5", 0},         // its percentage keeps no format
        {"DBtx_PremSpecPers", 1, 7.25, "7.25", 0},     // the special bonuses' second amount neither
        {"DBtx_LDCMFS", 1, 55.6, "56", 0},
        {"DBtx_OreEfLuc", 1, 40.5, "40.5", 0},         // hours: none
        {"DBtx_MedZCo1", 0, 123.456, "123.46", 11},    // the rate format
        {"DBtx_MedZCo1", 1, 123.456, "123.4560", 12},
        {"DBtx_MedZCo2", 1, 5, "5.0000", 12},
        {"DBtx_LZEvFam", 0, 80, "80.00", 11},
        {"DBtx_LZDeleg", 1, 80.12345, "80.1235", 12},
        {"DBtx_LODeleg", 0, 12.3456, "12.3456", 11},   // the hourly delegation base: four decimals always
        {"DBtx_LODeleg", 1, 12.3456, "12.3456", 12},
        {"DBtx_LeiOra", 0, 25.5, "25.50", 0},
        {"DBtx_LeiOra", 1, 25.5, "25.5000", 0},
        {"DBtx_Norma", 1, 0.8, "0.80", 0},
    };
    for (const Case& c : cases) {
        GCf_InRon = int16_t(c.inRon);
        const realsf::BoxFormat f = realsf::FormatOf(QLatin1String(c.box));
        // A format writes the regional separator; a box without one shows the number as saved.
        const QString want = f.format.isEmpty() ? QString::fromLatin1(c.shown) : regional(c.shown);
        EXPECT_EQ(realsf::ShownText(c.value, f.format), want) << c.box << " " << c.inRon;
        EXPECT_EQ(f.maxLength, c.maxLength) << c.box << " " << c.inRon;
        // The box shows the format and keeps the value.
        realsf::NumberBox box;
        box.setDisplay(f);
        box.setValue(Value(c.value));
        EXPECT_EQ(box.text(), want) << c.box;
        EXPECT_EQ(box.Value(), c.value) << c.box;
        // A text given by a rule is read the same way; a box without a format shows it as given.
        const QString given = QString::number(c.value, 'f', 6);
        box.setText(given);
        EXPECT_EQ(box.text(), f.format.isEmpty() ? given : want) << c.box;
        EXPECT_DOUBLE_EQ(box.Value(), c.value) << c.box;
    }
    GCf_CuDifCM = Value(int16_t(0));
    EXPECT_TRUE(realsf::FormatOf(QStringLiteral("DBtx_LDCMFS")).format.isEmpty()) << "formatted only in use";
    // An empty box shows nothing and holds 0.
    realsf::NumberBox empty;
    empty.setDisplay(realsf::FormatOf(QStringLiteral("DBtx_AlteDrept")));
    empty.setValue(Value::null());
    EXPECT_EQ(empty.text(), QString());
    EXPECT_EQ(empty.Value(), 0.0);
}

TEST_F(RealSFTest, ASaveWritesTheFullValuesTheBoxesShowRounded) {
    allSwitchesOff();
    FmtSuma = QStringLiteral("########0");
    GCf_InRon = 1;
    GCf_Pr_ChProf = Value(15.0);
    exec(QStringLiteral("UPDATE pDCorvalt SET AlteDrept=1234.5678, Salar=2000.4, DedPersBz=250.5, CuDeduceri=1 "
                        "WHERE Marca=2 AND Cod_Deta=3"));
    exec(QStringLiteral("UPDATE pDExtensii SET AlteAvans=1234.5678, PremBrut1=0.5, MedZCo1=12.5 "
                        "WHERE Marca=2 AND Cod_Deta=3"));
    auto stored = [](const char* table, const char* column) {
        return scalar(QStringLiteral("SELECT %1 FROM %2 WHERE Marca=2 AND Cod_Deta=3")
                          .arg(QLatin1String(column), QLatin1String(table)))
            .toDouble();
    };
    auto shown = [&](const char* box) { return static_cast<QLineEdit*>(window->Box(QLatin1String(box)))->text(); };
    open();
    choose(kPacking);
    key(Qt::Key_F6);  // "Detalii": the timesheet
    ASSERT_EQ(window->View(), QStringLiteral("Pont"));
    EXPECT_EQ(shown("DBtx_MedZCo1"), regional("12.5000"));
    EXPECT_EQ(static_cast<QLineEdit*>(window->Box(QStringLiteral("DBtx_MedZCo1")))->maxLength(), 12);

    // The advances: saved without an edit, the stored values stay as they were.
    key(Qt::Key_F8);
    ASSERT_EQ(window->View(), QStringLiteral("Avans"));
    EXPECT_EQ(shown("DBtx_AlteAva"), QStringLiteral("1235"));
    EXPECT_EQ(shown("DBtx_PremBr(0)"), QStringLiteral("1"));
    key(Qt::Key_F6);
    key(Qt::Key_F9);
    ASSERT_EQ(window->Mode(), 0);
    EXPECT_EQ(stored("pDExtensii", "AlteAvans"), 1234.5678);
    EXPECT_EQ(stored("pDExtensii", "PremBrut1"), 0.5);

    // The salary conditions: the salary and the base deduction keep their decimals.
    key(Qt::Key_F9);  // "DateSal"
    ASSERT_EQ(window->View(), QStringLiteral("DaSal"));
    EXPECT_EQ(shown("DBtx_Salar"), QStringLiteral("2000"));
    EXPECT_EQ(shown("DBtx_DedPersBz"), QStringLiteral("251"));
    key(Qt::Key_F6);
    key(Qt::Key_F9);
    ASSERT_EQ(window->Mode(), 0);
    EXPECT_EQ(stored("pDCorvalt", "Salar"), 2000.4);
    EXPECT_EQ(stored("pDCorvalt", "DedPersBz"), 250.5);
    EXPECT_EQ(stored("pDCorvalt", "CheltProf"), 38.0);  // 15 % of 250.5 = 37.575

    // The other sums: the clerk edits the full value, and the save stores what he typed.
    key(Qt::Key_F5);  // "AlteSume"
    ASSERT_EQ(window->View(), QStringLiteral("Dive"));
    EXPECT_EQ(shown("DBtx_AlteDrept"), QStringLiteral("1235"));
    key(Qt::Key_F6);
    ASSERT_EQ(window->Mode(), 2);
    auto* alte = static_cast<QLineEdit*>(window->Box(QStringLiteral("DBtx_AlteDrept")));
    alte->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(alte->text(), QStringLiteral("1234.5678")) << "in the box the value is whole";
    alte->selectAll();
    QTest::keyClicks(alte, QStringLiteral("15.25"));
    EXPECT_EQ(alte->text(), QStringLiteral("15.25"));
    window->Box(QStringLiteral("DBtx_AjutDeces"))->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(alte->text(), QStringLiteral("15"));
    // Saved while the clerk is still in the box: read-only again, it shows the format.
    alte->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(alte->text(), QStringLiteral("15.25"));
    key(Qt::Key_F9);
    ASSERT_EQ(window->Mode(), 0);
    EXPECT_EQ(alte->text(), QStringLiteral("15"));
    EXPECT_EQ(stored("pDCorvalt", "AlteDrept"), 15.25);
    // Shown again from the table: the format, and the value whole.
    key(Qt::Key_F8);
    key(Qt::Key_F5);
    EXPECT_EQ(shown("DBtx_AlteDrept"), QStringLiteral("15"));
    EXPECT_EQ(realsf::BoxNumber(window->Box(QStringLiteral("DBtx_AlteDrept"))), 15.25);
}

}  // namespace corvalt::paysums

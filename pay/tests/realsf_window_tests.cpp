// The per-activity salary window: the activity picker, the employees of an activity,
// the candidates that may join it, adding one (his main activity's pair first) and
// removing one, and what an archived month allows.
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QHash>

#include <functional>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "codes/tests/codetables_support.h"
#include "controls/grid/DBGrid.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "pay/frmC_RealSF.h"
#include "pay/tests/PayTestSupport.h"
#include "platform/flexgrid/FlexGrid.h"
#include "shell/wfActions.h"

using corvalt::Value;
namespace fx = corvalt::fixture;

namespace {

// Drives the per-activity salary window with key presses, clicks and direct calls against a test
// database, and checks what it shows and stores. The window moves between levels: 0 the activity
// picker, 1 the employees of an activity, 2 the candidates; the details open from level 1. The
// fixture seeds the month and its helpers open, choose and press; tests then read the window's
// recordsets and boxes and the two detail tables. Switches and slots have to be set before the
// code that reads them runs. Some tests call the view, layout and save builders without a window.
constexpr int kSewing = 1;   // "Croitorie": Popescu's main activity
constexpr int kPainting = 2; // "Vopsitorie": Ionescu's main activity
constexpr int kPacking = 3;  // "Ambalare": Ionescu works in it too

// Three employees cover the cases of the rules: Popescu is paid by activity and has no pair yet,
// Ionescu has two, and the VIP has CuReal 0. A pair is one row in pDCorvalt and one in pDExtensii
// with the same employee and activity.
class RealSFTest : public PayTest {
protected:
    // The base fixture's month is put in place first, then activities, employees and pairs.
    // grant() needs the host that startHost() makes, and host.clear() comes last so that messages
    // from the set-up do not count in a test.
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
        // CuReal decides who is paid by activity, and Cod_Acti is the main activity; the VIP has
        // one but stays out through CuReal 0.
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
    // The window goes before the host it works with. A test may have closed or deleted it already;
    // the QPointer is then null and the delete does nothing.
    void TearDown() override {
        delete window;
        session.host.reset();
        PayTest::TearDown();
    }
    // Adds both rows of a pair. The hours are fixed, 6 a day, 40 worked and 4 at night, and the
    // details test relies on the 40.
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
    // Stores the rights of the current account under the same id that open() passes to the window.
    // With 6 a test can add and remove, with 2 only view; a change belongs before open().
    void grant(int32_t rights) {
        session.host->data()->SetRights(session.host->user().account, QStringLiteral("idRealSF"), rights);
    }
    // Gives the window its menu id and rights before Init(), and waits until it is active because
    // key() sends to the widget with focus. A failed ASSERT leaves only this helper, so the test
    // itself runs on.
    void open() {
        window = new frmC_RealSF();
        window->SetIDMeniu(Value(int32_t(0)), QStringLiteral("idRealSF"), QString(), 6, 6);
        ASSERT_TRUE(window->Init());
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    // Keys go where a user's would: to the focused widget, or to the window when none has focus.
    // Pending events are run at once, so the effects are there for the next check.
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
    // F9 chooses at the picker. The same key selects a candidate at level 2, and in the details it
    // shows the salary data or saves, so the level has to be right before it is sent.
    void choose(int acti) {
        pointAt(acti);
        key(Qt::Key_F9);
        ASSERT_EQ(window->Level(), 1);
    }
    // An action counts as offered when it exists and is visible; one that is present but hidden
    // does not.
    bool offered(const char* action) const {
        return window->Actions()->Contains(QLatin1String(action)) &&
               window->Actions()->Item(QLatin1String(action))->Visible();
    }
    // Walks the window's own recordset, so it puts the current row back afterwards; otherwise
    // reading the list would change the employee the next key acts on. A null recordset gives an
    // empty list. The numbers are sorted, so the order of the rows on screen does not matter.
    static std::vector<int> marcas(const std::shared_ptr<stravon::DBRecordset>& rs) {
        std::vector<int> out;
        if (!rs) return out;
        const int32_t keep = rs->RecNo();
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
            out.push_back(rs->Fields()->Item(QStringLiteral("Marca"))->Value().toInt32());
        std::sort(out.begin(), out.end());
        // A negative position is not a row to return to, and an empty set has nowhere to move.
        if (keep >= 0 && !rs->IsEmpty()) rs->Move(keep);
        return out;
    }
    // Counts rows in both detail tables for May 2024, so one whole pair gives 2 and a half-written
    // one gives 1. Leaving acti at -1 counts all the employee's activities.
    static int pairs(int marca, int acti = -1) {
        const QString cond = QStringLiteral("Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=%1").arg(marca) +
                             (acti >= 0 ? QStringLiteral(" AND Cod_Deta=%1").arg(acti) : QString());
        return count(QStringLiteral("pDCorvalt WHERE ") + cond) + count(QStringLiteral("pDExtensii WHERE ") + cond);
    }

    HostSession session;
    // The window may be destroyed when it closes; the QPointer turns null then instead of
    // dangling.
    QPointer<frmC_RealSF> window;
    // boxes.yes holds the answers for the message boxes to come, and boxes.texts collects what
    // they said.
    codes::testing::ProgramBoxes boxes;
};

}  // namespace

TEST_F(RealSFTest, ThePickerListsTheMonthsActivitiesAndF9ShowsTheEmployeesOfOne) {
    open();
    EXPECT_EQ(window->Level(), 0);
    // Mode -1 goes with the picker, 0 with viewing the list or the details, 1 with adding and 2
    // with modifying.
    EXPECT_EQ(window->Mode(), -1);
    EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral(" - SC Test SRL")));
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("lb_LunAn"))->text(), QStringLiteral("Luna : 05.2024"));
    QStringList names;
    for (auto rs = window->RcsActi(); !rs->Eof(); rs->MoveNext())
        names << rs->Fields()->Item(QStringLiteral("Den_Acti"))->Value().toText();
    // Sorted by name, not by code: 3, 1, 2.
    EXPECT_EQ(names, QStringList({"Ambalare", "Croitorie", "Vopsitorie"}));
    EXPECT_TRUE(offered("actSel"));
    EXPECT_FALSE(offered("actAdd"));

    choose(kPacking);
    EXPECT_EQ(window->Mode(), 0);
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("lb_Level(0)"))->text(),
              QStringLiteral("Activitatea : 3 - Ambalare"));
    EXPECT_EQ(marcas(window->RcsPersActi()), std::vector<int>({fx::kMarcaIonescu}));
    auto rs = window->RcsPersActi();
    // Packing is Ionescu's second activity; in painting, his main one, ActPrinc is 1.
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
    // The window is either hidden or gone after closing, and both pass.
    EXPECT_FALSE(window && window->isVisible());
    ASSERT_EQ(boxes.texts.size(), 1);
    EXPECT_TRUE(boxes.texts.front().contains(QStringLiteral("Doriti sa recalculati realizarile ?")));
}

TEST_F(RealSFTest, ADoubleClickOnAnActivityChoosesIt) {
    open();
    pointAt(kPainting);
    auto* grid = window->findChild<lattora::DBGrid*>(QStringLiteral("DBgr_Acti"));
    auto* flex = grid->hFlex();
    // The cell is taken from the row that pointAt() made current. Its rectangle is in viewport
    // coordinates, so the click goes to the viewport, and an empty rectangle would mean a cell out
    // of view.
    const QRect r = flex->cellRect(flex->Row(), grid->firstDataCol());
    ASSERT_FALSE(r.isEmpty());
    QTest::mouseDClick(flex->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    QApplication::processEvents();
    EXPECT_EQ(window->Level(), 1);
    EXPECT_EQ(marcas(window->RcsPersActi()), std::vector<int>({fx::kMarcaIonescu}));
    EXPECT_EQ(window->RcsPersActi()->Fields()->Item(QStringLiteral("ActPrinc"))->Value().toInt32(), 1);
}

// A candidate has to be paid by activity, have another main activity, not be in this one already
// and have fewer than two pairs. Ionescu fails on his two pairs in each case, the VIP on CuReal.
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
        // With nobody to choose, the select action is hidden and the way back stays.
        EXPECT_EQ(offered("actRezSel"), !c.offered.empty()) << c.why;
        EXPECT_TRUE(offered("actRezRen"));
        key(Qt::Key_F10);  // "Renunt": back to the employees
        EXPECT_EQ(window->Level(), 1) << c.why;
        EXPECT_TRUE(offered("actAdd"));
        // Each case has a new window; the delete also empties the QPointer before open() sets it
        // again.
        delete window;
    }
}

// Popescu starts with no pair at all, so adding him to packing has to write four rows: the pair of
// sewing, his main activity, and then the pair of packing.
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
    // The conditions are copied from his month row: 8 hours a day, norm 1, group 3. The hours
    // worked are not, and start at 0.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Ore_Zi FROM pDCorvalt WHERE Marca=1 AND Cod_Deta=3")).toDouble(), 8.0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Norma FROM pDCorvalt WHERE Marca=1 AND Cod_Deta=1")).toDouble(), 1.0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Grupa FROM pDCorvalt WHERE Marca=1 AND Cod_Deta=3")).toInt32(), 3);
    EXPECT_EQ(scalar(QStringLiteral("SELECT OreNoapte FROM pDExtensii WHERE Marca=1 AND Cod_Deta=3")).toDouble(), 0.0);

    auto rs = window->RcsPersActi();
    // marcas() restores the current row, which the next lines depend on: they check that the new
    // employee is the current one.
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
    // Four rows in total: if the main pair were written again or the packing pair had come back,
    // the count would be higher.
    EXPECT_EQ(pairs(fx::kMarcaPopescu), 4);
}

// Adding works as one unit: the INSERTs before the failing one are undone too, so neither the main
// pair nor the first half of the new one stays.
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
    // Looks at pDCorvalt alone, because the row planted in pDExtensii is still there.
    EXPECT_EQ(count(QStringLiteral("pDCorvalt WHERE Marca=1")), 0);
    ASSERT_EQ(boxes.texts.size(), 1);
    EXPECT_TRUE(boxes.texts.front().startsWith(QStringLiteral("Eroare la adaugarea persoanei frmC_RealSF::RezSelPers")));
    EXPECT_EQ(marcas(window->RcsPersActi()), std::vector<int>({fx::kMarcaIonescu}));
}

TEST_F(RealSFTest, RemovingAsksWithNoAsTheDefaultAndTakesOnlyThatPair) {
    open();
    choose(kPacking);
    // Enter answers the default button: No.
    QTimer::singleShot(50, window, [] {
        // F5 below does not return while the box is open, so the Enter key has to come from a
        // timer started beforehand, which fires inside the box's own event loop.
        if (QWidget* box = wfCommon::OpenMsgBox()) QTest::keyClick(box, Qt::Key_Return);
    });
    // No answer is lined up, so the timer's Enter is what closes this box.
    boxes.yes = {};
    key(Qt::Key_F5);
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
    // An empty list leaves nothing to remove or view, while adding stays open.
    EXPECT_FALSE(offered("actDel"));
    EXPECT_FALSE(offered("actViz"));
    EXPECT_TRUE(offered("actAdd"));
}

TEST_F(RealSFTest, AnArchivedMonthOnlyShows) {
    // The detail rows of every month stay in the detail tables, keyed by their month.
    exec(QStringLiteral("INSERT INTO pDCorvalt (Cod_Unit,Anul,Luna,Marca,Cod_Deta) VALUES (1,2024,4,1,1)"));
    exec(QStringLiteral("INSERT INTO pDExtensii (Cod_Unit,Anul,Luna,Marca,Cod_Deta) VALUES (1,2024,4,1,1)"));
    // April's employees and main activities come from the archive tables while the pairs come from
    // the same detail tables as May's, so both have to be filled.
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
    // F8 and F5 are pressed although their actions are hidden; neither the level nor the row
    // counts may change.
    key(Qt::Key_F5);
    EXPECT_EQ(window->Level(), 1);
    // pairs() looks at May, where nothing may appear; the next line counts April's own row.
    EXPECT_EQ(pairs(fx::kMarcaPopescu), 0) << "the working month is untouched";
    EXPECT_EQ(count(QStringLiteral("pDCorvalt WHERE Anul=2024 AND Luna=4")), 1);
    // No recalculation question in an archived month.
    key(Qt::Key_F10);
    key(Qt::Key_F10);
    EXPECT_TRUE(boxes.texts.isEmpty());
    leaveArchive();
}

TEST_F(RealSFTest, WithoutTheWriteRightNothingIsAddedOrRemoved) {
    // Must come before open(), for the window to see the right when it decides which actions to
    // offer.
    grant(2);
    open();
    choose(kPacking);
    for (const char* a : {"actAdd", "actDel"}) EXPECT_FALSE(offered(a)) << a;
    EXPECT_TRUE(offered("actViz"));
    // Called directly, past the hidden action: the method itself refuses as well and returns
    // false.
    EXPECT_FALSE(window->DelPersActi());
    EXPECT_EQ(pairs(fx::kMarcaIonescu, kPacking), 2);
}

// ---------------------------------------------------------------------------
// The detail views

#include "pay/frmC_RealSFViews.h"

namespace {

// Asks for the items at the moment of the call, so the switches have to be set first.
QStringList columnsOf(const QString& view) {
    QStringList out;
    for (const realsf::ViewItem& it : realsf::ItemsOf(view)) out << it.column;
    return out;
}

// Brings the listed switches to a known 0. The slot tables GCf_Sp and GCf_SBz are not touched; a
// test sets these with cfg().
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
    // With the switches off Dive and Avans still read a fixed set, three columns and five.
    allSwitchesOff();
    EXPECT_EQ(columnsOf(QStringLiteral("Dive")), QStringList({"AlteDrept", "AjutDeces", "Diferente"}));
    EXPECT_EQ(columnsOf(QStringLiteral("Avans")),
              QStringList({"AlteAvans", "PremBrut1", "PremAva1", "PremBrut2", "PremAva2"}));
    EXPECT_TRUE(columnsOf(QStringLiteral("DaSal")).contains(QStringLiteral("CfDedC")));
    EXPECT_FALSE(columnsOf(QStringLiteral("DaSal")).contains(QStringLiteral("NrPrsIntr")));
    // The tax mode swaps one column for the other: 0 reads the coefficient CfDedC, 1 reads
    // NrPrsIntr.
    GCf_ModImp = Value(int16_t(1));
    EXPECT_TRUE(columnsOf(QStringLiteral("DaSal")).contains(QStringLiteral("NrPrsIntr")));
    EXPECT_FALSE(columnsOf(QStringLiteral("DaSal")).contains(QStringLiteral("CfDedC")));

    // The value is a set of bits: 5 = 4 + 1 shows two differences, 15 = 8 + 4 + 2 + 1 shows four.
    struct Bits {
        int16_t value;
        QStringList differences;
    };
    for (const Bits& b : {Bits{5, {"DifCiSom", "DifCiAsS"}}, Bits{15, {"DifCiSom", "DifCiAsS", "DifCiCAS", "DifImp"}}}) {
        GCf_CuDifConImp = Value(b.value);
        QStringList got;
        // Diferente starts with Dif as well but is there without any switch, so it is left out.
        for (const QString& c : columnsOf(QStringLiteral("Dive")))
            if (c.startsWith(QLatin1String("Dif")) && c != QLatin1String("Diferente")) got << c;
        EXPECT_EQ(got, b.differences) << b.value;
    }

    // Bonus slots: 2 a percentage of a fixed sum, 4 a plain sum, 6 paid by the hour,
    // 7 by the hour but permanent.
    for (int slot : {2, 4, 6, 7}) cfg(GCf_Sp, 0, slot, 1);
    // In cfg(table, row, slot, value), row 0 puts a slot in use, 6 marks a percentage, 8 a fixed
    // sum to take it from, 4 pay by the hour and 1 a permanent increment.
    cfg(GCf_Sp, 6, 2, 1);
    cfg(GCf_Sp, 8, 2, 1);
    cfg(GCf_Sp, 4, 6, 1);
    cfg(GCf_Sp, 4, 7, 1);
    cfg(GCf_Sp, 1, 7, 1);
    QStringList bonus;
    for (const QString& c : columnsOf(QStringLiteral("DaSal")))
        if (c.contains(QLatin1String("_Sp"))) bonus << c;
    // A percentage of a fixed sum takes three columns, the other kinds just their amount.
    EXPECT_EQ(bonus, QStringList({"Pr_Sp2", "SFL_Sp2", "Sum_Sp2", "Sum_Sp4", "Sum_Sp6", "Sum_Sp7"}));
    QStringList hours;
    for (const QString& c : columnsOf(QStringLiteral("Pont")))
        if (c.contains(QLatin1String("_Sp"))) hours << c;
    // Slot 7 is paid by the hour too, but being permanent it has no hours in the timesheet.
    EXPECT_EQ(hours, QStringList({"Ore_Sp6", "Lei_Sp6"}));

    // The statement of a view reads the open month's detail pair.
    const QString sql = realsf::ViewSql(QStringLiteral("Avans"), 1, 3);
    EXPECT_TRUE(sql.startsWith(QStringLiteral("SELECT DEx.AlteAvans,DEx.PremBrut1,")));
    EXPECT_TRUE(sql.endsWith(QStringLiteral(" AND DPs.Cod_Deta=3 AND DPs.Cod_Deta=DEx.Cod_Deta")));
    // Run against Ionescu's pair in packing, as Popescu has no detail row in this month.
    EXPECT_FALSE(DBConn->Execute(realsf::ViewSql(QStringLiteral("Avans"), fx::kMarcaIonescu, kPacking))->IsEmpty());
}

// Building the text is not enough: a column name that the tables lack shows only when the
// statement runs, so each view is executed with its conditional columns in.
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
    // Not 1 like the others: this switch is a set of bits, and 15 turns on four differences.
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
        // Stays null if Execute() throws, so the check for rows is then skipped and the test goes
        // on to the next view.
        std::shared_ptr<stravon::DBRecordset> rs;
        EXPECT_NO_THROW(rs = DBConn->Execute(realsf::ViewSql(QLatin1String(view), fx::kMarcaIonescu, kPacking)))
            << view;
        if (rs) EXPECT_FALSE(rs->IsEmpty()) << view;
    }
}

// The same keys mean different things by state. F6 opens the details, then starts editing; F9
// shows the salary data while viewing and saves while editing; F10 gives up editing, then leaves
// the details, then the list.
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
    // Box and column names differ: DBtx_AlteAva holds AlteAvans, and the indexed boxes count from
    // 0 while their columns count from 1, so DBtx_PremBr(0) is PremBrut1.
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
    // The empty box replaced the stored 300 with 0.
    EXPECT_EQ(scalar(QStringLiteral("SELECT PremBrut1 FROM pDExtensii WHERE Marca=2 AND Cod_Deta=3")).toDouble(), 0.0);

    // The salary conditions: professional expenses from the stored base deduction.
    key(Qt::Key_F9);  // "DateSal"
    EXPECT_EQ(window->View(), QStringLiteral("DaSal"));
    EXPECT_EQ(static_cast<QLineEdit*>(window->Box(QStringLiteral("DBtx_Salar")))->text().toDouble(), 2000.0);
    key(Qt::Key_F6);
    // The value goes in with setText(), not by leaving the box, so the group rule that turns 4
    // into 3 does not run and 4 is what the save stores.
    static_cast<QLineEdit*>(window->Box(QStringLiteral("DBtx_Grupa")))->setText(QStringLiteral("4"));
    key(Qt::Key_F9);
    // 15 % of the 250 is 37.5, stored as 38.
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
    // Clearing the tick takes both the base deduction and the expenses worked out from it down to
    // 0.
    EXPECT_EQ(scalar(QStringLiteral("SELECT CheltProf FROM pDCorvalt WHERE Marca=2 AND Cod_Deta=3")).toDouble(), 0.0);

    // Back to the list; the next employee opens on the salary conditions.
    key(Qt::Key_F10);
    EXPECT_FALSE(window->DetailsShown());
    key(Qt::Key_F10);
    choose(kPainting);
    key(Qt::Key_F6);
    // The last view is kept although the details were closed and another activity chosen.
    EXPECT_EQ(window->View(), QStringLiteral("DaSal"));
}

// The save writes pDCorvalt first and pDExtensii second. The too large amount fails in the second,
// so AlteDrept, already 77 by then, has to go back to 0 with it.
TEST_F(RealSFTest, AFailedSaveChangesNeitherTableAndKeepsTheTypedValues) {
    allSwitchesOff();
    // CuPrAdaos stays off, so the amount of the addition, box 1, is the one that can be typed.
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
    // Still modifying, with the typed text in place, so that it can be corrected and saved again.
    EXPECT_EQ(window->Mode(), 2);
    EXPECT_EQ(adaos->text(), QStringLiteral("99999999999999999999"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT AlteDrept FROM pDCorvalt WHERE Marca=2 AND Cod_Deta=3")).toDouble(), 0.0);
    ASSERT_FALSE(boxes.texts.isEmpty());
    EXPECT_TRUE(boxes.texts.back().startsWith(QStringLiteral("Eroare la validare frmC_RealSF::ValidDiver")));
    // Renunt leaves editing; the view read again shows the stored values.
    key(Qt::Key_F10);
    EXPECT_EQ(window->Mode(), 0);
    // Going to another view and back forces a fresh read.
    key(Qt::Key_F8);
    key(Qt::Key_F5);
    EXPECT_EQ(static_cast<QLineEdit*>(window->Box(QStringLiteral("DBtx_AlteDrept")))->text().toDouble(), 0.0);
}

// ---------------------------------------------------------------------------
// The rules of the salary conditions while they are edited

class RealSFRulesTest : public RealSFTest {
protected:
    // Sets the slots and switches first, then leaves the window in the salary data with editing
    // on, where the tests start. Boxes are numbered by the slots in use: component boxes 0, 1 and
    // 2, increment boxes 0 and 1.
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
        // 300 is the base deduction, and 2 the highest coefficient that counts.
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
    // Puts text in without keys, so the key filter does not run; a test then calls BoxLeft() to
    // run the rule of a box. A missing box stops here with its name rather than crashing.
    void set(const QString& box, const QString& text) {
        auto* e = qobject_cast<QLineEdit*>(window->Box(box));
        ASSERT_TRUE(e) << box.toStdString();
        e->setText(text);
    }
};

// The other boxes are filled before the salary box is left, so one pass works out both components
// and the base. In the first case 10 % of 3000 is 300, 5 % of 3300 is 165, and 3000 + 300 + 165 =
// 3465. 3020 x 2.5 % = 75.5 becomes 76 and the base 3096.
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
        // The empty percentage box itself is filled in with 0.
        if (!*c.pr1) EXPECT_EQ(get(QStringLiteral("DBtx_PrSbz(1)")), QStringLiteral("0"));
    }
}

// With the components at 0 the base salary is 2000, so the second increment is 10 % of it, 200.
// The first takes its percentage from a fixed sum and a change of salary leaves its amount alone;
// the fixed sum itself is rounded to 1000.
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

// Norma is the hours over the norm, with two decimals: 6 / 8 = 0.75, 6 / 7.5 = 0.80. Hours below 2
// or above the norm become the norm, and leaving the norm box makes the norm whole first, 7.5 to
// 8. A group of 0 or 4 becomes 3.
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
        // Norma was emptied above, so an empty result shows that the group's rule does not work it
        // out.
        window->BoxLeft(QLatin1String(c.box));
        EXPECT_EQ(get(QStringLiteral("DBtx_OreNormZi")), QLatin1String(c.wantNorm)) << c.box << c.norm << c.hours;
        EXPECT_EQ(get(QStringLiteral("DBtx_OreZi")), QLatin1String(c.wantHours)) << c.box << c.norm << c.hours;
        EXPECT_EQ(get(QStringLiteral("DBtx_Norma")), QLatin1String(c.wantNorma)) << c.box << c.norm << c.hours;
        EXPECT_EQ(get(QStringLiteral("DBtx_Grupa")), QLatin1String(c.wantGroup)) << c.box << c.group;
    }
}

// The supplementary deduction is the base times what the coefficient has over 1: 300 x 0.5 = 150.
// A coefficient of 3 counts as 2 and gives 300, yet the box keeps 3.00.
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
        // The 7s are marks: they stay when the rule leaves the deductions alone, as in tax mode 1.
        for (const char* b : {"DBtx_DedPersBz", "DBtx_DedSupli", "DBtx_DedTot"}) set(QLatin1String(b), QStringLiteral("7"));
        set(QStringLiteral("TxFm_CfDedC"), QLatin1String(c.coef));
        window->BoxLeft(QStringLiteral("TxFm_CfDedC"));
        EXPECT_EQ(get(QStringLiteral("TxFm_CfDedC")), QLatin1String(c.wantCoef)) << c.coef;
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
    // The sign and the point are dropped as they are typed, which setText() would not show.
    QTest::keyClicks(salar, QStringLiteral("-1.500"));
    EXPECT_EQ(salar->text(), QStringLiteral("1500"));
    QTest::keyClick(salar, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FALSE(salar->hasFocus());
    // 1500 plus the 10 % component: Enter left the box, and its rule ran without a direct call to
    // BoxLeft().
    EXPECT_EQ(get(QStringLiteral("DBtx_SalBaza")), QStringLiteral("1650"));
    auto* zc = static_cast<QLineEdit*>(window->Box(QStringLiteral("DBtx_ZConc(0)")));
    zc->setFocus();
    zc->clear();
    QTest::keyClicks(zc, QStringLiteral("2.1"));
    EXPECT_EQ(zc->text(), QStringLiteral("21"));
}

// configure() runs just before the check, and what it sets stays for the later cases, so a case
// has to set the slots it depends on itself.
TEST_F(RealSFTest, WhichBoxesModifyOpens) {
    allSwitchesOff();
    struct Case {
        const char* view;
        const char* column;
        std::function<void()> configure;
        bool editable;
    };
    // With CuPrAdaos at 0 the amount is typed and the percentage closed, with 1 the other way
    // round. Amounts that follow from a percentage are closed as well, and a plain sum is entered
    // in SFZ_Sp0, not in Sum_Sp0.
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
    // Cleared just before the key, so the two entries counted below belong to this one press.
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
    // The header opens along with the salary data, the view its codes are saved with.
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
    // A box missing from this table reads as 0, the default of QHash::value(), so a misspelt name
    // shows up as a 0 in the statement built.
    const QHash<QString, double> numbers = {
        {"DBtx_OreZi", 8},        {"DBtx_OreNormZi", 8},    {"DBtx_Norma", 1},       {"DBtx_Grupa", 3},
        {"DBtx_ZConc(0)", 21},    {"DBtx_ZConc(1)", 2},     {"DBtx_ZConc(2)", 0},    {"TxFm_CfDedC", 1.5},
        {"DBtx_DedPersBz", 250},  {"DBtx_DedSupli", 125},   {"DBtx_Salar", 3000},    {"DBtx_SalBaza", 3300},
        {"DBtx_PrSbz(0)", 10},    {"DBtx_SBz(0)", 300},     {"DBtx_PrSp(0)", 5},     {"DBtx_SfSp(0)", 1000},
        {"DBtx_SumSp(0)", 50},    {"DBtx_AlteAva", 12.5},   {"DBtx_PremBr(0)", 300}, {"DBtx_PremAv(0)", 100},
        {"DBtx_PremBr(1)", 0},    {"DBtx_PremAv(1)", 0},    {"DBtx_Adaos(0)", 7.5},  {"DBtx_Adaos(1)", 225},
        {"DBtx_AlteDrept", 40},   {"DBtx_AjutDeces", 0},    {"DBtx_Diferente", -10},
    };
    // The save builders get their values through these three functions, so the statements can be
    // checked without opening a window.
    realsf::BoxReader read;
    read.number = [&](const QString& b) { return numbers.value(b); };
    read.checked = [](const QString& b) {
        return b == QLatin1String("DBck_ScutAsSA") || b == QLatin1String("DBck_CuDeduceri") ? 1 : 0;
    };
    // TipAnga is in neither branch and so reads as 0.
    read.code = [](const QString& c) { return c == QLatin1String("DBcb_TipContr") ? 1 : c == QLatin1String("DBcb_Retea") ? 2 : 0; };
    // Closes each expected statement with the full key of the pair; a part missing from it would
    // let the save reach other months, employees or activities.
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
    // The switch adds DBtx_PrimVaca to the view, and the tab order follows: it comes right after
    // DBtx_PremAv(1). Two steps back pass that box and stop at DBtx_PremBr(1).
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
    // %2 and %3 take the row numbers of the second and third line. arg() fills the lowest marker
    // first, and the first number is put in front by tail().
    const QString fixedTail = QStringLiteral(
        "row Cu vechime :: DBtx_OreInvo DBtx_ZCFS_CV DBtx_ZStudii\n"
        "%2 row Fara vechime :: DBtx_OreNemot DBtx_ZCFS_FV DBtx_ZLipsa\n"
        "%3 row : DBtx_ZSuspTot DBtx_ZSuspClc\n");
    // tail(3) numbers the absence rows 3, 4 and 5.
    auto tail = [&](int from) { return QString::number(from) + QLatin1Char(' ') + fixedTail.arg(from + 1).arg(from + 2); };
    const QString leaveOne = QStringLiteral("row : DBtx_ZCon lb:x DBtx_MedZCo1 lb:= DBtx_LeiCon DBtx_Zco(0) DBtx_Zco(1) "
                                            "DBtx_Zco(2)\n");
    // Every switch off: rows 1 and 3, the leave row and the absences, packed.
    EXPECT_EQ(realsf::Describe(realsf::PontLayout()),
              QStringLiteral("0 row : DBtx_OreEfLuc DBtx_SalEfLuc\n1 row : DBtx_LeiReal\n2 ") + leaveOne + tail(3));

    // One flow item, night hours: the left column; the leave row then starts a new row.
    GCf_CuOreNoapte = Value(int16_t(1));
    // The night hours stand alone on the left of row 2; the leave row takes row 3 and the absences
    // start at 4.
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
    // The number is that of the last tranche counted from 0, so 2 gives three tranches and the 0
    // further down gives one.
    GCf_NrOreSup = Value(int16_t(2));
    GCf_PrOreSup = {Value(int16_t(75)), Value(int16_t(100)), Value(int16_t(150))};
    // Slot 3 is the one increment in use, so its boxes are numbered 0.
    cfg(GCf_Sp, 0, 3, 1);
    cfg(GCf_Sp, 4, 3, 1);
    GCf_Sp(5, 3) = Value(QStringLiteral("Ore tura"));
    // Piece-work adds row 1 and moves the pay to row 2. Six flow items fill rows 3 to 5, so the
    // leave row follows at 6 with no gap; four more take rows 7 and 8, and the absences start at
    // 9.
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
    // One tranche gets the long caption, and delegation by days swaps the ODeleg boxes for the
    // ZDeleg ones.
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
    QDir().mkpath(QStringLiteral(CORVALT_PAY_ARTEFACTS));
    // Saving does not create folders, hence the mkpath() above. The result is not checked, so a
    // picture that cannot be written does not fail the test.
    window->grab().save(QStringLiteral(CORVALT_PAY_ARTEFACTS "/realsf_timesheet.png"));
}

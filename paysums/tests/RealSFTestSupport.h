// What the tests of the per-activity salary window share: the fixture of a unit with
// three activities (Popescu in one, Ionescu in two), the window opened through the
// dispatcher on a host session, keys typed into it, the pairs of rows an employee has
// in an activity, and the unit's switches all off.
#pragma once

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
#include "paysums/frmC_RealSFViews.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/value/Format.h"
#include "platform/value/testing/TestFolders.h"
#include "platform/widgets/testing/Answers.h"
#include "platform/widgets/testing/WindowWaits.h"
#include "shell/wfActions.h"

#include <algorithm>
#include <vector>

namespace corvalt::paysums {

using pay::PayTest;

using corvalt::Value;
namespace fx = corvalt::fixture;

// These codes must match the Cod_Acti values SetUp inserts for May 2024, since addPair, pointAt
// and pairs use them as keys.
inline constexpr int kSewing = 1;   // "Croitorie": Popescu's main activity
inline constexpr int kPainting = 2; // "Vopsitorie": Ionescu's main activity
inline constexpr int kPacking = 3;  // "Ambalare": Ionescu works in it too

// A test body starts with the rows written and the host running but no window. It calls open()
// first, because key, pointAt, choose and offered all work through the window pointer.
class RealSFTest : public PayTest {
protected:
    // Rows go in first, then the settings, then the host; grant comes after startHost because it
    // reaches through session.host.
    void SetUp() override {
        PayTest::SetUp();
        GCf_DenUnit = Value(QStringLiteral("SC Test SRL"));
        exec(QStringLiteral("DELETE FROM pActivitati WHERE Cod_Unit=1"));
        exec(QStringLiteral("DELETE FROM pArhActivitati WHERE Cod_Unit=1"));
        exec(QStringLiteral("INSERT INTO pActivitati (Cod_Unit,Anul,Luna,Cod_Acti,Den_Acti) VALUES "
                            "(1,2024,5,1,'Croitorie'), (1,2024,5,2,'Vopsitorie'), (1,2024,5,3,'Ambalare')"));
        // Code 1 has another name in the April archive than in the open month, so a test can tell
        // by the name which table was read.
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
    // The window goes before the host session it was opened on, and the base fixture last. A
    // window already destroyed has left the QPointer null, and deleting null does nothing.
    void TearDown() override {
        delete window;
        session.host.reset();
        PayTest::TearDown();
    }
    // Writes one row to each detail table under the same unit, year, month, employee and activity.
    // The hours are fixed, and grupa goes only into pDCorvalt.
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
    // Needs a running host. The rights are stored for the session's user under the same idRealSF
    // that open() passes to the window, so a test wanting other rights calls this before open().
    void grant(int32_t rights) {
        session.host->data()->SetRights(session.host->user().account, QStringLiteral("idRealSF"), rights);
    }
    // The wait for activation matters because key() types into the focused widget. A failed ASSERT
    // here, as in pointAt and choose, returns only from the helper, and the test body runs on.
    void open() {
        window = new frmC_RealSF();
        window->SetIDMeniu(Value(int32_t(0)), QStringLiteral("idRealSF"), QString(), 6, 6);
        ASSERT_TRUE(window->Init());
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window, corvalt::widgets::testing::kWaitMs));
    }
    // Keys go to whichever widget of the application has the focus, and to the window itself only
    // when none has. Pending events are then handled, so the next check sees their effect.
    void key(Qt::Key k) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window.data();
        QTest::keyClick(target, k);
        QApplication::processEvents();
    }
    // Makes the activity current in the picker, as the arrow keys would.
    void pointAt(int acti) {
        auto rs = window->RcsActi();
        ASSERT_TRUE(rs);
        // Search gives a row position, and a negative one means the activity is not in the list.
        const int32_t at = rs->Search(Value(QStringLiteral("Cod_Acti")), Value(int32_t(acti)), 0);
        ASSERT_GE(at, 0) << acti;
        rs->Move(at);
    }
    // Moving the picker alone chooses nothing; F9 does, and Level() must then be 1.
    void choose(int acti) {
        pointAt(acti);
        key(Qt::Key_F9);
        ASSERT_EQ(window->Level(), 1);
    }
    bool offered(const char* action) const {
        // Contains is asked first so that Item is never called for an absent action. Only
        // visibility counts, not whether the action is enabled.
        return window->Actions()->Contains(QLatin1String(action)) &&
               window->Actions()->Item(QLatin1String(action))->Visible();
    }
    // The result is sorted, so comparisons do not depend on record order; duplicates stay, and a
    // null record set gives an empty list.
    static std::vector<int> marcas(const std::shared_ptr<stravon::DBRecordset>& rs) {
        std::vector<int> out;
        if (!rs) return out;
        // The loop moves the cursor of the caller's own record set, so its position is kept here
        // and restored below unless it was negative or there are no records.
        const int32_t keep = rs->RecNo();
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
            out.push_back(rs->Fields()->Item(QStringLiteral("Marca"))->Value().toInt32());
        std::sort(out.begin(), out.end());
        if (keep >= 0 && !rs->IsEmpty()) rs->Move(keep);
        return out;
    }
    // Counts rows over both tables, so one complete pair gives 2: the two addPair calls in SetUp
    // add 4 for Ionescu over all activities and 2 for kPacking alone. An odd result means a half
    // is missing.
    static int pairs(int marca, int acti = -1) {
        // Any negative acti drops the activity condition, while 0 still filters on code 0.
        const QString cond = QStringLiteral("Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=%1").arg(marca) +
                             (acti >= 0 ? QStringLiteral(" AND Cod_Deta=%1").arg(acti) : QString());
        return count(QStringLiteral("pDCorvalt WHERE ") + cond) + count(QStringLiteral("pDExtensii WHERE ") + cond);
    }

    HostSession session;
    QPointer<frmC_RealSF> window;
    codes::testing::ProgramBoxes boxes;
};


// The columns a detail view reads.
inline QStringList columnsOf(const QString& view) {
    // Keeps the order of ItemsOf and drops the alias, so a column listed under both tables would
    // appear twice.
    QStringList out;
    for (const realsf::ViewItem& it : realsf::ItemsOf(view)) out << it.column;
    return out;
}

// Sets the globals themselves and does not restore them. A test calls it first, then turns on the
// switches it examines; a switch missing from the list keeps its earlier value.
inline void allSwitchesOff() {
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

}  // namespace corvalt::paysums

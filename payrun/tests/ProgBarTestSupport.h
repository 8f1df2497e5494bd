// The recalculation window's fixture: the run's database with the month complete,
// the host signed in with the right to "idRecaSal", a main window, the window opened
// through the dispatcher, its grid's rows and the certificates the tests insert.
#pragma once

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>

#include "controls/grid/DBGrid.h"
#include "payrun/PayRunWindows.h"
#include "payrun/frmC_ProgBar.h"
#include "payrun/tests/RunTestSupport.h"
#include "platform/host/HostData.h"
#include "platform/host/ZorvexHost.h"
#include "platform/value/testing/TestFolders.h"
#include "plugins/tests/TestHosts.h"
#include "shell/PluginLoader.h"
#include "shell/wfActions.h"
#include "shell/wfMainForm.h"

namespace corvalt::payrun {

using corvalt::Value;

// Drives the recalculation window from a test as a user would: SetUp prepares the data and the
// host before anything opens, open() runs the action, press() sends keys, and label(), offered()
// and gridRows() read back what the window shows. These helpers work on the window that open()
// stored, so a test calls open() first and checks its result. The run's settings and the main form
// are globals, which SetUp fills after the base fixture's own values and TearDown partly clears
// again.
class ProgBarTest : public RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        RegisterPayRunWindows();
        // Written before the host starts, so that the session's settings already name this test's
        // database.
        session.writeSettings(DBConn->ConnectionString());
        session.startHost();
        zhost = session.host.get();
        zhost->data()->SetRights(zhost->user().account, QStringLiteral("idRecaSal"), 6);
        mainForm = new wfMainForm();
        mainForm->Tag = QStringLiteral("1");
        fMain = mainForm;
        // The window class keeps only the address of this fixture's loader, so TearDown has to
        // clear it before the fixture goes.
        frmC_ProgBar::Loader() = &loader;
        // Both certificate tables start empty, so the rows a test finds there are its own.
        exec(QStringLiteral("DELETE FROM pFoiBoala"));
        exec(QStringLiteral("DELETE FROM pArhFoiBoala"));
        for (int m : {1, 2, 3}) put(QStringLiteral("Norma=0.33"), m);
        completeMonth();
    }
    // A month that lacks nothing its computation reads: the rates, the minimum wage,
    // a tax band, the degressive deduction's limits and table, hours for everybody.
    static void completeMonth() {
        // 21 working days of 8 hours give the 168 hours written to the month's rows below; change
        // them together.
        GCf_ZiNorm = 21;
        GCf_NMZL = 21;
        GCf_SalMin = Value(4050.0);
        GCf_C_CASin = Value(25.0);
        GCf_Ca_AsS = Value(10.0);
        GCf_pCAsM = Value(2.25);
        GCf_OUG79 = 1;
        // The CAS of normal conditions is the employee's 25 % and the employer's 0 %.
        GCf_C_CAS3 = Value(25.0);
        GCf_Ca_Som = GCf_Cu_AsS = Value(1.0);
        GCf_curecalculimpozit = Value(1.0);
        GCf_ModImp = Value(int16_t(1));
        GCf_LimInfDeg = Value(4050.0);
        GCf_LimSupDeg = Value(6050.0);
        GCf_RotDed = Value(0.5);
        GCf_Impo0 = ValueMatrix(5, 1);
        // Five rows of a single column, so the table holds exactly one band.
        const double band[] = {0, 999999, 0, 10, 0};
        for (int r = 0; r < 5; ++r) GCf_Impo0(r, 0) = Value(band[r]);
        GCf_Deduceri = ValueMatrix(2, 1);
        GCf_Deduceri(0, 0) = Value(int16_t(0));
        GCf_Deduceri(1, 0) = Value(20.0);
        exec(QStringLiteral("UPDATE pCorvalt SET OreEfLuc=168 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5"));
    }
    void TearDown() override {
        // Closed while the main form, the loader and the host still exist, since its close event
        // may reach them. The pointer is null when no window was opened or it is already deleted.
        if (window) window->close();
        delete window.data();
        QApplication::processEvents();
        delete mainForm;
        // Cleared so that the global does not point to the deleted form.
        fMain = nullptr;
        frmC_ProgBar::Loader() = nullptr;
        NoHost = false;
        session.host.reset();
        RunTest::TearDown();
    }
    // Returns null when the action brought up no window of this type. The level 6 passed here
    // equals the right SetUp granted.
    frmC_ProgBar* open() {
        modApp::RunAction(Value(int32_t(7)), QStringLiteral("idRecaSal"), QStringLiteral("path"), 6, 0);
        QApplication::processEvents();
        window = qobject_cast<frmC_ProgBar*>(modApp::WindowInstance(QStringLiteral("frmC_ProgBar")));
        if (window) {
            window->activateWindow();
            QApplication::processEvents();
        }
        return window.data();
    }
    QString label(const QString& name) const { return window->findChild<QLabel*>(name)->text(); }
    void press(Qt::Key key) {
        QWidget* target = QApplication::focusWidget();
        // Without a focus widget, or with the focus in another window, the key goes to the window
        // itself.
        if (!target || target->window() != window) target = window;
        QTest::keyClick(target, key);
        QApplication::processEvents();
    }
    bool offered(const char* action) const {
        wfActions* a = window->Actions();
        // Looked up by name only after Contains, so an absent action reads as not offered.
        return a->Contains(QLatin1String(action)) && a->Item(QLatin1String(action))->Visible();
    }
    // The grid's rows, their cells joined by "|".
    QStringList gridRows() const {
        auto* grid = window->findChild<lattora::DBGrid*>(QStringLiteral("DBGrid1"));
        QStringList rows;
        auto rs = grid->DBDataSource();
        if (!rs || rs->IsEmpty()) return rows;
        // Moves the recordset's own cursor and leaves it past the last row.
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
            QStringList cells;
            for (int i = 0; i < rs->Fields()->Count(); ++i) cells << rs->Fields()->Item(i)->Value().toText().trimmed();
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }
    static void certificate(const char* table, int id, int month, int marca, const char* se, const char* nr,
                            const char* sei, const char* nri, int percent) {
        // Only the archive table is given an explicit id; for the other table `id` is ignored.
        // With id 7, month 4 and marca 2 the archive's values begin "7,1,2024,4,2,'01'".
        const bool archive = QLatin1String(table) == QLatin1String("pArhFoiBoala");
        const QString idColumn = archive ? QStringLiteral("Id_FB,") : QString();
        const QString idValue = archive ? QString::number(id) + QLatin1Char(',') : QString();
        exec(QStringLiteral("INSERT INTO ") + QLatin1String(table) + QStringLiteral(" (") + idColumn +
             QStringLiteral("Cod_Unit,Anul,Luna,Marca,CodIAS,Se_CCM,Nr_CCM,Se_CCMi,Nr_CCMi,PrClcFB,ZBCalTotale) "
                            "VALUES (") +
             idValue +
             QStringLiteral("1,2024,%1,%2,'01','%3','%4','%5','%6',%7,5)")
                 .arg(month)
                 .arg(marca)
                 .arg(QLatin1String(se), QLatin1String(nr), QLatin1String(sei), QLatin1String(nri))
                 .arg(percent));
    }

    HostSession session;
    corvalt::host::ZorvexHost* zhost = nullptr;
    // Becomes null by itself if the window is deleted on closing, which keeps TearDown from
    // deleting it twice.
    QPointer<frmC_ProgBar> window;
    wfMainForm* mainForm = nullptr;
    PluginLoader loader{corvalt::testing::testFolder("CORVALT_TEST_PLUGIN_DIR")};
};

}  // namespace corvalt::payrun

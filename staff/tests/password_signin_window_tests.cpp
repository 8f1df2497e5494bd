// The windows around the personal data that read their grid over a connection of their
// own, on a server that asks every account for its password (as an office's does): the
// clerk signs in once with his password and each window's grid fills as on SQLite, with
// no second question; the password shows in no log line, trace record or settings file.
// Only a PostgreSQL server asks for a password: the cases are skipped on SQLite and on
// a server that lets the account in without one (tools/test-server.sh starts one that
// asks the members of its password group).
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>

#include "data/RoutineRegistry.h"
#include "data/testing/TestDatabase.h"
#include "platform/host/WorkspaceWindow.h"
#include "staff/frmC_DaSupli.h"
#include "staff/frmContracteSusp.h"
#include "staff/frmDelPersPlecate.h"
#include "staff/frmDrepturiSupl.h"
#include "staff/frmRuteTransport.h"
#include "staff/tests/SatelliteTestSupport.h"

namespace corvalt::staff {

namespace staff_test {
namespace {

class PasswordSignIn : public PersonWindowTest {
protected:
    void SetUp() override {
        if (signIn.account.isEmpty()) GTEST_SKIP() << signIn.why.toStdString();
        session.account = signIn.account;
        session.password = signIn.password;
        PersonWindowTest::SetUp();
        // Each window's trace goes to a file of the test, read back at the end.
        TraceFile = session.dir.filePath(QStringLiteral("exec_corv.log"));
    }
    void TearDown() override {
        if (signIn.account.isEmpty()) return;
        modApp::FlushExecLog();
        QStringList said;
        for (const auto& l : host.logs) said << l.message + QLatin1Char(' ') + l.context;
        for (const auto& l : zhost->window()->eventLog()) said << l.text;
        for (const QString& line : said) {
            EXPECT_FALSE(line.contains(signIn.password)) << "the password was logged";
            EXPECT_FALSE(line.contains(QStringLiteral("no password supplied"))) << line.toStdString();
        }
        for (const QString& file : {TraceFile, session.dir.filePath(QStringLiteral("corvalt-host.ini"))}) {
            QFile f(file);
            if (f.open(QIODevice::ReadOnly)) {
                EXPECT_FALSE(f.readAll().contains(signIn.password.toUtf8())) << file.toStdString();
            }
        }
        EXPECT_EQ(session.signIns, 1) << "the clerk typed his password once";
        PersonWindowTest::TearDown();
        leaveNoTrace();
    }
    // Shows `window` (its Init done) and gives it the focus.
    template <class Window>
    static void show(Window* window) {
        window->show();
        window->activateWindow();
        QApplication::setActiveWindow(window);
        QApplication::processEvents();
        QApplication::processEvents();
    }

    stravon::testing::PasswordAccount signIn;
};

TEST_F(PasswordSignIn, TheTransportRoutesFill) {
    exec(QStringLiteral("INSERT INTO pRuteTransport (Cod_Unit, Den_Ruta) VALUES (1, 'RUTA NORD')"));
    grant(QStringLiteral("idRute"), 6);
    int rows = -1;
    QString route;
    driveModal(
        [] { modApp::RunAction(corvalt::Value(int32_t(8)), QStringLiteral("idRute"), QStringLiteral("Rute"), 6, 0); },
        [&](QWidget* w) {
            auto* f = qobject_cast<staff::frmRuteTransport*>(w);
            ASSERT_NE(f, nullptr);
            rows = f->grid()->GetRowCount();
            route = f->grid()->xbGetCellValue(1, QStringLiteral("Den_Ruta"));
        });
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(route, QStringLiteral("RUTA NORD"));
}

TEST_F(PasswordSignIn, TheSupplementaryDataFillTheirRouteGrid) {
    // The client edition that shows the employee's route in the window's bottom grid.
    GCf_ModCReal = corvalt::Value(int32_t(252));
    exec(QStringLiteral("UPDATE pPerson SET NrTraseu=7 WHERE Cod_Unit=1 AND Marca=1"));
    QPointer<staff::frmC_DaSupli> supli = new staff::frmC_DaSupli();
    ASSERT_TRUE(supli->Init(1));
    show(supli.data());
    EXPECT_EQ(supli->routeGrid()->GetRowCount(), 1);
    EXPECT_EQ(supli->routeGrid()->xbGetCellValue(1, QStringLiteral("NrTraseu")), QStringLiteral("7"));
    delete supli.data();
    GCf_ModCReal = corvalt::Value(int32_t(0));
}

TEST_F(PasswordSignIn, TheSuspendedContractsFill) {
    exec(QStringLiteral("UPDATE pCorvalt SET Nume_Pren='POPESCU ION', Ind='A' WHERE Cod_Unit=1 AND Marca=1"));
    exec(QStringLiteral("INSERT INTO pCSTot (Cod_Unit, Marca, idTipSuspendare, DataStart, DataEnd) VALUES (1, 1, 2, "
                        "'2024-05-10', '2024-05-20')"));
    grant(QStringLiteral("idContrSuspendate"), 6);
    modApp::RunAction(corvalt::Value(int32_t(2)), QStringLiteral("idContrSuspendate"), QStringLiteral("Contracte"), 6,
                      0);
    QApplication::processEvents();
    QPointer<staff::frmContracteSusp> reg =
        qobject_cast<staff::frmContracteSusp*>(modApp::WindowInstance(QStringLiteral("frmContracteSusp")));
    ASSERT_NE(reg.data(), nullptr);
    EXPECT_EQ(reg->grid()->GetRowCount(), 1);
    EXPECT_EQ(reg->grid()->xbGetCellValue(1, QStringLiteral("Nume")), QStringLiteral("POPESCU ION A"));
    reg->close();
    delete reg.data();
}

TEST_F(PasswordSignIn, TheExtraRightsFill) {
    QPointer<staff::frmDrepturiSupl> benefits = new staff::frmDrepturiSupl();
    ASSERT_TRUE(benefits->Init(1));
    show(benefits.data());
    // One row for each of the seven rights, whatever the employee holds.
    EXPECT_EQ(benefits->grid()->GetRowCount(), 7);
    delete benefits.data();
}

TEST_F(PasswordSignIn, TheDepartedEmployeesAreListed) {
    exec(QStringLiteral("UPDATE pPerson SET DataPlec='2024-05-31' WHERE Cod_Unit=1 AND Marca=1"));
    auto* w = new staff::frmDelPersPlecate();
    ASSERT_TRUE(w->Init(false)) << "the departed employee is proposed";
    EXPECT_EQ(w->grid()->GetRowCount(), 1);
    EXPECT_EQ(w->grid()->xbGetCellValue(1, QStringLiteral("Marca")), QStringLiteral("1"));
    delete w;
    stravon::RoutineRegistry::instance().Remove(QStringLiteral("Corvalt_StergeSiPersIn"));
}

}  // namespace
}  // namespace staff_test

}  // namespace corvalt::staff

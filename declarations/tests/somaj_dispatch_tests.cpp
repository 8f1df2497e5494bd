// The unemployment declaration through the host's session: the dispatcher hands
// "idDeclSom" to its opener, which opens the insured-persons window modally for a user
// with the read right, and Esc closes it.
#include "decl_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTest>

#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "declarations/DeclarationWindows.h"
#include "declarations/frmC_DeclSom1.h"
#include "declarations/modDecSom.h"
#include "platform/host/HostData.h"
#include "platform/host/ZorvexHost.h"
#include "platform/widgets/testing/WindowWaits.h"
#include "schema/testing/Fixture.h"
#include "shell/modApp.h"
#include "shell/modDeclaratii.h"
#include "shell/tests/ShellTestSupport.h"
#include "shell/wfMain.h"

namespace corvalt::declarations {

namespace {

// Runs the same dispatcher action twice in a started session, first with rights that are refused
// and then with rights that open the window. The second RunAction returns only after the modal
// window has closed, so a WindowWatch set up beforehand gathers what can be seen of the open
// window, and the checks follow the call. The window pointer, the employer window hook and the
// grid editing flag are globals that outlive a test, so TearDown resets them before the session
// ends.
class SomDispatchTest : public decltest::SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        modDecSom::frm_DeclSom1 = nullptr;
        RegisterDeclarationWindows();
    }
    void TearDown() override {
        QApplication::processEvents();
        modDecSom::frm_DeclSom1 = nullptr;
        modDecSom::ShowEmployerWindow = nullptr;
        modDeclaratii::GridEditing = 0;
        SessionTest::TearDown();
    }
};

TEST_F(SomDispatchTest, OpensModallyWithTheReadRightAndMakesTheEmployerRow) {
    ASSERT_TRUE(startProgram());
    // With 4 the call is refused: no window pointer is set and the reason goes to the status text.
    // With 6, further down, the identical call opens the window.
    host->data()->SetRights(host->user().account, QStringLiteral("idDeclSom"), 4);
    modApp::RunAction(corvalt::Value(int32_t(1)), QStringLiteral("idDeclSom"), QString(), 6, 0);
    EXPECT_EQ(modDecSom::frm_DeclSom1, nullptr);
    EXPECT_EQ(host->statusText(), QStringLiteral("Nu aveti acces la acest meniu..."));

    host->data()->SetRights(host->user().account, QStringLiteral("idDeclSom"), 6);
    bool wasModal = false;
    bool escapeKeptItOpen = false;
    QString caption;
    corvalt::widgets::testing::WindowWatch watch(
        [] { return corvalt::widgets::testing::activeModal<declarations::frmC_DeclSom1>(); },
        [&](QWidget* w) {
            wasModal = w->isModal() || w->windowModality() != Qt::NonModal;
            caption = w->windowTitle();
            EXPECT_EQ(modApp::WindowInstance(QStringLiteral("frmC_DeclSom1")), w);
            QTest::keyClick(w, Qt::Key_Escape);
            QApplication::processEvents();
            escapeKeptItOpen = w->isVisible();
            // A window that ignored Esc would keep the modal call from ever returning, so it is
            // closed here and the failure is reported after RunAction.
            if (escapeKeptItOpen) w->close();
        });
    modApp::RunAction(corvalt::Value(int32_t(1)), QStringLiteral("idDeclSom"), QString(), 6, 0);
    EXPECT_EQ(watch.acted(), 1);
    EXPECT_TRUE(wasModal);
    EXPECT_FALSE(escapeKeptItOpen);
    EXPECT_TRUE(caption.startsWith(QStringLiteral("Declaratia de Somaj - Asigurati - "))) << caption.toStdString();
    EXPECT_EQ(modDecSom::frm_DeclSom1, nullptr);
    // The refused call and the opening together leave exactly one employer row for unit 1.
    auto rows = DBConn->Execute(QStringLiteral("SELECT COUNT(*) AS N FROM pXA2 WHERE Cod_Unit=1"));
    EXPECT_EQ(rows->GetFldAsLong(QStringLiteral("N")), 1);
}

}  // namespace

}  // namespace corvalt::declarations

// The first run on a new empty database, offscreen and by keys only: the program
// started as "corvalt 7" finds no unit, shows the initialisation window, the
// clerk creates the unit with its first month, the start-up goes on to the ready
// state, and the month's parameters open, change and save. A picture of each
// window shown is saved in the artefacts folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/testing/TestDatabase.h"
#include "platform/host/HostData.h"
#include "platform/host/WorkspaceWindow.h"
#include "platform/host/ZorvexHost.h"
#include "platform/widgets/testing/WindowWaits.h"
#include "setup/SetupWindows.h"
#include "setup/frmC_CfgPL.h"
#include "setup/frmC_InitUnit.h"
#include "setup/tests/SetupTestSupport.h"
#include "shell/Globals.h"
#include "shell/Session.h"
#include "shell/modApp.h"
#include "shell/wfActions.h"
#include "shell/wfMain.h"
#include "shell/wfMainForm.h"
#include "shell/wfMsgBox.h"
#include "shell/wfZorvexObjects.h"

namespace corvalt::setup {

using namespace corvalt::host;
namespace wt = corvalt::widgets::testing;

namespace {

// Each key goes where the focus is when it is typed.
void keys(const QString& text) {
    for (QChar c : text) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
}
void key(Qt::Key k) {
    QTest::keyClick(QApplication::focusWidget(), k);
}

// Answers each program message box with F9 ("Da", or OK), records its text and
// saves its picture.
class YesToEveryBox {
public:
    QStringList texts;

private:
    wt::WindowWatch watch_{[] { return wfCommon::OpenMsgBox(); },
                           [this](QWidget* box) {
                               QStringList labels;
                               for (QLabel* l : box->findChildren<QLabel*>()) labels << l->text();
                               texts << labels.join(QLatin1Char('|'));
                               box->grab().save(setup::testing::PicturePath(
                                   QStringLiteral("firstrun-box-%1").arg(texts.size())));
                               QTest::keyClick(box, Qt::Key_F9);
                           },
                           wt::WindowWatch::Each};
};

class FirstRunWalk : public ::testing::Test, public HostSession {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        modApp::SetProgramFolder(dir.filePath(QStringLiteral("prog")));
        QDir().mkpath(dir.filePath(QStringLiteral("prog")));
        Host().onMessageBox = [this](const QString& t, const QString&, int) {
            hostBoxes << t;
            return 1;
        };
        RegisterSetupWindows();
        modApp::RegisterWindow(QStringLiteral("frmC_CfgPL"), [] { return new setup::frmC_CfgPL(); });
    }
    void TearDown() override { end(); }
    void startHost(const QString& connectionString) {
        writeSettings(connectionString);
        HostSession::startHost();
    }
    // Runs `step` once the window of class W, shown modally, is the active modal window
    // (from inside its own loop); the watch ends with the test.
    template <class W>
    void whenShown(std::function<void(W*)> step) {
        auto* watch = new wt::WindowWatch([] { return wt::activeModal<W>(); },
                                          [step](QWidget* w) {
                                              QApplication::processEvents();
                                              step(static_cast<W*>(w));
                                          });
        watch->setParent(&context);
    }
    static corvalt::Value scalar(const QString& sql) {
        auto rs = DBConn->Execute(sql);
        if (!rs || rs->Eof()) return corvalt::Value();
        return rs->Fields()->Item(0)->Value();
    }

    QStringList hostBoxes;
    QObject context;
};

TEST_F(FirstRunWalk, ANewDatabaseLeadsThroughTheUnitToAWorkingMonth) {
    startHost(stravon::testing::testConnectionString());
    YesToEveryBox answers;
    bool initShown = false;
    whenShown<setup::frmC_InitUnit>([&](setup::frmC_InitUnit* w) {
        initShown = true;
        EXPECT_EQ(w->mode(), setup::frmC_InitUnit::ModeNew);
        w->grab().save(setup::testing::PicturePath(QStringLiteral("firstrun-1-initunit-opened")));
        // The focus starts on the start year; each box selects its text on entry.
        EXPECT_EQ(setup::controls::Owner(QApplication::focusWidget())->objectName(),
                  QStringLiteral("DBtx_Start(0)"));
        keys(QStringLiteral("2025"));
        key(Qt::Key_Return);
        keys(QStringLiteral("3"));
        key(Qt::Key_Return);
        keys(QStringLiteral("12345678"));
        key(Qt::Key_Return);
        keys(QStringLiteral("J40"));
        key(Qt::Key_Return);
        keys(QStringLiteral("123"));
        key(Qt::Key_Return);
        keys(QStringLiteral("2025"));
        key(Qt::Key_Return);
        keys(QStringLiteral("fabrica noua"));
        QApplication::processEvents();
        w->grab().save(setup::testing::PicturePath(QStringLiteral("firstrun-2-initunit-typed")));
        key(Qt::Key_F9);  // both questions are answered "Da"
    });
    ASSERT_TRUE(wfMain::Main({QStringLiteral("corvalt"), QStringLiteral("7")}))
        << hostBoxes.join('|').toStdString() << answers.texts.join('|').toStdString();
    ASSERT_TRUE(initShown);

    // The unit and its first month, and the ready state.
    EXPECT_TRUE(UnitLoaded);
    EXPECT_EQ(GCf_A_s, 2025);
    EXPECT_EQ(GCf_L_s, 3);
    ASSERT_FALSE(fMain.isNull());
    EXPECT_EQ(fMain->Tag, QStringLiteral("1"));
    EXPECT_EQ(host->statusText(), QStringLiteral("Initializare unitate reusita ..."));
    const QString unit = QString::number(CCod_Unit);
    EXPECT_EQ(scalar(QStringLiteral("SELECT DenUnit FROM CFGCorvalt WHERE CodNod=") + unit).toText(),
              QStringLiteral("FABRICA NOUA"));
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT COUNT(*) FROM pCfgLuna WHERE Cod_Unit=%1 AND Anul=2025 AND Luna=3")
                   .arg(unit))
            .toInt32(),
        1);
    // The unit's name reaches the workspace's list and the windows in the same session.
    auto* unitList = host->window()->findChild<QComboBox*>(QStringLiteral("cbUnit"));
    ASSERT_TRUE(unitList);
    EXPECT_EQ(unitList->currentText(), unit + QStringLiteral(" - FABRICA NOUA"));
    EXPECT_EQ(HostUnitName, QStringLiteral("FABRICA NOUA"));
    EXPECT_EQ(GCf_DenUnit.toText(), QStringLiteral("FABRICA NOUA"));
    host->window()->grab().save(setup::testing::PicturePath(QStringLiteral("firstrun-3-workspace-ready")));

    // The month's parameters: shown, changed and saved by keys.
    host->data()->SetRights(host->user().account, QStringLiteral("idCfgPL"), 14);
    QPointer<setup::frmC_CfgPL> cfg;
    bool cfgShown = false;
    whenShown<setup::frmC_CfgPL>([&](setup::frmC_CfgPL* w) {
        cfg = w;
        cfgShown = true;
        EXPECT_TRUE(w->windowTitle().contains(QStringLiteral(" - FABRICA NOUA"))) << w->windowTitle().toStdString();
        w->grab().save(setup::testing::PicturePath(QStringLiteral("firstrun-4-cfgpl-view")));
        QTest::keyClick(w, Qt::Key_F6);
        EXPECT_EQ(w->mode(), setup::frmC_CfgPL::Editing);
        keys(QStringLiteral("21"));
        key(Qt::Key_Return);
        keys(QStringLiteral("21.333"));
        QApplication::processEvents();
        w->grab().save(setup::testing::PicturePath(QStringLiteral("firstrun-5-cfgpl-edit")));
        key(Qt::Key_F9);
        EXPECT_EQ(w->mode(), setup::frmC_CfgPL::Viewing);
        QTest::keyClick(w, Qt::Key_Escape);
    });
    host->sendMenuCommand(QStringLiteral("idCfgPL"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return cfgShown && (!cfg || !cfg->isVisible()); }, wt::kWaitMs));
    EXPECT_EQ(GCf_ZiNorm, 21);
    EXPECT_EQ(scalar(QStringLiteral("SELECT ZiNorm FROM pCfgLuna WHERE Cod_Unit=%1 AND Anul=2025 AND Luna=3")
                         .arg(unit))
                  .toInt32(),
              21);
    EXPECT_NEAR(
        scalar(
            QStringLiteral("SELECT NMZL FROM pCfgLuna WHERE Cod_Unit=%1 AND Anul=2025 AND Luna=3").arg(unit))
            .toDouble(),
        21.333, 1e-9);
}

}  // namespace

}  // namespace corvalt::setup

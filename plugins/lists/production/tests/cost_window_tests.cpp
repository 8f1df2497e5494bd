// The cost-centre distribution run from the client-list window of the running
// program: the list clicked in the chooser and the host's print key pressed.
#include <QDir>
#include <QFile>

#include "lists/tests/struct_support.h"
#include "platform/host/HostSettings.h"
#include "platform/host/ZorvexHost.h"
#include "platform/value/testing/TestFolders.h"
#include "plugins/lists/production/tests/cost_support.h"

namespace corvalt::plugins::productiontest {
namespace {

class CostWindowTest : public lists::structtest::StrucHostedTest {
protected:
    void SetUp() override {
        StrucHostedTest::SetUp();
        lists::frmC_CfgLstPart::SetPluginLoader(nullptr);
        ProductionMonth(*DBConn);
        DistributionMonth(*DBConn);
        productiontest::exec(*DBConn, QStringLiteral("DELETE FROM resParam WHERE ResID='Corvalt.ParticList'"));
        productiontest::exec(*DBConn, QStringLiteral("INSERT INTO resParam (ResID, PValue) VALUES ('Corvalt.ParticList', "
                                                     "'Quillar929.ListPart')"));
        // The installed library keeps its own copy of the code: the files go to the
        // export folder of the host's settings.
        auto* host = corvalt::host::ZorvexHost::instance();
        ASSERT_TRUE(host);
        previous = host->settings().exportFolder();
        host->settings().setExportFolder(files.path());
    }
    void TearDown() override {
        if (auto* host = corvalt::host::ZorvexHost::instance()) host->settings().setExportFolder(previous);
        StrucHostedTest::TearDown();
    }
    QByteArray read(const QString& path) const {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir files;
    QString previous;
    corvalt::testing::FixedLocalNow clock{corvalt::Date::fromYmdHms(2024, 6, 5, 14, 30, 7)};
};

TEST_F(CostWindowTest, ThePrintKeyRunsTheDistributionAndWritesTheDerivedFiles) {
    Accounts(*DBConn, FixtureAccounts(), QStringLiteral("pTervaldCont"), 5);
    auto* w = qobject_cast<lists::frmC_CfgLstPart*>(openThrough("idLsPart", lists::kPartWindowName));
    ASSERT_TRUE(w && w->PluginReady());
    QWidget* panel = w->ParticList()->widget();
    auto* list = panel->findChild<QListWidget*>(QStringLiteral("ls_TipLista"));
    ASSERT_TRUE(list);
    const auto items = list->findItems(Distributie(), Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1);
    list->scrollToItem(items[0]);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items[0]).center());
    QApplication::setActiveWindow(w);
    w->activateWindow();
    QApplication::processEvents();
    workspace()->clickHotKey(21);
    QApplication::processEvents();
    const QString golden = corvalt::testing::testFolder("CORVALT_QUILLAR929_GOLDEN", "/");
    EXPECT_EQ(read(QDir(files.path()).filePath(QStringLiteral("CentCost.csv"))), read(golden + QStringLiteral("CentCost.csv")))
        << boxes.texts.join(QLatin1Char('#')).toStdString();
    EXPECT_EQ(read(QDir(files.path()).filePath(QStringLiteral("CentCostSAP.csv"))),
              read(golden + QStringLiteral("CentCostSAP.csv")));
    // The two warnings of the unknown rule code and mode, nothing else.
    EXPECT_EQ(boxes.texts.size(), 2) << boxes.texts.join(QLatin1Char('#')).toStdString();
}

}  // namespace
}  // namespace corvalt::plugins::productiontest

// The two action bars as the host's toolbar shows them, the keys that close the
// window and print, the e-mail options of the pay slips, and the pay slips
// launched from the window.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "platform/print/PreviewDialog.h"
#include "slips/frmC_Flut.h"
#include "slips/frmPPFlut.h"
#include "platform/host/ZorvexWorkSpace.h"
#include "shell/wfZorvexInterface.h"
#include "lists/statements/StPlDispatch.h"
#include "lists/statements/modLsStPl.h"
#include "lists/tests/lists_support.h"

namespace corvalt::lists::liststest {
namespace {

using corvalt::Value;
namespace wt = corvalt::widgets::testing;

// Drives the list window through the host's toolbar, the keyboard and its buttons, and checks the
// bar captions, closing, printing and the launch of the pay slips. The fixtures build on each
// other: this one reads and clicks the host's keys, PaySlipLaunchTest adds pay data and a
// statement trace, and PreviewLaunchTest runs one launch by key and by button. Each test calls
// run() first and then chooses a list type, since the type decides which bar answers. Launches
// that open a modal window go through driveModal, which looks at the window while it is up.
class BarTest : public HostedListTest {
protected:
    // A hidden key reads as an empty string, which is how the tests check that a key is not
    // offered.
    QString key(int fx) const { return workspace()->hotKeyVisible(fx) ? workspace()->hotKeyCaption(fx) : QString(); }
    // The focus in a control of the window, the window active (a box took it away).
    void focusIn(const QString& name) {
        QApplication::setActiveWindow(window);
        window->activateWindow();
        child(name)->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
    // The host's function key 21 clicked: its message reaches the window posted.
    void hostKey21() {
        EXPECT_TRUE(workspace()->clickHotKey(21));
        QApplication::processEvents();
    }
};

TEST_F(BarTest, TheBarInForceFollowsTheListType) {
    run();
    ASSERT_TRUE(window);
    struct Case {
        int type;
        const char* f1;
        const char* f10;
        const char* host21;
    };
    // Types 0 and 5 share one bar and type 3 has the other. The captions differ only in a space or
    // an ampersand, so they are compared exactly, and the order 0, 3, 5 covers the change of bar
    // in both directions.
    const Case cases[] = {{0, "F1 -Ajutor", "F10 -Iesire", "&Tiparire"},
                          {3, "F1 - Ajutor", "F10 - Iesire", "Tiparire"},
                          {5, "F1 -Ajutor", "F10 -Iesire", "&Tiparire"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        chooseType(c.type);
        QApplication::processEvents();
        EXPECT_EQ(key(1), QLatin1String(c.f1));
        EXPECT_EQ(key(10), QLatin1String(c.f10));
        EXPECT_EQ(key(21), QLatin1String(c.host21));
        EXPECT_EQ(key(7), QString()) << "the picker key only in a code box";
        EXPECT_EQ(window->PaySlipBarInForce(), c.type == 3);
    }
    // In a code box the picker's name is on F7.
    chooseType(0);
    tick(QStringLiteral("ck_FiltActi"), true);
    child<fernholt::DBTextBox>(QStringLiteral("DBtx_Acti"))->getTextBox()->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(key(7), QStringLiteral("F7 -RezActi"));
}

TEST_F(BarTest, F10AndEscCloseTheWindowFromEitherBar) {
    struct Case {
        int type;
        Qt::Key key;
    };
    for (const Case& c : {Case{0, Qt::Key_F10}, Case{0, Qt::Key_Escape}, Case{3, Qt::Key_F10}, Case{3, Qt::Key_Escape}}) {
        // Type and key are folded into one number for the failure message: type 3 with Esc gives
        // 3000 + 16777216 = 16780216.
        SCOPED_TRACE(c.type * 1000 + c.key);
        // Opened anew in each round, because the round before closed the window.
        run();
        ASSERT_TRUE(window);
        chooseType(c.type);
        child(QStringLiteral("DBcb_Font"))->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        wt::key(c.key);
        QApplication::processEvents();
        // processEvents leaves deferred deletions waiting, so they are sent by hand; without this
        // the closed window could still exist when the pointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(window) << "closed";
        EXPECT_EQ(modApp::WindowInstance(QLatin1String(lists::kListWindowName)), nullptr);
    }
}

TEST_F(BarTest, AltTPrintsWhateverTheType) {
    run();
    ASSERT_TRUE(window);
    // The statements' builders stand in as one that says so.
    for (const QString& name : modLsStPl::BuilderNames())
        modLsStPl::RegisterBuilder(name, [](const std::vector<Value>&) {
            wfCommon::MsgBoxEx(QStringLiteral("Neimplementat in SelLsStPl"));
        });
    for (int type : {0, 3}) {
        SCOPED_TRACE(type);
        chooseType(type);
        // Both rounds wait for the same text, so a box left from type 0 would otherwise satisfy
        // the check for type 3.
        boxes.texts.clear();
        focusIn(QStringLiteral("DBcb_Font"));
        wt::key(Qt::Key_T, Qt::AltModifier);
        // the access key clicks the button as a click is shown, a moment later
        EXPECT_TRUE(QTest::qWaitFor([this] { return boxed(QStringLiteral("Neimplementat in SelLsStPl")); },
                                    wt::kWaitMs));
    }
    for (const QString& name : modLsStPl::BuilderNames()) modLsStPl::RegisterBuilder(name, {});
    // F1 of the statements says nothing; F1 of the pay slips shows its box.
    chooseType(0);
    boxes.texts.clear();
    focusIn(QStringLiteral("DBcb_Font"));
    wt::key(Qt::Key_F1);
    QApplication::processEvents();
    EXPECT_TRUE(boxes.texts.isEmpty());
    chooseType(3);
    focusIn(QStringLiteral("DBcb_Font"));
    wt::key(Qt::Key_F1);
    QApplication::processEvents();
    EXPECT_TRUE(boxed(QStringLiteral("A aparut o eroare la accesarea sistemului de ajutor ...")));
    EXPECT_TRUE(window) << "the window stays";
}

TEST_F(BarTest, OnlyOneOfTheMailOptions) {
    run();
    ASSERT_TRUE(window);
    chooseType(3);
    auto* with = child<fernholt::DBCheckBox>(QStringLiteral("ck_CeiCuEmail"));
    auto* without = child<fernholt::DBCheckBox>(QStringLiteral("ck_CeiFaraEmail"));
    auto click = [](fernholt::DBCheckBox* b) {
        // The click goes to the focus proxy, 6 pixels from its left edge and at half its height.
        QTest::mouseClick(b->focusProxy(), Qt::LeftButton, {}, QPoint(6, b->focusProxy()->height() / 2));
        QApplication::processEvents();
    };
    struct Step {
        fernholt::DBCheckBox* clicked;
        int with;
        int without;
    };
    // The steps build on each other: ticking one option clears the other, and the last click on an
    // option already ticked leaves 0 and 0. At most one may be on, but neither is required.
    for (const Step& s : {Step{with, 1, 0}, Step{without, 0, 1}, Step{with, 1, 0}, Step{with, 0, 0}}) {
        click(s.clicked);
        EXPECT_EQ(with->Value(), s.with);
        EXPECT_EQ(without->Value(), s.without);
    }
}

// ---- the pay slips from the window ----

class PaySlipLaunchTest : public BarTest {
protected:
    void SetUp() override {
        BarTest::SetUp();
        // Set after the base set-up, so the trace starts with the statements below.
        TraceFile = traceDir.filePath(QStringLiteral("exec.log"));
        // The month's pay on the first employee, so that there is a slip to show.
        for (const char* t : {"pCorvalt", "pArhCorvalt"})
            exec(QStringLiteral("UPDATE %1 SET Nume_Pren='Popescu Ion', SalBaza=5000, Brut=5250, RestPlata=3071.5")
                     .arg(QLatin1String(t)));
        // Gives employee 1 an address, so that the filter for those with e-mail still finds a
        // slip.
        exec(QStringLiteral("UPDATE pPerson SET Adr_eMail='ion@exemplu.ro' WHERE Marca=1"));
        // The header picture of the grid slips, in the host's folder.
        QString folder;
        wfZorvexInterface::Wrk().GetHostFolder(folder);
        QDir(folder).mkpath(QStringLiteral("Antet"));
        QImage picture(8, 4, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        ASSERT_TRUE(picture.save(QDir(folder).filePath(QStringLiteral("Antet/Antet_fluturas.bmp")), "BMP"));
    }
    // The log is flushed while TraceFile still names the file, and the name is cleared before the
    // base tear-down starts.
    void TearDown() override {
        modApp::FlushExecLog();
        TraceFile.clear();
        BarTest::TearDown();
    }
    // Flushes first so that the latest statements are in the file, then returns everything traced
    // since SetUp. A file that can't be opened gives an empty string, on which the contains checks
    // fail.
    QString trace() {
        modApp::FlushExecLog();
        QFile f(traceDir.filePath(QStringLiteral("exec.log")));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    // The employee-number filter, typed as the clerk does.
    void onlyEmployee(const QString& marca) {
        tick(QStringLiteral("ck_FiltMarca"), true);
        controls().SetText(QStringLiteral("DBtx_Marca"), marca);
    }
    // Deletes its folder with the fixture object, which is after TearDown has let go of the log.
    QTemporaryDir traceDir;
};

TEST_F(PaySlipLaunchTest, TheGridModelOpensTheGridSlipsWithTheWindowsChoices) {
    GCf_ModCReal = Value(int32_t(99));
    run();
    ASSERT_TRUE(window);
    chooseType(3);
    chooseSubType(252);
    tick(QStringLiteral("ck_CeiCuEmail"), true);
    onlyEmployee(QStringLiteral("1"));
    // the grid's preview, if one opens, is closed as it comes
    const wt::WindowWatch previews([] { return wt::activeModal<corvalt::print::PreviewDialog>(); },
                                   [](QWidget* p) { static_cast<QDialog*>(p)->reject(); }, wt::WindowWatch::Each);
    // Start values that differ from the expected 252 and 0, so a visitor that never ran cannot
    // pass.
    int16_t tip = 0, rest = -1;
    // The fields are copied out while the slip window is up, since it may be gone once driveModal
    // returns. The cast rests on the finder, which looks only for a frmC_Flut.
    const bool opened = wt::driveModal([this] { hostKey21(); },
                                       [&](QWidget* w) {
                                           auto* flut = static_cast<corvalt::slips::frmC_Flut*>(w);
                                           tip = flut->iTip;
                                           rest = flut->iCuRestDePlata;
                                       },
                                       [] { return wt::activeModal<corvalt::slips::frmC_Flut>(); });
    ASSERT_TRUE(opened) << boxes.texts.join(QLatin1Char('/')).toStdString() << " "
                        << workspace()->statusText().toStdString() << trace().toStdString();
    // The sub type chosen in the list window must arrive unchanged as the slip type.
    EXPECT_EQ(tip, 252);
    EXPECT_EQ(rest, 0);
    const QString sql = trace();
    EXPECT_TRUE(sql.contains(QStringLiteral("MakeFlut inainte de init")));
    // The e-mail tick and the typed number 1 must both reach the SQL as conditions, not just the
    // slip window.
    EXPECT_TRUE(sql.contains(QStringLiteral("pn.adr_email<>''"))) << sql.toStdString();
    EXPECT_TRUE(sql.contains(QStringLiteral("CORV.Marca in (1)"))) << sql.toStdString();
    EXPECT_EQ(wt::shownWindow<corvalt::slips::frmPPFlut>(), nullptr);
}

// The preview, opened by the pay-slip bar's print key or by the pay-slip button.
struct PreviewLaunch {
    // Also the suffix of the test's name, so it may hold only letters, digits and underscores.
    const char* how;
    bool button;
};

// The fixture already descends from the gtest Test class, so only the parameter interface is
// added; TestWithParam would bring in a second Test base.
class PreviewLaunchTest : public PaySlipLaunchTest, public ::testing::WithParamInterface<PreviewLaunch> {};

TEST_P(PreviewLaunchTest, TheOtherModelsOpenThePreviewOnItsFirstPage) {
    run();
    ASSERT_TRUE(window);
    chooseType(3);
    chooseSubType(0);
    onlyEmployee(QStringLiteral("1"));
    // Pages count from 1 here, so 0 shows that no preview was read.
    int16_t page = 0;
    QString filter;
    const bool opened = wt::driveModal(
        [this] {
            if (GetParam().button)
                QTest::mouseClick(child(QStringLiteral("Bt_Flut")), Qt::LeftButton);
            else
                hostKey21();
        },
        [&](QWidget* w) {
            auto* preview = static_cast<corvalt::slips::frmPPFlut*>(w);
            page = preview->CurrentPage();
            filter = corvalt::slips::frmPPFlut::GetExtraWhere(window);
        },
        [] { return wt::activeModal<corvalt::slips::frmPPFlut>(); });
    EXPECT_TRUE(opened);
    EXPECT_EQ(page, 1);
    // the employee typed in the window is the preview's filter
    EXPECT_TRUE(filter.contains(QStringLiteral("Marca"))) << filter.toStdString();
    // The launch must leave the clerk's filter ticked in the list window.
    EXPECT_TRUE(ticked(QStringLiteral("ck_FiltMarca")));
}

INSTANTIATE_TEST_SUITE_P(Launch, PreviewLaunchTest,
                         ::testing::Values(PreviewLaunch{"key", false}, PreviewLaunch{"button", true}),
                         [](const ::testing::TestParamInfo<PreviewLaunch>& i) { return std::string(i.param.how); });

TEST_F(PaySlipLaunchTest, ThePaySlipButtonSendsTheGridModelsToTheirOwnWindow) {
    GCf_ModCReal = Value(int32_t(99));
    run();
    ASSERT_TRUE(window);
    chooseType(3);
    chooseSubType(252);
    // Declared before the launch because the launch blocks while a modal window is up; a grid
    // preview that opens meanwhile is rejected at once and cannot hold the test.
    const wt::WindowWatch previews([] { return wt::activeModal<corvalt::print::PreviewDialog>(); },
                                   [](QWidget* p) { static_cast<QDialog*>(p)->reject(); }, wt::WindowWatch::Each);
    // The visitor does nothing: it is enough that the button brings up a frmC_Flut, the same
    // window the print key opens for sub type 252.
    const bool opened = wt::driveModal([this] { QTest::mouseClick(child(QStringLiteral("Bt_Flut")), Qt::LeftButton); },
                                       [](QWidget*) {}, [] { return wt::activeModal<corvalt::slips::frmC_Flut>(); });
    EXPECT_TRUE(opened);
    EXPECT_FALSE(boxed(QStringLiteral("nu poate fi afisat")));
}

}  // namespace
}  // namespace corvalt::lists::liststest

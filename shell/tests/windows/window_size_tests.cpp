// Every window the dispatcher opens, on a screen of 1280 x 800: it opens at least at
// its layout's size, wholly on the screen, with every visible control inside what
// can be seen of it (directly or by scrolling). A picture of each is saved.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QTest>

#include <set>

#include "platform/host/HostData.h"
#include "platform/host/ZorvexHost.h"
#include "platform/widgets/testing/WindowWaits.h"
#include "schema/testing/Fixture.h"
#include "shell/Globals.h"
#include "shell/modApp.h"
#include "shell/wfActions.h"
#include "shell/wfForm.h"
#include "shell/wfMain.h"
#include "shell/wfMsgBox.h"
#include "shell/tests/ShellTestSupport.h"
#include "shell/tests/windows/ProgramTest.h"

using namespace corvalt::host;
namespace wt = corvalt::widgets::testing;

namespace {

// Pictures are named after the identifier.
QString picturePath(const QString& name) {
    QDir().mkpath(QStringLiteral(CORVALT_SHELL_ARTEFACTS));
    return QStringLiteral(CORVALT_SHELL_ARTEFACTS "/size-") + name + QStringLiteral(".png");
}

std::set<QWidget*> visibleForms() {
    std::set<QWidget*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<wfForm*>(w) && w->isVisible()) out.insert(w);
    return out;
}

// What is wrong with the window's size and place, one line a fault.
QStringList faultsOf(wfForm* w) {
    QStringList faults;
    const QRect area = w->screen()->availableGeometry();
    const QRect frame = w->frameGeometry();
    if (!area.contains(frame))
        faults << QStringLiteral("frame %1,%2 %3x%4 off the screen")
                      .arg(frame.x())
                      .arg(frame.y())
                      .arg(frame.width())
                      .arg(frame.height());
    auto* scroll = w->findChild<QScrollArea*>(QStringLiteral("wfFormScroll"));
    QWidget* content = scroll ? scroll->widget() : nullptr;
    const QSize hint = content ? content->minimumSizeHint() : w->sizeHint();
    const QSize size = content ? content->size() : w->size();
    if (hint.isValid() && (size.width() < hint.width() || size.height() < hint.height()))
        faults << QStringLiteral("size %1x%2 under the hint %3x%4")
                      .arg(size.width())
                      .arg(size.height())
                      .arg(hint.width())
                      .arg(hint.height());
    for (QWidget* c : w->findChildren<QWidget*>()) {
        if (!c->isVisible() || c->isWindow() || c == content || c->width() <= 0) continue;
        // The focus holder the configuration windows keep beyond their right edge.
        if (c->objectName() == QLatin1String("ck_ForFocus")) continue;
        // Controls inside the scrolled content are seen by scrolling to them.
        QWidget* frameOf = content && content->isAncestorOf(c) ? content : static_cast<QWidget*>(w);
        const QRect r(c->mapTo(frameOf, QPoint(0, 0)), c->size());
        if (!frameOf->rect().contains(r))
            faults << QStringLiteral("%1 (%2) at %3,%4 %5x%6 outside the window")
                          .arg(c->objectName(), QString::fromLatin1(c->metaObject()->className()))
                          .arg(r.x())
                          .arg(r.y())
                          .arg(r.width())
                          .arg(r.height());
    }
    if (!faults.isEmpty())
        faults << QStringLiteral("(window %1x%2, hint %3x%4)")
                      .arg(w->width())
                      .arg(w->height())
                      .arg(w->sizeHint().width())
                      .arg(w->sizeHint().height());
    return faults;
}

using WindowSizeTest = ProgramTest;

TEST_F(WindowSizeTest, EveryWindowOpensUsableOnTheScreen) {
    start();
    ZorvexHost* host = session.host.get();
    QStringList opened;
    for (const QString& id : modApp::ActionIdentifiers()) {
        SCOPED_TRACE(id.toStdString());
        host->data()->SetRights(host->user().account, id, 14);
        const std::set<QWidget*> before = visibleForms();
        QPointer<wfForm> seen;
        const auto newForm = [&before]() -> QWidget* {
            for (QWidget* w : visibleForms())
                if (!before.count(w)) return w;
            return nullptr;
        };
        const auto look = [&](QWidget* w) {
            seen = qobject_cast<wfForm*>(w);
            QApplication::processEvents();
            const QStringList faults = faultsOf(seen);
            EXPECT_TRUE(faults.isEmpty()) << seen->objectName().toStdString() << ": "
                                          << faults.join(QStringLiteral("; ")).toStdString();
            seen->grab().save(picturePath(id));
            opened << id;
            seen->close();
        };
        // A modal window is looked at from inside its own loop; a modeless one is on
        // the screen when the command (and what it posted) has run.
        {
            const wt::WindowWatch modal(newForm, look);
            // The program's own boxes (a window asking at its close) are answered with F10.
            const wt::WindowWatch boxes([] { return wfCommon::OpenMsgBox(); },
                                        [](QWidget* box) { QTest::keyClick(box, Qt::Key_F10); }, wt::WindowWatch::Each);
            modApp::RunAction(corvalt::Value(int32_t(3)), id, QString(), 14, 0);
            QApplication::processEvents();
        }
        if (!seen)
            if (QWidget* w = newForm()) look(w);
        if (QWidget* box = wfCommon::OpenMsgBox()) QTest::keyClick(box, Qt::Key_F10);
        for (QWidget* w : visibleForms())
            if (!before.count(w)) w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The windows the dispatcher has today; each is looked at above.
    for (const char* id : {"idLocMunca", "idFunctii", "idMeserii", "idCodDat", "idTranse", "idCfgPL", "idCfgPG",
                           "idCfgSp", "idCfgSBz", "idAngajator", "idConsArh", "idExporturi", "idImport",
                           "idCompIndx", "idDatoAnga", "idRealSF", "idAlteUti"})
        EXPECT_TRUE(opened.contains(QLatin1String(id))) << id << " did not open";
}

}  // namespace

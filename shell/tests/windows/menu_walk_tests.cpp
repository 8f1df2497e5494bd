// Every action of the workspace's menu, double-clicked in the menu tree as a clerk
// does, with the program's registry as the program builds it: each reaches its
// window or its routine, and an action that answers "nu este inca disponibila"
// does so only while its window is not in the program's code at all, in words
// naming the menu item the clerk chose.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <QTreeWidget>

#include <iostream>
#include <set>

#include "platform/host/HostData.h"
#include "platform/host/WorkspaceMenu.h"
#include "platform/host/WorkspaceWindow.h"
#include "platform/host/ZorvexHost.h"
#include "platform/value/testing/TestFolders.h"
#include "platform/widgets/testing/WindowWaits.h"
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

const QString kNotAvailable = QStringLiteral(" nu este inca disponibila ...");

struct SourceFile {
    QString path;
    QString text;
};

// The program's own sources: the tests, the benchmarks and any build folder left out.
const std::vector<SourceFile>& programSources() {
    static const std::vector<SourceFile> files = [] {
        std::vector<SourceFile> out;
        const QDir root(corvalt::testing::testFolder("CORVALT_SOURCE_TREE"));
        for (const QString& top : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (top.startsWith(QLatin1Char('.')) || QFile::exists(root.filePath(top + QStringLiteral("/CMakeCache.txt"))))
                continue;
            QDirIterator it(root.filePath(top), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                if (path.contains(QLatin1String("/tests/")) || path.contains(QLatin1String("/bench/"))) continue;
                QFile f(path);
                if (f.open(QIODevice::ReadOnly)) out.push_back({root.relativeFilePath(path), QString::fromUtf8(f.readAll())});
            }
        }
        return out;
    }();
    return files;
}

// Where the program's code has the action's window (its class, or a factory
// registered under its name) or an opener registered for the action; empty when
// nowhere.
QString codeOf(const QString& id, const QString& window) {
    QList<QRegularExpression> marks{QRegularExpression(QStringLiteral("RegisterOpener\\(\\s*QStringLiteral\\(\"") +
                                                        QRegularExpression::escape(id) + QStringLiteral("\"\\)"))};
    if (!window.isEmpty()) {
        const QString w = QRegularExpression::escape(window);
        marks << QRegularExpression(QStringLiteral("\\bclass\\s+") + w + QStringLiteral("\\b\\s*(final\\s*)?[:{]"))
              << QRegularExpression(QStringLiteral("RegisterWindow\\(\\s*QStringLiteral\\(\"") + w +
                                    QStringLiteral("\"\\)"));
    }
    for (const SourceFile& f : programSources())
        for (const QRegularExpression& mark : marks)
            if (mark.match(f.text).hasMatch()) return f.path;
    return QString();
}

std::set<QWidget*> visibleForms() {
    std::set<QWidget*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<wfForm*>(w) && w->isVisible()) out.insert(w);
    return out;
}

// A double click on the item, as the clerk chooses it in the menu tree.
void doubleClick(QTreeWidget* tree, QTreeWidgetItem* item) {
    tree->scrollToItem(item);
    const QPoint at = tree->visualItemRect(item).center();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
}

// What one click came to.
struct Outcome {
    QString window;   // the window that came up
    QStringList boxes;  // the message boxes asked
    QString status;   // the status line after it
    bool notAvailable() const { return status.endsWith(kNotAvailable); }
};

class MenuWalkTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        // Every question declines: the month closing and reset stop at their first.
        recorder.answer = 7;
        start();
        if (HasFatalFailure()) return;
        // The unit works with activities, subsections, the daily timesheet and the
        // production output, so that no item of the menu is hidden.
        GCf_CuActi = 1;
        GCf_CuSSec = 1;
        GCf_CuPontZi = 1;
        GCf_ModCReal = corvalt::Value(int32_t(255));
        modApp::EnableMenus(true);
    }

    Outcome choose(const MenuEntry& item) {
        ZorvexHost* host = session.host.get();
        WorkspaceWindow* ws = host->window();
        host->data()->SetRights(host->user().account, item.id, 14);
        ws->setStatusText(QString());
        const size_t boxesBefore = recorder.boxes.size();
        const std::set<QWidget*> before = visibleForms();
        const auto newForm = [&before]() -> QWidget* {
            for (QWidget* w : visibleForms())
                if (!before.count(w)) return w;
            return nullptr;
        };
        Outcome out;
        {
            // A modal window is closed from inside its own loop, the program's own
            // message boxes too.
            const QWidget* first = nullptr;
            const NestedModalCloser nested(before, first);
            const wt::WindowWatch modal(newForm, [&out, &first](QWidget* w) {
                first = w;
                out.window = w->objectName();
                w->close();
            });
            const wt::WindowWatch boxes([] { return wfCommon::OpenMsgBox(); },
                                        [](QWidget* box) { QTest::keyClick(box, Qt::Key_F10); }, wt::WindowWatch::Each);
            doubleClick(ws->findChild<QTreeWidget*>(QStringLiteral("trvMenu")), ws->menuItem(item.id));
            QCoreApplication::sendPostedEvents();
            QApplication::processEvents();
        }
        if (QWidget* w = newForm()) out.window = w->objectName();
        if (QWidget* box = wfCommon::OpenMsgBox()) QTest::keyClick(box, Qt::Key_F10);
        for (QWidget* w : visibleForms())
            if (!before.count(w)) w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (size_t i = boxesBefore; i < recorder.boxes.size(); ++i) out.boxes << recorder.boxes[i].text;
        out.status = ws->statusText();
        return out;
    }

};

TEST_F(MenuWalkTest, EveryActionReachesItsWindowOrItsWindowIsNotBuilt) {
    WorkspaceWindow* ws = session.host->window();
    ws->findChild<QTreeWidget*>(QStringLiteral("trvMenu"))->expandAll();
    QHash<QString, Outcome> seen;
    QStringList notAvailable;
    for (const MenuEntry& item : WorkspaceMenu()) {
        if (item.group) continue;
        SCOPED_TRACE(item.id.toStdString());
        ASSERT_TRUE(ws->menuEnabled(item.id) && !ws->menuHidden(item.id)) << "the clerk cannot choose it";
        const QString caption = ws->menuCaption(item.id);
        const Outcome out = choose(item);
        seen.insert(item.id, out);
        if (out.notAvailable()) {
            const QString window = modApp::ActionWindow(item.id);
            const QString code = codeOf(item.id, window);
            EXPECT_TRUE(code.isEmpty()) << "answers \"" << out.status.toStdString() << "\" while "
                                        << (window.isEmpty() ? item.id : window).toStdString() << " is in "
                                        << code.toStdString();
            // In the words of the menu, not the identifier's.
            EXPECT_EQ(out.status, QStringLiteral("Optiunea ") + caption + kNotAvailable);
            notAvailable << item.id + QStringLiteral(" (") + caption + QStringLiteral(", ") +
                                (window.isEmpty() ? QStringLiteral("no routine") : window) + QLatin1Char(')');
        } else {
            EXPECT_TRUE(!out.window.isEmpty() || !out.boxes.isEmpty())
                << "nothing came of it; the status line says \"" << out.status.toStdString() << "\"";
        }
    }
    std::cout << "Not available yet: " << notAvailable.join(QStringLiteral("; ")).toStdString() << "\n";

    // The month's own actions reach their windows and routines.
    struct Reached {
        const char* id;
        const char* window;  // the window it opens, or
        const char* box;     // the start of the first question it asks
    };
    for (const Reached& r : {Reached{"idArhLuna", "", "Arhivati luna : "}, Reached{"idInitLuna", "", "Initializati luna : "},
                             Reached{"idConsArh", "frmC_SelLuna", ""}, Reached{"idExporturi", "frmC_ImpEx", ""},
                             Reached{"idImport", "frmC_ImpEx", ""}, Reached{"idCompIndx", "frmC_CompIndx", ""},
                             Reached{"idDatoAnga", "frmC_DatoAnga", ""}, Reached{"idRealSF", "frmC_RealSF", ""},
                             Reached{"idAlteUti", "frmC_AlteUtil", ""}}) {
        SCOPED_TRACE(r.id);
        const Outcome out = seen.value(QLatin1String(r.id));
        if (*r.window) {
            EXPECT_EQ(out.window, QLatin1String(r.window));
        }
        if (*r.box) {
            EXPECT_TRUE(!out.boxes.isEmpty() && out.boxes.first().startsWith(QLatin1String(r.box)))
                << out.boxes.join(QStringLiteral(" | ")).toStdString();
        }
    }
}

// The archive's item answers in the caption it shows at the time of the click.
TEST_F(MenuWalkTest, AnActionNotInTheProgramIsNamedByItsShownCaption) {
    const MenuEntry* archive = nullptr;
    for (const MenuEntry& e : WorkspaceMenu())
        if (e.id == QLatin1String("idConsArh")) archive = &e;
    ASSERT_TRUE(archive);
    modApp::RegisterWindow(QStringLiteral("frmC_SelLuna"), nullptr);
    session.host->window()->setMenuCaption(QStringLiteral("idConsArh"), QStringLiteral("Perioada curenta"));
    const Outcome out = choose(*archive);
    RegisterProgramWindows();
    EXPECT_EQ(out.status, QStringLiteral("Optiunea Perioada curenta") + kNotAvailable);
}

}  // namespace

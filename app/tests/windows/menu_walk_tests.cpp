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
#include "platform/host/Logger.h"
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
#include "app/tests/windows/ProgramTest.h"

namespace corvalt::app {

using namespace corvalt::host;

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

bool answeredNotAvailable(const MenuOutcome& out) {
    return out.status.endsWith(kNotAvailable);
}

class MenuWalkTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        startWithEveryMenuItem();
    }
};

TEST_F(MenuWalkTest, EveryActionReachesItsWindowOrItsWindowIsNotBuilt) {
    WorkspaceWindow* ws = session.host->window();
    ws->findChild<QTreeWidget*>(QStringLiteral("trvMenu"))->expandAll();
    QHash<QString, MenuOutcome> seen;
    QStringList notAvailable;
    for (const MenuEntry& item : WorkspaceMenu()) {
        if (item.group) continue;
        SCOPED_TRACE(item.id.toStdString());
        ASSERT_TRUE(ws->menuEnabled(item.id) && !ws->menuHidden(item.id)) << "the clerk cannot choose it";
        const QString caption = ws->menuCaption(item.id);
        const MenuOutcome out = choose(item);
        seen.insert(item.id, out);
        if (answeredNotAvailable(out)) {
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
        const MenuOutcome out = seen.value(QLatin1String(r.id));
        if (*r.window) {
            EXPECT_EQ(out.window, QLatin1String(r.window));
        }
        if (*r.box) {
            EXPECT_TRUE(!out.boxes.isEmpty() && out.boxes.first().startsWith(QLatin1String(r.box)))
                << out.boxes.join(QStringLiteral(" | ")).toStdString();
        }
    }
}

// The clerk's levels of the log ("Avertisment", "Informatie") after the start and
// every window of the menu opened and closed once: no action identifier ("idCfgPL"),
// no bare step number of the payroll run's closing, no trace of a routine's success,
// and neither the database's place nor its connection string; those are debug lines.
// The lines left at those levels are printed for the reader.
TEST_F(MenuWalkTest, TheClerksLogLevelsHoldNoIdentifiersStepsOrTheDatabasesPlace) {
    WorkspaceWindow* ws = session.host->window();
    ws->findChild<QTreeWidget*>(QStringLiteral("trvMenu"))->expandAll();
    QStringList ids = modApp::ActionIdentifiers();
    for (const MenuEntry& item : WorkspaceMenu()) {
        ids << item.id;
        if (!item.group) choose(item);
    }
    const QString cs = DBConn->ConnectionString();
    const QString source = cs.section(QStringLiteral("Data Source="), 1).section(QLatin1Char(';'), 0, 0).trimmed();
    static const QRegularExpression bareNumber(QStringLiteral("^\\d+$"));
    std::set<QString> kept;
    QStringList offending;
    for (const WorkspaceWindow::EventLogLine& line : ws->eventLog()) {
        if (line.level != 2 && line.level != 3) continue;
        const QString text = Logger::WithoutLevelPrefix(line.text).trimmed();
        kept.insert(QString::number(line.level) + QStringLiteral(": ") + text.left(160));
        // A database file others may read is a warning the clerk acts on, naming the file.
        if (text.contains(QStringLiteral("poate fi citit si de alte conturi"))) continue;
        if (ids.contains(text) || bareNumber.match(text).hasMatch() || text.startsWith(QStringLiteral("RunAction [")) ||
            text.contains(QStringLiteral("Iesit cu succes din res2rst")) ||
            text.contains(QStringLiteral("ConnectionString=")) || (!source.isEmpty() && text.contains(source)))
            offending << QString::number(line.level) + QStringLiteral(": ") + text;
    }
    EXPECT_TRUE(offending.isEmpty()) << offending.join(QLatin1Char('\n')).toStdString();
    std::cout << "At the clerk's levels (2 Avertisment, 3 Informatie), " << kept.size() << " distinct lines:\n";
    for (const QString& k : kept) std::cout << "  " << k.toStdString() << "\n";
}

// The archive's item answers in the caption it shows at the time of the click.
TEST_F(MenuWalkTest, AnActionNotInTheProgramIsNamedByItsShownCaption) {
    const MenuEntry* archive = nullptr;
    for (const MenuEntry& e : WorkspaceMenu())
        if (e.id == QLatin1String("idConsArh")) archive = &e;
    ASSERT_TRUE(archive);
    modApp::RegisterWindow(QStringLiteral("frmC_SelLuna"), nullptr);
    session.host->window()->setMenuCaption(QStringLiteral("idConsArh"), QStringLiteral("Perioada curenta"));
    const MenuOutcome out = choose(*archive);
    RegisterProgramWindows();
    EXPECT_EQ(out.status, QStringLiteral("Optiunea Perioada curenta") + kNotAvailable);
}

}  // namespace

}  // namespace corvalt::app

// A clerk's day: the program kept open while every window of the menu tree is
// opened and closed again, round after round (twenty for the whole day), in one process (the real workspace
// and dispatcher, offscreen, on the fixture's small month). What a closed window
// made goes with it: after the first round (which fills the program's one-time
// caches) the live widgets come back to the same count every round, and the
// resident memory and the allocator's bytes in use stay within a small margin of
// their level then. Copies of the suite started at once share no folder.
#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPixmapCache>
#include <QProcess>
#include <QStandardPaths>

#include <iostream>
#include <map>
#include <unistd.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/tests/windows/ProgramTest.h"
#include "shell/modDeclaratii.h"

namespace corvalt::app {

using namespace corvalt::host;

namespace {

// A round opens every window once, some two seconds of processor time in the Debug
// build: the suite runs three (the first fills the one-time caches, the next two are
// held to it); CORVALT_CLERK_DAY_ROUNDS=20 runs the whole day.
int rounds() {
    const int asked = qEnvironmentVariableIntValue("CORVALT_CLERK_DAY_ROUNDS");
    return asked >= 2 ? asked : 3;
}
// However many rounds: what the allocator keeps of what was freed (the resident
// memory) and the bytes in use, which come back to their level of round 1.
constexpr double kResidentMarginMb = 4.0;
constexpr double kInUseMarginMb = 1.0;

// The process's resident memory in megabytes (/proc/self/statm: pages, resident second).
double residentMb() {
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> fields = f.readAll().simplified().split(' ');
    if (fields.size() < 2) return 0;
    return double(fields[1].toLongLong()) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The bytes the allocator has handed out and not had back, in megabytes; 0 where
// the C library does not say.
double inUseMb() {
#if defined(__GLIBC__)
    const struct mallinfo2 mi = mallinfo2();
    return double(mi.uordblks + mi.hblkhd) / (1024.0 * 1024.0);
#else
    return 0;
#endif
}

// The workspace's event log keeps its last lines (a few hundred a round here): a
// clerk's log is full by mid-morning, so the day is measured with it full, and its
// own growth, bounded by design, is not taken for what the windows keep.
void FillEventLog(WorkspaceWindow* ws) {
    for (int i = 0; i < 5000; ++i)
        ws->appendEventLog(QStringLiteral("corvalt"), 3,
                           QStringLiteral("Fereastra frmC_Exemplu deschisa din meniu (linia %1 a diminetii)").arg(i));
}

class ClerkDayTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        startWithEveryMenuItem();
    }
};

TEST_F(ClerkDayTest, EveryWindowOpenedAndClosedRoundAfterRoundLeavesNothingBehind) {
    WorkspaceWindow* ws = session.host->window();
    ws->findChild<QTreeWidget*>(QStringLiteral("trvMenu"))->expandAll();
    std::vector<MenuEntry> items;
    for (const MenuEntry& item : WorkspaceMenu())
        if (!item.group) items.push_back(item);
    ASSERT_FALSE(items.empty());

    struct Level {
        qsizetype widgets = 0;
        double memory = 0;
        double inUse = 0;
    };
    std::vector<Level> levels;
    int windows = 0;
    const int kRounds = rounds();
    FillEventLog(ws);
    for (int round = 1; round <= kRounds; ++round) {
        SCOPED_TRACE(round);
        for (const MenuEntry& item : items) {
            const qsizetype widgetsBefore = QApplication::allWidgets().size();
            const MenuOutcome out = choose(item);
            if (round == 1 && !out.window.isEmpty()) ++windows;
            ASSERT_TRUE(VisibleForms().empty()) << item.id.toStdString() << " left a window open";
            // After the first round every window finds what it keeps for the program's
            // life made already: whatever it makes goes with it.
            if (round > 1) {
                EXPECT_EQ(QApplication::allWidgets().size(), widgetsBefore)
                    << item.id.toStdString() << " (" << out.window.toStdString() << ") left widgets behind";
            }
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // What the test itself kept of the round (the boxes, the log lines, the trace),
        // and Qt's cache of drawn pixmaps, which fills up to its own limit (10 MB) over
        // the first rounds whatever the windows do.
        recorder.clear();
        QPixmapCache::clear();
#if defined(__GLIBC__)
        // Freed memory the allocator keeps for later goes back to the system first: the
        // resident memory then counts what is in use, not how the allocator's arenas
        // happened to fragment while other processes loaded the machine.
        malloc_trim(0);
#endif
        levels.push_back({QApplication::allWidgets().size(), residentMb(), inUseMb()});
        EXPECT_LE(ws->eventLog().size(), 5000);
    }
    const Level& first = levels.front();
    const Level& last = levels.back();
    std::cout << "A clerk's day: " << items.size() << " menu items (" << windows << " windows) a round, " << kRounds
              << " rounds; live widgets " << first.widgets << " after round 1, " << last.widgets << " after round "
              << kRounds << "; resident memory " << first.memory << " MB after round 1, " << last.memory
              << " MB after round " << kRounds << "; in use " << first.inUse << " MB after round 1, " << last.inUse
              << " MB after round " << kRounds << "\n";
    std::cout << "  resident memory after each round (MB):";
    for (const Level& l : levels) std::cout << " " << int(l.memory + 0.5);
    std::cout << "\n";
    for (size_t r = 1; r < levels.size(); ++r)
        EXPECT_EQ(levels[r].widgets, first.widgets) << "after round " << r + 1;
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer keeps what is freed out of use for a while, so the resident
    // memory says nothing here; its leak check at the end says more.
    (void)kResidentMarginMb;
    (void)kInUseMarginMb;
#else
    for (size_t r = 1; r < levels.size(); ++r) {
        EXPECT_LE(levels[r].memory, first.memory + kResidentMarginMb) << "after round " << r + 1;
        EXPECT_LE(levels[r].inUse, first.inUse + kInUseMarginMb) << "after round " << r + 1;
    }
#endif
}

// A window of the program that asks the clerk as it closes, as one with changes
// asks whether to keep them.
class AsksAsItCloses : public wfForm {
public:
    int answer = 0;

protected:
    bool QueryUnload() override {
        answer = wfCommon::MsgBoxEx(QStringLiteral("Salvati modificarile?"), QString(), 4 + 32);
        return true;
    }
};

// A window that came up a turn after the walk's double click is closed by the walk's
// second look (closeNewWindows), outside the double click's own calls: what it asks as
// it closes is answered there as in time, not shown with nobody to answer it (the
// walk would then wait in the box's loop until its time limit). The box has Da and
// Nu; the walk answers as Esc does, Nu (7).
TEST_F(ClerkDayTest, ALateWindowAskingAsItClosesIsAnsweredNotLeftWaiting) {
    namespace wt = corvalt::widgets::testing;
    const std::set<QWidget*> before = VisibleForms();
    // Were the box shown for real, nobody would answer it: closed here with its
    // text kept, so that the fault fails the test instead of hanging it.
    QStringList shown;
    const wt::WindowWatch onScreen([] { return wt::activeModal<wfMsgBox>(); },
                                   [&shown](QWidget* box) {
                                       shown << box->windowTitle();
                                       static_cast<wfMsgBox*>(box)->reject();
                                   },
                                   wt::WindowWatch::Each);
    auto* late = new AsksAsItCloses;
    late->setObjectName(QStringLiteral("frmC_Intarziat"));
    late->setAttribute(Qt::WA_DeleteOnClose);
    const QPointer<AsksAsItCloses> window(late);
    late->show();
    closeNewWindows(before);
    EXPECT_TRUE(shown.isEmpty()) << "a box was left on screen as the late window closed";
    ASSERT_TRUE(window);
    EXPECT_EQ(window->answer, 7);
    EXPECT_FALSE(window->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window) << "the window closed is deleted";
}

// The same with the program's own window. A unit on the Quervana edition of the
// production output (edition 254) has its production window (idRealiz), which is not
// modal, ask "Doriti sa recalculati realizarile ?" as it closes; the walk (which opens
// the standard edition) closes such a window in its second look, and with the second
// look's answers missing the box waited for a clerk until the walk's time limit. Its
// loading tells that the unit has no list of units of measure (a box of one button,
// answered as the walk answers it); its closing is answered Nu, so nothing is
// recalculated.
TEST_F(ClerkDayTest, TheQuervanaProductionWindowClosedInTheSecondLookIsAnsweredNotLeftWaiting) {
    namespace wt = corvalt::widgets::testing;
    const QString kAsksAsItCloses = QStringLiteral("Doriti sa recalculati realizarile ?");
    GCf_ModCReal = corvalt::Value(int32_t(254));
    ZorvexHost* host = session.host.get();
    host->data()->SetRights(host->user().account, QStringLiteral("idRealiz"), 14);
    const std::set<QWidget*> before = VisibleForms();
    QStringList shown;
    const wt::WindowWatch onScreen([] { return wt::activeModal<wfMsgBox>(); },
                                   [&shown](QWidget* box) {
                                       shown << box->findChild<QLabel*>(QStringLiteral("lblMsg"))->text();
                                       static_cast<wfMsgBox*>(box)->reject();
                                   },
                                   wt::WindowWatch::Each);
    {
        const wt::AnswerScope loading(walkAnswer);
        ASSERT_TRUE(host->window()->chooseMenuItem(QStringLiteral("idRealiz")));
        QCoreApplication::sendPostedEvents();
    }
    const QPointer<wfForm> window = wt::shownWindow<wfForm>(QStringLiteral("frmC_RealQuervana"));
    ASSERT_TRUE(window) << "the Quervana edition's window did not come up";
    ASSERT_FALSE(window->isModal());
    const qsizetype answeredBefore = walkAnswered().size();
    closeNewWindows(before);
    EXPECT_TRUE(shown.isEmpty()) << "left on screen as the window closed: "
                                 << shown.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(walkAnswered().mid(answeredBefore).contains(kAsksAsItCloses));
    EXPECT_TRUE(VisibleForms().empty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window) << "the window closed is deleted";
}

// A window that refuses to close keeps the walk in its loop, since the walk closes a
// modal window once: the health insurance declaration's window (idDeclSom, modal)
// refuses while a grid of the declarations is being edited (a flag the declarations'
// windows share, here left set as a window that went while editing would leave it).
// The walk fails naming the window once it has waited its bound (two seconds here),
// and goes on, instead of waiting in the window's loop until its time limit.
TEST_F(ClerkDayTest, AWindowThatRefusesToCloseFailsTheWalkInsteadOfKeepingItWaiting) {
    const MenuEntry* declaration = nullptr;
    for (const MenuEntry& item : WorkspaceMenu())
        if (item.id == QLatin1String("idDeclSom")) declaration = &item;
    ASSERT_TRUE(declaration);
    walkWaitMs = 2000;
    modDeclaratii::GridEditing = 1;
    MenuOutcome out;
    EXPECT_NONFATAL_FAILURE(out = choose(*declaration),
                            "idDeclSom: the walk waited over 2 s in the loop of corvalt::declarations::frmC_DeclSom1");
    EXPECT_EQ(out.window, QStringLiteral("frmC_DeclSom1"));
    EXPECT_TRUE(VisibleForms().empty());
    // The grid's edit ended: a window its opener kept closes now.
    modDeclaratii::GridEditing = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmC_DeclSom1")) {
            EXPECT_TRUE(w->close());
        }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Copies of this suite started at once (CTest's parts side by side, an engineer's
// four copies, another suite's windows) share no folder a user's program keeps:
// each process has its own home, configuration, data, cache, state, runtime and
// temporary folders, made before its main runs and removed when it ends. The walk
// writes its screen's description and its databases into the temporary folder and
// Qt and the host keep their settings in the others.
const char* const kUserFolders[] = {"HOME",           "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME",
                                    "XDG_STATE_HOME", "XDG_RUNTIME_DIR", "TMPDIR"};
const char* const kProcessFolder = "CORVALT_TEST_PROCESS_FOLDER";

// Every user folder, and what Qt makes of them, lies in the process's own folder;
// each is printed ("HOME=/...") for the copies below.
TEST(ProcessFolders, EveryUserFolderLiesInTheProcessOwn) {
    for (const char* name : kUserFolders) std::cout << name << "=" << qEnvironmentVariable(name).toStdString() << "\n";
    const QString own = qEnvironmentVariable(kProcessFolder);
    ASSERT_FALSE(own.isEmpty()) << "the process has no folder of its own";
    ASSERT_TRUE(QFileInfo(own).isDir()) << own.toStdString();
    const QString inside = QDir(own).absolutePath() + QLatin1Char('/');
    for (const char* name : kUserFolders) {
        const QString folder = qEnvironmentVariable(name);
        EXPECT_TRUE(folder.startsWith(inside)) << name << "=" << folder.toStdString();
        EXPECT_TRUE(QFileInfo(folder).isDir()) << name << "=" << folder.toStdString();
    }
    const struct {
        const char* what;
        QString path;
    } derived[] = {
        {"home", QDir::homePath()},
        {"temporary", QDir::tempPath()},
        {"configuration", QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)},
        {"data (the workspace's default folder)", QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)},
        {"cache", QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)},
        {"runtime", QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)},
    };
    for (const auto& d : derived) EXPECT_TRUE(d.path.startsWith(inside)) << d.what << ": " << d.path.toStdString();
}

// Two copies of the suite started at once, as CTest starts them (without this
// process's folder in their environment): every folder of each is its own, neither
// this process's nor the other's, and gone once the copy has ended.
TEST(ProcessFolders, CopiesStartedAtOnceShareNoneAndLeaveNone) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QString::fromLatin1(kProcessFolder));
    for (const char* sharding : {"GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX", "GTEST_SHARD_STATUS_FILE", "GTEST_OUTPUT"})
        env.remove(QString::fromLatin1(sharding));
    QProcess copies[2];
    for (QProcess& copy : copies) {
        copy.setProcessEnvironment(env);
        copy.setProcessChannelMode(QProcess::MergedChannels);
        copy.start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("--gtest_filter=ProcessFolders.EveryUserFolderLiesInTheProcessOwn")});
    }
    std::map<std::string, std::string> seen[2];
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(copies[i].waitForFinished(120000)) << "copy " << i + 1 << " did not end";
        const QString output = QString::fromLocal8Bit(copies[i].readAll());
        EXPECT_EQ(copies[i].exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(copies[i].exitCode(), 0) << output.toStdString();
        for (const QString& line : output.split(QLatin1Char('\n'))) {
            const qsizetype eq = line.indexOf(QLatin1Char('='));
            if (eq > 0) seen[i][line.left(eq).toStdString()] = line.mid(eq + 1).trimmed().toStdString();
        }
    }
    for (const char* name : kUserFolders) {
        SCOPED_TRACE(name);
        const std::string mine = qEnvironmentVariable(name).toStdString();
        const std::string first = seen[0][name], second = seen[1][name];
        ASSERT_FALSE(first.empty());
        ASSERT_FALSE(second.empty());
        EXPECT_NE(first, second) << "the two copies share " << first;
        EXPECT_NE(first, mine);
        EXPECT_NE(second, mine);
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(first))) << first << " left behind";
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(second))) << second << " left behind";
    }
}

}  // namespace

}  // namespace corvalt::app

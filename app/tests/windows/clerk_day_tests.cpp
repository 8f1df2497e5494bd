// A clerk's day: the program kept open while every window of the menu tree is
// opened and closed again, round after round (twenty for the whole day), in one process (the real workspace
// and dispatcher, offscreen, on the fixture's small month). What a closed window
// made goes with it: after the first round (which fills the program's one-time
// caches) the live widgets come back to the same count every round, and the
// resident memory and the allocator's bytes in use stay within a small margin of
// their level then.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QPixmapCache>

#include <iostream>
#include <unistd.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/tests/windows/ProgramTest.h"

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

}  // namespace

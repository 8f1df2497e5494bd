// A clerk's day: the program kept open while every window of the menu tree is
// opened and closed again, round after round (twenty for the whole day), in one process (the real workspace
// and dispatcher, offscreen, on the fixture's small month). What a closed window
// made goes with it: after the first round (which fills the program's one-time
// caches) the live widgets come back to the same count every round, and the
// resident memory stays within a small margin of its level then.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QPixmapCache>

#include <iostream>
#include <unistd.h>

#include "shell/tests/windows/ProgramTest.h"

using namespace corvalt::host;

namespace {

// A round opens every window once, some four seconds of processor time in the Debug
// build: the suite runs three (the first fills the one-time caches, the next two are
// held to it); CORVALT_CLERK_DAY_ROUNDS=20 runs the whole day.
int rounds() {
    const int asked = qEnvironmentVariableIntValue("CORVALT_CLERK_DAY_ROUNDS");
    return asked >= 2 ? asked : 3;
}
// The resident memory may grow by this much over the day: 4 MB, and 1 MB a round
// after the first. What stays of a round is held, and freed at the end: the lines of
// the workspace's event log (kept up to 5000), the icons' pixmaps, and what the
// allocator keeps of what was freed; some 0.8 MB a round of the 55 windows.
double memoryMarginMb(int rounds) {
    return 4.0 + 1.0 * (rounds - 1);
}

// The process's resident memory in megabytes (/proc/self/statm: pages, resident second).
double residentMb() {
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> fields = f.readAll().simplified().split(' ');
    if (fields.size() < 2) return 0;
    return double(fields[1].toLongLong()) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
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
    };
    std::vector<Level> levels;
    int windows = 0;
    const int kRounds = rounds();
    for (int round = 1; round <= kRounds; ++round) {
        SCOPED_TRACE(round);
        for (const MenuEntry& item : items) {
            const qsizetype widgetsBefore = QApplication::allWidgets().size();
            const MenuOutcome out = choose(item);
            if (round == 1 && !out.window.isEmpty()) ++windows;
            ASSERT_TRUE(VisibleForms().empty()) << item.id.toStdString() << " left a window open";
            // After the first round every window finds what it keeps for the program's
            // life made already: whatever it makes goes with it.
            if (round > 1)
                EXPECT_EQ(QApplication::allWidgets().size(), widgetsBefore)
                    << item.id.toStdString() << " (" << out.window.toStdString() << ") left widgets behind";
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // What the test itself kept of the round (the boxes, the log lines, the trace),
        // and Qt's cache of drawn pixmaps, which fills up to its own limit (10 MB) over
        // the first rounds whatever the windows do.
        recorder.clear();
        QPixmapCache::clear();
        levels.push_back({QApplication::allWidgets().size(), residentMb()});
    }
    const Level& first = levels.front();
    const Level& last = levels.back();
    std::cout << "A clerk's day: " << items.size() << " menu items (" << windows << " windows) a round, " << kRounds
              << " rounds; live widgets " << first.widgets << " after round 1, " << last.widgets << " after round "
              << kRounds << "; resident memory " << first.memory << " MB after round 1, " << last.memory
              << " MB after round " << kRounds << "\n";
    std::cout << "  resident memory after each round (MB):";
    for (const Level& l : levels) std::cout << " " << int(l.memory + 0.5);
    std::cout << "\n";
    for (size_t r = 1; r < levels.size(); ++r)
        EXPECT_EQ(levels[r].widgets, first.widgets) << "after round " << r + 1;
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer keeps what is freed out of use for a while, so the resident
    // memory says nothing here; its leak check at the end says more.
    (void)memoryMarginMb;
#else
    EXPECT_LE(last.memory, first.memory + memoryMarginMb(kRounds));
#endif
}

}  // namespace

// Every window opens, every time: the payroll lists' window, chosen from the menu after
// a month reset and after every other window of the menu was opened and closed, comes
// up on the screen, active, with its keys; and the key bar shows only the keys of the
// window that has the focus: a window not shown yet, or closed, has none there.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTreeWidget>
#include <QWindow>

#include "app/tests/windows/ProgramTest.h"

namespace corvalt::app {

using namespace corvalt::host;
namespace wt = corvalt::widgets::testing;

namespace {

// The captions of every key on the bar (F1 to F10 and the three after them, 21 to 23),
// "" for a key not shown.
QStringList barKeys(WorkspaceWindow* ws) {
    QStringList keys;
    for (int fx : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 21, 22, 23})
        keys << (ws->hotKeyVisible(fx) ? ws->hotKeyCaption(fx) : QString());
    return keys;
}

class WindowOpenTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        startWithEveryMenuItem();
        ws = session.host->window();
        ws->findChild<QTreeWidget*>(QStringLiteral("trvMenu"))->expandAll();
    }
    const MenuEntry& entry(const char* id) {
        for (const MenuEntry& e : WorkspaceMenu())
            if (e.id == QLatin1String(id)) return e;
        ADD_FAILURE() << id << " is not on the menu";
        return WorkspaceMenu().front();
    }
    // The item double-clicked in the menu tree; the window named `name` that it opens,
    // not modal: the one its opener registers, once it is on screen (the command
    // reaches the module on a later turn of the loop); null when none comes up.
    wfForm* open(const char* id, const QString& name) {
        session.host->data()->SetRights(session.host->user().account, QLatin1String(id), 14);
        DoubleClickItem(ws->findChild<QTreeWidget*>(QStringLiteral("trvMenu")), ws->menuItem(QLatin1String(id)));
        const auto opened = [&name]() -> wfForm* {
            wfForm* w = modApp::WindowInstance(name);
            return w && w->isVisible() && !w->IsClosed() ? w : nullptr;
        };
        (void)QTest::qWaitFor([&] { return opened() != nullptr; }, wt::kWaitMs);
        return opened();
    }
    WorkspaceWindow* ws = nullptr;
};

TEST_F(WindowOpenTest, ThePayrollListsOpenAfterAMonthResetAndADayOfWindows) {
    ASSERT_FALSE(HasFatalFailure());
    // The month reset: both questions answered yes, the calendar confirmed with F9.
    {
        recorder.answer = 6;
        // The calendar is modal: confirmed from inside its own loop, and gone when the
        // double click returns.
        QPointer<QWidget> shownCalendar;
        wt::WindowWatch calendar([] { return wt::activeModal(QStringLiteral("frmC_InitLuna")); },
                                 [&shownCalendar](QWidget* w) {
                                     shownCalendar = w;
                                     QWidget* f = QApplication::focusWidget();
                                     QTest::keyClick(f && f->window() == w ? f : w, Qt::Key_F9);
                                 });
        session.host->data()->SetRights(session.host->user().account, QStringLiteral("idInitLuna"), 14);
        DoubleClickItem(ws->findChild<QTreeWidget*>(QStringLiteral("trvMenu")), ws->menuItem(QStringLiteral("idInitLuna")));
        ASSERT_TRUE(calendar.waitActed()) << "the month's calendar did not come up";
        ASSERT_TRUE(QTest::qWaitFor([&] { return !shownCalendar || !shownCalendar->isVisible(); }, wt::kWaitMs));
        recorder.answer = 7;
        EXPECT_TRUE(recorder.boxed(QStringLiteral("S-a incheiat initializarea lunii"))) << "the month was not reset";
    }
    // Every other window of the menu opened and closed, twice.
    for (int round = 0; round < 2; ++round)
        for (const MenuEntry& item : WorkspaceMenu()) {
            if (item.group || item.id == QLatin1String("idInitLuna") || item.id == QLatin1String("idArhLuna") ||
                item.id == QLatin1String("idLsSal"))
                continue;
            (void)choose(item);
            ASSERT_TRUE(VisibleForms().empty()) << item.id.toStdString() << " stayed open";
        }
    EXPECT_EQ(barKeys(ws).join(QString()), QString()) << "a closed window's keys stayed on the bar";

    // The lists, twice: each time on the screen, in front, with its own keys.
    for (int time = 1; time <= 2; ++time) {
        SCOPED_TRACE(time);
        wfForm* lists = open("idLsSal", QStringLiteral("frmC_CfgLst1"));
        ASSERT_NE(lists, nullptr) << "\"Liste de salarizare\" did not come up";
        EXPECT_TRUE(QTest::qWaitForWindowExposed(lists)) << "the window is not on the screen";
        EXPECT_TRUE(QTest::qWaitForWindowActive(lists)) << "the window is not the active one";
        EXPECT_FALSE(lists->isMinimized());
        EXPECT_TRUE(lists->screen()->availableGeometry().intersects(lists->frameGeometry()));
        EXPECT_TRUE(ws->hotKeyVisible(10) && ws->hotKeyCaption(10).contains(QStringLiteral("Iesire")))
            << barKeys(ws).join(QLatin1Char('|')).toStdString();
        lists->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(QTest::qWaitFor([&] { return barKeys(ws).join(QString()).isEmpty(); }, wt::kWaitMs))
            << "its keys stayed after it closed: " << barKeys(ws).join(QLatin1Char('|')).toStdString();
    }
}

// Notes every window of the program that comes on the screen before it has its owner:
// shown by its own load, ahead of the opener that owns and places it. The opener's
// re-parenting takes it off the screen again and shows it once more, which a window
// manager still framing the first showing can leave unmapped, its keys on the bar.
class EarlyShowings : public QObject {
public:
    EarlyShowings() { qApp->installEventFilter(this); }
    ~EarlyShowings() override { qApp->removeEventFilter(this); }
    QStringList early;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && !event->spontaneous()) {
            auto* w = qobject_cast<wfForm*>(watched);
            if (w && w->isWindow() && !w->parentWidget() && !early.contains(w->objectName())) early << w->objectName();
        }
        return false;
    }
};

TEST_F(WindowOpenTest, EveryWindowOfTheMenuIsShownOnlyOnceItHasItsOwner) {
    ASSERT_FALSE(HasFatalFailure());
    EarlyShowings showings;
    for (const MenuEntry& item : WorkspaceMenu()) {
        if (item.group || item.id == QLatin1String("idInitLuna") || item.id == QLatin1String("idArhLuna")) continue;
        (void)choose(item);
    }
    EXPECT_TRUE(showings.early.isEmpty()) << "shown before their owner: "
                                          << showings.early.join(QStringLiteral(", ")).toStdString();
}

TEST_F(WindowOpenTest, TheBarShowsTheKeysOfTheWindowThatHasTheFocusOnly) {
    ASSERT_FALSE(HasFatalFailure());
    // A window made and prepared but not shown puts no key on the bar.
    {
        const modApp::WindowFactory make = modApp::WindowFactoryOf(QStringLiteral("frmC_CfgLst1"));
        ASSERT_TRUE(make);
        std::unique_ptr<wfForm> unshown(make());
        unshown->setAttribute(Qt::WA_DeleteOnClose, false);
        ASSERT_TRUE(unshown->Init());
        QApplication::processEvents();
        EXPECT_EQ(barKeys(ws).join(QString()), QString()) << "keys of a window not on the screen";
    }
    // Two windows: the bar follows the one in front; the keys of the one closed go with
    // it, the other's come back when it has the focus again.
    wfForm* places = open("idLocMunca", QStringLiteral("frmC_NLocM"));
    ASSERT_NE(places, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(places));
    ASSERT_TRUE(QTest::qWaitFor([&] { return ws->hotKeyVisible(8); }, wt::kWaitMs));
    const QStringList placesKeys = barKeys(ws);
    wfForm* lists = open("idLsSal", QStringLiteral("frmC_CfgLst1"));
    ASSERT_NE(lists, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(lists));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !ws->hotKeyVisible(8); }, wt::kWaitMs))
        << "the work places' F8 is on the lists' bar: " << barKeys(ws).join(QLatin1Char('|')).toStdString();
    // The lists print from the first key after F10 (21, "Tiparire").
    EXPECT_TRUE(ws->hotKeyVisible(21)) << barKeys(ws).join(QLatin1Char('|')).toStdString();
    lists->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::setActiveWindow(places);
    EXPECT_TRUE(QTest::qWaitFor([&] { return barKeys(ws) == placesKeys; }, wt::kWaitMs))
        << barKeys(ws).join(QLatin1Char('|')).toStdString() << " instead of "
        << placesKeys.join(QLatin1Char('|')).toStdString();
    // The window hidden by the program (not closed) takes its keys along as well.
    places->hide();
    EXPECT_TRUE(QTest::qWaitFor([&] { return barKeys(ws).join(QString()).isEmpty(); }, wt::kWaitMs))
        << barKeys(ws).join(QLatin1Char('|')).toStdString();
    places->close();
}

}  // namespace

}  // namespace corvalt::app

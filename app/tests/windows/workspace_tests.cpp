// The workspace across a restart and at its close box: it opens at the size it had,
// maximised when it was, and on the unit it showed, all kept in the settings'
// [Workspace]; closing it asks first while a window holds unsaved changes (No keeps
// everything open), and closes without a word when none does.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QSettings>
#include <QStatusBar>
#include <QTest>

#include <functional>

#include "app/tests/windows/ProgramTest.h"

namespace corvalt::app {

using namespace corvalt::host;
namespace wt = corvalt::widgets::testing;

namespace {

// How the clerk answers the program's question.
using Answer = std::function<void(QWidget* box)>;
Answer press(Qt::Key key) {
    return [key](QWidget* box) { QTest::keyClick(box, key); };
}
Answer clickOn(const QString& caption) {
    return [caption](QWidget* box) {
        for (auto* b : box->findChildren<QAbstractButton*>())
            if (b->text().remove(QLatin1Char('&')) == caption) return QTest::mouseClick(b, Qt::LeftButton);
        ADD_FAILURE() << "no button " << caption.toStdString();
    };
}

class WorkspaceTest : public ProgramTest {
protected:
    QString settingsFile() const { return session.dir.filePath(QStringLiteral("corvalt-host.ini")); }

    // The code table of the work places, opened from the menu tree.
    wfForm* openWorkPlaces() {
        ZorvexHost* host = session.host.get();
        const QString id = QStringLiteral("idLocMunca");
        host->data()->SetRights(host->user().account, id, 14);
        const std::set<QWidget*> before = VisibleForms();
        DoubleClickItem(host->window()->findChild<QTreeWidget*>(QStringLiteral("trvMenu")), host->window()->menuItem(id));
        wfForm* opened = nullptr;
        const bool shown = QTest::qWaitFor(
            [&] {
                for (QWidget* w : VisibleForms())
                    if (!before.count(w)) opened = qobject_cast<wfForm*>(w);
                return opened != nullptr;
            },
            wt::kWaitMs);
        EXPECT_TRUE(shown) << "the work places' window did not open";
        return opened;
    }

    // The workspace's close box; the program's questions answered by `answers` in
    // turn (each one a box; F10 when none is left), the boxes' texts noted.
    QStringList closeWorkspace(std::vector<Answer> answers) {
        QStringList asked;
        const wt::WindowWatch boxes([] { return wfCommon::OpenMsgBox(); },
                                    [&](QWidget* box) {
                                        // Answered once it is on the screen.
                                        if (!QTest::qWaitForWindowExposed(box)) return;
                                        QStringList texts;
                                        for (auto* l : box->findChildren<QLabel*>())
                                            if (!l->text().isEmpty()) texts << l->text();
                                        asked << texts.join(QLatin1Char('|'));
                                        const Answer answer = answers.empty() ? press(Qt::Key_F10) : answers.front();
                                        if (!answers.empty()) answers.erase(answers.begin());
                                        answer(box);
                                    },
                                    wt::WindowWatch::Each);
        session.host->window()->close();
        // The module answers the host's message on its own turn.
        EXPECT_TRUE(QTest::qWaitFor([&] { return fMain.isNull() || !asked.isEmpty(); }, wt::kWaitMs))
            << "the program neither ended nor asked";
        EXPECT_TRUE(QTest::qWaitFor([&] { return fMain.isNull() || !wfCommon::OpenMsgBox(); }, wt::kWaitMs))
            << "the question stayed open";
        QCoreApplication::sendPostedEvents();
        QApplication::processEvents();
        return asked;
    }
};

TEST_F(WorkspaceTest, KeepsItsSizeAndTheUnitAcrossARestart) {
    start();
    ASSERT_FALSE(HasFatalFailure());
    // The first start writes the unit it shows, though the clerk chose none.
    {
        QSettings s(settingsFile(), QSettings::IniFormat);
        EXPECT_EQ(s.value(QStringLiteral("Workspace/unit")).toInt(), corvalt::fixture::kUnit);
    }
    session.host->window()->resize(1111, 777);
    QApplication::processEvents();
    EXPECT_TRUE(closeWorkspace({}).isEmpty()) << "nothing was unsaved";
    ASSERT_TRUE(fMain.isNull()) << "the program did not end";
    EXPECT_FALSE(session.host->window()->isVisible());
    {
        QSettings s(settingsFile(), QSettings::IniFormat);
        EXPECT_EQ(s.value(QStringLiteral("Workspace/width")).toInt(), 1111);
        EXPECT_EQ(s.value(QStringLiteral("Workspace/height")).toInt(), 777);
        EXPECT_EQ(s.value(QStringLiteral("Workspace/unit")).toInt(), corvalt::fixture::kUnit);
    }
    // Started again on the same settings, the workspace is as it was left.
    session.host.reset();
    HostOptions o;
    o.settingsFile = settingsFile();
    {
        ZorvexHost again(o);
        EXPECT_EQ(again.window()->size(), QSize(1111, 777));
    }
    session.startHost();
    EXPECT_EQ(session.host->currentUnit(), corvalt::fixture::kUnit);
}

TEST_F(WorkspaceTest, KeepsItsMaximisedStateAcrossARestart) {
    start();
    ASSERT_FALSE(HasFatalFailure());
    session.host->window()->resize(1111, 777);
    session.host->window()->showMaximized();
    QApplication::processEvents();
    ASSERT_TRUE(session.host->window()->isMaximized());
    EXPECT_TRUE(closeWorkspace({}).isEmpty());
    ASSERT_TRUE(fMain.isNull()) << "the program did not end";
    {
        QSettings s(settingsFile(), QSettings::IniFormat);
        EXPECT_TRUE(s.value(QStringLiteral("Workspace/maximized")).toBool());
        // The size it comes back to when it is no longer maximised.
        EXPECT_EQ(s.value(QStringLiteral("Workspace/width")).toInt(), 1111);
        EXPECT_EQ(s.value(QStringLiteral("Workspace/height")).toInt(), 777);
    }
    session.host.reset();
    HostOptions o;
    o.settingsFile = settingsFile();
    {
        // Started again, it is shown maximised; brought back, it has the size it had.
        ZorvexHost again(o);
        again.window()->show();
        QApplication::processEvents();
        EXPECT_TRUE(again.window()->isMaximized());
        again.window()->showNormal();
        QApplication::processEvents();
        EXPECT_EQ(again.window()->size(), QSize(1111, 777));
        again.window()->close();
        QSettings s(settingsFile(), QSettings::IniFormat);
        EXPECT_FALSE(s.value(QStringLiteral("Workspace/maximized")).toBool()) << "closed not maximised";
    }
}

TEST_F(WorkspaceTest, MaximisedItsStatusLineStaysAboveTheKeys) {
    start();
    ASSERT_FALSE(HasFatalFailure());
    WorkspaceWindow* ws = session.host->window();
    QWidget* status = ws->findChild<QStatusBar*>();
    ASSERT_TRUE(status);
    const QRect keys = ws->keyBarArea();
    ASSERT_TRUE(keys.isValid());
    const auto statusOnScreen = [&] { return QRect(status->mapToGlobal(QPoint(0, 0)), status->size()); };
    // The window manager gives a maximised window the whole free area, the keys' strip
    // along its bottom too: the status line ends right above the strip.
    ws->showMaximized();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return ws->isMaximized() && ws->frameGeometry().bottom() >= keys.top() && !statusOnScreen().intersects(keys); },
        wt::kWaitMs))
        << "the status line reaches " << statusOnScreen().bottom() << ", the keys begin at " << keys.top();
    EXPECT_EQ(statusOnScreen().bottom(), keys.top() - 1);
    // Brought back, the window has all of itself again.
    ws->showNormal();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !ws->isMaximized() && ws->contentsRect() == ws->rect(); }, wt::kWaitMs));
}

TEST_F(WorkspaceTest, SettingsWithoutAUsableSizeOpenAtTheDefault) {
    const struct {
        const char* what;
        const char* lines;
    } cases[] = {{"no size", ""}, {"too small", "width=20\nheight=10\n"}, {"not numbers", "width=wide\nheight=tall\n"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile f(settingsFile());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray("[Workspace]\n") + c.lines);
        f.close();
        HostOptions o;
        o.settingsFile = settingsFile();
        ZorvexHost host(o);
        EXPECT_EQ(host.window()->size(), QSize(1000, 640));
    }
}

TEST_F(WorkspaceTest, CloseBoxAsksWhileAWindowHasUnsavedChanges) {
    start();
    ASSERT_FALSE(HasFatalFailure());
    wfForm* form = openWorkPlaces();
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->HasUnsavedChanges());
    // F8 "Adaug": a new work place is being typed.
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused && focused->window() == form ? focused : form, Qt::Key_F8);
    ASSERT_TRUE(QTest::qWaitFor([form] { return form->HasUnsavedChanges(); }, wt::kWaitMs));

    // No is the answer Enter gives; F10 and a click on it answer it too.
    const struct {
        const char* what;
        Answer answer;
    } refusals[] = {{"a click on Nu", clickOn(QStringLiteral("Nu"))},
                    {"F10", press(Qt::Key_F10)},
                    {"Enter", press(Qt::Key_Return)}};
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.what);
        const QStringList asked = closeWorkspace({r.answer});
        ASSERT_EQ(asked.size(), 1);
        EXPECT_TRUE(asked.front().contains(QStringLiteral("modificari nesalvate"))) << asked.front().toStdString();
        EXPECT_TRUE(asked.front().contains(form->windowTitle())) << asked.front().toStdString();
        EXPECT_FALSE(fMain.isNull()) << "the program ended";
        EXPECT_TRUE(form->isVisible());
        EXPECT_TRUE(session.host->window()->isVisible());
        EXPECT_TRUE(form->HasUnsavedChanges()) << "what was typed is kept";
    }
    // Yes (F9 "Da") gives the changes up: the program ends and the workspace closes.
    EXPECT_EQ(closeWorkspace({press(Qt::Key_F9)}).size(), 1);
    EXPECT_TRUE(fMain.isNull());
    EXPECT_FALSE(session.host->window()->isVisible());
}

TEST_F(WorkspaceTest, CloseBoxClosesAtOnceWhenNothingIsUnsaved) {
    start();
    ASSERT_FALSE(HasFatalFailure());
    wfForm* form = openWorkPlaces();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(closeWorkspace({}).isEmpty());
    EXPECT_TRUE(fMain.isNull());
    EXPECT_FALSE(session.host->window()->isVisible());
}

}  // namespace

}  // namespace corvalt::app

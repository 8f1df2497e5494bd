// The program as its entry builds it, for the suites that link every area: the
// registry of every area's windows, the host on a fixture database, the module
// started on the fixture's unit.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <optional>
#include <set>

#include "platform/host/HostData.h"
#include "platform/host/WorkspaceMenu.h"
#include "platform/host/WorkspaceWindow.h"
#include "platform/host/ZorvexHost.h"
#include "platform/widgets/testing/Answers.h"
#include "platform/widgets/testing/WindowWaits.h"
#include "schema/testing/Fixture.h"
#include "app/ProgramWindows.h"
#include "shell/modApp.h"
#include "shell/wfForm.h"
#include "shell/Globals.h"
#include "shell/wfActions.h"
#include "shell/wfMain.h"
#include "shell/wfMsgBox.h"
#include "shell/tests/ShellTestSupport.h"

namespace corvalt::app {

// Closes the modal windows that a window opens on its own way out (the insured
// persons' declaration opens the employer's annex as it closes), so that a walk
// closing the first window is not left inside the next one's loop. A window is
// closed from a posted call, outside the watch's own poll, and the innermost modal
// window first.
class NestedModalCloser {
public:
    NestedModalCloser(const std::set<QWidget*>& before, const QWidget* const& first)
        : watch_(
              [&before, &first]() -> QWidget* {
                  QWidget* w = QApplication::activeModalWidget();
                  if (!first || !w || w == first || before.count(w) || !qobject_cast<wfForm*>(w)) return nullptr;
                  return w;
              },
              [](QWidget* w) {
                  const QPointer<QWidget> window(w);
                  QTimer::singleShot(0, w, [window] {
                      if (window && window->isVisible()) window->close();
                  });
              },
              corvalt::widgets::testing::WindowWatch::Each) {}

private:
    corvalt::widgets::testing::WindowWatch watch_;
};

// Whatever the walk is left waiting in for one menu item (the loop of a window whose
// close was refused, of a box or a dialog that nobody answers), it waits at most
// `limitMs`: the test then fails naming the modal window it waits in (a box by its
// text) and ends that window's loop, so that the walk goes on to fail rather than
// wait until its time limit. It looks from whatever loop runs, as a window watch does.
class WalkWatchdog : public QObject {
public:
    WalkWatchdog(const QString& item, int limitMs) : item_(item), limitMs_(limitMs) {
        started_.start();
        timer_.setInterval(corvalt::widgets::testing::kPollMs);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { look(); });
        timer_.start();
    }

private:
    static QString describe(QWidget* w) {
        QString text = QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName();
        if (!w->windowTitle().isEmpty()) text += QStringLiteral(" \"") + w->windowTitle() + QLatin1Char('"');
        if (auto* message = w->findChild<QLabel*>(QStringLiteral("lblMsg")))
            text += QStringLiteral(": ") + message->text();
        return text;
    }
    void look() {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || started_.elapsed() < limitMs_) return;
        ADD_FAILURE() << item_.toStdString() << ": the walk waited over " << limitMs_ / 1000
                      << " s in the loop of " << describe(w).toStdString() << ", with nobody to end it";
        started_.restart();
        // A window whose close is refused again would keep the walk in its loop: it is
        // hidden and its loop ended as its closing ends it.
        if (auto* dialog = qobject_cast<QDialog*>(w)) {
            dialog->reject();
        } else if (!w->close()) {
            w->hide();
            if (auto* form = qobject_cast<wfForm*>(w)) emit form->closed();
        }
    }

    QString item_;
    int limitMs_;
    QElapsedTimer started_;
    QTimer timer_;
};

// The program's windows on screen.
inline std::set<QWidget*> VisibleForms() {
    std::set<QWidget*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<wfForm*>(w) && w->isVisible()) out.insert(w);
    return out;
}

// The program's window that is the active modal window and was not on screen
// before; null while there is none.
inline corvalt::widgets::testing::WindowWatch::Find NewModalForm(const std::set<QWidget*>& before) {
    return [&before]() -> QWidget* {
        QWidget* w = corvalt::widgets::testing::activeModal<wfForm>();
        return w && !before.count(w) ? w : nullptr;
    };
}

// A double click on the item, as the clerk chooses it in the menu tree.
inline void DoubleClickItem(QTreeWidget* tree, QTreeWidgetItem* item) {
    tree->scrollToItem(item);
    const QPoint at = tree->visualItemRect(item).center();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
}

// What one choice in the menu tree came to.
struct MenuOutcome {
    QString window;     // the window that came up
    QStringList boxes;  // the message boxes asked
    QString status;     // the status line after it
};

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(session.dir.isValid());
        modApp::SetProgramFolder(session.dir.filePath(QStringLiteral("prog")));
        QDir().mkpath(session.dir.filePath(QStringLiteral("prog")));
        recorder.install();
        RegisterProgramWindows();
    }
    void TearDown() override { session.end(); }
    void start() {
        auto conn = corvalt::fixture::CreateFixtureDatabase();
        const QString cs = conn->ConnectionString();
        conn->CloseConnection();
        session.writeSettings(cs);
        session.startHost();
        ASSERT_TRUE(wfMain::Main({QStringLiteral("corvalt"), QStringLiteral("7")}));
    }

    // The program started with every item of the menu shown and every question
    // declined (the month closing and reset stop at their first).
    void startWithEveryMenuItem() {
        recorder.answer = 7;
        start();
        if (::testing::Test::HasFatalFailure()) return;
        // The unit works with activities, subsections, the daily timesheet and the
        // production output, so that no item of the menu is hidden.
        GCf_CuActi = 1;
        GCf_CuSSec = 1;
        GCf_CuPontZi = 1;
        GCf_ModCReal = corvalt::Value(int32_t(255));
        modApp::EnableMenus(true);
    }

    // The item double-clicked in the menu tree with the user's every right on it; the
    // window that comes up is closed (a modal one from inside its own loop), the
    // program's message boxes are answered as F10 answers them, and what the window left to be
    // deleted is deleted.
    MenuOutcome choose(const corvalt::host::MenuEntry& item) {
        namespace wt = corvalt::widgets::testing;
        corvalt::host::ZorvexHost* host = session.host.get();
        corvalt::host::WorkspaceWindow* ws = host->window();
        const WalkWatchdog watchdog(item.id, walkWaitMs);
        host->data()->SetRights(host->user().account, item.id, 14);
        ws->setStatusText(QString());
        const size_t boxesBefore = recorder.boxes.size();
        const std::set<QWidget*> before = VisibleForms();
        const auto newForm = [&before]() -> QWidget* {
            for (QWidget* w : VisibleForms())
                if (!before.count(w)) return w;
            return nullptr;
        };
        MenuOutcome out;
        {
            const QWidget* first = nullptr;
            const NestedModalCloser nested(before, first);
            // A modal window is closed from inside its own loop once it is the active
            // modal window; one that is not modal is taken once the click has returned.
            const wt::WindowWatch modal(NewModalForm(before), [&out, &first](QWidget* w) {
                first = w;
                out.window = w->objectName();
                w->close();
            });
            const wt::AnswerScope boxes(walkAnswer);
            DoubleClickItem(ws->findChild<QTreeWidget*>(QStringLiteral("trvMenu")), ws->menuItem(item.id));
            QCoreApplication::sendPostedEvents();
            QApplication::processEvents();
        }
        if (QWidget* w = newForm()) out.window = w->objectName();
        if (QWidget* box = wfCommon::OpenMsgBox()) QTest::keyClick(box, Qt::Key_F10);
        closeNewWindows(before);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (size_t i = boxesBefore; i < recorder.boxes.size(); ++i) out.boxes << recorder.boxes[i].text;
        out.status = ws->statusText();
        return out;
    }

    // What the walk answers the program's own boxes: what Esc answers (the clerk who
    // only looks closes what asks); other questions are left to the scopes before.
    static std::optional<corvalt::widgets::Answer> walkAnswer(const corvalt::widgets::Question& q) {
        if (q.kind != corvalt::widgets::Question::Box || q.boxName != QLatin1String("wfMsgBox")) return std::nullopt;
        walkAnswered() << q.text;
        return corvalt::widgets::Answer{q.escapeButton, {}};
    }
    // The texts of the boxes the walk answered, in order, for the process's life.
    static QStringList& walkAnswered() {
        static QStringList texts;
        return texts;
    }

    // Closes the program's windows that came up since `before` and are still open: one
    // that came up after the double click's events (its load finished on a later turn
    // of the loop), or that a window opened as it went. What a window asks as it closes
    // is answered as the walk answers it in time, never left on screen with nobody to
    // answer it; what its closing opens modally is closed from inside its own loop.
    static void closeNewWindows(const std::set<QWidget*>& before) {
        const corvalt::widgets::testing::AnswerScope boxes(walkAnswer);
        for (QWidget* w : VisibleForms())
            if (!before.count(w)) {
                const QWidget* const closing = w;
                const NestedModalCloser nested(before, closing);
                w->close();
            }
    }

    // How long the walk may wait for one menu item before it fails (WalkWatchdog).
    int walkWaitMs = corvalt::widgets::testing::kWaitMs;
    HostSession session;
    HostRecorder recorder;
};

}  // namespace corvalt::app

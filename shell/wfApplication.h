// The program's application object. Every event of every window passes through its
// notify: a numbered error that a window's handler lets escape ends there, logged at
// error level with the window and the event it came from and shown in the program's
// box, and the program goes on with its next event, so that one slip in a handler
// does not end the clerk's session and lose what is typed in the other windows.
#pragma once

#include <QApplication>
#include <QString>

#include <functional>

#include "shell/ShellNames.h"

class QWidget;

namespace corvalt {
class Error;
}

namespace corvalt::shell {

class wfApplication : public QApplication {
public:
    wfApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // What follows the log line of an escaped error: by default the program's box
    // (only the log line while such a box is already up). The test mains put a test
    // failure in its place, so that a slip fails its test instead of waiting on a box.
    // An empty one restores the box; the previous one is returned.
    using Report = std::function<void(const corvalt::Error& error, const QString& context)>;
    static Report SetReport(Report report);

    // Where an error escaped: "<window>::<event>", with "(<control>)" when the event
    // went to a control of the window: "frmC_FB::KeyPress(DBtx_Nume)".
    static QString ContextOf(const QObject* receiver, const QEvent* event);
    // The log line and the report of an error that escaped a handler of `window`
    // (null: of none) at `context`. The windows' action dispatch calls it too, so that
    // an action's error ends before it would pass the toolkit's own code.
    static void ReportEscaped(const corvalt::Error& error, const QString& context, const QWidget* window);
};

}  // namespace corvalt::shell

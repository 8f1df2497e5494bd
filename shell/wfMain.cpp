/*
 * Starts and ends the module inside its host. Main parses the command line into the globals
 * CmdLineWords and ModuleCode, creates ZorvexObjects and fMain, and succeeds only if
 * modApp::OnInitApp does. The end takes two steps: PostEndSession posts a message to the main
 * window, and the handler registered at load asks MayEndSession before CloseModule tears down the
 * same globals.
 */
#include "shell/wfMain.h"

#include <QApplication>
#include <QCoreApplication>

#include "platform/host/HalmereMessageBox.h"
#include "platform/host/Logger.h"
#include "platform/host/Subclasser.h"
#include "platform/host/ZorvexWorkSpace.h"
#include "shell/FormDispatch.h"
#include "shell/Globals.h"
#include "shell/Session.h"
#include "shell/modApp.h"
#include "shell/wfActions.h"
#include "shell/wfForm.h"
#include "shell/wfMainForm.h"
#include "shell/wfZorvexInterface.h"
#include "shell/wfZorvexObjects.h"

namespace corvalt::shell {

using namespace corvalt::host;

namespace wfMain {

QString InvalidCommandLineText() {
    const QString crlf = QStringLiteral("\r\n");
    return QStringLiteral("ERROARE start modul.") + crlf + crlf +
           QStringLiteral("Corvalt=> [parseCmdLine] Parametru cod unic invalid.") + crlf + crlf +
           QStringLiteral("Contactati administratorul sistemului");
}

// Joins the arguments with blanks and splits them again, so one argument holding blanks becomes
// several words: "app" and "12  34" give app, 12, 34. An empty list still leaves one empty word at
// index 0.
bool parseCmdLine(const QStringList& arguments) {
    CmdLineWords.clear();
    CmdLineWords << (arguments.isEmpty() ? QString() : arguments.first());
    // The words as the command line's blanks and tabs separate them.
    const QString line = arguments.mid(1).join(QLatin1Char(' '));
    QString word;
    // The blank added at the end flushes the last word, which would otherwise stay in `word`.
    for (const QChar c : line + QLatin1Char(' ')) {
        if (c == u' ' || c == u'\t') {
            if (!word.isEmpty()) {
                // Index 0 is the executable, so size 11 means ten words are stored and an eleventh
                // is refused; the first ten stay in CmdLineWords.
                if (CmdLineWords.size() > 10) return false;
                CmdLineWords << word;
                word.clear();
            }
        } else {
            word += c;
        }
    }
    return true;
}

qint64 GetCodUnic() {
    return ModuleCode;
}

namespace {

// Connects the program's host hooks that nobody connected before.
void wireHost() {
    HostServices& h = Host();
    // Each hook is set only while empty, so one installed earlier keeps its place.
    if (!h.onLog)
        h.onLog = [](int level, const QString& m, const QString& c) { GlobalLogger().log(level, m, c); };
    if (!h.onMessageBox)
        h.onMessageBox = [](const QString& t, const QString& title, int flags) {
            return int(HalmereMessageBox(t, title, flags));
        };
    if (!h.onStatusText) h.onStatusText = [](const QString& t) { wfZorvexInterface::SetTextLCD(t); };
    if (!h.onExecLog) h.onExecLog = [](const QString& t) { modApp::WriteExecLog(t); };
    if (!h.onTraceOn) h.onTraceOn = [] { return modApp::IsTraceOn(); };
}

}  // namespace

bool Main(const QStringList& arguments) {
    // Comes first because a bad command line is already reported through the host's message box.
    wireHost();
    bool ok = parseCmdLine(arguments);
    if (ok) {
        bool isNumber = false;
        // toLongLong refuses text such as 12a and numbers beyond 64 bits; ModuleCode is then 0 and
        // the module does not start.
        ModuleCode = CmdLineWords.size() > 1 ? CmdLineWords[1].toLongLong(&isNumber) : 0;
        ok = CmdLineWords.size() > 1 && isNumber;
    }
    if (!ok) {
        Host().messageBox(InvalidCommandLineText(), QStringLiteral("Corvalt"), 16);
        return false;
    }

    ZorvexObjects = std::make_shared<wfZorvexObjects>();
    ZorvexObjects->CreateObject();

    const int level = wfZorvexInterface::GetZorvexLogLevel();
    GlobalLogger().setLogLevel(level);
    GlobalLogger().SecondaryLog().setLogLevel(GlobalLogger().LogLevel());
    GlobalLogger().AddConsumer(ZorvexObjects);

    wfZorvexInterface::SetTextLCD(QStringLiteral("Initializare Corvalt ."));
    fMain = new wfMainForm();

    // Starts at 1, so the main window is moved under the host only when the call sets 0.
    int32_t isolation = 1;
    ZorvexObjects->wrk()->ModuleIsolationLevel(isolation);
    if (isolation == 0) {
        if (QWidget* host = ZorvexObjects->wrk()->GetHostWindow()) fMain->setParent(host);
        GlobalLogger().SecondaryLog().logDebug(QStringLiteral("Apply ModuleIsolationLevel[0]"),
                                               QStringLiteral("wfMain::Main"));
    }

    if (modApp::OnInitApp()) {
        // The main window shows nothing of its own: it stays hidden and owns the windows.
        fMain->Tag = QStringLiteral("1");
        return true;
    }
    delete fMain.data();
    // Must precede the reset, which empties the pointer that names the consumer to remove.
    GlobalLogger().RemoveConsumer(ZorvexObjects);
    ZorvexObjects.reset();
    return false;
}

bool MayEndSession() {
    QStringList titles;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const auto* form = qobject_cast<wfForm*>(w);
        if (form && form->isVisible() && form->HasUnsavedChanges())
            titles << QStringLiteral("  - ") + (form->windowTitle().isEmpty() ? form->objectName() : form->windowTitle());
    }
    if (titles.isEmpty()) return true;
    // 292 is 256 + 32 + 4: Nu as the default button, the question icon, and the Da/Nu pair. Da
    // returns 6; Nu and Esc return 7, so the session goes on.
    const int16_t answer = wfCommon::MsgBoxEx(
        QStringLiteral("Ferestrele urmatoare au modificari nesalvate:\r\n") + titles.join(QStringLiteral("\r\n")) +
            QStringLiteral("\r\n\r\nIesiti din program fara sa le salvati ?"),
        QString(), 292, QStringLiteral("Corvalt"), 0);
    return answer == 6;
}

void CloseModule() {
    modApp::ReleaseApp();
    // Called from the main window's own message handler: it goes once that returns.
    QWidget* main = fMain.data();
    // Cleared now rather than when the deletion runs, so PostEndSession posts nothing to a window
    // about to go.
    fMain = nullptr;
    if (main) main->deleteLater();
    GlobalLogger().RemoveConsumer(ZorvexObjects);
    // The host learns that the module has gone when its client object goes.
    auto objects = std::move(ZorvexObjects);
    objects.reset();
}

void PostEndSession() {
    if (fMain) PostWindowMessage(fMain.data(), WM_MODULE_ENDSESSION, 0, 0);
}

}  // namespace wfMain

namespace {

// A window passes the end of the session to the main window, which ends it here
// (shell/FormDispatch.h); registered when the shell's library is loaded.
const bool kEndOfSessionRegistered = [] {
    FormDispatch::OnEndSessionRequest() = &wfMain::PostEndSession;
    FormDispatch::OnEndSession() = [] {
        if (wfMain::MayEndSession()) wfMain::CloseModule();
    };
    return true;
}();

}  // namespace

}  // namespace corvalt::shell

/*
 * Holds the connection to the host and turns the host's events into window messages. CreateObject
 * builds the two objects, connects their signals and registers the module; after that a signal
 * leaves in a global what its message cannot carry, and the receiving window picks it up. Those
 * globals hold one entry, so a second event arriving before the first is handled replaces it. Log
 * lines travel the other way, through writeToLog to the workspace.
 */
#include "shell/wfZorvexObjects.h"

#include <QCoreApplication>
#include <QWidget>

#include "platform/host/HalmereMessageBox.h"
#include "platform/host/Logger.h"
#include "platform/host/Subclasser.h"
#include "platform/host/ZorvexClient.h"
#include "platform/host/ZorvexWorkSpace.h"
#include "shell/Globals.h"
#include "shell/Session.h"

namespace corvalt::shell {

using namespace corvalt::host;

namespace {

QWidget* windowOf(wfZorvexObjects::WindowOf registered) {
    return registered ? registered() : nullptr;
}

}  // namespace

// Returned by reference so that the owner of the window can assign it. Being local to the
// function, the slot is ready even for a registration made while static objects are still being
// set up.
wfZorvexObjects::WindowOf& wfZorvexObjects::MainWindow() {
    static WindowOf window = nullptr;
    return window;
}

wfZorvexObjects::WindowOf& wfZorvexObjects::OpenMsgBox() {
    static WindowOf box = nullptr;
    return box;
}

wfZorvexObjects::wfZorvexObjects() = default;

wfZorvexObjects::~wfZorvexObjects() {
    // The client goes last: its end tells the host that the module has gone.
    wrk_.reset();
    // The explicit resets are needed: members are destroyed in reverse order of declaration, which
    // would end the client before the workspace.
    uClient_.reset();
}

void wfZorvexObjects::CreateObject() {
    const qint64 pid = QCoreApplication::applicationPid();
    if (!wrk_) {
        wrk_ = std::make_unique<ZorvexWorkSpace>();
        // The signals are connected before RegisterModule, so an event raised during registration
        // is not missed.
        connect(wrk_.get(), &ZorvexWorkSpace::axSendCommandBT, this, &wfZorvexObjects::onWorkspaceKey);
        connect(wrk_.get(), &ZorvexWorkSpace::axSendMessage, this, &wfZorvexObjects::onWorkspaceMessage);
        bool ok = false;
        wrk_->RegisterModule(ok, QStringLiteral("Corvalt"), pid, 0);
        // A refused registration still keeps the object, so a later CreateObject does not try
        // again; NoHost records the refusal.
        NoHost = !ok;
        if (!ok) HalmereMessageBox(QStringLiteral("Eroare initializare ZorvexWorkspace"), QString(), 0);
    }
    if (!uClient_) {
        uClient_ = std::make_unique<ZorvexClient>();
        connect(uClient_.get(), &ZorvexClient::axSendCommand, this, &wfZorvexObjects::onClientCommand);
        connect(uClient_.get(), &ZorvexClient::axSendMessage, this, &wfZorvexObjects::onClientMessage);
        // The answer goes back through the bool reference, so the slot has to run before the
        // signal returns; a queued call would come too late.
        connect(
            uClient_.get(), &ZorvexClient::TestRunModul, this, [](qint64, bool& run) { run = true; },
            Qt::DirectConnection);
        bool ok = false;
        uClient_->RegisterModule(ok, ModuleCode, QStringLiteral("Corvalt"), pid, 0);
    }
    prefix_ = {QStringLiteral("d} "), QStringLiteral("i} "), QStringLiteral("w} "), QStringLiteral("e} ")};
    GlobalLogger().logDebug(QStringLiteral("ZorvexObjects created"),
                            QStringLiteral("wfZorvexObjects::Initialize"));
}

void wfZorvexObjects::writeToLog(QString& logMsg, int& LogLevel, QString& Context) {
    if (!wrk_) return;
    // The clamp keeps the index inside prefix_: level 3 is written as host level 1 with "e} ", and
    // a stray 7 is treated as 3.
    const int level = std::clamp(LogLevel, 0, 3);
    wrk_->WriteEventLog(
        QStringLiteral("Corvalt"), 4 - level,
        prefix_[size_t(level)] + logMsg + QLatin1Char(' ') + Context + QStringLiteral("\r\n "), Context);
}

void wfZorvexObjects::onWorkspaceKey(qint64, int, QWidget* parent, int fx) {
    PostWindowMessage(parent, WM_WRKSPACE_KEY, fx, 0);
}

void wfZorvexObjects::onWorkspaceMessage(qint64, int message, std::intptr_t wParam, std::intptr_t lParam) {
    // The posted message has the fixed number WM_WRKSPACE_MSG and both its parameters are taken,
    // so the host's own number travels in PendingMessage. wParam also names the target window.
    PendingMessage = message;
    PostWindowMessage(WindowFromHandle(wParam), WM_WRKSPACE_MSG, wParam, lParam);
}

void wfZorvexObjects::onClientCommand(qint64, int item, int rights, int defaults, const QString& id,
                                      const QString& path) {
    // While the program's message box is open the command is lost, not queued.
    if (windowOf(OpenMsgBox())) return;
    // The fields are filled before the post, so the main window finds them complete. The two
    // rights values are narrowed to 16 bits.
    PendingAction.cod_unic_item = corvalt::Value(int32_t(item));
    PendingAction.tip_acces = int16_t(rights);
    PendingAction.tip_acces_default = int16_t(defaults);
    PendingAction.identificator_f = id;
    PendingAction.cale_interna = path;
    PostWindowMessage(windowOf(MainWindow()), WM_RUN_ACTION, 0, 0);
}

void wfZorvexObjects::onClientMessage(qint64, int message, std::intptr_t wParam, std::intptr_t lParam) {
    // Closing goes to an open message box first, because the box is what holds the program at that
    // moment. Other messages go to the main window even while a box is open.
    if (message == WM_CLOSE) {
        QWidget* box = windowOf(OpenMsgBox());
        PostWindowMessage(box ? box : windowOf(MainWindow()), WM_MODULE_ENDSESSION, wParam, lParam);
        return;
    }
    PendingMessage = message;
    PostWindowMessage(windowOf(MainWindow()), WM_CLIENT_MSG, wParam, lParam);
}

}  // namespace corvalt::shell

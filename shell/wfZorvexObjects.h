// The holder of the host's workspace and client objects. Their events never do
// work themselves: each stores what it carries (PendingAction, PendingMessage) and
// posts a window message, handled later by the main window or the window named.
// As the Logger's consumer it writes every log line to the host event log.
#pragma once

#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>

#include "data/ILogConsumer.h"
#include "shell/ShellNames.h"

namespace corvalt::host {
class ZorvexClient;
class ZorvexWorkSpace;
}  // namespace corvalt::host

class QWidget;

namespace corvalt::shell {

class wfZorvexObjects : public QObject, public stravon::ILogConsumer {
    Q_OBJECT
public:
    wfZorvexObjects();
    ~wfZorvexObjects() override;

    // Creates and registers the workspace and the client (each once).
    void CreateObject();

    corvalt::host::ZorvexWorkSpace* wrk() const { return wrk_.get(); }
    corvalt::host::ZorvexClient* uClient() const { return uClient_.get(); }

    // One entry of the host event log: level 0 (debug) becomes host level 4.
    void writeToLog(QString& logMsg, int& LogLevel, QString& Context) override;

    // The windows the events are posted to, registered from above when the shell's
    // library loads: the main window (wfMainForm.cpp) and the program's message box
    // while one is open (wfMsgBox.cpp). Each gives null when there is none.
    using WindowOf = QWidget* (*)();
    static WindowOf& MainWindow();
    static WindowOf& OpenMsgBox();

private:
    void onWorkspaceKey(qint64 code, int ctl, QWidget* parent, int fx);
    void onWorkspaceMessage(qint64 code, int message, std::intptr_t wParam, std::intptr_t lParam);
    void onClientCommand(qint64 code, int item, int rights, int defaults, const QString& id,
                         const QString& path);
    void onClientMessage(qint64 code, int message, std::intptr_t wParam, std::intptr_t lParam);

    std::unique_ptr<corvalt::host::ZorvexWorkSpace> wrk_;
    std::unique_ptr<corvalt::host::ZorvexClient> uClient_;
    std::array<QString, 4> prefix_;
};

}  // namespace corvalt::shell

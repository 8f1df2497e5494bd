// The host workspace: one per process. It reads the settings file, signs the user
// in, keeps the host's data (units, users, rights) in host tables of the database,
// draws the workspace window, and serves the module through the workspace and
// client objects (ZorvexWorkSpace, ZorvexClient), whose events it raises.
//
// The host user: on the embedded database the operating-system account; on the
// server option the account that signs in, whose password the database server
// checks. The password is held in memory for the run only (a module window may
// open a second connection with it) and is never written or logged.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/host/HostData.h"
#include "platform/host/HostSettings.h"
#include "platform/value/Value.h"

namespace stravon {
class DBConnection;
class ILogConsumer;
}  // namespace stravon

namespace corvalt::host {

class WorkspaceWindow;
class ZorvexClient;
class ZorvexWorkSpace;

struct HostOptions {
    // The settings file; empty: "corvalt-host.ini" in the host folder.
    QString settingsFile;
    // The host folder (its "Log/" holds the program's trace file); empty: the folder
    // of the settings file, or the user's data folder "corvalt/" when that is empty too.
    QString hostFolder;
    // Asks for the account (pre-filled) and the password on the server option; false
    // when the user gives up. `error` is the reason of the previous failed attempt.
    // Empty: the sign-in dialog.
    std::function<bool(QString& account, QString& password, const QString& error)> signIn;
    int signInAttempts = 3;
};

class ZorvexHost : public QObject {
    Q_OBJECT
public:
    explicit ZorvexHost(HostOptions options = {}, QObject* parent = nullptr);
    ~ZorvexHost() override;

    // The running host, or null. A host made while another runs stands in for it
    // until it goes.
    static ZorvexHost* instance();

    // Reads the settings, signs the user in and opens the host's data. False only when
    // the user gives up signing in; a database that cannot be opened leaves the host
    // running without data (no units, no rights), the reason in lastError() and in
    // the event log. Once it has succeeded, later calls change nothing.
    bool start();
    const QString& lastError() const { return lastError_; }

    WorkspaceWindow* window() const { return window_; }
    HostSettings& settings() { return *settings_; }
    // Null when the database could not be opened.
    HostData* data() { return data_.get(); }
    const HostUser& user() const { return user_; }
    bool serverMode() const { return serverMode_; }
    // With a trailing "/".
    const QString& hostFolder() const { return hostFolder_; }

    // ---- the module's registration ----
    bool registerWorkspace(ZorvexWorkSpace* workspace, const QString& name, qint64 processId);
    bool registerClient(ZorvexClient* client, qint64 code, const QString& name, qint64 processId);
    bool moduleRegistered() const { return !client_.isNull(); }
    qint64 moduleCode() const { return moduleCode_; }

    // ---- services behind the workspace and client calls ----
    void setStatusText(const QString& text);
    QString statusText() const;
    void showHotKeyCaption(int fx, const QString& caption);
    void hideHotKey(int fx);
    void enableHotKey(int fx, bool enabled);
    void setHotKeyFlag(int value) { hotKeyFlag_ = value; }
    int hotKeyFlag() const { return hotKeyFlag_; }
    void setActiveModuleWindow(QWidget* window);
    QWidget* activeModuleWindow() const { return activeWindow_; }
    QByteArray userRecord() const;
    QList<QByteArray> userRecords();
    void writeEventLog(const QString& source, int level, const QString& text, const QString& context = {});
    void setBusy(bool busy);
    bool busy() const;
    void showHelpTopic(const QString& topic);
    const QString& lastHelpTopic() const { return lastHelpTopic_; }
    int logLevel() const;
    int isolationLevel() const;
    void showProgress(int mode, int bar, int min, int max);
    void setProgressValue(int value);
    void setProgressText(const QString& text);
    void hideProgress();

    int32_t rights(const QString& actionId);
    QString userRole() const { return user_.role; }
    void setItemState(int32_t itemCode, int state);
    // The current unit's record (its name from byte 0); empty when there is no unit.
    QByteArray unitRecord();
    // 0 when there is no unit.
    int32_t currentUnit();
    void setCurrentUnit(int32_t code);
    // Stores the unit's name in the host's list and shows it in the workspace at once;
    // false when there is no such unit or the list cannot be written.
    bool setUnitName(int32_t code, const QString& name);
    void setMenuCaption(const QString& menuId, const QString& caption);
    void enableMenuItem(const QString& menuId, bool enabled);
    void setMenuItemHidden(const QString& menuId, bool hidden);
    // The parameters of the key; on the server option the account is the signed-in
    // one and the password the one typed at sign-in (empty on the embedded database).
    bool connectionParams(const QString& key, ConnectionParams& params, QString& password) const;
    // The workspace's open connection (null when none): a module working on the same
    // database shares its session rather than opening and reading the database again.
    std::shared_ptr<stravon::DBConnection> connection() const { return connection_; }
    int32_t uniqueCode() { return ++uniqueCounter_; }

    // ---- what the user does in the workspace ----
    // Sends the item's command to the module: code, item code, the user's rights on
    // the identifier, the item's default rights, the identifier and the menu path.
    // False when no module is registered or it says it does not run.
    bool sendMenuCommand(const QString& actionId);
    // Sends the function key to the module's active window.
    bool sendHotKey(int fx);
    // The workspace's own messages to the module (message 16 ends its session).
    void sendClientMessage(int message, std::intptr_t wParam = 0, std::intptr_t lParam = 0);
    void sendWorkspaceMessage(int message, std::intptr_t wParam = 0, std::intptr_t lParam = 0);
    // Asks the module to end; the workspace window closes when the module has gone
    // (its client object is destroyed), or at once when none is registered.
    void requestClose();

signals:
    void moduleEnded();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The key bar's window goes with the module's modal window, if one is up.
    void keyBarFollowsModal();
    void onModalVisibility(bool visible);
    void openData();
    // `error` is what the clerk reads; `detail` the engine's own text, for the event log.
    bool openConnection(const QString& account, const QString& password, QString& error, QString& detail,
                        std::shared_ptr<stravon::DBConnection>& out) const;
    void loadUser(const QString& account);
    void refreshUnits();
    void forwardControlKey(bool held);
    void onClientGone();
    // Writes the window's size and the current unit into the settings.
    void keepWorkspace();

    HostOptions options_;
    std::unique_ptr<HostSettings> settings_;
    QString hostFolder_;
    WorkspaceWindow* window_ = nullptr;
    std::shared_ptr<stravon::DBConnection> connection_;
    std::unique_ptr<HostData> data_;
    HostUser user_;
    QString password_;
    bool serverMode_ = false;
    QString lastError_;
    QList<QPointer<ZorvexWorkSpace>> workspaces_;
    QPointer<ZorvexClient> client_;
    const QObject* clientObject_ = nullptr;  // the registered client, to know its end
    std::shared_ptr<stravon::ILogConsumer> secondaryView_;
    qint64 moduleCode_ = 0;
    QString moduleName_;
    QPointer<QWidget> activeWindow_;
    QPointer<QWidget> keyBar_;
    QString lastHelpTopic_;
    int hotKeyFlag_ = 0;
    int32_t uniqueCounter_ = 0;
    int32_t currentUnit_ = 0;
    bool closePending_ = false;
    bool started_ = false;
    QPointer<ZorvexHost> previous_;
};

// What the clerk reads when the database server refuses the connection of `account`:
// what to change, in Romanian, for the engine's text (English, with its own numbers).
QString ConnectionFailureText(const QString& account, const QString& engineText);

// The operating-system account of the process, and its full name when the system
// knows one (empty otherwise).
QString SystemAccount();
QString SystemFullName();

}  // namespace corvalt::host

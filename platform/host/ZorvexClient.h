// The module's view of the host client: registration, rights, user role, menu
// item states, unit record and current unit, menu captions and switches, the
// connection parameters and unique codes. Its events: axSendCommand (a menu item
// chosen), axSendMessage (a message of the client; 16 ends the session),
// axInitDBObject and TestRunModul. "code" is the module code. Every call is harmless
// when no host runs: out values are cleared and ok is false.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <cstdint>

#include "platform/value/Value.h"

class QWidget;

namespace corvalt::host {

class ZorvexClient : public QObject {
    Q_OBJECT
public:
    explicit ZorvexClient(QObject* parent = nullptr);
    ~ZorvexClient() override;

    void RegisterModule(bool& ok, qint64 code, const QString& moduleName, qint64 processId, int32_t flags);

    // The user's bit mask on the identifier.
    void GetRights(qint64 code, const QString& actionId, int32_t& rights);
    void GetUserRole(qint64 code, QString& text);

    // 1 opened, 2 closed.
    void SetItemState(qint64 code, const corvalt::Value& itemCode, int32_t state);
    void SetActiveWindow(qint64 code, QWidget* window, qint64 processId);

    // The unit name as zero-terminated ANSI text at the start of the record.
    void GetUnitRecord(bool& ok, int32_t which, qint64 code, QByteArray& bytes);
    void GetCurrentUnit(bool& ok, int32_t which, qint64 code, corvalt::Value& value);
    // The module's unit took a new name: the host's list shows it.
    void SetUnitName(bool& ok, int32_t unit, qint64 code, const QString& name);

    void SetMenuCaption(qint64 code, const QString& menuId, const QString& caption);
    void EnableMenuItem(qint64 code, const QString& menuId, bool enabled);
    void SetMenuItemHidden(qint64 code, const QString& menuId, int32_t hidden);

    void GetConnectionParams(bool& ok, int32_t which, qint64 code, const QString& key, QString& database,
                             QString& address, QString& account, QString& password,
                             QString& connectionTemplate);

    // Unique per call; 0 when no host runs.
    void GetUniqueCode(int32_t& value);

signals:
    void axSendCommand(qint64 code, int itemCode, int rights, int defaultRights, const QString& actionId,
                       const QString& menuPath);
    void axSendMessage(qint64 code, int message, std::intptr_t wParam, std::intptr_t lParam);
    void axInitDBObject(const QString& user, const QString& password, const QString& domain,
                        const QString& server, const QString& databaseServer, int eventLevel);
    // Connected directly: the module sets `run`.
    void TestRunModul(qint64 code, bool& run);
};

}  // namespace corvalt::host

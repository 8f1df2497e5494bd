/*
 * Hands each module call to the running ZorvexHost and turns the answer into the caller's out
 * parameters. The host is looked up anew on each call and no state is kept here, so a client may
 * be created before the host is. Only registration passes the module code on; the other methods
 * accept it and leave it unused.
 */
#include "platform/host/ZorvexClient.h"

#include "platform/host/ZorvexHost.h"

namespace corvalt::host {

ZorvexClient::ZorvexClient(QObject* parent) : QObject(parent) {}

ZorvexClient::~ZorvexClient() = default;

void ZorvexClient::RegisterModule(bool& ok, qint64 code, const QString& moduleName, qint64 processId,
                                  int32_t) {
    auto* host = ZorvexHost::instance();
    // The one call that gives the host this object itself.
    ok = host && host->registerClient(this, code, moduleName, processId);
}

void ZorvexClient::GetRights(qint64, const QString& actionId, int32_t& rights) {
    auto* host = ZorvexHost::instance();
    rights = host ? host->rights(actionId) : 0;
}

void ZorvexClient::GetUserRole(qint64, QString& text) {
    auto* host = ZorvexHost::instance();
    text = host ? host->userRole() : QString();
}

void ZorvexClient::SetItemState(qint64, const corvalt::Value& itemCode, int32_t state) {
    auto* host = ZorvexHost::instance();
    // A code that is not a number is dropped before the conversion, so it cannot reach some item
    // by chance.
    if (!host || !itemCode.isNumeric()) return;
    host->setItemState(itemCode.toInt32(), state);
}

void ZorvexClient::SetActiveWindow(qint64, QWidget* window, qint64) {
    if (auto* host = ZorvexHost::instance()) host->setActiveModuleWindow(window);
}

void ZorvexClient::GetUnitRecord(bool& ok, int32_t, qint64, QByteArray& bytes) {
    auto* host = ZorvexHost::instance();
    bytes = host ? host->unitRecord() : QByteArray();
    // Success is judged by the bytes alone: an empty record counts as none.
    ok = !bytes.isEmpty();
}

void ZorvexClient::GetCurrentUnit(bool& ok, int32_t, qint64, corvalt::Value& value) {
    auto* host = ZorvexHost::instance();
    const int32_t unit = host ? host->currentUnit() : 0;
    // Unit 0 means no unit; the caller then gets an empty value, not the number 0.
    ok = unit != 0;
    value = ok ? corvalt::Value(unit) : corvalt::Value();
}

void ZorvexClient::SetUnitName(bool& ok, int32_t unit, qint64, const QString& name) {
    auto* host = ZorvexHost::instance();
    ok = host && host->setUnitName(unit, name);
}

void ZorvexClient::SetMenuCaption(qint64, const QString& menuId, const QString& caption) {
    if (auto* host = ZorvexHost::instance()) host->setMenuCaption(menuId, caption);
}

void ZorvexClient::EnableMenuItem(qint64, const QString& menuId, bool enabled) {
    if (auto* host = ZorvexHost::instance()) host->enableMenuItem(menuId, enabled);
}

void ZorvexClient::SetMenuItemHidden(qint64, const QString& menuId, int32_t hidden) {
    // Any value but 0 hides the item, -1 as well as 1.
    if (auto* host = ZorvexHost::instance()) host->setMenuItemHidden(menuId, hidden != 0);
}

void ZorvexClient::GetConnectionParams(bool& ok, int32_t, qint64, const QString& key, QString& database,
                                       QString& address, QString& account, QString& password,
                                       QString& connectionTemplate) {
    // Filled locally first, so all five out values are overwritten even when the call fails; the
    // caller has to look at ok before using them.
    ConnectionParams params;
    QString secret;
    auto* host = ZorvexHost::instance();
    ok = host && host->connectionParams(key, params, secret);
    database = params.database;
    address = params.address;
    account = params.account;
    password = secret;
    connectionTemplate = params.connectionTemplate;
}

void ZorvexClient::GetUniqueCode(int32_t& value) {
    auto* host = ZorvexHost::instance();
    value = host ? host->uniqueCode() : 0;
}

}  // namespace corvalt::host

#include "platform/host/ZorvexWorkSpace.h"

#include "platform/host/WorkspaceWindow.h"
#include "platform/host/ZorvexHost.h"

namespace corvalt::host {

ZorvexWorkSpace::ZorvexWorkSpace(QObject* parent) : QObject(parent) {}

ZorvexWorkSpace::~ZorvexWorkSpace() = default;

void ZorvexWorkSpace::RegisterModule(bool& ok, const QString& moduleName, qint64 processId, int32_t) {
    auto* host = ZorvexHost::instance();
    ok = host && host->registerWorkspace(this, moduleName, processId);
}

void ZorvexWorkSpace::SetTextLCD(qint64, int32_t, const QString& text) {
    if (auto* host = ZorvexHost::instance()) host->setStatusText(text);
}

void ZorvexWorkSpace::GetTextLCD(qint64, QString& text) {
    auto* host = ZorvexHost::instance();
    text = host ? host->statusText() : QString();
}

void ZorvexWorkSpace::ClearTextLCD(qint64) {
    if (auto* host = ZorvexHost::instance()) host->setStatusText(QString());
}

void ZorvexWorkSpace::ShowHotKeyCaption(qint64, int fx, const QString& caption) {
    if (auto* host = ZorvexHost::instance()) host->showHotKeyCaption(fx, caption);
}

void ZorvexWorkSpace::HideHotKey(qint64, int fx) {
    if (auto* host = ZorvexHost::instance()) host->hideHotKey(fx);
}

void ZorvexWorkSpace::EnableHotKey(qint64, int fx, bool enabled) {
    if (auto* host = ZorvexHost::instance()) host->enableHotKey(fx, enabled);
}

void ZorvexWorkSpace::SetHotKeyFlag(qint64, int32_t value) {
    if (auto* host = ZorvexHost::instance()) host->setHotKeyFlag(value);
}

void ZorvexWorkSpace::SetActiveWindow(qint64, int32_t, QWidget* window, qint64) {
    if (auto* host = ZorvexHost::instance()) host->setActiveModuleWindow(window);
}

QWidget* ZorvexWorkSpace::GetHostWindow() {
    auto* host = ZorvexHost::instance();
    return host ? host->window() : nullptr;
}

void ZorvexWorkSpace::GetKeyBarArea(QRect& area) {
    auto* host = ZorvexHost::instance();
    area = host && host->window() ? host->window()->keyBarArea() : QRect();
}

void ZorvexWorkSpace::ModuleIsolationLevel(int32_t& value) {
    auto* host = ZorvexHost::instance();
    value = host ? host->isolationLevel() : 1;
}

void ZorvexWorkSpace::GetUserRecord(bool& ok, QByteArray& bytes) {
    auto* host = ZorvexHost::instance();
    ok = host && !host->user().account.isEmpty();
    bytes = ok ? host->userRecord() : QByteArray();
}

void ZorvexWorkSpace::WriteEventLog(const QString& source, int32_t level, const QString& text,
                                    const QString& context) {
    if (auto* host = ZorvexHost::instance()) host->writeEventLog(source, level, text, context);
}

void ZorvexWorkSpace::SetBusy(int32_t busy) {
    if (auto* host = ZorvexHost::instance()) host->setBusy(busy != 0);
}

void ZorvexWorkSpace::GetHostFolder(QString& text) {
    auto* host = ZorvexHost::instance();
    text = host ? host->hostFolder() : QString();
}

void ZorvexWorkSpace::ShowHelpTopic(const QString& topic) {
    if (auto* host = ZorvexHost::instance()) host->showHelpTopic(topic);
}

void ZorvexWorkSpace::GetLogLevel(int32_t& level, int32_t) {
    auto* host = ZorvexHost::instance();
    level = host ? host->logLevel() : 0;
}

void ZorvexWorkSpace::ShowProgress(int32_t mode, int32_t bar, int32_t min, int32_t max) {
    if (auto* host = ZorvexHost::instance()) host->showProgress(mode, bar, min, max);
}

void ZorvexWorkSpace::SetProgressValue(int32_t value) {
    if (auto* host = ZorvexHost::instance()) host->setProgressValue(value);
}

void ZorvexWorkSpace::SetProgressText(const QString& text) {
    if (auto* host = ZorvexHost::instance()) host->setProgressText(text);
}

void ZorvexWorkSpace::HideProgress() {
    if (auto* host = ZorvexHost::instance()) host->hideProgress();
}

void ZorvexWorkSpace::GetUsers(int32_t& count, QList<QByteArray>& records) {
    auto* host = ZorvexHost::instance();
    records = host ? host->userRecords() : QList<QByteArray>();
    count = int32_t(records.size());
}

}  // namespace corvalt::host

/*
 * Reads and writes the host's INI file through one QSettings object and turns a connection
 * template into a connection string. Constructing HostSettings also narrows the umask of the whole
 * process, before the settings file can be created. Setters change the values held by QSettings,
 * which reach the file at sync or when QSettings writes them by itself. Getters tolerate a file
 * edited by hand: a missing or unreadable number gives a default.
 */
#include "platform/host/HostSettings.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStringList>

#include <sys/stat.h>

#include <algorithm>

namespace corvalt::host {

namespace {
const QString kWorkspace = QStringLiteral("Workspace");
}

// The mask takes away every group and other bit at creation: a requested 0666 becomes 0600, and
// 0777 becomes 0700. Files that already exist keep their permissions.
void KeepNewFilesPrivate() {
    ::umask(S_IRWXG | S_IRWXO);
}

// One bit of the six is enough: 0640 gives true, 0600 false. A missing file counts as not open.
bool OpenToOthers(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) return false;
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                            QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                            QFileDevice::WriteOther | QFileDevice::ExeOther;
    return (info.permissions() & others) != 0;
}

// The settings are the first file the host writes: from here on the files are private.
HostSettings::HostSettings(const QString& path) : path_(path) {
    KeepNewFilesPrivate();
    settings_ = std::make_unique<QSettings>(path, QSettings::IniFormat);
}

// Defined here because the header only declares QSettings, and the unique_ptr needs the complete
// type to delete it.
HostSettings::~HostSettings() = default;

QString HostSettings::text(const QString& key) const {
    // A folder such as /srv/a,b arrives as a list of two, for which toString would give an empty
    // text.
    const QVariant v = settings_->value(key);
    // An unquoted value with commas reads as a list: join it back.
    if (v.typeId() == QMetaType::QStringList) return v.toStringList().join(QLatin1Char(','));
    return v.toString();
}

bool HostSettings::connectionParams(const QString& key, ConnectionParams& out) const {
    // QSettings reads a slash as a step into a nested group, so a key with one could not name a
    // top-level section.
    if (key.isEmpty() || key.contains(QLatin1Char('/')) || key.contains(QLatin1Char('\\'))) return false;
    if (!settings_->childGroups().contains(key)) return false;
    // Filled apart from the caller's structure, so that out stays untouched when the answer is
    // false.
    ConnectionParams p;
    p.database = text(key + QStringLiteral("/database"));
    p.address = text(key + QStringLiteral("/address"));
    p.account = text(key + QStringLiteral("/account"));
    p.connectionTemplate = text(key + QStringLiteral("/template"));
    if (p.connectionTemplate.trimmed().isEmpty()) return false;
    out = p;
    return true;
}

void HostSettings::setConnectionParams(const QString& key, const ConnectionParams& params) {
    // The group has to be closed again below, or later Workspace keys would be read and written
    // inside this section.
    settings_->beginGroup(key);
    settings_->setValue(QStringLiteral("database"), params.database);
    settings_->setValue(QStringLiteral("address"), params.address);
    settings_->setValue(QStringLiteral("account"), params.account);
    settings_->setValue(QStringLiteral("template"), params.connectionTemplate);
    settings_->endGroup();
}

int HostSettings::currentUnit() const {
    return settings_->value(kWorkspace + QStringLiteral("/unit"), 0).toInt();
}

void HostSettings::setCurrentUnit(int code) {
    settings_->setValue(kWorkspace + QStringLiteral("/unit"), code);
}

QSize HostSettings::workspaceSize() const {
    // A missing or non-numeric value leaves its flag false. 1000 by 640 is accepted; 80 by 640
    // gives the invalid size.
    bool okW = false, okH = false;
    const int w = settings_->value(kWorkspace + QStringLiteral("/width")).toInt(&okW);
    const int h = settings_->value(kWorkspace + QStringLiteral("/height")).toInt(&okH);
    // A size no window can have is no size.
    if (!okW || !okH || w < 100 || h < 100 || w > 100000 || h > 100000) return QSize();
    return QSize(w, h);
}

void HostSettings::setWorkspaceSize(const QSize& size) {
    // Only negative sizes are stopped here; a size of 0 by 0 is stored, and workspaceSize rejects
    // it when read.
    if (!size.isValid()) return;
    settings_->setValue(kWorkspace + QStringLiteral("/width"), size.width());
    settings_->setValue(kWorkspace + QStringLiteral("/height"), size.height());
}

bool HostSettings::workspaceMaximized() const {
    return settings_->value(kWorkspace + QStringLiteral("/maximized"), false).toBool();
}

void HostSettings::setWorkspaceMaximized(bool maximized) {
    settings_->setValue(kWorkspace + QStringLiteral("/maximized"), maximized);
}

int HostSettings::logLevel() const {
    bool ok = false;
    const int v = settings_->value(kWorkspace + QStringLiteral("/logLevel"), 3).toInt(&ok);
    // A stored 9 reads as 4, a 0 as 1, and a text that is no number as 3.
    return ok ? std::clamp(v, 1, 4) : 3;
}

void HostSettings::setLogLevel(int level) {
    settings_->setValue(kWorkspace + QStringLiteral("/logLevel"), std::clamp(level, 1, 4));
}

int HostSettings::isolationLevel() const {
    bool ok = false;
    const int v = settings_->value(kWorkspace + QStringLiteral("/isolation"), 1).toInt(&ok);
    // No range is applied, unlike the log level: a stored 7 comes back as 7.
    return ok ? v : 1;
}

void HostSettings::setIsolationLevel(int level) {
    settings_->setValue(kWorkspace + QStringLiteral("/isolation"), level);
}

QString HostSettings::exportFolder() const {
    // Trimmed, so that a value of blanks alone counts as not set.
    return text(kWorkspace + QStringLiteral("/exportFolder")).trimmed();
}

void HostSettings::setExportFolder(const QString& folder) {
    settings_->setValue(kWorkspace + QStringLiteral("/exportFolder"), folder);
}

QString HostSettings::restoreKey() const {
    return text(kWorkspace + QStringLiteral("/restoreKey"));
}

QString HostSettings::pluginFolder() const {
    return text(kWorkspace + QStringLiteral("/pluginFolder")).trimmed();
}

void HostSettings::sync() {
    settings_->sync();
}

// Markers other than these three stay in the text as they are.
QString FillConnectionTemplate(const QString& connectionTemplate, const ConnectionParams& params) {
    QString s = connectionTemplate;
    s.replace(QStringLiteral("{DB_NAME}"), params.database, Qt::CaseInsensitive);
    s.replace(QStringLiteral("{DB_ADDR}"), params.address, Qt::CaseInsensitive);
    s.replace(QStringLiteral("{DB_CONT}"), params.account, Qt::CaseInsensitive);
    return s;
}

bool IsServerTemplate(const QString& connectionTemplate) {
    // The setting must stand whole between semicolons or the ends of the text: "Data Source=x;
    // provider = postgresql" matches, "Provider=PostgreSQLX" does not.
    static const QRegularExpression provider(QStringLiteral("(^|;)\\s*Provider\\s*=\\s*PostgreSQL\\s*(;|$)"),
                                             QRegularExpression::CaseInsensitiveOption);
    return provider.match(connectionTemplate).hasMatch();
}

}  // namespace corvalt::host

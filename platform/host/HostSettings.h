// The host's settings file (INI): the connection parameters of each connection
// key (the program asks for the key "CORV") and the workspace's own choices.
//
//   [CORV]
//   database=/srv/corvalt/corvalt.db
//   address=
//   account=
//   template="Provider=SQLite;Data Source={DB_NAME};"
//
//   [Workspace]
//   unit=1            the current unit (the last one the workspace showed)
//   width=1000        the workspace window's size when it last closed
//   height=640
//   logLevel=3        the host's log level and the event log's, 1 (errors) to 4
//                     (everything: the SQL statements and traces); 3 is "Informatie"
//   isolation=1       ModuleIsolationLevel; 0 puts the module's main window in the workspace
//   exportFolder=     the folder the work place's month export and import start in
//                     (empty: the user's home)
//   restoreKey=       the key of the restore-script window's access code (empty: every
//                     answer is refused); read only, never written, logged or shown
//   pluginFolder=     the folder of the plug-ins, when not the one beside the program
//                     (relative: to this file's folder); read only
//
// A value holding ";" is written between double quotes: unquoted, the ";" would
// begin a comment. No password is ever kept here: the database server checks it (or the engine's own
// password file serves) and a password typed at sign-in stays in memory only.
#pragma once

#include <QSize>
#include <QString>

#include <memory>

class QSettings;

namespace corvalt::host {

struct ConnectionParams {
    QString database;
    QString address;
    QString account;
    QString connectionTemplate;
};

// From the call on, every file and folder the program creates is its user's only (0600,
// folders 0700) whatever umask it was started with: the database and its side files,
// the settings, the logs, the dumps and the exports hold payroll data.
void KeepNewFilesPrivate();
// True when an account other than the owner may read or write the file.
bool OpenToOthers(const QString& path);

class HostSettings {
public:
    explicit HostSettings(const QString& path);
    ~HostSettings();
    HostSettings(const HostSettings&) = delete;
    HostSettings& operator=(const HostSettings&) = delete;

    const QString& path() const { return path_; }

    // False when the file has no such section or the section has no template.
    bool connectionParams(const QString& key, ConnectionParams& out) const;
    void setConnectionParams(const QString& key, const ConnectionParams& params);

    int currentUnit() const;  // 0 when not set
    void setCurrentUnit(int code);
    // The workspace window's size; invalid when not set or not a usable size.
    QSize workspaceSize() const;
    void setWorkspaceSize(const QSize& size);
    // Whether the workspace window was maximised (the size above is the one it comes
    // back to); false when not set.
    bool workspaceMaximized() const;
    void setWorkspaceMaximized(bool maximized);
    int logLevel() const;  // 3 when not set; kept within 1..4
    void setLogLevel(int level);
    int isolationLevel() const;  // 1 when not set
    void setIsolationLevel(int level);
    QString exportFolder() const;  // empty when not set
    void setExportFolder(const QString& folder);
    QString restoreKey() const;  // empty when not set
    QString pluginFolder() const;  // empty when not set

    // Writes pending changes to the file.
    void sync();

private:
    QString text(const QString& key) const;

    QString path_;
    std::unique_ptr<QSettings> settings_;
};

// The connection string of the parameters: every "{DB_NAME}", "{DB_ADDR}" and
// "{DB_CONT}" of the template (any letter case) replaced by the database, the
// address and the account.
QString FillConnectionTemplate(const QString& connectionTemplate, const ConnectionParams& params);

// True when the template opens the server engine (Provider=PostgreSQL).
bool IsServerTemplate(const QString& connectionTemplate);

}  // namespace corvalt::host

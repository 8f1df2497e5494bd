// The program's entry: the workspace with the module inside it. `corvalt <module
// code>` starts the host workspace (the embedded database by default: the file
// named by CORVALT_DB, or corvalt.db in the host folder, ~/.local/share/corvalt/),
// registers the module and runs its start-up; the program ends when the workspace
// closes, or at once when the start-up fails. Nothing here depends on where the
// program is installed: the plug-ins are found from the program's own folder
// (shell/PluginLoader).
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

#include <cstdio>

#include "platform/host/HostSettings.h"
#include "platform/host/WorkspaceWindow.h"
#include "platform/host/ZorvexHost.h"
#include "platform/widgets/ComboLists.h"
#include "shell/Session.h"
#include "shell/modApp.h"
#include "shell/wfApplication.h"
#include "shell/wfMain.h"

namespace corvalt::app {

namespace {

// The embedded database file; empty (with the message) when CORVALT_DB names no file.
// Without it, the file beside the settings in the host folder (the user's data
// folder, $XDG_DATA_HOME/corvalt/ when that is set).
QString defaultDatabase(const QString& hostFolder, QString* error) {
    const QByteArray fromEnvironment = qgetenv("CORVALT_DB");
    if (!fromEnvironment.isEmpty())
        return modApp::EmbeddedDatabasePath(QString::fromLocal8Bit(fromEnvironment), error);
    return QDir(hostFolder).filePath(QStringLiteral("corvalt.db"));
}

}  // namespace

int corvaltMain(int argc, char** argv) {
    corvalt::host::KeepNewFilesPrivate();
    // A numbered error that a window's handler lets escape is logged and shown, and the
    // program goes on.
    wfApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Corvalt"));
    // Every combo box of the program opens its list below its box.
    QApplication::setStyle(corvalt::widgets::NewListsBelowStyle());
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);

    corvalt::host::ZorvexHost host;
    // A new installation works on the embedded database with the built-in template.
    corvalt::host::ConnectionParams params;
    if (!host.settings().connectionParams(QStringLiteral("CORV"), params) ||
        !qEnvironmentVariableIsEmpty("CORVALT_DB")) {
        QString error;
        params.database = defaultDatabase(host.hostFolder(), &error);
        if (params.database.isEmpty()) {
            // Nothing is created under a name that was meant as a server's address.
            fprintf(stderr, "%s\n", error.toLocal8Bit().constData());
            if (QGuiApplication::platformName() != QLatin1String("offscreen"))
                QMessageBox::critical(nullptr, QStringLiteral("Corvalt"), error);
            return 1;
        }
        params.connectionTemplate = QString::fromLatin1(modApp::kBuiltInTemplate);
        QDir().mkpath(QFileInfo(params.database).absolutePath());
        host.settings().setConnectionParams(QStringLiteral("CORV"), params);
        host.settings().sync();
    }
    if (!host.start()) return 1;
    host.window()->show();

    if (!wfMain::Main(arguments)) return 1;
    QObject::connect(&host, &corvalt::host::ZorvexHost::moduleEnded, &app, &QApplication::quit);
    const int code = app.exec();
    modApp::FlushExecLog();
    return code;
}

}  // namespace corvalt::app

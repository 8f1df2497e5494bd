// The program's entry inside the host workspace: the command line, the host
// objects, the log level, the main window and the initialisation, and the end of
// the session.
#pragma once

#include <QStringList>

#include "shell/ShellNames.h"

namespace corvalt::shell {

namespace wfMain {

// Splits the words after the executable into CmdLineWords (index 0 the executable);
// false when there are more than ten words.
bool parseCmdLine(const QStringList& arguments);
qint64 GetCodUnic();
// The whole start-up; true when the module reached its ready state. `arguments`
// are the process's words, the executable first.
bool Main(const QStringList& arguments);
// Whether the session may end: true when no open window has unsaved changes, or
// when the clerk answers Yes to leaving them unsaved.
bool MayEndSession();
// ReleaseApp, then unload the main window and release the host objects.
void CloseModule();
// Posts WM_MODULE_ENDSESSION to the main window when it exists.
void PostEndSession();

// The text of the box shown for an invalid command line.
QString InvalidCommandLineText();

}  // namespace wfMain

}  // namespace corvalt::shell

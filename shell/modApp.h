// The module's session: the initialisation OnInitApp, the host menu switches,
// the action dispatcher RunAction with its openers, the end of the session and the
// host message diagnostic (the SQL trace is shell/ExecLog.h).
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/value/Value.h"
#include "shell/ExecLog.h"
#include "shell/ShellNames.h"

namespace corvalt::shell {

class wfForm;

}  // namespace corvalt::shell

namespace stravon {
class DBStatement;
}  // namespace stravon

namespace corvalt::shell {

namespace modApp {

bool OnInitApp();
void ReleaseApp();
void EnableMenus(bool enabled);
void EnableWriteMenus(bool enabled);
// The unit's name was created or changed: the globals and the host's unit list
// take it at once, so the workspace and the captions of the windows opened from now
// on show it without a restart.
void UnitNamed(const QString& name);
bool HasAccessVIP(const QString& id, int32_t rights);
bool HasAccessLM(const QString& id, int32_t rights);
void OnZorvexMessage(int source, int32_t message, std::intptr_t wParam, std::intptr_t lParam);

void RunAction(const corvalt::Value& aCod, const QString& aId, const QString& aPath, int32_t aTipAccess,
               int32_t aDefaAccess);
// The action whose window the dispatcher is creating, for a window that serves several.
QString OpeningAction();

// The right mask the dispatcher tests for an identifier (0 for identifiers it
// does not test, -1 for identifiers it does not know).
int32_t RightMaskOf(const QString& aId);
// Every identifier the dispatcher knows, in its order of comparison.
QStringList ActionIdentifiers();
// The window the dispatcher opens for an identifier (its first, where the
// configuration chooses among several); empty for the operations that open none
// and for identifiers it does not know.
QString ActionWindow(const QString& aId);
// The caption of the menu item the clerk chose for the identifier: the workspace's
// item as shown, else the last caption of the host's path, else the menu's own
// caption, else the identifier.
QString MenuCaptionOf(const QString& aId, const QString& aPath);
// The status line's answer to an action whose window or routine is not in the
// program: "Optiunea " + the item's caption + " nu este inca disponibila ...".
void NotAvailable(const QString& aId, const QString& aPath);

// Windows register their class under the window name the dispatcher opens
// ("frmC_Pontaj"); an identifier whose window has not registered answers in the
// status line that it is not available.
using WindowFactory = std::function<wfForm*()>;
void RegisterWindow(const QString& windowName, WindowFactory factory);
// The open instance of a window, or null.
wfForm* WindowInstance(const QString& windowName);
// The factory registered for a window name, or an empty one.
WindowFactory WindowFactoryOf(const QString& windowName);
// The subsystems that open their own windows (the code tables, the time codes,
// the declarations) register an opener for their action identifier; the
// dispatcher hands it the menu record and opens nothing itself.
using ActionOpener = std::function<void(const corvalt::Value& aCod, const QString& aId, const QString& aPath,
                                        int32_t aTipAccess, int32_t aDefaAccess)>;
void RegisterOpener(const QString& aId, ActionOpener opener);
// Records an open instance made by an opener, so that WindowInstance finds it.
void RegisterInstance(const QString& windowName, wfForm* window);
// The same for the one instance of a window opened from the menu: it is reused while
// it is open and goes when it closes. A window that stays after its closing for an
// opener that reads it afterwards (WA_DeleteOnClose off) has the menu as that opener
// here: nothing reads it once it has closed, and a closed window is never shown again.
void RegisterMenuWindow(const QString& windowName, wfForm* window);

// The program's folder where the marker files are looked up (default: the
// executable's folder).
void SetProgramFolder(const QString& folder);
QString ProgramFolder();

// The embedded database file that the CORVALT_DB setting names, made absolute.
// A value that is not a file path (a URI such as "postgresql://..." or
// "file:...", a connection string with "key=value" pairs) gives an empty path and
// the message that explains it in `error`: the server is chosen in the settings file.
QString EmbeddedDatabasePath(const QString& value, QString* error);

// The built-in connection-string template used when DBconn.str exists.
extern const char* const kBuiltInTemplate;

}  // namespace modApp

}  // namespace corvalt::shell

// The program's usual door to the host objects: each routine adds ModuleCode
// where the host wants it. The rules of the function-key caption, the right test,
// the log level and the cached user record live here.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

#include "platform/value/Value.h"
#include "shell/Globals.h"
#include "shell/ShellNames.h"

namespace corvalt::host {
class ZorvexClient;
class ZorvexWorkSpace;
}  // namespace corvalt::host

namespace corvalt::shell {

namespace wfZorvexInterface {

// The host objects of the session; without a session, objects that answer nothing.
corvalt::host::ZorvexWorkSpace& Wrk();
corvalt::host::ZorvexClient& Client();

// An empty text clears the status line.
void SetTextLCD(const QString& text);
QString GetTextLCD();
void DisplayTextLCD(bool flag);
// "F<fx> -<caption>" for fx 1..10 and a non-empty caption, else the caption unchanged.
QString HotKeyText(int fx, const QString& caption);
void ShowHotKeyCaption(int fx, const QString& caption);
// Hides F1..F10, then clears the host's key flag; the argument has no effect.
void HideHotKeys(bool flag = true);
void HideAllHotKeys();
void EnableHotKey(int fx, bool enabled);
void SetBusy(bool flag);
void ShowHelp(const QString& topic);
void SetItemState(const corvalt::Value& item, int32_t state);
// True exactly when the host's rights on the identifier hold every bit of the mask.
bool HasAccess(const QString& id, int32_t mask);
// HasAccess; when refused, the status line says so ("Nu aveti acces la acest
// meniu...").
bool HasAccessOrSay(const QString& id, int32_t mask);
// The cached host user; a refused user record raises 102 "GetUserName".
UserRecord GetUserName();
// The host's level (1 errors .. 4 everything) as the Logger's (3 .. 0).
int GetZorvexLogLevel();
// The unit's name from the host's unit record.
QString GetHostUnitRecord(int32_t n);
corvalt::Value GetHostCurrentUnit(int32_t n);
// Gives the host the unit's new name; false when the host keeps the old one.
bool SetHostUnitName(int32_t unit, const QString& name);

// `relative` under the host's folder ("<host>/Antet/x.bmp"). Without a host folder (no
// workspace, or one that gives an empty or relative folder) the path is empty and
// `error` says why: a file of the host is never looked for or written in the working
// folder.
QString HostPath(const QString& relative, QString* error = nullptr);

}  // namespace wfZorvexInterface

}  // namespace corvalt::shell

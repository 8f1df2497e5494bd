// The session state that start-up sets and every window reads, beside what
// Globals.h already holds (unit, month context, connection, archive flag, trace
// depth and file, host user): the command line, the module code, the host
// objects, the main window, the marker-file switches, the last host command and
// message, and the rights read at start-up. Also the window message numbers and
// the host command record.
#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

#include "platform/value/Value.h"
#include "shell/ShellNames.h"

namespace corvalt::shell {

class wfMainForm;
class wfZorvexObjects;

// Window messages of the host and of the program's windows.
enum WindowMessages : int {
    WM_WRKSPACE_KEY = 1035,       // a toolbar key, wParam = fx
    WM_WRKSPACE_MSG = 1036,       // a workspace message, number in PendingMessage
    WM_CLIENT_MSG = 1037,         // a client message, number in PendingMessage
    WM_RUN_ACTION = 1038,         // a menu command, in PendingAction
    WM_AFTER_LOAD = 1039,         // a window's work after it has been drawn
    WM_MODULE_ENDSESSION = 1040,  // the host ends the session
};

// The host command waiting for the dispatcher.
struct RunActionRequest {
    corvalt::Value cod_unic_item;   // the host's code of the menu item
    int16_t tip_acces = 0;          // the user's rights on the item
    int16_t tip_acces_default = 0;  // the item's default rights
    QString identificator_f;        // the action identifier
    QString cale_interna;           // the menu path
};

extern QStringList CmdLineWords;  // 0: the executable; 1..n the words of the command line
extern qint64 ModuleCode;         // word 1: first argument of every host call
extern std::shared_ptr<wfZorvexObjects> ZorvexObjects;
extern QPointer<wfMainForm> fMain;
extern QString HostUnitName;  // unit name as the host gives it
extern QString QueryPath;     // the program's folder, with a trailing "/"
extern bool TestMode;         // the marker file TestMode exists
extern QString ListaProcBz;   // code-name list of the percentage bases
extern bool AccesVIP;
extern bool AccesLM;
// Set by the month calendar when it initialises the next month's calendar: the
// month parameters window starts the recalculation when it closes. Reset once the
// recalculation window has run.
extern bool RecalculSalariiCerut;
extern QString LastErrText;
extern RunActionRequest PendingAction;
extern int32_t PendingMessage;

// The text ListaProcBz receives at start-up.
extern const char* const kListaProcBz;

}  // namespace corvalt::shell

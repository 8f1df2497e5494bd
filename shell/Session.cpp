/*
 * Defines the session variables shared by the windows, with the empty, zero or off values they
 * hold until they are filled.
 */
#include "shell/Session.h"

namespace corvalt::shell {

QStringList CmdLineWords;
qint64 ModuleCode = 0;
std::shared_ptr<wfZorvexObjects> ZorvexObjects;
QPointer<wfMainForm> fMain;
QString HostUnitName;
QString QueryPath;
bool TestMode = false;
QString ListaProcBz;
bool AccesVIP = false;
bool AccesLM = false;
bool RecalculSalariiCerut = false;
QString LastErrText;
RunActionRequest PendingAction;
int32_t PendingMessage = 0;

// Entries end at a semicolon; a name may itself contain dashes, as in "10-%Brut-IndHrana", so the
// first dash alone ends the code.
const char* const kListaProcBz =
    "0-SFX;1-%Sal.Incadrare;2-%Sal.Baza;3-%Brut;4-%CastigBrut;5-%VenitImpozabil;6-%Sal.BazaRealizat;"
    "7-%CastigNetLunar;8-%BrutNediminuat;9-%CastigBrut Nedim.;10-%Brut-IndHrana;11-%CastigBrut-IndHrana;"
    "12-%Brut-SumeComisii;13-%CastigBrut-SumeComisii";

}  // namespace corvalt::shell

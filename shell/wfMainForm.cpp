/*
 * Receives the host's messages for the main window and lends shell services through IWrkSpace and
 * IHostVars. The constructor subclasses the window for the messages in kHooked, which then reach
 * WindowProc; payloads wait in the globals PendingMessage and PendingAction, and FormDispatch
 * takes them over. The IWrkSpace methods here forward to shared objects, while GetValue turns
 * configuration globals into named values, some as SQL text built by SqlCaseOf.
 */
#include "shell/wfMainForm.h"

#include <QCoreApplication>

#include "platform/host/Logger.h"
#include "platform/host/ZorvexClient.h"
#include "platform/host/ZorvexWorkSpace.h"
#include "shell/DBUtils.h"
#include "shell/FormDispatch.h"
#include "shell/Globals.h"
#include "shell/Session.h"
#include "shell/wfZorvexInterface.h"
#include "shell/wfZorvexObjects.h"

namespace corvalt::shell {

using namespace corvalt::host;

namespace {

// The host's commands and messages are posted to the main window
// (shell/wfZorvexObjects.h), from the moment the shell's library is loaded.
const bool kMainWindowRegistered = [] {
    // Reads fMain at each call, not at registration: the window does not exist yet when the
    // library loads, and the caller gets null then and again after CloseModule.
    wfZorvexObjects::MainWindow() = []() -> QWidget* { return fMain.data(); };
    return true;
}();

// This list and the cases of WindowProc must match: a message missing here is not attached, so its
// case would not run. The destructor walks the same list.
constexpr int kHooked[] = {WM_WRKSPACE_KEY, WM_WRKSPACE_MSG,      WM_CLIENT_MSG,
                           WM_RUN_ACTION,   WM_MODULE_ENDSESSION, WM_ACTIVATE};

struct DiscardingConsumer : stravon::ILogConsumer {
    void writeToLog(QString&, int&, QString&) override {}
};

}  // namespace

// Row 0 of the matrix holds the codes and row 1 the names, one pair per column. Codes 1 and 2
// named A and B give CASE P.TipAnga WHEN 1 THEN 'A' WHEN 2 THEN 'B' END, with line breaks between.
// There is no ELSE, so SQL yields NULL for a code outside the matrix.
QString SqlCaseOf(const QString& column, const ValueMatrix& m) {
    QString s = QStringLiteral("CASE ") + column + QStringLiteral("\r\n");
    for (int i = 0; i < m.cols(); ++i)
        s += QStringLiteral(" WHEN ") + m(0, i).toInvariantString() + QStringLiteral(" THEN '") +
             DBUtils::QuoteSql(m(1, i).toString()) + QStringLiteral("'\r\n");
    return s + QStringLiteral(" END ");
}

wfMainForm::wfMainForm() : consumer_(std::make_shared<DiscardingConsumer>()) {
    setObjectName(QStringLiteral("fMain"));
    setWindowTitle(QStringLiteral("Corvalt"));
    for (int m : kHooked) GlobalSubclasser().AttachMessage(this, this, m);
}

wfMainForm::~wfMainForm() {
    for (int m : kHooked) GlobalSubclasser().DetachMessage(this, this, m);
    // The subclasser was given raw pointers to this window, so nothing may stay registered once it
    // is gone.
    GlobalSubclasser().DetachAll(this);
}

int32_t wfMainForm::MsgResponse() {
    msgResponse_ = 0;
    return 0;
}

int32_t wfMainForm::WindowProc(WindowHandle, int iMsg, std::intptr_t wParam, std::intptr_t lParam) {
    const qint64 pid = QCoreApplication::applicationPid();
    switch (iMsg) {
        case WM_ACTIVATE:
            // 0 is the loss of activation and is ignored; on gaining it, the hot keys are hidden
            // before the host is told which window is active.
            if (wParam > 0) {
                wfZorvexInterface::HideAllHotKeys();
                wfZorvexInterface::Wrk().SetActiveWindow(ModuleCode, 0, this, pid);
                wfZorvexInterface::Client().SetActiveWindow(ModuleCode, this, pid);
            }
            break;
        case WM_WRKSPACE_KEY:
            GlobalLogger().logDebug(QStringLiteral("WRKSPACE_KEY fara child activ"),
                                   QStringLiteral("FMain::WindowProc"));
            break;
        case WM_WRKSPACE_MSG:
            FormDispatch::HandOverMessage(1, PendingMessage, wParam, lParam);
            break;
        case WM_CLIENT_MSG:
            FormDispatch::HandOverMessage(2, PendingMessage, wParam, lParam);
            break;
        case WM_RUN_ACTION:
            GlobalLogger().logDebug(QStringLiteral("fMain::WindowProc->WM_RUN_ACTION"), QString());
            // The message's own parameters are not used: the action is read from PendingAction
            // when the message is handled, so the request must still be there by then.
            FormDispatch::HandOverAction(PendingAction.cod_unic_item, PendingAction.identificator_f,
                                         PendingAction.cale_interna, PendingAction.tip_acces,
                                         PendingAction.tip_acces_default);
            break;
        case WM_MODULE_ENDSESSION:
            GlobalLogger().logDebug(QStringLiteral("fMain::WindowProc->WM_MODULE_ENDSESSION"), QString());
            // The host's close box: a window with unsaved changes keeps the session
            // unless the clerk gives them up.
            FormDispatch::HandOverEndSession();
            break;
        default:
            break;
    }
    return 0;
}

void wfMainForm::logDebug(const QString& aMsg, const QString& aContext) {
    GlobalLogger().logDebug(aMsg, aContext);
}
void wfMainForm::logInfo(const QString& aMsg, const QString& aContext) {
    GlobalLogger().logInfo(aMsg, aContext);
}
void wfMainForm::logWarn(const QString& aMsg, const QString& aContext) {
    GlobalLogger().logWarn(aMsg, aContext);
}
void wfMainForm::logError(const QString& aMsg, const QString& aContext) {
    GlobalLogger().logError(aMsg, aContext);
}
QString wfMainForm::TextLCD() {
    return wfZorvexInterface::GetTextLCD();
}
void wfMainForm::setTextLCD(const QString& text) {
    wfZorvexInterface::SetTextLCD(text);
}
std::shared_ptr<stravon::DBConnection> wfMainForm::dbConn() {
    return DBConn;
}
void wfMainForm::ShowHotKeyCaption(int fx, const QString& mCaption) {
    wfZorvexInterface::ShowHotKeyCaption(fx, mCaption);
}
void wfMainForm::EnableHotKey(int fx, bool aEnabled) {
    wfZorvexInterface::EnableHotKey(fx, aEnabled);
}

bool wfMainForm::ExistHostVar(const QString& VarName) {
    return VarName == QLatin1String("Anul") || VarName == QLatin1String("Luna");
}

// Names match exactly, case included. The SQL_CASE_ texts are rebuilt from the matrices at each
// call and name their columns through the alias P, so a query that embeds them must give its table
// that alias.
corvalt::Value wfMainForm::GetValue(const QString& VarName) {
    if (VarName == QLatin1String("Anul")) return corvalt::Value(GCf_A_s);
    if (VarName == QLatin1String("Luna")) return corvalt::Value(GCf_L_s);
    if (VarName == QLatin1String("Cod_Unit")) return corvalt::Value(CCod_Unit);
    if (VarName == QLatin1String("GCf_TipAnga")) return corvalt::Value(GCf_TipAnga);
    if (VarName == QLatin1String("SQL_CASE_TipAnga"))
        return corvalt::Value(SqlCaseOf(QStringLiteral("P.TipAnga"), GCf_TipAngaMat));
    if (VarName == QLatin1String("GCf_TipContr")) return corvalt::Value(GCf_TipContr);
    if (VarName == QLatin1String("SQL_CASE_TipContr"))
        return corvalt::Value(SqlCaseOf(QStringLiteral("P.TipContr"), GCf_TipContrMat));
    if (VarName == QLatin1String("GCf_Retea")) return corvalt::Value(GCf_Retea);
    if (VarName == QLatin1String("SQL_CASE_Retea"))
        return corvalt::Value(SqlCaseOf(QStringLiteral("P.Retea"), GCf_ReteaMat));
    // An unknown name is no error to the caller: it gets a default Value, and only the debug log
    // tells.
    GlobalLogger().logDebug(QStringLiteral("Variabila [") + VarName + QStringLiteral("] necunoscuta"),
                           QStringLiteral("frmMain::IHostVars_GetValue"));
    return corvalt::Value();
}

}  // namespace corvalt::shell

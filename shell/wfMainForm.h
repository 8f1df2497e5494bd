// The program's main window: shows nothing of its own; it owns every module
// window, receives the host's messages, carries the Tag "1" once start-up has
// finished, and lends the program's services through IWrkSpace and IHostVars.
#pragma once

#include <QString>
#include <QWidget>

#include <memory>

#include "data/ILogConsumer.h"
#include "platform/host/IWrkSpace.h"
#include "platform/host/Subclasser.h"
#include "shell/ShellNames.h"

namespace corvalt::shell {

class wfMainForm : public QWidget,
                   public corvalt::host::ISubclass,
                   public corvalt::host::IWrkSpace,
                   public corvalt::host::IHostVars {
    Q_OBJECT
public:
    wfMainForm();
    ~wfMainForm() override;

    QString Tag;

    // The log consumer handed to the connection: it drops every line.
    std::shared_ptr<stravon::ILogConsumer> LogConsumer() const { return consumer_; }

    // ISubclass
    int32_t MsgResponse() override;
    void setMsgResponse(int32_t value) override { msgResponse_ = value; }
    int32_t WindowProc(corvalt::host::WindowHandle hWnd, int iMsg, std::intptr_t wParam,
                       std::intptr_t lParam) override;

    // IWrkSpace
    void logDebug(const QString& aMsg, const QString& aContext) override;
    void logInfo(const QString& aMsg, const QString& aContext) override;
    void logWarn(const QString& aMsg, const QString& aContext) override;
    void logError(const QString& aMsg, const QString& aContext) override;
    QString TextLCD() override;
    void setTextLCD(const QString& text) override;
    void FlashMsg(const QString&, int32_t) override {}
    void DisplayTextLCD(bool) override {}
    std::shared_ptr<stravon::DBConnection> dbConn() override;
    QObject* WrkProgress() override { return nullptr; }
    bool WrkInProgress() override { return false; }
    QObject* WrkActions() override { return nullptr; }
    void setWrkActions(QObject*) override {}
    void ShowHotKeyCaption(int fx, const QString& mCaption) override;
    void EnableHotKey(int fx, bool aEnabled) override;

    // IHostVars
    void Remove(const QString&) override {}
    void Reset() override {}
    corvalt::Value GetValue(const QString& VarName) override;
    void SetValue(const QString&, const corvalt::Value&) override {}
    corvalt::Value GetHostVars() override { return corvalt::Value(); }
    bool ExistHostVar(const QString& VarName) override;

private:
    std::shared_ptr<stravon::ILogConsumer> consumer_;
    int32_t msgResponse_ = 0;
};

// "CASE <column>\r\n WHEN <code> THEN '<name>'\r\n ... END " of a code-name matrix.
class ValueMatrix;
QString SqlCaseOf(const QString& column, const ValueMatrix& m);

}  // namespace corvalt::shell

// The two interfaces through which the program lends its services to windows,
// plug-ins, pickers and the controls: IWrkSpace (logging, the host's status line,
// the one database connection, the function-key captions) and IHostVars (named
// values of the month context). The program's main window implements both.
#pragma once

#include <QObject>
#include <QString>

#include <memory>

#include "platform/value/Value.h"

namespace stravon {
class DBConnection;
}

namespace corvalt::host {

class IWrkSpace {
public:
    virtual ~IWrkSpace() = default;
    virtual void logDebug(const QString& aMsg, const QString& aContext) = 0;
    virtual void logInfo(const QString& aMsg, const QString& aContext) = 0;
    virtual void logWarn(const QString& aMsg, const QString& aContext) = 0;
    virtual void logError(const QString& aMsg, const QString& aContext) = 0;
    virtual QString TextLCD() = 0;
    virtual void setTextLCD(const QString& text) = 0;
    virtual void FlashMsg(const QString& aMsg, int32_t FlashTime) = 0;
    virtual void DisplayTextLCD(bool HideTextLCD) = 0;
    virtual std::shared_ptr<stravon::DBConnection> dbConn() = 0;
    virtual QObject* WrkProgress() = 0;
    virtual bool WrkInProgress() = 0;
    virtual QObject* WrkActions() = 0;
    virtual void setWrkActions(QObject* actions) = 0;
    virtual void ShowHotKeyCaption(int fx, const QString& mCaption) = 0;
    virtual void EnableHotKey(int fx, bool aEnabled) = 0;
};

class IHostVars {
public:
    virtual ~IHostVars() = default;
    virtual void Remove(const QString& VarName) = 0;
    virtual void Reset() = 0;
    virtual corvalt::Value GetValue(const QString& VarName) = 0;
    virtual void SetValue(const QString& VarName, const corvalt::Value& VarValue) = 0;
    virtual corvalt::Value GetHostVars() = 0;
    virtual bool ExistHostVar(const QString& VarName) = 0;
};

}  // namespace corvalt::host

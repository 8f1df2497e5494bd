/*
 * Fills a personnel list's statement template and runs it through the given runner, or through
 * DBConn when none is given. GetRcsSimplu fills the template inside its try block, so an error
 * raised while reading the filter window is logged and shown like one from the database.
 */
#include "lists/personnel/modLsAdi.h"

#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "lists/personnel/modLsPers.h"
#include "platform/value/Error.h"
#include "shell/Globals.h"
#include "shell/Session.h"
#include "shell/modApp.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::lists::modLsAdi {

// Both modLsPers calls run even if the template lacks their placeholders, so the list window must
// be set beforehand. With InArh set, p$Arh$Meserii becomes pArhMeserii, otherwise pMeserii.
QString FillTemplate(const QString& statementTemplate) {
    QString s = statementTemplate;
    s.replace(QStringLiteral("$Arh$"), InArh ? QStringLiteral("Arh") : QString());
    s.replace(QStringLiteral("$cCod_Unit"), QString::number(CCod_Unit));
    s.replace(QStringLiteral("$Anul"), QString::number(GCf_A_s));
    s.replace(QStringLiteral("$Luna"), QString::number(GCf_L_s));
    s.replace(QStringLiteral("$GetExtraWhere"), modLsPers::GetExtraWherePers());
    s.replace(QStringLiteral("$GetOrderPersBy"), modLsPers::GetOrderPersBy());
    return s;
}

std::shared_ptr<stravon::DBRecordset> GetRcsSimplu(const QString& statementTemplate, const QString& listName,
                                                   const StatementRunner& conn) {
    wfZorvexInterface::SetTextLCD(QStringLiteral("Asteptati... Se aduc datele pt. ") + listName);
    wfZorvexInterface::SetBusy(true);
    try {
        const StatementRunner run =
            conn ? conn : StatementRunner([](const QString& sql) { return DBConn->Execute(sql); });
        const QString sql = FillTemplate(statementTemplate);
        auto rs = run(sql);
        // Written after the run, so a statement that throws does not reach this log.
        modApp::WriteExecLog(sql);
        wfZorvexInterface::SetBusy(false);
        wfZorvexInterface::SetTextLCD(QStringLiteral("Date aduse"));
        return rs;
    } catch (const corvalt::Error& e) {
        Host().logError(QString::number(e.number()) + QStringLiteral(" [") + e.source() + QStringLiteral("] ") +
                            e.description(),
                        QStringLiteral("Eroare obtinere recordset modLsAdi_Pers::GetRcsSimplu"));
        // Busy is cleared before the message box opens, since that waits for the clerk.
        wfZorvexInterface::SetBusy(false);
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la obtinerea recordsetului ") + listName, QString(), 0, QString(), 0);
        return nullptr;
    }
}

}  // namespace corvalt::lists::modLsAdi

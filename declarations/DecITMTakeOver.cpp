/*
 * Recomputes the month's figures from the pay table and puts them in place of the declaration's
 * own, after the clerk confirms. Two queries sharing one month filter give the gross fund and the
 * head count, and the fund with a rate gives the commission. The UPDATE and the unit's
 * representative then go to the month's row under one savepoint. Only after its release does the
 * record in memory take the figures and the callback redraw the window, so an error before that
 * point leaves the record as it was.
 */
#include "declarations/DecITMTakeOver.h"

#include <QWidget>

#include <memory>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/DBSavepoint.h"
#include "declarations/DecITMFields.h"
#include "declarations/DecITMValues.h"
#include "declarations/modDecITM.h"
#include "platform/host/ZorvexWorkSpace.h"
#include "platform/value/Error.h"
#include "shell/BoxTexts.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/MonthDoor.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"

namespace corvalt::declarations::DecITMTakeOver {

using corvalt::Value;
using DecITMValues::ComboCode;

void TakeOver(const DecITMFields& f, const std::function<void()>& showRecord) {
    if (wfCommon::MsgBoxEx(QStringLiteral("Atentie, datele actuale vor fi inlocuite ...\n\nSigur doriti preluarea ?"),
                           QString(), 4 + 48 + 256, kTitle, 0) != 6) {
        wfCommon::MsgBoxEx(QStringLiteral("Ati renuntat la preluarea datelor pt. declaratia ITM ..."), QString(), 64,
                           kTitle, 0);
        return;
    }
    // Declared outside the try so that the handler can reach it. It stays null until the table
    // name and the filter have been built.
    std::unique_ptr<stravon::DBSavepoint> transaction;
    try {
        const QString pay = DBUtils::MonthTable(QStringLiteral("Corvalt"));
        // Passing the setting through Currency puts a plain number in the SQL; one that is not
        // numeric becomes 0.
        const QString vacant = GCf_Vacant.isNumeric() ? GCf_Vacant.toCurrency().toString() : QStringLiteral("0");
        // Both queries append this filter, so both must give the pay table the alias C.
        const QString month = QStringLiteral(" WHERE C.Cod_Unit=") + QString::number(CCod_Unit) +
                              QStringLiteral(" AND C.Anul=") + QString::number(GCf_A_s) +
                              QStringLiteral(" AND C.Luna=") + QString::number(GCf_L_s) +
                              QStringLiteral(" AND C.TipAnga=0 AND C.TipContr NOT IN (4,5,9) AND C.InAct=0");
        transaction = std::make_unique<stravon::DBSavepoint>(*DBConn);
        // SUM over no rows is NULL; the outer COALESCE makes it 0, so a month without pay gives a
        // fund and a commission of 0.
        auto fs = DBConn->Execute(QStringLiteral("SELECT COALESCE(SUM(COALESCE(C.Brut,0)),0) AS FS FROM ") + pay +
                                  QStringLiteral(" C") + month + QStringLiteral(" AND C.Marca<=") + vacant);
        const corvalt::Currency fund = fs->GetFldAsDecimal(QStringLiteral("FS")).toCurrency();
        // The month's rate; a month whose parameters hold none (a new unit's: no act
        // gives it) keeps the rate the clerk chose in the list, code and commission.
        corvalt::Currency rate = MonthRate(GCf_Cu_ITM).toCurrency();
        int32_t code = modDecITM::GetCodProcITM(Value(rate));
        const bool noMonthRate = rate.raw() == 0;
        // Without a month's rate the list decides: code 0 means 0.75 and code 1 means 0.25. Any
        // other code, or no choice, becomes -1 and leaves the rate at 0, so the commission is 0
        // and the closing message asks the clerk to choose.
        if (noMonthRate) {
            code = ComboCode(f.control(QStringLiteral("DBcb_PrITM")));
            if (code == 0 || code == 1)
                rate = corvalt::Currency::parse(code == 0 ? QStringLiteral("0.75") : QStringLiteral("0.25"));
            else
                code = -1;
        }
        // rate x fund / 100 in fixed point (four decimals, the rest cut), then rounded
        // half up to a whole number.
        int64_t product = 0;
        // Both raw values count ten-thousandths, so their product can outgrow 64 bits: at 0.75
        // (raw 7500) that happens for a fund above roughly 122.9 billion. The error is caught
        // below, before the UPDATE has run.
        if (__builtin_mul_overflow(rate.raw(), fund.raw(), &product))
            throw corvalt::Error(6, QStringLiteral("Ofrm_DecITM::PrelITM"), QStringLiteral("Overflow"));
        // Dividing by 100 takes off the percent, and by Scale the second factor the product picked
        // up. A fund of 12345 at 0.75 gives 7500 x 123450000 / 1000000 = 925875, that is 92.5875,
        // which rounds to 93.
        const double commission = modGenerals::RoundHalfUp(
            Value(corvalt::Currency::fromRaw(product / (100 * corvalt::Currency::Scale))), 0);
        // The inner join drops pay rows with no match in pPerson, and a NULL Plecat counts as 0.
        auto n = DBConn->Execute(QStringLiteral("SELECT COUNT(*) AS NrAng FROM ") + pay +
                                 QStringLiteral(" C INNER JOIN pPerson P ON P.Cod_Unit=C.Cod_Unit AND P.Marca=C.Marca") +
                                 month + QStringLiteral(" AND C.Marca<") + vacant +
                                 QStringLiteral(" AND COALESCE(P.Plecat,0)=0"));
        const int32_t count = n->GetFldAsLong(QStringLiteral("NrAng"));
        // The commission is already whole, so the cast loses nothing and keeps an exponent out of
        // the SQL text.
        const QString com = QString::number(qint64(commission));
        DBConn->Execute(QStringLiteral("UPDATE ") + modDecITM::ItmTable() + QStringLiteral(" SET NrAng=") +
                        QString::number(count) + QStringLiteral(",FS=") + fund.toString() + QStringLiteral(",ComDat=") +
                        com + QStringLiteral(",ComAch=") + com +
                        QStringLiteral(",ComDatIni=0,ComAchIni=0,Rectif=0") + modDecITM::MonthCondition());
        modDecITM::RepresentativeFromUnit(InArh ? QStringLiteral("Arh") : QString());
        // Read back under the same savepoint, so that the record receives the representative the
        // row now holds.
        auto representative = DBConn->Execute(QStringLiteral("SELECT NRep, PRep, FRep FROM ") +
                                              modDecITM::ItmTable() + modDecITM::MonthCondition());
        transaction->Release();
        f.setRecordValue(QStringLiteral("NrAng"), Value(count));
        f.setRecordValue(QStringLiteral("FS"), Value(fund));
        f.setRecordValue(QStringLiteral("ComDat"), Value(commission));
        f.setRecordValue(QStringLiteral("ComAch"), Value(commission));
        f.setRecordValue(QStringLiteral("ComDatIni"), Value(int32_t(0)));
        f.setRecordValue(QStringLiteral("ComAchIni"), Value(int32_t(0)));
        f.setRecordValue(QStringLiteral("Rectif"), Value(int32_t(0)));
        if (representative && !representative->Eof())
            for (const char* column : {"NRep", "PRep", "FRep"})
                f.setRecordValue(QLatin1String(column),
                               representative->Fields()->Item(QLatin1String(column))->Value());
        // The rate code is stored by the next save of the first tab.
        f.setRecordValue(QStringLiteral("CodProc"), Value(code));
        // Must follow the last setRecordValue, because the boxes are drawn from the record.
        showRecord();
        wfCommon::MsgBoxEx(
            noMonthRate && code < 0
                ? QStringLiteral(
                      "Preluarea datelor pt. declaratia ITM finalizata ...\n\nParametrii lunii nu dau "
                      "procentul comisionului ITM: alegeti \"Procent comision ITM (%) :\" si reluati "
                      "preluarea (comisionul datorat e 0).")
                : QStringLiteral("Preluarea datelor pt. declaratia ITM finalizata ..."),
            QString(), 64, kTitle, 0);
    } catch (const corvalt::Error& e) {
        // The pointer is null if the failure came before the savepoint was opened, and after the
        // release there is nothing left to undo.
        if (transaction && transaction->IsOpen()) {
            try {
                transaction->Rollback();
            } catch (const corvalt::Error&) {
                // the failure reported is the first one
            }
        }
        // Comes after the rollback, so that no savepoint stays open while a message waits for the
        // clerk.
        if (shell::TellIfDoorRefused(e, kTitle)) return;
        Host().logError(QStringLiteral("Eroare la preluarea datelor pt. declaratia ITM - Ofrm_DecITM::PrelITM"),
                        e.numberAndDescription());
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la preluarea datelor ...\n\n") + e.numberAndDescription(), QString(),
                           16, kTitle, 0);
    }
}

}  // namespace corvalt::declarations::DecITMTakeOver

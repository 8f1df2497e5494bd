#include "data/DBRecordset.h"
#include "lists/bank/BankCodes.h"
#include "lists/bank/BankExportLists.h"
#include "lists/bank/PaymentListLayout.h"
#include "lists/bank/frmPreview.h"
#include "lists/bank/modExBanci.h"
#include "lists/bank/modLsDive.h"
#include "lists/bank/modLsDiveSql.h"
#include "shell/frmC_Tabulor.h"
#include "shell/modLsUtils.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::lists::modLsDive {

namespace {

const QString kNoRows = QStringLiteral("Nu exista inregistrari pentru aceste conditii...");

// The banks chosen in the picker have rows to pay (and the list may go on).
bool chosenBanksHaveRows(int16_t code) {
    // No bank chosen, or the picker cancelled: nothing is drawn, nothing runs.
    if (!BanciSelOk || CodBanciSel.trimmed().isEmpty()) {
        wfZorvexInterface::SetTextLCD(kNoRows);
        return false;
    }
    rcsLsDive = RcsDiveBanci(code, GetCampSuma(), GetCondSuma());
    if (!rcsLsDive) return false;
    if (rcsLsDive->Eof()) {
        wfZorvexInterface::SetTextLCD(kNoRows);
        return false;
    }
    return true;
}

}  // namespace

void LsDiveBanci(int16_t code) {
    if (frm_Tabulor) modLsUtils::EnableGridCommands(frm_Tabulor->xSgr_Lst1(), false);
    // Whichever way the list ends, its output window goes with it.
    struct Unload {
        ~Unload() { UnloadListOutput(); }
    } unload;
    if (code == diveList::ExcelByBanks) {
        if (chosenBanksHaveRows(code)) lists::ShowPreviewBanci(rcsLsDive);
        return;
    }
    if (code == diveList::BrdPaymentOrders) {
        if (chosenBanksHaveRows(code)) LsExpOrdineBRD();
        return;
    }
    if (code == bank::Unicredit) {
        rcsLsDive = RcsDiveBanci(code, GetCampSuma(), GetCondSuma());
        if (!rcsLsDive) return;
        if (rcsLsDive->Eof()) {
            wfZorvexInterface::SetTextLCD(kNoRows);
            return;
        }
        LsExpUnicredit();
        return;
    }
    BankListPlan plan;
    plan.title = QStringLiteral("Lista ") + GetTitluSuma().toText() + QStringLiteral(" pt. ") +
                 modExBanci::GetNumeBanca(code);
    plan.records = [code](const BankListPieces& p) { return RcsDiveBanci(code, p.amount, p.condition); };
    if (code == bank::Patria)
        plan.exportStep = [](const BankListPieces& p) {
            if (!ExportOffered() || !AskYes(QStringLiteral("Doriti sa salvati lista in fisier CSV ?"))) return;
            // Never the window's filters; always the user's access limits.
            Writers().Patria_CSV(p.amount, p.condition + AccessLimits());
        };
    RunBankList(plan);
}

}  // namespace corvalt::lists::modLsDive

#include "lists/bank/BankExportLists.h"

#include "data/DBRecordset.h"
#include "lists/bank/BankCodes.h"
#include "lists/ListWindow.h"
#include "lists/bank/PaymentListLayout.h"
#include "lists/bank/modExBanci.h"
#include "lists/bank/modLsDive.h"
#include "lists/bank/modLsDiveSql.h"

namespace corvalt::lists::modLsDive {

namespace {

const QString kTxtQuestion = QStringLiteral("Doriti sa salvati lista in fisier TXT ?");
const QString kDbfQuestion = QStringLiteral("Doriti sa salvati lista in fisier DBF ?");
const QString kBrdSuffix = QStringLiteral(" pt. B.R.D");

QString brdStatement(bool archivePerson, const QString& banks, const QString& amount, const QString& condition) {
    return QStringLiteral("SELECT Pn.Marca,Ps.Nume_Pren,Pn.CNP,Pn.ContPers,") + amount +
           QStringLiteral(" AS RestPlata,Ps.Cod_LocM,Lm.Den_LocM,Ps.Cod_Func,Fu.Den_Func,Ex.zDeleg,Ex.CoSF") +
           modExBanci::MonthRows(archivePerson) + banks + modExBanci::PaidRows(amount, condition) +
           GetExtraWhereDive() + GetOrderByDive();
}

// A card list with one file.
void cardList(Rows (*records)(const QString&, const QString&), const QString& question,
              BankWriters::Plain BankWriters::*writer) {
    BankListPlan plan;
    plan.titleSuffix = kBrdSuffix;
    plan.records = [records](const BankListPieces& p) { return records(p.amount, p.condition); };
    plan.exportStep = [question, writer](const BankListPieces& p) {
        if (!ExportOffered() || !AskYes(question)) return;
        const QString condition = FileCondition(p);
        (Writers().*writer)(p.amount, condition);
    };
    RunBankList(plan);
}

}  // namespace

Rows RcsExpBRD(const QString& amount, const QString& condition) {
    return FetchListRows(brdStatement(true, QStringLiteral(" AND Pn.CodBanca=%1 AND ").arg(bank::Brd), amount, condition),
                         QStringLiteral("Eroare la obtinerea recordsetului RcsExpBRD  - ["),
                         QStringLiteral("Eroare la obtinerea recordsetului RcsExpBRD !"));
}

Rows RcsExpBRDVisa(const QString& amount, const QString& condition) {
    return FetchListRows(brdStatement(true, QStringLiteral(" AND Pn.CodBanca=%1 AND ").arg(bank::BrdVisa), amount, condition),
                         QStringLiteral("Eroare la obtinerea recordsetului RcsExpBRD VISA  - ["),
                         QStringLiteral("Eroare la obtinerea recordsetului RcsExpBRD VISA!"));
}

Rows RcsExpBRDSiVisa(const QString& amount, const QString& condition) {
    return FetchListRows(brdStatement(true, QStringLiteral(" AND Pn.CodBanca in (%1,%2) AND ").arg(bank::Brd).arg(bank::BrdVisa), amount,
                                      condition),
                         QStringLiteral("Eroare la obtinerea recordsetului RcsExpBRD VISA  - ["),
                         QStringLiteral("Eroare la obtinerea recordsetului RcsExpBRD VISA!"));
}

Rows RcsExpOrdineBRD(const QString& amount, const QString& condition) {
    return FetchListRows(brdStatement(false, QStringLiteral(" AND Pn.CodBanca not in (%1, %2) AND ").arg(bank::Brd).arg(bank::None),
                                      amount, condition),
                         QStringLiteral("Eroare la obtinerea recordsetului RcsExpOrdineBRD  - ["),
                         QStringLiteral("Eroare la obtinerea recordsetului RcsExpOrdineBRD !"), true);
}

void LsExpBRD() {
    cardList(&RcsExpBRD, kDbfQuestion, &BankWriters::BRD);
}

void LsExpBRDNou() {
    cardList(&RcsExpBRD, kDbfQuestion, &BankWriters::BRD_2014);
}

void LsExpBRDTxt() {
    cardList(&RcsExpBRD, kTxtQuestion, &BankWriters::BRD_2019_txt);
}

void LsExpBRDVisa() {
    cardList(&RcsExpBRDVisa, kTxtQuestion, &BankWriters::BRDVISA_2019_txt);
}

void LsExpBRDSiVisa() {
    cardList(&RcsExpBRDSiVisa, kTxtQuestion, &BankWriters::BRDSiVISA_2019_txt);
}

Payer PayerOf(bool chosen, const QString& itemText) {
    if (!chosen) return {};
    const qsizetype p = itemText.indexOf(QLatin1Char('(')) + 1;
    const qsizetype q = itemText.indexOf(QLatin1Char(')')) + 1;
    if (p <= 1 || q <= 1) return {};
    // An account closed before it opens reads as none.
    return {itemText.left(p - 1), q > p ? itemText.mid(p, q - p - 1) : QString()};
}

void LsExpBRDCsv() {
    // Asked before the rows are fetched: the BRD employees only, or every bank's.
    const bool brdOnly = AskYes(QStringLiteral("Doriti sa exportati doar persoanele cu cont in BRD?"));
    BankListPlan plan;
    plan.titleSuffix = kBrdSuffix;
    plan.records = [brdOnly](const BankListPieces& p) {
        return brdOnly ? RcsExpBRD(p.amount, p.condition) : RcsDiveBanci(8, p.amount, p.condition);
    };
    plan.exportStep = [brdOnly](const BankListPieces& p) {
        const lists::ListWindow w(fLsDive);
        const corvalt::Value id = w.ID(ctl::DBcb_Banca);
        const bool chosen = !id.isNull() && !id.isEmpty() && w.Code(ctl::DBcb_Banca) >= 0;
        const Payer payer = PayerOf(chosen, w.Value(ctl::DBcb_Banca));
        if (!ExportOffered() || !AskYes(QStringLiteral("Doriti sa salvati lista in fisier CSV ?"))) return;
        const QString condition = FileCondition(p);
        Writers().BRD_CSV(p.amount, condition, brdOnly ? 0 : 1, payer.bank, payer.account);
    };
    RunBankList(plan);
}

void LsExpOrdineBRD() {
    BankListPlan plan;
    plan.titleSuffix = QStringLiteral(" pt. Ordine BRD");
    plan.records = [](const BankListPieces& p) { return RcsExpOrdineBRD(p.amount, p.condition); };
    plan.exportStep = [](const BankListPieces& p) {
        if (!AskYes(QStringLiteral("Doriti salvarea in format ordine de plata?"))) return;
        // No filter question: the window's filters never reach the orders, the
        // user's access limits always do.
        Writers().BRDOrdine(p.amount, p.condition + AccessLimits());
    };
    RunBankList(plan);
}

}  // namespace corvalt::lists::modLsDive

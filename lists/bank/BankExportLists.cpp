#include "lists/bank/BankExportLists.h"

#include "lists/bank/BankCodes.h"
#include "lists/bank/PaymentListLayout.h"
#include "lists/bank/modExBanci.h"
#include "lists/bank/modLsDive.h"
#include "lists/bank/modLsDiveSql.h"
#include "shell/modApp.h"

namespace corvalt::lists::modLsDive {

namespace {

const QString kTxtQuestion = QStringLiteral("Doriti sa salvati lista in fisier txt ?");

QString selectList(const QString& amount, const QString& account = QStringLiteral("Pn.ContPers")) {
    return QStringLiteral("SELECT Pn.Marca,Ps.Nume_Pren,Pn.CNP,") + account + QStringLiteral(" AS ContPers,") + amount +
           QStringLiteral(" AS RestPlata,Ps.Cod_LocM,Lm.Den_LocM,Ps.Cod_Func,Fu.Den_Func,Ex.zDeleg,Ex.CoSF");
}

// One bank's persons of the current person table.
QString bankStatement(int code, const QString& amount, const QString& condition) {
    return selectList(amount) + modExBanci::MonthRows(false) + QStringLiteral(" AND Pn.CodBanca=") +
           QString::number(code) + QStringLiteral(" AND ") + modExBanci::PaidRows(amount, condition) +
           GetExtraWhereDive() + GetOrderByDive();
}

Rows bankRows(const char* routine, int code, const QString& amount, const QString& condition,
              const char* logDash = "  - [") {
    const QString name = QLatin1String(routine);
    return FetchListRows(bankStatement(code, amount, condition),
                         QStringLiteral("Eroare la obtinerea recordsetului ") + name + QLatin1String(logDash),
                         QStringLiteral("Eroare la obtinerea recordsetului ") + name + QStringLiteral(" !"));
}

// The export step of a bank with one file.
void oneFile(const QString& question, BankWriters::Plain BankWriters::*writer, const BankListPieces& p) {
    if (!ExportOffered() || !AskYes(question)) return;
    const QString condition = FileCondition(p);
    (Writers().*writer)(p.amount, condition);
}

void bankList(const char* suffix, Rows (*records)(const QString&, const QString&), const QString& question,
              BankWriters::Plain BankWriters::*writer) {
    BankListPlan plan;
    plan.titleSuffix = QLatin1String(suffix);
    plan.records = [records](const BankListPieces& p) { return records(p.amount, p.condition); };
    plan.exportStep = [question, writer](const BankListPieces& p) { oneFile(question, writer, p); };
    RunBankList(plan);
}

}  // namespace

Rows RcsExpBancPost(const QString& amount, const QString& condition) {
    return bankRows("RcsExpBancPost", bank::BancPost, amount, condition);
}

Rows RcsExpBCR(const QString& amount, const QString& condition) {
    return bankRows("RcsExpBCR", bank::Bcr, amount, condition);
}

Rows RcsExpReiffesen(const QString& amount, const QString& condition) {
    return bankRows("RcsExpReiffesen", bank::Raiffeisen, amount, condition);
}

Rows RcsExpUnicredit(const QString& amount, const QString& condition) {
    return FetchListRows(bankStatement(bank::Unicredit, amount, condition),
                         QStringLiteral("Eroare la obtinerea recordsetului RcsExpUnicredit - ["),
                         QStringLiteral("Eroare la obtinerea recordsetului GetRcsDiveExpUnicredit !"));
}

Rows RcsExpING(const QString& amount, const QString& condition) {
    return bankRows("RcsExpING", bank::Ing, amount, condition);
}

Rows RcsExpBancaRomaneasca(const QString& amount, const QString& condition) {
    return bankRows("RcsExpBancaRomaneasca", bank::BancaRomaneasca, amount, condition);
}

Rows RcsExpBTransilvania(const QString& amount, const QString& account, const QString& condition) {
    QString sql = selectList(amount, account) + modExBanci::MonthRows(true) +
                  QStringLiteral(" AND Pn.CodBanca=%1 AND ").arg(bank::Transilvania) +
                  modExBanci::PaidRows(amount, condition);
    if (account.trimmed().compare(QLatin1String("Pn.ContPers"), Qt::CaseInsensitive) == 0)
        sql += QStringLiteral(" AND TRIM(COALESCE(Pn.ContPers,''))<>'' ");
    sql += GetExtraWhereDive() + GetOrderByDive();
    modApp::WriteExecLog(sql);
    return FetchListRows(sql, QStringLiteral("Eroare la obtinerea recordsetului RcsExpBTransilvania  - ["),
                         QStringLiteral("Eroare la obtinerea recordsetului RcsExpBTransilvania !"));
}

void LsExpBancPost() {
    bankList(" pt. BancPost", &RcsExpBancPost, kTxtQuestion, &BankWriters::BancPost);
}

void LsExpReiffesen() {
    bankList(" pt. Raiffeissen", &RcsExpReiffesen, QStringLiteral("Doriti sa salvati lista in fisier DBF ?"),
             &BankWriters::Reif);
}

void LsExpUnicredit() {
    bankList(" pt. UniCredit", &RcsExpUnicredit, kTxtQuestion, &BankWriters::Unicredit);
}

void LsExpING() {
    bankList(" pt. ING", &RcsExpING, kTxtQuestion, &BankWriters::BancING);
}

void LsExpBancaRomaneasca() {
    bankList(" pt. Banca Romaneasca", &RcsExpBancaRomaneasca, kTxtQuestion, &BankWriters::BancaRomaneasca);
}

void LsExpBCR() {
    BankListPlan plan;
    plan.titleSuffix = QStringLiteral(" pt. B.C.R.");
    plan.records = [](const BankListPieces& p) { return RcsExpBCR(p.amount, p.condition); };
    plan.exportStep = [](const BankListPieces& p) {
        if (!ExportOffered()) return;
        if (AskYes(QStringLiteral("Doriti sa salvati lista in fisier OPM (click24)?"))) {
            const QString condition = FileCondition(p);
            Writers().BCR_TXT_N(p.amount, condition, QStringLiteral(".OPM"));
            return;
        }
        if (!AskYes(QStringLiteral("Doriti sa salvati lista pt import plati PlatiSimple?"))) return;
        const QString condition = FileCondition(p);
        Writers().BCR_TXT_N(p.amount, condition, QStringLiteral("Pl.TXT"));
        // The beneficiaries of the same payments.
        if (AskYes(QStringLiteral("Doriti sa salvati lista pt import beneficiari in PlatiSimple?")))
            Writers().BCR_TXT_N(p.amount, condition, QStringLiteral("Ben.TXT"));
    };
    RunBankList(plan);
}

void LsExpBTransilvania() {
    BankListPlan plan;
    plan.titleSuffix = QStringLiteral(" pt. Banca Transilvania");
    plan.records = [](const BankListPieces& p) { return RcsExpBTransilvania(p.amount, p.account, p.condition); };
    plan.exportStep = [](const BankListPieces& p) {
        if (ExportOffered() && AskYes(QStringLiteral("Doriti sa salvati lista in fisier DBF ?"))) {
            const QString condition = FileCondition(p);
            Writers().BTra(p.amount, p.account, condition);
        }
        if (ExportOffered() && AskYes(QStringLiteral("Doriti sa salvati lista in fisier Excel ?"))) {
            const QString condition = FileCondition(p);
            Writers().BT_Excel(p.amount, p.account, condition);
        }
    };
    RunBankList(plan);
}

}  // namespace corvalt::lists::modLsDive

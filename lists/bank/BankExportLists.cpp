/*
 * Produces the payment lists of seven banks, each with an optional export file. An LsExp routine
 * fills a BankListPlan with a title, a record source and an export step, and passes it to
 * RunBankList. The record source is an RcsExp function, which composes one SELECT and fetches it
 * through FetchListRows. The export step asks the user first and then calls a writer from
 * Writers() with the same amount expression as the list and a condition taken from FileCondition.
 */
#include "lists/bank/BankExportLists.h"

#include <functional>

#include "lists/bank/BankCodes.h"
#include "lists/bank/PaymentListLayout.h"
#include "lists/bank/modExBanci.h"
#include "lists/bank/modLsDive.h"
#include "lists/bank/modLsDiveSql.h"
#include "shell/modApp.h"

namespace corvalt::lists::modLsDive {

namespace {

const QString kTxtQuestion = QStringLiteral("Doriti sa salvati lista in fisier txt ?");

// Both parameters are SQL expressions put into the statement as they are. The aliases ContPers and
// RestPlata keep the column names the same whatever expression is passed.
QString selectList(const QString& amount, const QString& account = QStringLiteral("Pn.ContPers")) {
    return QStringLiteral("SELECT Pn.Marca,Ps.Nume_Pren,Pn.CNP,") + account + QStringLiteral(" AS ContPers,") + amount +
           QStringLiteral(" AS RestPlata,Ps.Cod_LocM,Lm.Den_LocM,Ps.Cod_Func,Fu.Den_Func,Ex.zDeleg,Ex.CoSF");
}

// One bank's persons of the current person table.
QString bankStatement(int code, const QString& amount, const QString& condition) {
    // selectList ends before FROM, so MonthRows has to supply it and open the WHERE that the AND
    // parts continue. The amount is used twice, as a column and in the test for paid rows. For
    // BancPost the bank part reads " AND Pn.CodBanca=1 AND ". The ordering must stay last.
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

// The records of a bank whose routine takes the amount and its condition.
std::function<Rows(const BankListPieces&)> recordsOf(Rows (*records)(const QString&, const QString&)) {
    // Passes on the amount and the condition but not p.account, which is why Banca Transilvania
    // sets its own lambda.
    return [records](const BankListPieces& p) { return records(p.amount, p.condition); };
}

// The export step of a bank with one file: the question, then the file written.
std::function<void(const BankListPieces&)> oneFile(const QString& question, BankWriters::Plain BankWriters::*writer) {
    // The writer is a pointer to a member of BankWriters, looked up in Writers() only when the
    // step runs, so the writer in place at that moment is used. The question is captured by value
    // because the step outlives this call.
    return [question, writer](const BankListPieces& p) {
        if (!ExportOffered() || !AskYes(question)) return;
        const QString condition = FileCondition(p);
        (Writers().*writer)(p.amount, condition);
    };
}

}  // namespace

// Every bank's list below is a plan of its own (PaymentListLayout.h): its title, its
// records, its export step, and the export list's columns (CardColumns) unless it says
// otherwise, so that a column of one bank's list is one row of that bank's plan.

Rows RcsExpBancPost(const QString& amount, const QString& condition) {
    return bankRows("RcsExpBancPost", bank::BancPost, amount, condition);
}

Rows RcsExpBCR(const QString& amount, const QString& condition) {
    return bankRows("RcsExpBCR", bank::Bcr, amount, condition);
}

Rows RcsExpReiffesen(const QString& amount, const QString& condition) {
    return bankRows("RcsExpReiffesen", bank::Raiffeisen, amount, condition);
}

// Calls FetchListRows directly because its two error texts name different routines, while bankRows
// puts a single name into both.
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

// Composes its own statement because the account can be an expression other than Pn.ContPers, and
// because it calls MonthRows with true where bankStatement passes false.
Rows RcsExpBTransilvania(const QString& amount, const QString& account, const QString& condition) {
    QString sql = selectList(amount, account) + modExBanci::MonthRows(true) +
                  QStringLiteral(" AND Pn.CodBanca=%1 AND ").arg(bank::Transilvania) +
                  modExBanci::PaidRows(amount, condition);
    // Persons without an account are left out only when the account is the plain column; "
    // pn.contpers " counts as that too. COALESCE and TRIM make Null, empty and blank accounts
    // equal. Any other expression gets no such filter.
    if (account.trimmed().compare(QLatin1String("Pn.ContPers"), Qt::CaseInsensitive) == 0)
        sql += QStringLiteral(" AND TRIM(COALESCE(Pn.ContPers,''))<>'' ");
    sql += GetExtraWhereDive() + GetOrderByDive();
    // Logged before it runs, so the statement is on record even if the fetch fails.
    modApp::WriteExecLog(sql);
    return FetchListRows(sql, QStringLiteral("Eroare la obtinerea recordsetului RcsExpBTransilvania  - ["),
                         QStringLiteral("Eroare la obtinerea recordsetului RcsExpBTransilvania !"));
}

void LsExpBancPost() {
    BankListPlan plan;
    plan.titleSuffix = QStringLiteral(" pt. BancPost");
    plan.records = recordsOf(&RcsExpBancPost);
    plan.exportStep = oneFile(kTxtQuestion, &BankWriters::BancPost);
    RunBankList(plan);
}

void LsExpReiffesen() {
    BankListPlan plan;
    plan.titleSuffix = QStringLiteral(" pt. Raiffeissen");
    plan.records = recordsOf(&RcsExpReiffesen);
    plan.exportStep = oneFile(QStringLiteral("Doriti sa salvati lista in fisier DBF ?"), &BankWriters::Reif);
    RunBankList(plan);
}

void LsExpUnicredit() {
    BankListPlan plan;
    plan.titleSuffix = QStringLiteral(" pt. UniCredit");
    plan.records = recordsOf(&RcsExpUnicredit);
    plan.exportStep = oneFile(kTxtQuestion, &BankWriters::Unicredit);
    RunBankList(plan);
}

void LsExpING() {
    BankListPlan plan;
    plan.titleSuffix = QStringLiteral(" pt. ING");
    plan.records = recordsOf(&RcsExpING);
    plan.exportStep = oneFile(kTxtQuestion, &BankWriters::BancING);
    RunBankList(plan);
}

void LsExpBancaRomaneasca() {
    BankListPlan plan;
    plan.titleSuffix = QStringLiteral(" pt. Banca Romaneasca");
    plan.records = recordsOf(&RcsExpBancaRomaneasca);
    plan.exportStep = oneFile(kTxtQuestion, &BankWriters::BancaRomaneasca);
    RunBankList(plan);
}

void LsExpBCR() {
    BankListPlan plan;
    plan.titleSuffix = QStringLiteral(" pt. B.C.R.");
    plan.records = recordsOf(&RcsExpBCR);
    // The answers lead to different files. Yes to the first question writes the .OPM file and ends
    // the step. No, then yes, writes Pl.TXT and offers Ben.TXT as well; no twice writes nothing.
    plan.exportStep = [](const BankListPieces& p) {
        if (!ExportOffered()) return;
        if (AskYes(QStringLiteral("Doriti sa salvati lista in fisier OPM (click24)?"))) {
            const QString condition = FileCondition(p);
            Writers().BCR_TXT_N(p.amount, condition, QStringLiteral(".OPM"));
            return;
        }
        if (!AskYes(QStringLiteral("Doriti sa salvati lista pt import plati PlatiSimple?"))) return;
        // Taken once and used for both files, so that payments and beneficiaries are selected by
        // the same condition.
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
    // The two questions are independent: a yes to DBF does not end the step, so both files, one or
    // neither may be written. Each file takes its condition anew, after its own yes.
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

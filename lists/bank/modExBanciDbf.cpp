// The dBASE bank files: Raiffeisen's card file "CARD.dbf", BCR's "FCARD.dbf", BRD's
// "Agent.dbf" and "Salarii.dbf" and Banca Transilvania's "Borderou.dbf". Each asks
// for the folder in the frame's dialog, selects the month's employees of its bank
// with one column per field of its layout and hands the rows to the DBF writer,
// which writes the file whole or not at all and shows its own message on failure.
#include <QDir>
#include <QFileInfo>

#include <memory>

#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "lists/bank/modExBanci.h"
#include "platform/value/Error.h"
#include "platform/value/Format.h"
#include "shell/Globals.h"
#include "shell/modApp.h"
#include "shell/wfActions.h"

namespace corvalt::lists::modExBanci {

namespace {

using corvalt::Value;
using Rows = std::shared_ptr<stravon::DBRecordset>;
using modDBF::DBFField;
using modDBF::DBFLayout;

struct DbfWriter {
    WriterTexts texts;
    DialogSpec dialog;
    DBFLayout layout;
    // The statement of the rows, composed once the clerk has chosen the folder.
    std::function<QString()> sql;
    bool trace = false;
    // The column of the employee's account: a row without one stops the writer.
    QString account;
    // The employees the file pays, with their accounts (Marca, Nume_Pren, Cont).
    std::function<QString()> people;
};

// The statement of `people`: the employee, his name and the account the file pays
// him, over the writer's own rows.
QString peopleOf(const QString& account, const QString& rows) {
    return QStringLiteral("SELECT Pn.Marca, Ps.Nume_Pren, ") + account + QStringLiteral(" AS Cont") + rows +
           QStringLiteral(" ORDER BY Ps.Nume_Pren, Pn.Marca");
}

// The employees of `people` whose accounts are not IBANs with right check digits
// (`wrong`), and those whose accounts, compacted, are longer than the account field
// of the file (`tooLong`).
void checkAccounts(const DbfWriter& w, QStringList& wrong, QStringList& tooLong) {
    if (!w.people) return;
    const Rows rs = DBConn->Execute(w.people());
    for (; !rs->Eof(); rs->MoveNext()) {
        const QString employee = rs->GetFldAsString(QStringLiteral("Marca")) + QLatin1Char(' ') +
                                 rs->GetFldAsString(QStringLiteral("Nume_Pren"));
        const QString account = rs->GetFldAsString(QStringLiteral("Cont"));
        const QString one = WrongAccount(employee, account);
        if (!one.isEmpty()) wrong << one;
        const QString longOne = LongAccount(employee, account, kAccountWidth);
        if (!longOne.isEmpty()) tooLong << longOne;
    }
}

WriterTexts dbfTexts(const QString& word, const QString& logName, const QString& boxWord) {
    WriterTexts t = WriterTexts::Standard(word, logName);
    t.errorBox = QStringLiteral("Eroare la exportul pt. ") + boxWord + QStringLiteral(" ...");
    return t;
}

DialogSpec dbfDialog(const QString& titleWord, const QString& defaultName, const QString& fixedName) {
    return {QStringLiteral("Salvare fisier export ") + titleWord, defaultName, QStringLiteral(".DBF"), QString(),
            fixedName};
}

// The month's rows of the unit's employees paid through `bank` whose amount passes
// `amountTest` (">0", " <> 0"): the person (current or of the month), pay and
// extension rows joined on key, year and month.
QString bankRows(const QString& amount, const QString& condition, int bank, const QString& amountTest,
                 bool archivePerson) {
    QString s = QStringLiteral(" FROM ") +
                (archivePerson ? MonthTable(QStringLiteral("Person")) : QStringLiteral("pPerson")) +
                QStringLiteral(" Pn,") + MonthTable(QStringLiteral("Corvalt")) + QStringLiteral(" Ps,") +
                MonthTable(QStringLiteral("Extensii")) + QStringLiteral(" Ex WHERE Pn.Cod_Unit=") +
                QString::number(CCod_Unit) + QStringLiteral(" AND Ps.Cod_Unit=Pn.Cod_Unit AND Ps.Marca=Pn.Marca");
    if (archivePerson && InArh) s += QStringLiteral(" and ps.anul=pn.anul and ps.luna=pn.luna");
    s += QStringLiteral(" AND Ps.Anul=") + QString::number(GCf_A_s) + QStringLiteral(" AND Ps.Luna=") +
         QString::number(GCf_L_s) +
         QStringLiteral(" AND Ex.Cod_Unit=Ps.Cod_Unit AND Ex.Marca=Ps.Marca AND Ex.Anul=Ps.Anul AND Ex.Luna=Ps.Luna");
    s += QStringLiteral(" AND Pn.CodBanca=") + QString::number(bank) + QStringLiteral(" AND ") + amount + amountTest +
         condition + QStringLiteral(" AND Ps.Marca<=") + GCf_Vacant.toInvariantString() +
         QStringLiteral(" AND Ps.InAct=0 ");
    return s;
}

// The number of rows and the exact total of their "Suma" column.
void countAndTotal(const QString& sql, int& count, corvalt::Currency& total) {
    const Rows rs = DBConn->Execute(sql);
    count = 0;
    total = corvalt::Currency();
    for (; !rs->Eof(); rs->MoveNext()) {
        ++count;
        if (!rs->FldIsNull(QStringLiteral("Suma"))) total += rs->GetFldAsDecimal(QStringLiteral("Suma")).toCurrency();
    }
}

QString literal(const corvalt::Currency& amount) {
    return Value(amount).toInvariantString();
}

// The table in the folder; false when the DBF writer failed (it has said why).
bool writeTable(const DbfWriter& w, const QString& folder, const QString& fileName) {
    const QString sql = w.sql();
    if (w.trace) modApp::WriteExecLog(sql);
    const Rows rows = DBConn->Execute(sql);
    // A payment without an account would reach nobody: nothing is written.
    int record = 0;
    for (; !rows->Eof(); rows->MoveNext()) {
        ++record;
        if (rows->FldIsNull(w.account))
            throw corvalt::Error(94, QStringLiteral("modExBanci"),
                                 QStringLiteral("Invalid use of Null: ") + w.account + QStringLiteral(" (inregistrarea ") +
                                     QString::number(record) + QLatin1Char(')'));
    }
    if (record > 0) rows->MoveFirst();
    return modDBF::CreaDBF(w.layout, rows, folder, fileName);
}

int16_t runDbf(const DbfWriter& w) {
    return RunOwn(
        w.dialog,
        [&w] { wfCommon::MsgBoxEx(w.texts.cancel, QString(), 64, QStringLiteral("Corvalt"), 0); },
        [&w](const QString&, const QString& target) -> int16_t {
            const QFileInfo info(target);
            try {
                QStringList wrong, tooLong;
                checkAccounts(w, wrong, tooLong);
                if (!tooLong.isEmpty()) {
                    wfCommon::MsgBoxEx(LongAccountsRefused(tooLong, kAccountWidth), QString(), 48,
                                       QStringLiteral("Corvalt"), 0);
                    return kFailed;
                }
                if (!ConfirmAccounts(wrong)) {
                    wfCommon::MsgBoxEx(w.texts.cancel, QString(), 64, QStringLiteral("Corvalt"), 0);
                    return kCancelled;
                }
                // The DBF writer has shown its own message when it fails.
                if (!writeTable(w, info.absolutePath(), info.fileName())) return kFailed;
            } catch (const corvalt::Error& e) {
                ReportError(w.texts, e);
                return kFailed;
            }
            wfCommon::MsgBoxEx(w.texts.success, QString(), 64, QStringLiteral("Corvalt"), 0);
            return kWritten;
        });
}

DBFField field(const char* name, const char* type, int length, int decimals = 0) {
    return {QLatin1String(name), QLatin1String(type), length, decimals};
}

}  // namespace

DBFLayout GetStruReif() {
    return {field("NrCrt", "N", 3), field("Cod_numer", "C", 13), field("Nume_pren", "C", 30),
            field("Cont_credi", "C", 24), field("Suma", "N", 14)};
}

DBFLayout GetStruBCR() {
    return {field("CodOIS", "C", 5), field("Contap", "C", 24), field("Suma", "N", 16, 2), field("DBCR", "C", 1),
            field("DatVal", "C", 8),  field("ContPe", "C", 12), field("Marca", "N", 4)};
}

DBFLayout GetStruBRD() {
    return {field("IBAN", "C", 24), field("Nume", "C", 32), field("CNP", "C", 13), field("Suma", "N", 14, 2)};
}

DBFLayout GetStruBRD_2014() {
    return {field("IBAN", "C", 24), field("Suma", "N", 14, 2)};
}

DBFLayout GetStruBTra() {
    return {field("Salariat", "C", 30), field("CNP", "C", 13), field("Iban", "C", 24), field("Suma", "N", 17, 2),
            field("Expl", "C", 20)};
}

namespace {

DbfWriter reif(const QString& amount, const QString& condition) {
    DbfWriter w;
    w.texts = dbfTexts(QStringLiteral("Raiffeissen"), QStringLiteral("Exp_Reif"), QStringLiteral("Reif"));
    w.dialog = dbfDialog(QStringLiteral("Raiffeissen"), QStringLiteral("CARD.DBF"), QStringLiteral("CARD.dbf"));
    w.layout = GetStruReif();
    w.account = QStringLiteral("Cont_credi");
    w.people = [amount, condition] {
        return peopleOf(QStringLiteral("Pn.ContPers"), bankRows(amount, condition, 3, QStringLiteral(">0"), false));
    };
    w.sql = [amount, condition] {
        // The employees by name, numbered from 1, and after them the record of the
        // total, numbered like the others; the record number has three digits.
        const QString employees = QStringLiteral("SELECT ROW_NUMBER() OVER (ORDER BY Ps.Nume_Pren, Pn.Marca) AS NrCrt,"
                                                 "Pn.CNP AS Cod_Numer,Ps.Nume_Pren,") +
                                  CompactAccountSql(QStringLiteral("Pn.ContPers")) + QStringLiteral(" AS Cont_credi,") +
                                  amount + QStringLiteral(" AS Suma") + bankRows(amount, condition, 3, QStringLiteral(">0"), false);
        int count = 0;
        corvalt::Currency total;
        countAndTotal(employees, count, total);
        if (count + 1 > kCardRecords)
            throw corvalt::Error(6, QStringLiteral("modExBanci"),
                                 QStringLiteral("Fisierul CARD.dbf poate avea cel mult ") + QString::number(kCardRecords) +
                                     QStringLiteral(" inregistrari (numarul de ordine are 3 cifre), cu cea a totalului; "
                                                    "angajati de scris: ") +
                                     QString::number(count));
        return QStringLiteral("SELECT NrCrt,Cod_Numer,Nume_Pren,Cont_credi,Suma FROM (") + employees +
               QStringLiteral(" UNION ALL SELECT ") + QString::number(count + 1) + QStringLiteral(",' ',' ',' ',") +
               literal(total) + QStringLiteral(") t ORDER BY NrCrt");
    };
    return w;
}

DbfWriter brd(const QString& amount, const QString& condition) {
    DbfWriter w;
    w.texts = dbfTexts(QStringLiteral("B.R.D."), QStringLiteral("Exp_BRD"), QStringLiteral("BRD"));
    w.dialog = dbfDialog(QStringLiteral("B.R.D."), QStringLiteral("AGENT.DBF"), QStringLiteral("Agent.dbf"));
    w.layout = GetStruBRD();
    w.account = QStringLiteral("IBAN");
    w.people = [amount, condition] {
        return peopleOf(QStringLiteral("Pn.ContPers"), bankRows(amount, condition, 8, QStringLiteral(">0"), false));
    };
    w.sql = [amount, condition] {
        return QStringLiteral("SELECT ") + CompactAccountSql(QStringLiteral("Pn.ContPers")) +
               QStringLiteral(" AS IBAN,Ps.Nume_Pren AS Nume,Pn.CNP,") + amount +
               QStringLiteral(" AS Suma") + bankRows(amount, condition, 8, QStringLiteral(">0"), false) +
               QStringLiteral(" ORDER BY Ps.Nume_Pren, Pn.Marca");
    };
    return w;
}

}  // namespace

int16_t Exp_Reif(const QString& amount, const QString& condition) {
    return runDbf(reif(amount, condition));
}

bool ReifTable(const QString& amount, const QString& condition, const QString& folder) {
    return writeTable(reif(amount, condition), folder, QStringLiteral("CARD.dbf"));
}

bool BrdTable(const QString& amount, const QString& condition, const QString& folder) {
    return writeTable(brd(amount, condition), folder, QStringLiteral("Agent.dbf"));
}

int16_t Exp_BCR(const QString& amount, const QString& condition) {
    DbfWriter w;
    w.texts = dbfTexts(QStringLiteral("BCR"), QStringLiteral("Exp_BCR"), QStringLiteral("BCR"));
    w.texts.success = QStringLiteral("Fisierul de export pt. B.C.R. a fost creat ...");
    w.dialog = dbfDialog(QStringLiteral("BCR"), QStringLiteral("FCARD.DBF"), QStringLiteral("FCARD.dbf"));
    w.layout = GetStruBCR();
    w.account = QStringLiteral("Contap");
    w.people = [&] {
        return peopleOf(QStringLiteral("Pn.ContPers"), bankRows(amount, condition, 2, QStringLiteral(">0"), false));
    };
    w.sql = [&] {
        const QString day = corvalt::Format(Value(Today()), QStringLiteral("yyyymmdd"));
        const QString employees = QStringLiteral("SELECT 0 AS k,Pn.Marca AS m,'53400' AS CodOIS,") +
                                  CompactAccountSql(QStringLiteral("Pn.ContPers")) + QStringLiteral(" AS Contap,") +
                                  amount + QStringLiteral(" AS Suma,'C' AS DBCR,'") + day +
                                  QStringLiteral("' AS DatVal,'' AS ContPe,0 AS Marca") +
                                  bankRows(amount, condition, 2, QStringLiteral(">0"), false);
        int count = 0;
        corvalt::Currency total;
        countAndTotal(employees, count, total);
        // The employees in account order, the record of the total last.
        return QStringLiteral("SELECT CodOIS,Contap,Suma,DBCR,DatVal,ContPe,Marca FROM (") + employees +
               QStringLiteral(" UNION ALL SELECT 1,0,'53400','00000000000',") + literal(total) + QStringLiteral(",'C','") +
               day + QStringLiteral("','',0) t ORDER BY k,Contap,m");
    };
    return runDbf(w);
}

int16_t Exp_BRD(const QString& amount, const QString& condition) {
    return runDbf(brd(amount, condition));
}

int16_t Exp_BRD_2014(const QString& amount, const QString& condition) {
    DbfWriter w;
    w.texts = dbfTexts(QStringLiteral("B.R.D. nou"), QStringLiteral("Exp_BRD"), QStringLiteral("BRD"));
    w.texts.errorLog = QStringLiteral("Eroare la exportul pt. B.R.D. - modExpBanci::Exp_BRD");
    w.dialog = dbfDialog(QStringLiteral("B.R.D. format 2014"), QStringLiteral("salarii.DBF"), QStringLiteral("Salarii.dbf"));
    w.layout = GetStruBRD_2014();
    w.account = QStringLiteral("IBAN");
    w.people = [&] {
        return peopleOf(QStringLiteral("Pn.ContPers"), bankRows(amount, condition, 8, QStringLiteral(">0"), false));
    };
    w.sql = [&] {
        return QStringLiteral("SELECT ") + CompactAccountSql(QStringLiteral("Pn.ContPers")) + QStringLiteral(" AS IBAN,") +
               amount + QStringLiteral(" AS Suma") +
               bankRows(amount, condition, 8, QStringLiteral(">0"), false) + QStringLiteral(" ORDER BY Ps.Nume_Pren, Pn.Marca");
    };
    return runDbf(w);
}

int16_t Exp_BTra(const QString& amount, const QString& account, const QString& condition) {
    DbfWriter w;
    w.texts = dbfTexts(QStringLiteral("B. Transilvania"), QStringLiteral("Exp_BTra"), QStringLiteral("BTra"));
    w.dialog = dbfDialog(QStringLiteral("Banca Transilvania"), QStringLiteral("Borderou.DBF"), QStringLiteral("Borderou.dbf"));
    w.layout = GetStruBTra();
    w.account = QStringLiteral("Iban");
    w.trace = true;
    w.people = [&] { return peopleOf(account, bankRows(amount, condition, 11, QStringLiteral(" <> 0"), true)); };
    w.sql = [&] {
        // Every amount other than 0, the negative ones too; the person of the month.
        return QStringLiteral("SELECT SUBSTR(Ps.Nume_Pren, 1, 30) AS Salariat, Pn.CNP, ") + CompactAccountSql(account) +
               QStringLiteral(" AS Iban,") + amount + QStringLiteral(" AS Suma, '-' AS Expl") +
               bankRows(amount, condition, 11, QStringLiteral(" <> 0"), true) + QStringLiteral(" ORDER BY Ps.Nume_Pren, Pn.Marca");
    };
    return runDbf(w);
}

}  // namespace corvalt::lists::modExBanci

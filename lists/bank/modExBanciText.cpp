// The text and CSV bank files: BancPost, ING, UniCredit, Banca Romaneasca, BRD (the
// salary file of BRD, BRD VISA and both), BCR's card file, Banca Transilvania's
// spreadsheet file, the BRD CSV file and the Patria Bank CSV file.
#include <memory>

#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "lists/bank/modExBanci.h"
#include "platform/value/Error.h"
#include "platform/value/Format.h"
#include "platform/value/Iban.h"
#include "platform/value/Regional.h"
#include "shell/Globals.h"
#include "shell/modApp.h"

namespace corvalt::lists::modExBanci {

namespace {

using corvalt::Value;
using Rows = std::shared_ptr<stravon::DBRecordset>;

// The trailing space matters, because textDialog appends the bank's word directly to this
// constant.
const QString kDialogTitle = QStringLiteral("Salvare fisier export ");

Rows query(const QString& sql) {
    return DBConn->Execute(sql);
}

// A text field of the current row; a NULL stops the writer at this row.
QString text(const Rows& rs, const char* field) {
    // The error message below also reads Marca, so this helper fits only queries that select a
    // Marca column. Exp_Patria_CSV groups its rows without one and does its own NULL checks.
    const QString name = QLatin1String(field);
    if (rs->FldIsNull(name))
        throw corvalt::Error(94, QStringLiteral("modExBanci"),
                             QStringLiteral("Invalid use of Null: ") + name + QStringLiteral(" (marca ") +
                                 rs->GetFldAsString(QStringLiteral("Marca")) + QLatin1Char(')'));
    return rs->GetFldAsString(name);
}

// Reads a money column as a decimal Value and raises error 94 on NULL, as text() does. The message
// leaves out Marca, so it also works on a grouped query.
Value amount(const Rows& rs, const char* field) {
    const QString name = QLatin1String(field);
    if (rs->FldIsNull(name))
        throw corvalt::Error(94, QStringLiteral("modExBanci"), QStringLiteral("Invalid use of Null: ") + name);
    return rs->GetFldAsDecimal(name);
}

// Gives the file the current Marca and name before the row's fields are written. The query must
// return Marca and the column named by nameField; Exp_BT_Excel passes "Salariat" because its query
// renames the name column. The name is not tested for NULL here; a writer that prints it does that
// through text().
void startRow(TextFile& f, const Rows& rs, const char* nameField = "Nume_Pren") {
    const QString marca = rs->GetFldAsString(QStringLiteral("Marca"));
    f.row(Value(marca), rs->GetFldAsString(QLatin1String(nameField)));
}

// Builds a fragment with an AND at both ends, so it must stand between two conditions: code 6
// gives " AND Pn.CodBanca=6 AND ". A hand-written replacement, such as the one for codes 8 and 88,
// must keep the same shape.
QString bankCode(int code) {
    return QStringLiteral(" AND Pn.CodBanca=") + QString::number(code) + QStringLiteral(" AND ");
}

// The date in a pattern of day, month and year, the separators the regional ones.
QString regionalDate(const corvalt::Date& d) {
    // The separator is read on each call and set into the pattern, so a regional "/" gives
    // dd/mm/yyyy and a "." gives dd.mm.yyyy. Use fixedDate where the layout must not follow the
    // regional settings.
    const QString sep(corvalt::Regional::current().dateSeparator);
    return corvalt::Format(Value(d), QStringLiteral("dd") + sep + QStringLiteral("mm") + sep + QStringLiteral("yyyy"));
}

QString fixedDate(const corvalt::Date& d, const char* pattern) {
    return corvalt::Format(Value(d), QLatin1String(pattern));
}

// The writers of the common query whose lines use name, account and amount: ING,
// UniCredit, Banca Romaneasca, BRD.
struct CommonWriter {
    WriterTexts texts;
    DialogSpec dialog;
    // An SQL fragment with AND at both ends, as bankCode builds it, not a bank name or a bare
    // code.
    QString bank;
    // Handed on to CommonQuery; only Exp_BancPost turns it on.
    bool archivePerson = false;
    // Handed on to CommonQuery. Exp_BancING reads the Salar column and leaves this true;
    // Exp_BancPost and Exp_BCR_TXT do not read it and set false.
    bool salary = true;
};

// Runs one export from start to end: query, optional header, one call of line per row, optional
// footer. The callbacks share state through variables of the calling function captured by
// reference, which works because the result is returned only after Run has finished. The line
// callback is called without a test and must be set; header and footer may be empty.
int16_t runCommon(const CommonWriter& w, const QString& amountSql, const QString& condition, bool trace,
                  const std::function<void(TextFile&)>& header,
                  const std::function<void(TextFile&, const Rows&)>& line,
                  const std::function<void(TextFile&)>& footer = {}, const std::function<void()>& beforeDialog = {}) {
    return Run(w.texts, w.dialog, beforeDialog, [&](const QString&) {
        const QString sql = CommonQuery(amountSql, condition, w.bank, w.archivePerson, w.salary);
        // Logged before it is executed, so the statement is in the log even when the query fails.
        if (trace) modApp::WriteExecLog(sql);
        const Rows rs = query(sql);
        TextFile f;
        // Called after the query and before the first row, also when there are no rows.
        // Exp_BancaRomaneasca relies on this order to prepare its date.
        if (header) header(f);
        for (; !rs->Eof(); rs->MoveNext()) {
            // The row is announced before line() reads any field, so the file already knows the
            // person when a field or account check stops the export.
            startRow(f, rs);
            line(f, rs);
        }
        // Runs once after the last row, so totals gathered by the line callback are complete; with
        // no rows it still runs and sees their starting values.
        if (footer) footer(f);
        return f;
    });
}

// The fourth member, the filter, stays empty here; Exp_Patria_CSV is the writer that fills it. The
// extension is .TXT unless the caller passes another.
DialogSpec textDialog(const QString& titleWord, const QString& defaultName, const QString& fixedName,
                      const QString& ext = QStringLiteral(".TXT")) {
    return {kDialogTitle + titleWord, defaultName, ext, QString(), fixedName};
}

// The BRD salary file of one bank condition and message word.
int16_t brdSalaries(const QString& amountSql, const QString& condition, const QString& bank, const QString& word,
                    const QString& logName) {
    // The three public BRD text exports differ only in bank condition, message word and log name,
    // so a change to the line layout here reaches all of them.
    CommonWriter w;
    w.texts = WriterTexts::Standard(word, logName);
    // These replace the standard success and cancel texts; the other texts from Standard, with the
    // log name, stay in force.
    w.texts.success = QStringLiteral("Fisierul de export txt pt. ") + word + QStringLiteral(" a fost creat ...");
    w.texts.cancel = QStringLiteral("Ati renuntat la exportul pt. ") + word + QStringLiteral(" in txt ...");
    w.dialog = textDialog(QStringLiteral("BRD"), QStringLiteral("Salarii.txt"), QStringLiteral("salarii.txt"));
    w.bank = bank;
    return runCommon(w, amountSql, condition, false, {}, [](TextFile& f, const Rows& rs) {
        const QString account = f.checkAccount(text(rs, "ContPers"), kAccountWidth);
        // A line is the account, a bar and the amount with two decimals, with no header or footer:
        // 1234.5 is written as 1234.50 after the bar.
        f.field(Account24(account), "ContPers").text("|").field(Amount00(amount(rs, "RestPlata")), "RestPlata");
        f.endLine();
    });
}

// Declared ahead because Exp_BRD_CSV and BrdCsvFile call it before its body. The unnamed namespace
// reopened further down is the same one within this source file, so the declaration and the
// definition match.
TextFile brdCsv(const QString& amountSql, const QString& condition, int16_t allBanks, const QString& payerBank,
                const QString& payerAccount);

}  // namespace

int16_t Exp_BancPost(const QString& amountSql, const QString& condition) {
    CommonWriter w;
    w.texts = WriterTexts::Standard(QStringLiteral("BancPost"), QStringLiteral("Exp_BancPost"));
    w.dialog = textDialog(QStringLiteral("BancPost"), QStringLiteral("BancPost.txt"), QStringLiteral("Bancpost.txt"));
    w.bank = bankCode(1);
    w.archivePerson = true;
    w.salary = false;
    // Both counters live in this function and are captured by reference: the line callback adds to
    // them and the footer reads them.
    int count = 0;
    corvalt::Currency total;
    return runCommon(
        w, amountSql, condition, true, {},
        [&](TextFile& f, const Rows& rs) {
            const Value sum = amount(rs, "RestPlata");
            // Name, CNP and account stand in double quotes with tabs between them; the amount
            // comes last without quotes.
            f.text("\"").field(text(rs, "Nume_Pren").trimmed(), "Nume_Pren").text("\"\t\"");
            f.field(text(rs, "CNP").trimmed(), "CNP").text("\"\t\"");
            f.field(f.checkAccount(text(rs, "ContPers")), "ContPers").text("\"\t");
            // The line shows the amount through PlainAmount, while the total adds the amount
            // itself and not the printed text.
            f.field(PlainAmount(sum), "RestPlata");
            f.endLine();
            ++count;
            total += sum.toCurrency();
        },
        [&](TextFile& f) {
            // The closing line separates its parts with spaces, not tabs. Three rows adding up to
            // 4500 give "NR.INREGISTRARI" "3" "TOTAL" 4500, and an empty result gives a count of
            // 0.
            f.text("\"NR.INREGISTRARI\" \"").field(QString::number(count), "NR.INREGISTRARI").text("\" \"TOTAL\" ");
            f.field(Whole(Value(total)), "TOTAL");
            f.endLine();
        });
}

int16_t Exp_BancING(const QString& amountSql, const QString& condition) {
    const QString name = QStringLiteral("ING") + MonthYear() + QStringLiteral(".txt");
    CommonWriter w;
    w.texts = WriterTexts::Standard(QStringLiteral("ING"), QStringLiteral("Exp_BancING"));
    w.dialog = textDialog(QStringLiteral("ING"), name, name);
    w.bank = bankCode(6);
    // Filled by the callback before the dialog and printed in the first column of the rows; it is
    // captured by reference because it is still empty when the callbacks are created.
    QString payer;
    return runCommon(
        w, amountSql, condition, false,
        [](TextFile& f) {
            f.text("Cont sursa\tCont Destinatie\tSuma\tbeneficiar\tDetalii 1\tDetalii 2");
            f.endLine();
        },
        [&payer](TextFile& f, const Rows& rs) {
            const QString account = f.checkAccount(text(rs, "ContPers"), kAccountWidth);
            f.field(payer, "ContPlataING").text("\t").field(Account24(account), "ContPers").text("\t");
            f.field(Amount00(amount(rs, "RestPlata")), "RestPlata").text("\t");
            f.field(Name32(text(rs, "Nume_Pren")), "Nume_Pren").text("\t");
            // Salar goes under "Detalii 1" and the month text under "Detalii 2", following the
            // order of the header line.
            f.field(Whole(amount(rs, "Salar")), "Salar").text("\t").field(MonthYear(), "Detalii 2");
            f.endLine();
        },
        {},
        [&payer] {
            payer = PayerAccount("ContPlataING", QStringLiteral("Cont plata ING:"), QStringLiteral("ING"),
                                 QStringLiteral("INGB"));
        });
}

int16_t Exp_Unicredit(const QString& amountSql, const QString& condition) {
    const QString name = QStringLiteral("Unicredit") + MonthYear() + QStringLiteral(".txt");
    CommonWriter w;
    w.texts = WriterTexts::Standard(QStringLiteral("UniCredit"), QStringLiteral("Exp_Unicredit"));
    w.dialog = textDialog(QStringLiteral("UniCredit"), name, name);
    w.bank = bankCode(10);
    // Worked out once from the amount expression, so the payment type is the same on all lines of
    // the file.
    const QString type = PaymentType(amountSql);
    return runCommon(
        w, amountSql, condition, false,
        [](TextFile& f) {
            f.text("IBAN\t\tSuma\tNume angajat\tTip plata\tCNP");
            f.endLine();
        },
        [&type](TextFile& f, const Rows& rs) {
            const QString account = f.checkAccount(text(rs, "ContPers"), kAccountWidth);
            f.field(Account24(account), "ContPers").text("\t");
            f.field(Amount00(amount(rs, "RestPlata")), "RestPlata").text("\t");
            f.field(Name32(text(rs, "Nume_Pren")), "Nume_Pren").text("\t").field(type, "Tip plata").text("\t");
            f.field(Cnp16(text(rs, "CNP")), "CNP");
            f.endLine();
        });
}

int16_t Exp_BancaRomaneasca(const QString& amountSql, const QString& condition) {
    const QString name = QStringLiteral("BancaRomaneasca") + MonthYear() + QStringLiteral(".txt");
    CommonWriter w;
    w.texts = WriterTexts::Standard(QStringLiteral("Banca Romaneasca"), QStringLiteral("Exp_Banca Romaneasca"));
    w.dialog = textDialog(QStringLiteral("Banca romaneasca"), name, name);
    w.bank = bankCode(19);
    // Set in the header callback, which writes nothing to the file: the date is taken once, so the
    // rows cannot carry different days if the export runs past midnight.
    QString day;
    return runCommon(
        w, amountSql, condition, false,
        [&day](TextFile&) { day = regionalDate(Today()); },
        [&day](TextFile& f, const Rows& rs) {
            f.field(text(rs, "CNP"), "CNP").text("\t").field(Amount00(amount(rs, "RestPlata")), "RestPlata").text("\t");
            f.field(Name32(text(rs, "Nume_Pren")), "Nume_Pren").text("\t");
            const QString account = f.checkAccount(text(rs, "ContPers"), kAccountWidth);
            // A constant 1 follows the account, then the same date fills the last two columns.
            f.field(Account24(account), "ContPers").text("\t1\t");
            f.field(day, "Data").text("\t").field(day, "Data");
            f.endLine();
        });
}

int16_t Exp_BRD_2019_txt(const QString& amountSql, const QString& condition) {
    return brdSalaries(amountSql, condition, bankCode(8), QStringLiteral("BRD"), QStringLiteral("Exp_BRD_2019_txt"));
}

int16_t Exp_BRDVISA_2019_txt(const QString& amountSql, const QString& condition) {
    return brdSalaries(amountSql, condition, bankCode(88), QStringLiteral("BRD VISA"),
                       QStringLiteral("Exp_BRDVISA_2019_txt"));
}

int16_t Exp_BRDSiVISA_2019_txt(const QString& amountSql, const QString& condition) {
    return brdSalaries(amountSql, condition, QStringLiteral(" AND Pn.CodBanca in (8,88) AND "),
                       QStringLiteral("BRD + BRD VISA"), QStringLiteral("Exp_BRDSiVISA_2019_txt"));
}

int16_t Exp_BCR_TXT(const QString& amountSql, const QString& condition) {
    CommonWriter w;
    w.texts = WriterTexts::Standard(QStringLiteral("BCR:TXT"), QStringLiteral("Exp_BCR_TXT"));
    // Only the success text uses the plain word "BCR"; the other texts keep "BCR:TXT".
    w.texts.success = WriterTexts::Standard(QStringLiteral("BCR"), QString()).success;
    w.dialog = textDialog(QStringLiteral("BCR"), QStringLiteral("FCARD.txt"), QStringLiteral("FCARD.txt"));
    w.bank = bankCode(2);
    w.salary = false;
    return runCommon(w, amountSql, condition, false, {}, [](TextFile& f, const Rows& rs) {
        // The columns have fixed widths and no separator: 13 characters for the CNP and 10 for the
        // amount, padded on the left with spaces. An amount of 1234.5 takes seven characters, so
        // three spaces come before it. rightJustified does not cut here, so a longer value would
        // widen the line.
        f.field(text(rs, "CNP").rightJustified(13, QLatin1Char(' ')), "CNP");
        f.field(corvalt::Format(Value(amount(rs, "RestPlata").toCurrency()), QStringLiteral("######0.00"))
                    .rightJustified(10, QLatin1Char(' ')),
                "RestPlata");
        f.endLine();
    });
}

// The account parameter is an SQL expression, placed in the SELECT under the name Iban, just as
// amountSql is. Inside the row loop a local variable of the same name holds the checked account
// value instead. This export builds its own query and so goes to Run directly.
int16_t Exp_BT_Excel(const QString& amountSql, const QString& account, const QString& condition) {
    const QString name = QStringLiteral("BT") + MonthYear() + QStringLiteral(".txt");
    const WriterTexts texts = WriterTexts::Standard(QStringLiteral("BT"), QStringLiteral("Exp_BT_Excel"));
    const DialogSpec dialog = textDialog(QStringLiteral("BT"), name, name, QStringLiteral(".txt"));
    const QString type = PaymentType(amountSql);
    return Run(texts, dialog, {}, [&](const QString&) {
        // Every amount that is not 0, the negative ones too; the name in 30 characters.
        QString sql = QStringLiteral("SELECT Pn.Marca, SUBSTR(Ps.Nume_Pren, 1, 30) AS Salariat, Pn.CNP, ") + account +
                      QStringLiteral(" AS Iban,") + amountSql + QStringLiteral(" AS Suma, '-' AS Expl FROM ") +
                      MonthTable(QStringLiteral("Person")) + QStringLiteral(" Pn,") + MonthTable(QStringLiteral("Corvalt")) +
                      QStringLiteral(" Ps,") + MonthTable(QStringLiteral("Extensii")) + QStringLiteral(" Ex WHERE Pn.Cod_Unit=") +
                      QString::number(CCod_Unit) + QStringLiteral(" AND Ps.Cod_Unit=Pn.Cod_Unit AND Ps.Marca=Pn.Marca");
        // In the archive a person can have a row per month, so the person row must be tied to the
        // month of the pay row; otherwise one payment would come back once for each archived
        // month.
        if (InArh) sql += QStringLiteral(" and ps.anul=pn.anul and ps.luna=pn.luna");
        sql += QStringLiteral(" AND Ps.Anul=") + QString::number(GCf_A_s) + QStringLiteral(" AND Ps.Luna=") +
               QString::number(GCf_L_s) +
               QStringLiteral(" AND Ex.Cod_Unit=Ps.Cod_Unit AND Ex.Marca=Ps.Marca AND Ex.Anul=Ps.Anul AND Ex.Luna=Ps.Luna"
                              " AND Pn.CodBanca=11 AND ") +
               amountSql + QStringLiteral(" <> 0") + condition + QStringLiteral(" AND Ps.Marca<=") +
               GCf_Vacant.toInvariantString() + QStringLiteral(" AND Ps.InAct=0  ORDER BY Ps.Nume_Pren");
        modApp::WriteExecLog(sql);
        const Rows rs = query(sql);
        modApp::WriteExecLog(QStringLiteral("1111"));
        TextFile f;
        f.text("NRCRT\tNUME\tCNP\tSUMA\tIBAN\tEXPL");
        f.endLine();
        modApp::WriteExecLog(QStringLiteral("2222"));
        int n = 0;
        for (; !rs->Eof(); rs->MoveNext()) {
            startRow(f, rs, "Salariat");
            const QString account = f.checkAccount(text(rs, "Iban"), kAccountWidth);
            // The counter is raised here, while the log line is built, and the file field below
            // only prints it. Removing this line would also stop the numbering. It also reads all
            // the fields first, so a NULL stops the export before any of the row's fields are
            // written.
            const QString line = QString::number(++n) + QLatin1Char('\t') + text(rs, "Salariat") + QLatin1Char('\t') +
                                 text(rs, "CNP") + QLatin1Char('\t') + Whole(amount(rs, "Suma")) + QLatin1Char('\t') +
                                 account + QLatin1Char('\t') + type;
            modApp::WriteExecLog(line);
            f.field(QString::number(n), "NRCRT").text("\t").field(text(rs, "Salariat"), "Salariat").text("\t");
            f.field(text(rs, "CNP"), "CNP").text("\t").field(Whole(amount(rs, "Suma")), "Suma").text("\t");
            f.field(account, "Iban").text("\t").field(type, "Expl");
            f.endLine();
        }
        return f;
    });
}

int16_t Exp_BRD_CSV(const QString& amountSql, const QString& condition, int16_t allBanks, const QString& payerBank,
                    const QString& payerAccount) {
    WriterTexts texts = WriterTexts::Standard(QStringLiteral("BRD"), QStringLiteral("Exp_BRD_CSV"));
    texts.success = QStringLiteral("Fisierul de export csv pt. BRD a fost creat ...");
    texts.cancel = QStringLiteral("Ati renuntat la exportul pt. BRD in CSV ...");
    // The month is padded to two digits: year 2024 and month 3 give "Salarii BRD 202403.csv".
    const DialogSpec dialog{QStringLiteral("Salvare fisier export BRD"),
                            QStringLiteral("Salarii BRD ") + QString::number(GCf_A_s) +
                                QString::number(GCf_L_s).rightJustified(2, QLatin1Char('0')) + QStringLiteral(".csv"),
                            QStringLiteral(".csv"), QString(), QString()};
    return Run(texts, dialog, {}, [&](const QString&) {
        return brdCsv(amountSql, condition, allBanks, payerBank, payerAccount);
    });
}

// Returns the same content as Exp_BRD_CSV as bytes, without dialog or message texts; errors thrown
// while building it pass on to the caller.
QByteArray BrdCsvFile(const QString& amountSql, const QString& condition, int16_t allBanks, const QString& payerBank,
                      const QString& payerAccount) {
    return brdCsv(amountSql, condition, allBanks, payerBank, payerAccount).bytes();
}

namespace {

TextFile brdCsv(const QString& amountSql, const QString& condition, int16_t allBanks, const QString& payerBank,
                const QString& payerAccount) {
    // The payer: the unit's row of the month context, or the window's choice.
    const QString payerSql = QStringLiteral("SELECT banca, contbancar, DenUnit, codfiscal FROM CFGCorvalt WHERE CodNod=") +
                             QString::number(CCod_Unit) + QStringLiteral(" AND AnDeLucru=") + QString::number(GCf_A_s) +
                             QStringLiteral(" AND LunaDeLucru=") + QString::number(GCf_L_s);
    modApp::WriteExecLog(payerSql);
    const Rows payer = query(payerSql);
    // The payer data are kept per unit, year and month, so a month without its own configuration
    // row stops the export here with a message naming that month.
    if (payer->Eof())
        throw corvalt::Error(3021, QStringLiteral("modExBanci"),
                             QStringLiteral("Configuratia unitatii pentru luna ") + QString::number(GCf_L_s) +
                                 QLatin1Char('.') + QString::number(GCf_A_s) + QStringLiteral(" nu exista"));
    // Checked before the caller's choice is applied, so the unit's own bank and account must be
    // filled in even when payerBank replaces them. The fiscal code is not among the required
    // fields.
    for (const char* f : {"banca", "contbancar", "DenUnit"})
        if (payer->FldIsNull(QLatin1String(f)))
            throw corvalt::Error(94, QStringLiteral("modExBanci"), QStringLiteral("Invalid use of Null: ") + QLatin1String(f));
    QString bank = payer->GetFldAsString(QStringLiteral("banca"));
    QString account = payer->GetFldAsString(QStringLiteral("contbancar"));
    const QString unit = payer->GetFldAsString(QStringLiteral("DenUnit")).left(35);
    const QString fiscal = payer->GetFldAsString(QStringLiteral("codfiscal"));
    // Bank and account are replaced as a pair, and payerBank alone decides: with an empty
    // payerBank, payerAccount is ignored.
    if (!payerBank.isEmpty()) {
        bank = payerBank;
        account = payerAccount;
    }
    // Done after the choice, so both the unit's account and the caller's are compacted.
    account = corvalt::IbanCompact(account);
    // With allBanks at 0 only bank code 8 is taken, and a NULL account there reaches text() and
    // stops the export. With any other value all nonzero bank codes are taken, but people with a
    // blank account are left out.
    const QString banks = allBanks == 0 ? QStringLiteral("Pn.CodBanca=8")
                                        : QStringLiteral("Pn.CodBanca<>0 AND COALESCE(TRIM(Pn.ContPers),'')<>''");
    // "ORDER BY" is joined without a space in front, so the text from PaidRows has to end with
    // one.
    const QString sql = QStringLiteral("SELECT Pn.Marca, Ps.Nume_Pren, Pn.CNP, TRIM(Pn.ContPers) AS contpers, ") +
                        amountSql + QStringLiteral(" AS RestPlata") + MonthRows(false) + QStringLiteral(" AND ") +
                        banks + QStringLiteral(" AND ") + PaidRows(amountSql, condition) +
                        QStringLiteral("ORDER BY Ps.Nume_Pren");
    modApp::WriteExecLog(sql);
    const Rows rs = query(sql);
    TextFile f;
    // There are 18 columns, and the header ends with a semicolon as the rows do. When adding a
    // column, change both this text and the runs of semicolons in the row.
    f.text("Banca platitor;IBAN platitor;Nume platitor;Cod fiscal platitor;Banca beneficiar;IBAN beneficiar;"
           "Nume beneficiar;Cod fiscal beneficiar;Numar OP;Data;Valuta (RON);Suma;Detalii 1;Detalii 2;Detalii 3;"
           "Detalii 4;Urgent;Plata buget;");
    f.endLine();
    for (; !rs->Eof(); rs->MoveNext()) {
        startRow(f, rs);
        const QString iban = f.checkAccount(text(rs, "contpers"));
        // Two decimals and a comma, whatever the amount.
        const QString sum = Amount00(amount(rs, "RestPlata")).replace(QLatin1Char('.'), QLatin1Char(','));
        f.field(bank, "banca").text(";").field(account, "contbancar").text(";").field(unit, "DenUnit").text(";");
        f.field(fiscal, "codfiscal").text(";").field(iban.mid(4, 4), "Banca beneficiar").text(";");
        // Positions 5 to 8 of a Romanian IBAN name the bank, after the country and the two check
        // digits: "RO49AAAA1B31" gives "AAAA".
        f.field(iban, "contpers").text(";").field(text(rs, "Nume_Pren").left(35), "Nume_Pren").text(";");
        // The constants fill order number 1, an empty date and the currency RON. Of the seven
        // semicolons at the end, the first closes the amount and the other six close the four
        // detail columns, "Urgent" and "Plata buget", all empty.
        f.field(text(rs, "CNP"), "CNP").text(";1;;RON;").field(sum, "RestPlata").text(";;;;;;;");
        f.endLine();
    }
    return f;
}

}  // namespace

int16_t Exp_Patria_CSV(const QString& amountSql, const QString& condition) {
    WriterTexts texts = WriterTexts::Standard(QStringLiteral("Patria Bank: TXT"), QStringLiteral("Exp_Patria_CSV"));
    texts.success = QStringLiteral("Fisierul de export pt. Patria Bank a fost creat ...");
    texts.cancel = QStringLiteral("Ati renuntat la exportul pt. Patria Bank: CSV ...");
    QString debited;
    QString day;
    DialogSpec dialog{QStringLiteral("Salvare fisier export patria bank"), QString(), QStringLiteral(".CSV"),
                      QStringLiteral("Text (*.CSV)|*.CSV"), QString()};
    // Prepares what the later steps need: the debited account and the day printed in the rows, and
    // the default name for the dialog. All three are written through references to variables of
    // this function.
    const auto before = [&] {
        const Rows rs = query(QStringLiteral("SELECT DenUnit FROM CFGCorvalt WHERE CodNod=") + QString::number(CCod_Unit));
        debited = PayerAccount("ContPlataPatria", QStringLiteral("Cont plata Patria Bank:"),
                               QStringLiteral("Patria Bank"), QString());
        // The padding guarantees four characters for the file name even with a short unit name:
        // "AB" gives "ABnn", while "ALFA SRL" gives "ALFA".
        const QString scurt = (rs->GetFldAsString(QStringLiteral("DenUnit")) + QStringLiteral("nnnn")).left(4);
        // One reading of the database server's date serves both the file name and the rows, so the
        // two agree whatever the workstation's clock says.
        const corvalt::Date today = stravon::Dialect::ServerNow(*DBConn);
        day = fixedDate(today, "dd.mm.yyyy");
        dialog.defaultName = QStringLiteral("PB Salarii ") + scurt + QLatin1Char(' ') + fixedDate(today, "ddmmyyyy") +
                             QStringLiteral(".CSV");
        // The file's names are a trace of the save, not a failure: at debug level.
        Host().logDebug(dialog.defaultName, QString());
    };
    // A failure while reading the payer row is an error, not a cancel.
    return Run(
        texts, dialog, before,
        [&](const QString& chosen) {
            Host().logDebug(chosen, QString());
            // Rows with the same name, CNP and account become one payment: 1000 and 500 give a
            // single line of 1500. The PaidRows condition is part of the WHERE, so it selects rows
            // before they are added up, not the sums.
            const QString sql = QStringLiteral("SELECT RTRIM(Pn.Nume) || ' ' || RTRIM(Pn.Prenume) AS nume, Pn.ContPers, SUM(") +
                                amountSql + QStringLiteral(") AS RestPlata") + MonthRows(false) +
                                QStringLiteral(" AND Pn.CodBanca=21 AND ") + PaidRows(amountSql, condition) +
                                QStringLiteral("GROUP BY Pn.Nume, Pn.Prenume, Pn.CNP, Pn.ContPers ORDER BY Pn.Nume, "
                                               "Pn.Prenume");
            const Rows rs = query(sql);
            TextFile f;
            f.text("DATADOC,CONTD,CONTC,SUMA,EXPLICATII");
            f.endLine();
            corvalt::Currency total;
            for (; !rs->Eof(); rs->MoveNext()) {
                // A grouped row may stand for several Marca values, so an empty Value is passed
                // and only the name identifies the row.
                f.row(Value(), rs->GetFldAsString(QStringLiteral("nume")));
                const Value sum = amount(rs, "RestPlata");
                if (rs->FldIsNull(QStringLiteral("nume")) || rs->FldIsNull(QStringLiteral("ContPers")))
                    throw corvalt::Error(94, QStringLiteral("modExBanci"),
                                         QStringLiteral("Invalid use of Null: nume, ContPers"));
                f.field(day, "DATADOC").text(",").field(debited, "ContPlataPatria").text(",");
                f.field(f.checkAccount(rs->GetFldAsString(QStringLiteral("ContPers"))), "ContPers").text(",");
                // Written in whole units with no thousands separator in the pattern, because the
                // comma is the column separator here.
                f.field(corvalt::Format(Value(sum.toCurrency()), QStringLiteral("######0")), "RestPlata").text(",");
                f.field(rs->GetFldAsString(QStringLiteral("nume")).trimmed(), "nume");
                f.endLine();
                total += sum.toCurrency();
            }
            // Four commas make a line of five empty columns, which sets the total apart from the
            // payments.
            f.text(",,,,");
            f.endLine();
            // Three commas come first, so the total stands in the fourth column, SUMA, and the
            // last one leaves EXPLICATII empty.
            f.text(",,,").field(corvalt::Format(Value(total), QStringLiteral("######0")), "TOTAL").text(",");
            f.endLine();
            return f;
        },
        true);
}

}  // namespace corvalt::lists::modExBanci

// The bank transfer files: after a bank's payment list the clerk saves the file that
// the employer hands to that bank. Every writer (Exp_<bank>) asks for the place in
// the save dialog of the miscellaneous-lists window, selects the month's employees
// paid through that bank, writes one record per employee in the bank's format and
// says how it went in a message box; it answers a status that no caller needs.
//
// What every writer shares is here: the dialog, the employee query, where the file
// goes, the text forms, the code page and the three ways out. A file is written
// whole or not at all: its bytes are made first, each field in the installation's
// code page (a character the code page lacks stops the writer with a message naming
// the employee and the field), then saved through a temporary file of the same
// folder that takes the file's name only once it is complete. Every account goes
// out compacted (IbanCompact: the blanks and dots of an account stored as typed left
// out), never cut: a file that would pay an account longer than its field is not
// written, and the message names those employees; one that would pay an account
// that is not an IBAN with right check digits names those employees and goes out
// only when the clerk confirms it. The file is written under the name the clerk
// chose in the dialog; a writer whose bank wants a fixed name writes that name when
// the clerk keeps the name proposed (or types the fixed one in any letter case), and
// a file whose name differs from the fixed one only in letter case is then that file
// (the folder never holds both).
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

#include "platform/value/Value.h"
#include "shell/modDBF.h"

namespace corvalt::lists::modExBanci {

// The writer status.
inline constexpr int16_t kWritten = 0;
inline constexpr int16_t kCancelled = 1;
inline constexpr int16_t kFailed = 2;

// The computer's clock (the day a file is written); the system's when empty.
extern std::function<corvalt::Date()> Clock;
corvalt::Date Today();

// ---- the writers ----
// amount: the amount expression over Ps and Ex; condition: empty or conditions that
// begin with " AND "; account: the account expression ("Pn.ContPers").
int16_t Exp_BancPost(const QString& amount, const QString& condition);
int16_t Exp_BancING(const QString& amount, const QString& condition);
int16_t Exp_Unicredit(const QString& amount, const QString& condition);
int16_t Exp_BancaRomaneasca(const QString& amount, const QString& condition);
int16_t Exp_BRD_2019_txt(const QString& amount, const QString& condition);
int16_t Exp_BRDVISA_2019_txt(const QString& amount, const QString& condition);
int16_t Exp_BRDSiVISA_2019_txt(const QString& amount, const QString& condition);
// No list offers it; it belongs to the module with the same contract.
int16_t Exp_BCR_TXT(const QString& amount, const QString& condition);
int16_t Exp_BT_Excel(const QString& amount, const QString& account, const QString& condition);
// allBanks 0: the BRD employees; otherwise every employee with a bank and an account.
// payerBank and payerAccount: the window's payer choice, empty for the unit's own.
int16_t Exp_BRD_CSV(const QString& amount, const QString& condition, int16_t allBanks, const QString& payerBank,
                    const QString& payerAccount);
int16_t Exp_Patria_CSV(const QString& amount, const QString& condition);
// The dBASE files: Raiffeisen's "CARD.dbf" (numbered, with the total's record last;
// at most kCardRecords records), BCR's "FCARD.dbf" (account order, the total's record
// last; no list offers it), BRD's "Agent.dbf" and "Salarii.dbf", Banca Transilvania's
// "Borderou.dbf" (account: the account expression, every amount other than 0).
inline constexpr int kCardRecords = 999;
int16_t Exp_Reif(const QString& amount, const QString& condition);
int16_t Exp_BCR(const QString& amount, const QString& condition);
int16_t Exp_BRD(const QString& amount, const QString& condition);
int16_t Exp_BRD_2014(const QString& amount, const QString& condition);
int16_t Exp_BTra(const QString& amount, const QString& account, const QString& condition);
// "CARD.dbf" and "Agent.dbf" written in the folder without the dialog and the
// messages of the writers: false when the DBF writer failed (it has said why); a
// failing statement raises.
bool ReifTable(const QString& amount, const QString& condition, const QString& folder);
bool BrdTable(const QString& amount, const QString& condition, const QString& folder);
// The tables' layouts, built anew on every call.
modDBF::DBFLayout GetStruReif();
modDBF::DBFLayout GetStruBCR();
modDBF::DBFLayout GetStruBRD();
modDBF::DBFLayout GetStruBRD_2014();
modDBF::DBFLayout GetStruBTra();
// The payment-order file "ROIMT101.roi" for the employees of other banks than BRD.
int16_t Exp_BRDOrdine(const QString& amount, const QString& condition);
// The BCR payment file of a kind: ".OPM", "Pl.TXT", anything else the beneficiaries.
int16_t Exp_BCR_TXT_N(const QString& amount, const QString& condition, const QString& kind);
// The Raiffeisen payment-order file.
int16_t Exp_RaifNou(const QString& amount, const QString& condition);
// The town written as the beneficiary bank's in "ROIMT101.roi".
inline constexpr const char* kOrderBankTown = "BUCURESTI";

// The BRD CSV file's bytes as Exp_BRD_CSV writes them, after its dialog.
QByteArray BrdCsvFile(const QString& amount, const QString& condition, int16_t allBanks, const QString& payerBank,
                      const QString& payerAccount);

// The display name of a bank code of the person record: 0 "Fara", 1 to 23 and 255
// their banks, -1 "Necunoscut", any other (88 too) "COD BANCA NEGASIT".
QString GetNumeBanca(int16_t code);

// ---- the frame ----

// The texts of one writer's ways out.
struct WriterTexts {
    QString success;   // "Fisierul de export pt. <word> a fost creat ..."
    QString cancel;    // "Ati renuntat la exportul pt. <word> ..."
    QString errorLog;  // "Eroare la exportul pt. <word> - modExpBanci::<log name>"
    QString errorBox;  // "Eroare la exportul pt. <word> ..."
    // The standard texts of a word and log name.
    static WriterTexts Standard(const QString& word, const QString& logName);
};

// The save dialog of one writer.
struct DialogSpec {
    QString title;        // "Salvare fisier export " + title word
    QString defaultName;
    QString defaultExt;   // ".TXT", ".csv", ...
    QString filter;       // "Text (*.CSV)|*.CSV" or empty
    // The bank's name of the file, written in the chosen folder when the clerk keeps
    // the name proposed; empty, or any other name typed: the chosen path itself.
    QString fixedName;
};

// The lines of a file as bytes of the code page, with the employee whose row is
// being written for the message of a character the code page lacks.
class TextFile {
public:
    void row(const corvalt::Value& marca, const QString& name);
    // A field's text; raises (number 5) naming the employee and the field when the
    // code page lacks one of its characters.
    TextFile& field(const QString& text, const char* fieldName);
    // Separators and fixed texts (ASCII).
    TextFile& text(const char* ascii);
    // Ends the line with CR LF.
    void endLine();
    // The account paid on the row (as stored), answered compacted as the file writes
    // it: one that is not an IBAN with right check digits is kept, with the
    // employee, for the clerk's question; one longer than `width` (the file's field,
    // 0 when the field takes any length) for the refusal.
    QString checkAccount(const QString& account, int width = 0);
    const QByteArray& bytes() const { return bytes_; }
    const QStringList& wrongAccounts() const { return wrongAccounts_; }
    const QStringList& longAccounts() const { return longAccounts_; }

private:
    QByteArray bytes_;
    QString employee_;
    QStringList wrongAccounts_;
    QStringList longAccounts_;
};

// The width of the account fields of the bank files (a Romanian IBAN's length).
inline constexpr int kAccountWidth = 24;
// An employee and the account paid to him, compacted, when it is longer than the
// file's field `width` ("12 POPESCU ION: RO49...: 26 caractere"); empty when it fits.
QString LongAccount(const QString& employee, const QString& account, int width);
// The message of a file not written because it would pay the accounts named, longer
// than the field of the file (the first kShownAccounts, every one in the log).
QString LongAccountsRefused(const QStringList& accounts, int width);
// An account column compacted by the statement itself (blanks and dots out,
// capitals), for the files whose rows go to the file as the statement gives them.
QString CompactAccountSql(const QString& column);

// An employee and the account paid to him, with what is wrong with it ("12 POPESCU
// ION: RO49... (nu trece proba cifrelor de control)"), as the question below names
// them; empty when the account is a right IBAN of its country.
QString WrongAccount(const QString& employee, const QString& account);
// The clerk's answer before a file that pays the accounts named goes out: true when
// there are none or he answers Yes to the question that names every one of them
// (the first kShownAccounts in the box, every one in the log).
inline constexpr int kShownAccounts = 20;
bool ConfirmAccounts(const QStringList& wrong);

// Runs a writer: `beforeDialog` (a failure there: the cancel path, or the error path
// with `beforeDialogFails`; a MissingPayer: its warning, kFailed), the dialog (Cancel: the cancel path), then `compose`,
// which makes the file (a failure: the error path, no file; an account longer than
// its field: the refusal naming the employees, kFailed, no file), the clerk's answer when
// it pays accounts whose check digits are wrong (No: the cancel path, no file), the
// file saved whole, the success message.
int16_t Run(const WriterTexts& texts, const DialogSpec& dialog, const std::function<void()>& beforeDialog,
            const std::function<TextFile(const QString& path)>& compose, bool beforeDialogFails = false);

// Runs a writer that writes and reports its file itself: the dialog (Cancel:
// `cancelled`, then the cancel status), then `write` with the chosen path and the
// file's place (the fixed name in the chosen folder, else the chosen path), whose
// status is the writer's; once written, a file of that folder whose name differs
// from the target's only in letter case goes.
int16_t RunOwn(const DialogSpec& dialog, const std::function<void()>& cancelled,
               const std::function<int16_t(const QString& chosen, const QString& target)>& write);
// A bank file with no account to pay from: its description says what to fill in
// where. Run shows it as a warning, writes nothing and answers kFailed.
class MissingPayer : public corvalt::Error {
public:
    explicit MissingPayer(const QString& description)
        : corvalt::Error(0, QStringLiteral("modExBanci"), description) {}
};

// The account the bank's file is paid from: the bank's own setting (the unit
// window's `caption`, CFGCorvalt.`column`), else the unit's own account (its "Cont")
// or its payment-order account when it is an IBAN of that bank (`ibanBank`, the four
// letters after "RO" and the check digits, as "INGB"; empty: no such fall-back).
// Raises MissingPayer naming the setting when there is none; a missing unit row
// raises its error (3021).
QString PayerAccount(const char* column, const QString& caption, const QString& bankWord, const QString& ibanBank);

// The bytes saved whole under the target's name (raises on failure, no file left).
void SaveWhole(const QString& target, const QByteArray& bytes);
// The error path: the log entry and the error box with the error's number and text.
void ReportError(const WriterTexts& texts, const corvalt::Error& e);

// The common query of the text writers. bank: " AND Pn.CodBanca=<code> AND " (or the
// "in" form); archivePerson: the person table follows the archive flag; salary: the
// select list ends with ", Ps.Salar ".
QString CommonQuery(const QString& amount, const QString& condition, const QString& bank, bool archivePerson,
                    bool salary);
// The FROM and WHERE of the month's person, pay, extension, work-place and function
// rows of the unit, joined on key, year and month (up to the bank condition).
QString MonthRows(bool archivePerson);
// The amount above 0, the condition, no vacant post, active in the month.
QString PaidRows(const QString& amount, const QString& condition);
// "p", "Arh" while an archived month is consulted, and the table's word.
QString MonthTable(const QString& word);

// Field forms.
QString Name32(const QString& name);
// The account compacted, followed by spaces up to 24 characters; a longer one stays
// whole (the writer has refused it before the file is written).
QString Account24(const QString& account);
QString Cnp16(const QString& cnp);
// The amount with exactly two decimals and a point ("1500.00", "1234.50").
QString Amount00(const corvalt::Value& amount);
// The amount's plain decimal text with the regional separator ("1500", "1234,5").
QString PlainAmount(const corvalt::Value& amount);
// Rounded to a whole number, halves away from zero ("##############0").
QString Whole(const corvalt::Value& amount);
// The amount expression without its "Ex." and "Ps." prefixes (case-sensitive).
QString PaymentType(const QString& amount);
// The month without a leading zero and the year: "52024".
QString MonthYear();

}  // namespace corvalt::lists::modExBanci

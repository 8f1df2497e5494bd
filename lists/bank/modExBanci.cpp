/*
 * Carries a bank export from the save dialog to the finished file and builds the query and field
 * texts that the writers share. Run takes a writer through its steps in a fixed order:
 * preparation, dialog, composing in memory, account checks, saving; the disk file is touched only
 * in the last one. RunOwn keeps just the dialog and the clean-up for writers that save by
 * themselves. Failures travel as corvalt::Error and are turned into a message and a status in Run.
 * The queries depend on the global unit, month and archive flag, so these must be set before a
 * writer starts.
 */
#include "lists/bank/modExBanci.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>

#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "lists/bank/frmC_CfgLstDive.h"
#include "lists/bank/modLsDive.h"
#include "platform/host/HalmereMessageBox.h"
#include "platform/value/CodePage.h"
#include "platform/value/Error.h"
#include "platform/value/Format.h"
#include "platform/value/Iban.h"
#include "platform/value/Regional.h"
#include "platform/widgets/FileDialogs.h"
#include "shell/Globals.h"
#include "shell/modApp.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::lists::modExBanci {

std::function<corvalt::Date()> Clock;

using corvalt::Value;

namespace {

const char* const kCrLf = "\r\n";

// The error a writer raises for a failure it finds itself.
[[noreturn]] void fail(int number, const QString& text) {
    // Does not return, so callers go on without a branch for the failed case.
    throw corvalt::Error(number, QStringLiteral("modExBanci"), text);
}

QFileDialog* saveDialog() {
    // The dialog belongs to the lists window, so that window must be open. Both Run and RunOwn
    // catch the error raised here around askPath and treat it as a cancel.
    auto* window = qobject_cast<lists::frmC_CfgLstDive*>(modApp::WindowInstance(QLatin1String(modLsDive::kDiveWindowName)));
    if (!window) fail(91, QStringLiteral("Fereastra listelor diverse nu este deschisa"));
    return window->ComDlgExp();
}

// The files of the folder whose names are the fixed name in any letter case.
QStringList sameNameFiles(const QString& folder, const QString& fixedName) {
    // Hidden files are listed too, and the exact spelling is among the results when it exists;
    // dropOtherCases has to skip it.
    QStringList out;
    for (const QString& f : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        if (f.compare(fixedName, Qt::CaseInsensitive) == 0) out << f;
    return out;
}

// Declared ahead because askPath needs it before its definition.
bool fixedTarget(const DialogSpec& d, const QString& target);

// The dialog set anew; the path the clerk chose (empty when he cancels) and, in
// `target`, the file written: the chosen path, or the bank's fixed name in the
// chosen folder when the clerk kept the name proposed or typed the fixed one.
QString askPath(const DialogSpec& d, QString& target) {
    QFileDialog* dialog = saveDialog();
    dialog->setWindowTitle(d.title);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setOption(QFileDialog::DontUseNativeDialog, true);
    // The question comes after the dialog (MayWriteFile), about the file written, whatever
    // the letter case of its name.
    dialog->setOption(QFileDialog::DontConfirmOverwrite, true);
    QString suffix = d.defaultExt;
    if (suffix.startsWith(QLatin1Char('.'))) suffix.remove(0, 1);
    dialog->setDefaultSuffix(suffix);
    QStringList filters;
    // The filter is a chain of label and pattern pairs split at "|". "Text (*.CSV)|*.CSV" gives
    // "Text (*.CSV) (*.CSV)", and "*.txt;*.csv" becomes "*.txt *.csv", the form Qt reads. A last
    // part without a partner is ignored, and an empty filter ends as "*".
    const QStringList parts = d.filter.split(QLatin1Char('|'));
    for (int i = 0; i + 1 < parts.size(); i += 2)
        filters << parts[i] + QStringLiteral(" (") + QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')) +
                       QLatin1Char(')');
    if (filters.isEmpty()) filters << QStringLiteral("*");
    dialog->setNameFilters(filters);
    namespace fd = corvalt::widgets;
    // The dialog starts where the last bank file went (else the export folder); a file
    // of the bank's fixed name starts in the month's folder there, so that the next
    // month's file goes beside it, not over it.
    const QString month = d.fixedName.isEmpty() ? QString() : fd::MonthFolder(fd::FileKind::Bank, int(GCf_A_s), int(GCf_L_s));
    const QString chosen = month.isEmpty() ? fd::ExecFileDialog(*dialog, fd::FileKind::Bank, d.defaultName).value(0)
                                           : fd::ExecFileDialogIn(*dialog, month, d.defaultName).value(0);
    // The month's folder is given up when the clerk cancels or picks a file in another folder.
    // Both sides are compared as absolute paths, so a difference between relative and absolute
    // spelling does not count as another folder.
    if (!month.isEmpty() && (chosen.isEmpty() || QFileInfo(chosen).absolutePath() != QFileInfo(month).absoluteFilePath()))
        fd::DropEmptyMonthFolder(month);
    if (chosen.isEmpty()) return QString();
    if (!month.isEmpty()) fd::RememberFolder(fd::FileKind::Bank, chosen);
    target = chosen;
    // With the fixed name "CARD.dbf", a typed "card.dbf" makes the target "CARD.dbf" in the chosen
    // folder, while "iunie.dbf" stays as typed. `chosen` keeps the clerk's own path in both cases.
    if (!d.fixedName.isEmpty()) {
        const QFileInfo info(chosen);
        const QString name = info.fileName();
        if (name.compare(d.defaultName, Qt::CaseInsensitive) == 0 || name.compare(d.fixedName, Qt::CaseInsensitive) == 0)
            target = QDir(info.absolutePath()).filePath(d.fixedName);
    }
    // Taken as a cancel when the clerk would not replace the file there. The bank's
    // name is written as the bank spells it, a file of it in another letter case then
    // going (save); a name the clerk typed is the file found.
    QString asked = target;
    if (!fd::MayWriteFile(nullptr, asked)) return QString();
    if (!fixedTarget(d, target)) target = asked;
    return chosen;
}

// A file of the target's folder whose name differs from the target's only in letter
// case goes, so that one file of that name is left.
void dropOtherCases(const QString& target) {
    const QFileInfo info(target);
    for (const QString& other : sameNameFiles(info.absolutePath(), info.fileName()))
        if (other != info.fileName()) QFile::remove(QDir(info.absolutePath()).filePath(other));
}

// Writes the bytes whole under the target's name; `sameFile`: a file whose name
// differs from the target's only in letter case is the target (the bank's name).
void save(const QString& target, const QByteArray& bytes, bool sameFile) {
    // QSaveFile writes to a temporary file and puts it in place at commit(), so an earlier file of
    // that name survives a failure before that. Error 75 means the file could not be opened, 61
    // that writing or committing failed.
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly))
        fail(75, QStringLiteral("Fisierul ") + target + QStringLiteral(" nu poate fi creat: ") + file.errorString());
    if (file.write(bytes) != bytes.size()) {
        // The reason is read before cancelWriting(), so the message carries the one left by the
        // failed write.
        const QString why = file.errorString();
        file.cancelWriting();
        fail(61, QStringLiteral("Fisierul ") + target + QStringLiteral(" nu poate fi scris: ") + why);
    }
    if (!file.commit()) fail(61, QStringLiteral("Fisierul ") + target + QStringLiteral(" nu poate fi scris: ") + file.errorString());
    // Other spellings go only after the commit; a failed save leaves them where they were.
    if (sameFile) dropOtherCases(target);
}

// True when the file written is the writer's fixed name (not a name the clerk typed).
bool fixedTarget(const DialogSpec& d, const QString& target) {
    // The comparison is exact in letter case, since askPath has already put the bank's spelling
    // into the target. A writer without a fixed name always gets false.
    return !d.fixedName.isEmpty() && QFileInfo(target).fileName() == d.fixedName;
}

// The first kShownAccounts entries on lines of their own, the rest counted.
QString listed(const QStringList& entries) {
    // With 23 entries, 20 are listed and the last line counts the other 3. The closing words say
    // that all are in the log, so the caller must log the full list itself.
    QString text;
    for (const QString& w : entries.mid(0, kShownAccounts)) text += QStringLiteral("\r\n   ") + w;
    if (entries.size() > kShownAccounts)
        text += QStringLiteral("\r\n   ... si inca ") + QString::number(entries.size() - kShownAccounts) +
                QStringLiteral(" (toti sunt scrisi in jurnal)");
    return text;
}

// The box adds that no file was written, so this belongs only on paths where nothing has been
// saved.
void reportError(const WriterTexts& t, const corvalt::Error& e) {
    const QString detail = QString::number(e.number()) + QStringLiteral(" - ") + e.description();
    Host().logError(t.errorLog, detail);
    wfCommon::MsgBoxEx(t.errorBox, detail + QStringLiteral("\r\nNu a fost scris niciun fisier."), 0, QString(), 0);
}

QString padded(const QString& text, int width) {
    // Cuts as well as fills: at width 32 a text of 40 characters loses its last 8.
    return text.left(width).leftJustified(width, QLatin1Char(' '));
}

}  // namespace

corvalt::Date Today() {
    return Clock ? Clock() : corvalt::Date::now();
}

WriterTexts WriterTexts::Standard(const QString& word, const QString& logName) {
    // The four texts are matched to the members by position, so their order must follow the
    // struct's.
    return {QStringLiteral("Fisierul de export pt. ") + word + QStringLiteral(" a fost creat ..."),
            QStringLiteral("Ati renuntat la exportul pt. ") + word + QStringLiteral(" ..."),
            QStringLiteral("Eroare la exportul pt. ") + word + QStringLiteral(" - modExpBanci::") + logName,
            QStringLiteral("Eroare la exportul pt. ") + word + QStringLiteral(" ...")};
}

void TextFile::row(const Value& marca, const QString& name) {
    // Must be called before the row's field() and checkAccount(), which name whichever employee
    // was set last.
    employee_ = marca.toText() + QLatin1Char(' ') + name.trimmed();
}

TextFile& TextFile::field(const QString& text, const char* fieldName) {
    try {
        // encode() raises before anything is appended, so a refused field leaves the bytes as they
        // were. The error is raised again with the employee and field added; a character of 0 is
        // left out of the text.
        bytes_ += corvalt::CodePage::encode(text);
    } catch (const corvalt::CodePageError& e) {
        const char32_t c = e.character();
        throw corvalt::CodePageError(QStringLiteral("Caracterul ") + (c ? QString::fromUcs4(&c, 1) : QString()) +
                                         QStringLiteral(" nu se poate scrie in fisier: angajatul ") + employee_ +
                                         QStringLiteral(", campul ") + QLatin1String(fieldName),
                                     e.character());
    }
    return *this;
}

TextFile& TextFile::text(const char* ascii) {
    bytes_ += ascii;
    return *this;
}

void TextFile::endLine() {
    bytes_ += kCrLf;
}

// Faults are collected, not raised, so composing goes on to the last employee and the clerk sees
// all the names at once. The two tests are independent: one account can land in both lists. The
// compacted account comes back whole even when it is too long.
QString TextFile::checkAccount(const QString& account, int width) {
    const QString wrong = WrongAccount(employee_, account);
    if (!wrong.isEmpty()) wrongAccounts_ << wrong;
    const QString compact = corvalt::IbanCompact(account);
    const QString tooLong = LongAccount(employee_, compact, width);
    if (!tooLong.isEmpty()) longAccounts_ << tooLong;
    return compact;
}

QString WrongAccount(const QString& employee, const QString& account) {
    const QString fault = corvalt::IbanFaultText(account);
    if (fault.isEmpty()) return QString();
    // The account is shown as it was typed, trimmed but not compacted, so the clerk can recognise
    // it; for an empty one only the fault follows the name.
    const QString typed = account.trimmed();
    return employee.trimmed() + QStringLiteral(": ") + (typed.isEmpty() ? QString() : typed + QLatin1Char(' ')) +
           QLatin1Char('(') + fault + QLatin1Char(')');
}

QString LongAccount(const QString& employee, const QString& account, int width) {
    const QString compact = corvalt::IbanCompact(account);
    // The length is measured after compacting: an IBAN typed as 24 characters with 5 blanks
    // between groups fits a width of 24. A width of 0 or less turns the test off.
    if (width <= 0 || compact.size() <= width) return QString();
    return employee.trimmed() + QStringLiteral(": ") + compact + QStringLiteral(" (") +
           QString::number(compact.size()) + QStringLiteral(" caractere)");
}

QString LongAccountsRefused(const QStringList& accounts, int width) {
    const QString what = QStringLiteral("Contul are mai mult de ") + QString::number(width) +
                         QStringLiteral(" de caractere, cat are campul contului in fisierul bancii, la ") +
                         (accounts.size() == 1 ? QStringLiteral("angajatul:")
                                               : QString::number(accounts.size()) + QStringLiteral(" angajati:"));
    // Building the message also writes the log entry, so it should be called once per refusal. The
    // log gets every account, the box only those that listed() shows.
    Host().logWarn(what + QStringLiteral(" ") + accounts.join(QStringLiteral("; ")));
    return what + listed(accounts) +
           QStringLiteral("\r\nFisierul nu a fost scris: corectati contul in \"Date suplimentare\".");
}

QString CompactAccountSql(const QString& column) {
    // PostgreSQL's case-insensitive columns take no REPLACE: the text is compared under
    // the database's default collation.
    const bool postgres =
        DBConn && stravon::Dialect::Kind(*DBConn) == stravon::Dialect::EngineKind::PostgreSQL;
    return QStringLiteral("REPLACE(REPLACE(UPPER(") + column +
           (postgres ? QStringLiteral(") COLLATE \"default\"") : QStringLiteral(")")) + QStringLiteral(", ' ', ''), '.', '')");
}

bool ConfirmAccounts(const QStringList& wrong) {
    if (wrong.isEmpty()) return true;
    const QString what = QStringLiteral("Contul nu este un IBAN corect la ") +
                         (wrong.size() == 1 ? QStringLiteral("angajatul:") : QString::number(wrong.size()) +
                                                                                 QStringLiteral(" angajati:"));
    Host().logWarn(what + QStringLiteral(" ") + wrong.join(QStringLiteral("; ")));
    QString text = what + listed(wrong);
    text += QStringLiteral("\r\nBanca refuza plata sau banii ajung in alt cont: corectati contul in \"Date "
                           "suplimentare\".\r\nScrieti totusi fisierul cu aceste conturi?");
    // Only an explicit Yes lets the file go out; any other result counts as a refusal.
    return corvalt::host::HalmereMessageBox(text, QStringLiteral("Corvalt"), 292) == corvalt::host::IDYES;
}

QString PayerAccount(const char* column, const QString& caption, const QString& bankWord, const QString& ibanBank) {
    const auto rs = DBConn->Execute(QStringLiteral("SELECT ") + QLatin1String(column) +
                                    QStringLiteral(", ContBancar, ContBancarOP FROM CFGCorvalt WHERE CodNod=") +
                                    QString::number(CCod_Unit));
    if (!rs || rs->Eof())
        fail(3021, QStringLiteral("Configuratia unitatii ") + QString::number(CCod_Unit) + QStringLiteral(" nu exista"));
    const auto stored = [&rs](const QString& name) { return rs->GetFldAsString(name).trimmed(); };
    // The bank's own setting wins and is returned compacted, without a check that it belongs to
    // that bank.
    const QString own = corvalt::IbanCompact(stored(QLatin1String(column)));
    if (!own.isEmpty()) return own;
    QStringList others;
    for (const QString& name : {QStringLiteral("ContBancar"), QStringLiteral("ContBancarOP")}) {
        const QString account = stored(name);
        if (account.isEmpty()) continue;
        // RO, two check digits, the bank's four letters: the account is at that bank.
        const QString iban = corvalt::IbanCompact(account);
        // In "RO49INGB..." the four characters from position 4 are "INGB". An account that does
        // not match is kept as stored, so the message can show the clerk what was found.
        // ContBancar is tried before ContBancarOP.
        if (!ibanBank.isEmpty() && iban.startsWith(QLatin1String("RO")) && iban.mid(4, 4) == ibanBank) return iban;
        others << account;
    }
    QString text = QStringLiteral("Fisierul pt. ") + bankWord +
                   QStringLiteral(" nu a fost scris: lipseste contul din care se plateste.\r\r"
                                  "Completati \"") +
                   caption.trimmed() + QStringLiteral("\" in Initializare unitate, la Date comerciale");
    if (!ibanBank.isEmpty())
        text += QStringLiteral(" (sau contul unitatii, \"Cont :\", cand este un cont ") + bankWord +
                QLatin1Char(')');
    text += QLatin1Char('.');
    if (!others.isEmpty())
        text += QStringLiteral("\rContul unitatii (") + others.join(QStringLiteral(", ")) +
                QStringLiteral(") nu este la ") + bankWord + QLatin1Char('.');
    // Thrown as its own type so that Run can show a warning about the setting instead of the
    // general error box.
    throw MissingPayer(text);
}

int16_t Run(const WriterTexts& texts, const DialogSpec& dialog, const std::function<void()>& beforeDialog,
            const std::function<TextFile(const QString& path)>& compose, bool beforeDialogFails) {
    QString target;
    QString chosen;
    try {
        if (beforeDialog) beforeDialog();
    } catch (const MissingPayer& e) {
        Host().logWarn(e.description(), texts.errorLog);
        wfCommon::MsgBoxEx(e.description(), QString(), 48, QStringLiteral("Corvalt"), 0);
        return kFailed;
    } catch (const corvalt::Error& e) {
        if (beforeDialogFails) {
            reportError(texts, e);
            return kFailed;
        }
        wfCommon::MsgBoxEx(texts.cancel, QString(), 64, QStringLiteral("Corvalt"), 0);
        return kCancelled;
    }
    try {
        chosen = askPath(dialog, target);
    } catch (const corvalt::Error&) {
        chosen.clear();
    }
    if (chosen.isEmpty()) {
        wfCommon::MsgBoxEx(texts.cancel, QString(), 64, QStringLiteral("Corvalt"), 0);
        return kCancelled;
    }
    TextFile file;
    try {
        // compose gets the path the clerk chose, while save() below writes to `target`, which can
        // carry the bank's fixed name instead.
        file = compose(chosen);
    } catch (const corvalt::Error& e) {
        reportError(texts, e);
        return kFailed;
    }
    // Too long an account is a flat refusal, so it is tested before the question about wrong
    // IBANs; the clerk is not asked to confirm a file that cannot go out. The message quotes
    // kAccountWidth, so compose should check its accounts against that width, or 0 for no limit.
    if (!file.longAccounts().isEmpty()) {
        wfCommon::MsgBoxEx(LongAccountsRefused(file.longAccounts(), kAccountWidth), QString(), 48,
                           QStringLiteral("Corvalt"), 0);
        return kFailed;
    }
    if (!ConfirmAccounts(file.wrongAccounts())) {
        wfCommon::MsgBoxEx(texts.cancel, QString(), 64, QStringLiteral("Corvalt"), 0);
        return kCancelled;
    }
    try {
        save(target, file.bytes(), fixedTarget(dialog, target));
    } catch (const corvalt::Error& e) {
        reportError(texts, e);
        return kFailed;
    }
    wfCommon::MsgBoxEx(texts.success, QString(), 64, QStringLiteral("Corvalt"), 0);
    return kWritten;
}

void SaveWhole(const QString& target, const QByteArray& bytes) {
    // Files spelled in another letter case are left alone here; for a writer under RunOwn they are
    // removed there, after it reports kWritten.
    save(target, bytes, false);
}

void ReportError(const WriterTexts& texts, const corvalt::Error& e) {
    reportError(texts, e);
}

int16_t RunOwn(const DialogSpec& dialog, const std::function<void()>& cancelled,
               const std::function<int16_t(const QString& chosen, const QString& target)>& write) {
    QString target;
    QString chosen;
    // Only the dialog is covered by this try: an error raised by `write` goes on to the caller.
    // `cancelled` may be empty, `write` may not.
    try {
        chosen = askPath(dialog, target);
    } catch (const corvalt::Error&) {
        chosen.clear();
    }
    if (chosen.isEmpty()) {
        if (cancelled) cancelled();
        return kCancelled;
    }
    const int16_t status = write(chosen, target);
    if (status == kWritten && fixedTarget(dialog, target)) dropOtherCases(target);
    return status;
}

QString MonthTable(const QString& word) {
    // "Corvalt" gives "pCorvalt", or "pArhCorvalt" while InArh is set.
    return QStringLiteral("p") + (InArh ? QStringLiteral("Arh") : QString()) + word;
}

QString MonthRows(bool archivePerson) {
    // The aliases Pn, Ps, Ex, Lm and Fu are fixed names for the rest of the module: CommonQuery,
    // PaidRows and the amount expressions refer to them.
    QString s = QStringLiteral(" FROM ") +
                (archivePerson ? MonthTable(QStringLiteral("Person")) : QStringLiteral("pPerson")) +
                QStringLiteral(" Pn,") + MonthTable(QStringLiteral("Corvalt")) + QStringLiteral(" Ps,") +
                MonthTable(QStringLiteral("Extensii")) + QStringLiteral(" Ex,") + MonthTable(QStringLiteral("LocMunca")) +
                QStringLiteral(" Lm,") + MonthTable(QStringLiteral("Functii")) + QStringLiteral(" Fu");
    s += QStringLiteral(" WHERE Pn.Cod_Unit=") + QString::number(CCod_Unit) +
         QStringLiteral(" AND Ps.Cod_Unit=Pn.Cod_Unit AND Ps.Marca=Pn.Marca");
    // The archive's person rows carry a year and month; without this link an employee would match
    // his rows of other months too. The plain pPerson table is joined on unit and employee number
    // alone.
    if (archivePerson && InArh) s += QStringLiteral(" and ps.anul=pn.anul and ps.luna=pn.luna");
    s += QStringLiteral(" AND Ps.Anul=") + QString::number(GCf_A_s) + QStringLiteral(" AND Ps.Luna=") +
         QString::number(GCf_L_s);
    // The month is set on Ps only and reaches the other tables through these joins. They are inner
    // joins, so an employee lacking an extension, work-place or function row drops out of the
    // file.
    s += QStringLiteral(" AND Ex.Cod_Unit=Ps.Cod_Unit AND Ex.Marca=Ps.Marca AND Ex.Anul=Ps.Anul AND Ex.Luna=Ps.Luna"
                        " AND Lm.Cod_Unit=Ps.Cod_Unit AND Lm.Cod_LocM=Ps.Cod_LocM AND Lm.Anul=Ps.Anul AND Lm.Luna=Ps.Luna"
                        " AND Fu.Cod_Unit=Ps.Cod_Unit AND Fu.Cod_Func=Ps.Cod_Func AND Fu.Anul=Ps.Anul AND Fu.Luna=Ps.Luna");
    return s;
}

QString PaidRows(const QString& amount, const QString& condition) {
    // The text starts with the amount itself, so whatever precedes it must end with " AND ". The
    // invariant form keeps a regional decimal separator out of the statement.
    return amount + QStringLiteral(">0") + condition + QStringLiteral(" AND Ps.Marca<=") +
           GCf_Vacant.toInvariantString() + QStringLiteral(" AND Ps.InAct=0 ");
}

QString CommonQuery(const QString& amount, const QString& condition, const QString& bank, bool archivePerson,
                    bool salary) {
    QString s = QStringLiteral("SELECT Pn.Marca,Ps.Nume_Pren,Pn.CNP,Pn.ContPers,") + amount +
                QStringLiteral(" AS RestPlata,Ps.Cod_LocM,Lm.Den_LocM,Ps.Cod_Func,Fu.Den_Func,Ex.zDeleg,Ex.CoSF");
    // Added last, so the positions of the columns before it are the same with and without the
    // salary.
    if (salary) s += QStringLiteral(", Ps.Salar ");
    // `bank` joins two conditions and needs an AND at both ends: MonthRows stops after a finished
    // condition and PaidRows opens with a bare one.
    return s + MonthRows(archivePerson) + bank + PaidRows(amount, condition) + QStringLiteral(" ORDER BY Ps.Nume_Pren");
}

QString Name32(const QString& name) {
    return padded(name, 32);
}

QString Account24(const QString& account) {
    return corvalt::IbanCompact(account).leftJustified(kAccountWidth, QLatin1Char(' '));
}

QString Cnp16(const QString& cnp) {
    // Fills but does not cut: a 13-digit CNP gets three spaces, and a text longer than 16 stays
    // whole.
    return cnp.leftJustified(16, QLatin1Char(' '));
}

QString Amount00(const Value& amount) {
    // The English settings fix the decimal point whatever the installation's regional separator
    // is.
    return corvalt::Format(Value(amount.toCurrency()), QStringLiteral("0.00"), corvalt::Regional::english());
}

QString PlainAmount(const Value& amount) {
    return Value(amount.toCurrency()).toString();
}

QString Whole(const Value& amount) {
    return corvalt::Format(Value(amount.toCurrency()), QStringLiteral("##############0"));
}

QString PaymentType(const QString& amount) {
    QString s = amount;
    // Every occurrence goes, not just a leading one: "Ex.A+Ps.B" becomes "A+B".
    s.remove(QStringLiteral("Ex."));
    s.remove(QStringLiteral("Ps."));
    return s;
}

QString MonthYear() {
    // The length varies with the month: January 2024 gives "12024", October "102024".
    return QString::number(GCf_L_s) + QString::number(GCf_A_s);
}

}  // namespace corvalt::lists::modExBanci

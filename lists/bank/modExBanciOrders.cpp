// The payment-order files: BRD's "ROIMT101.roi" for the employees of other banks,
// BCR's payment and beneficiary files and Raiffeisen's comma-separated payment
// orders. Their bytes are made first and saved whole through the frame.
#include <memory>

#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "lists/bank/modExBanci.h"
#include "platform/host/HalmereMessageBox.h"
#include "platform/value/Error.h"
#include "platform/value/Format.h"
#include "platform/value/Iban.h"
#include "shell/Globals.h"
#include "shell/modApp.h"

namespace corvalt::lists::modExBanci {

namespace {

using corvalt::Value;
using Rows = std::shared_ptr<stravon::DBRecordset>;

Rows query(const QString& sql) {
    return DBConn->Execute(sql);
}

// Pads on the left and does not cut: 3 gives "03", but a four-digit year would stay whole, which
// is why stamp passes y % 100.
QString two(int n) {
    return QString::number(n).rightJustified(2, QLatin1Char('0'));
}

// yyMMdd, or yyyyMMddhhmmss / yyMMddhhmmss with the time.
QString stamp(const corvalt::Date& d, bool fullYear, bool time) {
    int y = 0, m = 0, day = 0;
    d.ymd(y, m, day);
    // For 5 March 2024 this starts as "2024" or "24"; with month and day it becomes "20240305" or
    // "240305".
    QString s = fullYear ? QString::number(y).rightJustified(4, QLatin1Char('0')) : two(y % 100);
    s += two(m) + two(day);
    if (time) {
        // The time adds six digits, so the full-year form is 14 characters long and the short one
        // 12. The payment reference in Exp_BRDOrdine relies on these lengths.
        int h = 0, mi = 0, sec = 0;
        d.hms(h, mi, sec);
        s += two(h) + two(mi) + two(sec);
    }
    return s;
}

// A text column of the current row; a NULL stops the writer at this row.
QString required(const Rows& rs, const char* field) {
    // Only NULL is refused; an empty text passes and is returned as it stands.
    const QString name = QLatin1String(field);
    if (rs->FldIsNull(name))
        throw corvalt::Error(94, QStringLiteral("modExBanci"), QStringLiteral("Invalid use of Null: ") + name);
    return rs->GetFldAsString(name);
}

// The numeric twin of `required`. On a SUM it also detects an empty selection, because SUM over no
// rows returns one row holding NULL, and that raises error 94 here.
Value requiredAmount(const Rows& rs, const char* field) {
    const QString name = QLatin1String(field);
    if (rs->FldIsNull(name))
        throw corvalt::Error(94, QStringLiteral("modExBanci"), QStringLiteral("Invalid use of Null: ") + name);
    return rs->GetFldAsDecimal(name);
}

// Rounded to whole units, halves away from zero, and ",00".
QString orderAmount(const Value& amount) {
    return Whole(amount) + QStringLiteral(",00");
}

// Two decimals with the regional separator, no thousands separator.
QString regional00(const Value& amount) {
    // With a decimal comma in the regional settings, 1234.5 becomes "1234,50" and 0 becomes
    // "0,00".
    return corvalt::Format(Value(amount.toCurrency()), QStringLiteral("######0.00"));
}

// The grouped rows of one bank: one per person and account, with the sum of the
// amount (or, without `sum`, the distinct persons and accounts).
QString groupedRows(const QString& amount, const QString& condition, int bank, bool sum) {
    // MonthRows supplies the FROM part, since both statements below add only their column list in
    // front. The amount test sits in WHERE, so it drops single rows before they are summed, not
    // whole groups.
    const QString where = MonthRows(false) + QStringLiteral(" AND Pn.CodBanca=") + QString::number(bank) +
                          QStringLiteral(" AND ") + PaidRows(amount, condition);
    // This form has no RestPlata column, so a caller that passes `sum` as false must not read an
    // amount from the rows.
    if (!sum)
        return QStringLiteral("SELECT DISTINCT Pn.Nume,Pn.Prenume,Pn.CNP,Pn.ContPers") + where +
               QStringLiteral(" ORDER BY Pn.Nume, Pn.Prenume, Pn.CNP, Pn.ContPers");
    // Two rows of the same person and account with 100 and 50 become one payment of 150; a
    // different account gives a separate payment. Ordering by the four grouping columns keeps the
    // order of the lines stable between runs.
    return QStringLiteral("SELECT Pn.Nume,Pn.Prenume,Pn.CNP,Pn.ContPers,SUM(") + amount + QStringLiteral(") AS RestPlata") +
           where + QStringLiteral(" GROUP BY Pn.Nume,Pn.Prenume,Pn.CNP,Pn.ContPers ORDER BY Pn.Nume, Pn.Prenume, Pn.CNP, "
                                  "Pn.ContPers");
}

// The person of a grouped row, trimmed: surname, first names, CNP, account.
struct Person {
    QString surname, first, cnp, account;
};

// Reads the columns left to right, so a NULL is reported for the first one that has it and ends
// the whole export. The row is announced to the TextFile before the caller checks the account or
// writes fields; its key is empty because the grouped rows carry no Marca.
Person person(TextFile& f, const Rows& rs) {
    Person p{required(rs, "Nume").trimmed(), required(rs, "Prenume").trimmed(), required(rs, "CNP").trimmed(),
             required(rs, "ContPers").trimmed()};
    f.row(Value(), p.surname + QLatin1Char(' ') + p.first);
    return p;
}

// The payer row of the unit: the paying account column, the unit's name and the
// server's day as yyyymmdd.
struct Payer {
    QString account, unit, day;
};

// The payer of a bank's order file: its account (PayerAccount, which says what is
// missing), the unit's name and the server's day.
Payer payer(const char* accountColumn, const QString& caption, const QString& bankWord, const QString& ibanBank) {
    // The unit must have its configuration row; without one the export stops with error 3021
    // before the paying account is looked up.
    const Rows rs = query(QStringLiteral("SELECT DenUnit FROM CFGCorvalt WHERE CodNod=") + QString::number(CCod_Unit));
    if (rs->Eof())
        throw corvalt::Error(3021, QStringLiteral("modExBanci"),
                             QStringLiteral("Configuratia unitatii ") + QString::number(CCod_Unit) +
                                 QStringLiteral(" nu exista"));
    // The day comes from the database server, not from Today() as in Exp_BRDOrdine. It is kept as
    // text, so its last four characters are month and day.
    return {PayerAccount(accountColumn, caption, bankWord, ibanBank), rs->GetFldAsString(QStringLiteral("DenUnit")),
            corvalt::Format(Value(stravon::Dialect::ServerNow(*DBConn)), QStringLiteral("yyyymmdd"))};
}

}  // namespace

// Builds the whole file in memory, then judges the collected accounts, and saves last. A NULL in a
// required column, a refused account or a cancel therefore leaves the target untouched. The result
// is kWritten, kCancelled or kFailed.
int16_t Exp_BRDOrdine(const QString& amount, const QString& condition) {
    const QString fileName = QStringLiteral("ROIMT101.roi");
    const DialogSpec dialog{QStringLiteral("Salvare fisier export ordine de plata pt. BRD"), fileName,
                            QStringLiteral(".TXT"), QString(), fileName};
    // Serves two cases: RunOwn receives it for the dialog, and the writer calls it when the clerk
    // declines the doubtful accounts.
    const auto cancelled = [] {
        corvalt::host::HalmereMessageBox(QStringLiteral("Ati renuntat la exportul pt. ordinele de plata catre BRD."),
                                         QStringLiteral("Corvalt"), 64);
    };
    return RunOwn(
        dialog, cancelled,
        [&](const QString&, const QString& target) -> int16_t {
            try {
                TextFile f;
                // Each line of this file holds a single field, so the value and the line end are
                // written together. The second argument names the source column or the tag.
                const auto line = [&f](const QString& text, const char* fieldName) {
                    f.field(text, fieldName);
                    f.endLine();
                };
                // On 5 March 2024 the line reads ":01:24030501".
                line(QStringLiteral(":01:") + stamp(Today(), false, false) + QStringLiteral("01"), ":01:");
                // Leaves out code 0 (no bank) and code 8 (BRD itself); a NULL bank code fails both
                // comparisons and is left out too. The totals and the detail statement share this
                // text, so the sum and count in the header cover the same rows as the payments
                // below. Change it for both or for neither.
                const QString where = MonthRows(false) + QStringLiteral(" AND Pn.CodBanca<>0 AND Pn.CodBanca<>8 AND ") +
                                      PaidRows(amount, condition);
                const QString totalsSql =
                    QStringLiteral("SELECT SUM(") + amount + QStringLiteral(") AS RestPlata, COUNT(*) AS NrPlati") + where;
                Host().logDebug(totalsSql, QString());
                const Rows totals = query(totalsSql);
                // An aggregate without GROUP BY returns one row even when nobody is selected, so
                // no Eof test is needed, but its SUM is then NULL. It is taken as zero, the count
                // is 0, and the file is made with its header alone.
                const Value sum = totals->FldIsNull(QStringLiteral("RestPlata"))
                                      ? Value(corvalt::Currency())
                                      : totals->GetFldAsDecimal(QStringLiteral("RestPlata"));
                line(QStringLiteral(":02:") + orderAmount(sum), ":02:");
                line(QStringLiteral(":03:") + QString::number(totals->GetFldAsLong(QStringLiteral("NrPlati"))), ":03:");
                // Both texts are cut to 35 characters once and reused in the header and in each
                // payment.
                const QString unit = GCf_DenUnit.toText().left(35);
                const QString fiscal = GCf_CodFiscal.left(35);
                line(QStringLiteral(":04:BRDE"), ":04:");
                line(QStringLiteral(":05:") + unit, "DenUnit");
                // A line without a tag continues the tag above it, so the fiscal code must
                // directly follow the name, with street and town after it.
                line(fiscal, "CodFiscal");
                const Rows cfg = query(QStringLiteral("SELECT AdrStr, AdrLoc, ContBancarOP, CodBancaOP FROM CFGCorvalt "
                                                      "WHERE CodNod=") +
                                       QString::number(CCod_Unit));
                // A missing configuration row or a NULL column gives an empty text instead of an
                // error, unlike `payer`. Eof is tested first because there is no current row to
                // read otherwise.
                const auto cfgText = [&cfg](const char* column) {
                    const QString name = QLatin1String(column);
                    return cfg->Eof() || cfg->FldIsNull(name) ? QString() : cfg->GetFldAsString(name);
                };
                const QString street = cfgText("AdrStr").left(35);
                const QString town = cfgText("AdrLoc").left(35);
                const QString payerAccount = corvalt::IbanCompact(cfgText("ContBancarOP"));
                const QString payerBank = cfgText("CodBancaOP");
                line(street, "AdrStr");
                line(town, "AdrLoc");
                line(QStringLiteral(":06:"), ":06:");
                line(QStringLiteral(":07:ROIMT101.ROI"), ":07:");
                const QString detailSql = QStringLiteral("SELECT Pn.Marca, Ps.Nume_Pren, Pn.ContPers, ") + amount +
                                          QStringLiteral(" AS RestPlata") + where +
                                          QStringLiteral("ORDER BY Ps.Nume_Pren, Pn.Marca");
                Host().logDebug(detailSql, QString());
                const Rows rs = query(detailSql);
                // Counts the payments from 1 and supplies the changing part of the reference in
                // tag :20:.
                int n = 0;
                for (; !rs->Eof(); rs->MoveNext()) {
                    ++n;
                    const QString name = required(rs, "Nume_Pren");
                    f.row(Value(rs->GetFldAsString(QStringLiteral("Marca"))), name);
                    // One reading of the clock serves the reference, the value date and the month
                    // in the purpose text, so these agree within a payment even around midnight.
                    const corvalt::Date now = Today();
                    // Unique within the file: from the hundredth payment the number
                    // takes four digits after a two-digit year.
                    const QString reference = n < 100 ? (stamp(now, true, true) + QString::number(n)).left(16)
                                                      : stamp(now, false, true) +
                                                            QString::number(n).rightJustified(4, QLatin1Char('0'));
                    // At 14:07:09 on 5 March 2024 payment 42 gets "2024030514070942" and payment
                    // 100 gets "2403051407090100", both 16 characters. Below 100 the number has at
                    // most two digits after the 14 of the stamp, so the cut to 16 never removes a
                    // digit of it.
                    line(QStringLiteral(":20:") + reference, ":20:");
                    // An amount of 1234.50 on that day gives ":32A:240305RON1235,00". A NULL
                    // amount throws, and nothing is saved.
                    line(QStringLiteral(":32A:") + stamp(now, false, false) + QStringLiteral("RON") +
                             orderAmount(requiredAmount(rs, "RestPlata")),
                         "RestPlata");
                    line(QStringLiteral(":50:") + unit, "DenUnit");
                    line(fiscal, "CodFiscal");
                    line(street, "AdrStr");
                    line(town, "AdrLoc");
                    line(QStringLiteral(":52A:/D/") + payerAccount, "ContBancarOP");
                    line(payerBank, "CodBancaOP");
                    line(QStringLiteral(":57A:317251003"), ":57A:");
                    line(QStringLiteral(":57D:ALPHA BANK"), ":57D:");
                    line(QLatin1String(kOrderBankTown), ":57D:");
                    // A bad account does not stop the loop: it is collected in the TextFile, so
                    // the clerk sees the whole list at once after the last row. The text returned
                    // by the check is what goes into the file.
                    const QString account = f.checkAccount(required(rs, "ContPers"), kAccountWidth);
                    line(QStringLiteral(":59:/") + account, "ContPers");
                    line(name.left(35), "Nume_Pren");
                    // The month of the transfer, from the clock like the dates above.
                    int year = 0, month = 0, day = 0;
                    now.ymd(year, month, day);
                    const QString purpose = QStringLiteral("Virare salar ") + two(month) + QLatin1Char('.') +
                                            QString::number(year).rightJustified(4, QLatin1Char('0')) + QLatin1Char(' ');
                    // The purpose, for example "Virare salar 03.2024 ", takes 21 of the 35
                    // characters, so at most the first 14 of the name remain.
                    line(QStringLiteral(":70:") + (purpose + name).left(35), "Nume_Pren");
                }
                // Accounts that are too long end the export with no choice, so they are tested
                // before the wrong ones, which the clerk may still accept.
                if (!f.longAccounts().isEmpty()) {
                    corvalt::host::HalmereMessageBox(LongAccountsRefused(f.longAccounts(), kAccountWidth),
                                                     QStringLiteral("Corvalt"), 48);
                    return kFailed;
                }
                if (!ConfirmAccounts(f.wrongAccounts())) {
                    cancelled();
                    return kCancelled;
                }
                // Reached only when each row has been read and the accounts accepted. An Error
                // raised by the save is handled by the same catch as one from the queries.
                SaveWhole(target, f.bytes());
            } catch (const corvalt::Error& e) {
                Host().logError(QStringLiteral("Eroare la exportul pt. BRD Ordine deplata - modExpBanci::Exp_BRDOrdine"),
                                QString::number(e.number()) + QStringLiteral(" - ") + e.description());
                return kFailed;
            }
            corvalt::host::HalmereMessageBox(QStringLiteral("Fisierul de export a ordinelor de plata catre BRD a fost creat."),
                                             QStringLiteral("Corvalt"), 64);
            return kWritten;
        });
}

// `kind` selects one of three layouts: ".OPM" gives pipe-separated payments with a total in the
// header, "Pl.TXT" a tab-separated list with amounts, and any other value the tab-separated list
// of beneficiaries without amounts. For the tab-separated lists it is also the end of the proposed
// file name.
int16_t Exp_BCR_TXT_N(const QString& amount, const QString& condition, const QString& kind) {
    const bool opm = kind == QLatin1String(".OPM");
    const bool payments = kind == QLatin1String("Pl.TXT");
    WriterTexts texts = WriterTexts::Standard(QStringLiteral("BCR:TXT"), QStringLiteral("Exp_BCR_TXT_N"));
    texts.success = QStringLiteral("Fisierul de export pt. BCR a fost creat ...");
    // The default name stays empty here and is filled in by `before`, since the OPM name depends
    // on the payer's data.
    DialogSpec dialog{QStringLiteral("Salvare fisier export BCR"), QString(),
                      opm ? QStringLiteral(".OPM") : QStringLiteral(".TXT"),
                      opm ? QStringLiteral("OPM (*.OPM)|*.OPM") : QStringLiteral("Text (*.TXT)|*.TXT"), QString()};
    // Shared by the two lambdas: `before` fills it and the writer takes the account and day from
    // it. Only the OPM layout does so; for the others it stays empty and unread.
    Payer p;
    const auto before = [&] {
        if (opm) {
            p = payer("ContPlataBCR", QStringLiteral("Cont plata BCR:"), QStringLiteral("BCR"), QStringLiteral("RNCB"));
            // The added letters keep the prefix at four characters when the unit's name is
            // shorter. Unit "ABC" on 20240305 gives "ABCn03051click24.OPM".
            const QString scurt = (p.unit + QStringLiteral("nnnn")).left(4);
            dialog.defaultName = scurt + p.day.right(4) + QStringLiteral("1click24.OPM");
        } else {
            // Uses the selected payroll month, not today's date: March 2024 with "Pl.TXT" gives
            // "BCR_202403Pl.TXT".
            dialog.defaultName = QStringLiteral("BCR_") + QString::number(GCf_A_s) + two(GCf_L_s) + kind;
        }
        // The file's names are a trace of the save, not a failure: at debug level.
        Host().logDebug(dialog.defaultName, QString());
    };
    // A failure while reading the payer row is an error, not a cancel.
    return Run(
        texts, dialog, before,
        [&](const QString& chosen) {
            Host().logDebug(chosen, QString());
            QString total;
            if (opm) {
                // The total stands in the first line, before any payment, so it needs its own
                // statement. Its bank and conditions must match those given to groupedRows below,
                // or the header would describe other rows than the file holds.
                const Rows t = query(QStringLiteral("SELECT SUM(") + amount + QStringLiteral(") AS RestPlata") +
                                     MonthRows(false) + QStringLiteral(" AND Pn.CodBanca=2 AND ") +
                                     PaidRows(amount, condition));
                // Nobody to pay: no sum, and no file.
                total = regional00(requiredAmount(t, "RestPlata"));
            }
            // The sum is requested for exactly the two layouts that read RestPlata in the loop.
            // The list of beneficiaries gets distinct persons and accounts instead.
            const Rows rs = query(groupedRows(amount, condition, 2, opm || payments));
            TextFile f;
            if (opm) {
                Host().logDebug(QStringLiteral("_333333333333333333"), QString());
                // Fixed parts go through `text` and values through `field` with the name of their
                // source. A total of 150 on 20240305 gives "OPM|150,00|", the account, then
                // "|ROL|20240305||" where the decimal separator is a comma.
                f.text("OPM|").field(total, "RestPlata").text("|").field(p.account, "ContPlataBCR").text("|ROL|");
                f.field(p.day, "data").text("||");
            } else {
                f.text(payments ? "NUME\tPRENUME\tCNP\tIBAN\tSUMA" : "NUME\tPRENUME\tCNP\tIBAN");
            }
            f.endLine();
            for (; !rs->Eof(); rs->MoveNext()) {
                Person x = person(f, rs);
                // No width is passed here, unlike in Exp_BRDOrdine. The returned text replaces the
                // account before either layout writes it.
                x.account = f.checkAccount(x.account);
                if (opm) {
                    // Columns are recognised by position, so the runs of empty pipes are part of
                    // the layout and their number must stay as it is.
                    f.field(regional00(requiredAmount(rs, "RestPlata")), "RestPlata").text("||||");
                    f.field(x.account, "ContPers").text("|1|").field(x.surname, "Nume").text(" ");
                    f.field(x.first, "Prenume").text("|Plata drepturi banesti|SHA||||N|1");
                } else {
                    f.field(x.surname, "Nume").text("\t").field(x.first, "Prenume").text("\t");
                    // A shorter CNP is filled with spaces in front: ten characters get three. A
                    // longer one is not cut.
                    f.field(x.cnp.rightJustified(13, QLatin1Char(' ')), "CNP").text("\t").field(x.account, "ContPers");
                    // Depends on the same flag as the SUMA column of the heading, so headings and
                    // rows keep the same number of columns.
                    if (payments) f.text("\t").field(regional00(requiredAmount(rs, "RestPlata")), "RestPlata");
                }
                f.endLine();
            }
            // With no rows the tab-separated layouts return just their heading line; the OPM
            // layout never gets this far, because its NULL total has already thrown.
            return f;
        },
        true);
}

// Writes three heading lines and then one numbered line per person and account of bank 3. There is
// no total, so an empty selection does not throw and returns the headings alone.
int16_t Exp_RaifNou(const QString& amount, const QString& condition) {
    WriterTexts texts = WriterTexts::Standard(QStringLiteral("Raiffesen:TXT"), QStringLiteral("Exp_RaifNou"));
    texts.success = QStringLiteral("Fisierul de export pt. Raiffeisen a fost creat ...");
    texts.cancel = QStringLiteral("Ati renuntat la exportul pt. Raiffeissen ...");
    DialogSpec dialog{QStringLiteral("Salvare fisier export Raiffeien"), QString(), QStringLiteral(".TXT"),
                      QStringLiteral("Text (*.TXT)|*.TXT"), QString()};
    // Filled by `before` and read by the writer, so `before` has to run first; otherwise the payer
    // line would carry an empty account.
    Payer p;
    const auto before = [&] {
        p = payer("ContPlataRaiff", QStringLiteral("Cont plata Raiffeisen:"), QStringLiteral("Raiffeisen"),
                  QStringLiteral("RZBR"));
        // The server's day 20240305 gives "Raiff_0305.TXT".
        dialog.defaultName = QStringLiteral("Raiff_") + p.day.right(4) + QStringLiteral(".TXT");
        // The file's names are a trace of the save, not a failure: at debug level.
        Host().logDebug(dialog.defaultName, QString());
    };
    return Run(
        texts, dialog, before,
        [&](const QString& chosen) {
            Host().logDebug(chosen, QString());
            // The amounts are always summed here, because each line carries RestPlata.
            const Rows rs = query(groupedRows(amount, condition, 3, true));
            TextFile f;
            f.text("\"Descriere tranzactie Cont platitor\",\"Salarii\"");
            f.endLine();
            f.text("\"Cont platitor\",\"").field(p.account, "ContPlataRaiff").text("\"");
            f.endLine();
            f.text("\"Nr. crt.\",\"Nume beneficiar\",\"Cont beneficiar\",\"Suma\",\"CNP/CUI beneficiar\","
                   "\"Descriere tranzactie cont beneficiar\"");
            f.endLine();
            int n = 0;
            for (; !rs->Eof(); rs->MoveNext()) {
                Person x = person(f, rs);
                x.account = f.checkAccount(x.account);
                // The number is raised as the line is written, so the first payment is 1. The
                // order of the six values must follow the heading above; surname and first names
                // share one quoted column.
                f.field(QString::number(++n), "Nr. crt.").text(",\"").field(x.surname, "Nume").text(" ");
                f.field(x.first, "Prenume").text("\",\"").field(x.account, "ContPers").text("\",");
                f.field(regional00(requiredAmount(rs, "RestPlata")), "RestPlata").text(",");
                f.field(x.cnp, "CNP").text(",\"Salarii\"");
                f.endLine();
            }
            return f;
        },
        true);
}

}  // namespace corvalt::lists::modExBanci

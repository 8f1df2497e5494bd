/*
 * Takes a certificate about to be saved through a fixed series of lookups and turns what they
 * find, or in the last steps fail to find, into questions for the clerk. The small helpers build
 * pieces of SQL that are joined in order: unit() opens the WHERE, and the other conditions start
 * with AND, so they must follow it. The first No or refusal ends the check with false, and the
 * later lookups are not run. A certificate that is not a continuation is done after the diagnosis
 * question; the rest concerns the initial certificate and the one just before.
 */
#include "time/sickleave/ContinuareFB.h"

#include <QDate>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "time/sickleave/CheckAnswers.h"
#include "time/sickleave/FoaieBoala.h"

namespace corvalt::time::mod_FB {

namespace {


// Trims before quoting, because sameAs also trims the stored column: " AB " typed becomes 'AB' and
// matches a padded "AB  " in the table.
QString lit(const QString& s) {
    return QLatin1Char('\'') + DBUtils::QuoteSql(s.trimmed()) + QLatin1Char('\'');
}

// Needs a valid date; the callers test isValid first and leave the condition or the whole step out
// otherwise. The date goes through its ISO text into a Value so that the connection's dialect can
// write the literal.
QString dateLit(const QDate& d) {
    return stravon::Dialect::DateLiteral(*DBConn, corvalt::Value(d.toString(QStringLiteral("yyyy-MM-dd"))).toDate());
}

// Reads the first ten characters, so a time part is dropped: "2025-03-01 00:00:00" gives 1 March
// 2025. Text with slashes gives an invalid date, not an error.
QDate parse(const QString& t) {
    return QDate::fromString(t.trimmed().left(10), QStringLiteral("yyyy-MM-dd"));
}

// The same series and number (as own, or as the initial ones).
QString sameAs(const QString& serie, const QString& numar, bool initial) {
    const QString s = initial ? QStringLiteral("Se_CCMi") : QStringLiteral("Se_CCM");
    const QString n = initial ? QStringLiteral("Nr_CCMi") : QStringLiteral("Nr_CCM");
    // The four texts go in through one arg call, which replaces all the markers in a single pass:
    // a "%3" typed inside a series stays plain text.
    return QStringLiteral(" AND LTRIM(RTRIM(%1))=%2 AND LTRIM(RTRIM(%3))=%4").arg(s, lit(serie), n, lit(numar));
}

// Must come straight after the table name, since it carries the WHERE that the other conditions
// extend.
QString unit() {
    return QStringLiteral(" WHERE Cod_Unit=%1").arg(CCod_Unit);
}

// Goes with the lookups in pFoiBoala; the searches in the archive leave it out and so cover all
// its months.
QString workingMonth() {
    return QStringLiteral(" AND Anul=%1 AND Luna=%2").arg(GCf_A_s).arg(GCf_L_s);
}

// With `traced` the statement is logged before it runs, so one that fails is in the log too.
std::shared_ptr<stravon::DBRecordset> run(const QString& sql, bool traced) {
    if (traced) Host().execLog(sql);
    return DBConn->Execute(sql);
}

// A null record set counts as nothing found, so callers may read the row as soon as this is true.
bool found(const std::shared_ptr<stravon::DBRecordset>& rs) {
    return rs && !rs->IsEmpty() && !rs->Eof();
}

// Reads the current row, so found() must have been true; a null or empty value gives empty text,
// which keeps the messages and the diagnosis comparison simple.
QString col(const std::shared_ptr<stravon::DBRecordset>& rs, const char* name) {
    const corvalt::Value v = rs->Fields()->Item(QLatin1String(name))->Value();
    return v.isNull() || v.isEmpty() ? QString() : v.toText().trimmed();
}

// A date box can be empty in more than one form: no text, the mask "0000/00/00", or whatever
// DataGoala takes as empty.
bool blankDate(const QString& t) {
    return t.trimmed().isEmpty() || t.trimmed() == QLatin1String("0000/00/00") || DataGoala(t);
}

}  // namespace

// The numbered steps run in order and the order matters: step 3 leaves before the initial
// certificate's fields are looked at. `aFocus` is written by `refuse` alone; a No leaves it as the
// caller passed it.
bool CheckContinuareFB(const ContinuareFB& c, QString* aFocus, CheckAnswers& answers) {
    const auto ask = [&answers](const QString& text) {
        return answers.goOn(text + QStringLiteral("Continuati salvarea ?"), kBoxQuestion);
    };
    const QString cols = QStringLiteral("SELECT Marca,Anul,Luna FROM ");
    const QString arh = QStringLiteral("pArhFoiBoala"), cur = QStringLiteral("pFoiBoala");
    // Keeps a certificate being modified from finding its own stored row: idFb 57 adds " AND
    // Id_FB<>57", while 0, when adding, excludes nothing.
    const QString self = c.idFb > 0 ? QStringLiteral(" AND Id_FB<>%1").arg(c.idFb) : QString();
    const QString at = QStringLiteral("Un certificat cu aceasta serie si acest numar mai exista la Marca : ");
    // 1. The own series and number anywhere else in the unit.
    if (auto rs = run(cols + arh + unit() + sameAs(c.serie, c.numar, false), false); found(rs))
        if (!ask(at + col(rs, "Marca") + QStringLiteral(" in anul ") + col(rs, "Anul") + QStringLiteral(", luna ") +
                 col(rs, "Luna") + QStringLiteral(" ...\r\r")))
            return false;
    // The same number, this time named by an archived continuation as its initial certificate; it
    // is a separate question, asked even after a Yes to the one before.
    if (auto rs = run(cols + arh + unit() + sameAs(c.serie, c.numar, true), false); found(rs))
        if (!ask(at + col(rs, "Marca") + QStringLiteral(" in anul ") + col(rs, "Anul") + QStringLiteral(", luna ") +
                 col(rs, "Luna") + QStringLiteral(" ca si certificat initial la un certificat in continuare ...\r\r")))
            return false;
    if (auto rs = run(cols + cur + unit() + workingMonth() + sameAs(c.serie, c.numar, false) + self, false);
        found(rs))
        if (!ask(at + col(rs, "Marca") + QStringLiteral(" in luna de lucru ...\r\r"))) return false;
    // 2. The diagnosis (maternal risk has none).
    if (c.codBoala != kTipRiscMaternal && c.codDiag.trimmed().isEmpty())
        if (!ask(QLatin1String(kCodDiagNeintrodus) + QStringLiteral("\r\r"))) return false;
    // 3.
    if (c.inContin < 1) return true;
    // 4. The initial certificate's dates.
    const auto refuse = [&](const QString& text, const char* focus) {
        // Tells the clerk without offering a choice and returns false, so the caller can return
        // its result directly.
        answers.tell(text, kBoxExclamation);
        if (aFocus) *aFocus = QLatin1String(focus);
        return false;
    };
    // Tests for a missing date, not for a readable one; a filled date that does not parse passes
    // here and is dealt with where it is used.
    if (blankDate(c.dataIncI)) return refuse(QStringLiteral("Atentie, data CMI initial obligatorie"), "TxDt_CMI(0)");
    if (blankDate(c.dataAcordI))
        return refuse(QStringLiteral("Atentie, data acordarii CMI initial obligatorie"), "TxDt_CMI(1)");
    // 5. The initial series and number on other employees.
    const QString other = QStringLiteral(" AND Marca<>%1").arg(c.marca);
    // The box shows slashes and parse wants hyphens: "2025/03/01" becomes "2025-03-01". The
    // replacement is made on a copy, as `c` is const.
    const QDate incI = parse(QString(c.dataIncI).replace(QLatin1Char('/'), QLatin1Char('-')));
    // With an unreadable date the condition is left out, so dateLit never receives an invalid one.
    const QString altaData = incI.isValid() ? QStringLiteral(" AND D_InFB<>") + dateLit(incI) : QString();
    const QString cuAlta = QStringLiteral("Un certificat cu aceasta serie si acest numar exista in %1 cu alta Data de inceput\r");
    if (found(run(cols + arh + unit() + other + sameAs(c.serieI, c.numarI, false) + altaData, false)))
        if (!ask(cuAlta.arg(QStringLiteral("arhiva")))) return false;
    if (found(run(cols + cur + unit() + workingMonth() + other + sameAs(c.serieI, c.numarI, false) + altaData, false)))
        if (!ask(cuAlta.arg(QStringLiteral("curent")))) return false;
    const QString alta = QStringLiteral("Un certificat cu aceasta serie si acest numar exista la alta persoana, Marca : ");
    const QString caInitial = QStringLiteral(" ca certificat initial la unul in continuare");
    // First pass compares the rows' own number, second pass their initial one. Both passes can
    // ask, and together with the loop on the working month this makes up to four questions.
    for (bool initial : {false, true})
        if (auto rs = run(cols + arh + unit() + other + sameAs(c.serieI, c.numarI, initial), false); found(rs))
            if (!ask(alta + col(rs, "Marca") + QStringLiteral(" in anul ") + col(rs, "Anul") +
                     QStringLiteral(", luna ") + col(rs, "Luna") + (initial ? caInitial : QString()) +
                     QStringLiteral("\r\r")))
                return false;
    for (bool initial : {false, true})
        if (auto rs = run(cols + cur + unit() + workingMonth() + other + sameAs(c.serieI, c.numarI, initial), false);
            found(rs))
            if (!ask(alta + col(rs, "Marca") + QStringLiteral(" in luna  de lucru") +
                     (initial ? caInitial : QString()) + QStringLiteral("\r\r")))
                return false;
    // 6. The employee's initial certificate.
    const QDate start = parse(c.dataInc);
    const QString own = QStringLiteral(" AND Marca=%1").arg(c.marca);
    const QString rows = QStringLiteral("SELECT Marca,Anul,Luna,Id_FB,D_InFB,D_SfFB,InContin,Cod_Diag FROM ");
    // Takes the latest certificate with that number that ended before this one starts. The archive
    // is read when the month gives none, and there too the latest end date wins.
    auto initial = run(rows + cur + unit() + workingMonth() + own + sameAs(c.serieI, c.numarI, false) +
                           (start.isValid() ? QStringLiteral(" AND D_SfFB<") + dateLit(start) : QString()) +
                           QStringLiteral(" ORDER BY D_SfFB DESC LIMIT 1"),
                       true);
    if (!found(initial))
        initial = run(rows + arh + unit() + own + sameAs(c.serieI, c.numarI, false) +
                          QStringLiteral(" ORDER BY D_SfFB DESC LIMIT 1"),
                      true);
    // A Yes here skips the comparisons in the other branch, which need the row found, but step 7
    // still runs.
    if (!found(initial)) {
        if (!ask(QStringLiteral("Nu s-a gasit nici in luna curenta, nici in arhiva, un certificat medical cu serie si "
                                "numar ca cele introduse la CM initial\r\r")))
            return false;
    } else {
        // A null InContin counts as an initial certificate; a value above 0 means the row found is
        // itself a continuation.
        const corvalt::Value contin = initial->Fields()->Item(QStringLiteral("InContin"))->Value();
        if (!contin.isNull() && !contin.isEmpty() && contin.toInt32() > 0)
            if (!ask(QStringLiteral("S-a gasit certificat medical cu seria si numarul introduse la CM initial, dar nu "
                                    "este initial\r\r")))
                return false;
        // Both codes are trimmed and put in capitals, so "j06" equals "J06". A blank code is not
        // compared, as step 2 has already handled it.
        const QString diag = c.codDiag.trimmed().toUpper();
        if (!diag.isEmpty() && diag != col(initial, "Cod_Diag").toUpper())
            if (!ask(QStringLiteral("Codul diagnostic diferit fata de cel din CM cu seria si numarul introduse la CM "
                                    "initial\r\r")))
                return false;
        const QDate from = parse(TextData(initial->Fields()->Item(QStringLiteral("D_InFB"))->Value()));
        if (from.isValid() && start.isValid()) {
            // Both limits are strict. With the initial from 3 March and this one from 20 March, an
            // initial certificate starting on the 10th is found, but the declared one itself is
            // not.
            const QString recent = QStringLiteral(" AND (InContin=0 OR InContin IS NULL) AND D_InFB>") +
                                   dateLit(from) + QStringLiteral(" AND D_InFB<") + dateLit(start) +
                                   QStringLiteral(" ORDER BY D_InFB DESC LIMIT 1");
            bool more = found(run(rows + cur + unit() + workingMonth() + own + recent, false));
            // The archive is searched when the working month shows no more recent one; a single
            // hit is enough for the question.
            if (!more) more = found(run(rows + arh + unit() + own + recent, false));
            if (more && !ask(QStringLiteral("S-a gasit certificat medical initial mai recent decat cel declarat ca "
                                            "initial\r\r")))
                return false;
        }
    }
    // 7. The certificate this one follows, ending the day before it starts.
    if (start.isValid()) {
        // Day arithmetic crosses months: a start on 2025-03-01 looks for an end on 2025-02-28.
        const QDate p = start.addDays(-1);
        const QString ends = own + QStringLiteral(" AND D_SfFB=") + dateLit(p);
        // From the 1st, the day before lies in an earlier month, so the view is read with no month
        // condition. For a start on the 15th it is the 14th of the same month, and the working
        // month's table is enough.
        const QString sql = start.day() == 1
                                ? rows + QStringLiteral("V_CorvaltPrinting_AllpFoiBoala") + unit() + ends
                                : rows + cur + unit() + workingMonth() + ends;
        // Here it is the missing row that raises the question, the reverse of the duplicate
        // searches above.
        if (!found(run(sql, false)))
            if (!ask(QStringLiteral("Nu s-a gasit certificat medical care sa se termine in data de ") +
                     p.toString(QStringLiteral("dd/MM/yyyy")) +
                     QStringLiteral(" la care ar trebui sa fie acesta in continuare\r\r")))
                return false;
    }
    return true;
}

}  // namespace corvalt::time::mod_FB

/*
 * Works out what the certificate panel shows or refuses, from a certificate passed as a value and
 * the month kept in month_. Dates should pass datesRefusal before paidDays runs, because paidDays
 * queries the calendar by day number and so needs both dates inside the working month. paidDays
 * takes the paid days from database functions, splits them between employer and fund, then looks
 * for an unpaid first day. look derives flags, codes and labels from the type and the code, while
 * zeroBaseNotice words its advice by the answer MonthsInProgram reads from the bases table.
 */
#include "time/sickleave/PanelRules.h"

#include <QStringList>

#include <initializer_list>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/RoutineRegistry.h"
#include "platform/value/Error.h"
#include "schema/CertificateKinds.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/modGenerals.h"
#include "time/sickleave/VerifFB.h"
#include "time/sickleave/ZileFBPlatite.h"

namespace corvalt::time::mod_FB {

namespace {

// Where a daily base of 0 is mended on the detailed panel.
const QString kCasete = QStringLiteral(
    "\"Suma calcul :\" cu veniturile asigurate ale lunilor de calcul (6 luni din ultimele 12 luni "
    "anterioare) si \"/ Zile :\" cu zilele lor, sau bifati \"Baza de calcul se introduce manual :\" si "
    "completati \"Baza de calcul zilnica :\".");

// Wraps escaped text in single quotes. In paidDays it builds the logged statement; the call itself
// gets the raw values as arguments.
QString sqlText(const QString& s) {
    return QLatin1Char('\'') + DBUtils::QuoteSql(s) + QLatin1Char('\'');
}

// Numbers months on one running scale, so that plain comparison works across years: December 2025
// is 2025 * 12 + 12 = 24312 and January 2026 is 24313.
int32_t lunaDatei(const QDate& d) {
    return d.year() * 12 + d.month();
}

// Reads a numeric cell whatever type the driver hands back: null or empty counts as 0, and text
// goes through Val.
double valoareCelula(const corvalt::Value& v) {
    if (v.isNull() || v.isEmpty()) return 0;
    if (v.isString()) return modGenerals::Val(v.toText());
    return v.toDouble();
}

// The comparison is exact, so a code with a stray space matches nothing; look trims the stored
// code first for that reason.
bool unulDin(const QString& cod, std::initializer_list<const char*> codes) {
    for (const char* c : codes)
        if (cod == QLatin1String(c)) return true;
    return false;
}

}  // namespace

// Tests run in the order the message depends on, and the first failure wins. Each date is tested
// for validity before its month, because an invalid QDate has year 0 and month 0 and would
// otherwise be reported as lying in the past.
QString PanelRules::datesRefusal(const PaidDaysInput& in) const {
    const int32_t lucru = month_.lunaLucru();
    const QString nu = QStringLiteral("\rNu se poate plati CM!");
    if (!in.acordare.isValid()) return QStringLiteral("Atentie: Completati data acordarii!");
    if (in.inContinuare && !in.acordareInitial.isValid())
        return QStringLiteral("Atentie: Completati data acordarii CM initial!");
    if (!in.inceput.isValid()) return QStringLiteral("Atentie: Completati data de inceput!");
    if (lunaDatei(in.inceput) < lucru) return QStringLiteral("Atentie: Data de inceput in trecut.") + nu;
    if (lunaDatei(in.inceput) > lucru) return QStringLiteral("Atentie: Data de inceput in viitor.") + nu;
    if (!in.sfarsit.isValid()) return QStringLiteral("Atentie: Completati data de sfarsit");
    if (lunaDatei(in.sfarsit) < lucru) return QStringLiteral("Atentie: Data de sfarsit in trecut.") + nu;
    if (lunaDatei(in.sfarsit) > lucru) return QStringLiteral("Atentie: Data de sfarsit in viitor!") + nu;
    // Both dates are known to be in the working month here, so this can fail on the day alone.
    if (!DatesInOrder(in.inceput, in.sfarsit))
        return QStringLiteral("Atentie: Data de inceput mai mare decat data de sfarsit!") + nu;
    return QString();
}

PaidDays PanelRules::paidDays(const PaidDaysInput& in) const {
    RegisterZileFB();
    const int16_t rand = RandFB(in.tip, in.aviz, in.urgenta, in.zileTotale);
    // Row 1 of the rate table tells whether the employer pays this kind of certificate and row 2
    // whether the fund does; the split below rests on these two figures.
    const int e = GCf_PrFB[1][size_t(rand)], f = GCf_PrFB[2][size_t(rand)];
    const QString& cod = in.codIAS;
    // From June 2026 the database says which certificates keep their first day paid.
    int32_t x = 0;
    // For earlier grants x stays 0 and the database is not asked. Any other value returned here
    // switches the first-day rule off in the test of nou.
    if (in.acordare >= QDate(2026, 6, 1)) {
        const corvalt::Value loc = in.locPrescriere;
        const bool none = loc.isNull() || loc.isEmpty();
        Host().execLog(QStringLiteral(" select dbo.ExceptieOUG91Din2025('") + DBUtils::QuoteSql(cod) +
                       QStringLiteral("', ") + (none ? QString() : loc.toText()) +
                       QStringLiteral(", %1) as exceptie ").arg(in.programNational));
        x = stravon::CallFunction(DBConn, QLatin1String(kFnExceptie),
                                  {corvalt::Value(cod), none ? corvalt::Value(QString()) : loc,
                                   corvalt::Value(int32_t(in.programNational))})
                .toInt32();
    }
    // These three codes escape the first-day rule when the opinion flag is 1; with another flag
    // value they are judged like the rest.
    const bool cod234 = unulDin(cod, {"02", "03", "04"});
    // The first-day rule cuts a temporary incapacity only, whatever the date of grant.
    const bool nou = corvalt::schema::FirstDayUnpaid(cod) && in.acordare >= QDate(2026, 2, 1) &&
                     in.acordare <= QDate(2027, 12, 31) && !(cod234 && in.aviz == 1) && x == 0 &&
                     GCf_Oug91din2025 == 1;
    // The function's name and its argument list change together: the one chosen under nou takes
    // two more arguments, added in the lambda below.
    const QString fn = QLatin1String(nou ? kFnZilePlatite202602 : kFnZilePlatite);
    const int toate = int(modGenerals::Val(GCf_TaiePrimaZiToateCM.toText()));
    const int lucratoare = int(modGenerals::Val(GCf_TaiePrimaZiLucratoare.toText()));
    const QString inc = in.inceput.toString(QStringLiteral("yyyy-MM-dd"));
    const QString sf = in.sfarsit.toString(QStringLiteral("yyyy-MM-dd"));
    // Calls the chosen day function for one mode. Mode 0 is used below as all paid days and mode 1
    // as the employer's part. The statement is logged before the call, so a call that raises an
    // error still leaves its text in the log.
    auto zile = [&](int mode) {
        QString t = QStringLiteral("select dbo.") + fn + QStringLiteral("( %1,%2,%3,%4,'%5','%6',%7,")
                                                        .arg(mode)
                                                        .arg(CCod_Unit)
                                                        .arg(month_.an)
                                                        .arg(month_.luna)
                                                        .arg(inc, sf)
                                                        .arg(in.inContinuare ? 1 : 0) +
                    sqlText(in.serieInitial) + QLatin1Char(',') + sqlText(in.numarInitial) + QLatin1Char(',') + sqlText(in.serie) +
                    QLatin1Char(',') + sqlText(in.numar) + QLatin1Char(',') + QString::number(e > 0 ? 1 : 0) +
                    QLatin1Char(' ') + sqlText(cod);
        // Same values in the same order as the logged text; a change to one list has to be made in
        // the other, or the log stops matching the call.
        stravon::RoutineArgs a = {corvalt::Value(int32_t(mode)),         corvalt::Value(int32_t(CCod_Unit)),
                                  corvalt::Value(int32_t(month_.an)),    corvalt::Value(int32_t(month_.luna)),
                                  corvalt::Value(inc),                   corvalt::Value(sf),
                                  corvalt::Value(int32_t(in.inContinuare ? 1 : 0)),
                                  corvalt::Value(in.serieInitial),       corvalt::Value(in.numarInitial),
                                  corvalt::Value(in.serie),              corvalt::Value(in.numar),
                                  corvalt::Value(int32_t(e > 0 ? 1 : 0)), corvalt::Value(cod)};
        if (nou) {
            t += QStringLiteral(", %1, %2").arg(toate).arg(lucratoare);
            a.push_back(corvalt::Value(int32_t(toate)));
            a.push_back(corvalt::Value(int32_t(lucratoare)));
        }
        Host().execLog(t + QStringLiteral(") as Zile "));
        return int16_t(stravon::CallFunction(DBConn, fn, a).toInt32());
    };
    PaidDays d;
    // The employer takes all the days when the fund does not pay, and the mode 1 count when both
    // pay. The fund gets the remainder, so the two parts add up to p: with p = 10 and a mode 1
    // count of 5, each gets 5. With no employer share, unitate stays 0 and the fund gets all 10.
    const int16_t p = zile(0);
    if (e >= 1 && f == 0) d.unitate = p;
    else if (e >= 1 && f >= 1) d.unitate = zile(1);
    d.asigurari = int16_t(p - d.unitate);
    // The unpaid first day.
    if (nou && (!in.inContinuare || (in.acordare <= QDate(2026, 5, 18) && toate == 1))) {
        // Reached for a first certificate, and for a continuation only when it was granted by 18
        // May 2026 and the switch read into toate is 1.
        const QString where = QStringLiteral(" from pcalun where cod_unit=%1 and anul=%2 and luna=%3")
                                  .arg(CCod_Unit)
                                  .arg(month_.an)
                                  .arg(month_.luna);
        // Counts the calendar days with tipz 1 from the first to the last day of the certificate.
        // Day numbers are compared within one month, hence the need for both dates to lie in it.
        const QString sql2 = QStringLiteral("select count(*) as iZile") + where +
                             QStringLiteral(" and tipz=1 and ziua between %1 and %2")
                                 .arg(in.inceput.day())
                                 .arg(in.sfarsit.day());
        Host().execLog(QStringLiteral("sqlStmt2 = ") + sql2);
        auto rw = DBConn->Execute(sql2);
        const int w = int(valoareCelula(rw->Fields()->Item(0)->Value()));
        const QString sqlT = QStringLiteral("select tipz") + where + QStringLiteral(" and ziua = %1").arg(in.inceput.day());
        Host().execLog(sqlT);
        auto rt = DBConn->Execute(sqlT);
        // The count above returns a row even when nothing matches, but this query returns none if
        // the calendar lacks the day, so emptiness is tested before the cell is read.
        if (rt->IsEmpty())
            throw corvalt::Error(3021, QStringLiteral("CalcZilePlatite"),
                                 QStringLiteral("Ziua %1 lipseste din calendarul lunii").arg(in.inceput.day()));
        const int t = int(valoareCelula(rt->Fields()->Item(0)->Value()));
        // The first day is unpaid when it has tipz 1, or whatever its tipz when lucratoare is 1.
        // It is reported beside the paid days and is not subtracted from them here.
        if (lucratoare == 1 || t == 1) {
            d.neplatita = 1;
            // Exactly one payer is charged with the unpaid day. With 5 counted days it is the
            // employer, with 6 the fund; a certificate paid by the fund alone goes to the fund
            // even with 3.
            const bool angajator = w <= 5 && !(e == 0 && f >= 1);
            d.neplUnit = angajator ? 1 : 0;
            d.neplAsig = angajator ? 0 : 1;
        }
    } else {
        Host().execLog(QStringLiteral("sqlStmt2 = "));
    }
    return d;
}

PanelLook PanelRules::look(const FoaieBoala& fb) const {
    PanelLook l;
    const int16_t t = fb.CodBoala;
    const bool newLei = GCf_InRon > 0;
    // The condition groups as (later month or old currency), so 4 decimals need both a month up to
    // kIanuarie2011 and GCf_InRon above 0.
    l.bazaDecimals = month_.lunaLucru() > kIanuarie2011 || !newLei ? 2 : 4;
    l.codIAS = fb.CodIAS.trimmed().isEmpty() ? GetCodIAS(t) : fb.CodIAS.trimmed();
    l.avizPermis = AvizPermis(t);
    // A flag stored on the certificate is shown as 0 when its type does not permit it, so a
    // leftover from another type does not reach the panel.
    l.aviz = l.avizPermis ? fb.Aviz : int16_t(0);
    l.urgenta = UrgPermisa(t);
    l.cfpPermis = CFPPermis(t);
    l.cfp = l.cfpPermis ? fb.CC_CFP : int16_t(0);
    // PrClcFB is a percentage: 75 of a base of 200 gives 150.
    l.sumaZilnica = modGenerals::Rot(corvalt::Value(fb.PrClcFB / 100.0 * fb.BazaZil.toDouble()), 0,
                                     corvalt::Value(0.0001));
    const QString& cod = l.codIAS;
    const bool cnp = unulDin(cod, {"09", "91", "92", "17"});
    // Up to and including kIulie2007 the three optional codes stay unset, which leaves their boxes
    // alone. After it, an empty string clears a box, which is different from leaving the value
    // unset.
    if (month_.lunaLucru() > kIulie2007) {
        if (unulDin(cod, {"05", "07", "12", "51"})) {
            l.codUrg = QString();
            l.codContag = fb.Cod_Contag.trimmed();
        } else if (cod == QLatin1String("06")) {
            l.codUrg = fb.Cod_Urg.trimmed();
            l.codContag = QString();
        } else if (cnp) {
            // The emergency and contagion codes stay unset in this branch, so their boxes keep
            // what they hold.
            l.cnp = fb.CNPCopil.trimmed();
        } else {
            l.codUrg = QString();
            l.codContag = QString();
        }
    }
    l.codUrgShown = AfisCodUrg(t);
    l.codContagShown = AfisCodContag(t);
    l.cnpCerut = cnp;
    // The child's label is for 09, 91 and 92; 17 asks for the number too, but as the patient's.
    l.cnpLabel = cod == QLatin1String("17") || !cnp ? QStringLiteral("CNP pacient") : QStringLiteral("CNP copil");
    return l;
}

// Silent when the detail level is below 1 or the certificate does not lose its pay through a zero
// base. Otherwise the first paragraph gives the cause and the second the remedy, both chosen by
// monthsInProgram.
QString PanelRules::zeroBaseNotice(const FoaieBoala& fb, bool monthsInProgram) const {
    if (month_.cuDetFB < 1 || !PaysNothingAtBaseZero(fb)) return QString();
    const QString first =
        monthsInProgram
            ? QStringLiteral("Baza de calcul zilnica este 0: lunile de calcul nu au fost preluate in foaia de boala.")
            : QStringLiteral("Lunile anterioare ale angajatului nu sunt in program: baza de calcul zilnica este 0.");
    const QString second =
        monthsInProgram ? QStringLiteral("Preluati-le din \"BazeCAS\" (F4) sau completati ") + kCasete
                        : QStringLiteral("Completati ") + kCasete +
                              QStringLiteral(" Veniturile si zilele sunt cele din adeverinta angajatorului anterior sau "
                                             "din evidenta unitatii.");
    return first + QStringLiteral("\r\r") + second;
}

// Being static it has no month_, and takes year and month from the globals. It joins 48 conditions
// with OR, four columns for each of twelve months, so a single nonzero figure is enough.
bool PanelRules::MonthsInProgram(int32_t marca) {
    QStringList any;
    for (int i = 1; i <= 12; ++i) {
        // Column names carry a two-digit month, so 3 becomes "03" and gives Z_PSan03.
        const QString n = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
        for (const char* c : {"Z_PSan", "Bz_PSan", "Z_CAS", "Bz_CAS"})
            any << QStringLiteral("COALESCE(%1%2,0)<>0").arg(QLatin1String(c), n);
    }
    const auto rs = DBConn->Execute(QStringLiteral("SELECT COUNT(*) FROM ") + DBUtils::MonthTable(QStringLiteral("BazeCAS")) +
                                    QStringLiteral(" WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3 AND Marca=%4 AND (")
                                        .arg(CCod_Unit)
                                        .arg(GCf_A_s)
                                        .arg(GCf_L_s)
                                        .arg(marca) +
                                    any.join(QStringLiteral(" OR ")) + QLatin1Char(')'));
    // A missing or empty result counts as no earlier months.
    return rs && !rs->IsEmpty() && rs->Fields()->Item(0)->Value().toDouble() > 0;
}

}  // namespace corvalt::time::mod_FB

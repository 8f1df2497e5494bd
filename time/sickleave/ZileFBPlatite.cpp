/*
 * Computes the paid days of a sick leave certificate and makes the calculations callable by name
 * through the routine registry. Arguments arrive as loose values; read turns them into a
 * Certificat, from which the working days are counted in the month calendar and zile derives the
 * days for the requested mode. The dated form starts from the same result and then decides whether
 * the first day is lost. The exception function works from its arguments alone. Registration
 * happens while the program's static objects are initialised.
 */
#include "time/sickleave/ZileFBPlatite.h"

#include <QDate>

#include <algorithm>
#include <mutex>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/RoutineRegistry.h"
#include "platform/value/Error.h"
#include "schema/CertificateKinds.h"
#include "shell/DBUtils.h"

namespace corvalt::time {

using corvalt::Value;

}  // namespace corvalt::time

namespace corvalt::time::mod_FB {

namespace {

// The employer's days of an episode: the first five of an illness (OUG 158/2005),
// the first three of an accident at work, on the way to or from work, or an
// occupational disease (codes 02, 03, 04, Law 346/2002); the fund or the
// work-accident insurance pays the rest.
constexpr int kZileAngajator = 5;
constexpr int kZileAngajatorAccident = 3;

QString text(const Value& v) {
    return v.isNull() || v.isEmpty() ? QString() : v.toText();
}

// Text that is no whole number gives 0: " 12 " is 12, but "2.5" is 0.
int whole(const Value& v) {
    if (v.isNull() || v.isEmpty()) return 0;
    if (v.isString()) return v.toText().trimmed().toInt();
    return v.toInt32();
}

// Only the first ten characters are parsed, so a time after the date is ignored. A null, empty or
// malformed date raises error 13 instead of giving a default.
QDate date(const Value& v, const char* what) {
    const QDate d = QDate::fromString(text(v).trimmed().left(10), QStringLiteral("yyyy-MM-dd"));
    if (!d.isValid())
        throw corvalt::Error(13, QLatin1String(kFnZilePlatite),
                             QStringLiteral("Data invalida (%1): %2").arg(QLatin1String(what), text(v)));
    return d;
}

QString lit(const QString& s) {
    return QLatin1Char('\'') + DBUtils::QuoteSql(s) + QLatin1Char('\'');
}

// seI and nrI identify the certificate that opened the episode, se and nr this certificate; the
// used days are found through the first pair and this row is left out through the second.
struct Certificat {
    int mode, unit, year, month;
    QDate start, end;
    bool inContin;
    QString seI, nrI, se, nr;
    bool employerPays;
    QString codIAS;
};

// The comparison is on text, so "03" gets three days but "3" would get five.
int zileAngajator(const Certificat& c) {
    return c.codIAS == QLatin1String("02") || c.codIAS == QLatin1String("03") || c.codIAS == QLatin1String("04")
               ? kZileAngajatorAccident
               : kZileAngajator;
}

// Arguments past the thirteenth are ignored here, which lets the dated form share this reader and
// take its two extra ones itself.
Certificat read(const stravon::RoutineArgs& a) {
    if (a.size() < 13)
        throw corvalt::Error(450, QLatin1String(kFnZilePlatite), QStringLiteral("Numar gresit de argumente"));
    Certificat c;
    c.mode = whole(a[0]);
    c.unit = whole(a[1]);
    c.year = whole(a[2]);
    c.month = whole(a[3]);
    c.start = date(a[4], "inceput");
    c.end = date(a[5], "sfarsit");
    c.inContin = whole(a[6]) != 0;
    c.seI = text(a[7]).trimmed();
    c.nrI = text(a[8]).trimmed();
    c.se = text(a[9]).trimmed();
    c.nr = text(a[10]).trimmed();
    c.employerPays = whole(a[11]) != 0;
    c.codIAS = text(a[12]).trimmed();
    return c;
}

// Ends inside the WHERE clause so that callers can append their own condition on the day.
QString calendar(const Certificat& c) {
    return QStringLiteral("SELECT COUNT(*) AS n FROM pCaLun WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3 AND TipZ=1")
        .arg(c.unit)
        .arg(c.year)
        .arg(c.month);
}

int count(stravon::DBConnection& conn, const QString& sql) {
    auto rs = conn.Execute(sql);
    return rs && !rs->Eof() ? whole(rs->Fields()->Item(0)->Value()) : 0;
}

// W: the working days from the start to the end date in the month calendar.
int zileLucratoare(stravon::DBConnection& conn, const Certificat& c) {
    // Only day numbers reach the query, so both dates must lie in the year and month passed with
    // them.
    if (c.end < c.start) return 0;
    return count(conn, calendar(c) + QStringLiteral(" AND Ziua BETWEEN %1 AND %2").arg(c.start.day()).arg(c.end.day()));
}

bool ziLucratoare(stravon::DBConnection& conn, const Certificat& c, const QDate& d) {
    return count(conn, calendar(c) + QStringLiteral(" AND Ziua=%1").arg(d.day())) > 0;
}

// E: the employer's days already used by the episode's other certificates.
int zileAngajatorFolosite(stravon::DBConnection& conn, const Certificat& c) {
    if (!c.inContin) return 0;
    // The episode is the initial certificate plus those that refer to it. COALESCE in the NOT part
    // keeps rows whose series or number is null, which a plain comparison would drop. The four
    // texts are filled in by one arg call, so a percent sign in one is not replaced by another.
    const QString sql =
        QStringLiteral("SELECT COALESCE(SUM(COALESCE(zBu,0)+COALESCE(zBLNp_unit,0)),0) AS n FROM "
                       "V_CorvaltPrinting_AllpFoiBoala WHERE Cod_Unit=%1 AND ((TRIM(Se_CCM)=%2 AND TRIM(Nr_CCM)=%3) OR "
                       "(TRIM(Se_CCMi)=%2 AND TRIM(Nr_CCMi)=%3)) AND NOT (COALESCE(TRIM(Se_CCM),'')=%4 AND COALESCE(TRIM(Nr_CCM),'')=%5)")
            .arg(c.unit)
            .arg(lit(c.seI), lit(c.nrI), lit(c.se), lit(c.nr));
    return count(conn, sql);
}

// With code 01, 8 working days and 3 employer days already used, mode 1 gives min(8, 5 - 3) = 2;
// with code 03 it gives 0. The inner max keeps the rest from going negative when more days were
// used than this code allows.
int zile(stravon::DBConnection& conn, const Certificat& c, int w) {
    if (c.mode == 0) return w;
    if (!c.employerPays) return 0;
    return std::min(w, std::max(0, zileAngajator(c) - zileAngajatorFolosite(conn, c)));
}

Value zilePlatite(stravon::DBConnection& conn, const stravon::RoutineArgs& a) {
    const Certificat c = read(a);
    return Value(int32_t(zile(conn, c, zileLucratoare(conn, c))));
}

Value zilePlatite202602(stravon::DBConnection& conn, const stravon::RoutineArgs& a) {
    const Certificat c = read(a);
    if (a.size() < 15)
        throw corvalt::Error(450, QLatin1String(kFnZilePlatite202602), QStringLiteral("Numar gresit de argumente"));
    const bool toateCM = whole(a[13]) == 1;
    const bool primaLucratoare = whole(a[14]) == 1;
    const int w = zileLucratoare(conn, c);
    const int n = zile(conn, c, w);
    // The function has no grant date: the start date stands for it.
    const bool taiat = (!c.inContin || (toateCM && c.start <= QDate(2026, 5, 18))) &&
                       (primaLucratoare || ziLucratoare(conn, c, c.start));
    // From here on the first day is lost; what remains is whose count it comes off.
    if (!taiat) return Value(int32_t(n));
    if (c.mode == 0) return Value(int32_t(std::max(0, n - 1)));
    // With code 01 and no days used, 4 working days give 4 - 1 = 3, while 8 working days give the
    // full 5. The bound is five for every code, including those with three employer days.
    const bool inPartea = w <= kZileAngajator && c.employerPays;
    return Value(int32_t(inPartea ? std::max(0, n - 1) : n));
}

Value exceptie(stravon::DBConnection&, const stravon::RoutineArgs& a) {
    if (a.size() < 3)
        throw corvalt::Error(450, QLatin1String(kFnExceptie), QStringLiteral("Numar gresit de argumente"));
    const QString loc = text(a[1]).trimmed();
    // A missing place is an error rather than "not exempt", even when the programme flag alone
    // would exempt the patient.
    if (loc.isEmpty())
        throw corvalt::Error(94, QLatin1String(kFnExceptie), QStringLiteral("Locul de prescriere lipseste"));
    // Exempt: a patient of a national health programme, one prescribed in hospital
    // (place 2), and every kind that is no temporary incapacity for work.
    const bool scutit =
        whole(a[2]) == 1 || whole(a[1]) == 2 || !corvalt::schema::FirstDayUnpaid(text(a[0]));
    return Value(int32_t(scutit ? 1 : 0));
}

}  // namespace

// The once flag makes repeated calls, also from several threads, add the functions a single time.
void RegisterZileFB() {
    static std::once_flag once;
    std::call_once(once, [] {
        auto& r = stravon::RoutineRegistry::instance();
        r.AddFunction(QLatin1String(kFnZilePlatite), zilePlatite);
        r.AddFunction(QLatin1String(kFnZilePlatite202602), zilePlatite202602);
        r.AddFunction(QLatin1String(kFnExceptie), exceptie);
    });
}

namespace {
// The comma expression runs the registration for its effect; the constant exists only to trigger
// it at start-up.
const bool zileFBRegistered = (RegisterZileFB(), true);
}

}  // namespace corvalt::time::mod_FB

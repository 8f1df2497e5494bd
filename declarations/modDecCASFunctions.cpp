/*
 * Provides the database routines that compute the figures of the CAS declaration, registered by
 * name so that SQL can call them. Each routine checks its argument count, reads the month from
 * fixed positions, and then either sums the month's insured or sick-leave rows on the connection
 * it is given or asks modBzClcUnit for a unit sum. The unit sums know only the loaded month, so
 * the routines that use them first refuse any other. Amounts stay in Dec or Currency for most of
 * the way, and nulls count as 0.
 */
#include "declarations/modDecCASFunctions.h"

#include "declarations/modDecCASArgs.h"

#include <QStringList>

#include <mutex>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/RoutineRegistry.h"
#include "pay/modBzClcUnit.h"
#include "platform/value/Error.h"
#include "shell/Decimal.h"
#include "shell/Globals.h"
#include "shell/OthersUtils.h"
#include "shell/modGenerals.h"
#include "time/sickleave/mod_FB.h"

namespace corvalt::declarations {

namespace modBzClcUnit = pay::modBzClcUnit;

namespace mod_FB = corvalt::time::mod_FB;

namespace modDecCASFunctions {

namespace casfn_detail {

using corvalt::Currency;
using corvalt::Value;
using modGenerals::Dec;
using stravon::RoutineArgs;

using modDecCASArgs::Given;

using modDecCASArgs::Count;
using modDecCASArgs::Whole;

// A rate or an amount passed in; a missing one counts as 0.
Dec decimal(const Value& v, const char* name) {
    return Given(v) ? Dec::fromValue(v, name) : Dec();
}

// Sums can come back from the database as floating point or as an exact type, so doubles and
// singles are converted apart from the rest. Null and Empty give zero.
Currency money(const Value& v) {
    if (v.isNull() || v.isEmpty()) return Currency();
    if (v.type() == Value::Type::Double || v.type() == Value::Type::Single) return Currency::fromDouble(v.toDouble());
    return v.toCurrency();
}

// Goes through the text form, so no binary floating point comes between the two exact types.
Currency money(const Dec& d) {
    return Currency::parse(d.text());
}

double number(const Value& v) {
    return v.isNull() || v.isEmpty() ? 0.0 : v.toDouble();
}

// The month's parameters as the unit sums read them here: its rates through MonthRate,
// an empty or blank one 0, as every declaration reads a rate.
MonthParams monthRates() {
    return MonthParams::Current().RatesAsRead();
}

// The declared month of a call.
struct Month {
    int unit = 0;
    int year = 0;
    int month = 0;
    // Selects the archive tables: XA11 becomes pArhXA11 when set and pXA11 otherwise.
    bool archived = false;

    QString prefix() const { return archived ? QStringLiteral("Arh") : QString(); }
    QString table(const char* name) const { return QStringLiteral("p") + prefix() + QLatin1String(name); }
    // A running month number that lets months be compared across years: December 2006 is 24084 and
    // January 2007 is 24085.
    int period() const { return year * 12 + month; }
};

// Takes the positions one by one because some routines have other arguments between the unit and
// the year. The positions are not checked here, so Count must have run first. Any archive flag
// other than 0 means archived.
Month monthAt(const RoutineArgs& a, size_t unit, size_t year, size_t month, size_t arh, const char* name) {
    Month m;
    m.unit = Whole(a[unit], name);
    m.year = Whole(a[year], name);
    m.month = Whole(a[month], name);
    m.archived = Whole(a[arh], name) != 0;
    return m;
}

// The month tail from position `from` on: unit, year, month, archive flag.
Month tailAt(const RoutineArgs& a, size_t from, const char* name) {
    return monthAt(a, from, from + 1, from + 2, from + 3, name);
}

// The pay-data sums of modBzClcUnit read the month in context.
void requireContextMonth(const Month& m, const char* name) {
    // Raising keeps a call for another month from getting the loaded month's figure under the
    // wrong date.
    if (m.unit != CCod_Unit || m.year != GCf_A_s || m.month != GCf_L_s)
        throw corvalt::Error(5, QLatin1String(name),
                             QStringLiteral("Functia raspunde doar pentru luna incarcata (%1.%2), nu pentru %3.%4")
                                 .arg(GCf_L_s)
                                 .arg(GCf_A_s)
                                 .arg(m.month)
                                 .arg(m.year));
}

// Gives the first column of the first row, or Null when there is no row or no recordset; number
// and money then turn that Null into 0.
Value first(stravon::DBConnection& conn, const QString& sql) {
    const auto rs = conn.Execute(sql);
    if (!rs || rs->Eof()) return Value::null();
    return rs->Fields()->Item(0)->Value();
}

// A sum over the month's insured rows without professional income.
Value insuredSum(stravon::DBConnection& conn, const Month& m, const QString& expression) {
    // The expression goes into the statement as SQL text, so it has to come from code and not from
    // a routine's arguments. The outer COALESCE covers a month without rows, where SUM alone is
    // null; nulls inside the expression are the caller's to handle. Rows with CM 6 or 7 are left
    // out, as in the ordinary A11 file.
    return first(conn, QStringLiteral("SELECT COALESCE(SUM(%1),0) AS RetVal FROM %2 WHERE Cod_Unit=%3 AND AN=%4 "
                                      "AND LN=%5 AND COALESCE(CM,0) NOT IN (6,7)")
                           .arg(expression, m.table("XA11"))
                           .arg(m.unit)
                           .arg(m.year)
                           .arg(m.month));
}

Value insuredMoney(stravon::DBConnection& conn, const Month& m, const char* column) {
    return Value(money(insuredSum(conn, m, QStringLiteral("COALESCE(%1,0)").arg(QLatin1String(column)))));
}

// ---- The functions

Value getTipD(stravon::DBConnection& conn, const RoutineArgs& a) {
    // Answers 1 when at least one insured row has a TIPD other than null, blank or "0", else 0.
    // The count does not go through insuredSum, so rows of professional income take part too.
    Count(a, 4, kGetTipD);
    const Month m = tailAt(a, 0, kGetTipD);
    const Value n = first(conn, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Cod_Unit=%2 AND AN=%3 AND LN=%4 AND "
                                               "COALESCE(TRIM(TIPD),'') NOT IN ('','0')")
                                    .arg(m.table("XA11"))
                                    .arg(m.unit)
                                    .arg(m.year)
                                    .arg(m.month));
    return Value(int32_t(number(n) > 0 ? 1 : 0));
}

Currency averageInsured(stravon::DBConnection& conn, const Month& m, int norm) {
    // A norm of 0 gives an average of 0 here, whereas the A12 statement raises an error for it.
    if (norm == 0) return Currency();
    const double days = number(insuredSum(conn, m, InsuredDaysSql()));
    // Two decimals, rounded half up: 50 days over a norm of 21 give 2.38. The days come from the
    // same expression as in the A12 statement, so a change to InsuredDaysSql moves both.
    return Currency::fromDouble(modGenerals::RoundHalfUp(Value(days / norm), 2));
}

Value getNrM(stravon::DBConnection& conn, const RoutineArgs& a) {
    Count(a, 5, kGetNrM);
    // The norm sits at position 1, between the unit and the year, so the month is read from 0, 2,
    // 3 and 4.
    const Month m = monthAt(a, 0, 2, 3, 4, kGetNrM);
    return Value(averageInsured(conn, m, Whole(a[1], kGetNrM)));
}

Value getFS(stravon::DBConnection& conn, const RoutineArgs& a) {
    Count(a, 5, kGetFS_CAS);
    const Month m = monthAt(a, 0, 2, 3, 4, kGetFS_CAS);
    static const char* const columns[] = {"TV", "TVS", "TVD", "TVN"};
    const int kind = Whole(a[1], kGetFS_CAS);
    // The kind indexes the column table above: 0 is TV, 1 TVS, 2 TVD and 3 TVN. The test must come
    // before the lookup, or another number would read outside the array.
    if (kind < 0 || kind > 3)
        throw corvalt::Error(5, QLatin1String(kGetFS_CAS), QStringLiteral("Tip fond necunoscut: %1").arg(kind));
    return insuredMoney(conn, m, columns[kind]);
}

// The functions that sum one column of the insured rows over the month tail.
stravon::ScalarFunction insuredColumn(const char* name, const char* column) {
    // The lambda keeps only the two pointers and is called long after this function returns, so
    // name and column must be literals or constants that live as long as the program.
    return [name, column](stravon::DBConnection& conn, const RoutineArgs& a) {
        Count(a, 4, name);
        return insuredMoney(conn, tailAt(a, 0, name), column);
    };
}

// Whether the month pays its certificates from the health fund, with the pension
// contribution on their base (the month's sick-leave option).
bool indemnitiesInCASBase(stravon::DBConnection& conn, const Month& m) {
    // No settings row for the month makes MAX null, which reads as 0, so the option counts as off.
    return number(first(conn, QStringLiteral("SELECT MAX(COALESCE(FBdAsS,0)) FROM %1 WHERE Cod_Unit=%2 AND Anul=%3 "
                                             "AND Luna=%4")
                                  .arg(m.table("CfgFB"))
                                  .arg(m.unit)
                                  .arg(m.year)
                                  .arg(m.month))) > 0;
}

// The benefits the state budget bears, the insured rows' BASS. Under the sick-leave
// option no certificate is paid from that budget and the column holds the
// indemnities' CAS base ("Bc CAS pt. ind."): no benefit, and nothing the employer takes
// off the CAS it pays over.
stravon::ScalarFunction budgetBenefits(const char* name) {
    // The name serves only the error texts; two routines are registered with this same
    // calculation.
    return [name](stravon::DBConnection& conn, const RoutineArgs& a) {
        Count(a, 4, name);
        const Month m = tailAt(a, 0, name);
        if (indemnitiesInCASBase(conn, m)) return Value(Currency());
        return insuredMoney(conn, m, "BASS");
    };
}

Value getAjutDeces(stravon::DBConnection&, const RoutineArgs& a) {
    Count(a, 4, kGetAjutDeces);
    const Month m = tailAt(a, 0, kGetAjutDeces);
    // This check has to precede the unit sum, which is given the archive prefix but no unit, year
    // or month.
    requireContextMonth(m, kGetAjutDeces);
    return Value(modBzClcUnit::Get_AjutDeces(monthRates(), m.prefix(), QString()));
}

double benefitDays(stravon::DBConnection& conn, const Month& m) {
    // Each column has its own COALESCE, since a null in one would otherwise make the whole sum
    // null and lose the days of the other.
    return number(insuredSum(conn, m, QStringLiteral("COALESCE(PPBASS,0)+COALESCE(PPCAS,0)")));
}

Value getTPP(stravon::DBConnection& conn, const RoutineArgs& a) {
    Count(a, 4, kGetTPP);
    return Value(int32_t(benefitDays(conn, tailAt(a, 0, kGetTPP))));
}

// Takes two factors, the norm and an amount that switches the result off, then the month tail from
// position 4. The result is days x first x second / (norm x 100), rounded half up to a whole: 10
// days, 500, 7 and a norm of 21 give 35000/2100, so 17.
Value getCASS145(stravon::DBConnection& conn, const RoutineArgs& a) {
    Count(a, 8, kGetCASS145);
    const Month m = tailAt(a, 4, kGetCASS145);
    const int norm = Whole(a[2], kGetCASS145);
    // Leaves with zero before any query when the month is outside the rule, the norm would divide
    // by zero, or the fourth argument is above 0.
    if (!HealthOnBudgetBenefitsDue(m.period()) || norm == 0 || decimal(a[3], kGetCASS145) > Dec())
        return Value(Currency());
    // The product is exact; only the final division is done in floating point, just before
    // rounding.
    const Dec product = Dec::integer(int64_t(benefitDays(conn, m))) * decimal(a[0], kGetCASS145) *
                        decimal(a[1], kGetCASS145);
    return Value(Currency::fromDouble(
        modGenerals::RoundHalfUp(Value(product.toDouble() / (double(norm) * 100.0)), 0)));
}

// base x rate / 100, rounded half up to a whole number.
Dec contribution(const Dec& base, const Dec& rate) {
    // For example, 1234 at 20.8 is 25667.2, shifted two places to 256.672 and rounded to 257.
    return modGenerals::RoundHalfUp((base * rate).shifted(2), 0);
}

// The employer's contribution over three groups of bases, capped together. Positions: 0 the unit,
// 1 and 2 the factors of the ceiling, 3 the norm, 4 to 6 the group rates in the order of the
// bases, 7 the health rate, 8 the individual rate, 9 to 11 year, month and archive flag. The bases
// are read first, then reduced to the ceiling, and only then multiplied by the rates.
Value getCASSAN(stravon::DBConnection& conn, const RoutineArgs& a) {
    Count(a, 12, kGetCASSAN);
    const Month m = monthAt(a, 0, 9, 10, 11, kGetCASSAN);
    // Special, particular and normal conditions: groups 1, 2 and 3.
    const auto rs = conn.Execute(QStringLiteral("SELECT COALESCE(SUM(COALESCE(TVS,0)),0) AS S, "
                                                "COALESCE(SUM(COALESCE(TVD,0)),0) AS D, "
                                                "COALESCE(SUM(COALESCE(TVN,0)),0) AS N FROM %1 WHERE Cod_Unit=%2 "
                                                "AND AN=%3 AND LN=%4 AND COALESCE(CM,0) NOT IN (6,7)")
                                     .arg(m.table("XA11"))
                                     .arg(m.unit)
                                     .arg(m.year)
                                     .arg(m.month));
    // Bases start at zero and stay so when the query gives no row. The column order S, D, N must
    // match the order of the rates at positions 4, 5 and 6.
    Dec base[3];
    for (int g = 0; g < 3 && rs && !rs->Eof(); ++g)
        base[g] = Dec::fromCurrency(money(rs->Fields()->Item(g)->Value()));

    // The ceiling grows with the average number of insured: factors 5 and 1000 with an average of
    // 2.38 give 11900. A missing factor or a norm of 0 makes it 0, which the test below takes as
    // no ceiling.
    const Dec ceiling = decimal(a[1], kGetCASSAN) * decimal(a[2], kGetCASSAN) *
                        Dec::fromCurrency(averageInsured(conn, m, Whole(a[3], kGetCASSAN)));
    const Dec total = base[0] + base[1] + base[2];
    // Above the ceiling, the first two groups are scaled and rounded and the third takes what is
    // left, so the three add up to the ceiling exactly. Bases 333, 333 and 334 under a ceiling of
    // 500 become 167, 167 and 166; rounding each one separately would give 501.
    if (ceiling > Dec() && total > ceiling) {
        const double share = ceiling.toDouble() / total.toDouble();
        for (int g = 0; g < 2; ++g)
            base[g] = modGenerals::RoundHalfUp(Dec::fromDouble(base[g].toDouble() * share), 0);
        base[2] = ceiling - base[0] - base[1];
    }

    // The employer's own rate of each group, never below 0 (the rule of the unit sums).
    const Value individual = Given(a[8]) ? a[8] : Value(int16_t(0));
    // The health rate is passed on only for months up to December 2006; from January 2007 it is
    // replaced by 0, whatever the caller gives.
    const Value health = m.period() < 2007 * 12 + 1 && Given(a[7]) ? a[7] : Value(int16_t(0));
    Dec due;
    for (int g = 0; g < 3; ++g) {
        const Value rate = Given(a[size_t(4 + g)]) ? a[size_t(4 + g)] : Value(int16_t(0));
        // Each group is rounded to a whole before it is added, so the total can differ from a
        // single rounding over the summed contributions. With two groups of 10.5 each, the sum is
        // 22 and not 21.
        due = due + contribution(base[g], decimal(OthersUtils::EmployerCASShare(rate, individual, health), kGetCASSAN));
    }
    return Value(money(due));
}

// Here the month tail comes first and the rate follows at position 4. The result is rate x base /
// 100.
Value getCAAMBP(stravon::DBConnection&, const RoutineArgs& a) {
    Count(a, 5, kGetCAAMBP);
    const Month m = tailAt(a, 0, kGetCAAMBP);
    requireContextMonth(m, kGetCAAMBP);
    const Dec base =
        Dec::fromCurrency(modBzClcUnit::Get_BzCAMBP(monthRates(), m.prefix(), QString()));
    // Exact: a half stays a half for the caller's rounding.
    return Value((decimal(a[4], kGetCAAMBP) * base).shifted(2).toDouble());
}

// The groups of indemnity codes of the benefit lines.
int lineGroup(const QString& line) {
    // The position in this list is what links a line to its codes: L1 is group 1, L3 is 2, L4 is
    // 3, L5 is 4 and L8 is 5. L2, L6 and L7 are missing because getRepartFB answers them before
    // asking; 0 means an unknown line.
    static const char* const lines[] = {"L1", "L3", "L4", "L5", "L8"};
    for (int g = 0; g < 5; ++g)
        if (line == QLatin1String(lines[g])) return g + 1;
    return 0;
}

int codeGroup(const QString& code) {
    // The order must follow the lines of lineGroup. Codes are compared as text with their leading
    // zero, so "7" would not match "07". A code found nowhere gives 0, which equals no valid
    // line's group, and its rows are left out.
    static const QStringList groups[] = {
        {QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("04"), QStringLiteral("05"),
         QStringLiteral("06"), QStringLiteral("12"), QStringLiteral("13"), QStringLiteral("14")},
        {QStringLiteral("07"), QStringLiteral("10"), QStringLiteral("11")},
        {QStringLiteral("08")},
        {QStringLiteral("09")},
        {QStringLiteral("15")}};
    for (int g = 0; g < 5; ++g)
        if (groups[g].contains(code)) return g + 1;
    return 0;
}

// Gives one figure of a benefit line: item 1 is the number of cases, 2 the days and 3 the amount.
// The line is matched without regard to case or surrounding blanks.
Value getRepartFB(stravon::DBConnection& conn, const RoutineArgs& a) {
    Count(a, 6, kGetRepart_FB_CAS);
    const QString line = Given(a[0]) ? a[0].toText().trimmed().toUpper() : QString();
    const int item = Whole(a[1], kGetRepart_FB_CAS);
    const Month m = tailAt(a, 2, kGetRepart_FB_CAS);
    if (item < 1 || item > 3)
        throw corvalt::Error(5, QLatin1String(kGetRepart_FB_CAS), QStringLiteral("Element necunoscut: %1").arg(item));
    // These two lines are 0 for each of the three items, without a query.
    if (line == QLatin1String("L2") || line == QLatin1String("L6")) return Value(int32_t(0));
    // The death grant comes from the pay data and not from the sick-leave certificates, so it
    // needs the loaded month. It has cases and an amount but no days.
    if (line == QLatin1String("L7")) {
        requireContextMonth(m, kGetRepart_FB_CAS);
        if (item == 1) return Value(DeathGrantCases(m.prefix()));
        if (item == 2) return Value(int32_t(0));
        return Value(modBzClcUnit::Get_AjutDeces(monthRates(), m.prefix(), QString()));
    }
    const int group = lineGroup(line);
    if (group == 0)
        throw corvalt::Error(5, QLatin1String(kGetRepart_FB_CAS), QStringLiteral("Linie necunoscuta: ") + line);

    // Grouped by both code columns because the effective code is worked out from the pair in C++,
    // not in SQL. A certificate with neither ZBA nor LBA is not counted as a case.
    const auto rs = conn.Execute(
        QStringLiteral("SELECT CodBoala, CodIAS, SUM(CASE WHEN COALESCE(ZBA,0)<>0 OR COALESCE(LBA,0)<>0 THEN 1 ELSE 0 "
                       "END) AS NrCaz, COALESCE(SUM(COALESCE(ZBA,0)),0) AS Zile, COALESCE(SUM(COALESCE(LBA,0)),0) "
                       "AS Suma FROM %1 WHERE Cod_Unit=%2 AND Anul=%3 AND Luna=%4 GROUP BY CodBoala, CodIAS")
            .arg(m.table("FoiBoala"))
            .arg(m.unit)
            .arg(m.year)
            .arg(m.month));
    double cases = 0, days = 0;
    Currency amount;
    for (; rs && !rs->Eof(); rs->MoveNext()) {
        const Value type = rs->Fields()->Item(QStringLiteral("CodBoala"))->Value();
        const Value own = rs->Fields()->Item(QStringLiteral("CodIAS"))->Value();
        // A missing illness type is passed as -1 and a missing own code as an empty text; the
        // result is trimmed because codeGroup compares it exactly.
        const QString code =
            mod_FB::CodIASEfectiv(own.isNull() ? QString() : own.toText(), Given(type) ? type.toInt16() : int16_t(-1))
                .trimmed();
        // Several pairs can lead to the same group, so matching rows are added up and not taken
        // from the first hit.
        if (codeGroup(code) != group) continue;
        cases += number(rs->Fields()->Item(QStringLiteral("NrCaz"))->Value());
        days += number(rs->Fields()->Item(QStringLiteral("Zile"))->Value());
        amount += money(rs->Fields()->Item(QStringLiteral("Suma"))->Value());
    }
    if (item == 1) return Value(int32_t(cases));
    if (item == 2) return Value(int32_t(days));
    return Value(amount);
}

// Initialising this constant registers the routines while the program's static objects are set up;
// the comma expression only supplies the value true.
const bool registered = (RegisterDeclCASFunctions(), true);

}  // namespace casfn_detail

// With the alias "x" the text starts COALESCE(x.NN,0)+COALESCE(x.DD,0). The sum has no parentheses
// of its own, so it must be wrapped, as SUM( ) does, before being multiplied or divided.
QString InsuredDaysSql(const QString& alias) {
    const QString a = alias.isEmpty() ? QString() : alias + QLatin1Char('.');
    QStringList days;
    for (const char* column : {"NN", "DD", "SS", "PP", "PPD", "PPS"})
        days << QStringLiteral("COALESCE(%1%2,0)").arg(a, QLatin1String(column));
    return days.join(QLatin1Char('+'));
}

// Counts the month's pay rows with a death grant, leaving out contract types 4 and 7. A null
// TipContr or AjutDeces also fails these comparisons and is not counted. It reads through the
// global connection for the loaded month, so callers with a month of their own must check it
// first. No result gives 0.
int32_t DeathGrantCases(const QString& prefix) {
    using namespace casfn_detail;
    const auto rs = DBConn->Execute(
        QStringLiteral("SELECT COUNT(*) AS NrCaz") +
        modBzClcUnit::MonthRows(
            monthRates(), prefix,
            QStringLiteral(" AND Ps.TipContr <> 4 AND Ps.TipContr <> 7 AND Ps.AjutDeces <> 0"), QString()));
    return rs && !rs->Eof() ? rs->GetFldAsLong(QStringLiteral("NrCaz")) : 0;
}

// Adds each routine under the name that its error texts use too. A new routine must be added here
// to be callable from SQL.
void RegisterDeclCASFunctions() {
    using namespace casfn_detail;
    (void)registered;
    auto& r = stravon::RoutineRegistry::instance();
    r.AddFunction(QLatin1String(kGetTipD), getTipD);
    r.AddFunction(QLatin1String(kGetNrM), getNrM);
    r.AddFunction(QLatin1String(kGetFS_CAS), getFS);
    r.AddFunction(QLatin1String(kGetCASS), insuredColumn(kGetCASS, "CASAT"));
    r.AddFunction(QLatin1String(kGetCASTOTAsig), insuredColumn(kGetCASTOTAsig, "CASTOT"));
    r.AddFunction(QLatin1String(kGetBASS), budgetBenefits(kGetBASS));
    r.AddFunction(QLatin1String(kGetBASSAsig), budgetBenefits(kGetBASSAsig));
    r.AddFunction(QLatin1String(kGetAjutDeces), getAjutDeces);
    r.AddFunction(QLatin1String(kGetTPP), getTPP);
    r.AddFunction(QLatin1String(kGetCASS145), getCASS145);
    r.AddFunction(QLatin1String(kGetCASSAN), getCASSAN);
    r.AddFunction(QLatin1String(kGetCAAMBP), getCAAMBP);
    r.AddFunction(QLatin1String(kGetRepart_FB_CAS), getRepartFB);
}

}  // namespace modDecCASFunctions

}  // namespace corvalt::declarations

/*
 * Builds monthly payroll totals for one unit, among them contribution bases, contributions and
 * sick-leave sums, by composing SQL text for the month held in MonthParams and reading the results
 * back. MonthParams carries the month, rates and switches, while the unit code, the database
 * connection and the archive state come from shared globals that must be set before a call. The
 * plain sums go through sumSql and MonthRows, then through sumOf or traced, which turn the first
 * value of the result into Currency. Tests of the loaded month choose the columns, filters and
 * formulas, since the rules differ by period. Ceilings, group shares and contribution rates are
 * applied in C++ to totals already read, and some totals are made by calling other functions here.
 * Nothing is cached, so a repeated call runs its queries again.
 */
#include "pay/modBzClcUnit.h"

#include <QStringList>

#include <algorithm>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/DBStatement.h"
#include "pay/modBzClcUnitRows.h"
#include "pay/modDeclAsS.h"
#include "platform/value/Error.h"
#include "schema/OtherSums.h"
#include "shell/Decimal.h"
#include "shell/Globals.h"
#include "shell/modGenerals.h"

namespace corvalt::pay {

namespace modBzClcUnit {

using corvalt::Value;
using modGenerals::Dec;

namespace {

// Numbers the months without gaps, so periods compare as plain integers: 2017-12 gives 24216 and
// 2018-01 gives 24217.
constexpr int ym(int year, int month) {
    return year * 12 + month;
}

// Year x 12 + month of the loaded month.
int loaded(const MonthParams& p) {
    return ym(p.A_s, p.L_s);
}

// True from the given month onward, that month included; "before" is written as !from(...).
bool from(const MonthParams& p, int year, int month) {
    return loaded(p) >= ym(year, month);
}

// Reads a setting that may be Null or blank text as 0, so a test such as num(p.CuDeleg) > 0 takes
// an unset switch as off.
double num(const Value& v) {
    if (v.isNull()) return 0;
    if (v.isString() && v.toText().trimmed().isEmpty()) return 0;
    return v.toDouble();
}

// Null is written as the literal 0, because a Null inside the SQL arithmetic or comparison would
// make the whole expression Null.
QString sqlNumber(const Value& v) {
    return stravon::SqlLiteral(v.isNull() ? Value(int16_t(0)) : v);
}

// "p" + Prefix + name; Prefix is "Arh" or nothing.
QString table(const QString& Prefix, const char* name) {
    // The prefix becomes part of a table name, so any other text is refused before a statement is
    // built. The comparison ignores case, but the name keeps the case that was passed in.
    if (!Prefix.isEmpty() && Prefix.compare(QLatin1String("Arh"), Qt::CaseInsensitive) != 0)
        throw corvalt::Error(5, QStringLiteral("modBzClcUnit"),
                             QStringLiteral("Invalid procedure call or argument"));
    return QStringLiteral("p") + Prefix + QLatin1String(name);
}

// The text starts with a blank and no AND, as it follows directly after WHERE. The first arg call
// replaces all the %1 marks with the alias, and the three numbers then fill the remaining marks in
// order.
QString monthOf(const MonthParams& p, const char* alias) {
    return QStringLiteral(" %1.Cod_unit = %2 AND %1.Anul = %3 AND %1.Luna = %4")
        .arg(QLatin1String(alias))
        .arg(CCod_Unit)
        .arg(p.A_s)
        .arg(p.L_s);
}

// These row limits apply to each statement built by MonthRows, withCertificates or perEmployee.
// They name Ps, so the month table must carry that alias.
QString common(const MonthParams& p) {
    return QStringLiteral(" AND Ps.Marca <= ") + sqlNumber(p.Vacant) + QStringLiteral(" AND Ps.InAct = 0");
}

// Null and empty values become a zero amount. Floating-point values take the fromDouble route and
// the other types are converted by the value itself.
Currency money(const Value& v) {
    if (v.isNull() || v.isEmpty()) return Currency();
    if (v.type() == Value::Type::Double || v.type() == Value::Type::Single)
        return Currency::fromDouble(v.toDouble());
    return v.toCurrency();
}

// Goes through the decimal text, so the amount does not pass through binary floating point on its
// way to Currency.
Currency money(const Dec& v) {
    return Currency::parse(v.text());
}

Currency money(double v) {
    return Currency::fromDouble(v);
}

// Gives the first column of the first row. A missing recordset, an empty one and a stored Null all
// come back as Null, so callers cannot tell them apart and must handle Null.
Value first(const QString& sql) {
    const auto rs = DBConn->Execute(sql);
    if (!rs || rs->Eof()) return Value::null();
    return rs->Fields()->Item(0)->Value();
}

Currency sumOf(const QString& sql) {
    return money(first(sql));
}

// The trace records, then the statement's value.
Currency traced(const QString& sql, const QString& entry = QString()) {
    // Both log records are handed over before the statement runs, so they are already passed on if
    // the query throws.
    if (!entry.isEmpty()) Host().execLog(entry);
    Host().execLog(sql);
    return sumOf(sql);
}

// The expression must be valid inside SUM and may name Ps and Ex columns. A row whose expression
// is Null is skipped by SUM as a whole, which is why sums of several columns are built with
// terms().
QString sumSql(const MonthParams& p, const QString& expression, const char* alias, const QString& Prefix,
               const QString& own, const QString& ExtraWhere) {
    // SUM over no rows gives Null in SQL; the outer COALESCE turns that into 0.
    return QStringLiteral("SELECT COALESCE(SUM(") + expression + QStringLiteral("),0) AS ") +
           QLatin1String(alias) + MonthRows(p, Prefix, own, ExtraWhere);
}

// Terms added up, each counting 0 when it is Null: "+a", "-b".
QString terms(const QStringList& signedTerms) {
    // {"+Ps.Brut", "-Ps.Diferente"} becomes "COALESCE(Ps.Brut,0) - COALESCE(Ps.Diferente,0)". The
    // result has no outer parentheses, so it can be extended with further terms but must be
    // wrapped before it is multiplied.
    QString out;
    for (const QString& t : signedTerms) {
        // The first character is taken as the sign without a check, so each entry must begin with
        // + or - and none may be empty.
        const QChar sign = t.at(0);
        const QString term = QStringLiteral("COALESCE(") + t.mid(1) + QStringLiteral(",0)");
        if (out.isEmpty())
            out = sign == QLatin1Char('-') ? QStringLiteral("-") + term : term;
        else
            out += QLatin1Char(' ') + sign + QLatin1Char(' ') + term;
    }
    return out;
}

// Groups 1 to 3 filter the rows; any other number, 0 included, adds no condition and so covers all
// groups.
QString groupCondition(int16_t aGroup) {
    return aGroup >= 1 && aGroup <= 3 ? QStringLiteral(" AND Ps.Grupa = %1").arg(aGroup) : QString();
}

// Both the period and the switch must hold; the switch alone has no effect in earlier months.
bool transfers2018(const MonthParams& p) {
    return from(p, 2018, 1) && p.OUG3 == 1;
}

bool contributions2022(const MonthParams& p) {
    return from(p, 2022, 8) && p.Ord16Din2022 == 1;
}

// Holds for January 2019 alone, since the month is tested for equality and not with from(). A Null
// or blank benefit setting counts as 0 and fails the test.
bool constructionMonth(const MonthParams& p) {
    const int benefit = int(num(p.BenefConstructii));
    return loaded(p) == ym(2019, 1) && p.OUG114 == 1 && (benefit == 1 || benefit == 2);
}

// ---- The minimum base of part-time work, 2017-08 to 2019-12 ----

bool minimumBaseMonth(const MonthParams& p) {
    // Both end months are included. The two contribution bases that use this test fall back to a
    // plain sum outside the period.
    return from(p, 2017, 8) && loaded(p) <= ym(2019, 12) && p.Ord42017 == 1;
}

// Days worked by the row's hours: hours / Ore_Zi rounded, none without daily hours.
QString hourDays(const QString& hours) {
    // The factor 1.0 keeps whole-number columns from being divided as integers: 62 hours at 8 a
    // day give 7.75 and round to 8, where integer division would give 7. The zero test comes first
    // to avoid dividing by zero.
    return QStringLiteral("(CASE WHEN Ps.Ore_Zi = 0 THEN 0 ELSE round((") + hours +
           QStringLiteral(")*1.0/Ps.Ore_Zi, 0) END)");
}

// The days D a row has worked.
QString workedDays(const MonthParams& p) {
    // Without CuAcoReg the worked, OreInvo and ODeleg hours are added before one rounding, and the
    // day columns are added after it. The outer parentheses matter because minimumOf multiplies
    // this text.
    if (num(p.CuAcoReg) == 0)
        return QStringLiteral("(") + hourDays(QStringLiteral("Ps.OreEfLuc+Ps.OreInvo+Ex.ODeleg")) +
               QStringLiteral("+Ex.ZConc+Ex.ZEvFam+Ps.ZStudii+Ex.ZDeleg)");
    // Here the OreInvo hours are rounded apart from the others, so two roundings take place before
    // the day columns are added.
    const QString e = QStringLiteral("(") +
                      hourDays(QStringLiteral("Ex.OreAcord+Ex.OreRegie+Ex.OreSup0+Ex.OreSup1+Ex.OreSup2")) +
                      QStringLiteral("+") + hourDays(QStringLiteral("Ps.OreInvo")) +
                      QStringLiteral("+Ex.ZConc+Ex.ZEvFam)");
    // Caps the days at the month's norm less the row's zSuspTot: with ZiNorm 21 and zSuspTot 2, a
    // row that works out at 20 days counts 19. The text has no parentheses of its own and relies
    // on standing alone in the CASE branches.
    const QString limit = QString::number(p.ZiNorm) + QStringLiteral("-Ps.zSuspTot");
    return QStringLiteral("(CASE WHEN ") + e + QStringLiteral(" > ") + limit + QStringLiteral(" THEN ") +
           limit + QStringLiteral(" ELSE ") + e + QStringLiteral(" END)");
}

// SalMin x D / ZiNorm.
QString minimumOf(const MonthParams& p, const QString& days) {
    // With SalMin 2000, 10 days and ZiNorm 20 the row's minimum is 1000. ZiNorm goes into the
    // statement as the divisor, so it must not be 0.
    return sqlNumber(p.SalMin) + QStringLiteral("*") + days + QStringLiteral("/") + QString::number(p.ZiNorm);
}

// Tests whether the row has a sick-leave certificate of any type in the same month. It refers to
// the outer alias Ps, so it works only inside a statement that defines it.
QString certificate(const QString& Prefix) {
    return QStringLiteral("EXISTS (SELECT 1 FROM ") + table(Prefix, "FoiBoala") +
           QStringLiteral(
               " pfb WHERE pfb.Cod_Unit=Ps.Cod_Unit AND pfb.Anul=Ps.Anul AND pfb.Luna=Ps.Luna AND "
               "pfb.Marca=Ps.Marca)");
}

// " select coalesce((A),0) + coalesce((B),0) as <alias> ": A the member's sum over the
// rows that keep their own base, B the minimum base of the others.
QString withMinimumBase(const MonthParams& p, const QString& expression, const char* alias,
                        const QString& Prefix, const QString& own, const QString& group,
                        const QString& ExtraWhere) {
    // The same day and minimum texts go into both halves, so the comparison that sorts a row and
    // the amount it receives come from one formula.
    const QString d = workedDays(p);
    const QString minimum = minimumOf(p, d);
    // A group 3 row stays in this half when it is excepted, reaches the minimum, has no worked
    // days or has a certificate. With a minimum of 1000, a gross of 1000 or 1200 keeps its own
    // base, while 800 goes to the other half.
    const QString a =
        sumSql(p, expression, alias, Prefix,
               own + group + QStringLiteral(" AND (Ps.Grupa <> 3 OR Ps.ExceptieOrd42017 = 1 OR Ps.Brut >= ") +
                   minimum + QStringLiteral(" OR ") + d + QStringLiteral(" = 0 OR ") + certificate(Prefix) +
                   QStringLiteral(")"),
               ExtraWhere);
    // The tests on group, exception, gross, days and certificate are the opposites of those in the
    // first half. Change them together, or a row may be counted twice or dropped. The minimum is
    // rounded for each row before it is summed.
    const QString b =
        sumSql(p, QStringLiteral("round(") + minimum + QStringLiteral(", 0)"), alias, Prefix,
               QStringLiteral(" AND Ps.ScutCASU = 0 AND Ps.Grupa = 3 AND Ps.ExceptieOrd42017 = 0 AND ") + d +
                   QStringLiteral(" > 0 AND Ps.Brut < ") + minimum + QStringLiteral(" AND NOT ") +
                   certificate(Prefix) + group,
               ExtraWhere);
    // Each half is a complete SELECT used as a scalar subquery, so the whole is one statement that
    // returns one value and can be run by sumOf or traced like the others.
    return QStringLiteral(" select coalesce((") + a + QStringLiteral("),0) + coalesce((") + b +
           QStringLiteral("),0) as ") + QLatin1String(alias) + QLatin1Char(' ');
}

}  // namespace

// The shared FROM and WHERE for the month's rows. Prefix picks both tables from the same set; own
// carries the caller's fixed conditions and ExtraWhere the outside ones. Both are pasted as they
// are, so a text that is not empty must begin with a blank and AND.
QString MonthRows(const MonthParams& p, const QString& Prefix, const QString& own,
                  const QString& ExtraWhere) {
    // This is an inner join on unit, year, month and Marca: an employee row without its Extensii
    // row is absent from the result, even when the sum reads only Ps columns.
    return QStringLiteral(" FROM ") + table(Prefix, "Corvalt") + QStringLiteral(" Ps, ") +
           table(Prefix, "Extensii") + QStringLiteral(" Ex WHERE") + monthOf(p, "Ps") +
           QStringLiteral(
               " AND Ps.Cod_Unit = Ex.Cod_Unit AND Ps.Anul = Ex.Anul AND Ps.Luna = Ex.Luna AND Ps.Marca = "
               "Ex.Marca") +
           own + common(p) + ExtraWhere;
}

// ---- Single sums ----

namespace {

// A sum of one column under a month-and-switch guard, traced (after its entry text, when
// it has one); exempt: only the rows without the health exemption.
Currency guardedSum(const MonthParams& p, bool guard, const char* column, const char* alias, bool exempt,
                    const QString& Prefix, const QString& ExtraWhere, const char* entry = nullptr) {
    // Outside the period or with the switch off the result is zero, with no query and no trace
    // record.
    if (!guard) return Currency();
    const QString own = exempt ? QStringLiteral(" AND Ps.ScutAsSU = 0") : QString();
    return traced(sumSql(p, QLatin1String(column), alias, Prefix, own, ExtraWhere),
                  entry ? QLatin1String(entry) : QString());
}

}  // namespace

Currency Get_BzCAsSU_Oug3din2018(const MonthParams& p, const QString& Prefix, const QString& ExtraWhere) {
    return guardedSum(p, transfers2018(p), "Ps.BzCAsS_Oug32018", "baza_cass", true, Prefix, ExtraWhere);
}

Currency Get_CAsSU_Oug3din2018(const MonthParams& p, const QString& Prefix, const QString& ExtraWhere) {
    return guardedSum(p, transfers2018(p), "Ps.CAsS_Oug32018", "cass", true, Prefix, ExtraWhere);
}

Currency Get_BzCASU_Oug3din2018(const MonthParams& p, const QString& Prefix, const QString& ExtraWhere) {
    return guardedSum(p, transfers2018(p), "Ps.BzCAS_Oug32018", "baza_cas", true, Prefix, ExtraWhere);
}

// Unlike the three sums before it, this one also includes rows with the health exemption.
Currency Get_CASU_Oug3din2018(const MonthParams& p, const QString& Prefix, const QString& ExtraWhere) {
    return guardedSum(p, transfers2018(p), "Ps.CAS_Oug32018", "cas", false, Prefix, ExtraWhere,
                      "Get_CASU_Oug3din2018");
}

Currency Get_CAsSU_Ord16din2022(const MonthParams& p, const QString& Prefix, const QString& ExtraWhere) {
    return guardedSum(p, contributions2022(p), "Ps.CAsS_Ord162022", "cass", true, Prefix, ExtraWhere,
                      "Get_CAsSU_Ord16din2022 intrarre");
}

Currency Get_CAsSU_Ord16din2022_2023(const MonthParams& p, const QString& Prefix, const QString& ExtraWhere) {
    return guardedSum(p, contributions2022(p), "Ps.CASSPlUnitate", "cass", true, Prefix, ExtraWhere,
                      "Get_CAsSU_Ord16din2022_2023 intrarre");
}

Currency Get_CASU_Ord16din2022(const MonthParams& p, const QString& Prefix, const QString& ExtraWhere) {
    return guardedSum(p, contributions2022(p), "Ps.CAS_Ord162022", "cas", true, Prefix, ExtraWhere);
}

Currency Get_CASU_Ord16din2022_2023(const MonthParams& p, const QString& Prefix, const QString& ExtraWhere) {
    return guardedSum(p, contributions2022(p), "Ps.CASPlUnitate", "cas", true, Prefix, ExtraWhere);
}

// Mode 0 leaves out BenefFC 1 and 3, mode 1 takes only those two, and mode 2 sets no condition. A
// row with a Null BenefFC fails both tests, so it counts only in mode 2. Any other mode gives zero
// without a query.
Currency Get_CASU(const MonthParams& p, const QString& Prefix, const QString& ExtraWhere, int16_t mode) {
    QString own;
    switch (mode) {
        case 0:
            own = QStringLiteral(" AND Ps.BenefFC NOT IN (1,3)");
            break;
        case 1:
            own = QStringLiteral(" AND Ps.BenefFC IN (1,3)");
            break;
        case 2:
            break;
        default:
            return Currency();
    }
    return traced(sumSql(p, QStringLiteral("Ps.CiCAS"), "cas", Prefix, own, ExtraWhere),
                  QStringLiteral("Get_CASU"));
}

// From 2007-01 the flag divides the base in two: nonzero takes the rows with CuFGarS > 0, zero
// those with CuFGarS = 0, and a caller who needs the whole adds both. Before that month the flag
// is ignored and one call returns the whole base.
Currency Get_BC_SomU(const MonthParams& p, const QString& Prefix, int16_t aFlag, const QString& ExtraWhere) {
    QString own = QStringLiteral(" AND Ps.ScutSomU = 0");
    if (from(p, 2007, 1))
        own += aFlag != 0 ? QStringLiteral(" AND Ps.CuFGarS > 0") : QStringLiteral(" AND Ps.CuFGarS = 0");
    // The summed column changes a year later than the filter: in 2007 the split already applies,
    // but the sum still reads Ps.Brut.
    return sumOf(sumSql(p, from(p, 2008, 1) ? QStringLiteral("Ps.Baza_CiSom") : QStringLiteral("Ps.Brut"),
                        "BC_SomU", Prefix, own, ExtraWhere));
}

Currency Get_BC_FGarU(const MonthParams& p, const QString& Prefix, const QString& ExtraWhere) {
    QString expression;
    QString own = QStringLiteral(" AND Ps.CuFGarS > 0");
    // Until 2009-04 the base follows the column and exemption of Get_BC_SomU. From 2009-05 the
    // ScutSomU exemption no longer matters and MkFGar chooses the column.
    if (!from(p, 2009, 5)) {
        expression = from(p, 2008, 1) ? QStringLiteral("Ps.Baza_CiSom") : QStringLiteral("Ps.Brut");
        own += QStringLiteral(" AND Ps.ScutSomU = 0");
    } else {
        expression = p.MkFGar == 1 ? QStringLiteral("Ps.Baza_FdGar") : QStringLiteral("Ps.Baza_CiSom");
    }
    return sumOf(sumSql(p, expression, "BC_FGarU", Prefix, own, ExtraWhere));
}

Currency Get_BC_CAsMU(const MonthParams& p, const QString& Prefix, const QString& ExtraWhere) {
    QString own = QStringLiteral(" AND Ps.CuCAsM > 0");
    // In that one month the rows with a nonzero BenefFC are left out here; Get_BC_CAsMConstructii
    // sums those with 1 or 3 under the same guard, so no row is counted in both.
    if (constructionMonth(p)) own += QStringLiteral(" AND Ps.BenefFC = 0");
    if (Host().traceOn())
        Host().execLog(QStringLiteral("GCf_BenefConstructii = ") + p.BenefConstructii.toText());
    if (Host().traceOn()) Host().execLog(QStringLiteral("OUG114Din2018 = ") + QString::number(p.OUG114));
    return traced(sumSql(p, QStringLiteral("Ps.Baza_CAsM"), "BC_CAsM", Prefix, own, ExtraWhere));
}

Currency Get_BC_CAsMConstructii(const MonthParams& p, const QString& Prefix, const QString& ExtraWhere) {
    if (!constructionMonth(p)) return Currency();
    return traced(sumSql(p, QStringLiteral("Ps.Baza_CAsM"), "BC_CAsM", Prefix,
                         QStringLiteral(" AND Ps.CuCAsM > 0 AND Ps.BenefFC IN (1,3)"), ExtraWhere));
}

Currency Get_BC_CAsMDed(const MonthParams& p, const QString& Prefix, const QString& ExtraWhere) {
    // Any of these columns may be Null on its own; counting each as 0 keeps the row's other
    // deductions in the sum.
    const QString expression =
        terms({"+Ps.SumaDedCAM", "+Ps.LeiMobilitateDedLC", "+Ps.LeiHranaDedLC", "+Ps.LeiChirieDedLC",
               "+Ps.LeiTurismDedLC", "+Ps.LeiPensieDedLC", "+Ps.LeiSanatateDedLC", "+Ps.LeiTeleMuncaDedLC",
               "+Ps.LeiSportDedLC", "+Ps.LeiEDUAngajatDed", "+Ps.DiurnaTotal_ded", "+Ps.LeiEduUnitateDed"});
    return traced(sumSql(p, expression, "BC_CAsM", Prefix,
                         QStringLiteral(" AND Ps.CuCAsM > 0 AND Ps.BenefFC = 0"), ExtraWhere));
}

Currency Get_FSBrutBaza(const MonthParams& p, const QString& Prefix, const QString& ExtraWhere) {
    return sumOf(sumSql(p, QStringLiteral("Ps.Brut"), "FSBrut", Prefix,
                        QStringLiteral(" AND Ps.TipAnga = 0 AND Ps.TipContr NOT IN (4,5,9)"), ExtraWhere));
}

Currency Get_ComExamU(const MonthParams& p, const QString& Prefix, const QString& ExtraWhere) {
    return traced(sumSql(p, QStringLiteral("Ex.ComExam"), "comexam", Prefix,
                         QStringLiteral(" AND Ps.ScutCASU = 0"), ExtraWhere));
}

Currency Get_AjutDeces(const MonthParams& p, const QString& Prefix, const QString& ExtraWhere) {
    return sumOf(sumSql(p, QStringLiteral("Ps.AjutDeces"), "AjutDeces", Prefix,
                        QStringLiteral(" AND Ps.TipContr <> 4 AND Ps.TipContr <> 7"), ExtraWhere));
}

// Needs no query. The prefix and extra condition are accepted but unused, which gives it the same
// parameter list as the sums.
Currency Get_SalMin(const MonthParams& p, const QString&, const QString&) {
    return money(p.SalMin);
}

// ---- Benefit settings ----

namespace {

// The benefit tables name their key columns differently from the payroll tables, so monthOf cannot
// be used here.
QString benefitWhere(const MonthParams& p) {
    return QStringLiteral(" WHERE codnod = %1 AND An = %2 AND Luna = %3")
        .arg(CCod_Unit)
        .arg(p.A_s)
        .arg(p.L_s);
}

Value benefitValue(const char* member, const QString& sql) {
    // The member name is logged only while tracing is on, whereas the statement is handed to the
    // log on each call.
    if (Host().traceOn()) Host().execLog(QLatin1String(member));
    Host().execLog(sql);
    return first(sql);
}

}  // namespace

// The number n completes the column name, so 3 reads inavans3, and it must match an existing
// column. It is filled in before benefitWhere is appended, because that text brings values of its
// own. Null or no settings row gives 0.
int16_t Get_BeneficiuInAvans_1(const MonthParams& p, int16_t n, const QString&) {
    const Value v = benefitValue(
        "Get_BeneficiuInAvans_1",
        QStringLiteral("SELECT inavans%1 AS inavans FROM hr_beneficiicfg ").arg(n) + benefitWhere(p));
    return v.isNull() ? int16_t(0) : v.toInt16();
}

QString Get_BeneficiuInAvans_2(const MonthParams& p, int16_t n, const QString&) {
    return benefitValue(
               "Get_BeneficiuInAvans_2",
               QStringLiteral("SELECT denumire%1 AS denumire FROM hr_beneficiicfg ").arg(n) + benefitWhere(p))
        .toText();
}

// The SUM is Null when the month has no benefit rows; money turns that into zero.
Currency Get_BeneficiuInAvans_3(const MonthParams& p, int16_t n, const QString&) {
    return money(benefitValue(
        "Get_BeneficiuInAvans_3",
        QStringLiteral("SELECT sum(beneficiu%1) AS suma FROM hr_beneficii ").arg(n) + benefitWhere(p)));
}

// ---- Gross funds and contribution bases ----

namespace {

// The health ceiling: N persons with an employee health contribution (ExtraWhere not
// applied) x SalMed x NrSMedASS, when 0 < CASSplaf < 3.
Currency healthCeiling(const MonthParams& p, const QString& Prefix, const Currency& amount) {
    if (!(p.CASSplaf > 0 && p.CASSplaf < 3)) return amount;
    const QString sql = QStringLiteral("SELECT count(*) NrAngajati FROM ") + table(Prefix, "Corvalt") +
                        QStringLiteral(" Ps WHERE  ciass<>0 and Cod_Unit = %1 AND Anul = %2 AND Luna = %3")
                            .arg(CCod_Unit)
                            .arg(p.A_s)
                            .arg(p.L_s) +
                        QStringLiteral(" AND InAct = 0 AND Ps.Marca <= ") + sqlNumber(p.Vacant);
    const Value n = first(sql);
    // The limit applies to the total and not person by person: 10 persons, SalMed 2000 and
    // NrSMedASS 5 give 100000, so a sum of 120000 is cut to 100000 and one of 80000 stays.
    const Currency ceiling = money(Dec::integer(n.isNull() ? 0 : n.toInt32()) *
                                   Dec::fromValue(p.SalMed, "modBzClcUnit") * Dec::integer(p.NrSMedASS));
    return std::min(amount, ceiling);
}

// At most SalMin x NrSMin x the insured persons, when BzPSPlaf is set and
// the period is after 2006-10.
Currency insuredCeiling(const MonthParams& p, const QString& Prefix, const QString& ExtraWhere,
                        const Currency& amount) {
    if (num(p.BzPSPlaf) == 0) return amount;
    // In the archive the loaded month decides; otherwise the unit's configured month does, so the
    // result can depend on a period other than the one in MonthParams.
    const int period = InArh ? loaded(p) : modGenerals::GetAnXLnCFG(CCod_Unit);
    if (period <= ym(2006, 10)) return amount;
    // The insured persons are counted with the same prefix and extra condition as the amount, so
    // both cover the same selection.
    const Currency ceiling =
        money(Dec::fromValue(p.SalMin, "modBzClcUnit") * Dec::fromValue(p.NrSMin, "modBzClcUnit") *
              Dec::integer(modDeclAsS::GetNrAsigAsS(Prefix, ExtraWhere)));
    return std::min(amount, ceiling);
}

}  // namespace

Currency Get_FSBrut(const MonthParams& p, const QString& Prefix, const QString& ExtraWhere) {
    QStringList parts{"+Ps.Brut", "+Ex.DifBCCiAsS", "+Ps.ValBrutDimL118", "-Ps.Diferente"};
    // AlteFond joins the list before terms() is called, so it gets the same Null handling as the
    // other columns.
    if (p.FUSAltFond > 0) parts << QStringLiteral("+Ex.AlteFond");
    const Currency sum =
        sumOf(sumSql(p, terms(parts), "FSBrut", Prefix,
                     QStringLiteral(" AND Ps.ScutAsSU = 0 AND Ps.TipContr <> 7"), ExtraWhere));
    return healthCeiling(p, Prefix, sum);
}

// Get_FSBrut has already applied the health ceiling, so the result is the lowest of the sum and
// whichever of the two ceilings are in force.
Currency Get_FSBrutPlafonat(const MonthParams& p, const QString& Prefix, const QString& ExtraWhere) {
    return insuredCeiling(p, Prefix, ExtraWhere, Get_FSBrut(p, Prefix, ExtraWhere));
}

// The two flags work differently: the health ceiling applies only when aCeiling is exactly -1,
// while any nonzero aSkipMinimum turns off the minimum base. The expression is put together first,
// because the same text serves the plain sum and the first half of the minimum-base statement.
Currency Get_FSBrutAsS(const MonthParams& p, const QString& Prefix, const QString& ExtraWhere,
                       int16_t aCeiling, int16_t aSkipMinimum) {
    QString expression = terms({"+Ps.Brut", "+Ex.DifBCCiAsS"});
    // ComExam is taken off only when it is in use and not itself subject to the health
    // contribution. The appended terms carry their own COALESCE, as one Null would drop the whole
    // row from the sum.
    if (num(p.CuComExam) > 0 && num(p.AssComExam) == 0)
        expression += QStringLiteral(" - COALESCE(Ex.ComExam,0)");
    if (p.FUSAltFond > 0) {
        // Under DimBrutL118, unless DimBrutL118FaraStim is set, three quarters of Stimulente
        // count: 1000 adds 750. AlteFond counts in full in both branches.
        if (p.DimBrutL118 > 0 && p.DimBrutL118FaraStim <= 0)
            expression += QStringLiteral(" + (0.75 * COALESCE(Ex.Stimulente,0)) + COALESCE(Ex.AlteFond,0)");
        else
            expression += QStringLiteral(" + COALESCE(Ex.Stimulente,0) + COALESCE(Ex.AlteFond,0)");
    }
    if (num(p.SoTehScAtor) > 0) expression += QStringLiteral(" - COALESCE(Ex.LeiSoTeh,0)");
    // The elements of "Alte sume" in the gross that the health base leaves out.
    for (const schema::OtherSum& e : schema::kOtherSums)
        if (schema::InGross(e) && !e.health)
            expression += QStringLiteral(" - COALESCE(%1.%2,0)")
                              .arg(e.table == schema::MonthTable::Corvalt ? QStringLiteral("Ps") : QStringLiteral("Ex"),
                                   QLatin1String(e.column));
    const QString own = QStringLiteral(" AND Ps.ScutAsSU = 0");
    // The minimum base needs both the right period and aSkipMinimum at 0; the group text is empty
    // because this base is not divided by group.
    const QString sql = minimumBaseMonth(p) && aSkipMinimum == 0
                            ? withMinimumBase(p, expression, "FSBrut", Prefix, own, QString(), ExtraWhere)
                            : sumSql(p, expression, "FSBrut", Prefix, own, ExtraWhere);
    const Currency sum = sumOf(sql);
    return aCeiling == -1 ? healthCeiling(p, Prefix, sum) : sum;
}

// Passes 0 and -1 to switch off the health ceiling and the minimum base, so the insured-persons
// ceiling is the only limit on this amount.
Currency Get_AjutorFP(const MonthParams& p, const QString& Prefix, const QString& ExtraWhere) {
    return insuredCeiling(p, Prefix, ExtraWhere, Get_FSBrutAsS(p, Prefix, ExtraWhere, 0, -1));
}

// Rebuilds the base from its components, whereas Get_BC_CASGrupa and Get_BzCiCASU sum the stored
// column Baza_CiCAS.
Currency Get_BC_CAS(const MonthParams& p, const QString& Prefix, int16_t aGroup, const QString& ExtraWhere) {
    const QString expression =
        terms({"+Ps.Brut", "+Ps.ValBrutDimL118", "-Ps.LB_Uni", "-Ex.LDCMFS", "-Ex.ComExam", "+Ex.AlteFond",
               "+Ex.Stimulente", "+Ex.DifBCCiCAS", "-Ps.Diferente"});
    // Every month tests the pension exemption as the months from 2011-01 do.
    return sumOf(sumSql(p, expression, "BC_CAS", Prefix,
                        QStringLiteral(" AND Ps.ScutCASU = 0") + groupCondition(aGroup), ExtraWhere));
}

Currency Get_BC_CASGrupa(const MonthParams& p, const QString& Prefix, int16_t aGroup,
                         const QString& ExtraWhere) {
    const QString own = QStringLiteral(" AND Ps.ScutCASU = 0");
    // The group condition is passed apart from own because both halves of the minimum-base
    // statement need it, while own goes into the first half only.
    const QString sql = minimumBaseMonth(p) ? withMinimumBase(p, QStringLiteral("Ps.Baza_CiCAS"), "BC_CAS",
                                                              Prefix, own, groupCondition(aGroup), ExtraWhere)
                                            : sumSql(p, QStringLiteral("Ps.Baza_CiCAS"), "BC_CAS", Prefix,
                                                     own + groupCondition(aGroup), ExtraWhere);
    return traced(sql);
}

Currency Get_BzCiCASU(const MonthParams& p, const QString& Prefix, int16_t aGroup,
                      const QString& ExtraWhere) {
    // Exempt rows still count when their exemption reason is 3, which makes this base wider than
    // that of Get_BC_CASGrupa in this respect.
    QString own = QStringLiteral(" AND (Ps.ScutCASU = 0 OR (Ps.ScutCASU = 1 AND Ps.MotivScutCASU = 3))");
    if (from(p, 2011, 1)) own += QStringLiteral(" AND Ps.TipContr NOT IN (11,12)");
    return sumOf(sumSql(p, QStringLiteral("Ps.Baza_CiCAS"), "BC_CAS", Prefix, own + groupCondition(aGroup),
                        ExtraWhere));
}

namespace {

// A rate of the month; one the month's parameters never stored (a new unit's first
// month before its parameters are saved) is 0: nothing is due at it.
Dec rateOf(const Value& rate) {
    return rate.isNull() ? Dec() : Dec::fromValue(rate, "modBzClcUnit");
}

// Multiplies first and rounds once at the end; MajContLa1 selects the rounding mode. An unset rate
// gives zero.
Currency accidentContribution(const MonthParams& p, const Dec& base) {
    const Dec rate = rateOf(p.C_CASamBp);
    return money(modGenerals::RoundInt((rate * base).shifted(2), p.MajContLa1 != 0));
}

}  // namespace

Currency Get_BzCAMBP(const MonthParams& p, const QString& Prefix, const QString& ExtraWhere) {
    // The added contract filter is for the pension base and the ComExam deduction. The sick-leave
    // parts receive the plain ExtraWhere, as they set their own contract conditions.
    const QString w = ExtraWhere + QStringLiteral(" and Ps.TipContr<>7 and Ps.TipContr<>12 ");
    Currency base = Get_BzCiCASU(p, Prefix, 0, w);
    // The sick-leave part depends on the month: from 2011-01 it is worked out from days and the
    // minimum wage, from 2008-01 to 2010-12 it comes from the stored base, and before 2008 nothing
    // is added.
    if (from(p, 2011, 1))
        base += Get_BC_CASFBMin(p, Prefix, 0, ExtraWhere);
    else if (from(p, 2008, 1))
        base += Get_BC_CASFB(p, Prefix, 0, ExtraWhere);
    // ComExam is subtracted only when it is subject to the pension contribution but not to the
    // accident one. The same filter w is used, so the deduction comes from the same contract types
    // as the base.
    if (num(p.CuComExam) > 0 && num(p.CASComExam) == 1 && num(p.AccComExam) == 0)
        base -= Get_ComExamU(p, Prefix, w);
    return base;
}

Currency Get_CAMBP(const MonthParams& p, const QString& Prefix, const QString& ExtraWhere) {
    return accidentContribution(p, Dec::fromCurrency(Get_BzCAMBP(p, Prefix, ExtraWhere)));
}

// Starts from Get_BC_CAS over all groups and not from Get_BzCAMBP. The reduction is applied to the
// base, so the contribution is still rounded only once.
Currency Get_CAMBPRedus(const MonthParams& p, const QString& Prefix, const QString& ExtraWhere) {
    return accidentContribution(p, Dec(25, 2) * Dec::fromCurrency(Get_BC_CAS(p, Prefix, 0, ExtraWhere)));
}

namespace {

// Each row's earnings rounded to whole units, added up; for the unemployment base only
// the rows with ScutSomA = 0, each with its DifBCCiSom.
Currency fromEarnings(const MonthParams& p, const QString& Prefix, const QString& own,
                      const QString& ExtraWhere, bool unemployment) {
    const QString sql =
        QStringLiteral(
            "SELECT Ps.ScutSomA, Ps.CastigBrut, Ps.ValCastigBrutDimL118, Ps.LB_CAS, Ps.Diferente, "
            "Ex.LDCMCAS, Ex.LeiDeleg, Ex.DifBCCiSom") +
        MonthRows(p, Prefix, own, ExtraWhere);
    const auto rs = DBConn->Execute(sql);
    // Reads a column of the current row with Null as 0. It uses rs unchecked, so it may be called
    // only inside the loop, where rs is known to exist and to stand on a row.
    const auto field = [&](const char* name) {
        return Dec::fromCurrency(money(rs->Fields()->Item(QLatin1String(name))->Value()));
    };
    Dec total;
    while (rs && !rs->Eof()) {
        // Rows with ScutSomA set are skipped here and not in the SQL, because the guarantee-fund
        // base reads the same rows without that test. MoveNext stays outside the condition so that
        // skipped rows still advance the loop.
        if (!unemployment || num(rs->Fields()->Item(QStringLiteral("ScutSomA"))->Value()) == 0) {
            Dec amount =
                field("CastigBrut") + field("ValCastigBrutDimL118") - field("LB_CAS") - field("Diferente");
            if (num(p.CuDifCM) > 0) amount = amount - field("LDCMCAS");
            if (num(p.CuDeleg) > 0) amount = amount - field("LeiDeleg");
            // Rounding by row gives a different total from rounding the sum: two rows of 100.40
            // give 200, while 200.80 would round to 201. DifBCCiSom is added after the rounding
            // and keeps its decimals.
            total = total + modGenerals::Rot(amount, 0, Dec::integer(1));
            if (unemployment) total = total + field("DifBCCiSom");
        }
        rs->MoveNext();
    }
    return money(total);
}

}  // namespace

// The flag takes effect only through the text appended here, as kBC_SomDinCastig ignores its own
// flag parameter. ExtraWhere is a reference, so the caller's string keeps the added condition
// after the call.
Currency Get_BC_SomUFGarS(const MonthParams& p, const QString& Prefix, int16_t aFlag, QString& ExtraWhere) {
    ExtraWhere += aFlag != 0 ? QStringLiteral(" AND Ps.CuFGarS>0") : QStringLiteral(" AND Ps.CuFGarS=0");
    return kBC_SomDinCastig(p, Prefix, aFlag, ExtraWhere);
}

Currency kBC_SomDinCastig(const MonthParams& p, const QString& Prefix, int16_t, const QString& ExtraWhere) {
    return fromEarnings(p, Prefix, QStringLiteral(" AND Ps.ScutSomU = 0"), ExtraWhere, true);
}

Currency Get_BC_FGarDinCastig(const MonthParams& p, const QString& Prefix, const QString& ExtraWhere) {
    return fromEarnings(p, Prefix, QStringLiteral(" AND Ps.CuFGarS > 0"), ExtraWhere, false);
}

// ---- Sick-leave sums ----

namespace {

// Lists of certificate type codes, pasted as they are into an IN condition. The first and second
// sets feed the day counts of groupShare, and the accident set the accident-leave sums. The
// accident codes appear in neither of the others.
const char* const kFirstTypes = "0,4,9,12,13,14";
const char* const kSecondTypes = "2,3,5,10,17,18";
const char* const kFirstTypesBefore2018 = "0,4,9,20,12,13,14";
const char* const kSecondTypesBefore2018 = "2,19,3,5,10,17,18";
const char* const kAccidentTypes = "6,7,8,11,15,16";

// Adds the separating blank itself, so an extra condition used with the sick-leave statements may
// begin directly with AND.
QString extraAfterBlank(const QString& ExtraWhere) {
    return ExtraWhere.isEmpty() ? QString() : QLatin1Char(' ') + ExtraWhere;
}

// The month's employee rows with their certificates of the given types.
QString withCertificates(const MonthParams& p, const QString& Prefix, const QString& types,
                         const QString& own, const QString& ExtraWhere) {
    // Gives one row per certificate, so an employee with two certificates appears twice. Sum only
    // FB columns over it; a Ps or Ex amount would be counted once per certificate.
    return QStringLiteral(" FROM ") + table(Prefix, "Corvalt") + QStringLiteral(" Ps,") +
           table(Prefix, "Extensii") + QStringLiteral(" Ex,") + table(Prefix, "FoiBoala") +
           QStringLiteral(" FB WHERE") + monthOf(p, "Ps") +
           QStringLiteral(
               " AND Ps.Cod_Unit = Ex.Cod_Unit AND Ps.Anul = Ex.Anul AND Ps.Luna = Ex.Luna AND Ps.Marca = "
               "Ex.Marca AND FB.Cod_Unit = Ps.Cod_Unit AND FB.Anul = Ps.Anul AND FB.Luna = Ps.Luna AND "
               "FB.Marca = Ps.Marca AND FB.CodBoala IN (") +
           types + QStringLiteral(")") + own + common(p) + extraAfterBlank(ExtraWhere);
}

// The employees' per-employee total of a certificate amount (a derived table X of
// Marca and <alias>), joined to the month's rows.
QString perEmployee(const MonthParams& p, const QString& Prefix, const QString& amount, const char* alias,
                    const QString& types, const QString& certificateOwn, const QString& own,
                    const QString& ExtraWhere) {
    // The certificates are totalled by Marca before the join, so each payroll row meets at most
    // one X row and Ps conditions cannot multiply the amount. certificateOwn goes inside the
    // derived table and may name only FB; own goes outside and may name Ps and Ex.
    return QStringLiteral(" FROM ") + table(Prefix, "Corvalt") + QStringLiteral(" Ps,") +
           table(Prefix, "Extensii") + QStringLiteral(" Ex,(SELECT FB.Marca,SUM(") + amount +
           QStringLiteral(") AS ") + QLatin1String(alias) + QStringLiteral(" FROM ") +
           table(Prefix, "FoiBoala") + QStringLiteral(" FB WHERE") + monthOf(p, "FB") +
           QStringLiteral(" AND FB.CodBoala IN (") + types + QStringLiteral(")") + certificateOwn +
           QStringLiteral(" GROUP BY FB.Marca) X WHERE") + monthOf(p, "Ps") +
           QStringLiteral(
               " AND Ps.Cod_Unit = Ex.Cod_Unit AND Ps.Anul = Ex.Anul AND Ps.Luna = Ex.Luna AND Ps.Marca = "
               "Ex.Marca AND Ps.Marca = X.Marca") +
           own + common(p) + extraAfterBlank(ExtraWhere);
}

double sickDays(const MonthParams& p, const QString& Prefix, const char* types, const QString& certificateOwn,
                const QString& own, const QString& ExtraWhere, bool traceIt) {
    const QString sql = QStringLiteral("SELECT COALESCE(SUM(X.ZBcalcul),0) AS ZB_Clc") +
                        perEmployee(p, Prefix, QStringLiteral("FB.ZBU+FB.ZBA"), "ZBcalcul",
                                    QLatin1String(types), certificateOwn, own, ExtraWhere);
    if (traceIt) Host().execLog(sql);
    return num(first(sql));
}

// The settings by which the callers of groupShare differ. Days of the first set count in the
// employee's own group, while days of the second set count in group 3.
struct TypeSets {
    const char* first;
    const char* second;
    QString daysOwn;  // the contract filter of the days
    bool traced = false;
};

// The group's share of the total by the sick-leave days of the groups.
Currency groupShare(const MonthParams& p, const Currency& total, int16_t aGroup, const QString& Prefix,
                    const TypeSets& sets, const QString& ExtraWhere) {
    // Group 0 means the undivided total and returns before any of the four day queries run.
    if (aGroup == 0) return total;
    if (aGroup < 0 || aGroup > 3) return Currency();
    double d[3];
    for (int g = 0; g < 3; ++g)
        d[g] =
            sickDays(p, Prefix, sets.first, QString(),
                     sets.daysOwn + QStringLiteral(" AND Ps.Grupa = %1").arg(g + 1), ExtraWhere, sets.traced);
    // These days go to the third group whatever the employee's Ps.Grupa, since no group condition
    // is added, and only certificates with Aviz = 0 count.
    d[2] += sickDays(p, Prefix, sets.second, QStringLiteral(" AND FB.Aviz = 0"), sets.daysOwn, ExtraWhere,
                     sets.traced);
    const double n = d[0] + d[1] + d[2];
    // With no days there is nothing to divide by, so each single group gets zero even if the total
    // is not zero.
    if (n == 0) return Currency();
    const auto share = [&](double days) {
        return money(modGenerals::RoundHalfUp(Value(total.toDouble() * days / n), 0));
    };
    // Shares are rounded to whole units and a later group takes the remainder, so the three always
    // add up to the total. For 1000 with 3, 3 and 1 days, groups 1 and 2 get 429 each and group 3
    // gets 142; rounding it separately would give 143 and a sum of 1001.
    const Currency s1 = d[0] != 0 ? share(d[0]) : Currency();
    Currency s2, s3;
    if (d[1] != 0 && d[2] != 0) {
        s2 = share(d[1]);
        s3 = total - s1 - s2;
    } else if (d[1] != 0) {
        // Without third-group days the second group takes the remainder, so it must not be rounded
        // on its own.
        s2 = total - s1;
    } else {
        s3 = total - s1;
    }
    return aGroup == 1 ? s1 : aGroup == 2 ? s2 : s3;
}

// Contract type 7 enters the base from 2011-01; type 4 stays out in all periods.
QString leaveBaseContracts(const MonthParams& p) {
    return from(p, 2011, 1) ? QStringLiteral(" AND Ps.TipContr <> 4")
                            : QStringLiteral(" AND Ps.TipContr <> 4 AND Ps.TipContr <> 7");
}

}  // namespace

Currency Get_BcCASFBGrupa(const MonthParams& p, const QString& Prefix, int16_t aGroup,
                          const QString& ExtraWhere) {
    const Currency total = sumOf(
        sumSql(p, QStringLiteral("Ps.Bc_CiCASFB"), "BcCASFB", Prefix, leaveBaseContracts(p), ExtraWhere));
    return groupShare(
        p, total, aGroup, Prefix,
        {kFirstTypes, kSecondTypes, QStringLiteral(" AND Ps.TipContr <> 4 AND Ps.TipContr <> 7")},
        ExtraWhere);
}

Currency Get_BC_CASFB(const MonthParams& p, const QString& Prefix, int16_t aGroup,
                      const QString& ExtraWhere) {
    // Until 2017-12 the stored base is totalled and divided by days, with certificate lists that
    // also hold types 19 and 20. These day queries are traced, unlike those of the other two
    // callers.
    if (!from(p, 2018, 1)) {
        const QString sql =
            sumSql(p, QStringLiteral("Ps.Bc_CiCASFB"), "BcCASFB", Prefix, leaveBaseContracts(p), ExtraWhere);
        const Currency total = traced(sql);
        return groupShare(
            p, total, aGroup, Prefix,
            {kFirstTypesBefore2018, kSecondTypesBefore2018, QStringLiteral(" AND Ps.TipContr <> 4"), true},
            ExtraWhere);
    }
    // From 2018-01 there is no division by days: the certificate amounts LBU and LBA are summed
    // directly for the employees of the group, and group 3 gets nothing.
    if (aGroup == 3) return Currency();
    return traced(QStringLiteral("SELECT COALESCE(SUM(COALESCE(X.BCalcul,0)),0) AS BCalcul") +
                  perEmployee(p, Prefix, QStringLiteral("FB.LBU+FB.LBA"), "BCalcul",
                              QLatin1String(kFirstTypesBefore2018), QString(),
                              QStringLiteral(" AND Ps.TipContr <> 4 AND Ps.Grupa = %1").arg(aGroup),
                              ExtraWhere));
}

Currency Get_BC_CASFBMin(const MonthParams& p, const QString& Prefix, int16_t aGroup,
                         const QString& ExtraWhere) {
    const QString contracts = QStringLiteral(" AND Ps.TipContr NOT IN (4,7,12)");
    // Values each row's days at the minimum wage and rounds before summing: 5 days with ZiNorm 21
    // and SalMin 2000 give 476.19, so 476. The cast and the factor 1.0 keep the division from
    // losing its fraction.
    const QString expression = QStringLiteral("Round( cast(Ps.zBcCASFB as decimal(20, 2)) * 1.0 / ") +
                               QString::number(p.ZiNorm) + QStringLiteral(" * ") + sqlNumber(p.SalMin) +
                               QStringLiteral(", 0)");
    const Currency total = sumOf(sumSql(p, expression, "BcCASFB", Prefix, contracts, ExtraWhere));
    return groupShare(p, total, aGroup, Prefix, {kFirstTypes, kSecondTypes, contracts}, ExtraWhere);
}

namespace {

QString accidentContracts() {
    return QStringLiteral(" AND Ps.TipContr <> 4 AND Ps.TipContr <> 7");
}

// Each accident-leave amount passes through here, so contract types 4 and 7 are left out of them
// all. The own condition may name FB columns, as the certificates are joined directly.
Dec accidentSum(const MonthParams& p, const QString& Prefix, const QString& amount, const char* alias,
                const char* types, const QString& own, const QString& ExtraWhere) {
    return Dec::fromCurrency(sumOf(
        QStringLiteral("SELECT COALESCE(SUM(") + amount + QStringLiteral("),0) AS ") + QLatin1String(alias) +
        withCertificates(p, Prefix, QLatin1String(types), own + accidentContracts(), ExtraWhere)));
}

// Rounds the finished product once to whole units; an unset rate gives zero.
Currency percentOf(const Value& rate, const Dec& amount) {
    return money(modGenerals::RoundHalfUp((rateOf(rate) * amount).shifted(2), 0));
}

}  // namespace

Currency Get_FAAMBP(const MonthParams& p, const QString& Prefix, const QString& ExtraWhere) {
    if (!from(p, 2006, 1)) return Currency();
    Dec sum =
        accidentSum(p, Prefix, QStringLiteral("FB.LBA"), "FAAMBP", kAccidentTypes, QString(), ExtraWhere);
    // Types 17 and 18 are not in the accident list, so this second sum cannot count a certificate
    // twice. It takes those with Aviz above 0, while the day counts of groupShare take the ones
    // with Aviz = 0.
    if (p.CuDetFB > 0)
        sum = sum + accidentSum(p, Prefix, QStringLiteral("FB.LBA"), "FAAMBP", "17,18",
                                QStringLiteral(" AND FB.Aviz > 0"), ExtraWhere);
    return money(sum);
}

Currency Get_BC_CASS145A(const MonthParams& p, const QString& Prefix, const QString& ExtraWhere) {
    if (!HealthOnAccidentLeaveDue(loaded(p))) return Currency();
    const Dec rate = Dec::fromValue(p.Ca_AsS, "modBzClcUnit");
    // Before 2006-06 the amount rests on days and not on certificate values: each day is worth
    // twice SalMin divided by ZiNorm. Ten days with SalMin 330 and ZiNorm 22 give 300, to which
    // the rate applies. The division comes last, just before the rounding.
    if (!from(p, 2006, 6)) {
        const Dec days = accidentSum(p, Prefix, QStringLiteral("FB.ZBU+FB.ZBA"), "BC_CASS145A",
                                     kAccidentTypes, QString(), ExtraWhere);
        const Dec product = rate * days * Dec::integer(2) * Dec::fromValue(p.SalMin, "modBzClcUnit");
        return money(modGenerals::RoundHalfUp(Value(product.shifted(2).toDouble() / p.ZiNorm), 0));
    }
    // From 2006-06 to 2008-07 both certificate amounts count; from 2008-08 only LBA does.
    const QString amount = from(p, 2008, 8) ? QStringLiteral("FB.LBA") : QStringLiteral("FB.LBU+FB.LBA");
    return percentOf(p.Ca_AsS,
                     accidentSum(p, Prefix, amount, "BC_CASS145A", kAccidentTypes, QString(), ExtraWhere));
}

// Applies the rate pFUSan to the LBA amounts of the accident certificates; months before 2006-11
// give zero without a query.
Currency Get_BC_Contr_CM(const MonthParams& p, const QString& Prefix, const QString& ExtraWhere) {
    if (!from(p, 2006, 11)) return Currency();
    return percentOf(p.pFUSan, accidentSum(p, Prefix, QStringLiteral("FB.LBA"), "BC_Contr_CM", kAccidentTypes,
                                           QString(), ExtraWhere));
}

}  // namespace modBzClcUnit

}  // namespace corvalt::pay

/*
 * Builds SQL text for one calculation element at a time and runs it over the month's rows, so that
 * arithmetic happens in the database and no employee is looped over here. A step composes a text
 * with {name} marks, onlyChanges may narrow it to rows that differ, bind turns the marks into
 * ordered parameters, and run executes it on the shared connection DBConn. The steps pass nothing
 * to each other in memory: each reads columns that earlier steps wrote to pCorvalt and pExtensii,
 * so their order in kT_CalcTurbo is part of the calculation. Exceptions end in the step's own
 * catch block, where failed reports them and gives the false that stops a slot loop.
 */
#include "pay/mod_CalcTurbo.h"

#include <QMap>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <limits>
#include <vector>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/DBStatement.h"
#include "data/Dialect.h"
#include "pay/Failure.h"
#include "shell/BoxTexts.h"
#include "shell/Globals.h"
#include "pay/Notices.h"

namespace corvalt::pay {

namespace mod_CalcTurbo {

using corvalt::Value;
using myModSF::detail::SBzCfg;
using myModSF::detail::SpCfg;
using myModSF::detail::Num0;

namespace {

using myModSF::detail::kStopIcon;
using myModSF::detail::kWarningIcon;

// kT_CalcTurbo computes components 0 to 9, while kT_SalBaza looks through all 30 slots when it
// adds up the components in use.
constexpr int kComputedComponents = 10, kSlots = 30;
// Columns of SBz.
constexpr int kActivSBz = 0, kDenRepSBz = 2, kPrSBz = 3, kRapAntSBz = 4;
// Columns of Sp.
constexpr int kActivSp = 0, kDenRepSp = 3, kPeOreSp = 4, kPrSp = 6, kTranSp = 7, kSflSp = 8, kSfzSp = 9;
// The edition of the production-output windows that rates negotiated salaries.
constexpr int kNegotiated = 252;

// The statements mark the program's numbers as {U} (unit), {Y} (year), {M} (month),
// {D} (working days), {H} (average working days), {V} (last employee number that is
// no vacant post), {R} (reference value of the base sums), {N} (fixed number of meal
// tickets) and a few step-owned names; each mark becomes a bound value in order.
Value vacantLimit(const MonthParams& p) {
    // Without a configured limit no employee number is a vacant post.
    if (!p.Vacant.isNumeric()) return Value(std::numeric_limits<int32_t>::max());
    // Rows with Marca up to this limit are real employees and rows above it are vacant posts;
    // kT_TichMasa and kT_OreEfLucVacant use the two sides of the same test.
    return Value(p.Vacant.toInt32());
}

// The marks every statement may use. A mark that only one step needs goes into the `extra` map of
// run instead.
QMap<QString, Value> programNumbers(const MonthParams& p) {
    return {{QStringLiteral("U"), Value(int32_t(CCod_Unit))},
            {QStringLiteral("Y"), Value(int32_t(p.A_s))},
            {QStringLiteral("M"), Value(int32_t(p.L_s))},
            {QStringLiteral("D"), Value(int32_t(p.ZiNorm))},
            // The float's own digits ("21.17"), not its binary expansion.
            {QStringLiteral("H"), Value(QString::number(double(p.NMZL), 'g', 7).toDouble())},
            {QStringLiteral("V"), vacantLimit(p)},
            {QStringLiteral("R"), Value(Num0(p.VRSp))},
            {QStringLiteral("N"), Value(int32_t(p.NrTicMasa))}};
}

// A statement ready for BindAll: the n-th entry of `values` belongs to the n-th '?' in `sql`.
struct Bound {
    QString sql;
    std::vector<Value> values;
};

// Copies the text and swaps each {name} for '?', pushing its value at the same moment, so a mark
// used twice is bound twice: "{D}*a>{D}" becomes "?*a>?" with two equal values. Every '{' needs
// its '}', and a brace can have no other meaning in a statement. The placeholder {@tFlds} must be
// gone by now, which rateStatement sees to.
Bound bind(const MonthParams& p, const QString& text, const QMap<QString, Value>& extra = {}) {
    const QMap<QString, Value> numbers = programNumbers(p);
    Bound b;
    b.sql.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('{')) {
            const qsizetype end = text.indexOf(QLatin1Char('}'), i);
            const QString name = text.mid(i + 1, end - i - 1);
            // A name in `extra` wins over a program number of the same name. A name found in
            // neither map binds a default Value and raises no error here, so a misspelt mark shows
            // up only in the statement's result.
            b.values.push_back(extra.contains(name) ? extra.value(name) : numbers.value(name));
            b.sql += QLatin1Char('?');
            i = end;
        } else {
            b.sql += text[i];
        }
    }
    return b;
}

// An update leaves alone the rows whose columns already hold what it would write, so
// that it rewrites only the rows it changes (a wide month row costs its rewrite): the
// condition "AND (<column> differs OR ...)" is added to a statement whose assignments
// are plain values or columns of its derived table.
QString onlyChanges(const QString& text) {
    // The lazy match ends at the first " FROM" or " WHERE", so an assignment list must not contain
    // either word after a space. The statement must also end inside its outer WHERE clause,
    // because the new condition is simply appended with AND.
    static const QRegularExpression head(QStringLiteral("^UPDATE (\\w+) SET (.*?)(?= FROM| WHERE)"),
                                         QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = head.match(text);
    // A list with a parenthesis is left as it is, since the split on commas below would cut
    // through a call: "SalBaza=F_Rot(SalBaza,{mode},{step})" would fall into three pieces. Such a
    // statement, like the one of kT_Norma, rewrites every row its WHERE selects.
    if (!m.hasMatch() || m.captured(2).contains(QLatin1Char('('))) return text;
    QStringList differs;
    for (const QString& a : m.captured(2).split(QLatin1Char(','))) {
        // The column is qualified with the updated table because the derived table often exposes a
        // column of the same name, such as t.TarifOrar beside pCorvalt.TarifOrar.
        const QString column = m.captured(1) + QLatin1Char('.') + a.section(QLatin1Char('='), 0, 0);
        const QString value = a.section(QLatin1Char('='), 1);
        // "TOMed=t.xTOMed" gives "pCorvalt.TOMed<>t.xTOMed OR pCorvalt.TOMed IS NULL". The null
        // test is needed because a comparison with NULL is never true in SQL, and an empty column
        // would otherwise never be filled.
        QString test = QStringLiteral("%1<>%2 OR %1 IS NULL").arg(column, value);
        // A dot marks a column of the derived table, which may itself be NULL. Without this test a
        // stored number would survive a calculation that now yields NULL. Constants such as 0 have
        // no dot and need no such test.
        if (value.contains(QLatin1Char('.'))) test += QStringLiteral(" OR %1 IS NULL").arg(value);
        differs << test;
    }
    return text + QStringLiteral(" AND (") + differs.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

// onlyChanges comes before bind, so that marks repeated in the added condition would also get
// their values in the right position. The statement is logged before it executes, which leaves a
// failing one in the trace.
void run(const MonthParams& p, const QString& text, const QMap<QString, Value>& extra = {}) {
    const Bound b = bind(p, onlyChanges(text), extra);
    stravon::DBStatement statement(DBConn, b.sql);
    statement.BindAll(b.values);
    Host().execLog([&statement] { return statement.Text(); });
    statement.Execute();
}

// The first column of the first row as a number, 0 when the query returns no row. The text is
// bound as written, without onlyChanges, which concerns updates only.
int32_t count(const MonthParams& p, const QString& text) {
    const Bound b = bind(p, text);
    stravon::DBStatement statement(DBConn, b.sql);
    statement.BindAll(b.values);
    Host().execLog([&statement] { return statement.Text(); });
    const auto rs = statement.Query();
    return rs->Eof() ? 0 : rs->Fields()->Item(0)->Value().toInt32();
}

// Logs and shows the failure being handled (call from a catch block); false. The
// steps of the rates and components log "<description> - <number>" and put two
// carriage returns before the number in the box; the meal-ticket and increment
// steps log "<number> - <description>" and put a blank line.
bool failed(const QString& logText, const QString& boxText, bool slotStep = false) {
    // The error is taken from the exception in flight, so this has a meaning only inside a
    // handler. The constant false lets a step end with "return failed(...)".
    const corvalt::Error e = myModSF::detail::CurrentError();
    const QString numbered = QStringLiteral("%1 - ").arg(e.number()) + e.description();
    Host().logError(logText, slotStep ? numbered : e.description() + QStringLiteral(" - %1").arg(e.number()));
    myModSF::Tell(boxText + (slotStep ? myModSF::detail::kLf2 : myModSF::detail::kCr2) + numbered, kTitle,
                      kStopIcon);
    return false;
}

// For statements on a single table, where the bare column names are unambiguous; it also serves
// inside the subquery of kT_TichMasa.
const QString kW = QStringLiteral(" WHERE Cod_Unit={U} AND Anul={Y} AND Luna={M}");
// Starts with AND, so it must follow a WHERE clause that already has a condition.
const QString kJoin = QStringLiteral(
    " AND Ps.Cod_Unit=Ex.Cod_Unit AND Ps.Anul=Ex.Anul AND Ps.Luna=Ex.Luna AND Ps.Marca=Ex.Marca");
// The bare names on the left belong to the updated table. They stay unambiguous because the
// derived table renames its keys to CU, An, Lu and Mr; exposing them as Cod_Unit, Anul, Luna or
// Marca would break every statement that uses this.
const QString kKeyMatch = QStringLiteral(" WHERE Cod_Unit=t.CU AND Anul=t.An AND Luna=t.Lu AND Marca=t.Mr");
const QString kKeyColumns = QStringLiteral("Ex.Cod_Unit AS CU,Ex.Anul AS An,Ex.Luna AS Lu,Ex.Marca AS Mr");
// An inner join on the full key: an employee with a month row in just one of the two tables is not
// in the derived table and is not updated.
const QString kBothRows = QStringLiteral(
    " FROM pCorvalt Ps,pExtensii Ex WHERE Ps.Cod_Unit=Ex.Cod_Unit AND Ps.Anul=Ex.Anul AND "
    "Ps.Luna=Ex.Luna AND Ps.Marca=Ex.Marca AND Ex.Cod_Unit={U} AND Ex.Anul={Y} AND Ex.Luna={M}");

// The statement of the rate steps: `fields` stands for every {@tFlds} of `columns`.
QString rateStatement(const QString& assignments, const QString& fields, const QString& columns = QString(),
                      const QString& inner = QString(), const QString& outer = QString()) {
    // `inner` limits the rows inside the derived table and can use Ps and Ex; `outer` follows the
    // key match and sees just the updated table and t. The pieces are joined with + and replace,
    // not with arg, because a condition may contain SQL's own "%2", which arg would take for a
    // placeholder.
    QString sql = QStringLiteral("UPDATE pCorvalt SET ") + assignments + QStringLiteral(" FROM ") + kCr +
                  QStringLiteral("(SELECT Ps.Cod_Unit AS CU,Ps.Anul AS An,Ps.Luna AS Lu,Ps.Marca AS Mr") +
                  (columns.isEmpty() ? QStringLiteral(",{@tFlds}") : columns) + kBothRows + inner +
                  QStringLiteral(") AS t") + kCr + kKeyMatch + outer;
    return sql.replace(QStringLiteral("{@tFlds}"), fields);
}

bool componentInUse(const MonthParams& p, int k) {
    return SBzCfg(p, kActivSBz, k) > 0;
}
QString componentName(const MonthParams& p, int j) {
    return p.SBz(kDenRepSBz, j).toText().trimmed();
}
double sp(const MonthParams& p, int column, int i) {
    return SpCfg(p, column, i);
}
QString slotName(const MonthParams& p, int i) {
    return p.Sp(kDenRepSp, i).toText().trimmed();
}

}  // namespace

// The order carries the data: components feed SalBaza, SalBaza the two rates, those TarifOrar, and
// TarifOrar with the hours SalLuna and SalEfLuc. The hours of vacant posts must be in place before
// SalEfLuc multiplies them, and Norma before the ticket rule that tests it. Percents are settled
// for all slots before the first sum is taken.
void kT_CalcTurbo(const MonthParams& p) {
    kT_Norma(p);
    // A failure ends the loop because a later component may take its percent of the amounts of
    // earlier ones.
    for (int16_t j = 0; j < kComputedComponents; ++j)
        if (!kT_IndemnSBz(p, j)) break;
    kT_SalBaza(p);
    kT_Tar_OLunOMed(p);
    kT_TarifOrar(p);
    kT_SalLuna(p);
    kT_OreEfLucVacant(p);
    kT_SalEfLuc(p);
    kT_TichMasa(p);
    for (int16_t i = 0; i < kSlots; ++i)
        if (!kT_PrSpor(p, i)) break;
    for (int16_t i = 0; i < kSlots; ++i)
        if (!kT_SumSpor(p, i)) break;
    for (int16_t i = 0; i < kSlots; ++i)
        if (!kT_LeiSpor(i)) break;
}

bool kT_Norma(const MonthParams& p) {
    try {
        // Ore_Zi over Ore_normat to two decimals: 4 hours against a norm of 8 give 0.50, 8 against
        // 8 give 1.00. The cast keeps the fraction that a division of whole numbers would drop.
        // The ticket rule with Norma=1 relies on this value.
        run(p, QStringLiteral(
                   "UPDATE pCorvalt SET Norma=ROUND((CAST(Ore_Zi AS DECIMAL(4,2))+0.00)/Ore_normat,2)") +
                   kW + QStringLiteral(" AND Ore_normat<>0"));
        return true;
    } catch (...) {
        return failed(QStringLiteral("Eroare la actualizarea normei mod_CT::kT_Norma"),
                      QStringLiteral("Eroare la actualizarea normei ..."));
    }
}

// Must be called for j in rising order, since the percent branch reads SalBz columns that the
// calls for smaller numbers have just written.
bool kT_IndemnSBz(const MonthParams& p, int16_t j) {
    const QString n = QString::number(j);
    try {
        if (!componentInUse(p, j)) {
            run(p, QStringLiteral("UPDATE pExtensii SET Pr_SalBz%1=0,SalBz%1=0").arg(n) + kW);
        } else if (SBzCfg(p, kPrSBz, j) > 0) {
            // Base of the percent: Salar plus the earlier components that are in use and flagged
            // to join. With Salar 3000 and a component 0 of 10 percent that joins, SalBz0 is 300,
            // and a component 1 of 5 percent gives ROUND(3300*5/100), that is 165. Without the
            // flag on component 0 it would be 150.
            QString base = QStringLiteral("(Ps.Salar");
            for (int k = 0; k < j; ++k)
                if (componentInUse(p, k) && SBzCfg(p, kRapAntSBz, k) > 0)
                    base += QStringLiteral("+Ex.SalBz%1").arg(k);
            base += QLatin1Char(')');
            run(p, QStringLiteral("UPDATE pExtensii SET SalBz%1=t.SBi FROM ").arg(n) + kCr +
                       QStringLiteral("(SELECT ") + kKeyColumns +
                       QStringLiteral(",ROUND(CAST(%1*Ex.Pr_SalBz%2/100.00 AS NUMERIC), 0) AS SBi")
                           .arg(base, n) +
                       kBothRows + QStringLiteral(") AS t") + kCr + kKeyMatch);
        } else {
            // A component with a fixed amount: the stored amount is rounded to whole units and its
            // percent set to 0, so that no old percent stays beside it.
            run(p, QStringLiteral("UPDATE pExtensii SET Pr_SalBz%1=t.Pr,SalBz%1=t.SBi FROM ").arg(n) + kCr +
                       QStringLiteral("(SELECT ") + kKeyColumns +
                       QStringLiteral(
                           ",0 AS Pr,ROUND(CAST(Ex.SalBz%1 AS NUMERIC),0) AS SBi FROM pExtensii Ex WHERE "
                           "Ex.Cod_Unit={U} AND Ex.Anul={Y} AND Ex.Luna={M}) AS t")
                           .arg(n) +
                       kCr + kKeyMatch);
        }
        return true;
    } catch (...) {
        return failed(QStringLiteral("Eroare la actualizarea indemnizatiei %1 mod_CT::kT_IndemnSBz").arg(j),
                      QStringLiteral("Eroare la actualizarea indemnizatiei %1 ...").arg(componentName(p, j)));
    }
}

bool kT_SalBaza(const MonthParams& p) {
    bool rounding = false;
    try {
        // A slot above 9 that is in use enters the sum with the amount already stored in its
        // column, as this pass computes no such component.
        QString sum = QStringLiteral("(Ps.Salar");
        for (int k = 0; k < kSlots; ++k)
            if (componentInUse(p, k)) sum += QStringLiteral("+Ex.SalBz%1").arg(k);
        sum += QLatin1Char(')');
        run(p, QStringLiteral("UPDATE pCorvalt SET SalBaza=t.SBz FROM ") + kCr + QStringLiteral("(SELECT ") +
                   kKeyColumns + QStringLiteral(",Ps.SalBaza,") + sum + QStringLiteral(" AS SBz") +
                   kBothRows + QStringLiteral(") AS t") + kCr + kKeyMatch);
        if (Num0(p.SBzRot) > 0) {
            // From here on a failure is logged as one of the rounding; the unrounded sum has been
            // written by then and stays.
            rounding = true;
            // A configured step of 0 means rounding to whole units.
            const double step = Num0(p.SumRotSBz) == 0 ? 1.0 : Num0(p.SumRotSBz);
            // Works on the SalBaza just stored, so it must follow the sum. Both marks belong to
            // this step alone and are handed over in `extra`.
            run(p, QStringLiteral("UPDATE pCorvalt SET SalBaza=F_Rot(SalBaza,{mode},{step})") + kW,
                {{QStringLiteral("mode"), Value(int32_t(Num0(p.ModRotSBz)))},
                 {QStringLiteral("step"), Value(step)}});
        }
        return true;
    } catch (...) {
        return failed(rounding ? QStringLiteral("Eroare la calcul SalarBaza rotunjit - mod_CT::kT_SalBaza")
                               : QStringLiteral("Eroare la calcul SalarBaza - mod_CT::kT_SalBaza"),
                      QStringLiteral("Eroare la calculul salarului de baza..."));
    }
}

namespace {

// SalBaza (or SalNeg) over the average and the month's hours; 0 for hours of 0 or
// less, as the per-employee rate gives.
QString ratesOf(const QString& salary) {
    return QStringLiteral(
               "Ps.TOMed,CASE WHEN {H}*Ps.Ore_Zi>0 THEN CAST(Ps.%1 AS FLOAT)/({H}*Ps.Ore_Zi) ELSE 0 END AS "
               "xTOMed,"
               "Ps.TOLun,CASE WHEN {D}*Ps.Ore_Zi>0 THEN CAST(Ps.%1 AS FLOAT)/({D}*Ps.Ore_Zi) ELSE 0 END AS "
               "xTOLun")
        .arg(salary);
}

}  // namespace

// Needs the final SalBaza, rounding included. Under the negotiated edition the tests on MkSal do
// not overlap, so no row is written by both statements: those above 0 are rated from SalNeg, those
// at 0 from SalBaza.
bool kT_Tar_OLunOMed(const MonthParams& p) {
    const QString assignments = QStringLiteral("TOMed=t.xTOMed,TOLun=t.xTOLun");
    try {
        if (Num0(p.ModCReal) == kNegotiated) {
            run(p, rateStatement(assignments, ratesOf(QStringLiteral("SalNeg")), QString(),
                                 QStringLiteral(" AND Ps.MkSal>0")));
            run(p, rateStatement(assignments, ratesOf(QStringLiteral("SalBaza")), QString(),
                                 QStringLiteral(" AND Ps.MkSal=0")));
        } else {
            run(p, rateStatement(assignments, ratesOf(QStringLiteral("SalBaza"))));
        }
        return true;
    } catch (...) {
        return failed(QStringLiteral("Eroare la calcul TOLun, TOMed - mod_CT::kT_Tar_OLunOMed"),
                      QStringLiteral("Eroare la calculul TOLun, TOMed ..."));
    }
}

// Copies one of the two rates of the previous step, chosen by the parity of Retea. The "%2" in the
// conditions is SQL's remainder operator and must reach the database untouched, so these texts
// must never pass through arg.
bool kT_TarifOrar(const MonthParams& p) {
    const QString columns = QStringLiteral(",Ps.Retea,{@tFlds}");
    const QString assignment = QStringLiteral("TarifOrar=t.xTarifOrar");
    try {
        run(p, rateStatement(assignment, QStringLiteral("Ps.TarifOrar,Ps.TOLun AS xTarifOrar"), columns,
                             QString(), QStringLiteral(" AND (t.Retea%2)=0")));
        run(p, rateStatement(assignment, QStringLiteral("Ps.TarifOrar,Ps.TOMed AS xTarifOrar"), columns,
                             QString(), QStringLiteral(" AND (t.Retea%2)<>0")));
        return true;
    } catch (...) {
        return failed(QStringLiteral("Eroare la calcul TarifOrar - mod_CT::kT_TarifOrar"),
                      QStringLiteral("Eroare la calculul TarifOrar ..."));
    }
}

bool kT_SalLuna(const MonthParams& p) {
    try {
        run(p,
            rateStatement(QStringLiteral("SalLuna=t.xSalLuna"),
                          QStringLiteral("ROUND(CAST(Ps.TarifOrar*Ps.Ore_zi*{D} AS NUMERIC),0) AS xSalLuna"),
                          QStringLiteral(",Ps.TarifOrar,Ps.Ore_zi,Ps.SalLuna,{@tFlds}")));
        return true;
    } catch (...) {
        return failed(QStringLiteral("Eroare la calcul Salar luna - mod_CT::kT_SalLuna"),
                      QStringLiteral("Eroare la calculul Salar luna ..."));
    }
}

// Gives vacant posts a full month of hours, for example 8*21 = 168, so that kT_SalEfLuc pays them
// the whole month. Without a configured limit the bound value is the largest 32-bit number, no
// Marca exceeds it, and nothing is written.
bool kT_OreEfLucVacant(const MonthParams& p) {
    try {
        run(p, rateStatement(QStringLiteral("OreEfLuc=t.xOreEfLuc"),
                             QStringLiteral("Ps.OreEfLuc,(Ps.Ore_Zi*{D}) AS xOreEfLuc"), QString(),
                             QStringLiteral(" AND Ps.Marca>{V}")));
        return true;
    } catch (...) {
        return failed(QStringLiteral("Eroare la calcul OreEfLucVacant - mod_CT::kT_OreEfLucVacant"),
                      QStringLiteral("Eroare la calculul OreEfLuc Vacant ..."));
    }
}

// Hours worked times the hourly rate in whole units: 80 hours at 25 give 2000. Needs both
// TarifOrar and the hours of vacant posts from the steps before.
bool kT_SalEfLuc(const MonthParams& p) {
    try {
        run(p, rateStatement(
                   QStringLiteral("SalEfLuc=t.xSalEfLuc"),
                   QStringLiteral(
                       "Ps.SalEfLuc,ROUND(CAST(Ps.OreEfLuc*Ps.TarifOrar AS NUMERIC),0) AS xSalEfLuc")));
        return true;
    } catch (...) {
        return failed(QStringLiteral("Eroare la calcul SalEfLuc - mod_CT::kT_SalEfLuc"),
                      QStringLiteral("Eroare la calculul SalEfLuc ..."));
    }
}

namespace {

// The number of tickets by the unit's limit, capped and never below 0.
QString ticketCount(const MonthParams& p) {
    QString base, cap;
    switch (p.LimTicMasa) {
        // Hours worked as days of the employee's own length: 160 hours at 8 a day give 20 tickets,
        // with the month's working days as the cap.
        case 0:
            base = QStringLiteral("((Ps.OreEfLuc+0.00)/Ps.Ore_Zi)");
            cap = QStringLiteral("{D}");
            break;
        // Hours worked as days of the norm. An employee with 4 hours a day against a norm of 8 who
        // worked 84 hours gets 10.5, which is also the cap for 21 days (21*4/8); rounding follows
        // later in F_Rot.
        case 1:
            base = QStringLiteral("(Ps.OreEfLuc+0.00)/Ps.Ore_normat");
            cap = QStringLiteral("({D}+0.00)*Ps.Ore_Zi/Ps.Ore_normat");
            break;
        // The fixed number in proportion to the days worked: 84 hours at 4 a day are 21 days, and
        // with 20 fixed tickets in a month of 21 days the result is 20, the cap.
        case 2:
            base = QStringLiteral("((Ps.OreEfLuc+0.00)/Ps.Ore_zi)*{N}/{D}");
            cap = QStringLiteral("{N}");
            break;
        // The fixed number measured in norm days: the same 84 hours against a norm of 8 give
        // 10.5*20/21 = 10, and the cap is 20*4/8 = 10.
        case 3:
            base = QStringLiteral("(Ps.OreEfLuc+0.00)/Ps.Ore_normat*{N}/{D}");
            cap = QStringLiteral("({N}+0.00)*Ps.Ore_Zi/Ps.Ore_normat");
            break;
        default:
            return QString();
    }
    return QStringLiteral("CASE WHEN %1>%2 THEN %2 WHEN %1<0 THEN 0 ELSE %1 END AS NrTich").arg(base, cap);
}

// Who gets tickets, by the unit's rule; empty for a rule the step does not know.
QString ticketFilter(const MonthParams& p) {
    switch (p.DauTicMasa) {
        case 0:
            return QStringLiteral(" AND InAct=0");
        case 1:
            return QStringLiteral(" AND InAct=0 AND TipAnga=0");
        case 2:
            return QStringLiteral(" AND InAct=0 AND TipAnga=0 AND Norma=1");
        // Keeps the marks already stored. The marking statement writes 1 into these rows, so the
        // same filter still finds them when the second statement looks for those to unmark.
        case 255:
            return QStringLiteral(" AND InAct=0 AND CuTichMasa>0");
        default:
            return QString();
    }
}

constexpr int kTypedTickets = 4;

}  // namespace

bool kT_TichMasa(const MonthParams& p) {
    try {
        // With tickets switched off the marks, exceptions and numbers of the whole month are
        // zeroed, and none of the rules below is consulted.
        if (p.CuTicMasa < 1) {
            run(p, QStringLiteral("UPDATE pCorvalt SET CuTichMasa=0,ExcTichMasa=0,NrTichMasa=0") + kW);
            return true;
        }
        const QString filter = ticketFilter(p);
        if (!filter.isNull()) {
            run(p, QStringLiteral("UPDATE pCorvalt SET CuTichMasa=1") + kW +
                       QStringLiteral(" AND Marca<={V}") + filter);
            // The complement of the statement above, built from the same filter, so every row of
            // the month ends as 1 or 0. Vacant posts fall outside the subquery and are unmarked
            // too.
            run(p, QStringLiteral("UPDATE pCorvalt SET CuTichMasa=0") + kW +
                       QStringLiteral(" AND Marca NOT IN (SELECT Marca FROM pCorvalt") + kW +
                       QStringLiteral(" AND Marca<={V}") + filter + QLatin1Char(')'));
        }
        const QString number = ticketCount(p);
        if (!number.isEmpty() && p.RotTicMasa != kTypedTickets) {
            // Two nested queries let F_Rot take the finished count as one column, so the long CASE
            // text is not repeated as its argument. Rows with zero hours are filtered in the inner
            // query because the count divides by them. The marks must be settled first, as
            // CuTichMasa selects the rows.
            run(p,
                QStringLiteral("UPDATE pCorvalt SET NrTichMasa=x.xNrTich FROM ") + kCr +
                    QStringLiteral(
                        "(SELECT t.CU,t.An,t.Lu,t.Mr,F_Rot(t.NrTich,{rounding},1) AS xNrTich FROM ") +
                    kCr +
                    QStringLiteral("(SELECT Ps.Cod_Unit AS CU,Ps.Anul AS An,Ps.Luna AS Lu,Ps.Marca AS Mr,") +
                    number +
                    QStringLiteral(
                        " FROM pCorvalt Ps,pExtensii Ex WHERE Ps.Cod_Unit=Ex.Cod_Unit AND Ps.Anul=Ex.Anul "
                        "AND "
                        "Ps.Luna=Ex.Luna AND Ps.Marca=Ex.Marca AND Ex.Cod_Unit={U} AND Ex.Anul={Y} AND "
                        "Ex.Luna={M} AND Ps.CuTichMasa>0 AND Ps.ExcTichMasa=0 AND Ps.Ore_Zi<>0 AND "
                        "Ps.Ore_normat<>0) AS t") +
                    kCr + QStringLiteral(") AS x") + kCr +
                    QStringLiteral(" WHERE Cod_Unit=x.CU AND Anul=x.An AND Luna=x.Lu AND Marca=x.Mr"),
                {{QStringLiteral("rounding"), Value(int32_t(p.RotTicMasa))}});
        }
        // Comes last and runs for every rounding mode, so an employee who has just lost the mark
        // does not keep a number from before.
        run(p, QStringLiteral("UPDATE pCorvalt SET ExcTichMasa=0,NrTichMasa=0") + kW +
                   QStringLiteral(" AND CuTichMasa=0"));
        return true;
    } catch (...) {
        return failed(QStringLiteral("Eroare la calcul Tichete masa - mod_CT::kT_TichMasa"),
                      QStringLiteral("Eroare la calculul Tichetelor de masa ..."), true);
    }
}

namespace {

// The bracket value of every employee of the month for whom slot i is active and
// whose key falls in a bracket of the slot: the query "(SELECT ... ) AS t".
QString bracketQuery(const MonthParams& p, int i, int mode) {
    const QString n = QString::number(i);
    const QString person =
        QStringLiteral(" AND Ps.Cod_Unit=Pn.Cod_Unit AND Ps.Marca=Pn.Marca AND Ex.NeAc_Sp%1=0").arg(n);
    // Brackets by full years since hiring. Hired in March 2015 and looked at in March 2020 with
    // LuniIntrer 0, the months are 60; CuPrZiLuc=0 takes one off, and FLOOR(59/12) is 4, otherwise
    // 5. The 1.00 and 0.00 make the division a decimal one. In the month of hiring -1/12 is
    // floored to -1, which is below a bracket that starts at 0.
    if (mode == 2) {
        const stravon::DBConnection& conn = *DBConn;
        const QString hired = QStringLiteral("Pn.DataUnit");
        const QString years =
            QStringLiteral(
                "FLOOR((({Y}-%1)*12+{M}-%2-Pn.LuniIntrer-(CASE WHEN Pn.CuPrZiLuc=0 THEN 1.00 ELSE 0.00 "
                "END))/12)")
                .arg(stravon::Dialect::YearOf(conn, hired), stravon::Dialect::MonthOf(conn, hired));
        return QStringLiteral(
                   "(SELECT s.CU,s.An,s.Lu,s.Mr,s.AniStab,s.Pr_Sp%1,MIN(Tr.Valoare) AS xVl FROM "
                   "(SELECT Ps.Cod_Unit AS CU,Ps.Anul AS An,Ps.Luna AS Lu,Ps.Marca AS Mr,%2 AS "
                   "AniStab,Ex.Pr_Sp%1 "
                   "FROM pCorvalt Ps, pExtensii Ex, pPerson Pn WHERE Ps.Cod_Unit={U} AND Ps.Anul={Y} AND "
                   "Ps.Luna={M}")
                   .arg(n, years) +
               kJoin + person +
               QStringLiteral(
                   " AND Pn.DataUnit IS NOT NULL) AS s, pTranse Tr WHERE s.CU=Tr.Cod_Unit AND "
                   "s.An=Tr.Anul AND s.Lu=Tr.Luna AND Tr.Tip='S' AND Tr.Cod=%1 AND s.AniStab>=Tr.LimInf "
                   "AND s.AniStab<=Tr.LimSup GROUP BY s.CU,s.An,s.Lu,s.Mr,s.AniStab,s.Pr_Sp%1) AS t")
                   .arg(n);
    }
    // The slot's own hours win over the mode; without them mode 1 looks up A_vec and any other
    // mode the hours worked.
    QString key;
    if (sp(p, kPeOreSp, i) != 0)
        key = QStringLiteral("Ex.Ore_Sp%1").arg(n);
    else
        key = mode == 1 ? QStringLiteral("Ps.A_vec") : QStringLiteral("Ps.OreEfLuc");
    return QStringLiteral(
               "(SELECT Ps.Cod_Unit AS CU,Ps.Anul AS An,Ps.Luna AS Lu,Ps.Marca AS "
               "Mr,%1,Ex.Pr_Sp%2,MIN(Tr.Valoare) AS "
               "xVl FROM pCorvalt Ps, pExtensii Ex, pPerson Pn, pTranse Tr WHERE Ps.Cod_Unit={U} AND "
               "Ps.Anul={Y} AND "
               "Ps.Luna={M}")
               .arg(key, n) +
           kJoin + QStringLiteral(" AND Ps.Cod_Unit=Tr.Cod_Unit AND Ps.Anul=Tr.Anul AND Ps.Luna=Tr.Luna") +
           person +
           QStringLiteral(
               " AND Tr.Tip='S' AND Tr.Cod=%1 AND %2>=Tr.LimInf AND %2<=Tr.LimSup GROUP BY "
               "Ps.Cod_Unit,Ps.Anul,Ps.Luna,Ps.Marca,%2,Ex.Pr_Sp%1) AS t")
               .arg(n, key);
}

const QString kMonthOfPs = QStringLiteral(" WHERE Ps.Cod_Unit={U} AND Ps.Anul={Y} AND Ps.Luna={M}");

}  // namespace

// The bracket query is built once and placed in up to three statements: the update, the count of
// those it leaves out, and the update that zeroes them. True also covers slots with nothing to
// look up, so that kT_CalcTurbo goes on to the next slot.
bool kT_PrSpor(const MonthParams& p, int16_t i) {
    const QString n = QString::number(i);
    try {
        if (sp(p, kActivSp, i) <= 0) {
            run(p,
                QStringLiteral(
                    "UPDATE pExtensii SET Ore_Sp%1=0,Pr_Sp%1=0,Sum_Sp%1=0,SFL_Sp%1=0,SFZ_Sp%1=0,Lei_Sp%1=0")
                        .arg(n) +
                    kW);
            return true;
        }
        const int mode = int(sp(p, kTranSp, i));
        // A lookup is made only for a percent slot with a bracket mode whose base is the salary;
        // for other slots the stored percent is left for kT_SumSpor.
        if (!(sp(p, kPrSp, i) > 0 && mode > 0 && sp(p, kSflSp, i) == 0)) return true;
        // An unsupported mode is logged and shown but does not count as a failure, so the slots
        // after it are still computed.
        if (mode > 4) {
            Host().logError(QStringLiteral("Neimplementat in kT_PrSpor"),
                            QStringLiteral("mod calcul permis 0, 1, 4"));
            myModSF::Tell(QStringLiteral("Neimplementat in kT Calcul % sporuri !"), kTitle, kWarningIcon);
            return true;
        }
        const QString t = bracketQuery(p, i, mode);
        run(p, QStringLiteral("UPDATE pExtensii SET Pr_Sp%1=t.xVl FROM").arg(n) + t + kKeyMatch);
        // Those for whom the slot is inactive are cleared below, not counted here.
        const int32_t outside =
            count(p, QStringLiteral("SELECT COUNT(*) AS NrRec FROM pCorvalt Ps, pExtensii Ex") + kMonthOfPs +
                         kJoin +
                         QStringLiteral(" AND Ex.NeAc_Sp%1=0 AND Ps.Marca NOT IN (SELECT t.Mr FROM").arg(n) +
                         t + QLatin1Char(')'));
        if (outside > 0) {
            const QString who = mode == 2
                                    ? QStringLiteral(
                                          "angajati cu data angajarii in unitate nula sau care nu se "
                                          "incadreaza in nicio transa ...")
                                    : QStringLiteral("angajati care nu se incadreaza in nicio transa ...");
            myModSF::Tell(QStringLiteral("Sunt %1 ").arg(outside) + who + myModSF::detail::kLf2 +
                              QStringLiteral("Pocent ") + slotName(p, i) +
                              QStringLiteral(" se pune pe 0 pentru acestia."),
                          kTitle, kWarningIcon);
            // Written without a test on NeAc_Sp, so it also zeroes employees for whom the slot is
            // inactive. It runs only when somebody was counted, which is why the clearing below is
            // still needed.
            run(p,
                QStringLiteral(
                    "UPDATE pExtensii SET Pr_Sp%1=x.xVl FROM (SELECT Ps.Cod_Unit AS CU,Ps.Anul AS An,"
                    "Ps.Luna AS Lu,Ps.Marca AS Mr,Ps.A_vec,0 AS xVl FROM pCorvalt Ps")
                        .arg(n) +
                    kMonthOfPs + QStringLiteral(" AND Ps.Marca NOT IN (SELECT t.Mr FROM") + t +
                    QStringLiteral(")) AS x WHERE Cod_Unit=x.CU AND Anul=x.An AND Luna=x.Lu AND Marca=x.Mr"));
        }
        run(p, QStringLiteral("UPDATE pExtensii SET Pr_Sp%1=0,Sum_Sp%1=0").arg(n) + kW +
                   QStringLiteral(" AND NeAc_Sp%1>0").arg(n));
        return true;
    } catch (...) {
        return failed(
            QStringLiteral("Eroare la calcul PrSpor - mod_CT::kT_PrSpor(%1)").arg(i),
            QStringLiteral("Eroare la calculul procent spor ") + slotName(p, i) + QStringLiteral(" ..."),
            true);
    }
}

namespace {

// "UPDATE pExtensii SET <column>=t.<value> FROM" the employees of the month for whom
// slot i is active, with `fields` computed for each.
void updateSlot(const MonthParams& p, int i, const QString& column, const QString& value,
                const QString& fields, const QString& condition = QString()) {
    run(p, QStringLiteral("UPDATE pExtensii SET %1%2=t.%3 FROM").arg(column).arg(i).arg(value) +
               QStringLiteral("(SELECT Ps.Cod_Unit AS CU,Ps.Anul AS An,Ps.Luna AS Lu,Ps.Marca AS Mr,") +
               fields + QStringLiteral(" FROM pCorvalt Ps, pExtensii Ex") + kMonthOfPs + kJoin +
               QStringLiteral(" AND Ex.NeAc_Sp%1=0").arg(i) + condition + QStringLiteral(") AS t") +
               kKeyMatch);
}

// Takes column stems without a slot number: "Pr_Sp,Sum_Sp" for slot 3 becomes
// "Pr_Sp3=0,Sum_Sp3=0". It covers the employees that updateSlot leaves out, those with NeAc_Sp
// above 0.
void clearInactive(const MonthParams& p, int i, const QString& columns) {
    QString assignments;
    for (const QString& c : columns.split(QLatin1Char(',')))
        assignments += (assignments.isEmpty() ? QString() : QStringLiteral(",")) + c + QString::number(i) +
                       QStringLiteral("=0");
    run(p, QStringLiteral("UPDATE pExtensii SET ") + assignments + kW +
               QStringLiteral(" AND NeAc_Sp%1>0").arg(i));
}

}  // namespace

// Reads the percents settled by kT_PrSpor and the final SalBaza. An inactive slot needs nothing
// here, since kT_PrSpor has already zeroed its columns.
bool kT_SumSpor(const MonthParams& p, int16_t i) {
    const QString n = QString::number(i);
    try {
        if (sp(p, kActivSp, i) <= 0) return true;
        if (sp(p, kPrSp, i) > 0) {
            // Percent of the base salary: 10 percent of 4200 gives 420.
            if (sp(p, kSflSp, i) == 0) {
                updateSlot(
                    p, i, QStringLiteral("Sum_Sp"), QStringLiteral("xSum_Sp"),
                    QStringLiteral("Ex.Sum_Sp%1,ROUND(CAST(Ex.Pr_Sp%1*Ps.SalBaza/100.00 AS NUMERIC),0) AS "
                                   "xSum_Sp")
                        .arg(n));
                clearInactive(p, i, QStringLiteral("Pr_Sp,Sum_Sp"));
            } else if (sp(p, kTranSp, i) == 0) {
                // In this mode the base sum is first derived from the norm: 4 hours against 8 with
                // a reference value of 3000 give 1500. It has to be stored before the next
                // statement, which reads SFL_Sp back and takes, say, 15 percent of it, 225. In
                // other modes the stored base sum is used as it stands.
                if (sp(p, kSflSp, i) == 2)
                    updateSlot(p, i, QStringLiteral("SFL_Sp"), QStringLiteral("xSFL_Sp"),
                               QStringLiteral(
                                   "Ex.SFL_Sp%1,ROUND(CAST((Ps.Ore_Zi+0.00)/Ps.Ore_normat*{R} AS NUMERIC),0) "
                                   "AS xSFL_Sp")
                                   .arg(n),
                               QStringLiteral(" AND Ps.Ore_normat<>0"));
                updateSlot(
                    p, i, QStringLiteral("Sum_Sp"), QStringLiteral("xSum_Sp"),
                    QStringLiteral("Ex.Sum_Sp%1,ROUND(CAST(Ex.Pr_Sp%1*Ex.SFL_Sp%1/100.00 AS NUMERIC),0) AS "
                                   "xSum_Sp")
                        .arg(n));
                clearInactive(p, i, QStringLiteral("Pr_Sp,SFL_Sp,Sum_Sp"));
            }
        } else if (sp(p, kSfzSp, i) > 0) {
            updateSlot(
                p, i, QStringLiteral("Sum_Sp"), QStringLiteral("xSum_Sp"),
                QStringLiteral("Ex.Sum_Sp%1,ROUND(CAST(Ex.SFZ_Sp%1*{D} AS NUMERIC),0) AS xSum_Sp").arg(n));
            clearInactive(p, i, QStringLiteral("Pr_Sp,SFZ_Sp,Sum_Sp"));
        }
        return true;
    } catch (...) {
        return failed(
            QStringLiteral("Eroare la calcul SumSpor - mod_CT::kT_SumSpor(%1)").arg(i),
            QStringLiteral("Eroare la calculul sporului lunar ") + slotName(p, i) + QStringLiteral(" ..."),
            true);
    }
}

bool kT_LeiSpor(int16_t) {
    return true;
}

}  // namespace mod_CalcTurbo

}  // namespace corvalt::pay

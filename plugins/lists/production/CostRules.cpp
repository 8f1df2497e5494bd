// The rules of the cost-centre distribution: the realisation rules add up the
// month's output by cost centre, the contribution rules share an employer
// contribution of the month by the part of its base that the account (or each
// cost centre) has in the unit's base.
#include <QHash>
#include <QRegularExpression>

#include <cmath>
#include <exception>

#include "data/Dialect.h"
#include "platform/value/Error.h"
#include "plugins/lists/core/ListContext.h"
#include "plugins/lists/production/CostDistribution.h"
#include "plugins/lists/production/ProductionContext.h"
#include "shell/modGenerals.h"

namespace corvalt::plugins {

using corvalt::Currency;
using corvalt::Value;

}  // namespace corvalt::plugins

namespace corvalt::plugins::quillar929 {

// Fills one account row of the cost-centre matrix by a rule looked up by its code. ApplyRule finds
// the handler in a table built once, gives it a Rules object bound to the run, the centres and the
// row, and the handler sends its statements through the run and writes the row's amounts and
// total. Contribution rules take the month's amount and the unit's base, then share the amount by
// the account's or the centre's part of that base; realisation rules sum output directly.
// Per-centre figures go through centreSums, which sends one grouped statement where that is
// equivalent and otherwise one per centre. The flag grouping_ makes the same SQL builders serve
// both forms.
QString CentreClause(const QString& code) {
    QString c = code;
    return QStringLiteral(" AND Ex.CentCost='") + c.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

namespace {

// Makes an SQL text literal, doubling inner apostrophes so that the literal does not end early:
// D'1 becomes 'D''1'.
QString quotedText(QString t) {
    return QLatin1Char('\'') + t.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

// A SUM over no rows comes back null, so null and empty are taken as zero before the conversion is
// tried.
Currency money(const Value& v) {
    return v.isNull() || v.isEmpty() ? Currency() : v.toCurrency();
}
// The double counterpart of money(), used for rates, counts and minutes that enter a product or a
// quotient; null and empty count as 0.
double number(const Value& v) {
    return v.isNull() || v.isEmpty() ? 0.0 : v.toDouble();
}

// How much of a rule is guarded against exceptions. With Whole, ApplyRule catches what the handler
// throws and reports it. With Total, the handler itself guards just the adding up of the columns
// through guardedTotal. With None, nothing is caught here. An error from a statement of a None or
// Total rule therefore passes through ApplyRule to its caller.
enum class Guard { None, Total, Whole };

// The working state and SQL builders for one rule applied to one row. It keeps references to the
// run, the centres and the row, so it must not outlive them; ApplyRule makes it on the stack for a
// single call.
class Rules {
public:
    // Reads the currency mode once, so that all roundings of the rule agree. The row's amounts are
    // not resized here: handlers that write amounts[i] need one entry per centre already in place.
    Rules(DistributionRun& run, const std::vector<CostCentre>& centres, AccountRow& row, const QString& cond)
        : run_(run), centres_(centres), row_(row), cond_(cond) {
        const auto& ctx = corvalt::plugins::listcore::Library();
        // Two decimals when InRON is not zero, whole units when it is.
        d_ = ctx.InRON != 0 ? 2 : 0;
        minOne_ = ctx.InRON > 0;
        // Months on one running count, so that a period test is a single comparison. January 2016
        // gives 2016*12+1 = 24193 and December 2015 gives 24192; the handlers compare against such
        // values.
        key_ = run.Year() * 12 + run.Month();
    }

    // The unit and month filter without a leading AND, for use straight after WHERE. With alias
    // "Ps" each column is prefixed, as in Ps.Cod_Unit; without one the names stay bare, which
    // suits statements over a single table.
    QString month(const QString& alias = {}) const {
        const QString a = alias.isEmpty() ? QString() : alias + QLatin1Char('.');
        return QStringLiteral("%1Cod_Unit=%2 AND %1Anul=%3 AND %1Luna=%4").arg(a).arg(run_.Unit()).arg(run_.Year()).arg(run_.Month());
    }
    // Puts "p" and the run's Arh before a table name; with Arh "X", "Extensii" becomes
    // "pXExtensii".
    QString t(const char* table) const { return QStringLiteral("p") + run_.Arh() + QLatin1String(table); }

    // The payroll join over `expr`, or `expr` being a whole SELECT clause head. While a
    // grouped statement is built, the head starts with the row's cost centre and the
    // statement ends grouped by it.
    QString join(const QString& expr, const QString& tail, bool selectGiven = false) const {
        // An expression is wrapped in SUM here, while a given head has to start with exactly
        // "SELECT ", or grouped() would return it without the centre column. `tail` follows a
        // finished comparison, so whatever it adds must bring its own AND; the same holds for the
        // account's condition inside it.
        const QString head = grouped(selectGiven ? expr : QStringLiteral("SELECT SUM(") + expr + QStringLiteral(") AS Rezultat"),
                                     QStringLiteral("Ex.CentCost"));
        // Payroll rows are paired with their extension rows by unit, year, month and Marca.
        // Without the full key an employee's rows of other months would be paired too and the sums
        // would grow.
        return head + QStringLiteral(" FROM ") + t("Corvalt") + QStringLiteral(" Ps, ") + t("Extensii") +
               QStringLiteral(" Ex WHERE Ps.Cod_Unit=%1 AND Ps.Anul=%2 AND Ps.Luna=%3 AND Ps.Cod_Unit=Ex.Cod_Unit AND "
                              "Ps.Anul=Ex.Anul AND Ps.Luna=Ex.Luna AND Ps.Marca=Ex.Marca")
                   .arg(run_.Unit())
                   .arg(run_.Year())
                   .arg(run_.Month()) +
               tail + groupTail();
    }
    // Sends the statement and takes its first value as money, with null as zero. It must run while
    // grouping_ is off, since a grouped statement has the centre's place in its first column.
    Currency sum(const QString& sql) { return money(run_.Scalar(sql)); }

    // The place in the list of the cost centre a row belongs to by `column`, or null:
    // the same comparisons as each centre's own statement makes.
    QString centreIndex(const QString& column) const {
        // For centres A and B this gives CASE WHEN Ex.CentCost='A' THEN 0 WHEN Ex.CentCost='B'
        // THEN 1 END. There is no ELSE, so rows of other centres get null, which centreSums passes
        // over. An empty list would leave a CASE without branches; groupable() keeps that from
        // being built.
        QString s = QStringLiteral("CASE");
        for (size_t i = 0; i < centres_.size(); ++i)
            s += QStringLiteral(" WHEN ") + column + QLatin1Char('=') + quotedText(centres_[i].code) +
                 QStringLiteral(" THEN %1").arg(i);
        return s + QStringLiteral(" END");
    }
    // `head` ("SELECT ...") led by the row's cost centre while a grouped statement is built.
    QString grouped(const QString& head, const QString& column) const {
        // The test is case-sensitive and expects no leading blank, because mid(7) below cuts off
        // exactly the seven characters of "SELECT ".
        if (!grouping_ || !head.startsWith(QLatin1String("SELECT "))) return head;
        return QStringLiteral("SELECT ") + centreIndex(column) + QStringLiteral(" AS CCI, ") + head.mid(7);
    }
    // Whether one statement grouped by cost centre gives each centre what its own
    // statement gives: no two codes alike but for case (a row would count for both
    // there), and no OR in the account's condition (the centre's clause would bind to
    // one side of it).
    bool groupable() const {
        // Matches OR as a whole word, in any case. One inside brackets or a text literal matches
        // as well; that costs just more statements, as the form with one statement per centre is
        // then used.
        static const QRegularExpression orWord(QStringLiteral("\\bOR\\b"), QRegularExpression::CaseInsensitiveOption);
        // AND binds tighter than OR, so in "AND x=1 OR y=2 AND Ex.CentCost='A'" the centre
        // restricts the second half alone. A grouped statement would restrict both, hence the
        // fallback.
        if (centres_.empty() || cond_.contains(orWord)) return false;
        // Codes such as "a1" and "A1" may be equal to the server. CASE would then credit a row to
        // the first of them alone, while separate statements would count it for both.
        for (size_t i = 0; i < centres_.size(); ++i)
            for (size_t j = i + 1; j < centres_.size(); ++j)
                if (centres_[i].code.compare(centres_[j].code, Qt::CaseInsensitive) == 0) return false;
        return true;
    }
    // Each cost centre's sum: from one statement grouped by centre (`many()`, built
    // while grouping) where it gives the same, else from one statement a centre
    // (`one(code)`); 0 for a centre without rows.
    std::vector<Currency> centreSums(const std::function<QString(const QString& code)>& one,
                                     const std::function<QString()>& many, bool trace = false) {
        // Starts with zero for each centre, so the result keeps the order and length of the centre
        // list whatever rows come back.
        std::vector<Currency> out(centres_.size());
        if (!groupable()) {
            // grouping_ is off here, so the text built by `one` carries the centre's own condition
            // and no GROUP BY.
            for (size_t i = 0; i < centres_.size(); ++i) out[i] = money(run_.Scalar(one(centres_[i].code), trace));
            return out;
        }
        // The flag is on just while `many` builds its text: grouped(), centreCondition() and
        // groupTail() read it at that moment. Text built before or after would lack the centre
        // column or the GROUP BY.
        grouping_ = true;
        QString sql;
        try {
            sql = many();
        } catch (...) {
            // Without this reset a failed build would leave later statements of the same rule in
            // grouped form, and sum() would read a centre's place as an amount.
            grouping_ = false;
            throw;
        }
        // Switched off before the statement is sent, so an exception from the server cannot leave
        // the flag on.
        grouping_ = false;
        for (const std::vector<Value>& row : run_.Rows(sql, trace)) {
            // The first column is the centre's place and the second its sum. A null place is the
            // group of rows that belong to no listed centre.
            if (row.size() < 2 || row[0].isNull() || row[0].isEmpty()) continue;
            const int32_t i = row[0].toInt32();
            // The place is checked against the list before it is used as an index; a null sum
            // becomes zero through money().
            if (i >= 0 && size_t(i) < out.size()) out[size_t(i)] = money(row[1]);
        }
        return out;
    }

    // Rounds a computed contribution through the shared RoundInt with the currency mode's flag.
    // The handlers use it for amounts they compute from a base and a rate, not for the shares.
    double roundInt(double v) const { return modGenerals::RoundInt(Value(v), minOne_); }
    // The part of amount `a` that `p` has in base `b`, unrounded by this method: a=1000, p=250,
    // b=2000 gives 1000*250/2000 = 125.
    Currency share(Currency a, Currency p, Currency b) const {
        // A zero base would divide by zero, so it gives a zero share, as does a zero part.
        if (b == Currency() || p == Currency()) return Currency();
        return Currency::fromDouble(a.toDouble() * p.toDouble() / b.toDouble());
    }
    // Halves go up, at the decimals chosen in the constructor. Two rules call roundHalfEven
    // instead, so the two must not be swapped freely: 0.125 at two decimals gives 0.13 here and
    // 0.12 there.
    Currency round(Currency v) const { return v.roundHalfUp(d_); }

    // The whole-account form: the rounded share into Total and the last column.
    void whole(Currency amount) {
        // The total is set even when there are no columns. The other columns are left as they
        // were, so the amount stands in the last one alone.
        row_.total = amount;
        if (!row_.amounts.empty()) row_.amounts.back() = amount;
    }
    // The per-cost-centre form: each column the rounded share of its part base.
    void perCentre(Currency a, Currency b, const std::function<QString(const QString& cc)>& partSql, bool& failed,
                   const QString& code) {
        // partSql receives a finished condition to append. In the per-centre form it is " AND
        // Ex.CentCost='A'"; in the grouped form it is empty, because the second lambda runs while
        // grouping_ is on. The condition must therefore be made inside the lambdas and not
        // beforehand.
        const std::vector<Currency> parts = centreSums(
            [&](const QString& centre) { return partSql(centreCondition(QStringLiteral("Ex.CentCost"), centre)); },
            [&] { return partSql(centreCondition(QStringLiteral("Ex.CentCost"), QString())); });
        // Each column is rounded by itself: a=1000 over three equal parts gives 333.33 three
        // times.
        for (size_t i = 0; i < centres_.size(); ++i) row_.amounts[i] = round(share(a, parts[i], b));
        // The total is the sum of the rounded columns, 999.99 for three such thirds, so that the
        // row adds up even where that differs from the amount shared out.
        guardedTotal(failed, code);
    }
    // Adds the columns up in a local first, so that a failure midway leaves the row's former total
    // in place. The error is shown and flagged, not passed on, and the columns already written
    // stay.
    void guardedTotal(bool& failed, const QString& code) {
        try {
            Currency total;
            for (const Currency& c : row_.amounts) total += c;
            row_.total = total;
        } catch (const std::exception& e) {
            report(code, e, failed);
        }
    }
    // Shows the rule code, the error number and its text. `failed` is set here but not cleared
    // anywhere in these rules, so the caller has to start it as false.
    void report(const QString& code, const std::exception& e, bool& failed) {
        int64_t number = 0;
        QString text = QString::fromLocal8Bit(e.what());
        // The platform's own error carries a number and a description; other exceptions are shown
        // with number 0 and their what() text.
        if (const auto* err = dynamic_cast<const corvalt::Error*>(&e)) {
            number = err->number();
            text = err->description();
        }
        run_.Box(code + QStringLiteral("::\r") + QString::number(number) + QStringLiteral(" - ") + text);
        failed = true;
    }

    // The health and sick-fund expressions (the latter without the correction term).
    QString healthExpr(bool withCorrection) const {
        // Gives a whole SELECT head, so it goes to join() with selectGiven true. Missing
        // deductions count as zero through COALESCE; without it one null column would make the
        // row's expression null and drop that row's gross from the sum.
        const auto& m = quillar929::Month();
        QString s = QStringLiteral("SELECT SUM(COALESCE(Ps.Brut,0)");
        // The LeiSoTeh deduction applies just when both settings of the month are above zero.
        if (m.CuSoTeh > 0 && m.SoTehScAtor > 0) s += QStringLiteral(" - COALESCE(Ex.LeiSoTeh,0)");
        s += QStringLiteral(" - COALESCE(Ex.AjutNastereFP, 0) - COALESCE(Ex.AjutDecesFP, 0)");
        if (withCorrection) s += QStringLiteral(" + COALESCE(Ex.DifBCCIAss, 0) ");
        return s + QStringLiteral(") AS Rezultat");
    }

    // The sick-fund base capped at insured x minimum wages, and the contribution on it.
    void sickFund(Currency& b, Currency& a) {
        // Runs outside grouping, so this is the base of the whole unit, without the account's
        // condition. It gives back the base first and the contribution second.
        b = sum(join(healthExpr(false), QStringLiteral(" AND Ps.ScutAsSU=0 "), true));
        // Counts the payroll rows with ScutAsSA=0, a different column from the ScutAsSU that
        // filters the base above.
        const double insured = number(run_.Scalar(
            QStringLiteral("SELECT COALESCE(COUNT(*),0) AS NrAsigAsS FROM ") + t("Corvalt") + QStringLiteral(" Ps,") +
            t("Extensii") +
            QStringLiteral(" Ex WHERE Ps.Cod_unit=%1 AND Ps.Anul=%2 AND Ps.Luna=%3 AND Ex.Cod_Unit=Ps.Cod_Unit AND "
                           "Ex.Anul=Ps.Anul AND Ex.Luna=Ps.Luna AND Ex.Marca=Ps.Marca AND Ps.ScutAsSA=0 ")
                .arg(run_.Unit())
                .arg(run_.Year())
                .arg(run_.Month())));
        // The three settings come from the same month row of the configuration table. A missing
        // row or a null counts as 0, and a zero wage or number of wages brings the cap to 0 as
        // well.
        const QString cfg = QStringLiteral(" FROM ") + t("CfgLuna") + QStringLiteral(" WHERE ") + month();
        const double rate = number(run_.Scalar(QStringLiteral("SELECT COALESCE(pFUSan,0) AS pFUSan") + cfg));
        const double salMin = std::round(number(run_.Scalar(QStringLiteral("SELECT COALESCE(SalMin,0) AS SalMin") + cfg)));
        const double nrSMin = std::round(number(run_.Scalar(QStringLiteral("SELECT COALESCE(NrSMin,0) AS NrSMin") + cfg)));
        // With 10 insured, 12 wages and a minimum wage of 500 the cap is 60000, so a base of 75000
        // is cut to 60000 and one of 50000 stays.
        const double cap = insured * nrSMin * salMin;
        if (cap < b.toDouble()) b = Currency::fromDouble(cap);
        // Computed from the base after the cap: 60000 at a rate of 0.85 gives 510 before RoundInt.
        a = Currency::fromDouble(roundInt(b.toDouble() * rate / 100));
    }

    // The month's realisations of cost centre `code` (of every centre while grouping).
    QString realisationSql(const QString& code, const QString& filter) const {
        // Dialect needs the connection to phrase the year and month of a date for the server in
        // use. `filter` must start with its own AND, as it follows the centre condition directly.
        const auto& conn = run_.Connection();
        // The plain comparisons come before the date's, which cost more a row.
        return grouped(QStringLiteral("SELECT SUM(pR.LeiRz_Faza) AS Rezultat"), QStringLiteral("CentCost")) +
               QStringLiteral(" FROM ") + t("Realizat") + QStringLiteral(" pR WHERE Cod_Unit=%1").arg(run_.Unit()) +
               centreCondition(QStringLiteral("CentCost"), code) + filter +
               QStringLiteral(" AND %1=%2 AND %3=%4")
                   .arg(stravon::Dialect::YearOf(conn, QStringLiteral("pR.Data")))
                   .arg(run_.Year())
                   .arg(stravon::Dialect::MonthOf(conn, QStringLiteral("pR.Data")))
                   .arg(run_.Month()) +
               groupTail();
    }
    // " AND <column>='<code>'"; nothing while grouping, where the rows without a
    // centre make a group of their own that no centre reads.
    QString centreCondition(const QString& column, const QString& code) const {
        // The choice depends on grouping_ at the time of the call, so call this while the
        // statement is being built and do not keep its result.
        return grouping_ ? QString() : QStringLiteral(" AND ") + column + QLatin1Char('=') + quotedText(code);
    }
    // Column 1 is the place that grouped() puts in front, so a statement with this tail needs a
    // head that has passed through grouped().
    QString groupTail() const { return grouping_ ? QStringLiteral(" GROUP BY 1") : QString(); }

    // Used for statements, status messages and the message box; owned by the caller, like the
    // centres and the row.
    DistributionRun& run_;
    const std::vector<CostCentre>& centres_;
    AccountRow& row_;
    // The account's own condition, appended to the payroll statements. ApplyRule passes an empty
    // text for rules whose code does not start with "ReDis".
    QString cond_;
    int16_t d_ = 2;
    bool minOne_ = true;
    int key_ = 0;
    // True just while centreSums builds a grouped statement; the const builders read it instead of
    // taking a parameter.
    bool grouping_ = false;
};

using Handler = std::function<void(Rules&, const QString& code, bool& failed)>;

// The declaration amount `column` (false: no row; the account stays at zero).
bool declared(Rules& r, const QString& column, Currency& a) {
    // `column` goes into the statement as plain SQL text, so it has to come from the rules
    // themselves. The declaration table names its year and month AN and LN, so month() does not
    // fit here.
    const QString sql = QStringLiteral("SELECT ") + column + QStringLiteral(" AS Rezultat FROM ") + r.t("XA12") +
                        QStringLiteral(" WHERE Cod_Unit=%1 AND AN=%2 AND LN=%3").arg(r.run_.Unit()).arg(r.run_.Year()).arg(r.run_.Month());
    const Value v = r.run_.Scalar(sql);
    // The user is told through the status line and `a` keeps its value. The handlers return at
    // once on false, before they write to the row.
    if (v.isEmpty()) {
        r.run_.Status(QStringLiteral("Declaratia CAS nu a fost generata ..."));
        return false;
    }
    a = money(v);
    return true;
}

// Built on the first call and kept for the program's life. Lookup is by exact code, case included.
// The handlers capture the shared texts and helpers by value, because the locals of the building
// lambda are gone when a handler runs.
const QHash<QString, std::pair<Guard, Handler>>& handlers() {
    static const QHash<QString, std::pair<Guard, Handler>> table = [] {
        QHash<QString, std::pair<Guard, Handler>> h;
        // The base of the whole unit: the same join as for the parts, but without the account's
        // condition.
        auto unitBase = [](Rules& r, const QString& expr, const QString& tail) { return r.sum(r.join(expr, tail)); };
        const QString somaj = QStringLiteral(" AND Ps.ScutSOMu=0");

        // The realisation rules.
        auto indirect = [](Rules& r) {
            // Takes the output booked on the row's own account and without a model. texts[0] is
            // the account, so the row must have its texts filled before a rule is applied.
            const QString filter = QStringLiteral(" AND Cont=") +
                                   quotedText(r.row_.texts[0].isNull() ? QString() : r.row_.texts[0].toText()) +
                                   QStringLiteral(" AND pR.Model IS NULL");
            return r.centreSums([&](const QString& cc) { return r.realisationSql(cc, filter); },
                                [&] { return r.realisationSql(QString(), filter); });
        };
        h.insert(QStringLiteral("RkCoCCInd"), {Guard::None, [indirect](Rules& r, const QString& code, bool& failed) {
                     // Replaces the whole column list, so this rule does not depend on the former
                     // size of amounts. The sums are taken over unrounded.
                     r.row_.amounts = indirect(r);
                     Currency total;
                     for (const Currency& c : r.row_.amounts) total += c;
                     r.row_.total = total;
                     (void)code;
                     (void)failed;
                 }});
        h.insert(QStringLiteral("RkCoCCDir"), {Guard::Total, [indirect](Rules& r, const QString& code, bool& failed) {
                     // The direct rule includes the indirect output of the same account, which is
                     // added to the direct sums column by column at the end.
                     const std::vector<Currency> indirects = indirect(r);
                     std::vector<Currency> directs;
                     // True from February 2016 on, since January 2016 is 2016*12+1 = 24193.
                     // Earlier months take the plain sum of output without a tariff.
                     if (r.key_ > 24193) {
                         const auto& conn = r.run_.Connection();
                         const QString dates = QStringLiteral(" AND %1=%2 AND %3=%4")
                                                   .arg(stravon::Dialect::YearOf(conn, QStringLiteral("pR.Data")))
                                                   .arg(r.run_.Year())
                                                   .arg(stravon::Dialect::MonthOf(conn, QStringLiteral("pR.Data")))
                                                   .arg(r.run_.Month());
                         // Output up to an achievement of 105 counts in full, above it in
                         // proportion: 1200 at 120 counts as 1200/120*105 = 1050. The text opens a
                         // bracket that both statements close with ") tt".
                         const QString capped = QStringLiteral(
                             "coalesce(sum( case when procreal<=105 then xx else round(xx/procreal*105, 4) end ),0) AS "
                             "LeiRz_Faza from  (");
                         // Each employee's output over the achievement cap counts scaled to it.
                         const auto one = [&](const QString& cc) {
                             // The inner query gives one sum per employee and achievement within
                             // the centre. The cap and its rounding to 4 decimals work on those
                             // sums, so the level of grouping affects the result.
                             return QStringLiteral(" select ") + capped +
                                    QStringLiteral("SELECT pe.procreal, pe.marca, sum(pR.LeiRz_Faza) xx     FROM ") +
                                    r.t("Realizat") + QStringLiteral(" pR, ") + r.t("Extensii") +
                                    QStringLiteral(" pe     WHERE pR.Cod_Unit=%1            ").arg(r.run_.Unit()) + dates +
                                    QStringLiteral("            AND pR.CentCost=") + quotedText(cc) +
                                    QStringLiteral("            AND pR.Cod_Tarif IS NULL              and "
                                                   "pR.cod_unit=pe.cod_unit and pR.anul=pe.anul and pR.luna=pe.luna and "
                                                   "pR.marca=pe.marca     group by pe.marca, pe.procreal )  tt ");
                         };
                         // For every centre at once: each employee's output of the month by
                         // centre first, then his achievement read once for it.
                         const auto many = [&] {
                             // This statement writes CCI itself as the first column and groups by
                             // it, as centreSums expects, because its lower-case head would not be
                             // recognised by grouped(). Only the innermost SELECT goes through
                             // grouped().
                             return QStringLiteral(" select CCI, ") + capped +
                                    QStringLiteral("SELECT o.CCI, pe.procreal, pe.marca, sum(o.xx) xx FROM (") +
                                    r.grouped(QStringLiteral("SELECT pR.cod_unit, pR.anul, pR.luna, pR.marca, "
                                                             "sum(pR.LeiRz_Faza) xx"),
                                              QStringLiteral("pR.CentCost")) +
                                    QStringLiteral(" FROM ") + r.t("Realizat") +
                                    QStringLiteral(" pR WHERE pR.Cod_Unit=%1 AND pR.Cod_Tarif IS NULL").arg(r.run_.Unit()) +
                                    dates + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5) o, ") + r.t("Extensii") +
                                    QStringLiteral(" pe WHERE o.CCI IS NOT NULL and o.cod_unit=pe.cod_unit and "
                                                   "o.anul=pe.anul and o.luna=pe.luna and o.marca=pe.marca group by "
                                                   "o.CCI, pe.marca, pe.procreal )  tt group by CCI");
                         };
                         // The last argument asks the run to trace these statements; the other
                         // per-centre sums leave it off.
                         directs = r.centreSums(one, many, true);
                     } else {
                         // Without a tariff is the sole extra condition here; unlike the indirect
                         // part, the account plays no role.
                         const QString filter = QStringLiteral(" AND pR.Cod_Tarif IS NULL");
                         directs = r.centreSums([&](const QString& cc) { return r.realisationSql(cc, filter); },
                                                [&] { return r.realisationSql(QString(), filter); });
                     }
                     // Both lists have one entry per centre in the same order, so they are added
                     // by place.
                     for (size_t i = 0; i < r.centres_.size(); ++i) r.row_.amounts[i] = indirects[i] + directs[i];
                     r.guardedTotal(failed, code);
                 }});
        h.insert(QStringLiteral("RkCoCCSpN"), {Guard::None, [](Rules& r, const QString&, bool&) {
                     // Filters by the stored year and month and by those of the date as well, so a
                     // row must agree on both. %2 and %3 each stand twice and are filled in both
                     // places by one arg() call.
                     const QString y = QStringLiteral(" AND Cod_Unit=%1 AND Anul=%2 AND Luna=%3 AND %4=%2 AND %5=%3")
                                           .arg(r.run_.Unit())
                                           .arg(r.run_.Year())
                                           .arg(r.run_.Month())
                                           .arg(stravon::Dialect::YearOf(r.run_.Connection(), QStringLiteral("Data")),
                                                stravon::Dialect::MonthOf(r.run_.Connection(), QStringLiteral("Data")));
                     // The night pay of the month, taken from the extension rows with CuReal above
                     // zero. It is the amount to spread by night minutes.
                     const Currency total = r.sum(QStringLiteral("SELECT SUM(LeiNoapte) AS TLeiNoapte FROM ") +
                                                  r.t("Extensii") + QStringLiteral(" WHERE ") + r.month() +
                                                  QStringLiteral(" AND CuReal>0"));
                     // The total is the amount read, not the sum of the columns, so the rounding
                     // of the columns does not change it.
                     r.row_.total = total;
                     const double minutes = number(r.run_.Scalar(QStringLiteral("SELECT SUM(Min_Noap) AS TMinNoapte FROM ") +
                                                                 r.t("Realizat") + QStringLiteral(" WHERE 1=1") + y));
                     const QString cont = r.row_.texts[0].isNull() ? QString() : r.row_.texts[0].toText();
                     const auto nightSql = [&r, &y](const QString& cc) {
                         return r.grouped(QStringLiteral("SELECT SUM(Min_Noap) AS TotMinNoap"), QStringLiteral("CentCost")) +
                                QStringLiteral(" FROM ") + r.t("Realizat") + QStringLiteral(" WHERE 1=1") + y +
                                r.centreCondition(QStringLiteral("CentCost"), cc) + r.groupTail();
                     };
                     // The loop below leaves out the last centre, so with a single centre no
                     // minutes are needed and no statement is sent. The zero list keeps the sizes
                     // equal.
                     const std::vector<Currency> nightMinutes =
                         r.centres_.size() > 1 ? r.centreSums(nightSql, [&nightSql] { return nightSql(QString()); })
                                               : std::vector<Currency>(r.centres_.size());
                     // Written as i + 1 < size, since size - 1 would wrap round for an empty
                     // unsigned size. The last centre's column is left as the handler found it.
                     for (size_t i = 0; i + 1 < r.centres_.size(); ++i) {
                         const QString& cc = r.centres_[i].code;
                         r.run_.Status(QStringLiteral("Cont:") + cont + QStringLiteral("  CCost:") + cc);
                         const double m = std::round(nightMinutes[i].toDouble());
                         // No pay, no minutes in the unit or none in the centre gives zero; this
                         // also keeps the division below from a zero divisor.
                         if (total == Currency() || minutes * m == 0) {
                             r.row_.amounts[i] = Currency();
                             continue;
                         }
                         // Pay per minute times the centre's minutes: 600 over 1200 minutes with
                         // 300 in the centre gives 150. Halves are rounded to even here, unlike in
                         // round().
                         r.row_.amounts[i] = Currency::fromDouble(total.toDouble() / minutes * m).roundHalfEven(r.d_);
                     }
                     if (!r.centres_.empty())
                         r.run_.Status(QStringLiteral("Cont:") + cont + QStringLiteral("  CCost:") + r.centres_.back().code);
                 }});
        // Guarded as a whole: an error in any of its statements is shown by ApplyRule and the run
        // can go on.
        h.insert(QStringLiteral("RkPR&IA"), {Guard::Whole, [](Rules& r, const QString&, bool&) {
                     const auto& conn = r.run_.Connection();
                     const QString dates = QStringLiteral(" and %1 = %2 and %3 = %4")
                                               .arg(stravon::Dialect::YearOf(conn, QStringLiteral("data")))
                                               .arg(r.run_.Year())
                                               .arg(stravon::Dialect::MonthOf(conn, QStringLiteral("data")))
                                               .arg(r.run_.Month());
                     const QString key = QStringLiteral(" Cod_Unit = %1 and Anul = %2 and Luna = %3")
                                             .arg(r.run_.Unit())
                                             .arg(r.run_.Year())
                                             .arg(r.run_.Month());
                     const QString cont = r.row_.texts[0].isNull() ? QString() : r.row_.texts[0].toText();
                     const auto sql = [&](const QString& code) {
                         const QString head =
                             r.grouped(QStringLiteral("SELECT sum(LeiRz_Faza) AS Rezultat"), QStringLiteral("CentCost")) +
                             QStringLiteral(" from ") + r.t("realizat");
                         const QString centre = r.centreCondition(QStringLiteral("CentCost"), code);
                         // From January 2014 on (December 2013 is 2013*12+12 = 24168) rows are
                         // chosen by the row's account. Earlier months choose them by tariffs
                         // listed in parhpria, a table named without the run's prefix, and do not
                         // look at the account.
                         return (r.key_ > 24168 ? head + QStringLiteral(" where ") + key + dates + centre +
                                                      QStringLiteral(" AND Cont=") + quotedText(cont)
                                                : head + QStringLiteral(" where cod_tarif in (select faza from parhpria) AND") +
                                                      key + dates + centre) +
                                r.groupTail();
                     };
                     const std::vector<Currency> sums = r.centreSums(sql, [&sql] { return sql(QString()); });
                     // Columns are rounded before they are added, so the total agrees with the
                     // figures in the row.
                     for (size_t i = 0; i < r.centres_.size(); ++i) r.row_.amounts[i] = r.round(sums[i]);
                     Currency total;
                     for (const Currency& c : r.row_.amounts) total += c;
                     r.row_.total = total;
                 }});

        // The pension contribution of the declaration and its sick-leave part.
        const QString casBase = QStringLiteral("SELECT SUM(Baza_CiCAS) AS Rezultat FROM ");
        h.insert(QStringLiteral("ReDisCASu"), {Guard::None, [casBase](Rules& r, const QString&, bool&) {
                     Currency a;
                     // Without a generated declaration there is no amount to share, and the row
                     // stays as it was.
                     if (!declared(r, QStringLiteral("CASAn"), a)) return;
                     const Currency b = r.sum(casBase + r.t("Corvalt") + QStringLiteral(" WHERE ") + r.month() +
                                              QStringLiteral(" AND TipContr<>4"));
                     const Currency p = r.sum(r.join(QStringLiteral("Ps.Baza_CiCAS"), QStringLiteral(" ") + r.cond_));
                     // A declared 2080 with an account base of 1000 in a unit base of 10000 gives
                     // 208, placed in the total and the last column.
                     r.whole(r.round(r.share(a, p, b)));
                 }});
        h.insert(QStringLiteral("ReDisCASuCC"), {Guard::Total, [casBase](Rules& r, const QString& code, bool& failed) {
                     Currency a;
                     if (!declared(r, QStringLiteral("CASAn"), a)) return;
                     const Currency b = r.sum(casBase + r.t("Corvalt") + QStringLiteral(" WHERE ") + r.month() +
                                              QStringLiteral(" AND TipContr<>4"));
                     // The account's condition comes first and the centre's clause after it; an OR
                     // in the condition makes groupable() choose separate statements.
                     r.perCentre(a, b, [&r](const QString& cc) {
                         return r.join(QStringLiteral("Ps.Baza_CiCAS"), QStringLiteral(" ") + r.cond_ + cc);
                     }, failed, code);
                 }});
        h.insert(QStringLiteral("ReDisCASuFB"), {Guard::None, [](Rules& r, const QString&, bool&) {
                     Currency a;
                     if (!declared(r, QStringLiteral("CASAn_CM"), a)) return;
                     // Both columns are added within each row, so the sum here and the one for the
                     // account below must use the same expression, or the shares would have no
                     // common base.
                     const Currency b = r.sum(QStringLiteral("SELECT SUM(Ps.ZB_Uni+Ps.ZB_CAS) AS Rezultat FROM ") +
                                              r.t("Corvalt") + QStringLiteral(" Ps WHERE ") + r.month(QStringLiteral("Ps")) +
                                              QStringLiteral(" AND Ps.TipContr<>4"));
                     const Currency p = r.sum(r.join(QStringLiteral("Ps.ZB_Uni+Ps.ZB_CAS"),
                                                     QStringLiteral(" ") + r.cond_ + QStringLiteral(" AND Ps.TipContr<>4")));
                     // Rounded half to even, where the other whole-account shares use round().
                     r.whole(r.share(a, p, b).roundHalfEven(r.d_));
                 }});
        h.insert(QStringLiteral("ReDisCASuFBCC"), {Guard::Total, [](Rules& r, const QString& code, bool& failed) {
                     Currency a, b;
                     if (!declared(r, QStringLiteral("CASAn_CM"), a)) return;
                     // The base is read from the declaration too, not summed from payroll, so both
                     // figures must be there before anything is shared.
                     if (!declared(r, QStringLiteral("TBASS"), b)) return;
                     r.perCentre(a, b, [&r](const QString& cc) {
                         return r.join(QStringLiteral("Ps.Bc_CiCASFB"),
                                       QStringLiteral(" ") + r.cond_ + cc + QStringLiteral(" AND TipContr<>4"));
                     }, failed, code);
                 }});

        // Unemployment, wage guarantee and health, on the unit's rates.
        h.insert(QStringLiteral("ReDisSOMu"), {Guard::None, [unitBase, somaj](Rules& r, const QString&, bool&) {
                     const auto& ctx = corvalt::plugins::listcore::Library();
                     const Currency b = unitBase(r, QStringLiteral("Ps.Baza_CiSom"), somaj);
                     // Up to December 2007 the wage guarantee rate is taken off the unemployment
                     // rate; from January 2008 (2008*12+1 = 24097) the full rate holds.
                     const double rate = r.key_ < 24097 ? (ctx.Cu_Som - quillar929::Month().pFGarS).toDouble()
                                                        : ctx.Cu_Som.toDouble();
                     // The unit's contribution is computed and rounded first and then shared: a
                     // base of 100000 at 0.5 gives 500, and an account with 20000 of that base
                     // gets 100.
                     const Currency a = Currency::fromDouble(r.roundInt(b.toDouble() * rate / 100));
                     const Currency p = r.sum(r.join(QStringLiteral("Ps.Baza_CiSom"), somaj + QStringLiteral(" ") + r.cond_));
                     r.whole(r.round(r.share(a, p, b)));
                 }});
        h.insert(QStringLiteral("ReDisSOMuCC"), {Guard::Total, [unitBase, somaj](Rules& r, const QString& code, bool& failed) {
                     const auto& ctx = corvalt::plugins::listcore::Library();
                     const Currency b = unitBase(r, QStringLiteral("Ps.Baza_CiSom"), somaj);
                     const Currency a = Currency::fromDouble(r.roundInt(b.toDouble() * ctx.Cu_Som.toDouble() / 100));
                     r.perCentre(a, b, [&r, somaj](const QString& cc) {
                         return r.join(QStringLiteral("Ps.Baza_CiSom"), somaj + QStringLiteral(" ") + r.cond_ + cc);
                     }, failed, code);
                 }});
        h.insert(QStringLiteral("ReDisGARu"), {Guard::None, [unitBase, somaj](Rules& r, const QString&, bool&) {
                     const Currency b = unitBase(r, QStringLiteral("Ps.Baza_CiSom"), somaj);
                     // The same base as for unemployment, with the guarantee rate of the month
                     // settings.
                     const Currency a = Currency::fromDouble(
                         r.roundInt(b.toDouble() * quillar929::Month().pFGarS.toDouble() / 100));
                     const Currency p = r.sum(r.join(QStringLiteral("Ps.Baza_CiSom"), somaj + QStringLiteral(" ") + r.cond_));
                     r.whole(r.round(r.share(a, p, b)));
                 }});
        h.insert(QStringLiteral("ReDisGARuCC"), {Guard::Total, [unitBase, somaj](Rules& r, const QString& code, bool& failed) {
                     // Up to 2010 the unemployment base and its exemption filter are used, from
                     // 2011 the guarantee fund's own base without that filter. Unit base and
                     // centre parts must switch together, or parts of one base would be divided by
                     // another.
                     const bool before2011 = r.run_.Year() <= 2010;
                     const QString expr = before2011 ? QStringLiteral("Ps.Baza_CiSom") : QStringLiteral("Ps.Baza_FdGar");
                     const QString tail = before2011 ? somaj : QStringLiteral(" ");
                     const Currency b = unitBase(r, expr, tail);
                     const Currency a = Currency::fromDouble(
                         r.roundInt(b.toDouble() * quillar929::Month().pFGarS.toDouble() / 100));
                     r.perCentre(a, b, [&r, expr, before2011, somaj](const QString& cc) {
                         return r.join(expr, (before2011 ? somaj : QString()) + QStringLiteral(" ") + r.cond_ + cc);
                     }, failed, code);
                 }});
        const QString health = QStringLiteral(" AND Ps.ScutAsSU=0");
        h.insert(QStringLiteral("ReDisAsSu"), {Guard::None, [health](Rules& r, const QString&, bool&) {
                     const auto& ctx = corvalt::plugins::listcore::Library();
                     // Base and part both come from healthExpr(true), so the deductions and the
                     // correction term weigh the same in each.
                     const Currency b = r.sum(r.join(r.healthExpr(true), health, true));
                     const Currency a = Currency::fromDouble(r.roundInt(b.toDouble() * ctx.Cu_AsS.toDouble() / 100));
                     const Currency p = r.sum(r.join(r.healthExpr(true), health + QStringLiteral(" ") + r.cond_, true));
                     r.whole(r.round(r.share(a, p, b)));
                 }});
        h.insert(QStringLiteral("ReDisAsSuCC"), {Guard::Total, [health](Rules& r, const QString& code, bool& failed) {
                     const auto& ctx = corvalt::plugins::listcore::Library();
                     const Currency b = r.sum(r.join(r.healthExpr(true), health, true));
                     const Currency a = Currency::fromDouble(r.roundInt(b.toDouble() * ctx.Cu_AsS.toDouble() / 100));
                     r.perCentre(a, b, [&r, health](const QString& cc) {
                         return r.join(r.healthExpr(true), health + QStringLiteral(" ") + r.cond_ + cc, true);
                     }, failed, code);
                 }});
        h.insert(QStringLiteral("ReDisITMuCC"), {Guard::Total, [](Rules& r, const QString& code, bool& failed) {
                     // The rate is read from the month's configuration row and not from the shared
                     // settings; a missing one counts as 0.
                     const double prItm = number(r.run_.Scalar(QStringLiteral("SELECT COALESCE(Cu_ITM,0) AS prITM FROM ") +
                                                               r.t("CfgLuna") + QStringLiteral(" WHERE ") + r.month()));
                     // The whole gross pay of the unit, with no exemption filter, is the base.
                     const Currency b = r.sum(r.join(QStringLiteral("Ps.Brut"), QString()));
                     const Currency a = Currency::fromDouble(r.roundInt(b.toDouble() * prItm / 100));
                     r.perCentre(a, b, [&r](const QString& cc) {
                         return r.join(QStringLiteral("Ps.Brut"), QStringLiteral(" ") + r.cond_ + cc);
                     }, failed, code);
                 }});
        h.insert(QStringLiteral("ReDisFNUu"), {Guard::Whole, [](Rules& r, const QString&, bool&) {
                     Currency b, a;
                     // The account gets the whole contribution of the unit, so no part is computed
                     // and its condition is not used.
                     r.sickFund(b, a);
                     r.whole(a);
                 }});
        h.insert(QStringLiteral("ReDisFNUuCC"), {Guard::Total, [health](Rules& r, const QString& code, bool& failed) {
                     Currency b, a;
                     // sickFund gives the base first and perCentre takes the amount first; both
                     // are Currency, so the compiler would not notice a swap.
                     r.sickFund(b, a);
                     r.perCentre(a, b, [&r, health](const QString& cc) {
                         return r.join(r.healthExpr(false), health + QStringLiteral(" ") + r.cond_ + cc, true);
                     }, failed, code);
                 }});
        // One text for unit base and parts, so both add the same two columns.
        const QString accident = QStringLiteral("Ps.Baza_CiCAS+Ps.Bc_CiCASFB");
        h.insert(QStringLiteral("ReDisFAMu"), {Guard::Whole, [accident](Rules& r, const QString&, bool&) {
                     Currency a;
                     if (!declared(r, QStringLiteral("(CAAMBP)"), a)) return;
                     const Currency b = r.sum(r.join(accident, QStringLiteral(" AND TipContr<>4 ")));
                     const Currency p = r.sum(r.join(accident, QStringLiteral(" AND TipContr<>4 ") + r.cond_));
                     r.whole(r.round(r.share(a, p, b)));
                 }});
        // Guarded twice: perCentre reports a failure in the adding up by itself, and ApplyRule
        // catches what the statements throw.
        h.insert(QStringLiteral("ReDisFAMuCC"), {Guard::Whole, [accident](Rules& r, const QString& code, bool& failed) {
                     Currency a;
                     if (!declared(r, QStringLiteral("CAAMBP"), a)) return;
                     const Currency b = r.sum(r.join(accident, QStringLiteral(" AND TipContr<>4 ")));
                     r.perCentre(a, b, [&r, accident](const QString& cc) {
                         return r.join(accident, QStringLiteral(" ") + r.cond_ + cc + QStringLiteral(" AND TipContr<>4 "));
                     }, failed, code);
                 }});
        return h;
    }();
    return table;
}

}  // namespace

// Gives the codes in a fixed order, which the hash of handlers does not promise. The two lists are
// kept by hand, so a new rule has to be entered in both.
QStringList RuleCodes() {
    return {QStringLiteral("RkCoCCDir"),   QStringLiteral("RkCoCCInd"),     QStringLiteral("RkCoCCSpN"),
            QStringLiteral("ReDisCASu"),   QStringLiteral("ReDisCASuCC"),   QStringLiteral("ReDisCASuFB"),
            QStringLiteral("ReDisCASuFBCC"), QStringLiteral("ReDisSOMu"),   QStringLiteral("ReDisSOMuCC"),
            QStringLiteral("ReDisGARu"),   QStringLiteral("ReDisGARuCC"),   QStringLiteral("ReDisAsSu"),
            QStringLiteral("ReDisAsSuCC"), QStringLiteral("ReDisITMuCC"),   QStringLiteral("ReDisFNUu"),
            QStringLiteral("ReDisFNUuCC"), QStringLiteral("ReDisFAMu"),     QStringLiteral("ReDisFAMuCC"),
            QStringLiteral("RkPR&IA")};
}

// True means that the rule exists, not that it succeeded: after a reported error the result is
// still true, and the row may be partly filled. Callers have to look at guardFailed as well.
bool ApplyRule(DistributionRun& run, const QString& code, const std::vector<CostCentre>& centres, AccountRow& row,
               const QString& condition, bool& guardFailed) {
    const auto& table = handlers();
    const auto it = table.constFind(code);
    if (it == table.constEnd()) return false;
    // Only the contribution rules take the account's condition.
    Rules rules(run, centres, row, code.startsWith(QLatin1String("ReDis")) ? condition : QString());
    if (it->first == Guard::Whole) {
        try {
            it->second(rules, code, guardFailed);
        } catch (const std::exception& e) {
            rules.report(code, e, guardFailed);
        }
    } else {
        // None and Total rules run alike here, and what their statements throw goes on to the
        // caller.
        it->second(rules, code, guardFailed);
    }
    return true;
}

}  // namespace corvalt::plugins::quillar929

// The monthly leave base and the daily leave average by the leave-pay mode, and the
// leave bases of the three months kept in the leave statistics.
#include <functional>
#include <optional>
#include <vector>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/DBStatement.h"
#include "pay/EmployeeRows.h"
#include "pay/Failure.h"
#include "pay/Fields.h"
#include "pay/myModSF.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/modGenerals.h"
#include "pay/Notices.h"

namespace corvalt::pay {

namespace myModSF {

using namespace detail;
using namespace fields;
using corvalt::Currency;
using corvalt::Value;

namespace {

// The four placeholders are filled by position from keyOf(), so the order of the columns here and
// the order of the values there have to change together. In the UPDATE of Coef_Con a value of its
// own comes before them.
const QString kKeyWhere = QStringLiteral(" WHERE Cod_Unit=? AND Anul=? AND Luna=? AND Marca=?");

// The rounding step of the bases: whole units in old lei, else 0.0001.
double baseStep(const MonthParams& p) {
    return p.InRon == 0 ? 1 : 0.0001;
}

Currency money(double v) {
    return Currency::fromDouble(v);
}

// Goes through the decimal text, so an amount computed in Dec never passes through binary floating
// point on its way to Currency.
Currency money(const Dec& v) {
    return Currency::parse(v.text());
}

// The unit, year and month of the month context and the employee, bound in this order.
std::vector<Value> keyOf(const MonthParams& p, int32_t aMarca) {
    return {Value(int32_t(CCod_Unit)), Value(int32_t(p.A_s)), Value(int32_t(p.L_s)), Value(aMarca)};
}

// A statement with the program's numbers bound, traced as the text it composes.
std::shared_ptr<stravon::DBRecordset> query(const QString& sql, const std::vector<Value>& values) {
    const auto statement = stravon::Kept(DBConn, sql);
    statement->BindAll(values);
    // Traced after BindAll, so that the text holds the numbers of this call, and before Query, so
    // that a statement that fails is already in the log.
    Host().execLog([&] { return statement->Text(); });
    return statement->Query();
}

void execute(const QString& sql, const std::vector<Value>& values) {
    const auto statement = stravon::Kept(DBConn, sql);
    statement->BindAll(values);
    Host().execLog([&] { return statement->Text(); });
    statement->Execute();
}

QString concStat() {
    return DBUtils::MonthTable(QStringLiteral("ConcStat"));
}

// `columns` is spliced into the SQL text as it stands, so it must be a column list written in the
// code; the key values are bound. The recordset may be empty, and the callers test Eof() before
// they read a cell.
std::shared_ptr<stravon::DBRecordset> concStatRow(const MonthParams& p, const QString& columns,
                                                  int32_t aMarca) {
    return query(QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM ") + concStat() + kKeyWhere,
                 keyOf(p, aMarca));
}

// The employee's leave statistics row of the month, with its key alone.
void insertKeyRow(const MonthParams& p, int32_t aMarca) {
    // The amount and day columns are left out, so they hold what the table gives a new row; where
    // that is Null, decimal() counts it as 0.
    execute(QStringLiteral("INSERT INTO ") + concStat() +
                QStringLiteral(" (Cod_Unit,Anul,Luna,Marca) VALUES (?,?,?,?)"),
            keyOf(p, aMarca));
}

Value cell(const std::shared_ptr<stravon::DBRecordset>& rs, const QString& column) {
    return rs->Fields()->Item(column)->Value();
}

// A reference column as a decimal; a column not filled counts 0.
Dec decimal(const Value& v) {
    return v.isNull() ? Dec() : Dec::fromValue(v, "myModSF");
}

// The three columns <stem>1..3 added up.
Dec sumOf3(const std::shared_ptr<stravon::DBRecordset>& rs, const char* stem) {
    Dec sum;
    // The stem "ZL" reads ZL1, ZL2 and ZL3, so the SELECT behind `rs` must have asked for all
    // three. A Null month adds 0 and does not stop the sum.
    for (int m = 1; m <= 3; ++m) sum = sum + decimal(cell(rs, QLatin1String(stem) + QString::number(m)));
    return sum;
}

// A sum of day or hour counts as the 16-bit whole number it is taken as.
int16_t count16(const Dec& sum) {
    // Both callers run this inside handled(), so a sum that cannot be converted ends as a logged
    // failure and a base of 0.
    return Value(Currency::parse(sum.text())).toInt16();
}

// Runs a leave base variant under its handler: a failure is logged with its
// description and number, boxed and gives 0.
Currency handled(const CallScope& scope, const QString& logMessage, const QString& boxText,
                 const std::function<Currency()>& body) {
    try {
        return body();
    } catch (...) {
        // CurrentError() takes no argument and works on the exception being handled, so it has to
        // stay inside the catch block.
        const corvalt::Error e = CurrentError();
        Host().logError(logMessage, e.description() + QStringLiteral(" - ") + QString::number(e.number()));
        Tell(boxText + kCr2 + e.numberAndDescription(), kTitle, kStopIcon);
        scope.fail(e);
        // The 0 goes back as an ordinary amount and the caller cannot tell it from a real 0. In
        // the modes that use atLeast(), a failed average therefore gives way to the other amount
        // when that one is above 0.
        return Currency();
    }
}

QString logOf(const char* function, const QString& marca, bool spaced = true) {
    // `spaced` decides just the blank after the equals sign: for kBazaConcTervald and marca 15 the
    // text ends in "marca= 15", unspaced in "marca=15".
    return QStringLiteral("Eroare  myModSF::") + QLatin1String(function) +
           (spaced ? QStringLiteral(" - se pune pe 0 la marca= ")
                   : QStringLiteral(" - se pune pe 0 la marca=")) +
           marca;
}

QString boxOf(const char* tag, const QString& marca, bool spaced) {
    return QStringLiteral("Eroare la calculul bazei pentru concedii [") + QLatin1String(tag) +
           (spaced ? QStringLiteral("] Marca= ") : QStringLiteral("] Marca=")) + marca;
}

// The employee's leave statistics row of the month, its `columns` in their order;
// nullopt when he has none. Traced as its statement; in the payroll run it is read
// for a stretch of employees at once (EmployeeValues), no statement an employee: the
// run writes none of these columns.
std::optional<std::vector<Value>> concStatValues(const MonthParams& p, const QStringList& columns,
                                                 int32_t aMarca) {
    const std::vector<Value> keys = keyOf(p, aMarca);
    // The statement is composed and traced even when the values then come from EmployeeValues, so
    // the log shows the same text on both paths; Query() runs on the second path alone.
    const auto statement =
        stravon::Kept(DBConn, QStringLiteral("SELECT ") + columns.join(QLatin1Char(',')) + QStringLiteral(" FROM ") +
                                  concStat() + kKeyWhere);
    statement->BindAll(keys);
    Host().execLog([&] { return statement->Text(); });
    // Three outcomes: no value means nothing is kept and the table must be read, an empty vector
    // means the employee is known to have no row, and a filled one is his row. Marca is missing
    // from the condition because it is passed separately, which lets one read serve many
    // employees.
    if (const std::optional<std::vector<Value>> kept =
            EmployeeValues(columns, concStat(), QStringLiteral("Cod_Unit=? AND Anul=? AND Luna=?"),
                           {keys[0], keys[1], keys[2]}, aMarca)) {
        if (kept->empty()) return std::nullopt;
        return kept;
    }
    const auto rs = statement->Query();
    if (rs->Eof()) return std::nullopt;
    std::vector<Value> row;
    for (const QString& c : columns) row.push_back(cell(rs, c));
    return row;
}

// factor x (amount1 + amount2 + amount3) / (count1 + count2 + count3) of the row's
// columns, rounded to the base step; a missing row is inserted and gives 0.
Currency averageOf3(const MonthParams& p, int32_t aMarca, const char* amount, const char* count,
                    const Dec& factor) {
    // Amounts and counts are interleaved: SbSP and ZL give SbSP1, ZL1, SbSP2, ZL2, SbSP3, ZL3. The
    // summing loop below relies on this, taking amount m at 2*m and its count at 2*m+1.
    QStringList columns;
    for (int m = 1; m <= 3; ++m)
        columns << QLatin1String(amount) + QString::number(m) << QLatin1String(count) + QString::number(m);
    const std::optional<std::vector<Value>> row = concStatValues(p, columns, aMarca);
    if (!row) {
        insertKeyRow(p, aMarca);
        // The row inserted, with its key alone, is what he has from now on.
        const std::vector<Value> keys = keyOf(p, aMarca);
        // One Null for each column asked for, the shape a read of the new row would have. The
        // condition and the key values must be the same as in concStatValues(), since they name
        // the kept set.
        KeepEmployeeValues(columns, concStat(), QStringLiteral("Cod_Unit=? AND Anul=? AND Luna=?"),
                           {keys[0], keys[1], keys[2]}, aMarca, std::vector<Value>(size_t(columns.size()), Value::null()));
        return Currency();
    }
    Dec amounts, counts;
    for (size_t m = 0; m < 3; ++m) {
        amounts = amounts + decimal((*row)[2 * m]);
        counts = counts + decimal((*row)[2 * m + 1]);
    }
    const int16_t n = count16(counts);
    // Without days or hours to divide by there is no average; the test also keeps the division
    // below away from 0.
    if (n <= 0) return Currency();
    // Multiplies before it divides, so just one division can lose digits. With a factor of 21,
    // amounts adding up to 9000 and counts to 63, it gives 21 x 9000 / 63 = 3000.
    return money(Rot((factor * amounts).toDouble() / n, 0, baseStep(p)));
}

// Shared body of the variants that divide by the ZL counts and scale by ZiNorm: an average per
// counted day brought to the month's working days. The two flags change the message texts and
// nothing in the amount. The lambda may capture by reference because handled() runs it before
// returning.
Currency threeMonths(const MonthParams& p, const char* function, const char* tag, bool spacedLog,
                     bool spacedBox, const char* amount, int32_t aMarca) {
    CallScope scope(function);
    const QString marca = QString::number(aMarca);
    return handled(scope, logOf(function, marca, spacedLog), boxOf(tag, marca, spacedBox),
                   [&] { return averageOf3(p, aMarca, amount, "ZL", Dec::integer(p.ZiNorm)); });
}

// max(a, b) of the leave modes: b when it is greater, else a.
Currency atLeast(const Currency& a, const Currency& b) {
    return b > a ? b : a;
}

// 3.5 / 4 of an amount, in floating point.
Currency reduced(const Currency& amount) {
    // 4000 gives 3500. The product goes straight to Currency, without the step of baseStep().
    return money(amount.toDouble() * 3.5 / 4);
}

int leaveMode(const MonthParams& p, const PayRecord& recExt) {
    const int unitMode = int(Num0(p.ParticConc));
    // With KConcIndiv 0 the employee's own mode is not even read. Otherwise -1 hands the choice
    // back to the unit, while 0 is a mode of its own: with unit mode 5, an own value of -1 gives 5
    // and an own value of 0 gives 0, the base salary.
    if (Num0(p.KConcIndiv) == 0) return unitMode;
    const int own = int(Num0(recExt[kModKConc].value()));
    return own == -1 ? unitMode : own;
}

template <class T>
Dec field(const PayRecord& rec, const Column<T>& name) {
    // Reads a pay record column as a decimal, so that products of several columns stay exact until
    // they are rounded. Unlike decimal(), it has no Null case of its own.
    return Dec::fromValue(rec[name].value(), "myModSF");
}

QString marcaText(const PayRecord& rcs) {
    // Called before handled() takes over, just to build the message texts. An unreadable number
    // gives an empty text here, so it does not stop the computation before its handler is in
    // place.
    try {
        return rcs[kMarca].text();
    } catch (...) {
        return QString();
    }
}

bool percentIncrement(const MonthParams& p, int slot) {
    // An increment counts when both of its settings, rows 0 and 6 of SpCfg, are above 0; one of
    // them alone is not enough.
    return SpCfg(p, 0, slot) > 0 && SpCfg(p, 6, slot) > 0;
}

}  // namespace

// The two unnamed arguments are accepted and ignored, so the 0 and -1 that kBazaConc() passes have
// no effect on the amount.
Currency kBazaConcMed3LSbSP(const MonthParams& p, int32_t aMarca, int16_t, int16_t) {
    return threeMonths(p, "kBazaConcMed3LSbSP", "Med3LSbSP", false, true, "SbSP", aMarca);
}

Currency kBazaConcMed3LVenBr(const MonthParams& p, int32_t aMarca, int16_t, int16_t) {
    return threeMonths(p, "kBazaConcMed3LVenBr", "Med3LVenBr", true, false, "VenBr", aMarca);
}

// Reads the same VenBr1..3 and ZL1..3 as kBazaConcMed3LVenBr(), as do the 72 and 73 variants, so
// for the same row all four give the same amount. The function name and tag in the messages tell
// which mode failed.
Currency kBazaConcMed3LVenBr71(const MonthParams& p, int32_t aMarca, int16_t, int16_t) {
    return threeMonths(p, "kBazaConcMed3LVenBr71", "Med3LCastigBrut-Premii", true, false, "VenBr", aMarca);
}

Currency kBazaConcMed3LVenBr72(const MonthParams& p, int32_t aMarca, int16_t, int16_t) {
    return threeMonths(p, "kBazaConcMed3LVenBr72", "Med3LCastigBrut-SporNeperm-LeiRealAcordati", true, false,
                       "VenBr", aMarca);
}

Currency kBazaConcMed3LVenBr73(const MonthParams& p, int32_t aMarca, int16_t, int16_t) {
    return threeMonths(p, "kBzpiRrhpMlj9TYxcIx00", "kBzpiRrhpMlj9TYxcIx00", true, false, "VenBr", aMarca);
}

Currency kBazaConcMed3LVenNt(const MonthParams& p, int32_t aMarca, int16_t, int16_t) {
    return threeMonths(p, "kBazaConcMed3LVenNt", "Med3LVenNt", true, true, "VenNt", aMarca);
}

// Averages BCc1..3 over BTc1..3 and scales by working days times aOreZi. With 21 days, 8 hours a
// day, amounts of 15000 and counts of 500 the base is 168 x 15000 / 500 = 5040.
Currency kBazaConcTervald(const MonthParams& p, int32_t aMarca, int16_t aOreZi, int16_t, int16_t) {
    CallScope scope("kBazaConcTervald");
    const QString marca = QString::number(aMarca);
    return handled(scope, logOf("kBazaConcTervald", marca), boxOf("Tervald", marca, false), [&] {
        return averageOf3(p, aMarca, "BCc", "BTc", Dec::integer(p.ZiNorm) * Dec::integer(aOreZi));
    });
}

// aReduce = -1 takes 3.5 / 4 of the average; any other value leaves it whole. kBazaConc() passes
// -1 for mode 104 and 0 for modes 105 and 106.
Currency kBazaConcMed3LSb(const MonthParams& p, int32_t aMarca, int16_t, int16_t, int16_t aReduce) {
    CallScope scope("kBazaConcMed3LSb");
    const QString marca = QString::number(aMarca);
    return handled(scope, logOf("kBazaConcMed3LSb", marca, false), boxOf("Med3LSbSP", marca, true), [&] {
        // The base salaries of the three archived months before the month.
        const int32_t y12m = int32_t(p.A_s) * 12 + p.L_s;
        // Year x 12 + month numbers the months without a break at the new year. For February 2024
        // it is 24290, and the window from 24287 up to but not including 24290 covers November,
        // December and January.
        const auto salaries =
            query(QStringLiteral(
                      "SELECT coalesce(sum(salbaza),0) SumSalBaza FROM pArhCorvalt  WHERE Cod_Unit=? AND "
                      "Marca=? AND (Anul*12+luna) <? AND (Anul*12+luna) >=?"),
                  {Value(int32_t(CCod_Unit)), Value(aMarca), Value(y12m), Value(y12m - 3)});
        // The total is held as a whole number, so a fraction of it does not reach the base. It
        // stays 0 when the archive has nothing for the three months.
        int32_t sum = 0;
        if (!salaries->Eof()) {
            const Value v = cell(salaries, QStringLiteral("SumSalBaza"));
            if (!v.isNull()) sum = v.toInt32();
        }
        const auto days = concStatRow(p, QStringLiteral("ZL1,ZL2,ZL3"), aMarca);
        double base = 0;
        if (days->Eof()) {
            Host().logError(QStringLiteral("------------pasul 2.0"), QString());
            // The base stays 0 for this call; the row is there for the next read of the month.
            insertKeyRow(p, aMarca);
        } else {
            const int16_t z = count16(sumOf3(days, "ZL"));
            const QString traced = QStringLiteral(" calculat tBcTimp =") + QString::number(z);
            Host().execLog(traced);
            if (z > 0) {
                Host().execLog(traced);
                // Salaries of 12600 over 63 days with ZiNorm 21 give 12600 / 63 x 21 = 4200. The
                // conversion to double keeps the division from being done in whole numbers.
                base = Rot(double(sum) / z * p.ZiNorm, 0, baseStep(p));
            }
        }
        // Works on the base already rounded and rounds again: 4200 becomes 3675.
        if (aReduce == -1) base = Rot(base * 3.5 / 4, 0, baseStep(p));
        return money(base);
    });
}

Currency kBazaConcDravello(const MonthParams& p, int32_t aMarca, int16_t, int16_t) {
    CallScope scope("kBazaConcDravello");
    // A failure of this first read reaches the caller.
    if (concStatRow(p, QStringLiteral("CoefLu_1,CoefLu_2,CoefLu_3,Coef_Con"), aMarca)->Eof()) {
        insertKeyRow(p, aMarca);
        return Currency();
    }
    const QString marca = QString::number(aMarca);
    return handled(
        scope, logOf("kBazaConcDravello", marca),
        QStringLiteral("Eroare la calculul bazei pentru concedii [Dravello]"), [&] {
            const QString ps = DBUtils::MonthTable(QStringLiteral("Corvalt"));
            const QString ex = DBUtils::MonthTable(QStringLiteral("Extensii"));
            // The key is bound once, on Ps, and the other two tables follow it by equality. It is
            // an inner join, so the employee needs a row in all three tables.
            const auto rs = query(
                QStringLiteral(
                    "SELECT Ps.SalBaza,Ex.Sum_Sp0,Cs.CoefLu_1,Cs.CoefLu_2,Cs.CoefLu_3,Cs.Coef_Con FROM %1 "
                    "Ps,%2 "
                    "Ex,%3 Cs WHERE Ps.Cod_Unit=? AND Ps.Anul=? AND Ps.Luna=? AND Ps.Marca=? AND "
                    "Ex.Cod_Unit=Ps.Cod_Unit AND Ex.Anul=Ps.Anul AND Ex.Luna=Ps.Luna AND Ex.Marca=Ps.Marca "
                    "AND "
                    "Cs.Cod_Unit=Ps.Cod_Unit AND Cs.Anul=Ps.Anul AND Cs.Luna=Ps.Luna AND Cs.Marca=Ps.Marca")
                    .arg(ps, ex, concStat()),
                keyOf(p, aMarca));
            // Thrown inside the handler, so a missing row is logged, shown in a box and gives 0;
            // it does not reach the caller as an exception.
            if (rs->Eof())
                throw corvalt::Error(
                    3021, QStringLiteral("myModSF::kBazaConcDravello"),
                    QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."));
            // Divides by 3 whatever the number of filled months: 1.2, 1.2 and a Null give 0.8, not
            // 1.2.
            double c = Rot(sumOf3(rs, "CoefLu_").toDouble() / 3, 0, 0.001);
            // Coef_Con follows the average; it is written only when it changes.
            const Value stored = cell(rs, QStringLiteral("Coef_Con"));
            if (stored.isNull() || stored.toDouble() != c) {
                if (c < 0) c = 0;
                // The coefficient goes first because the SET placeholder stands before those of
                // the key in the statement.
                std::vector<Value> values{Value(c)};
                for (const Value& v : keyOf(p, aMarca)) values.push_back(v);
                execute(
                    QStringLiteral("UPDATE ") + concStat() + QStringLiteral(" SET Coef_Con=?") + kKeyWhere,
                    values);
            }
            // Tested after the update, so a coefficient that has dropped to 0 is stored even
            // though it pays nothing.
            if (c <= 0) return Currency();
            const Dec pay =
                decimal(cell(rs, QStringLiteral("SalBaza"))) + decimal(cell(rs, QStringLiteral("Sum_Sp0")));
            // A coefficient of 1.1 on a salary of 3000 and a Sum_Sp0 of 500 gives 1.1 x 3500 =
            // 3850.
            return money(modGenerals::Rot(Dec::fromDouble(c) * pay, 0, Dec::fromDouble(baseStep(p))));
        });
}

Currency kBazaConcHarnwick(const MonthParams& p, const PayRecord& rcs, int16_t, int16_t) {
    CallScope scope("kBazaConcHarnwick");
    const QString marca = marcaText(rcs);
    return handled(scope, logOf("kBazaConcHarnwick", marca), boxOf("Harnwick", marca, true), [&] {
        Dec percent;
        // Adds up the percentages of slots 1 to 29 except 6. Slot 0 is left to the step below,
        // where it enters as the amount kSumSp0 and so stays outside the cap.
        for (int i = 1; i < 30; ++i)
            if (i != 6 && percentIncrement(p, i)) percent = percent + field(rcs, kPrSp[i]);
        const Dec cap = Dec::integer(10);
        // The cap applies to the sum, not to each percentage: 7 and 5 make 12 and count as 10.
        if (percent > cap) percent = cap;
        const Dec salary = field(rcs, kSalBaza);
        Dec base = salary;
        if (percentIncrement(p, 0)) base = base + field(rcs, fields::kSumSp0);
        // The percentage part alone is rounded to whole units, before the base is added. At 10
        // percent a salary of 3005 gives 300.5, rounded to 301, and a base of 3306 when slot 0
        // does not count.
        return money(modGenerals::RoundHalfUp((percent * salary).shifted(2), 0) + base);
    });
}

// Picks the base by leave mode: the mode may come from recExt, the amounts come from rec. A mode
// added here also needs a place in kMedZCo1(), which otherwise gives it a daily average of 0.
Currency kBazaConc(const MonthParams& p, const PayRecord& rec, const PayRecord& recExt, int16_t, int16_t) {
    CallScope scope("kBazaConc");
    const int mode = leaveMode(p, recExt);
    const auto marca = [&] { return rec[kMarca].int32(); };
    // The amounts are lambdas so that a column is read just in the modes that use it.
    const auto salary = [&] { return rec[kSalBaza].money(); };
    const auto permanent = [&] { return rec[kSalBaza].money() + rec[kSumSpPerm].money(); };
    switch (mode) {
        case 0:
        case 1:
            return salary();
        case 2:
            // Rounded to whole units whatever InRon says, unlike the averages: 21 days x 8 hours x
            // 20.50 = 3444.
            return money(modGenerals::Rot(
                Dec::integer(p.ZiNorm) * field(rec, kOreZi) * field(rec, kTarifOrar), 0, Dec::integer(1)));
        case 3:
            return permanent();
        case 4:
            return permanent() + rec[kSumSpNepe].money();
        case 5:
            return kBazaConcMed3LSbSP(p, marca(), 0, -1);
        case 6:
            // The average cannot bring the base below the permanent pay of the month; an employee
            // without a statistics row has an average of 0 and gets the permanent pay if it is
            // positive.
            return atLeast(kBazaConcMed3LSbSP(p, marca(), 0, -1), permanent());
        case 7:
            return kBazaConcMed3LVenBr(p, marca(), 0, -1);
        case 8:
            return atLeast(kBazaConcMed3LVenBr(p, marca(), 0, -1), permanent());
        case 10:
            return kBazaConcTervald(p, marca(), rec[kOreZi].int16(), 0, -1);
        case 71:
            return kBazaConcMed3LVenBr71(p, marca(), 0, -1);
        case 72:
            return kBazaConcMed3LVenBr72(p, marca(), 0, -1);
        case 73:
            return kBazaConcMed3LVenBr73(p, marca(), 0, -1);
        case 80:
            return kBazaConcMed3LVenNt(p, marca(), 0, -1);
        case 81:
        case 82:
            return atLeast(kBazaConcMed3LVenNt(p, marca(), 0, -1), rec[kSalNeg].money());
        case 99:
            return kBazaConcDravello(p, marca(), 0, -1);
        case 100:
            return kBazaConcHarnwick(p, rec, 0, -1);
        case 101:
            return reduced(permanent());
        case 102:
            return reduced(salary());
        case 103:
            return reduced(kBazaConcMed3LSbSP(p, marca(), 0, -1));
        case 104:
            return kBazaConcMed3LSb(p, marca(), 0, -1, -1);
        case 105:
            return kBazaConcMed3LSb(p, marca(), 0, -1, 0);
        case 106:
            return atLeast(kBazaConcMed3LSb(p, marca(), 0, -1, 0), salary());
        case 255:
            // Goes the opposite way from the other modes: the daily average is the given figure
            // and the monthly base is derived from it, 200 a day x 21 days = 4200.
            return money(Dec::integer(p.ZiNorm) * field(rec, kMedZCo1Field));
        default:
            return Currency();
    }
}

// Divides the base found in kBzConc and does not call kBazaConc(), so that column must be filled
// first. There is no handler here: a failure goes on to the caller.
Currency kMedZCo1(const MonthParams& p, const PayRecord& rec, const PayRecord& recExt, int16_t, int16_t) {
    CallScope scope("kMedZCo1");
    const double step = p.InRon == 0 ? 0.01 : 0.0001;
    const auto daily = [&](const PayRecord& from, double days) {
        // A floating-point division by 0 would give infinity or NaN and no error, so the case is
        // raised explicitly, before the amount is turned into Currency.
        if (days == 0)
            throw corvalt::Error(11, QStringLiteral("myModSF::kMedZCo1"), QStringLiteral("Division by zero"));
        return money(Rot(from[kBzConc].number() / days, 0, step));
    };
    const int mode = leaveMode(p, recExt);
    switch (mode) {
        case 0:
            return daily(recExt, p.ZiNorm);
        // Mode 1 shares its monthly base with mode 0 and differs in the divisor, the average month
        // in place of the month's own working days: 4234 / 21.17 = 200.
        case 1:
            // The average month as the single it is kept in: 21.17, not 21.1700000763.
            return daily(recExt, Dec::fromDouble(double(p.NMZL), 7).toDouble());
        case 255:
            return recExt[kMedZCo1Field].money();
        default:
            break;
    }
    // The remaining modes that kBazaConc() computes a base for. A mode outside the list, such as
    // 9, gives 0 in both functions.
    const bool averaged = (mode >= 2 && mode <= 8) || mode == 10 || (mode >= 71 && mode <= 73) ||
                          (mode >= 80 && mode <= 82) || (mode >= 99 && mode <= 106);
    return averaged ? daily(rec, p.ZiNorm) : Currency();
}

}  // namespace myModSF

}  // namespace corvalt::pay

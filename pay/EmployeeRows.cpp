/*
 * Spares the payroll run a statement per employee by reading ahead: one statement, limited to a
 * stretch, answers for the current employee and those after him. It keeps which employees have
 * rows in a table, and the values that given expressions have for each employee. Everything lives
 * in one shared State, filled only while an EmployeeRowsScope is open; NextEmployee marks the
 * passage from one employee's computation to the next. Where nothing certain is known, HasNoRows
 * gives false and the value readers nullopt, and the caller has to run its own statement. Asking
 * in rising order of marca uses the stretches best, since a number below the known range causes a
 * new read.
 */
#include "pay/EmployeeRows.h"

#include <QString>

#include <algorithm>
#include <limits>
#include <map>
#include <vector>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/DBStatement.h"
#include "data/ExecutionSeam.h"
#include "platform/value/Error.h"
#include "shell/Globals.h"

namespace corvalt::pay {

namespace myModSF {

namespace {

using corvalt::Value;

// The tables and month a stretch was read for.
struct MonthContext {
    bool archive = false;
    int32_t unit = 0;
    int16_t year = 0;
    int16_t month = 0;
    bool operator==(const MonthContext&) const = default;
};

MonthContext currentMonth(const MonthParams& p) {
    return {InArh, CCod_Unit, p.A_s, p.L_s};
}

// What is known of one table: the employees with rows among those from `from` to
// `to` (both included), in rising order.
struct Known {
    MonthContext context;
    // The range starts out empty, so the first question falls outside it and causes a read. 64
    // bits leave room for an end beyond every 32-bit marca.
    int64_t from = 1;
    int64_t to = 0;  // below `from`: nothing read
    std::vector<int32_t> marcas;
    bool unusable = false;  // the table could not be read: every statement is sent
};

// What is known of one statement of EmployeeValues: the employees' values among
// those from `from` to `to`, read with `keys`.
struct KnownValues {
    QString sql;
    std::vector<Value> keys;
    int64_t from = 1;
    int64_t to = 0;
    std::map<int32_t, std::vector<Value>> values;
    // The employees whose row the run has stored since, with the computation that did.
    std::map<int32_t, uint64_t> storedBy;
    bool unusable = false;
};

// A statement of EmployeeValues the scope has met, by what its caller names: its
// text is composed once a scope.
struct Read {
    QStringList expressions;
    QString table;
    QString where;
    // Points into State::expressions, whose map nodes do not move when others are added. Both
    // containers are emptied together when the state is replaced.
    KnownValues* known = nullptr;
};

struct State {
    std::shared_ptr<stravon::DBConnection> conn;
    uint64_t employee = 0;
    uint64_t scope = 0;
    int stretch = 0;
    // Indexed by the number of the EmployeeTable value, so another table in that enumeration needs
    // another place here.
    Known known[3];
    std::map<QString, KnownValues> expressions;
    std::vector<Read> reads;
};

State& state() {
    static State s;
    return s;
}

QString tableOf(EmployeeTable t) {
    const QString prefix = InArh ? QStringLiteral("pArh") : QStringLiteral("p");
    switch (t) {
        case EmployeeTable::Debts: return prefix + QStringLiteral("Datorii");
        case EmployeeTable::SickLeave: return prefix + QStringLiteral("FoiBoala");
        case EmployeeTable::Dependants: return prefix + QStringLiteral("PersIn");
    }
    return QString();
}

void read(const MonthParams& p, Known& k, const QString& table, const MonthContext& context, int32_t marca) {
    State& s = state();
    k.context = context;
    k.marcas.clear();
    // Emptied before the query, so that a read which throws leaves no range claiming to be known.
    k.from = 1;
    k.to = 0;
    const auto st = stravon::Kept(
        s.conn, QStringLiteral("SELECT DISTINCT Marca FROM ") + table +
                    QStringLiteral(" WHERE Cod_Unit=? AND Anul=? AND Luna=? AND Marca>=? ORDER BY Marca LIMIT %1")
                        .arg(s.stretch));
    std::vector<int32_t> marcas;
    int rows = 0;
    for (auto rs = st->Query({Value(CCod_Unit), Value(p.A_s), Value(p.L_s), Value(marca)}); rs && !rs->Eof();
         rs->MoveNext()) {
        ++rows;
        marcas.push_back(rs->Fields()->Item(0)->Value().toInt32());
    }
    std::sort(marcas.begin(), marcas.end());
    // With a stretch of 3 asked from 10, rows 10, 14, 20 make 10 to 20 known, so 12 surely has no
    // rows and 21 needs a new read. Rows 10 and 14 alone leave the range open upwards. DISTINCT
    // makes the limit count employees, so the last one is complete.
    k.from = marca;
    // A full stretch tells nothing of the employees after its last one.
    k.to = rows < s.stretch ? std::numeric_limits<int64_t>::max() : int64_t(marcas.back());
    k.marcas = std::move(marcas);
}

// The rows are gathered aside and moved into `k` only at the end, so a failure or a second row for
// an employee leaves no partial values. `keys` must match the placeholders of the statement's
// condition in order; marca fills the last one.
void readValues(KnownValues& k, const std::vector<Value>& keys, int32_t marca) {
    State& s = state();
    k.keys = keys;
    k.values.clear();
    k.storedBy.clear();
    k.from = 1;
    k.to = 0;
    std::vector<Value> values = keys;
    values.emplace_back(marca);
    std::map<int32_t, std::vector<Value>> read;
    int rows = 0;
    int32_t last = marca;
    for (auto rs = stravon::Kept(s.conn, k.sql)->Query(values); rs && !rs->Eof(); rs->MoveNext()) {
        ++rows;
        stravon::DBFields& f = *rs->Fields();
        last = f.Item(0)->Value().toInt32();
        std::vector<Value> row;
        for (int i = 1; i < f.Count(); ++i) row.push_back(f.Item(i)->Value());
        // One row an employee, or nothing is known of the table.
        if (!read.emplace(last, std::move(row)).second) {
            k.unusable = true;
            return;
        }
    }
    k.from = marca;
    // A full stretch tells nothing of the employees after its last one, nor of the last
    // one's rows it may have left out.
    if (rows < s.stretch) {
        k.to = std::numeric_limits<int64_t>::max();
    } else {
        // With a stretch of 3 asked from 10, rows 10, 14, 20 make 10 to 19 known, and 20 is read
        // again when his turn comes.
        k.to = int64_t(last) - 1;
        read.erase(last);
    }
    k.values = std::move(read);
}

}  // namespace

// The two counters outlive the reset and move on, so copies kept elsewhere under an earlier
// employee or scope number no longer match. The stretch is at least 1, because with 0 an empty
// result would count as full and read() would take the last of no employees.
EmployeeRowsScope::EmployeeRowsScope(const std::shared_ptr<stravon::DBConnection>& conn, int stretch) {
    State& s = state();
    const uint64_t employee = s.employee + 1;
    const uint64_t scope = s.scope + 1;
    s = State();
    s.employee = employee;
    s.scope = scope;
    s.conn = conn;
    s.stretch = std::max(stretch, 1);
}

// Clears the whole state, so scopes must not be nested: the end of an inner one would leave the
// outer one without its connection.
EmployeeRowsScope::~EmployeeRowsScope() {
    const uint64_t employee = state().employee + 1;
    const uint64_t scope = state().scope + 1;
    state() = State();
    state().employee = employee;
    state().scope = scope;
}

// Rows read on one connection do not answer for another: if DBConn is replaced during the scope,
// this turns false and callers go back to their own statements.
bool EmployeeRowsKept() {
    const State& s = state();
    return s.conn && s.conn == DBConn && !stravon::seam::Literal();
}

// Must be called between employees. The new number is what makes values stored by an earlier
// computation count as out of date in EmployeeValues.
void NextEmployee() {
    ++state().employee;
}

uint64_t CurrentEmployee() {
    return state().employee;
}

uint64_t CurrentScope() {
    return state().scope;
}

// Only true is a firm answer. False means that the employee has rows or that nothing is known.
// After one failed read the table is not tried again in this scope.
bool HasNoRows(const MonthParams& p, EmployeeTable table, int32_t marca) {
    State& s = state();
    if (!EmployeeRowsKept()) return false;
    Known& k = s.known[int(table)];
    if (k.unusable) return false;
    const MonthContext context = currentMonth(p);
    if (k.context != context || marca < k.from || marca > k.to) {
        const QString name = tableOf(table);
        try {
            read(p, k, name, context, marca);
        } catch (const corvalt::Error& e) {
            // The employees' own statements will meet the same failure and report it.
            k.unusable = true;
            Host().logDebug(QStringLiteral("Randurile angajatilor din ") + name + QStringLiteral(" nu s-au citit: ") +
                               e.description(),
                           QStringLiteral("myModSF::HasNoRows"));
            return false;
        }
    }
    return !std::binary_search(k.marcas.begin(), k.marcas.end(), marca);
}

// HasNoRows is called first also for its effect: it reads the stretch that covers marca. With 14,
// 20, 31 known from marca 14 on, a count of 2 gives 20 and a count of 64 gives 31, so the answer
// may span fewer employees than asked.
std::optional<int32_t> LastWithRows(const MonthParams& p, EmployeeTable table, int32_t marca, int count) {
    if (count < 1 || HasNoRows(p, table, marca) || !EmployeeRowsKept()) return std::nullopt;
    const Known& k = state().known[int(table)];
    if (k.unusable || marca < k.from || marca > k.to) return std::nullopt;
    const auto first = std::lower_bound(k.marcas.begin(), k.marcas.end(), marca);
    if (first == k.marcas.end() || *first != marca) return std::nullopt;
    const auto left = k.marcas.end() - first;
    return *(first + std::min<std::ptrdiff_t>(left, count) - 1);
}

namespace {

// Marca comes first because readValues takes field 0 as the employee and the rest as his values. A
// condition containing OR needs its own parentheses, since AND binds tighter.
QString valuesSql(const QStringList& expressions, const QString& table, const QString& where) {
    return QStringLiteral("SELECT Marca, ") + expressions.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") +
           table + QStringLiteral(" WHERE ") + where +
           QStringLiteral(" AND Marca>=? ORDER BY Marca LIMIT %1").arg(state().stretch);
}

// What is known of the statement the caller names; made (nothing read yet) when
// `make`, else nullptr where the scope has not met it.
KnownValues* knownOf(const QStringList& expressions, const QString& table, const QString& where, bool make) {
    // The caller's parts are compared first, which avoids composing the text on each call.
    // Different parts that compose the same text share one KnownValues.
    State& s = state();
    for (const Read& r : s.reads)
        if (r.table == table && r.where == where && r.expressions == expressions) return r.known;
    const QString sql = valuesSql(expressions, table, where);
    auto it = s.expressions.find(sql);
    if (it == s.expressions.end()) {
        if (!make) return nullptr;
        it = s.expressions.emplace(sql, KnownValues()).first;
        it->second.sql = sql;
    }
    s.reads.push_back({expressions, table, where, &it->second});
    return &it->second;
}

}  // namespace

// Nullopt sends the caller to its own statement, an empty vector says the employee has no row, and
// otherwise the values follow the order of `expressions`. Other keys or a marca outside the known
// range cause a new read, which replaces what was known of this statement.
std::optional<std::vector<Value>> EmployeeValues(const QStringList& expressions, const QString& table,
                                                 const QString& where, const std::vector<Value>& keys,
                                                 int32_t marca) {
    State& s = state();
    if (!EmployeeRowsKept()) return std::nullopt;
    KnownValues& k = *knownOf(expressions, table, where, true);
    if (k.unusable) return std::nullopt;
    if (k.keys != keys || marca < k.from || marca > k.to) {
        try {
            readValues(k, keys, marca);
        } catch (const corvalt::Error& e) {
            k.unusable = true;
            Host().logDebug(QStringLiteral("Valorile angajatilor din ") + table + QStringLiteral(" nu s-au citit: ") +
                               e.description(),
                           QStringLiteral("myModSF::EmployeeValue"));
        }
        if (k.unusable) return std::nullopt;
        if (marca > k.to) return std::nullopt;  // a stretch of one employee's rows alone
    }
    // Values stored by the run are served only within the computation that stored them: those kept
    // for employee 12 under number 5 are given while the number is 5, and from 6 on his row must
    // be read by the caller's statement.
    const auto stored = k.storedBy.find(marca);
    if (stored != k.storedBy.end() && stored->second != s.employee) return std::nullopt;
    const auto it = k.values.find(marca);
    return it == k.values.end() ? std::vector<Value>() : it->second;
}

// An employee without a row gives an Empty value, so a caller that must tell this case apart needs
// EmployeeValues.
std::optional<Value> EmployeeValue(const QString& expression, const QString& table, const QString& where,
                                   const std::vector<Value>& keys, int32_t marca) {
    const auto values = EmployeeValues(QStringList{expression}, table, where, keys, marca);
    if (!values) return std::nullopt;
    return values->empty() ? Value() : values->front();
}

// Keeps the copy in step after the caller has stored a row; it writes nothing to the database.
// Outside the known range, or with other keys, there is no copy to correct. `values` must follow
// the order of `expressions`.
void KeepEmployeeValues(const QStringList& expressions, const QString& table, const QString& where,
                        const std::vector<Value>& keys, int32_t marca, const std::vector<Value>& values) {
    State& s = state();
    if (!EmployeeRowsKept()) return;
    KnownValues* known = knownOf(expressions, table, where, false);
    if (!known) return;
    KnownValues& k = *known;
    if (k.unusable || k.keys != keys || marca < k.from || marca > k.to) return;
    k.values[marca] = values;
    k.storedBy[marca] = s.employee;
}

namespace {

// The leave profile's statement of the month's tables or of the archive's.
struct LeaveRead {
    QStringList expressions{QStringLiteral("zConc"), QStringLiteral("CoEf")};
    QString table;
    QString where = QStringLiteral("Cod_Unit=? AND Anul=? AND Luna=?");
    // The join is wrapped as one table L, so that valuesSql can name Marca and the keys without a
    // qualifier.
    explicit LeaveRead(const QString& prefix)
        : table(QStringLiteral("(SELECT Ex.Cod_Unit,Ex.Anul,Ex.Luna,Ex.Marca,Ex.zConc,CS.CoEf FROM ") + prefix +
                QStringLiteral("Extensii Ex, ") + prefix +
                QStringLiteral("ConcStat CS WHERE Ex.Cod_Unit=CS.Cod_Unit AND Ex.Anul=CS.Anul AND "
                               "Ex.Luna=CS.Luna AND Ex.Marca=CS.Marca) L")) {}
};

const LeaveRead& leaveRead() {
    // Both are built once, but the choice is made on each call, so it follows InArh.
    static const LeaveRead month(QStringLiteral("p")), archive(QStringLiteral("pArh"));
    return InArh ? archive : month;
}

}  // namespace

// `month` must hold unit, year and month in the order of the condition's placeholders.
std::optional<std::vector<Value>> LeaveProfile(const std::vector<Value>& month, int32_t marca) {
    if (!EmployeeRowsKept()) return std::nullopt;
    const LeaveRead& r = leaveRead();
    return EmployeeValues(r.expressions, r.table, r.where, month, marca);
}

// Replaces all that was read ahead for the profile with this one employee. After seeding 12, a
// question about 13 falls outside the range and reads a new stretch from 13. No storing
// computation is noted, so the values also serve later ones.
void SeedLeaveProfile(const std::vector<Value>& month, int32_t marca, const Value& zConc, const Value& coEf) {
    if (!EmployeeRowsKept()) return;
    const LeaveRead& r = leaveRead();
    KnownValues& k = *knownOf(r.expressions, r.table, r.where, true);
    if (k.unusable) return;
    k.keys = month;
    k.values.clear();
    k.storedBy.clear();
    k.from = marca;
    k.to = marca;
    k.values[marca] = {zConc, coEf};
}

// Unlike SeedLeaveProfile, this only corrects a profile already known for the same month and
// employee, and marks it as stored by the current computation.
void KeepLeaveProfile(const std::vector<Value>& month, int32_t marca, const Value& zConc,
                      const QString& coEf) {
    if (!EmployeeRowsKept()) return;
    const LeaveRead& r = leaveRead();
    KeepEmployeeValues(r.expressions, r.table, r.where, month, marca, {zConc, Value(coEf)});
}

}  // namespace myModSF

}  // namespace corvalt::pay

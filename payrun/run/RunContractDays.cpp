#include "payrun/run/RunContractDays.h"

#include <QString>
#include <QStringList>

#include <array>
#include <limits>
#include <utility>
#include <map>
#include <vector>

#include "data/Catalogue.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/DBStatement.h"
#include "data/ExecutionSeam.h"
#include "platform/value/Value.h"
#include "schema/ContractDays.h"
#include "shell/Globals.h"

namespace corvalt::payrun {

namespace {

using corvalt::Value;
namespace contract = corvalt::schema::contract;

// The unit and month a scope's rows are of, and the run's own month table.
struct MonthContext {
    bool archive = false;
    int32_t unit = 0;
    int year = 0;
    int month = 0;
    bool operator==(const MonthContext&) const = default;
};

struct State {
    std::shared_ptr<stravon::DBConnection> conn;
    int stretch = 0;
    bool read = false;  // the calendar read, the statements composed, for `context`
    MonthContext context;
    contract::MonthDays days;
    // The statements of a stretch: its employees with their contract's dates, then
    // each table's rows of them (empty: the database has neither the table nor its twin).
    QString employees;
    QString certificates, monthRegister, timesheets, extensions, unitRegister;
    // The employees of the run's month rows from `from` to `to`, both included.
    int64_t from = 1;
    int64_t to = 0;
    std::map<int32_t, contract::EmployeeMonth> known;
};

State& state() {
    static State s;
    return s;
}

bool exists(const stravon::CatalogueSnapshot& catalogue, const QString& table) {
    return catalogue.UserTableExists(table);
}

// The rows of a month table and its archive twin for the employees from one number to
// another: a first column Arh (0 the current table, 1 the twin), then Marca and
// `columns`; "?" for the unit, the year, the month and the two numbers, for each table.
QString monthTable(const stravon::CatalogueSnapshot& catalogue, const QString& name, const char* columns) {
    QStringList parts;
    const QString twin = QStringLiteral("pArh") + name.mid(1);
    for (const auto& [table, arh] : {std::pair{name, 0}, std::pair{twin, 1}}) {
        if (!exists(catalogue, table)) continue;
        parts << QStringLiteral("SELECT %1 AS Arh, Marca, %2 FROM %3 WHERE Cod_Unit=? AND Anul=? AND Luna=? AND "
                                "Marca BETWEEN ? AND ?")
                     .arg(arh)
                     .arg(QLatin1String(columns), table);
    }
    return parts.join(QStringLiteral(" UNION ALL "));
}

void begin(State& s, const MonthContext& context) {
    s.read = false;
    s.context = context;
    s.known.clear();
    s.from = 1;
    s.to = 0;
    s.days = contract::ReadMonthDays(*s.conn, context.unit, context.year, context.month);
    const auto catalogue = stravon::CatalogueSnapshot::Of(*s.conn);
    // The run's employees (its month rows) a stretch at a time, with their pPerson row.
    s.employees = QStringLiteral("SELECT Ps.Marca AS Marca, Pn.Marca AS Person, Pn.DataUnit AS DataUnit, Pn.DataPlec "
                                 "AS DataPlec FROM %1Corvalt Ps LEFT JOIN pPerson Pn ON Pn.Cod_Unit=Ps.Cod_Unit AND "
                                 "Pn.Marca=Ps.Marca WHERE Ps.Cod_Unit=? AND Ps.Anul=? AND Ps.Luna=? AND Ps.Marca>=? "
                                 "ORDER BY Ps.Marca LIMIT %2")
                      .arg(context.archive ? QStringLiteral("pArh") : QStringLiteral("p"))
                      .arg(s.stretch);
    s.certificates = monthTable(*catalogue, QStringLiteral("pFoiBoala"), contract::kCertificateColumns);
    s.monthRegister =
        monthTable(*catalogue, QStringLiteral("pContracteSuspendate"), contract::kSuspensionColumns);
    s.timesheets = monthTable(*catalogue, QStringLiteral("pCorvalt"), contract::kTimesheetColumns);
    s.extensions = monthTable(*catalogue, QStringLiteral("pExtensii"), contract::kExtensionColumns);
    s.unitRegister = exists(*catalogue, QStringLiteral("pCSTot"))
                         ? QStringLiteral("SELECT Marca, %1 FROM pCSTot WHERE Cod_Unit=? AND Marca BETWEEN ? AND ?")
                               .arg(QLatin1String(contract::kSuspensionColumns))
                         : QString();
    s.read = true;
}

int32_t lastOf(const State& s) {
    return int32_t(std::min<int64_t>(s.to, std::numeric_limits<int32_t>::max()));
}

// The rows of one month table and its twin for the stretch, each read by `parse`: an
// employee's rows of the current table when it holds any, else his rows of the twin,
// handed to `put`.
template <class Parse, class Put>
void readMonthTable(State& s, const QString& sql, const Parse& parse, const Put& put) {
    if (sql.isEmpty()) return;
    using Row = decltype(parse(std::declval<const stravon::DBFields&>()));
    const int tables = int(sql.count(QStringLiteral(" UNION ALL "))) + 1;
    std::vector<Value> keys;
    for (int t = 0; t < tables; ++t)
        keys.insert(keys.end(), {Value(s.context.unit), Value(int16_t(s.context.year)),
                                 Value(int16_t(s.context.month)), Value(int32_t(s.from)), Value(lastOf(s))});
    std::map<int32_t, std::array<std::vector<Row>, 2>> rows;  // by employee: current, twin
    for (auto rs = stravon::Kept(s.conn, sql)->Query(keys); rs && !rs->Eof(); rs->MoveNext()) {
        const stravon::DBFields& f = *rs->Fields();
        const int arh = f.Item("Arh")->Value().toInt32() == 0 ? 0 : 1;
        rows[f.Item("Marca")->Value().toInt32()][size_t(arh)].push_back(parse(f));
    }
    for (auto& [marca, tables] : rows) {
        const auto e = s.known.find(marca);
        if (e != s.known.end()) put(e->second, tables[0].empty() ? tables[1] : tables[0]);
    }
}

void readStretch(State& s, int32_t marca) {
    s.known.clear();
    s.from = marca;
    s.to = s.from - 1;
    int rows = 0;
    int32_t last = marca;
    std::map<int32_t, contract::EmployeeMonth> known;
    for (auto rs = stravon::Kept(s.conn, s.employees)
                       ->Query({Value(s.context.unit), Value(int16_t(s.context.year)), Value(int16_t(s.context.month)),
                                Value(marca)});
         rs && !rs->Eof(); rs->MoveNext()) {
        ++rows;
        const stravon::DBFields& f = *rs->Fields();
        last = f.Item("Marca")->Value().toInt32();
        contract::EmployeeMonth& e = known[last];
        const Value person = f.Item("Person")->Value();
        if (!e.person && !person.isNull() && !person.isEmpty()) contract::ReadPerson(f, e);
    }
    s.known = std::move(known);
    // A full stretch tells nothing of the employees after its last one.
    s.to = rows < s.stretch ? std::numeric_limits<int64_t>::max() : int64_t(last);
    readMonthTable(s, s.certificates, contract::CertificateOf,
                   [](contract::EmployeeMonth& e, std::vector<contract::Certificate>& rows) {
                       e.certificates = std::move(rows);
                   });
    readMonthTable(s, s.monthRegister, contract::SuspensionOf,
                   [](contract::EmployeeMonth& e, std::vector<contract::Suspension>& rows) {
                       e.suspensions.insert(e.suspensions.end(), rows.begin(), rows.end());
                   });
    // One row an employee: the first, as the routine reads it.
    readMonthTable(s, s.timesheets, contract::TimesheetOf,
                   [](contract::EmployeeMonth& e, std::vector<contract::Timesheet>& rows) {
                       if (!rows.empty()) e.timesheet = rows.front();
                   });
    readMonthTable(s, s.extensions, contract::ExtensionOf,
                   [](contract::EmployeeMonth& e, std::vector<contract::Extension>& rows) {
                       if (!rows.empty()) e.extension = rows.front();
                   });
    if (!s.unitRegister.isEmpty())
        for (auto rs = stravon::Kept(s.conn, s.unitRegister)
                           ->Query({Value(s.context.unit), Value(int32_t(s.from)), Value(lastOf(s))});
             rs && !rs->Eof(); rs->MoveNext()) {
            const stravon::DBFields& f = *rs->Fields();
            auto e = s.known.find(f.Item("Marca")->Value().toInt32());
            if (e != s.known.end()) e->second.suspensions.push_back(contract::SuspensionOf(f));
        }
}

// A stretch is known whole or not at all: a reading that fails leaves nothing known.
void readWholeStretch(State& s, int32_t marca) {
    try {
        readStretch(s, marca);
    } catch (...) {
        s.known.clear();
        s.to = s.from - 1;
        throw;
    }
}

}  // namespace

RunContractDaysScope::RunContractDaysScope(const std::shared_ptr<stravon::DBConnection>& conn, int stretch) {
    State& s = state();
    s = State();
    s.conn = conn;
    s.stretch = std::max(stretch, 1);
}

RunContractDaysScope::~RunContractDaysScope() {
    state() = State();
}

std::optional<int32_t> RunContractDays(const MonthParams& p, int32_t marca) {
    State& s = state();
    if (!s.conn || s.conn != DBConn || stravon::seam::Literal()) return std::nullopt;
    const MonthContext context{InArh, CCod_Unit, p.A_s, p.L_s};
    if (context.month < 1 || context.month > 12) return std::nullopt;
    if (!s.read || !(s.context == context)) begin(s, context);
    if (marca < s.from || marca > s.to) readWholeStretch(s, marca);
    const auto e = s.known.find(marca);
    if (e == s.known.end()) return std::nullopt;
    return contract::ActiveContractDays(s.days, e->second);
}

}  // namespace corvalt::payrun

#include "schema/ContractDaysStretch.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <limits>
#include <utility>
#include <vector>

#include "data/Catalogue.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/DBStatement.h"
#include "platform/value/Value.h"

namespace corvalt::schema::contract {

namespace {

using corvalt::Value;

// The rows of a month table and its archive twin for the employees from one number to
// another: a first column Arh (0 the current table, 1 the twin), then Marca and
// `columns`; "?" for the unit, the year, the month and the two numbers, for each table.
QString monthTable(const stravon::CatalogueSnapshot& catalogue, const QString& name, const char* columns) {
    QStringList parts;
    const QString twin = QStringLiteral("pArh") + name.mid(1);
    for (const auto& [table, arh] : {std::pair{name, 0}, std::pair{twin, 1}}) {
        if (!catalogue.UserTableExists(table)) continue;
        parts << QStringLiteral("SELECT %1 AS Arh, Marca, %2 FROM %3 WHERE Cod_Unit=? AND Anul=? AND Luna=? AND "
                                "Marca BETWEEN ? AND ?")
                     .arg(arh)
                     .arg(QLatin1String(columns), table);
    }
    return parts.join(QStringLiteral(" UNION ALL "));
}

}  // namespace

ContractDaysStretch::ContractDaysStretch(std::shared_ptr<stravon::DBConnection> conn, int stretch)
    : conn_(std::move(conn)), stretch_(std::max(stretch, 1)) {}

void ContractDaysStretch::begin(const Month& month) {
    begun_ = false;
    month_ = month;
    known_.clear();
    from_ = 1;
    to_ = 0;
    days_ = ReadMonthDays(*conn_, month.unit, month.year, month.month);
    const auto catalogue = stravon::CatalogueSnapshot::Of(*conn_);
    // The month's employees (its month rows) a stretch at a time, with their pPerson row.
    employees_ = QStringLiteral("SELECT Ps.Marca AS Marca, Pn.Marca AS Person, Pn.DataUnit AS DataUnit, Pn.DataPlec "
                                "AS DataPlec FROM %1Corvalt Ps LEFT JOIN pPerson Pn ON Pn.Cod_Unit=Ps.Cod_Unit AND "
                                "Pn.Marca=Ps.Marca WHERE Ps.Cod_Unit=? AND Ps.Anul=? AND Ps.Luna=? AND Ps.Marca>=? "
                                "ORDER BY Ps.Marca LIMIT %2")
                     .arg(month.archive ? QStringLiteral("pArh") : QStringLiteral("p"))
                     .arg(stretch_);
    certificates_ = monthTable(*catalogue, QStringLiteral("pFoiBoala"), kCertificateColumns);
    monthRegister_ = monthTable(*catalogue, QStringLiteral("pContracteSuspendate"), kSuspensionColumns);
    timesheets_ = monthTable(*catalogue, QStringLiteral("pCorvalt"), kTimesheetColumns);
    extensions_ = monthTable(*catalogue, QStringLiteral("pExtensii"), kExtensionColumns);
    unitRegister_ = catalogue->UserTableExists(QStringLiteral("pCSTot"))
                        ? QStringLiteral("SELECT Marca, %1 FROM pCSTot WHERE Cod_Unit=? AND Marca BETWEEN ? AND ?")
                              .arg(QLatin1String(kSuspensionColumns))
                        : QString();
    begun_ = true;
}

int32_t ContractDaysStretch::last() const {
    return int32_t(std::min<int64_t>(to_, std::numeric_limits<int32_t>::max()));
}

// The rows of one month table and its twin for the stretch, each read by `parse`: an
// employee's rows of the current table when it holds any, else his rows of the twin,
// handed to `put`.
template <class Parse, class Put>
void ContractDaysStretch::readMonthTable(const QString& sql, const Parse& parse, const Put& put) {
    if (sql.isEmpty()) return;
    using Row = decltype(parse(std::declval<const stravon::DBFields&>()));
    const int tables = int(sql.count(QStringLiteral(" UNION ALL "))) + 1;
    std::vector<Value> keys;
    for (int t = 0; t < tables; ++t)
        keys.insert(keys.end(), {Value(month_.unit), Value(int16_t(month_.year)), Value(int16_t(month_.month)),
                                 Value(int32_t(from_)), Value(last())});
    std::map<int32_t, std::array<std::vector<Row>, 2>> rows;  // by employee: current, twin
    for (auto rs = stravon::Kept(conn_, sql)->Query(keys); rs && !rs->Eof(); rs->MoveNext()) {
        const stravon::DBFields& f = *rs->Fields();
        const int arh = f.Item("Arh")->Value().toInt32() == 0 ? 0 : 1;
        rows[f.Item("Marca")->Value().toInt32()][size_t(arh)].push_back(parse(f));
    }
    for (auto& [marca, tables] : rows) {
        const auto e = known_.find(marca);
        if (e != known_.end()) put(e->second, tables[0].empty() ? tables[1] : tables[0]);
    }
}

void ContractDaysStretch::readStretch(int32_t marca) {
    known_.clear();
    from_ = marca;
    to_ = from_ - 1;
    int rows = 0;
    int32_t lastRead = marca;
    std::map<int32_t, EmployeeMonth> known;
    for (auto rs = stravon::Kept(conn_, employees_)
                       ->Query({Value(month_.unit), Value(int16_t(month_.year)), Value(int16_t(month_.month)),
                                Value(marca)});
         rs && !rs->Eof(); rs->MoveNext()) {
        ++rows;
        const stravon::DBFields& f = *rs->Fields();
        lastRead = f.Item("Marca")->Value().toInt32();
        EmployeeMonth& e = known[lastRead];
        const Value person = f.Item("Person")->Value();
        if (!e.person && !person.isNull() && !person.isEmpty()) ReadPerson(f, e);
    }
    known_ = std::move(known);
    // A full stretch tells nothing of the employees after its last one.
    to_ = rows < stretch_ ? std::numeric_limits<int64_t>::max() : int64_t(lastRead);
    readMonthTable(certificates_, CertificateOf, [](EmployeeMonth& e, std::vector<Certificate>& rows) {
        e.certificates = std::move(rows);
    });
    readMonthTable(monthRegister_, SuspensionOf, [](EmployeeMonth& e, std::vector<Suspension>& rows) {
        e.suspensions.insert(e.suspensions.end(), rows.begin(), rows.end());
    });
    // One row an employee: the first, as the routine reads it.
    readMonthTable(timesheets_, TimesheetOf, [](EmployeeMonth& e, std::vector<Timesheet>& rows) {
        if (!rows.empty()) e.timesheet = rows.front();
    });
    readMonthTable(extensions_, ExtensionOf, [](EmployeeMonth& e, std::vector<Extension>& rows) {
        if (!rows.empty()) e.extension = rows.front();
    });
    if (!unitRegister_.isEmpty())
        for (auto rs = stravon::Kept(conn_, unitRegister_)
                           ->Query({Value(month_.unit), Value(int32_t(from_)), Value(last())});
             rs && !rs->Eof(); rs->MoveNext()) {
            const stravon::DBFields& f = *rs->Fields();
            auto e = known_.find(f.Item("Marca")->Value().toInt32());
            if (e != known_.end()) e->second.suspensions.push_back(SuspensionOf(f));
        }
}

std::optional<int32_t> ContractDaysStretch::days(const Month& month, int32_t marca) {
    if (!begun_ || !(month_ == month)) begin(month);
    if (marca < from_ || marca > to_) {
        // A stretch is known whole or not at all.
        try {
            readStretch(marca);
        } catch (...) {
            known_.clear();
            to_ = from_ - 1;
            throw;
        }
    }
    const auto e = known_.find(marca);
    if (e == known_.end()) return std::nullopt;
    return ActiveContractDays(days_, e->second);
}

}  // namespace corvalt::schema::contract

// The lists of the production output window: the definitions handed to the
// recordset builder (the statement followed by the field settings) and the
// recordsets built from them, with the settings made after creation. Every list
// reads the month context's tables (the archive twins while an archived month is
// consulted) of the unit, year and month in force; the employees lists apply the
// user's work-place and VIP access.
#pragma once

#include <QString>

#include <cstdint>
#include <memory>

namespace stravon {
class DBRecordset;
}

namespace corvalt::output::RealLists {

// Who is looking: a foreman (an empty account for anyone else) sees only the
// records he saved and no amounts.
struct Viewer {
    QString foremanAccount;
    bool foreman() const { return !foremanAccount.isEmpty(); }
};

// The "x07" definitions.
QString EmployeesDefinition();
QString ProductsDefinition();
QString PhasesDefinition(const QString& model);
QString RatesDefinition();
QString PieceRecordsDefinition(int32_t marca, const Viewer& viewer);
QString TimeRecordsDefinition(int32_t marca, const Viewer& viewer);
QString CombinedRecordsDefinition(int32_t marca, const Viewer& viewer);

// The recordsets, with the settings after creation (the choice list of CuReal,
// Imp as yes/no, the cached updates of the rates). The record lists' definitions
// are written to the execution trace first. A failing statement raises.
std::shared_ptr<stravon::DBRecordset> CreateEmployees();
std::shared_ptr<stravon::DBRecordset> CreateProducts();
std::shared_ptr<stravon::DBRecordset> CreatePhases(const QString& model);
std::shared_ptr<stravon::DBRecordset> CreateRates();
std::shared_ptr<stravon::DBRecordset> CreatePieceRecords(int32_t marca, const Viewer& viewer);
std::shared_ptr<stravon::DBRecordset> CreateTimeRecords(int32_t marca, const Viewer& viewer);
std::shared_ptr<stravon::DBRecordset> CreateCombinedRecords(int32_t marca, const Viewer& viewer);

// The employee's realization percentage of the month, shown in the heading of
// the combined list (0 when the row or the value is missing).
double ReadProcReal(int32_t marca);

// The lists of edition 254: the same statements (vacant posts and inactive
// employees listed too; no salary, percentage, import flag or co-workers; the
// settled amount always, the phase's unit beside the records) with the edition's
// captions and widths. Nothing is written to the execution trace.
namespace Quervana {
QString EmployeesDefinition();
QString ProductsDefinition();
QString PhasesDefinition(const QString& model);
QString RatesDefinition();
QString PieceRecordsDefinition(int32_t marca, const Viewer& viewer);
QString TimeRecordsDefinition(int32_t marca, const Viewer& viewer);
std::shared_ptr<stravon::DBRecordset> CreateEmployees();
std::shared_ptr<stravon::DBRecordset> CreateProducts();
std::shared_ptr<stravon::DBRecordset> CreatePhases(const QString& model);
std::shared_ptr<stravon::DBRecordset> CreateRates();
std::shared_ptr<stravon::DBRecordset> CreatePieceRecords(int32_t marca, const Viewer& viewer);
std::shared_ptr<stravon::DBRecordset> CreateTimeRecords(int32_t marca, const Viewer& viewer);
}  // namespace Quervana

}  // namespace corvalt::output::RealLists

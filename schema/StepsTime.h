// The daily timesheet of the client edition 252 as the database keeps it: the
// two parts of a day cell, and the centralisation routine pSP_CentralizarePontaj,
// which turns an employee's daily timesheet of the working month into the month's
// totals of his pay rows.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace stravon {
class DBConnection;
}

namespace corvalt::schema::daycell {

// The hours part of a cell: empty for an empty cell or "0"; with ":" as its 2nd or
// 3rd character the digits before it as a number text ("07:30" gives "7"); "ER"
// when the colon stands further on; empty when it is the first character; without
// a colon the first two characters ("8" gives "8", "CO" gives "CO").
QString Hours(const QString& cell);
// The minutes part: empty for an empty cell; with ":" the characters after it,
// zero-filled on the left to two digits; "00" for a positive whole number; for a
// code the text after its first blank, trimmed, else empty.
QString Minutes(const QString& cell);
// True when the text is made of digits only (and is not empty).
bool IsNumber(const QString& text);
// The leading digits of a text as a number (0 when none).
int32_t LeadingNumber(const QString& text);
// Minutes booked in one cell: 60 x a numeric hours part, plus the minutes part.
int32_t CellMinutes(const QString& cell);

}  // namespace corvalt::schema::daycell

namespace corvalt::schema {

// The name under which the centralisation is registered.
inline constexpr const char* kCentralizarePontaj = "pSP_CentralizarePontaj";

// One month total of the centralisation: the pay table, its column, the value.
struct CentralisedValue {
    QString table;
    QString column;
    double value = 0;
};
// What pSP_CentralizarePontaj writes for the employee in the unit's working month
// (hours worked, unexcused hours, the day columns); none when he has no daily
// timesheet row. A unit without a working month raises.
std::optional<std::vector<CentralisedValue>> CentraliseMonth(stravon::DBConnection& conn, int32_t unit,
                                                             int32_t marca);

// Registers pSP_CentralizarePontaj(unit, marca) in the routine registry (done once
// when the schema library loads; calling it again changes nothing).
void RegisterTimeRoutines();

}  // namespace corvalt::schema

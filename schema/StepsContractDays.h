// The server function Corvalt_ZileContractActiv(unit, year, month, employee, kind):
// the working days of the month that lie within the span of the employee's active
// contract, one number (the column `zile` of the legal statements), the same for
// both kinds (1 for the pension rule, 2 for the health rule of Ordinance 16/2022).
// One routine of the routine registry for the whole system, on both engines.
//
// The working days are the month calendar's (p[Arh]CaLun, TipZ above 0: pCaLun
// first, the archive twin when pCaLun holds no day of the month); a month without any
// calendar row counts its Monday-to-Friday days. The span is the one of pPerson:
// from DataUnit (the hire day at the unit, included) to DataPlec (the leaving day,
// included); a missing date leaves that side open. An employee without a pPerson
// row, hired after the month or gone before it, has 0 days.
#pragma once

namespace corvalt::schema::contract {

inline constexpr const char* kZileContractActiv = "Corvalt_ZileContractActiv";

// Registers the function (done once when the schema library loads).
void RegisterContractDays();

}  // namespace corvalt::schema::contract

// The server function Corvalt_ZileContractActiv(unit, year, month, employee, kind):
// the working days of the month on which the employee's contract was active, one
// number (the column `zile` of the legal statements), the same for both kinds (1 for
// the pension rule, 2 for the health rule of Ordinance 16/2022). One routine of the
// routine registry for the whole system, on both engines.
//
// The working days are the month calendar's (p[Arh]CaLun, TipZ above 0: pCaLun
// first, the archive twin when pCaLun holds no day of the month); a month without any
// calendar row counts its Monday-to-Friday days. The span is the one of pPerson:
// from DataUnit (the hire day at the unit, included) to DataPlec (the leaving day,
// included); a missing date leaves that side open. An employee without a pPerson
// row, hired after the month or gone before it, has 0 days.
//
// Out of the span are the days the contract was suspended (Labour Code art. 50-54):
// - the days of every sick-leave certificate of the month (p[Arh]FoiBoala, D_InFB to
//   D_SfFB; a certificate without its dates by its working days zBu + zBa + zBLNp),
//   and certificate days the timesheet holds beyond them (ZB_LNp + ZB_Uni + ZB_CAS);
// - the register of suspended contracts, the unit's (pCSTot) and the month's
//   (p[Arh]ContracteSuspendate), from DataStart to the day before DataRevenire, or
//   to DataEnd when he has not returned; a secondment from another employer
//   (type 8) suspends that employer's contract and takes nothing off here;
// - the timesheet's unpaid leave and leave for studies (ZCFS_CV + ZCFS_FV +
//   ZStudii) beyond the register's unpaid and training leave, and its technical
//   unemployment (ZSoTeh) beyond the register's;
// - the whole days of a strike (OreGreva over the contract's hours a day Ore_Zi).
// Unexcused absences and excused hours are days of an active contract.
//
// The routine reads the employee's rows and counts them with ActiveContractDays
// (schema/ContractDays.h), which the payroll run calls too over the rows it reads for
// many employees at once.
#pragma once

namespace corvalt::schema::contract {

inline constexpr const char* kZileContractActiv = "Corvalt_ZileContractActiv";

// Registers the function (done once when the schema library loads).
void RegisterContractDays();

}  // namespace corvalt::schema::contract

// The seniority certificate (type 5) on the window's Tabulor3, and the server routine
// that gathers the employee's history of changes for it.
#pragma once

#include <QString>

#include <cstdint>
#include <memory>

#include "lists/certificates/mod_LsAdev.h"

namespace stravon {
class DBConnection;
class DBRecordset;
}  // namespace stravon

namespace corvalt::lists::mod_LsAdev {

// Fills the template on Tabulor3 for the employee of the grid's current row, opens the
// preview and takes out again the rows it added for the history.
void LsAdevVechime(AdevWindow& window, const BuilderCall& call);
void RegisterLsAdevVechime();

// The employee's history rows, read from the table the routine leaves on DBConn and
// dropped right after; null after a failure (reported).
std::shared_ptr<stravon::DBRecordset> GetRcsAdeverintaVechime(int32_t marca);

// The name of the connection's temporary history table of an employee number; empty
// for a number that is not a positive whole number.
QString HistoryTableName(const QString& marca);

// Corvalt_CumulareDateAdeverintaVechime(unit, marca): the history of one employee in
// the temporary table HistoryTableName(marca) of the calling connection, made again at
// every call. From the employee's month rows (pCorvalt and pArhCorvalt, the working
// table winning for a month both hold), oldest first:
//   - one entry "Angajare" dated the hire date (pPerson.DataUnit), with the function,
//     work place and base salary of the first month row;
//   - one entry for each later month whose function, work place or base salary differs
//     from the month before, dated the first day of that month; `modificare` names
//     the changes: "Modificare " and "functie", "loc de munca", "salar" joined by ", ";
//   - `functia` and `locmunca` the names of that month (pFunctii, pLocMunca or their
//     archive twins; the code when the month has no name), `salar` the base salary,
//     `spor` 0 (the month rows keep no separate fixed bonus);
//   - on the first entry: `dataven` the hire date as "dd.mm.yyyy", `dataplec` the
//     leaving date (empty while employed), `artplec` the leaving article,
//     `zilenemotivate` the unexcused days of every month (ZLipsa plus OreNemot over
//     the hours of a day, rounded), `zilefaraplata` the unpaid leave days (ZCFS_FV).
// No month row: an empty table. Raises 5 for an employee number that is not valid.
void RegisterHistoryRoutine();

}  // namespace corvalt::lists::mod_LsAdev

// The daily timesheet row of an employee (p[Arh]PontZi: one text cell a day p1 ..
// p31, the lock Lkd, the author Oper) and the routines that the daily windows, the
// monthly timesheet, the personal-data, pay-data and sick-leave windows and the
// payroll run share: the reads of the row, its creation, marking and removal when
// an employee is opened in a month, the checks of a new hire or leaving date, the
// parsers of a day cell and the generation of the month for every employee.
//
// Marks the program writes by itself: "--" a free day, "OB" a paid free day of the
// calendar (not inside a suspension of the contract), "NL" a working day outside the
// contract, and the empty text after the month's last day. A locked row (Lkd not 0)
// is never marked.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

#include "platform/value/Value.h"
#include "shell/DailyTimesheetLink.h"
#include "time/daily/DailyRowSave.h"
#include "time/daily/mod_PontZiCaLun.h"

namespace stravon {
class DBRecordset;
}

namespace corvalt::time::mod_PontZi {

// Monday 1 .. Sunday 7.
int16_t GetZiSapt(const corvalt::Date& aData);

// Every column of the employee's row of the month (empty when he has none); null
// after a failure (logged).
std::shared_ptr<stravon::DBRecordset> GetRcsPontZiOm(int16_t aAnul, int16_t aLuna, int32_t aMarca);
// True when the employee has a row in the month. Raises. (Also called ExistPontZiOm.)
bool ExistaPontZiOm(int16_t aAnul, int16_t aLuna, int32_t aMarca);
// The rows of every employee of the working month with Nume_Pren and Ore_Zi of the
// month row, ordered by Marca, limited to the employees the user may see; null after
// the error box.
std::shared_ptr<stravon::DBRecordset> GetRcsPontZi();

// True when the employee's row belongs in the month: he has a payroll row in the
// working month and his contract overlaps the month. Raises. (Also called
// AngajatInLuna.)
bool EsteActivInLuna(int16_t aAnul, int16_t aLuna, int32_t aMarca, const corvalt::Value& aDataUnit,
                     const corvalt::Value& aDataPlec);
// Creates and marks, or removes, the employee's row of the month and then of the
// month after it (when that month has a calendar). Raises what the marking of the
// days outside the contract raises.
void PutPontZiMarca(int16_t aAnul, int16_t aLuna, int32_t aMarca, const corvalt::Value& aDataUnit,
                    const corvalt::Value& aDataPlec);

// The empty row (key and Oper); false after the error box.
bool InsPontZiOm(int16_t aAnul, int16_t aLuna, int32_t aMarca);
// False after the error box.
bool DelPontZiOm(int16_t aAnul, int16_t aLuna, int32_t aMarca);
// "--" (or "OB" on a paid free day outside a suspension) into the empty cells of the
// free days of the calendar aRcsCaLun; an error box on failure, the cells written so
// far stay.
void PutZileLibere(int16_t aAnul, int16_t aLuna, int32_t aMarca, const std::shared_ptr<stravon::DBRecordset>& aRcsCaLun);
// "NL" (working day) or "--" (free day) into the days outside the contract, then the
// empty text after the month's last day; nothing when both dates are missing or the
// row is locked. Raises (a missing row too). (Also called PutZileNeangajat.)
void PutZileNelucrate(int16_t aAnul, int16_t aLuna, int32_t aMarca, const corvalt::Value& aDataUnit,
                      const corvalt::Value& aDataPlec, const std::shared_ptr<stravon::DBRecordset>& aRcsCaLun);

// True when no presence is recorded before (after) aZi in the working month, or the
// next one when aLunaUrm is not 0; aZi 0 examines the whole month. A cell passes when
// it is empty or "--", "NL" or "NA" (any case). True without a row; false after a
// failure (logged).
bool ChecPontZi_DataUnit(int32_t aMarca, int16_t aLunaUrm, int16_t aZi);
bool ChecPontZi_DataPlec(int32_t aMarca, int16_t aLunaUrm, int16_t aZi);

// The hours part of a day cell ("8:30" gives "8", "123:00" "ER", "CO" "CO").
QString GetOrePontZi(const QString& aText);
// The minutes part ("8:5" gives "05", "8" "00", "CO" empty, "CO 4" "4").
QString GetMinPontZi(const QString& aText);
// True when the text is a number (VB's IsNumeric on a day cell: blanks around it
// allowed, "." as the decimal point).
bool IsNumeric(const QString& aText);

// Writes the 31 cells into the employee's row of the working month in one statement
// inside a transaction through the month's door (refused: the clerk told, false,
// nothing written); false after the error box (rolled back), a row not met being an
// error too.
bool UpdPontZiOm(int32_t aMarca, const QStringList& aZile);
// The same over the row as the daily timesheet showed it (`row`, DailyRow read): a
// row changed since is asked about (`name` names the employee) and saving anyway
// writes only the days this clerk changed; `row` is then the row as saved.
DailySave UpdPontZiOm(shell::WatchedRow& row, int32_t aMarca, const QStringList& aZile, const QString& name);

// Every employee of the working month: the activity flag, the row of the month and
// of the next one, the centralisation "pSP_CentralizarePontaj", each employee in one
// unit of work. The first failure ends the loop (error box, false); the employees
// before it stay processed.
bool GenPontZiAll();

// Prepares a month-calendar record set for a grid.
void PrepRcsCaLun(const std::shared_ptr<stravon::DBRecordset>& aRcs);

// The link through which the other areas reach these routines.
std::shared_ptr<corvalt::DailyTimesheetLink> MakeLink();

}  // namespace corvalt::time::mod_PontZi

// The list of an employee's medical certificates (type 2) over the last N months,
// drawn from code on the window's Tabulor1 in landscape: the employee's box with his
// paid and calendar days, two lines per certificate (the employer's part, then the
// insurance fund's), the days per indemnity code, the chosen signers. The records and
// the blocks' drawing are those of the detailed sick-leave list (modLsStatisSickDetail.h).
#pragma once

#include <QString>

#include <memory>

#include "lists/statistics/modLsStatisSickDetail.h"
#include "lists/certificates/mod_LsAdev.h"
#include "platform/value/Value.h"

namespace stravon {
class DBRecordset;
}
namespace corvalt::print {
class TabulorGrid;
}

namespace corvalt::lists::mod_LsAdev {

// The period text of the heading: from S, the first day of the range, to E, its last
// day; the joining date `joined` replaces S when it is later. The range is the
// `months` months before the working month `working` (year x 12 + month), or up to it
// with `including`.
QString PeriodTextCM(int working, int months, bool including, const corvalt::Value& joined);

// The list's columns: the detailed list's 23, each 6 x (characters + 1) wide.
void SetColoaneCM(corvalt::print::TabulorGrid* g);
// The employee's box in rows `row` and `row` + 1, name and CNP in Arial Narrow 10 bold.
void PutAntetAngCM(corvalt::print::TabulorGrid* g, int row, const QString& name, const QString& cnp, int paidDays,
                   int calendarDays);
// The table heading in rows `row` + 1 and `row` + 2.
void PutCapTabelCM(corvalt::print::TabulorGrid* g, int row);
// The current certificate's days added under its code.
void AddSumeCodCM(stravon::DBRecordset& rs, modLsStatis::SickCodeTable& sums);
// The days per code in rows `row` + 1 to `row` + 3.
void PutTotalCodCM(corvalt::print::TabulorGrid* g, int row, const modLsStatis::SickCodeTable& sums, int paidDays,
                   int calendarDays);

// Draws, previews and clears the list of the employee on the grid's current row.
void LsAdevListaCM(AdevWindow& window, const BuilderCall& call);
void RegisterLsAdevListaCM();

}  // namespace corvalt::lists::mod_LsAdev

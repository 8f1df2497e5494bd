// The twelve-month summary of the unit (list type 256, "Centralizator pe 12 luni"):
// one line per summary item, one column per month and a total column, computed by
// the database routine HR_Centralizator_perioada into hr_centralizator and drawn,
// shown and deleted again by the list.
//
// HR_Centralizator_perioada(list, unit, month number) writes, into the temporary
// table hr_centralizator of the connection it runs on (made when missing; the lines
// of the same list number replaced), these lines over the twelve months that end
// with the month number (year × 12 + month; 0 stands for the unit's working month),
// l1 the oldest month, l12 the newest, read from the working month's tables for the
// unit's working month and from the archive tables for the others. Every line counts
// the month rows of the unit whose employee is active (InAct 0) and not a vacant post
// (a number up to the Vacant limit of the month's pCfgExt row, when it has one):
//   1 "Numar salariati"       the number of such rows; total: their average over the
//                             months that have any, to two decimals
//   2 "Castig brut"           CastigBrut
//   3 "Contributii salariat"  CiCAS + CiAsS + CiSom
//   4 "Impozit"               Impozit
//   5 "Venit net"             CastigBrut - CiCAS - CiAsS - CiSom - Impozit
//   6 "Rest de plata"         RestPlata + RestPlCard (the card part of the extension row)
// lines 2 to 6 being the month's sums and their total the sum of the twelve months;
// a month without rows holds 0.
#pragma once

#include <QString>

namespace corvalt::lists::modLsStatis {

inline constexpr const char* kSummaryProcedure = "HR_Centralizator_perioada";

// Registers the routine with the data layer (done once when the library loads).
void RegisterSummaryProcedure();

// The month number the routine receives: 0 with DBCheckPePerioada ticked, else the
// working month (DBck_InclusLC ticked) or the month before it.
int SummaryMonthNumber();
// The month number of the last column: the unit's working month for number 0.
int SummaryLastMonth(int monthNumber);
// A month header: "Luna: ", the month and the year each with a blank for the sign,
// joined by ".".
QString SummaryMonthHeader(int monthNumber);

void LsStatisCentralizator();

}  // namespace corvalt::lists::modLsStatis

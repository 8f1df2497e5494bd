// Corvalt_DifPontajZilnicCumulat(unit): the employees of the unit's working month
// whose daily timesheet disagrees with the cumulative (monthly) one, one row per
// employee and per month column that differs, with Marca, Nume, TipPontaj (the
// column's name), ValPontajZilnic and ValPontajCumulat.
//
// The daily value of a column is what the timekeeping of the unit writes into
// it: in edition 252 the centralisation of the daily timesheet (pPontZi, through
// CentraliseMonth, for the employees who have a daily row); otherwise what the
// presence register writes back from the presence rows of the month (pDPontZi):
// hours worked, piece and direct hours, the day counts of the codes and the
// excused and unexcused absences as hours of the daily hours. The cumulative
// value is the stored column of pCorvalt or pExtensii.
//
// The routine fills the temporary table tDifPontajZilnicCumulat of the
// connection it runs on and returns its rows ordered by employee number, so that
// a statement on the same connection can read them again.
#pragma once

#include <QString>

namespace corvalt::schema {

// An SQL condition, the same on both engines: the text expression, trimmed, is
// made of digits only (and is not empty), so that a CAST of it cannot fail.
QString DigitsOnlySql(const QString& expr);

inline constexpr const char* kDifPontajZilnicCumulat = "Corvalt_DifPontajZilnicCumulat";
inline constexpr const char* kDifPontajTable = "tDifPontajZilnicCumulat";

// Registers the routine (done once when the schema library loads).
void RegisterDifPontajRoutine();

}  // namespace corvalt::schema

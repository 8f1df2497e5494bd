// The statements tied to particular legal rules, each a flat list of the month's
// employees drawn into the list window's grid with a fixed layout: the persons whose
// gross earnings stay below the minimum wage of their insured type
// (LsStPlSubSalMin) and the persons of the minimum-base rule of Ordinance 16/2022
// (LsStPlOrd16), the tax-exempt persons of OUG 3/2018 (LsStPlOUG3ScutImp) and the
// pension bases of OUG 3/2018 and OUG 8/2018 (LsStPlOUG8).
#pragma once

#include <QString>

namespace corvalt::lists::modLsStPl {

void LsStPlSubSalMin();
// The persons of the minimum-base rule of Ordinance 16/2022 in the month; the days of
// active contract come from Corvalt_ZileContractActiv, computed for the month's
// employees before the statement into a temporary table that the statement joins.
void LsStPlOrd16();
// The persons with a December 2017 net on record (the tax exemption of OUG 3/2018).
void LsStPlOUG3ScutImp();
// The pension bases of OUG 3/2018 and OUG 8/2018 of the persons with certificates.
void LsStPlOUG8();

// The days worked of the minimum-wage statement, as an SQL expression on the pay
// row Ps and its extension Pe: the hours of the variant over the hours per day
// (rounded to a whole number; 0 without hours per day) plus the leave, family-event,
// study, secondment, child-care and telework days. The hours are OreEfLuc, OreInvo,
// ODeleg and orereduse where the unit keeps no piece-rate hours apart (or the
// database says D112 takes them together, `together`); otherwise the piece-rate and
// time-rate hours with OreInvo, odeleg and orereduse, and up to 2018-02 the overtime
// hours too.
QString SubSalMinDays(bool together, int year, int month);

// Registers the statements with the dispatcher (done once when the library loads).
void RegisterLegalStatements();

}  // namespace corvalt::lists::modLsStPl

// The flat lists that the grid fills itself from the database over a connection of
// its own, one row per employee or per day: the head count per day of the month
// behind the disabled-persons quota (LsStNrMedHandipeZile) and the staffing table
// (LsStStatDeFunctii).
#pragma once

#include <QString>

#include <cstdint>

namespace modLsStPl {

void LsStNrMedHandipeZile();
void LsStStatDeFunctii();

// The staffing table of a month as a derived table with the alias given, one row per
// pay row of p[Arh]Corvalt (vacant posts too: they are posts of the table), limited
// to the work place and the payment commission when they are above 0: Marca, Nume,
// Functie, LocMunca, salbz0 to salbz29 (the base-salary components of
// p[Arh]Extensii), salarfunctie (SalBaza, the base salary with its components),
// sum_sp0 to sum_sp29 (the allowances at their full monthly value, Sum_Sp) and
// salarTotal (the base salary and the allowances).
QString StatDeFunctiiSit(int64_t unit, int year, int month, bool archived, int workPlace, int commission,
                         const QString& alias = QStringLiteral("xxx"));

// Registers the lists with the dispatcher (done once when the library loads).
void RegisterFlatLists();

}  // namespace modLsStPl

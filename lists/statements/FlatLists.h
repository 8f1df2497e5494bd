// The flat lists that the grid fills itself from the database over a connection of
// its own, one row per employee or per day: the head count per day of the month
// behind the disabled-persons quota (LsStNrMedHandipeZile) and the staffing table
// (LsStStatDeFunctii).
#pragma once

#include <QString>

#include <cstdint>

namespace corvalt::print {
class TabulorGrid;
}

namespace corvalt::lists::modLsStPl {

void LsStNrMedHandipeZile();
void LsStStatDeFunctii();
void LsStPlXls();
void LsStPlFBContrib();

// The certificates' contributions by period: FNI_FoiBoala_Contrib before 2018-01,
// FNI_FoiBoala_Contrib_2024 from 2024-01, in between FNI_FoiBoala_Contrib_2018_OUG8
// when the OUG 8 rule object exists (`oug8`), else FNI_FoiBoala_Contrib_2018.
QString FoiBoalaContribFunction(int year, int month, bool oug8);

// The certificates of the month with the indicative contributions on them, one row
// per employee with certificates, a derived table with the alias xxx, by the rules of
// the function named (FoiBoalaContribFunction): Marca, Nume, Zile, Lei, BazaCAS, CAS,
// Impozit, DD (the non-taxable amount), then the same for the insurance's part
// (LeiAsig, BazaCASAsig, CASAsig, ImpozitAsig) and the employer's (LeiUnit,
// BazaCASUnit, CASUnit, ImpozitUnit); from 2024 the health base and contribution
// (BazaCASS, CASS) follow; the OUG 8 function ends with its pension rate (ProcCASOUG8),
// a rate, not an amount. `tail`, when not empty, is a condition on these columns and
// on the ones the list window's filters name (Cod_Acti, CoSF, Cod_LocM, TipAnga,
// TipContr, Cod_SSEc, Cod_Func, codbanca, VIP), each with the prefix "XXX.".
//   The base is the average-salary base of the days before 2018
//   (GCf_SalMed × GCf_PCastigMed % × days / GCf_ZiNorm), the amount paid from 2018;
//   CAS at GCf_C_CASin, CASS at GCf_Ca_AsS, each rounded to a whole number; the tax
//   16 % before 2018 (a negative tax kept) and 10 % after (none below 0) of the amount
//   less the contributions and the non-taxable amount.
QString FoiBoalaContrib(const QString& function, int64_t unit, int year, int month, const QString& infix,
                        const QString& tail = QString());

// The payroll statement of the month as one row per employee (active, not above
// GCf_Vacant), a derived table with the alias Ps so that the filter tail of the list
// window applies to it: Marca, Nume, the amounts of the extended statement (base
// salary, hours, SalBz0 to SalBz9 the base-salary components in use, in slot order,
// prorated to the hours worked; Lei_Sp, Sum_Sp, pr_Sp and ore_Sp of the thirty
// allowance slots; "Comisii examinare", "Stimulente", "alte fond.", "prima vacanta",
// "lei deleg."; gross, contributions, tax, advance and rest to pay) and the columns
// the filter tail names (Cod_Acti, CoSF, Cod_LocM, TipAnga, TipContr, Cod_SSEc,
// Cod_Func, codbanca, VIP). `infix` is "Arh" for an archived month.
QString StatPlataExtISBZEF5(int64_t unit, int year, int month, const QString& infix);

// Names and takes out the configurable columns of the filled flat statement: the
// allowance slots by their screen names (a slot without a name loses its four
// columns, the percentage and hours columns go where the slot has none), the
// components SalBz0 to SalBz9 by the report names in slot order (the columns after
// the last name go), and the optional columns that the unit does not use.
void SetCapLsStPlXls(corvalt::print::TabulorGrid* grid);

// The first day of the month in context as the statement functions take it: an SQL
// text of the year, the month without a leading zero and "01" ('2024-5-01').
QString MonthStartText();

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

}  // namespace corvalt::lists::modLsStPl

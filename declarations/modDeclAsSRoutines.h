// The database routines of the health-insurance and sick-leave declarations, written
// once in C++ and registered when the library loads: the procedures and the
// table-reading functions with the routine registry (data/RoutineRegistry.h), called
// by name through stravon::CallProcedure / CallFunction on the caller's connection,
// inside its transaction, on either engine; the pure per-row functions with
// stravon::RegisterSqlFunction, written in the statements by their bare names.
//
// "The month tail" of the procedures is (unit, year, month, arh): the declared month,
// and the archive flag (non-zero reads and writes the pArh twins: p[Arh]XAs3a,
// p[Arh]Corvalt, p[Arh]PersIn, ...; pPerson is always the working table). A missing or
// non-numeric argument raises 13, a wrong number of arguments 450.
#pragma once

#include <QString>

namespace corvalt::declarations {

namespace modDeclAsSRoutines {

// (tail): one insured row of p[Arh]XAs3a per employee that GetNrAsigAsS counts (the
// pay row with its p[Arh]Extensii row, ScutAsSA 0, InAct 0, Marca not above
// GCf_Vacant): Marca; CNP, Nume, Prenume, Cod_CAsS (CodCasaSan) of pPerson (empty
// without a personal row); Ang = DataUnit, Pl = DataPlec; CtgAs 1; SDL = SVL = the
// employee's health contribution of the month (CiAsS), and SDT = SVT the same from
// 2006-01 to 2007-09 (0 otherwise); Baza = Baza_CiAsS; CAS_Asig the fund's Codif of
// p[Arh]CaseAsS (empty when the fund is not in the month's list). The vacant-post limit
// is the month context's (GCf_Vacant).
inline constexpr const char* kPrelAsSAsig = "SP_CORV_PrelAsSAsig";

// (tail): one co-insured row of p[Arh]XAs3b per p[Arh]PersIn person of the month with
// InDecAsS 1 whose employee has an insured row in p[Arh]XAs3a: CNPC = CNP_PersIn,
// NumeC and PrenumeC in capitals (FN_CORV_Majuscule), TipCoAs 1 for CtgAsig 1 (spouse),
// 2 for CtgAsig 2 (parent), else 0.
inline constexpr const char* kPrelAsSCoAs = "SP_CORV_PrelAsSCoAs";

// (tail): no two insured rows of the month keep one personal code. Of the rows that
// share a code, the one with the lowest Marca (then the lowest Id) is kept: it receives
// the sums of the others' SDT, SDL, SVT, SVL and Baza, and the others are deleted. Their
// co-insured and certificate rows move to the kept row's Marca, and so does their
// contribution-period row, which is dropped instead when the kept person has one of
// their own; rows of a Marca that another remaining insured row still carries (the
// hand-entered persons share Marca 0) stay where they are. Rows without a code, and the
// other months, stay as they are.
inline constexpr const char* kEliminareDuplicate = "SP_DeclAss_EliminareDuplicate";

// (unit, year, month, norm, marca, arh): the days worked of the employee and his paid
// leave (schema/DeclarationDays.h: the day box where the timesheet keeps days, else the
// hours over the hours a day), kept between 0 and the norm; 0 without a pay row. The take-over writes
// the same rule into its certificate statement (ZileLucrateSql), per row; the function
// answers for one employee.
inline constexpr const char* kGetZLAsS = "FN_GetZLAsS";

// (unit, year, month, CuDetFB, arh): the sick-leave indemnities of the month borne by
// the FAAMBP fund, modBzClcUnit::Get_FAAMBP over the month with GCf_CuDetFB taken from
// the argument. It reads the month context's configuration and answers only for the
// month in context (CCod_Unit, GCf_A_s, GCf_L_s, InArh): another month raises 5.
inline constexpr const char* kGetTotLeiFBdinFAAMBP = "FN_CORV_GetTotLeiFBdinFAAMBP";

// SQL function (period, CtgAs) -> text: the short code of the insured person's category
// in the choice list of the period: from 24111 (2009-03) "S", "CT", "CM", "AM", "SS",
// "SOM", "CIC", "DIS", "DCM", "TAS", "SCS" for 1 to 11; from 24094 to 24110 "S", "CT",
// "CM", "AM" for 1 to 4; from 24073 to 24093 "S", "ACC", "CM" for 1 to 3; 0, a code
// outside the list or a period before 24073 an empty text.
inline constexpr const char* kGetTipAsig = "FN_CORV_GetTipAsig";

// SQL function (TipCoAs) -> text: the co-insured person's type as the 2007-10 annex b
// file carries it: 1 (spouse) "S", 2 (parent) "P", anything else (0, undefined) an
// empty text.
inline constexpr const char* kGetTipCoAs = "FN_CORV_GetTipCoAs";

// SQL function (text) -> text: the text in capitals, the Romanian letters included
// (SQLite's own upper() knows only the Latin letters without diacritics).
inline constexpr const char* kMajuscule = "FN_CORV_Majuscule";

// The short category code of FN_CORV_GetTipAsig, computed in C++.
QString TipAsig(int period, int ctgAs);
// The annex b type code of FN_CORV_GetTipCoAs.
QString TipCoAs(int tipCoAs);

// The days-worked rule of FN_GetZLAsS on a pay row of alias `pay` already joined into
// a statement, its paid leave read from the extension table `extensions` of the same
// month: an SQL expression.
QString ZileLucrateSql(const QString& pay, const QString& extensions, int norm);

// Registers (again) every routine above; done once when the library loads.
void RegisterDeclAsSRoutines();

}  // namespace modDeclAsSRoutines

}  // namespace corvalt::declarations

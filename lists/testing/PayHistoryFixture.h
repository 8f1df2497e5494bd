// The list fixture's archived year for the pay-history sheet: the twelve months of
// 2023 for three employees, read with the working month January 2024 in context
// (so the n months before it are archived months of 2023).
//
//   Popescu Ion 1: main employment (TipAnga 0) with personal deductions, all twelve
//     months; piece-work amounts (LeiAcord, LeiRegie, ProcReal) in every month.
//   Ionescu Maria 2: secondary employment (TipAnga 1), all twelve months.
//   Stan Gheorghe 6: leaves at the end of September: his rows of October to
//     December are inactive (InAct 1).
//
// Amounts of month m (1 to 12), the same for the three unless said: SalBaza 3000,
// SalEfLuc 2000 + m, LeiReal 100 × m, LeiAcord 10 × m, LeiRegie 20 × m, ProcReal
// 90 + m, Brut 4000 + m, RestPlata 2500 + m, Lei_Sp12 50 + m, Lei_Sp1 7, PremVac
// 300 in August only, every other amount 0; Ore_Zi 8, Ore_Normat 168, OreEfLuc 160,
// OreInvo 0, ZEvFam 0, zConc m, ZB_Uni 1, ZB_CAS 2; Retea 1, TipContr 0, CfDedC
// 0.50, NrPrsIntr 2, CuDeduceri 1 (Popescu), 0 (the others).
//
// Configuration of 2023 (pArhCfgSBzSp, pArhCfgExt): bonus slots 1 ("Sp.unu") and
// 12 ("Sp.doisprezece") both named; slot 12 active in every month, slot 1 in
// none. Switched on in one month only: the vacation bonus (CuPremVac, August) and
// the piece work (CuAcoReg, March).
#pragma once

#include <QString>

namespace stravon {
class DBConnection;
}

namespace corvalt::lists::liststesting {

inline constexpr int kHistoryYear = 2023;
inline constexpr int kHistoryWorkingYear = 2024;
inline constexpr int kHistoryWorkingMonth = 1;

// One archived month row of an employee: what the sheet reads.
struct HistoryMonth {
    int marca = 1;
    int year = kHistoryYear;
    int month = 1;
    int tipAnga = 0;
    int inAct = 0;
    int cuDeduceri = 0;
    double oreZi = 8;
    double oreEfLuc = 160;
    int retea = 1;
    double salBaza = 3000;
};

// The archived year of 2023 over the list fixture (PopulateLists first).
void PopulatePayHistory(stravon::DBConnection& conn);
// Writes one month row (pay row, extension row and archived personal data) with the
// amounts of the header for its month, replacing the employee's row of that month.
void WriteHistoryMonth(stravon::DBConnection& conn, const HistoryMonth& m);
// The context of the sheet's tests: unit 1, working month January 2024 (not
// archived), no access limit, the code lists of the sheet (employee types, contract
// types, networks) and the bonus names of the configuration.
void UsePayHistoryConfiguration();

}  // namespace corvalt::lists::liststesting

// The two database procedures of the pension declaration's take-over, written once in
// C++ and registered with the routine registry when the library loads; the take-over
// calls them by name through stravon::CallProcedure inside its own transaction, on
// either engine. Both work on the insured rows p[Arh]XA11 of one month (the archive
// flag non-zero reads the twin) and return no rows. A missing or non-numeric
// argument raises 13, a wrong number of arguments 450.
#pragma once

namespace corvalt::declarations {

namespace modDecCASProcedures {

// (unit, year, month, arh): no two rows of the month keep one personal code. For each
// code held by several rows, the row with the lowest ID receives the sums of the
// others' day columns (NN, DD, SS, PP, PPD, PPS, PPT, TT, PPBASS, PPCAS, PPFAAMBP,
// NrZ_CFP), income columns (TV, TVN, TVD, TVS), contributions (CASAT, CASTOT) and
// benefits (BASS, FAAMBP, AjutDeces), and the others are deleted; its other columns,
// the rows without a code and the rows of other months stay as they are.
inline constexpr const char* kEliminareDuplicate = "SP_DeclCAS_EliminareDuplicate";

// (unit, year, month, arh, norm): changes day counts only. A row whose NN + DD + SS +
// PP + PPD + PPS + NrZ_CFP exceeds the norm loses the excess from NN, then DD, then SS
// (none below 0; the benefit days are never touched) and gets its TT again as that
// sum; every other row stays as it is.
inline constexpr const char* kCorrectZileLucr = "SP_DeclCAS_CorrectZileLucr";

// Registers (again) both procedures; done once when the library loads.
void RegisterDeclCASProcedures();

}  // namespace modDecCASProcedures

}  // namespace corvalt::declarations

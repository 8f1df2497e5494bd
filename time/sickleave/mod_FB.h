// The sick-leave certificate types: the 24 type indexes (CodBoala), their indemnity
// codes, the payment row of the unit's type matrix (GCf_PrFB(0/1/2, row): the
// percentage, the employer pays, the fund pays) and the two type lists of the
// certificate window.
#pragma once

#include <QString>

#include <cstdint>

namespace corvalt::time::mod_FB {

// Type indexes 0 to 23; 0 to 11 exist at both detail levels, 12 to 23 only at the
// detailed one.
inline constexpr int16_t kNrTipuriFB = 24;
inline constexpr int16_t kTipICop = 1;  // child care, code "00"

// The payment rows of the type matrix.
inline constexpr int16_t kNrRanduriFB = 18;
// The rows of an ordinary illness by the episode's length, from August 2025.
inline constexpr int16_t kRandOb8_14 = 16;
inline constexpr int16_t kRandOb1_7 = 17;

// Months compared as year x 12 + month.
inline constexpr int32_t kIulie2007 = 24091;
inline constexpr int32_t kIanuarie2011 = 24133;
inline constexpr int32_t kIulie2025 = 24307;

// The indemnity code of a type index; empty outside 0 to 23.
QString GetCodIAS(int16_t aCodBoala);

// The payment row of a certificate, as a decimal text ("0" to "17"): index 0 by the
// working month and, from August 2025, by the episode's calendar days; 6, 7, 8 go to
// row 11 with the emergency flag. The opinion flag is taken and not used. An index
// outside 0 to 23 gives row 0.
QString GetRandFB(int16_t aCodBoala, int16_t aAviz, int16_t aUrgMC, int32_t aZileTotale);
// The same as a whole number, the form the readers of the matrix use.
int16_t RandFB(int16_t aCodBoala, int16_t aAviz, int16_t aUrgMC, int32_t aZileTotale);

// The indemnity code a stored certificate counts with: its own, unless empty or
// blank, then the code of its type index.
QString CodIASEfectiv(const QString& aCodIAS, int16_t aCodBoala);

// The choice list of the simple level (indexes 0 to 11) and of the detailed level
// (grouped by indemnity code; 22 and 23 only with GCf_Ordin1166Din2022 = 1).
QString ListaTipuriSimpla();
QString ListaTipuriDetaliata();

// What the type allows on the certificate's boxes. The opinion box: types 6, 7, 8,
// 11, 15, 16, 17, 18 (else it is cleared). The emergency box: open and clear for 6,
// 7, 8, open and ticked for 11, 15, 16, closed and clear for the others. The
// no-indemnity box: type 1 only (else cleared).
bool AvizPermis(int16_t aCodBoala);
struct StareUrg {
    bool permisa = false;
    int16_t valoare = 0;
};
StareUrg UrgPermisa(int16_t aCodBoala);
bool CFPPermis(int16_t aCodBoala);
// The emergency code field (type 4) and the contagion code field (types 5, 9, 12,
// 20): shown from August 2007 at the detailed level.
bool AfisCodUrg(int16_t aCodBoala);
bool AfisCodContag(int16_t aCodBoala);
// The type the emergency box turns a type into: ticked 6, 7, 8 give 11, 15, 16;
// cleared 11, 15, 16 give 6, 7, 8; any other type stays.
int16_t TipDupaUrg(int16_t aCodBoala, bool aBifat);

}  // namespace corvalt::time::mod_FB

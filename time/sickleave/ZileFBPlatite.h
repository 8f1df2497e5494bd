// The database's day functions of the certificates, written once in C++ and
// registered by name for both engines:
//   GetNrZileFBPlatite(mode, unit, year, month, start, end, InContin, Se_CCMi,
//                      Nr_CCMi, Se_CCM, Nr_CCM, employerPays, CodIAS)
//   GetNrZileFBPlatite_202602(the same, TaiePrimaZiToateCM, TaiePrimaZiLucratoare)
//   ExceptieOUG91Din2025(CodIAS, LocPrescriere, ProgramNational)
// Mode 0 gives the certificate's working days W in the unit's month calendar
// (TipZ = 1, days of the start and end dates); mode 1 the employer's days: 0 when
// the employer does not pay, else what is left of the episode's employer days, at
// most W: five, three for an accident at work, on the way to or from work, or an
// occupational disease (codes 02, 03, 04). The dated form leaves the first day unpaid: for a certificate that
// continues none, or for a continuation starting on or before 2026-05-18 when every
// certificate loses its first day, and then only when the first day is a working
// day or every first day is cut; mode 1 loses that day only when it falls in the
// employer's part (W at most 5, the employer paying). The exception is 1 for a
// patient of a national health programme, one prescribed in hospital (place 2) and
// every kind whose first day the law keeps (schema/CertificateKinds.h: all but the
// temporary incapacities 01, 05, 06, 12, 13, 14).
#pragma once

#include <cstdint>

#include <QString>

namespace corvalt::time::mod_FB {

inline constexpr const char* kFnZilePlatite = "GetNrZileFBPlatite";
inline constexpr const char* kFnZilePlatite202602 = "GetNrZileFBPlatite_202602";
inline constexpr const char* kFnExceptie = "ExceptieOUG91Din2025";

// Registers the three functions (once).
void RegisterZileFB();

}  // namespace corvalt::time::mod_FB

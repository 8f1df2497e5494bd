// The routines of the client edition 252 (GCf_ModCReal 252, daily mode 2) beyond
// the standard daily timesheet: the month's activity flag InAct from the hire and
// leaving dates, the days and minutes worked of a daily timesheet row, the
// centralisation of one employee, and the bridge from a sick-leave certificate to
// the day cells (the conflict count and the writing of the certificate's codes).
#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <utility>

#include "platform/value/Value.h"

namespace stravon {
class DBRecordset;
}

namespace corvalt::time::mod_Brevik {

// 0 when the employee is employed on at least one day of the month, 1 otherwise.
// aMarca takes no part in the decision. Writes nothing.
int16_t CalcInAct(int16_t aAnul, int16_t aLuna, int32_t aMarca, const corvalt::Value& aDataUnit,
                  const corvalt::Value& aDataPlec);

// Stores CalcInAct of the working month into the month rows whose flag differs:
// the one employee, or (aMarca -1) every employee of the unit with a month row.
// False after the error box.
bool PutInActLCrt(int32_t aMarca);

// The working days of the month whose cell holds worked time above 0 or the code
// "DL". aCuMesaj: the information box when the employee has no row that month.
int16_t GetZileEfLucTESA_Brevik(int16_t aAnul, int16_t aLuna, int32_t aMarca, bool aCuMesaj);

// The minutes booked in the employee's row of the working month. A failing query
// raises; a missing row is logged and gives 0.
int32_t kMinPont_Brevik(int32_t aMarca);

// Centralises the employee's daily timesheet of the working month
// (pSP_CentralizarePontaj) on the program's connection, inside the caller's
// transaction when one is open. A failure is logged.
void RunSP_pSP_CentralizarePontaj(int32_t aMarca);

// The number of filled day cells from aZiStart to aZiEnd whose content differs from
// what the certificate needs: "--" on a free day, aCodU before the insurer's day
// aZiAsig (or everywhere when it is below 1), aCodA from it on. Writes nothing.
// Query errors go to the caller.
int16_t CheckCodPonInterv(int16_t aZiStart, int16_t aZiEnd, int16_t aZiAsig, int32_t aMarca,
                          const QString& aCodU, const QString& aCodA,
                          const std::shared_ptr<stravon::DBRecordset>& aRcsCaLun);

// Writes the certificate's codes into the day cells from aDataStart to aDataEnd
// (all inside the month in context), in one statement on the month's table (the
// archive twin while an archived month is consulted). False, with nothing written,
// outside the month or after a message.
bool UpdPontZiFromFB_Brevik(const corvalt::Date& aDataStart, const corvalt::Date& aDataEnd,
                            const corvalt::Value& aDataAsig, const QString& aCodU, const QString& aCodA,
                            int32_t aMarca, const std::shared_ptr<stravon::DBRecordset>& aRcsCaLun);

// Retea, Ore_Zi and InAct of the employee's month row (empty when he has none);
// null after the error box.
std::shared_ptr<stravon::DBRecordset> GetRcsDateSal(int16_t aAnul, int16_t aLuna, int32_t aMarca);

// (employer code, insurer code) of a sick-leave certificate type; aBaza2 not 0
// selects the codes of the second base; aAviz is not used.
std::pair<QString, QString> GetCodPonFB(int16_t aCodBoala, int16_t aAviz, int16_t aBaza2);

// The unit's calendar of the month (p[Arh]CaLun) ordered by day; null after the
// error box.
std::shared_ptr<stravon::DBRecordset> GetRcsCaLun(int16_t aAnul, int16_t aLuna);

// Every column of the employee's daily timesheet row of the month (p[Arh]PontZi),
// empty when there is none; raises on failure.
std::shared_ptr<stravon::DBRecordset> GetRcsPontZiOm(int16_t aAnul, int16_t aLuna, int32_t aMarca);

}  // namespace corvalt::time::mod_Brevik

// The reads of the unit's month calendar (p[Arh]CaLun: one row a day, TipZ above 0 on
// a working day) that the daily timesheet, the sick-leave certificates and the month
// initialisation share. Each handles its own failure: logged, shown, and the failure
// value returned.
#pragma once

#include <cstdint>
#include <memory>

namespace stravon {
class DBRecordset;
}

namespace corvalt::time::mod_PontZi {

// Every column of the month's calendar ordered by Ziua; null after a failure.
std::shared_ptr<stravon::DBRecordset> GetRcsCaLun(int16_t aAnul, int16_t aLuna);
// The working days of the month (the sum of TipZ; a month without rows counts 0);
// 0 after a failure.
int16_t GetNrZLucLunaFrCaLun(int16_t aAnul, int16_t aLuna);
// The calendar rows of the month: 0 when the month's calendar is not initialised;
// -1 after a failure.
int16_t GetCountCaLun(int16_t aAnul, int16_t aLuna);
// The working days (TipZ above 0) from aZiInc to aZiSf, both included; -1 after a
// failure.
int16_t GetNrZLucIntervFrCaLun(int16_t aAnul, int16_t aLuna, int16_t aZiInc, int16_t aZiSf);

}  // namespace corvalt::time::mod_PontZi

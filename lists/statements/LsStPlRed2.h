// The reduced statements of two rows per person: the extended statement (a framed
// block per person under a four-row header) and the detailed statement, a gross and
// then a net sheet in a compact fixed font.
#pragma once

#include <cstdint>
#include <vector>

#include "lists/statements/LsStPlRed.h"

namespace corvalt::lists::modLsStPl {

// The extended statement's layout of 27 columns. A writer that fails logs with its
// own name and returns.
void CapLsStPlOstrane(int16_t rowHeight);
void PersLsStPlOstrane(int32_t row, int16_t rowHeight, const RedRs& rs);
void NivLsStPlOstrane(int32_t row, int16_t rowHeight, const RedRs& rs, int16_t level);

// "Extinse (2rd)".
void LsStPlOstrane();

// The hours of the gross sheet: element 0 those of the current work place, element 1
// those of the whole sheet.
extern std::vector<int32_t> LsHoursWorked;

// The whole hours of a person's minutes (halves to the even minute), held in 32 bits
// so that a month of more than 546 hours is shown too.
int32_t DetWholeHours(double minutes);

// The detailed layouts of 26 columns: the gross sheet and the net sheet.
void CapLsStPlRedus_det1(int16_t rowHeight);
void PersLsStPlRedus_det1(int32_t row, int16_t rowHeight, const RedRs& rs);
void NivLsStPlRedus_det1(int32_t row, int16_t rowHeight, const RedRs& rs, int16_t level);
void CapLsStPlRedus_det1Net(int16_t rowHeight);
void PersLsStPlRedus_det1Net(int32_t row, int16_t rowHeight, const RedRs& rs);
void NivLsStPlRedus_det1Net(int32_t row, int16_t rowHeight, const RedRs& rs, int16_t level);

// "Redus, cu detalii (2rd)": the gross sheet; when its preview closes, the net sheet
// (LsStPlBrevik_det2) from a fresh reading of the records.
void LsStPlBrevik_det1();
void LsStPlBrevik_det2();

}  // namespace corvalt::lists::modLsStPl

/*
 * Holds the definition of LsHoursWorked, which starts out empty.
 */
#include "lists/LsStPlRed2.h"

namespace modLsStPl {
std::vector<int32_t> LsHoursWorked;
void LsStPlBrevik_det1() {}
void LsStPlBrevik_det2() {}
}  // namespace modLsStPl

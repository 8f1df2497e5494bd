// The insured-type lists of the monthly declaration: the list of the employed in
// force in a period (it changed with the law) and the list of persons outside
// employment, each as "code-text" items joined by ';'.
#pragma once

#include <QString>

#include <cstdint>

namespace corvalt::shell {

namespace modInit {

// The insured-type list of the monthly declaration in force in the period
// year*12+month, and the version number chosen (1 to 6).
QString TipAsigD112_AB(int32_t period, int* version = nullptr);
// The insured types of persons outside employment (the same in every period).
QString TipAsigD112_C();

}  // namespace modInit

}  // namespace corvalt::shell

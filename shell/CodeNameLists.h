// The fixed code-name lists the month's parameters start from: the kinds of
// employment, the staff networks, the contract types and the ways of working out
// the leave's daily mean, each as "code-text" items joined by ';'.
#pragma once

namespace corvalt::shell {

namespace modInit::codeLists {

extern const char* const kTipAnga;
extern const char* const kRetea;
extern const char* const kTipContr;
extern const char* const kListaParticConc;

}  // namespace modInit::codeLists

}  // namespace corvalt::shell

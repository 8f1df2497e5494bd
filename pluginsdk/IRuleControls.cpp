/*
 * Keeps the rule-control interfaces' destructors out of line, so their vtables are not duplicated
 * in every plug-in.
 */
#include "pluginsdk/IRuleControls.h"

namespace corvalt::plugins {

IRuleControl::~IRuleControl() = default;
IParticDaSal::~IParticDaSal() = default;
IParticPont::~IParticPont() = default;
IParticCalcBrut::~IParticCalcBrut() = default;
IParticMain::~IParticMain() = default;

}  // namespace corvalt::plugins

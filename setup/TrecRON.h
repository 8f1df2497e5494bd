// The conversion of a unit's stored amounts to the new leu (10 000 old lei make
// one leu), as the stored procedure SP_CORV_TrecRON of the routine registry.
#pragma once

namespace corvalt::setup {

// Registers SP_CORV_TrecRON(CodUnit): in every month of the unit still in old
// lei (p[Arh]CfgLuna.InRON = 0, up to June 2005), working and archived, the
// amounts of the month's parameters, tax brackets and personal deductions are
// divided by 10 000 (four decimals) and the month is marked converted. It runs
// inside the caller's transaction; a unit with no month left to convert raises.
void RegisterTrecRON();

}  // namespace corvalt::setup

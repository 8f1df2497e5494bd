// The loaders of the program-wide configuration values: the unit's row, the
// month's parameters with the rules switched on by objects of the database, the
// calculation switches, the pay components and tranche tables, the sick-leave
// parameters, the tax brackets and deductions, the daily-timekeeping mode, the
// caption of the first gross bonus, the insured-type lists of the monthly
// declaration, and the code-0 rows of the ten code tables.
//
// Each loader reads the tables of the month context (CCod_Unit, GCf_A_s,
// GCf_L_s, InArh) on DBConn. Unless noted, a loader reports its own failure (log,
// message box) and returns false; values it had set before the failure keep their
// new content, the rest keep their old one.
#pragma once

#include <QString>

#include <cstdint>
#include <memory>

#include "platform/value/Value.h"
#include "shell/CodeZeroRows.h"
#include "shell/InsuredTypeLists.h"
#include "shell/ShellNames.h"

namespace stravon {
class DBRecordset;
}

namespace corvalt::shell {

namespace modInit {

// Copies the unit's current row (CFGCorvalt) into the unit values. No handler of
// its own: a NULL in a number column or a missing column raises to the caller.
bool InitCfgUnit(const std::shared_ptr<stravon::DBRecordset>& rs);

// The month's parameters, the rule flags and the previous month's norm days.
bool InitPer();

// Every loader in its fixed order; true only when each one succeeded. Every step
// runs even after an earlier one failed. Errors of the tax loaders raise.
bool InitConfig();

// The month's pay components and bonuses, calculation switches and sick-leave
// parameters (creating the month's rows when they are missing), and the formats of
// the on-call hour columns.
bool InitExt();
bool InitParamCalcul(const std::shared_ptr<stravon::DBRecordset>& rs);
bool InitSalBaza(const std::shared_ptr<stravon::DBRecordset>& rs);
// No handler of its own: errors raise to InitExt.
bool InitSporuri(const std::shared_ptr<stravon::DBRecordset>& rs);
// The tranche table of a type and code (a matrix: LimInf, LimSup, Valoare by band),
// or the one band (0, 99, 0) when it has no rows. Errors raise.
corvalt::Value InitTranse(const QString& tip, int16_t cod);
bool InitFB();
// Tax brackets of the type and code into GCf_Impo0 (code 0) or GCf_Impo1. A month
// without brackets gets the one bracket 0 to 9999999999 with nothing to pay.
// Errors raise.
bool InitImpo(const QString& tip, int16_t cod);
// Personal deductions into GCf_Deduceri; a month without rows gets (0 persons, 0).
// Errors raise.
bool InitDed();
bool InitCuPontZi();
// Always true.
bool InitDenPremBrut1();

}  // namespace modInit

}  // namespace corvalt::shell

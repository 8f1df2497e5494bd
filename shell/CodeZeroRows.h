// The code-0 ("-nedefinit") rows of the ten code tables and the health-insurance
// funds of the working month, written at a start when they are missing.
#pragma once

namespace corvalt::shell {

namespace modInit {

// The month's code-0 ("-nedefinit") row of each code table, inserted when missing.
bool InitActivitati();
bool InitCaseAsS();
bool InitCoPlata();
bool InitFuncCon();
bool InitFunctii();
bool InitLocFunc();
bool InitLocMunca();
bool InitMeserii();
bool InitSpecializari();
bool InitSSectii();
// The ten above in their order, each one even after a failure; true when all succeeded.
bool InitCodeZeroRows();
// The working month's health-insurance funds: a table that holds none but the code-0
// row (a new unit's) gets the funds the program knows (OthersUtils::KnownHealthFunds),
// so that an employee's fund can be chosen; one that holds any is left as it is, and
// an archived month is never written. False, after its message, when it failed.
bool InitHealthFunds();

}  // namespace modInit

}  // namespace corvalt::shell

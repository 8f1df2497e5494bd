// The check of a Romanian fiscal code (the unit's code of identification): every window
// where the unit's code is typed asks the same question of it, and the declarations
// write it as it was checked.
#pragma once

#include <QString>

namespace corvalt {

// The code as it is checked and kept: the blanks and dashes a code pasted from a paper
// or a site brings left out wherever they stand (between the "RO" of a VAT payer and
// the digits, between the digits: "1854 7290", "RO-18547290"), "RO" in capitals
// ("ro 18547290" gives "RO18547290"). Anything else stays as typed, for the check to
// name.
QString FiscalCodeCompact(const QString& typed);

// What is wrong with a code, compacted; the first fault found, in this order.
enum class FiscalCodeFault {
    None,
    NotDigits,     // after the optional "RO", not digits only (or nothing)
    Zeros,         // zeros only: no unit has it, and the declarations read 0 as no code
    Length,        // not 2 to 10 digits
    ControlDigit,  // the last digit is not the control digit of the others
};

// The control digit of a fiscal code: the digits before the last, aligned to the right
// under the key 753217532, each times the key's digit above it, the sum times 10 and
// divided by 11; the rest is the control digit, 10 counting as 0.
FiscalCodeFault FiscalCodeFaultOf(const QString& code);

// The question's opening when the code typed is not a right fiscal code; it names the
// fault. Empty when nothing is wrong.
QString FiscalCodeCheckFailed(const QString& code);

// True for the faults a code is refused for where it is typed (no digits, zeros only):
// it cannot be declared. A code of a wrong length or control digit is asked about.
bool FiscalCodeRefused(FiscalCodeFault fault);

}  // namespace corvalt

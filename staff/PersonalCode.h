// The personal numeric code (CNP) of a person: whether a code is acceptable, with
// the boxes that tell the user why not, and the birth date it carries. Pure
// routines: no database, no program-wide value; every window and declaration that
// handles such a code calls these.
#pragma once

#include <QDate>
#include <QString>

#include <cstdint>
#include <optional>

#include "pay/ModSF.h"

namespace corvalt::staff {

namespace myModSF {

// The pay elements' part of the module (pay/) is called here as the module's own.
using namespace pay::myModSF;

// True when the code is acceptable. A code of blanks always shows its box; the
// other refusals show theirs only when `showMessages` is not 0. A code beginning
// with "9" is accepted as it stands.
bool ValidCNP(const QString& code, int16_t showMessages);

// Why the check above refuses the code, in the words of its first box ("Cod personal
// incorect din punct de vedere matematic !"); empty when it accepts it. No box: for a
// window that tells the refusal in its own message (the employer's code of a unit).
QString CnpRefusal(const QString& code);

// The employer's code where it is typed (the unit's window, the declarations): a
// fiscal code, or the CNP of an employer who is a person (`person`). `refused` tells a
// code that cannot be declared (none, zeros, signs among the digits, a CNP the check
// above refuses or not of 13 digits); else `asked` opens the question for a fiscal code
// of a wrong length or control digit, which the clerk may keep; both empty for a
// right code. Blanks and dashes pasted among a fiscal code's digits are no fault.
struct EmployerCodeCheck {
    QString refused;
    QString asked;
};
EmployerCodeCheck CheckEmployerCode(const QString& typed, bool person);

// The birth date of the code's positions 1 to 7 (century from the first digit:
// 1/2 19, 3/4 18, 5/6 20, anything else 19); no date when they form none, with the
// box when `showMessages` is not 0.
std::optional<QDate> GetDNfromCNP(const QString& code, int16_t showMessages);

// The sex the code gives: 0 ("M") for an odd first digit, 1 ("F") for an even one.
int SexFromCNP(const QString& code);

}  // namespace myModSF

}  // namespace corvalt::staff

// The box of a declaration where the employer's code is typed over (a fiscal code, or
// the CNP of an employer who is a person): checked as the unit's window checks it, at
// the save of its page and before the declaration is exported. A code that cannot be
// declared (none, zeros, signs among the digits, a CNP the employees' check refuses) is
// refused wherever it comes from, a code saved before the check existed too; a fiscal
// code of a wrong length or control digit is asked about where the clerk typed it.
#pragma once

#include <QString>

class QWidget;

namespace corvalt::declarations {

// The code the window shows in `box` as it read it, so that the question of a wrong
// control digit is kept for a code typed over.
void EmployerCodeShown(QWidget* box);

// True when the code in `box` (a bound text box) may be declared: right; or a fiscal
// code of a wrong length or control digit that the clerk keeps (Yes to saving it as
// typed), or that the window showed as it read it. A code that cannot be declared is
// refused with its message. The blanks and dashes of a pasted fiscal code are taken
// out of the box first. When the code is not taken the caret is back in the box.
// `title` is the title of the window's boxes.
bool EmployerCodeTaken(QWidget* box, bool person, const QString& title);

// The number a declaration's code column (CF, CNPA: number columns) keeps of a code
// typed, as the unit's window takes it: a fiscal code without its "RO" and the blanks
// and dashes pasted with it ("RO 1854-7290" gives 18547290), a CNP's digits. "0" for
// none.
QString EmployerCodeNumber(const QString& typed, bool person);

// A CNP as its box shows it when it comes from a number column: its 13 digits, the 0s
// in front of it that the number lost put back ("800101123459" gives 0800101123459),
// so that the check takes it as the unit's window took it. Any other text (0, none, a
// code of more digits or of other signs) as it stands.
QString EmployerCnpText(const QString& stored);

}  // namespace corvalt::declarations

// The boxes where a clerk types a bank account (the employee's, the unit's, a debt
// beneficiary's, a declaration's): the account is kept as the IBAN check reads it,
// the blanks and dots of an account typed in groups left out and its letters in
// capitals ("ro49 ingb 0000 9999 1111 1111" is kept "RO49INGB0000999911111111"), so
// that the bank files write it whole; and one that is not an IBAN with right check
// digits is asked about, naming its box, before it is saved. A text without a digit
// is no account but what a form asks for in its place ("FARA CONT"): it stays as
// typed and is not asked about.
#pragma once

#include <QString>

class QWidget;

namespace corvalt::shell {

// The text of an account box (a bound text box; any other widget is left) compacted
// in place, when it holds an account.
void CompactAccount(QWidget* box);

// Before a save: the box compacted, then true when it is empty, holds no account,
// holds an IBAN with right check digits, or the clerk answers Yes to saving it as
// typed; after a No the caret is back in the box and the answer false. `caption`
// names the box in the question.
bool AccountSaved(QWidget* box, const QString& caption);

}  // namespace corvalt::shell

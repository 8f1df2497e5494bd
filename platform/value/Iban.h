// The check of a bank account written as an IBAN (ISO 13616): every window where
// an account is typed and every bank file that pays one ask the same question of it.
#pragma once

#include <QString>

namespace corvalt {

// The account as it is checked: the blanks and dots a clerk types to group it left
// out, the letters in capitals ("ro49 aaaa.1b31" gives "RO49AAAA1B31").
QString IbanCompact(const QString& account);

// True when the account, compacted, is an IBAN whose check digits are right: two
// letters of the country, two digits, then letters and digits, 15 to 34 characters
// in all, and the number read from its characters 5 onwards followed by its first
// four (each letter as 10 to 35, A to Z) leaves 1 when divided by 97. An empty
// account, any other character or any other length is not an IBAN.
bool IbanIsValid(const QString& account);

// The sentence a window's question opens with when the account typed in its box
// `box` (the box's caption, without the colon) is not such an IBAN.
QString IbanCheckFailed(const QString& box);

}  // namespace corvalt

// The check of a bank account written as an IBAN (ISO 13616): every window where
// an account is typed and every bank file that pays one ask the same question of it.
#pragma once

#include <QString>

namespace corvalt {

// The account as it is checked: the blanks and dots a clerk types to group it left
// out, the letters in capitals ("ro49 aaaa.1b31" gives "RO49AAAA1B31"). A blank is any
// white space, as in the fiscal code: the non-breaking space and the tab an account
// copied from a bank's page or a sheet brings too.
QString IbanCompact(const QString& account);

// What is wrong with an account as an IBAN, the first fault found, in this order.
enum class IbanFault {
    None,
    NotAnIban,    // not two letters, two digits, then letters and digits
    Country,      // two letters that are no country of the IBAN's countries
    Length,       // not the length of the country's IBAN
    Shape,        // a digit where the country's IBAN has a letter, or the reverse
    CheckDigits,  // the number read from it does not leave 1 when divided by 97
};

// The fault of the account, compacted: two letters of the country, two check digits,
// then the country's own part, as long as the country's IBAN and of its shape (a
// Romanian one: 24 characters, the bank's four letters, then 16 letters or digits),
// and the number read from its characters 5 onwards followed by its first four (each
// letter as 10 to 35, A to Z) leaving 1 when divided by 97. An empty account is not
// an IBAN.
IbanFault IbanFaultOf(const QString& account);

// True when the account has no fault.
bool IbanIsValid(const QString& account);

// What is wrong with the account, in the clerk's words, to follow its number in a
// list ("are 23 de caractere, un IBAN din RO are 24"); empty when nothing is.
QString IbanFaultText(const QString& account);

// The sentence a window's question opens with when the account typed in its box
// `box` (the box's caption, without the colon) is not such an IBAN; it names the fault.
QString IbanCheckFailed(const QString& box, const QString& account);

}  // namespace corvalt

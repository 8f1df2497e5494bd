// FN_GetValoareInLitere(amount): an amount of lei in Romanian words, as the refund
// request writes it, lower case and without diacritics like the rest of the forms.
// One C++ body serves both engines through the routine registry (registered when the
// library loads); the program reaches it with stravon::CallFunction.
//
// Spelling rules:
// - The amount is rounded to whole bani (half away from zero); a negative amount is
//   spelled as its absolute value after "minus"; Null gives Null.
// - Units and teens: unu doi trei patru cinci sase sapte opt noua, zece unsprezece
//   doisprezece treisprezece paisprezece cincisprezece saisprezece saptesprezece
//   optsprezece nouasprezece; tens: douazeci treizeci patruzeci cincizeci saizeci
//   saptezeci optzeci nouazeci, joined to their unit by "si" ("douazeci si unu").
// - Hundreds: "o suta", "doua sute", "trei sute", ... .
// - Thousands are feminine: "una mie", "doua mii", "douasprezece mii", "douazeci si
//   una de mii", "o suta de mii". Millions and milliards: "un milion", "doua
//   milioane", "un miliard", "doua miliarde" (a 2 or a 12 before them is "doua",
//   "douasprezece").
// - "de" stands between a number and its noun when the number is 20 or more and its
//   last two digits are 00 or 20 to 99: "douazeci de lei", "o suta de lei", "una mie de
//   lei", but "o suta unu lei", "doua mii unsprezece lei".
// - Lei: 0 "zero lei", 1 "un leu", else the number and "lei". Bani, only when there
//   are any: " si " + "un ban", "doi bani", "cincizeci de bani" by the same rules.
// - Words are separated by one blank: 1234.5 is "una mie doua sute treizeci si patru
//   de lei si cincizeci de bani".
#pragma once

#include <QString>

#include "platform/value/Value.h"

namespace corvalt::declarations {

namespace modDeclAsS {

inline constexpr const char* kGetValoareInLitere = "FN_GetValoareInLitere";

// The words of an amount (a numeric value); Null and Empty give an empty text.
QString ValoareInLitere(const corvalt::Value& amount);

// Registers FN_GetValoareInLitere again (done once when the library loads).
void RegisterValoareInLitere();

}  // namespace modDeclAsS

}  // namespace corvalt::declarations

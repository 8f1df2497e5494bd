// The display names of the bank codes of the person record, the routine's own (they
// are not the labels of the person record's choice list).
#include "lists/bank/modExBanci.h"

namespace corvalt::lists::modExBanci {

QString GetNumeBanca(int16_t code) {
    static const char* const kNames[] = {"Fara",
                                         "Banc Post",
                                         "B.C.R.",
                                         "Raiffeissen Bank",
                                         "Mind Bank",
                                         "Finans Bank",
                                         "ING Bank",
                                         "Banca Tiriac",
                                         "B.R.D.",
                                         "RBS Romania",
                                         "Unicredit",
                                         "Banca Transilvania",
                                         "Alpha Bank",
                                         "Leumi Bank",
                                         "Romexterra",
                                         "Garanti",
                                         "Millennium",
                                         "SanPaolo",
                                         "CEC Bank",
                                         "Banca Romaneasca",
                                         "OTP",
                                         "Patria bank",
                                         "Libra Bank",
                                         "First Bank"};
    if (code >= 0 && code < int16_t(std::size(kNames))) return QLatin1String(kNames[code]);
    if (code == 255) return QStringLiteral("ALTE BANCI");
    if (code == -1) return QStringLiteral("Necunoscut");
    // 88, the BRD VISA card, has no name of its own here.
    return QStringLiteral("COD BANCA NEGASIT");
}

}  // namespace corvalt::lists::modExBanci

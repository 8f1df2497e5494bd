#include "platform/value/Iban.h"

#include <QStringList>

namespace corvalt {

namespace {

// The IBAN of each country of the IBAN registry: its length in all, and the shape of
// its part after the country and the check digits, in the registry's notation: pieces
// of a count and a kind, "n" digits, "a" capital letters, "c" either ("4!a16!c": four
// letters, then sixteen letters or digits). A territory that takes another country's
// IBAN (the French islands, the Aland Islands) writes that country's letters.
struct Country {
    const char* code;
    int length;
    const char* shape;
};

// clang-format off
const Country kCountries[] = {
    {"AD", 24, "4!n4!n12!c"},
    {"AE", 23, "3!n16!n"},
    {"AL", 28, "8!n16!c"},
    {"AT", 20, "16!n"},
    {"AZ", 28, "4!a20!c"},
    {"BA", 20, "16!n"},
    {"BE", 16, "12!n"},
    {"BG", 22, "4!a6!n8!c"},
    {"BH", 22, "4!a14!c"},
    {"BI", 27, "5!n5!n11!n2!n"},
    {"BR", 29, "8!n5!n10!n1!a1!c"},
    {"BY", 28, "4!c4!n16!c"},
    {"CH", 21, "5!n12!c"},
    {"CR", 22, "4!n14!n"},
    {"CY", 28, "8!n16!c"},
    {"CZ", 24, "20!n"},
    {"DE", 22, "18!n"},
    {"DJ", 27, "5!n5!n11!n2!n"},
    {"DK", 18, "14!n"},
    {"DO", 28, "4!c20!n"},
    {"EE", 20, "16!n"},
    {"EG", 29, "4!n4!n17!n"},
    {"ES", 24, "20!n"},
    {"FI", 18, "14!n"},
    {"FK", 18, "2!a12!n"},
    {"FO", 18, "14!n"},
    {"FR", 27, "10!n11!c2!n"},
    {"GB", 22, "4!a14!n"},
    {"GE", 22, "2!a16!n"},
    {"GI", 23, "4!a15!c"},
    {"GL", 18, "14!n"},
    {"GR", 27, "7!n16!c"},
    {"GT", 28, "4!c20!c"},
    {"HN", 28, "4!a20!n"},
    {"HR", 21, "17!n"},
    {"HU", 28, "24!n"},
    {"IE", 22, "4!a14!n"},
    {"IL", 23, "3!n3!n13!n"},
    {"IQ", 23, "4!a3!n12!n"},
    {"IS", 26, "22!n"},
    {"IT", 27, "1!a10!n12!c"},
    {"JO", 30, "4!a4!n18!c"},
    {"KW", 30, "4!a22!c"},
    {"KZ", 20, "3!n13!c"},
    {"LB", 28, "4!n20!c"},
    {"LC", 32, "4!a24!c"},
    {"LI", 21, "5!n12!c"},
    {"LT", 20, "16!n"},
    {"LU", 20, "3!n13!c"},
    {"LV", 21, "4!a13!c"},
    {"LY", 25, "3!n3!n15!n"},
    {"MC", 27, "10!n11!c2!n"},
    {"MD", 24, "2!c18!c"},
    {"ME", 22, "18!n"},
    {"MK", 19, "3!n10!c2!n"},
    {"MN", 20, "4!n12!n"},
    {"MR", 27, "5!n5!n11!n2!n"},
    {"MT", 31, "4!a5!n18!c"},
    {"MU", 30, "4!a2!n2!n12!n3!n3!a"},
    {"NI", 28, "4!a20!n"},
    {"NL", 18, "4!a10!n"},
    {"NO", 15, "11!n"},
    {"OM", 23, "3!n16!c"},
    {"PK", 24, "4!a16!c"},
    {"PL", 28, "24!n"},
    {"PS", 29, "4!a21!c"},
    {"PT", 25, "21!n"},
    {"QA", 29, "4!a21!c"},
    {"RO", 24, "4!a16!c"},
    {"RS", 22, "18!n"},
    {"RU", 33, "9!n5!n15!c"},
    {"SA", 24, "2!n18!c"},
    {"SC", 31, "4!a2!n2!n16!n3!a"},
    {"SD", 18, "2!n12!n"},
    {"SE", 24, "20!n"},
    {"SI", 19, "15!n"},
    {"SK", 24, "20!n"},
    {"SM", 27, "1!a10!n12!c"},
    {"SO", 23, "4!n3!n12!n"},
    {"ST", 25, "4!n4!n11!n2!n"},
    {"SV", 28, "4!a20!n"},
    {"TL", 23, "3!n14!n2!n"},
    {"TN", 24, "2!n3!n13!n2!n"},
    {"TR", 26, "5!n1!n16!c"},
    {"UA", 29, "6!n19!c"},
    {"VA", 22, "3!n15!n"},
    {"VG", 24, "4!a16!n"},
    {"XK", 20, "4!n10!n2!n"},
    {"YE", 30, "4!a4!n18!c"},
};
// clang-format on

const Country* countryOf(const QString& iban) {
    for (const Country& c : kCountries)
        if (iban.startsWith(QLatin1String(c.code))) return &c;
    return nullptr;
}

// The shape's pieces: (count, kind), two pieces of one kind side by side taken as one
// (the registry writes a bank's code and its account apart: "3!n16!n" is 19 digits).
std::vector<std::pair<int, char>> piecesOf(const char* shape) {
    std::vector<std::pair<int, char>> pieces;
    int count = 0;
    for (const char* p = shape; *p; ++p) {
        if (*p >= '0' && *p <= '9') {
            count = count * 10 + (*p - '0');
        } else if (*p == 'n' || *p == 'a' || *p == 'c') {
            if (!pieces.empty() && pieces.back().second == *p)
                pieces.back().first += count;
            else
                pieces.emplace_back(count, *p);
            count = 0;
        }
    }
    return pieces;
}

bool fits(QChar c, char kind) {
    const bool digit = c >= u'0' && c <= u'9';
    const bool letter = c >= u'A' && c <= u'Z';
    return kind == 'n' ? digit : kind == 'a' ? letter : digit || letter;
}

bool ofShape(const QString& iban, const char* shape) {
    int at = 4;
    for (const auto& [count, kind] : piecesOf(shape))
        for (int i = 0; i < count; ++i, ++at)
            if (at >= iban.size() || !fits(iban[at], kind)) return false;
    return at == iban.size();
}

// "1 litera", "16 litere", "20 de cifre": a count of twenty and more takes "de".
QString counted(int n, const char* one, const char* many) {
    if (n == 1) return QStringLiteral("1 ") + QLatin1String(one);
    const int rest = n % 100;
    return QString::number(n) + (rest == 0 || rest >= 20 ? QStringLiteral(" de ") : QStringLiteral(" ")) +
           QLatin1String(many);
}

QString shapeWords(const char* shape) {
    QStringList words;
    for (const auto& [count, kind] : piecesOf(shape))
        words << (kind == 'n'   ? counted(count, "cifra", "cifre")
                  : kind == 'a' ? counted(count, "litera", "litere")
                                : counted(count, "litera sau cifra", "litere sau cifre"));
    return words.join(QStringLiteral(", "));
}

// The value of one character in the check: a digit itself, a letter 10 to 35; -1 for
// anything else.
int checkValue(QChar c) {
    if (c >= u'0' && c <= u'9') return c.unicode() - u'0';
    if (c >= u'A' && c <= u'Z') return c.unicode() - u'A' + 10;
    return -1;
}

bool checkDigitsRight(const QString& iban) {
    // The remainder is carried digit by digit (a letter's two digits at once), so no
    // number grows past four digits.
    int rest = 0;
    const QString moved = iban.mid(4) + iban.left(4);
    for (const QChar c : moved) {
        const int v = checkValue(c);
        if (v < 0) return false;
        rest = (rest * (v < 10 ? 10 : 100) + v) % 97;
    }
    return rest == 1;
}

}  // namespace

QString IbanCompact(const QString& account) {
    QString out;
    out.reserve(account.size());
    for (const QChar c : account)
        if (!c.isSpace() && c != u'.') out += c.toUpper();
    return out;
}

IbanFault IbanFaultOf(const QString& account) {
    const QString iban = IbanCompact(account);
    if (iban.size() < 5) return IbanFault::NotAnIban;
    if (checkValue(iban[0]) < 10 || checkValue(iban[1]) < 10) return IbanFault::NotAnIban;
    if (!iban[2].isDigit() || !iban[3].isDigit()) return IbanFault::NotAnIban;
    for (const QChar c : iban)
        if (checkValue(c) < 0) return IbanFault::NotAnIban;
    const Country* country = countryOf(iban);
    if (!country) return IbanFault::Country;
    if (iban.size() != country->length) return IbanFault::Length;
    if (!ofShape(iban, country->shape)) return IbanFault::Shape;
    return checkDigitsRight(iban) ? IbanFault::None : IbanFault::CheckDigits;
}

bool IbanIsValid(const QString& account) {
    return IbanFaultOf(account) == IbanFault::None;
}

QString IbanFaultText(const QString& account) {
    const QString iban = IbanCompact(account);
    const Country* country = countryOf(iban);
    switch (IbanFaultOf(account)) {
        case IbanFault::None:
            return QString();
        case IbanFault::NotAnIban:
            return QStringLiteral("nu are forma unui IBAN (doua litere ale tarii, doua cifre de control, apoi "
                                  "litere si cifre)");
        case IbanFault::Country:
            return QStringLiteral("incepe cu \"") + iban.left(2) + QStringLiteral("\", care nu este tara unui IBAN");
        case IbanFault::Length:
            return QStringLiteral("are ") + counted(int(iban.size()), "caracter", "caractere") +
                   QStringLiteral(", un IBAN din ") + QLatin1String(country->code) + QStringLiteral(" are ") +
                   QString::number(country->length);
        case IbanFault::Shape:
            return QStringLiteral("nu are forma unui IBAN din ") + QLatin1String(country->code) +
                   QStringLiteral(": dupa tara si cifrele de control urmeaza ") + shapeWords(country->shape);
        case IbanFault::CheckDigits:
            return QStringLiteral("nu trece proba cifrelor de control");
    }
    return QString();
}

QString IbanCheckFailed(const QString& box, const QString& account) {
    return QStringLiteral("IBAN-ul din \"") + box + QStringLiteral("\" ") + IbanFaultText(account) +
           QStringLiteral(": verificati fiecare caracter al contului.");
}

}  // namespace corvalt

#include "platform/value/Iban.h"

namespace corvalt {

namespace {

// The value of one character in the check: a digit itself, a letter 10 to 35; -1 for
// anything else.
int checkValue(QChar c) {
    if (c >= u'0' && c <= u'9') return c.unicode() - u'0';
    if (c >= u'A' && c <= u'Z') return c.unicode() - u'A' + 10;
    return -1;
}

}  // namespace

QString IbanCompact(const QString& account) {
    QString out;
    out.reserve(account.size());
    for (const QChar c : account)
        if (c != u' ' && c != u'.') out += c.toUpper();
    return out;
}

bool IbanIsValid(const QString& account) {
    const QString iban = IbanCompact(account);
    if (iban.size() < 15 || iban.size() > 34) return false;
    if (checkValue(iban[0]) < 10 || checkValue(iban[1]) < 10) return false;
    if (!iban[2].isDigit() || !iban[3].isDigit()) return false;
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

QString IbanCheckFailed(const QString& box) {
    return QStringLiteral("IBAN-ul din \"") + box +
           QStringLiteral("\" nu trece proba cifrelor de control: verificati fiecare caracter al contului.");
}

}  // namespace corvalt

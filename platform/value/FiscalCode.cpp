/*
 * Reduces a typed Romanian fiscal code to one compact form, then tests it for the first fault that
 * applies. The fault test and the message builder both compact their input themselves, so callers
 * may pass raw text. Messages are Romanian and quote the compacted code.
 */
#include "platform/value/FiscalCode.h"

namespace corvalt {

namespace {

constexpr char kKey[] = "753217532";

// The digits after the optional "RO".
QString digitsOf(const QString& code) {
    // Matches capitals only, so the code must already be compacted.
    return code.startsWith(QLatin1String("RO")) ? code.mid(2) : code;
}

}  // namespace

QString FiscalCodeCompact(const QString& typed) {
    QString code;
    code.reserve(typed.size());
    for (const QChar c : typed)
        if (!c.isSpace() && c != u'-') code += c;
    // Runs after the blanks and dashes are gone, so "r-o 18" also becomes "RO18".
    if (code.startsWith(QLatin1String("RO"), Qt::CaseInsensitive)) code = QStringLiteral("RO") + code.mid(2);
    return code;
}

FiscalCodeFault FiscalCodeFaultOf(const QString& code) {
    const QString digits = digitsOf(FiscalCodeCompact(code));
    // Must precede the zeros test, where an empty text would count as all zeros.
    if (digits.isEmpty()) return FiscalCodeFault::NotDigits;
    for (const QChar c : digits)
        if (c < u'0' || c > u'9') return FiscalCodeFault::NotDigits;
    if (digits.count(u'0') == digits.size()) return FiscalCodeFault::Zeros;
    // Keeps body within 1 to 9, so offset + i stays inside the key.
    if (digits.size() < 2 || digits.size() > 10) return FiscalCodeFault::Length;
    const int body = int(digits.size()) - 1;
    const int offset = 9 - body;
    int sum = 0;
    for (int i = 0; i < body; ++i) sum += (digits[i].unicode() - u'0') * (kKey[offset + i] - '0');
    // For 18547290 the key part is 3217532 and the sum 111; 1110 % 11 is 10, which % 10 turns into
    // 0, the last digit.
    const int control = sum * 10 % 11 % 10;
    return control == digits[body].unicode() - u'0' ? FiscalCodeFault::None : FiscalCodeFault::ControlDigit;
}

QString FiscalCodeCheckFailed(const QString& code) {
    const QString shown = FiscalCodeCompact(code);
    switch (FiscalCodeFaultOf(code)) {
        case FiscalCodeFault::None:
            return QString();
        case FiscalCodeFault::NotDigits:
            return QStringLiteral("Codul fiscal \"") + shown +
                   QStringLiteral("\" nu este format din cifre (cu \"RO\" in fata pentru un platitor de TVA).");
        case FiscalCodeFault::Zeros:
            return QStringLiteral("Codul fiscal \"") + shown +
                   QStringLiteral("\" are numai zerouri: nicio unitate nu are acest cod.");
        case FiscalCodeFault::Length:
            return QStringLiteral("Codul fiscal \"") + shown + QStringLiteral("\" are ") +
                   (digitsOf(shown).size() == 1 ? QStringLiteral("o cifra")
                                                : QString::number(digitsOf(shown).size()) + QStringLiteral(" cifre")) +
                   QStringLiteral("; un cod fiscal are intre 2 si 10 cifre.");
        case FiscalCodeFault::ControlDigit:
            return QStringLiteral("Codul fiscal \"") + shown +
                   QStringLiteral("\" nu trece proba cifrei de control: verificati fiecare cifra.");
    }
    return QString();
}

bool FiscalCodeRefused(FiscalCodeFault fault) {
    return fault == FiscalCodeFault::NotDigits || fault == FiscalCodeFault::Zeros;
}

}  // namespace corvalt

#include "staff/PersonalCode.h"

#include "platform/value/FiscalCode.h"
#include "shell/BoxTexts.h"
#include "shell/Globals.h"

namespace corvalt::staff {

namespace myModSF {

namespace {

const char* const kControlRefusal = "Cod personal incorect din punct de vedere matematic !";
constexpr int kExclamation = 48;
constexpr int kWeights[12] = {2, 7, 9, 1, 4, 6, 3, 5, 8, 2, 7, 9};

// The digit at 1-based `position`; any other character, or none, counts 0.
int digitAt(const QString& code, int position) {
    if (position < 1 || position > code.size()) return 0;
    const QChar c = code.at(position - 1);
    return c >= QLatin1Char('0') && c <= QLatin1Char('9') ? c.unicode() - '0' : 0;
}

// The number formed by the leading digits, blanks ignored; 0 when the text does
// not begin with a digit. Saturates far beyond any code's range.
double leadingValue(const QString& code) {
    double v = 0;
    bool any = false;
    for (const QChar c : code) {
        if (c == QLatin1Char(' ')) continue;
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) break;
        any = true;
        if (v < 1e18) v = v * 10 + (c.unicode() - '0');
    }
    return any ? v : 0;
}

int controlValue(const QString& code) {
    int sum = 0;
    for (int i = 0; i < 12; ++i) sum += digitAt(code, i + 1) * kWeights[i];
    const int r = sum % 11;
    return r == 10 ? 1 : r;
}

void box(const char* first, const char* second) {
    Host().messageBox(QLatin1String(first) + QStringLiteral("\r\r") + QLatin1String(second), kTitle, kExclamation);
}

// What the check makes of a code: accepted, or the faults its boxes tell.
struct Reading {
    bool accepted = false;
    bool blank = false;     // empty, or blanks only
    bool short_ = false;    // fewer than 13 characters
    // The code's number is 0: it begins with a sign that is no digit, or holds only
    // zeros. A code the check accepts beyond the box's limits (a 0 before the digits,
    // the 7 and 8 of a resident foreigner) is no fault of range: when such a code is
    // refused, its control digit is what is wrong, and only that box is shown.
    bool range = false;
    bool control = false;   // the 13th digit is not the control digit
};

Reading read(const QString& code) {
    Reading r;
    if (code.isEmpty()) {
        r.blank = true;
        return r;
    }
    if (code.at(0) == QLatin1Char('9')) {
        r.accepted = true;
        return r;
    }
    const double value = leadingValue(code);
    const QString trimmed = code.trimmed();
    const bool controlMatches = digitAt(code, 13) == controlValue(code);
    r.accepted = value != 0 && trimmed.size() >= 13 && controlMatches;
    r.blank = trimmed.isEmpty();
    r.short_ = trimmed.size() < 13;
    r.range = value == 0;
    r.control = !controlMatches;
    return r;
}

}  // namespace

QString CnpRefusal(const QString& code) {
    const Reading r = read(code);
    if (r.accepted) return QString();
    if (r.blank) return QStringLiteral("Cod personal invalid (gol) !");
    if (r.short_) return QStringLiteral("Cod personal invalid (incomplet) !");
    if (r.range) return QStringLiteral("Codul personal nu se incadreaza in limitele admise !");
    return QString::fromLatin1(kControlRefusal);
}

EmployerCodeCheck CheckEmployerCode(const QString& typed, bool person) {
    EmployerCodeCheck out;
    if (person) {
        const QString cnp = typed.trimmed();
        bool digits = cnp.size() == 13;
        for (const QChar c : cnp) digits = digits && c >= u'0' && c <= u'9';
        if (cnp.isEmpty())
            out.refused = QStringLiteral("Completati CNP-ul angajatorului !");
        else if (!digits)
            out.refused = QStringLiteral("CNP-ul angajatorului trebuie sa aiba 13 cifre !");
        else if (const QString refusal = CnpRefusal(cnp); refusal == QLatin1String(kControlRefusal))
            out.refused = QStringLiteral("CNP-ul angajatorului \"") + cnp +
                          QStringLiteral("\" nu trece proba cifrei de control (a 13-a cifra): verificati fiecare cifra !");
        else if (!refusal.isEmpty())
            out.refused = QStringLiteral("CNP-ul angajatorului: ") + refusal;
        return out;
    }
    const QString code = corvalt::FiscalCodeCompact(typed);
    if (code.isEmpty() || code == QLatin1String("RO")) {
        out.refused = QStringLiteral("Completati codul fiscal al unitatii !");
        return out;
    }
    const corvalt::FiscalCodeFault fault = corvalt::FiscalCodeFaultOf(code);
    if (fault == corvalt::FiscalCodeFault::None) return out;
    (corvalt::FiscalCodeRefused(fault) ? out.refused : out.asked) = corvalt::FiscalCodeCheckFailed(code);
    return out;
}

bool ValidCNP(const QString& code, int16_t showMessages) {
    if (code.isEmpty()) return false;
    const Reading r = read(code);
    if (r.accepted) return true;
    const char* const basis = "Este identificatorul de baza pentru declaratii ...";
    if (r.blank) {
        box("Cod personal invalid (gol) !", basis);
        return false;
    }
    if (showMessages == 0) return false;
    if (r.short_) {
        box("Cod personal invalid (incomplet) !", basis);
        return false;
    }
    if (r.range) box("Codul personal nu se incadreaza in limitele admise !", "1000000000000 - 6999999999999 ...");
    if (r.control) box("Cod personal incorect din punct de vedere matematic !", "Cifra de control este incorecta ...");
    return false;
}

std::optional<QDate> GetDNfromCNP(const QString& code, int16_t showMessages) {
    int century = 19;
    switch (digitAt(code, 1)) {
        case 3:
        case 4:
            century = 18;
            break;
        case 5:
        case 6:
            century = 20;
            break;
        default:
            break;
    }
    bool digits = code.size() >= 7;
    for (int p = 2; digits && p <= 7; ++p) digits = code.at(p - 1).isDigit() && code.at(p - 1).unicode() < 128;
    if (digits) {
        const QDate d(century * 100 + code.mid(1, 2).toInt(), code.mid(3, 2).toInt(), code.mid(5, 2).toInt());
        if (d.isValid()) return d;
    }
    if (showMessages != 0)
        box("Data nasterii extrasa din CNP invalida !",
            "CNP incorect, sirul reprezentand data nasterii este invalid ...");
    return std::nullopt;
}

int SexFromCNP(const QString& code) {
    return 1 - digitAt(code, 1) % 2;
}

}  // namespace myModSF

}  // namespace corvalt::staff

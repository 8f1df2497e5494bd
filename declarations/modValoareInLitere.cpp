#include "declarations/modValoareInLitere.h"

#include <QStringList>

#include "data/RoutineRegistry.h"
#include "platform/value/Error.h"

namespace corvalt::declarations {

namespace modDeclAsS {

namespace {

enum class Gender { Masculine, Feminine, FeminineOne };

const char* const kUnits[] = {"",     "unu",    "doi",   "trei",  "patru",
                              "cinci", "sase", "sapte", "opt", "noua"};
const char* const kTeens[] = {"zece",          "unsprezece",   "doisprezece",    "treisprezece",
                              "paisprezece",   "cincisprezece", "saisprezece",   "saptesprezece",
                              "optsprezece",   "nouasprezece"};
const char* const kTens[] = {"", "", "douazeci", "treizeci", "patruzeci", "cincizeci",
                             "saizeci", "saptezeci", "optzeci", "nouazeci"};

// 1 to 99. The gender changes 2 and 12 (and a lone 1 before "mie" when asked).
QString belowHundred(int n, Gender g) {
    if (n < 10) {
        if (n == 2 && g != Gender::Masculine) return QStringLiteral("doua");
        if (n == 1 && g == Gender::FeminineOne) return QStringLiteral("una");
        return QLatin1String(kUnits[n]);
    }
    if (n < 20) {
        if (n == 12 && g != Gender::Masculine) return QStringLiteral("douasprezece");
        return QLatin1String(kTeens[n - 10]);
    }
    QString out = QLatin1String(kTens[n / 10]);
    if (n % 10) {
        const int u = n % 10;
        out += QStringLiteral(" si ") +
               (u == 2 && g != Gender::Masculine ? QStringLiteral("doua")
                : u == 1 && g == Gender::FeminineOne ? QStringLiteral("una")
                                                     : QLatin1String(kUnits[u]));
    }
    return out;
}

// 1 to 999.
QString belowThousand(int n, Gender g) {
    QStringList words;
    const int h = n / 100;
    if (h == 1) words << QStringLiteral("o suta");
    if (h == 2) words << QStringLiteral("doua sute");
    if (h > 2) words << QLatin1String(kUnits[h]) + QStringLiteral(" sute");
    if (n % 100) words << belowHundred(n % 100, g);
    return words.join(QLatin1Char(' '));
}

bool takesDe(qint64 n) {
    const int last = int(n % 100);
    return n >= 20 && (last == 0 || last >= 20);
}

// A count before its noun: one (singular), else the number, "de" when due, the plural.
QString counted(qint64 n, const QString& one, const QString& plural, Gender g) {
    if (n == 1) return one;
    QString out = belowThousand(int(n), g);
    if (takesDe(n)) out += QStringLiteral(" de");
    return out + QLatin1Char(' ') + plural;
}

// A whole number from 1 up, without its noun.
QString number(qint64 n) {
    QStringList words;
    const qint64 milliards = n / 1000000000;
    const int millions = int(n / 1000000 % 1000);
    const int thousands = int(n / 1000 % 1000);
    const int rest = int(n % 1000);
    if (milliards) {
        // Beyond 999 milliards the count is spelled as a number of its own.
        if (milliards >= 1000)
            words << number(milliards) + (takesDe(milliards) ? QStringLiteral(" de miliarde") : QStringLiteral(" miliarde"));
        else
            words << counted(milliards, QStringLiteral("un miliard"), QStringLiteral("miliarde"), Gender::Feminine);
    }
    if (millions) words << counted(millions, QStringLiteral("un milion"), QStringLiteral("milioane"), Gender::Feminine);
    if (thousands) {
        if (thousands == 1)
            words << QStringLiteral("una mie");
        else
            words << counted(thousands, QString(), QStringLiteral("mii"), Gender::FeminineOne);
    }
    if (rest) words << belowThousand(rest, Gender::Masculine);
    return words.join(QLatin1Char(' '));
}

QString lei(qint64 n) {
    if (n == 0) return QStringLiteral("zero lei");
    if (n == 1) return QStringLiteral("un leu");
    return number(n) + (takesDe(n) ? QStringLiteral(" de lei") : QStringLiteral(" lei"));
}

QString bani(int n) {
    if (n == 1) return QStringLiteral("un ban");
    return number(n) + (takesDe(n) ? QStringLiteral(" de bani") : QStringLiteral(" bani"));
}

}  // namespace

QString ValoareInLitere(const corvalt::Value& amount) {
    if (amount.isNull() || amount.isEmpty()) return QString();
    const corvalt::Currency c = amount.toCurrency().roundHalfUp(2);
    qint64 cents = c.raw() / 100;
    const bool negative = cents < 0;
    if (negative) cents = -cents;
    QString out = lei(cents / 100);
    if (cents % 100) out += QStringLiteral(" si ") + bani(int(cents % 100));
    return negative ? QStringLiteral("minus ") + out : out;
}

void RegisterValoareInLitere() {
    stravon::RoutineRegistry::instance().AddFunction(
        QLatin1String(kGetValoareInLitere), [](stravon::DBConnection&, const stravon::RoutineArgs& args) {
            if (args.size() != 1)
                throw corvalt::Error(450, QLatin1String(kGetValoareInLitere),
                                     QStringLiteral("Numar gresit de argumente"));
            if (args[0].isNull() || args[0].isEmpty()) return corvalt::Value::null();
            return corvalt::Value(ValoareInLitere(args[0]));
        });
}

namespace {
const bool registered = (RegisterValoareInLitere(), true);
}

}  // namespace modDeclAsS

}  // namespace corvalt::declarations

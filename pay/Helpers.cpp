// The general helpers of the element functions.
#include <cmath>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/DBStatement.h"
#include "pay/Failure.h"
#include "pay/Fields.h"
#include "pay/Notices.h"
#include "pay/myModSF.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/modGenerals.h"

namespace corvalt::pay {

namespace myModSF {

using namespace detail;
using corvalt::Value;

namespace {

// value rounded to `decimals` places, a tie going to the even neighbour.
Dec roundHalfEven(const Dec& value, int decimals) {
    // Shifting moves the kept places in front of the point, so one floor and one comparison decide
    // the rounding. With 2 decimals, 2.345 becomes 234.5 and keeps the even 234, giving 2.34,
    // while 2.355 becomes 235.5 and goes up to 236, giving 2.36.
    const Dec scaled = value.shifted(-decimals);
    const Dec down = scaled.floor();
    const Dec rest = scaled - down;
    const Dec half(5, 1);
    const Dec one = Dec::integer(1);
    Dec n = down;
    // The remainder is tested against 0 rather than 1 because in C++ an odd negative number leaves
    // -1.
    if (rest > half || (rest == half && (down.mantissa() % 2) != 0)) n = down + one;
    return n.shifted(decimals);
}

}  // namespace

// Multiplies in decimal arithmetic, then rounds. A failure, a bad aRound included, does not leave
// the function: it is logged, boxed and recorded on the scope, and the caller receives 0.
Dec kProdus(const MonthParams& p, const Value& aFactor1, const Value& aFactor2, const Value& aRound) {
    CallScope scope("kProdus");
    try {
        const Dec product =
            Dec::fromValue(aFactor1, "myModSF::kProdus") * Dec::fromValue(aFactor2, "myModSF::kProdus");
        const double r = aRound.toDouble();
        // The fraction of aRound is cut before the range test, so 2.9 means 2 decimals and -0.5
        // passes as 0.
        const int decimals = int(std::trunc(r));
        if (decimals < 0 || decimals > 20)
            throw corvalt::Error(5, QStringLiteral("myModSF::kProdus"),
                                 QStringLiteral("Invalid procedure call or argument"));
        // The two roundings differ on ties alone: 2.5 at 0 decimals gives 3 when InRon is set and
        // 2 otherwise.
        if (p.InRon != 0) return modGenerals::RoundHalfUp(product, int16_t(decimals));
        return roundHalfEven(product, decimals);
    } catch (...) {
        const corvalt::Error e = CurrentError();
        Host().logError(QStringLiteral("[Eroare kProdus  - %1]").arg(e.number()) + e.description(),
                        QStringLiteral(" - aFactor1=") + aFactor1.toText() + QStringLiteral(" aFactor2=") +
                            aFactor2.toText() + QStringLiteral(" aRound=") + aRound.toText());
        Tell(QStringLiteral("Eroare la calculul produsului sau eroare netratata ...") + kCr2 +
                              QStringLiteral("kProdus ") + e.numberAndDescription(),
                          kTitle, kStopIcon);
        scope.fail(e);
        return Dec();
    }
}

Dec kProdus0(const MonthParams& p, int16_t aInteger, double aReal) {
    return kProdus(p, Value(aInteger), Value(aReal), Value(int16_t(0)));
}

// Looks a value up in a table whose columns are bands: row 0 holds the lower limit, row 1 the
// upper, row 2 the result. Errors go to the caller, as nothing is caught here.
Value kTransa(const Value& aTable, const Value& aValue) {
    CallScope scope("kTransa");
    const auto table = AsMatrix(aTable);
    if (!table) throw corvalt::Error(13, QStringLiteral("myModSF::kTransa"), QStringLiteral("Type mismatch"));
    // The row count matters only when there is a column to read; a table without columns falls
    // through to the 0 at the end.
    if (table->cols() > 0 && table->rows() < 3)
        throw corvalt::Error(9, QStringLiteral("myModSF::kTransa"), QStringLiteral("Subscript out of range"));
    if (aValue.isNull()) return Value(int16_t(0));
    const double x = aValue.toDouble();
    for (int band = 0; band < table->cols(); ++band) {
        const Value& lower = (*table)(0, band);
        const Value& upper = (*table)(1, band);
        if (lower.isNull() || upper.isNull()) continue;
        // Both limits are inclusive and the first match wins. With bands 0 to 10 and 10 to 20, the
        // value 10 takes the result of the first.
        if (lower.toDouble() <= x && x <= upper.toDouble()) return (*table)(2, band);
    }
    return Value(int16_t(0));
}

// Divides a base by its hours without rounding: 3360 over 168 hours gives 20. Both failures return
// 0 and are recorded on the scope; showMsg governs the box for bad hours, not the one for
// overflow.
double kTarifPeOra(double aSalarBaza, float aOreCalcul, int16_t showMsg) {
    CallScope scope("kTarifPeOra");
    // Written as a negated comparison so that NaN hours are refused together with zero and
    // negative ones.
    if (!(aOreCalcul > 0)) {
        const QString sentence = QStringLiteral("Numarul de ore de calcul trebuie sa fie pozitiv ...");
        if (showMsg == -1)
            Tell(sentence + kCr2 + QStringLiteral("Eroare tarif orar"), kTitle, kStopIcon);
        scope.fail(kDataErrorNumber, sentence);
        return 0;
    }
    const double rate = aSalarBaza / double(aOreCalcul);
    // Floating-point division does not throw, so an infinite or NaN rate has to be detected here.
    if (!std::isfinite(rate)) {
        const corvalt::Error e(6, QStringLiteral("myModSF::kTarifPeOra"), QStringLiteral("Overflow"));
        Host().logError(QStringLiteral("[Eroare - %1]").arg(e.number()) + e.description(),
                        QStringLiteral(" - SalarBaza=") + Num(aSalarBaza) + QStringLiteral("OreCalcul=") +
                            QString::number(double(aOreCalcul), 'g', 7));
        Tell(QStringLiteral("Depasire la calculul tarifarului orar sau eroare netratata ...") +
                              kCr2 + QStringLiteral("Eroare tarif orar"),
                          kTitle, kStopIcon);
        scope.fail(e);
        return 0;
    }
    return rate;
}

// Reads the employee's daily hours from the month's table. Unlike kProdus, it logs a failure and
// throws it again with the same number, so callers must expect an exception instead of a 0.
int16_t GetOreZi(const MonthParams& p, int32_t aMarca) {
    CallScope scope("GetOreZi");
    try {
        const auto st = stravon::Kept(
            DBConn, QStringLiteral("SELECT ") + fields::kOreZi.name() + QStringLiteral(" FROM ") +
                        DBUtils::MonthTable(QStringLiteral("Corvalt")) +
                        QStringLiteral(" WHERE Cod_Unit=? AND Anul = ? AND Luna = ? AND Marca=?"));
        // The values follow the order of the question marks in the statement: unit, year, month,
        // employee.
        const auto rs = st->Query({Value(CCod_Unit), Value(p.A_s), Value(p.L_s), Value(aMarca)});
        return rs->Fields()->Item(fields::kOreZi.name())->Value().toInt16();
    } catch (...) {
        const corvalt::Error e = CurrentError();
        Host().logError(QStringLiteral("Eroare la obtinerea Ore program zilnic - myModSF::GetOreZi()..."),
                        QString::number(e.number()));
        throw corvalt::Error(e.number(), QStringLiteral("myModSF::GetOreZi()"), e.description());
    }
}

void PreCalcBrut(int32_t) {}

}  // namespace myModSF

}  // namespace corvalt::pay

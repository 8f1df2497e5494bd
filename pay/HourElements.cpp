// The elements paid by the hour: night work, work on free days, hours paid by the
// hour, guard duty, overtime, reduced hours and interruptions; and the guard base.
#include <QStringList>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/DBStatement.h"
#include "pay/Failure.h"
#include "pay/Fields.h"
#include "pay/myModSF.h"
#include "shell/Globals.h"
#include "shell/modGenerals.h"
#include "pay/Notices.h"

namespace corvalt::pay {

namespace myModSF {

using namespace detail;
using namespace fields;
using corvalt::Currency;
using corvalt::Value;

namespace {

// Slots are counted from 0 in the code but from 1 in the guard-base list, so the last one, 29, is
// written there with the number 30.
constexpr int kSlots = 30;
// Row numbers in the slot settings: the first two are passed to SBzCfg, the last to SpCfg.
constexpr int kActivSBz = 0, kPrSBz = 3, kActivSp = 0;

// The data-error box of a negative count, shown when showMsg = -1; records the failure.
void negative(const QString& sentence, int icon, int16_t showMsg, const CallScope& scope) {
    if (showMsg == -1) Tell(sentence + kCr2 + QStringLiteral("Eroare in date"), kTitle, icon);
    scope.fail(kDataErrorNumber, sentence);
}

// The handled step of an hourly amount: its failure is logged and boxed, and gives 0.
// Its context is written only for a failure.
template <class Context, class Body>
Currency handled(const CallScope& scope, const QString& logPrefix, Context context, const QString& sentence,
                 Body body) {
    // Only what runs inside body is covered. Bases and hours worked out before the call throw
    // straight to the caller of the element, so a conversion that should end as a logged 0 has to
    // stay in the body.
    try {
        return body();
    } catch (...) {
        const corvalt::Error e = CurrentError();
        Host().logError(logPrefix.arg(e.number()) + e.description(), context());
        Tell(sentence + kCr2 + QStringLiteral("Eroare tarif orar"), kTitle, kStopIcon);
        scope.fail(e);
        return Currency();
    }
}

Currency rounded(double v) {
    return Currency::fromDouble(Rhu(v, 0));
}

// A floating-point division by zero would quietly yield infinity; throwing error 11 stops it from
// reaching an amount.
double divide(double a, double b, const char* function) {
    if (b == 0)
        throw corvalt::Error(11, QStringLiteral("myModSF::") + QLatin1String(function),
                             QStringLiteral("Division by zero"));
    return a / b;
}

// The hours of a night or free-day amount: the second argument's column (Null 0) or
// the typed figure.
template <class T>
double hours(const PayRecord& rec, const Column<T>& field, TypedFrom from, Figure TimesheetEntry::*figure) {
    // A typed entry replaces the record's column altogether, even when the typed figure is 0.
    if (const TimesheetEntry* t = from.entry()) return (t->*figure).number();
    return Num0(rec[field].value());
}

QString guardList(const MonthParams& p) {
    return p.BzGarda.isNull() || p.BzGarda.isEmpty() ? QString() : p.BzGarda.toText();
}

// The tokens of the guard-base list, compared as whole tokens without regard to case.
QStringList guardTokens(const MonthParams& p) {
    QStringList tokens;
    // Blank pieces are dropped: "Spor1 + Salar" gives "spor1" and "salar", and "++" gives no
    // token. Keeping whole tokens prevents "spor1" from matching inside "spor10".
    for (const QString& t : guardList(p).split(QLatin1Char('+')))
        if (!t.trimmed().isEmpty()) tokens << t.trimmed().toLower();
    return tokens;
}

}  // namespace

// Night pay is hourly base times hours times percentage: 20 an hour, 10 hours and 25 percent give
// 50. The base is read from rcs and the hours from rcsExt or the typed entry.
Currency kLeiNoapte(const MonthParams& p, const PayRecord& rcs, const PayRecord& rcsExt, TypedFrom from,
                    int16_t showMsg) {
    CallScope scope("kLeiNoapte");
    // kBzNoapte turns its own failures into 0, so the amount then becomes 0 as well. It runs
    // before the hours are checked, and its box therefore comes first.
    const double h = kBzNoapte(p, rcs, rcsExt, showMsg).toDouble();
    const double n = hours(rcsExt, kOreNoapte, from, &TimesheetEntry::oreNoapte);
    if (n < 0) {
        negative(QStringLiteral("Numarul orelor de noapte nu poate fi negativ ..."), 64, showMsg, scope);
        return Currency();
    }
    return handled(
        scope, QStringLiteral("[Eroare - kLeiNoapte %1]"),
        [&] { return QStringLiteral(" - TarifOra=") + Num(h) + QStringLiteral("OreCalcul=") + Num(n); },
        QStringLiteral("Eroare la calculul sporului de noapte sau eroare netratata ..."),
        [&] { return rounded(h * n * double(p.PrSpNoapte) / 100); });
}

// Follows the same path as kLeiNoapte, with kBzZLib as the base and a percentage that counts as 0
// when Null: 20 an hour, 8 hours and 200 percent give 320.
Currency kLeiZlib(const MonthParams& p, const PayRecord& rcs, const PayRecord& rcsExt, TypedFrom from,
                  int16_t showMsg) {
    CallScope scope("kLeiZlib");
    const double h = kBzZLib(p, rcs, rcsExt, showMsg).toDouble();
    const double n = hours(rcsExt, fields::kOreZLib, from, &TimesheetEntry::oreZLib);
    if (n < 0) {
        negative(QStringLiteral("Numarul orelor lucrate in zile libere nu poate fi negativ ..."), kWarningIcon,
                 showMsg, scope);
        return Currency();
    }
    return handled(
        scope, QStringLiteral("[Eroare kLeiZlib - %1]"),
        [&] { return QStringLiteral(" - TarifOra=") + Num(h) + QStringLiteral("OreCalcul=") + Num(n); },
        QStringLiteral("Eroare la calculul sumei pentru ore lucrate in zile libere sau eroare netratata ..."),
        [&] { return rounded(h * n * Num0(p.PrSpZLib) / 100); });
}

// Picks the price of an hour by the mode in BzPlCuOra; a Null mode counts as 0. There is no catch,
// so a zero divisor in modes 5 and 6 throws to the caller, and a Null column is handed on as it
// is.
Value kBzCuOra(const MonthParams& p, const PayRecord& rcs, const PayRecord& rcsExt, TypedFrom from,
               int16_t showMsg) {
    CallScope scope("kBzCuOra");
    switch (int(Num0(p.BzPlCuOra))) {
        case 0:
            // The typed price is handed on as text; kLeiCuOra converts it inside its handled step,
            // where bad text ends as a logged 0.
            if (const TimesheetEntry* t = from.entry()) return Value(t->leiOra.text());
            return rcsExt[fields::kLeiOra].value();
        case 1:
            return rcs[kTarifOrar].value();
        case 2:
            return rcs[kTOMed].value();
        case 3:
            return rcs[kTOLun].value();
        case 4:
            return rcs[fields::kTOMedRef].value();
        case 5:
            // Salary over average monthly hours: 3360 / (8 * 21) = 20. The next mode divides by
            // ZiNorm instead and starts from kSalBaza plus kSumSpPerm.
            return Value(divide(rcs[kSalar].number(), rcs[kOreZi].number() * double(p.NMZL), "kBzCuOra"));
        case 6:
            return Value(divide(rcs[kSalBaza].number() + rcs[kSumSpPerm].number(),
                                rcs[kOreZi].number() * double(p.ZiNorm), "kBzCuOra"));
        default:
            UnlistedMode("kBzCuOra", true, showMsg, scope);
            return Value(int16_t(0));
    }
}

// Multiplies hours by price in decimal arithmetic, unlike the night and free-day amounts, which
// use doubles. No percentage applies.
Currency kLeiCuOra(const MonthParams& p, const PayRecord& rcs, const PayRecord& rcsExt, TypedFrom from,
                   int16_t showMsg) {
    CallScope scope("kLeiCuOra");
    const Value h = kBzCuOra(p, rcs, rcsExt, from, showMsg);
    // This conversion lies outside the handled step, so hours that cannot be converted raise an
    // error instead of giving 0.
    const Currency n =
        from.entry() ? Value(from.entry()->oreCuOra.text()).toCurrency() : rcsExt[fields::kOreCuOra].money();
    if (n < Currency()) {
        negative(QStringLiteral("Numarul orelor platite cu ora nu poate fi negativ ..."), kWarningIcon, showMsg,
                 scope);
        return Currency();
    }
    return handled(scope, QStringLiteral("[Eroare - %1]"),
                   [&] {
                       return QStringLiteral(" - LeiOra=") + h.toText() + QStringLiteral(" OreCalcul=") +
                              Value(n).toText();
                   },
                   QStringLiteral("Eroare la calculul platii cu ora sau eroare netratata ..."),
                   [&] { return RoundedAmount(Dec::fromCurrency(n) * Dec::fromValue(h, "myModSF::kLeiCuOra")); });
}

// Derives an hourly rate from the guard base, then weights each of the four hour counts by its own
// percentage. The unnamed parameters have no influence on the result.
Currency kLeiGarda(const MonthParams& p, int16_t aOre1, int16_t aOre2, int16_t aOre3, int16_t aOre4, int16_t,
                   const Currency& aOreZi, const Currency& aBazaGarda, int16_t, int16_t showMsg) {
    CallScope scope("kLeiGarda");
    // This is a substring test, unlike the whole-token comparison in kBzGarda, so a longer token
    // containing these letters switches the divisor too.
    const bool average = guardList(p).contains(QLatin1String("OMed"), Qt::CaseInsensitive);
    // The rate is computed before the hours are checked and outside the handled step: zero daily
    // hours throw error 11 to the caller, even when there are no guard hours to pay.
    const double r = average
                         ? divide(aBazaGarda.toDouble(), aOreZi.toDouble() * double(p.NMZL), "kLeiGarda")
                         : divide(aBazaGarda.toDouble(), double(p.ZiNorm) * aOreZi.toDouble(), "kLeiGarda");
    if (aOre1 < 0 || aOre2 < 0) {
        negative(QStringLiteral("Numarul orelor de garda nu poate fi negativ ..."), kWarningIcon, showMsg, scope);
        return Currency();
    }
    return handled(
        scope, QStringLiteral("[Eroare kLeiGarda - %1]"),
        [&] {
            return QStringLiteral(" - TarifOra=") + Num(r) + QStringLiteral(", OreCalcul=") +
                   QString::number(aOre1);
        },
        QStringLiteral("Eroare la calculul sumei pentru ore de garda sau eroare netratata ..."),
        [&] {
            // Percentages stay whole numbers until the final division. With a rate of 20, 10 hours
            // at 100 and 5 at 50 sum to 1250, and 1250 * 20 / 100 = 250.
            const double sum = Num0(p.PrGarda) * aOre1 + Num0(p.PrGarda2) * aOre2 + Num0(p.PrGarda3) * aOre3 +
                               Num0(p.PrGarda4) * aOre4;
            return rounded(sum * r / 100);
        });
}

// The modes are numbered differently from those of kBzCuOra: 0 here is the employee's hourly rate,
// which is mode 1 there. A zero divisor in mode 3 throws to the caller.
Value kBzSupli(const MonthParams& p, const PayRecord& rcs, int16_t showMsg) {
    CallScope scope("kBzSupli");
    switch (int(Num0(p.BzOreSup))) {
        case 0:
            return rcs[kTarifOrar].value();
        case 1:
            return rcs[kTOMed].value();
        case 2:
            return rcs[kTOLun].value();
        case 3:
            return Value(divide(rcs[kSalar].number(), rcs[kOreZi].number() * double(p.NMZL), "kBzSupli"));
        default: {
            const QString sentence = QStringLiteral("Mod baza calcul ore suplimentare nedefinit ...");
            if (showMsg == -1)
                Tell(sentence + kCr2 + QStringLiteral("Eroare in date"), kTitle, kWarningIcon);
            // The failure is recorded even when showMsg suppresses the box, so a silent run still
            // shows that the mode was not recognised.
            scope.fail(kDataErrorNumber, sentence);
            return Value(int16_t(0));
        }
    }
}

Currency kLeiSupli(const MonthParams& p, const PayRecord& rcs, float aOreSup0, float aOreSup1, float aOreSup2,
                   int16_t, int16_t showMsg) {
    CallScope scope("kLeiSupli");
    const Value base = kBzSupli(p, rcs, showMsg);
    double h = 0;
    return handled(scope, QStringLiteral("[Eroare - %1]"),
                   [&] {
                       return QStringLiteral(" - t_Tarifar=") + base.toText() + QStringLiteral(" OreSup=") +
                              Num(aOreSup0) + QStringLiteral(" OreSup=") + Num(aOreSup1) +
                              QStringLiteral(" OreSup=") + Num(aOreSup2);
                   },
                   QStringLiteral("Eroare la calculul platii orelor suplimentare sau eroare netratata ..."), [&] {
                       // The conversion waits until the body runs so that a base that is not a
                       // number is logged and boxed, with its text in the context.
                       h = base.toDouble();
                       const double p0 = Num0(p.PrOreSup[0]) / 100, p1 = Num0(p.PrOreSup[1]) / 100,
                                    p2 = Num0(p.PrOreSup[2]) / 100;
                       // TipKOreSup decides whether a percentage is the whole price of the hour or
                       // comes on top of it. For 10 hours at a rate of 20 and 75 percent, type 0
                       // pays 150 and the others pay 350.
                       if (Num0(p.TipKOreSup) == 0)
                           return rounded(h * (double(aOreSup0) * p0 + double(aOreSup1) * p1 + double(aOreSup2) * p2));
                       return rounded(h * (double(aOreSup0) * (1 + p0) + double(aOreSup1) * (1 + p1) +
                                           double(aOreSup2) * (1 + p2)));
                   });
}

// Chooses the base for reduced hours. A typed entry matters in mode 0 alone; the other modes read
// the record or calculate from it.
Value kBzOreReduse(const MonthParams& p, const PayRecord& rcs, const PayRecord&, TypedFrom from,
                   int16_t showMsg) {
    CallScope scope("kBzOreReduse");
    switch (int(Num0(p.BzOreReduse))) {
        case 0:
            if (const TimesheetEntry* t = from.entry()) return Value(t->bzOreReduse.number());
            return rcs[fields::kBzOreReduseField].value();
        case 1:
            return rcs[kTarifOrar].value();
        case 2:
            return rcs[kTOMed].value();
        case 3:
            return rcs[kTOLun].value();
        case 4:
            // Dividing in two steps checks each divisor separately. The rate keeps 4 decimals:
            // 3400 over 21 days and 8 hours gives 20.2381.
            return Value(Rhu(divide(divide(rcs[kSalBaza].number() + rcs[kSumSpPerm].number(),
                                           double(p.ZiNorm), "kBzOreReduse"),
                                    rcs[kOreZi].number(), "kBzOreReduse"),
                             4));
        default:
            UnlistedMode("kBzOreReduse", true, showMsg, scope);
            return Value(int16_t(0));
    }
}

// Reduced hours times their base, with no percentage. The step is not handled, so a failed
// conversion or a zero divisor reaches the caller.
Currency kLeiOreReduse(const MonthParams& p, const PayRecord& rcs, const PayRecord& rcsExt, TypedFrom from,
                       int16_t showMsg) {
    CallScope scope("kLeiOreReduse");
    const Value h = kBzOreReduse(p, rcs, rcsExt, from, showMsg);
    const Currency n = from.entry() ? Currency::fromDouble(from.entry()->oreReduse.number())
                                    : rcs[fields::kOreReduse].money();
    return RoundedAmount(Dec::fromCurrency(n) * Dec::fromValue(h, "myModSF::kLeiOreReduse"));
}

// Interruption pay is hours times base times percentage: 10 hours at 20 and 75 percent give 150.
// The catch records the failure on the scope and rethrows, so callers get an exception here and
// not the 0 of the handled amounts.
Currency kLeiIntre(const MonthParams& p, const PayRecord& rcs, const PayRecord&, TypedFrom from,
                   int16_t showMsg) {
    CallScope scope("kLeiIntre");
    try {
        double h = 0;
        switch (int(Num0(p.BzIntre))) {
            case 0:
                h = rcs[kTarifOrar].number();
                break;
            case 1:
                h = rcs[kTOMed].number();
                break;
            case 2:
                h = rcs[kTOLun].number();
                break;
            case 3:
                h = Rhu(divide(divide(rcs[kSalBaza].number() + rcs[kSumSpPerm].number(), double(p.ZiNorm),
                                      "kLeiIntre"),
                               rcs[kOreZi].number(), "kLeiIntre"),
                        4);
                break;
            case 4: {
                // In this mode a database function supplies the base, called with the unit and the
                // employee.
                const QString sql = QStringLiteral("select Corvalt_BazaLeiIntreruperi (?, ?) as baza ");
                const std::vector<Value> values{Value(int32_t(CCod_Unit)), Value(rcs[kMarca].int32())};
                // The log text has the values written in as literals, while the statement that
                // runs binds them; a change to the SQL has to be made in both strings.
                Host().execLog([&] {
                    return QStringLiteral("select Corvalt_BazaLeiIntreruperi (%1, %2) as baza ")
                        .arg(stravon::SqlLiteral(values[0]), stravon::SqlLiteral(values[1]));
                });
                const auto statement = stravon::Kept(DBConn, sql);
                statement->BindAll(values);
                const auto rs = statement->Query();
                // If several rows come back, the last one decides; with none, h stays 0 and so
                // does the amount.
                while (!rs->Eof()) {
                    h = Num0(rs->Fields()->Item(QStringLiteral("baza"))->Value());
                    rs->MoveNext();
                }
                break;
            }
            default:
                // An unlisted mode does not end the method: h is still 0, so the calculation below
                // runs through and gives 0.
                UnlistedMode("kLeiIntre", true, showMsg, scope);
                break;
        }
        const double n = from.entry() ? from.entry()->oreIntre.number() : rcs[fields::kOreIntre].number();
        double percent = 0;
        // A positive CuPrGenIntre applies the month's general percentage to everyone and ignores
        // both the typed percentage and the employee's own.
        if (Num0(p.CuPrGenIntre) > 0)
            percent = Num0(p.PrGenIntre);
        else
            percent = from.entry() ? from.entry()->prIntre.number() : rcs[fields::kPrIntre].number();
        return rounded(n * h * percent / 100);
    } catch (...) {
        scope.fail(CurrentError());
        throw;
    }
}

// The guard base comes from one of three sources: the employee's own stored base, kSalBaza, or a
// sum built from the salary and the slots named in the BzGarda list. kLeiGarda takes such a base
// as an argument and divides it into an hourly rate.
Currency kBzGarda(const MonthParams& p, const PayRecord& rec, const PayRecord& recExt) {
    CallScope scope("kBzGarda");
    // Both the month's switch and the employee's flag must be on; the stored base is then returned
    // unchanged and the list is not read.
    if (Num0(p.CuExcGarda) > 0 && Num0(recExt[fields::kExcGarda].value()) > 0)
        return recExt[fields::kBazaGarda].money();
    const QStringList tokens = guardTokens(p);
    auto selected = [&](const char* stem, int slot) {
        // Adding 1 turns the slot index into the number used in the list, so slot 0 answers to
        // "Spor1". Lower case is needed because guardTokens has lowered its tokens.
        return tokens.contains(QStringLiteral("%1%2").arg(QLatin1String(stem)).arg(slot + 1).toLower());
    };
    double increments = 0;
    // An increment counts when its slot is active in the month and also named in the list.
    for (int i = 0; i < kSlots; ++i)
        if (SpCfg(p, kActivSp, i) > 0 && selected("Spor", i)) increments += recExt[kSumSp[i]].number();
    if (!tokens.contains(QStringLiteral("salar"))) {
        // Without the "salar" token the selected increments are added only while CuExcGarda is on;
        // otherwise kSalBaza stands alone.
        if (Num0(p.CuExcGarda) > 0) return Currency::fromDouble(rec[kSalBaza].number() + increments);
        return rec[kSalBaza].money();
    }
    // Here w gathers percentages of the salary and u gathers amounts. A slot with a positive
    // kPrSBz setting goes to w under the name "ProcInd", the others to u under "Indemn".
    double w = 0, u = increments;
    for (int i = 0; i < kSlots; ++i) {
        if (SBzCfg(p, kActivSBz, i) <= 0) continue;
        if (SBzCfg(p, kPrSBz, i) > 0) {
            if (selected("ProcInd", i)) w += recExt[kPrSalBz[i]].number();
        } else if (selected("Indemn", i)) {
            u += recExt[kSalBz[i]].number();
        }
    }
    // With a salary of 3000, w at 10 and u at 200, the base is 200 + 3000 * 1.10 = 3500. The
    // percentages apply to the salary, not to the amounts in u.
    double b = Rhu(u + rec[kSalar].number() * (1 + w / 100), 0);
    // When both OUG19 flags are set the base stays whole. Past this test at most one of them is
    // on, so at most one of the two last adjustments applies.
    if (p.CuL285 != 0 && !(p.CuL285_OUG19 != 0 && p.CuL285_OUG19_74 != 0)) {
        // Each step is rounded before the next one uses it, so merging the factors could change
        // the result. A base of 4000 goes to 3000, then 3450, and to 3726 with CuL285_OUG19 set.
        b = Rot(b * 75 / 100, 3, 1);
        b = Rot(115 * b / 100, 3, 1);
        if (p.CuL285_OUG19 != 0) b = Rot(108 * b / 100, 3, 1);
        if (p.CuL285_OUG19_74 != 0) b = Rot(b * 107.4 / 100, 3, 1);
    }
    return Currency::fromDouble(b);
}

}  // namespace myModSF

}  // namespace corvalt::pay

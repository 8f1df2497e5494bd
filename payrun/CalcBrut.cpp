/*
 * Works out the gross pay of one employee record for a month by walking a table of numbered stages
 * in order; results go into the record set, where later stages read them. CalcBrut builds one
 * CalcBrutWork that carries the records, the month's parameters and the outcome, and the stages do
 * their work inside CalcBrutWork::step, which turns exceptions into failure entries. The running
 * total T is set in stage 9 and grows in stages 14 and 15, so the table order matters. A failed
 * step in stages 1 to 9 ends the calculation, in stage 10 it also raises a stop error, and from
 * stage 11 on it is recorded and the work goes on. Stages 16 to 24 start without a function and
 * are skipped until SetCalcBrutStage supplies one.
 */
#include "payrun/CalcBrut.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "data/DBConnection.h"
#include "data/DBStatement.h"
#include "pay/Failure.h"
#include "pay/Fields.h"
#include "pay/myModSF.h"
#include "platform/value/Error.h"
#include "shell/Decimal.h"
#include "shell/Globals.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"
#include "staff/ModSQLs.h"
#include "pay/Notices.h"

namespace corvalt::payrun {

namespace ModSQLs = staff::ModSQLs;

namespace myModSF {

using corvalt::Currency;
using corvalt::Value;
using modGenerals::Dec;

namespace {

// Ends the call: a stage from 1 to 9 failed.
struct StageEnded {};

Dec dec(const Value& v) {
    return Dec::fromValue(v, "CalcBrut");
}
// Converts through the decimal's text, so no binary floating point enters between the exact number
// and the amount.
Currency money(const Dec& d) {
    return Currency::parse(d.text());
}
// A whole number of units as the amount its digits read.
Currency wholeMoney(const Dec& whole) {
    // Largest whole number that can be multiplied by the scale without overflowing the 64-bit raw
    // value.
    constexpr Dec::int128 kMost = std::numeric_limits<int64_t>::max() / Currency::Scale;
    // The mantissa is the number itself only at scale 0: a mantissa of 1500 at scale 2 means
    // 15.00. Such values, and those beyond the bound, take the text route below.
    if (whole.scale() == 0 && whole.mantissa() <= kMost && whole.mantissa() >= -kMost)
        return Currency::fromRaw(int64_t(whole.mantissa()) * Currency::Scale);
    return money(whole);
}
Currency wholeDec(const Dec& d) {
    return wholeMoney(modGenerals::RoundHalfUp(d, 0));
}
double num(const Value& v) {
    return v.isNumeric() ? v.toDouble() : (v.isNull() || v.isEmpty() ? 0.0 : v.toDouble());
}

// A step that works on one amount of the record, named after its column.
struct NamedStep {
    // Passed to step(), so this is the name a failure entry carries.
    const char* name;
    // Held by reference, so the column object must live as long as the row that names it.
    const MoneyColumn& field;
};

// Rows 1 to 3 of the switched gross: the amount and its percentage of the base salary.
struct PercentFields {
    // The amount and the percentage are kept consistent by percentRow: when the amount is typed
    // rather than computed, the percentage is cleared.
    NamedStep amount;
    const NumberColumn& percent;
};
const PercentFields kAdaos{{"Adaos", fields::kAdaosField}, fields::kProcAdaos},
    kDimin{{"Dimin", fields::kDiminField}, fields::kProcDimin},
    kPenal{{"Penal", fields::kPenal}, fields::kProcPenal};

// The typed amounts rounded to whole units.
const NamedStep kPremVac{"PremVac", fields::kPremVacField}, kPremAn{"PremAn", fields::kPremAnField},
    kPremCon{"PremCon", fields::kPremConField}, kComExam{"ComExam", fields::kComExamField},
    kPremCadou{"PremCadou", fields::kPremCadouField}, kLDCMCAS{"LDCMCAS", fields::kLDCMCASField},
    kLDCMFS{"LDCMFS", fields::kLDCMFSField}, kAlteFond{"AlteFond", fields::kAlteFondField},
    kAlteImpo{"AlteImpo", fields::kAlteimpo}, kDiferente{"Diferente", fields::kDiferenteField};
// Rounded in this order at the end of stage 15, and left out of T.
const NamedStep kDifferences[] = {{"DifBCCiSom", fields::kDifBCCiSom},
                                  {"DifCiSom", fields::kDifCiSom},
                                  {"DifBCCiAsS", fields::kDifBCCiAss},
                                  {"DifCiAsS", fields::kDifCiAsS},
                                  {"DifBCCiCAS", fields::kDifBCCiCAS},
                                  {"DifBCImpozit", fields::kDifBCImpozit},
                                  {"DifBCImpozit_FDed", fields::kDifBCImpozitFDed},
                                  {"DifCiCAS", fields::kDifCiCAS},
                                  {"AlteDed", fields::kAlteDed},
                                  {"DifImp", fields::kDifImp}};

// ---- Opening stages ----

void includedIndemnities(CalcBrutWork& w) {
    w.step("kIndemnSBz", [&] { kIndemnSBz(w.p, w.rec, w.recExt, 0, 0); });
}

// Stores the share of a full day twice: 5 hours of a normal 8 give a ratio of 0.625 in the
// outcome, but 0.63 in the record. Code that needs the exact share must take normRatio, not
// kNorma.
void norm(CalcBrutWork& w) {
    w.step("Norma", [&] {
        const double oreZi = w.rec[fields::kOreZi].number();
        const double oreNormat = w.rec[fields::kOreNormat].number();
        // A double division by zero would not throw by itself but give infinity or NaN, so the
        // check raises the error explicitly. step() records it and, this being stage 2, ends the
        // calculation.
        if (oreNormat == 0)
            throw corvalt::Error(11, QStringLiteral("CalcBrut"), QStringLiteral("Ore_Normat este 0"));
        w.out.normRatio = oreZi / oreNormat;
        w.rec[fields::kNorma].set(modGenerals::RoundHalfUp(Value(w.out.normRatio), 2));
        w.out.tipAnga = w.rec[fields::kTipAnga].value();
    });
}

// The salary is stored without rounding to whole units; stage 15 reads it as the base of its
// percentages, so this must come first.
void baseSalary(CalcBrutWork& w) {
    w.step("kSalarBaza", [&] { w.rec[fields::kSalBaza].set(money(kSalarBaza(w.p, w.rec, 0))); });
}

void hourlyRates(CalcBrutWork& w) {
    w.step("kTarifeOrare", [&] { kTarifeOrare(w.p, w.rec); });
}

// The hours of a vacant post are always the month's norm; the statement names the
// working month's table, as the vacant posts live there.
void vacantPosts(CalcBrutWork& w) {
    w.step("OreEfLuc", [&] {
        // Employee numbers above Vacant mark vacant posts. A Vacant value that is not numeric
        // means there is no such limit, and nobody is treated as vacant.
        if (!w.p.Vacant.isNumeric() || w.marca <= w.p.Vacant.toInt32()) return;
        // Norm days times hours per day: 21 days of 8 hours give 168.
        const double norm = double(w.p.ZiNorm) * w.rec[fields::kOreZi].number();
        // Hours that already match need no write, so a repeated calculation does not touch the
        // table again.
        if (w.rec[fields::kOreEfLuc].number() == norm) return;
        const auto st = stravon::Kept(
            DBConn, QStringLiteral("UPDATE pCorvalt SET OreEfLuc=? WHERE Cod_Unit=? AND Anul=? AND "
                                   "Luna=? AND Marca=?"));
        // The values must follow the order of the question marks: hours first, then unit, year,
        // month and employee number.
        st->BindAll({Value(norm), Value(CCod_Unit), Value(w.p.A_s), Value(w.p.L_s), Value(w.marca)});
        modApp::WriteExecLog([&st] { return st->Text(); });
        st->Execute();
        // Set after the statement has run, so a failed update leaves the record with its old
        // hours; stage 6 then does not run either, because the call ends.
        w.rec[fields::kOreEfLuc].set(norm);
    });
}

// whole(rate x hours): the product of the two numbers as the rate is kept (a double),
// rounded half up on its 15 significant digits. Cutting the rate to its digits first
// and multiplying those exactly keeps the cut: 3999 / 168 over 84 hours gives
// 1999.49999... and 1999, where the product stands for the half 1999.5 and gives 2000.
Currency wholeProduct(const Value& rate, double hours) {
    return Currency::fromDouble(modGenerals::RoundHalfUp(Value(rate.toDouble() * hours), 0));
}

// Pays the hourly rate over a number of hours that depends on the mode. In mode 99 the record's
// MkSal picks days or hours; otherwise the worked hours count, with OreInvo added when BzInvo is
// not 0. The result is rounded to whole units once, on the product.
void hoursWorked(CalcBrutWork& w) {
    w.step("SalEfLuc", [&] {
        const Value rate = w.rec[fields::kTarifOrar].value();
        const Dec hours = dec(w.rec[fields::kOreEfLuc].value());
        if (num(w.p.ModCReal) == 99) {
            const int mksal = w.rec[fields::kMkSal].int32();
            if (mksal == 2) {
                const Dec days = dec(w.rec[fields::kZileEfLuc].value()) * dec(w.rec[fields::kOreZi].value());
                // Months after kKeyMarch2026 pay the smaller of the two counts. With 20 days of 8
                // hours and 150 hours worked, such a month pays 150 hours, while that month itself
                // and earlier ones pay 160.
                const bool fewer = w.p.monthKey() > kKeyMarch2026 && hours < days;
                w.rec[fields::kSalEfLuc].set(wholeProduct(rate, (fewer ? hours : days).toDouble()));
            } else if (mksal == 1) {
                w.rec[fields::kSalEfLuc].set(wholeProduct(rate, hours.toDouble()));
            }
            // Any other MkSal leaves SalEfLuc as it stands, and in this mode OreInvo is not
            // counted.
            return;
        }
        Dec counted = hours;
        if (num(w.p.BzInvo) != 0) counted = counted + dec(w.rec[fields::kOreInvo].value());
        w.rec[fields::kSalEfLuc].set(wholeProduct(rate, counted.toDouble()));
    });
}

// Derives the reduction base from 75 percent of SalBazaS, with a lower limit in proportion to the
// norm. With CuL285 at 0 the field is cleared, so no value from an earlier calculation stays
// behind.
void reductionBase(CalcBrutWork& w) {
    w.step("SalBaza_L118", [&] {
        if (w.p.CuL285 == 0) {
            w.recExt[fields::kSalBazaL118].set(Currency());
            return;
        }
        Dec base = modGenerals::Rot((dec(w.rec[fields::kSalBazaS].value()) * Dec::integer(75)).shifted(2), 3,
                                    Dec::integer(1));
        // Uses the norm as stage 2 stored it, rounded to two decimals: 0.5 gives a limit of 300.
        const Dec floor600 = dec(w.rec[fields::kNorma].value()) * Dec::integer(600);
        // Lifts only a positive base: with a limit of 300, a base of 200 becomes 300, while 0
        // stays 0.
        if (base > Dec::integer(0) && base < floor600) base = floor600;
        w.recExt[fields::kSalBazaL118].set(money(base));
    });
}

void mealTickets(CalcBrutWork& w) {
    w.step("kTichMasa", [&] { kTichMasa(w.p, w.rec, w.recExt, 0, 0); });
}

// Works out the increments first and their totals afterwards, since the total functions receive
// the same recExt the first two steps were given.
void increments(CalcBrutWork& w) {
    w.step("kSumSpor", [&] { kSumSpor(w.p, w.recExt, 0, 0); });
    w.step("kLeiSpor", [&] { kLeiSpor(w.p, w.recExt, 0, 0); });
    w.step("kTotSumSpor", [&] {
        const SporTotals s = kTotSumSpor(w.p, w.recExt, 0, 0);
        w.recExt[fields::kSumSpPerm].set(s.permanent);
        w.recExt[fields::kSumSpNepe].set(s.nonPermanent);
    });
    w.step("kTotLeiSpor", [&] {
        const SporTotals l = kTotLeiSpor(w.p, w.recExt, 0, 0);
        w.recExt[fields::kLeiSpPerm].set(l.permanent);
        w.recExt[fields::kLeiSpNepe].set(l.nonPermanent);
        // Assigns T instead of adding to it, so anything added to T before this stage would be
        // lost. Stages that contribute to T must come later.
        w.out.T = l.permanent + l.nonPermanent;
    });
}

void leaveEntitlement(CalcBrutWork& w) {
    w.step("kZileConc",
           [&] { w.rec[fields::kZConNTot].set(kZileConc(w.p, w.rec, w.recExt, 0, nullptr, -1)); });
}

void leaveTaken(CalcBrutWork& w) {
    w.step("UpdConcEf_12", [&] {
        // A false result is recorded by hand and does not throw, so the next step still reads the
        // leave days taken.
        if (!ModSQLs::UpdConcEf_12(w.marca))
            w.fail(QStringLiteral("UpdConcEf_12"), 0, QStringLiteral("Zilele de concediu nu au fost salvate"));
    });
    w.step("kZiConcEf", [&] { w.rec[fields::kZConETot].set(kZiConcEf(w.p, w.marca)); });
}

// Prepares the pay for leave days but does not touch T; stage 15 adds the stored LeiConc.
void leavePay(CalcBrutWork& w) {
    w.step("kBazaConc", [&] { w.rec2[fields::kBzConc].set(kBazaConc(w.p, w.rec2, w.recExt, 0, 0)); });
    w.step("kMedZCo1", [&] { w.rec2[fields::kMedZCo1Field].set(kMedZCo1(w.p, w.rec2, w.recExt, 0, 0)); });
    w.step("LeiConc", [&] {
        const Dec days = dec(w.rec[fields::kZConc].value());
        const Dec average = dec(w.rec[fields::kMedZCo1Field].value()) + dec(w.rec[fields::kMedZCo2].value());
        // Rounds the product, not the daily average: 5 days at 210.50 make 1052.50 and are stored
        // as 1053.
        w.rec[fields::kLeiConcField].set(wholeDec(days * average));
    });
}

// kAvaPlan is called second, with the recExt in which PrAva has just been stored.
void advance(CalcBrutWork& w) {
    w.step("kPrAva", [&] { w.recExt[fields::kPrAvaField].set(kPrAva(w.p, w.recExt, 0, 0)); });
    w.step("kAvaPlan", [&] { w.recExt[fields::kAvaPlanField].set(kAvaPlan(w.p, w.rec, w.recExt, 0, 0)); });
}

void output(CalcBrutWork& w) {
    w.step("kLeiReal", [&] {
        kLeiReal(w.p, w.rec, w.rec2, w.recExt);
        // kLeiReal leaves its result in the record, so the amount is read back from there to be
        // added to T.
        w.out.T += w.rec[fields::kLeiRealField].money();
    });
}

// ---- Stage 15: the switched gross elements ----

// Rows 1 to 3: a percentage of the base salary, or the typed amount rounded.
void percentRow(CalcBrutWork& w, const PercentFields& row, const Value& cu, const Value& cuPr, int sign) {
    const MoneyColumn& amount = row.amount.field;
    const NumberColumn& percent = row.percent;
    w.step(row.amount.name, [&] {
        if (!SwitchOn(cu)) {
            w.rec[percent].set(0.0);
            w.rec[amount].set(Currency());
            return;
        }
        Currency a;
        if (SwitchOn(cuPr)) {
            a = wholeDec((dec(w.rec[fields::kSalBaza].value()) * dec(w.rec[percent].value())).shifted(2));
        } else {
            w.rec[percent].set(0.0);
            a = Whole(w.rec[amount].value());
        }
        w.rec[amount].set(a);
        // Deductions are stored with the sign they were given and subtracted here. T changes last,
        // so a failure earlier in the step leaves it alone.
        w.out.T += sign > 0 ? a : -a;
    });
}

// A switched amount: computed (when on) and added to T.
void amountRow(CalcBrutWork& w, const char* name, bool on, const std::function<Currency()>& compute) {
    if (!on) return;
    w.step(name, [&] { w.out.T += compute(); });
}

// A paid-day kind: its base (with the base switch on) then its amount.
void dayRow(CalcBrutWork& w, const char* name, bool cu, const Value& bz, const NumberColumn& baseField,
            Value (*base)(const MonthParams&, const PayRecord&, const PayRecord&, TypedFrom, int16_t),
            const MoneyColumn& amountField,
            Currency (*amount)(const MonthParams&, const PayRecord&, const PayRecord&, TypedFrom, int16_t)) {
    amountRow(w, name, cu, [&] {
        // The base must be in recExt before the amount function is called, as that function
        // receives recExt. With the base switch off, the value already in the field is used as
        // typed.
        if (SwitchOn(bz)) w.recExt[baseField].put(base(w.p, w.rec2, w.recExt, 0, 0));
        const Currency a = amount(w.p, w.rec2, w.recExt, 0, 0);
        w.recExt[amountField].set(a);
        return a;
    });
}

// A typed amount rounded; added to T when `addsToT`.
void roundRow(CalcBrutWork& w, const NamedStep& row, bool addsToT) {
    const MoneyColumn& f = row.field;
    w.step(row.name, [&] {
        const Currency a = Whole(w.rec[f].value());
        w.rec[f].set(a);
        if (addsToT) w.out.T += a;
    });
}

// Runs the optional gross elements row by row. Each row is a step of its own, so one that fails is
// recorded under its own name and leaves the others to be computed.
void switchedGross(CalcBrutWork& w) {
    percentRow(w, kAdaos, w.p.CuAdaos, w.p.CuPrAdaos, +1);
    percentRow(w, kDimin, w.p.CuDimin, w.p.CuPrDimin, -1);
    percentRow(w, kPenal, w.p.CuPenal, w.p.CuPrPenal, -1);

    if (SwitchOn(w.p.CuOreZLib)) {
        amountRow(w, "kLeiZlib", true, [&] {
            const Currency a = kLeiZlib(w.p, w.rec2, w.recExt, 0, 0);
            w.rec[fields::kLeiZLib].set(a);
            return a;
        });
    } else {
        // Off means cleared here: hours and amount go to 0 together, so that old entries do not
        // remain in the record.
        w.step("OreZLib", [&] {
            w.rec[fields::kOreZLib].set(0.0);
            w.rec[fields::kLeiZLib].set(Currency());
        });
    }
    if (SwitchOn(w.p.CuPlCuOra)) {
        amountRow(w, "kLeiCuOra", true, [&] {
            if (SwitchOn(w.p.BzPlCuOra)) {
                const Value base = kBzCuOra(w.p, w.rec, w.recExt, 0, 0);
                // The hourly amount is kept to 2 decimals when InRon is 0, otherwise to 4. It is
                // stored before kLeiCuOra runs.
                w.rec[fields::kLeiOra].set(modGenerals::RoundHalfUp(base, w.p.InRon == 0 ? 2 : 4));
            }
            const Currency a = kLeiCuOra(w.p, w.rec2, w.recExt, 0, 0);
            w.rec[fields::kLeiCuOraField].set(a);
            return a;
        });
    } else {
        w.step("OreCuOra", [&] {
            w.rec[fields::kOreCuOra].set(0.0);
            w.rec[fields::kLeiOra].put(Value(Currency()));
            w.rec[fields::kLeiCuOraField].set(Currency());
        });
    }
    amountRow(w, "kLeiGarda", SwitchOn(w.p.CuOreGarda), [&] {
        const Currency base = kBzGarda(w.p, w.rec, w.recExt);
        const Currency a =
            kLeiGarda(w.p, w.rec[fields::kOreGarda].int16(), w.rec[fields::kOreGarda2].int16(),
                      w.rec[fields::kOreGarda3].int16(), w.rec[fields::kOreGarda4].int16(),
                      w.rec[fields::kOreNormat].int16(), w.rec[fields::kOreZi].money(), base, 0, 0);
        w.rec[fields::kLeiGardaField].set(a);
        return a;
    });
    amountRow(w, "kLeiNoapte", SwitchOn(w.p.CuOreNoapte), [&] {
        const Currency a = kLeiNoapte(w.p, w.recExt, w.recExt, 0, 0);
        w.rec[fields::kLeiNoapteField].set(a);
        return a;
    });
    amountRow(w, "kLeiSupli", SwitchOn(w.p.CuOreSupli), [&] {
        const Currency a = kLeiSupli(w.p, w.rec, w.rec[fields::kOreSup0].value().toSingle(),
                                     w.rec[fields::kOreSup1].value().toSingle(),
                                     w.rec[fields::kOreSup2].value().toSingle(), 0, 0);
        w.rec[fields::kLeiSupliField].set(a);
        return a;
    });
    // Leave pay has no switch. The amount was stored in stage 12 and enters T here, once.
    amountRow(w, "LeiConc", true, [&] { return w.rec[fields::kLeiConcField].money(); });
    amountRow(w, "LeiCompConc", SwitchOn(w.p.CuCompConc),
              [&] { return w.rec[fields::kLeiCompConc].money(); });
    amountRow(w, "kLeiStudii", SwitchOn(w.p.CuStudPl), [&] {
        if (SwitchOn(w.p.BzStudPl)) w.recExt[fields::kLZStudii].put(kBzStudii(w.p, w.rec2, w.recExt, 0, 0));
        const Currency a = kLeiStudii(w.p, w.recExt, w.recExt, 0, -1);
        w.recExt[fields::kLeiStudiiField].set(a);
        return a;
    });
    amountRow(w, "kLeiDeleg", SwitchOn(w.p.CuDeleg), [&] {
        // The base goes to one of two fields by the value of the switch: CuDeleg 1 fills LZDeleg,
        // 2 or more fills LODeleg. It has to be there before kLeiDeleg reads recExt.
        if (SwitchOn(w.p.BzDeleg))
            w.recExt[num(w.p.CuDeleg) < 2 ? fields::kLZDeleg : fields::kLODeleg].put(
                kBzDeleg(w.p, w.rec2, w.recExt, 0, 0));
        const Currency a = kLeiDeleg(w.p, w.recExt, w.recExt, 0, -1);
        w.recExt[fields::kLeiDelegField].set(a);
        return a;
    });
    amountRow(w, "kLeiOreReduse", w.p.CuOreReduse > 0, [&] {
        if (SwitchOn(w.p.BzOreReduse))
            w.recExt[fields::kBzOreReduseField].put(kBzOreReduse(w.p, w.rec2, w.recExt, 0, 0));
        const Currency a = kLeiOreReduse(w.p, w.recExt, w.recExt, 0, -1);
        w.recExt[fields::kLeiOreReduseField].set(a);
        return a;
    });
    // The two rows for the 75 kind share their switches but have separate base and amount fields,
    // and both amounts enter T.
    dayRow(w, "kLei75", w.p.CuZile75 > 0, w.p.Bz75, fields::kLZ75, kBz75, fields::kLei75Field, kLei75);
    dayRow(w, "kLei75Plus", w.p.CuZile75 > 0, w.p.Bz75, fields::kLZ75Plus, kBz75Plus, fields::kLei75PlusField,
           kLei75Plus);
    dayRow(w, "kLeiTM", w.p.CuTM > 0, w.p.BzTM, fields::kLZTM, kBzTM, fields::kLeiTMField, kLeiTM);
    dayRow(w, "kLeiIB", w.p.CuIB > 0, w.p.BzIB, fields::kLZIB, kBzIB, fields::kLeiib, kLeiIB);
    dayRow(w, "kLeiEvFam", SwitchOn(w.p.CuEvFam), w.p.BzEvFam, fields::kLZEvFam, kBzEvFam,
           fields::kLeiEvFamField, kLeiEvFam);
    dayRow(w, "kLeiOblig", SwitchOn(w.p.CuOblig), w.p.BzOblig, fields::kLZOblig, kBzOblig,
           fields::kLeiObligField, kLeiOblig);
    amountRow(w, "kLeiIntre", SwitchOn(w.p.CuIntre), [&] {
        const Currency a = kLeiIntre(w.p, w.rec2, w.recExt, 0, 0);
        w.recExt[fields::kLeiIntreField].set(a);
        return a;
    });
    // The percentage bonus is the amount the other-sums window shows for the
    // percentage typed there; without the switch it is 0.
    w.step("PremProc", [&] {
        Currency a;
        if (SwitchOn(w.p.CuPremProc))
            a = wholeDec(
                (dec(w.recExt[fields::kPrPremProc].value()) * dec(w.recExt[fields::kBzPremProc].value()))
                    .shifted(2));
        w.recExt[fields::kPremProc].set(a);
        w.out.T += a;
    });
    const std::pair<const NamedStep*, const Value*> bonuses[] = {{&kPremVac, &w.p.CuPremVac},
                                                                 {&kPremAn, &w.p.CuPremAn},
                                                                 {&kPremCon, &w.p.CuPremCon},
                                                                 {&kComExam, &w.p.CuComExam},
                                                                 {&kPremCadou, &w.p.CuPremCadou}};
    // A bonus whose switch is off is neither rounded nor added; its typed value stays in the
    // record.
    for (const auto& [row, cu] : bonuses)
        if (SwitchOn(*cu)) roundRow(w, *row, true);
    // From here to the differences, amounts are brought to whole units without entering T;
    // Diferente, the last row, is added again.
    roundRow(w, kLDCMCAS, false);
    roundRow(w, kLDCMFS, false);
    if (SwitchOn(w.p.CuAlteFond)) roundRow(w, kAlteFond, false);
    if (SwitchOn(w.p.CuAlteImpo)) roundRow(w, kAlteImpo, false);
    for (const NamedStep& row : kDifferences) roundRow(w, row, false);
    roundRow(w, kDiferente, true);
}

// One table for the whole process, built on the first call, so a function can be registered before
// CalcBrut has ever run. Rows run in table order, while the number decides how a failure is
// treated; a new row must fit both.
std::vector<CalcBrutStage>& stages() {
    static std::vector<CalcBrutStage> table = {
        {1, "Indemnizatii incluse", includedIndemnities},
        {2, "Norma", norm},
        {3, "Salar de baza", baseSalary},
        {4, "Tarife orare", hourlyRates},
        {5, "Posturi vacante", vacantPosts},
        {6, "Salar pentru orele lucrate", hoursWorked},
        {7, "Baza de reducere", reductionBase},
        {8, "Tichete de masa", mealTickets},
        {9, "Sporuri", increments},
        {10, "Concediu cuvenit", leaveEntitlement},
        {11, "Concediu efectuat", leaveTaken},
        {12, "Indemnizatie de concediu", leavePay},
        {13, "Avans", advance},
        {14, "Realizari", output},
        {15, "Elemente de brut configurabile", switchedGross},
        {16, "Brut din net", nullptr},
        {17, "Certificate medicale", nullptr},
        {18, "Sume scutite, somaj tehnic", nullptr},
        {19, "Beneficii deductibile", nullptr},
        {20, "Brut si castig brut", nullptr},
        {21, "Rate datorii planificate", nullptr},
        {22, "Contributii", nullptr},
        {23, "Variante de calcul ale clientului", nullptr},
        {24, "Net si datorii", nullptr},
    };
    return table;
}

}  // namespace

// Rounds a value to whole units, with Null and Empty as 0. Currency, 16- and 32-bit integers and
// whole doubles take exact shortcuts; other values go through the decimal type.
Currency Whole(const Value& x) {
    using T = Value::Type;
    switch (x.type()) {
        case T::Null:
        case T::Empty:
            return Currency();
        case T::Currency: {
            // Half up on the amount's own four decimals.
            const Dec::int128 raw = x.toCurrency().raw();
            Dec::int128 units = raw / Currency::Scale;
            // Integer division cuts toward zero, so a negative remainder is moved down to the
            // floor. For -2.50 the units go from -2 to -3.
            if (raw % Currency::Scale < 0) --units;
            // Compares twice the distance above the floor with one unit, which keeps the test in
            // integers. -2.50 lies half a unit above -3 and becomes -2; 2.50 becomes 3; -2.60
            // stays at -3.
            if ((raw - units * Currency::Scale) * 2 >= Currency::Scale) ++units;
            return wholeMoney(Dec(units, 0));
        }
        case T::Integer:
        case T::Long:
            return wholeMoney(Dec::integer(x.toInt32()));
        case T::Double: {
            // A whole number of fewer than 15 digits is its own 15 digits.
            const double v = x.toDouble();
            // The limit also keeps the cast to 64 bits in range, and NaN fails the comparison. A
            // value such as 12.5 leaves the switch and is rounded as a decimal.
            if (std::fabs(v) < 1e14 && v == std::floor(v)) return wholeMoney(Dec::integer(int64_t(v)));
            break;
        }
        default:
            break;
    }
    return wholeDec(dec(x));
}

// Null, Empty, 0 and negative values are off; anything above 0 is on, so switches with several
// levels, such as CuDeleg, can use it too.
bool SwitchOn(const Value& v) {
    if (v.isNull() || v.isEmpty()) return false;
    return v.toDouble() > 0;
}

// Runs one named piece of a stage. An exception is recorded first and then, below stage 11,
// replaced by StageEnded to leave the stage; from stage 11 on the result is false and the stage
// continues. Callers in later stages that depend on the step's result must check the return value.
bool CalcBrutWork::step(const char* name, const std::function<void()>& body) {
    // A scope of its own: what the element functions inside absorb is seen here.
    detail::CallScope scope(name);
    try {
        body();
    } catch (...) {
        const corvalt::Error e = detail::CurrentError();
        fail(QLatin1String(name), e.number(), e.description());
        if (stage < 11) throw StageEnded();
        return false;
    }
    // The body finished, but an element function may have swallowed an error of its own. It is
    // added to the failures, yet the step counts as done and returns true even in the early
    // stages.
    if (const std::optional<Failure> f = LastFailure()) fail(f->function, f->number, f->description);
    return true;
}

// Only records: it neither throws nor clears out.complete, so the caller decides whether to go on.
// The entry takes its number from the current stage, which CalcBrut sets before each run.
void CalcBrutWork::fail(const QString& step, int number, const QString& text) {
    out.failures.push_back(StepFailure{stage, step, number, text});
}

const std::vector<CalcBrutStage>& CalcBrutStages() {
    return stages();
}

// Stages 1 to 15 are fixed; a call for one of them, or for a number not in the table, changes
// nothing. A later call for the same stage replaces the function, and a null one makes the stage
// skipped again.
void SetCalcBrutStage(int number, CalcBrutStageFn run) {
    for (CalcBrutStage& s : stages())
        if (s.number == number && number > 15) s.run = run;
}

// Runs the stages and reports through the outcome. Callers must check complete, since an early
// failure returns normally, and must also expect the stop error from stage 10. Without an outcome
// the failure entries go to a local object and are lost on return.
void CalcBrut(const PayRecord& rec, const PayRecord& rec2, const PayRecord& recExt, CalcBrutOutcome* outcome,
              const MonthParams* month) {
    CalcBrutOutcome own;
    CalcBrutOutcome& out = outcome ? *outcome : own;
    // Resets a reused outcome, so failures, flags and T from the previous employee do not carry
    // over.
    out = CalcBrutOutcome();
    std::optional<MonthParams> current;
    // The pointer refers into current, which lives until the function returns, so the parameters
    // stay valid through the last stage.
    if (!month) month = &current.emplace(MonthParams::Current());
    CalcBrutWork w(rec, rec2, recExt, *month, out);
    for (const CalcBrutStage& s : stages()) {
        if (!s.run) continue;
        w.stage = s.number;
        try {
            // Read inside the try but outside any step, so an unreadable number arrives in the
            // Error handler below. Stages 5 and 11 rely on it.
            if (s.number == 1) w.marca = rec[fields::kMarca].int32();
            s.run(w);
            // A later stage found that the month cannot be right: the rest is not computed.
            if (!out.complete) return;
        } catch (const StageEnded&) {
            // The failure itself was already recorded by step().
            out.complete = false;
            if (s.number < 10) return;
            // Reached for stage 10. The flags are set before the throw, so a caller that passed an
            // outcome can still read them after catching the error.
            out.stop = true;
            Tell(QStringLiteral("Recalculul se va opri."), QStringLiteral("Corvalt"), 64);
            throw corvalt::Error(kStopNumber, QStringLiteral("kCalcBrut"), QString());
        } catch (const corvalt::Error& e) {
            // The employee number itself cannot be read.
            w.fail(QStringLiteral("Marca"), e.number(), e.description());
            out.complete = false;
            return;
        }
    }
}

}  // namespace myModSF

}  // namespace corvalt::payrun

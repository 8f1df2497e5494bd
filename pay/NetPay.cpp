// The first half of the net pay CalcDisp: the net income, the personal,
// supplementary, dues and other deductions within what the net allows, and the
// taxable base; the second half is in NetPayTax.cpp.
#include <array>
#include <memory>
#include <optional>

#include "data/Catalogue.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/DBStatement.h"
#include "data/Dialect.h"
#include "data/RoutineRegistry.h"
#include "pay/EmployeeRows.h"
#include "pay/Failure.h"
#include "pay/Fields.h"
#include "pay/HeldWrites.h"
#include "pay/RunOnce.h"
#include "pay/myModSF.h"
#include "pay/myModSFNet.h"
#include "pay/myModSFTax.h"
#include "shell/Globals.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"

namespace corvalt::pay {

namespace myModSF {

using namespace detail;
using corvalt::Currency;
using corvalt::Value;

namespace {

constexpr int kFebruary2014 = 24170, kJanuary2008 = 24097, kJanuary2023 = 24277, kAugust2026 = 24320;
constexpr int kRetineImp = 17, kDeducere = 20;  // the bonus table's flags RetineIMP and Deducere

int monthKey(const MonthParams& p) {
    return p.A_s * 12 + p.L_s;
}

Currency money(double v) {
    return Currency::fromDouble(v);
}
QString amount(const Currency& c) {
    return Num(c.toDouble());
}
void trace(const char* text, const Currency& c) {
    modApp::WriteExecLogLater([text, c] { return QLatin1String(text) + amount(c); });
}
// Rounded: half up to a whole amount.
Currency rounded(double v) {
    return money(Rot(v, 0, 1));
}
Currency roundInt(const Currency& c) {
    return money(modGenerals::RoundInt(Value(c), false));
}
Currency smaller(const Currency& a, const Currency& b) {
    return a < b ? a : b;
}
Currency positive(const Currency& c) {
    return c > Currency() ? c : Currency();
}

// Their deductible parts, with the employee's own sport and education deductions.
const std::array<std::reference_wrapper<const MoneyColumn>, 12> kDeductible{
    fields::kLeiMobilitateDedLC, fields::kLeiHranaDedLC,    fields::kLeiChirieDedLC,
    fields::kLeiTurismDedLC,     fields::kLeiPensieDedLC,   fields::kLeiSanatateDedLC,
    fields::kLeiTeleMuncaDedLC,  fields::kLeiSportDedLC,    fields::kLeiSportAngajatDedLC,
    fields::kDiurnaTotalDed,     fields::kLeiEDUAngajatDed, fields::kLeiEduUnitateDed};

QString prefix() {
    return InArh ? QStringLiteral("pArh") : QStringLiteral("p");
}

// One value of the statement `sql` composes with bound values, traced first; Null
// when no row. `known`: the answer is known without asking (the statement traced all
// the same, and neither composed nor prepared while the trace is off).
Value single(const std::function<QString()>& sql, const std::vector<Value>& values, const char* column,
             const std::optional<Value>& known = std::nullopt) {
    if (known && !modApp::IsTraceOn()) return *known;
    const auto st = stravon::Kept(DBConn, sql());
    st->BindAll(values);
    modApp::WriteExecLog(*st);
    if (known) return *known;
    auto rs = st->Query();
    if (!rs || rs->Eof()) return Value();
    return rs->Fields()->Item(QLatin1String(column))->Value();
}

// Step 9: the dependants counted from the table, stored on their own.
void dependants(const MonthParams& p, const PayRecord& rec, int32_t marca) {
    if (n0(rec, fields::kDedDinPIn) <= 0) return;
    const int16_t n = n0(rec, fields::kTipAnga) == 0 ? GetPersIn(p, marca) : int16_t(0);
    const Value stored = rec[fields::kNrPrsIntr].value();
    if (!stored.isNull() && !stored.isEmpty() && stored.toDouble() == n) return;
    const auto st =
        stravon::Kept(DBConn, QStringLiteral("UPDATE ") + prefix() +
                                  QStringLiteral("Corvalt SET NrPrsIntr=? WHERE Cod_Unit=? AND Anul=? AND "
                                                 "Luna=? AND Marca=?"));
    st->BindAll({Value(n), Value(CCod_Unit), Value(p.A_s), Value(p.L_s), Value(marca)});
    modApp::WriteExecLog(*st);
    // In the payroll run the count is written by his group's statement, with the others'.
    if (HoldWrite(HeldColumn::Dependants, Value(marca), Value(n))) {
        rec[fields::kNrPrsIntr].set(n);
        return;
    }
    // Bare (the payroll run on PostgreSQL), its answer is read with the leave profile's,
    // at the end of the employee's computation: a failure then has him computed again
    // guarded, where it is met here.
    if (DBConn->StatementsBare())
        st->Send();
    else
        st->Execute();
    rec[fields::kNrPrsIntr].set(n);
}

// Step 11: the gift-voucher switch of the database's function, 0 without it.
int16_t giftVoucherSwitch(const MonthParams& p) {
    const QString name = QStringLiteral("Corvalt_ScadeTichetCadouDinBrut");
    return OncePerRun(
               name,
               [&name, &p]() -> Value {
                   if (!stravon::CatalogueSnapshot::Of(*DBConn)->ObjectExists(name)) return Value(int16_t(0));
                   return Value(stravon::CallFunction(DBConn, name, {Value(p.A_s), Value(p.L_s)}).toInt16());
               })
        .toInt16();
}

// Step 12's flags of the bonus table by slot, the month's configuration texts
// converted once a run: the bonus the tax leaves out (RetineIMP 0) and the one that
// counts for the deduction (Deducere 0). None where a cell is no number: each
// employee then converts the cells himself and meets the failure in its place.
constexpr int kBonusSlots = 30;
struct BonusFlags {
    std::array<bool, kBonusSlots> untaxed{};
    std::array<bool, kBonusSlots> deducted{};
};
std::shared_ptr<const BonusFlags> bonusFlags(const MonthParams& p) {
    static const QString key = QStringLiteral("NetPay.bonusFlags");
    try {
        return OncePerRunObject<BonusFlags>(key, [&p] {
            BonusFlags f;
            for (int b = 0; b < kBonusSlots; ++b) {
                f.untaxed[size_t(b)] = SpCfg(p, kRetineImp, b) == 0;
                f.deducted[size_t(b)] = SpCfg(p, kDeducere, b) == 0;
            }
            return f;
        });
    } catch (const corvalt::Error&) {
        return nullptr;
    }
}

// The difference of the tax base that counts with the income (d of step 13).
Currency baseDifference(const MonthParams& p, const PayRecord& rec) {
    return Num0(p.CuDifBCImpozit) != 0 ? cur(rec, fields::kDifBCImpozit) : Currency();
}

// Step 18: the dependants of the supplementary deduction and the employee's age, in
// months as SQL Server's datediff(month, ...) counts them, on the month's last day.
struct Counts {
    int16_t children = 0;
    int16_t age = 0;
};
Counts supplementaryCounts(const MonthParams& p, int32_t marca) {
    // The texts depend on the month and the engine alone: composed once a run.
    auto lastDay = [&p] {
        return stravon::Dialect::AddDays(*DBConn, NextMonthLiteral(p.A_s, p.L_s), QStringLiteral("-1"));
    };
    const auto childSql = [&] {
        static const QString key = QStringLiteral("NetPay.childSql.p"), archiveKey = QStringLiteral("NetPay.childSql.pArh");
        return OncePerRun(InArh ? archiveKey : key,
                          [&] {
                              return Value(QStringLiteral("SELECT COUNT(*) AS nCount FROM ") + prefix() +
                                           QStringLiteral("PersIn WHERE Cod_Unit=? AND Anul=? AND Luna=? AND "
                                                          "Marca=? AND PtDedPersSupli = 1 AND ") +
                                           stravon::Dialect::MonthsBetween(
                                               *DBConn, QStringLiteral("DataNastere_PersIn"), lastDay()) +
                                           QStringLiteral(" <= (18*12)"));
                          })
            .toText();
    };
    static const QString ageKey = QStringLiteral("NetPay.age");
    const QString age = OncePerRun(ageKey, [&] {
                            return Value(stravon::Dialect::MonthsBetween(*DBConn, QStringLiteral("DataNast"), lastDay()));
                        }).toText();
    const auto ageSql = [&age] {
        return QStringLiteral("SELECT ") + age + QStringLiteral(" AS nCount FROM pPerson WHERE Cod_Unit=? AND Marca=?");
    };
    Counts c;
    // Counted over no dependant: 0.
    const std::optional<Value> none = HasNoRows(p, EmployeeTable::Dependants, marca)
                                          ? std::optional<Value>(Value(int32_t(0)))
                                          : std::nullopt;
    c.children =
        single(childSql, {Value(CCod_Unit), Value(p.A_s), Value(p.L_s), Value(marca)}, "nCount", none)
            .toInt16();
    // A birth date never given (a row written by an import or by hand) counts as the
    // personal data window's "no birth date", 1900/01/01: the age in months from then.
    const Value months = single(ageSql, {Value(CCod_Unit), Value(marca)}, "nCount",
                                EmployeeValue(age, QStringLiteral("pPerson"), QStringLiteral("Cod_Unit=?"),
                                              {Value(CCod_Unit)}, marca));
    c.age = months.isNull() || months.isEmpty() ? int16_t((p.A_s - 1900) * 12 + p.L_s - 1) : months.toInt16();
    modApp::WriteExecLogLater([c] {
        return QStringLiteral("kcalcdisp DedPersSupli 4: iNrCopii = ") + QString::number(c.children) +
               QStringLiteral("; iVarsta = ") + QString::number(c.age);
    });
    return c;
}

// Steps 3 to 8: the regime before the current one.
void oldRegime(const MonthParams& p, const PayRecord& rec, NetWork& w) {
    const bool ded = n0(rec, fields::kCuDeduceri) > 0;
    const Currency dedPersBz = ded ? money(Num0(p.DedPersBz)) : Currency();
    put(rec, fields::kDedPersBz, dedPersBz);
    put(rec, fields::kCheltProf, ded ? rounded(Num0(p.Pr_ChProf) * Num0(p.DedPersBz) / 100) : Currency());
    w.tVenFaraCi = cur(rec, fields::kCastigBrut) - cur(rec, fields::kCiSomField) -
                   cur(rec, fields::kDifCiSom) - cur(rec, fields::kCiAsSField) - cur(rec, fields::kDifCiAsS) -
                   cur(rec, fields::kCiCASField) - cur(rec, fields::kDifCiCAS);
    const Currency sume = cur(rec, fields::kSumeScutImp);
    put(rec, fields::kCheltProfEfField,
        ded ? kCheltProfEf(cur(rec, fields::kCheltProf), w.tVenFaraCi, sume) : Currency());
    w.tVenNet = w.tVenFaraCi - sume - cur(rec, fields::kCheltProfEfField);
    put(rec, fields::kVenitNet, positive(w.tVenNet));
    put(rec, fields::kDedPersBzEf, ded ? kDedBzEf(dedPersBz, w.tVenNet) : Currency());
    // The supplement of the coefficient is never below 0: a negative one stored by a
    // month without a ceiling would take the base deduction back out of the tax base.
    const Currency dedSupli = positive(cur(rec, fields::kDedSupli));
    put(rec, fields::kDedSupliEfField, ded ? kDedSupliEf(dedPersBz, dedSupli, w.tVenNet) : Currency());
    w.tVenBC = w.tVenNet - dedPersBz - dedSupli - cur(rec, fields::kAlteDed);
}

// Step 20: the other deductions of an eligible employee.
void otherDeductions(const MonthParams& p, const PayRecord& rec, const NetWork& w, bool ded) {
    const Currency dedPersBz = cur(rec, fields::kDedPersBz), dedSupli = cur(rec, fields::kDedSupli);
    if (monthKey(p) < kJanuary2008) {
        put(rec, fields::kAlteDedSP, Currency());
        put(rec, fields::kPrimaSanDedLCSP, Currency());
        put(rec, fields::kAlteDedEfField,
            ded ? kAlteDedEf(p, dedPersBz, dedSupli, cur(rec, fields::kAlteDed), w.tVenNet, Currency(),
                             cur(rec, fields::kPrimaSanDedLC), cur(rec, fields::kPrimaSanDedTOT))
                : Currency());
    } else {
        put(rec, fields::kAlteDedSP, CalcPenP(p, rec));
        put(rec, fields::kPrimaSanDedLCSP, CalcPenS(p, rec));
        const Currency pension = cur(rec, fields::kAlteDed) + cur(rec, fields::kAlteDedSP);
        const Currency t =
            kAlteDedEf(p, dedPersBz, dedSupli, pension, w.tVenNet, cur(rec, fields::kAlteDedEfCum),
                       cur(rec, fields::kPrimaSanDedLC) + cur(rec, fields::kPrimaSanDedLCSP),
                       cur(rec, fields::kPrimaSanDedTOT));
        put(rec, fields::kPrimaSanDedLCEf, ded ? t : Currency());
        put(rec, fields::kPrimaSanDedLCSP, CalcPenS(p, rec));
        put(rec, fields::kAlteDedEfField,
            ded ? kAlteDedEf(p, dedPersBz, dedSupli, pension, w.tVenNet, cur(rec, fields::kAlteDedEfCum),
                             Currency(), Currency())
                : Currency());
        trace("kcalcdisp AlteDedEf = ", cur(rec, fields::kAlteDedEfField));
        put(rec, fields::kPrimaSanDedLCEf,
            cur(rec, fields::kPrimaSanDedLCEf) - cur(rec, fields::kAlteDedEfField));
    }

    // The employee's sport subscription: a yearly limit less what was granted before.
    put(rec, fields::kLeiSportAngajatDedLC, Currency());
    const Currency sportLimit = p.limdedsportangajat, sportBefore = cur(rec, fields::kLeiSportAngajatDedTOT),
                   sport = cur(rec, fields::kLeiSportAngajatLC);
    Currency t = sportBefore + sport >= sportLimit ? positive(sportLimit - sportBefore) : sport;
    if (t > Currency()) {
        put(rec, fields::kLeiSportAngajatDedLC, t);
        const Currency room = w.tVenNet - dedPersBz - dedSupli;
        if (room < t) put(rec, fields::kLeiSportAngajatDedLC, positive(room));
    }
    // The employee's education expenses: a monthly limit.
    put(rec, fields::kLeiEDUAngajatDed, Currency());
    const Currency eduLimit = p.limdededuangajat, edu = cur(rec, fields::kLeiEDUAngajatLC);
    t = edu >= eduLimit ? positive(eduLimit) : edu;
    if (t > Currency()) {
        put(rec, fields::kLeiEDUAngajatDed, t);
        const Currency room = w.tVenNet - dedPersBz - dedSupli - cur(rec, fields::kLeiSportAngajatDedLC);
        if (room < t) put(rec, fields::kLeiEDUAngajatDed, positive(room));
    }
}

// Steps 9 to 23: the current regime.
void currentRegime(const MonthParams& p, const PayRecord& rec, NetWork& w) {
    const int32_t marca = rec[fields::kMarca].int32();
    const bool ded = n0(rec, fields::kCuDeduceri) > 0;
    const bool main = n0(rec, fields::kTipAnga) == 0;
    dependants(p, rec, marca);
    put(rec, fields::kDedPersMax, ded && main ? GetDedMax(p, rec[fields::kNrPrsIntr].int16()) : Currency());
    const int16_t s = giftVoucherSwitch(p);

    // Step 12: the bonuses the tax leaves out, and those that count for the deduction.
    Currency sume = cur(rec, fields::kSumeScutImp);
    Currency sumSpDed;
    const std::shared_ptr<const BonusFlags> flags = bonusFlags(p);
    for (int b = 0; b < kBonusSlots; ++b) {
        const Currency lei = cur(rec, fields::kLeiSp[b]);
        if (flags ? flags->untaxed[size_t(b)] : SpCfg(p, kRetineImp, b) == 0) sume += lei;
        if (flags ? flags->deducted[size_t(b)] : SpCfg(p, kDeducere, b) == 0)
            sumSpDed = (sumSpDed + lei).roundHalfEven(0);
    }
    put(rec, fields::kSumeScutImp, sume);

    // Step 13: the personal deduction due, by the degressive test.
    const Currency d = baseDifference(p, rec);
    const Currency masa = cur(rec, fields::kValTichMasa), cadou = cur(rec, fields::kValTichCadou);
    const Currency g = p.TichCadouContrib == 1 && s == 0 ? Currency() : cadou;
    Currency x;
    if (p.TichMasaImpoz < 1)
        x = p.TichCadouImpoz < 1 ? d : d + cadou;
    else if (monthKey(p) < kFebruary2014)
        x = p.TichCadouImpoz < 1 ? masa : masa + cadou;
    else
        x = d + roundInt(masa) + (p.TichCadouImpoz < 1 ? Currency() : g);
    const Currency leiSoTeh = cur(rec, fields::kLeiSoTehField);
    if (ded) {
        Currency vbls = cur(rec, fields::kCastigBrut) - sume - sumSpDed;
        put(rec, fields::kDedPersBz,
            kDedPersBazaCuv(p, rec[fields::kNrPrsIntr].int16(), cur(rec, fields::kDedPersMax), vbls, x,
                            leiSoTeh, rec[fields::kZSoTeh].int16()));
    } else {
        put(rec, fields::kDedPersBz, Currency());
    }
    put(rec, fields::kCheltProf, Currency());
    put(rec, fields::kCheltProfEfField, Currency());

    // Steps 15 and 16: the net before tax and the net income.
    const Currency castig = cur(rec, fields::kCastigBrut);
    w.tVenFaraCi = castig - cur(rec, fields::kCiSomField) - cur(rec, fields::kDifCiSom) -
                   cur(rec, fields::kCiAsSField) - cur(rec, fields::kDifCiAsS) -
                   cur(rec, fields::kCiCASField) - cur(rec, fields::kDifCiCAS) +
                   cur(rec, fields::kCASPlUnitateField) + cur(rec, fields::kCASSPlUnitateField);
    trace(" kcalcdisp tVenFaraCi = ", w.tVenFaraCi);
    trace(" kcalcdisp SumeScutImp = ", sume);
    put(rec, fields::kCotSind, CalcSind(p, rec));
    put(rec, fields::kCotAsPr, CalcAsPr(p, rec));
    w.tVenNet = (n0(rec, fields::kImpozitMod) == 0 ? w.tVenFaraCi : castig) - sume;
    trace("kcalcdisp 1 tVenNet = ", w.tVenNet);
    if (Num0(p.SoTehAplicDedPers) == 0) {
        w.tVenNet = w.tVenNet - leiSoTeh + kCiCAS(p, leiSoTeh, 0) + kCiAsS(p, leiSoTeh);
        trace("kcalcdisp 2 tVenNet = ", w.tVenNet);
    }
    const double bz75 = Num0(p.Bz75);
    const bool by75 = bz75 >= 10 && bz75 <= 14;
    if (by75) {
        const Currency lei75 = cur(rec, fields::kLei75Field);
        w.tVenNet = w.tVenNet - lei75 + kCiCAS(p, lei75, 0) + kCiAsS(p, lei75);
        trace(" kcalcdisp 3 tVenNet = ", w.tVenNet);
    }
    put(rec, fields::kVenitNet, positive(w.tVenNet));
    trace(" kcalcdisp 4 tVenNet = ", w.tVenNet);

    // Step 17: the personal deduction the net allows.
    const Currency dedPersBz = cur(rec, fields::kDedPersBz);
    const Currency v17 = monthKey(p) < kJanuary2023 && Num0(p.ModCReal) == 99 ? w.tVenNet + masa : w.tVenNet;
    put(rec, fields::kDedPersBzEf, ded ? kDedBzEf(dedPersBz, v17) : Currency());

    // Step 18: the supplementary personal deduction of 2023.
    modApp::WriteExecLog(QStringLiteral("kcalcdisp DedPersSupli begin"));
    put(rec, fields::kDedPersSupli, Currency());
    if (ded && monthKey(p) >= kJanuary2023 && p.Rules2023 != 0) {
        const Counts c = supplementaryCounts(p, marca);
        const Currency v = monthKey(p) < kAugust2026 ? d : d + masa;
        Currency vbls = castig - sume;
        put(rec, fields::kDedPersSupli, kDedSupli_202301(p, c.children, c.age, vbls, v, leiSoTeh));
    }
    put(rec, fields::kDedPersSupliEfField,
        ded ? kDedPersSupliEf(dedPersBz, cur(rec, fields::kDedPersSupli), w.tVenNet) : Currency());
    modApp::WriteExecLog(QStringLiteral("kcalcdisp DedPersSupli end"));

    // Step 19: the dues deduction.
    modApp::WriteExecLog(QStringLiteral("kcalcdisp DedSupli begin"));
    const double alteDedLa = Num0(p.AlteDedLa);
    const bool eligible = (alteDedLa == 1 && main) || (alteDedLa == 0 && ded);
    const double b = (castig - sume).toDouble();
    if (eligible)
        put(rec, fields::kDedSupli,
            smaller(cur(rec, fields::kCotSind), rounded(b * Num0(p.Pr_DedSindi) / 100)) +
                smaller(cur(rec, fields::kCotAsPr), rounded(b * Num0(p.Pr_DedAsPro) / 100)));
    else
        put(rec, fields::kDedSupli, Currency());
    trace("kcalcdisp DedSupli =", cur(rec, fields::kDedSupli));
    put(rec, fields::kDedSupliEfField,
        eligible ? kDedSupliEf(dedPersBz + cur(rec, fields::kDedPersSupliEfField),
                               cur(rec, fields::kDedSupli), w.tVenNet)
                 : Currency());
    trace("kcalcdisp DedSupliEf =", cur(rec, fields::kDedSupliEfField));
    modApp::WriteExecLog(QStringLiteral("kcalcdisp DedSupli end"));

    // Step 20: the other deductions.
    if (Num0(p.CuAlteDed) > 0) {
        if (!eligible) {
            put(rec, fields::kAlteDedSP, Currency());
            put(rec, fields::kAlteDed, Currency());
        } else {
            otherDeductions(p, rec, w, ded);
        }
    }

    // Step 21: the taxable base.
    trace("kcalcdisp 1 tVenBC = ", w.tVenBC);
    w.tVenBC = w.tVenNet - cur(rec, fields::kDedPersBzEf) - cur(rec, fields::kDedPersSupliEfField) -
               cur(rec, fields::kDedSupliEfField) - cur(rec, fields::kAlteDedEfField) -
               cur(rec, fields::kPrimaSanDedLCEf) - cur(rec, fields::kSumaDedImp) +
               cur(rec, fields::kDobanda1) + cur(rec, fields::kDobanda2) + cur(rec, fields::kAlteimpo);
    trace("kcalcdisp 2 tVenBC = ", w.tVenBC);
    trace("kcalcdisp .Fields(SumaDedImp).Value = ", cur(rec, fields::kSumaDedImp));

    // Step 22: the benefits in kind and their deductible parts.
    if (p.Rules2023 != 0 && Num0(p.ModCReal) != 99) {
        for (int k = 1; k <= 10; ++k) {
            if (p.AlteDedNumerar[size_t(k)] != 0) continue;
            w.tVenBC += nz(rec, fields::kBenefitFields[k - 1].get());
            if (k == 9) w.tVenBC += nz(rec, fields::kDiurnaStrainTotal);
        }
        trace("kcalcdisp 3 tVenBC = ", w.tVenBC);
        for (const MoneyColumn& f : kDeductible) w.tVenBC -= nz(rec, f);
        trace("kcalcdisp 4 tVenBC = ", w.tVenBC);
    }

    // Step 23: the allowances, the vouchers and the differences.
    trace("kcalcdisp 5 tVenBC = ", w.tVenBC);
    const auto netOfContributions = [&](const Currency& a, const char* bc, const char* net) {
        const Currency n = a - kCiCAS(p, a, 0) - kCiAsS(p, a);
        w.tVenNet += n;
        put(rec, fields::kVenitNet, positive(w.tVenNet));
        w.tVenBC += n;
        trace(bc, w.tVenBC);
        trace(net, w.tVenNet);
    };
    if (Num0(p.SoTehAplicDedPers) == 0)
        netOfContributions(leiSoTeh, "kcalcdisp 6 tVenBC = ", "kcalcdisp 6 tVenNet = ");
    if (by75)
        netOfContributions(cur(rec, fields::kLei75Field), "kcalcdisp 7 tVenBC = ", "kcalcdisp 7 tVenNet = ");
    if (p.TichMasaImpoz > 0) w.tVenBC += monthKey(p) < kFebruary2014 ? masa : roundInt(masa);
    if (p.TichCadouImpoz > 0 && p.TichCadouContrib != 1) w.tVenBC += cadou;
    trace("kcalcdisp 8 tVenBC = ", w.tVenBC);
    trace("kcalcdisp 8 tVenNet = ", w.tVenNet);
    if (Num0(p.CuDifBCImpozit) > 0) {
        w.tVenBC += cur(rec, fields::kDifBCImpozit) + cur(rec, fields::kDifBCImpozitFDed);
        trace("kcalcdisp 9 tVenBC = ", w.tVenBC);
        trace("kcalcdisp 9 tVenNet = ", w.tVenNet);
    }
}

}  // namespace

Currency kCheltProfEf(const Currency& cap, const Currency& a, const Currency& b) {
    if (a < b) return Currency();
    return smaller(a - b, cap);
}

Currency kDedBzEf(const Currency& cap, const Currency& a) {
    if (a < Currency()) return Currency();
    return smaller(a, cap);
}

Currency kDedSupliEf(const Currency& p, const Currency& cap, const Currency& a) {
    if (a - p < Currency()) return Currency();
    return smaller(a - p, cap);
}

Currency kDedPersSupliEf(const Currency& p, const Currency& cap, const Currency& a) {
    return kDedSupliEf(p, cap, a);
}

QString NextMonthLiteral(int year, int month) {
    if (month >= 12) {
        ++year;
        month = 0;
    }
    return QStringLiteral("'%1-%2-01'").arg(year, 4, 10, QLatin1Char('0')).arg(month + 1, 2, 10, QLatin1Char('0'));
}

void CalcDisp(const MonthParams& p, const PayRecord& rec, const PayRecord&, const PayRecord&) {
    NetWork w;
    if (Num0(p.ModImp) == 0)
        oldRegime(p, rec, w);
    else
        currentRegime(p, rec, w);
    CalcDispTax(p, rec, w);
}

}  // namespace myModSF

}  // namespace corvalt::pay

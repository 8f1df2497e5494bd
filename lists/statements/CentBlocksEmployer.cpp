// The summary's employer block ("DATE PENTRU ANGAJATOR"): the bases and amounts of
// every contribution the employer owes for the month under the window's filters, by
// period and by the rules the database holds.
#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "lists/statements/CentBlocks.h"
#include "lists/ListClauses.h"
#include "lists/statements/LsStPlRedSums.h"
#include "lists/statements/modLsStPlCent.h"
#include "pay/CASPaidOver.h"
#include "pay/modBzClcUnit.h"
#include "platform/print/TabulorGrid.h"
#include "shell/Globals.h"
#include "shell/OthersUtils.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"

namespace corvalt::lists::modLsStPl {

namespace modBzClcUnit = pay::modBzClcUnit;

using corvalt::Currency;
using corvalt::Value;
using namespace cent;

namespace {

double rateOf(const Value& v) { return v.isNull() || v.isEmpty() ? 0.0 : v.toDouble(); }
Currency money(double x) { return Currency::fromDouble(x); }
// Whole-number rounding without a minimum of 1, used for the health contributions.
double rot1(double x) { return modGenerals::Rot(Value(x), 0, Value(int32_t(1))); }

// The month's persons who pay the pension contribution, without the window's filters.
double insuredCount(const QString& infix) {
    // This count feeds the pension ceiling further down. Rows with InAct set, without a CiCAS
    // amount or with a Marca above GCf_Vacant are not counted.
    const Rs rs = Run(QStringLiteral("SELECT COUNT(*) AS NrAngajati FROM p") + infix +
                      QStringLiteral("Corvalt WHERE Cod_Unit=") + QString::number(CCod_Unit) +
                      QStringLiteral(" AND Anul=") + QString::number(GCf_A_s) + QStringLiteral(" AND Luna=") +
                      QString::number(GCf_L_s) + QStringLiteral(" AND CiCAS<>0 AND InAct=0 AND Marca<=") +
                      modGenerals::TrimStr(Value(rateOf(GCf_Vacant))).toString());
    return rs && !rs->Eof() ? Num(rs, QStringLiteral("NrAngajati")) : 0;
}

}  // namespace

void PutCent_Angajator(int16_t language, const QString& infix, CentCursor& c, int32_t pi, int32_t) {
    // Periods are year * 12 + month, so 24085 is January 2007 and earlier months get no block at
    // all.
    if (pi < 24085) return;
    const bool en = language != 0;
    // The English text is used only where the call supplies one; a null falls back to the Romanian
    // text.
    auto t = [en](const char* ro, const char* eng) { return QLatin1String(en && eng ? eng : ro); };
    // The filter text is built anew for each reading, so that nothing one call may leave in it can
    // carry over to the next.
    auto tail = [&infix] { return UnitTotalsTail(GetExtraWhere(), infix); };
    // 24217 is January 2018, when the rules tested throughout this block begin.
    const bool from2018 = pi >= 24217;
    const bool rule79 = from2018 && GCf_OUG79 == 1;
    // A row that only shows when it has an amount under the 2018 rules.
    const auto shown = [&](const Currency& a) { return a != Currency() || pi < 24217 || GCf_OUG79 == 0; };
    const bool minOne = GCf_MajContLa1 != 0;

    // The 2022 transfers, read once.
    const Currency cas16 = modBzClcUnit::Get_CASU_Ord16din2022(MonthParams::Current(), infix, tail());
    // The amounts of this second kind are shown whenever they differ from 0, with no test of the
    // period or of GCf_Ord16Din2022, unlike cas16 and ass16.
    const Currency cas16b = modBzClcUnit::Get_CASU_Ord16din2022_2023(MonthParams::Current(), infix, tail());
    const Currency ass16 = modBzClcUnit::Get_CAsSU_Ord16din2022(MonthParams::Current(), infix, tail());
    const Currency ass16b = modBzClcUnit::Get_CAsSU_Ord16din2022_2023(MonthParams::Current(), infix, tail());

    c.check();
    c.closingLine(c.textCol, 1);
    c.heading(GCf_DimBrutL118 < 1 ? QString(t("DATE PENTRU ANGAJATOR", "DATA FOR THE EMPLOYER"))
                                  : QStringLiteral("DATE PENTRU ANGAJATOR    - sume datorate de angajator cf. L118/2010"));
    c.closingLine(c.textCol, 1);

    for (int16_t f = 0; f < 2; ++f) {
        const Currency b = modBzClcUnit::Get_BC_SomU(MonthParams::Current(), infix, f, tail());
        const double u = rateOf(OthersUtils::GetProcSom(f));
        // A zero base always skips the pair of rows. A zero rate skips it only from 2018 on with
        // GCf_OUG79 set; otherwise the rows appear with 0.00%.
        if (b == Currency() || !(GCf_OUG79 == 0 || !from2018 || u != 0)) continue;
        const QString who = f == 1 ? QStringLiteral("contractuali ") : QStringLiteral("necontractuali ");
        c.put(QStringLiteral("Baza calcul fond somaj ") + who + Pct(u) + QStringLiteral("%"), b);
        c.put(QStringLiteral("Contributie angajator fond somaj ") + who + Pct(u) + QStringLiteral("%"),
              Whole(u * b.toDouble() / 100.0, true));
    }
    // The same rule as for unemployment, but the rate is tested first, so the base isn't even read
    // when the rows cannot appear.
    if (GCf_OUG79 == 0 || !from2018 || rateOf(GCf_pFGarS) != 0) {
        const Currency k = modBzClcUnit::Get_BC_FGarU(MonthParams::Current(), infix, tail());
        if (k != Currency()) {
            c.put(QStringLiteral("Baza calcul fond garantare salarii "), Whole(k.toDouble()));
            c.put(QStringLiteral("Contributie angajator fond garantare salarii ") + Pct(GCf_pFGarS) +
                      QStringLiteral("%"),
                  Whole(rateOf(GCf_pFGarS) * k.toDouble() / 100.0, true));
        }
    }

    if (rule79) {
        // The base functions get local copies of the infix and the tail, and the tail is rebuilt
        // before each further base.
        QString in = infix;
        QString tl = tail();
        const Currency m = GetBzCAsM(in, tl);
        c.put(t("Baza calcul contributie asiguratorie pentru munca ", "Basis for calculating insurance contribution for work"),
              Whole(m.toDouble()));
        // Stays 0 unless the deductible part applies (from January 2023, 24277, with GCf_2023
        // set), so the contribution can subtract it in every case.
        Currency d;
        if (pi >= 24277 && GCf_2023 != 0) {
            tl = tail();
            d = GetBzCAsMDed(in, tl);
            c.put(t("Baza calcul contributie asiguratorie pentru munca - deductibila",
                    "Basis for calculating insurance contribution for work - deductible"),
                  Whole(d.toDouble()));
        }
        // The rate is applied to the bases as read, not to the whole amounts printed above: 10000
        // less 2000 at 2.25% gives 180.
        c.put(QString(t("Contributia asiguratorie pentru munca ", "Work insurance contribution ")) + Pct(GCf_pCAsM) +
                  QStringLiteral("%"),
              Whole(rateOf(GCf_pCAsM) * (m - d).toDouble() / 100.0, true));
        const double benef = rateOf(GCf_BenefConstructii);
        // 24229 is January 2019. The rows also need GCf_OUG114 and a GCf_BenefConstructii of 1 or
        // 2; other values leave them out.
        if (pi >= 24229 && GCf_OUG114 == 1 && (benef == 1 || benef == 2)) {
            tl = tail();
            const Currency b = GetBzCAsMBenefFC(in, tl);
            c.put(QStringLiteral("Baza calcul contributie asiguratorie pentru munca - constructii/agricultura "),
                  Whole(b.toDouble()));
            // This rate is printed with four decimals, since Pct would show a rate such as 0.3375
            // as 0.34.
            c.put(QStringLiteral("Contributia asiguratorie pentru munca - constructii/agricultura ") +
                      QString::number(rateOf(GCf_pCAsMConstructii), 'f', 4) + QStringLiteral("%"),
                  Whole(rateOf(GCf_pCAsMConstructii) * b.toDouble() / 100.0, true));
        }
    }

    // The months of 2007 end here with the fund rows alone; everything from the pension bases down
    // needs January 2008 (24097) or later.
    if (pi < 24097) return;
    double r[4] = {0, 0, 0, 0};
    for (int16_t g = 1; g < 4; ++g) r[g] = rateOf(OthersUtils::GetProcCASAngajator(g));
    // The indexes are those of the rates: 0 the total, 1 special, 2 unusual and 3 normal
    // conditions.
    double gb[4];
    for (int16_t g = 0; g < 4; ++g)
        gb[g] = modBzClcUnit::Get_BC_CASGrupa(MonthParams::Current(), infix, g, tail()).toDouble();
    modApp::WriteExecLog(QStringLiteral("tBzCASu_N= ") + QString::number(gb[3]));
    const QString special = t("     - pentru cond. speciale (", "     - for special conditions (");
    const QString unusual = t("     - pentru cond. deosebite (", "     - for unusual conditions (");
    const QString normal = t("     - pentru cond. normale (", "     - for normal conditions (");
    // Expects an array of four and reads 1 to 3; it serves both the pay bases and the sick-leave
    // bases. The normal conditions have one more test: from 2018 on, with GCf_OUG79 set, a zero
    // rate hides their row even when there is a base.
    auto groups = [&](const double* v) {
        if (v[1] != 0) c.put(special + Pct(r[1]) + QStringLiteral("%)"), money(v[1]));
        if (v[2] != 0) c.put(unusual + Pct(r[2]) + QStringLiteral("%)"), money(v[2]));
        if (v[3] != 0 && (GCf_OUG79 == 0 || r[3] != 0 || !from2018))
            c.put(normal + Pct(r[3]) + QStringLiteral("%)"), money(v[3]));
    };
    // Each rate is turned into a fraction of four decimals first. With rates of 25, 20 and 15 and
    // bases of 1000, 2000 and 10000 the sum is 250 + 400 + 1500 = 2150, not yet rounded.
    auto weighted = [&](double g1, double g2, double g3) {
        return R4(r[1] / 100) * g1 + R4(r[2] / 100) * g2 + R4(r[3] / 100) * g3;
    };
    const QString totalBase = QStringLiteral("Total baza calcul CAS (exceptand BC pt. FB)");
    if (rule79) {
        // Under this rule the total covers the special and unusual conditions only. The normal
        // base is left out of it, though it can still have its own row when its rate is not 0.
        const double total = gb[1] + gb[2];
        if (total != 0) c.put(totalBase + QStringLiteral(", din care "), money(total));
    } else {
        c.put(QString(t("Total baza calcul CAS (exceptand BC pt. FB)", "CAS calculation basis")) +
                  (gb[0] != 0 ? QString(t(", din care ", ", of which ")) : QString()),
              money(gb[0]));
    }
    groups(gb);
    // Filled only for months up to December 2010 (before 24133), and read again further down under
    // the same condition.
    Currency cx;
    if (pi < 24133) {
        cx = Whole(weighted(gb[1], gb[2], gb[3]), minOne);
        c.put(QStringLiteral("Contributie CAS angajator (exceptand CAS pt. FB) "), cx);
    }
    // The same four positions as gb, for the sick-leave bases.
    double hb[4];
    for (int16_t g = 0; g < 4; ++g)
        hb[g] = modBzClcUnit::Get_BC_CASFB(MonthParams::Current(), infix, g, tail()).toDouble();
    const QString totalFB = QStringLiteral("Total baza calcul CAS angajator pentru FB");
    if (rule79) {
        // With no rate for normal conditions the total is the sum of the other two groups; with
        // one, the total as read is used. The pay bases above make no such distinction.
        const double h = r[3] == 0 ? hb[1] + hb[2] : hb[0];
        if (h != 0) c.put(totalFB + QStringLiteral(", din care"), money(h));
    } else {
        c.put(QString(t("Total baza calcul CAS angajator pentru FB", "Total employer CAS calculation base for sick leave")) +
                  (hb[0] != 0 ? QStringLiteral(", din care") : QString()),
              money(hb[0]));
    }
    groups(hb);
    Currency cf;
    if (pi < 24133) {
        cf = Whole(weighted(hb[1], hb[2], hb[3]), minOne);
        c.put(QStringLiteral("Contributie CAS angajator (pt. FB cf. OUG 158) "), cf);
    }
    // Read for every period, but it has a row only from 2018 on with GCf_OUG3 set.
    const Currency o3 = modBzClcUnit::Get_CASU_Oug3din2018(MonthParams::Current(), infix, tail());
    const QString casIn = Pct(GCf_C_CASin) + QStringLiteral("%)");
    if (from2018 && GCf_OUG3 == 1)
        c.put(QString(t("Contributia CAS angajator platita in numele angajatului OUG 3/2018 (",
                        "Employer CAS contribution paid on behalf of the employees OUG3/2018 (")) + casIn,
              o3);
    // 24272 is August 2022; from then on the row appears with the setting, even for a zero amount.
    if (pi >= 24272 && GCf_Ord16Din2022 == 1)
        c.put(QString(t("Contributie CAS angajator platita in numele angajatului ORD 16/2022 (",
                        "Employer CAS contribution paid on behalf of the employees ORD16/2022 (")) + casIn,
              cas16);
    if (cas16b != Currency())
        c.put(QString(t("Contributie CAS angajator platita in numele angajatului pentru beneficii (",
                        "Employer CAS contribution paid on behalf of the employees for benefits (")) + casIn,
              cas16b);
    // From 2018 on a zero amount has no row, but the figure is handed to the pay-over rule below
    // whether it was shown or not.
    const Currency death = modBzClcUnit::Get_AjutDeces(MonthParams::Current(), infix, tail());
    if (!from2018 || death > Currency())
        c.put(t("Ajutoare de deces din BASS", "Death grants from social security"), death);
    // What the employer pays over, by the rule of the CAS declaration's employer row;
    // the parts as the month's pay rows give them (the certificates the employer pays
    // for the budget are none of the pay rows': nothing taken off for them).
    pay::CASPaidOverParts parts;
    parts.deathGrants = death;
    // Up to 2010 the two contributions go in separately, each already rounded as printed. Later
    // they are summed first and rounded once, so 10.5 and 10.5 give 21, where separate rounding
    // would give 22.
    if (pi < 24133) {
        parts.employerDue = cx;
        parts.sickLeaveDue = cf;
    } else {
        // The own CAS on the pay and on the sick-leave bases worked out together, within
        // the ceiling.
        const double s = gb[1] + hb[1] + gb[2] + hb[2] + gb[3] + hb[3];
        // The ceiling is the number of insured persons times the average wage times the factor.
        // Without the ceiling setting p is 0 and isn't used, and the count isn't queried.
        const double p = rateOf(GCf_CASplaf) == 1 ? insuredCount(infix) * rateOf(GCf_SalMed) * rateOf(GCf_NrSMed) : 0;
        // Above the ceiling the contribution shrinks in proportion: with bases of 200000, a
        // ceiling of 150000 and 40000 before the cut, 30000 is due. As p is not negative for
        // ordinary settings, p < s also keeps the divisor above 0.
        if (rateOf(GCf_CASplaf) == 1 && p < s)
            parts.employerDue = Whole(p * weighted(gb[1] + hb[1], gb[2] + hb[2], gb[3] + hb[3]) / s, minOne);
        else
            parts.employerDue = Whole(weighted(gb[1] + hb[1], gb[2] + hb[2], gb[3] + hb[3]), minOne);
    }
    // Before 2018 this part keeps the default of the structure, so the employees' own contribution
    // isn't set for those months.
    if (from2018) parts.insuredWithheld = modBzClcUnit::Get_CASU(MonthParams::Current(), infix, tail(), 2);
    // The employer's pension contribution on the difference up to the minimum wage is
    // paid over with the rest, as the row above it shows (0 before 2022-08 and without
    // the rule). The part it pays for the benefits is already in the employees' own.
    parts.paidForInsured = pay::CASPaidForInsured(MonthParams::Current(), infix, tail());
    // Has to follow the filling of all the parts, since the period's rule is applied to the whole
    // structure here.
    const Currency tc = pay::CASPaidOver(pi, parts);
    if (tc != Currency() || !from2018 || GCf_OUG79 == 0)
        c.put(t("Total CAS angajator de virat", "Total employer CAS to be transferred"), tc);

    // From 2018 on, with GCf_OUG79 set, shown() drops the rows with a zero amount; the benefits
    // row that follows is written in every case.
    const Currency cb = modBzClcUnit::Get_CAMBP(MonthParams::Current(), infix, tail());
    if (shown(cb)) c.put(QStringLiteral("Contrib. asig. acc. m-ca si b. prof."), cb);
    const Currency fa = modBzClcUnit::Get_FAAMBP(MonthParams::Current(), infix, tail());
    c.put(t("Cuant. prest suportate din FAAMBP, (exc. ajut. deces)", "Benefits supported by FAAMBP"), fa);
    const Currency sa = modBzClcUnit::Get_BC_CASS145A(MonthParams::Current(), infix, tail());
    if (shown(sa)) c.put(QStringLiteral("Contr. de sanatate afer. conc. med. pt. AccM si BProf"), sa);
    const Currency cm = modBzClcUnit::Get_BC_Contr_CM(MonthParams::Current(), infix, tail());
    if (shown(cm))
        c.put(t("Contr. pt. conc. si indemn. sup. din FAAMBP", "Contributions for allowances incurred from FAAMBP"), cm);
    // The parts are subtracted whether or not their rows were shown: 1000 less 300, 50 and 20
    // leaves 630. A negative result is printed too, as it differs from 0.
    const Currency due = cb - fa - sa - cm;
    if (shown(due))
        c.put(t("Contr. de asig. pt. AccM si BProf de virat",
                "Insurance contribution for accidents at work and occupational diseases to be transferred"),
              due);
    // From 2018 on, with GCf_OUG79 set, a zero employer health rate skips the base and the
    // contribution together.
    if (GCf_OUG79 == 0 || !from2018 || rateOf(GCf_Cu_AsS) != 0) {
        const Currency ba = modBzClcUnit::Get_FSBrutAsS(MonthParams::Current(), infix, tail(), -1, 0);
        c.put(QStringLiteral("Baza de calcul a contr. angajatorului la AsS"), ba);
        c.put(QStringLiteral("Contributia angajatorului la AsS ") + Pct(GCf_Cu_AsS) + QStringLiteral("%"),
              money(rot1(rateOf(GCf_Cu_AsS) * ba.toDouble() / 100.0)));
    }
    const QString assIn = Pct(GCf_Ca_AsS) + QStringLiteral("%)");
    // The amount is rounded to whole units here, while the two later health amounts paid for the
    // employees are printed as read.
    if (from2018 && GCf_OUG3 == 1)
        c.put(QString(t("Contributia AsS angajator platita in numele angajatului OUG 3/2018 (",
                        "AsS employer contribution paid on behalf of the employees OUG3/2018 (")) +
                  assIn + QLatin1Char(' '),
              money(rot1(
                  modBzClcUnit::Get_CAsSU_Oug3din2018(MonthParams::Current(), infix, tail()).toDouble())));
    if (pi >= 24272 && GCf_Ord16Din2022 == 1)
        c.put(QString(t("Contributie AsS angajator platita in numele angajatului ORD 16/2022 (",
                        "AsS employer contribution paid on behalf of the employees ORD16/2022 (")) + assIn,
              ass16);
    if (ass16b != Currency())
        c.put(QString(t("Contributie AsS angajator platita in numele angajatului pentru beneficii (",
                        "AsS employer contribution paid on behalf of employees for benefits (")) + assIn,
              ass16b);
    // The extra condition starts with "and", so it has to follow a tail that already ends in a
    // complete condition. It keeps the listed insurance types out of the base. A result between 0
    // and 1 is raised to 1.
    if (rateOf(GCf_pFUSan) != 0) {
        const double f =
            modBzClcUnit::Get_AjutorFP(MonthParams::Current(), infix,
                                       tail() + QStringLiteral(" and tipasigd112 not in (4, 13,15,20,5) "))
                .toDouble();
        c.put(QStringLiteral("Contr. FNUASS (calculata) ") + Pct(GCf_pFUSan) + QStringLiteral("%"),
              AtLeastOne(rateOf(GCf_pFUSan) * f / 100.0));
    }
}

}  // namespace corvalt::lists::modLsStPl

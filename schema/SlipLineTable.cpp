#include "schema/SlipLineTable.h"

#include "schema/SlipLines.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "schema/ChargedBase.h"
#include "schema/OtherSums.h"
#include "schema/Tables.h"

namespace corvalt::schema::sliplines {

namespace {

QString amount(const QString& expr) {
    return QStringLiteral("F_FlutSuma(CAST(COALESCE(%1, 0) AS NUMERIC))").arg(expr);
}
QString rate(const QString& expr) {
    return QStringLiteral("F_FlutSuma(CAST(COALESCE(%1, 0) AS NUMERIC)) || '%'").arg(expr);
}
QString text(const QString& expr) {
    return QStringLiteral("TRIM(COALESCE(%1, ''))").arg(expr);
}
QString literal(const QString& s) {
    return SqlText(s);
}
QString nonZero(const QString& expr) {
    return QStringLiteral("COALESCE(%1, 0) <> 0").arg(expr);
}

// The bonus slots: slots 0 to 9 in the views 0090 to 0099, 10 to 18 in 0110 to 0118,
// the rest in 0120.
QString bonusView(int slot) {
    if (slot < 10) return QStringLiteral("%1").arg(90 + slot, 4, 10, QLatin1Char('0'));
    if (slot < 19) return QStringLiteral("%1").arg(100 + slot, 4, 10, QLatin1Char('0'));
    return QStringLiteral("0120");
}

// The base a contribution is charged on: the base of the month row (an expression
// over it) less what the pay takes off it, never below 0.
QString chargedBase(const QString& base, const char* untaxed) {
    return ChargedBaseSql(QStringLiteral("P"), base, untaxed);
}

// A contribution line: its view, label, rate, base and amount, and whether it stands
// on every slip or only where the amount is not 0; the client's slip gives it a
// short code and its place.
struct Contribution {
    const char* view;
    const char* label;
    const char* rate;
    QString base;
    const char* value;
    bool always;
    const char* code = nullptr;
    int nr = 0;
};

// The pension base as the pay charges it: the month row's base and the pension base of
// the sick-leave certificates (Bc_CiCASFB, which the pay writes 0 when the indemnities
// bear no CAS), nothing for an employee exempt from the contribution. The health base
// holds the indemnities' part already (LB_BCCiAsS); a month with the health ceiling
// (CASSplaf 1 or 3) charges it up to that many average wages.
const QString kPensionBase =
    QStringLiteral("CASE WHEN COALESCE(P.ScutCASA, 0) = 1 THEN 0 ELSE ") +
    chargedBase(QStringLiteral("(COALESCE(P.Baza_CiCAS, 0) + COALESCE(P.Bc_CiCASFB, 0))"), "SumaDedCAS") +
    QStringLiteral(" END");
const QString kHealthBase = chargedBase(
    QStringLiteral("(CASE WHEN COALESCE(CL.CASSplaf, 0) IN (1, 3) AND COALESCE(P.Baza_CiAsS, 0) > "
                   "COALESCE(CL.SalMed, 0) * COALESCE(CL.NrSMedASS, 0) THEN COALESCE(CL.SalMed, 0) * "
                   "COALESCE(CL.NrSMedASS, 0) ELSE COALESCE(P.Baza_CiAsS, 0) END)"),
    "SumaDedCASS");

// A label with the days it is paid for, as the slips print it before an amount:
// "Concediu de odihna (1 zi)", "(5 zile)", "(2.50 zile)"; the label alone for 0 days.
// The days stand in the label's span, which the contributions' texts make wide
// enough, so that they widen no column of the slip.
QString withDays(const char* label, const QString& expr) {
    const QString x = QStringLiteral("CAST(COALESCE(%1, 0) AS NUMERIC)").arg(expr);
    return literal(QLatin1String(label)) +
           QStringLiteral(" || CASE WHEN %1 = 0 THEN '' WHEN %1 = 1 THEN ' (1 zi)' "
                          "WHEN %1 = ROUND(%1, 0) THEN ' (' || F_FlutStr(%1, 0) || ' zile)' "
                          "ELSE ' (' || F_FlutSuma(%1) || ' zile)' END")
               .arg(x);
}

// The lines of the extended, the client's and the payment slips.
void addOtherSlips(std::vector<LineDef>& l, const QString& period) {
    const int second = kExtended | kClient;
    // The second family: the month's other payments with the part paid with the
    // advance, their total, the advance, and the signature.
    const struct {
        const char* label;
        const char* gross;
        const char* advance;
    } payments[] = {
        {"Premiu brut (1)", "E.PremBrut1", "E.PremAva1"}, {"Premiu brut (2)", "E.PremBrut2", "E.PremAva2"},
        {"Stimulente", "E.Stimulente", "E.StimAva"},       {"Prima de concediu", "E.PremCon", "E.PremConNet"},
        {"Prima de vacanta", "E.PremVac", "E.PremVacAva"},  {"Premiu anual", "E.PremAn", "E.PremAnAva"},
    };
    QStringList grossSum;
    QStringList any;
    for (const auto& p : payments) {
        grossSum << QStringLiteral("COALESCE(%1, 0)").arg(QLatin1String(p.gross));
        any << nonZero(QLatin1String(p.gross));
    }
    const QString anyPayment = QLatin1Char('(') + any.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    l.push_back({QStringLiteral("V_Fluturasi_FF_L1"), 500, 111, {literal(QStringLiteral("Alte drepturi ale lunii"))},
                 anyPayment, false, {}, second});
    int nr = 510;
    for (const auto& p : payments) {
        l.push_back({QStringLiteral("V_Fluturasi_DR_L2"), nr, 142,
                     {literal(QLatin1String(p.label)), literal(QStringLiteral("din care in avans")),
                      amount(QLatin1String(p.advance)), amount(QLatin1String(p.gross))},
                     nonZero(QLatin1String(p.gross)), false, {}, second});
        nr += 5;
    }
    l.push_back({QStringLiteral("V_Fluturasi_TF_L3"), 550, 122,
                 {literal(QStringLiteral("Total alte drepturi")), amount(grossSum.join(QStringLiteral(" + ")))},
                 anyPayment, false, {}, second});
    l.push_back({QStringLiteral("V_Fluturasi_L0"), 570, 112, {literal(QStringLiteral("Semnatura angajat ............"))},
                 {}, false, {}, second});

    // The client's own lines in place of the monthly ones of four and five texts: a
    // short code stands before the slip, the label starts at its edge.
    for (int slot = 0; slot < kPaySlots; ++slot) {
        const QString n = QString::number(slot);
        l.push_back({QStringLiteral("V_FlutTervald_L0350"), 100 + slot, 42,
                     {literal(QStringLiteral("S%1").arg(slot + 1)), text(QStringLiteral("SB.DenScr_Sp") + n),
                      amount(QStringLiteral("E.Ore_Sp") + n), amount(QStringLiteral("E.Lei_Sp") + n)},
                     nonZero(QStringLiteral("E.Lei_Sp") + n), false, {}, kClient});
    }
    // The norm: the hours of the employee's normal working day (Ore_Normat).
    l.push_back({QStringLiteral("V_FlutTervald_L0350"), 58, 42,
                 {literal(QStringLiteral("ON")), literal(QStringLiteral("Norma zilnica (ore)")), QStringLiteral("''"),
                  amount(QStringLiteral("P.Ore_Normat"))},
                 {}, false, {}, kClient});
    const Contribution contributions[] = {
        {"V_FlutTervald_L0400", "Contributie pensii", "CL.C_CASin", kPensionBase, "P.CiCAS", true, "CAS", 220},
        {"V_FlutTervald_L0400", "Contributie sanatate", "CL.Ca_AsS", kHealthBase, "P.CiAsS", true, "CASS", 230},
        {"V_FlutTervald_L0410", "Contributie somaj", "CL.Ca_Som", QStringLiteral("P.Baza_CiSom"), "P.CiSom", false, "SOM",
         240},
    };
    for (const auto& c : contributions)
        l.push_back({QLatin1String(c.view), c.nr, 52,
                     {literal(QLatin1String(c.code)), literal(QLatin1String(c.label)), amount(c.base),
                      rate(QLatin1String(c.rate)), amount(QLatin1String(c.value))},
                     c.always ? QString() : nonZero(QLatin1String(c.value)), false, {}, kClient});

    // The payment slips.
    const struct {
        int slip;
        const char* title;
        const char* label;
        const char* gross;
        const char* advance;  // null: none
    } slipsOfPayments[] = {
        {kAdvance, "Fluturas avans", "Avans", "E.Avans", nullptr},
        {kBonus1, "Fluturas premiu (1)", "Premiu brut (1)", "E.PremBrut1", "E.PremAva1"},
        {kBonus2, "Fluturas premiu (2)", "Premiu brut (2)", "E.PremBrut2", "E.PremAva2"},
        {kIncentives, "Fluturas stimulente", "Stimulente", "E.Stimulente", "E.StimAva"},
        {kLeaveBonus, "Fluturas prima de concediu", "Prima de concediu", "E.PremCon", "E.PremConNet"},
        {kHolidayBonus, "Fluturas prima de vacanta", "Prima de vacanta", "E.PremVac", "E.PremVacAva"},
        {kAnnualBonus, "Fluturas premiu anual", "Premiu anual", "E.PremAn", "E.PremAnAva"},
    };
    QString monthly = period;
    monthly.replace(QStringLiteral("'Fluturas de salariu, luna '"), QStringLiteral("', luna '"));
    for (const auto& p : slipsOfPayments) {
        const QString when = nonZero(QLatin1String(p.gross));
        l.push_back({QStringLiteral("0010_0020"), 10, 12, {text(QStringLiteral("U.DenUnit"))}, when, false, {}, p.slip});
        l.push_back({QStringLiteral("0010_0020"), 20, 12, {literal(QLatin1String(p.title)) + QStringLiteral(" || ") + monthly},
                     when, false, {}, p.slip});
        l.push_back({QStringLiteral("0070"), 30, 11,
                     {QStringLiteral("'Marca ' || CAST(P.Marca AS VARCHAR(10)) || ' - ' || ") +
                      text(QStringLiteral("P.Nume_Pren"))},
                     when, false, {}, p.slip});
        l.push_back({QStringLiteral("0040"), 40, 21,
                     {literal(QStringLiteral("Loc de munca")), text(QStringLiteral("LM.Den_LocM"))}, when, false, {},
                     p.slip});
        l.push_back({QStringLiteral("0050"), 50, 21,
                     {literal(QStringLiteral("Functia")), text(QStringLiteral("FN.Den_Func"))}, when, false, {},
                     p.slip});
        l.push_back({QStringLiteral("0080"), 60, 31,
                     {literal(QLatin1String(p.label)), QStringLiteral("''"), amount(QLatin1String(p.gross))}, when,
                     false, {}, p.slip});
        if (p.advance)
            l.push_back({QStringLiteral("0220"), 70, 31,
                         {literal(QStringLiteral("Din care platit in avans")), QStringLiteral("''"),
                          amount(QLatin1String(p.advance))},
                         when + QStringLiteral(" AND ") + nonZero(QLatin1String(p.advance)), false, {}, p.slip});
    }
}

// The amount of an element of "Alte sume" in the month row's statement.
QString otherSumAmount(const OtherSum& e) {
    return (e.table == MonthTable::Corvalt ? QStringLiteral("P.") : QStringLiteral("E.")) + QLatin1String(e.column);
}

// A list of lines with the lines of the elements of "Alte sume" (schema/OtherSums.h)
// in it, each before the first line of a later place: those in the gross, or those paid
// beside it.
template <class Line, size_t N>
std::vector<Line> withOtherSums(const Line (&list)[N], bool beside) {
    std::vector<Line> out(std::begin(list), std::end(list));
    for (const OtherSum& e : kOtherSums) {
        if (InGross(e) == beside) continue;
        Line line{};
        line.view = e.slipView;
        line.nr = e.slipOrder;
        line.label = e.slipLabel;
        if constexpr (requires { line.amount; })
            line.amount = otherSumAmount(e);
        else
            line.value = otherSumAmount(e);
        const auto at = std::find_if(out.begin(), out.end(), [&](const Line& l) { return l.nr > e.slipOrder; });
        out.insert(at, line);
    }
    return out;
}

std::vector<LineDef> buildLines() {
    std::vector<LineDef> l;
    const QString period =
        QStringLiteral("'Fluturas de salariu, luna ' || CASE WHEN P.Luna < 10 THEN '0' ELSE '' END || "
                       "CAST(P.Luna AS VARCHAR(2)) || '.' || CAST(P.Anul AS VARCHAR(4))");
    // The unit and the period; the employee, his work place and function.
    l.push_back({QStringLiteral("0010_0020"), 10, 12, {text(QStringLiteral("U.DenUnit"))}, {}});
    l.push_back({QStringLiteral("0010_0020"), 20, 12, {period}, {}});
    l.push_back({QStringLiteral("0070"), 30, 11,
                 {QStringLiteral("'Marca ' || CAST(P.Marca AS VARCHAR(10)) || ' - ' || ") +
                  text(QStringLiteral("P.Nume_Pren"))},
                 {}});
    l.push_back({QStringLiteral("0060"), 35, 21, {literal(QStringLiteral("CNP")), text(QStringLiteral("Pn.CNP"))},
                 {}, true});
    l.push_back({QStringLiteral("0040"), 40, 21,
                 {literal(QStringLiteral("Loc de munca")), text(QStringLiteral("LM.Den_LocM"))}, {}});
    l.push_back({QStringLiteral("0050"), 50, 21,
                 {literal(QStringLiteral("Functia")), text(QStringLiteral("FN.Den_Func"))}, {}});
    // The base salary, the hours worked, each bonus that has an amount.
    l.push_back({QStringLiteral("0240"), 55, 31,
                 {literal(QStringLiteral("Ore norma")), amount(QStringLiteral("P.Ore_Normat")), QStringLiteral("''")},
                 {}, true});
    l.push_back({QStringLiteral("0250"), 56, 31,
                 {literal(QStringLiteral("Tarif orar")), amount(QStringLiteral("P.TarifOrar")), QStringLiteral("''")},
                 {}, true});
    l.push_back({QStringLiteral("0080"), 60, 31,
                 {literal(QStringLiteral("Salar de baza")), QStringLiteral("''"), amount(QStringLiteral("P.SalBaza"))},
                 {}});
    // The hours worked and what the pay counts for them: the salary of the hours, or the
    // output where the unit pays by it (LeiReal).
    l.push_back({QStringLiteral("0090"), 70, 31,
                 {literal(QStringLiteral("Ore lucrate")), amount(QStringLiteral("P.OreEfLuc")),
                  amount(QStringLiteral("E.LeiReal"))},
                 {}});
    for (int slot = 0; slot < kPaySlots; ++slot) {
        const QString n = QString::number(slot);
        l.push_back({bonusView(slot), 100 + slot, 41,
                     {text(QStringLiteral("SB.DenScr_Sp") + n), rate(QStringLiteral("E.Pr_Sp") + n),
                      amount(QStringLiteral("E.Ore_Sp") + n), amount(QStringLiteral("E.Lei_Sp") + n)},
                     nonZero(QStringLiteral("E.Lei_Sp") + n), false, {1, 2}});
    }
    // Every amount the pay adds to the gross or takes off it, each on its line in every
    // model, the amounts taken off the gross printed below 0: the hourly elements with
    // their hours (the detailed model), the days paid with their days in the label, the
    // leave and each paid absence, the bonuses and the other rights, the benefits paid
    // in cash, the reduction of the gross.
    const QString cashFrom2023 = QStringLiteral("(P.Anul * 12 + P.Luna > 24276)");
    QStringList inCash, inKind;
    const char* const benefits[] = {"P.LeiMobilitate", "P.LeiHrana",    "P.LeiChirie",  "P.LeiTurism",
                                    "P.LeiPensieLC",   "P.LeiSanatateLC", "P.LeiTeleMunca", "P.LeiSportLC",
                                    "P.DiurnaRO_total", "P.LeiEduUnitateLC"};
    for (int k = 0; k < 10; ++k) {
        QString b = QStringLiteral("COALESCE(%1, 0)").arg(QLatin1String(benefits[k]));
        if (k == 8) b += QStringLiteral(" + COALESCE(P.DiurnaStrain_total, 0)");
        const QString flag = QStringLiteral("SUBSTR(COALESCE(CL.AlteDedInNumerar, ''), %1, 1) = '1'").arg(k + 1);
        inCash << QStringLiteral("CASE WHEN %1 AND %2 THEN %3 ELSE 0 END").arg(cashFrom2023, flag, b);
        inKind << QStringLiteral("CASE WHEN %1 AND %2 THEN 0 ELSE %3 END").arg(cashFrom2023, flag, b);
    }
    const QString benefitsInCash = QLatin1Char('(') + inCash.join(QStringLiteral(" + ")) + QLatin1Char(')');
    const QString benefitsInKind = QLatin1Char('(') + inKind.join(QStringLiteral(" + ")) + QLatin1Char(')');
    const QString vouchersInGross = QStringLiteral("COALESCE(CX.TichCadouContrib, 0) = 1");
    const struct {
        const char* view;
        int nr;
        const char* label;
        const char* hours;  // the hours beside the amount (detailed model), or null
        const char* days;   // the days in the label, or null
        QString amount;
        QString when = {};  // besides an amount that is not 0
    } earnings[] = {
        {"0110", 130, "Ore suplimentare", "(COALESCE(E.OreSup0, 0) + COALESCE(E.OreSup1, 0) + COALESCE(E.OreSup2, 0))",
         nullptr, QStringLiteral("E.LeiSupli")},
        {"0120", 131, "Spor de noapte", "E.OreNoapte", nullptr, QStringLiteral("E.LeiNoapte")},
        {"0340", 132, "Ore in zile libere", "E.OreZLib", nullptr, QStringLiteral("E.LeiZLib")},
        {"0340", 133, "Ore platite cu ora", "E.OreCuOra", nullptr, QStringLiteral("E.LeiCuOra")},
        {"0340", 134, "Ore de garda",
         "(COALESCE(E.OreGarda, 0) + COALESCE(E.OreGarda2, 0) + COALESCE(E.OreGarda3, 0) + COALESCE(E.OreGarda4, 0))",
         nullptr, QStringLiteral("E.LeiGarda")},
        {"0340", 135, "Ore reduse", "E.OreReduse", nullptr, QStringLiteral("E.LeiOreReduse")},
        {"0340", 136, "Intreruperi", "E.OreIntre", nullptr, QStringLiteral("E.LeiIntre")},
        {"0340", 137, "Adaos", nullptr, nullptr, QStringLiteral("E.Adaos")},
        {"0340", 138, "Diminuare", nullptr, nullptr, QStringLiteral("-COALESCE(E.Dimin, 0)")},
        {"0340", 139, "Penalizare", nullptr, nullptr, QStringLiteral("-COALESCE(E.Penal, 0)")},
        {"0345", 140, "Zile de studii", nullptr, "P.ZStudii", QStringLiteral("P.LeiStudii")},
        {"0345", 141, "Delegatie", nullptr, "E.ZDeleg", QStringLiteral("E.LeiDeleg")},
        {"0345", 142, "Zile Legea 19/2020", nullptr, "E.Zile75", QStringLiteral("E.Lei_75")},
        {"0345", 143, "Zile Legea 19/2020 (2)", nullptr, "E.Zile75Plus", QStringLiteral("E.Lei_75Plus")},
        {"0345", 144, "Telemunca", nullptr, "E.ZileTM", QStringLiteral("E.LeiTM")},
        {"0345", 145, "Zile IB", nullptr, "E.ZileIB", QStringLiteral("E.LeiIB")},
        {"0345", 146, "Evenimente familiale", nullptr, "E.ZEvFam", QStringLiteral("E.LeiEvFam")},
        {"0345", 147, "Zile de obligatii", nullptr, "E.ZOblig", QStringLiteral("E.LeiOblig")},
        {"0345", 148, "Somaj tehnic", nullptr, "E.ZSoTeh", QStringLiteral("E.LeiSoTeh")},
        {"0130", 150, "Concediu de odihna", nullptr, "E.ZConc", QStringLiteral("E.LeiConc")},
        {"0345", 151, "Compensare concediu", nullptr, "E.ZCompConc", QStringLiteral("E.LeiCompConc")},
        // The leave, the sick pay borne by the employer, what the state's funds pay (the
        // health fund, the work-accident insurance) but for the care of a sick child of
        // the kind the pay keeps apart, that care, and the sick-leave differences.
        {"0140", 152, "Concediu medical angajator", nullptr, "P.ZB_Uni", QStringLiteral("P.LB_Uni")},
        {"0300", 153, "Concediu medical din buget", nullptr, "P.ZB_CAS",
         QStringLiteral("(COALESCE(P.LB_CAS, 0) - COALESCE(P.LB_ICop, 0))")},
        {"0310", 154, "Ingrijire copil", nullptr, "P.ZB_ICop", QStringLiteral("P.LB_ICop")},
        {"0320", 155, "Diferente CM angajator", nullptr, "E.ZDCMFS", QStringLiteral("E.LDCMFS")},
        {"0330", 156, "Diferente CM din buget", nullptr, "E.ZDCMCAS", QStringLiteral("E.LDCMCAS")},
        {"0350", 160, "Premiu brut (1)", nullptr, nullptr, QStringLiteral("E.PremBrut1")},
        {"0350", 161, "Premiu brut (2)", nullptr, nullptr, QStringLiteral("E.PremBrut2")},
        {"0350", 162, "Premiu procentual", nullptr, nullptr, QStringLiteral("E.PremProc")},
        {"0350", 163, "Premiu net (in brut)", nullptr, nullptr, QStringLiteral("E.PremNet")},
        {"0350", 164, "Diferenta premiu net", nullptr, nullptr, QStringLiteral("E.DifPrem")},
        {"0350", 165, "Stimulente", nullptr, nullptr, QStringLiteral("E.Stimulente")},
        {"0350", 167, "Prima de concediu", nullptr, nullptr, QStringLiteral("E.PremCon")},
        {"0350", 168, "Prima de vacanta", nullptr, nullptr, QStringLiteral("E.PremVac")},
        {"0350", 169, "Premiu anual", nullptr, nullptr, QStringLiteral("E.PremAn")},
        {"0360", 170, "Comisii de examinare", nullptr, nullptr, QStringLiteral("E.ComExam")},
        {"0360", 171, "Premii cadou", nullptr, nullptr, QStringLiteral("E.PremCadou")},
        {"0360", 172, "Diferente de salariu", nullptr, nullptr, QStringLiteral("P.Diferente")},
        {"0360", 174, "Alte fonduri", nullptr, nullptr, QStringLiteral("E.AlteFond")},
        {"0370", 177, "Avantaje in natura", nullptr, nullptr, QStringLiteral("E.Benef")},
        {"0370", 178, "Avantaje in bani", nullptr, nullptr, benefitsInCash},
        {"0370", 179, "Tichete cadou in brut", nullptr, nullptr, QStringLiteral("E.ValTichCadou"), vouchersInGross},
        {"0370", 190, "Reducere brut (25 %)", nullptr, nullptr, QStringLiteral("-COALESCE(P.ValCastigBrutDimL118, 0)")},
    };
    for (const auto& e : withOtherSums(earnings, false)) {
        QString when = nonZero(e.amount);
        if (!e.when.isEmpty()) when += QStringLiteral(" AND ") + e.when;
        const QString label = e.days ? withDays(e.label, QLatin1String(e.days)) : literal(QLatin1String(e.label));
        if (e.hours)
            l.push_back({QLatin1String(e.view), e.nr, 31, {label, amount(QLatin1String(e.hours)), amount(e.amount)}, when,
                         false, {1}});
        else
            l.push_back({QLatin1String(e.view), e.nr, 31, {label, QStringLiteral("''"), amount(e.amount)}, when});
    }
    // The gross as the pay totals it, the indemnities from the funds included.
    l.push_back({QStringLiteral("0150"), 200, 31,
                 {literal(QStringLiteral("Castig brut")), QStringLiteral("''"), amount(QStringLiteral("P.CastigBrut"))},
                 {}});
    // The untaxed part of the minimum wage, which the bases below leave out; the health
    // base's and the taxable income's where they differ from it.
    l.push_back({QStringLiteral("0290"), 210, 31,
                 {literal(QStringLiteral("Suma neimpozabila")), QStringLiteral("''"), amount(QStringLiteral("P.SumaDedCAS"))},
                 nonZero(QStringLiteral("P.SumaDedCAS"))});
    // The employee's contributions with the base they are charged on and their rate.
    const Contribution contributions[] = {
        {"0380", "Contributie pensii (CAS)", "CL.C_CASin", kPensionBase, "P.CiCAS", true},
        {"0400", "Contributie sanatate (CASS)", "CL.Ca_AsS", kHealthBase, "P.CiAsS", true},
        {"0410", "Contributie somaj", "CL.Ca_Som", QStringLiteral("P.Baza_CiSom"), "P.CiSom", false},
    };
    int nr = 220;
    for (const auto& c : contributions) {
        l.push_back({QLatin1String(c.view), nr,
                     51,
                     {literal(QLatin1String(c.label)), rate(QLatin1String(c.rate)), amount(c.base),
                      literal(QStringLiteral("=")), amount(QLatin1String(c.value))},
                     c.always ? QString() : nonZero(QLatin1String(c.value))});
        nr += 10;
    }
    // From the gross to the rest to pay, each line where its amount is not 0 (those
    // marked always on every slip): the contributions' differences and the parts the
    // employer bears, what the bases and the taxable income leave out or take in, the
    // tax, the net, what is paid beside it, what was paid ahead or is kept.
    const QString deductibleBenefits = [] {
        QStringList parts;
        for (const char* c : kDeductibleBenefitParts)
            if (qstrcmp(c, "LeiEDUAngajatDed") != 0) parts << QStringLiteral("COALESCE(P.%1, 0)").arg(QLatin1String(c));
        return QLatin1Char('(') + parts.join(QStringLiteral(" + ")) + QLatin1Char(')');
    }();
    const struct {
        const char* view;
        int nr;
        const char* label;
        QString value;
        bool always = false;
        QString when = {};  // besides an amount that is not 0
    } totals[] = {
        {"0430", 250, "Diferenta CAS", QStringLiteral("E.DifCiCAS")},
        {"0430", 251, "Diferenta CASS", QStringLiteral("E.DifCiAsS")},
        {"0430", 252, "Diferenta somaj", QStringLiteral("E.DifCiSom")},
        {"0430", 253, "CAS suportat de angajator", QStringLiteral("P.CASPlUnitate")},
        {"0430", 254, "CASS suportat de angajator", QStringLiteral("P.CASSPlUnitate")},
        {"0440", 255, "Suma neimpozabila (CASS)", QStringLiteral("P.SumaDedCASS"), false,
         QStringLiteral("COALESCE(P.SumaDedCASS, 0) <> COALESCE(P.SumaDedCAS, 0)")},
        {"0440", 256, "Diferenta baza CAS", QStringLiteral("E.DifBCCiCAS")},
        {"0440", 257, "Diferenta baza CASS", QStringLiteral("E.DifBCCiAsS")},
        {"0440", 258, "Diferenta baza somaj", QStringLiteral("E.DifBCCiSom")},
        {"0160", 260, "Deducere personala", QStringLiteral("P.DedPersBzEf")},
        {"0450", 261, "Deducere personala suplimentara", QStringLiteral("P.DedPersSupliEf")},
        {"0450", 262, "Cotizatii deductibile", QStringLiteral("P.DedSupliEf")},
        {"0450", 263, "Alte deduceri",
         QStringLiteral("(COALESCE(E.AlteDedEf, 0) + COALESCE(E.PrimaSanDedLCEf, 0) + COALESCE(P.LeiSportAngajatDedLC, 0) "
                        "+ COALESCE(P.LeiEDUAngajatDed, 0))")},
        {"0450", 264, "Avantaje", benefitsInKind},
        {"0450", 265, "Avantaje deductibile", deductibleBenefits},
        {"0460", 266, "Tichete de masa", QStringLiteral("P.ValTichMasa"), false,
         QStringLiteral("COALESCE(CL.TipAcoTichMAsa, 0) <> 1")},
        {"0460", 267, "Tichete cadou", QStringLiteral("E.ValTichCadou"), false,
         QStringLiteral("NOT (") + vouchersInGross + QStringLiteral(") AND COALESCE(CL.tichetcadounumerar, 0) <> 1")},
        {"0460", 268, "Diferenta baza impozit",
         QStringLiteral("(COALESCE(E.DifBCImpozit, 0) + COALESCE(E.DifBCImpozit_FDed, 0))")},
        {"0460", 269, "Venituri scutite", QStringLiteral("E.SumeScutImp")},
        {"0460", 270, "Suma neimpozabila (impozit)", QStringLiteral("P.SumaDedImp"), false,
         QStringLiteral("COALESCE(P.SumaDedImp, 0) <> COALESCE(P.SumaDedCAS, 0)")},
        {"0180", 280, "Venit impozabil", QStringLiteral("P.VenitBC"), true},
        {"0200", 281, "Impozit", QStringLiteral("P.Impozit"), true},
        {"0470", 282, "Impozit suportat de angajator", QStringLiteral("P.ImpPLUnitate")},
        {"0210", 283, "Venit net", QStringLiteral("P.VenitNet"), true},
        {"0480", 291, "Premii speciale", QStringLiteral("E.PremSpec")},
        {"0480", 292, "Regularizare impozit", QStringLiteral("P.RegulImpo")},
        {"0480", 293, "Diferenta la rest plata", QStringLiteral("P.DifRestPl")},
        {"0480", 294, "Diferenta la rest plata (2)", QStringLiteral("P.DifRestPl2")},
        {"0480", 295, "Sume neimpozabile", QStringLiteral("E.Neimpo")},
        {"0490", 297, "Dobanzi", QStringLiteral("(COALESCE(P.Dobanda1, 0) + COALESCE(P.Dobanda2, 0))")},
        {"0490", 298, "Alte sume impozabile", QStringLiteral("E.AlteImpo")},
        {"0490", 299, "Tichete de masa platite", QStringLiteral("P.ValTichMasa"), false,
         QStringLiteral("COALESCE(CL.TipAcoTichMAsa, 0) = 1")},
        {"0490", 300, "Tichete cadou platite", QStringLiteral("E.ValTichCadou"), false,
         QStringLiteral("NOT (") + vouchersInGross + QStringLiteral(") AND COALESCE(CL.tichetcadounumerar, 0) = 1")},
        {"0220", 310, "Avans", QStringLiteral("E.Avans")},
        {"0500", 311, "Avans concediu", QStringLiteral("E.AvaCon")},
        {"0500", 312, "Alte sume in avans", QStringLiteral("E.AlteAvans")},
        {"0500", 313, "Premii in avans",
         QStringLiteral("(COALESCE(E.PremAva1, 0) + COALESCE(E.PremAva2, 0) + COALESCE(E.PremAva3, 0) + "
                        "COALESCE(E.PremAva4, 0) + COALESCE(E.PremAva6, 0))")},
        {"0500", 314, "Avantaje acordate in avans", QStringLiteral("E.PremAva5")},
        {"0500", 315, "Stimulente in avans", QStringLiteral("E.StimAva")},
        {"0500", 316, "Prime in avans",
         QStringLiteral("(COALESCE(E.PremConNet, 0) + COALESCE(E.PremVacAva, 0) + COALESCE(E.PremAnAva, 0))")},
        {"0510", 317, "Avantaje platite in avans", QStringLiteral("P.AvantajeInAvans")},
        {"0510", 318, "Tichete cadou primite", QStringLiteral("E.ValTichCadou"), false, vouchersInGross},
        {"0510", 319, "Avantaje in natura neplatite", QStringLiteral("E.Benef"), false,
         QStringLiteral("COALESCE(CX.ModCReal, 0) <> 99")},
        {"0230", 320, "Retineri", QStringLiteral("P.Retineri")},
        // The rest to pay, in cash or on the card.
        {"0100", 330, "*** REST DE PLATA ***", QStringLiteral("(COALESCE(P.RestPlata, 0) + COALESCE(E.RestPlCard, 0))"),
         true},
    };
    for (const auto& t : withOtherSums(totals, true)) {
        QString when = t.always ? QString() : nonZero(t.value);
        if (!t.when.isEmpty()) when += QStringLiteral(" AND ") + t.when;
        l.push_back({QLatin1String(t.view), t.nr,
                     31,
                     {literal(QLatin1String(t.label)), QStringLiteral("''"), amount(t.value)},
                     when});
    }
    // The client's slip has lines of its own where the monthly slip has four or five
    // texts: the bonuses and the contributions.
    for (LineDef& d : l)
        if (d.tipLinie == 41 || d.tipLinie == 51) d.slips = kMonthly | kExtended;
    addOtherSlips(l, period);
    for (LineDef& d : l)
        while (d.texts.size() < 5) d.texts << QStringLiteral("''");
    return l;
}

}  // namespace

const std::vector<LineDef>& SlipLineTable() {
    static const std::vector<LineDef> l = buildLines();
    return l;
}

}  // namespace corvalt::schema::sliplines

namespace corvalt::schema {

std::vector<SlipLinePlace> SlipLinePlaces() {
    std::vector<SlipLinePlace> out;
    for (const sliplines::LineDef& d : sliplines::SlipLineTable())
        out.push_back({d.view, d.nrOrdine, d.slips, d.when, d.texts.value(0)});
    return out;
}

}  // namespace corvalt::schema

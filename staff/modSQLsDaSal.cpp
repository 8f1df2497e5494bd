// The salary-data window's three statements: the month row with its hourly rates,
// the extension row with the pay components and bonuses, and two personal fields.
#include <cmath>
#include <optional>

#include "pay/myModSF.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"
#include "shell/wfZorvexInterface.h"
#include "staff/ModSQLs.h"
#include "staff/ModSQLsCommon.h"

namespace corvalt::staff {

namespace ModSQLs {

using namespace internal;

namespace {

// Composes the updates that save the salary-data window, and computes the hourly rates they store.
// For the month row, hourlyRates reads the boxes and passes plain numbers to DaSalHourlyRates,
// which picks the salary base and the rate in use; UpdCorvalt then writes the results with the
// other fields. For the extension row, UpdExtensii walks the configured pay components and bonuses
// and writes the columns that are switched on. The functions return the SQL and do not run it. The
// two month builders report their own errors, while UpdPersonIndMese lets them through.
const QString kWindow = QStringLiteral("frmC_DaSal");

// The order of the fields matters: hourlyRates fills them by position, so swapping toMed and toLun
// here would exchange the two rates without any compile error.
struct Rates {
    double tarifOrar = 0, toMed = 0, toLun = 0, salLuna = 0;
};

// The window's rates, and the month's salary at the rate used.
Rates hourlyRates(const Form& f) {
    const HourlyRates h = DaSalHourlyRates(f.leadValue(QStringLiteral("DBtx_SalBaza")),
                                           f.leadValue(QStringLiteral("DBtx_SalNeg")),
                                           f.codeValue(QStringLiteral("DBcb_MkSal")),
                                           f.leadValue(QStringLiteral("DBtx_OreZi")),
                                           f.codeValue(QStringLiteral("DBcb_Retea")));
    Rates r{h.tarifOrar, h.toMed, h.toLun, 0};
    const double typedHours = f.numValue(QStringLiteral("DBtx_OreZi"));
    // Month salary = rate in use x hours per day x GCf_ZiNorm, then rounded by Rot. At a rate of
    // 20, 8 hours and 21 days, the product is 3360.
    r.salLuna = modGenerals::Rot(corvalt::Value(r.tarifOrar * typedHours * double(GCf_ZiNorm)), 0,
                                 corvalt::Value(int16_t(1)));
    return r;
}

// Identifies the employee for error messages. When the window could not be opened the optional is
// empty, and a null pointer is passed on in place of the form.
QString employee(const std::optional<Form>& f) {
    return employeeLine(f ? &*f : nullptr, QStringLiteral("Marca:"), "DBtx_NuPre");
}

}  // namespace

// Both conditions are needed: a negotiated salary counts only in edition 99, and only when a
// positive mkSal has been chosen. Otherwise the base salary is used.
bool NegotiatedBase(int32_t mkSal) {
    return mkSal > 0 && edition() == 99;
}

// Works on arguments instead of the window, so the rates can be had for values that are not on
// screen. The day counts still come from the globals GCf_ZiNorm and GCf_NMZL, which must be those
// of the wanted month.
HourlyRates DaSalHourlyRates(double baseSalary, double negotiatedSalary, int32_t mkSal, double oreZi,
                             int32_t retea) {
    HourlyRates r;
    const bool negotiated = NegotiatedBase(mkSal);
    const double s = negotiated ? negotiatedSalary : baseSalary;
    // The two rates differ only in the hours they are based on. With 8 hours a day, a GCf_ZiNorm
    // of 21 gives 168 hours for toLun, and a GCf_NMZL of 20.5 gives 164 for toMed. The product is
    // formed in double and narrowed to float only for the call.
    r.toLun = myModSF::kTarifPeOra(s, float(double(GCf_ZiNorm) * oreZi), -1);
    r.toMed = myModSF::kTarifPeOra(s, float(double(GCf_NMZL) * oreZi), -1);
    // An odd retea selects toMed, an even one toLun. Comparing with 0 instead of 1 also covers
    // negative odd values, whose remainder in C++ is -1.
    r.tarifOrar = retea % 2 != 0 ? r.toMed : r.toLun;
    // With a negotiated base and retea 0, mkSal decides instead: 1 switches to toMed, 2 gives
    // toLun. Any other positive mkSal keeps toLun, because 0 is even. A nonzero retea takes
    // precedence over mkSal.
    if (negotiated && retea == 0) {
        if (mkSal == 1) r.tarifOrar = r.toMed;
        if (mkSal == 2) r.tarifOrar = r.toLun;
    }
    return r;
}

QString UpdCorvalt() {
    Dump dump("UpdCorvalt.txt", "UpdCorvalt");
    // Kept outside the try, like the form below, so that the catch block can report the text
    // gathered up to the failure.
    Update u(DBUtils::MonthTable(QStringLiteral("Corvalt")));
    std::optional<Form> form;
    try {
        form.emplace(Form::Of(kWindow));
        const Form& f = *form;
        // The rates are worked out from the boxes' present content, before any column is added,
        // and stored further down, so the row's rates agree with the salary and hours saved beside
        // them.
        const Rates rates = hourlyRates(f);
        u.set(QStringLiteral("Nume_Pren"), text(f.trimmed(QStringLiteral("DBtx_NuPre"))));
        u.set(QStringLiteral("Ind"), f.str(QStringLiteral("DBtx_Ind")));
        // Only the first entry spells out std::pair; the braces after it take their type from it.
        // Put a new column after the first entry, or the list no longer compiles.
        for (const auto& [column, combo] : {std::pair{"Cod_LocM", "DBcb_LocM"},
                                            {"Cod_Func", "DBcb_Func"},
                                            {"TipAnga", "DBcb_TipAng"},
                                            {"TipContr", "DBcb_TipContr"},
                                            {"TipAsigD112", "DBcb_TipAsigD112"},
                                            {"ImpozitMod", "cb_ImpozitMod"},
                                            {"ImpozitTab", "cb_ImpozitT"},
                                            {"Retea", "DBcb_Retea"}})
            u.set(QLatin1String(column), f.code(QLatin1String(combo)));
        u.set(QStringLiteral("VIP"), f.flag(QStringLiteral("DBck_VIP")));
        for (const auto& [column, box] : {std::pair{"Ore_zi", "DBtx_OreZi"},
                                          {"Ore_Normat", "DBtx_OreNormZi"},
                                          {"Norma", "DBtx_Norma"},
                                          {"A_Vec", "DBtx_Vec"},
                                          {"L_Vec", "TxFm_vec"},
                                          {"Z_Vec", "DBtx_VecZile"}})
            u.set(QLatin1String(column), f.lead(QLatin1String(box)));
        // The element numbers do not follow the order of the list: zCon_S2Tot comes from element 5
        // and zCon_RTot from element 3. The pairs must not be replaced by a running index.
        const std::pair<const char*, int> leave[] = {
            {"zCon_NTot", 0}, {"zCon_CTot", 1}, {"zCon_STot", 2}, {"zCon_S2Tot", 5}, {"zCon_RTot", 3}};
        for (const auto& [column, i] : leave) u.set(QLatin1String(column), f.lead(el("DBtx_ZConc", i)));
        u.set(QStringLiteral("CuTichMasa"), f.flag(QStringLiteral("DBck_CuTichMasa")));
        u.set(QStringLiteral("ScutSomA"), f.flag(el("DBck_ScutSom", 0)));
        u.set(QStringLiteral("ScutSomU"), f.flag(el("DBck_ScutSom", 1)));
        u.set(QStringLiteral("ScutSomU_OUG13"), f.flag(el("DBck_ScutSom", 2)));
        u.set(QStringLiteral("ScutCASA"), f.flag(el("DBck_ScutCas", 0)));
        u.set(QStringLiteral("BifaPilon2"), f.flag(el("DBck_Pilon2", 0)));
        u.set(QStringLiteral("ScutCASU"), f.flag(el("DBck_ScutCas", 1)));
        u.set(QStringLiteral("MotivscutCASU"), f.code(QStringLiteral("cb_MotivScutCASU")));
        u.set(QStringLiteral("MotivscutImpA"), f.code(QStringLiteral("cb_MotivScutImpA")));
        u.set(QStringLiteral("MotivScutOrd16"), f.code(QStringLiteral("cb_MotivScutOrd16")));
        u.set(QStringLiteral("MC_CiAsS"), f.flag(QStringLiteral("DBck_MC_CiAsS")));
        u.set(QStringLiteral("ScutAsSA"), f.flag(el("DBck_ScutAsS", 0)));
        u.set(QStringLiteral("ScutAsSU"), f.flag(el("DBck_ScutAsS", 1)));
        u.set(QStringLiteral("ScutImpA"), f.flag(el("DBck_ScutImp", 0)));
        for (const auto& [column, box] : {std::pair{"CuFGarS", "DBck_CuFGarS"},
                                          {"CuCAsM", "DBck_CuCAsM"},
                                          {"ExceptieOrd42017", "DBck_ExceptieOrd42017"},
                                          {"ExceptieOrd162022", "DBck_ExceptieOrd162022"}})
            u.set(QLatin1String(column), f.flag(QLatin1String(box)));
        // The same edition test as in NegotiatedBase. In other editions the statement leaves
        // SalNeg and MkSal out, so whatever the row holds in them stays.
        if (edition() == 99) {
            u.set(QStringLiteral("SalNeg"), f.num(QStringLiteral("DBtx_SalNeg")));
            u.set(QStringLiteral("MkSal"), f.code(QStringLiteral("DBcb_MkSal")));
        }
        u.set(QStringLiteral("Salar"), f.num(QStringLiteral("DBtx_Salar")));
        u.set(QStringLiteral("SalarNet122017"), f.num(QStringLiteral("DBtx_SalarNet122017")));
        u.set(QStringLiteral("CuDeduceri"), f.flag(QStringLiteral("DBck_CuDeduceri")));
        u.set(QStringLiteral("DedDinPIn"), f.flag(QStringLiteral("DBck_DedDinPIn")));
        u.set(QStringLiteral("CfDedC"), f.num(QStringLiteral("TxFm_CfDedC")));
        for (const auto& [column, box] : {std::pair{"NrPrsIntr", "DBtx_NrPrsIntr"},
                                          {"DedPersBz", "DBtx_DedPersBz"},
                                          {"DedSupli", "DBtx_DedSupli"},
                                          {"SalBaza", "DBtx_SalBaza"}})
            u.set(QLatin1String(column), f.num(QLatin1String(box)));
        u.set(QStringLiteral("TarifOrar"), number(rates.tarifOrar));
        u.set(QStringLiteral("TOMed"), number(rates.toMed));
        u.set(QStringLiteral("TOLun"), number(rates.toLun));
        u.set(QStringLiteral("SalLuna"), number(rates.salLuna));
        const double grupa = f.leadValue(QStringLiteral("DBtx_Grupa"));
        // Grupa is brought into the range 1 to 3, with 3 for whatever falls outside: 0 and 5 both
        // become 3, while 2 stays 2.
        u.set(QStringLiteral("Grupa"), number(grupa < 1 || grupa > 3 ? 3.0 : grupa));
        const QString sql = u.finish(marcaWhere(f.marca()));
        modApp::WriteExecLog(sql);
        dump.write(QStringLiteral("UpdCorvalt="), sql);
        return sql;
    } catch (const corvalt::Error& e) {
        return failText(QStringLiteral("UpdCorvalt"), u.text(), e, employee(form));
    }
}

// The list names the columns that this statement must leave to someone else; here only CuReal is
// looked up in it.
QString UpdExtensii(const QStringList& leave) {
    Dump dump("UpdExtensii.txt", "UpdExtensii");
    Update u(DBUtils::MonthTable(QStringLiteral("Extensii")));
    std::optional<Form> form;
    try {
        form.emplace(Form::Of(kWindow));
        const Form& f = *form;
        // This fragment must stay first. The ones appended after it bring their own leading comma,
        // so SET needs one unconditional column without a comma ahead of them.
        u.append(QStringLiteral("OpDaSal = ") + text(wfZorvexInterface::GetUserName().Account));
        // Base-salary components: element j of the arrays is the j-th active slot.
        for (int n = 0, j = 0; n < 30; ++n) {
            // Inactive slots are skipped without moving j, because the boxes are numbered by
            // active slot and the columns by setting. With slots 0, 2 and 5 active, SalBz5 is read
            // from DBtx_SBz element 2.
            if (!on(GCf_SBz(0, n))) continue;
            u.append(QStringLiteral(",SalBz") + QString::number(n) + QLatin1Char('=') +
                     f.num(el("DBtx_SBz", j)));
            // The percentage box is indexed by j too, so its numbering also counts active slots
            // that have no percentage written.
            if (on(GCf_SBz(3, n)))
                u.append(QStringLiteral(",Pr_SalBz") + QString::number(n) + QLatin1Char('=') +
                         f.num(el("DBtx_PrSbz", j)));
            ++j;
        }
        // Both settings must be on; with either one off, the two columns are left out and keep
        // their stored values.
        if (on(GCf_CuOreGarda) && on(GCf_CuExcGarda)) {
            u.append(QStringLiteral(",ExcGarda=") + f.flag(QStringLiteral("ck_ExcGarda")));
            u.append(QStringLiteral(",BazaGarda=") + f.num(QStringLiteral("DBtx_BzGarda")));
        }
        if (GCf_CuL285 != 0) {
            u.append(QStringLiteral(",SalBaza_L118 = ") + f.num(QStringLiteral("DBtx_SBz_118")));
            u.append(QStringLiteral(",SalBaza_S = ") + f.num(QStringLiteral("DBtx_SBz_S")));
        }
        // Bonuses: element k of the arrays is the k-th active bonus.
        for (int n = 0, k = 0; n < 30; ++n) {
            if (!on(GCf_Sp(0, n))) continue;
            const QString s = QString::number(n);
            // These three switches decide which columns a bonus writes. Without percent and inLei
            // its Sum_Sp column is not touched; onDays acts independently of the other two.
            const bool percent = on(GCf_Sp(6, n)), inLei = on(GCf_Sp(8, n)), onDays = on(GCf_Sp(9, n));
            u.append(QStringLiteral(",Neac_Sp") + s + QLatin1Char('=') + f.flag(el("DBck_NeacSp", k)));
            if (percent) {
                u.append(QStringLiteral(",Pr_Sp") + s + QLatin1Char('=') + f.num(el("DBtx_PrSp", k)));
                if (inLei) {
                    u.append(QStringLiteral(",SFL_Sp") + s + QLatin1Char('=') + f.num(el("DBtx_SfSp", k)));
                    // For a percentage of an amount, the sum is computed here and not taken from
                    // its box: 15 percent of 2000 gives 300, then goes through Rot. The percentage
                    // and the amount are stored beside it.
                    const double p = f.leadValue(el("DBtx_PrSp", k));
                    const double b = f.leadValue(el("DBtx_SfSp", k));
                    u.append(
                        QStringLiteral(", Sum_Sp") + s + QLatin1Char('=') +
                        number(modGenerals::Rot(corvalt::Value(p / 100 * b), 0, corvalt::Value(int16_t(1)))));
                } else {
                    u.append(QStringLiteral(",Sum_Sp") + s + QLatin1Char('=') + f.num(el("DBtx_SumSp", k)));
                }
            } else if (inLei) {
                u.append(QStringLiteral(",Sum_Sp") + s + QLatin1Char('=') + f.num(el("DBtx_SumSp", k)));
            }
            // The days column is filled from the same DBtx_SfSp box as SFL_Sp above, so a bonus
            // with all three switches on stores one value in both columns.
            if (onDays)
                u.append(QStringLiteral(",SFZ_Sp") + s + QLatin1Char('=') + f.num(el("DBtx_SfSp", k)));
            // Like j above, k moves only for an active bonus; the skip at the top of the loop must
            // stay ahead of it, or later bonuses would read their neighbours' boxes.
            ++k;
        }
        if (modApp::IsTraceOn()) modApp::WriteExecLog(u.text());
        if (on(GCf_KConcIndiv)) {
            const corvalt::Value mode = f.controls().ID(QStringLiteral("DBcb_ModKCO"));
            // When GCf_ParticConc is off the general mode counts as 0, so choosing mode 0 is then
            // stored as -1. With a general mode of 2, choosing 2 stores -1 and choosing 1 stores
            // that combo's own code.
            const double particConc = on(GCf_ParticConc) ? GCf_ParticConc.toDouble() : 0;
            // The mode of the general setting is stored as -1.
            const bool general = leadingNumber(mode.toText()) == particConc;
            u.append(QStringLiteral(",ModKConc=") +
                     (general ? QStringLiteral("-1") : f.code(QStringLiteral("DBcb_ModKCO"))));
        } else {
            // Without individual modes the column is still written, so an individual mode saved
            // earlier gives way to the general one.
            u.append(QStringLiteral(",ModKConc=-1"));
        }
        if (on(GCf_CuAvans) && on(GCf_CuAvansPlan)) {
            if (on(GCf_CuPrAvans)) u.append(QStringLiteral(",PrAva=") + f.num(el("DBtx_AvaPlan", 0)));
            u.append(QStringLiteral(", AvaPlan=") + f.num(el("DBtx_AvaPlan", 1)));
        }
        // The window's realisation box, unless the plug-in's panel holds the flag.
        const bool ownFlag = !leave.contains(QStringLiteral("CuReal"), Qt::CaseInsensitive);
        // The check box is tried first and the combo only if it is hidden. With neither visible,
        // CuReal is left out and the row keeps its value.
        if (ownFlag && f.visible(QStringLiteral("DBck_CuRealiz")))
            u.append(QStringLiteral(", CuReal=") + f.flag(QStringLiteral("DBck_CuRealiz")));
        else if (ownFlag && f.visible(QStringLiteral("DBcb_CuRealiz")))
            u.append(QStringLiteral(", CuReal=") + f.code(QStringLiteral("DBcb_CuRealiz")));
        const QString sql = u.finish(marcaWhere(f.marca()));
        modApp::WriteExecLog(sql);
        dump.write(QStringLiteral("UpdExtensii="), sql);
        return sql;
    } catch (const corvalt::Error& e) {
        return failText(QStringLiteral("UpdExtensii"), u.text(), e, employee(form), true);
    }
}

// Writes the index to pPerson, as UpdCorvalt does for the month row from the same box, together
// with the code chosen in DBcb_Mese. The row is found by unit and employee only, so the values are
// not tied to a month.
QString UpdPersonIndMese() {
    // No handler of its own: the salary-data window's save reports the failure.
    const Form f = Form::Of(kWindow);
    return QStringLiteral("UPDATE pPerson SET Ind=") + text(f.trimmed(QStringLiteral("DBtx_Ind"))) +
           QStringLiteral(", Cod_mese = ") + f.code(QStringLiteral("DBcb_Mese")) +
           QStringLiteral(" WHERE Cod_Unit=") + QString::number(CCod_Unit) + QStringLiteral(" AND Marca=") +
           QString::number(f.marca());
}

}  // namespace ModSQLs

}  // namespace corvalt::staff

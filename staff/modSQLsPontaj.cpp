// The timesheet window's two statements: time worked, meal tickets and absences
// into the month row, and the time-based pay items into the extension row. Which
// items are written follows the configuration and the boxes the window shows, so
// that a statement never touches a column the window does not show.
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

// Turns the timesheet window into two UPDATE statements for one employee, one on the month's
// Corvalt table and one on its Extensii table, and returns them without running them. Both find
// the window through timesheet, read the employee number first and use it again in the WHERE. The
// columns are gathered one group at a time in an Update object, each group behind its
// configuration switch or the visibility of its box. That object lives outside the try block, so a
// failure can report the part already built.
const QString kWindow = QStringLiteral("frmC_Pontaj");

// When the window could not be opened there is no form, and employeeLine gets a null pointer.
QString failureLine(const std::optional<Form>& f) {
    return employeeLine(f ? &*f : nullptr, QStringLiteral("Marca:"), "DBtx_Nume");
}

// The window passed in; the one open timesheet when none is.
Form timesheet(QWidget* window) {
    // A caller holding the window passes it in, and its own controls are read; with null the form
    // is looked up by the window's name.
    return window ? Form(WindowControls(window)) : Form::Of(kWindow);
}

}  // namespace

// Builds the month row's UPDATE. The values come from the boxes except for the effective leave
// days, which are computed here, and the user's name.
QString UpdPontaj(QWidget* window) {
    Update u(DBUtils::MonthTable(QStringLiteral("Corvalt")));
    std::optional<Form> form;
    try {
        form.emplace(timesheet(window));
        const Form& f = *form;
        const int32_t marca = f.marca();
        sameName(u, f, {"OreEfLuc", "ZileEfLuc", "SalEfLuc"});
        // Without meal tickets the exception flag and the count are set to 0, so values from an
        // earlier set-up do not stay in the row; CuTichMasa and ValTichMasa are not named.
        if (GCf_CuTicMasa <= 0) {
            u.set(QStringLiteral("ExcTichMasa"), QStringLiteral("0"));
            u.set(QStringLiteral("NrTichMasa"), QStringLiteral("0"));
        } else {
            // The employee's own ticket switch is saved only in mode 255; in other modes the
            // stored one is left as it is.
            if (GCf_DauTicMasa == 255)
                u.set(QStringLiteral("CuTichMasa"), f.flag(QStringLiteral("ck_CuTichMasa")));
            u.set(QStringLiteral("ExcTichMasa"), f.flag(QStringLiteral("ck_ExcTichMasa")));
            sameName(u, f, {"NrTichMasa", "ValTichMasa"});
        }
        // These days come from kZiConcEf for the current month and this employee, not from a box,
        // and are cut to a whole number by the cast.
        u.set(QStringLiteral("zCon_ETot"),
              number(int32_t(myModSF::kZiConcEf(MonthParams::Current(), marca))));
        sameName(u, f,
                 {"OreInvo", "ZCFS_CV", "ZStudii", "LZStudii", "LeiStudii", "OreNemot", "ZCFS_FV", "ZLipsa"});
        amounts(u, f,
                {{"ZB_ICop", "DBtx_ZBICop"},
                 {"ZSuspTot", "DBtx_ZSuspTot"},
                 {"ZSuspClc", "DBtx_ZSuspClc"},
                 {"ZSuspMan", "DBtx_ZSuspMan"}});
        const UserRecord user = wfZorvexInterface::GetUserName();
        // The column receives the first and last name of the current user. The cut to 50
        // characters comes before text, so it can't take off a closing quote.
        u.set(QStringLiteral("ImportFROMSAP"),
              text((user.FirstName + QLatin1Char(' ') + user.LastName).left(50)));
        return u.finish(marcaWhere(marca));
    } catch (const corvalt::Error& e) {
        return failText(QStringLiteral("UpdPontaj"), u.text(), e, failureLine(form));
    }
}

// Builds the extension row's UPDATE, which is also written to the execution log. A group that is
// switched off or hidden is not named, so its stored values survive the save.
QString UpdExtPontaj(QWidget* window) {
    Update u(DBUtils::MonthTable(QStringLiteral("Extensii")));
    std::optional<Form> form;
    try {
        form.emplace(timesheet(window));
        const Form& f = *form;
        const int32_t marca = f.marca();
        if (on(GCf_CuAcoReg)) {
            sameName(u, f, {"OreAcord", "LeiAcord", "OreRegie", "LeiRegie"});
            // amounts takes the column and its box as a pair, which is needed where the names
            // differ: OreRealizari is read from DBtx_OreRealizate.
            amounts(u, f, {{"OreRealizari", "DBtx_OreRealizate"}});
        }
        if (f.visible(QStringLiteral("DBtx_RealBN")))
            u.set(QStringLiteral("RealBN"), f.lead(QStringLiteral("DBtx_RealBN")));
        if (on(GCf_CuPrReal)) amounts(u, f, {{"ProcReal", "TxFm_ProcReal"}});
        if (f.visible(QStringLiteral("DBtx_Realiz"))) sameName(u, f, {"Realiz"});
        if (f.visible(QStringLiteral("DBtx_LeiReal"))) sameName(u, f, {"LeiReal"});
        // Bonuses: each kind counts its own elements in slot order.
        for (int n = 0, a = 0, b = 0, c = 0; n < 30; ++n) {
            // The slot number n names the column, while a, b and c number the boxes of each kind.
            // If slots 0 and 3 are hourly and slot 2 is a percentage, Ore_Sp3 is read from
            // DBtx_OreSp element 1 and Pr_Sp2 from DBtx_PrSp element 0. A slot that is off, or
            // fits no branch, advances no counter. The window's boxes must follow the same order,
            // or amounts land in another bonus's columns.
            if (!on(GCf_Sp(0, n))) continue;
            const QString s = QString::number(n);
            const bool hourly = on(GCf_Sp(4, n)), percent = on(GCf_Sp(6, n)), bands = on(GCf_Sp(7, n)),
                       inLei = on(GCf_Sp(8, n)), onTimesheet = on(GCf_Sp(13, n));
            // The order of the tests matters: an hourly bonus is handled here even if its percent
            // or timesheet switch is on too.
            if (hourly) {
                u.set(QStringLiteral("Ore_Sp") + s, f.num(el("DBtx_OreSp", a)));
                u.set(QStringLiteral("Lei_Sp") + s, f.num(el("DBtx_LeiSp", a)));
                ++a;
            } else if (percent && !bands && onTimesheet) {
                u.set(QStringLiteral("Pr_Sp") + s, f.num(el("DBtx_PrSp", b)));
                const double base = f.numValue(QStringLiteral("DBtx_SalBz"));
                const double p = f.numValue(el("DBtx_PrSp", b));
                // The sum is worked out from the base salary and the percentage, 3000 and 10
                // giving 300 before Rot, whereas Lei_Sp below is taken from its own box.
                u.set(QStringLiteral("Sum_Sp") + s, number(modGenerals::Rot(corvalt::Value(base * p / 100), 0,
                                                                            corvalt::Value(int16_t(1)))));
                u.set(QStringLiteral("Lei_Sp") + s, f.num(el("DBtx_LeiSpPr", b)));
                // Advanced only after the percentage, the sum and the amount have been read, as
                // all three belong to the same box index.
                ++b;
            } else if (onTimesheet && inLei) {
                u.set(QStringLiteral("neac_sp") + s, f.flag(el("DBck_NeacSp", c)));
                ++c;
            }
        }
        if (f.visible(QStringLiteral("DBtx_OreZLib")))
            amounts(u, f, {{"OreZLib", "DBtx_OreZLib"}, {"LeiZlib", "DBtx_LeiZLib"}});
        if (f.visible(QStringLiteral("DBtx_OreCuOra"))) sameName(u, f, {"OreCuOra", "LeiOra", "LeiCuOra"});
        if (f.visible(el("DBtx_OreGarda", 0))) {
            // The on-call hours beyond the first and their amount, of the open timesheet.
            const Form open = Form::Of(kWindow);
            // The setting is the number of on-call columns in use. With 3, OreGarda2 and OreGarda3
            // are read from elements 1 and 2 and OreGarda4 is not named; switched off it counts as
            // 0 and leaves just the first column.
            const int columns = on(GCf_CuOreGarda) ? GCf_CuOreGarda.toInt32() : 0;
            u.set(QStringLiteral("OreGarda"), f.num(el("DBtx_OreGarda", 0)));
            for (int k = 2; k <= 4; ++k)
                if (columns >= k)
                    u.set(QStringLiteral("OreGarda") + QString::number(k),
                          open.num(el("DBtx_OreGarda", k - 1)));
            u.set(QStringLiteral("LeiGarda"), open.num(QStringLiteral("DBtx_LeiGarda")));
        }
        if (f.visible(QStringLiteral("DBtx_OreNoapte"))) sameName(u, f, {"OreNoapte", "LeiNoapte"});
        if (f.visible(el("DBtx_OreSup", 0))) {
            // The setting counts the overtime columns beyond the first: 0 writes OreSup0 alone, 1
            // adds OreSup1, 2 or more adds OreSup2.
            const double extra = on(GCf_NrOreSup) ? GCf_NrOreSup.toDouble() : 0;
            u.set(QStringLiteral("OreSup0"), f.num(el("DBtx_OreSup", 0)));
            if (extra > 0) u.set(QStringLiteral("OreSup1"), f.num(el("DBtx_OreSup", 1)));
            if (extra > 1) u.set(QStringLiteral("OreSup2"), f.num(el("DBtx_OreSup", 2)));
            sameName(u, f, {"LeiSupli"});
        }
        if (f.visible(QStringLiteral("DBtx_ZCon"))) {
            // The daily amount is typed only in mode 255; in the others it is the run's,
            // from the leave base the run stores, and the window only shows it. Before the
            // run the window leaves the leave amount empty: the row keeps both.
            const bool typed = on(GCf_ParticConc) && GCf_ParticConc.toDouble() == 255;
            amounts(u, f, {{"ZConc", "DBtx_ZCon"}});
            if (typed) amounts(u, f, {{"MedZCo1", "DBtx_MedZCo1"}});
            if (on(GCf_CuMedZCo2)) sameName(u, f, {"MedZCo2"});
            // In mode 255 the amount is written even from an empty box; in the other modes an
            // empty box leaves the stored amount in place.
            if (typed || !f.trimmed(QStringLiteral("DBtx_LeiCon")).isEmpty())
                amounts(u, f, {{"LeiConc", "DBtx_LeiCon"}});
        }
        if (on(GCf_CuCompConc))
            amounts(u, f, {{"zCompConc", "DBtx_ZCompConc"}, {"LeiCompConc", "DBtx_LeiCompConc"}});
        if (on(GCf_CuEvFam)) sameName(u, f, {"ZEvFam", "LZEvFam", "LeiEvFam"});
        if (on(GCf_CuOblig)) sameName(u, f, {"ZOblig", "LZOblig", "LeiOblig"});
        if (on(GCf_CuIntre)) sameName(u, f, {"OreIntre", "PrIntre", "LeiIntre"});
        if (on(GCf_CuDeleg)) sameName(u, f, {"ZDeleg", "LZDeleg", "ODeleg", "LODeleg", "LeiDeleg"});
        // Always written, so that the SET list is never empty.
        sameName(u, f, {"OreReduse", "BzOreReduse", "LeiOreReduse", "OreGreva"});
        if (GCf_CuZile75 > 0)
            amounts(u, f,
                    {{"Zile75", "DBtx_Zile75"},
                     {"LZ75", "DBtx_LZ75"},
                     {"Lei_75", "DBtx_Lei75"},
                     {"Zile75Plus", "DBtx_Zile75Plus"},
                     {"LZ75Plus", "DBtx_LZ75Plus"},
                     {"Lei_75Plus", "DBtx_Lei75Plus"}});
        if (GCf_CuTM > 0) sameName(u, f, {"ZileTM", "LZTM", "LeiTM"});
        if (GCf_CuIB > 0) sameName(u, f, {"ZileIB", "LZIB", "LeiIB"});
        if (on(GCf_CuSoTeh)) sameName(u, f, {"ZSoTeh", "LeiSoTeh"});
        const QString sql = u.finish(marcaWhere(marca));
        modApp::WriteExecLog(sql);
        return sql;
    } catch (const corvalt::Error& e) {
        return failText(QStringLiteral("UpdExtPontaj"), u.text(), e, failureLine(form));
    }
}

}  // namespace ModSQLs

}  // namespace corvalt::staff

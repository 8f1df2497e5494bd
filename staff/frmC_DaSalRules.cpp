// The salary data window's live rules: the base salary with its components and
// the 2010 salary basis, the increments, working time and norm, group, seniority
// and leave days, planned advance, meal tickets and deductions, and the two
// companion windows (dependants, employee picker).
#include <QApplication>
#include <QCheckBox>
#include <QLabel>

#include "codes/frmC_RezAng.h"
#include "controls/bound/DBCheckBox.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "pay/PayRecord.h"
#include "pay/myModSF.h"
#include "pay/myModSFTax.h"
#include "pluginsdk/IRuleControls.h"
#include "shell/Globals.h"
#include "shell/MonthDoor.h"
#include "shell/modGenerals.h"
#include "shell/wfZorvexInterface.h"
#include "staff/PersonValues.h"
#include "staff/SalaryEntry.h"
#include "staff/frmC_DaSal.h"
#include "staff/frmC_DaSalCommon.h"
#include "staff/frmC_PersIn.h"

namespace corvalt::staff {


using corvalt::Value;
using namespace dasal;

namespace {

// Lets the rules round plain doubles through modGenerals::Rot. The step is the unit of the result:
// 1 gives whole amounts, 0.01 gives two decimals.
double rot(double v, int16_t mode, double step) {
    return modGenerals::Rot(Value(v), mode, Value(step));
}

}  // namespace

// ---- dispatch of the field events ----

void frmC_DaSal::validate(const QString& name) {
    // Outside editing the field rules do not run, so filling the boxes for display does not
    // recompute what is stored. The contract type is let through because the list and caption of
    // the insurance type depend on it even while the employee is only shown.
    if (mode_ != Editing && name != QLatin1String("DBcb_TipContr")) return;
    // The flag is put back to what it was, not simply cleared, so a rule started while an outer
    // one holds busy_ does not release it early. A corvalt::Error from a branch is logged below
    // and still reaches the line that restores it.
    const bool was = busy_;
    busy_ = true;
    try {
        // Numbered boxes are matched by prefix. The bracket in "DBtx_SBz(" matters: it keeps
        // DBtx_SBz_118, which has its own rule further down, out of the component branch. Where
        // both run, CalcSalBz goes before CalcSpor, so the increments are summed with the base
        // salary already up to date.
        if (name == QLatin1String("DBtx_Salar")) {
            roundInPlace(name);
            CalcSalBz();
            CalcSpor();
        } else if (name == QLatin1String("DBtx_SalNeg")) {
            roundInPlace(name);
            roundInPlace(QStringLiteral("DBtx_Salar"));
            CalcSalBz();
            CalcSpor();
        } else if (name == QLatin1String("DBtx_SalarNet122017") || name == QLatin1String("DBtx_BzGarda") ||
                   name.startsWith(QLatin1String("DBtx_SumSp")) || name.startsWith(QLatin1String("DBtx_SfSp"))) {
            roundInPlace(name);
        } else if (name.startsWith(QLatin1String("DBtx_PrSbz"))) {
            CalcSalBz();
            CalcSpor();
        } else if (name.startsWith(QLatin1String("DBtx_SBz("))) {
            roundInPlace(name);
            CalcSalBz();
            CalcSpor();
        } else if (name.startsWith(QLatin1String("DBtx_PrSp"))) {
            setNum(name, num(name));
            CalcSpor();
        } else if (name == QLatin1String("DBtx_SBz_118")) {
            setNum(QStringLiteral("DBtx_SBz_S2"), rot(num(name) * 115 / 100, 3, 1));
        } else if (name == QLatin1String("DBtx_OreZi")) {
            oreZiValidate();
        } else if (name == QLatin1String("DBtx_OreNormZi")) {
            oreNormValidate();
        } else if (name == QLatin1String("DBtx_Grupa")) {
            const double g = num(name);
            // Anything other than exactly 1, 2 or 3 becomes 3, so 0, 4 and 2.5 all end as 3.
            if (g != 1 && g != 2 && g != 3) setText(name, QStringLiteral("3"));
        } else if (name == QLatin1String("DBtx_Vec")) {
            vecValidate();
        } else if (name.startsWith(QLatin1String("DBtx_ZConc"))) {
            totalZConc();
        } else if (name.startsWith(QLatin1String("DBtx_AvaPlan"))) {
            avaPlanValidate();
        } else if (name == QLatin1String("DBcb_TipAng")) {
            tipAngValidate();
        } else if (name == QLatin1String("DBcb_TipContr")) {
            tipContrChanged();
        } else if (name == QLatin1String("DBcb_NrTbCon")) {
            nrTbConValidate();
        } else if (name == QLatin1String("TxFm_CfDedC")) {
            setText(name, QString::number(num(name), 'f', 2));
            CalcDeduceri();
        } else if (name == QLatin1String("DBtx_DedPersBz")) {
            CalcDeduceri();
        } else if (name == QLatin1String("DBtx_NrPrsIntr")) {
            setNum(name, num(name));
        }
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("frmC_DaSal::") + name + QStringLiteral("_Validate"), e.numberAndDescription());
    }
    busy_ = was;
}

void frmC_DaSal::clicked(const QString& name) {
    if (mode_ != Editing) return;
    const bool was = busy_;
    busy_ = true;
    if (name == QLatin1String("ck_ExcGarda")) {
        // DBtx_BzGarda follows the tick only while the tick itself can be changed; a disabled tick
        // leaves the box in the state it had.
        if (controls_.value(name)->isEnabled()) enable(QStringLiteral("DBtx_BzGarda"), ticked(name));
    } else if (name == QLatin1String("DBck_CuDeduceri")) {
        cuDeduceriClick();
    } else if (name == QLatin1String("DBck_DedDinPIn")) {
        dedDinPInClick();
    }
    busy_ = was;
}

void frmC_DaSal::roundInPlace(const QString& name) {
    setNum(name, rot(num(name), 0, 1));
}

// ---- base salary and increments ----

void frmC_DaSal::CalcSalBz() {
    // With GCf_CuL285 set, the starting amount is 115% of DBtx_SBz_118, so 1000 there gives 1150;
    // otherwise it is DBtx_Salar. Two sums grow from it: total, which ends in DBtx_SalBaza, and
    // basis, on which the percentages are taken.
    const double b = GCf_CuL285 != 0 ? rot(num(QStringLiteral("DBtx_SBz_118")) * 115 / 100, 0, 1)
                                     : num(QStringLiteral("DBtx_Salar"));
    double total = b, basis = b;
    // In this mode the percentages of the components marked in kTranSBz come from their bracket
    // table by the seniority in DBtx_Vec, replacing what was typed. The amount written here uses
    // the bare starting amount; the loop below computes it again on the growing basis if the
    // component is also marked in kPrSBz.
    if (num0(GCf_ModKSpor) == 4)
        for (int i = 0, j = 0; i < kSlots; ++i) {
            if (sbz(kActivSBz, i) <= 0) continue;
            if (sbz(kTranSBz, i) > 0) {
                const double pr = num0(myModSF::kTransa(GCf_TranseS[size_t(i)], Value(num(QStringLiteral("DBtx_Vec")))));
                setNum(el("DBtx_PrSbz", j), pr);
                setNum(el("DBtx_SBz", j), rot(pr * basis / 100, 0, 1));
            }
            ++j;
        }
    // Here i is the configured slot and j the box on the window. Inactive slots have no box, so
    // with slots 0 and 2 active the boxes are 0 and 1; both loops must advance j under the same
    // test. Slot order counts too: from 2000, a 10% component gives 200, and if it is marked in
    // kRapAntSBz a following 5% is taken on 2200 and gives 110, for a total of 2310. Unmarked, the
    // second gives 100 and the total is 2300.
    for (int i = 0, j = 0; i < kSlots; ++i) {
        if (sbz(kActivSBz, i) <= 0) continue;
        const QString amount = el("DBtx_SBz", j);
        if (sbz(kPrSBz, i) > 0) {
            const QString percent = el("DBtx_PrSbz", j);
            if (num(percent) == 0) setText(percent, QStringLiteral("0"));
            setNum(amount, rot(num(percent) * basis / 100, 0, 1));
        } else if (num(amount) != 0) {
            roundInPlace(amount);
        } else {
            setText(amount, QStringLiteral("0"));
        }
        total += num(amount);
        if (sbz(kRapAntSBz, i) > 0) basis += num(amount);
        ++j;
    }
    // The total is rounded again only when the switch is on and the step is above zero, so Rot is
    // not given a zero step here.
    if (num0(GCf_SBzRot) > 0 && num0(GCf_SumRotSBz) > 0)
        total = rot(total, int16_t(num0(GCf_ModRotSBz)), num0(GCf_SumRotSBz));
    setNum(QStringLiteral("DBtx_SalBaza"), total);
}

void frmC_DaSal::CalcSalBaza_L118() {
    // Derives DBtx_SBz_118 as 75% of DBtx_SBz_S, then DBtx_SBz_S2 as 115% of that. The second
    // figure is taken from the local s1, after the minimum below has been applied.
    double s1 = rot(num(QStringLiteral("DBtx_SBz_S")) * 75 / 100, 3, 1);
    setNum(QStringLiteral("DBtx_SBz_118"), s1);
    const double norma = num(QStringLiteral("DBtx_Norma"));
    // The minimum is 600 scaled by the work fraction. With 700 in DBtx_SBz_S and a fraction of 1,
    // the 525 found is raised to 600 and DBtx_SBz_S2 becomes 690; at 0.5 the minimum is 300 and
    // 525 stands. A zero amount stays zero and is not lifted.
    if (600 * norma > s1 && s1 > 0) {
        s1 = 600 * norma;
        setNum(QStringLiteral("DBtx_SBz_118"), s1);
    }
    setNum(QStringLiteral("DBtx_SBz_S2"), rot(s1 * 115 / 100, 3, 1));
}

void frmC_DaSal::CalcSpor() {
    // The summing itself is done by kSumSpor on an entry built over this window's controls, which
    // are looked up by the name frmC_DaSal. A change of that name would have to be made here as
    // well.
    WithSalaryEntry(shell::WindowControls::Of(QStringLiteral("frmC_DaSal")),
                    [](myModSF::SalaryEntry& e) { myModSF::kSumSpor(MonthParams::Current(), e, -1); });
}

// ---- working time, group, seniority and leave days ----

void frmC_DaSal::oreZiValidate() {
    // The norm is settled first, since it is both the upper limit for the hours and the divisor of
    // the fraction. With a norm of 8, typing 10 hours puts 8 back and gives 1.00, while 6 hours
    // give 0.75. Meal tickets are worked out last because one of their rules looks at the
    // fraction.
    double norm = num(QStringLiteral("DBtx_OreNormZi"));
    if (norm < 6 || norm > 8) {
        setText(QStringLiteral("DBtx_OreNormZi"), QStringLiteral("8"));
        norm = 8;
    }
    const double h = num(QStringLiteral("DBtx_OreZi"));
    if (h < 1 || h > norm) setText(QStringLiteral("DBtx_OreZi"), text(QStringLiteral("DBtx_OreNormZi")));
    setText(QStringLiteral("DBtx_Norma"),
            QString::number(rot(num(QStringLiteral("DBtx_OreZi")) / norm, 0, 0.01), 'f', 2));
    CalcTichMasa(true);
}

void frmC_DaSal::oreNormValidate() {
    double norm = num(QStringLiteral("DBtx_OreNormZi"));
    // Stricter than the check made when the hours change: only the whole values 6, 7 and 8 stand
    // here, so 7.5 becomes 8. The fraction is then taken from the hours already in their box.
    if (norm != 6 && norm != 7 && norm != 8) {
        setText(QStringLiteral("DBtx_OreNormZi"), QStringLiteral("8"));
        norm = 8;
    }
    setText(QStringLiteral("DBtx_Norma"),
            QString::number(rot(num(QStringLiteral("DBtx_OreZi")) / norm, 0, 0.01), 'f', 2));
    CalcTichMasa(true);
}

bool frmC_DaSal::leaveProcedureExists() const {
    // The database is asked at each call and nothing is remembered. A failed probe, or having no
    // connection, counts as the procedure being absent.
    return objectCount(QStringLiteral("SP_CalculConcediuAnual")) != 0;
}

void frmC_DaSal::vecValidate() {
    CalcSpor();
    // When the database has the leave procedure, the first leave box is left as it is. Otherwise
    // the days come from a bracket table by seniority: the only table when there is one, the
    // chosen one when there are several. With no tables configured the box is not touched.
    if (leaveProcedureExists()) return;
    const int tables = int(num0(GCf_NrTConc));
    const Value years(num(QStringLiteral("DBtx_Vec")));
    if (tables == 1) {
        if (!GCf_TranseC.empty()) setText(QStringLiteral("DBtx_ZConc(0)"), plainValue(myModSF::kTransa(GCf_TranseC[0], years)));
    } else if (tables > 1) {
        const int id = code(QStringLiteral("DBcb_NrTbCon"));
        // Codes in the combo count from 1 and the tables from 0, so code 2 reads GCf_TranseC[1].
        // The test for zero or less must come first, because id - 1 is converted to an unsigned
        // index. A code without a table gives 0 days.
        if (id <= 0 || size_t(id - 1) >= GCf_TranseC.size())
            setText(QStringLiteral("DBtx_ZConc(0)"), QStringLiteral("0"));
        else
            setText(QStringLiteral("DBtx_ZConc(0)"), plainValue(myModSF::kTransa(GCf_TranseC[size_t(id - 1)], years)));
    }
}

void frmC_DaSal::totalZConc() {
    double t = 0;
    // Box 4 holds the total, so it is left out of the sum; including it would add the previous
    // total at every pass.
    for (int k : {0, 1, 2, 3, 5}) t += num(el("DBtx_ZConc", k));
    setNum(QStringLiteral("DBtx_ZConc(4)"), t);
}

// ---- planned advance ----

void frmC_DaSal::avaPlanValidate() {
    setNum(QStringLiteral("DBtx_AvaPlan(0)"), num(QStringLiteral("DBtx_AvaPlan(0)")));
    // While the first box is shown it is a percentage of DBtx_SalBaza and the second is derived
    // from it: 40 on a base of 3000 gives 1200. When it is hidden, the second box is an amount
    // typed by hand and is only rounded.
    if (isShown(QStringLiteral("DBtx_AvaPlan(0)")))
        setNum(QStringLiteral("DBtx_AvaPlan(1)"),
               rot(num(QStringLiteral("DBtx_AvaPlan(0)")) / 100 * num(QStringLiteral("DBtx_SalBaza")), 0, 1));
    else
        roundInPlace(QStringLiteral("DBtx_AvaPlan(1)"));
}

// ---- meal tickets ----

void frmC_DaSal::CalcTichMasa(bool aFromScreen) {
    const QString box = QStringLiteral("DBck_CuTichMasa");
    if (GCf_CuTicMasa <= 0) {
        tick(box, false);
        return;
    }
    // Under each rule the tick first needs a number not above GCf_Vacant and a row with InAct at
    // 0.
    const bool e = num0(field(rcsCorvalt_, QStringLiteral("Marca"))) <= num0(GCf_Vacant) &&
                   num0(field(rcsCorvalt_, QStringLiteral("InAct"))) == 0;
    const double type = aFromScreen ? code(QStringLiteral("DBcb_TipAng")) : num0(field(rcsCorvalt_, QStringLiteral("TipAnga")));
    const double fraction =
        aFromScreen ? num(QStringLiteral("DBtx_Norma")) : num0(field(rcsCorvalt_, QStringLiteral("Norma")));
    bool on = false;
    // Value 0 asks nothing more, 1 also wants employment type 0, and 2 wants the full fraction
    // too: type 0 at 0.50 is ticked under 1 but not under 2. Value 255 keeps the flag as the clerk
    // or the record has it, while still clearing it for a row that fails the first test. Other
    // values leave the box untouched.
    switch (GCf_DauTicMasa) {
        case 0: on = e; break;
        case 1: on = e && type == 0; break;
        case 2: on = e && type == 0 && fraction == 1; break;
        case 255:
            on = e && (aFromScreen ? ticked(box) : num0(field(rcsCorvalt_, QStringLiteral("CuTichMasa"))) > 0);
            break;
        default: return;
    }
    tick(box, on);
}

// The meal-ticket flag by the rule, stored only where the clerk may write and only
// when it differs: in an archived month, or for a user without the right to
// change the salary data, the box shows the computed flag and nothing is written.
void frmC_DaSal::UpdTichMasa() {
    const bool was = busy_;
    busy_ = true;
    CalcTichMasa(false);
    busy_ = was;
    if (!rcsCorvalt_ || rcsCorvalt_->Eof()) return;
    const int flag = ticked(QStringLiteral("DBck_CuTichMasa")) ? 1 : 0;
    // The comparison has to be made before the flag is put into the row, or the two would always
    // agree and the UPDATE would not run.
    const bool differs = num0(field(rcsCorvalt_, QStringLiteral("CuTichMasa"))) != flag;
    rcsCorvalt_->Fields()->Item(QStringLiteral("CuTichMasa"))->setValue(Value(int32_t(flag)));
    if (!differs || InArh || !wfZorvexInterface::HasAccess(QStringLiteral("idDaSal"), 4)) return;
    // Brought in line on the way: not while the month's door is shut (the next showing does it).
    if (!shell::MonthDoorRefusal().isEmpty()) return;
    DBConn->Execute(QStringLiteral("UPDATE pCorvalt SET CuTichMasa=%1").arg(flag) + MonthRowWhere(marcaNumber()));
}

// ---- deductions ----

void frmC_DaSal::tipAngValidate() {
    if (num0(GCf_ModImp) > 0) {
        const QString cu = QStringLiteral("DBck_CuDeduceri"), din = QStringLiteral("DBck_DedDinPIn"),
                      nr = QStringLiteral("DBtx_NrPrsIntr");
        // An employment type above 0 clears and locks the deduction boxes. Going back to 0 refills
        // them from the record, not from what was on screen: with 2 dependants stored, choosing
        // type 1 shows 0 and returning to type 0 shows 2 again.
        if (code(QStringLiteral("DBcb_TipAng")) > 0) {
            if (ticked(cu) || ticked(din)) {
                tick(cu, false);
                tick(din, false);
                setText(nr, QStringLiteral("0"));
            }
            for (const QString& n : {cu, din, nr}) enable(n, false);
        } else {
            enable(cu, true);
            tick(cu, num0(field(rcsCorvalt_, QStringLiteral("CuDeduceri"))) != 0);
            enable(din, true);
            tick(din, num0(field(rcsCorvalt_, QStringLiteral("DedDinPIn"))) != 0);
            enable(nr, true);
            setText(nr, plainValue(field(rcsCorvalt_, QStringLiteral("NrPrsIntr"))));
        }
    }
    CalcTichMasa(true);
}

// The dependants' boxes under the deduction switches: none without deductions, the
// counted ones when taken from the dependants, else the stored number to type over.
void frmC_DaSal::dependantsBoxes() {
    const QString cu = QStringLiteral("DBck_CuDeduceri"), din = QStringLiteral("DBck_DedDinPIn"),
                  nr = QStringLiteral("DBtx_NrPrsIntr");
    if (!ticked(cu)) {
        enable(din, false);
        tick(din, false);
        enable(nr, false);
        setText(nr, QStringLiteral("0"));
    } else if (ticked(din)) {
        enable(nr, false);
        setNum(nr, myModSF::GetPersIn(MonthParams::Current(), marcaNumber()));
    } else {
        enable(nr, true);
        setText(nr, plainValue(field(rcsCorvalt_, QStringLiteral("NrPrsIntr"))));
    }
}

void frmC_DaSal::cuDeduceriClick() {
    const QString cu = QStringLiteral("DBck_CuDeduceri");
    if (!controls_.value(cu)->isEnabled()) return;
    if (num0(GCf_ModImp) > 0) {
        // dependantsBoxes locks the second switch when deductions are off but does not unlock it,
        // so it is unlocked here, before that call.
        if (ticked(cu)) enable(QStringLiteral("DBck_DedDinPIn"), true);
        dependantsBoxes();
    } else {
        enable(QStringLiteral("TxFm_CfDedC"), ticked(cu));
    }
    CalcDeduceri();
}

void frmC_DaSal::dedDinPInClick() {
    if (!controls_.value(QStringLiteral("DBck_CuDeduceri"))->isEnabled()) return;
    if (num0(GCf_ModImp) > 0) dependantsBoxes();
    CalcDeduceri();
}

void frmC_DaSal::CalcDeduceri() {
    const QString cf = QStringLiteral("TxFm_CfDedC");
    if (num(cf) < 1) setText(cf, QStringLiteral("1.00"));
    if (ticked(QStringLiteral("DBck_CuDeduceri"))) {
        // With a nonzero GCf_ModImp and deductions ticked, the three deduction boxes are left
        // alone; the sums below belong to the other mode.
        if (num0(GCf_ModImp) != 0) return;
        setNum(QStringLiteral("DBtx_DedPersBz"), num0(GCf_DedPersBz));
        const double c = myModSF::kCoefDeducere(MonthParams::Current(), num(cf));
        // The supplement is what the rounded total has above the base, so the three boxes always
        // add up: a base of 250 with a coefficient of 1.5 gives a total of 375 and a supplement of
        // 125.
        const double total = rot(num(QStringLiteral("DBtx_DedPersBz")) * c, 0, 1);
        setNum(QStringLiteral("DBtx_DedTot"), total);
        setNum(QStringLiteral("DBtx_DedSupli"), total - num(QStringLiteral("DBtx_DedPersBz")));
        return;
    }
    for (const char* n : {"DBtx_DedPersBz", "DBtx_DedSupli", "DBtx_DedTot"}) setText(QLatin1String(n), QStringLiteral("0"));
}

// ---- companion windows ----

void frmC_DaSal::ShowFormPersIn() {
    wfZorvexInterface::SetTextLCD(
        QStringLiteral("Asteptati... Se incarca macheta datelor referitoare la persoanele in intretinere"));
    Host().logDebug(QStringLiteral("Apel PersIn - ShowFormPersIn::FrmC_DaSal"));
    const int32_t m = marcaNumber();
    try {
        // An installed hook takes the place of the real window. Otherwise the window is created
        // here, shown only if Init accepts the employee, and deleted here once closed.
        if (OpenPersIn()) {
            OpenPersIn()(this, m);
        } else {
            auto* w = new frmC_PersIn;
            if (w->Init(this, m)) w->ShowModal(this);
            delete w;
        }
        // The dependants may have changed in the other window, so they are counted again if the
        // deduction follows them. recountDependants updates the row in hand, and comparing that
        // row before and after tells whether the box needs the new number.
        if (rcsCorvalt_ && !rcsCorvalt_->Eof() && num0(field(rcsCorvalt_, QStringLiteral("DedDinPIn"))) > 0) {
            const int before = int(num0(field(rcsCorvalt_, QStringLiteral("NrPrsIntr"))));
            recountDependants();
            const int after = int(num0(field(rcsCorvalt_, QStringLiteral("NrPrsIntr"))));
            if (after != before) setNum(QStringLiteral("DBtx_NrPrsIntr"), after);
        }
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("[%1]").arg(e.number()) + e.description(),
                        QStringLiteral("frm DaSal::ShowFormPersIn"));
    }
    focusTo(QStringLiteral("DBtx_Marca"));
}

Value dasal::PickEmployee(QWidget* owner, const QString& typed) {
    codes::frmC_RezAng picker;
    // If RezInit refuses, the picker is not shown and RetCod is returned as it stands.
    if (picker.RezInit(owner, QStringLiteral("Marca"), Value(typed))) picker.ShowModal(owner);
    return picker.RetCod;
}

void frmC_DaSal::RezDaSal() {
    const QString typed = text(QStringLiteral("DBtx_Marca"));
    const Value chosen = OpenPicker() ? OpenPicker()(this, typed) : PickEmployee(this, typed);
    if (!chosen.isNull() && !chosen.isEmpty()) {
        // The chosen number goes through the same validation as a typed one, so the access checks
        // and the loading of the rows apply to it as well.
        setText(QStringLiteral("DBtx_Marca"), plainValue(chosen));
        DBtx_Marca_Validate();
    }
    raise();
    activateWindow();
}

}  // namespace corvalt::staff

// The salary data window's live rules.
#include "staff/DaSalRules.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>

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
#include "staff/DaSalBoxes.h"
#include "staff/DaSalLayout.h"
#include "staff/frmC_DaSalCommon.h"

namespace corvalt::staff {

using corvalt::Value;
using namespace dasal;

namespace {

// Step is the unit rounded to: 1 gives whole amounts, 0.01 two decimals. The mode is handed to
// modGenerals::Rot unchanged.
double rot(double v, int16_t mode, double step) {
    return modGenerals::Rot(Value(v), mode, Value(step));
}

}  // namespace

// ---- dispatch of the field events ----

void DaSalRules::validate(const QString& name) {
    // The earlier state is kept and put back, not simply cleared, so a call made while the flag is
    // already up does not switch the boxes' events on too soon.
    const bool was = busy_;
    busy_ = true;
    try {
        // The chain goes by exact name or by prefix and the first match wins. After a change to
        // the base pay CalcSalBz runs before CalcSpor, so DBtx_SalBaza is up to date by the time
        // the increments are worked.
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
            // The open bracket in the prefix keeps DBtx_SBz_118 out of this branch; that box has
            // its own below. An amount typed for a percentage component is worked out again by
            // CalcSalBz.
            roundInPlace(name);
            CalcSalBz();
            CalcSpor();
        } else if (name.startsWith(QLatin1String("DBtx_PrSp"))) {
            b_.setNum(name, b_.num(name));
            CalcSpor();
        } else if (name == QLatin1String("DBtx_SBz_118")) {
            // Adds 15 percent: 1000 in DBtx_SBz_118 gives 1150 in DBtx_SBz_S2.
            b_.setNum(QStringLiteral("DBtx_SBz_S2"), rot(b_.num(name) * 115 / 100, 3, 1));
        } else if (name == QLatin1String("DBtx_OreZi")) {
            oreZiValidate();
        } else if (name == QLatin1String("DBtx_OreNormZi")) {
            oreNormValidate();
        } else if (name == QLatin1String("DBtx_Grupa")) {
            const double g = b_.num(name);
            // Only 1, 2 and 3 are kept; any other entry turns into 3.
            if (g != 1 && g != 2 && g != 3) b_.setText(name, QStringLiteral("3"));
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
            // Shown with two decimals, 1.5 as 1.50, before CalcDeduceri raises anything below 1 to
            // 1.00.
            b_.setText(name, QString::number(b_.num(name), 'f', 2));
            CalcDeduceri();
        } else if (name == QLatin1String("DBtx_DedPersBz")) {
            CalcDeduceri();
        } else if (name == QLatin1String("DBtx_NrPrsIntr")) {
            b_.setNum(name, b_.num(name));
        }
    } catch (const corvalt::Error& e) {
        // Caught here so that the line restoring busy_ still runs; otherwise the boxes' events
        // would stay off after an error.
        Host().logError(QStringLiteral("DaSalRules::") + name + QStringLiteral("_Validate"), e.numberAndDescription());
    }
    busy_ = was;
}

void DaSalRules::clicked(const QString& name) {
    const bool was = busy_;
    busy_ = true;
    if (name == QLatin1String("ck_ExcGarda")) {
        // The amount box follows the tick, but only while the tick box itself is enabled, so a
        // locked window does not get an open amount box.
        if (b_.widget(name)->isEnabled()) b_.enable(QStringLiteral("DBtx_BzGarda"), b_.ticked(name));
    } else if (name == QLatin1String("DBck_CuDeduceri")) {
        cuDeduceriClick();
    } else if (name == QLatin1String("DBck_DedDinPIn")) {
        dedDinPInClick();
    }
    busy_ = was;
}

void DaSalRules::roundInPlace(const QString& name) {
    b_.setNum(name, rot(b_.num(name), 0, 1));
}

// ---- base salary and increments ----

void DaSalRules::CalcSalBz() {
    // With GCf_CuL285 set the base is DBtx_SBz_118 plus 15 percent, and DBtx_Salar is not read.
    const double b = GCf_CuL285 != 0 ? rot(b_.num(QStringLiteral("DBtx_SBz_118")) * 115 / 100, 0, 1)
                                     : b_.num(QStringLiteral("DBtx_Salar"));
    // Total gathers every active component, while basis grows only by those marked in kRapAntSBz
    // and is what later percentages apply to. With base 1000 and two components of 10 percent, the
    // first marked, the amounts are 100 and 110 and the total is 1210.
    double total = b, basis = b;
    // In this mode the percentages of the components marked in kTranSBz come from their
    // GCf_TranseS table by the value in DBtx_Vec. They must be filled in before the next loop
    // reads them. The basis is still the bare base here, so amounts of components with kPrSBz set
    // are worked again below.
    if (num0(GCf_ModKSpor) == 4)
        for (int i = 0, j = 0; i < kSlots; ++i) {
            // The boxes are numbered without gaps: i walks the configured slots and j the active
            // ones. With slots 0 and 2 active, slot 2 uses box 1. Both loops must skip alike, or
            // percentages would land beside the wrong component.
            if (sbz(kActivSBz, i) <= 0) continue;
            if (sbz(kTranSBz, i) > 0) {
                const double pr = num0(myModSF::kTransa(GCf_TranseS[size_t(i)], Value(b_.num(QStringLiteral("DBtx_Vec")))));
                b_.setNum(el("DBtx_PrSbz", j), pr);
                b_.setNum(el("DBtx_SBz", j), rot(pr * basis / 100, 0, 1));
            }
            ++j;
        }
    for (int i = 0, j = 0; i < kSlots; ++i) {
        if (sbz(kActivSBz, i) <= 0) continue;
        const QString amount = el("DBtx_SBz", j);
        // A percentage component gets its amount from the running basis, replacing what the box
        // held. Without a percentage the amount in the box stands and is just rounded, or written
        // as 0.
        if (sbz(kPrSBz, i) > 0) {
            const QString percent = el("DBtx_PrSbz", j);
            if (b_.num(percent) == 0) b_.setText(percent, QStringLiteral("0"));
            b_.setNum(amount, rot(b_.num(percent) * basis / 100, 0, 1));
        } else if (b_.num(amount) != 0) {
            roundInPlace(amount);
        } else {
            b_.setText(amount, QStringLiteral("0"));
        }
        total += b_.num(amount);
        // Comes after the amount is worked, so a component never enters its own basis, only that
        // of the slots after it.
        if (sbz(kRapAntSBz, i) > 0) basis += b_.num(amount);
        ++j;
    }
    // The total is rounded further only when the switch and the step are both above zero, so Rot
    // is not called here with a zero step.
    if (num0(GCf_SBzRot) > 0 && num0(GCf_SumRotSBz) > 0)
        total = rot(total, int16_t(num0(GCf_ModRotSBz)), num0(GCf_SumRotSBz));
    b_.setNum(QStringLiteral("DBtx_SalBaza"), total);
}

// Takes 75 percent of DBtx_SBz_S, lifts it to at least 600 times the norm, and adds 15 percent for
// DBtx_SBz_S2. At norm 1, 4000 gives 3000 and 3450; 600 gives 450, lifted to 600, and 690.
void DaSalRules::CalcSalBaza_L118() {
    double s1 = rot(b_.num(QStringLiteral("DBtx_SBz_S")) * 75 / 100, 3, 1);
    b_.setNum(QStringLiteral("DBtx_SBz_118"), s1);
    const double norma = b_.num(QStringLiteral("DBtx_Norma"));
    // A zero amount is not lifted, so an employee with nothing in DBtx_SBz_S stays at zero. At
    // norm 0.5 the floor is 300.
    if (600 * norma > s1 && s1 > 0) {
        s1 = 600 * norma;
        b_.setNum(QStringLiteral("DBtx_SBz_118"), s1);
    }
    b_.setNum(QStringLiteral("DBtx_SBz_S2"), rot(s1 * 115 / 100, 3, 1));
}

// The sums are left to myModSF::kSumSpor, which gets the current month's parameters and a salary
// entry made from the controls under the name frmC_DaSal.
void DaSalRules::CalcSpor() {
    WithSalaryEntry(shell::WindowControls::Of(QStringLiteral("frmC_DaSal")),
                    [](myModSF::SalaryEntry& e) { myModSF::kSumSpor(MonthParams::Current(), e, -1); });
}

// ---- working time, group, seniority and leave days ----

void DaSalRules::oreZiValidate() {
    double norm = b_.num(QStringLiteral("DBtx_OreNormZi"));
    // Any norm from 6 to 8 passes here, fractions included; anything else becomes 8. The division
    // below therefore never meets a zero.
    if (norm < 6 || norm > 8) {
        b_.setText(QStringLiteral("DBtx_OreNormZi"), QStringLiteral("8"));
        norm = 8;
    }
    const double h = b_.num(QStringLiteral("DBtx_OreZi"));
    // Hours below 1 or above the norm fall back to the full norm: 9 hours at a norm of 8 become 8,
    // and DBtx_Norma is then 1.00.
    if (h < 1 || h > norm) b_.setText(QStringLiteral("DBtx_OreZi"), b_.text(QStringLiteral("DBtx_OreNormZi")));
    // The fraction of a full day in two decimals: 4 hours of 8 give 0.50, 5 of 7 give 0.71. It
    // must be written before CalcTichMasa(true), which reads it back from the box.
    b_.setText(QStringLiteral("DBtx_Norma"),
            QString::number(rot(b_.num(QStringLiteral("DBtx_OreZi")) / norm, 0, 0.01), 'f', 2));
    CalcTichMasa(true);
}

void DaSalRules::oreNormValidate() {
    double norm = b_.num(QStringLiteral("DBtx_OreNormZi"));
    // Stricter than the test in oreZiValidate: only the whole values 6, 7 and 8 are kept, so 7.5
    // becomes 8.
    if (norm != 6 && norm != 7 && norm != 8) {
        b_.setText(QStringLiteral("DBtx_OreNormZi"), QStringLiteral("8"));
        norm = 8;
    }
    b_.setText(QStringLiteral("DBtx_Norma"),
            QString::number(rot(b_.num(QStringLiteral("DBtx_OreZi")) / norm, 0, 0.01), 'f', 2));
    CalcTichMasa(true);
}

bool DaSalRules::leaveProcedureExists() const {
    return objectCount(QStringLiteral("SP_CalculConcediuAnual")) != 0;
}

void DaSalRules::vecValidate() {
    CalcSpor();
    // Where the database has the annual leave procedure, the days in DBtx_ZConc(0) are left as
    // they are and only the increments are worked again.
    if (leaveProcedureExists()) return;
    const int tables = int(num0(GCf_NrTConc));
    const Value years(b_.num(QStringLiteral("DBtx_Vec")));
    if (tables == 1) {
        if (!GCf_TranseC.empty()) b_.setText(QStringLiteral("DBtx_ZConc(0)"), plainValue(myModSF::kTransa(GCf_TranseC[0], years)));
    } else if (tables > 1) {
        const int id = b_.code(QStringLiteral("DBcb_NrTbCon"));
        // The leave tables are numbered from 1 in the combo and from 0 in the vector, so choice 2
        // reads GCf_TranseC[1]. No choice, or one beyond the loaded tables, gives 0 days.
        if (id <= 0 || size_t(id - 1) >= GCf_TranseC.size())
            b_.setText(QStringLiteral("DBtx_ZConc(0)"), QStringLiteral("0"));
        else
            b_.setText(QStringLiteral("DBtx_ZConc(0)"), plainValue(myModSF::kTransa(GCf_TranseC[size_t(id - 1)], years)));
    }
}

void DaSalRules::totalZConc() {
    double t = 0;
    // Box 4 holds the total itself and is left out of the sum. Days of 21, 3, 0 and 0 with 2 in
    // box 5 give 26.
    for (int k : {0, 1, 2, 3, 5}) t += b_.num(el("DBtx_ZConc", k));
    b_.setNum(QStringLiteral("DBtx_ZConc(4)"), t);
}

// ---- planned advance ----

void DaSalRules::avaPlanValidate() {
    b_.setNum(QStringLiteral("DBtx_AvaPlan(0)"), b_.num(QStringLiteral("DBtx_AvaPlan(0)")));
    // While the percentage box is shown, the amount follows from it: 40 percent of a DBtx_SalBaza
    // of 3000 gives 1200, replacing a typed amount. With that box hidden the typed amount stands
    // and is only rounded.
    if (b_.isShown(QStringLiteral("DBtx_AvaPlan(0)")))
        b_.setNum(QStringLiteral("DBtx_AvaPlan(1)"),
               rot(b_.num(QStringLiteral("DBtx_AvaPlan(0)")) / 100 * b_.num(QStringLiteral("DBtx_SalBaza")), 0, 1));
    else
        roundInPlace(QStringLiteral("DBtx_AvaPlan(1)"));
}

// ---- meal tickets ----

void DaSalRules::CalcTichMasa(bool aFromScreen) {
    const QString box = QStringLiteral("DBck_CuTichMasa");
    if (GCf_CuTicMasa <= 0) {
        b_.tick(box, false);
        return;
    }
    // The common condition of every rule below: Marca not above GCf_Vacant and InAct zero. Both
    // come from the pay row even when the other values are read from the screen.
    const bool e = num0(field(corvalt_, QStringLiteral("Marca"))) <= num0(GCf_Vacant) &&
                   num0(field(corvalt_, QStringLiteral("InAct"))) == 0;
    // From the screen while the clerk is typing, since the row does not yet hold his changes; from
    // the row when UpdTichMasa checks what is stored.
    const double type = aFromScreen ? b_.code(QStringLiteral("DBcb_TipAng")) : num0(field(corvalt_, QStringLiteral("TipAnga")));
    const double fraction =
        aFromScreen ? b_.num(QStringLiteral("DBtx_Norma")) : num0(field(corvalt_, QStringLiteral("Norma")));
    bool on = false;
    // Each mode from 0 to 2 narrows the one before: the common condition, then TipAnga 0 as well,
    // then a full norm too, so a norm of 0.50 gets no tickets in mode 2. Mode 255 keeps the flag
    // already set as long as the common condition holds. An unlisted mode leaves the box
    // untouched.
    switch (GCf_DauTicMasa) {
        case 0: on = e; break;
        case 1: on = e && type == 0; break;
        case 2: on = e && type == 0 && fraction == 1; break;
        case 255:
            on = e && (aFromScreen ? b_.ticked(box) : num0(field(corvalt_, QStringLiteral("CuTichMasa"))) > 0);
            break;
        default: return;
    }
    b_.tick(box, on);
}

// The meal-ticket flag by the rule, stored only where the clerk may write and only
// when it differs: in an archived month, or for a user without the right to
// change the salary data, the box shows the computed flag and nothing is written.
void DaSalRules::UpdTichMasa() {
    const bool was = busy_;
    busy_ = true;
    CalcTichMasa(false);
    busy_ = was;
    // Without a current row the box has been set, but there is nothing to compare or store.
    if (!corvalt_ || corvalt_->Eof()) return;
    const int flag = b_.ticked(QStringLiteral("DBck_CuTichMasa")) ? 1 : 0;
    // Must be read before the next line puts the new flag into the field, after which the two
    // would be equal and no update would follow.
    const bool differs = num0(field(corvalt_, QStringLiteral("CuTichMasa"))) != flag;
    corvalt_->Fields()->Item(QStringLiteral("CuTichMasa"))->setValue(Value(int32_t(flag)));
    if (!differs || InArh || !wfZorvexInterface::HasAccess(QStringLiteral("idDaSal"), 4)) return;
    // Brought in line on the way: not while the month's door is shut (the next showing does it).
    if (!shell::MonthDoorRefusal().isEmpty()) return;
    // Writes this one column directly, in the employee's row of the month, without saving the rest
    // of the window.
    DBConn->Execute(QStringLiteral("UPDATE pCorvalt SET CuTichMasa=%1").arg(flag) + MonthRowWhere(b_.marcaNumber()));
}

// ---- deductions ----

void DaSalRules::tipAngValidate() {
    if (num0(GCf_ModImp) > 0) {
        const QString cu = QStringLiteral("DBck_CuDeduceri"), din = QStringLiteral("DBck_DedDinPIn"),
                      nr = QStringLiteral("DBtx_NrPrsIntr");
        if (b_.code(QStringLiteral("DBcb_TipAng")) > 0) {
            // The number of dependants is reset only if one of the switches was on; the three
            // controls are locked in either case.
            if (b_.ticked(cu) || b_.ticked(din)) {
                b_.tick(cu, false);
                b_.tick(din, false);
                b_.setText(nr, QStringLiteral("0"));
            }
            for (const QString& n : {cu, din, nr}) b_.enable(n, false);
        } else {
            // Back to type 0: the controls open again and show what the pay row holds, so switches
            // cleared by trying another type return to their stored state.
            b_.enable(cu, true);
            b_.tick(cu, num0(field(corvalt_, QStringLiteral("CuDeduceri"))) != 0);
            b_.enable(din, true);
            b_.tick(din, num0(field(corvalt_, QStringLiteral("DedDinPIn"))) != 0);
            b_.enable(nr, true);
            b_.setText(nr, plainValue(field(corvalt_, QStringLiteral("NrPrsIntr"))));
        }
    }
    // Outside the tax test because the meal-ticket rule may depend on the type chosen here,
    // whatever GCf_ModImp is.
    CalcTichMasa(true);
}

// The dependants' boxes under the deduction switches: none without deductions, the
// counted ones when taken from the dependants, else the stored number to type over.
void DaSalRules::dependantsBoxes() {
    const QString cu = QStringLiteral("DBck_CuDeduceri"), din = QStringLiteral("DBck_DedDinPIn"),
                  nr = QStringLiteral("DBtx_NrPrsIntr");
    if (!b_.ticked(cu)) {
        b_.enable(din, false);
        // Cleared along with the deductions, so ticking them again starts from the stored number
        // and not from the count.
        b_.tick(din, false);
        b_.enable(nr, false);
        b_.setText(nr, QStringLiteral("0"));
    } else if (b_.ticked(din)) {
        b_.enable(nr, false);
        // Counted afresh by GetPersIn for the employee on show; the box is locked because a typed
        // number would not match the count.
        b_.setNum(nr, myModSF::GetPersIn(MonthParams::Current(), b_.marcaNumber()));
    } else {
        b_.enable(nr, true);
        b_.setText(nr, plainValue(field(corvalt_, QStringLiteral("NrPrsIntr"))));
    }
}

void DaSalRules::cuDeduceriClick() {
    const QString cu = QStringLiteral("DBck_CuDeduceri");
    // A click on a disabled box changes nothing; tipAngValidate locks it for types above 0.
    if (!b_.widget(cu)->isEnabled()) return;
    if (num0(GCf_ModImp) > 0) {
        // Has to happen here, since dependantsBoxes locks DBck_DedDinPIn but does not open it
        // again.
        if (b_.ticked(cu)) b_.enable(QStringLiteral("DBck_DedDinPIn"), true);
        dependantsBoxes();
    } else {
        b_.enable(QStringLiteral("TxFm_CfDedC"), b_.ticked(cu));
    }
    CalcDeduceri();
}

void DaSalRules::dedDinPInClick() {
    // The test is on DBck_CuDeduceri, not on the box clicked: when the main switch is locked, this
    // one has no effect either.
    if (!b_.widget(QStringLiteral("DBck_CuDeduceri"))->isEnabled()) return;
    if (num0(GCf_ModImp) > 0) dependantsBoxes();
    CalcDeduceri();
}

void DaSalRules::CalcDeduceri() {
    const QString cf = QStringLiteral("TxFm_CfDedC");
    // The coefficient is held at 1 or more even when no deduction is taken.
    if (b_.num(cf) < 1) b_.setText(cf, QStringLiteral("1.00"));
    if (b_.ticked(QStringLiteral("DBck_CuDeduceri"))) {
        // The amounts are worked here only when GCf_ModImp is 0; otherwise the three boxes keep
        // what they show.
        if (num0(GCf_ModImp) != 0) return;
        // The basic deduction comes from the settings and replaces a typed one. With a basic 250
        // and a coefficient of 1.4 from kCoefDeducere, the total is 350 and the supplement 100.
        // The supplement is taken as the difference, so the two parts add up to the rounded total.
        b_.setNum(QStringLiteral("DBtx_DedPersBz"), num0(GCf_DedPersBz));
        const double c = myModSF::kCoefDeducere(MonthParams::Current(), b_.num(cf));
        const double total = rot(b_.num(QStringLiteral("DBtx_DedPersBz")) * c, 0, 1);
        b_.setNum(QStringLiteral("DBtx_DedTot"), total);
        b_.setNum(QStringLiteral("DBtx_DedSupli"), total - b_.num(QStringLiteral("DBtx_DedPersBz")));
        return;
    }
    // Without deductions the three amounts are zero, whatever GCf_ModImp is.
    for (const char* n : {"DBtx_DedPersBz", "DBtx_DedSupli", "DBtx_DedTot"}) b_.setText(QLatin1String(n), QStringLiteral("0"));
}

// ---- contract type and leave table ----

// Contract type 10 takes the (C) list of insurance types; any other the (A,B) list.
void DaSalRules::tipContrChanged() {
    // With the insurance combo not shown there is no list to change and no caption to set.
    if (!b_.isShown(QStringLiteral("DBcb_TipAsigD112"))) return;
    const bool c = b_.code(QStringLiteral("DBcb_TipContr")) == 10;
    const bool was = busy_;
    // Refilling the combo changes its value, and with the flag up that does not count as a choice
    // by the clerk.
    busy_ = true;
    setCombo(window_, QStringLiteral("DBcb_TipAsigD112"), c ? GCf_TipAsigD112_C : GCf_TipAsigD112_AB,
             firstDigit(GCf_TipContr));
    // The caption map gives null for a control without a label, and then only the list changes.
    if (QLabel* l = layout_.captions().value(QStringLiteral("DBcb_TipAsigD112")))
        l->setText(c ? QStringLiteral("Tip asig 112 (C)") : QStringLiteral("Tip asig 112 (A,B)"));
    busy_ = was;
}

void DaSalRules::nrTbConValidate() {
    if (leaveProcedureExists() && num0(GCf_NrTConc) > 1) {
        const int id = b_.code(QStringLiteral("DBcb_NrTbCon"));
        if (id <= 0 || size_t(id - 1) >= GCf_TranseC.size())
            b_.setText(QStringLiteral("DBtx_ZConc(0)"), QStringLiteral("0"));
        else
            b_.setText(QStringLiteral("DBtx_ZConc(0)"),
                    plainValue(myModSF::kTransa(GCf_TranseC[size_t(id - 1)], Value(b_.num(QStringLiteral("DBtx_Vec"))))));
    }
    // Runs whether or not the first box was refilled, so the total in box 4 agrees with the boxes
    // it sums.
    totalZConc();
}

}  // namespace corvalt::staff

/*
 * Recalculates the salary boxes in a chain when the focus leaves one of them. BoxLeft is the way
 * in: it reads the box as a number, corrects it and runs the calculations that depend on it.
 * CalcSalBz writes DBtx_SalBaza and CalcSpor reads it, so after a change of salary or component
 * they run in that order. The class keeps no results of its own: they live in the boxes, and a
 * later step reads what an earlier one wrote, already rounded.
 */
#include "paysums/RealSFRules.h"

#include <QCheckBox>
#include <QLineEdit>

#include "pay/myModSF.h"
#include "pay/myModSFTax.h"
#include "paysums/RealSFNumberBox.h"
#include "paysums/frmC_RealSFViews.h"
#include "shell/Globals.h"
#include "shell/modGenerals.h"
#include "staff/SalaryEntry.h"

namespace corvalt::paysums {

using corvalt::Value;

namespace {

bool switchedOn(const Value& v) {
    return !v.isNull() && !v.isEmpty() && v.toText().trimmed().toDouble() > 0;
}

QString el(const char* name, int k) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(k);
}

double rot1(double v) {
    return modGenerals::Rot(Value(v), 0, Value(1.0));
}

// A number as the boxes show it: a point, no trailing zeros.
QString text(double v) {
    return realsf::SqlNumber(v);
}

}  // namespace

QWidget* RealSFRules::Box(const QString& name) const {
    return boxes_.value(name);
}

void RealSFRules::CalcSalBz() {
    auto* salar = qobject_cast<QLineEdit*>(Box(QStringLiteral("DBtx_Salar")));
    if (!salar) return;
    auto number = [this](const QString& box) { return realsf::BoxNumber(Box(box)); };
    auto set = [this](const QString& box, const QString& v) {
        if (auto* e = qobject_cast<QLineEdit*>(Box(box))) e->setText(v);
    };
    const double s = realsf::BoxNumber(salar);
    // total gathers every component, base only those with row 4 on, and later percentages are
    // taken from base. Salary 3000 with 10% (row 4 on) gives 300 and a base of 3300; a following
    // 5% gives 165 and DBtx_SalBaza 3465. With row 4 off they would be 150 and 3450.
    double base = s, total = s;
    // k numbers the boxes, j the columns of GCf_SBz, and k moves on only for a component that is
    // switched on. With columns 0 and 2 on, DBtx_SBz(1) belongs to column 2.
    int k = 0;
    for (int j = 0; j < 30; ++j) {
        if (!switchedOn(GCf_SBz(0, j))) continue;
        const QString amount = el("DBtx_SBz", k);
        double value = 0;
        if (switchedOn(GCf_SBz(3, j))) {
            const QString pr = el("DBtx_PrSbz", k);
            if (number(pr) == 0) set(pr, QStringLiteral("0"));
            value = rot1(number(pr) * base / 100.0);
        } else {
            value = number(amount) != 0 ? rot1(number(amount)) : 0.0;
        }
        set(amount, text(value));
        // Read back from the box, so the total agrees with the rounded amounts on the screen.
        total += number(amount);
        if (switchedOn(GCf_SBz(4, j))) base += number(amount);
        ++k;
    }
    set(QStringLiteral("DBtx_SalBaza"), text(total));
}

void RealSFRules::CalcSpor() {
    auto number = [this](const QString& box) { return realsf::BoxNumber(Box(box)); };
    auto set = [this](const QString& box, double v) {
        if (auto* e = qobject_cast<QLineEdit*>(Box(box))) e->setText(text(v));
    };
    const double sb = number(QStringLiteral("DBtx_SalBaza"));
    int k = 0;
    for (int j = 0; j < 30; ++j) {
        if (!switchedOn(GCf_Sp(0, j))) continue;
        // Without a percentage the typed sum is rounded. With one, DBtx_SumSp is worked out from
        // the base salary: 15% of 3465 is 519.75, shown as 520. With row 8 on as well, DBtx_SumSp
        // is left alone and DBtx_SfSp is rounded.
        const bool pr = switchedOn(GCf_Sp(6, j));
        const bool fixedSum = switchedOn(GCf_Sp(8, j));
        if (!pr) set(el("DBtx_SumSp", k), rot1(number(el("DBtx_SumSp", k))));
        else if (!fixedSum) set(el("DBtx_SumSp", k), rot1(number(el("DBtx_PrSp", k)) * sb / 100.0));
        else set(el("DBtx_SfSp", k), rot1(number(el("DBtx_SfSp", k))));  // the amount stays
        ++k;
    }
}

void RealSFRules::CalcDeduceri() {
    auto* coef = qobject_cast<QLineEdit*>(Box(QStringLiteral("TxFm_CfDedC")));
    auto* ck = qobject_cast<QCheckBox*>(Box(QStringLiteral("DBck_CuDeduceri")));
    auto set = [this](const char* box, const QString& v) {
        if (auto* e = qobject_cast<QLineEdit*>(Box(QLatin1String(box)))) e->setText(v);
    };
    if (coef && realsf::BoxNumber(coef) < 1) coef->setText(QStringLiteral("1.00"));
    if (ck && ck->isChecked()) {
        // With GCf_ModImp other than 0 the three deduction boxes keep what they show; they are not
        // zeroed.
        if (GCf_ModImp.toInt32() != 0) return;
        const double bz = GCf_DedPersBz.isNull() || GCf_DedPersBz.isEmpty() ? 0.0 : GCf_DedPersBz.toDouble();
        set("DBtx_DedPersBz", text(bz));
        const double c = myModSF::kCoefDeducere(MonthParams::Current(), coef ? realsf::BoxNumber(coef) : 1.0);
        // The total is rounded first and the supplement is the difference, so base and supplement
        // add up to it: 300 with a coefficient of 1.5 gives 450 and 150.
        const double tot = rot1(bz * c);
        set("DBtx_DedTot", text(tot));
        set("DBtx_DedSupli", text(tot - bz));
    } else {
        for (const char* b : {"DBtx_DedPersBz", "DBtx_DedSupli", "DBtx_DedTot"}) set(b, QStringLiteral("0"));
    }
}

void RealSFRules::BoxLeft(const QString& box) {
    auto* e = qobject_cast<QLineEdit*>(Box(box));
    if (!e) return;
    auto number = [this](const char* b) { return realsf::BoxNumber(Box(QLatin1String(b))); };
    auto set = [this](const char* b, const QString& v) {
        if (auto* x = qobject_cast<QLineEdit*>(Box(QLatin1String(b)))) x->setText(v);
    };
    // Daily hours over the norm, to two decimals: 6 of 8 gives 0.75. A norm of 0 gives 0.00
    // instead of a division by zero.
    auto norma = [&] {
        const double norm = number("DBtx_OreNormZi");
        set("DBtx_Norma", QString::number(norm > 0 ? modGenerals::Rot(Value(number("DBtx_OreZi") / norm), 0, Value(0.01))
                                                   : 0.0,
                                          'f', 2));
    };
    const double v = realsf::BoxNumber(e);
    if (box == QLatin1String("DBtx_OreZi")) {
        const double norm = number("DBtx_OreNormZi");
        // The norm is corrected first because it is the upper limit of the hours. Hours below 2 or
        // above it then take the norm's text: 10 typed over a norm of 7 becomes 7, and DBtx_Norma
        // 1.00.
        if (norm < 6 || norm > 8) set("DBtx_OreNormZi", QStringLiteral("8"));
        const double n = number("DBtx_OreNormZi");
        if (v < 2 || v > n) set("DBtx_OreZi", qobject_cast<QLineEdit*>(Box(QStringLiteral("DBtx_OreNormZi")))->text());
        norma();
    } else if (box == QLatin1String("DBtx_OreNormZi")) {
        if (v != 6 && v != 7 && v != 8) e->setText(QStringLiteral("8"));
        norma();
    } else if (box == QLatin1String("DBtx_Grupa")) {
        if (v != 1 && v != 2 && v != 3) e->setText(QStringLiteral("3"));
    } else if (box == QLatin1String("DBtx_Vec")) {
        staff::WithSalaryEntry(shell::WindowControls(&window_), [](myModSF::SalaryEntry& e) {
            myModSF::kSumSporAct(MonthParams::Current(), e);
        });
        if (GCf_NrTConc.toInt32() == 1 && !GCf_TranseC.empty())
            set("DBtx_ZConc(0)", myModSF::kTransa(GCf_TranseC[0], Value(v)).toText());
        // Brings the total in DBtx_ZConc(3) up to date after the text set above. That branch calls
        // nothing further, so the nesting ends there.
        BoxLeft(QStringLiteral("DBtx_ZConc(0)"));
    } else if (box.startsWith(QLatin1String("DBtx_ZConc("))) {
        set("DBtx_ZConc(3)", text(number("DBtx_ZConc(0)") + number("DBtx_ZConc(1)") + number("DBtx_ZConc(2)")));
    } else if (box.startsWith(QLatin1String("DBtx_AvaPlan("))) {
        auto* pr = qobject_cast<QLineEdit*>(Box(QStringLiteral("DBtx_AvaPlan(0)")));
        // Where the percentage box exists it decides: the amount is worked out again from
        // DBtx_SalBaza, also over a typed one. 40% of 3465 gives 1386.
        if (pr) {
            pr->setText(text(realsf::BoxNumber(pr)));
            set("DBtx_AvaPlan(1)", text(rot1(realsf::BoxNumber(pr) / 100.0 * number("DBtx_SalBaza"))));
        } else {
            set("DBtx_AvaPlan(1)", text(rot1(number("DBtx_AvaPlan(1)"))));
        }
    } else if (box == QLatin1String("DBtx_Salar") || box.startsWith(QLatin1String("DBtx_SBz("))) {
        e->setText(text(rot1(v)));
        CalcSalBz();
        CalcSpor();
    } else if (box.startsWith(QLatin1String("DBtx_PrSbz("))) {
        CalcSalBz();
        CalcSpor();
    } else if (box.startsWith(QLatin1String("DBtx_PrSp("))) {
        e->setText(text(v));
        CalcSpor();
    } else if (box.startsWith(QLatin1String("DBtx_SumSp(")) || box.startsWith(QLatin1String("DBtx_SfSp("))) {
        e->setText(text(rot1(v)));
    } else if (box == QLatin1String("DBtx_NrPrsIntr")) {
        e->setText(text(v));
    } else if (box == QLatin1String("DBtx_DedPersBz")) {
        CalcDeduceri();
    } else if (box == QLatin1String("TxFm_CfDedC")) {
        e->setText(QString::number(v, 'f', 2));
        CalcDeduceri();
    }
}

}  // namespace corvalt::paysums

// The monthly timesheet's boxes and the employee's month rows: the rows shown in the
// boxes, the boxes cleared, the totals recounted from the boxes, and the boxes copied
// back into the rows.

#include "time/monthly/PontajFill.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSet>

#include <cmath>
#include <optional>

#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBTextBox.h"
#include "controls/text/TextNrFormat.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "pay/PayRecord.h"
#include "pay/myModSF.h"
#include "platform/value/Error.h"
#include "platform/value/Format.h"
#include "shell/Globals.h"
#include "shell/OthersUtils.h"
#include "shell/WindowControls.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"
#include "shell/wfZorvexInterface.h"
#include "time/monthly/PontajEntry.h"
#include "time/monthly/PontajItems.h"
#include "time/monthly/PontajRules.h"
#include "time/monthly/PontajView.h"
#include "time/monthly/frmC_PontajCommon.h"
#include "time/presence/mod_DPontZi.h"

namespace corvalt::time {

using corvalt::Value;
namespace zi = wfZorvexInterface;

}  // namespace corvalt::time

namespace corvalt::time::timemonthly {

using namespace pontaj;

// Shows the month rows in the boxes. The order of the steps matters because later ones read boxes
// and not rows: step 3 takes the pay from DBtx_SalEfLuc, filled in step 2, and the recounts of
// step 9 read boxes filled in steps 7 and 8. An optional box whose setting is off is not written
// here, so it keeps what it showed before, such as the 0 of ClearAll.
void PontajFill::RefreshValues() {
    const bool newLei = GCf_InRon != 0;
    // 1. Header.
    v_.setText(QStringLiteral("DBtx_Nume"), v_.J(QStringLiteral("Nume_Pren")).toText());
    v_.setText(QStringLiteral("DBtx_Ind"), v_.J(QStringLiteral("Ind")).toText().trimmed());
    v_.setText(QStringLiteral("DBtx_TipAnga"), OthersUtils::GetDenFromAry(GCf_TipAngaMat, int32_t(Num(v_.J(QStringLiteral("TipAnga"))))));
    v_.setText(QStringLiteral("DBtx_TipCon"), OthersUtils::GetDenFromAry(GCf_TipContrMat, int32_t(Num(v_.J(QStringLiteral("TipContr"))))));
    v_.setText(QStringLiteral("DBtx_ProgZil"), modGenerals::TrimStr(v_.J(QStringLiteral("Ore_Zi"))).toText() + QLatin1Char('/') +
                                                modGenerals::TrimStr(v_.J(QStringLiteral("Ore_Normat"))).toText());
    v_.setNum(QStringLiteral("DBtx_SalBz"), v_.J(QStringLiteral("SalBaza")));
    v_.setText(QStringLiteral("DBtx_Retea"), OthersUtils::GetDenFromAry(GCf_ReteaMat, int32_t(Num(v_.J(QStringLiteral("Retea"))))));
    v_.setText(QStringLiteral("DBtx_TarOrar"), corvalt::Format(Value(Num(v_.J(QStringLiteral("TarifOrar")))), RateFormat()));
    v_.setNum(QStringLiteral("DBtx_SalLuna"), modCReal() == 99 ? v_.J(QStringLiteral("SalNeg")) : v_.J(QStringLiteral("SalLuna")));
    // 2. Worked time and the tickets: the check boxes before the ticket boxes.
    v_.setNum(QStringLiteral("DBtx_OreEfLuc"), v_.J(QStringLiteral("OreEfLuc")));
    v_.setNum(QStringLiteral("DBtx_ZileEfLuc"), v_.J(QStringLiteral("ZileEfLuc")));
    v_.setNum(QStringLiteral("DBtx_SalEfLuc"), v_.J(QStringLiteral("SalEfLuc")));
    v_.ck_CuTichMasa->setChecked(Num(v_.J(QStringLiteral("CuTichMasa"))) > 0);
    v_.ck_ExcTichMasa->setChecked(Num(v_.J(QStringLiteral("ExcTichMasa"))) > 0);
    v_.setNum(QStringLiteral("DBtx_NrTichMasa"), v_.J(QStringLiteral("NrTichMasa")));
    v_.setNum(QStringLiteral("DBtx_PretTichMasa"), GCf_PretTichMasa);
    v_.setNum(QStringLiteral("DBtx_ValTichMasa"), v_.J(QStringLiteral("ValTichMasa")));
    // 3. Output.
    if (on(GCf_CuAcoReg)) {
        // The pairs here are box first, field second; the lists given to xs and js in RefreshRcs
        // are the other way round.
        for (const auto& [b, f] : {std::pair{"DBtx_OreAcord", "OreAcord"}, {"DBtx_LeiAcord", "LeiAcord"},
                                   {"DBtx_OreRegie", "OreRegie"}, {"DBtx_OreRegieAc", "OreRegieAcordate"},
                                   {"DBtx_OreRealizate", "OreRealizari"}, {"DBtx_LeiRegie", "LeiRegie"}})
            v_.setNum(QLatin1String(b), v_.X(QLatin1String(f)));
        if (v_.shown(QStringLiteral("DBtx_RealBN"))) v_.setNum(QStringLiteral("DBtx_RealBN"), v_.X(QStringLiteral("RealBN")));
        v_.setNum(QStringLiteral("DBtx_Realiz"), v_.X(QStringLiteral("Realiz")));
        if (on(GCf_CuPrReal))
            v_.setText(QStringLiteral("TxFm_ProcReal"), corvalt::Format(Value(Num(v_.X(QStringLiteral("ProcReal")))), QStringLiteral("##0.00")));
        v_.setNum(QStringLiteral("DBtx_LeiReal"), v_.X(QStringLiteral("LeiReal")));
    } else if (on(GCf_CuPrReal)) {
        v_.setText(QStringLiteral("TxFm_ProcReal"), corvalt::Format(Value(Num(v_.X(QStringLiteral("ProcReal")))), QStringLiteral("##0.00")));
        // The output is worked out from the pay the box shows, so DBtx_SalEfLuc must be filled
        // first. The stored LeiReal is not used in this branch.
        v_.setNum(QStringLiteral("DBtx_LeiReal"), items_.OutputOfPay(v_.val(QStringLiteral("DBtx_SalEfLuc"))));
    } else {
        v_.setText(QStringLiteral("DBtx_LeiReal"), v_.text(QStringLiteral("DBtx_SalEfLuc")));
    }
    // 4. The totals, from the records.
    modApp::WriteExecLog(QStringLiteral("refreshvalues 1"));
    const double oreZi = Num(v_.J(QStringLiteral("Ore_Zi")));
    {
        myModSF::PayRecord rec(v_.rcsPontaj_), recExt(v_.rcsExtPontaj_);
        // This first count works on the rows alone, since the item boxes are not filled yet.
        // CalcOrePont in step 9 counts again with the typed figures and overwrites both boxes when
        // there is a current month row.
        const int16_t ore = myModSF::kOrePont(MonthParams::Current(), rec, rec, recExt, 0, 0);
        v_.setText(QStringLiteral("DBtx_OrePont(0)"), QString::number(ore));
        v_.setText(QStringLiteral("DBtx_ZiPont(0)"), numText(DaysOfHours(ore, oreZi)));
    }
    v_.setText(QStringLiteral("DBtx_OrePont(1)"), numText(GCf_ZiNorm * oreZi));
    v_.setText(QStringLiteral("DBtx_ZiPont(1)"), QString::number(GCf_ZiNorm));
    modApp::WriteExecLog(QStringLiteral("refreshvalues 2"));
    // 5. Increments.
    for (size_t j = 0; j < v_.slotsOre_.size(); ++j) {
        // j is the place on the screen and slotsOre_[j] the number in the column name. With
        // slotsOre_ holding 2 and 5, box DBtx_OreSp(1) shows Ore_Sp5. RefreshRcs must use the same
        // mapping, or the hours would go back to another increment.
        v_.setNum(el("DBtx_OreSp", int(j)), v_.X(QStringLiteral("Ore_Sp%1").arg(v_.slotsOre_[j])));
        v_.setNum(el("DBtx_LeiSp", int(j)), v_.X(QStringLiteral("Lei_Sp%1").arg(v_.slotsOre_[j])));
    }
    for (size_t j = 0; j < v_.slotsPr_.size(); ++j) {
        v_.setNum(el("DBtx_PrSp", int(j)), v_.X(QStringLiteral("Pr_Sp%1").arg(v_.slotsPr_[j])));
        v_.setNum(el("DBtx_LeiSpPr", int(j)), v_.X(QStringLiteral("Lei_Sp%1").arg(v_.slotsPr_[j])));
    }
    for (size_t j = 0; j < v_.slotsNeac_.size(); ++j) {
        qobject_cast<fernholt::DBCheckBox*>(v_.controls_.at(el("DBck_NeacSp", int(j))))
            ->setValue(int16_t(Num(v_.X(QStringLiteral("Neac_Sp%1").arg(v_.slotsNeac_[j])))));
        v_.setNum(el("DBtx_SumSp", int(j)), v_.X(QStringLiteral("Sum_Sp%1").arg(v_.slotsNeac_[j])));
    }
    // 6. Sick leave.
    v_.setNum(QStringLiteral("DBtx_zFBneplatite"), v_.J(QStringLiteral("zB_LNp")));
    // Two stored parts are shown as one figure, here for the days and below for the amount.
    // RefreshRcs copies neither back: a sum cannot be split into its parts again.
    v_.setNum(QStringLiteral("DBtx_zFBplatite"), Value(Num(v_.J(QStringLiteral("zB_Uni"))) + Num(v_.J(QStringLiteral("zB_CAS")))));
    v_.setNum(QStringLiteral("DBtx_LeiFB"), Value(Num(v_.J(QStringLiteral("LB_Uni"))) + Num(v_.J(QStringLiteral("LB_CAS")))));
    // 7. The items.
    fillItems();
    (void)newLei;
    // 8. Always.
    for (const auto& [b, f] : {std::pair{"DBtx_OreInvo", "OreInvo"}, {"DBtx_ZCFS_CV", "ZCFS_CV"}, {"DBtx_ZBICop", "ZB_ICop"},
                               {"DBtx_ZStudii", "ZStudii"}, {"DBtx_OreNemot", "OreNemot"}, {"DBtx_ZCFS_FV", "ZCFS_FV"},
                               {"DBtx_ZLipsa", "ZLipsa"}, {"DBtx_ZSuspTot", "ZSuspTot"}, {"DBtx_ZSuspClc", "ZSuspClc"},
                               {"DBtx_ZSuspMan", "ZSuspMan"}, {"DBtx_ZL1_072019", "ZL1_072019"},
                               {"DBtx_ZL2_072019", "ZL2_072019"}})
        v_.setNum(QLatin1String(b), v_.J(QLatin1String(f)));
    // 9. Recounts from the boxes.
    CalcOrePont();
    // Reads DBtx_OreNemot, DBtx_ZCFS_FV and DBtx_ZBICop, so it must come after step 8. It replaces
    // the ZSuspClc shown there when GCf_ModKSom is 3, 4 or 5; with another mode the stored figure
    // stays on the screen.
    CalcZSuspClc();
    // 10. Work place: a work place without a row for the month shows the label alone.
    QString locM;
    try {
        const QString code = v_.J(QStringLiteral("Cod_LocM")).isNull() ? QStringLiteral("0")
                                                                     : QString::number(qint64(Num(v_.J(QStringLiteral("Cod_LocM")))));
        // InArh switches the table from pLocMunca to pArhLocMunca. The arg calls belong to the
        // last literal alone, which is why all four markers stand in it.
        auto rs = DBConn->Execute(QStringLiteral("SELECT Den_LocM FROM p") + (InArh ? QStringLiteral("Arh") : QString()) +
                                  QStringLiteral("LocMunca WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3 AND Cod_LocM = %4")
                                      .arg(CCod_Unit).arg(GCf_A_s).arg(GCf_L_s).arg(code));
        if (rs && !rs->Eof()) locM = rs->Fields()->Item(0)->Value().toText();
    } catch (const corvalt::Error&) {
        throw;
    }
    v_.lbLocMunca->setText(QStringLiteral("Loc Munca: ") + locM);
    // 11. Last update.
    const QString who = v_.J(QStringLiteral("ImportFROMSAP")).isNull() ? QString() : v_.J(QStringLiteral("ImportFROMSAP")).toText().trimmed();
    v_.lbImportat->setText(who.isEmpty() ? QString() : QStringLiteral("Ultima actualizare: ") + who);
}

// Fills the boxes of the items, the optional ones under their own settings. The rates are read
// once from the row and shared by the two helpers and the hourly rate below. Leave days and
// compensation days are shown before CalcZConTot runs, because it reads both from their boxes.
void PontajFill::fillItems() {
    Rates r;
    r.tarifOrar = v_.J(QStringLiteral("TarifOrar"));
    r.toMed = v_.J(QStringLiteral("TOMed"));
    r.toLun = v_.J(QStringLiteral("TOLun"));
    r.toMedRef = v_.J(QStringLiteral("TOMedRef"));
    r.oreZi = Num(v_.J(QStringLiteral("Ore_Zi")));
    auto dayBase = [&](const char* box, const Value& mode, const Value& stored, double factor = 1.0, bool obligations = false) {
        int m = int(Num(mode));
        // With a factor other than 1, modes 10 to 14 are read as 0 to 4: a GCf_Bz75 of 12 becomes
        // 2 for the 0.75 bases, while a GCf_BzTM of 12 is passed on as 12.
        if (factor != 1.0 && m >= 10 && m <= 14) m -= 10;
        if (auto t = DayBaseText(m, stored, r, factor, obligations)) v_.setText(QLatin1String(box), *t);
    };
    auto hourBase = [&](const char* box, const Value& mode, const Value& stored) {
        if (auto t = HourBaseText(int(Num(mode)), stored, r)) v_.setText(QLatin1String(box), *t);
    };
    if (on(GCf_CuOreZLib)) {
        v_.setNum(QStringLiteral("DBtx_OreZLib"), v_.X(QStringLiteral("OreZLib")));
        v_.setNum(QStringLiteral("DBtx_LeiZLib"), v_.X(QStringLiteral("LeiZLib")));
    }
    if (Num(GCf_CuPlCuOra) != 0) {
        v_.setNum(QStringLiteral("DBtx_OreCuOra"), v_.X(QStringLiteral("OreCuOra")));
        // The rate; a division by a zero Ore_Zi, GCf_NMZL or GCf_ZiNorm gives 0.
        std::optional<double> rate;
        const double oz = Num(v_.J(QStringLiteral("ore_zi")));
        switch (int(Num(GCf_BzPlCuOra))) {
            case 0: rate = Num(v_.X(QStringLiteral("LeiOra"))); break;
            case 1: rate = Num(r.tarifOrar); break;
            case 2: rate = Num(r.toMed); break;
            case 3: rate = Num(r.toLun); break;
            case 4: rate = Num(r.toMedRef); break;
            // The pay is brought down to an hour by the hours a day and then by GCf_NMZL: a Salar
            // of 4000 at 8 hours and a GCf_NMZL of 20 gives 4000 / 8 / 20 = 25.
            case 5: rate = oz == 0 || GCf_NMZL == 0 ? 0 : Num(v_.J(QStringLiteral("Salar"))) / oz / GCf_NMZL; break;
            case 6:
                // Here SumSpPerm is added before dividing, and the days are GCf_ZiNorm: (4000 +
                // 200) / 8 / 21 = 25.
                rate = oz == 0 || GCf_ZiNorm == 0
                           ? 0
                           : (Num(v_.J(QStringLiteral("SalBaza"))) + Num(v_.J(QStringLiteral("SumSpPerm")))) / oz / GCf_ZiNorm;
                break;
            default: break;
        }
        // The optional tells a rate of 0, which is shown, from a GCf_BzPlCuOra outside 0 to 6,
        // which leaves the box untouched.
        if (rate) v_.setText(QStringLiteral("DBtx_LeiOra"), corvalt::Format(Value(*rate), DayBaseFormat()));
        v_.setNum(QStringLiteral("DBtx_LeiCuOra"), v_.X(QStringLiteral("LeiCuOra")));
    }
    const int nGarda = int(Num(GCf_CuOreGarda));
    if (nGarda > 0) {
        const char* cols[4] = {"OreGarda", "OreGarda2", "OreGarda3", "OreGarda4"};
        // GCf_CuOreGarda is the number of these boxes in use, of which at most four are handled: 2
        // fills elements 0 and 1 from OreGarda and OreGarda2. The first column has no digit, hence
        // the list of names.
        for (int k = 0; k < 4 && k < nGarda; ++k) v_.setNum(el("DBtx_OreGarda", k), v_.X(QLatin1String(cols[k])));
        v_.setNum(QStringLiteral("DBtx_LeiGarda"), v_.X(QStringLiteral("LeiGarda")));
    }
    if (on(GCf_CuOreNoapte)) {
        v_.setNum(QStringLiteral("DBtx_OreNoapte"), v_.X(QStringLiteral("OreNoapte")));
        v_.setNum(QStringLiteral("DBtx_LeiNoapte"), v_.X(QStringLiteral("LeiNoapte")));
    }
    if (on(GCf_CuOreSupli)) {
        const int nSup = int(Num(GCf_NrOreSup));
        // GCf_NrOreSup works as the last index in use and not as a count: 1 shows OreSup0 and
        // OreSup1 and puts 0 in the third box, and a negative value puts 0 in all three.
        v_.setNum(QStringLiteral("DBtx_OreSup(0)"), nSup < 0 ? Value(0) : v_.X(QStringLiteral("OreSup0")));
        v_.setNum(QStringLiteral("DBtx_OreSup(1)"), nSup > 0 ? v_.X(QStringLiteral("OreSup1")) : Value(0));
        v_.setNum(QStringLiteral("DBtx_OreSup(2)"), nSup > 1 ? v_.X(QStringLiteral("OreSup2")) : Value(0));
        v_.setNum(QStringLiteral("DBtx_LeiSupli"), v_.X(QStringLiteral("LeiSupli")));
    }
    v_.setNum(QStringLiteral("DBtx_ZCon"), v_.X(QStringLiteral("ZConc")));
    const Value daily = v_.X(QStringLiteral("MedZCo1"));
    // This one answer decides three things that must agree: the text of the daily amount, the
    // placeholder in both boxes, and whether the leave amount comes from the row or from
    // CalcLeiCon. An unknown amount leaves its box empty and not 0, since a line edit shows its
    // placeholder only while it has no text.
    const bool dailyKnown = leaveDailyKnown(daily);
    v_.setText(QStringLiteral("DBtx_MedZCo1"),
            dailyKnown ? corvalt::Format(Value(Num(daily)), DayBaseFormat()) : QString());
    if (on(GCf_CuMedZCo2)) {
        const Value m2 = v_.X(QStringLiteral("MedZCo2"));
        v_.setText(QStringLiteral("DBtx_MedZCo2"), m2.isNull() ? QStringLiteral("0.00") : corvalt::Format(Value(Num(m2)), DayBaseFormat()));
    }
    // The placeholder belongs to the line edit inside the box control, found by its object name.
    // It is set back to empty when the amount is known, or a text set for an earlier row would
    // return whenever the box is emptied.
    for (const char* n : {"DBtx_MedZCo1", "DBtx_LeiCon"})
        if (auto* e = v_.tx(QLatin1String(n))->findChild<QLineEdit*>(QStringLiteral("txtValueS")))
            e->setPlaceholderText(dailyKnown ? QString() : kLeaveAtRun);
    // Without the run's daily amount the leave amount is the run's as well.
    if (dailyKnown)
        v_.setNum(QStringLiteral("DBtx_LeiCon"), v_.X(QStringLiteral("LeiConc")));
    else
        items_.CalcLeiCon();
    if (on(GCf_CuCompConc)) {
        v_.setNum(QStringLiteral("DBtx_ZCompConc"), v_.X(QStringLiteral("ZCompConc")));
        v_.setNum(QStringLiteral("DBtx_LeiCompConc"), v_.X(QStringLiteral("LeiCompConc")));
    }
    if (on(GCf_CuStudPl)) {
        v_.setNum(QStringLiteral("DBtx_ZStud"), v_.J(QStringLiteral("zStudii")));
        dayBase("DBtx_LZStudii", GCf_BzStudPl, v_.J(QStringLiteral("LZStudii")));
        v_.setNum(QStringLiteral("DBtx_LeiStudii"), v_.J(QStringLiteral("LeiStudii")));
    }
    CalcZConTot();
    if (on(GCf_CuEvFam)) {
        v_.setNum(QStringLiteral("DBtx_ZEvFam"), v_.X(QStringLiteral("ZEvFam")));
        dayBase("DBtx_LZEvFam", GCf_BzEvFam, v_.X(QStringLiteral("LZEvFam")));
        v_.setNum(QStringLiteral("DBtx_LeiEvFam"), v_.X(QStringLiteral("LeiEvFam")));
    }
    if (on(GCf_CuOblig)) {
        v_.setNum(QStringLiteral("DBtx_ZOblig"), v_.X(QStringLiteral("ZOblig")));
        dayBase("DBtx_LZOblig", GCf_BzOblig, v_.X(QStringLiteral("LZOblig")), 1.0, true);
        v_.setNum(QStringLiteral("DBtx_LeiOblig"), v_.X(QStringLiteral("LeiOblig")));
    }
    if (on(GCf_CuIntre)) {
        v_.setNum(QStringLiteral("DBtx_OreIntre"), v_.X(QStringLiteral("OreIntre")));
        v_.setNum(QStringLiteral("DBtx_PrIntre"), v_.X(QStringLiteral("PrIntre")));
        v_.setNum(QStringLiteral("DBtx_LeiIntre"), v_.X(QStringLiteral("LeiIntre")));
    }
    if (delegByDays()) {
        v_.setNum(QStringLiteral("DBtx_ZDeleg"), v_.X(QStringLiteral("ZDeleg")));
        dayBase("DBtx_LZDeleg", GCf_BzDeleg, v_.X(QStringLiteral("LZDeleg")));
    } else if (delegByHours()) {
        v_.setNum(QStringLiteral("DBtx_ODeleg"), v_.X(QStringLiteral("ODeleg")));
        hourBase("DBtx_LODeleg", GCf_BzDeleg, v_.X(QStringLiteral("LODeleg")));
    }
    if (on(GCf_CuDeleg)) v_.setNum(QStringLiteral("DBtx_LeiDeleg"), v_.X(QStringLiteral("LeiDeleg")));
    if (on(GCf_CuSoTeh)) {
        v_.setNum(QStringLiteral("DBtx_ZSoTeh"), v_.X(QStringLiteral("ZSoTeh")));
        v_.setNum(QStringLiteral("DBtx_LeiSoTeh"), v_.X(QStringLiteral("LeiSoTeh")));
    }
    if (GCf_CuOreReduse > 0) {
        v_.setNum(QStringLiteral("DBtx_OreReduse"), v_.X(QStringLiteral("OreReduse")));
        hourBase("DBtx_BzOreReduse", GCf_BzOreReduse, v_.X(QStringLiteral("bzorereduse")));
        v_.setNum(QStringLiteral("DBtx_LeiOreReduse"), v_.X(QStringLiteral("leiorereduse")));
    }
    if (on(GCf_CuOreGreva)) v_.setNum(QStringLiteral("DBtx_OreGreva"), v_.X(QStringLiteral("OreGreva")));
    if (GCf_CuZile75 > 0) {
        v_.setNum(QStringLiteral("DBtx_Zile75"), v_.J(QStringLiteral("Zile75")));
        dayBase("DBtx_LZ75", GCf_Bz75, v_.J(QStringLiteral("LZ75")), 0.75);
        v_.setNum(QStringLiteral("DBtx_Lei75"), v_.J(QStringLiteral("Lei_75")));
        v_.setNum(QStringLiteral("DBtx_Zile75Plus"), v_.J(QStringLiteral("Zile75Plus")));
        dayBase("DBtx_LZ75Plus", GCf_Bz75, v_.J(QStringLiteral("LZ75Plus")), 0.75);
        v_.setNum(QStringLiteral("DBtx_Lei75Plus"), v_.J(QStringLiteral("Lei_75Plus")));
    }
    if (GCf_CuTM > 0) {
        v_.setNum(QStringLiteral("DBtx_ZileTM"), v_.J(QStringLiteral("ZileTM")));
        dayBase("DBtx_LZTM", GCf_BzTM, v_.J(QStringLiteral("LZTM")));
        v_.setNum(QStringLiteral("DBtx_LeiTM"), v_.J(QStringLiteral("LeiTM")));
    }
    if (GCf_CuIB > 0) {
        v_.setNum(QStringLiteral("DBtx_ZileIB"), v_.J(QStringLiteral("ZileIB")));
        dayBase("DBtx_LZIB", GCf_BzIB, v_.J(QStringLiteral("LZIB")));
        v_.setNum(QStringLiteral("DBtx_LeiIB"), v_.J(QStringLiteral("LeiIB")));
    }
}

// Empties the window in two passes: first 0 in its text, check and number boxes, then the boxes
// whose empty state is something else, such as names, formatted zeros and norms. The second pass
// has to come last, as the first would overwrite it. DBtx_Marca and the boxes of mod_DPontZi keep
// what they show, and the month rows are not touched.
void PontajFill::ClearAll() {
    static const QSet<QString> dpBoxes = [] {
        QSet<QString> s;
        for (const auto& [n, c] : mod_DPontZi::kBoxCaptions) s.insert(QLatin1String(n));
        return s;
    }();
    const QString marca = QStringLiteral("DBtx_Marca");
    for (const auto& [n, w] : v_.controls_) {
        if (n == marca || dpBoxes.contains(n)) continue;
        if (auto* b = qobject_cast<fernholt::DBTextBox*>(w)) b->setText(QStringLiteral("0"));
        else if (auto* c = qobject_cast<fernholt::DBCheckBox*>(w)) c->setValue(0);
        else if (auto* nb = qobject_cast<zenthor::TextNrFormat*>(w)) nb->setText(QStringLiteral("0"));
    }
    v_.setText(QStringLiteral("DBtx_Nume"), QString());
    v_.setText(QStringLiteral("DBtx_Ind"), QString());
    v_.setText(QStringLiteral("DBtx_TipAnga"), OthersUtils::GetDenFromAry(GCf_TipAngaMat, 0));
    v_.setText(QStringLiteral("DBtx_TipCon"), OthersUtils::GetDenFromAry(GCf_TipContrMat, 0));
    v_.setText(QStringLiteral("DBtx_Retea"), OthersUtils::GetDenFromAry(GCf_ReteaMat, 0));
    v_.setText(QStringLiteral("DBtx_ProgZil"), QStringLiteral("8/8"));
    v_.setText(QStringLiteral("DBtx_TarOrar"), GCf_InRon == 0 ? QStringLiteral("0.00") : QStringLiteral("0.0000"));
    v_.ck_CuTichMasa->setChecked(false);
    v_.ck_ExcTichMasa->setChecked(false);
    // With no employee shown there is no Ore_Zi to use, so 8 hours a day stand in for it, in line
    // with the 8/8 above: 21 norm days give 168.
    v_.setText(QStringLiteral("DBtx_OrePont(1)"), QString::number(GCf_ZiNorm * 8));
    v_.setText(QStringLiteral("DBtx_ZiPont(1)"), QString::number(GCf_ZiNorm));
    if (on(GCf_CuPrReal)) v_.setText(QStringLiteral("TxFm_ProcReal"), QStringLiteral("100.00"));
    for (const char* n : {"DBtx_LZEvFam", "DBtx_LZOblig", "DBtx_LZDeleg", "DBtx_LZ75", "DBtx_LZ75Plus", "DBtx_LZTM",
                          "DBtx_LZIB", "DBtx_LeiOra", "DBtx_MedZCo1", "DBtx_MedZCo2"})
        v_.setText(QLatin1String(n), QStringLiteral("0.00"));
    for (const char* n : {"DBtx_LODeleg", "DBtx_BzOreReduse"}) v_.setText(QLatin1String(n), QStringLiteral("0.0000"));
    v_.lbLocMunca->setText(QStringLiteral("Loc Munca: "));
    v_.lbImportat->setText(QString());
}

// ---- copying back ----

void PontajFill::RefreshRcs() {
    // Copies the boxes into the month rows, so that the pay elements can work on what the clerk
    // sees. Where fillItems shows an item such as OreNoapte under a setting, the copy asks the
    // same setting; without it, a box that was not filled would replace the stored figure.
    // CalcSpPon calls this before it recounts the increments.
    Host().logDebug(QStringLiteral("RefreshRcs 1"));
    auto tv = [this](const char* box) { return Value(v_.text(QLatin1String(box))); };
    v_.setJ(QStringLiteral("OreEfLuc"), tv("DBtx_OreEfLuc"));
    v_.setJ(QStringLiteral("ZileEfLuc"), tv("DBtx_ZileEfLuc"));
    v_.setJ(QStringLiteral("SalEfLuc"), tv("DBtx_SalEfLuc"));
    // CuTichMasa is written only when GCf_DauTicMasa is 255; otherwise the row keeps its own.
    // CalcTichMasa reads it from the row and not from the tick, so a changed tick counts there
    // only after it has been stored.
    if (GCf_DauTicMasa == 255) v_.setJ(QStringLiteral("CuTichMasa"), Value(int16_t(v_.ck_CuTichMasa->isChecked() ? 1 : 0)));
    v_.setJ(QStringLiteral("ExcTichMasa"), Value(int16_t(v_.ck_ExcTichMasa->isChecked() ? 1 : 0)));
    v_.setJ(QStringLiteral("NrTichMasa"), tv("DBtx_NrTichMasa"));
    v_.setJ(QStringLiteral("ValTichMasa"), tv("DBtx_ValTichMasa"));
    // This is the used leave computed by CalcZConTot. It has to be stored together with ZConc
    // below, because the next CalcZConTot passes both stored figures to LeaveUsed along with the
    // days in the box, and the two must come from the same state of the screen.
    v_.setJ(QStringLiteral("zCon_ETot"), tv("DBtx_Zco(1)"));
    if (on(GCf_CuAcoReg)) {
        for (const auto& [b, f] : {std::pair{"DBtx_OreAcord", "OreAcord"}, {"DBtx_LeiAcord", "LeiAcord"},
                                   {"DBtx_OreRegie", "OreRegie"}, {"DBtx_OreRealizate", "OreRealizari"},
                                   {"DBtx_LeiRegie", "LeiRegie"}})
            v_.setX(QLatin1String(f), tv(b));
        if (v_.shown(QStringLiteral("DBtx_RealBN"))) v_.setX(QStringLiteral("RealBN"), tv("DBtx_RealBN"));
        if (v_.shown(QStringLiteral("DBtx_Realiz"))) v_.setX(QStringLiteral("Realiz"), tv("DBtx_Realiz"));
    }
    if (on(GCf_CuPrReal)) v_.setX(QStringLiteral("ProcReal"), Value(v_.val(QStringLiteral("TxFm_ProcReal"))));
    if (v_.shown(QStringLiteral("DBtx_LeiReal"))) v_.setX(QStringLiteral("LeiReal"), tv("DBtx_LeiReal"));
    Host().logDebug(QStringLiteral("RefreshRcs 2"));
    for (size_t j = 0; j < v_.slotsOre_.size(); ++j) {
        v_.setX(QStringLiteral("Ore_Sp%1").arg(v_.slotsOre_[j]), Value(v_.val(el("DBtx_OreSp", int(j)))));
        v_.setX(QStringLiteral("Lei_Sp%1").arg(v_.slotsOre_[j]), Value(corvalt::Currency::fromDouble(v_.val(el("DBtx_LeiSp", int(j))))));
    }
    for (size_t j = 0; j < v_.slotsPr_.size(); ++j) {
        v_.setX(QStringLiteral("Pr_Sp%1").arg(v_.slotsPr_[j]), Value(v_.val(el("DBtx_PrSp", int(j)))));
        v_.setX(QStringLiteral("Lei_Sp%1").arg(v_.slotsPr_[j]), Value(corvalt::Currency::fromDouble(v_.val(el("DBtx_LeiSpPr", int(j))))));
    }
    for (size_t j = 0; j < v_.slotsNeac_.size(); ++j)
        v_.setX(QStringLiteral("neac_sp%1").arg(v_.slotsNeac_[j]),
             Value(int16_t(qobject_cast<fernholt::DBCheckBox*>(v_.controls_.at(el("DBck_NeacSp", int(j))))->Value())));
    Host().logDebug(QStringLiteral("RefreshRcs 3 "));
    auto xs = [&](std::initializer_list<std::pair<const char*, const char*>> pairs) {
        for (const auto& [f, b] : pairs) v_.setX(QLatin1String(f), tv(b));
    };
    if (on(GCf_CuOreZLib)) xs({{"OreZLib", "DBtx_OreZLib"}, {"LeiZLib", "DBtx_LeiZLib"}});
    if (Num(GCf_CuPlCuOra) != 0) xs({{"OreCuOra", "DBtx_OreCuOra"}, {"LeiOra", "DBtx_LeiOra"}, {"LeiCuOra", "DBtx_LeiCuOra"}});
    const int nGarda = int(Num(GCf_CuOreGarda));
    if (nGarda > 0) {
        const char* cols[4] = {"OreGarda", "OreGarda2", "OreGarda3", "OreGarda4"};
        for (int k = 0; k < 4 && k < nGarda; ++k) v_.setX(QLatin1String(cols[k]), Value(v_.text(el("DBtx_OreGarda", k))));
        xs({{"LeiGarda", "DBtx_LeiGarda"}});
    }
    if (on(GCf_CuOreNoapte)) xs({{"OreNoapte", "DBtx_OreNoapte"}, {"LeiNoapte", "DBtx_LeiNoapte"}});
    if (on(GCf_CuOreSupli)) {
        const int nSup = int(Num(GCf_NrOreSup));
        // A column is copied only if fillItems showed it, so one outside GCf_NrOreSup keeps its
        // stored hours and does not take the 0 on the screen.
        if (nSup >= 0) xs({{"OreSup0", "DBtx_OreSup(0)"}});
        if (nSup > 0) xs({{"OreSup1", "DBtx_OreSup(1)"}});
        if (nSup > 1) xs({{"OreSup2", "DBtx_OreSup(2)"}});
        xs({{"LeiSupli", "DBtx_LeiSupli"}});
    }
    // The daily amount and an amount left empty stay as the row holds them, as the
    // save leaves them (the run's).
    xs({{"ZConc", "DBtx_ZCon"}});
    if (leaveDailyTyped()) xs({{"MedZCo1", "DBtx_MedZCo1"}});
    if (!v_.text(QStringLiteral("DBtx_LeiCon")).isEmpty()) xs({{"LeiConc", "DBtx_LeiCon"}});
    if (on(GCf_CuMedZCo2)) xs({{"MedZCo2", "DBtx_MedZCo2"}});
    if (on(GCf_CuCompConc)) xs({{"ZCompConc", "DBtx_ZCompConc"}, {"LeiCompConc", "DBtx_LeiCompConc"}});
    if (on(GCf_CuEvFam)) xs({{"ZEvFam", "DBtx_ZEvFam"}, {"LZEvFam", "DBtx_LZEvFam"}, {"LeiEvFam", "DBtx_LeiEvFam"}});
    if (on(GCf_CuOblig)) xs({{"ZOblig", "DBtx_ZOblig"}, {"LZOblig", "DBtx_LZOblig"}, {"LeiOblig", "DBtx_LeiOblig"}});
    if (on(GCf_CuIntre)) xs({{"OreIntre", "DBtx_OreIntre"}, {"PrIntre", "DBtx_PrIntre"}, {"LeiIntre", "DBtx_LeiIntre"}});
    if (on(GCf_CuDeleg))
        xs({{"ZDeleg", "DBtx_ZDeleg"}, {"LZDeleg", "DBtx_LZDeleg"}, {"ODeleg", "DBtx_ODeleg"}, {"LODeleg", "DBtx_LODeleg"},
            {"LeiDeleg", "DBtx_LeiDeleg"}});
    if (on(GCf_CuSoTeh)) xs({{"ZSoTeh", "DBtx_ZSoTeh"}, {"LeiSoTeh", "DBtx_LeiSoTeh"}});
    if (GCf_CuOreReduse > 0)
        xs({{"orereduse", "DBtx_OreReduse"}, {"bzorereduse", "DBtx_BzOreReduse"}, {"leiorereduse", "DBtx_LeiOreReduse"}});
    if (on(GCf_CuOreGreva)) xs({{"oregreva", "DBtx_OreGreva"}});
    auto js = [&](std::initializer_list<std::pair<const char*, const char*>> pairs) {
        for (const auto& [f, b] : pairs) v_.setJ(QLatin1String(f), tv(b));
    };
    if (GCf_CuZile75 > 0)
        js({{"Zile75", "DBtx_Zile75"}, {"LZ75", "DBtx_LZ75"}, {"Lei_75", "DBtx_Lei75"}, {"Zile75Plus", "DBtx_Zile75Plus"},
            {"LZ75Plus", "DBtx_LZ75Plus"}, {"Lei_75Plus", "DBtx_Lei75Plus"}});
    if (GCf_CuTM > 0) js({{"ZileTM", "DBtx_ZileTM"}, {"LZTM", "DBtx_LZTM"}, {"LeiTM", "DBtx_LeiTM"}});
    if (GCf_CuIB > 0) js({{"ZileIB", "DBtx_ZileIB"}, {"LZIB", "DBtx_LZIB"}, {"LeiIB", "DBtx_LeiIB"}});
    // These are copied under no setting. ZSuspClc takes the count that CalcZSuspClc left in its
    // box, so that recount has to run before the copy for the row to match the other boxes.
    js({{"OreInvo", "DBtx_OreInvo"}, {"ZCFS_CV", "DBtx_ZCFS_CV"}, {"ZB_ICop", "DBtx_ZBICop"}, {"ZStudii", "DBtx_ZStudii"},
        {"LZStudii", "DBtx_LZStudii"}, {"LeiStudii", "DBtx_LeiStudii"}, {"OreNemot", "DBtx_OreNemot"},
        {"ZCFS_FV", "DBtx_ZCFS_FV"}, {"ZLipsa", "DBtx_ZLipsa"}, {"ZSuspTot", "DBtx_ZSuspTot"},
        {"ZSuspClc", "DBtx_ZSuspClc"}, {"ZL1_072019", "DBtx_ZL1_072019"}, {"ZL2_072019", "DBtx_ZL2_072019"}});
    // The user stamp.
    const UserRecord u = zi::GetUserName();
    // Cut to 50 characters. With both names empty the stamp is a single space, which is why the
    // label tests the trimmed text before showing it.
    const QString stamp = (u.FirstName + QLatin1Char(' ') + u.LastName).left(50);
    v_.setJ(QStringLiteral("ImportFROMSAP"), Value(stamp));
    v_.lbImportat->setText(stamp.trimmed().isEmpty() ? QString() : QStringLiteral("Ultima actualizare: ") + stamp);
}

// ---- recounts ----

void PontajFill::CalcOrePont() {
    modApp::WriteExecLog(QStringLiteral("CalcOrePont 1"));
    // Without a current row the totals stay as they are. Otherwise the count is made again from
    // the rows together with the typed figures of the open timesheet window, and only the counted
    // hours and days are written, not the norm.
    if (v_.rcsPontaj_ && !v_.rcsPontaj_->Eof()) {
        myModSF::PayRecord rec(v_.rcsPontaj_), recExt(v_.rcsExtPontaj_);
        const int16_t ore =
            myModSF::kOrePont(MonthParams::Current(), rec, rec, recExt, OpenTimesheetEntry(), -1);
        v_.setText(QStringLiteral("DBtx_OrePont(0)"), QString::number(ore));
        v_.setText(QStringLiteral("DBtx_ZiPont(0)"), numText(DaysOfHours(ore, Num(v_.J(QStringLiteral("Ore_Zi"))))));
    }
    modApp::WriteExecLog(QStringLiteral("CalcOrePont 2"));
}

void PontajFill::CalcZConTot() {
    // The leave due is the sum of five stored parts: 21 + 0 + 3 + 0 + 0 gives 24 days. With 10
    // used, box 0 shows 24, box 1 shows 10 and box 2 shows the 14 left.
    const double due = Num(v_.J(QStringLiteral("ZCon_NTot"))) + Num(v_.J(QStringLiteral("ZCon_CTot"))) +
                       Num(v_.J(QStringLiteral("ZCon_STot"))) + Num(v_.J(QStringLiteral("ZCon_S2Tot"))) +
                       Num(v_.J(QStringLiteral("ZCon_RTot")));
    const double used = LeaveUsed(v_.val(QStringLiteral("DBtx_ZCon")), Num(v_.J(QStringLiteral("zCon_ETot"))),
                                  Num(v_.X(QStringLiteral("zConc"))), Num(v_.X(QStringLiteral("ZCompCoAnt"))),
                                  on(GCf_CuCompConc) ? v_.val(QStringLiteral("DBtx_ZCompConc")) : 0);
    v_.setText(QStringLiteral("DBtx_Zco(0)"), numText(due));
    v_.setText(QStringLiteral("DBtx_Zco(1)"), numText(used));
    // No lower limit is set: 26 days used of 24 due shows -2.
    v_.setText(QStringLiteral("DBtx_Zco(2)"), numText(due - used));
}

// Counts the suspension days from the boxes and the row, by GCf_ModKSom. Modes 3 and 4 add ZB_ICop
// only when GCf_BoIcScSom is above 0; mode 5 adds DBtx_ZBICop without asking that setting, and
// ZB_CAS and ZB_LNp as well. Another mode returns without touching the box.
void PontajFill::CalcZSuspClc() {
    const double t = on(GCf_CuSoTeh) && on(GCf_SoTehScAjat) ? std::trunc(v_.val(QStringLiteral("DBtx_ZSoTeh"))) : 0;
    const double oreZi = Num(v_.J(QStringLiteral("Ore_Zi")));
    // A zero or missing Ore_Zi counts no unexcused day.
    const double n = oreZi > 0 ? std::floor(v_.val(QStringLiteral("DBtx_OreNemot")) / oreZi) : 0;
    // In mode 3 with an Ore_Zi of 8: 3 days in DBtx_ZCFS_FV, 20 hours in DBtx_OreNemot (2.5,
    // floored to 2), a ZB_ICop of 1 with GCf_BoIcScSom above 0, and 1.5 in DBtx_ZSoTeh with both
    // its settings on (cut to 1) make 3 + 2 + 1 + 1 = 7.
    double v = 0;
    // Here ZB_ICop comes from the row, while mode 5 reads DBtx_ZBICop, so in modes 3 and 4 a newly
    // typed figure counts once it has been stored in the row.
    if (GCf_ModKSom == 3 || GCf_ModKSom == 4)
        v = v_.val(QStringLiteral("DBtx_ZCFS_FV")) + n + (GCf_BoIcScSom > 0 ? Num(v_.J(QStringLiteral("ZB_ICop"))) : 0) + t;
    else if (GCf_ModKSom == 5)
        v = v_.val(QStringLiteral("DBtx_ZCFS_FV")) + n + Num(v_.J(QStringLiteral("ZB_CAS"))) + t + v_.val(QStringLiteral("DBtx_ZBICop")) +
            Num(v_.J(QStringLiteral("ZB_LNp")));
    else
        return;
    v_.setText(QStringLiteral("DBtx_ZSuspClc"), numText(v));
}

// Recounts the number of tickets first and their value after it, because the value is the price
// times the number then in the box. The number has three outcomes: 0 without a right to tickets,
// the box's own number when the exception is ticked, and otherwise the count from the hours
// worked.
void PontajFill::CalcTichMasa() {
    // Both the setting and the row's CuTichMasa must be above 0. The exception is cleared along
    // with the number, or it would hold the number at 0 once the right is given again.
    if (GCf_CuTicMasa <= 0 || Num(v_.J(QStringLiteral("CuTichMasa"))) <= 0) {
        v_.ck_ExcTichMasa->setChecked(false);
        v_.setText(QStringLiteral("DBtx_NrTichMasa"), QStringLiteral("0"));
    } else if (!v_.ck_ExcTichMasa->isChecked()) {
        const double q = TicketCount(v_.val(QStringLiteral("DBtx_OreEfLuc")), Num(v_.J(QStringLiteral("Ore_Zi"))),
                                     Num(v_.J(QStringLiteral("Ore_normat"))));
        // Rounded with a step of 1.0, so to whole tickets. A GCf_RotTicMasa outside 0 to 3 leaves
        // the number in the box as it was.
        if (GCf_RotTicMasa >= 0 && GCf_RotTicMasa <= 3)
            v_.setText(QStringLiteral("DBtx_NrTichMasa"), numText(modGenerals::Rot(Value(q), GCf_RotTicMasa, Value(1.0))));
    }
    // The rounding step follows the number of decimals: 2 gives 1 / 100 = 0.01, and 0 gives 1.
    const double step = 1.0 / std::pow(10.0, GCf_ZecValTichMasa);
    // Runs in all the cases above, so a number set to 0 brings the value to 0 too. A price of 30.5
    // and 21 tickets give 640.5.
    v_.setText(QStringLiteral("DBtx_ValTichMasa"),
            numText(modGenerals::Rot(Value(Num(GCf_PretTichMasa) * v_.val(QStringLiteral("DBtx_NrTichMasa"))),
                                     GCf_TipRotTichMasa, Value(step))));
}

// Recounts the increments on the row. Of the results, only the amounts of the percentage
// increments are put back in their boxes here.
void PontajFill::CalcSpPon() {
    Host().logDebug(QStringLiteral("CalcSpPon --- begin"));
    // The pay elements below work on the row and not on the boxes, so the boxes must be copied
    // first, or the amounts would come from old figures. The copy also renews the user stamp and
    // its label, even when the clerk only caused a recount.
    RefreshRcs();
    Host().logDebug(QStringLiteral("CalcSpPon --- 1"));
    myModSF::PayRecord rec(v_.rcsPontaj_);
    myModSF::kSumSpor(MonthParams::Current(), rec, 0, 0);
    Host().logDebug(QStringLiteral("CalcSpPon --- 2"));
    myModSF::kLeiSpor(MonthParams::Current(), rec, 0, 0);
    Host().logDebug(QStringLiteral("CalcSpPon --- 3"));
    for (size_t j = 0; j < v_.slotsPr_.size(); ++j)
        v_.setText(el("DBtx_LeiSpPr", int(j)), v_.J(QStringLiteral("lei_sp%1").arg(v_.slotsPr_[j])).toText());
    Host().logDebug(QStringLiteral("CalcSpPon --- end"));
}

}  // namespace corvalt::time::timemonthly

/*
 * Opens or closes the entry boxes of the monthly timesheet and colours them for the current mode.
 * Both passes reach the controls by name through the view v_ and are steered by the GCf_ settings
 * and by the view's slot lists, so a box added to the form usually needs a line in each. Open also
 * looks at the employee's row, through InAct, Marca and CuReal, so that row must be loaded before
 * the call. The rule plug-in is optional and gets the same state and colour as the boxes.
 */
#include "time/monthly/PontajAccess.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>

#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBTextBox.h"
#include "controls/text/TextNrFormat.h"
#include "platform/value/Value.h"
#include "pluginsdk/IRuleControls.h"
#include "shell/Globals.h"
#include "shell/modGenerals.h"
#include "time/monthly/PontajRules.h"
#include "time/monthly/PontajView.h"
#include "time/monthly/frmC_PontajCommon.h"

namespace corvalt::time::timemonthly {

using namespace pontaj;

// With e true the entry boxes open and DBtx_Marca closes, so the employee cannot be changed during
// entry; with e false it is the other way round. Most lines pass e on, and the conditions around
// them can only hold a box closed or leave it untouched.
void PontajAccess::Open(bool e, corvalt::plugins::IParticPont* plugin) {
    const QString word = e ? QStringLiteral("Enable") : QStringLiteral("Disable");
    Host().logDebug(QStringLiteral("AccDPontaj [Acces") + word + QLatin1Char(']'),
                    QStringLiteral("Marca=") + v_.text(QStringLiteral("DBtx_Marca")));
    // Parks the focus on ck_ForFocus while the boxes change state, since disabling the box that
    // has the focus would make Qt move it on. It must be enabled first, because a disabled widget
    // cannot take the focus.
    v_.ck_ForFocus->setEnabled(true);
    v_.ck_ForFocus->setFocus();
    v_.enable(QStringLiteral("DBtx_Marca"), !e);
    v_.enable(QStringLiteral("DBtx_OreEfLuc"), e);
    if (GCf_CuTicMasa > 0) {
        // The meal-ticket tick opens only with GCf_DauTicMasa 255, an InAct of 0 and a Marca not
        // above GCf_Vacant; if one of these fails it stays closed even when e is true.
        const bool cu = GCf_DauTicMasa == 255 && Num(v_.J(QStringLiteral("InAct"))) == 0 &&
                        Num(v_.J(QStringLiteral("Marca"))) <= Num(GCf_Vacant);
        v_.ck_CuTichMasa->setEnabled(e && cu);
        // While the tick is off, the other ticket boxes are not touched and keep the state they
        // had.
        if (v_.ck_CuTichMasa->isChecked()) {
            v_.ck_ExcTichMasa->setEnabled(GCf_RotTicMasa == 4 ? false : e);
            // Read the condition as (no exception ticked and GCf_RotTicMasa not 4) ? false : e.
            // The number can thus be typed when the exception is ticked or GCf_RotTicMasa is 4;
            // with 4 the exception tick itself is closed.
            v_.enable(QStringLiteral("DBtx_NrTichMasa"),
                   !v_.ck_ExcTichMasa->isChecked() && GCf_RotTicMasa != 4 ? false : e);
            v_.enable(QStringLiteral("DBtx_PretTichMasa"), false);
            v_.enable(QStringLiteral("DBtx_ValTichMasa"), false);
        }
    }
    // Asks whether the box is shown rather than testing a setting, so the piecework boxes are left
    // alone on a form without them.
    if (v_.shown(QStringLiteral("DBtx_OreAcord"))) {
        v_.enable(QStringLiteral("DBtx_OreAcord"), e);
        v_.enable(QStringLiteral("DBtx_OreRegie"), e);
        v_.enable(QStringLiteral("DBtx_OreRegieAc"), false);
        v_.enable(QStringLiteral("DBtx_OreRealizate"), modCReal() == 200 ? e : false);
        if (modCReal() == 200) v_.enable(QStringLiteral("DBtx_LeiAcord"), e);
    }
    if (v_.shown(QStringLiteral("DBtx_RealBN")))
        v_.enable(QStringLiteral("DBtx_RealBN"), Num(v_.X(QStringLiteral("CuReal"))) > 0 ? e : false);
    if (v_.shown(QStringLiteral("TxFm_ProcReal"))) v_.enable(QStringLiteral("TxFm_ProcReal"), e);
    // The number of slots comes from the view's lists, which Paint walks in the same way.
    for (size_t j = 0; j < v_.slotsOre_.size(); ++j) v_.enable(el("DBtx_OreSp", int(j)), e);
    for (size_t j = 0; j < v_.slotsPr_.size(); ++j) v_.enable(el("DBtx_PrSp", int(j)), e);
    for (size_t j = 0; j < v_.slotsNeac_.size(); ++j) v_.enable(el("DBck_NeacSp", int(j)), e);
    // For boxes whose value is typed only while the switch sw is 0: with GCf_BzTM 0, DBtx_LZTM
    // follows e, and with any other value it is closed in both directions.
    auto base = [&](const char* box, const Value& sw) { v_.enable(QLatin1String(box), Num(sw) == 0 ? e : false); };
    if (on(GCf_CuOreZLib)) v_.enable(QStringLiteral("DBtx_OreZLib"), e);
    if (on(GCf_CuPlCuOra)) {
        v_.enable(QStringLiteral("DBtx_OreCuOra"), e);
        if (Num(GCf_BzPlCuOra) == 0) v_.enable(QStringLiteral("DBtx_LeiOra"), e);
    }
    // GCf_CuOreGarda is a count here: 2 opens boxes 0 and 1, and values above 4 open no more than
    // the four.
    for (int k = 0; k < 4; ++k)
        if (Num(GCf_CuOreGarda) > k) v_.enable(el("DBtx_OreGarda", k), e);
    if (on(GCf_CuOreNoapte)) v_.enable(QStringLiteral("DBtx_OreNoapte"), e);
    if (on(GCf_CuOreSupli)) {
        // Box 0 needs just the overtime setting, box 1 a GCf_NrOreSup above 0 and box 2 a
        // GCf_NrOreSup of exactly 2.
        v_.enable(QStringLiteral("DBtx_OreSup(0)"), e);
        if (Num(GCf_NrOreSup) > 0) v_.enable(QStringLiteral("DBtx_OreSup(1)"), e);
        if (Num(GCf_NrOreSup) == 2) v_.enable(QStringLiteral("DBtx_OreSup(2)"), e);
    }
    v_.enable(QStringLiteral("DBtx_ZCon"), e);
    if (Num(GCf_ParticConc) == 255) v_.enable(QStringLiteral("DBtx_MedZCo1"), e);
    if (v_.shown(QStringLiteral("DBtx_MedZCo2"))) v_.enable(QStringLiteral("DBtx_MedZCo2"), e);
    if (on(GCf_CuCompConc)) {
        v_.enable(QStringLiteral("DBtx_ZCompConc"), e);
        v_.enable(QStringLiteral("DBtx_LeiCompConc"), e);
    }
    if (on(GCf_CuStudPl)) {
        v_.enable(QStringLiteral("DBtx_ZStud"), e);
        base("DBtx_LZStudii", GCf_BzStudPl);
    }
    if (on(GCf_CuEvFam)) {
        v_.enable(QStringLiteral("DBtx_ZEvFam"), e);
        if (Num(GCf_BzEvFam) == 0) v_.enable(QStringLiteral("DBtx_LZEvFam"), e);
    }
    if (on(GCf_CuOblig)) {
        v_.enable(QStringLiteral("DBtx_ZOblig"), e);
        if (Num(GCf_BzOblig) == 0) v_.enable(QStringLiteral("DBtx_LZOblig"), e);
    }
    if (on(GCf_CuIntre)) {
        v_.enable(QStringLiteral("DBtx_OreIntre"), e);
        if (Num(GCf_CuPrGenIntre) == 0) v_.enable(QStringLiteral("DBtx_PrIntre"), e);
    }
    if (delegByDays()) {
        v_.enable(QStringLiteral("DBtx_ZDeleg"), e);
        base("DBtx_LZDeleg", GCf_BzDeleg);
    }
    if (delegByHours()) {
        v_.enable(QStringLiteral("DBtx_ODeleg"), e);
        base("DBtx_LODeleg", GCf_BzDeleg);
    }
    if (GCf_CuOreReduse > 0) {
        v_.enable(QStringLiteral("DBtx_OreReduse"), e);
        base("DBtx_BzOreReduse", GCf_BzOreReduse);
        // The amount box is closed whatever e is, as are the Lei boxes of the three groups below
        // that depend on a setting above 0.
        v_.enable(QStringLiteral("DBtx_LeiOreReduse"), false);
    }
    if (on(GCf_CuOreGreva)) v_.enable(QStringLiteral("DBtx_OreGreva"), e);
    if (GCf_CuZile75 > 0) {
        v_.enable(QStringLiteral("DBtx_Zile75"), e);
        v_.enable(QStringLiteral("DBtx_Zile75Plus"), e);
        base("DBtx_LZ75", GCf_Bz75);
        base("DBtx_LZ75Plus", GCf_Bz75);
        v_.enable(QStringLiteral("DBtx_Lei75"), false);
        v_.enable(QStringLiteral("DBtx_Lei75Plus"), false);
    }
    if (GCf_CuTM > 0) {
        v_.enable(QStringLiteral("DBtx_ZileTM"), e);
        base("DBtx_LZTM", GCf_BzTM);
        v_.enable(QStringLiteral("DBtx_LeiTM"), false);
    }
    if (GCf_CuIB > 0) {
        v_.enable(QStringLiteral("DBtx_ZileIB"), e);
        base("DBtx_LZIB", GCf_BzIB);
        v_.enable(QStringLiteral("DBtx_LeiIB"), false);
    }
    if (on(GCf_CuSoTeh)) v_.enable(QStringLiteral("DBtx_ZSoTeh"), e);
    for (const char* n : {"DBtx_OreInvo", "DBtx_ZCFS_CV", "DBtx_ZBICop", "DBtx_OreNemot", "DBtx_ZCFS_FV", "DBtx_ZLipsa",
                          "DBtx_ZSuspMan"})
        v_.enable(QLatin1String(n), e);
    // The counterpart of DBtx_ZStud above: with GCf_CuStudPl on, the study days go into that box
    // and this one is closed, so at most one of the two takes entry.
    v_.enable(QStringLiteral("DBtx_ZStudii"), on(GCf_CuStudPl) ? false : e);
    // Year times 12 plus month gives each month its own number: 2019 * 12 + 7 = 24235, so the two
    // boxes open in July 2019 alone, and then only for GCf_BenefConstructii 1 or 2.
    const bool july = GCf_A_s * 12 + GCf_L_s == 24235 &&
                      (Num(GCf_BenefConstructii) == 1 || Num(GCf_BenefConstructii) == 2);
    v_.enable(QStringLiteral("DBtx_ZL1_072019"), july ? e : false);
    v_.enable(QStringLiteral("DBtx_ZL2_072019"), july ? e : false);
    if (plugin) plugin->setEnabled(e);
    // Comes last, when the boxes have their final state: Qt moves the focus off a widget being
    // disabled, and it can then land only on a box that stays open.
    v_.ck_ForFocus->setEnabled(false);
    Host().logDebug(QStringLiteral("AccDPontaj [Acces") + word + QLatin1Char(']'), QString());
}

// Takes the colour of the mode in two forms, c for the controls with their own setBackColor and
// for the plug-in, qc for plain Qt widgets painted through their palette.
void PontajAccess::Paint(int16_t mode, corvalt::plugins::IParticPont* plugin) {
    const auto c = corvalt::widgets::OleColor(modGenerals::RowColor(mode));
    const QColor qc = modGenerals::RowQColor(mode);
    for (QWidget* w : {&form_, static_cast<QWidget*>(v_.fr_DaSalAng), static_cast<QWidget*>(v_.lb_LunAn)}) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, qc);
        w->setPalette(p);
        // A child widget does not fill its own background by default, so the palette colour alone
        // might not show.
        w->setAutoFillBackground(true);
    }
    // The name must exist in controls_, as at() has no fallback; this is why boxes that a setting
    // can leave out are painted behind the same test.
    auto paint = [&](const QString& n) {
        QWidget* w = v_.controls_.at(n);
        if (auto* b = qobject_cast<fernholt::DBTextBox*>(w)) b->setBackColor(c);
        else if (auto* k = qobject_cast<fernholt::DBCheckBox*>(w)) k->setBackColor(c);
        else if (auto* nb = qobject_cast<zenthor::TextNrFormat*>(w)) nb->setBackColor(c);
        else {
            QPalette p = w->palette();
            // Both roles are set because Qt widgets differ in which one they draw: text entry
            // fields use Base, labels and frames use Window.
            p.setColor(QPalette::Window, qc);
            p.setColor(QPalette::Base, qc);
            w->setPalette(p);
            w->setAutoFillBackground(true);
        }
    };
    auto paintAll = [&](std::initializer_list<const char*> names) {
        for (const char* n : names) paint(QLatin1String(n));
    };
    paintAll({"DBtx_Marca", "DBtx_Nume", "DBtx_Ind", "DBtx_TipAnga", "DBtx_TipCon", "DBtx_ProgZil", "DBtx_SalBz",
              "DBtx_Retea", "DBtx_TarOrar", "DBtx_SalLuna", "DBtx_OreEfLuc", "DBtx_ZileEfLuc", "DBtx_SalEfLuc"});
    if (GCf_CuTicMasa > 0)
        paintAll({"ck_CuTichMasa", "ck_ExcTichMasa", "DBtx_NrTichMasa", "DBtx_PretTichMasa", "DBtx_ValTichMasa"});
    Host().logDebug(QStringLiteral("Spacer_TotPon 1"));
    if (GCf_CuPontZi == 2) {
        QPalette p = v_.Spacer_TotPon->palette();
        p.setColor(QPalette::Window, qc);
        v_.Spacer_TotPon->setPalette(p);
        v_.Spacer_TotPon->setAutoFillBackground(true);
    }
    // Tests the setting where Open asks whether DBtx_OreAcord is shown. DBtx_RealBN still needs
    // its own test, since the setting alone does not put it on the form.
    if (on(GCf_CuAcoReg)) {
        paintAll({"DBtx_OreAcord", "DBtx_LeiAcord", "DBtx_OreRegie", "DBtx_OreRegieAc", "DBtx_OreRealizate",
                  "DBtx_LeiRegie"});
        if (v_.shown(QStringLiteral("DBtx_RealBN"))) paint(QStringLiteral("DBtx_RealBN"));
        if (on(GCf_CuRealiz)) paint(QStringLiteral("DBtx_Realiz"));
    }
    if (plugin) plugin->setBackColor(c);
    // An hours or percentage slot has an amount box beside it that is coloured too, although Open
    // does not touch it; the tick slots below have none.
    for (size_t j = 0; j < v_.slotsOre_.size(); ++j) {
        paint(el("DBtx_OreSp", int(j)));
        paint(el("DBtx_LeiSp", int(j)));
    }
    for (size_t j = 0; j < v_.slotsPr_.size(); ++j) {
        paint(el("DBtx_PrSp", int(j)));
        paint(el("DBtx_LeiSpPr", int(j)));
    }
    for (size_t j = 0; j < v_.slotsNeac_.size(); ++j) paint(el("DBck_NeacSp", int(j)));
    paintAll({"DBtx_zFBneplatite", "DBtx_zFBplatite", "DBtx_LeiFB"});
    if (on(GCf_CuOreZLib)) paintAll({"DBtx_OreZLib", "DBtx_LeiZLib"});
    if (on(GCf_CuPlCuOra)) paintAll({"DBtx_OreCuOra", "DBtx_LeiOra", "DBtx_LeiCuOra"});
    if (on(GCf_CuOreNoapte)) paintAll({"DBtx_OreNoapte", "DBtx_LeiNoapte"});
    if (on(GCf_CuStudPl)) paintAll({"DBtx_ZStud", "DBtx_LZStudii", "DBtx_LeiStudii"});
    if (on(GCf_CuEvFam)) paintAll({"DBtx_ZEvFam", "DBtx_LZEvFam", "DBtx_LeiEvFam"});
    if (on(GCf_CuOblig)) paintAll({"DBtx_ZOblig", "DBtx_LZOblig", "DBtx_LeiOblig"});
    if (on(GCf_CuIntre)) paintAll({"DBtx_OreIntre", "DBtx_PrIntre", "DBtx_LeiIntre"});
    if (on(GCf_CuSoTeh)) paintAll({"DBtx_ZSoTeh", "DBtx_LeiSoTeh"});
    if (delegByDays()) paintAll({"DBtx_ZDeleg", "DBtx_LZDeleg", "DBtx_LeiDeleg"});
    if (delegByHours()) paintAll({"DBtx_ODeleg", "DBtx_LODeleg", "DBtx_LeiDeleg"});
    if (GCf_CuOreReduse > 0) paintAll({"DBtx_OreReduse", "DBtx_BzOreReduse", "DBtx_LeiOreReduse"});
    if (on(GCf_CuOreGreva)) paint(QStringLiteral("DBtx_OreGreva"));
    if (GCf_CuZile75 > 0)
        paintAll({"DBtx_Zile75", "DBtx_LZ75", "DBtx_Lei75", "DBtx_Zile75Plus", "DBtx_LZ75Plus", "DBtx_Lei75Plus"});
    if (GCf_CuTM > 0) paintAll({"DBtx_ZileTM", "DBtx_LZTM", "DBtx_LeiTM"});
    if (GCf_CuIB > 0) paintAll({"DBtx_ZileIB", "DBtx_LZIB", "DBtx_LeiIB"});
    if (on(GCf_CuOreGarda)) {
        paintAll({"DBtx_OreGarda(0)", "DBtx_LeiGarda"});
        // Index k - 1 pairs box k with its percentage: box 1 is painted when GCf_PrGarda2 is above
        // 0, box 3 when GCf_PrGarda4 is. Open goes by the count in GCf_CuOreGarda instead.
        const Value pr[3] = {GCf_PrGarda2, GCf_PrGarda3, GCf_PrGarda4};
        for (int k = 1; k < 4; ++k)
            if (Num(pr[k - 1]) > 0) paint(el("DBtx_OreGarda", k));
    }
    // Painted without a setting, so all three overtime boxes must exist in controls_ even where
    // Open leaves them untouched.
    paintAll({"DBtx_OreSup(0)", "DBtx_OreSup(1)", "DBtx_OreSup(2)", "DBtx_LeiSupli", "DBtx_ZCon", "DBtx_MedZCo1",
              "DBtx_LeiCon", "DBtx_Zco(0)", "DBtx_Zco(1)", "DBtx_Zco(2)"});
    if (on(GCf_CuMedZCo2)) paint(QStringLiteral("DBtx_MedZCo2"));
    if (on(GCf_CuCompConc)) paintAll({"DBtx_ZCompConc", "DBtx_LeiCompConc"});
    // The two 072019 boxes are coloured in every month, although Open enables them in one month
    // only.
    paintAll({"DBtx_OreInvo", "DBtx_ZCFS_CV", "DBtx_ZBICop", "DBtx_ZStudii", "DBtx_OreNemot", "DBtx_ZCFS_FV",
              "DBtx_ZLipsa", "DBtx_ZSuspTot", "DBtx_ZSuspClc", "DBtx_ZSuspMan", "DBtx_ZL1_072019", "DBtx_ZL2_072019"});
}

}  // namespace corvalt::time::timemonthly

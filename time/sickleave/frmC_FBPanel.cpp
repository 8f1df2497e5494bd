// The sick-leave window's certificate panel: the certificate shown in it, the paid
// days computed from its dates, the certificate read back from its fields, the
// checks as the clerk leaves a field, and the bases window.
#include "time/sickleave/frmC_FB.h"

#include <QTimer>

#include <QDate>
#include <QGroupBox>
#include <QRegularExpression>

#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include "controls/grid/DBGrid.h"
#include "controls/text/TextDate.h"
#include "controls/text/TextNrFormat.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "data/RoutineRegistry.h"
#include "platform/host/HostUtilities.h"
#include "platform/value/Error.h"
#include "shell/DBUtils.h"
#include "shell/DailyTimesheetLink.h"
#include "shell/Globals.h"
#include "shell/OthersUtils.h"
#include "shell/WindowControls.h"
#include "shell/frmLookUp.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"
#include "staff/ModSQLs.h"
#include "staff/modUpdCfg.h"
#include "time/annualleave/LeaveControls.h"
#include "time/daily/mod_PontZiCaLun.h"
#include "time/edition252/mod_Brevik.h"
#include "data/DBSavepoint.h"
#include "time/sickleave/ClcFB.h"
#include "time/sickleave/ContinuareFB.h"
#include "time/sickleave/VerifFB.h"
#include "time/sickleave/ZileEditFB.h"
#include "time/sickleave/ZileFBAnterioare.h"
#include "time/sickleave/frmC_FBCommon.h"
#include "time/sickleave/frmC_BzCAS.h"
#include "time/sickleave/frmC_RezAngFB.h"
#include "time/sickleave/frmC_RezFB.h"
#include "time/sickleave/GridFB.h"
#include "time/sickleave/PanelRules.h"
#include "time/sickleave/ZileFBPlatite.h"
#include "time/sickleave/mod_FB.h"

namespace corvalt::time {

using corvalt::Currency;
using corvalt::Value;

}  // namespace corvalt::time

namespace corvalt::time::timesick {

using namespace fbform;

// ---- the certificate shown ----

// The panel from a certificate value (a new one, or the grid's row).
void frmC_FB::putLB(const mod_FB::FoaieBoala& fb) {
    // The two totals, boxes 2 and 5, come from the certificate's own SumaPlatita and
    // SumaDiferente. panelFB reads back boxes 0, 1, 3 and 4 but not these, so a figure put into a
    // total box has no effect on the next calculation.
    setText(QStringLiteral("DBtx_LB(0)"), money(fb.LBU));
    setText(QStringLiteral("DBtx_LB(1)"), money(fb.LBA));
    setText(QStringLiteral("DBtx_LB(2)"), money(fb.SumaPlatita()));
    setText(QStringLiteral("DBtx_LB(3)"), money(fb.LBU_diferente));
    setText(QStringLiteral("DBtx_LB(4)"), money(fb.LBA_diferente));
    setText(QStringLiteral("DBtx_LB(5)"), money(fb.SumaDiferente()));
}

// Fills the panel from fb, first the fields common to both setups, then either the detailed fields
// (GCf_CuDetFB equal to 1) or the majoration fields. The boxes written here are what panelFB later
// reads back, so any rounding or substitution made while showing a value becomes part of the next
// calculation. inTypeChange_ is up while the two combo boxes are set, which marks those changes as
// made by code and not by the clerk.
void frmC_FB::showPanel(const mod_FB::FoaieBoala& fb) {
    inTypeChange_ = true;
    DBcb_TipBoala->setID(Value(int32_t(fb.CodBoala)));
    // A prescription place of 0 or less is shown as place 1, so a certificate stored without one
    // comes back from panelFB with whatever place the combo box gives for 1.
    DBcb_LocPrescriere->setID(Value(int32_t(fb.LocPrescriere > 0 ? fb.LocPrescriere : 1)));
    inTypeChange_ = false;
    const bool newLei = GCf_InRon > 0;
    // The daily base has four decimals only when GCf_InRon is above 0 and the working month is not
    // after January 2011; otherwise it has two. A base of 123.4567 is then shown as 123.4567 in
    // the first case and as 123.46 in the second.
    const QString bazaFmt = lunaLucru() > mod_FB::kIanuarie2011 || !newLei ? QStringLiteral("#####0.00")
                                                                           : QStringLiteral("###0.0000");
    const auto bazaText = [&](const Currency& c) {
        return QString::number(c.toDouble(), 'f', bazaFmt.endsWith(QLatin1String("0000")) ? 4 : 2);
    };
    // The number of decimals is also stored in the box, because putSume later asks the box for it
    // when it writes a recomputed base. Text and box must agree, or the base would change its
    // precision after the first recalculation.
    if (auto* b = qobject_cast<zenthor::TextNrFormat*>(ctl(QStringLiteral("txFm_BazaZil"))))
        b->setDecimalPlaces(bazaFmt.endsWith(QLatin1String("0000")) ? 4 : 2);
    setText(QStringLiteral("txFm_BazaZil"), bazaText(fb.BazaZil));
    setText(QStringLiteral("DBtx_zBCal"), QString::number(fb.ZBCal));
    setText(QStringLiteral("DBtx_zBCalTotale"), QString::number(fb.ZBCalTotale));
    setText(QStringLiteral("DBtx_zBU"), QString::number(fb.ZBU));
    setText(QStringLiteral("DBtx_zBA"), QString::number(fb.ZBA));
    setText(QStringLiteral("DBtx_zB(7)"), QString::number(fb.ZilePlatite()));
    putLB(fb);
    ck(QStringLiteral("DBck_ProgramNational"))->setValue(fb.ProgramNational);
    // Empty dates reach the date boxes as zeros, which emptyDateText and dateBox can tell from a
    // real date.
    const auto date = [](const QString& d) { return mod_FB::DataGoala(d) ? QStringLiteral("0000/00/00") : d; };
    if (GCf_CuDetFB == 1) {
        // A code stored on the certificate wins; a blank one is derived from the type. The rest of
        // this branch compares cod and not the stored field, so older rows without a code still
        // get the right fields.
        const QString cod = fb.CodIAS.trimmed().isEmpty() ? mod_FB::GetCodIAS(fb.CodBoala) : fb.CodIAS.trimmed();
        setText(QStringLiteral("DBtx_CodIAS"), cod);
        setText(QStringLiteral("DBtx_CMser(0)"), fb.Se_CCM.trimmed());
        setText(QStringLiteral("DBtx_CMnr(0)"), fb.Nr_CCM.trimmed());
        setText(QStringLiteral("TxDt_FB(0)"), fb.D_InFB);
        setText(QStringLiteral("TxDt_FB(1)"), fb.D_SfFB);
        const int16_t t = fb.CodBoala;
        // A stored tick is shown only if the type permits it. For a type that does not, the box is
        // cleared and closed, and panelFB will then read 0 whatever the row held.
        ck(QStringLiteral("DBck_Aviz"))->setValue(mod_FB::AvizPermis(t) ? fb.Aviz : int16_t(0));
        enable(QStringLiteral("DBck_Aviz"), mod_FB::AvizPermis(t));
        const mod_FB::StareUrg urg = mod_FB::UrgPermisa(t);
        // The value set is the one UrgPermisa gives for the type. Signals are blocked so that
        // showing a certificate does not run whatever is connected to the box as if the clerk had
        // clicked it.
        ck(QStringLiteral("DBck_Urg_mc"))->blockSignals(true);
        ck(QStringLiteral("DBck_Urg_mc"))->setValue(urg.valoare);
        ck(QStringLiteral("DBck_Urg_mc"))->blockSignals(false);
        enable(QStringLiteral("DBck_Urg_mc"), urg.permisa);
        ck(QStringLiteral("DBck_CC_CFP"))->setValue(mod_FB::CFPPermis(t) ? fb.CC_CFP : int16_t(0));
        enable(QStringLiteral("DBck_CC_CFP"), mod_FB::CFPPermis(t));
        ck(QStringLiteral("DBck_IntroMan"))->setValue(fb.IntroMan);
        // The base can be typed over only on a certificate marked as entered by hand;
        // introManClick switches this when the tick changes.
        enable(QStringLiteral("txFm_BazaZil"), fb.IntroMan > 0);
        setText(QStringLiteral("txFm_SLuniFB"), money(fb.SLuniFB));
        setText(QStringLiteral("DBtx_zClcFB"), QString::number(fb.zClcFB));
        setText(QStringLiteral("DBtx_PrClcFB"), QString::number(fb.PrClcFB));
        ck(QStringLiteral("DBck_RecalcProcFB"))->setValue(fb.RecalculProcFB);
        // The percentage box is the reverse of its tick: open when the percentage is not
        // recalculated, and closed in the archive in both cases. recalcProcClick keeps the same
        // rule.
        enable(QStringLiteral("DBtx_PrClcFB"), fb.RecalculProcFB == 0 && !InArh);
        // The computed daily amount is worked out here from the percentage and the base, not taken
        // from the certificate: 75 percent of a base of 200.00 hands 150 to Rot. The accepted
        // amount below it is the stored BzZClc, and the two may differ.
        const double sumaZil = modGenerals::Rot(Value(fb.PrClcFB / 100.0 * fb.BazaZil.toDouble()), 0,
                                                Value(0.0001));
        setText(QStringLiteral("txFm_SumaZilClc"), QString::number(sumaZil, 'f', 2));
        ck(QStringLiteral("DBck_AcceptSZil"))->setValue(fb.AccBzZClc);
        setText(QStringLiteral("txFm_SumaZil"), QString::number(fb.BzZClc.toDouble(), 'f', 2));
        // The amount box opens closed even when the accept tick is off; the clerk opens it by
        // clearing the tick, which runs acceptClick.
        enable(QStringLiteral("txFm_SumaZil"), false);
        setText(QStringLiteral("DBtx_CodDiag"), fb.Cod_Diag.trimmed());
        ck(QStringLiteral("DBck_InContin"))->setValue(fb.InContin);
        setText(QStringLiteral("DBtx_CMser(1)"), fb.Se_CCMi.trimmed());
        setText(QStringLiteral("DBtx_CMnr(1)"), fb.Nr_CCMi.trimmed());
        setText(QStringLiteral("TxDt_CMI(0)"), date(fb.Data_CCMi));
        setText(QStringLiteral("TxDt_CMI(1)"), date(fb.Data_CCMi_acordare));
        // From the month after July 2007 the code decides which extra field is filled: 05, 07, 12
        // and 51 carry a contagion code, 06 an urgency code, and 09, 91, 17 and 92 a personal
        // number. The remaining codes have both the urgency and the contagion box emptied.
        if (lunaLucru() > mod_FB::kIulie2007) {
            if (cod == QLatin1String("05") || cod == QLatin1String("07") || cod == QLatin1String("12") ||
                cod == QLatin1String("51")) {
                setText(QStringLiteral("DBtx_Cod_Urg"), QString());
                setText(QStringLiteral("DBtx_Cod_Contag"), fb.Cod_Contag.trimmed());
            } else if (cod == QLatin1String("06")) {
                setText(QStringLiteral("DBtx_Cod_Urg"), fb.Cod_Urg.trimmed());
                setText(QStringLiteral("DBtx_Cod_Contag"), QString());
            } else if (cod == QLatin1String("09") || cod == QLatin1String("91") || cod == QLatin1String("17") ||
                       cod == QLatin1String("92")) {
                setText(QStringLiteral("txtCNPCopil"), fb.CNPCopil.trimmed());
            } else {
                setText(QStringLiteral("DBtx_Cod_Urg"), QString());
                setText(QStringLiteral("DBtx_Cod_Contag"), QString());
            }
        }
        if (mod_FB::Editie252()) {
            setText(QStringLiteral("TxDt_PlAsig"), mod_FB::DataGoala(fb.D_PlAsig) ? QStringLiteral("0000-00-00")
                                                                                   : fb.D_PlAsig);
            // As with the urgency tick, signals are held back so that loading the value does not
            // count as a click.
            ck(QStringLiteral("DBck_Baza2"))->blockSignals(true);
            ck(QStringLiteral("DBck_Baza2"))->setValue(fb.EBaza2);
            ck(QStringLiteral("DBck_Baza2"))->blockSignals(false);
            setText(QStringLiteral("DBtx_CodPonU"), fb.CodPonU);
            setText(QStringLiteral("DBtx_CodPonA"), fb.CodPonA);
        }
        setText(QStringLiteral("TxDt_Acordarii"), date(fb.DataAcordCM));
        setText(QStringLiteral("TxDt_AvizDSP"), date(fb.DataAvizDSP));
        setText(QStringLiteral("txFm_NrAvizMedic"), fb.NrAvizMedicExp.trimmed());
        setText(QStringLiteral("DBtx_zB(1)"), QString::number(fb.ZBLNp));
        setText(QStringLiteral("DBtx_zB(9)"), QString::number(fb.ZBLNp_unit));
        setText(QStringLiteral("DBtx_zB(10)"), QString::number(fb.ZBLNp_ass));
        // The fields the type decides on.
        showCtl(QStringLiteral("DBtx_Cod_Urg"), mod_FB::AfisCodUrg(t));
        // Visibility follows the type t through the mod_FB rules, while the filling above follows
        // the code cod.
        showCtl(QStringLiteral("DBtx_Cod_Contag"), mod_FB::AfisCodContag(t));
        const bool cnp = cod == QLatin1String("09") || cod == QLatin1String("91") || cod == QLatin1String("92") ||
                         cod == QLatin1String("17");
        // The label names the patient for code 17 and the child for 09, 91 and 92. For other codes
        // it falls back to the patient wording and the box below is closed.
        lblCNPCopil->setText(cod == QLatin1String("17") || !cnp ? QStringLiteral("CNP pacient")
                                                                 : QStringLiteral("CNP copil"));
        enable(QStringLiteral("txtCNPCopil"), cnp);
    } else {
        // Without the detailed fields the certificate shows its majoration days and percentage
        // instead. The box for ZBU50 is visible only for type 0.
        setText(QStringLiteral("DBtx_zB(1)"), QString::number(fb.ZBLNp));
        setText(QStringLiteral("DBtx_zB(9)"), QString::number(fb.ZBLNp_unit));
        setText(QStringLiteral("DBtx_zB(10)"), QString::number(fb.ZBLNp_ass));
        setText(QStringLiteral("DBtx_zB(3)"), QString::number(fb.ZBU50));
        setText(QStringLiteral("DBtx_zB(4)"), QString::number(fb.ZBUMaj));
        setText(QStringLiteral("DBtx_zB(6)"), QString::number(fb.ZBAMaj));
        setText(QStringLiteral("DBtx_PrMaj"), QString::number(fb.ProcMaj));
        setText(QStringLiteral("DBtx_zB(8)"), QString::number(fb.ZileMajorate()));
        showCtl(QStringLiteral("DBtx_zB(3)"), fb.CodBoala == 0);
    }
    // Outside the archive the clerk may change the two dates and the two difference amounts. Their
    // total, box 5, stays closed because putLB computes it from the other two.
    if (!InArh) {
        for (const char* n : {"TxDt_FB(0)", "TxDt_FB(1)", "DBtx_LB(3)", "DBtx_LB(4)"}) enable(QLatin1String(n), true);
        enable(QStringLiteral("DBtx_LB(5)"), false);
    }
}

void frmC_FB::ShowFBInPanel() {
    // CitesteFB turns rcsFB_ into a certificate value, so the stored row and a new certificate are
    // shown by the same showPanel code.
    showPanel(mod_FB::CitesteFB(rcsFB_));
}

// ---- paid days ----

void frmC_FB::CalcZilePlatite() {
    // Works in three stages: the dates are checked, a database function counts the paid days and
    // the employer's share of them, and the calendar decides whether the first day goes unpaid.
    // The results are put into the boxes and clcSume then reads them back for the amounts, so the
    // boxes must be written before it is called.
    wfZorvexInterface::SetTextLCD(QStringLiteral("Calcule zile platite"));
    const QDate acord = dateBox(text(QStringLiteral("TxDt_Acordarii")));
    const QDate inc = dateBox(text(QStringLiteral("TxDt_FB(0)")));
    const QDate sf = dateBox(text(QStringLiteral("TxDt_FB(1)")));
    const bool contin = ck(QStringLiteral("DBck_InContin"))->Value() == 1;
    const QDate acordI = dateBox(text(QStringLiteral("TxDt_CMI(1)")));
    const int32_t lucru = lunaLucru();
    const QString nu = QStringLiteral("\rNu se poate plati CM!");
    QString refuz;
    // The first test that fails gives the message, so the order matters: a date must be valid
    // before its month is compared. Once all pass, both dates lie in the working month, which lets
    // the calendar query below use bare day numbers. The last test turns a date into a number that
    // grows with it: 10 June 2026 gives 741712 and 5 June 741707, so a certificate from the 10th
    // to the 5th is refused.
    if (!acord.isValid()) refuz = QStringLiteral("Atentie: Completati data acordarii!");
    else if (contin && !acordI.isValid()) refuz = QStringLiteral("Atentie: Completati data acordarii CM initial!");
    else if (!inc.isValid()) refuz = QStringLiteral("Atentie: Completati data de inceput!");
    else if (luna(inc) < lucru) refuz = QStringLiteral("Atentie: Data de inceput in trecut.") + nu;
    else if (luna(inc) > lucru) refuz = QStringLiteral("Atentie: Data de inceput in viitor.") + nu;
    else if (!sf.isValid()) refuz = QStringLiteral("Atentie: Completati data de sfarsit");
    else if (luna(sf) < lucru) refuz = QStringLiteral("Atentie: Data de sfarsit in trecut.") + nu;
    else if (luna(sf) > lucru) refuz = QStringLiteral("Atentie: Data de sfarsit in viitor!") + nu;
    else if (inc.year() * 366 + inc.month() * 31 + inc.day() > sf.year() * 366 + sf.month() * 31 + sf.day())
        refuz = QStringLiteral("Atentie: Data de inceput mai mare decat data de sfarsit!") + nu;
    if (!refuz.isEmpty()) {
        Host().messageBox(refuz, kTitle, kStop);
        return;
    }
    try {
        // Kept ahead of the first CallFunction, since the calls below go through these routines.
        mod_FB::RegisterZileFB();
        const int16_t tip = tipBoala();
        const int16_t aviz = ck(QStringLiteral("DBck_Aviz"))->Value();
        // RandFB picks the row of the percentage table from the type, the two ticks and the
        // episode's total days. That total is taken from its box, so it must be up to date before
        // this runs.
        const int16_t rand = mod_FB::RandFB(tip, aviz, ck(QStringLiteral("DBck_Urg_mc"))->Value(),
                                            int32_t(modGenerals::ValRegional(text(QStringLiteral("DBtx_zBCalTotale")))));
        // Column 1 of the row is the employer's part and column 2 the insurer's. Here only whether
        // each is zero matters: it decides who pays, not how much.
        const int e = GCf_PrFB[1][size_t(rand)], f = GCf_PrFB[2][size_t(rand)];
        const QString cod = text(QStringLiteral("DBtx_CodIAS")).trimmed();
        int32_t x = 0;
        // The exception is looked up for certificates granted from 1 June 2026 on. For earlier
        // ones x stays 0, which the test for nou reads as no exception.
        if (acord >= QDate(2026, 6, 1)) {
            const Value loc = DBcb_LocPrescriere->ID();
            const int16_t pn = ck(QStringLiteral("DBck_ProgramNational"))->Value();
            // This text is for the log; the call below passes its own typed arguments. A change to
            // the arguments has to be made in both places for the log to stay true.
            Host().execLog(QStringLiteral(" select dbo.ExceptieOUG91Din2025('") + DBUtils::QuoteSql(cod) +
                                 QStringLiteral("', ") + (loc.isNull() || loc.isEmpty() ? QString() : loc.toText()) +
                                 QStringLiteral(", %1) as exceptie ").arg(pn));
            x = stravon::CallFunction(DBConn, QLatin1String(mod_FB::kFnExceptie),
                                      {Value(cod), loc.isNull() || loc.isEmpty() ? Value(QString()) : loc,
                                       Value(int32_t(pn))})
                    .toInt32();
        }
        const bool cod234 = cod == QLatin1String("02") || cod == QLatin1String("03") || cod == QLatin1String("04");
        // The newer counting function is used when every condition holds: a code other than 51, a
        // grant date from 1 February 2026 to 31 December 2027 inclusive, no exception, and the
        // setting at 1. Codes 02, 03 and 04 are left out when the Aviz tick is on. With the
        // setting at 1, code 02 granted on 10 March 2026 uses the new function without the tick
        // and the old one with it.
        const bool nou = cod != QLatin1String("51") && acord >= QDate(2026, 2, 1) && acord <= QDate(2027, 12, 31) &&
                         !(cod234 && aviz == 1) && x == 0 && GCf_Oug91din2025 == 1;
        const QString fn = QLatin1String(nou ? mod_FB::kFnZilePlatite202602 : mod_FB::kFnZilePlatite);
        const QString seI = text(QStringLiteral("DBtx_CMser(1)")), nrI = text(QStringLiteral("DBtx_CMnr(1)"));
        const QString se = text(QStringLiteral("DBtx_CMser(0)")), nr = text(QStringLiteral("DBtx_CMnr(0)"));
        const int toate = int(modGenerals::Val(GCf_TaiePrimaZiToateCM.toText()));
        const int lucratoare = int(modGenerals::Val(GCf_TaiePrimaZiLucratoare.toText()));
        // Counts paid days through the chosen function: mode 0 gives the total, mode 1 the part
        // borne by the employer. The SQL text is built for the log while the call takes the
        // argument list, and the two must keep the same order. The quoted series and numbers are
        // joined on after the placeholders are filled, so a percent sign in one of them is not
        // taken for a placeholder.
        auto zile = [&](int mode) {
            QString t = QStringLiteral("select dbo.") + fn + QStringLiteral("( %1,%2,%3,%4,'%5','%6',%7,")
                                                            .arg(mode)
                                                            .arg(CCod_Unit)
                                                            .arg(GCf_A_s)
                                                            .arg(GCf_L_s)
                                                            .arg(inc.toString(QStringLiteral("yyyy-MM-dd")),
                                                                 sf.toString(QStringLiteral("yyyy-MM-dd")))
                                                            .arg(contin ? 1 : 0) +
                        lit(seI) + QLatin1Char(',') + lit(nrI) + QLatin1Char(',') + lit(se) + QLatin1Char(',') +
                        lit(nr) + QLatin1Char(',') + QString::number(e > 0 ? 1 : 0) + QLatin1Char(' ') + lit(cod);
            stravon::RoutineArgs a = {Value(int32_t(mode)),    Value(int32_t(CCod_Unit)),
                                      Value(int32_t(GCf_A_s)), Value(int32_t(GCf_L_s)),
                                      Value(inc.toString(QStringLiteral("yyyy-MM-dd"))),
                                      Value(sf.toString(QStringLiteral("yyyy-MM-dd"))),
                                      Value(int32_t(contin ? 1 : 0)), Value(seI), Value(nrI), Value(se), Value(nr),
                                      Value(int32_t(e > 0 ? 1 : 0)), Value(cod)};
            // The newer function takes the two first-day settings as extra arguments at the end of
            // the list; the older one must not receive them.
            if (nou) {
                t += QStringLiteral(", %1, %2").arg(toate).arg(lucratoare);
                a.push_back(Value(int32_t(toate)));
                a.push_back(Value(int32_t(lucratoare)));
            }
            Host().execLog(t + QStringLiteral(") as Zile "));
            return int16_t(stravon::CallFunction(DBConn, fn, a).toInt32());
        };
        // The total is split by who pays. With an employer entry alone, all days are the
        // employer's; with both entries, the function is asked again for the employer's part; with
        // no employer entry, u stays 0. If the total is 10 and mode 1 gives 5, the boxes get 5 and
        // 5; the insurer's days are always the remainder, so the two add up to p.
        const int16_t p = zile(0);
        int16_t u = 0;
        if (e >= 1 && f == 0) u = p;
        else if (e >= 1 && f >= 1) u = zile(1);
        setText(QStringLiteral("DBtx_zBU"), QString::number(u));
        setText(QStringLiteral("DBtx_zBA"), QString::number(p - u));
        // The unpaid first day.
        int16_t neplatita = 0, unit = 0, asig = 0;
        QString sql2;
        // The unpaid first day exists only under the newer function. A continuation certificate is
        // spared it, unless it was granted by 18 May 2026 and the setting for all certificates is
        // 1.
        if (nou && (!contin || (acord <= QDate(2026, 5, 18) && toate == 1))) {
            const QString where = QStringLiteral(" from pcalun where cod_unit=%1 and anul=%2 and luna=%3")
                                      .arg(CCod_Unit)
                                      .arg(GCf_A_s)
                                      .arg(GCf_L_s);
            // Counts the certificate's days that have tipz 1 in the unit's calendar. Matching on
            // the day number alone is enough because both dates were checked to be in the working
            // month.
            sql2 = QStringLiteral("select count(*) as iZile") + where +
                   QStringLiteral(" and tipz=1 and ziua between %1 and %2").arg(inc.day()).arg(sf.day());
            Host().execLog(QStringLiteral("sqlStmt2 = ") + sql2);
            auto rw = DBConn->Execute(sql2);
            const int w = int(num(rw->Fields()->Item(0)->Value()));
            const QString sqlT = QStringLiteral("select tipz") + where + QStringLiteral(" and ziua = %1").arg(inc.day());
            Host().execLog(sqlT);
            auto rt = DBConn->Execute(sqlT);
            // A month without a calendar row for the first day raises an error, handled by the
            // catch below, rather than reading a value from an empty result. 3021 is the number
            // ADO uses for having no current record.
            if (rt->IsEmpty())
                throw corvalt::Error(3021, QStringLiteral("CalcZilePlatite"),
                                     QStringLiteral("Ziua %1 lipseste din calendarul lunii").arg(inc.day()));
            const int t = int(num(rt->Fields()->Item(0)->Value()));
            // With lucratoare at 1 the first day is unpaid whatever its kind; otherwise it is
            // unpaid only when its tipz is 1.
            if (lucratoare == 1 || t == 1) {
                neplatita = 1;
                // The unpaid day is counted on the employer's side when the certificate has at
                // most five days of tipz 1 and its row is not paid by the insurer alone. With an
                // employer entry, 4 such days give unit 1 and asig 0, while 8 give unit 0 and asig
                // 1. Exactly one of the two is set, so their sum equals neplatita.
                const bool angajator = w <= 5 && !(e == 0 && f >= 1);
                unit = angajator ? 1 : 0;
                asig = angajator ? 0 : 1;
            }
        } else {
            Host().execLog(QStringLiteral("sqlStmt2 = "));
        }
        // Written on both paths, so zeros replace an unpaid day left by an earlier run with other
        // dates.
        setText(QStringLiteral("DBtx_zB(1)"), QString::number(neplatita));
        setText(QStringLiteral("DBtx_zB(9)"), QString::number(unit));
        setText(QStringLiteral("DBtx_zB(10)"), QString::number(asig));
        setText(QStringLiteral("DBtx_zB(7)"), QString::number(p));
        // The amounts follow the new days.
        clcSume();
        // Days paid at a daily base of 0: the clerk is told where the base comes from.
        const mod_FB::FoaieBoala fb = panelFB();
        // fb is read after clcSume has written its results, so the test sees the new base together
        // with the new days. An empty notice means there is nothing to tell and no box appears.
        if (mod_FB::PaysNothingAtBaseZero(fb)) {
            const QString notice = mod_FB::PanelRules(mod_FB::CheckMonth::Current())
                                       .zeroBaseNotice(fb, mod_FB::PanelRules::MonthsInProgram(fb.Marca));
            if (!notice.isEmpty()) {
                wfZorvexInterface::SetTextLCD(QStringLiteral("Baza de calcul zilnica 0"));
                Host().messageBox(notice, kTitle, kInformation);
            }
        }
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("[%1]%2").arg(e.number()).arg(e.description()),
                        QStringLiteral("frm_FB::CalcZilePlatite"));
        Host().messageBox(QStringLiteral("Eroare la calcularea zilelor platite ...\r\r%1 - %2")
                              .arg(e.number())
                              .arg(e.description()),
                          kTitle, kStop);
    }
}

// ---- the panel's certificate ----

namespace {

// A date box's "yyyy-mm-dd", or "" when it holds no valid date.
QString ymdOf(QWidget* w) {
    // A missing control, or one that is not a date box, gives the same empty text as a box with no
    // valid date, so panelFB can read fields without testing for each.
    auto* d = qobject_cast<zenthor::TextDate*>(w);
    if (!d) return QString();
    const QDate q = dateBox(d->CDateYMD());
    return q.isValid() ? q.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

// True for a box that holds nothing but separators or zeros, such as "0000-00-00". Text like
// "2026-00-00" is not empty: it has other digits and so counts as something the clerk typed, even
// though it is no valid date.
bool emptyDateText(const QString& t) {
    QString digits = t;
    digits.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    return digits.isEmpty() || digits.count(QLatin1Char('0')) == digits.size();
}

// An invalid date is not in another month. Callers can therefore test a blank box without it being
// reported or having its days cleared.
bool otherMonth(const QDate& d) {
    return d.isValid() && (d.year() != GCf_A_s || d.month() != GCf_L_s);
}

void box2(const QString& first, const QString& second, int flags = kExclamation) {
    Host().messageBox(first + QStringLiteral("\r\r") + second, kTitle, flags);
}

}  // namespace

// Reads the whole panel into a certificate value without changing anything. The recalculations
// here share one cycle: panelFB, then functions of mod_FB on the value, then putSume or putZile
// back into the boxes. The boxes are the only copy of what is being edited, so a change made to
// the value is lost unless it is written back. A check box that does not exist is read as 0.
mod_FB::FoaieBoala frmC_FB::panelFB() const {
    mod_FB::FoaieBoala fb;
    const auto z = [this](const char* n) { return int16_t(mod_FB::NumarZile(text(QLatin1String(n)))); };
    const auto m = [this](const char* n) { return Currency::fromDouble(modGenerals::ValRegional(text(QLatin1String(n)))); };
    const auto c = [this](const char* n) {
        auto* b = ck(QLatin1String(n));
        return b ? b->Value() : int16_t(0);
    };
    const auto t = [this](const char* n) { return text(QLatin1String(n)); };
    const auto d = [this](const char* n) { return ymdOf(ctl(QLatin1String(n))); };
    fb.Marca = marca();
    // The row's identifier is taken only in action mode 2 and with rcsFB_ on a real row. In other
    // modes it keeps the default, so a certificate being added is not confused with the row the
    // grid happens to stand on.
    if (myActions_ == 2 && rcsFB_ && !rcsFB_->IsEmpty() && !rcsFB_->Eof() && !rcsFB_->Bof())
        fb.Id_FB = int32_t(num(fieldOf(rcsFB_, "Id_FB")));
    fb.CodBoala = tipBoala();
    fb.CodIAS = t("DBtx_CodIAS").trimmed();
    // When the detailed fields are off, or the code box is blank, the code follows from the type,
    // as it does when the certificate is shown.
    if (GCf_CuDetFB < 1 || fb.CodIAS.isEmpty()) fb.CodIAS = mod_FB::GetCodIAS(fb.CodBoala);
    fb.Cod_Diag = t("DBtx_CodDiag");
    fb.Se_CCM = t("DBtx_CMser(0)");
    fb.Nr_CCM = t("DBtx_CMnr(0)");
    fb.D_InFB = d("TxDt_FB(0)");
    fb.D_SfFB = d("TxDt_FB(1)");
    fb.ZBCal = z("DBtx_zBCal");
    fb.ZBCalTotale = z("DBtx_zBCalTotale");
    fb.ZBU = z("DBtx_zBU");
    fb.ZBA = z("DBtx_zBA");
    fb.ZBU50 = z("DBtx_zB(3)");
    fb.ZBUMaj = z("DBtx_zB(4)");
    fb.ZBAMaj = z("DBtx_zB(6)");
    fb.ProcMaj = z("DBtx_PrMaj");
    fb.ZBLNp_unit = z("DBtx_zB(9)");
    fb.ZBLNp_ass = z("DBtx_zB(10)");
    fb.ZBLNp = z("DBtx_zB(1)");
    fb.LBU = m("DBtx_LB(0)");
    fb.LBA = m("DBtx_LB(1)");
    fb.LBU_diferente = m("DBtx_LB(3)");
    fb.LBA_diferente = m("DBtx_LB(4)");
    fb.BazaZil = m("txFm_BazaZil");
    fb.SLuniFB = m("txFm_SLuniFB");
    fb.zClcFB = z("DBtx_zClcFB");
    fb.PrClcFB = z("DBtx_PrClcFB");
    fb.RecalculProcFB = c("DBck_RecalcProcFB");
    // The names cross here: BzZClc is the amount in the txFm_SumaZil box, which the clerk may
    // change, and SumaZilClc is the computed amount beside it. showPanel and putSume use the same
    // pairing.
    fb.BzZClc = m("txFm_SumaZil");
    fb.SumaZilClc = m("txFm_SumaZilClc");
    fb.AccBzZClc = c("DBck_AcceptSZil");
    fb.IntroMan = c("DBck_IntroMan");
    fb.Aviz = c("DBck_Aviz");
    fb.Urg_MC = c("DBck_Urg_mc");
    fb.CC_CFP = c("DBck_CC_CFP");
    fb.InContin = c("DBck_InContin");
    fb.Se_CCMi = t("DBtx_CMser(1)");
    fb.Nr_CCMi = t("DBtx_CMnr(1)");
    fb.Data_CCMi = d("TxDt_CMI(0)");
    fb.Data_CCMi_acordare = d("TxDt_CMI(1)");
    fb.Cod_Urg = t("DBtx_Cod_Urg");
    fb.Cod_Contag = t("DBtx_Cod_Contag");
    // A combo box with a negative code is read as place 0, so the field is never negative.
    fb.LocPrescriere = int16_t(std::max(0, codeOf(DBcb_LocPrescriere->ID())));
    fb.NrAvizMedicExp = t("txFm_NrAvizMedic");
    fb.CNPCopil = t("txtCNPCopil").trimmed();
    fb.DataAcordCM = d("TxDt_Acordarii");
    fb.DataAvizDSP = d("TxDt_AvizDSP");
    fb.ProgramNational = c("DBck_ProgramNational");
    fb.D_PlAsig = d("TxDt_PlAsig");
    fb.EBaza2 = c("DBck_Baza2");
    fb.CodPonU = t("DBtx_CodPonU");
    fb.CodPonA = t("DBtx_CodPonA");
    fb.Neplatita = c("DBck_Neplatita");
    return fb;
}

// Writes the results of ClcSumeFB back. The six amounts are written in every setup and the rest
// only with the detailed fields. Two boxes are left alone when they belong to the clerk: the base
// when it is entered by hand, and the daily amount when the computed one is not accepted.
void frmC_FB::putSume(const mod_FB::FoaieBoala& fb) {
    putLB(fb);
    if (GCf_CuDetFB < 1) return;
    // Uses the decimals the box was given in showPanel, or 2 when the control is not a number box.
    const auto decimals = [this](const char* n) {
        auto* b = qobject_cast<zenthor::TextNrFormat*>(ctl(QLatin1String(n)));
        return b ? int(b->DecimalPlaces()) : 2;
    };
    if (fb.IntroMan == 0)
        setText(QStringLiteral("txFm_BazaZil"), QString::number(fb.BazaZil.toDouble(), 'f', decimals("txFm_BazaZil")));
    setText(QStringLiteral("txFm_SLuniFB"), QString::number(fb.SLuniFB.toDouble(), 'f', decimals("txFm_SLuniFB")));
    setText(QStringLiteral("txFm_SumaZilClc"), QString::number(fb.SumaZilClc.toDouble(), 'f', 2));
    if (fb.AccBzZClc != 0) setText(QStringLiteral("txFm_SumaZil"), QString::number(fb.BzZClc.toDouble(), 'f', 2));
    setText(QStringLiteral("DBtx_PrClcFB"), QString::number(fb.PrClcFB));
}

// Also writes the day counts, for callers that may have changed them; the amounts follow through
// putSume. The two totals are computed from fb and not from the boxes.
void frmC_FB::putZile(const mod_FB::FoaieBoala& fb) {
    setText(QStringLiteral("DBtx_zBU"), QString::number(fb.ZBU));
    setText(QStringLiteral("DBtx_zBA"), QString::number(fb.ZBA));
    setText(QStringLiteral("DBtx_zB(7)"), QString::number(fb.ZilePlatite()));
    setText(QStringLiteral("DBtx_zB(8)"), QString::number(fb.ZileMajorate()));
    putSume(fb);
}

// The episode's days, the percentage and the amounts after a change of its dates.
void frmC_FB::recalcEpisod() {
    mod_FB::FoaieBoala fb = panelFB();
    // The order is fixed: the episode's total days choose the row from which setProcent takes the
    // percentage, and ClcSumeFB works with that percentage. Any other order would compute amounts
    // from the previous episode length.
    fb.ZBCalTotale = mod_FB::ClcZCalTotaleFB(fb);
    setProcent(fb);
    mod_FB::ClcSumeFB(fb);
    setText(QStringLiteral("DBtx_zBCalTotale"), QString::number(fb.ZBCalTotale));
    putSume(fb);
}

// A date box set again from its own date (emptied when it holds none); its date.
QDate frmC_FB::renormalize(const QString& name) {
    auto* d = qobject_cast<zenthor::TextDate*>(ctl(name));
    // An invalid date is returned both here and for a box holding no date, so the caller cannot
    // tell the two apart.
    if (!d) return QDate();
    const QDate own = dateBox(d->CDateYMD());
    putDate(d, own.isValid() ? own.toString(QStringLiteral("yyyy-MM-dd")) : QStringLiteral("0000-00-00"));
    return own;
}

// Recomputes the amounts from the boxes as they stand. It does not call setProcent or count the
// episode's days, so a handler that changes dates needs recalcEpisod or the longer sequence in
// leaveDataFB.
void frmC_FB::clcSume() {
    mod_FB::FoaieBoala fb = panelFB();
    mod_FB::ClcSumeFB(fb);
    putSume(fb);
}

// Replaces the percentage in fb only while the recalculation box is ticked and the window is not
// in the archive. Otherwise fb keeps the percentage panelFB read from the box, which is how the
// clerk's own figure survives a change of dates. fb.ZBCalTotale must be current, as it helps
// choose the row.
void frmC_FB::setProcent(mod_FB::FoaieBoala& fb) const {
    if (ck(QStringLiteral("DBck_RecalcProcFB"))->Value() == 1 && !InArh)
        fb.PrClcFB = mod_FB::ProcentFB(mod_FB::RandFB(fb.CodBoala, fb.Aviz, fb.Urg_MC, fb.ZBCalTotale));
}

// ---- leaving the panel's fields ----

void frmC_FB::onFocusLeave(QWidget* old, QWidget* now) {
    // Nothing is recalculated while the panel is not being edited, is loading or is hidden.
    // inHandler_ blocks re-entry: a message box opened by one of the handlers moves the focus
    // itself, which would start this method again halfway through.
    if (!editing() || inHandler_ || loading_ || !fr_Boli->isVisible()) return;
    // Focus may sit in an inner editor of a box, so a field is compared with its descendants too.
    // Moving between parts of the same box is neither leaving nor entering. With a null now, a
    // field that held the focus counts as left.
    const auto inside = [](QWidget* w, QWidget* of) { return w && of && (w == of || of->isAncestorOf(w)); };
    const auto left = [&](const char* n) {
        QWidget* c = ctl(QLatin1String(n));
        return inside(old, c) && !inside(now, c);
    };
    const auto entered = [&](const char* n) {
        QWidget* c = ctl(QLatin1String(n));
        return inside(now, c) && !inside(old, c);
    };
    inHandler_ = true;
    try {
        // These day counts need no rule of their own: each is tidied to a number, then the totals
        // and amounts are refreshed.
        for (const char* n : {"DBtx_zBCal", "DBtx_zB(1)", "DBtx_zB(3)", "DBtx_zB(4)", "DBtx_zB(6)", "DBtx_zB(9)",
                              "DBtx_zB(10)"})
            if (left(n)) editZile(QLatin1String(n));
        // The flag tells editZilePlatite which of the two paid-day boxes was left: true for the
        // employer's, false for the insurer's.
        if (left("DBtx_zBU")) editZilePlatite(true);
        if (left("DBtx_zBA")) editZilePlatite(false);
        if (left("DBtx_PrMaj")) editProcMaj();
        // A new base first changes the computed daily amount. This is written with putSume before
        // editZile runs, because editZile reads the panel afresh. The empty name asks for the
        // checks and amounts without tidying a day box.
        if (left("txFm_BazaZil")) {
            if (GCf_CuDetFB > 0) {
                mod_FB::FoaieBoala fb = panelFB();
                mod_FB::ClcSumaZil(fb);
                putSume(fb);
            }
            editZile(QString());
        }
        if (left("DBtx_zClcFB") || left("txFm_SLuniFB") || left("txFm_SumaZil")) clcSume();
        if (left("TxDt_FB(0)")) leaveDataFB(0);
        if (left("TxDt_FB(1)")) leaveDataFB(1);
        for (const char* n : {"TxDt_Acordarii", "TxDt_CMI(0)", "TxDt_CMI(1)"})
            if (left(n)) leaveDataAcord(QLatin1String(n));
        if (left("TxDt_PlAsig")) leavePlAsig();
        for (const char* n : {"DBtx_CMser(0)", "DBtx_CMnr(0)", "DBtx_CMser(1)", "DBtx_CMnr(1)"}) {
            // Trimming on entry means the clerk starts from text without the padding a stored
            // value may carry.
            if (entered(n)) setText(QLatin1String(n), text(QLatin1String(n)).trimmed());
            if (left(n)) {
                // The episode follows the series and number.
                mod_FB::FoaieBoala fb = panelFB();
                mod_FB::RecalculeazaFB(fb);
                setText(QStringLiteral("DBtx_zBCalTotale"), QString::number(fb.ZBCalTotale));
                putSume(fb);
            }
        }
        // The check box with the focus takes the highlight colour.
        for (auto* b : fr_Boli->findChildren<fernholt::DBCheckBox*>()) {
            const bool in = inside(now, b), out = inside(old, b);
            // A box whose state did not change keeps its palette, so at most the box being left
            // and the one being entered are repainted.
            if (in == out) continue;
            QPalette p = b->palette();
            p.setColor(QPalette::Window, in ? palette().color(QPalette::Highlight) : palette().color(QPalette::Window));
            b->setPalette(p);
            b->setAutoFillBackground(true);
        }
        if (entered("DBtx_PrMaj"))
            if (auto* e = tx(QStringLiteral("DBtx_PrMaj"))->findChild<QLineEdit*>()) e->selectAll();
        // Entering one of the fields that depend on earlier months brings up the actions for
        // earlier certificates and for the bases. Leaving the field does not hide them here.
        if (entered("DBtx_zClcFB") || entered("txFm_SLuniFB")) {
            setVisibleAction("actFBant", true);
            setVisibleAction("actBazeCAS", true);
        }
        if (entered("txFm_BazaZil")) {
            setVisibleAction("actBazeCAS", true);
            setVisibleAction("actFBant", GCf_CuDetFB > 0);
        }
    } catch (const corvalt::Error& e) {
        // An error in a handler is logged without a message to the clerk, and the steps after the
        // failing one are skipped for this focus change.
        Host().logError(e.numberAndDescription(), QStringLiteral("frm_FB::Validate"));
    }
    // Lowered after the catch and not inside the try, so that a logged error does not leave the
    // panel deaf to later focus changes and clicks.
    inHandler_ = false;
}

// Checks the day counts against each other and reports on the status line only; a broken rule does
// not stop the clerk. It also rewrites three derived boxes. The unpaid days are the sum of boxes 9
// and 10, so with 1 and 0 there, a 3 typed into box 1 turns back into 1.
void frmC_FB::statusInegalitati() {
    const auto z = [this](const char* n) { return mod_FB::NumarZile(text(QLatin1String(n))); };
    const int16_t r = mod_FB::VerifInegalitatiFB(z("DBtx_zBCal"), z("DBtx_zB(9)") + z("DBtx_zB(10)"), z("DBtx_zBU"),
                                                 z("DBtx_zB(3)"), z("DBtx_zB(4)"), z("DBtx_zBA"), z("DBtx_zB(6)"), nullptr);
    setText(QStringLiteral("DBtx_zB(7)"), QString::number(z("DBtx_zBU") + z("DBtx_zBA")));
    setText(QStringLiteral("DBtx_zB(8)"), QString::number(z("DBtx_zB(4)") + z("DBtx_zB(6)")));
    setText(QStringLiteral("DBtx_zB(1)"), QString::number(z("DBtx_zB(9)") + z("DBtx_zB(10)")));
    wfZorvexInterface::SetTextLCD(r > 0 ? QStringLiteral("ATENTIE - incorectitudine in date, inegalitati nerespectate...")
                                        : QStringLiteral("inegalitati respectate..."));
}

// The text is first replaced by the number NumarZile finds in it. The status check must come
// before clcSume, because it rewrites the unpaid-day total that clcSume then reads from the panel.
void frmC_FB::editZile(const QString& name) {
    if (!name.isEmpty()) setText(name, QString::number(mod_FB::NumarZile(text(name))));
    statusInegalitati();
    clcSume();
}

// Runs after the clerk leaves one of the two paid-day boxes; unitate is true for the employer's.
// It may change both boxes, as the days of one side limit the other.
void frmC_FB::editZilePlatite(bool unitate) {
    const QString left = unitate ? QStringLiteral("DBtx_zBU") : QStringLiteral("DBtx_zBA");
    const QDate inc = dateBox(text(QStringLiteral("TxDt_FB(0)")));
    const QDate sf = dateBox(text(QStringLiteral("TxDt_FB(1)")));
    // If a certificate date lies in another month, no days can be paid here: a count other than 0
    // clears both day boxes, their total and the six amounts, and the rest is skipped. Blank dates
    // do not trigger this, since otherMonth is false for them.
    if ((otherMonth(inc) || otherMonth(sf)) && mod_FB::NumarZile(text(left)) != 0) {
        for (const char* n : {"DBtx_zBA", "DBtx_zBU", "DBtx_zB(7)"}) setText(QLatin1String(n), QStringLiteral("0"));
        for (int i = 0; i < 6; ++i) setText(el("DBtx_LB", i), money(Currency()));
        return;
    }
    setText(QStringLiteral("DBtx_zBCal"), QString::number(mod_FB::NumarZile(text(QStringLiteral("DBtx_zBCal")))));
    setText(left, QString::number(mod_FB::NumarZile(text(left))));
    // In timekeeping mode 2 the paid days are fitted to the working days counted from the
    // calendar. Which boxes are open and which was just left are passed on so the adjustment knows
    // what it may change. The corrected numbers are in the boxes before any message is shown.
    if (GCf_CuPontZi == 2) {
        const mod_FB::FoaieBoala fb = panelFB();
        const int16_t w = mod_FB::ClcZileLucrFB(fb, rcsCaLun_);
        const mod_FB::ZilePotrivite r =
            mod_FB::PotrivesteZilePlatite(fb.ZBU, fb.ZBA, w, tx(QStringLiteral("DBtx_zBU"))->isEnabled(),
                                          tx(QStringLiteral("DBtx_zBA"))->isEnabled(), unitate);
        setText(QStringLiteral("DBtx_zBU"), QString::number(r.zbu));
        setText(QStringLiteral("DBtx_zBA"), QString::number(r.zba));
        for (const mod_FB::CasetaFB& b : r.casete) Host().messageBox(b.text, kTitle, b.flags);
    }
    statusInegalitati();
    clcSume();
}

// The majoration percentage is tidied by the same NumarZile as the day counts, so it too ends up
// as a plain whole number before the amounts are computed.
void frmC_FB::editProcMaj() {
    setText(QStringLiteral("DBtx_PrMaj"), QString::number(mod_FB::NumarZile(text(QStringLiteral("DBtx_PrMaj")))));
    clcSume();
}

// Ticking only opens the base box and leaves its figure as a starting point. Clearing it
// recomputes at once: panelFB now reads IntroMan as 0, so putSume is free to write over the base
// the clerk had typed.
void frmC_FB::introManClick() {
    if (!editing() || inHandler_) return;
    const bool on = ck(QStringLiteral("DBck_IntroMan"))->Value() != 0;
    enable(QStringLiteral("txFm_BazaZil"), on);
    if (!on) clcSume();
}

// Accepting closes the box, copies the computed daily amount into it and recalculates. Refusing
// only opens the box with its present figure; the amounts follow when the clerk leaves it, through
// onFocusLeave. The copy must come before clcSume, which reads the accepted amount from that box.
void frmC_FB::acceptClick() {
    if (!editing() || inHandler_) return;
    const bool on = ck(QStringLiteral("DBck_AcceptSZil"))->Value() != 0;
    enable(QStringLiteral("txFm_SumaZil"), !on);
    if (on) {
        setText(QStringLiteral("txFm_SumaZil"), text(QStringLiteral("txFm_SumaZilClc")));
        clcSume();
    }
}

// Acts on ticking alone: the paid days go to 0 and the amounts follow. Clearing the tick does not
// bring the former days back, so they have to be entered or counted again.
void frmC_FB::neplatitaClick() {
    if (!editing() || inHandler_ || ck(QStringLiteral("DBck_Neplatita"))->Value() == 0) return;
    setText(QStringLiteral("DBtx_zBU"), QStringLiteral("0"));
    setText(QStringLiteral("DBtx_zBA"), QStringLiteral("0"));
    clcSume();
}

// The paid days after a change of the dates, in daily timekeeping mode 2.
void frmC_FB::zilePlatiteDupaDate(mod_FB::FoaieBoala& fb) {
    // Changes fb and writes nothing to the panel, so the caller must recompute the amounts and
    // call putZile. Other timekeeping modes, or a certificate without calendar days, leave the
    // paid days as they are.
    if (GCf_CuPontZi != 2 || fb.ZBCal <= 0) return;
    // The 252 edition splits the days afresh each time. Otherwise they are checked only when they
    // disagree with the calendar: 8 working days against 5 plus 3 are left alone, while against 5
    // plus 5 they go to VerifZilePlatite.
    if (mod_FB::Editie252()) {
        mod_FB::ImparteZilePlatite(fb, rcsCaLun_);
    } else if (mod_FB::ClcZileLucrFB(fb, rcsCaLun_) != fb.ZBU + fb.ZBA) {
        mod_FB::VerifZilePlatite(fb, tx(QStringLiteral("DBtx_zBU"))->isEnabled(),
                                 tx(QStringLiteral("DBtx_zBA"))->isEnabled(), rcsCaLun_);
    }
}

// Runs when the start (i is 0) or the end (i is 1) of the certificate is left. The box is
// normalized first, so that panelFB reads the same date that is passed on to the check.
void frmC_FB::leaveDataFB(int i) {
    const QString box = el("TxDt_FB", i);
    const QDate own = renormalize(box);
    mod_FB::FoaieBoala fb = panelFB();
    // Dates that cannot stand are named to the clerk. An end before the start is mended
    // where it was typed: the box keeps the focus and the days stay as they were; a date
    // of another month has its days counted below as ever.
    using Verdict = mod_FB::CertificateChecks::DatesVerdict;
    // When the dates are out of order the method ends here and no count is touched. The return of
    // the focus is queued with the box as its context, so it is dropped if the box is destroyed
    // before then.
    if (mod_FB::CertificateChecks(mod_FB::CheckMonth::Current(), mod_FB::BoxAnswers()).datesLeft(fb, own) ==
        Verdict::OutOfOrder) {
        // After the box has closed and given the window its focus back.
        if (QWidget* w = ctl(box)) QTimer::singleShot(0, w, [this, box] { focusInto(box); });
        return;
    }
    // Each step feeds the next: calendar days, episode days, percentage, amounts, paid days. The
    // amounts are computed a second time because zilePlatiteDupaDate may have changed the paid
    // days they depend on. Nothing reaches the boxes until the whole chain is done.
    fb.ZBCal = mod_FB::ClcZCalFB(fb.D_InFB, fb.D_SfFB);
    fb.ZBCalTotale = mod_FB::ClcZCalTotaleFB(fb);
    setProcent(fb);
    mod_FB::ClcSumeFB(fb);
    zilePlatiteDupaDate(fb);
    mod_FB::ClcSumeFB(fb);
    setText(QStringLiteral("DBtx_zBCal"), QString::number(fb.ZBCal));
    setText(QStringLiteral("DBtx_zBCalTotale"), QString::number(fb.ZBCalTotale));
    putZile(fb);
    // A blank grant date is filled in from the start date. Both tests are needed: an invalid date
    // such as "2026-13-45" also reads as empty in fb, but its box still holds what the clerk typed
    // and must not be overwritten.
    if (fb.DataAcordCM.isEmpty() && emptyDateText(text(QStringLiteral("TxDt_Acordarii"))))
        setText(QStringLiteral("TxDt_Acordarii"), fb.D_InFB.isEmpty() ? QStringLiteral("0000-00-00") : fb.D_InFB);
}

// The two dates of the initial certificate are normalized, while the grant date keeps its text as
// typed. All three lead to a recount of the episode and with it of the percentage and the amounts.
void frmC_FB::leaveDataAcord(const QString& name) {
    if (name != QLatin1String("TxDt_Acordarii")) {
        renormalize(name);
    }
    recalcEpisod();
}

// Settles the date from which the insurer pays. What is allowed depends on who pays for this row
// of the table: if the insurer alone pays, the date must be the certificate's start; otherwise it
// may be blank or lie within the certificate. A date that breaks the rule is explained to the
// clerk and replaced, and then the paid days are worked out again.
void frmC_FB::leavePlAsig() {
    auto* d = qobject_cast<zenthor::TextDate*>(ctl(QStringLiteral("TxDt_PlAsig")));
    if (!d || !d->isEnabled()) return;
    mod_FB::FoaieBoala fb = panelFB();
    const size_t rand = size_t(mod_FB::RandFB(fb.CodBoala, fb.Aviz, fb.Urg_MC, fb.ZBCalTotale));
    const bool e = GCf_PrFB[1][rand] > 0, a = GCf_PrFB[2][rand] > 0;
    // The typed text is kept because the box is rewritten just below. After that an invalid date
    // and an empty box would both show zeros, and the messages need to tell them apart.
    const QString typed = d->CDateYMD();
    const QDate plAsig = dateBox(typed);
    const bool empty = emptyDateText(typed);
    putDate(d, plAsig.isValid() ? plAsig.toString(QStringLiteral("yyyy-MM-dd")) : QStringLiteral("0000-00-00"));
    const QDate inc = dateBox(text(QStringLiteral("TxDt_FB(0)")));
    const QDate sf = dateBox(text(QStringLiteral("TxDt_FB(1)")));
    const QString anulez = QStringLiteral("Se anuleaza data de inceput a platii de catre asigurari.");
    // This branch covers every case except payment by the insurer alone. The first rule broken
    // gives the message, and the date is then emptied. A blank box breaks none of the first three
    // rules: the first excludes it by name, and the next two need a valid date.
    if (!(!e && a)) {
        QString first, second = anulez;
        if (!plAsig.isValid() && !empty) {
            first = QStringLiteral("Data de inceput a platii de catre asigurari invalida ...");
        } else if (otherMonth(plAsig)) {
            first = QStringLiteral("Atentie, data de inceput a platii de catre asigurari nu e in luna de lucru ...");
        } else if (inc.isValid() && sf.isValid() && plAsig.isValid() && (plAsig < inc || plAsig > sf)) {
            first = QStringLiteral(
                "Atentie, data de inceput a platii de catre asigurari nu e in intervalul foii de boala ...");
        } else if (e && !a && inMonth(plAsig)) {
            first = QStringLiteral("Aceasta foaie de boala nu poate fi platita de asigurari ...");
            second = QStringLiteral("Se anuleaza data de inceput a platii de asigurari.");
        }
        if (!first.isEmpty()) {
            box2(first, second);
            putDate(d, QStringLiteral("0000-00-00"));
        }
    } else {
        const QString autocompl = QStringLiteral("Daca e completata data de inceput, se autocompleteaza.");
        // The typed text is compared with the text of the start box. With a start of 10 June and
        // 12 June typed, the clerk is told of the difference and the box gets 10 June. If the
        // start itself is blank, the box is set to zeros.
        const bool same = typed == text(QStringLiteral("TxDt_FB(0)")) && plAsig.isValid();
        if (!same) {
            box2(empty ? QStringLiteral("Aceasta foaie de boala poate fi platita numai de asigurari ...")
                       : QStringLiteral("Data platii de asigurari difera de cea de inceput ..."),
                 autocompl);
            putDate(d, inc.isValid() ? inc.toString(QStringLiteral("yyyy-MM-dd")) : QStringLiteral("0000-00-00"));
        }
    }
    // The panel is read again, as the date may have been emptied or replaced since the first
    // reading and the division of the days may depend on it.
    fb = panelFB();
    zilePlatiteDupaDate(fb);
    mod_FB::ClcSumeFB(fb);
    putZile(fb);
}

// Opens or closes the four fields of the initial certificate. Ticking does not recalculate, since
// the values may still be missing; the episode is recounted when the clerk leaves one of the
// fields.
void frmC_FB::continClick() {
    if (!editing() || inHandler_) return;
    const bool on = ck(QStringLiteral("DBck_InContin"))->Value() != 0;
    const char* const initial[] = {"DBtx_CMser(1)", "DBtx_CMnr(1)", "TxDt_CMI(0)", "TxDt_CMI(1)"};
    for (const char* n : initial) enable(QLatin1String(n), on);
    if (on) {
        // On a certificate being edited, ticking again restores the initial certificate stored in
        // the row, so a tick cleared by mistake loses nothing that was saved. In other modes there
        // is no row to restore from and the boxes stay as they are.
        if (myActions_ == 2 && rcsFB_ && !rcsFB_->IsEmpty() && !rcsFB_->Eof() && !rcsFB_->Bof()) {
            const auto t = [this](const char* c) {
                const Value v = fieldOf(rcsFB_, c);
                return v.isNull() ? QString() : v.toText().trimmed();
            };
            const auto dt = [this](const char* c) {
                const QString v = mod_FB::TextData(fieldOf(rcsFB_, c));
                return v.isEmpty() ? QStringLiteral("0000/00/00") : v;
            };
            setText(QStringLiteral("DBtx_CMser(1)"), t("Se_CCMi"));
            setText(QStringLiteral("DBtx_CMnr(1)"), t("Nr_CCMi"));
            setText(QStringLiteral("TxDt_CMI(0)"), dt("Data_CCMi"));
            setText(QStringLiteral("TxDt_CMI(1)"), dt("Data_CCMi_acordare"));
        }
        return;
    }
    // Without the tick there is no initial certificate, so its fields are emptied before the
    // recount. Were they left filled, recalcEpisod would still read them from the panel.
    setText(QStringLiteral("DBtx_CMser(1)"), QString());
    setText(QStringLiteral("DBtx_CMnr(1)"), QString());
    setText(QStringLiteral("TxDt_CMI(0)"), QStringLiteral("0000-00-00"));
    setText(QStringLiteral("TxDt_CMI(1)"), QStringLiteral("0000-00-00"));
    recalcEpisod();
}

// The percentage follows the type while its box is ticked: ticking it closes the box
// and, in the working month, brings back the episode's percentage and the amounts;
// clearing it opens the box for the clerk's own percentage, which then stays.
void frmC_FB::recalcProcClick() {
    if (!editing() || inHandler_) return;
    // The amounts are left alone when the tick is cleared: the present percentage stays in the box
    // until the clerk changes it.
    if (ck(QStringLiteral("DBck_RecalcProcFB"))->Value() == 0) {
        if (!InArh) enable(QStringLiteral("DBtx_PrClcFB"), true);
        return;
    }
    enable(QStringLiteral("DBtx_PrClcFB"), false);
    if (InArh) return;
    mod_FB::FoaieBoala fb = panelFB();
    // RecalculeazaFB works on the value alone, so the episode's days and the amounts have to be
    // written back here, as is done after a change of series or number.
    mod_FB::RecalculeazaFB(fb, true);
    setText(QStringLiteral("DBtx_zBCalTotale"), QString::number(fb.ZBCalTotale));
    putSume(fb);
}

// ---- the bases ----

void frmC_FB::ShowFormBazaCAS() {
    // A negative action mode means no bases window at all.
    if (myActions_ < 0) return;
    const QString proc = QStringLiteral("Corvalt_RecalculBazeCAS");
    try {
        // The recalculation procedure is optional: where the database does not have it, the window
        // opens on the bases as they are. A failure is only logged, and the window still opens.
        if (stravon::Dialect::ObjectExists(*DBConn, proc)) {
            stravon::RoutineArgs a = {Value(int32_t(CCod_Unit)), Value(marca())};
            stravon::CallProcedure(DBConn, proc, a);
        }
    } catch (const corvalt::Error& e) {
        Host().logError(e.numberAndDescription(), QStringLiteral("frm_FB::ShowFormBazaCAS"));
    }
    // The type and the Aviz tick come from the panel while editing, because they may differ from
    // the stored row, and from the row otherwise. With neither available both stay 0.
    int16_t tip = 0, aviz = 0;
    if (editing()) {
        tip = tipBoala();
        aviz = ck(QStringLiteral("DBck_Aviz"))->Value();
    } else if (rcsFB_ && !rcsFB_->IsEmpty() && !rcsFB_->Eof() && !rcsFB_->Bof()) {
        tip = int16_t(num(fieldOf(rcsFB_, "CodBoala")));
        aviz = int16_t(num(fieldOf(rcsFB_, "Aviz")));
    }
    frmC_BzCAS w;
    // The first number is the type only while editing and -1 otherwise, which tells the window
    // apart from a mere look at the bases; the type itself still follows as the next argument. If
    // FormInit refuses, nothing is shown.
    if (w.FormInit(this, editing() ? tip : int16_t(-1), tip, aviz)) w.ShowModal(this);
}

}  // namespace corvalt::time::timesick

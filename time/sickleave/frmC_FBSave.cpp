// The sick-leave window's certificate edits: adding, changing, giving up and
// deleting a certificate, and its checks and save.
#include "time/sickleave/frmC_FB.h"

#include <QApplication>
#include <QDate>
#include <QGroupBox>
#include <QScopedValueRollback>

#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include "controls/grid/DBGrid.h"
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
#include "shell/modApp.h"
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
#include "time/sickleave/ZileFBPlatite.h"
#include "time/sickleave/mod_FB.h"

using corvalt::Currency;
using corvalt::Value;

namespace timesick {

using namespace fbform;

// ---- adding, changing, deleting ----

void frmC_FB::AddFB() {
    const QScopedValueRollback<bool> quiet(inHandler_, true);  // the panel is being filled, not edited
    try {
        myActions_ = 1;
        SetModeColors();
        const mod_FB::FoaieBoala fb = mod_FB::InitFBNoua(marca());
        for (const Ctl& p : kPanel) enable(QLatin1String(p.name), true);
        showPanel(fb);
        for (const char* n : {"TxDt_FB(0)", "TxDt_FB(1)", "DBtx_LB(3)", "DBtx_LB(4)", "DBck_ProgramNational",
                              "DBtx_zB(9)", "DBtx_zB(10)", "TxDt_PlAsig"})
            enable(QLatin1String(n), true);
        enable(QStringLiteral("DBtx_LB(5)"), false);
        for (const char* n : {"DBtx_zB(9)", "DBtx_zB(10)", "DBtx_zB(1)"}) setText(QLatin1String(n), QStringLiteral("0"));
        enable(QStringLiteral("DBtx_zB(1)"), false);
        enable(QStringLiteral("DBck_Aviz"), false);
        enable(QStringLiteral("DBck_Urg_mc"), false);
        if (GCf_CuDetFB > 0) {
            ck(QStringLiteral("DBck_IntroMan"))->setValue(0);
            ck(QStringLiteral("DBck_Neplatita"))->setValue(0);
            enable(QStringLiteral("txFm_BazaZil"), false);
        }
        fr_Boli->show();
        FitFormHeight();
        DBtx_Marca->setEnabled(false);
        DBgr_FB->setEnabled(false);
        DBtx_Nume->setEnabled(false);
        FormBars(1);
        DBcb_TipBoala->setEnabled(true);
        DBcb_LocPrescriere->setEnabled(true);
        DBcb_LocPrescriere->setID(Value(int32_t(1)));
        DBcb_TipBoala->setFocus();
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("[%1]%2").arg(e.number()).arg(e.description()), QStringLiteral("frm_FB::AddFB"));
    }
}
void frmC_FB::ModFB() {
    if (!rcsFB_ || rcsFB_->IsEmpty() || rcsFB_->Eof() || rcsFB_->Bof()) return;
    const QScopedValueRollback<bool> quiet(inHandler_, true);
    try {
        const bool write = canWrite() && !InArh;
        myActions_ = write ? 2 : 0;
        SetModeColors();
        fr_Boli->show();
        FitFormHeight();
        DBtx_Marca->setEnabled(false);
        DBgr_FB->setEnabled(false);
        DBtx_Nume->setEnabled(false);
        if (write)
            for (const Ctl& p : kPanel) enable(QLatin1String(p.name), true);
        ShowFBInPanel();
        if (write) {
            for (const char* n : {"DBtx_zB(1)", "DBtx_zB(7)", "DBtx_LB(2)", "DBtx_LB(5)", "txFm_SumaZil",
                                  "txFm_SumaZilClc", "DBtx_CodIAS"})
                enable(QLatin1String(n), false);
        } else {
            LockFieldsFB();
        }
        myActions_ = 2;
        FormBars(2);
        if (!write) {
            wfZorvexInterface::SetTextLCD(QStringLiteral("Vizualizare"));
            fr_Boli->show();
        }
        (write ? static_cast<QWidget*>(DBcb_TipBoala) : static_cast<QWidget*>(ck_Focus))->setFocus();
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("[%1]%2").arg(e.number()).arg(e.description()), QStringLiteral("frm_FB::ModFB"));
    }
}

void frmC_FB::RenuntFB() {
    if (wfCommon::MsgBoxEx(QStringLiteral("Doriti sa renuntati la modificari ?"), QString(), kQuestionNoDefault,
                           kTitle) != kIdYes)
        return;
    const QScopedValueRollback<bool> quiet(inHandler_, true);
    DBgr_FB->setRedraw(false);
    ClcTotaluriFB();
    DBgr_FB->setRedraw(true);
    fr_Boli->hide();
    myActions_ = 0;
    FitFormHeight();
    SetModeColors();
    FormBars(0);
    enable(QStringLiteral("TxDt_FB(0)"), false);
    enable(QStringLiteral("TxDt_FB(1)"), false);
    DBgr_FB->setEnabled(true);
    DBtx_Marca->setEnabled(true);
    DBtx_Nume->setEnabled(true);
    DBgr_FB->setFocus();
}

void frmC_FB::DelFB() {
    if (!rcsFB_ || rcsFB_->IsEmpty() || rcsFB_->Eof() || rcsFB_->Bof()) return;
    FormBars(3);
    const mod_FB::FoaieBoala fb = mod_FB::CitesteFB(rcsFB_);
    auto col = [this](const char* n) {
        const Value v = fieldOf(rcsFB_, n);
        return v.isNull() ? QString() : v.toText().trimmed();
    };
    QString details;
    const QString tip = DBcb_TipBoala->ListItems().isEmpty() ? QString() : [&] {
        for (const auto& [id, t] : tipuriFB_)
            if (codeOf(id) == fb.CodBoala) return t;
        return QString::number(fb.CodBoala);
    }();
    if (GCf_CuDetFB == 1) {
        details = tip + QStringLiteral(", cod indemnizatie ") + col("CodIAS") + QStringLiteral(" zile: calendaristice=") +
                  col("ZBCal") + QStringLiteral(" / lucratoare neplatite=") + col("ZBLNp") +
                  QStringLiteral("\r platite de: angajator=") + col("ZBU") + QStringLiteral(" cu ") + col("LBU") +
                  QStringLiteral(" / asigurari=") + col("ZBA") + QStringLiteral(" cu ") + col("LBA") +
                  QStringLiteral(" ?");
    } else if (GCf_CuDetFB == 0) {
        details = tip + QStringLiteral(" zile: calendaristice=") + col("ZBCal") +
                  QStringLiteral(" / lucratoare neplatite=") + col("ZBLNp") + QStringLiteral("\r platite de: angajator=") +
                  col("ZBU") + QStringLiteral(" cu ") + col("LBU") + QStringLiteral(" / asigurari = ") + col("ZBA") +
                  QStringLiteral(" cu ") + col("LBA") + QStringLiteral(" ?");
    }
    if (wfCommon::MsgBoxEx(QStringLiteral("Stergeti foaia de boala selectata ?\r\r") + details, QString(),
                           kQuestionNoDefault, QStringLiteral("ATENTIE")) != kIdYes)
        return;
    if (wfCommon::MsgBoxEx(QStringLiteral("Sigur stergeti foaia de boala selectata ?\r\r") + details, QString(),
                           kQuestionNoDefault, QStringLiteral("ATENTIE")) != kIdYes) {
        wfZorvexInterface::SetTextLCD(QStringLiteral("Vizualizare"));
        return;
    }
    const auto fail = [this](const QString& numberAndText) {
        Host().logError(QStringLiteral("[") + numberAndText.section(QStringLiteral(" - "), 0, 0) +
                            QStringLiteral("]") + numberAndText.section(QStringLiteral(" - "), 1),
                        QStringLiteral("frm_FB::DelFB"));
        // The frame shows the totals of the rows that stay in the grid.
        writeTotals(mod_FB::ClcTotaluriFB(rcsFB_, storedICop()));
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la stergerea foii de boala ...\r\r") + numberAndText, QString(),
                           kStop, kTitle);
    };
    // The totals the employee keeps once the certificate is gone, written to the
    // frame for the statement that stores them.
    DBgr_FB->setRedraw(false);
    writeTotals(mod_FB::ClcTotaluriFB(rcsFB_, storedICop(), fb, fb.Id_FB));
    const QString totals = ModSQLs::UpdCorvaltFB();
    if (totals.isEmpty()) {
        // The builder has shown its box; nothing was run.
        writeTotals(mod_FB::ClcTotaluriFB(rcsFB_, storedICop()));
        DBgr_FB->setRedraw(true);
        return;
    }
    QString error;
    const QString del = mod_FB::SqlStergeFB(fb.Id_FB);
    modApp::WriteExecLog(del);
    if (!ModSQLs::ExecuteInTransaction(*DBConn, {del, totals}, &error)) {
        DBgr_FB->setRedraw(true);
        fail(error);
        return;
    }
    try {
        rcsFB_->Delete();
        if (!rcsFB_->IsEmpty()) {
            rcsFB_->MoveNext();
            if (rcsFB_->Eof()) rcsFB_->MoveLast();
        }
    } catch (const corvalt::Error& e) {
        Host().logError(e.numberAndDescription(), QStringLiteral("frm_FB::DelFB"));
    }
    // The stored pair now is the one just written.
    if (rcsAng_ && !rcsAng_->IsEmpty()) {
        rcsAng_->Fields()->Item(QStringLiteral("ZB_iCop"))->setValue(Value(int32_t(num(Value(text(el("DBtx_zBT", 8)))))));
        rcsAng_->Fields()->Item(QStringLiteral("LB_iCop"))->setValue(Value(num(Value(text(el("DBtx_LBT", 3))))));
    }
    ClcTotaluriFB();
    DBgr_FB->setRedraw(true);
    DBgr_FB->Refresh();
    wfZorvexInterface::SetTextLCD(QStringLiteral("Foaia de boala a fost stearsa..."));
    if (rcsFB_->IsEmpty() || rcsFB_->Eof() || rcsFB_->Bof()) {
        setVisibleAction("actDelFB", false);
        setVisibleAction("actModFB", false);
    }
}

// ---- the save ----

void frmC_FB::ValidFB() {
    if (!editing() || InArh) return;
    QString focus;
    bool ok = false;
    try {
        ok = validFB(focus);
    } catch (const corvalt::Error& e) {
        DBgr_FB->setRedraw(true);
        Host().logError(QStringLiteral("Eroare frm_FB::ValidFB - "),
                        QStringLiteral("[%1] - %2").arg(e.number()).arg(e.description()));
        Host().messageBox(QStringLiteral("Eroare Ofrm_FB::ValidFB\r\r%1 - %2").arg(e.number()).arg(e.description()),
                          kTitle, kStop);
    }
    if (!ok && !focus.isEmpty())
        if (QWidget* w = ctl(focus)) w->setFocus();
}

namespace {

// The first of the certificate's data the sick-leave declaration needs that it lacks,
// named for the clerk; empty when it has them all. A certificate of code "00" (its own,
// or its type's when it has none) has no series and number.
QString lipsaPtDeclaratie(const mod_FB::FoaieBoala& fb) {
    const bool fara = mod_FB::CodIASEfectiv(fb.CodIAS.trimmed(), fb.CodBoala).trimmed() == QLatin1String("00");
    const struct {
        const char* caption;
        bool lacks;
    } boxes[] = {
        {"data de inceput", !dateBox(fb.D_InFB).isValid()},
        {"data de sfarsit", !dateBox(fb.D_SfFB).isValid()},
        {"data acordarii", !dateBox(fb.DataAcordCM).isValid()},
        {"seria certificatului", !fara && fb.Se_CCM.trimmed().isEmpty()},
        {"numarul certificatului", !fara && fb.Nr_CCM.trimmed().isEmpty()},
    };
    for (const auto& b : boxes)
        if (b.lacks) return QLatin1String(b.caption);
    return QString();
}

// Where the clerk types what the simple level has no box for.
const QString kLaNivelDetaliat = QStringLiteral(
    "Foile de boala nedetaliate nu au aceasta caseta: bifati \"Foile de boala se detaliaza :\" in \"Parametri "
    "generali\", grupul \"Baze de calcul foi de boala\", si introduceti foaia de boala detaliat.");

// The refusal of a certificate that lacks, as it will be kept, what the save at the
// detailed level requires of it: its dates, series and number, its indemnity code, its
// diagnosis code (asked there of every type but maternal risk, and not of child care,
// which has no medical certificate). Empty when it has them.
QString refuzLaNivelSimplu(const mod_FB::FoaieBoala& kept) {
    if (const QString missing = lipsaPtDeclaratie(kept); !missing.isEmpty())
        return QStringLiteral("Foaia de boala nu se poate salva fara ") + missing +
               QStringLiteral(": declaratia de concedii medicale o cere.\r\r") + kLaNivelDetaliat;
    if (kept.CodIAS.trimmed().isEmpty())
        return mod_FB::TextEroareCampuriFB(QLatin1String(mod_FB::kCodIASInvalid)) + QStringLiteral("\r\r") +
               kLaNivelDetaliat;
    if (kept.CodBoala != mod_FB::kTipICop && kept.CodBoala != mod_FB::kTipRiscMaternal &&
        kept.Cod_Diag.trimmed().isEmpty())
        return QLatin1String(mod_FB::kCodDiagNeintrodus) + QStringLiteral("\r\r") + kLaNivelDetaliat;
    return QString();
}

}  // namespace

// The certificate as its row will hold it after a save at the simple level, whose
// statements write neither its dates, its series and number nor its indemnity and
// diagnosis codes: a new one has none, a stored one keeps its own.
mod_FB::FoaieBoala frmC_FB::pastrataLaNivelSimplu(const mod_FB::FoaieBoala& panel) const {
    mod_FB::FoaieBoala fb = panel;
    fb.D_InFB = fb.D_SfFB = fb.DataAcordCM = fb.Se_CCM = fb.Nr_CCM = fb.CodIAS = fb.Cod_Diag = QString();
    if (myActions_ != 2 || panel.Id_FB <= 0) return fb;
    const auto rs = DBConn->Execute(QStringLiteral("SELECT D_InFB,D_SfFB,DataAcordCM,Se_CCM,Nr_CCM,CodIAS,Cod_Diag FROM ") +
                                    DBUtils::MonthTable(QStringLiteral("FoiBoala")) +
                                    QStringLiteral(" WHERE Cod_Unit=%1 AND Id_FB=%2").arg(CCod_Unit).arg(panel.Id_FB));
    if (!rs || rs->IsEmpty()) return fb;
    const auto ymd = [&rs](const char* c) { return mod_FB::TextData(rs->Fields()->Item(QLatin1String(c))->Value()); };
    fb.D_InFB = ymd("D_InFB");
    fb.D_SfFB = ymd("D_SfFB");
    fb.DataAcordCM = ymd("DataAcordCM");
    for (auto [column, value] : {std::pair{"Se_CCM", &fb.Se_CCM}, std::pair{"Nr_CCM", &fb.Nr_CCM},
                                 std::pair{"CodIAS", &fb.CodIAS}, std::pair{"Cod_Diag", &fb.Cod_Diag}})
        *value = rs->GetFldAsString(QLatin1String(column));
    return fb;
}

bool frmC_FB::validFB(QString& focus) {
    // 1. The field that has the focus finishes its own validation.
    if (QWidget* f = QApplication::focusWidget(); f && fr_Boli->isAncestorOf(f)) onFocusLeave(f, ck_Focus);
    // 2.
    for (const char* n : {"DBtx_zBU", "DBtx_zBA"})
        if (text(QLatin1String(n)).trimmed().isEmpty()) setText(QLatin1String(n), QStringLiteral("0"));
    clcSume();
    mod_FB::FoaieBoala fb = panelFB();
    const QString cod = fb.CodIAS.trimmed();
    const auto isCode = [&cod](std::initializer_list<const char*> codes) {
        for (const char* c : codes)
            if (cod == QLatin1String(c)) return true;
        return false;
    };
    const auto ask = [&focus](const QString& t, int flags, const char* to = nullptr) {
        if (Host().messageBox(t, kTitle, flags) == kIdYes) return true;
        if (to) focus = QLatin1String(to);
        return false;
    };
    constexpr int kQuestion = 292, kPlain = 260;  // yes/no, "no" preselected; with and without the icon
    const QString cont = QStringLiteral("\r\rContinuati salvarea ?");
    // The sick-leave declaration carries the certificate's dates, series, number and
    // indemnity code, and a certificate is typed with its diagnosis; the simple level
    // has no box for them: a new certificate cannot be saved there, one typed in full
    // at the detailed level can.
    if (GCf_CuDetFB < 1) {
        if (const QString refuz = refuzLaNivelSimplu(pastrataLaNivelSimplu(fb)); !refuz.isEmpty()) {
            Host().messageBox(refuz, kTitle, kExclamation);
            return false;
        }
    }
    // 3.
    if (GCf_CuDetFB > 0) {
        mod_FB::CampuriFB c;
        c.codIAS = cod;
        c.serie = fb.Se_CCM;
        c.numar = fb.Nr_CCM;
        c.dataInc = fb.D_InFB;
        c.dataSf = fb.D_SfFB;
        c.aviz = fb.Aviz;
        c.urg = fb.Urg_MC;
        c.sumaLuni = fb.SLuniFB.toDouble();
        c.zileCalcul = fb.zClcFB;
        c.introMan = fb.IntroMan;
        c.bazaZil = fb.BazaZil.toDouble();
        c.accept = fb.AccBzZClc;
        c.sumaZil = fb.BzZClc.toDouble();
        c.inContin = fb.InContin;
        c.serieI = fb.Se_CCMi;
        c.numarI = fb.Nr_CCMi;
        c.codUrg = fb.Cod_Urg;
        c.codContag = fb.Cod_Contag;
        if (mod_FB::VerifCampuriFB(c, -1) > 0) return false;
        if (isCode({"02", "03", "04"}) && fb.Aviz == 0 &&
            !ask(QStringLiteral("Atentie, codurile 02, 03, 04 fara aviz ITM/DSP ...\rAr trebui sa fie boli "
                                "obisnuite ...") + cont,
                 kQuestion))
            return false;
    }
    // 4.
    if (mod_FB::VerifInegalitatiFB(fb.ZBCal, fb.ZBLNp_unit + fb.ZBLNp_ass, fb.ZBU, fb.ZBU50, fb.ZBUMaj, fb.ZBA,
                                   fb.ZBAMaj, -1) > 0)
        return false;
    const QDate inc = dateBox(fb.D_InFB), sf = dateBox(fb.D_SfFB);
    const bool inLuna = inMonth(inc) && inMonth(sf);
    // 5.
    if (fb.ZBU + fb.ZBA == 0 && inLuna &&
        !ask(QStringLiteral("Atentie, zile boala platite 0 ...\rDaca nu e in zile nelucratoare, e incorect.") + cont,
             kQuestion))
        return false;
    // 6.
    if (GCf_CuDetFB > 0 && fb.CodBoala != mod_FB::kTipICop) {
        if (!mod_FB::VerifSuprapunere(fb)) return false;
        mod_FB::ContinuareFB c;
        c.marca = fb.Marca;
        c.idFb = fb.Id_FB;
        c.codBoala = fb.CodBoala;
        c.inContin = fb.InContin;
        c.serie = fb.Se_CCM;
        c.numar = fb.Nr_CCM;
        c.serieI = fb.Se_CCMi;
        c.numarI = fb.Nr_CCMi;
        c.dataInc = fb.D_InFB;
        c.dataIncI = text(QStringLiteral("TxDt_CMI(0)"));
        c.dataAcordI = text(QStringLiteral("TxDt_CMI(1)"));
        c.codDiag = fb.Cod_Diag;
        if (!mod_FB::CheckContinuareFB(c, &focus)) return false;
    }
    // 7. The external daily timesheet.
    if (mod_FB::Editie252()) {
        if (!mod_FB::VerifPlataFB(fb.D_InFB, fb.D_SfFB, fb.D_PlAsig, fb.CodBoala, fb.Aviz, fb.Urg_MC, fb.ZBCalTotale))
            return false;
        if (fb.CodPonU.trimmed().isEmpty() && fb.CodPonA.trimmed().isEmpty()) {
            const auto codes = mod_Brevik::GetCodPonFB(fb.CodBoala, fb.Aviz, fb.EBaza2);
            setText(QStringLiteral("DBtx_CodPonU"), codes.first);
            setText(QStringLiteral("DBtx_CodPonA"), codes.second);
            fb.CodPonU = codes.first;
            fb.CodPonA = codes.second;
        }
        const int16_t ziAsig = int16_t(fb.D_PlAsig.isEmpty() ? 0 : fb.D_PlAsig.right(2).toInt());
        const int16_t n = mod_Brevik::CheckCodPonInterv(int16_t(inc.day()), int16_t(sf.day()), ziAsig, fb.Marca,
                                                        fb.CodPonU, fb.CodPonA, rcsCaLun_);
        if (n > 0 && !ask(QStringLiteral("Atentie ! Exista %1 necorelat%2 intre codurile exitente in pontajul zilnic si "
                                         "codurile necesare pentru foaia de boala...\r\rContinuati ?")
                              .arg(n)
                              .arg(n == 1 ? QStringLiteral("e") : QStringLiteral("i")),
                          kQuestion))
            return false;
    }
    // 8. The child's or patient's personal number.
    if (!isCode({"09", "91", "92", "17"})) {
        setText(QStringLiteral("txtCNPCopil"), QString());
        fb.CNPCopil.clear();
    } else if (fb.CNPCopil.size() != 13) {
        Host().messageBox(cod == QLatin1String("17")
                              ? QStringLiteral("Certificatul medical cu codul de indemnizatie 17 nu se poate salva fara "
                                               "CNP pacient.")
                              : QStringLiteral("Certificatul medical cu codul de indemnizatie 09/91/92 nu se poate "
                                               "salva fara CNP Copil."),
                          kTitle, kExclamation);
        return false;
    }
    // 9. A certificate given on leaving hospital.
    if (fb.LocPrescriere == 2) {
        const QDate acord = dateBox(fb.DataAcordCM);
        if (acord.isValid() && sf.isValid()) {
            const qint64 d = acord.daysTo(sf);
            if (d > 21 && !ask(QStringLiteral("Nr. de zile CM acordat la externarea din spital: %1 depaseste 21 zile. "
                                              "\r\nContinuati salvarea datelor?")
                                   .arg(d),
                               kPlain, "DBcb_LocPrescriere"))
                return false;
        }
    }
    // 10. The month's sums the next checks judge: the other certificates lying in the
    // month, and the panel when it does.
    int32_t zCal = 0, zU = 0, zA = 0, zNp = 0;
    DBgr_FB->setRedraw(false);
    if (rcsFB_ && !rcsFB_->IsEmpty()) {
        const int32_t pos = (rcsFB_->Eof() || rcsFB_->Bof()) ? -1 : rcsFB_->RecNo();
        for (rcsFB_->MoveFirst(); !rcsFB_->Eof(); rcsFB_->MoveNext()) {
            if (myActions_ == 2 && rcsFB_->RecNo() == pos) continue;
            const mod_FB::FoaieBoala r = mod_FB::CitesteFB(rcsFB_);
            if (!inMonth(dateBox(r.D_InFB)) || !inMonth(dateBox(r.D_SfFB))) continue;
            zCal += r.ZBCal;
            zU += r.ZBU;
            zA += r.ZBA;
            zNp += r.ZBLNp;
        }
        if (pos >= 0) rcsFB_->Move(pos);
    }
    if (inLuna) {
        zCal += fb.ZBCal;
        zNp += fb.ZBLNp;
        zU += fb.ZBU;
        zA += fb.ZBA;
    }
    const auto redraw = [this] { DBgr_FB->setRedraw(true); };
    // 11.
    QString blocking;
    if (zCal > GCf_ZileLuna) {
        if (!ask(QStringLiteral("Numarul de zile calendaristice de foaie de boala:  %1\r> numarul de zile din luna:  %2"
                                "\r\nContinuati salvarea datelor?")
                     .arg(zCal)
                     .arg(GCf_ZileLuna),
                 kPlain, "TxDt_FB(1)")) {
            redraw();
            return false;
        }
    } else if (GCf_ZiNorm < zU + zA + zNp) {
        blocking = QStringLiteral("Numarul de zile de boala platite si neplatite\r> numarul de zile lucratoare din "
                                  "luna...");
    } else if (zCal - zNp < zU + zA) {
        blocking = QStringLiteral("Numarul de zile platite de foaie de boala \r> numarul de zile disponibile...");
    }
    // 12. The days of the last year by group.
    mod_FB::CertificatZile cz;
    cz.marca = fb.Marca;
    cz.serie = fb.Se_CCM;
    cz.numar = fb.Nr_CCM;
    cz.zbCal = fb.ZBCal;
    cz.codIAS = cod;
    cz.cnp = fb.CNPCopil;
    cz.nrAvizMedic = fb.NrAvizMedicExp;
    for (const QString& t : mod_FB::AvertizariZileFB(cz))
        if (!ask(t + QStringLiteral("\r\nContinuati salvarea datelor?"), kPlain, "txFm_NrAvizMedic")) {
            redraw();
            return false;
        }
    // 13. Code "01" certificates of the same episode at another percentage.
    if (cod == QLatin1String("01")) {
        const auto same = [](const QString& se, const QString& nr) {
            return QStringLiteral("((LTRIM(RTRIM(Se_CCM))=%1 AND LTRIM(RTRIM(Nr_CCM))=%2) OR "
                                  "(LTRIM(RTRIM(Se_CCMi))=%1 AND LTRIM(RTRIM(Nr_CCMi))=%2))")
                .arg(lit(se.trimmed()), lit(nr.trimmed()));
        };
        const QString base = QStringLiteral(" FROM V_CorvaltPrinting_AllpFoiBoala WHERE Cod_Unit=%1 AND Marca=%2 AND "
                                            "CodIAS='01' AND PrClcFB<>%3 AND ")
                                 .arg(CCod_Unit)
                                 .arg(fb.Marca)
                                 .arg(fb.PrClcFB);
        QString sql;
        if (fb.InContin > 0 && !fb.Se_CCMi.trimmed().isEmpty() && !fb.Nr_CCMi.trimmed().isEmpty())
            sql = QStringLiteral("SELECT COUNT(*) AS zile") + base + same(fb.Se_CCMi, fb.Nr_CCMi);
        else if (fb.InContin == 0 && !fb.Se_CCM.trimmed().isEmpty() && !fb.Nr_CCM.trimmed().isEmpty())
            sql = QStringLiteral("SELECT COALESCE(SUM(zbcal),0) AS zile") + base + same(fb.Se_CCM, fb.Nr_CCM);
        if (!sql.isEmpty()) {
            if (fb.Id_FB > 0)
                sql += QStringLiteral(" AND NOT (Anul=%1 AND Luna=%2 AND Id_FB=%3)").arg(GCf_A_s).arg(GCf_L_s).arg(fb.Id_FB);
            Host().execLog(sql);
            auto rs = DBConn->Execute(sql);
            if (rs && !rs->Eof() && num(rs->Fields()->Item(0)->Value()) > 0)
                Host().messageBox(QStringLiteral("Exista CM de tip 01 din acelasi episod de boala, pentru care difera "
                                                 "procentul!"),
                                  kTitle, kStop);
        }
    }
    // 14. From July 2026.
    if (lunaLucru() > 24318) {
        const double difU = fb.LBU_diferente.toDouble(), difA = fb.LBA_diferente.toDouble();
        if ((difU != 0 || difA != 0) && (cod != QLatin1String("01") || fb.InContin == 0)) {
            redraw();
            Host().messageBox(QStringLiteral("Atentie: Doar pe CM de tip 01, in continuare pot exista diferente platite!"),
                              kTitle, kExclamation);
            focus = difU > 0 ? QStringLiteral("DBtx_LB(3)") : QStringLiteral("DBtx_LB(4)");
            return false;
        }
        if ((fb.ZBLNp_unit != 0 || fb.ZBLNp_ass != 0) &&
            (fb.InContin != 0 || isCode({"51", "08", "15", "17", "03", "04"}) || fb.LocPrescriere == 2)) {
            redraw();
            Host().messageBox(QStringLiteral("Atentie: Doar pe CM initiale, exceptand tip (51, 08, 15, 17, 03, 04) sau "
                                             "neeliberat de spital poate exista zi neplatita!"),
                              kTitle, kExclamation);
            focus = fb.ZBLNp_unit > 0 ? QStringLiteral("DBtx_zB(9)") : QStringLiteral("DBtx_zB(10)");
            return false;
        }
    }
    // 15.
    if (!blocking.isEmpty()) {
        redraw();
        Host().messageBox(QStringLiteral("Eroare foi de boala...\r\r") + blocking, kTitle, kStop);
        return false;
    }
    // 16.
    const bool saved = salveazaFB();
    redraw();
    return saved;
}

// The certificate, its key, the employee's totals over the certificates as saved and,
// in edition 252, the timesheet codes: one unit of work; the grid follows only after
// the commit.
bool frmC_FB::salveazaFB() {
    const bool nou = myActions_ == 1;
    mod_FB::FoaieBoala fb = panelFB();
    const QString sql = nou ? ModSQLs::InsFoiBoala() : ModSQLs::UpdFoiBoala();
    if (sql.isEmpty()) return false;  // the builder has shown its box
    const mod_FB::PerecheICop memorat = storedICop();
    // A child-care certificate changed into another type leaves the stored pair as a
    // delete of it would.
    std::optional<mod_FB::FoaieBoala> inainte;
    if (!nou) {
        const mod_FB::FoaieBoala vechi = mod_FB::CitesteFB(rcsFB_);
        if (vechi.CodBoala == mod_FB::kTipICop) inainte = vechi;
    }
    try {
        stravon::DBSavepoint unit(*DBConn);
        modApp::WriteExecLog(sql);
        DBConn->Execute(sql);
        if (nou) {
            auto rs = DBConn->Execute(stravon::Dialect::LastInsertKeySql(*DBConn));
            if (!rs || rs->Eof())
                throw corvalt::Error(3021, QStringLiteral("ValidFB"), QStringLiteral("Cheia certificatului lipseste"));
            fb.Id_FB = int32_t(num(rs->Fields()->Item(QStringLiteral("identity"))->Value()));
        }
        // The totals of the rows as they are now stored.
        auto saved = mod_FB::GetRcsFB(fb.Marca);
        if (!saved)
            throw corvalt::Error(3021, QStringLiteral("ValidFB"), QStringLiteral("Certificatele nu pot fi citite"));
        writeTotals(mod_FB::ClcTotaluriFB(saved, memorat, inainte));
        const QString totals = ModSQLs::UpdCorvaltFB();
        if (totals.isEmpty())
            throw corvalt::Error(5, QStringLiteral("ValidFB"), QStringLiteral("UpdCorvaltFB"));
        DBConn->Execute(totals);
        if (mod_FB::Editie252()) {
            const Value asig = fb.D_PlAsig.isEmpty() ? Value() : Value(fb.D_PlAsig);
            if (!mod_Brevik::UpdPontZiFromFB_Brevik(Value(fb.D_InFB).toDate(), Value(fb.D_SfFB).toDate(), asig,
                                                    fb.CodPonU, fb.CodPonA, fb.Marca, rcsCaLun_))
                throw corvalt::Error(5, QStringLiteral("ValidFB"), QStringLiteral("UpdPontZiFromFB_Brevik"));
        }
        unit.Release();
    } catch (const corvalt::Error& e) {
        // Nothing of the save stays; the frame shows the totals of the grid again.
        writeTotals(mod_FB::ClcTotaluriFB(rcsFB_, memorat));
        Host().logError(QStringLiteral("Eroare frm_FB::ValidFB - "),
                        QStringLiteral("[%1] - %2").arg(e.number()).arg(e.description()));
        Host().messageBox(QStringLiteral("Eroare Ofrm_FB::ValidFB\r\r%1 - %2").arg(e.number()).arg(e.description()),
                          kTitle, kStop);
        return false;
    }
    // Committed: the grid and the window follow.
    mod_FB::RefreshRcsFB(rcsFB_, fb, nou);
    if (rcsAng_ && !rcsAng_->IsEmpty()) {
        rcsAng_->Fields()->Item(QStringLiteral("ZB_iCop"))->setValue(Value(int32_t(num(Value(text(el("DBtx_zBT", 8)))))));
        rcsAng_->Fields()->Item(QStringLiteral("LB_iCop"))->setValue(Value(num(Value(text(el("DBtx_LBT", 3))))));
    }
    ck(QStringLiteral("DBck_Neplatita"))->setValue(0);
    ck(QStringLiteral("DBck_ProgramNational"))->setValue(0);
    ck_Focus->setEnabled(true);
    ck_Focus->setFocus();
    myActions_ = 0;
    SetModeColors();
    for (const char* n : {"TxDt_FB(0)", "TxDt_FB(1)", "TxDt_PlAsig"}) enable(QLatin1String(n), false);
    FormBars(0);
    DBgr_FB->setEnabled(true);
    DBtx_Marca->setEnabled(true);
    DBtx_Nume->setEnabled(true);
    fr_Boli->hide();
    FitFormHeight();
    DBgr_FB->setRedraw(true);
    DBgr_FB->Refresh();
    DBgr_FB->setFocus();
    ck_Focus->setEnabled(false);
    return true;
}

}  // namespace timesick

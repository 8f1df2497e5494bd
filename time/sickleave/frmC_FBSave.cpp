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
#include "time/sickleave/CertificateChecks.h"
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

namespace corvalt::time {

namespace ModSQLs = staff::ModSQLs;

using corvalt::Currency;
using corvalt::Value;

}  // namespace corvalt::time

namespace corvalt::time::timesick {

using namespace fbform;

// ---- adding, changing, deleting ----

void frmC_FB::AddFB() {
    const QScopedValueRollback<bool> quiet(inHandler_, true);  // the panel is being filled, not edited
    try {
        // Mode 1 means adding. salveazaFB inserts on 1 and updates otherwise, and
        // otherCertificates leaves the grid's current row out only on 2, so a new certificate is
        // checked against all the rows.
        myActions_ = 1;
        SetModeColors();
        const mod_FB::FoaieBoala fb = mod_FB::InitFBNoua(marca());
        // Everything in kPanel is enabled first and the exceptions are disabled below. With the
        // order turned round, this loop would open the locked fields again.
        for (const Ctl& p : kPanel) enable(QLatin1String(p.name), true);
        showPanel(fb);
        for (const char* n : {"TxDt_FB(0)", "TxDt_FB(1)", "DBtx_LB(3)", "DBtx_LB(4)", "DBck_ProgramNational",
                              "DBtx_zB(9)", "DBtx_zB(10)", "TxDt_PlAsig"})
            enable(QLatin1String(n), true);
        enable(QStringLiteral("DBtx_LB(5)"), false);
        // These zeros come after showPanel because it would otherwise put the new certificate's
        // starting values over them.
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
        // Employee and grid stay locked while the panel is open, so the certificate cannot end up
        // with another employee or row. RenuntFB and a successful salveazaFB unlock them.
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
    // The panel is filled from the current row, so an empty recordset or a position before the
    // first or past the last row ends the call before the window changes.
    if (!rcsFB_ || rcsFB_->IsEmpty() || rcsFB_->Eof() || rcsFB_->Bof()) return;
    const QScopedValueRollback<bool> quiet(inHandler_, true);
    try {
        // Editing needs both the write right and a month that is not InArh. Otherwise the same
        // panel opens for viewing, with its fields locked.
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
            // These fields stay closed even to a user who may write. They are disabled after the
            // blanket enabling above and after ShowFBInPanel, so neither step can leave them open.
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
    // Any answer but Yes returns with the panel, the mode and the typed values untouched.
    if (wfCommon::MsgBoxEx(QStringLiteral("Doriti sa renuntati la modificari ?"), QString(), kQuestionNoDefault,
                           kTitle) != kIdYes)
        return;
    const QScopedValueRollback<bool> quiet(inHandler_, true);
    DBgr_FB->setRedraw(false);
    // The totals frame is worked out again while the grid does not repaint, so what the abandoned
    // edit left in the frame does not stay.
    ClcTotaluriFB();
    DBgr_FB->setRedraw(true);
    fr_Boli->hide();
    // The mode goes back to 0 before the height, colours and bars are set again, so that they are
    // set for a window with no edit open.
    myActions_ = 0;
    FitFormHeight();
    SetModeColors();
    FormBars(0);
    enable(QStringLiteral("TxDt_FB(0)"), false);
    enable(QStringLiteral("TxDt_FB(1)"), false);
    // The grid has to be enabled before setFocus below, since Qt gives no keyboard focus to a
    // disabled widget.
    DBgr_FB->setEnabled(true);
    DBtx_Marca->setEnabled(true);
    DBtx_Nume->setEnabled(true);
    DBgr_FB->setFocus();
}

void frmC_FB::DelFB() {
    if (!rcsFB_ || rcsFB_->IsEmpty() || rcsFB_->Eof() || rcsFB_->Bof()) return;
    FormBars(3);
    // This copy is taken while the row still exists. It supplies the type for the question, the
    // certificate to leave out of the totals and the key for the delete.
    const mod_FB::FoaieBoala fb = mod_FB::CitesteFB(rcsFB_);
    auto col = [this](const char* n) {
        const Value v = fieldOf(rcsFB_, n);
        return v.isNull() ? QString() : v.toText().trimmed();
    };
    QString details;
    // The type's name is looked up by code. A code missing from tipuriFB_ is shown as its number,
    // so 77 would read "77", and an empty combo list gives no name at all.
    const QString tip = DBcb_TipBoala->ListItems().isEmpty() ? QString() : [&] {
        for (const auto& [id, t] : tipuriFB_)
            if (codeOf(id) == fb.CodBoala) return t;
        return QString::number(fb.CodBoala);
    }();
    // Level 1 also names the allowance code, level 0 leaves it out. At other levels details stays
    // empty and the question is asked without figures.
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
    // The second question repeats the first with the same details. Up to here nothing has been
    // deleted or recalculated, so a refusal has no data to restore.
    if (wfCommon::MsgBoxEx(QStringLiteral("Sigur stergeti foaia de boala selectata ?\r\r") + details, QString(),
                           kQuestionNoDefault, QStringLiteral("ATENTIE")) != kIdYes) {
        wfZorvexInterface::SetTextLCD(QStringLiteral("Vizualizare"));
        return;
    }
    // Expects the text as "number - description" and splits at the first separator only. "3021 -
    // Row - missing" is logged as "[3021]Row - missing", while the box shows the text whole.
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
    // UpdCorvaltFB takes no arguments and works from the frame, so the reduced totals must be in
    // the frame before it is called. Each way out without a delete has to write the full totals
    // back.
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
    // Both statements run in one transaction: either the certificate goes and the employee's
    // totals shrink with it, or neither changes. On failure the grid's recordset has not been
    // touched yet.
    if (!ModSQLs::ExecuteInTransaction(*DBConn, {del, totals}, &error)) {
        DBgr_FB->setRedraw(true);
        fail(error);
        return;
    }
    try {
        // The row leaves the recordset only after the database has dropped it. After the last row
        // is deleted, MoveNext runs into Eof and MoveLast returns to a remaining row. An error
        // here is only logged, because the deletion is already stored.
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
        // The values are read from the frame while it still holds what the statement stored, so
        // this comes before ClcTotaluriFB below. The int32_t conversion keeps whole days.
        rcsAng_->Fields()->Item(QStringLiteral("ZB_iCop"))->setValue(Value(int32_t(num(Value(text(el("DBtx_zBT", 8)))))));
        rcsAng_->Fields()->Item(QStringLiteral("LB_iCop"))->setValue(Value(num(Value(text(el("DBtx_LBT", 3))))));
    }
    ClcTotaluriFB();
    DBgr_FB->setRedraw(true);
    DBgr_FB->Refresh();
    wfZorvexInterface::SetTextLCD(QStringLiteral("Foaia de boala a fost stearsa..."));
    // Without a current row there is nothing to change or delete, so both actions are hidden.
    if (rcsFB_->IsEmpty() || rcsFB_->Eof() || rcsFB_->Bof()) {
        setVisibleAction("actDelFB", false);
        setVisibleAction("actModFB", false);
    }
}

// ---- the save ----

void frmC_FB::ValidFB() {
    // Does nothing unless an edit is open, and never saves in an archived month.
    if (!editing() || InArh) return;
    QString focus;
    bool ok = false;
    try {
        ok = validFB(focus);
    } catch (const corvalt::Error& e) {
        // validFB stops the grid's repainting and restarts it on its own returns. An exception
        // skips those, so repainting is restored here, before the box opens.
        DBgr_FB->setRedraw(true);
        Host().logError(QStringLiteral("Eroare frm_FB::ValidFB - "),
                        QStringLiteral("[%1] - %2").arg(e.number()).arg(e.description()));
        Host().messageBox(QStringLiteral("Eroare Ofrm_FB::ValidFB\r\r%1 - %2").arg(e.number()).arg(e.description()),
                          kTitle, kStop);
    }
    // validFB passes back the name of the control to correct. With an empty name, or one that ctl
    // does not find, the focus stays where it is.
    if (!ok && !focus.isEmpty())
        if (QWidget* w = ctl(focus)) w->setFocus();
}

namespace {

// The checks' findings shown in the window's boxes, with the grid painted under them.
class WindowAnswers final : public mod_FB::CheckAnswers {
public:
    explicit WindowAnswers(lattora::DBGrid* grid) : grid_(grid) {}
    bool goOn(const QString& text, int flags) override {
        // validFB has painting switched off while the checks run, so it must be on before the box
        // appears. The user's answer is passed back unchanged.
        grid_->setRedraw(true);
        return mod_FB::BoxAnswers().goOn(text, flags);
    }
    void tell(const QString& text, int flags, const QString& detail) override {
        grid_->setRedraw(true);
        mod_FB::BoxAnswers().tell(text, flags, detail);
    }

private:
    // Not owned: it is the window's grid, and the object lives only as long as one validFB call.
    lattora::DBGrid* grid_;
};

}  // namespace

// The day counts of the employee's other certificates lying in the working month, as
// the grid holds them (the certificate being changed left out).
mod_FB::OtherCertificates frmC_FB::otherCertificates() {
    mod_FB::OtherCertificates o;
    if (!rcsFB_ || rcsFB_->IsEmpty()) return o;
    // The loop moves the same recordset whose current row salveazaFB later reads as the old
    // certificate, so the position is kept; -1 stands for no current row.
    const int32_t pos = (rcsFB_->Eof() || rcsFB_->Bof()) ? -1 : rcsFB_->RecNo();
    for (rcsFB_->MoveFirst(); !rcsFB_->Eof(); rcsFB_->MoveNext()) {
        if (myActions_ == 2 && rcsFB_->RecNo() == pos) continue;
        const mod_FB::FoaieBoala r = mod_FB::CitesteFB(rcsFB_);
        // Both ends must lie in the month. A certificate from the 28th of the month before to the
        // 5th of this one adds none of its days, not even the five.
        if (!inMonth(dateBox(r.D_InFB)) || !inMonth(dateBox(r.D_SfFB))) continue;
        o.zCal += r.ZBCal;
        o.zU += r.ZBU;
        o.zA += r.ZBA;
        o.zNp += r.ZBLNp;
    }
    if (pos >= 0) rcsFB_->Move(pos);
    return o;
}

bool frmC_FB::validFB(QString& focus) {
    // The field that has the focus finishes its own validation.
    if (QWidget* f = QApplication::focusWidget(); f && fr_Boli->isAncestorOf(f)) onFocusLeave(f, ck_Focus);
    // Blank day counts become "0" before clcSume and panelFB read the panel, so both work with a
    // number.
    for (const char* n : {"DBtx_zBU", "DBtx_zBA"})
        if (text(QLatin1String(n)).trimmed().isEmpty()) setText(QLatin1String(n), QStringLiteral("0"));
    clcSume();
    // Read only after the focused field is finished and clcSume has run; an earlier reading would
    // miss their changes.
    mod_FB::FoaieBoala fb = panelFB();
    const mod_FB::FoaieBoala kept =
        GCf_CuDetFB < 1 ? mod_FB::KeptAtSimpleLevel(fb, myActions_ == 2) : mod_FB::FoaieBoala();
    DBgr_FB->setRedraw(false);
    const mod_FB::OtherCertificates others = otherCertificates();
    WindowAnswers answers(DBgr_FB);
    const mod_FB::CertificateChecks checks(mod_FB::CheckMonth::Current(), answers);
    // The checks receive fb to complete as well as to judge, and name in focus the control to
    // correct.
    const bool ok = checks.beforeSave(fb, kept, others,
                                      {text(QStringLiteral("TxDt_CMI(0)")), text(QStringLiteral("TxDt_CMI(1)"))},
                                      rcsCaLun_, focus);
    // What the checks completed of the certificate goes back into its boxes.
    if (text(QStringLiteral("DBtx_CodPonU")) != fb.CodPonU) setText(QStringLiteral("DBtx_CodPonU"), fb.CodPonU);
    // The boxes must carry the completed codes because salveazaFB reads the panel again instead of
    // taking fb. This happens even when the checks fail, so the user sees what was filled in.
    if (text(QStringLiteral("DBtx_CodPonA")) != fb.CodPonA) setText(QStringLiteral("DBtx_CodPonA"), fb.CodPonA);
    if (fb.CNPCopil.isEmpty() && !text(QStringLiteral("txtCNPCopil")).isEmpty())
        setText(QStringLiteral("txtCNPCopil"), QString());
    if (!ok) {
        DBgr_FB->setRedraw(true);
        return false;
    }
    const bool saved = salveazaFB();
    DBgr_FB->setRedraw(true);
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
    // The pair is fetched once, before anything is written, so the new totals and the restored
    // ones after an error start from the same values.
    const mod_FB::PerecheICop memorat = storedICop();
    // A child-care certificate changed into another type leaves the stored pair as a
    // delete of it would.
    std::optional<mod_FB::FoaieBoala> inainte;
    // The grid's row still holds the certificate as it was before the edit. It is kept whenever
    // its old type is kTipICop, and the optional stays empty for a new certificate or another old
    // type.
    if (!nou) {
        const mod_FB::FoaieBoala vechi = mod_FB::CitesteFB(rcsFB_);
        if (vechi.CodBoala == mod_FB::kTipICop) inainte = vechi;
    }
    try {
        // All writes up to Release belong to this unit. Any Error thrown on the way leaves it
        // without Release, which is why failed steps below throw instead of returning false.
        stravon::DBSavepoint unit(*DBConn);
        modApp::WriteExecLog(sql);
        DBConn->Execute(sql);
        if (nou) {
            // The key is asked for on the same connection straight after the insert, before
            // another statement can change the answer. Without a key the save is given up.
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
        // An empty statement would leave the certificate stored with old totals, so it counts as
        // an error and undoes the insert or update too.
        if (totals.isEmpty())
            throw corvalt::Error(5, QStringLiteral("ValidFB"), QStringLiteral("UpdCorvaltFB"));
        DBConn->Execute(totals);
        if (mod_FB::Editie252()) {
            // An empty date is passed on as a null Value, not as empty text.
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
    // ck_Focus holds the focus while the fields are disabled and the panel is hidden, so Qt does
    // not choose another control. It is disabled again once the grid has the focus.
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

}  // namespace corvalt::time::timesick

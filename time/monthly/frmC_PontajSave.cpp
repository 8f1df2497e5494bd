// The monthly timesheet window's validation and save: the derived values, the
// absence check, the rule plug-in's recompute and the month's rows written.

#include <QApplication>

#include "codes/frmC_RezAng.h"
#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBTextBox.h"
#include "controls/text/TextNrFormat.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "pay/PayRecord.h"
#include "pay/myModSF.h"
#include "platform/host/HalmereMessageBox.h"
#include "platform/host/HostUtilities.h"
#include "platform/value/Error.h"
#include "platform/value/Format.h"
#include "shell/Globals.h"
#include "shell/PluginLoader.h"
#include "shell/WindowControls.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfMainForm.h"
#include "shell/wfZorvexInterface.h"
#include "staff/ModSQLs.h"
#include "staff/MonthKeyRows.h"
#include "staff/SavedRows.h"
#include "time/daily/frmC_PonDet.h"
#include "time/monthly/PontajRules.h"
#include "time/monthly/frmC_Pontaj.h"
#include "time/monthly/frmC_PontajCommon.h"
#include "time/presence/mod_DPontZi.h"

namespace corvalt::time {

namespace ModSQLs = staff::ModSQLs;

using corvalt::Value;
namespace zi = wfZorvexInterface;

}  // namespace corvalt::time

namespace corvalt::time::timemonthly {

using namespace pontaj;

// ---- validation and save ----

void frmC_Pontaj::PontValid() {
    try {
        // The pending check of the focused box runs as the focus leaves it.
        if (QWidget* f = QApplication::focusWidget(); f && isAncestorOf(f) && f != view_.ck_ForFocus) {
            view_.ck_ForFocus->setEnabled(true);
            view_.ck_ForFocus->setFocus();
            QApplication::processEvents();
            view_.ck_ForFocus->setEnabled(false);
        }
        modApp::WriteExecLog(QStringLiteral("ValidPont 1"));
        for (size_t j = 0; j < view_.slotsNeac_.size(); ++j)
            setX(QStringLiteral("neac_sp%1").arg(view_.slotsNeac_[j]),
                 Value(int16_t(qobject_cast<fernholt::DBCheckBox*>(view_.controls_.at(el("DBck_NeacSp", int(j))))->Value())));
        modApp::WriteExecLog(QStringLiteral("ValidPont 2"));
        CalcZSuspClc();
        modApp::WriteExecLog(QStringLiteral("ValidPont 3"));
        CalcSpPon();
        modApp::WriteExecLog(QStringLiteral("ValidPont 4"));
        if (!ValidZileLipsa()) return;
        modApp::WriteExecLog(QStringLiteral("ValidPont 5"));
        if (PluginLoaded()) {
            Host().logDebug(QStringLiteral("xParticPont.object.xReCalc"), QStringLiteral("ValidPont"));
            xParticPont_->xReCalc();
        }
        modApp::WriteExecLog(QStringLiteral("ValidPont 6"));
        // A rolled-back save keeps edit mode and the typed values: nothing unsaved is
        // shown as saved.
        if (!PutValuesInDB()) return;
        modApp::WriteExecLog(QStringLiteral("ValidPont 7"));
        AccDPontaj(false);
        modApp::WriteExecLog(QStringLiteral("ValidPont 9"));
        RefreshRcs();
        mode_ = 0;
        viewSet();
        showActionsByOutcome(marcaNumber());
        CulDPontaj();
        Actions()->show();
        if (tx(QStringLiteral("DBtx_Marca"))->isEnabled()) tx(QStringLiteral("DBtx_Marca"))->setFocus();
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("[%1]%2").arg(e.number()).arg(e.description()),
                        QStringLiteral("frmC::Pontaj.PontValid"));
        Host().messageBox(QStringLiteral("Eroare actualizare...  Verificati datele introduse."), kTitle, kExclamation);
    }
}

bool frmC_Pontaj::ValidZileLipsa() {
    const double susp = val(QStringLiteral("DBtx_ZSuspClc")) + val(QStringLiteral("DBtx_ZSuspMan"));
    setText(QStringLiteral("DBtx_ZSuspTot"), numText(susp));
    if (susp + val(QStringLiteral("DBtx_ZLipsa")) > GCf_ZiNorm) {
        Host().messageBox(QStringLiteral("Atentie!!! Nr. zile lipsa/suspendare peste nr. de zile din luna (") +
                              QString::number(GCf_ZiNorm) + QLatin1Char(')'),
                          kTitle, kExclamation);
        return false;
    }
    return true;
}

namespace {

// The month row's figures the timesheet works out from what the clerk types and the
// payroll run computes too: over a row the run stored since the window read it they
// stay as the run stored them.
const QStringList kRunsFigures = {QStringLiteral("SalEfLuc"),  QStringLiteral("NrTichMasa"),
                                  QStringLiteral("ValTichMasa"), QStringLiteral("zCon_ETot"),
                                  QStringLiteral("ZSuspClc"),  QStringLiteral("ZSuspTot")};

// True when the run's results in the month row are no longer those the window read:
// the window never changes them.
bool storedSinceRead(const staff::WatchedRow& row) {
    static const QStringList results = {QStringLiteral("brut"),      QStringLiteral("castigbrut"),
                                        QStringLiteral("venitnet"),  QStringLiteral("impozitlc"),
                                        QStringLiteral("retineri"),  QStringLiteral("restplata")};
    for (const QString& column : staff::ChangedColumns(row.read, row.before))
        if (results.contains(column)) return true;
    return false;
}

// The question of a save over a row the run stored since the window read it.
QString recomputedSinceRead(int32_t marca, const QString& name) {
    return QStringLiteral("Salariul marcii %1 - %2 a fost calculat de la afisarea pontajului.").arg(marca).arg(name) +
           QStringLiteral("\r\r") +
           QStringLiteral("Salvati pontajul? Sumele calculate raman cele ale calculului, pana la recalculul salariilor.");
}

}  // namespace

const QString frmC_Pontaj::kWhat = QStringLiteral("Datele de pontaj ale");

std::vector<staff::WatchedRow> frmC_Pontaj::rowsOf(int32_t n) const {
    return {staff::MonthRow(QStringLiteral("Corvalt"), n, kRunsFigures), staff::MonthRow(QStringLiteral("Extensii"), n)};
}

void frmC_Pontaj::watchRows(int32_t n) {
    watched_ = rowsOf(n);
    staff::ReadWatched(watched_);
}

bool frmC_Pontaj::PutValuesInDB() {
    auto rollback = [this](const QString& point, const corvalt::Error* e, bool message) {
        Host().logDebug(QStringLiteral("RollbackTrans"), point);
        try {
            DBConn->RollbackTrans();
        } catch (const corvalt::Error&) {
        }
        if (e) Host().logError(QStringLiteral("PutValuesInDB"), e->numberAndDescription());
        if (message) Host().messageBox(QStringLiteral("Eroare actualizare date."), kTitle, kStop);
        return false;
    };
    Host().logDebug(QStringLiteral("BeginTrans"), QStringLiteral("PutValuesInDB"));
    // Rows the window never read (no employee shown) are taken as read.
    if (watched_.empty() || watched_.front().where != rowsOf(marcaNumber()).front().where)
        watched_ = rowsOf(marcaNumber());
    staff::SaveStart start = staff::SaveStart::AsRead;
    try {
        start = staff::BeginWatchedSave(watched_, [this] {
            const QString name = text(QStringLiteral("DBtx_Nume")).trimmed();
            const QString question = storedSinceRead(watched_.front()) ? recomputedSinceRead(marcaNumber(), name)
                                                                       : staff::ChangedSinceRead(kWhat, marcaNumber(), name);
            return Host().messageBox(question, kTitle, staff::kSaveAnywayButtons) == corvalt::host::IDYES;
        });
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("PutValuesInDB"), e.numberAndDescription());
        Host().messageBox(QStringLiteral("Eroare actualizare date."), kTitle, kStop);
        return false;
    }
    if (start == staff::SaveStart::Declined) return false;
    try {
        // A row the load could not make (another work held the month then) is made
        // here, inside the save, so that the save's statements find it.
        staff::MakeMissingKeyRows(marcaNumber(), staff::kCompanionRows);
        const QString sql = ModSQLs::UpdPontaj(this);
        Host().logDebug(sql, QString());
        DBConn->Execute(sql);
        if (PluginLoaded()) {
            Host().logDebug(QStringLiteral("xParticPont.object.ValPontaj"), QStringLiteral("PutValuesInDB"));
            xParticPont_->ValPontaj();
        }
    } catch (const corvalt::Error& e) {
        return rollback(QStringLiteral("1.PutValuesInDB"), &e, true);
    }
    try {
        const QString sql = ModSQLs::UpdExtPontaj(this);
        Host().logDebug(sql, QString());
        DBConn->Execute(sql);
    } catch (const corvalt::Error& e) {
        return rollback(QStringLiteral("2.PutValuesInDB"), &e, true);
    }
    Host().logDebug(QStringLiteral("UpdConcEf_12"), QStringLiteral("2.PutValuesInDB"));
    bool ok = false;
    try {
        ok = ModSQLs::UpdConcEf_12(marcaNumber());
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("PutValuesInDB"), e.numberAndDescription());
        ok = false;
    }
    if (ok) {
        Host().logDebug(QStringLiteral("CommitTrans"), QStringLiteral("4.PutValuesInDB"));
        try {
            // Over rows changed since they were read: what the clerk changed, the rest
            // as stored, the run's own figures as the run stored them.
            staff::EndWatchedSave(watched_, start);
            staff::CommitWatchedSave(watched_);
        } catch (const corvalt::Error& e) {
            return rollback(QStringLiteral("4.PutValuesInDB"), &e, true);
        }
    } else {
        rollback(QStringLiteral("3.PutValuesInDB"), nullptr, false);
    }
    Host().logDebug(QStringLiteral("Iesit OK"), QStringLiteral("5.PutValuesInDB"));
    return ok;
}

}  // namespace corvalt::time::timemonthly

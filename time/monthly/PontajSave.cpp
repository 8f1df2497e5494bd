// The monthly timesheet's save: the employee's month rows as the window read them,
// and the save through the month's door over them, in one transaction with the rule
// plug-in's columns and the leave days.

#include "time/monthly/PontajSave.h"

#include <QStringList>
#include <QWidget>

#include "data/DBConnection.h"
#include "platform/host/HalmereMessageBox.h"
#include "platform/host/HostUtilities.h"
#include "platform/value/Error.h"
#include "pluginsdk/IRuleControls.h"
#include "shell/Globals.h"
#include "staff/ModSQLs.h"
#include "staff/MonthKeyRows.h"
#include "time/monthly/PontajView.h"
#include "time/monthly/frmC_PontajCommon.h"

namespace corvalt::time {

namespace ModSQLs = staff::ModSQLs;

}  // namespace corvalt::time

namespace corvalt::time::timemonthly {

using namespace pontaj;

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

std::vector<staff::WatchedRow> PontajSave::rowsOf(int32_t n) const {
    return {staff::MonthRow(QStringLiteral("Corvalt"), n, kRunsFigures), staff::MonthRow(QStringLiteral("Extensii"), n)};
}

void PontajSave::WatchRows(int32_t n) {
    watched_ = rowsOf(n);
    staff::ReadWatched(watched_);
}

bool PontajSave::PutValuesInDB() {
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
    if (watched_.empty() || watched_.front().where != rowsOf(v_.marcaNumber()).front().where)
        watched_ = rowsOf(v_.marcaNumber());
    overOthers_ = false;
    staff::SaveStart start = staff::SaveStart::AsRead;
    try {
        start = staff::BeginWatchedSave(watched_, [this] {
            const QString name = v_.text(QStringLiteral("DBtx_Nume")).trimmed();
            const QString question = storedSinceRead(watched_.front()) ? recomputedSinceRead(v_.marcaNumber(), name)
                                                                       : staff::ChangedSinceRead(what_, v_.marcaNumber(), name);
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
        staff::MakeMissingKeyRows(v_.marcaNumber(), staff::kCompanionRows);
        const QString sql = ModSQLs::UpdPontaj(&form_);
        Host().logDebug(sql, QString());
        DBConn->Execute(sql);
        if (corvalt::plugins::IParticPont* plugin = plugin_()) {
            Host().logDebug(QStringLiteral("xParticPont.object.ValPontaj"), QStringLiteral("PutValuesInDB"));
            plugin->ValPontaj();
        }
    } catch (const corvalt::Error& e) {
        return rollback(QStringLiteral("1.PutValuesInDB"), &e, true);
    }
    try {
        const QString sql = ModSQLs::UpdExtPontaj(&form_);
        Host().logDebug(sql, QString());
        DBConn->Execute(sql);
    } catch (const corvalt::Error& e) {
        return rollback(QStringLiteral("2.PutValuesInDB"), &e, true);
    }
    Host().logDebug(QStringLiteral("UpdConcEf_12"), QStringLiteral("2.PutValuesInDB"));
    bool ok = false;
    try {
        ok = ModSQLs::UpdConcEf_12(v_.marcaNumber());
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
            overOthers_ = start == staff::SaveStart::Changed;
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

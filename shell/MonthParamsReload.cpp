// The reload of the configuration declared in shell/MonthParams.h, apart from the rest
// of it: it loads through modInit, which remembers its loads there.
#include <QString>

#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "platform/value/Error.h"
#include "shell/Globals.h"
#include "shell/MonthDoor.h"
#include "shell/MonthParams.h"
#include "shell/modGenerals.h"
#include "shell/modInit.h"

namespace corvalt::shell {

namespace {

QString unitRowSql() {
    return QStringLiteral("SELECT * FROM CFGCorvalt WHERE CodNod=%1 AND Curent>0").arg(CCod_Unit);
}

}  // namespace

QString ReloadFailedText() {
    return QStringLiteral("Parametrii lunii %1 nu au putut fi recititi din baza de date. Operatia nu s-a facut.")
        .arg(modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")));
}

QString ChangedElsewhereText() {
    return QStringLiteral("Parametrii lunii %1 au fost schimbati de alt program dupa ultima lucrare a acestuia; "
                          "lucrarea ii foloseste asa cum sunt salvati acum.")
        .arg(modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")));
}

OwnConfigurationSave::OwnConfigurationSave() {
    const StoredConfiguration* loaded = LoadedConfiguration();
    if (!loaded || !DBConn || loaded->database() != DBConn->ConnectionString()) return;
    try {
        asLoaded_ = StoredConfiguration::Read() == *loaded;
    } catch (const corvalt::Error&) {
        asLoaded_ = false;
    }
}

void OwnConfigurationSave::Saved() {
    if (!asLoaded_) return;
    asLoaded_ = false;
    try {
        RememberLoadedConfiguration(StoredConfiguration::Read());
    } catch (const corvalt::Error&) {
        // Not read: the next work compares with the last load, loads again and says so.
    }
}

namespace {

// `tell`: the clerk is told when the tables no longer held what was loaded.
bool reload(QString* refusal, bool tell) {
    const StoredConfiguration* loaded = LoadedConfiguration();
    if (!loaded || !DBConn || loaded->database() != DBConn->ConnectionString()) return true;
    const auto failed = [refusal] {
        if (refusal) *refusal = ReloadFailedText();
        return false;
    };
    try {
        if (StoredConfiguration::Read() == *loaded) return true;
        // A month closed meanwhile is read no more: the work is refused for that.
        if (!InArh && MonthArchived(*DBConn, GCf_A_s, GCf_L_s)) {
            if (refusal) *refusal = MonthMovedText(GCf_A_s, GCf_L_s);
            return false;
        }
        // Loaded again from the tables as they are now; the unit's row names the working
        // month as well, and the month context is not moved by it.
        const int16_t year = GCf_A_s, month = GCf_L_s;
        bool ok = false;
        try {
            auto unit = DBConn->Execute(unitRowSql());
            ok = unit && !unit->Eof() && modInit::InitCfgUnit(unit);
        } catch (const corvalt::Error&) {
            ok = false;
        }
        GCf_A_s = year;
        GCf_L_s = month;
        // InitConfig remembers what it loaded; a failed load leaves the last load
        // remembered, so that the next work tries again.
        ok = ok && modInit::InitConfig();
        if (!ok) return failed();
        if (!tell) return true;
        // The clerk is told the work goes on with values this program did not show.
        const QString told = ChangedElsewhereText();
        Host().logInfo(told, QStringLiteral("ReloadStoredConfiguration"));
        Host().statusText(told);
        return true;
    } catch (const corvalt::Error&) {
        return failed();
    }
}

}  // namespace

bool ReloadStoredConfiguration(QString* refusal) { return reload(refusal, true); }

bool LoadAfterOwnWork(QString* refusal) { return reload(refusal, false); }

bool ReloadStoredConfigurationOrSay(const QString& title) {
    QString refusal;
    if (ReloadStoredConfiguration(&refusal)) return true;
    Host().logWarn(refusal, title);
    Host().messageBox(refusal, title, 48);
    return false;
}

}  // namespace corvalt::shell

// The start-up's reads of the unit's daily timekeeping mode (resParam's
// Corvalt.CuPontZi, made for a unit that has none) and of the caption of its first
// gross bonus (pSetAvaPrem), beside the configuration's loader (shell/modInit.cpp).
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "platform/value/Error.h"
#include "shell/BoxTexts.h"
#include "shell/Globals.h"
#include "shell/modGenerals.h"
#include "shell/modInit.h"

namespace corvalt::shell {

using corvalt::Value;

namespace modInit {

// A dated row with the latest StartDate wins, and one with no date is used only when the unit has
// no dated row. The mode is set to 0 before the second query, so a failure there or in the insert
// returns false with 0 already in GCf_CuPontZi; a failure of the first query leaves the old value.
bool InitCuPontZi() {
    try {
        auto rs =
            DBConn->Execute(QStringLiteral("SELECT * FROM resParam WHERE ResID='Corvalt.CuPontZi' AND PValue='%1'"
                                   " ORDER BY StartDate DESC NULLS LAST LIMIT 1")
                        .arg(CCod_Unit));
        if (rs && !rs->Eof()) {
            Value flag = rs->Fields()->Item("Flag")->Value();
            GCf_CuPontZi = modGenerals::NzZero(flag).toInt16();
            return true;
        }
        GCf_CuPontZi = 0;
        // The new row starts on the first day of the unit's own start month, not of the month
        // being worked: AnStart 2021 and LunaStart 3 give 2021-03-01. Its Flag of 0 matches the
        // value just set, so the next start reads the same mode. Without a current unit row
        // nothing is inserted, and the next call tries again.
        auto unit =
            DBConn->Execute(QStringLiteral("SELECT AnStart,LunaStart FROM CFGCorvalt WHERE CodNod=%1 AND AnDeLucru=%2"
                                   " AND LunaDeLucru=%3 AND Curent>0")
                        .arg(CCod_Unit)
                        .arg(GCf_A_s)
                        .arg(GCf_L_s));
        if (unit && !unit->Eof()) {
            const int year = unit->Fields()->Item("AnStart")->Value().toInt16();
            const int month = unit->Fields()->Item("LunaStart")->Value().toInt16();
            const QString start = corvalt::Date::fromYmd(year, month, 1).toIso();
            DBConn->Execute(
                QStringLiteral("INSERT INTO resParam (ResID,UName,StartDate,EndDate,Flag,PValue,CData) VALUES"
                               " ('Corvalt.CuPontZi','','%1',NULL,0,%2,'')")
                    .arg(start)
                    .arg(CCod_Unit));
        }
        return true;
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la initializarea particularitatilor..."), e.numberAndDescription());
        Host().messageBox(
            QStringLiteral("Eroare la initializarea particularitatilor ...") + kCr + kCr + e.numberAndDescription(),
            kTitle, 16);
        return false;
    }
}

bool InitDenPremBrut1() {
    static const QString fallback = QStringLiteral("Premiu Brut (1):");
    const QString sql =
        QStringLiteral(
            "SELECT coalesce(DenPremBrut1, '') AS DenPremBrut1 FROM pSetAvaPrem WHERE Cod_Unit = %1"
            " and anul = %2 and luna = %3")
            .arg(CCod_Unit)
            .arg(GCf_A_s)
            .arg(GCf_L_s);
    std::shared_ptr<stravon::DBRecordset> rs;
    try {
        rs = DBConn->Execute(sql);
    } catch (const corvalt::Error&) {
        // A failed query is treated like a month without a row: the standard caption is used and
        // nothing is logged here.
        rs.reset();
    }
    if (!rs || rs->Eof()) {
        GCf_DenPremBrut1 = fallback;
        return true;
    }
    try {
        const QString text = rs->Fields()->Item("DenPremBrut1")->Value().toString();
        // Only the emptiness test trims; the caption keeps its own spaces. "Prima" becomes
        // "Prima:", while the fallback already carries its colon.
        GCf_DenPremBrut1 = text.trimmed().isEmpty() ? fallback : text + QLatin1Char(':');
    } catch (const corvalt::Error&) {
        Host().logError(QStringLiteral("Eroare la obtinerea denumirii alternative pt. Premiu Brut 1"));
        Host().logError(QStringLiteral("sqlCmd[") + sql + QLatin1Char(']'));
        GCf_DenPremBrut1 = fallback;
    }
    if (rs) rs->CloseRecordset();
    return true;
}

}  // namespace modInit

}  // namespace corvalt::shell

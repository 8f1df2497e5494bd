/*
 * Supplies the time-code picker with the external codes of the unit, selected by CodDiagrama equal
 * to the unit code. The base class calls these overrides from Init and buildWindow and does the
 * rest, from the empty-list box to writing the chosen code.
 */
#include "codes/frmC_RezCodPonBrevik.h"

#include "codes/frmC_RezAng.h"
#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "platform/value/Error.h"
#include "shell/Globals.h"

namespace corvalt::codes {

frmC_RezCodPonBrevik::frmC_RezCodPonBrevik(QWidget* parent) : frmC_RezCodPon(parent, true) {}

std::shared_ptr<stravon::DBRecordset> frmC_RezCodPonBrevik::GetRcsCodPon(int16_t, int16_t) {
    const QString sql =
        QStringLiteral(
            "SELECT CodDiagrama,CodCorvalt,ROSemnificatie,TipCod,CodPrezentaAbsenta,ITSemnificatie,"
            "CodTara FROM p_ExportAS400CoduriPrezAbs WHERE CodDiagrama=%1 ORDER BY CodCorvalt")
            .arg(CCod_Unit);
    try {
        return DBConn->Execute(sql);
    } catch (const corvalt::Error& e) {
        Host().logError(queryFailureText(), e.numberAndDescription());
        throw corvalt::Error(e.number(), QStringLiteral("Ofrm_RezCodPon::GetRcsCodPon"), e.description());
    }
}

// Replaces the base layout entirely, because this query returns none of the columns named there.
// CodCorvalt must stay in the SELECT: it is shown as the code and is also the field handed to the
// opener.
void frmC_RezCodPonBrevik::setGridColumns() {
    using namespace PickerColumns;
    Hide(*rs_, {"CodDiagrama"});
    Set(*rs_, "CodCorvalt", QStringLiteral("Cod"), 600);
    Set(*rs_, "ROSemnificatie", QStringLiteral("Denumire"), 5500);
    Set(*rs_, "TipCod", QStringLiteral("Tip"), 400);
    Set(*rs_, "CodPrezentaAbsenta", QStringLiteral("CodA"), 600);
    Set(*rs_, "ITSemnificatie", QStringLiteral("Denumire alternativa"), 5500);
    Set(*rs_, "CodTara", QStringLiteral("CodT"), 600);
    rs_->setCacheUpdate(true);
}

}  // namespace corvalt::codes

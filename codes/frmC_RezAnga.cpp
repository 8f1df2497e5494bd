/*
 * Lists the employee rows of the unit and month in context with their work places, so that one can
 * be picked by number. QuerySql builds the statement for the chosen order, GetRcs runs it on the
 * shared connection, and SetGridColumns captions, sizes or hides the columns of the result. A
 * failed query is logged and raised again under this picker's own source name. A failure on an
 * order change goes to the message box shared with the other employee and debt pickers.
 */
#include "codes/frmC_RezAnga.h"

#include "codes/EmployeeAccess.h"
#include "codes/frmC_RezAng.h"
#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "platform/value/Error.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"

namespace corvalt::codes {

frmC_RezAnga::frmC_RezAnga(QWidget* parent)
    : RezBase(QStringLiteral("frmC_RezAnga"), QStringLiteral("Rezumat angajati"), parent) {}

// The left join keeps an employee whose work place has no row for the month, and COALESCE then
// gives 'nedefinit' as its name. InS is InAct less one: InAct 1 gives 0, InAct 0 gives -1.
QString frmC_RezAnga::QuerySql(int16_t orderIdx) {
    // Vacant posts are not employees; the access filters are the lists' own.
    EmployeeAccess::Options vacantOnly;
    vacantOnly.workPlaces = false;
    vacantOnly.vip = false;
    return QStringLiteral("SELECT Ps.Cod_Unit,Ps.Anul,Ps.Luna,Ps.Nume_Pren,Ps.Ind,Ps.Marca,") +
           PickerColumns::PaddedMarca(QStringLiteral("Ps.Marca")) +
           QStringLiteral(" AS CMarca,COALESCE(LM.Den_LocM,'nedefinit') AS DenLM,(Ps.InAct-1) AS InS FROM ") +
           DBUtils::MonthTable(QStringLiteral("Corvalt")) + QStringLiteral(" AS Ps LEFT JOIN ") +
           DBUtils::MonthTable(QStringLiteral("LocMunca")) +
           QStringLiteral(
               " AS LM ON Ps.Cod_Unit=LM.Cod_Unit AND Ps.Anul=LM.Anul AND Ps.Luna=LM.Luna AND "
               "Ps.Cod_LocM=LM.Cod_LocM WHERE Ps.Cod_Unit=%1 AND Ps.Anul=%2 AND Ps.Luna=%3")
               .arg(CCod_Unit)
               .arg(GCf_A_s)
               .arg(GCf_L_s) +
           EmployeeAccess::Restriction(QStringLiteral("Ps"), vacantOnly) + QStringLiteral(" ORDER BY ") +
           (orderIdx == 1 ? QStringLiteral("Ps.Marca") : QStringLiteral("Ps.Nume_Pren"));
}

std::shared_ptr<stravon::DBRecordset> frmC_RezAnga::GetRcs(const PickerViewState& view) {
    try {
        return DBConn->Execute(QuerySql(view.OrderIdx));
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la obtinerea recordsetului Angajati ..."),
                        e.numberAndDescription());
        throw corvalt::Error(e.number(), QStringLiteral("Ofrm_RezAnga:GetRcsAnga()"), e.description());
    }
}

void frmC_RezAnga::SetGridColumns(stravon::DBRecordset& rs) {
    using namespace PickerColumns;
    Hide(rs, {"Cod_Unit", "Anul", "Luna", "Marca"});
    Set(rs, "Nume_Pren", QStringLiteral("Nume si prenume"), 3500);
    Set(rs, "CMarca", QStringLiteral("Marca"), 700);
    Set(rs, "DenLM", QStringLiteral("Denumire loc munca"), 3200);
    Flag(rs, "InS", 600);
}

void frmC_RezAnga::OnOrderError(const corvalt::Error& e) {
    EmployeeOrderError(e);
}

}  // namespace corvalt::codes

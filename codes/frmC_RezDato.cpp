/*
 * Lists the debts of the employees of the unit and month in context, limited by the user's access.
 * QuerySql joins the employee, debt and debt-code tables of the month, GetRcs runs the statement,
 * and SetGridColumns turns the coded columns into readable ones. Query failures are logged and
 * raised again with the same number and description, which the shared order-error box can then
 * show.
 */
#include "codes/frmC_RezDato.h"

#include "codes/EmployeeAccess.h"
#include "codes/frmC_RezAng.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "platform/value/Error.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/Session.h"

namespace corvalt::codes {

frmC_RezDato::frmC_RezDato(QWidget* parent)
    : RezBase(QStringLiteral("frmC_RezDato"), QStringLiteral(" Rezumat datorii"), parent) {}

// The joins are inner ones, so an employee with three debts gives three rows and one without debts
// gives none. Unit, year and month are matched in each join, which keeps rows of other months from
// pairing up. Index 1 orders by number, any other value by name.
QString frmC_RezDato::QuerySql(int16_t orderIdx) {
    return QStringLiteral("SELECT Ps.Cod_Unit,Ps.Anul,Ps.Luna,Da.IdDato,Ps.Nume_Pren,Ps.Ind,Ps.Marca,") +
           PickerColumns::PaddedMarca(QStringLiteral("Ps.Marca")) +
           QStringLiteral(
               " AS CMarca,(Ps.InAct-1) AS InS,CD.Cod_Dato,CD.Den_Dato"
               ",Da.Tip_Dato,Da.Mod_Calc,Da.Rata_Plan,Da.Rata_Plat") +
           (EmployeeAccess::ShowsVipColumn() ? QStringLiteral(",Ps.VIP") : QString()) +
           QStringLiteral(" FROM ") + DBUtils::MonthTable(QStringLiteral("Corvalt")) +
           QStringLiteral(" AS Ps,") + DBUtils::MonthTable(QStringLiteral("Datorii")) +
           QStringLiteral(" AS Da,") + DBUtils::MonthTable(QStringLiteral("CodDat")) +
           QStringLiteral(
               " AS CD WHERE Ps.Cod_Unit=%1 AND Ps.Anul=%2 AND Ps.Luna=%3"
               " AND Ps.Cod_Unit=Da.Cod_Unit AND Ps.Anul=Da.Anul AND Ps.Luna=Da.Luna AND Ps.Marca=Da.Marca"
               " AND Da.Cod_Unit=CD.Cod_Unit AND Da.Anul=CD.Anul AND Da.Luna=CD.Luna AND "
               "Da.Cod_Dato=CD.Cod_Dato")
               .arg(CCod_Unit)
               .arg(GCf_A_s)
               .arg(GCf_L_s) +
           EmployeeAccess::Restriction(QStringLiteral("Ps")) + QStringLiteral(" ORDER BY ") +
           (orderIdx == 1 ? QStringLiteral("Ps.Marca") : QStringLiteral("Ps.Nume_Pren"));
}

std::shared_ptr<stravon::DBRecordset> frmC_RezDato::GetRcs(const PickerViewState& view) {
    try {
        return DBConn->Execute(QuerySql(view.OrderIdx));
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la obtinerea recordsetului Datorii ..."),
                        e.numberAndDescription());
        throw corvalt::Error(e.number(), QStringLiteral("Ofrm_RezDato::GetRcsDato()"), e.description());
    }
}

void frmC_RezDato::SetGridColumns(stravon::DBRecordset& rs) {
    using namespace PickerColumns;
    // A value that is not numeric counts as 0, so the InS column is then hidden; it is visible
    // only for 252.
    const int32_t edition = GCf_ModCReal.isNumeric() ? GCf_ModCReal.toInt32() : 0;
    Hide(rs, {"Cod_Unit", "Anul", "Luna", "IdDato", "Marca", "Cod_Dato"});
    Set(rs, "Nume_Pren", QStringLiteral("Nume si prenume"), 3000);
    // An empty caption leaves the column's caption as it is and sets only the width, as for
    // Den_Dato below.
    Set(rs, "Ind", QString(), 350);
    Set(rs, "CMarca", QStringLiteral("Marca"), 700);
    Flag(rs, "InS", 450, edition == 252);
    Set(rs, "Den_Dato", QString(), 2500);
    Set(rs, "Tip_Dato", QStringLiteral("TD"), 400);
    // The stored code stays in the data and only its display changes: a Tip_Dato of 1 reads CF.
    Choice(rs, "Tip_Dato", QStringLiteral("0-CS;1-CF;2-Im;3-Db"));
    Set(rs, "Mod_Calc", QStringLiteral("MC"), 500);
    Choice(rs, "Mod_Calc", ListaProcBz);
    Money(rs, "Rata_Plan", QStringLiteral("Planif."));
    Money(rs, "Rata_Plat", QStringLiteral("Retinut"));
    Flag(rs, "VIP", 450);
}

void frmC_RezDato::OnOrderError(const corvalt::Error& e) {
    EmployeeOrderError(e);
}

}  // namespace corvalt::codes

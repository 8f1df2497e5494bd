/*
 * Turns the general employee picker into one for sick leave, marking who has a certificate in the
 * working month. GetRcs takes the chosen order from the view state, has QuerySql build the
 * statement and runs it on the shared connection. The salary right is settled while the statement
 * is built, so hidden salaries never leave the database. SetGridColumns then adjusts the base
 * class's columns for this list.
 */
#include "time/sickleave/frmC_RezAngFB.h"

#include "codes/EmployeeAccess.h"
#include "codes/frmC_RezAng.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "platform/value/Error.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::time::timesick {

frmC_RezAngFB::frmC_RezAngFB(QWidget* parent) : frmC_RezAng(parent) {
    // The picker's class stays the general one's: the two share their order.
    setObjectName(QStringLiteral("frmC_RezAngFB"));
    setWindowTitle(QStringLiteral(" Rezumat angajati pt. FB"));
}

// Once loaded, the title is set again with the unit's name added.
void frmC_RezAngFB::AfterLoad() {
    setWindowTitle(QStringLiteral(" Rezumat angajati pt. FB - ") + GCf_DenUnit.toText());
}

// Gives 1 or 0, not a bool, because the result is written into the SQL text as a number.
int frmC_RezAngFB::VedeSalarFB() {
    return wfZorvexInterface::HasAccess(QStringLiteral("idDaSal"), 6) ? 1 : 0;
}

QString frmC_RezAngFB::QuerySql(int16_t orderIdx) {
    // The salary right, decided once for the statement.
    const int vede = VedeSalarFB();
    // Both %1 marks take the salary right. With 0 the test reads 0=0 and each salary comes back as
    // 0; with 1 it reads 0=1 and the real column is used. DISTINCT keeps an employee with three
    // certificates on one row. Missing work places or jobs still leave the employee listed, but
    // one without a pPerson row drops out.
    const QString sel =
        QStringLiteral("SELECT Ps.Cod_Unit,Ps.Anul,Ps.Luna,Ps.Nume_Pren,Ps.Ind,Ps.Marca,Pn.CNP,") +
        codes::PickerColumns::PaddedMarca(QStringLiteral("Ps.Marca")) +
        QStringLiteral(" AS CMarca,CASE WHEN COALESCE(pfb.Marca,0)<>0 THEN 'DA' ELSE '' END AS AreFB"
                       ",(Ps.InAct-1) AS InS,Ps.Cod_LocM,Ps.Cod_Func"
                       ",COALESCE(LM.Den_LocM,'- nedefinit') AS DenLM") +
        QStringLiteral(",CASE WHEN 0=%1 THEN 0 ELSE Ps.SalNeg END AS SalNeg"
                       ",CASE WHEN 0=%1 THEN 0 ELSE Ps.SalBaza END AS SalBaza")
            .arg(vede) +
        QStringLiteral(",Ps.Ore_Zi,Ps.TipAnga,Ps.TipContr,Ps.Retea,Ps.Norma,Ps.Grupa"
                       ",COALESCE(Fu.Den_Func,'- nedefinit') AS DenFu") +
        (codes::EmployeeAccess::ShowsVipColumn() ? QStringLiteral(",Ps.VIP") : QString()) + QStringLiteral(" FROM ") +
        DBUtils::MonthTable(QStringLiteral("Corvalt")) + QStringLiteral(" AS Ps LEFT JOIN ") +
        DBUtils::MonthTable(QStringLiteral("LocMunca")) +
        QStringLiteral(" AS LM ON (Ps.Cod_Unit=LM.Cod_Unit AND Ps.Anul=LM.Anul AND Ps.Luna=LM.Luna AND "
                       "Ps.Cod_LocM=LM.Cod_LocM) LEFT JOIN ") +
        DBUtils::MonthTable(QStringLiteral("Functii")) +
        QStringLiteral(" AS Fu ON (Ps.Cod_Unit=Fu.Cod_Unit AND Ps.Anul=Fu.Anul AND Ps.Luna=Fu.Luna AND "
                       "Ps.Cod_Func=Fu.Cod_Func) LEFT JOIN (SELECT DISTINCT Cod_Unit,Marca,Anul,Luna FROM ") +
        DBUtils::MonthTable(QStringLiteral("FoiBoala")) +
        QStringLiteral(") AS pfb ON (Ps.Cod_Unit=pfb.Cod_Unit AND Ps.Anul=pfb.Anul AND Ps.Luna=pfb.Luna AND "
                       "Ps.Marca=pfb.Marca) INNER JOIN pPerson AS Pn ON (Ps.Cod_Unit=Pn.Cod_Unit AND "
                       "Ps.Marca=Pn.Marca)");
    Host().execLog(sel);
    // The work places granted to the account already limit the employees, so the
    // database's per-employee check adds nothing and is left out.
    codes::EmployeeAccess::Options access;
    access.vacant = false;
    // The filter on unit, year and month picks the employee rows; the joins to the month tables
    // follow those same keys.
    return sel +
           QStringLiteral(" WHERE Ps.Cod_Unit=%1 AND Ps.Anul=%2 AND Ps.Luna=%3").arg(CCod_Unit).arg(GCf_A_s).arg(GCf_L_s) +
           codes::EmployeeAccess::Restriction(QStringLiteral("Ps"), access) + QStringLiteral(" ORDER BY ") + OrderBy(orderIdx);
}

std::shared_ptr<stravon::DBRecordset> frmC_RezAngFB::GetRcs(const codes::PickerViewState& view) {
    try {
        return DBConn->Execute(QuerySql(view.OrderIdx));
    } catch (const corvalt::Error& e) {
        // The error is logged, then thrown again with its number and description kept, so the
        // caller still learns that there is no list.
        Host().logError(QStringLiteral("Eroare la obtinerea recordsetului Angajati ..."), e.numberAndDescription());
        throw corvalt::Error(e.number(), QStringLiteral("Ofrm_RezAng::GetRcsAng()"), e.description());
    }
}

void frmC_RezAngFB::SetGridColumns(stravon::DBRecordset& rs) {
    using namespace codes::PickerColumns;
    // The base class goes first, so that the settings below are the ones that remain for these
    // three columns.
    frmC_RezAng::SetGridColumns(rs);
    Set(rs, "CNP", QString(), 1500);
    Set(rs, "Ore_Zi", QStringLiteral("h"), 250);
    Set(rs, "TipContr", QStringLiteral("T.C."), 550);
}

}  // namespace corvalt::time::timesick

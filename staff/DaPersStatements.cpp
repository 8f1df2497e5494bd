/*
 * Puts together the SQL text of two reads and runs neither. Numbers go in as digits, the county
 * and the typed text through the DBUtils helpers. The employee's statement takes the unit, the
 * archive switch, the year and the month from the shell's globals at the moment of the call, so it
 * has to be built again once one of them changes.
 */
#include "staff/DaPersStatements.h"

#include "data/DBConnection.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"

namespace corvalt::staff::DaPersStatements {

QString Employee(int32_t marca) {
    const QString a = InArh ? QStringLiteral("Arh") : QString();
    // InS: -1 while the employee has an active row of the month (the pickers' flag), else
    // 0 or empty; "In salarizare" shows it and is never saved.
    QString sql = QStringLiteral("SELECT pPerson.*, Den_Mese, Den_LocM, (pCorvalt.InAct-1) AS InS FROM p") +
                  a + QStringLiteral("Person pPerson LEFT OUTER JOIN p") + a +
                  QStringLiteral(
                      "Meserii pMeserii ON pMeserii.Cod_Unit = pPerson.Cod_Unit and pMeserii.Cod_mese = "
                      "pPerson.Cod_Mese ");
    // The aliases stay the same over the archive's tables; the month is matched too, or a trade
    // archived in several months would return the employee several times.
    if (InArh) sql += QStringLiteral(" and pMeserii.anul=pPerson.anul and pMeserii.luna=pPerson.luna");
    sql += QStringLiteral(" LEFT OUTER JOIN p") + a +
           QStringLiteral(
               "Corvalt pCorvalt ON pCorvalt.Cod_Unit = pPerson.Cod_Unit and pCorvalt.Marca = "
               "pPerson.Marca ");
    if (InArh) sql += QStringLiteral(" and pCorvalt.anul=pPerson.anul and pCorvalt.luna=pPerson.luna");
    // The work place hangs on the pCorvalt row: an employee without one still comes back, with InS
    // null.
    sql += QStringLiteral(" LEFT OUTER JOIN p") + a +
           QStringLiteral(
               "LocMunca plocMunca ON pLocMunca.Cod_Unit = pCorvalt.Cod_Unit and pLocMunca.Anul = "
               "pCorvalt.Anul and pLocMunca.Luna = pCorvalt.Luna and pLocMunca.Cod_LocM = "
               "pCorvalt.Cod_LocM ") +
           QStringLiteral(" WHERE pPerson.Cod_Unit=") + QString::number(CCod_Unit) +
           QStringLiteral(" AND pPerson.Marca = ") + QString::number(marca);
    if (InArh)
        sql += QStringLiteral(" and pPerson.anul=") + QString::number(GCf_A_s) +
               QStringLiteral(" and pPerson.luna=") + QString::number(GCf_L_s);
    return sql;
}

QString Localities(const QString& county, const QString& typed) {
    // The county stands between quotes, hence QuoteSql; one that is not found makes the subquery
    // null and the list empty.
    return QStringLiteral(
               "select LocalitateDenumire from pitmLocalitati where JudetID = (SELECT JudetID FROM "
               "pITMJudete WHERE JudetDenumire = '") +
           DBUtils::QuoteSql(county) + QStringLiteral("')  and ") +
           DBUtils::SearchCondition(*DBConn, QStringLiteral("LocalitateDenumire"), typed,
                                    DBUtils::SearchAt::Anywhere) +
           QStringLiteral(" order By LocalitateDenumire");
}

}  // namespace corvalt::staff::DaPersStatements

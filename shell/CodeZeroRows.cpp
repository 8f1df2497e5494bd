/*
 * Seeds the working month's code tables: a code-0 row where it is missing, and the known health
 * funds where CaseAsS has no other row. The ten table functions pass their names to codeZeroRow,
 * which looks first and inserts only when it finds nothing. The unit, year and month come from the
 * globals CCod_Unit, GCf_A_s and GCf_L_s, which must be set before. A write that WriteOwnOrLeave
 * leaves undone counts as success; an error is logged, shown and answered with false.
 */
#include "shell/CodeZeroRows.h"

#include <QStringList>

#include <memory>

#include "data/DBCommon.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "shell/BoxTexts.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/OthersUtils.h"
#include "shell/OwnMonthWrite.h"
#include "shell/modGenerals.h"

namespace corvalt::shell {

namespace modInit {

namespace {

// `suffix` makes both column names: "Func" gives Cod_Func and Den_Func. `withCodif` is for a table
// whose Codif column has to be filled too; `logName` and `boxName` only word the error texts.
bool codeZeroRow(const char* table, const char* suffix, const char* logName, const char* boxName,
                 bool withCodif) {
    const QString code = QStringLiteral("Cod_") + QLatin1String(suffix);
    const QString name = QStringLiteral("Den_") + QLatin1String(suffix);
    const QString tableName = DBUtils::MonthTable(QLatin1String(table));
    try {
        // The code test is joined on with AND, so MonthWhere has to bring the WHERE itself.
        auto rs = DBConn->Execute(QStringLiteral("SELECT ") + code + QStringLiteral(" FROM ") + tableName +
                          DBUtils::MonthWhere() + QStringLiteral(" AND ") + code + QStringLiteral("=0"));
        if (rs && !rs->Eof()) return true;
        rs.reset();
        // Left undone while another work holds the month: its next start makes it.
        WriteOwnOrLeave(QStringLiteral("Randul cu codul 0 din ") + tableName, [&] {
            // Columns and values pair by position, so the two `withCodif` tests must stay in step:
            // one adds the column, the other its 'XX'.
            DBConn->Execute(QStringLiteral("INSERT INTO ") + tableName + QStringLiteral(" (Cod_Unit,Anul,Luna,") +
                            code + QLatin1Char(',') + name + (withCodif ? QStringLiteral(",Codif") : QString()) +
                            QStringLiteral(") VALUES (%1,%2,%3,0,'-nedefinit'").arg(CCod_Unit).arg(GCf_A_s).arg(GCf_L_s) +
                            (withCodif ? QStringLiteral(",'XX'") : QString()) + QLatin1Char(')'));
        });
        // Reached also when the insert was left undone, so true does not prove that the row is
        // there.
        return true;
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la initializarea ") + QLatin1String(logName),
                        e.description() + QStringLiteral(" - ") + QString::number(e.number()));
        Host().messageBox(QStringLiteral("Eroare la initializarea ") + QLatin1String(boxName) +
                              QStringLiteral(" ...") + kCr + kCr + e.numberAndDescription(),
                          kTitle, 16);
        return false;
    }
}

}  // namespace

bool InitActivitati() {
    return codeZeroRow("Activitati", "Acti", "Activitatilor", "Activitatilor", false);
}
bool InitCaseAsS() {
    return codeZeroRow("CaseAsS", "CAsS", "CaseAsS", "Case Sanatate", true);
}
bool InitCoPlata() {
    return codeZeroRow("CoPlata", "CoPl", "Comisii", "Comisii", false);
}
bool InitFuncCon() {
    return codeZeroRow("FuncCon", "FCon", "Functii conducere", "Functii conducere", false);
}
bool InitFunctii() {
    return codeZeroRow("Functii", "Func", "Functii", "Functii", false);
}
bool InitLocFunc() {
    return codeZeroRow("LocFunc", "LocF", "Locuri pt. functii", "Locuri pt. functii", false);
}
bool InitLocMunca() {
    return codeZeroRow("LocMunca", "LocM", "Locuri de munca", "Locuri de munca", false);
}
bool InitMeserii() {
    return codeZeroRow("Meserii", "Mese", "Meseriilor", "Meseriilor", false);
}
bool InitSpecializari() {
    return codeZeroRow("Specializari", "Spec", "Specializarilor", "Specializarilor", false);
}
bool InitSSectii() {
    return codeZeroRow("SSectii", "SSec", "Subsectiilor", "Subsectiilor", false);
}

bool InitHealthFunds() {
    if (InArh) return true;
    const QString table = DBUtils::MonthTable(QStringLiteral("CaseAsS"));
    try {
        // The code-0 row stays out of the count, since InitCaseAsS may have written it already;
        // counted, it would keep a new unit's table from being filled.
        auto rs = DBConn->Execute(QStringLiteral("SELECT COUNT(*) FROM ") + table + DBUtils::MonthWhere() +
                          QStringLiteral(" AND Cod_CAsS<>0"));
        if (rs && !rs->Eof() && rs->Fields()->Item(0)->Value().toInt32() > 0) return true;
        QStringList rows;
        // The two texts go in through one arg call, which replaces both marks at once; chained, a
        // name holding "%6" would have the codif put into it.
        for (const OthersUtils::HealthFund& f : OthersUtils::KnownHealthFunds())
            rows << QStringLiteral("(%1,%2,%3,%4,'%5','%6')")
                        .arg(CCod_Unit)
                        .arg(GCf_A_s)
                        .arg(GCf_L_s)
                        .arg(f.code)
                        .arg(DBUtils::QuoteSql(f.name), DBUtils::QuoteSql(f.codif));
        rs.reset();
        // One statement carries all the funds: a series of single inserts that broke off would
        // leave a few, and the count above would then take the table for filled.
        const bool written = WriteOwnOrLeave(QStringLiteral("Casele de sanatate cunoscute"), [&] {
            DBConn->Execute(QStringLiteral("INSERT INTO ") + table +
                            QStringLiteral(" (Cod_Unit,Anul,Luna,Cod_CAsS,Den_CAsS,Codif) VALUES ") +
                            rows.join(QLatin1Char(',')));
        });
        // Nothing is logged for a write left undone; a later call counts again and tries once
        // more.
        if (!written) return true;
        Host().logInfo(QStringLiteral("Casele de sanatate cunoscute adaugate in luna ") +
                       modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")));
        return true;
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la initializarea caselor de sanatate"),
                        e.description() + QStringLiteral(" - ") + QString::number(e.number()));
        Host().messageBox(QStringLiteral("Eroare la initializarea caselor de sanatate ...") + kCr + kCr + e.numberAndDescription(),
                          kTitle, 16);
        return false;
    }
}

bool InitCodeZeroRows() {
    bool ok = InitActivitati();
    // The call stands before `&& ok`: the other way round, the short circuit would skip every
    // table after the first failure.
    ok = InitCaseAsS() && ok;
    ok = InitCoPlata() && ok;
    ok = InitFuncCon() && ok;
    ok = InitFunctii() && ok;
    ok = InitLocFunc() && ok;
    ok = InitLocMunca() && ok;
    ok = InitMeserii() && ok;
    ok = InitSpecializari() && ok;
    ok = InitSSectii() && ok;
    return ok;
}

}  // namespace modInit

}  // namespace corvalt::shell

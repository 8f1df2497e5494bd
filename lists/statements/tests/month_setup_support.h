// A working month of unit 1 set up in the list database as the clerk sets one up, for
// the tests that bring a month of their own beside the list month: its parameters as
// the parameters window stores them, the unit working in it, and the code tables of
// the list month copied into it.
#pragma once

#include <QString>
#include <QStringList>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "lists/testing/ListFixture.h"
#include "shell/Globals.h"

namespace corvalt::lists::monthsetup {

inline QString MonthKey(int year, int month) {
    return QStringLiteral("Cod_Unit=1 AND Anul=%1 AND Luna=%2").arg(year).arg(month);
}

// The parameters window writes every parameter: a box left empty is stored as 0, a
// list without a choice (the facility of construction, agriculture and IT) as Null.
inline void StoreUnsetParametersAsZero(int year, int month) {
    auto rs = DBConn->Execute(QStringLiteral("SELECT * FROM pCfgLuna WHERE 1=0"));
    const QStringList kept = {QStringLiteral("ordineaalteded"),      QStringLiteral("altededinnumerar"),
                              QStringLiteral("altededinavans"),      QStringLiteral("denlistetichetcadou"),
                              QStringLiteral("benefconstructii"),    QStringLiteral("oper"),
                              QStringLiteral("dataoper")};
    for (int i = 0; i < rs->Fields()->Count(); ++i) {
        const QString c = rs->Fields()->Item(i)->Name();
        if (kept.contains(c.toLower())) continue;
        DBConn->Execute(QStringLiteral("UPDATE pCfgLuna SET %1=0 WHERE %1 IS NULL AND ").arg(c) + MonthKey(year, month));
    }
}

// The unit works in the month, which has its rows of pay components and sick-leave
// settings and the list month's functions, work places, trades and pay commissions.
inline void OpenWorkingMonth(int year, int month) {
    const QString key = QStringLiteral("1, %1, %2").arg(year).arg(month);
    DBConn->Execute(QStringLiteral("UPDATE CFGCorvalt SET AnDeLucru=%1, LunaDeLucru=%2 WHERE CodNod=1 AND Curent=1")
                        .arg(year)
                        .arg(month));
    DBConn->Execute(QStringLiteral("INSERT INTO pCfgSBzSp (Cod_Unit, Anul, Luna) VALUES (%1)").arg(key));
    DBConn->Execute(QStringLiteral("INSERT INTO pCfgFB (Cod_Unit, Anul, Luna) VALUES (%1)").arg(key));
    for (const char* table : {"pFunctii", "pLocMunca", "pMeserii", "pCoPlata"}) {
        QStringList columns;
        auto rs = DBConn->Execute(QStringLiteral("SELECT * FROM %1 WHERE 1=0").arg(QLatin1String(table)));
        for (int i = 0; i < rs->Fields()->Count(); ++i) columns << rs->Fields()->Item(i)->Name();
        QStringList select = columns;
        select[columns.indexOf(QStringLiteral("Anul"))] = QString::number(year);
        select[columns.indexOf(QStringLiteral("Luna"))] = QString::number(month);
        DBConn->Execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %1 WHERE Cod_Unit=1 AND Anul=%4 AND Luna=%5")
                            .arg(QLatin1String(table), columns.join(QLatin1Char(',')), select.join(QLatin1Char(',')))
                            .arg(liststesting::kYear)
                            .arg(liststesting::kMonth));
    }
}

}  // namespace corvalt::lists::monthsetup

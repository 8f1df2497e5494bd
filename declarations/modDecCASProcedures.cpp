#include "declarations/modDecCASProcedures.h"

#include "declarations/DeclarationFieldLists.h"
#include "declarations/modDecCASArgs.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <map>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/RoutineRegistry.h"
#include "platform/value/Error.h"

namespace corvalt::declarations {

namespace modDecCASProcedures {

namespace casproc_detail {

using corvalt::Value;
using stravon::RoutineArgs;

using modDecCASArgs::Count;
using modDecCASArgs::Whole;

struct Month {
    QString table;  // p[Arh]XA11
    QString where;  // the month's condition on the table's own columns
};

Month monthOf(const RoutineArgs& a, const char* name) {
    const int unit = Whole(a[0], name), year = Whole(a[1], name), month = Whole(a[2], name);
    const bool archived = Whole(a[3], name) != 0;
    Month m;
    m.table = archived ? QStringLiteral("pArhXA11") : QStringLiteral("pXA11");
    m.where = QStringLiteral("Cod_Unit=%1 AND AN=%2 AND LN=%3").arg(unit).arg(year).arg(month);
    return m;
}

std::shared_ptr<stravon::DBRecordset> eliminareDuplicate(stravon::DBConnection& conn, RoutineArgs& a) {
    Count(a, 4, kEliminareDuplicate);
    const Month m = monthOf(a, kEliminareDuplicate);
    // The first row of each code held by several rows.
    const QString keepers = QStringLiteral("SELECT MIN(ID) FROM %1 WHERE %2 AND CNP IS NOT NULL GROUP BY CNP")
                                .arg(m.table, m.where);
    // The first row of each shared code takes the sums of all the code's rows, grouped
    // in one pass over the month: one correlated sum for each column and row would be
    // costed so high that the server compiles the statement before running it, which
    // takes far longer than running it.
    QStringList sets, sums;
    for (const QString& c : declarations::Figures(corvalt::schema::kInsuredPension)) {
        sets << QStringLiteral("%1=d.%1").arg(c);
        sums << QStringLiteral("SUM(COALESCE(%1,0)) AS %1").arg(c);
    }
    conn.Execute(QStringLiteral("UPDATE %1 SET %2 FROM (SELECT MIN(ID) AS ID, %3 FROM %1 WHERE %4 AND CNP IS NOT "
                                "NULL GROUP BY CNP HAVING COUNT(*)>1) d WHERE %1.ID=d.ID")
                     .arg(m.table, sets.join(QLatin1Char(',')), sums.join(QLatin1Char(',')), m.where));
    conn.Execute(QStringLiteral("DELETE FROM %1 WHERE %2 AND CNP IS NOT NULL AND ID NOT IN (%3)")
                     .arg(m.table, m.where, keepers));
    return nullptr;
}

int number(const std::shared_ptr<stravon::DBRecordset>& rs, const char* column) {
    const Value v = rs->Fields()->Item(QLatin1String(column))->Value();
    return v.isNull() || v.isEmpty() ? 0 : int(v.toDouble());
}

std::shared_ptr<stravon::DBRecordset> correctZileLucr(stravon::DBConnection& conn, RoutineArgs& a) {
    Count(a, 5, kCorrectZileLucr);
    const Month m = monthOf(a, kCorrectZileLucr);
    const int norm = Whole(a[4], kCorrectZileLucr);
    const QString total = QStringLiteral(
        "COALESCE(NN,0)+COALESCE(DD,0)+COALESCE(SS,0)+COALESCE(PP,0)+COALESCE(PPD,0)+COALESCE(PPS,0)+"
        "COALESCE(NrZ_CFP,0)");
    const auto rs = conn.Execute(QStringLiteral("SELECT ID, NN, DD, SS, %1 AS Zile FROM %2 WHERE %3 AND %1>%4")
                                     .arg(total, m.table, m.where)
                                     .arg(norm));
    struct Row {
        Value id;
        int nn, dd, ss, tt;
    };
    std::vector<Row> rows;
    for (; rs && !rs->Eof(); rs->MoveNext()) {
        Row r{rs->Fields()->Item(QStringLiteral("ID"))->Value(), number(rs, "NN"), number(rs, "DD"),
              number(rs, "SS"), number(rs, "Zile")};
        int excess = r.tt - norm;
        for (int* days : {&r.nn, &r.dd, &r.ss}) {
            const int taken = std::clamp(excess, 0, std::max(*days, 0));
            *days -= taken;
            excess -= taken;
            r.tt -= taken;
        }
        rows.push_back(r);
    }
    // The rows that get the same days, by one statement for each such group and
    // every 500 rows of it.
    std::map<std::array<int, 4>, QStringList> groups;
    for (const Row& r : rows) groups[{r.nn, r.dd, r.ss, r.tt}] << r.id.toInvariantString();
    constexpr qsizetype kIdsPerStatement = 500;
    for (const auto& [days, ids] : groups)
        for (qsizetype at = 0; at < ids.size(); at += kIdsPerStatement)
            conn.Execute(QStringLiteral("UPDATE %1 SET NN=%2, DD=%3, SS=%4, TT=%5 WHERE ID IN (%6)")
                             .arg(m.table)
                             .arg(days[0])
                             .arg(days[1])
                             .arg(days[2])
                             .arg(days[3])
                             .arg(ids.mid(at, kIdsPerStatement).join(QLatin1Char(','))));
    return nullptr;
}

const bool registered = (RegisterDeclCASProcedures(), true);

}  // namespace casproc_detail

void RegisterDeclCASProcedures() {
    using namespace casproc_detail;
    (void)registered;
    auto& r = stravon::RoutineRegistry::instance();
    r.AddProcedure(QLatin1String(kEliminareDuplicate), eliminareDuplicate);
    r.AddProcedure(QLatin1String(kCorrectZileLucr), correctZileLucr);
}

}  // namespace modDecCASProcedures

}  // namespace corvalt::declarations

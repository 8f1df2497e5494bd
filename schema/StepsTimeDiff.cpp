/*
 * Registers a routine, while the library loads, that recomputes month figures from daily rows and
 * keeps those that disagree with the stored ones. It finds the unit's current month, loads the
 * stored figures of that month's employees into memory, and then takes the daily side from
 * CentraliseMonth, employee by employee, or from one grouped query in presenceSums. Both ways fill
 * the same list of differences, which goes through a temporary table to the caller. The write-back
 * list drives the select list, the stored map and the second comparison together.
 */
#include "schema/StepsTimeDiff.h"

#include <QStringList>

#include <cmath>
#include <map>
#include <vector>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/RoutineRegistry.h"
#include "data/provider/Engine.h"
#include "platform/value/Error.h"
#include "schema/StepsTime.h"

namespace corvalt::schema {

using corvalt::Value;

}  // namespace corvalt::schema

namespace corvalt::schema {

namespace {

// Half a unit of the fourth decimal, the scale of the result columns: 7.50004 against 7.5 passes
// as equal, 7.5001 is listed.
constexpr double kTolerance = 0.00005;

// A month column the presence register writes back: its table, name, and the
// presence sum it is made of ("code" counts, "OL"/"Ac"/"Re" hours) and whether
// that sum is multiplied by the daily hours.
struct WriteBack {
    const char* table;
    const char* column;
    const char* sum;
    bool timesOreZi;
};
constexpr WriteBack kWriteBack[] = {
    {"pCorvalt", "OreEfLuc", "OL", false}, {"pCorvalt", "ZStudii", "St", false},
    {"pCorvalt", "OreInvo", "Iv", true},   {"pCorvalt", "OreNemot", "N", true},
    {"pCorvalt", "ZCFS_FV", "FS", false},  {"pCorvalt", "ZLipsa", "NA", false},
    {"pCorvalt", "ZB_ICop", "CC", false},  {"pExtensii", "ZConc", "CO", false},
    {"pExtensii", "ZEvFam", "EF", false},  {"pExtensii", "Zile75", "Z75", false},
    {"pExtensii", "ZileTM", "ZTM", false}, {"pExtensii", "ZSoTeh", "ZST", false},
    {"pExtensii", "ZOblig", "OC", false},  {"pExtensii", "OreAcord", "Ac", false},
    {"pExtensii", "OreRegie", "Re", false},
};

Value field(const std::shared_ptr<stravon::DBRecordset>& rs, const QString& name) {
    return rs->Fields()->Item(name)->Value();
}
// Null and Empty count as 0, which also covers the pExtensii columns of an employee whose LEFT
// JOIN found no row.
double number(const std::shared_ptr<stravon::DBRecordset>& rs, const QString& name) {
    const Value v = field(rs, name);
    return v.isNull() || v.isEmpty() ? 0.0 : v.toDouble();
}

struct Employee {
    int32_t marca = 0;
    QString name;
    double oreZi = 0;
    double regieAcordate = 0;
    std::map<QString, double> stored;  // "table.column" -> value
};

// Lower case on both parts lets a name from CentraliseMonth meet the same column in the write-back
// list however either is spelled: pExtensii and ZConc give pextensii.zconc.
QString key(const QString& table, const QString& column) {
    return table.toLower() + QLatin1Char('.') + column.toLower();
}

// The presence sums of the working month, per employee: the code counts and the
// hours (digits from "1" to "8", as the register sums them), direct and piece.
std::map<int32_t, std::map<QString, double>> presenceSums(stravon::DBConnection& conn, int32_t unit, int year,
                                                          int month) {
    // The month is a half-open range, so its length need not be known: for December 2023 it runs
    // from 2023-12-01 up to, but without, 2024-01-01.
    const QString first = QStringLiteral("%1-%2-01").arg(year, 4, 10, QLatin1Char('0')).arg(month, 2, 10, QLatin1Char('0'));
    const int ny = month == 12 ? year + 1 : year;
    const int nm = month == 12 ? 1 : month + 1;
    const QString next = QStringLiteral("%1-%2-01").arg(ny, 4, 10, QLatin1Char('0')).arg(nm, 2, 10, QLatin1Char('0'));
    // A text that is not a whole number is no hours (a CAST of it could fail).
    const QString hours = QStringLiteral("CASE WHEN Pontat>='1' AND Pontat<='8' AND ") + DigitsOnlySql(QStringLiteral("Pontat")) +
                          QStringLiteral(" THEN CAST(LTRIM(RTRIM(Pontat)) AS BIGINT) ELSE 0 END");
    // Regie is part of the grouping, so one code of an employee can come back in several rows; the
    // loop below therefore adds to the sums instead of setting them.
    auto rs = conn.Execute(
        QStringLiteral("SELECT Marca, Pontat, Regie, COUNT(*) AS N, SUM(%1) AS H FROM pDPontZi WHERE Cod_Unit=%2 AND "
                       "Anul=%3 AND Luna=%4 AND Data>='%5' AND Data<'%6' GROUP BY Marca, Pontat, Regie")
            .arg(hours)
            .arg(unit)
            .arg(year)
            .arg(month)
            .arg(first, next));
    std::map<int32_t, std::map<QString, double>> out;
    for (; rs && !rs->Eof(); rs->MoveNext()) {
        // An entry appears only for an employee with presence rows; differences takes a missing
        // one as zero sums.
        auto& sums = out[field(rs, QStringLiteral("Marca")).toInt32()];
        const QString code = field(rs, QStringLiteral("Pontat")).toText().trimmed();
        const double h = number(rs, QStringLiteral("H"));
        // A row with the text 8, counted 3 times with Regie 1, adds 3 under the code 8 and 24 to
        // both OL and Re. Any Regie other than 1, null included, goes to Ac, so OL stays the sum
        // of Re and Ac.
        sums[code] += number(rs, QStringLiteral("N"));
        sums[QStringLiteral("OL")] += h;
        sums[number(rs, QStringLiteral("Regie")) == 1 ? QStringLiteral("Re") : QStringLiteral("Ac")] += h;
    }
    return out;
}

// Fails with error 5 when the unit is missing or has no current month; past these checks an empty
// result means that no difference was found.
std::shared_ptr<stravon::DBRecordset> differences(stravon::DBConnection& conn, stravon::RoutineArgs& args) {
    const QString source = QLatin1String(kDifPontajZilnicCumulat);
    if (args.empty() || args[0].isNull() || args[0].isEmpty())
        throw corvalt::Error(5, source, QStringLiteral("Parametrul CodUnit lipseste"));
    const int32_t unit = args[0].toInt32();
    auto cfg = conn.Execute(
        QStringLiteral("SELECT AnDeLucru, LunaDeLucru FROM CFGCorvalt WHERE CodNod=%1 AND Curent=1").arg(unit));
    if (!cfg || cfg->Eof()) throw corvalt::Error(5, source, QStringLiteral("Unitatea %1 nu are luna de lucru").arg(unit));
    const int year = field(cfg, QStringLiteral("AnDeLucru")).toInt32();
    const int month = field(cfg, QStringLiteral("LunaDeLucru")).toInt32();
    // The client edition of the month's calculation switches.
    auto edition = conn.Execute(QStringLiteral("SELECT ModCReal FROM pCfgExt WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3")
                                    .arg(unit)
                                    .arg(year)
                                    .arg(month));
    // A month without a pCfgExt row, or with ModCReal null, takes the presence branch.
    const bool ed252 = edition && !edition->Eof() && number(edition, QStringLiteral("ModCReal")) == 252;

    // Each column gets the alias table_column, such as pExtensii_ZConc, because the loading loop
    // asks for it by the same built name; the two must change together.
    QStringList select;
    for (const WriteBack& w : kWriteBack)
        select << (QLatin1String(w.table) == QLatin1String("pCorvalt") ? QStringLiteral("Ps.") : QStringLiteral("Ex."))
                      + QLatin1String(w.column) + QStringLiteral(" AS ") + QLatin1String(w.table) +
                      QLatin1Char('_') + QLatin1String(w.column);
    // The LEFT JOINs keep an employee who has no extension or person row, with zeros and a blank
    // name. The arg calls bind to the last literal alone, so the numbered places must stay in it.
    auto emp = conn.Execute(
        QStringLiteral("SELECT Ps.Marca, LTRIM(RTRIM(COALESCE(Pn.Nume,''))) || ' ' || LTRIM(RTRIM(COALESCE(Pn.Prenume,''))) "
                       "AS Nume, COALESCE(Ps.Ore_Zi, 0) AS Ore_Zi, COALESCE(Ex.OreRegieAcordate, 0) AS RegieAcordate, ") +
        select.join(QStringLiteral(", ")) +
        QStringLiteral(" FROM pCorvalt Ps LEFT JOIN pExtensii Ex ON (Ex.Cod_Unit=Ps.Cod_Unit AND Ex.Anul=Ps.Anul AND "
                       "Ex.Luna=Ps.Luna AND Ex.Marca=Ps.Marca) LEFT JOIN pPerson Pn ON (Pn.Cod_Unit=Ps.Cod_Unit AND "
                       "Pn.Marca=Ps.Marca) WHERE Ps.Cod_Unit=%1 AND Ps.Anul=%2 AND Ps.Luna=%3 ORDER BY Ps.Marca")
            .arg(unit)
            .arg(year)
            .arg(month));
    std::vector<Employee> employees;
    for (; emp && !emp->Eof(); emp->MoveNext()) {
        Employee e;
        e.marca = field(emp, QStringLiteral("Marca")).toInt32();
        e.name = field(emp, QStringLiteral("Nume")).toText().trimmed();
        e.oreZi = number(emp, QStringLiteral("Ore_Zi"));
        e.regieAcordate = number(emp, QStringLiteral("RegieAcordate"));
        // Every write-back column gets an entry, 0 for null, which is what allows the comparison
        // below to use at without a test.
        for (const WriteBack& w : kWriteBack)
            e.stored[key(QLatin1String(w.table), QLatin1String(w.column))] =
                number(emp, QLatin1String(w.table) + QLatin1Char('_') + QLatin1String(w.column));
        employees.push_back(std::move(e));
    }

    struct Row {
        int32_t marca;
        QString name;
        QString column;
        double daily;
        double stored;
    };
    std::vector<Row> rows;
    if (ed252) {
        for (const Employee& e : employees) {
            const auto values = CentraliseMonth(conn, unit, e.marca);
            // Without centralised values the employee is left out, not compared with zeros.
            if (!values) continue;
            for (const CentralisedValue& v : *values) {
                // The centralised columns the write-back list does not carry are read on their own.
                const QString k = key(v.table, v.column);
                double stored = 0;
                if (auto it = e.stored.find(k); it != e.stored.end()) {
                    stored = it->second;
                } else {
                    auto one = conn.Execute(QStringLiteral("SELECT COALESCE(%1, 0) AS V FROM %2 WHERE Cod_Unit=%3 AND "
                                                           "Anul=%4 AND Luna=%5 AND Marca=%6")
                                                .arg(v.column, v.table)
                                                .arg(unit)
                                                .arg(year)
                                                .arg(month)
                                                .arg(e.marca));
                    stored = one && !one->Eof() ? number(one, QStringLiteral("V")) : 0.0;
                }
                if (std::fabs(v.value - stored) > kTolerance) rows.push_back({e.marca, e.name, v.column, v.value, stored});
            }
        }
    } else {
        const auto sums = presenceSums(conn, unit, year, month);
        for (const Employee& e : employees) {
            // An employee without presence rows stays in the comparison with daily sums of 0, so
            // worked hours stored for the month are listed against 0.
            const auto found = sums.find(e.marca);
            for (const WriteBack& w : kWriteBack) {
                double daily = 0;
                if (found != sums.end())
                    if (auto it = found->second.find(QLatin1String(w.sum)); it != found->second.end()) daily = it->second;
                // Counts of days become hours here: 2 days under Iv at 8 hours a day compare as 16
                // with OreInvo.
                if (w.timesOreZi) daily *= e.oreZi;
                // The granted direct hours come from pExtensii, not from the presence rows: 12
                // hours summed under Re and 8 granted compare as 20.
                if (QLatin1String(w.column) == QLatin1String("OreRegie")) daily += e.regieAcordate;
                const double stored = e.stored.at(key(QLatin1String(w.table), QLatin1String(w.column)));
                if (std::fabs(daily - stored) > kTolerance)
                    rows.push_back({e.marca, e.name, QLatin1String(w.column), daily, stored});
            }
        }
    }

    const QString table = QLatin1String(kDifPontajTable);
    // A second call on the same connection finds the table already there, so it is created only if
    // absent and then emptied; without the DELETE the rows of the earlier run would come back too.
    conn.Execute(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS ") + table +
                 QStringLiteral(" (Marca INTEGER, Nume VARCHAR(80), TipPontaj VARCHAR(30), ValPontajZilnic NUMERIC(18,4), "
                                "ValPontajCumulat NUMERIC(18,4))"));
    conn.Execute(QStringLiteral("DELETE FROM ") + table);
    auto quote = [](QString t) { return QLatin1Char('\'') + t.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\''); };
    // The four texts go in through one arg call, which does not scan what it has just inserted, so
    // a name containing %5 stays as it is.
    for (const Row& r : rows)
        conn.Execute(QStringLiteral("INSERT INTO %1 (Marca, Nume, TipPontaj, ValPontajZilnic, ValPontajCumulat) VALUES "
                                    "(%2, %3, %4, %5, %6)")
                         .arg(table)
                         .arg(r.marca)
                         .arg(quote(r.name), quote(r.column), QString::number(r.daily, 'f', 4),
                              QString::number(r.stored, 'f', 4)));
    return conn.Execute(QStringLiteral("SELECT Marca, Nume, TipPontaj, ValPontajZilnic, ValPontajCumulat FROM ") + table +
                        QStringLiteral(" ORDER BY Marca, TipPontaj"));
}

const bool registered = (RegisterDifPontajRoutine(), true);

}  // namespace

// Stripping the leading digits leaves nothing only when the text is all digits: 12 gives an empty
// text, 1a leaves a. Blank text would pass that test too, hence the separate check for it. Null
// makes the condition unknown, so a CASE built on it falls to its ELSE.
QString DigitsOnlySql(const QString& expr) {
    // LTRIM with a set of characters is the same on both engines and, unlike
    // REPLACE, works on the case-insensitive texts of the server engine.
    const QString trimmed = QStringLiteral("LTRIM(RTRIM(") + expr + QStringLiteral("))");
    return QStringLiteral("(") + trimmed + QStringLiteral("<>'' AND LTRIM(") + trimmed +
           QStringLiteral(", '0123456789')='')");
}

void RegisterDifPontajRoutine() {
    for (const char* n : {"tDifPontajZilnicCumulat", "Marca", "Nume", "TipPontaj", "ValPontajZilnic", "ValPontajCumulat"})
        stravon::engine::registerSpelling(QLatin1String(n));
    stravon::RoutineRegistry::instance().AddProcedure(QLatin1String(kDifPontajZilnicCumulat), differences);
}

}  // namespace corvalt::schema

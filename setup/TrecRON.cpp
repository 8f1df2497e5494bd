/*
 * Converts a unit's old-lei amounts by running one UPDATE per table, over the working tables and
 * then their archive twins. The months to convert are recognised by a flag in the month table and
 * by their date, and that flag is set only after the dependent tables are done. The routine opens
 * no transaction itself, so the caller's must cover the whole run.
 */
#include "setup/TrecRON.h"

#include <QStringList>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/RoutineRegistry.h"
#include "platform/value/Error.h"

namespace corvalt::setup {

namespace {

// The amounts of each monthly table; rates, percentages, coefficients and counts stay.
const struct {
    // Table name without its "p" or "pArh" prefix. The first entry must stay the month table,
    // because trecRON treats index 0 as the one that carries InRON.
    const char* table;
    QStringList columns;
} kAmounts[] = {
    {"CfgLuna",
     {"SalMed",
      "SalMin",
      "SalMinConstructii",
      "SalMaxConstructii",
      "SalMinStudiiSuperioare",
      "IndemnLunaraHrana",
      "SumaDedSupli",
      "SumaDedCAS",
      "SumaDedCASS",
      "SumaDedIMP",
      "SumaDedCAM",
      "SalMax",
      "maxmobilitate",
      "maxhrana",
      "maxchirie",
      "maxturism",
      "maxpensie",
      "maxsanatate",
      "maxtelemunca",
      "maxsport",
      "LimDedEduUnitate",
      "limdedsportangajat",
      "limdededuangajat",
      "DiurnaRO_LeiPeZi",
      "DedPersBz",
      "LimDedPPriv",
      "LimDedPS",
      "PretTichMasa"}},
    {"Impozite", {"LimInf", "LimSup", "ParteFixa", "Plafon"}},
    {"Deduceri", {"DedMax"}},
};

// The months still in old lei: up to June 2005 and not yet converted. A later
// month is in new lei whatever its flag says (the loader marks it on opening).
const QString kOldLei = QStringLiteral("InRON=0 AND Anul*12+Luna<=24066");

// The same test as kOldLei, for tables without the flag: a row qualifies when its own unit, year
// and month match an unconverted month. June 2005 is 2005*12+6 = 24066, the last month included.
QString notConverted(const QString& prefix, const QString& table) {
    return QStringLiteral(
               "EXISTS (SELECT 1 FROM p%1CfgLuna c WHERE c.Cod_Unit=%2.Cod_Unit AND c.Anul=%2.Anul "
               "AND c.Luna=%2.Luna AND c.InRON=0 AND c.Anul*12+c.Luna<=24066)")
        .arg(prefix, table);
}

// Counts first and raises before any update when nothing is left, so a second run cannot divide
// the amounts again.
std::shared_ptr<stravon::DBRecordset> trecRON(stravon::DBConnection& conn, stravon::RoutineArgs& args) {
    if (args.empty() || !args[0].isNumeric())
        throw corvalt::Error(5, QStringLiteral("SP_CORV_TrecRON"), QStringLiteral("@CodUnit lipseste"));
    const QString unit = QString::number(args[0].toInt32());
    int pending = 0;
    for (const QString& prefix : {QString(), QStringLiteral("Arh")}) {
        auto rs = conn.Execute(QStringLiteral("SELECT COUNT(*) FROM p%1CfgLuna WHERE Cod_Unit=%2 AND %3")
                                   .arg(prefix, unit, kOldLei));
        // Working and archived months are added together, so a unit with only archived months left
        // is still converted.
        if (rs && !rs->Eof()) pending += rs->Fields()->Item(0)->Value().toInt32();
    }
    if (pending == 0)
        throw corvalt::Error(5, QStringLiteral("SP_CORV_TrecRON"),
                             QStringLiteral("Unitatea %1 nu are luni de trecut la RON").arg(unit));
    for (const QString& prefix : {QString(), QStringLiteral("Arh")}) {
        // The month table last: the others find their months through its InRON.
        for (int i = int(std::size(kAmounts)) - 1; i >= 0; --i) {
            const QString table = QStringLiteral("p") + prefix + QLatin1String(kAmounts[i].table);
            QStringList sets;
            for (const QString& c : kAmounts[i].columns)
                sets << QStringLiteral("%1=ROUND(%1/10000.0, 4)").arg(c);
            // Setting the flag in the same UPDATE as the month's amounts means a month is never
            // marked without its own amounts being divided.
            if (i == 0) sets << QStringLiteral("InRON=1");
            const QString where = i == 0 ? kOldLei : notConverted(prefix, table);
            // A stored 12345678 becomes 1234.5678. The divisor is written 10000.0 so that a
            // whole-number column is not divided as integers.
            conn.Execute(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") +
                         sets.join(QLatin1Char(',')) + QStringLiteral(" WHERE Cod_Unit=") + unit +
                         QStringLiteral(" AND ") + where);
        }
    }
    // The procedure has no rows to return, hence the null recordset.
    return nullptr;
}

}  // namespace

// Must run before the procedure is called by name, since this is what adds it to the registry.
void RegisterTrecRON() {
    stravon::RoutineRegistry::instance().AddProcedure(QStringLiteral("SP_CORV_TrecRON"), trecRON);
}

}  // namespace corvalt::setup

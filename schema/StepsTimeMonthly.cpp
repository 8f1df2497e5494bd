// Step time-monthly.1: the columns the monthly timesheet reads and writes in the
// month's pay and extension rows (and their archive twins), ensured here because
// the tables belong to the statement builders: the header and worked time, the
// meal tickets, the absences and suspension days, the day items kept in the pay
// row, the two part-month day counts of July 2019, the increments by slot, the
// guard hours and every item of the extension row. The daily timesheet row that the
// timesheet's daily mode 1 inserts is time-daily's, which runs first.
#include <QStringList>

#include <utility>
#include <vector>

#include "data/Catalogue.h"
#include "data/provider/Engine.h"
#include "schema/Schema.h"

namespace corvalt::schema {

namespace {

using Added = std::vector<std::pair<Table, Column>>;

Added columns() {
    const QString zero = QStringLiteral("0");
    const Table corvalt = MonthlyTable(QStringLiteral("pCorvalt"));
    const Table extensii = MonthlyTable(QStringLiteral("pExtensii"));
    Added out;
    auto money = [&](const Table& t, std::initializer_list<const char*> names) {
        for (const char* n : names) out.emplace_back(t, Money(QLatin1String(n)).byDefault(zero));
    };
    auto flags = [&](const Table& t, std::initializer_list<const char*> names) {
        for (const char* n : names) out.emplace_back(t, Int(QLatin1String(n)).byDefault(zero));
    };
    flags(corvalt, {"TipAnga", "TipContr", "Retea", "CuTichMasa", "ExcTichMasa", "InAct", "VIP"});
    money(corvalt, {"Ore_Zi", "Ore_Normat", "SalBaza", "TarifOrar", "SalLuna", "SalNeg", "NrTichMasa", "ValTichMasa",
                    "OreEfLuc", "SalEfLuc", "ZileEfLuc", "zB_LNp", "zB_Uni", "zB_CAS", "LB_Uni", "LB_CAS", "ZStudii",
                    "LZStudii", "LeiStudii", "OreInvo", "ZCFS_CV", "ZB_ICop",
                    "OreNemot", "ZCFS_FV", "ZLipsa", "ZSuspTot", "ZSuspClc", "ZSuspMan", "ZL1_072019",
                    "ZL2_072019", "TOMed", "TOLun", "TOMedRef", "Salar"});
    out.emplace_back(corvalt, Text(QStringLiteral("ImportFROMSAP"), 50));
    // The day items of telework, parents' days and care days live in the extension row.
    money(extensii, {"ZileTM", "LZTM", "LeiTM", "Zile75", "LZ75", "Lei_75", "Zile75Plus", "LZ75Plus", "Lei_75Plus",
                     "ZileIB", "LZIB", "LeiIB"});
    money(extensii, {"OreRegieAcordate", "OreRealizari", "OreAcord", "LeiAcord", "OreRegie", "LeiRegie", "RealBN",
                     "Realiz", "ProcReal", "LeiReal", "Penal", "OreZLib", "LeiZLib", "OreCuOra", "LeiOra",
                     "LeiCuOra", "BazaGarda", "LeiGarda", "OreNoapte", "LeiNoapte", "OreSup0", "OreSup1", "OreSup2",
                     "LeiSupli", "zConc", "MedZCo1", "MedZCo2", "LeiConc", "ZCompCoAnt", "ZCompConc", "LeiCompConc",
                     "ZEvFam", "LZEvFam", "LeiEvFam", "ZOblig", "LZOblig", "LeiOblig", "OreIntre", "PrIntre",
                     "LeiIntre", "zDeleg", "LZDeleg", "LeiDeleg", "ODeleg", "LODeleg", "ZSoTeh", "LeiSoTeh",
                     "orereduse", "bzorereduse", "leiorereduse", "oregreva"});
    flags(extensii, {"CuReal", "ExcGarda"});
    for (const char* n : {"OreGarda", "OreGarda2", "OreGarda3", "OreGarda4"})
        out.emplace_back(extensii, Money(QLatin1String(n)).byDefault(zero));
    for (int i = 0; i < 30; ++i) {
        for (const char* stem : {"Ore_Sp", "Pr_Sp", "Lei_Sp", "Sum_Sp"})
            out.emplace_back(extensii, Money(QLatin1String(stem) + QString::number(i)).byDefault(zero));
        out.emplace_back(extensii, Int(QStringLiteral("Neac_Sp%1").arg(i)).byDefault(zero));
    }
    return out;
}

void apply(StepContext& step) {
    // The two month tables are wide: their columns are read once, and only a column
    // missing from a table or its twin is ensured (with its own probe).
    stravon::CatalogueSnapshot catalogue(step.connection());
    auto has = [&catalogue](const QString& table, const QString& column) {
        return table.isEmpty() || catalogue.ColumnExists(table, column);
    };
    for (const auto& [table, column] : columns())
        if (!has(table.name, column.name) || !has(table.archiveName, column.name)) step.ensureColumn(table, column);
}

void spellings() {
    for (const auto& added : columns())
        if (stravon::engine::registeredSpelling(added.second.name).isEmpty())
            stravon::engine::registerSpelling(added.second.name);
}

const StepRegistration timeMonthly{"time-monthly", 1, "Pontajul lunar: coloanele lunii si ale extensiilor", apply,
                                   spellings};

}  // namespace

}  // namespace corvalt::schema

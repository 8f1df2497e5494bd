// The month's employee columns that the general parameters window clears when a
// feature is switched off, and the unit row's link code to the accounting
// database. A column another step has already added is left as it is.
#include <initializer_list>
#include <utility>
#include <vector>

#include "data/Dialect.h"
#include "data/provider/Engine.h"
#include "schema/StepsLater.h"

namespace corvalt::schema {

namespace {

Table twin(const char* name, const char* archive) {
    Table t;
    t.name = QLatin1String(name);
    t.archiveName = QLatin1String(archive);
    return t;
}

using Added = std::vector<std::pair<Table, Column>>;

void addAll(Added& out, const Table& table, std::initializer_list<const char*> ints,
            std::initializer_list<const char*> amounts) {
    const QString zero = QStringLiteral("0");
    for (const char* name : ints) out.emplace_back(table, Int(QLatin1String(name)).byDefault(zero));
    for (const char* name : amounts) out.emplace_back(table, Money(QLatin1String(name)).byDefault(zero));
}

Added paramsColumns() {
    Added out;
    out.emplace_back(twin("CFGCorvalt", "ArhCFGCorvalt"), Money(QStringLiteral("CodVarnek")));

    addAll(out, MonthlyTable(QStringLiteral("pCorvalt")),
           {"CuTichMasa", "ExcTichMasa", "NrTichMasa", "LZStudii"},
           {"Ore_Zi", "LeiStudii", "RegulImpo", "DifRestPl", "Baza_FdGar", "SalNeg", "Salar"});

    addAll(out, MonthlyTable(QStringLiteral("pExtensii")),
           {"AcceptSalFunc", "ExcGarda", "ZCompConc", "ZEvFam", "LZEvFam",    "ZOblig",   "LZOblig",
            "ZDeleg",        "LZDeleg",  "Zile75",    "LZ75",   "Zile75Plus", "LZ75Plus", "ZileTM",
            "LZTM",          "ZileIB",   "LZIB",      "ZSoTeh", "ZDCMFS",     "ZDCMCAS"},
           {"SalFunc",      "PremNet",
            "DifPrem",      "BzPremProc",
            "PrPremProc",   "PremProc",
            "OreAcord",     "LeiAcord",
            "OreRegie",     "LeiRegie",
            "OreZLib",      "LeiZLib",
            "OreCuOra",     "LeiOra",
            "LeiCuOra",     "LeiGarda",
            "BazaGarda",    "OreNoapte",
            "LeiNoapte",    "OreSup0",
            "OreSup1",      "OreSup2",
            "LeiSupli",     "LeiCompConc",
            "LeiEvFam",     "LeiOblig",
            "LeiDeleg",     "ODeleg",
            "LODeleg",      "orereduse",
            "bzorereduse",  "leiorereduse",
            "oregreva",     "Lei_75",
            "Lei_75Plus",   "LeiTM",
            "LeiIB",        "OreIntre",
            "PrIntre",      "LeiIntre",
            "LeiSoTeh",     "Stimulente",
            "ComExam",      "PremCon",
            "PremConNet",   "PremVac",
            "VBCPremVac",   "ImpPremVac",
            "PremAn",       "VBCPremAn",
            "ImpPremAn",    "Benef",
            "VBCBenef",     "ImpBenef",
            "PremSpec",     "PremSpecNI",
            "MedZCo2",      "AvaCon",
            "Neimpo",       "AlteDed",
            "AlteFond",     "AlteImpo",
            "RestPlCard",   "DifCiSom",
            "DifCiCAS",     "DifCiAsS",
            "DifImp",       "LDCMFS",
            "LDCMCAS",      "DifBCCiSom",
            "DifBCCiAsS",   "DifBCCiCAS",
            "DifBCImpozit", "DifBCImpozit_FDed",
            "SalVal",       "CursSal"});
    return out;
}

}  // namespace

void RegisterParamsSpellings() {
    for (const auto& [table, column] : paramsColumns()) stravon::engine::registerSpelling(column.name);
}

void ApplyParamsStep(StepContext& step) {
    RegisterParamsSpellings();
    for (const auto& [table, column] : paramsColumns()) {
        if (stravon::Dialect::ColumnExists(step.connection(), table.name, column.name)) continue;
        step.addColumn(table, column);
    }
}

}  // namespace corvalt::schema

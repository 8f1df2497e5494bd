// Step time-leave.1: the annual leave columns. p[Arh]ConcStat belongs to the leave
// window: the day-cell texts of the planned and taken days, the last operator, the
// tranche table and the three previous months of every leave-base mode. The window
// also reads and writes the leave columns of the month's pay and extension rows,
// which it only ensures here (their tables belong to the statement builders).
#include <QStringList>

#include <utility>
#include <vector>

#include "data/provider/Engine.h"
#include "schema/Schema.h"

namespace corvalt::schema {

namespace {

using Added = std::vector<std::pair<Table, Column>>;

Added columns() {
    const QString zero = QStringLiteral("0");
    const Table concStat = MonthlyTable(QStringLiteral("pConcStat"));
    const Table extensii = MonthlyTable(QStringLiteral("pExtensii"));
    const Table corvalt = MonthlyTable(QStringLiteral("pCorvalt"));
    Added out;
    out.emplace_back(concStat, Text(QStringLiteral("CoPl"), 24));
    out.emplace_back(concStat, Text(QStringLiteral("CoEf"), 24));
    out.emplace_back(concStat, Text(QStringLiteral("Oper"), 50));
    out.emplace_back(concStat, Int(QStringLiteral("CoNrTransa")).byDefault(zero));
    for (int m = 1; m <= 3; ++m) {
        for (const char* stem : {"SbSP", "ZL", "VenBr", "VenNt", "BCc", "BTc"})
            out.emplace_back(concStat, Money(QLatin1String(stem) + QString::number(m)).byDefault(zero));
        out.emplace_back(concStat, Double(QStringLiteral("CoefLu_%1").arg(m)).byDefault(zero));
    }
    out.emplace_back(concStat, Double(QStringLiteral("Coef_Con")).byDefault(zero));
    out.emplace_back(extensii, Money(QStringLiteral("zConc")).byDefault(zero));
    out.emplace_back(extensii, Int(QStringLiteral("ModKConc")).byDefault(QStringLiteral("-1")));
    for (const char* n : {"BzConc", "MedZCo1", "zCompConc", "zCompCoAnt", "oreregieacordate"})
        out.emplace_back(extensii, Money(QLatin1String(n)).byDefault(zero));
    for (const char* n : {"zCon_NTot", "zCon_CTot", "zCon_STot", "zCon_S2Tot", "zCon_RTot", "zCon_ETot"})
        out.emplace_back(corvalt, Money(QLatin1String(n)).byDefault(zero));
    return out;
}

void apply(StepContext& step) {
    for (const auto& [table, column] : columns()) step.ensureColumn(table, column);
}

void spellings() {
    for (const auto& added : columns())
        if (stravon::engine::registeredSpelling(added.second.name).isEmpty())
            stravon::engine::registerSpelling(added.second.name);
}

const StepRegistration timeLeave{"time-leave", 1, "Concediile de odihna: zile, planificare si baze", apply,
                                 spellings};

}  // namespace

}  // namespace corvalt::schema

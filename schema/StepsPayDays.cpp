// The columns of the leave statistics that the leave bases read (the days of the
// year, the days, bases and coefficients of the three previous months, the leave
// coefficient), the employee's leave tranche table, and the typed output amounts of the extension row that the output
// amount reads. A column another step has already added is left as it is.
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
    Added out;
    out.emplace_back(concStat, Text(QStringLiteral("CoEf"), 24));
    for (int m = 1; m <= 3; ++m) {
        for (const char* stem : {"ZL", "SbSP", "VenBr", "VenNt", "BCc", "BTc"})
            out.emplace_back(concStat, Money(QLatin1String(stem) + QString::number(m)).byDefault(zero));
        out.emplace_back(concStat, Double(QStringLiteral("CoefLu_%1").arg(m)).byDefault(zero));
    }
    out.emplace_back(concStat, Double(QStringLiteral("Coef_Con")).byDefault(zero));
    out.emplace_back(extensii, Int(QStringLiteral("CoNrTransa")).byDefault(zero));
    for (const char* name : {"RealAco", "RealReg"})
        out.emplace_back(extensii, Money(QLatin1String(name)).byDefault(zero));
    return out;
}

void apply(StepContext& step) {
    for (const auto& [table, column] : columns()) step.ensureColumn(table, column);
}

void spellings() {
    for (const auto& added : columns()) stravon::engine::registerSpelling(added.second.name);
}

const StepRegistration days{"pay-days", 1, "Statistica concediilor si realizari tastate", apply, spellings};

}  // namespace

}  // namespace corvalt::schema

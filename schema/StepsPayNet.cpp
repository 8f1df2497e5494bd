// The columns of the employee's month row that the net pay writes and the payroll
// run's tables do not have yet: the benefits paid with the advance, which the pay
// sheet shows with the other advances. The debt columns the deductions read
// (Proc_Dato, Secv, Tot_Dato, Tot_Plat, Rata_Max) come with the debts' own step; a
// column another step has already added is left as it is.
#include <utility>
#include <vector>

#include "data/provider/Engine.h"
#include "schema/Schema.h"

namespace corvalt::schema {

namespace {

std::vector<std::pair<Table, Column>> columns() {
    const Table corvalt = MonthlyTable(QStringLiteral("pCorvalt"));
    return {{corvalt, Money(QStringLiteral("AvantajeInAvans")).byDefault(QStringLiteral("0"))}};
}

void apply(StepContext& step) {
    for (const auto& [table, column] : columns()) step.ensureColumn(table, column);
}

void spellings() {
    for (const auto& added : columns()) stravon::engine::registerSpelling(added.second.name);
}

const StepRegistration net{"pay-net", 1, "Net: beneficiile platite cu avansul", apply, spellings};

}  // namespace

}  // namespace corvalt::schema

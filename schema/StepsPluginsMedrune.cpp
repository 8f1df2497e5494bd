// The columns of the employee's month row that only the hospital units' rule
// plug-in reads and writes: the salary class and the seniority step with its date.
#include "schema/Schema.h"

#include "data/provider/Engine.h"

namespace corvalt::schema {

namespace {

std::vector<Column> columns() {
    return {Text(QStringLiteral("Clasa"), 3), Text(QStringLiteral("Gradatia"), 1), DateCol(QStringLiteral("GradatiaDin"))};
}

const StepRegistration medrune1{
    "plugins-medrune", 1, "Clasa de salarizare si gradatia angajatului in luna",
    [](StepContext& step) {
        for (const Column& c : columns()) step.ensureColumn(MonthlyTable(QStringLiteral("pExtensii")), c);
    },
    [] {
        for (const Column& c : columns())
            if (stravon::engine::registeredSpelling(c.name).isEmpty()) stravon::engine::registerSpelling(c.name);
    }};

}  // namespace

}  // namespace corvalt::schema

// The columns of the employee's month row that only the hospital units' rule
// plug-in reads and writes: the salary class and the seniority step with its date.
#include <vector>

#include "data/provider/Engine.h"
#include "schema/Schema.h"

namespace corvalt::schema {

namespace {

std::vector<Column> medruneColumns() {
    return {Text(QStringLiteral("Clasa"), 3), Text(QStringLiteral("Gradatia"), 1), DateCol(QStringLiteral("GradatiaDin"))};
}

const StepRegistration medrune1{
    "plugins-medrune", 1, "Clasa de salarizare si gradatia angajatului in luna",
    [](StepContext& step) {
        for (const Column& c : medruneColumns()) step.ensureColumn(MonthlyTable(QStringLiteral("pExtensii")), c);
    },
    [] {
        for (const Column& c : medruneColumns())
            if (stravon::engine::registeredSpelling(c.name).isEmpty()) stravon::engine::registerSpelling(c.name);
    }};

}  // namespace

}  // namespace corvalt::schema

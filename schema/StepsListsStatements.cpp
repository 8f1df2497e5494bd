// Step lists-statements.1: the columns of the month's extended pay row that the
// payroll statements read: the class and the seniority step of the employee's grade
// and the client's ledger code, as the rule plug-ins that write them define them
// (ensured here too, for a unit without those plug-ins), and the incentives reduced
// under the 2010 law (an amount). Added to pExtensii and its twin.
#include <vector>

#include "data/provider/Engine.h"
#include "schema/Schema.h"

namespace corvalt::schema {

namespace {

std::vector<Column> extensionColumns() {
    return {Text(QStringLiteral("Clasa"), 3), Text(QStringLiteral("Gradatia"), 1), Text(QStringLiteral("Ledger"), 20),
            Money(QStringLiteral("ValStimDim")).byDefault(QStringLiteral("0"))};
}

void apply(StepContext& step) {
    const Table extensii = MonthlyTable(QStringLiteral("pExtensii"));
    for (const Column& c : extensionColumns()) step.ensureColumn(extensii, c);
}

void spellings() {
    for (const Column& c : extensionColumns())
        if (stravon::engine::registeredSpelling(c.name).isEmpty()) stravon::engine::registerSpelling(c.name);
}

const StepRegistration statements{"lists-statements", 1, "Coloanele statelor de plata extinse", apply, spellings};

}  // namespace

}  // namespace corvalt::schema

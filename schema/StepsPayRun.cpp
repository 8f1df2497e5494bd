// The indexes the payroll run reads by employee: the run asks for one employee's
// certificates, dependants and debts of the month at a time, which without them
// reads every row of the month.
#include "schema/Schema.h"

namespace corvalt::schema {

namespace {

Table byName(const char* name) {
    Table t;
    t.name = QLatin1String(name);
    t.archiveName = ArchiveNameOf(t.name);
    return t;
}

void apply(StepContext& step) {
    const QStringList keys{QStringLiteral("Cod_Unit"), QStringLiteral("Anul"), QStringLiteral("Luna"),
                           QStringLiteral("Marca")};
    step.ensureIndex(byName("pFoiBoala"), QStringLiteral("pFoiBoala_Marca"), keys);
    step.ensureIndex(byName("pPersIn"), QStringLiteral("pPersIn_Marca"), keys);
    // The debts' own step makes this one when it rebuilds the table.
    step.ensureIndex(byName("pDatorii"), QStringLiteral("pDatorii_Luna"), keys);
}

const StepRegistration payRun{"pay-run", 1, "Indecsii pe angajat ai calculului de salarii", apply};

}  // namespace

}  // namespace corvalt::schema

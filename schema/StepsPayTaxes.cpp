// The columns of the employee's dependants that the dependants count of the tax reads
// (unit, month, employee and the tax flag). The table, its rows and the rest of their
// layout come with the employee's personal data (staff-person.1, which runs first); a
// column another step has already added is left as it is.
#include <utility>
#include <vector>

#include "data/provider/Engine.h"
#include "schema/Schema.h"

namespace corvalt::schema {

namespace {

const QString kPersIn = QStringLiteral("pPersIn");

std::vector<Column> columns() {
    return {Int(QStringLiteral("Cod_Unit")).required(), Int(QStringLiteral("Anul")).required(),
            Int(QStringLiteral("Luna")).required(), Int(QStringLiteral("Marca")).required(),
            Int(QStringLiteral("InFisFis")).byDefault(QStringLiteral("0"))};
}

Table persIn() {
    Table t;
    t.name = kPersIn;
    t.archiveName = ArchiveNameOf(kPersIn);
    t.add(Identity(QStringLiteral("PersInId")));
    t.add(columns());
    return t;
}

void apply(StepContext& step) {
    const Table table = persIn();
    for (const Column& c : columns()) step.ensureColumn(table, c);
}

void spellings() {
    stravon::engine::registerSpelling(QStringLiteral("PersInId"));
    for (const Column& c : columns()) stravon::engine::registerSpelling(c.name);
}

const StepRegistration taxes{"pay-taxes", 1, "Persoane in intretinere pentru impozit", apply, spellings};

}  // namespace

}  // namespace corvalt::schema

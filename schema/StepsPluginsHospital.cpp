// The hospital's list plug-in: the six client tables its salary-influence and
// on-call statements read, one per statement, created empty (HospitalInfluenceTables.h).
#include "schema/HospitalInfluenceTables.h"
#include "schema/Schema.h"

namespace corvalt::schema {

namespace {

// Builds each table from its entry in the InfluenceTables list, so a new statement's table is
// added there and not here. No archive name is set on these tables.
void apply(StepContext& step) {
    for (const hospital::InfluenceTable& it : hospital::InfluenceTables()) {
        Table t;
        t.name = QLatin1String(it.name);
        t.add(Identity(QStringLiteral("ID")));
        for (const char* key : {"Cod_Unit", "Anul", "Luna"}) t.add(Int(QLatin1String(key)).required());
        // The listed fields get neither a required mark nor a default, unlike the three keys
        // above. A new field kind needs its own case, or its column is left out.
        for (const hospital::Field& f : it.fields) {
            switch (f.kind) {
                case hospital::FieldKind::Int: t.add(Int(f.name)); break;
                case hospital::FieldKind::Text: t.add(Text(f.name, 100)); break;
                case hospital::FieldKind::Money: t.add(Money(f.name)); break;
            }
        }
        step.ensureTable(t);
        // The index name keeps at most 40 characters of the table's name, so a 50-character name
        // gives a 45-character index name. Table names must therefore differ within their first 40
        // characters.
        step.ensureIndex(t, t.name.left(40) + QStringLiteral("_Luna"),
                         {QStringLiteral("Cod_Unit"), QStringLiteral("Anul"), QStringLiteral("Luna")});
    }
}

const StepRegistration hospitalStatements{"plugins-quillar821", 1,
                                          "Tabelele situatiilor de influente salariale si garzi ale spitalului", apply};

}  // namespace

}  // namespace corvalt::schema

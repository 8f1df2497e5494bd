// The manufacturing client's production lists: the employee's code in the client's
// ledger among the extension columns, the two monthly productivity tables (metric
// groups and their lines, with their archive twins) and the client's routine that
// computes the metrics into them.
#include "data/RoutineRegistry.h"
#include "schema/Schema.h"

namespace corvalt::schema {

namespace {

inline constexpr const char* kCalculProductivity = "Corvalt_Tervald_CalculProductivity";

// The metric groups of a month. ID is a plain column that the client fills and the
// closing copies with the row: the lines refer to their group by it.
Table productivityGroups() {
    Table t = MonthlyTable(QStringLiteral("pTervaldProductivityGroups"), {Int(QStringLiteral("ID"))});
    t.add(Int(QStringLiteral("Grupa")).byDefault(QStringLiteral("0")))
        .add(Text(QStringLiteral("Model"), 30))
        .add(Text(QStringLiteral("Faze"), 100))
        .add(Text(QStringLiteral("Denumire"), 100))
        .add(Int(QStringLiteral("Ordine")).byDefault(QStringLiteral("0")));
    return t;
}

// The lines of a group, in their order within it. The working table numbers its
// rows itself; the closing copies them without their numbers.
Table productivityLines(bool archive) {
    Table t;
    t.name = archive ? QStringLiteral("pArhTervaldProductivityLines") : QStringLiteral("pTervaldProductivityLines");
    t.add(archive ? Int(QStringLiteral("ID")) : Identity(QStringLiteral("ID")));
    for (const char* key : {"Cod_Unit", "Anul", "Luna"}) t.add(Int(QLatin1String(key)).required());
    t.add(Int(QStringLiteral("IDGrupa")))
        .add(Text(QStringLiteral("UM"), 20))
        .add(Text(QStringLiteral("Denumire"), 100))
        .add(Money(QStringLiteral("Valoare")))
        .add(Int(QStringLiteral("Ordine")).byDefault(QStringLiteral("0")));
    return t;
}

// The unit, year, month and group it receives. The metrics' computation is the
// client's: this edition leaves the tables as the client filled them, whether the
// month is the working one or archived.
std::shared_ptr<stravon::DBRecordset> calculProductivity(stravon::DBConnection&, stravon::RoutineArgs&) {
    return nullptr;
}

void apply(StepContext& step) {
    step.ensureColumn(MonthlyTable(QStringLiteral("pExtensii")), Text(QStringLiteral("ENumber"), 20));
    step.ensureTable(productivityGroups());
    for (bool archive : {false, true}) {
        const Table t = productivityLines(archive);
        step.ensureTable(t);
        step.ensureIndex(t, t.name + QStringLiteral("_Grupa"),
                         {QStringLiteral("Cod_Unit"), QStringLiteral("Anul"), QStringLiteral("Luna"),
                          QStringLiteral("IDGrupa")});
    }
}

const bool registered =
    (stravon::RoutineRegistry::instance().AddProcedure(QLatin1String(kCalculProductivity), calculProductivity), true);

const StepRegistration tervaldLists{"plugins-tervaldlists", 1,
                                    "Indicatorii de productivitate ai clientului de productie", apply};

}  // namespace

}  // namespace corvalt::schema

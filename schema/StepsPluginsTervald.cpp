// The manufacturing client's rule plug-in: its cost centres per unit and month
// (with the archive's copy of every closed month) and the extension columns its
// panels show and store.
#include "schema/Schema.h"

namespace corvalt::schema {

namespace {

// The cost centres of one month. The working table numbers its rows itself; the
// archive keeps the closed months' rows, which the closing copies without their
// numbers.
Table costCentres(bool archive) {
    Table t;
    t.name = archive ? QStringLiteral("pArhTervaldCCost") : QStringLiteral("pTervaldCCost");
    t.add(archive ? Int(QStringLiteral("ID")) : Identity(QStringLiteral("ID")));
    for (const char* key : {"Cod_Unit", "Anul", "Luna"}) t.add(Int(QLatin1String(key)).required());
    t.add(Text(QStringLiteral("CentCost"), 20))
        .add(Int(QStringLiteral("ModCalc")).byDefault(QStringLiteral("0")))
        .add(Text(QStringLiteral("CentCostSAP"), 20))
        .add(Text(QStringLiteral("Ledger"), 20));
    return t;
}

void apply(StepContext& step) {
    for (bool archive : {false, true}) {
        const Table t = costCentres(archive);
        step.ensureTable(t);
        step.ensureIndex(t, t.name + QStringLiteral("_Luna"),
                         {QStringLiteral("Cod_Unit"), QStringLiteral("Anul"), QStringLiteral("Luna")});
    }
    const Table extensii = MonthlyTable(QStringLiteral("pExtensii"));
    for (const char* c : {"CoSF", "Sch", "Ech", "Deleg", "AsocCont"})
        step.ensureColumn(extensii, Int(QLatin1String(c)).byDefault(QStringLiteral("0")));
    for (const char* c : {"CentCostSAP", "MarcaSAP", "Ledger", "IDMaistru"})
        step.ensureColumn(extensii, Text(QLatin1String(c), 20));
    step.ensureColumn(extensii, Text(QStringLiteral("OreEchiv"), 12));
    for (const char* c : {"SalVal", "CursSal", "RealAco", "RealReg", "RealBN", "OreNoapA", "OreNoapR", "OreNoapte"})
        step.ensureColumn(extensii, Money(QLatin1String(c)).byDefault(QStringLiteral("0")));
    step.ensureColumn(MonthlyTable(QStringLiteral("pCorvalt")), Money(QStringLiteral("SalNeg")).byDefault(QStringLiteral("0")));
}

const StepRegistration tervald{"plugins-tervald", 1, "Centrele de cost si extensiile clientului de productie", apply};

// The distribution on cost centres reads the month's employees of one centre at a
// time in the accounts' own statements: the month's rows by cost centre.
void costCentreIndex(StepContext& step) {
    step.ensureIndex(MonthlyTable(QStringLiteral("pExtensii")), QStringLiteral("pExtensii_CentCost"),
                     {QStringLiteral("Cod_Unit"), QStringLiteral("Anul"), QStringLiteral("Luna"),
                      QStringLiteral("CentCost")});
}

const StepRegistration costCentreIndexStep{"plugins-tervald", 2, "Indexul lunii pe centre de cost", costCentreIndex};

}  // namespace

}  // namespace corvalt::schema

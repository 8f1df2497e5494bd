// Step month-hold.1: who holds a unit's month (payrun/MonthHold): the work that runs
// on it, the workstation and the account it runs from and since when, one row a
// unit's month, written by the holder once it holds the month's lock and read by a
// second one that the lock refuses, for its message. The lock itself is the
// database session's; a row whose holder is gone is only ever overwritten.
#include "schema/Schema.h"

namespace corvalt::schema {

namespace {

void apply(StepContext& step) {
    Table t;
    t.name = QStringLiteral("BlocareLuna");
    t.add(Int(QStringLiteral("Cod_Unit")).required())
        .add(Int(QStringLiteral("Anul")).required())
        .add(Int(QStringLiteral("Luna")).required())
        .add(Text(QStringLiteral("Lucrare"), 40))
        .add(Text(QStringLiteral("Statie"), 64))
        .add(Text(QStringLiteral("Cont"), 64))
        .add(Text(QStringLiteral("DeLa"), 19));
    t.primaryKey = {QStringLiteral("Cod_Unit"), QStringLiteral("Anul"), QStringLiteral("Luna")};
    step.ensureTable(t);
}

const StepRegistration monthHold{"month-hold", 1, "Cine tine luna unei unitati", apply};

}  // namespace

}  // namespace corvalt::schema

// The columns the pay element functions read that no earlier step adds: the hourly
// rates of the month row, kept as doubles (unrounded, 15 significant digits, so
// that the timesheet multiplies the rate itself and not a rounded amount), and the
// leave days of the year and of the month that the count of leave days taken reads.
// A column another step has already added is left as it is.
#include "data/provider/Engine.h"
#include "schema/Schema.h"

namespace corvalt::schema {

namespace {

const char* const kRateColumns[] = {"TarifOrar", "TOMed",        "TOLun",    "TOMedRef",
                                    "TOLunRef",  "TarifOrarRef", "TOrarL285"};

Column leaveDaysOfYear() {
    return Text(QStringLiteral("CoEf"), 24);
}

Column leaveDaysOfMonth() {
    return Money(QStringLiteral("zConc")).byDefault(QStringLiteral("0"));
}

void apply(StepContext& step) {
    const Table corvalt = MonthlyTable(QStringLiteral("pCorvalt"));
    for (const char* name : kRateColumns) step.ensureColumn(corvalt, Double(QLatin1String(name)));
    step.ensureColumn(MonthlyTable(QStringLiteral("pConcStat")), leaveDaysOfYear());
    step.ensureColumn(MonthlyTable(QStringLiteral("pExtensii")), leaveDaysOfMonth());
}

void spellings() {
    using stravon::engine::registerSpelling;
    for (const char* name : kRateColumns) registerSpelling(QLatin1String(name));
    registerSpelling(leaveDaysOfYear().name);
    registerSpelling(leaveDaysOfMonth().name);
}

const StepRegistration rates{"pay-rates", 1, "Tarife orare si zile de concediu", apply, spellings};

}  // namespace

}  // namespace corvalt::schema

// The columns the pay element functions read that no earlier step adds: the hourly
// rates of the month row, kept as doubles (unrounded, 15 significant digits, so
// that the timesheet multiplies the rate itself and not a rounded amount), and the
// leave days of the year and of the month that the count of leave days taken reads.
// Further, the employee columns that the element functions read and write: the
// base salary and its components in the month row, the increments and the advance
// in the extension row. A column another step has already added is left as it is.
#include <utility>
#include <vector>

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

constexpr int kSlots = 30;

QString slot(const char* stem, int i) {
    return QLatin1String(stem) + QString::number(i);
}

using Added = std::vector<std::pair<Table, Column>>;

Added elementColumns() {
    const QString zero = QStringLiteral("0");
    const Table corvalt = MonthlyTable(QStringLiteral("pCorvalt"));
    const Table extensii = MonthlyTable(QStringLiteral("pExtensii"));
    Added out;
    auto money = [&](const Table& t, const QString& name) {
        out.emplace_back(t, Money(name).byDefault(zero));
    };
    auto integer = [&](const Table& t, const QString& name) {
        out.emplace_back(t, Int(name).byDefault(zero));
    };
    for (const char* name : {"SalBaza_S", "Ore_Normat", "SalLuna", "SalEfLuc", "OreNemot", "Penal"})
        money(corvalt, QLatin1String(name));
    for (const char* name : {"A_Vec", "MkSal"}) integer(corvalt, QLatin1String(name));
    for (int i = 0; i < kSlots; ++i) {
        money(corvalt, slot("Pr_SalBz", i));
        money(corvalt, slot("SalBz", i));
    }
    for (const char* name : {"PrAva", "AvaPlan", "OreInvo"}) money(extensii, QLatin1String(name));
    for (int i = 0; i < kSlots; ++i) {
        for (const char* stem : {"Pr_Sp", "SFL_Sp", "SFZ_Sp", "Sum_Sp", "Lei_Sp"})
            money(extensii, slot(stem, i));
        integer(extensii, slot("Neac_Sp", i));
    }
    return out;
}

void applyElements(StepContext& step) {
    for (const auto& [table, column] : elementColumns()) step.ensureColumn(table, column);
}

void elementSpellings() {
    for (const auto& added : elementColumns()) stravon::engine::registerSpelling(added.second.name);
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
const StepRegistration elements{"pay-elements", 1, "Coloanele elementelor brute", applyElements,
                                elementSpellings};

}  // namespace

}  // namespace corvalt::schema

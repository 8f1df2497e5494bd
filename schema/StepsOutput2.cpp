// Step output.2: the month's settlements of edition 253: per employee and work
// place pDecont (with its twin), the amount of the work effectively done and the
// settled amount; and, ensured because the settlement window reads and writes them,
// the work place's LeiEfLuc, Decontat and Proc_F.
#include <vector>

#include "data/provider/Engine.h"
#include "schema/Schema.h"

namespace corvalt::schema {

namespace {

const QString kZero = QStringLiteral("0");

Table decont() {
    Table t = MonthlyTable(QStringLiteral("pDecont"),
                           {Int(QStringLiteral("Marca")).required(), Int(QStringLiteral("Cod_LocM")).required()});
    t.add(Money(QStringLiteral("LeiEfLuc")).byDefault(kZero)).add(Money(QStringLiteral("Decontat")).byDefault(kZero));
    return t;
}

std::vector<Column> workPlaceColumns() {
    return {Money(QStringLiteral("LeiEfLuc")).byDefault(kZero), Money(QStringLiteral("Decontat")).byDefault(kZero),
            Money(QStringLiteral("Proc_F")).byDefault(kZero)};
}

void apply(StepContext& step) {
    step.ensureTable(decont());
    const Table workPlaces = MonthlyTable(QStringLiteral("pLocMunca"));
    for (const Column& c : workPlaceColumns()) step.ensureColumn(workPlaces, c);
}

void spellings() {
    const Table t = decont();
    stravon::engine::registerSpelling(t.name);
    stravon::engine::registerSpelling(ArchiveNameOf(t.name));
    for (const Column& c : t.columns)
        if (stravon::engine::registeredSpelling(c.name).isEmpty()) stravon::engine::registerSpelling(c.name);
    for (const char* n : {"Proc_F"})
        if (stravon::engine::registeredSpelling(QLatin1String(n)).isEmpty())
            stravon::engine::registerSpelling(QLatin1String(n));
}

const StepRegistration output2{"output", 2, "Deconturi pe angajati si locuri de munca", apply, spellings};

}  // namespace

}  // namespace corvalt::schema

// The benefit settings of a unit's month and the employees' benefit amounts that the
// unit-level sums read: per benefit number n (1 to 30) whether it is paid with the
// advance and its name, and each employee's amount.
#include <vector>

#include "data/provider/Engine.h"
#include "schema/Schema.h"

namespace corvalt::schema {

namespace {

inline constexpr int kBenefits = 30;

Table benefitSettings() {
    Table t;
    t.name = QStringLiteral("hr_beneficiicfg");
    for (const char* k : {"codnod", "An", "Luna"}) t.add(Int(QLatin1String(k)).required());
    t.primaryKey = {QStringLiteral("codnod"), QStringLiteral("An"), QStringLiteral("Luna")};
    for (int n = 1; n <= kBenefits; ++n) {
        t.add(Int(QStringLiteral("inavans%1").arg(n)).byDefault(QStringLiteral("0")));
        t.add(Text(QStringLiteral("denumire%1").arg(n), 50));
    }
    return t;
}

Table benefits() {
    Table t;
    t.name = QStringLiteral("hr_beneficii");
    for (const char* k : {"codnod", "An", "Luna", "Marca"}) t.add(Int(QLatin1String(k)).required());
    t.primaryKey = {QStringLiteral("codnod"), QStringLiteral("An"), QStringLiteral("Luna"),
                    QStringLiteral("Marca")};
    for (int n = 1; n <= kBenefits; ++n)
        t.add(Money(QStringLiteral("beneficiu%1").arg(n)).byDefault(QStringLiteral("0")));
    return t;
}

void apply(StepContext& step) {
    step.ensureTable(benefitSettings());
    step.ensureTable(benefits());
}

void spellings() {
    for (const Table& t : {benefitSettings(), benefits()}) {
        stravon::engine::registerSpelling(t.name);
        for (const Column& c : t.columns) stravon::engine::registerSpelling(c.name);
    }
}

const StepRegistration unitSums{"pay-unit", 1, "Beneficiile unitatii si ale angajatilor", apply, spellings};

}  // namespace

}  // namespace corvalt::schema

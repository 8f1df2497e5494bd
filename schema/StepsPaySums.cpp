// The columns that the other-sums and advances windows read beyond the pay record:
// the employee's bank (no bank, nothing can be paid by card).
#include "data/provider/Engine.h"
#include "schema/Schema.h"

namespace corvalt::schema {

namespace {

Table person() {
    Table t;
    t.name = QStringLiteral("pPerson");  // no month, no archive twin
    return t;
}

Column bank() {
    return Int(QStringLiteral("CodBanca")).byDefault(QStringLiteral("0"));
}

void apply(StepContext& step) {
    step.ensureColumn(person(), bank());
}

void spellings() {
    stravon::engine::registerSpelling(bank().name);
}

const StepRegistration paySums{"pay-sums", 1, "Banca angajatului pentru plata pe card", apply, spellings};

}  // namespace

}  // namespace corvalt::schema

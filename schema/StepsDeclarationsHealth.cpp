// Step declarations-health.1: the six tables of the health-insurance and sick-leave
// declarations, keyed by the declared month, each with its archive twin:
//   p[Arh]XAs3a      the insured persons (identity Id), keyed by Cod_Unit, An, Ln;
//   p[Arh]XAs3b      their co-insured dependants (identity IdCoAs);
//   p[Arh]XAs3c      the employer's obligations per health fund, and the unit's total
//                    row with Cod_CAsS 255 (one row per fund and month);
//   p[Arh]XAsCMA1    the employer's summary of the sick-leave declaration (one row per
//                    month);
//   p[Arh]XAsCMA2    one row per sick-leave certificate (identity Id_CM);
//   p[Arh]XAsCMStag  the contribution periods of the persons on sick leave, keyed by
//                    Cod_Unit, Anul, Luna.
// Amounts NUMERIC(18,4) (the daily averages and the period bases keep their four
// decimals); codes, days and flags integers; every amount and count defaults to 0.
// Personal codes are texts of 13, as the personal record holds them. The certificate
// columns are as wide as the certificate row they are copied from, so that the take-over
// never cuts a series or a number; the export files cut to their own widths.
//
// The columns are the rows of the tables' fields (schema/DeclarationFields.h) this step
// added, the rows of `since` 1: a new field is a row of a later step of this area, which
// ensures the columns of its own rows.
#include <QStringList>

#include "data/provider/Engine.h"
#include "schema/DeclarationFields.h"
#include "schema/Schema.h"

namespace corvalt::schema {

namespace {

QStringList names(const char* list) {
    return QString::fromLatin1(list).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// A table of the fields of schema/DeclarationFields.h: the columns of the rows the
// step `step` adds.
template <typename Rows>
Table fieldTable(const char* name, const Rows& fields, int step = 1) {
    Table t;
    t.name = QLatin1String(name);
    t.archiveName = ArchiveNameOf(t.name);
    AddDeclColumns(t, fields, step);
    return t;
}

Table insured() { return fieldTable("pXAs3a", kHealthInsured); }

Table coInsured() { return fieldTable("pXAs3b", kHealthCoInsured); }

Table employerFunds() {
    Table t = fieldTable("pXAs3c", kHealthFunds);
    t.primaryKey = names("Cod_Unit An Ln Cod_CAsS");
    return t;
}

Table sickLeaveSummary() {
    Table t = fieldTable("pXAsCMA1", kHealthSickLeaveSummary);
    t.primaryKey = names("Cod_Unit An Ln");
    return t;
}

Table certificates() { return fieldTable("pXAsCMA2", kHealthCertificates); }

Table periods() {
    Table t = fieldTable("pXAsCMStag", kHealthPeriods);
    t.primaryKey = names("Cod_Unit Anul Luna Marca");
    return t;
}

std::vector<Table> tables() {
    return {insured(), coInsured(), employerFunds(), sickLeaveSummary(), certificates(), periods()};
}

void spellings() {
    using stravon::engine::registerSpelling;
    for (const Table& t : tables()) {
        registerSpelling(t.name);
        registerSpelling(t.archiveName);
        for (const Column& c : t.columns)
            if (stravon::engine::registeredSpelling(c.name).isEmpty()) registerSpelling(c.name);
    }
}

void apply(StepContext& step) {
    for (const Table& t : tables()) {
        step.ensureTable(t);
        // A row identity cannot be added to a table that has rows of its own.
        for (const Column& c : t.columns)
            if (c.type != ColumnType::Identity && !t.primaryKey.contains(c.name)) step.ensureColumn(t, c);
    }
}

const StepRegistration health{"declarations-health", 1,
                              "Tabelele declaratiilor de asigurari de sanatate si concedii medicale", apply, spellings};

}  // namespace

}  // namespace corvalt::schema

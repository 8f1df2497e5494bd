// Step lists-summary.1: the tables the payroll summary's closing blocks read and
// write. pFondSolidaritate keeps one row per unit and month with the solidarity
// fund's figures as the summary computed them for the working month. The D112
// obligations of a month (pXD2011_A1_Creante) and their nomenclature by validity
// (pXD2011_NomCreanteFiscale) are filled outside the program; the summary only reads
// them, so they are created empty, with the columns it names. pFiltruDinamic holds
// the rows of a dynamic filter (the commissions of the solidarity block) by the
// program's unique code.
#include <vector>

#include "data/provider/Engine.h"
#include "schema/Schema.h"

namespace corvalt::schema {

namespace {

Table solidarity() {
    Table t{QStringLiteral("pFondSolidaritate"), QString(), {}, {}};
    t.add({Int(QStringLiteral("Cod_Unit")).required(), Int(QStringLiteral("Anul")).required(),
           Int(QStringLiteral("Luna")).required(), Numeric(QStringLiteral("NrMediuAngajati"), 10, 2),
           Int(QStringLiteral("NrAngajatiHandicap")), Numeric(QStringLiteral("NrAngajatiNecesari"), 10, 2),
           Money(QStringLiteral("FondDeSolidaritate"))});
    t.primaryKey = {QStringLiteral("Cod_Unit"), QStringLiteral("Anul"), QStringLiteral("Luna")};
    return t;
}

Table obligations() {
    Table t{QStringLiteral("pXD2011_A1_Creante"), QString(), {}, {}};
    t.add({Int(QStringLiteral("Cod_Unit")).required(), Int(QStringLiteral("An")).required(),
           Int(QStringLiteral("luna")).required(), Int(QStringLiteral("codoblig")).required(),
           Money(QStringLiteral("datorat")), Money(QStringLiteral("deductibil")), Money(QStringLiteral("a_scutit")),
           Money(QStringLiteral("plata"))});
    t.primaryKey = {QStringLiteral("Cod_Unit"), QStringLiteral("An"), QStringLiteral("luna"),
                    QStringLiteral("codoblig")};
    return t;
}

Table nomenclature() {
    Table t{QStringLiteral("pXD2011_NomCreanteFiscale"), QString(), {}, {}};
    t.add({Int(QStringLiteral("cod")).required(), Text(QStringLiteral("denumire"), 250),
           Text(QStringLiteral("denumireeng"), 250), DateCol(QStringLiteral("valabil_dela")).required()});
    t.primaryKey = {QStringLiteral("cod"), QStringLiteral("valabil_dela")};
    return t;
}

// The rows of a dynamic filter of one running program, keyed by its unique code.
Table dynamicFilter() {
    Table t{QStringLiteral("pFiltruDinamic"), QString(), {}, {}};
    t.add({Identity(QStringLiteral("ID")), BigInt(QStringLiteral("CodUnic")).required(),
           Text(QStringLiteral("Ce"), 10).required(),
           Int(QStringLiteral("ValNr"))});
    return t;
}

void apply(StepContext& step) {
    step.ensureTable(dynamicFilter());
    step.ensureTable(solidarity());
    step.ensureTable(obligations());
    step.ensureTable(nomenclature());
}

void spellings() {
    for (const Table& t : {solidarity(), obligations(), nomenclature(), dynamicFilter()}) {
        if (stravon::engine::registeredSpelling(t.name).isEmpty()) stravon::engine::registerSpelling(t.name);
        for (const Column& c : t.columns)
            if (stravon::engine::registeredSpelling(c.name).isEmpty()) stravon::engine::registerSpelling(c.name);
    }
}

const StepRegistration summary{"lists-summary", 1, "Tabelele blocurilor centralizatorului", apply, spellings};

}  // namespace

}  // namespace corvalt::schema

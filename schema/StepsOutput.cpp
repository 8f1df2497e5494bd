// The tables of production output ("output" steps).
//
// Step output.1: the output records pRealizat (its Real_Id given by the database;
// the archive twin keeps the number as a plain key), the month's catalogues of
// products pEProduse, phases pProduse and hourly rates pTarife with their twins,
// each keyed by unit, year, month and its code, and, ensured because the
// recomputation writes them, the output columns of the extension row pExtensii.
#include <vector>

#include "data/provider/Engine.h"
#include "schema/Schema.h"

namespace corvalt::schema {

namespace {

const QString kZero = QStringLiteral("0");

std::vector<Column> realizatColumns() {
    std::vector<Column> cs;
    for (const char* k : {"Cod_Unit", "Anul", "Luna", "Marca"}) cs.push_back(Int(QLatin1String(k)).required());
    cs.push_back(Text(QStringLiteral("Model"), 30));
    cs.push_back(Int(QStringLiteral("Nr_Faza")));
    cs.push_back(Text(QStringLiteral("Cod_Tarif"), 10));
    cs.push_back(DateCol(QStringLiteral("Data")));
    for (const char* k : {"Ora_Start", "Min_Start", "Ora_Stop", "Min_Stop"})
        cs.push_back(Int(QLatin1String(k)).byDefault(kZero));
    cs.push_back(Money(QStringLiteral("Ore")).byDefault(kZero));
    cs.push_back(Money(QStringLiteral("Buc_Faza")).byDefault(kZero));
    cs.push_back(Numeric(QStringLiteral("Real_Faza"), 18, 6).byDefault(kZero));
    cs.push_back(Money(QStringLiteral("LeiRz_Faza")).byDefault(kZero));
    cs.push_back(Text(QStringLiteral("Ore_Ech"), 10));
    cs.push_back(Int(QStringLiteral("Min_Noap")).byDefault(kZero));
    cs.push_back(Text(QStringLiteral("CentCost"), 10));
    cs.push_back(Text(QStringLiteral("Cont"), 20));
    cs.push_back(Text(QStringLiteral("Oper"), 50));
    cs.push_back(Int(QStringLiteral("Imp")).byDefault(kZero));
    cs.push_back(Money(QStringLiteral("ProcReal_Faza")).byDefault(kZero));
    cs.push_back(Text(QStringLiteral("AlteMarci"), 100));
    cs.push_back(Int(QStringLiteral("Real_IdSursa")));
    return cs;
}

Table realizat() {
    Table t;
    t.name = QStringLiteral("pRealizat");
    t.add(Identity(QStringLiteral("Real_Id"))).add(realizatColumns());
    return t;
}

Table arhRealizat() {
    Table t;
    t.name = QStringLiteral("pArhRealizat");
    t.add(Int(QStringLiteral("Real_Id")).required()).add(realizatColumns());
    t.primaryKey = {QStringLiteral("Real_Id")};
    return t;
}

Table products() {
    Table t = MonthlyTable(QStringLiteral("pEProduse"), {Text(QStringLiteral("Model"), 30).required()});
    t.add(Text(QStringLiteral("Den_Model"), 100)).add(Text(QStringLiteral("Oper"), 50));
    return t;
}

Table phases() {
    Table t = MonthlyTable(QStringLiteral("pProduse"),
                           {Text(QStringLiteral("Model"), 30).required(), Int(QStringLiteral("Nr_Faza")).required()});
    t.add(Text(QStringLiteral("Oper"), 50))
        .add(Text(QStringLiteral("Desc_Faza"), 100))
        .add(Numeric(QStringLiteral("Deco_Faza"), 18, 6).byDefault(kZero))
        .add(Text(QStringLiteral("UM"), 10))
        .add(Money(QStringLiteral("Buc_Norm")).byDefault(kZero))
        .add(Text(QStringLiteral("Timp_Norm"), 5))
        .add(Text(QStringLiteral("CentCost"), 4))
        .add(Int(QStringLiteral("Sters")).byDefault(kZero));
    return t;
}

Table rates() {
    Table t = MonthlyTable(QStringLiteral("pTarife"), {Text(QStringLiteral("Cod_Tarif"), 10).required()});
    t.add(Text(QStringLiteral("Den_Tarif"), 100))
        .add(Numeric(QStringLiteral("Tarif"), 18, 6).byDefault(kZero))
        .add(Text(QStringLiteral("CentCost"), 4))
        .add(Text(QStringLiteral("Cont"), 10))
        .add(Text(QStringLiteral("Oper"), 50));
    return t;
}

// The pay inputs the recomputation writes into the extension row.
std::vector<Column> extensiiColumns() {
    std::vector<Column> cs;
    cs.push_back(Int(QStringLiteral("CuReal")).byDefault(kZero));
    for (const char* n : {"OreAcord", "LeiAcord", "RealAco", "RealBN", "OreNoapA", "ProcReal", "OreRegie",
                          "RealReg", "OreNoapR"})
        cs.push_back(Money(QLatin1String(n)).byDefault(kZero));
    cs.push_back(Text(QStringLiteral("OreEchiv"), 12));
    return cs;
}

void apply(StepContext& step) {
    step.ensureTable(realizat());
    step.ensureTable(arhRealizat());
    step.ensureIndex(realizat(), QStringLiteral("pRealizat_Marca"),
                     {QStringLiteral("Cod_Unit"), QStringLiteral("Anul"), QStringLiteral("Luna"),
                      QStringLiteral("Marca")});
    step.ensureTable(products());
    step.ensureTable(phases());
    step.ensureTable(rates());
    const Table extensii = MonthlyTable(QStringLiteral("pExtensii"));
    for (const Column& c : extensiiColumns()) step.ensureColumn(extensii, c);
}

void spellings() {
    for (const Table& t : {realizat(), products(), phases(), rates()}) {
        stravon::engine::registerSpelling(t.name);
        stravon::engine::registerSpelling(ArchiveNameOf(t.name));
        for (const Column& c : t.columns)
            if (stravon::engine::registeredSpelling(c.name).isEmpty()) stravon::engine::registerSpelling(c.name);
    }
    for (const Column& c : extensiiColumns())
        if (stravon::engine::registeredSpelling(c.name).isEmpty()) stravon::engine::registerSpelling(c.name);
    // The names the output lists give their computed columns.
    for (const char* n : {"cMarca", "de_la", "pana_la", "DecoPeBuc", "TipReal", "Descriere", "Faza", "Cod",
                          "Denumire"})
        if (stravon::engine::registeredSpelling(QLatin1String(n)).isEmpty())
            stravon::engine::registerSpelling(QLatin1String(n));
}

const StepRegistration output{"output", 1, "Realizari, produse, faze si tarife orare", apply, spellings};

}  // namespace

}  // namespace corvalt::schema

// The tables and twins of the month closing whose owners have not landed yet, as the
// tests and the benchmark create them with the ensure helpers: their keys and the
// columns the cases use. A table that exists already is left as its owner made it
// (only a missing non-key column is added). And the declaration tables the schema
// has, with the columns the cases tag their rows with.
#pragma once

#include <QString>

#include <vector>

#include "data/Catalogue.h"
#include "data/DBConnection.h"
#include "schema/Schema.h"
#include "shell/Globals.h"

namespace corvalt::month::monthtest {

using namespace corvalt::schema;

// A table keyed by the month key and `extraKey`, with its twin. `generated` names an
// identifying column that the copies leave out: a plain column, empty in the twin.
inline Table keyed(const char* name, std::vector<Column> extraKey, const char* generated = "ID",
                   const char* year = "Anul", const char* month = "Luna") {
    Table t;
    t.name = QLatin1String(name);
    t.archiveName = ArchiveNameOf(t.name);
    for (const char* k : {"Cod_Unit", year, month}) {
        t.add(Int(QLatin1String(k)).required());
        t.primaryKey << QLatin1String(k);
    }
    for (Column& c : extraKey) {
        c.notNull = true;
        t.add(c);
        t.primaryKey << c.name;
    }
    if (generated && *generated) t.add(Int(QLatin1String(generated)));
    t.add(Int(QStringLiteral("Nr")).requiredDefault(QStringLiteral("0")));  // the case's tag
    return t;
}

inline Column marca() {
    return Int(QStringLiteral("Marca"));
}

// The tables of this round whose owners have not landed: employee satellites, the
// personal data's twin, production output, electronic timekeeping, presence details.
inline std::vector<Table> ThisRoundTables() {
    Table person;
    person.name = QStringLiteral("pPerson");
    person.archiveName = QStringLiteral("pArhPerson");
    for (const char* k : {"Cod_Unit", "Anul", "Luna", "Marca"}) {
        person.add(Int(QLatin1String(k)).required());
        person.primaryKey << QLatin1String(k);
    }
    person.add(DateCol(QStringLiteral("DataUnit"))).add(DateCol(QStringLiteral("DataPlec")));

    std::vector<Table> out{person,
                           keyed("pPersIn", {marca()}, "PERSINID"),
                           keyed("pEProduse", {Text(QStringLiteral("Model"), 30)}),
                           keyed("pProduse", {Text(QStringLiteral("Model"), 30), Int(QStringLiteral("Nr_Faza"))}),
                           keyed("pTarife", {Text(QStringLiteral("Cod_Tarif"), 10)}),
                           keyed("pRealizat", {marca(), DateCol(QStringLiteral("Data"))}, "REAL_ID"),
                           keyed("pPontElCent", {marca()}),
                           keyed("pPontEl", {marca(), DateCol(QStringLiteral("Data")), Int(QStringLiteral("Ora"))},
                                 "IDACCES"),
                           keyed("pDPontZi", {marca(), DateCol(QStringLiteral("Data"))}, "IDDPZ"),
                           keyed("pContracteSuspendate", {marca(), Int(QStringLiteral("idTipSuspendare")), DateCol(QStringLiteral("DataStart"))}),
                           keyed("pExcPon", {marca(), DateCol(QStringLiteral("Dt_In"))})};
    out[5].add(Money(QStringLiteral("Cantitate")));
    out[7].add(Int(QStringLiteral("Stare")).requiredDefault(QStringLiteral("0")));
    out[9].add(DateCol(QStringLiteral("DataEnd")));
    // The electronic timesheet's summary: the day cells the closing empties.
    for (int d = 1; d <= 31; ++d)
        for (const char* c : {"z", "o"}) out[6].add(Text(QLatin1String(c) + QString::number(d), 10));
    out[6].add(Money(QStringLiteral("Total"))).add(Text(QStringLiteral("TotOrig"), 10)).add(Text(QStringLiteral("Oper"), 50));
    return out;
}

// The tables of the later round whose owners have not landed: the client edition's
// tables. (The declarations' tables are the schema's own.)
inline std::vector<Table> LaterRoundTables() {
    std::vector<Table> out;
    for (const char* t : {"pTervaldCCost", "pTervaldCont", "pTervaldProductivityLines", "pTervaldProductivityMarci"})
        // The cost centres, the account rules and the productivity lines are the
        // schema's own tables: the case's code is one more column of them.
        out.push_back(QLatin1String(t) == QLatin1String("pTervaldCCost") || QLatin1String(t) == QLatin1String("pTervaldCont") ||
                              QLatin1String(t) == QLatin1String("pTervaldProductivityLines")
                          ? keyed(t, {}).add(Int(QStringLiteral("Cod")).byDefault(QStringLiteral("0")))
                          : keyed(t, {Int(QStringLiteral("Cod"))}));
    out.push_back(keyed("pTervaldProductivityGroups", {Int(QStringLiteral("ID"))}, nullptr));
    return out;
}

// The certificate columns the work place's month script carries that its owner has
// not added yet.
inline std::vector<Table> ScriptTables() {
    Table certificates;
    certificates.name = QStringLiteral("pFoiBoala");
    certificates.archiveName = QStringLiteral("pArhFoiBoala");
    for (const char* c : {"LuniCalcul", "Sters"}) certificates.add(Int(QLatin1String(c)).requiredDefault(QStringLiteral("0")));
    return {certificates};
}

// The declaration tables of the schema and the column each case tags its rows with
// (the stand-ins' "Nr").
struct DeclarationTable {
    const char* name;
    const char* tag;
};
inline constexpr DeclarationTable kDeclarationTables[] = {
    {"pXA12ST", "NrF"}, {"pXA11ST", "NN"}, {"pXA12", "NrF"}, {"pXA11", "NN"}, {"pXITM", "CodProc"},
    {"pXA2", "NI"},     {"pXA1", "NON"},
    {"pXAs3c", "Rn"}, {"pXAs3a", "CtgAs"}, {"pXAs3b", "TipCoAs"}, {"pXAsCMA1", "NrF"}, {"pXAsCMA2", "Nr_Crt"},
    {"pXAsCMStag", "zCon_01"}};

// The tag column of a declaration table, "Nr" for the stand-ins.
inline QString TagOf(const QString& table) {
    for (const auto& d : kDeclarationTables)
        if (table.compare(QLatin1String(d.name), Qt::CaseInsensitive) == 0 ||
            table.compare(ArchiveNameOf(QLatin1String(d.name)), Qt::CaseInsensitive) == 0)
            return QLatin1String(d.tag);
    return QStringLiteral("Nr");
}

// The columns a case's declaration row is written with after the month key: a second
// key or a plain whole number, then the tag (1 for May, 2 for June).
inline QString DeclarationRowColumns(const QString& table) {
    if (table.compare(QLatin1String("pXAs3c"), Qt::CaseInsensitive) == 0) return QStringLiteral("Cod_CAsS, Rn");
    if (table.compare(QLatin1String("pXAsCMA1"), Qt::CaseInsensitive) == 0) return QStringLiteral("Nr_Angaj, NrF");
    return QStringLiteral("Marca, ") + TagOf(table);
}

// Drops the schema's declaration tables and their twins, for the cases of a database
// that lacks them.
inline void DropDeclarationTables() {
    for (const auto& d : kDeclarationTables)
        for (const QString& t : {QString::fromLatin1(d.name), ArchiveNameOf(QLatin1String(d.name))})
            DBConn->Execute(QStringLiteral("DROP TABLE IF EXISTS ") + t);
    // The client's account rules stand with them for a table whose feature is absent.
    for (const char* t : {"pTervaldCont", "pArhTervaldCont"})
        DBConn->Execute(QStringLiteral("DROP TABLE IF EXISTS ") + QLatin1String(t));
    stravon::CatalogueSnapshot::Of(*DBConn)->Refresh();
}

inline void Ensure(const std::vector<Table>& tables) {
    StepContext step(*DBConn);
    for (const Table& t : tables) {
        step.ensureTable(t);
        for (const Column& c : t.columns)
            if (!t.primaryKey.contains(c.name)) step.ensureColumn(t, c);
    }
}

inline void RefreshCatalogue() {
    stravon::CatalogueSnapshot::Of(*DBConn)->Refresh();
}

}  // namespace corvalt::month::monthtest

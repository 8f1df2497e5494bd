// What the windows around the personal data keep: the supplementary data and the
// additional benefits of an employee (columns of pPerson and its archive twin), the
// completed studies (pStudii), the rows of pDaSupli, the unit's transport routes
// (pRuteTransport) and the four switches of pCfgExt that hide boxes of the
// supplementary data.
#include "data/provider/Engine.h"
#include "schema/Schema.h"

namespace corvalt::schema {

namespace {

// Holds two schema steps around the personal data, each with its own apply function and spelling
// function. The first extends pPerson and its archive twin with supplementary and benefit columns,
// makes the tables for studies, further data and transport routes, and adds switches to pCfgExt.
// The second makes the register of suspended contracts, for the unit and by month, and the list of
// states for secondments. Small builder functions return the tables and columns, and the apply and
// spelling functions both read them, so the names in the database and in the spelling register
// come from one source.
const QString kZero = QStringLiteral("0");

// Carries the two table names and no columns: it only tells ensureColumn() where a column belongs.
// The key columns of pArhPerson are declared in archivedPerson() of StepsStaffPerson.cpp.
Table person() {
    Table t;
    t.name = QStringLiteral("pPerson");
    t.archiveName = QStringLiteral("pArhPerson");
    return t;
}

// The supplementary data and the route of the client edition.
std::vector<Column> supplementaryColumns() {
    std::vector<Column> cs;
    const auto text = [&cs](const char* n, int size) { cs.push_back(Text(QLatin1String(n), size)); };
    // code and flag both make integers and differ in the default: a code that was not given stays
    // null, a flag becomes 0. The name flag is not to be read as yes or no, since NrCop and
    // CodBanca are made with it too.
    const auto code = [&cs](const char* n) { cs.push_back(Int(QLatin1String(n))); };
    const auto flag = [&cs](const char* n) { cs.push_back(Int(QLatin1String(n)).byDefault(kZero)); };
    const auto date = [&cs](const char* n) { cs.push_back(DateCol(QLatin1String(n))); };
    code("Cod_Spec2");
    for (const char* n : {"Competente1", "Competente2", "Competente3", "Competente4"}) text(n, 100);
    text("CMSer", 10);
    text("CMNr", 20);
    date("CMdin");
    code("StareCivila");
    text("NrContrM", 20);
    date("ContrMdin");
    text("Natio", 50);
    flag("Handic");
    flag("NrCop");
    // Six digits with two of them decimals: 41.5 is kept as 41.50 and the largest value is
    // 9999.99.
    cs.push_back(Numeric(QStringLiteral("EPTalie"), 6, 2).byDefault(kZero));
    cs.push_back(Numeric(QStringLiteral("EPPantof"), 6, 2).byDefault(kZero));
    flag("GrSang");
    flag("Rh");
    text("ContPers", 50);
    // CodBanca, ContPers, NrContrM and ContrMdin are declared again in personColumns() of
    // StepsStaffSheet.cpp, which may add them first; type, width and default have to stay equal
    // there.
    flag("CodBanca");
    text("ContTicheteMasa", 50);
    text("AI_SNStrain", 30);
    text("PermMcaStr", 30);
    text("Mentiuni", 255);
    date("DataOpITM");
    text("TipOpITM", 1);
    flag("CodStudii");
    text("UltStudii", 100);
    // As wide as Den_Ruta in pRuteTransport, so every route name of that table fits; the two
    // widths have to change together.
    text("Den_Ruta", 50);
    text("NrLegitimTransp", 20);
    code("NrTraseu");
    code("idTransportator");
    return cs;
}

// The additional benefits: granted, cost and description of each.
std::vector<Column> benefitColumns() {
    std::vector<Column> cs;
    // Seven benefits with three columns each, 21 in all: "Car" gives HaveCar, CostCar and
    // DescriereCar. None has a default, so a benefit never filled in stays null, which differs
    // from 0.
    for (const char* b : {"Car", "Phone", "Laptop", "PPrivata", "CCredit", "Ass", "House"}) {
        const QString s = QLatin1String(b);
        cs.push_back(Int(QStringLiteral("Have") + s));
        cs.push_back(Money(QStringLiteral("Cost") + s));
        cs.push_back(Text(QStringLiteral("Descriere") + s, 100));
    }
    return cs;
}

// Rows are told apart by the generated StudId, so an employee can have several studies, even with
// the same Ord. Nota holds up to 999.99, with two decimals.
Table studies() {
    Table t;
    t.name = QStringLiteral("pStudii");
    t.add(Int(QStringLiteral("Cod_Unit")).required())
        .add(Identity(QStringLiteral("StudId")))
        .add(Int(QStringLiteral("Marca")).required())
        .add(Int(QStringLiteral("Ord")))
        .add(Int(QStringLiteral("Niv")).byDefault(kZero))
        .add(Text(QStringLiteral("SubGr"), 2))
        .add(Text(QStringLiteral("Scoala"), 120))
        .add(Text(QStringLiteral("NumeLung"), 120))
        .add(DateCol(QStringLiteral("DataAbs")))
        .add(Numeric(QStringLiteral("Nota"), 5, 2))
        .add(Text(QStringLiteral("Calif"), 10))
        .add(Text(QStringLiteral("NrDipl"), 12));
    return t;
}

// Further data of an employee shown beside the supplementary data; one row per
// entry, numbered per employee.
Table extraData() {
    Table t;
    t.name = QStringLiteral("pDaSupli");
    t.add(Int(QStringLiteral("Cod_Unit")).required())
        .add(Int(QStringLiteral("Marca")).required())
        .add(Int(QStringLiteral("NrCrt")).required())
        .add(Text(QStringLiteral("Denumire"), 50))
        .add(Text(QStringLiteral("Valoare"), 100))
        .add(DateCol(QStringLiteral("DataInreg")));
    // NrCrt is not generated, so whoever inserts a row must supply a number still free for that
    // employee. Employees 7 and 8 of one unit can both have an entry 1, but employee 7 cannot have
    // it twice.
    t.primaryKey = {QStringLiteral("Cod_Unit"), QStringLiteral("Marca"), QStringLiteral("NrCrt")};
    return t;
}

Table routes() {
    Table t;
    t.name = QStringLiteral("pRuteTransport");
    t.add(Int(QStringLiteral("Cod_Unit")).required()).add(Text(QStringLiteral("Den_Ruta"), 50).required());
    // The name itself is the key, so a unit cannot list the same route twice while two units can
    // use the same name.
    t.primaryKey = {QStringLiteral("Cod_Unit"), QStringLiteral("Den_Ruta")};
    return t;
}

// The default 0 leaves a switch off in a row written without it.
std::vector<Column> switches() {
    std::vector<Column> cs;
    for (const char* n : {"AscContrITM", "AscCarteMunca", "AscNationalitate", "AscCompetente"})
        cs.push_back(Int(QLatin1String(n)).byDefault(kZero));
    return cs;
}

void spellings() {
    // Each element of the list owns its vector of columns, so the loop does not depend on the
    // temporary Table that studies() or routes() returned.
    for (const auto& group : {supplementaryColumns(), benefitColumns(), studies().columns, extraData().columns,
                              routes().columns, switches()})
        for (const Column& c : group)
            if (stravon::engine::registeredSpelling(c.name).isEmpty()) stravon::engine::registerSpelling(c.name);
    for (const char* n : {"pStudii", "pDaSupli", "pRuteTransport", "pCfgExt", "pArhCfgExt"})
        if (stravon::engine::registeredSpelling(QLatin1String(n)).isEmpty())
            stravon::engine::registerSpelling(QLatin1String(n));
}

void apply(StepContext& step) {
    const Table both = person();
    for (const auto& group : {supplementaryColumns(), benefitColumns()})
        for (const Column& c : group) step.ensureColumn(both, c);
    // The tables come before the index below, which needs pStudii to exist.
    for (const Table& t : {studies(), extraData(), routes()}) step.ensureTable(t);
    // With Cod_Unit first, the index serves a search for one employee's studies and also one for a
    // whole unit.
    step.ensureIndex(studies(), QStringLiteral("pStudii_Marca"), {QStringLiteral("Cod_Unit"), QStringLiteral("Marca")});
    const Table cfg = MonthlyTable(QStringLiteral("pCfgExt"));
    for (const Column& c : switches()) step.ensureColumn(cfg, c);
}

// The register of suspended contracts: unit-wide (pCSTot, with the secondment
// details) and by month (pContracteSuspendate and its twin), and the states a
// secondment names.
std::vector<Column> suspensionColumns() {
    // The first four columns are required because they are part of the key of pCSTot. DataEnd is
    // among them, so a suspension cannot be stored without an end date, while DataRevenire may
    // stay empty.
    return {Int(QStringLiteral("Marca")).required(),
            Int(QStringLiteral("idTipSuspendare")).required(),
            DateCol(QStringLiteral("DataStart")).required(),
            DateCol(QStringLiteral("DataEnd")).required(),
            DateCol(QStringLiteral("DataRevenire")),
            Text(QStringLiteral("NrCerere"), 20),
            DateCol(QStringLiteral("DataCerere")),
            DateCol(QStringLiteral("DataNastereCopil")),
            Text(QStringLiteral("Obs"), 255)};
}

Table unitSuspensions() {
    Table t;
    t.name = QStringLiteral("pCSTot");
    t.add(Int(QStringLiteral("Cod_Unit")).required()).add(suspensionColumns());
    // A 32-bit integer ends at 2147483647, so a ten-digit number such as 4000000000 needs BigInt.
    // stat_detasat has the width of cod in pXD2011_NomState.
    t.add(Int(QStringLiteral("detasat")).byDefault(kZero))
        .add(BigInt(QStringLiteral("cif_detasat")).byDefault(kZero))
        .add(Text(QStringLiteral("stat_detasat"), 3));
    for (const char* n : {"bifa_stat", "acord_stat", "plata_cas", "plata_cass", "plata_cam"})
        t.add(Int(QLatin1String(n)).byDefault(kZero));
    // Both dates belong to the key, so an employee can have several suspensions of one type.
    // Moving the end from 10 to 20 March changes the key of the row.
    t.primaryKey = {QStringLiteral("Cod_Unit"), QStringLiteral("Marca"), QStringLiteral("idTipSuspendare"),
                    QStringLiteral("DataStart"), QStringLiteral("DataEnd")};
    return t;
}

Table monthSuspensions() {
    Table t = MonthlyTable(QStringLiteral("pContracteSuspendate"),
                           {Int(QStringLiteral("Marca")).required(), Int(QStringLiteral("idTipSuspendare")).required(),
                            DateCol(QStringLiteral("DataStart")).required(),
                            DateCol(QStringLiteral("DataEnd")).required()});
    // The four columns already handed to MonthlyTable() are found and skipped, which leaves
    // DataRevenire, NrCerere, DataCerere, DataNastereCopil and Obs to add. The secondment columns
    // stay in pCSTot alone.
    for (const Column& c : suspensionColumns())
        if (!t.find(c.name)) t.add(c);
    return t;
}

Table states() {
    Table t;
    t.name = QStringLiteral("pXD2011_NomState");
    t.add(Text(QStringLiteral("cod"), 3).required()).add(Text(QStringLiteral("denumire"), 100));
    t.primaryKey = {QStringLiteral("cod")};
    return t;
}

void suspensionSpellings() {
    for (const auto& group : {unitSuspensions().columns, monthSuspensions().columns, states().columns})
        for (const Column& c : group)
            if (stravon::engine::registeredSpelling(c.name).isEmpty()) stravon::engine::registerSpelling(c.name);
    for (const char* n : {"pCSTot", "pContracteSuspendate", "pArhContracteSuspendate", "pXD2011_NomState"})
        if (stravon::engine::registeredSpelling(QLatin1String(n)).isEmpty())
            stravon::engine::registerSpelling(QLatin1String(n));
}

void applySuspensions(StepContext& step) {
    for (const Table& t : {unitSuspensions(), monthSuspensions(), states()}) step.ensureTable(t);
}

// Defined ahead of step 1 and so constructed first. The two steps share no table, so neither needs
// what the other makes.
const StepRegistration staffSatSuspensions{"staff-sat", 2, "Contracte suspendate, state de detasare",
                                           applySuspensions, suspensionSpellings};

const StepRegistration staffSat{"staff-sat", 1, "Date suplimentare, studii, drepturi suplimentare, rute de transport",
                                apply, spellings};

}  // namespace

}  // namespace corvalt::schema

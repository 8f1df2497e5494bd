// Upgrade step 7: the unit's code tables that the first schema lacks (debt
// beneficiaries and debt types, the month's debts that refer to them), the
// further columns of the work places and functions, and the columns of the
// employee rows that refer to a code (read by the in-use test of a delete).
#include "data/provider/Engine.h"
#include "schema/StepsLater.h"

namespace corvalt::schema {

namespace {

const QString kZero = QStringLiteral("0");

Table codeTable(const QString& name, const QString& suffix, int nameSize) {
    Table t = MonthlyTable(QStringLiteral("p") + name, {Int(QStringLiteral("Cod_") + suffix)});
    t.add(Text(QStringLiteral("Den_") + suffix, nameSize));
    return t;
}

Table benDat() {
    Table t = codeTable(QStringLiteral("BenDat"), QStringLiteral("Bene"), 30);
    t.add(Text(QStringLiteral("Den_DatB"), 30))
        .add(Text(QStringLiteral("Banca"), 16))
        .add(Text(QStringLiteral("Filiala"), 16))
        .add(Text(QStringLiteral("Cont"), 35));
    return t;
}

Table codDat() {
    Table t = codeTable(QStringLiteral("CodDat"), QStringLiteral("Dato"), 30);
    t.add(Text(QStringLiteral("Den_Scurt"), 10)).add(Int(QStringLiteral("Se_Ded")).requiredDefault(kZero));
    return t;
}

// The month's debt rows, one per debt of an employee.
Table datorii() {
    Table t = MonthlyTable(QStringLiteral("pDatorii"), {Int(QStringLiteral("IdDato"))});
    t.add(Int(QStringLiteral("Marca")).required())
        .add(Int(QStringLiteral("Cod_Dato")).requiredDefault(kZero))
        .add(Int(QStringLiteral("Cod_Bene")).requiredDefault(kZero))
        .add(Int(QStringLiteral("Tip_Dato")).requiredDefault(kZero))
        .add(Int(QStringLiteral("Mod_Calc")).requiredDefault(kZero))
        .add(Money(QStringLiteral("Rata_Plan")).requiredDefault(kZero))
        .add(Money(QStringLiteral("Rata_Plat")).requiredDefault(kZero));
    return t;
}

// A table as the steps know it: its name and its archive twin.
Table existing(const QString& name, bool monthly = true) {
    Table t;
    t.name = name;
    if (monthly) t.archiveName = ArchiveNameOf(name);
    return t;
}

std::vector<Column> workPlaceColumns() {
    return {Text(QStringLiteral("Localizare"), 50), Int(QStringLiteral("Nr_Paturi")).byDefault(kZero),
            Text(QStringLiteral("CentruCost"), 4),  Text(QStringLiteral("CentruCost1"), 5),
            Text(QStringLiteral("CodSAP"), 50),     Text(QStringLiteral("Filiala"), 50)};
}

std::vector<Column> functionColumns() {
    return {Text(QStringLiteral("DenFuncSupl"), 100), Text(QStringLiteral("CORCod"), 10)};
}

// Employee columns naming a code: the monthly row, its extension and the personal record.
std::vector<Column> corvaltCodeColumns() {
    return {Int(QStringLiteral("Cod_Func")).byDefault(kZero)};
}

std::vector<Column> extensiiCodeColumns() {
    std::vector<Column> cs;
    for (const char* n : {"CoSF", "Cod_FCon", "Cod_LocF", "Cod_Acti", "Cod_SSec"})
        cs.push_back(Int(QLatin1String(n)).byDefault(kZero));
    return cs;
}

std::vector<Column> personCodeColumns() {
    std::vector<Column> cs;
    for (const char* n : {"CodCasaSan", "Cod_Spec", "Cod_Mese"})
        cs.push_back(Int(QLatin1String(n)).byDefault(kZero));
    return cs;
}

}  // namespace

void RegisterCodesSpellings() {
    using stravon::engine::registerSpelling;
    for (const Table& t : {benDat(), codDat(), datorii()}) {
        registerSpelling(t.name);
        registerSpelling(t.archiveName);
        for (const Column& c : t.columns) registerSpelling(c.name);
    }
    for (const auto& group : {workPlaceColumns(), functionColumns(), corvaltCodeColumns(),
                              extensiiCodeColumns(), personCodeColumns()})
        for (const Column& c : group) registerSpelling(c.name);
    // Result columns the pickers name themselves.
    for (const char* n : {"CCod", "Cod_fiscal"}) registerSpelling(QLatin1String(n));
}

void ApplyCodesStep(StepContext& step) {
    RegisterCodesSpellings();
    for (const Table& t : {benDat(), codDat(), datorii()}) step.createTable(t);
    const Table workPlaces = existing(QStringLiteral("pLocMunca"));
    for (const Column& c : workPlaceColumns()) step.addColumn(workPlaces, c);
    const Table functions = existing(QStringLiteral("pFunctii"));
    for (const Column& c : functionColumns()) step.addColumn(functions, c);
    const Table corvalt = existing(QStringLiteral("pCorvalt"));
    for (const Column& c : corvaltCodeColumns()) step.addColumn(corvalt, c);
    const Table extensii = existing(QStringLiteral("pExtensii"));
    for (const Column& c : extensiiCodeColumns()) step.addColumn(extensii, c);
    // The personal record carries no month and has no archive twin in this schema.
    const Table person = existing(QStringLiteral("pPerson"), false);
    for (const Column& c : personCodeColumns()) step.addColumn(person, c);
}

}  // namespace corvalt::schema

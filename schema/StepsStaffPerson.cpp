// The personal record of the employees: every column the personal-data window
// shows, its archive twin pArhPerson keyed by month, the dependants and co-insured
// persons (pPersIn and its twin) and the county and locality nomenclatures the address
// is picked from. The daily presence register that the saving checks read is
// time-presence's (databases of earlier versions got a stub of it here, which that
// step rebuilds).
#include <QStringList>

#include "data/provider/Engine.h"
#include "schema/CodesAsText.h"
#include "schema/Schema.h"

namespace corvalt::schema {

namespace {

const QString kZero = QStringLiteral("0");

// The columns of pPerson, those that earlier steps made included (they are left as
// they stand), in the order the window lists them.
std::vector<Column> personColumns() {
    std::vector<Column> cs;
    const auto text = [&cs](const char* n, int size) { cs.push_back(Text(QLatin1String(n), size)); };
    const auto flag = [&cs](const char* n) { cs.push_back(Int(QLatin1String(n)).byDefault(kZero)); };
    const auto date = [&cs](const char* n) { cs.push_back(DateCol(QLatin1String(n))); };
    text("Nume", 30);
    text("Prenume", 30);
    text("Anterior", 30);
    text("Ind", 5);
    text("CNP", 13);
    flag("DN_Ok");
    date("DataNast");
    flag("Sex");
    text("CPA", 20);
    text("LN_Tara", 50);
    text("LN_Judet", 50);
    text("LN_Loc", 50);
    flag("LN_ESat");
    text("LN_Sat", 50);
    flag("AI_Tip");
    flag("AI_DocStrain");
    text("AI_Ser", 10);
    text("AI_Nr", 20);
    text("AI_Elib", 50);
    date("AI_DatEl");
    date("AI_DatEx");
    text("Adr_Tara", 50);
    text("Adr_Jud", 50);
    text("Adr_Loc", 50);
    flag("Adr_ESat");
    text("Adr_Sat", 50);
    flag("Adr_Sec");
    text("Adr_Str", 100);
    text("Adr_CP", 10);
    for (const char* n : {"Adr_Nr", "Adr_Bloc", "Adr_Sc", "Adr_Et", "Adr_Ap"}) text(n, 10);
    text("Adr_Tel", 30);
    text("Adr_Mob", 30);
    text("Adr_eMail", 100);
    text("Siruta", 10);
    date("DataPrAnga");
    date("DataVen");
    text("CFven", 50);
    date("DataUnit");
    flag("CuPrZiLuc");
    flag("TipPerAnga");
    date("DataDurDet");
    flag("LuniIntrer");
    date("DataDemisie");
    flag("Plecat");
    date("DataPlec");
    for (const char* n : {"ArtPlec", "LitPlec", "AliPlec"}) text(n, 10);
    text("CFplec", 50);
    text("ObsPlec", 255);
    text("CodCardAcces", 20);
    text("Marca_Alternativa", 20);
    date("DataConfirmare");
    flag("Sters");
    text("Oper", 50);
    // Made by the code tables' step; the archive twin carries them too.
    for (const char* n : {"Cod_Mese", "CodCasaSan", "Cod_Spec"}) flag(n);
    cs.push_back(Int(QStringLiteral("Anul")));
    cs.push_back(Int(QStringLiteral("Luna")));
    return cs;
}

Table person() {
    Table t;
    t.name = QStringLiteral("pPerson");
    t.archiveName = QStringLiteral("pArhPerson");
    return t;
}

// The archive twin: one row per unit, month and employee.
Table archivedPerson() {
    Table t;
    t.name = QStringLiteral("pArhPerson");
    for (const char* k : {"Cod_Unit", "Anul", "Luna", "Marca"}) t.add(Int(QLatin1String(k)).required());
    for (const Column& c : personColumns())
        if (!t.find(c.name)) t.add(c);
    t.primaryKey = {QStringLiteral("Cod_Unit"), QStringLiteral("Anul"), QStringLiteral("Luna"),
                    QStringLiteral("Marca")};
    return t;
}

Table persIn() {
    Table t;
    t.name = QStringLiteral("pPersIn");
    t.archiveName = ArchiveNameOf(t.name);
    t.add(Identity(QStringLiteral("PersInId")));
    for (const char* k : {"Cod_Unit", "Anul", "Luna", "Marca"}) t.add(Int(QLatin1String(k)).required());
    t.add(Text(QStringLiteral("Nume"), 30))
        .add(Text(QStringLiteral("Prenume"), 30))
        .add(Text(QStringLiteral("CNP_PersIn"), 13))
        .add(DateCol(QStringLiteral("DataNastere_PersIn")));
    for (const char* n : {"InDecAsS", "CtgAsig", "InFisFis", "PtDedPersSupli"})
        t.add(Int(QLatin1String(n)).requiredDefault(kZero));
    return t;
}

Table counties() {
    Table t;
    t.name = QStringLiteral("pITMJudete");
    t.add(Int(QStringLiteral("JudetID")).required()).add(Text(QStringLiteral("JudetDenumire"), 50));
    t.primaryKey = {QStringLiteral("JudetID")};
    return t;
}

Table localities() {
    Table t;
    t.name = QStringLiteral("pitmLocalitati");
    t.add(Identity(QStringLiteral("LocalitateID")))
        .add(Int(QStringLiteral("JudetID")).required())
        .add(Text(QStringLiteral("LocalitateDenumire"), 100));
    return t;
}

void spellings() {
    for (const auto& group : {personColumns(), persIn().columns, counties().columns, localities().columns})
        for (const Column& c : group)
            if (stravon::engine::registeredSpelling(c.name).isEmpty()) stravon::engine::registerSpelling(c.name);
    for (const char* n : {"pArhPerson", "pPersIn", "pArhPersIn", "pITMJudete", "pitmLocalitati", "PersInId"})
        if (stravon::engine::registeredSpelling(QLatin1String(n)).isEmpty())
            stravon::engine::registerSpelling(QLatin1String(n));
}

void apply(StepContext& step) {
    step.ensureTable(archivedPerson());
    const Table both = person();
    for (const Column& c : personColumns()) step.ensureColumn(both, c);
    for (const Table& t : {persIn(), counties(), localities()}) step.ensureTable(t);
}

const StepRegistration staffPerson{"staff-person", 1, "Date personale, coasigurati, localitati", apply, spellings};

// The post code was a number column, so "010101" was kept as 10101: it becomes text.
void postCodeText(StepContext& step) {
    CodesAsText(step, person(), {Text(QStringLiteral("Adr_CP"), 10)});
}
const StepRegistration staffPersonPostCode{"staff-person", 2, "Codul postal al angajatului ca text", postCodeText};

}  // namespace

}  // namespace corvalt::schema

// Step declarations.1: the tables of the statutory declarations, keyed by the
// declared month (Cod_Unit, AN, LN), with their archive twins: the insured rows of
// the pension declaration p[Arh]XA11 and of its technical-unemployment edition
// p[Arh]XA11ST, the employer rows p[Arh]XA12 and p[Arh]XA12ST, the labour-inspectorate
// row p[Arh]XITM (keyed by An, Ln), and the working days of each month pZileLuna (no
// twin). Texts are as wide as the export files carry them; amounts NUMERIC(18,4);
// codes and day counts integers; every amount, count and day defaults to 0. The
// employer's rows read the unit row's deletion flag, postal and county codes, ensured
// here. A new database gets the starter rules of the pension declaration's checks.
// A database that has a table already (made by an earlier build) gets what is missing,
// but for the row identity, which only a new table gets.
//
// Step declarations.2: the month's insured rows by personal code, p[Arh]XA11_CNP
// (Cod_Unit, AN, LN, CNP), on both editions: the take-over's removal of duplicate
// codes sums and keeps the rows of each code.
//
// Step declarations.3: the employer rows' telephone, a number column before, is text.
#include <QStringList>

#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "data/provider/Engine.h"
#include "schema/CodesAsText.h"
#include "schema/DeclarationFields.h"
#include "schema/DeclarationRules.h"
#include "schema/Schema.h"

namespace corvalt::schema {

namespace {

const QString kZero = QStringLiteral("0");

// The insured rows, one per person and month; the two editions share the columns,
// those of the table's rows this step adds.
Table insured(const char* name, const char* identity) {
    Table t;
    t.name = QLatin1String(name);
    t.archiveName = ArchiveNameOf(t.name);
    AddDeclColumns(t, kInsuredPension, 1, QLatin1String(identity));
    return t;
}

// The employer row of the month; the technical-unemployment edition carries the same
// columns, because its printed annex reads them.
Table employer(const char* name) {
    Table t;
    t.name = QLatin1String(name);
    t.archiveName = ArchiveNameOf(t.name);
    t.primaryKey = {QStringLiteral("Cod_Unit"), QStringLiteral("AN"), QStringLiteral("LN")};
    AddDeclColumns(t, kEmployerPension, 1);
    return t;
}

// The labour-inspectorate row of the month, with the widths the window lets a clerk type.
Table inspectorate() {
    Table t;
    t.name = QStringLiteral("pXITM");
    t.archiveName = ArchiveNameOf(t.name);
    t.primaryKey = {QStringLiteral("Cod_Unit"), QStringLiteral("An"), QStringLiteral("Ln")};
    AddDeclColumns(t, kInspectorate, 1);
    return t;
}

Table workingDays() {
    Table t;
    t.name = QStringLiteral("pZileLuna");
    for (const char* k : {"Cod_Unit", "An", "Ln"}) {
        t.add(Int(QLatin1String(k)).required());
        t.primaryKey << QLatin1String(k);
    }
    t.add(Int(QStringLiteral("ZiNorm")).byDefault(kZero));
    return t;
}

// What the employer's identification of the month reads of the unit row.
Table unitRow() {
    Table t;
    t.name = QStringLiteral("CFGCorvalt");
    t.archiveName = QStringLiteral("ArhCFGCorvalt");
    t.add(Int(QStringLiteral("Sters")).requiredDefault(kZero))
        .add(Text(QStringLiteral("AdrCP"), 10))
        .add(Text(QStringLiteral("CodJud"), 3));
    return t;
}

std::vector<Table> tables() {
    return {insured("pXA11", "ID"), employer("pXA12"), insured("pXA11ST", "Id"), employer("pXA12ST"),
            inspectorate(),         workingDays()};
}


// ---- The starter consistency rules of the pension declaration

}  // namespace

// A rule's recordset definition: its statement and the fields shown.
QString ruleDefinition(const QString& sql, const std::vector<Shown>& fields) {
    QString xml = QStringLiteral("<DBRecordset>\r\n<SQLStatement><![CDATA[") + sql +
                  QStringLiteral("]]></SQLStatement>\r\n<Fields>\r\n");
    for (const Shown& f : fields)
        xml += QStringLiteral("\t<Field Name='") + QLatin1String(f.field) +
               QStringLiteral("'>\r\n\t\t<Caption><![CDATA[") + QLatin1String(f.caption) +
               QStringLiteral("]]></Caption>\r\n\t\t<Properties>\r\n\t\t\t<Property>\r\n"
                              "\t\t\t\t<Name>WidthInTabulor</Name>\r\n\t\t\t\t<Value>") +
               QString::number(f.width) +
               QStringLiteral("</Value>\r\n\t\t\t</Property>\r\n\t\t</Properties>\r\n\t</Field>\r\n");
    return xml + QStringLiteral("</Fields>\r\n</DBRecordset>");
}

namespace {

// The check digit rule of a personal numeric code held as a number: the weights
// 2,7,9,1,4,6,3,5,8,2,7,9 on the first twelve digits, the sum modulo 11 (10 counting
// as 1) against the thirteenth; a code beginning with 9 passes.
QString invalidCodeCondition(const QString& c) {
    static const int weights[] = {2, 7, 9, 1, 4, 6, 3, 5, 8, 2, 7, 9};
    QStringList terms;
    qint64 power = 1000000000000LL;
    for (int w : weights) {
        terms << QString::number(w) + QStringLiteral("*((") + c + QLatin1Char('/') + QString::number(power) +
                     QStringLiteral(")%10)");
        power /= 10;
    }
    const QString sum = QLatin1Char('(') + terms.join(QLatin1Char('+')) + QLatin1Char(')');
    return QLatin1Char('(') + c + QStringLiteral(" IS NULL OR ") + c + QStringLiteral("<1000000000000 OR ") + c +
           QStringLiteral(">9999999999999 OR (") + c + QStringLiteral("/1000000000000<>9 AND CASE WHEN ") + sum +
           QStringLiteral("%11=10 THEN 1 ELSE ") + sum + QStringLiteral("%11 END<>") + c + QStringLiteral("%10))");
}

struct Rule {
    QString description;
    QString definition;
};

std::vector<Rule> starterRules() {
    const QString month = QStringLiteral(" WHERE a.Cod_Unit=@CodUnit AND a.AN=@AN AND a.LN=@LN");
    const QString employerRows = QStringLiteral(
        "(SELECT Cod_Unit,AN,LN,CF,0 AS Arh FROM pXA12 UNION ALL SELECT Cod_Unit,AN,LN,CF,1 AS Arh FROM pArhXA12)");
    return {
        {QStringLiteral("Asigurati cu cod numeric personal invalid (luna @LN.@AN)"),
         ruleDefinition(QStringLiteral("SELECT a.Marca,a.Nume,a.CNP FROM @pXA11 a") + month + QStringLiteral(" AND ") +
                            invalidCodeCondition(QStringLiteral("a.CNP")) + QStringLiteral(" ORDER BY a.Marca"),
                        {{"Marca", "Marca", 50}, {"Nume", "Nume si prenume", 220}, {"CNP", "Cod numeric personal", 130}})},
        {QStringLiteral("Acelasi cod numeric personal pe mai multi asigurati (luna @LN.@AN)"),
         ruleDefinition(QStringLiteral("SELECT a.CNP,COUNT(*) AS NrAsig FROM @pXA11 a") + month +
                            QStringLiteral(" GROUP BY a.CNP HAVING COUNT(*)>1 ORDER BY a.CNP"),
                        {{"CNP", "Cod numeric personal", 130}, {"NrAsig", "Numar asigurati", 110}})},
        {QStringLiteral("Zile lucrate si zile de prestatii peste zilele lucratoare ale lunii (@ZiNorm)"),
         ruleDefinition(QStringLiteral("SELECT a.Marca,a.Nume,COALESCE(a.NN,0)+COALESCE(a.DD,0)+COALESCE(a.SS,0)+"
                                       "COALESCE(a.PP,0)+COALESCE(a.PPD,0)+COALESCE(a.PPS,0) AS Zile FROM @pXA11 a") +
                            month +
                            QStringLiteral(" AND COALESCE(a.NN,0)+COALESCE(a.DD,0)+COALESCE(a.SS,0)+COALESCE(a.PP,0)+"
                                           "COALESCE(a.PPD,0)+COALESCE(a.PPS,0)>@ZiNorm ORDER BY a.Marca"),
                        {{"Marca", "Marca", 50}, {"Nume", "Nume si prenume", 220}, {"Zile", "Zile lucrate + prestatii", 160}})},
        {QStringLiteral("Asigurati cu codul fiscal diferit de cel al angajatorului"),
         ruleDefinition(QStringLiteral("SELECT a.Marca,a.Nume,a.CF,e.CF AS CFAngajator FROM @pXA11 a JOIN ") +
                            employerRows +
                            QStringLiteral(" e ON e.Arh=@InArh AND e.Cod_Unit=a.Cod_Unit AND e.AN=a.AN AND e.LN=a.LN") +
                            month + QStringLiteral(" AND COALESCE(a.CF,0)<>COALESCE(e.CF,0) ORDER BY a.Marca"),
                        {{"Marca", "Marca", 50},
                         {"Nume", "Nume si prenume", 220},
                         {"CF", "Cod fiscal asigurat", 130},
                         {"CFAngajator", "Cod fiscal angajator", 130}})},
    };
}

// The starter rules, on a new database (no unit yet) whose key holds none; the rules
// of a database in use are its own.
void addStarterRules(StepContext& step) {
    step.setObject(QStringLiteral("resParam.Corvalt.DeclCASValid"));
    auto count = [&step](const QString& sql) {
        auto rs = step.connection().Execute(sql);
        return rs && !rs->IsEmpty() ? rs->GetFldAsLong(QStringLiteral("N")) : 0;
    };
    if (count(QStringLiteral("SELECT COUNT(*) AS N FROM CFGCorvalt")) > 0) return;
    if (count(QStringLiteral("SELECT COUNT(*) AS N FROM resParam WHERE ResID='Corvalt.DeclCASValid'")) > 0) return;
    for (const Rule& r : starterRules())
        step.execute(QStringLiteral("INSERT INTO resParam (ResID,UName,Flag,PValue,CData) VALUES "
                                    "('Corvalt.DeclCASValid','',0,") +
                     SqlText(r.description) + QLatin1Char(',') + SqlText(r.definition) + QLatin1Char(')'));
}

void spellings() {
    using stravon::engine::registerSpelling;
    for (const Table& t : tables()) {
        registerSpelling(t.name);
        if (!t.archiveName.isEmpty()) registerSpelling(t.archiveName);
        for (const Column& c : t.columns)
            if (stravon::engine::registeredSpelling(c.name).isEmpty()) registerSpelling(c.name);
    }
    for (const Column& c : unitRow().columns)
        if (stravon::engine::registeredSpelling(c.name).isEmpty()) registerSpelling(c.name);
}

void apply(StepContext& step) {
    for (const Table& t : tables()) {
        step.ensureTable(t);
        // A row identity cannot be added to a table that has rows of its own.
        for (const Column& c : t.columns)
            if (c.type != ColumnType::Identity) step.ensureColumn(t, c);
    }
    const Table unit = unitRow();
    for (const Column& c : unit.columns) step.ensureColumn(unit, c);
    addStarterRules(step);
}

const StepRegistration declarations{"declarations", 1, "Tabelele declaratiilor CAS si ITM, zilele lucratoare pe luni",
                                    apply, spellings};

void indexByCode(StepContext& step) {
    for (const Table& t : {insured("pXA11", "ID"), insured("pXA11ST", "Id")}) {
        step.ensureIndex(t, t.name + QStringLiteral("_CNP"),
                         {QStringLiteral("Cod_Unit"), QStringLiteral("AN"), QStringLiteral("LN"), QStringLiteral("CNP")});
    }
}

const StepRegistration codeIndexes{"declarations", 2, "Asiguratii lunii dupa CNP", indexByCode};

// The employer rows' telephone was a number column, so the unit's 0212345678 became
// 212345678: it becomes text on both editions, as the unit row's telephone did.
void employerTelephoneText(StepContext& step) {
    for (const char* name : {"pXA12", "pXA12ST"}) {
        Table t;
        t.name = QLatin1String(name);
        t.archiveName = ArchiveNameOf(t.name);
        CodesAsText(step, t, {Text(QStringLiteral("Telefon"), 15)});
    }
}

const StepRegistration employerTelephone{"declarations", 3, "Telefonul angajatorului din declaratia CAS ca text",
                                         employerTelephoneText};

}  // namespace

}  // namespace corvalt::schema

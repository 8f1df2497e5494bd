// Step 8: what the pickers and the work-place access list read beside the code
// tables: the employee's identity and contract columns of the month rows and of the
// personal file, the author of a work-place grant, the month's time codes, the
// external time codes of the client edition, the history views over the current and archived months, and the
// query templates of the declaration employee picker.
#include "schema/StepsLater.h"

#include "data/DBConnection.h"
#include "data/Dialect.h"
#include "data/provider/Engine.h"

#include <initializer_list>

namespace corvalt::schema {

namespace {

const QString kZero = QStringLiteral("0");

Table named(const char* name, bool archived) {
    Table t;
    t.name = QLatin1String(name);
    if (archived) t.archiveName = ArchiveNameOf(t.name);
    return t;
}

// The month row of an employee: identity and contract data the pickers list.
std::vector<Column> monthRowColumns() {
    return {Text(QStringLiteral("Nume_Pren"), 50),
            Text(QStringLiteral("Ind"), 5),
            Int(QStringLiteral("InAct")).requiredDefault(kZero),
            Money(QStringLiteral("SalNeg")).requiredDefault(kZero),
            Money(QStringLiteral("SalBaza")).requiredDefault(kZero),
            Numeric(QStringLiteral("Ore_Zi"), 5, 2).requiredDefault(QStringLiteral("8")),
            Int(QStringLiteral("TipAnga")).requiredDefault(kZero),
            Int(QStringLiteral("TipContr")).requiredDefault(kZero),
            Int(QStringLiteral("Retea")).requiredDefault(kZero),
            Numeric(QStringLiteral("Norma"), 5, 2).requiredDefault(QStringLiteral("1")),
            Int(QStringLiteral("Grupa")).requiredDefault(QStringLiteral("3"))};
}

std::vector<Column> personColumns() {
    return {Text(QStringLiteral("Nume"), 30), Text(QStringLiteral("Prenume"), 30),
            Text(QStringLiteral("Ind"), 5), Text(QStringLiteral("CNP"), 13),
            Text(QStringLiteral("Marca_Alternativa"), 20)};
}

Table timeCodes() {
    Table t = MonthlyTable(QStringLiteral("pCodPontZi"), {Text(QStringLiteral("CodPon"), 2)});
    t.add(Text(QStringLiteral("Den"), 50));
    for (const char* flag : {"Activ", "InList", "ProgZ", "SePlat", "CuBon"})
        t.add(Int(QLatin1String(flag)).requiredDefault(kZero));
    t.add(Text(QStringLiteral("CodAlt"), 2)).add(Text(QStringLiteral("DenAlt"), 50));
    t.add(Int(QStringLiteral("TipRestrictie")).requiredDefault(kZero));
    return t;
}

// The client edition's external codes: the same rows in every month, no archive twin.
Table externalTimeCodes() {
    Table t;
    t.name = QStringLiteral("p_ExportAS400CoduriPrezAbs");
    t.add(Int(QStringLiteral("CodDiagrama")).required())
        .add(Text(QStringLiteral("CodCorvalt"), 2).required())
        .add(Text(QStringLiteral("ROSemnificatie"), 100))
        .add(Int(QStringLiteral("TipCod")).requiredDefault(kZero))
        .add(Text(QStringLiteral("CodPrezentaAbsenta"), 2))
        .add(Text(QStringLiteral("ITSemnificatie"), 100))
        .add(Int(QStringLiteral("CodTara")).requiredDefault(kZero));
    t.primaryKey = {QStringLiteral("CodDiagrama"), QStringLiteral("CodCorvalt")};
    return t;
}

// The current and the archived months of a monthly table as one list.
QString historyView(const QString& view, const QString& table, const QString& columns) {
    return QStringLiteral("CREATE VIEW ") + view + QStringLiteral(" AS SELECT ") + columns +
           QStringLiteral(" FROM ") + table + QStringLiteral(" UNION ALL SELECT ") + columns +
           QStringLiteral(" FROM ") + ArchiveNameOf(table);
}

// The declaration employee picker's templates: the employees of the month whose
// name or personal code in the employee file differ from their row of the
// declaration, or who have none yet; the declaration's other values are kept. The
// declaration of the month in context is its table or, in an archived month, its
// archive twin (@InArh).
QString declarationRows(const char* table, const char* year, const char* month) {
    const QString t = QLatin1String(table);
    const QString cond = QStringLiteral(" WHERE cod_unit = @CodUnit AND ") + QLatin1String(year) +
                         QStringLiteral(" = @AN AND ") + QLatin1String(month) + QStringLiteral(" = @LN");
    return QStringLiteral("(SELECT * FROM p") + t + cond +
           QStringLiteral(" AND @InArh = 0 UNION ALL SELECT * FROM pArh") + t + cond +
           QStringLiteral(" AND @InArh = 1)");
}

QString differs(const QString& person) {
    return QStringLiteral("(D.marca IS NULL OR COALESCE(D.nume, '') &lt;&gt; TRIM(") + person +
           QStringLiteral(".Nume) || ' ' || TRIM(") + person +
           QStringLiteral(".Prenume) OR CAST(D.CNP AS VARCHAR(13)) &lt;&gt; COALESCE(") + person +
           QStringLiteral(".CNP, ''))");
}

QString definition(const QString& sql) {
    return QStringLiteral("<DBRecordset>\r\n<SQLStatement>") + sql +
           QStringLiteral(
               "</SQLStatement>\r\n<Fields>\r\n"
               "\t<Field Name='MarcaStr'>\r\n\t\t<Caption>Marca</Caption>\r\n\t</Field>\r\n"
               "\t<Field Name='CNPStr'>\r\n\t\t<Caption>CNP</Caption>\r\n\t</Field>\r\n"
               "\t<Field Name='nume'>\r\n\t\t<Caption>Nume si prenume</Caption>\r\n\t</Field>\r\n"
               "</Fields>\r\n</DBRecordset>");
}

// {WHERE} of the pension declaration names the unit, AD and LD of the rows listed.
QString casTemplate() {
    QString values;
    for (const char* c : {"Norma", "CM", "CV", "PE", "SOM", "TT", "NN", "DD", "SS", "PP", "TV", "TVN", "TVD",
                          "TVS", "CASAT", "CASTOT", "BASS"})
        values += QStringLiteral(", COALESCE(D.%1, 0) AS %1").arg(QLatin1String(c));
    return definition(
        QStringLiteral("SELECT * FROM (SELECT Ps.Cod_Unit AS cod_unit, Ps.Anul AS AD, Ps.Luna AS LD, "
                       "Pn.Marca AS marca, Pn.CNP AS CNP, TRIM(Pn.Nume) || ' ' || TRIM(Pn.Prenume) AS nume, "
                       "CAST(Pn.Marca AS VARCHAR(10)) AS MarcaStr, Pn.CNP AS CNPStr") +
        values +
        QStringLiteral(
            " FROM @pCorvalt Ps JOIN pPerson Pn ON Pn.Cod_Unit = Ps.Cod_Unit AND Pn.Marca = Ps.Marca "
            "LEFT JOIN ") +
        declarationRows("XA11", "AN", "LN") + QStringLiteral(" D ON D.marca = Ps.Marca WHERE ") +
        differs(QStringLiteral("Pn")) + QStringLiteral(") X {WHERE} {ORDER}"));
}

// {WHERE} of the unemployment declaration names the unit of pPerson.
QString unemploymentTemplate() {
    QString values = QStringLiteral(", COALESCE(D.TC, '') AS TC");
    for (const char* c : {"NON", "NZN", "NZS", "BC", "CID", "CIV"})
        values += QStringLiteral(", COALESCE(D.%1, 0) AS %1").arg(QLatin1String(c));
    return definition(
        QStringLiteral("SELECT pPerson.Marca AS marca, pPerson.CNP AS CNP, "
                       "TRIM(pPerson.Nume) || ' ' || TRIM(pPerson.Prenume) AS nume, "
                       "CAST(pPerson.Marca AS VARCHAR(10)) AS MarcaStr, pPerson.CNP AS CNPStr") +
        values +
        QStringLiteral(
            " FROM pPerson JOIN @pCorvalt Ps ON Ps.Cod_Unit = pPerson.Cod_Unit AND Ps.Marca = pPerson.Marca "
            "AND Ps.Anul = @AN AND Ps.Luna = @LN LEFT JOIN ") +
        declarationRows("XA1", "AD", "LD") + QStringLiteral(" D ON D.marca = pPerson.Marca {WHERE} AND ") +
        differs(QStringLiteral("pPerson")) + QStringLiteral(" {ORDER}"));
}

void registerSpellings(const std::vector<Table>& tables) {
    using stravon::engine::registerSpelling;
    for (const Table& t : tables) {
        registerSpelling(t.name);
        if (!t.archiveName.isEmpty()) registerSpelling(t.archiveName);
        for (const Column& c : t.columns) registerSpelling(c.name);
    }
    for (const char* name : {"V_CorvaltPrinting_AllpCorvalt", "V_CorvaltPrinting_AllpLocMunca",
                             "V_CorvaltPrinting_AllpMeserii", "Oper", "CMarca", "InS", "DenLM", "DenFu",
                             "CodLM", "Meseria", "MarcaStr", "CNPStr", "Marca_alternativa"})
        registerSpelling(QLatin1String(name));
}

}  // namespace

void RegisterPickersSpellings() {
    Table monthRow = named("pCorvalt", true);
    for (const Column& c : monthRowColumns()) monthRow.add(c);
    Table personRow = named("pPerson", false);
    for (const Column& c : personColumns()) personRow.add(c);
    registerSpellings({monthRow, personRow, timeCodes(), externalTimeCodes()});
}

void ApplyPickersStep(StepContext& step) {
    stravon::DBConnection& conn = step.connection();
    const Table corvalt = named("pCorvalt", true);
    const Table person = named("pPerson", false);
    for (const Column& c : monthRowColumns()) step.addColumn(corvalt, c);
    for (const Column& c : personColumns()) step.addColumn(person, c);

    // The account of the clerk who wrote a grant.
    Table access = named("pLMAcces", true);
    step.addColumn(access, Text(QStringLiteral("Oper"), 50));

    // The time-code tables belong to the daily timekeeping; a database that has them
    // already keeps them.
    for (const Table& t : {timeCodes(), externalTimeCodes()})
        if (!stravon::Dialect::ObjectExists(conn, t.name)) step.createTable(t);

    step.execute(historyView(QStringLiteral("V_CorvaltPrinting_AllpCorvalt"), QStringLiteral("pCorvalt"),
                             QStringLiteral("Cod_Unit, Anul, Luna, Marca, Cod_LocM, InAct, VIP")));
    step.execute(historyView(QStringLiteral("V_CorvaltPrinting_AllpLocMunca"), QStringLiteral("pLocMunca"),
                             QStringLiteral("Cod_Unit, Anul, Luna, Cod_LocM, Den_LocM")));
    step.execute(historyView(QStringLiteral("V_CorvaltPrinting_AllpMeserii"), QStringLiteral("pMeserii"),
                             QStringLiteral("Cod_Unit, Anul, Luna, Cod_Mese, Den_Mese")));

    const QString rows[][2] = {{QStringLiteral("Corvalt.DeclCASAsigPreia"), casTemplate()},
                               {QStringLiteral("Corvalt.DeclSomAsigPreia"), unemploymentTemplate()}};
    for (const auto& row : rows)
        step.execute(QStringLiteral("INSERT INTO resParam (ResID, CData) VALUES (") + SqlText(row[0]) +
                     QStringLiteral(", ") + SqlText(row[1]) + QStringLiteral(")"));

    RegisterPickersSpellings();
}

}  // namespace corvalt::schema

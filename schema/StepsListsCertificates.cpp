// Step lists-certificates.1: what the certificates window reads.
//   - pSetAdeverinte, the unit's stored purpose texts by kind (Tip "SAL", "SAN", or
//     empty), empty on a new database;
//   - the month-and-archive views V_CorvaltPrinting_All<table> of pExtensii, pDatorii,
//     pCodDat and pBenDat, each the union of the monthly table and its twin over the
//     columns both have; V_CorvaltPrinting_AllpCorvalt made again with every column of
//     the month row (the pickers' columns among them);
//   - the view V_CorvaltPrinting_AdevRetineri of the instalments withheld (Rata_Plat)
//     by employee and month, with the person's sex, name and personal code, read by
//     the withholding certificate;
//   - the SQL function AdeverintaRetinere(n): 1 the certificate types it adds to the
//     window's list ("1-Sanatate;3-Retineri"), 3 the name of that view, any other
//     number an empty text.
// The markers of the certificate forms are created by the steps of the forms.
#include "data/Dialect.h"
#include "data/SqlFunctions.h"
#include "data/provider/Engine.h"
#include "schema/Schema.h"

namespace corvalt::schema {

namespace {

const QString kTexts = QStringLiteral("pSetAdeverinte");
const QString kWithheldView = QStringLiteral("V_CorvaltPrinting_AdevRetineri");
const QString kTypesText = QStringLiteral("1-Sanatate;3-Retineri");

Table texts() {
    Table t;
    t.name = kTexts;
    t.add(Text(QStringLiteral("Tip"), 10)).add(Text(QStringLiteral("Descriere"), 2000));
    return t;
}

QString allView(const QString& table) { return QStringLiteral("V_CorvaltPrinting_All") + table; }

// The columns of the table that its twin has too, in the table's order.
QStringList common(stravon::DBConnection& conn, const QString& table) {
    const QStringList twin = stravon::Dialect::ColumnNames(conn, ArchiveNameOf(table));
    QStringList out;
    for (const QString& c : stravon::Dialect::ColumnNames(conn, table))
        for (const QString& t : twin)
            if (t.compare(c, Qt::CaseInsensitive) == 0) {
                out << c;
                break;
            }
    return out;
}

void unionView(StepContext& step, const QString& table) {
    const QStringList columns = common(step.connection(), table);
    const QString view = allView(table);
    step.setObject(view);
    step.execute(QStringLiteral("DROP VIEW IF EXISTS ") + view);
    if (columns.isEmpty()) return;
    const QString list = columns.join(QStringLiteral(", "));
    step.execute(QStringLiteral("CREATE VIEW ") + view + QStringLiteral(" AS SELECT ") + list + QStringLiteral(" FROM ") +
                 table + QStringLiteral(" UNION ALL SELECT ") + list + QStringLiteral(" FROM ") + ArchiveNameOf(table));
}

QString withheldSelect(const QString& debts) {
    return QStringLiteral(
               "SELECT D.Cod_Unit, D.Anul, D.Luna, D.Marca, D.Rata_Plat AS Suma, P.Sex AS sex, "
               "TRIM(COALESCE(P.Nume, '')) || ' ' || TRIM(COALESCE(P.Prenume, '')) AS nume, P.CNP AS cnp FROM ") +
           debts + QStringLiteral(" D LEFT JOIN pPerson P ON P.Cod_Unit = D.Cod_Unit AND P.Marca = D.Marca");
}

corvalt::Value retinere(const std::vector<corvalt::Value>& args) {
    switch (args[0].toInt32()) {
        case 1:
            return corvalt::Value(kTypesText);
        case 3:
            return corvalt::Value(kWithheldView);
        default:
            return corvalt::Value(QString());
    }
}

void registerFunction() {
    stravon::SqlFunction f;
    f.name = QStringLiteral("AdeverintaRetinere");
    f.arity = 1;
    f.body = &retinere;
    f.postgresArguments = {{QStringLiteral("p_kind"), QStringLiteral("INTEGER")}};
    f.postgresReturns = QStringLiteral("VARCHAR");
    f.postgresLanguage = QStringLiteral("sql");
    f.postgresBody = QStringLiteral("SELECT CAST(CASE p_kind WHEN 1 THEN '") + kTypesText +
                     QStringLiteral("' WHEN 3 THEN '") + kWithheldView + QStringLiteral("' ELSE '' END AS VARCHAR)");
    stravon::RegisterSqlFunction(f);
}

const bool functionRegistered = (registerFunction(), true);

void spellings() {
    using stravon::engine::registerSpelling;
    for (const QString& n : {kTexts, kWithheldView, QStringLiteral("Tip"), QStringLiteral("Descriere"),
                             QStringLiteral("Suma")})
        if (stravon::engine::registeredSpelling(n).isEmpty()) registerSpelling(n);
    for (const char* t : {"pExtensii", "pDatorii", "pCodDat", "pBenDat", "pCorvalt"})
        registerSpelling(allView(QLatin1String(t)));
}

void apply(StepContext& step) {
    const Table t = texts();
    step.ensureTable(t);
    for (const Column& c : t.columns) step.ensureColumn(t, c);
    step.flush();
    for (const char* table : {"pExtensii", "pDatorii", "pCodDat", "pBenDat", "pCorvalt"})
        unionView(step, QLatin1String(table));
    step.setObject(kWithheldView);
    step.execute(QStringLiteral("DROP VIEW IF EXISTS ") + kWithheldView);
    step.execute(QStringLiteral("CREATE VIEW ") + kWithheldView + QStringLiteral(" AS ") +
                 withheldSelect(QStringLiteral("pDatorii")) + QStringLiteral(" UNION ALL ") +
                 withheldSelect(QStringLiteral("pArhDatorii")));
    spellings();
}

const StepRegistration certificates{"lists-certificates", 1, "Adeverintele: textele, vederile pe toate lunile",
                                    apply, spellings};

}  // namespace

}  // namespace corvalt::schema

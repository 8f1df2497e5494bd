#include "schema/Schema.h"

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/SqlFunctions.h"
#include "data/provider/Engine.h"
#include "platform/value/Error.h"
#include "schema/StepsLater.h"
#include "schema/StepsSetup.h"
#include "schema/Tables.h"

#include <initializer_list>
#include <utility>

namespace corvalt::schema {

namespace {

const QString kVersionTable = QStringLiteral("SchemaVersion");

QString quoted(const QString& text) {
    QString out = text;
    out.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + out + QLatin1Char('\'');
}

void createTables(StepContext& step, const std::vector<Table>& tables) {
    for (const Table& t : tables) step.createTable(t);
}

std::vector<Step> programSteps() {
    std::vector<Step> steps;
    steps.push_back({1, QStringLiteral("Configurarea unitatii si a lunii"), [](StepContext& step) {
                         if (step.kind() == EngineKind::PostgreSQL) {
                             // Texts compare without regard to case (and keep their accents).
                             step.execute(QStringLiteral("CREATE COLLATION IF NOT EXISTS ") +
                                          QLatin1String(kPgCollation) +
                                          QStringLiteral(" (provider = icu, locale = 'und-u-ks-level2',"
                                                         " deterministic = false)"));
                         }
                         createTables(step, ConfigurationTables());
                     }});
    steps.push_back(
        {2, QStringLiteral("Nomenclatoare"), [](StepContext& step) { createTables(step, CodeTables()); }});
    steps.push_back({3, QStringLiteral("Angajati si datele lor lunare"),
                     [](StepContext& step) { createTables(step, EmployeeTables()); }});
    steps.push_back({4, QStringLiteral("Reguli in vigoare"), [](StepContext& step) {
                         for (const QString& name : RuleMarkers()) {
                             if (name == QLatin1String("FN_OUG34Din2024"))
                                 step.createMarker(name, QStringLiteral("data"),
                                                   QStringLiteral("CAST(") +
                                                       quoted(QLatin1String(kOug34Din2024Date)) +
                                                       QStringLiteral(" AS VARCHAR(20))"));
                             else
                                 step.createMarker(name);
                         }
                     }});
    steps.push_back(
        {5, QStringLiteral("Selectii de angajati"), [](StepContext& step) {
             // The employee pickers: the key (Marca) filters and labels the filter box;
             // {Cod_Unit} is the unit of the main window at the first showing.
             auto definition = [](const QString& caption, const QString& sql, const QString& extraFields) {
                 return QStringLiteral("<DBRecordset>\r\n<SQLStatement>") + sql +
                        QStringLiteral(
                            "</SQLStatement>\r\n<Properties>\r\n\t<Property>\r\n"
                            "\t\t<Name>FrmCaption</Name>\r\n\t\t<Value>") +
                        caption +
                        QStringLiteral(
                            "</Value>\r\n\t</Property>\r\n</Properties>\r\n<Fields>\r\n"
                            "\t<Field Name='Marca'>\r\n\t\t<DataType>3</DataType>\r\n"
                            "\t\t<MapTo>1</MapTo>\r\n\t\t<Properties>\r\n"
                            "\t\t\t<Property>\r\n\t\t\t\t<Name>DisplayWidth</Name>\r\n"
                            "\t\t\t\t<Value>900</Value>\r\n\t\t\t</Property>\r\n"
                            "\t\t</Properties>\r\n\t</Field>\r\n"
                            "\t<Field Name='DataUnit'>\r\n"
                            "\t\t<Caption>Data angajarii</Caption>\r\n\t</Field>\r\n") +
                        extraFields + QStringLiteral("</Fields>\r\n</DBRecordset>");
             };
             const QString rows[][2] = {
                 {QStringLiteral("Corvalt.Rez.SelPerson"),
                  definition(QStringLiteral("Selectie angajat"),
                             QStringLiteral("SELECT Marca, DataUnit FROM pPerson WHERE Cod_Unit = "
                                            "{Cod_Unit} AND Plecat = 0 AND Sters = 0"),
                             QString())},
                 {QStringLiteral("Corvalt.Rez.SelPers"),
                  definition(QStringLiteral("Selectie persoana"),
                             QStringLiteral("SELECT Marca, DataUnit, DataPlec FROM pPerson WHERE "
                                            "Cod_Unit = {Cod_Unit} AND Sters = 0"),
                             QStringLiteral("\t<Field Name='DataPlec'>\r\n"
                                            "\t\t<Caption>Data plecarii</Caption>\r\n\t</Field>\r\n"))},
             };
             for (const auto& row : rows)
                 step.execute(QStringLiteral("INSERT INTO resParam (ResID, CData) VALUES (") +
                              quoted(row[0]) + QStringLiteral(", ") + quoted(row[1]) + QStringLiteral(")"));
         }});
    steps.push_back({6, QStringLiteral("Date de identificare ale angajatorului"), [](StepContext& step) {
                         Table unit;
                         unit.name = QStringLiteral("CFGCorvalt");
                         unit.archiveName = QStringLiteral("ArhCFGCorvalt");
                         for (const Column& c : UnitIdentificationColumns()) step.addColumn(unit, c);
                         RegisterUnitIdentificationSpellings();
                     }});
    steps.push_back({7, QStringLiteral("Nomenclatoare ale unitatii"), ApplyCodesStep});
    steps.push_back({8, QStringLiteral("Selectii si acces pe locuri de munca"), ApplyPickersStep});
    steps.push_back({9, QStringLiteral("Parametri generali de calcul"), ApplyParamsStep});
    return steps;
}

int readVersion(stravon::DBConnection& conn) {
    auto rs = conn.Execute(QStringLiteral("SELECT MAX(Version) AS Version FROM ") + kVersionTable);
    if (!rs || rs->Eof()) return 0;
    const corvalt::Value v = rs->Fields()->Item(0)->Value();
    rs->CloseRecordset();
    return v.isNull() || v.isEmpty() ? 0 : v.toInt32();
}

bool hasVersionTable(stravon::DBConnection& conn) {
    return stravon::Dialect::ObjectExists(conn, kVersionTable);
}

}  // namespace

StepContext::StepContext(stravon::DBConnection& conn) : conn_(conn), kind_(stravon::Dialect::Kind(conn)) {}

void StepContext::execute(const QString& sql) {
    conn_.Execute(sql);
}

void StepContext::createTable(const Table& table) {
    execute(CreateTableSql(kind_, table, table.name));
    if (!table.archiveName.isEmpty()) execute(CreateTableSql(kind_, table, table.archiveName));
}

void StepContext::addColumn(const Table& table, const Column& column) {
    execute(AddColumnSql(kind_, table.name, column));
    if (!table.archiveName.isEmpty()) execute(AddColumnSql(kind_, table.archiveName, column));
}

void StepContext::createMarker(const QString& name, const QString& column, const QString& valueSql) {
    execute(QStringLiteral("CREATE VIEW ") + name + QStringLiteral(" AS SELECT ") + valueSql +
            QStringLiteral(" AS ") + column);
}

const std::vector<Step>& Steps() {
    static const std::vector<Step> steps = programSteps();
    return steps;
}

int LatestVersion() {
    return Steps().empty() ? 0 : Steps().back().version;
}

const QStringList& RuleMarkers() {
    static const QStringList markers = {
        QStringLiteral("Ordonata4Din2017"), QStringLiteral("OUG79Din2017"),
        QStringLiteral("OUG3Din2018"),      QStringLiteral("OUG8Din2018"),
        QStringLiteral("OUG114Din2018"),    QStringLiteral("L19Din2020"),
        QStringLiteral("Ordin1166Din2022"), QStringLiteral("Ordonanta16Din2022"),
        QStringLiteral("Configurari2023"),  QStringLiteral("FN_OUG34Din2024"),
        QStringLiteral("Oug91din2025"),
    };
    return markers;
}

int CurrentVersion(stravon::DBConnection& conn) {
    if (!hasVersionTable(conn)) return 0;
    return readVersion(conn);
}

int Upgrade(stravon::DBConnection& conn) {
    return Upgrade(conn, Steps(), LatestVersion());
}

int Upgrade(stravon::DBConnection& conn, const std::vector<Step>& steps, int target) {
    static const QString source = QStringLiteral("Schema::Upgrade");
    const EngineKind kind = stravon::Dialect::Kind(conn);
    if (!hasVersionTable(conn)) {
        conn.Execute(QStringLiteral("CREATE TABLE IF NOT EXISTS ") + kVersionTable +
                     QStringLiteral(" (Version INTEGER NOT NULL PRIMARY KEY, Description VARCHAR(200), "
                                    "Applied TIMESTAMP)"));
    }
    int version = readVersion(conn);
    const int latest = steps.empty() ? 0 : steps.back().version;
    if (version > latest)
        throw corvalt::Error(5, source,
                             QStringLiteral("Baza de date are schema %1, mai noua decat programul (%2)")
                                 .arg(version)
                                 .arg(latest));

    for (const Step& step : steps) {
        if (step.version <= version || step.version > target) continue;
        conn.BeginTrans();
        try {
            // Another program may be upgrading the same database: the lock makes it wait,
            // and the version read under it says whether this step is still missing.
            if (kind == EngineKind::PostgreSQL)
                conn.Execute(QStringLiteral("LOCK TABLE ") + kVersionTable +
                             QStringLiteral(" IN EXCLUSIVE MODE"));
            if (readVersion(conn) < step.version) {
                StepContext context(conn);
                step.apply(context);
                conn.Execute(
                    QStringLiteral("INSERT INTO ") + kVersionTable +
                    QStringLiteral(" (Version, Description, Applied) VALUES (%1, %2, CURRENT_TIMESTAMP)")
                        .arg(step.version)
                        .arg(quoted(step.description)));
            }
            conn.CommitTrans();
        } catch (const corvalt::Error& e) {
            try {
                conn.RollbackTrans();
            } catch (...) {
                // The step's own error is the one to report.
            }
            throw corvalt::Error(e.number(), source,
                                 QStringLiteral("Pasul %1 (%2) al schemei a esuat: %3")
                                     .arg(step.version)
                                     .arg(step.description, e.description()));
        }
        version = step.version;
    }
    return readVersion(conn);
}

void RegisterSpellings() {
    using stravon::engine::registerSpelling;
    registerSpelling(kVersionTable);
    for (const QString& name : {QStringLiteral("Version"), QStringLiteral("Description"),
                                QStringLiteral("Applied"), QStringLiteral("Marker"), QStringLiteral("data")})
        registerSpelling(name);
    for (const QString& name : RuleMarkers()) registerSpelling(name);
    for (const Table& t : AllTables()) {
        registerSpelling(t.name);
        if (!t.archiveName.isEmpty()) registerSpelling(t.archiveName);
        for (const Column& c : t.columns) registerSpelling(c.name);
    }
    RegisterUnitIdentificationSpellings();
    RegisterCodesSpellings();
    RegisterPickersSpellings();
    RegisterParamsSpellings();
}

int PrepareDatabase(stravon::DBConnection& conn) {
    RegisterSpellings();
    stravon::CreateSqlFunctions(conn);
    return Upgrade(conn);
}

std::vector<Column> UnitIdentificationColumns() {
    std::vector<Column> cs;
    for (const auto& [name, size] : std::initializer_list<std::pair<const char*, int>>{{"AdrLoc", 21},
                                                                                       {"AdrStr", 21},
                                                                                       {"AdrNr", 7},
                                                                                       {"AdrBl", 5},
                                                                                       {"AdrSc", 4},
                                                                                       {"AdrEt", 2},
                                                                                       {"AdrAp", 4}})
        cs.push_back(Text(QLatin1String(name), size));
    cs.push_back(Int(QStringLiteral("AdrSect")));
    cs.push_back(Text(QStringLiteral("AdrJud"), 15));
    cs.push_back(BigInt(QStringLiteral("Telefon")));
    cs.push_back(BigInt(QStringLiteral("Fax")));
    cs.push_back(Text(QStringLiteral("eMail"), 45));
    cs.push_back(Text(QStringLiteral("Banca"), 30));
    cs.push_back(Text(QStringLiteral("Filiala"), 16));
    cs.push_back(Text(QStringLiteral("ContBancar"), 35));
    cs.push_back(Money(QStringLiteral("CapitalSocial")));
    cs.push_back(Text(QStringLiteral("BancaOP"), 16));
    cs.push_back(Text(QStringLiteral("FilialaOP"), 16));
    for (const char* name :
         {"ContBancarOP", "CodBancaOP", "ContPlataING", "ContPlataBCR", "ContPlataRaiff", "ContPlataPatria"})
        cs.push_back(Text(QLatin1String(name), 35));
    cs.push_back(Text(QStringLiteral("Oper"), 50));
    cs.push_back(TimestampCol(QStringLiteral("DataOper")));
    return cs;
}

void RegisterUnitIdentificationSpellings() {
    for (const Column& c : UnitIdentificationColumns()) stravon::engine::registerSpelling(c.name);
}

}  // namespace corvalt::schema

// The first steps of the schema, "core.1" to "core.9": the configuration, the code
// tables, the employees, the rule markers, the employee pickers, the employer's
// identification, the unit's code tables, the pickers and work-place access, the
// general parameters. A database of the first releases recorded them by number.
#include "schema/Schema.h"
#include "schema/StepsLater.h"
#include "schema/StepsSetup.h"
#include "schema/Tables.h"

namespace corvalt::schema {

namespace {

// Tables go to the step in the order of the list, so a list must put first whatever a later table
// needs.
void createTables(StepContext& step, const std::vector<Table>& tables) {
    for (const Table& t : tables) step.createTable(t);
}

void configuration(StepContext& step) {
    // The collation is made ahead of the tables, so that their column definitions can name it. It
    // has to be non-deterministic: PostgreSQL breaks the ties of a deterministic collation by
    // bytes, and 'ANA' and 'ana' would stay different.
    if (step.kind() == EngineKind::PostgreSQL) {
        // Texts compare without regard to case (and keep their accents).
        step.execute(QStringLiteral("CREATE COLLATION IF NOT EXISTS ") + QLatin1String(kPgCollation) +
                     QStringLiteral(" (provider = icu, locale = 'und-u-ks-level2', deterministic = false)"));
    }
    createTables(step, ConfigurationTables());
}

void ruleMarkers(StepContext& step) {
    for (const QString& name : RuleMarkers()) {
        // This marker alone carries a value, the date as text in the column "data"; the others are
        // made from their name only. Step core-law.1 drops the view and makes it again with the
        // same expression, so a change here must be made there too.
        if (name == QLatin1String("FN_OUG34Din2024"))
            step.createMarker(name, QStringLiteral("data"),
                              QStringLiteral("CAST(") + SqlText(QLatin1String(kOug34Din2024Date)) +
                                  QStringLiteral(" AS VARCHAR(20))"));
        else
            step.createMarker(name);
    }
}

// The employee pickers: the key (Marca) filters and labels the filter box;
// {Cod_Unit} is the unit of the main window at the first showing.
void employeePickers(StepContext& step) {
    // Caption and statement are put into the XML as they stand, without the CDATA that
    // ruleDefinition uses, so neither may hold "<" or "&". The extra fields must be whole Field
    // elements; they follow Marca and DataUnit.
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
    // Each pair is a ResID and its CData. The first picker leaves out employees with Plecat set;
    // the second keeps them and so also shows DataPlec. Both skip rows marked Sters.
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
    // The definitions hold single quotes themselves (Name='Marca'), hence SqlText around them. No
    // existing row is looked for first, so the step counts on running once per database.
    for (const auto& row : rows)
        step.execute(QStringLiteral("INSERT INTO resParam (ResID, CData) VALUES (") + SqlText(row[0]) +
                     QStringLiteral(", ") + SqlText(row[1]) + QStringLiteral(")"));
}

void unitIdentification(StepContext& step) {
    // Only the two names are filled in: this Table tells addColumn where the columns go, and
    // nothing is created from it.
    Table unit;
    unit.name = QStringLiteral("CFGCorvalt");
    unit.archiveName = QStringLiteral("ArhCFGCorvalt");
    for (const Column& c : UnitIdentificationColumns()) step.addColumn(unit, c);
    RegisterUnitIdentificationSpellings();
}

// These constants act through their constructors, during static initialisation. C++ leaves that
// order open between source files, so a step is identified by its group and number, not by its
// place here.
const StepRegistration core1{"core", 1, "Configurarea unitatii si a lunii", configuration};
// The lambda fits createTables to the signature of a step and puts off the building of the table
// list until the step runs.
const StepRegistration core2{"core", 2, "Nomenclatoare",
                             [](StepContext& step) { createTables(step, CodeTables()); }};
const StepRegistration core3{"core", 3, "Angajati si datele lor lunare",
                             [](StepContext& step) { createTables(step, EmployeeTables()); }};
const StepRegistration core4{"core", 4, "Reguli in vigoare", ruleMarkers};
const StepRegistration core5{"core", 5, "Selectii de angajati", employeePickers};
// The last argument takes no StepContext, so the spellings can be registered without a database at
// hand.
const StepRegistration core6{"core", 6, "Date de identificare ale angajatorului", unitIdentification,
                             RegisterUnitIdentificationSpellings};
const StepRegistration core7{"core", 7, "Nomenclatoare ale unitatii", ApplyCodesStep, RegisterCodesSpellings};
const StepRegistration core8{"core", 8, "Selectii si acces pe locuri de munca", ApplyPickersStep,
                             RegisterPickersSpellings};
const StepRegistration core9{"core", 9, "Parametri generali de calcul", ApplyParamsStep,
                             RegisterParamsSpellings};

}  // namespace

}  // namespace corvalt::schema

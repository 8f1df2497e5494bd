// Steps "core.10" and "core.11": the month counts of the sick-leave parameters
// become decimal columns, and on SQLite every table made before the checks of the
// table model gets them, so that both engines refuse the same values. Step
// "core-daybases.1": the daily bases of the day items (LZEvFam, LZ75, ...) become
// amounts, with their checks on SQLite, so that PostgreSQL keeps the decimals SQLite
// keeps. Step "core-unitphone.1": the unit's telephone becomes a text column.
//
// SQLite cannot alter a column's type or add a check to a table in place, and a
// rebuild through a copy would refuse the very rows that must be kept. Both changes
// leave the stored records as they are (a declared type only steers how later values
// are stored; a check only judges later writes), so they are made on the table's
// definition in the schema table, as SQLite documents for such changes: the new
// definition is first tried on a scratch table, and the schema's version is raised so
// that every connection reads it again.
#include <QRegularExpression>

#include <algorithm>
#include <utility>
#include <vector>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "platform/value/Error.h"
#include "schema/CodesAsText.h"
#include "schema/Schema.h"
#include "schema/Tables.h"
#include "schema/TextWidth.h"

namespace corvalt::schema {

namespace {

using Row = std::vector<corvalt::Value>;

std::vector<Row> rows(stravon::DBConnection& conn, const QString& sql) {
    std::vector<Row> out;
    auto rs = conn.Execute(sql);
    if (!rs) return out;
    const int width = static_cast<int>(rs->Fields()->Count());
    while (!rs->Eof()) {
        Row row;
        for (int i = 0; i < width; ++i) row.push_back(rs->Fields()->Item(i)->Value());
        out.push_back(std::move(row));
        rs->MoveNext();
    }
    rs->CloseRecordset();
    return out;
}

struct SqliteColumn {
    QString name;
    QString declared;  // "VARCHAR(30) COLLATE NOCASE" is given as "VARCHAR(30)"
    int pkOrdinal = 0;
};

std::vector<SqliteColumn> sqliteColumns(stravon::DBConnection& conn, const QString& table) {
    std::vector<SqliteColumn> out;
    for (const Row& r : rows(conn, QStringLiteral("SELECT name, type, pk FROM pragma_table_info(") +
                                       SqlText(table) + QLatin1Char(')')))
        out.push_back({r[0].toText(), r[1].toText(), r[2].toInt32()});
    return out;
}

QString definitionOf(stravon::DBConnection& conn, const QString& table) {
    const auto found =
        rows(conn, QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ") +
                       SqlText(table));
    return found.empty() ? QString() : found.front()[0].toText();
}

// The column as the table model would declare it, from the type SQLite keeps; only
// the kinds that carry a check are told apart.
Column modelColumn(const SqliteColumn& c) {
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*(VARCHAR|NUMERIC|DECIMAL)\\s*\\(\\s*(\\d+)\\s*(?:,\\s*(\\d+)\\s*)?\\)"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = pattern.match(c.declared);
    if (!m.hasMatch()) return Int(c.name);
    if (m.captured(1).compare(QLatin1String("VARCHAR"), Qt::CaseInsensitive) == 0)
        return Text(c.name, m.captured(2).toInt());
    return Numeric(c.name, m.captured(2).toInt(), m.captured(3).toInt());
}

// Rewrites table definitions in the schema table, within the step's transaction.
class DefinitionWriter {
public:
    explicit DefinitionWriter(StepContext& step) : step_(step), conn_(step.connection()) {}
    ~DefinitionWriter() {
        if (!open_) return;
        try {
            conn_.Execute(QStringLiteral("PRAGMA writable_schema = OFF"));
        } catch (...) {
            // The step's own error is the one reported; the rollback follows.
        }
    }
    DefinitionWriter(const DefinitionWriter&) = delete;
    DefinitionWriter& operator=(const DefinitionWriter&) = delete;

    void write(const QString& table, const QString& definition) {
        step_.setObject(table);
        // A definition SQLite would not read back must never reach the schema table.
        const qsizetype open = definition.indexOf(QLatin1Char('('));
        if (open < 0)
            throw corvalt::Error(5, QStringLiteral("Schema::Upgrade"),
                                 QStringLiteral("Definitia tabelei %1 nu poate fi citita").arg(table));
        step_.execute(QStringLiteral("CREATE TEMP TABLE corvalt_definition_probe ") + definition.mid(open));
        step_.execute(QStringLiteral("DROP TABLE temp.corvalt_definition_probe"));
        step_.setObject(table);
        if (!open_) {
            const auto version = rows(conn_, QStringLiteral("PRAGMA schema_version"));
            version_ = version.empty() ? 0 : version.front()[0].toInt32();
            conn_.Execute(QStringLiteral("PRAGMA writable_schema = ON"));
            open_ = true;
        }
        conn_.Execute(QStringLiteral("UPDATE sqlite_master SET sql = ") + SqlText(definition) +
                      QStringLiteral(" WHERE type = 'table' AND name = ") + SqlText(table));
    }

    // Raises the schema's version so that every connection reads the definitions again.
    void finish() {
        if (!open_) return;
        conn_.Execute(QStringLiteral("PRAGMA schema_version = %1").arg(version_ + 1));
        conn_.Execute(QStringLiteral("PRAGMA writable_schema = OFF"));
        open_ = false;
        // Let the connection forget what it knew of the tables.
        conn_.Execute(QStringLiteral("CREATE TEMP TABLE corvalt_definition_probe (a INTEGER)"));
        conn_.Execute(QStringLiteral("DROP TABLE temp.corvalt_definition_probe"));
    }

private:
    StepContext& step_;
    stravon::DBConnection& conn_;
    bool open_ = false;
    int version_ = 0;
};

// The month counts of sick-leave pay, in months and parts of a month.
const char* const kMonthCounts[] = {"NrLuniBoOb", "NrLuniBoSp", "NrLuniBoIc", "NrLuniBoRm"};

// One attribute of a column in PostgreSQL's catalogue ("data_type"); Null when the
// column is missing.
corvalt::Value postgresColumn(stravon::DBConnection& conn, const QString& table, const QString& column,
                              const char* attribute) {
    const auto found =
        rows(conn, QStringLiteral("SELECT %3 FROM information_schema.columns"
                                  " WHERE table_schema = current_schema() AND lower(table_name) = "
                                  "lower(%1) AND lower(column_name) = lower(%2)")
                       .arg(SqlText(table), SqlText(column), QLatin1String(attribute)));
    return found.empty() ? corvalt::Value() : found.front()[0];
}

QString postgresType(stravon::DBConnection& conn, const QString& table, const QString& column) {
    const corvalt::Value type = postgresColumn(conn, table, column, "data_type");
    return type.isNull() ? QString() : type.toText();
}

// The width of a text column on PostgreSQL; 0 when the column is missing or has none.
int postgresWidth(stravon::DBConnection& conn, const QString& table, const QString& column) {
    const corvalt::Value width = postgresColumn(conn, table, column, "character_maximum_length");
    return width.isNull() ? 0 : width.toInt32();
}

// In SQLite's definition of the table, each column's declared type matching `from`
// (a pattern) becomes the column's type; false when nothing matched.
bool rewriteTypes(StepContext& step, const QString& table, const std::vector<Column>& columns, const QString& from) {
    QString definition = definitionOf(step.connection(), table);
    const QString before = definition;
    for (const Column& c : columns) {
        const QRegularExpression declared(QStringLiteral("(\\b") + c.name + QStringLiteral("\\s+)") + from,
                                          QRegularExpression::CaseInsensitiveOption);
        definition.replace(declared, QStringLiteral("\\1") + TypeSql(step.kind(), c));
    }
    if (definition == before) return false;
    DefinitionWriter writer(step);
    writer.write(table, definition);
    writer.finish();
    return true;
}

// The columns of the table and its twin take the types of the columns given, their
// values kept: on PostgreSQL by ALTER COLUMN ... TYPE, on SQLite in the definitions
// ("LZ75 INTEGER" becomes "LZ75 NUMERIC(18,4)"). `from` is the type SQLite declares
// them with now; `postgresName` the data type PostgreSQL names once they have the new
// one (a column that has it is left). A text column takes its numbers' digits.
void retype(StepContext& step, const Table& table, const std::vector<Column>& columns, const QString& from,
            const QString& postgresName) {
    stravon::DBConnection& conn = step.connection();
    for (const QString& name : {table.name, table.archiveName}) {
        if (step.kind() == EngineKind::PostgreSQL) {
            for (const Column& c : columns) {
                const QString type = postgresType(conn, name, c.name);
                if (type.isEmpty() || type == postgresName) continue;
                step.setObject(name + QLatin1Char('.') + c.name);
                const QString convert = c.type == ColumnType::Text
                                            ? QStringLiteral(" USING ") + c.name + QStringLiteral("::text")
                                            : QString();
                step.execute(QStringLiteral("ALTER TABLE ") + name + QStringLiteral(" ALTER COLUMN ") +
                             c.name + QStringLiteral(" TYPE ") + TypeSql(step.kind(), c) + convert);
            }
            continue;
        }
        if (!rewriteTypes(step, name, columns, from + QStringLiteral("\\b"))) continue;
        // The numbers stored before keep their storage class; a text column holds text.
        for (const Column& c : columns)
            if (c.type == ColumnType::Text)
                step.execute(QStringLiteral("UPDATE ") + name + QStringLiteral(" SET ") + c.name +
                             QStringLiteral(" = CAST(") + c.name + QStringLiteral(" AS TEXT) WHERE typeof(") +
                             c.name + QStringLiteral(") IN ('integer', 'real')"));
    }
}

void makeDecimal(StepContext& step, const Table& table, const std::vector<Column>& columns) {
    retype(step, table, columns, QStringLiteral("INTEGER"), QStringLiteral("numeric"));
}

void decimalMonthCounts(StepContext& step) {
    std::vector<Column> counts;
    for (const char* column : kMonthCounts) counts.push_back(MonthCountColumn(QLatin1String(column)));
    makeDecimal(step, MonthlyTable(QStringLiteral("pCfgFB")), counts);
}

QString cellText(const corvalt::Value& v) {
    return v.isNull() || v.isEmpty() ? QStringLiteral("NULL") : v.toText();
}

// The key of a row, for a notice: "Cod_Unit=1, Anul=2024" or the row's number.
QString keyText(const std::vector<SqliteColumn>& key, const Row& row) {
    QStringList parts;
    for (size_t i = 0; i < key.size(); ++i) parts << key[i].name + QLatin1Char('=') + cellText(row[i]);
    return parts.isEmpty() ? QStringLiteral("rowid=") + cellText(row[0]) : parts.join(QStringLiteral(", "));
}

QString shown(const QString& value) {
    return value.size() > 40 ? value.left(37) + QStringLiteral("...") : value;
}

// Gives each column of the tables that the table model checks its check, where the
// table has none of that name.
void addChecks(StepContext& step, const std::vector<QString>& tables) {
    if (step.kind() != EngineKind::SQLite) return;
    stravon::DBConnection& conn = step.connection();
    DefinitionWriter writer(step);
    for (const QString& table : tables) {
        const QString definition = definitionOf(conn, table);
        const std::vector<SqliteColumn> columns = sqliteColumns(conn, table);
        std::vector<SqliteColumn> key;
        for (const SqliteColumn& c : columns)
            if (c.pkOrdinal > 0) key.push_back(c);
        std::sort(key.begin(), key.end(),
                  [](const auto& a, const auto& b) { return a.pkOrdinal < b.pkOrdinal; });
        QString keyList;
        for (const SqliteColumn& c : key) keyList += c.name + QStringLiteral(", ");
        if (key.empty()) keyList = QStringLiteral("rowid, ");

        QStringList added;
        for (const SqliteColumn& sc : columns) {
            const Column c = modelColumn(sc);
            const QString check = CheckSql(EngineKind::SQLite, c);
            if (check.isEmpty()) continue;
            const QRegularExpression named(
                QStringLiteral("\\bCONSTRAINT\\s+") + CheckName(c) + QStringLiteral("\\b"),
                QRegularExpression::CaseInsensitiveOption);
            if (named.match(definition).hasMatch()) continue;
            step.setObject(table + QLatin1Char('.') + c.name);
            // A value that does not fit is kept and named, for a person to mend.
            for (const Row& r :
                 rows(conn, QStringLiteral("SELECT ") + keyList + c.name + QStringLiteral(" FROM ") + table +
                                QStringLiteral(" WHERE NOT (") + CheckExpr(EngineKind::SQLite, c) +
                                QLatin1Char(')'))) {
                const QString value = cellText(r.back());
                step.report(QStringLiteral("Tabela %1, coloana %2, %3: valoarea \"%4\" nu incape in %5;"
                                           " a fost pastrata, corectati-o")
                                .arg(table, c.name, keyText(key, r), shown(value), sc.declared));
            }
            added << check;
        }
        if (added.isEmpty()) continue;
        const qsizetype close = definition.lastIndexOf(QLatin1Char(')'));
        writer.write(table, definition.left(close) + QStringLiteral(", ") + added.join(QStringLiteral(", ")) +
                                definition.mid(close));
    }
    writer.finish();
}

void sqliteChecks(StepContext& step) {
    if (step.kind() != EngineKind::SQLite) return;
    std::vector<QString> tables;
    for (const Row& r : rows(step.connection(), QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND "
                                                               "name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name")))
        tables.push_back(r[0].toText());
    addChecks(step, tables);
}

// The daily bases of the day items were whole numbers, and PostgreSQL dropped the
// decimals that SQLite kept: they are amounts.
const char* const kDailyBases[] = {"LZEvFam", "LZOblig", "LZDeleg", "LZ75", "LZ75Plus", "LZTM", "LZIB"};

void decimalDailyBases(StepContext& step) {
    const Table extensii = MonthlyTable(QStringLiteral("pExtensii"));
    std::vector<Column> bases;
    for (const char* column : kDailyBases)
        bases.push_back(Money(QLatin1String(column)).byDefault(QStringLiteral("0")));
    makeDecimal(step, extensii, bases);
    addChecks(step, {extensii.name, extensii.archiveName});
}

// The unit's telephone was a number column, so a number's leading zero was lost: it
// becomes a text column. The numbers it holds are kept as their digits; a 0, which
// stood for no telephone, becomes empty.
void unitTelephoneText(StepContext& step) {
    Table unit;
    unit.name = QStringLiteral("CFGCorvalt");
    unit.archiveName = QStringLiteral("ArhCFGCorvalt");
    retype(step, unit, {Text(QStringLiteral("Telefon"), 15)}, QStringLiteral("BIGINT"), QStringLiteral("character varying"));
    for (const QString& name : {unit.name, unit.archiveName})
        step.execute(QStringLiteral("UPDATE ") + name + QStringLiteral(" SET Telefon = NULL WHERE Telefon = '0'"));
    addChecks(step, {unit.name, unit.archiveName});
}

// The unit's fax was a number column as well: it becomes text as the telephone did.
void unitFaxText(StepContext& step) {
    Table unit;
    unit.name = QStringLiteral("CFGCorvalt");
    unit.archiveName = QStringLiteral("ArhCFGCorvalt");
    CodesAsText(step, unit, {Text(QStringLiteral("Fax"), 15)});
}

const StepRegistration core10{"core", 10, "Numar de luni zecimal la parametrii foilor de boala",
                              decimalMonthCounts};
const StepRegistration core11{"core", 11, "Verificarea lungimii textelor si a marimii numerelor",
                              sqliteChecks};
const StepRegistration unitTelephone{"core-unitphone", 1, "Telefonul unitatii ca text", unitTelephoneText};
const StepRegistration unitFax{"core-unitphone", 2, "Faxul unitatii ca text", unitFaxText};
const StepRegistration dailyBases{"core-daybases", 1, "Bazele zilnice ale elementelor pe zile cu zecimale",
                                  decimalDailyBases};

}  // namespace

void WidenText(StepContext& step, const Table& table, const std::vector<Column>& columns) {
    stravon::DBConnection& conn = step.connection();
    for (const QString& name : {table.name, table.archiveName}) {
        if (name.isEmpty()) continue;
        if (step.kind() == EngineKind::PostgreSQL) {
            for (const Column& c : columns) {
                const int width = postgresWidth(conn, name, c.name);
                if (width == 0 || width >= c.size) continue;
                step.setObject(name + QLatin1Char('.') + c.name);
                step.execute(QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 TYPE %3")
                                 .arg(name, c.name, TypeSql(step.kind(), c)));
            }
            continue;
        }
        std::vector<Column> narrower;
        for (const SqliteColumn& sc : sqliteColumns(conn, name)) {
            const Column now = modelColumn(sc);
            for (const Column& c : columns)
                if (sc.name.compare(c.name, Qt::CaseInsensitive) == 0 && now.type == ColumnType::Text &&
                    now.size < c.size)
                    narrower.push_back(c);
        }
        if (narrower.empty()) continue;
        // The declared type with its collation, and the length check, take the new width.
        QString definition = definitionOf(conn, name);
        for (const Column& c : narrower) {
            const QRegularExpression declared(
                QStringLiteral("(\\b") + c.name +
                    QStringLiteral("\\s+)VARCHAR\\s*\\(\\s*\\d+\\s*\\)(?:\\s+COLLATE\\s+\\w+)?"),
                QRegularExpression::CaseInsensitiveOption);
            definition.replace(declared, QStringLiteral("\\1") + TypeSql(EngineKind::SQLite, c));
            const QRegularExpression checked(QStringLiteral("CONSTRAINT\\s+") + CheckName(c) +
                                                 QStringLiteral("\\s+CHECK\\s*\\(\\s*length\\(rtrim\\(") + c.name +
                                                 QStringLiteral(",\\s*' '\\)\\)\\s*<=\\s*\\d+\\s*\\)"),
                                             QRegularExpression::CaseInsensitiveOption);
            definition.replace(checked, CheckSql(EngineKind::SQLite, c));
        }
        DefinitionWriter writer(step);
        writer.write(name, definition);
        writer.finish();
        // A column that had no check gets the one of its new width.
        addChecks(step, {name});
    }
}

void CodesAsText(StepContext& step, const Table& table, const std::vector<Column>& columns) {
    stravon::DBConnection& conn = step.connection();
    std::vector<QString> changed;
    for (const QString& name : {table.name, table.archiveName}) {
        if (name.isEmpty()) continue;
        if (step.kind() == EngineKind::PostgreSQL) {
            for (const Column& c : columns) {
                const QString type = postgresType(conn, name, c.name);
                if (type.isEmpty() || type == QLatin1String("character varying") || type == QLatin1String("text"))
                    continue;
                step.setObject(name + QLatin1Char('.') + c.name);
                step.execute(QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 DROP DEFAULT").arg(name, c.name));
                step.execute(QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 TYPE %3 USING CASE WHEN %2 = 0 THEN NULL "
                                            "ELSE CAST(%2 AS TEXT) END")
                                 .arg(name, c.name, TypeSql(step.kind(), c)));
            }
            continue;
        }
        // The number type and its default, if any, go.
        if (!rewriteTypes(step, name, columns,
                          QStringLiteral("(?:INTEGER|BIGINT|INT)\\b(?:\\s+DEFAULT\\s+(?:'[^']*'|\\(?-?[0-9.]+\\)?))?")))
            continue;
        for (const Column& c : columns) {
            step.execute(QStringLiteral("UPDATE %1 SET %2 = CAST(%2 AS TEXT) WHERE typeof(%2) IN ('integer', 'real')")
                             .arg(name, c.name));
            step.execute(QStringLiteral("UPDATE %1 SET %2 = NULL WHERE %2 = '0'").arg(name, c.name));
        }
        changed.push_back(name);
    }
    if (!changed.empty()) addChecks(step, changed);
}

}  // namespace corvalt::schema

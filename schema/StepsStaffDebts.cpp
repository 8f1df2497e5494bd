// The month's debt lines as the debts window, the payroll run and the month
// closing use them: the columns the first definition lacks, and a key generated
// by the database. pDatorii is rebuilt with IdDato as its identity column and
// keeps every row with its key; the archive twin keeps a plain IdDato, since the
// month closing copies the keys into it as they are.
#include <QStringList>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/provider/Engine.h"
#include "schema/Schema.h"

namespace corvalt::schema {

namespace {

const QString kZero = QStringLiteral("0");
const QString kDatorii = QStringLiteral("pDatorii");
const QString kRebuilt = QStringLiteral("pDatorii_new");

// The columns every debt line has once the step ran, in their order, without IdDato.
std::vector<Column> lineColumns() {
    return {Int(QStringLiteral("Cod_Unit")).required(),
            Int(QStringLiteral("Anul")).required(),
            Int(QStringLiteral("Luna")).required(),
            Int(QStringLiteral("Marca")).required(),
            Int(QStringLiteral("Cod_Dato")).requiredDefault(kZero),
            Int(QStringLiteral("Secv")).requiredDefault(kZero),
            Int(QStringLiteral("Cod_Bene")).requiredDefault(kZero),
            Int(QStringLiteral("Tip_Dato")).requiredDefault(kZero),
            Text(QStringLiteral("Doc_Dato"), 50),
            DateCol(QStringLiteral("Data_Doc")),
            Money(QStringLiteral("Tot_Dato")).requiredDefault(kZero),
            Money(QStringLiteral("Tot_Plat")).requiredDefault(kZero),
            Int(QStringLiteral("Mod_Calc")).requiredDefault(kZero),
            Money(QStringLiteral("Proc_Dato")).requiredDefault(kZero),
            Money(QStringLiteral("Rata_Plan")).requiredDefault(kZero),
            Money(QStringLiteral("Rata_Max")).requiredDefault(kZero),
            Money(QStringLiteral("Rata_Plat")).requiredDefault(kZero),
            Text(QStringLiteral("Nr_Carnet"), 20).byDefault(QStringLiteral("''")),
            Text(QStringLiteral("Oper"), 50),
            Int(QStringLiteral("Sters")).byDefault(kZero)};
}

// The columns added to the first definition (the key and the first columns exist).
std::vector<Column> addedColumns() {
    std::vector<Column> cs;
    for (const Column& c : lineColumns()) {
        static const QStringList first = {QStringLiteral("Cod_Unit"), QStringLiteral("Anul"),
                                          QStringLiteral("Luna"),     QStringLiteral("Marca"),
                                          QStringLiteral("Cod_Dato"), QStringLiteral("Cod_Bene"),
                                          QStringLiteral("Tip_Dato"), QStringLiteral("Mod_Calc"),
                                          QStringLiteral("Rata_Plan"), QStringLiteral("Rata_Plat")};
        if (!first.contains(c.name)) cs.push_back(c);
    }
    return cs;
}

Table twinsAsTheyAre() {
    Table t;
    t.name = kDatorii;
    t.archiveName = ArchiveNameOf(kDatorii);
    return t;
}

// The working table with the generated key, under `name`.
Table withIdentity(const QString& name) {
    Table t;
    t.name = name;
    t.add(Identity(QStringLiteral("IdDato")));
    t.add(lineColumns());
    return t;
}

int scalar(StepContext& step, const QString& sql) {
    auto rs = step.connection().Execute(sql);
    if (!rs || rs->Eof()) return 0;
    return rs->Fields()->Item(0)->Value().toInt32();
}

// Lines written with a key of their own (carried from another month, restored from
// the archive) do not move PostgreSQL's sequence, and the next generated key would
// collide with them; SQLite's AUTOINCREMENT already follows the highest key. After
// every insert the sequence is moved past the highest key, never back.
void keepSequencePastTheKeys(StepContext& step) {
    step.execute(QStringLiteral(
        "CREATE OR REPLACE FUNCTION corvalt_pdatorii_keys() RETURNS trigger LANGUAGE plpgsql AS $$ "
        "DECLARE s text := pg_get_serial_sequence('pdatorii', 'iddato'); top bigint; done bigint; "
        "BEGIN SELECT COALESCE(MAX(IdDato), 0) INTO top FROM pDatorii; "
        "SELECT COALESCE(last_value, 0) INTO done FROM pg_sequences "
        "WHERE quote_ident(schemaname) || '.' || quote_ident(sequencename) = s; "
        "IF top > COALESCE(done, 0) THEN PERFORM setval(s, top); END IF; RETURN NULL; END $$"));
    step.execute(QStringLiteral("CREATE TRIGGER corvalt_pdatorii_keys AFTER INSERT ON pDatorii FOR EACH STATEMENT "
                                "EXECUTE FUNCTION corvalt_pdatorii_keys()"));
}

void apply(StepContext& step) {
    const Table both = twinsAsTheyAre();
    for (const Column& c : addedColumns()) step.ensureColumn(both, c);

    QStringList names;
    for (const Column& c : lineColumns()) names << c.name;
    const QString list = names.join(QLatin1Char(','));

    step.setObject(kDatorii);
    step.execute(CreateTableSql(step.kind(), withIdentity(kRebuilt), kRebuilt));
    // A key that is unique over the table stays; the old key ran per unit and month,
    // so a number used in two months can only be kept once: those rows take new keys.
    const QString unique = QStringLiteral(" WHERE IdDato IN (SELECT IdDato FROM pDatorii GROUP BY IdDato "
                                          "HAVING COUNT(*) = 1)");
    step.execute(QStringLiteral("INSERT INTO ") + kRebuilt + QStringLiteral(" (IdDato,") + list +
                 QStringLiteral(") SELECT IdDato,") + list + QStringLiteral(" FROM pDatorii") + unique);
    const int shared = scalar(step, QStringLiteral("SELECT COUNT(*) FROM pDatorii WHERE IdDato IN (SELECT "
                                                   "IdDato FROM pDatorii GROUP BY IdDato HAVING COUNT(*) > 1)"));
    if (shared > 0) {
        // Numbered after every kept key, so no kept key is taken twice.
        if (step.kind() == EngineKind::PostgreSQL)
            step.execute(QStringLiteral("SELECT setval(pg_get_serial_sequence('pdatorii_new', 'iddato'), "
                                        "COALESCE((SELECT MAX(IdDato) FROM pDatorii), 0) + 1, false)"));
        step.execute(QStringLiteral("INSERT INTO ") + kRebuilt + QStringLiteral(" (") + list +
                     QStringLiteral(") SELECT ") + list +
                     QStringLiteral(" FROM pDatorii WHERE IdDato IN (SELECT IdDato FROM pDatorii GROUP BY "
                                    "IdDato HAVING COUNT(*) > 1) ORDER BY Cod_Unit, Anul, Luna, IdDato"));
        step.report(QStringLiteral("pDatorii: %1 linii cu acelasi IdDato in luni diferite au primit chei noi")
                        .arg(shared));
    }
    step.execute(QStringLiteral("DROP TABLE pDatorii"));
    step.execute(QStringLiteral("ALTER TABLE ") + kRebuilt + QStringLiteral(" RENAME TO pDatorii"));
    // The next generated key follows the highest kept one.
    if (step.kind() == EngineKind::PostgreSQL)
        step.execute(QStringLiteral("SELECT setval(pg_get_serial_sequence('pdatorii', 'iddato'), "
                                    "COALESCE((SELECT MAX(IdDato) FROM pDatorii), 0) + 1, false)"));
    step.execute(QStringLiteral("CREATE INDEX pDatorii_Luna ON pDatorii (Cod_Unit, Anul, Luna, Marca)"));
    if (step.kind() == EngineKind::PostgreSQL) keepSequencePastTheKeys(step);
}

void spellings() {
    for (const Column& c : lineColumns())
        if (stravon::engine::registeredSpelling(c.name).isEmpty()) stravon::engine::registerSpelling(c.name);
    for (const char* n : {"TipDatorie", "cMarca", "NrDupl", "PMarca", "CBenD"})
        if (stravon::engine::registeredSpelling(QLatin1String(n)).isEmpty())
            stravon::engine::registerSpelling(QLatin1String(n));
}

const StepRegistration staffDebts{"staff-debts", 1, "Datorii si retineri: coloane si cheie generata", apply,
                                  spellings};

}  // namespace

}  // namespace corvalt::schema

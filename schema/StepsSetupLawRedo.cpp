// Step setup-law-redo.1: the months computed before a law step changed their values
// (LawRedo.h). A table of the law's area, not a column of the month's parameters: the
// windows and the closing read and write pCfgLuna whole, and a mark among its values
// would be saved back, compared and archived with them; the mark belongs to no value of
// the month, and goes with a run of the month alone.
#include "schema/LawRedo.h"

#include "data/Catalogue.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/provider/Engine.h"
#include "platform/value/Value.h"
#include "schema/Schema.h"

namespace corvalt::schema {

namespace {

// One row stands for one unit, year and month, as the primary key requires. Valori is the one
// column not marked required, so readers of it also handle a null.
Table lawRedo() {
    Table t;
    t.name = QLatin1String(kLawRedoTable);
    t.add(Int(QStringLiteral("Cod_Unit")).required())
        .add(Int(QStringLiteral("Anul")).required())
        .add(Int(QStringLiteral("Luna")).required())
        .add(LongText(QStringLiteral("Valori")));
    t.primaryKey = {QStringLiteral("Cod_Unit"), QStringLiteral("Anul"), QStringLiteral("Luna")};
    return t;
}

// The text starts with a space so that it can follow a table name directly. The column names carry
// no alias, which lets the same condition serve both pCorvalt and the mark table.
QString monthWhere(int unit, int year, int month) {
    return QStringLiteral(" WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3").arg(unit).arg(year).arg(month);
}

// Doubles each single quote and wraps the result, so d'a becomes 'd''a' and stays one SQL literal.
QString quoted(const QString& v) {
    QString t = v;
    t.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}

void apply(StepContext& step) {
    EnsureLawRedoTable(step);
}

void spellings() {
    const Table t = lawRedo();
    // A name that already has a spelling keeps it; only names without one are registered.
    if (stravon::engine::registeredSpelling(t.name).isEmpty()) stravon::engine::registerSpelling(t.name);
    for (const Column& c : t.columns)
        if (stravon::engine::registeredSpelling(c.name).isEmpty()) stravon::engine::registerSpelling(c.name);
}

const StepRegistration lawRedoStep{"setup-law-redo", 1, "Lunile calculate inainte de o actualizare a legii", apply,
                                   spellings};

}  // namespace

void EnsureLawRedoTable(StepContext& step) {
    step.ensureTable(lawRedo());
}

// A month counts as computed when at least one of its pCorvalt rows has a gross other than zero.
// With Brut values of 0, null and 3200 the count is 1 and the answer is true; with only 0 and null
// it is false.
bool MonthComputed(stravon::DBConnection& conn, int unit, int year, int month) {
    const auto catalogue = stravon::CatalogueSnapshot::Of(conn);
    catalogue->Refresh();
    // The count below names pCorvalt, so a database without that table is answered here.
    if (!catalogue->UserTableExists(QStringLiteral("pCorvalt"))) return false;
    auto rs = conn.Execute(QStringLiteral("SELECT COUNT(*) FROM pCorvalt") + monthWhere(unit, year, month) +
                           QStringLiteral(" AND COALESCE(Brut,0)<>0"));
    return rs && !rs->Eof() && rs->Fields()->Item(0)->Value().toDouble() > 0;
}

// Adds to the month's mark instead of replacing it: marking with A and later with B leaves "A, B"
// in a single row. An empty list of changes writes nothing and does not create the table.
void MarkLawRedo(StepContext& step, int unit, int year, int month, const QString& changed) {
    if (changed.isEmpty()) return;
    EnsureLawRedoTable(step);
    stravon::DBConnection& conn = step.connection();
    const QString where = monthWhere(unit, year, month);
    auto rs = conn.Execute(QStringLiteral("SELECT Valori FROM ") + QLatin1String(kLawRedoTable) + where);
    if (rs && !rs->Eof()) {
        const corvalt::Value held = rs->Fields()->Item(0)->Value();
        // Null and empty both become an empty text, so the new list is then stored without a
        // leading comma.
        const QString before = held.isNull() || held.isEmpty() ? QString() : held.toText();
        step.execute(QStringLiteral("UPDATE ") + QLatin1String(kLawRedoTable) + QStringLiteral(" SET Valori=") +
                     quoted(before.isEmpty() ? changed : before + QStringLiteral(", ") + changed) + where);
        return;
    }
    // The quoted text is put in by the last arg call, so a percent sign followed by a digit inside
    // it is not taken for a placeholder.
    step.execute(QStringLiteral("INSERT INTO ") + QLatin1String(kLawRedoTable) +
                 QStringLiteral(" (Cod_Unit, Anul, Luna, Valori) VALUES (%1, %2, %3, %4)")
                     .arg(unit)
                     .arg(year)
                     .arg(month)
                     .arg(quoted(changed)));
}

// An empty result means either no row or a row with no text. Unlike MarkLawRedo, this does not
// ensure the table first.
QString LawRedoValues(stravon::DBConnection& conn, int unit, int year, int month) {
    auto rs = conn.Execute(QStringLiteral("SELECT Valori FROM ") + QLatin1String(kLawRedoTable) +
                           monthWhere(unit, year, month));
    if (!rs || rs->Eof()) return QString();
    const corvalt::Value v = rs->Fields()->Item(0)->Value();
    return v.isNull() || v.isEmpty() ? QString() : v.toText();
}

// Removes the whole row, so a later MarkLawRedo for the month inserts a new list instead of
// extending the old one.
void ClearLawRedo(stravon::DBConnection& conn, int unit, int year, int month) {
    conn.Execute(QStringLiteral("DELETE FROM ") + QLatin1String(kLawRedoTable) + monthWhere(unit, year, month));
}

}  // namespace corvalt::schema

/*
 * Reads, compares and writes the three rows behind the general parameters window, with the
 * program-wide values as the working copy in between. LoadStored puts stored rows into those
 * values, CurrentTexts turns them back into the texts a save writes, and EditedColumns compares
 * two such sets of texts. StoreRows expects a transaction already begun over the rows of
 * WatchedRows and ends it itself, by commit or rollback. Table names and conditions come from the
 * month context, so that must stay the same from the reading to the save.
 */
#include "setup/CfgPGRows.h"

#include <QSet>

#include "data/DBConnection.h"
#include "platform/value/Error.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/modGenerals.h"
#include "staff/modUpdCfg.h"

namespace corvalt::setup::cfgpg {

namespace ModSQLs = staff::ModSQLs;
using corvalt::Value;

QString UnitTable() {
    return InArh ? QStringLiteral("ArhCFGCorvalt") : QStringLiteral("CFGCorvalt");
}

QString UnitWhere() {
    return QStringLiteral(" WHERE CodNod=%1 AND AnDeLucru=%2 AND LunaDeLucru=%3")
        .arg(CCod_Unit)
        .arg(GCf_A_s)
        .arg(GCf_L_s);
}

StoredRows StoredRows::Read() {
    StoredRows rows;
    rows.ext = shell::ReadRow(DBUtils::MonthTable(QStringLiteral("CfgExt")), DBUtils::MonthWhere());
    rows.fb = shell::ReadRow(DBUtils::MonthTable(QStringLiteral("CfgFB")), DBUtils::MonthWhere());
    rows.unit = shell::ReadRow(UnitTable(), UnitWhere());
    return rows;
}

void LoadStored(const StoredRows& rows) {
    ModSQLs::LoadCfgPG(rows.ext, rows.fb);
    // A row image without this column, such as an empty one, leaves the link code as the program
    // holds it; a stored NULL becomes 0.
    const auto code = rows.unit.find(QStringLiteral("codvarnek"));
    if (code != rows.unit.end())
        GCf_CodVarnek = code->second.isNull() || code->second.isEmpty() ? Value(0) : code->second;
}

Before BeforeOf(const shell::RowImage& ext) {
    // LoadCfgPG writes into the program-wide values, so the old flags are found by loading the old
    // row, reading Before::Current and putting the held values back. Without the Restore the
    // clerk's entries, which StoreRows still needs for CurrentTexts, would be replaced by the
    // stored ones.
    const Snapshot held = Snapshot::Take();
    ModSQLs::LoadCfgPG(ext, shell::RowImage());
    const Before before = Before::Current();
    held.Restore();
    return before;
}

namespace {

// A link code that is not numeric counts as 0, so the UPDATE always gets a bare number without
// quotes.
QString linkCodeText() {
    return Value(GCf_CodVarnek.isNumeric() ? GCf_CodVarnek.toDouble() : 0.0).toInvariantString();
}

}  // namespace

Texts CurrentTexts() {
    Texts texts;
    for (const ModSQLs::CfgPGColumn& c : ModSQLs::CfgPGColumns()) {
        try {
            texts.insert(c.key, c.text());
        } catch (const corvalt::Error&) {
            // The null text, unlike an empty one, makes EditedColumns count the column as changed
            // whatever the other side holds.
            texts.insert(c.key, QString());
        }
    }
    texts.insert(kLinkCode, linkCodeText());
    return texts;
}

QStringList EditedColumns(const Texts& shown, const Texts& now) {
    QStringList edited;
    for (auto it = now.constBegin(); it != now.constEnd(); ++it) {
        const auto was = shown.constFind(it.key());
        // A column missing from `shown` or null on either side counts as edited, since nothing
        // proves it unchanged. With "1" shown and "2" now it is edited; with "1" on both sides it
        // is not.
        if (was == shown.constEnd() || was->isNull() || it->isNull() || *was != *it) edited << it.key();
    }
    return edited;
}

QString UpdateLinkCodeSql() {
    return QStringLiteral("UPDATE ") + UnitTable() + QStringLiteral(" SET CodVarnek=") + linkCodeText() +
           UnitWhere();
}

namespace {

// The columns the save writes, by table (full name, as a watched row names it), lower case.
QSet<QString> writtenColumns(const QString& table) {
    QSet<QString> columns;
    if (table == UnitTable()) {
        columns.insert(QStringLiteral("codvarnek"));
        return columns;
    }
    // The column descriptions carry the short table name and a watched row the full one, so
    // MonthTable is applied before they are compared.
    for (const ModSQLs::CfgPGColumn& c : ModSQLs::CfgPGColumns())
        if (DBUtils::MonthTable(c.table) == table) columns.insert(c.column.toLower());
    return columns;
}

}  // namespace

std::vector<shell::WatchedRow> WatchedRows(const StoredRows& read) {
    std::vector<shell::WatchedRow> rows(3);
    // StoreRows takes rows[0] as the month's switches, so CfgExt must stay first.
    rows[0].table = DBUtils::MonthTable(QStringLiteral("CfgExt"));
    rows[0].where = DBUtils::MonthWhere();
    rows[0].read = read.ext;
    rows[1].table = DBUtils::MonthTable(QStringLiteral("CfgFB"));
    rows[1].where = DBUtils::MonthWhere();
    rows[1].read = read.fb;
    rows[2].table = UnitTable();
    rows[2].where = UnitWhere();
    rows[2].read = read.unit;
    return rows;
}

bool WrittenColumnsChanged(const shell::WatchedRow& row) {
    const QSet<QString> written = writtenColumns(row.table);
    for (const QString& column : shell::ChangedColumns(row.read, row.before))
        if (written.contains(column)) return true;
    return false;
}

QString ChangedSinceShownText() {
    return QStringLiteral("Parametrii generali ai lunii %1 au fost modificati de la afisare (de alt utilizator).")
               .arg(modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral("."))) +
           QStringLiteral("\r\r") +
           QStringLiteral("Salvati numai ce ati modificat? Ceilalti parametri raman cum sunt acum.");
}

void StoreRows(shell::SaveStart start, const std::vector<shell::WatchedRow>& rows, const QString& ext,
               const QString& fb, const Texts& shown) {
    try {
        // What the switches were before this save, as stored.
        const Before before = BeforeOf(rows[0].before);
        const auto write = [](const QString& sql, const QString& what, const QString& table) {
            int32_t affected = 0;
            DBConn->Execute(sql, affected, 1);
            shell::ExpectWritten(affected, what, table);
        };
        const QString month = modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral("."));
        const QString extTable = DBUtils::MonthTable(QStringLiteral("CfgExt"));
        const QString fbTable = DBUtils::MonthTable(QStringLiteral("CfgFB"));
        const QString monthRow = QStringLiteral("Randul lunii %1").arg(month);
        if (start == shell::SaveStart::AsRead) {
            write(ext, monthRow, extTable);
            write(fb, monthRow, fbTable);
            write(UpdateLinkCodeSql(), QStringLiteral("Randul unitatii %1 pe luna %2").arg(CCod_Unit).arg(month),
                  UnitTable());
        } else {
            // Over another program's save: only what the clerk changed.
            const QStringList edited = EditedColumns(shown, CurrentTexts());
            // The edited columns are worked out before LoadStored below replaces the clerk's
            // program-wide values. A table without an edited column gives an empty statement and
            // is skipped.
            for (const QString& table : {QStringLiteral("CfgExt"), QStringLiteral("CfgFB")})
                if (const QString sql = ModSQLs::UpdCfgPGColumns(table, edited); !sql.isEmpty())
                    write(sql, monthRow, DBUtils::MonthTable(table));
            if (edited.contains(kLinkCode))
                write(UpdateLinkCodeSql(),
                      QStringLiteral("Randul unitatii %1 pe luna %2").arg(CCod_Unit).arg(month), UnitTable());
        }
        // The program-wide values as the rows now hold them (over another program's
        // save, his values and the clerk's), and the employees' data of what they switch
        // off cleared from those.
        LoadStored(StoredRows::Read());
        for (const QString& sql : ClearStatements(before)) DBConn->Execute(sql);
        DBConn->CommitTrans();
    } catch (const corvalt::Error&) {
        try {
            DBConn->RollbackTrans();
        } catch (const corvalt::Error&) {
        }
        // The rollback covers the database only: program-wide values that LoadStored has already
        // replaced stay replaced. The caller gets the first error even when the rollback fails
        // too.
        throw;
    }
}

}  // namespace corvalt::setup::cfgpg

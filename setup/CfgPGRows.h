// The rows the general parameters window shows and saves, as stored: the month's
// calculation switches (p[Arh]CfgExt), its sick-leave parameters (p[Arh]CfgFB) and the
// unit's row of the month ([Arh]CFGCorvalt, for the link code). The window is filled
// from them, not from the values the program loaded; a save watches them as shown, and
// over another program's save writes only the columns the clerk changed.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include <vector>

#include "setup/CfgPGModel.h"
#include "shell/SavedRows.h"

namespace corvalt::setup::cfgpg {

// The unit's row of the month in context: its table and " WHERE ...".
QString UnitTable();
QString UnitWhere();

struct StoredRows {
    shell::RowImage ext, fb, unit;
    // On DBConn, for the month context.
    static StoredRows Read();
};

// The program-wide values the window edits from the stored rows (modUpdCfg's columns
// and the link code).
void LoadStored(const StoredRows& rows);

// The switches before a save (what its clearings depend on) as the row of the month's
// switches `ext` holds them; an empty row: as the program holds them.
Before BeforeOf(const shell::RowImage& ext);

// What the save writes into each column ("CfgExt.SBzRot", "CFGCorvalt.CodVarnek"), from
// the program-wide values; a column whose value does not convert has a null text.
using Texts = QMap<QString, QString>;
Texts CurrentTexts();
inline const QString kLinkCode = QStringLiteral("CFGCorvalt.CodVarnek");
// The columns whose text in `now` differs from that in `shown` (all of them when
// `shown` is empty: the window could not say what it showed).
QStringList EditedColumns(const Texts& shown, const Texts& now);
// The link code's statement.
QString UpdateLinkCodeSql();

// The three rows watched as `read` holds them; the question is asked only when a
// column the window writes changed since.
std::vector<shell::WatchedRow> WatchedRows(const StoredRows& read);
bool WrittenColumnsChanged(const shell::WatchedRow& row);

// Inside the save's transaction, begun `start` over `rows` (WatchedRows): the rows
// written (every column as the window read them; over another program's save only the
// columns the clerk changed since the window showed `shown`), each meeting its row, the
// program-wide values loaded again from the rows as they now hold (his values and the
// other program's) and the employees' data of what they switch off cleared, then
// committed. On an error the transaction is rolled back and the error goes on.
void StoreRows(shell::SaveStart start, const std::vector<shell::WatchedRow>& rows, const QString& ext,
               const QString& fb, const Texts& shown);

// "Parametrii generali ai lunii 05.2024 au fost modificati de la afisare (de alt
// utilizator).\r\rSalvati numai ce ati modificat? Ceilalti parametri raman cum sunt acum."
QString ChangedSinceShownText();

}  // namespace corvalt::setup::cfgpg

// The save of an employee's daily timesheet row over the row as the window read it.
#include "time/daily/DailyRowSave.h"

#include "data/DBConnection.h"
#include "data/DBStatement.h"
#include "platform/host/HalmereMessageBox.h"
#include "platform/host/HostUtilities.h"
#include "platform/value/Error.h"
#include "shell/BoxTexts.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/modGenerals.h"

namespace corvalt::time::mod_PontZi {


shell::WatchedRow DailyRow(int16_t year, int16_t month, int32_t marca) {
    shell::WatchedRow row;
    row.table = DBUtils::MonthTable(QStringLiteral("PontZi"));
    // The leading space lets SaveDailyRow append this text straight after its SET list; the four
    // values together pick one employee's month within the unit.
    row.where = QStringLiteral(" WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3 AND Marca=%4")
                    .arg(CCod_Unit)
                    .arg(year)
                    .arg(month)
                    .arg(marca);
    row.what = QStringLiteral("Randul de pontaj zilnic %1 al marcii %2")
                   .arg(modGenerals::LunAn(month, year, QStringLiteral(".")))
                   .arg(marca);
    return row;
}

QString StoredCell(const shell::RowImage& row, int day) {
    const auto it = row.find(QStringLiteral("p%1").arg(day));
    // A missing column, a null and an empty value all come back as the empty string, so callers
    // cannot tell them apart here.
    if (it == row.end() || it->second.isNull() || it->second.isEmpty()) return QString();
    return it->second.toText();
}

QString CellToWrite(const shell::RowImage& read, int day, const QString& box, const QString& typed,
                    const std::function<QString(const QString&)>& shown) {
    const auto it = read.find(QStringLiteral("p%1").arg(day));
    // With no stored cell to compare against, the typed text is the answer even when the box is
    // empty.
    if (it == read.end()) return typed;
    // The comparison is between displayed texts. With "8:30" stored and shown as "8", a box
    // reading "8" returns "8:30", while a box reading "7" returns `typed`.
    return box == shown(StoredCell(read, day)) ? StoredCell(read, day) : typed;
}

// The month named in the message comes from the globals, not from the row that was saved.
void RowWritten(int32_t rows, int32_t aMarca, const QString& source) {
    if (rows >= 1) return;
    throw corvalt::Error(5, source,
                         QStringLiteral("Marca %1 nu are rand de pontaj zilnic in luna %2: nu s-a salvat nimic")
                             .arg(aMarca)
                             .arg(modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral("."))));
}

QString DailyChangedSinceRead(int32_t marca, const QString& name) {
    return shell::ChangedSinceRead(QStringLiteral("Datele pontajului zilnic ale"), marca, name);
}

DailySave SaveDailyRow(shell::WatchedRow& row, int32_t marca, const QString& name,
                       const std::vector<std::pair<QString, corvalt::Value>>& columns, const DailySaveSteps& steps,
                       const std::function<void(const corvalt::Error&)>& failed) {
    // The work is done on a copy, so the caller's `row` keeps its earlier image on every path that
    // ends in NotSaved.
    std::vector<shell::WatchedRow> rows{row};
    shell::SaveStart start = shell::SaveStart::AsRead;
    // An error while the save is being started is reported from here, without the rollback that
    // the second block performs.
    try {
        start = shell::BeginWatchedSave(rows, [&] {
            return Host().messageBox(DailyChangedSinceRead(marca, name), kTitle, shell::kSaveAnywayButtons) ==
                   corvalt::host::IDYES;
        });
    } catch (const corvalt::Error& e) {
        failed(e);
        return DailySave::NotSaved;
    }
    // Declining is not an error, so `failed` is not called.
    if (start == shell::SaveStart::Declined) return DailySave::NotSaved;
    try {
        if (steps.before) steps.before();
        QString sql = QStringLiteral("UPDATE ") + row.table + QStringLiteral(" SET ");
        std::vector<corvalt::Value> values;
        // Names go into the statement as text and values are bound in the same order: p1 and p2
        // give "p1=?,p2=?". At least one column is needed for a valid SET list.
        for (size_t i = 0; i < columns.size(); ++i) {
            sql += (i ? QStringLiteral(",") : QString()) + columns[i].first + QStringLiteral("=?");
            values.push_back(columns[i].second);
        }
        // Raising inside the block sends a row that was not met to the rollback, which also undoes
        // what `before` wrote in the transaction.
        RowWritten(stravon::DBStatement(DBConn, sql + row.where).Execute(values), marca,
                   QStringLiteral("mod_PontZi::SaveDailyRow"));
        // Over a row changed since it was shown: what this clerk changed, the rest as
        // the row holds it now; then what works from the row sees it as it stays.
        shell::EndWatchedSave(rows, start);
        // Running ahead of the commit means an error here takes the row's update back too.
        if (steps.after) steps.after();
        shell::CommitWatchedSave(rows);
    } catch (const corvalt::Error& e) {
        // A failing rollback is swallowed so that `failed` still receives the error that stopped
        // the save.
        try {
            DBConn->RollbackTrans();
        } catch (const corvalt::Error&) {
        }
        failed(e);
        return DailySave::NotSaved;
    }
    // Reached after the commit, this hands the caller the row's updated state for its next save.
    row = std::move(rows.front());
    return start == shell::SaveStart::Changed ? DailySave::SavedOverOthers : DailySave::Saved;
}

}  // namespace corvalt::time::mod_PontZi

/*
 * Saves one employee's edited row without overwriting what another program stored in it meanwhile.
 * CardRowOf pictures the row as shown and as typed. SaveCardRow hands the shown picture to the
 * watch, learns from it whether the row still stands as read, and then writes all the typed cells
 * or only the changed ones, with a total that fits the row as it will be.
 */
#include "time/cards/CardRowSave.h"

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBStatement.h"
#include "shell/Globals.h"
#include "shell/MonthDoor.h"
#include "shell/modGenerals.h"

namespace corvalt::time::timecards {

namespace {

using corvalt::Value;

QString text(const Value& v) {
    return v.isNull() || v.isEmpty() ? QString() : v.toText();
}

}  // namespace

// `marca` and `name` stay at their defaults here; `marca` must be set before SaveCardRow, which
// finds the row by it.
CardRowEdit CardRowOf(stravon::DBFields& row, int days, const std::function<QString(const QString&)>& typed) {
    CardRowEdit edit;
    // Keys are lower-cased because SaveCardRow looks them up that way; its at() throws for a typed
    // column that has no shown value.
    const auto shown = [&](const QString& column) { edit.shown[column.toLower()] = row.Item(column)->OrigValue(); };
    shown(QStringLiteral("Tracked"));
    edit.typed.emplace_back(QStringLiteral("Tracked"),
                            Value(int32_t(row.Item(QStringLiteral("Tracked"))->Value().toInt32() != 0)));
    for (int d = 1; d <= days; ++d) {
        const QString column = QStringLiteral("z%1").arg(d);
        shown(column);
        // An emptied day is stored as one blank, the same value RewriteCell gives for an empty
        // cell.
        const QString z = typed(column);
        edit.typed.emplace_back(column, Value(z.isEmpty() ? QStringLiteral(" ") : z));
    }
    return edit;
}

QString CardRowChangedText(int32_t marca, const QString& name) {
    return QStringLiteral("Datele pontajului electronic ale marcii %1 - %2 au fost modificate de la afisare (de alt "
                          "utilizator).")
               .arg(marca)
               .arg(name) +
           QStringLiteral("\r\r") +
           QStringLiteral("Salvati numai ce ati modificat? Celelalte zile raman cum sunt acum, totalul se reface din "
                          "ele.");
}

CardRowSaved SaveCardRow(const PontElMonth& m, const CardRowEdit& edit, const std::function<bool()>& ask,
                         const QString& title, std::optional<corvalt::Error>& failure) {
    std::vector<shell::WatchedRow> rows(1);
    shell::WatchedRow& row = rows.front();
    row.table = m.summary();
    row.where = QStringLiteral(" WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3 AND Marca=%4")
                    .arg(m.unit)
                    .arg(m.year)
                    .arg(m.month)
                    .arg(edit.marca);
    row.what = QStringLiteral("Randul de pontaj electronic %1 al marcii %2")
                   .arg(modGenerals::LunAn(int16_t(m.month), int16_t(m.year), QStringLiteral(".")))
                   .arg(edit.marca);
    // Also what each typed cell is compared with below, to tell which ones the clerk changed.
    row.read = edit.shown;
    shell::SaveStart start = shell::SaveStart::AsRead;
    try {
        start = shell::BeginWatchedSave(rows, ask);
    } catch (const corvalt::Error& e) {
        failure = e;
        return CardRowSaved::Failed;
    }
    // Declined, or refused by the month's door (the clerk told): nothing written, the
    // edit stays open.
    if (start == shell::SaveStart::Declined) return CardRowSaved::Declined;
    try {
        // Over another program's save only the clerk's cells are written; the month's
        // total is worked out from the days as the row keeps them.
        QString sql = QStringLiteral("UPDATE ") + row.table + QStringLiteral(" SET Total=?");
        // The first slot is held for the total, known only after the loop; it must stay first
        // because Total=? is the first parameter.
        std::vector<Value> values{Value()};
        int total = 0;
        for (const auto& [column, value] : edit.typed) {
            const bool his = start == shell::SaveStart::AsRead ||
                             !shell::SameValue(row.read.at(column.toLower()), value);
            if (his) {
                sql += QLatin1Char(',') + column + QStringLiteral("=?");
                values.push_back(value);
            }
            if (!column.startsWith(QLatin1Char('z'))) continue;
            const auto kept = row.before.find(column.toLower());
            // Say the grid showed 8 in z1 and z2, another program has stored 6 in z1, and the
            // clerk typed 4S in z2: z1 is not written and counts 6, z2 is written and counts 4, so
            // Total is 10.
            total += CountedHours(his || kept == row.before.end() ? text(value) : text(kept->second));
        }
        values.front() = Value(int32_t(total));
        shell::ExpectWritten(stravon::DBStatement(DBConn, sql + row.where).Execute(values), row.what, row.table);
        shell::EndWatchedSave(rows, shell::SaveStart::AsRead);
        shell::CommitWatchedSave(rows);
    } catch (const corvalt::Error& e) {
        // A failing rollback is dropped, so that `e`, the error that came first, is the one
        // reported.
        try {
            DBConn->RollbackTrans();
        } catch (const corvalt::Error&) {
        }
        // A refusal by the door counts as declined and leaves `failure` as it was.
        if (shell::TellIfDoorRefused(e, title)) return CardRowSaved::Declined;
        failure = e;
        return CardRowSaved::Failed;
    }
    return CardRowSaved::Saved;
}

}  // namespace corvalt::time::timecards

// A save over an employee's month rows that the payroll run also writes.
#include "shell/SavedRows.h"

#include "data/DBConnection.h"
#include "data/Dialect.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/DBStatement.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/MonthDoor.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "platform/host/HalmereMessageBox.h"
#include "platform/value/Error.h"

namespace corvalt::shell {

namespace {

// NULL, '' and a text of blanks are one empty value: a column read NULL and
// written '' (a box left empty) is no change.
bool empty(const corvalt::Value& v) {
    // Only a text value is trimmed, so blanks count as empty in text alone; a value of another
    // type goes by isNull and isEmpty.
    return v.isNull() || v.isEmpty() || (v.isString() && v.toText().trimmed().isEmpty());
}

}  // namespace

bool SameValue(const corvalt::Value& a, const corvalt::Value& b) {
    // Two empty values match, and an empty one differs from a filled one: NULL against "  " is no
    // change, NULL against "12" is. Past this line both sides hold something.
    if (empty(a) || empty(b)) return empty(a) == empty(b);
    // The comparison is by text, so values of different types are the same when they give the same
    // text.
    return a.toInvariantString() == b.toInvariantString();
}

void ExpectWritten(int32_t affected, const QString& what, const QString& table) {
    if (affected > 0) return;
    throw corvalt::Error(kNothingSaved, QStringLiteral("SavedRows::ExpectWritten"), NothingSavedText(what, table));
}

QString NothingSavedText(const QString& what, const QString& table) {
    return what + QStringLiteral(" lipseste din ") + table + QStringLiteral(", nu s-a salvat nimic");
}

RowImage ImageOf(stravon::DBRecordset& rs) {
    RowImage row;
    // With no current row the image stays empty, which is how EndWatchedSave recognises a row that
    // is gone.
    if (rs.Eof()) return row;
    stravon::DBFields& f = *rs.Fields();
    // The map's lookup is case sensitive, so the names are lowered to let images of different
    // queries match. Two columns whose lowered names are equal share one entry, and the later one
    // wins.
    for (int i = 0; i < f.Count(); ++i) row[f.Item(i)->Name().toLower()] = f.Item(i)->Value();
    return row;
}

RowImage ReadRow(const QString& table, const QString& where) {
    // Both texts are joined as they stand, so `where` must bring its own leading blank. Just the
    // first row is taken, so `where` has to identify a single row; a null record set reads as no
    // row.
    const auto rs = DBConn->Execute(QStringLiteral("SELECT * FROM ") + table + where);
    return rs ? ImageOf(*rs) : RowImage();
}

RowImage LockRow(const QString& table, const QString& where) {
    // The row's lock on the server, read with it; on SQLite the save's transaction holds
    // the database's write lock already. A lock, not an update: nothing of the row is
    // written, so nothing that watches the table's updates sees one.
    if (stravon::Dialect::Kind(*DBConn) == stravon::Dialect::EngineKind::PostgreSQL) {
        // PostgreSQL holds this lock until the transaction ends, so the transaction must be open
        // before the call.
        const auto rs = DBConn->Execute(QStringLiteral("SELECT * FROM ") + table + where + QStringLiteral(" FOR UPDATE"));
        return rs ? ImageOf(*rs) : RowImage();
    }
    return ReadRow(table, where);
}

QStringList ChangedColumns(const RowImage& read, const RowImage& now) {
    QStringList changed;
    // For example, read {a=1, b=2} against now {a=1, b=3, c=4} gives just b. An empty `now` gives
    // no changes at all, so a deleted row is not noticed here but later, in EndWatchedSave.
    for (const auto& [column, value] : now) {
        const auto it = read.find(column);
        if (it != read.end() && !SameValue(it->second, value)) changed << column;
    }
    return changed;
}

QStringList KeepOthers(const QString& table, const QString& where, const RowImage& read, const RowImage& before,
                       const QStringList& computed) {
    // Read in the save's own transaction, so it shows what the window's statements have just
    // written.
    const RowImage written = ReadRow(table, where);
    QStringList back;
    std::vector<corvalt::Value> values;
    // Three states decide each column. With read 100 and before 120, a written 100 is the window's
    // stale copy and goes back to 120; a written 130 is an edit and stays. A column the window
    // left at 120 is not in this list.
    for (const QString& column : ChangedColumns(before, written)) {
        const auto wasRead = read.find(column);
        const bool edited = wasRead == read.end() || !SameValue(wasRead->second, written.at(column));
        // A computed column goes back even when its value looks edited. Image names are lower case
        // while `computed` may be spelled in any case, hence the insensitive test.
        if (edited && !computed.contains(column, Qt::CaseInsensitive)) continue;
        back << column;
        // The names come from ChangedColumns over `before` and `written`, so both images hold them
        // and at() finds its entry. Values are added in the order of `back`, which the
        // placeholders below rely on.
        values.push_back(before.at(column));
    }
    // Without this return the statement would be built with an empty SET list.
    if (back.isEmpty()) return back;
    QString sql = QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ");
    for (qsizetype i = 0; i < back.size(); ++i)
        sql += (i ? QStringLiteral(",") : QString()) + back[i] + QStringLiteral("=?");
    // The parameters cover the SET list alone, so `where` must carry its values in its text, as
    // MonthRowWhere does.
    stravon::DBStatement(DBConn, sql + where).Execute(values);
    return back;
}

QString MonthRowWhere(int32_t marca) {
    // The unit and month are written into the text at the time of the call. A row built before the
    // month in context changes keeps pointing at the old month.
    return QStringLiteral(" WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3 AND Marca=%4")
        .arg(CCod_Unit)
        .arg(GCf_A_s)
        .arg(GCf_L_s)
        .arg(marca);
}

WatchedRow MonthRow(const QString& name, int32_t marca, const QStringList& computed) {
    WatchedRow row;
    row.table = DBUtils::MonthTable(name);
    row.where = MonthRowWhere(marca);
    row.what = QStringLiteral("Randul lunii %1 al marcii %2")
                   .arg(modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")))
                   .arg(marca);
    row.computed = computed;
    return row;
}

WatchedRow EmployeeRow(const QString& table, int32_t marca) {
    WatchedRow row;
    row.table = table;
    row.where = QStringLiteral(" WHERE Cod_Unit=%1 AND Marca=%2").arg(CCod_Unit).arg(marca);
    row.what = QStringLiteral("Randul marcii %1").arg(marca);
    return row;
}

void ReadWatched(std::vector<WatchedRow>& rows) {
    for (WatchedRow& r : rows) r.read = ReadRow(r.table, r.where);
}

SaveStart BeginWatchedSave(std::vector<WatchedRow>& rows, const std::function<bool()>& ask,
                           const std::function<bool(const WatchedRow&)>& changed) {
    // Needs `before` filled by LockRow. Under the default test a row with an empty `read` counts
    // as unchanged.
    const auto differs = [&](const WatchedRow& r) {
        return changed ? changed(r) : !ChangedColumns(r.read, r.before).isEmpty();
    };
    bool anyway = false;
    // Runs at most twice: the first pass compares and may ask, the second locks again after a yes.
    // The second lock also refreshes `before`, so changes made while the question was open are the
    // ones KeepOthers preserves.
    for (;;) {
        // The month's door first: a month held by a closing (or closed meanwhile) is
        // told at once and nothing is opened.
        if (const QString refused = BeginThroughMonthDoor(); !refused.isEmpty()) {
            TellDoorRefusal(refused, QStringLiteral("Corvalt"));
            return SaveStart::Declined;
        }
        bool found = false;
        try {
            for (WatchedRow& r : rows) {
                r.before = LockRow(r.table, r.where);
                // Once one row differs the rest are not compared, but they are still locked,
                // because the lock is taken in its own statement above.
                found = found || differs(r);
            }
        } catch (...) {
            DBConn->RollbackTrans();
            throw;
        }
        // Tested before `found`: after a yes the save is Changed whatever the second comparison
        // says, and the clerk is not asked twice.
        if (anyway) return SaveStart::Changed;
        if (!found) return SaveStart::AsRead;
        // No lock is held while the clerk decides.
        DBConn->RollbackTrans();
        if (!ask()) return SaveStart::Declined;
        anyway = true;
    }
}

void EndWatchedSave(std::vector<WatchedRow>& rows, SaveStart start) {
    for (WatchedRow& r : rows) {
        // Must come before the read below, so that `saved` includes the columns put back.
        if (start == SaveStart::Changed) KeepOthers(r.table, r.where, r.read, r.before, r.computed);
        r.saved = ReadRow(r.table, r.where);
        // The window's statements met no row: nothing of the save is told saved.
        if (r.saved.empty()) ExpectWritten(0, r.what.isEmpty() ? QStringLiteral("Randul") : r.what, r.table);
    }
}

void CommitWatchedSave(std::vector<WatchedRow>& rows) {
    // The commit comes first: if it fails, `read` still describes the row as the window last knew
    // it, and a retry compares against that.
    DBConn->CommitTrans();
    for (WatchedRow& r : rows) r.read = std::move(r.saved);
}

bool SaveShownRows(ShownRows& shown, const std::function<void()>& write, const std::function<void()>& kept) {
    const std::function<bool()> anyway = [] { return true; };
    // The outcome is kept in `shown` before `write` and `kept` run, so both can look at it. A
    // missing question counts as yes.
    shown.start = BeginWatchedSave(shown.rows, shown.ask ? shown.ask : anyway, shown.changed);
    if (shown.start == SaveStart::Declined) return false;
    try {
        write();
        EndWatchedSave(shown.rows, shown.start);
        // Runs before the commit, so a failure here undoes the window's statements as well.
        if (kept) kept();
        CommitWatchedSave(shown.rows);
    } catch (...) {
        try {
            // A transaction that has already ended is not rolled back again.
            if (DBConn->InTransaction()) DBConn->RollbackTrans();
        } catch (const corvalt::Error&) {
            // The save's own error is the one told.
        }
        throw;
    }
    return true;
}

QString ChangedSinceRead(const QString& what, int32_t marca, const QString& name) {
    return QStringLiteral("%1 marcii %2 - %3 au fost modificate de la afisare (de alt utilizator sau de calculul "
                          "salariilor).")
               .arg(what)
               .arg(marca)
               .arg(name) +
           QStringLiteral("\r\r") +
           QStringLiteral("Salvati numai ce ati modificat? Celelalte valori, si cele calculate, raman cum sunt acum.");
}

QString ChangedSinceShown(const QString& what) {
    return what + QStringLiteral(" au fost modificate de la afisare (de alt utilizator).") + QStringLiteral("\r\r") +
           QStringLiteral("Salvati numai ce ati modificat? Celelalte valori raman cum sunt acum.");
}

QString DeclarationRowOf(stravon::DBRecordset& rs, const QString& person, const QString& nameField,
                         const QString& declaration) {
    const stravon::DBField* name = rs.Fields()->find(nameField);
    // OrigValue rather than the current value, so a name being typed over does not change how the
    // row is called. A missing field or no current row simply leaves the name out.
    const corvalt::Value shown = name && !rs.Eof() && !rs.Bof() ? name->OrigValue() : corvalt::Value();
    const QString text = shown.isNull() || shown.isEmpty() ? QString() : shown.toText().trimmed();
    return person + (text.isEmpty() ? QString() : QStringLiteral(" ") + text) + QStringLiteral(" din ") + declaration +
           QStringLiteral(" a lunii ") + modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral("."));
}

bool SaveWatchedRecord(stravon::DBRecordset& rs, const QString& whose, const QString& title,
                       const std::function<void()>& post) {
    const auto tellGone = [&] {
        const QString text = NothingSavedText(QStringLiteral("Randul ") + whose, rs.PostTable());
        Host().logWarn(text, title);
        wfCommon::MsgBoxEx(text, QString(), 48, title, 0);
        return false;
    };
    // Edited records only: a new one has no stored row to compare, nor a key of its own
    // before it is stored. A new record's post that failed (a refusal of the month's
    // door) leaves it in the edit state: it is still a new one.
    const bool edited =
        rs.State() == stravon::dbRecStateEdit && (rs.RecordState() & stravon::dbRecordStateNew) == 0;
    // Comes round again only when the post raises kRowChanged; each other path returns or throws.
    for (;;) {
        if (edited) {
            switch (rs.CheckShownRow()) {
                case stravon::DBRecordset::ShownRow::Gone:
                    return tellGone();
                case stravon::DBRecordset::ShownRow::Changed:
                    if (wfCommon::MsgBoxEx(ChangedSinceShown(QStringLiteral("Datele ") + whose), QString(),
                                           kSaveAnywayButtons, title, 0) != corvalt::host::IDYES)
                        return false;
                    // Accepted before the post, which then works from the row as it is now stored.
                    rs.AcceptShownRowChange();
                    break;
                case stravon::DBRecordset::ShownRow::AsShown:
                    break;
            }
        }
        try {
            if (post)
                post();
            else
                rs.Update();
            // Success is judged by the record's state, not by the absence of an error: a post that
            // returns with the record still in edit gives false.
            return rs.State() == stravon::dbRecStateReady;
        } catch (const corvalt::Error& e) {
            // Changed again while the clerk decided: asked again over what it holds now.
            if (e.number() == stravon::DBRecordset::kRowChanged) continue;
            // The row can also disappear between the check above and the post.
            if (e.number() == stravon::DBRecordset::kRowGone) return tellGone();
            if (TellIfDoorRefused(e, title)) return false;
            throw;
        }
    }
}

}  // namespace corvalt::shell

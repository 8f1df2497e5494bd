// The post writer of a record set: the statements of its records, run prepared
// through the month's door, the last batch's statement list and the watch.
#include <QStringList>

#include <algorithm>
#include <any>
#include <charconv>
#include <optional>

#include "data/DBConnection.h"
#include "data/DBError.h"
#include "data/DBRecordsetPostWriter.h"
#include "data/DBStatement.h"
#include "data/Dialect.h"
#include "data/WriteDoor.h"
#include "data/provider/Engine.h"
#include "platform/value/Error.h"

namespace stravon {

using corvalt::Value;

namespace {

// findMainKey refuses a longer key: eleven key fields pass, a twelfth raises error 9.
constexpr size_t kMaxKeyFields = 11;
// The list of the last batch starts with 51 slots and grows by this many whenever the count of
// statements reaches its size. Slot 0 stays empty, so the first growth, from 51 to 101, comes with
// statement 51.
constexpr size_t kLastPostGrowth = 50;
// Prepared forms kept at most; beyond, the shapes are prepared anew.
constexpr qsizetype kMaxPostStatements = 64;

const char* kPostCurrentContext = "DBRecordset::PostCurrentRecNo";
const char* kInternalPostContext = "DBRecordset::InternalPost";

}  // namespace

// ---------------------------------------------------------------------------
// Statement texts

namespace {

// NULL, '' and a text of blanks are one empty value: a column shown NULL and written ''
// (a box left empty) is no change.
bool emptyValue(const Value& v) {
    return v.isNull() || v.isEmpty() || (v.isString() && v.toText().trimmed().isEmpty());
}

// If either value is empty, the two are the same only when both are. Otherwise their invariant
// texts are compared and not their types, so the number 5 and the text "5" count as the same shown
// value.
bool sameShownValue(const Value& a, const Value& b) {
    if (emptyValue(a) || emptyValue(b)) return emptyValue(a) == emptyValue(b);
    return a.toInvariantString() == b.toInvariantString();
}

}  // namespace

// The first primary key field met names the main table, and that table's key fields are gathered
// in field order. The key keeps bare pointers into rs_.fields_, so it must not outlive the field
// list. With no key field it returns false and leaves the key empty.
bool DBRecordsetPostWriter::findMainKey(KeyInfo& key) const {
    key.mainTable.clear();
    key.keys.clear();
    bool found = false;
    for (const auto& f : *rs_.fields_) {
        if (!f->isPk()) continue;
        if (!found) {
            key.mainTable = f->TableName();
            found = true;
        }
        // In a join, key fields of other tables are passed over: they must not enter the WHERE of
        // the main table.
        if (f->TableName() == key.mainTable) key.keys.push_back(f.get());
    }
    if (key.keys.size() > kMaxKeyFields) {
        throw corvalt::Error(9, QStringLiteral("Stravon::Post"), QStringLiteral("Subscript out of range"));
    }
    // One text per key field, at the same index as in key.keys: a key of A and B gives " A=" and "
    // AND B=". They are made once here, so that a batch only adds the values for each record.
    key.conditions.clear();
    for (const DBField* k : key.keys)
        key.conditions.push_back((key.conditions.empty() ? QLatin1String(" ") : QLatin1String(" AND ")) +
                                 k->BaseName() + QLatin1Char('='));
    return found;
}

// Decides which fields may be written to a table, for UPDATE, INSERT and the read of the stored
// row alike. The table names are compared with their case, so both must be spelled the same way.
bool DBRecordsetPostWriter::belongsTo(const DBField& field, const QString& table) const {
    return field.TableName() == table && !field.BaseName().isEmpty() && field.Generated() != 1;
}

namespace {

// The text of a quoted literal ('it''s' gives it's); false when `literal` is not one
// literal (an expression such as 'a' || 'b').
bool unquote(const QString& literal, QString& inner) {
    const qsizetype n = literal.size();
    // The length test comes first because a lone apostrophe is both the front and the back of its
    // text.
    if (n < 2 || literal.front() != QLatin1Char('\'') || literal.back() != QLatin1Char('\'')) return false;
    inner.reserve(n - 2);
    for (qsizetype i = 1; i < n - 1; ++i) {
        const QChar c = literal[i];
        if (c == QLatin1Char('\'')) {
            // An apostrophe inside must be followed by a second one that is not the closing one.
            // In 'a' || 'b' the one after a is followed by a blank, so the text is refused.
            // `inner` may then hold a part of it and must not be used.
            if (i + 1 >= n - 1 || literal[i + 1] != QLatin1Char('\'')) return false;
            ++i;
        }
        inner += c;
    }
    return true;
}

}  // namespace

namespace {

// Appends a whole number or an amount as Value::toInvariantString writes it ("-12",
// "1234.5"), without a text of its own; false for a value of another kind.
bool appendInvariantNumber(QString& text, const Value& value) {
    // Room enough: a 64-bit magnitude has at most 19 digits here, and a sign, a point and four
    // decimals make 25 characters.
    char buffer[32];
    char* p = buffer;
    char* const end = buffer + sizeof buffer;
    switch (value.type()) {
        case Value::Type::Integer:
        case Value::Type::Long:
            p = std::to_chars(p, end, value.toInt32()).ptr;
            break;
        case Value::Type::Currency: {
            const int64_t raw = value.toCurrency().raw();
            // The magnitude as unsigned, so that the smallest amount does not overflow.
            const uint64_t mag = raw < 0 ? uint64_t(0) - uint64_t(raw) : uint64_t(raw);
            // The sign is written by hand, since the whole part alone can lose it: for -0.5 the
            // whole part is 0.
            if (raw < 0) *p++ = '-';
            p = std::to_chars(p, end, mag / uint64_t(corvalt::Currency::Scale)).ptr;
            uint64_t frac = mag % uint64_t(corvalt::Currency::Scale);
            if (frac != 0) {
                // Trailing zeros are dropped and leading ones kept. With a scale of 10000, 1234.5
                // has the fraction 5000, which becomes 5 with one digit; 0.05 has 500, which
                // becomes 5 with two digits and is written as 05.
                int digits = 4;
                while (frac % 10 == 0) frac /= 10, --digits;
                *p++ = '.';
                // Filled from the last digit to the first, so a position whose digits have run out
                // gets its 0.
                for (int i = digits - 1; i >= 0; --i, frac /= 10) p[i] = char('0' + frac % 10);
                p += digits;
            }
            break;
        }
        default:
            // Nothing has been appended yet, so composeText can still write the value by its
            // general text.
            return false;
    }
    text.append(QLatin1String(buffer, qsizetype(p - buffer)));
    return true;
}

}  // namespace

// Adds one value to the statement, as a '?' with its value or as plain text. The rule kept is that
// marks[i] is the position of the '?' standing for values[i], so the two lists grow together.
void DBRecordsetPostWriter::PostStatement::appendValue(const DBField& field, Value value) {
    // The value bound is one whose literal is the text's: the engine stores it as it
    // would store the literal, and composeText writes the literal back from it. A literal
    // that no value stands for (an expression the field writes as it is) stays in the
    // shape.
    auto bind = [this](Value v) {
        // The position is taken before the '?' is added, so it is the index of the '?' itself.
        // Positions are kept because a literal left in the shape may hold a question mark of its
        // own.
        marks.push_back(shape.size());
        shape += QLatin1Char('?');
        values.push_back(std::move(v));
    };
    // A null is bound like other values, so that rows with and without it can share one prepared
    // shape.
    if (value.isNull()) {
        bind(Value::null());
    } else if (field.IsNumericType() && value.isNumeric()) {
        bind(std::move(value));  // as the field writes a number
    } else {
        // A text in a numeric field, or a number in a field of another type, comes here too: the
        // field decides how it is written.
        const QString literal = field.ValueLiteral(value);
        if (QString inner; unquote(literal, inner)) {
            // The text is bound without its outer apostrophes and with the doubled ones made
            // single, as a bound value is not parsed as SQL.
            bind(Value(std::move(inner)));
        } else if (literal.size() == 4 && literal == QLatin1String("NULL")) {
            // The field may write NULL for a value that is not null itself; what is bound follows
            // the literal, not the value.
            bind(Value::null());
        } else if (value.isBoolean() && literal == SqlLiteral(value)) {
            // A flag is bound only if the field writes it just as SqlLiteral does, because
            // composeText writes it back with SqlLiteral.
            bind(std::move(value));
        } else {
            // Each different text left here makes a different shape, which executeStatement has to
            // prepare separately.
            shape += literal;  // stays in the shape as it is
        }
    }
}

// Joins another piece to this statement, shifting its marks by the length already there. Values
// "?,?" with marks 0 and 2, added after 30 characters, get marks 30 and 32. buildInsert uses it
// for its VALUES list.
void DBRecordsetPostWriter::PostStatement::appendConditions(const PostStatement& conditions) {
    const qsizetype offset = shape.size();
    shape += conditions.shape;
    for (const qsizetype at : conditions.marks) marks.push_back(at + offset);
    values.insert(values.end(), conditions.values.begin(), conditions.values.end());
}

// Puts the literals back in place of the marks, for the log, the list of the last batch and the
// runs by text. The shape "a=? AND b=?" with marks 2 and 10 and the values 5 and x'y gives "a=5
// AND b='x''y'".
QString DBRecordsetPostWriter::composeText(const QString& shape, const qsizetype* marks, size_t count,
                                           const Value* values) {
    // A bound value is of one of the kinds appendValue binds, each with its literal: Null,
    // a text between apostrophes (its own doubled), a flag as SqlLiteral writes it, a
    // number as the field writes it.
    QString out;
    // Twelve characters for each value is only a guess to spare reallocations; longer values still
    // fit, as the text grows.
    out.reserve(shape.size() + qsizetype(count) * 12);
    qsizetype from = 0;
    for (size_t i = 0; i < count; ++i) {
        out += QStringView(shape).mid(from, marks[i] - from);
        // One past the mark, so the '?' itself is not copied.
        from = marks[i] + 1;
        const Value& v = values[i];
        if (v.isNull()) {
            out += QLatin1String("NULL");
        } else if (v.isString()) {
            out += QLatin1Char('\'');
            const QString text = v.toText();
            for (const QChar c : text) {
                if (c == QLatin1Char('\'')) out += QLatin1Char('\'');
                out += c;
            }
            out += QLatin1Char('\'');
        } else if (v.isBoolean()) {
            out += SqlLiteral(v);
        } else if (!appendInvariantNumber(out, v)) {
            out += v.toInvariantString();
        }
    }
    out += QStringView(shape).mid(from);
    return out;
}

// The conditions start with a space, as " AND a=1 AND b=2" less its first four characters.
void DBRecordsetPostWriter::appendKeyConditions(PostStatement& s, const KeyInfo& key) const {
    // The value is the original one, so that a record whose key was edited is still looked for
    // under the key it had.
    for (size_t i = 0; i < key.keys.size(); ++i) {
        s.append(key.conditions[i]);
        s.appendValue(*key.keys[i], key.keys[i]->OrigValue());
    }
}

// Pairs the related table's key columns with the main key by position: in "X;Y", X takes the value
// of the first main key field and Y that of the second. Names beyond the length of the main key
// are not used.
void DBRecordsetPostWriter::appendRelatedKeyConditions(PostStatement& s, const DBRelatedTable& related,
                                                       const KeyInfo& key) const {
    const QStringList names = related.KeyFields.split(QLatin1Char(';'));
    bool first = true;
    for (qsizetype n = 0; n < names.size() && size_t(n) < key.keys.size(); ++n) {
        const DBField* f = rs_.fields_->find(names[n]);
        if (!f) continue;
        s.append(first ? QLatin1String(" ") : QLatin1String(" AND "));
        // A flag and not the index decides the joining word, since a name that is not found is
        // skipped and the first one used may be at a later index.
        first = false;
        s.append(f->BaseName());
        s.append(QLatin1String("="));
        s.appendValue(*key.keys[size_t(n)], key.keys[size_t(n)]->OrigValue());
    }
}

DBRecordsetPostWriter::PostStatement DBRecordsetPostWriter::buildDelete(const KeyInfo& key) const {
    PostStatement s;
    s.append(QStringLiteral("DELETE FROM "));
    s.append(key.mainTable);
    s.append(QLatin1String(" WHERE "));
    appendKeyConditions(s, key);
    return s;
}

// Prepares what does not depend on the record, the head and the two texts of each assignment, so
// that a batch does it once for the main table. The field pointers in it live as long as the field
// list.
DBRecordsetPostWriter::UpdateColumns DBRecordsetPostWriter::updateColumns(const QString& table) const {
    UpdateColumns u;
    u.head = QStringLiteral("UPDATE ") + table + QStringLiteral(" SET");
    for (const auto& f : *rs_.fields_) {
        if (!belongsTo(*f, table)) continue;
        const int32_t col = f->index32();
        // A field whose index lies outside the matrix columns has no cell to read.
        if (col < 0 || col >= rs_.columns_) continue;
        // The assignments start with two spaces, as " SET " + ", a=1, b=2" less its first
        // character.
        u.columns.push_back({f.get(), col, QStringLiteral("  ") + f->BaseName() + QLatin1Char('='),
                             QStringLiteral(", ") + f->BaseName() + QLatin1Char('=')});
    }
    return u;
}

// The UPDATE of the changed columns of `table` in the current record; empty when none changed.
DBRecordsetPostWriter::PostStatement DBRecordsetPostWriter::buildUpdate(
    const QString& table, const std::function<void(PostStatement&)>& where) const {
    // For a single statement. The batch calls the other form directly, with columns and storage
    // that it keeps from record to record.
    PostStatement s;
    buildUpdate(s, updateColumns(table), where);
    return s;
}

// Compares the record rs_.recNo_ with its saved values column by column and assigns only what
// differs. The statement is cleared first, so one object can serve many records. `where` is called
// only when at least one column was written.
void DBRecordsetPostWriter::buildUpdate(PostStatement& s, const UpdateColumns& table,
                                        const std::function<void(PostStatement&)>& where) const {
    s.clear();
    s.append(table.head);
    // While the shape is still this long no assignment has been written; that picks between the
    // first and the next form and shows at the end that nothing changed.
    const qsizetype head = s.shape.size();
    const size_t row = size_t(rs_.recNo_);
    // The record's values before its first change, when it has them (findOriginal).
    const size_t savedAt = row < rs_.originalAt_.size() ? rs_.originalAt_[row] : 0;
    for (const auto& c : table.columns) {
        // A row of the matrix starts with its state cell, so column c is at c + 1 there, while the
        // saved values have no such cell and start at c. A position of 0 means that nothing was
        // saved.
        const size_t savedCell = savedAt == 0 ? 0 : savedAt + size_t(c.col);
        // Compares the cells in place, which spares making two values for each unchanged column of
        // a batch.
        if (savedCell && rs_.matrix_.sameCell(row, size_t(c.col) + 1, rs_.original_, savedCell))
            continue;  // unchanged
        Value now = rs_.matrix_.at(row, size_t(c.col) + 1);
        // Without saved values the old value is the present one, so the column counts as unchanged
        // and is not written.
        const Value old = savedCell ? rs_.original_[savedCell] : now;
        // A watched record writes only what the clerk changed: an empty value left empty
        // in another form is no change.
        if (rs_.watched_ && savedCell && sameShownValue(old, now)) continue;
        if (now.isNull()) {
            if (old.isNull()) continue;
            s.append(s.shape.size() == head ? c.first : c.next);
            // Here NULL is written into the shape and not bound, so a record that empties a column
            // has another shape than one that fills it.
            s.append(QLatin1String("NULL"));
        } else if (old.isNull() || now != old) {
            s.append(s.shape.size() == head ? c.first : c.next);
            s.appendValue(*c.field, std::move(now));
        }
    }
    // Without an assignment the statement would be a bare SET; it is emptied, and the callers test
    // isEmpty() before running it.
    if (s.shape.size() == head) {
        s.clear();
        return;
    }
    s.append(QStringView(u" WHERE "));
    where(s);
}

// The INSERT of the current record into `table`; empty when no column qualifies.
DBRecordsetPostWriter::PostStatement DBRecordsetPostWriter::buildInsert(const QString& table, bool withNull,
                                                                        bool withAutoincrement) const {
    // Column names and values grow side by side in one loop, so they keep the same order. They are
    // joined at the end, as in "INSERT INTO T (A,B) VALUES(?,?)", where appendConditions moves the
    // marks to their final places.
    QString columns;
    PostStatement values;
    for (const auto& f : *rs_.fields_) {
        if (!belongsTo(*f, table)) continue;
        // With withAutoincrement false such a column is left out, whatever value the record holds.
        if (!withAutoincrement && f->Autoincrement()) continue;
        const int32_t col = f->index32();
        if (col < 0 || col >= rs_.columns_) continue;
        const Value v = rs_.matrix_.at(size_t(rs_.recNo_), size_t(col) + 1);
        // An empty value is left out in both modes; a null is written only with withNull.
        if (v.isEmpty() || (!withNull && v.isNull())) continue;
        // A column that the engine fills with its default expression is left to it.
        if (v.isNull() && std::find(rs_.engineDefaultColumns_.begin(), rs_.engineDefaultColumns_.end(),
                                    col) != rs_.engineDefaultColumns_.end())
            continue;
        if (!columns.isEmpty()) {
            // The test is on the column list and not on the field index, since earlier fields may
            // have been skipped.
            columns += QLatin1Char(',');
            values.append(QStringLiteral(","));
        }
        columns += f->BaseName();
        values.appendValue(*f, v);
    }
    if (columns.isEmpty()) return {};
    PostStatement s;
    s.append(QStringLiteral("INSERT INTO "));
    s.append(table);
    s.append(QStringLiteral(" ("));
    s.append(columns);
    s.append(QStringLiteral(") VALUES("));
    s.appendConditions(values);
    s.append(QStringLiteral(")"));
    return s;
}

void DBRecordsetPostWriter::log(const std::shared_ptr<DBConnection>& connection, const QString& text,
                                int level, const char* context) const {
    // Without a connection or a consumer the line is dropped.
    if (!connection) return;
    const auto consumer = connection->LogConsumer();
    if (consumer) WriteLogLine(consumer, rs_.name_, text, level, QString::fromLatin1(context));
}

void DBRecordsetPostWriter::logStatement(const std::shared_ptr<DBConnection>& connection, const char* prefix,
                                         const PostStatement& statement, const char* context) const {
    // The line is composed only when someone reads it: a batch logs every row.
    if (connection && connection->LogConsumer())
        log(connection, QLatin1String(prefix) + statement.text(), 0, context);
}

// Runs one statement and gives the number of rows it touched, or -1 when no count was reported.
// The usual way is a prepared form found by shape, with the values bound; the full text is run
// when there is no engine session or the shape cannot be prepared.
long DBRecordsetPostWriter::executeStatement(const std::shared_ptr<DBConnection>& connection,
                                             const PostStatement& statement) {
    int32_t affected = -1;
    // The socket path has no prepared statements: it runs the text.
    if (connection->ProviderType() == WXProvider || !connection->engine()) {
        connection->Execute(statement.text(), affected, 1);
        return affected;
    }
    // Prepared forms belong to one engine, so another engine empties the store. The size is tested
    // before the shape is looked up: once 64 are held, the next statement clears them all, even if
    // its own shape is among them.
    if (postSession_.get() != connection->engine() || postStatements_.size() >= kMaxPostStatements) {
        postStatements_.clear();
        lastPostStatement_.reset();
        postSession_.reset();
        const std::any handle = connection->GetDBHandle();
        // The cast through a pointer gives null for a handle of another type instead of throwing.
        // The reference kept in postSession_ holds the engine alive, so an equal address in the
        // test above means the same engine.
        if (const auto* e = std::any_cast<std::shared_ptr<engine::Engine>>(&handle)) postSession_ = *e;
        if (!postSession_) {
            connection->Execute(statement.text(), affected, 1);
            return affected;
        }
    }
    // Rows of a batch mostly share their shape: the last one is tried first. The shape
    // kept is a copy of its own, the statement's storage being filled anew for the next
    // row.
    if (!lastPostStatement_ || statement.shape != lastPostShape_) {
        lastPostShape_ = QString(statement.shape.constData(), statement.shape.size());
        lastPostWritten_ = door::WrittenTable(lastPostShape_);
        // A shape not in the store gives a null pointer, which leads to prepare below.
        lastPostStatement_ = postStatements_.value(lastPostShape_);
    }
    if (!lastPostStatement_) {
        try {
            lastPostStatement_ = postSession_->prepare(lastPostShape_);
        } catch (const engine::EngineError&) {
            // A shape the engine will not prepare runs as its text, which fails, when it
            // does, as the text always has.
            connection->Execute(statement.text(), affected, 1);
            return affected;
        }
        // Stored only after prepare has succeeded, so a refused shape never enters the store.
        postStatements_.insert(lastPostShape_, lastPostStatement_);
    }
    long rows = -1;
    // The statement runs inside the callback, so the door, given the table it writes, stands
    // around the execution itself.
    connection->ThroughDoor(lastPostWritten_, [&] {
        try {
            // A cursor, if one comes back, is closed at once: only the row count is wanted.
            if (auto cursor = lastPostStatement_->execute(statement.values, &rows)) cursor->close();
        } catch (const engine::EngineError& e) {
            RaiseProviderError(*connection, e);
        }
    });
    return rows;
}

// Builds the statements of all related tables for the current record, at the same index in
// relatedPosts_ and rs_.relatedTables_. Each slot is overwritten, an unchanged table getting an
// empty text, so nothing of the previous record is run again.
void DBRecordsetPostWriter::buildRelated(const std::function<PostStatement(const DBRelatedTable&)>& build) {
    relatedPosts_.resize(rs_.relatedTables_.size());
    for (size_t i = 0; i < rs_.relatedTables_.size(); ++i) {
        relatedPosts_[i] = build(rs_.relatedTables_[i]);
        rs_.relatedTables_[i].Statement = relatedPosts_[i].text();
    }
}

// Records one statement in a compact form: neighbours of the same shape make one run with a count,
// and their values go one after another into lastPostValues_. The texts are composed only when the
// list is read.
void DBRecordsetPostWriter::appendLastPost(const PostStatement& statement) {
    ++lastPostCount_;
    // The size follows the count in steps of 50, so a list read during the batch may have empty
    // slots at its end.
    if (size_t(lastPostCount_) >= lastPostSize_) lastPostSize_ += kLastPostGrowth;
    lastPostComposed_ = false;  // a list read while the batch runs is composed again
    ListedRun* run = lastPost_.empty() ? nullptr : &lastPost_.back();
    if (statement.isEmpty()) {
        // A run without a shape stands for statements that were empty; they keep their places in
        // the list as blank texts.
        if (run && !run->shape) {
            ++run->count;
        } else {
            lastPost_.push_back(ListedRun{nullptr, 0, 1});
        }
        return;
    }
    // Equal texts are not enough: the marks must agree too, since a question mark in the shape may
    // be part of a literal.
    if (run && run->shape && run->shape->shape == statement.shape && run->shape->marks == statement.marks) {
        ++run->count;
    } else {
        lastPost_.push_back(
            ListedRun{std::make_shared<const ListedShape>(ListedShape{
                          QString(statement.shape.constData(), statement.shape.size()), statement.marks}),
                      lastPostValues_.size(), 1});
    }
    // Added after the run has been noted, because a new run takes the size before this as the
    // place of its first value.
    for (const Value& v : statement.values) lastPostValues_.push_back(v);
}

// Gives an empty list before the first batch. The texts are composed at the first reading and kept
// until appendLastPost or a new batch marks them as outdated.
std::vector<QString> DBRecordsetPostWriter::LastPostStatements() const {
    if (!lastPostSet_) return {};
    if (!lastPostComposed_) {
        lastPostTexts_.assign(lastPostSize_, QString());
        // Statements are numbered from 1, which leaves slot 0 blank.
        size_t at = 1;
        std::vector<Value> values;
        for (const ListedRun& run : lastPost_) {
            if (!run.shape) {
                at += run.count;
                continue;
            }
            const size_t n = run.shape->marks.size();
            for (size_t k = 0; k < run.count; ++k, ++at) {
                values.clear();
                // All statements of a run have n values, so the place can be computed. With the
                // first value at 6 and n = 3, the statement k = 2 takes the values 12 to 14.
                for (size_t i = 0; i < n; ++i) values.push_back(lastPostValues_[run.firstValue + k * n + i]);
                lastPostTexts_[at] = composeText(run.shape->shape, run.shape->marks.data(), n, values.data());
            }
        }
        lastPostComposed_ = true;
    }
    return lastPostTexts_;
}

// ---------------------------------------------------------------------------
// The watch

QString DBRecordsetPostWriter::PostTable() const {
    // Gives the table's name in the spelling of the SQL text: for the key's ITEMS and "select *
    // from Items" it is Items. Without a key it is empty, and a name not found in the text is
    // returned as the key has it.
    KeyInfo key;
    if (!findMainKey(key)) return QString();
    // As the statement names it: the key knows it in capitals.
    const QString& sql = rs_.SQLStatement();
    const qsizetype at = sql.indexOf(key.mainTable, 0, Qt::CaseInsensitive);
    return at >= 0 ? sql.mid(at, key.mainTable.size()) : key.mainTable;
}

// Reads the row from the database by its original key, with just the columns that an UPDATE could
// write. Each cell keeps its column index, and the cells come in the order of updateColumns, so
// two reads can be compared by position.
DBRecordsetPostWriter::StoredRow DBRecordsetPostWriter::readStoredRow(
    const std::shared_ptr<DBConnection>& connection, const KeyInfo& key, bool lock) const {
    const UpdateColumns table = updateColumns(key.mainTable);
    StoredRow row;
    if (table.columns.empty()) return row;
    PostStatement s;
    s.append(QStringLiteral("SELECT "));
    for (size_t i = 0; i < table.columns.size(); ++i) {
        if (i) s.append(QLatin1String(","));
        s.append(table.columns[i].field->BaseName());
    }
    s.append(QStringLiteral(" FROM "));
    s.append(key.mainTable);
    s.append(QLatin1String(" WHERE "));
    appendKeyConditions(s, key);
    // On the server the row's write lock is taken with it; SQLite's transaction holds
    // the database's at its first write.
    if (lock && Dialect::Kind(*connection) == Dialect::EngineKind::PostgreSQL)
        s.append(QStringLiteral(" FOR UPDATE"));
    const auto rs = connection->Execute(s.text());
    // No row leaves `found` false, which the callers take as a row that is gone.
    if (!rs || rs->Eof()) return row;
    row.found = true;
    for (size_t i = 0; i < table.columns.size(); ++i)
        row.cells.emplace_back(table.columns[i].col, rs->Fields()->Item(int32_t(i))->Value());
    return row;
}

// Compares the stored row with what the clerk last saw: the accepted row if there is one for this
// record, otherwise the values saved before the first change, otherwise the present cells.
bool DBRecordsetPostWriter::changedSinceShown(const StoredRow& now) const {
    const bool accepted = acceptedRec_ == rs_.recNo_ && accepted_.found;
    for (size_t i = 0; i < now.cells.size(); ++i) {
        const auto& [col, value] = now.cells[i];
        Value shown;
        if (accepted && i < accepted_.cells.size()) {
            shown = accepted_.cells[i].second;
        } else {
            const size_t row = size_t(rs_.recNo_);
            const size_t savedAt = row < rs_.originalAt_.size() ? rs_.originalAt_[row] : 0;
            // A record without saved values has not been changed, so its cells still hold what was
            // shown.
            shown = savedAt ? rs_.original_[savedAt + size_t(col)] : rs_.matrix_.at(row, size_t(col) + 1);
        }
        // Compared as shown, so a NULL stored where an empty text was seen does not count as a
        // change.
        if (!sameShownValue(shown, value)) return true;
    }
    return false;
}

// Overwrites the cells of the current record, passing over the state cell with col + 1. Columns
// that were not read keep their values.
void DBRecordsetPostWriter::takeUpStoredRow(const StoredRow& now) {
    for (const auto& [col, value] : now.cells) rs_.matrix_.set(size_t(rs_.recNo_), size_t(col) + 1, value);
}

DBRecordset::ShownRow DBRecordsetPostWriter::CheckShownRow() {
    const std::shared_ptr<DBConnection> connection =
        rs_.postConnection_ ? rs_.postConnection_ : rs_.activeConnection_;
    KeyInfo key;
    // With no row to compare, because there is no connection, no current record or no key, the
    // record counts as shown.
    if (!connection || rs_.bof_ || rs_.eof_ || !findMainKey(key)) return DBRecordset::ShownRow::AsShown;
    // Read without a lock, since nothing is written here. The row found is kept with its record
    // number, so that AcceptShownRowChange accepts exactly what this check saw.
    lastFound_ = readStoredRow(connection, key, false);
    lastFoundRec_ = rs_.recNo_;
    if (!lastFound_.found) return DBRecordset::ShownRow::Gone;
    return changedSinceShown(lastFound_) ? DBRecordset::ShownRow::Changed : DBRecordset::ShownRow::AsShown;
}

void DBRecordsetPostWriter::AcceptShownRowChange() {
    // Holds only for the record last checked; after a move to another record a new CheckShownRow
    // is needed first. The next watched post then compares with the accepted row instead of the
    // one first shown.
    if (lastFoundRec_ != rs_.recNo_) return;
    accepted_ = lastFound_;
    acceptedRec_ = rs_.recNo_;
}

void DBRecordsetPostWriter::postWatchedChange(const std::shared_ptr<DBConnection>& connection,
                                              const KeyInfo& key) {
    // One acceptance for one post.
    struct Forget {
        DBRecordsetPostWriter& rs;
        ~Forget() {
            // The destructor runs on success and on a throw alike, so an acceptance does not reach
            // a second post.
            rs.acceptedRec_ = -1;
            rs.accepted_ = StoredRow();
        }
    } forget{*this};
    // A transaction already open belongs to the caller, who also commits or rolls it back; only
    // one begun here is ended here.
    const bool own = !connection->InTransaction();
    if (own) connection->BeginTrans();
    try {
        const auto gone = [&] {
            throw corvalt::Error(DBRecordset::kRowGone, QStringLiteral("Stravon::Post.Update"),
                                 QStringLiteral("Randul lipseste din ") + key.mainTable);
        };
        // The lock is asked for with this read, before the comparison, so that on PostgreSQL the
        // row cannot change between the check and the UPDATE.
        const StoredRow now = readStoredRow(connection, key, true);
        if (!now.found) gone();
        if (changedSinceShown(now))
            throw corvalt::Error(DBRecordset::kRowChanged, QStringLiteral("Stravon::Post.Update"),
                                 QStringLiteral("Randul din ") + key.mainTable +
                                     QStringLiteral(" a fost modificat de la afisare"));
        const PostStatement main =
            buildUpdate(key.mainTable, [&](PostStatement& s) { appendKeyConditions(s, key); });
        // Nothing to write is no error: the row is still read again below and shown as it is
        // stored.
        if (!main.isEmpty()) {
            logStatement(connection, "]UPDATE=>", main, kPostCurrentContext);
            // Only a count of 0 means that the row is gone; -1 means that no count was reported.
            if (executeStatement(connection, main) == 0) gone();
        }
        // Read again within the same transaction, as the stored row may differ from the one sent,
        // for example through a trigger.
        const StoredRow saved = readStoredRow(connection, key, false);
        if (!saved.found) gone();
        // The commit comes before the record takes up the stored values, so if it fails the
        // clerk's own values are still in the cells.
        if (own) connection->CommitTrans();
        // The record shows the row as stored: this clerk's columns and the others'.
        takeUpStoredRow(saved);
    } catch (...) {
        if (own) {
            try {
                // An error of the rollback is swallowed, so that the caller gets the one that
                // caused it.
                if (connection->InTransaction()) connection->RollbackTrans();
            } catch (...) {
            }
        }
        throw;
    }
}

// ---------------------------------------------------------------------------
// One record

std::shared_ptr<DBError> DBRecordsetPostWriter::offerPostError(const std::shared_ptr<DBError>& error,
                                                               int32_t recNo, int16_t actionType) {
    // What the watch and the month's door refuse is the caller's to tell: no grid box.
    if (rs_.watched_ && (error->Number() == DBRecordset::kRowGone ||
                         error->Number() == DBRecordset::kRowChanged || error->Number() == door::kRefused))
        return error;
    // One listener that clears `raise` is enough to silence the error, and the later ones are not
    // asked. The listener works on copies, of which only `raise` is read afterwards.
    for (const auto& l : rs_.liveListeners()) {
        int32_t r = recNo;
        int16_t action = actionType;
        QString fieldName;
        int32_t number = error->Number();
        QString description = error->Description();
        bool raise = true;
        l->PostError(r, action, fieldName, number, description, raise);
        if (!raise) {
            // The number -1 is the sign by which Update knows a silenced error.
            error->setNumber(-1);
            return error;
        }
    }
    return error;
}

// Writes the current record at once. Null means written or nothing to write; an error with the
// number -1 has been silenced, and another number is raised by Update.
std::shared_ptr<DBError> DBRecordsetPostWriter::PostCurrentRecNo() {
    const std::shared_ptr<DBConnection> connection =
        rs_.postConnection_ ? rs_.postConnection_ : rs_.activeConnection_;
    // A recordset built by hand without a connection lives in memory only: there is
    // nothing to post to, and its records keep their states.
    if (!connection) return nullptr;

    KeyInfo key;
    if (!findMainKey(key)) {
        // No key is an error: it reaches Update unless every listener silences it.
        auto error = DBError::create(4022, QStringLiteral("Stravon::Update"),
                                     MessageLocale() == 0 ? QStringLiteral("Nu exista PK definit")
                                                          : QStringLiteral("NO PK definition avaible"));
        const auto listeners = rs_.liveListeners();
        if (listeners.empty()) return error;
        for (const auto& l : listeners) {
            int32_t r = rs_.recNo_;
            int16_t action = -1;
            QString fieldName;
            int32_t number = error->Number();
            QString description = error->Description();
            bool raise = true;
            l->PostError(r, action, fieldName, number, description, raise);
            // Here the first listener that leaves `raise` set decides, unlike in offerPostError,
            // where the first that clears it does.
            if (raise) return error;
        }
        error->setNumber(-1);
        return error;
    }

    const int32_t state = rs_.RecordState();
    enum { None, Insert, Change, Remove } action = None;
    // The order of the tests matters: a record that is both new and edited is inserted, as there
    // is no stored row to update.
    if (state & dbRecordStateNew) {
        action = Insert;
    } else if (state & dbRecordStateEdited) {
        action = Change;
    } else if (state & dbRecordStateDeleted) {
        action = Remove;
    }
    if (action == None) return nullptr;

    try {
        if (action == Insert) {
            // Nulls are left out of the main table's INSERT here, while InternalPost writes them.
            // The related tables do get their nulls, but not their autoincrement columns.
            const PostStatement main = buildInsert(key.mainTable, false, true);
            buildRelated(
                [&](const DBRelatedTable& related) { return buildInsert(related.TableName, true, false); });
            if (main.isEmpty()) {
                log(connection, QStringLiteral("]UPDATE=>--nothing to insert--"), 1, kPostCurrentContext);
            } else {
                logStatement(connection, "]UPDATE=>", main, kPostCurrentContext);
                executeStatement(connection, main);
                // Reached only after the main INSERT has run, so the related rows follow the row
                // they belong to.
                for (size_t i = 0; i < rs_.relatedTables_.size(); ++i) {
                    if (rs_.relatedTables_[i].Statement.isEmpty()) continue;
                    log(connection, QStringLiteral("]UPDATE RELATED=>") + rs_.relatedTables_[i].Statement, 1,
                        kPostCurrentContext);
                    executeStatement(connection, relatedPosts_[i]);
                }
            }
        } else if (action == Change && rs_.watched_) {
            postWatchedChange(connection, key);
        } else if (action == Change) {
            // Both sets of statements are built before one is run. The related ones are run even
            // when the main table has no change, since the edit may concern only their columns.
            const PostStatement main =
                buildUpdate(key.mainTable, [&](PostStatement& s) { appendKeyConditions(s, key); });
            buildRelated([&](const DBRelatedTable& related) {
                return buildUpdate(related.TableName,
                                   [&](PostStatement& s) { appendRelatedKeyConditions(s, related, key); });
            });
            if (!main.isEmpty()) {
                logStatement(connection, "]UPDATE=>", main, kPostCurrentContext);
                executeStatement(connection, main);
            }
            for (size_t i = 0; i < rs_.relatedTables_.size(); ++i) {
                if (rs_.relatedTables_[i].Statement.isEmpty()) continue;
                log(connection, QStringLiteral("]UPDATE RELATED=>") + rs_.relatedTables_[i].Statement, 0,
                    kPostCurrentContext);
                executeStatement(connection, relatedPosts_[i]);
            }
        } else {
            const PostStatement main = buildDelete(key);
            logStatement(connection, "]UPDATE=>", main, kPostCurrentContext);
            executeStatement(connection, main);
        }
    } catch (const corvalt::Error& e) {
        const QString source = action == Insert   ? QStringLiteral("Stravon::Post.AddNew")
                               : action == Change ? QStringLiteral("Stravon::Post.Update")
                                                  : QStringLiteral("Stravon::Post.Delete");
        // The numbers given to listeners: 1 for an insert, 2 for a change, 0 for a delete, the
        // same as actionType in InternalPost.
        const int16_t actionType = action == Insert ? 1 : action == Change ? 2 : 0;
        return offerPostError(DBError::create(e.number(), source, e.description()), rs_.recNo_, actionType);
    }

    // Reached only when all statements went through; after an error the record keeps its state and
    // can be posted again.
    rs_.markPosted(rs_.recNo_);
    return nullptr;
}

// Ends the editing of the current record. With cacheUpdate_ the record is only marked for a later
// batch; without it the record is written now by PostCurrentRecNo.
void DBRecordsetPostWriter::Update() {
    if (rs_.state_ != dbRecStateAddNew && rs_.state_ != dbRecStateEdit) return;
    // A true answer from the event stops the update before a state has changed.
    if (rs_.raiseEvent(rs_.events_.OnUpdate)) return;
    // The mark is needed because the batch picks its records by state, and an unmarked one would
    // be passed over.
    if (rs_.cacheUpdate_ && rs_.state_ == dbRecStateEdit && rs_.RecordState() == dbRecordStateUnmodified) {
        rs_.SetCurrentRecordState(dbRecordStateEdited);
    }
    // Set before SetState, because a listener told of that state refuses the update by clearing
    // the flag.
    rs_.updatePending_ = true;
    rs_.SetState(dbRecStateOnUpdate);
    if (!rs_.updatePending_) {
        // A listener refused the update.
        rs_.state_ = dbRecStateEdit;
        rs_.updatePending_ = true;
        return;
    }
    if (!rs_.cacheUpdate_) {
        if (auto error = PostCurrentRecNo()) {
            rs_.SetState(dbRecStateEdit);
            // A silenced error returns quietly, but the record is back in editing and AfterUpdate
            // is not raised.
            if (error->Number() == -1) return;
            throw corvalt::Error(error->Number(), error->Source(), error->Description());
        }
    }
    rs_.SetState(dbRecStateReady);
    rs_.raiseEvent(rs_.events_.AfterUpdate);
}

// ---------------------------------------------------------------------------
// Batch

void DBRecordsetPostWriter::Post() {
    if (rs_.cursorType_ == dbCursorTypeReadOnly) {
        rs_.setCursorType(dbCursorTypeUpdatable);
        // Asked again because the change of cursor type may not have taken effect.
        if (rs_.cursorType_ == dbCursorTypeReadOnly) RaiseDBError(4005, QStringLiteral("DBRecordset::Post"));
    }
    InternalPost(rs_.activeConnection_, true);
}

void DBRecordsetPostWriter::PostToConnection(const std::shared_ptr<DBConnection>& aConnection,
                                             bool WithTransaction) {
    // With changes pending they are posted now. Otherwise the connection is only remembered, and
    // PostCurrentRecNo and CheckShownRow then prefer it to the active one.
    if (rs_.updatePending_) {
        InternalPost(aConnection, WithTransaction);
    } else {
        rs_.postConnection_ = aConnection;
    }
}

// Posts all marked records in three passes: deletes, updates, inserts. Deletes come first, so a
// new record can take a key that a record deleted in the same batch has freed. The passes move
// rs_.recNo_, on which the statement builders depend.
void DBRecordsetPostWriter::InternalPost(const std::shared_ptr<DBConnection>& connection,
                                         bool WithTransaction) {
    if (!connection) {
        RaiseDBError(4002, QStringLiteral("Stravon::Post"),
                     QStringLiteral("A. Conexiune la baza de date invalida."));
    }
    if (connection->State() != 1) {
        RaiseDBError(4002, QStringLiteral("Stravon::Post"),
                     QStringLiteral("B. Conexiune la baza de date invalida."));
    }

    // A record still being edited is finished first. If its update is refused the state is not
    // Ready, and the next line ends the post.
    if (rs_.state_ == dbRecStateAddNew || rs_.state_ == dbRecStateEdit) Update();
    if (rs_.raiseEvent(rs_.events_.BeforePost) || rs_.state_ != dbRecStateReady) return;

    // The previous list is dropped only now, so a post stopped by the checks above leaves it
    // readable.
    lastPost_.clear();
    lastPostValues_.clear();
    lastPostSize_ = kLastPostGrowth + 1;
    lastPostTexts_.clear();
    lastPostComposed_ = false;
    lastPostCount_ = 0;
    lastPostSet_ = true;

    KeyInfo key;
    if (!findMainKey(key)) {
        int32_t number = 4022;
        QString description = MessageLocale() == 0 ? QStringLiteral("Nu exista PK definit")
                                                   : QStringLiteral("No PK definition found");
        const auto listeners = rs_.liveListeners();
        // Without a listener to decide, no key is an error, not a quiet return.
        if (listeners.empty()) throw corvalt::Error(number, QStringLiteral("Stravon::Post"), description);
        // All listeners share one number and one description, so what one of them changes is seen
        // by the next and goes into the error raised.
        for (const auto& l : listeners) {
            int32_t r = 0;
            int16_t action = -1;
            QString fieldName;
            bool raise = true;
            l->PostError(r, action, fieldName, number, description, raise);
            if (raise) throw corvalt::Error(number, QStringLiteral("Stravon::Post"), description);
        }
        return;
    }

    // Begun only after the key has been checked, so the return above leaves no transaction open.
    if (WithTransaction) connection->BeginTrans();
    {
        QString begin = QStringLiteral("]Begin. ");
        if (WithTransaction) begin += QStringLiteral("internal transaction.");
        if (rs_.relatedTables_.empty()) {
            begin += QStringLiteral(".No related table");
        } else {
            QStringList names;
            for (const auto& r : rs_.relatedTables_) names << r.TableName;
            begin += QStringLiteral("Related table:") + names.join(QLatin1Char(','));
        }
        log(connection, begin, 0, kInternalPostContext);
    }
    const int32_t savedRecNo = rs_.recNo_;
    // One cell for the state and one for each column; the state of record r is at r * stride.
    const size_t stride = size_t(rs_.columns_) + 1;

    int16_t actionType = 0;
    // Runs what buildRelated has left for the current record, so buildRelated must come first for
    // each record.
    auto runRelated = [&] {
        for (size_t i = 0; i < rs_.relatedTables_.size(); ++i) {
            if (rs_.relatedTables_[i].Statement.isEmpty()) continue;
            log(connection, QStringLiteral("]POST RELATED=>") + rs_.relatedTables_[i].Statement, 0,
                kInternalPostContext);
            executeStatement(connection, relatedPosts_[i]);
        }
    };

    try {
        actionType = 0;
        for (int32_t r = 0; r < rs_.heldRecCount_; ++r) {
            if (!(rs_.stateAt(r) & dbRecordStateDeleted)) continue;
            rs_.recNo_ = r;
            const PostStatement sql = buildDelete(key);
            logStatement(connection, "]POST=>", sql, kInternalPostContext);
            // Listed before it is run, so a statement that fails is the last one in the list.
            appendLastPost(sql);
            executeStatement(connection, sql);
        }
        actionType = 2;
        // One statement filled anew for each record, its storage kept from one to the next.
        PostStatement update;
        const std::function<void(PostStatement&)> keyConditions = [&](PostStatement& s) {
            appendKeyConditions(s, key);
        };
        std::optional<UpdateColumns> mainColumns;  // found at the first edited record
        for (int32_t r = 0; r < rs_.heldRecCount_; ++r) {
            if (!(rs_.stateAt(r) & dbRecordStateEdited)) continue;
            rs_.recNo_ = r;
            if (!mainColumns) mainColumns = updateColumns(key.mainTable);
            buildUpdate(update, *mainColumns, keyConditions);
            buildRelated([&](const DBRelatedTable& related) {
                return buildUpdate(related.TableName,
                                   [&](PostStatement& s) { appendRelatedKeyConditions(s, related, key); });
            });
            // An unchanged record is neither listed nor run, though its related tables may still
            // have something to write.
            if (!update.isEmpty()) {
                appendLastPost(update);
                logStatement(connection, "]POST=>", update, kInternalPostContext);
                executeStatement(connection, update);
            }
            runRelated();
        }
        actionType = 1;
        for (int32_t r = 0; r < rs_.heldRecCount_; ++r) {
            if (!(rs_.stateAt(r) & dbRecordStateNew)) continue;
            rs_.recNo_ = r;
            const PostStatement sql = buildInsert(key.mainTable, true, true);
            buildRelated(
                [&](const DBRelatedTable& related) { return buildInsert(related.TableName, true, true); });
            // Unlike an empty update, an empty insert is listed, and takes a blank slot.
            appendLastPost(sql);
            if (sql.isEmpty()) {
                log(connection, QStringLiteral("]POST=> -- no insert --"), 1, kInternalPostContext);
            } else {
                logStatement(connection, "]POST=>", sql, kInternalPostContext);
                executeStatement(connection, sql);
            }
            runRelated();
        }
    } catch (const corvalt::Error& e) {
        int32_t number = e.number();
        QString description = e.description();
        if (WithTransaction) {
            // A failing rollback is swallowed, so that the statement's own error is the one
            // reported.
            try {
                connection->RollbackTrans();
            } catch (...) {
            }
        }
        // A record whose delete failed goes back to unmodified. The range is tested because the
        // state cell is written by its position in the matrix.
        if (actionType == 0 && rs_.recNo_ >= 0 && rs_.recNo_ < rs_.heldRecCount_) {
            rs_.matrix_.set(size_t(rs_.recNo_) * stride, Value(int32_t(dbRecordStateUnmodified)));
        }
        const auto listeners = rs_.liveListeners();
        // Without a listener to decide, a failed statement is raised.
        if (listeners.empty()) throw corvalt::Error(number, QStringLiteral("Stravon::Post"), description);
        for (const auto& l : listeners) {
            int32_t r = rs_.recNo_;
            int16_t action = actionType;
            QString fieldName;
            bool raise = true;
            l->PostError(r, action, fieldName, number, description, raise);
            if (raise) throw corvalt::Error(number, QStringLiteral("Stravon::Post"), description);
        }
        // All listeners have silenced the error, so the post ends without a throw; the records are
        // not marked as posted and updatePending_ is left as it was.
        return;
    }

    // Cuts the list to what was run: three statements give a length of 4, with slot 0 blank.
    lastPostSize_ = size_t(lastPostCount_) + 1;
    // Only a commit made here proves the rows stored. Without it the records keep their states
    // until SetPostToConnectionOK marks them.
    if (WithTransaction) {
        try {
            connection->CommitTrans();
        } catch (...) {
            try {
                connection->RollbackTrans();
            } catch (...) {
            }
            throw;
        }
        for (int32_t r = 0; r < rs_.heldRecCount_; ++r) rs_.markPosted(r);
    }
    rs_.updatePending_ = false;
    rs_.recNo_ = savedRecNo;
}

// For a caller who posted with WithTransaction false and has committed the transaction himself:
// does the marking that InternalPost leaves out in that case.
void DBRecordsetPostWriter::SetPostToConnectionOK() {
    for (int32_t r = 0; r < rs_.heldRecCount_; ++r) rs_.markPosted(r);
    rs_.updatePending_ = false;
}

void DBRecordsetPostWriter::SetPostSuccesful() {
    rs_.updatePending_ = false;
    for (int32_t r = 0; r < rs_.heldRecCount_; ++r) {
        const int32_t s = rs_.stateAt(r);
        // The whole state is compared, not single bits, so a record that also carries another
        // mark, such as deleted, is left alone.
        if (s == dbRecordStateEdited || s == dbRecordStateNew) {
            rs_.SetRecordState(r, dbRecordStateUnmodified);
            rs_.takeUpPostedValues(r);
        }
    }
}

// ---------------------------------------------------------------------------
// Literals and related tables

QString DBRecordsetPostWriter::EscFldValue(int32_t aRecNo, const Value& IdxOrFieldName) {
    const DBField* f = rs_.fieldByIndexOrName(IdxOrFieldName);
    return f->ValueLiteral(rs_.CheckedMatrixValue(aRecNo, f->index32()));
}

QString DBRecordsetPostWriter::EscFldOrigValue(int32_t aRecNo, const Value& IdxOrFieldName) {
    const DBField* f = rs_.fieldByIndexOrName(IdxOrFieldName);
    return f->ValueLiteral(rs_.GetFldOrigValue(aRecNo, f->index32()));
}

QString DBRecordsetPostWriter::EscFldChanges(int32_t aRecNo, const Value& IdxOrFieldName) {
    // Compares the two literals and not the values, so a difference that the field's way of
    // writing does not show is no change. An unchanged field gives an empty text.
    const QString now = EscFldValue(aRecNo, IdxOrFieldName);
    return now != EscFldOrigValue(aRecNo, IdxOrFieldName) ? now : QString();
}

QString DBRecordsetPostWriter::EscapeValue(const Value& IdxOrFieldName, const Value& aValue) {
    return rs_.fieldByIndexOrName(IdxOrFieldName)->ValueLiteral(aValue);
}

// Registers a second table to be written with each record and moves the named fields to it. From
// then on belongsTo leaves those fields out of the main table's statements, so the call must come
// before a post.
void DBRecordsetPostWriter::AddRelatedTable(const QString& aRelatedTableName,
                                            const QString& aRelatedPKFldsName,
                                            const QString& aRelatedFldsName, bool WithDelete) {
    rs_.relatedTables_.push_back(DBRelatedTable{aRelatedTableName, aRelatedPKFldsName,
                                                WithDelete ? QStringLiteral("1") : QString(), QString()});
    auto assign = [&](const QString& list) {
        for (const QString& name : list.split(QLatin1Char(';'))) {
            // A name with no field is passed over without an error.
            if (DBField* f = rs_.fields_->find(name)) f->setTableName(aRelatedTableName);
        }
    };
    assign(aRelatedPKFldsName);
    if (!aRelatedFldsName.isEmpty()) assign(aRelatedFldsName);
}

}  // namespace stravon

// The post writer of a record set (DBRecordset, which owns one): turns the record
// states into INSERT, UPDATE and DELETE statements for the base table (and the
// registered related tables), one record at a time from Update and Delete, or as a
// batch from Post and PostToConnection; runs them prepared, one form per shape, through
// the month's door; keeps the last batch's statement list; and, for a watched record
// set, the watch of the row as shown.
#pragma once

#include <QHash>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "data/DBRecordset.h"
#include "data/DBRecordsetCells.h"
#include "platform/value/Value.h"

namespace stravon {

namespace engine {
class Engine;
class PreparedStatement;
}  // namespace engine

class DBConnection;
class DBError;
class DBField;

class DBRecordsetPostWriter {
public:
    explicit DBRecordsetPostWriter(DBRecordset& rs) : rs_(rs) {}
    DBRecordsetPostWriter(const DBRecordsetPostWriter&) = delete;
    DBRecordsetPostWriter& operator=(const DBRecordsetPostWriter&) = delete;

    // The record set's post members (DBRecordset.h tells what each does).
    void Update();
    void Post();
    void PostToConnection(const std::shared_ptr<DBConnection>& aConnection, bool WithTransaction);
    void SetPostToConnectionOK();
    void SetPostSuccesful();
    std::vector<QString> LastPostStatements() const;
    QString EscFldValue(int32_t aRecNo, const corvalt::Value& IdxOrFieldName);
    QString EscFldOrigValue(int32_t aRecNo, const corvalt::Value& IdxOrFieldName);
    QString EscFldChanges(int32_t aRecNo, const corvalt::Value& IdxOrFieldName);
    QString EscapeValue(const corvalt::Value& IdxOrFieldName, const corvalt::Value& aValue);
    void AddRelatedTable(const QString& aRelatedTableName, const QString& aRelatedPKFldsName,
                         const QString& aRelatedFldsName, bool WithDelete);
    DBRecordset::ShownRow CheckShownRow();
    void AcceptShownRowChange();
    QString PostTable() const;

    struct KeyInfo {
        QString mainTable;
        std::vector<DBField*> keys;
        // What comes before each key's value in the conditions: " Id=", " AND Luna=".
        std::vector<QString> conditions;
    };
    bool findMainKey(KeyInfo& key) const;
    std::shared_ptr<DBError> PostCurrentRecNo();

private:
    // The watch of a watched record set's post (setWatched).
    struct StoredRow {
        bool found = false;
        std::vector<std::pair<int32_t, corvalt::Value>> cells;  // field column, value
    };
    StoredRow readStoredRow(const std::shared_ptr<DBConnection>& connection, const KeyInfo& key,
                            bool lock) const;
    // Whether `now` differs from the row as shown (or as accepted) in any column.
    bool changedSinceShown(const StoredRow& now) const;
    void takeUpStoredRow(const StoredRow& now);
    void postWatchedChange(const std::shared_ptr<DBConnection>& connection, const KeyInfo& key);
    StoredRow lastFound_;  // the row as CheckShownRow last found it
    int32_t lastFoundRec_ = -1;
    StoredRow accepted_;  // the row the next post may write over
    int32_t acceptedRec_ = -1;
    void InternalPost(const std::shared_ptr<DBConnection>& connection, bool WithTransaction);
    // A statement of the post as it runs: its shape, the statement with "?" in the place
    // of each value it binds (one prepared form per shape, reused from row to row), where
    // each of those "?" stands (`marks`) and the values bound there. The text the log and
    // the statement list receive is composed from them only when read: each value written
    // back as the literal it stands for (composeText).
    struct PostStatement {
        QString shape;
        std::vector<qsizetype> marks;
        std::vector<corvalt::Value> values;
        bool isEmpty() const { return shape.isEmpty(); }
        template <class Text>
        void append(const Text& part) {
            if (shape.isEmpty()) {
                // reserve reallocates when asked for no more than the capacity there is.
                if (shape.capacity() < 128) shape.reserve(128);
                if (values.capacity() == 0) values.reserve(8);
                if (marks.capacity() == 0) marks.reserve(8);
            }
            shape += part;
        }
        // `value` as `field` writes it (DBField::ValueLiteral).
        void appendValue(const DBField& field, corvalt::Value value);
        void appendConditions(const PostStatement& conditions);
        QString text() const { return composeText(shape, marks.data(), marks.size(), values.data()); }
        // Empty again, keeping the storage of the shape and the values.
        void clear() {
            shape.resize(0);
            marks.clear();
            values.clear();
        }
    };
    // The text of a statement: `shape` with the literal of values[i] at marks[i].
    static QString composeText(const QString& shape, const qsizetype* marks, size_t count,
                               const corvalt::Value* values);
    // The main-table statements of a batch, kept to be composed when LastPostStatements
    // reads them: a run of statements of one shape (or of empty ones) in a row shares one
    // entry, their values one after the other from firstValue on.
    struct ListedShape {
        QString shape;
        std::vector<qsizetype> marks;
    };
    struct ListedRun {
        std::shared_ptr<const ListedShape> shape;  // none for empty statements
        size_t firstValue = 0;                     // in lastPostValues_
        size_t count = 0;
    };
    void appendKeyConditions(PostStatement& s, const KeyInfo& key) const;
    void appendRelatedKeyConditions(PostStatement& s, const DBRelatedTable& related,
                                    const KeyInfo& key) const;
    PostStatement buildDelete(const KeyInfo& key) const;
    // The columns an UPDATE of one table may assign, with what comes before the value of
    // each, as the first assignment and as a later one ("  Suma=", ", Suma=").
    struct UpdateColumns {
        QString head;  // "UPDATE T SET"
        struct Column {
            const DBField* field;
            int32_t col;
            QString first, next;
        };
        std::vector<Column> columns;
    };
    UpdateColumns updateColumns(const QString& table) const;
    PostStatement buildUpdate(const QString& table, const std::function<void(PostStatement&)>& where) const;
    void buildUpdate(PostStatement& s, const UpdateColumns& table,
                     const std::function<void(PostStatement&)>& where) const;
    PostStatement buildInsert(const QString& table, bool withNull, bool withAutoincrement) const;
    bool belongsTo(const DBField& field, const QString& table) const;
    // Runs one statement of the post; the rows it met (-1 where the engine does not say).
    long executeStatement(const std::shared_ptr<DBConnection>& connection, const PostStatement& statement);
    // Builds the statement of each related table for the record being posted.
    void buildRelated(const std::function<PostStatement(const DBRelatedTable&)>& build);
    // The prepared forms of the post's statement shapes, on one engine session (kept
    // alive with them).
    QHash<QString, std::shared_ptr<engine::PreparedStatement>> postStatements_;
    std::shared_ptr<engine::Engine> postSession_;
    QString lastPostShape_;
    QString lastPostWritten_;  // the month door's table lastPostShape_ writes (data/WriteDoor.h)
    std::shared_ptr<engine::PreparedStatement> lastPostStatement_;
    std::vector<PostStatement> relatedPosts_;  // beside relatedTables_, for the record being posted
    void log(const std::shared_ptr<DBConnection>& connection, const QString& text, int level,
             const char* context) const;
    // Logs `prefix` + the statement's text at debug level.
    void logStatement(const std::shared_ptr<DBConnection>& connection, const char* prefix,
                      const PostStatement& statement, const char* context) const;
    std::shared_ptr<DBError> offerPostError(const std::shared_ptr<DBError>& error, int32_t recNo,
                                            int16_t actionType);
    void appendLastPost(const PostStatement& statement);

    // The last batch's statement list: its entries after the empty first one, the values
    // they bind, and the length of the list (it grows by a stretch at a time and is cut
    // to its entries when the batch passes).
    std::vector<ListedRun> lastPost_;
    DBRecordsetCells lastPostValues_;
    size_t lastPostSize_ = 0;
    mutable std::vector<QString> lastPostTexts_;  // composed at the first reading
    mutable bool lastPostComposed_ = false;
    int32_t lastPostCount_ = 0;
    bool lastPostSet_ = false;

    DBRecordset& rs_;
};

}  // namespace stravon

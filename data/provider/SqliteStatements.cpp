// The SQLite engine: statements run from their text, and prepared statements with
// their values.
#include "data/provider/SqliteEngineImpl.h"

#include <sqlite3.h>

#include <cmath>
#include <cstring>

#include "platform/value/Decimal.h"

namespace stravon::engine::sqlite {

namespace {

// True when the one statement `sql` (as SQLite prepared it) begins with CREATE, ALTER or
// DROP, after blanks and comments: what tells the tables read before to be read again.
// Only its first word is read; a CREATE TABLE of the schema runs to tens of thousands
// of characters.
bool startsSchemaChange(const char* sql) {
    if (!sql) return false;
    const char* p = sql;
    for (;;) {
        while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\f' || *p == '\v') ++p;
        if (p[0] == '-' && p[1] == '-') {
            while (*p && *p != '\n') ++p;
        } else if (p[0] == '/' && p[1] == '*') {
            p += 2;
            while (*p && !(p[0] == '*' && p[1] == '/')) ++p;
            if (*p) p += 2;
        } else {
            break;
        }
    }
    const char* word = p;
    while ((*p >= 'A' && *p <= 'Z') || (*p >= 'a' && *p <= 'z') || (*p >= '0' && *p <= '9') || *p == '_' ||
           *p == '$' || static_cast<unsigned char>(*p) >= 0x80)
        ++p;
    const int length = int(p - word);
    for (const char* keyword : {"CREATE", "ALTER", "DROP"})
        if (int(std::strlen(keyword)) == length && sqlite3_strnicmp(word, keyword, length) == 0) return true;
    return false;
}

}  // namespace

// ---- Prepared statements ----------------------------------------------------------

SqlitePrepared::~SqlitePrepared() {
    release();
}

void SqlitePrepared::release() {
    if (engine_) {
        engine_->detachCursorsOn(stmt_);
        engine_->unregisterPrepared(this);
        engine_ = nullptr;
    }
    sqlite3_finalize(stmt_);
    stmt_ = nullptr;
}

std::unique_ptr<ResultCursor> SqlitePrepared::execute(const std::vector<Value>& values, long* rowsAffected) {
    if (!engine_)
        throw EngineError(sqliteErrorNumber(SQLITE_MISUSE), source(),
                          QStringLiteral("The SQLite session of the prepared statement is closed."),
                          QStringLiteral("08003"));
    return engine_->runPrepared(stmt_, schemaChanging_, values, rowsAffected);
}

std::unique_ptr<ResultCursor> SqlitePrepared::executeForward(const std::vector<Value>& values, int chunkRows) {
    if (!engine_ || sqlite3_column_count(stmt_) == 0 || !sqlite3_stmt_readonly(stmt_)) return execute(values, nullptr);
    return engine_->runForward(stmt_, values, chunkRows);
}

std::unique_ptr<PreparedStatement> SqliteEngine::prepare(const QString& sql) {
    prepareForWork();
    const QByteArray utf8 = sql.toUtf8();
    sqlite3_stmt* stmt = nullptr;
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v3(db_, utf8.constData(), int(utf8.size()), SQLITE_PREPARE_PERSISTENT,
                                      &stmt, &tail);
    if (rc != SQLITE_OK) throw error(rc);
    if (!stmt)
        throw EngineError(sqliteErrorNumber(SQLITE_MISUSE), source(),
                          QStringLiteral("There is no statement to prepare."), QStringLiteral("42601"));
    auto finalizeAndThrow = [&](const QString& message) {
        sqlite3_finalize(stmt);
        throw EngineError(sqliteErrorNumber(SQLITE_MISUSE), source(), message, QStringLiteral("42601"));
    };
    const QString rest = QString::fromUtf8(tail, int(utf8.constData() + utf8.size() - tail)).trimmed();
    if (!rest.isEmpty() && rest != QLatin1String(";"))
        finalizeAndThrow(QStringLiteral("A prepared statement holds one statement only."));
    const int markers = int(placeholderPositions(sql).size());
    if (markers != sqlite3_bind_parameter_count(stmt))
        finalizeAndThrow(QStringLiteral("A prepared statement marks its values with \"?\" only."));
    const bool schemaChanging = !sqlite3_stmt_readonly(stmt) && detail::changesSchema(sql);
    auto prepared = std::make_unique<SqlitePrepared>(this, stmt, schemaChanging);
    prepared_.push_back(prepared.get());
    return prepared;
}

namespace {

// A double (a single) binds as the number of its literal text without writing the text:
// its first 15 (7) digits as the text rounds them, a whole number where the text has
// neither a point nor an exponent, else the double nearest to the digits, which is what
// reading the text gives. False where the digits are not found so (the text decides).
bool bindLiteralNumber(sqlite3_stmt* stmt, int position, const Value& value, int& rc) {
    const bool single = value.type() == Value::Type::Single;
    const double d = single ? double(value.toSingle()) : value.toDouble();
    if (!std::isfinite(d)) return false;
    if (d == 0) {
        rc = sqlite3_bind_int64(stmt, position, 0);
        return true;
    }
    const int significant = single ? 7 : 15;
    corvalt::Dec digits;
    if (!corvalt::Dec::shortDouble(d, significant, digits) &&
        !corvalt::Dec::roundedDouble(d, significant, corvalt::Dec::Ties::ToEven, digits))
        return false;
    int count = 0;
    for (corvalt::Dec::int128 m = digits.mantissa(); m != 0; m /= 10) ++count;
    // The place of the first digit: the text has an exponent from `significant` on and below -4.
    const int exponent = count - 1 - digits.scale();
    if (exponent >= significant || exponent < -4 || digits.scale() > 0)
        rc = sqlite3_bind_double(stmt, position, digits.toDouble());
    else
        rc = sqlite3_bind_int64(stmt, position, int64_t(digits.mantissa()));
    return true;
}

}  // namespace

void SqliteEngine::bindValues(sqlite3_stmt* stmt, const std::vector<Value>& values) {
    const int count = sqlite3_bind_parameter_count(stmt);
    if (int(values.size()) != count)
        throw EngineError(sqliteErrorNumber(SQLITE_RANGE), source(),
                          QStringLiteral("The statement takes %1 values, %2 were given.").arg(count).arg(values.size()),
                          QStringLiteral("07001"));
    for (int i = 0; i < count; ++i) {
        const Value& value = values[size_t(i)];
        // Whole numbers and amounts bind as the number their literal text stands for,
        // without writing the text: an amount with a fraction is the double nearest
        // to its decimal value, which is what reading its text back gives.
        if (value.type() == Value::Type::Integer || value.type() == Value::Type::Long) {
            const int rc = sqlite3_bind_int64(stmt, i + 1, value.toInt32());
            if (rc != SQLITE_OK) throw error(rc);
            continue;
        }
        if (value.type() == Value::Type::Currency) {
            constexpr int64_t kExact = int64_t(1) << 53;
            const int64_t raw = value.toCurrency().raw();
            if (raw % corvalt::Currency::Scale == 0 || (raw > -kExact && raw < kExact)) {
                const int rc =
                    raw % corvalt::Currency::Scale == 0
                        ? sqlite3_bind_int64(stmt, i + 1, raw / corvalt::Currency::Scale)
                        : sqlite3_bind_double(stmt, i + 1, double(raw) / double(corvalt::Currency::Scale));
                if (rc != SQLITE_OK) throw error(rc);
                continue;
            }
        }
        if (value.type() == Value::Type::Double || value.type() == Value::Type::Single) {
            int rc = SQLITE_OK;
            if (bindLiteralNumber(stmt, i + 1, value, rc)) {
                if (rc != SQLITE_OK) throw error(rc);
                continue;
            }
        }
        const BoundValue b = describeBound(value);
        int rc = SQLITE_OK;
        switch (b.kind) {
            case BoundValue::Kind::Null:
                rc = sqlite3_bind_null(stmt, i + 1);
                break;
            case BoundValue::Kind::Integer: {
                bool ok = false;
                const qlonglong v = b.text.toLongLong(&ok);
                rc = ok ? sqlite3_bind_int64(stmt, i + 1, v) : sqlite3_bind_double(stmt, i + 1, b.text.toDouble());
                break;
            }
            case BoundValue::Kind::Number:
                // The value the literal text stands for, as the text statement would store it.
                rc = sqlite3_bind_double(stmt, i + 1, b.text.toDouble());
                break;
            case BoundValue::Kind::Text: {
                const QByteArray utf8 = b.text.toUtf8();
                rc = sqlite3_bind_text(stmt, i + 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
                break;
            }
        }
        if (rc != SQLITE_OK) throw error(rc);
    }
}

std::unique_ptr<ResultCursor> SqliteEngine::runPrepared(sqlite3_stmt* stmt, bool schemaChanging,
                                                        const std::vector<Value>& values, long* rowsAffected) {
    prepareForWork();  // a cursor still reading this statement reads ahead and resets it
    sqlite3_reset(stmt);
    bindValues(stmt, values);
    struct DdlMark {
        bool changed;
        uint64_t& generation;
        ~DdlMark() {
            if (changed) ++generation;
        }
    } ddlMark{schemaChanging, ddlGeneration_};
    int rc = sqlite3_step(stmt);
    endWait();
    if (sqlite3_column_count(stmt) == 0) {
        while (rc == SQLITE_ROW) rc = sqlite3_step(stmt);
        if (rc != SQLITE_DONE) {
            const EngineError e = error(rc);
            sqlite3_reset(stmt);
            throw e;
        }
        if (rowsAffected) *rowsAffected = sqlite3_changes(db_);
        sqlite3_reset(stmt);
        return std::make_unique<SqliteCursor>(this, nullptr, std::vector<ColumnInfo>{}, std::vector<Kind>{},
                                              false);
    }
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        const EngineError e = error(rc);
        sqlite3_reset(stmt);
        throw e;
    }
    if (rowsAffected) *rowsAffected = -1;
    return openCursor(stmt, rc == SQLITE_ROW, false);
}


std::unique_ptr<ResultCursor> SqliteEngine::execute(const QString& sql, long* rowsAffected) {
    prepareForWork();
    const QByteArray utf8 = sql.toUtf8();
    const char* tail = utf8.constData();
    const char* const end = tail + utf8.size();
    std::unique_ptr<ResultCursor> result;
    long changes = 0;
    bool schemaChanged = false;
    struct DdlMark {  // counts a schema change also when a later statement fails
        bool& changed;
        uint64_t& generation;
        ~DdlMark() {
            if (changed) ++generation;
        }
    } ddlMark{schemaChanged, ddlGeneration_};

    while (tail < end) {
        sqlite3_stmt* stmt = nullptr;
        const char* next = nullptr;
        int rc = sqlite3_prepare_v2(db_, tail, int(end - tail), &stmt, &next);
        if (rc != SQLITE_OK) throw error(rc);
        tail = next;
        if (!stmt) continue;  // blanks or a comment
        result.reset();       // only the last statement answers
        if (!schemaChanged && !sqlite3_stmt_readonly(stmt) && startsSchemaChange(sqlite3_sql(stmt)))
            schemaChanged = true;
        const int width = sqlite3_column_count(stmt);
        if (width == 0) {
            do rc = sqlite3_step(stmt);
            while (rc == SQLITE_ROW);
            endWait();
            if (rc != SQLITE_DONE) {
                const EngineError e = error(rc);
                sqlite3_finalize(stmt);
                throw e;
            }
            changes = sqlite3_changes(db_);
            sqlite3_finalize(stmt);
            continue;
        }
        rc = sqlite3_step(stmt);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
            const EngineError e = error(rc);
            sqlite3_finalize(stmt);
            throw e;
        }
        auto cursor = openCursor(stmt, rc == SQLITE_ROW, true);
        changes = -1;
        result = std::move(cursor);
    }
    if (!result)
        result = std::make_unique<SqliteCursor>(this, nullptr, std::vector<ColumnInfo>{}, std::vector<Kind>{},
                                                false);
    if (rowsAffected) *rowsAffected = changes;
    return result;
}

}  // namespace stravon::engine::sqlite

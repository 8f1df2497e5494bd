// The SQLite engine: the types of a result's columns and the reading of their values,
// the cursors over a statement's rows and the forward reading, in memory or through a
// temporary table.
#include "data/provider/SqliteEngineImpl.h"

#include "data/ExecutionSeam.h"

#include <QHash>

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

namespace stravon::engine::sqlite {

// Maps a declared column type ("VARCHAR(30)", "NUMERIC(18,4)", "INTEGER" ...) to the ADO
// type and the way its values are read. Names outside the list follow SQLite's own
// affinity rules; an empty declaration gives Kind::Dynamic.
TypeInfo mapDeclaredType(const QString& declared) {
    QString decl = declared.simplified().toUpper();
    if (decl.isEmpty()) return {};
    int args[2] = {-1, -1};
    const qsizetype open = decl.indexOf(QLatin1Char('('));
    if (open >= 0) {
        const qsizetype close = decl.indexOf(QLatin1Char(')'), open);
        const QStringList parts =
            decl.mid(open + 1, close < 0 ? -1 : close - open - 1).split(QLatin1Char(','));
        for (int i = 0; i < 2 && i < parts.size(); ++i) {
            bool ok = false;
            const int v = parts[i].trimmed().toInt(&ok);
            if (ok) args[i] = v;
        }
        decl = (decl.left(open) + (close < 0 ? QString() : decl.mid(close + 1))).simplified();
    }
    auto is = [&](std::initializer_list<const char*> names) {
        for (const char* n : names)
            if (decl == QLatin1String(n)) return true;
        return false;
    };
    auto text = [&](int ado) {
        const int n = std::max(args[0], 0);
        return TypeInfo{ado, Kind::Text, n, n, 0};
    };
    if (is({"SMALLINT", "INT2"})) return {adSmallInt, Kind::Int16, 2, 5, 0};
    if (is({"TINYINT"})) return {adTinyInt, Kind::Int16, 1, 3, 0};
    if (is({"INT", "INTEGER", "MEDIUMINT", "INT4"})) return {adInteger, Kind::Int32, 4, 10, 0};
    if (is({"BIGINT", "INT8", "UNSIGNED BIG INT"})) return {adBigInt, Kind::Int64, 8, 19, 0};
    if (is({"REAL", "FLOAT", "DOUBLE", "DOUBLE PRECISION", "FLOAT8"}))
        return {adDouble, Kind::Double, 8, 15, 0};
    if (is({"FLOAT4"})) return {adSingle, Kind::Single, 4, 7, 0};
    if (is({"NUMERIC", "DECIMAL", "DEC"})) {
        const int precision = std::max(args[0], 0);
        const int scale = std::max(args[1], 0);
        return {adNumeric, scale > 4 ? Kind::NumericDouble : Kind::Currency, 19, precision, scale};
    }
    if (is({"MONEY"})) return {adCurrency, Kind::Currency, 8, 19, 4};
    if (is({"CHAR", "CHARACTER", "NCHAR", "NATIVE CHARACTER"})) {
        TypeInfo t = text(adChar);
        if (args[0] < 0) t.size = t.precision = 1;
        return t;
    }
    if (is({"VARCHAR", "CHARACTER VARYING", "VARYING CHARACTER", "NVARCHAR", "VARCHAR2", "TEXT", "CLOB"}))
        return text(adVarChar);
    if (is({"DATE"})) return {adDBDate, Kind::DateTime, 10, 10, 0};
    if (is({"TIME"})) return {adDBTime, Kind::Time, 8, 8, 0};
    if (is({"TIMESTAMP", "DATETIME", "TIMESTAMPTZ", "TIMESTAMP WITH TIME ZONE",
            "TIMESTAMP WITHOUT TIME ZONE"}))
        return {adDBTimeStamp, Kind::DateTime, 19, 19, 0};
    if (is({"BOOLEAN", "BOOL", "BIT"})) return {adBoolean, Kind::Boolean, 2, 2, 0};
    if (is({"BLOB", "BYTEA", "VARBINARY", "BINARY"})) {
        const int n = std::max(args[0], 0);
        return {adLongVarBinary, Kind::Blob, n, n, 0};
    }
    // SQLite's affinity rules, in their order.
    if (decl.contains(QLatin1String("INT"))) return {adInteger, Kind::Int32, 4, 10, 0};
    if (decl.contains(QLatin1String("CHAR")) || decl.contains(QLatin1String("CLOB")) ||
        decl.contains(QLatin1String("TEXT")))
        return text(adVarChar);
    if (decl.contains(QLatin1String("BLOB"))) return {adLongVarBinary, Kind::Blob, 0, 0, 0};
    if (decl.contains(QLatin1String("REAL")) || decl.contains(QLatin1String("FLOA")) ||
        decl.contains(QLatin1String("DOUB")))
        return {adDouble, Kind::Double, 8, 15, 0};
    return {adNumeric, Kind::Currency, 19, std::max(args[0], 0), std::max(args[1], 0)};
}

namespace {

// The type of an expression column, from the storage class of its first value.
TypeInfo typeFromStorage(sqlite3_stmt* stmt, int col, bool haveRow) {
    TypeInfo t;  // adVariant, dynamic
    if (!haveRow) return t;
    switch (sqlite3_column_type(stmt, col)) {
        case SQLITE_INTEGER: {
            const sqlite3_int64 v = sqlite3_column_int64(stmt, col);
            if (v >= INT32_MIN && v <= INT32_MAX)
                t.adoType = adInteger, t.size = 4, t.precision = 10;
            else
                t.adoType = adBigInt, t.size = 8, t.precision = 19;
            break;
        }
        case SQLITE_FLOAT:
            t.adoType = adDouble, t.size = 8, t.precision = 15;
            break;
        case SQLITE_TEXT:
            t.adoType = adVarChar;
            break;
        case SQLITE_BLOB:
            t.adoType = adLongVarBinary;
            break;
        default:
            break;
    }
    return t;
}

Value textValue(sqlite3_stmt* stmt, int col) {
    const char* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
    return Value(QString::fromUtf8(p, sqlite3_column_bytes(stmt, col)));
}

Value dynamicValue(sqlite3_stmt* stmt, int col) {
    switch (sqlite3_column_type(stmt, col)) {
        case SQLITE_INTEGER:
            return Value(int64_t(sqlite3_column_int64(stmt, col)));
        case SQLITE_FLOAT:
            return Value(sqlite3_column_double(stmt, col));
        case SQLITE_TEXT:
            return textValue(stmt, col);
        case SQLITE_BLOB: {
            const char* p = static_cast<const char*>(sqlite3_column_blob(stmt, col));
            return Value(std::static_pointer_cast<corvalt::ValueObject>(
                std::make_shared<Blob>(QByteArray(p, sqlite3_column_bytes(stmt, col)))));
        }
        default:
            return Value::null();
    }
}

Value currencyOrDouble(double v) {
    if (std::abs(v) < 9.2e14) return Value(corvalt::Currency::fromDouble(v));
    return Value(v);
}

Value convert(sqlite3_stmt* stmt, int col, Kind kind) {
    const int storage = sqlite3_column_type(stmt, col);
    if (storage == SQLITE_NULL) return Value::null();
    switch (kind) {
        case Kind::Int16:
        case Kind::Int32:
        case Kind::Int64:
            if (storage == SQLITE_INTEGER) {
                const sqlite3_int64 v = sqlite3_column_int64(stmt, col);
                if (kind == Kind::Int16 && v >= INT16_MIN && v <= INT16_MAX) return Value(int16_t(v));
                return Value(int64_t(v));
            }
            break;
        case Kind::Single:
            if (storage == SQLITE_INTEGER || storage == SQLITE_FLOAT)
                return Value(float(sqlite3_column_double(stmt, col)));
            break;
        case Kind::Double:
        case Kind::NumericDouble:
            if (storage == SQLITE_INTEGER || storage == SQLITE_FLOAT)
                return Value(sqlite3_column_double(stmt, col));
            break;
        case Kind::Currency:
            if (storage == SQLITE_INTEGER) {
                int64_t raw;
                if (!__builtin_mul_overflow(int64_t(sqlite3_column_int64(stmt, col)),
                                            corvalt::Currency::Scale, &raw))
                    return Value(corvalt::Currency::fromRaw(raw));
                return Value(sqlite3_column_double(stmt, col));
            }
            if (storage == SQLITE_FLOAT) return currencyOrDouble(sqlite3_column_double(stmt, col));
            if (storage == SQLITE_TEXT) {
                int64_t raw;
                const char* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
                if (detail::parseCurrency(p, size_t(sqlite3_column_bytes(stmt, col)), raw))
                    return Value(corvalt::Currency::fromRaw(raw));
            }
            break;
        case Kind::Boolean:
            if (storage == SQLITE_INTEGER) return Value(sqlite3_column_int64(stmt, col) != 0);
            if (storage == SQLITE_FLOAT) return Value(sqlite3_column_double(stmt, col) != 0.0);
            if (storage == SQLITE_TEXT) {
                const QByteArray t = QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(stmt, col)),
                                                sqlite3_column_bytes(stmt, col))
                                         .trimmed()
                                         .toLower();
                if (t == "true" || t == "t" || t == "1") return Value(true);
                if (t == "false" || t == "f" || t == "0") return Value(false);
            }
            break;
        case Kind::DateTime:
        case Kind::Time:
            if (storage == SQLITE_TEXT) {
                const char* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
                const size_t n = size_t(sqlite3_column_bytes(stmt, col));
                corvalt::Date d;
                if (detail::parseIsoDateTime(p, n, d) ||
                    (kind == Kind::Time && detail::parseIsoTime(p, n, d)))
                    return Value(d);
            }
            break;
        case Kind::Text:
            if (storage != SQLITE_BLOB) return textValue(stmt, col);
            break;
        case Kind::Blob:
        case Kind::Dynamic:
            break;
    }
    return dynamicValue(stmt, col);
}

}  // namespace

// ---- SqliteCursor ---------------------------------------------------------------

SqliteCursor::SqliteCursor(SqliteEngine* engine, sqlite3_stmt* stmt, std::vector<ColumnInfo> columns,
                           std::vector<Kind> kinds, bool haveRow, bool ownsStatement)
    : engine_(engine),
      stmt_(stmt),
      columns_(std::move(columns)),
      kinds_(std::move(kinds)),
      haveRow_(haveRow),
      ownsStatement_(ownsStatement) {
    if (!haveRow_) finalize();
}

SqliteCursor::~SqliteCursor() {
    close();
}

namespace {

// Delivers the value of column `col` as convert() reads it, the common kinds without a
// Value around them, to `out`: the held rows of a forward reading or a sink (SinkOut), each with the calls null, text, long32, real, currencyRaw, date and
// other (a Value). The column's value is read through its sqlite3_value, one call into
// the statement for each column (the session is used by one thread at a time).
template <class Out>
[[gnu::always_inline]] inline void deliverValue(sqlite3_stmt* stmt, int col, Kind kind, Out& out) {
    sqlite3_value* v = sqlite3_column_value(stmt, col);
    const int storage = sqlite3_value_type(v);
    if (storage == SQLITE_NULL) return out.null();
    switch (kind) {
        case Kind::Text:
            if (storage == SQLITE_TEXT) {
                const char* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
                return out.text(QString::fromUtf8(p, sqlite3_value_bytes(v)));
            }
            break;
        case Kind::Int32:
        case Kind::Int64:
            if (storage == SQLITE_INTEGER) {
                const sqlite3_int64 i = sqlite3_value_int64(v);
                if (i >= INT32_MIN && i <= INT32_MAX) return out.long32(int32_t(i));
            }
            break;
        case Kind::Double:
        case Kind::NumericDouble:
            if (storage == SQLITE_INTEGER || storage == SQLITE_FLOAT) return out.real(sqlite3_value_double(v));
            break;
        case Kind::Currency:
            if (storage == SQLITE_INTEGER) {
                int64_t raw;
                if (!__builtin_mul_overflow(int64_t(sqlite3_value_int64(v)), corvalt::Currency::Scale, &raw))
                    return out.currencyRaw(raw);
            } else if (storage == SQLITE_FLOAT) {
                const double d = sqlite3_value_double(v);
                if (std::abs(d) < 9.2e14) return out.currencyRaw(corvalt::Currency::fromDouble(d).raw());
            }
            break;
        case Kind::DateTime:
            if (storage == SQLITE_TEXT) {
                const char* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
                corvalt::Date d;
                if (detail::parseIsoDateTime(p, size_t(sqlite3_value_bytes(v)), d)) return out.date(d);
            }
            break;
        default:
            break;
    }
    out.other(convert(stmt, col, kind));
}

// The values as a sink takes them one at a time.
struct SinkOut {
    RowSink& sink;
    void null() { sink.addNull(); }
    void text(QString&& t) { sink.addText(std::move(t)); }
    void long32(int32_t v) { sink.addLong(v); }
    void real(double v) { sink.addDouble(v); }
    void currencyRaw(int64_t raw) { sink.addCurrencyRaw(raw); }
    void date(corvalt::Date d) { sink.addDate(d); }
    void other(Value&& v) { sink.add(std::move(v)); }
};

// The columns of a result as runs of neighbouring columns of one kind, so that the
// values of a run are read by a loop made for its kind.
struct KindRun {
    Kind kind;
    int first;
    int end;
};
std::vector<KindRun> kindRuns(const std::vector<Kind>& kinds) {
    std::vector<KindRun> runs;
    for (int i = 0; i < int(kinds.size()); ++i) {
        if (runs.empty() || runs.back().kind != kinds[size_t(i)])
            runs.push_back({kinds[size_t(i)], i, i + 1});
        else
            runs.back().end = i + 1;
    }
    return runs;
}

template <Kind K, class Out>
void deliverRun(sqlite3_stmt* stmt, int first, int end, Out& out) {
    for (int i = first; i < end; ++i) deliverValue(stmt, i, K, out);
}

// Delivers the values of the row a statement stands on, in column order, each read as
// its column's kind says.
template <class Out>
void deliverColumns(sqlite3_stmt* stmt, const std::vector<KindRun>& runs, Out& out) {
    for (const KindRun& r : runs) {
        switch (r.kind) {
            case Kind::Currency: deliverRun<Kind::Currency>(stmt, r.first, r.end, out); break;
            case Kind::Int32: deliverRun<Kind::Int32>(stmt, r.first, r.end, out); break;
            case Kind::Int64: deliverRun<Kind::Int64>(stmt, r.first, r.end, out); break;
            case Kind::Double: deliverRun<Kind::Double>(stmt, r.first, r.end, out); break;
            case Kind::DateTime: deliverRun<Kind::DateTime>(stmt, r.first, r.end, out); break;
            case Kind::Text: deliverRun<Kind::Text>(stmt, r.first, r.end, out); break;
            default:
                for (int i = r.first; i < r.end; ++i) deliverValue(stmt, i, r.kind, out);
                break;
        }
    }
}

// Delivers the row a statement stands on, each value read as its column's kind says.
void deliverRow(sqlite3_stmt* stmt, const std::vector<Kind>& kinds, RowSink& sink) {
    const int n = int(kinds.size());
    SinkOut out{sink};
    sink.beginRow();
    for (int i = 0; i < n; ++i) deliverValue(stmt, i, kinds[size_t(i)], out);
}

}  // namespace

void SqliteCursor::appendRow(RowSink& sink) {
    deliverRow(stmt_, kinds_, sink);
}

void SqliteCursor::step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return;
    haveRow_ = false;
    if (rc != SQLITE_DONE) pendingError_ = engine_->error(rc);
    finalize();
}

void SqliteCursor::finalize() {
    if (stmt_) {
        if (ownsStatement_)
            sqlite3_finalize(stmt_);
        else
            sqlite3_reset(stmt_);
        stmt_ = nullptr;
    }
    if (engine_) {
        engine_->unregisterCursor(this);
        engine_ = nullptr;
    }
}

int SqliteCursor::fetchRows(int n, RowSink& sink) {
    const size_t width = columns_.size();
    int count = 0;
    while ((n < 0 || count < n) && bufferPos_ < buffer_.size()) {
        sink.beginRow();
        for (size_t i = 0; i < width; ++i) sink.add(std::move(buffer_[bufferPos_ + i]));
        bufferPos_ += width;
        ++count;
    }
    if (bufferPos_ >= buffer_.size() && !buffer_.empty()) {
        buffer_.clear();
        buffer_.shrink_to_fit();
        bufferPos_ = 0;
    }
    if ((n < 0 || count < n) && haveRow_) {
        engine_->armDeadline();
        while (haveRow_ && (n < 0 || count < n)) {
            appendRow(sink);
            ++count;
            step();
        }
    }
    if (count == 0 && n != 0 && pendingError_) {
        EngineError e = *pendingError_;
        pendingError_.reset();
        throw e;
    }
    return count;
}

void SqliteCursor::close() {
    haveRow_ = false;
    buffer_.clear();
    bufferPos_ = 0;
    pendingError_.reset();
    finalize();
}

void SqliteCursor::detach() {
    if (haveRow_) {
        engine_->armDeadline();
        VectorSink sink(buffer_);
        while (haveRow_) {
            appendRow(sink);
            step();
        }
    }
    finalize();
}

// ---- The columns of a result --------------------------------------------------

namespace {

void applyType(const TypeInfo& t, ColumnInfo& c, Kind& kind) {
    c.adoType = t.adoType;
    c.definedSize = t.size;
    c.precision = t.precision;
    c.scale = t.scale;
    kind = t.kind;
}

}  // namespace

void SqliteColumns::describe(sqlite3_stmt* stmt, bool haveRow, bool kept, std::vector<ColumnInfo>& columns,
                             std::vector<Kind>& kinds) {
    std::vector<int> fromStorage;
    if (!kept) {
        describeAnew(stmt, haveRow, columns, kinds, fromStorage);
        return;
    }
    const int reprepares = sqlite3_stmt_status(stmt, SQLITE_STMTSTATUS_REPREPARE, 0);
    const auto known = described_.constFind(stmt);
    if (known != described_.cend() && known->ddlGeneration == engine_.ddlGeneration_ && known->reprepares == reprepares) {
        columns = known->columns;
        kinds = known->kinds;
        for (const int i : known->fromStorage)
            applyType(typeFromStorage(stmt, i, haveRow), columns[size_t(i)], kinds[size_t(i)]);
        return;
    }
    describeAnew(stmt, haveRow, columns, kinds, fromStorage);
    described_.insert(stmt, Described{engine_.ddlGeneration_, reprepares, columns, kinds, std::move(fromStorage)});
}

void SqliteColumns::describeAnew(sqlite3_stmt* stmt, bool haveRow, std::vector<ColumnInfo>& columns,
                                 std::vector<Kind>& kinds, std::vector<int>& fromStorage) {
    const int width = sqlite3_column_count(stmt);
    columns.assign(static_cast<size_t>(width), ColumnInfo{});
    kinds.assign(static_cast<size_t>(width), Kind::Dynamic);
    QHash<QString, std::shared_ptr<const TableInfo>> tablesOfStatement;
    int version = INT_MIN;
    for (int i = 0; i < width; ++i) {
        ColumnInfo& c = columns[size_t(i)];
        c.name = QString::fromUtf8(sqlite3_column_name(stmt, i));
        const char* decl = sqlite3_column_decltype(stmt, i);
        TypeInfo t = decl && *decl ? mapDeclaredType(QString::fromUtf8(decl)) : TypeInfo{};
        if (t.kind == Kind::Dynamic) {
            t = typeFromStorage(stmt, i, haveRow);
            fromStorage.push_back(i);
        }
        applyType(t, c, kinds[size_t(i)]);
        const char* table = sqlite3_column_table_name(stmt, i);
        const char* origin = sqlite3_column_origin_name(stmt, i);
        if (table && origin) {
            c.baseTable = QString::fromUtf8(table);
            c.baseColumn = QString::fromUtf8(origin);
            const QString schema = QString::fromUtf8(sqlite3_column_database_name(stmt, i));
            const QString key = schema + QLatin1Char('\x1f') + c.baseTable;
            auto known = tablesOfStatement.constFind(key);
            if (known == tablesOfStatement.cend()) {
                if (version == INT_MIN) version = engine_.catalogue_.schemaVersion();
                known = tablesOfStatement.insert(key, engine_.catalogue_.tableInfo(schema, c.baseTable, version));
            }
            if (const auto& info = *known) {
                const auto it = info->byFoldedName.constFind(c.baseColumn.toLower());
                if (it != info->byFoldedName.cend()) {
                    const TableColumn& tc = info->columns[size_t(*it)];
                    c.nullable = tc.nullable;
                    c.defaultText = tc.defaultText;
                    c.autoIncrement = tc.autoIncrement;
                }
            }
        }
    }
}


// ---- Forward reading ----------------------------------------------------------------

namespace {

// The rows of one statement, read to its end at the start of a forward reading and kept
// in memory, each value already in the form its column's kind gives it: one tag byte
// and the figure (none for a zero amount; a text kept beside them), or a Value for the
// rarer pairs of kind and storage. No statement stays open between fetches, and the
// rows are those of the moment the reading began, whatever the session or another one
// writes after it. A row goes to the sink whole (RowSink::addRow).
class HeldRows final {
public:
    // The tags of values kept beside the rows come last.
    enum Tag : unsigned char { Null, Long, Double, CurrencyRaw, CurrencyZero, Date, Text, Other };

    // The writing of one row, its values in column order as deliverValue hands them
    // over, from where the rows end; end() keeps it. The place it writes at is its own,
    // so that it stays in a register across the calls into the statement.
    class Row {
    public:
        // Room for `width` values: a tag and at most eight bytes of figure each.
        Row(HeldRows& held, size_t width) : held_(held) {
            held.room(width * (1 + sizeof(int64_t)));
            at_ = held.bytes_ + held.size_;
        }
        void end() { held_.size_ = size_t(at_ - held_.bytes_); }

        void null() { put(Null); }
        void text(QString&& text) {
            put(Text);
            held_.textBytes_ += sizeof(QString) + size_t(text.size()) * sizeof(QChar);
            held_.texts_.push_back(std::move(text));
        }
        void long32(int32_t v) { put(Long, v); }
        void real(double v) { put(Double, v); }
        void currencyRaw(int64_t raw) { raw == 0 ? put(CurrencyZero) : put(CurrencyRaw, raw); }
        void date(corvalt::Date d) { put(Date, d.serial()); }
        void other(Value&& value) {
            put(Other);
            held_.others_.push_back(std::move(value));
        }

    private:
        void put(Tag tag) { *at_++ = char(tag); }
        template <class T>
        void put(Tag tag, T v) {
            *at_ = char(tag);
            std::memcpy(at_ + 1, &v, sizeof v);
            at_ += 1 + sizeof v;
        }

        HeldRows& held_;
        char* at_;
    };

    // Hands the next `width` values over to the sink, as one row: written in the room
    // the sink gives (RowSink::rowRoom), else in a row of its own.
    void deliver(size_t width, RowSink& sink) {
        // Each tag's cell: its kind, and how many bytes of figure follow the tag, read
        // as the low bytes of eight (the storage keeps eight readable bytes past its end).
        static_assert(std::endian::native == std::endian::little);
        static constexpr uint8_t kType[] = {
            uint8_t(Value::Type::Null),     uint8_t(Value::Type::Long),     uint8_t(Value::Type::Double),
            uint8_t(Value::Type::Currency), uint8_t(Value::Type::Currency), uint8_t(Value::Type::Date),
            uint8_t(Value::Type::String),   RowCell::OtherValue};
        static constexpr uint8_t kBytes[] = {0, 4, 8, 8, 0, 8, 0, 0};
        static constexpr uint64_t kMask[] = {0, 0xFFFFFFFFu, ~uint64_t(0), ~uint64_t(0), 0, ~uint64_t(0), 0, 0};
        if (named_.size() < width) named_.resize(width);
        RowCell* const room = sink.rowRoom(width);
        if (!room && row_.size() < width) row_.resize(width, RowCell{});
        RowCell* const cells = room ? room : row_.data();
        uint32_t* named = named_.data();
        const size_t firstText = textPos_;
        const size_t firstOther = otherPos_;
        size_t texts = 0;
        size_t others = 0;
        const unsigned char* p = reinterpret_cast<const unsigned char*>(bytes_) + pos_;
        RowCell* cell = cells;
        for (size_t i = 0; i < width; ++i, ++cell) {
            const unsigned char tag = *p++;
            uint64_t figure;
            std::memcpy(&figure, p, sizeof figure);
            cell->u.raw = int64_t(figure & kMask[tag]);
            cell->type = kType[tag];
            p += kBytes[tag];
            if (tag >= Text) {
                cell->u.slot = uint32_t(tag == Text ? texts++ : others++);
                *named++ = uint32_t(i);
            }
        }
        pos_ = size_t(reinterpret_cast<const char*>(p) - bytes_);
        textPos_ += texts;
        otherPos_ += others;
        const RowCells row{cells,        width, named_.data(), size_t(named - named_.data()), texts_.data() + firstText,
                           others_.data() + firstOther};
        room ? sink.rowFilled(row) : sink.addRow(row);
    }

    HeldRows() = default;
    HeldRows(HeldRows&& o) noexcept
        : bytes_(std::exchange(o.bytes_, nullptr)),
          size_(std::exchange(o.size_, 0)),
          capacity_(std::exchange(o.capacity_, 0)),
          texts_(std::move(o.texts_)),
          textBytes_(std::exchange(o.textBytes_, 0)),
          others_(std::move(o.others_)),
          pos_(std::exchange(o.pos_, 0)),
          textPos_(std::exchange(o.textPos_, 0)),
          otherPos_(std::exchange(o.otherPos_, 0)) {}
    HeldRows(const HeldRows&) = delete;
    HeldRows& operator=(const HeldRows&) = delete;
    HeldRows& operator=(HeldRows&&) = delete;
    ~HeldRows() { std::free(bytes_); }

    // What the rows take in memory, near enough.
    int64_t size() const { return int64_t(size_ + textBytes_ + others_.size() * sizeof(Value)); }
    void clear() {
        std::free(bytes_);
        bytes_ = nullptr;
        size_ = capacity_ = 0;
        std::vector<QString>().swap(texts_);
        std::vector<Value>().swap(others_);
        textBytes_ = 0;
        pos_ = textPos_ = otherPos_ = 0;
        std::vector<RowCell>().swap(row_);
        std::vector<uint32_t>().swap(named_);
    }

private:
    // Room for n more bytes and eight more past them (read, never written, by deliver).
    // The storage grows by realloc, which moves a large block by remapping its pages
    // rather than copying them.
    void room(size_t n) {
        n += sizeof(uint64_t);
        if (size_ + n > capacity_) {
            const size_t capacity = std::max({capacity_ * 2, size_ + n, size_t(64) << 10});
            char* grown = static_cast<char*>(std::realloc(bytes_, capacity));
            if (!grown) throw std::bad_alloc();
            bytes_ = grown;
            capacity_ = capacity;
        }
    }

    char* bytes_ = nullptr;
    size_t size_ = 0;
    size_t capacity_ = 0;
    std::vector<QString> texts_;
    size_t textBytes_ = 0;
    std::vector<Value> others_;
    size_t pos_ = 0;
    size_t textPos_ = 0;
    size_t otherPos_ = 0;
    // The row being handed over.
    std::vector<RowCell> row_;
    std::vector<uint32_t> named_;
};

}  // namespace

// The rows of one statement for a forward reading: held in memory (HeldRows), or, for a
// result larger than the memory limit, copied as they were into a temporary table of
// the session (its columns have no type, so that every value keeps its storage class)
// and read a chunk at a time by row number. Either way, between fetches no statement of
// it stays open, so the session writes, commits and rolls back as it would without it.
// The table goes with the cursor.
class SqliteForwardCursor final : public ResultCursor {
public:
    SqliteForwardCursor(SqliteEngine* engine, QByteArray table, std::vector<ColumnInfo> columns,
                        std::vector<Kind> kinds, long rows)
        : engine_(engine),
          table_(std::move(table)),
          columns_(std::move(columns)),
          kinds_(std::move(kinds)),
          rows_(rows) {}
    SqliteForwardCursor(SqliteEngine* engine, HeldRows held, std::vector<ColumnInfo> columns,
                        std::vector<Kind> kinds, long rows)
        : engine_(engine),
          columns_(std::move(columns)),
          kinds_(std::move(kinds)),
          rows_(rows),
          held_(std::move(held)) {}
    ~SqliteForwardCursor() override { close(); }

    const std::vector<ColumnInfo>& columns() const override { return columns_; }
    bool atEnd() override { return delivered_ >= rows_; }
    int fetch(int n, std::vector<Value>& out) override {
        VectorSink sink(out);
        return fetchRows(n, sink);
    }
    int fetchRows(int n, RowSink& sink) override;
    void close() override;
    long knownRows() const override { return rows_; }
    // The session closes: nothing is left to read or to drop.
    void release() {
        if (read_) sqlite3_finalize(read_);
        read_ = nullptr;
        engine_ = nullptr;
        delivered_ = rows_;
        held_.clear();
    }

private:
    SqliteEngine* engine_;
    QByteArray table_;  // quoted; empty when the rows are held in memory
    std::vector<ColumnInfo> columns_;
    std::vector<Kind> kinds_;
    long rows_;
    long delivered_ = 0;
    sqlite3_stmt* read_ = nullptr;  // the next rows after a row number
    HeldRows held_;
};

int SqliteForwardCursor::fetchRows(int n, RowSink& sink) {
    if (n == 0 || atEnd() || !engine_) return 0;
    if (table_.isEmpty()) {
        int count = 0;
        while ((n < 0 || count < n) && delivered_ < rows_) {
            held_.deliver(kinds_.size(), sink);
            ++delivered_;
            ++count;
        }
        if (atEnd()) held_.clear();
        return count;
    }
    engine_->readyForWork();
    if (!read_) {
        const QByteArray sql = "SELECT * FROM temp." + table_ + " WHERE rowid > ?1 ORDER BY rowid LIMIT ?2";
        const int rc = sqlite3_prepare_v3(engine_->handle(), sql.constData(), int(sql.size()),
                                          SQLITE_PREPARE_PERSISTENT, &read_, nullptr);
        if (rc != SQLITE_OK) {
            read_ = nullptr;
            throw engine_->error(rc);
        }
    }
    sqlite3_bind_int64(read_, 1, delivered_);
    sqlite3_bind_int64(read_, 2, n < 0 ? -1 : n);
    int count = 0;
    int rc = SQLITE_OK;
    try {
        while ((rc = sqlite3_step(read_)) == SQLITE_ROW) {
            deliverRow(read_, kinds_, sink);
            ++count;
        }
    } catch (...) {
        sqlite3_reset(read_);
        throw;
    }
    if (rc != SQLITE_DONE) {
        const EngineError e = engine_->error(rc);
        sqlite3_reset(read_);
        throw e;
    }
    sqlite3_reset(read_);
    delivered_ += count;
    if (count == 0) delivered_ = rows_;  // the table lost rows: nothing more will come
    return count;
}

void SqliteForwardCursor::close() {
    if (read_) sqlite3_finalize(read_);
    read_ = nullptr;
    delivered_ = rows_;
    held_.clear();
    SqliteEngine* engine = engine_;
    if (!engine) return;
    engine_ = nullptr;
    engine->unregisterForward(this);
    if (table_.isEmpty()) return;
    try {
        engine->readyForWork();
        engine->runSimple(("DROP TABLE IF EXISTS temp." + table_).constData());
    } catch (const EngineError&) {
        // The table goes with the session at the latest.
    }
}

void SqliteForwardReader::releaseAll() {
    const std::vector<SqliteForwardCursor*> open = open_;
    for (SqliteForwardCursor* c : open) c->release();
    open_.clear();
}

void SqliteForwardReader::unregister(SqliteForwardCursor* c) {
    open_.erase(std::remove(open_.begin(), open_.end(), c), open_.end());
}

std::unique_ptr<ResultCursor> SqliteForwardReader::run(sqlite3_stmt* stmt, const std::vector<Value>& values,
                                                       int chunkRows) {
    engine_.prepareForWork();
    sqlite3_reset(stmt);
    // The statement runs to its end at once, its rows kept in memory while they fit.
    engine_.bindValues(stmt, values);
    HeldRows held;
    std::vector<ColumnInfo> columns;
    std::vector<Kind> kinds;
    long rows = 0;
    const int64_t limit = seam::ForwardMemoryLimit();
    bool fits = true;
    int rc = sqlite3_step(stmt);
    engine_.endWait();
    engine_.columns_.describe(stmt, rc == SQLITE_ROW, false, columns, kinds);
    const int width = int(kinds.size());
    const std::vector<KindRun> runs = kindRuns(kinds);
    try {
        for (; rc == SQLITE_ROW; rc = sqlite3_step(stmt)) {
            HeldRows::Row row(held, size_t(width));
            deliverColumns(stmt, runs, row);
            row.end();
            ++rows;
            if (held.size() > limit) {
                fits = false;
                break;
            }
        }
    } catch (...) {
        sqlite3_reset(stmt);
        throw;
    }
    if (fits && rc != SQLITE_DONE) {
        const EngineError e = engine_.error(rc);
        sqlite3_reset(stmt);
        throw e;
    }
    sqlite3_reset(stmt);
    if (fits) {
        auto cursor = std::make_unique<SqliteForwardCursor>(&engine_, std::move(held), std::move(columns),
                                                            std::move(kinds), rows);
        open_.push_back(cursor.get());
        return cursor;
    }
    held.clear();
    return runThroughTable(stmt, values, chunkRows);
}

// A result too large for memory: the statement runs again (it only reads) into a
// temporary table of the session.
std::unique_ptr<ResultCursor> SqliteForwardReader::runThroughTable(sqlite3_stmt* stmt,
                                                                   const std::vector<Value>& values, int) {
    engine_.prepareForWork();
    sqlite3_reset(stmt);
    std::vector<ColumnInfo> columns;
    std::vector<Kind> kinds;
    engine_.columns_.describe(stmt, false, false, columns, kinds);
    const QByteArray table = "\"corvalt_forward_" + QByteArray::number(qulonglong(++counter_)) + '"';
    QByteArray create = "CREATE TEMP TABLE " + table + " (";
    for (size_t i = 0; i < columns.size(); ++i) create += (i ? ", c" : "c") + QByteArray::number(qulonglong(i));
    create += ')';
    engine_.runSimple(create.constData());
    auto dropTable = [&] {
        try {
            engine_.runSimple(("DROP TABLE IF EXISTS temp." + table).constData());
        } catch (const EngineError&) {
        }
    };
    // The statement fills the table in its own order: row numbers 1, 2, ...
    const QByteArray insert = "INSERT INTO temp." + table + ' ' + QByteArray(sqlite3_sql(stmt));
    sqlite3_stmt* fill = nullptr;
    int rc = sqlite3_prepare_v2(engine_.db_, insert.constData(), int(insert.size()), &fill, nullptr);
    if (rc != SQLITE_OK) {
        const EngineError e = engine_.error(rc);
        dropTable();
        throw e;
    }
    try {
        engine_.bindValues(fill, values);
    } catch (...) {
        sqlite3_finalize(fill);
        dropTable();
        throw;
    }
    rc = sqlite3_step(fill);
    if (rc != SQLITE_DONE) {
        const EngineError e = engine_.error(rc);
        sqlite3_finalize(fill);
        dropTable();
        throw e;
    }
    const long rows = long(sqlite3_changes64(engine_.db_));
    sqlite3_finalize(fill);
    // An expression without a declared type is typed from its first value, as a cursor
    // on the statement itself types it.
    if (rows > 0 && std::find(kinds.begin(), kinds.end(), Kind::Dynamic) != kinds.end()) {
        const QByteArray sql = "SELECT * FROM temp." + table + " WHERE rowid = 1";
        sqlite3_stmt* first = nullptr;
        if (sqlite3_prepare_v2(engine_.db_, sql.constData(), int(sql.size()), &first, nullptr) == SQLITE_OK &&
            sqlite3_step(first) == SQLITE_ROW) {
            for (size_t i = 0; i < columns.size(); ++i) {
                if (kinds[i] != Kind::Dynamic) continue;
                const TypeInfo t = typeFromStorage(first, int(i), true);
                columns[i].adoType = t.adoType;
                columns[i].definedSize = t.size;
                columns[i].precision = t.precision;
                columns[i].scale = t.scale;
            }
        }
        sqlite3_finalize(first);
    }
    auto cursor = std::make_unique<SqliteForwardCursor>(&engine_, table, std::move(columns), std::move(kinds), rows);
    open_.push_back(cursor.get());
    return cursor;
}

}  // namespace stravon::engine::sqlite

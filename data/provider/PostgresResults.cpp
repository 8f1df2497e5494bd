// The PostgreSQL engine's results: the types of a result's columns and the reading of
// their values, the columns of a result described and the cursor over a result read
// whole.
#include "data/provider/PostgresEngineImpl.h"

#include <QHash>

#include <libpq-fe.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace stravon::engine::postgres {

// Turns libpq results into the provider's columns and typed values. A successful result with rows
// is first described: mapType picks each column's ADO type and reading kind, Speller restores the
// statement's spelling, and the catalogue supplies the base table's facts. The description is
// shared and can be handed back for a later result that still matches it. PgCursor then owns the
// PGresult and feeds rows through deliverRows to ValueDelivery, which remembers each column's last
// value and falls back on convert for what it does not keep. A cursor frees its result once its
// rows are read.
TypeInfo mapType(Oid type, int typmod) {
    auto text = [&](int ado) {
        // The server stores a declared length plus 4: varchar(50) arrives as 54 and gives 50,
        // while text arrives as -1 and gives 0, meaning no declared length.
        const int n = typmod >= 4 ? typmod - 4 : 0;
        return TypeInfo{ado, Kind::Text, n, n, 0};
    };
    switch (type) {
        case BOOLOID:
            return {adBoolean, Kind::Bool, 2, 2, 0};
        case BYTEAOID:
            return {adLongVarBinary, Kind::Bytea, 0, 0, 0};
        case CHAROID:
            return {adChar, Kind::Text, 1, 1, 0};
        case NAMEOID:
            return {adVarChar, Kind::Text, 63, 63, 0};
        case INT2OID:
            return {adSmallInt, Kind::Int16, 2, 5, 0};
        case INT4OID:
            return {adInteger, Kind::Int32, 4, 10, 0};
        case INT8OID:
        // An OID is an unsigned 32-bit number, so its upper half would not fit Int32; it is read
        // as 64 bits.
        case OIDOID:
            return {adBigInt, Kind::Int64, 8, 19, 0};
        case FLOAT4OID:
            return {adSingle, Kind::Float4, 4, 7, 0};
        case FLOAT8OID:
            return {adDouble, Kind::Float8, 8, 15, 0};
        case MONEYOID:
            return {adCurrency, Kind::Money, 8, 19, 4};
        case NUMERICOID: {
            int precision = 0, scale = 0;
            if (typmod >= 4) {
                // Precision sits in the upper 16 bits and scale in the lower, after the same
                // offset of 4: numeric(10,2) arrives as 655366, less 4 is 655362, which splits
                // into 10 and 2.
                precision = ((typmod - 4) >> 16) & 0xffff;
                scale = (typmod - 4) & 0xffff;
            }
            // Currency carries four decimals, so numeric(12,6) is read as a double and
            // numeric(10,2) as Currency. A numeric without a modifier has scale 0 here and is
            // tried as Currency too.
            return {adNumeric, scale > 4 ? Kind::NumericDouble : Kind::Currency, 19, precision, scale};
        }
        case BPCHAROID:
            return text(adChar);
        case VARCHAROID:
        case TEXTOID:
            return text(adVarChar);
        case DATEOID:
            return {adDBDate, Kind::DateTime, 10, 10, 0};
        case TIMEOID:
        case TIMETZOID:
            return {adDBTime, Kind::Time, 8, 8, 0};
        case TIMESTAMPOID:
        case TIMESTAMPTZOID:
            return {adDBTimeStamp, Kind::DateTime, 19, 19, 0};
        default:
            return {adVarChar, Kind::Text, 0, 0, 0};  // served as their text
    }
}

namespace {

Value doubleValue(const char* p, size_t n) {
    double d = 0;
    // from_chars ignores the locale and leaves d untouched when it finds no number, so such a text
    // gives 0.
    std::from_chars(p, p + n, d);
    return Value(d);
}

Value convert(const char* p, size_t n, Kind kind) {
    switch (kind) {
        case Kind::Bool:
            // The server writes booleans as t and f; an empty text reads as false.
            return Value(n > 0 && p[0] == 't');
        case Kind::Int16: {
            int16_t v = 0;
            std::from_chars(p, p + n, v);
            return Value(v);
        }
        case Kind::Int32: {
            int32_t v = 0;
            std::from_chars(p, p + n, v);
            return Value(v);
        }
        case Kind::Int64: {
            int64_t v = 0;
            std::from_chars(p, p + n, v);
            return Value(v);
        }
        case Kind::Float4: {
            float f = 0;
            std::from_chars(p, p + n, f);
            return Value(f);
        }
        case Kind::Float8:
        case Kind::NumericDouble:
            return doubleValue(p, n);
        case Kind::Currency: {
            int64_t raw;
            // The parse reports failure instead of giving a figure, and raw is used only after it
            // succeeds.
            if (detail::parseCurrency(p, n, raw)) return Value(corvalt::Currency::fromRaw(raw));
            return doubleValue(p, n);  // NaN, or beyond Currency's range
        }
        case Kind::Money: {
            // "$1,234.56", "-$1,234.56" with lc_monetary C: keep sign, digits and the point.
            char buffer[64];
            size_t k = 0;
            // Dropping the currency sign and the grouping turns -$1,234.56 into -1234.56, which
            // parseCurrency can read. Should the parse fail, the server's whole text is served,
            // not the filtered one.
            for (size_t i = 0; i < n && k < sizeof buffer; ++i)
                if ((p[i] >= '0' && p[i] <= '9') || p[i] == '.' || p[i] == '-') buffer[k++] = p[i];
            int64_t raw;
            if (detail::parseCurrency(buffer, k, raw)) return Value(corvalt::Currency::fromRaw(raw));
            return Value(QString::fromUtf8(p, qsizetype(n)));
        }
        case Kind::DateTime: {
            corvalt::Date d;
            if (detail::parseIsoDateTime(p, n, d)) return Value(d);
            return Value(QString::fromUtf8(p, qsizetype(n)));  // infinity, BC dates
        }
        case Kind::Time: {
            corvalt::Date d;
            if (detail::parseIsoTime(p, n, d)) return Value(d);
            return Value(QString::fromUtf8(p, qsizetype(n)));
        }
        case Kind::Bytea: {
            size_t length = 0;
            // Reads up to the terminating zero and not up to n, so p must be zero-terminated, as
            // PQgetvalue's texts are. The bytes come from libpq's allocator: they are copied into
            // data first and then given back with PQfreemem.
            unsigned char* bytes = PQunescapeBytea(reinterpret_cast<const unsigned char*>(p), &length);
            QByteArray data(reinterpret_cast<const char*>(bytes), qsizetype(length));
            PQfreemem(bytes);
            return Value(
                std::static_pointer_cast<corvalt::ValueObject>(std::make_shared<Blob>(std::move(data))));
        }
        case Kind::Text:
            break;
    }
    return Value(QString::fromUtf8(p, qsizetype(n)));
}

// Gives names back in the statement's own spelling: PostgreSQL folds unquoted names to
// lower case, so a lower-case name is matched against the statement's identifiers, then
// against the registered spellings.
class Speller {
public:
    // Keeps a view only, so the statement's text must outlive the speller.
    explicit Speller(QStringView sql) : sql_(sql) {}
    QString spell(const QString& serverName) {
        const QString folded = serverName.toLower();
        if (folded != serverName) return serverName;  // quoted in the statement: kept as it is
        // The statement is scanned once, and only when a lower-case name first asks for it; a
        // result whose names all hold capitals never pays for the scan.
        if (!scanned_) {
            scanned_ = true;
            detail::scanIdentifiers(sql_, [&](QStringView word, bool quoted) {
                if (quoted) return;
                const QString key = word.toString().toLower();
                // The first spelling wins: with both CustId and CUSTID in the statement, custid
                // comes back as CustId.
                if (!words_.contains(key)) words_.insert(key, word.toString());
            });
        }
        // The statement comes before the registered spellings, and a name found in neither stays
        // as the server gave it.
        if (const auto it = words_.constFind(folded); it != words_.cend()) return *it;
        const QString registered = registeredSpelling(serverName);
        return registered.isEmpty() ? serverName : registered;
    }

private:
    QStringView sql_;
    bool scanned_ = false;
    QHash<QString, QString> words_;
};

}  // namespace

void ValueDelivery::reset(size_t width) {
    // Forgets what was remembered for each column. The width must cover every column index later
    // passed to deliver, which does not check it.
    last_.assign(width, Last{});
}

void ValueDelivery::deliver(size_t c, const char* p, size_t length, Kind kind, bool same, RowSink& sink) {
    using Type = corvalt::Value::Type;
    // The remembered bytes are compared in place, so the result they point into must still be
    // alive when the next text of the column arrives. A repeated text, such as the same city on
    // successive rows, is then decoded once.
    Last& last = last_[c];
    // Unless the caller tells, only a text is compared: reading a number costs about as
    // much as comparing its digits.
    const bool again = last.bytes && (same || (kind == Kind::Text && last.length == length &&
                                                std::memcmp(last.bytes, p, length) == 0));
    if (!again) {
        // What is read here is kept to be given again; anything else goes as convert reads it.
        RowCell& f = last.figure;
        // Cleared before reading, because the branches that return through convert leave the cell
        // half set; with no bytes remembered, the next call cannot take it for a value to give
        // again.
        last.bytes = nullptr;
        // Zeroes the whole cell, so a number that from_chars cannot read is delivered as 0, as
        // convert does.
        f.u.raw = 0;
        switch (kind) {
            case Kind::Text:
                last.text = QString::fromUtf8(p, qsizetype(length));
                f.type = uint8_t(Type::String);
                break;
            case Kind::Int32:
                std::from_chars(p, p + length, f.u.i32);
                f.type = uint8_t(Type::Long);
                break;
            case Kind::Float8:
            case Kind::NumericDouble:
                std::from_chars(p, p + length, f.u.d);
                f.type = uint8_t(Type::Double);
                break;
            case Kind::Currency:  // not so when NaN, or beyond Currency's range
                if (!detail::parseCurrency(p, length, f.u.raw)) return sink.add(convert(p, length, kind));
                f.type = uint8_t(Type::Currency);
                break;
            case Kind::DateTime: {  // not so for infinity and BC dates
                corvalt::Date d;
                if (!detail::parseIsoDateTime(p, length, d)) return sink.add(convert(p, length, kind));
                f.u.d = d.serial();
                f.type = uint8_t(Type::Date);
                break;
            }
            // These kinds are never remembered, so even a caller that passes `same` has them
            // converted afresh.
            default: return sink.add(convert(p, length, kind));
        }
    }
    // Moves on to the newest bytes even for a repeated value, so the next comparison no longer
    // needs the earlier row's memory.
    last.bytes = p;
    last.length = length;
    const RowCell& f = last.figure;
    switch (f.type) {
        // Hands over a copy that shares its characters with last.text, which stays here for the
        // next row.
        case uint8_t(Type::String): sink.addText(QString(last.text)); break;
        case uint8_t(Type::Long): sink.addLong(f.u.i32); break;
        case uint8_t(Type::Double): sink.addDouble(f.u.d); break;
        case uint8_t(Type::Currency): sink.addCurrencyRaw(f.u.raw); break;
        // Date is the one type left: the switch above stores no other in a remembered cell.
        default: sink.addDate(corvalt::Date(f.u.d)); break;
    }
}

void deliverRows(PGresult* result, int first, int last, const std::vector<Kind>& kinds, ValueDelivery& delivery,
                 RowSink& sink) {
    // The width comes from the kinds, not from the result, so there must be one kind for each
    // column, and the delivery must have been reset to at least that many.
    const int width = int(kinds.size());
    for (int row = first; row < last; ++row) {
        sink.beginRow();
        for (int c = 0; c < width; ++c) {
            // A NULL reads as an empty text: only an empty one is asked whether it is one.
            const char* p = PQgetvalue(result, row, c);
            const auto length = size_t(PQgetlength(result, row, c));
            if (length == 0 && PQgetisnull(result, row, c)) {
                delivery.deliverNull(size_t(c), sink);
                continue;
            }
            delivery.deliver(size_t(c), p, length, kinds[size_t(c)], false, sink);
        }
    }
}

namespace {

// Serves a result that libpq has read whole, converting rows as they are fetched.
class PgCursor final : public ResultCursor {
public:
    // Takes ownership of result, which may be null for a statement without rows; described must
    // not be null, as its kinds are read at once.
    PgCursor(PGresult* result, std::shared_ptr<const DescribedResult> described)
        : result_(result), described_(std::move(described)) {
        rows_ = result_ ? PQntuples(result_) : 0;
        delivery_.reset(described_->kinds.size());
        // An empty result is freed straight away; the columns stay readable because they live in
        // described_.
        if (rows_ == 0) close();
    }
    ~PgCursor() override { close(); }

    const std::vector<ColumnInfo>& columns() const override { return described_->columns; }
    bool atEnd() override { return row_ >= rows_; }
    int fetch(int n, std::vector<Value>& out) override {
        // Room is made only when all remaining rows are asked for: with 10 rows, 4 of them read
        // and 3 columns, space for 18 more values.
        if (n < 0) out.reserve(out.size() + size_t(rows_ - row_) * described_->kinds.size());
        VectorSink sink(out);
        return fetchRows(n, sink);
    }
    int fetchRows(int n, RowSink& sink) override {
        // A negative n means all the rest. With 10 rows and row_ at 8, a request for 5 stops at 10
        // and returns 2.
        const int last = n < 0 ? rows_ : std::min(rows_, row_ + n);
        const int first = row_;
        deliverRows(result_, first, last, described_->kinds, delivery_, sink);
        row_ = last;
        // Frees the rows as soon as the last is delivered. The count below comes from the locals,
        // since close sets row_ back to 0.
        if (row_ >= rows_) close();
        return last - first;
    }
    void close() override {
        // PQclear accepts null, so closing again, as the destructor does, is harmless. With both
        // counters at 0 the cursor reports its end and fetches nothing more.
        PQclear(result_);
        result_ = nullptr;
        row_ = rows_ = 0;
    }

private:
    PGresult* result_;
    std::shared_ptr<const DescribedResult> described_;
    ValueDelivery delivery_;  // of result_'s rows
    int rows_ = 0;
    int row_ = 0;
};

// The columns of a statement that returns no rows.
const std::shared_ptr<const DescribedResult>& noColumns() {
    static const auto none = std::make_shared<const DescribedResult>();
    return none;
}

// True when `d` was made of the columns of `result`, of the catalogue read and the
// spellings of this moment.
bool describes(const DescribedResult& d, PGresult* result, uint64_t catalogue, uint64_t spellings) {
    // The two counters go first as the cheapest test. The statement's text is not compared, so a
    // kept description must come from the same statement, or its names would carry another one's
    // spelling.
    if (d.catalogue != catalogue || d.spellings != spellings) return false;
    const int width = PQnfields(result);
    if (int(d.sources.size()) != width) return false;
    for (int i = 0; i < width; ++i) {
        const DescribedResult::Source& s = d.sources[size_t(i)];
        // The name compared is the server's own, before any respelling.
        if (PQftype(result, i) != s.type || PQfmod(result, i) != s.modifier || PQftable(result, i) != s.table ||
            PQftablecol(result, i) != s.tableColumn || std::strcmp(PQfname(result, i), s.name.constData()) != 0)
            return false;
    }
    return true;
}

}  // namespace

std::unique_ptr<ResultCursor> PostgresResults::cursorFromResult(Result& r, const QString& sql, long* rowsAffected,
                                                                std::shared_ptr<const DescribedResult>* kept) {
    // For a null result libpq reports a fatal error, so that case ends in the default branch as
    // well.
    const ExecStatusType status = PQresultStatus(r.get());
    switch (status) {
        case PGRES_COMMAND_OK:
        case PGRES_EMPTY_QUERY:
            // PQcmdTuples gives the count as text, 3 after an update of three rows, and an empty
            // text for commands that count nothing, which atol reads as 0.
            if (rowsAffected) *rowsAffected = std::atol(PQcmdTuples(r.get()));
            return std::make_unique<PgCursor>(nullptr, noColumns());
        case PGRES_TUPLES_OK:
            break;
        case PGRES_COPY_IN:
        case PGRES_COPY_OUT:
        case PGRES_COPY_BOTH:
            // A COPY leaves the connection in a copy state, so the engine deals with it before the
            // error is raised.
            engine_.abandonCopy(status);
            throw stateError("0A000", QStringLiteral("COPY through the provider path is not supported"));
        default:
            throw engine_.error(r.get());
    }

    std::shared_ptr<const DescribedResult> columns = described(r.get(), sql, kept ? *kept : nullptr);
    // `kept` works both ways: it offers an earlier description and receives the one used now, for
    // the caller to pass in next time.
    if (kept) *kept = columns;
    // Stands for no count; a changing statement with a RETURNING clause comes this way too.
    if (rowsAffected) *rowsAffected = -1;
    // The cursor now owns the result. On the other paths r keeps it and clears it.
    return std::make_unique<PgCursor>(r.release(), std::move(columns));
}

std::shared_ptr<const DescribedResult> PostgresResults::described(PGresult* result, const QString& sql,
                                                                  const std::shared_ptr<const DescribedResult>& kept) {
    // Taken before the names are spelt: a spelling registered meanwhile has the next
    // result described again.
    const uint64_t spellings = spellingsGeneration();
    if (kept && describes(*kept, result, engine_.catalogue_.generation(), spellings)) return kept;
    auto d = std::make_shared<DescribedResult>();
    describeResult(result, sql, d->columns, d->kinds);
    // Read after describeResult, which may load tables, so the stamp belongs to the catalogue the
    // columns were described from.
    d->catalogue = engine_.catalogue_.generation();
    d->spellings = spellings;
    const int width = PQnfields(result);
    // These are the facts describes compares later. The names are copied because the result's own
    // texts go with it.
    d->sources.resize(size_t(width));
    for (int i = 0; i < width; ++i)
        d->sources[size_t(i)] = DescribedResult::Source{QByteArray(PQfname(result, i)), PQftype(result, i),
                                                        PQfmod(result, i), PQftable(result, i),
                                                        PQftablecol(result, i)};
    return d;
}

void PostgresResults::describeResult(PGresult* result, const QString& sql, std::vector<ColumnInfo>& columns,
                                     std::vector<Kind>& kinds) {
    const int width = PQnfields(result);
    // Unknown tables are gathered first, each once, so that one call loads them all. Computed
    // columns have no table and are passed over.
    std::vector<Oid> missing;
    for (int i = 0; i < width; ++i) {
        const Oid table = PQftable(result, i);
        if (table != InvalidOid && !engine_.catalogue_.knows(table) &&
            std::find(missing.begin(), missing.end(), table) == missing.end())
            missing.push_back(table);
    }
    if (!missing.empty()) engine_.catalogue_.loadTables(missing);

    // One speller serves every column, so the statement is scanned at most once per result.
    Speller speller(sql);
    columns.assign(static_cast<size_t>(width), ColumnInfo{});
    kinds.assign(static_cast<size_t>(width), Kind{});
    for (int i = 0; i < width; ++i) {
        ColumnInfo& c = columns[size_t(i)];
        c.name = speller.spell(QString::fromUtf8(PQfname(result, i)));
        const TypeInfo t = mapType(PQftype(result, i), PQfmod(result, i));
        c.adoType = t.adoType;
        c.definedSize = t.size;
        c.precision = t.precision;
        c.scale = t.scale;
        kinds[size_t(i)] = t.kind;
        const Oid table = PQftable(result, i);
        // The type is already filled in at this point, so a computed column, or one the catalogue
        // does not know, keeps its name and type and merely lacks the base table's facts.
        if (table == InvalidOid) continue;
        const auto meta = engine_.catalogue_.table(table);
        if (!meta) continue;
        const auto col = meta->columns.constFind(PQftablecol(result, i));
        if (col == meta->columns.cend()) continue;
        c.baseTable = speller.spell(meta->name);
        c.baseColumn = speller.spell(col->name);
        c.nullable = !col->notNull;
        c.defaultText = col->defaultText;
        c.autoIncrement = col->autoIncrement;
    }
}

}  // namespace stravon::engine::postgres

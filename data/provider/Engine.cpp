/*
 * Holds what does not depend on one database engine: fallback behaviour for sinks, cursors,
 * statements and sessions, the rules for bound values, and the choice of engine by provider name.
 * The fallbacks rest on the virtual calls an engine supplies, such as fetch and execute, and an
 * engine may override them. The spelling registry is the state shared by the whole program; its
 * map is touched under a mutex, while its counter can be read without one.
 */
#include "data/provider/Engine.h"

#include <QHash>

#include <atomic>
#include <cmath>
#include <mutex>

#include "data/provider/PostgresEngine.h"
#include "data/provider/SqliteEngine.h"

namespace stravon::engine {

namespace {

struct SpellingRegistry {
    std::mutex mutex;
    QHash<QString, QString> byFoldedName;  // lower-case name -> spelling
    std::atomic<uint64_t> generation{0};
};

SpellingRegistry& spellings() {
    // Built on first use, so a registration made during static initialisation elsewhere finds it
    // ready.
    static SpellingRegistry registry;
    return registry;
}

}  // namespace

// Replays the row as one call per cell in column order. Texts and other values are moved out of
// the row's side arrays, where the cell holds only a slot number, so the caller must not read them
// afterwards.
void RowSink::addRow(const RowCells& row) {
    using Type = corvalt::Value::Type;
    beginRow();
    for (size_t i = 0; i < row.width; ++i) {
        const RowCell& c = row.cells[i];
        switch (c.type) {
            case uint8_t(Type::Null): addNull(); break;
            case uint8_t(Type::Long): addLong(c.u.i32); break;
            case uint8_t(Type::Double): addDouble(c.u.d); break;
            case uint8_t(Type::Currency): addCurrencyRaw(c.u.raw); break;
            case uint8_t(Type::Date): addDate(corvalt::Date(c.u.d)); break;
            case uint8_t(Type::String): addText(std::move(row.texts[c.u.slot])); break;
            default: add(std::move(row.others[c.u.slot])); break;
        }
    }
}

// Reads the whole batch into memory before the sink gets its first row; with n below 0 that is
// every remaining row. The values lie flat, so 2 rows of 3 columns are 6 values and row 1 starts
// at index 3.
int ResultCursor::fetchRows(int n, RowSink& sink) {
    std::vector<corvalt::Value> rows;
    const int count = fetch(n, rows);
    const size_t width = columns().size();
    auto src = rows.begin();
    for (int r = 0; r < count; ++r) {
        sink.beginRow();
        for (size_t c = 0; c < width; ++c) sink.add(std::move(*src++));
    }
    return count;
}

// Runs at once instead of in a pipeline. The callback comes before execute, so it has been called
// even when the statement then raises.
void PreparedStatement::send(const std::vector<corvalt::Value>& values, const std::function<void()>& beforeAnswer) {
    if (beforeAnswer) beforeAnswer();
    if (auto cursor = execute(values)) cursor->close();
}

// The chunk size is ignored here: the rows come through the ordinary cursor of execute.
std::unique_ptr<ResultCursor> PreparedStatement::executeForward(const std::vector<corvalt::Value>& values, int) {
    return execute(values);
}

void Engine::send(const QString& sql, const std::function<void()>& beforeAnswer) {
    if (beforeAnswer) beforeAnswer();
    if (auto cursor = execute(sql)) cursor->close();
}

// Registering "Marca" and then "MARCA" keeps one entry under "marca", with the later spelling.
void registerSpelling(const QString& name) {
    if (name.isEmpty()) return;
    SpellingRegistry& r = spellings();
    std::lock_guard lock(r.mutex);
    const QString folded = name.toLower();
    const auto it = r.byFoldedName.constFind(folded);
    // An unchanged spelling must leave the generation alone, or callers would discard names that
    // are still right.
    if (it != r.byFoldedName.cend() && *it == name) return;
    r.byFoldedName.insert(folded, name);
    // Raised while the lock is held, so a reader that sees the new number and then looks a name up
    // finds the new spelling. Relaxed order is enough because the mutex protects the map.
    r.generation.fetch_add(1, std::memory_order_relaxed);
}

uint64_t spellingsGeneration() {
    return spellings().generation.load(std::memory_order_relaxed);
}

QString registeredSpelling(const QString& name) {
    SpellingRegistry& r = spellings();
    std::lock_guard lock(r.mutex);
    return r.byFoldedName.value(name.toLower());
}

void checkBindable(const corvalt::Value& value) {
    using Type = corvalt::Value::Type;
    switch (value.type()) {
        case Type::Single:
        case Type::Double:
            if (!std::isfinite(value.toDouble()))
                throw corvalt::ValueError(corvalt::ValueError::TypeMismatch,
                                          QStringLiteral("A number that is not finite cannot be bound"));
            return;
        case Type::Object:
            throw corvalt::ValueError(corvalt::ValueError::TypeMismatch,
                                      QStringLiteral("An object cannot be bound to a statement"));
        default:
            return;
    }
}

BoundValue describeBound(const corvalt::Value& value) {
    using Type = corvalt::Value::Type;
    // The kind is read off the text: "12" is an Integer, "12.5" and "1E+20" are Numbers. A
    // Currency without decimals in its text therefore counts as Integer.
    auto number = [](const QString& text) {
        const bool integer = !text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('E')) &&
                             !text.contains(QLatin1Char('e'));
        return BoundValue{integer ? BoundValue::Kind::Integer : BoundValue::Kind::Number, text};
    };
    switch (value.type()) {
        case Type::Empty:
        case Type::Null:
            return {};
        case Type::Boolean:
            return {BoundValue::Kind::Integer, value.toBool() ? QStringLiteral("-1") : QStringLiteral("0")};
        case Type::Integer:
        case Type::Long:
        case Type::Currency:
            return number(value.toInvariantString());
        case Type::Single:
        case Type::Double:
            // Checked before formatting, so NaN and infinities raise instead of becoming text.
            checkBindable(value);
            return number(value.toInvariantString());
        case Type::Date:
        case Type::String:
            return {BoundValue::Kind::Text, value.toInvariantString()};
        case Type::Object:
            break;
    }
    // Of the cases above only Object breaks out to here, and checkBindable raises for it.
    checkBindable(value);
    return {};
}

std::unique_ptr<Engine> openEngine(const QString& provider, const QString& dataSource, const QString& user,
                                   const QString& password, int connectTimeoutSeconds) {
    // " sqlite " opens SQLite, since blanks and case are ignored; user and password are not passed
    // on there.
    const QString p = provider.trimmed();
    if (p.compare(QLatin1String("SQLite"), Qt::CaseInsensitive) == 0)
        return openSqliteEngine(dataSource, connectTimeoutSeconds);
    if (p.compare(QLatin1String("PostgreSQL"), Qt::CaseInsensitive) == 0)
        return openPostgresEngine(dataSource, user, password, connectTimeoutSeconds);
    throw EngineError(-1, QStringLiteral("Stravon"),
                      QStringLiteral("Unknown provider \"%1\": the provider path knows \"SQLite\" and "
                                     "\"PostgreSQL\".")
                          .arg(p),
                      QStringLiteral("08001"));
}

}  // namespace stravon::engine

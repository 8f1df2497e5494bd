#include "pay/HeldWrites.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <span>
#include <tuple>

#include "data/DBConnection.h"
#include "data/DBStatement.h"
#include "data/Dialect.h"
#include "pay/EmployeeRows.h"
#include "shell/Globals.h"

namespace corvalt::pay::myModSF {

using corvalt::Value;

namespace {

struct HeldState {
    int scopes = 0;
    int guarded = 0;  // GuardedHoldScope
    int paused = 0;   // HoldNothing
    HeldWrites current;
};

HeldState& held() {
    static HeldState s;
    return s;
}

// Where each column lives: its table (after the month's prefix), its row's key, whether
// the row is one of the month's (its unit, year and month), and the type PostgreSQL
// reads the key and the value as.
struct ColumnPlace {
    const char* table;
    const char* column;
    const char* key;
    bool monthRow;
    const char* valueType;
};

const ColumnPlace& placeOf(HeldColumn c) {
    static const ColumnPlace places[] = {
        {"ConcStat", "CoEf", "Marca", true, "text"},
        {"Datorii", "Rata_Plan", "IdDato", false, "numeric"},
        {"Datorii", "Rata_Plat", "IdDato", false, "numeric"},
        {"Corvalt", "NrPrsIntr", "Marca", true, "numeric"},
    };
    return places[int(c)];
}

constexpr HeldColumn kColumns[] = {HeldColumn::LeaveProfile, HeldColumn::DebtPlan, HeldColumn::DebtPaid,
                                   HeldColumn::Dependants};

// On SQLite, which has no arrays, the most rows one statement writes in; fewer go as the
// next power of two from 8 on, the last row repeated (the same row to the same value),
// so that a run prepares at most six texts a column whatever the sizes of its groups'
// parts: each text of some hundred rows costs SQLite as much to prepare as a few hundred
// rows to write. A row repeated is written once (its key's second place in the list
// finds no other row), and its arms past the first are never reached.
constexpr size_t kMostRows = 256;
constexpr size_t kLeastRows = 8;

size_t shapeOf(size_t rows) {
    size_t shape = kLeastRows;
    while (shape < rows) shape *= 2;
    return shape;
}

// A statement of held rows on SQLite, made once on a thread for the run's next groups:
// its text, and where each of its values comes from, a row's key or value by its place
// in one of the statement's lists of rows (each sorted by key).
struct SqliteForm {
    enum class Slot : uint8_t { Key, Value };
    struct Source {
        uint8_t list;
        Slot slot;
        uint16_t at;
    };
    QString text;
    std::vector<Source> sources;
};

// The arms a row's value of `place`'s column is chosen among by its key, the rows [from,
// to) of list `list`: CASE <key> WHEN ? THEN ? ... ELSE <column> END for a few, else CASE
// WHEN <key><? THEN (the lower half's) ELSE (the upper half's) END, the first key of the
// upper half the bound between them. A row finds its value after some ten comparisons,
// not after half the rows': the cost of a statement grows with its rows, not with their
// square. A key repeated (the last row repeated up to the shape) goes with its first
// place in either half: the keys are sorted, so that a key not below the bound has a
// place in the upper. A row of a key not in the list keeps its value.
void addArms(SqliteForm& form, const ColumnPlace& place, uint8_t list, size_t from, size_t to) {
    constexpr size_t kLeafArms = 8;
    if (to - from <= kLeafArms) {
        form.text += QStringLiteral("CASE ") + QLatin1String(place.key);
        for (size_t i = from; i < to; ++i) {
            form.text += QStringLiteral(" WHEN ? THEN ?");
            form.sources.push_back({list, SqliteForm::Slot::Key, uint16_t(i)});
            form.sources.push_back({list, SqliteForm::Slot::Value, uint16_t(i)});
        }
        form.text += QStringLiteral(" ELSE ") + QLatin1String(place.column) + QStringLiteral(" END");
        return;
    }
    const size_t middle = from + (to - from) / 2;
    form.text += QStringLiteral("CASE WHEN ") + QLatin1String(place.key) + QStringLiteral("<? THEN ");
    form.sources.push_back({list, SqliteForm::Slot::Key, uint16_t(middle)});
    addArms(form, place, list, from, middle);
    form.text += QStringLiteral(" ELSE ");
    addArms(form, place, list, middle, to);
    form.text += QStringLiteral(" END");
}

// UPDATE <table> SET <column>=<the arms of list 0>[, <column 2>=<those of list 1>] WHERE
// <key> IN (the keys of the last list) [AND Cod_Unit=? AND Anul=? AND Luna=?], each list
// of `rows` rows: the month's values last. The columns are one table's (the debts'
// planned and paid instalments), so that each row is written once. The table's rows are
// reached by its index on the key alone, no join: a join of the rows with the table has
// SQLite read the whole table first (a Bloom filter of it) once the table's statistics
// count fewer rows than the statement writes.
const SqliteForm& sqliteForm(const std::vector<HeldColumn>& columns, size_t rows) {
    thread_local std::map<std::tuple<int, size_t, size_t>, SqliteForm> made;
    SqliteForm& form = made[{int(columns.front()), columns.size(), rows}];
    if (!form.text.isEmpty()) return form;
    const ColumnPlace& first = placeOf(columns.front());
    form.text = QStringLiteral("UPDATE p") + QLatin1String(first.table) + QStringLiteral(" SET ");
    for (size_t k = 0; k < columns.size(); ++k) {
        const ColumnPlace& place = placeOf(columns[k]);
        form.text += (k ? QStringLiteral(", ") : QString()) + QLatin1String(place.column) + QLatin1Char('=');
        addArms(form, place, uint8_t(k), 0, rows);
    }
    form.text += QStringLiteral(" WHERE ") + QLatin1String(first.key) + QStringLiteral(" IN (");
    for (size_t i = 0; i < rows; ++i) {
        form.text += i ? QStringLiteral(",?") : QStringLiteral("?");
        form.sources.push_back({uint8_t(columns.size()), SqliteForm::Slot::Key, uint16_t(i)});
    }
    form.text += QLatin1Char(')');
    if (first.monthRow) form.text += QStringLiteral(" AND Cod_Unit=? AND Anul=? AND Luna=?");
    return form;
}

// A row's value of `column` against the one held for it, v.v, on PostgreSQL: texts
// compared as their characters are (the column's collation takes "a" and "A" for the
// same), numbers as numbers.
QString differs(const QString& table, const ColumnPlace& place, const char* held) {
    const bool text = QLatin1String(place.valueType) == QLatin1String("text");
    return table + QLatin1Char('.') + QLatin1String(place.column) + QStringLiteral(" IS DISTINCT FROM v.") +
           QLatin1String(held) + (text ? QStringLiteral(" COLLATE \"C\"") : QString());
}

// On PostgreSQL the rows go as two arrays, one statement text a column whatever their
// number: UPDATE <table> SET <column>=v.v FROM unnest(?::bigint[],?::<type>[]) AS v(k,v)
// WHERE <table>.<key>=v.k [AND <table>.Cod_Unit=? AND ...] AND <table>.<column> IS
// DISTINCT FROM v.v. A row that holds the value already is left as it is: no new version
// of it, which a run that computes the month again would otherwise write for every
// employee. Nothing reads the rows the statement changed.
QString arrayText(const ColumnPlace& place) {
    const QString table = QStringLiteral("p") + QLatin1String(place.table);
    QString text = QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + QLatin1String(place.column) +
                   QStringLiteral("=v.v FROM ") +
                   stravon::Dialect::ArrayRows(*DBConn, {QStringLiteral("bigint"), QLatin1String(place.valueType)}) +
                   QStringLiteral(" AS v(k,v) WHERE ") + table + QLatin1Char('.') + QLatin1String(place.key) +
                   QStringLiteral("=v.k");
    if (place.monthRow)
        text += QStringLiteral(" AND ") + table + QStringLiteral(".Cod_Unit=? AND ") + table +
                QStringLiteral(".Anul=? AND ") + table + QStringLiteral(".Luna=?");
    return text + QStringLiteral(" AND ") + differs(table, place, "v");
}

// An array of texts: each element quoted, its quotes and backslashes escaped.
QString textArray(const std::vector<Value>& values) {
    QString text = QStringLiteral("{");
    for (size_t i = 0; i < values.size(); ++i) {
        if (i) text += QLatin1Char(',');
        QString v = values[i].toText();
        v.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
        text += QLatin1Char('"') + v + QLatin1Char('"');
    }
    return text + QLatin1Char('}');
}

using HeldRows = std::vector<std::pair<Value, Value>>;

// The rows of a column, each once with its last value, sorted by key: as SQLite's
// statements choose among them (the server's take them in any order, and their rows
// are reached in the same order by every program).
HeldRows rowsOf(const std::vector<const HeldWrites*>& members, HeldColumn c) {
    struct Held {
        double key;
        size_t order;
        const HeldWrite* write;
    };
    std::vector<Held> writes;
    for (const HeldWrites* m : members)
        for (const HeldWrite& w : *m)
            if (w.column == c) writes.push_back({w.key.toDouble(), writes.size(), &w});
    std::sort(writes.begin(), writes.end(),
              [](const Held& a, const Held& b) { return a.key < b.key || (a.key == b.key && a.order < b.order); });
    HeldRows rows;
    rows.reserve(writes.size());
    for (size_t i = 0; i < writes.size(); ++i)
        if (i + 1 == writes.size() || writes[i + 1].key != writes[i].key)
            rows.emplace_back(writes[i].write->key, writes[i].write->value);
    return rows;
}

// One statement on SQLite of `columns` (one table's), their rows `lists` (sorted by key,
// at most kMostRows each), and the keys of the rows reached, the last list: each list goes
// as the shape of the longest, its last row repeated (the same row to the same value).
void sendSqlite(const std::vector<HeldColumn>& columns,
                const std::vector<std::span<const HeldRows::value_type>>& lists) {
    size_t longest = 0;
    for (const auto& l : lists) longest = std::max(longest, l.size());
    const SqliteForm& form = sqliteForm(columns, shapeOf(longest));
    std::vector<Value> values;
    values.reserve(form.sources.size() + 3);
    for (const SqliteForm::Source& s : form.sources) {
        const auto& list = lists[s.list];
        const std::pair<Value, Value>& r = list[std::min(size_t(s.at), list.size() - 1)];
        values.push_back(s.slot == SqliteForm::Slot::Key ? r.first : r.second);
    }
    if (placeOf(columns.front()).monthRow) {
        values.emplace_back(CCod_Unit);
        values.emplace_back(GCf_A_s);
        values.emplace_back(GCf_L_s);
    }
    const auto st = stravon::Kept(DBConn, form.text);
    st->BindAll(values);
    st->Send();
}

// The debts' planned and paid instalments (each sorted by key) in one statement on
// SQLite, where both are held and their rows fit one: each debt row written once, not
// once a column. False where they do not fit (each column goes alone).
bool sendSqliteDebts(const HeldRows& plan, const HeldRows& pay) {
    HeldRows keys;
    std::merge(plan.begin(), plan.end(), pay.begin(), pay.end(), std::back_inserter(keys),
               [](const auto& a, const auto& b) { return a.first.toDouble() < b.first.toDouble(); });
    keys.erase(std::unique(keys.begin(), keys.end(),
                           [](const auto& a, const auto& b) { return a.first.toDouble() == b.first.toDouble(); }),
               keys.end());
    if (keys.size() > kMostRows) return false;
    sendSqlite({HeldColumn::DebtPlan, HeldColumn::DebtPaid}, {plan, pay, keys});
    return true;
}

// The debts' planned and paid instalments in one statement, on PostgreSQL: UPDATE pDatorii
// SET Rata_Plan=CASE WHEN v.p=1 THEN v.a ELSE pDatorii.Rata_Plan END, Rata_Plat=(the same
// of v.q, v.b) FROM unnest(?::bigint[],?::integer[],?::numeric[],?::integer[],?::numeric[])
// AS v(k,p,a,q,b) WHERE pDatorii.IdDato=v.k AND (v.p=1 AND pDatorii.Rata_Plan IS
// DISTINCT FROM v.a OR v.q=1 AND ...): a row keeps the column none of the members held
// for it, and a row that holds both already is left as it is. Sent, answered with the
// caller's next wait.
void sendDebts(const HeldRows& plans, const HeldRows& paid) {
    std::vector<Value> keys, planned, plan, payed, pay;
    std::map<double, size_t> at;
    const auto rowOf = [&](const Value& key) {
        const auto [it, fresh] = at.emplace(key.toDouble(), keys.size());
        if (fresh) {
            keys.push_back(key);
            for (std::vector<Value>* flags : {&planned, &payed}) flags->emplace_back(int32_t(0));
            for (std::vector<Value>* values : {&plan, &pay}) values->push_back(Value::null());
        }
        return it->second;
    };
    for (const auto& [key, value] : plans) {
        const size_t r = rowOf(key);
        planned[r] = Value(int32_t(1));
        plan[r] = value;
    }
    for (const auto& [key, value] : paid) {
        const size_t r = rowOf(key);
        payed[r] = Value(int32_t(1));
        pay[r] = value;
    }
    const ColumnPlace& planPlace = placeOf(HeldColumn::DebtPlan);
    const ColumnPlace& paidPlace = placeOf(HeldColumn::DebtPaid);
    const QString table = QStringLiteral("p") + QLatin1String(planPlace.table);
    const auto set = [&table](const ColumnPlace& place, const char* flag, const char* value) {
        return QLatin1String(place.column) + QStringLiteral("=CASE WHEN v.") + QLatin1String(flag) +
               QStringLiteral("=1 THEN v.") + QLatin1String(value) + QStringLiteral(" ELSE ") + table +
               QLatin1Char('.') + QLatin1String(place.column) + QStringLiteral(" END");
    };
    const QString number = QLatin1String(planPlace.valueType);
    const QString text =
        QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + set(planPlace, "p", "a") + QLatin1Char(',') +
        set(paidPlace, "q", "b") + QStringLiteral(" FROM ") +
        stravon::Dialect::ArrayRows(*DBConn, {QStringLiteral("bigint"), QStringLiteral("integer"), number,
                                              QStringLiteral("integer"), number}) +
        QStringLiteral(" AS v(k,p,a,q,b) WHERE ") + table + QLatin1Char('.') + QLatin1String(planPlace.key) +
        QStringLiteral("=v.k AND (v.p=1 AND ") + differs(table, planPlace, "a") + QStringLiteral(" OR v.q=1 AND ") +
        differs(table, paidPlace, "b") + QLatin1Char(')');
    const auto st = stravon::Kept(DBConn, text);
    st->BindAll({Value(stravon::Dialect::ArrayText(keys)), Value(stravon::Dialect::ArrayText(planned)),
                 Value(stravon::Dialect::ArrayText(plan)), Value(stravon::Dialect::ArrayText(payed)),
                 Value(stravon::Dialect::ArrayText(pay))});
    st->Send();
}

}  // namespace

HeldWritesScope::HeldWritesScope() {
    if (held().scopes++ == 0) held().current.clear();
}

HeldWritesScope::~HeldWritesScope() {
    if (--held().scopes == 0) held().current.clear();
}

GuardedHoldScope::GuardedHoldScope() {
    ++held().guarded;
}

GuardedHoldScope::~GuardedHoldScope() {
    --held().guarded;
}

HoldNothing::HoldNothing() {
    ++held().paused;
}

HoldNothing::~HoldNothing() {
    --held().paused;
}

bool HoldingGuarded() {
    return held().scopes > 0 && held().guarded > 0 && held().paused == 0;
}

bool HoldingWrites() {
    const HeldState& s = held();
    if (s.scopes == 0 || s.paused > 0 || InArh || !EmployeeRowsKept() || !DBConn) return false;
    return s.guarded > 0 || DBConn->StatementsBare();
}

bool HoldWrite(HeldColumn column, const Value& key, const Value& value) {
    if (!HoldingWrites() || !key.isNumeric()) return false;
    HeldWrites& current = held().current;
    for (HeldWrite& w : current)
        if (w.column == column && w.key.toDouble() == key.toDouble()) {
            w.value = value;
            return true;
        }
    current.push_back(HeldWrite{column, key, value});
    return true;
}

HeldWrites TakeHeldWrites() {
    HeldWrites taken = std::move(held().current);
    held().current.clear();
    return taken;
}

void DropHeldWrites() {
    held().current.clear();
}

void WriteHeldNow() {
    if (held().current.empty()) return;
    const HeldWrites taken = TakeHeldWrites();
    try {
        WriteHeldWrites({&taken});
    } catch (...) {
        held().current = taken;
        throw;
    }
}

void SendHeldNow() {
    if (held().current.empty()) return;
    const HeldWrites taken = TakeHeldWrites();
    WriteHeldWrites({&taken}, false);
}

void WriteHeldWrites(const std::vector<const HeldWrites*>& members, bool wait) {
    const bool postgres = stravon::Dialect::Kind(*DBConn) == stravon::Dialect::EngineKind::PostgreSQL;
    bool sent = false;
    std::vector<HeldRows> columns;
    for (const HeldColumn c : kColumns) columns.push_back(rowsOf(members, c));
    // The debts' planned and paid instalments go in one statement, in the planned ones'
    // place (on SQLite where their rows fit one): each debt row gets one new version, not
    // one a column.
    const bool bothDebts = !columns[int(HeldColumn::DebtPlan)].empty() && !columns[int(HeldColumn::DebtPaid)].empty();
    bool debtsTogether = false;
    for (const HeldColumn c : kColumns) {
        const HeldRows& rows = columns[int(c)];
        if (bothDebts && c == HeldColumn::DebtPlan) {
            const HeldRows& paid = columns[int(HeldColumn::DebtPaid)];
            if (postgres) sendDebts(rows, paid);
            debtsTogether = postgres || sendSqliteDebts(rows, paid);
            if (debtsTogether) {
                sent = true;
                continue;
            }
        }
        if (debtsTogether && c == HeldColumn::DebtPaid) continue;
        const ColumnPlace& place = placeOf(c);
        if (postgres && !rows.empty()) {
            std::vector<Value> keys, written;
            keys.reserve(rows.size());
            written.reserve(rows.size());
            for (const auto& [key, value] : rows) {
                keys.push_back(key);
                written.push_back(value);
            }
            const bool text = QLatin1String(place.valueType) == QLatin1String("text");
            std::vector<Value> values{Value(stravon::Dialect::ArrayText(keys)),
                                      Value(text ? textArray(written) : stravon::Dialect::ArrayText(written))};
            if (place.monthRow) {
                values.emplace_back(CCod_Unit);
                values.emplace_back(GCf_A_s);
                values.emplace_back(GCf_L_s);
            }
            const auto st = stravon::Kept(DBConn, arrayText(place));
            st->BindAll(values);
            st->Send();
            sent = true;
            continue;
        }
        for (size_t from = 0; from < rows.size(); from += kMostRows) {
            const std::span<const HeldRows::value_type> part(rows.data() + from,
                                                             std::min(kMostRows, rows.size() - from));
            sendSqlite({c}, {part, part});
            sent = true;
        }
    }
    // The first failure among them is raised here (or by a Send that read answers on the way).
    if (sent && wait) DBConn->WaitForSent();
}

}  // namespace corvalt::pay::myModSF

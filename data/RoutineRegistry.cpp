/*
 * Keeps named C++ routines in two maps, one for procedures and one for functions, and calls them
 * on an open connection. Names pass through key() both when stored and when looked up, so the two
 * sides must keep using it alike. One mutex guards both maps and is held for the look-up, not
 * while the routine runs. A procedure gets a transaction when none is open; a function gets none,
 * and a name not registered here is tried as a function of the database.
 */
#include "data/RoutineRegistry.h"

#include <QRegularExpression>

#include "data/DBCommon.h"
#include "data/DBConnection.h"
#include "data/DBStatement.h"
#include "data/provider/Engine.h"
#include "platform/value/Error.h"

namespace stravon {

namespace {

constexpr int kInvalidCall = 5;  // "invalid procedure call or argument"

// Relies on RaiseDBError not returning, as the pointer is dereferenced right after it.
engine::Engine& openEngine(DBConnection& conn, const char* source) {
    engine::Engine* eng = conn.engine();
    if (eng == nullptr) RaiseDBError(4002, QString::fromLatin1(source));
    return *eng;
}

[[noreturn]] void raiseUnknown(const char* source, const QString& name) {
    throw corvalt::Error(kInvalidCall, QString::fromLatin1(source),
                         QStringLiteral("Rutina necunoscuta: ") + name);
}

// A value written into the function call as the text builders write it; a value no
// statement can carry (an object, a number that is not finite) is refused as an
// argument.
QString literal(const corvalt::Value& v) {
    try {
        return SqlLiteral(v);
    } catch (const corvalt::Error&) {
        throw corvalt::Error(kInvalidCall, QStringLiteral("RoutineRegistry::CallFunction"),
                             QStringLiteral("Argument nepermis pentru o functie"));
    }
}

}  // namespace

// Built on the first call, so static initialisers in other source files can register routines
// whatever order they run in.
RoutineRegistry& RoutineRegistry::instance() {
    static RoutineRegistry registry;
    return registry;
}

void RoutineRegistry::AddProcedure(const QString& name, Procedure procedure) {
    std::lock_guard lock(mutex_);
    // A second registration under the same key replaces the first. Procedures and functions do not
    // collide, so one name may stand for both.
    procedures_[key(name)] = std::move(procedure);
}

void RoutineRegistry::AddFunction(const QString& name, ScalarFunction function) {
    std::lock_guard lock(mutex_);
    functions_[key(name)] = std::move(function);
}

// Drops the name from both maps; a name that is in neither is ignored.
void RoutineRegistry::Remove(const QString& name) {
    std::lock_guard lock(mutex_);
    procedures_.erase(key(name));
    functions_.erase(key(name));
}

bool RoutineRegistry::HasProcedure(const QString& name) const {
    std::lock_guard lock(mutex_);
    return procedures_.count(key(name)) > 0;
}

bool RoutineRegistry::HasFunction(const QString& name) const {
    std::lock_guard lock(mutex_);
    return functions_.count(key(name)) > 0;
}

// Gives the stored keys, not the spelling used at registration. A name held as both procedure and
// function appears twice.
QStringList RoutineRegistry::Names() const {
    std::lock_guard lock(mutex_);
    QStringList names;
    for (const auto& [name, routine] : procedures_) names << name;
    for (const auto& [name, routine] : functions_) names << name;
    names.sort();
    return names;
}

std::shared_ptr<DBRecordset> RoutineRegistry::CallProcedure(const std::shared_ptr<DBConnection>& conn,
                                                            const QString& name, RoutineArgs& args) const {
    static const char* source = "RoutineRegistry::CallProcedure";
    if (!conn) RaiseDBError(4002, QString::fromLatin1(source));
    engine::Engine& eng = openEngine(*conn, source);
    Procedure procedure;
    {
        std::lock_guard lock(mutex_);
        auto it = procedures_.find(key(name));
        if (it == procedures_.end()) raiseUnknown(source, name);
        procedure = it->second;  // a copy: the routine may register others while it runs
    }
    // Inside a caller's transaction the routine joins it: nothing is committed or rolled back
    // here, and an error leaves that decision to the caller.
    if (eng.inTransaction()) return procedure(*conn, args);

    conn->BeginTrans();
    try {
        auto rows = procedure(*conn, args);
        // Stands inside the try so that a failed commit also reaches the rollback below.
        conn->CommitTrans();
        return rows;
    } catch (...) {
        try {
            // The routine or the failed commit may already have ended the transaction, hence the
            // test before rolling back.
            if (eng.inTransaction()) conn->RollbackTrans();
        } catch (...) {
            // The routine's own error is the one to report.
        }
        // Rethrows the routine's or the commit's exception; one from the rollback has already been
        // swallowed by the inner handler.
        throw;
    }
}

corvalt::Value RoutineRegistry::CallFunction(const std::shared_ptr<DBConnection>& conn, const QString& name,
                                             const RoutineArgs& args) const {
    static const char* source = "RoutineRegistry::CallFunction";
    if (!conn) RaiseDBError(4002, QString::fromLatin1(source));
    engine::Engine& eng = openEngine(*conn, source);
    ScalarFunction function;
    {
        std::lock_guard lock(mutex_);
        auto it = functions_.find(key(name));
        // A miss is no error yet: function stays empty and the call falls through to the database.
        if (it != functions_.end()) function = it->second;
    }
    if (function) return function(*conn, args);

    // Not ours: the database's own function, when it has one of that name.
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    // The name goes into the SQL unquoted, so it must look like a plain identifier: "a.f" or
    // "f(1)" is refused as unknown before any statement is built.
    if (!identifier.match(name).hasMatch()) raiseUnknown(source, name);
    QStringList literals;
    for (const corvalt::Value& arg : args) literals << literal(arg);
    // For name f and the literals 1 and 2 this gives SELECT f(1,2) AS xxx; with no arguments,
    // SELECT f() AS xxx. Both places are filled in one pass, so a percent sign within a literal
    // stays as it is.
    const QString sql = QStringLiteral("SELECT %1(%2) AS xxx").arg(name, literals.join(QLatin1Char(',')));
    try {
        auto cursor = eng.execute(sql);
        std::vector<corvalt::Value> row;
        const bool found = cursor->fetch(1, row) == 1;
        cursor->close();
        // The single column of the first row is the result; no row at all gives Null, not an
        // error.
        return found ? row.front() : corvalt::Value::null();
    } catch (const engine::EngineError& e) {
        RaiseProviderError(*conn, e);
    }
}

std::shared_ptr<DBRecordset> CallProcedure(const std::shared_ptr<DBConnection>& conn, const QString& name) {
    // The procedure takes its arguments by non-const reference, so an empty named list is passed;
    // whatever the routine writes into it is dropped.
    RoutineArgs none;
    return RoutineRegistry::instance().CallProcedure(conn, name, none);
}

std::shared_ptr<DBRecordset> CallProcedure(const std::shared_ptr<DBConnection>& conn, const QString& name,
                                           RoutineArgs& args) {
    return RoutineRegistry::instance().CallProcedure(conn, name, args);
}

corvalt::Value CallFunction(const std::shared_ptr<DBConnection>& conn, const QString& name,
                            const RoutineArgs& args) {
    return RoutineRegistry::instance().CallFunction(conn, name, args);
}

}  // namespace stravon

// The database's stored procedures and functions, written once in C++: each is
// registered by name and called with one call on the open connection. A
// procedure runs its statements on that connection inside the caller's
// transaction; when the caller has none, the call gets one of its own, so that
// a procedure that fails leaves nothing half done. The catalogue probes of the
// dialect list registered routines like objects of the database.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/value/Value.h"

namespace stravon {

class DBConnection;
class DBRecordset;

using RoutineArgs = std::vector<corvalt::Value>;

// A procedure: may change the arguments (output parameters) and may return rows.
using Procedure = std::function<std::shared_ptr<DBRecordset>(DBConnection& conn, RoutineArgs& args)>;
// A scalar function: one value from its arguments.
using ScalarFunction = std::function<corvalt::Value(DBConnection& conn, const RoutineArgs& args)>;

class RoutineRegistry {
public:
    static RoutineRegistry& instance();

    // Registering a name again replaces the routine. Names compare without regard to case.
    void AddProcedure(const QString& name, Procedure procedure);
    void AddFunction(const QString& name, ScalarFunction function);
    void Remove(const QString& name);

    bool HasProcedure(const QString& name) const;
    bool HasFunction(const QString& name) const;
    bool Contains(const QString& name) const { return HasProcedure(name) || HasFunction(name); }
    QStringList Names() const;

    // Raises when the name is unknown or the connection is closed; the routine's own
    // errors pass through unchanged.
    std::shared_ptr<DBRecordset> CallProcedure(const std::shared_ptr<DBConnection>& conn, const QString& name,
                                               RoutineArgs& args) const;
    corvalt::Value CallFunction(const std::shared_ptr<DBConnection>& conn, const QString& name,
                                const RoutineArgs& args) const;

private:
    RoutineRegistry() = default;

    static QString key(const QString& name) { return name.toLower(); }

    mutable std::mutex mutex_;
    std::map<QString, Procedure> procedures_;
    std::map<QString, ScalarFunction> functions_;
};

// One call of a registered procedure; the second form hands back its output arguments.
std::shared_ptr<DBRecordset> CallProcedure(const std::shared_ptr<DBConnection>& conn, const QString& name);
std::shared_ptr<DBRecordset> CallProcedure(const std::shared_ptr<DBConnection>& conn, const QString& name,
                                           RoutineArgs& args);

// A function's value: the registered routine when there is one, else the database's
// own function of that name, called through "SELECT name(args) AS xxx" with the
// arguments written as SQL literals.
corvalt::Value CallFunction(const std::shared_ptr<DBConnection>& conn, const QString& name,
                            const RoutineArgs& args = {});

}  // namespace stravon

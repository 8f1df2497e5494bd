// A run of many short transactions whose results can be computed again from what is
// already stored (the payroll run stores each employee in a transaction of his own):
// while the scope lives, a commit does not wait for the disk; when it ends, the
// engine waits again and the work of the scope is made durable before the scope is
// left (the setting in force before the scope is put back). A crash of the program loses nothing committed; a power failure during the
// scope may undo the last employees stored, never corrupts the database, and the run
// stores them again when it is repeated.
//
// Opened inside a transaction it changes nothing (an engine takes the setting only
// between transactions). On a closed connection it does nothing either.
#pragma once

#include <QString>

namespace stravon {

class DBConnection;

class DBBatchDurability {
public:
    explicit DBBatchDurability(DBConnection& conn);
    ~DBBatchDurability();
    DBBatchDurability(const DBBatchDurability&) = delete;
    DBBatchDurability& operator=(const DBBatchDurability&) = delete;

    bool Relaxed() const { return relaxed_; }

private:
    DBConnection& conn_;
    QString previous_;  // the engine's setting before the scope, put back at its end
    bool relaxed_ = false;
};

}  // namespace stravon

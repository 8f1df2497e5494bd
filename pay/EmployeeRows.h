// Which employees of the payroll run have rows of the month in the tables of their
// debts, their sick-leave certificates and their dependants. Most employees have
// none, yet each of them would ask the server several times (the debts'
// instalments, dues and deductions, the certificates' sums, the dependants' count). While a scope is open, the run asks once for
// a stretch of employees, and a statement over the rows of an employee known to have
// none is answered without the server: no rows, and sums that are Null.
//
// The scope is the payroll run's own: it answers for the rows as they stood when a
// stretch was read, so it is opened only where nothing of the run adds such rows
// (no rule plug-in). Closed, in the literal mode of the tests, or on another month
// context, every statement is sent.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <QStringList>

#include "pay/ModSF.h"
#include "platform/value/Error.h"
#include "platform/value/Value.h"
#include "shell/MonthParams.h"

namespace stravon {
class DBConnection;
}

namespace corvalt::pay {

namespace myModSF {

enum class EmployeeTable { Debts, SickLeave, Dependants };

class EmployeeRowsScope {
public:
    // `stretch`: the employees with rows read at a time; a unit of 10,000 reads each
    // table's rows in some ten statements, a few hundred kB a stretch.
    explicit EmployeeRowsScope(const std::shared_ptr<stravon::DBConnection>& conn, int stretch = 1024);
    ~EmployeeRowsScope();
    EmployeeRowsScope(const EmployeeRowsScope&) = delete;
    EmployeeRowsScope& operator=(const EmployeeRowsScope&) = delete;
};

// True when the run knows that the employee has no row of the month in the table
// (p<Table> or pArh<Table> as the month context says); false when he has, when it
// does not know, or outside a scope. Reads the stretch of employees from `marca` on
// when `marca` lies outside what was read.
bool HasNoRows(const MonthParams& p, EmployeeTable table, int32_t marca);

// The last of the first `count` employees with rows in the table from `marca` on, as
// far as the stretch HasNoRows read tells: the employees with rows between `marca` and
// it are those it names. nullopt where nothing is known or `marca` has no rows.
std::optional<int32_t> LastWithRows(const MonthParams& p, EmployeeTable table, int32_t marca, int count);

// The rows of a table of the employees after the current one, read with his in one
// statement for a stretch of the employees who have rows there (as LastWithRows
// tells): each employee's rows are handed out once, for his first computation, and a
// later computation of him reads them by his own statement. A read that failed leaves
// the stretch unusable within its context: the employees' own statements are sent,
// and report the failure they meet. `Context` names what a stretch was read for (its
// month, connection and scope of employees' rows).
template <class Context, class Rows>
class EmployeeStretch {
public:
    // The employee's rows, nullopt where the stretch does not hold them. `read(from, to,
    // byEmployee)` reads the rows of the employees `from` to `to` into `byEmployee`,
    // throwing corvalt::Error when it fails.
    template <class Read>
    std::optional<Rows> take(const MonthParams& p, EmployeeTable table, int count, const Context& within,
                             int32_t marca, Read&& read) {
        if (context_ == within && unusable_) return std::nullopt;
        if (context_ != within || marca < from_ || marca > to_) {
            *this = EmployeeStretch();
            context_ = within;
            const std::optional<int32_t> last = LastWithRows(p, table, marca, count);
            if (!last) return std::nullopt;
            try {
                read(marca, *last, rows_);
            } catch (const corvalt::Error&) {
                rows_.clear();
                unusable_ = true;
                return std::nullopt;
            }
            from_ = marca;
            to_ = *last;
        }
        const auto it = rows_.find(marca);
        if (it == rows_.end()) return std::nullopt;
        std::optional<Rows> handed(std::move(it->second));
        rows_.erase(it);
        return handed;
    }

private:
    Context context_{};
    int64_t from_ = 1;
    int64_t to_ = 0;  // below `from_`: nothing read
    std::map<int32_t, Rows> rows_;
    bool unusable_ = false;
};

// The value of `expression` on the employee's row of `table` (a table of at most one
// row per employee and keys), its rows chosen by `where` ("Cod_Unit=?", markers for
// `keys`, without the employee), read a stretch of employees at a time in one
// statement the server computes the expression in. Empty when the employee has no
// row, as a statement of no row reads; nullopt where nothing is known (outside a
// scope, in the literal mode, a statement that fails, two rows of one employee): the
// caller asks as it would alone.
std::optional<corvalt::Value> EmployeeValue(const QString& expression, const QString& table, const QString& where,
                                            const std::vector<corvalt::Value>& keys, int32_t marca);

// The values of `expressions` on the employee's row, read as EmployeeValue reads one,
// in one statement: empty when he has no row, nullopt where nothing is known.
std::optional<std::vector<corvalt::Value>> EmployeeValues(const QStringList& expressions, const QString& table,
                                                          const QString& where,
                                                          const std::vector<corvalt::Value>& keys, int32_t marca);
// The run has stored `values` over what EmployeeValues read of the employee's row: it
// answers them for the current employee from now on (NextEmployee), and asks the server
// again for any later computation of him, whose row depends on whether this one's work
// was kept or undone. Nothing when the row was not read.
void KeepEmployeeValues(const QStringList& expressions, const QString& table, const QString& where,
                        const std::vector<corvalt::Value>& keys, int32_t marca,
                        const std::vector<corvalt::Value>& values);

// The employee's leave days of the month and leave profile of the year (zConc of
// p<Extensii>, CoEf of p<ConcStat>), as EmployeeValues reads them; KeepLeaveProfile:
// the run has stored `coEf` as his profile. `month`: the unit, the year and the month
// of the rows, as the statement of the caller binds them.
std::optional<std::vector<corvalt::Value>> LeaveProfile(const std::vector<corvalt::Value>& month,
                                                        int32_t marca);
void KeepLeaveProfile(const std::vector<corvalt::Value>& month, int32_t marca, const corvalt::Value& zConc,
                      const QString& coEf);
// The employee's zConc and CoEf as the run's read of the month has them, before his
// computation writes anything: LeaveProfile answers them for him instead of reading
// a stretch of employees (the month's read holds every employee's). A computation of
// him done again asks the server, as after KeepLeaveProfile.
void SeedLeaveProfile(const std::vector<corvalt::Value>& month, int32_t marca, const corvalt::Value& zConc,
                      const corvalt::Value& coEf);

// True while a scope is open on the connection in use, outside the literal mode: the
// run's routines may then keep what they read of the current employee's rows until
// the next employee begins.
bool EmployeeRowsKept();
// The run begins the computation of another employee (or the same one again): what
// was kept of the one before goes. A number that changes with each call.
void NextEmployee();
uint64_t CurrentEmployee();
// A number of the scope open now, another for each scope.
uint64_t CurrentScope();

}  // namespace myModSF

}  // namespace corvalt::pay

// The days of active contract of a month's employees counted from their rows read a
// stretch of employees at a time: the employees of the month table (p[Arh]Corvalt)
// with their contract's dates, then their certificates, the registers of suspended
// contracts, the timesheets and the extension rows, one statement a table (the current
// table and its twin in one), the calendar and the norm once a month; each employee's
// days are counted by the rule's own computation (ContractDays.h). The routine
// Corvalt_ZileContractActiv reads the same rows employee by employee, some ten
// statements each: the same days, with a few statements a stretch.
//
// What a stretch holds stands until the reader moves on: its caller answers for
// nothing writing those rows meanwhile.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include <QString>

#include "schema/ContractDays.h"

namespace stravon {
class DBConnection;
}

namespace corvalt::schema::contract {

class ContractDaysStretch {
public:
    // `stretch`: the employees whose rows are read at a time; each is a statement a
    // table, waited for on the server.
    ContractDaysStretch(std::shared_ptr<stravon::DBConnection> conn, int stretch = 1024);

    // The unit and month the days are counted for, and its table: the archive's
    // (pArh...) or the working month's.
    struct Month {
        bool archive = false;
        int32_t unit = 0;
        int year = 0;
        int month = 0;
        bool operator==(const Month&) const = default;
    };

    // The days of `marca` in `month`, read with the stretch of employees from him on
    // when the stretch read last does not hold him; nullopt when he has no row of the
    // month table. A failure of a reading raises, and leaves nothing known.
    std::optional<int32_t> days(const Month& month, int32_t marca);

    const std::shared_ptr<stravon::DBConnection>& connection() const { return conn_; }

private:
    void begin(const Month& month);
    void readStretch(int32_t marca);
    template <class Parse, class Put>
    void readMonthTable(const QString& sql, const Parse& parse, const Put& put);
    int32_t last() const;

    std::shared_ptr<stravon::DBConnection> conn_;
    int stretch_;
    bool begun_ = false;  // the calendar read, the statements composed, for month_
    Month month_;
    MonthDays days_;
    // The statements of a stretch: its employees with their contract's dates, then
    // each table's rows of them (empty: the database has neither the table nor its twin).
    QString employees_, certificates_, monthRegister_, timesheets_, extensions_, unitRegister_;
    // The employees of the month rows from `from_` to `to_`, both included.
    int64_t from_ = 1;
    int64_t to_ = 0;
    std::map<int32_t, EmployeeMonth> known_;
};

}  // namespace corvalt::schema::contract

// The debts window's list: the month's lines of the code chosen (or of every code but
// 0) as its grid shows them, the record set read by the list's statement, and its rows
// mirrored by column name for the window's rules. The current line is the record
// set's; the window binds the grid to the record set and says what follows a move.
#pragma once

#include <QHash>
#include <QString>

#include <memory>
#include <vector>

#include "platform/value/Value.h"

namespace stravon {
class DBRecordset;
}

namespace corvalt::pay {

class DebtLines {
public:
    using Row = QHash<QString, corvalt::Value>;

    // Reads the list with `sql`, its columns formatted for one code or for every code
    // (`oneCode`). A failing statement is logged and told: false, and no list then.
    bool read(const QString& sql, bool oneCode);
    // The record set the grid's sort by a column left in its place: the list now.
    void take(const std::shared_ptr<stravon::DBRecordset>& sorted);

    const std::shared_ptr<stravon::DBRecordset>& recordset() const { return list_; }
    // A list was read (the last statement did not fail).
    bool bound() const { return bound_; }
    const std::vector<Row>& rows() const { return rows_; }
    // The index of the current line; -1 with none.
    int current() const;
    // The line at `index` made current (an index out of the list moves nothing).
    void setCurrent(int index);
    // The index of the line whose IdDato is `id`; -1 when it is not listed.
    int indexOf(int id) const;
    // Whether the list has the column and shows it.
    bool columnShown(const QString& field) const;

private:
    void mirror();

    std::shared_ptr<stravon::DBRecordset> list_;
    std::vector<Row> rows_;
    bool bound_ = false;
};

}  // namespace corvalt::pay

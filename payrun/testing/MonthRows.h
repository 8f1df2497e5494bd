// What the benchmark months share: rows inserted through one prepared statement, the
// spread that gives each feature its own mix of employees, and the statistics an
// office database keeps of its tables.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/value/Value.h"

namespace stravon {
class DBConnection;
class DBStatement;
}  // namespace stravon

namespace corvalt::payrun::testing {

// A fixed percentage of the employees, chosen by a spread of the employee number so
// that each feature (`salt`) falls on its own mix of people: 0 to 99.
int Bucket(int marca, int salt);

corvalt::Value Money(double v);

// The rows of one table, inserted through one prepared statement: the columns are
// those the table has (the others of the row are its defaults).
class RowInserter {
public:
    RowInserter(stravon::DBConnection& conn, const QString& table, const QStringList& columns);
    ~RowInserter();
    RowInserter(const RowInserter&) = delete;
    RowInserter& operator=(const RowInserter&) = delete;
    // One row, a value for each column given (in their order).
    void add(const std::vector<corvalt::Value>& values);

private:
    QStringList names_;
    std::vector<int> used_;
    std::unique_ptr<stravon::DBStatement> st_;
};

// The statistics an office database keeps of its tables, gathered again.
void AnalyzeTables(stravon::DBConnection& conn);

}  // namespace corvalt::payrun::testing

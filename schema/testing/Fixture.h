// The shared test database: one unit in its working month (May 2024) with the
// month before it already archived (April 2024), the month's parameters,
// calculation switches, pay components and tranche tables, sick-leave
// parameters, tax brackets and deductions, code tables, a few employees with
// their month rows, and the work-place access of two host accounts. Built by
// code on the engine the test run chooses (CORVALT_TEST_ENGINE).
#pragma once

#include <QString>

#include <memory>

namespace stravon {
class DBConnection;
}

namespace corvalt::fixture {

inline constexpr int kUnit = 1;
inline constexpr int kYear = 2024;
inline constexpr int kMonth = 5;  // the working month
inline constexpr int kArchivedYear = 2024;
inline constexpr int kArchivedMonth = 4;  // archived, in the pArh tables

// Employees of the working month.
inline constexpr int kMarcaPopescu = 1;  // hired 2020-03-01, work place 1
inline constexpr int kMarcaIonescu = 2;  // hired 2015-09-15, work place 2
inline constexpr int kMarcaVip = 3;      // VIP, work place 1
inline constexpr int kMarcaLeft = 4;     // left on 2024-03-31, no row in the working month

// Host accounts: kUser may see work place 1, kQuotedUser (with an apostrophe) work place 2.
inline const QString kUser = QStringLiteral("operator");
inline const QString kQuotedUser = QStringLiteral("o'brien");

// A new test database with the whole schema and the fixture's rows, open.
std::shared_ptr<stravon::DBConnection> CreateFixtureDatabase();

// A new test database with the whole schema and no rows, open.
std::shared_ptr<stravon::DBConnection> CreateEmptyDatabase();

// A new, empty test database without any schema, open.
std::shared_ptr<stravon::DBConnection> OpenBlankDatabase();

// Fills a database that has the schema with the fixture's rows.
void PopulateFixture(stravon::DBConnection& conn);

// Runs one statement (a test's own setup).
void Exec(stravon::DBConnection& conn, const QString& sql);

}  // namespace corvalt::fixture

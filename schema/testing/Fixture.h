// The shared test database: one unit in its working month (May 2024) with the
// month before it already archived (April 2024), the month's parameters,
// calculation switches, pay components and tranche tables, sick-leave
// parameters, tax brackets and deductions, code tables, a few employees with
// their month rows, and the work-place access of two host accounts. Built by
// code on the engine the test run chooses (CORVALT_TEST_ENGINE).
#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace stravon {
class DBConnection;
}

namespace corvalt::schema::fixture {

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

// The keys of the test templates of the two databases above (the schema alone; the
// schema and the fixture's rows), each made on first use: the base of a template of
// one's own (stravon::testing::testConnectionStringFromTemplate), which then costs a
// copy of it, not the whole schema built again.
QString SchemaTemplate();
QString FixtureTemplate();

// A new test database, open and prepared, copied from the test template `name`
// (TemplateKey): a copy of the template `baseKey` (SchemaTemplate() or
// FixtureTemplate()) with `fill` run on it once.
std::shared_ptr<stravon::DBConnection> CreateFromTemplate(const QString& name,
                                                          const std::function<void(stravon::DBConnection&)>& fill,
                                                          const QString& baseKey);

// The name a test template of the pass goes by: `name`, then a digest of what makes
// it: the program's steps and the SQL functions registered in this process (on
// PostgreSQL a template keeps the functions of the process that built it, and test
// programs link different areas, so that one with the declarations' functions and one
// without build different templates).
QString TemplateKey(const QString& name);

// Runs one statement (a test's own setup).
void Exec(stravon::DBConnection& conn, const QString& sql);

// The sick-leave history of the health-insurance certificates, added on top of the
// fixture (or of a register a test put in its place): four employees of the working
// month with their personal data, their archived personal rows from April 2023 to April
// 2024, their certificates and co-insured persons.
//   41 and 42 Marin Gheorghe, one person (CNP 1700707120071) under two employee numbers,
//      issued by "SPCLEP Cluj"; certificates of twelve indemnity codes between May 2023
//      and April 2024 (one stored without its code, type index 6), one before the window
//      (April 2023), two in May 2024, one a continuation (Se_CCMi/Nr_CCMi); four
//      co-insured persons declared in May 2024 and one not declared.
//   43 Dobre Elena and 44 Stan Vasile: no CNP (an empty text) and certificates of
//      their own; Dobre lives in sector 3 and her document's issue date is 01.01.1900.
inline constexpr int kMarcaMarin = 41;
inline constexpr int kMarcaMarinBis = 42;
inline constexpr int kMarcaDobre = 43;
inline constexpr int kMarcaStan = 44;
void AddHealthCertificateCases(stravon::DBConnection& conn);

}  // namespace corvalt::schema::fixture

namespace corvalt {
// Every area's tests build their databases through this fixture and call it by its
// short name, corvalt::fixture.
namespace fixture = schema::fixture;
}  // namespace corvalt

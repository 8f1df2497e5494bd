// The list fixture: the shared test database with a month of known amounts for
// the payroll lists, written directly into the pay rows so that no list test needs
// the payroll run. Unit 1, the working month May 2024 and the archived April 2024.
//
// May 2024 (lists/tests/golden/DERIVATION.md tells every amount):
//   work places 1 "Atelier", 2 "Birou", 3 "Depozit"; payment commissions 1
//   "Comisia 1" (a pCoPlata row) and 2 (none: its name is Null); functions 10
//   "INGINER", 20 "ECONOMIST"; trades 0 "-nedefinit", 5 "Strungar".
//   Base-salary components in use: slots 0, 2, 3, 7 and 9 (pCfgSBzSp, and
//   UseListConfiguration for the values the program loads from it); allowance
//   slots 0 and 3. Sick-leave certificates for employees 2 and 6. Signatures 1 to 3
//   in CFGCorvalt. Banks: employees 1, 2 and 8 have a bank code and an account.
#pragma once

#include <QString>

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "platform/value/Value.h"

namespace stravon {
class DBConnection;
}

namespace corvalt::lists::liststesting {

inline constexpr int kUnit = 1;
inline constexpr int kYear = 2024;
inline constexpr int kMonth = 5;
inline constexpr int kArchivedYear = 2024;
inline constexpr int kArchivedMonth = 4;
inline constexpr int kZiNorm = 21;     // working days of May 2024
inline constexpr int kZiNormArh = 20;  // of April 2024
inline constexpr int kVacant = 9000;   // employee numbers above it are vacant posts

// The employees of May 2024.
inline constexpr int kPopescu = 1;     // LM 1, commission 1, trade 5, all five components, full hours
inline constexpr int kIonescu = 2;     // LM 2, commission 1, half the hours, employee type 1
inline constexpr int kVip = 3;         // VIP, LM 1, commission 2
inline constexpr int kMarin = 5;       // LM 3, commission 2, paid by card only
inline constexpr int kStan = 6;        // LM 2, commission 1, no trade code (trade 0)
inline constexpr int kDobre = 7;       // LM 1, commission 1, no daily hours (Ore_Zi 0)
inline constexpr int kRadu = 8;        // LM 3, commission 1, net above 8000
inline constexpr int kToma = 9;        // LM 2, commission 2, net between 6000 and 8000, nothing left to pay
inline constexpr int kEnache = 10;     // LM 1, commission 1, joined the unit in June 2024
inline constexpr int kLungu = 11;      // inactive record (InAct 1)
inline constexpr int kGeorgescu = 12;  // LM 2, commission 1, rest paid by card only
inline constexpr int kVacantPost = 9001;

// A new database with the shared fixture and the list month, open.
std::shared_ptr<stravon::DBConnection> CreateListDatabase();
// Writes the list month into a database that has the shared fixture.
void PopulateLists(stravon::DBConnection& conn);

// Copies the working month's code tables and pay rows (p tables) to another month,
// so that a test sees the same employees in a month of other rules.
void CopyWorkingMonth(stravon::DBConnection& conn, int year, int month);

// The configuration values the program loads for the list month, in context:
// unit 1, May 2024 (or April 2024 with `archived`), the components in use, the
// working days, the vacant limit and no access limits.
void UseListConfiguration(bool archived = false);
// Sets the base-salary slots in use (GCf_SBz) to exactly these.
void UseComponents(std::initializer_list<int> inUse);

// One of the client's database objects that a new database does not have
// (Corvalt_SuntBrenlow, Corvalt_NumeListaPremiiAvans, the caption functions of the
// statement headers), as a function of the routine registry while it lives: the
// catalogue probes find it and CallFunction answers with `body`.
class ClientFunction {
public:
    using Body = std::function<corvalt::Value(const std::vector<corvalt::Value>& args)>;
    ClientFunction(const QString& name, Body body);
    ~ClientFunction();
    ClientFunction(const ClientFunction&) = delete;
    ClientFunction& operator=(const ClientFunction&) = delete;

private:
    QString name_;
};

// The client's objects on a database while it lives: the marker Corvalt_SuntBrenlow
// (a view, as the schema writes markers) and the network text Corvalt_ReteaText over
// the open unit's network list (GCf_ReteaMat when it is made; set the list first).
// Both are dropped when it goes.
class ClientObjects {
public:
    explicit ClientObjects(stravon::DBConnection& conn);
    ~ClientObjects();
    ClientObjects(const ClientObjects&) = delete;
    ClientObjects& operator=(const ClientObjects&) = delete;

private:
    stravon::DBConnection& conn_;
};

// The benchmark month: the shared fixture with FillBenchMonth's employees, computed
// once by the payroll run (the database is made once per test pass and copied).
std::shared_ptr<stravon::DBConnection> CreateBenchListDatabase(int employees);

// A clerk's own database as the program's first start leaves it, without anything the
// benchmark month adds (no statistics, no other unit or month): the schema steps, the
// unit "Prima Luna SRL" (unit 1) created for March 2025 with the rows its start-up
// writes, the month's parameters, the vacant limit and one 10 % income-tax band as
// the clerk types them, work place 1 and function 1, `employees` employees (numbers
// from 1) added to the payroll with a salary and 168 hours, and the payroll run over
// them. The unit's configuration is loaded as at start-up.
inline constexpr int kFirstStartYear = 2025;
inline constexpr int kFirstStartMonth = 3;
std::shared_ptr<stravon::DBConnection> CreateFirstStartDatabase(int employees);
// Loads the open unit's configuration from DBConn as the program's start-up does.
bool LoadUnitConfiguration();

}  // namespace corvalt::lists::liststesting

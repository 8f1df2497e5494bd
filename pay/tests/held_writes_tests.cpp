// The run's held updates (the leave profile, the debts' planned and paid instalments,
// the dependants' count) written for a group of employees: one statement a column, the
// last update of a row counting, the rows no member held as they were.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <vector>

#include "data/ExecutionSeam.h"
#include "data/WriteDoor.h"
#include "data/testing/TestDatabase.h"
#include "pay/EmployeeRows.h"
#include "pay/HeldWrites.h"
#include "pay/tests/PayTestSupport.h"

namespace corvalt::pay {

namespace {

using corvalt::Value;
using corvalt::fixture::kMarcaIonescu;
using corvalt::fixture::kMarcaPopescu;
using corvalt::fixture::kMarcaVip;
using myModSF::HeldColumn;
using myModSF::HeldWrite;
using myModSF::HeldWrites;

class HeldWritesTest : public PayTest {
protected:
    // The debt row of `marca` the test adds, by its IdDato.
    static Value addDebt(int marca) {
        exec(QStringLiteral("INSERT INTO pDatorii (Cod_Unit,Anul,Luna,Marca,Cod_Dato,Mod_Calc,Proc_Dato,Rata_Plan,"
                            "Rata_Plat) VALUES (1,2024,5,%1,1,0,0,3,4)")
                 .arg(marca));
        return scalar(QStringLiteral("SELECT MAX(IdDato) FROM pDatorii WHERE Marca=%1").arg(marca));
    }
    static QString leaveProfile(int marca) {
        return scalar(QStringLiteral("SELECT CoEf FROM pConcStat WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND "
                                     "Marca=%1")
                          .arg(marca))
            .toText();
    }
    // The group's statements, as its commit runs them inside the run's door.
    static int64_t written(const std::vector<const HeldWrites*>& members) {
        const stravon::door::FixtureWriter door;
        stravon::seam::Reset();
        myModSF::WriteHeldWrites(members);
        return stravon::seam::Read().executions;
    }
};

// Two members: Popescu's leave profile, his debt's instalment planned twice (the second
// counts) and paid; Ionescu's leave profile, his debt's instalment paid, his dependants'
// count. Vip holds nothing. Four columns held, each with at most 256 rows: three
// statements, whatever the members' number, the debts' two columns written by one, in
// which Ionescu's debt keeps the planned instalment nobody held.
TEST_F(HeldWritesTest, TheGroupWritesEachColumnInOneStatementTheLastUpdateOfARowCounting) {
    const Value popescuDebt = addDebt(kMarcaPopescu);
    const Value ionescuDebt = addDebt(kMarcaIonescu);
    const Value vipDebt = addDebt(kMarcaVip);
    const QString vipProfile = leaveProfile(kMarcaVip);
    const QString popescuProfile = QStringLiteral(" 0 0 0 0 2 0 0 0 0 0 0 0");
    // A profile is digits and blanks; a quote and a backslash in it are written as they are.
    const QString ionescuProfile = QStringLiteral(" 1 0 0 0 5 0\"\\0 0 0 0 0");
    const HeldWrites popescu{
        HeldWrite{HeldColumn::LeaveProfile, Value(kMarcaPopescu), Value(popescuProfile)},
        HeldWrite{HeldColumn::DebtPlan, popescuDebt, Value(corvalt::Currency::fromDouble(10))},
        HeldWrite{HeldColumn::DebtPlan, popescuDebt, Value(corvalt::Currency::fromDouble(12.5))},
        HeldWrite{HeldColumn::DebtPaid, popescuDebt, Value(corvalt::Currency::fromDouble(7.25))},
    };
    const HeldWrites ionescu{
        HeldWrite{HeldColumn::LeaveProfile, Value(kMarcaIonescu), Value(ionescuProfile)},
        HeldWrite{HeldColumn::DebtPaid, ionescuDebt, Value(corvalt::Currency::fromDouble(0))},
        HeldWrite{HeldColumn::Dependants, Value(kMarcaIonescu), Value(int16_t(2))},
    };
    const HeldWrites vip;
    EXPECT_EQ(written({&popescu, &ionescu, &vip}), 3);

    struct Case {
        const char* what;
        QString sql;
        QString expected;
    };
    const auto debt = [](const char* column, const Value& id) {
        return QStringLiteral("SELECT %1 FROM pDatorii WHERE IdDato=%2").arg(QLatin1String(column), id.toText());
    };
    const Case cases[] = {
        {"Popescu's leave profile", {}, popescuProfile},
        {"Ionescu's leave profile", {}, ionescuProfile},
        {"Vip's leave profile, held by nobody", {}, vipProfile},
        // Planned 10 then 12.50: the later update of the row counts.
        {"Popescu's planned instalment", debt("Rata_Plan", popescuDebt), QStringLiteral("12.5")},
        {"Popescu's paid instalment", debt("Rata_Plat", popescuDebt), QStringLiteral("7.25")},
        // Ionescu's planned one was never held: as the row was added, 3.
        {"Ionescu's planned instalment", debt("Rata_Plan", ionescuDebt), QStringLiteral("3")},
        {"Ionescu's paid instalment", debt("Rata_Plat", ionescuDebt), QStringLiteral("0")},
        {"Vip's debt, held by nobody", debt("Rata_Plat", vipDebt), QStringLiteral("4")},
        {"Ionescu's dependants",
         QStringLiteral("SELECT NrPrsIntr FROM pCorvalt WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=%1")
             .arg(kMarcaIonescu),
         QStringLiteral("2")},
    };
    const int profiles[] = {kMarcaPopescu, kMarcaIonescu, kMarcaVip};
    for (size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(c.what);
        const QString got = k < 3 ? leaveProfile(profiles[k]) : QString::number(scalar(c.sql).toDouble());
        EXPECT_EQ(got, c.expected);
    }
}

// A held value the row holds already: on PostgreSQL the row is left as it is (its
// version, xmin, the same after the group's statements), and any other value is
// written, on both engines. The leave profile's column compares texts without regard
// to case, so a profile that differs from the row's by the case of a letter alone must
// still be written as held. The values set here, then held:
//   Popescu: profile " 0 0 1"   held " 0 0 1"  -> left; dependants 1, held 1 -> left;
//            debt planned 3, paid 4, held planned 3 and paid 4 -> left.
//   Ionescu: profile "a 0 1"    held "A 0 1"   -> written "A 0 1"; dependants 0, held 2
//            -> written 2; debt planned 3, paid 4, held planned 3 and paid 5 -> written,
//            planned 3 and paid 5.
//   Vip:     profile NULL       held " 1"      -> written " 1".
TEST_F(HeldWritesTest, ARowThatHoldsTheHeldValueIsLeftAsItIsAndAnyOtherValueIsWritten) {
    const Value popescuDebt = addDebt(kMarcaPopescu);
    const Value ionescuDebt = addDebt(kMarcaIonescu);
    {
        const stravon::door::FixtureWriter door;
        update("pConcStat", QStringLiteral("CoEf=' 0 0 1'"), kMarcaPopescu);
        update("pConcStat", QStringLiteral("CoEf='a 0 1'"), kMarcaIonescu);
        update("pConcStat", QStringLiteral("CoEf=NULL"), kMarcaVip);
        update("pCorvalt", QStringLiteral("NrPrsIntr=1"), kMarcaPopescu);
        update("pCorvalt", QStringLiteral("NrPrsIntr=0"), kMarcaIonescu);
    }
    const auto money = [](double v) { return Value(corvalt::Currency::fromDouble(v)); };
    const HeldWrites popescu{
        HeldWrite{HeldColumn::LeaveProfile, Value(kMarcaPopescu), Value(QStringLiteral(" 0 0 1"))},
        HeldWrite{HeldColumn::Dependants, Value(kMarcaPopescu), Value(int16_t(1))},
        HeldWrite{HeldColumn::DebtPlan, popescuDebt, money(3)},
        HeldWrite{HeldColumn::DebtPaid, popescuDebt, money(4)},
    };
    const HeldWrites ionescu{
        HeldWrite{HeldColumn::LeaveProfile, Value(kMarcaIonescu), Value(QStringLiteral("A 0 1"))},
        HeldWrite{HeldColumn::Dependants, Value(kMarcaIonescu), Value(int16_t(2))},
        HeldWrite{HeldColumn::DebtPlan, ionescuDebt, money(3)},
        HeldWrite{HeldColumn::DebtPaid, ionescuDebt, money(5)},
    };
    const HeldWrites vip{HeldWrite{HeldColumn::LeaveProfile, Value(kMarcaVip), Value(QStringLiteral(" 1"))}};

    struct Case {
        const char* what;
        QString row;  // the row's FROM ... WHERE
        const char* column;
        QString expected;  // a number's as a number, so that 3.0000 reads 3 on both engines
        bool rewritten;
        QString before = {};  // the row's version before the statements, on PostgreSQL
    };
    const auto month = [](const char* table, int marca) {
        return QStringLiteral("FROM %1 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=%2")
            .arg(QLatin1String(table))
            .arg(marca);
    };
    const auto debt = [](const Value& id) { return QStringLiteral("FROM pDatorii WHERE IdDato=") + id.toText(); };
    Case cases[] = {
        {"Popescu's profile, the row's", month("pConcStat", kMarcaPopescu), "CoEf", QStringLiteral(" 0 0 1"), false},
        {"Ionescu's profile, the row's in other case", month("pConcStat", kMarcaIonescu), "CoEf",
         QStringLiteral("A 0 1"), true},
        {"Vip's profile, none in the row", month("pConcStat", kMarcaVip), "CoEf", QStringLiteral(" 1"), true},
        {"Popescu's dependants, the row's", month("pCorvalt", kMarcaPopescu), "NrPrsIntr", QStringLiteral("1"), false},
        {"Ionescu's dependants, other", month("pCorvalt", kMarcaIonescu), "NrPrsIntr", QStringLiteral("2"), true},
        {"Popescu's planned instalment, the row's", debt(popescuDebt), "Rata_Plan", QStringLiteral("3"), false},
        {"Popescu's paid instalment, the row's", debt(popescuDebt), "Rata_Plat", QStringLiteral("4"), false},
        {"Ionescu's planned instalment, the row's, its row written for the paid one", debt(ionescuDebt), "Rata_Plan", QStringLiteral("3"), true},
        {"Ionescu's paid instalment, other", debt(ionescuDebt), "Rata_Plat", QStringLiteral("5"), true},
    };
    const bool server = stravon::testing::onPostgres();
    const auto version = [](const Case& c) { return scalar(QStringLiteral("SELECT xmin::text ") + c.row).toText(); };
    if (server) {
        for (Case& c : cases) c.before = version(c);
    }
    written({&popescu, &ionescu, &vip});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Value got = scalar(QStringLiteral("SELECT ") + QLatin1String(c.column) + QLatin1Char(' ') + c.row);
        EXPECT_EQ(got.isNumeric() ? QString::number(got.toDouble()) : got.toText(), c.expected);
        if (server) {
            EXPECT_EQ(version(c) != c.before, c.rewritten);
        }
    }
}

// More rows of a column than one statement of rows written in takes: 300 leave profiles
// (the fixture's employees among them, the others matching no row). On SQLite they go
// as 256 and 44, the second sent as 64 rows (the next power of two) with its last
// repeated (the same row to the same value): two statements. On PostgreSQL the rows go
// as arrays: one.
TEST_F(HeldWritesTest, AColumnOfMoreRowsThanOneStatementTakesGoesInAsManyAsItNeeds) {
    HeldWrites many;
    for (int marca = 1; marca <= 300; ++marca)
        many.push_back(HeldWrite{HeldColumn::LeaveProfile, Value(marca),
                                 Value(QStringLiteral(" 0 0 0 0%1 0 0 0 0 0 0 0").arg(marca % 10, 2))});
    EXPECT_EQ(written({&many}), stravon::testing::onPostgres() ? 1 : 2);
    EXPECT_EQ(leaveProfile(kMarcaPopescu), QStringLiteral(" 0 0 0 0 1 0 0 0 0 0 0 0"));
    EXPECT_EQ(leaveProfile(kMarcaIonescu), QStringLiteral(" 0 0 0 0 2 0 0 0 0 0 0 0"));
    EXPECT_EQ(leaveProfile(kMarcaVip), QStringLiteral(" 0 0 0 0 3 0 0 0 0 0 0 0"));

    // The debts' two columns of 300 rows (Popescu's debt among them, the others matching
    // no row): more than one statement takes, so on SQLite each column goes alone, as
    // 256 and 44 rows: four statements. On PostgreSQL one, the two columns together.
    const Value popescuDebt = addDebt(kMarcaPopescu);
    HeldWrites debts;
    for (int i = 0; i < 300; ++i) {
        const Value id = i ? Value(int32_t(1000000 + i)) : popescuDebt;
        debts.push_back(HeldWrite{HeldColumn::DebtPlan, id, Value(corvalt::Currency::fromDouble(20 + i))});
        debts.push_back(HeldWrite{HeldColumn::DebtPaid, id, Value(corvalt::Currency::fromDouble(30 + i))});
    }
    EXPECT_EQ(written({&debts}), stravon::testing::onPostgres() ? 1 : 4);
    const QString popescu = popescuDebt.toText();
    EXPECT_EQ(scalar(QStringLiteral("SELECT Rata_Plan FROM pDatorii WHERE IdDato=%1").arg(popescu)).toDouble(), 20);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Rata_Plat FROM pDatorii WHERE IdDato=%1").arg(popescu)).toDouble(), 30);
}

// Each row gets its own held value whatever the number of rows and the order they were
// held in: 40 debts (the fixture's three employees' rows). The planned instalments held
// are those of the last `count` debts added, held from the last down, in the order
// opposite to their keys; the paid ones those of every third debt from the first, below
// `count`, held upwards: some debts get both, some one of them. A debt's new planned
// instalment is 1000 x (its case) + its place among the debts added (1 to 40), its paid
// one 500 x (its case) + its place: a value given to another debt's row, or to the other
// column, shows. The counts are those around where a statement's rows change their shape
// or their halves on SQLite: 1, 8, 9 (past a shape of 8: 16 rows, the last repeated 7
// times), 17 (32, 15 repeats), 40 (64, 24 repeats of the debt of the highest key). What
// no case held keeps the 3 and 4 the debts were added with, or the value the case before
// gave it. One statement a case on either engine, the two columns in one.
TEST_F(HeldWritesTest, EachRowGetsItsOwnValueWhateverTheNumberOfRowsAndTheOrderHeld) {
    constexpr int kDebts = 40;
    std::vector<Value> debts;
    for (int i = 0; i < kDebts; ++i)
        debts.push_back(addDebt(std::array{kMarcaPopescu, kMarcaIonescu, kMarcaVip}[size_t(i % 3)]));
    std::vector<double> planned(kDebts, 3), paid(kDebts, 4);
    const int counts[] = {1, 8, 9, 17, 40};
    for (size_t k = 0; k < std::size(counts); ++k) {
        const int count = counts[k];
        SCOPED_TRACE(count);
        HeldWrites held;
        const auto hold = [&](HeldColumn column, int i, double value, std::vector<double>& expected) {
            held.push_back(HeldWrite{column, debts[size_t(i)], Value(corvalt::Currency::fromDouble(value))});
            expected[size_t(i)] = value;
        };
        for (int i = kDebts - 1; i >= kDebts - count; --i)
            hold(HeldColumn::DebtPlan, i, 1000.0 * double(k + 1) + double(i + 1), planned);
        for (int i = 0; i < count; i += 3) hold(HeldColumn::DebtPaid, i, 500.0 * double(k + 1) + double(i + 1), paid);
        EXPECT_EQ(written({&held}), 1);
        for (int i = 0; i < kDebts; ++i) {
            const QString id = debts[size_t(i)].toText();
            EXPECT_EQ(scalar(QStringLiteral("SELECT Rata_Plan FROM pDatorii WHERE IdDato=%1").arg(id)).toDouble(),
                      planned[size_t(i)])
                << "debt " << i + 1;
            EXPECT_EQ(scalar(QStringLiteral("SELECT Rata_Plat FROM pDatorii WHERE IdDato=%1").arg(id)).toDouble(),
                      paid[size_t(i)])
                << "debt " << i + 1;
        }
    }
}

// Outside the run's bare computation nothing is held: the routines run their own
// statements (the pay sheet, a guarded computation, SQLite).
TEST_F(HeldWritesTest, NothingIsHeldOutsideTheRunsBareComputation) {
    const myModSF::EmployeeRowsScope rows(DBConn);
    EXPECT_FALSE(myModSF::HoldWrite(HeldColumn::LeaveProfile, Value(kMarcaPopescu), Value(QStringLiteral(" 1"))));
    const myModSF::HeldWritesScope scope;
    // Guarded here: no statement runs bare outside the run's computation.
    EXPECT_FALSE(myModSF::HoldWrite(HeldColumn::LeaveProfile, Value(kMarcaPopescu), Value(QStringLiteral(" 1"))));
    EXPECT_TRUE(myModSF::TakeHeldWrites().empty());
}

// The run's guarded hold (SQLite, where its group can undo its members): the updates are
// held without bare statements, but only inside the run's scope, with the run's copies
// of the rows answering, and never while a computation is done again (HoldNothing).
TEST_F(HeldWritesTest, TheGuardedHoldHoldsOnlyInTheRunsScopeAndNotForAComputationDoneAgain) {
    struct Case {
        const char* what;
        bool rowsKept, runScope, guarded, again;
        bool held;
    };
    const Case cases[] = {
        {"the run's guarded hold", true, true, true, false, true},
        {"a computation done again", true, true, true, true, false},
        {"no guarded hold (guarded, not bare)", true, true, false, false, false},
        {"a guarded hold outside the run's scope", true, false, true, false, false},
        {"the run's copies not answering", false, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<myModSF::EmployeeRowsScope> rows;
        if (c.rowsKept) rows.emplace(DBConn);
        std::optional<myModSF::HeldWritesScope> scope;
        if (c.runScope) scope.emplace();
        std::optional<myModSF::GuardedHoldScope> guarded;
        if (c.guarded) guarded.emplace();
        std::optional<myModSF::HoldNothing> again;
        if (c.again) again.emplace();
        EXPECT_EQ(myModSF::HoldingGuarded(), c.runScope && c.guarded && !c.again);
        EXPECT_EQ(myModSF::HoldWrite(HeldColumn::LeaveProfile, Value(kMarcaPopescu), Value(QStringLiteral(" 1"))),
                  c.held);
        EXPECT_EQ(myModSF::TakeHeldWrites().size(), c.held ? size_t(1) : size_t(0));
    }
}

}  // namespace

}  // namespace corvalt::pay

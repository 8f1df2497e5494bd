// The elements typed in "Alte sume" as the payroll run pays them: for each element of
// the window's table (schema/OtherSums.h) a month of a new unit of December 2026 with
// the element alone typed, its figures worked by hand here, and the table checked
// against the elements these cases know, so that an element added without its case, or
// a row that says another move than the pay's, fails.
#include <QApplication>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>

#include "payrun/PayRun.h"
#include "payrun/tests/NewUnitSupport.h"
#include "schema/OtherSums.h"
#include "schema/Schema.h"
#include "shell/Globals.h"
#include "shell/tests/ShellTestSupport.h"

namespace corvalt::payrun {

namespace {

using corvalt::Value;

constexpr int kUnit = 1, kMarca = 1;

class NewUnitOtherSumsTest : public HostTest {
protected:
    void TearDown() override {
        DBConn.reset();
        HostTest::TearDown();
    }
};

// December 2026, the law of the month: CAS 25 %, CASS 10 %, CAM 2.25 %, tax 10 %, each
// half up to a whole leu. A full month at a base salary of 10000 (no personal
// deduction: above the minimum wage 4325 + 2000; no untaxed amount: the salary is not
// the minimum wage) and one element typed. With nothing typed: gross 10000, CAS 2500,
// CASS 1000, taxable 10000 - 2500 - 1000 = 6500, tax 650, rest 10000 - 2500 - 1000 -
// 650 = 5850; CAM base 10000.
//  - a right added whole (Alte drepturi 100.5): paid as 101; gross 10101,
//    every base 10101: CAS 2525.25 -> 2525, CASS 1010.1 -> 1010; taxable 10101 - 2525 -
//    1010 = 6566, tax 656.6 -> 657; rest 10101 - 2525 - 1010 - 657 = 5909.
//  - an aid in the gross, exempt from the tax and out of the health base (100): gross
//    10100, exempt 100; CASS on 10000, 1000. In the pension base (the birth and death
//    aids while the unit's untaxed sums are not in use, the incentive always): CAS on
//    10100, 2525; taxable 10100 - 2525 - 1000 - 100 = 6475, tax 647.5 -> 648; rest
//    10100 - 2525 - 1000 - 648 = 5927. Out of it (the birth and death aids with the
//    untaxed sums in use, CuNeimpo): CAS on 10000, 2500; taxable 10100 - 2500 - 1000 -
//    100 = 6500, tax 650; rest 10100 - 2500 - 1000 - 650 = 5950. The work-insurance
//    base takes every aid but the death aid from the wage fund: 10100, or 10000.
//  - a sum paid beside the gross (100): every figure as with nothing typed, the rest
//    100 more, 5950.
struct Case {
    const char* column;
    const char* table;
    double typed;
    int16_t untaxedSumsInUse;  // the unit's switch CuNeimpo
    double gross, exempt, pensionBase, healthBase, workInsuranceBase, rest;
};
// clang-format off
const Case kCases[] = {
    {"AlteDrept", "pCorvalt", 100.5, 0, 10101, 0, 10101, 10101, 10101, 5909},
    {"AlteDrept", "pCorvalt", 100.5, 1, 10101, 0, 10101, 10101, 10101, 5909},
    {"AjutDeces", "pCorvalt", 100, 0, 10000, 0, 10000, 10000, 10000, 5950},
    {"AjutNastereFP", "pExtensii", 100, 0, 10100, 100, 10100, 10000, 10100, 5927},
    {"AjutNastereFP", "pExtensii", 100, 1, 10100, 100, 10000, 10000, 10100, 5950},
    {"AjutDecesFP", "pExtensii", 100, 0, 10100, 100, 10100, 10000, 10000, 5927},
    {"AjutDecesFP", "pExtensii", 100, 1, 10100, 100, 10000, 10000, 10000, 5950},
    {"CheltuieliProf", "pExtensii", 100, 0, 10000, 0, 10000, 10000, 10000, 5950},
    {"Stimulent", "pExtensii", 100, 0, 10100, 100, 10100, 10000, 10100, 5927},
    {"Stimulent", "pExtensii", 100, 1, 10100, 100, 10100, 10000, 10100, 5927},
};
// clang-format on

TEST_F(NewUnitOtherSumsTest, EveryElementOfTheWindowsTableIsPaidAsItsCaseWorksItOut) {
    // The table's elements are those of the cases, each in its table: a row added
    // without its case, or a case whose element left the table, fails here.
    std::set<std::string> rows, cases;
    for (const schema::OtherSum& e : schema::kOtherSums)
        rows.insert(std::string(schema::MonthTableName(e.table)) + "." + e.column);
    for (const Case& c : kCases) cases.insert(std::string(c.table) + "." + c.column);
    EXPECT_EQ(rows, cases);
    // A row's column comes with a step of the slips' area that the program has (0: the
    // month tables had it before).
    for (const schema::OtherSum& e : schema::kOtherSums) {
        if (e.step == 0) continue;
        const bool registered = std::any_of(schema::Steps().begin(), schema::Steps().end(), [&](const schema::Step& s) {
            return s.area == QLatin1String("slips") && s.number == e.step;
        });
        EXPECT_TRUE(registered) << e.column << ": no step slips." << e.step;
    }

    for (const Case& c : kCases) {
        SCOPED_TRACE(::testing::Message() << c.column << ", CuNeimpo " << c.untaxedSumsInUse);
        payruntest::MakeNewUnitWithMinimumWage(kUnit, 2026, 12, kMarca);
        if (HasFatalFailure()) return;
        GCf_CuNeimpo = Value(c.untaxedSumsInUse);
        const QString where =
            QStringLiteral(" WHERE Cod_Unit=%1 AND Anul=2026 AND Luna=12 AND Marca=%2").arg(kUnit).arg(kMarca);
        DBConn->Execute(QStringLiteral("UPDATE pCorvalt SET Salar=10000") + where);
        DBConn->Execute(QStringLiteral("UPDATE %1 SET %2=%3").arg(QLatin1String(c.table), QLatin1String(c.column)).arg(c.typed) +
                        where);
        payrun::PayRun run;
        run.Run();
        for (const payrun::RunFailure& f : run.Failures())
            ADD_FAILURE() << "the run failed at " << f.step.toStdString() << ": " << f.text.toStdString();
        const struct {
            QString read;
            double expected;
        } figures[] = {
            {QStringLiteral("SELECT Brut FROM pCorvalt"), c.gross},
            {QStringLiteral("SELECT CastigBrut FROM pCorvalt"), c.gross},
            {QStringLiteral("SELECT SumeScutImp FROM pExtensii"), c.exempt},
            {QStringLiteral("SELECT Baza_CiCAS FROM pCorvalt"), c.pensionBase},
            {QStringLiteral("SELECT Baza_CiAsS FROM pCorvalt"), c.healthBase},
            {QStringLiteral("SELECT Baza_CAsM FROM pCorvalt"), c.workInsuranceBase},
            {QStringLiteral("SELECT RestPlata FROM pCorvalt"), c.rest},
        };
        for (const auto& f : figures)
            EXPECT_DOUBLE_EQ(payruntest::NumberOf(f.read + where), f.expected) << f.read.toStdString();
        DBConn.reset();
    }
}

}  // namespace

}  // namespace corvalt::payrun

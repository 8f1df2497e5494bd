// The cost-centre distribution's rules on both engines, each case on its own month
// made from the production month's employees: Popescu (1) in C1, Ionescu (2) in
// C2, Georgescu (12) in C1 with no bases.
#include "plugins/lists/core/ListContext.h"
#include "plugins/lists/production/CostDistribution.h"
#include "plugins/lists/production/ProductionContext.h"
#include "plugins/lists/production/tests/production_support.h"

namespace corvalt::plugins::productiontest {
namespace {

using corvalt::Currency;

// The handlers' month on the test's connection; status texts and boxes kept.
class MonthRun : public quillar929::DistributionRun {
public:
    MonthRun(std::shared_ptr<stravon::DBConnection> conn, int year, int month)
        : conn_(std::move(conn)), year_(year), month_(month) {}
    QString Arh() const override { return QString(); }
    int32_t Unit() const override { return 1; }
    int Year() const override { return year_; }
    int Month() const override { return month_; }
    Value Scalar(const QString& sql, bool) override {
        auto rs = conn_->Execute(sql);
        if (!rs || rs->IsEmpty() || rs->Eof()) return Value();
        const Value v = rs->Fields()->Item(Value(int32_t(0)))->Value();
        return v.isEmpty() ? Value::null() : v;
    }
    std::vector<std::vector<Value>> Rows(const QString& sql, bool) override {
        ++grouped;
        return quillar929::AllRows(conn_->Execute(sql));
    }
    Currency SumOf(const QString&, const QString&) override { return Currency(); }
    void Status(const QString& text) override { status << text; }
    void Box(const QString& text) override { boxes << text; }
    const stravon::DBConnection& Connection() const override { return *conn_; }

    QStringList status, boxes;
    int grouped = 0;  // the statements that asked for rows

private:
    std::shared_ptr<stravon::DBConnection> conn_;
    int year_, month_;
};

struct Employee {
    int marca;
    const char* set;  // pCorvalt columns
};

struct RuleCase {
    const char* why;
    const char* code;
    int year, month;
    int inRon;
    const char* cuSom;
    const char* pFGarS;
    std::vector<Employee> employees;
    const char* cond;
    const char* expected;  // "C1|C2|Total"
};

class CostRuleTest : public ProductionTest {
protected:
    // The month's rows copied from May 2024 and their bases set.
    void month(int year, int m, const std::vector<Employee>& employees) {
        const QString key = QStringLiteral(" WHERE Cod_Unit=1 AND Anul=%1 AND Luna=%2").arg(year).arg(m);
        for (const char* t : {"pCorvalt", "pExtensii"}) {
            const QString table = QLatin1String(t);
            exec(*conn, QStringLiteral("DELETE FROM ") + table + key);
            QStringList cols;
            auto probe = conn->Execute(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE 1=0"));
            for (int i = 0; i < probe->Fields()->Count(); ++i) cols << probe->Fields()->Item(Value(int32_t(i)))->Name();
            QStringList sel = cols;
            for (QString& c : sel) {
                if (c.compare(QLatin1String("Anul"), Qt::CaseInsensitive) == 0) c = QString::number(year);
                if (c.compare(QLatin1String("Luna"), Qt::CaseInsensitive) == 0) c = QString::number(m);
            }
            exec(*conn, QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %1 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5")
                            .arg(table, cols.join(QLatin1Char(',')), sel.join(QLatin1Char(','))));
            exec(*conn, QStringLiteral("DELETE FROM ") + table + key + QStringLiteral(" AND Marca NOT IN (1, 2, 12)"));
        }
        exec(*conn, QStringLiteral("UPDATE pCorvalt SET TipContr=1, Brut=0, Baza_CiSom=0, Baza_FdGar=0, ScutSOMu=0, "
                                   "ScutAsSU=0, ScutAsSA=0, Baza_CiCAS=0, Bc_CiCASFB=0") + key);
        exec(*conn, QStringLiteral("UPDATE pExtensii SET CentCost='C1', LeiSoTeh=0, AjutNastereFP=0, AjutDecesFP=0, "
                                   "DifBCCIAss=0, ProcReal=0") + key);
        exec(*conn, QStringLiteral("UPDATE pExtensii SET CentCost='C2'") + key + QStringLiteral(" AND Marca=2"));
        for (const Employee& e : employees)
            exec(*conn, QStringLiteral("UPDATE pCorvalt SET ") + QLatin1String(e.set) + key +
                            QStringLiteral(" AND Marca=%1").arg(e.marca));
        SetMonthRow(*conn, QStringLiteral("pCfgLuna"), year, m, QString());
    }
    QString apply(MonthRun& run, const char* code, const char* cond, bool* failed = nullptr,
                  const QStringList& codes = {QStringLiteral("C1"), QStringLiteral("C2")}) {
        std::vector<quillar929::CostCentre> centres;
        for (const QString& c : codes) centres.push_back({c, Value()});
        quillar929::AccountRow row;
        row.idCont = 1;
        row.texts = {Value(QStringLiteral("641")), Value(), Value(), Value(), Value(), Value()};
        row.amounts.assign(centres.size(), Currency());
        bool f = false;
        EXPECT_TRUE(quillar929::ApplyRule(run, QLatin1String(code), centres, row, QLatin1String(cond), f));
        if (failed) *failed = f;
        QStringList out;
        for (const Currency& a : row.amounts) out << a.toString();
        return out.join(QLatin1Char('|')) + QLatin1Char('|') + row.total.toString();
    }
};

TEST_F(CostRuleTest, ContributionRulesShareTheMonthsContributionAsDerived) {
    const Employee somaj1000{1, "Baza_CiSom=1000"}, somaj500{2, "Baza_CiSom=500"};
    const RuleCase cases[] = {
        // A = RoundInt(1500 x 0.7 / 100 = 10.5) = 11; shares 7.333 and 3.667.
        {"old lei round to whole units", "ReDisSOMuCC", 2004, 6, 0, "0.7", "0", {somaj1000, somaj500}, "", "7|4|11"},
        {"new lei keep two decimals", "ReDisSOMuCC", 2024, 7, 1, "0.7", "0", {somaj1000, somaj500}, "", "7.33|3.67|11"},
        // 40 x 1 / 100 = 0.4: 1 with the flag, 0 in old lei.
        {"0.4 made 1", "ReDisSOMu", 2024, 8, 1, "1", "0", {{1, "Baza_CiSom=40"}}, "", "0|1|1"},
        {"0.4 stays 0 in old lei", "ReDisSOMu", 2004, 8, 0, "1", "0", {{1, "Baza_CiSom=40"}}, "", "0|0|0"},
        // December 2007: rate 1 - 0.25, A = RoundInt(11.25) = 11, C1's share 11 x 1000 / 1500.
        {"unemployment December 2007", "ReDisSOMu", 2007, 12, 1, "1", "0.25", {somaj1000, somaj500},
         "AND Ex.CentCost='C1'", "0|7.33|7.33"},
        {"unemployment January 2008", "ReDisSOMu", 2008, 1, 1, "1", "0.25", {somaj1000, somaj500},
         "AND Ex.CentCost='C1'", "0|10|10"},
        {"per cost centre ignores the period", "ReDisSOMuCC", 2007, 11, 1, "1", "0.25", {somaj1000, somaj500}, "",
         "10|5|15"},
        // 2010: the base of the employees not exempt (1000), A = 5, all of it C1's.
        {"guarantee fund 2010", "ReDisGARuCC", 2010, 3, 1, "0", "0.5",
         {{1, "Baza_CiSom=1000, Baza_FdGar=1200"}, {2, "Baza_CiSom=500, Baza_FdGar=600, ScutSOMu=1"}}, "", "5|0|5"},
        // 2011: the fund's base of all (1800), A = 9, shares 1200 and 600.
        {"guarantee fund 2011", "ReDisGARuCC", 2011, 3, 1, "0", "0.5",
         {{1, "Baza_CiSom=1000, Baza_FdGar=1200"}, {2, "Baza_CiSom=500, Baza_FdGar=600, ScutSOMu=1"}}, "", "6|3|9"},
        {"whole guarantee fund 2011 keeps the exempt rule", "ReDisGARu", 2011, 4, 1, "0", "0.5",
         {{1, "Baza_CiSom=1000, Baza_FdGar=1200"}, {2, "Baza_CiSom=500, Baza_FdGar=600, ScutSOMu=1"}}, "", "0|5|5"},
        // A = RoundInt(1000 x 0.1 / 100) = 1; each half rounds to 1 in old lei: the
        // Total of the rounded columns is 2.
        {"per cost centre Total sums the rounded columns", "ReDisSOMuCC", 2004, 9, 0, "0.1", "0",
         {{1, "Baza_CiSom=500"}, {2, "Baza_CiSom=500"}}, "", "1|1|2"},
        {"a unit base of 0 gives shares of 0", "ReDisSOMuCC", 2024, 9, 1, "1", "0", {}, "", "0|0|0"},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.why);
        month(c.year, c.month, c.employees);
        auto& ctx = corvalt::plugins::listcore::Library();
        ctx.InRON = int16_t(c.inRon);
        ctx.Cu_Som = Currency::parse(QLatin1String(c.cuSom));
        quillar929::Month().pFGarS = Currency::parse(QLatin1String(c.pFGarS));
        MonthRun run(conn, c.year, c.month);
        EXPECT_EQ(apply(run, c.code, c.cond), QLatin1String(c.expected));
        EXPECT_TRUE(run.boxes.isEmpty()) << run.boxes.join(QLatin1Char('#')).toStdString();
    }
}

// Three insured, two minimum wages of 100 each: the base 1500 is capped at 600.
TEST_F(CostRuleTest, TheSickFundIsComputedOnTheCappedBase) {
    ASSERT_TRUE(init());
    month(2024, 10, {{1, "Brut=1000"}, {2, "Brut=500"}});
    SetMonthRow(*conn, QStringLiteral("pCfgLuna"), 2024, 10, QStringLiteral("pFUSan=1, SalMin=100, NrSMin=2"));
    corvalt::plugins::listcore::Library().InRON = 1;
    quillar929::Month().CuSoTeh = 0;
    MonthRun run(conn, 2024, 10);
    // A = RoundInt(600 x 1 / 100) = 6, whole to the last column.
    EXPECT_EQ(apply(run, "ReDisFNUu", ""), QStringLiteral("0|6|6"));
    // Each cost centre's uncapped base over the cap: 6 x 1000 / 600 and 6 x 500 / 600.
    EXPECT_EQ(apply(run, "ReDisFNUuCC", ""), QStringLiteral("10|5|15"));
}

// Popescu's direct earnings of 300 in C1 at 150 %: 300 / 150 x 105 = 210 from
// February 2016, 300 before.
TEST_F(CostRuleTest, DirectEarningsAboveTheAchievementCapCountScaledFromFebruary2016) {
    struct Case {
        int month;
        const char* expected;
    };
    for (const Case& c : {Case{2, "210|0|210"}, Case{1, "300|0|300"}}) {
        SCOPED_TRACE(c.month);
        month(2016, c.month, {});
        const QString key = QStringLiteral(" WHERE Cod_Unit=1 AND Anul=2016 AND Luna=%1").arg(c.month);
        exec(*conn, QStringLiteral("UPDATE pExtensii SET ProcReal=150") + key + QStringLiteral(" AND Marca=1"));
        exec(*conn, QStringLiteral("DELETE FROM pRealizat") + key);
        exec(*conn, QStringLiteral("INSERT INTO pRealizat (Cod_Unit, Anul, Luna, Marca, Model, Nr_Faza, Cod_Tarif, Data, "
                                   "LeiRz_Faza, CentCost, Cont) VALUES (1, 2016, %1, 1, 'M1', 1, NULL, '2016-%2-10', 300, "
                                   "'C1', NULL)")
                        .arg(c.month)
                        .arg(c.month, 2, 10, QLatin1Char('0')));
        corvalt::plugins::listcore::Library().InRON = 1;
        MonthRun run(conn, 2016, c.month);
        EXPECT_EQ(apply(run, "RkCoCCDir", ""), QLatin1String(c.expected));
    }
}

// Without the month's declaration row the declaration rules leave the account at
// zero with the status text.
TEST_F(CostRuleTest, DeclarationRulesWithoutTheDeclarationRowLeaveZeros) {
    month(2024, 11, {{1, "Baza_CiCAS=1000"}});
    exec(*conn, QStringLiteral("DELETE FROM pXA12 WHERE Cod_Unit=1 AND AN=2024 AND LN=11"));
    corvalt::plugins::listcore::Library().InRON = 1;
    for (const char* code : {"ReDisCASu", "ReDisCASuCC", "ReDisCASuFB", "ReDisCASuFBCC", "ReDisFAMu", "ReDisFAMuCC"}) {
        SCOPED_TRACE(code);
        MonthRun run(conn, 2024, 11);
        EXPECT_EQ(apply(run, code, ""), QStringLiteral("0|0|0"));
        EXPECT_EQ(run.status, QStringList{QStringLiteral("Declaratia CAS nu a fost generata ...")});
    }
}

// The month's declaration row: CASAn 100 over the pension bases 1000 (C1) and 500 (C2).
TEST_F(CostRuleTest, PensionRulesShareTheDeclaredContribution) {
    month(2024, 6, {{1, "Baza_CiCAS=1000"}, {2, "Baza_CiCAS=500"}});
    exec(*conn, QStringLiteral("DELETE FROM pXA12 WHERE Cod_Unit=1 AND AN=2024 AND LN=6"));
    exec(*conn, QStringLiteral("INSERT INTO pXA12 (Cod_Unit, AN, LN, CASAn) VALUES (1, 2024, 6, 100)"));
    corvalt::plugins::listcore::Library().InRON = 1;
    MonthRun run(conn, 2024, 6);
    EXPECT_EQ(apply(run, "ReDisCASuCC", ""), QStringLiteral("66.67|33.33|100"));
    EXPECT_EQ(apply(run, "ReDisCASu", "AND Ex.CentCost='C1'"), QStringLiteral("0|66.67|66.67"));
    EXPECT_TRUE(run.status.isEmpty());
}

// A guarded rule whose statement fails shows "<code>::" with the error and leaves
// the row; an unguarded one raises to the run.
TEST_F(CostRuleTest, AFailedGuardedStepIsShownAndAnUnguardedOneRaises) {
    month(2024, 12, {{1, "Baza_CiSom=1000"}});
    exec(*conn, QStringLiteral("DELETE FROM pXA12 WHERE Cod_Unit=1 AND AN=2024 AND LN=12"));
    exec(*conn, QStringLiteral("INSERT INTO pXA12 (Cod_Unit, AN, LN, CAAMBP) VALUES (1, 2024, 12, 10)"));
    corvalt::plugins::listcore::Library().InRON = 1;
    MonthRun run(conn, 2024, 12);
    bool failed = false;
    EXPECT_EQ(apply(run, "ReDisFAMu", "AND NoSuchColumn=1", &failed), QStringLiteral("0|0|0"));
    EXPECT_TRUE(failed);
    ASSERT_EQ(run.boxes.size(), 1);
    EXPECT_TRUE(run.boxes[0].startsWith(QStringLiteral("ReDisFAMu::\r"))) << run.boxes[0].toStdString();
    EXPECT_ANY_THROW(apply(run, "ReDisSOMu", "AND NoSuchColumn=1"));
}

// A rule computed for every cost centre at once gives each centre what its own
// statement gives; where one statement could not (two codes alike but for case,
// which both take the rows of either; an OR in the account's condition), each
// centre has its own statement as before.
TEST_F(CostRuleTest, OneStatementForAllCentresGivesWhatEachCentresOwnStatementGives) {
    month(2024, 7, {{1, "Baza_CiSom=1000"}, {2, "Baza_CiSom=500"}});
    const QString key = QStringLiteral(" WHERE Cod_Unit=1 AND Anul=2024 AND Luna=7");
    exec(*conn, QStringLiteral("DELETE FROM pRealizat") + key);
    exec(*conn, QStringLiteral("INSERT INTO pRealizat (Cod_Unit, Anul, Luna, Marca, Model, Nr_Faza, Cod_Tarif, Data, "
                               "LeiRz_Faza, CentCost, Cont, Min_Noap) VALUES "
                               "(1, 2024, 7, 1, NULL, 1, NULL, '2024-07-10', 300, 'C1', '641', 60), "
                               "(1, 2024, 7, 2, NULL, 1, NULL, '2024-07-11', 200, 'C2', '641', 30), "
                               "(1, 2024, 7, 2, 'M1', 1, NULL, '2024-07-12', 50, 'C2', '641', 10), "
                               "(1, 2024, 7, 1, NULL, 1, NULL, '2024-07-13', 70, 'C3', '641', 0)"));
    auto& ctx = corvalt::plugins::listcore::Library();
    ctx.InRON = 1;
    ctx.Cu_Som = Currency::parse(QStringLiteral("1"));
    quillar929::Month().pFGarS = Currency();
    struct Case {
        const char* why;
        const char* code;
        const char* cond;
        QStringList centres;
        const char* expected;
        bool oneStatement;
    };
    const QStringList c1c2 = {QStringLiteral("C1"), QStringLiteral("C2")};
    const Case cases[] = {
        // A = 15 shared 1000 : 500.
        {"contribution", "ReDisSOMuCC", "", c1c2, "10|5|15", true},
        {"a centre without rows", "ReDisSOMuCC", "", {QStringLiteral("C9"), QStringLiteral("C1")}, "0|10|10", true},
        {"codes alike but for case", "ReDisSOMuCC", "", {QStringLiteral("C1"), QStringLiteral("c1")}, "10|10|20", false},
        {"an OR in the condition", "ReDisSOMuCC", "AND (Ps.Marca=1 OR Ps.Marca=2)", c1c2, "10|5|15", false},
        // Realisations without a model, by centre: 300 in C1, 200 in C2 (C3 not listed).
        {"realisations", "RkCoCCInd", "", c1c2, "300|200|500", true},
        {"realisations, codes alike but for case", "RkCoCCInd", "", {QStringLiteral("c2"), QStringLiteral("C2")},
         "200|200|400", false},
        // Direct earnings (no tariff, at most 105 %): 300 + 300 and 250 + 200.
        {"direct and indirect", "RkCoCCDir", "", c1c2, "600|450|1050", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        MonthRun run(conn, 2024, 7);
        EXPECT_EQ(apply(run, c.code, c.cond, nullptr, c.centres), QLatin1String(c.expected));
        EXPECT_EQ(run.grouped > 0, c.oneStatement) << run.grouped;
        EXPECT_TRUE(run.boxes.isEmpty()) << run.boxes.join(QLatin1Char('#')).toStdString();
    }
}

}  // namespace
}  // namespace corvalt::plugins::productiontest

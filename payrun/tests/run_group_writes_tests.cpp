// The payroll run's statements as its employees grow, on both engines: what each
// employee's computation updates beside his store (his leave profile, his dependants'
// count, his debts' instalments) goes in his group's statements, one a column, so that an
// employee more costs his store alone.
#include "payrun/tests/RunTestSupport.h"

namespace corvalt::payrun {

using payrun::PayRun;

namespace {

constexpr int kGroup = 3;

class RunGroupWritesTest : public RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        PayRun::SetGroupEmployees(kGroup);
        // Time stands still: a group ends only when it is full.
        PayRun::SetRepaintClock([] { return int64_t(1'000'000); });
    }
    void TearDown() override {
        PayRun::SetGroupEmployees(0);
        PayRun::SetRepaintClock(nullptr);
        RunTest::TearDown();
    }

    // Each of `marci` added with 100 hours worked of a 0.33 norm, `configure` then run
    // on him.
    static void addAll(const QList<int>& marci, const std::function<void(int)>& configure) {
        for (int m : marci) {
            addEmployee(m, 2000 + 100 * m);
            put(QStringLiteral("OreEfLuc=100, Norma=0.33"), m);
            if (configure) configure(m);
        }
    }
};

// The employees: the fixture's three (1, 2, 3) and three more make two groups; three
// more again make a third and fourth group of three with six employees more.
//
// Each employee's store is two statements, one for his pCorvalt row and one for his
// pExtensii row (each table's two updates run as one). Each column his computation
// updates beside it is written once for his group, all its members' rows together:
//   - the leave profile (pConcStat.CoEf) of every employee;
//   - in the current tax regime, with DedDinPIn=1 and 5 dependants stored while pPersIn
//     lists none, his count becomes 0 (pCorvalt.NrPrsIntr);
//   - owing a tenth of his gross (at most 50 lei) on a debt of mode 3, his instalment is
//     planned (pDatorii.Rata_Plan) and paid (pDatorii.Rata_Plat).
// A group's commit reads the unit's working month once more (has it moved on?).
// Six employees more in two groups more then cost at most 6 x 2 store statements and
// 2 x (the columns + 1): 12 + 2 x 2 = 16, 12 + 2 x 3 = 18, 12 + 2 x 4 = 20. A run that
// sent each update for its employee would cost 6 x (2 + the columns) + 2: 20, 26, 32.
// On PostgreSQL a group's stores go together too: fewer.
TEST_F(RunGroupWritesTest, AnEmployeeMoreCostsHisStoreAloneWhateverHisComputationUpdates) {
    const auto dependants = [this](int m) {
        useProgramDeductionSteps();
        GCf_ModImp = corvalt::Value(int16_t(1));  // the current regime counts them
        put(QStringLiteral("DedDinPIn=1, CuDeduceri=1, NrPrsIntr=5"), m);
    };
    const auto owing = [this](int m) {
        useProgramDeductionSteps();
        exec(QStringLiteral("INSERT INTO pDatorii (Cod_Unit,Anul,Luna,Marca,Cod_Dato,Secv,Cod_Bene,Tip_Dato,"
                            "Mod_Calc,Proc_Dato,Rata_Plan,Rata_Max,Tot_Dato,Tot_Plat) VALUES "
                            "(1,2024,5,%1,91,0,0,0,3,10,0,50,0,0)")
                 .arg(m));
    };
    struct Case {
        const char* name;
        std::function<void(int)> configure;
        bool debts;
        int most;  // of the six employees more
    };
    const Case cases[] = {
        {"the leave profile", {}, false, 16},
        {"and the dependants' count", dependants, false, 18},
        {"and the debts' instalments", owing, true, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto statements = [&](const QList<int>& added) {
            TearDown();
            SetUp();
            if (c.debts)
                exec(QStringLiteral("INSERT INTO pCodDat (Cod_Unit,Anul,Luna,Cod_Dato,Den_Dato,Se_Ded) VALUES "
                                    "(1,2024,5,91,'Cod 91',0)"));
            addAll(added, c.configure);
            return runStatements();
        };
        const int64_t fewer = statements({11, 12, 13});
        const int64_t more = statements({11, 12, 13, 14, 15, 16, 17, 18, 19});
        EXPECT_GT(more, fewer);
        EXPECT_LE(more - fewer, c.most) << fewer << " statements for 6 employees, " << more << " for 12";
        // What the run wrote: the updates went in, by the group's statements.
        if (c.configure && !c.debts) {
            EXPECT_EQ(stored("pCorvalt", "NrPrsIntr", 19).toDouble(), 0);
        }
        if (c.debts) {
            EXPECT_NE(scalar(QStringLiteral("SELECT Rata_Plat FROM pDatorii WHERE Marca=19")).toDouble(), 0);
        }
        EXPECT_FALSE(stored("pConcStat", "CoEf", 19).toText().trimmed().isEmpty());
    }
}

}  // namespace

}  // namespace corvalt::payrun

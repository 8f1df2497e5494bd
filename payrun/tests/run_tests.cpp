// The payroll run over the shared test database: the loop and its end states, the
// per-employee transaction and the failure list, the traced store, the archived month,
// the plug-in calls, the deduction hand-over and the pre-step removal of other months'
// rows.
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "payrun/tests/RunTestSupport.h"
#include "shell/modApp.h"

namespace corvalt::payrun {

using corvalt::Currency;
using corvalt::Value;
using payrun::PayRun;
using payrun::RunEnd;

namespace {

class PayRunTest : public RunTest {
protected:
    PayRun run;
    QStringList expl[2];
    std::vector<float> progress;
    void SetUp() override {
        RunTest::SetUp();
        run.onExpl = [this](int line, const QString& t) { expl[line] << t; };
        run.onProgress = [this](float p) { progress.push_back(p); };
    }
    QString failuresText() const {
        QStringList l;
        for (const auto& f : run.Failures())
            l << QStringLiteral("%1/%2/%3/%4/%5/%6").arg(f.marca).arg(f.stage).arg(f.step).arg(f.number).arg(f.text).arg(f.stored);
        return l.join(QLatin1Char('\n'));
    }
};


}  // namespace

namespace {

TEST_F(PayRunTest, EndStates) {
    struct Case {
        const char* name;
        QList<int> employees;
        RunEnd end;
        std::vector<float> bar;
        QString lastLine;
        QString box;
        int flags;
    };
    const Case cases[] = {
        {"one employee", {1}, RunEnd::Finished, {0.0f}, QStringLiteral("Calcul finalizat"), QString(), 0},
        {"two employees", {1, 2}, RunEnd::Finished, {0.0f, 50.0f}, QStringLiteral("Calcul finalizat"), QString(), 0},
        {"no rows", {}, RunEnd::NoRows, {}, QString(), QStringLiteral("Nu sunt persoane in salarizare..."), 64},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        progress.clear();
        expl[0].clear();
        expl[1].clear();
        keepOnly(c.employees);
        put(QStringLiteral("Norma=0.33"));
        EXPECT_EQ(run.Run(), c.end);
        // The bar is repainted at most every 100 ms: its last value is the one fixed.
        const auto last = [](const std::vector<float>& v) { return v.empty() ? v : std::vector<float>{v.back()}; };
        EXPECT_EQ(last(progress), last(c.bar));
        EXPECT_EQ(expl[1].isEmpty() ? QString() : expl[1].last(), c.lastLine);
        if (c.box.isEmpty()) {
            EXPECT_TRUE(host.boxes.empty()) << host.boxes.front().text.toStdString();
            EXPECT_TRUE(run.Failures().empty()) << failuresText().toStdString();
            EXPECT_DOUBLE_EQ(stored("pCorvalt", "Norma", 1).toDouble(), 1.0);
        } else {
            ASSERT_EQ(host.boxes.size(), 1u);
            EXPECT_EQ(host.boxes[0].text, c.box);
            EXPECT_EQ(host.boxes[0].flags, c.flags);
            EXPECT_DOUBLE_EQ(stored("pCorvalt", "Norma", 1).toDouble(), 0.33);
        }
    }
}

TEST_F(PayRunTest, AStopAtTheThirdEmployeeKeepsTheFirstTwoStoredAndTheThirdAsItWas) {
    GCf_CuVechSpor = Value(int16_t(1));
    GCf_NrTConc = Value(int16_t(2));
    GCf_TranseC = {tranches({{0, 100, 21}}), tranches({{0, 100, 25}})};
    // The table number is the leave row's.
    exec(QStringLiteral("UPDATE pConcStat SET CoNrTransa=1 WHERE Cod_Unit=1"));
    exec(QStringLiteral("UPDATE pConcStat SET CoNrTransa=0 WHERE Cod_Unit=1 AND Marca=3"));
    for (int m : {1, 2, 3}) put(QStringLiteral("Norma=0.33, zCon_NTot=0"), m);

    EXPECT_EQ(run.Run(), RunEnd::Stopped);
    EXPECT_EQ(stored("pCorvalt", "zCon_NTot", 1).toInt32(), 21);
    EXPECT_EQ(stored("pCorvalt", "zCon_NTot", 2).toInt32(), 21);
    EXPECT_DOUBLE_EQ(stored("pCorvalt", "Norma", 2).toDouble(), 1.0);
    EXPECT_DOUBLE_EQ(stored("pCorvalt", "Norma", 3).toDouble(), 0.33);
    EXPECT_EQ(expl[1].last(), QStringLiteral("Calcul oprit"));
    EXPECT_EQ(expl[0].last(), QString());
    EXPECT_EQ(progress.back(), 0.0f);
    EXPECT_TRUE(host.boxed(QStringLiteral("Recalculul se va opri.")));
    ASSERT_FALSE(run.Failures().empty());
    EXPECT_EQ(run.Failures().back().marca, 3);
    EXPECT_EQ(run.Failures().back().stage, 10);
    EXPECT_FALSE(run.Failures().back().stored);
}

TEST_F(PayRunTest, AnArchivedMonthReadsAndWritesTheArchiveAndSkipsThePreSteps) {
    exec(QStringLiteral("INSERT INTO pCorvalt (Cod_Unit,Anul,Luna,Marca) VALUES (1,2024,3,1)"));
    put(QStringLiteral("Norma=0.33"));
    enterArchive();
    put(QStringLiteral("Norma=0.33"), 1, QStringLiteral("pArh"));
    run.PreSteps();
    EXPECT_EQ(count(QStringLiteral("pCorvalt WHERE Anul=2024 AND Luna=3")), 1);
    EXPECT_EQ(run.Run(), RunEnd::Finished) << failuresText().toStdString();
    EXPECT_DOUBLE_EQ(stored("pArhCorvalt", "Norma", 1, 2024, 4).toDouble(), 1.0);
    leaveArchive();
    EXPECT_DOUBLE_EQ(stored("pCorvalt", "Norma", 1).toDouble(), 0.33);  // the working month is left alone
}

TEST_F(PayRunTest, AVacantPostGetsTheNormHoursInTheRecordAndTheMonthTable) {
    GCf_Vacant = Value(int32_t(2));
    put(QStringLiteral("OreEfLuc=100"), 3);
    EXPECT_EQ(run.Run(), RunEnd::Finished);
    EXPECT_DOUBLE_EQ(stored("pCorvalt", "OreEfLuc", 3).toDouble(), 168.0);
}

TEST_F(PayRunTest, ThePlugInIsCalledBeforeAndAfterCalcBrut) {
    keepOnly({1});
    put(QStringLiteral("Salar=3000, SalBaza=1"));
    RecordingPlugin plugin;
    plugin.rows = [this] { return run.rcsCalcSal; };
    plugin.writeField = QStringLiteral("Salar");
    plugin.writeValue = Value(4000.0);
    run.setPlugin(&plugin);
    EXPECT_EQ(run.Run(), RunEnd::Finished);
    // The first call sees the stored base salary and sets the salary CalcBrut reads;
    // the second sees CalcBrut's result.
    EXPECT_EQ(plugin.calls, QStringList({QStringLiteral("1:1"), QStringLiteral("1:4000")}));
    EXPECT_DOUBLE_EQ(stored("pCorvalt", "SalBaza", 1).toDouble(), 4000.0);
}

TEST_F(PayRunTest, TheDeductionsDistributeTheAvailableNetWithTheSpecialBonus) {
    keepOnly({1});
    // The net pay of stage 24 makes Disponibil: 1000 of death aid, nothing else.
    put(QStringLiteral("AjutDeces=1000, PremSpec=200"));
    std::vector<std::pair<int32_t, Currency>> calls;
    myModSF::DeductionSteps().CalcDeRetinut = [](const MonthParams&, int32_t) {
        return Currency::fromInt(321);
    };
    myModSF::DeductionSteps().CalcRetineri = [&](const MonthParams&, int32_t marca, Currency amount) {
        calls.emplace_back(marca, amount);
        return Currency::fromInt(450);
    };
    EXPECT_EQ(run.Run(), RunEnd::Finished);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].first, 1);
    EXPECT_EQ(calls[0].second, Currency::fromInt(1200));
    EXPECT_DOUBLE_EQ(stored("pCorvalt", "Retineri", 1).toDouble(), 450.0);
    EXPECT_DOUBLE_EQ(stored("pCorvalt", "DeRetinut", 1).toDouble(), 321.0);
}

TEST_F(PayRunTest, AnIncompleteEmployeeKeepsHisRowsAndIsListed) {
    for (int m : {1, 2, 3}) put(QStringLiteral("Norma=0.33, Diferente=7.4"), m);
    put(QStringLiteral("Ore_Normat=0"), 2);                // CalcBrut ends in stage 2
    refuseUpdates("pConcStat", 3);                        // the leave days of stage 11 are not written
    EXPECT_EQ(run.Run(), RunEnd::Finished);
    EXPECT_DOUBLE_EQ(stored("pCorvalt", "Norma", 1).toDouble(), 1.0);
    EXPECT_DOUBLE_EQ(stored("pCorvalt", "Diferente", 2).toDouble(), 7.4);
    EXPECT_DOUBLE_EQ(stored("pCorvalt", "Norma", 2).toDouble(), 0.33);
    EXPECT_DOUBLE_EQ(stored("pCorvalt", "Norma", 3).toDouble(), 1.0);
    EXPECT_DOUBLE_EQ(stored("pCorvalt", "Diferente", 3).toDouble(), 7.0);
    ASSERT_EQ(run.Failures().size(), 2u) << failuresText().toStdString();
    const payrun::RunFailure& ended = run.Failures()[0];
    EXPECT_EQ(ended.marca, 2);
    EXPECT_EQ(ended.stage, 2);
    EXPECT_EQ(ended.number, 11);
    EXPECT_FALSE(ended.stored);
    const payrun::RunFailure& skipped = run.Failures()[1];
    EXPECT_EQ(skipped.marca, 3);
    EXPECT_EQ(skipped.stage, 11);
    EXPECT_EQ(skipped.step, QStringLiteral("UpdConcEf_12"));
    EXPECT_FALSE(skipped.text.isEmpty());
    EXPECT_TRUE(skipped.stored);
    // The list goes to the log at warning level.
    EXPECT_TRUE(host.logged(HostServices::LogWarn, QStringLiteral("Recalcul - Marca 2: etapa 2")));
}

TEST_F(PayRunTest, AFailingDeductionStepLeavesTheEmployeeUnstoredAFailingPlugInDoesNot) {
    struct Case {
        const char* name;
        bool plugin;  // else the deduction step fails
        double norma;
        bool stored;
    };
    for (const Case& c : {Case{"deductions", false, 0.33, false}, Case{"plug-in", true, 1.0, true}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        for (int m : {1, 2, 3}) put(QStringLiteral("Norma=0.33"), m);
        RecordingPlugin plugin;
        plugin.rows = [this] { return run.rcsCalcSal; };
        if (c.plugin) {
            plugin.failFor = QStringLiteral("2");
            run.setPlugin(&plugin);
        } else {
            myModSF::DeductionSteps().CalcRetineri = [](const MonthParams&, int32_t marca, Currency amount) {
                if (marca == 2)
                    throw corvalt::Error(6, QStringLiteral("CalcRetineri"), QStringLiteral("Overflow"));
                return amount;
            };
        }
        EXPECT_EQ(run.Run(), RunEnd::Finished);
        run.setPlugin(nullptr);
        EXPECT_DOUBLE_EQ(stored("pCorvalt", "Norma", 2).toDouble(), c.norma);
        EXPECT_DOUBLE_EQ(stored("pCorvalt", "Norma", 3).toDouble(), 1.0);
        ASSERT_FALSE(run.Failures().empty());
        for (const payrun::RunFailure& f : run.Failures()) {
            EXPECT_EQ(f.marca, 2);
            EXPECT_EQ(f.stored, c.stored) << f.step.toStdString() << " " << f.text.toStdString();
        }
    }
}

TEST_F(PayRunTest, AFailedStoreRollsBackAllOfThatEmployeesWrites) {
    // The store of an employee may be answered while the next one is computed, or at
    // the group's commit for the last one, or in the caller's own transaction.
    struct Case {
        const char* name;
        int refused;
        bool callersTransaction;
    };
    for (const Case& c : {Case{"a middle employee", 2, false}, Case{"the last employee", 3, false},
                          Case{"the last employee, in the caller's transaction", 3, true}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        refuseUpdates("pExtensii", c.refused);
        GCf_Vacant = Value(int32_t(1));  // 2 and 3 are vacant posts: their hours are written first
        for (int m : {2, 3}) put(QStringLiteral("OreEfLuc=100, Norma=0.33"), m);
        if (c.callersTransaction) DBConn->BeginTrans();
        EXPECT_EQ(run.Run(), RunEnd::Finished);
        if (c.callersTransaction) DBConn->CommitTrans();
        for (int m : {2, 3}) {
            const bool refused = m == c.refused;
            EXPECT_DOUBLE_EQ(stored("pCorvalt", "OreEfLuc", m).toDouble(), refused ? 100.0 : 168.0) << m;
            EXPECT_DOUBLE_EQ(stored("pCorvalt", "Norma", m).toDouble(), refused ? 0.33 : 1.0) << m;
        }
        EXPECT_DOUBLE_EQ(stored("pCorvalt", "Norma", 1).toDouble(), 1.0);
        ASSERT_EQ(run.Failures().size(), 1u) << failuresText().toStdString();
        EXPECT_EQ(run.Failures()[0].marca, c.refused);
        EXPECT_EQ(run.Failures()[0].step, QStringLiteral("UpdCalcBrut"));
        EXPECT_TRUE(run.Failures()[0].text.contains(QStringLiteral("refuzat")));
        EXPECT_FALSE(run.Failures()[0].stored);
        EXPECT_EQ(run.timing().stored, 2);
        EXPECT_TRUE(host.boxed(QStringLiteral("Eroare la generarea sirului de update/update CalcBrut - Marca:%1")
                                   .arg(c.refused)));
    }
}

// With the trace on, each employee's store is traced as its four statements in their
// order; a store that fails is traced as the four trace it when they run one by one:
// up to the failing one, and that employee's writes are all undone.
TEST_F(PayRunTest, TheTracedStoreListsTheFourStatementsUpToTheOneThatFailed) {
    const auto storeTrace = [](const QStringList& lines, int marca) {
        const QRegularExpression own(QStringLiteral("\\bMarca\\s*=\\s*%1\\b").arg(marca));
        QStringList kinds;
        for (const QString& line : lines) {
            if (!own.match(line).hasMatch()) continue;
            if (line.startsWith(QStringLiteral("UPDATE pCorvalt SET Norma="))) kinds << QStringLiteral("results");
            if (line.startsWith(QStringLiteral("UPDATE pCorvalt SET SumaDedCAS="))) kinds << QStringLiteral("deductions");
            if (line.startsWith(QStringLiteral("UPDATE pExtensii SET Pr_SalBz0="))) kinds << QStringLiteral("slots");
            if (line.startsWith(QStringLiteral("UPDATE pExtensii SET PrAva="))) kinds << QStringLiteral("extensions");
        }
        return kinds.join(QLatin1Char(' '));
    };
    for (const int refused : {0, 2}) {
        SCOPED_TRACE(refused);
        TearDown();
        SetUp();
        if (refused) refuseUpdates("pExtensii", refused);
        GCf_Vacant = Value(int32_t(1));  // 2 and 3 are vacant posts: their hours are written first
        for (int m : {2, 3}) put(QStringLiteral("OreEfLuc=100, Norma=0.33"), m);
        QTemporaryDir dir;
        TraceFile = dir.filePath(QStringLiteral("trace.sql"));
        EXPECT_EQ(run.Run(), RunEnd::Finished);
        modApp::FlushExecLog();
        TraceFile.clear();
        QFile f(dir.filePath(QStringLiteral("trace.sql")));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromLatin1(f.readAll()).split(QLatin1Char('\n'));
        for (int m : {1, 2, 3}) {
            EXPECT_EQ(storeTrace(lines, m).toStdString(),
                      m == refused ? "results deductions slots" : "results deductions slots extensions")
                << m;
            if (m == 1) continue;
            EXPECT_DOUBLE_EQ(stored("pCorvalt", "Norma", m).toDouble(), m == refused ? 0.33 : 1.0) << m;
        }
        ASSERT_EQ(run.Failures().size(), refused ? 1u : 0u) << failuresText().toStdString();
        EXPECT_EQ(run.timing().stored, refused ? 2 : 3);
        if (!refused) continue;
        EXPECT_EQ(run.Failures()[0].marca, refused);
        EXPECT_EQ(run.Failures()[0].step, QStringLiteral("UpdCalcBrut"));
        EXPECT_TRUE(run.Failures()[0].text.contains(QStringLiteral("refuzat")));
    }
}

TEST_F(PayRunTest, ThePreStepRemovesOnlyTheOtherMonthsRowsTheArchiveHolds) {
    ASSERT_EQ(count(QStringLiteral("pArhCorvalt WHERE Anul=2024 AND Luna=4 AND Marca=1")), 1);
    exec(QStringLiteral("INSERT INTO pCorvalt (Cod_Unit,Anul,Luna,Marca) VALUES (1,2024,4,1)"));
    exec(QStringLiteral("INSERT INTO pCorvalt (Cod_Unit,Anul,Luna,Marca) VALUES (1,2024,3,1)"));
    struct Case {
        const char* name;
        int workingMonth;
        int april, march;
    };
    for (const Case& c : {Case{"not the working month", 6, 1, 1}, Case{"the working month", 5, 0, 1}}) {
        SCOPED_TRACE(c.name);
        exec(QStringLiteral("UPDATE CFGCorvalt SET AnDeLucru=2024, LunaDeLucru=%1 WHERE CodNod=1").arg(c.workingMonth));
        host.clear();
        PayRun pre;
        pre.PreSteps();
        EXPECT_EQ(count(QStringLiteral("pCorvalt WHERE Anul=2024 AND Luna=4")), c.april);
        EXPECT_EQ(count(QStringLiteral("pCorvalt WHERE Anul=2024 AND Luna=3")), c.march);
        EXPECT_EQ(count(QStringLiteral("pCorvalt WHERE Anul=2024 AND Luna=5")), 3);
        if (c.workingMonth == 5) {
            EXPECT_TRUE(host.logged(HostServices::LogDebug, QStringLiteral("Randuri sterse din pCorvalt din alte luni: 1")));
            // A count of rows of a table is nothing the clerk acts on.
            for (int clerk : {HostServices::LogInfo, HostServices::LogWarn})
                EXPECT_FALSE(host.logged(clerk, QStringLiteral("Randuri sterse din pCorvalt")));
            ASSERT_EQ(pre.Failures().size(), 1u);
            EXPECT_EQ(pre.Failures()[0].marca, 1);
            EXPECT_TRUE(pre.Failures()[0].text.contains(QStringLiteral("03.2024")));
            // The run that follows keeps the kept row in its list.
            EXPECT_EQ(pre.Run(), RunEnd::Finished);
            ASSERT_EQ(pre.Failures().size(), 1u);
            EXPECT_EQ(pre.Failures()[0].step, QStringLiteral("DELETE FROM pCorvalt"));
        } else {
            EXPECT_TRUE(pre.Failures().empty());
        }
    }
}

// The run names, at its end, the employee at his main job whose personal deduction is
// off while his gross is within the deduction's range: up to the upper limit, the
// minimum wage 4050 + 2000 = 6050 under the rules of 2023. Four employees, each paid
// his salary for a whole month (168 hours of 168): 21 with the deduction at 4500, 22
// without it at 5000 (named), 23 without it at 7000 (above 6050), 24 without it at
// 4500 at a secondary job (TipAnga 1: no personal deduction there).
TEST_F(PayRunTest, NamesTheEmployeeAtHisMainJobWithoutTheDeductionHisGrossIsDue) {
    GCf_SalMin = Value(4050.0);
    GCf_LimInfDeg = Value(4050.0);
    GCf_LimSupDeg = Value(6050.0);
    const struct {
        int marca;
        double salary;
        int deduction, job;
    } staff[] = {{21, 4500, 1, 0}, {22, 5000, 0, 0}, {23, 7000, 0, 0}, {24, 4500, 0, 1}};
    for (const auto& e : staff) {
        addEmployee(e.marca, e.salary);
        put(QStringLiteral("CuDeduceri=%1, TipAnga=%2, Nume_Pren='ANGAJAT %3'").arg(e.deduction).arg(e.job).arg(e.marca),
            e.marca);
    }
    keepOnly({21, 22, 23, 24});
    EXPECT_EQ(run.Run(), RunEnd::Finished) << failuresText().toStdString();
    for (const auto& e : staff) EXPECT_NEAR(stored("pCorvalt", "CastigBrut", e.marca).toDouble(), e.salary, 0.005);
    ASSERT_EQ(run.DeductionWarnings().size(), 1u);
    const payrun::DeductionWarning& w = run.DeductionWarnings()[0];
    EXPECT_EQ(w.marca, 22);
    EXPECT_EQ(w.name, QStringLiteral("ANGAJAT 22"));
    EXPECT_EQ(w.text, QStringLiteral("Marca 22 ANGAJAT 22: \"Cu deduceri\" nebifat la functia de baza, castig brut "
                                     "5000 (pana la 6050): fara deducere personala"));
    EXPECT_TRUE(host.logged(HostServices::LogWarn, QStringLiteral("Recalcul - ") + w.text));
    EXPECT_TRUE(host.boxes.empty());
    // A month without the upper limit names nobody.
    GCf_LimSupDeg = Value(0.0);
    EXPECT_EQ(run.Run(), RunEnd::Finished);
    EXPECT_TRUE(run.DeductionWarnings().empty());
}

}  // namespace

}  // namespace corvalt::payrun

// The net pay and the deductions inside the payroll run and the pay sheet's
// one-employee recalculation: two consecutive runs with and without union dues, the
// one-employee path against the full run, a failing distribution in each, and the
// months-between count of the dialect that the age and child counts use.
#include "data/DBSavepoint.h"
#include "data/Dialect.h"
#include "payrun/tests/net_TestSupport.h"
#include "shell/modInit.h"
#include "staff/ModSQLs.h"
#include "staff/frmC_FisaSal.h"

namespace corvalt::payrun {

namespace ModSQLs = staff::ModSQLs;

using corvalt::Currency;
using corvalt::Value;

namespace {

class NetRunTest : public NetTest {
protected:
    // Employee 1 of the month: a salary of 5000, the contributions of stages 22 and 23
    // (not part of this computation) written into his row, a loan of 10 % of the net
    // and, with `dues`, union dues of 1 % of the gross earnings.
    void prepare(bool dues, bool loan = true) {
        put(QStringLiteral("Salar=5000, CuDeduceri=1, CiAsS=500, CiCAS=1250, Norma=0.33, OreInvo=0"));
        if (loan) debt(nettest::kCodeLoan, QStringLiteral("Mod_Calc=7, Proc_Dato=10, Cod_Bene=1"));
        if (dues) debt(nettest::kCodeUnion, QStringLiteral("Mod_Calc=4, Proc_Dato=1, Cod_Bene=2"));
    }
    // Every stored column of the employee's month rows and debts, the debts' keys left out.
    static QStringList content(int marca) {
        QStringList out;
        const QString where = QStringLiteral(" WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=%1").arg(marca);
        for (const char* t : {"pCorvalt", "pExtensii", "pDatorii"}) {
            auto rs = DBConn->Execute(QStringLiteral("SELECT * FROM %1").arg(QLatin1String(t)) + where +
                                      QStringLiteral(" ORDER BY %1").arg(t[1] == 'D' ? QStringLiteral("Cod_Dato")
                                                                                    : QStringLiteral("Marca")));
            for (; rs && !rs->Eof(); rs->MoveNext())
                for (int i = 0; i < rs->Fields()->Count(); ++i) {
                    const QString name = rs->Fields()->Item(i)->Name();
                    if (name.compare(QLatin1String("IdDato"), Qt::CaseInsensitive) == 0) continue;
                    out << QLatin1String(t) + QLatin1Char('.') + name + QLatin1Char('=') +
                               rs->Fields()->Item(i)->Value().toInvariantString();
                }
        }
        return out;
    }
    static double column(const char* c, int marca = 1) {
        auto cat = stravon::CatalogueSnapshot::Of(*DBConn);
        return stored(cat->ColumnExists(QStringLiteral("pCorvalt"), QLatin1String(c)) ? "pCorvalt" : "pExtensii", c,
                      marca)
            .toDouble();
    }
    static double paid(int code) {
        return scalar(QStringLiteral("SELECT Rata_Plat FROM pDatorii WHERE Marca=1 AND Cod_Dato=%1").arg(code))
            .toDouble();
    }
    QString runOnce() {
        payrun::PayRun run;
        EXPECT_EQ(run.Run(), payrun::RunEnd::Finished);
        QStringList l;
        for (const payrun::RunFailure& f : run.Failures())
            l << QStringLiteral("%1 %2 %3 %4 %5").arg(f.marca).arg(f.stage).arg(f.step).arg(f.text).arg(f.stored);
        return l.join(QLatin1Char('\n'));
    }
    // The pay sheet's recalculation of the employee, as the sheet runs it: the
    // routines behind its hook, then the store, under his transaction.
    static bool sheet(int marca) {
        auto rcs = DBConn->Execute(
            QStringLiteral("SELECT Ex.*,Ps.*, Pn.CodBanca, Pn.CNP, Pc.CoNrTransa FROM pExtensii Ex, pCorvalt Ps, "
                           "pPerson Pn, pConcStat Pc WHERE Ps.Cod_Unit = 1 AND Ps.Anul = 2024 AND Ps.Luna = 5 AND "
                           "Ex.Cod_Unit = Ps.Cod_Unit AND Ex.Anul = Ps.Anul AND Ex.Luna = Ps.Luna AND Ex.Marca = "
                           "Ps.Marca AND Pn.Cod_Unit = Ps.Cod_Unit AND Pn.Marca = Ps.Marca AND Ex.Cod_Unit = "
                           "Pc.Cod_Unit AND Ex.Anul = Pc.Anul AND Ex.Luna = Pc.Luna AND Ex.Marca = Pc.Marca AND "
                           "Ps.marca = %1")
                .arg(marca));
        stravon::DBSavepoint unit(*DBConn);
        bool complete = false;
        try {
            EXPECT_TRUE(staff::FisaSalComputeAvailable() && staff::FisaSalComputeAvailable()());
            complete = staff::FisaSalComputeHook()(rcs, marca);
            corvalt::Error failure(0, QString(), QString());
            if (complete) complete = ModSQLs::UpdCalcBrut(*rcs, &failure);
        } catch (const corvalt::Error&) {
            complete = false;
        }
        if (complete)
            unit.Release();
        else
            unit.Rollback();
        return complete;
    }
};

TEST(NetStages, StagesTwentyOneAndTwentyFourPlugInWhenTheLibraryLoads) {
    const auto& stages = myModSF::CalcBrutStages();
    ASSERT_EQ(stages.size(), 24u);
    EXPECT_NE(stages[20].run, nullptr);
    EXPECT_NE(stages[23].run, nullptr);
    // Stages 22 and 23 are the contributions' own.
}

TEST_F(NetRunTest, TwoRunsWithoutDuesStoreTheSameResults) {
    prepare(false);
    EXPECT_EQ(runOnce(), QString());
    // The figures of the employee, the same on both engines.
    EXPECT_DOUBLE_EQ(column("CastigBrut"), 5000);
    EXPECT_DOUBLE_EQ(column("VenitNet"), 3250);
    EXPECT_DOUBLE_EQ(column("DedPersBz"), 300);
    EXPECT_DOUBLE_EQ(column("VenitBC"), 2950);
    EXPECT_DOUBLE_EQ(column("Impozit"), 295);
    EXPECT_DOUBLE_EQ(column("Disponibil"), 2955);
    EXPECT_DOUBLE_EQ(column("DeRetinut"), 296);  // 10 % of 5000 - 1750 - 295
    EXPECT_DOUBLE_EQ(column("Retineri"), 296);
    EXPECT_DOUBLE_EQ(column("RestPlata"), 2659);
    EXPECT_DOUBLE_EQ(paid(nettest::kCodeLoan), 296);
    EXPECT_TRUE(traced(QStringLiteral("3 Realiz = ")));
    EXPECT_TRUE(traced(QStringLiteral("kcalcdisp 2 tVenBC = 2950")));
    const QStringList first = content(1), others = content(2) + content(3);
    EXPECT_EQ(runOnce(), QString());
    EXPECT_EQ(content(1), first);
    EXPECT_EQ(content(2) + content(3), others);
}

// The union dues deducted from the tax base are the month's instalment of 50 from
// the first run on, whatever the debt row held as paid before: the deduction 50, the
// taxable base 2900, the tax 290; the loan 10 % of 5000 - 1750 - 290 = 296. A run
// again gives the same month.
TEST_F(NetRunTest, WithUnionDuesEveryRunDeductsTheMonthsInstalment) {
    prepare(true);
    EXPECT_EQ(runOnce(), QString());
    EXPECT_DOUBLE_EQ(column("CotSind"), 50);
    EXPECT_DOUBLE_EQ(column("DedSupli"), 50);
    EXPECT_DOUBLE_EQ(column("DedSupliEf"), 50);
    EXPECT_DOUBLE_EQ(column("VenitBC"), 2900);
    EXPECT_DOUBLE_EQ(column("Impozit"), 290);
    EXPECT_DOUBLE_EQ(column("Disponibil"), 2960);
    EXPECT_DOUBLE_EQ(paid(nettest::kCodeUnion), 50);
    EXPECT_DOUBLE_EQ(paid(nettest::kCodeLoan), 296);
    EXPECT_DOUBLE_EQ(column("Retineri"), 346);
    const QStringList first = content(1);

    EXPECT_EQ(runOnce(), QString());
    EXPECT_EQ(content(1), first);
}

// The dues and premiums lower the taxable base by what the distribution withholds of
// them where the net leaves less than their instalments. The employee of prepare():
// gross 5000, net income 3250, personal deduction 300, dues deductible up to 1 % of
// the gross (50 each), premiums up to 400 a year (none granted before), the tax 10 %
// of the base rounded to the leu; Disponibil = 3250 - tax. Each row of the table is
// the fixed point worked pass by pass from the instalments down (dues d: base
// 3250 - 300 - d, then the distribution of Disponibil in the order Secv, Cod_Dato):
//  - loan first (Secv 0, 2930), union dues 50: d 50 -> base 2900, tax 290, Disponibil
//    2960, 30 left for the dues; d 30 -> base 2920, tax 292, 2958, 28 left; d 28 ->
//    base 2922, tax 292 (292.2), 2958, 28 left: the same. Withheld 2930 + 28 = 2958.
//  - union dues that are a loan's last instalment (Tip_Dato 2, 600 of which 560 paid,
//    instalment 50): 40 is open; d 50 -> base 2900, 40 withheld; d 40 -> base 2910,
//    tax 291, Disponibil 2959, 40 withheld: the same. Rest 2959 - 40 = 2919.
//  - loan first (2900), association dues 50, health premiums 100 (codes 52 before 54):
//    premiums 100 -> base 3250 - 300 - 50 - 100 = 2800, tax 280, Disponibil 2970:
//    loan 2900, dues 50, 20 left for the premiums; 20 -> base 2880, tax 288, 2962, 12
//    left; 12 -> base 2888, tax 289 (288.8), 2961, 11 left; 11 -> base 2889, tax 289,
//    2961, 11 left: the same. The association dues are withheld whole (50: DedSupli;
//    their CotAsPr serves the computation alone, the store leaves it out).
// The program deducted the instalments (50, 50, 100: bases 2900, 2900, 2800) whatever
// was withheld. A run again, and the pay sheet's recalculation, store the same month.
TEST_F(NetRunTest, TheDuesLowerTheTaxBaseByWhatIsWithheld) {
    struct Debt {
        int code;
        const char* columns;
    };
    struct Case {
        const char* name;
        bool premiums;  // the other deductions on
        std::vector<Debt> debts;
        double cotSind, premium, dedSupli, venitBC, impozit, disponibil, retineri, rest;
        std::vector<double> paid;  // of each debt, in the order given
    };
    const Case cases[] = {
        {"a loan first leaves less than the union dues",
         false,
         {{nettest::kCodeLoan, "Secv=0, Rata_Plan=2930"}, {nettest::kCodeUnion, "Secv=1, Rata_Plan=50"}},
         28, 0, 28, 2922, 292, 2958, 2958, 0,
         {2930, 28}},
        {"the union dues are a loan's last instalment",
         false,
         {{nettest::kCodeUnion, "Secv=1, Tip_Dato=2, Tot_Dato=600, Tot_Plat=560, Rata_Plan=50"}},
         40, 0, 40, 2910, 291, 2959, 40, 2919,
         {40}},
        {"a loan first leaves less than the health premiums",
         true,
         {{nettest::kCodeLoan, "Secv=0, Rata_Plan=2900"},
          {nettest::kCodeAssoc, "Secv=1, Rata_Plan=50"},
          {nettest::kCodePremium, "Secv=1, Rata_Plan=100"}},
         0, 11, 50, 2889, 289, 2961, 2961, 0,
         {2900, 50, 11}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto arrange = [&] {
            GCf_CuAlteDed = Value(int16_t(c.premiums ? 1 : 0));
            prepare(false, false);
            std::vector<int> ids;
            for (const Debt& d : c.debts)
                ids.push_back(debt(d.code, QStringLiteral("Mod_Calc=0, ") + QLatin1String(d.columns)));
            return ids;
        };
        TearDown();
        SetUp();
        const std::vector<int> ids = arrange();
        EXPECT_EQ(runOnce(), QString());
        EXPECT_DOUBLE_EQ(column("CotSind"), c.cotSind);
        EXPECT_DOUBLE_EQ(column("DedSupli"), c.dedSupli);
        EXPECT_DOUBLE_EQ(column("DedSupliEf"), c.dedSupli);
        if (c.premiums) {
            EXPECT_DOUBLE_EQ(column("PrimaSanDedLCSP"), c.premium);
            EXPECT_DOUBLE_EQ(column("PrimaSanDedLCEf"), c.premium);
        }
        EXPECT_DOUBLE_EQ(column("VenitBC"), c.venitBC);
        EXPECT_DOUBLE_EQ(column("Impozit"), c.impozit);
        EXPECT_DOUBLE_EQ(column("Disponibil"), c.disponibil);
        EXPECT_DOUBLE_EQ(column("Retineri"), c.retineri);
        EXPECT_DOUBLE_EQ(column("RestPlata"), c.rest);
        for (size_t i = 0; i < ids.size(); ++i)
            EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT Rata_Plat FROM pDatorii WHERE IdDato=%1").arg(ids[i]))
                                 .toDouble(),
                             c.paid[i])
                << i;
        const QStringList once = content(1);
        EXPECT_EQ(runOnce(), QString());
        EXPECT_EQ(content(1), once) << "run again";

        TearDown();
        SetUp();
        arrange();
        EXPECT_TRUE(sheet(1));
        EXPECT_EQ(content(1), once) << "the pay sheet";
    }
}

TEST_F(NetRunTest, TheOneEmployeePathStoresWhatTheFullRunStores) {
    prepare(true);
    EXPECT_EQ(runOnce(), QString());
    EXPECT_EQ(runOnce(), QString());
    const QStringList byRun = content(1);
    ASSERT_FALSE(byRun.isEmpty());

    TearDown();
    SetUp();
    prepare(true);
    EXPECT_TRUE(sheet(1));
    EXPECT_TRUE(sheet(1));
    EXPECT_EQ(content(1), byRun);
}

TEST_F(NetRunTest, AFailingDistributionStoresNothingForTheEmployee) {
    struct Case {
        const char* name;
        bool run;
    };
    for (const Case& c : {Case{"the pay sheet", false}, Case{"the run", true}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        prepare(false, false);
        for (int m : {2, 3}) put(QStringLiteral("Norma=0.33"), m);
        // A debt no plan touches; its deducted amount cannot be written.
        debt(nettest::kCodeLoan, QStringLiteral("Mod_Calc=-1, Rata_Plan=10"));
        refuseUpdates("pDatorii", 1);
        if (c.run) {
            payrun::PayRun run;
            EXPECT_EQ(run.Run(), payrun::RunEnd::Finished);
            ASSERT_EQ(run.Failures().size(), 1u);
            EXPECT_EQ(run.Failures()[0].marca, 1);
            EXPECT_EQ(run.Failures()[0].step, QStringLiteral("CalcRetineri"));
            EXPECT_FALSE(run.Failures()[0].stored);
            EXPECT_DOUBLE_EQ(column("Norma", 2), 1.0);  // the others are stored
            EXPECT_DOUBLE_EQ(column("Norma", 3), 1.0);
        } else {
            EXPECT_FALSE(sheet(1));
            // The run's entry, in the program's box, the month marked as not stored.
            ASSERT_EQ(host.boxes.size(), 1u);
            EXPECT_TRUE(host.boxes[0].text.startsWith(
                QStringLiteral("Erori la recalcul ...\r\rMarca 1: etapa 0, CalcRetineri [")));
            EXPECT_TRUE(host.boxes[0].text.endsWith(QStringLiteral(" - nesalvat")));
            EXPECT_EQ(host.boxes[0].flags, 16);
        }
        EXPECT_DOUBLE_EQ(column("Norma"), 0.33);
        EXPECT_DOUBLE_EQ(column("Impozit"), 0);
        EXPECT_TRUE(host.logged(HostServices::LogError, QStringLiteral("Nu s-au putut calcula retinerile - Marca:1")));
    }
}

// A step of a later stage fails (the leave days taken cannot be written): the run lists
// it and stores the rest of the month; the pay sheet stores the same and shows the
// run's entry in the program's box, instead of "Calcul efectuat" alone.
TEST_F(NetRunTest, ASkippedStepOfTheSheetIsShownAsTheRunListsIt) {
    const QString entry = QStringLiteral("Marca 1: etapa 11, UpdConcEf_12 [0] Zilele de concediu nu au fost salvate");
    for (bool byRun : {true, false}) {
        SCOPED_TRACE(byRun ? "the run" : "the pay sheet");
        TearDown();
        SetUp();
        prepare(false);
        refuseUpdates("pConcStat", 1);
        host.clear();
        if (byRun) {
            payrun::PayRun run;
            EXPECT_EQ(run.Run(), payrun::RunEnd::Finished);
            QStringList listed;
            for (const payrun::RunFailure& f : run.Failures()) listed << payrun::FailureLine(f);
            ASSERT_EQ(listed, QStringList{entry}) << listed.join(QLatin1Char('\n')).toStdString();
            EXPECT_FALSE(host.boxed(QStringLiteral("Erori la recalcul")));  // the run's window lists it
        } else {
            EXPECT_TRUE(sheet(1));
            // After the leave routine's own box, the list's.
            ASSERT_FALSE(host.boxes.empty());
            EXPECT_EQ(host.boxes.back().text, QStringLiteral("Erori la recalcul ...\r\r") + entry);
            EXPECT_EQ(host.boxes.back().flags, 48);
        }
        EXPECT_TRUE(host.logged(HostServices::LogWarn, QStringLiteral("Recalcul - ") + entry));
        // Stored as the run stores it: the rest of the month computed.
        EXPECT_DOUBLE_EQ(column("Norma"), 1.0);
        EXPECT_DOUBLE_EQ(column("Impozit"), 295);
        EXPECT_DOUBLE_EQ(column("RestPlata"), 2659);  // 2955 less the loan's 296
    }
}

// A month without income-tax bands: the tax table stays empty, so the tax of each
// employee says that his income falls in no bracket. With the made-up bracket of 0 %
// the run paid 5000 gross as 3250 net with no tax and no word.
TEST_F(NetRunTest, AMonthWithoutTaxBandsSaysSoForEachEmployee) {
    prepare(false, false);
    exec(QStringLiteral("DELETE FROM pImpozite WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5"));
    ASSERT_TRUE(modInit::InitImpo(QStringLiteral("L"), 0));
    ASSERT_EQ(GCf_Impo0.cols(), 0);
    host.clear();
    payrun::PayRun run;
    EXPECT_EQ(run.Run(), payrun::RunEnd::Finished);
    // 5000 - 500 - 1250 = 3250 net, less the personal deduction 300: 2950.
    EXPECT_TRUE(host.boxed(QStringLiteral("Venitul BC :2950 nu s-a putut integra in impozitar !")));
    EXPECT_TRUE(host.boxed(QStringLiteral("Va rugam sa verificati transele de impozitare...")));
    EXPECT_DOUBLE_EQ(column("VenitBC"), 2950);
}

// An employee without a birth date in a month of the supplementary deduction: the run
// computes him (and the others) as it computes one the window saved with no birth
// date (1900/01/01): the same stored rows, and no part of the deduction by age.
TEST_F(NetRunTest, AnEmployeeWithoutABirthDateIsComputedAsOneBornIn1900) {
    GCf_2023 = 1;
    prepare(false);
    exec(QStringLiteral("UPDATE pPerson SET DataNast=NULL WHERE Cod_Unit=1 AND Marca=1"));
    EXPECT_EQ(runOnce().toStdString(), "");
    EXPECT_DOUBLE_EQ(column("DedPersSupli"), 0);
    EXPECT_GT(column("RestPlata"), 0);
    const QString missing = content(1).join(QLatin1Char('\n'));

    TearDown();
    SetUp();
    GCf_2023 = 1;
    prepare(false);
    born(QStringLiteral("1900-01-01"));
    EXPECT_EQ(runOnce().toStdString(), "");
    EXPECT_EQ(content(1).join(QLatin1Char('\n')).toStdString(), missing.toStdString());
}

// SQL Server's datediff(month, a, b): the month boundaries crossed, whatever the days.
TEST_F(NetRunTest, TheMonthsBetweenCountOfTheDialect) {
    struct Case {
        const char* from;
        const char* to;
        int months;
    };
    const Case cases[] = {
        {"2024-01-31", "2024-02-01", 1},  {"2024-02-01", "2024-02-28", 0}, {"2023-12-31", "2024-01-01", 1},
        {"2022-11-15", "2024-02-03", 15}, {"2024-03-01", "2024-01-31", -2}, {"1998-05-31", "2024-05-31", 312},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " " + c.to);
        const QString sql = QStringLiteral("SELECT ") +
                            stravon::Dialect::MonthsBetween(*DBConn, QStringLiteral("'%1'").arg(QLatin1String(c.from)),
                                                            QStringLiteral("'%1'").arg(QLatin1String(c.to))) +
                            QStringLiteral(" AS n");
        EXPECT_EQ(scalar(sql).toInt32(), c.months);
    }
    // On a date column and a computed date, as the net pay asks it.
    born(QStringLiteral("2006-04-30"));
    const QString lastDay = stravon::Dialect::AddDays(*DBConn, QStringLiteral("'2024-06-01'"), QStringLiteral("-1"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT ") + stravon::Dialect::MonthsBetween(*DBConn, QStringLiteral("DataNast"), lastDay) +
                     QStringLiteral(" AS n FROM pPerson WHERE Marca=1"))
                  .toInt32(),
              217);
}

}  // namespace

}  // namespace corvalt::payrun

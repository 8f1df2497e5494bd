// The stored contributions of fixture months against the figures worked out by hand
// in golden/contrib_months.txt: one run of the payroll over each month, as the run
// stores it, for January 2023 (ordinary and construction employers), February 2024
// (ordinary and agriculture employers), May 2024 (benefits, sick leave, the 25 %
// reduction, edition 99), December 2017, February 2018, July 2019 (construction), June 2022,
// July 2022, August 2022, November 2023 (construction and IT) and November 2026.
#include <QFile>
#include <QRegularExpression>

#include <functional>
#include <map>

#define CORVALT_SETUP_ARTEFACTS "CORVALT_PAYRUN_ARTEFACTS"
#include "data/DBSavepoint.h"
#include "pay/tests/TaxTestSupport.h"
#include "payrun/tests/GoldenLines.h"
#include "payrun/tests/contrib_TestSupport.h"
#include "platform/value/testing/TestFolders.h"
#include "staff/ModSQLs.h"
#include "staff/frmC_FisaSal.h"

namespace corvalt::payrun {

namespace taxtest = pay::taxtest;

namespace ModSQLs = staff::ModSQLs;

using contribtest::num;
using corvalt::Currency;
using corvalt::Value;

namespace {

using goldentest::Expected;

std::map<QString, std::vector<Expected>> golden() {
    return goldentest::GoldenLines(corvalt::testing::testFolder("CORVALT_PAYRUN_GOLDEN", "/contrib_months.txt"));
}

Currency lei(int64_t v) {
    return Currency::fromInt(v);
}

class ContribGoldenTest : public ContribTest {
protected:
    // The server objects of every legal rule present, as in a real database.
    static void markers() {
        GCf_Ord42017 = GCf_OUG79 = GCf_OUG3 = GCf_OUG8 = GCf_OUG114 = GCf_Ord16Din2022 = GCf_2023 = 1;
        GCf_CuAcordRegie = 1;
        GCf_FBdAsS = 1;
    }
    // The rates from 2018 on.
    static void rates2018() {
        GCf_Ca_Som = num(0);
        GCf_Ca_AsS = num(10);
        GCf_C_CASin = num(25);
        GCf_C_CASinConstructii = num(21.25);
    }
    static void deductions(int64_t minimum, int64_t deduction, int64_t ceiling) {
        GCf_SalMin = Value(lei(minimum));
        GCf_SumaDedCAS = GCf_SumaDedCASS = GCf_SumaDedCAM = GCf_SumaDedIMP = lei(deduction);
        GCf_SalMax = lei(ceiling);
    }
    // A month from 2023 on: every rule present, the 2018 rates, the minimum-wage
    // deductions and the working days of the month.
    static void month2023(int64_t minimum, int64_t deduction, int64_t ceiling, int ziNorm) {
        markers();
        rates2018();
        deductions(minimum, deduction, ceiling);
        GCf_ZiNorm = ziNorm;
    }
    // The employer's facility (1 construction, 2 agriculture) and its bounds.
    static void facility(double code, double minimum, double maximum) {
        GCf_BenefConstructii = num(code);
        GCf_SalMinConstructii = num(minimum);
        GCf_SalMaxConstructii = num(maximum);
    }

    // A new employee of the month: full time for `hours`, in group 3, with the
    // guarantee fund and the work insurance, and the further assignments.
    static void employee(int marca, double salar, double hours, const QString& more = QString()) {
        addEmployee(marca, salar);
        put(QStringLiteral("OreInvo=0, CuFGarS=1, CuCAsM=1, Grupa=3, OreEfLuc=%1").arg(hours), marca);
        if (!more.isEmpty()) put(more, marca);
    }

    static double storedValue(int marca, const QString& column) {
        auto cat = stravon::CatalogueSnapshot::Of(*DBConn);
        const char* table = cat->ColumnExists(QStringLiteral("pCorvalt"), column) ? "pCorvalt" : "pExtensii";
        return stored(table, column.toLatin1().constData(), marca, GCf_A_s, GCf_L_s).toDouble();
    }

    void runMonth(const QString& run, int year, int month, const QList<int>& marci,
                  const std::vector<Expected>& lines) {
        moveTo(year, month, marci);
        payrun::PayRun pay;
        EXPECT_EQ(pay.Run(), payrun::RunEnd::Finished);
        for (const payrun::RunFailure& f : pay.Failures())
            ADD_FAILURE() << run.toStdString() << ": " << f.marca << " " << f.stage << " "
                          << f.step.toStdString() << " [" << f.number << "] " << f.text.toStdString();
        for (const Expected& e : lines) {
            SCOPED_TRACE((run + QLatin1Char(' ') + QString::number(e.marca) + QLatin1Char(' ') + e.column +
                          QStringLiteral(" | ") + e.derivation)
                             .toStdString());
            EXPECT_DOUBLE_EQ(storedValue(e.marca, e.column), e.value);
        }
    }

    void next() {
        TearDown();
        SetUp();
    }

    // The pay sheet's recalculation of one employee of the context's month, as the
    // sheet runs it: its record, the routines behind its hook, then the store when the
    // month is complete, under the employee's transaction. True when stored.
    static bool sheet(int marca) {
        auto rcs = DBConn->Execute(
            QStringLiteral("SELECT Ex.*,Ps.*, Pn.CodBanca, Pn.CNP, Pc.CoNrTransa FROM pExtensii Ex, pCorvalt Ps, "
                           "pPerson Pn, pConcStat Pc WHERE Ps.Cod_Unit = 1 AND Ps.Anul = %1 AND Ps.Luna = %2 AND "
                           "Ex.Cod_Unit = Ps.Cod_Unit AND Ex.Anul = Ps.Anul AND Ex.Luna = Ps.Luna AND Ex.Marca = "
                           "Ps.Marca AND Pn.Cod_Unit = Ps.Cod_Unit AND Pn.Marca = Ps.Marca AND Ex.Cod_Unit = "
                           "Pc.Cod_Unit AND Ex.Anul = Pc.Anul AND Ex.Luna = Pc.Luna AND Ex.Marca = Pc.Marca AND "
                           "Ps.marca = %3")
                .arg(GCf_A_s)
                .arg(GCf_L_s)
                .arg(marca));
        stravon::DBSavepoint unit(*DBConn);
        bool complete = false;
        try {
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
    void expect(const QString& run, const std::vector<Expected>& lines) {
        for (const Expected& e : lines) {
            SCOPED_TRACE((run + QLatin1Char(' ') + QString::number(e.marca) + QLatin1Char(' ') + e.column +
                          QStringLiteral(" | ") + e.derivation)
                             .toStdString());
            EXPECT_DOUBLE_EQ(storedValue(e.marca, e.column), e.value);
        }
    }
};

TEST_F(ContribGoldenTest, StoredContributionsOfTheFixtureMonths) {
    const auto lines = golden();
    ASSERT_EQ(lines.size(), 18u);
    auto run = [&](const char* name) { return lines.at(QLatin1String(name)); };

    // January 2023, an ordinary employer.
    {
        month2023(3000, 200, 4000, 20);
        calendar(2023, 1, {1, 2, 7, 8, 14, 15, 21, 22, 24, 28, 29});
        employee(71, 3000, 152);
        employee(72, 1500, 80, QStringLiteral("Ore_Zi=4"));
        employee(73, 5000, 160);
        employee(74, 2000, 160, QStringLiteral("Grupa=1"));
        runMonth(QStringLiteral("2023-01A"), 2023, 1, {71, 72, 73, 74}, run("2023-01A"));
    }
    // January 2023, a construction employer.
    next();
    {
        month2023(3000, 200, 4000, 20);
        facility(1, 4000, 10000);
        calendar(2023, 1, {1, 2, 7, 8, 14, 15, 21, 22, 24, 28, 29});
        employee(75, 4500, 160, QStringLiteral("TipAsigD112=25"));
        employee(76, 4500, 160, QStringLiteral("TipAsigD112=25, BifaPilon2=1"));
        employee(77, 3900, 160, QStringLiteral("TipAsigD112=25"));
        employee(78, 3000, 160, QStringLiteral("TipAsigD112=1"));
        runMonth(QStringLiteral("2023-01B"), 2023, 1, {75, 76, 77, 78}, run("2023-01B"));
    }
    // February 2024, an ordinary employer.
    next();
    {
        month2023(3300, 300, 4300, 21);
        calendar(2024, 2, {3, 4, 10, 11, 17, 18, 24, 25});
        employee(81, 3300, 160, QStringLiteral("TipAsigD112=1"));
        employee(82, 12000, 168, QStringLiteral("TipAsigD112=54, ScutImpA=1, MotivscutImpA=2"));
        employee(83, 1650, 84, QStringLiteral("Ore_Zi=4"));
        runMonth(QStringLiteral("2024-02A"), 2024, 2, {81, 82, 83}, run("2024-02A"));
    }
    // February 2024, an agriculture and food-industry employer.
    next();
    {
        month2023(3300, 300, 4300, 21);
        facility(2, 3436, 10000);
        calendar(2024, 2, {3, 4, 10, 11, 17, 18, 24, 25});
        employee(85, 4000, 168, QStringLiteral("TipAsigD112=48"));
        employee(86, 4000, 168, QStringLiteral("TipAsigD112=25"));
        employee(87, 12000, 168, QStringLiteral("TipAsigD112=25"));
        employee(88, 3400, 168, QStringLiteral("TipAsigD112=25"));
        runMonth(QStringLiteral("2024-02B"), 2024, 2, {85, 86, 87, 88}, run("2024-02B"));
    }
    // May 2024: the benefits and certificates of gross_month.txt run A.
    next();
    {
        markers();
        rates2018();
        deductions(3300, 300, 4300);
        calendar(2024, 5, {1, 4, 5, 6, 11, 12, 18, 19, 25, 26});
        GCf_PrAlteDed = lei(33);
        GCf_OrdineaAlteDed = QStringLiteral("213456789");
        GCf_AlteDedNumerar[2] = 1;
        GCf_maxmobilitate = lei(1500);
        GCf_maxhrana = lei(30);
        GCf_LimDedEduUnitate = lei(1200);
        GCf_CuDetFB = 1;
        GCf_CASS_CMOug158 = GCf_OUG34din2024 = 1;
        GCf_DataOUG34 = QStringLiteral("'2024-04-01'");
        GCf_BoSLScImp = 1;
        employee(61, 5000, 168);
        put(QStringLiteral("LeiHrana=700, LeiMobilitate=600, LeiEduUnitateLC=500, LeiEduUnitateLC_nrcopii=1"),
            61);
        employee(62, 4200, 168);
        certificate(
            QStringLiteral("Nr_CCM='c1', CodBoala=0, CodIAS='01', PrClcFB=75, AccBzZClc=1, BazaZil=100, "
                           "zBu=3, zBa=2, zBCal=7, D_SfFB='2024-05-07'"),
            62);
        certificate(
            QStringLiteral("Nr_CCM='c2', CodBoala=3, CodIAS='08', PrClcFB=100, AccBzZClc=1, BazaZil=120, "
                           "zBa=4, zBCal=4, D_SfFB='2024-05-20'"),
            62);
        certificate(QStringLiteral("Nr_CCM='c3', CodBoala=7, CodIAS='02', Aviz=1, PrClcFB=100, AccBzZClc=0, "
                                   "BzZClc=90, zBa=2, zBCal=2, D_SfFB='2024-05-25'"),
                    62);
        employee(63, 4200, 168);
        put(QStringLiteral("ZB_ICop=5, LB_ICop=400"), 63);
        certificate(
            QStringLiteral("Nr_CCM='c4', CodBoala=0, CodIAS='01', PrClcFB=75, AccBzZClc=1, BazaZil=80, "
                           "zBu=2, zBCal=2, D_SfFB='2024-05-14'"),
            63);
        runMonth(QStringLiteral("2024-05A"), 2024, 5, {61, 62, 63}, run("2024-05A"));
    }
    // May 2024: the 25 % reduction of gross_month.txt run B.
    next();
    {
        markers();
        rates2018();
        deductions(3400, 300, 4300);
        calendar(2024, 5, {1, 4, 5, 6, 11, 12, 18, 19, 25, 26});
        GCf_DimBrutL118 = 1;
        employee(64, 4200, 168);
        put(QStringLiteral("PremBrut1=200"), 64);
        runMonth(QStringLiteral("2024-05B"), 2024, 5, {64}, run("2024-05B"));
    }
    // May 2024: the net salary of edition 99 of gross_month.txt run C.
    next();
    {
        taxtest::PlainMonth();
        GCf_ModCReal = Value(int16_t(99));
        employee(65, 4200, 168,
                 QStringLiteral("MkSal=1, SalNeg=4200, TipContr=12, TipAnga=0, AlteDrept=100, ScutSomA=1, "
                                "ScutAsSA=1, ScutCASA=1, CuFGarS=0, CuCAsM=0"));
        runMonth(QStringLiteral("2024-05C"), 2024, 5, {65}, run("2024-05C"));
    }
    // December 2017.
    next();
    {
        markers();
        GCf_Ca_Som = num(0.5);
        GCf_Ca_AsS = num(5.5);
        GCf_C_CASin = num(10.5);
        GCf_SalMin = Value(lei(1450));
        GCf_SalMed = num(3131);
        GCf_NrSMed = num(5);
        GCf_CASplaf = num(1);
        GCf_ZiNorm = 18;
        employee(91, 2000, 144);
        employee(92, 20000, 144);
        employee(93, 725, 72, QStringLiteral("Ore_Zi=4"));
        runMonth(QStringLiteral("2017-12"), 2017, 12, {91, 92, 93}, run("2017-12"));
    }
    // February 2018.
    next();
    {
        markers();
        rates2018();
        GCf_SalMin = Value(lei(1900));
        GCf_ZiNorm = 20;
        employee(95, 950, 80, QStringLiteral("Ore_Zi=4"));
        employee(96, 1900, 160);
        employee(97, 2000, 120);
        employee(98, 1900, 80, QStringLiteral("Grupa=2"));
        runMonth(QStringLiteral("2018-02"), 2018, 2, {95, 96, 97, 98}, run("2018-02"));
    }
    // July 2019: a construction employer in the month of the proration.
    next();
    {
        markers();
        rates2018();
        GCf_SalMin = Value(lei(2080));
        GCf_ZiNorm = 23;
        facility(1, 3000, 30000);
        calendar(2019, 7, {6, 7, 13, 14, 20, 21, 27, 28});
        const QString parts = QStringLiteral("ZL1_072019=15, ZL2_072019=8");
        employee(111, 4000, 184, parts + QStringLiteral(", TipAsigD112=25"));
        employee(112, 35000, 184, parts + QStringLiteral(", TipAsigD112=25"));
        employee(113, 3000, 184, parts + QStringLiteral(", TipAsigD112=1"));
        employee(114, 2500, 184, parts + QStringLiteral(", TipAsigD112=25, ScutImpA=1, MotivscutImpA=7"));
        runMonth(QStringLiteral("2019-07"), 2019, 7, {111, 112, 113, 114}, run("2019-07"));
    }
    // July 2022: the month before Ordinance 16/2022.
    next();
    {
        markers();
        rates2018();
        GCf_SalMin = Value(lei(2550));
        GCf_ZiNorm = 21;
        calendar(2022, 7, {2, 3, 9, 10, 16, 17, 23, 24, 30, 31});
        employee(105, 2000, 168);
        runMonth(QStringLiteral("2022-07"), 2022, 7, {105}, run("2022-07"));
    }
    // August 2022: the first month of Ordinance 16/2022.
    next();
    {
        markers();
        rates2018();
        GCf_SalMin = Value(lei(2550));
        GCf_ZiNorm = 22;
        calendar(2022, 8, {6, 7, 13, 14, 15, 20, 21, 27, 28});
        employee(101, 2550, 160);
        employee(102, 2550, 88);
        exec(QStringLiteral("UPDATE pPerson SET DataUnit='2022-08-16' WHERE Cod_Unit=1 AND Marca=102"));
        employee(103, 2000, 176, QStringLiteral("Grupa=1"));
        employee(104, 1500, 176, QStringLiteral("ExceptieOrd162022=1"));
        runMonth(QStringLiteral("2022-08"), 2022, 8, {101, 102, 103, 104}, run("2022-08"));
    }
    // November 2023: a construction employer in the first month of the new split.
    next();
    {
        month2023(3300, 300, 4300, 21);
        facility(1, 4000, 10000);
        calendar(2023, 11, {4, 5, 11, 12, 18, 19, 25, 26, 30});
        employee(121, 5000, 168, QStringLiteral("TipAsigD112=25"));
        employee(122, 12000, 168, QStringLiteral("TipAsigD112=25"));
        employee(123, 3300, 168, QStringLiteral("TipAsigD112=1"));
        runMonth(QStringLiteral("2023-11A"), 2023, 11, {121, 122, 123}, run("2023-11A"));
    }
    // November 2023: an ordinary employer in the first month of the IT ceiling.
    next();
    {
        month2023(3300, 300, 4300, 21);
        calendar(2023, 11, {4, 5, 11, 12, 18, 19, 25, 26, 30});
        employee(126, 12000, 168, QStringLiteral("TipAsigD112=54, ScutImpA=1, MotivscutImpA=2"));
        employee(127, 6000, 84, QStringLiteral("Ore_Zi=4, TipAsigD112=54, ScutImpA=1, MotivscutImpA=2"));
        runMonth(QStringLiteral("2023-11B"), 2023, 11, {126, 127}, run("2023-11B"));
    }
    // June 2022: two months before Ordinance 16/2022.
    next();
    {
        markers();
        rates2018();
        GCf_SalMin = Value(lei(2550));
        GCf_ZiNorm = 20;
        calendar(2022, 6, {1, 4, 5, 11, 12, 13, 18, 19, 25, 26});
        employee(106, 2000, 160);
        employee(107, 2550, 152);
        runMonth(QStringLiteral("2022-06"), 2022, 6, {106, 107}, run("2022-06"));
    }
    // November 2026: a month of the current year.
    next();
    {
        month2023(4050, 300, 4300, 20);
        calendar(2026, 11, {1, 7, 8, 14, 15, 21, 22, 28, 29, 30});
        employee(131, 4050, 152);
        employee(132, 4050, 160);
        runMonth(QStringLiteral("2026-11"), 2026, 11, {131, 132}, run("2026-11"));
    }
}

// December 2026: a new unit's month whose reduced pension rate is Null, a deductible
// total above 32767, pay for hours whose product ends in a half, and the pay sheet's
// recalculation of an employee whose month cannot be complete.
TEST_F(ContribGoldenTest, ANewUnitsMonthWideDeductionsHalvesAndAFailingRecalculation) {
    const auto lines = golden();
    auto run = [&](const char* name) { return lines.at(QLatin1String(name)); };
    auto december = [this] {
        month2023(4050, 300, 4300, 21);
        GCf_C_CASinConstructii = Value::null();
        GCf_ContributiiPlAngajator = 1;
        GCf_PrAlteDed = lei(33);
        GCf_OrdineaAlteDed = QStringLiteral("213456789");
        calendar(2026, 12, {1, 5, 6, 12, 13, 19, 20, 25, 26, 27});
    };
    {
        december();
        employee(141, 4050, 168);
        employee(142, 3999, 84);
        employee(143, 120000, 168, QStringLiteral("LeiTurism=45000"));
        runMonth(QStringLiteral("2026-12"), 2026, 12, {141, 142, 143}, run("2026-12"));
    }
    next();
    {
        december();
        employee(144, 4050, 168);
        runMonth(QStringLiteral("2026-12S"), 2026, 12, {144}, {});
        exec(QStringLiteral("UPDATE pCorvalt SET Salar=5000, Ore_Normat=0 WHERE Cod_Unit=1 AND Anul=2026 AND Luna=12 "
                            "AND Marca=144"));
        host.clear();
        EXPECT_FALSE(sheet(144));
        // The run's failure list, in the program's box: the clerk sees why nothing was stored.
        ASSERT_EQ(host.boxes.size(), 1u);
        EXPECT_EQ(host.boxes[0].text, QStringLiteral("Erori la recalcul ...\r\rMarca 144: etapa 2, Norma [11] "
                                                     "Ore_Normat este 0 - nesalvat"));
        EXPECT_EQ(host.boxes[0].flags, 16);
        EXPECT_TRUE(host.logged(HostServices::LogWarn,
                                QStringLiteral("Recalcul - Marca 144: etapa 2, Norma [11] Ore_Normat este 0 - nesalvat")));
        expect(QStringLiteral("2026-12S"), run("2026-12S"));
    }
}

}  // namespace

}  // namespace corvalt::payrun

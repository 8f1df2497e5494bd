// The monthly leave base and the daily leave average by the leave-pay mode, and the
// leave bases of the three months kept in the leave statistics, against the shared
// test database.
#include <gtest/gtest.h>

#include <functional>

#include "pay/tests/PayTestSupport.h"
#include "platform/value/Regional.h"

namespace corvalt::pay {

namespace {

namespace fixture = corvalt::fixture;
using corvalt::Currency;
using corvalt::Value;
using myModSF::LastFailure;
using myModSF::PayRecord;

// Expected amounts are parsed from decimal text, so the exact EXPECT_EQ comparisons don't depend
// on how a double would represent 147.619 or 3785.6.
Currency money(const char* text) {
    return Currency::parse(QLatin1String(text));
}

// Each test starts from the figures set here and changes only the columns or GCf_ settings it is
// about. The calculations read their mode, working days and currency from those global settings,
// so a test sets them before it calls.
class LeaveBaseTest : public PayTest {
protected:
    void SetUp() override {
        PayTest::SetUp();
        // With individual modes off, GCf_ParticConc alone chooses the calculation. Tests that loop
        // over modes depend on this.
        GCf_KConcIndiv = Value(int16_t(0));
        GCf_ParticConc = Value(int16_t(0));
        // SalBaza + SumSpPerm = 3500, + SumSpNepe = 3700.
        update("pCorvalt",
               QStringLiteral("SalBaza=3000, SumSpPerm=500, SumSpNepe=200, SalNeg=2500, Ore_Zi=8, "
                              "TarifOrar=17.8571"));
        // A ModKConc of -1 means the employee has no mode of their own. 0 would already be a mode,
        // so it can't serve as the neutral value here.
        update("pExtensii", QStringLiteral("Sum_Sp0=200, MedZCo1=150.5, ModKConc=-1"));
        // Three months of 21 + 20 + 22 = 63 working days:
        // SbSP 9300 -> 21 x 9300 / 63 = 3100; VenBr 12600 -> 4200; VenNt 6510 -> 2170;
        // BCc 15000 over 480 hours, 8 hours a day -> 21 x 8 x 15000 / 480 = 5250;
        // CoefLu (1.1 + 1.2 + 1.25) / 3 -> 1.183, of 3000 + 200 -> 3785.6.
        update(
            "pConcStat",
            QStringLiteral("ZL1=21, ZL2=20, ZL3=22, SbSP1=3000, SbSP2=3000, SbSP3=3300, VenBr1=4200, "
                           "VenBr2=4200, VenBr3=4200, VenNt1=2100, VenNt2=2100, VenNt3=2310, BCc1=5000, "
                           "BCc2=5000, BCc3=5000, BTc1=160, BTc2=160, BTc3=160, CoefLu_1=1.1, CoefLu_2=1.2, "
                           "CoefLu_3=1.25, Coef_Con=0"));
        // The base salaries of February to April in the archive (8700 -> 8700 / 63 x 21 =
        // 2900); January is outside the three months, and so is the other employee.
        archivedSalary(1, 9999);
        archivedSalary(2, 2800);
        archivedSalary(3, 2900);
        // April is updated, not inserted, so its archive row must already exist. An UPDATE that
        // matches no row passes silently, and the average would then drop to 5700 x 21 / 63 =
        // 1900.
        exec(QStringLiteral(
            "UPDATE pArhCorvalt SET SalBaza=3000 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=4 AND Marca=1"));
        // The other employee's April salary shows up if the archive sum loses its Marca condition:
        // 8700 + 7777 = 16477 would give 5492.3333 instead of 2900.
        exec(QStringLiteral(
            "UPDATE pArhCorvalt SET SalBaza=7777 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=4 AND Marca=2"));
        // Percent increments: 0 (Sum_Sp0 joins the base), 1 and 7 count; 6 never does,
        // 8 is no percent increment. 5 + 3 = 8 % of 3000 = 240.
        for (int slot : {0, 1, 6, 7, 8}) cfg(GCf_Sp, 0, slot, 1);
        // Slot 8 is switched on above but gets no percent flag in row 6, so the 7 % stored for it
        // below must stay out. With slots 6 and 8 counted the sum would be 19 %, not 8 %.
        for (int slot : {0, 1, 6, 7}) cfg(GCf_Sp, 6, slot, 1);
        update("pExtensii", QStringLiteral("Pr_Sp1=5, Pr_Sp6=4, Pr_Sp7=3, Pr_Sp8=7"));
    }
    // The salary goes through QString::arg(double), which keeps six significant digits. Larger or
    // finer amounts would be rounded before they reach the table.
    static void archivedSalary(int month, double salary) {
        exec(QStringLiteral(
                 "INSERT INTO pArhCorvalt (Cod_Unit,Anul,Luna,Marca,SalBaza) VALUES (1,2024,%1,1,%2)")
                 .arg(month)
                 .arg(salary));
    }
    // The row is read again on each call, so an update made just before is seen. The same row
    // serves as both the run's row and the extension row; tests that must tell the two apart call
    // the function directly.
    static Currency base() {
        const PayRecord rec = row();
        return myModSF::kBazaConc(MonthParams::Current(), rec, rec, 0, 0);
    }
    // Counts the statistics rows of May 2024, the month the tests work in. A result of 1 proves
    // both that a missing row was inserted and that it wasn't inserted twice.
    static int concStatRows(int marca = fixture::kMarcaPopescu) {
        return count(
            QStringLiteral("pConcStat WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=%1").arg(marca));
    }
    // Removes the row of employee 1 only; the other employee's row stays, so a test can check that
    // it was left alone.
    static void dropConcStat() {
        exec(QStringLiteral("DELETE FROM pConcStat WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=1"));
    }
};

TEST_F(LeaveBaseTest, BaseByTheLeaveMode) {
    struct Case {
        int mode;
        const char* base;
    };
    // Modes 101 to 104 take 3.5 / 4 of the bases of modes 3, 0, 5 and 105: 3500 gives 3062.5, 3000
    // gives 2625, 3100 gives 2712.5 and 2900 gives 2537.5. The last group holds numbers next to
    // the known modes; they have no calculation and give 0.
    const Case cases[] = {
        {0, "3000"},     {1, "3000"},   {2, "3000"},  // Rot(21 x 8 x 17.8571 = 2999.9928, 0, 1)
        {3, "3500"},     {4, "3700"},   {5, "3100"},     {6, "3500"},  // the average is below SalBaza +
                                                                       // SumSpPerm
        {7, "4200"},     {8, "4200"},                                  // the average is above it
        {10, "5250"},    {71, "4200"},  {72, "4200"},    {73, "4200"},    {80, "2170"},
        {81, "2500"},    {82, "2500"},                                     // SalNeg above the average
        {99, "3785.6"},  {100, "3440"},                                    // 3000 + 200 + 8 % of 3000
        {101, "3062.5"}, {102, "2625"}, {103, "2712.5"}, {104, "2537.5"},  // 2900 x 3.5 / 4
        {105, "2900"},   {106, "3000"},                                    // SalBaza above the average
        {255, "3160.5"},                                                   // 21 x the typed 150.5
        {9, "0"},        {11, "0"},     {70, "0"},       {107, "0"},      {254, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        GCf_ParticConc = Value(int16_t(c.mode));
        EXPECT_EQ(base(), money(c.base));
        // A zero base alone doesn't tell an unknown mode from a failed calculation. This check
        // does: modes such as 9 or 254 give 0 without recording a failure.
        EXPECT_FALSE(LastFailure());
    }
    EXPECT_TRUE(host.boxes.empty());
}

TEST_F(LeaveBaseTest, TheEmployeesOwnModeWhenTheUnitAllowsIt) {
    struct Case {
        int individual;
        int own;
        const char* base;
    };
    // Mode 3 adds the 500 of SumSpPerm and mode 1 doesn't, so 3500 against 3000 shows whose mode
    // was used. The employee's mode needs both the unit's permission and a value other than -1.
    const Case cases[] = {
        {0, 3, "3000"},   // the unit's mode 1 whatever the employee's
        {1, -1, "3000"},  // the employee keeps the unit's mode
        {1, 3, "3500"},   // the employee's mode 3 overrides the unit's 1
        {1, 0, "3000"},
    };
    GCf_ParticConc = Value(int16_t(1));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.own);
        GCf_KConcIndiv = Value(int16_t(c.individual));
        update("pExtensii", QStringLiteral("ModKConc=%1").arg(c.own));
        EXPECT_EQ(base(), money(c.base));
    }
}

TEST_F(LeaveBaseTest, DailyAverageByTheLeaveMode) {
    struct Case {
        int mode;
        int inRon;
        const char* average;
    };
    // The run's row (rec) keeps BzConc 3005, the extension row (recExt) 3100: modes 0 and
    // 1 divide the extension row's, the others the row's.
    const Case cases[] = {
        {0, 1, "147.619"},    {0, 0, "147.62"},  // 3100 / 21
        {1, 1, "146.4336"},   {1, 0, "146.43"},  // 3100 / 21.17
        {2, 1, "143.0952"},   {2, 0, "143.1"},   // 3005 / 21
        {3, 1, "143.0952"},   {8, 1, "143.0952"},   {10, 1, "143.0952"}, {71, 1, "143.0952"},
        {73, 1, "143.0952"},  {80, 1, "143.0952"},  {82, 1, "143.0952"}, {99, 1, "143.0952"},
        {103, 1, "143.0952"}, {106, 1, "143.0952"}, {255, 1, "150.5"},  // as typed
        {9, 1, "0"},          {11, 1, "0"},         {70, 1, "0"},        {74, 1, "0"},
        {83, 1, "0"},         {98, 1, "0"},         {107, 1, "0"},       {254, 1, "0"},
    };
    GCf_NMZL = 21.17f;
    update("pExtensii", QStringLiteral("BzConc=3005"));
    update("pExtensii", QStringLiteral("BzConc=3100, MedZCo1=150.5"), fixture::kMarcaIonescu);
    // Both rows are read once, after the updates, and serve all the cases. The rows come from two
    // employees so that their different BzConc values reveal which one was divided: 3005 / 21 =
    // 143.0952, 3100 / 21 = 147.619.
    const PayRecord rec = row();
    const PayRecord recExt = row(fixture::kMarcaIonescu);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        GCf_ParticConc = Value(int16_t(c.mode));
        GCf_InRon = int16_t(c.inRon);
        EXPECT_EQ(myModSF::kMedZCo1(MonthParams::Current(), rec, recExt, 0, 0), money(c.average));
    }
}

// The mode a new unit starts with, "6-Max(Md3L,SalBz+SporPerm)/ZileLucr", pays the
// Labour Code's indemnity (art. 150): the daily average of the base salary and the
// permanent increments of the three months before the leave's month, never less than
// those of the leave's own month. The months are those the closings kept (SbSP = base
// salary + permanent increments, ZL = the month's working days); a new unit has fewer
// than three behind it, and the average takes those it has, over their own days.
// January 2027 has 18 working days, February 20, March 23; December 2026 21.
TEST_F(LeaveBaseTest, TheLawsModeAveragesTheMonthsBehindAndKeepsTheMonthsOwnAsFloor) {
    struct Case {
        const char* name;
        int days;                  // the leave month's working days
        const char* salary;        // SalBaza, SumSpPerm of the leave month
        const char* permanent;
        const char* months;        // the leave statistics behind the month
        const char* base;          // BzConc
        const char* daily;         // MedZCo1, to 0.0001
    };
    // Each case writes all six SbSP and ZL columns, because values left by the case before would
    // otherwise enter its average. A month not yet behind the unit has 0 in both, so it adds
    // nothing to the sum or to the days.
    const Case cases[] = {
        // max(0, 5000) = 5000; 5000 / 18 = 277.7778 (2 days: 555.56 -> 556).
        {"a new unit's first month: none behind, the month's own pays", 18, "5000", "0",
         "SbSP1=0, ZL1=0, SbSP2=0, ZL2=0, SbSP3=0, ZL3=0", "5000", "277.7778"},
        // 20 x 5000 / 18 = 5555.5556 > 5000; / 20 = 277.7778.
        {"its second month: the first alone", 20, "5000", "0", "SbSP1=5000, ZL1=18, SbSP2=0, ZL2=0, SbSP3=0, ZL3=0",
         "5555.5556", "277.7778"},
        // 23 x 10000 / 38 = 6052.6316 > 5000; / 23 = 263.1579 (2 days: 526); the month's
        // base alone paid 5000 / 23 x 2 = 435.
        {"its third month: the first two", 23, "5000", "0", "SbSP1=5000, ZL1=20, SbSP2=5000, ZL2=18, SbSP3=0, ZL3=0",
         "6052.6316", "263.1579"},
        // 23 x 14000 / 59 = 5457.6271 > 5000; / 23 = 237.2881.
        {"three months behind", 23, "5000", "0", "SbSP1=5000, ZL1=20, SbSP2=5000, ZL2=18, SbSP3=4000, ZL3=21",
         "5457.6271", "237.2881"},
        // February with a permanent increment of 500: 23 x 10500 / 38 = 6355.2632; / 23 =
        // 276.3158 (2 days: 553).
        {"a permanent increment in a month behind", 23, "5000", "0",
         "SbSP1=5500, ZL1=20, SbSP2=5000, ZL2=18, SbSP3=0, ZL3=0", "6355.2632", "276.3158"},
        // The increment in the leave's month: 5500 < 6052.6316, the average pays.
        {"a permanent increment in the leave's month, below the average", 23, "5000", "500",
         "SbSP1=5000, ZL1=20, SbSP2=5000, ZL2=18, SbSP3=0, ZL3=0", "6052.6316", "263.1579"},
        // A raise to 7000 in the leave's month: 7000 > 6052.6316; 7000 / 23 = 304.3478
        // (2 days: 608.70 -> 609).
        {"a raise in the leave's month above the average", 23, "7000", "0",
         "SbSP1=5000, ZL1=20, SbSP2=5000, ZL2=18, SbSP3=0, ZL3=0", "7000", "304.3478"},
    };
    // Mode 6 takes the larger of the three-month average and SalBaza + SumSpPerm. With no days
    // behind, the average is 0 and the month's own pay becomes the base.
    GCf_ParticConc = Value(int16_t(6));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The leave month's working days act twice: they multiply the average in the base and
        // divide the base in the daily average. When the average pays, they cancel out: 10000 / 38
        // = 263.1579 a day, whatever the month's length.
        GCf_ZiNorm = int16_t(c.days);
        update("pCorvalt", QStringLiteral("SalBaza=%1, SumSpPerm=%2").arg(QLatin1String(c.salary), QLatin1String(c.permanent)));
        update("pConcStat", QLatin1String(c.months));
        EXPECT_EQ(base(), money(c.base));
        // kMedZCo1 divides the stored BzConc and doesn't work the base out again, so the column
        // must be written and the row read anew first. The expected base is stored, not the
        // computed one, so the two checks don't depend on each other.
        update("pExtensii", QStringLiteral("BzConc=%1").arg(QLatin1String(c.base)));
        const PayRecord rec = row();
        EXPECT_EQ(myModSF::kMedZCo1(MonthParams::Current(), rec, rec, 0, 0), money(c.daily));
        EXPECT_FALSE(LastFailure());
    }
}

// The average month counts as the 21.17 it was typed as, not as the nearest single.
TEST_F(LeaveBaseTest, DailyAverageOverTheAverageMonth) {
    GCf_ParticConc = Value(int16_t(1));
    // The amount is chosen to expose the single's error. 3005 / 21.17 = 141.9461502 rounds up to
    // 141.9462, but the nearest single, about 21.17000008, gives 141.94614970, which rounds down
    // to 141.9461.
    GCf_NMZL = 21.17f;
    update("pExtensii", QStringLiteral("BzConc=3005"));
    const PayRecord rec = row();
    EXPECT_EQ(myModSF::kMedZCo1(MonthParams::Current(), rec, rec, 0, 0), money("141.9462"));
}

// Unlike the three-month variants, which turn a failure into a logged and boxed 0, kMedZCo1 lets
// the division error out to its caller and shows no box. Callers have to handle the exception
// themselves.
TEST_F(LeaveBaseTest, DailyAverageWithoutWorkingDaysReachesTheCaller) {
    GCf_ZiNorm = 0;
    update("pExtensii", QStringLiteral("BzConc=3005"));
    const PayRecord rec = row();
    // Mode 0 divides the extension row's base and mode 5 the run row's, so both paths over
    // GCf_ZiNorm are covered. Mode 1 isn't listed because it divides by GCf_NMZL.
    for (int mode : {0, 5}) {
        GCf_ParticConc = Value(int16_t(mode));
        EXPECT_THROW(myModSF::kMedZCo1(MonthParams::Current(), rec, rec, 0, 0), corvalt::Error);
    }
    EXPECT_TRUE(host.boxes.empty());
}

// Each variant on its own: the employee number, the leave statistics of the month.
struct Variant {
    // Serves as the trace label and is also compared with the function name in the failure record,
    // so it must match the called function exactly.
    const char* name;
    // MonthParams::Current() is evaluated inside the call, not when the list is built, so a
    // variant sees the month in force when it runs.
    std::function<Currency()> call;
    // The result with the fixture's unchanged figures; tests that alter the statistics expect 0
    // instead.
    const char* base;
    const char* log;
    const char* box;
};

// The lambdas capture marca by value, since they outlive this function. The texts are compared
// character by character, including the space after "marca=", which differs between variants, and
// the Dravello box, which names no employee.
std::vector<Variant> variants() {
    const int marca = fixture::kMarcaPopescu;
    return {
        {"kBazaConcMed3LSbSP",
         [=] { return myModSF::kBazaConcMed3LSbSP(MonthParams::Current(), marca, 0, -1); }, "3100",
         "Eroare  myModSF::kBazaConcMed3LSbSP - se pune pe 0 la marca=1",
         "Eroare la calculul bazei pentru concedii [Med3LSbSP] Marca= 1"},
        {"kBazaConcMed3LSb",
         [=] { return myModSF::kBazaConcMed3LSb(MonthParams::Current(), marca, 0, -1, 0); }, "2900",
         "Eroare  myModSF::kBazaConcMed3LSb - se pune pe 0 la marca=1",
         "Eroare la calculul bazei pentru concedii [Med3LSbSP] Marca= 1"},
        {"kBazaConcMed3LVenBr",
         [=] { return myModSF::kBazaConcMed3LVenBr(MonthParams::Current(), marca, 0, -1); }, "4200",
         "Eroare  myModSF::kBazaConcMed3LVenBr - se pune pe 0 la marca= 1",
         "Eroare la calculul bazei pentru concedii [Med3LVenBr] Marca=1"},
        {"kBazaConcMed3LVenBr71",
         [=] { return myModSF::kBazaConcMed3LVenBr71(MonthParams::Current(), marca, 0, -1); }, "4200",
         "Eroare  myModSF::kBazaConcMed3LVenBr71 - se pune pe 0 la marca= 1",
         "Eroare la calculul bazei pentru concedii [Med3LCastigBrut-Premii] Marca=1"},
        {"kBazaConcMed3LVenBr72",
         [=] { return myModSF::kBazaConcMed3LVenBr72(MonthParams::Current(), marca, 0, -1); }, "4200",
         "Eroare  myModSF::kBazaConcMed3LVenBr72 - se pune pe 0 la marca= 1",
         "Eroare la calculul bazei pentru concedii [Med3LCastigBrut-SporNeperm-LeiRealAcordati] Marca=1"},
        {"kBazaConcMed3LVenBr73",
         [=] { return myModSF::kBazaConcMed3LVenBr73(MonthParams::Current(), marca, 0, -1); }, "4200",
         "Eroare  myModSF::kBazaConcMed3LVenBr73 - se pune pe 0 la marca= 1",
         "Eroare la calculul bazei pentru concedii [kBazaConcMed3LVenBr73] Marca=1"},
        {"kBazaConcMed3LVenNt",
         [=] { return myModSF::kBazaConcMed3LVenNt(MonthParams::Current(), marca, 0, -1); }, "2170",
         "Eroare  myModSF::kBazaConcMed3LVenNt - se pune pe 0 la marca= 1",
         "Eroare la calculul bazei pentru concedii [Med3LVenNt] Marca= 1"},
        {"kBazaConcTervald",
         [=] { return myModSF::kBazaConcTervald(MonthParams::Current(), marca, 8, 0, -1); }, "5250",
         "Eroare  myModSF::kBazaConcTervald - se pune pe 0 la marca= 1",
         "Eroare la calculul bazei pentru concedii [Tervald] Marca=1"},
        {"kBazaConcDravello",
         [=] { return myModSF::kBazaConcDravello(MonthParams::Current(), marca, 0, -1); }, "3785.6",
         "Eroare  myModSF::kBazaConcDravello - se pune pe 0 la marca= 1",
         "Eroare la calculul bazei pentru concedii [Dravello]"},
    };
}

TEST_F(LeaveBaseTest, VariantsOfTheThreeMonths) {
    for (const Variant& v : variants()) {
        SCOPED_TRACE(v.name);
        EXPECT_EQ(v.call(), money(v.base));
        EXPECT_FALSE(LastFailure());
    }
    // The last argument switches the 3.5 / 4 share: 0 gives the full average of 2900, -1 gives
    // 2900 x 3.5 / 4 = 2537.5, the base of mode 104.
    EXPECT_EQ(myModSF::kBazaConcMed3LSb(MonthParams::Current(), fixture::kMarcaPopescu, 0, -1, -1),
              money("2537.5"));
    EXPECT_TRUE(host.boxes.empty());
}

TEST_F(LeaveBaseTest, AMissingRowIsInsertedAndGivesZero) {
    for (const Variant& v : variants()) {
        SCOPED_TRACE(v.name);
        // The row is dropped again for each variant, because the variant before has just inserted
        // it and the missing-row path would be tested only once.
        dropConcStat();
        host.clear();
        // This holds for kBazaConcMed3LSb too, although its salaries are in the archive: the
        // working days come from the statistics row, and without days there is no average.
        EXPECT_EQ(v.call(), Currency());
        EXPECT_EQ(concStatRows(), 1);
        EXPECT_TRUE(host.exec.contains(
            QStringLiteral("INSERT INTO pConcStat (Cod_Unit,Anul,Luna,Marca) VALUES (1,2024,5,1)")));
        // The next call reads the new row, whose columns are not filled yet.
        EXPECT_EQ(v.call(), Currency());
        EXPECT_EQ(concStatRows(), 1);
        EXPECT_TRUE(host.boxes.empty());
        EXPECT_FALSE(LastFailure());
    }
    // The inserts for employee 1 must leave the other employee's single row as it was, neither
    // doubled nor removed.
    EXPECT_EQ(concStatRows(fixture::kMarcaIonescu), 1);
}

TEST_F(LeaveBaseTest, TheSalaryVariantLogsTheMissingRow) {
    dropConcStat();
    EXPECT_EQ(myModSF::kBazaConcMed3LSb(MonthParams::Current(), fixture::kMarcaPopescu, 0, -1, -1),
              Currency());
    // The missing row is logged at error level but raises no box. The exact count also requires
    // that preparing the fixture and deleting the row leave no log entry.
    ASSERT_EQ(host.logs.size(), 1u);
    EXPECT_EQ(host.logs[0].level, HostServices::LogError);
    EXPECT_EQ(host.logs[0].message, QStringLiteral("------------pasul 2.0"));
    EXPECT_TRUE(host.logs[0].context.isEmpty());
    EXPECT_TRUE(host.boxes.empty());
}

TEST_F(LeaveBaseTest, ThreeMonthsWithoutWorkingDaysGiveZero) {
    // Both sets of divisors are cleared: the ZL columns hold the working days of the averages, the
    // BTc columns the hours that kBazaConcTervald divides by. Zero divisors give 0 here, not a
    // failure.
    update("pConcStat", QStringLiteral("ZL1=0, ZL2=0, ZL3=0, BTc1=0, BTc2=0, BTc3=0"));
    for (const Variant& v : variants()) {
        // Dravello averages three coefficients and divides by no working days or hours, so these
        // zeros leave its base at 3785.6.
        if (QLatin1String(v.name) == QLatin1String("kBazaConcDravello")) continue;
        SCOPED_TRACE(v.name);
        EXPECT_EQ(v.call(), Currency());
        EXPECT_FALSE(LastFailure());
    }
    EXPECT_TRUE(host.boxes.empty());
}

// Working days beyond the 16-bit range fail inside the variant: logged, boxed, 0; and
// kBazaConc passes the 0 on with the variant's failure record.
TEST_F(LeaveBaseTest, AFailureIsLoggedBoxedAndGivesZero) {
    // 20000 + 20000 = 40000 exceeds the 16-bit maximum of 32767, while each value fits its own
    // column. The hours get the same values so that kBazaConcTervald fails as well.
    update("pConcStat", QStringLiteral("ZL1=20000, ZL2=20000, BTc1=20000, BTc2=20000"));
    // kBazaConcDravello adds up no days, so the overflow can't make it fail. Removing the
    // employee's pay row takes away the salary it needs.
    exec(QStringLiteral("DELETE FROM pCorvalt WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=1"));
    for (const Variant& v : variants()) {
        SCOPED_TRACE(v.name);
        // Clearing for each variant lets the checks below demand exactly one log entry and one box
        // from it.
        host.clear();
        EXPECT_EQ(v.call(), Currency());
        ASSERT_EQ(host.logs.size(), 1u);
        EXPECT_EQ(host.logs[0].level, HostServices::LogError);
        EXPECT_EQ(host.logs[0].message, QLatin1String(v.log));
        ASSERT_TRUE(LastFailure());
        EXPECT_EQ(LastFailure()->function, QLatin1String(v.name));
        // The box puts the number before the description, the log context the description before
        // the number. Both are built from the failure record, so the test doesn't fix the wording
        // of the error.
        const QString numbered =
            QString::number(LastFailure()->number) + QStringLiteral(" - ") + LastFailure()->description;
        EXPECT_EQ(host.logs[0].context, LastFailure()->description + QStringLiteral(" - ") +
                                            QString::number(LastFailure()->number));
        ASSERT_EQ(host.boxes.size(), 1u);
        EXPECT_EQ(host.boxes[0].text, QLatin1String(v.box) + QStringLiteral("\r\r") + numbered);
        EXPECT_EQ(host.boxes[0].title, QStringLiteral("Corvalt"));
        EXPECT_EQ(host.boxes[0].flags, 16);
    }
}

TEST_F(LeaveBaseTest, TheLeaveBaseReportsTheFailureOfItsVariant) {
    update("pConcStat", QStringLiteral("ZL1=20000, ZL2=20000"));
    GCf_ParticConc = Value(int16_t(6));
    // The result looks like an ordinary base, so the failure record is the only sign that the
    // average was lost. kBazaConc must therefore not clear the record when it finishes normally.
    EXPECT_EQ(base(), money("3500"));  // the variant's 0 is below SalBaza + SumSpPerm
    ASSERT_TRUE(LastFailure());
    EXPECT_EQ(LastFailure()->function, QStringLiteral("kBazaConcMed3LSbSP"));
    EXPECT_EQ(LastFailure()->number, 6);
}

TEST_F(LeaveBaseTest, StatementsAreTracedAsComposed) {
    myModSF::kBazaConcMed3LSbSP(MonthParams::Current(), fixture::kMarcaPopescu, 0, -1);
    EXPECT_TRUE(
        host.exec.contains(QStringLiteral("SELECT SbSP1,ZL1,SbSP2,ZL2,SbSP3,ZL3 FROM pConcStat WHERE "
                                          "Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=1")));
    // The trace is emptied between calls so that each check sees the statements of one variant,
    // and so that index 0 below is the first statement of the salary variant.
    host.clear();
    myModSF::kBazaConcTervald(MonthParams::Current(), fixture::kMarcaPopescu, 8, 0, -1);
    EXPECT_TRUE(
        host.exec.contains(QStringLiteral("SELECT BCc1,BTc1,BCc2,BTc2,BCc3,BTc3 FROM pConcStat WHERE "
                                          "Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=1")));
    host.clear();
    myModSF::kBazaConcMed3LSb(MonthParams::Current(), fixture::kMarcaPopescu, 0, -1, 0);
    ASSERT_FALSE(host.exec.isEmpty());
    // Months are compared as Anul x 12 + Luna, which keeps the window right across a year's end.
    // May 2024 is 2024 x 12 + 5 = 24293, excluded; the lower bound 24290 is February.
    EXPECT_EQ(
        host.exec[0],
        QStringLiteral("SELECT coalesce(sum(salbaza),0) SumSalBaza FROM pArhCorvalt  WHERE Cod_Unit=1 AND "
                       "Marca=1 AND (Anul*12+luna) <24293 AND (Anul*12+luna) >=24290"));
    // The day total is traced twice when there are days to divide by and once when it is 0, as the
    // last check shows. The counts match whole entries, so other traced statements don't disturb
    // them.
    EXPECT_EQ(host.exec.count(QStringLiteral(" calculat tBcTimp =63")), 2);
    host.clear();
    update("pConcStat", QStringLiteral("ZL1=0, ZL2=0, ZL3=0"));
    myModSF::kBazaConcMed3LSb(MonthParams::Current(), fixture::kMarcaPopescu, 0, -1, 0);
    EXPECT_EQ(host.exec.count(QStringLiteral(" calculat tBcTimp =0")), 1);
}

// While an archived month is consulted the leave statistics are the archive's; the
// base salaries are always the archive's, of the three months before that month.
TEST_F(LeaveBaseTest, AnArchivedMonthReadsTheArchive) {
    // April's archived statistics differ from May's in both sums and days, so the result tells
    // which table was read: 21 x 6000 / 60 = 2100 against 3100 from the current month.
    exec(
        QStringLiteral("UPDATE pArhConcStat SET ZL1=20, ZL2=20, ZL3=20, SbSP1=2000, SbSP2=2000, SbSP3=2000 "
                       "WHERE Cod_Unit=1 AND Anul=2024 AND Luna=4 AND Marca=1"));
    enterArchive();
    EXPECT_EQ(myModSF::kBazaConcMed3LSbSP(MonthParams::Current(), fixture::kMarcaPopescu, 0, -1),
              money("2100"));
    // January to March: (9999 + 2800 + 2900) / 60 x 21 = 5494.65.
    EXPECT_EQ(myModSF::kBazaConcMed3LSb(MonthParams::Current(), fixture::kMarcaPopescu, 0, -1, 0),
              money("5494.65"));
    // Going back to the current month must bring back its own statistics; a value kept from the
    // archive would give 2100 again.
    leaveArchive();
    EXPECT_EQ(myModSF::kBazaConcMed3LSbSP(MonthParams::Current(), fixture::kMarcaPopescu, 0, -1),
              money("3100"));
}

TEST_F(LeaveBaseTest, OldLeiRoundToWholeUnits) {
    // The old-lei setting applies to the finished base. The coefficient keeps its three decimals
    // in both currencies: unrounded, 3.55 / 3 x 3200.5 = 3787.26 would give 3787, not 3786.
    GCf_InRon = 0;
    // 21 x 9301 / 63 = 3100.33; 1.183 x 3200.5 = 3786.1915.
    update("pConcStat", QStringLiteral("SbSP3=3301"));
    update("pExtensii", QStringLiteral("Sum_Sp0=200.5"));
    EXPECT_EQ(myModSF::kBazaConcMed3LSbSP(MonthParams::Current(), fixture::kMarcaPopescu, 0, -1),
              money("3100"));
    EXPECT_EQ(myModSF::kBazaConcDravello(MonthParams::Current(), fixture::kMarcaPopescu, 0, -1),
              money("3786"));
    // Only the currency setting changes; the same stored figures now keep four decimals.
    GCf_InRon = 1;
    EXPECT_EQ(myModSF::kBazaConcMed3LSbSP(MonthParams::Current(), fixture::kMarcaPopescu, 0, -1),
              money("3100.3333"));
    EXPECT_EQ(myModSF::kBazaConcDravello(MonthParams::Current(), fixture::kMarcaPopescu, 0, -1),
              money("3786.1915"));
}

// Runs the coefficient tests under a decimal comma. The coefficient is written into an SQL text,
// where 1,183 would be read as two items, so the statement must use a point whatever the regional
// settings.
class LeaveCoefficientTest : public LeaveBaseTest {
protected:
    void SetUp() override {
        LeaveBaseTest::SetUp();
        previous_ = corvalt::Regional::current();
        corvalt::Regional::setCurrent(corvalt::Regional::romanian());  // "," as decimal separator
    }
    // The regional settings are shared by the whole process, so the saved ones are put back before
    // the base class cleans up; otherwise later tests would run with the decimal comma.
    void TearDown() override {
        corvalt::Regional::setCurrent(previous_);
        LeaveBaseTest::TearDown();
    }
    static Currency dravello() {
        return myModSF::kBazaConcDravello(MonthParams::Current(), fixture::kMarcaPopescu, 0, -1);
    }
    static Value stored() {
        return scalar(QStringLiteral(
            "SELECT Coef_Con FROM pConcStat WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=1"));
    }
    // Counts the UPDATE statements traced since the last host.clear(). The first test calls it
    // without clearing, so it also depends on the fixture's own updates not being in the trace.
    int updates() const {
        int n = 0;
        for (const QString& t : host.exec) n += t.startsWith(QStringLiteral("UPDATE ")) ? 1 : 0;
        return n;
    }
    corvalt::Regional previous_;
};

// The fixture stores Coef_Con as 0, so the first call finds a difference and writes 1.183. The
// second finds the rounded average already stored and must leave the row alone.
TEST_F(LeaveCoefficientTest, TheAverageIsWrittenOnlyWhenItChanges) {
    EXPECT_EQ(dravello(), money("3785.6"));
    EXPECT_EQ(updates(), 1);
    EXPECT_TRUE(host.exec.contains(QStringLiteral(
        "UPDATE pConcStat SET Coef_Con=1.183 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=1")));
    EXPECT_DOUBLE_EQ(stored().toDouble(), 1.183);
    host.clear();
    EXPECT_EQ(dravello(), money("3785.6"));
    EXPECT_EQ(updates(), 0);
}

TEST_F(LeaveCoefficientTest, ANegativeAverageIsKeptAsZeroAndGivesZero) {
    struct Case {
        const char* coefficients;
        double stored;
        int updates;
    };
    // The comparison uses the average after rounding to three decimals and raising negatives to 0:
    // 0.0004 / 3 becomes 0 and replaces the stored 1. NULL counts as different from 0 and is
    // written once.
    const Case cases[] = {
        {"CoefLu_1=-1, CoefLu_2=0, CoefLu_3=0, Coef_Con=5", 0, 1},  // -0.333 kept as 0
        {"CoefLu_1=0, CoefLu_2=0, CoefLu_3=0, Coef_Con=5", 0, 1},
        {"CoefLu_1=0, CoefLu_2=0, CoefLu_3=0, Coef_Con=0", 0, 0},
        {"CoefLu_1=0, CoefLu_2=0, CoefLu_3=0, Coef_Con=NULL", 0, 1},    // kept from now on
        {"CoefLu_1=0.0004, CoefLu_2=0, CoefLu_3=0, Coef_Con=1", 0, 1},  // rounds to 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coefficients);
        update("pConcStat", QLatin1String(c.coefficients));
        // Cleared after the case's own update, so that only a write by the calculation itself is
        // counted.
        host.clear();
        EXPECT_EQ(dravello(), Currency());
        EXPECT_EQ(updates(), c.updates);
        EXPECT_DOUBLE_EQ(stored().toDouble(), c.stored);
    }
}

TEST_F(LeaveBaseTest, HarnwickCapsThePercentsAtTen) {
    struct Case {
        const char* percents;
        const char* base;
    };
    // The percents stay in the row from case to case: the first three use Pr_Sp1=5 from the
    // fixture, the fourth sets it to 0 for the rest, so the order matters. The increment is
    // rounded to whole units: 0.01 % of 3000 is 0.3 and adds nothing.
    const Case cases[] = {
        {"Pr_Sp7=3", "3440"},                 // 5 + 3 = 8 %
        {"Pr_Sp7=5", "3500"},                 // 10 %
        {"Pr_Sp7=10", "3500"},                // 15 % taken as 10 %
        {"Pr_Sp1=0, Pr_Sp7=0.01", "3200"},    // 0.3 rounds down
        {"Pr_Sp1=0, Pr_Sp7=0.0167", "3201"},  // 0.501 rounds up
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percents);
        update("pExtensii", QLatin1String(c.percents));
        const PayRecord rec = row();
        EXPECT_EQ(myModSF::kBazaConcHarnwick(MonthParams::Current(), rec, 0, -1), money(c.base));
    }
    // Increment 0 without a percent leaves Sum_Sp0 out.
    cfg(GCf_Sp, 6, 0, 0);
    // The row still holds the last case's percents, so 0.0167 % of 3000 adds 1. Without the 200 of
    // Sum_Sp0 the base is 3000 + 1 = 3001.
    const PayRecord rec = row();
    EXPECT_EQ(myModSF::kBazaConcHarnwick(MonthParams::Current(), rec, 0, -1), money("3001"));
}

// A row without the increment columns: the percents cannot be read.
TEST_F(LeaveBaseTest, HarnwickFailureIsLoggedBoxedAndGivesZero) {
    // Marca stays in the query because the log and the box name the employee; SalBaza is there so
    // that the failure comes from the increment columns.
    const PayRecord rec(DBConn->Execute(QStringLiteral(
        "SELECT Marca, SalBaza FROM pCorvalt WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=1")));
    EXPECT_EQ(myModSF::kBazaConcHarnwick(MonthParams::Current(), rec, 0, -1), Currency());
    ASSERT_TRUE(LastFailure());
    const QString number = QString::number(LastFailure()->number);
    ASSERT_EQ(host.logs.size(), 1u);
    EXPECT_EQ(host.logs[0].message,
              QStringLiteral("Eroare  myModSF::kBazaConcHarnwick - se pune pe 0 la marca= 1"));
    EXPECT_EQ(host.logs[0].context, LastFailure()->description + QStringLiteral(" - ") + number);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text,
              QStringLiteral("Eroare la calculul bazei pentru concedii [Harnwick] Marca= 1\r\r") + number +
                  QStringLiteral(" - ") + LastFailure()->description);
}

}  // namespace

}  // namespace corvalt::pay

// The employee's debts by Part: the planned instalments (11.116), the dues and
// pension amounts read from them (11.117), and the planned deductions, their
// distribution and the rest to pay (11.118), on the stored rows of the month.
#include "data/DBSavepoint.h"
#include "data/RoutineRegistry.h"
#include "payrun/tests/net_TestSupport.h"

namespace corvalt::payrun {

using corvalt::Currency;
using corvalt::Value;

namespace {

// Null and Empty both come back as 0, so an expected 0 in the tests below also holds for a field
// that was never set.
double value(const myModSF::PayRecord& r, const char* name) {
    const Value v = r.get(myModSF::FieldName(name));
    return v.isNull() || v.isEmpty() ? 0.0 : v.toDouble();
}

// ---- planned instalments ----

TEST_F(NetTest, ThePlannedInstalmentOfEachMode) {
    struct Case {
        const char* name;
        int mode;
        // proc is in percent: with mode 4 and CastigBrut=1000, 0.04 gives 0.40 and 1.25 gives
        // 12.50.
        double proc, plan;  // the percentage, the plan before
        double expected;
    };
    // Halves round up (12.50 to 13, 99.50 to 100). A percentage result above 0 but below 1 is
    // raised to 1, while a fixed instalment has no such minimum: 0.40 becomes 0. The order of the
    // rows matters, because ids[2] is used below for the 12.50 case.
    const Case cases[] = {
        {"0.40 of a percentage plans 1", 4, 0.04, 0, 1},
        {"0 plans 0", 4, 0, 0, 0},
        {"12.50 plans 13", 4, 1.25, 0, 13},
        {"a fixed 99.50 becomes 100", 0, 0, 99.5, 100},
        {"a fixed 0.40 becomes 0", 0, 0, 0.4, 0},
        {"of the base salary", 2, 10, 0, 180},
        {"of the gross", 3, 10, 0, 90},
        {"of the taxable income", 5, 10, 0, 70},
        {"of the hours and paid days", 6, 10, 0, 50},  // 10 % of 4 x (100 + 8 x 3) = 49.60
        {"of the net", 7, 10, 0, 55},
        {"of the gross before the reduction", 8, 10, 0, 100},
        {"of the gross earnings before the reduction", 9, 10, 0, 110},
        {"without the food-allowance function", 10, 10, 0, 0},
        {"without it either", 11, 10, 0, 0},
        {"of the gross without the commissions", 12, 10, 0, 80},
        {"of the gross earnings without the commissions", 13, 10, 0, 90},
    };
    // The amounts are chosen so that the bases differ. Taxable income: 1000 - 300 = 700, so 70.
    // Net: 1000 - 100 - 250 - 90 - 10 = 550, so 55. Before the reduction: 900 + 100 and 1000 +
    // 100, so 100 and 110. Without the commissions: 900 - 100 and 1000 - 100, so 80 and 90.
    put(QStringLiteral("Salar=2000, SalBaza=1800, Brut=900, CastigBrut=1000, SumeScutImp=300, TarifOrar=4, "
                       "OreEfLuc=100, Ore_Zi=8, ZConc=2, ZEvFam=1, CiAsS=100, CiCAS=250, ImpozitLC=90, DifImp=10, "
                       "ValBrutDimL118=100, ValCastigBrutDimL118=100, ComExam=100"));
    // ids[i] belongs to cases[i]; the checks after the run pair them by index.
    std::vector<int> ids;
    for (const Case& c : cases)
        ids.push_back(debt(nettest::kCodeLoan,
                           QStringLiteral("Mod_Calc=%1, Proc_Dato=%2, Rata_Plan=%3").arg(c.mode).arg(c.proc).arg(c.plan)));
    // 7.77 is not a whole number, so even a mere rounding of this row would show.
    const int negative = debt(nettest::kCodeLoan, QStringLiteral("Mod_Calc=-1, Proc_Dato=10, Rata_Plan=7.77"));
    // Code 99 is not among those codes() inserts. If the row were planned, mode 4 would turn its 5
    // into 100 (10 % of 1000).
    const int uncoded = debt(99, QStringLiteral("Mod_Calc=4, Proc_Dato=10, Rata_Plan=5"));
    const myModSF::PayRecord r = record();
    // One call plans all the debts of the employee and writes the results to pDatorii, not to the
    // record, so the checks read the table again.
    myModSF::kDatorii(MonthParams::Current(), r, r);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_DOUBLE_EQ(debtColumn(ids[i], "Rata_Plan"), cases[i].expected);
    }
    // A negative mode and a code the month does not have are neither read nor changed.
    EXPECT_DOUBLE_EQ(debtColumn(negative, "Rata_Plan"), 7.77);
    EXPECT_DOUBLE_EQ(debtColumn(uncoded, "Rata_Plan"), 5);
    // The trace holds the statement with the rounded amount and the routine's name in front.
    EXPECT_TRUE(traced(QStringLiteral("kDatorii: UPDATE pDatorii SET Rata_Plan=13 WHERE IdDato=%1").arg(ids[2])));
    EXPECT_TRUE(host.boxes.empty());
}

// Salar and SalBaza are both 2000 here, so modes 1 and 2 share one expected amount: 10 % is 200,
// and less a quarter it is 150. The reduction needs both GCf_InRon and GCf_DimBrutL118; mode 4 is
// not reduced by it. Its 0.04 % of 1000 is 0.40, raised to 1 in new lei and rounded to 0 in old
// lei.
TEST_F(NetTest, TheQuarterReductionOfModesOneAndTwoAndTheOldLei) {
    struct Case {
        const char* name;
        int inRon, dimBrut;
        double salar, percent4;  // modes 1 and 2 (10 % of 2000), mode 4 (0.04 % of 1000)
    };
    const Case cases[] = {
        {"new lei", 1, 0, 200, 1},
        {"new lei, salaries reduced by 25 %", 1, 1, 150, 1},
        {"old lei: no reduction, no minimum of 1", 0, 1, 200, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh fixture. TearDown must come first: the framework has
        // already run SetUp, and a second save() without a restore() would replace the kept
        // configuration with the values of the test. The framework's own TearDown then closes the
        // last SetUp.
        TearDown();
        SetUp();
        // The switches are set after SetUp, since the restore() in TearDown would put the kept
        // values back over them.
        GCf_InRon = int16_t(c.inRon);
        GCf_DimBrutL118 = int16_t(c.dimBrut);
        put(QStringLiteral("Salar=2000, SalBaza=2000, CastigBrut=1000"));
        const int m1 = debt(nettest::kCodeLoan, QStringLiteral("Mod_Calc=1, Proc_Dato=10"));
        const int m2 = debt(nettest::kCodeLoan, QStringLiteral("Mod_Calc=2, Proc_Dato=10"));
        const int m4 = debt(nettest::kCodeLoan, QStringLiteral("Mod_Calc=4, Proc_Dato=0.04"));
        const myModSF::PayRecord r = record();
        myModSF::kDatorii(MonthParams::Current(), r, r);
        EXPECT_DOUBLE_EQ(debtColumn(m1, "Rata_Plan"), c.salar);
        EXPECT_DOUBLE_EQ(debtColumn(m2, "Rata_Plan"), c.salar);
        EXPECT_DOUBLE_EQ(debtColumn(m4, "Rata_Plan"), c.percent4);
    }
}

// The registered function returns the name of a record field, here Lei_Sp1, and the amount in that
// field leaves the base: mode 10 takes 10 % of 900 - 100, mode 11 takes 10 % of 1000 - 100.
TEST_F(NetTest, ModesTenAndElevenLeaveOutTheFoodAllowanceTheDatabaseNames) {
    put(QStringLiteral("Brut=900, CastigBrut=1000, Lei_Sp1=100"));
    const int m10 = debt(nettest::kCodeLoan, QStringLiteral("Mod_Calc=10, Proc_Dato=10"));
    const int m11 = debt(nettest::kCodeLoan, QStringLiteral("Mod_Calc=11, Proc_Dato=10"));
    stravon::RoutineRegistry::instance().AddFunction(
        QStringLiteral("GetField_IndHrana"),
        [](stravon::DBConnection&, const stravon::RoutineArgs&) { return Value(QStringLiteral("Lei_Sp1")); });
    // The catalogue is read again after the function is added, and once more after it is removed,
    // so that the snapshot agrees with the registry both times.
    stravon::CatalogueSnapshot::Of(*DBConn)->Refresh();
    const myModSF::PayRecord r = record();
    myModSF::kDatorii(MonthParams::Current(), r, r);
    // The registry is one shared instance that outlives the test. The zeros expected of modes 10
    // and 11 in the first test depend on this function being absent.
    stravon::RoutineRegistry::instance().Remove(QStringLiteral("GetField_IndHrana"));
    stravon::CatalogueSnapshot::Of(*DBConn)->Refresh();
    EXPECT_DOUBLE_EQ(debtColumn(m10, "Rata_Plan"), 80);
    EXPECT_DOUBLE_EQ(debtColumn(m11, "Rata_Plan"), 90);
}

// kDatorii does not raise: it stops at the failing row, keeps what it wrote before, and reports
// through the log, a message box and LastFailure().
TEST_F(NetTest, AFailingPlanStopsTheRemainingRowsAndIsReported) {
    put(QStringLiteral("Brut=900, CastigBrut=1000"));
    const int first = debt(nettest::kCodeLoan, QStringLiteral("Mod_Calc=4, Proc_Dato=10"));
    const int failing = debt(nettest::kCodeLoan, QStringLiteral("Mod_Calc=10, Proc_Dato=10"));
    // Had this row been reached, mode 4 would have planned 200 (20 % of 1000); the 3 left in place
    // shows that it was not.
    const int last = debt(nettest::kCodeLoan, QStringLiteral("Mod_Calc=4, Proc_Dato=20, Rata_Plan=3"));
    // The database names a field the record does not have.
    stravon::RoutineRegistry::instance().AddFunction(
        QStringLiteral("GetField_IndHrana"),
        [](stravon::DBConnection&, const stravon::RoutineArgs&) { return Value(QStringLiteral("NuExista")); });
    stravon::CatalogueSnapshot::Of(*DBConn)->Refresh();
    const myModSF::PayRecord r = record();
    myModSF::kDatorii(MonthParams::Current(), r, r);
    // The failure is copied before the clean-up below, so that no later call can replace it.
    const std::optional<myModSF::Failure> f = myModSF::LastFailure();
    stravon::RoutineRegistry::instance().Remove(QStringLiteral("GetField_IndHrana"));
    stravon::CatalogueSnapshot::Of(*DBConn)->Refresh();
    EXPECT_DOUBLE_EQ(debtColumn(first, "Rata_Plan"), 100);
    EXPECT_DOUBLE_EQ(debtColumn(failing, "Rata_Plan"), 0);
    EXPECT_DOUBLE_EQ(debtColumn(last, "Rata_Plan"), 3);
    EXPECT_TRUE(host.logged(HostServices::LogError, QStringLiteral("Eroare la calculul retinerilor - kDatorii-Marca1")));
    EXPECT_TRUE(host.boxed(QStringLiteral("Eroare la calculul retinerilor - Marca:1")));
    // A fatal check, because the next line reads through the optional.
    ASSERT_TRUE(f.has_value());
    EXPECT_EQ(f->function, QStringLiteral("kDatorii"));
}

// ---- dues and pension deductions from debts ----

TEST_F(NetTest, TheDuesAndPensionTotalsByKind) {
    // The record is read before any debt exists and serves all the calls below: the totals are
    // queried from pDatorii at each call, not taken from the record.
    const myModSF::PayRecord r = record();
    // With 0 here CalcPenP gives zero whatever the debts are, so the check without debts would say
    // nothing about a Null sum.
    GCf_CuAlteDed = Value(int16_t(1));
    EXPECT_EQ(myModSF::CalcSind(MonthParams::Current(), r),
              Currency());  // no debt of the kind: the sum is Null
    EXPECT_EQ(myModSF::CalcPenP(MonthParams::Current(), r), Currency());
    // The dues and the premiums are the month's instalments, each at most its ceiling
    // when it has one above 0 (what the distribution deducts), whatever an earlier
    // computation paid (Rata_Plat): union 30 + 15 (40 capped at 15) + 5 (a ceiling
    // above the instalment counts not) = 50; association 15; premium 60. The
    // private pension is its plans: 120.
    debt(nettest::kCodeUnion, QStringLiteral("Rata_Plan=30, Rata_Plat=999"));
    debt(nettest::kCodeUnion, QStringLiteral("Rata_Plan=40, Rata_Max=15, Rata_Plat=0"));
    debt(nettest::kCodeUnion, QStringLiteral("Rata_Plan=5, Rata_Max=50, Rata_Plat=20"));
    debt(nettest::kCodeAssoc, QStringLiteral("Rata_Plan=15, Rata_Plat=99"));
    debt(nettest::kCodePension, QStringLiteral("Rata_Plan=120, Rata_Plat=7"));
    debt(nettest::kCodePremium, QStringLiteral("Rata_Plan=60, Rata_Plat=3"));
    debt(nettest::kCodeLoan, QStringLiteral("Rata_Plan=500, Rata_Plat=500"));
    // Another employee's debt: if the totals were not limited to one employee, the union dues
    // would be 1050 instead of 50.
    debt(nettest::kCodeUnion, QStringLiteral("Rata_Plan=1000, Rata_Plat=1000"), corvalt::fixture::kMarcaIonescu);
    struct Case {
        const char* name;
        int cuAlteDed;
        double sind, asPr, penP, penS;
    };
    // GCf_CuAlteDed governs the private pension alone; the other three totals are the same in both
    // cases.
    for (const Case& c : {Case{"with the other deductions", 1, 50, 15, 120, 60},
                          Case{"without them: no pension", 0, 50, 15, 0, 60}}) {
        SCOPED_TRACE(c.name);
        GCf_CuAlteDed = Value(int16_t(c.cuAlteDed));
        EXPECT_EQ(myModSF::CalcSind(MonthParams::Current(), r), Currency::fromDouble(c.sind));
        EXPECT_EQ(myModSF::CalcAsPr(MonthParams::Current(), r), Currency::fromDouble(c.asPr));
        EXPECT_EQ(myModSF::CalcPenP(MonthParams::Current(), r), Currency::fromDouble(c.penP));
        EXPECT_EQ(myModSF::CalcPenS(MonthParams::Current(), r), Currency::fromDouble(c.penS));
    }
    EXPECT_TRUE(host.boxes.empty());
}

// The zero returned on failure equals the one for an employee without dues, so only the log entry
// and the box tell them apart. Nothing is raised, unlike in CalcRetineri and CalcDeRetinut.
TEST_F(NetTest, ADuesTotalThatCannotBeReadIsZeroAfterItsMessage) {
    // The rename has to follow SetUp, whose codes() still inserts into Se_Ded.
    exec(QStringLiteral("ALTER TABLE pCodDat RENAME COLUMN Se_Ded TO Se_Ded_x"));
    const myModSF::PayRecord r = record();
    EXPECT_EQ(myModSF::CalcSind(MonthParams::Current(), r), Currency());
    EXPECT_TRUE(host.logged(HostServices::LogError, QStringLiteral("Eroare de calcul - MyModSF::CalcSind - Marca - 1")));
    EXPECT_TRUE(host.boxed(QStringLiteral("Eroare la calculul cotizatiei sindicale - Marca - 1")));
}

// ---- deductions and rest to pay ----

TEST_F(NetTest, TheDistributionOfTheAvailableAmount) {
    // max is Rata_Max, where 0 means no cap.
    struct Debt {
        int secv, bene;
        double plan, max;
    };
    struct Case {
        const char* name;
        double available;
        std::vector<Debt> debts;
        // In the order the debts are listed, which need not be the order in which they are paid.
        std::vector<double> paid;
        // The sum of the capped plans, whatever is available. With 1000 over 600, 300 and 300, the
        // third debt gets the remaining 100, yet 1200 was to be deducted.
        double deRetinut;
    };
    const Case cases[] = {
        {"1000 over 600, 300, 300", 1000, {{1, 1, 600, 0}, {1, 2, 300, 0}, {1, 3, 300, 0}}, {600, 300, 100}, 1200},
        {"nothing available", 0, {{0, 1, 50, 0}, {1, 2, 300, 0}}, {0, 0}, 350},
        {"Rata_Max caps the plan", 1000, {{1, 1, 500, 200}, {1, 2, 500, 0}}, {200, 500}, 700},
        {"a cap above the plan does not count", 1000, {{1, 1, 100, 300}}, {100}, 100},
        {"Secv 0 first, then what is left", 100, {{1, 1, 50, 0}, {0, 2, 150, 0}}, {0, 100}, 200},
        {"a negative amount deducts nothing", -5, {{0, 1, 50, 0}, {1, 2, 300, 0}}, {0, 0}, 350},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        std::vector<int> ids;
        // Rata_Plat starts at a stale 77, so a debt that gets nothing must have been written with
        // 0, not just passed over.
        for (const Debt& d : c.debts)
            ids.push_back(debt(nettest::kCodeLoan, QStringLiteral("Secv=%1, Cod_Bene=%2, Rata_Plan=%3, Rata_Max=%4, "
                                                                  "Rata_Plat=77")
                                                       .arg(d.secv)
                                                       .arg(d.bene)
                                                       .arg(d.plan)
                                                       .arg(d.max)));
        double total = 0;
        for (double p : c.paid) total += p;
        // CalcDeRetinut takes no available amount, while CalcRetineri returns what was really
        // deducted: with 100 available for 150 and 50, the first gives 200 and the second 100.
        EXPECT_EQ(myModSF::CalcDeRetinut(MonthParams::Current(), 1), Currency::fromDouble(c.deRetinut));
        EXPECT_EQ(myModSF::CalcRetineri(MonthParams::Current(), 1, Currency::fromDouble(c.available)),
                  Currency::fromDouble(total));
        for (size_t i = 0; i < ids.size(); ++i) EXPECT_DOUBLE_EQ(debtColumn(ids[i], "Rata_Plat"), c.paid[i]) << i;
    }
}

// The open balance is 1000 - 950.50 = 49.50, which replaces the plan of 100 and is rounded up to
// 50. The 500 available covers everything, so the amount at hand limits neither debt.
TEST_F(NetTest, ALoansLastInstalmentIsItsOpenBalance) {
    const int loan =
        debt(nettest::kCodeLoan, QStringLiteral("Tip_Dato=2, Tot_Dato=1000, Tot_Plat=950.5, Rata_Plan=100, Secv=1"));
    // Its open balance is only 5, yet the full plan of 100 is deducted, because the balance rule
    // reaches just the first debt. The total is therefore 50 + 100 = 150.
    const int next = debt(nettest::kCodeLoan, QStringLiteral("Tip_Dato=2, Tot_Dato=100, Tot_Plat=95, Rata_Plan=100, "
                                                             "Secv=2"));
    EXPECT_EQ(myModSF::CalcRetineri(MonthParams::Current(), 1, Currency::fromInt(500)),
              Currency::fromInt(150));
    EXPECT_DOUBLE_EQ(debtColumn(loan, "Rata_Plat"), 50);  // 49.50 rounded up
    EXPECT_DOUBLE_EQ(debtColumn(loan, "Rata_Plan"), 100);  // the plan stays
    EXPECT_DOUBLE_EQ(debtColumn(next, "Rata_Plat"), 100);  // only the first debt
    EXPECT_EQ(myModSF::CalcRetineri(MonthParams::Current(), 2, Currency::fromInt(500)),
              Currency());  // no debt
}

// The rest is Disponibil - Retineri + PremSpec: 2000 - 300 + 100 = 1800, or 2000 - 3000 + 100 =
// -900. It goes whole to one of the two fields, and the card needs the option, a bank code and a
// rest that is not negative.
TEST_F(NetTest, TheRestToPayAndItsCardPart) {
    struct Case {
        const char* name;
        int card, bank;
        double retineri;
        double rest, onCard;
    };
    const Case cases[] = {
        {"without the card option", 0, 3, 300, 1800, 0},
        {"to the card", 1, 3, 300, 0, 1800},
        {"no bank code", 1, 0, 300, 1800, 0},
        {"a negative rest never goes to the card", 1, 3, 3000, -900, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GCf_CuRestPlCard = Value(int16_t(c.card));
        // The bank code must be stored before record() runs, as it reaches the record through the
        // join with pPerson.
        exec(QStringLiteral("UPDATE pPerson SET CodBanca=%1 WHERE Marca=1").arg(c.bank));
        const myModSF::PayRecord r = record();
        // The record is const, yet set() still writes to it, and CalcRestPl leaves its results in
        // the same record.
        r.set(myModSF::FieldName("Disponibil"), Value(Currency::fromInt(2000)));
        r.set(myModSF::FieldName("Retineri"), Value(Currency::fromDouble(c.retineri)));
        r.set(myModSF::FieldName("PremSpec"), Value(Currency::fromInt(100)));
        myModSF::CalcRestPl(MonthParams::Current(), r);
        EXPECT_DOUBLE_EQ(value(r, "RestPlata"), c.rest);
        EXPECT_DOUBLE_EQ(value(r, "RestPlCard"), c.onCard);
    }
}

TEST_F(NetTest, TheRestToPayWithItsVouchersBenefitsAndDifferences) {
    // The eight small amounts from RegulImpo to AlteImpo are 1 to 8 and add up to 36, so 2000 -
    // 300 + 100 + 36 = 1836. The card option is off from SetUp, so the whole rest stands in
    // RestPlata.
    put(QStringLiteral("Disponibil=2000, Retineri=300, PremSpec=100, RegulImpo=1, DifRestPl=2, DifRestPl2=3, "
                       "Neimpo=4, CheltuieliProf=5, Dobanda1=6, Dobanda2=7, AlteImpo=8, ValTichCadou=50, Benef=40, "
                       "ValTichMasa=30"));
    struct Case {
        const char* name;
        int cadouContrib, modCReal, acoMasa;
        double rest;
    };
    // Benef (40) is taken off except in edition 99. Gift vouchers (50) are taken off only when
    // they bear contributions, and meal vouchers (30) are added only when they are paid with the
    // rest: 1796, 1746, 1836 and 1826.
    const Case cases[] = {
        {"plain", 0, 0, 0, 1836 - 40},
        {"gift vouchers with the contributions", 1, 0, 0, 1836 - 40 - 50},
        {"edition 99 keeps the benefits", 0, 99, 0, 1836},
        {"meal vouchers paid with the rest", 0, 0, 1, 1836 - 40 + 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GCf_TichCadouContrib = int16_t(c.cadouContrib);
        GCf_ModCReal = Value(int16_t(c.modCReal));
        GCf_TipAcoTichMasa = int16_t(c.acoMasa);
        // A new record for each case, since CalcRestPl writes its result into the one it is given.
        const myModSF::PayRecord r = record();
        myModSF::CalcRestPl(MonthParams::Current(), r);
        EXPECT_DOUBLE_EQ(value(r, "RestPlata"), c.rest);
    }
}

// Both routines log the failure and pass it on as corvalt::Error, leaving any message box to the
// caller.
TEST_F(NetTest, AFailingDeductionRoutineLogsAndRaises) {
    refuseUpdates("pDatorii", 1);
    debt(nettest::kCodeLoan, QStringLiteral("Rata_Plan=10"));
    EXPECT_THROW(myModSF::CalcRetineri(MonthParams::Current(), 1, Currency::fromInt(100)), corvalt::Error);
    EXPECT_TRUE(host.logged(HostServices::LogError, QStringLiteral("Nu s-au putut calcula retinerile - Marca:1")));
    // This comes after the CalcRetineri check, because that routine uses Rata_Max as well and
    // would otherwise fail on the missing column rather than on the refused update.
    exec(QStringLiteral("ALTER TABLE pDatorii RENAME COLUMN Rata_Max TO Rata_Max_x"));
    EXPECT_THROW(myModSF::CalcDeRetinut(MonthParams::Current(), 1), corvalt::Error);
    EXPECT_TRUE(host.logged(HostServices::LogError, QStringLiteral("Nu s-au putut calcula datoriile - Marca:1")));
    EXPECT_TRUE(host.boxes.empty());  // neither shows a box
}

// The debt row `id` refuses every update.
void refuseDebt(int id) {
    // PostgreSQL needs a function for the trigger to call. It returns NEW for the other rows,
    // because a BEFORE trigger that returns NULL would silently skip their update. Both branches
    // raise the text 'refuzat', which the test looks for in the failure.
    if (stravon::testing::onPostgres()) {
        corvalt::fixture::Exec(*DBConn, QStringLiteral("CREATE FUNCTION t_refuz_dato() RETURNS trigger AS $$ BEGIN IF NEW.IdDato = %1 "
                                     "THEN RAISE EXCEPTION 'refuzat'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql")
                          .arg(id));
        corvalt::fixture::Exec(*DBConn, QStringLiteral(
            "CREATE TRIGGER t_refuz_dato BEFORE UPDATE ON pDatorii FOR EACH ROW EXECUTE FUNCTION t_refuz_dato()"));
    } else {
        // In SQLite the trigger carries its own body; ABORT undoes the refused statement but keeps
        // the earlier changes of the transaction.
        corvalt::fixture::Exec(*DBConn, QStringLiteral("CREATE TRIGGER t_refuz_dato BEFORE UPDATE ON pDatorii WHEN NEW.IdDato = %1 "
                                     "BEGIN SELECT RAISE(ABORT, 'refuzat'); END")
                          .arg(id));
    }
}

TEST_F(NetTest, ARefusedUpdateIsTheLastOneRunAndTraced) {
    // Inside the employee's unit of work, where the server takes the updates without
    // answering each: the rows before the refused one are paid, those after it are
    // neither changed nor traced, and the failure is the refused update's.
    struct Case {
        const char* name;
        // The two routines report differently: kDatorii returns and leaves a failure and a box,
        // CalcRetineri raises.
        bool planned;  // kDatorii, else the distribution (CalcRetineri)
    };
    for (const Case& c : {Case{"planned instalments", true}, Case{"distribution", false}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        put(QStringLiteral("Brut=900, CastigBrut=1000"));
        std::vector<int> ids;
        // Mode 0 plans the fixed instalment, rounded: 10, 20 and 30 again.
        const double extra = c.planned ? 0.4 : 0;
        // In the planned case the rows start at 10.4, 20.4 and 30.4, so a row that was rewritten
        // (10) differs from one left alone (20.4). Rata_Plat=7 serves the same purpose for the
        // distribution.
        for (const int plan : {10, 20, 30})
            ids.push_back(debt(nettest::kCodeLoan,
                               QStringLiteral("Secv=0, Mod_Calc=0, Rata_Plan=%1, Rata_Plat=7").arg(plan + extra)));
        // The trigger names a generated IdDato, so it can only be made once the debts are stored.
        refuseDebt(ids[1]);
        // Drops what the set-up traced and recorded, so that the checks see this run alone.
        clearTrace();
        const QString column = c.planned ? QStringLiteral("Rata_Plan") : QStringLiteral("Rata_Plat");
        const QString prefix = c.planned ? QStringLiteral("kDatorii: ") : QString();
        {
            // The routine runs inside the savepoint, and Release() keeps its work: the checks
            // after the block expect the first row's update to have lasted.
            stravon::DBSavepoint unit(*DBConn);
            if (c.planned) {
                const myModSF::PayRecord r = record();
                myModSF::kDatorii(MonthParams::Current(), r, r);
                const std::optional<myModSF::Failure> f = myModSF::LastFailure();
                ASSERT_TRUE(f.has_value());
                EXPECT_EQ(f->function, QStringLiteral("kDatorii"));
                EXPECT_TRUE(f->description.contains(QStringLiteral("refuzat"))) << f->description.toStdString();
                EXPECT_TRUE(host.boxed(QStringLiteral("Eroare la calculul retinerilor - Marca:1")));
            } else {
                // Caught by hand, not with EXPECT_THROW, because the description of the error is
                // checked too.
                try {
                    myModSF::CalcRetineri(MonthParams::Current(), 1, Currency::fromInt(100));
                    ADD_FAILURE() << "no failure raised";
                } catch (const corvalt::Error& e) {
                    EXPECT_TRUE(e.description().contains(QStringLiteral("refuzat"))) << e.description().toStdString();
                }
                EXPECT_TRUE(host.logged(HostServices::LogError,
                                        QStringLiteral("Nu s-au putut calcula retinerile - Marca:1")));
                // 100 - 10 = 90 is left after the first debt. The 70 that would follow the second
                // is not traced, since its update was refused.
                EXPECT_TRUE(traced(QStringLiteral("Rest = 90")));
                EXPECT_FALSE(traced(QStringLiteral("Rest = 70")));
            }
            unit.Release();
        }
        // Used for the planned case only; an untouched row of the distribution still holds 7.
        const double before[] = {10.4, 20.4, 30.4};
        EXPECT_DOUBLE_EQ(debtColumn(ids[0], qPrintable(column)), 10);
        EXPECT_DOUBLE_EQ(debtColumn(ids[1], qPrintable(column)), c.planned ? before[1] : 7);
        EXPECT_DOUBLE_EQ(debtColumn(ids[2], qPrintable(column)), c.planned ? before[2] : 7);
        const QString update = prefix + QStringLiteral("UPDATE pDatorii SET %1=%2 WHERE IdDato=%3");
        EXPECT_TRUE(traced(update.arg(column).arg(10).arg(ids[0])));
        // The refused update is in the trace although it changed nothing, so a traced statement is
        // one that was sent, not necessarily one that took effect.
        EXPECT_TRUE(traced(update.arg(column).arg(20).arg(ids[1])));
        EXPECT_FALSE(traced(update.arg(column).arg(30).arg(ids[2])));
    }
}

}  // namespace

}  // namespace corvalt::payrun

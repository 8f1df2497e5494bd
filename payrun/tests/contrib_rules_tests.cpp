// The edge cases of the contribution stage, one table per rule set: each case sets the
// month, the configuration and the fields of the employee's record in memory, runs
// the rule set's sequence by itself (the contribution stage, the facility qualification,
// the pension contribution, a rule variant) and checks the fields it writes and the
// steps it lists as failed. Every expected figure follows from the rules' text.
#include "payrun/tests/contrib_TestSupport.h"

namespace corvalt::payrun {

namespace taxtest = pay::taxtest;

using corvalt::Currency;
using corvalt::Value;
using contribtest::num;

namespace {

// Employee number shared by every case in these tests; row(kM) is read afresh for each case, so no
// case sees the fields computed by the one before it.
const int kM = corvalt::fixture::kMarcaPopescu;

// One line of a rule table, filled by position from a brace list, so the order of the members is
// part of every table below. The two last members have defaults and are usually left out; a case
// that needs normRatio must still write an empty failing list before it, as the part-time case
// does with {}, 0.5.
struct Case {
    const char* name;
    int year, month;
    // Runs after neutral() and the month are set, so it overrides both. It may be nullptr, which
    // means that the case adds no configuration of its own.
    std::function<void()> config;
    // Assignments written over the table's base. A column named in both takes the value given
    // here, and within one string the later assignment counts: minimumWage sets Brut=3000, and a
    // case appending Brut=2857 works with 2857.
    QString fields;
    // Column and figure pairs checked after the run. A column that is not listed is not checked,
    // so a case says nothing about the other fields the rules write.
    std::vector<std::pair<const char*, double>> expected;
    // "<step> [<number>]" of each step listed as failed, in order.
    std::vector<const char*> failing = {};
    // Copied into the run's output before the rules start. The rules take the ratio from there, so
    // a part-time case has to give it besides Norma and Ore_Zi in the record.
    double normRatio = 1;
};

Currency lei(int64_t v) {
    return Currency::fromInt(v);
}

// Runs a table of cases against one rule sequence given as a function, so the same loop serves a
// whole stage, a single calculation or one rule variant.
class ContribRulesTest : public ContribTest {
protected:
    // For each case: reset, month, configuration, record, rules, then checks, in that order. The
    // checks are EXPECTs, so a failing case does not stop those after it.
    void runTable(const std::vector<Case>& cases, const QString& base, const std::function<void(StageRun&)>& body) {
        for (const Case& c : cases) {
            // The loop shares its check lines between all cases; without the name in the trace a
            // failure would not tell which case it belongs to.
            SCOPED_TRACE(c.name);
            // The GCf_ settings are globals that outlive a case. Without this reset a switch set
            // by one case, such as GCf_CASSplaf, would still be on in the next and the result
            // would depend on the order of the table.
            neutral();
            taxtest::month(c.year, c.month);
            // An empty std::function throws std::bad_function_call when called, and several cases
            // pass nullptr here, so the test comes first.
            if (c.config) c.config();
            auto rec = row(kM);
            set(rec, base);
            set(rec, c.fields);
            // The run takes the record only after base and fields are in it; the rules write their
            // results into the same record, where value() reads them below.
            StageRun run(rec);
            // Must precede the body: the ratio is an input of the rules although it is kept with
            // the output.
            run.out.normRatio = c.normRatio;
            body(run);
            // The two lists are compared whole, in order. A case that names no failing step
            // therefore also asserts that no step failed, so a swallowed error cannot pass as a
            // correct zero.
            QStringList failed, wanted;
            for (const auto& f : run.out.failures) failed << QStringLiteral("%1 [%2]").arg(f.step).arg(f.number);
            for (const char* f : c.failing) wanted << QLatin1String(f);
            EXPECT_EQ(failed, wanted);
            // EXPECT_DOUBLE_EQ allows only a few units in the last place, so a figure off by a
            // rounding step, 1062.5 against 1063 for instance, fails.
            for (const auto& [name, expected] : c.expected) EXPECT_DOUBLE_EQ(value(rec, name), expected) << name;
        }
    }
};

// The minimum-wage deductions of 2023: minimum wage 3000, deductions 200, 210, 220 and
// 230 a month (distinct so that each is seen), gross ceiling 4000.
void deductions2023() {
    // Opens the rules of 2023. Cases that set this switch alone get the 2023 health and pension
    // bases but no minimum-wage deduction amounts, which come from the lines below.
    GCf_2023 = 1;
    // The deduction depends on the record's salary being equal to this amount: SalBaza 3000
    // qualifies, 3001 gives 0. A case that changes the minimum wage must do so after calling this
    // function.
    GCf_SalMin = Value(lei(3000));
    GCf_SumaDedCAS = lei(200);
    GCf_SumaDedCASS = lei(210);
    GCf_SumaDedCAM = lei(220);
    GCf_SumaDedIMP = lei(230);
    // Upper limit of the gross, inclusive: 4000 still gets the deduction, 4001 does not. A zero
    // amount here means no limit.
    GCf_SalMax = lei(4000);
}

// ---- the contribution stage ----

TEST_F(ContribRulesTest, ContributionStage) {
    // A full month: 168 hours at 8 a day are 21 days, the norm the expected figures divide by. The
    // salary of 3700 differs from the minimum wage of 3000, so the deductions stay at 0 unless a
    // case puts minimumWage over this base.
    const QString base = QStringLiteral(
        "Salar=3700, SalBaza=3700, Norma=1, Ore_Zi=8, Ore_Normat=8, OreEfLuc=168, OreInvo=0, Brut=3700, "
        "CastigBrut=3700");
    // Moves the salary, the base salary and both gross figures to the minimum wage together.
    // Changing only some of them would leave a record that fails the minimum-wage test or has a
    // gross unrelated to its salary.
    const QString minimumWage = QStringLiteral("Salar=3000, SalBaza=3000, Brut=3000, CastigBrut=3000");
    const std::vector<Case> cases = {
        {"before January 2023 no deduction, kCiAsS, CASSPlUnitate left as it was", 2022, 12,
         [] {
             // Called first, then the minimum wage is replaced by 2550 to match the record. The
             // employee thus meets the salary condition, and it is the month, December 2022, that
             // keeps the deductions at 0. The 99 and 98 in the fields show that they are written
             // as 0 and not just left alone.
             deductions2023();
             GCf_SalMin = Value(lei(2550));
             // The switch is on, yet CASSPlUnitate keeps its 77: the employer's part is only
             // touched from January 2023.
             GCf_ContributiiPlAngajator = 1;
         },
         "Salar=2550, SalBaza=2550, Brut=2550, CastigBrut=2550, SumaDedCAS=99, SumaDedIMP=98, CASSPlUnitate=77",
         // 10 % of 2550; 25 % of 2550 = 637.5 rounded half up.
         {{"SumaDedCAS", 0}, {"SumaDedIMP", 0}, {"Baza_CiAsS", 2550}, {"CiAsS", 255}, {"CASSPlUnitate", 77},
          {"Baza_CiCAS", 2550}, {"CiCAS", 638}}},
        {"ceiling 1 caps the contribution, not the base", 2022, 12,
         [] {
             // With one average salary as the limit the contribution is 500, which is 10 % of
             // 5000, while Baza_CiAsS still shows the full 6000. Whoever reads the stored base
             // must not expect the contribution to be 10 % of it.
             GCf_CASSplaf = 1;
             GCf_NrSMedASS = 1;
         },
         "Brut=6000", {{"Baza_CiAsS", 6000}, {"CiAsS", 500}}},
        {"ceiling 3 caps too", 2022, 12,
         [] {
             GCf_CASSplaf = 3;
             GCf_NrSMedASS = 1;
         },
         "Brut=6000", {{"Baza_CiAsS", 6000}, {"CiAsS", 500}}},
        {"ceiling 2 is no ceiling", 2022, 12,
         [] {
             // Same limit as in the two cases above, but mode 2 ignores it: 10 % of the whole 6000
             // is 600.
             GCf_CASSplaf = 2;
             GCf_NrSMedASS = 1;
         },
         "Brut=6000", {{"CiAsS", 600}}},
        {"minimum wage, full time, 20 of 21 days", 2023, 1, deductions2023,
         minimumWage + QStringLiteral(", OreEfLuc=160, Brut=2857, CastigBrut=2857"),
         // 20 x 200 / 21 = 190.48; 20 x 210 / 21 = 200; 20 x 220 / 21 = 209.52; 20 x 230 / 21 = 219.05.
         // CiAsS: 10 % of (2857 - 200) = 265.7; CiCAS: 25 % of (2857 - 190) = 666.75.
         {{"SumaDedCAS", 190}, {"SumaDedCASS", 200}, {"SumaDedCAM", 210}, {"SumaDedIMP", 219}, {"CiAsS", 266},
          {"CiCAS", 667}}},
        {"full month of the minimum wage", 2023, 1, deductions2023, minimumWage,
         {{"SumaDedCAS", 200}, {"SumaDedCASS", 210}, {"SumaDedCAM", 220}, {"SumaDedIMP", 230}}},
        {"gross above the ceiling: no deduction", 2023, 1, deductions2023,
         minimumWage + QStringLiteral(", CastigBrut=4001"), {{"SumaDedCAS", 0}, {"SumaDedIMP", 0}}},
        {"gross at the ceiling still qualifies", 2023, 1, deductions2023,
         minimumWage + QStringLiteral(", CastigBrut=4000"), {{"SumaDedCAS", 200}}},
        {"vouchers count towards the ceiling when included", 2023, 1,
         [] {
             // Vouchers are added to the gross before it is compared with the limit: 3900 + 60 +
             // 41 = 4001, one above 4000, so the deduction is lost. Without the option below the
             // test sees 3900 and the 200 stays.
             deductions2023();
             GCf_BMIncluseInLimita = num(1);
         },
         minimumWage + QStringLiteral(", CastigBrut=3900, ValTichMasa=60, ValTichCadou=41"), {{"SumaDedCAS", 0}}},
        {"vouchers do not count otherwise", 2023, 1, deductions2023,
         minimumWage + QStringLiteral(", CastigBrut=3900, ValTichMasa=60, ValTichCadou=41"),
         {{"SumaDedCAS", 200}}},
        {"a bonus slot outside the threshold is left out of the ceiling test", 2023, 1,
         [] {
             deductions2023();
             // Row 21 of GCf_Sp holds, per bonus slot, whether the slot counts towards the limit.
             // With slot 0 turned off, 4200 - 300 = 3900 passes the limit of 4000; in the next
             // case the flag stays on and 4200 fails it. The flag is stored as text.
             GCf_Sp(21, 0) = Value(QStringLiteral("0"));
         },
         minimumWage + QStringLiteral(", CastigBrut=4200, Lei_Sp0=300"), {{"SumaDedCAS", 200}}},
        {"the same slot counts when its flag is 1", 2023, 1, deductions2023,
         minimumWage + QStringLiteral(", CastigBrut=4200, Lei_Sp0=300"), {{"SumaDedCAS", 0}}},
        {"no ceiling when GCf_SalMax is 0", 2023, 1,
         [] {
             deductions2023();
             // Has to follow deductions2023(), which sets 4000. A zero limit is read as no limit
             // and not as a limit of nothing, so a gross of 9000 still gets the 200.
             GCf_SalMax = Currency();
         },
         minimumWage + QStringLiteral(", CastigBrut=9000"), {{"SumaDedCAS", 200}}},
        {"part time never gets it", 2023, 1, deductions2023,
         minimumWage + QStringLiteral(", Ore_Zi=4, Norma=0.5, OreEfLuc=84"),
         {{"SumaDedCAS", 0}, {"SumaDedCASS", 0}},
         {},
         0.5},
        {"the TipAnga read at the start of CalcBrut counts, not the record's", 2023, 1, deductions2023,
         minimumWage + QStringLiteral(", TipAnga=1"), {{"SumaDedCAS", 200}}},
        {"a base salary other than the minimum wage", 2023, 1, deductions2023,
         minimumWage + QStringLiteral(", SalBaza=3001"), {{"SumaDedCAS", 0}}},
        {"days above the norm are capped before prorating", 2023, 1, deductions2023,
         minimumWage + QStringLiteral(", ZConc=3, ZB_Uni=2"),
         {{"SumaDedCAS", 200}, {"SumaDedIMP", 230}}},
        {"leave and sick days count as days", 2023, 1, deductions2023,
         minimumWage + QStringLiteral(", OreEfLuc=120, ZConc=3, ZB_CAS=2"),
         // 15 + 3 + 2 = 20 days.
         {{"SumaDedCAS", 190}}},
        {"idle hours count with the worked ones", 2023, 1, deductions2023,
         minimumWage + QStringLiteral(", OreEfLuc=156, OreInvo=4"),
         // (156 + 4) / 8 = 20 days.
         {{"SumaDedCAS", 190}}},
        {"piece-work hours when the unit records them", 2023, 1,
         [] {
             deductions2023();
             // Switches the source of the hours. The record still carries OreEfLuc=168, which
             // would give 21 days and 200; the expected 190 comes from 160 hours, 20 days, 20 x
             // 200 / 21 = 190.48.
             GCf_CuAcoReg = Value(int16_t(1));
         },
         minimumWage + QStringLiteral(", OreEfLuc=168, OreAcord=100, OreRegie=60"),
         // (100 + 60) / 8 = 20 days; OreEfLuc is not read.
         {{"SumaDedCAS", 190}}},
        {"a facility beneficiary ends with the four deductions at 0", 2023, 1,
         [] {
             // The employee meets both rules: the minimum wage for the deductions and the
             // facility's minimum salary. The facility wins, and the amounts are cleared in all
             // four fields, so the two advantages are never combined.
             deductions2023();
             GCf_BenefConstructii = num(1);
             GCf_OUG114 = 1;
             GCf_SalMinConstructii = num(3000);
         },
         minimumWage + QStringLiteral(", TipAsigD112=25"),
         {{"BenefFC", 1}, {"ScutImpA", 1}, {"MotivScutImpA", 7}, {"SumaDedCAS", 0}, {"SumaDedCASS", 0},
          {"SumaDedCAM", 0}, {"SumaDedIMP", 0}}},
        {"a negative health base after the 2023 addition is 0", 2023, 1, [] { GCf_2023 = 1; },
         "DifBCCiAss=-5000", {{"Baza_CiAsS", 0}, {"CiAsS", 0}}},
        {"the benefits in kind join the health base from 2023", 2023, 1, [] { GCf_2023 = 1; },
         "LeiHrana=500", {{"Baza_CiAsS", 4200}, {"CiAsS", 420}}},
        {"cash benefits do not (they are in the gross already)", 2023, 1,
         [] {
             GCf_2023 = 1;
             // Index 2 goes with LeiHrana. Marked as paid in cash, the 500 is taken to be inside
             // Brut already; adding it again would give 4200 instead of 3700.
             GCf_AlteDedNumerar[2] = 1;
         },
         "LeiHrana=500", {{"Baza_CiAsS", 3700}}},
        {"SumaDedCAM within the work-insurance base less the deductible benefits", 2023, 1,
         [] {
             deductions2023();
             // The work-insurance base exists only with this switch; without it Baza_CAsM is
             // written as 0, which a later case checks by starting from 999.
             GCf_OUG79 = 1;
         },
         minimumWage + QStringLiteral(", CuCAsM=1, LeiHranaDedLC=2900"),
         // 3000 < 2900 + 220: SumaDedCAM = 3000 - 2900.
         {{"Baza_CAsM", 3000}, {"SumaDedCAM", 100}}},
        {"SumaDedCAM negative when the deductible benefits alone exceed the base", 2023, 1,
         [] {
             deductions2023();
             // The limit is a plain difference with no floor at 0: 3000 - 3100 leaves -100 in the
             // field. Code that reads SumaDedCAM has to cope with a negative amount.
             GCf_OUG79 = 1;
         },
         minimumWage + QStringLiteral(", CuCAsM=1, LeiHranaDedLC=3100"), {{"Baza_CAsM", 3000}, {"SumaDedCAM", -100}}},
        {"SumaDedCAM kept when the base covers it", 2023, 1,
         [] {
             deductions2023();
             GCf_OUG79 = 1;
         },
         minimumWage + QStringLiteral(", CuCAsM=1"), {{"Baza_CAsM", 3000}, {"SumaDedCAM", 220}}},
        {"no work-insurance base without OUG79", 2023, 1, deductions2023,
         minimumWage + QStringLiteral(", CuCAsM=1, Baza_CAsM=999"), {{"Baza_CAsM", 0}}},
        {"no guarantee-fund base when it is not kept", 2023, 1, [] { GCf_MkFGar = 0; },
         "CuFGarS=1, Baza_FdGar=999", {{"Baza_FdGar", 0}}},
        {"the guarantee-fund base by the mode of the unemployment base", 2023, 1, nullptr, "CuFGarS=1",
         {{"Baza_FdGar", 3700}, {"Baza_CiSom", 3700}, {"CiSom", 0}}},
        {"unemployment at its rate", 2017, 12, [] { GCf_Ca_Som = num(0.5); }, "",
         // 0.5 % of 3700 = 18.5 rounded half up.
         {{"Baza_CiSom", 3700}, {"CiSom", 19}}},
        {"suspension days capped by the missing days", 2023, 1, nullptr, "OreNemot=120, ZSuspMan=10, ZLipsa=2",
         // zSuspClc = 120 / 8 = 15; 15 + 10 > 21 - 2: zSuspTot 19, ZSuspMan 4.
         {{"zSuspClc", 15}, {"zSuspTot", 19}, {"ZSuspMan", 4}}},
        // The deductible totals are whole numbers, half to even, carried wide: 32767 is no
        // limit. Health base 3700 + the in-kind LeiHrana; t = LeiHrana, u and d the
        // deductible part (no SumaDedCAS, no LeiEDUAngajatDed here).
        {"deductible total of 32767", 2023, 1,
         [] {
             GCf_2023 = 1;
             // Makes the stage work out the employer's part on benefits above their deductible
             // share, here 40000 - 32767 = 7233. Without the switch the 2023 rules set
             // CASPlUnitate to 0.
             GCf_ContributiiPlAngajator = 1;
         },
         "LeiHrana=40000, LeiHranaDedLC=32767",
         // CiAsS 10 % of (43700 - 32767) = 1093.3; CASSPlUnitate 10 % of (40000 - 32767) = 723.3;
         // CiCAS 25 % of 10933 = 2733.25; CASPlUnitate 25 % of 7233 = 1808.25.
         {{"Baza_CiAsS", 43700}, {"CiAsS", 1093}, {"CASSPlUnitate", 723}, {"Baza_CiCAS", 43700}, {"CiCAS", 2733},
          {"CASPlUnitate", 1808}}},
        {"deductible total 32766.5: half to even gives 32766", 2023, 1,
         [] {
             GCf_2023 = 1;
             // A tie at an even whole part: the rounded total is 32766, so the employer's parts
             // use 40000 - 32766 = 7234. The employee's health contribution works with the
             // unrounded total instead, so the two must not be made to share one variable.
             GCf_ContributiiPlAngajator = 1;
         },
         "LeiHrana=40000, LeiHranaDedLC=32766.5",
         // CiAsS on the exact e: 10 % of 10933.5 = 1093.35; CASSPlUnitate 10 % of 7234 = 723.4;
         // CiCAS 25 % of 10934 = 2733.5; CASPlUnitate 25 % of 7234 = 1808.5.
         {{"CiAsS", 1093}, {"CASSPlUnitate", 723}, {"CiCAS", 2734}, {"CASPlUnitate", 1809}}},
        {"deductible total 32767.5: half to even gives 32768", 2023, 1,
         [] {
             GCf_2023 = 1;
             // A tie at an odd whole part goes up to 32768. The 55 and 66 preset in the record are
             // replaced by 723 and 1808, which shows that both employer fields are really written
             // past 32767.
             GCf_ContributiiPlAngajator = 1;
         },
         "LeiHrana=40000, LeiHranaDedLC=32767.5, CASSPlUnitate=55, CASPlUnitate=66",
         // CiAsS on the exact e: 10 % of 10932.5 = 1093.25. u = d = 32768: CASSPlUnitate 10 %
         // of (40000 - 32768) = 723.2; CiCAS 25 % of (43700 - 32768) = 2733; CASPlUnitate
         // 25 % of 7232 = 1808.
         {{"CiAsS", 1093}, {"CASSPlUnitate", 723}, {"Baza_CiCAS", 43700}, {"CiCAS", 2733}, {"CASPlUnitate", 1808}}},
        {"deductible total far above 32767", 2023, 1,
         [] {
             GCf_2023 = 1;
             GCf_ContributiiPlAngajator = 1;
         },
         "LeiHrana=90000, LeiHranaDedLC=50000, CASSPlUnitate=55",
         // Bases 3700 + 90000 = 93700, less 50000: CiAsS 10 % of 43700 = 4370, CiCAS 25 % of
         // 43700 = 10925; the employer's parts on 90000 - 50000: 10 % = 4000, 25 % = 10000.
         {{"Baza_CiCAS", 93700}, {"CiAsS", 4370}, {"CASSPlUnitate", 4000}, {"CiCAS", 10925}, {"CASPlUnitate", 10000}}},
        {"deductible total above 2^31", 2023, 1,
         [] {
             GCf_2023 = 1;
             GCf_ContributiiPlAngajator = 1;
         },
         "LeiHrana=3000000000, LeiHranaDedLC=2999990000",
         // u = d = 2999990000, beyond a 32-bit whole number too: the bases 3000003700 less
         // it leave 13700, the benefits 10000. CiAsS 1370, CiCAS 3425; CASSPlUnitate 1000,
         // CASPlUnitate 2500.
         {{"CiAsS", 1370}, {"CASSPlUnitate", 1000}, {"CiCAS", 3425}, {"CASPlUnitate", 2500}}},
    };
    // The whole stage runs here, including the facility qualification and the pension
    // contribution, as the BenefFC and CiCAS columns show. The tables below run those two alone,
    // so a figure wrong in both places points to the inner step.
    runTable(cases, base, [](StageRun& r) { myModSF::ContributionStage(r.w); });
}

// A Null among the days used for prorating fails only the deduction step. The failure is listed,
// the deductions stay at 0 and the stage goes on to the contributions, so one bad column does not
// cost the employee the rest of the calculation.
TEST_F(ContribRulesTest, ANullInTheDeductionDaysLeavesTheDeductionsAtZero) {
    deductions2023();
    taxtest::month(2023, 1);
    auto rec = row(kM);
    set(rec, QStringLiteral("Salar=3000, SalBaza=3000, Norma=1, Ore_Zi=8, OreEfLuc=168, Brut=3000, CastigBrut=3000, "
                            "ZConc=NULL"));
    StageRun run(rec);
    myModSF::ContributionStage(run.w);
    // An ASSERT, since the lines below index the first failure and would read past an empty list.
    ASSERT_EQ(run.out.failures.size(), 1u) << failures(run.out).toStdString();
    EXPECT_EQ(run.out.failures[0].step, QStringLiteral("SumaDedCAS"));
    // 94 is the number of a Null used as a value; the facility table expects the same number for a
    // Null ZL1_072019.
    EXPECT_EQ(run.out.failures[0].number, 94);
    EXPECT_EQ(run.out.failures[0].stage, 22);
    // With ZConc at 0 this record would qualify for the full 200, so the 0 is the effect of the
    // failed step alone.
    EXPECT_DOUBLE_EQ(value(rec, "SumaDedCAS"), 0);
    // 10 % of the whole gross of 3000, with no deduction taken off, which proves that the stage
    // continued after the failure.
    EXPECT_DOUBLE_EQ(value(rec, "CiAsS"), 300);
}

// ---- the facility qualification ----

TEST_F(ContribRulesTest, FacilityQualification) {
    // Salary and gross both stand exactly on the facility's minimum of 3000, so a case moves one
    // of them by one unit to cross the limit. The four deductions start at 200 so that their
    // clearing can be seen.
    const QString base = QStringLiteral(
        "Norma=1, Salar=3000, CastigBrut=3000, TipAsigD112=25, TipAnga=0, BifaPilon2=0, BenefFC=0, ScutImpA=0, "
        "MotivScutImpA=0, ZL1_072019=0, ZL2_072019=0, SumaDedCAS=200, SumaDedCASS=200, SumaDedCAM=200, "
        "SumaDedIMP=200");
    // Settings of a construction employer. All cases with these settings pass through the same
    // limits; what differs between them is the month, the type in TipAsigD112 and the amounts.
    auto construction = [] {
        GCf_BenefConstructii = num(1);
        // Needed in addition to the employer's code: with this at 0 nobody qualifies, though the
        // reset of an earlier exemption still takes place for type 25.
        GCf_OUG114 = 1;
        GCf_SalMinConstructii = num(3000);
        // Counts in January 2019 and, prorated, in July 2019. From August 2019 the table expects a
        // gross of 60000 to qualify all the same.
        GCf_SalMaxConstructii = num(5000);
    };
    // Same limits as construction with the employer's code changed to 2. The call comes first,
    // because it would otherwise put the code back to 1.
    auto agriculture = [construction] {
        construction();
        GCf_BenefConstructii = num(2);
    };
    using E = std::vector<std::pair<const char*, double>>;
    // Expects the code and the exemption with its motive, and leaves the four deductions
    // unchecked.
    auto q = [](double fc, double scut, double motiv) {
        return E{{"BenefFC", fc}, {"ScutImpA", scut}, {"MotivScutImpA", motiv}};
    };
    // Like q, with the four deductions as well: 200 kept when the employee ends without a code, 0
    // with any of the codes 1, 2 and 3.
    auto qz = [](double fc, double scut, double motiv) {
        const double d = fc == 0 ? 200 : 0;
        return E{{"BenefFC", fc},     {"ScutImpA", scut},    {"MotivScutImpA", motiv}, {"SumaDedCAS", d},
                 {"SumaDedCASS", d}, {"SumaDedCAM", d}, {"SumaDedIMP", d}};
    };
    // Code 1 needs the salary at the minimum scaled by Norma: at half norm 1500 gives 1 and
    // 1499.99 gives 2. Code 3 replaces 1 for the second pillar from June 2022. The exemption set
    // here carries motive 7 in construction and 9 in agriculture, unless the type keeps an earlier
    // one. In July 2019 the limits are prorated, 15 of 23 days before the change and 8 after, and
    // passing either part is enough.
    const std::vector<Case> cases = {
        {"construction, March 2020, salary at the minimum", 2020, 3, construction, "", qz(1, 1, 7)},
        {"July 2022 with the second pillar", 2022, 7, construction, "BifaPilon2=1", qz(3, 1, 7)},
        {"May 2022 with the second pillar: still 1", 2022, 5, construction, "BifaPilon2=1", q(1, 1, 7)},
        {"June 2022 with the second pillar", 2022, 6, construction, "BifaPilon2=1", q(3, 1, 7)},
        {"salary one unit below: tax exemption only", 2020, 3, construction, "Salar=2999", qz(2, 1, 7)},
        {"half norm halves the minimum", 2020, 3, construction, "Norma=0.5, Salar=1500", q(1, 1, 7)},
        {"half norm just below", 2020, 3, construction, "Norma=0.5, Salar=1499.99", q(2, 1, 7)},
        {"another type below the minimum gross: untouched", 2020, 3, construction,
         "TipAsigD112=1, CastigBrut=2999, ScutImpA=1, MotivScutImpA=2", qz(0, 1, 2)},
        {"type 48 below the minimum gross: the exemption is reset", 2020, 3, construction,
         "TipAsigD112=48, CastigBrut=2999, ScutImpA=1, MotivScutImpA=9", qz(0, 0, 0)},
        {"another type at the minimum gross keeps its motive", 2020, 3, construction,
         "TipAsigD112=1, Salar=100, ScutImpA=0, MotivScutImpA=2", qz(2, 1, 2)},
        {"another type at the minimum gross, motive 0 becomes 7", 2020, 3, construction, "TipAsigD112=1",
         q(2, 1, 7)},
        {"December 2023: a secondary job never qualifies, type 25 is reset", 2023, 12, construction,
         "TipAnga=1, ScutImpA=1, MotivScutImpA=7", qz(0, 0, 0)},
        {"October 2023: a secondary job still qualifies", 2023, 10, construction, "TipAnga=1", q(1, 1, 7)},
        {"without OUG114 nothing qualifies; type 25 is reset", 2020, 3,
         [construction] {
             construction();
             // Without the rule the employee cannot qualify, but the exemption he brought along is
             // removed: ScutImpA 1 and motive 7 both end at 0.
             GCf_OUG114 = 0;
         },
         "ScutImpA=1, MotivScutImpA=7", q(0, 0, 0)},
        {"no facility of the employer: nothing at all", 2020, 3,
         [construction] {
             construction();
             // Code 0 ends the qualification before any reset, so an exemption of 1 with motive 7
             // and the deductions of 200 all survive. This is what protects the employees of
             // ordinary employers.
             GCf_BenefConstructii = num(0);
         },
         "ScutImpA=1, MotivScutImpA=7", qz(0, 1, 7)},
        {"agriculture before June 2022: no qualification, type 48 reset", 2022, 5, agriculture,
         "TipAsigD112=48, ScutImpA=1, MotivScutImpA=9", q(0, 0, 0)},
        {"agriculture before June 2022: another type untouched", 2022, 5, agriculture,
         "TipAsigD112=1, ScutImpA=1, MotivScutImpA=2", q(0, 1, 2)},
        {"agriculture in 2018: no reset before 2019", 2018, 12, agriculture,
         "TipAsigD112=48, ScutImpA=1, MotivScutImpA=9", q(0, 1, 9)},
        {"agriculture June 2022, type 48 at the minimum gross", 2022, 6, agriculture, "TipAsigD112=48",
         qz(2, 1, 9)},
        {"agriculture, type 50 keeps an earlier motive", 2022, 6, agriculture, "TipAsigD112=50, MotivScutImpA=2",
         q(2, 1, 2)},
        {"agriculture, type 50 below the minimum gross: reset", 2022, 6, agriculture,
         "TipAsigD112=50, CastigBrut=2999, ScutImpA=1, MotivScutImpA=9", q(0, 0, 0)},
        {"agriculture, another type at the minimum salary", 2022, 6, agriculture, "TipAsigD112=1", q(1, 1, 9)},
        {"agriculture, another type with the second pillar", 2022, 6, agriculture, "TipAsigD112=1, BifaPilon2=1",
         q(3, 1, 9)},
        {"agriculture, another type below the minimum salary", 2022, 6, agriculture, "TipAsigD112=25, Salar=2999",
         q(2, 1, 9)},
        {"agriculture, December 2023, secondary job: no qualification", 2023, 12, agriculture,
         "TipAsigD112=1, TipAnga=1", q(0, 0, 0)},
        {"January 2019 within the bounds", 2019, 1, construction, "", qz(1, 1, 7)},
        {"January 2019 gross above the maximum: reset", 2019, 1, construction,
         "CastigBrut=5001, ScutImpA=1, MotivScutImpA=7", qz(0, 0, 0)},
        {"January 2019 salary above the maximum: reset", 2019, 1, construction,
         "Salar=5001, ScutImpA=1, MotivScutImpA=7", q(0, 0, 0)},
        {"January 2019 gross below the minimum", 2019, 1, construction, "CastigBrut=2999", q(0, 0, 0)},
        {"January 2019 another type does not qualify", 2019, 1, construction, "TipAsigD112=1, ScutImpA=1",
         q(0, 1, 0)},
        {"July 2019 gross above the month's maximum, p1 within the prorated bounds", 2019, 7, construction,
         // p1 = 6000 x 10 / 23 = 2608.70, between 3000 x 15/23 = 1956.52 and 5000 x 15/23 = 3260.87.
         "CastigBrut=6000, ZL1_072019=10", q(1, 1, 7)},
        {"July 2019 p1 above its bound, p2 has none", 2019, 7, construction,
         // p1 = 6000 x 15 / 23 = 3913.04 > 3260.87; p2 = 6000 x 8 / 23 = 2086.96 >= 3000 x 8/23 = 1043.48.
         "CastigBrut=6000, ZL1_072019=15, ZL2_072019=8", q(1, 1, 7)},
        {"July 2019 neither part: reset", 2019, 7, construction, "CastigBrut=6000, ScutImpA=1, MotivScutImpA=7",
         q(0, 0, 0)},
        {"July 2019 another type at the minimum gross", 2019, 7, construction, "TipAsigD112=1", q(2, 1, 7)},
        {"July 2019 another type, below, p2 reaches the prorated minimum", 2019, 7, construction,
         // p2 = 2900 x 9 / 23 = 1134.78 >= 1043.48.
         "TipAsigD112=1, CastigBrut=2900, ZL2_072019=9", q(2, 1, 7)},
        {"July 2019 another type, below, p2 short of it", 2019, 7, construction,
         // p2 = 2900 x 8 / 23 = 1008.70 < 1043.48.
         "TipAsigD112=1, CastigBrut=2900, ZL2_072019=8", q(0, 0, 0)},
        {"July 2019 a Null ZL1_072019: its test does nothing, the next runs", 2019, 7, construction,
         "CastigBrut=6000, ZL1_072019=NULL, ZL2_072019=8", q(1, 1, 7), {"Facilitate 072019 p1 [94]"}},
        {"August 2019: no maximum any more", 2019, 8, construction, "CastigBrut=60000, Salar=6000", q(1, 1, 7)},
        {"July 2019 in agriculture: nothing; the reset", 2019, 7, agriculture, "ScutImpA=1, MotivScutImpA=9",
         q(0, 0, 0)},
    };
    // Only the qualification runs, so the deductions in the record are those of the base and any
    // change to them was made by this step.
    runTable(cases, base, [](StageRun& r) { myModSF::FacilityQualification(r.w); });
}

// ---- the pension contribution ----

TEST_F(ContribRulesTest, PensionContribution) {
    // 25 % of 3700 is 925, the figure to compare the others with. SumaDedCAS is an input here,
    // since the step that computes it does not run in this table.
    const QString base = QStringLiteral(
        "Brut=3700, SalBaza=3700, Ore_Zi=8, Norma=1, BenefFC=0, SumaDedCAS=0, CiCAS=0, TipContr=0, ScutCASA=0");
    auto in2023 = [] { GCf_2023 = 1; };
    // An employee who meets every condition of the IT reduction, so that each case after it breaks
    // just one. At half norm the ceiling is 0.5 x 10000 = 5000, and the gross of 6000 lies 1000
    // above it. The two parts stay unrounded, 1062.5 and 250, and CiCAS rounds their sum 1312.5 to
    // 1313.
    auto it = QStringLiteral("TipAsigD112=54, MotivScutImpA=2, ScutImpA=1, TipAnga=0, Norma=0.5, Brut=6000");
    // Baza_CiCAS and CiCAS do not always agree at 25 %: the sick-leave base, the ceiling and
    // SumaDedCAS change the contribution and leave the field as it was. An exemption sets both to
    // 0.
    const std::vector<Case> cases = {
        {"plain base and contribution", 2024, 5, nullptr, "", {{"Baza_CiCAS", 3700}, {"CiCAS", 925}}},
        {"Stimulente 333 with the 25 % reduction: 250", 2024, 5,
         [] { GCf_DimBrutL118 = 1; }, "Stimulente=333",
         // 3700 + Rot(249.75) = 3950; 25 % = 987.5 rounded half up.
         {{"Baza_CiCAS", 3950}, {"CiCAS", 988}}},
        {"Stimulente whole without it", 2024, 5, nullptr, "Stimulente=333", {{"Baza_CiCAS", 4033}, {"CiCAS", 1008}}},
        {"Stimulente whole when the reduction spares it", 2024, 5,
         [] { GCf_DimBrutL118 = GCf_DimBrutL118FaraStim = 1; }, "Stimulente=333", {{"Baza_CiCAS", 4033}}},
        {"a slot without RetineCAS leaves the base", 2024, 5, [] { GCf_Sp(15, 2) = Value(QStringLiteral("0")); },
         "Lei_Sp2=500", {{"Baza_CiCAS", 3200}, {"CiCAS", 800}}},
        {"LDCMFS out with CuDifCM", 2024, 5, [] { GCf_CuDifCM = num(1); }, "LDCMFS=100", {{"Baza_CiCAS", 3600}}},
        {"LDCMFS stays without it", 2024, 5, nullptr, "LDCMFS=100", {{"Baza_CiCAS", 3700}}},
        {"ComExam out when CASComExam is 0", 2024, 5, [] { GCf_CASComExam = num(0); }, "ComExam=200",
         {{"Baza_CiCAS", 3500}}},
        {"AlteFond in with CASAltFond", 2024, 5, [] { GCf_CASAltFond = 1; }, "AlteFond=300",
         {{"Baza_CiCAS", 4000}}},
        {"technical unemployment out when exempt for the employee", 2024, 5,
         [] { GCf_CuSoTeh = GCf_SoTehScAjat = Value(int16_t(1)); }, "LeiSoTeh=400", {{"Baza_CiCAS", 3300}}},
        {"PensFacPlus added", 2024, 5, nullptr, "PensFacPlus=100", {{"Baza_CiCAS", 3800}}},
        {"aids out with CuNeimpo 1", 2024, 5, [] { GCf_CuNeimpo = num(1); }, "AjutNastereFP=150, AjutDecesFP=50",
         {{"Baza_CiCAS", 3500}}},
        {"DifBCCiCAS with its switch", 2024, 5, [] { GCf_CuDifBCCiCAS = num(1); }, "DifBCCiCAS=250",
         {{"Baza_CiCAS", 3950}}},
        {"DifBCCiCAS not without it", 2024, 5, nullptr, "DifBCCiCAS=250", {{"Baza_CiCAS", 3700}}},
        {"PremSpec in February 2008 only", 2008, 2, [] { GCf_CuPremSpec = num(1); }, "PremSpec=100",
         {{"Baza_CiCAS", 3800}}},
        {"the sick-leave base in the contribution, not in the field", 2024, 5, [] { GCf_FBdAsS = 1; },
         "Bc_CiCASFB=300", {{"Baza_CiCAS", 3700}, {"CiCAS", 1000}}},
        {"the capped base with GCf_CASplaf 1", 2024, 5,
         [] {
             GCf_CASplaf = num(1);
             // One average salary as the limit: 1250 is 25 % of 5000, while Baza_CiCAS keeps the
             // uncapped 7000, the same split between field and contribution as in the health
             // ceiling.
             GCf_NrSMed = num(1);
         },
         "Brut=7000", {{"Baza_CiCAS", 7000}, {"CiCAS", 1250}}},
        {"exempt from CAS", 2024, 5, nullptr, "ScutCASA=1", {{"Baza_CiCAS", 0}, {"CiCAS", 0}}},
        // The certificates' base of 300 under the sick-leave option is charged no CAS
        // either: the base left for the declaration to read is 0, as the contribution.
        {"exempt from CAS with a certificate", 2024, 5, [] { GCf_FBdAsS = 1; }, "ScutCASA=1, Bc_CiCASFB=300",
         {{"Baza_CiCAS", 0}, {"Bc_CiCASFB", 0}, {"CiCAS", 0}}},
        {"supplementary pension contract in December 2010", 2010, 12, nullptr, "TipContr=7",
         // kBazaPenSupl: SalBaza 3700 (no permanent increment); 10 % of it.
         {{"Baza_CiCAS", 3700}, {"CiCAS", 370}}},
        {"the same contract from January 2011 is like any other", 2011, 1, nullptr, "TipContr=7",
         {{"Baza_CiCAS", 3700}, {"CiCAS", 925}}},
        {"an exempt supplementary contract", 2010, 12, nullptr, "TipContr=7, ScutCASA=1",
         {{"Baza_CiCAS", 0}, {"CiCAS", 0}}},
        {"2023: the benefits in kind join the base", 2023, 1, in2023, "LeiHrana=500",
         {{"Baza_CiCAS", 4200}, {"CiCAS", 1050}}},
        {"2023: a base negative after the addition is 0", 2023, 1,
         [] {
             GCf_2023 = 1;
             // In this edition a Benef of 5000 takes the base of 3700 below zero. The base is cut
             // to 0 before the rate is applied, so no negative contribution arises.
             GCf_ModCReal = Value(int16_t(99));
         },
         "Benef=5000", {{"Baza_CiCAS", 0}, {"CiCAS", 0}}},
        {"2023: SumaDedCAS comes off the contribution, not the base", 2023, 1, in2023, "SumaDedCAS=200",
         {{"Baza_CiCAS", 3700}, {"CiCAS", 875}}},
        {"2023: CASPlUnitate 0 without ContributiiPlAngajator", 2023, 1, in2023, "CASPlUnitate=77",
         {{"CASPlUnitate", 0}}},
        {"before 2023: CASPlUnitate left as it was", 2022, 12, [] { GCf_ContributiiPlAngajator = 1; },
         "CASPlUnitate=77", {{"CASPlUnitate", 77}}},
        {"2023: the employer pays on benefits above their deductible parts", 2023, 1,
         [] {
             GCf_2023 = 1;
             // The two deductible totals differ: LeiEDUAngajatDed counts for the employee, 300 +
             // 150 + 100 = 550, but not for the employer, 300 + 150 = 450. Using one total for
             // both would change CASPlUnitate from 25 % of 250 to 25 % of 150.
             GCf_ContributiiPlAngajator = 1;
         },
         "LeiHrana=500, LeiHranaDedLC=300, LeiEduUnitateLC=200, LeiEduUnitateDed=150, LeiEDUAngajatDed=100",
         // Base 3700 + 700; d = 300 + 150 + 100: 25 % of 3850 = 962.5. t 700, u 300 + 150: 25 % of 250 = 62.5.
         {{"Baza_CiCAS", 4400}, {"CiCAS", 963}, {"CASPlUnitate", 63}}},
        {"2023 edition 99: no employer part", 2023, 1,
         [] {
             GCf_2023 = 1;
             GCf_ContributiiPlAngajator = 1;
             // Edition 99 overrides the switch above: the field is still written, from 77 to 0, so
             // no old value stays behind.
             GCf_ModCReal = Value(int16_t(99));
         },
         "LeiHrana=500, CASPlUnitate=77", {{"CASPlUnitate", 0}}},
        {"IT employee in December 2023, half norm, 6000", 2023, 12, in2023, it,
         // L = 0.5 x 10000; 21.25 % of 5000 = 1062.5 and 25 % of 1000 = 250.
         {{"CiCAS", 1313}, {"bzcas_cfc", 5000}, {"cas_cfc", 1062.5}, {"bzcas_ffc", 1000}, {"cas_ffc", 250}}},
        {"the same employee in October 2023", 2023, 10, in2023, it,
         {{"CiCAS", 1500}, {"bzcas_cfc", 0}, {"cas_cfc", 0}, {"bzcas_ffc", 0}, {"cas_ffc", 0}}},
        {"the same employee with the second pillar", 2023, 12, in2023, it + QStringLiteral(", BifaPilon2=1"),
         {{"CiCAS", 1500}, {"bzcas_cfc", 0}, {"bzcas_ffc", 6000}, {"cas_ffc", 1500}}},
        {"the IT reduction needs the main job", 2023, 12, in2023, it + QStringLiteral(", TipAnga=1"),
         {{"CiCAS", 1500}, {"bzcas_cfc", 0}, {"bzcas_ffc", 0}}},
        {"the IT reduction needs the exemption motive 2", 2023, 12, in2023, it + QStringLiteral(", MotivScutImpA=7"),
         {{"CiCAS", 1500}, {"bzcas_cfc", 0}}},
    };
    // Runs the pension calculation without the qualification before it; BenefFC is 0 from the
    // base, so no facility affects these figures.
    runTable(cases, base, [](StageRun& r) { myModSF::PensionContribution(r.w); });
}

// ---- the rules of 2018-2019 ----

TEST_F(ContribRulesTest, MinimumBasesAndTransfer) {
    // Twenty days present with a gross of 1500, which is 400 below the minimum of 1900 set by the
    // rules. Most expected figures are this gap or its 10 % and 25 %.
    const QString base = QStringLiteral(
        "Salar=1500, SalBaza=1500, Norma=1, Ore_Zi=8, OreEfLuc=160, Brut=1500, CastigBrut=1500, Grupa=3, "
        "ScutImpA=0");
    // The settings of 2018. The minimum base is days present x GCf_SalMin / GCf_ZiNorm, with the
    // days capped at the norm, so both figures must suit the month of the case.
    auto rules = [] {
        GCf_ZiNorm = 20;
        GCf_SalMin = Value(lei(1900));
        GCf_Ord42017 = GCf_OUG79 = GCf_OUG3 = 1;
    };
    // Keeps the minimum base but without separate top-ups: the gap of 400 goes into Baza_CiAsS and
    // Baza_CiCAS, which become 1900, and the four OUG32018 fields stay at 0. The total owed is the
    // same either way, only its place differs.
    auto noOug3 = [rules] {
        rules();
        GCf_OUG3 = 0;
    };
    // Starts from the 2018 settings and replaces the norm and the minimum wage, so the call to
    // rules() has to come first. Three minimums apply, chosen by TipAsigD112: 3000 for type 25,
    // 2350 for type 26 and 2080 otherwise.
    auto in2019 = [rules] {
        rules();
        GCf_ZiNorm = 21;
        GCf_OUG114 = 1;
        GCf_SalMin = Value(lei(2080));
        GCf_SalMinConstructii = num(3000);
        GCf_SalMinStudiiSuperioare = num(2350);
    };
    // 168 hours are 21 days, the whole norm of in2019, and the gross equals the general minimum.
    // Any top-up therefore comes from the type's own minimum: 3000 - 2080 = 920 for type 25 and
    // 2350 - 2080 = 270 for type 26.
    const QString in2019Fields = QStringLiteral("OreEfLuc=168, Salar=2080, SalBaza=2080, Brut=2080, CastigBrut=2080");
    // The net guarantee cases may end with a negative CiAsS, 190 - 265 = -75, and that is the
    // expected result, not something to cut to 0. Its days are not capped at the norm, unlike
    // those of the minimum base: with ZConc=2 it uses 22 of 20 days.
    const std::vector<Case> cases = {
        {"February 2018, 20 of 20 days, OUG3: the top-ups", 2018, 2, rules, "",
         // M = 20 x 1900 / 20. CiAsS 150; CAsS_OUG32018 = 10 % of 1900 - 150. CiCAS 375;
         // CAS_OUG32018 = 25 % of 1900 - 375.
         {{"BzCAsS_OUG32018", 400}, {"Baza_CiAsS", 1500}, {"CiAsS", 150}, {"CAsS_OUG32018", 40},
          {"BzCAS_OUG32018", 400}, {"Baza_CiCAS", 1500}, {"CiCAS", 375}, {"CAS_OUG32018", 100}}},
        {"the same without OUG3: the bases are raised", 2018, 2, noOug3, "",
         {{"BzCAsS_OUG32018", 0}, {"Baza_CiAsS", 1900}, {"CiAsS", 190}, {"CAsS_OUG32018", 0},
          {"BzCAS_OUG32018", 0}, {"Baza_CiCAS", 1900}, {"CiCAS", 475}, {"CAS_OUG32018", 0}}},
        {"work group 1: no top-up", 2018, 2, rules, "Grupa=1",
         {{"BzCAsS_OUG32018", 0}, {"Baza_CiAsS", 1500}, {"CAsS_OUG32018", 0}, {"BzCAS_OUG32018", 0},
          {"CAS_OUG32018", 0}}},
        {"work group 2: no top-up", 2018, 2, noOug3, "Grupa=2", {{"Baza_CiAsS", 1500}, {"Baza_CiCAS", 1500}}},
        {"excepted from the rule", 2018, 2, rules, "ExceptieOrd42017=1",
         {{"BzCAsS_OUG32018", 0}, {"BzCAS_OUG32018", 0}}},
        {"exempt from the health contribution: only the pension top-up", 2018, 2, rules, "ScutAsSA=1",
         {{"Baza_CiAsS", 0}, {"BzCAsS_OUG32018", 0}, {"CiAsS", 0}, {"BzCAS_OUG32018", 400}}},
        {"exempt from CAS: only the health top-up", 2018, 2, rules, "ScutCASA=1",
         {{"BzCAsS_OUG32018", 400}, {"BzCAS_OUG32018", 0}, {"Baza_CiCAS", 0}, {"CiCAS", 0}}},
        {"days above the norm are capped", 2018, 2, rules, "ZConc=2",
         // 20 + 2 days capped at 20: M = 1900, not 2090.
         {{"BzCAsS_OUG32018", 400}, {"BzCAS_OUG32018", 400}}},
        {"fewer days present lower the minimum", 2018, 2, rules, "OreEfLuc=120",
         // 15 days: M = 15 x 1900 / 20 = 1425 < 1500.
         {{"BzCAsS_OUG32018", 0}, {"BzCAS_OUG32018", 0}}},
        {"fewer days with leave days", 2018, 2, rules, "OreEfLuc=120, ZConc=2, ZEvFam=1",
         // 18 days: M = 1710.
         {{"BzCAsS_OUG32018", 210}, {"BzCAS_OUG32018", 210}}},
        {"piece-work in February 2018 counts overtime", 2018, 2,
         [rules] {
             rules();
             // Takes the hours from OreAcord and OreRegie; OreEfLuc is 0 here, so reading it would
             // give no days and no top-up at all. In February 2018 the 8 overtime hours add a day:
             // 18 x 1900 / 20 = 1710, and 1710 - 1500 = 210.
             GCf_CuAcoReg = Value(int16_t(1));
         },
         "OreEfLuc=0, OreAcord=120, OreRegie=16, OreSup0=8",
         // (120 + 16 + 8) / 8 = 18 days: M = 1710.
         {{"BzCAsS_OUG32018", 210}}},
        {"piece-work from March 2018 does not", 2018, 3,
         [rules] {
             rules();
             // Same record one month later: the overtime day no longer counts, and 17 days give
             // 1615, a gap of 115.
             GCf_CuAcoReg = Value(int16_t(1));
         },
         "OreEfLuc=0, OreAcord=120, OreRegie=16, OreSup0=8",
         // (120 + 16) / 8 = 17 days: M = 1615.
         {{"BzCAsS_OUG32018", 115}}},
        {"December 2017: no rule yet", 2017, 12, rules, "",
         {{"BzCAsS_OUG32018", 0}, {"Baza_CiAsS", 1500}, {"BzCAS_OUG32018", 0}, {"CAS_OUG32018", 0},
          {"CiCAS", 375}}},
        {"January 2020: no top-ups, the OUG8 correction still applies", 2020, 1,
         [rules] {
             rules();
             GCf_OUG8 = 1;
         },
         "zCAS_Oug82018=2",
         // CiCAS = RoundHalfUp(375 + 2 x 1095.85 / 20 x 0.105 = 386.506) - CAS_OUG32018 0.
         {{"BzCAsS_OUG32018", 0}, {"CAsS_OUG32018", 0}, {"BzCAS_OUG32018", 0}, {"CAS_OUG32018", 0},
          {"CiCAS", 387}}},
        {"February 2018 with OUG8: the correction less the transfer", 2018, 2,
         [rules] {
             rules();
             GCf_OUG8 = 1;
         },
         "zCAS_Oug82018=2",
         // c = 25 % of 1900 = 475; RoundHalfUp(475 + 11.506) = 487, less CAS_OUG32018 100.
         {{"CAS_OUG32018", 100}, {"CiCAS", 387}}},
        {"2019, type 25: the construction minimum", 2019, 1, in2019, in2019Fields + QStringLiteral(", TipAsigD112=25"),
         {{"BzCAsS_OUG32018", 920}, {"BzCAS_OUG32018", 920}}},
        {"2019, type 26: the minimum for higher education", 2019, 1, in2019,
         in2019Fields + QStringLiteral(", TipAsigD112=26"), {{"BzCAsS_OUG32018", 270}, {"BzCAS_OUG32018", 270}}},
        {"2019 without OUG114: the general minimum", 2019, 1,
         [in2019] {
             in2019();
             // The minimum of type 25 depends on this switch. Without it the general 2080 applies,
             // the gross equals it and nothing is added.
             GCf_OUG114 = 0;
         },
         in2019Fields + QStringLiteral(", TipAsigD112=25"), {{"BzCAsS_OUG32018", 0}, {"BzCAS_OUG32018", 0}}},
        {"2018 with OUG114: the general minimum before 2019", 2018, 12,
         [rules] {
             rules();
             GCf_OUG114 = 1;
             // Present but not used before 2019: the top-up of 400 comes from 1900 - 1500, where
             // the construction minimum would give 1500.
             GCf_SalMinConstructii = num(3000);
         },
         "TipAsigD112=25", {{"BzCAsS_OUG32018", 400}}},
        {"net guarantee of December 2017's net pay", 2018, 2, rules,
         "Brut=1900, CastigBrut=1900, SalarNet122017=1500, ScutImpA=1",
         // N = 20 x 1500 / 20; r = 1500 - (1900 - 475 - 190) = 265; CiAsS 190 - 265.
         {{"CAsSDed_OUG32018", 265}, {"CiAsS", -75}}},
        {"net guarantee counts days beyond the norm", 2018, 2, rules,
         "Brut=1900, CastigBrut=1900, SalarNet122017=1500, ScutImpA=1, ZConc=2",
         // E = 22: N = 1650; r = 1650 - 1235 = 415.
         {{"CAsSDed_OUG32018", 415}, {"CiAsS", -225}}},
        {"net guarantee not needed", 2018, 2, rules,
         "Brut=1900, CastigBrut=1900, SalarNet122017=1000, ScutImpA=1, CAsSDed_OUG32018=9",
         {{"CAsSDed_OUG32018", 0}, {"CiAsS", 190}}},
        {"net guarantee only for the tax-exempt", 2018, 2, rules,
         "Brut=1900, CastigBrut=1900, SalarNet122017=1500, ScutImpA=0", {{"CAsSDed_OUG32018", 0}}},
        {"net guarantee needs OUG3", 2018, 2, noOug3,
         "Brut=1900, CastigBrut=1900, SalarNet122017=1500, ScutImpA=1", {{"CAsSDed_OUG32018", 0}}},
    };
    // The whole stage is needed here, because the top-ups of the health and the pension side are
    // written by different steps of it and several cases compare both.
    runTable(cases, base, [](StageRun& r) { myModSF::ContributionStage(r.w); });
}

// ---- the facility split ----

TEST_F(ContribRulesTest, FacilitySplit) {
    // A base of 12000 lies 2000 above the ceiling of 10000. The eight split fields start at 9, a
    // value no case expects, so a field that is cleared can be told from one that is skipped.
    const QString base = QStringLiteral(
        "Norma=1, TipAsigD112=25, BenefFC=1, Baza_CiAsS=12000, CiAsS=1200, BzCAsS_OUG32018=0, CAsS_OUG32018=0, "
        "CAsSDed_OUG32018=0, Baza_CiCAS=12000, Bc_CiCASFB=0, CiCAS=3000, BzCAS_OUG32018=0, CAS_OUG32018=0, "
        "CuDeduceri=0, CfDedC=0, SumaDedCAS=0, SumaDedCASS=0, bzcas_cfc=9, cas_cfc=9, bzcas_ffc=9, cas_ffc=9, "
        "bzcass_cfc=9, cass_cfc=9, bzcass_ffc=9, cass_ffc=9");
    // The ceiling of 10000 separates the part of the base with the facility, the fields ending in
    // cfc, from the part without it, those ending in ffc.
    auto facility = [] {
        GCf_BenefConstructii = num(1);
        GCf_OUG114 = 1;
        GCf_SalMaxConstructii = num(10000);
    };
    // In the first case the pension is 2125 + 500 = 2625 instead of 3000. The health contribution
    // of codes 1 and 3 moves to CAsSDed_OUG32018 first and only the part above the ceiling comes
    // back: 1200 becomes 1000 there and 200 in CiAsS. BenefFC chooses which of the two sides is
    // split: both for 1, health alone for 3, none for 2.
    const std::vector<Case> cases = {
        {"August 2019, code 1, above the ceiling", 2019, 8, facility, "",
         // Step 1 moves 1200 to CAsSDed; health 10 % of 10000 and of 2000; pension 21.25 % of
         // 10000 and 25 % of 2000.
         {{"bzcass_cfc", 10000}, {"cass_cfc", 1000}, {"bzcass_ffc", 2000}, {"cass_ffc", 200},
          {"Baza_CiAsS", 12000}, {"CiAsS", 200}, {"CAsSDed_OUG32018", 1000}, {"bzcas_cfc", 10000},
          {"cas_cfc", 2125}, {"bzcas_ffc", 2000}, {"cas_ffc", 500}, {"Baza_CiCAS", 12000}, {"CiCAS", 2625}}},
        {"a base equal to the ceiling is not split", 2019, 8, facility,
         "Baza_CiAsS=10000, CiAsS=1000, Baza_CiCAS=10000, CiCAS=2125",
         {{"bzcass_cfc", 10000}, {"cass_cfc", 1000}, {"bzcass_ffc", 0}, {"cass_ffc", 0}, {"CiAsS", 0},
          {"CAsSDed_OUG32018", 1000}, {"bzcas_cfc", 10000}, {"cas_cfc", 2125}, {"bzcas_ffc", 0}, {"cas_ffc", 0},
          {"CiCAS", 2125}}},
        {"code 3: the health split, the pension without the facility", 2019, 8, facility, "BenefFC=3",
         {{"bzcass_cfc", 10000}, {"cass_ffc", 200}, {"CiAsS", 200}, {"bzcas_cfc", 0}, {"cas_cfc", 0},
          {"bzcas_ffc", 12000}, {"cas_ffc", 3000}, {"CiCAS", 3000}}},
        {"code 2: without the facility", 2019, 8, facility, "BenefFC=2",
         {{"bzcass_cfc", 0}, {"cass_cfc", 0}, {"bzcass_ffc", 12000}, {"cass_ffc", 1200}, {"CiAsS", 1200},
          {"CAsSDed_OUG32018", 0}, {"bzcas_ffc", 12000}, {"cas_ffc", 3000}}},
        {"July 2019: only type 25 gets the split", 2019, 7, facility, "TipAsigD112=48",
         // Step 1 still moves the health contribution of code 1.
         {{"CAsSDed_OUG32018", 1200}, {"CiAsS", 0}, {"bzcass_ffc", 12000}, {"cass_ffc", 0}, {"bzcass_cfc", 0},
          {"bzcas_ffc", 12000}, {"cas_ffc", 3000}, {"bzcas_cfc", 0}}},
        {"July 2019, type 25", 2019, 7, facility, "",
         {{"bzcass_cfc", 10000}, {"bzcas_cfc", 10000}, {"cas_cfc", 2125}}},
        {"from August 2019 type 48 as well", 2019, 8, facility, "TipAsigD112=48",
         {{"bzcass_cfc", 10000}, {"bzcas_cfc", 10000}, {"CiCAS", 2625}}},
        {"from August 2019 another type: without", 2019, 8, facility, "TipAsigD112=1",
         {{"bzcass_cfc", 0}, {"bzcass_ffc", 12000}, {"bzcas_cfc", 0}, {"bzcas_ffc", 12000}}},
        {"the 2018 top-up counts in the test, not in the split", 2019, 8, facility,
         "Baza_CiCAS=9900, BzCAS_OUG32018=200, CAS_OUG32018=50, CiCAS=2104",
         // 9900 + 200 > 10000: bzcas_ffc = 9900 - 10000 = -100, 25 % of it -25.
         {{"bzcas_cfc", 10000}, {"cas_cfc", 2125}, {"bzcas_ffc", -100}, {"cas_ffc", -25}, {"Baza_CiCAS", 9900},
          {"CiCAS", 2100}, {"BzCAS_OUG32018", 0}, {"CAS_OUG32018", 0}}},
        {"below the ceiling with the 2018 top-up", 2019, 8, facility,
         "Baza_CiCAS=9000, BzCAS_OUG32018=200, CAS_OUG32018=50, CiCAS=1912",
         {{"bzcas_cfc", 9000}, {"cas_cfc", 1962}, {"bzcas_ffc", 0}}},
        {"the deduction coefficient raised to 1", 2019, 8, facility, "CuDeduceri=1, CfDedC=0.5", {{"CfDedC", 1}}},
        {"before 2019 the split fields only cleared", 2018, 12, facility, "",
         {{"bzcass_cfc", 0}, {"bzcas_ffc", 0}, {"CiAsS", 1200}, {"CAsSDed_OUG32018", 0}}},
        {"without OUG114 the split fields only cleared", 2019, 8,
         [facility] {
             facility();
             // The fields are still cleared from 9 to 0 but the contributions keep their 1200 and
             // 3000. Clearing comes before the test of the rule, so old split figures cannot
             // remain in the record.
             GCf_OUG114 = 0;
         },
         "", {{"bzcass_cfc", 0}, {"cass_ffc", 0}, {"CiAsS", 1200}, {"CiCAS", 3000}}},
    };
    // Calls the variant directly, whatever the month, so the case from 2018 reaches it too and
    // shows what it does outside its period.
    runTable(cases, base,
             [](StageRun& r) { myModSF::kCalcConstructiiAgricultura(r.w.rec, r.w.rec2, r.w.recExt, r.w.p); });

    // The later variant treats the same base differently. The deductions come off first and
    // Baza_CiCAS itself is lowered, 12000 to 11500, where the earlier one leaves it. The health
    // side has no split any more: all of it goes to the ffc fields, and CAsSDed is added back only
    // for an employee of the facility's types.
    const std::vector<Case> from202311 = {
        {"December 2023, code 1, above the ceiling, net of the deductions", 2023, 12, facility,
         "SumaDedCAS=200, SumaDedCASS=100, LeiHranaDedLC=300",
         // B = 12000 - 200 - 300 = 11500; C' = 10000; 21.25 % of 10000; 25 % of 1500.
         // Health: 12000 - 100 - 300, 1200 + 0 + 0.
         {{"bzcas_cfc", 10000}, {"cas_cfc", 2125}, {"bzcas_ffc", 1500}, {"cas_ffc", 375}, {"Baza_CiCAS", 11500},
          {"CiCAS", 2500}, {"bzcass_ffc", 11600}, {"cass_ffc", 1200}, {"bzcass_cfc", 0}, {"cass_cfc", 0},
          {"Baza_CiAsS", 12000}, {"CiAsS", 1200}}},
        {"half norm with an odd ceiling: C' rounded", 2023, 12,
         [facility] {
             facility();
             // An odd ceiling makes the half-norm limit end in .5. The limit is rounded before the
             // base is divided, so the parts are whole and still add up: 5001 + 999 = 6000, and
             // 1063 + 250 = 1313.
             GCf_SalMaxConstructii = num(10001);
         },
         "Norma=0.5, Baza_CiCAS=6000",
         // 0.5 x 10001 = 5000.5: C' = 5001; 21.25 % of 5001 = 1062.71; 25 % of 999 = 249.75.
         {{"bzcas_cfc", 5001}, {"cas_cfc", 1063}, {"bzcas_ffc", 999}, {"cas_ffc", 250}, {"CiCAS", 1313}}},
        {"below the ceiling", 2023, 12, facility, "Baza_CiCAS=8000, CiCAS=1700, CAS_OUG32018=0",
         {{"bzcas_cfc", 8000}, {"cas_cfc", 1700}, {"bzcas_ffc", 0}, {"cas_ffc", 0}}},
        {"code 3: no pension split, the health adds CAsSDed", 2023, 12, facility,
         "BenefFC=3, CAsSDed_OUG32018=50",
         {{"bzcas_cfc", 0}, {"bzcas_ffc", 12000}, {"cas_ffc", 3000}, {"bzcass_ffc", 12000}, {"cass_ffc", 1250}}},
        {"another type: CAsSDed not added", 2023, 12, facility, "TipAsigD112=1, CAsSDed_OUG32018=50",
         {{"bzcas_cfc", 0}, {"bzcas_ffc", 12000}, {"cass_ffc", 1200}}},
        {"code 2 in agriculture", 2023, 12,
         [facility] {
             facility();
             GCf_BenefConstructii = num(2);
         },
         "BenefFC=2, TipAsigD112=48", {{"bzcas_cfc", 0}, {"bzcas_ffc", 12000}, {"cas_ffc", 3000}}},
    };
    // The table's base is shared with the earlier variant, so a difference between the two result
    // sets comes from the rules and the month, not from the record.
    runTable(from202311, base, [](StageRun& r) {
        myModSF::kCalcConstructiiAgricultura_202311(r.w.rec, r.w.rec2, r.w.recExt, r.w.p);
    });
}

// The selection of variants has to skip both when the employer has no facility, even for an
// employee whose record still carries BenefFC=1 and type 25.
TEST_F(ContribRulesTest, NeitherFacilityVariantRunsWithoutTheFacility) {
    // December of each year, so that the month falls once in the period of each variant: the one
    // tested with August 2019 and the one tested with December 2023.
    for (int year : {2019, 2023}) {
        SCOPED_TRACE(year);
        neutral();
        taxtest::month(year, 12);
        auto rec = row(kM);
        set(rec, QStringLiteral("BenefFC=1, TipAsigD112=25, Baza_CiCAS=12000, bzcas_cfc=9, bzcass_ffc=9"));
        // Built with an explicit 23, unlike the runs above, because RuleVariants is called here
        // and not the contribution stage.
        StageRun run(rec, 23);
        myModSF::RuleVariants(run.w);
        EXPECT_TRUE(run.out.failures.empty()) << failures(run.out).toStdString();
        // Still 9 and not 0. The variants clear the split fields even when they compute nothing,
        // so an untouched 9 proves that neither was entered.
        EXPECT_DOUBLE_EQ(value(rec, "bzcas_cfc"), 9);
        EXPECT_DOUBLE_EQ(value(rec, "bzcass_ffc"), 9);
    }
}

// ---- the minimum-base rule of 2022 ----

TEST_F(ContribRulesTest, MinimumBaseOf2022) {
    // August 2022: 22 working days (weekends and the 15th free); January 2023: 20.
    calendar(2022, 8, {6, 7, 13, 14, 15, 20, 21, 27, 28});
    // 31 days less these 11 leave 20, equal to GCf_ZiNorm in rule2023; a full month then gives the
    // whole minimum, 20 x 3000 / 20. Both calendars are set once, ahead of the loop, and the cases
    // rely on them throughout.
    calendar(2023, 1, {1, 2, 7, 8, 14, 15, 21, 22, 24, 28, 29});
    // Pay of 2000, below both minimums. The four result fields start at 9, so the cases that
    // expect no top-up also prove that the fields are cleared.
    const QString base = QStringLiteral(
        "Baza_CiCAS=2000, Baza_CiAsS=2000, LB_BCCiAsS=0, SumaDedCAS=0, Grupa=3, ScutCASA=0, ScutAsSA=0, BenefFC=0, "
        "ExceptieOrd162022=0, BzCAS_ORD162022=9, CAS_ORD162022=9, BzCASS_ORD162022=9, CASS_ORD162022=9");
    auto rule = [] {
        GCf_Ord16Din2022 = 1;
        GCf_SalMin = Value(lei(2550));
        // Divisor of the proration. It has to match the working days of the calendar above,
        // otherwise an employee present all month would get more or less than the full 2550.
        GCf_ZiNorm = 22;
    };
    auto rule2023 = [] {
        GCf_Ord16Din2022 = 1;
        GCf_SalMin = Value(lei(3000));
        // The configured amount is not the employee's own: the first case of 2023 has SumaDedCAS 0
        // in the record and is measured against the full 3000. Only the exclusive option subtracts
        // this 200 for everyone.
        GCf_SumaDedCAS = lei(200);
        GCf_ZiNorm = 20;
    };
    using E = std::vector<std::pair<const char*, double>>;
    // The order is pension base, pension contribution, health base, health contribution. The pairs
    // are independent: work group 1 or an exemption clears one and leaves the other.
    auto four = [](double bzCas, double cas, double bzCass, double cass) {
        return E{{"BzCAS_ORD162022", bzCas}, {"CAS_ORD162022", cas}, {"BzCASS_ORD162022", bzCass},
                 {"CASS_ORD162022", cass}};
    };
    // Each contribution is the difference of two rounded figures, not the rounded rate of the gap.
    // For a gap of 1 the pension gives 638 - 637 = 1 and the health 255 - 255 = 0, so a top-up
    // base can stand beside a contribution of 0.
    const std::vector<Case> cases = {
        {"August 2022, a full month of active contract", 2022, 8, rule, "",
         // 22 days x 2550 / 22; pension 25 % of 2550 (637.5 -> 638) - 25 % of 2000; health 255 - 200.
         four(550, 138, 550, 55)},
        {"July 2022: the four at 0", 2022, 7, rule, "", four(0, 0, 0, 0)},
        {"without the ordinance", 2022, 8,
         [rule] {
             rule();
             GCf_Ord16Din2022 = 0;
         },
         "", four(0, 0, 0, 0)},
        {"excepted", 2022, 8, rule, "ExceptieOrd162022=1", four(0, 0, 0, 0)},
        {"work group 1: the health top-up only", 2022, 8, rule, "Grupa=1", four(0, 0, 550, 55)},
        {"a facility code: none", 2022, 8, rule, "BenefFC=2", four(0, 0, 0, 0)},
        {"exempt from CAS", 2022, 8, rule, "ScutCASA=1", four(0, 0, 550, 55)},
        {"exempt from CASS", 2022, 8, rule, "ScutAsSA=1", four(550, 138, 0, 0)},
        {"bases equal to the minimum: none", 2022, 8, rule, "Baza_CiCAS=2550, Baza_CiAsS=2550", four(0, 0, 0, 0)},
        {"one unit below", 2022, 8, rule, "Baza_CiCAS=2549, Baza_CiAsS=2549",
         // 637.5 -> 638 less 637.25 -> 637; 255 less 254.9 -> 255.
         four(1, 1, 1, 0)},
        {"the sick pay of the health base is left out", 2022, 8, rule, "LB_BCCiAsS=300, Baza_CiAsS=2300",
         four(550, 138, 550, 55)},
        {"SumaDedCAS and the deductible benefits come off both bases", 2022, 8, rule,
         "SumaDedCAS=50, LeiHranaDedLC=100",
         // Both bases 2000 - 150 = 1850; the untaxed 50 is out of the minimum too:
         // 2550 - 50 = 2500, missing 650; 625 - 462.5 (463) = 162; 250 - 185 = 65.
         four(650, 162, 650, 65)},
        {"January 2023: the minimum wage", 2023, 1, rule2023, "", four(1000, 250, 1000, 100)},
        // A minimum-wage employee with his untaxed 200: bases 3000 - 200 = 2800, the
        // minimum 3000 - 200 = 2800: nothing is missing, no contribution on the 200.
        {"January 2023: the minimum wage with its untaxed part", 2023, 1, rule2023,
         "Baza_CiCAS=3000, Baza_CiAsS=3000, SumaDedCAS=200", four(0, 0, 0, 0)},
        // Paid 2700, below the minimum, with no untaxed part: 300 missing; 750 - 675 =
        // 75; 300 - 270 = 30.
        {"January 2023: below the minimum wage", 2023, 1, rule2023, "Baza_CiCAS=2700, Baza_CiAsS=2700",
         four(300, 75, 300, 30)},
        {"January 2023, exclusive: the minimum less GCf_SumaDedCAS", 2023, 1,
         [rule2023] {
             rule2023();
             // Lowers the minimum to 3000 - 200 = 2800 although the record has no deduction: the
             // gap is 800, with 200 for the pension and 80 for the health side.
             GCf_OUG168ORD16_exclusive = num(1);
         },
         "", four(800, 200, 800, 80)},
    };
    runTable(cases, base,
             [](StageRun& r) { myModSF::kCalcOrd16Din2022(r.w.rec, r.w.rec2, r.w.recExt, r.w.p); });
}

// Shows that the minimum follows the days of active contract in the month and not the hours
// worked, which these records do not set.
TEST_F(ContribRulesTest, MinimumBaseOf2022ProratedByTheActiveDaysAndOffWithoutThem) {
    calendar(2022, 8, {6, 7, 13, 14, 15, 20, 21, 27, 28});
    GCf_Ord16Din2022 = 1;
    GCf_SalMin = Value(lei(2550));
    GCf_ZiNorm = 22;
    taxtest::month(2022, 8);
    const QString fields = QStringLiteral("Baza_CiCAS=1000, Baza_CiAsS=1000, Grupa=3");
    {
        SCOPED_TRACE("hired on the 16th: 12 working days");
        // The hiring date comes from pPerson, so it is changed in the database and not in the
        // record. From the 16th to the 31st there are 16 days, less the free 20, 21, 27 and 28:
        // 12.
        exec(QStringLiteral("UPDATE pPerson SET DataUnit='2022-08-16' WHERE Cod_Unit=1 AND Marca=%1").arg(kM));
        // A new record for each block, so the top-ups computed in one are not carried into the
        // other.
        auto rec = row(kM);
        set(rec, fields);
        // The rule takes three records; one that holds all the columns can stand for all three,
        // and the results are then read from that one.
        myModSF::kCalcOrd16Din2022(rec, rec, rec, MonthParams::Current());
        // 12 x 2550 / 22 = 1390.91 -> 1391.
        EXPECT_DOUBLE_EQ(value(rec, "BzCAS_ORD162022"), 391);
        // The same 1391 - 1000 as for the pension, since neither base has anything taken off.
        EXPECT_DOUBLE_EQ(value(rec, "BzCASS_ORD162022"), 391);
        // 25 % of 1391 = 347.75 -> 348, less 250; 139.1 -> 139, less 100.
        EXPECT_DOUBLE_EQ(value(rec, "CAS_ORD162022"), 98);
        EXPECT_DOUBLE_EQ(value(rec, "CASS_ORD162022"), 39);
    }
    {
        SCOPED_TRACE("hired after the month: 0 days, no top-up");
        // A date after the end of August gives 0 active days. The minimum is then 0, below the
        // base of 1000, and the difference must not turn into a negative top-up.
        exec(QStringLiteral("UPDATE pPerson SET DataUnit='2022-09-01' WHERE Cod_Unit=1 AND Marca=%1").arg(kM));
        auto rec = row(kM);
        set(rec, fields);
        myModSF::kCalcOrd16Din2022(rec, rec, rec, MonthParams::Current());
        EXPECT_DOUBLE_EQ(value(rec, "BzCAS_ORD162022"), 0);
        EXPECT_DOUBLE_EQ(value(rec, "BzCASS_ORD162022"), 0);
    }
}

// The trace texts and their order are fixed by this test; rewording a trace line in the rule means
// changing the list here as well.
TEST_F(ContribRulesTest, MinimumBaseOf2022TracesAtTheDebugLevelOnly) {
    calendar(2022, 8, {6, 7, 13, 14, 15, 20, 21, 27, 28});
    GCf_Ord16Din2022 = 1;
    GCf_SalMin = Value(lei(2550));
    GCf_ZiNorm = 22;
    taxtest::month(2022, 8);
    auto& logger = corvalt::host::GlobalLogger();
    // The logger is global and shared with the other tests, so its level is kept here and put back
    // at the end.
    const int level = logger.LogLevel();
    // Level 0 lets the debug lines through and level 1 holds them back. The calculation is the
    // same in both passes.
    for (int l : {0, 1}) {
        SCOPED_TRACE(l);
        // Needed in each pass: the second one expects no lines at all, so those of the first must
        // not be found in its trace.
        traceOn();
        logger.setLogLevel(l);
        auto rec = row(kM);
        set(rec, QStringLiteral("Baza_CiCAS=2000, Baza_CiAsS=2000, Grupa=3"));
        myModSF::kCalcOrd16Din2022(rec, rec, rec, MonthParams::Current());
        // Takes the rule's own lines and the day-count query together, so that at level 1 neither
        // of them may appear.
        const QStringList ours = trace().filter(QStringLiteral("kCalcOrd16Din2022:")) +
                                 trace().filter(QStringLiteral("Corvalt_ZileContractActiv"));
        if (l == 1) {
            EXPECT_TRUE(ours.isEmpty()) << ours.join(QLatin1Char('\n')).toStdString();
            // The full list below is expected at level 0 only.
            continue;
        }
        // 24272 is 2022 x 12 + 8, the month as one running number. The days are read twice, once
        // per contribution, and stand before the base on the pension side and after it on the
        // health side. The spacing and letter case are part of the comparison.
        const QStringList expected = {
            QStringLiteral("kCalcOrd16Din2022: GCf_A_s * 12 + GCf_L_s 24272"),
            QStringLiteral("kCalcOrd16Din2022: Ordonanta16din2022 1"),
            QStringLiteral("kCalcOrd16Din2022: ExceptieOrd162022  0"),
            QStringLiteral("kCalcOrd16Din2022: iZile 22"),
            QStringLiteral("kCalcOrd16Din2022: bazaCAS 2000"),
            QStringLiteral("kCalcOrd16Din2022: BzCAS_ORD162022 550"),
            QStringLiteral("kCalcOrd16Din2022: CAS_ORD162022 138"),
            QStringLiteral("kCalcOrd16Din2022: bazaCAS 2000"),
            QStringLiteral("kCalcOrd16Din2022: iZile 22"),
            QStringLiteral("kCalcOrd16Din2022: BzCASs_ORD162022 550"),
            QStringLiteral("kCalcOrd16Din2022: CASs_ORD162022 55"),
        };
        const QStringList got = trace().filter(QStringLiteral("kCalcOrd16Din2022:"));
        // Compares the whole list, so an extra line, a lost one or a changed order fails, and the
        // lines received are printed.
        EXPECT_EQ(got, expected) << got.join(QLatin1Char('\n')).toStdString();
        // Two queries, alike except for the last argument, 1 and then 2. Reusing the first count
        // for both contributions would drop the second line and fail here.
        EXPECT_EQ(trace().filter(QStringLiteral("as zile")),
                 (QStringList{QStringLiteral("select dbo.Corvalt_ZileContractActiv(1, 2022, 8,1, 1) as zile "),
                               QStringLiteral("select dbo.Corvalt_ZileContractActiv(1, 2022, 8,1, 2) as zile ")}));
    }
    // The checks in the loop are EXPECTs, so a wrong trace does not leave the test early and this
    // line still restores the level for the tests that follow.
    logger.setLogLevel(level);
}

}  // namespace

}  // namespace corvalt::payrun

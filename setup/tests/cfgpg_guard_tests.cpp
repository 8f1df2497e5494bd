// The guard-hours base formula: the working text as the base, divisor and row
// choices edit it, and the stored form the save rebuilds from it.
#include <gtest/gtest.h>

#include <functional>

#include "setup/CfgPGGuard.h"

namespace corvalt::setup {

using namespace setup::cfgpg;

namespace {

// Components 2 (a percentage component) and 5, bonus 3; component 1 and bonus 1 too.
GuardSlots unitSlots() {
    // Slots count from zero while the terms in the formula count from one, so index 0 stands for
    // Indemn1 and index 9 for Indemn10.
    GuardSlots s;
    for (int i : {0, 1, 4, 9}) s.componentActive[size_t(i)] = true;
    // Of the active components, just the second may appear as a percentage: ProcInd2 survives a
    // save, while ProcInd5 is dropped although slot 4 is active.
    s.componentPercent[1] = true;
    // Bonuses 1 and 3 are active, so Spor2 in a working text is dropped on saving.
    for (int i : {0, 2}) s.bonusActive[size_t(i)] = true;
    return s;
}

struct BuildCase {
    const char* name;
    // Called inside the test body, so the edit functions run there and not while the suite is
    // being registered.
    std::function<QString()> working;  // the working text the clerk's choices leave
    bool guardOn;
    const char* stored;
};

class GuardBuildTest : public ::testing::TestWithParam<BuildCase> {};

TEST_P(GuardBuildTest, SaveRebuildsTheStoredForm) {
    const BuildCase& c = GetParam();
    EXPECT_EQ(BuildGuardBase(c.working(), c.guardOn, unitSlots()).toStdString(), c.stored);
}

// The name of each case becomes part of its test name, so it must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Formulas, GuardBuildTest,
    ::testing::Values(
        BuildCase{"SalaryWithPercentAmountAndBonus",
                  [] {
                      // Base 2 writes the Salar term and base 1 the SalBaza term; the later calls
                      // edit the text this one returns.
                      QString t = ApplyBaseChoice(QString(), 2);
                      t = TickPercent(t, 1, true);  // component 2 by percentage
                      t = TickAmount(t, 4, true);   // component 5 by amount
                      t += QStringLiteral("+Spor3");
                      // Divisor 2 stands for /OMed and 1 for /OLun. The rebuild moves the
                      // percentage into the factor after Salar, as ProcInd2/100, and puts the
                      // amounts behind it.
                      return ApplyDivisorChoice(t, 2);
                  },
                  true, "[Salar*(1+ProcInd2/100)+Indemn5+Spor3]/OMed"},
        BuildCase{"SalaryAlone", [] { return ApplyBaseChoice(QString(), 2); }, true, "[Salar*(1)]"},
        BuildCase{"GuardOff", [] { return QStringLiteral("[SalBaza]+Spor1/OLun"); }, false, ""},
        BuildCase{"DivisorOnly",
                  [] { return ApplyDivisorChoice(ApplyBaseChoice(QStringLiteral("Salar"), 0), 1); }, true,
                  "/OLun"},
        BuildCase{"DivisorChosenTwice",
                  [] { return ApplyDivisorChoice(ApplyDivisorChoice(QStringLiteral("[SalBaza"), 1), 1); },
                  true, "[SalBaza]/OLun"},
        BuildCase{
            "SalaryToBaseSalaryKeepsBonuses",
            [] { return ApplyBaseChoice(QStringLiteral("[Salar*(1+ProcInd2/100)+Indemn5+Spor3]/OMed"), 1); },
            true, "[SalBaza]+Spor3/OMed"},
        BuildCase{"InactiveSlotsAndNonPercentComponentsDrop",
                  [] { return QStringLiteral("Salar+ProcInd5+Indemn7+Spor2+Indemn1"); }, true,
                  "[Salar*(1)+Indemn1]"},
        BuildCase{"PercentWinsOverAmountOfTheSameComponent",
                  [] { return QStringLiteral("Salar+ProcInd2+Indemn2"); }, true, "[Salar*(1+ProcInd2/100)]"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GuardFormulaTest, StoredFormulaShowsItsBaseAndDivisor) {
    const struct {
        // The third formula is in lower case and still gives 1 and 1, so letter case does not
        // matter when a stored formula is read.
        const char* formula;
        int base;
        int divisor;
    } cases[] = {{"[Salar*(1+ProcInd2/100)+Indemn5+Spor3]/OMed", 2, 2},
                 {"[SalBaza]+Spor1/OLun", 1, 0},  // "/OLun" after a term, not after "]"
                 {"[salbaza]/olun", 1, 1},
                 {"/OLun", 0, 0},
                 {"", 0, 0}};
    for (const auto& c : cases) {
        // The second argument picks the answer: 0 asks for the base, 1 for the divisor.
        EXPECT_EQ(GuardBaseChoice(QLatin1String(c.formula), 0), c.base) << c.formula;
        EXPECT_EQ(GuardBaseChoice(QLatin1String(c.formula), 1), c.divisor) << c.formula;
    }
}

TEST(GuardFormulaTest, NumberedTermsAreNotTakenForLongerNumbers) {
    const QString text = QStringLiteral("[Salar*(1)+Indemn10]");
    // Indemn1 is the beginning of Indemn10, so a plain substring search would find it here.
    EXPECT_FALSE(HasTerm(text, QStringLiteral("Indemn1")));
    EXPECT_TRUE(HasTerm(text, QStringLiteral("indemn10")));
    // Ticking and clearing component 1 leaves component 10 as it was.
    EXPECT_EQ(TickAmount(TickAmount(text, 0, true), 0, false), text);
}

TEST(GuardFormulaTest, AmountAndPercentageOfARowExcludeEachOther) {
    // Row 1 is component 2; ticking one form replaces the other instead of adding to it.
    EXPECT_EQ(TickAmount(QStringLiteral("Salar+ProcInd2"), 1, true), QStringLiteral("Salar+Indemn2"));
    EXPECT_EQ(TickPercent(QStringLiteral("Salar+Indemn2"), 1, true), QStringLiteral("Salar+ProcInd2"));
    // A term already present is not added twice.
    EXPECT_EQ(TickAmount(QStringLiteral(" Salar+Indemn2 "), 1, true), QStringLiteral(" Salar+Indemn2 "));
    // Rows 10 to 19 are the bonuses 1 to 10.
    EXPECT_EQ(AmountTerm(12), QStringLiteral("+Spor3"));
    // Bonus rows start at 10, so 12 - 10 = 2, the zero-based slot of Spor3.
    EXPECT_EQ(RowSlot(12), 2);
    EXPECT_EQ(TickAmount(QStringLiteral("[SalBaza"), 10, true), QStringLiteral("[SalBaza+Spor1"));
}

}  // namespace

}  // namespace corvalt::setup

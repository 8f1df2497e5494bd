// The general helpers and the failure record.
#include <gtest/gtest.h>

#include <limits>

#include "pay/myModSF.h"
#include "shell/tests/ShellTestSupport.h"

namespace corvalt::pay {

namespace {

using myModSF::LastFailure;

// Divides a salary by a number of hours and checks the answer through three channels: the returned
// double, the boxes and log entries the host records, and the failure record read with
// LastFailure. Hours of zero or less and an overflowing quotient give 0.0 and leave a record. A
// successful call clears that record, so a test must read it straight after the call it belongs
// to.
class HelpersTest : public HostTest {};

TEST_F(HelpersTest, HourlyRateDividesInDouble) {
    EXPECT_EQ(myModSF::kTarifPeOra(3000, 168, 0), 17.857142857142858);
    // Exact equality needs a division in double. A float quotient keeps about seven digits and
    // would miss 17.857142857142858.
    EXPECT_EQ(myModSF::kTarifPeOra(3000, 168, 0), 3000.0 / 168.0);
    EXPECT_EQ(myModSF::kTarifPeOra(0, 8, -1), 0.0);
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_FALSE(LastFailure());
}

TEST_F(HelpersTest, HourlyRateOfNoHoursIsZeroWithTheBoxOnlyWhenAsked) {
    struct Case {
        float hours;
        int16_t showMsg;
        bool box;
    };
    // Of the values tried here, -1 brings the box while 0 and 1 do not, so the flag is not a plain
    // test for non-zero.
    for (const Case& c : {Case{0, -1, true}, Case{0, 0, false}, Case{-8, -1, true}, Case{-8, 1, false}}) {
        SCOPED_TRACE(c.hours);
        host.clear();
        EXPECT_EQ(myModSF::kTarifPeOra(3000, c.hours, c.showMsg), 0.0);
        ASSERT_EQ(host.boxes.size(), c.box ? 1u : 0u);
        if (c.box) {
            EXPECT_EQ(
                host.boxes[0].text,
                QStringLiteral("Numarul de ore de calcul trebuie sa fie pozitiv ...\r\rEroare tarif orar"));
            EXPECT_EQ(host.boxes[0].title, QStringLiteral("Corvalt"));
            EXPECT_EQ(host.boxes[0].flags, 16);
        }
        EXPECT_TRUE(host.logs.empty());
        ASSERT_TRUE(LastFailure());
        EXPECT_EQ(LastFailure()->function, QStringLiteral("kTarifPeOra"));
    }
}

TEST_F(HelpersTest, HourlyRateOverflowIsLoggedAndBoxedWhateverShowMsg) {
    // Halving the divisor doubles the largest double, which no longer fits. The flag is 0 here,
    // yet the box still comes.
    EXPECT_EQ(myModSF::kTarifPeOra(std::numeric_limits<double>::max(), 0.5f, 0), 0.0);
    ASSERT_EQ(host.logs.size(), 1u);
    EXPECT_EQ(host.logs[0].level, HostServices::LogError);
    EXPECT_EQ(host.logs[0].message, QStringLiteral("[Eroare - 6]Overflow"));
    EXPECT_TRUE(
        host.logs[0].context.startsWith(QStringLiteral(" - SalarBaza=1.79769313486232e+308OreCalcul=0.5")));
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, QStringLiteral("Depasire la calculul tarifarului orar sau eroare netratata "
                                                 "...\r\rEroare tarif orar"));
    EXPECT_EQ(host.boxes[0].flags, 16);
    ASSERT_TRUE(LastFailure());
    EXPECT_EQ(LastFailure()->number, 6);
    EXPECT_EQ(LastFailure()->description, QStringLiteral("Overflow"));
}

// The record of a failure lasts until the next call, which clears it when it succeeds.
TEST_F(HelpersTest, AFailureRecordIsClearedByTheNextSuccessfulCall) {
    // With the flag at 0 no box is asked for, but the record is written all the same.
    myModSF::kTarifPeOra(3000, 0, 0);
    ASSERT_TRUE(LastFailure());
    EXPECT_EQ(LastFailure()->function, QStringLiteral("kTarifPeOra"));
    EXPECT_EQ(LastFailure()->number, 5);
    EXPECT_EQ(LastFailure()->description,
              QStringLiteral("Numarul de ore de calcul trebuie sa fie pozitiv ..."));
    myModSF::kTarifPeOra(3000, 168, 0);
    EXPECT_FALSE(LastFailure());
}

}  // namespace

}  // namespace corvalt::pay

// The server's date and time (Dialect::ServerNow) and the test support's fixed clock.
#include <gtest/gtest.h>

#include <cmath>

#include "data/Dialect.h"
#include "data/testing/ServerClock.h"
#include "data/tests/recordset_fixture.h"

namespace stravon {

namespace {

using corvalt::Date;
using rstest::DbTest;
using stravon::Dialect::ServerNow;
using stravon::testing::FixedServerNow;

using ServerNowTest = DbTest;

TEST_F(ServerNowTest, TheServerGivesItsDateAndTimeToTheSecond) {
    const Date now = ServerNow(*conn);
    // The test's server runs on this machine; its zone may differ from ours by hours.
    EXPECT_LT(std::abs(now.serial() - Date::now().serial()), 1.0) << now.toIsoDateTime().toStdString();
    Date read;
    ASSERT_TRUE(Date::fromIso(now.toIsoDateTime(), read));
    EXPECT_EQ(read, now);  // no fraction of a second
}

TEST_F(ServerNowTest, AFixedClockAnswersWhileItLivesAndTheEarlierOneComesBack) {
    const Date first = Date::fromYmdHms(2024, 5, 31, 23, 59, 59);
    const Date second = Date::fromYmdHms(2024, 6, 1, 8, 0, 0);
    {
        FixedServerNow clock(first);
        EXPECT_EQ(ServerNow(*conn), first);
        {
            FixedServerNow inner(second);
            EXPECT_EQ(ServerNow(*conn), second);
        }
        EXPECT_EQ(ServerNow(*conn), first);
        clock.set(second);
        EXPECT_EQ(ServerNow(*conn), second);
    }
    EXPECT_NE(ServerNow(*conn), second);
}

TEST_F(ServerNowTest, AClosedConnectionRaises4002EvenWithAFixedClock) {
    FixedServerNow clock(Date::fromYmd(2024, 1, 1));
    conn->CloseConnection();
    EXPECT_EQ(errorOf([&] { ServerNow(*conn); }).number(), 4002);
}

}  // namespace

}  // namespace stravon

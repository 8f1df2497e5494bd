// The amount lists in a host session: the busy flag and the status line that the
// host shows.
#include <functional>

#include "lists/statements/AmountLists.h"
#include "lists/statements/modLsStPl.h"
#include "lists/testing/ListKit.h"
#include "lists/tests/lists_support.h"

namespace corvalt::lists::amountshostedtest {
namespace {

// Runs the list of negative rests to pay directly in a host session, once with nobody to list and
// once with a table renamed so that the statement fails. Both ways out must leave the busy flag
// down, with no preview and no box; only the failure may leave an error in the log. The cases
// share one window and one database, and the rename is not undone, so the refused statement has to
// come last.
class AmountsHostedTest : public liststest::HostedListTest {};

TEST_F(AmountsHostedTest, TheNegativeRestToPayListLowersTheBusyFlagOnEveryWayOut) {
    run();
    ASSERT_TRUE(window);
    struct Case {
        const char* name;
        std::function<void()> before;
        const char* status;  // null: not looked at
        bool logged;
    };
    const Case cases[] = {
        {"nobody with a negative rest to pay", [] {}, "Nu exista inregistrari pentru conditiile date...", false},
        {"a statement the database refuses",
         [] { DBConn->Execute(QStringLiteral("ALTER TABLE pFunctii RENAME TO pFunctiiAlte")); }, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.before();
        host.clear();
        // The routine is called without the window's print key, so the test sets the module's
        // window pointer itself and clears it after the call.
        modLsStPl::frmLs = window;
        const liststesting::Printed p = liststesting::PrintList(window, false, [] { modLsStPl::LsStPlRestNeg(); });
        modLsStPl::frmLs = nullptr;
        EXPECT_EQ(p.previews, 0);
        EXPECT_TRUE(p.boxes.isEmpty());
        EXPECT_FALSE(zhost->busy());
        if (c.status) {
            EXPECT_EQ(zhost->statusText(), QLatin1String(c.status));
        }
        bool logged = false;
        for (const auto& l : host.logs)
            if (l.level == HostServices::LogError && l.context == QLatin1String("frm_CfgLst1::LsStPlRestNeg"))
                logged = true;
        EXPECT_EQ(logged, c.logged);
    }
}

}  // namespace
}  // namespace corvalt::lists::amountshostedtest

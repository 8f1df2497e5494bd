// The bank picker and the transfer preview read their grids over a connection of
// their own: on a server that asks every account for its password (as an office's
// does), after the program's connection opened with the password typed at sign-in,
// they fill as on SQLite. Only a PostgreSQL server asks for a password: skipped on
// SQLite and on a server that lets the account in without one.
#include <gtest/gtest.h>

#include "data/testing/TestDatabase.h"
#include "lists/bank/tests/banklists_support.h"

namespace corvalt::lists::banklisttest {
namespace {

class BankListsWithAPassword : public BankListsTest {
protected:
    void SetUp() override {
        if (signIn.account.isEmpty()) GTEST_SKIP() << signIn.why.toStdString();
        BankListsTest::SetUp();
        // The program's connection as the sign-in opens it: the account named in the
        // connection string, the password beside it.
        fixture = DBConn;
        DBConn = stravon::testing::openSignedIn(fixture->ConnectionString(), signIn);
    }
    void TearDown() override {
        if (!fixture) return;
        for (const auto& l : host.logs) {
            EXPECT_FALSE(l.message.contains(QStringLiteral("no password supplied"))) << l.message.toStdString();
            EXPECT_FALSE(l.message.contains(signIn.password)) << "the password was logged";
        }
        DBConn = fixture;
        BankListsTest::TearDown();
    }

    stravon::testing::PasswordAccount signIn;
    std::shared_ptr<stravon::DBConnection> fixture;
};

// As TheBankPickerKeepsTheTickedBanks and TheTransferPreviewShowsTheChosenBanksByBankAndName
// show on the trusted account: the banks the unit's employees use, and the chosen
// banks' transfers by bank and name.
TEST_F(BankListsWithAPassword, ThePickerAndThePreviewFill) {
    noBanks();
    bank(1, 10, "RO10");
    bank(2, 8, "RO08");
    QStringList banks;
    wt::WindowWatch picker([] { return wt::activeModal<lists::frmRezBanci>(); },
                           [&](QWidget* w) {
                               corvalt::print::TabulorGrid* g = static_cast<lists::frmRezBanci*>(w)->grid();
                               for (int r = 1; r <= g->GetRowCount(); ++r) banks << g->GetCellValue(r, 2);
                               QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_F10);
                           });
    lists::frmRezBanci::Pick(dive);
    ASSERT_EQ(picker.acted(), 1);
    banks.sort();
    // Code 10 under both its names, code 8 once.
    EXPECT_EQ(banks, (QStringList{QStringLiteral("BRD"), QStringLiteral("HVB"), QStringLiteral("Unicredit")}));

    modLsDive::CodBanciSel = QStringLiteral("8");
    modLsDive::BanciSelOk = true;
    state().type(258, 1);
    int rows = -1;
    wt::WindowWatch preview([] { return wt::activeModal<lists::frmPreview>(); },
                            [&](QWidget* w) {
                                rows = static_cast<lists::frmPreview*>(w)->grid()->GetRowCount();
                                QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_F10);
                            });
    print(QString(), false, [] { modLsDive::LsDiveBanci(258); });
    ASSERT_EQ(preview.acted(), 1);
    EXPECT_EQ(rows, 1) << "the one employee paid through bank 8";
}

}  // namespace
}  // namespace corvalt::lists::banklisttest

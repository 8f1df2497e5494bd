// The account boxes of the windows before a save: the account typed in groups is
// kept as the check reads it, one whose check digits are wrong is asked about naming
// its box, a text with no digit ("FARA CONT") is left as typed.
#include <QTest>

#include "controls/bound/DBTextBox.h"
#include "platform/widgets/testing/Answers.h"
#include "shell/AccountBox.h"
#include "shell/tests/ShellTestSupport.h"
#include "shell/wfForm.h"

namespace corvalt::shell {

namespace {

class AccountBoxTest : public HostTest {};

// RO10INGB0000999911111111 has right check digits, RO49... wrong ones (worked by hand
// in platform/value/tests/iban_tests.cpp).
TEST_F(AccountBoxTest, TheAccountIsKeptAsTheCheckReadsItAndAWrongOneIsAsked) {
    struct Case {
        const char* typed;
        const char* kept;  // the box's text afterwards
        int asked;         // 0 nothing asked; 1 asked, answered Yes; 2 asked, answered No
        bool saved;
    };
    const Case cases[] = {
        {"ro10 ingb 0000 9999 1111 1111", "RO10INGB0000999911111111", 0, true},
        {" RO10.INGB.0000.9999.1111.1111 ", "RO10INGB0000999911111111", 0, true},
        {"RO49 INGB 0000 9999 1111 1111", "RO49INGB0000999911111111", 1, true},
        {"RO49 INGB 0000 9999 1111 1111", "RO49INGB0000999911111111", 2, false},
        // Non-breaking spaces (0xA0) between the groups, as a bank's page copies them:
        // blanks, as the fiscal code's box takes them.
        {"RO10\xA0INGB\xA0""0000\xA0""9999\xA0""1111\xA0""1111", "RO10INGB0000999911111111", 0, true},
        {"FARA CONT", "FARA CONT", 0, true},
        {"", "", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " answer " + std::to_string(c.asked));
        wfForm window;
        auto* box = new fernholt::DBTextBox(&window);
        box->setText(QString::fromLatin1(c.typed));
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        corvalt::widgets::testing::Answers answers;
        if (c.asked) answers.yes(c.asked == 1);
        EXPECT_EQ(AccountSaved(box, QStringLiteral("Cont plata ING")), c.saved);
        EXPECT_EQ(box->Text(), QString::fromLatin1(c.kept));
        ASSERT_EQ(answers.boxes.size(), c.asked ? 1 : 0);
        if (c.asked) {
            EXPECT_TRUE(answers.boxes.front().startsWith(QStringLiteral(
                "IBAN-ul din \"Cont plata ING\" nu trece proba cifrelor de control")))
                << answers.boxes.front().toStdString();
        }
        if (!c.saved) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return box->getTextBox()->hasFocus(); }))
                << "the caret back in the box";
        }
    }
}

}  // namespace

}  // namespace corvalt::shell

// The work-place access list offscreen, driven by its function keys: adding,
// changing and removing grants with the write right, the actions offered as the
// list fills and empties, the archived month, and what a restricted user's
// employee query sees after the grants change.
#include "codes/frmC_RezAccLM.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include "codes/frmC_RezAng.h"
#include "controls/bound/DBComboBox.h"
#include "platform/host/HalmereMessageBox.h"
#include "shell/Session.h"
#include "shell/tests/ShellTestSupport.h"
#include "shell/wfActions.h"

namespace corvalt::codes {

namespace fixture = corvalt::fixture;
using corvalt::Value;

namespace {

// The window as the host gives it to a clerk with (or without) the write right,
// and with three host users.
class TestAccess : public codes::frmC_RezAccLM {
public:
    bool writable = true;

protected:
    bool canWrite() const override { return writable; }
    std::vector<QStringList> hostUsers() const override {
        return {{fixture::kUser, QStringLiteral("Ion Pop")},
                {fixture::kQuotedUser, QStringLiteral("Ann O'Brien")},
                {QStringLiteral("clerk"), QStringLiteral("Dan Vasile")}};
    }
};

class AccessWindowTest : public FixtureTest {
protected:
    void SetUp() override {
        FixtureTest::SetUp();
        CurrentUser.Account = QStringLiteral("chief");
        Host().onMessageBox = [this](const QString& t, const QString& title, int flags) {
            host.boxes.push_back({t, title, flags});
            return answer;
        };
    }
    void TearDown() override {
        delete window;
        FixtureTest::TearDown();
    }
    bool open(int place, bool writable = true) {
        window = new TestAccess();
        window->writable = writable;
        if (!window->RezInit(nullptr, place)) return false;
        window->show();
        QApplication::processEvents();
        return true;
    }
    void press(Qt::Key key) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus && focus->window() == window ? focus : window.data(), key);
        QApplication::processEvents();
    }
    void choose(const QString& account) {
        window->findChild<fernholt::DBComboBox*>(QStringLiteral("DBcb_User"))->setID(Value(account));
    }
    // The actions offered on the toolbar, in order.
    QStringList offered() const {
        QStringList out;
        for (const auto& a : window->Actions()->NewEnum())
            if (a->Visible()) out << a->Caption();
        return out;
    }
    // "account/oper" of the grants of a work place, by account.
    QStringList grants(int place, const char* table = "pLMAcces") const {
        auto rs =
            DBConn->Execute(QStringLiteral("SELECT CUser, Oper FROM %1 WHERE Cod_Unit=%2 AND Anul=%3 AND "
                                           "Luna=%4 AND Cod_LocM=%5 ORDER BY CUser")
                                .arg(QLatin1String(table))
                                .arg(fixture::kUnit)
                                .arg(GCf_A_s)
                                .arg(GCf_L_s)
                                .arg(place));
        QStringList out;
        for (; rs && !rs->Eof(); rs->MoveNext())
            out << rs->GetFldAsString(QStringLiteral("CUser")) + QLatin1Char('/') +
                       rs->GetFldAsString(QStringLiteral("Oper"));
        return out;
    }

    QPointer<TestAccess> window;
    int answer = corvalt::host::IDYES;
};

TEST_F(AccessWindowTest, AddChangeAndRemoveGrants) {
    ASSERT_TRUE(open(2));
    EXPECT_EQ(window->recordset()->GetFldAsString(QStringLiteral("CUser")), fixture::kQuotedUser);
    EXPECT_EQ(offered(), QStringList({"Ajutor", "OrdAlfa", "Sterg", "Modific", "Adaug", "Iesire"}));
    EXPECT_TRUE(window->findChild<QLabel*>(QStringLiteral("lb_LocM"))
                    ->text()
                    .startsWith(QStringLiteral("2 - Birou")));

    press(Qt::Key_F8);
    EXPECT_EQ(window->mode(), codes::frmC_RezAccLM::Adding);
    EXPECT_EQ(offered(), QStringList({"Validez", "Renunt"}));
    choose(fixture::kUser);
    press(Qt::Key_F9);
    EXPECT_EQ(window->mode(), codes::frmC_RezAccLM::View);
    EXPECT_EQ(grants(2),
              QStringList({QString(fixture::kQuotedUser) + QStringLiteral("/"), "operator/chief"}));
    // The other work place's grant of the same account is not touched by what follows.
    EXPECT_EQ(grants(1), QStringList({"operator/"}));

    // Change the new grant to another account.
    ASSERT_GE(window->recordset()->Search(Value(QStringLiteral("CUser")), Value(fixture::kUser), 0), 0);
    window->recordset()->Move(
        window->recordset()->Search(Value(QStringLiteral("CUser")), Value(fixture::kUser), 0));
    press(Qt::Key_F6);
    EXPECT_EQ(window->mode(), codes::frmC_RezAccLM::Modifying);
    choose(QStringLiteral("clerk"));
    press(Qt::Key_F9);
    EXPECT_EQ(grants(2), QStringList({"clerk/chief", QString(fixture::kQuotedUser) + QStringLiteral("/")}));
    EXPECT_EQ(window->recordset()->GetFldAsString(QStringLiteral("CUser")), QStringLiteral("clerk"));
    EXPECT_EQ(grants(1), QStringList({"operator/"}));

    // Cancelling a change writes nothing.
    press(Qt::Key_F6);
    choose(fixture::kUser);
    press(Qt::Key_F10);
    EXPECT_EQ(window->mode(), codes::frmC_RezAccLM::View);
    EXPECT_EQ(grants(2).size(), 2);

    // Removal asks first; No keeps the grant. (The changed row kept its place in the list.)
    window->recordset()->Move(
        window->recordset()->Search(Value(QStringLiteral("CUser")), Value(QStringLiteral("clerk")), 0));
    answer = corvalt::host::IDNO;
    press(Qt::Key_F5);
    EXPECT_TRUE(host.boxed(QStringLiteral("Stergeti accesul userului clerk la acest loc de munca ?")));
    EXPECT_EQ(grants(2).size(), 2);
    answer = corvalt::host::IDYES;
    press(Qt::Key_F5);
    EXPECT_EQ(grants(2), QStringList({QString(fixture::kQuotedUser) + QStringLiteral("/")}));
    EXPECT_EQ(window->recordset()->GetFldAsString(QStringLiteral("CUser")), fixture::kQuotedUser);
    press(Qt::Key_F5);  // the apostrophe of the account reaches SQL quoted
    EXPECT_TRUE(grants(2).isEmpty());
    EXPECT_EQ(offered(), QStringList({"Ajutor", "Adaug", "Iesire"}));
    EXPECT_TRUE(host.boxes.size() == 3);
}

TEST_F(AccessWindowTest, EmptyListOffersOnlyAddUntilTheFirstGrant) {
    ASSERT_TRUE(open(5));
    EXPECT_TRUE(window->recordset()->IsEmpty());
    EXPECT_EQ(offered(), QStringList({"Ajutor", "Adaug", "Iesire"}));
    press(Qt::Key_F8);
    // Enter in the account box moves on; it does not save.
    press(Qt::Key_Return);
    EXPECT_EQ(window->mode(), codes::frmC_RezAccLM::Adding);
    choose(QStringLiteral("clerk"));
    press(Qt::Key_F9);
    EXPECT_EQ(offered(), QStringList({"Ajutor", "OrdAlfa", "Sterg", "Modific", "Adaug", "Iesire"}));
    EXPECT_EQ(grants(5), QStringList({"clerk/chief"}));
}

TEST_F(AccessWindowTest, WithoutTheWriteRightNothingIsWritten) {
    ASSERT_TRUE(open(1, false));
    EXPECT_EQ(offered(), QStringList({"Ajutor", "OrdAlfa", "Iesire"}));
    for (Qt::Key key : {Qt::Key_F8, Qt::Key_F6, Qt::Key_F5}) {
        press(key);
        EXPECT_EQ(window->mode(), codes::frmC_RezAccLM::View);
    }
    EXPECT_FALSE(window->ValCUser());
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_EQ(grants(1), QStringList({"operator/"}));
}

TEST_F(AccessWindowTest, ArchivedMonthKeepsItsOwnGrants) {
    enterArchive();
    ASSERT_TRUE(open(1));
    EXPECT_TRUE(
        window->findChild<QLabel*>(QStringLiteral("lb_LunAn"))->text().endsWith(QStringLiteral("(A) ")));
    press(Qt::Key_F8);
    choose(QStringLiteral("clerk"));
    press(Qt::Key_F9);
    EXPECT_EQ(grants(1, "pArhLMAcces"), QStringList({"clerk/chief", "operator/"}));
    leaveArchive();
    EXPECT_EQ(grants(1), QStringList({"operator/"}));
}

// A restricted user's employee list follows the grants the window writes.
TEST_F(AccessWindowTest, RestrictedUserSeesOnlyGrantedWorkPlaces) {
    GCf_AccLimLM = 1;
    GCf_AccLimVIP = 0;
    AccesLM = false;
    auto seen = [] {
        codes::frmC_RezAng picker;
        EXPECT_TRUE(picker.RezInit(nullptr, QStringLiteral("Marca"), Value(QString())));
        std::vector<int> out;
        auto rs = picker.recordset();
        for (rs->MoveFirst(); !rs->IsEmpty() && !rs->Eof(); rs->MoveNext())
            out.push_back(rs->GetFldAsLong(QStringLiteral("Marca")));
        std::sort(out.begin(), out.end());
        return out;
    };
    CurrentUser.Account = QStringLiteral("clerk");
    EXPECT_TRUE(seen().empty());

    CurrentUser.Account = QStringLiteral("chief");
    ASSERT_TRUE(open(2));
    press(Qt::Key_F8);
    choose(QStringLiteral("clerk"));
    press(Qt::Key_F9);
    CurrentUser.Account = QStringLiteral("clerk");
    EXPECT_EQ(seen(), (std::vector<int>{fixture::kMarcaIonescu}));

    // The same account's grant moved to work place 1 shows its employees instead.
    window->recordset()->Move(
        window->recordset()->Search(Value(QStringLiteral("CUser")), Value(QStringLiteral("clerk")), 0));
    delete window;
    ASSERT_TRUE(open(2));
    window->recordset()->Move(
        window->recordset()->Search(Value(QStringLiteral("CUser")), Value(QStringLiteral("clerk")), 0));
    press(Qt::Key_F5);
    EXPECT_TRUE(seen().empty());
    AccesLM = true;
    EXPECT_EQ(seen().size(), 3u);
}

}  // namespace

}  // namespace corvalt::codes

#include <gtest/gtest.h>

#include "platform/host/tests/Printing.h"

#include "data/DBConnection.h"
#include "data/testing/TestDatabase.h"
#include "platform/host/HostData.h"

using namespace corvalt::host;

namespace {

class HostDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        connection = stravon::DBConnection::create();
        connection->OpenConnection(stravon::testing::testConnectionString());
        data = std::make_unique<HostData>(connection);
        data->EnsureTables();
    }
    std::shared_ptr<stravon::DBConnection> connection;
    std::unique_ptr<HostData> data;
};

TEST_F(HostDataTest, TablesAreCreatedOnceAndKeepTheirRows) {
    data->SaveUnit({7, QStringLiteral("Fabrica")});
    data->EnsureTables();
    ASSERT_EQ(data->Units().size(), 1);
    EXPECT_EQ(data->Units()[0].name, QStringLiteral("Fabrica"));
}

TEST_F(HostDataTest, NewDatabaseGivesItsFirstAccountEveryRight) {
    ASSERT_TRUE(data->SeedNewDatabase({QStringLiteral("ana"), QStringLiteral("Ana"), QStringLiteral("Pop"),
                                       QStringLiteral("Administrator")}));
    for (const char* id : {"idPontaj", "idLsSal", "idAccesLM", "IdAccesVIP", "anything"})
        EXPECT_EQ(data->Rights(QStringLiteral("ana"), QString::fromLatin1(id)), HostData::AllRights) << id;
    ASSERT_EQ(data->Units().size(), 1);
    EXPECT_EQ(data->Units()[0].code, 1);

    // A second account on a database that has users gets nothing by itself.
    EXPECT_FALSE(data->SeedNewDatabase({QStringLiteral("dan"), {}, {}, {}}));
    EXPECT_FALSE(data->User(QStringLiteral("dan")).has_value());
    EXPECT_EQ(data->Rights(QStringLiteral("dan"), QStringLiteral("idPontaj")), 0);
}

// A start on a database that has its users writes nothing: it does not wait for
// another session that holds the database's write lock (another clerk's closing while
// its calendar waits), as a write transaction would.
TEST_F(HostDataTest, ADatabaseWithItsUsersIsNotWrittenWhileAnotherSessionWrites) {
    ASSERT_TRUE(data->SeedNewDatabase({QStringLiteral("ana"), {}, {}, {}}));
    auto other = stravon::DBConnection::create();
    other->OpenConnection(connection->ConnectionString());
    other->BeginTrans();
    other->Execute(QStringLiteral("UPDATE hostUser SET FirstName=FirstName"));
    EXPECT_FALSE(data->SeedNewDatabase({QStringLiteral("dan"), {}, {}, {}}));
    other->RollbackTrans();
    other->CloseConnection();
    EXPECT_FALSE(data->User(QStringLiteral("dan")).has_value());
}

TEST_F(HostDataTest, SeedingKeepsExistingUnits) {
    data->SaveUnit({125, QStringLiteral("Spital")});
    ASSERT_TRUE(data->SeedNewDatabase({QStringLiteral("ana"), {}, {}, {}}));
    ASSERT_EQ(data->Units().size(), 1);
    EXPECT_EQ(data->Units()[0].code, 125);
}

TEST_F(HostDataTest, RightsPerUserAndIdentifier) {
    data->SetRights(QStringLiteral("ana"), HostData::AnyAction, 2);
    data->SetRights(QStringLiteral("ana"), QStringLiteral("idLsSal"), 10);
    data->SetRights(QStringLiteral("dan"), QStringLiteral("idPontaj"), 6);
    data->SetRights(QStringLiteral("dan"), QStringLiteral("idPontaj"), 14);  // replaces
    struct Case {
        const char* account;
        const char* id;
        int32_t mask;
    };
    const Case cases[] = {
        {"ana", "idLsSal", 10},                            // its own row wins over "*"
        {"ana", "idPontaj", 2},                            // "*"
        {"ana", "idlssal", 2},                             // identifiers keep their letter case
        {"dan", "idPontaj", 14},   {"dan", "idLsSal", 0},  // no row and no "*"
        {"nobody", "idPontaj", 0}, {"Ana", "idLsSal", 0},  // accounts are exact
    };
    for (const Case& c : cases)
        EXPECT_EQ(data->Rights(QString::fromLatin1(c.account), QString::fromLatin1(c.id)), c.mask)
            << c.account << " " << c.id;
}

TEST_F(HostDataTest, ARestrictingRightComesFromItsOwnRowOnly) {
    HostData::AddRestriction(QStringLiteral("idDoarTest"));
    ASSERT_TRUE(data->SeedNewDatabase({QStringLiteral("ana"), {}, {}, {}}));
    // Every right of the first account does not narrow it.
    EXPECT_EQ(data->Rights(QStringLiteral("ana"), QStringLiteral("idDoarTest")), 0);
    EXPECT_EQ(data->Rights(QStringLiteral("ana"), QStringLiteral("idDoarAlt")), HostData::AllRights);
    data->SetRights(QStringLiteral("ana"), QStringLiteral("idDoarTest"), 4);
    EXPECT_EQ(data->Rights(QStringLiteral("ana"), QStringLiteral("idDoarTest")), 4);
}

TEST_F(HostDataTest, UsersAndUnitsAreReplacedByKeyAndQuoted) {
    data->SaveUser({QStringLiteral("o'brien"), QStringLiteral("Șerban"), QStringLiteral("D'Arc"),
                    QStringLiteral("idMaistru")});
    data->SaveUser({QStringLiteral("ana"), QStringLiteral("Ana"), QStringLiteral("Pop"), QString()});
    data->SaveUser(
        {QStringLiteral("ana"), QStringLiteral("Ana Maria"), QStringLiteral("Pop"), QStringLiteral("x")});
    const auto users = data->Users();
    ASSERT_EQ(users.size(), 2);
    EXPECT_EQ(users[0].account, QStringLiteral("ana"));
    EXPECT_EQ(users[0].firstName, QStringLiteral("Ana Maria"));
    const auto ob = data->User(QStringLiteral("o'brien"));
    ASSERT_TRUE(ob.has_value());
    EXPECT_EQ(ob->firstName, QStringLiteral("Șerban"));
    EXPECT_EQ(ob->lastName, QStringLiteral("D'Arc"));
    EXPECT_EQ(ob->role, QStringLiteral("idMaistru"));

    data->SaveUnit({3, QStringLiteral("S.C. Alfa 'Nord' S.R.L.")});
    data->SaveUnit({3, QStringLiteral("Alfa")});
    ASSERT_TRUE(data->Unit(3).has_value());
    EXPECT_EQ(data->Unit(3)->name, QStringLiteral("Alfa"));
    EXPECT_FALSE(data->Unit(4).has_value());

    // Both engines keep the same 64 characters of a longer text.
    data->SaveUnit({5, QString(70, QLatin1Char('U'))});
    EXPECT_EQ(data->Unit(5)->name, QString(64, QLatin1Char('U')));
}

TEST(SqlText, DoublesApostrophes) {
    EXPECT_EQ(SqlText(QStringLiteral("a'b''c")), QStringLiteral("'a''b''''c'"));
    EXPECT_EQ(SqlText(QString()), QStringLiteral("''"));
}

}  // namespace

// DBCommand stores its settings and runs nothing; DBParameters is a plain keyed container.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <functional>

#include "data/DBCommand.h"
#include "data/DBConnection.h"
#include "data/DBParameters.h"
#include "platform/value/testing/RaisedNumber.h"

namespace stravon {

using namespace stravon;
using corvalt::Value;

namespace {

}  // namespace

// Execute gives null in both forms and CreateParameter gives null too, so the DELETE text can be
// set without any database behind the connection, which is never opened here.
TEST(Command, StoresItsSettingsAndExecutesNothing) {
    auto connection = DBConnection::create();
    auto cmd = DBCommand::create();
    cmd->setActiveConnection(connection);
    cmd->setCommandText(QStringLiteral("DELETE FROM pSalarii"));
    cmd->setCommandTimeout(30);
    cmd->setCommandType(1);
    cmd->setPrepared(true);
    cmd->setName(QStringLiteral("c1"));
    cmd->setConnectionName(QStringLiteral("main"));

    // Starts at 5 so that an argument left alone can be told from one set to 0. Execute must not
    // write to it, even though it takes it by reference.
    int32_t affected = 5;
    Value params(int32_t(1));
    EXPECT_EQ(cmd->Execute(), nullptr);
    EXPECT_EQ(cmd->Execute(affected, params, 0), nullptr);
    EXPECT_EQ(affected, 5);
    EXPECT_EQ(cmd->CreateParameter(QStringLiteral("p"), adInteger, 1, 4, Value(int32_t(3))), nullptr);
    cmd->Cancel();

    // The settings are read back only after Execute, CreateParameter and Cancel, so a call that
    // changed one of them would show up here.
    EXPECT_EQ(cmd->ActiveConnection(), connection);
    EXPECT_EQ(cmd->CommandText(), QStringLiteral("DELETE FROM pSalarii"));
    EXPECT_EQ(cmd->CommandTimeout(), 30);
    EXPECT_EQ(cmd->CommandType(), 1);
    EXPECT_TRUE(cmd->Prepared());
    EXPECT_EQ(cmd->Name(), QStringLiteral("c1"));
    EXPECT_EQ(cmd->ConnectionName(), QStringLiteral("main"));
    EXPECT_EQ(cmd->State(), 0);
    EXPECT_EQ(cmd->Parameters(), nullptr);
    EXPECT_EQ(cmd->FieldsDefinition(), nullptr);
}

// The weak pointer watches the connection without keeping it alive. After the inner block the
// command holds the only strong reference, so the connection lives exactly as long as the command
// keeps it.
TEST(Command, HoldsItsConnectionUntilReplaced) {
    auto cmd = DBCommand::create();
    std::weak_ptr<DBConnection> watch;
    {
        auto connection = DBConnection::create();
        watch = connection;
        cmd->setActiveConnection(connection);
    }
    EXPECT_FALSE(watch.expired());
    cmd->setActiveConnection(nullptr);
    EXPECT_TRUE(watch.expired());
}

// With only a name given, the type is adNumeric, the direction 1 and the value a numeric zero, not
// an empty Value.
TEST(Parameters, AppendWithoutTypeGivesNumericInputZero) {
    auto params = DBParameters::create();
    auto p = params->Append(QStringLiteral("Marca"));
    EXPECT_EQ(p->Name(), QStringLiteral("Marca"));
    EXPECT_EQ(p->DataType(), adNumeric);
    EXPECT_EQ(p->Direction(), 1);
    EXPECT_TRUE(p->Value().isNumeric());
    EXPECT_EQ(p->Value(), Value(int32_t(0)));
    EXPECT_EQ(params->Count(), 1);
}

// The type of the index decides how it is read: a number, even a double such as 2.0, is a position
// from 1, and text is a name compared without regard to case.
TEST(Parameters, ItemCountsPositionsFrom1AndTakesAnythingElseAsKey) {
    auto params = DBParameters::create();
    auto first = params->Append(QStringLiteral("An"), adSmallInt, 1, Value(int16_t(2026)));
    // Named "1" on purpose: the text "1" must find this second parameter by name, while the
    // integer 1 finds the first by position.
    auto second = params->Append(QStringLiteral("1"), adVarChar, 2, Value(QStringLiteral("x")));
    struct Case {
        const char* what;
        Value index;
        std::shared_ptr<DBParameter> expected;
    };
    const Case cases[] = {
        {"position 1", Value(int32_t(1)), first},
        {"position 2", Value(int16_t(2)), second},
        {"position as double", Value(2.0), second},
        {"key", Value(QStringLiteral("an")), first},
        {"numeric text is a key", Value(QStringLiteral("1")), second},
    };
    for (const auto& tc : cases) EXPECT_EQ(params->Item(tc.index), tc.expected) << tc.what;

    // A position outside 1 to Count raises 9 and an unknown name raises 5. The text "2" raises 5,
    // not 9, because text is never turned into a position.
    struct Bad {
        const char* what;
        Value index;
        int number;
    };
    const Bad bad[] = {
        {"position 0", Value(int32_t(0)), 9},
        {"past the end", Value(int32_t(3)), 9},
        {"unknown key", Value(QStringLiteral("Luna")), 5},
        {"numeric text not a name", Value(QStringLiteral("2")), 5},
    };
    for (const auto& tc : bad) {
        EXPECT_EQ(corvalt::testing::RaisedNumber([&] { params->Item(tc.index); }), tc.number) << tc.what;
        EXPECT_EQ(corvalt::testing::RaisedNumber([&] { params->Remove(tc.index); }), tc.number) << tc.what;
    }
}

// "MARCA" clashes with "Marca" because names ignore case. Removing position 1 moves "Luna" up to
// position 1 and frees the name, so "marca" can be added again; removing "LUNA" then leaves only
// "marca".
TEST(Parameters, DuplicateNamesFailAndRemoveFrees) {
    auto params = DBParameters::create();
    params->Append(QStringLiteral("Marca"));
    params->Append(QStringLiteral("Luna"));
    EXPECT_EQ(corvalt::testing::RaisedNumber([&] { params->Append(QStringLiteral("MARCA")); }), 457);
    params->Remove(Value(int32_t(1)));
    ASSERT_EQ(params->Count(), 1);
    EXPECT_EQ(params->Item(Value(int32_t(1)))->Name(), QStringLiteral("Luna"));
    params->Append(QStringLiteral("marca"));
    params->Remove(Value(QStringLiteral("LUNA")));
    QStringList names;
    for (const auto& p : *params) names << p->Name();
    EXPECT_EQ(names, QStringList{QStringLiteral("marca")});
}

// Both reads must give the same object, otherwise properties added through the first pointer would
// be lost to the next reader.
TEST(Parameters, PropertiesAreCreatedOnFirstRead) {
    auto p = DBParameter::create();
    auto props = p->Properties();
    ASSERT_NE(props, nullptr);
    EXPECT_EQ(p->Properties(), props);
}

}  // namespace stravon

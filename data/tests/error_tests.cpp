// The error record, the message table and the raise routines.
#include <gtest/gtest.h>

#include <QString>

#include <functional>

#include "data/DBCommon.h"
#include "data/DBConnection.h"
#include "data/DBError.h"
#include "data/provider/Engine.h"

namespace stravon {

using namespace stravon;

namespace {

class ErrorTest : public ::testing::Test {
protected:
    void SetUp() override { savedLocale_ = MessageLocale(); }
    void TearDown() override { setMessageLocale(savedLocale_); }

private:
    int16_t savedLocale_ = 0;
};

corvalt::Error raised(const std::function<void()>& call) {
    try {
        call();
    } catch (const corvalt::Error& e) {
        return e;
    }
    ADD_FAILURE() << "no error raised";
    return corvalt::Error(0, QString(), QString());
}

struct TableRow {
    int32_t number;
    const char* romanian;
    const char* english;
};

const TableRow kTable[] = {
    {4002, "Operatie invalida in starea actuala.", "Invalid operation in actual state."},
    {4003, "Nu exista articol curent valid.", "Current record is invalid."},
    {4004, "Nr. articol invalid.", "Reccord no is invalid."},
    {4005, "Recordsetul este read only(Are PK ?).", "Recordset is read only(Has PK ?)."},
    {4007, "Articolul curent este intr-o stare invalida(sters !?).",
     "The current record is in the invalid state(deleted !?)."},
    {4008, "Tipul valorii folosite este invalid in contextul actual.",
     "The type of used value is invalid in this context."},
    {4022, "Nu exista PK definit.", "No PK definition found."},
    {4100, "Operatie neimplementata de provider.", "Operation notimplemented by provider."},
    {4110, "Violare conditie de unicitate(PK).", "Duplicate key violation(PK)."},
    {4111, "Articolul referit de alte tabele(in relatie).",
     "The record pointed by other tables (in relation)."},
};

}  // namespace

TEST_F(ErrorTest, RaiseWithoutTextUsesTheTableTextOfTheLocale) {
    for (const auto& row : kTable) {
        const struct {
            int16_t locale;
            QString text;
        } locales[] = {{0, QString::fromUtf8(row.romanian)},
                       {1, QString::fromUtf8(row.english)},
                       {2, QString()},
                       {-1, QString()}};
        for (const auto& l : locales) {
            setMessageLocale(l.locale);
            const auto e = raised([&] { RaiseDBError(row.number, QStringLiteral("DBRecordset::Edit")); });
            EXPECT_EQ(e.number(), row.number);
            EXPECT_EQ(e.source(), QStringLiteral("DBRecordset::Edit"));
            EXPECT_EQ(e.description(), l.text) << row.number << " locale " << l.locale;
        }
    }
}

TEST_F(ErrorTest, NumbersOutsideTheTableHaveNoTableText) {
    setMessageLocale(0);
    for (int32_t number : {-1, 0, 4001, 4006, 4020, 4021, 4101}) {
        EXPECT_EQ(MessageTableText(number, 0), QString()) << number;
        EXPECT_EQ(raised([&] { RaiseDBError(number, QStringLiteral("s")); }).description(), QString())
            << number;
    }
}

TEST_F(ErrorTest, RaiseWithATextPrefixesTheSqlStateAndIgnoresTheTable) {
    for (int16_t locale : {0, 1, 2}) {
        setMessageLocale(locale);
        const auto e = raised([] {
            RaiseDBError(4020, QStringLiteral("Stravon"),
                         QStringLiteral("Cimpul Nume nu permite valori nule."));
        });
        EXPECT_EQ(e.number(), 4020);
        EXPECT_EQ(e.source(), QStringLiteral("Stravon"));
        EXPECT_EQ(e.description(), QStringLiteral("[0] Cimpul Nume nu permite valori nule."));
        // a table number with its own text keeps that text too
        EXPECT_EQ(raised([] {
                      RaiseDBError(4002, QStringLiteral("Stravon::Post"), QStringLiteral("A. x"));
                  }).description(),
                  QStringLiteral("[0] A. x"));
    }
}

TEST_F(ErrorTest, ApplyMessageTextReplacesTheDescriptionAndAppendsTheSuffix) {
    setMessageLocale(1);
    DBError inTable;
    inTable.setNumber(4005);
    inTable.setSource(QStringLiteral("DBRecordset::Post"));
    inTable.setDescription(QStringLiteral("engine text"));
    auto e = raised([&] { ApplyMessageText(inTable, QStringLiteral(" (t)")); });
    EXPECT_EQ(e.number(), 4005);
    EXPECT_EQ(e.source(), QStringLiteral("DBRecordset::Post"));
    EXPECT_EQ(e.description(), QStringLiteral("Recordset is read only(Has PK ?). (t)"));

    DBError outside;
    outside.setNumber(-7);
    outside.setDescription(QStringLiteral("own"));
    EXPECT_EQ(raised([&] { ApplyMessageText(outside); }).description(), QStringLiteral("own"));
}

TEST(DBErrorRecord, ClearEmptiesEverything) {
    auto e = DBError::create(42, QStringLiteral("src"), QStringLiteral("text"), QStringLiteral("HY000"));
    e->Clear();
    EXPECT_EQ(e->Number(), 0);
    EXPECT_TRUE(e->Source().isEmpty());
    EXPECT_TRUE(e->Description().isEmpty());
    EXPECT_TRUE(e->SQLState().isEmpty());
}

TEST(DBErrorRecord, FromErrorKeepsTheSqlStateOfAnEngineError) {
    const auto fromEngine = DBError::fromError(
        engine::EngineError(19, QStringLiteral("SQLite"), QStringLiteral("x"), QStringLiteral("23000")));
    EXPECT_EQ(fromEngine->Number(), 19);
    EXPECT_EQ(fromEngine->Source(), QStringLiteral("SQLite"));
    EXPECT_EQ(fromEngine->SQLState(), QStringLiteral("23000"));
    const auto plain =
        DBError::fromError(corvalt::Error(4005, QStringLiteral("DBRecordset::Edit"), QStringLiteral("y")));
    EXPECT_EQ(plain->Number(), 4005);
    EXPECT_EQ(plain->Description(), QStringLiteral("y"));
    EXPECT_TRUE(plain->SQLState().isEmpty());
}

TEST_F(ErrorTest, ProviderErrorIsStoredInTheConnectionAndRaisedUnchanged) {
    setMessageLocale(0);
    auto c = DBConnection::create();
    const engine::EngineError cause(4110, QStringLiteral("PostgreSQL"), QStringLiteral("duplicate key value"),
                                    QStringLiteral("23505"));
    try {
        RaiseProviderError(*c, cause);
        FAIL() << "no error raised";
    } catch (const engine::EngineError& e) {
        EXPECT_EQ(e.number(), 4110);
        EXPECT_EQ(e.source(), QStringLiteral("PostgreSQL"));
        EXPECT_EQ(e.description(), QStringLiteral("duplicate key value"));
        EXPECT_EQ(e.sqlState(), QStringLiteral("23505"));
    }
    EXPECT_EQ(c->LastError()->SQLState(), QStringLiteral("23505"));
    EXPECT_EQ(c->LastError()->Description(), QStringLiteral("duplicate key value"));
    EXPECT_EQ(c->Error(), c->LastError());

    // A text of the caller's replaces the engine's description.
    const auto withText = raised([&] { RaiseProviderError(*c, cause, QStringLiteral("mine")); });
    EXPECT_EQ(withText.description(), QStringLiteral("mine"));
    EXPECT_EQ(c->LastError()->Description(), QStringLiteral("mine"));
}

TEST_F(ErrorTest, RaisedDBErrorsLeaveTheConnectionErrorAlone) {
    auto c = DBConnection::create();
    raised([&] { c->Execute(QStringLiteral("SELECT 1")); });
    EXPECT_EQ(c->LastError()->Number(), 0);
}

}  // namespace stravon

// Column defaults read from the engine's catalogue: a literal default becomes the
// field's value in its own type and is what a new record starts with and stores;
// an expression is left to the engine.
#include <gtest/gtest.h>

#include "data/tests/recordset_fixture.h"

namespace stravon {

namespace {

using corvalt::Currency;
using corvalt::Value;
using rstest::DbTest;

class ColumnDefaultTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        exec(QStringLiteral(
            "CREATE TABLE dflt (Id INTEGER NOT NULL PRIMARY KEY, Retea VARCHAR(20) NOT NULL DEFAULT '', "
            "Cod VARCHAR(10) DEFAULT 'A''B', Nr INTEGER DEFAULT -1, Suma NUMERIC(18,4) DEFAULT 12.5, "
            "Flag SMALLINT DEFAULT (0), Zi DATE DEFAULT '2024-01-31', Cand TIMESTAMP DEFAULT CURRENT_TIMESTAMP, "
            "Mic VARCHAR(10) DEFAULT (lower('XY')), Nota VARCHAR(10))"));
    }
    std::shared_ptr<stravon::DBRecordset> rows() {
        return open(QStringLiteral("SELECT Id, Retea, Cod, Nr, Suma, Flag, Zi, Cand, Mic, Nota FROM dflt ORDER BY Id"));
    }
};

TEST_F(ColumnDefaultTest, ALiteralDefaultIsTheFieldsValueAndAnExpressionIsNot) {
    auto rs = rows();
    const struct {
        const char* field;
        Value expected;
    } cases[] = {
        {"Retea", Value(QString())},
        {"Cod", Value("A'B")},
        {"Nr", Value(int32_t(-1))},
        {"Suma", Value(Currency::parse(QStringLiteral("12.5")))},
        {"Flag", Value(int16_t(0))},
        {"Zi", Value(corvalt::Date::fromYmd(2024, 1, 31))},
        {"Mic", Value()},   // an expression: the engine computes it
        {"Nota", Value()},  // no default
    };
    for (const auto& c : cases) {
        const Value d = rs->Fields()->Item(c.field)->DefaultValue();
        EXPECT_EQ(d.type(), c.expected.type()) << c.field;
        EXPECT_EQ(d, c.expected) << c.field << ": " << d.toInvariantString().toStdString();
    }
}

// Both ways of writing a new record: at once, and in a batch of cached updates.
TEST_F(ColumnDefaultTest, ANewRecordStoresTheDefaultsValues) {
    for (const bool batch : {false, true}) {
        SCOPED_TRACE(batch ? "batch" : "at once");
        exec(QStringLiteral("DELETE FROM dflt"));
        auto rs = rows();
        if (batch) rs->setCacheUpdate(true);
        rs->AddNew();
        EXPECT_EQ(rs->Fields()->Item("Retea")->Value(), Value(QString()));
        EXPECT_EQ(rs->Fields()->Item("Cod")->Value(), Value("A'B"));
        rs->Fields()->Item("Id")->setValue(Value(1));
        rs->Update();
        if (batch) rs->Post();
        EXPECT_EQ(table(QStringLiteral("SELECT Retea, Cod, Nr, Suma, Flag, Zi, Nota FROM dflt")),
                  ",A'B,-1,12.5,0,2024-01-31,");
        EXPECT_EQ(table(QStringLiteral("SELECT COUNT(*) FROM dflt WHERE Retea = '' AND Cand IS NOT NULL")), "1");
        EXPECT_EQ(table(QStringLiteral("SELECT Mic FROM dflt")), "xy");
    }
}

}  // namespace

}  // namespace stravon

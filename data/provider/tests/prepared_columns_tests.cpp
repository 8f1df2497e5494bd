// A prepared statement's result columns on PostgreSQL: described once for its runs,
// and described again when what the description was made of changed between two
// runs: the catalogue (a column's default and NOT NULL), the registered spellings,
// the type the server gives a column once the statement is made again for a value.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "data/provider/Engine.h"
#include "data/testing/TestDatabase.h"

namespace stravon {

namespace {

using corvalt::Value;
using stravon::engine::ColumnInfo;
using stravon::engine::Engine;
using stravon::engine::PreparedStatement;
namespace ado = stravon::engine;

class PreparedColumnsTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!stravon::testing::onPostgres())
            GTEST_SKIP() << "the SQLite engine reads a result's columns from its statement at each run";
        db = stravon::testing::openTestEngine();
    }
    void TearDown() override {
        if (db) db->close();
    }
    // The columns of the statement's result for `values`, its rows read to the end.
    static std::vector<ColumnInfo> columnsOf(PreparedStatement& statement, const std::vector<Value>& values,
                                             std::vector<Value>* row = nullptr) {
        auto cursor = statement.execute(values);
        std::vector<Value> read;
        cursor->fetch(-1, read);
        if (row) *row = read;
        return cursor->columns();
    }
    std::unique_ptr<Engine> db;
};

// What changes between the statement's two runs, and what the second run's column
// `column` must then say.
struct ChangeCase {
    const char* what;
    const char* select;
    std::vector<Value> first, second;
    std::function<void(Engine&)> change;
    int column;
    std::function<void(const ColumnInfo& before, const ColumnInfo& after, const std::vector<Value>& row)> check;
};

TEST_F(PreparedColumnsTest, TheSecondRunTellsWhatChangedSinceTheFirst) {
    db->execute(QStringLiteral("CREATE TABLE PcPers (Marca INTEGER, PcNumePren VARCHAR(30))"));
    db->execute(QStringLiteral("INSERT INTO PcPers VALUES (1, 'Ion')"));
    const std::vector<ChangeCase> cases = {
        // The column was declared without a default and nullable; ALTER TABLE gives it
        // the default 'y' and NOT NULL, which the catalogue then tells: the default as
        // the engine writes a text literal ('y', its cast taken off), nullable false.
        {"a default and NOT NULL given to the column", "SELECT Marca, PcNumePren FROM PcPers WHERE Marca=?",
         {Value(1)}, {Value(1)},
         [](Engine& e) {
             e.execute(QStringLiteral(
                 "ALTER TABLE PcPers ALTER COLUMN PcNumePren SET DEFAULT 'y', ALTER COLUMN PcNumePren SET NOT NULL"));
         },
         1,
         [](const ColumnInfo& before, const ColumnInfo& after, const std::vector<Value>&) {
             EXPECT_TRUE(before.nullable);
             EXPECT_TRUE(before.defaultText.isEmpty());
             EXPECT_FALSE(after.nullable);
             EXPECT_EQ(after.defaultText, QStringLiteral("'y'"));
         }},
        // "SELECT *" spells no column: the server's folded name, pcnumepren, is what the
        // first run gives; once PcNumePren is registered, the registered spelling.
        {"the column's spelling registered", "SELECT * FROM PcPers WHERE Marca=?", {Value(1)}, {Value(1)},
         [](Engine&) { stravon::engine::registerSpelling(QStringLiteral("PcNumePren")); }, 1,
         [](const ColumnInfo& before, const ColumnInfo& after, const std::vector<Value>&) {
             EXPECT_EQ(before.name, QStringLiteral("pcnumepren"));
             EXPECT_EQ(after.name, QStringLiteral("PcNumePren"));
         }},
        // The server types the parameter of "SELECT ?" as text; 12.5 would read
        // otherwise as a text, so the statement is made again with a numeric parameter,
        // and its column is numeric: 12.5 comes back a number, not the text "12.5".
        {"the statement made again for a number", "SELECT ? AS V", {Value(QStringLiteral("abc"))},
         {Value(12.5)}, [](Engine&) {}, 0,
         [](const ColumnInfo& before, const ColumnInfo& after, const std::vector<Value>& row) {
             EXPECT_EQ(before.adoType, ado::adVarChar);
             EXPECT_EQ(after.adoType, ado::adNumeric);
             ASSERT_EQ(row.size(), 1u);
             EXPECT_NE(row[0].type(), Value::Type::String);
             EXPECT_EQ(row[0].toDouble(), 12.5);
         }},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::unique_ptr<PreparedStatement> statement = db->prepare(QString::fromLatin1(c.select));
        const std::vector<ColumnInfo> before = columnsOf(*statement, c.first);
        // Run once more unchanged: what is kept is what was described.
        const std::vector<ColumnInfo> again = columnsOf(*statement, c.first);
        ASSERT_GT(before.size(), size_t(c.column));
        ASSERT_EQ(again.size(), before.size());
        EXPECT_EQ(again[size_t(c.column)].name, before[size_t(c.column)].name);
        EXPECT_EQ(again[size_t(c.column)].adoType, before[size_t(c.column)].adoType);
        c.change(*db);
        std::vector<Value> row;
        const std::vector<ColumnInfo> after = columnsOf(*statement, c.second, &row);
        ASSERT_GT(after.size(), size_t(c.column));
        c.check(before[size_t(c.column)], after[size_t(c.column)], row);
    }
}

}  // namespace

}  // namespace stravon

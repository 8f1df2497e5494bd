// The level sums kept on a record set's fields.
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBProperties.h"
#include "data/DBRecordset.h"
#include "lists/LevelSums.h"
#include "lists/tests/listcore_support.h"

namespace corvalt::lists::listcoretest {
namespace {

using corvalt::Value;

// Takes a record set through the life of its level sums: InitLevelSums creates them as properties
// Level1 up to the given level, AddLevelSums adds the current row to one level, and ResetLevelSums
// clears one level. Init must come first, and the caller moves from row to row. The sums live on
// the fields of the record set itself and are read back from there.
class LevelSumsTest : public ListCoreTest {
protected:
    // Three rows: an amount of 10, 20 and Null, a numeric text, a name, a date text,
    // a date and the three fields that never sum.
    std::shared_ptr<stravon::DBRecordset> rows() {
        const QString row = QStringLiteral(
            "SELECT %1 AS Suma, '12' AS Txt, 'Ion' AS Nume, '12.05.2024' AS DataTxt, Ps.DataUnit AS Zi, "
            "5 AS Cod_Unit, 7 AS marca, 3 AS Retea, %2 AS Ord FROM pPerson Ps WHERE Ps.Marca=1");
        // Ord fixes the row order and is itself a number that sums, 1 + 2 + 3 = 6.
        return DBConn->Execute(row.arg(QStringLiteral("10.5"), QStringLiteral("1")) + QStringLiteral(" UNION ALL ") +
                               row.arg(QStringLiteral("20"), QStringLiteral("2")) + QStringLiteral(" UNION ALL ") +
                               row.arg(QStringLiteral("NULL"), QStringLiteral("3")) + QStringLiteral(" ORDER BY Ord"));
    }
    static double sum(const std::shared_ptr<stravon::DBRecordset>& rs, const char* field, int level) {
        return rs->Fields()->Item(field)->Properties()->Item(Value(QStringLiteral("Level%1").arg(level)))->Value().toDouble();
    }
};

TEST_F(LevelSumsTest, NumbersAndNumericTextsSumWhileNamesDatesAndKeysStayZero) {
    auto rs = rows();
    modLsStPl::InitLevelSums(rs, 3);
    // The properties of a field in level order, readable as number L - 1.
    const auto props = rs->Fields()->Item("Suma")->Properties();
    ASSERT_EQ(props->Count(), 3);
    EXPECT_EQ(props->Item(Value(int32_t(1)))->Name(), QStringLiteral("Level2"));
    while (!rs->Eof()) {
        // A call feeds one level only, so every row is added once for each of the three.
        for (int16_t level = 1; level <= 3; ++level) modLsStPl::AddLevelSums(rs, level);
        rs->MoveNext();
    }
    // Suma is 10.5 + 20 with the Null adding nothing, and Txt is three times 12. Cod_Unit would
    // reach 15 if it were summed.
    struct Case {
        const char* field;
        double expected;
    } cases[] = {{"Suma", 30.5}, {"Txt", 36},    {"Nume", 0},  {"DataTxt", 0}, {"Zi", 0},
                 {"Cod_Unit", 0}, {"marca", 0},  {"Retea", 0}, {"Ord", 6}};
    for (const Case& c : cases)
        for (int level = 1; level <= 3; ++level) EXPECT_EQ(sum(rs, c.field, level), c.expected) << c.field << level;
    rs->MoveFirst();
    modLsStPl::ResetLevelSums(rs, 1);
    EXPECT_EQ(sum(rs, "Suma", 1), 0);
    EXPECT_EQ(sum(rs, "Suma", 2), 30.5);
    EXPECT_EQ(sum(rs, "Suma", 3), 30.5);
}

TEST_F(LevelSumsTest, ALevelNeverCreatedIsTheDataLibrarysError) {
    auto rs = rows();
    modLsStPl::InitLevelSums(rs, 2);
    // Only levels 1 and 2 exist here; level 3 is not created on demand, either when adding or when
    // resetting.
    EXPECT_THROW(modLsStPl::AddLevelSums(rs, 3), corvalt::Error);
    EXPECT_THROW(modLsStPl::ResetLevelSums(rs, 3), corvalt::Error);
}

}  // namespace
}  // namespace corvalt::lists::listcoretest

// Search, Clone, Requery, the definition array and the free properties of DBRecordset.
#include "data/tests/recordset_fixture.h"

namespace stravon {

using namespace stravon;
using namespace rstest;

namespace {

// Runs a recordset against small tables and checks what happens around its rows: finding one,
// copying the recordset, reading the next batch, listing its definition and holding free
// properties. Each test builds its own data through the fixture, and most open an ordered SELECT,
// because the assertions name rows by zero-based position. A newly opened recordset holds only a
// first batch of five rows here, and the expected counts rest on that. A search or a move to the
// end pulls in later rows, while Requery replaces the batch held.
class RecordsetServices : public DbTest {};

TEST_F(RecordsetServices, SearchByValue) {
    makeNumbers(12);
    // Id 8 becomes 123 but keeps the label r8, so it sorts last, at position 11. That is past the
    // first five rows, so finding it forces the search to read on.
    exec(QStringLiteral("UPDATE numbers SET Id = 123 WHERE Id = 8"));
    exec(QStringLiteral("UPDATE numbers SET Label = NULL WHERE Id = 10"));
    // This label starts with the comma-below letter and the next one with the cedilla letter. Both
    // must match a plain s or t when diacritics are ignored.
    exec(QStringLiteral("UPDATE numbers SET Label = 'Ștefănescu' WHERE Id = 11"));
    exec(QStringLiteral("UPDATE numbers SET Label = 'Ţâru' WHERE Id = 12"));
    auto rs = open(QStringLiteral("SELECT Id, Label FROM numbers ORDER BY Id"));
    rs->Move(2);
    int moves = 0;
    // The handler is set after Move(2), so the counter sees only moves made by the searches.
    rs->Events().Move = [&] { ++moves; };

    struct Case {
        const char* what;
        Value field;
        Value value;
        // 0 searches from the first row and -1 from the current one. The recordset stands at
        // position 2, so a search from -1 for Id 1, at position 0, finds nothing.
        int32_t start;
        int32_t compare;
        bool expectFound;
        const char* label;  // the Label of the record found
    };
    // Positions run from 0 to 11, so a start of 12 is just past the end. A bad field, start or
    // comparison is expected to give a negative result, not an error.
    const Case cases[] = {
        {"number by field name", Value("Id"), Value(123), 0, dbStrCompareExactMatch, true, "r8"},
        {"number given as text", Value("Id"), Value("123"), 0, dbStrCompareExactMatch, true, "r8"},
        {"field by position", Value(0), Value(5), 0, dbStrCompareExactMatch, true, "r5"},
        {"exact text", Value("Label"), Value("r9"), 0, dbStrCompareExactMatch, true, "r9"},
        {"exact text is case sensitive", Value("Label"), Value("R9"), 0, dbStrCompareExactMatch, false, ""},
        {"exact text keeps its diacritics", Value("Label"), Value("Stefanescu"), 0, dbStrCompareExactMatch, false,
         ""},
        {"start with ignores case", Value("Label"), Value("R1"), 0, dbStrCompareStartWith, true, "r1"},
        {"start with ignores diacritics", Value("Label"), Value("stef"), 0, dbStrCompareStartWith, true,
         "Ștefănescu"},
        {"start with the cedilla form", Value("Label"), Value("TAR"), 0, dbStrCompareStartWith, true, "Ţâru"},
        {"contains ignores case", Value("Label"), Value("7"), 0, dbStrCompareContains, true, "r7"},
        {"contains ignores diacritics", Value("Label"), Value("ANESC"), 0, dbStrCompareContains, true,
         "Ștefănescu"},
        {"from the current record", Value("Id"), Value(1), -1, dbStrCompareExactMatch, false, ""},
        {"Null", Value("Label"), Value::null(), 0, dbStrCompareExactMatch, true, nullptr},
        {"unknown field", Value("Lipsa"), Value(1), 0, dbStrCompareExactMatch, false, ""},
        {"start beyond the rows", Value("Id"), Value(1), 12, dbStrCompareExactMatch, false, ""},
        {"negative start", Value("Id"), Value(1), -5, dbStrCompareExactMatch, false, ""},
        {"unknown comparison", Value("Label"), Value("r1"), 0, 7, false, ""},
    };
    for (const Case& c : cases) {
        const int32_t found = rs->Search(c.field, c.value, c.start, c.compare);
        EXPECT_EQ(found >= 0, c.expectFound) << c.what;
        // A null label in a case means that the row found must hold Null in its Label column, as
        // the row with Id 10 does.
        if (found >= 0 && c.label) {
            EXPECT_EQ(rs->MatrixValue(found, 1), Value(c.label)) << c.what;
        } else if (found >= 0) {
            EXPECT_TRUE(rs->MatrixValue(found, 1).isNull()) << c.what;
        }
        // Search returns a position and leaves the current record where it was, whether or not it
        // finds a match.
        EXPECT_EQ(rs->RecNo(), 2) << c.what;
        EXPECT_FALSE(rs->Bof() || rs->Eof()) << c.what;
    }
    EXPECT_EQ(moves, 0);
    EXPECT_TRUE(rs->EnableListener());
    EXPECT_TRUE(rs->IsFetchAll());  // the scans read to the end
}

TEST_F(RecordsetServices, SearchAtEofAndFromADeletedRecord) {
    makeNumbers(3);
    auto rs = open(QStringLiteral("SELECT Id, Label FROM numbers ORDER BY Id"));
    // With cached updates the deleted row keeps its place at position 1, so Id 3 is still found at
    // position 2.
    rs->setCacheUpdate(true);
    rs->Move(1);
    rs->Delete();
    EXPECT_EQ(rs->Search(Value("Id"), Value(3)), 2);
    EXPECT_EQ(rs->Search(Value("Id"), Value(2), 0), -1);  // the deleted record is not visited
    // Passing over a deleted row is allowed, but naming it as the start raises 4007. The listener
    // must be enabled again even after that error.
    const corvalt::Error e = errorOf([&] { rs->Search(Value("Id"), Value(2), 1); });
    EXPECT_EQ(e.number(), 4007);
    EXPECT_EQ(e.source(), QStringLiteral("DBRecordset::Search"));
    EXPECT_TRUE(rs->EnableListener());
    rs->MoveLast();
    rs->MoveNext();
    ASSERT_TRUE(rs->Eof());
    // Id 1 is at position 0, yet it is not found: without a start argument the search does not go
    // back to the first row.
    EXPECT_EQ(rs->Search(Value("Id"), Value(1)), -1);
    EXPECT_TRUE(rs->Eof());
}

TEST_F(RecordsetServices, CloneCopiesRowsAndPosition) {
    makePers();
    auto rs = open(QStringLiteral("SELECT Marca, Nume, Salar FROM pers ORDER BY Marca"));
    rs->setName(QStringLiteral("rsPers"));
    rs->Fields()->Item("Nume")->setCaption(QStringLiteral("Numele"));
    rs->Fields()->Item("Nume")->AddProperty(QStringLiteral("MaxLength"), Value(40));
    rs->AttachListener(
        std::make_shared<JournalListener>(QStringLiteral("a"), std::make_shared<QStringList>()));
    rs->Move(2);

    auto copy = rs->Clone();
    EXPECT_EQ(copy->RecNo(), 2);
    EXPECT_EQ(copy->Name(), QStringLiteral("rsPers"));
    // The copy takes the name, connection, rows and position, but not the SQL text.
    EXPECT_TRUE(copy->SQLStatement().isEmpty());
    EXPECT_EQ(copy->ActiveConnection(), conn);
    EXPECT_EQ(copy->RecCount(), rs->RecCount());
    EXPECT_EQ(copy->GetFldAsString(QStringLiteral("Nume")), QStringLiteral("Vasilescu"));
    EXPECT_EQ(copy->Fields()->Item("Nume")->Caption(), QStringLiteral("Numele"));
    // The caption set on the source field is copied, while its added MaxLength property is not.
    EXPECT_FALSE(copy->Fields()->Item("Nume")->hasProperties());
    EXPECT_NE(copy->Fields()->Item("Nume"), rs->Fields()->Item("Nume"));

    // The copy is independent of its source.
    copy->MoveFirst();
    EXPECT_EQ(rs->RecNo(), 2);
    // Row 0, column 1 is Nume of the first record. The source still reads Popescu there, so the
    // two do not share row storage.
    copy->Support()->SetMatrixValue(0, 1, Value("Altul"));
    EXPECT_EQ(rs->MatrixValue(0, 1), Value("Popescu"));
}

// Both recordsets start with five rows and read from one cursor. The copy takes the other seven
// and reaches 12, which leaves none for the source, so its count stays at 5.
TEST_F(RecordsetServices, ClonesShareTheRowsStillToCome) {
    makeNumbers(12);
    auto rs = open(QStringLiteral("SELECT Id FROM numbers ORDER BY Id"));
    auto copy = rs->Clone();
    EXPECT_EQ(copy->HeldRecCount(), 5);
    copy->MoveLast();  // reads the rest for the copy
    EXPECT_EQ(copy->RecCount(), 12);
    rs->MoveLast();  // the source finds the cursor at its end
    EXPECT_EQ(rs->RecCount(), 5);
}

TEST_F(RecordsetServices, RequeryReadsTheNextBatch) {
    makeNumbers(7);
    auto rs = open(QStringLiteral("SELECT Id FROM numbers ORDER BY Id"));
    // Requery goes on from the cursor instead of starting again: Ids 1 to 5 are replaced by 6 and
    // 7, and the position returns to 0.
    rs->Requery();
    EXPECT_EQ(rs->RecNo(), 0);
    EXPECT_EQ(rs->GetFldAsLong(QStringLiteral("Id")), 6);
    EXPECT_EQ(rs->RecCount(), 2);
    rs->Requery();  // everything was read: empty
    EXPECT_EQ(rs->RecCount(), 0);
    EXPECT_TRUE(rs->Bof());
    EXPECT_TRUE(rs->Eof());
}

TEST_F(RecordsetServices, DefinitionArray) {
    makePers();
    auto rs = open(QStringLiteral("SELECT Marca, Nume FROM pers"));
    rs->setName(QStringLiteral("rsDef"));
    DBDefinitionArray def = rs->GetDefinitionAsArray();
    // Two rows for the recordset plus 18 for each of the two fields make 38. Field(0) fills rows 2
    // to 19 and Field(1) rows 20 to 37.
    ASSERT_EQ(def.size(), 38u);
    EXPECT_EQ(def[0][0], QStringLiteral("Name"));
    EXPECT_EQ(def[0][1], QStringLiteral("rsDef"));
    EXPECT_EQ(def[1][0], QStringLiteral("FieldsCount"));
    EXPECT_EQ(def[1][1], QStringLiteral("2"));
    EXPECT_EQ(def[2][0], QStringLiteral("Field(0).Name"));
    EXPECT_EQ(def[2][1], QStringLiteral("Marca"));
    EXPECT_EQ(def[3][0], QStringLiteral("Field(0).AllowNull"));
    EXPECT_EQ(def[3][1], QStringLiteral("False"));
    EXPECT_EQ(def[37][0], QStringLiteral("Field(1).Visible"));
    EXPECT_EQ(def[37][1], QStringLiteral("True"));
    for (const auto& row : def) EXPECT_TRUE(row[2].isEmpty());

    auto nume = rs->Fields()->Item("Nume");
    // Properties add one row each after their field's fixed rows, in the order added, so these two
    // land at 38 and 39. Their values are given as text.
    nume->AddProperty(QStringLiteral("Subtotal"), Value(5));
    nume->AddProperty(QStringLiteral("Format"), Value("#0.00"));
    def = rs->GetDefinitionAsArray();
    ASSERT_EQ(def.size(), 40u);
    EXPECT_EQ(def[38][0], QStringLiteral("Field(1).Properties(0).Subtotal"));
    EXPECT_EQ(def[38][1], QStringLiteral("5"));
    EXPECT_EQ(def[39][0], QStringLiteral("Field(1).Properties(1).Format"));
    EXPECT_EQ(def[39][1], QStringLiteral("#0.00"));
}

TEST_F(RecordsetServices, FreeProperties) {
    auto rs = DBRecordset::create();
    rs->AddProperty(QStringLiteral("Total"), Value(5));
    rs->AddProperty(QStringLiteral("Total"), Value(5));
    // Adding a name that is already there does not make a second entry, and the lookup below
    // ignores case.
    EXPECT_EQ(rs->Properties()->Count(), 1);
    EXPECT_EQ(rs->Properties()->Item(Value("total"))->Value(), Value(5));
    // The member name has no effect: the recordset returns itself.
    EXPECT_EQ(rs->GetDataMember(QStringLiteral("ignored")), rs);
}

}  // namespace

}  // namespace stravon

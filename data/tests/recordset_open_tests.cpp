// Opening, batch fetching, navigation and key discovery of DBRecordset.
#include "data/tests/recordset_fixture.h"

namespace stravon {

using namespace stravon;
using namespace rstest;

namespace {

// Checks how a recordset reads its rows in batches, moves among them, and decides whether it may
// be edited. Rows arrive five at a time by default, and the total stays unknown until the end has
// been reached. Navigation passes over records that the visibility filter hides, while a direct
// move onto a deleted one raises an error. The key is looked for when an edit is first attempted;
// a statement that does not supply it makes the recordset read only. The last tests cover
// lifetime: a field that survives its recordset, and a recordset that survives its connection.
class RecordsetOpen : public DbTest {};

TEST_F(RecordsetOpen, TwelveRowsReadFiveAtATime) {
    makeNumbers(12);
    auto rs = open(QStringLiteral("SELECT Id, Label FROM numbers ORDER BY Id"));
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->BulkSize(), 5);
    EXPECT_EQ(rs->State(), dbRecStateReady);
    // -1 means that the total is not known yet; HeldRecCount and the support interface count only
    // what has been read so far.
    EXPECT_EQ(rs->RecCount(), -1);
    EXPECT_EQ(rs->HeldRecCount(), 5);
    EXPECT_EQ(rs->Support()->RecCount(), 5);
    EXPECT_FALSE(rs->IsFetchAll());
    EXPECT_EQ(rs->RecNo(), 0);
    EXPECT_FALSE(rs->Bof());
    EXPECT_FALSE(rs->Eof());

    // Record 4 is the last of the first batch, so reaching it reads nothing more.
    rs->Move(4);
    EXPECT_EQ(rs->HeldRecCount(), 5);
    rs->MoveNext();  // from record 4: the next batch
    EXPECT_EQ(rs->RecNo(), 5);
    EXPECT_EQ(rs->HeldRecCount(), 10);
    EXPECT_EQ(rs->RecCount(), -1);
    EXPECT_EQ(rs->GetFldAsLong(QStringLiteral("Id")), 6);

    // Going to the last record reads all that is left, which also makes the total known: 12
    // records, the last numbered 11.
    rs->MoveLast();
    EXPECT_EQ(rs->RecCount(), 12);
    EXPECT_TRUE(rs->IsFetchAll());
    EXPECT_EQ(rs->RecNo(), 11);
    EXPECT_EQ(rs->GetFldAsString(QStringLiteral("Label")), QStringLiteral("r12"));
}

TEST_F(RecordsetOpen, WalkingReadsEveryRowOnce) {
    makeNumbers(12);
    auto rs = open(QStringLiteral("SELECT Id FROM numbers ORDER BY Id"));
    int expected = 1;
    while (!rs->Eof()) {
        EXPECT_EQ(rs->GetFldAsLong(QStringLiteral("Id")), expected++);
        rs->MoveNext();
    }
    // The counter goes up once per row, so it ends at 13 after twelve rows; a repeated or skipped
    // row would already fail inside the loop.
    EXPECT_EQ(expected, 13);
    // At EOF the number is one past the last record, equal to the count.
    EXPECT_EQ(rs->RecNo(), 12);
    EXPECT_EQ(rs->RecCount(), 12);
    rs->MoveNext();  // at EOF it stays there
    EXPECT_TRUE(rs->Eof());
    EXPECT_EQ(rs->RecNo(), 12);
}

TEST_F(RecordsetOpen, ExactMultipleOfTheBulkSize) {
    // Two full batches of five: the size of the second does not reveal that the rows have ended,
    // so this guards against an extra or lost record at the border.
    makeNumbers(10);
    auto rs = open(QStringLiteral("SELECT Id FROM numbers ORDER BY Id"));
    int seen = 0;
    while (!rs->Eof()) {
        ++seen;
        rs->MoveNext();
    }
    EXPECT_EQ(seen, 10);
    EXPECT_EQ(rs->RecCount(), 10);
}

TEST_F(RecordsetOpen, EmptySelect) {
    makeNumbers(0);
    auto rs = open(QStringLiteral("SELECT Id, Label FROM numbers"));
    ASSERT_TRUE(rs);
    // With no rows the recordset is at both ends at once, yet its fields are still described.
    EXPECT_TRUE(rs->Bof());
    EXPECT_TRUE(rs->Eof());
    EXPECT_TRUE(rs->IsEmpty());
    EXPECT_EQ(rs->RecCount(), 0);
    EXPECT_EQ(rs->RecNo(), 0);
    EXPECT_EQ(rs->Fields()->Count(), 2);
    // Relative moves on an empty recordset do nothing, while RecordState needs a current record
    // and raises.
    EXPECT_NO_THROW(rs->MoveNext());
    EXPECT_NO_THROW(rs->MovePrevious());
    EXPECT_EQ(errorOf([&] { rs->RecordState(); }).number(), 4004);
}

TEST_F(RecordsetOpen, MoveErrors) {
    makeNumbers(3);
    auto rs = open(QStringLiteral("SELECT Id FROM numbers ORDER BY Id"));
    // Valid numbers are 0 to 2, so these are one before the start, one past the end and far
    // outside. The text compared below belongs to message locale 0, which SetUp selects.
    for (int32_t target : {-1, 3, 100}) {
        const corvalt::Error e = errorOf([&] { rs->Move(target); });
        EXPECT_EQ(e.number(), 4004) << target;
        EXPECT_EQ(e.source(), QStringLiteral("DBRecordset::Move"));
        EXPECT_EQ(e.description(), QStringLiteral("Nr. articol invalid."));
    }
    // The refused moves leave the recordset usable.
    rs->Move(2);
    EXPECT_EQ(rs->GetFldAsLong(QStringLiteral("Id")), 3);
}

TEST_F(RecordsetOpen, MoveOntoADeletedRecordRaises4007) {
    makeNumbers(3);
    auto rs = open(QStringLiteral("SELECT Id, Label FROM numbers ORDER BY Id"));
    // With the cache on, the deleted record keeps its slot as Deleted instead of being posted at
    // once.
    rs->setCacheUpdate(true);
    rs->Move(1);
    rs->Delete();
    EXPECT_EQ(rs->RecNo(), 2);
    // Number 1 is within range but the record is not visible, hence 4007 rather than the 4004 of
    // an invalid number.
    const corvalt::Error e = errorOf([&] { rs->Move(1); });
    EXPECT_EQ(e.number(), 4007);
    EXPECT_EQ(e.source(), QStringLiteral("DBRecordset::Move"));
}

TEST_F(RecordsetOpen, ClosedRecordsetRefusesMoves) {
    auto rs = DBRecordset::create();
    EXPECT_EQ(rs->State(), dbRecStateClosed);
    EXPECT_EQ(rs->RecCount(), -1);
    // The source names the check that refused the move, not MoveFirst itself.
    const corvalt::Error e = errorOf([&] { rs->MoveFirst(); });
    EXPECT_EQ(e.number(), 4002);
    EXPECT_EQ(e.source(), QStringLiteral("DBRecordset::chkMove"));
    EXPECT_EQ(errorOf([&] { rs->setCursorType(dbCursorTypeUpdatable); }).source(),
              QStringLiteral("DBRecordset::Set_CursorType"));
}

TEST_F(RecordsetOpen, VisibleRecordsFilterNavigation) {
    makeNumbers(6);
    auto rs = open(QStringLiteral("SELECT Id, Label FROM numbers ORDER BY Id"));
    // Reads the sixth row too, which the first batch of five does not hold.
    rs->MoveLast();
    // The cache lets records 1 and 3 keep their Edited and Deleted states; written at once, they
    // would not be left waiting in those states for the filter.
    rs->setCacheUpdate(true);
    rs->Move(1);
    rs->Edit();
    rs->SetFldAsString(QStringLiteral("Label"), QStringLiteral("changed"));
    rs->Update();  // record 1 Edited
    rs->Move(3);
    rs->Delete();  // record 3 Deleted

    // Setting the filter also moves to the first visible record, so the loop needs no MoveFirst.
    // Records 1 and 3 are skipped, giving 0, 2, 4, 5.
    rs->setVisibleRecords(dbRecordStateUnmodified);
    std::vector<int32_t> visited;
    while (!rs->Eof()) {
        visited.push_back(rs->RecNo());
        rs->MoveNext();
    }
    EXPECT_EQ(visited, (std::vector<int32_t>{0, 2, 4, 5}));

    // Record 1 is the only edited one, so the next step goes straight to EOF.
    rs->setVisibleRecords(dbRecordStateEdited);
    EXPECT_EQ(rs->RecNo(), 1);
    rs->MoveNext();
    EXPECT_TRUE(rs->Eof());

    // No record visible: MoveFirst ends at EOF with RecNo the record count.
    rs->setVisibleRecords(dbRecordStateNew);
    EXPECT_TRUE(rs->Eof());
    EXPECT_EQ(rs->RecNo(), rs->HeldRecCount());
}

TEST_F(RecordsetOpen, BeforeMoveCancelLeavesThePosition) {
    makeNumbers(4);
    auto rs = open(QStringLiteral("SELECT Id FROM numbers ORDER BY Id"));
    int moves = 0;
    bool cancel = true;
    // The handler holds the flag by reference, so the test can allow moves later without
    // installing another handler.
    rs->Events().BeforeMove = [&](bool& Cancel) { Cancel = cancel; };
    rs->Events().Move = [&] { ++moves; };
    // Direct, relative and last-record moves are all refused: the position, the end flags and the
    // Move event count stay as they were.
    rs->Move(2);
    rs->MoveNext();
    rs->MoveLast();
    EXPECT_EQ(rs->RecNo(), 0);
    EXPECT_FALSE(rs->Bof());
    EXPECT_FALSE(rs->Eof());
    EXPECT_EQ(moves, 0);

    cancel = false;
    rs->Move(3);
    EXPECT_EQ(moves, 1);
    rs->Move(3);  // already there: no event at all
    EXPECT_EQ(moves, 1);
}

TEST_F(RecordsetOpen, BaseTableByTheFromRule) {
    struct Case {
        const char* sql;
        const char* table;
    };
    // A FROM counts only as a separate word with white space around it; tabs and line breaks will
    // do. The one touching a parenthesis is passed over, so the subquery yields T, and Fromage or
    // DataFROM do not match. The name ends at a space, comma, parenthesis or semicolon and is
    // returned in upper case with its schema. A statement that starts with FROM, has none, or
    // names nothing after it gives an empty text.
    const Case cases[] = {
        {"SELECT * FROM pCorvalt WHERE Cod_Unit=1", "PCORVALT"},
        {"select * from dbo.pX where A=1", "DBO.PX"},
        {"SELECT a FROM(SELECT b FROM t) x", "T"},
        {"SELECT a,b\r\nFROM\tpers\r\nWHERE a=1", "PERS"},
        {"SELECT a FROM pers, ore WHERE 1=1", "PERS"},
        {"SELECT Fromage, DataFROM FROM pers", "PERS"},
        {"FROM x", ""},
        {"SELECT 1", ""},
        {"SELECT a FROM ", ""},
        {"SELECT a FROM t;", "T"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DBRecordset::BaseTableOf(QString::fromUtf8(c.sql)), QString::fromUtf8(c.table)) << c.sql;
    }
}

TEST_F(RecordsetOpen, StatementWithoutTheKeyIsReadOnly) {
    makePers();
    // Marca, the primary key of pers, is not selected, so a changed record could not be matched to
    // its row.
    auto rs = open(QStringLiteral("SELECT Nume, Salar FROM pers ORDER BY Nume"));
    const corvalt::Error e = errorOf([&] { rs->Edit(); });
    EXPECT_EQ(e.number(), 4005);
    EXPECT_EQ(e.source(), QStringLiteral("DBRecordset::Edit"));
    EXPECT_EQ(e.description(), QStringLiteral("Recordsetul este read only(Are PK ?)."));
    // The failed attempt has settled the cursor as read only, with discovery result 2; a
    // successful one gives 1.
    EXPECT_EQ(rs->CursorType(), dbCursorTypeReadOnly);
    EXPECT_EQ(rs->keyDiscoveryResult(), 2);
    // A second attempt changes nothing and raises nothing.
    EXPECT_NO_THROW(rs->setCursorType(dbCursorTypeUpdatable));
    EXPECT_EQ(rs->CursorType(), dbCursorTypeReadOnly);
    // Adding, deleting and posting are refused in the same way as editing.
    EXPECT_EQ(errorOf([&] { rs->AddNew(); }).number(), 4005);
    EXPECT_EQ(errorOf([&] { rs->Delete(); }).number(), 4005);
    EXPECT_EQ(errorOf([&] { rs->Post(); }).source(), QStringLiteral("DBRecordset::Post"));
}

TEST_F(RecordsetOpen, StatementWithoutACountedFromIsReadOnly) {
    // Without a FROM there is no base table whose key could be looked up.
    auto rs = open(QStringLiteral("SELECT 1 AS One"));
    EXPECT_EQ(errorOf([&] { rs->Edit(); }).number(), 4005);
}

TEST_F(RecordsetOpen, KeyDiscoveryMarksKeyAndTable) {
    makePers();
    auto rs = open(QStringLiteral("SELECT Marca, Nume, Salar FROM pers ORDER BY Marca"));
    // The first Edit triggers the key discovery; the marks checked below are its result.
    EXPECT_NO_THROW(rs->Edit());
    EXPECT_EQ(rs->CursorType(), dbCursorTypeUpdatable);
    EXPECT_EQ(rs->keyDiscoveryResult(), 1);
    auto fields = rs->Fields();
    EXPECT_TRUE(fields->Item("Marca")->isPk());
    EXPECT_FALSE(fields->Item("Nume")->isPk());
    // Every field carries the table name in upper case, the form BaseTableOf returns.
    for (const auto& f : *fields)
        EXPECT_EQ(f->TableName(), QStringLiteral("PERS")) << f->Name().toStdString();
}

TEST_F(RecordsetOpen, FieldsFromTheColumns) {
    makePers();
    auto rs = open(QStringLiteral("SELECT Marca, Nume, Salar, DataAng, Marca + 1 AS Urm FROM pers"));
    auto fields = rs->Fields();
    ASSERT_EQ(fields->Count(), 5);
    const auto& nume = fields->Item("Nume");
    EXPECT_EQ(nume->BaseName(), QStringLiteral("Nume"));
    EXPECT_EQ(nume->Caption(), QStringLiteral("Nume"));
    // The size comes from VARCHAR(40). For NUMERIC(18,4) below, Size is the 18 digits in total and
    // Precision the 4 after the decimal point.
    EXPECT_EQ(nume->Size(), 40);
    EXPECT_TRUE(nume->AllowNull());
    EXPECT_FALSE(fields->Item("Marca")->AllowNull());
    const auto& salar = fields->Item("Salar");
    EXPECT_EQ(salar->DataType(), adNumeric);
    EXPECT_EQ(salar->Size(), 18);
    EXPECT_EQ(salar->Precision(), 4);
    EXPECT_TRUE(salar->IsNumericType());
    EXPECT_EQ(fields->Item("DataAng")->DataType(), adDBDate);
    // An expression has no base column: its name stands in.
    EXPECT_EQ(fields->Item("Urm")->BaseName(), QStringLiteral("Urm"));
    // A computed column belongs to no table, so its table name stays empty.
    EXPECT_TRUE(fields->Item("Urm")->TableName().isEmpty());
    for (int i = 0; i < 5; ++i) EXPECT_EQ(fields->Item(i)->Index(), i);
}

TEST_F(RecordsetOpen, DuplicateColumnNamesGetSuffixes) {
    makePers();
    exec(
        QStringLiteral("CREATE TABLE ore (Marca INTEGER NOT NULL, Luna INTEGER NOT NULL, Ore INTEGER, "
                       "PRIMARY KEY (Marca, Luna))"));
    exec(QStringLiteral("INSERT INTO ore (Marca, Luna, Ore) VALUES (1, 5, 160)"));
    // Three result columns share one name. The first keeps it and the next get _1 and _2, so each
    // can be found by name, while BaseName still gives the real column.
    auto rs =
        open(QStringLiteral("SELECT p.Marca, o.Marca, o.Marca FROM pers p JOIN ore o ON o.Marca = p.Marca"));
    auto fields = rs->Fields();
    ASSERT_EQ(fields->Count(), 3);
    EXPECT_EQ(fields->Item(0)->Name(), QStringLiteral("Marca"));
    EXPECT_EQ(fields->Item(1)->Name(), QStringLiteral("Marca_1"));
    EXPECT_EQ(fields->Item(2)->Name(), QStringLiteral("Marca_2"));
    for (const auto& f : *fields) EXPECT_EQ(f->BaseName(), QStringLiteral("Marca"));
}

TEST_F(RecordsetOpen, IdentityColumnIsGenerated) {
    if (stravon::testing::onPostgres()) {
        exec(QStringLiteral("CREATE TABLE cnt (Id SERIAL PRIMARY KEY, Nume VARCHAR(20))"));
    } else {
        exec(QStringLiteral("CREATE TABLE cnt (Id INTEGER PRIMARY KEY AUTOINCREMENT, Nume VARCHAR(20))"));
    }
    exec(QStringLiteral("INSERT INTO cnt (Nume) VALUES ('a')"));
    auto rs = open(QStringLiteral("SELECT Id, Nume FROM cnt"));
    const auto& id = rs->Fields()->Item("Id");
    EXPECT_TRUE(id->Autoincrement());
    // This default is the placeholder that a new record shows for its key until the row is
    // inserted.
    EXPECT_EQ(id->DefaultValue(), Value("[auto]"));
    EXPECT_EQ(id->Generated(), 1);
    // The engine supplies the value, so the field is read only.
    EXPECT_TRUE(id->ReadOnly());
    EXPECT_FALSE(rs->Fields()->Item("Nume")->Autoincrement());
}

TEST_F(RecordsetOpen, RecordsRequest) {
    makeNumbers(12);
    auto rs = open(QStringLiteral("SELECT Id FROM numbers"));
    auto support = rs->Support();
    // Three records are already held in the first batch, so nothing more is read and the held
    // count stays 5.
    EXPECT_EQ(support->RecordsRequest(3), 3);
    EXPECT_EQ(support->RecCount(), 5);
    // Asking for more than exist reads to the end and returns the number available, 12 instead of
    // 20.
    EXPECT_EQ(support->RecordsRequest(20), 12);
    EXPECT_TRUE(support->IsFetchAll());
    EXPECT_EQ(rs->RecCount(), 12);
}

TEST_F(RecordsetOpen, BulkSizeRules) {
    auto rs = DBRecordset::create();
    // A size of 0 would fetch nothing, so it is raised to 1. The upper limit is 32767, the largest
    // signed 16-bit number; beyond it the setter raises instead of clamping.
    rs->setBulkSize(0);
    EXPECT_EQ(rs->BulkSize(), 1);
    rs->setBulkSize(32767);
    EXPECT_EQ(rs->BulkSize(), 32767);
    EXPECT_EQ(errorOf([&] { rs->setBulkSize(40000); }).number(), 6);
}

TEST_F(RecordsetOpen, CloseRecordsetEmptiesButKeepsState) {
    makeNumbers(3);
    auto rs = open(QStringLiteral("SELECT Id FROM numbers"));
    // Holding the old collection keeps its address in use, so the comparison below cannot match by
    // chance with a new object at the same place.
    auto oldFields = rs->Fields();
    rs->CloseRecordset();
    // Closing drops the records and fields but leaves the state Ready and the connection attached.
    // The total is unknown again, and RecNo is -1 rather than 0.
    EXPECT_EQ(rs->State(), dbRecStateReady);
    EXPECT_EQ(rs->RecCount(), -1);
    EXPECT_TRUE(rs->Bof());
    EXPECT_TRUE(rs->Eof());
    EXPECT_EQ(rs->RecNo(), -1);
    EXPECT_EQ(rs->Fields()->Count(), 0);
    EXPECT_NE(rs->Fields(), oldFields);
    EXPECT_TRUE(rs->ActiveConnection());
}

TEST_F(RecordsetOpen, HandBuiltRecordsetTakesNewRecords) {
    auto rs = DBRecordset::create();
    // Without a query the fields have to be described by hand before the recordset is opened.
    rs->Fields()->Append(QStringLiteral("Cod"), dbsNumeric);
    rs->Fields()->Append(QStringLiteral("Text"), dbsVarChar, 20);
    rs->OpenRecordset();
    EXPECT_EQ(rs->State(), dbRecStateReady);
    EXPECT_TRUE(rs->IsEmpty());
    // There is no cursor to read from, so the recordset counts as fully fetched at once.
    EXPECT_TRUE(rs->IsFetchAll());
    for (int i = 1; i <= 3; ++i) {
        rs->AddNew();
        rs->Fields()->Item("Cod")->setValue(Value(i));
        rs->Fields()->Item("Text")->setValue(Value(QStringLiteral("t%1").arg(i)));
        rs->Update();  // no connection: the record lives in memory only
        EXPECT_EQ(rs->State(), dbRecStateReady);
    }
    // The total is known throughout, since nothing remains to be fetched.
    EXPECT_EQ(rs->RecCount(), 3);
    rs->MoveFirst();
    EXPECT_EQ(rs->GetFldAsString(QStringLiteral("Text")), QStringLiteral("t1"));
    rs->MoveLast();
    EXPECT_EQ(rs->GetFldAsLong(QStringLiteral("Cod")), 3);
}

TEST_F(RecordsetOpen, RecordsetOutlivesItsFieldsHolder) {
    makeNumbers(2);
    // Declared outside the inner block so that the field outlives the recordset it came from.
    std::shared_ptr<DBField> held;
    {
        auto rs = open(QStringLiteral("SELECT Id FROM numbers"));
        held = rs->Fields()->Item("Id");
        EXPECT_EQ(held->Value(), Value(1));
    }
    // The recordset is gone: the field no longer reaches it.
    EXPECT_EQ(held->recordset(), nullptr);
    // Reading a value needs the recordset, so the orphaned field raises an error instead of
    // following a dead pointer.
    EXPECT_EQ(errorOf([&] { held->Value(); }).number(), 4004);
}

TEST_F(RecordsetOpen, RecordsetOutlivesItsConnection) {
    // Twelve rows leave seven unread when the connection closes, so the recordset still has a
    // fetch to finish.
    makeNumbers(12);
    auto rs = open(QStringLiteral("SELECT Id FROM numbers ORDER BY Id"));
    conn->CloseConnection();
    // Drops the fixture's own reference; TearDown tests the pointer before using it.
    conn.reset();
    // The rows already read stay readable; the recordset lets go of the cursor safely.
    EXPECT_EQ(rs->GetFldAsLong(QStringLiteral("Id")), 1);
    // Fetching the rest may or may not raise here; errorOf absorbs an error and its result is
    // deliberately not checked. What matters is that the first batch can still be read afterwards.
    errorOf([&] { rs->MoveLast(); });
    rs->MoveFirst();
    EXPECT_EQ(rs->GetFldAsLong(QStringLiteral("Id")), 1);
    // Destroys the recordset while the test is still running, so its cleanup without the
    // connection is exercised here.
    rs.reset();
}

}  // namespace

}  // namespace stravon

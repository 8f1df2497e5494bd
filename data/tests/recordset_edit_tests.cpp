// Editing of DBRecordset: adding, editing, deleting, cancelling, the record
// states, original values and typed access.
#include "data/tests/recordset_fixture.h"

namespace stravon {

using namespace stravon;
using namespace rstest;

namespace {

// Checks how a recordset adds, edits, deletes and cancels records, and what each step leaves in
// memory and in the database. Tests fill a small table, change it through the recordset, then
// compare the held matrix, whose column -1 carries the record state, with a fresh query made by
// table(). With cache update off, Update and Delete write at once; with it on, changes wait in
// memory until Post. Error cases go through errorOf, which turns a raised error into a value whose
// number and source can be compared.
class RecordsetEdit : public DbTest {
protected:
    // Record r holds Id r + 1, because records count from 0 and rows from 1; the ORDER BY keeps
    // that mapping fixed. It creates the table, so a test can call it only once.
    std::shared_ptr<DBRecordset> numbers(int n) {
        makeNumbers(n);
        return open(QStringLiteral("SELECT Id, Label FROM numbers ORDER BY Id"));
    }
    std::vector<int32_t> states(const std::shared_ptr<DBRecordset>& rs) {
        std::vector<int32_t> out;
        for (int32_t r = 0; r < rs->HeldRecCount(); ++r) out.push_back(rs->MatrixValue(r, -1).toInt32());
        return out;
    }
};

TEST_F(RecordsetEdit, AddNewAtTheEndFetchesEverythingFirst) {
    // The engines spell a generated key column differently; the rest of the test is the same for
    // both.
    if (stravon::testing::onPostgres()) {
        exec(QStringLiteral("CREATE TABLE cnt (Id SERIAL PRIMARY KEY, Nume VARCHAR(20))"));
    } else {
        exec(QStringLiteral("CREATE TABLE cnt (Id INTEGER PRIMARY KEY AUTOINCREMENT, Nume VARCHAR(20))"));
    }
    for (int i = 0; i < 12; ++i) exec(QStringLiteral("INSERT INTO cnt (Nume) VALUES ('n%1')").arg(i));
    auto rs = open(QStringLiteral("SELECT Id, Nume FROM cnt ORDER BY Id"));
    // Only the first batch of five is held here, so the seven remaining rows must still be read
    // before a record can go after the last one.
    EXPECT_EQ(rs->HeldRecCount(), 5);
    rs->AddNew();
    EXPECT_EQ(rs->RecNo(), 12);
    EXPECT_EQ(rs->HeldRecCount(), 13);
    // Without an offset the value is -1, not the number of the new record, which is 12.
    EXPECT_EQ(rs->LastAddNewOffset(), -1);
    EXPECT_EQ(rs->State(), dbRecStateAddNew);
    EXPECT_EQ(rs->RecordState(), dbRecordStateNew);
    // The key is unknown until the row is inserted, so the field shows a placeholder. A plain
    // column starts as Null.
    EXPECT_EQ(rs->Fields()->Item("Id")->Value(), Value("[auto]"));
    EXPECT_TRUE(rs->Fields()->Item("Nume")->Value().isNull());

    rs->SetFldAsString(QStringLiteral("Nume"), QStringLiteral("nou"));
    rs->Update();
    EXPECT_EQ(rs->State(), dbRecStateReady);
    EXPECT_EQ(rs->RecordState(), dbRecordStateUnmodified);
    EXPECT_EQ(table(QStringLiteral("SELECT COUNT(*) FROM cnt WHERE Nume = 'nou'")), "1");
    // The generated Id is absent from the column list: sending its placeholder would put a text
    // into an integer key.
    EXPECT_EQ(joined(log->messages(QStringLiteral("DBRecordset::PostCurrentRecNo"))),
              "]UPDATE=>INSERT INTO CNT (Nume) VALUES('nou')");
}

TEST_F(RecordsetEdit, AddNewAtAnOffsetShiftsTheRecords) {
    auto rs = numbers(10);
    // Ten rows are two batches, so everything is read first and the counts below cannot change
    // through a later fetch.
    rs->MoveLast();
    rs->AddNew(2);
    EXPECT_EQ(rs->HeldRecCount(), 11);
    EXPECT_EQ(rs->RecNo(), 2);
    EXPECT_EQ(rs->LastAddNewOffset(), 2);
    EXPECT_TRUE(rs->Fields()->Item("Id")->Value().isNull());
    EXPECT_EQ(rs->MatrixValue(3, 0), Value(3));  // the old record 2
    // A cancelled record in the middle keeps its slot and is only marked Garbage, so the records
    // after it are not renumbered again: the count stays 11.
    rs->Cancel();
    EXPECT_EQ(rs->MatrixValue(2, -1), Value(int32_t(dbRecordStateGarbage)));
    EXPECT_EQ(rs->HeldRecCount(), 11);
    EXPECT_EQ(rs->RecNo(), 3);  // the next visible record

    // Offset 11 equals the held count, garbage slot included, and is already out of range for an
    // insertion.
    const corvalt::Error e = errorOf([&] { rs->AddNew(11); });
    EXPECT_EQ(e.number(), 4004);
    EXPECT_EQ(e.source(), QStringLiteral("DBRecordset::AddNew"));
}

// Original values belong to a record number, so an insertion before an edited record has to shift
// them along with it. Here record 3 is edited, then a record inserted at 1 pushes it to 4.
TEST_F(RecordsetEdit, InsertedRecordKeepsEarlierOriginalValuesInStep) {
    auto rs = numbers(4);
    rs->setCacheUpdate(true);
    rs->Move(3);
    rs->Edit();
    rs->SetFldAsLong(QStringLiteral("Id"), 40);
    rs->Update();
    rs->AddNew(1);
    rs->SetFldAsLong(QStringLiteral("Id"), 9);
    rs->Update();
    EXPECT_EQ(rs->GetFldOrigValue(4, 0), Value(4));  // the edited record, now number 4
    EXPECT_EQ(rs->GetFldOrigValue(3, 0), Value(3));  // never edited: its current value
    // Both cached changes are written now: the row with key 4 becomes 40 although its key itself
    // was edited, and 9 is inserted.
    rs->Post();
    EXPECT_EQ(table(QStringLiteral("SELECT Id FROM numbers ORDER BY Id")), "1;2;3;9;40");
}

TEST_F(RecordsetEdit, BeforeAddNewCancelAtTheEnd) {
    auto rs = numbers(3);
    rs->MoveLast();
    // The handler refuses the addition before it takes effect.
    rs->Events().BeforeAddNew = [](bool& Cancel) { Cancel = true; };
    rs->AddNew();
    EXPECT_EQ(rs->HeldRecCount(), 3);
    // Each record takes three cells, two fields and the state, so nine cells prove that no
    // half-built record was left behind.
    EXPECT_EQ(rs->matrix().size(), size_t(3 * 3));
    EXPECT_EQ(rs->State(), dbRecStateReady);
}

TEST_F(RecordsetEdit, CancelOfAnAdditionNotifiesInOrder) {
    auto rs = numbers(3);
    rs->MoveLast();
    auto journal = std::make_shared<QStringList>();
    auto l = std::make_shared<JournalListener>(QStringLiteral("a"), journal);
    // The listener reads the state through this pointer; without it every StateChanged would be
    // noted as -1.
    l->recordset = rs.get();
    rs->AttachListener(l);
    rs->AddNew();
    // AddNew reports a state change but no Move.
    EXPECT_EQ(joined(*journal), "a:StateChanged(1)");
    journal->clear();
    rs->Cancel();
    // The listener sees the cancelling state first, then the move back to record 2, and Ready only
    // once the position is valid again. A cancelled addition at the end is removed entirely,
    // unlike one in the middle, so three records remain.
    EXPECT_EQ(joined(*journal), "a:StateChanged(4) | a:Move(2) | a:StateChanged(0)");
    EXPECT_EQ(rs->HeldRecCount(), 3);
    EXPECT_EQ(rs->RecNo(), 2);
    EXPECT_FALSE(rs->Eof());
}

TEST_F(RecordsetEdit, EditAndCancelRestoresTheValues) {
    auto rs = numbers(3);
    rs->Move(1);
    rs->Edit();
    EXPECT_EQ(rs->RecordState(), dbRecordStateEdited);
    rs->SetFldAsLong(QStringLiteral("Id"), 20);
    rs->SetFldAsString(QStringLiteral("Label"), QStringLiteral("x"));
    // Both fields return to their values from before Edit: Id from 20 to 2, Label from x to r2.
    // Nothing was sent to the database.
    rs->Cancel();
    EXPECT_EQ(rs->GetFldAsLong(QStringLiteral("Id")), 2);
    EXPECT_EQ(rs->GetFldAsString(QStringLiteral("Label")), QStringLiteral("r2"));
    EXPECT_EQ(rs->RecordState(), dbRecordStateEdited);  // the values come back, the state does not
    EXPECT_EQ(rs->State(), dbRecStateReady);
    EXPECT_EQ(table(QStringLiteral("SELECT Label FROM numbers WHERE Id = 2")), "r2");
}

TEST_F(RecordsetEdit, EditChecks) {
    auto rs = numbers(2);
    rs->MoveLast();
    // Stepping past the last record reaches EOF, where there is no current record to edit.
    rs->MoveNext();
    ASSERT_TRUE(rs->Eof());
    const corvalt::Error e = errorOf([&] { rs->Edit(); });
    EXPECT_EQ(e.number(), 4003);
    EXPECT_EQ(e.source(), QStringLiteral("DBRecordset::Edit"));
    rs->MoveFirst();
    // While an addition is pending, Edit, a second AddNew and Delete are all refused; it must
    // first end with Update or Cancel.
    rs->AddNew();
    EXPECT_EQ(errorOf([&] { rs->Edit(); }).number(), 4002);
    EXPECT_EQ(errorOf([&] { rs->AddNew(); }).source(), QStringLiteral("DBRecordset::AddNew"));
    EXPECT_EQ(errorOf([&] { rs->Delete(); }).source(), QStringLiteral("DBRecordset::Delete"));
}

TEST_F(RecordsetEdit, BeforeEditHandlerThatMovesIsUndone) {
    auto rs = numbers(3);
    rs->Move(1);
    // The handler moves to record 2 while Edit is starting on record 1. Edit must return to 1, or
    // later writes would change the wrong record.
    rs->Events().BeforeEdit = [&](bool& Cancel) { rs->Move(2); };
    rs->Edit();
    EXPECT_EQ(rs->RecNo(), 1);
    EXPECT_EQ(rs->State(), dbRecStateEdit);
}

TEST_F(RecordsetEdit, MovingEndsAPendingEditWhileListenersAreEnabled) {
    auto rs = numbers(3);
    rs->Edit();
    rs->SetFldAsString(QStringLiteral("Label"), QStringLiteral("moved"));
    // Leaving the record acts as an implicit Update, so the new label reaches the table without an
    // explicit call.
    rs->MoveNext();
    EXPECT_EQ(rs->State(), dbRecStateReady);
    EXPECT_EQ(table(QStringLiteral("SELECT Label FROM numbers WHERE Id = 1")), "moved");

    rs->Edit();
    // With listeners disabled a move does not finish the edit: the state stays Edit after
    // MoveNext.
    rs->setEnableListener(false);
    rs->MoveNext();
    EXPECT_EQ(rs->State(), dbRecStateEdit);
    rs->setEnableListener(true);
}

TEST_F(RecordsetEdit, DeleteWithCacheUpdate) {
    auto rs = numbers(3);
    rs->MoveLast();
    rs->setCacheUpdate(true);
    rs->AddNew();
    rs->SetFldAsLong(QStringLiteral("Id"), 4);
    rs->Update();
    EXPECT_TRUE(rs->UpdatePending());
    // Cleared by hand so that the check after Delete shows whether Delete itself sets the flag.
    rs->setUpdatePending(false);
    rs->Delete();  // the New record: dropped, nothing pending
    EXPECT_EQ(rs->MatrixValue(3, -1), Value(int32_t(dbRecordStateGarbage)));
    EXPECT_FALSE(rs->UpdatePending());
    EXPECT_EQ(rs->RecNo(), 2);  // the previous visible record
    EXPECT_FALSE(rs->Eof());

    // This row exists in the database, so the record is kept as Deleted for a later Post, and the
    // table still counts three rows. With no visible record after it, the position falls back to
    // 1.
    rs->Delete();  // the last visible record
    EXPECT_EQ(rs->MatrixValue(2, -1), Value(int32_t(dbRecordStateDeleted)));
    EXPECT_TRUE(rs->UpdatePending());
    EXPECT_EQ(rs->RecNo(), 1);
    EXPECT_FALSE(rs->Eof());
    EXPECT_EQ(table(QStringLiteral("SELECT COUNT(*) FROM numbers")), "3");

    // Cached mode cannot be left while the deletion is still waiting to be written.
    const corvalt::Error e = errorOf([&] { rs->setCacheUpdate(false); });
    EXPECT_EQ(e.number(), 4002);
    EXPECT_EQ(e.source(), QStringLiteral("DBRecordset::Set_CacheUpdate"));
}

TEST_F(RecordsetEdit, DeleteAtOncePostsAndMovesOn) {
    auto rs = numbers(3);
    int afterDelete = 0;
    rs->Events().AfterDelete = [&] { ++afterDelete; };
    // Without the cache the row is deleted in the table immediately and its slot becomes Garbage.
    // The position goes forward to record 1, since a visible record follows.
    rs->Delete();
    EXPECT_EQ(rs->MatrixValue(0, -1), Value(int32_t(dbRecordStateGarbage)));
    EXPECT_EQ(rs->RecNo(), 1);
    EXPECT_EQ(afterDelete, 1);
    EXPECT_EQ(table(QStringLiteral("SELECT Id FROM numbers ORDER BY Id")), "2;3");
}

TEST_F(RecordsetEdit, BeforeDeleteEventCancels) {
    auto rs = numbers(2);
    rs->Events().BeforeDelete = [](bool& Cancel) { Cancel = true; };
    rs->Delete();
    EXPECT_EQ(rs->RecordState(), dbRecordStateUnmodified);
    // A cancelled Delete must not leave the listeners switched off.
    EXPECT_TRUE(rs->EnableListener());
    EXPECT_EQ(table(QStringLiteral("SELECT COUNT(*) FROM numbers")), "2");
}

TEST_F(RecordsetEdit, OriginalValues) {
    auto rs = numbers(3);
    rs->setCacheUpdate(true);
    EXPECT_EQ(rs->GetFldOrigValue(1, 1), Value("r2"));  // never edited: the current value
    rs->Move(1);
    rs->Edit();
    rs->SetFldAsString(QStringLiteral("Label"), QStringLiteral("a"));
    // The first edit fixes the original value r2; the second one, from a to b, must not replace it
    // with a.
    rs->Update();
    rs->Edit();
    rs->SetFldAsString(QStringLiteral("Label"), QStringLiteral("b"));
    rs->Update();
    EXPECT_EQ(rs->GetFldOrigValue(1, 1), Value("r2"));
    EXPECT_EQ(rs->Fields()->Item("Label")->OrigValue(), Value("r2"));
    EXPECT_EQ(rs->Fields()->Item("Label")->Value(), Value("b"));

    // Valid records are 0 to 2. The outer number is 4001, while the description carries the inner
    // 4004 with the record and field asked for.
    const corvalt::Error e = errorOf([&] { rs->GetFldOrigValue(7, 1); });
    EXPECT_EQ(e.number(), 4001);
    EXPECT_EQ(e.source(), QStringLiteral("DBRecordset::GetFldOrigValue"));
    EXPECT_TRUE(e.description().startsWith(QStringLiteral("[0] [4004][Rec=7;IdxFld=1]")))
        << e.description().toStdString();
}

TEST_F(RecordsetEdit, TypedAccess) {
    makePers();
    auto rs = open(QStringLiteral("SELECT Marca, Nume, Salar, DataAng FROM pers ORDER BY Marca"));
    // The raw currency value counts ten-thousandths: 1500.5 * 10000 = 15005000.
    EXPECT_EQ(rs->GetFldAsCurrency(QStringLiteral("Salar")), corvalt::Currency::fromRaw(15005000));
    EXPECT_DOUBLE_EQ(rs->GetFldAsDouble(QStringLiteral("Salar")), 1500.5);
    EXPECT_EQ(rs->GetFldAsDate(QStringLiteral("DataAng")), corvalt::Date::fromYmd(2020, 1, 15));
    EXPECT_EQ(rs->GetFldAsDecimal(QStringLiteral("Salar")), Value(corvalt::Currency::fromRaw(15005000)));
    rs->MoveLast();  // Vasilescu, Null amount and date
    EXPECT_TRUE(rs->FldIsNull(QStringLiteral("Salar")));
    // Typed reads turn Null into the empty value of their type instead of raising, so only
    // FldIsNull tells a Null amount from a real zero.
    EXPECT_EQ(rs->GetFldAsLong(QStringLiteral("Salar")), 0);
    EXPECT_EQ(rs->GetFldAsString(QStringLiteral("Salar")), QString());
    EXPECT_EQ(rs->GetFldAsDate(QStringLiteral("DataAng")), corvalt::Date());
    EXPECT_EQ(rs->GetFldAsDecimal(QStringLiteral("Salar")), Value(int16_t(0)));
    // Text that is not a number does raise, unlike Null.
    EXPECT_EQ(errorOf([&] { rs->GetFldAsLong(QStringLiteral("Nume")); }).number(), 13);

    // These reads take a record number, so records 0 and 1 are reached while the recordset stands
    // on 2. The field may be given by name or by index.
    auto support = rs->Support();
    EXPECT_EQ(support->GetFldAsString(0, Value("Nume")), QStringLiteral("Popescu"));
    EXPECT_EQ(support->GetFldAsLong(1, Value(0)), 2);
    EXPECT_EQ(support->GetFldAsDouble(2, Value("Salar")), 0.0);
    EXPECT_EQ(errorOf([&] { support->GetFldAsString(3, Value("Nume")); }).number(), 4004);
}

TEST_F(RecordsetEdit, AddNewWithValueLists) {
    auto rs = numbers(1);
    auto support = rs->Support();
    // Values follow the field order here, while AddNew3 pairs them with its own name list. Both
    // records reach the table without a separate Update.
    support->AddNew2({Value(5), Value("five")});
    support->AddNew3(QStringLiteral("Label,Id"), {Value("six"), Value(6)});
    EXPECT_EQ(table(QStringLiteral("SELECT Id, Label FROM numbers ORDER BY Id")), "1,r1;5,five;6,six");
    // After zapping, RecNo is -1, not the 0 of a query that returned no rows.
    support->ZapRecords();
    EXPECT_TRUE(rs->IsEmpty());
    EXPECT_EQ(rs->RecNo(), -1);
    EXPECT_EQ(support->RecCount(), 0);
}

TEST_F(RecordsetEdit, RecordStateWritesOfTheSupportInterface) {
    auto rs = numbers(2);
    auto support = rs->Support();
    // Writes the state directly, without Delete; the record then no longer counts as visible.
    support->SetRecordState(1, dbRecordStateDeleted);
    EXPECT_EQ(rs->MatrixValue(1, -1), Value(int32_t(dbRecordStateDeleted)));
    EXPECT_FALSE(support->IsVisibleRecord(1));
    EXPECT_TRUE(support->IsVisibleRecord(0));
    // Records are 0 and 1, so 2 is one past the end; -1 is refused as well.
    EXPECT_EQ(errorOf([&] { support->SetRecordState(2, dbRecordStateNew); }).source(),
              QStringLiteral("Stravon::SetRecordState"));
    EXPECT_EQ(errorOf([&] { support->IsVisibleRecord(-1); }).number(), 4004);
}

}  // namespace

}  // namespace stravon

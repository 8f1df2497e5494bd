// Posting of DBRecordset: the statements of the one-record post and of the
// batch, their log lines, transactions, failures and related tables.
#include <QRegularExpression>

#include "data/tests/recordset_fixture.h"

namespace stravon {

using namespace stravon;
using namespace rstest;

namespace {

const QString kOneRecord = QStringLiteral("DBRecordset::PostCurrentRecNo");
const QString kBatch = QStringLiteral("DBRecordset::InternalPost");

class Post : public DbTest {
protected:
    // ORE keyed by (Marca, Luna), with hours and a remark.
    std::shared_ptr<DBRecordset> ore() {
        exec(
            QStringLiteral("CREATE TABLE ore (Marca INTEGER NOT NULL, Luna INTEGER NOT NULL, Ore INTEGER "
                           "CHECK (Ore >= 0), Obs VARCHAR(20), PRIMARY KEY (Marca, Luna))"));
        exec(QStringLiteral("INSERT INTO ore (Marca, Luna, Ore, Obs) VALUES (1, 5, 160, 'a')"));
        exec(QStringLiteral("INSERT INTO ore (Marca, Luna, Ore, Obs) VALUES (1, 6, 168, 'b')"));
        exec(QStringLiteral("INSERT INTO ore (Marca, Luna, Ore, Obs) VALUES (2, 5, 80, NULL)"));
        auto rs = open(QStringLiteral("SELECT Marca, Luna, Ore, Obs FROM ore ORDER BY Marca, Luna"));
        rs->setName(QStringLiteral("rsOre"));
        return rs;
    }
};

TEST_F(Post, OneRecordUpdateWithATwoFieldKey) {
    auto rs = ore();
    rs->Edit();
    rs->SetFldAsLong(QStringLiteral("Ore"), 170);
    rs->Update();
    EXPECT_EQ(joined(log->messages(kOneRecord)),
              "rsOre]UPDATE=>UPDATE ORE SET  Ore=170 WHERE  Marca=1 AND Luna=5");
    EXPECT_EQ(rs->RecordState(), dbRecordStateUnmodified);
    EXPECT_EQ(rs->State(), dbRecStateReady);
    EXPECT_TRUE(rs->UpdatePending());
    EXPECT_EQ(table(QStringLiteral("SELECT Ore FROM ore WHERE Marca = 1 AND Luna = 5")), "170");
}

TEST_F(Post, ChangedKeyIsWrittenAndFoundByItsOldValue) {
    auto rs = ore();
    rs->Move(1);
    rs->Edit();
    rs->SetFldAsLong(QStringLiteral("Luna"), 7);
    rs->Fields()->Item("Obs")->setValue(Value::null());
    rs->Update();
    EXPECT_EQ(joined(log->messages(kOneRecord)),
              "rsOre]UPDATE=>UPDATE ORE SET  Luna=7, Obs=NULL WHERE  Marca=1 AND Luna=6");
    EXPECT_EQ(table(QStringLiteral("SELECT Marca, Luna, Ore, Obs FROM ore ORDER BY Marca, Luna")),
              "1,5,160,a;1,7,168,;2,5,80,");
}

TEST_F(Post, UnchangedEditWritesNothing) {
    auto rs = ore();
    rs->Edit();
    rs->SetFldAsLong(QStringLiteral("Ore"), 160);
    rs->Update();
    EXPECT_TRUE(log->messages(kOneRecord).isEmpty());
    EXPECT_EQ(rs->RecordState(), dbRecordStateUnmodified);
}

// A text set to itself is no change; one that differs only in its case is.
TEST_F(Post, TextIsChangedLetterForLetter) {
    auto rs = ore();
    rs->Edit();
    rs->SetFldAsString(QStringLiteral("Obs"), QStringLiteral("a"));
    rs->Update();
    EXPECT_TRUE(log->messages(kOneRecord).isEmpty());
    rs->Edit();
    rs->SetFldAsString(QStringLiteral("Obs"), QStringLiteral("A"));
    rs->Update();
    EXPECT_EQ(joined(log->messages(kOneRecord)), "rsOre]UPDATE=>UPDATE ORE SET  Obs='A' WHERE  Marca=1 AND Luna=5");
}

TEST_F(Post, OneRecordInsertLeavesOutEmptyAndNull) {
    auto rs = ore();
    rs->AddNew();
    rs->SetFldAsLong(QStringLiteral("Marca"), 3);
    rs->SetFldAsLong(QStringLiteral("Luna"), 5);
    rs->Update();  // Ore and Obs are Null
    EXPECT_EQ(joined(log->messages(kOneRecord)), "rsOre]UPDATE=>INSERT INTO ORE (Marca,Luna) VALUES(3,5)");
    EXPECT_EQ(rs->RecordState(), dbRecordStateUnmodified);
    EXPECT_EQ(table(QStringLiteral("SELECT Marca, Luna, Ore FROM ore WHERE Marca = 3")), "3,5,");
}

TEST_F(Post, OneRecordDelete) {
    auto rs = ore();
    rs->Move(2);
    rs->Delete();
    EXPECT_EQ(joined(log->messages(kOneRecord)), "rsOre]UPDATE=>DELETE FROM ORE WHERE  Marca=2 AND Luna=5");
    EXPECT_EQ(rs->MatrixValue(2, -1), Value(int32_t(dbRecordStateGarbage)));
    EXPECT_EQ(rs->RecNo(), 1);
    EXPECT_EQ(table(QStringLiteral("SELECT COUNT(*) FROM ore")), "2");
}

TEST_F(Post, OneRecordFailureReachesTheCaller) {
    auto rs = ore();
    rs->Edit();
    rs->SetFldAsLong(QStringLiteral("Ore"), -1);  // breaks the CHECK
    const corvalt::Error e = errorOf([&] { rs->Update(); });
    EXPECT_NE(e.number(), 0);
    EXPECT_EQ(e.source(), QStringLiteral("Stravon::Post.Update"));
    EXPECT_EQ(rs->State(), dbRecStateEdit);
    EXPECT_EQ(rs->RecordState(), dbRecordStateEdited);
    EXPECT_EQ(table(QStringLiteral("SELECT Ore FROM ore WHERE Marca = 1 AND Luna = 5")), "160");
}

TEST_F(Post, OneRecordFailureSilencedByAListener) {
    auto rs = ore();
    auto journal = std::make_shared<QStringList>();
    auto l = std::make_shared<JournalListener>(QStringLiteral("g"), journal);
    l->silence = true;
    rs->AttachListener(l);
    rs->Edit();
    rs->SetFldAsLong(QStringLiteral("Ore"), -1);
    EXPECT_NO_THROW(rs->Update());
    EXPECT_EQ(rs->State(), dbRecStateEdit);
    EXPECT_TRUE(journal->contains(QStringLiteral("g:PostError(0,2,%1)").arg(conn->LastError()->Number())))
        << joined(*journal);
}

TEST_F(Post, NoKeyIsAnErrorOfUpdate) {
    auto rs = ore();
    rs->Support()->SetCursorType(dbCursorTypeUpdatable);  // updatable without any key field
    rs->Edit();
    rs->SetFldAsLong(QStringLiteral("Ore"), 1);
    const corvalt::Error e = errorOf([&] { rs->Update(); });
    EXPECT_EQ(e.number(), 4022);
    EXPECT_EQ(e.source(), QStringLiteral("Stravon::Update"));
    EXPECT_EQ(e.description(), QStringLiteral("Nu exista PK definit"));
    EXPECT_EQ(rs->State(), dbRecStateEdit);
    EXPECT_EQ(rs->RecordState(), dbRecordStateEdited);

    // A listener that clears RaiseError silences it; one that leaves it raises it.
    auto journal = std::make_shared<QStringList>();
    auto quiet = std::make_shared<JournalListener>(QStringLiteral("q"), journal);
    quiet->silence = true;
    rs->AttachListener(quiet);
    EXPECT_NO_THROW(rs->Update());
    EXPECT_EQ(rs->State(), dbRecStateEdit);
    EXPECT_EQ(joined(*journal), "q:StateChanged(-1) | q:PostError(0,-1,4022) | q:StateChanged(-1)");
    auto loud = std::make_shared<JournalListener>(QStringLiteral("l"), journal);
    rs->AttachListener(loud);
    EXPECT_EQ(errorOf([&] { rs->Update(); }).number(), 4022);

    // The batch: raised with its own source.
    rs->RemoveListener(quiet.get());
    rs->RemoveListener(loud.get());
    rs->Cancel();
    rs->setUpdatePending(false);
    rs->setCacheUpdate(true);
    const corvalt::Error batch = errorOf([&] { rs->Post(); });
    EXPECT_EQ(batch.number(), 4022);
    EXPECT_EQ(batch.source(), QStringLiteral("Stravon::Post"));
}

TEST_F(Post, BatchPostsDeletesThenUpdatesThenInserts) {
    auto rs = ore();
    rs->setCacheUpdate(true);
    rs->AddNew();  // first in record order, last in the batch
    rs->SetFldAsLong(QStringLiteral("Marca"), 3);
    rs->SetFldAsLong(QStringLiteral("Luna"), 1);
    rs->Update();
    rs->Move(0);
    rs->Edit();
    rs->SetFldAsString(QStringLiteral("Obs"), QStringLiteral("O'Brien"));
    rs->Update();
    rs->Move(1);
    rs->Edit();  // edited without a change
    rs->Update();
    rs->Move(2);
    rs->Delete();
    EXPECT_TRUE(rs->UpdatePending());
    EXPECT_TRUE(log->messages(kOneRecord).isEmpty());
    EXPECT_EQ(table(QStringLiteral("SELECT COUNT(*) FROM ore")), "3");

    rs->Move(1);
    int beforePost = 0;
    rs->Events().BeforePost = [&](bool&) { ++beforePost; };
    rs->Post();
    EXPECT_EQ(beforePost, 1);

    const std::vector<QString> statements = rs->GetLastPostSQLStmt();
    ASSERT_EQ(statements.size(), 4u);
    EXPECT_TRUE(statements[0].isEmpty());
    EXPECT_EQ(statements[1], QStringLiteral("DELETE FROM ORE WHERE  Marca=2 AND Luna=5"));
    EXPECT_EQ(statements[2], QStringLiteral("UPDATE ORE SET  Obs='O''Brien' WHERE  Marca=1 AND Luna=5"));
    EXPECT_EQ(statements[3], QStringLiteral("INSERT INTO ORE (Marca,Luna,Ore,Obs) VALUES(3,1,NULL,NULL)"));
    EXPECT_EQ(joined(log->messages(kBatch)),
              "rsOre]Begin. internal transaction..No related table"
              " | rsOre]POST=>DELETE FROM ORE WHERE  Marca=2 AND Luna=5"
              " | rsOre]POST=>UPDATE ORE SET  Obs='O''Brien' WHERE  Marca=1 AND Luna=5"
              " | rsOre]POST=>INSERT INTO ORE (Marca,Luna,Ore,Obs) VALUES(3,1,NULL,NULL)");

    EXPECT_FALSE(rs->UpdatePending());
    EXPECT_EQ(rs->RecNo(), 1);
    EXPECT_EQ(rs->MatrixValue(2, -1), Value(int32_t(dbRecordStateGarbage)));
    for (int32_t r : {0, 1, 3})
        EXPECT_EQ(rs->MatrixValue(r, -1), Value(int32_t(dbRecordStateUnmodified))) << r;
    EXPECT_EQ(table(QStringLiteral("SELECT Marca, Luna, Ore, Obs FROM ore ORDER BY Marca, Luna")),
              "1,5,160,O'Brien;1,6,168,b;3,1,,");
}

TEST_F(Post, BatchOfTwoInsertsGivesThreeEntries) {
    auto rs = ore();
    EXPECT_TRUE(rs->GetLastPostSQLStmt().empty());
    rs->setCacheUpdate(true);
    auto support = rs->Support();
    support->AddNew2({Value(4), Value(1), Value(10), Value("x")});
    support->AddNew2({Value(4), Value(2), Value(20)});
    rs->Post();
    const auto statements = support->GetLastPostSQLStmt();
    ASSERT_EQ(statements.size(), 3u);
    EXPECT_EQ(statements[1], QStringLiteral("INSERT INTO ORE (Marca,Luna,Ore,Obs) VALUES(4,1,10,'x')"));
    EXPECT_EQ(statements[2], QStringLiteral("INSERT INTO ORE (Marca,Luna,Ore,Obs) VALUES(4,2,20,NULL)"));
}

TEST_F(Post, FailingBatchRollsBackAndPutsTheDeleteBack) {
    exec(QStringLiteral("CREATE TABLE parent (Id INTEGER NOT NULL PRIMARY KEY, Nume VARCHAR(10))"));
    exec(
        QStringLiteral("CREATE TABLE child (Id INTEGER NOT NULL PRIMARY KEY, ParentId INTEGER NOT NULL "
                       "REFERENCES parent (Id))"));
    exec(QStringLiteral("INSERT INTO parent (Id, Nume) VALUES (1, 'free')"));
    exec(QStringLiteral("INSERT INTO parent (Id, Nume) VALUES (2, 'held')"));
    exec(QStringLiteral("INSERT INTO parent (Id, Nume) VALUES (3, 'kept')"));
    exec(QStringLiteral("INSERT INTO child (Id, ParentId) VALUES (10, 2)"));
    auto rs = open(QStringLiteral("SELECT Id, Nume FROM parent ORDER BY Id"));
    rs->setCacheUpdate(true);
    rs->Delete();  // 1: succeeds, then rolled back
    rs->Move(1);
    rs->Delete();  // 2: refused by the child row
    rs->Move(2);
    rs->Edit();
    rs->SetFldAsString(QStringLiteral("Nume"), QStringLiteral("never"));
    rs->Update();

    const corvalt::Error e = errorOf([&] { rs->Post(); });
    EXPECT_NE(e.number(), 0);
    EXPECT_EQ(e.source(), QStringLiteral("Stravon::Post"));
    EXPECT_TRUE(rs->UpdatePending());
    EXPECT_EQ(rs->RecNo(), 1);  // the failing row
    EXPECT_EQ(rs->MatrixValue(0, -1), Value(int32_t(dbRecordStateDeleted)));
    EXPECT_EQ(rs->MatrixValue(1, -1), Value(int32_t(dbRecordStateUnmodified)));
    EXPECT_EQ(rs->MatrixValue(2, -1), Value(int32_t(dbRecordStateEdited)));
    EXPECT_EQ(rs->GetLastPostSQLStmt().size(), 51u);  // not trimmed after a failure
    {
        // The failing statement is the last one listed.
        const std::vector<QString> listed = rs->GetLastPostSQLStmt();
        EXPECT_EQ(listed[1], QStringLiteral("DELETE FROM PARENT WHERE  Id=1"));
        EXPECT_EQ(listed[2], QStringLiteral("DELETE FROM PARENT WHERE  Id=2"));
        EXPECT_TRUE(listed[3].isEmpty());
    }
    EXPECT_EQ(table(QStringLiteral("SELECT Id, Nume FROM parent ORDER BY Id")), "1,free;2,held;3,kept");

    // Once the child row is gone the same batch passes.
    exec(QStringLiteral("DELETE FROM child"));
    rs->Move(1);
    rs->Delete();
    rs->Post();
    EXPECT_FALSE(rs->UpdatePending());
    EXPECT_EQ(table(QStringLiteral("SELECT Id, Nume FROM parent ORDER BY Id")), "3,never");
}

TEST_F(Post, FailingBatchOfferedToTheListeners) {
    auto rs = ore();
    auto journal = std::make_shared<QStringList>();
    auto first = std::make_shared<JournalListener>(QStringLiteral("a"), journal);
    auto second = std::make_shared<JournalListener>(QStringLiteral("b"), journal);
    first->silence = true;
    rs->AttachListener(first);
    rs->AttachListener(second);
    rs->setCacheUpdate(true);
    rs->Move(2);
    rs->Edit();
    rs->SetFldAsLong(QStringLiteral("Ore"), -5);
    rs->Update();
    journal->clear();

    // The second listener leaves RaiseError set: the error is raised, with the number it chose.
    second->replaceNumber = 777;
    const corvalt::Error e = errorOf([&] { rs->Post(); });
    EXPECT_EQ(e.number(), 777);
    EXPECT_EQ(e.source(), QStringLiteral("Stravon::Post"));
    EXPECT_TRUE(journal->filter(QStringLiteral("PostError")).size() == 2) << joined(*journal);
    EXPECT_TRUE(
        journal->filter(QStringLiteral("PostError")).at(0).startsWith(QStringLiteral("a:PostError(2,2,")));

    // Every listener silences it: a quiet return, still pending.
    second->silence = true;
    EXPECT_NO_THROW(rs->Post());
    EXPECT_TRUE(rs->UpdatePending());
    EXPECT_EQ(table(QStringLiteral("SELECT Ore FROM ore WHERE Marca = 2")), "80");
}

TEST_F(Post, PostToConnectionWithoutTransactionLeavesTheStates) {
    auto rs = ore();
    rs->setCacheUpdate(true);
    rs->Edit();
    rs->SetFldAsLong(QStringLiteral("Ore"), 1);
    rs->Update();
    conn->BeginTrans();
    rs->PostToConnection(conn, false);
    EXPECT_FALSE(rs->UpdatePending());
    EXPECT_EQ(rs->RecordState(), dbRecordStateEdited);
    conn->RollbackTrans();
    EXPECT_EQ(table(QStringLiteral("SELECT Ore FROM ore WHERE Marca = 1 AND Luna = 5")), "160");
    EXPECT_EQ(joined(log->messages(kBatch)).substr(0, 28), "rsOre]Begin. .No related tab");
    rs->SetPostToConnectionOK();
    EXPECT_EQ(rs->RecordState(), dbRecordStateUnmodified);
}

TEST_F(Post, PostToConnectionWithNothingPendingRedirectsLaterPosts) {
    auto rs = ore();
    auto other = DBConnection::create();
    other->OpenConnection(conn->ConnectionString());
    auto otherLog = std::make_shared<RecordingLog>();
    other->setLogConsumer(otherLog);
    rs->PostToConnection(other, true);
    EXPECT_EQ(rs->PostConnection(), other);
    EXPECT_TRUE(otherLog->messages(kBatch).isEmpty());

    rs->Edit();
    rs->SetFldAsLong(QStringLiteral("Ore"), 150);
    rs->Update();
    EXPECT_TRUE(log->messages(kOneRecord).isEmpty());
    EXPECT_EQ(joined(otherLog->messages(kOneRecord)),
              "rsOre]UPDATE=>UPDATE ORE SET  Ore=150 WHERE  Marca=1 AND Luna=5");
    other->CloseConnection();
    EXPECT_EQ(table(QStringLiteral("SELECT Ore FROM ore WHERE Marca = 1 AND Luna = 5")), "150");
}

TEST_F(Post, BatchNeedsAnOpenConnection) {
    auto rs = ore();
    rs->setCacheUpdate(true);
    rs->Edit();
    rs->SetFldAsLong(QStringLiteral("Ore"), 1);
    rs->Update();
    const corvalt::Error none = errorOf([&] { rs->PostToConnection(nullptr, true); });
    EXPECT_EQ(none.number(), 4002);
    EXPECT_EQ(none.description(), QStringLiteral("[0] A. Conexiune la baza de date invalida."));
    auto closed = DBConnection::create();
    const corvalt::Error notOpen = errorOf([&] { rs->PostToConnection(closed, true); });
    EXPECT_EQ(notOpen.description(), QStringLiteral("[0] B. Conexiune la baza de date invalida."));
    EXPECT_EQ(notOpen.source(), QStringLiteral("Stravon::Post"));
}

TEST_F(Post, TimeStampsAreWrittenZeroPadded) {
    exec(QStringLiteral("CREATE TABLE ev (Id INTEGER NOT NULL PRIMARY KEY, Moment TIMESTAMP)"));
    exec(QStringLiteral("INSERT INTO ev (Id, Moment) VALUES (1, '2026-01-01 12:00:00')"));
    auto rs = open(QStringLiteral("SELECT Id, Moment FROM ev"));
    rs->Edit();
    rs->SetFldAsDate(QStringLiteral("Moment"), corvalt::Date::fromYmdHms(2026, 12, 14, 9, 5, 3));
    rs->Update();
    EXPECT_EQ(joined(log->messages(kOneRecord)),
              "]UPDATE=>UPDATE EV SET  Moment='2026-12-14 09:05:03' WHERE  Id=1");
    EXPECT_EQ(table(QStringLiteral("SELECT Id FROM ev WHERE Moment < '2026-12-14 10:00:00'")), "1");
    auto back = open(QStringLiteral("SELECT Moment FROM ev"));
    EXPECT_EQ(back->GetFldAsDate(QStringLiteral("Moment")), corvalt::Date::fromYmdHms(2026, 12, 14, 9, 5, 3));
}

TEST_F(Post, RelatedTableIsPostedWithTheMainOne) {
    makePers();
    exec(QStringLiteral("CREATE TABLE pdet (Marca INTEGER NOT NULL PRIMARY KEY, Obs VARCHAR(20))"));
    exec(QStringLiteral("INSERT INTO pdet (Marca, Obs) VALUES (1, 'old')"));
    auto rs = open(QStringLiteral(
        "SELECT p.Marca, p.Nume, d.Marca AS DMarca, d.Obs FROM pers p JOIN pdet d ON d.Marca = p.Marca"));
    rs->AddRelatedTable(QStringLiteral("PDET"), QStringLiteral("DMarca"), QStringLiteral("Obs;Lipsa"), false);
    ASSERT_EQ(rs->RelatedTables().size(), 1u);
    EXPECT_EQ(rs->RelatedTables()[0].WithDelete, QString());
    EXPECT_EQ(rs->Fields()->Item("Obs")->TableName(), QStringLiteral("PDET"));

    rs->Edit();
    rs->SetFldAsString(QStringLiteral("Nume"), QStringLiteral("Pop"));
    rs->SetFldAsString(QStringLiteral("Obs"), QStringLiteral("new"));
    rs->Update();
    EXPECT_EQ(joined(log->messages(kOneRecord)),
              "]UPDATE=>UPDATE PERS SET  Nume='Pop' WHERE  Marca=1"
              " | ]UPDATE RELATED=>UPDATE PDET SET  Obs='new' WHERE  Marca=1");
    EXPECT_EQ(table(QStringLiteral("SELECT p.Nume, d.Obs FROM pers p JOIN pdet d ON d.Marca = p.Marca")),
              "Pop,new");

    // Only the related table changed: its statement alone.
    rs->Edit();
    rs->SetFldAsString(QStringLiteral("Obs"), QStringLiteral("newer"));
    rs->Update();
    EXPECT_EQ(log->messages(kOneRecord).last(),
              QStringLiteral("]UPDATE RELATED=>UPDATE PDET SET  Obs='newer' WHERE  Marca=1"));
}

TEST_F(Post, SetPostSuccesfulLeavesDeletedRows) {
    auto rs = ore();
    rs->setCacheUpdate(true);
    rs->Edit();
    rs->SetFldAsLong(QStringLiteral("Ore"), 1);
    rs->Update();
    rs->Move(1);
    rs->Delete();
    rs->Support()->SetPostSuccesful();
    EXPECT_FALSE(rs->UpdatePending());
    EXPECT_EQ(rs->MatrixValue(0, -1), Value(int32_t(dbRecordStateUnmodified)));
    EXPECT_EQ(rs->MatrixValue(1, -1), Value(int32_t(dbRecordStateDeleted)));
}

TEST_F(Post, EscapeMembers) {
    auto rs = ore();
    auto support = rs->Support();
    rs->setCacheUpdate(true);
    rs->Edit();
    rs->SetFldAsString(QStringLiteral("Obs"), QStringLiteral("x'y"));
    rs->Update();
    EXPECT_EQ(support->EscFldValue(0, Value("Obs")), QStringLiteral("'x''y'"));
    EXPECT_EQ(support->EscFldOrigValue(0, Value("Obs")), QStringLiteral("'a'"));
    EXPECT_EQ(support->EscFldChanges(0, Value("Obs")), QStringLiteral("'x''y'"));
    EXPECT_EQ(support->EscFldChanges(0, Value(2)), QString());
    EXPECT_EQ(support->EscFldValue(2, Value("Obs")), QStringLiteral("NULL"));
    EXPECT_EQ(support->EscapeValue(Value("Ore"), Value("12")), QStringLiteral("12"));
    EXPECT_EQ(errorOf([&] { support->EscapeValue(Value("Ore"), Value("0 OR 1=1")); }).number(), 4008);
}

// The statement list and the log of a batch longer than the list's first stretch: the
// deletes, the updates of several shapes (a quoted text holding "?", an amount below
// zero, a flag, a date, an assignment of NULL) and an insert, each listed as its text in
// the order run, the log line beside each the same text, and the list the same when no
// log reads the batch.
TEST_F(Post, BatchListsEveryStatementText) {
    using corvalt::Currency;
    // The flag as a whole number on PostgreSQL, whose Boolean columns take no number.
    exec(QStringLiteral("CREATE TABLE flags (Id INTEGER NOT NULL PRIMARY KEY, Nume VARCHAR(40), "
                        "Suma NUMERIC(18,4), Activ %1, Data DATE)")
             .arg(stravon::testing::onPostgres() ? QStringLiteral("SMALLINT") : QStringLiteral("BOOLEAN")));
    const int rows = 60;
    for (int i = 1; i <= rows; ++i)
        exec(QStringLiteral("INSERT INTO flags (Id, Nume, Suma) VALUES (%1, 'r%1', %1)").arg(i));
    auto post = [&] {
        auto rs = open(QStringLiteral("SELECT Id, Nume, Suma, Activ, Data FROM flags ORDER BY Id"));
        rs->setName(QStringLiteral("rsFlags"));
        rs->setCacheUpdate(true);
        for (int i = 1; i <= rows; ++i, rs->MoveNext()) {
            if (i == 7) continue;  // deleted below
            rs->Edit();
            switch (i % 4) {
                case 0: rs->SetFldAsString(QStringLiteral("Nume"), QStringLiteral("it's ? %1").arg(i)); break;
                case 1: rs->Fields()->Item("Suma")->setValue(Value(Currency::fromRaw(-1250 * i))); break;
                case 2:
                    rs->Fields()->Item("Activ")->setValue(Value(i % 3 == 0));
                    rs->Fields()->Item("Nume")->setValue(Value::null());
                    break;
                default:
                    rs->Fields()->Item("Data")->setValue(Value(corvalt::Date::fromYmd(2024, 2, i % 28 + 1)));
                    rs->Fields()->Item("Suma")->setValue(Value::null());
            }
            rs->Update();
        }
        rs->Move(6);
        rs->Delete();
        rs->Support()->AddNew2({Value(rows + 1), Value("nou"), Value::null(), Value(false)});
        rs->Post();
        return rs->GetLastPostSQLStmt();
    };

    std::vector<QString> expected = {QString(), QStringLiteral("DELETE FROM FLAGS WHERE  Id=7")};
    for (int i = 1; i <= rows; ++i) {
        if (i == 7) continue;
        QString set;
        switch (i % 4) {
            case 0: set = QStringLiteral("Nume='it''s ? %1'").arg(i); break;
            case 1: set = QStringLiteral("Suma=") + Value(Currency::fromRaw(-1250 * i)).toInvariantString(); break;
            case 2: set = QStringLiteral("Nume=NULL, Activ=%1").arg(i % 3 == 0 ? -1 : 0); break;
            default: set = QStringLiteral("Suma=NULL, Data='2024-02-%1'").arg(i % 28 + 1, 2, 10, QLatin1Char('0'));
        }
        expected.push_back(QStringLiteral("UPDATE FLAGS SET  %1 WHERE  Id=%2").arg(set).arg(i));
    }
    expected.push_back(QStringLiteral("INSERT INTO FLAGS (Id,Nume,Suma,Activ,Data) VALUES(61,'nou',NULL,0,NULL)"));

    const std::vector<QString> listed = post();
    ASSERT_EQ(listed.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(listed[i], expected[i]) << i;
    EXPECT_EQ(listed[5], QStringLiteral("UPDATE FLAGS SET  Nume='it''s ? 4' WHERE  Id=4"));
    EXPECT_EQ(listed[2], QStringLiteral("UPDATE FLAGS SET  Suma=-0.125 WHERE  Id=1"));

    QStringList logged;
    for (size_t i = 1; i < expected.size(); ++i) logged << QStringLiteral("rsFlags]POST=>") + expected[i];
    QStringList lines = log->messages(kBatch);
    ASSERT_FALSE(lines.isEmpty());
    lines.removeFirst();  // the batch's beginning
    EXPECT_EQ(lines, logged);
    EXPECT_EQ(table(QStringLiteral("SELECT Id, Nume, Suma, Data FROM flags WHERE Id IN (1, 3, 4, 7, 61) ORDER BY Id")),
              "1,r1,-0.125,;3,r3,,2024-02-04;4,it's ? 4,4,;61,nou,,");

    // The same batch again on the rows as they are now, with nothing reading the log.
    exec(QStringLiteral("DELETE FROM flags"));
    for (int i = 1; i <= rows; ++i)
        exec(QStringLiteral("INSERT INTO flags (Id, Nume, Suma) VALUES (%1, 'r%1', %1)").arg(i));
    conn->setLogConsumer(nullptr);
    EXPECT_EQ(post(), expected);
}

// After a successful post the values posted are the record's originals: a row saved and
// then set back to the value it was first read with is saved again, whichever way the
// recordset posts it. ORE (1,5) is read with Ore 160; each step edits one field, saves it
// the path's way and reads the table back.
struct SavePath {
    const char* name;
    bool cached;  // the changes wait for a post of the batch
    // How a cached recordset posts: 0 Post, 1 PostToConnection then SetPostToConnectionOK,
    // 2 PostToConnection then SetPostSuccesful.
    int batch;
};

class PostAgain : public Post, public ::testing::WithParamInterface<SavePath> {
protected:
    void save(DBRecordset& rs, const char* field, int32_t value) {
        rs.Edit();
        rs.SetFldAsLong(QString::fromLatin1(field), value);
        rs.Update();
        if (!GetParam().cached) return;
        if (GetParam().batch == 0) {
            rs.Post();
            return;
        }
        conn->BeginTrans();
        rs.PostToConnection(conn, false);
        conn->CommitTrans();
        if (GetParam().batch == 1)
            rs.SetPostToConnectionOK();
        else
            rs.Support()->SetPostSuccesful();
    }
    std::shared_ptr<DBRecordset> opened() {
        auto rs = ore();
        rs->setCacheUpdate(GetParam().cached);
        return rs;
    }
    int32_t original(DBRecordset& rs, const char* field) { return rs.Fields()->Item(field)->OrigValue().toInt32(); }
};

TEST_P(PostAgain, BackToTheValueFirstReadIsWritten) {
    auto rs = opened();
    const QString row = QStringLiteral("SELECT Ore FROM ore WHERE Marca = 1 AND Luna = 5");
    save(*rs, "Ore", 170);
    EXPECT_EQ(table(row), "170");
    EXPECT_EQ(original(*rs, "Ore"), 170);
    EXPECT_EQ(rs->RecordState(), dbRecordStateUnmodified);
    save(*rs, "Ore", 160);  // the value the row was read with
    EXPECT_EQ(table(row), "160");
    EXPECT_EQ(original(*rs, "Ore"), 160);
    // And once more each way: 160 -> 170 -> 160.
    save(*rs, "Ore", 170);
    save(*rs, "Ore", 160);
    EXPECT_EQ(table(row), "160");
}

// A key changed and saved finds its row by the new key the next time: (1,5) becomes (1,7),
// then its hours 160 -> 100 reach row (1,7), not a row (1,5) that is no longer there.
TEST_P(PostAgain, ChangedKeyIsTheKeyOfTheNextSave) {
    auto rs = opened();
    save(*rs, "Luna", 7);
    EXPECT_EQ(original(*rs, "Luna"), 7);
    save(*rs, "Ore", 100);
    EXPECT_EQ(table(QStringLiteral("SELECT Marca, Luna, Ore FROM ore ORDER BY Marca, Luna")),
              "1,6,168;1,7,100;2,5,80");
    save(*rs, "Luna", 5);  // back to the key first read
    EXPECT_EQ(table(QStringLiteral("SELECT Marca, Luna, Ore FROM ore ORDER BY Marca, Luna")),
              "1,5,100;1,6,168;2,5,80");
}

// A save writes the columns changed since the last save only, found by the key: what
// another program wrote meanwhile to the row's other columns stays. Obs of (1,5) is 'a' as
// read; the other program writes 'z'; our hours 160 -> 170 -> 160 leave 'z' in place.
TEST_P(PostAgain, OtherColumnsWrittenMeanwhileStay) {
    auto rs = opened();
    auto other = DBConnection::create();
    other->OpenConnection(conn->ConnectionString());
    save(*rs, "Ore", 170);
    other->Execute(QStringLiteral("UPDATE ore SET Obs = 'z' WHERE Marca = 1 AND Luna = 5"));
    EXPECT_EQ(table(QStringLiteral("SELECT Ore, Obs FROM ore WHERE Marca = 1 AND Luna = 5")), "170,z");
    save(*rs, "Ore", 160);
    other->CloseConnection();
    EXPECT_EQ(table(QStringLiteral("SELECT Ore, Obs FROM ore WHERE Marca = 1 AND Luna = 5")), "160,z");
}

// An edit given up after a save puts back the saved value, which stays the original: the
// row saved with 170, edited to 999 and given up, holds 170; then 160 is written.
TEST_P(PostAgain, EditGivenUpAfterASaveKeepsTheSavedOriginal) {
    auto rs = opened();
    save(*rs, "Ore", 170);
    rs->Edit();
    rs->SetFldAsLong(QStringLiteral("Ore"), 999);
    rs->Cancel();
    EXPECT_EQ(rs->Fields()->Item("Ore")->Value().toInt32(), 170);
    EXPECT_EQ(original(*rs, "Ore"), 170);
    save(*rs, "Ore", 160);
    EXPECT_EQ(table(QStringLiteral("SELECT Ore FROM ore WHERE Marca = 1 AND Luna = 5")), "160");
}

// The originals are taken up only when the post holds: a batch that fails is rolled back
// and a post inside a transaction given up leaves the table as read, so the next post must
// write the change again. (1,5) Ore 160 -> 170 each time; (2,5) Ore -1 breaks the CHECK.
TEST_F(Post, PostThatDoesNotHoldKeepsTheOriginals) {
    auto rs = ore();
    rs->setCacheUpdate(true);
    const QString row = QStringLiteral("SELECT Ore FROM ore WHERE Marca = 1 AND Luna = 5");
    rs->Edit();
    rs->SetFldAsLong(QStringLiteral("Ore"), 170);
    rs->Update();
    rs->Move(2);
    rs->Edit();
    rs->SetFldAsLong(QStringLiteral("Ore"), -1);
    rs->Update();
    EXPECT_NE(errorOf([&] { rs->Post(); }).number(), 0);
    EXPECT_EQ(table(row), "160");
    rs->Edit();
    rs->SetFldAsLong(QStringLiteral("Ore"), 80);  // as read: nothing to write for (2,5)
    rs->Update();
    rs->Post();
    EXPECT_EQ(table(row), "170");

    // 170 -> 160 posted inside a transaction that is rolled back, the states left as they are.
    rs->Move(0);
    rs->Edit();
    rs->SetFldAsLong(QStringLiteral("Ore"), 160);
    rs->Update();
    conn->BeginTrans();
    rs->PostToConnection(conn, false);
    conn->RollbackTrans();
    EXPECT_EQ(table(row), "170");
    EXPECT_EQ(rs->Fields()->Item("Ore")->OrigValue().toInt32(), 170);
    rs->Post();
    EXPECT_EQ(table(row), "160");
}

// The records a Requery reads come with originals of their own, not those of the records
// that held their places: row 0 is Id 1 saved with Label 'x', then after the Requery row 0
// is Id 6 ('r6'), and 'x' given to it is written to Id 6.
TEST_F(Post, RequeriedRecordsHaveTheirOwnOriginals) {
    makeNumbers(7);
    auto rs = open(QStringLiteral("SELECT Id, Label FROM numbers ORDER BY Id"));
    rs->Edit();
    rs->SetFldAsString(QStringLiteral("Label"), QStringLiteral("x"));
    rs->Update();
    rs->Requery();
    ASSERT_EQ(rs->GetFldAsLong(QStringLiteral("Id")), 6);
    EXPECT_EQ(rs->Fields()->Item("Label")->OrigValue().toText(), QStringLiteral("r6"));
    rs->Edit();
    rs->SetFldAsString(QStringLiteral("Label"), QStringLiteral("x"));
    rs->Update();
    EXPECT_EQ(table(QStringLiteral("SELECT Id FROM numbers WHERE Label = 'x' ORDER BY Id")), "1;6");
}

INSTANTIATE_TEST_SUITE_P(Paths, PostAgain,
                         ::testing::Values(SavePath{"OneRecord", false, 0}, SavePath{"Batch", true, 0},
                                           SavePath{"ToConnectionOK", true, 1},
                                           SavePath{"ToConnectionSuccesful", true, 2}),
                         [](const ::testing::TestParamInfo<SavePath>& info) { return std::string(info.param.name); });

// The post runs its statements with their values bound: the rows it stores are the rows
// its statement texts store, whatever the values (quotes, markers, letters beyond ASCII,
// a date with a time in a date column, a number given as a text, NULL), in a batch of
// inserts and of updates that share their shapes.
class PostBound : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        for (const char* name : {"vals", "vals_text"})
            exec(QStringLiteral("CREATE TABLE %1 (Id INTEGER NOT NULL PRIMARY KEY, Nume VARCHAR(40), "
                                "Suma NUMERIC(18,4), Data DATE, Cod INTEGER)")
                     .arg(QLatin1String(name)));
    }
    // Runs the post's statements again as texts on the twin table.
    void replay(const std::vector<QString>& statements) {
        for (const QString& sql : statements) {
            if (sql.isEmpty()) continue;
            QString twin = sql;
            twin.replace(QRegularExpression(QStringLiteral("^(INSERT INTO|UPDATE) VALS ")),
                         QStringLiteral("\\1 vals_text "));
            ASSERT_NE(twin, sql);
            exec(twin);
        }
    }
    std::string rows(const char* table) {
        const QString kinds = stravon::testing::onPostgres()
                                  ? QString()
                                  : QStringLiteral(", typeof(Nume), typeof(Suma), typeof(Data), typeof(Cod)");
        return this->table(QStringLiteral("SELECT Id, Nume, Suma, Data, Cod%1 FROM %2 ORDER BY Id")
                               .arg(kinds, QLatin1String(table)));
    }
};

TEST_F(PostBound, StoresWhatTheStatementTextsStore) {
    using corvalt::Currency;
    using corvalt::Date;
    auto rs = open(QStringLiteral("SELECT Id, Nume, Suma, Data, Cod FROM vals"));
    rs->setCacheUpdate(true);
    auto support = rs->Support();
    const std::vector<std::vector<Value>> inserted = {
        {Value(1), Value("O'Brien"), Value(Currency::parse(QStringLiteral("1234.5678"))),
         Value(Date::fromYmd(2024, 2, 29)), Value(7)},
        {Value(2), Value("semn ? si '?'"), Value(Currency::fromRaw(-1)), Value::null(), Value(-3)},
        {Value(3), Value(QStringLiteral("Ștefan Țară")), Value(Currency::parse(QStringLiteral("99999999999999.9999"))),
         Value(Date::fromYmdHms(2024, 12, 31, 23, 59, 58)), Value::null()},
        {Value(4), Value(12), Value("12.5"), Value("2024-03-01"), Value(true)},
        {Value(5), Value(""), Value(0.1), Value::null(), Value(int64_t(2147483647))},
    };
    for (const auto& row : inserted) support->AddNew2(row);
    rs->Post();
    replay(rs->GetLastPostSQLStmt());
    EXPECT_EQ(rows("vals"), rows("vals_text"));

    // Updates of every row, two shapes among them.
    exec(QStringLiteral("DELETE FROM vals_text"));
    exec(QStringLiteral("INSERT INTO vals_text SELECT * FROM vals"));
    rs->MoveFirst();
    int n = 0;
    while (!rs->Eof()) {
        rs->Edit();
        rs->SetFldAsString(QStringLiteral("Nume"), QStringLiteral("nou 'x' %1").arg(++n));
        if (n % 2) rs->Fields()->Item("Suma")->setValue(Value(Currency::fromInt(n)));
        rs->Update();
        rs->MoveNext();
    }
    rs->Post();
    const std::vector<QString> statements = rs->GetLastPostSQLStmt();
    EXPECT_EQ(statements[1], QStringLiteral("UPDATE VALS SET  Nume='nou ''x'' 1', Suma=1 WHERE  Id=1"));
    replay(statements);
    EXPECT_EQ(rows("vals"), rows("vals_text"));
    EXPECT_EQ(table(QStringLiteral("SELECT Nume FROM vals WHERE Id = 2")), "nou 'x' 2");
}

// The amounts and whole numbers of a batch are written as the values print them
// invariantly, and the rows store them: fractions with their trailing zeros cut, the
// extremes a NUMERIC(18,4) column holds, negative ones below one, zero, the smallest
// Long.
TEST_F(PostBound, NumbersAreWrittenAsTheyPrint) {
    using corvalt::Currency;
    const Value amounts[] = {Value(Currency::parse(QStringLiteral("-12.3400"))), Value(Currency::fromRaw(5000)),
                             Value(Currency::fromRaw(-5)), Value(Currency::fromInt(100)), Value(Currency::fromRaw(0)),
                             Value(Currency::fromRaw(-999999999999999999)), Value(Currency::fromRaw(999999999999999999)),
                             Value(Currency::parse(QStringLiteral("0.0010"))), Value(int32_t(-2147483647 - 1)),
                             Value(int16_t(-7))};
    const int count = int(std::size(amounts));
    for (int i = 1; i <= count; ++i)
        exec(QStringLiteral("INSERT INTO vals (Id, Nume) VALUES (%1, 'r%1')").arg(i));
    auto rs = open(QStringLiteral("SELECT Id, Suma, Cod FROM vals ORDER BY Id"));
    rs->setCacheUpdate(true);
    for (const Value& amount : amounts) {
        rs->Edit();
        rs->Fields()->Item(amount.type() == Value::Type::Currency ? "Suma" : "Cod")->setValue(amount);
        rs->Update();
        rs->MoveNext();
    }
    rs->Post();
    const std::vector<QString> statements = rs->GetLastPostSQLStmt();
    ASSERT_EQ(statements.size(), size_t(count) + 1);
    for (int i = 0; i < count; ++i) {
        const QString column = amounts[i].type() == Value::Type::Currency ? QStringLiteral("Suma") : QStringLiteral("Cod");
        EXPECT_EQ(statements[size_t(i) + 1], QStringLiteral("UPDATE VALS SET  %1=%2 WHERE  Id=%3")
                                                 .arg(column, amounts[i].toInvariantString())
                                                 .arg(i + 1))
            << i;
    }
    EXPECT_EQ(statements[1], QStringLiteral("UPDATE VALS SET  Suma=-12.34 WHERE  Id=1"));
    EXPECT_EQ(statements[3], QStringLiteral("UPDATE VALS SET  Suma=-0.0005 WHERE  Id=3"));
    EXPECT_EQ(table(QStringLiteral("SELECT Suma FROM vals WHERE Id IN (1, 2, 8) ORDER BY Id")), "-12.34;0.5;0.001");
}

}  // namespace

}  // namespace stravon

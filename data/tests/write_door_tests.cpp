// The month's door at the data layer: which statements write a door's table, and
// every shape of write (a text composed in place, a statement bound by a builder, a
// table named in a variable with its prefix, a text sent without waiting, a record
// set's post) asked inside its transaction, refused with the door's text and nothing
// written, asked once a transaction; in the tests' rule, refused when no door asks.
#include <gtest/gtest.h>

#include <optional>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/DBStatement.h"
#include "data/WriteDoor.h"
#include "data/testing/TestDatabase.h"
#include "platform/value/Error.h"

namespace stravon {

namespace {

using corvalt::Value;

// The door's tables for these tests, and none again after them.
class DoorTables {
public:
    explicit DoorTables(const std::vector<QString>& names) : strict_(door::Strict()) { door::SetTables(names); }
    ~DoorTables() {
        door::SetTables({});
        door::SetQuestion({});
        door::SetStrict(strict_);
    }

private:
    bool strict_;
};

TEST(WriteDoorWords, TheTableEachStatementWrites) {
    const DoorTables tables({QStringLiteral("pCorvalt"), QStringLiteral("pArhCorvalt"), QStringLiteral("pXA12")});
    const struct {
        const char* sql;
        const char* table;  // "" when it writes no door's table
    } cases[] = {
        {"UPDATE pCorvalt SET Salar=1 WHERE Marca=1", "pCorvalt"},
        {"update PCORVALT set Salar=1", "pCorvalt"},
        {"INSERT INTO \"pXA12\" (Cod_Unit) VALUES (1)", "pXA12"},
        {"INSERT OR REPLACE INTO main.pCorvalt (Marca) VALUES (1)", "pCorvalt"},
        {"DELETE FROM public.pArhCorvalt WHERE Marca=1", "pArhCorvalt"},
        {"UPDATE ONLY pCorvalt SET Salar=1", "pCorvalt"},
        {"TRUNCATE TABLE pXA12", "pXA12"},
        {"WITH m AS (SELECT 1 AS Marca) UPDATE pCorvalt SET Salar=2 WHERE Marca IN (SELECT Marca FROM m)", "pCorvalt"},
        {"WITH d AS (DELETE FROM pXA12 RETURNING *) SELECT COUNT(*) FROM d", "pXA12"},
        // The second of two statements.
        {"SELECT 1; DELETE FROM pCorvalt WHERE Marca=2", "pCorvalt"},
        {"  -- a note\n  /* and another */ UPDATE pCorvalt SET Salar=3", "pCorvalt"},
        // Reads, and writes of other tables.
        {"SELECT 'UPDATE pCorvalt SET Salar=0' FROM pCorvalt", ""},
        {"/* DELETE FROM pCorvalt */ SELECT * FROM pCorvalt", ""},
        {"-- DELETE FROM pCorvalt\nSELECT * FROM pCorvalt FOR UPDATE", ""},
        {"SELECT $$UPDATE pCorvalt SET Salar=0$$", ""},
        {"INSERT INTO tCopie (Marca) SELECT Marca FROM pCorvalt", ""},
        {"INSERT INTO tCopie (Marca) VALUES (1) ON CONFLICT (Marca) DO UPDATE SET Marca=2", ""},
        {"UPDATE pCorvaltVechi SET Salar=1", ""},
        {"SELECT REPLACE(Nume_Pren, 'a', 'b') FROM pCorvalt", ""},
        {"CREATE TABLE pCorvaltNou (Marca INTEGER)", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(door::WrittenTable(QString::fromUtf8(c.sql)), QString::fromUtf8(c.table)) << c.sql;
}

TEST(WriteDoorWords, NoTablesNoWrites) {
    const DoorTables tables({});
    EXPECT_TRUE(door::WrittenTable(u"UPDATE pCorvalt SET Salar=1").isEmpty());
}

const QString kShut = QStringLiteral(
    "Luna 05.2024 a unitatii 1 este ocupata: Inchidere perioada, statia PC-2, utilizatorul maria, din "
    "31.12.2026 22:51:03.\r\nReluati operatia dupa ce aceasta se incheie.");

class WriteDoorTest : public ::testing::Test {
protected:
    void SetUp() override {
        conn = DBConnection::create();
        conn->OpenConnection(testing::testConnectionString());
        conn->Execute(QStringLiteral("CREATE TABLE pDoorRows (Id INTEGER NOT NULL PRIMARY KEY, V INTEGER)"));
        conn->Execute(QStringLiteral("CREATE TABLE pArhDoorRows (Id INTEGER NOT NULL PRIMARY KEY, V INTEGER)"));
        conn->Execute(QStringLiteral("CREATE TABLE tOther (Id INTEGER NOT NULL PRIMARY KEY, V INTEGER)"));
        conn->Execute(QStringLiteral("INSERT INTO pDoorRows (Id, V) VALUES (1, 10)"));
        conn->Execute(QStringLiteral("INSERT INTO pArhDoorRows (Id, V) VALUES (1, 10)"));
        tables.emplace(std::vector<QString>{QStringLiteral("pDoorRows"), QStringLiteral("pArhDoorRows")});
        door::SetQuestion([this](DBConnection& asked) {
            ++asks;
            askedInTransaction = asked.InTransaction();
            return shut ? kShut : QString();
        });
    }
    void TearDown() override {
        tables.reset();
        if (conn->State() == 1) conn->CloseConnection();
    }
    QString rows(const QString& table) {
        QStringList out;
        for (auto rs = conn->Execute(QStringLiteral("SELECT Id, V FROM %1 ORDER BY Id").arg(table)); rs && !rs->Eof();
             rs->MoveNext())
            out << rs->Fields()->Item(0)->Value().toText() + QLatin1Char('=') + rs->Fields()->Item(1)->Value().toText();
        return out.join(QLatin1Char(' '));
    }

    // Each shape of write, of row 1's V (or a new row 2).
    enum class Shape { ComposedText, Builder, TableInAVariable, Sent, RecordsetPost };
    void write(Shape shape, int value) {
        switch (shape) {
            case Shape::ComposedText:
                conn->Execute(QStringLiteral("UPDATE pDoorRows SET V=%1 WHERE Id=1").arg(value));
                break;
            case Shape::Builder: {
                DBStatement st(conn, QStringLiteral("UPDATE pDoorRows SET V=? WHERE Id=?"));
                st.Execute({Value(int32_t(value)), Value(int32_t(1))});
                break;
            }
            case Shape::TableInAVariable: {
                const QString prefix = QStringLiteral("Arh");
                const QString table = QStringLiteral("p") + prefix + QStringLiteral("DoorRows");
                conn->Execute(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET V=%1 WHERE Id=1").arg(value));
                break;
            }
            case Shape::Sent:
                conn->Send(QStringLiteral("UPDATE pDoorRows SET V=%1 WHERE Id=1").arg(value));
                conn->WaitForSent();
                break;
            case Shape::RecordsetPost: {
                auto rs = conn->Execute(QStringLiteral("SELECT Id, V FROM pDoorRows ORDER BY Id"));
                rs->AddNew();
                rs->Fields()->Item(QStringLiteral("Id"))->setValue(Value(int32_t(2)));
                rs->Fields()->Item(QStringLiteral("V"))->setValue(Value(int32_t(value)));
                rs->Update();
                break;
            }
        }
    }
    static const char* name(Shape s) {
        switch (s) {
            case Shape::ComposedText: return "a composed text";
            case Shape::Builder: return "a builder's bound statement";
            case Shape::TableInAVariable: return "a table in a variable";
            case Shape::Sent: return "a text sent";
            case Shape::RecordsetPost: return "a record set's post";
        }
        return "";
    }
    static constexpr Shape kShapes[] = {Shape::ComposedText, Shape::Builder, Shape::TableInAVariable, Shape::Sent,
                                        Shape::RecordsetPost};

    std::shared_ptr<DBConnection> conn;
    std::optional<DoorTables> tables;
    int asks = 0;
    bool askedInTransaction = false;
    bool shut = false;
};

// A write of each shape outside a transaction, the door shut: refused with the door's
// own text (kRefused), nothing written, no transaction left open, the door asked inside
// the write's own transaction.
TEST_F(WriteDoorTest, EachShapeOutsideTheDoorIsRefusedAndWritesNothing) {
    shut = true;
    for (Shape s : kShapes) {
        SCOPED_TRACE(name(s));
        asks = 0;
        askedInTransaction = false;
        try {
            write(s, 99);
            ADD_FAILURE() << "written past a shut door";
        } catch (const corvalt::Error& e) {
            EXPECT_EQ(e.number(), door::kRefused);
            EXPECT_EQ(e.description(), kShut);
        }
        EXPECT_EQ(asks, 1);
        EXPECT_TRUE(askedInTransaction);
        EXPECT_FALSE(conn->InTransaction());
        EXPECT_EQ(rows(QStringLiteral("pDoorRows")), QStringLiteral("1=10"));
        EXPECT_EQ(rows(QStringLiteral("pArhDoorRows")), QStringLiteral("1=10"));
    }
}

// Inside a transaction: the door asked at the first write of a door's table only, its
// pass kept for the transaction's other writes of every shape; the next transaction is
// asked again. A write of another table never asks.
TEST_F(WriteDoorTest, TheDoorIsAskedOnceATransaction) {
    conn->Execute(QStringLiteral("INSERT INTO tOther (Id, V) VALUES (1, 1)"));
    EXPECT_EQ(asks, 0);
    conn->BeginTrans();
    int value = 20;
    for (Shape s : kShapes) write(s, ++value);
    conn->CommitTrans();
    EXPECT_EQ(asks, 1);
    EXPECT_EQ(rows(QStringLiteral("pDoorRows")), QStringLiteral("1=24 2=25"));
    EXPECT_EQ(rows(QStringLiteral("pArhDoorRows")), QStringLiteral("1=23"));
    conn->BeginTrans();
    write(Shape::ComposedText, 30);
    write(Shape::Builder, 31);
    conn->RollbackTrans();
    EXPECT_EQ(asks, 2);
}

// A transaction the door refused midway keeps what it wrote before to its caller,
// who rolls it back: the refused statement itself wrote nothing.
TEST_F(WriteDoorTest, ARefusalInsideATransactionLeavesItToItsCaller) {
    conn->BeginTrans();
    conn->Execute(QStringLiteral("INSERT INTO tOther (Id, V) VALUES (5, 5)"));
    shut = true;
    EXPECT_THROW(write(Shape::Builder, 77), corvalt::Error);
    EXPECT_TRUE(conn->InTransaction());
    conn->RollbackTrans();
    EXPECT_EQ(rows(QStringLiteral("pDoorRows")), QStringLiteral("1=10"));
    EXPECT_EQ(rows(QStringLiteral("tOther")), QString());
}

// The tests' rule: with no door to ask, a write of a door's table fails (kNoDoor)
// unless the code that builds the test's database declares itself; without the rule
// (a program with no door) it writes.
TEST_F(WriteDoorTest, WithoutADoorTheTestsRuleRefusesAllButTheFixture) {
    door::SetQuestion({});
    door::SetStrict(true);
    for (Shape s : kShapes) {
        SCOPED_TRACE(name(s));
        try {
            write(s, 55);
            ADD_FAILURE() << "written with no door";
        } catch (const corvalt::Error& e) {
            EXPECT_EQ(e.number(), door::kNoDoor);
        }
    }
    EXPECT_EQ(rows(QStringLiteral("pDoorRows")), QStringLiteral("1=10"));
    {
        const door::FixtureWriter fixture;
        write(Shape::ComposedText, 56);
    }
    EXPECT_EQ(rows(QStringLiteral("pDoorRows")), QStringLiteral("1=56"));
    door::SetStrict(false);
    write(Shape::Builder, 57);
    EXPECT_EQ(rows(QStringLiteral("pDoorRows")), QStringLiteral("1=57"));
}

}  // namespace

}  // namespace stravon

// The month's door at the data layer: which statements write a door's table, and
// every shape of write (a text composed in place, a statement bound by a builder, a
// table named in a variable with its prefix, a text sent without waiting, a record
// set's post) asked inside its transaction, refused with the door's text and nothing
// written, asked once a transaction; in the tests' rule, refused when no door asks.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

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

// ---- the marks of the saves in flight (SQLite) ----

// Another program's mark beside the database, as its program leaves it: `text` written,
// locked while `locked` (a program that is gone holds no lock). The descriptor is closed
// (the lock let go) when the mark goes.
struct OtherMark {
    OtherMark(const QString& database, qint64 process, const QByteArray& text, bool locked)
        : path(QFile::encodeName(database + QStringLiteral("-save-") + QString::number(process))) {
        fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        EXPECT_GE(fd, 0);
        struct flock l {};
        l.l_type = F_WRLCK;
        l.l_whence = SEEK_SET;
        if (locked) {
            EXPECT_EQ(fcntl(fd, F_OFD_SETLK, &l), 0);
        }
        EXPECT_EQ(::write(fd, text.constData(), size_t(text.size())), text.size());
    }
    ~OtherMark() {
        ::unlink(path.constData());
        ::close(fd);
    }
    QByteArray path;
    int fd = -1;
};

// Which marks name a save in flight: one locked and written (another program's save
// under way); not one unlocked (its program ended, the system let go of its lock), one
// locked but not written yet (its save has only begun), nor one whose file's number
// is not the process it names.
TEST_F(WriteDoorTest, ASaveInFlightIsNamedByItsLockedMarkAlone) {
    const QString database = conn->SqliteFile();
    if (database.isEmpty()) GTEST_SKIP() << "the marks stand beside an SQLite database file";
    const QByteArray written = "station=PC-2\nuser=maria\nprocess=%1\nsince=31.12.2026 22:51:03\n";
    struct Case {
        const char* what;
        bool locked;
        bool writtenWhole;
        qint64 named;  // the process the text names; 0: the file's
        bool listed;
    } cases[] = {
        {"a save under way", true, true, 0, true},
        {"its program gone", false, true, 0, false},
        {"begun, not written yet", true, false, 0, false},
        {"another process named", true, true, 1, false},
    };
    qint64 process = 4000001;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ++process;
        const qint64 named = c.named ? c.named : process;
        const OtherMark mark(database, process,
                             c.writtenWhole ? QByteArray(written).replace("%1", QByteArray::number(named)) : QByteArray(),
                             c.locked);
        const std::vector<door::SaveInFlight> saves = door::SavesInFlight(database);
        ASSERT_EQ(saves.size(), c.listed ? 1u : 0u);
        if (!c.listed) continue;
        EXPECT_EQ(saves[0].station, QStringLiteral("PC-2"));
        EXPECT_EQ(saves[0].user, QStringLiteral("maria"));
        EXPECT_EQ(saves[0].process, process);
        EXPECT_EQ(saves[0].since, QStringLiteral("31.12.2026 22:51:03"));
    }
}

// A transaction that passes the door leaves this program's mark while it lasts, when
// the marker names an account: by a write of each shape and by a save that asked the
// door itself; the mark goes with the commit and with the rollback. The holder's writes
// (the marker names nobody) leave none. The program does not list its own mark.
TEST_F(WriteDoorTest, ATransactionThroughTheDoorIsMarkedWhileItLasts) {
    const QString database = conn->SqliteFile();
    if (database.isEmpty()) GTEST_SKIP() << "the marks stand beside an SQLite database file";
    const QString mine = database + QStringLiteral("-save-") + QString::number(QCoreApplication::applicationPid());
    struct Unmarked {
        ~Unmarked() { door::SetSaveMarker({}); }
    } unmarked;
    QString account;
    door::SetSaveMarker([&account] { return account; });
    for (const bool commit : {true, false}) {
        for (Shape s : {Shape::ComposedText, Shape::Builder, Shape::RecordsetPost}) {
            SCOPED_TRACE(std::string(name(s)) + (commit ? ", committed" : ", rolled back"));
            for (const QString& who : {QStringLiteral("maria"), QString()}) {
                account = who;
                conn->BeginTrans();
                write(s, 70);
                EXPECT_EQ(QFileInfo::exists(mine), !who.isEmpty());
                EXPECT_TRUE(door::SavesInFlight(database).empty());
                if (commit)
                    conn->CommitTrans();
                else
                    conn->RollbackTrans();
                EXPECT_FALSE(QFileInfo::exists(mine));
                conn->Execute(QStringLiteral("DELETE FROM tOther"));  // no door's table
                {
                    const door::FixtureWriter fixture;
                    conn->Execute(QStringLiteral("DELETE FROM pDoorRows WHERE Id=2"));
                }
            }
        }
    }
    account = QStringLiteral("maria");
    conn->BeginTrans();
    conn->NoteDoorPassed();
    EXPECT_TRUE(QFileInfo::exists(mine));
    conn->RollbackTrans();
    EXPECT_FALSE(QFileInfo::exists(mine));
}

}  // namespace

}  // namespace stravon

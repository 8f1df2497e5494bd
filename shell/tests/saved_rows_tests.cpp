// The watch over a month row a window saves, with a second session on the same
// database as the other program: what it commits between the window's read and its
// save is asked about, kept where the clerk changed nothing, and a save whose row
// the other removed is a failure, not a save.
#include <gtest/gtest.h>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "platform/value/Error.h"
#include "shell/Globals.h"
#include "shell/SavedRows.h"
#include "shell/tests/ShellTestSupport.h"

namespace corvalt::shell {

namespace {

using corvalt::Value;

class SavedRowsTest : public FixtureTest {
protected:
    // `sql` committed by a session of its own: another program's save.
    static void committedElsewhere(const QString& sql) {
        auto other = stravon::DBConnection::create();
        other->OpenLike(*DBConn);
        other->Execute(sql);
        other->CloseConnection();
    }
    static QString where() { return MonthRowWhere(corvalt::fixture::kMarcaPopescu); }
};

TEST(SameValue, NullEmptyAndBlanksAreOneEmptyValue) {
    struct Case {
        Value a, b;
        bool same;
    };
    const Case cases[] = {
        {Value::null(), Value(QString()), true},
        {Value::null(), Value(QStringLiteral("   ")), true},
        {Value(QString()), Value(QStringLiteral(" ")), true},
        {Value::null(), Value(QStringLiteral("X")), false},
        {Value(QString()), Value(QStringLiteral("X")), false},
        // An empty value is not a zero.
        {Value::null(), Value(0.0), false},
        {Value(QStringLiteral("X")), Value(QStringLiteral("X")), true},
        {Value(25.0), Value(26.0), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SameValue(c.a, c.b), c.same) << c.a.toInvariantString().toStdString() << " / "
                                              << c.b.toInvariantString().toStdString();
        EXPECT_EQ(SameValue(c.b, c.a), c.same);
    }
}

// Popescu's mark read empty (NULL); the other program stores "S" into it, then this
// window saves its own change (the name) with the statement of every box, which writes
// the empty mark box as ''. Saved anyway, the mark is the other's "S": the '' over a
// NULL read is no change of the clerk's. Counting '' as a change wrote it over "S".
TEST_F(SavedRowsTest, AnEmptyTextWrittenOverANullReadKeepsTheOtherProgramsValue) {
    exec(QStringLiteral("UPDATE pCorvalt SET Ind=NULL, Nume_Pren='POPESCU ION'") + where());
    std::vector<WatchedRow> rows = {MonthRow(QStringLiteral("Corvalt"), corvalt::fixture::kMarcaPopescu)};
    ReadWatched(rows);
    committedElsewhere(QStringLiteral("UPDATE pCorvalt SET Ind='S'") + where());
    int asked = 0;
    const SaveStart start = BeginWatchedSave(rows, [&] { return ++asked > 0; });
    ASSERT_EQ(start, SaveStart::Changed);
    EXPECT_EQ(asked, 1);
    exec(QStringLiteral("UPDATE pCorvalt SET Ind='', Nume_Pren='POPESCU IOAN'") + where());
    EndWatchedSave(rows, start);
    CommitWatchedSave(rows);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Ind FROM pCorvalt") + where()).toText(), QStringLiteral("S"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Nume_Pren FROM pCorvalt") + where()).toText(), QStringLiteral("POPESCU IOAN"));
}

// The other program stores '' where this window read NULL: nothing the window shows
// changed, the save asks nothing.
TEST_F(SavedRowsTest, AnEmptyTextStoredOverANullIsNoChangeToAskAbout) {
    exec(QStringLiteral("UPDATE pCorvalt SET Ind=NULL") + where());
    std::vector<WatchedRow> rows = {MonthRow(QStringLiteral("Corvalt"), corvalt::fixture::kMarcaPopescu)};
    ReadWatched(rows);
    committedElsewhere(QStringLiteral("UPDATE pCorvalt SET Ind=''") + where());
    int asked = 0;
    const SaveStart start = BeginWatchedSave(rows, [&] { return ++asked > 0; });
    EXPECT_EQ(start, SaveStart::AsRead);
    EXPECT_EQ(asked, 0);
    DBConn->RollbackTrans();
}

// The other program removes Popescu's month row after the window read it: the
// window's statement meets no row, and the save says so (number 3021, the row and
// the table named) rather than being told saved.
TEST_F(SavedRowsTest, ASaveWhoseRowIsGoneSaysSo) {
    std::vector<WatchedRow> rows = {MonthRow(QStringLiteral("Corvalt"), corvalt::fixture::kMarcaPopescu)};
    ReadWatched(rows);
    committedElsewhere(QStringLiteral("DELETE FROM pExtensii") + where());
    committedElsewhere(QStringLiteral("DELETE FROM pCorvalt") + where());
    // Nothing to ask about: there is no row of another's to keep.
    const SaveStart start = BeginWatchedSave(rows, [] { return true; });
    ASSERT_NE(start, SaveStart::Declined);
    exec(QStringLiteral("UPDATE pCorvalt SET Salar=4000") + where());
    try {
        EndWatchedSave(rows, start);
        ADD_FAILURE() << "told saved";
    } catch (const corvalt::Error& e) {
        EXPECT_EQ(e.number(), kNothingSaved);
        EXPECT_EQ(e.description(), QStringLiteral("Randul lunii 05.2024 al marcii 1 lipseste din pCorvalt, nu s-a "
                                                  "salvat nimic"));
    }
    DBConn->RollbackTrans();
}

// A new record of a watched record set (a dependant of Popescu's, as the dependants'
// window adds him, his key left to the database) saved while the month's door is shut:
// refused, the refusal told once, nothing stored. The failed post leaves the record in
// the edit state; the clerk's second save, the door open again, was taken for the save
// of a stored row and looked the row up by a key it does not have yet: "4008 -
// Valoare invalida in cimpul PersInId", nothing stored. It stores him once.
TEST_F(SavedRowsTest, ANewRecordRefusedByTheMonthsDoorIsStoredOnceOnTheNextSave) {
    const QString month = QStringLiteral(" WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=1");
    auto rs = DBConn->Execute(QStringLiteral("SELECT Cod_Unit, Anul, Luna, Marca, PersInId, Nume, Prenume, CNP_PersIn "
                                             "FROM pPersIn") +
                              month);
    ASSERT_TRUE(rs);
    rs->setWatched(true);
    rs->Fields()->Item(QStringLiteral("PersInId"))->setGenerated(1);
    rs->AddNew();
    const std::pair<const char*, Value> typed[] = {
        {"Cod_Unit", Value(int32_t(1))}, {"Anul", Value(int32_t(2024))},          {"Luna", Value(int32_t(5))},
        {"Marca", Value(int32_t(1))},    {"Nume", Value(QStringLiteral("POP"))}, {"Prenume", Value(QStringLiteral("ANA"))},
        {"CNP_PersIn", Value(QStringLiteral("6100315123459"))},
    };
    for (const auto& [name, value] : typed) rs->Fields()->Item(QLatin1String(name))->setValue(value);
    const QString refusal = QStringLiteral("Luna 05.2024 a unitatii 1 este ocupata: Inchidere perioada.");
    ShutDoor door(refusal);
    const QString whose = QStringLiteral("coasiguratului al marcii 1");
    bool saved = true;
    EXPECT_NO_THROW(saved = SaveWatchedRecord(*rs, whose, QStringLiteral("Corvalt")));
    EXPECT_FALSE(saved);
    ASSERT_EQ(host.boxes.size(), size_t(1));
    EXPECT_EQ(host.boxes[0].text, refusal);
    EXPECT_EQ(count(QStringLiteral("pPersIn") + month), 0);
    EXPECT_FALSE(DBConn->InTransaction());

    door.shut = false;
    host.clear();
    try {
        EXPECT_TRUE(SaveWatchedRecord(*rs, whose, QStringLiteral("Corvalt")));
    } catch (const corvalt::Error& e) {
        ADD_FAILURE() << e.numberAndDescription().toStdString();
    }
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_EQ(count(QStringLiteral("pPersIn") + month), 1);
    EXPECT_EQ(count(QStringLiteral("pPersIn") + month + QStringLiteral(" AND Nume='POP' AND Prenume='ANA'")), 1);
}

}  // namespace

}  // namespace corvalt::shell

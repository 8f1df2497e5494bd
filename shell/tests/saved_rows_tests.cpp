// The watch over a month row a window saves, with a second session on the same
// database as the other program: what it commits between the window's read and its
// save is asked about, kept where the clerk changed nothing, and a save whose row
// the other removed is a failure, not a save.
#include <gtest/gtest.h>

#include "data/DBConnection.h"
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

}  // namespace

}  // namespace corvalt::shell

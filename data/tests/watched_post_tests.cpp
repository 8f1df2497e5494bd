// The post of a watched record set with a second program on the same database: what
// the other program did to the row since it was shown (nothing, deleted it, changed a
// column, filled a column shown empty), what the check before the post finds, what the
// post raises and what the table and the record hold after it.
#include "data/tests/recordset_fixture.h"

namespace stravon {

using namespace rstest;

namespace {

const QString kOneRecord = QStringLiteral("DBRecordset::PostCurrentRecNo");

class WatchedPost : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        exec(QStringLiteral("CREATE TABLE ore (Marca INTEGER NOT NULL, Luna INTEGER NOT NULL, Ore INTEGER, "
                            "Obs VARCHAR(20), PRIMARY KEY (Marca, Luna))"));
        exec(QStringLiteral("INSERT INTO ore (Marca, Luna, Ore, Obs) VALUES (1, 5, 160, 'a')"));
        exec(QStringLiteral("INSERT INTO ore (Marca, Luna, Ore, Obs) VALUES (2, 5, 80, NULL)"));
        other = DBConnection::create();
        other->OpenLike(*conn);
    }
    void TearDown() override {
        if (other && other->State() == 1) other->CloseConnection();
        DbTest::TearDown();
    }
    // The rows of employee `marca`, watched, with the current one in its edit.
    std::shared_ptr<DBRecordset> shown(int marca) {
        auto rs = open(QStringLiteral("SELECT Marca, Luna, Ore, Obs FROM ore WHERE Marca=%1").arg(marca));
        rs->setName(QStringLiteral("rsOre"));
        rs->setWatched(true);
        rs->Edit();
        return rs;
    }

    std::shared_ptr<DBConnection> other;
};

// This program shows a row and changes its hours; then the other program does what the
// case says and this one saves. What the check finds, the error the post raises (0:
// none) and the row as stored after the post.
TEST_F(WatchedPost, WhatTheOtherProgramDidDecidesThePost) {
    const struct {
        const char* name;
        int marca;
        const char* others;  // the other program's statement, or none
        const char* obs;     // what this program leaves in Obs (nullptr: not touched)
        DBRecordset::ShownRow found;
        int raised;
        const char* stored;
    } cases[] = {
        // Nobody else wrote: only the hours go in, the remark as it was.
        {"as shown", 1, nullptr, nullptr, DBRecordset::ShownRow::AsShown, 0, "1,5,170,a"},
        // Deleted: nothing written, no row made.
        {"deleted", 1, "DELETE FROM ore WHERE Marca=1", nullptr, DBRecordset::ShownRow::Gone, DBRecordset::kRowGone,
         ""},
        // The remark changed: refused until accepted, the row left as the other wrote it.
        {"remark changed", 1, "UPDATE ore SET Obs='z' WHERE Marca=1", nullptr, DBRecordset::ShownRow::Changed,
         DBRecordset::kRowChanged, "1,5,160,z"},
        // The remark, shown NULL, left as '' by this program (a box left empty): refused
        // the same way, the other's 'x' kept.
        {"empty remark filled", 2, "UPDATE ore SET Obs='x' WHERE Marca=2", "", DBRecordset::ShownRow::Changed,
         DBRecordset::kRowChanged, "2,5,80,x"},
        // A NULL remark made '' by the other program is the same empty value: no change.
        {"NULL made ''", 2, "UPDATE ore SET Obs='' WHERE Marca=2", "  ", DBRecordset::ShownRow::AsShown, 0,
         "2,5,170,"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        exec(QStringLiteral("DELETE FROM ore"));
        exec(QStringLiteral("INSERT INTO ore (Marca, Luna, Ore, Obs) VALUES (1, 5, 160, 'a'), (2, 5, 80, NULL)"));
        auto rs = shown(c.marca);
        rs->SetFldAsLong(QStringLiteral("Ore"), 170);
        if (c.obs) rs->SetFldAsString(QStringLiteral("Obs"), QLatin1String(c.obs));
        if (c.others) other->Execute(QLatin1String(c.others));
        EXPECT_EQ(rs->CheckShownRow(), c.found);
        const corvalt::Error e = errorOf([&] { rs->Update(); });
        EXPECT_EQ(e.number(), c.raised) << e.description().toStdString();
        EXPECT_EQ(table(QStringLiteral("SELECT Marca, Luna, Ore, Obs FROM ore WHERE Marca=%1").arg(c.marca)),
                  c.stored);
        // A refused post leaves the record in its edit, a saved one done.
        EXPECT_EQ(rs->State(), c.raised ? dbRecStateEdit : dbRecStateReady);
    }
}

// Accepted after the check: the hours this program changed go in, the remark the other
// program wrote stays, and the record shows the row as stored (the other's remark).
TEST_F(WatchedPost, AcceptedTheClerksColumnsGoOverTheOthersRow) {
    auto rs = shown(2);
    rs->SetFldAsLong(QStringLiteral("Ore"), 90);
    rs->SetFldAsString(QStringLiteral("Obs"), QString());  // shown NULL, left empty
    other->Execute(QStringLiteral("UPDATE ore SET Obs='x', Ore=85 WHERE Marca=2"));
    ASSERT_EQ(rs->CheckShownRow(), DBRecordset::ShownRow::Changed);
    rs->AcceptShownRowChange();
    rs->Update();
    EXPECT_EQ(table(QStringLiteral("SELECT Ore, Obs FROM ore WHERE Marca=2")), "90,x");
    EXPECT_EQ(joined(log->messages(kOneRecord)), "rsOre]UPDATE=>UPDATE ORE SET  Ore=90 WHERE  Marca=2 AND Luna=5");
    EXPECT_EQ(rs->GetFldAsString(QStringLiteral("Obs")), QStringLiteral("x"));
    EXPECT_EQ(rs->RecordState(), dbRecordStateUnmodified);
    // The acceptance was for that post: a later change of the other's is asked again.
    rs->Edit();
    rs->SetFldAsLong(QStringLiteral("Ore"), 95);
    other->Execute(QStringLiteral("UPDATE ore SET Obs='y' WHERE Marca=2"));
    EXPECT_EQ(errorOf([&] { rs->Update(); }).number(), DBRecordset::kRowChanged);
    EXPECT_EQ(table(QStringLiteral("SELECT Ore, Obs FROM ore WHERE Marca=2")), "90,y");
}

// A grid listening to the record set shows post errors in its own box; what the watch
// refuses is raised to the window instead, never offered to it. A failure of the
// statement itself still is.
TEST_F(WatchedPost, RefusalsReachTheCallerNotTheListener) {
    auto journal = std::make_shared<QStringList>();
    auto grid = std::make_shared<JournalListener>(QStringLiteral("grid"), journal);
    grid->silence = true;
    auto rs = shown(1);
    rs->AttachListener(grid);
    rs->SetFldAsLong(QStringLiteral("Ore"), 170);
    other->Execute(QStringLiteral("DELETE FROM ore WHERE Marca=1"));
    EXPECT_EQ(errorOf([&] { rs->Update(); }).number(), DBRecordset::kRowGone);
    for (const QString& line : *journal) EXPECT_FALSE(line.contains(QStringLiteral("PostError"))) << line.toStdString();
    EXPECT_EQ(table(QStringLiteral("SELECT COUNT(*) FROM ore WHERE Marca=1")), "0");
}

}  // namespace

}  // namespace stravon

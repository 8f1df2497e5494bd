// Clerks' saves under another program's closing, with two programs on one database: this
// program again as a child holds the month as a closing holds it while its calendar
// window waits for the clerk (the month's hold for "Inchidere perioada", and on the
// server its lock of pCorvalt, on SQLite the database's write lock), and the parent,
// as another clerk, drives a window and saves. Each save is refused at once with one
// box, the month's door's text naming the closing; nothing is written and nothing is
// told saved. Once the closing lets go, the same save goes in.
//
// What each writer did before the month's door stood where every write passes (the
// code of 142a3d82), with program A's closing in its calendar:
//   the card day (frmC_PontEl saveEdit, pPontElCent): SQLite waited 60 s for the write
//     lock, then "database is locked"; the server committed at once and the closing
//     then blanked the cells it carries: in neither May's archive nor June, no box;
//   a work place or a function renamed, a work place deleted (CodeTableForm SaveCode,
//     DelCode): SQLite the same 60 s; the server committed into the month being closed,
//     May's archive keeping the old name;
//   a new work place (SaveCode's INSERT), a changed suspended contract (frmContracteSusp
//     LoadSave), a new dependant (frmC_PersIn SavePersIn, the record set's post): an
//     orphan row of the closed month, in neither May's archive nor June, told saved;
//     on the server committed into the month, the archive without it;
//   a person's removal (DaPersSave Remove): SQLite 60 s then "database is locked"; the
//     server at once.
// Each case below fails there: the save is not refused at once with the door's box (it
// waits past the long-wait bound on SQLite, or writes on the server).
//
// With the door where every write passes, three windows still told a refused save in
// their own error box, the door's words after their own text and the error's number:
//   the supplementary data (frmC_DaSupli ValDaSupli): "Eroare la actualizarea datelor
//     personale suplimentare\r\r4200 - Luna 05.2024 a unitatii 1 este ocupata: ...";
//   a route renamed (frmRuteTransport LoadSave): "Eroare la salvarea inregistrarii.",
//     the closing not named at all;
//   the employer's data (frmC_InitUnit ValidUnit): "Eroare la modificarea unitatii.
//     Unitatea nu va fi modificata...", the door's words only in its detail.
// Their rows fail on that code: the one box is not the door's words.
#include "app/tests/door/door_support.h"

namespace corvalt::app::doortest {

namespace {

TEST(DoorSaveChild, HoldsTheMonth) {
    payrun::testing::HoldTheMonthUntilTold();
}

class DoorRowsTest : public DoorSaveTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(DoorRowsTest, RefusedAtOnceWhileAnotherProgramClosesTheMonthThenSaved) {
    const Writer* w = writer(GetParam());
    ASSERT_NE(w, nullptr) << GetParam();
    ASSERT_NO_FATAL_FAILURE(w->prepare());
    ASSERT_NO_FATAL_FAILURE(w->open());
    ASSERT_NO_FATAL_FAILURE(w->change());
    const int rows = count(w->rows);
    ASSERT_EQ(count(w->changed), 0) << "the change is not in the table before its save";

    QProcess child;
    QByteArray told;
    ASSERT_TRUE(payrun::testing::StartMonthHolder(child, QStringLiteral("DoorSaveChild.HoldsTheMonth"),
                                                  payrun::kWorkClose, &told, true))
        << told.toStdString();
    clearBoxes();
    QElapsedTimer clock;
    clock.start();
    w->save();
    const qint64 took = clock.elapsed();
    // The window's confirmations come first, as it asks them; then the door's box alone.
    const QStringList refusedBoxes = allBoxes().mid(w->questions);
    const int afterRefusal = count(w->changed);
    const int rowsAfterRefusal = count(w->rows);
    const bool open = DBConn->InTransaction();
    payrun::testing::LetGoOfTheMonth(child);

    EXPECT_LT(took, stravon::engine::kLongWaitMs) << "refused at once, not after the wait for the write lock";
    ASSERT_EQ(refusedBoxes.size(), 1) << refusedBoxes.join(QStringLiteral(" // ")).toStdString();
    EXPECT_TRUE(IsTheClosingsRefusal(refusedBoxes[0])) << refusedBoxes[0].toStdString();
    EXPECT_EQ(afterRefusal, 0) << "nothing of the refused save written";
    EXPECT_EQ(rowsAfterRefusal, rows) << "no row added or taken";
    EXPECT_FALSE(open) << "nothing left open";

    // Let go of, the same save goes in, told as the window tells a save.
    clearBoxes();
    w->save();
    for (const QString& b : allBoxes()) EXPECT_FALSE(b.startsWith(QStringLiteral("Luna 05.2024"))) << b.toStdString();
    EXPECT_EQ(count(w->changed), 1) << allBoxes().join(QStringLiteral(" // ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Writers, DoorRowsTest,
                         ::testing::Values("card day", "work place renamed", "function renamed", "new work place",
                                           "work place deleted", "suspended contract changed", "new dependant",
                                           "person removed", "personal data changed", "salary changed",
                                           "other sums changed", "advance changed", "certificate changed",
                                           "month's timesheet changed", "pBenDat", "pCodDat", "pCoPlata",
                                           "pFuncCon", "pLocFunc", "pActivitati", "pCaseAsS", "pSpecializari",
                                           "pMeserii", "pSSectii", "debt changed", "leave days changed",
                                           "salaries indexed", "general parameters changed",
                                           "supplementary data changed", "route renamed",
                                           "certificate's bases changed", "month's parameters changed",
                                           "tax band added", "salary component renamed", "bonus renamed",
                                           "edition 252's day typed", "edition 252's permit",
                                           "employer's data changed"),
                         [](const auto& info) {
                             QString n = QString::fromLatin1(info.param);
                             n.replace(QLatin1Char(' '), QLatin1Char('_')).remove(QLatin1Char('\''));
                             return n.toStdString();
                         });

// Every window's save that the table drives (door_support.h), under one hold of the
// month by another program's closing: each refused with the door's text in one box
// (after the window's own confirmations), nothing written, nothing left open. The
// first window is opened and its change typed before the closing begins, the others
// while it holds the month, as clerks at work while another clerk closes it.
TEST_F(DoorSaveTest, EveryWindowsSaveIsRefusedWhileAnotherProgramHoldsTheMonth) {
    // The suspended contracts' month layout drops the unit-wide table: prepared first,
    // the other rows after, each once.
    for (const Writer& w : writers) ASSERT_NO_FATAL_FAILURE(w.prepare()) << w.name;
    QProcess child;
    QByteArray told;
    for (const Writer& w : writers) {
        SCOPED_TRACE(w.name);
        ASSERT_NO_FATAL_FAILURE(w.open());
        ASSERT_NO_FATAL_FAILURE(w.change());
        const int rows = count(w.rows);
        if (!child.processId()) {
            ASSERT_TRUE(payrun::testing::StartMonthHolder(child, QStringLiteral("DoorSaveChild.HoldsTheMonth"),
                                                          payrun::kWorkClose, &told, true))
                << told.toStdString();
        }
        clearBoxes();
        w.save();
        const QStringList boxes = allBoxes().mid(w.questions);
        ASSERT_EQ(boxes.size(), 1) << boxes.join(QStringLiteral(" // ")).toStdString();
        EXPECT_TRUE(IsTheClosingsRefusal(boxes[0])) << boxes[0].toStdString();
        EXPECT_EQ(count(w.changed), 0);
        EXPECT_EQ(count(w.rows), rows);
        EXPECT_FALSE(DBConn->InTransaction());
        answers.clear();
        // The window goes with its edit, the next opened afresh.
        for (const QPointer<QWidget>& o : others) delete o.data();
        others.clear();
        QApplication::processEvents();
    }
    payrun::testing::LetGoOfTheMonth(child);
}

}  // namespace

}  // namespace corvalt::app::doortest

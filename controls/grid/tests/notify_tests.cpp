// The grid's answers to its recordset: moves, cell changes, confirmed
// deletions, failed posts (shown and still visible to the window), and the
// language of the grid's messages.
#include "controls/grid/tests/GridFixture.h"

#include "controls/grid/GridPictures.h"

namespace lattora::gridtest {
namespace {

// Changes the recordset and checks what the grid makes of each notification: the current row, cell
// texts and pictures, colours, questions and error messages. HandleEvents decides who deals with
// deletes and failed posts. When it is on, the grid asks or reports by itself; when it is off, a
// delete goes through unasked and an error reaches the caller. Questions and messages go to test
// handlers, which also look at the sheet while the grid waits for them. LanguageTest covers the
// choice of language from the connection string.
class NotifyTest : public StaffGridTest {};

TEST_F(NotifyTest, TheGridFollowsMovesAndCellChanges) {
    bind();
    rs->MoveNext();
    EXPECT_EQ(fx()->Row(), 2);
    EXPECT_EQ(picture(2, 0), lattora::GetResPicture(101).toImage());
    EXPECT_TRUE(picture(1, 0).isNull()) << "the old row loses the current-row picture";
    rs->Fields()->Item("Nume")->setValue(Value(QStringLiteral("Abbott")));
    EXPECT_EQ(text(2, 2), QStringLiteral("Abbott"));
    // The field holds the number 1 but the cell shows its choice text, M. A Boolean is shown as a
    // picture, not as text.
    rs->Fields()->Item("Sex")->setValue(Value(int32_t(1)));
    EXPECT_EQ(text(2, 6), QStringLiteral("M"));
    rs->Fields()->Item("Activ")->setValue(Value(true));
    EXPECT_EQ(picture(2, 5), lattora::GetResPicture(103).toImage());
}

TEST_F(NotifyTest, ChangesToFieldsWithoutAColumnChangeNothing) {
    // Hidden before binding, so the grid makes no column for it. The later change then has no cell
    // to go to and must not land in a neighbouring one.
    rs->Fields()->Item("Nume")->setVisible(false);
    bind();
    std::vector<QString> before;
    for (int c = 0; c < fx()->Cols(); ++c) before.push_back(text(1, c));
    rs->Fields()->Item("Nume")->setValue(Value(QStringLiteral("Other")));
    std::vector<QString> after;
    for (int c = 0; c < fx()->Cols(); ++c) after.push_back(text(1, c));
    EXPECT_EQ(after, before);
}

TEST_F(NotifyTest, HighlightedCurrentRowTakesTheSelectionColours) {
    grid->setHighLightCurrentRow(true);
    bind();
    rs->MoveNext();
    EXPECT_EQ(colours(2, 3), std::make_pair(grid->BackColorSel(), grid->ForeColorSel()));
    // The row left behind must go back to the plain colours, not only the new one take the
    // selection colours.
    EXPECT_EQ(colours(1, 3), std::make_pair(grid->BackColor(), grid->ForeColor()));
}

TEST_F(NotifyTest, ADeleteIsConfirmedAndAnswerNoKeepsTheRecord) {
    grid->setHandleEvents(true);
    bind();
    questions.answer = false;
    std::pair<uint32_t, uint32_t> whileAsked;
    bool underlinedWhileAsked = false;
    // Runs while the question is open, the only time the row's warning look can be seen.
    // CellFontUnderline reads the current cell, so row and column are set first.
    questions.onAsk = [&] {
        whileAsked = colours(1, 2);
        fx()->setRow(1);
        fx()->setCol(2);
        underlinedWhileAsked = fx()->CellFontUnderline();
    };
    rs->Delete();
    ASSERT_EQ(questions.asked.size(), 1u);
    EXPECT_EQ(questions.asked[0].text, QStringLiteral("Confirmari stergerea articolului curent ? "));
    EXPECT_EQ(questions.asked[0].title, QStringLiteral("Atentie"));
    EXPECT_EQ(questions.asked[0].buttons, lattora::QuestionButtons::YesNoDefaultNo);
    EXPECT_EQ(whileAsked.second, 0xFFu) << "the row asked about is red";
    EXPECT_TRUE(underlinedWhileAsked);
    // After the answer No the record is untouched, and both the red text and the underline must be
    // gone.
    EXPECT_EQ(rs->RecordState(), stravon::dbRecordStateUnmodified);
    EXPECT_EQ(colours(1, 2).second, grid->ForeColor());
    fx()->setRow(1);
    EXPECT_FALSE(fx()->CellFontUnderline());

    questions.answer = true;
    grid->setConfirmDeleteMsg(QStringLiteral("Stergeti angajatul?"));
    rs->Delete();
    EXPECT_EQ(questions.asked.back().text, QStringLiteral("Stergeti angajatul?"));
    EXPECT_EQ(questions.asked.back().title, QStringLiteral("Atentie"));
    // The row is hidden by a height of 0, not removed. RowsCount stays at 3 and the rows below
    // keep their numbers, so the next record is still on sheet row 2.
    EXPECT_EQ(fx()->RowHeight(1), 0) << "the deleted record's row is hidden";
    EXPECT_EQ(grid->RowsCount(), 3);
    EXPECT_EQ(fx()->Row(), 2) << "the recordset moved to the next record";
}

TEST_F(NotifyTest, WithoutHandleEventsADeleteIsNotAsked) {
    bind();
    rs->Delete();
    EXPECT_TRUE(questions.asked.empty());
    // Hiding the row does not depend on HandleEvents; only the question does.
    EXPECT_EQ(fx()->RowHeight(1), 0);
}

TEST_F(NotifyTest, AFailedPostIsShownPaintedAndStillVisibleToTheWindow) {
    grid->setHandleEvents(true);
    bind();
    int failures = 0;
    QString failedText;
    QObject::connect(grid, &DBGrid::PostFailed,
                     [&](int32_t recNo, int16_t action, int32_t, const QString& d) {
                         ++failures;
                         failedText = QStringLiteral("%1 %2").arg(recNo).arg(action);
                     });
    std::pair<uint32_t, uint32_t> duringMessage;
    // Replaces the message handler but still records into ui.messages, so the later checks work.
    // It also samples the row's colours, which are red only while the message is open. It holds
    // references to local variables, so it must not be called after this test ends.
    corvalt::widgets::setMessageHandler(
        [&](QWidget*, const QString& t, const QString& title, corvalt::widgets::MessageIcon icon) {
            ui.messages.push_back({t, title, icon});
            duringMessage = colours(2, 2);
        });
    rs->MoveNext();
    rs->Edit();
    // Another record already has this name, so the post breaks the uniqueness and Update fails.
    rs->Fields()->Item("Nume")->setValue(Value(QStringLiteral("Abel")));  // the name is unique
    EXPECT_NO_THROW(rs->Update()) << "the grid reported the error itself";
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(ui.messages[0].text.startsWith(QStringLiteral("Eroare la salvarea articolului curent\r\n[")))
        << ui.messages[0].text.toStdString();
    EXPECT_EQ(ui.messages[0].icon, corvalt::widgets::MessageIcon::Critical);
    EXPECT_EQ(duringMessage, std::make_pair(0xFFu, 0u)) << "red with black text while the message is open";
    EXPECT_EQ(colours(2, 2), std::make_pair(grid->BackColorSel(), grid->ForeColorSel()))
        << "the edited row shows the selection colours again";
    EXPECT_EQ(failures, 1);
    // Record number 1, since MoveNext left record 0, and then the action code 2 passed by
    // PostFailed.
    EXPECT_EQ(failedText, QStringLiteral("1 2"));
    EXPECT_EQ(rs->State(), stravon::dbRecStateEdit) << "the record is still unsaved";
    EXPECT_EQ(grid->State(), lattora::gridStateEdit);
    EXPECT_EQ(fx()->Row(), 2);
    EXPECT_TRUE(grid->Redraw()) << "painting resumed";
}

TEST_F(NotifyTest, WithoutHandleEventsAFailedPostReachesTheCaller) {
    bind();
    rs->MoveNext();
    rs->Edit();
    rs->Fields()->Item("Nume")->setValue(Value(QStringLiteral("Bob")));
    // The same kind of failure, but here the grid shows no message and lets the error through to
    // whoever called Update.
    EXPECT_THROW(rs->Update(), corvalt::Error);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(fx()->Row(), 2);
}

TEST_F(NotifyTest, PaintingResumesWhenAnAnswerFailsInsideABulkChange) {
    grid->setHandleEvents(true);
    bind();
    // The failure comes in the middle of the grid's work, after it has suspended painting. Delete
    // is not wrapped in a try here, so the error must not escape it either.
    questions.onAsk = [] { throw corvalt::Error(5, QStringLiteral("test"), QStringLiteral("no answer")); };
    rs->Delete();
    EXPECT_TRUE(grid->Redraw());
    // The grid and the inner sheet each have a Redraw state, and both must be on again.
    EXPECT_TRUE(fx()->Redraw());
    corvalt::widgets::setMessageHandler(
        [](QWidget*, const QString&, const QString&, corvalt::widgets::MessageIcon) {
            throw corvalt::Error(5, QStringLiteral("test"), QStringLiteral("no box"));
        });
    rs->MoveNext();
    rs->Edit();
    rs->Fields()->Item("Nume")->setValue(Value(QStringLiteral("Bob")));
    // Whether the error leaves Update does not matter here, so it is swallowed; the check concerns
    // only the painting.
    try {
        rs->Update();
    } catch (...) {
    }
    EXPECT_TRUE(grid->Redraw()) << "after a failure while the failed post was reported";
    // Cancelling the edit that failed to post must leave painting on too.
    rs->Cancel();
    EXPECT_TRUE(grid->Redraw());
}

TEST_F(NotifyTest, RequeryChangesNothingInTheGrid) {
    bind();
    // Written straight into the sheet, so it differs from the field. Had Requery reloaded the
    // rows, the field's text would have replaced it.
    fx()->setTextMatrix(1, 2, QStringLiteral("kept"));
    rs->Requery();
    EXPECT_EQ(text(1, 2), QStringLiteral("kept"));
}

class LanguageTest : public GridTest {};

TEST_F(LanguageTest, TheConnectionStringsIDLocaleChoosesTheLanguage) {
    struct Case {
        QString suffix;
        QString title;
    };
    // The title shows which language was chosen. The key is matched without regard to case and
    // with spaces around the value. Zero, a value that is not a number and a missing key all give
    // Romanian.
    const Case cases[] = {
        {QStringLiteral(";IDLocale=1"), QStringLiteral("Atention")},
        {QStringLiteral(";idlocale = 1 ;Other=2"), QStringLiteral("Atention")},
        {QStringLiteral(";IDLocale=0"), QStringLiteral("Atentie")},
        {QStringLiteral(";IDLocale=abc"), QStringLiteral("Atentie")},
        {QString(), QStringLiteral("Atentie")},
    };
    for (const Case& c : cases) {
        // Each case needs a grid of its own, because a grid keeps the language it has once
        // determined.
        auto* g = new DBGrid(&window);
        g->setSizeTwips(6000, 2000);
        g->setHandleEvents(true);
        auto conn = openDatabase(c.suffix);
        createStaff(conn);
        auto rs = openStaff(conn);
        g->setDBDataSource(rs);
        questions.answer = false;
        rs->Delete();
        ASSERT_FALSE(questions.asked.empty());
        // The list of questions grows from case to case, so the last entry belongs to the grid of
        // this case.
        EXPECT_EQ(questions.asked.back().title, c.title) << c.suffix.toStdString();
        if (c.title == QStringLiteral("Atention")) {
            EXPECT_EQ(questions.asked.back().text, QStringLiteral("Delete current record ?"));
        }
        // Deleted while the recordset and connection of this round still exist; they go at the end
        // of the loop body.
        delete g;
    }
}

TEST_F(LanguageTest, AGridAskedBeforeBindingSpeaksRomanianForGood) {
    // Merely asking fixes the answer at 0, and the IDLocale=1 of the connection bound afterwards
    // no longer counts.
    EXPECT_EQ(grid->GetIDLocale(), 0);
    auto conn = openDatabase(QStringLiteral(";IDLocale=1"));
    createStaff(conn);
    grid->setDBDataSource(openStaff(conn));
    EXPECT_EQ(grid->GetIDLocale(), 0);
}

}  // namespace
}  // namespace lattora::gridtest

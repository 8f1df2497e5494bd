// The grid on screen: clicks, keys and edits, and the events they raise.
#include "platform/print/GridView.h"
#include "platform/print/tests/Support.h"

#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

namespace corvalt::print {
namespace {

using test::call;
using test::run;

// A small editing grid: a tick column, a picker column, a text column.
class OnScreen : public ::testing::Test {
protected:
    // The grid must have a size and be shown, because the tests click at real positions. Each
    // handler adds a line with its number, the cell and, where there is one, the text, so
    // comparing the log checks which events came, how often and in what order.
    void SetUp() override {
        run(g, {{2, {1, 3}}, {1, {1, 3}}, {9, {1, 60}}, {9, {2, 120}}, {9, {3, 120}}});
        run(g, {{11, {1, 1, 1, KindTickBox}}, {11, {1, 1, 2, KindPicker}}, {14, {1, 2, "Cod 5"}}});
        g.resize(400, 200);
        g.show();
        QObject::connect(&g, &TabulorGrid::cellChanged,
                         [this](int r, int c) { log << QString("21:%1,%2").arg(r).arg(c); });
        QObject::connect(&g, &TabulorGrid::cellValueChanged,
                         [this](int r, int c, const QString&, const QString& v) {
                             log << QString("34:%1,%2=%3").arg(r).arg(c).arg(v);
                         });
        QObject::connect(&g, &TabulorGrid::afterEdit,
                         [this](int r, int c) { log << QString("11:%1,%2").arg(r).arg(c); });
        QObject::connect(&g, &TabulorGrid::pickerButtonClicked, [this](int r, int c, const QString& t) {
            log << QString("23:%1,%2=%3").arg(r).arg(c).arg(t);
        });
        QObject::connect(&g, &TabulorGrid::keyDown, [this](int key) { log << QString("12:%1").arg(key); });
    }
    // Clicks are sent to the viewport, so cell positions are taken in its coordinates.
    QPoint centre(int r, int c) const { return g.view()->cellRect(r, c).center(); }
    QWidget* viewport() const { return g.view()->viewport(); }

    TabulorGrid g;
    QStringList log;
};

TEST_F(OnScreen, TickBoxTogglesAndRaisesItsEvents) {
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, centre(1, 1));
    EXPECT_EQ(g.GetCellValue(1, 1), "1");
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, centre(1, 1));
    EXPECT_EQ(g.GetCellValue(1, 1), "0");
    // The second click hits the cell that is already current and still raises 21 before 34, so
    // handlers cannot take 21 to mean that the cell moved.
    EXPECT_EQ(log, (QStringList{"21:1,1", "34:1,1=1", "21:1,1", "34:1,1=0"}));
    EXPECT_EQ(g.GetCurrentRow(), 1);
}

TEST_F(OnScreen, LockedCellsDoNotChange) {
    call(g, 12, {1, 1, 1, -1});
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, centre(2, 1));
    QTest::keyClick(viewport(), Qt::Key_Space);
    // An unticked box reads "0" even though no text was written to it.
    EXPECT_EQ(g.GetCellValue(2, 1), "0");
    // The lock stops both the click and the key from changing the value, but the key press itself
    // is still reported.
    EXPECT_EQ(log, (QStringList{"12:" + QString::number(Qt::Key_Space)}));
}

TEST_F(OnScreen, PickerButtonRaisesItsEvent) {
    const QPoint button = g.view()->pickerButtonRect(1, 2).center();
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, button);
    // The event carries the cell's text, and a click on the button raises no 21 or 34 beside it.
    EXPECT_EQ(log, (QStringList{"23:1,2=Cod 5"}));
    log.clear();
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, g.view()->cellRect(1, 2).topLeft() + QPoint(3, 3));
    EXPECT_TRUE(log.isEmpty());  // the cell itself is no button
}

TEST_F(OnScreen, TypingEditsAndRaisesValueThenAfterEdit) {
    // Selects a cell of the plain text column; the next key then opens an editor there.
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, centre(2, 3));
    QTest::keyClick(viewport(), 'A');
    ASSERT_TRUE(g.view()->editing());
    auto* line = qobject_cast<QLineEdit*>(g.view()->editor());
    ASSERT_NE(line, nullptr);
    // Once the editor is open the keys must go to it and not to the viewport. The result "Ab"
    // shows that the key which opened it was kept as the first letter.
    QTest::keyClicks(line, "b");
    QTest::keyClick(line, Qt::Key_Return);
    EXPECT_EQ(g.GetCellValue(2, 3), "Ab");
    // The Enter that ended the edit reaches the window too.
    EXPECT_EQ(log, (QStringList{"12:" + QString::number(Qt::Key_A), "34:2,3=Ab", "11:2,3",
                                "12:" + QString::number(Qt::Key_Return)}));
}

TEST_F(OnScreen, ProgrammaticWritesRaiseNoEvents) {
    // Includes the tick cell, whose change by mouse does raise 34. A handler may therefore write
    // cells without setting itself off again.
    run(g, {{14, {1, 1, "1"}}, {159, {1, "", "x"}}, {14, {3, 3, "y"}}});
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(OnScreen, KeysReachTheWindowFirst) {
    QTest::keyClick(viewport(), Qt::Key_F5);
    QTest::keyClick(viewport(), Qt::Key_F9);
    EXPECT_EQ(log, (QStringList{"12:" + QString::number(Qt::Key_F5), "12:" + QString::number(Qt::Key_F9)}));
}

TEST_F(OnScreen, UserCommandsAskFirstAndObeyTheSwitch) {
    int answer = 0;
    // The handler answers through the reference: 0 refuses and -1 allows. It captures answer by
    // reference, so changing the variable below changes its reply.
    QObject::connect(&g, &TabulorGrid::beforeUserCommand, [&answer](int& allow, int) { allow = answer; });
    call(g, 16, {2, 1});
    EXPECT_FALSE(g.runUserCommand(CommandDeleteRow));
    EXPECT_EQ(g.GetRowCount(), 3);
    answer = -1;
    EXPECT_TRUE(g.runUserCommand(CommandDeleteRow));
    EXPECT_EQ(g.GetRowCount(), 2);
    // Command 4 is the row deletion. Switched off, it is refused even though the handler would
    // still allow it, and the count stays at 2.
    call(g, 75, {4, 0});
    EXPECT_FALSE(g.runUserCommand(CommandDeleteRow));
    EXPECT_EQ(g.GetRowCount(), 2);
}

TEST_F(OnScreen, ContextMenuKeepsPreviewWhenEditingCommandsAreOff) {
    for (int c : {3, 4, 5}) call(g, 75, {c, 0});
    // Built without a parent, so the test owns the menu and has to delete it.
    std::unique_ptr<QMenu> menu(g.view()->buildContextMenu(nullptr));
    QStringList enabled, disabled;
    for (QAction* a : menu->actions()) {
        if (a->isSeparator()) continue;
        (a->isEnabled() ? enabled : disabled) << a->text();
    }
    EXPECT_TRUE(enabled.contains("Transfer to"));
    EXPECT_TRUE(enabled.contains("Previzualizare si tiparire..."));
    EXPECT_TRUE(enabled.contains("Export PDF..."));
    // Commands 3, 4 and 5 are, in this order, insert row, delete row and paste; nothing else may
    // be greyed out.
    EXPECT_EQ(disabled, (QStringList{"Inserare rand", "Stergere rand", "Lipire"}));
    call(g, 75, {6, 0});
    // The menu is built again to take up the new switch; the old one and its actions are deleted
    // here.
    menu.reset(g.view()->buildContextMenu(nullptr));
    for (QAction* a : menu->actions()) {
        if (a->text() == "Transfer to") {
            EXPECT_FALSE(a->isEnabled());
        }
    }
}

TEST_F(OnScreen, TypeNameAnswersForInnerWidgets) {
    // The viewport is a child inside the grid, and it must be recognised as part of it, while an
    // unrelated widget is not.
    EXPECT_TRUE(TabulorGrid::isTabulor(viewport()));
    QWidget other;
    EXPECT_FALSE(TabulorGrid::isTabulor(&other));
}

}  // namespace
}  // namespace corvalt::print

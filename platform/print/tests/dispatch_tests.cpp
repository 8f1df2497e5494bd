// Late-bound calls: numbers and names, ByRef arguments, the argument orders
// some callers write differently, Booleans as the callers pass them.
#include "platform/print/PreviewDialog.h"
#include "platform/print/tests/Support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>

namespace corvalt::print {
namespace {

using test::call;
using test::run;

// Exercises the grid's late-bound entry point: invoke takes a member number and a list of
// variants, and memberNumber turns a member name into that number. The tests build a small grid
// through the run and call helpers, then check the effect through typed getters, the sheet or the
// page setup. Where results come back through the arguments, a test calls invoke itself with a
// named list, because invoke writes into that list. Preview calls block until the dialog closes,
// so those tests close it from a previewOpened handler.
struct NameCase {
    const char* name;
    int number;
};

TEST(Dispatch, NamesAndAliasesMapToTheirNumbers) {
    const NameCase cases[] = {
        {"SetCellValue", 14},      {"SetCellText", 14},       {"setcelltext", 14},
        {"SetColumnWidth", 9},     {"ClearGrid", 17},         {"SetCellFormat", 20},
        {"SetFixedRowsCols", 35},  {"MergeCells", 36},        {"ShowPrintPreview", 44},
        {"SetPageHeaderText", 49}, {"SetPageFooterText", 50}, {"InitializeFromFile", 52},
        {"Refresh", 68},           {"RefreshSheet", 68},      {"SetViewOptions", 77},
        {"SetPrintFit", 77},       {"SetPCenter", 77},        {"SetOrientation", 79},
        {"SetHostObject", 83},     {"SetWorkspace", 83},      {"SetCellFont", 116},
        {"SetXParameters", 130},   {"SetOption130", 130},     {"SetOption141", 141},
        {"GetPageBreak", 142},     {"GetPageNumbers", 142},   {"xbGetCellValue", 158},
        {"NoSuchMember", 0},
    };
    // Several names may share a number, letter case does not matter ("setcelltext" gives 14 like
    // "SetCellText"), and an unknown name gives 0 instead of failing.
    for (const auto& c : cases) EXPECT_EQ(TabulorGrid::memberNumber(c.name), c.number) << c.name;
    // The first name listed for a number is its main one: 142 lists GetPageBreaks first, though
    // GetPageBreak and GetPageNumbers lead to it as well.
    EXPECT_EQ(TabulorGrid::memberNames(142).front(), "GetPageBreaks");
}

TEST(Dispatch, EveryNumberIsAcceptedWithoutArguments) {
    const int numbers[] = {1,   2,   3,   4,   5,   6,   7,   8,   9,   11,  12,  13,  14,  16,
                           17,  18,  20,  21,  23,  28,  34,  35,  36,  47,  48,  49,  50,  54,
                           56,  57,  60,  61,  62,  63,  64,  66,  67,  68,  73,  74,  75,  77,
                           78,  79,  80,  81,  82,  83,  85,  97,  98,  105, 107, 116, 117, 118,
                           120, 128, 130, 141, 142, 150, 154, 158, 159, 160, 166, 172, 999};
    // One grid serves the whole loop, so each number runs on whatever state the earlier ones left
    // behind.
    TabulorGrid g;
    run(g, {{2, {1, 2}}, {1, {1, 2}}});
    for (int n : numbers) {
        // A new list for each number, since a call may grow the one it is given, as 142 does.
        QVariantList none;
        EXPECT_NO_THROW(g.invoke(n, none)) << n;
    }
}

TEST(Dispatch, ByRefArgumentsAreWrittenBack) {
    TabulorGrid g;
    run(g, {{2, {1, 2}}, {1, {1, 3}}, {14, {2, 2, "Ionescu"}}});
    QVariantList read{2, 2, QString()};
    // The cell text comes back twice, as the return value and in the third argument, so both kinds
    // of caller are served.
    EXPECT_EQ(g.invoke(13, read).toString(), "Ionescu");
    EXPECT_EQ(read[2].toString(), "Ionescu");

    QVariantList current{0};
    g.invoke(21, current);
    // Before any cell is made current the row is reported as -1; after 16 with {3, 1} the same
    // slot is overwritten with 3.
    EXPECT_EQ(current[0].toInt(), -1);
    call(g, 16, {3, 1});
    g.invoke(21, current);
    EXPECT_EQ(current[0].toInt(), 3);

    QVariantList pages;  // the page query fills both arrays even when none were passed
    EXPECT_TRUE(g.invoke(142, pages).toBool());
    // Stops the test here if the list was not extended, as the next lines index into it.
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(pages[0].toList(), (QVariantList{1}));
    EXPECT_EQ(pages[1].toList(), (QVariantList{1}));
}

TEST(Dispatch, BooleansAreAnyNonZeroValue) {
    const QVariant truthy[] = {-1, 1, 2, true, QString("True"), QString("-1")};
    const QVariant falsy[] = {0, false, QString("False"), QVariant()};
    TabulorGrid g;
    for (const auto& v : truthy) {
        // Sets the opposite state first, so a call that changed nothing would fail the check
        // instead of passing on the previous value's result.
        call(g, 79, {0});
        call(g, 79, {v});
        EXPECT_TRUE(g.pageSetup().landscape) << v.toString().toStdString();
    }
    for (const auto& v : falsy) {
        call(g, 79, {-1});
        call(g, 79, {v});
        EXPECT_FALSE(g.pageSetup().landscape) << v.toString().toStdString();
    }
}

TEST(Dispatch, CommandSwitchInEitherOrder) {
    TabulorGrid g;
    // The zero or False is the switch and the other value the command: {3, 0} and {0, 4} turn off
    // commands 3 and 4.
    call(g, 75, {3, 0});
    call(g, 75, {0, 4});
    call(g, 75, {5, false});
    call(g, 75, {6, 0});
    for (int c : {3, 4, 5, 6}) EXPECT_FALSE(g.commandEnabled(c)) << c;
    // Here the switch comes first, and -1 turns command 5 back on after the earlier {5, false}.
    call(g, 75, {-1, 5});
    EXPECT_TRUE(g.commandEnabled(5));
    call(g, 75, {1, 0});  // commands 1 and 2 stay on
    EXPECT_TRUE(g.commandEnabled(1));
}

TEST(Dispatch, ColumnTypeInBothForms) {
    TabulorGrid g;
    run(g, {{2, {1, 4}}, {1, {1, 1}}});
    // The short form starts with column and type, so {2, 11, 0, 0} makes column 2 Boolean; the
    // long form has them third and fourth, so {1, 0, 3, 22} makes column 3 an integer.
    call(g, 107, {2, 11, 0, 0});
    call(g, 107, {1, 0, 3, 22});
    call(g, 107, {4, 14});
    EXPECT_EQ(g.sheet().col(2).type, TypeBoolean);
    EXPECT_EQ(g.sheet().col(3).type, TypeInteger);
    EXPECT_EQ(g.sheet().col(4).type, TypeDecimal);
}

TEST(Dispatch, WriterOneHundredFiveWritesLikeFourteen) {
    TabulorGrid g;
    // The 128 call goes to the same cell after the write and must leave its text as it was.
    run(g, {{2, {1, 8}}, {1, {1, 2}}, {105, {2, 8, "1234.00"}}, {128, {2, 8, 14, 5, 4}}});
    EXPECT_EQ(g.GetCellValue(2, 8), "1234.00");
}

TEST(Dispatch, PreviewArgumentForms) {
    struct Case {
        QVariantList args;
        QString title;
    };
    // The title is the fifth argument and an empty one gives the default. In the last form the
    // numbers stand at the end, and the 0 in fifth place must not become the title.
    const Case cases[] = {{{0, 1, "", "", ""}, "Previzualizare"},
                          {{0, 2, "", "", "Corvalt"}, "Corvalt"},
                          {{"", "", "", 1, 0}, "Previzualizare"}};
    for (const auto& c : cases) {
        TabulorGrid g;
        run(g, {{2, {1, 1}}, {1, {1, 3}}});
        QString seen;
        // The handler has to close the dialog, otherwise invoke would never return; the title is
        // read here while the dialog is certain to exist.
        QObject::connect(&g, &TabulorGrid::previewOpened, [&](PreviewDialog* d) {
            seen = d->windowTitle();
            d->accept();
        });
        QVariantList a = c.args;
        g.invoke(44, a);  // returns once the preview is closed
        EXPECT_EQ(seen, c.title);
    }
}

// Esc closes the preview from whichever of its controls has the focus, as the
// clerk leaves any window.
TEST(Dispatch, EscClosesThePreview) {
    TabulorGrid g;
    run(g, {{2, {1, 1}}, {1, {1, 3}}});
    bool tried = false;
    bool closed = false;
    QObject::connect(&g, &TabulorGrid::previewOpened, [&](PreviewDialog* d) {
        // The zero timer puts the key press off until the preview's event loop runs, when the
        // dialog is shown and focus is settled.
        QTimer::singleShot(0, d, [&, d] {
            tried = true;
            QWidget* focus = QApplication::focusWidget();
            // The focus widget counts only if it lies in the preview; otherwise the key goes to
            // the dialog itself.
            QTest::keyClick(focus && focus->window() == d ? focus : static_cast<QWidget*>(d), Qt::Key_Escape);
            closed = !d->isVisible();
            // Closes a dialog that ignored Esc, so the test fails on the flag and does not hang.
            if (!closed) d->reject();
        });
    });
    QVariantList a{0, 1, "", "", ""};
    g.invoke(44, a);  // returns once the preview is closed
    EXPECT_TRUE(tried);
    EXPECT_TRUE(closed);
}

// A window that closed and waits to be deleted can still be the active one when a
// preview opens: the preview does not belong to it, and the window's deletion
// while the preview is up (from the preview's own event loop) leaves it standing.
TEST(Dispatch, APreviewOutlivesAClosedWindowThatWasStillActive) {
    auto* closed = new QWidget;
    closed->show();
    QApplication::setActiveWindow(closed);
    ASSERT_TRUE(QTest::qWaitForWindowActive(closed));
    closed->hide();
    QApplication::setActiveWindow(closed);  // still the active one, as it was
    TabulorGrid g;
    run(g, {{2, {1, 1}}, {1, {1, 3}}});
    // A marker that is neither null nor a real widget; it is only compared, never dereferenced.
    QWidget* owner = reinterpret_cast<QWidget*>(1);
    bool shownAfter = false;
    QObject::connect(&g, &TabulorGrid::previewOpened, [&](PreviewDialog* d) {
        owner = d->parentWidget();
        closed->deleteLater();
        // The deletion is requested before this timer is set. Were the preview a child of the
        // closed window, it would be deleted with it, the timer bound to it would not fire, and
        // shownAfter would stay false.
        QTimer::singleShot(0, d, [&, d] {
            shownAfter = d->isVisible();
            d->accept();
        });
    });
    QVariantList a{0, 1, "", "", ""};
    g.invoke(44, a);  // returns once the preview is closed
    EXPECT_NE(owner, closed);
    EXPECT_TRUE(shownAfter);
}

}  // namespace
}  // namespace corvalt::print

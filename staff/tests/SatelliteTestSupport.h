// What the tests of the windows around the personal data share: the personal-data
// fixture, typing into a cell of an editing grid as a clerk does, function keys,
// a modal window driven while it is shown, the picture of a window, and another
// program's store on the test's database.
#pragma once

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <memory>

#include "platform/host/tests/Printing.h"
#include "platform/print/GridView.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/testing/TestFolders.h"
#include "platform/widgets/testing/WindowWaits.h"
#include "schema/testing/OtherProgram.h"
#include "shell/Globals.h"
#include "shell/modApp.h"
#include "staff/tests/PersonTestSupport.h"

namespace corvalt::staff {

namespace staff_test {

using corvalt::print::TabulorGrid;

// Types `text` into the cell of `row` and the named column and ends with Enter:
// the cell is clicked, the first character opens its editor, the rest follow.
// An empty text clears the cell. False when the cell would not edit.
inline bool typeCell(TabulorGrid* grid, int row, const QString& field, const QString& text) {
    const int col = grid->GetColIndex(field);
    if (col < 1) return false;
    auto* view = grid->view();
    // The cell is brought into sight first, then clicked.
    grid->SetCurrentCell(row, col);
    QApplication::processEvents();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->cellRect(row, col).center());
    QApplication::processEvents();
    if (grid->GetCurrentRow() != row || grid->currentCol() != col) return false;
    if (text.isEmpty()) {
        view->beginEdit();
        if (!view->editing()) return false;
        auto* line = qobject_cast<QLineEdit*>(view->editor());
        if (!line) return false;
        line->clear();
    } else {
        QTest::keyClick(view->viewport(), text.at(0).toLatin1());
        if (!view->editing()) return false;
        auto* line = qobject_cast<QLineEdit*>(view->editor());
        if (!line) return false;
        line->setText(text.left(1));
        QTest::keyClicks(line, text.mid(1));
    }
    QTest::keyClick(view->editor(), Qt::Key_Return);
    QApplication::processEvents();
    QApplication::processEvents();
    return grid->xbGetCellValue(row, field) == text;
}

// Picks the entry of a drop-down cell by its code.
inline bool pickCell(TabulorGrid* grid, int row, const QString& field, const QString& code) {
    const int col = grid->GetColIndex(field);
    if (col < 1) return false;
    auto* view = grid->view();
    grid->SetCurrentCell(row, col);
    QApplication::processEvents();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->cellRect(row, col).center());
    if (grid->GetCurrentRow() != row || grid->currentCol() != col) return false;
    view->beginEdit();
    auto* box = qobject_cast<QComboBox*>(view->editor());
    if (!box) {
        ADD_FAILURE() << "no list in " << field.toStdString() << " kind " << grid->sheet().style(row, col).kind
                      << " locked " << grid->sheet().style(row, col).locked << " editor "
                      << (view->editor() ? view->editor()->metaObject()->className() : "none");
        return false;
    }
    const int at = box->findData(code);
    if (at < 0) return false;
    box->setCurrentIndex(at);
    emit box->activated(at);
    QApplication::processEvents();
    return grid->xbGetCellValue(row, field) == code;
}

// A function key as the clerk presses it, on the widget that has the focus in `window`.
inline void pressKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* f = QApplication::focusWidget();
    QTest::keyClick(f && f->window() == window ? f : window, key, mods);
    QApplication::processEvents();
}

// Runs `open` (which shows a window modally and returns when it closes) and, once
// the modal window is on screen, `drive` with it; the window is then closed.
inline void driveModal(const std::function<void()>& open, const std::function<void(QWidget*)>& drive) {
    corvalt::widgets::testing::driveModal(open, drive);
}

// After a test on the program's session: its trace records written and the trace
// switched off, so that no later test writes into this test's trace file.
inline void leaveNoTrace() {
    modApp::FlushExecLog();
    TraceFile.clear();
}

// Saves a picture of the window for people to look at.
inline void savePicture(QWidget* window, const QString& name) {
    QDir().mkpath(corvalt::testing::testFolder("CORVALT_STAFF_ARTEFACTS"));
    QApplication::processEvents();
    window->grab().save(corvalt::testing::testFolder("CORVALT_STAFF_ARTEFACTS") + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// Another program (this test program again, on its one test
// EmployeeRowOther.Stores) runs `statement` on this test's database, then ends.
inline const char* const kOtherDatabaseVar = "CORVALT_TEST_STAFF_OTHER_DATABASE";
inline const char* const kOtherStatementVar = "CORVALT_TEST_STAFF_OTHER_STATEMENT";
inline void storeByAnotherProgram(const QString& statement) {
    corvalt::schema::fixture::StoreByOtherProgram(QStringLiteral("EmployeeRowOther.Stores"),
                                                  kOtherDatabaseVar, DBConn->ConnectionString(),
                                                  kOtherStatementVar, statement);
}

// The one box of a save whose employee's row `marca` another program deleted: nothing
// saved.
inline void expectToldMissing(const HostRecorder& host, int marca) {
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_TRUE(host.boxes[0].text.contains(
        QStringLiteral("Randul marcii %1 lipseste din pPerson, nu s-a salvat nimic").arg(marca)))
        << host.boxes[0].text.toStdString();
}

}  // namespace staff_test

}  // namespace corvalt::staff

// Ctrl+S in a list grid, which saves the list as a spreadsheet through the
// save dialog; the dialog is answered with the path given, where the program asks.
#pragma once

#include <QTest>

#include "platform/print/GridView.h"
#include "platform/print/TabulorGrid.h"
#include "platform/widgets/testing/Answers.h"

namespace corvalt::time::timetest {

inline void SaveGridWithCtrlS(corvalt::print::TabulorGrid* grid, const QString& path) {
    corvalt::widgets::testing::Answers answers;
    answers.file(path).expectAllTaken();
    QTest::keyClick(grid->view(), Qt::Key_S, Qt::ControlModifier);
}

}  // namespace corvalt::time::timetest

// Ctrl+S in a list grid, which saves the list as a spreadsheet through the
// save dialog; the dialog is answered with the path given.
#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "platform/print/GridView.h"
#include "platform/print/TabulorGrid.h"

namespace timetest {

inline void SaveGridWithCtrlS(corvalt::print::TabulorGrid* grid, const QString& path) {
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible()) {
                auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                if (!name) continue;
                name->setText(path);
                QTest::keyClick(name, Qt::Key_Return);
            }
    });
    answer.start(20);
    QTest::keyClick(grid->view(), Qt::Key_S, Qt::ControlModifier);
    answer.stop();
}

}  // namespace timetest

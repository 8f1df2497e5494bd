// What the tests of the statistical lists share when they read a list from its
// preview: the window opened from the menu, a row's cells as one text, the order option set by hand, and the list
// written to PDF with a picture of the preview beside it.
#pragma once

#include <QDialog>
#include <QProcess>
#include <QRadioButton>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <QApplication>

#include "lists/statistics/frmC_CfgLstStatis.h"
#include "platform/print/TabulorGrid.h"
#include "shell/modApp.h"

namespace corvalt::lists::statistest {

// The non-empty cells of a row: "<col>:<text>" joined by blanks.
inline QString CellsOf(const corvalt::print::TabulorGrid& g, int r) {
    QStringList out;
    for (int c = 1; c <= g.GetColCount(); ++c)
        if (!g.GetCellValue(r, c).isEmpty()) out << QString::number(c) + QLatin1Char(':') + g.GetCellValue(r, c);
    return out.join(QLatin1Char(' '));
}

// The statistical list window as the host's menu command opens it, made active.
inline lists::frmC_CfgLstStatis* OpenStatisWindow() {
    modApp::RunAction(corvalt::Value(int32_t(7)), QStringLiteral("idLsStatis"), QStringLiteral("path"), 10, 0);
    QApplication::processEvents();
    auto* w = qobject_cast<lists::frmC_CfgLstStatis*>(modApp::WindowInstance(QLatin1String(lists::kStatisWindowName)));
    if (w) {
        QApplication::setActiveWindow(w);
        w->activateWindow();
        QApplication::processEvents();
    }
    return w;
}

// Option `order` of x_Ord(0..3) chosen, the others cleared (-1: none).
inline bool SetOrderOption(QWidget* w, int order) {
    for (int k = 0; k < 4; ++k) {
        auto* b = w->findChild<QRadioButton*>(QStringLiteral("x_Ord(%1)").arg(k));
        if (!b) return false;
        b->setAutoExclusive(false);
        b->setChecked(k == order);
        b->setAutoExclusive(true);
    }
    return true;
}

// The grid written to `pdf`, a picture of the preview beside it (".png"); the
// pdftotext -layout text, empty without the tool.
inline QString PreviewToPdf(QWidget* preview, corvalt::print::TabulorGrid& g, const QString& pdf) {
    preview->grab().save(QString(pdf).replace(QStringLiteral(".pdf"), QStringLiteral(".png")));
    if (!g.WritePdf(pdf) || QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) return QString();
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    tool.waitForFinished(20000);
    return QString::fromUtf8(tool.readAllStandardOutput());
}

}  // namespace corvalt::lists::statistest

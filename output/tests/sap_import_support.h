// What the suites of the ERP files' import window share: the window opened through
// the dispatcher with its message boxes answered from a queue, the files written into
// a folder of the test's own, the error list read as its preview opens, and the
// records written. "Today" is 15 June 2024, in the month after the fixture's working
// month (May 2024).
#pragma once

#include <QTemporaryDir>
#include <QTimer>

#include <deque>

#include "controls/bound/DBTextBox.h"
#include "controls/text/TextDate.h"
#include "output/OutputBoxes.h"
#include "output/frmC_ImpSAPTervald.h"
#include "output/tests/window_support.h"
#include "platform/print/PreviewDialog.h"
#include "platform/print/TabulorGrid.h"

namespace corvalt::output::outputtest {

using output::frmC_ImpSAPTervald;

const char* const kFm1 = "    1,P1             ,   1,2024-05-10,08,00,09,00,   4";
const char* const kFm2 = "    1,P1             ,   2,2024-05-10,09,00,10,00,   7";
const char* const kFmBadSep = "    1,P1             ;   1,2024-05-10,08,00,09,00,   4";
const char* const kTm1 = "    1,T1    ,2024-05-10,08,00,16,30";
const char* const kTmBadRate = "    1,ZZ    ,2024-05-10,08,00,16,30";

class SapImportTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        grant("idImpSAP", 6);
        frmC_ImpSAPTervald::Today = [] { return QStringLiteral("2024-06-15"); };
        output::MsgBoxHook = [this](const QString& m, const QString& d, int32_t buttons,
                                                const QString&) -> int16_t {
            boxes << (d.isEmpty() ? m : m + QLatin1Char('|') + d);
            if (buttons != 292) return 1;
            if (answers.empty()) return 7;
            const int16_t a = answers.front();
            answers.pop_front();
            return a;
        };
    }
    void TearDown() override {
        frmC_ImpSAPTervald::Today = nullptr;
        output::MsgBoxHook = nullptr;
        frmC_ImpSAPTervald::ChooseFile = nullptr;
        if (imp) imp->close();
        delete imp.data();
        WindowTest::TearDown();
    }
    frmC_ImpSAPTervald* openImport() {
        modApp::RunAction(corvalt::Value(int32_t(9)), QStringLiteral("idImpSAP"), QStringLiteral("path"), 6, 0);
        QApplication::processEvents();
        imp = qobject_cast<frmC_ImpSAPTervald*>(modApp::WindowInstance(QStringLiteral("frmC_ImpSAPTervald")));
        if (imp) {
            QObject::connect(imp->ErrorList(), &corvalt::print::TabulorGrid::previewOpened, imp,
                             [this](corvalt::print::PreviewDialog* p) {
                                 listed.clear();
                                 auto* g = imp->ErrorList();
                                 for (int r = 1; r <= g->GetRowCount(); ++r) {
                                     QStringList cells;
                                     for (int c = 1; c <= 3; ++c) cells << g->GetCellValue(r, c);
                                     listed << cells.join(QLatin1Char('|'));
                                 }
                                 listedCols = g->GetColCount();
                                 if (!pdf.isEmpty()) g->WritePdf(pdf);
                                 QTimer::singleShot(0, p, [p] { p->reject(); });
                             });
        }
        return imp.data();
    }
    // Writes a file of the folder; lines joined by `eol`, a final break when asked.
    void file(const QString& name, const QStringList& lines, const char* eol = "\n", bool lastBreak = true) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QByteArray bytes = lines.join(QLatin1String(eol)).toLatin1();
        if (lastBreak && !lines.isEmpty()) bytes += eol;
        f.write(bytes);
    }
    // Folder and date typed into the window (the folder without a final separator).
    void fill(const QString& date = QStringLiteral("2024-05-10")) {
        imp->findChild<fernholt::DBTextBox*>(QStringLiteral("DBtx_PathImp"))->setText(dir.path());
        imp->findChild<zenthor::TextDate*>(QStringLiteral("TxDt_DataImp"))->setCDateYMD(date);
    }
    void run() {
        boxes.clear();
        QWidget* target = QApplication::focusWidget();
        if (!target || target->window() != imp) target = imp.data();
        QTest::keyClick(target, Qt::Key_F9);
        QApplication::processEvents();
    }
    static QStringList imported(const QString& date = QStringLiteral("2024-05-10")) {
        return rows(QStringLiteral("SELECT Marca, COALESCE(Model, Cod_Tarif), Oper, Imp FROM pRealizat WHERE Cod_Unit=1 "
                                   "AND Data='%1' ORDER BY Real_Id")
                        .arg(date));
    }
    // An earlier import of 10 May and a record entered by hand on that day.
    static void earlier() {
        record(kIdle, "2024-05-10", 7, 0, 8, 0, "P1", 1, nullptr, 2, "SAP");
        exec(QStringLiteral("UPDATE pRealizat SET Imp=1 WHERE Marca=%1").arg(kIdle));
        record(kPiece, "2024-05-10", 6, 0, 7, 0, "P1", 1, nullptr, 1, "manual");
    }

    QTemporaryDir dir;
    QPointer<frmC_ImpSAPTervald> imp;
    QStringList boxes;
    std::deque<int16_t> answers;
    QStringList listed;
    int listedCols = 0;
    QString pdf;
};

}  // namespace corvalt::output::outputtest

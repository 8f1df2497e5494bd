// What the tests of the bank payment lists share: the list month of the miscellaneous
// lists (dive_support.h) with the bank-list builders registered and the banks' file
// writers recorded, the list printed from the window with what it showed and asked,
// the golden dumps, and the readers of a dump the layout tests use.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <map>
#include <deque>

#include "data/DBConnection.h"
#include "data/WriteDoor.h"
#include "codes/tests/codetables_support.h"
#include "controls/bound/DBComboBox.h"
#include "data/DBRecordset.h"
#include "lists/bank/BankExportLists.h"
#include "lists/bank/PaymentListLayout.h"
#include "lists/bank/frmPreview.h"
#include "lists/bank/frmRezBanci.h"
#include "platform/print/GridView.h"
#include "lists/bank/modExBanci.h"
#include "lists/bank/modLsDive.h"
#include "lists/bank/modLsDiveSql.h"
#include "lists/bank/tests/dive_support.h"
#include "lists/testing/ListKit.h"
#include "platform/host/HalmereMessageBox.h"
#include "platform/host/ZorvexHost.h"
#include "platform/print/PageLayout.h"
#include "platform/print/PreviewDialog.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/testing/TestFolders.h"
#include "platform/widgets/testing/Answers.h"
#include "platform/widgets/testing/WindowWaits.h"
#include "shell/Session.h"
#include "shell/frmC_Tabulor.h"
#include "shell/modLsUtils.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::lists::banklisttest {

// The start of the message of a bank list without rows.
const QString kNoRowsTold =
    QStringLiteral("Nu exista inregistrari pentru aceste conditii...\n\nIn lista intra angajatii cu rest de plata");

using corvalt::Value;
namespace wt = corvalt::widgets::testing;

// What one list showed and asked.
struct Shown {
    // Counts every preview of one run. The cell dump, row starts, page rows and PDF text are
    // overwritten by each new preview, while the footers are appended.
    int previews = 0;
    QString cells;
    std::vector<int> rowStarts;
    QStringList footers;
    std::optional<std::vector<int32_t>> pageRows;
    // Messages with a single button are recorded here too, as plain text, so a list that only
    // reports something still leaves one entry.
    QStringList questions;  // the Yes/No boxes, "<flags>|<text>"
    QString pdfText;
    // True only when both the global window and the one held before the run are gone, so a
    // replacement window does not count as closed.
    bool outputGone = false;
};

// Swaps the global bank writers for recorders that append to calls, so a test sees which writer
// ran and with what arguments while no bank file is written. The writers, limits and selections
// are globals that outlive a test, which is why TearDown resets them.
class BankListsTest : public divetest::DiveMonthTest {
protected:
    void SetUp() override {
        DiveMonthTest::SetUp();
        modLsDive::RegisterBankListBuilders();
        modLsDive::RowsPerPageOverride = 0;
        auto& w = modLsDive::Writers();
        // Builds a recorder for writers that take an amount expression and a condition. The name
        // is kept as a bare pointer, so pass a literal. BancPost with "Ps.RestPlata" and an empty
        // condition is recorded as "BancPost(Ps.RestPlata|)".
        const auto plain = [this](const char* name) {
            return [this, name](const QString& a, const QString& c) {
                calls << QStringLiteral("%1(%2|%3)").arg(QLatin1String(name), a, c);
                return int16_t(0);
            };
        };
        w.BancPost = plain("BancPost");
        w.BancING = plain("BancING");
        w.BancaRomaneasca = plain("BancaRomaneasca");
        w.Unicredit = plain("Unicredit");
        w.Reif = plain("Reif");
        w.BRD = plain("BRD");
        w.BRD_2014 = plain("BRD_2014");
        w.BRD_2019_txt = plain("BRD_2019_txt");
        w.BRDVISA_2019_txt = plain("BRDVISA_2019_txt");
        w.BRDSiVISA_2019_txt = plain("BRDSiVISA_2019_txt");
        w.BRDOrdine = plain("BRDOrdine");
        w.Patria_CSV = plain("Patria_CSV");
        w.RaifNou = plain("RaifNou");
        w.BCR_TXT_N = [this](const QString& a, const QString& c, const QString& kind) {
            calls << QStringLiteral("BCR_TXT_N(%1|%2|%3)").arg(a, c, kind);
            return int16_t(0);
        };
        const auto account = [this](const char* name) {
            return [this, name](const QString& a, const QString& acc, const QString& c) {
                calls << QStringLiteral("%1(%2|%3|%4)").arg(QLatin1String(name), a, acc, c);
                return int16_t(0);
            };
        };
        w.BTra = account("BTra");
        w.BT_Excel = account("BT_Excel");
        w.BRD_CSV = [this](const QString& a, const QString& c, int16_t all, const QString& bank, const QString& acc) {
            // The arguments fill the lowest free markers in turn: a and c, then the number, then
            // bank and account, as in "BRD_CSV(Ps.RestPlata||0|BCR|RO34RNCB)".
            calls << QStringLiteral("BRD_CSV(%1|%2|%3|%4|%5)").arg(a, c).arg(all).arg(bank, acc);
            return int16_t(0);
        };
    }
    void TearDown() override {
        // The recorders capture this fixture, so they must be replaced before it is destroyed.
        modLsDive::Writers() = modLsDive::BankWriters::Standard();
        modLsDive::RowsPerPageOverride = 0;
        modLsDive::fLsDive = nullptr;
        modLsDive::CodBanciSel.clear();
        modLsDive::BanciSelOk = false;
        GCf_AccLimLM = 0;
        GCf_AccLimVIP = 0;
        AccesLM = false;
        AccesVIP = false;
        if (frm_Tabulor) delete frm_Tabulor.data();
        DiveMonthTest::TearDown();
    }

    void exec(const QString& sql) {
        // The fixture writer has to stay in scope while the statement runs. The row count is
        // dropped, so an UPDATE that matches nobody goes unnoticed.
        const stravon::door::FixtureWriter fixture;
        int32_t n = 0;
        DBConn->Execute(sql, n, 0);
    }
    // The person's bank and account in the current person table (and the archived one).
    void bank(int marca, int code, const char* account, const char* table = "pPerson") {
        // A null account writes NULL and "  " writes a blank text; the lists are tested with both.
        // The account is quoted as it stands, so it must not contain an apostrophe.
        exec(QStringLiteral("UPDATE %1 SET CodBanca=%2, ContPers=%3 WHERE Cod_Unit=1 AND Marca=%4")
                 .arg(QLatin1String(table))
                 .arg(code)
                 .arg(account ? QStringLiteral("'%1'").arg(QLatin1String(account)) : QStringLiteral("NULL"))
                 .arg(marca));
    }
    // Clears the current table only; a test of an archived month has to clear pArhPerson itself.
    void noBanks() { exec(QStringLiteral("UPDATE pPerson SET CodBanca=0, ContPers=NULL")); }

    liststesting::ListState state() { return liststesting::ListState(dive); }

    // The employees of a record set, in its order.
    static QString marcas(const modLsDive::Rows& rs) {
        if (!rs) return QStringLiteral("<none>");
        QStringList out;
        std::vector<int> numbers;
        // Leaves the record set at its end; a caller that reads fields afterwards must call
        // MoveFirst() again.
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) numbers.push_back(rs->GetFldAsLong(QStringLiteral("Marca")));
        // Sorted as numbers, so rows 8, 1, 2 give "1,2,8" whatever order the statement returned.
        // Duplicates stay visible.
        std::sort(numbers.begin(), numbers.end());
        for (int n : numbers) out << QString::number(n);
        return out.join(QLatin1Char(','));
    }

    // Prints the chosen list type from the window; the Yes/No boxes answered in turn
    // ('Y' Yes, anything else No; No once the answers run out).
    Shown print(const QString& answers = QString(), bool withPdf = false, const std::function<void()>& run = {}) {
        Shown out;
        // The builder draws into this output window; what the preview shows is read as
        // it opens, before any page is drawn.
        if (!frm_Tabulor) frm_Tabulor = new frmC_Tabulor();
        // Becomes null by itself when the window is deleted, which is how outputGone is found at
        // the end.
        QPointer<frmC_Tabulor> output = frm_Tabulor;
        corvalt::print::TabulorGrid* g = frm_Tabulor->xSgr_Lst1();
        const auto opened = QObject::connect(g, &corvalt::print::TabulorGrid::previewOpened, g,
                                             [&](corvalt::print::PreviewDialog* p) {
            ++out.previews;
            out.pageRows = LsPageRows;
            out.cells = liststesting::CellDump(*g);
            const corvalt::print::PageLayout layout = g->layout();
            out.rowStarts = layout.rowStarts();
            for (int page = 0; page < layout.pageCount(); ++page) {
                // The page's event fires before its footer is read, so text set for that page is
                // caught.
                g->firePageEvent(layout, page);
                QStringList texts;
                for (const auto& line : g->pageSetup().footer)
                    for (const auto& part : line)
                        if (!part.text.isEmpty()) texts << part.text;
                // One entry per page, empty if the page has no footer text, so the index is the
                // page number.
                out.footers << texts.join(QStringLiteral("; "));
            }
            if (withPdf) out.pdfText = pdfText(*g);
            // Closing is left to the event loop, so the preview finishes opening first; without it
            // the run would wait for a user.
            QTimer::singleShot(0, p, [p] { static_cast<QDialog*>(p)->reject(); });
        });
        std::deque<QChar> keys(answers.begin(), answers.end());
        const wt::AnswerScope boxes([&](const corvalt::widgets::Question& q) -> std::optional<corvalt::widgets::Answer> {
            if (q.kind != corvalt::widgets::Question::Box ||
                q.boxName != QLatin1String(corvalt::host::kHalmereMessageBoxName))
                return std::nullopt;
            out.questions << q.text;
            // Takes no letter from the answers, so they count only the real questions.
            if (q.buttons.size() == 1) return corvalt::widgets::Answer{0, {}};  // a message: OK
            // With "YN" the first question gets Yes, the second No and any further one No.
            const bool yes = !keys.empty() && keys.front() == QLatin1Char('Y');
            if (!keys.empty()) keys.pop_front();
            return corvalt::widgets::Answer{int(q.buttons.indexOf(yes ? QStringLiteral("Da") : QStringLiteral("Nu"))), {}};
        });
        if (run) {
            // A builder called directly does not pass through SelLsDive, so the window is set for
            // it here.
            modLsDive::fLsDive = dive;
            run();
            modLsDive::fLsDive = nullptr;
        } else {
            modLsDive::SelLsDive(dive);
        }
        // The handler refers to locals of this function, so it must not stay connected after the
        // return.
        QObject::disconnect(opened);
        QApplication::processEvents();
        // Carries out pending deleteLater() calls now; otherwise a window already closed could
        // still exist when outputGone is read.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        out.outputGone = !frm_Tabulor && !output;
        return out;
    }
    static QString pdfText(corvalt::print::TabulorGrid& g);

    QStringList calls;
};

inline QString BankListsTest::pdfText(corvalt::print::TabulorGrid& g) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("lista.pdf"));
    // Empty text also means that the PDF was not written or pdftotext is not installed, so a test
    // must allow for it.
    if (!g.WritePdf(pdf) || QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) return QString();
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    tool.waitForFinished(20000);
    return QString::fromUtf8(tool.readAllStandardOutput());
}

inline QString golden(const char* name) {
    QFile f(corvalt::testing::testFolder("CORVALT_LISTS_GOLDEN") + QStringLiteral("/banklists/") + QLatin1String(name) +
            QStringLiteral(".txt"));
    // The marker makes a comparison with a missing dump fail with its name in the message.
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("<missing %1>").arg(QLatin1String(name));
    return QString::fromUtf8(f.readAll());
}

// Cuts the six characters "H6.2 |" and the closing bar: "H6.2 |Lista|" gives "Lista". Empty if
// there is no such line.
inline QString titleOf(const QString& cells) {
    for (const QString& line : cells.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("H6.2 |"))) return line.mid(6).chopped(1);
    return QString();
}

// The rows of a list's column pairs (c1 and c2 of each row from 3 on), sorted.
inline QStringList pairs(const QString& cells, int c1, int c2) {
    std::map<int, QStringList> rows;
    static const QRegularExpression cell(QStringLiteral("^R(\\d+) C(\\d+) \\S+ \\S \\S \\|(.*)\\|$"));
    for (const QString& line : cells.split(QLatin1Char('\n'))) {
        const auto m = cell.match(line);
        // "R1 C8 R1C8:R2C8 R - |Rest plata|" matches with row 1, column 8, but is skipped because
        // rows below 3 are left out.
        if (!m.hasMatch() || m.captured(1).toInt() < 3) continue;
        const int c = m.captured(2).toInt();
        // Texts join in the order of the dump, not of c1 and c2; a row with only one of the cells
        // has no "=".
        if (c == c1 || c == c2) rows[m.captured(1).toInt()] << m.captured(3);
    }
    QStringList out;
    for (const auto& [r, texts] : rows) out << texts.join(QLatin1Char('='));
    out.sort();
    return out;
}

// A host of the test's own, so that the status line keeps its text.
struct StatusLine {
    // Declared before the host, so it is destroyed after it and the folder outlasts its user.
    QTemporaryDir folder;
    std::unique_ptr<corvalt::host::ZorvexHost> workspace;
    StatusLine() {
        corvalt::host::HostOptions options;
        options.hostFolder = folder.path();
        workspace = std::make_unique<corvalt::host::ZorvexHost>(options);
    }
    QString text() const { return wfZorvexInterface::GetTextLCD(); }
};

}  // namespace corvalt::lists::banklisttest

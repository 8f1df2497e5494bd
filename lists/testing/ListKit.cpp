/*
 * Runs a list's print code and records what its preview shows. The recording takes place inside
 * the preview signal's handler, because print() blocks until the modal preview closes; the handler
 * reads the grid, fires the page events and queues the closing. Message boxes raised meanwhile are
 * read and answered by a window watch. A caller opens the window, sets its choices through
 * ListState and then prints; the print functions all end in printAnswering and differ only in the
 * grid, the print code and the keys.
 */
#include "lists/testing/ListKit.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "controls/bound/DBComboBox.h"
#include "lists/ListWindow.h"
#include "lists/ListsWindows.h"
#include "lists/statements/StPlDispatch.h"
#include "platform/print/PageLayout.h"
#include "platform/print/PreviewDialog.h"
#include "platform/print/TabulorGrid.h"
#include "platform/widgets/testing/WindowWaits.h"
#include "shell/WindowControls.h"
#include "shell/modApp.h"
#include "shell/modLsUtils.h"
#include "shell/wfForm.h"

namespace corvalt::lists::liststesting {

namespace {

using corvalt::Value;
using corvalt::print::TabulorGrid;
namespace ctl = lists::ctl;
namespace wt = corvalt::widgets::testing;

QString align(corvalt::print::HAlign h) {
    switch (h) {
    case corvalt::print::HAlign::Left:
        return QStringLiteral("L");
    case corvalt::print::HAlign::Centre:
        return QStringLiteral("C");
    case corvalt::print::HAlign::Right:
        return QStringLiteral("R");
    }
    // A value outside the three cases shows up in the dump as "?" instead of passing for a real
    // alignment.
    return QStringLiteral("?");
}

// Both "3.5.2024 9:05" and "2024-05-03 09:05:10" become "<data>", the time going with its date; a
// time that follows no date is left as it is.
QString masked(QString text) {
    static const QRegularExpression stamp(
        QStringLiteral("\\d{1,2}[./-]\\d{1,2}[./-]\\d{4}( \\d{1,2}:\\d{2}(:\\d{2})?)?|\\d{4}-\\d{2}-\\d{2}( "
                       "\\d{2}:\\d{2}(:\\d{2})?)?"));
    return text.replace(stamp, QStringLiteral("<data>"));
}

// Reads the footer as it stands now, so a page's own footer is there only after its page event.
// Indices count from 0 and labels from 1: f[0][2] is written as F1.3.
QString footerOf(const TabulorGrid& g) {
    QStringList lines;
    const auto& f = g.pageSetup().footer;
    for (size_t line = 0; line < f.size(); ++line)
        for (size_t s = 0; s < f[line].size(); ++s)
            if (!f[line][s].text.isEmpty())
                lines << QStringLiteral("F%1.%2 |%3|").arg(line + 1).arg(s + 1).arg(f[line][s].text);
    return lines.join(QStringLiteral("; "));
}

}  // namespace

QString CellDump(const TabulorGrid& g) {
    QStringList out;
    const auto& sheet = g.sheet();
    for (int r = 1; r <= g.GetRowCount(); ++r)
        for (int c = 1; c <= g.GetColCount(); ++c) {
            const QString text = g.GetCellValue(r, c);
            if (text.isEmpty()) continue;
            const auto* span = sheet.spanAt(r, c);
            // A span of one cell counts as none: a merge over three columns gives "R2C1:R2C3", a
            // lone cell "-".
            const QString range = span && (span->r1 != span->r2 || span->c1 != span->c2)
                                      ? QStringLiteral("R%1C%2:R%3C%4").arg(span->r1).arg(span->c1).arg(span->r2).arg(span->c2)
                                      : QStringLiteral("-");
            const auto& style = sheet.style(r, c);
            // The four strings go into one arg() call, which replaces them in a single pass, so a
            // cell text that contains "%5" is printed as it is and does not swallow the next
            // argument.
            out << QStringLiteral("R%1 C%2 %3 %4 %5 |%6|")
                       .arg(r)
                       .arg(c)
                       .arg(range, align(style.h), style.bold ? QStringLiteral("B") : QStringLiteral("-"), text);
        }
    const auto& h = g.pageSetup().header;
    for (size_t line = 0; line < h.size(); ++line)
        for (size_t s = 0; s < h[line].size(); ++s)
            if (!h[line][s].text.isEmpty())
                out << QStringLiteral("H%1.%2 |%3|").arg(line + 1).arg(s + 1).arg(line == 0 ? masked(h[line][s].text)
                                                                                         : h[line][s].text);
    const auto& f = g.pageSetup().footer;
    for (size_t line = 0; line < f.size(); ++line)
        for (size_t s = 0; s < f[line].size(); ++s)
            if (!f[line][s].text.isEmpty())
                out << QStringLiteral("F%1.%2 |%3|").arg(line + 1).arg(s + 1).arg(f[line][s].text);
    // A grid without any text gives a single newline, not an empty string.
    return out.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

ListState& ListState::type(int type, int subType, const QString& items) {
    const WindowControls w(window_);
    // The type goes first because its change makes the window refill the sub-type's items; items
    // set earlier would be overwritten.
    w.SetID(lists::ElementOf(ctl::DBcb_TipLista, 0), Value(int32_t(type)));
    if (!items.isEmpty())
        if (auto* c = window_->findChild<fernholt::DBComboBox*>(lists::ElementOf(ctl::DBcb_TipLista, 1)))
            c->setListItems(items);
    w.SetID(lists::ElementOf(ctl::DBcb_TipLista, 1), Value(int32_t(subType)));
    return *this;
}

ListState& ListState::text(const QString& box, const QString& text) {
    WindowControls(window_).SetText(box, text);
    return *this;
}

ListState& ListState::tick(const QString& check, bool on) {
    WindowControls(window_).SetValue(check, Value(int32_t(on ? 1 : 0)));
    return *this;
}

ListState& ListState::id(const QString& combo, const Value& id) {
    WindowControls(window_).SetID(combo, id);
    return *this;
}

ListState& ListState::level(int i, bool on) {
    return tick(lists::ElementOf(ctl::x_Niv, i), on);
}

ListState& ListState::order(int i) {
    // Writes every option, true at i and false elsewhere, so no earlier choice survives. An index
    // that matches no option clears them all, which is how noOrder works with -1.
    for (int k = 0; k < ctl::x_Ord.count; ++k)
        WindowControls(window_).SetValue(lists::ElementOf(ctl::x_Ord, k), Value(k == i));
    return *this;
}

ListState& ListState::noOrder() {
    return order(-1);
}

Printed PrintList(QWidget* window, bool withPdf, const std::function<void()>& print, int boxKey) {
    return PrintGrid(lists::ListWindow(window).Grid(ctl::xSgr_Lst1), withPdf,
                     print ? print : std::function<void()>([window] { modLsStPl::SelLsStPl(window); }), boxKey);
}

namespace {

Printed printAnswering(TabulorGrid* g, bool withPdf, const std::function<void()>& print,
                       const std::function<int(int)>& keyFor, const std::function<void(const TabulorGrid&)>& onPreview) {
    Printed out;
    // The directory goes when this function returns, so the PDF has to be turned into text inside
    // the handler.
    QTemporaryDir dir;
    // If print() opens several previews, the cells, page rows and row starts are those of the last
    // one, while the footers of all of them are appended in turn.
    const auto c = QObject::connect(g, &TabulorGrid::previewOpened, g, [&](corvalt::print::PreviewDialog* p) {
        ++out.previews;
        out.pageRows = LsPageRows;
        if (onPreview) onPreview(*g);
        // Taken before the page events, so the F lines of the dump show the footer as the list
        // left it, not as some page changed it.
        out.cells = CellDump(*g);
        const corvalt::print::PageLayout layout = g->layout();
        out.rowStarts = layout.rowStarts();
        for (int page = 0; page < layout.pageCount(); ++page) {
            // The grid has one footer setup that the event may rewrite for each page, so it is
            // read straight after the event and before the next page's.
            g->firePageEvent(layout, page);
            out.footers << footerOf(*g);
        }
        if (withPdf) {
            const QString pdf = dir.filePath(QStringLiteral("lista.pdf"));
            // pdfText stays empty when the PDF is not written or the tool is not on the path, so a
            // test has to tell that apart from an empty list.
            if (g->WritePdf(pdf) && !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
                QProcess tool;
                tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
                tool.waitForFinished(20000);
                out.pdfText = QString::fromUtf8(tool.readAllStandardOutput());
            }
        }
        // The zero timer closes the preview from the event loop, after this handler has finished
        // with the grid. With p as context the call is dropped if the dialog is destroyed first.
        QTimer::singleShot(0, p, [p] { p->reject(); });
    });
    // Every other modal window on the way is a message box: its text kept, then its key.
    wt::WindowWatch boxes(
        [] {
            QWidget* m = QApplication::activeModalWidget();
            // The preview is modal too; leaving it out keeps the watch from recording it as a
            // message box and sending it a key.
            return m && !qobject_cast<corvalt::print::PreviewDialog*>(m) ? m : nullptr;
        },
        [&out, &keyFor](QWidget* box) {
            QStringList texts;
            for (const QLabel* label : box->findChildren<QLabel*>())
                if (!label->text().isEmpty()) texts << label->text();
            // The key is chosen before the text is appended, so the size is the index of this box:
            // 0 for the first.
            const int key = keyFor(int(out.boxes.size()));
            out.boxes << texts.join(QLatin1Char('\n'));
            QTest::keyClick(box, Qt::Key(key));
        },
        wt::WindowWatch::Each);
    print();
    // The handler holds references to locals of this call and the grid outlives them; still
    // connected, the next print on the same grid would write into a dead Printed.
    QObject::disconnect(c);
    return out;
}

}  // namespace

Printed PrintGrid(TabulorGrid* g, bool withPdf, const std::function<void()>& print, int boxKey,
                  const std::function<void(const TabulorGrid&)>& onPreview) {
    // Zero stands for "no key given" and becomes Return.
    const int key = boxKey ? boxKey : int(Qt::Key_Return);
    return printAnswering(g, withPdf, print, [key](int) { return key; }, onPreview);
}

// With keys {Qt::Key_N} and two boxes, the first gets N and the second Return. The list is copied
// into the lambda.
Printed PrintListAnswering(QWidget* window, const std::vector<int>& keys, const std::function<void()>& print) {
    return printAnswering(
        lists::ListWindow(window).Grid(ctl::xSgr_Lst1), false,
        print ? print : std::function<void()>([window] { modLsStPl::SelLsStPl(window); }),
        [keys](int i) { return i < int(keys.size()) ? keys[size_t(i)] : int(Qt::Key_Return); }, {});
}

QWidget* OpenListWindow() {
    const QString name = QLatin1String(lists::kListWindowName);
    if (!modApp::WindowFactoryOf(name)) RegisterListsWindows();
    wfForm* w = modApp::WindowFactoryOf(name)();
    // Init runs before the instance is registered, so a window that refuses can be deleted with no
    // registration left pointing at it.
    if (!w->Init()) {
        delete w;
        return nullptr;
    }
    modApp::RegisterInstance(name, w);
    // Has to be set before show(), otherwise the window would appear on the screen.
    w->setAttribute(Qt::WA_DontShowOnScreen);
    w->show();
    return w;
}

void CloseListWindow(QWidget* window) {
    // Accepts the null that OpenListWindow returns after a refusal.
    if (!window) return;
    window->close();
    delete window;
}

}  // namespace corvalt::lists::liststesting

// The list test kit: prints a list from the list window as a clerk would (the
// window's choices set by name, then the dispatcher or any builder run), answers
// the modal preview and keeps what was printed: the laid-out pages (their first
// rows, the footer of each page with the page event applied), LsPageRows, a cell
// dump and the PDF with its pdftotext text. Message boxes that come up on the way
// are recorded and answered by their keys.
//
// The cell dump, one line per non-empty cell in row order:
//   "R<row> C<col> <covered range or -> <L|C|R> <B|-> |<text>|"
// then the page header and footer lines that hold a text:
//   "H<line>.<section> |<text>|" and "F<line>.<section> |<text>|" (lines and
//   sections from 1, as the grid's header and footer calls number them),
// the date and time that the header's line 1 carries masked as "<data>".
// The kit writes no golden file: expected dumps are written by hand.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

#include "platform/value/Value.h"

class QWidget;

namespace corvalt::print {
class TabulorGrid;
}

namespace corvalt::lists::liststesting {

struct Printed {
    int previews = 0;                              // previews opened
    std::optional<std::vector<int32_t>> pageRows;  // LsPageRows while the preview was open
    std::vector<int> rowStarts;                    // first row of each page
    QStringList footers;                           // per page: its footer cells, "F<l>.<s> |text|" joined by "; "
    QString cells;                                 // the cell dump
    QString pdfText;                               // pdftotext -layout; empty without the tool
    QStringList boxes;                             // texts of the message boxes answered
};

// The cell dump of the grid as it stands.
QString CellDump(const corvalt::print::TabulorGrid& grid);

// The window's choices, set through the window's own controls by name.
class ListState {
public:
    explicit ListState(QWidget* window) : window_(window) {}
    QWidget* window() const { return window_; }

    // The list type and sub-type by their codes (the sub-type's items as the window
    // fills them when the type changes; `items` replaces them where a test needs).
    ListState& type(int type, int subType, const QString& items = QString());
    ListState& text(const QString& box, const QString& text);
    ListState& tick(const QString& check, bool on = true);
    ListState& id(const QString& combo, const corvalt::Value& id);
    // The detail level i on or off; the order option i chosen (the others cleared).
    ListState& level(int i, bool on);
    ListState& order(int i);
    ListState& noOrder();

private:
    QWidget* window_;
};

// Runs `print` (SelLsStPl on the window by default) and keeps what the preview
// showed; `boxKey` answers each message box (Qt::Key_Return by default).
Printed PrintList(QWidget* window, bool withPdf = false, const std::function<void()>& print = {},
                  int boxKey = 0);
// The same for the list that `print` previews in any grid (the list windows of
// other areas); `onPreview`, when given, reads the grid too while the preview is up.
Printed PrintGrid(corvalt::print::TabulorGrid* grid, bool withPdf, const std::function<void()>& print, int boxKey = 0,
                  const std::function<void(const corvalt::print::TabulorGrid&)>& onPreview = {});

// The same for the list window, each message box answered by the next key of
// `keys` (Qt::Key_Return once they run out).
Printed PrintListAnswering(QWidget* window, const std::vector<int>& keys, const std::function<void()>& print = {});

// The list window, made as the program's opener makes it (Init run, the instance
// kept) and shown offscreen; null when its Init refuses. The month's configuration
// must be in context first.
QWidget* OpenListWindow();
void CloseListWindow(QWidget* window);

}  // namespace corvalt::lists::liststesting

// The debt lists' common frame: the list window's choices read by control name, the
// record set of a statement, and the page and row accounting with the header and total
// writers every list of the window draws with.
#pragma once

#include <QFont>
#include <QPointer>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "platform/print/TabulorGrid.h"
#include "platform/value/Currency.h"
#include "platform/value/Format.h"
#include "platform/value/Value.h"
#include "shell/WindowControls.h"

class QWidget;

namespace stravon {
class DBRecordset;
}  // namespace stravon

namespace corvalt {
class Error;
}  // namespace corvalt

namespace corvalt::lists::debtlist {

using corvalt::Currency;
using corvalt::Value;
using Grid = corvalt::print::TabulorGrid;

// The debt-list window's name among the program's windows, and the window while a
// list is built (taken by SelLsDato, or found by name when unset).
inline const QString kWindowName = QStringLiteral("frmC_CfgLstDato");
extern QPointer<QWidget> frmLsDato;

QWidget* window();
WindowControls controls();
Grid* grid();
QString element(const char* array, int i);
// A check box counts as ticked when its value is above 0.
bool ticked(const QString& name);
bool level(int i);
bool pageBreakAfterGroups();
// The whole number at the start of a code text; 0 for an empty or non-numeric text.
long long leadingCode(const QString& text);
// A combo's chosen code, or nothing.
bool comboChoice(const QString& combo, QString& code);
void untick(const QString& check);

// The month index of one of the window's month pickers (the day plays no part).
int pickedMonth(const char* picker);
QString pickedMonthText(const char* picker);

// The record set of a statement, with the status line's texts; null after a failure
// that has been logged and shown.
std::shared_ptr<stravon::DBRecordset> fetch(const QString& getter, const QString& sql);

// The six amounts of a row: owed, paid, balance, planned, withheld, arrears.
std::array<Currency, 6> sixOf(const std::array<Currency, 4>& a);
Currency amountOf(stravon::DBRecordset& rs, const char* field);
std::array<Currency, 4> recordAmounts(stravon::DBRecordset& rs);
QString dateText(stravon::DBRecordset& rs, const char* field);
QString text(stravon::DBRecordset& rs, const char* field);
// The page and row accounting of a list: the body starts on row 3, a page holds
// `perPage` rows of which the first 3 are the page's heading.
class Frame {
public:
    Grid* g = nullptr;
    QWidget* w = nullptr;
    QFont font;
    QString format;
    double charWidth = 0;
    int16_t rowHeight = 0;
    int16_t perPage = 0;
    int16_t rowsLeft = 0;
    int32_t pageStart = 3;
    std::vector<int32_t> pages{3};
    bool breakAfterGroups = false;

    void measure();
    void start(int16_t rowsPerPage);
    void titles(const QString& title);
    int last() const;
    // A new row; a page break before it when fewer than `needed` rows are left. The
    // row takes `takes` rows off the page.
    int row(int needed = 1, int takes = 1);
    // After a group total: with page breaks after groups, the page ends here.
    void groupEnd();
    void amountsAt(int r, int firstCol, const std::array<Currency, 6>& values);
    void number(int r, int n);
    void rule(int r, int c1, int c2, int side, int width);
    void width(int col, int characters);
    void close();
};

// The start of every header: the list font, the grid's own heading row and column
// hidden, the columns and the two header rows appended and repeated on each page.
void beginHeader(Frame& f, int columns, int32_t rowHeight);
// A caption over both header rows, with a heavy line above and below.
void single(Frame& f, int col, const QString& caption, int characters, int align);
// A group caption over three sub-captions.
void group(Frame& f, int col, const QString& caption, const char* const subs[3]);


void numberCaption(Frame& f);
void headerFailed(const char* writer, const corvalt::Error& e);
// The frame a header writer draws on when called on its own.
Frame headerFrame();

// The amounts of a row in its last columns, in the amount format.
template <size_t N>
void lastAmounts(Frame& f, int r, const std::array<Currency, N>& v) {
    const int first = f.g->GetColCount() - int(N) + 1;
    for (size_t i = 0; i < N; ++i) f.g->SetCellValue(r, first + int(i), corvalt::Format(Value(v[i]), f.format));
}

// The grand total of a list whose last `amounts` columns hold amounts: the label
// over the columns before them, a heavy rule above; gives the row.
int grandTotalLabel(Frame& f, int amounts);
// Text fields of the record in the columns from `first` on.
void textCells(Frame& f, int r, stravon::DBRecordset& rs, int first, std::initializer_list<const char*> fields);
// The grand total: the label over column 1 to last-6, the six amounts.
void grandTotalRow(Frame& f, int lastCol, const std::array<Currency, 4>& sums);
// Runs a builder's body inside the frame's failure handling. After a failure the
// grid is emptied and LsPageRows cleared, so that no page event works from a list
// that was never finished.
void build(const char* builder, bool failureBox, const std::function<void()>& body);
// Frame steps 1 to 3: the record set, or false when there is nothing to draw.
bool fetched(const std::shared_ptr<stravon::DBRecordset>& rs);

}  // namespace corvalt::lists::debtlist

/*
 * Implements the grid widget as a layer over one Sheet and one page set-up: methods check and
 * translate their arguments, write to one of the two, and content edits then call changed(), which
 * tells the view unless drawing is held back. Page layouts are computed from the same two objects
 * on request, for page breaks and PDF output. A SQL fill parses its column list, runs the
 * statement and rebuilds the sheet as one batch. The current row and column are kept here, with -1
 * for none, and row edits shift or clamp them.
 */
#include "platform/print/TabulorGrid.h"

#include "platform/print/CellPainter.h"
#include "platform/print/Export.h"
#include "platform/print/Fonts.h"
#include "platform/print/GridView.h"
#include "platform/print/LayoutFormat.h"
#include "platform/print/PageRenderer.h"
#include "platform/print/PreviewDialog.h"
#include "platform/print/PrintLog.h"
#include "platform/print/RichText.h"
#include "platform/print/TabulorMembers.h"

#include <QApplication>
#include <QPointer>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace corvalt::print {

Q_LOGGING_CATEGORY(lcPrint, "corvalt.print")

TabulorGrid::TabulorGrid(QWidget* parent) : QWidget(parent) {
    installFontSubstitutions();
    setObjectName(QStringLiteral("Tabulor"));
    view_ = new GridView(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    // The view takes the keyboard, so focus given to the grid lands there. Being a child object,
    // the view is deleted together with the grid.
    setFocusProxy(view_);
}

TabulorGrid::~TabulorGrid() = default;

// The walk starts at w itself and goes up through its parents, so the inner view and its children
// count as part of a grid; null gives false.
bool TabulorGrid::isTabulor(const QObject* w) {
    for (const QObject* o = w; o; o = o->parent())
        if (qobject_cast<const TabulorGrid*>(o)) return true;
    return false;
}

// The late-bound members are TabulorMembers' table.
QVariant TabulorGrid::invoke(int dispId, QVariantList& args) {
    return TabulorMembers::invoke(*this, dispId, args);
}

QVariant TabulorGrid::invoke(const QString& name, QVariantList& args) {
    return TabulorMembers::invoke(*this, name, args);
}

int TabulorGrid::memberNumber(const QString& name) {
    return TabulorMembers::number(name);
}

QStringList TabulorGrid::memberNames(int dispId) {
    return TabulorMembers::names(dispId);
}

// The gate for redraws after an edit: with repainting off or a batch open the edit stays in the
// sheet and the view is not told. SetBatchDraw(false) and SetRepaint(true) catch up later.
void TabulorGrid::changed() {
    if (view_ && repaint_ && !batch_) view_->contentChanged();
}

// Paginates anew on every call and caches nothing; a caller that needs matching page numbers takes
// one layout and keeps it, as WritePdf does.
PageLayout TabulorGrid::layout() const {
    return paginate(sheet_, setup_);
}

// An option that was not set reads as 0, the same as one set to 0.
int TabulorGrid::optionValue(int option) const {
    auto it = options_.find(option);
    return it == options_.end() ? 0 : it->second.first;
}

// ------------------------------------------------------------------ scopes

CellRange TabulorGrid::scopeRange(int scope, int row, int col, bool withHeadings) const {
    // Scope 3 is the grid, 2 a row (or one cell of it when col is above 0), 1 a column without its
    // heading, any other value one cell. With 4 columns, scope 2 at row 5 and col 0 gives row 5,
    // columns 1 to 4. withHeadings matters to scope 3 alone; without it an empty grid gives {1, 1,
    // 0, 0}, an empty range.
    const int n = sheet_.rowCount(), m = sheet_.colCount();
    switch (scope) {
        case 3:
            return withHeadings ? CellRange{0, 0, n, m} : CellRange{1, 1, n, m};
        case 2:
            if (col > 0) return sheet_.clip(row, col, row, col);
            return sheet_.clip(row, 1, row, m);
        case 1:
            return sheet_.clip(1, col, n, col);
        default:
            return sheet_.clip(row, col, row, col);
    }
}

// ------------------------------------------------------------------ structure

bool TabulorGrid::InsertRows(int row, int count) {
    const bool ok = sheet_.insertRows(row, count);
    // The current row keeps pointing at the same data: with row 5 current, inserting 2 rows at 3
    // makes it 7. A refused insertion leaves it alone.
    if (ok && currentRow_ >= row) currentRow_ += count;
    changed();
    return ok;
}

bool TabulorGrid::InsertCols(int col, int count) {
    const bool ok = sheet_.insertCols(col, count);
    changed();
    return ok;
}

void TabulorGrid::DeleteRow(int row) {
    DeleteRows(row, row);
}

void TabulorGrid::DeleteRows(int first, int last) {
    if (first > last) std::swap(first, last);
    sheet_.deleteRows(first, last);
    // Only a position past the new end is corrected, to the last row or to -1 when no data row is
    // left.
    if (currentRow_ > sheet_.rowCount()) currentRow_ = sheet_.rowCount() > 0 ? sheet_.rowCount() : -1;
    changed();
}

void TabulorGrid::RemoveCol(int col) {
    sheet_.removeCols(col, col);
    if (currentCol_ > sheet_.colCount()) currentCol_ = sheet_.colCount() > 0 ? sheet_.colCount() : -1;
    changed();
}

void TabulorGrid::SetColCount(int n) {
    sheet_.setColCount(n);
    changed();
}

// Mode 3 drops the columns as well, so both current positions go; mode 2 keeps the columns and
// with them the current column. Other modes return before changed(), so nothing is redrawn.
void TabulorGrid::Clear(int mode) {
    if (mode == 3) {
        sheet_.clearAll();
        currentRow_ = currentCol_ = -1;
    } else if (mode == 2) {
        sheet_.clearRows();
        currentRow_ = -1;
    } else {
        qCDebug(lcPrint) << "Clear: mode" << mode << "ignored";
        return;
    }
    changed();
}

// ------------------------------------------------------------------ cells

void TabulorGrid::ensureRow(int row) {
    // Appends just the rows that are lacking: with 4 rows, asking for row 7 inserts 3 at position
    // 5.
    if (row > sheet_.rowCount()) sheet_.insertRows(sheet_.rowCount() + 1, row - sheet_.rowCount());
}

// A rich cell answers its runs as markup, the form SetCellValue takes in; other cells go through
// valueText, which gives a list cell's code and not its shown text. A position outside the grid
// reads as empty.
QString TabulorGrid::GetCellValue(int row, int col) const {
    if (!sheet_.valid(row, col)) return {};
    const Cell& cell = sheet_.cell(row, col);
    if (cell.runs) return runsToMarkup(*cell.runs);
    return sheet_.valueText(row, col);
}

void TabulorGrid::SetCellValue(int row, int col, const QString& text) {
    // Rows past the end are allowed, since ensureRow appends them, but columns are not. Row 0 and
    // column 0 are the headings and can be written too.
    if (row < 0 || col < 0 || col > sheet_.colCount()) {
        qCDebug(lcPrint) << "SetCellValue outside the grid:" << row << col;
        return;
    }
    ensureRow(row);
    // Markup is tried first; when markupToRuns yields nothing, the text is stored as it stands.
    if (auto runs = markupToRuns(text))
        sheet_.setRuns(row, col, std::move(*runs));
    else
        sheet_.setPlainText(row, col, text);
    changed();
}

QString TabulorGrid::xbGetCellValue(int row, const QString& field) const {
    const int c = sheet_.colByField(field);
    return c > 0 ? GetCellValue(row, c) : QString();
}

void TabulorGrid::SetCellValueByName(int row, const QString& field, const QString& text) {
    const int c = sheet_.colByField(field);
    // An unknown field comes back as 0, which is also the number of the heading column, so it has
    // to be stopped here or the text would land in the row's heading.
    if (c <= 0) {
        qCDebug(lcPrint) << "SetCellValueByName: no column" << field;
        return;
    }
    SetCellValue(row, c, text);
}

void TabulorGrid::SetCellKind(int scope, int row, int col, int kind) {
    auto edit = [kind](CellStyle& s) { s.kind = kind; };
    // The pattern the scoped setters share: scope 3 also edits the defaults and scope 1 the
    // column's template, so that cells added later get the format, and applyStyle then covers the
    // cells that exist.
    if (scope == 3) sheet_.applyDefault(edit);
    if (scope == 1) sheet_.applyColumnTemplate(col, edit);
    sheet_.applyStyle(scopeRange(scope, row, col, false), edit);
    changed();
}

void TabulorGrid::SetCellList(int scope, int row, int col, const QString& items) {
    if (col < 1 || col > sheet_.colCount()) return;
    ListItems list;
    QString normal = items;
    // Makes all three line ends separate items alike; a \r left in place would become part of an
    // item's text. Blank lines give no item.
    normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    for (const QString& line : normal.split(u'\n', Qt::SkipEmptyParts)) {
        // The first tab parts the code from the shown text, and later tabs stay in the text. A
        // line without a tab serves as both.
        const qsizetype tab = line.indexOf(u'\t');
        if (tab < 0)
            list.emplace_back(line, line);
        else
            list.emplace_back(line.left(tab), line.mid(tab + 1));
    }
    sheet_.col(col).list = std::make_shared<const ListItems>(std::move(list));
    changed();
}

void TabulorGrid::SetCellPicture(int row, int col, const QByteArray& bytes, int mode) {
    if (!sheet_.valid(row, col)) return;
    sheet_.cellRef(row, col).picture = bytes.isEmpty() ? nullptr : std::make_shared<const QByteArray>(bytes);
    // cellRef() hands out the cell without bumping the revision, so touch() does it here; without
    // it, whatever compares revisions would take the sheet as unchanged.
    sheet_.touch();
    changed();
}

void TabulorGrid::SetColumnType(int col, int type) {
    if (col < 1 || col > sheet_.colCount()) return;
    sheet_.col(col).type = type;
    sheet_.touch();
    changed();
}

// An unknown field gives column 0, which SetColumnType turns away.
void TabulorGrid::SetColumnTypeByName(const QString& field, int type) {
    SetColumnType(sheet_.colByField(field), type);
}

void TabulorGrid::CopyBlock(int r1, int c1, int r2, int c2, int destRow, int destCol) {
    const CellRange src = sheet_.clip(r1, c1, r2, c2);
    if (src.empty() || destRow < 0 || destCol < 0) return;
    // The source is copied out before anything is written, so an overlapping destination still
    // gets the original cells; copying rows 1 to 3 onto row 2 directly would repeat row 1 all the
    // way down.
    std::vector<std::vector<Cell>> block;
    for (int r = src.r1; r <= src.r2; ++r) {
        block.emplace_back();
        for (int c = src.c1; c <= src.c2; ++c) block.back().push_back(sheet_.cell(r, c));
    }
    // Missing rows are appended, while cells that would fall to the right of the last column are
    // dropped in the loop. Cells are copied whole, with value, style, runs and picture; spans and
    // sizes are not.
    ensureRow(destRow + (src.r2 - src.r1));
    for (int i = 0; i < static_cast<int>(block.size()); ++i)
        for (int j = 0; j < static_cast<int>(block[i].size()); ++j) {
            const int r = destRow + i, c = destCol + j;
            if (!sheet_.valid(r, c)) continue;
            sheet_.cellRef(r, c) = block[i][j];
        }
    sheet_.touch();
    changed();
}

// ------------------------------------------------------------------ formats

void TabulorGrid::SetBackColor(int scope, int row, int col, qint64 bgr) {
    const QRgb c = colorFromBgr(bgr).rgba();
    auto edit = [c](CellStyle& s) {
        // The flag goes with the colour, because back holds white even when no background was
        // chosen; white set here is a chosen background.
        s.hasBack = true;
        s.back = c;
    };
    if (scope == 3) sheet_.applyDefault(edit);
    if (scope == 1) sheet_.applyColumnTemplate(col, edit);
    sheet_.applyStyle(scopeRange(scope, row, col, false), edit);
    changed();
}

void TabulorGrid::SetLocked(int scope, int row, int col, bool locked) {
    auto edit = [locked](CellStyle& s) { s.locked = locked; };
    if (scope == 3) sheet_.applyDefault(edit);
    if (scope == 1) sheet_.applyColumnTemplate(col, edit);
    // Scope 3 locks or unlocks the headings too, while SetBackColor and SetCellKind leave them
    // out.
    sheet_.applyStyle(scopeRange(scope, row, col, scope == 3), edit);
    changed();
}

void TabulorGrid::SetCellAlignment(int scope, int axis, int row, int col, int code) {
    // The codes are text-drawing flags whatever the axis: 0 left (axis 0) or
    // top (axis 1), 1 centre, 2 right, 4 vertical centre, 8 bottom; vertical 3
    // has no meaning of its own and centres.
    StyleEdit edit;
    // Code 3 with axis 0 matches no branch, so it is logged and changes nothing. Code 0 is the one
    // code whose meaning depends on the axis.
    if (code == 4 || (axis == 1 && code == 3)) {
        edit = [](CellStyle& s) { s.v = VAlign::Centre; };
    } else if (code == 8) {
        edit = [](CellStyle& s) { s.v = VAlign::Bottom; };
    } else if (code == 1) {
        edit = [](CellStyle& s) { s.h = HAlign::Centre; };
    } else if (code == 2) {
        edit = [](CellStyle& s) { s.h = HAlign::Right; };
    } else if (code == 0) {
        if (axis == 1)
            edit = [](CellStyle& s) { s.v = VAlign::Top; };
        else
            edit = [](CellStyle& s) { s.h = HAlign::Left; };
    } else {
        qCDebug(lcPrint) << "SetCellAlignment: code" << code << "axis" << axis << "ignored";
        return;
    }
    if (scope == 3) sheet_.applyDefault(edit);
    if (scope == 1) sheet_.applyColumnTemplate(col, edit);
    sheet_.applyStyle(scopeRange(scope, row, col, true), edit);
    changed();
}

void TabulorGrid::SetTextFont(int scope, int row, int col, const QFont& font) {
    const QString family = font.family();
    // A font sized in pixels reports -1 points; the cell default of 8.25 is used then.
    const double size = font.pointSizeF() > 0 ? font.pointSizeF() : 8.25;
    const bool b = font.bold(), i = font.italic(), u = font.underline();
    auto edit = [&](CellStyle& s) {
        s.family = family;
        s.size = size;
        s.bold = b;
        s.italic = i;
        s.underline = u;
    };
    if (scope == 3) sheet_.applyDefault(edit);
    if (scope == 1) sheet_.applyColumnTemplate(col, edit);
    sheet_.applyStyle(scopeRange(scope, row, col, true), edit);
    changed();
}

void TabulorGrid::SetRangeTextStyle(int r1, int c1, int r2, int c2, qint64 bgr, bool bold) {
    const QRgb c = colorFromBgr(bgr).rgba();
    // Colour and weight are written together, so passing bold as false takes bold away from cells
    // that had it.
    sheet_.applyStyle(sheet_.clip(r1, c1, r2, c2), [c, bold](CellStyle& s) {
        s.fore = c;
        s.bold = bold;
    });
    changed();
}

void TabulorGrid::SetWordWrap(int r1, int c1, int r2, int c2, bool wrap) {
    sheet_.applyStyle(sheet_.clip(r1, c1, r2, c2), [wrap](CellStyle& s) { s.wrap = wrap; });
    changed();
}

void TabulorGrid::SetBordersWidth(int r1, int c1, int r2, int c2, int side, int width) {
    // Side 1 left, 2 top, 3 right, 4 bottom; any other side all four. Width
    // below 0 removes the line, 0 is a hairline, 1 thin, 2 and more thick.
    const std::int8_t w = static_cast<std::int8_t>(width < 0 ? -1 : std::min(width, 2));
    const bool all = side < 1 || side > 4;
    sheet_.applyStyle(sheet_.clip(r1, c1, r2, c2), [w, all, side](CellStyle& s) {
        // Callers number the sides from 1 and border[] starts at 0, so side 3 is border[2], which
        // is SideRight.
        for (int k = 0; k < 4; ++k)
            if (all || k == side - 1) s.border[k].width = w;
    });
    changed();
}

void TabulorGrid::SetBordersColor(int r1, int c1, int r2, int c2, int side, qint64 bgr) {
    const QRgb c = colorFromBgr(bgr).rgba();
    const bool all = side < 1 || side > 4;
    // Colour and width are independent: a side of width -1 keeps the colour but has no line until
    // SetBordersWidth gives it one.
    sheet_.applyStyle(sheet_.clip(r1, c1, r2, c2), [c, all, side](CellStyle& s) {
        for (int k = 0; k < 4; ++k)
            if (all || k == side - 1) s.border[k].colour = c;
    });
    changed();
}

void TabulorGrid::SetCoveredCellsRowCol(int r1, int c1, int r2, int c2) {
    sheet_.merge(r1, c1, r2, c2);
    changed();
}

// ------------------------------------------------------------------ sizes

void TabulorGrid::SetRowHeight(int row, int height) {
    if (height < 0) return;
    if (row == -1) {
        // Row -1 stands for the data rows, the heading row excepted. Height 0 returns them to the
        // default height, and the default itself is then left as it is.
        for (int r = 1; r <= sheet_.rowCount(); ++r) sheet_.row(r).height = height;
        if (height > 0) sheet_.setDefaultRowHeight(height);
    } else if (row >= 0 && row <= sheet_.rowCount()) {
        sheet_.row(row).height = height;  // 0: back to the default height
    } else {
        return;
    }
    sheet_.touch();
    changed();
}

// A row without a height of its own answers the default. A hidden row still answers its height,
// because hiding is a separate flag.
int TabulorGrid::GetRowHeight(int row) const {
    if (row < 0 || row > sheet_.rowCount()) return 0;
    return sheet_.rowHeight(row);
}

void TabulorGrid::SetColWidth(int col, int width) {
    if (width < 0) return;
    if (col == -1) {
        // Every column, and the width of those added later.
        for (int c = 1; c <= sheet_.colCount(); ++c) sheet_.col(c).width = width;
        // A width of 0 is a real value that hides a column, unlike a row height of 0, so it is
        // accepted as the default too.
        sheet_.setDefaultColWidth(width);
        sheet_.touch();
        changed();
        return;
    }
    if (col < 0 || col > sheet_.colCount()) return;
    sheet_.col(col).width = width;
    sheet_.touch();
    changed();
}

int TabulorGrid::GetColWidth(int col) const {
    if (col < 0 || col > sheet_.colCount()) return 0;
    return sheet_.colWidth(col);
}

void TabulorGrid::HideRows(int first, int last, bool hide) {
    if (first > last) std::swap(first, last);
    // The limits are clipped to row 0, so the heading row can be hidden as well, and a range
    // wholly outside the grid leaves the loop without a pass.
    for (int r = std::max(first, 0); r <= std::min(last, sheet_.rowCount()); ++r) sheet_.row(r).hidden = hide;
    sheet_.touch();
    changed();
}

void TabulorGrid::HideCols(int first, int last, bool hide) {
    if (first > last) std::swap(first, last);
    for (int c = std::max(first, 0); c <= std::min(last, sheet_.colCount()); ++c) sheet_.col(c).hidden = hide;
    sheet_.touch();
    changed();
}

void TabulorGrid::SetFrozenRows(int rows, int cols) {
    sheet_.setFrozen(rows, cols);
    sheet_.touch();
    changed();
}

void TabulorGrid::AutoFitColumns(int r1, int c1, int r2, int c2) {
    const CellRange rg = sheet_.clip(r1, c1, r2, c2);
    if (rg.empty()) return;
    std::vector<int> wrapped;
    // Starts at column 1 at the earliest, so the heading column keeps its width even when the
    // range takes it in.
    for (int c = std::max(rg.c1, 1); c <= rg.c2; ++c) {
        bool wraps = false;
        double width = 0;
        for (int r = rg.r1; r <= rg.r2; ++r) {
            // Hidden rows do not widen a column, and neither do cells under a span, whose text is
            // not bound to one column's width.
            if (!sheet_.rowShown(r) || sheet_.spanAt(r, c)) continue;
            const CellStyle& st = sheet_.style(r, c);
            if (st.wrap) {
                wraps = true;
                break;
            }
            width = std::max(width, textWidth(styleFont(st), sheet_.displayText(r, c)));
        }
        if (wraps) {
            wrapped.push_back(c);
            continue;
        }
        // A column with nothing to measure keeps its width. Otherwise padding for both sides and 2
        // more are added and the sum is rounded up: with a padding of 3, a text 50.2 wide gives
        // 58.2 and so 59.
        if (width > 0) sheet_.col(c).width = static_cast<int>(std::ceil(width + 2 * CellPainter::kPadX + 2));
    }
    // Columns whose cells wrap keep their width; their rows grow instead.
    for (int c : wrapped) AutoFitRows(rg.r1, c, rg.r2, c);
    sheet_.touch();
    changed();
}

void TabulorGrid::AutoFitRows(int r1, int c1, int r2, int c2) {
    const CellRange rg = sheet_.clip(r1, c1, r2, c2);
    if (rg.empty()) return;
    // Wrapping is switched on before measuring, because it changes the cells' style indexes, which
    // the loop below hands to the height measuring.
    sheet_.applyStyle(rg, [](CellStyle& s) { s.wrap = true; });
    WrappedHeights heights(sheet_);
    for (int r = rg.r1; r <= rg.r2; ++r) {
        double height = 0;
        for (int c = rg.c1; c <= rg.c2; ++c) {
            if (!sheet_.colShown(c)) continue;
            const QString text = sheet_.displayText(r, c);
            if (text.isEmpty() || sheet_.spanAt(r, c)) continue;
            // The room for the text is the column less its padding on both sides, the same padding
            // that AutoFitColumns adds.
            const double w = sheet_.colWidth(c) - 2 * CellPainter::kPadX;
            height = std::max(height, heights.height(sheet_.cell(r, c).style, text, w));
        }
        // The tallest measured cell sets the height; cells outside the column range are not looked
        // at. A row with no text to measure keeps the height it had.
        if (height > 0)
            sheet_.row(r).height = static_cast<int>(std::ceil(height + 2 * CellPainter::kPadY + 1));
    }
    sheet_.touch();
    changed();
}

// ------------------------------------------------------------------ page set-up

void TabulorGrid::SetLandscape(bool landscape) {
    // The page set-up setters from here on write to setup_ without a redraw; the next layout() or
    // export picks the values up.
    setup_.landscape = landscape;
}

void TabulorGrid::SetMargins(double left, double top, double right, double bottom) {
    setup_.marginLeft = std::max(0.0, left);
    setup_.marginTop = std::max(0.0, top);
    setup_.marginRight = std::max(0.0, right);
    setup_.marginBottom = std::max(0.0, bottom);
}

void TabulorGrid::SetHeaderFooterMargins(double header, double footer) {
    setup_.headerDistance = std::max(0.0, header);
    setup_.footerDistance = std::max(0.0, footer);
}

void TabulorGrid::SetPCenter(bool vertical, bool horizontal) {
    setup_.centreVertically = vertical;
    setup_.centreHorizontally = horizontal;
}

void TabulorGrid::SetFitToPageWidth(bool on) {
    setup_.fitToPageWidth = on;
}

void TabulorGrid::SetHeaderFooterLines(int headerLines, int footerLines) {
    setup_.headerLinesInUse = std::clamp(headerLines, 0, kHeaderLines);
    setup_.footerLinesInUse = std::clamp(footerLines, 0, kFooterLines);
}

void TabulorGrid::SetHeaderText(int line, int section, const QString& text, int size, bool bold) {
    if (line < 1 || line > kHeaderLines || section < 1 || section > kSections) return;
    HeaderFooterCell& c = setup_.header[line - 1][section - 1];
    c.text = text;
    if (size > 0) c.size = size;
    c.bold = bold;
}

void TabulorGrid::SetFooterText(int line, int section, const QString& text, int size, bool bold) {
    if (line < 1 || line > kFooterLines || section < 1 || section > kSections) return;
    HeaderFooterCell& c = setup_.footer[line - 1][section - 1];
    c.text = text;
    if (size > 0) c.size = size;
    c.bold = bold;
}

void TabulorGrid::SetHeaderFooterFont(int which, int line, int section, const QFont& font) {
    // which selects the header (0) or the footer (1), each with its own line limit; any other
    // value or a line out of range leaves c null and nothing is changed.
    HeaderFooterCell* c = nullptr;
    if (section < 1 || section > kSections) return;
    if (which == 0 && line >= 1 && line <= kHeaderLines) c = &setup_.header[line - 1][section - 1];
    if (which == 1 && line >= 1 && line <= kFooterLines) c = &setup_.footer[line - 1][section - 1];
    if (!c) return;
    c->family = font.family();
    if (font.pointSizeF() > 0) c->size = font.pointSizeF();
    c->bold = font.bold();
    c->italic = font.italic();
    c->underline = font.underline();
}

void TabulorGrid::SetHeaderPicture(const QString& path, int mode) {
    // Any mode other than 1 is stored as 2, and this happens even when the picture is cleared
    // below.
    setup_.headerPictureMode = mode == 1 ? 1 : 2;
    if (path.trimmed().isEmpty()) {
        setup_.headerPicture.clear();
        return;
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        qCWarning(lcPrint) << "header picture cannot be read:" << path;
        // A file that cannot be read leaves no picture at all, rather than the one loaded before.
        setup_.headerPicture.clear();
        return;
    }
    // The bytes are kept and not the path, so the file may change or go away afterwards.
    setup_.headerPicture = f.readAll();
}

void TabulorGrid::SetPageBreak(int kind, int row, bool on) {
    if (kind != 2) return;
    sheet_.setPageBreak(row, on);
}

void TabulorGrid::SetAutoPageBreaks(bool on) {
    setup_.autoBreaks = on;
}

bool TabulorGrid::GetPageBreaks(std::vector<int>& rowStarts, std::vector<int>& colStarts) const {
    // Both lists are filled even when the result is false, so callers test the result before they
    // use them.
    const PageLayout L = layout();
    rowStarts = L.rowStarts();
    colStarts = L.colStarts();
    return L.ok;
}

void TabulorGrid::SetOption(int option, int value, const QString& text) {
    // The number and text are stored for optionValue whatever the option is. Option 23 also takes
    // a non-blank text as the paper, 19 redraws, and 17 is read by applyFill when it decides
    // whether to fit the columns.
    options_[option] = {value, text};
    if (option == 23 && !text.trimmed().isEmpty()) setup_.paper = text.trimmed();
    if (option == 19) changed();
}

// ------------------------------------------------------------------ templates

void TabulorGrid::LoadLayoutBytes(const QByteArray& bytes) {
    // A format error leaves as LayoutError 321, and the current cell is then not reset, since the
    // lines after the handler are skipped.
    try {
        readLayout(bytes, sheet_, setup_);
    } catch (const LayoutFormatError& e) {
        throw LayoutError(
            321, QStringLiteral("TabulorGrid::LoadLayoutBytes"),
            QStringLiteral("Macheta nu are un format valid (%1)").arg(QString::fromUtf8(e.what())));
    }
    currentRow_ = currentCol_ = -1;
    changed();
}

void TabulorGrid::LoadLayoutFile(const QString& path) {
    const QString source = QStringLiteral("TabulorGrid::LoadLayoutFile");
    QFile f(path);
    // Existence is tested first because open() fails alike for a missing and an unreadable file,
    // and the two have their own numbers, 53 and 75. Content that cannot be parsed gives 321.
    if (!QFileInfo::exists(path))
        throw LayoutError(53, source, QStringLiteral("Fisierul machetei nu exista: %1").arg(path));
    if (!f.open(QIODevice::ReadOnly))
        throw LayoutError(75, source, QStringLiteral("Fisierul machetei nu poate fi citit: %1").arg(path));
    const QByteArray bytes = f.readAll();
    try {
        readLayout(bytes, sheet_, setup_);
    } catch (const LayoutFormatError& e) {
        throw LayoutError(
            321, source,
            QStringLiteral("Macheta %1 nu are un format valid (%2)").arg(path, QString::fromUtf8(e.what())));
    }
    currentRow_ = currentCol_ = -1;
    changed();
}

QByteArray TabulorGrid::SaveLayout() const {
    return writeLayout(sheet_, setup_);
}

void TabulorGrid::SaveLayoutFile(const QString& path) const {
    QFile f(path);
    // flush() belongs to the test: write() may only fill the file's buffer, and a full disk then
    // shows when the buffer is written out.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(SaveLayout()) < 0 || !f.flush())
        throw LayoutError(75, QStringLiteral("TabulorGrid::SaveLayoutFile"),
                          QStringLiteral("Macheta nu poate fi scrisa: %1").arg(path));
}

// ------------------------------------------------------------------ preview and output

void TabulorGrid::firePageEvent(const PageLayout& L, int page) {
    // Pages count from 0 in the layout and from 1 for listeners, so page 0 is announced as 1 of
    // pageCount().
    emit pagePrinting(page + 1, L.firstRow(page), L.pageCount());
}

void TabulorGrid::PrintPreview(int mode, const QString& title) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        qCWarning(lcPrint) << "PrintPreview needs a GUI application";
        return;
    }
    // The preview belongs to the window in front, or to the grid's own window; not to
    // one that is closing (hidden, waiting to be deleted), which may go while the
    // preview runs. The dialog lives on the heap and is watched, so that a parent
    // deleted in the preview's loop takes it along instead of freeing what it does not
    // own.
    const auto usable = [](QWidget* w) { return w && w->isVisible() ? w : nullptr; };
    QWidget* parent = usable(QApplication::activeWindow());
    // A grid that is itself a top-level window is not used as its own preview's parent here; the
    // dialog then has no parent.
    if (!parent) parent = usable(window() != this ? window() : nullptr);
    QPointer<PreviewDialog> dlg = new PreviewDialog(this, parent);
    if (!title.trimmed().isEmpty()) {
        dlg->setWindowTitle(title.trimmed());
        // The title outlives the preview: exportOptions prefers it over the header texts in later
        // exports.
        exportTitle_ = title.trimmed();
    }
    dlg->run();
    // If a parent took the dialog along during run(), the QPointer is null by now and the delete
    // does nothing.
    delete dlg.data();
}

void TabulorGrid::EnableCommand(int item, bool on) {
    if (item <= 2) return;  // commands 1 and 2 stay on
    commands_[item] = on;
    if (view_) view_->update();
}

// A command that EnableCommand was not called for counts as enabled.
bool TabulorGrid::commandEnabled(int item) const {
    auto it = commands_.find(item);
    return it == commands_.end() || it->second;
}

bool TabulorGrid::WritePdf(const QString& path) {
    // One layout serves the drawing and the page events, so the page numbers listeners get match
    // the pages being rendered.
    const PageLayout L = layout();
    return writePdf(path, [&](QPagedPaintDevice& pdf) {
        return renderDocument(pdf, sheet_, setup_, L, [&](int page) { firePageEvent(L, page); });
    });
}

ExportOptions TabulorGrid::exportOptions() const {
    ExportOptions o = ExportOptions::regional();
    o.csvSeparator = csvSeparator_;
    o.title = exportTitle_;
    for (int line = 0; line < kHeaderLines && o.title.isEmpty(); ++line) {
        const QString t = setup_.header[line][1].text.trimmed();
        if (!t.contains(u'$')) o.title = t;
    }
    return o;
}

bool TabulorGrid::WriteXlsx(const QString& path) const {
    return writeXlsx(sheet_, setup_, path, exportOptions());
}

bool TabulorGrid::WriteCsv(const QString& path) const {
    return writeCsv(sheet_, path, exportOptions());
}

// ------------------------------------------------------------------ SQL fill

void TabulorGrid::SetConnection(std::shared_ptr<GridQuerySource> source) {
    connection_ = std::move(source);
}

bool TabulorGrid::FillFromSql(const QString& columnSpec, const QString& source, const QString& condition) {
    const ColumnSpec spec = parseColumnSpec(columnSpec);
    const QString sql = composeSelect(spec, source, condition);
    lastError_.clear();
    QueryResult result;
    bool ok = true;
    if (!connection_) {
        lastError_ = QStringLiteral("Grila nu are o conexiune la baza de date");
        ok = false;
    } else {
        try {
            result = connection_->select(sql);
        } catch (const corvalt::Error& e) {
            // The number is put in front of the description, so an error 53 reads "53 - " and then
            // its text; other exceptions give their what() alone.
            lastError_ = QString::number(e.number()) + QStringLiteral(" - ") + e.description();
            ok = false;
        } catch (const std::exception& e) {
            lastError_ = QString::fromUtf8(e.what());
            ok = false;
        }
    }
    if (!ok) {
        // A failed statement leaves an empty grid; the callers' "no rows" path covers it.
        qCWarning(lcPrint).noquote() << "Tabulor::FillFromSql" << lastError_;
        result = QueryResult{};
    }
    applyFill(spec, result);
    return ok;
}

void TabulorGrid::applyFill(const ColumnSpec& spec, const QueryResult& result) {
    // The batch flag holds back the redraw that AutoFitColumns would cause in the middle of the
    // fill. Its old state comes back at the end, so a caller with a batch open keeps it, and
    // otherwise one redraw follows.
    const bool saveBatch = batch_;
    batch_ = true;
    sheet_.clearAll();
    currentRow_ = currentCol_ = -1;
    const int cols = static_cast<int>(result.columns.size());
    const int rows = static_cast<int>(result.rows.size());
    sheet_.insertCols(1, cols);
    // Entries are paired with result columns by index, which works only when each entry stands for
    // one column. A "*" expands to a number of columns not known here, so the list's captions and
    // widths are then left out.
    const bool positional = !spec.selectsAll();
    for (int c = 1; c <= cols; ++c) {
        const QueryColumn& qc = result.columns[c - 1];
        ColInfo& ci = sheet_.col(c);
        ci.field = qc.name;
        QString caption = qc.name;
        if (positional && c - 1 < static_cast<int>(spec.entries.size()) &&
            !spec.entries[c - 1].caption.isEmpty())
            caption = spec.entries[c - 1].caption;
        sheet_.setPlainText(0, c, caption);
        // The template is set while there are no data rows yet, so the cells that insertRows adds
        // below start out right-aligned.
        if (qc.kind == QueryColumn::Number)
            sheet_.applyColumnTemplate(c, [](CellStyle& s) { s.h = HAlign::Right; });
    }
    sheet_.insertRows(1, rows);
    for (int r = 1; r <= rows; ++r) {
        const auto& values = result.rows[r - 1];
        // A result row shorter than the column list leaves its last cells empty, and values beyond
        // the columns are ignored.
        for (int c = 1; c <= cols && c - 1 < static_cast<int>(values.size()); ++c) {
            const auto kind = result.columns[c - 1].kind;
            Cell& cell = sheet_.cellRef(r, c);
            cell.text = cellTextFor(values[c - 1], kind);
            cell.value = cellValueFor(values[c - 1], kind, cell.text);
        }
    }
    // Row 0 is measured too, so captions fit. Widths from the list are applied afterwards and win:
    // "name,Name,120" ends at 120 whatever the texts need.
    if (optionValue(17) != 0 && cols > 0) AutoFitColumns(0, 1, rows, cols);
    if (positional)
        for (int c = 1; c <= cols && c - 1 < static_cast<int>(spec.entries.size()); ++c)
            if (spec.entries[c - 1].width >= 0) sheet_.col(c).width = spec.entries[c - 1].width;
    sheet_.touch();
    batch_ = saveBatch;
    changed();
}

// ------------------------------------------------------------------ interactive

void TabulorGrid::SetCurrentCell(int row, int col) {
    // Column 0 is accepted but row 0 is not. A position outside the grid keeps the current cell as
    // it was.
    if (row < 1 || row > sheet_.rowCount() || col < 0 || col > sheet_.colCount()) return;
    currentRow_ = row;
    currentCol_ = col;
    if (view_) view_->currentMoved();
}

void TabulorGrid::userEdit(int row, int col, const QString& text, bool byClick) {
    if (!sheet_.valid(row, col) || row < 1) return;
    // An unchanged text is no edit: no redraw and no signals.
    if (sheet_.cell(row, col).text == text) return;
    sheet_.setPlainText(row, col, text);
    changed();
    // The sheet already holds the new text when the signals go out, so a handler that reads the
    // cell sees it. Clicks raise both signals, other edits the second alone.
    if (byClick) emit cellChanged(row, col);
    emit cellValueChanged(row, col, sheet_.col(col).field, sheet_.valueText(row, col));
}

bool TabulorGrid::runUserCommand(int command) {
    if (!commandEnabled(command)) return false;
    // A value of 0 after the signal means a listener turned the command down; -1 or anything else
    // lets it run. Disabled commands are not announced.
    int allow = -1;
    emit beforeUserCommand(allow, command);
    if (allow == 0) return false;
    switch (command) {
        case CommandInsertRow: {
            // The new row goes below the current one, or to the end when there is none. With row 4
            // current, at is 5; InsertRows leaves 4 alone, as it lies above, and SetCurrentCell
            // then moves to 5.
            const int at = currentRow_ > 0 ? currentRow_ + 1 : sheet_.rowCount() + 1;
            InsertRows(at, 1);
            SetCurrentCell(at, currentCol_ > 0 ? currentCol_ : 1);
            return true;
        }
        case CommandDeleteRow:
            if (currentRow_ < 1) return false;
            // One locked cell in any column keeps the whole row from being deleted by the user.
            for (int c = 1; c <= sheet_.colCount(); ++c)
                if (sheet_.style(currentRow_, c).locked) return false;
            DeleteRow(currentRow_);
            return true;
        case CommandPaste: {
            if (currentRow_ < 1 || currentCol_ < 1 || !sheet_.valid(currentRow_, currentCol_)) return false;
            if (sheet_.style(currentRow_, currentCol_).locked) return false;
            // Just the first clipboard line goes into the cell, and its \r is removed so that
            // Windows line ends leave no trace.
            const QString text = QGuiApplication::clipboard()->text().section(u'\n', 0, 0).remove(u'\r');
            userEdit(currentRow_, currentCol_, text, false);
            return true;
        }
        default:
            return false;
    }
}

// ------------------------------------------------------------------ drawing switches, host

void TabulorGrid::SetBatchDraw(bool on) {
    batch_ = on;
    // Closing the batch gives one redraw for the edits made during it, provided repainting is on.
    if (!on) changed();
}

void TabulorGrid::SetRepaint(bool on) {
    repaint_ = on;
    // RecalcLayout goes straight to the view without asking batch_, so switching repainting on
    // refreshes even while a batch is open.
    if (on) RecalcLayout();
}

void TabulorGrid::SetAutoRefresh(bool on) {
    autoRefresh_ = on;
    if (on) changed();
}

void TabulorGrid::RecalcLayout() {
    if (view_) view_->contentChanged();
}

// Resets the drawing switches and the current cell; the sheet, the page set-up and the options
// keep what they hold.
void TabulorGrid::xInitialize(QObject* host) {
    host_ = host;
    batch_ = false;
    repaint_ = true;
    autoRefresh_ = true;
    currentRow_ = currentCol_ = -1;
    RecalcLayout();
}

// A size of 3000 by 1500 twips becomes 200 by 100 pixels. The division drops any remainder, and
// negative sizes become 0.
void TabulorGrid::Move(int leftTwips, int topTwips, int widthTwips, int heightTwips) {
    // The window places the control in twips: 15 twips are one pixel at 96 dpi.
    setGeometry(leftTwips / 15, topTwips / 15, std::max(0, widthTwips / 15), std::max(0, heightTwips / 15));
}

void TabulorGrid::SetFocus() {
    if (view_) view_->setFocus(Qt::OtherFocusReason);
}

}  // namespace corvalt::print

/*
 * Draws a sheet in a scrolling viewport and turns mouse and key input into edits of the grid.
 * relayout sums the row and column sizes into edge lists, from which the scroll ranges, the hit
 * test and the painted slots are derived, so it has to run after a change of size, count or
 * visibility. Frozen rows and columns stand at their content positions, while the rest is shifted
 * by the scroll bars' values. Editing works on the grid's current cell through one editor widget
 * at a time, and commitEdit hands a changed text back to the grid.
 */
#include "platform/print/GridView.h"

#include "platform/print/CellPainter.h"
#include "platform/print/TabulorGrid.h"
#include "platform/widgets/FileDialogs.h"
#include "platform/widgets/UiServices.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QScrollBar>

#include <algorithm>

namespace corvalt::print {

GridView::GridView(TabulorGrid* grid) : QAbstractScrollArea(grid), grid_(grid) {
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    // The grid's sheet must already exist here, because relayout reads it. The edge lists it fills
    // are indexed by the other methods without a check for empty lists.
    relayout();
}

void GridView::contentChanged() {
    relayout();
    viewport()->update();
}

// Scrolls by the least amount that shows the current cell. Positions count from the end of the
// fixed part, where scroll value 0 begins: with a body view 100 high at value 0, a row from 110 to
// 130 moves the bar to 30. A row taller than the view ends with its bottom edge in sight, as that
// test comes last. Moving a bar goes through scrollContentsBy, which commits an open edit.
void GridView::currentMoved() {
    // Scroll the current cell into view only once the grid has its real size.
    if (!viewport()->isVisible()) return;
    const int r = grid_->GetCurrentRow(), c = grid_->currentCol();
    // Fixed rows need no scrolling. The upper bound keeps r + 1 inside the edge list, whose last
    // entry is the end of the last row.
    if (r > fixedRows_ && r < static_cast<int>(rowY_.size()) - 1) {
        const int top = rowY_[r] - fixedHeight_, bottom = rowY_[r + 1] - fixedHeight_;
        const int h = viewport()->height() - fixedHeight_;
        auto* sb = verticalScrollBar();
        if (top < sb->value()) sb->setValue(top);
        if (bottom > sb->value() + h) sb->setValue(bottom - h);
    }
    if (c > fixedCols_ && c < static_cast<int>(colX_.size()) - 1) {
        const int left = colX_[c] - fixedWidth_, right = colX_[c + 1] - fixedWidth_;
        const int w = viewport()->width() - fixedWidth_;
        auto* sb = horizontalScrollBar();
        if (left < sb->value()) sb->setValue(left);
        if (right > sb->value() + w) sb->setValue(right - w);
    }
    viewport()->update();
}

// Entry r of an edge list is where row r starts and entry r + 1 where it ends, so rows 0 to n need
// n + 2 entries. A hidden row takes no space and has two equal edges: heights 20, hidden, 30 give
// 0, 20, 20, 50.
void GridView::relayout() {
    const Sheet& s = grid_->sheet();
    const int n = s.rowCount(), m = s.colCount();
    rowY_.assign(static_cast<std::size_t>(n) + 2, 0);
    for (int r = 0; r <= n; ++r) rowY_[r + 1] = rowY_[r] + (s.rowShown(r) ? s.rowHeight(r) : 0);
    colX_.assign(static_cast<std::size_t>(m) + 2, 0);
    for (int c = 0; c <= m; ++c) colX_[c + 1] = colX_[c] + (s.colShown(c) ? s.colWidth(c) : 0);
    // Frozen counts larger than the sheet are cut to it, so that the index fixedRows_ + 1 below
    // stays inside the list.
    fixedRows_ = std::min(s.frozenRows(), n);
    fixedCols_ = std::min(s.frozenCols(), m);
    fixedHeight_ = rowY_[fixedRows_ + 1];
    fixedWidth_ = colX_[fixedCols_ + 1];
    const int bodyH = rowY_.back() - fixedHeight_, bodyW = colX_.back() - fixedWidth_;
    const int viewH = std::max(0, viewport()->height() - fixedHeight_);
    const int viewW = std::max(0, viewport()->width() - fixedWidth_);
    // The range is the part of the body that does not fit: a body 500 high in a view of 300
    // scrolls from 0 to 200, and one that fits gets the range 0 to 0.
    verticalScrollBar()->setRange(0, std::max(0, bodyH - viewH));
    verticalScrollBar()->setPageStep(std::max(1, viewH));
    verticalScrollBar()->setSingleStep(std::max(1, s.defaultRowHeight()));
    horizontalScrollBar()->setRange(0, std::max(0, bodyW - viewW));
    horizontalScrollBar()->setPageStep(std::max(1, viewW));
    horizontalScrollBar()->setSingleStep(16);
    if (editor_ && (editRow_ > n || editCol_ > m)) cancelEdit();
}

// Rows up to fixedRows_ ignore the scroll bar. A scrolled row can get a position above the
// viewport or behind the fixed rows.
int GridView::rowTop(int r) const {
    return r <= fixedRows_ ? rowY_[r] : rowY_[r] - verticalScrollBar()->value();
}

int GridView::colLeft(int c) const {
    return c <= fixedCols_ ? colX_[c] : colX_[c] - horizontalScrollBar()->value();
}

// Gives an empty rectangle for an invalid or hidden cell. A cell that is merely scrolled away
// keeps its size, with coordinates outside the visible body. Spans are not considered: the result
// covers this one cell, and paintEvent unites the corners of a span itself.
QRect GridView::cellRect(int row, int col) const {
    const Sheet& s = grid_->sheet();
    if (!s.valid(row, col) || !s.rowShown(row) || !s.colShown(col)) return {};
    return QRect(colLeft(col), rowTop(row), s.colWidth(col), s.rowHeight(row));
}

QRect GridView::pickerButtonRect(int row, int col) const {
    const QRect r = cellRect(row, col);
    if (r.isEmpty()) return {};
    // The button takes at most half of a narrow cell: 16 pixels in a cell 80 wide, 12 in one 24
    // wide.
    const int w = std::min(16, r.width() / 2);
    // QRect::right() is the last pixel inside the rectangle, hence the + 1 that makes the button
    // end flush with the cell.
    return QRect(r.right() - w + 1, r.top(), w, r.height());
}

// Looks up the row and the column separately with the same search, then maps a cell inside a span
// to the span's first cell. Callers therefore select and edit the cell at r1, c1 wherever in the
// span the user clicked.
std::pair<int, int> GridView::cellAt(const QPoint& pos) const {
    const Sheet& s = grid_->sheet();
    auto find = [](const std::vector<int>& edges, int fixed, int fixedEdge, int offset, int v, int count) {
        // Fixed part first, then the scrolled part.
        if (v < fixedEdge) {
            // The end edge is excluded, so a hidden row, whose edges are equal, cannot match.
            for (int i = 0; i <= fixed; ++i)
                if (v >= edges[i] && v < edges[i + 1]) return i;
            return -1;
        }
        // Adding the scroll offset turns the viewport position into a content position. With edges
        // 0, 20, 40, 60, one fixed row and offset 15, a click at 30 is content 45; the first edge
        // beyond it is 60 at index 3, so the row is 2.
        const int content = v + offset;
        auto it = std::upper_bound(edges.begin() + fixed + 1, edges.end(), content);
        int i = static_cast<int>(it - edges.begin()) - 1;
        while (i > fixed && i <= count && edges[i] == edges[i + 1]) --i;  // skip hidden
        // A point past the last edge gives an index of count + 1 and is refused here, as is one
        // that falls back into the fixed part.
        return (i > fixed && i <= count && content < edges[i + 1]) ? i : -1;
    };
    const int r = find(rowY_, fixedRows_, fixedHeight_, verticalScrollBar()->value(), pos.y(), s.rowCount());
    const int c = find(colX_, fixedCols_, fixedWidth_, horizontalScrollBar()->value(), pos.x(), s.colCount());
    if (r < 0 || c < 0) return {-1, -1};
    if (const Span* sp = s.spanAt(r, c)) return {sp->r1, sp->c1};
    return {r, c};
}

void GridView::resizeEvent(QResizeEvent* e) {
    QAbstractScrollArea::resizeEvent(e);
    relayout();
}

void GridView::scrollContentsBy(int, int) {
    // The editor gets its geometry once, when it opens, and would stay behind over another cell,
    // so the edit is committed before the view moves.
    if (editor_) commitEdit();
    viewport()->update();
}

void GridView::paintEvent(QPaintEvent*) {
    QPainter p(viewport());
    const Sheet& s = grid_->sheet();
    const int W = viewport()->width(), H = viewport()->height();
    const int sy = verticalScrollBar()->value(), sx = horizontalScrollBar()->value();

    // Collects the slots that touch the stretch from start to extent, with their viewport
    // positions. The body passes the end of the fixed part as start, the fixed part passes 0 and
    // no offset.
    auto visible = [](const std::vector<int>& edges, const Sheet& sh, bool rows, int from, int to, int offset,
                      int start, int extent) {
        std::vector<Slot> out;
        for (int i = from; i <= to; ++i) {
            const int size = edges[i + 1] - edges[i];
            if (size <= 0) continue;
            const int pos = edges[i] - offset;
            // A slot partly behind the fixed part is kept, with a position before start. The clip
            // of its region cuts off the covered piece.
            if (pos + size < start) continue;
            // Edges do not decrease, so nothing after this slot can be visible.
            if (pos > extent) break;
            out.push_back({i, static_cast<double>(pos), static_cast<double>(size)});
        }
        (void)sh;
        (void)rows;
        return out;
    };
    const auto fixedRows = visible(rowY_, s, true, 0, fixedRows_, 0, 0, H);
    const auto bodyRows = visible(rowY_, s, true, fixedRows_ + 1, s.rowCount(), sy, fixedHeight_, H);
    const auto fixedCols = visible(colX_, s, false, 0, fixedCols_, 0, 0, W);
    const auto bodyCols = visible(colX_, s, false, fixedCols_ + 1, s.colCount(), sx, fixedWidth_, W);

    // Heading strips look like buttons unless the program coloured them.
    const QColor heading(0xEC, 0xEC, 0xEC);
    // The strips go down before the cells, so whatever the cell painter draws there covers them.
    // They run across the whole viewport, past the last row and column.
    if (s.rowShown(0)) p.fillRect(QRect(0, 0, W, s.rowHeight(0)), heading);
    if (s.colShown(0)) p.fillRect(QRect(0, 0, s.colWidth(0), H), heading);

    CellPainter painter(s);
    // Holds references to the slot lists above, which therefore have to outlive the regions.
    struct Region {
        const std::vector<Slot>& rows;
        const std::vector<Slot>& cols;
        QRect clip;
    };
    // The viewport is split into four parts: the scrolling body, the fixed rows, the fixed columns
    // and their shared corner. Each is painted under its own clip, so a half-scrolled cell cannot
    // spill over the frozen ones.
    const Region regions[] = {
        {bodyRows, bodyCols, QRect(fixedWidth_, fixedHeight_, W - fixedWidth_, H - fixedHeight_)},
        {fixedRows, bodyCols, QRect(fixedWidth_, 0, W - fixedWidth_, fixedHeight_)},
        {bodyRows, fixedCols, QRect(0, fixedHeight_, fixedWidth_, H - fixedHeight_)},
        {fixedRows, fixedCols, QRect(0, 0, fixedWidth_, fixedHeight_)},
    };
    for (const Region& rg : regions) {
        if (rg.clip.isEmpty() || rg.rows.empty() || rg.cols.empty()) continue;
        p.save();
        p.setClipRect(rg.clip);
        painter.paint(p, rg.rows, rg.cols, true);
        p.restore();
    }

    // Picker buttons and list arrows of the rows on screen.
    auto decorate = [&](const std::vector<Slot>& rows, const std::vector<Slot>& cols) {
        for (const Slot& rs : rows) {
            // Row 0 and column 0 are headings and get no buttons.
            if (rs.index < 1) continue;
            for (const Slot& cs : cols) {
                if (cs.index < 1) continue;
                const int kind = s.style(rs.index, cs.index).kind;
                if (kind != KindPicker && kind != KindList) continue;
                // The same rectangle is tested in mousePressEvent, so the drawn button and the
                // area that reacts to a click agree.
                const QRect b = pickerButtonRect(rs.index, cs.index);
                if (b.isEmpty()) continue;
                p.fillRect(b.adjusted(1, 1, -1, -1), palette().button());
                p.setPen(palette().buttonText().color());
                p.drawText(b, Qt::AlignCenter,
                           kind == KindPicker ? QStringLiteral("...") : QStringLiteral("v"));
            }
        }
    };
    decorate(bodyRows, bodyCols);
    decorate(fixedRows, bodyCols);

    const int cr = grid_->GetCurrentRow(), cc = grid_->currentCol();
    if (cr >= 1 && cr <= s.rowCount()) {
        // The marks of a scrolled cell stay out of the fixed rows and columns.
        const int top = cr > fixedRows_ ? fixedHeight_ : 0;
        const int left = cc > fixedCols_ ? fixedWidth_ : 0;
        p.setClipRect(QRect(left, top, W - left, H - top));
        if (grid_->optionValue(19) != 0) {
            const QRect row(0, rowTop(cr), W, s.rowHeight(cr));
            // Drawn over the finished cells, so the tint is mostly transparent (alpha 0x30 of
            // 0xFF, about a fifth) and leaves their text readable.
            p.fillRect(row, QColor(0x33, 0x66, 0xCC, 0x30));
        }
        if (cc >= 0 && cc <= s.colCount()) {
            QRect cell = cellRect(cr, cc);
            // When the current cell lies in a span, the outline goes around the whole span, from
            // its first to its last cell.
            if (const Span* sp = s.spanAt(cr, cc))
                cell = cellRect(sp->r1, sp->c1).united(cellRect(sp->r2, sp->c2));
            p.setPen(QPen(QColor(0x20, 0x40, 0x90), 2));
            p.setBrush(Qt::NoBrush);
            // A pen 2 pixels wide is centred on its line, so the outline is moved in by one pixel
            // to stay within the cell.
            p.drawRect(cell.adjusted(1, 1, -1, -1));
        }
    }
}

bool GridView::editable(int row, int col) const {
    const Sheet& s = grid_->sheet();
    // The order matters: the style is looked up after the position has proved valid. Headings in
    // row 0 and column 0 are not editable.
    return row >= 1 && col >= 1 && s.valid(row, col) && !s.style(row, col).locked;
}

void GridView::toggleTick(int row, int col) {
    if (!editable(row, col)) return;
    const QString now = grid_->sheet().valueText(row, col);
    // Whatever is not "1", an empty cell included, counts as unticked and becomes "1". The last
    // argument is the one commitEdit passes as true for a choice from a list.
    grid_->userEdit(row, col, now == u"1" ? QStringLiteral("0") : QStringLiteral("1"), true);
}

void GridView::moveCurrent(int dRow, int dCol) {
    const Sheet& s = grid_->sheet();
    int r = grid_->GetCurrentRow(), c = grid_->currentCol();
    // Row 0 is the heading, so a current row below 1 counts as row 1 before the step is taken.
    if (r < 1) r = 1, c = std::max(c, 1);
    // Walks on in the given direction past hidden rows or columns and stays put when no shown one
    // is left: from row 4 with rows 5 and 6 hidden, down leads to row 7.
    auto step = [](int v, int d, int lo, int hi, auto shown) {
        int x = v + d;
        while (x >= lo && x <= hi && !shown(x)) x += d;
        return (x < lo || x > hi) ? v : x;
    };
    if (dRow) r = step(r, dRow, 1, s.rowCount(), [&s](int x) { return s.rowShown(x); });
    if (dCol) c = step(c, dCol, 1, s.colCount(), [&s](int x) { return s.colShown(x); });
    grid_->SetCurrentCell(r, c);
}

void GridView::mousePressEvent(QMouseEvent* e) {
    // The open edit is written before the click moves the current cell.
    if (editor_) commitEdit();
    setFocus(Qt::MouseFocusReason);
    const auto [r, c] = cellAt(e->position().toPoint());
    if (r < 1 || c < 0) return;
    grid_->SetCurrentCell(r, c);
    // Other mouse buttons have moved the current cell by now, so the context menu's commands find
    // the clicked cell selected. A click in column 0 selects and does nothing more.
    if (e->button() != Qt::LeftButton || c < 1) return;
    const Sheet& s = grid_->sheet();
    if (s.isTickBox(r, c)) {
        toggleTick(r, c);
        return;
    }
    const int kind = s.style(r, c).kind;
    // A click beside the button just selects the cell. A picker reports its button for a locked
    // cell too, while a list opens for an editable one. beginEdit takes no position and relies on
    // SetCurrentCell having been called above.
    if ((kind == KindPicker || kind == KindList) &&
        pickerButtonRect(r, c).contains(e->position().toPoint())) {
        if (kind == KindPicker)
            emit grid_->pickerButtonClicked(r, c, s.cell(r, c).text);
        else if (editable(r, c))
            beginEdit();
    }
}

void GridView::mouseDoubleClickEvent(QMouseEvent* e) {
    const auto [r, c] = cellAt(e->position().toPoint());
    // Qt delivers the second press of a double click here and not to mousePressEvent, so a quick
    // double click on a tick box toggles it once.
    if (r < 1 || c < 1 || grid_->sheet().isTickBox(r, c)) return;
    grid_->SetCurrentCell(r, c);
    beginEdit();
}

// Opens an editor over the current cell: a combo box for a list cell whose column has items,
// otherwise a line edit. A text in `typed` replaces the cell's content, and an empty one starts
// from what the cell holds. Locked cells, tick boxes and pictures are passed over silently.
void GridView::beginEdit(const QString& typed) {
    const int r = grid_->GetCurrentRow(), c = grid_->currentCol();
    const Sheet& s = grid_->sheet();
    if (!editable(r, c) || s.isTickBox(r, c) || s.style(r, c).kind == KindPicture) return;
    // This has to come before editRow_ and editCol_ are overwritten, or the old text would go to
    // the new cell.
    if (editor_) commitEdit();
    editRow_ = r;
    editCol_ = c;
    editOriginal_ = s.cell(r, c).text;
    const QRect rect = cellRect(r, c);
    if (s.style(r, c).kind == KindList && s.col(c).list) {
        auto* box = new QComboBox(viewport());
        int current = -1;
        for (const auto& [code, text] : *s.col(c).list) {
            box->addItem(text, code);
            // The cell stores the code while the box shows the text. A cell whose code is not in
            // the list leaves the box without a selection, and commitEdit then keeps the original.
            if (code == editOriginal_) current = box->count() - 1;
        }
        box->setCurrentIndex(current);
        // The activated signal comes even when the user picks the item already set, so that choice
        // closes the editor too.
        connect(box, &QComboBox::activated, this, [this](int) { commitEdit(); });
        editor_ = box;
    } else {
        auto* line = new QLineEdit(viewport());
        line->setFrame(false);
        line->setText(typed.isEmpty() ? editOriginal_ : typed);
        const int type = s.col(c).type;
        // The patterns limit which characters can be typed. An empty text matches the three of
        // them, so a cell can be cleared, and the decimal separator accepted here is the point.
        if (type == TypeInteger)
            line->setValidator(
                new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9]*")), line));
        else if (type == TypeDecimal)
            line->setValidator(new QRegularExpressionValidator(
                QRegularExpression(QStringLiteral(R"(-?[0-9]*(\.[0-9]*)?)")), line));
        else if (type == TypeDate)
            line->setValidator(new QRegularExpressionValidator(
                QRegularExpression(QStringLiteral(R"([0-9.\-/]{0,10})")), line));
        // Enter also raises editingFinished below. Whichever comes second finds editor_ already
        // null and returns at once.
        connect(line, &QLineEdit::returnPressed, this, [this] {
            commitEdit();
            setFocus();
        });
        connect(line, &QLineEdit::editingFinished, this, [this] { commitEdit(); });
        editor_ = line;
    }
    editor_->setGeometry(rect);
    editor_->show();
    editor_->setFocus();
    // The popup is opened after the box has its geometry and is visible, so that it drops down in
    // the right place.
    if (auto* box = qobject_cast<QComboBox*>(editor_.data())) box->showPopup();
}

void GridView::commitEdit() {
    if (!editor_) return;
    QPointer<QWidget> ed = editor_;
    // Cleared before the widget is hidden: hiding takes the focus away, which raises
    // editingFinished and calls this method again. That inner call then ends at the first check.
    editor_ = nullptr;
    QString text;
    bool byClick = false;
    if (auto* box = qobject_cast<QComboBox*>(ed.data())) {
        text = box->currentIndex() >= 0 ? box->currentData().toString() : editOriginal_;
        byClick = true;
    } else if (auto* line = qobject_cast<QLineEdit*>(ed.data())) {
        text = line->text();
    }
    ed->hide();
    // The call may come from one of the editor's own signals, so its deletion waits for the event
    // loop.
    ed->deleteLater();
    // The position is copied and reset before the grid is told, so code that reacts to the edit
    // can open another editor without its position being wiped afterwards.
    const int r = editRow_, c = editCol_;
    editRow_ = editCol_ = -1;
    // An unchanged text causes neither a write nor an afterEdit signal.
    if (text != editOriginal_) {
        grid_->userEdit(r, c, text, byClick);
        emit grid_->afterEdit(r, c);
    }
    viewport()->update();
}

void GridView::cancelEdit() {
    if (!editor_) return;
    editor_->hide();
    editor_->deleteLater();
    editor_ = nullptr;
    editRow_ = editCol_ = -1;
    viewport()->update();
}

void GridView::keyPressEvent(QKeyEvent* e) {
    // The window sees every key first (its function keys and Enter).
    emit grid_->keyDown(e->key());
    if (e->key() == Qt::Key_S && (e->modifiers() & Qt::ControlModifier)) {
        transferTo();
        return;
    }
    // Read after keyDown has been sent, since a receiver may have moved the current cell.
    const int r = grid_->GetCurrentRow(), c = grid_->currentCol();
    switch (e->key()) {
        case Qt::Key_Up:
            moveCurrent(-1, 0);
            return;
        case Qt::Key_Down:
            moveCurrent(1, 0);
            return;
        case Qt::Key_Left:
            moveCurrent(0, -1);
            return;
        case Qt::Key_Right:
            moveCurrent(0, 1);
            return;
        case Qt::Key_F2:
            beginEdit();
            return;
        case Qt::Key_Escape:
            cancelEdit();
            return;
        case Qt::Key_Space:
            // Outside a tick box Space is treated as a typed character and opens the editor below.
            if (r >= 1 && c >= 1 && grid_->sheet().isTickBox(r, c)) {
                toggleTick(r, c);
                return;
            }
            break;
        default:
            break;
    }
    const QString t = e->text();
    // A printable character starts an edit with itself as the new text, while Ctrl and Alt
    // combinations go on to the base class. On a cell that cannot be edited the key ends here
    // without effect.
    if (!t.isEmpty() && t[0].isPrint() && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        beginEdit(t);
        return;
    }
    QAbstractScrollArea::keyPressEvent(e);
}

QMenu* GridView::buildContextMenu(QWidget* parent) {
    auto* menu = new QMenu(parent);
    menu->addAction(QStringLiteral("Previzualizare si tiparire..."), grid_,
                    [this] { grid_->PrintPreview(); });
    menu->addAction(QStringLiteral("Export PDF..."), this, [this] {
        const QString path = widgets::ChooseSaveFile(this, widgets::FileKind::Lists, QStringLiteral("Export PDF"),
                                                     QString(), QStringLiteral("PDF (*.pdf)"));
        if (!path.isEmpty()) grid_->WritePdf(path);
    });
    QAction* transfer = menu->addAction(QStringLiteral("Transfer to"), this, [this] { transferTo(); });
    // Whether a command is enabled is asked while the menu is built, so contextMenuEvent builds a
    // new menu for each request.
    transfer->setEnabled(grid_->commandEnabled(CommandTransfer));
    menu->addSeparator();
    const struct {
        int command;
        const char* caption;
    } editing[] = {
        {CommandInsertRow, "Inserare rand"}, {CommandDeleteRow, "Stergere rand"}, {CommandPaste, "Lipire"}};
    for (const auto& item : editing) {
        // Copied so that the lambda owns its number; the list it comes from is gone when the
        // action is triggered.
        const int command = item.command;
        QAction* a = menu->addAction(QString::fromLatin1(item.caption), this,
                                     [this, command] { grid_->runUserCommand(command); });
        a->setEnabled(grid_->commandEnabled(command));
    }
    return menu;
}

void GridView::contextMenuEvent(QContextMenuEvent* e) {
    QMenu* menu = buildContextMenu(this);
    // popup returns at once, so the menu has to delete itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(e->globalPos());
}

void GridView::transferTo() {
    // Ctrl+S comes here without the menu, so the command is checked again.
    if (!grid_->commandEnabled(CommandTransfer)) return;
    QString filter;
    const QString path = widgets::ChooseSaveFile(this, widgets::FileKind::Lists, QStringLiteral("Transfer to"),
                                                 QString(), QStringLiteral("Excel (*.xlsx);;CSV (*.csv)"), &filter);
    if (path.isEmpty()) return;
    // The name's ending, in any case of letters, or the chosen filter selects CSV. Otherwise a
    // workbook is written and a missing ending is added: "list" becomes "list.xlsx".
    const bool csv = path.endsWith(u".csv", Qt::CaseInsensitive) || filter.startsWith(u"CSV");
    QString file = path;
    if (!csv && !file.endsWith(u".xlsx", Qt::CaseInsensitive)) file += QStringLiteral(".xlsx");
    const bool ok = csv ? grid_->WriteCsv(file) : grid_->WriteXlsx(file);
    if (!ok)
        widgets::showMessage(this, QStringLiteral("Fisierul nu a putut fi scris:\r\r%1").arg(file), QStringLiteral("Corvalt"),
                             widgets::MessageIcon::Exclamation);
}

}  // namespace corvalt::print

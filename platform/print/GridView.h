// The on-screen side of the grid: draws the sheet with the same cell painter
// as the pages, keeps the heading row, the frozen rows and the frozen columns
// in place while the rest scrolls, and turns the user's clicks and keys into
// edits and events: tick boxes toggle "1"/"0", list cells open their items,
// picker cells show a button, editable cells take typing, Ctrl+S and the
// context menu's "Transfer to" save a spreadsheet.
#pragma once

#include <QAbstractScrollArea>
#include <QPointer>

#include <vector>

class QMenu;

namespace corvalt::print {

class TabulorGrid;

class GridView : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit GridView(TabulorGrid* grid);

    void contentChanged();
    void currentMoved();

    // Geometry in viewport coordinates; an empty rectangle when not on screen.
    QRect cellRect(int row, int col) const;
    QRect pickerButtonRect(int row, int col) const;
    // The cell under a viewport point: {row, col}, -1 when none.
    std::pair<int, int> cellAt(const QPoint& pos) const;

    bool editing() const { return editor_ != nullptr; }
    QWidget* editor() const { return editor_; }
    void beginEdit(const QString& typed = {});
    void commitEdit();
    void cancelEdit();

    // The context menu as the user would get it (owned by the caller).
    QMenu* buildContextMenu(QWidget* parent);
    void transferTo();

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    void relayout();
    int rowTop(int r) const;   // viewport y
    int colLeft(int c) const;  // viewport x
    void moveCurrent(int dRow, int dCol);
    void toggleTick(int row, int col);
    bool editable(int row, int col) const;

    TabulorGrid* grid_;
    std::vector<int> rowY_;  // content positions, one more than the rows
    std::vector<int> colX_;
    int fixedRows_ = 0;  // rows 0..fixedRows_ stay in place
    int fixedCols_ = 0;
    int fixedHeight_ = 0;
    int fixedWidth_ = 0;
    QPointer<QWidget> editor_;
    int editRow_ = -1, editCol_ = -1;
    QString editOriginal_;
};

}  // namespace corvalt::print

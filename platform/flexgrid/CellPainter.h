// Paints the grid's cells in view: each cell's background, picture and text,
// its grid lines (flat, inset or raised), and the focus rectangle of the
// active cell.
#pragma once

#include <QFont>
#include <QPainter>
#include <QPixmap>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/flexgrid/CellStore.h"
#include "platform/flexgrid/ViewGeometry.h"

namespace corvalt::flexgrid {

// Grid lines: none, flat, inset, raised.
enum FlexGridLines : int16_t { flexGridNone = 0, flexGridFlat = 1, flexGridInset = 2, flexGridRaised = 3 };

class CellPainter {
public:
    // The margin, in pixels, left and right of a cell's text.
    static constexpr int TextPad = 3;

    // What a cell shows.
    struct Shown {
        QString text;
        QPixmap picture;
        int16_t pictureAlignment = flexAlignLeftCenter;
        OleColor back = 0;
        OleColor fore = 0;
        bool underline = false;
        int16_t alignment = flexAlignGeneral;  // general: numbers right, other texts left
    };
    struct Lines {
        int16_t style;
        OleColor color;
    };
    using Look = std::function<Shown(int32_t r, int32_t c, bool fixed)>;

    CellPainter(QPainter& painter, const QFont& font, Lines lines, Lines fixedLines);

    // The cells where the rows and the columns cross; a cell is fixed in the first
    // `fixedRows` rows or `fixedCols` columns.
    void paintCells(const std::vector<ViewGeometry::Span>& rows, const std::vector<ViewGeometry::Span>& cols,
                    int32_t fixedRows, int32_t fixedCols, const Look& look);
    // The focus rectangle inside a cell: 1 dotted, 2 heavy.
    void paintFocus(const QRect& cell, OleColor color, int16_t focusRect);

private:
    void paintCell(const QRect& rect, const Shown& cell, bool fixed);

    QPainter& p_;
    QFont baseFont_;
    QFont underlined_;
    Lines lines_;
    Lines fixedLines_;
};

}  // namespace corvalt::flexgrid

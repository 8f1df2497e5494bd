// The cells of the grid: per row its cells (texts and formats), its height as
// set and its 32-bit value; per column its width as set and its alignment; and
// the source of the rows whose cells are computed when they are drawn or read.
#pragma once

#include <QPixmap>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/widgets/OleColor.h"

namespace corvalt::flexgrid {

using widgets::OleColor;

// Alignment of texts and pictures in a cell.
enum FlexAlignment : int16_t {
    flexAlignLeftTop = 0,
    flexAlignLeftCenter = 1,
    flexAlignLeftBottom = 2,
    flexAlignCenterTop = 3,
    flexAlignCenterCenter = 4,
    flexAlignCenterBottom = 5,
    flexAlignRightTop = 6,
    flexAlignRightCenter = 7,
    flexAlignRightBottom = 8,
    flexAlignGeneral = 9,  // numbers right, other texts left
};

class CellStore {
public:
    enum SourcedPart : int16_t { sourceNone = 0, sourceText = 1, sourcePicture = 2 };
    struct SourcedContent {
        QString text;
        QPixmap picture;
        int16_t pictureAlignment = flexAlignLeftCenter;
    };
    using CellSource = std::function<SourcedPart(int32_t r, int32_t c, SourcedContent* content)>;

    struct CellFormat {
        std::optional<OleColor> fore;
        std::optional<OleColor> back;
        bool underline = false;
        QPixmap picture;
        int16_t pictureAlignment = flexAlignLeftCenter;
        int16_t alignment = -1;  // -1: the column's
    };
    struct Cell {
        QString text;
        std::unique_ptr<CellFormat> format;
        // In a sourced row: the text or the picture was set by code and is kept.
        bool ownText = false;
        bool ownPicture = false;
    };
    struct RowStore {
        std::vector<Cell> cells;  // may be shorter than Cols: missing cells are empty
        int32_t height = -1;
        int32_t data = 0;
        bool sourced = false;
    };
    struct ColStore {
        int32_t width = -1;
        int16_t alignment = flexAlignGeneral;
    };

    std::vector<RowStore> rows;
    std::vector<ColStore> columns;
    int32_t cols = 0;
    CellSource source;

    int32_t rowCount() const { return int32_t(rows.size()); }
    // Error 381 outside the grid.
    void checkCell(int32_t r, int32_t c) const;
    // The cell as stored; null for an empty one.
    const Cell* find(int32_t r, int32_t c) const;
    // The cell, made when missing; error 381 outside the grid.
    Cell& at(int32_t r, int32_t c);
    CellFormat& formatAt(int32_t r, int32_t c);
    // Changes the number of columns; cells beyond the last are dropped.
    void setCols(int32_t n);
    // Marks a row as computed by the source; what was set in its provided parts is
    // dropped. False when the row held no cells.
    bool markSourced(int32_t r);
    // The part of a cell the source gives now (sourceNone when the cell keeps its own),
    // with its content filled when asked for.
    SourcedPart sourcedPart(int32_t r, int32_t c, SourcedContent* content) const;
    // Copies the source's content into a cell about to be set by code.
    void takeOwnership(int32_t r, int32_t c, SourcedPart part);
};

}  // namespace corvalt::flexgrid

// The grid a combo box drops down in its grid mode: the interface the data grid
// of its own library fills, the factory that makes it, and its size and place
// for the records of the source.
#pragma once

#include <QPoint>
#include <QRectF>
#include <QSize>
#include <QWidget>

#include <functional>
#include <memory>

#include "data/DBRecordset.h"
#include "data/IRecordsetSupport.h"
#include "platform/widgets/OleColor.h"

namespace fernholt {

// What the combo box needs of its drop-down grid.
class ComboDropDownGrid {
public:
    virtual ~ComboDropDownGrid();
    virtual QWidget* widget() = 0;
    // The grid builds its columns from the source's fields.
    virtual void setDBDataSource(const std::shared_ptr<stravon::DBRecordset>& source) = 0;
    virtual int ColumnCount() const = 0;
    // Twips; -1 for a column of the default width.
    virtual int ColumnWidth(int index) const = 0;
    virtual void setHeaderHeight(int twips) = 0;
    virtual void setAutoSizeColumn(int index) = 0;
    virtual void setBackColor(corvalt::widgets::OleColor c) = 0;
    // Called by the grid on a double click.
    std::function<void()> onDblClick;
};
using DropDownGridFactory = std::function<std::unique_ptr<ComboDropDownGrid>(QWidget* parent)>;
// Installs the grid the combo boxes create for their grid drop-down; returns the previous factory.
DropDownGridFactory setDropDownGridFactory(DropDownGridFactory factory);

// A new drop-down grid for a combo box, from the installed factory (none without
// one): a hidden window of its own above the others, owned by the control, out of
// the task bar, and never taking the keyboard from the control.
std::unique_ptr<ComboDropDownGrid> makeDropDownGrid(QWidget* owner);

// Shows the source in the grid (when there is one) and sizes it for the source's
// first records and for its columns, at least as wide as the value (`valueTwips`,
// in the control) and the button; the grid is placed at `below` (global pixels)
// plus the value's left edge. `sizeTwips` takes the size in twips before the grid is placed.
void layOutDropDownGrid(ComboDropDownGrid* grid, const std::shared_ptr<stravon::DBRecordset>& source,
                        stravon::IRecordsetSupport* support, const QRectF& valueTwips, bool border,
                        const QPoint& below, QSize& sizeTwips);

}  // namespace fernholt

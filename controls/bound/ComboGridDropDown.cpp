/*
 * Makes a combo box's drop-down grid through one replaceable factory shared by the whole program,
 * then works out its size and place in twips, converting to pixels only for the final geometry. A
 * grid made here starts hidden, and layOutDropDownGrid gives it a source and a place without
 * showing it. With no factory installed there is no grid, yet the layout still computes a size.
 */
#include "controls/bound/ComboGridDropDown.h"

#include "platform/widgets/Twips.h"

namespace fernholt {

using corvalt::widgets::pixels;

ComboDropDownGrid::~ComboDropDownGrid() = default;

namespace {

// Built on first use, so a factory can be installed even while other static objects are being
// constructed.
DropDownGridFactory& gridFactory() {
    static DropDownGridFactory f;
    return f;
}

}  // namespace

DropDownGridFactory setDropDownGridFactory(DropDownGridFactory factory) {
    DropDownGridFactory old = std::move(gridFactory());
    gridFactory() = std::move(factory);
    return old;
}

std::unique_ptr<ComboDropDownGrid> makeDropDownGrid(QWidget* owner) {
    if (!gridFactory()) return nullptr;
    std::unique_ptr<ComboDropDownGrid> grid = gridFactory()(owner);
    if (!grid) return nullptr;
    QWidget* w = grid->widget();
    w->setObjectName(QStringLiteral("dgrid"));
    w->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    w->setAttribute(Qt::WA_ShowWithoutActivating);
    w->hide();
    return grid;
}

void layOutDropDownGrid(ComboDropDownGrid* grid, const std::shared_ptr<stravon::DBRecordset>& source,
                        stravon::IRecordsetSupport* support, const QRectF& valueTwips, bool border,
                        const QPoint& below, QSize& sizeTwips) {
    double h = 240;
    double w = 0;
    int columns = 0;
    if (source) {
        if (support->RecCount() < 8 && !support->IsFetchAll()) support->RecordsRequest(8);
        if (grid) {
            // The source goes in before the columns are counted, because the grid builds them from
            // its fields.
            grid->setDBDataSource(source);
            columns = grid->ColumnCount();
            grid->setHeaderHeight(columns > 1 ? 240 : 0);
        }
        const int n = support->RecCount();
        if (n >= 1 && n <= 8)
            h = n * 240 + 45;
        else if (n >= 9)
            h = 1935;
        else
            h = 240;
    }
    // Three records give h = 3 * 240 + 45 = 765. Two columns of 1000 and -1 then make w = 1000 +
    // 300 + 350 = 1650 and h = 1009. With fewer than two columns w stays 0, so the value's width
    // decides.
    if (columns >= 2) {
        for (int i = 0; i < columns; ++i) {
            const int cw = grid->ColumnWidth(i);
            w += cw == -1 ? 300 : cw;
        }
        w += 350;
        h += 244;
    }
    const double valueW = valueTwips.width();
    if (w < valueW + 315) w = valueW + (border ? 315 : 240);
    sizeTwips = QSize(int(w), int(h));
    if (grid) {
        QWidget* g = grid->widget();
        g->setGeometry(QRect(below.x() + pixels(valueTwips.left()), below.y(), pixels(w), pixels(h)));
        grid->setAutoSizeColumn(columns - 1);
    }
}

}  // namespace fernholt

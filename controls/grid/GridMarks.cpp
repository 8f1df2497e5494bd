#include "controls/grid/GridMarks.h"

#include <algorithm>

#include "controls/grid/DBGrid.h"
#include "controls/grid/GridPart.h"
#include "platform/widgets/Keys.h"
#include "platform/widgets/UiServices.h"

namespace lattora {

namespace ole = corvalt::widgets::ole;
using corvalt::widgets::AltMask;
using corvalt::widgets::CtrlMask;
using corvalt::widgets::ShiftMask;

void GridMarks::markWithInsert(int16_t Shift) {
    if (g_.search_.searchShown()) g_.search_.HideSpeedSearch();
    const bool ctrl = (Shift & CtrlMask) != 0;
    const bool shift = (Shift & ShiftMask) != 0;
    const bool alt = (Shift & AltMask) != 0;
    if (shift && ctrl) {
        g_.InvertMark();
    } else if (shift) {
        g_.UnMarkAll();
    } else if (ctrl || alt) {
        g_.MarkAll();
    } else {
        g_.setMarked(!g_.Marked());
        if (!g_.dataSource_->Eof()) g_.dataSource_->MoveNext();
    }
}

void GridMarks::SetRowMark(bool aMark, bool aCount) {
    const int32_t col = g_.hFX_->Col();
    DBGrid::RedrawHold hold(g_);
    const int32_t row = g_.hFX_->Row();
    const int32_t data = g_.hFX_->RowData(row);
    const bool was = (data & 2) != 0;
    g_.hFX_->setRowData(row, aMark ? (data | 2) : (data & ~2));
    // The count follows real changes only, so that it always equals the marked rows.
    if (aCount && was != aMark) g_.markedCount_ += aMark ? 1 : -1;
    if (!g_.highLightCurrentRow_) {
        for (int32_t c = g_.hFX_->FixedCols(); c < g_.hFX_->Cols(); ++c) {
            g_.hFX_->setCol(c);
            g_.hFX_->setCellForeColor(aMark ? g_.foreColorMark_ : g_.foreColor_);
            g_.hFX_->setCellBackColor(aMark ? g_.backColorMark_ : g_.backColor_);
        }
    }
    g_.hFX_->setCol(col);
}

void GridMarks::SetAllMarks(bool aMark, bool aInvert) {
    gridpart::ignoringErrors([&] {
        g_.hFX_->setForeColor(corvalt::widgets::ole::GrayText);
        corvalt::widgets::processPendingEvents();
    });
    {
        DBGrid::RedrawHold hold(g_);
        gridpart::ignoringErrors([&] { g_.hFX_->setEnabled(false); });
        gridpart::ignoringErrors([&] {
            if (g_.dataSource_ && g_.dataSource_->RecCount() == -1) {
                const int32_t recNo = g_.dataSource_->RecNo();
                const int32_t top = g_.hFX_->TopRow();
                g_.dataSource_->MoveLast();
                if (recNo >= 0) g_.dataSource_->Move(recNo);
                g_.hFX_->setTopRow(top);
            }
        });
        const int32_t row = g_.hFX_->Row();
        gridpart::ignoringErrors([&] {
            g_.markedCount_ = 0;
            int32_t marked = 0;
            for (int32_t r = g_.hFX_->FixedRows(); r < g_.hFX_->Rows(); ++r) {
                g_.hFX_->setRow(r);
                // Only rows that show a record are marked: not the placeholder row of an
                // empty grid, not the hidden rows of deleted records.
                const bool markable = g_.rows_.recordShownAt(r);
                const bool was = (g_.hFX_->RowData(r) & 2) != 0;
                const bool want = aInvert ? (!was && markable) : (aMark && markable);
                if (want != was || (want && !g_.highLightCurrentRow_)) SetRowMark(want, false);
                if (want) ++marked;
            }
            g_.markedCount_ = marked;
        });
        gridpart::ignoringErrors([&] { emit g_.MarkedChanged(); });
        gridpart::ignoringErrors([&] { g_.hFX_->setRow(std::min(row, g_.hFX_->Rows() - 1)); });
        gridpart::ignoringErrors([&] { g_.hFX_->setForeColor(g_.foreColor_); });
    }
    gridpart::ignoringErrors([&] { g_.hFX_->setEnabled(true); });
    gridpart::ignoringErrors([&] { g_.hFX_->SetFocus(); });
}

}  // namespace lattora

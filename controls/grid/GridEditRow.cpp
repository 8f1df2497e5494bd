#include "controls/grid/GridEditRow.h"

#include "controls/bound/IgnoredError.h"
#include "controls/grid/CellEditor.h"
#include "controls/grid/DBGrid.h"
#include "controls/grid/GridPart.h"
#include "data/DBField.h"
#include "platform/value/Error.h"
#include "platform/widgets/Keys.h"
#include "platform/widgets/UiServices.h"

namespace lattora {

using corvalt::Value;
using stravon::DBField;
namespace vk = corvalt::widgets::vk;
using corvalt::widgets::CtrlMask;

using gridpart::truthy;

void GridEditRow::newRow() {
    auto support = g_.iRstSupport();
    if (!support) return;
    const int32_t fixedRows = g_.hFX_->FixedRows();
    g_.hFX_->setAllowUserResizing(0);
    if (support->RecCount() == 1) {
        // The first record of an empty recordset: its row, hidden so far, shows its values.
        g_.hFX_->setRow(fixedRows);
        g_.hFX_->setRowHeight(fixedRows, g_.RowTwips);
        for (const auto& column : *g_.columns_) {
            DBField* f = g_.fieldByName(column->DataField());
            if (!f) continue;
            const Value v = support->MatrixValue(0, f->index32());
            const int32_t c = column->FlexCol();
            if (f->Style() == stravon::DBFieldStyleChoice) {
                g_.hFX_->setTextMatrix(fixedRows, c, column->ChoiceText(v));
            } else if (f->Style() != stravon::DBFieldStyleRegular) {
                continue;
            } else if (f->DataType() == stravon::adBoolean) {
                g_.hFX_->setCol(c);
                g_.rows_.setBooleanPicture(v);
            } else {
                g_.hFX_->setTextMatrix(fixedRows, c, g_.rows_.cellText(v, column->FormatString()));
            }
        }
        if (!g_.handleEvents_) {
            g_.notices_.onMove(support->RecNo());
            return;
        }
    } else {
        if (!g_.handleEvents_) {
            g_.notices_.onMove(support->RecNo());
            return;
        }
        if (support->LastAddNewOffset() == -1) {
            DBGrid::RedrawHold hold(g_);
            g_.notices_.onMove(support->RecNo());
        }
    }
    gridpart::ignoringErrors([&] { g_.prevRow_ = g_.hFX_->Row(); });
    gridpart::ignoringErrors([&] {
        if (g_.recordSelector_) {
            g_.hFX_->setCol(0);
            g_.hFX_->setCellPictureAlignment(4);
            g_.hFX_->setCellPicture(g_.NewRowPicture_);
        }
    });
    gridpart::ignoringErrors([&] { g_.hFX_->setCol(g_.hFX_->FixedCols()); });
    gridpart::ignoringErrors([&] {
        if (g_.handleEvents_ && !g_.editorsLoaded_) g_.editors_.LoadEditors();
    });
    // The active cell goes onto the new row's first data column by direct calls, and
    // the cell entry opens its editor.
    const bool oneColumn = g_.hFX_->Cols() - g_.firstDataCol() == 1;
    gridpart::ignoringErrors([&] {
        g_.hFX_->setCol(g_.firstDataCol());
        g_.notices_.SetState(gridStateAddNew);
        g_.hFX_->SetFocus();
        corvalt::widgets::processPendingEvents();
        if (!oneColumn) {
            g_.hFX_->setTopRow(g_.hFX_->Row() - 1);
            g_.hFX_->setLeftCol(g_.hFX_->Col());
        }
        corvalt::widgets::processPendingEvents();
        g_.input_.cellEntry();
    });
}

void GridEditRow::editRow() {
    g_.hFX_->setAllowUserResizing(0);
    gridpart::ignoringErrors([&] {
        if (!g_.hFX_->RowIsVisible(g_.hFX_->Row())) g_.hFX_->setTopRow(g_.hFX_->Row());
    });
    gridpart::ignoringErrors([&] {
        if (g_.recordSelector_) {
            g_.hFX_->setCol(0);
            g_.hFX_->setCellPicture(g_.EditRowPicture_);
            g_.hFX_->setCol(g_.prevCol_);
        }
    });
    gridpart::ignoringErrors([&] {
        if (g_.handleEvents_ && !g_.editorsLoaded_) g_.editors_.LoadEditors();
    });
    gridpart::ignoringErrors([&] {
        g_.notices_.SetState(gridStateEdit);
        g_.input_.cellEntry();
    });
}

void GridEditRow::cancelRow() {
    // Painting resumes in RefreshCurrentRow or, at the latest, at the Ready that ends the cancel.
    if (!g_.cancelHold_) {
        g_.setRedraw(false);
        g_.cancelHold_ = true;
    }
    const auto rs = g_.dataSource_;
    // A new record appended at the end is taken out by its cancel: its row goes,
    // without asking the recordset about a record it no longer holds.
    auto support = g_.iRstSupport();
    if (g_.state_ == gridStateAddNew && support && support->LastAddNewOffset() == -1) {
        gridpart::ignoringErrors([&] { g_.rows_.RemoveNewRow(); });
        return;
    }
    if (rs->CacheUpdate()) {
        bool readable = true;
        try {
            (void)rs->State();
            (void)rs->RecordState();
        } catch (const corvalt::Error& e) {
            fernholt::LogIgnored(e, QStringLiteral("DBGrid::cancelRow"));
            readable = false;
        }
        gridpart::ignoringErrors([&] {
            if (readable)
                RefreshCurrentRow();
            else
                g_.rows_.RemoveNewRow();
        });
    } else {
        bool edited = false;
        try {
            edited = rs->RecordState() == stravon::dbRecordStateEdited;
        } catch (const corvalt::Error& e) {
            fernholt::LogIgnored(e, QStringLiteral("DBGrid::cancelRow"));
            edited = false;
        }
        gridpart::ignoringErrors([&] {
            if (edited)
                RefreshCurrentRow();
            else
                g_.rows_.RemoveNewRow();
        });
    }
}

void GridEditRow::updateCheck() {
    const auto column = g_.columns_->Item(int16_t(g_.prevCol_ - g_.firstDataCol()));
    CellEditor* ed = column->EditControl();
    if (!ed || !ed->Visible()) return;
    if (!column->CommitEditor(true)) {
        ed->SetFocus();
        if (auto support = g_.iRstSupport()) support->setUpdatePending(false);
        return;
    }
    g_.editors_.hideEditors();
}

void GridEditRow::closeEditRow(int32_t entryCol) {
    // Painting held by a cancel resumes here whatever fails below.
    struct Release {
        DBGrid& g;
        ~Release() { g.editRow_.releaseCancelHold(); }
    } release{g_};
    g_.SetStatusText(QString());
    if (g_.directEdit_) g_.hFX_->setRow(g_.prevRow_);
    g_.hFX_->setAllowUserResizing(1);
    if (g_.hFX_->rowHeightShown(g_.hFX_->FixedRows()) > 30 && g_.recordSelector_) {
        g_.hFX_->setCol(0);
        g_.hFX_->setCellPicture(g_.CurrentRowPicture_);
        g_.hFX_->setCol(entryCol);
    }
    g_.setHighLightCurrentRow(g_.highLightCurrentRow_);
    g_.notices_.SetState(gridStateReady);
    releaseCancelHold();
    if (g_.hFX_->Row() + g_.hFX_->FixedRows() == g_.hFX_->Rows())
        g_.hFX_->PerformKey(corvalt::widgets::vk::Down, corvalt::widgets::CtrlMask);
    g_.hFX_->SetFocus();
    g_.hFX_->setFocusRect(1);
}

void GridEditRow::releaseCancelHold() {
    if (!g_.cancelHold_) return;
    g_.cancelHold_ = false;
    g_.setRedraw(true);
}

void GridEditRow::RefreshCurrentRow() {
    gridpart::ignoringErrors([&] {
        if (CellEditor* ed = g_.ActiveColumn()->EditControl()) ed->setVisible(false);
    });
    const int32_t col = g_.hFX_->Col();
    gridpart::ignoringErrors([&] {
        auto support = g_.iRstSupport();
        if (!support) return;
        g_.hFX_->setCol(0);
        const int32_t row = g_.hFX_->Row();
        const int32_t r = row - g_.hFX_->FixedRows();
        for (const auto& column : *g_.columns_) {
            DBField* f = g_.fieldByName(column->DataField());
            if (!f) continue;
            const Value v = support->MatrixValue(r, f->index32());
            const int32_t c = column->FlexCol();
            if (f->Style() == stravon::DBFieldStyleChoice) {
                g_.hFX_->setTextMatrix(row, c, column->ChoiceText(v));
            } else if (f->Style() != stravon::DBFieldStyleRegular) {
                continue;
            } else if (f->DataType() == stravon::adBoolean) {
                g_.hFX_->setCol(c);
                g_.hFX_->setCellPicture(truthy(v) ? g_.CheckedPicture_ : g_.UncheckedPicture_);
            } else {
                g_.hFX_->setTextMatrix(row, c, g_.rows_.cellText(v, column->FormatString()));
            }
        }
    });
    gridpart::ignoringErrors([&] { g_.hFX_->setCol(col); });
    releaseCancelHold();
}

}  // namespace lattora

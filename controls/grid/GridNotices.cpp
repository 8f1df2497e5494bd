#include "controls/grid/GridNotices.h"

#include "controls/bound/IgnoredError.h"
#include "controls/grid/DBGrid.h"
#include "controls/grid/GridMessages.h"
#include "controls/grid/GridPart.h"
#include "data/DBField.h"
#include "platform/value/Error.h"
#include "platform/widgets/UiServices.h"

namespace lattora {

using corvalt::Value;
using stravon::DBField;
namespace ole = corvalt::widgets::ole;

using gridpart::truthy;

void GridNotices::onMove(int32_t RecNo) {
    if (RecNo < 0) return;
    const int32_t fixedRows = g_.hFX_->FixedRows();
    gridpart::ignoringErrors([&] {
        if (RecNo >= g_.hFX_->Rows() - fixedRows)
            g_.rows_.LoadRows(RecNo - g_.hFX_->Row() + g_.rows_.screenRows(), false);
    });
    bool shown = false;
    gridpart::ignoringErrors([&] {
        shown = fixedRows + RecNo < g_.hFX_->Rows() && g_.hFX_->rowHeightShown(fixedRows + RecNo) > 0;
    });
    if (!shown) return;
    const int32_t col = g_.hFX_->Col();
    gridpart::ignoringErrors([&] {
        g_.hFX_->setCol(0);
        g_.hFX_->setRow(g_.prevRow_);
        if (g_.recordSelector_) g_.hFX_->setCellPicture(QPixmap());
        if (g_.highLightCurrentRow_) {
            const bool marked = (g_.hFX_->RowData(g_.prevRow_) & 2) != 0;
            g_.rows_.paintRow(g_.hFX_->FixedCols(), marked ? g_.backColorMark_ : g_.backColor_,
                              marked ? g_.foreColorMark_ : g_.foreColor_);
        }
    });
    gridpart::ignoringErrors([&] {
        g_.hFX_->setRow(fixedRows + RecNo);
        if (g_.recordSelector_) {
            g_.hFX_->setCol(0);
            g_.hFX_->setCellPicture(g_.CurrentRowPicture_);
            if (!g_.showRowNumber_) g_.hFX_->setCellPictureAlignment(4);
        }
    });
    gridpart::ignoringErrors([&] {
        const bool marked = (g_.hFX_->RowData(g_.hFX_->Row()) & 2) != 0;
        if (g_.highLightCurrentRow_)
            g_.rows_.paintRow(g_.hFX_->FixedCols(), g_.backColorSel_, g_.foreColorSel_);
        else if (marked)
            g_.rows_.paintRow(g_.hFX_->FixedCols(), g_.backColorMark_, g_.foreColorMark_);
    });
    gridpart::ignoringErrors([&] {
        g_.hFX_->setCol(col);
        g_.prevRow_ = g_.hFX_->Row();
        if (!g_.hFX_->RowIsVisible(g_.hFX_->Row())) g_.hFX_->setTopRow(g_.hFX_->Row());
    });
}

void GridNotices::onCellChange(int32_t row, int32_t col) {
    auto support = g_.iRstSupport();
    if (!support) return;
    const Value value = support->MatrixValue(row, col);
    std::shared_ptr<Column> target;
    for (const auto& column : *g_.columns_) {
        if (column->idxField() == col) {
            target = column;
            break;
        }
    }
    if (!target) return;
    const int32_t gridRow = g_.hFX_->FixedRows() + row;
    if (gridRow >= g_.hFX_->Rows()) return;
    DBField* f = g_.fieldByIndex(col);
    if (!f) return;
    const int32_t c = target->FlexCol();
    if (f->Style() == stravon::DBFieldStyleChoice) {
        g_.hFX_->setTextMatrix(gridRow, c, target->ChoiceText(value));
    } else if (f->Style() == stravon::DBFieldStyleRegular && f->DataType() == stravon::adBoolean) {
        const int32_t oldRow = g_.hFX_->Row();
        const int32_t oldCol = g_.hFX_->Col();
        g_.hFX_->setRow(gridRow);
        g_.hFX_->setCol(c);
        g_.hFX_->setCellPicture(truthy(support->MatrixValue(row, col)) ? g_.CheckedPicture_
                                                                       : g_.UncheckedPicture_);
        g_.hFX_->setRow(oldRow);
        g_.hFX_->setCol(oldCol);
    } else {
        try {
            g_.hFX_->setTextMatrix(gridRow, c, g_.rows_.cellText(value, target->FormatString()));
        } catch (const corvalt::Error& e) {
            fernholt::LogIgnored(e, QStringLiteral("DBGrid::onCellChange"));
            gridpart::ignoringErrors([&] { g_.hFX_->setTextMatrix(gridRow, c, value.toText()); });
        }
    }
}

void GridNotices::onBeforeDelete(bool& Cancel) {
    const int32_t col = g_.hFX_->Col();
    if (g_.search_.searchShown()) g_.search_.HideSpeedSearch();
    if (!g_.handleEvents_) return;
    const bool en = g_.english();
    const QString question = !g_.confirmDeleteMsg_.isEmpty() ? g_.confirmDeleteMsg_
                             : en                            ? QStringLiteral("Delete current record ?")
                                  : QStringLiteral("Confirmari stergerea articolului curent ? ");
    {
        DBGrid::RedrawHold hold(g_);
        for (int32_t c = g_.firstDataCol(); c < g_.hFX_->Cols(); ++c) {
            g_.hFX_->setCol(c);
            g_.hFX_->setCellFontUnderline(true);
            if (!g_.highLightCurrentRow_) g_.hFX_->setCellForeColor(corvalt::widgets::ole::Red);
        }
        if (!g_.hFX_->RowIsVisible(g_.hFX_->Row())) g_.hFX_->setTopRow(g_.hFX_->Row());
    }
    if (!askQuestion(&g_, question, en ? QStringLiteral("Atention") : QStringLiteral("Atentie"),
                     QuestionButtons::YesNoDefaultNo))
        Cancel = true;
    DBGrid::RedrawHold hold(g_);
    for (int32_t c = g_.firstDataCol(); c < g_.hFX_->Cols(); ++c) {
        g_.hFX_->setCol(c);
        if (g_.hFX_->CellType() == 1)
            g_.hFX_->setCellForeColor(g_.hFX_->ForeColorFixed());
        else if (!g_.highLightCurrentRow_)
            g_.hFX_->setCellForeColor(g_.foreColor_);
        g_.hFX_->setCellFontUnderline(false);
    }
    g_.hFX_->setCol(col);
}

void GridNotices::onAfterDelete(int32_t aRecNo) {
    const int32_t col = g_.hFX_->Col();
    DBGrid::RedrawHold hold(g_);
    g_.hFX_->setRow(g_.hFX_->FixedRows() + aRecNo);
    for (int32_t c = 0; c < g_.hFX_->Cols(); ++c) {
        g_.hFX_->setCol(c);
        g_.hFX_->setCellForeColor(g_.foreColor_);
        g_.hFX_->setCellFontUnderline(false);
        g_.hFX_->setCellPicture(QPixmap());
    }
    g_.hFX_->setRowHeight(g_.hFX_->Row(), 0);
    g_.hFX_->setCol(col);
    if (g_.showRowNumber_) g_.rows_.RenumberRows(g_.hFX_->FixedRows());
}

void GridNotices::onPostError(int32_t aRecNo, int16_t ActionType, int32_t ErrNumber,
                              const QString& ErrDescription, bool& RaiseError) {
    QString action;
    if (ActionType >= -1 && ActionType <= 2) {
        const bool en = g_.english();
        switch (ActionType) {
            case -1:
                action = en ? QStringLiteral("Update error") : QStringLiteral("Eroare la update.");
                break;
            case 0:
                action = en ? QStringLiteral("Delete operation fail") : QStringLiteral("Eroare la stergere.");
                break;
            case 1:
                action = en ? QStringLiteral("Error on add new curent record")
                            : QStringLiteral("Eroare la adaugarea articolului curent");
                break;
            default:
                action = en ? QStringLiteral("Error on save current record")
                            : QStringLiteral("Eroare la salvarea articolului curent");
                break;
        }
    }
    if (ActionType == 0 && g_.hFX_->FixedRows() + aRecNo < g_.hFX_->Rows())
        g_.hFX_->setRowHeight(g_.hFX_->FixedRows() + aRecNo, g_.RowTwips);
    DBGrid::RedrawHold hold(g_);
    onMove(aRecNo);
    if (g_.handleEvents_) {
        PaintErrorRow(true);
        g_.setRedraw(true);
        corvalt::widgets::showMessage(&g_,
                                      action + QStringLiteral("\r\n[") + QString::number(ErrNumber) +
                                          QStringLiteral("] ") + ErrDescription,
                                      QString(), corvalt::widgets::MessageIcon::Critical);
        g_.setRedraw(false);
        PaintErrorRow(false);
        RaiseError = false;
        // The error is not raised to the caller: the window learns of it here.
        emit g_.PostFailed(aRecNo, ActionType, ErrNumber, ErrDescription);
    } else {
        RaiseError = true;
    }
}

void GridNotices::PaintErrorRow(bool on) {
    const int32_t col = g_.hFX_->Col();
    if (on)
        g_.rows_.paintRow(g_.firstDataCol(), corvalt::widgets::ole::Red, corvalt::widgets::ole::Black);
    else if (g_.highLightCurrentRow_)
        g_.rows_.paintRow(g_.firstDataCol(), g_.backColorSel_, g_.foreColorSel_);
    else
        g_.rows_.paintRow(g_.firstDataCol(), g_.backColor_, g_.foreColor_);
    g_.hFX_->setCol(col);
}

void GridNotices::SetState(int32_t aState) {
    g_.state_ = aState;
    if (g_.handleEvents_) emit g_.OnStateChanged();
}

void GridNotices::onStateChanged() {
    if (!g_.dataSource_) return;
    const int32_t entryCol = g_.hFX_->Col();
    if (g_.search_.searchShown()) g_.search_.HideSpeedSearch();
    const auto rs = g_.dataSource_;
    if (rs->State() == stravon::dbRecStateAddNew)
        g_.editRow_.newRow();
    else if (rs->State() == stravon::dbRecStateEdit)
        g_.editRow_.editRow();
    else if (rs->State() == stravon::dbRecStateOnCancel)
        g_.editRow_.cancelRow();
    else if (rs->State() == stravon::dbRecStateOnUpdate)
        g_.editRow_.updateCheck();
    else if (rs->State() == stravon::dbRecStateReady)
        g_.editRow_.closeEditRow(entryCol);
}

}  // namespace lattora

#include "controls/grid/GridInput.h"

#include <QClipboard>

#include "controls/bound/IgnoredError.h"
#include "controls/grid/CellEditor.h"
#include "controls/grid/DBGrid.h"
#include "controls/grid/GridPart.h"
#include "data/DBField.h"
#include "platform/value/Error.h"
#include "platform/widgets/Keys.h"
#include "platform/widgets/Twips.h"
#include "platform/widgets/UiServices.h"

namespace lattora {

using corvalt::Value;
using corvalt::flexgrid::FlexGrid;
using stravon::DBField;
namespace vk = corvalt::widgets::vk;
using corvalt::widgets::AltMask;
using corvalt::widgets::CtrlMask;
using corvalt::widgets::ShiftMask;

namespace {

enum CopyKind { CopyCell, CopyRow, CopyMarked, CopyColumn, CopyAll };

}  // namespace

void GridInput::hFX_KeyDown(int16_t& KeyCode, int16_t& Shift) {
    emit g_.KeyDown(KeyCode, Shift);
    if (!g_.dataSource_) return;
    const bool ctrl = (Shift & CtrlMask) != 0;
    const bool alt = (Shift & AltMask) != 0;
    const bool shift = (Shift & ShiftMask) != 0;
    try {
        if (KeyCode == 67 && ctrl) {
            if (alt && shift)
                copyToClipboard(CopyAll);
            else if (alt)
                copyToClipboard(CopyColumn);
            else if (shift)
                copyToClipboard(g_.markedCount_ < 1 ? CopyRow : CopyMarked);
            else
                copyToClipboard(CopyCell);
            KeyCode = 0;
            Shift = 0;
        } else if (KeyCode == vk::Return && ctrl) {
            bool searchable = false;
            gridpart::ignoringErrors([&] { searchable = g_.ActiveColumn()->IsSearchable(); });
            if (g_.search_.searchShown() && searchable) g_.search_.findNext(KeyCode, Shift);
        } else if (KeyCode == vk::Return && shift) {
            KeyCode = 0;
            Shift = 0;
            previousColumn();
        } else if (KeyCode == vk::Return) {
            KeyCode = 0;
            Shift = 0;
            nextColumn();
        } else if (KeyCode == 45) {
            if (g_.multiSelect_ && g_.state_ == gridStateReady) {
                const int16_t s = Shift;
                KeyCode = 0;
                g_.marks_.markWithInsert(s);
            }
        } else if (KeyCode == 32 && ctrl) {
            BeginDirectEdit();
        } else if (KeyCode == 49 && ctrl) {
            g_.hFX_->setCol(g_.firstDataCol());
        }
    } catch (const corvalt::Error& e) {
        fernholt::LogIgnored(e, QStringLiteral("DBGrid::hFX_KeyDown"));
    }
}

void GridInput::hFX_KeyPress(int16_t& KeyAscii) {
    emit g_.KeyPress(KeyAscii);
    if (!g_.dataSource_) return;
    try {
        if (g_.state_ == gridStateReady) {
            g_.search_.speedSearchKey(KeyAscii);
            return;
        }
        if (KeyAscii == 32) toggleBoolean();
    } catch (const corvalt::Error& e) {
        fernholt::LogIgnored(e, QStringLiteral("DBGrid::hFX_KeyPress"));
    }
}

void GridInput::hFX_LeaveCell() {
    g_.hFX_->setFocusRect(0);
}

void GridInput::toggleBoolean() {
    DBField* f = g_.fieldByName(g_.ActiveColumn()->DataField());
    if (!f || f->DataType() != stravon::adBoolean || f->ReadOnly()) return;
    const Value v = f->Value();
    f->setValue(Value(v.isNull() || v.isEmpty() ? true : !v.toBool()));
}

void GridInput::BeginDirectEdit() {
    if (!g_.dataSource_ || !g_.directEdit_) return;
    if (g_.dataSource_->Bof() || g_.dataSource_->Eof() || g_.dataSource_->State() != stravon::dbRecStateReady)
        return;
    gridpart::ignoringErrors([&] { g_.dataSource_->Edit(); });
}

void GridInput::copyToClipboard(int kind) {
    const int32_t first = g_.firstDataCol();
    const int32_t cols = g_.hFX_->Cols();
    QString text;
    auto rowText = [&](int32_t r) {
        QString line;
        for (int32_t c = first; c < cols; ++c) line += g_.hFX_->TextMatrix(r, c) + QLatin1Char('\t');
        return line;
    };
    // Rows of deleted records are hidden and stay out of every copy of several rows.
    auto shown = [&](int32_t r) { return g_.hFX_->rowHeightShown(r) > 0; };
    switch (kind) {
        case CopyCell:
            text = g_.hFX_->TextMatrix(g_.hFX_->Row(), g_.hFX_->Col());
            break;
        case CopyRow:
            text = rowText(g_.hFX_->Row());
            break;
        case CopyMarked:
            for (int32_t r = g_.hFX_->FixedRows(); r < g_.hFX_->Rows(); ++r) {
                if ((g_.hFX_->RowData(r) & 2) != 0 && shown(r)) text += rowText(r) + QStringLiteral("\r\n");
            }
            break;
        case CopyColumn:
            for (int32_t r = g_.hFX_->FixedRows(); r < g_.hFX_->Rows(); ++r) {
                if (shown(r)) text += g_.hFX_->TextMatrix(r, g_.hFX_->Col()) + QStringLiteral("\r\n");
            }
            break;
        default:
            for (int32_t r = g_.hFX_->FixedRows(); r < g_.hFX_->Rows(); ++r) {
                if (shown(r)) text += rowText(r) + QStringLiteral("\r\n");
            }
            break;
    }
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (kind != CopyColumn) clipboard->clear();
    clipboard->setText(text);
}

void GridInput::previousColumn() {
    if (g_.hFX_->Col() > g_.firstDataCol())
        g_.hFX_->setCol(g_.hFX_->Col() - 1);
    else
        g_.hFX_->setCol(g_.hFX_->Cols() - 1);
    if (!g_.hFX_->ColIsVisible(g_.hFX_->Col())) g_.hFX_->setLeftCol(g_.hFX_->Col());
    cellEntry();
}

void GridInput::nextColumn() {
    postFlexKey(g_.hFX_->Col() < g_.hFX_->Cols() - 1 ? vk::Right : vk::Home);
}

void GridInput::cellEntry() {
    if (g_.search_.searchShown() && g_.txtSearch_->property("tag").toString().isEmpty())
        g_.search_.HideSpeedSearch();
    const int32_t first = g_.firstDataCol();
    const bool editing = g_.state_ == gridStateAddNew || g_.state_ == gridStateEdit;
    const auto rs = g_.dataSource_;
    if (g_.hFX_->Row() == g_.prevRow_) {
        if (g_.state_ != gridStateReady && g_.handleEvents_) {
            const int32_t C = g_.hFX_->Col();
            const bool suspended = !g_.hFX_->IsHScroll();
            if (suspended) g_.setRedraw(false);
            auto resume = [&] {
                if (suspended) g_.setRedraw(true);
            };
            std::shared_ptr<Column> previous;
            gridpart::ignoringErrors([&] { previous = g_.columns_->Item(int16_t(g_.prevCol_ - first)); });
            if (previous) {
                CellEditor* ed = previous->EditControl();
                bool visible = false;
                gridpart::ignoringErrors([&] { visible = ed && ed->Visible(); });
                if (visible) {
                    bool taken = false;
                    try {
                        taken = previous->CommitEditor(true);
                    } catch (const corvalt::Error& e) {
                        fernholt::LogIgnored(e, QStringLiteral("DBGrid::cellEntry"));
                        taken = false;
                    }
                    if (!taken) {
                        g_.hFX_->setCol(g_.prevCol_);
                        resume();
                        gridpart::ignoringErrors([&] { ed->SetFocus(); });
                        return;
                    }
                    gridpart::ignoringErrors([&] { ed->setVisible(false); });
                } else if (!ed) {
                    DBField* f = g_.fieldByName(previous->DataField());
                    if (f && f->DataType() == stravon::adBoolean && !f->ReadOnly()) {
                        Value v;
                        gridpart::ignoringErrors([&] { v = f->Value(); });
                        bool cancel = false;
                        emit g_.AfterColEdit(previous->Index(), v, cancel);
                        if (cancel) {
                            g_.hFX_->setCol(g_.prevCol_);
                            resume();
                            return;
                        }
                    }
                }
            }
            gridpart::ignoringErrors([&] { g_.hFX_->setCellBackColor(g_.backColor_); });
            bool cancel = false;
            emit g_.BeforeColEdit(int16_t(C - first), cancel);
            for (int32_t c = g_.hFX_->FixedCols(); c < g_.hFX_->Cols(); ++c) {
                if (c == C) continue;
                g_.hFX_->setCol(c);
                g_.hFX_->setCellBackColor(g_.backColorSel_);
                g_.hFX_->setCellForeColor(g_.foreColorSel_);
            }
            g_.hFX_->setCol(C);
            if (cancel) {
                gridpart::ignoringErrors([&] { g_.hFX_->setCellForeColor(g_.foreColor_); });
            } else {
                gridpart::ignoringErrors([&] {
                    if (!g_.hFX_->ColIsVisible(C)) g_.hFX_->setLeftCol(C);
                    auto column = g_.columns_->Item(int16_t(C - first));
                    column->ShowEditor();
                    corvalt::widgets::processPendingEvents();
                    if (CellEditor* ed = column->EditControl()) ed->SetFocus();
                });
            }
            resume();
        }
    } else if (editing && !g_.directEdit_) {
        // The user cannot leave the record being edited.
        g_.hFX_->setRow(g_.prevRow_);
        g_.hFX_->setCol(g_.prevCol_);
        return;
    } else if (editing) {
        if (!rs || rs->Bof() || rs->Eof() ||
            (rs->State() != stravon::dbRecStateEdit && rs->State() != stravon::dbRecStateAddNew))
            return;
        std::shared_ptr<Column> previous;
        gridpart::ignoringErrors([&] { previous = g_.columns_->Item(int16_t(g_.prevCol_ - first)); });
        if (previous && previous->EditControl() && previous->EditControl()->Visible()) {
            CellEditor* ed = previous->EditControl();
            if (!previous->CommitEditor(true)) {
                g_.hFX_->setRow(g_.prevRow_);
                gridpart::ignoringErrors([&] { ed->SetFocus(); });
                return;
            }
            gridpart::ignoringErrors([&] { ed->setVisible(false); });
        }
        const int32_t N = g_.hFX_->Row();
        try {
            rs->Update();
        } catch (const corvalt::Error& e) {
            fernholt::LogIgnored(e, QStringLiteral("DBGrid::cellEntry"));
        }
        corvalt::widgets::processPendingEvents();
        if (rs->State() != stravon::dbRecStateReady) return;
        g_.hFX_->setRow(N);
        cellEntry();
        return;
    } else if (rs) {
        std::optional<corvalt::Error> failure;
        try {
            rs->Move(g_.hFX_->Row() - g_.hFX_->FixedRows());
        } catch (const corvalt::Error& e) {
            failure = e;
        }
        if (g_.hFX_->Row() != g_.prevRow_) g_.hFX_->setRow(g_.prevRow_);
        if (failure) {
            bool showError = false;
            emit g_.OnError(failure->number(), failure->description(), failure->source(), showError);
            if (showError)
                corvalt::widgets::showMessage(&g_,
                                              QStringLiteral("[") + QString::number(failure->number()) +
                                                  QStringLiteral("]") + failure->description(),
                                              QString(), corvalt::widgets::MessageIcon::Critical);
        }
    }
    g_.hFX_->setFocusRect(1);
    g_.prevCol_ = g_.hFX_->Col();
}

void GridInput::hFX_Click() {
    if (!g_.dataSource_) return;
    if (g_.state_ == gridStateAddNew || g_.state_ == gridStateEdit)
        gridpart::ignoringErrors([&] { toggleBoolean(); });
    emit g_.Click();
}

void GridInput::hFX_DblClick() {
    // The place and the keys of the double click itself.
    const QPoint p = g_.hFX_->lastMousePos();
    const double x = p.x();
    const double y = p.y();
    const int32_t w0raw = g_.hFX_->Cols() > 0 ? g_.hFX_->ColWidth(0) : -1;
    const double w0 = w0raw == -1 ? 970 : w0raw;
    const double h0 = g_.hFX_->Rows() > 0 ? g_.hFX_->rowHeightShown(0) : 0;
    const bool onSelector = g_.multiSelect_ && g_.recordSelector_ && x <= w0;
    auto dataCellAction = [&] {
        if (onSelector)
            g_.setMarked(!g_.Marked());
        else
            emit g_.DblClick();
    };
    try {
        if (g_.hFX_->FixedRows() == 0) {
            dataCellAction();
            return;
        }
        if (y > h0) {
            dataCellAction();
            BeginDirectEdit();
            return;
        }
        if (g_.recordSelector_ && x <= w0) {
            if (y < h0 && g_.dataSource_ && g_.multiSelect_)
                g_.popMarkRows_->popup(g_.hFX_->viewport()->mapToGlobal(
                    QPoint(corvalt::widgets::pixels(x), corvalt::widgets::pixels(y))));
            else if (y == h0)
                dataCellAction();
            BeginDirectEdit();
            return;
        }
        const int16_t Shift = g_.hFX_->lastMouseShift();
        if (g_.state_ == gridStateReady) {
            const int32_t first = g_.firstDataCol();
            for (int32_t c = first; c < g_.hFX_->Cols(); ++c) {
                const int32_t raw = g_.hFX_->ColWidth(c);
                const double w = raw == -1 ? 970 : raw;
                if (x <= g_.hFX_->ColPos(c) + w) {
                    emit g_.HeaderDBLClick(int16_t(c - first), Shift);
                    return;
                }
            }
            emit g_.HeaderDBLClick(int16_t(g_.hFX_->Cols() - 1 - first), Shift);
        }
        BeginDirectEdit();
    } catch (const corvalt::Error& e) {
        fernholt::LogIgnored(e, QStringLiteral("DBGrid::hFX_DblClick"));
    }
}

void GridInput::hFX_MouseDown(int16_t& Button, int16_t& Shift, float& X, float& Y) {
    emit g_.MouseDown(Button, Shift, X, Y);
    if ((Shift & ShiftMask) != 0 && Button == 2 && X < 100 && Y < 100 && g_.dataSource_) {
        QGuiApplication::clipboard()->setText(g_.dataSource_->SQLStatement());
        corvalt::widgets::beep();
        corvalt::widgets::beep();
    }
}

void GridInput::hFX_MouseUp(int16_t& Button, int16_t& Shift, float& X, float& Y) {
    if (!g_.AmbientUserMode() && Button == 2) {
        g_.mnuDeleteColumn_->setEnabled(g_.hFX_->Cols() - g_.firstDataCol() > 1);
        // A container of ours has no data source to retrieve a structure from.
        g_.mnuRetrStru_->setEnabled(false);
        g_.popGrid_->popup(g_.hFX_->viewport()->mapToGlobal(
            QPoint(corvalt::widgets::pixels(X), corvalt::widgets::pixels(Y))));
    }
    emit g_.MouseUp(Button, Shift, X, Y);
}

void GridInput::hFX_Scroll() {
    gridpart::ignoringErrors([&] {
        if (g_.search_.searchShown() && g_.txtSearch_->property("tag").toString().isEmpty())
            g_.search_.HideSpeedSearch();
    });
    if (g_.state_ == gridStateAddNew || g_.state_ == gridStateEdit) {
        gridpart::ignoringErrors([&] {
            if (!g_.hFX_->RowIsVisible(g_.hFX_->Row())) g_.hFX_->setTopRow(g_.hFX_->Row());
            if (!g_.hFX_->ColIsVisible(g_.hFX_->Col())) g_.hFX_->setLeftCol(g_.hFX_->Col());
        });
        gridpart::ignoringErrors([&] {
            CellEditor* ed = g_.ActiveColumn()->EditControl();
            if (!ed) return;
            const int32_t b = g_.search_.borderAllowance();
            ed->Move(g_.hFX_->Left() + g_.hFX_->ColPos(g_.hFX_->Col()) + b + 15,
                     g_.hFX_->Top() + g_.hFX_->RowPos(g_.hFX_->Row()) + b,
                     g_.hFX_->colWidthShown(g_.hFX_->Col()) - (b + 15),
                     g_.hFX_->rowHeightShown(g_.hFX_->Row()) - (b + 15));
        });
    }
    gridpart::ignoringErrors([&] { g_.rows_.FetchFromRst(); });
    emit g_.Scroll();
}

void GridInput::postFlexKey(int16_t keyCode) {
    // The move runs once the current handler has returned, as a typed key would, and
    // goes to the flex grid itself, never to whatever has the focus.
    QPointer<corvalt::flexgrid::FlexGrid> fx(g_.hFX_);
    QMetaObject::invokeMethod(
        g_.hFX_,
        [fx, keyCode] {
            if (fx) fx->PerformKey(keyCode, 0);
        },
        Qt::QueuedConnection);
}

}  // namespace lattora

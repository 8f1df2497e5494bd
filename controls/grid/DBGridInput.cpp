// DBGrid: keyboard and cell entry, copying to the clipboard, speed search,
// mouse and scrolling, row marking, the in-cell editors and column autofit.
#include <QApplication>
#include <QClipboard>
#include <QCursor>

#include <algorithm>
#include <cmath>

#include "controls/bound/IgnoredError.h"
#include "controls/grid/CellEditor.h"
#include "controls/grid/DBGrid.h"
#include "controls/grid/GridMessages.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/Dialect.h"
#include "platform/host/ZorvexNomen.h"
#include "platform/value/Error.h"
#include "platform/widgets/ControlFactory.h"
#include "platform/widgets/Keys.h"
#include "platform/widgets/Twips.h"
#include "platform/widgets/UiServices.h"

namespace lattora {

using corvalt::Value;
using stravon::DBField;
namespace vk = corvalt::widgets::vk;
using corvalt::widgets::AltMask;
using corvalt::widgets::CtrlMask;
using corvalt::widgets::ShiftMask;

namespace {

using fernholt::ignoringErrors;

enum CopyKind { CopyCell, CopyRow, CopyMarked, CopyColumn, CopyAll };

}  // namespace

// ---------------------------------------------------------------------------
// Keyboard

void DBGrid::hFX_KeyDown(int16_t& KeyCode, int16_t& Shift) {
    emit KeyDown(KeyCode, Shift);
    if (!dataSource_) return;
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
                copyToClipboard(markedCount_ < 1 ? CopyRow : CopyMarked);
            else
                copyToClipboard(CopyCell);
            KeyCode = 0;
            Shift = 0;
        } else if (KeyCode == vk::Return && ctrl) {
            bool searchable = false;
            ignoringErrors([&] { searchable = ActiveColumn()->IsSearchable(); });
            if (searchShown() && searchable) findNext(KeyCode, Shift);
        } else if (KeyCode == vk::Return && shift) {
            KeyCode = 0;
            Shift = 0;
            previousColumn();
        } else if (KeyCode == vk::Return) {
            KeyCode = 0;
            Shift = 0;
            nextColumn();
        } else if (KeyCode == 45) {
            if (multiSelect_ && state_ == gridStateReady) {
                const int16_t s = Shift;
                KeyCode = 0;
                markWithInsert(s);
            }
        } else if (KeyCode == 32 && ctrl) {
            BeginDirectEdit();
        } else if (KeyCode == 49 && ctrl) {
            hFX_->setCol(firstDataCol());
        }
    } catch (const corvalt::Error& e) {
        fernholt::LogIgnored(e, QStringLiteral("DBGrid::hFX_KeyDown"));
    }
}

void DBGrid::hFX_KeyPress(int16_t& KeyAscii) {
    emit KeyPress(KeyAscii);
    if (!dataSource_) return;
    try {
        if (state_ == gridStateReady) {
            speedSearchKey(KeyAscii);
            return;
        }
        if (KeyAscii == 32) toggleBoolean();
    } catch (const corvalt::Error& e) {
        fernholt::LogIgnored(e, QStringLiteral("DBGrid::hFX_KeyPress"));
    }
}

void DBGrid::hFX_LeaveCell() {
    hFX_->setFocusRect(0);
}

void DBGrid::toggleBoolean() {
    DBField* f = fieldByName(ActiveColumn()->DataField());
    if (!f || f->DataType() != stravon::adBoolean || f->ReadOnly()) return;
    const Value v = f->Value();
    f->setValue(Value(v.isNull() || v.isEmpty() ? true : !v.toBool()));
}

void DBGrid::BeginDirectEdit() {
    if (!dataSource_ || !directEdit_) return;
    if (dataSource_->Bof() || dataSource_->Eof() || dataSource_->State() != stravon::dbRecStateReady) return;
    ignoringErrors([&] { dataSource_->Edit(); });
}

bool DBGrid::FlushEditor() {
    const auto column = ActiveColumn();
    CellEditor* ed = column->EditControl();
    if (!ed || !ed->Visible()) return true;
    return column->CommitEditor(true);
}

void DBGrid::copyToClipboard(int kind) {
    const int32_t first = firstDataCol();
    const int32_t cols = hFX_->Cols();
    QString text;
    auto rowText = [&](int32_t r) {
        QString line;
        for (int32_t c = first; c < cols; ++c) line += hFX_->TextMatrix(r, c) + QLatin1Char('\t');
        return line;
    };
    // Rows of deleted records are hidden and stay out of every copy of several rows.
    auto shown = [&](int32_t r) { return hFX_->rowHeightShown(r) > 0; };
    switch (kind) {
        case CopyCell:
            text = hFX_->TextMatrix(hFX_->Row(), hFX_->Col());
            break;
        case CopyRow:
            text = rowText(hFX_->Row());
            break;
        case CopyMarked:
            for (int32_t r = hFX_->FixedRows(); r < hFX_->Rows(); ++r) {
                if ((hFX_->RowData(r) & 2) != 0 && shown(r)) text += rowText(r) + QStringLiteral("\r\n");
            }
            break;
        case CopyColumn:
            for (int32_t r = hFX_->FixedRows(); r < hFX_->Rows(); ++r) {
                if (shown(r)) text += hFX_->TextMatrix(r, hFX_->Col()) + QStringLiteral("\r\n");
            }
            break;
        default:
            for (int32_t r = hFX_->FixedRows(); r < hFX_->Rows(); ++r) {
                if (shown(r)) text += rowText(r) + QStringLiteral("\r\n");
            }
            break;
    }
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (kind != CopyColumn) clipboard->clear();
    clipboard->setText(text);
}

void DBGrid::previousColumn() {
    if (hFX_->Col() > firstDataCol())
        hFX_->setCol(hFX_->Col() - 1);
    else
        hFX_->setCol(hFX_->Cols() - 1);
    if (!hFX_->ColIsVisible(hFX_->Col())) hFX_->setLeftCol(hFX_->Col());
    cellEntry();
}

void DBGrid::nextColumn() {
    postFlexKey(hFX_->Col() < hFX_->Cols() - 1 ? vk::Right : vk::Home);
}

void DBGrid::markWithInsert(int16_t Shift) {
    if (searchShown()) HideSpeedSearch();
    const bool ctrl = (Shift & CtrlMask) != 0;
    const bool shift = (Shift & ShiftMask) != 0;
    const bool alt = (Shift & AltMask) != 0;
    if (shift && ctrl) {
        InvertMark();
    } else if (shift) {
        UnMarkAll();
    } else if (ctrl || alt) {
        MarkAll();
    } else {
        setMarked(!Marked());
        if (!dataSource_->Eof()) dataSource_->MoveNext();
    }
}

// ---------------------------------------------------------------------------
// Cell entry

void DBGrid::cellEntry() {
    if (searchShown() && txtSearch_->property("tag").toString().isEmpty()) HideSpeedSearch();
    const int32_t first = firstDataCol();
    const bool editing = state_ == gridStateAddNew || state_ == gridStateEdit;
    const auto rs = dataSource_;
    if (hFX_->Row() == prevRow_) {
        if (state_ != gridStateReady && handleEvents_) {
            const int32_t C = hFX_->Col();
            const bool suspended = !hFX_->IsHScroll();
            if (suspended) setRedraw(false);
            auto resume = [&] {
                if (suspended) setRedraw(true);
            };
            std::shared_ptr<Column> previous;
            ignoringErrors([&] { previous = columns_->Item(int16_t(prevCol_ - first)); });
            if (previous) {
                CellEditor* ed = previous->EditControl();
                bool visible = false;
                ignoringErrors([&] { visible = ed && ed->Visible(); });
                if (visible) {
                    bool taken = false;
                    try {
                        taken = previous->CommitEditor(true);
                    } catch (const corvalt::Error& e) {
                        fernholt::LogIgnored(e, QStringLiteral("DBGrid::cellEntry"));
                        taken = false;
                    }
                    if (!taken) {
                        hFX_->setCol(prevCol_);
                        resume();
                        ignoringErrors([&] { ed->SetFocus(); });
                        return;
                    }
                    ignoringErrors([&] { ed->setVisible(false); });
                } else if (!ed) {
                    DBField* f = fieldByName(previous->DataField());
                    if (f && f->DataType() == stravon::adBoolean && !f->ReadOnly()) {
                        Value v;
                        ignoringErrors([&] { v = f->Value(); });
                        bool cancel = false;
                        emit AfterColEdit(previous->Index(), v, cancel);
                        if (cancel) {
                            hFX_->setCol(prevCol_);
                            resume();
                            return;
                        }
                    }
                }
            }
            ignoringErrors([&] { hFX_->setCellBackColor(backColor_); });
            bool cancel = false;
            emit BeforeColEdit(int16_t(C - first), cancel);
            for (int32_t c = hFX_->FixedCols(); c < hFX_->Cols(); ++c) {
                if (c == C) continue;
                hFX_->setCol(c);
                hFX_->setCellBackColor(backColorSel_);
                hFX_->setCellForeColor(foreColorSel_);
            }
            hFX_->setCol(C);
            if (cancel) {
                ignoringErrors([&] { hFX_->setCellForeColor(foreColor_); });
            } else {
                ignoringErrors([&] {
                    if (!hFX_->ColIsVisible(C)) hFX_->setLeftCol(C);
                    auto column = columns_->Item(int16_t(C - first));
                    column->ShowEditor();
                    corvalt::widgets::processPendingEvents();
                    if (CellEditor* ed = column->EditControl()) ed->SetFocus();
                });
            }
            resume();
        }
    } else if (editing && !directEdit_) {
        // The user cannot leave the record being edited.
        hFX_->setRow(prevRow_);
        hFX_->setCol(prevCol_);
        return;
    } else if (editing) {
        if (!rs || rs->Bof() || rs->Eof() ||
            (rs->State() != stravon::dbRecStateEdit && rs->State() != stravon::dbRecStateAddNew))
            return;
        std::shared_ptr<Column> previous;
        ignoringErrors([&] { previous = columns_->Item(int16_t(prevCol_ - first)); });
        if (previous && previous->EditControl() && previous->EditControl()->Visible()) {
            CellEditor* ed = previous->EditControl();
            if (!previous->CommitEditor(true)) {
                hFX_->setRow(prevRow_);
                ignoringErrors([&] { ed->SetFocus(); });
                return;
            }
            ignoringErrors([&] { ed->setVisible(false); });
        }
        const int32_t N = hFX_->Row();
        try {
            rs->Update();
        } catch (const corvalt::Error& e) {
            fernholt::LogIgnored(e, QStringLiteral("DBGrid::cellEntry"));
        }
        corvalt::widgets::processPendingEvents();
        if (rs->State() != stravon::dbRecStateReady) return;
        hFX_->setRow(N);
        cellEntry();
        return;
    } else if (rs) {
        std::optional<corvalt::Error> failure;
        try {
            rs->Move(hFX_->Row() - hFX_->FixedRows());
        } catch (const corvalt::Error& e) {
            failure = e;
        }
        if (hFX_->Row() != prevRow_) hFX_->setRow(prevRow_);
        if (failure) {
            bool showError = false;
            emit OnError(failure->number(), failure->description(), failure->source(), showError);
            if (showError)
                corvalt::widgets::showMessage(this,
                                              QStringLiteral("[") + QString::number(failure->number()) +
                                                  QStringLiteral("]") + failure->description(),
                                              QString(), corvalt::widgets::MessageIcon::Critical);
        }
    }
    hFX_->setFocusRect(1);
    prevCol_ = hFX_->Col();
}

// ---------------------------------------------------------------------------
// Speed search

bool DBGrid::searchShown() const {
    return txtSearch_->isVisibleTo(const_cast<DBGrid*>(this));
}

void DBGrid::HideSpeedSearch() {
    txtSearch_->hide();
    txtSearch_->clear();
    txtSearch_->setProperty("tag", QString());
    state_ = gridStateReady;
}

void DBGrid::speedSearchKey(int16_t& KeyAscii) {
    if (!dataSource_ || hFX_->Rows() == hFX_->FixedRows() + 1 || !speedSearch_) return;
    std::shared_ptr<Column> column;
    try {
        column = ActiveColumn();
    } catch (const corvalt::Error& e) {
        fernholt::LogIgnored(e, QStringLiteral("DBGrid::speedSearchKey"));
        return;
    }
    if (!column->IsSearchable()) return;
    const bool shown = searchShown();
    if (KeyAscii == 8) {
        if (!shown) return;
        const QString text = txtSearch_->text();
        KeyAscii = 0;
        if (text.size() < 2) {
            HideSpeedSearch();
            hFX_->setRow(hFX_->FixedRows());
            hFX_->setTopRow(hFX_->FixedRows());
            cellEntry();
        } else {
            int16_t ignored = 0;
            searchText(text.left(text.size() - 1), ignored);
        }
    } else if (KeyAscii == 27) {
        if (shown) {
            KeyAscii = 0;
            HideSpeedSearch();
        } else if (dataSource_->State() != stravon::dbRecStateReady) {
            dataSource_->Cancel();
        }
    } else if (KeyAscii < 14) {
        return;
    } else {
        searchText((shown ? txtSearch_->text() : QString()) + QChar(char16_t(KeyAscii)), KeyAscii);
    }
}

int32_t DBGrid::firstVisibleFrom(int32_t recNo) {
    // A search starts at a shown record: a deleted one would fail the whole search.
    auto support = iRstSupport();
    if (!support) return recNo;
    for (int32_t r = std::max(recNo, 0);; ++r) {
        if (r >= support->RecCount()) support->RecordsRequest(r + 1);
        if (r >= support->RecCount()) return r;
        if (support->IsVisibleRecord(r)) return r;
    }
}

int32_t DBGrid::SearchFieldPrefix(const QString& fieldName, const QString& text, int32_t first) {
    auto support = iRstSupport();
    if (!support || dataSource_->IsEmpty()) return -1;
    // Read record by record without moving the recordset, so nothing bound to it follows.
    for (int32_t r = std::max(first, 0);; ++r) {
        if (r >= support->RecCount()) support->RecordsRequest(r + 1);
        if (r >= support->RecCount()) return -1;
        if (!support->IsVisibleRecord(r)) continue;
        if (support->GetFldAsString(r, Value(fieldName)).startsWith(text, Qt::CaseSensitive)) return r;
    }
}

int32_t DBGrid::searchFrom(const std::shared_ptr<Column>& column, const QString& text, int32_t first) {
    try {
        DBField* f = fieldByName(column->DataField());
        if (!f) return -1;
        const int32_t start = firstVisibleFrom(first);
        if (f->IsNumericType()) return SearchFieldPrefix(column->DataField(), text, start);
        return dataSource_->Search(Value(column->DataField()), Value(text), start,
                                   stravon::dbStrCompareStartWith);
    } catch (const corvalt::Error& e) {
        fernholt::LogIgnored(e, QStringLiteral("DBGrid::searchFrom"));
        return -1;
    }
}

void DBGrid::searchText(const QString& text, int16_t& KeyAscii) {
    std::shared_ptr<Column> column = ActiveColumn();
    hFX_->setForeColor(corvalt::widgets::ole::GrayText);
    hFX_->Refresh();
    const int32_t r = searchFrom(column, text, 0);
    if (r < 0) {
        corvalt::widgets::beep();
    } else {
        ignoringErrors([&] { showMatch(r, text, false); });
        txtSearch_->show();
        txtSearch_->raise();
        KeyAscii = 0;
        txtSearch_->setProperty("tag", QString());
    }
    hFX_->setForeColor(foreColor_);
}

int32_t DBGrid::borderAllowance() const {
    if (hFX_->BorderStyle() != 1) return 0;
    return 15 + (hFX_->Appearance() == 1 ? 15 : 0);
}

void DBGrid::placeSearchBox() {
    const int32_t b = borderAllowance();
    const double left = hFX_->Left() + hFX_->ColPos(hFX_->Col()) + b + 45;
    const double top = hFX_->Top() + hFX_->RowPos(hFX_->Row()) + b + 15;
    // The box has no frame; its own margin is added to the width of its text.
    const double width = QFontMetricsF(txtSearch_->font()).horizontalAdvance(txtSearch_->text()) *
                             corvalt::widgets::TwipsPerPixel +
                         60;
    const double height = hFX_->rowHeightShown(hFX_->Row()) - (b + 15) - 30;
    corvalt::widgets::placeTwips(txtSearch_, left, top, width, std::max(0.0, height));
}

void DBGrid::showMatch(int32_t r, const QString& text, bool afterFindNext) {
    const int32_t fixedRows = hFX_->FixedRows();
    const int32_t loaded = hFX_->Rows() - fixedRows;
    if (r >= loaded) {
        RedrawHold hold(*this);
        int32_t n =
            int32_t(std::lround(double(hFX_->Height() - headerHeight_) / RowTwips + (r - hFX_->Rows())));
        if (afterFindNext) ++n;
        n = std::max(n, r - loaded + 1);
        LoadRows(n, false);
    }
    hFX_->setRow(fixedRows + r);
    txtSearch_->setText(hFX_->TextMatrix(hFX_->Row(), hFX_->Col()).left(text.size()));
    txtSearch_->setProperty("tag", QStringLiteral("1"));
    if (!hFX_->RowIsVisible(hFX_->Row())) hFX_->setTopRow(hFX_->Row());
    placeSearchBox();
    cellEntry();
}

void DBGrid::findNext(int16_t& KeyCode, int16_t& Shift) {
    if (!searchShown()) return;
    std::shared_ptr<Column> column = ActiveColumn();
    if (!column->IsSearchable()) return;
    hFX_->setForeColor(corvalt::widgets::ole::GrayText);
    hFX_->Refresh();
    const QString text = txtSearch_->text();
    const int32_t r = searchFrom(column, text, dataSource_->RecNo() + 1);
    if (r >= 0) {
        ignoringErrors([&] { showMatch(r, text, true); });
        txtSearch_->setProperty("tag", QString());
        KeyCode = 0;
        Shift = 0;
        hFX_->setForeColor(foreColor_);
        return;
    }
    // After the last match the loaded rows above the active one are looked through.
    int32_t found = -1;
    for (int32_t row = hFX_->FixedRows(); row < hFX_->Row(); ++row) {
        if (hFX_->rowHeightShown(row) > 0 &&
            stravon::Dialect::WithoutDiacritics(hFX_->TextMatrix(row, hFX_->Col()))
                .startsWith(stravon::Dialect::WithoutDiacritics(text), Qt::CaseInsensitive)) {
            found = row;
            break;
        }
    }
    if (found >= 0) {
        hFX_->setRow(found);
        txtSearch_->setText(hFX_->TextMatrix(found, hFX_->Col()).left(text.size()));
        txtSearch_->setProperty("tag", QStringLiteral("1"));
        if (!hFX_->RowIsVisible(found)) hFX_->setTopRow(found);
        placeSearchBox();
        cellEntry();
        txtSearch_->setProperty("tag", QString());
        KeyCode = 0;
        Shift = 0;
        hFX_->setForeColor(foreColor_);
    } else {
        hFX_->setForeColor(foreColor_);
        corvalt::widgets::beep();
    }
}

// ---------------------------------------------------------------------------
// Mouse and scrolling

void DBGrid::hFX_Click() {
    if (!dataSource_) return;
    if (state_ == gridStateAddNew || state_ == gridStateEdit) ignoringErrors([&] { toggleBoolean(); });
    emit Click();
}

void DBGrid::hFX_DblClick() {
    // The place and the keys of the double click itself.
    const QPoint p = hFX_->lastMousePos();
    const double x = p.x();
    const double y = p.y();
    const int32_t w0raw = hFX_->Cols() > 0 ? hFX_->ColWidth(0) : -1;
    const double w0 = w0raw == -1 ? 970 : w0raw;
    const double h0 = hFX_->Rows() > 0 ? hFX_->rowHeightShown(0) : 0;
    const bool onSelector = multiSelect_ && recordSelector_ && x <= w0;
    auto dataCellAction = [&] {
        if (onSelector)
            setMarked(!Marked());
        else
            emit DblClick();
    };
    try {
        if (hFX_->FixedRows() == 0) {
            dataCellAction();
            return;
        }
        if (y > h0) {
            dataCellAction();
            BeginDirectEdit();
            return;
        }
        if (recordSelector_ && x <= w0) {
            if (y < h0 && dataSource_ && multiSelect_)
                popMarkRows_->popup(hFX_->viewport()->mapToGlobal(
                    QPoint(corvalt::widgets::pixels(x), corvalt::widgets::pixels(y))));
            else if (y == h0)
                dataCellAction();
            BeginDirectEdit();
            return;
        }
        const int16_t Shift = hFX_->lastMouseShift();
        if (state_ == gridStateReady) {
            const int32_t first = firstDataCol();
            for (int32_t c = first; c < hFX_->Cols(); ++c) {
                const int32_t raw = hFX_->ColWidth(c);
                const double w = raw == -1 ? 970 : raw;
                if (x <= hFX_->ColPos(c) + w) {
                    emit HeaderDBLClick(int16_t(c - first), Shift);
                    return;
                }
            }
            emit HeaderDBLClick(int16_t(hFX_->Cols() - 1 - first), Shift);
        }
        BeginDirectEdit();
    } catch (const corvalt::Error& e) {
        fernholt::LogIgnored(e, QStringLiteral("DBGrid::hFX_DblClick"));
    }
}

void DBGrid::hFX_MouseDown(int16_t& Button, int16_t& Shift, float& X, float& Y) {
    emit MouseDown(Button, Shift, X, Y);
    if ((Shift & ShiftMask) != 0 && Button == 2 && X < 100 && Y < 100 && dataSource_) {
        QGuiApplication::clipboard()->setText(dataSource_->SQLStatement());
        corvalt::widgets::beep();
        corvalt::widgets::beep();
    }
}

void DBGrid::hFX_MouseUp(int16_t& Button, int16_t& Shift, float& X, float& Y) {
    if (!AmbientUserMode() && Button == 2) {
        mnuDeleteColumn_->setEnabled(hFX_->Cols() - firstDataCol() > 1);
        // A container of ours has no data source to retrieve a structure from.
        mnuRetrStru_->setEnabled(false);
        popGrid_->popup(
            hFX_->viewport()->mapToGlobal(QPoint(corvalt::widgets::pixels(X), corvalt::widgets::pixels(Y))));
    }
    emit MouseUp(Button, Shift, X, Y);
}

void DBGrid::hFX_Scroll() {
    ignoringErrors([&] {
        if (searchShown() && txtSearch_->property("tag").toString().isEmpty()) HideSpeedSearch();
    });
    if (state_ == gridStateAddNew || state_ == gridStateEdit) {
        ignoringErrors([&] {
            if (!hFX_->RowIsVisible(hFX_->Row())) hFX_->setTopRow(hFX_->Row());
            if (!hFX_->ColIsVisible(hFX_->Col())) hFX_->setLeftCol(hFX_->Col());
        });
        ignoringErrors([&] {
            CellEditor* ed = ActiveColumn()->EditControl();
            if (!ed) return;
            const int32_t b = borderAllowance();
            ed->Move(hFX_->Left() + hFX_->ColPos(hFX_->Col()) + b + 15,
                     hFX_->Top() + hFX_->RowPos(hFX_->Row()) + b, hFX_->colWidthShown(hFX_->Col()) - (b + 15),
                     hFX_->rowHeightShown(hFX_->Row()) - (b + 15));
        });
    }
    ignoringErrors([&] { FetchFromRst(); });
    emit Scroll();
}

// ---------------------------------------------------------------------------
// Row marking

void DBGrid::setMultiSelect(bool v) {
    if (v == multiSelect_) return;
    if (AmbientUserMode() && !v) UnMarkAll();
    multiSelect_ = v;
}

void DBGrid::MarkAll() {
    if (multiSelect_) SetAllMarks(true, false);
}

void DBGrid::UnMarkAll() {
    if (multiSelect_) SetAllMarks(false, false);
}

void DBGrid::InvertMark() {
    if (multiSelect_) SetAllMarks(false, true);
}

bool DBGrid::Marked() const {
    return (hFX_->RowData(hFX_->Row()) & 2) != 0;
}

void DBGrid::setMarked(bool v) {
    if (!multiSelect_ || Marked() == v) return;
    SetRowMark(v, true);
    emit MarkedChanged();
}

bool DBGrid::IsMarkedRow(int32_t aRow) const {
    return (hFX_->RowData(hFX_->FixedRows() + aRow) & 2) != 0;
}

void DBGrid::MarkRow(int32_t aRow, bool aMark) {
    RedrawHold hold(*this);
    const int32_t row = hFX_->Row();
    hFX_->setRow(hFX_->FixedRows() + aRow);
    SetRowMark(aMark, true);
    hFX_->setRow(row);
}

void DBGrid::SetRowMark(bool aMark, bool aCount) {
    const int32_t col = hFX_->Col();
    RedrawHold hold(*this);
    const int32_t row = hFX_->Row();
    const int32_t data = hFX_->RowData(row);
    const bool was = (data & 2) != 0;
    hFX_->setRowData(row, aMark ? (data | 2) : (data & ~2));
    // The count follows real changes only, so that it always equals the marked rows.
    if (aCount && was != aMark) markedCount_ += aMark ? 1 : -1;
    if (!highLightCurrentRow_) {
        for (int32_t c = hFX_->FixedCols(); c < hFX_->Cols(); ++c) {
            hFX_->setCol(c);
            hFX_->setCellForeColor(aMark ? foreColorMark_ : foreColor_);
            hFX_->setCellBackColor(aMark ? backColorMark_ : backColor_);
        }
    }
    hFX_->setCol(col);
}

void DBGrid::SetAllMarks(bool aMark, bool aInvert) {
    ignoringErrors([&] {
        hFX_->setForeColor(corvalt::widgets::ole::GrayText);
        corvalt::widgets::processPendingEvents();
    });
    {
        RedrawHold hold(*this);
        ignoringErrors([&] { hFX_->setEnabled(false); });
        ignoringErrors([&] {
            if (dataSource_ && dataSource_->RecCount() == -1) {
                const int32_t recNo = dataSource_->RecNo();
                const int32_t top = hFX_->TopRow();
                dataSource_->MoveLast();
                if (recNo >= 0) dataSource_->Move(recNo);
                hFX_->setTopRow(top);
            }
        });
        const int32_t row = hFX_->Row();
        ignoringErrors([&] {
            markedCount_ = 0;
            int32_t marked = 0;
            for (int32_t r = hFX_->FixedRows(); r < hFX_->Rows(); ++r) {
                hFX_->setRow(r);
                // Only rows that show a record are marked: not the placeholder row of an
                // empty grid, not the hidden rows of deleted records.
                const bool markable = recordShownAt(r);
                const bool was = (hFX_->RowData(r) & 2) != 0;
                const bool want = aInvert ? (!was && markable) : (aMark && markable);
                if (want != was || (want && !highLightCurrentRow_)) SetRowMark(want, false);
                if (want) ++marked;
            }
            markedCount_ = marked;
        });
        ignoringErrors([&] { emit MarkedChanged(); });
        ignoringErrors([&] { hFX_->setRow(std::min(row, hFX_->Rows() - 1)); });
        ignoringErrors([&] { hFX_->setForeColor(foreColor_); });
    }
    ignoringErrors([&] { hFX_->setEnabled(true); });
    ignoringErrors([&] { hFX_->SetFocus(); });
}

void DBGrid::mnuMarkRows_Click(int index) {
    if (index == 0)
        SetAllMarks(true, false);
    else if (index == 1)
        SetAllMarks(false, false);
    else if (index == 3)
        SetAllMarks(false, true);
}

// ---------------------------------------------------------------------------
// In-cell editors

int16_t DBGrid::FindHelperField(const DBField& aField) const {
    if (!dataSource_) return -1;
    for (const auto& f : *dataSource_->Fields()) {
        if (f->Style() == stravon::DBFieldStyleHelper &&
            f->Custom().compare(aField.Name(), Qt::CaseInsensitive) == 0)
            return f->Index();
    }
    return -1;
}

void DBGrid::EnsureFactory() {
    if (nomenFactory_) return;
    std::shared_ptr<QObject> offered;
    emit AttachFactoryRequested(offered);
    auto makeOwn = [this] {
        ownFactory_ = true;
        auto factory = std::make_shared<corvalt::host::ZorvexNomenFactory>();
        nomenFactory_ = factory;
        createdFactory_ = factory.get();
        ignoringErrors([&] {
            std::shared_ptr<corvalt::host::ZorvexWorkSpace> workspace;
            std::shared_ptr<corvalt::host::ZorvexClient> client;
            Value result;
            factory->Initialize(workspace, client, true, QStringLiteral("ZorvexNomenFactory"), result);
        });
    };
    if (!offered) {
        makeOwn();
        return;
    }
    if (auto f = std::dynamic_pointer_cast<corvalt::host::ZorvexNomenFactory>(offered)) {
        nomenFactory_ = f;
        ownFactory_ = false;
    } else {
        makeOwn();
    }
}

CellEditor* DBGrid::addEditor(const QString& identifier, int16_t index) {
    auto& factory = corvalt::widgets::ControlFactory::instance();
    const QString search = QString::fromLatin1(corvalt::host::ZorvexSearch::ProgId);
    if (identifier == search && !factory.isRegistered(search))
        factory.registerControl(search,
                                [](QWidget* parent) { return new corvalt::host::ZorvexSearch(parent); });
    QWidget* w = factory.create(identifier, this, QStringLiteral("edit_") + QString::number(index));
    if (!w) throw corvalt::Error(429, QStringLiteral("DBGrid::LoadEditors"), identifier);
    w->setParent(this);
    w->hide();
    return cellEditorFor(w);
}

CellEditor* DBGrid::sharedTextBox(CellEditor*& shared, int16_t index) {
    if (!shared) {
        shared = addEditor(QStringLiteral("Fernholt.DBTextBox"), index);
        shared->setCaption(QString());
        shared->setBorder(false);
        shared->ZOrder();
        shared->setFont(hFX_->Font());
    }
    return shared;
}

void DBGrid::LoadEditors() {
    if (!dataSource_) return;
    const int32_t col = hFX_->Col();
    CellEditor* shared = nullptr;
    auto message = [this](const QString& text) { corvalt::widgets::showMessage(this, text); };
    try {
        for (const auto& column : *columns_) {
            if (column->FlexCol() >= hFX_->Cols()) continue;
            hFX_->setCol(column->FlexCol());
            if (hFX_->CellType() == 1 || column->HasCustomEditor() || column->EditControl()) continue;
            DBField* f = fieldByIndex(column->idxField());
            if (!f) continue;
            const int16_t index = column->Index();
            switch (f->Style()) {
                case stravon::DBFieldStyleRegular:
                    if (f->DataType() == stravon::adDBTime || f->DataType() == stravon::adBoolean) break;
                    column->SetDefaultEditor(sharedTextBox(shared, index));
                    break;
                case stravon::DBFieldStyleChoice: {
                    CellEditor* combo = addEditor(QStringLiteral("Fernholt.DBComboBox"), index);
                    combo->setTag(QString::number(index));
                    combo->setBackColor(BackColor());
                    combo->setCaption(QString());
                    combo->setBorder(false);
                    // As a combo box placed anew: typing finds the item.
                    combo->setSpeedSearch(true);
                    combo->setFont(hFX_->Font());
                    combo->ZOrder();
                    column->SetDefaultEditor(combo);
                    if (!f->StyleData().isEmpty()) combo->setListItems(f->StyleData());
                    break;
                }
                case stravon::DBFieldStyleHelper: {
                    if (f->StyleData() != QLatin1String("ZorvexNomen")) break;
                    DBField* master = fieldByName(f->Custom());
                    if (!master) {
                        message(QStringLiteral("Err. Master fld.[") + f->Custom() + QStringLiteral("] pt.") +
                                f->Name());
                        break;
                    }
                    if (!nomenFactory_) EnsureFactory();
                    if (!nomenFactory_) {
                        column->SetDefaultEditor(sharedTextBox(shared, index));
                        break;
                    }
                    CellEditor* search = nullptr;
                    try {
                        search = addEditor(QString::fromLatin1(corvalt::host::ZorvexSearch::ProgId), index);
                    } catch (const corvalt::Error& e) {
                        message(QStringLiteral("[") + QString::number(e.number()) + QStringLiteral("]") +
                                e.description() +
                                QStringLiteral("\r\nDBGrid::LoadEditors ZorvexNomen:HelperFld") +
                                column->DataField());
                        break;
                    }
                    try {
                        search->setTag(QString::number(index));
                        search->setBorder(false);
                        search->setCaption(QString());
                        search->setBackColor(BackColor());
                        search->setStyle(1);
                        search->setFont(hFX_->Font());
                        if (master->AllowNull()) search->setNullEntry(master->Custom());
                        search->AttachFactory(nomenFactory_);
                        search->setIDNomen(master->StyleData().trimmed());
                    } catch (const corvalt::Error& e) {
                        message(QStringLiteral("[") + QString::number(e.number()) + QStringLiteral("]") +
                                e.description() +
                                QStringLiteral("\r\nDBGrid::LoadEditors ZorvexNomen:HelperFld_B") +
                                column->DataField() + QStringLiteral(" ") + master->StyleData());
                    }
                    search->ZOrder();
                    column->SetDefaultEditor(search);
                    column->setIdxIDField(master->Index());
                    column->setIdxValueField(f->Index());
                    break;
                }
                case stravon::DBFieldStyleZorvexNomen: {
                    if (!nomenFactory_) EnsureFactory();
                    if (!nomenFactory_) {
                        column->SetDefaultEditor(sharedTextBox(shared, index));
                        message(QStringLiteral("ZorvexFactory nu este setat pt. ") + f->Name() +
                                QStringLiteral("[") + f->StyleData() + QStringLiteral("]"));
                        break;
                    }
                    if (FindHelperField(*f) == -1) {
                        CellEditor* search = nullptr;
                        try {
                            search =
                                addEditor(QString::fromLatin1(corvalt::host::ZorvexSearch::ProgId), index);
                        } catch (const corvalt::Error& e) {
                            fernholt::LogIgnored(e, QStringLiteral("DBGrid::LoadEditors"));
                            break;
                        }
                        ignoringErrors([&] {
                            search->setTag(QString::number(index));
                            search->setBorder(false);
                            search->setCaption(QString());
                            search->setBackColor(BackColor());
                            search->setStyle(1);
                            search->setFont(hFX_->Font());
                            if (f->AllowNull()) search->setNullEntry(f->Custom());
                            search->AttachFactory(nomenFactory_);
                            search->setIDNomen(f->StyleData().trimmed());
                        });
                        search->ZOrder();
                        column->SetDefaultEditor(search);
                        column->setIdxIDField(f->Index());
                    } else {
                        // The nomenclature column shown beside its helper edits its code as text;
                        // this text box serves the plain columns that follow.
                        shared = nullptr;
                        column->SetDefaultEditor(sharedTextBox(shared, index));
                    }
                    break;
                }
                default:
                    break;
            }
        }
    } catch (const corvalt::Error& e) {
        message(QStringLiteral("[") + QString::number(e.number()) + QStringLiteral("]") + e.description() +
                QStringLiteral("\r\nDBGrid::LoadEditors"));
        return;
    }
    hFX_->setCol(col);
    editorsLoaded_ = true;
}

void DBGrid::UnloadEditors() {
    try {
        for (;;) {
            QWidget* found = nullptr;
            for (QObject* child : children()) {
                auto* w = qobject_cast<QWidget*>(child);
                if (w && w->objectName().startsWith(QLatin1String("edit_"))) {
                    found = w;
                    break;
                }
            }
            if (!found) break;
            delete found;
        }
    } catch (const corvalt::Error& e) {
        corvalt::widgets::showMessage(this, e.description() + QStringLiteral("Lattora::UnloadEditors"));
    }
}

void DBGrid::SetAutofitWidthColumn(int16_t idxColumn) {
    auto fit = [this](const std::shared_ptr<Column>& column) {
        double widest = 0;
        const int32_t c = column->FlexCol();
        for (int32_t r = 0; r < hFX_->Rows(); ++r)
            widest = std::max(widest, hFX_->TextWidth(hFX_->TextMatrix(r, c)));
        // Halves round to even. The stretch on resize keeps at least this width.
        const int32_t width = int32_t(std::nearbyint(widest + 85));
        column->setWidth(width);
        column->setStretchFloor(width);
    };
    if (idxColumn == -1) {
        for (const auto& column : *columns_) fit(column);
    } else {
        fit(columns_->Item(idxColumn));
    }
}

}  // namespace lattora

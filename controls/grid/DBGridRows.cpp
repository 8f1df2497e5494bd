// DBGrid: loading and writing rows, the layout on resize, the answers to the
// recordset's notifications, the message language's texts and the edit row.
#include <QApplication>

#include <algorithm>
#include <cmath>

#include "controls/bound/IgnoredError.h"
#include "controls/grid/CellEditor.h"
#include "controls/grid/DBGrid.h"
#include "controls/grid/GridMessages.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "platform/value/Error.h"
#include "platform/value/Format.h"
#include "platform/widgets/Keys.h"
#include "platform/widgets/UiServices.h"

namespace lattora {

using corvalt::Value;
using stravon::DBField;

namespace {

using fernholt::ignoringErrors;

// Null, empty and unconvertible values count as false. The first two are tested before toBool, so
// an unset field does not fill the log; a failed conversion is logged.
bool truthy(const Value& v) {
    try {
        return !v.isNull() && !v.isEmpty() && v.toBool();
    } catch (const corvalt::Error& e) {
        fernholt::LogIgnored(e, QStringLiteral("DBGrid::truthy"));
        return false;
    }
}

// The caller's separator closes the bracket: error 13 with "] " gives "[13] text", and with "]" it
// gives "[13]text".
QString errorText(const corvalt::Error& e, const char* between) {
    return QStringLiteral("[") + QString::number(e.number()) + QString::fromLatin1(between) + e.description();
}

}  // namespace

// ---------------------------------------------------------------------------
// Rows

int32_t DBGrid::screenRows() const {
    // Counts whole rows below the header: the rounded height is divided as integers, so a partly
    // visible last row is dropped. The result is at least 1, even when the grid is lower than its
    // header.
    return std::max(1, int32_t(std::lround(double(hFX_->Height() - headerHeight_))) / RowTwips);
}

// Takes a grid row, not a record number. Header rows give a negative index and the thin empty row
// an index past the last record, so both answer false without asking IsVisibleRecord.
bool DBGrid::recordShownAt(int32_t row) const {
    auto support = iRstSupport();
    const int32_t r = row - hFX_->FixedRows();
    if (!support || r < 0 || r >= support->RecCount()) return false;
    try {
        return support->IsVisibleRecord(r);
    } catch (const corvalt::Error& e) {
        fernholt::LogIgnored(e, QStringLiteral("DBGrid::recordShownAt"));
        return false;
    }
}

// The flags live in the grid's rows, so they must be read before setRows drops those rows. When
// the grid grows the loop does not run and the count stays.
void DBGrid::setRowsKeepingCount(int32_t rows) {
    // Marks on the rows that go are taken off the count with them.
    for (int32_t r = std::max(rows, 0); r < hFX_->Rows(); ++r) {
        // Bit 2 of the row data is the mark; markedCount_ must equal the number of rows that carry
        // it.
        if ((hFX_->RowData(r) & 2) != 0) --markedCount_;
    }
    hFX_->setRows(rows);
}

// Wipes the whole flag word, so a mark is taken off the count first, while it can still be read.
void DBGrid::clearRowFlags(int32_t row) {
    if ((hFX_->RowData(row) & 2) != 0) --markedCount_;
    hFX_->setRowData(row, 0);
}

// Blank values return before the format is applied, so a format cannot turn a missing value into
// visible text. If the format fails the plain text is used, and if that fails too the cell stays
// empty.
QString DBGrid::cellText(const Value& v, const QString& format) const {
    if (v.isNull() || v.isEmpty() || (v.isString() && v.toText().isEmpty())) return QString();
    if (!format.isEmpty()) {
        try {
            return corvalt::Format(v, format);
        } catch (const corvalt::Error& e) {
            fernholt::LogIgnored(e, QStringLiteral("DBGrid::cellText"));
        }
    }
    try {
        return v.toText();
    } catch (const corvalt::Error& e) {
        fernholt::LogIgnored(e, QStringLiteral("DBGrid::cellText"));
        return QString();
    }
}

// Works on the grid's current cell, so the caller must have set row and column beforehand.
void DBGrid::setBooleanPicture(const Value& v) {
    hFX_->setCellPictureAlignment(4);
    hFX_->setCellPicture(truthy(v) ? CheckedPicture_ : UncheckedPicture_);
}

// Prepares records first to last, both inclusive and counted from 0, without reading their values.
// It notes in shownFields_ which field feeds each grid column and marks the rows as sourced;
// sourceCell then reads a value when a cell's content is asked for. An empty range returns before
// the column map is touched.
void DBGrid::writeRecords(int32_t first, int32_t last) {
    auto support = iRstSupport();
    if (!support || first > last) return;
    using corvalt::flexgrid::FlexGrid;
    const int32_t fixedRows = hFX_->FixedRows();
    // The map is indexed by grid column, not by position in columns_, and is rebuilt in full so
    // that no entry from an earlier column layout survives.
    shownFields_.assign(size_t(std::max(hFX_->Cols(), 0)), ShownField());
    shownFixedRows_ = fixedRows;
    bool choiceColumn = false;  // a Choice column never hides a row
    bool hidingColumn = false;  // a boolean or text column hides the rows of records not shown
    bool textColumn = false;    // a text column clears the row's flags
    for (const auto& column : *columns_) {
        DBField* f = fieldByName(column->DataField());
        if (!f) continue;
        const int32_t c = column->FlexCol();
        // The index goes straight into shownFields_, so a column without a place in the grid has
        // to be skipped here.
        if (c < 0 || c >= hFX_->Cols()) continue;
        ShownField& shown = shownFields_[size_t(c)];
        shown.column = column;
        shown.field = f->index32();
        // Style is tested before data type, so a Choice column over a boolean field shows its
        // choice text and not a check picture.
        if (f->Style() == stravon::DBFieldStyleChoice) {
            shown.part = FlexGrid::sourceText;
            shown.choice = true;
            choiceColumn = true;
        } else if (f->DataType() == stravon::adBoolean) {
            shown.part = FlexGrid::sourcePicture;
            hidingColumn = true;
        } else {
            shown.part = FlexGrid::sourceText;
            hidingColumn = true;
            textColumn = true;
        }
    }
    for (int32_t i = first; i <= last; ++i) {
        const int32_t row = fixedRows + i;
        // Errors are caught row by row, so one record that cannot be read does not stop the rows
        // after it.
        ignoringErrors([&] {
            hFX_->setRowSourced(row);
            if (textColumn) clearRowFlags(row);
            // With a boolean or text column the height is set both ways, to RowTwips or 0. With
            // Choice columns alone, a row already at height 0 stays hidden even if its record is
            // visible.
            if (hidingColumn)
                hFX_->setRowHeight(row, support->IsVisibleRecord(i) ? RowTwips : 0);
            else if (choiceColumn && hFX_->rowHeightShown(row) > 0 && support->IsVisibleRecord(i))
                hFX_->setRowHeight(row, RowTwips);
        });
    }
}

// Without a content pointer this tells just the kind of content; with one it also fills in the
// value, read from the recordset at that moment. The kind is returned even when the value cannot
// be had, and the content is then left as it was passed in.
corvalt::flexgrid::FlexGrid::SourcedPart DBGrid::sourceCell(
    int32_t r, int32_t c, corvalt::flexgrid::FlexGrid::SourcedContent* content) const {
    using corvalt::flexgrid::FlexGrid;
    if (c < 0 || size_t(c) >= shownFields_.size()) return FlexGrid::sourceNone;
    const ShownField& shown = shownFields_[size_t(c)];
    if (shown.part == FlexGrid::sourceNone || !content) return shown.part;
    // The map does not own its columns, so a column may be gone by the time a cell is asked for.
    const auto column = shown.column.lock();
    const auto support = iRstSupport();
    // Uses the fixed row count noted by writeRecords, so rows map to records just as they did when
    // they were marked as sourced.
    const int32_t i = r - shownFixedRows_;
    if (!column || !support) return shown.part;
    // An exception from the recordset or the formatting ends in this function and does not reach
    // the caller.
    try {
        if (i < 0 || i >= support->RecCount()) return shown.part;
        const Value v = support->MatrixValue(i, shown.field);
        if (shown.part == FlexGrid::sourcePicture) {
            // A record not shown has no picture.
            if (support->IsVisibleRecord(i)) {
                content->picture = truthy(v) ? CheckedPicture_ : UncheckedPicture_;
                content->pictureAlignment = 4;
            }
        } else {
            content->text = shown.choice ? column->ChoiceText(v) : cellText(v, column->FormatString());
        }
    } catch (...) {
    }
    return shown.part;
}

// Asks for count records beyond those loaded and writes what the recordset really has. With 20
// loaded, a count of 10 and 25 available, records 20 to 24 are written; with all set, 0 to 24.
// Without all, the grid can grow here but not shrink.
void DBGrid::LoadRows(int32_t count, bool all) {
    auto support = iRstSupport();
    if (!support) return;
    try {
        const int32_t fixedRows = hFX_->FixedRows();
        const int32_t loaded = hFX_->Rows() - fixedRows;
        const int32_t available = std::max(0, support->RecordsRequest(std::max(0, loaded + count)));
        if (!all && available <= loaded) return;
        const int32_t first = all ? 0 : loaded;
        // The position is kept before the row count changes and put back afterwards, cut to the
        // last row and column in case the grid became smaller.
        const int32_t row = hFX_->Row();
        const int32_t col = hFX_->Col();
        // The grid always keeps one data row; without records it is the thin empty row.
        setRowsKeepingCount(fixedRows + std::max(available, 1));
        if (available == 0) {
            // The placeholder row may have held a record before, so its mark and texts are
            // cleared.
            clearRowFlags(fixedRows);
            for (int32_t c = 0; c < hFX_->Cols(); ++c) hFX_->setTextMatrix(fixedRows, c, QString());
            // A height of 15 is under the 30 that FetchFromRst requires of the first data row, so
            // the placeholder does not set off a fetch.
            hFX_->setRowHeight(fixedRows, 15);
        }
        writeRecords(first, available - 1);
        hFX_->setRow(std::min(row, hFX_->Rows() - 1));
        hFX_->setCol(std::min(col, hFX_->Cols() - 1));
        if (showRowNumber_) RenumberRows(fixedRows);
    } catch (const corvalt::Error& e) {
        corvalt::widgets::showMessage(this, errorText(e, "] "));
    }
}

// Loads further rows as the view nears the end of those loaded. The tests run from cheap to
// costly, and the recordset is asked for records after all the others have passed.
void DBGrid::FetchFromRst() {
    auto support = iRstSupport();
    if (!dataSource_ || !support) return;
    try {
        const int32_t row = hFX_->Row();
        const int32_t col = hFX_->Col();
        const int32_t fixedRows = hFX_->FixedRows();
        if (hFX_->rowHeightShown(fixedRows) < 30) return;
        if (dataSource_->Bof() && dataSource_->Eof()) return;
        // Everything is fetched and already has a row, so there is nothing left to ask for.
        if (support->IsFetchAll() && hFX_->Rows() - fixedRows == support->RecCount()) return;
        // Rows per screen from the full height, header included, so this may be slightly more than
        // screenRows gives.
        const int32_t s = std::max(1, int32_t(std::lround(double(hFX_->Height()))) / RowTwips);
        // Waits until about a screen of rows is left below. With s = 10 and 101 rows, top row 82
        // gives 90 < 91 and returns; top row 83 gives 91 and fetches.
        if (hFX_->TopRow() + s - 2 < hFX_->Rows() - s) return;
        const int32_t available = support->RecordsRequest((hFX_->Rows() - fixedRows) + s);
        if (fixedRows + available <= hFX_->Rows()) return;
        // Must be taken before setRows, since it is the index of the first record that has no row
        // yet.
        const int32_t first = hFX_->Rows() - fixedRows;
        // The new rows are laid out once, when the hold ends.
        RedrawHold hold(*this);
        try {
            // Plain setRows is enough: the check above ensures that the grid grows, so no marked
            // row is lost.
            hFX_->setRows(fixedRows + available);
        } catch (const corvalt::Error& e) {
            corvalt::widgets::showMessage(
                this,
                errorText(e, "]") + QStringLiteral("aNrRec=") + QString::number(available) +
                    QStringLiteral(" Rows=") + QString::number(hFX_->Rows()),
                QStringLiteral("DBGrid::FetchFromRst_A"), corvalt::widgets::MessageIcon::Critical);
        }
        // If setRows failed, the grid holds fewer rows than there are records available. The
        // smaller of the two keeps the writing inside the rows that exist.
        writeRecords(first, std::min(available, hFX_->Rows() - fixedRows) - 1);
        hFX_->setRow(std::min(row, hFX_->Rows() - 1));
        hFX_->setCol(std::min(col, hFX_->Cols() - 1));
        if (showRowNumber_) RenumberRows(fixedRows);
    } catch (const corvalt::Error& e) {
        corvalt::widgets::showMessage(this, errorText(e, "] "), QStringLiteral("DBGrid::FetchFromRst"),
                                      corvalt::widgets::MessageIcon::Critical);
    }
}

// Counts from 1 at startRow, so callers pass the first data row. Rows of height 0 take no number:
// with the second of three rows hidden, the others show 1 and 2.
void DBGrid::RenumberRows(int32_t startRow) {
    // Row numbers live in the record selector column; without it column 0 holds data.
    if (!recordSelector_) return;
    int32_t counter = 1;
    for (int32_t r = startRow; r < hFX_->Rows(); ++r) {
        if (hFX_->rowHeightShown(r) > 0) hFX_->setTextMatrix(r, 0, QString::number(counter++));
    }
}

// Undoes a record appended at the end, marked by a LastAddNewOffset of -1. For other records it
// does no more than hide the editor. The grid's current row must be the new row, as the pictures
// are cleared there.
void DBGrid::RemoveNewRow() {
    const int32_t col = hFX_->Col();
    ignoringErrors([&] {
        if (CellEditor* ed = ActiveColumn()->EditControl()) ed->setVisible(false);
    });
    auto support = iRstSupport();
    if (!support || support->LastAddNewOffset() != -1) return;
    for (int32_t c = 0; c < hFX_->Cols(); ++c) {
        hFX_->setCol(c);
        hFX_->setCellPicture(QPixmap());
    }
    hFX_->setCol(col);
    // The last data row is hidden instead of removed, as the grid keeps one data row at all times.
    // newRow gives it its height back.
    if (hFX_->Rows() == hFX_->FixedRows() + 1) {
        hFX_->setRowHeight(hFX_->FixedRows(), 0);
        hFX_->setFocusRect(0);
    } else {
        setRowsKeepingCount(hFX_->Rows() - 1);
    }
    // onMove goes back to prevRow_ to restore its colours, so it must name a row that still
    // exists.
    prevRow_ = hFX_->Rows() - 1;
}

// Fits the grid to the control, gives one column the width left over and then loads rows that a
// taller grid may now need. Each step has its own guard, so a failure in one does not stop the
// next.
void DBGrid::layoutControl() {
    if (!hFX_) return;
    ignoringErrors([&] { hFX_->Move(0, 0, widthTwips(), heightTwips()); });
    ignoringErrors([&] {
        // A negative autoSizeColumn_ turns stretching off. Without a data source the first column
        // is stretched.
        const int16_t index = dataSource_ ? autoSizeColumn_ : 0;
        if (index < 0) return;
        // The setting counts data columns, while the grid has the record selector in front: index
        // 2 is grid column 3 when the selector is on.
        const int32_t g = index + (recordSelector_ ? 1 : 0);
        if (g >= hFX_->Cols()) return;
        double others = 0;
        for (int32_t c = 0; c < hFX_->Cols(); ++c) {
            if (c != g) others += hFX_->colWidthShown(c);
        }
        const double v = hFX_->IsVScroll() ? 150 : -90;
        const double inner = widthTwips();
        // Without a selector, a width of 9000, other columns of 6000 and a vertical scroll bar
        // leave 9000 - 6000 - 200 - 150 = 2650, or 2710 without a border. A stretch floor of 3000
        // would then win.
        double w = recordSelector_ ? inner - others - hFX_->colWidthShown(0) - v : inner - others - 200 - v;
        if (hFX_->BorderStyle() == 0) w += 60;
        // Never narrower than what its texts or the user made it: the grid scrolls instead.
        if (dataSource_ && columns_ && index < columns_->Count()) {
            const int32_t floor = columns_->Item(index)->StretchFloor();
            if (floor > 0) w = std::max(w, double(floor));
        }
        // When the other columns already use up the space the result may be negative, and the
        // column keeps its width.
        if (w >= 0) hFX_->setColWidth(g, int32_t(std::lround(w)));
    });
    if (AmbientUserMode()) ignoringErrors([&] { FetchFromRst(); });
}

// ---------------------------------------------------------------------------
// Answers to the recordset

void DBGrid::paintRow(int32_t fromCol, OleColor back, OleColor fore) {
    for (int32_t c = fromCol; c < hFX_->Cols(); ++c) {
        hFX_->setCol(c);
        hFX_->setCellBackColor(back);
        hFX_->setCellForeColor(fore);
    }
}

// Moves the current-row look from the old row to the record's row. The order matters: load the row
// if needed, restore prevRow_, paint the new row, and at the end store it as prevRow_. The steps
// are guarded separately, so a prevRow_ that is no longer valid cannot block the move.
void DBGrid::onMove(int32_t RecNo) {
    if (RecNo < 0) return;
    const int32_t fixedRows = hFX_->FixedRows();
    ignoringErrors([&] {
        // With 20 rows loaded, current row 5, a screen of 10 and record 30, the count is 30 - 5 +
        // 10 = 35. LoadRows then asks for 55 records, enough to cover the target.
        if (RecNo >= hFX_->Rows() - fixedRows) LoadRows(RecNo - hFX_->Row() + screenRows(), false);
    });
    bool shown = false;
    ignoringErrors(
        [&] { shown = fixedRows + RecNo < hFX_->Rows() && hFX_->rowHeightShown(fixedRows + RecNo) > 0; });
    // A hidden or unloaded record cannot become current; the old row keeps its look and prevRow_
    // stays.
    if (!shown) return;
    const int32_t col = hFX_->Col();
    ignoringErrors([&] {
        hFX_->setCol(0);
        hFX_->setRow(prevRow_);
        if (recordSelector_) hFX_->setCellPicture(QPixmap());
        if (highLightCurrentRow_) {
            // A marked row goes back to its mark colours, not the normal ones, when it stops being
            // current.
            const bool marked = (hFX_->RowData(prevRow_) & 2) != 0;
            paintRow(hFX_->FixedCols(), marked ? backColorMark_ : backColor_,
                     marked ? foreColorMark_ : foreColor_);
        }
    });
    ignoringErrors([&] {
        hFX_->setRow(fixedRows + RecNo);
        if (recordSelector_) {
            hFX_->setCol(0);
            hFX_->setCellPicture(CurrentRowPicture_);
            if (!showRowNumber_) hFX_->setCellPictureAlignment(4);
        }
    });
    ignoringErrors([&] {
        // Read again because the current row has changed. The current-row highlight wins over the
        // mark.
        const bool marked = (hFX_->RowData(hFX_->Row()) & 2) != 0;
        if (highLightCurrentRow_)
            paintRow(hFX_->FixedCols(), backColorSel_, foreColorSel_);
        else if (marked)
            paintRow(hFX_->FixedCols(), backColorMark_, foreColorMark_);
    });
    ignoringErrors([&] {
        hFX_->setCol(col);
        prevRow_ = hFX_->Row();
        if (!hFX_->RowIsVisible(hFX_->Row())) hFX_->setTopRow(hFX_->Row());
    });
}

// The arguments are a record number and a field index, not grid positions. The field is matched to
// a column through idxField, and the column gives the grid cell.
void DBGrid::onCellChange(int32_t row, int32_t col) {
    auto support = iRstSupport();
    if (!support) return;
    const Value value = support->MatrixValue(row, col);
    std::shared_ptr<Column> target;
    for (const auto& column : *columns_) {
        if (column->idxField() == col) {
            target = column;
            break;
        }
    }
    if (!target) return;
    const int32_t gridRow = hFX_->FixedRows() + row;
    // A record without a row yet needs nothing here: sourceCell reads its value from the recordset
    // once the row is loaded.
    if (gridRow >= hFX_->Rows()) return;
    DBField* f = fieldByIndex(col);
    if (!f) return;
    const int32_t c = target->FlexCol();
    if (f->Style() == stravon::DBFieldStyleChoice) {
        hFX_->setTextMatrix(gridRow, c, target->ChoiceText(value));
    } else if (f->Style() == stravon::DBFieldStyleRegular && f->DataType() == stravon::adBoolean) {
        // setCellPicture acts on the current cell, so the current position is moved there and
        // back. setTextMatrix in the other branches takes the position as arguments.
        const int32_t oldRow = hFX_->Row();
        const int32_t oldCol = hFX_->Col();
        hFX_->setRow(gridRow);
        hFX_->setCol(c);
        hFX_->setCellPicture(truthy(support->MatrixValue(row, col)) ? CheckedPicture_ : UncheckedPicture_);
        hFX_->setRow(oldRow);
        hFX_->setCol(oldCol);
    } else {
        try {
            hFX_->setTextMatrix(gridRow, c, cellText(value, target->FormatString()));
        } catch (const corvalt::Error& e) {
            fernholt::LogIgnored(e, QStringLiteral("DBGrid::onCellChange"));
            ignoringErrors([&] { hFX_->setTextMatrix(gridRow, c, value.toText()); });
        }
    }
}

// Underlines the row, asks the question and takes the underline off again whatever the answer.
// Cancel is set on a refusal and otherwise left as the caller passed it. With handleEvents_ off,
// nothing is asked.
void DBGrid::onBeforeDelete(bool& Cancel) {
    const int32_t col = hFX_->Col();
    if (searchShown()) HideSpeedSearch();
    if (!handleEvents_) return;
    const bool en = english();
    const QString question = !confirmDeleteMsg_.isEmpty() ? confirmDeleteMsg_
                             : en                         ? QStringLiteral("Delete current record ?")
                                  : QStringLiteral("Confirmari stergerea articolului curent ? ");
    {
        // This hold ends with the inner block, before the question, so the user sees which row is
        // meant.
        RedrawHold hold(*this);
        for (int32_t c = firstDataCol(); c < hFX_->Cols(); ++c) {
            hFX_->setCol(c);
            hFX_->setCellFontUnderline(true);
            if (!highLightCurrentRow_) hFX_->setCellForeColor(corvalt::widgets::ole::Red);
        }
        if (!hFX_->RowIsVisible(hFX_->Row())) hFX_->setTopRow(hFX_->Row());
    }
    // "No" is the default button, so confirming the deletion takes a deliberate choice.
    if (!askQuestion(this, question, en ? QStringLiteral("Atention") : QStringLiteral("Atentie"),
                     QuestionButtons::YesNoDefaultNo))
        Cancel = true;
    RedrawHold hold(*this);
    for (int32_t c = firstDataCol(); c < hFX_->Cols(); ++c) {
        hFX_->setCol(c);
        // Cells of this type take the fixed colour back. The others need their colour restored
        // just when the red was applied, that is, without the current-row highlight.
        if (hFX_->CellType() == 1)
            hFX_->setCellForeColor(hFX_->ForeColorFixed());
        else if (!highLightCurrentRow_)
            hFX_->setCellForeColor(foreColor_);
        hFX_->setCellFontUnderline(false);
    }
    hFX_->setCol(col);
}

// The row is hidden, not removed, because the rows of later records are found by adding the record
// number to FixedRows. Removing it would shift them all by one.
void DBGrid::onAfterDelete(int32_t aRecNo) {
    const int32_t col = hFX_->Col();
    RedrawHold hold(*this);
    hFX_->setRow(hFX_->FixedRows() + aRecNo);
    for (int32_t c = 0; c < hFX_->Cols(); ++c) {
        hFX_->setCol(c);
        hFX_->setCellForeColor(foreColor_);
        hFX_->setCellFontUnderline(false);
        hFX_->setCellPicture(QPixmap());
    }
    hFX_->setRowHeight(hFX_->Row(), 0);
    hFX_->setCol(col);
    // Numbers skip rows of height 0, so renumbering has to follow the hiding to close the gap.
    if (showRowNumber_) RenumberRows(hFX_->FixedRows());
}

// Goes to the failing record and either reports the error itself or hands it back through
// RaiseError. An action type outside -1 to 2 leaves the first line of the message empty; the
// number and description still appear.
void DBGrid::onPostError(int32_t aRecNo, int16_t ActionType, int32_t ErrNumber, const QString& ErrDescription,
                         bool& RaiseError) {
    QString action;
    if (ActionType >= -1 && ActionType <= 2) {
        const bool en = english();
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
    // A failed delete brings the hidden row back. This must precede onMove, which ignores rows of
    // height 0.
    if (ActionType == 0 && hFX_->FixedRows() + aRecNo < hFX_->Rows())
        hFX_->setRowHeight(hFX_->FixedRows() + aRecNo, RowTwips);
    RedrawHold hold(*this);
    onMove(aRecNo);
    if (handleEvents_) {
        PaintErrorRow(true);
        // Painting is turned on inside the hold so that the red row is visible behind the message,
        // then off again so that the hold ends as it began.
        setRedraw(true);
        corvalt::widgets::showMessage(this,
                                      action + QStringLiteral("\r\n[") + QString::number(ErrNumber) +
                                          QStringLiteral("] ") + ErrDescription,
                                      QString(), corvalt::widgets::MessageIcon::Critical);
        setRedraw(false);
        PaintErrorRow(false);
        RaiseError = false;
        // The error is not raised to the caller: the window learns of it here.
        emit PostFailed(aRecNo, ActionType, ErrNumber, ErrDescription);
    } else {
        RaiseError = true;
    }
}

// Paints the current row, so onMove must have reached the failing record first.
void DBGrid::PaintErrorRow(bool on) {
    const int32_t col = hFX_->Col();
    if (on)
        paintRow(firstDataCol(), corvalt::widgets::ole::Red, corvalt::widgets::ole::Black);
    else if (highLightCurrentRow_)
        paintRow(firstDataCol(), backColorSel_, foreColorSel_);
    else
        paintRow(firstDataCol(), backColor_, foreColor_);
    hFX_->setCol(col);
}

// ---------------------------------------------------------------------------
// The edit row

void DBGrid::SetState(int32_t aState) {
    state_ = aState;
    if (handleEvents_) emit OnStateChanged();
}

void DBGrid::onStateChanged() {
    if (!dataSource_) return;
    // Taken first because the handlers below move the current column; closeEditRow needs it to
    // return to the user's cell.
    const int32_t entryCol = hFX_->Col();
    if (searchShown()) HideSpeedSearch();
    const auto rs = dataSource_;
    if (rs->State() == stravon::dbRecStateAddNew)
        newRow();
    else if (rs->State() == stravon::dbRecStateEdit)
        editRow();
    else if (rs->State() == stravon::dbRecStateOnCancel)
        cancelRow();
    else if (rs->State() == stravon::dbRecStateOnUpdate)
        updateCheck();
    else if (rs->State() == stravon::dbRecStateReady)
        closeEditRow(entryCol);
}

// Brings the new record's row into view, marks it and opens the first cell's editor. With
// handleEvents_ off it stops after moving to the record, so no editor opens and state_ does not
// change.
void DBGrid::newRow() {
    auto support = iRstSupport();
    if (!support) return;
    const int32_t fixedRows = hFX_->FixedRows();
    // Column resizing stays off while the row is edited; closeEditRow turns it back on.
    hFX_->setAllowUserResizing(0);
    if (support->RecCount() == 1) {
        // The first record of an empty recordset: its row, hidden so far, shows its values.
        hFX_->setRow(fixedRows);
        hFX_->setRowHeight(fixedRows, RowTwips);
        for (const auto& column : *columns_) {
            DBField* f = fieldByName(column->DataField());
            if (!f) continue;
            const Value v = support->MatrixValue(0, f->index32());
            const int32_t c = column->FlexCol();
            if (f->Style() == stravon::DBFieldStyleChoice) {
                hFX_->setTextMatrix(fixedRows, c, column->ChoiceText(v));
            } else if (f->Style() != stravon::DBFieldStyleRegular) {
                // Fields of other styles are left out, so their cells keep what they have.
                continue;
            } else if (f->DataType() == stravon::adBoolean) {
                hFX_->setCol(c);
                setBooleanPicture(v);
            } else {
                hFX_->setTextMatrix(fixedRows, c, cellText(v, column->FormatString()));
            }
        }
        if (!handleEvents_) {
            onMove(support->RecNo());
            return;
        }
    } else {
        if (!handleEvents_) {
            onMove(support->RecNo());
            return;
        }
        // For a record appended at the end, onMove also loads the missing row. The hold covers the
        // steps in between.
        if (support->LastAddNewOffset() == -1) {
            RedrawHold hold(*this);
            onMove(support->RecNo());
        }
    }
    ignoringErrors([&] { prevRow_ = hFX_->Row(); });
    ignoringErrors([&] {
        if (recordSelector_) {
            hFX_->setCol(0);
            hFX_->setCellPictureAlignment(4);
            hFX_->setCellPicture(NewRowPicture_);
        }
    });
    ignoringErrors([&] { hFX_->setCol(hFX_->FixedCols()); });
    ignoringErrors([&] {
        // Editors are created on the first edit, not with the grid; editRow makes the same check.
        if (handleEvents_ && !editorsLoaded_) LoadEditors();
    });
    // The active cell goes onto the new row's first data column by direct calls, and
    // the cell entry opens its editor.
    const bool oneColumn = hFX_->Cols() - firstDataCol() == 1;
    ignoringErrors([&] {
        hFX_->setCol(firstDataCol());
        // The state is set before cellEntry, so that the entry already finds the grid in add mode.
        SetState(gridStateAddNew);
        hFX_->SetFocus();
        corvalt::widgets::processPendingEvents();
        if (!oneColumn) {
            hFX_->setTopRow(hFX_->Row() - 1);
            hFX_->setLeftCol(hFX_->Col());
        }
        corvalt::widgets::processPendingEvents();
        cellEntry();
    });
}

// Unlike newRow it keeps the user's column: the pencil step visits column 0 and returns to
// prevCol_, where cellEntry then works.
void DBGrid::editRow() {
    hFX_->setAllowUserResizing(0);
    ignoringErrors([&] {
        if (!hFX_->RowIsVisible(hFX_->Row())) hFX_->setTopRow(hFX_->Row());
    });
    ignoringErrors([&] {
        if (recordSelector_) {
            hFX_->setCol(0);
            hFX_->setCellPicture(EditRowPicture_);
            hFX_->setCol(prevCol_);
        }
    });
    ignoringErrors([&] {
        if (handleEvents_ && !editorsLoaded_) LoadEditors();
    });
    ignoringErrors([&] {
        SetState(gridStateEdit);
        cellEntry();
    });
}

// Decides whether the cancelled row is read again or taken out. An appended record goes at once;
// for the rest the choice depends on whether updates are cached and what the recordset can still
// tell about the record.
void DBGrid::cancelRow() {
    // Painting resumes in RefreshCurrentRow or, at the latest, at the Ready that ends the cancel.
    if (!cancelHold_) {
        // The flag keeps a second cancel from stopping the painting twice, since releaseCancelHold
        // resumes it once.
        setRedraw(false);
        cancelHold_ = true;
    }
    const auto rs = dataSource_;
    // A new record appended at the end is taken out by its cancel: its row goes,
    // without asking the recordset about a record it no longer holds.
    auto support = iRstSupport();
    if (state_ == gridStateAddNew && support && support->LastAddNewOffset() == -1) {
        ignoringErrors([&] { RemoveNewRow(); });
        return;
    }
    if (rs->CacheUpdate()) {
        // With cached updates the two state reads serve as a probe: if either throws, the record
        // can no longer be read and its row is not refreshed.
        bool readable = true;
        try {
            (void)rs->State();
            (void)rs->RecordState();
        } catch (const corvalt::Error& e) {
            fernholt::LogIgnored(e, QStringLiteral("DBGrid::cancelRow"));
            readable = false;
        }
        ignoringErrors([&] {
            if (readable)
                RefreshCurrentRow();
            else
                RemoveNewRow();
        });
    } else {
        bool edited = false;
        try {
            // Without cached updates, a record in the edited state is read again. Any other state,
            // or a failure to read it, leads to RemoveNewRow, which itself checks that there is an
            // appended row to remove.
            edited = rs->RecordState() == stravon::dbRecordStateEdited;
        } catch (const corvalt::Error& e) {
            fernholt::LogIgnored(e, QStringLiteral("DBGrid::cancelRow"));
            edited = false;
        }
        ignoringErrors([&] {
            if (edited)
                RefreshCurrentRow();
            else
                RemoveNewRow();
        });
    }
}

// Commits the open editor before the recordset saves. With no visible editor there is nothing to
// commit.
void DBGrid::updateCheck() {
    // prevCol_ is a grid column and Item counts data columns: with data starting at column 1,
    // prevCol_ 3 is item 2.
    const auto column = columns_->Item(int16_t(prevCol_ - firstDataCol()));
    CellEditor* ed = column->EditControl();
    if (!ed || !ed->Visible()) return;
    if (!column->CommitEditor(true)) {
        // The value was refused: the editor stays open with the focus, and the pending update is
        // called off so that the user can correct the entry.
        ed->SetFocus();
        if (auto support = iRstSupport()) support->setUpdatePending(false);
        return;
    }
    hideEditors();
}

// Each editor has its own guard, so one that fails does not leave the others on screen.
void DBGrid::hideEditors() {
    for (const auto& c : *columns_) {
        ignoringErrors([&] {
            if (CellEditor* e = c->EditControl()) e->setVisible(false);
        });
    }
}

// Ends the edit: restores resizing, the current-row picture, the ready state and the focus.
void DBGrid::closeEditRow(int32_t entryCol) {
    // Painting held by a cancel resumes here whatever fails below.
    struct Release {
        DBGrid& g;
        ~Release() { g.releaseCancelHold(); }
    } release{*this};
    SetStatusText(QString());
    if (directEdit_) hFX_->setRow(prevRow_);
    hFX_->setAllowUserResizing(1);
    // A hidden or thin first row means there are no records, so no current-row picture is drawn.
    if (hFX_->rowHeightShown(hFX_->FixedRows()) > 30 && recordSelector_) {
        hFX_->setCol(0);
        hFX_->setCellPicture(CurrentRowPicture_);
        hFX_->setCol(entryCol);
    }
    setHighLightCurrentRow(highLightCurrentRow_);
    SetState(gridStateReady);
    // Released before the key and the focus change, so both act on a grid that paints. The guard's
    // later call then finds the flag cleared and does nothing.
    releaseCancelHold();
    // With one fixed row this holds on the last row: 10 + 1 == 11 rows.
    if (hFX_->Row() + hFX_->FixedRows() == hFX_->Rows())
        hFX_->PerformKey(corvalt::widgets::vk::Down, corvalt::widgets::CtrlMask);
    hFX_->SetFocus();
    hFX_->setFocusRect(1);
}

// May be called repeatedly. The flag is cleared before painting resumes, so a nested call returns
// at once and setRedraw(true) runs once per hold.
void DBGrid::releaseCancelHold() {
    if (!cancelHold_) return;
    cancelHold_ = false;
    setRedraw(true);
}

// Reads the current row's values from the recordset again and so overwrites what was typed. The
// hold is released at the end even when the reading failed.
void DBGrid::RefreshCurrentRow() {
    ignoringErrors([&] {
        if (CellEditor* ed = ActiveColumn()->EditControl()) ed->setVisible(false);
    });
    const int32_t col = hFX_->Col();
    ignoringErrors([&] {
        auto support = iRstSupport();
        if (!support) return;
        hFX_->setCol(0);
        const int32_t row = hFX_->Row();
        const int32_t r = row - hFX_->FixedRows();
        for (const auto& column : *columns_) {
            DBField* f = fieldByName(column->DataField());
            if (!f) continue;
            const Value v = support->MatrixValue(r, f->index32());
            const int32_t c = column->FlexCol();
            if (f->Style() == stravon::DBFieldStyleChoice) {
                hFX_->setTextMatrix(row, c, column->ChoiceText(v));
            } else if (f->Style() != stravon::DBFieldStyleRegular) {
                continue;
            } else if (f->DataType() == stravon::adBoolean) {
                // The picture goes to the current cell, so the column moves along with the loop;
                // the saved column is put back afterwards.
                hFX_->setCol(c);
                hFX_->setCellPicture(truthy(v) ? CheckedPicture_ : UncheckedPicture_);
            } else {
                hFX_->setTextMatrix(row, c, cellText(v, column->FormatString()));
            }
        }
    });
    ignoringErrors([&] { hFX_->setCol(col); });
    releaseCancelHold();
}

// Moves one column and wraps at both ends. Backwards it sets the column and enters the cell
// directly; forwards it posts a key to the grid. A direction of 0 also steps back.
void DBGrid::StepColumn(int16_t direction) {
    if (hFX_->Cols() - firstDataCol() == 1) return;
    hFX_->SetFocus();
    if (direction <= 0) {
        // With one fixed column, stepping back from column 1 gives 0 < 1 and wraps to the last
        // column.
        if (hFX_->Col() + direction < hFX_->FixedCols())
            hFX_->setCol(hFX_->Cols() - 1);
        else
            hFX_->setCol(hFX_->Col() - 1);
        if (!hFX_->ColIsVisible(hFX_->Col())) hFX_->setLeftCol(hFX_->Col());
        cellEntry();
    } else {
        // In a grid of 6 columns, column 5 plus 1 equals 6, so Home is sent in place of Right.
        postFlexKey(hFX_->Col() + direction == hFX_->Cols() ? corvalt::widgets::vk::Home
                                                            : corvalt::widgets::vk::Right);
    }
}

void DBGrid::postFlexKey(int16_t keyCode) {
    // The move runs once the current handler has returned, as a typed key would, and
    // goes to the flex grid itself, never to whatever has the focus.
    QPointer<corvalt::flexgrid::FlexGrid> fx(hFX_);
    QMetaObject::invokeMethod(
        hFX_,
        [fx, keyCode] {
            if (fx) fx->PerformKey(keyCode, 0);
        },
        Qt::QueuedConnection);
}

}  // namespace lattora

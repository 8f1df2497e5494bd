/*
 * Keeps the flex grid's rows in step with the recordset: record i stands at row FixedRows + i, and
 * a record not shown can keep its row at height 0, so the offset holds. LoadRows and FetchFromRst
 * ask the recordset for records, set the row count and then call writeRecords, which needs the
 * rows to be there already. writeRecords stores no values; it marks the rows as sourced and notes
 * in shownFields_ what each column shows, and sourceCell reads the recordset through that table.
 * Bit 2 of a row's data is counted in markedCount_, so code that drops rows or clears their data
 * must keep that count right.
 */
#include "controls/grid/GridRows.h"

#include <algorithm>
#include <cmath>

#include "controls/bound/IgnoredError.h"
#include "controls/grid/CellEditor.h"
#include "controls/grid/DBGrid.h"
#include "controls/grid/GridPart.h"
#include "data/DBField.h"
#include "platform/value/Error.h"
#include "platform/value/Format.h"
#include "platform/widgets/UiServices.h"

namespace lattora {

using corvalt::Value;
using corvalt::flexgrid::FlexGrid;
using stravon::DBField;

using gridpart::truthy;

namespace {

QString errorText(const corvalt::Error& e, const char* between) {
    return QStringLiteral("[") + QString::number(e.number()) + QString::fromLatin1(between) + e.description();
}

}  // namespace

int32_t GridRows::screenRows() const {
    // The division is between integers, so only whole rows count: with RowTwips at 240, 1000 twips
    // give 4. The result is at least 1, even for a grid lower than its header.
    return std::max(1, int32_t(std::lround(double(g_.hFX_->Height() - g_.headerHeight_))) / g_.RowTwips);
}

// Fixed rows, rows past the records known so far and a record whose state cannot be read all
// answer false.
bool GridRows::recordShownAt(int32_t row) const {
    auto support = g_.iRstSupport();
    const int32_t r = row - g_.hFX_->FixedRows();
    if (!support || r < 0 || r >= support->RecCount()) return false;
    try {
        return support->IsVisibleRecord(r);
    } catch (const corvalt::Error& e) {
        fernholt::LogIgnored(e, QStringLiteral("DBGrid::recordShownAt"));
        return false;
    }
}

void GridRows::setRowsKeepingCount(int32_t rows) {
    // Marks on the rows that go are taken off the count with them.
    for (int32_t r = std::max(rows, 0); r < g_.hFX_->Rows(); ++r) {
        // This has to run before setRows, while the data of the rows that go can still be read.
        // When the grid grows, the loop has nothing to do.
        if ((g_.hFX_->RowData(r) & 2) != 0) --g_.markedCount_;
    }
    g_.hFX_->setRows(rows);
}

void GridRows::clearRowFlags(int32_t row) {
    if ((g_.hFX_->RowData(row) & 2) != 0) --g_.markedCount_;
    // All the row's flags go, not only the mark, which is why the count is corrected first.
    g_.hFX_->setRowData(row, 0);
}

// Null, empty and zero-length values give an empty text before any format is tried. A format that
// fails is logged and the plain text is used instead; only if that fails too is the cell left
// empty.
QString GridRows::cellText(const Value& v, const QString& format) const {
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

// Works on the grid's current cell, so Row and Col must be set before the call. A null value gets
// the unchecked picture, as truthy reads it as false.
void GridRows::setBooleanPicture(const Value& v) {
    g_.hFX_->setCellPictureAlignment(4);
    g_.hFX_->setCellPicture(truthy(v) ? g_.CheckedPicture_ : g_.UncheckedPicture_);
}

void GridRows::writeRecords(int32_t first, int32_t last) {
    auto support = g_.iRstSupport();
    if (!support || first > last) return;
    using corvalt::flexgrid::FlexGrid;
    const int32_t fixedRows = g_.hFX_->FixedRows();
    // The table is built anew on each call, indexed by flex grid column. A column whose field is
    // not found, or whose FlexCol lies outside the grid, keeps the default entry.
    g_.shownFields_.assign(size_t(std::max(g_.hFX_->Cols(), 0)), DBGrid::ShownField());
    g_.shownFixedRows_ = fixedRows;
    bool choiceColumn = false;  // a Choice column never hides a row
    bool hidingColumn = false;  // a boolean or text column hides the rows of records not shown
    bool textColumn = false;    // a text column clears the row's flags
    for (const auto& column : *g_.columns_) {
        DBField* f = g_.fieldByName(column->DataField());
        if (!f) continue;
        const int32_t c = column->FlexCol();
        if (c < 0 || c >= g_.hFX_->Cols()) continue;
        DBGrid::ShownField& shown = g_.shownFields_[size_t(c)];
        shown.column = column;
        shown.field = f->index32();
        // The style is tested before the data type, so a boolean field in Choice style shows its
        // choice text and not a check box.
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
        // Each row has its own guard: a record that fails is logged and the rows after it are
        // still written.
        gridpart::ignoringErrors([&] {
            g_.hFX_->setRowSourced(row);
            if (textColumn) clearRowFlags(row);
            // With a boolean or text column the height follows the record both ways, 0 or
            // RowTwips. With Choice columns alone, a row already at height 0 stays so, and only a
            // row with some height is set to RowTwips. With no column bound to a field, heights
            // are left alone.
            if (hidingColumn)
                g_.hFX_->setRowHeight(row, support->IsVisibleRecord(i) ? g_.RowTwips : 0);
            else if (choiceColumn && g_.hFX_->rowHeightShown(row) > 0 && support->IsVisibleRecord(i))
                g_.hFX_->setRowHeight(row, g_.RowTwips);
        });
    }
}

corvalt::flexgrid::FlexGrid::SourcedPart GridRows::sourceCell(
    int32_t r, int32_t c, corvalt::flexgrid::FlexGrid::SourcedContent* content) const {
    using corvalt::flexgrid::FlexGrid;
    if (c < 0 || size_t(c) >= g_.shownFields_.size()) return FlexGrid::sourceNone;
    const DBGrid::ShownField& shown = g_.shownFields_[size_t(c)];
    // Without a content to fill, the caller learns only which part of the cell is sourced, and the
    // recordset is not read.
    if (shown.part == FlexGrid::sourceNone || !content) return shown.part;
    // The table holds its columns weakly: one that has gone since writeRecords ran locks to null,
    // and the cell's content is left unfilled.
    const auto column = shown.column.lock();
    const auto support = g_.iRstSupport();
    // The fixed row count is the one noted with the table, so the row is turned into a record by
    // the same offset that writeRecords used.
    const int32_t i = r - g_.shownFixedRows_;
    if (!column || !support) return shown.part;
    try {
        if (i < 0 || i >= support->RecCount()) return shown.part;
        const Value v = support->MatrixValue(i, shown.field);
        if (shown.part == FlexGrid::sourcePicture) {
            // A record not shown has no picture.
            if (support->IsVisibleRecord(i)) {
                content->picture = truthy(v) ? g_.CheckedPicture_ : g_.UncheckedPicture_;
                content->pictureAlignment = 4;
            }
        } else {
            content->text = shown.choice ? column->ChoiceText(v) : cellText(v, column->FormatString());
        }
    } catch (...) {
    }
    // A failed read also ends here: the part is still named, and the error does not reach the
    // grid's painting.
    return shown.part;
}

// Here count is the number of rows wanted beyond those loaded, and all rewrites from record 0.
// With 20 rows loaded and a count of 10, 30 records are asked for; if 25 are available, the grid
// gets 25 data rows and records 20 to 24 are written. Without all, nothing changes unless more
// records are available than rows.
void GridRows::LoadRows(int32_t count, bool all) {
    auto support = g_.iRstSupport();
    if (!support) return;
    try {
        const int32_t fixedRows = g_.hFX_->FixedRows();
        const int32_t loaded = g_.hFX_->Rows() - fixedRows;
        const int32_t available = std::max(0, support->RecordsRequest(std::max(0, loaded + count)));
        if (!all && available <= loaded) return;
        const int32_t first = all ? 0 : loaded;
        // The current cell is kept here and put back below, held within the new size, since the
        // row count may have shrunk.
        const int32_t row = g_.hFX_->Row();
        const int32_t col = g_.hFX_->Col();
        // The grid always keeps one data row; without records it is the thin empty row.
        setRowsKeepingCount(fixedRows + std::max(available, 1));
        if (available == 0) {
            clearRowFlags(fixedRows);
            for (int32_t c = 0; c < g_.hFX_->Cols(); ++c) g_.hFX_->setTextMatrix(fixedRows, c, QString());
            // FetchFromRst knows this empty row by its height, which is below its limit of 30
            // twips.
            g_.hFX_->setRowHeight(fixedRows, 15);
        }
        writeRecords(first, available - 1);
        g_.hFX_->setRow(std::min(row, g_.hFX_->Rows() - 1));
        g_.hFX_->setCol(std::min(col, g_.hFX_->Cols() - 1));
        if (g_.showRowNumber_) RenumberRows(fixedRows);
    } catch (const corvalt::Error& e) {
        corvalt::widgets::showMessage(&g_, errorText(e, "] "));
    }
}

// Adds about one more screen of rows when the view comes near the last loaded row. The early
// returns run from the cheap tests to the request for records, so most of the work is skipped
// while there is still room to scroll.
void GridRows::FetchFromRst() {
    auto support = g_.iRstSupport();
    if (!g_.dataSource_ || !support) return;
    try {
        const int32_t row = g_.hFX_->Row();
        const int32_t col = g_.hFX_->Col();
        const int32_t fixedRows = g_.hFX_->FixedRows();
        if (g_.hFX_->rowHeightShown(fixedRows) < 30) return;
        if (g_.dataSource_->Bof() && g_.dataSource_->Eof()) return;
        // Everything is fetched and each record has its row, so there is nothing to add.
        if (support->IsFetchAll() && g_.hFX_->Rows() - fixedRows == support->RecCount()) return;
        const int32_t s = std::max(1, int32_t(std::lround(double(g_.hFX_->Height()))) / g_.RowTwips);
        // With s at 10 and 50 rows, this returns until TopRow reaches 32, so the next rows are
        // loaded before the user meets the end.
        if (g_.hFX_->TopRow() + s - 2 < g_.hFX_->Rows() - s) return;
        const int32_t available = support->RecordsRequest((g_.hFX_->Rows() - fixedRows) + s);
        if (fixedRows + available <= g_.hFX_->Rows()) return;
        const int32_t first = g_.hFX_->Rows() - fixedRows;
        // The new rows are laid out once, when the hold ends.
        DBGrid::RedrawHold hold(g_);
        try {
            g_.hFX_->setRows(fixedRows + available);
        } catch (const corvalt::Error& e) {
            corvalt::widgets::showMessage(
                &g_,
                errorText(e, "]") + QStringLiteral("aNrRec=") + QString::number(available) +
                    QStringLiteral(" Rows=") + QString::number(g_.hFX_->Rows()),
                QStringLiteral("DBGrid::FetchFromRst_A"), corvalt::widgets::MessageIcon::Critical);
        }
        // The end is limited to the rows the grid really has: if setRows failed above, no record
        // is written past them.
        writeRecords(first, std::min(available, g_.hFX_->Rows() - fixedRows) - 1);
        g_.hFX_->setRow(std::min(row, g_.hFX_->Rows() - 1));
        g_.hFX_->setCol(std::min(col, g_.hFX_->Cols() - 1));
        if (g_.showRowNumber_) RenumberRows(fixedRows);
    } catch (const corvalt::Error& e) {
        corvalt::widgets::showMessage(&g_, errorText(e, "] "), QStringLiteral("DBGrid::FetchFromRst"),
                                      corvalt::widgets::MessageIcon::Critical);
    }
}

void GridRows::RenumberRows(int32_t startRow) {
    // Row numbers live in the record selector column; without it column 0 holds data.
    if (!g_.recordSelector_) return;
    int32_t counter = 1;
    for (int32_t r = startRow; r < g_.hFX_->Rows(); ++r) {
        // Rows at height 0 take no number: three rows of heights 240, 0 and 240 are numbered 1 and
        // 2, with the middle one left as it was. The count starts at 1 at startRow, so callers
        // pass the first data row.
        if (g_.hFX_->rowHeightShown(r) > 0) g_.hFX_->setTextMatrix(r, 0, QString::number(counter++));
    }
}

void GridRows::RemoveNewRow() {
    const int32_t col = g_.hFX_->Col();
    // The editor is hidden before the test below, so it goes even when no row is taken off.
    // Finding the active column may fail, and that must not stop the rest.
    gridpart::ignoringErrors([&] {
        if (CellEditor* ed = g_.ActiveColumn()->EditControl()) ed->setVisible(false);
    });
    auto support = g_.iRstSupport();
    if (!support || support->LastAddNewOffset() != -1) return;
    // The cell picture is set through the current cell, so this walks the columns of the current
    // row; the column is put back afterwards.
    for (int32_t c = 0; c < g_.hFX_->Cols(); ++c) {
        g_.hFX_->setCol(c);
        g_.hFX_->setCellPicture(QPixmap());
    }
    g_.hFX_->setCol(col);
    if (g_.hFX_->Rows() == g_.hFX_->FixedRows() + 1) {
        // The last data row is not removed but hidden at height 0, so the grid keeps at least one;
        // the focus rectangle is turned off with it.
        g_.hFX_->setRowHeight(g_.hFX_->FixedRows(), 0);
        g_.hFX_->setFocusRect(0);
    } else {
        setRowsKeepingCount(g_.hFX_->Rows() - 1);
    }
    // Taken after the removal, so that prevRow_ does not point at a row that is gone.
    g_.prevRow_ = g_.hFX_->Rows() - 1;
}

// Paints the current row and leaves Col on the last column painted; a caller that needs the old
// column must keep it and set it back.
void GridRows::paintRow(int32_t fromCol, OleColor back, OleColor fore) {
    for (int32_t c = fromCol; c < g_.hFX_->Cols(); ++c) {
        g_.hFX_->setCol(c);
        g_.hFX_->setCellBackColor(back);
        g_.hFX_->setCellForeColor(fore);
    }
}

}  // namespace lattora

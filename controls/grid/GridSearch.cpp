/*
 * Turns typed keys into a search for a beginning in the active column and moves the grid to the
 * record found. speedSearchKey joins the box's text and the new key and passes them to searchText;
 * that and findNext get a record index from searchFrom and let showMatch load rows, select the row
 * and place the box. The box's text is the search's memory between keys, and its "tag" property is
 * "1" while a match is being entered. A key argument set to 0 tells the caller that the key was
 * used up.
 */
#include "controls/grid/GridSearch.h"

#include <algorithm>
#include <cmath>

#include "controls/bound/IgnoredError.h"
#include "controls/grid/DBGrid.h"
#include "controls/grid/GridPart.h"
#include "data/DBField.h"
#include "data/Dialect.h"
#include "platform/value/Error.h"
#include "platform/widgets/Twips.h"
#include "platform/widgets/UiServices.h"

namespace lattora {

using corvalt::Value;
using stravon::DBField;
namespace ole = corvalt::widgets::ole;

// Asks whether the box is shown relative to the grid, so the answer does not depend on the grid's
// own window being visible.
bool GridSearch::searchShown() const {
    return g_.txtSearch_->isVisibleTo(const_cast<DBGrid*>(&g_));
}

void GridSearch::HideSpeedSearch() {
    g_.txtSearch_->hide();
    g_.txtSearch_->clear();
    g_.txtSearch_->setProperty("tag", QString());
    g_.state_ = gridStateReady;
}

void GridSearch::speedSearchKey(int16_t& KeyAscii) {
    // With a single data row, which may be the empty grid's thin one, there is nothing to search.
    if (!g_.dataSource_ || g_.hFX_->Rows() == g_.hFX_->FixedRows() + 1 || !g_.speedSearch_) return;
    std::shared_ptr<Column> column;
    try {
        column = g_.ActiveColumn();
    } catch (const corvalt::Error& e) {
        fernholt::LogIgnored(e, QStringLiteral("DBGrid::speedSearchKey"));
        return;
    }
    if (!column->IsSearchable()) return;
    const bool shown = searchShown();
    if (KeyAscii == 8) {
        if (!shown) return;
        const QString text = g_.txtSearch_->text();
        KeyAscii = 0;
        // Taking the last letter away would leave no text, so the search ends and the grid goes
        // back to its first data row.
        if (text.size() < 2) {
            HideSpeedSearch();
            g_.hFX_->setRow(g_.hFX_->FixedRows());
            g_.hFX_->setTopRow(g_.hFX_->FixedRows());
            g_.input_.cellEntry();
        } else {
            // The key is already used up, so searchText gets a throwaway in its place. "abc" is
            // searched again as "ab", and from the first record, since an earlier one may match
            // the shorter text.
            int16_t ignored = 0;
            searchText(text.left(text.size() - 1), ignored);
        }
    } else if (KeyAscii == 27) {
        // Esc first closes the box; only without a box does it cancel an edit in progress.
        if (shown) {
            KeyAscii = 0;
            HideSpeedSearch();
        } else if (g_.dataSource_->State() != stravon::dbRecStateReady) {
            g_.dataSource_->Cancel();
        }
    } else if (KeyAscii < 14) {
        return;
    } else {
        // With the box hidden the letter starts a new text. KeyAscii goes along so that it is
        // zeroed only when a match is found.
        searchText((shown ? g_.txtSearch_->text() : QString()) + QChar(char16_t(KeyAscii)), KeyAscii);
    }
}

int32_t GridSearch::firstVisibleFrom(int32_t recNo) {
    // A search starts at a shown record: a deleted one would fail the whole search.
    auto support = g_.iRstSupport();
    if (!support) return recNo;
    for (int32_t r = std::max(recNo, 0);; ++r) {
        // Records are fetched one at a time as the scan reaches the end of those known. If none
        // comes, r equals the count and is returned as a start past the end.
        if (r >= support->RecCount()) support->RecordsRequest(r + 1);
        if (r >= support->RecCount()) return r;
        if (support->IsVisibleRecord(r)) return r;
    }
}

int32_t GridSearch::SearchFieldPrefix(const QString& fieldName, const QString& text, int32_t first) {
    auto support = g_.iRstSupport();
    if (!support || g_.dataSource_->IsEmpty()) return -1;
    // Read record by record without moving the recordset, so nothing bound to it follows.
    for (int32_t r = std::max(first, 0);; ++r) {
        if (r >= support->RecCount()) support->RecordsRequest(r + 1);
        if (r >= support->RecCount()) return -1;
        if (!support->IsVisibleRecord(r)) continue;
        if (support->GetFldAsString(r, Value(fieldName)).startsWith(text, Qt::CaseSensitive)) return r;
    }
}

// Gives a record index, or -1 both for no match and for a search that failed, so callers treat the
// two alike.
int32_t GridSearch::searchFrom(const std::shared_ptr<Column>& column, const QString& text, int32_t first) {
    try {
        DBField* f = g_.fieldByName(column->DataField());
        if (!f) return -1;
        const int32_t start = firstVisibleFrom(first);
        // Numbers are compared as text from their first digit: "12" finds 12, 120 and 1250. Other
        // types go to the recordset's own search.
        if (f->IsNumericType()) return SearchFieldPrefix(column->DataField(), text, start);
        return g_.dataSource_->Search(Value(column->DataField()), Value(text), start,
                                      stravon::dbStrCompareStartWith);
    } catch (const corvalt::Error& e) {
        fernholt::LogIgnored(e, QStringLiteral("DBGrid::searchFrom"));
        return -1;
    }
}

void GridSearch::searchText(const QString& text, int16_t& KeyAscii) {
    std::shared_ptr<Column> column = g_.ActiveColumn();
    g_.hFX_->setForeColor(corvalt::widgets::ole::GrayText);
    // The search holds up the event loop, so the grey has to be painted now to be seen at all.
    g_.hFX_->Refresh();
    const int32_t r = searchFrom(column, text, 0);
    if (r < 0) {
        corvalt::widgets::beep();
    } else {
        // An error while showing the match is logged here, so the box is still raised, the tag
        // cleared and the text colour put back.
        gridpart::ignoringErrors([&] { showMatch(r, text, false); });
        g_.txtSearch_->show();
        g_.txtSearch_->raise();
        KeyAscii = 0;
        g_.txtSearch_->setProperty("tag", QString());
    }
    g_.hFX_->setForeColor(g_.foreColor_);
}

// The border's width in twips: 0 without one, 15 for a flat one, 30 when Appearance is 1.
int32_t GridSearch::borderAllowance() const {
    if (g_.hFX_->BorderStyle() != 1) return 0;
    return 15 + (g_.hFX_->Appearance() == 1 ? 15 : 0);
}

void GridSearch::placeSearchBox() {
    const int32_t b = borderAllowance();
    const double left = g_.hFX_->Left() + g_.hFX_->ColPos(g_.hFX_->Col()) + b + 45;
    const double top = g_.hFX_->Top() + g_.hFX_->RowPos(g_.hFX_->Row()) + b + 15;
    // The box has no frame; its own margin is added to the width of its text.
    const double width = QFontMetricsF(g_.txtSearch_->font()).horizontalAdvance(g_.txtSearch_->text()) *
                             corvalt::widgets::TwipsPerPixel +
                         60;
    // With a row of 240 twips and a border allowance of 30, the box is 165 high. A very low row
    // would give a negative height, which is raised to 0 below.
    const double height = g_.hFX_->rowHeightShown(g_.hFX_->Row()) - (b + 15) - 30;
    corvalt::widgets::placeTwips(g_.txtSearch_, left, top, width, std::max(0.0, height));
}

void GridSearch::showMatch(int32_t r, const QString& text, bool afterFindNext) {
    const int32_t fixedRows = g_.hFX_->FixedRows();
    const int32_t loaded = g_.hFX_->Rows() - fixedRows;
    if (r >= loaded) {
        DBGrid::RedrawHold hold(g_);
        // Loads enough to fill the screen below the match. With 2400 twips of rows at 240 each,
        // one fixed row, 50 loaded and r at 100, n is 10 + (100 - 51) = 59, so 109 records are
        // asked for.
        int32_t n = int32_t(
            std::lround(double(g_.hFX_->Height() - g_.headerHeight_) / g_.RowTwips + (r - g_.hFX_->Rows())));
        if (afterFindNext) ++n;
        // In a low grid the sum above could fall short; r - loaded + 1 is the least that gives
        // record r a row.
        n = std::max(n, r - loaded + 1);
        g_.rows_.LoadRows(n, false);
    }
    g_.hFX_->setRow(fixedRows + r);
    // The text is taken from the cell, cut to the typed length, so the box shows the value's own
    // spelling.
    g_.txtSearch_->setText(g_.hFX_->TextMatrix(g_.hFX_->Row(), g_.hFX_->Col()).left(text.size()));
    // Set before cellEntry runs; searchText and findNext clear it once showMatch is over, even if
    // it failed.
    g_.txtSearch_->setProperty("tag", QStringLiteral("1"));
    if (!g_.hFX_->RowIsVisible(g_.hFX_->Row())) g_.hFX_->setTopRow(g_.hFX_->Row());
    placeSearchBox();
    g_.input_.cellEntry();
}

void GridSearch::findNext(int16_t& KeyCode, int16_t& Shift) {
    if (!searchShown()) return;
    std::shared_ptr<Column> column = g_.ActiveColumn();
    if (!column->IsSearchable()) return;
    g_.hFX_->setForeColor(corvalt::widgets::ole::GrayText);
    g_.hFX_->Refresh();
    const QString text = g_.txtSearch_->text();
    // Starting one past the current record keeps the match already shown from being found again.
    const int32_t r = searchFrom(column, text, g_.dataSource_->RecNo() + 1);
    if (r >= 0) {
        gridpart::ignoringErrors([&] { showMatch(r, text, true); });
        g_.txtSearch_->setProperty("tag", QString());
        KeyCode = 0;
        Shift = 0;
        g_.hFX_->setForeColor(g_.foreColor_);
        return;
    }
    // After the last match the loaded rows above the active one are looked through.
    int32_t found = -1;
    // Only loaded rows with some height are tried, and the active row is not among them. The text
    // shown is compared without case or diacritics, so "cafe" finds "Café".
    for (int32_t row = g_.hFX_->FixedRows(); row < g_.hFX_->Row(); ++row) {
        if (g_.hFX_->rowHeightShown(row) > 0 &&
            stravon::Dialect::WithoutDiacritics(g_.hFX_->TextMatrix(row, g_.hFX_->Col()))
                .startsWith(stravon::Dialect::WithoutDiacritics(text), Qt::CaseInsensitive)) {
            found = row;
            break;
        }
    }
    if (found >= 0) {
        g_.hFX_->setRow(found);
        g_.txtSearch_->setText(g_.hFX_->TextMatrix(found, g_.hFX_->Col()).left(text.size()));
        g_.txtSearch_->setProperty("tag", QStringLiteral("1"));
        if (!g_.hFX_->RowIsVisible(found)) g_.hFX_->setTopRow(found);
        placeSearchBox();
        g_.input_.cellEntry();
        g_.txtSearch_->setProperty("tag", QString());
        KeyCode = 0;
        Shift = 0;
        g_.hFX_->setForeColor(g_.foreColor_);
    } else {
        // With no match the key arguments stay as they came, and the box keeps its text.
        g_.hFX_->setForeColor(g_.foreColor_);
        corvalt::widgets::beep();
    }
}

}  // namespace lattora

/*
 * Runs a production list from query to print preview, leaving the content to the list's own
 * overrides. Run calls them in a fixed order: Query, Headings, BeforeHeaderTexts, Title,
 * PeriodText and Body, with the page set-up in between. The grid belongs to the output window, so
 * grid_ is usable only between the window's creation and its release. Errors that reach Run, from
 * any of these steps, end in one handler that frees the window and reports them.
 */
#include "plugins/lists/production/ProductionFrame.h"

#include <exception>

#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Error.h"
#include "plugins/lists/core/ListContext.h"
#include "plugins/lists/core/ListFrame.h"
#include "plugins/lists/core/frmC_Tabulor.h"
#include "plugins/lists/production/LevelTotals.h"
#include "plugins/lists/production/ListPanel.h"
#include "shell/modLsUtils.h"
#include "shell/wfActions.h"

namespace corvalt::plugins::quillar929 {

using corvalt::plugins::listcore::Library;
using corvalt::plugins::listcore::ListContext;

void SetPageMargins(Grid* grid) {
    grid->SetHeaderFooterMargins(30, 90);
    grid->SetMargins(5, 143, 5, 107);
}

void SetListHeader(Grid* grid, const QFont& font) {
    const int size = corvalt::plugins::listcore::FontSize(font);
    // The clock is read once, so the date and the time belong to the same instant even around
    // midnight.
    const corvalt::Date now = corvalt::Date::now();
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    now.ymd(y, mo, d);
    now.hms(h, mi, s);
    // Pads to two digits: 7 becomes "07".
    auto two = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    const QString third[5] = {QStringLiteral("Corvalt"),
                              QStringLiteral("Data: ") + two(d) + QLatin1Char('/') + two(mo) + QLatin1Char('/') +
                                  QStringLiteral("%1").arg(y, 4, 10, QLatin1Char('0')),
                              QStringLiteral("Ora :  ") + two(h) + QLatin1Char(':') + two(mi) + QLatin1Char(':') + two(s),
                              QStringLiteral("Pagina: $P/$N"), QString()};
    for (int row = 1; row <= 5; ++row) {
        grid->SetHeaderText(row, 1, QString(), size, false);
        grid->SetHeaderText(row, 2, QString(), size, false);
        grid->SetHeaderText(row, 3, third[row - 1], size, false);
    }
    for (int row = 1; row <= 4; ++row) {
        grid->SetHeaderFooterFont(0, row, 1, font);
        grid->SetHeaderFooterFont(0, row, 3, font);
    }
    for (int col = 1; col <= 3; ++col) grid->SetHeaderFooterFont(0, 5, col, font);
}

Recordset ProductionList::Execute(const QString& sql) {
    // Traced before the connection is checked and the statement is run, so a failing query can
    // still be found in the trace file.
    part_.ExecLog(sql);
    const ListContext& ctx = Library();
    if (!ctx.DBConn) throw corvalt::Error(91, QString::fromLatin1(kSource), QStringLiteral("Fara conexiune"));
    return ctx.DBConn->Execute(sql);
}

void ProductionList::Run() {
    ListContext& ctx = Library();
    // The busy state is lifted and the window released before the message box opens, so the user
    // isn't held up behind either. grid_ is cleared because its window is gone. It also works when
    // the error came before any window was created.
    auto fail = [&](int64_t number, const QString& description) {
        // The list ends; the host stays usable.
        ctx.SetBusy(false);
        ctx.setStatus(QString());
        corvalt::plugins::listcore::frmC_Tabulor::Release();
        grid_ = nullptr;
        ctx.logError(QString::number(number) + QStringLiteral(" - ") + description, Title());
        wfCommon::MsgBoxEx(QString::number(number) + QStringLiteral(" - ") + description);
    };
    try {
        ctx.SetBusy(true);
        if (!FetchingText().isEmpty()) ctx.setStatus(FetchingText());
        const Recordset rs = Query();
        // Query has already reported its own failure, so the list ends without a second message.
        if (!rs) {
            ctx.SetBusy(false);
            return;
        }
        // An empty result ends here, before a window exists, so there is nothing to release and
        // only the status line tells the user.
        if (rs->IsEmpty() || rs->Eof()) {
            ctx.SetBusy(false);
            ctx.setStatus(QStringLiteral("Nu exista inregistrari pentru aceste conditii..."));
            return;
        }
        ctx.setStatus(QStringLiteral("Asteptati... Se genereaza lista."));
        grid_ = corvalt::plugins::listcore::frmC_Tabulor::Create()->xSgr_Lst1();
        grid_->SetWorkSpace(nullptr);
        modLsUtils::EnableGridCommands(grid_, false);
        // The font and the letter width must be set before Headings, because HeadingBlock applies
        // font_ and width() scales by letterWidth_.
        font_ = part_.GetLstFont();
        ctx.ListFont = font_;
        letterWidth_ = part_.GetLetterWidth(false, false, QStringLiteral("X"));
        Headings();
        SetPageMargins(grid_);
        SetListHeader(grid_, font_);
        if (Levels() > 0) InitLevelTotals(rs, Levels(), TariffTotals());
        // Matches the two heading rows that HeadingBlock inserts into an empty grid; the first
        // appendRow then moves the counter to 3.
        row_ = 2;
        BeforeHeaderTexts();
        const int size = corvalt::plugins::listcore::FontSize(font_);
        grid_->SetHeaderText(6, 2, Title(), size, true);
        grid_->SetHeaderText(7, 2, PeriodText(), size, true);
        grid_->SetPCenter(false, true);
        Body(rs);
        // Busy is switched off before the preview so that the user can work in it. The window may
        // be released only after PrintPreview returns, since the preview shows its grid.
        ctx.SetBusy(false);
        ctx.setStatus(QString());
        grid_->PrintPreview(0, QString());
        corvalt::plugins::listcore::frmC_Tabulor::Release();
        grid_ = nullptr;
    } catch (const corvalt::Error& e) {
        fail(e.number(), e.description());
    } catch (const std::exception& e) {
        // Standard exceptions carry no number, so they are reported as "0 - " and their text.
        fail(0, QString::fromLocal8Bit(e.what()));
    }
}

// Only corvalt::Error is turned into null; other exceptions go on to Run's handler. The text and
// the detail are joined with nothing between them, so a `boxText` must bring its own closing space
// or separator. With `log` and `box` both false, the null result is the only sign of failure.
Recordset ProductionList::Rcs(const QString& sql, const char* name, bool log, bool box, const QString& boxText) {
    try {
        return Execute(sql);
    } catch (const corvalt::Error& e) {
        const QString text = QStringLiteral("Eroare la obtinerea recordset-ului ") + QLatin1String(name);
        const QString detail = QString::number(e.number()) + QStringLiteral(" - ") + e.description();
        if (log) Library().logError(text, detail);
        if (box) wfCommon::MsgBoxEx((boxText.isEmpty() ? text : boxText) + detail);
        return nullptr;
    }
}

void ProductionList::HeadingBlock(int cols, const std::vector<Heading>& captions, const std::vector<double>& widths,
                                  const std::vector<std::pair<int, int>>& columnAligns, bool lines) {
    grid_->SetTextFont(3, 0, 0, font_);
    grid_->HideCols(0, 0, true);
    grid_->HideRows(0, 0, true);
    // Inserting at count + 1 appends, so the captions' row and column numbers are right only if
    // the grid had no rows or columns beyond its headings before.
    grid_->InsertCols(grid_->GetColCount() + 1, cols);
    grid_->InsertRows(grid_->GetRowCount() + 1, 2);
    grid_->SetFrozenRows(2, 2);
    if (lines) {
        grid_->SetBordersWidth(1, 1, 1, cols, 2, 2);
        grid_->SetBordersWidth(2, 1, 2, cols, 4, 1);
    }
    // The columns' alignments first: a caption's own alignment wins over its column's.
    for (const auto& [col, code] : columnAligns) grid_->SetCellAlignment(1, 0, 0, col, code);
    for (const Heading& h : captions) {
        cell(h.row, h.col, QLatin1String(h.text));
        // spanTo is the last column covered, not a count: col 2 with spanTo 4 covers columns 2 to
        // 4.
        if (h.spanTo) span(h.row, h.col, h.spanTo);
        if (h.align != kNone) grid_->SetCellAlignment(0, h.axis, h.row, h.col, h.align);
    }
    // Entry 0 belongs to column 1. A negative width leaves its column untouched: {10, -1, 8} sets
    // columns 1 and 3 only. Columns past the end of the vector also keep their width.
    for (size_t i = 0; i < widths.size(); ++i)
        if (widths[i] >= 0) width(int(i) + 1, widths[i]);
    for (int r = 1; r <= 2; ++r) grid_->SetTextFont(2, r, 0, font_);
}

int32_t ProductionList::appendRow() {
    grid_->InsertRows(grid_->GetRowCount() + 1, 1);
    // Read back from the grid instead of counted up, so row_ is the real last row even if rows
    // were added by other means.
    row_ = grid_->GetRowCount();
    return row_;
}

void ProductionList::cell(int32_t row, int col, const QString& text) {
    grid_->SetCellValue(row, col, text);
}

void ProductionList::span(int32_t row, int c1, int c2) {
    grid_->SetCoveredCellsRowCol(row, c1, row, c2);
}

void ProductionList::align(int32_t row, int col, int code) {
    grid_->SetCellAlignment(0, 0, row, col, code);
}

void ProductionList::ruleUnder(int32_t row, int c1, int c2, int w) {
    // Lets a caller pass 0 for "no row yet" without drawing on the hidden heading row.
    if (row < 1) return;
    grid_->SetBordersWidth(row, c1, row, c2, 4, w);
}

// Fractions of a letter are allowed. It relies on letterWidth_, which Run measures just before
// Headings, so it must not be called earlier, for example from Query.
void ProductionList::width(int col, double chars) {
    corvalt::plugins::listcore::SetColWidth(grid_, col, letterWidth_, chars);
}

}  // namespace corvalt::plugins::quillar929

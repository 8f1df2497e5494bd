// The sick-leave statement: the month's certificates by sick-leave group for the
// part paid by the employer, by the insurance fund or both, with a two-row block per
// person, captions and totals per work place and payment commission, the grand
// total, the signature pages and the preview.
#include <QFont>

#include <vector>

#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "lists/AmountListsCommon.h"
#include "lists/statements/LsStPlFB.h"
#include "lists/statements/LsStPlFBShared.h"
#include "lists/statements/modLsStPl.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Error.h"
#include "shell/Globals.h"
#include "shell/modLsUtils.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::lists::modLsStPl {

namespace {

using corvalt::Value;
using Grid = corvalt::print::TabulorGrid;
using namespace amounts;
namespace ctl = lists::ctl;

// Draws the sick-leave statement in one pass over the record set, adding certificates to four
// running levels and printing a level when its key changes. `draw` finds the change, then `total`,
// `caption` and `grandTotal` append rows at the end of the grid and write at `row_`, the cursor
// they share. A person's block is opened at the first certificate and gets its sums only when the
// next person or the end is reached. `LsStPlFB` checks the part and hands the drawing to
// `fbdet::RunList`.
class SickLeaveStatement : fbdet::CertificateWalk {
public:
    explicit SickLeaveStatement(int16_t part) : part_(part) { pages_ = {3}; }
    // Draws the statement; the signature pages and the failed certificates after it.
    void draw(stravon::DBRecordset& rs);
    const std::vector<int32_t>& pages() const { return pages_; }
    int failed() const { return failed_; }

private:
    void append(int n) {
        const int r = g_->GetRowCount() + 1;
        g_->InsertRows(r, n);
        for (int i = 0; i < n; ++i) g_->SetRowHeight(r + i, rowHeight_);
    }
    // Must run before the rows are written and before `row_` moves, as the break goes above
    // `row_`. With one row left and a two-row block to place, the whole block starts the next
    // page. The callers take their rows off `rowsLeft_` themselves.
    void checkPage(int n) {
        if (rowsLeft_ < n) {
            g_->SetPageBreak(2, row_, true);
            pageStart_ = row_;
            rowsLeft_ = perPage_;
        }
    }
    void line(int32_t r, int fromCol, int width = 1) { g_->SetBordersWidth(r, fromCol, r, lastCol_, 4, width); }
    // A range that ends at or before its start is left unmerged: with `lastCol_` 4, the first
    // place caption would run from column 2 to 1.
    void merge(int32_t r, int c1, int c2) {
        if (c2 > c1) g_->SetCoveredCellsRowCol(r, c1, r, c2);
    }
    // A caption inside the list, merged from its column to `to`.
    void caption(int col, const QString& s, int to);
    // A work-place (level 1) or commission (level 2) total.
    void total(int16_t level);
    void grandTotal();

    const int16_t part_;
    FBSums sums_{};
    int perPage_ = 0;
    int rowsLeft_ = 0;
    int32_t pageStart_ = 3;
    int32_t row_ = 3;
    int running_ = 0;
    int failed_ = 0;
};

void SickLeaveStatement::caption(int col, const QString& s, int to) {
    append(1);
    checkPage(1);
    g_->SetCellValue(row_, col, s);
    merge(row_, col, to);
    line(row_ - 1, col);
    line(row_, col);
    ++row_;
    --rowsLeft_;
}

void SickLeaveStatement::total(int16_t level) {
    const bool place = level == 1;
    const int col = place ? 2 : 1;
    append(2);
    checkPage(2);
    g_->SetCellValue(row_, col, totalCaption(place));
    merge(row_, col, 4);
    NivLsStPlFB(row_, part_, sums_, level);
    // Ruled off only when a finer level is listed above it; totals with nothing between them
    // follow each other without these lines.
    if (place ? l_[0] : (l_[0] || l_[1])) {
        line(row_ - 1, col);
        line(row_ + 1, col);
    }
    if (w_.On(ctl::x_SaltSemn, place ? 0 : 1)) {
        // The list receives the start of the page being closed, so the push comes before
        // `pageStart_` moves to the row under the total.
        pages_.push_back(pageStart_);
        g_->SetPageBreak(2, row_ + 2, true);
        pageStart_ = row_ + 2;
        rowsLeft_ = perPage_;
    }
    row_ += 2;
    // Only after the sums are written: the next place or commission starts from 0, and the other
    // levels keep theirs.
    ResetSumStPlFB(sums_, level);
    rowsLeft_ -= 2;
}

void SickLeaveStatement::grandTotal() {
    append(2);
    // Nothing follows the grand total: its page check does not start a count.
    if (rowsLeft_ < 2) {
        g_->SetPageBreak(2, row_, true);
        pageStart_ = row_;
    }
    merge(row_, 1, 4);
    g_->SetCellValue(row_, 1, QStringLiteral("T O T A L    G E N E R A L : "));
    NivLsStPlFB(row_, part_, sums_, 3);
    if (l_[0] || l_[1] || l_[2]) line(row_ - 1, 1);
    row_ += 2;
    pages_.push_back(pageStart_);
}

void SickLeaveStatement::draw(stravon::DBRecordset& rs) {
    begin(rs);
    QWidget* f = frmLs;
    g_->SetLandscape(modLsUtils::IsLandscape(f));
    modLsUtils::EnableGridCommands(g_, false);
    const QFont font = modLsUtils::GetListFont(f);
    perPage_ = modLsUtils::GetRowsPerPage(f, g_, 0) - 3;
    const QString suffix = part_ == 0   ? QStringLiteral(" platite de angajator")
                           : part_ == 1 ? QStringLiteral(" platite de asigurari")
                                        : QStringLiteral(" platite de angajator si asigurari");
    CapLsStPlFB(part_);
    modLsUtils::SetPageMargins(g_);
    modLsUtils::SetListHeader(g_, font);
    g_->RecalcLayout();
    const int size = HeaderSize(font);
    g_->SetHeaderText(4, 2, QStringLiteral("Foi de boala") + suffix, size, true);
    g_->SetHeaderText(5, 2, MonthLine(), size, true);
    lastCol_ = g_->GetColCount();
    rowsLeft_ = perPage_;

    if (l_[2] && (l_[0] || l_[1])) {
        append(1);
        g_->SetCellValue(row_, 1, commissionCaption());
        merge(row_, 1, lastCol_ - 3);
        line(row_, 1);
        ++row_;
        --rowsLeft_;
    }
    if (l_[0] && l_[1]) {
        append(1);
        g_->SetCellValue(row_, 2, placeCaption());
        merge(row_, 2, lastCol_ - 3);
        line(row_ - 1, 2);
        line(row_, 2);
        ++row_;
        --rowsLeft_;
    }
    // `rs` must stand on a record here, as the first block is filled before `Eof` is asked. `row_`
    // is not moved: the sums go on these same two rows later.
    if (l_[0]) {
        append(2);
        running_ = 1;
        g_->SetCellValue(row_, 1, QStringLiteral("1"));
        PersLsStPlFB(row_, rs);
    }
    remember();

    while (!rs.Eof()) {
        const int32_t marca = number("Marca");
        // Closed before the current certificate is added below. If a person has 3 and 5 days in
        // one group, 8 is written when the next person's record arrives, and level 0 is back at 0
        // for that record.
        if (l_[0] && marca != marca_) {
            NivLsStPlFB(row_, part_, sums_, 0);
            ResetSumStPlFB(sums_, 0);
            row_ += 2;
            rowsLeft_ -= 2;
        }
        const int32_t cosf = number("CoSF");
        const int32_t locm = number("Cod_LocM");
        const bool otherCommission = cosf != cosf_;
        const bool otherPlace = locm != locm_;
        // The same place code under a new commission. With commissions listed, place 12 under
        // commissions 1 and 2 gets two totals; without them its sum runs on into one.
        if (otherCommission && !otherPlace) {
            if (l_[1] && l_[2]) total(1);
            if (l_[2]) total(2);
            if (l_[2] && (l_[0] || l_[1])) caption(1, commissionCaption(), lastCol_);
            if (l_[0] && l_[1] && l_[2]) caption(2, placeCaption(), lastCol_);
        } else if (otherCommission) {
            if (l_[1]) total(1);
            if (l_[2]) total(2);
            if (l_[2] && (l_[0] || l_[1])) caption(1, commissionCaption(), lastCol_);
            if (l_[0] && l_[1]) caption(2, placeCaption(), lastCol_);
        } else if (otherPlace) {
            if (l_[1]) total(1);
            if (l_[0] && l_[1]) caption(2, placeCaption(), lastCol_ - 3);
        }
        if (otherCommission) rememberCommission();
        if (otherPlace) rememberPlace();
        // Added after the totals above are printed and cleared, so it counts for the new place and
        // commission. A failing certificate raises the count and the drawing goes on; its person
        // still gets a block.
        if (!SumStPlFBAll(rs, sums_, part_)) ++failed_;
        if (l_[0] && marca != marca_) {
            append(2);
            checkPage(2);
            g_->SetCellValue(row_, 1, QString::number(++running_));
            PersLsStPlFB(row_, rs);
            marca_ = marca;
        }
        rs.MoveNext();
    }

    // The loop closes a person only on meeting another, so the last one is still open here.
    if (l_[0]) {
        NivLsStPlFB(row_, part_, sums_, 0);
        row_ += 2;
        rowsLeft_ -= 2;
    }
    if (l_[1]) total(1);
    if (l_[2]) total(2);
    if (l_[3]) grandTotal();
    line(row_ - 1, 1, 2);
}

}  // namespace

void LsStPlFB(int16_t part) {
    if (part < 0 || part > 2) {
        wfCommon::MsgBoxEx(QStringLiteral("Neimplementat in modLsStPl::LsStPlFB"), QString(), 0, QString(), 0);
        return;
    }
    fbdet::RunList(
        QStringLiteral("frm_CfgLst1::LsStPlFB(") + QString::number(part) + QLatin1Char(')'),
        [part] { return GetRcsLsStPlFB(part); },
        [part](stravon::DBRecordset& rs, int& failed) {
            SickLeaveStatement s(part);
            s.draw(rs);
            failed = s.failed();
            // The lambda returns a copy of the page list, which therefore outlives `s`.
            return s.pages();
        },
        false);
}

}  // namespace corvalt::lists::modLsStPl

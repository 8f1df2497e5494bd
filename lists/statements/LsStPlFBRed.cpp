// The reduced sick-leave list: one row per person with the days and amounts paid by
// the employer, from the insurance fund (FNUASS) and from the work-accident fund
// (FAAMBP), with headings and total rows per payment commission and work place, and
// the general total.
#include <QFont>

#include <array>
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
#include "platform/value/Format.h"
#include "shell/Globals.h"
#include "shell/modLsUtils.h"
#include "shell/modXSgrFunc.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::lists::modLsStPl {

namespace {

using corvalt::Currency;
using corvalt::Value;
using Grid = corvalt::print::TabulorGrid;
using namespace amounts;
namespace ctl = lists::ctl;

// The width is a number of characters, multiplied up by the width of "X" when the column is set.
struct Column {
    const char* caption;
    double width;
};
// Entry 0 describes grid column 1, so column c is read as kColumns[c - 1]. The first three columns
// are the indents of commission, work place and person under one merged caption.
const Column kColumns[13] = {{"Nr. Crt.", 1},          {"", 1},
                             {"Nr. Crt.", 5.5},        {"Nume si prenume", 23.5},
                             {"Ind.", 3.5},            {"Marca", 5.5},
                             {"Zile", 7.5},            {"Plat. de angajator", 12.5},
                             {"Zile", 7.5},            {"Plat. din FNUASS", 12.5},
                             {"Zile", 7.5},            {"Plat. din FAAMBP", 12.5},
                             {"Total", 12.5}};

using Sums = std::array<std::array<Currency, 6>, 4>;

// Draws the list by inserting rows at row_, which stays on the row being written until its group
// is finished. sums_ has one line per level: 0 person, 1 work place, 2 commission, 3 general. Each
// line holds days and amount in pairs: employer in 0 and 1, FNUASS in 2 and 3, FAAMBP in 4 and 5.
// An object serves one run, as its counters and sums are not reset by draw.
class Reduced : fbdet::CertificateWalk {
public:
    // Rows 1 and 2 are the column headings, so the first page of data starts at row 3.
    Reduced() { pages_ = {3}; }
    void draw(stravon::DBRecordset& rs);
    const std::vector<int32_t>& pages() const { return pages_; }

private:
    // Does not advance row_: the caller does so once the row is complete, because closePerson and
    // the page checks still need its number.
    int32_t newRow() {
        g_->InsertRows(row_, 1);
        g_->SetRowHeight(row_, rowHeight_);
        return row_;
    }
    // Side 4 is the lower edge, drawn from the given column to the last one.
    void edge(int32_t r, int fromCol, int width = 1) { g_->SetBordersWidth(r, fromCol, r, lastCol_, 4, width); }
    void ifFull() { modLsUtils::PageBreakIfFull(g_, perPage_, 2, pageStart_, rowsLeft_, row_); }
    // The six sums go to columns 7 to 12 and the three amounts, without the days, are added into
    // column 13: 300 from the employer, 500 from FNUASS and 0 from FAAMBP give 800.
    void amounts(int32_t r, int level) {
        const auto& s = sums_[size_t(level)];
        for (int i = 0; i < 6; ++i) g_->SetCellValue(r, 7 + i, corvalt::Format(Value(s[size_t(i)]), format_));
        g_->SetCellValue(r, 13, corvalt::Format(Value(s[1] + s[3] + s[5]), format_));
    }
    void add();
    void openPerson();
    void closePerson();
    void heading(bool commission, bool opening);
    void total(int level);

    Sums sums_{};
    QString format_;
    int16_t perPage_ = 0;
    int16_t rowsLeft_ = 0;
    int32_t pageStart_ = 3;
    int32_t row_ = 3;
    int counter_ = 1;
};

// Adds the current certificate to all four levels at once, so a total can clear its own level
// without carrying anything upwards. It must run after the totals of the previous group are
// written, or this certificate would be counted there.
void Reduced::add() {
    const Currency zu = rs_->GetFldAsCurrency(QStringLiteral("zBu")), lu = rs_->GetFldAsCurrency(QStringLiteral("LBu"));
    const Currency za = rs_->GetFldAsCurrency(QStringLiteral("zBa")), la = rs_->GetFldAsCurrency(QStringLiteral("LBa"));
    // A certificate with a notice (an empty one included) is paid from the
    // work-accident fund; without one from FNUASS, unless it is the child-raising
    // leave that the labour directorate pays.
    const bool notice = rs_->FldIsNull(QStringLiteral("Aviz")) || rs_->GetFldAsLong(QStringLiteral("Aviz")) != 0;
    // With GCf_iCop2DTM at 0 a certificate without notice goes to FNUASS whatever its code; above
    // 0, code 1 is left out. The zBa and LBa of such a certificate enter neither fund, while its
    // employer part is still added.
    const bool fnuass = !notice && (GCf_iCop2DTM == 0 ||
                                    (GCf_iCop2DTM > 0 && rs_->GetFldAsLong(QStringLiteral("CodBoala")) != 1));
    for (auto& s : sums_) {
        s[0] += zu;
        s[1] += lu;
        if (notice) {
            s[4] += za;
            s[5] += la;
        } else if (fnuass) {
            s[2] += za;
            s[3] += la;
        }
    }
}

// Writes only the identification, from the current record. The amounts follow in closePerson on
// the same row, after the person's last certificate has been added, so row_ must not move in
// between.
void Reduced::openPerson() {
    const int32_t r = newRow();
    g_->SetCellValue(r, 3, QString::number(counter_));
    g_->SetCellValue(r, 4, text("Nume_Pren"));
    g_->SetCellValue(r, 5, text("Ind"));
    g_->SetCellValue(r, 6, text("Marca"));
}

// Completes the row that openPerson began, then counts it against the page. The caller advances
// row_ afterwards.
void Reduced::closePerson() {
    amounts(row_, 0);
    sums_[0] = {};
    --rowsLeft_;
    if (rowsLeft_ < 1) {
        // A full page: the break is not a signature page.
        g_->SetPageBreak(2, row_ + 1, true);
        // The next row begins the new page, which again loses two rows to the column headings:
        // with perPage_ at 39, 37 rows are left.
        pageStart_ = row_ + 1;
        rowsLeft_ = int16_t(perPage_ - 2);
    }
}

// Uses the current record for its caption, so it belongs after the totals of the old group and
// before the first person of the new one. The opening headings stand at the top of the first page
// and skip the page check.
void Reduced::heading(bool commission, bool opening) {
    const int col = commission ? 1 : 2;
    const int32_t r = newRow();
    g_->SetCellValue(r, col, commission ? commissionCaption() : placeCaption());
    g_->SetCoveredCellsRowCol(r, col, r, lastCol_);
    if (opening) {
        if (!commission) edge(r - 1, col);
        edge(r, col);
        --rowsLeft_;
        ++row_;
        return;
    }
    edge(r - 1, col);
    edge(r, col);
    --rowsLeft_;
    ifFull();
    ++row_;
}

// Level 1 closes a work place from column 2, level 2 a commission from column 1. The caption comes
// from the remembered group, because the record set already stands on the next one.
void Reduced::total(int level) {
    const bool place = level == 1;
    const int col = place ? 2 : 1;
    const int32_t r = newRow();
    g_->SetCellValue(r, col, totalCaption(place));
    if (col < 6) g_->SetCoveredCellsRowCol(r, col, r, 6);
    amounts(r, level);
    // Rules are drawn only when finer rows stand above the total: persons for a work place,
    // persons or work places for a commission.
    if (place ? l_[0] : (l_[0] || l_[1])) {
        edge(r - 1, col);
        edge(r, col);
    }
    // With the option for this kind of total on, the page ends here and is recorded among the
    // signature pages, and the persons are numbered from 1 again. Otherwise the numbering runs on.
    if (w_.On(ctl::x_SaltSemn, place ? 0 : 1)) {
        modLsUtils::PageBreakAndRecord(g_, pages_, perPage_, 2, pageStart_, rowsLeft_, row_);
        counter_ = 1;
    } else {
        --rowsLeft_;
        ifFull();
    }
    ++row_;
    sums_[size_t(level)] = {};
}

// Expects a record set standing on its first row, as the opening headings and the first person are
// read before the loop; RunList has already turned away an empty one.
void Reduced::draw(stravon::DBRecordset& rs) {
    begin(rs);
    QWidget* f = frmLs;
    format_ = AmountFormat();
    g_->SetLandscape(true);
    const QFont font = modLsUtils::GetListFont(f);
    // One row is held back from the page and two more for the headings: 40 rows per page give
    // perPage_ 39 and 37 rows for data.
    perPage_ = int16_t(modLsUtils::GetRowsPerPage(f, g_, 0) - 1);
    modLsUtils::SetPageMargins(g_);
    modLsUtils::SetListHeader(g_, font);
    rowsLeft_ = int16_t(perPage_ - 2);
    CapLsStPlFBRed();
    const int size = HeaderSize(font);
    g_->SetHeaderText(4, 2, QStringLiteral("Lista redusa a foilor de boala"), size, true);
    g_->SetHeaderText(5, 2, MonthLine(), size, true);
    // Can be read only after CapLsStPlFBRed has added the columns; headings and rules run as far
    // as this one.
    lastCol_ = g_->GetColCount();
    g_->HideCols(0, 0, true);
    g_->HideRows(0, 0, true);

    if (l_[2] && (l_[0] || l_[1])) heading(true, true);
    if (l_[0] && l_[1]) heading(false, true);
    if (l_[0]) openPerson();
    // With the first record remembered, the first pass of the loop finds no change and closes
    // nothing.
    remember();

    while (!rs.Eof()) {
        const int32_t marca = number("Marca");
        // The old person is closed before any total and before the new certificate is added, while
        // level 0 still holds that person's figures alone.
        if (l_[0] && marca != marca_) {
            closePerson();
            ++counter_;
            ++row_;
        }
        const int32_t cosf = number("CoSF");
        const int32_t locm = number("Cod_LocM");
        const bool otherCommission = cosf != cosf_;
        const bool otherPlace = locm != locm_;
        // Totals go from the inner group outwards, headings from the outer inwards. When the
        // commission changes within one work place, the work place is closed only if commissions
        // are listed too; without that level its rows simply run on.
        if (otherPlace && !otherCommission) {
            if (l_[1]) total(1);
            if (l_[0] && l_[1]) heading(false, false);
        } else if (otherCommission && !otherPlace) {
            if (l_[1] && l_[2]) total(1);
            if (l_[2]) total(2);
            if ((l_[0] || l_[1]) && l_[2]) heading(true, false);
            if (l_[0] && l_[1] && l_[2]) heading(false, false);
        } else if (otherCommission) {
            if (l_[1]) total(1);
            if (l_[2]) total(2);
            if ((l_[0] || l_[1]) && l_[2]) heading(true, false);
            if (l_[0] && l_[1]) heading(false, false);
        }
        // Remembered only now, since the totals above still needed the old codes and names.
        if (otherCommission || otherPlace) {
            rememberCommission();
            rememberPlace();
        }
        wfZorvexInterface::SetTextLCD(QStringLiteral("Marca : ") + QString::number(marca));
        add();
        if (l_[0] && marca != marca_) openPerson();
        marca_ = marca;
        rs.MoveNext();
    }

    // The loop closes a group when the next one appears, so the last person, work place and
    // commission are closed here, in the same order.
    if (l_[0]) {
        closePerson();
        ++counter_;
        ++row_;
    }
    if (l_[1]) total(1);
    if (l_[2]) total(2);
    // The general line is never cleared and holds the sum of every certificate read. Its page is
    // recorded last, from the current page start.
    if (l_[3]) {
        const int32_t r = newRow();
        g_->SetCellValue(r, 1, QStringLiteral("T O T A L    G E N E R A L : "));
        g_->SetCoveredCellsRowCol(r, 1, r, 6);
        amounts(r, 3);
        if (l_[0] || l_[1] || l_[2]) {
            edge(r - 1, 1);
            edge(r, 1);
        }
        pages_.push_back(pageStart_);
    }
    edge(row_, 1, 2);
}

}  // namespace

// Builds the two heading rows and 13 columns on the list grid. An error is logged and shown here
// and does not reach the caller, which goes on drawing.
void CapLsStPlFBRed() {
    try {
        Grid* g = ListGrid();
        const fbdet::Measures m = fbdet::ListMeasures();
        const QFont& font = m.font;
        const double w = m.charWidth;
        const int16_t height = m.rowHeight;
        g->SetTextFont(3, 0, 0, font);
        g->HideCols(0, 0, true);
        g->HideRows(0, 0, true);
        g->InsertCols(g->GetColCount() + 1, 13);
        g->InsertRows(g->GetRowCount() + 1, 2);
        g->SetRowHeight(1, height);
        g->SetRowHeight(2, height);
        g->SetFrozenRows(2, 2);
        g->SetBordersWidth(1, 1, 2, 6, 2, 2);
        g->SetBordersWidth(1, 1, 2, 6, 4, 2);
        for (int c = 1; c <= 13; ++c) {
            g->SetCellValue(1, c, QLatin1String(kColumns[c - 1].caption));
            // From column 4 on a caption covers both heading rows; columns 1 to 3 are merged into
            // one block after the loop.
            if (c > 3) g->SetCoveredCellsRowCol(1, c, 2, c);
            modXSgrFunc::SetColWidth(g, Value(int32_t(c)), w, kColumns[c - 1].width);
        }
        g->SetCoveredCellsRowCol(1, 1, 2, 3);
        g->SetCellAlignment(1, 0, 0, 3, 2);
        g->SetCellAlignment(1, 0, 0, 6, 2);
        for (int c = 7; c <= 13; ++c) {
            g->SetCellAlignment(1, 0, 0, c, 2);
            g->SetBordersWidth(1, c, 2, c, 2, 2);
            g->SetBordersWidth(1, c, 2, c, 4, 2);
        }
        for (int c = 1; c <= g->GetColCount(); ++c) g->SetTextFont(0, 1, c, font);
    } catch (const corvalt::Error& e) {
        const QString context = QStringLiteral("modLsStPl::CapLsStPlFBRed");
        Host().logError(Bracketed(e), context);
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la generarea capului de tabel - ") + context, Bracketed(e), 0,
                           QString(), 0);
    }
}

// Uses the run with dropPages set, so the list ends in Preview and not in PreviewFB, and the count
// of failed certificates stays at 0.
void LsStPlFBRed() {
    fbdet::RunList(QStringLiteral("frm_CfgLst1::LsStPlFBRed"), [] { return GetRcsFBRed(); },
                   [](stravon::DBRecordset& rs, int&) {
                       Reduced list;
                       list.draw(rs);
                       return list.pages();
                   },
                   true);
}

}  // namespace corvalt::lists::modLsStPl

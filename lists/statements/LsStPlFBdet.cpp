// The detailed sick-leave lists: every certificate of the month under a row that
// names its employee, with totals of days and amounts per person, work place,
// payment commission and for the whole list. The plain layout gives a certificate
// one row; units that itemise their certificates get the layout with the
// medical-certificate columns, two rows per certificate (LsStPlFBdetCCM.cpp).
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
#include "platform/value/Format.h"
#include "shell/Globals.h"
#include "shell/OthersUtils.h"
#include "shell/modLsUtils.h"
#include "shell/modXSgrFunc.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::lists::modLsStPl {

using corvalt::Currency;
using corvalt::Value;
using Grid = corvalt::print::TabulorGrid;
using namespace amounts;
namespace ctl = lists::ctl;

namespace fbdet {

// Does for a free function what CertificateWalk::text does inside the walk.
QString Plain(stravon::DBRecordset& rs, const char* name) {
    const Value v = rs.Fields()->Item(Value(QLatin1String(name)))->Value();
    return v.isNull() ? QString() : v.toText().trimmed();
}

// In new lei 1250.5 is shown as 1250.50.
QString Money(stravon::DBRecordset& rs, const char* name) {
    return corvalt::Format(rs.Fields()->Item(Value(QLatin1String(name)))->Value(),
                           GCf_InRon > 0 ? QStringLiteral("#########0.00") : QStringLiteral("############0"));
}

QString TotalMoney(const Currency& c) {
    return corvalt::Format(Value(c), GCf_InRon != 0 ? QStringLiteral("#######0.00") : QStringLiteral("###########0"));
}

// Days are summed as Currency like the amounts, but shown without a money format, so a whole count
// has no decimals forced on it.
QString Count(const Currency& c) { return Value(c).toText(); }

// Merges only when c2 lies beyond c1; a single cell is left as it is.
void Cell(Grid* g, int32_t r, int c1, int c2, const QString& text, int align) {
    g->SetCellValue(r, c1, text);
    if (c2 > c1) g->SetCoveredCellsRowCol(r, c1, r, c2);
    if (align >= 0) g->SetCellAlignment(0, 0, r, c1, align);
}

// The cells count rows and columns from 1, while the new ones are appended after those present, so
// the grid has to come in empty for the two to agree.
void Header(Grid* g, const std::vector<HeaderCell>& cells, int rows, int columns) {
    const Measures m = ListMeasures();
    const QFont& font = m.font;
    const double w = m.charWidth;
    const int16_t height = m.rowHeight;
    g->SetTextFont(3, 0, 0, font);
    for (int line = 1; line <= 4; ++line) g->SetHeaderFooterFont(0, line, 1, font);
    g->HideRows(0, 0, true);
    g->HideCols(0, 0, true);
    g->InsertCols(g->GetColCount() + 1, columns);
    g->InsertRows(g->GetRowCount() + 1, rows);
    for (int r = 1; r <= rows; ++r) g->SetRowHeight(r, height);
    g->SetBordersWidth(1, 1, 1, columns, 2, 2);
    g->SetBordersWidth(rows, 1, rows, columns, 4, 2);
    // Freezes exactly the heading rows. The page counts of the lists deduct the same number from
    // each page.
    g->SetFrozenRows(rows, rows);
    // An entry without text still applies its rules, alignment and widths. That is how a fourth
    // column gets its width when the caption above it has used its three places.
    for (const HeaderCell& c : cells) {
        if (c.text) {
            g->SetCellValue(c.row, c.col, QLatin1String(c.text));
            if (c.row2 > c.row || c.col2 > c.col) g->SetCoveredCellsRowCol(c.row, c.col, c.row2, c.col2);
        }
        if (c.align >= 0) g->SetCellAlignment(0, 0, c.row, c.col, c.align);
        if (c.columnRight) g->SetCellAlignment(1, 0, 0, c.col, 2);
        // The right rule belongs to the last column of the range and the left one to the first, so
        // a merged caption is framed as a whole.
        if (c.ruleRight) g->SetBordersWidth(c.row, c.col2, c.row2, c.col2, 3, 1);
        if (c.ruleLeft) g->SetBordersWidth(c.row, c.col, c.row2, c.col, 1, 1);
        if (c.ruleUnder) g->SetBordersWidth(c.row2, c.col, c.row2, c.col2, 4, c.ruleUnder);
        // The list of widths ends at the first entry with column 0, so the used ones must stand at
        // the front.
        for (int i = 0; i < 3 && c.widths[i].col; ++i)
            modXSgrFunc::SetColWidth(g, Value(int32_t(c.widths[i].col)), w, c.widths[i].chars);
    }
}

}  // namespace fbdet

namespace {

using namespace fbdet;

// Draws both detailed layouts, ccm_ choosing between them. Rows are appended at the end of the
// grid, so no current row is kept; what is kept is the space left on the page. The usual step is
// to append, check the page, then write, with sums held for four levels: person, work place,
// commission, general.
class Detailed : CertificateWalk {
public:
    explicit Detailed(bool ccm) : ccm_(ccm) {}
    void draw(stravon::DBRecordset& rs);
    const std::vector<int32_t>& pages() const { return pages_; }

private:
    int32_t append() {
        const int32_t r = g_->GetRowCount() + 1;
        g_->InsertRows(r, 1);
        g_->SetRowHeight(r, rowHeight_);
        return r;
    }
    // The page check before n rows that have just been appended from r.
    void checkPage(int32_t r, int n = 1) {
        // A break is set before r when fewer than n rows are left, so the rows of one block stay
        // together. With perPage_ at 40, two heading rows, one row left and n at 2, the new page
        // starts with 37 rows and has 35 after the block.
        if (rowsLeft_ < n) {
            g_->SetPageBreak(2, r, true);
            pageStart_ = r;
            rowsLeft_ = perPage_ - 1 - headerRows_;
        }
        rowsLeft_ -= n;
    }
    void rule(int32_t r, int fromCol, int width = 1) { g_->SetBordersWidth(r, fromCol, r, lastCol_, 4, width); }
    void header(bool commission);
    void personTotal();
    void groupTotal(int16_t level);
    void person();
    void certificate();

    // Must stay declared before the three members below: members are initialised in the order of
    // declaration, and those read it.
    const bool ccm_;
    const int16_t setting_ = ccm_ ? 1 : 0;
    const int headerRows_ = ccm_ ? 4 : 2;
    // Total captions are merged up to the column before the first figure, which NivLsStPlFBdet
    // writes in 11 or in 7.
    const int mergeTo_ = ccm_ ? 10 : 6;
    FBDetSums sums_{};
    int perPage_ = 0;
    int rowsLeft_ = 0;
    int32_t pageStart_ = 0;
    int running_ = 1;
    QString name_;
};

// The row is appended before the page check, so that a break can be set on it and the heading
// moves to the new page.
void Detailed::header(bool commission) {
    const int col = commission ? 1 : 2;
    const int32_t r = append();
    checkPage(r);
    Cell(g_, r, col, lastCol_, commission ? commissionCaption() : placeCaption(), -1);
    rule(r - 1, col);
    rule(r, col);
}

// Uses the remembered name_, because the record set already stands on the next employee or at its
// end. The sums are cleared after they are written, ready for the next person.
void Detailed::personTotal() {
    const int32_t r = append();
    checkPage(r);
    Cell(g_, r, 3, mergeTo_, QStringLiteral("TOTAL : ") + name_, -1);
    rule(r - 1, 3);
    rule(r, 3);
    NivLsStPlFBdet(r, sums_, 0, setting_);
    ResetSumStPlFBdet(sums_, 0);
}

void Detailed::groupTotal(int16_t level) {
    const bool place = level == 1;
    const int col = place ? 2 : 1;
    const int32_t r = append();
    // With the signature option on, the total itself closes the page: the page's first row is
    // recorded and the break set behind the total. The ordinary check is skipped then, since the
    // space is counted afresh. The option's index 0 is for work places, 1 for commissions.
    if (w_.On(ctl::x_SaltSemn, place ? 0 : 1)) {
        pages_.push_back(pageStart_);
        g_->SetPageBreak(2, r + 1, true);
        pageStart_ = r + 1;
        rowsLeft_ = perPage_ - 1 - headerRows_ - 1;
    } else {
        checkPage(r);
    }
    Cell(g_, r, col, mergeTo_, totalCaption(place), -1);
    NivLsStPlFBdet(r, sums_, level, setting_);
    if (place ? l_[0] : (l_[0] || l_[1])) {
        rule(r - 1, col);
        rule(r + 1, col);
    }
    ResetSumStPlFBdet(sums_, level);
}

// Serves the second and later employees; the first row is written in draw. running_ must already
// be raised.
void Detailed::person() {
    const int32_t r = append();
    checkPage(r);
    g_->SetCellValue(r, 3, QString::number(running_));
    PersLsStPlFBdet(r, *rs_);
}

// In the layout with certificate columns both rows are appended first and checked as one block, so
// a page never parts them. The plain layout needs one row.
void Detailed::certificate() {
    const int32_t r = append();
    if (!ccm_) {
        checkPage(r);
        CertificateRow(g_, r, *rs_);
        return;
    }
    append();
    checkPage(r, 2);
    CertificateRowsCCM(g_, r, *rs_);
    g_->SetBordersWidth(r + 1, 5, r + 1, lastCol_, 4, 1);
}

// Needs a record set on its first row. The headings and first person are written before the loop,
// which then reacts to changes only.
void Detailed::draw(stravon::DBRecordset& rs) {
    begin(rs);
    QWidget* f = frmLs;
    g_->SetLandscape(modLsUtils::IsLandscape(f));
    modLsUtils::EnableGridCommands(g_, false);
    const QFont font = modLsUtils::GetListFont(f);
    perPage_ = modLsUtils::GetRowsPerPage(f, g_, 0);
    // The first data row follows the headings: row 3 in the plain layout, row 5 in the other.
    pageStart_ = headerRows_ + 1;
    pages_ = {pageStart_};
    if (ccm_)
        CapLsStPlFBdetCCM();
    else
        CapLsStPlFBdet();
    modLsUtils::SetPageMargins(g_);
    modLsUtils::SetListHeader(g_, font);
    g_->RecalcLayout();
    const int size = HeaderSize(font);
    g_->SetHeaderText(4, 2, QStringLiteral("Foi de boala (detaliat)"), size, true);
    g_->SetHeaderText(5, 2, MonthLine(), size, true);
    // Read after the heading function, which is what adds the columns.
    lastCol_ = g_->GetColCount();

    // The first commission heading takes a row of the first page: with 40 rows per page and two
    // heading rows, 36 are left with it and 37 without. The work place and first person below each
    // take one more.
    if (l_[2] && (l_[1] || l_[0])) {
        const int32_t r = append();
        Cell(g_, r, 1, lastCol_, commissionCaption(), -1);
        rule(r, 1);
        rowsLeft_ = perPage_ - 2 - headerRows_;
    } else {
        rowsLeft_ = perPage_ - 1 - headerRows_;
    }
    if (l_[0] && l_[1]) {
        const int32_t r = append();
        Cell(g_, r, 2, lastCol_, placeCaption(), -1);
        rule(r, 2);
        --rowsLeft_;
    }
    if (l_[0]) {
        // The first employee is number 1, matching the starting value of running_, which is raised
        // only from the second on.
        const int32_t r = append();
        g_->SetCellValue(r, 3, QStringLiteral("1"));
        PersLsStPlFBdet(r, rs);
        --rowsLeft_;
    }
    // Makes the first pass of the loop see the same employee and group, so it writes no total.
    remember();
    name_ = text("Nume_Pren");

    while (!rs.Eof()) {
        const int32_t marca = number("Marca");
        // Comes before the group totals, so that a person's total stands inside the work place and
        // commission it belongs to.
        if (l_[0] && marca != marca_) personTotal();
        const int32_t cosf = number("CoSF");
        const int32_t locm = number("Cod_LocM");
        const bool otherCommission = cosf != cosf_;
        const bool otherPlace = locm != locm_;
        if (otherPlace && !otherCommission) {
            if (l_[1]) groupTotal(1);
            if (l_[0] && l_[1]) header(false);
        } else if (otherCommission) {
            // Within one work place, the layout with the certificate columns closes
            // and opens the work place again at a change of commission.
            const bool closePlace = otherPlace || ccm_ ? l_[1] : l_[1] && l_[2];
            // The conditional binds more loosely than ||, so the test is whether the place changed
            // or ccm_ is set. In the plain layout, with the same work place and commissions not
            // listed, a change of commission leaves the work place open.
            const bool reopenPlace = otherPlace || ccm_ ? l_[0] && l_[1] : l_[0] && l_[1] && l_[2];
            if (closePlace) groupTotal(1);
            if (l_[2]) groupTotal(2);
            if (l_[2] && (l_[1] || l_[0])) header(true);
            if (reopenPlace) header(false);
            rememberCommission();
        }
        // Runs after the totals, whose captions show the old work place.
        if (otherPlace || otherCommission) rememberPlace();
        // Has to follow the totals above, which clear their levels; earlier, the new certificate
        // would be counted in the old group and lost from its own.
        for (int16_t level = 0; level < 4; ++level) SumStPlFBdet(rs, sums_, level, setting_);
        // Placed after the sums and new headings, so the employee's row stands under its group and
        // directly above its certificates.
        if (l_[0] && marca != marca_) {
            marca_ = marca;
            name_ = Plain(rs, "Nume_Pren");
            ++running_;
            person();
        }
        // Without the person level no certificate rows are drawn, but the sums above are still
        // kept for the totals.
        if (l_[0]) certificate();
        rs.MoveNext();
    }

    // The last groups have no following record to close them, so they are closed here from the
    // inside out.
    if (l_[0]) personTotal();
    if (l_[1]) groupTotal(1);
    if (l_[2]) groupTotal(2);
    // Level 3 is not cleared during the run and so covers all certificates read. The page in
    // progress is recorded with it.
    if (l_[3]) {
        const int32_t r = g_->GetRowCount() + 1;
        g_->InsertRows(r, 1);
        Cell(g_, r, 1, mergeTo_, QStringLiteral("T O T A L    G E N E R A L : "), -1);
        NivLsStPlFBdet(r, sums_, 3, setting_);
        if (l_[0] || l_[1] || l_[2]) rule(r - 1, 1);
        pages_.push_back(pageStart_);
    }
    rule(g_->GetRowCount(), 1, 2);
}

// Keeps the page rows after the preview by passing false for dropPages. The count of failed
// certificates is not touched, so PreviewFB gives no message about missing sums.
void build(bool ccm) {
    RunList(QStringLiteral("frm_CfgLst1::LsStPlFBdet(0)"), [] { return GetRcsLsStPlFBdet(); },
            [ccm](stravon::DBRecordset& rs, int&) {
                Detailed list(ccm);
                list.draw(rs);
                return list.pages();
            },
            false);
}

}  // namespace

// Year times 12 plus month numbers the months without a gap: month 12 of 2000 is 24012 and month 1
// of 2001 is 24013. New lei take four decimals in every period; old lei take four below 24134 and
// two from there on.
QString DailyBaseFormat() {
    const int period = GCf_A_s * 12 + GCf_L_s;
    return GCf_InRon > 0 || period < 24134 ? QStringLiteral("#######0.0000") : QStringLiteral("#########0.00");
}

void SelLsStPlFBdet(int16_t setting) {
    if (setting != 0)
        LsStPlFBdetCCM();
    else
        LsStPlFBdet();
}

void LsStPlFBdet() { build(false); }
void LsStPlFBdetCCM() { build(true); }

// The upper heading row names the fields of the employee's row, the lower one those of the
// certificate's. Values left out at the end of an entry take the defaults of HeaderCell. The "%
// maj" entry, for example, spans rows 1 and 2 of column 9, aligns the column right, has rules on
// both sides and a thick one below, and is 3.5 characters wide.
void CapLsStPlFBdet() {
    // row, column, text, last row, last column, cell alignment, whole column right,
    // rules right, left and under, widths.
    static const std::vector<HeaderCell> cells = {
        {1, 1, "Nivel", 1, 4, 1, false, false, false, 0, {{{1, 1}, {2, 1}, {3, 1}}}},
        {1, 4, nullptr, 1, 4, -1, false, false, false, 0, {{{4, 4.5}}}},
        {2, 1, "Nr. crt", 2, 4, 2},
        {1, 5, "Nume si prenume", 1, 5, -1, false, false, false, 0, {{{5, 30}}}},
        {1, 6, "CNP", 1, 6, -1, false, false, false, 0, {{{6, 14}}}},
        {1, 7, "Marca", 1, 7, -1, true, false, false, 0, {{{7, 7}}}},
        {1, 8, "CodLM", 1, 8, -1, true, false, false, 0, {{{8, 7}}}},
        {1, 9, "% maj", 2, 9, -1, true, true, true, 2, {{{9, 3.5}}}},
        {1, 10, "Angajator", 1, 13, -1, false, true, false, 1},
        {1, 14, "Asigurari", 1, 16, -1, false, false, false, 1},
        {2, 5, "Tip prestatie", 2, 5},
        {2, 6, "Baza zilnica", 2, 6, -1, true},
        {2, 7, "Z calnd", 2, 7, -1, true},
        {2, 8, "ZL nepl", 2, 8, -1, true},
        {2, 10, "Z pl DC:", 2, 10, -1, true, true, false, 0, {{{10, 7}}}},
        {2, 11, "Z 1/2", 2, 11, -1, true, true, false, 0, {{{11, 7}}}},
        {2, 12, "Z maj", 2, 12, -1, true, true, false, 0, {{{12, 7}}}},
        {2, 13, "Suma", 2, 13, -1, true, true, false, 0, {{{13, 13}}}},
        {2, 14, "Z pl DC:", 2, 14, -1, true, true, false, 0, {{{14, 7}}}},
        {2, 15, "Z maj", 2, 15, -1, true, true, false, 0, {{{15, 7}}}},
        {2, 16, "Suma", 2, 16, -1, true, false, false, 0, {{{16, 13}}}},
    };
    // The 2 and 16 must match the highest row and column used in the table.
    Header(ListGrid(), cells, 2, 16);
}

// Fills an existing row and leaves the running number in column 3 to the caller.
void PersLsStPlFBdet(int32_t row, stravon::DBRecordset& rs) {
    Grid* g = ListGrid();
    // The first and last column of the name, the CNP, the number and the work place.
    struct Span {
        int c1, c2;
    };
    static const Span kPlain[4] = {{5, 5}, {6, 6}, {7, 7}, {8, 8}};
    static const Span kCcm[4] = {{5, 8}, {9, 10}, {11, 11}, {12, 12}};
    // The spans follow GCf_CuDetFB and not a parameter, so the layout being drawn has to agree
    // with that setting.
    const Span* at = GCf_CuDetFB > 0 ? kCcm : kPlain;
    g->SetCoveredCellsRowCol(row, 3, row, 4);
    g->SetCellAlignment(0, 0, row, 3, 2);
    Cell(g, row, at[0].c1, at[0].c2, Plain(rs, "Nume_Pren"), 0);
    Cell(g, row, at[1].c1, at[1].c2, Plain(rs, "CNP"), 1);
    Cell(g, row, at[2].c1, at[2].c2, Plain(rs, "Marca"), 2);
    Cell(g, row, at[3].c1, at[3].c2, Plain(rs, "Cod_LocM"), 2);
    g->SetBordersWidth(row, 3, row, g->GetColCount(), 4, 1);
}

// The order of the names fixes the meaning of each index, and NivLsStPlFBdet reads by the same
// index: LBu is 5 in the plain layout but 2 in the other. Both must be called with the same
// setting.
void SumStPlFBdet(stravon::DBRecordset& rs, FBDetSums& sums, int16_t level, int16_t setting) {
    static const char* const kPlain[9] = {"zBCal", "zBLNp", "zBu", "zBu50", "zBuMaj", "LBu", "zBa", "zBaMaj", "LBa"};
    static const char* const kCcm[5] = {"zBCal", "zBu", "LBu", "zBa", "LBa"};
    auto& s = sums[size_t(level)];
    if (setting > 0)
        for (size_t i = 0; i < 5; ++i) s[i] += rs.GetFldAsCurrency(QLatin1String(kCcm[i]));
    else
        for (size_t i = 0; i < 9; ++i) s[i] += rs.GetFldAsCurrency(QLatin1String(kPlain[i]));
}

void NivLsStPlFBdet(int32_t row, const FBDetSums& sums, int16_t level, int16_t setting) {
    Grid* g = ListGrid();
    const auto& s = sums[size_t(level)];
    if (setting > 0) {
        Cell(g, row, 11, 11, Count(s[0]), 2);
        Cell(g, row, 12, 12, Count(s[1]), 2);
        Cell(g, row, 13, 14, TotalMoney(s[2]), 2);
        Cell(g, row, 15, 15, Count(s[3]), 2);
        Cell(g, row, 16, 17, TotalMoney(s[4]), 2);
        return;
    }
    // Column 9 is missing because it holds the increase percentage, which is not summed. Indexes 5
    // and 8 are the amounts LBu and LBa, in columns 13 and 16; the rest are counts of days.
    static const int kCols[9] = {7, 8, 10, 11, 12, 13, 14, 15, 16};
    for (size_t i = 0; i < 9; ++i)
        g->SetCellValue(row, kCols[i], i == 5 || i == 8 ? TotalMoney(s[i]) : Count(s[i]));
}

// Clears one level only, so the outer totals go on growing.
void ResetSumStPlFBdet(FBDetSums& sums, int16_t level) { sums[size_t(level)] = {}; }

namespace fbdet {

void CertificateRow(Grid* g, int32_t r, stravon::DBRecordset& rs) {
    g->SetCellValue(r, 5, OthersUtils::GetTipFB_Den(int16_t(rs.GetFldAsLong(QStringLiteral("CodBoala"))), GCf_CuDetFB));
    g->SetCellValue(r, 6, corvalt::Format(rs.Fields()->Item(Value(QStringLiteral("BazaZil")))->Value(),
                                          DailyBaseFormat()));
    int c = 7;
    // The order of the names is the order of the columns, 7 for zBCal up to 12 for zBuMaj; a name
    // added or moved shifts the ones after it away from their headings.
    for (const char* f : {"zBCal", "zBLNp", "ProcMaj", "zBu", "zBu50", "zBuMaj"}) g->SetCellValue(r, c++, Plain(rs, f));
    g->SetCellValue(r, 13, Money(rs, "LBu"));
    g->SetCellValue(r, 14, Plain(rs, "zBa"));
    g->SetCellValue(r, 15, Plain(rs, "zBaMaj"));
    g->SetCellValue(r, 16, Money(rs, "LBa"));
}

}  // namespace fbdet

}  // namespace corvalt::lists::modLsStPl

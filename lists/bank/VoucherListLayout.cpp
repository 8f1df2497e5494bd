/*
 * Lays out the voucher lists: person rows under headers of payment commissions and work places,
 * with totals for each level switched on in the window. RunVoucherList lets the plan set up the
 * columns, then VoucherLayout walks the record set once, adding amounts and writing totals and
 * headers where a group changes. DrawVoucherList is the frame around this: fetch, draw, preview,
 * clear, unload. The remaining functions help the plans build their column headers and read
 * fields.
 */
#include "lists/bank/VoucherListLayout.h"

#include <cmath>

#include "data/DBRecordset.h"
#include "lists/AmountListsCommon.h"
#include "lists/ListWindow.h"
#include "lists/bank/PaymentListLayout.h"
#include "lists/bank/modLsDive.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Format.h"
#include "shell/modLsUtils.h"
#include "shell/modXSgrFunc.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::lists::modLsDive {

namespace {

using corvalt::Currency;
using corvalt::Value;
using Grid = corvalt::print::TabulorGrid;

// Pictures without decimals, handed to the plan's `totals` step; the grand total has room for two
// more digits.
const QString kGroupPicture = QStringLiteral("#####0");
const QString kGrandPicture = QStringLiteral("#######0");

constexpr int kThin = 1;
constexpr int kThick = 2;
constexpr int kBottom = 4;

// Good for one walk: the sums, the numbering and the last row are not reset for a second one.
class VoucherLayout {
public:
    // The columns must exist already, since the last one is taken from the grid's count. The plan
    // is held by reference and has to outlive this object.
    VoucherLayout(Grid* g, const VoucherListPlan& plan) : g_(g), p_(plan) {
        e_ = g->GetColCount();
        const lists::ListWindow w(fLsDive);
        person_ = w.On(ctl::x_Niv, 0);
        workPlace_ = w.On(ctl::x_Niv, 1);
        commission_ = w.On(ctl::x_Niv, 2);
        grand_ = w.On(ctl::x_Niv, 3);
    }

    // Needs a cursor on a record, as the first group's keys are read before the loop. Rows must
    // come sorted by commission, then work place: work places 10, 20, 10 would give three totals,
    // with 10 split over two of them.
    void walk(stravon::DBRecordset& rs) {
        cosf_ = rs.GetFldAsLong(QStringLiteral("CoSF"));
        locm_ = rs.GetFldAsLong(QStringLiteral("Cod_LocM"));
        locmName_ = rs.GetFldAsString(QStringLiteral("Den_LocM"));
        // A commission header is written only if person rows or work-place totals can stand under
        // it.
        if (commission_ && (person_ || workPlace_)) commissionHeader(e_);
        if (workPlace_ && person_) workPlaceHeader(e_);
        for (; !rs.Eof(); rs.MoveNext()) {
            const int32_t cosf = rs.GetFldAsLong(QStringLiteral("CoSF"));
            const int32_t locm = rs.GetFldAsLong(QStringLiteral("Cod_LocM"));
            if ((cosf != cosf_ || locm != locm_) && (workPlace_ || commission_))
                groupChange(cosf != cosf_, locm != locm_, cosf, locm, rs.GetFldAsString(QStringLiteral("Den_LocM")));
            ++number_;
            // Called even without person rows, with row 0, because the totals need the amounts.
            // The number runs on across groups.
            const VoucherSums amounts = p_.person(rs, g_, person_ ? append() : 0, number_);
            for (size_t i = 0; i < amounts.size(); ++i) {
                workPlaceSum_[i] += amounts[i];
                commissionSum_[i] += amounts[i];
                grandSum_[i] += amounts[i];
            }
        }
        // The last group has no following record to close it, so it is closed here, work place
        // before commission.
        if (workPlace_)
            workPlaceTotal(p_.closingWorkPlaceTotal, p_.closingWorkPlaceColumn,
                           p_.giftLines ? 0 : p_.closingWorkPlaceColumn, p_.giftLines ? 3 : p_.closingWorkPlaceColumn);
        if (commission_) commissionTotal(QStringLiteral("TOTAL COMISIA DE PLATA : "));
        if (grand_) {
            if (person_ || workPlace_ || commission_) line(row_, 1, kThin);
            const int r = append();
            g_->SetCellValue(r, p_.grandColumn, QStringLiteral("TOTAL GENERAL : "));
            g_->SetCoveredCellsRowCol(r, p_.grandColumn, r, p_.lastLabelColumn);
            p_.totals(g_, r, grandSum_, kGrandPicture);
        }
        line(row_, 1, kThick);
    }

private:
    int end(int col) const { return col > 0 ? col : e_; }

    void groupChange(bool otherCommission, bool otherWorkPlace, int32_t cosf, int32_t locm, const QString& name) {
        // Totals carry the old keys and headers the new ones, so the branches below call this
        // between the two.
        const auto next = [&] {
            cosf_ = cosf;
            locm_ = locm;
            locmName_ = name;
        };
        // A new commission closes the work place even if its code stays the same: going from
        // commission 1, work place 10 to commission 2, work place 10 writes total 10, total 1,
        // header 2 and, with person rows, header 10 again.
        if (commission_ && workPlace_ && otherCommission) {
            const int above = p_.giftLines                           ? 0
                              : p_.lineAboveAfterCommissionFrom > 0 ? p_.lineAboveAfterCommissionFrom
                                                                    : p_.workPlaceColumn;
            workPlaceTotal(p_.workPlaceTotal, p_.workPlaceColumn, above, p_.workPlaceColumn);
            commissionTotal(QStringLiteral("TOTAL COMISIA DE PLATA : "));
            next();
            commissionHeader(e_);
            if (person_) workPlaceHeader(end(p_.headerEndAfterCommission));
        } else if (commission_ && workPlace_ && otherWorkPlace) {
            workPlaceTotal(p_.workPlaceTotal, p_.workPlaceColumn, p_.workPlaceColumn, p_.workPlaceColumn);
            next();
            if (person_) workPlaceHeader(end(p_.headerEndSameCommission));
        } else if (workPlace_ && !commission_ && otherWorkPlace) {
            workPlaceTotal(p_.workPlaceTotal, p_.workPlaceColumn, p_.workPlaceColumn, p_.workPlaceColumn);
            next();
            if (person_) workPlaceHeader(end(p_.headerEndWorkPlaceOnly));
        } else if (commission_ && !workPlace_ && otherCommission) {
            commissionTotal(p_.commissionOnlyTotal);
            next();
            if (person_) commissionHeader(end(p_.commissionOnlyHeaderEnd));
        }
        // Needed when no branch applied, as when the commission changes within one work place and
        // the commission level is off; the work-place sum then runs on. After a branch it sets the
        // same values again.
        next();
    }

    // New rows must be added through here, so that row_ stays the last row and borders are drawn
    // under the right one.
    int append() {
        const int r = g_->GetRowCount() + 1;
        g_->InsertRows(r, 1);
        row_ = r;
        return r;
    }
    void line(int r, int from, int width) { g_->SetBordersWidth(r, from, r, e_, kBottom, width); }

    void commissionHeader(int mergeTo) {
        const int c = p_.commissionColumn;
        const int r = append();
        g_->SetCellValue(r, c, QStringLiteral("COMISIA DE PLATA : ") + QString::number(cosf_));
        g_->SetCoveredCellsRowCol(r, c, r, mergeTo);
        line(r, 2, kThin);
    }
    void workPlaceHeader(int mergeTo) {
        const int c = p_.workPlaceColumn;
        const int r = append();
        g_->SetCellValue(r, c, p_.workPlaceHeader + QString::number(locm_) + QStringLiteral(" - ") + locmName_);
        g_->SetCellAlignment(0, 0, r, c, 0);
        g_->SetCoveredCellsRowCol(r, c, r, mergeTo);
        line(r, c, kThin);
    }
    // With person rows on, the row above gets a line from `aboveFrom` (0: none) and
    // the total's own line runs from `ownFrom`.
    void workPlaceTotal(const QString& text, int c, int aboveFrom, int ownFrom) {
        // Must come before append(), which moves row_ to the total's own row.
        if (person_ && aboveFrom > 0) line(row_, aboveFrom, kThin);
        const int r = append();
        g_->SetCellValue(r, c, text + QString::number(locm_) + QStringLiteral(" - ") + locmName_);
        g_->SetCellAlignment(0, 0, r, c, 0);
        g_->SetCoveredCellsRowCol(r, c, r, p_.lastLabelColumn);
        p_.totals(g_, r, workPlaceSum_, kGroupPicture);
        if (person_) line(r, ownFrom, kThin);
        // Cleared once written, so the next work place starts from 0; the commission and grand
        // sums keep these amounts.
        workPlaceSum_ = {};
    }
    void commissionTotal(const QString& text) {
        const bool lined = person_ || workPlace_;
        if (lined) line(row_, 2, kThin);
        const int r = append();
        g_->SetCellValue(r, 2, text + QString::number(cosf_));
        g_->SetCoveredCellsRowCol(r, 2, r, p_.lastLabelColumn);
        p_.totals(g_, r, commissionSum_, kGroupPicture);
        if (lined) line(r, 2, kThin);
        commissionSum_ = {};
    }

    Grid* g_;
    const VoucherListPlan& p_;
    int e_ = 0;
    // The two title rows count as written, so a line drawn before the first append() falls under
    // row 2.
    int row_ = 2;
    int32_t number_ = 0;
    VoucherSums workPlaceSum_{}, commissionSum_{}, grandSum_{};
    int32_t cosf_ = 0, locm_ = 0;
    QString locmName_;
    bool person_ = false, workPlace_ = false, commission_ = false, grand_ = false;
};

struct OutputUnload {
    ~OutputUnload() { UnloadListOutput(); }
};

}  // namespace

// Expects a grid without rows or columns, as captions and borders go to fixed rows 1 and 2 and to
// columns from 1. Row 0 is hidden because the captions stand in ordinary rows, which are frozen.
double BeginVoucherHeader(Grid* g, int columns) {
    const QFont font = modLsUtils::GetListFont(fLsDive);
    g->SetTextFont(3, 0, 0, font);
    g->HideCols(0, 0, true);
    g->HideRows(0, 0, true);
    g->InsertCols(g->GetColCount() + 1, columns);
    g->InsertRows(g->GetRowCount() + 1, 2);
    g->SetFrozenRows(2, 2);
    g->SetBordersWidth(1, 1, 1, columns, 2, kThick);
    g->SetBordersWidth(1, 1, 1, columns, kBottom, kThick);
    return modLsUtils::GetTextWidth(fLsDive, 0, 0, QStringLiteral("X"));
}

double VoucherNumber(stravon::DBRecordset& rs, const char* field) {
    const Value v = rs.FieldValue(Value(QLatin1String(field)));
    return v.isNull() || v.isEmpty() ? 0.0 : v.toDouble();
}

// Null leaves the cell empty here, while VoucherNumber turns it into 0 for calculating. Text
// passes unchanged; numbers go through Currency first.
QString VoucherShown(stravon::DBRecordset& rs, const char* field) {
    const Value v = rs.FieldValue(Value(QLatin1String(field)));
    if (v.isNull() || v.isEmpty()) return QString();
    if (v.isString()) return v.toText();
    return Value(Currency::fromDouble(v.toDouble())).toString();
}

// A null caption still uses up a column number, so later widths and alignments stay in place. With
// a first span of 3, entry 1 covers columns 1 to 3, and entries 2 and 3 should have null captions.
void VoucherColumns(Grid* g, double charWidth, std::initializer_list<VoucherColumn> cols, int firstCaptionSpan) {
    int c = 0;
    for (const VoucherColumn& col : cols) {
        ++c;
        if (col.caption) VoucherCaption(g, c, QLatin1String(col.caption), c == 1 ? firstCaptionSpan : 0);
        if (col.width >= 0) modXSgrFunc::SetColWidth(g, Value(int32_t(c)), charWidth, col.width);
        if (col.align >= 0) g->SetCellAlignment(1, 0, 0, c, col.align);
    }
}

void VoucherCaption(Grid* g, int col, const QString& text, int lastCol) {
    g->SetCellValue(1, col, text);
    g->SetCoveredCellsRowCol(1, col, 2, lastCol > 0 ? lastCol : col);
}

void VoucherTitles(Grid* g, int line, const QString& title, const QString& month) {
    const int size = modLsStPl::amounts::HeaderSize(modLsUtils::GetListFont(fLsDive));
    g->SetHeaderText(line, 2, title, size, true);
    g->SetHeaderText(line + 1, 2, month, size, true);
}

void DrawVoucherList(const std::function<VoucherRows()>& records,
                     const std::function<void(corvalt::print::TabulorGrid*, stravon::DBRecordset&)>& draw) {
    OutputUnload unload;
    Grid* g = ListOutputGrid();
    modLsUtils::EnableGridCommands(g, false);
    rcsLsDive = records();
    if (!rcsLsDive) return;
    stravon::DBRecordset& rs = *rcsLsDive;
    if (rs.Eof()) {
        wfZorvexInterface::SetTextLCD(QStringLiteral("Nu exista inregistrari pentru aceste conditii..."));
        return;
    }
    wfZorvexInterface::SetTextLCD(QStringLiteral("Asteptati... Se genereaza lista."));
    {
        // The busy state ends with this block, before the preview opens.
        modLsStPl::amounts::BusyScope busy;
        draw(g, rs);
    }
    wfZorvexInterface::SetTextLCD(QString());
    // No page of a voucher list carries the signature footer.
    LsPageRows = std::vector<int32_t>{};
    g->PrintPreview(1, QString());
    modLsUtils::ClearListGrid(g);
}

void RunVoucherList(const VoucherListPlan& plan) {
    DrawVoucherList(plan.records, [&plan](Grid* g, stravon::DBRecordset& rs) {
        // Must run before VoucherLayout is built, which reads the column count this step produces.
        plan.layout(g);
        g->SetPCenter(false, true);
        VoucherLayout layout(g, plan);
        layout.walk(rs);
    });
}

}  // namespace corvalt::lists::modLsDive

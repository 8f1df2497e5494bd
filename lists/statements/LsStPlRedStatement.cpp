// The statement loop of the reduced statements: levels, headings, two-row total
// blocks, group changes, page breaks counted from the rows left, recorded breaks with
// signatures after a level, the signature rows, the preview.
#include <QFont>

#include <algorithm>
#include <functional>
#include <vector>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "lists/statements/ExtinsRun.h"
#include "lists/LevelSums.h"
#include "lists/ListWindow.h"
#include "lists/statements/LsStPlRed.h"
#include "lists/statements/LsStPlRed2.h"
#include "lists/statements/LsStPlRedPages.h"
#include "lists/statements/modLsStPl.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Error.h"
#include "shell/Globals.h"
#include "shell/modGenerals.h"
#include "shell/modLsUtils.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::lists::modLsStPl {

using corvalt::Value;
using Grid = corvalt::print::TabulorGrid;

namespace {

// The writers of one statement.
struct Writers {
    const char* name;  // the driver's name, for its error
    std::function<RedRs()> records;
    std::function<void(int16_t)> header;
    std::function<void(int32_t, int16_t, const RedRs&)> person;
    std::function<void(int32_t, int16_t, const RedRs&, int16_t)> level;
    // Two rows per person under a four-row header, each person block framed, the
    // signature rows in fixed places right under the statement.
    bool twoRows = false;
};

class ReducedStatement {
public:
    explicit ReducedStatement(const Writers& p) : p_(p), w_(frmLs) {}
    void go();

private:
    Value field(const char* name) const { return rs_->Fields()->Item(Value(QLatin1String(name)))->Value(); }
    bool on(int i) const { return w_.On(lists::ctl::x_Niv, i); }
    bool breakAfter(int i) const { return w_.On(lists::ctl::x_SaltSemn, i); }
    int16_t headerRows() const { return p_.twoRows ? 4 : 3; }
    void needed(int16_t n) { pages_.needed(n, row_); }
    void ifFull() { pages_.ifFull(row_); }
    void record() {
        pages_.record(row_);
        counter_ = 0;
    }
    // A thin line under the row from the column to the last.
    void line(int32_t row, int col) { g_->SetBordersWidth(row, col, row, lastCol_, 4, 1); }
    void heading(int col, const QString& text) {
        ++row_;
        g_->InsertRows(row_, 1);
        g_->SetRowHeight(row_, rowHeight_);
        g_->SetCoveredCellsRowCol(row_, col, row_, lastCol_);
        g_->SetCellValue(row_, col, text);
        if (col == 1) g_->SetCellAlignment(0, 0, row_, col, 0);
    }
    QString commissionHeading() const {
        return QStringLiteral("COMISIA DE PLATA : ") + extins::run::text(field("CoSF")) + QStringLiteral(" - ") +
               extins::run::text(field("Den_CoPl"));
    }
    QString placeHeading() const {
        return QStringLiteral("LOC DE MUNCA : ") + extins::run::text(field("Cod_LocM")) + QStringLiteral(" - ") +
               extins::run::text(field("Den_LocM"));
    }
    // A total block of level n; r is its first row, afterwards the current row is r + 1.
    int32_t total(int16_t n, int col, const QString& caption, int32_t count);
    // The total of the previous work place (level 1) or commission (level 2); its count
    // starts again.
    int32_t groupTotal(int16_t n) {
        const QString caption = n == 1 ? QStringLiteral("TOTAL LOC DE MUNCA : ") + QString::number(placeCode_) +
                                             QStringLiteral(" - ") + placeName_
                                       : QStringLiteral("TOTAL COMISIA DE PLATA : ") +
                                             QString::number(commissionCode_) + QStringLiteral(" - ") + commissionName_;
        const int32_t r = total(n, n == 1 ? 2 : 1, caption, counts_[n]);
        counts_[n] = 0;
        return r;
    }
    // After a group's total: its sums cleared, the recorded break its box asks for.
    void afterTotal(int16_t n) {
        ResetLevelSums(rs_, n);
        if (breakAfter(n - 1)) record();
        ifFull();
    }
    void remember(bool place) {
        commissionCode_ = int16_t(field("CoSF").toInt32());
        commissionName_ = extins::run::text(field("Den_CoPl"));
        if (place) {
            placeCode_ = field("Cod_LocM").toInt32();
            placeName_ = extins::run::text(field("Den_LocM"));
        }
    }
    void groupChange(bool commission, bool place);
    // A group's total with its lines above and below, then what follows a total.
    void closeGroup(int16_t n, bool above, bool below);
    // A heading inside the loop, underlined, with a line above from `aboveFrom` (0: none).
    void newHeading(int col, const QString& text, int aboveFrom);
    void signatures();
    void twoRowSignatures();
    // Thin lines left of column 1 and right of the last column over the block's rows.
    void sides(int32_t r) {
        if (!p_.twoRows) return;
        g_->SetBordersWidth(r, 1, r + 1, 1, 1, 1);
        g_->SetBordersWidth(r, lastCol_, r + 1, lastCol_, 3, 1);
    }
    void person();

    const Writers& p_;
    const lists::ListWindow w_;
    Grid* g_ = nullptr;
    RedRs rs_;
    int16_t rowHeight_ = 0;
    RedPages pages_;
    int32_t row_ = 3;
    int32_t lastCol_ = 0;
    int32_t counter_ = 0;
    int32_t counts_[4] = {0, 0, 0, 0};
    int16_t commissionCode_ = 0;
    QString commissionName_;
    int32_t placeCode_ = 0;
    QString placeName_;
};

int32_t ReducedStatement::total(int16_t n, int col, const QString& caption, int32_t count) {
    needed(2);
    const int32_t r = row_ + 1;
    g_->InsertRows(r, 2);
    g_->SetCoveredCellsRowCol(r, col, r, 10);
    g_->SetCellValue(r, col, caption);
    g_->SetCellAlignment(0, 0, r, col, 0);
    g_->SetCellValue(r + 1, 2, QString::number(count));
    g_->SetCoveredCellsRowCol(r + 1, 2, r + 1, 4);
    g_->SetCellAlignment(0, 0, r + 1, 2, 2);
    g_->SetCellValue(r + 1, 5, QStringLiteral("pers."));
    g_->SetCellAlignment(0, 0, r + 1, 5, 0);
    p_.level(r, rowHeight_, rs_, n);
    row_ = r + 1;
    return r;
}

void ReducedStatement::closeGroup(int16_t n, bool above, bool below) {
    const int col = n == 1 ? 2 : 1;
    const int32_t r = groupTotal(n);
    if (above) line(r - 1, col);
    if (below) line(r + 1, col);
    afterTotal(n);
}

void ReducedStatement::newHeading(int col, const QString& text, int aboveFrom) {
    needed(1);
    heading(col, text);
    if (aboveFrom > 0) line(row_ - 1, aboveFrom);
    line(row_, col);
    ifFull();
}

void ReducedStatement::groupChange(bool commission, bool place) {
    const bool l0 = on(0), l1 = on(1), l2 = on(2);
    if (place && !commission) {
        if (l1) closeGroup(1, true, true);
        if (l0 && l1) newHeading(2, placeHeading(), 0);
        return;
    }
    if (commission && !place) {
        // The work place goes on under the new commission unless its level is printed.
        if (l1 && l2) closeGroup(1, l0, false);
        if (l2) closeGroup(2, l0 || l1, true);
        if ((l0 || l1) && l2) newHeading(1, commissionHeading(), 1);
        if (l0 && l1 && l2) newHeading(2, placeHeading(), 1);
        return;
    }
    // Both changed.
    if (l1) closeGroup(1, true, true);
    if (l2) closeGroup(2, true, true);
    if ((l0 || l1) && l2) newHeading(1, commissionHeading(), 1);
    if (l0 && l1) newHeading(2, placeHeading(), 0);
}

void ReducedStatement::signatures() {
    auto rs = DBConn->Execute(
        QStringLiteral(" SELECT NumeSemn1, Semn1, NumeSemn2, Semn2, NumeSemn3, Semn3, NumeSemn4, Semn4, NumeSemn5, "
                       "Semn5 FROM cfgCorvalt WHERE CodNod = ") +
        QString::number(CCod_Unit));
    QString roles[6];
    QString names[6];
    int n = 0;
    if (rs && !rs->Eof())
        for (int i = 1; i <= 5; ++i) {
            roles[i] = extins::run::text(rs->Fields()->Item(Value(QStringLiteral("Semn%1").arg(i)))->Value());
            names[i] = extins::run::text(rs->Fields()->Item(Value(QStringLiteral("NumeSemn%1").arg(i)))->Value());
            if (!roles[i].isEmpty()) ++n;
        }
    // No role filled in: no signature rows.
    if (n == 0) return;
    g_->InsertRows(g_->GetRowCount() + 1, 1);
    g_->SetRowHeight(g_->GetRowCount(), 30);
    const int W = lastCol_ - 5;
    const int E = Value(double(W) / n).toInt16();
    auto write = [&](const QString* texts) {
        const int r = g_->GetRowCount() + 1;
        g_->InsertRows(r, 1);
        for (int i = 1; i <= 5; ++i) {
            const int first = i == 1 ? 1 : (i - 1) * E;
            // A place beyond the grid's last column (few roles, wide blocks) is left out.
            if (first > lastCol_) continue;
            const int last = std::min(i == 5 ? W : i * E - 1, lastCol_);
            if (last > first) g_->SetCoveredCellsRowCol(r, first, r, last);
            g_->SetCellValue(r, first, texts[i]);
        }
    };
    write(roles);
    write(names);
}

// The roles and the names in five places over columns 5 to the last, whatever roles
// are filled, right under the statement (above a summary block appended after it).
void ReducedStatement::twoRowSignatures() {
    QString sql = QStringLiteral(" SELECT ");
    for (int i = 1; i <= 5; ++i)
        sql += QStringLiteral("coalesce(NumeSemn%1, '') numesemn%1, coalesce(Semn%1, '') semn%1").arg(i) +
               (i < 5 ? QStringLiteral(", ") : QString());
    sql += QStringLiteral(" FROM cfgCorvalt WHERE CodNod = ") + QString::number(CCod_Unit);
    auto rs = DBConn->Execute(sql);
    QString roles[6];
    QString names[6];
    if (rs && !rs->Eof())
        for (int i = 1; i <= 5; ++i) {
            roles[i] = extins::run::text(rs->Fields()->Item(Value(QStringLiteral("semn%1").arg(i)))->Value());
            names[i] = extins::run::text(rs->Fields()->Item(Value(QStringLiteral("numesemn%1").arg(i)))->Value());
        }
    const double W = lastCol_ - 5;
    auto write = [&](int32_t r, const QString* texts) {
        g_->InsertRows(r, 1);
        for (int k = 1; k <= 5; ++k) {
            const int first = k == 1 ? 5 : Value(5 + (k - 1) * W / 5).toInt32();
            const int last = Value(5 + k * W / 5 - 1).toInt32();
            if (last > first) g_->SetCoveredCellsRowCol(r, first, r, last);
            g_->SetCellValue(r, first, texts[k]);
        }
    };
    write(row_ + 1, roles);
    write(row_ + 2, names);
}

void ReducedStatement::person() {
    const int16_t rows = p_.twoRows ? 2 : 1;
    needed(rows);
    const int32_t r = row_ + 1;
    g_->InsertRows(r, rows);
    g_->SetCellValue(r, 3, QString::number(counter_));
    p_.person(r, rowHeight_, rs_);
    if (p_.twoRows) {
        g_->SetBordersWidth(r + 1, 1, r + 1, lastCol_, 4, 1);
        g_->SetBordersWidth(r, 9, r, 9, 4, 1);
        sides(r);
    }
    row_ = r + rows - 1;
    ifFull();
}

void ReducedStatement::go() {
    using namespace lists::ctl;
    RedFailures().clear();
    rs_ = p_.records();
    if (!rs_) return;
    if (rs_->Eof()) {
        wfZorvexInterface::SetTextLCD(QStringLiteral("Nu exista inregistrari pentru conditiile date..."));
        return;
    }
    wfZorvexInterface::SetBusy(true);
    InitLevelSums(rs_, 3);
    QWidget* window = w_.window();
    const QFont font = modLsUtils::GetListFont(window);
    g_ = w_.Grid(xSgr_Lst1);
    if (p_.twoRows) g_->SetOption(23, 0, QStringLiteral("A4"));
    g_->SetLandscape(true);
    rowHeight_ = modLsUtils::CalcRowHeight(modLsUtils::GetTextHeight(window, 0, 0, QStringLiteral("X")),
                                           modGenerals::Val(w_.Value(DBcb_Spat)));
    g_->SetMargins(0, Value(modGenerals::Val(w_.Text(dbtx_margS))).toInt32(), 0,
                   Value(modGenerals::Val(w_.Text(dbtx_margJ))).toInt32());
    g_->SetHeaderFooterMargins(0, 0);
    const int16_t rowsPerPage = modLsUtils::GetRowsPerPageNoHF(window, g_, rowHeight_);
    p_.header(rowHeight_);
    modLsUtils::SetListHeader(g_, font);
    modLsUtils::ClearListFooter(g_, font);
    pages_.begin(g_, rowsPerPage, headerRows());
    g_->SetRepaint(false);
    g_->SetAutoRefresh(false);
    g_->SetBatchDraw(true);

    const int size = Value(font.pointSizeF()).toInt16();
    g_->SetHeaderText(4, 2, QStringLiteral("Stat de plata"), size, true);
    g_->SetHeaderText(5, 2, QStringLiteral("luna : ") + modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")), size,
                      true);
    if (!p_.twoRows) {
        g_->SetHeaderText(3, 3, QString(), size, true);
        g_->SetHeaderText(4, 3, QString(), size, true);
        const bool bank = w_.Ticked(ck_FiltBanca) && w_.Code(DBcb_Banca) != -1;
        g_->SetHeaderText(5, 3, bank ? QStringLiteral("       Pentru banca: ") + w_.Value(DBcb_Banca) : QString(),
                          size, true);
    }

    lastCol_ = g_->GetColCount();
    row_ = headerRows();
    if (on(2) && (on(0) || on(1))) {
        heading(1, commissionHeading());
        line(row_, 1);
        --pages_.left;
    }
    if (on(0) && on(1)) {
        heading(2, placeHeading());
        line(row_, 2);
        --pages_.left;
    }
    remember(true);

    while (!rs_->Eof()) {
        const bool commission = int16_t(field("CoSF").toInt32()) != commissionCode_;
        const bool place = field("Cod_LocM").toInt32() != placeCode_;
        if (commission || place) {
            groupChange(commission, place);
            remember(place);
        }
        wfZorvexInterface::SetTextLCD(QStringLiteral("Marca : ") + extins::run::text(field("Marca")));
        ++counter_;
        for (int l = 1; l <= 3; ++l) ++counts_[l];
        for (int16_t l = 1; l <= 3; ++l) AddLevelSums(rs_, l);
        if (on(0)) person();
        rs_->MoveNext();
    }

    rs_->MoveLast();
    if (on(1)) {
        const int32_t r = groupTotal(1);
        sides(r);
        if (breakAfter(0)) record();
        ifFull();
        line(r - 1, 2);
    }
    if (on(2)) {
        const int32_t r = groupTotal(2);
        sides(r);
        line(r - 1, 1);
        if (breakAfter(1)) record();
        ifFull();
    }
    if (on(3)) {
        const int32_t r = total(3, 1, QStringLiteral("T O T A L    G E N E R A L : "), counts_[3]);
        if (on(0) || on(1) || on(2)) line(r - 1, 1);
        sides(r);
        // The two-row statement ends a recorded section here only for the footer's
        // signatures. The one-row statement's signatures written under it stay on its
        // last page when their rows fit there: a list of one page prints on one page.
        if (!p_.twoRows && !w_.Ticked(ck_SemnInFooter) && !w_.Ticked(ck_PuneCentralizator)) {
            pages_.list.push_back(pages_.start);
            // The roles and the names, and the 30 px spacing row above them counted in
            // the statement's rows: the block moves to a new page whole or not at all.
            const int spacing = rowHeight_ > 0 ? (30 + rowHeight_ - 1) / rowHeight_ : 1;
            needed(int16_t(2 + spacing));
        } else {
            if (!p_.twoRows || w_.Ticked(ck_SemnInFooter)) record();
            ifFull();
        }
    }
    g_->SetBordersWidth(row_, 1, row_, lastCol_, 4, 2);
    g_->SetCellAlignment(3, 1, 0, 0, 4);

    if (w_.Ticked(ck_PuneCentralizator)) LsSt_PuneCentralizator(1);

    if (!w_.Ticked(ck_SemnInFooter)) {
        if (p_.twoRows)
            twoRowSignatures();
        else
            signatures();
    }

    RedPreview(g_, RedFailures(),
               QStringLiteral("Statul de plata sau centralizatorul de sub el este incomplet - eroare in "
                              "frm_CfgLst1::"),
               pages_.list);
    LsPageRows.reset();
    modLsUtils::ClearListGrid(g_);
}

void runStatement(const Writers& p) {
    try {
        ReducedStatement(p).go();
    } catch (const corvalt::Error& e) {
        wfZorvexInterface::SetBusy(false);
        const QString context = QStringLiteral("frm_CfgLst1::") + QLatin1String(p.name);
        Host().logError(extins::run::detailOf(e), context);
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la generarea listei - ") + context, extins::run::detailOf(e), 0,
                           QString(), 0);
    }
}

}  // namespace

void RedPages::begin(Grid* g, int16_t rowsPerPage, int16_t headerRows) {
    grid = g;
    perPage = rowsPerPage;
    reserved = headerRows;
    left = int16_t(rowsPerPage - headerRows);
    start = headerRows + 1;
    list = {start};
}

void RedPages::needed(int16_t n, int32_t row) {
    modLsUtils::PageBreakIfNeeded(grid, perPage, reserved, n, start, left, row);
}

void RedPages::ifFull(int32_t row) { modLsUtils::PageBreakIfFull(grid, perPage, reserved, start, left, row); }

void RedPages::record(int32_t row) {
    modLsUtils::PageBreakAndRecord(grid, list, perPage, reserved, start, left, row);
}

void RedPreview(Grid* g, const QStringList& failures, const QString& prefix, const std::vector<int32_t>& pages) {
    wfZorvexInterface::SetBusy(false);
    g->RecalcLayout();
    g->SetPCenter(false, true);
    g->SetBatchDraw(false);
    g->SetAutoRefresh(true);
    g->SetRepaint(true);
    // A writer or a summary amount that failed left the statement incomplete: the clerk
    // is told before the preview.
    if (!failures.isEmpty())
        wfCommon::MsgBoxEx(prefix + failures.first().section(QLatin1Char(':'), 0, 0), failures.join(QLatin1Char('\r')),
                           48, QString(), 0);
    LsPageRows = pages;
    // The columns are as wide as the list font's letters: where the machine lacks that
    // font a wider one stands in, and the statement is scaled to its page's width
    // rather than printing its last columns on a page of their own.
    g->SetFitToPageWidth(true);
    g->PrintPreview(1, QString());
    g->SetFitToPageWidth(false);
}

void LsStPlBrevik_2022() {
    runStatement({"LsStPlBrevik_2022", GetRcsLsStPlBrevik, CapLsStPlBrevik, PersLsStPlBrevik, NivLsStPlBrevik});
}

void LsStPlBrevik_1rd() {
    runStatement({"LsStPlBrevik_1rd", GetRcsLsStPlRedus, CapLsStPlRedus, PersLsStPlRedus, NivLsStPlRedus});
}

void LsStPlOstrane() {
    runStatement(
        {"LsStPlOstrane", GetRcsLsStPlOstrane, CapLsStPlOstrane, PersLsStPlOstrane, NivLsStPlOstrane, true});
}

}  // namespace corvalt::lists::modLsStPl

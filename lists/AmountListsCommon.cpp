/*
 * Supplies the steps the amount lists share: SQL fragments for the month's persons, numbers read
 * from the window, and the set-up, paging and preview of the grid. A list starts with BeginHeader,
 * adds rows through a started ListPages, and hands the collected page rows to Preview. Unit, year
 * and month come from the shell's globals whenever a query text is built, so they must be set
 * before that.
 */
#include "lists/AmountListsCommon.h"

#include <cmath>

#include "lists/statements/modLsStPl.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/modGenerals.h"
#include "shell/modLsUtils.h"
#include "platform/print/TabulorGrid.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::lists::modLsStPl::amounts {

lists::ListWindow Window() {
    return lists::ListWindow(frmLs);
}

corvalt::print::TabulorGrid* ListGrid() {
    return Window().Grid(lists::ctl::xSgr_Lst1);
}

QString Table(const char* name) {
    return DBUtils::MonthTable(QLatin1String(name));
}

int32_t IntOf(const corvalt::Value& v) {
    return v.isNull() || v.isEmpty() ? 0 : v.toInt32();
}

QString Bracketed(const corvalt::Error& e) {
    return QStringLiteral("[") + QString::number(e.number()) + QStringLiteral("]") + e.description();
}

QString BracketedDash(const corvalt::Error& e) {
    return QStringLiteral("[") + QString::number(e.number()) + QStringLiteral("] - ") + e.description();
}

// Starts from the extension rows and takes DISTINCT codes, so 40 employees using two codes give
// two rows, not 40. Without that, the join back to Ex in PersonsOfMonth would multiply the
// persons. The closing alias Cp is part of the text, which therefore goes straight into a FROM
// list.
QString CommissionsInUse() {
    const QString u = QString::number(CCod_Unit);
    return QStringLiteral("(SELECT DISTINCT Ex.Cod_Unit,Ex.Anul,Ex.Luna,Ex.CoSF AS Cod_CoPl,Cp.Den_CoPl FROM ") +
           Table("Extensii") + QStringLiteral(" Ex LEFT JOIN ") + Table("CoPlata") +
           QStringLiteral(" Cp ON Ex.Cod_Unit=Cp.Cod_Unit AND Ex.Anul=Cp.Anul AND Ex.Luna=Cp.Luna AND "
                          "Ex.CoSF=Cp.Cod_CoPl WHERE Ex.Cod_Unit=") +
           u + QStringLiteral(" AND Ex.Anul=") + QString::number(GCf_A_s) + QStringLiteral(" AND Ex.Luna=") +
           QString::number(GCf_L_s) + QStringLiteral(") Cp");
}

double Spacing(const lists::ListWindow& w) {
    bool ok = false;
    const double v = w.Value(lists::ctl::DBcb_Spat).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    // Zero and negative spacings fall back to 1 as well, not only unreadable text.
    return ok && v > 0 ? v : 1.0;
}

double MarginOf(const QString& text) {
    bool ok = false;
    const double v = QString(text).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    // Unlike Spacing, zero and negative numbers pass through as typed; "0,7" gives 0.7.
    return ok ? v : 0.0;
}

int HeaderSize(const QFont& font) {
    // Qt reports a point size of -1 for a font set in pixels; 8.25 then stands in and rounds to 8.
    return int(std::lround(font.pointSizeF() > 0 ? font.pointSizeF() : 8.25));
}

QString MonthLine() {
    return QStringLiteral("luna : ") + modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral("."));
}

QString AmountFormat() {
    return GCf_InRon != 0 ? QStringLiteral("#######0.00") : QStringLiteral("###########0");
}

void Preview(corvalt::print::TabulorGrid* grid, const std::vector<int32_t>& pages) {
    grid->SetCellAlignment(3, 1, 0, 0, 4);
    grid->RecalcLayout();
    grid->SetPCenter(false, true);
    // Being a local object, it resets LsPageRows when Preview is left, even if the preview throws.
    struct PageRows {
        explicit PageRows(const std::vector<int32_t>& pages) { LsPageRows = pages; }
        ~PageRows() { LsPageRows.reset(); }
    } rows(pages);
    // The grid is cleared only after this call, because the preview still needs its rows.
    grid->PrintPreview(1, QString());
    modLsUtils::ClearListGrid(grid);
}

void ListPages::start(corvalt::print::TabulorGrid* g, int16_t height, int16_t perPage) {
    grid = g;
    rowHeight = height;
    rowsPerPage = perPage;
    // The two repeated header rows take their share of every page: 40 rows per page leave 38 for
    // data.
    rowsLeft = int16_t(perPage - 2);
}

// Leaves rowsLeft alone, so each appended row needs a countRow or endGroup after it to keep the
// page count right.
int ListPages::appendRow() {
    const int r = grid->GetRowCount() + 1;
    grid->InsertRows(r, 1);
    grid->SetRowHeight(r, rowHeight);
    row = r;
    return r;
}

void ListPages::countRow() {
    --rowsLeft;
    modLsUtils::PageBreakIfFull(grid, rowsPerPage, 2, pageStart, rowsLeft, row);
}

void ListPages::endGroup(bool forced) {
    if (forced)
        modLsUtils::PageBreakAndRecord(grid, pages, rowsPerPage, 2, pageStart, rowsLeft, row);
    else
        countRow();
}

HeaderStart BeginHeader(corvalt::print::TabulorGrid* grid, int columns) {
    HeaderStart h;
    h.font = modLsUtils::GetListFont(frmLs);
    h.charWidth = modLsUtils::GetTextWidth(frmLs, 0, 0, QStringLiteral("X"));
    grid->SetTextFont(3, 0, 0, h.font);
    grid->HideCols(0, 0, true);
    grid->HideRows(0, 0, true);
    grid->InsertCols(grid->GetColCount() + 1, columns);
    grid->InsertRows(grid->GetRowCount() + 1, 2);
    grid->SetFrozenRows(2, 2);
    return h;
}

// Starts and ends with a blank, so a caller can put the select list before it and more AND terms
// or an ORDER BY after it. The tables are joined by equality, so a person without a matching
// function or work place row drops out. An unset GCf_Vacant becomes 0 through IntOf and limits
// Marca to 0 or less.
QString PersonsOfMonth() {
    return QStringLiteral(" FROM pPerson Pn,") + Table("Corvalt") + QStringLiteral(" Ps,") + Table("Extensii") +
           QStringLiteral(" Ex,") + Table("Functii") + QStringLiteral(" Fu,") + Table("LocMunca") +
           QStringLiteral(" Lm,") + CommissionsInUse() + QStringLiteral(" WHERE Pn.Cod_Unit=") +
           QString::number(CCod_Unit) +
           QStringLiteral(" AND Ps.Cod_Unit=Pn.Cod_Unit AND Ps.Marca=Pn.Marca AND Ex.Cod_Unit=Pn.Cod_Unit AND "
                          "Ex.Marca=Pn.Marca AND Ps.Anul=") +
           QString::number(GCf_A_s) + QStringLiteral(" AND Ps.Luna=") + QString::number(GCf_L_s) +
           QStringLiteral(" AND Ex.Anul=Ps.Anul AND Ex.Luna=Ps.Luna AND Fu.Cod_Unit=Pn.Cod_Unit AND "
                          "Fu.Cod_Func=Ps.Cod_Func AND Fu.Anul=Ps.Anul AND Fu.Luna=Ps.Luna AND Lm.Cod_Unit=Pn.Cod_Unit "
                          "AND Lm.Cod_LocM=Ps.Cod_LocM AND Lm.Anul=Ps.Anul AND Lm.Luna=Ps.Luna AND "
                          "Cp.Cod_Unit=Pn.Cod_Unit AND Cp.Cod_CoPl=Ex.CoSF AND Cp.Anul=Ps.Anul AND Cp.Luna=Ps.Luna "
                          "AND Ps.Marca<=") +
           QString::number(IntOf(GCf_Vacant)) + QStringLiteral(" AND Ps.InAct=0 ");
}

// Bind the object to a named local; an unnamed temporary would lower the flag at the end of its
// own statement.
BusyScope::BusyScope() {
    wfZorvexInterface::SetBusy(true);
}

BusyScope::~BusyScope() {
    wfZorvexInterface::SetBusy(false);
}

}  // namespace corvalt::lists::modLsStPl::amounts

/*
 * Draws the two-row caption block of the one-line lists and supplies the query pieces and value
 * texts that the list classes build on. A list calls startCaptions first, because that call adds
 * the rows and columns which caption, width and runningNumberColumns then fill. The query helpers
 * fit together in one order: the staff joins open the WHERE, and clauses continues it and closes
 * with the order.
 */
#include "lists/statistics/modLsStatisColumns.h"

#include <cmath>
#include <cstdint>

#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "platform/print/TabulorGrid.h"
#include "shell/Globals.h"
#include "shell/modLsUtils.h"
#include "shell/modXSgrFunc.h"

namespace corvalt::lists {

using corvalt::Value;

}  // namespace corvalt::lists

namespace corvalt::lists::modLsStatis {

void ColumnsList::startCaptions(int columns) {
    charWidth_ = modLsUtils::GetTextWidth(Window(), 0, 0, QStringLiteral("X"));
    grid()->SetTextFont(3, 0, 0, font());
    grid()->HideCols(0, 0, true);
    grid()->HideRows(0, 0, true);
    // Columns and rows are appended after the existing ones, while the borders and captions
    // address them from 1, so the grid must come in without columns or rows of its own.
    grid()->InsertCols(grid()->GetColCount() + 1, columns);
    grid()->InsertRows(grid()->GetRowCount() + 1, 2);
    grid()->SetFrozenRows(2, 2);
    grid()->SetBordersWidth(1, 1, 1, columns, 2, 2);
    // Every caption spans both rows: the line goes under row 1 and row 2 alike.
    grid()->SetBordersWidth(1, 1, 2, columns, 4, 2);
}

void ColumnsList::width(int col, double units) {
    // Measured here too, so a width set before startCaptions still has a character width to
    // multiply.
    if (charWidth_ <= 0) charWidth_ = modLsUtils::GetTextWidth(Window(), 0, 0, QStringLiteral("X"));
    modXSgrFunc::SetColWidth(grid(), Value(col), charWidth_, units);
}

void ColumnsList::alignRight(int row, int col) {
    modXSgrFunc::SetCellFormat(grid(), Value(1), Value(0), Value(row), Value(col), Value(2));
}

void ColumnsList::caption(int col, const QString& text, double units, Align align) {
    grid()->SetCellValue(1, col, text);
    grid()->SetCoveredCellsRowCol(1, col, 2, col);
    width(col, units);
    // With None the column keeps whatever alignment it has.
    if (align != Align::None)
        modXSgrFunc::SetCellFormat(grid(), Value(1), Value(0), Value(1), Value(col),
                                   Value(align == Align::Right ? 2 : 0));
}

void ColumnsList::runningNumberColumns(double numberWidth) {
    grid()->SetCellValue(1, 1, QStringLiteral("Nr. Crt."));
    grid()->SetCoveredCellsRowCol(1, 1, 2, 3);
    width(1, 0.5);
    width(2, 0.5);
    width(3, numberWidth);
    modXSgrFunc::SetCellFormat(grid(), Value(1), Value(0), Value(0), Value(3), Value(2));
}

void ColumnsList::groupsFromColumnThree() {
    numberColumn = 3;
    commissionHeader = {2, 0, 0, false};
    workPlaceHeader = {3, 0, 0, true};
    workPlaceTotal = {3, 0, 0, true};
    commissionTotal = {2, 0, 0, false};
    grandTotal = {1, 0, 0, false};
}

// The marker for the archive infix is filled in before moreTables is joined on, so moreTables must
// arrive with its own table names complete and with a leading comma. The joins are inner: an
// employee without a matching extension, work-place or function row of the month drops out. The
// text ends inside the WHERE, so a caller goes on with AND.
QString ColumnsList::activeStaffOfMonth(const QString& moreTables) {
    const QString a = InArh ? QStringLiteral("Arh") : QString();
    return QStringLiteral(" FROM pPerson Pn, p%1Corvalt Ps,p%1Extensii Ex,p%1LocMunca LM,p%1Functii Fu").arg(a) +
           moreTables + QStringLiteral(" WHERE Pn.Cod_Unit=") + QString::number(CCod_Unit) +
           QStringLiteral(" AND Pn.Cod_Unit=Ps.Cod_Unit AND Pn.Marca=Ps.Marca AND Ps.Anul=") +
           QString::number(GCf_A_s) + QStringLiteral(" AND Ps.Luna=") + QString::number(GCf_L_s) +
           QStringLiteral(" AND Ex.Cod_Unit=Ps.Cod_Unit AND Ex.Anul=Ps.Anul AND Ex.Luna=Ps.Luna AND "
                          "Ex.Marca=Ps.Marca AND Lm.Cod_Unit=Ps.Cod_Unit AND Lm.Anul=Ps.Anul AND "
                          "Lm.Luna=Ps.Luna AND Lm.Cod_LocM=Ps.Cod_LocM AND Fu.Cod_Unit=Ps.Cod_Unit AND "
                          "Fu.Anul=Ps.Anul AND Fu.Luna=Ps.Luna AND Fu.Cod_Func=Ps.Cod_Func") +
           QStringLiteral(" AND Ps.Marca<=") + GCf_Vacant.toText() + QStringLiteral(" AND Ps.InAct=0 ");
}

QString ColumnsList::clauses() {
    return AccessWhere() + QLatin1Char(' ') + GetExtraWhere() + QLatin1Char(' ') + GetOrderBy();
}

QString ColumnsList::text(stravon::DBRecordset& rs, const char* field) {
    const Value v = rs.Fields()->Item(QLatin1String(field))->Value();
    return v.isNull() ? QString() : v.toText();
}

// A null or empty field counts as 0, so it prints as 0 and not as a blank.
double ColumnsList::number(stravon::DBRecordset& rs, const char* field) {
    const Value v = rs.Fields()->Item(QLatin1String(field))->Value();
    return v.isNull() || v.isEmpty() ? 0.0 : v.toDouble();
}

QString ColumnsList::numberText(double value) {
    const double rounded = std::round(value * 10000.0) / 10000.0;
    if (rounded == std::floor(rounded)) return QString::number(int64_t(rounded));
    // Some decimal is not zero here, so the chopping stops before it reaches the point: 12.5
    // becomes 12.5000 and then 12.5, while 3.00004 was rounded to 3 and left above.
    QString s = QString::number(rounded, 'f', 4);
    while (s.endsWith(QLatin1Char('0'))) s.chop(1);
    return s;
}

}  // namespace corvalt::lists::modLsStatis

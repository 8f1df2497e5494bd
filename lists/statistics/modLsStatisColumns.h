// The caption block that the one-line lists of the statistical frame draw: the list
// font over the grid, the grid's own headings hidden, the columns and the two caption
// rows kept on top between two thick lines, and captions that span both rows.
#pragma once

#include <QString>

#include "lists/statistics/modLsStatis.h"

namespace stravon {
class DBRecordset;
}

namespace corvalt::lists::modLsStatis {

class ColumnsList : public ListFrame {
public:
    using ListFrame::ListFrame;

protected:
    // How a caption aligns: not at all, its whole column right or left.
    enum class Align { None, Right, Left };
    // The list font over the grid, `columns` columns and the two caption rows, a
    // thick line over row 1 and under row 2.
    void startCaptions(int columns);
    // A caption in row 1 spanning rows 1 and 2 of its column; width n is n + 1
    // times the width of "X".
    void caption(int col, const QString& text, double units, Align align = Align::None);
    void width(int col, double units);
    // Column `col` aligned right from the cell of row `row`.
    void alignRight(int row, int col);
    // "Nr. Crt." over the indent columns 1 and 2 and the running number's column 3.
    void runningNumberColumns(double numberWidth);
    // The layout of the group rows when the running number sits in column 3.
    void groupsFromColumnThree();

    // " FROM pPerson Pn" and the month's pay, extension, work-place and function
    // tables (archive twins in an archived month) with `moreTables`, joined, for the
    // active employees up to the vacant-post limit.
    static QString activeStaffOfMonth(const QString& moreTables = QString());
    // The access restriction, the filters and the order of the window.
    static QString clauses();

    static QString text(stravon::DBRecordset& rs, const char* field);
    static double number(stravon::DBRecordset& rs, const char* field);
    // A stored number as its text: whole numbers without decimals, at most four.
    static QString numberText(double value);

private:
    double charWidth_ = 0;
};

}  // namespace corvalt::lists::modLsStatis

// The walk that the grouped lists of the timesheet-list window share over their
// record set (ordered commission first, work place next): the commission and
// work-place headers, the person rows with their running number, the work-place,
// commission and grand totals, as the window's detail levels ask. The lists write
// the rows; the walk decides which row comes when and which group it names.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/value/Value.h"

class QWidget;

namespace stravon {
class DBRecordset;
}
namespace corvalt {
class Error;
}
namespace corvalt::print {
class TabulorGrid;
}

namespace corvalt::lists::modLsPont::groups {

using Grid = corvalt::print::TabulorGrid;
using Rcs = std::shared_ptr<stravon::DBRecordset>;

struct Group {
    int cosf = 0;
    QString cosfName;
    int locm = 0;
    QString locmName;
};

enum class Row { CommissionHeader, WorkPlaceHeader, WorkPlaceTotal, CommissionTotal, GrandTotal };

class GroupWalk {
public:
    virtual ~GroupWalk() = default;

protected:
    // The detail levels x_Niv(0..3) of the window (ticked above 0).
    void readLevels(QWidget* window);
    // Every record in turn, the rows of its groups before it, the closing totals
    // after the last; no grand total without `grandTotal`.
    void walk(stravon::DBRecordset& rs, bool grandTotal);

    // A header or total row naming `g`; `opening` for the headers of the first record.
    virtual void row(Row kind, const Group& g, bool opening) = 0;
    // The record's values added to the three level sums.
    virtual void add(stravon::DBRecordset& rs) = 0;
    // The person row of the record (only while "Persoana" is ticked).
    virtual void person(stravon::DBRecordset& rs, int number) = 0;
    // After the opening headers.
    virtual void opened() {}

    bool pers_ = false, lm_ = false, cp_ = false, tot_ = false;

private:
    Group groupOf(stravon::DBRecordset& rs) const;
    void change(const Group& now);

    Group current_;
    int number_ = 0;
};

// A field of the current record as a whole number (0 for Null), as a text (empty
// for Null) and as its value.
int32_t IntField(stravon::DBRecordset& rs, const QString& field);
QString TextField(stravon::DBRecordset& rs, const QString& field);
corvalt::Value ValueField(stravon::DBRecordset& rs, const QString& field);
// A number as the lists write a value without a format: a whole number without
// decimals, else at most four decimals (the scale of the amounts on both
// engines) without trailing zeros; Null empty.
QString NumberText(const corvalt::Value& v);

// The sums of a list per level: 0 the work place, 1 the commission, 2 the list.
class LevelSums {
public:
    explicit LevelSums(int n = 0) { resize(n); }
    void resize(int n);
    void add(int k, const corvalt::Value& v);
    double at(int level, int k) const { return sums_[size_t(level)][size_t(k)]; }
    void clear(int level);

private:
    std::vector<double> sums_[3];
};

// A header or total row of a grouped list at row r: its label (a commission by
// `commission`, a work place by code and name), headers merged to `lastCol`,
// totals to `labelTo`, and the lines of the list's levels (a thin line under a
// header; under a total and the row before it while person rows are shown; above
// the grand total when another level is shown). Gives the level of a total's sums
// (0 work place, 1 commission, 2 list), -1 for a header.
struct RowLayout {
    int lastCol = 0;
    int labelTo = 6;
    bool pers = false;
    bool anyLevel = false;
};
int WriteGroupRow(Grid* g, int r, Row kind, const Group& grp, const QString& commission, const RowLayout& layout);

// The window's grid xSgr_Lst1 (raises when it is missing or not a grid).
Grid* WindowGrid(QWidget* window);
// The head's start shared by the lists: the list font on the whole grid, the
// grid's own header row and column hidden, `columns` columns and two rows
// appended, the two rows frozen. Gives the width of "X" in the list font.
double BeginHead(QWidget* window, Grid* g, const QFont& font, int columns);
// "[<number>]<description>".
QString Detail(const corvalt::Error& e);
// The header lines 4 and 5: the title and "luna : MM.YYYY", centred, bold, size 10.
void TitleLines(Grid* g, const QString& title);

}  // namespace corvalt::lists::modLsPont::groups

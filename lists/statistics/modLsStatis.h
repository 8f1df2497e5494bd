// The statistical lists: the one entry SelLsStatis that the statistical list
// window (frmC_CfgLstStatis) calls with itself on printing, the WHERE tail and the
// ORDER BY clause that the queries of list types 0 to 15 append, the point where
// each list's builder joins the dispatcher, and the frame that every list of
// types 0 to 15 follows (ListFrame).
//
// The window is held for the length of one SelLsStatis call; every builder and
// both clause builders read the clerk's choices from it by control name.
#pragma once

#include <QFont>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace stravon {
class DBRecordset;
}
namespace corvalt::print {
class TabulorGrid;
}

namespace corvalt::lists::modLsStatis {

// The window of the SelLsStatis call under way; null outside one.
QWidget* Window();

// Reads the list type (and, for types 2 and 253, the sub-type) and runs the
// builder of that list. Types 3 and 4 and sub-types the window does not offer run
// nothing; any other type, and a list whose builder has not joined, shows
// "Neimplementat in SelLsStatis".
void SelLsStatis(QWidget* window);

// " AND ..." conditions of the filters that hold a value; the check box of every
// filter without one is cleared and its control emptied and closed.
QString GetExtraWhere();
// " ORDER BY ..." by the order option and the detail levels, or empty.
QString GetOrderBy();

// ---- the builders' registration

// A builder; the sub-type is the one the window chose (-1 for a type without).
using Builder = std::function<void(int subType)>;
// Every list type and sub-type the dispatcher knows; sub-type -1 stands for a type
// without sub-types. Registering a pair outside it raises 5.
struct ListKey {
    int type;
    int subType;
};
const std::vector<ListKey>& KnownLists();
// Joins (or replaces) the builder of a list; an empty builder leaves it again.
void RegisterBuilder(int type, int subType, Builder builder);
bool HasBuilder(int type, int subType);

// Joins a builder from its own file: `static modLsStatis::Registration r(0, -1, LsStatisCoPl);`.
struct Registration {
    Registration(int type, int subType, Builder builder) { RegisterBuilder(type, subType, std::move(builder)); }
};

// ---- the common frame of the lists of types 0 to 15

// The work-place restriction of the user (" AND Ps.Cod_LocM IN (...)" over the
// grants of the month in context), or empty when it does not apply.
QString AccessWhere();
// The list output window's grid; raises 91 while there is none.
corvalt::print::TabulorGrid* ListGrid();
// The group code as the group texts write it: a blank in place of the sign.
QString GroupCode(int64_t code);
// "######0" (counts and days), and the amount format of the month.
QString CountText(double value);
QString AmountText(double value);

// Where a group or total row writes its text: the column, the last column of the
// joined cell (0: the grid's last column), the first column of the thin line under
// the row (0: the text's column) and whether the cell is aligned left explicitly.
struct GroupRow {
    int column = 1;
    int spanTo = 0;
    int lineFrom = 0;
    bool alignLeft = false;
};

// A list on the frame. The builder overrides what its list gives: its query, its
// column header, its title, its person columns and its totals; Run walks the steps
// of the frame in order.
class ListFrame {
public:
    explicit ListFrame(int type);
    virtual ~ListFrame();
    ListFrame(const ListFrame&) = delete;
    ListFrame& operator=(const ListFrame&) = delete;

    void Run();

    // The query the frame runs (types 11 to 15; the lists of types 0 to 10 override
    // Records with their own record-set routine).
    virtual QString Sql() const { return QString(); }
    // The message of a failed query ("Eroare la obtinerea recordset-ului ...") and
    // the log context.
    virtual QString FailMessage() const { return QStringLiteral("Eroare la obtinerea recordset-ului"); }
    virtual QString FailContext() const { return QStringLiteral("modLsStatis::ListFrame"); }

    // Runs the statement on DBConn; on a rejected statement logs and shows the
    // error, clears the status line and answers none.
    std::shared_ptr<stravon::DBRecordset> Query(const QString& sql);

    int type() const { return type_; }
    corvalt::print::TabulorGrid* grid() const { return grid_; }
    const QFont& font() const { return font_; }
    int row() const { return row_; }
    bool person() const { return levels_[0]; }
    bool workPlace() const { return levels_[1]; }
    bool commission() const { return levels_[2]; }
    bool total() const { return levels_[3]; }
    // The sums of a level (0 work place, 1 commission, 2 general), by total column.
    const std::vector<double>& sums(int level) const { return sums_[level]; }

protected:
    // The record set: none when the query failed (the failure is reported there).
    virtual std::shared_ptr<stravon::DBRecordset> Records();
    // The page margins from the window (types 0 to 2; their lists say how).
    virtual void WindowMargins() {}
    // The column header: columns, widths and captions of rows 1 and 2.
    virtual void Captions() = 0;
    // The title lines of the page header; by default Title() and the month line.
    virtual void Titles();
    virtual QString Title() const = 0;
    // The person row's cells after the running number.
    virtual void PersonCells(int row, stravon::DBRecordset& rs) = 0;
    // The values a person row adds to the level sums (lists with totals).
    virtual std::vector<double> Values(stravon::DBRecordset& rs) {
        (void)rs;
        return {};
    }
    // A total row's values, from the sums of its level.
    virtual void TotalCells(int row, const std::vector<double>& sums) {
        (void)row;
        (void)sums;
    }
    // The list has work-place, commission and general total rows (types 0 to 10).
    virtual bool HasTotals() const { return type_ <= 10; }
    // The page orientation; by default the window's choice.
    virtual bool Landscape() const;
    // What the list adds under its closing line (its own total row).
    virtual void Closing() {}
    // The rows of the list from the records; by default the person rows with the
    // group rows of the chosen levels.
    virtual void Walk(stravon::DBRecordset& rs) { walk(rs); }
    // A thick line under the last row closes the list.
    virtual bool HasClosingLine() const { return true; }

    // The layout of the group rows; the running number's column.
    GroupRow commissionHeader{1, 0, 0, false};
    GroupRow workPlaceHeader{1, 0, 0, false};
    GroupRow workPlaceTotal{1, 0, 0, false};
    GroupRow commissionTotal{1, 0, 0, false};
    GroupRow grandTotal{1, 0, 0, false};
    int numberColumn = 1;
    // The first column of the thin line above a total row: under the last person
    // row of the group (0: the total's own text column).
    int lineAboveFrom = 0;

    // A new row at the end of the grid, which becomes the cursor.
    int NewRow();
    // The running number of the person row being written.
    int running() const { return running_; }

private:
    void prepareGrid();
    void walk(stravon::DBRecordset& rs);
    void groupRow(const GroupRow& layout, const QString& text);
    void commissionHeaderRow(bool opening);
    void workPlaceHeaderRow(bool opening);
    void totalRow(const GroupRow& layout, const QString& text, int level, bool lineAbove);
    void reset(int level);
    int lastCol() const;

    int type_;
    corvalt::print::TabulorGrid* grid_ = nullptr;
    QFont font_;
    bool levels_[4] = {false, false, false, false};
    int row_ = 2;
    int running_ = 0;
    int64_t cosf_ = 0;
    int64_t locm_ = 0;
    QString locmName_;
    std::vector<double> sums_[3];
};

}  // namespace corvalt::lists::modLsStatis

// What the amount lists share inside the lists library: the window and grid the
// dispatcher holds, the window's page choices, the month's table names and the
// failure texts.
#pragma once

#include <QFont>
#include <QString>

#include <cstdint>
#include <vector>

#include "lists/ListWindow.h"
#include "platform/value/Error.h"
#include "platform/value/Value.h"

namespace corvalt::lists::modLsStPl::amounts {

inline const QString kNoRows = QStringLiteral("Nu exista inregistrari pentru conditiile date...");

lists::ListWindow Window();
corvalt::print::TabulorGrid* ListGrid();

// "p" + "Arh" in an archived month + name.
QString Table(const char* name);
// The derived table Cp of the month's payment commissions in use with their names
// (Cod_Unit, Anul, Luna, Cod_CoPl, Den_CoPl): a code without a pCoPlata row keeps
// its employees, with an empty name.
QString CommissionsInUse();
// A configuration value as a whole number, 0 for Null or Empty.
int32_t IntOf(const corvalt::Value& v);
// "[<number>]<description>".
QString Bracketed(const corvalt::Error& e);
// "[<number>] - <description>", as the record-set failures show it.
QString BracketedDash(const corvalt::Error& e);

// The window's row spacing (DBcb_Spat), 1 when it does not read as a number.
double Spacing(const lists::ListWindow& w);
// A margin text read as a number (0 when it is none).
double MarginOf(const QString& text);
// The list font's size rounded, for the page-header lines.
int HeaderSize(const QFont& font);
// "luna : " and the month as two digits, ".", four digits.
QString MonthLine();
// The month's amount picture: "#######0.00" in new lei, else "###########0".
QString AmountFormat();

// The end of every amount list: the last layout calls, LsPageRows set to the page
// rows for the length of the modal preview, the grid emptied after it.
void Preview(corvalt::print::TabulorGrid* grid, const std::vector<int32_t>& pages);

// The rows of a list under two repeated header rows: each row appended with the
// list's row height, and the page bookkeeping (the rows left on the page, its first
// row, the page rows that become LsPageRows).
struct ListPages {
    corvalt::print::TabulorGrid* grid = nullptr;
    int16_t rowHeight = 0;
    int16_t rowsPerPage = 0;
    int16_t rowsLeft = 0;
    int32_t pageStart = 3;
    int32_t row = 2;  // the last row written
    std::vector<int32_t> pages{3};

    void start(corvalt::print::TabulorGrid* g, int16_t height, int16_t perPage);
    int appendRow();
    // One row less on the page; a new page after the row when none is left.
    void countRow();
    // After a group's total: a forced new page (true) or one row less.
    void endGroup(bool forced);
};

// The start of a list's header: the list font on the whole grid, the grid's own
// column 0 and row 0 hidden, `columns` columns and two rows appended, the two rows
// repeated on every page. Gives the font and the width of "X" in it.
struct HeaderStart {
    QFont font;
    double charWidth = 0;
};
HeaderStart BeginHeader(corvalt::print::TabulorGrid* grid, int columns);

// The FROM and WHERE of a list of the month's persons: pPerson Pn (the current
// table also in an archived month) with the month's pay row Ps, extension row Ex,
// function Fu, work place Lm and commission in use Cp, active employees up to the
// vacant posts; ends with a blank.
QString PersonsOfMonth();

// The busy flag raised for the length of a scope and lowered on every way out.
class BusyScope {
public:
    BusyScope();
    ~BusyScope();
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
};

}  // namespace corvalt::lists::modLsStPl::amounts

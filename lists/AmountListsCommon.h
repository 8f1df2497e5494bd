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

namespace modLsStPl::amounts {

inline const QString kNoRows = QStringLiteral("Nu exista inregistrari pentru conditiile date...");

lists::ListWindow Window();
corvalt::print::TabulorGrid* ListGrid();

// "p" + "Arh" in an archived month + name.
QString Table(const char* name);
// A configuration value as a whole number, 0 for Null or Empty.
int32_t IntOf(const corvalt::Value& v);
// "[<number>]<description>".
QString Bracketed(const corvalt::Error& e);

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

// The busy flag raised for the length of a scope and lowered on every way out.
class BusyScope {
public:
    BusyScope();
    ~BusyScope();
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
};

}  // namespace modLsStPl::amounts

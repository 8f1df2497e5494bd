// The small routines every part of the program calls: month names and the
// month-year text, rounding to a step or to decimals, defaults for empty
// values, numbers as SQL text, the standard error box, code-name lists,
// transposition, row colours, and the one-line reads of the month tables.
#pragma once

#include <QColor>
#include <QString>

#include <cstdint>
#include <memory>

#include "platform/value/Error.h"
#include "platform/value/Value.h"
#include "shell/Globals.h"
#include "shell/ShellNames.h"

class QWidget;

namespace lattora {
class DBGrid;
}
namespace stravon {
class DBRecordset;
}

namespace corvalt::shell {

namespace modGenerals {

// The name of a month, ten characters padded with blanks, cut to `length`;
// format 1 all capitals, 0 and 2 the first letter capital. A month outside 1-12 or
// a format outside 0-2 logs a warning (and shows a box when showMsg) and gives
// `length` blanks.
QString GetMonthName(int16_t month, bool showMsg, int16_t format, int16_t length);

// "MM<separator>YYYY". withName <> 0 is not supported: a box, and an empty text.
// A month of more than two or a year of more than four characters raises 5.
QString LunAn(int16_t month, int16_t year, const QString& separator = QStringLiteral("."),
              int16_t withName = 0, int16_t nameLength = 10);

// year*12+month of the unit's current working month, 0 when the unit has no current row.
int32_t GetAnXLnCFG(int32_t unit);

// The number of days of the month (28 to 31).
int16_t GetZileLuna(int16_t year, int16_t month);

// Rounds `value` to a multiple of `step`: mode 0 half up, 1 and 3 up whenever a
// remainder is left, 2 down (towards minus infinity). Any other mode gives -1 after
// a logged error and a box. Every call writes "t_SumRot = <step>" to the SQL trace.
// A zero step raises 11.
double Rot(const corvalt::Value& value, int16_t mode, const corvalt::Value& step);

// Rounds to `decimals` places, halves towards plus infinity (2.5 -> 3, -2.5 -> -2),
// working on the value's decimal digits (a double counts with 15 significant digits,
// so 1.005 gives 1.01). Null raises 94.
double RoundHalfUp(const corvalt::Value& value, int16_t decimals);

// RoundHalfUp to a whole number; with minOne a value between 0 and 1 gives 1.
double RoundInt(const corvalt::Value& value, bool minOne);

// A number as SQL text: "." as decimal separator, no leading zero before the point
// ("-.5"), no thousands separator. A numeric text is read as a number first; Null
// gives Null; any other text raises 13.
corvalt::Value TrimStr(const corvalt::Value& value);

ValueMatrix TransposeMat(const ValueMatrix& a);

// Null gives 0 (the argument stays Null); an empty text is replaced by 0.
corvalt::Value NzZero(corvalt::Value& value);
// Null gives " "; an empty text is replaced by " ".
corvalt::Value NzBlank(corvalt::Value& value);

// The stop box for an error being handled: text, two carriage returns, "[number]"
// and the description, a line break and text2. The flag has no effect.
void ErrBox(const QString& text, const QString& text2, bool flag, const corvalt::Error& error);
// The same for the exception being handled right now (call it from a catch block).
void ErrBox(const QString& text, const QString& text2 = QString(), bool flag = false);

// The background colour of list row `index` (Windows RGB).
int32_t RowColor(int32_t index);
// The same colour for a Qt palette.
QColor RowQColor(int32_t index);

// Parses "code-name;code-name;..." into a matrix: (0, i) the code as a number (the
// leading digits before the "-", 0 when none), (1, i) the trimmed name. An item
// without "-" gives its leading number as the code and an empty name. An empty list
// gives one column of empty cells.
ValueMatrix CodeListToMat(const QString& list);

// a when a < b, else b (also when they are equal or either is Null). The flag has no
// effect. Values that cannot be compared raise 13.
corvalt::Value GetMin(const corvalt::Value& a, const corvalt::Value& b, bool flag = false);

// The number of base-salary component slots in use.
int16_t CountSalBz();

// The employee's row of the month in p[Arh]Corvalt, Extensii, BazeCAS, ConcStat
// (empty when none). Errors are raised.
std::shared_ptr<stravon::DBRecordset> GetRcsMarcaCorvalt(int16_t year, int16_t month, int32_t marca);
std::shared_ptr<stravon::DBRecordset> GetRcsMarcaExtensii(int16_t year, int16_t month, int32_t marca);
std::shared_ptr<stravon::DBRecordset> GetRcsMarcaBazeCAS(int16_t year, int16_t month, int32_t marca);
std::shared_ptr<stravon::DBRecordset> GetRcsMarcaConcStat(int16_t year, int16_t month, int32_t marca);

// The header look of a data grid: a header row of 300 twips on the button face,
// each column as wide as the DisplayWidth of its recordset field (a field without
// one keeps its width), `autoSizeColumn` as the column that takes the rest, light
// grey grid lines. Errors before the first column are raised; none after it.
void FormatGridHeader(lattora::DBGrid& grid, int16_t autoSizeColumn);

// Makes the window's focused data control (a control whose class name begins with
// "DB": the bound boxes, the grid) run its leave-and-validate path, so that an
// edited value is written into its field: the focus goes to `other` and back.
// Nothing happens when the focus is elsewhere.
void RefocusDBControl(QWidget* window, QWidget* other);

// The numeric value of the leading number of a text, as the program's lists read it:
// "." is the decimal point, whatever the regional setting ("123,45" is 123). For the
// texts kept in the invariant form: codes, configuration values, times and dates cut
// into their parts.
double Val(const QString& text);
// The same for a text the program shows in the regional form, as a box shows an
// amount of a field ("123,45" is 123.45 under the Romanian setting); a point, as the
// number boxes take it typed, is the decimal point too. Thousands are not read
// ("1.234,5" is 1.234).
double ValRegional(const QString& text);

}  // namespace modGenerals

}  // namespace corvalt::shell

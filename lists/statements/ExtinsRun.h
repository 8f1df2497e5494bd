// What the drivers and the writers of the extended statements share while a
// statement is drawn: the list grid of the window in use, how a cell is written, how
// a value is added up and shown, the month's class counts, the plans cached for the
// run, and the failures of the writers.
#pragma once

#include <QString>

#include <cstdint>

#include "lists/statements/ExtinsPlan.h"
#include "platform/value/Error.h"
#include "platform/value/Format.h"
#include "platform/value/Value.h"

class QFont;

namespace corvalt::print {
class TabulorGrid;
}

namespace corvalt::lists::modLsStPl::extins::run {

using corvalt::Value;
using Grid = corvalt::print::TabulorGrid;

// A writer that failed: logged with its own name and kept for the driver's message.
void writerFailed(const QString& writer, const corvalt::Error& e);
QString detailOf(const corvalt::Error& e);

Grid* listGrid();

inline QString text(const Value& v) { return v.isNull() || v.isEmpty() ? QString() : v.toText(); }

// A cell of a block or of the header: its text, its alignment (none for -1) and,
// when wider than one column, its columns covered.
void cell(Grid* g, int row, int col, int last, const QString& t, int align);

// The fields' value added up (and taken away): Null when one of them is Null.
template <class Read>
Value sumOf(const extins::Expr& e, Read read) {
    corvalt::Currency total;
    for (const QString& name : e.plus) {
        const Value v = read(name);
        if (v.isNull() || v.isEmpty()) return Value::null();
        total = total + v.toCurrency();
    }
    for (const QString& name : e.minus) {
        const Value v = read(name);
        if (v.isNull() || v.isEmpty()) return Value::null();
        total = total + corvalt::Currency::fromRaw(-v.toCurrency().raw());
    }
    return Value(total);
}

// A value in its picture ("" for the value's own text), made a whole number first
// (halves to even) when asked.
inline QString shown(const Value& v, const QString& picture, bool whole) {
    if (v.isNull()) return QString();
    const Value x = whole ? Value(v.toInt32()) : v;
    return picture.isEmpty() ? x.toText() : corvalt::Format(x, picture);
}

// The empty grid made ready for the column header: the list font, the grid's own
// headings hidden, `count` columns and `rows` header rows of the row height, a
// thick rule above the first, a thin one under the last, the header rows frozen.
void PrepareHeader(Grid* g, const QFont& font, int count, int rows, int16_t rowHeight);

// A number as Str writes it: a blank before a number that is not negative, "." as
// the decimal point, no trailing zeros.
QString str(double v);

// The month's extended pay rows of the unit with a non-blank `column`.
int32_t classCount(const char* column);
// The month's rows of the unit that hold incentives, which the gross counts whatever
// the unit's switch "Unitatea acorda stimulente" says: their column shows for them.
int32_t incentiveRows();

// The plan of the layout (four or five rows), built once per run and sub-type.
const extins::Plan& planFor(bool five, bool isBz, bool isBzEf, long nrClasa, long nrGradatie);

}  // namespace corvalt::lists::modLsStPl::extins::run

#pragma once

// The electronic timesheet's second grid: the movements of one day or of one card,
// their statements, the day's columns and the colours of a card's movement states.

#include <QDate>
#include <QString>

#include <cstdint>

#include "time/cards/PontElCore.h"

namespace stravon {
class DBRecordset;
}
namespace corvalt::flexgrid {
class FlexGrid;
}

namespace corvalt::time::timecards::CardMovesGrid {

// A colour as the grids take it: red + 256 x green + 65536 x blue.
int32_t Rgb(int r, int g, int b);

// The movements of the day `day` in the month's table, in the order `order` gives.
QString DaySql(const PontElMonth& month, const QDate& day, const QString& order);

// The movements of the card `card`; by date and hour unless `order` gives another.
QString CardSql(const PontElMonth& month, QString card, const QString& order);

// Hides the keys and sets the captions, widths and alignment of the day's columns.
void ShapeDayColumns(stravon::DBRecordset& day);

// Paints the last column's cells by the movement's state (text and background alike).
void PaintStates(corvalt::flexgrid::FlexGrid* fx);

}  // namespace corvalt::time::timecards::CardMovesGrid

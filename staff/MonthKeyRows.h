// The rows of an employee's month beside his pay row (pCorvalt) that his windows read:
// his extension row (pExtensii), his contribution bases (pBazeCAS) and his leave row
// (pConcStat), each made with its key alone, every other column at the table's
// default. The month's opening makes them for every employee of the month, the hire
// for the new one; a window that still finds one missing when it shows him makes it
// through the month's door. While the door is shut (another clerk's closing, opening
// or import holds the month, or it was closed) it makes none, and shows the missing
// row as it would be made: a write then would wait for that work's end, the window
// frozen meanwhile. A later showing, or the save of the rows, makes it.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

namespace stravon {
class DBRecordset;
}

namespace corvalt::staff {

// The month tables of those rows, as DBUtils::MonthTable names them without the "p".
inline const QStringList kCompanionRows = {QStringLiteral("Extensii"), QStringLiteral("BazeCAS"),
                                           QStringLiteral("ConcStat")};

// Of the month tables `names` ("Extensii", "PontZi"), those whose row of employee
// `marca` the month in context lacks are made with their key alone, in one transaction
// through the month's door (or in the caller's open transaction). True when none is
// missing now; false, none made and nobody told, while the door is shut. A failure of
// a statement is told as the row builders tell it and raised (none left made).
// `made`, when given, gets the names of the rows made.
bool MakeMissingKeyRows(int32_t marca, const QStringList& names, QStringList* made = nullptr);

// The read `select` of employee `marca`'s row of one month table (no ORDER BY); when it
// finds none, a read of one row of the table's defaults in its place, as the row made
// with its key alone would hold them (his key of the month in context), written
// nowhere.
std::shared_ptr<stravon::DBRecordset> ReadRowOrDefaults(const QString& select, int32_t marca);

// `rs`, a row read with the month table `table` ("pExtensii") joined to it where that
// table's row is missing (its columns Null): its columns of that table given the
// table's defaults, in memory, never written.
void ShowMissingJoined(const std::shared_ptr<stravon::DBRecordset>& rs, const QString& table);

}  // namespace corvalt::staff

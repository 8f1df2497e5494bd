// What the detailed daily presence register reads and writes, and how its rows show:
// the employees of the unit with their month rows, one employee's presence rows,
// the count of his rows on a date, his month totals written into pCorvalt and
// pExtensii, and the re-initialisation of his rows. All work on the month in
// context; a failure is logged and told in a box.
#pragma once

#include <QDate>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace stravon {
class DBRecordset;
}

namespace corvalt::time::timepresence::DPontZiStore {

// The employees: not deleted, admitted by `admittedBy`, not gone before the
// month's first day, within the user's access; `aWhere` is added to the condition.
QString Pers(const QString& aWhere, const QString& aOrderBy, const QDate& admittedBy);
// The presence rows of one employee in the month, `aFilt` added, by date and code.
QString Rows(int32_t aMarca, const QString& aFilt);
// The number of the employee's rows (NrPont) on the date.
QString Count(int32_t aMarca, const QDate& aData);
// The UPDATE of pCorvalt and that of pExtensii from the totals boxes, read by name
// through `box`; the absence days count `oreZi` hours each.
std::pair<QString, QString> Totals(const std::function<QString(const char*)>& box, double oreZi,
                                   int32_t aMarca);

// The statements run: the rows, none on a failure; the count, 0 on a failure; the
// totals written in one month save; the rows re-initialised by the register's
// routine in one transaction. False when the write failed (and was undone).
std::shared_ptr<stravon::DBRecordset> ReadPers(const QString& aWhere, const QString& aOrderBy,
                                               const QDate& admittedBy);
std::shared_ptr<stravon::DBRecordset> ReadRows(int32_t aMarca, const QString& aFilt);
int16_t CountOn(int32_t aMarca, const QDate& aData);
bool WriteTotals(const std::function<QString(const char*)>& box, double oreZi, int32_t aMarca);
bool Reinit(int32_t marca, const QString& account);

// The captions, widths and hidden columns of the employees' rows, and of the
// presence rows with the work places, shifts and codes as their lists.
void LayPers(stravon::DBRecordset& rcs);
void LayRows(stravon::DBRecordset& rcs, const QString& locMList, const QString& schList,
             const QString& codList);

}  // namespace corvalt::time::timepresence::DPontZiStore

// The base a debt's percentage is taken of, by the line's mode of computing
// (1..13: the salary, the base salary, the gross, the earned gross, the net ...),
// from the employee's pay record of the month with its extension.
#pragma once

#include <QString>

#include <memory>

namespace stravon {
class DBRecordset;
}

namespace corvalt::pay {

// `pers` is the record (the debts window's pay record statement), `mealColumn` the
// field of the meal allowance (modes 10 and 11; none: a base of 0). A mode out of
// 1..13 has a base of 0. A field the record lacks throws.
double DebtBase(int mode, const std::shared_ptr<stravon::DBRecordset>& pers, const QString& mealColumn);

}  // namespace corvalt::pay

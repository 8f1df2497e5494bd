// The contribution bases certificate (type 6): the employee, his employment and the
// health-insurance bases and days of the twelve months before the working month,
// drawn from code on the window's Tabulor1.
#pragma once

#include <QString>

#include <cstdint>
#include <memory>

#include "lists/certificates/mod_LsAdev.h"

namespace stravon {
class DBRecordset;
}

namespace corvalt::lists::mod_LsAdev {

// The employee of the grid's current row with his pay row of the working month (the
// work place, the function, the base salary; with `sumAllNumbers` the base salaries of
// the person's other numbers of the month added). Null after a reported failure.
std::shared_ptr<stravon::DBRecordset> GetRcsLsAdev_BazeCAS(bool sumAllNumbers);
QString GetRcsLsAdev_BazeCASSql(bool sumAllNumbers, int32_t marca);

// The month and year of table row k (1 to 12) of the working month year/month: k = 1
// is the month before it, k = 12 the twelfth month before it.
void BasesMonth(int year, int month, int k, int& rowYear, int& rowMonth);

// Draws, previews and clears the certificate; flags: work place, function, bank,
// all numbers' base salary, without the salary line.
void LsAdev_BazeCAsS(AdevWindow& window, const BuilderCall& call);
void RegisterLsAdevBazeCAS();

}  // namespace corvalt::lists::mod_LsAdev

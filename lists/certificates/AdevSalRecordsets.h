// The recordsets of the salary certificate, shared with the night-work and the
// client-edition certificates: the employee's person and employment row of the
// latest month up to the working month, his income and contribution figures of one
// month or of every month held (working and archive tables together, latest first,
// per employee number or summed per person), and the certificates' bank names.
// The employee is the one on the current row of the certificates window's grid
// (mod_LsAdev::FormObj), unless the caller names the number.
#pragma once

#include <QString>

#include <cstdint>
#include <memory>

namespace stravon {
class DBRecordset;
}

namespace corvalt::lists::mod_LsAdev {

// With `otherNumbers` (-1) SalBaza adds the base salaries of the person's other
// employee numbers of the same month. Null after a reported failure.
std::shared_ptr<stravon::DBRecordset> GetRcsLsAdevSal(int16_t otherNumbers, int32_t marca = -1);
// `perPerson` non-zero sums by the person's CNP; `year` and `month` both non-zero
// choose one month; `withoutBonus` -1 leaves the non-taxable bonuses out of CastigNet.
// Null after a reported failure.
// `quiet` logs a failure without the message box (shown once per certificate).
std::shared_ptr<stravon::DBRecordset> RcsVen(int16_t perPerson, int32_t year, int32_t month, int16_t withoutBonus,
                                             int32_t marca = -1, bool quiet = false);
// The statements, for the trace and the tests.
QString GetRcsLsAdevSalSql(int16_t otherNumbers, int32_t marca);
QString RcsVenSql(int16_t perPerson, int32_t year, int32_t month, int16_t withoutBonus, int32_t marca,
                  const QString& cnp);
// The base salary of the pay row Ps with those of the person Pn's other employee
// numbers of the same month added (the month's tables, archived or not).
QString OtherNumbersBaseSql(bool archive);
// The bank of a bank code; an empty text for a code the table does not hold.
QString GetNumeBancaAdev(int32_t code);
// The bank a certificate prints for a code: its name, "Fara banca" for no code, 0 and
// a code the table names no bank for.
QString BankName(const QString& code);

}  // namespace corvalt::lists::mod_LsAdev

// The head count per calendar day of a month: the employees whose contract is active
// on each day, the figures behind the average head count that the disabled-persons
// quota uses. The database of a client may carry its own reading under the name
// CalculNumarMediuHand_personal; this is the program's own, one derived table that the
// head-count list and the payroll summary's blocks read in their FROM text.
#pragma once

#include <QString>

#include <cstdint>

namespace stravon {
class DBConnection;
}

namespace corvalt::lists::modLsStPl {

// The rows `ziua` (1 to the last day of the month, in order), `data` (that day's
// date) and `angajati` (the employees counted that day), as the text of a derived
// table with the alias given:
//   - an employee is one of pPerson of the unit with a Marca not above GCf_Vacant,
//     counted on the days from DataUnit (the hire day, included) to DataPlec (the
//     leaving day, included); a missing date leaves that side open;
//   - flag 1 leaves out the employees whose contract is suspended that day (a pCSTot
//     row from DataStart to DataEnd, both included, an open end running on); any
//     other flag counts them;
//   - a code other than 0 counts only the employees whose payment commission of the
//     month (CoSF of p[Arh]Extensii) is among the pFiltruDinamic rows of that code
//     with Ce 'CoSF'.
// The text is the same on both engines but for the date literals of the dialect.
QString CalculNumarMediuHand(const stravon::DBConnection& conn, int year, int month, int64_t unit, int flag,
                             int64_t code, const QString& alias = QStringLiteral("xxx"));

// The dynamic filter rows of one list or summary block under the program's unique code:
// rows left under the code by an earlier run are deleted before the new ones are
// written, and the rows are deleted again when the object goes, on every path, so
// that a repeated code never widens a later filter.
class DynamicCommissionFilter {
public:
    DynamicCommissionFilter() = default;
    ~DynamicCommissionFilter();
    DynamicCommissionFilter(const DynamicCommissionFilter&) = delete;
    DynamicCommissionFilter& operator=(const DynamicCommissionFilter&) = delete;

    // The payment commissions of the month (p[infix]CoPlata) in, or not in, the code
    // list `codes`; only its whole numbers reach the statement. False, with nothing
    // written, when the code is 0 or the list holds no whole number (the rows left
    // under the code are gone all the same).
    bool write(int64_t code, const QString& infix, const QString& codes, bool notIn);

private:
    void clear() const;
    int64_t code_ = 0;
};

}  // namespace corvalt::lists::modLsStPl

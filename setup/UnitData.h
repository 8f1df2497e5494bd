// The employer's identification row: what the initialisation window stores, the
// checks it makes before storing, and the statements that create a unit with its
// first month or change the identification of the current unit.
#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

#include "schema/LegalValues.h"

namespace stravon {
class DBConnection;
}

namespace corvalt::setup {

// The texts of the window's boxes, as typed.
struct UnitInput {
    QString startYear;   // DBtx_Start(0)
    QString startMonth;  // DBtx_Start(1)
    QString cf;          // DBtx_CF: fiscal code, or the CNP of a natural person
    bool persFiz = false;
    std::array<QString, 3> rc;     // RJ, RN, RA
    QString den;                   // DenUnit
    std::array<QString, 12> adr;   // AdrLoc ... eMail
    QString adrCP;                 // AdrCP, the post code
    std::array<QString, 3> banca;  // Banca, Filiala, ContBancar
    QString capSoc;
    QString bancaOP, filialaOP, contOP, codBancaOP;
    QString contING, contBCR, contRaiff, contPatria;
    std::array<QString, 4> antet;
    std::array<QString, 5> cal;   // signatory roles
    std::array<QString, 5> semn;  // signatory names
};

// The first refused value as the message shown to the clerk, or an empty text.
// A new unit also needs a start month from 1 to 12 and a plausible start year; the
// register number's first part ("J40") is no longer than its column.
QString CheckUnitInput(const UnitInput& in, bool newUnit);

// The statements of the save; `oper` is the host account, `when` "yyyy-mm-dd hh:mm:ss".
QString InsertUnitSql(int32_t unit, const UnitInput& in, const QString& oper, const QString& when);
QString UpdateUnitSql(int32_t unit, const UnitInput& in, const QString& oper, const QString& when);

// The statements of a new unit's first month: the rows of its month, general and
// sick-leave parameters and of its base-salary components, with the legal values in
// force on the month's first day (`law`) and the program's own settings of a new
// unit; the deduction table and the tax bands of the law.
QStringList FirstMonthSql(const std::vector<corvalt::schema::LegalValue>& law, int32_t unit, int year, int month);

// Inserts the unit's row, its first month's rows (FirstMonthSql, with the legal
// values the database holds for that month) and the month's calendar
// (MonthCalendarSql, `oper` as its operator) in one transaction; false with
// "<number> - <description>" in `error`. The creation holds the unit and its first
// month from start to end (shell::UnitCreationHold): while another program creates the
// same unit or works on that month, or when the unit's row was written meanwhile,
// nothing is written and false comes back with the message in `refused` (in `error`
// as "0 - <message>" without it).
bool CreateUnit(stravon::DBConnection& conn, int32_t unit, const UnitInput& in, const QString& oper,
                const QString& when, QString* error, QString* refused = nullptr);

// The daily-timesheet modes offered for the month: "0-Nu;2-Detaliat", and
// ";3-Detal. cu h,m" with the production-output edition 252.
QString GetLstCuPontZi(int year, int month);

// StartDate ("yyyy-mm-dd") of the unit's timesheet-mode row in force on the
// first day of the month; raises when no row is in force.
QString CuPontZiStart(stravon::DBConnection& conn, int32_t unit, int year, int month);

// Changes the unit's timesheet mode from `fromDate` ("yyyy-mm-dd"), in the
// caller's transaction: the open row starting on that day takes the new mode;
// otherwise the open row starting on `currentStart` (when there is one) ends on
// `fromDate` and a new open row starts there.
void ChangeCuPontZi(stravon::DBConnection& conn, int32_t unit, const QString& currentStart,
                    const QString& fromDate, int mode);

// The earliest start year accepted, and the latest (next year).
int MinStartYear();
int MaxStartYear();

}  // namespace corvalt::setup

// The days of active contract of one employee in one month (the rule of the routine
// Corvalt_ZileContractActiv, schema/StepsContractDays.h, where the rule is told) as one
// computation over what it reads, with no statement of its own: the routine reads its
// inputs employee by employee, the payroll run for a stretch of employees at once, and
// both count the days here.
#pragma once

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace stravon {
class DBConnection;
class DBFields;
}  // namespace stravon

namespace corvalt::schema::contract {

// The month as the rule counts it.
struct MonthDays {
    int year = 0;
    int month = 0;
    std::vector<bool> working;  // by day number, 1 .. the month's last day
    int norm = 0;               // the working days of the month's parameters (ZiNorm); 0: none
};

// A sick-leave certificate of the month (p[Arh]FoiBoala).
struct Certificate {
    QDate from, to;                      // D_InFB, D_SfFB
    double zBu = 0, zBa = 0, zBLNp = 0;  // its working days, read when it lacks its dates
    QString kind;                        // CodIAS, the certificate's code
};

// A row of the register of suspended contracts (pCSTot, p[Arh]ContracteSuspendate).
struct Suspension {
    int type = 0;           // idTipSuspendare
    QDate start, end, back;  // DataStart, DataEnd, DataRevenire
};

// The employee's timesheet of the month (p[Arh]Corvalt).
struct Timesheet {
    double ZCFS_CV = 0, ZCFS_FV = 0, ZStudii = 0;  // unpaid leave, leave for studies
    double ZB_LNp = 0, ZB_Uni = 0, ZB_CAS = 0;     // certificate days
    double Ore_Zi = 0;                             // the contract's hours a day
    double ZSuspMan = 0;                           // suspension days the clerk typed
};

// The employee's extension row of the month (p[Arh]Extensii).
struct Extension {
    double ZSoTeh = 0;    // technical unemployment days
    double OreGreva = 0;  // strike hours
};

// What the rule reads of one employee and month.
struct EmployeeMonth {
    bool person = false;  // he has a pPerson row
    QDate hire, leave;    // DataUnit, DataPlec; invalid: that side open
    std::vector<Certificate> certificates;
    std::vector<Suspension> suspensions;  // the unit's register and the month's
    std::optional<Timesheet> timesheet;
    std::optional<Extension> extension;
};

// Whether the contract's span (pPerson) meets the month: the days are 0 otherwise,
// whatever else he has.
bool SpansMonth(int year, int month, const EmployeeMonth& e);

// The working days of `month` on which the contract of `e` was active.
int ActiveContractDays(const MonthDays& month, const EmployeeMonth& e);

// ---- The rows the rule reads ----
// The columns of each table, in the order the readers below take them by name.
inline constexpr const char* kPersonColumns = "DataUnit, DataPlec";
inline constexpr const char* kCertificateColumns = "D_InFB, D_SfFB, zBu, zBa, zBLNp, CodIAS";
inline constexpr const char* kSuspensionColumns = "idTipSuspendare, DataStart, DataEnd, DataRevenire";
inline constexpr const char* kTimesheetColumns = "ZCFS_CV, ZCFS_FV, ZStudii, ZB_LNp, ZB_Uni, ZB_CAS, Ore_Zi, ZSuspMan";
inline constexpr const char* kExtensionColumns = "ZSoTeh, OreGreva";

// A row holding those columns, as the rule's input: its pPerson row (person set),
// a certificate, a row of the register, the timesheet, the extension row.
void ReadPerson(const stravon::DBFields& row, EmployeeMonth& e);
Certificate CertificateOf(const stravon::DBFields& row);
Suspension SuspensionOf(const stravon::DBFields& row);
Timesheet TimesheetOf(const stravon::DBFields& row);
Extension ExtensionOf(const stravon::DBFields& row);

// The month's working days and norm as the database holds them: the calendar
// (pCaLun, TipZ above 0; the archive twin when pCaLun holds no day of the month; the
// days of the law without either) and ZiNorm of pCfgLuna (then pArhCfgLuna).
MonthDays ReadMonthDays(stravon::DBConnection& conn, int unit, int year, int month);

}  // namespace corvalt::schema::contract

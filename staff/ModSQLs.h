// The statement builders of the monthly pay record: the rows of pCorvalt and
// pExtensii of an employee and month (with the companion rows in pBazeCAS and
// pConcStat), the sick-leave certificates of pFoiBoala and the leave profile of
// pConcStat.CoEf. Table names follow the month context (the "Arh" twins while an
// archived month is consulted). The configuration statements are in modUpdCfg.h.
//
// Running builders run their statement on DBConn; text builders return it and the
// caller runs it, inside its own transaction where it keeps one. A text builder
// that fails logs the failure, shows its box and returns an empty text, never a
// part of the statement. A control or property missing from the window takes that
// same failure path.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/value/Error.h"
#include "platform/value/Value.h"
#include "staff/modUpdCfg.h"

class QWidget;

namespace stravon {
class DBRecordCopy;
class DBRecordset;
}

namespace corvalt::staff {

namespace ModSQLs {

// ---- The four rows of a new month (running builders) ----
// True when inserted. A failure is logged and shown ("Marca:<n> nu a putut fi
// inserata in <word> ...") and raised again to the caller, with the builder's name
// as source.
// pCorvalt of the month context's year and month (not the arguments'), always the
// working table: while an archived month is consulted it raises.
bool InsCorvaltGol(int16_t anul, int16_t luna, int32_t marca, const QString& numePren);
// The key alone, in the year and month passed in, in the table of the month context.
bool InsExtensiiGol(int16_t anul, int16_t luna, int32_t marca);
bool InsBazeCASGol(int16_t anul, int16_t luna, int32_t marca);
bool InsConcStatGol(int16_t anul, int16_t luna, int32_t marca);
// The same in the month table `name` ("PontZi": pPontZi, or its archive).
bool InsKeyRowGol(const QString& name, int16_t anul, int16_t luna, int32_t marca);

// ---- Salary data (the open frmC_DaSal) ----
// The hourly rates of an employee's month row, as the salary-data window saves them and
// its statement stores them: on the negotiated salary when a kind of it is chosen
// (`mkSal` above 0) in edition 99, else on the base salary; on the month's working days
// (TOLun) and on the mean monthly hours (TOMed), `oreZi` hours a day. The rate used is
// TOMed for an odd network, TOLun for an even one; network 0 on the negotiated salary
// follows its kind (1 TOMed, 2 TOLun).
struct HourlyRates {
    double tarifOrar = 0, toMed = 0, toLun = 0;
};
bool NegotiatedBase(int32_t mkSal);
HourlyRates DaSalHourlyRates(double baseSalary, double negotiatedSalary, int32_t mkSal, double oreZi,
                             int32_t retea);
QString UpdCorvalt();
// `leave`: the columns the salary-data plug-in writes, which the statement leaves out.
QString UpdExtensii(const QStringList& leave = {});
// Ind and Cod_mese of every pPerson row of the employee. Has no handler of its own:
// a failure reaches the caller.
QString UpdPersonIndMese();

// ---- Personal data (the open frmC_DaPers) ----
// The new employee's 58 columns; the shown employee's personal data; the name and
// the index of his row in the working month's pay table.
QString InsDaPer();
// A new employee's health fund: the unit's, the fund of the working month whose code is
// the code of the unit's county (as the health declaration's employer row takes it).
// The UPDATE of the employee's pPerson row that sets it, for his number; empty where
// the unit's county is not typed or no fund of the month has its code (the row keeps
// the fund 0, "not defined").
QString UpdDaPerUnitHealthFund(int32_t marca);
QString UpdDaPer();
QString UpdCorvaltNumePren();
QString UpdCorvaltInd();

// ---- Supplementary data (the open frmC_DaSupli) ----
// The employee's row without the number, which the caller appends; the UPDATE.
QString SelDaSupli();
QString UpdDaSupli();

// ---- Timesheet (the window passed in, frmC_Pontaj) ----
QString UpdPontaj(QWidget* window);
QString UpdExtPontaj(QWidget* window);

// ---- Other sums and advances (the open frmC_AlteSum, frmC_Avans) ----
QString UpdAlteSumCorvalt();
QString UpdAlteSumExtensii();
QString UpdAvansExtensii();

// ---- Pay results ----
// Stores the results of the recordset's current row (the payroll run's, or the pay
// sheet's) in four statements kept together or not at all: a savepoint of the
// caller's transaction when there is one, else a transaction of their own. Outside
// TestMode each table's two run as one, the trace listing the four; should that
// fail, the four run and are traced as they run. A failure is logged and shown
// naming the employee; the builder then returns normally and the employee's rows
// stay as they were. The recordset is neither moved nor changed. False after a
// failure, which `failure` (when given) receives. `asRead` as for SendCalcBrut: the
// statement that stores both tables' rows at once writes only the changed columns (the
// four traced, or run when it fails, are whole).
bool UpdCalcBrut(const stravon::DBRecordset& rcs, corvalt::Error* failure = nullptr,
                 const stravon::DBRecordCopy* asRead = nullptr);
// The same rows stored by statements sent inside the caller's unit of work (the
// payroll run's employee), which answers for them; with nothing traced or dumped,
// each table's two statements go as one. Where the engine can, nothing waits for their
// answers here. A failure met here is reported as UpdCalcBrut reports it (false).
// `asRead`: the current record as the run read it (its copy of the cells); given,
// each table's statement writes only the columns whose value the computation changed
// (the others hold what was read), one prepared statement per set of columns.
bool SendCalcBrut(const stravon::DBRecordset& rcs, corvalt::Error* failure = nullptr,
                  const stravon::DBRecordCopy* asRead = nullptr);
// How UpdCalcBrut reports a failure of the employee's store: logged and shown; the
// failure as told. A store the server refused, answered after it was sent, because it
// changed no row (the employee's row of the month gone meanwhile) is told as where
// the rows are counted at once: his row missing from the table, nothing stored.
corvalt::Error ReportCalcBrutFailure(const QString& marca, const corvalt::Error& failure);
// The store of the current row written down to run later, as SendCalcBrut would have
// sent it with `asRead`: for each table (pCorvalt, then pExtensii) the columns the
// computation changed (one flag per assignment of the table's statement) and their
// values followed by the month context's keys.
// Traced, `traced` holds the texts of the four statements UpdCalcBrut traces for the
// same store (pCorvalt's two, then pExtensii's), with their values written in.
struct StagedStore {
    int32_t marca = 0;
    QByteArray columns[2];
    std::vector<corvalt::Value> values[2];
    std::vector<std::function<QString()>> traced;
};
// False after a failure (a Null field), reported as UpdCalcBrut reports it.
bool StageCalcBrut(const stravon::DBRecordset& rcs, const stravon::DBRecordCopy& asRead, StagedStore& staged,
                   corvalt::Error* failure = nullptr);
// The stores of a group of employees in one statement per table (the columns any of
// them writes, each row keeping those its employee does not), sent one after the
// other and answered together; raises the first failure. Inside a transaction they
// run bare: a failure fails the transaction (on PostgreSQL) until the caller rolls
// back to a savepoint begun before them. On SQLite each member's store runs alone,
// in order. `wait` false: sent only, answered with what the caller waits for next.
void StoreStaged(const std::vector<const StagedStore*>& group, bool wait = true);
// One employee's store alone, its two statements; raises its failure, with
// `failedTable` (given) the table whose statement failed: 0 pCorvalt, 1 pExtensii.
void StoreStagedOne(const StagedStore& staged, int* failedTable = nullptr);

// ---- Sick-leave certificates (the open frmC_FB) ----
QString InsFoiBoala();
QString UpdFoiBoala();
QString UpdCorvaltFB();

// ---- Leave profile ----
// Writes the working month's pExtensii.zConc into its slot of pConcStat.CoEf. True
// when the update ran; false after a failure it has logged and shown.
bool UpdConcEf_12(int32_t marca);

}  // namespace ModSQLs

}  // namespace corvalt::staff

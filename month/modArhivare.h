// The two engines of the month closing: the archive copies, which put the working
// month's rows of every monthly table of the unit into its archive twin, and the
// month initialisation, which gives a month its starting state (working days, meal
// tickets, cleared inputs, expected hours). Both run on DBConn inside the caller's
// transaction: nothing here begins, commits or rolls back.
//
// Every copier returns true when the rows were copied, or when there was nothing to
// copy (no common column, a table whose feature is not built yet: an information
// entry "Tabela <name> nu exista"); false when it failed, after its two error entries
// and its message box. A table whose archive twin is missing is a failure whose
// detail names the twin. The catalogue answers come from the connection's catalogue
// snapshot, which the caller refreshes (the closing run at its start).
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace stravon {
class DBRecordset;
}

namespace corvalt::month::modArhivare {

// ---- Column lists ----

// The columns of `archive` that `source` has too, in the archive's column order and
// the schema's spelling; empty when they share none or either is missing.
QStringList GetSqlCampuriComune(const QString& source, const QString& archive);
// The field names of a recordset in field order joined by ",", without the fields
// whose upper-case name equals `excluded` (given in upper case).
QString GetListaCampuri(const std::shared_ptr<stravon::DBRecordset>& probe, const QString& excluded);

// ---- Copiers ----

// The generic copier: source into "pArh" + source without its first character, the
// columns they share without ID (pTervaldProductivityGroups keeps its ID).
bool PutInArh(const QString& source);

bool PutInArh_CFGCorvalt();
bool PutInArh_pImpozite();
bool PutInArh_pDeduceri();
bool PutInArh_pTranse();
bool PutInArh_pCorvalt();
bool PutInArh_pExtensii();
bool PutInArh_pConcStat();
bool PutInArh_pBazeCAS();
bool PutInArh_pFoiBoala();
bool PutInArh_pDatorii();
bool PutInArh_pPersIn();
bool PutInArh_pPerson();
bool PutInArh_pXA12ST();
bool PutInArh_pXA11ST();
bool PutInArh_pXA12();
bool PutInArh_pXA11();
bool PutInArh_pXA2();
bool PutInArh_pXA1();
bool PutInArh_pXAs3c();
bool PutInArh_pXAs3a();
bool PutInArh_pXAs3b();
bool PutInArh_pXAsCMA1();
bool PutInArh_pXAsCMA2();
bool PutInArh_pXAsCMStag();
bool PutInArh_pXITM();
bool PutInArh_pRealizat();
bool PutInArh_pPontEl();
bool PutInArh_pCaLun();
bool PutInArh_pPontZi();
bool PutInArh_pDPontZi();
bool PutInArh_pContracteSuspendate();
bool PutInArh_pExcPon();
bool PutInArh_Timbraturi();
bool PutInArh_pRetea();

// One step of the closing's archive phase: the label shown around it, the source
// table and the routine.
struct ArchiveStep {
    QString label;
    QString source;
    std::function<bool()> run;
};
// The sixty steps in the order the closing runs them.
const std::vector<ArchiveStep>& ArchiveSteps();
// Runs the steps in order inside the caller's transaction, each one's label + " ..."
// in the progress window before it and label + " - OK" (or " - Error") after it, also
// logged for all but the steps of CFGCorvalt, pCfgLuna, pContracteSuspendate,
// pExcPon, p_PontajPerechi and pRetea. Stops at the first step that fails.
bool RunArchiveSteps();

// ---- Month initialisation ----

// Gives the month An/Ln of the unit its starting state; true when every step ran.
// Its end is told by the caller (TellInitialised) once the caller's transaction is
// committed and the month let go, so that the box waits holding nothing.
bool InitializareLuna(int16_t& An, int16_t& Ln);
// "S-a incheiat initializarea lunii." and the advice to recompute the salaries.
void TellInitialised();
// Empty the month calendar and the daily timesheet of the month context.
bool GolCaLun();
bool GolPontZi();

// ---- Next-month preparation: the histories that move on by one month ----

// The month being closed: the unit, the year and the month. Every statement of the
// sections below is keyed by it.
struct LunaInchisa {
    int32_t unit = 0;
    int16_t an = 0;
    int16_t luna = 0;
};

// The sick-leave fund bases and days that older data left empty take the pension
// ones (from January 2006, respectively August 2007), when the whole unit's sum is 0.
// Its errors reach the caller.
void PreluareBazeFNUASS(const LunaInchisa& l);

// The sections below neither begin nor end a transaction. Each returns false after
// its error entry "Eroare modArhivare::AfterArhLuna - " (the error's number and text
// as the context) and the hiding of the progress window; the rows it already updated
// stay for the caller's rollback.

// The twelve-month roll of the contribution bases, the newest slot from the closed
// month (Zc its working days) and the optional summing procedure SP_AdunaBazeCAS.
bool IncrementareBazeCAS(const LunaInchisa& l, int16_t Zc);
// Debts: instalments into the paid totals, paid-off debts deleted.
bool PreluareDatorii(const LunaInchisa& l);
// The annual-leave state: the year strings and twelve-month windows, the three-month
// roll and its newest slot.
bool IncrementareConcStat(const LunaInchisa& l);
// Seniority, the December leave balance, the deduction totals and the month's
// amounts of the active employees' pay rows (Za the closed month's working days).
bool InitializareVechimi(const LunaInchisa& l, int16_t Za);
// The compensated leave days carried into the earlier months' count.
bool InitializareZileCompensate(const LunaInchisa& l);
// The other deductions and the health-insurance premium totals.
bool InitializareAlteDeduceri(const LunaInchisa& l);

// Branch B of the preparation: the error entry "Eroare modArhivare::AfterArhLuna - "
// with the error's number and text, the progress window hidden; false.
bool PreparationFailed(const std::exception& e);

// ---- The closing run ----

// The month closing of the working month: two confirmations, then in one transaction
// on DBConn the archive copies, the next-month preparation and the initialisation of
// the next month; committed whole or rolled back whole. True when the month was
// closed (the month context then names the next month).
bool ArhivareLuna();
// Once the closing or a month initialisation is committed: on PostgreSQL the planner
// statistics of the month tables and their archive twins are gathered again
// (ANALYZE), so that the next month's first queries are planned on what the tables
// now hold. SQLite keeps none of its own. A failure is logged and changes nothing else.
void RefreshStatistics();
// The next-month preparation (Za the closing month's working days); on success the
// month context names the next month. Neither begins nor ends a transaction.
bool AfterArhLuna(int16_t& Za);
// The departed-employees window over the closing month, when someone left.
void DelPersPlecate();
// The rows that neither moved nor went carried from the closing month (Y/M) into the
// next (NY/NM), after the pay satellites of removed employees are deleted.
void CarryMonthRows(const LunaInchisa& l, int16_t NY, int16_t NM);

// Named points of the closing where a test fails the run or ends the process:
// "copied:<table>" after each archive copy, "calendar" as the calendar window loads,
// "init" inside the month initialisation, "section:<n>" before step n of the
// preparation, "commit" just before the commit; "import:commit" just before the
// commit of a work place's import, and "export:<table>" after each section its export
// read (modImpEx). Unset, nothing happens.
using Checkpoint = std::function<void(const QString& point)>;
void SetCheckpoint(Checkpoint hook);
void Reached(const QString& point);

// The program's message box as the copiers call it (wfCommon::MsgBoxEx unless a
// test puts its own; an empty function puts MsgBoxEx back).
using MessageBox = std::function<int16_t(const QString& msg, const QString& detail, int32_t buttons,
                                         const QString& title)>;
void SetMessageBox(MessageBox box);
// The box as the month's routines show it: the test's, or wfCommon::MsgBoxEx.
int16_t MsgBox(const QString& msg, const QString& detail, int32_t buttons, const QString& title);

// ---- Statements over the whole month ----

// `expr`, an amount of the month's rows, as the program reads it back, as a term of its
// own: on SQLite, which keeps amounts as doubles, rounded to their four decimals;
// PostgreSQL keeps them exact. A statement that sums or copies amounts through it
// stores what the program stored summing or copying the amounts it read.
QString AmountOf(const QString& expr);

}  // namespace corvalt::month::modArhivare

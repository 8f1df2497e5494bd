// The payroll summary of the month ("CENTRALIZATOR PRIVIND PLATA SALARIILOR", in
// English "SUMMARY OF SALARY PAYMENTS"): one column of explanations with one amount
// each, totalled over the active employees that pass the window's filters.
//
// The driver LsStPlCent runs the person and extension sums, draws the column header,
// writes the rows from the contract salaries down to the rest to pay, calls the
// blocks of the summary in their fixed order, closes the list, appends the
// signatures and previews it. Every row goes through the summary cursor, which the
// driver lends by reference to each block: the running number is continuous over
// the whole summary.
//
// A statement or field read that fails does not stop the summary: its row shows 0
// and, before the preview, the clerk is told that the summary is incomplete. With
// the itemised layout (GCf_ModCReal 99) a failure from the debts breakdown on ends
// the summary with the error box and no preview.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>

#include "lists/statements/CentRows.h"
#include "platform/value/Value.h"

namespace corvalt::print {
class TabulorGrid;
}
namespace stravon {
class DBRecordset;
}

namespace corvalt::lists::modLsStPl {


// Appends one numbered row: the number in column 1, the text in the text column,
// the amount ("###########0") three columns to its right.
void PutCentRow(corvalt::print::TabulorGrid* grid, int32_t& row, int32_t& textCol, int32_t& nr, int16_t& rowHeight,
                const QString& text, const corvalt::Currency& amount);

// An amount as the summary writes it: a whole number, a leading minus.
QString CentAmount(const corvalt::Currency& amount);

// The summary; language 0 Romanian, 1 English.
void LsStPlCent(int16_t language);

// The column header: two rows, five columns (number, explanation over two columns,
// secondary amount, amount).
void CapLsStPlCent(int16_t language);

// The person sums (without their GROUP BY, which the driver appends after its own
// conditions) and the extension sums (complete), over the month's active persons
// that pass the window's filters.
QString GetSqlSumeCentPs();
QString GetSqlSumeCentEx();
// The GROUP BY both sum queries need for the previous month's columns.
QString CentSumsGroupBy();
// The debts paid in the month by debt kind (Den_Dato, Rata_Plat).
QString GetRcsCentDatorii();
// The positive rests to pay of the active persons who have a bank (RPCard).
QString GetRestPlCard();
// The dependants' insurance paid in the month (debt code 99), RetVal.
QString CentDependantsSql();

// The base-salary components prorated to the hours worked, one row per component
// in use; the language and the zero flag are not used.
void GetSumSalBzLucrat(int16_t language, const QString& infix, CentCursor& cursor, int16_t cuZero);

// The signature rows under the summary, unless they go into the page footer.
void PutCent_Semnaturi(CentCursor& cursor);

// The bonuses of the month one row per active slot, permanent or not; with the merge
// flag 1 slot 29 is added to slot 3 and gets no row of its own.
void PutCent_SporPerm(int16_t ignored, const QString& infix, corvalt::print::TabulorGrid* grid, int16_t& rowsPerPage,
                      int16_t& headerRows, int16_t& rowsNeeded, int32_t& pageStart, int16_t& rowsLeft, int32_t& row,
                      int32_t& textCol, int32_t& nr, int16_t& rowHeight);
void PutCent_SporNepe(int16_t ignored, const QString& infix, corvalt::print::TabulorGrid* grid, int16_t& rowsPerPage,
                      int16_t& headerRows, int16_t& rowsNeeded, int32_t& pageStart, int16_t& rowsLeft, int32_t& row,
                      int32_t& textCol, int32_t& nr, int16_t& rowHeight, int16_t mergeFlag);
// The bonus rows on the cursor (what the driver writes under its bonus totals).
void CentBonusRows(CentCursor& cursor, const QString& infix, bool permanent, bool merge29);

// The declaration data goes into the summary only without any of the five filter
// boxes ticked and with the right to every work place where the unit limits them.
bool CentWithDeclarations();

// The blocks of the summary, called by the driver in their fixed order with the
// cursor (lists/statements/CentBlocks*.cpp).
using CentRs = std::shared_ptr<stravon::DBRecordset>;
void PutCent_FB(const CentRs& personSums, CentCursor& cursor, const QString& infix, int16_t language);
void PutCent_Angajator(int16_t language, const QString& infix, CentCursor& cursor, int32_t periodIndex,
                       int32_t colCount);
void PutCent_AngajatorBuget(CentCursor& cursor);
void PutCent_FondSolidaritate(CentCursor& cursor, const QString& infix, int16_t language);
void PutCent_NrMedL346(CentCursor& cursor, const QString& infix, int16_t language);
void PutCent_D112(CentCursor& cursor, int16_t language);
void PutCent_DeclCAS(CentCursor& cursor);
void PutCent_DeclSomaj(CentCursor& cursor);
void PutCent_FNUASS(CentCursor& cursor, const QString& infix);
void PutCent_ITM(CentCursor& cursor, const QString& infix);

// What failed in the last summary: "<row or statement>: [n]description".
QStringList CentFailures();

}  // namespace corvalt::lists::modLsStPl

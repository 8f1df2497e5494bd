// The health-insurance certificate on the 2016 form (type 4) on Tabulor2, with the two
// sick-leave readings the health forms share (the days per indemnity code over the
// window's months and the last certificate of a code), and the blocks the later forms
// fill the same way on their own rows.
#pragma once

#include <QDate>
#include <QString>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "lists/certificates/mod_LsAdev.h"

namespace stravon {
class DBRecordset;
}
namespace corvalt::print {
class TabulorGrid;
}

namespace corvalt::lists::mod_LsAdev {

// The sick-leave months of a health form: N months before the month in context, or up
// to and including it; months as year x 12 + month.
struct SickLeaveWindow {
    int32_t first = 0;
    int32_t last = -1;
};
SickLeaveWindow SickLeaveMonths(int year, int month, int count, bool includingCurrent);

// The window's choices the health forms read: the month count (DBtx_NrL read as a
// number, 0 when it holds none), ck_IncLC, the certificate date, the purpose, and the
// employee grid's current row (his personal number and employee number).
struct HealthChoices {
    int months = 0;
    bool includingCurrent = false;
    QDate date;
    QString purpose;
    QString cnp;
    int32_t marca = 0;
};
HealthChoices ReadHealthChoices(AdevWindow& window);

// The leading number of a text as the month box is read: "12" 12, " 3 luni" 3, "" 0.
int LeadingNumber(const QString& text);

// The last day of the period a health form states. Without the current month, the last
// day of the month before it; with it, the certificate date unless it passes the first
// day D of the next month, then the day before D. The 2016 form prints D itself for a
// certificate dated D (`dayBeforeFromD` false), the 2020 form the day before.
QDate SickLeavePeriodEnd(int year, int month, bool includingCurrent, const QDate& certificate, bool dayBeforeFromD);

// The indemnity code a stored certificate counts with, as an SQL expression over the
// certificate alias F: its own code, or that of its type index when it has none.
QString EffectiveCodeSql();

// The statements of the two readings for the month in context and the choices, exposed
// for their tests: the days per code (the codes 05, 06, 07, 09, 17, 51, 91 and 92 left out
// with `exclude`), and the last certificate of `code`.
QString DaysPerCodeSql(const HealthChoices& choices, bool exclude);
QString LastCertificateSql(const HealthChoices& choices, const QString& code);

// Days per indemnity code of the employee of FormObj's grid (CodIAS, ZBCal), over the
// current and archived certificates of every employee number carrying his personal
// number (his own number alone when he has none); null after a reported failure.
std::shared_ptr<stravon::DBRecordset> GetRcsLsAdevZileCodIAS(bool exclude);
// The latest certificate of the code for the same employee (cod_diag, se_ccm, nr_ccm,
// D_InFB, D_SfFB, DataAcordCM), a continuation under its initial series and number;
// null after a reported failure.
std::shared_ptr<stravon::DBRecordset> GetRcsLsAdevUltimulCM(const QString& code);

// The text of a day count: a whole number without decimals.
QString DaysText(double days);
// A date as the forms write it, "dd.mm.yyyy"; empty for no date.
QString DottedDate(const QDate& date);

// The day table of the employee of FormObj's grid: (code, days) in code order and the
// total of the days; false after a reported failure.
bool DayTable(bool exclude, std::vector<std::pair<QString, QString>>& rows, double& total);

// A picture cell holding the bytes, as the signature pictures are put.
void PictureInCell(corvalt::print::TabulorGrid* grid, int row, int col, const QByteArray& bytes);

// What a stop of a health form does beside StopsOn: the grid's filling ended and its
// updating resumed, so that the grid is left usable.
void EndFillingOnStop(corvalt::print::TabulorGrid* grid);
// A stop after a reading that failed (reported): the status text and the busy flag
// cleared, the filling ended.
void StopAfterFailure(corvalt::print::TabulorGrid* grid);

// Inserts `count` rows before row `at`, each shaped as row `model` (its cells' styles and
// fixed texts, its merges within the row, its height); the rows inserted.
int InsertRowsLike(corvalt::print::TabulorGrid* grid, int at, int count, int model);

// The co-insured persons of the person recordset (one per row, empty on the employee's
// single row when he has none), in recordset order.
std::vector<std::pair<QString, QString>> CoInsuredOf(const std::shared_ptr<stravon::DBRecordset>& rs);

// The co-insured block of a health form: title row `title` ("Domnul"/"Doamna" in column
// 3, the name in column 6), then `lines` rows from title + 1 with the person's name in
// column 10 and CNP in column 22, underlined. Shown and filled when `on`, with rows
// inserted before the next block for the persons the lines do not hold; hidden and its
// lines removed otherwise. The rows inserted.
int CoInsuredBlock(corvalt::print::TabulorGrid* grid, int title, int lines, bool on,
                   const std::shared_ptr<stravon::DBRecordset>& rs);

// The hire-date sentence of row `row` (merged 3-5, 6-16, 17-26, 27-lastCol): the title,
// the name and the hire date underlined when `on`, the four cells empty and the lines
// removed otherwise.
void HireDateRow(corvalt::print::TabulorGrid* grid, int row, int lastCol, bool on,
                 const std::shared_ptr<stravon::DBRecordset>& rs);

// The purpose sentence in (row, 3) when the window holds a purpose.
void PurposeRow(corvalt::print::TabulorGrid* grid, int row, const QString& purpose, int32_t sex);

// The last certificate's text of a code: "Seria:<s> Nr:<n> Cod diag:<d> Valabil pana:<end>";
// empty for no certificate; false after a reported failure.
bool LastCertificateText(const QString& code, QString& text);

// The grid of a health form by name with its template loaded afresh and prepared for
// filling; null when the certificate cannot be drawn (the filling then ended).
corvalt::print::TabulorGrid* BeginHealthForm(const QString& gridName, const QString& templateName);

// Where a form holds the employee's blocks: the name row (the identity rows under it),
// the hire-date row and its last column, the purpose row, the co-insured title row.
struct PersonRows {
    int name;
    int hire;
    int hireLastCol;
    int purpose;
    int coInsured;
};
// The employee's blocks from the person recordset, with the hire date and the
// co-insured persons when asked; the rows the co-insured block inserted.
int WritePersonBlocks(corvalt::print::TabulorGrid* grid, const PersonRows& rows,
                      const std::shared_ptr<stravon::DBRecordset>& rs, const HealthChoices& choices, bool hireDate,
                      bool coInsured);

// The rows of a form's day table: the first of its lines, their number, the last column
// of the last-certificate cell, and whether the rows get their heights (the 2016 form).
struct DayTableRows {
    int first;
    int lines;
    int lastCol;
    bool heights;
};
// Writes the codes and days into the table, rows inserted before its closing row for
// the codes its lines do not hold; the rows inserted.
int WriteDayTable(corvalt::print::TabulorGrid* grid, const DayTableRows& table,
                  const std::vector<std::pair<QString, QString>>& days);
// The last-certificate column: its heading, its closing row and the last certificate of
// each code of the table (`shift` rows inserted); false after a reported failure.
bool WriteLastCertificates(corvalt::print::TabulorGrid* grid, const DayTableRows& table, int shift, int headingRow,
                           int closingRow, const QString& heading);
// The unit row records a trade-register number (its third part is not 0).
bool HasRegister(const std::shared_ptr<stravon::DBRecordset>& unit);

void LsAdevSanatate2016(AdevWindow& window, const BuilderCall& call);
void RegisterLsAdevSanatate2016();

}  // namespace corvalt::lists::mod_LsAdev

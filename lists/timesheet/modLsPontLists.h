// The lists of the timesheet-list window beside the monthly table: the amount
// lists of leave, overtime and other time drawn by one builder from their
// description (LsGen_xE), the sick-leave day list with its page planning and
// signature pages (LsFoiBoalaPont), the leave-day correction of the year
// (LsCorecConc) and its client edition that stores the correction in the month
// after two confirmations (LsCorecConcTervald), and the linear timesheet, one flat
// row per employee for spreadsheet export (LsPontajXls).
//
// Every builder reads the window the dispatcher holds in modLsPont::frmLsPont.
#pragma once

#include <QString>
#include <QStringList>

#include <memory>

namespace stravon {
class DBRecordset;
}

namespace corvalt::lists::modLsPont {

struct ListDescription;

// ---- the amount lists and the sick-leave day list

// The statement of a list of the description's columns and row condition.
QString GenSql(const QString& select, const QString& where);
// Its rows; null after a failure that has been logged and shown.
std::shared_ptr<stravon::DBRecordset> GetRcsLsGen_xE(const QString& select, const QString& where);
// The two head rows of an amount list.
void CapLsGen_xE(const QStringList& captions);
// Draws, previews and empties the amount list of a description.
void LsGen_xE(const ListDescription& d);

// The two-level head of the sick-leave day list (six captions).
void CapLsFoiBoalaPont(const QStringList& captions);
void LsFoiBoalaPont(const ListDescription& d);

// ---- the leave-day correction

QString CorecConcSql();
std::shared_ptr<stravon::DBRecordset> RcsCorecConc();
void CapLsCorecConc();
void LsCorecConc();

// The client edition: the correction by missing months and days without work,
// stored in zCon_Ctot of the working month after two Yes answers.
QString CorecConcTervaldSql();
std::shared_ptr<stravon::DBRecordset> RcsCorecConcTervald();
void CapLsCorecConcTervald();
void LsCorecConcTervald();

// ---- the linear timesheet

// The month's timesheet rows, one per employee: the program's own table function,
// as a derived table's SELECT for the unit and month (archive twins while an
// archived month is consulted).
QString ListaPontajSql(int unit, int year, int month);
// The unit's own version of the function exists in the database.
bool HasPersonalListaPontaj();
// The FROM text as the trace shows it: " dbo.FNI_ListaPontaj(<unit>, '<y>-<m>-01') Ps "
// with the window's conditions and " ORDER BY Marca".
QString PontajXlsFrom(bool personal);
void LsPontajXls();

}  // namespace corvalt::lists::modLsPont

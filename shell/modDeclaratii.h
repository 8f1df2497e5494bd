// The routines every statutory declaration shares: the error report, the wait text
// with the busy state, the employer's identification of the declared month, the
// month's working-day norm, a window's background by its editing state, typing
// helpers, the filling of a list grid from a recordset, and the reader of the query
// templates kept in resParam under "Corvalt.Decl<Name>" (row choice by validity and
// the substitution of their placeholders). In the shell, since the dispatcher and
// the person picker call them as well as the declaration windows.
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "shell/ShellNames.h"

class QWidget;

namespace corvalt {
class Error;
}
namespace corvalt::print {
class TabulorGrid;
}
namespace lattora {
class DBGrid;
}
namespace stravon {
class DBRecordset;
class DBSavepoint;
}

namespace corvalt::shell {

namespace modDeclaratii {

// The employer's identification row of the declared month, as GetRstDateUnit gave it
// to the declaration window that opened last; the person picker reads it. Each
// declaration window keeps a recordset of its own besides, so that the window that
// closes first takes nothing from another.
extern std::shared_ptr<stravon::DBRecordset> RstDateUnit;
// The working-day norm of the declared month, last read by GetZiNorm.
extern int16_t DeclZiNorm;
// Which rules the consistency checks run: 1 the pension declaration, 0 unemployment.
extern int32_t DeclValidSet;
// 1 while a declaration grid adds or edits a row.
extern int16_t GridEditing;

// Logs "Eroare : <number> - <description> [<source>] o-> <module>::<routine>]" at
// error level and, when showBox is -1, shows the program's box titled "Corvalt" with
// the message and the error under it.
void ShowErr(const corvalt::Error& error, const QString& message, const QString& module, const QString& routine,
             int16_t showBox, int32_t style);

// Start and end of a long operation: busy flag, status line and the host's wait window.
void ShowWaitMsg(const QString& text);
void HideWaitMsg();

// The employer's data of the declared month from CFGCorvalt (ArhCFGCorvalt while an
// archived month is consulted), or null: a failed query is logged, a month without
// the unit's row is told in a box. Never raises.
std::shared_ptr<stravon::DBRecordset> GetRstDateUnit();
// The code of the unit's county as the month's unit row holds it (OthersUtils::GetJudetCod2
// of AdrJud): the code of the unit's health fund. Empty where no county is typed, the
// county is not known or the month has no unit row; asks nothing and tells nothing (a
// failure of the read raises).
QString UnitCountyCode();

// The month's norm from pZileLuna, where the clerk may type his own; without a row,
// the working days of the month's calendar (CalendarZiNorm). Kept in DeclZiNorm; a
// failed query is logged, gives 0 and leaves DeclZiNorm as it was. Never raises.
int16_t GetZiNorm();
// The working days the month's calendar gave the month's parameters (ZiNorm of
// pCfgLuna, of the archive's while an archived month is consulted); GCf_ZiNorm when the
// month has none. Raises when the query fails.
int16_t CalendarZiNorm();

// The window and every control on it in the colour of modGenerals::RowColor(index).
void SetBkColor(QWidget* form, int32_t index);
// Digits only in the box when flag is non-zero, any text otherwise.
void SetNumericOnly(QWidget* box, int16_t flag);
// A bound text box's whole text selected; any other control left alone.
void SelAllText(QWidget* control);
// The character code of the capital of a letter; any other code unchanged.
int16_t UpperKey(int16_t code);
// The open cell editor of a grid that adds or edits a row asked to validate.
void ValidateGridEdit(lattora::DBGrid* grid);
// The text filled with blanks to `width` characters, after it when leftAlign is
// non-zero, before it otherwise; a longer text comes back whole.
QString alignBuf(const QString& text, int32_t width, int16_t leftAlign);
// The visible fields and every row of the recordset into the grid: row 0 the
// captions, numbers of fields marked "isNumeric" written as "1.235".
void SetDBRstToGrid(corvalt::print::TabulorGrid* grid, const std::shared_ptr<stravon::DBRecordset>& rs);
// The number format of the list grid: whole, "." between thousands, "-" before.
QString GridNumber(double value);

// The digits of a fiscal code ("RO1234567" -> "1234567"), the number the declarations
// carry; "0" when it has none.
QString FiscalCodeDigits(const QString& code);

// ---- A declaration row's transaction

// True, after the box that asks the clerk to start the program again, when the unit's
// working month is no longer the month in use.
bool WorkingMonthChanged();

// Ends the transaction that made a declaration's row of the month: released while
// the month is archived or still the unit's working month, else rolled back
// (WorkingMonthChanged tells the clerk). `beforeRecheck`, when set, runs just before
// the month is tested again (a test changes the month there).
void ReleaseInWorkingMonth(stravon::DBSavepoint& transaction, bool archived,
                           const std::function<void()>& beforeRecheck);

// Rolls back what a failure left open; the failure reported stays the first one.
void RollbackAfterFailure(stravon::DBSavepoint* transaction);

// ---- Query templates

// The lower bound a template row without StartDate gets.
enum class TemplateBound { Pension, Unemployment };  // 1900-01-01, 2000-01-01

// The first day of the month context, "yyyy-mm-01".
QString MonthDate();
// CData of the first row of the key valid for the month (StartDate inclusive,
// EndDate exclusive); nullopt when none. Raises on a failed query.
std::optional<QString> TemplateForMonth(const QString& key, TemplateBound bound);
// CData of the first row of the key whatever its dates; nullopt when none.
std::optional<QString> TemplateAnyRow(const QString& key);

// Each placeholder replaced by its value everywhere in the text, in the order given,
// matching capitals and small letters exactly.
using Replacements = QList<QPair<QString, QString>>;
QString Substitute(QString text, const Replacements& replacements);
// The value the month context gives a placeholder ("@AN", "@pXA11", "@ZiNorm", ...);
// raises 5 for a name it does not know.
QString PlaceholderValue(const QString& placeholder);
// The replacements of `placeholders` by their values from the month context.
Replacements MonthReplacements(const QStringList& placeholders);

}  // namespace modDeclaratii

}  // namespace corvalt::shell

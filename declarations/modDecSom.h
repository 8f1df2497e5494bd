// The unemployment-insurance declaration: its opener, the employer row p[Arh]XA2 of the
// month (created from the employer's data when the declaration opens), the month's
// gross fund (also the database function FN_Get_FSBrut), the take-over of the insured
// rows p[Arh]XA1 from the month's pay data by the stored template of the period, and
// the employer totals that follow from the insured rows.
//
// The declaration period number is year x 12 + month of the month in use; its
// thresholds: 24085 January 2007, 24097 January 2008, 24110 February 2009, 24126 June
// 2010, 24129 September 2010.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/value/Value.h"

class QWidget;

namespace stravon {
class DBRecordset;
}

namespace corvalt::declarations {
class frmC_DeclSom1;
}

namespace corvalt::declarations {

namespace modDecSom {

// The one open insured-persons window, or null.
extern declarations::frmC_DeclSom1* frm_DeclSom1;

// The opener of "idDeclSom": the read right (mask 6), then the window, shown modally
// once. Defined with the window (frmC_DeclSom1.cpp), which stands on this module.
void RunDeclSom(const corvalt::Value& aCod, const QString& aId, const QString& aPath, int32_t aTipAccess,
                int32_t aDefaAccess);

// The period number of the month in use.
int32_t Period();
// "p" + "Arh" while an archived month is consulted + name.
QString SomTable(const char* name);
// " WHERE Cod_Unit=<unit> AND AD=<year> AND LD=<month>" of the month in use.
QString PeriodCondition();

// The employer window of the declaration, shown modally over the insured window by
// the employer chapter; empty until that window is registered, when the chapter ends
// after its totals.
extern std::function<void(QWidget* owner)> ShowEmployerWindow;

// ---- Employer row

// Makes sure the period's row of "p" + infix + "XA2" exists, created from the
// employer's data (RstDateUnit) in one transaction kept only while the unit's working
// month is still the month in use. True also when the working month changed (no row);
// false after a failure, which is logged and shown.
bool SolveRecXA2(const QString& infix);
// The CAEN code of the period's employer row, when it has none, from the one the clerk
// typed in the pension declaration's employer window ("p" + infix + "XA12", CodCaen,
// same unit and period); nothing when that has none either. Raises.
void CaenFromPensionRow(const QString& infix);
// A declaration's employer row takes the unit's own data only where the clerk has
// typed nothing: each group of columns of the row of `table` that `where` picks
// (" WHERE ...") is set to its values when every column of the group is empty (null
// or blanks), in one statement per group; a value that is empty leaves its group as
// it is. Raises.
using ColumnValues = std::vector<std::pair<QString, corvalt::Value>>;
void FillWhereEmpty(const QString& table, const QString& where, const std::vector<ColumnValues>& groups);
// A text column of the unit's data of the month, trimmed; empty when missing.
QString UnitText(const std::shared_ptr<stravon::DBRecordset>& unit, const char* column);
// The unit's county as the declarations number it, two digits ("40"): its county code
// when the unit holds one, else the number of the county it names; empty when
// neither gives one.
QString UnitCountyNumber(const std::shared_ptr<stravon::DBRecordset>& unit);
// The bank and the account (IBAN) of the period's employer row ("p" + infix + "XA2",
// Banca, IBAN), when it has neither, from the unit's (RstDateUnit). Raises.
void BankFromUnit(const QString& infix);
// The unit's first signatory as a declaration's authorised person: the surname and
// the given name as the unit's person of that name has them in his personal data
// (the signature may name him either way round), else the name to its first blank
// and the rest; and the title ("Parametri generali", the signatures); each cut to
// `width`; empty texts when none is given.
struct Signatory {
    QString surname, firstName, title;
};
Signatory UnitSignatory(int width);
// The authorised person of the period's employer row ("p" + infix + "XA2", NumeA,
// PrenA, FuncA), when it has none, the unit's first signatory. Raises.
void SignatoryFromUnit(const QString& infix);
// For the tests: runs between the filling of the new row and the second test of the
// working month.
extern std::function<void()> BeforeWorkingMonthRecheck;

// The month's gross fund from "p" + infix + "Corvalt": the gross pay of the rows of
// employees not exempt (ScutSomU = 0) and not vacant (Marca <= GCf_Vacant). Raises.
corvalt::Currency GetFSBrutSom(const QString& infix);

// The database function of the gross fund: (unit, year, month, vacant limit, archived
// 1 or 0), the same sum for any month; registered when the library loads.
inline constexpr const char* kGetFSBrut = "FN_Get_FSBrut";
void RegisterDecSomFunctions();

// ---- Take-over

// The INSERT column list of the period (with its blanks) and the condition appended
// to the template.
QString PrelGenColumns();
QString PrelGenCondition();
// The INSERT of the take-over: the period's template with its placeholders replaced,
// the column list and the condition. nullopt when no template row serves the period.
// Raises when the template cannot be read.
std::optional<QString> PrelGenStatement();

// The outcome of a take-over.
enum class TakeOverResult {
    Done,             // the period's rows replaced
    NoTemplate,       // no template: told, nothing deleted
    InsertFailed,     // told; the period keeps its earlier rows
};
// Replaces the period's insured rows with the rows of the take-over, in one
// transaction. Every failure is logged and shown.
TakeOverResult TakeOver();
// The refresh of FS after a take-over: from FN_Get_FSBrut, only when the employer row
// of the period exists. False after a failure, which is logged and shown.
bool RefreshEmployerFS();

// ---- Employer totals

// Steps 3 to 6 of the employer chapter: FS1 and FS2 by period, NTASCA and SCA from
// July 2010, TCIDACC. False when the period is before January 2007 (told) or an
// UPDATE failed (told through ShowErr with "ShowDecSomAtor()").
bool WriteEmployerTotals();

}  // namespace modDecSom

}  // namespace corvalt::declarations

// The general take-over of the pension declaration's insured rows p[Arh]XA11 from the
// month's pay data by the stored template "Corvalt.DeclCASAsigPrelGen", the employer
// row p[Arh]XA12 written when the month has none, and the automatic correction of the
// day counts against the month's working-day norm. The window's questions and its
// requery are the window's; these run the statements and tell their failures.
#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace stravon {
class DBRecordset;
}

namespace corvalt::declarations {

namespace modDecCAS {

// "pXA11" or "pArhXA11" (and the other tables) by the month context's archive flag.
QString MonthTable(const char* name);
// " WHERE cod_unit=<unit> AND AN=<year> AND LN=<month>".
QString MonthWhere();
// Rows of the month in p[Arh]XA11; -1 after a failure (logged).
int MonthRows();

// The template of the month with its placeholders replaced; nullopt when no row of
// the template serves the month. Raises when it cannot be read.
std::optional<QString> PrelGenTemplate();
// The INSERT of the take-over over the template `tmpl` (the benefit-day column by
// GCf_FBdAsS, NrZ_CFP from 2007-01, the name cut to 29).
QString PrelGenInsert(const QString& tmpl);

enum class TakeOverResult {
    Done,        // the month's rows replaced (the duplicate removal may have failed: told)
    NoTemplate,  // told, the month's rows untouched
    NoRows,      // the template gave nothing: told, the month's rows untouched
    Failed,      // rolled back and told: the month keeps its earlier rows
};

// Steps of the take-over before the requery: the template read and run, then in one
// transaction the month's rows deleted, the template's rows inserted, the empty rows
// removed and the duplicate codes merged (the last in a savepoint of its own, whose
// failure is logged, told after the commit, and does not stop the take-over). A
// failure's message comes after the rollback.
TakeOverResult TakeOver();

// The month's employer row of p[Arh]XA12 inserted when missing (Den its first 30
// characters, CF and CNPA by the natural-person rule, Accept_NrM 1, the figures 0,
// the address from the employer's data). False after a failure (told).
bool EnsureEmployerRow();

// The procedure of the day correction for the month and `norm`; false after a
// failure (told with `monthText`, "<month> anul <year>").
bool CorrectDays(int norm);

// The key the connection's last insert generated, written into the current row of
// `rows` (a row just added and posted) as the value of `field`. Raises on a failure.
void KeepOwnInsertKey(const std::shared_ptr<stravon::DBRecordset>& rows, const QString& field);

// For the tests: runs inside the take-over's transaction just before the commit.
extern std::function<void()> BeforeTakeOverCommit;

}  // namespace modDecCAS

}  // namespace corvalt::declarations

// The lists of the timesheet-list window (frmC_CfgLstPon): the dispatcher
// SelLsPont, which reads the list type and sub-type from the window's program-wide
// instance and runs the list's builder, the descriptions of the lists that one
// generic builder draws (title, columns, captions, formats, row condition), and
// the two clauses every timesheet list shares: the WHERE tail of the window's
// filters, timesheet-state boxes and the user's access limits, and the ORDER BY of
// its order and detail levels.
//
// A builder joins the dispatcher by registering itself (SetBuilder); a route
// whose builder is not in the program shows its branch's message.
#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QWidget;

namespace stravon {
class DBRecordset;
}
namespace corvalt {
class Value;
}

namespace corvalt::lists::modLsPont {

// The window's name, under which the opener keeps its one instance.
inline constexpr const char* kWindowName = "frmC_CfgLstPon";

// The list window while SelLsPont runs (null otherwise).
extern QPointer<QWidget> frmLsPont;

// What the generic builders are handed for one list.
struct ListDescription {
    QString title;
    QString select;       // the list's columns, qualified by Ps and Ex
    QStringList fields;   // the names the builder reads them under
    QStringList captions; // one per field
    QStringList formats;  // one per field
    QString condition;    // the list's own row condition, starting with "AND" or " AND"
};

// The routes of the dispatcher that take a builder.
enum class Route {
    Pontaj,          // type 0 / 0: the monthly timesheet table
    PontajXls,       // type 0 / 1: the linear timesheet list
    Generic,         // types 1 (0 to 5), 3 and 4: the generic amount list of a description
    CorecConc,       // type 1 / 100: the leave-day correction list
    CorecConcClient, // type 1 / 100 with GCf_ModCReal 255: its client edition
    FoiBoala,        // type 2: the sick-leave list of a description
};
using Builder = std::function<void(const ListDescription*)>;
// Puts a builder in the dispatcher; an empty one puts back the program's own (the
// table's LsPontaj) or none.
void SetBuilder(Route route, Builder builder);

// Prints the list the window shows.
void SelLsPont();

// The amount format of the month: "#######0.00" in new lei, "###########0" in old.
QString AmountFormat();
// The description of a generic or sick-leave list; none for a type and sub-type
// (or, for overtime, a number of overtime rates) without one.
std::optional<ListDescription> Describe(int type, int subType);

// The clauses, read from the window in frmLsPont; GetExtraWherePont unticks the
// filters that have no value.
QString GetExtraWherePont();
QString GetOrderPontBy();

// The time a timesheet accounts for, in days, compared with the month's working
// days: "<" for the incomplete timesheets, ">" for the exceeded ones; with "<>" and
// 0 the timesheets with some time.
QString TimesheetCondition(const QString& op, int days);

// ---- the monthly timesheet table

// One item of the table's columns: its caption and the record-set column it shows.
struct PontajItem {
    QString caption;
    QString column;
};
// The configured items in their order (the bonuses, the optional kinds of time and
// the always-present ones), two to a column after the fixed columns.
std::vector<PontajItem> PontajItems();
// The bonus columns of the record set: ",ore_sp<j>", ",pr_sp<j>", ",lei_sp<j>".
QString GetFldsSporuri();
// 10 (11 with acord and regie hours) plus the items halved, rounded up.
int GetNrColLsPontaj();
// The caption of the studies leave: the unit's own when its database has one.
QString StudiesCaption();
// The statement of the table for the window's choices.
QString PontajSql();
// Writes the table's four head rows into the window's grid.
void CapLsPontaj();
// The rows of the table for the window's choices; null after a failure that has
// been logged and shown.
std::shared_ptr<stravon::DBRecordset> GetRcsPontaj();
// Draws, previews and empties the monthly timesheet table (the Pontaj route's own
// builder).
void LsPontaj();
// Worked days of a row: the hours over the hours per day; an employee without
// hours per day has none.
double WorkedDays(const corvalt::Value& hours, const corvalt::Value& perDay);

}  // namespace corvalt::lists::modLsPont

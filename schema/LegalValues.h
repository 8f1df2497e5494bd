// The values Romanian law sets for payroll, by their date of effect: one row per
// value and date in the table ValoriLegale, written by the schema step setup-law.
// A value is named by the month table that carries it (without its "p" prefix), the
// column, and a row number for the tables of several rows (the persons of a
// deduction, the order of a tax band; 0 elsewhere). A new unit's first month starts
// with the values in force on its first day; the checks before the payroll run
// compare a month with them. A value whose level after its last date is not known
// keeps that last level: the table never holds a guessed one. A value the law set
// for a term (the act names its own end) carries that end in PanaLa and is not
// carried past it: after the end it is in force as none (0), marked lapsed, and the
// checks name the month.
//
// A value of a later date is added by a new step of this area (setup-law.N, in
// StepsSetupLaw.cpp), a LawStep with its rows: the lists of the steps already released
// stay as they are, since a database that has a step never runs it again. A law step
// reaches the working months at once (ApplyLawStep): a unit already working in a month
// past the new date is not left with the old value until its clerk types the new one.
#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace stravon {
class DBConnection;
}

namespace corvalt::schema {

inline constexpr const char* kLegalValuesTable = "ValoriLegale";

struct LegalValue {
    QString table;   // CfgLuna, CfgExt, CfgFB, Deduceri, Impozite
    QString column;  // the column of that table
    int row = 0;     // NrPers of a deduction, Ord of a tax band, else 0
    QString from;    // date of effect, yyyy-mm-dd
    double value = 0;
    QString act;     // the act that sets it
    QString until;   // the last day of a value set for a term, yyyy-mm-dd; empty: until changed
    bool lapsed = false;  // in force as none: the month is past `until` (LegalValuesInForce)
};

// The rows the schema steps store, every step's in its order, with their terms.
const std::vector<LegalValue>& LegalValueRows();

// The values in force on the first day of the month, read from the database: for
// each value, the row of the latest date of effect not after that day. A value
// whose first date is later than the month is absent; one whose term ended before
// that day is in force as 0, lapsed.
std::vector<LegalValue> LegalValuesInForce(stravon::DBConnection& conn, int year, int month);

// The value of `table`.`column` (row `row`) in `values`, or nullptr.
const LegalValue* FindLegalValue(const std::vector<LegalValue>& values, const QString& table,
                                 const QString& column, int row = 0);

// The rule of a month's values of the law, the same for a unit's first month and for
// every month a closing, an opening or a reset makes. A value the law changes at the
// month (or ends: none, 0, from the day after its term) is set as the law of the month
// gives it where the month holds it as the law of the month before gave it, or holds
// none at all (Null, or 0 where the month before had no such value); a first month
// takes every value. A value the clerk typed other than the law of the month before
// is his own: it is kept, and named where it differs from the law of the month. A
// value the law does not change is left as the month holds it.
struct MonthLawValue {
    LegalValue law;                // in force on the month's first day
    std::optional<double> before;  // the law of the month before; none where it gave none
    std::optional<double> held;    // what the month holds; none for Null
    bool set = false;              // set as the law of the month
    bool kept = false;             // the clerk's own, other than the law of the month
};

// The rule applied to the values in force `law`. `before` is the law of the month
// before, or nullptr for a unit's first month (every value set); `held` gives what the
// month holds of a value (none for Null) and false where the month has no row for it
// (a band or a number of dependants the clerk's tables lack: left out).
std::vector<MonthLawValue> LawOfMonth(
    const std::vector<LegalValue>& law, const std::vector<LegalValue>* before,
    const std::function<bool(const LegalValue&, std::optional<double>&)>& held = {});

// The table of the unit's month that holds the value ("pCfgLuna"), and the condition
// of its row beside the unit and the month: the number of dependants of a deduction,
// the band of the first monthly tax table; empty for the tables of one row.
QString MonthTableOf(const LegalValue& v);
QString MonthRowOf(const LegalValue& v);

// The rule applied to the unit's month as it stands in the database: its values of the
// law set where the rule sets them (in the caller's transaction), and every value of
// the law the month holds returned with what the rule did.
// `heldLaw`, when given, is the law the month was given (the table as it was before a
// law step's rows) in place of the law of the month before: a value the step changes
// for the month is set where the month holds it as that law gave it.
std::vector<MonthLawValue> SetLawOfMonth(stravon::DBConnection& conn, int unit, int year, int month,
                                         const std::vector<LegalValue>* heldLaw = nullptr);

class StepContext;

// A law step's work: its rows stored (with their terms), then every unit's working
// month given the law of its month by the rule the closing follows, the law it was
// given before the rows taking the place of the month before's: a value the rows change
// for the month is set where the month holds the law it had, the clerk's own value
// kept and named in the upgrade's notices. A month the payroll run had computed that
// the rows change is marked to be computed again (LawRedo.h).
void ApplyLawStep(StepContext& step, const std::vector<LegalValue>& rows);

// A step setup-law.`number` of `rows` (ApplyLawStep); its rows join LegalValueRows.
// Declare one at namespace scope in StepsSetupLaw.cpp, after the steps before it.
struct LawStep {
    LawStep(int number, const char* description, const std::vector<LegalValue>& rows);
};

}  // namespace corvalt::schema

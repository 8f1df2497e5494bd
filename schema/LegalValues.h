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
// StepsSetupLaw.cpp) with its rows: the lists of the steps already released stay as
// they are, since a database that has a step never runs it again.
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
std::vector<MonthLawValue> SetLawOfMonth(stravon::DBConnection& conn, int unit, int year, int month);

}  // namespace corvalt::schema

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

}  // namespace corvalt::schema

// The statements of the employees' debts window and the columns of its list: the
// month's lines of a code, the codes, the employee's pay record the instalment is
// worked out from, the picker's employees and beneficiaries, all in the working or
// the archived month; and how the list shows its fields.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace stravon {
class DBRecordset;
}

namespace corvalt::pay::DebtsList {

// "Arh" in an archived month, else nothing: the tables' middle name.
QString Arh();
// The working month's condition, on the columns of `alias` (none: unqualified).
QString Month(const QString& alias);

// A number as a statement's literal: four decimals at most, no trailing zeros.
QString SqlNumber(double v);

// The list of a code (0: every code but 0).
QString Sql(int code);
// The month's debt codes with "- Toate datoriile - " as code 0.
QString CodesSql();
// The employee's pay record of the month with its extension.
QString PayRecordSql(int marca);
// The picker's employees (the list's access rules) and beneficiaries.
QString EmployeesSql();
QString BeneficiariesSql();
// Appends the picker's rows as it shows them, read row by row: the code, then for an
// employee the name, the initial and the number on 5 digits, for a beneficiary the
// name, the code on 4 digits and the debt's name at the beneficiary. Throws on a
// failed read, the rows read so far appended.
void ReadPickerRows(bool employees, std::vector<QStringList>& list);

// The list's columns, their captions, widths and formats; `oneCode` hides the code's name.
void Format(stravon::DBRecordset& rs, bool oneCode);

}  // namespace corvalt::pay::DebtsList

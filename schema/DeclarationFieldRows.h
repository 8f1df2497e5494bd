#pragma once

// The parts of a declaration field's row: its SQL type, its place in the file and in
// the grid, the take-overs that write it and the value an employer's row takes from
// the unit's data.

namespace corvalt::schema {

// What a field's column name stands for, in the words of the declaration's form
// (Romanian) and in English: one row a column of its table, in a table of words beside
// the table of rows (`k<Table>Words`), which schema/tests/declaration_words_tests.cpp
// holds against the rows.
struct FieldWords {
    const char* column;
    const char* romanian;
    const char* english;
};

// The column's SQL type; "0": defaults to 0. None: a field of the grid alone.
enum class DeclSql { None, Identity, Key, Int, Int0, BigInt, BigInt0, Money0, Numeric0, Text, Date };

struct DeclType {
    DeclSql kind = DeclSql::None;
    int size = 0;   // Text: its width; Numeric0: its precision
    int scale = 0;  // Numeric0
};

// Which take-overs write the column from the template's row.
enum class TakeOverWhen {
    Never,
    Always,
    From2007,    // the suspended days, a field from 2007-01
    BudgetDays,  // the benefit days under the state budget's column (the option 0)
    CasDays,     // the same days under the pension fund's column (the option 1)
};

struct DeclFile {
    int pos = 0;                 // 1 the first field of the file; 0 not in the file
    const char* name = nullptr;  // empty: the column
    char type = 0;               // 'N' or 'C'
    int width = 0;
    int decimals = 0;
    const char* source = nullptr;            // the statement's expression for the ordinary file
    const char* techUnemployment = nullptr;  // empty: the ordinary one
    const char* professional = nullptr;      // empty: the ordinary one
};

struct DeclGrid {
    int pos = 0;                 // 1 the first column of the grid; 0 not in the grid
    const char* name = nullptr;  // empty: the column
    const char* expr = nullptr;  // empty: the table's column; else a text computed from it
    const char* caption = nullptr;
    const char* format = nullptr;
    bool shown = false;
    int width = 0;      // twips, 0: the grid's own
    int maxLength = 0;  // the in-grid editor's limit, 0: none
};

// How an employer's row is written from the unit's data (the unit row of the month):
// the value the column takes from the unit's column `source`.
enum class UnitValue {
    None,          // not from the unit's data
    Unit,          // the month's key: the unit, the year, the month
    Year,
    Month,
    FiscalCode,    // the code's digits; 0 for an employer who is a person
    PersonCnpa,    // the CNPA's digits for an employer who is a person; else 0
    Trimmed,       // the text trimmed (cut to `cut` characters when given)
    AsKept,        // the text as the unit keeps it
    BlankIfEmpty,  // the text as kept; one blank when empty
    TextOrNull,    // the text trimmed; NULL when empty (a telephone: a leading 0 stays)
    Whole,         // a whole number; 0 when missing or not one
    Number,        // a whole number; 0 when missing; a text that is not one is an error
    County,        // the county's code as the declarations write it
    Mail,          // the address, cut at 45 characters from 2009-03, at 30 before
    Constant,      // `source` itself, a number
};

struct DeclUnit {
    UnitValue form = UnitValue::None;
    const char* source = "";
    int cut = 0;
};

struct DeclField {
    const char* column = nullptr;
    DeclType sql = {};
    int since = 0;  // the schema step of the table's area that added the column
    DeclFile file = {};
    TakeOverWhen takeOver = TakeOverWhen::Never;
    const char* takeOverSource = nullptr;  // the expression over the template's row
    // A figure of the person's month: the rows of one personal code add it up, and a
    // row whose figures are all 0 is empty.
    bool figure = false;
    DeclGrid grid = {};
    DeclUnit unit = {};  // the employer's row: the value the unit's data give it
    // The technical-unemployment take-over's expression over the month's rows (Ps the
    // month row, Pn the person, Ex the extension row; "$SALMIN", "$ZINORM" the month's
    // minimum wage and working days); empty: the column keeps the table's default.
    const char* techTakeOver = "";
};

}  // namespace corvalt::schema

// The script file that carries one work place's month of a unit from one database of
// the system to another: its file name, its 52-character header and the header
// check, the seven sections and the statements written for each row, the encoding of
// each value, and the line rules (CR LF written; CR or CR LF read, a lone LF ends no
// line). The export writes it and the import reads it with these same rules; the
// column lists below are the only place that names what the file carries.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/value/Value.h"

namespace corvalt::month::WorkPlaceScript {

// How a value is written.
enum class Mark {
    Number,      // plain decimal text with a point
    Nullable,    // a number, or NULL
    Text,        // between apostrophes, apostrophes doubled; Null gives ''
    Quoted,      // the value's text between apostrophes; Null gives ''
    Date,        // 'YYYY-MM-DD'; Null gives ''
    DateOrNull,  // 'YYYY-MM-DD', or NULL
};

struct ScriptColumn {
    QString name;
    Mark mark;
};

// One statement written for each row of a section.
struct ScriptStatement {
    enum class Kind {
        PersonInsert,  // the personal data's insert when the employee is missing
        PayInsert,     // the pay record's key row with its starting norm and hours
        KeyInsert,     // the key row
        Update,        // the columns, by the row's key
        Insert,        // the whole row: `head` then the values of `columns`
    };
    Kind kind;
    std::vector<ScriptColumn> columns;
    QString head;  // Insert: the statement's text up to the values
};

struct ScriptSection {
    QString table;
    std::vector<ScriptStatement> statements;
};

// The seven sections in the order the file holds them.
const std::vector<ScriptSection>& Sections();
// Every column a section's statements name, the key columns first; for the schema
// and the import's check.
QStringList SectionColumns(const ScriptSection& section);

// "CORV" + year + month (two digits) + "LM" + work place (five digits) + ".SQL";
// empty for a code that five digits cannot hold.
QString FileName(int year, int month, int32_t workPlace);
// The header line, 52 characters; empty for a code that five digits cannot hold.
QString Header(int year, int month, int32_t workPlace);

enum class HeaderCheck {
    Accepted,
    NotThisMonthOrPlace,  // the signature, the month or the work place differ
    TooLong,              // more than 52 characters (a file with lone LF line ends)
};
HeaderCheck CheckHeader(const QString& line, int year, int month, int32_t workPlace);
// The leading number of a text, blanks skipped, 0 when it spells none ("  12" is 12,
// "03" is 3).
int64_t SpelledNumber(const QString& text);

// A value as the statements carry it. A Null number (no form for it) is written
// NULL, for the receiving database to refuse. A text holding a line break cannot
// stay on one line (error 5), nor one with a character the code page lacks
// (corvalt::CodePageError).
QString Encode(const corvalt::Value& value, Mark mark);
// A number of the database as plain decimal text with a point, its shortest form;
// NULL for Null.
QString NumberText(const corvalt::Value& value);

// The statements of one row of a section, each followed by its "GO" line. `value`
// gives the row's value of a column; `unit` is the exporting unit. A value the file
// cannot carry raises its error with the employee's number and the column named.
using RowValue = std::function<corvalt::Value(const QString& column)>;
QStringList RowLines(const ScriptSection& section, const RowValue& value, int32_t unit);
// The empty line and the section line that open a section.
QStringList SectionHead(const QString& table);

// The text of a file: every line followed by CR LF, in the installation's code page
// (the comma-below letters as their cedilla forms); a character the code page lacks
// raises corvalt::CodePageError.
QByteArray FileBytes(const QStringList& lines);
// The lines of a file's bytes: a line ends at CR or at CR LF; a lone LF ends none.
QStringList FileLines(const QByteArray& bytes);
// A body line the reader passes over: blank, or "GO" whatever its case and blanks.
bool Skipped(const QString& line);

// The pay record's columns a script written before they were carried lacks: the
// import of such a script keeps the value the employee's record held before it.
const QStringList& KeptWhenAbsent();
// True when an update of `table` in the file's lines sets `column`.
bool ScriptSets(const QStringList& lines, const QString& table, const QString& column);

}  // namespace corvalt::month::WorkPlaceScript

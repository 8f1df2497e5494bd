// The DBF writer: a dBASE III table file (no memo) from a recordset, for the
// declaration exports and the bank files. The caller describes the table as a
// field layout, runs its query and hands both with a folder and a file name to
// CreaDBF, which validates the layout, writes the header, one record per row and
// the end-of-file mark, and reports every failure in a message box itself.
//
// Texts are written one byte per character in the installation's code page
// (corvalt::CodePage), numbers with "." as decimal separator; a text longer than
// its field is cut to it. A value the field cannot carry as it is (a number wider
// than its N field, a D field value that is no date) fails the write with a
// message naming the record and the field, as a character outside the code page
// does; a Null, Empty or blank value is a blank date. The file is
// written whole or not at all: it is built in a temporary file of the same
// folder and takes its name only when every record was written, so a failure
// leaves no partial file and an existing file of that name as it was.
#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <vector>

#include "shell/ShellNames.h"

namespace stravon {
class DBRecordset;
}

namespace corvalt::shell {

namespace modDBF {

// One field of a DBF layout.
struct DBFField {
    QString Name;      // 1 to 10 characters after trimming, the first A to Z or "_" in either case
    QString Type;      // one letter, "C", "N", "D" or "L", in either case
    int Length = 0;    // bytes: C 1 to 254, N 1 to 20, D 8, L 1
    int Decimals = 0;  // N: at most 15 and at most Length - 2 when above 0; 0 for the other types
};

// One row per field, in file order; at most 255 rows.
using DBFLayout = std::vector<DBFField>;

// Where the writer's messages go: the text (lines separated by carriage returns),
// the title and the message-box flags (16, the error icon, for every message).
// Unset, they go to the host's message box (Host().messageBox).
using MessageBoxHandler = std::function<int(const QString& text, const QString& title, int flags)>;
void SetMessageBox(MessageBoxHandler handler);

// Writes folder/fileName from the layout and every row of `rst` (its columns are
// the layout's fields in the same order). True when the header and every record
// were written; on any failure a message box, False, and no file is left behind.
// Nothing is raised to the caller.
bool CreaDBF(const DBFLayout& layout, const std::shared_ptr<stravon::DBRecordset>& rst, const QString& folder,
             const QString& fileName);

}  // namespace modDBF

}  // namespace corvalt::shell

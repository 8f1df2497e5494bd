// The month's parameters as the monthly parameters window shows and stores them:
// one row of p[Arh]CfgLuna, one control and one program-wide value GCf_ per
// parameter. The table below drives the window's controls, the statement of
// the save and the refresh of the program-wide values after it.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

#include "platform/value/Value.h"
#include "shell/ControlRows.h"
#include "shell/SavedRows.h"

namespace stravon {
class DBConnection;
}

namespace corvalt::setup::cfgpl {

// The controls: Number a number box (whole or with decimals), Combo a list of
// "code-text" items whose code is stored, Check 0 or 1, Text free text stored
// between apostrophes.
using Kind = shell::ControlKind;

// What leaving a box does to its text.
enum class Reformat {
    None,        // the text stays as typed
    WhenNumber,  // a text holding a number is shown in the box's format; an empty one stays empty
    Always,      // the leading number of the text (0 when none) in the box's format
};

// How the program-wide value is set from the stored one.
enum class Conv { Decimal, Integer, Single, Currency, ValueInteger, Text };

// A parameter's control, a row of the shell's control table: its object name, its
// label (empty for the two built at opening), its kind, the column of p[Arh]CfgLuna
// it shows, its group as the row's page (1 always shown, 2 from January 2023 with
// the 2023 parameters) and its most characters; and what the window does with it.
struct Param : shell::ControlRow {
    // The table's order: column, control, caption, group, kind, decimals, most
    // characters, a combo's items, then the rest.
    Param(const char* column_, const char* control, const char* caption_, int group, Kind kind_, int decimals_,
          int maxLength, const char* list_, Reformat reformat_, Conv conv_, corvalt::Value (*get_)(),
          void (*set_)(const corvalt::Value&))
        : ControlRow{.name = control, .caption = caption_, .kind = kind_, .column = column_, .page = group,
                     .length = maxLength},
          decimals(decimals_),
          list(list_),
          reformat(reformat_),
          conv(conv_),
          get(get_),
          set(set_) {}

    int decimals;      // decimals of the display format
    const char* list;  // the items of a combo
    Reformat reformat;
    Conv conv;
    corvalt::Value (*get)();
    void (*set)(const corvalt::Value&);
};

// Every parameter with a control of its own, in the order the window shows them.
const std::vector<Param>& Params();
const Param* FindParam(const QString& column);

// The benefit table: the order box, the maximum column, the "In Brut" and the
// "In Avans" boxes; the per diem has no order box and no maximum of its own.
struct Benefit {
    const char* orderBox;  // nullptr for the per diem
    const char* caption;
    const char* maxColumn;  // nullptr for the per diem
    const char* brutBox;
    const char* avansBox;
};
// In flag positions 1 to 10; the order positions skip the per diem.
const std::vector<Benefit>& Benefits();

// The 74 columns the save writes, in their order.
const QStringList& WriteOrder();

// The values the clerk entered, by column; the three composed texts among them
// (OrdineaAlteDed, AlteDedInNumerar, AlteDedInAvans).
using Entered = QMap<QString, corvalt::Value>;

// The number in a box's text, "." or the regional separator as decimal mark: false when
// the trimmed text is not one number.
bool ParseNumber(const QString& text, double* value);
// The value with its count of decimals after ".", as the formatted boxes take it.
QString FormatNumber(double value, int decimals);

// The order text: nine digits, "0" for an empty box.
QString OrderText(const QStringList& digits);
// A flag text of ten "0"/"1" characters.
QString FlagText(const std::vector<bool>& flags);

// UPDATE of p[Arh]CfgLuna for the month context with every column of WriteOrder, or
// only those of `only` (in WriteOrder's order) when it names any.
QString UpdateCfgLunaSql(const Entered& values, const QStringList& only = {});

// The month's row of p[Arh]CfgLuna as stored now, on DBConn; empty when it has none.
shell::RowImage ReadMonthRow();
// The values of a stored row by column of WriteOrder (NULL for a column it lacks); of
// the program-wide values when the row is empty (a month without its row).
Entered EnteredOf(const shell::RowImage& row);
// The columns of WriteOrder whose value in `now` differs from that in `shown`.
QStringList EditedColumns(const Entered& shown, const Entered& now);
// The question of a save over the month's row changed by another program since the
// window showed it.
QString ChangedSinceShownText();

// A save that watches the month's row: the window's boxes as shown and the row they
// were filled from; the question asked when the row's parameters changed since.
struct MonthWatch {
    Entered shown;
    shell::RowImage read;
    std::function<bool()> ask;
    bool declined = false;      // out: the clerk kept off, or the door refused (told)
    bool overOthers = false;    // out: saved over another program's change: only the
                                // clerk's columns written
    shell::RowImage saved;      // out: the row as the save left it
};
// The month's voucher count in p[Arh]CfgExt, or an empty text when the vouchers
// are not counted from the working days.
QString UpdateNrTicMasaSql(int zileNorm);

// The program-wide values from what was stored (with the ten flags of each text).
// Every conversion is made before the first value is set: a value that does not
// convert raises and leaves every program-wide value as it was.
void ApplyToGlobals(const Entered& values);

// Writes the month row (and the voucher count) in one transaction through the
// month's door (shell::BeginThroughMonthDoor; `conn` is DBConn), and only after the
// commit refreshes the program-wide values (from the row as saved); on a failure
// nothing in memory changes and `error` gets "<number> - <description>" parts, a
// statement that met no row of the month being one. Refused by the door, or while a
// payroll run holds the month (the run computes with the parameters as stored at its
// start: a save now would be in neither this run nor its figures): false, nothing
// written, the refusal in `refused`. With `watch`, the row is watched as the window
// showed it: changed by another program since, the clerk is asked (watch->ask), and
// saving anyway writes only the columns he changed.
bool SaveMonthParams(stravon::DBConnection& conn, const Entered& values, int zileNorm, int* errNumber,
                     QString* errDescription, QString* refused = nullptr, MonthWatch* watch = nullptr);

}  // namespace corvalt::setup::cfgpl

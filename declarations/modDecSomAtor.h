// The employer chapter of the unemployment declaration, the row p[Arh]XA2 of the unit
// and month as its window reads and writes it: the recomputation of the totals that
// follow from the insured rows, the check and recomputation of the contributions and
// of the rest to pay or to collect from the amounts of the pages, the record of the
// window with the month's computed gross fund, and the saves of its pages, whose
// numbers are checked and bound and whose statements run in one transaction.
#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <vector>

#include "platform/value/Decimal.h"
#include "platform/value/Value.h"
#include "shell/SavedRows.h"

namespace stravon {
class DBRecordset;
}

namespace corvalt::declarations {

namespace modDecSomAtor {

using corvalt::Dec;

// ---- Amount boxes

// The number a box text begins with ("12abc" 12, "-7" -7, "" 0), exactly.
Dec LeadingNumber(const QString& text);
// A number as the boxes show it: its plain decimal text ("125", "7.5", "-3").
QString PlainText(const Dec& value);
// The key filter of the amount boxes: "." and "-" do nothing, the rest pass.
bool AmountKeyPasses(QChar c);
// What an amount box holds after it is left: the plain text of its leading number.
QString LeftAmountText(const QString& text);

// ---- Contributions and the check of the subsidies

// The subsidy pairs in the order of the page: recouped column, to-be-refunded column.
inline constexpr std::array<const char*, 10> kPairs = {"Sub80", "Sc80144", "Sub85",  "Sc85144", "Sub58",
                                                       "Sub116", "Red9394", "Sub17A", "Sub17B",  "Sub172"};

// The contribution on a part of the fund: base x rate / 100 rounded to whole lei by
// RoundInt with GCf_MajContLa1 (an amount between 0 and 1 becomes 1 when it is set).
Dec Contribution(const Dec& base, const corvalt::Value& rate);

// The amounts of the main and subsidy pages as their boxes hold them.
struct PageAmounts {
    QString fs1, fs2, sca;
    std::array<QString, 10> recouped, refunded;
};

// What the recomputation writes into the boxes, and whether a save is refused.
struct Recomputed {
    Dec fs, cad1, cad2, tcad, ssrr, rp, ri, rpi;
    bool refused = false;
};

// The recomputation of the period in use: FS = FS1 + FS2; CAD1 on FS1 at
// GetProcSom(1), CAD2 on FS2 at GetProcSom(0) (in every period); TCAD = CAD1 + CAD2
// of this same step; SSRR the recouped amounts; from July 2010 the exemption SCA
// lowers what the employer owes. Refused when the recouped amounts exceed it; an
// equality passes with RP 0 and RI the amounts to be refunded.
Recomputed RkSomAtor(const PageAmounts& amounts);

// The stored totals that follow from the insured rows, in one UPDATE of the period's
// row: TCID, NI, NA, NTA by the database, SSRR, CAD1, CAD2 from the row. False after a
// failure, which is logged and shown.
bool RkValues();

// ---- Record of the window

// The field-list pieces of the record by period, each beginning with a comma.
QString GetCmdTotAtor(int32_t period);
QString GetCmdDedAtor(int32_t period);
QString GetCmdTranAtor(int32_t period);
QString GetCmdAdrAtor(int32_t period);
// The statement of the record: the month's gross fund (FN_Get_FSBrut, computed first)
// written into its select list as "<number> AS Brut". Raises.
QString RecordStatement();
// The period's row with Brut, or null after a failure, which is logged and shown.
std::shared_ptr<stravon::DBRecordset> GetRcsA2();

// ---- Saving

// A column of a page and the text its control holds: a Number is checked and bound as
// a number (an empty text as 0), a Text bound as it is, Null writes no value.
struct PageValue {
    enum Kind { Text, Number, Null };
    const char* column;
    QString text;
    Kind kind;
};
using PageValues = std::vector<PageValue>;

// The page statements of a save, in the order they run; each a table ("XA2" or "XA1")
// and its values.
struct PageStatement {
    const char* table;
    PageValues values;
};

// The period's employer row (XA2) as a window's save watches it, not read yet.
shell::WatchedRow EmployerRow();
// The question of a save over that row changed by another program since it was shown.
QString EmployerChangedText();

// Runs the statements of a save in one transaction on the period's rows, opened
// through the month's door (a month held by a closing: told, false, nothing written).
// A number that is not one is refused before anything runs; any failure rolls back
// every statement. Both are told with "Eroare la validarea declaratiei A2 ...". An
// employer row the statements no longer find saves nothing (told, false). With
// `shown` (its rows EmployerRow, read when the window showed it), a row another program
// changed since is asked about (declined: false, nothing written); saved anyway, only
// the columns the save changes from what was shown are written, the others kept as
// now stored; `shown` then holds the row as saved. True when everything was written.
bool SavePages(const std::vector<PageStatement>& statements, shell::ShownRows* shown = nullptr);

}  // namespace modDecSomAtor

}  // namespace corvalt::declarations

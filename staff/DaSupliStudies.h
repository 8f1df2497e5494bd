// The studies panel of the supplementary personal-data window: the statement of the
// employee's studies (pStudii), how its columns show, the checks of a row before it
// is posted and the rules of a cell as it is left.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>

namespace corvalt {
class Value;
}
namespace stravon {
class DBRecordset;
}

namespace corvalt::staff::DaSupliStudies {

// The studies of the employee of the unit, by order and date.
QString Statement(const QString& marca);
// The hidden keys with their defaults, the captions, widths, formats and the
// level's list.
void Lay(stravon::DBRecordset& rcs, int32_t marca);
// The current row's checks; a failed one is handed to `refuse` (its message and the
// column to make active), whose answer is returned. A too long name is cut to 120
// characters first.
bool CheckRow(stravon::DBRecordset& rcs, const std::function<bool(const QString&, const char*)>& refuse);
// A cell of `field` left with `value`: the order 1..99 and the mark 0..20 (else a box
// and `cancel`), a date that must be valid, and the texts trimmed in capitals (a
// blank one as one space).
void CheckCell(const QString& field, corvalt::Value& value, bool& cancel);
// The current row's post (shell::SaveWatchedRecord over the record set, which the
// window reads watched): a new study inserted; an edited one written in the columns
// the clerk changed, a row another program deleted meanwhile told and nothing saved,
// another's change asked ("Datele studiului nr. 2 al marcii 1 ..."), a refusal of the
// month's door told. True when saved; any other error goes on.
bool Save(stravon::DBRecordset& rcs, int32_t marca, const QString& title);

}  // namespace corvalt::staff::DaSupliStudies

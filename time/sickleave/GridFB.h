// The columns of the certificate grid: captions, formats, widths, check marks and
// hidden keys, by the detail level, the working month and the currency.
#pragma once

#include <QString>

#include <memory>

namespace stravon {
class DBRecordset;
}

namespace corvalt::time::mod_FB {

// Lays out the fields of the certificates record set (nothing for a null one);
// `aListaTipuri` is the type combo's list, the choice the type column shows.
void FormatGridFB(const std::shared_ptr<stravon::DBRecordset>& rcs, const QString& aListaTipuri);

}  // namespace corvalt::time::mod_FB

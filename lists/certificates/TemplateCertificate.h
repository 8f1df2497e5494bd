// What the certificates filled into a template share: the template loaded afresh into
// its grid before each certificate, so that nothing of the one before survives.
#pragma once

#include <QString>

namespace corvalt::print {
class TabulorGrid;
}

namespace mod_LsAdev {

// Loads "<template folder><name>.ogl" into the grid again; false (told to the user,
// the status text and the busy flag cleared) when it cannot be read.
bool ReloadTemplate(corvalt::print::TabulorGrid* grid, const QString& name);

}  // namespace mod_LsAdev

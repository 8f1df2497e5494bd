// The text a list prints in its page header to say which filter of the list
// window restricts it: the one filter in use named by its label and the name of
// its code (or its value), then the bank filter. Empty when no single filter and no
// bank filter applies. Reads the window held by the dispatcher (frmLs).
#pragma once

#include <QString>

namespace corvalt::lists::modLsStPl {

QString GetFiltTxt();

}  // namespace corvalt::lists::modLsStPl

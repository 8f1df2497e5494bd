// Secret values kept out of texts that are shown or written: log lines, error
// texts, connection strings.
#pragma once

#include <QString>

namespace corvalt {

// `text` with every secret value replaced by `mask` (left out when `mask` is empty):
// the value of a key whose name ends in "password" or is "pwd", in any letter case
// ("Password=x;", "Jet OLEDB:Database Password=x", "password = 'x y'" inside a
// conninfo, "?password=x" in a URI's query), quoted values whole whatever they hold
// (blanks, apostrophes, ";"), and the password of a URI's user information
// ("postgresql://ana:x@host/db"). A value that opens a segment of a connection
// string runs to the ";", one inside a value to the next blank. The one masking
// routine of the program: log lines, error texts, connection strings.
QString MaskSecrets(const QString& text, const QString& mask);

}  // namespace corvalt

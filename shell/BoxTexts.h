// What every window's message boxes share: the program's name as the box's title, and
// the carriage return that breaks a box's text into lines.
#pragma once

#include <QString>

#include "shell/ShellNames.h"

namespace corvalt::shell {

inline const QString kTitle = QStringLiteral("Corvalt");
inline const QString kCr = QStringLiteral("\r");

}  // namespace corvalt::shell

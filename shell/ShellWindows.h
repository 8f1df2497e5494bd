// The shell's own windows registered with the action dispatcher (the other utilities).
#pragma once

#include "shell/ShellNames.h"

namespace corvalt::shell {

void RegisterShellWindows();

}  // namespace corvalt::shell

// The shell's own windows registered with the action dispatcher (the other utilities).
#pragma once

void RegisterShellWindows();

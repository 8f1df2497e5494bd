// The pay slip windows, registered with the dispatcher under their window names.
#pragma once

void RegisterSlipsWindows();

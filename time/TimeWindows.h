// Registers the daily timekeeping's windows with the dispatcher (once, at start-up).
#pragma once

void RegisterTimeWindows();

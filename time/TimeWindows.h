// Registers the daily timekeeping's windows with the dispatcher (once, at start-up).
#pragma once

namespace corvalt::time {

void RegisterTimeWindows();

}  // namespace corvalt::time

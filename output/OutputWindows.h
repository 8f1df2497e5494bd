// Registers the production output windows with the dispatcher (once, at start-up).
#pragma once

namespace corvalt::output {

// Also registers the database function the output save asks (CorvaltCalculProcReal).
void RegisterOutputWindows();

}  // namespace corvalt::output

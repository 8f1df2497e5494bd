// Registers the production output windows with the dispatcher (once, at start-up).
#pragma once

// Also registers the database function the output save asks (CorvaltCalculProcReal).
void RegisterOutputWindows();

// Registers the production output windows with the dispatcher (once, at start-up).
#pragma once

void RegisterOutputWindows();

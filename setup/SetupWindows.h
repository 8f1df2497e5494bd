// Registers the employer configuration windows with the action dispatcher and
// the routines and column names they need; start-up calls it once.
#pragma once

namespace corvalt::setup {

void RegisterSetupWindows();

}  // namespace corvalt::setup

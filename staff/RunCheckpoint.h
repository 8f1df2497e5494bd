// The points the payroll run passes on its way (between the two tables of a store,
// an employee computed before his store, a group's stores run before its commit, ...),
// each called by its name where a test set a hook: the run's kill tests end the
// process there, to see that a run stopped anywhere leaves every employee whole.
// The run's stores (here) and its loop (payrun/) both call them. Unset, a point costs
// a test of the hook.
#pragma once

#include <functional>

namespace corvalt::staff {

using RunCheckpointHook = std::function<void(const char* point)>;

// For the tests; an empty hook takes it away.
void SetRunCheckpoint(RunCheckpointHook hook);

void RunCheckpoint(const char* point);

}  // namespace corvalt::staff

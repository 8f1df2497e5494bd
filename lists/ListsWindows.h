// The payroll list windows, registered with the dispatcher under their window names.
#pragma once

namespace corvalt::lists {

void RegisterListsWindows();

}  // namespace corvalt::lists

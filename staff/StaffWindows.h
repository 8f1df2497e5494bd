// The windows of the employee records, registered with the action dispatcher.
#pragma once

namespace corvalt::staff {

void RegisterStaffWindows();

}  // namespace corvalt::staff

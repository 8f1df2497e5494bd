// The windows of the employee records, registered with the action dispatcher.
#pragma once

void RegisterStaffWindows();

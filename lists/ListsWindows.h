// The payroll list windows, registered with the dispatcher under their window names.
#pragma once

void RegisterListsWindows();

// Registers the recalculation window.
#pragma once

void RegisterPayRunWindows();

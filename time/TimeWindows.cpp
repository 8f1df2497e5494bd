#include "time/TimeWindows.h"

void RegisterTimeWindows() {}

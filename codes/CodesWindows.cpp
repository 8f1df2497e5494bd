#include "codes/CodesWindows.h"

void RegisterCodesWindows() {}

#include "codes/PickerWindows.h"

void RegisterPickerWindows() {}

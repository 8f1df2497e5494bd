// Registers the code-table windows and their openers with the dispatcher.
#pragma once

void RegisterCodesWindows();

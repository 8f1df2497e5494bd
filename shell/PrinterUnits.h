// The size of one pixel of the program's current printer in twips, beside the
// screen's (API::TwipsPerPixelX/Y in wfForm.h); the print preview converts
// between the two.
#pragma once

#include "shell/ShellNames.h"

namespace corvalt::shell {

namespace API {
// 1440 / logical pixels per inch of the current printer (the system's default
// printer, or the PDF printer when there is none).
float PrinterTwipsPerPixelX();
float PrinterTwipsPerPixelY();
}  // namespace API

}  // namespace corvalt::shell

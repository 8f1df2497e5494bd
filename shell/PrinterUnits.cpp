#include "shell/PrinterUnits.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace corvalt::shell {

namespace API {

namespace {

// The printer the program prints on when nothing else is chosen, at its own
// resolution (not the screen's).
QPrinter& currentPrinter() {
    static QPrinter* printer = [] {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        return info.isNull() ? new QPrinter(QPrinter::HighResolution)
                             : new QPrinter(info, QPrinter::HighResolution);
    }();
    return *printer;
}

float perPixel(int dpi) {
    return float(1440.0 / (dpi > 0 ? dpi : 96));
}

}  // namespace

float PrinterTwipsPerPixelX() {
    return perPixel(currentPrinter().logicalDpiX());
}

float PrinterTwipsPerPixelY() {
    return perPixel(currentPrinter().logicalDpiY());
}

}  // namespace API

}  // namespace corvalt::shell

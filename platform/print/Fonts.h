// Fonts and colours of the grid-and-print engine.
//
// Everything inside the engine is measured in pixels at 96 per inch, on every
// device. Fonts keep the names the program uses ("MS Sans Serif", "Arial Narrow",
// ...); one substitution table maps them onto the families this machine has, so
// the screen, the page layout and the printed page all see the same glyphs.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QPaintDevice;

namespace corvalt::print {

// The engine's unit: one pixel at 96 dots per inch.
inline constexpr double kUnitDpi = 96.0;

// Installs the family substitutions once per process (called by the engine).
void installFontSubstitutions();

// A font of the given family, size in points and style, as the engine uses it.
QFont makeFont(const QString& family, double points, bool bold = false, bool italic = false,
               bool underline = false);

// A paint device at 96 dpi for measuring texts in engine units.
QPaintDevice* measureDevice();

// The same font adjusted so that, drawn on `device` under a painter scaled by
// device dpi / 96, it has the size it has at 96 dpi.
QFont fontForDevice(const QFont& font, const QPaintDevice* device);

// Colours travel as 32-bit 0x00BBGGRR values (R + 256 G + 65536 B).
QColor colorFromBgr(qint64 bgr);
qint64 bgrFromColor(const QColor& color);

}  // namespace corvalt::print

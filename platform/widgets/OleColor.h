// Colours as the controls store them: a value with the top bit set is a system
// colour (0x80000000 plus the system colour index), any other is
// blue-green-red (0xFF0000 blue, 0x0000FF red).
#pragma once

#include <QColor>

#include <cstdint>

namespace corvalt::widgets {

using OleColor = uint32_t;

namespace ole {
constexpr OleColor Window = 0x80000005;
constexpr OleColor WindowText = 0x80000008;
constexpr OleColor Highlight = 0x8000000D;
constexpr OleColor HighlightText = 0x8000000E;
constexpr OleColor ButtonFace = 0x8000000F;
constexpr OleColor GrayText = 0x80000011;
constexpr OleColor ButtonText = 0x80000012;
constexpr OleColor InfoBackground = 0x80000018;
constexpr OleColor Blue = 0xFF0000;
constexpr OleColor Red = 0x0000FF;
constexpr OleColor Gray = 0x808080;
constexpr OleColor Black = 0;
constexpr OleColor White = 0xFFFFFF;
}  // namespace ole

// The colour shown for an OLE colour; system colours come from the application's palette.
QColor toQColor(OleColor c);
// The OLE colour (blue-green-red) of a plain colour.
OleColor fromQColor(const QColor& c);

// An OLE colour kept in a 32-bit stored property, and read back.
inline int32_t storedColor(OleColor c) {
    return int32_t(c);
}
inline OleColor colorFromStored(int32_t v) {
    return OleColor(v);
}

}  // namespace corvalt::widgets

class QWidget;

namespace corvalt::widgets {

// Gives a widget an OLE background and text colour (kept with the widget, so
// that they read back as set).
void setWidgetBackColor(QWidget* w, OleColor back);
void setWidgetForeColor(QWidget* w, OleColor fore);
OleColor widgetBackColor(const QWidget* w);
// A disabled widget draws its text in its normal colour rather than greyed, for
// the boxes that show values while they cannot be changed.
void keepTextColourWhenDisabled(QWidget* w);
OleColor widgetForeColor(const QWidget* w);

}  // namespace corvalt::widgets

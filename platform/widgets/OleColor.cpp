/*
 * Converts between OLE colour numbers and Qt colours, and applies them to widgets through their
 * palettes. The setters also store the number as a dynamic property, which the getters prefer to
 * the palette.
 */
#include "platform/widgets/OleColor.h"

#include <QApplication>
#include <QPalette>

namespace corvalt::widgets {

QColor toQColor(OleColor c) {
    // The high bit marks a system colour, whose low byte picks a palette role; an index not listed
    // falls back to the window colour.
    if (c & 0x80000000u) {
        const QPalette pal = QApplication::palette();
        switch (c & 0xFFu) {
            case 0x05:
                return pal.color(QPalette::Base);
            case 0x08:
                return pal.color(QPalette::Text);
            case 0x0D:
                return pal.color(QPalette::Highlight);
            case 0x0E:
                return pal.color(QPalette::HighlightedText);
            case 0x0F:
                return pal.color(QPalette::Button);
            case 0x11:
                return pal.color(QPalette::Disabled, QPalette::Text);
            case 0x12:
                return pal.color(QPalette::ButtonText);
            case 0x18:
                return pal.color(QPalette::ToolTipBase);
            case 0x17:
                return pal.color(QPalette::ToolTipText);
            default:
                return pal.color(QPalette::Window);
        }
    }
    // Red sits in the lowest byte: 0x0000FF is red and 0xFF0000 is blue.
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

OleColor fromQColor(const QColor& c) {
    return OleColor(c.red()) | (OleColor(c.green()) << 8) | (OleColor(c.blue()) << 16);
}

}  // namespace corvalt::widgets

#include <QWidget>

namespace corvalt::widgets {

void setWidgetBackColor(QWidget* w, OleColor back) {
    // The number itself is kept because the palette holds only the resolved colour: 0x80000005
    // would otherwise read back as plain RGB.
    w->setProperty("oleBackColor", quint32(back));
    QPalette pal = w->palette();
    // A system colour is resolved now; a later change of the application's palette does not reach
    // this widget until the colour is set again.
    const QColor c = toQColor(back);
    pal.setColor(QPalette::Window, c);
    pal.setColor(QPalette::Base, c);
    pal.setColor(QPalette::Button, c);
    w->setPalette(pal);
    // A plain child widget does not paint its own background unless this is on.
    w->setAutoFillBackground(true);
}

void setWidgetForeColor(QWidget* w, OleColor fore) {
    w->setProperty("oleForeColor", quint32(fore));
    QPalette pal = w->palette();
    const QColor c = toQColor(fore);
    pal.setColor(QPalette::WindowText, c);
    pal.setColor(QPalette::Text, c);
    pal.setColor(QPalette::ButtonText, c);
    w->setPalette(pal);
}

void keepTextColourWhenDisabled(QWidget* w) {
    // Copies the active colours of the moment, so call it after the text colour is set.
    QPalette pal = w->palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        pal.setColor(QPalette::Disabled, role, pal.color(QPalette::Active, role));
    w->setPalette(pal);
}

OleColor widgetBackColor(const QWidget* w) {
    const QVariant v = w->property("oleBackColor");
    // A widget never given a colour here reports its palette's window colour as RGB, without the
    // system bit.
    return v.isValid() ? OleColor(v.toUInt()) : fromQColor(w->palette().color(QPalette::Window));
}

OleColor widgetForeColor(const QWidget* w) {
    const QVariant v = w->property("oleForeColor");
    return v.isValid() ? OleColor(v.toUInt()) : fromQColor(w->palette().color(QPalette::WindowText));
}

}  // namespace corvalt::widgets

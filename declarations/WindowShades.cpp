/*
 * Recolours widgets through their palettes, for whole frames and for the box that holds the focus.
 */
#include "declarations/WindowShades.h"

#include <QColor>
#include <QEvent>
#include <QPalette>
#include <QWidget>

#include "shell/modGenerals.h"

namespace corvalt::declarations {

void PaintBackground(std::initializer_list<QWidget*> widgets) {
    const QColor colour = modGenerals::RowQColor(-1);
    for (QWidget* w : widgets) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, colour);
        w->setPalette(p);
        // Without this a plain child widget does not paint its Window colour.
        w->setAutoFillBackground(true);
    }
}

void ShadeFocus(const QWidget& window, QWidget& box, const QEvent& event) {
    if (event.type() != QEvent::FocusIn && event.type() != QEvent::FocusOut) return;
    const bool in = event.type() == QEvent::FocusIn;
    QPalette p = box.palette();
    p.setColor(QPalette::Window, window.palette().color(in ? QPalette::Highlight : QPalette::Window));
    box.setPalette(p);
    // Filling stops when the focus leaves, so the parent's background shows through again.
    box.setAutoFillBackground(in);
}

}  // namespace corvalt::declarations

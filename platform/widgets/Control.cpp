/*
 * Keeps a control's size in twips beside Qt's pixel size and runs the layout hook when the widget
 * is resized. A stored twips value counts only while it still converts to the current pixel size;
 * after a resize from outside, the getters convert back from pixels.
 */
#include "platform/widgets/Control.h"

#include <QResizeEvent>

#include "platform/widgets/Twips.h"

namespace corvalt::widgets {

PersistentControl::~PersistentControl() = default;

Control::Control(QWidget* parent) : QWidget(parent) {}

Control::~Control() = default;

void Control::setAmbientDisplayAsDefault(bool v) {
    if (displayAsDefault_ == v) return;
    displayAsDefault_ = v;
    ambientDisplayAsDefaultChanged();
}

int Control::widthTwips() const {
    if (widthTwips_ >= 0 && pixels(widthTwips_) == width()) return widthTwips_;
    return twips(width());
}

int Control::heightTwips() const {
    if (heightTwips_ >= 0 && pixels(heightTwips_) == height()) return heightTwips_;
    return twips(height());
}

void Control::setSizeTwips(int w, int h) {
    // Stored even when the pixel size stays the same, so that a change smaller than a pixel is not
    // lost.
    widthTwips_ = w;
    heightTwips_ = h;
    const QSize size(pixels(w), pixels(h));
    if (size == this->size()) return;
    resizingSelf_ = true;
    resize(size);
    resizingSelf_ = false;
}

void Control::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The layout sets the control's size itself; that resize runs no second layout.
    if (inLayout_ || resizingSelf_) return;
    inLayout_ = true;
    layoutControl();
    inLayout_ = false;
}

}  // namespace corvalt::widgets

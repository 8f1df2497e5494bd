/*
 * Paints widgets in the colour of a window mode, taking both the palette colour and the text box's
 * own back colour from the same row colour index.
 */
#include "time/sickleave/ModeColors.h"

#include <QPalette>
#include <QWidget>

#include "controls/bound/DBTextBox.h"
#include "shell/modGenerals.h"

namespace corvalt::time::timesick::ModeColors {

namespace {

int32_t colourIndex(int mode) {
    // Modes outside 0 to 2 share index 3.
    return mode >= 0 && mode <= 2 ? mode : 3;
}

}  // namespace

corvalt::widgets::OleColor Of(int mode) {
    return corvalt::widgets::OleColor(modGenerals::RowColor(colourIndex(mode)));
}

void Paint(QWidget* w, int mode) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, modGenerals::RowQColor(colourIndex(mode)));
    w->setPalette(p);
    w->setAutoFillBackground(true);
    // A text box has its own back colour besides the palette, so both are set.
    if (auto* b = qobject_cast<fernholt::DBTextBox*>(w)) b->setBackColor(Of(mode));
}

void PaintWithBoxes(QWidget* w, int mode) {
    Paint(w, mode);
    for (QWidget* box : w->findChildren<fernholt::DBTextBox*>()) Paint(box, mode);
}

}  // namespace corvalt::time::timesick::ModeColors

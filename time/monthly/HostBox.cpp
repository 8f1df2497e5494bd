/*
 * Gives the rule plug-in one view of boxes of different classes: the text calls find the real
 * class of w_ by qobject_cast and use that class's own methods, while position and visibility go
 * straight to the widget. A widget of none of the three text classes reads as empty text and
 * ignores setText.
 */
#include "time/monthly/HostBox.h"

#include <QLabel>

#include <cmath>

#include "controls/bound/DBTextBox.h"
#include "controls/text/TextNrFormat.h"
#include "shell/wfForm.h"
#include "time/monthly/frmC_PontajCommon.h"

namespace corvalt::time::timemonthly {

using namespace pontaj;

QString HostBox::Text() const {
    if (auto* b = qobject_cast<fernholt::DBTextBox*>(w_)) return b->Text();
    if (auto* n = qobject_cast<zenthor::TextNrFormat*>(w_)) return n->Text();
    if (auto* l = qobject_cast<QLabel*>(w_)) return l->text();
    return QString();
}
void HostBox::setText(const QString& v) {
    if (auto* b = qobject_cast<fernholt::DBTextBox*>(w_)) b->setText(v);
    else if (auto* n = qobject_cast<zenthor::TextNrFormat*>(w_)) n->setText(v);
    else if (auto* l = qobject_cast<QLabel*>(w_)) l->setText(v);
}
bool HostBox::Enabled() const { return w_->isEnabled(); }
void HostBox::setEnabled(bool v) {
    // QWidget::setEnabled is not virtual, so a data box is called through its own type.
    if (auto* b = qobject_cast<fernholt::DBTextBox*>(w_)) b->setEnabled(v);
    else w_->setEnabled(v);
}
// Tells the box's own state, so a box inside a hidden parent still counts as visible.
bool HostBox::Visible() const { return !w_->isHidden(); }
void HostBox::setVisible(bool v) { w_->setHidden(!v); }
QString HostBox::Caption() const {
    if (auto* b = qobject_cast<fernholt::DBTextBox*>(w_)) return b->Caption();
    return Text();
}
void HostBox::setCaption(const QString& v) {
    if (auto* b = qobject_cast<fernholt::DBTextBox*>(w_)) {
        b->setCaption(v);
        fitBox(b);
    } else {
        setText(v);
    }
}
int HostBox::Left() const { return int(std::lround(w_->x() * API::TwipsPerPixelX())); }
// Cuts to whole pixels: at 15 twips a pixel, 100 twips becomes 6 pixels and Left then gives 90.
void HostBox::setLeft(int twips) { w_->move(int(twips / API::TwipsPerPixelX()), w_->y()); }
int HostBox::Width() const { return int(std::lround(w_->width() * API::TwipsPerPixelX())); }
void HostBox::setWidth(int twips) { w_->resize(int(twips / API::TwipsPerPixelX()), w_->height()); }

}  // namespace corvalt::time::timemonthly

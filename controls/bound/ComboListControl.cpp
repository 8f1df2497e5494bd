#include "controls/bound/ComboListControl.h"

#include <QAbstractItemView>
#include <QEvent>

#include "platform/widgets/ComboLists.h"

namespace fernholt {

ComboListControl::ComboListControl(QWidget* parent) : QComboBox(parent) {
    corvalt::widgets::OpenListBelow(this);
}

void ComboListControl::showPopup() {
    dropped = true;
    // The list takes the mouse as it opens: the button of the press that opened
    // it comes up over the control, outside the list, where it would close it.
    swallowRelease_ = openingPress;
    QComboBox::showPopup();
    if (QWidget* frame = view()->parentWidget(); frame && frame != watched_) {
        frame->installEventFilter(this);
        watched_ = frame;
    }
}

void ComboListControl::hidePopup() {
    QComboBox::hidePopup();
    dropped = false;
    swallowRelease_ = false;
}

bool ComboListControl::eventFilter(QObject* watched, QEvent* event) {
    if (watched == watched_) {
        if (event->type() == QEvent::MouseButtonPress) swallowRelease_ = false;
        if (event->type() == QEvent::MouseButtonRelease && swallowRelease_) {
            swallowRelease_ = false;
            return true;
        }
    }
    return QComboBox::eventFilter(watched, event);
}

}  // namespace fernholt

#include "time/annualleave/LeaveControls.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "controls/bound/DBTextBox.h"
#include "shell/Globals.h"
#include "shell/OthersUtils.h"
#include "shell/Session.h"
#include "shell/wfActions.h"
#include "shell/wfForm.h"

namespace corvalt::time::timeleave {

namespace {

// The next box of the window's tab order that can take the focus.
void focusNext(QWidget* window) {
    QWidget* from = QApplication::focusWidget();
    if (!from || !window->isAncestorOf(from)) return;
    for (QWidget* w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain())
        if (window->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisible()) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
}

// Enter and Tab in the employee number, taken before the window's own key preview
// (which moves Enter on to the next box and, with every other box disabled until an
// employee is shown, leaves the number where it was): installed on the application
// after the window's, so it sees the key first.
class EmployeeNumberLoad : public QObject {
public:
    EmployeeNumberLoad(fernholt::DBTextBox* box, std::function<void()> load)
        : QObject(box), box_(box), load_(std::move(load)) {
        qApp->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !box_ || !box_->isEnabled()) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter && key->key() != Qt::Key_Tab) return false;
        if (key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) return false;
        if (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier)) return false;
        QWidget* focus = QApplication::focusWidget();
        // The key reaches the filter once per receiver: taken at the box that has the focus.
        if (!focus || watched != focus || (focus != box_ && !box_->isAncestorOf(focus))) return false;
        load_();
        CommonObjPropHnd::SelectAllText(box_->getTextBox());
        return true;
    }

private:
    QPointer<fernholt::DBTextBox> box_;
    std::function<void()> load_;
};

}  // namespace

void FieldKeys(QWidget* window, fernholt::DBTextBox* box, bool minus, std::function<bool()> dot) {
    QObject::connect(
        box, &fernholt::DBTextBox::KeyPress, window,
        [window, minus, dot](int16_t& ascii) {
            if (ascii == 13) {
                ascii = 0;
                focusNext(window);
            } else if (ascii == '.' && !(dot && dot())) {
                ascii = 0;
            } else if (ascii == '-' && !minus) {
                ascii = 0;
            }
        },
        Qt::DirectConnection);
}

void EmployeeNumberKeys(QWidget* window, fernholt::DBTextBox* box, std::function<void()> load) {
    QObject::connect(
        box, &fernholt::DBTextBox::KeyPress, window,
        [box, load](int16_t& ascii) {
            if (ascii == '.' || ascii == '-') {
                ascii = 0;
            } else if (ascii == 13) {
                ascii = 0;
                load();
                CommonObjPropHnd::SelectAllText(box);
            }
        },
        Qt::DirectConnection);
}

void EmployeeNumberLoads(fernholt::DBTextBox* box, std::function<void()> load) {
    new EmployeeNumberLoad(box, std::move(load));
}

bool EmployeeAllowed(int32_t marca) {
    const QString title = QStringLiteral("Corvalt");
    const QString first = QStringLiteral("Nu aveti acces la marca %1...").arg(marca);
    if (GCf_AccLimVIP >= 1 && !AccesVIP && OthersUtils::GetVIP(marca) >= 1) {
        wfCommon::MsgBoxEx(first + QStringLiteral("\r\rMarca %1 este VIP.").arg(marca), QString(), 48, title);
        return false;
    }
    if (GCf_AccLimLM >= 1 && !AccesLM && !OthersUtils::GetAccLMMarca(marca)) {
        wfCommon::MsgBoxEx(first + QStringLiteral("\r\rMarca %1 este la un LM la care nu aveti drepturi.").arg(marca),
                           QString(), 64, title);
        return false;
    }
    return true;
}

}  // namespace corvalt::time::timeleave

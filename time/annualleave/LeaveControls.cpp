#include "time/annualleave/LeaveControls.h"

#include <QApplication>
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

/*
 * Connects the name box, the list of matches and the number box of the employee frame. Typing
 * marks the name as the clerk's own and starts the search; a choice writes the name and number
 * back and clears that mark. The handlers capture this object while the window is their connection
 * context, so the object has to live as long as the window's signals can arrive.
 */
#include "time/sickleave/NameSearch.h"

#include "controls/bound/DBTextBox.h"
#include "controls/grid/DBGrid.h"
#include "shell/Globals.h"
#include "shell/frmLookUp.h"
#include "time/sickleave/EmployeeFrame.h"

namespace corvalt::time::timesick {

NameSearch::NameSearch(QWidget* window, EmployeeFrame& employee, std::function<bool()> loading,
                       std::function<void()> chosen)
    : window_(window), employee_(employee), loading_(std::move(loading)), chosen_(std::move(chosen)) {
    fernholt::DBTextBox* name = employee_.name();
    lattora::DBGrid* list = employee_.nameList();
    QObject::connect(
        name, &fernholt::DBTextBox::KeyPress, window_,
        [this](int16_t& a) {
            // Enter (13) is not typing, so it does not start a search.
            if (a != 13) typed_ = true;
        },
        Qt::DirectConnection);
    QObject::connect(name, &fernholt::DBTextBox::Change, window_, [this] { typed(); });
    QObject::connect(
        name, &fernholt::DBTextBox::KeyDown, window_,
        [list](int16_t& key, int16_t&) {
            // Clearing the key by reference keeps Down from acting in the text box as well, which
            // is why the connection is direct.
            if (key == 40 && list->isVisible()) {  // Down
                key = 0;
                list->setFocus();
            }
        },
        Qt::DirectConnection);
    QObject::connect(list, &lattora::DBGrid::DblClick, window_, [this] { choose(); });
}

bool NameSearch::enterKey(QWidget* w) {
    if (!w) return false;
    lattora::DBGrid* list = employee_.nameList();
    fernholt::DBTextBox* name = employee_.name();
    // Focus may sit in a child of the list or of the box, hence the ancestor tests.
    if (w == list || list->isAncestorOf(w)) {
        choose();
        return true;
    }
    if ((w == name || name->isAncestorOf(w)) && name->Text().trimmed().isEmpty()) {
        lookUp();
        return true;
    }
    return false;
}

void NameSearch::typed() {
    // Change also fires when code fills the box; the search runs only after real typing and while
    // the window is not loading.
    if (!typed_ || loading_()) return;
    employee_.searchTyped(window_);
}

void NameSearch::choose() {
    QString nume;
    int32_t m = 0;
    if (!employee_.choose(nume, m)) return;
    typed_ = false;
    fernholt::DBTextBox* name = employee_.name();
    // Signals are blocked so that the written name does not come back through Change.
    name->blockSignals(true);
    name->setText(nume);
    name->blockSignals(false);
    employee_.number()->setText(QString::number(m));
    chosen_();
}

void NameSearch::lookUp() {
    const QString def = EmployeeFrame::LookupDefinition();
    auto* look = new frmLookUp(window_);
    look->setAttribute(Qt::WA_DeleteOnClose);
    look->setWindowFlag(Qt::Window);
    if (look->Init(def, QString(), QStringLiteral("Select: Numele si prenumele"))) look->ShowModal(window_);
    // The picker's result arrives in globals, read once ShowModal has returned.
    if (LookUpSelected) {
        fernholt::DBTextBox* name = employee_.name();
        name->blockSignals(true);
        name->setText(LookUpValue.toText());
        name->blockSignals(false);
        typed_ = false;
        employee_.number()->setText(LookUpID.toText().trimmed());
        employee_.number()->setFocus();
    }
}

}  // namespace corvalt::time::timesick

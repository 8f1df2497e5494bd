// What the list windows of this folder share beyond the window skeleton: the end
// of their load, the log line of their closing and the signature footer of their
// list grid's pages.
#pragma once

#include <QString>

#include "shell/wfForm.h"

namespace corvalt::print {
class TabulorGrid;
}

namespace lists {

class ListFormBase : public wfForm {
    Q_OBJECT
public:
    using wfForm::wfForm;

protected:
    // Brings the window forward, tells the host it is the active one, logs the load
    // with the opening action and finishes it with the status text.
    void completeLoad(const QString& loadedText = QString());
    // The footer of the page that starts at firstRow: the signatures on the pages
    // LsPageRows names, in the window's list font; empty on every other page.
    void pageFooter(corvalt::print::TabulorGrid* grid, int firstRow);
    // Logs "Form close. [<action>]<window>" once the window accepts to close.
    void closeEvent(QCloseEvent* event) override;
};

}  // namespace lists

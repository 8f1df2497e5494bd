// The additional benefits of an employee "Drepturi suplimentare": company car,
// telephone, laptop, private pension, credit card, health insurance and housing,
// one a row of the editing grid with whether it is granted, its cost and a
// description; saved by one UPDATE of pPerson. Opened modally by the
// personal-data window.
#pragma once

#include <QString>

#include <cstdint>
#include <memory>

#include "shell/SavedRows.h"
#include "shell/wfForm.h"

namespace corvalt::print {
class TabulorGrid;
}
namespace stravon {
class DBConnection;
}

namespace corvalt::staff {

class frmDrepturiSupl : public wfForm {
    Q_OBJECT
public:
    enum Mode : int { View = 0, Modifying = 2 };

    explicit frmDrepturiSupl(QWidget* parent = nullptr);
    ~frmDrepturiSupl() override;

    // Loads the benefits of the employee.
    bool Init(int32_t aMarca);
    // True when the benefits were written.
    bool ValidDrepturi();

    Mode mode() const { return mode_; }
    corvalt::print::TabulorGrid* grid() const { return xGrid; }

protected:
    void Actions_OnExecute(wfAction* action) override;
    void OnAfterLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void viewSet();
    void editSet();
    void fill();
    void viewLook();
    void modifyLook();

    QString marca_;
    QString query_;
    // The employee's pPerson row as the grid shows it, for the save's watch.
    corvalt::shell::ShownRows shown_;
    Mode mode_ = View;
    std::shared_ptr<stravon::DBConnection> conn_;
    corvalt::print::TabulorGrid* xGrid = nullptr;
};

}  // namespace corvalt::staff

// The employees who left, proposed for removal from the working payroll data while
// a month is being closed, "Persoanele plecate:": every one ticked; the ticked ones
// lose their rows of the pay table (and, on request, their dependants) when the
// window closes, whichever way it is closed. Their personal data stay. The month
// closing shows it modally inside its own transaction.
#pragma once

#include <QString>
#include <QStringList>

#include <memory>

#include "shell/wfForm.h"

class QLabel;

namespace corvalt::print {
class TabulorGrid;
}
namespace stravon {
class DBConnection;
}

namespace corvalt::staff {

class frmDelPersPlecate : public wfForm {
    Q_OBJECT
public:
    explicit frmDelPersPlecate(QWidget* parent = nullptr);
    ~frmDelPersPlecate() override;

    // Composes the list of the month and tries it on the program's connection: true
    // when someone is proposed; false (logged when it failed) otherwise. Then loads.
    bool Init(bool jobList);
    bool Init() override { return Init(false); }

    // The removal of the ticked employees; runs once, as the window closes.
    void DoDelPers();

    corvalt::print::TabulorGrid* grid() const { return xGrid; }
    // The employee numbers whose removal failed at the last run.
    const QStringList& notRemoved() const { return failed_; }

protected:
    void Actions_OnExecute(wfAction* action) override;
    void OnAfterLoad() override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fill();
    bool removeWith(const QString& sql);

    QString query_;
    bool jobList_ = false;
    bool removed_ = false;
    QStringList failed_;
    std::shared_ptr<stravon::DBConnection> conn_;
    QLabel* lb_LunAn = nullptr;
    corvalt::print::TabulorGrid* xGrid = nullptr;
};

}  // namespace corvalt::staff

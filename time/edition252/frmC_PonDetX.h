// " Pontaj detaliat ext." of one employee, opened modally by the monthly timesheet,
// the personal-data window, the register of suspended contracts and the sick-leave
// window for their current employee. Besides the day cells it empties and
// initialises the month and enters and deletes the employee's permits.
#pragma once

#include "time/edition252/ExtTimesheet.h"

namespace corvalt::time::time252 {

class frmC_PonDetX : public ExtTimesheet {
    Q_OBJECT
public:
    explicit frmC_PonDetX(QWidget* parent = nullptr);
    ~frmC_PonDetX() override;

    // Reads the employee from the opener's boxes; false (after the message) when he
    // is not in the month's payroll or a read fails. Callable
    // by name: the windows of the employee records open it through the registry.
    Q_INVOKABLE bool Init(QWidget* aForm, int aAnul, int aLuna);

    std::shared_ptr<stravon::DBRecordset> GetRcsExcPon(int16_t aAnul, int16_t aLuna, int32_t aMarca) override;
    // The permits statement of the shown month.
    QString ExcPonSql(int16_t aAnul, int16_t aLuna, int32_t aMarca) const;

    void GolPontZi();
    void IniPontZil();
    void ShowExcep();
    void RevExcep();
    bool PermitsMode() const { return permits_; }

protected:
    cells::Window kind() const override { return cells::Window::Single; }
    void mainSet() override;
    void editSet() override;
    void AccActPontZi() override;
    void hoursBoxLeft() override;
    void Actions_OnExecute(wfAction* action) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    bool nextMonthAllowed() const;
    bool employedNextMonth() const;

    QWidget* owner_ = nullptr;
    bool permits_ = false;
};

}  // namespace corvalt::time::time252

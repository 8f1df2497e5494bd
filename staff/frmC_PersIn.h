// The dependants and co-insured persons of one employee in the month, "Coasigurati":
// one grid row per person, edited in place and posted through the recordset that
// feeds the grid. Opened modally by the windows that show the employee.
#pragma once

#include <QString>

#include <cstdint>
#include <memory>

#include "shell/wfForm.h"

class QGroupBox;
class QLabel;

namespace lattora {
class DBGrid;
}
namespace stravon {
class DBRecordset;
}

namespace corvalt::staff {

class frmC_PersIn : public wfForm {
    Q_OBJECT
public:
    enum Mode : int16_t { View = 0, Adding = 1, Modifying = 2 };

    explicit frmC_PersIn(QWidget* parent = nullptr);
    ~frmC_PersIn() override;

    // An add or a change under way is unsaved, as are the rows of its grids and boxes.
    bool HasUnsavedChanges() const override {
        return mode_ == Adding || mode_ == Modifying || wfForm::HasUnsavedChanges();
    }

    // Reads the employee and his persons; false (after its box) when the employee
    // cannot be read. A failed read of the persons is told on its own and answers true.
    bool Init(QWidget* aForm, int32_t aMarca);

    void AddPersIn();
    void ModPersIn();
    // The checks of the current row; false after the box, with its column active.
    bool CheckDatasPersIn();
    bool SavePersIn();
    void DelPersIn();
    void CancelPersIn();

    Mode mode() const { return mode_; }
    lattora::DBGrid* grid() const { return DBgr_PersIn; }
    const std::shared_ptr<stravon::DBRecordset>& persons() const { return persons_; }

protected:
    void Actions_OnExecute(wfAction* action) override;
    void OnAfterLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void viewSet();
    void editSet();
    bool canWrite() const;
    bool readPersons();
    QString shownDependant() const;
    void setFieldProperties();
    void setMode(Mode m);
    void showRowActions();
    void activateColumn(const QString& field);
    void cnpEdited(int16_t column, corvalt::Value& value, bool& cancel);

    QWidget* aForm_ = nullptr;
    int32_t aMarca_ = 0;
    Mode mode_ = View;
    std::shared_ptr<stravon::DBRecordset> employee_;
    std::shared_ptr<stravon::DBRecordset> persons_;
    QGroupBox* fr_IdAng = nullptr;
    QLabel* lb_LunAn = nullptr;
    QWidget* pct_grid = nullptr;
    lattora::DBGrid* DBgr_PersIn = nullptr;
};

}  // namespace corvalt::staff

// The bracket editor "Transe": the tax brackets, the degressive deductions and
// the value brackets of increments, base-salary components and leave tables of
// the working month, edited one row at a time. Closing it reloads the monthly
// tax tables and the deductions the payroll uses.
#pragma once

#include <QString>

#include <memory>

#include "shell/wfForm.h"

class QComboBox;
class QLabel;

namespace stravon {
class DBRecordset;
}
namespace lattora {
class DBGrid;
}

namespace corvalt::setup {

class frmC_Transe : public wfForm {
    Q_OBJECT
public:
    enum EditMode { Browse = 0, Adding = 1, Modifying = 2 };

    explicit frmC_Transe(QWidget* parent = nullptr);
    ~frmC_Transe() override;

    // An add or a change under way is unsaved, as are the rows of its grids and boxes.
    bool HasUnsavedChanges() const override {
        return mode_ == Adding || mode_ == Modifying || wfForm::HasUnsavedChanges();
    }

    // The recordset of the chosen table, or null after a reported failure.
    std::shared_ptr<stravon::DBRecordset> GetRcsTran();
    // Checks and writes the row being edited; false keeps the edit.
    bool ValidTran();

    const std::shared_ptr<stravon::DBRecordset>& recordset() const { return rs_; }
    EditMode editMode() const { return mode_; }
    bool afterChange() const { return afterChange_; }
    int code() const { return code_; }
    // The table the selected list position writes to.
    QString writeTable() const;

protected:
    // The write right on the menu item (mask 4) in a month that is not archived.
    virtual bool canWrite() const;
    // F10 is "Revin" or "Iesire" here and "Renunt" drops the row being edited.
    void Actions_OnExecute(wfAction* action) override;
    void OnAction(wfAction* action) override;
    void closeEvent(QCloseEvent* event) override;
    void OnAfterLoad() override;

private:
    void fillTables();
    void loadTable();
    void mainSet();
    void editSet();
    void colours();
    bool isDeductions() const;
    void startEdit(bool adding);
    void dropEdit();
    void deleteRow();
    QString checkRow() const;
    // The refusal of a band that overlaps another band of its table in the month; empty
    // when it overlaps none. Bands that only touch (0-5 and 5-99) do not overlap.
    QString checkOverlap() const;
    // Rows are identified by the month's key, the table's own condition and
    // Ord (NrPers for the deductions).
    QString keyField() const;
    QString ownWhere() const;
    QString rowWhere(int32_t key) const;
    int32_t nextOrd() const;

    QComboBox* cb_TipTranse;
    QComboBox* cb_Transe;
    QLabel* lb_LunAn;
    lattora::DBGrid* DBGr_Tran;
    std::shared_ptr<stravon::DBRecordset> rs_;
    EditMode mode_ = Browse;
    bool afterChange_ = false;
    int code_ = 0;
    bool reloaded_ = false;
    int32_t editKey_ = 0;
};

}  // namespace corvalt::setup

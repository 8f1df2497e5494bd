// "Concedii": one employee's annual leave in the month context: the days due by
// kind, the compensated days, the days planned and taken month by month and the
// remaining days; the leave-base mode, the leave base and its daily average; and,
// over the main face, the panel of the bases of the three previous months.
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "shell/wfForm.h"
#include "staff/SavedRows.h"
#include "time/annualleave/ConcedLayout.h"

namespace stravon {
class DBRecordset;
}
namespace corvalt::time::timeleave {

class frmC_Conced : public wfForm {
    Q_OBJECT
    Q_PROPERTY(bool editing READ Editing)
public:
    explicit frmC_Conced(QWidget* parent = nullptr);
    ~frmC_Conced() override;

    bool Init() override;

    // The employee in DBtx_Marca: read, rows created where missing, shown.
    void LoadMarca();
    // Fill (1) or clear (0, -1) the window from the recordsets.
    void AfisConc(int mode);
    void CalcZileConc();
    void ModConc();
    bool ValConc();
    void RenuntConc();
    void RecCorConc();
    void ShowBzConc();
    void CalcBzConc();
    void PrelBzConc();
    void PrelGenBzConc();
    void CloseBzConc();

    // Window mode: -1 no employee, 0 shown, 2 days edited. Panel mode 0 or 2.
    int16_t WindowMode() const { return mode_; }
    int16_t PanelMode() const { return panelMode_; }
    bool PanelOpen() const;
    // Days or bases being edited (a second "idConced" brings the window forward).
    bool Editing() const { return mode_ == 2 || panelMode_ == 2; }

protected:
    // The write right: on the menu context's identifier, or on "idConced" when the
    // window was opened without one.
    virtual bool canWrite() const;
    void Actions_OnExecute(wfAction* action) override;
    void OnAfterLoad() override;

private:
    void buildControls();
    void browseSet();
    void enableDays(bool on);
    void enablePanel(bool on);
    void setColors();
    void clearEmployee();
    int effectiveMode() const;
    void arrangePanel(int mode);
    void unitHeadings();
    int chosenMode() const;
    int32_t marca() const;
    void fillPanel();
    void takenLeft();
    void reloadKeepingPanel();
    void plannedLeft();
    // The save's start over the employee's rows as the window read them: false, with
    // nothing open, when the clerk keeps off the rows changed since, the employee is no
    // longer in the month, or the rows cannot be read.
    bool beginSave(staff::SaveStart& start);
    // The employee's extension and leave rows made where missing, through the watched
    // save: false, the clerk told, when they could not be.
    bool makeMissingRows();
    // A take-over of the bases wrote `columns` of the leave row: as the window read them.
    void readAgain(const QStringList& columns);

    int16_t mode_ = -1;
    int16_t panelMode_ = 0;
    std::shared_ptr<stravon::DBRecordset> rcsAng_, rcsExt_, rcsStat_;
    // The employee's rows as the window read them or last saved them (mod_Conced::WatchedRows).
    std::vector<staff::WatchedRow> watched_;

    // The controls, built by the layout.
    ConcedLayout ui_;
};

// The monthly timesheet's opening: modal over `owner`, without a menu context (the
// window then asks the write right on "idConced"); the open instance is reused.
void ShowConcediiModal(QWidget* owner);

}  // namespace corvalt::time::timeleave

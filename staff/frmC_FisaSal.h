// The employee's pay sheet "Fisa salariatului": for one employee of the open month
// his whole computed month on one sheet (time worked and gross elements, days not
// worked, sick leave, other sums, gross pay, contributions and their bases, tax and
// deductions, net pay, advances, deductions and the rest to pay), only the elements
// the unit uses, in two columns. The sheet edits nothing: it opens the windows that
// edit the employee's inputs and recomputes this one employee on demand.
//
// The boxes, their arrangement by configuration and their values are the sheet's
// (FisaSalSheet), the identification grid its own (FisaSalIdent); the opening,
// the selection, the actions and the recalculation are here.
#pragma once

#include <QFont>
#include <QMap>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/value/Value.h"
#include "shell/wfForm.h"
#include "staff/FisaSalIdent.h"
#include "staff/FisaSalSheet.h"

namespace corvalt::shell {
class PluginLoader;
}
class QGridLayout;
class QLabel;

namespace stravon {
class DBRecordset;
}
namespace corvalt::plugins {
class IParticCalcBrut;
}
namespace corvalt::print {
class TabulorGrid;
}
namespace lattora {
class DBGrid;
}

namespace corvalt::staff {

// The payroll run's routines for one employee, reached through a hook the run's
// area sets at start-up (the staff library cannot link it). The routine
// computes the month into the record: PreCalcBrut, CalcBrut, the planned and the
// taken deductions and the rest to pay, in the run's order. It raises what the
// computation raises (999 is the run's stop signal) and returns false when the
// month it computed is incomplete and must not be stored.
using FisaSalCompute = std::function<bool(const std::shared_ptr<stravon::DBRecordset>& rcs, int32_t marca)>;
FisaSalCompute& FisaSalComputeHook();
// True when every routine of the computation is part of the program; unset or
// false, the sheet says that the recalculation is not available.
std::function<bool()>& FisaSalComputeAvailable();

class frmC_FisaSal : public wfForm {
    Q_OBJECT
public:
    // Where an item of the sheet stands: column 0 (left) or 1 (right), row within
    // the column, half 0 or 1 of the row. Header boxes have column -1.
    using Place = FisaSalSheet::Place;

    explicit frmC_FisaSal(QWidget* parent = nullptr);
    ~frmC_FisaSal() override;

    bool Init() override;

    void DBtx_Marca_Validate();
    void RefreshValues(int16_t aHow);
    void SetStateColors();
    void LayoutControls();
    int16_t GetNrOfLines() const { return FisaSalSheet::kNrOfLines; }
    // The recalculation of the employee shown (the action actCalcul).
    void Recalcul();
    // The employees of the open month whose name holds the typed text, in the name
    // list; and the definition the name picker lists.
    void NameSearch();
    QString NamePickerDefinition() const;
    QStringList NameList() const;

    int16_t sheetState() const { return sheetState_; }
    bool progressOn() const { return progressOn_; }
    int16_t nrBeneficii() const { return nrBeneficii_; }
    int32_t nrImpScutit() const { return sheet_.nrImpScutit(); }
    const std::shared_ptr<stravon::DBRecordset>& rcsFisaSal() const { return rcsFisaSal_; }
    // The items shown, in the order the layout placed them, and where each stands.
    const QStringList& Placed() const { return sheet_.Placed(); }
    Place PlaceOf(const QString& name) const { return sheet_.PlaceOf(name); }
    int RowsPerColumn() const { return sheet_.RowsPerColumn(); }
    // The caption of a box ("" when it has none).
    QString Caption(const QString& box) const;
    static QColor StateColor(int state);
    // The identification grid: its layout, filled (1) or emptied (0, -1), a cell.
    void RefreshIdentGrid(int16_t aHow);
    static QByteArray IdentLayout();
    corvalt::print::TabulorGrid* identGrid() const;
    QString IdentCell(int row, int col) const;
    // The unit's client rule plug-in, added and never called.
    corvalt::plugins::IParticCalcBrut* plugin() const { return xParticCalcBrut_; }
    const QString& particProgID() const { return particProgID_; }
    // The loader the window takes its plug-in from (tests hand in their own).
    static void SetPluginLoader(PluginLoader* loader);

    // Where the input windows and pickers open (tests replace them). Each answers
    // after its modal showing; the picker gives the chosen number, or Null.
    static std::function<void(frmC_FisaSal*, const QString& action, int32_t marca)>& OpenInput();
    static std::function<corvalt::Value(frmC_FisaSal*, const QString&)>& OpenPicker();
    // The name picker: the chosen (number, name), or a Null number.
    static std::function<std::pair<corvalt::Value, corvalt::Value>(frmC_FisaSal*, const QString&)>& OpenNamePicker();

protected:
    void Actions_OnExecute(wfAction* action) override;
    void OnAfterLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void createActions();
    void marcaChanged();
    void showEmployeeActions(bool on);
    void noEmployee(int16_t how);
    void dailyTimesheet(int32_t m);
    void openInput(const QString& action);
    void sporuri();
    void rezumat();
    void namePicker();
    void focusMarca();
    void takeName();
    void placeNameList();
    bool inNameList(QWidget* w) const;
    QString nameText() const;
    bool sickLeaveWarning(int32_t m);
    void progress(bool on, const QString& text = QString());
    int32_t marcaNumber() const;
    bool loadPlugin();
    bool readIdentRow(int32_t m);
    // The sheet's month rows of employee `m` (the working month's or the archive's).
    QString sheetSql(int32_t m) const;

    int16_t sheetState_ = -1;
    int16_t nrBeneficii_ = 0;
    bool opened_ = false;
    bool busy_ = false;
    bool progressOn_ = false;
    bool numeTyping_ = false;
    lattora::DBGrid* dbGrid_ = nullptr;  // the sheet's name list
    std::shared_ptr<stravon::DBRecordset> rcsNume_;
    QStringList names_;  // the name list's rows, "name|number"
    QString arhPrefix_;
    QString particProgID_;
    corvalt::plugins::IParticCalcBrut* xParticCalcBrut_ = nullptr;
    std::shared_ptr<stravon::DBRecordset> rcsFisaSal_;
    std::shared_ptr<stravon::DBRecordset> rcsFisaSalId_;
    corvalt::print::TabulorGrid* xGridFisaSal_ = nullptr;  // the sheet's identification grid
    FisaSalSheet sheet_{this, rcsFisaSal_};
    FisaSalIdent ident_{rcsFisaSalId_};
};

}  // namespace corvalt::staff

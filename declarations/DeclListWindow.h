// The design every declaration list window shares: the printouts in `Lst` with the
// month in `lb_LunAn` (frame `fr_Sele`), the orientation `opt_Pag(0)`/`opt_Pag(1)`, the
// font, size and spacing lists (frame `fr_Font`), the hidden grid-and-print control
// `xSgr_Lst1` and the measuring picture `img`, the actions F1, F10 and host key 21
// "&Tiparire", the page event that empties every footer text (unless the printout
// keeps the footer it wrote), and the host values it
// offers to plug-ins. The printing routines read these controls by name. A list window
// gives its caption, its printouts and the dispatcher its print action runs.
#pragma once

#include <QStringList>

#include "platform/host/IWrkSpace.h"
#include "shell/wfForm.h"

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace fernholt {
class DBComboBox;
}
namespace corvalt::print {
class TabulorGrid;
}

namespace corvalt::declarations {

// What the declaration windows answer plug-ins through IHostVars: the base-salary and
// bonus tables ("GCfgSBzMat", "GCfgSpMat", shared, not copied), "GCf_ZiNorm" and the two
// exchange rates "GCf_CursSch", "GCf_CursRef"; Empty for any other name.
corvalt::Value DeclarationHostValue(const QString& VarName);

class DeclListWindow : public wfForm, public corvalt::host::IHostVars {
    Q_OBJECT
public:
    ~DeclListWindow() override;

    // Sets the window up; false, after the message, when it failed.
    bool Init() override;

    // IHostVars: the base-salary and bonus tables, the month's norm days and the two
    // exchange rates; nothing else.
    void Remove(const QString&) override {}
    void Reset() override {}
    corvalt::Value GetValue(const QString& VarName) override;
    void SetValue(const QString&, const corvalt::Value&) override {}
    corvalt::Value GetHostVars() override { return corvalt::Value(); }
    bool ExistHostVar(const QString&) override { return false; }

    QListWidget* list() const { return Lst; }
    corvalt::print::TabulorGrid* grid() const { return xSgr_Lst1; }
    // While set, the page event leaves the footer texts as the printout wrote them.
    void KeepPageFooter(bool keep) { keepFooter_ = keep; }

protected:
    DeclListWindow(const QString& name, const QString& caption, QWidget* parent = nullptr);
    void Actions_OnExecute(wfAction* action) override;

    // The printouts offered, the first selected.
    virtual QStringList printouts() const = 0;
    // The print dispatcher with this window.
    virtual void print() = 0;

private:
    void buildControls();

    QString caption_;
    bool keepFooter_ = false;
    QGroupBox* fr_Sele = nullptr;
    QListWidget* Lst = nullptr;
    QLabel* lb_LunAn = nullptr;
    QGroupBox* fr_Font = nullptr;
    QLabel* lb_Pag = nullptr;
    QRadioButton* opt_Pag[2] = {nullptr, nullptr};
    fernholt::DBComboBox* DBcb_Font = nullptr;
    fernholt::DBComboBox* DBcb_DimFont = nullptr;
    fernholt::DBComboBox* DBcb_Spat = nullptr;
    QPushButton* bt_Tiparire = nullptr;
    corvalt::print::TabulorGrid* xSgr_Lst1 = nullptr;
    QLabel* img = nullptr;
};

}  // namespace corvalt::declarations

// The basic unit (employer) initialisation window, shown when the program runs
// without the setup windows (frmC_InitUnit of setup/): creates the unit's configuration
// row with its name, fiscal code and first working month. Start-up shows it
// modally when the unit has no row; creating the unit sets the month context and
// UnitLoaded.
#pragma once

#include "shell/ShellNames.h"
#include "shell/wfForm.h"

class QLineEdit;
class QSpinBox;

namespace corvalt::shell {

class frmC_InitUnitBasic : public wfForm {
    Q_OBJECT
public:
    explicit frmC_InitUnitBasic(QWidget* parent = nullptr);

    // Inserts the unit's row; false (after the message) when it cannot.
    bool CreateUnit();

protected:
    void OnAction(wfAction* action) override;

private:
    QLineEdit* DBtx_DenUnit_;
    QLineEdit* DBtx_CodFiscal_;
    QSpinBox* DBtx_AnStart_;
    QSpinBox* DBtx_LunaStart_;
};

}  // namespace corvalt::shell

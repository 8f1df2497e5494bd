// The unit (employer) initialisation window: creates the unit's configuration
// row with its name, fiscal code and first working month. Start-up shows it
// modally when the unit has no row; creating the unit sets the month context and
// UnitLoaded.
#pragma once

#include "shell/wfForm.h"

class QLineEdit;
class QSpinBox;

class frmC_InitUnit : public wfForm {
    Q_OBJECT
public:
    explicit frmC_InitUnit(QWidget* parent = nullptr);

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

// The window of the unit's functions (jobs) of the month: an alternative name
// and the occupation's code in the national classification, whose name is
// looked up in pITMCOR; adding proposes the next code.
#pragma once

#include "codes/CodeTableForm.h"

namespace corvalt::codes {

class frmC_NFunc : public CodeTableForm {
public:
    explicit frmC_NFunc(QWidget* parent = nullptr);

    fernholt::DBTextBox* corCodeBox() const { return txtCodCOR; }
    fernholt::DBTextBox* corNameBox() const { return txtCOR; }
    // The occupation's name of the COR-code box, empty when pITMCOR lacks it.
    void LookUpCor();

protected:
    QString extraSelect() const override;
    void refreshExtra(bool show) override;
    void saveExtra(QStringList& columns, QStringList& values) override;
    void enableExtra(bool flag) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void chooseCor();

    fernholt::DBTextBox* txtCodCOR = nullptr;
    fernholt::DBTextBox* txtCOR = nullptr;
    QWidget* corEditor_ = nullptr;
};

}  // namespace corvalt::codes

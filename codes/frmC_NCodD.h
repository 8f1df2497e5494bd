// The window of the unit's debt types of the month: the short name and the
// deductibility of the debt; adding proposes the next code.
#pragma once

#include "codes/CodeTableForm.h"

namespace fernholt {
class DBComboBox;
}

namespace corvalt::codes {

class frmC_NCodD : public CodeTableForm {
public:
    explicit frmC_NCodD(QWidget* parent = nullptr);

    // "0-Nu;1-Sindicat;2-As. prof." [";3-Pensie pr."] ";4-Sanatate pr.".
    static QString DeductionItems();
    fernholt::DBComboBox* deductionCombo() const { return DBcb_SeDed; }

protected:
    QString extraSelect() const override;
    void refreshExtra(bool show) override;
    void saveExtra(QStringList& columns, QStringList& values) override;
    void enableExtra(bool flag) override;

private:
    fernholt::DBComboBox* DBcb_SeDed;
};

}  // namespace corvalt::codes

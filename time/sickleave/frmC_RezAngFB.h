// " Rezumat angajati pt. FB": the general employee picker's list for the sick-leave
// window, with the personal number, "DA" for the employees who already have a
// certificate in the month and the salaries shown only to a user with the right to
// the salary data. It shares its order with the general picker.
#pragma once

#include "codes/frmC_RezAng.h"

namespace corvalt::time::timesick {

class frmC_RezAngFB : public codes::frmC_RezAng {
    Q_OBJECT
public:
    explicit frmC_RezAngFB(QWidget* parent = nullptr);

    // The statement of an order (0 name, 1 number, 2 work place and name, 3 work
    // place and number).
    static QString QuerySql(int16_t orderIdx);
    // 1 when the host grants the user the salary data, else 0.
    static int VedeSalarFB();

protected:
    std::shared_ptr<stravon::DBRecordset> GetRcs(const codes::PickerViewState& view) override;
    void SetGridColumns(stravon::DBRecordset& rs) override;
    void AfterLoad() override;
};

}  // namespace corvalt::time::timesick

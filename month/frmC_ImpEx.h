// The export and import window: the clerk picks one work place of the unit's month and
// confirms; the window then exports that work place's month to a script file or
// imports one (modImpEx), by the operation it was created for, and closes.
#pragma once

#include <cstdint>
#include <memory>

#include "shell/wfForm.h"

class QLabel;

namespace fernholt {
class DBComboBox;
}
namespace stravon {
class DBRecordset;
}

namespace corvalt::month {

class frmC_ImpEx : public wfForm {
    Q_OBJECT
public:
    explicit frmC_ImpEx(QWidget* parent = nullptr);
    ~frmC_ImpEx() override;

    // The dispatcher's opening: export for idExporturi, import for idImport.
    bool Init() override;
    // 0 export, any other value import; true.
    bool Init(int32_t TipOperatie);

    // The work place the confirmation acts on; -1 when the month has none.
    int32_t ChosenLocM() const;

protected:
    void Actions_OnExecute(wfAction* action) override;

private:
    void FormInit();

    int32_t tipOperatie_ = 0;
    // The work places of the month; its current record is the chosen one.
    std::shared_ptr<stravon::DBRecordset> rcsLocM;
    QLabel* Label1 = nullptr;
    fernholt::DBComboBox* DBcb_LocM = nullptr;
    QLabel* lb_LunAn = nullptr;
};

}  // namespace corvalt::month

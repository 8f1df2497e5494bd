// The removal of many debt lines of the working month at once: every line, or the
// lines of the code chosen in the debts window, optionally of one type only, never
// those of employees the user may not see. Opened modally by the debts window.
#pragma once

#include "shell/wfForm.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace corvalt::pay {

class frmC_DatoDel : public wfForm {
    Q_OBJECT
public:
    explicit frmC_DatoDel(QWidget* parent = nullptr);
    ~frmC_DatoDel() override;

    // The debts window's chosen code; `hasCode` false disables "Numai retinerile :".
    bool Init(int code, const QString& codeName, bool hasCode);

    // The statement of the ticked boxes, and the question's text.
    QString DeleteSql(QString* question = nullptr) const;
    // F9: two questions, then the statement; true when lines were removed.
    bool DelDatoGr();

protected:
    void Actions_OnExecute(wfAction* action) override;

private:
    QCheckBox* ck_DelTot = nullptr;
    QCheckBox* ck_DelCod = nullptr;
    QLineEdit* DBtx_TipDato = nullptr;
    QCheckBox* ck_DelTip = nullptr;
    QComboBox* DBcb_TipRet = nullptr;
    QLabel* lb_LunAn = nullptr;
    int code_ = 0;
};

}  // namespace corvalt::pay

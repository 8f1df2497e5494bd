// The choice of a closed month to consult: the year and the month, checked against the
// unit's archived configuration rows; a month found becomes the program's month
// context (InArh), read from the archive twins, with the write menus disabled.
#pragma once

#include "shell/wfForm.h"

class QGroupBox;
class QLabel;
class QLineEdit;

namespace fernholt {
class DBComboBox;
}

namespace corvalt::month {

class frmC_SelLuna : public wfForm {
    Q_OBJECT
public:
    explicit frmC_SelLuna(QWidget* parent = nullptr);
    ~frmC_SelLuna() override;

    bool Init() override;
    // Checks the choice and switches the month context; the window closes once a month
    // was found, and stays open after a refusal.
    void ValidSelLunaArh();

protected:
    void Actions_OnExecute(wfAction* action) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The months the unit's archive holds for the year, or every month when it holds
    // none of that year (a choice is then refused as a month not in the archive).
    void FillMonths(int year);
    QList<int> ArchivedMonths(int year) const;
    int LatestArchivedYear() const;

    QGroupBox* fr_Sel = nullptr;
    QLineEdit* DBtx_Anul = nullptr;
    fernholt::DBComboBox* DBcb_Luna = nullptr;
    QLabel* lb_LunAn = nullptr;
};

}  // namespace corvalt::month

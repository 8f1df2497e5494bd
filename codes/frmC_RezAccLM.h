// The work-place access list " Rezumat acces LM": the host accounts that may see
// the employees of one work place in the month in context (pLMAcces, or
// pArhLMAcces while an archived month is consulted). The work-places window opens
// it modally for its current work place; each add, change and removal is one
// statement, written at once.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

#include "shell/wfForm.h"

class QLabel;
class QWidget;

namespace stravon {
class DBRecordset;
}
namespace lattora {
class DBGrid;
}
namespace fernholt {
class DBComboBox;
}

namespace corvalt::codes {

class frmC_RezAccLM : public wfForm {
    Q_OBJECT
public:
    enum Mode { View = 0, Adding = 1, Modifying = 2 };

    explicit frmC_RezAccLM(QWidget* parent = nullptr);
    ~frmC_RezAccLM() override;

    // Keeps the opener and the work place and reads its grants; false (logged)
    // when the grants cannot be read: the window is then not shown.
    bool RezInit(QWidget* aFrmParent, int aCod_LocM);

    // The grants of the work place ordered by account; raises on failure.
    std::shared_ptr<stravon::DBRecordset> GetRcsAccLM();

    // Saving of an added or changed grant (actValid) and removal of the current one
    // (actDel); false when nothing was written.
    bool ValCUser();
    bool DelCUser();

    Mode mode() const { return mode_; }
    int codLocM() const { return codLocM_; }
    const std::shared_ptr<stravon::DBRecordset>& recordset() const { return rs_; }

protected:
    // The write right (mask 4) on the opener's menu item (the work places); adding,
    // changing and removing grants need it.
    virtual bool canWrite() const;
    // The host's users: for each its account and "first last".
    virtual std::vector<QStringList> hostUsers() const;
    void Actions_OnExecute(wfAction* action) override;
    void OnAfterLoad() override;

private:
    void buildWindow();
    void fillUsers();
    void setupFields();
    void viewSet();
    void editSet();
    void colours();
    void rowActions();
    void startEdit(Mode mode);
    void leaveEdit();
    void sortByUser();

    QWidget* opener_ = nullptr;
    int codLocM_ = 0;
    Mode mode_ = View;
    std::shared_ptr<stravon::DBRecordset> rs_;
    lattora::DBGrid* DBgr_Sel = nullptr;
    fernholt::DBComboBox* DBcb_User = nullptr;
    QLabel* lb_LocM = nullptr;
    QLabel* lb_LunAn = nullptr;
};

}  // namespace corvalt::codes

// The bank picker: the banks of the fixed bank table that employees of the unit use,
// all ticked; F9 "Executa" keeps the ticked banks' codes in modLsDive::CodBanciSel
// (joined by ", ") with BanciSelOk set when any is ticked, F10 "Inchide" leaves the
// codes as they were and clears BanciSelOk; the close box touches neither.
#pragma once

#include <memory>

#include "shell/wfForm.h"

namespace stravon {
class DBConnection;
}

namespace corvalt::print {
class TabulorGrid;
}

namespace corvalt::lists {

class frmRezBanci : public wfForm {
    Q_OBJECT
public:
    explicit frmRezBanci(QWidget* parent = nullptr);
    ~frmRezBanci() override;

    corvalt::print::TabulorGrid* grid() const { return xGridRezBanci; }
    // The ticked rows' codes joined by ", ".
    QString GetBanciSel() const;
    // The bank rows offered, as the grid's source: one row per bank of the table.
    static QString BankRows();

    // Shown modally over the lists window: the picker of the lists by bank.
    static void Pick(QWidget* owner);

protected:
    void Actions_OnExecute(wfAction* action) override;
    void OnAction(wfAction* action) override;
    void OnAfterLoad() override;
    void resizeEvent(QResizeEvent* event) override;
    bool QueryUnload() override;

private:
    void LoadRezBanci();

    std::shared_ptr<stravon::DBConnection> conn_;
    corvalt::print::TabulorGrid* xGridRezBanci = nullptr;
};

}  // namespace corvalt::lists

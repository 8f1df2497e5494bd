// The window of the unit's work places of the month: the fiscal code, the beds
// (edition 21) or the cost centres and outside code (edition 252), the next code
// proposed when adding, and the list of accounts allowed to see the work
// place's employees.
#pragma once

#include "codes/CodeTableForm.h"

namespace corvalt::codes {

class frmC_NLocM : public CodeTableForm {
public:
    explicit frmC_NLocM(QWidget* parent = nullptr);

    // The access list of the shown work place.
    void ShowAccesLM();

protected:
    void OnAction(wfAction* action) override;
    void appendBrowseExtras(wfActions* acts) override;
    void afterCheck(bool found) override;

private:
    bool accessAllowed_ = false;
};

}  // namespace corvalt::codes

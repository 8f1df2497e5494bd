// "Liste declaratii AsS": the printouts of the month's health-insurance and sick-leave
// declarations, for one health fund or for all (255), on the declarations' list-window
// design, with the second grid-and-print control that the printouts on layout
// templates fill. Its print action hands the chosen entry to modDeclAsS::SelLsDeclAsS;
// the printouts read the window through modDeclAsS::AsSListWindow.
#pragma once

#include <cstdint>

#include "declarations/AsSListWindow.h"
#include "declarations/DeclListWindow.h"

namespace corvalt::declarations {

class frmC_LsDeclAsS : public DeclListWindow, public modDeclAsS::AsSListWindow {
    Q_OBJECT
public:
    explicit frmC_LsDeclAsS(int16_t aCod_CAsS, QWidget* parent = nullptr);

    int16_t fund() const { return fund_; }
    // AsSListWindow.
    QWidget* form() override { return this; }
    QListWidget* entries() const override { return list(); }
    corvalt::print::TabulorGrid* listGrid() const override { return grid(); }
    corvalt::print::TabulorGrid* templateGrid() const override { return xSgr_Lst2; }

    // The entries by fund and period, in their order.
    static QStringList Printouts(int16_t aCod_CAsS);

protected:
    QStringList printouts() const override { return Printouts(fund_); }
    void print() override;

private:
    int16_t fund_;
    corvalt::print::TabulorGrid* xSgr_Lst2 = nullptr;
};

// Opens the lists window modally for the fund (255: every fund), owned by `owner`:
// what the employer annex window calls.
void OpenLsDeclAsS(int16_t aCod_CAsS, QWidget* owner);

}  // namespace corvalt::declarations

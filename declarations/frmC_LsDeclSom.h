// "Liste declaratii Somaj": the list window of the unemployment declaration, on the
// declarations' list-window design; annex 1 (the insured persons) and annex 2 (the
// employer).
#pragma once

#include "declarations/DeclListWindow.h"

namespace corvalt::declarations {

class frmC_LsDeclSom : public DeclListWindow {
    Q_OBJECT
public:
    explicit frmC_LsDeclSom(QWidget* parent = nullptr);

protected:
    QStringList printouts() const override;
    void print() override;
};

}  // namespace corvalt::declarations

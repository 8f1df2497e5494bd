// "Liste declaratii ITM": the list window of the labour-inspectorate declaration, on
// the declarations' list-window design; its one printout is the statutory form.
#pragma once

#include "declarations/DeclListWindow.h"

namespace corvalt::declarations {

class frmC_LsDeclITM : public DeclListWindow {
    Q_OBJECT
public:
    explicit frmC_LsDeclITM(QWidget* parent = nullptr);

protected:
    QStringList printouts() const override;
    void print() override;
};

}  // namespace corvalt::declarations

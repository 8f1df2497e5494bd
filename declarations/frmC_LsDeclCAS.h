// "Liste declaratii CAS": the printed forms of the pension declaration, annex 1.1 of
// the insured persons and annex 1.2 of the employer, each also for the incomes of a
// professional nature; for the regular declaration (kind 0) or the technical-
// unemployment one (kind 1), given by the window that opens it.
#pragma once

#include <cstdint>

#include "declarations/DeclListWindow.h"

namespace corvalt::declarations {

class frmC_LsDeclCAS : public DeclListWindow {
    Q_OBJECT
public:
    explicit frmC_LsDeclCAS(QWidget* parent = nullptr);

    // The declaration kind (0 regular, 1 technical unemployment), then the window set up.
    bool Init(int16_t aTipCas);
    // The kind printed: the one received, or 2 while an OUG 58/2010 entry is chosen.
    int16_t kind() const { return kind_; }

protected:
    QStringList printouts() const override;
    void print() override;

private:
    void entryChosen();

    int16_t received_ = 0;
    int16_t kind_ = 0;
};

}  // namespace corvalt::declarations

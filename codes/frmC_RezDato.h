// The debt picker " Rezumat datorii": the debts of the month in context whose
// employee has a month row and whose type is in the month's debt types, under the
// user's work-place and VIP access. Key column "IdDato"; RetCod is the chosen
// debt's identifier.
#pragma once

#include "codes/RezBase.h"

namespace corvalt::codes {

class frmC_RezDato : public RezBase {
    Q_OBJECT
public:
    explicit frmC_RezDato(QWidget* parent = nullptr);

    // The statement for an order index (1 number, any other name).
    static QString QuerySql(int16_t orderIdx);

protected:
    std::shared_ptr<stravon::DBRecordset> GetRcs(const PickerViewState& view) override;
    void SetGridColumns(stravon::DBRecordset& rs) override;
    QString OrderItems() const override { return QStringLiteral("0-Nume;1-Marca"); }
    int MinWidthTwips() const override { return 6000; }
    void OnOrderError(const corvalt::Error& e) override;
    void BeforeSelectClose() override { hide(); }
};

}  // namespace corvalt::codes

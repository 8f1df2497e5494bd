// The employee picker of the list configuration windows "Rezumat angajati": every
// employee row of the month in context with its work place, whatever the user's
// access (the lists apply it themselves). Key column "Marca".
#pragma once

#include "codes/RezBase.h"

namespace corvalt::codes {

class frmC_RezAnga : public RezBase {
    Q_OBJECT
public:
    explicit frmC_RezAnga(QWidget* parent = nullptr);

    // The statement for an order index (1 number, any other name).
    static QString QuerySql(int16_t orderIdx);

protected:
    std::shared_ptr<stravon::DBRecordset> GetRcs(const PickerViewState& view) override;
    void SetGridColumns(stravon::DBRecordset& rs) override;
    QString OrderItems() const override { return QStringLiteral("0-Nume;1-Marca"); }
    int MinWidthTwips() const override { return 6000; }
    void OnOrderError(const corvalt::Error& e) override;
};

}  // namespace corvalt::codes

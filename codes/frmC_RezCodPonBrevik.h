// The picker of the external time codes (p_ExportAS400CoduriPrezAbs): the time-code
// picker over the codes of the unit's diagram, the same in every month.
#pragma once

#include "codes/frmC_RezCodPon.h"

namespace corvalt::codes {

class frmC_RezCodPonBrevik : public frmC_RezCodPon {
    Q_OBJECT
public:
    explicit frmC_RezCodPonBrevik(QWidget* parent = nullptr);

    // The year and the month are not used: the codes are the same in every month.
    std::shared_ptr<stravon::DBRecordset> GetRcsCodPon(int16_t aAnul, int16_t aLuna) override;

protected:
    QString codeField() const override { return QStringLiteral("CodCorvalt"); }
    void setGridColumns() override;
    QString queryFailureText() const override {
        return QStringLiteral("Eroare la obtinerea recordset-ului - Ofrm_RezCodPonBrevik::GetRcsCodPon");
    }
};

}  // namespace corvalt::codes

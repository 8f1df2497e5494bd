// The contribution record of the certificates window (frmC_DeclCM2): the employee's row
// of p[Arh]XAsCMStag (the twelve months before the declared one), made from the month's
// calculation bases when first needed, its 24 boxes, the daily average of the six most
// recent months, written with the certificate and removed when no certificate is left.
// The window builds the boxes and owns this part.
#pragma once

#include <QString>

#include <functional>
#include <memory>

#include "platform/value/Value.h"

class QLabel;

namespace fernholt {
class DBTextBox;
}
namespace stravon {
class DBRecordset;
}

namespace corvalt::declarations {

class CertificatePeriods {
public:
    // `certificates` the window's certificate list (read when asked), `marca` the
    // employee's number as text.
    CertificatePeriods(const std::shared_ptr<stravon::DBRecordset>& certificates, std::function<QString()> marca);

    std::shared_ptr<stravon::DBRecordset> GetRcsStag();
    bool ExistStag();
    // With a certificate and no record: the record made from the salaries, else empty.
    bool SolveStag();
    void InsStagDinSalarii();
    bool InsStagGol();
    void ShowStag();
    corvalt::Currency CalcMedZi(bool showMessage);
    void EnableStag(bool enabled);
    // Raises on a failed statement.
    void SaveStag();
    // A box left: its text made a number, the average worked out again.
    void leaveStagBox(fernholt::DBTextBox* box);
    // Closing with no certificate left: the record goes.
    void deleteStagIfEmpty();

    // The employee's record as last read.
    std::shared_ptr<stravon::DBRecordset> rcsStag_;
    // The boxes, set by the window as it builds them: each month's label, days and
    // amount, and the daily average.
    QLabel* lb_Luna[12] = {};
    fernholt::DBTextBox* DBtx_Zclc[12] = {};
    fernholt::DBTextBox* DBtx_SClc[12] = {};
    fernholt::DBTextBox* DBtx_MedZi = nullptr;

private:
    QString stagKey() const;

    const std::shared_ptr<stravon::DBRecordset>& certificates_;
    std::function<QString()> marca_;
};

}  // namespace corvalt::declarations

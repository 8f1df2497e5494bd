// The worked hours of the timesheet beside the employee's certificates: a certificate
// saved takes its working days out of the worked hours of the month, a certificate
// shortened or deleted gives them back, so that the run never pays a day both as
// worked and as a certificate's.
#pragma once

#include <cstdint>

namespace corvalt::time::timemonthly {

class CertificateHours {
public:
    // Inside the certificate's save, before the month row's certificate totals are
    // written: the certificate days the row holds now.
    explicit CertificateHours(int32_t marca);
    // After they are written, in the same transaction: the worked hours moved by the
    // change of the certificate days times the hours a day, as far as the timesheet
    // holds more (or, given back, fewer) than his working days in the unit; never
    // below 0. Failures reach the caller, whose save then keeps nothing.
    void Apply() const;

private:
    int32_t marca_;
    double before_ = 0;
};

}  // namespace corvalt::time::timemonthly

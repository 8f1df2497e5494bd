// The rules of the certificate panel of the sick-leave window: what F6 computes of
// a certificate from its dates (the refusal of dates that cannot be paid, the paid
// and unpaid days from the database's day functions and the month calendar), what
// the panel shows of a certificate by its code and month, and the notice of a daily
// base of 0. They read the certificate as a value and the month it lies in; the
// window puts their results into its boxes. Nothing here touches a window.
#pragma once

#include <QDate>
#include <QString>

#include <cstdint>

#include "time/sickleave/CertificateChecks.h"
#include "time/sickleave/FoaieBoala.h"

namespace corvalt::time::mod_FB {

class PanelRules {
public:
    explicit PanelRules(const CheckMonth& month) : month_(month) {}

    // The notice F6 gives when the certificate pays its days at a daily base of 0:
    // where the base comes from and which boxes to fill; empty when it has a base.
    // `monthsInProgram`: the employee's bases row holds at least one earlier month.
    QString zeroBaseNotice(const FoaieBoala& fb, bool monthsInProgram) const;
    // Whether the employee's bases row of the month (or the archived one) holds an
    // earlier month of insured days or earnings.
    static bool MonthsInProgram(int32_t marca);

private:
    CheckMonth month_;
};

}  // namespace corvalt::time::mod_FB

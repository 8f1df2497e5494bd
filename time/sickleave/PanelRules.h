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
#include <optional>

#include "platform/value/Value.h"

#include "time/sickleave/CertificateChecks.h"
#include "time/sickleave/FoaieBoala.h"
#include "time/sickleave/mod_FB.h"

namespace corvalt::time::mod_FB {

// What F6 reads of a certificate beyond its value: the dates as its boxes hold them
// (a box that holds no date gives an invalid one) and the unit's first-day switches.
struct PaidDaysInput {
    QDate acordare, inceput, sfarsit, acordareInitial;
    bool inContinuare = false;
    int16_t tip = 0, aviz = 0, urgenta = 0, zileTotale = 0;
    QString codIAS, serie, numar, serieInitial, numarInitial;
    corvalt::Value locPrescriere;  // the place's code, empty for none
    int16_t programNational = 0;
};

// The days F6 puts into the panel.
struct PaidDays {
    int16_t unitate = 0, asigurari = 0;            // DBtx_zBU, DBtx_zBA
    int16_t neplatita = 0, neplUnit = 0, neplAsig = 0;  // DBtx_zB(1), (9), (10)
    int16_t platite() const { return int16_t(unitate + asigurari); }  // DBtx_zB(7)
};

// What the panel shows of a certificate by its code, type and month: the flags as
// the type allows them, the boxes it enables or shows, and the codes it writes (a code
// left unset keeps the box as it is).
struct PanelLook {
    QString codIAS;              // the stored code, or the type's
    int bazaDecimals = 2;        // the daily base's decimals
    bool avizPermis = false, cfpPermis = false;
    int16_t aviz = 0, cfp = 0;
    StareUrg urgenta;
    double sumaZilnica = 0;      // the percentage of the base, to 0.0001
    std::optional<QString> codUrg, codContag, cnp;
    bool codUrgShown = false, codContagShown = false;
    bool cnpCerut = false;       // the child's or the patient's personal number is typed
    QString cnpLabel;            // "CNP copil" or "CNP pacient"
};

class PanelRules {
public:
    explicit PanelRules(const CheckMonth& month) : month_(month) {}

    // F6's refusal of the dates, empty when they can be paid.
    QString datesRefusal(const PaidDaysInput& in) const;
    // The employer's, the fund's and the unpaid days of the certificate, from the
    // database's day functions and the month calendar. Raises the database's errors,
    // and 3021 when the first day lacks from the calendar.
    PaidDays paidDays(const PaidDaysInput& in) const;
    // What the panel shows of `fb`, by its code, its type and the month.
    PanelLook look(const FoaieBoala& fb) const;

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

// The calendar days an employee already had in the last year (two years for one
// group) by group of indemnity codes: the closed months of p Arh FoiBoala after the
// same month one (two) year(s) earlier, and the working month's pFoiBoala without
// the certificate being edited (its series and number); and the warnings the save
// gives when a group passes its limit.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

namespace corvalt::time::mod_FB {

// The certificate being saved, as the window holds it.
struct CertificatZile {
    int32_t marca = 0;
    QString serie, numar;  // its own series and number
    int32_t zbCal = 0;     // its calendar days
    QString codIAS;
    QString cnp;           // the child's or patient's personal number
    QString nrAvizMedic;   // the expert opinion's number
};

int32_t ClcZileFB12Luni(const CertificatZile& c);
int32_t ClcZileFB12LuniTot(const CertificatZile& c);
int32_t ClcZileFBCopil(const CertificatZile& c);
int32_t ClcZileFBPacient(const CertificatZile& c);
int32_t ClcZileFBRiscMaternal(const CertificatZile& c);
int32_t ClcZileFBSarcina(const CertificatZile& c);
int32_t ClcZileFB2Ani(const CertificatZile& c);

// The texts of the limits passed, in the order the save asks about them.
QStringList AvertizariZileFB(const CertificatZile& c);

}  // namespace corvalt::time::mod_FB

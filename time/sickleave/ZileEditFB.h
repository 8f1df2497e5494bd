// The paid days of a certificate matched to its working days W when the unit keeps
// a detailed daily timesheet: the clerk leaves the employer's or the fund's day
// field and the other one follows, or a count past W is cut with a box that says
// which. The payers are the day fields the certificate's type leaves open.
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace corvalt::time::mod_FB {

struct CasetaFB {
    QString text;  // the two lines joined by two carriage returns
    int flags = 48;
};

struct ZilePotrivite {
    int16_t zbu = 0, zba = 0;
    std::vector<CasetaFB> casete;  // in the order they are shown
};

// `dinUnitate` true when the employer's field (DBtx_zBU) is left, false for the
// fund's (DBtx_zBA).
ZilePotrivite PotrivesteZilePlatite(int16_t aZBU, int16_t aZBA, int16_t aW, bool aUnitate, bool aAsigurari,
                                    bool aDinUnitate);

// A day field's text as its whole number, rounded ("007" -> 7, "2,5" -> 3; no number -> 0).
int32_t NumarZile(const QString& aText);

}  // namespace corvalt::time::mod_FB

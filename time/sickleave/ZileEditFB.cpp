/*
 * Brings the employer's and the fund's paid days into line with the working days after one of them
 * is edited. The corrected pair is returned together with the message boxes to show, so nothing is
 * displayed here.
 */
#include "time/sickleave/ZileEditFB.h"

#include <cmath>

#include "shell/modGenerals.h"

namespace corvalt::time::mod_FB {

namespace {

CasetaFB caseta(const char* first, const char* second, int flags = 48) {
    return {QLatin1String(first) + QStringLiteral("\r\r") + QLatin1String(second), flags};
}

}  // namespace

// Rounds to the nearest whole day, halves away from zero: 2.5 becomes 3.
int32_t NumarZile(const QString& aText) {
    return int32_t(std::lround(modGenerals::ValRegional(aText)));
}

// When both may pay, aDinUnitate tells which figure was just typed; that one is kept if it fits,
// and the other takes the difference.
ZilePotrivite PotrivesteZilePlatite(int16_t aZBU, int16_t aZBA, int16_t aW, bool aUnitate, bool aAsigurari,
                                    bool aDinUnitate) {
    ZilePotrivite r{aZBU, aZBA, {}};
    // References into the result, so each change below is already in what is returned.
    int16_t& u = r.zbu;
    int16_t& a = r.zba;
    const int16_t w = aW;
    const char* peste = "Zile platite nu pot fi > zile lucratoare ...";
    if (aUnitate && aAsigurari) {
        if (aDinUnitate) {
            if (u + a < w) {
                // A shortfall is filled without a message: w = 10 and u = 4 give a = 6.
                a = int16_t(w - u);
            } else if (u > w) {
                // Tested before the sum, or u = 12 with w = 10 would make a equal to -2 in the
                // next branch.
                a = 0;
                u = w;
                r.casete.push_back(caseta(peste, "Zile platite de angajator au fost diminuate, de asigurari = 0."));
            } else if (u + a > w) {
                a = int16_t(w - u);
                r.casete.push_back(caseta(peste, "Zile platite de asigurari au fost diminuate."));
            }
        } else {
            // The same steps with the roles exchanged.
            if (u + a < w) {
                u = int16_t(w - a);
            } else if (a > w) {
                a = w;
                u = 0;
                r.casete.push_back(caseta(peste, "Zile platite de asigurari au fost diminuate, de unitate = 0."));
            } else if (u + a > w) {
                u = int16_t(w - a);
                r.casete.push_back(caseta(peste, "Zile platite de unitate au fost diminuate.", 64));
            }
        }
    } else if (aUnitate) {
        if (a > 0) {
            a = 0;
            r.casete.push_back(caseta("Nu pot fi zile platite de asigurari pt. aceasta FB ...",
                                      "Zile platite de asigurari au fost puse pe 0."));
        }
        if (u > w)
            r.casete.push_back(aDinUnitate ? caseta("Atentie, nr. zile platite de unitate > zile lucratoare ...",
                                                    "Nu. zile platite de unitate a fost diminuat.")
                                           : caseta("Atentie, nr. zile platite de unitate > zile lucrataoare ...",
                                                    "Nr. zile platite de unitate a fost diminuat."));
        // A sole payer gets exactly the working days: a larger figure is cut with a message, a
        // smaller one raised silently.
        u = w;
    } else if (aAsigurari) {
        if (u > 0) {
            u = 0;
            r.casete.push_back(caseta("Nu pot fi zile platite de angajator pt. aceasta FB ...",
                                      "Zile platite de angajator au fost puse pe 0."));
        }
        if (a > w)
            r.casete.push_back(caseta("Atentie, nr. zile platite de asigurari > zile lucrataoare ...",
                                      "Nu. zile platite de asigurari a fost diminuat."));
        a = w;
    } else {
        // With no payer the message is added even if both figures were already 0.
        u = 0;
        a = 0;
        r.casete.push_back(caseta("Nu pot fi zile nici pt. angajator, nici pt. asigurari ...", "Au fost puse pe 0."));
    }
    return r;
}

}  // namespace corvalt::time::mod_FB

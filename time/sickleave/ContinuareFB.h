// The save's check of a certificate's series and number against the unit's other
// certificates (working month and archive) and, for a continuation, of its initial
// certificate and of the certificate it should follow. Each doubtful finding is a
// question; only missing dates of the initial certificate are refused.
#pragma once

#include <QString>

#include <cstdint>

#include "time/sickleave/CheckAnswers.h"

namespace corvalt::time::mod_FB {

struct ContinuareFB {
    int32_t marca = 0;
    int32_t idFb = 0;  // the certificate being modified; 0 when adding
    int16_t codBoala = 0;
    int16_t inContin = 0;
    QString serie, numar;           // own, as typed
    QString serieI, numarI;         // the initial certificate's
    QString dataInc;                // "yyyy-mm-dd"
    QString dataIncI, dataAcordI;   // the initial certificate's dates as the boxes show them
    QString codDiag;
};

// Maternal risk, the one type whose certificate is not asked for its diagnosis code.
inline constexpr int16_t kTipRiscMaternal = 10;
inline constexpr char kCodDiagNeintrodus[] = "Atentie, cod diagnostic neintrodus ...";

// True to go on with the save. On a refusal or a No, `aFocus` (when given) receives
// the control that should take the focus, or stays empty. A failing statement
// raises to the caller.
bool CheckContinuareFB(const ContinuareFB& c, QString* aFocus = nullptr, CheckAnswers& answers = BoxAnswers());

}  // namespace corvalt::time::mod_FB

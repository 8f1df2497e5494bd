#include "time/TimeWindows.h"

#include "codes/mod_StruCodPon.h"
#include "time/edition252/frmC_StruCodPonBrevik.h"

void RegisterTimeWindows() {
    mod_StruCodPon::RegisterWindow(QStringLiteral("frmC_StruCodPonBrevik"),
                                   [] { return new time252::frmC_StruCodPonBrevik(); });
}

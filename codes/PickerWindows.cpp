/*
 * Links the host action idCodPont to its opener in mod_StruCodPon.
 */
#include "codes/PickerWindows.h"

#include "codes/mod_StruCodPon.h"
#include "shell/modApp.h"

namespace corvalt::codes {

void RegisterPickerWindows() {
    modApp::RegisterOpener(QStringLiteral("idCodPont"), mod_StruCodPon::RunCodPont);
}

}  // namespace corvalt::codes

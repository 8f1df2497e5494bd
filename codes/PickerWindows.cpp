#include "codes/PickerWindows.h"

#include "codes/mod_StruCodPon.h"
#include "shell/modApp.h"

void RegisterPickerWindows() {
    modApp::RegisterOpener(QStringLiteral("idCodPont"), mod_StruCodPon::RunCodPont);
}

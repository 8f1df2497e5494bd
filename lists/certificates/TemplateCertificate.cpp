#include "lists/certificates/TemplateCertificate.h"

#include "lists/TemplateFiles.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Error.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace mod_LsAdev {

bool ReloadTemplate(corvalt::print::TabulorGrid* grid, const QString& name) {
    if (!grid) return false;
    const QString path = lists::HostTemplateFolder() + name + QStringLiteral(".ogl");
    try {
        grid->SetOption(13, 0, QString());
        grid->LoadLayoutFile(path);
    } catch (const corvalt::Error&) {
        wfZorvexInterface::SetBusy(false);
        wfZorvexInterface::SetTextLCD(QString());
        wfCommon::MsgBoxEx(QStringLiteral("Macheta adeverintei lipseste sau nu poate fi citita:"), path, 16,
                           QStringLiteral("Corvalt"));
        return false;
    }
    return true;
}

}  // namespace mod_LsAdev

#include "lists/ListFormBase.h"

#include <QCloseEvent>

#include "platform/host/HostUtilities.h"
#include "shell/Globals.h"
#include "shell/frmC_Tabulor.h"
#include "shell/modApp.h"
#include "shell/modLsUtils.h"

namespace lists {

void ListFormBase::completeLoad(const QString& loadedText) {
    corvalt::host::bxActivateWindow(this);
    TellHostActive();
    Host().logDebug(QStringLiteral("Form load. [") + modApp::OpeningAction() + QStringLiteral("]") + objectName());
    FinishLoad(loadedText);
}

void ListFormBase::pageFooter(corvalt::print::TabulorGrid* grid, int firstRow) {
    const QFont font = modLsUtils::GetListFont(this);
    if (frmC_Tabulor::PageHasFooter(LsPageRows, firstRow))
        modLsUtils::SetListFooter(grid, font);
    else
        modLsUtils::ClearListFooter(grid, font);
}

void ListFormBase::closeEvent(QCloseEvent* event) {
    wfForm::closeEvent(event);
    if (event->isAccepted())
        Host().logDebug(QStringLiteral("Form close. [") + aId() + QStringLiteral("]") + objectName());
}

}  // namespace lists

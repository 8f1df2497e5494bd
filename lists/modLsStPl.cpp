/*
 * Answers any request with one fixed message, without reading the window.
 */
#include "lists/modLsStPl.h"

#include <QString>

#include "shell/wfActions.h"

namespace modLsStPl {

void SelLsStPl(QWidget*) {
    wfCommon::MsgBoxEx(QStringLiteral("Neimplementat in SelLsStPl"));
}

}  // namespace modLsStPl

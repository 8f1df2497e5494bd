/*
 * Passes each message box to MsgBoxHook when one is set, otherwise to wfCommon::MsgBoxEx, and
 * returns the answer.
 */
#include "output/OutputBoxes.h"

#include "shell/wfActions.h"

namespace corvalt::output {

int16_t MsgBox(const QString& msg, const QString& descr, int32_t buttons, const QString& title) {
    if (MsgBoxHook) return MsgBoxHook(msg, descr, buttons, title);
    return wfCommon::MsgBoxEx(msg, descr, buttons, title);
}

}  // namespace corvalt::output

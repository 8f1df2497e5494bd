// Where a window hands what it was sent while it held the focus: a message of the
// workspace (source 1) or of the client (source 2), an action to run, and the end
// of the session. The program's dispatcher (modApp) and its start-up (wfMain)
// register themselves when the shell's library loads; the windows know only this
// hand-over, not the routines that stand on them.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>

#include "platform/value/Value.h"
#include "shell/ShellNames.h"

namespace corvalt::shell {

namespace FormDispatch {

using Message = std::function<void(int source, int32_t message, std::intptr_t wParam, std::intptr_t lParam)>;
using Action = std::function<void(const corvalt::Value& aCod, const QString& aId, const QString& aPath,
                                  int32_t aTipAccess, int32_t aDefaAccess)>;

Message& OnMessage();
Action& OnAction();
// A window's request to end the session, passed to the main window.
std::function<void()>& OnEndSessionRequest();
// The main window's end of the session: when no unsaved change is kept, the module closes.
std::function<void()>& OnEndSession();

// The registered handlers; nothing when none is registered.
void HandOverMessage(int source, int32_t message, std::intptr_t wParam, std::intptr_t lParam);
void HandOverAction(const corvalt::Value& aCod, const QString& aId, const QString& aPath, int32_t aTipAccess,
                    int32_t aDefaAccess);
void HandOverEndSessionRequest();
void HandOverEndSession();

}  // namespace FormDispatch

}  // namespace corvalt::shell

/*
 * Keeps one handler for each kind of hand-over and forwards calls to it, doing nothing while it is
 * empty, since calling an empty std::function throws. The handlers are function-local statics
 * built on first use, so registrations made while libraries load find them ready; a later
 * registration replaces the earlier.
 */
#include "shell/FormDispatch.h"

namespace corvalt::shell {

namespace FormDispatch {

Message& OnMessage() {
    static Message handler;
    return handler;
}

Action& OnAction() {
    static Action handler;
    return handler;
}

std::function<void()>& OnEndSessionRequest() {
    static std::function<void()> handler;
    return handler;
}

std::function<void()>& OnEndSession() {
    static std::function<void()> handler;
    return handler;
}

void HandOverMessage(int source, int32_t message, std::intptr_t wParam, std::intptr_t lParam) {
    if (OnMessage()) OnMessage()(source, message, wParam, lParam);
}

void HandOverAction(const corvalt::Value& aCod, const QString& aId, const QString& aPath, int32_t aTipAccess,
                    int32_t aDefaAccess) {
    if (OnAction()) OnAction()(aCod, aId, aPath, aTipAccess, aDefaAccess);
}

void HandOverEndSessionRequest() {
    if (OnEndSessionRequest()) OnEndSessionRequest()();
}

void HandOverEndSession() {
    if (OnEndSession()) OnEndSession()();
}

}  // namespace FormDispatch

}  // namespace corvalt::shell

#include "shell/DialogKeys.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include "platform/host/HostUtilities.h"
#include "platform/host/ZorvexClient.h"
#include "platform/host/ZorvexHost.h"
#include "platform/host/ZorvexWorkSpace.h"
#include "shell/Session.h"
#include "shell/wfActions.h"
#include "shell/wfForm.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::shell {

using namespace corvalt::host;

DialogKeys::DialogKeys(QWidget* window, const std::vector<Key>& keys, bool typed)
    : QObject(window), window_(window), actions_(new wfActions(this)), keys_(keys) {
    if (ZorvexHost* host = ZorvexHost::instance()) before_ = host->activeModuleWindow();
    for (const Key& k : keys_)
        actions_->Append(QStringLiteral("act_") + QString::number(k.fx), wfCommon::FxToKeyCode(k.fx), k.caption, false,
                         true, true);
    connect(actions_, &wfActions::OnExecute, this, [this](wfAction* a) { run(wfCommon::KeyCodeToFx(a->KeyCode())); });
    for (int m : {int(WM_ACTIVATE), int(WM_WRKSPACE_KEY), int(WM_AFTER_LOAD)})
        GlobalSubclasser().AttachMessage(this, window, m);
    if (typed) window->installEventFilter(this);
    // Posted: handled once the window is on the screen.
    PostWindowMessage(window, WM_AFTER_LOAD);
}

DialogKeys::~DialogKeys() {
    GlobalSubclasser().DetachAll(this);
}

void DialogKeys::show() {
    if (!window_) return;
    const qint64 pid = QCoreApplication::applicationPid();
    wfZorvexInterface::Wrk().SetActiveWindow(ModuleCode, 0, window_, pid);
    wfZorvexInterface::Client().SetActiveWindow(ModuleCode, window_, pid);
    actions_->show();
}

void DialogKeys::giveBack() {
    wfZorvexInterface::HideHotKeys(true);
    if (before_ && before_ != window_ && before_->isVisible())
        SendWindowMessage(before_, WM_ACTIVATE, 1, 0);
    else
        wfForm::KeysOfActiveWindow();
}

int32_t DialogKeys::WindowProc(WindowHandle, int iMsg, std::intptr_t wParam, std::intptr_t) {
    if (!window_) return 0;
    if ((iMsg == WM_ACTIVATE && wParam > 0) || iMsg == WM_AFTER_LOAD)
        show();
    else if (iMsg == WM_WRKSPACE_KEY)
        wfCommon::On_WM_WRKSPACE_KEY(actions_, wParam);
    return 0;
}

bool DialogKeys::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        for (const Key& k : keys_)
            if (key == Qt::Key_F1 + k.fx - 1 && static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
                run(k.fx);
                return true;
            }
    }
    return QObject::eventFilter(watched, event);
}

void DialogKeys::run(int fx) {
    for (const Key& k : keys_)
        if (k.fx == fx && k.run) {
            // A copy: the function may close the window and delete the keys with it.
            const std::function<void()> f = k.run;
            f();
            return;
        }
}

}  // namespace corvalt::shell

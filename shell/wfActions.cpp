/*
 * Keeps a window's collection of function-key actions, mirrors it on the host's key bar and turns
 * key presses into the collection's OnExecute signal. An action always stores its new state first
 * and passes it to the bar only while publishes() allows, so changes made to a hidden window wait
 * for a later show(). Keys come in as key events through On_KeyDown or as the host's key numbers
 * through On_WM_WRKSPACE_KEY, and both end in RaiseOnExecute. Actions hold virtual key codes and
 * the bar counts in fx numbers, so calls to the bar convert first.
 */
#include "shell/wfActions.h"

#include <QKeyEvent>
#include <QWidget>

#include <array>

#include "platform/host/HostUtilities.h"
#include "platform/host/Logger.h"
#include "platform/host/ZorvexWorkSpace.h"
#include "platform/value/Error.h"
#include "shell/Session.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::shell {

namespace {

void hideFx(int fx) {
    wfZorvexInterface::Wrk().HideHotKey(ModuleCode, fx);
}

// 17 is the virtual key code of Ctrl, read as the keyboard stands now and not from an event.
bool ctrlHeld() {
    return corvalt::host::IsKeyDown(17);
}

// Whether the action's caption goes on the host's key bar.
bool onKeyBar(const wfAction& a) {
    return a.Visible() && a.OnKeyBar();
}

// Whether the collection may put its keys on the host's bar: the bar shows the keys of
// the window on the screen, so a window not shown yet, hidden or closed puts none there
// (it publishes them when it is shown and activated). A collection of no window
// publishes as it is told.
bool publishes(const wfActions* actions) {
    if (!actions) return true;
    // The nearest widget among the collection's parents decides, through its top-level window; a
    // chain without a widget publishes too.
    for (const QObject* o = actions->parent(); o; o = o->parent())
        if (const auto* w = qobject_cast<const QWidget*>(o)) return w->window()->isVisible();
    return true;
}

}  // namespace

// ---- wfAction ----

void wfAction::InitAction(wfActions* parent, const QString& Name, int32_t KeyCode, const QString& Caption,
                          bool ctrl, bool Enabled, bool Visible) {
    // The fields are set directly and not through the setters, so adding an action leaves the key
    // bar untouched.
    parent_ = parent;
    name_ = Name;
    keyCode_ = KeyCode;
    caption_ = Caption;
    ctrl_ = ctrl;
    enabled_ = Enabled;
    visible_ = Visible;
}

// Raises the event whether or not the action is enabled or visible; the key handlers check that
// themselves. Once removed from its collection, an action has no parent and does nothing here.
void wfAction::Execute() {
    if (parent_) parent_->RaiseOnExecute(this);
}

void wfAction::show() {
    const int fx = wfCommon::KeyCodeToFx(keyCode_);
    if (fx <= 0 || !publishes(parent_)) return;
    // A visible action kept off the bar has its key hidden, while an invisible one goes on to get
    // an empty caption.
    if (visible_ && !onKeyBar(*this)) {
        hideFx(fx);
        return;
    }
    wfZorvexInterface::ShowHotKeyCaption(fx, visible_ ? caption_ : QString());
    wfZorvexInterface::EnableHotKey(fx, enabled_);
}

void wfAction::setCaption(const QString& caption) {
    caption_ = caption;
    const int fx = wfCommon::KeyCodeToFx(keyCode_);
    if (fx > 0 && onKeyBar(*this) && publishes(parent_)) wfZorvexInterface::ShowHotKeyCaption(fx, caption_);
}

void wfAction::setEnabled(bool enabled) {
    enabled_ = enabled;
    const int fx = wfCommon::KeyCodeToFx(keyCode_);
    if (fx > 0 && visible_ && publishes(parent_)) wfZorvexInterface::EnableHotKey(fx, enabled_);
}

void wfAction::setVisible(bool visible) {
    visible_ = visible;
    const int fx = wfCommon::KeyCodeToFx(keyCode_);
    if (fx <= 0 || !publishes(parent_)) return;
    if (onKeyBar(*this)) {
        wfZorvexInterface::ShowHotKeyCaption(fx, caption_);
        wfZorvexInterface::EnableHotKey(fx, enabled_);
    } else {
        wfZorvexInterface::EnableHotKey(fx, false);
        hideFx(fx);
    }
}

// ---- wfActions ----

wfActions::wfActions(QObject* parent) : QObject(parent) {}

// Actions are shared and may outlive the collection, so their pointer back to it is cleared first.
wfActions::~wfActions() {
    for (auto& a : items_) a->setParent(nullptr);
}

void wfActions::AddStandardAction(const QString& SaveCaption) {
    Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    Append(QStringLiteral("actSave"), 120, SaveCaption, false, false, true);
    Append(QStringLiteral("actCancel"), 121, QStringLiteral("Renunt"), false, true, true);
}

// Redraws the bar for the present state of Ctrl. If a plain and a Ctrl action share code 120, key
// 9 shows the plain one while Ctrl is up and the other while it is held.
void wfActions::show() {
    if (DisableEvents || !publishes(this)) return;
    const bool ctrl = ctrlHeld();
    // Indexed by fx, whose highest value from KeyCodeToFx is 23.
    std::array<bool, 24> published{};
    for (const auto& a : items_) {
        const int fx = wfCommon::KeyCodeToFx(a->KeyCode());
        if (fx == 0) continue;
        if (!onKeyBar(*a)) {
            if (!a->Visible()) wfZorvexInterface::ShowHotKeyCaption(fx, QString());
        } else if (a->ctrl() == ctrl) {
            wfZorvexInterface::ShowHotKeyCaption(fx, a->Caption());
            wfZorvexInterface::EnableHotKey(fx, a->Enabled());
            published[size_t(fx)] = true;
        }
    }
    // These are exactly the numbers KeyCodeToFx can give besides 0. Keys that no action claimed
    // are hidden, whatever they showed before.
    for (int fx : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 21, 22, 23})
        if (!published[size_t(fx)]) hideFx(fx);
}

// Names are unique without regard to case, and a duplicate throws before anything is added. Key
// codes are not compared, which lets a plain and a Ctrl action share one key.
std::shared_ptr<wfAction> wfActions::Append(const QString& Name, int32_t KeyCode, const QString& Caption,
                                            bool ctrl, bool Enabled, bool Visible) {
    if (Contains(Name))
        throw corvalt::Error(
            457, QStringLiteral("wfActions"),
            QStringLiteral("This key is already associated with an element of this collection"));
    auto a = std::make_shared<wfAction>();
    a->InitAction(this, Name, KeyCode, Caption, ctrl, Enabled, Visible);
    items_.push_back(a);
    return a;
}

bool wfActions::Contains(const QString& Name) const {
    for (const auto& a : items_)
        if (a->Name().compare(Name, Qt::CaseInsensitive) == 0) return true;
    return false;
}

std::shared_ptr<wfAction> wfActions::Item(const QString& Name) const {
    for (const auto& a : items_)
        if (a->Name().compare(Name, Qt::CaseInsensitive) == 0) return a;
    throw corvalt::Error(5, QStringLiteral("wfActions"),
                         QStringLiteral("Invalid procedure call or argument"));
}

// Positions count from 1: Item(1) is the first action, while 0 or Count() + 1 throws error 9.
std::shared_ptr<wfAction> wfActions::Item(int index) const {
    if (index < 1 || index > Count())
        throw corvalt::Error(9, QStringLiteral("wfActions"), QStringLiteral("Subscript out of range"));
    return items_[size_t(index - 1)];
}

// A string is looked up by name, anything else as a position from 1. A failed lookup throws before
// the collection changes.
void wfActions::Remove(const QVariant& vntIndexKey) {
    std::shared_ptr<wfAction> a =
        vntIndexKey.typeId() == QMetaType::QString ? Item(vntIndexKey.toString()) : Item(vntIndexKey.toInt());
    a->setParent(nullptr);
    items_.erase(std::find(items_.begin(), items_.end(), a));
}

void wfActions::SetEditActions(const QString& validName) {
    // Emptied first, since Append would throw on a name already present.
    Clear();
    Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    Append(validName, 120, QStringLiteral("Validez"), false, true, true);
    Append(QStringLiteral("actRenunt"), 121, QStringLiteral("Renunt"), false, true, true);
}

void wfActions::Clear() {
    while (!items_.empty()) {
        items_.front()->setParent(nullptr);
        items_.erase(items_.begin());
    }
}

void wfActions::RaiseOnExecute(wfAction* action) {
    // The handler may remove the action or close the window: keep the action alive.
    std::shared_ptr<wfAction> keep;
    for (const auto& a : items_)
        if (a.get() == action) keep = a;
    // Nothing of the collection is touched after the signal, because the handler may have
    // destroyed it.
    emit OnExecute(action);
}

// ---- wfCommon ----

namespace wfCommon {

// 112 to 121 (F1 to F10) give 1 to 10 and 124 to 126 give 21 to 23, so 120 becomes 9. 0 means the
// key has no place on the bar.
int16_t KeyCodeToFx(int32_t KeyCode) {
    if (KeyCode >= 112 && KeyCode <= 121) return int16_t(KeyCode - 111);
    if (KeyCode >= 124 && KeyCode <= 126) return int16_t(KeyCode - 103);
    return 0;
}

int16_t FxToKeyCode(int32_t fx) {
    if (fx >= 1 && fx <= 10) return int16_t(fx + 111);
    if (fx >= 21 && fx <= 24) return int16_t(fx + 103);
    return 0;
}

int32_t VirtualKeyOf(const QKeyEvent* e) {
    const int k = e->key();
    // Qt numbers F1 to F24 consecutively, so F9 gives 112 + 8 = 120.
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return 112 + (k - Qt::Key_F1);
    switch (k) {
        case Qt::Key_Escape:
            return 27;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return 9;
        case Qt::Key_Control:
            return 17;
        case Qt::Key_Shift:
            return 16;
        case Qt::Key_Alt:
            return 18;
        default:
            return 0;
    }
}

// Packs the modifiers as bits, Shift 1, Ctrl 2 and Alt 4, so Ctrl with Shift gives 3.
int16_t ShiftOf(const QKeyEvent* e) {
    const Qt::KeyboardModifiers m = e->modifiers();
    return int16_t(((m & Qt::ShiftModifier) ? 1 : 0) | ((m & Qt::ControlModifier) ? 2 : 0) |
                   ((m & Qt::AltModifier) ? 4 : 0));
}

// The same bits as ShiftOf, taken from the live keyboard for keys that arrive without a key event.
int16_t LiveShift() {
    using corvalt::host::IsKeyDown;
    return int16_t((IsKeyDown(16) ? 1 : 0) | (IsKeyDown(17) ? 2 : 0) | (IsKeyDown(18) ? 4 : 0));
}

// Returns true only when an action ran; the first visible, enabled match in collection order wins.
bool On_KeyDown(wfActions* Actions, int32_t& KeyCode, int16_t Shift) {
    if (!Actions) return false;
    if (KeyCode == 17) {
        // Ctrl by itself runs nothing, but it changes which actions the bar must show.
        Actions->show();
        return false;
    }
    const bool ctrl = (Shift & 2) == 2;
    // Escape acts as F10, and since KeyCode is a reference the caller sees 121 afterwards.
    if (KeyCode == 27) KeyCode = 121;
    if (KeyCodeToFx(KeyCode) == 0) return false;
    const auto items = Actions->NewEnum();  // a copy: the handler may change the collection
    for (const auto& a : items) {
        if (a->KeyCode() == KeyCode && a->Visible() && a->Enabled() && a->ctrl() == ctrl) {
            // Stored before the event is raised, so that the handler can read the modifiers.
            Actions->Shift = Shift;
            Actions->RaiseOnExecute(a.get());
            return true;
        }
    }
    return false;
}

// The host sends only an fx number, so Ctrl is read from the live keyboard. An unknown number is
// logged even when there is no collection.
void On_WM_WRKSPACE_KEY(wfActions* Actions, std::intptr_t wParam) {
    const int key = FxToKeyCode(int32_t(wParam));
    if (key == 0) {
        corvalt::host::GlobalLogger().logError(
            QStringLiteral("Invalid fx key [") + QString::number(wParam) + QStringLiteral("]"),
            QStringLiteral("On_WM_WRKSPACE_KEY"));
        return;
    }
    if (!Actions) return;
    const bool ctrl = ctrlHeld();
    const auto items = Actions->NewEnum();
    for (const auto& a : items) {
        if (a->KeyCode() == key && a->ctrl() == ctrl && a->Enabled() && a->Visible()) {
            Actions->Shift = LiveShift();
            Actions->RaiseOnExecute(a.get());
            return;
        }
    }
}

}  // namespace wfCommon

}  // namespace corvalt::shell

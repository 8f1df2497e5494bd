// Actions on function keys: wfAction (one toolbar action) and wfActions (the
// collection every window owns and handles in its Actions_OnExecute), the key
// dispatchers of wfCommon, the mapping between Windows key codes and the host's
// function-key numbers (fx), and the program's message box MsgBoxEx.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <memory>
#include <vector>

#include "shell/ShellNames.h"

class QKeyEvent;
class QWidget;

namespace corvalt::shell {

class wfActions;

class wfAction {
public:
    // Raises OnExecute of the owning collection; nothing once the collection is gone.
    void Execute();
    // Publishes this action: caption (empty when hidden), then the enabled state.
    void show();

    const QString& Name() const { return name_; }
    int32_t KeyCode() const { return keyCode_; }
    bool ctrl() const { return ctrl_; }
    const QString& Caption() const { return caption_; }
    void setCaption(const QString& caption);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool Visible() const { return visible_; }
    void setVisible(bool visible);
    // Whether a visible action's caption goes on the host's key bar (true unless
    // set otherwise); an action kept off it still runs from its key.
    bool OnKeyBar() const { return onKeyBar_; }
    void setOnKeyBar(bool onKeyBar) { onKeyBar_ = onKeyBar; }
    // The owning collection, or null.
    wfActions* Actions() const { return parent_; }

    // Program-internal: stores the values without publishing anything.
    void InitAction(wfActions* parent, const QString& Name, int32_t KeyCode, const QString& Caption,
                    bool ctrl, bool Enabled, bool Visible);
    void setParent(wfActions* parent) { parent_ = parent; }

private:
    wfActions* parent_ = nullptr;  // non-owning
    QString name_;
    int32_t keyCode_ = 0;
    QString caption_;
    bool ctrl_ = false;
    bool enabled_ = true;
    bool visible_ = true;
    bool onKeyBar_ = true;
};

class wfActions : public QObject {
    Q_OBJECT
public:
    explicit wfActions(QObject* parent = nullptr);
    ~wfActions() override;

    // While true, show publishes nothing.
    bool DisableEvents = false;
    // Modifiers of the key that ran the last action: 1 Shift, 2 Ctrl, 4 Alt.
    int16_t Shift = 0;

    // "actHelp" F1 "Ajutor", "actSave" F9 (disabled), "actCancel" F10 "Renunt".
    void AddStandardAction(const QString& SaveCaption);
    // Replaces the actions with the edit set of the editing windows: "actHelp" F1
    // "Ajutor", `validName` F9 "Validez", "actRenunt" F10 "Renunt" (published by show).
    void SetEditActions(const QString& validName);
    // Publishes the whole toolbar, one layer (the Ctrl layer while Ctrl is held).
    void show();
    // A name already present raises 457 and adds nothing.
    std::shared_ptr<wfAction> Append(const QString& Name, int32_t KeyCode, const QString& Caption, bool ctrl,
                                     bool Enabled, bool Visible);
    // A missing name raises 5.
    std::shared_ptr<wfAction> Item(const QString& Name) const;
    std::shared_ptr<wfAction> Item(int index) const;  // 1-based
    bool Contains(const QString& Name) const;
    int32_t Count() const { return int32_t(items_.size()); }
    void Remove(const QVariant& vntIndexKey);  // 1-based position or name
    void Clear();
    // In insertion order.
    const std::vector<std::shared_ptr<wfAction>>& NewEnum() const { return items_; }

    void RaiseOnExecute(wfAction* action);

signals:
    void OnExecute(wfAction* action);

private:
    std::vector<std::shared_ptr<wfAction>> items_;
};

namespace wfCommon {

// 112..121 -> 1..10, 124..126 -> 21..23, anything else 0.
int16_t KeyCodeToFx(int32_t KeyCode);
// 1..10 -> 112..121, 21..24 -> 124..127, anything else 0.
int16_t FxToKeyCode(int32_t fx);

// The Windows key code of a Qt key event (0 for keys the program does not map),
// and its modifiers as 1 Shift + 2 Ctrl + 4 Alt.
int32_t VirtualKeyOf(const QKeyEvent* event);
int16_t ShiftOf(const QKeyEvent* event);
// The live modifiers (1 Shift, 2 Ctrl, 4 Alt).
int16_t LiveShift();

// Key-down dispatcher: true when it ran an action. Esc becomes F10 (KeyCode keeps 121).
bool On_KeyDown(wfActions* Actions, int32_t& KeyCode, int16_t Shift);
// Handler of WM_WRKSPACE_KEY: wParam is the fx clicked on the host's toolbar.
void On_WM_WRKSPACE_KEY(wfActions* Actions, std::intptr_t wParam);

// The program's modal, top-most message box; returns the Windows button code.
// Closed without a button it answers the button on F10 (Cancel, or No, or the
// only button).
int16_t MsgBoxEx(const QString& Msg, const QString& Descriere = QString(), int32_t Buttons = 0,
                 const QString& Title = QString(), int32_t HelpCtx = 0);
// The box while one is open, else null.
QWidget* OpenMsgBox();

}  // namespace wfCommon

}  // namespace corvalt::shell

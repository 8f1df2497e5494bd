// The program's own message box: a main text, a second text under a separator,
// an icon and up to three buttons with Romanian captions, each also on a function
// key that the host's toolbar shows while the box is active. Shown through
// wfCommon::MsgBoxEx.
#pragma once

#include <QDialog>
#include <QString>

#include <cstdint>
#include <vector>

#include "platform/host/Subclasser.h"
#include "shell/ShellNames.h"

class QFrame;
class QLabel;
class QPushButton;

namespace corvalt::shell {

class wfAction;
class wfActions;

class wfMsgBox : public QDialog, public corvalt::host::ISubclass {
    Q_OBJECT
public:
    explicit wfMsgBox(QWidget* parent = nullptr);
    ~wfMsgBox() override;

    void Init(const QString& Msg, const QString& Descriere, int32_t Buttons, const QString& Title,
              int32_t HelpCtx);
    // The code of the clicked button; without a click, the code of the F10 button.
    int32_t result() const { return result_; }
    wfActions* Actions() const { return actions_; }
    const std::vector<QPushButton*>& cmdBox() const { return buttons_; }
    int defaultIndex() const { return defaultIndex_; }
    int iconKind() const { return icon_; }

    int32_t MsgResponse() override;
    void setMsgResponse(int32_t value) override { msgResponse_ = value; }
    int32_t WindowProc(corvalt::host::WindowHandle hWnd, int iMsg, std::intptr_t wParam,
                       std::intptr_t lParam) override;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onAction(wfAction* action);
    void click(int index);
    void hook(bool on);

    QLabel* imgBox_;
    QLabel* lblMsg_;
    QFrame* frSep_;
    QLabel* lblDescriere_;
    std::vector<QPushButton*> buttons_;
    wfActions* actions_;
    int32_t result_ = 2;
    int defaultIndex_ = 0;
    int escapeIndex_ = 0;  // the F10 button, which Esc and closing the box answer
    int icon_ = 0;
    int32_t msgResponse_ = 0;
    bool hooked_ = false;
};

}  // namespace corvalt::shell

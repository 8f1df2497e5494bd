#include "shell/wfMsgBox.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

#include "platform/host/HalmereMessageBox.h"
#include "platform/host/HostUtilities.h"
#include "platform/host/ZorvexHost.h"
#include "platform/host/ZorvexClient.h"
#include "platform/host/ZorvexWorkSpace.h"
#include "platform/widgets/Answering.h"
#include "shell/DialogKeys.h"
#include "shell/FormDispatch.h"
#include "shell/Session.h"
#include "shell/wfActions.h"
#include "shell/wfForm.h"
#include "shell/wfZorvexInterface.h"
#include "shell/wfZorvexObjects.h"

namespace corvalt::shell {

using namespace corvalt::host;

namespace {

struct ButtonDef {
    const char* caption;  // with the letter of its access key marked, as the host's box
    int32_t result;
    int32_t key;
};

// The button sets, left to right: caption, result, key. Alt and the marked letter
// press a button as its function key does.
std::vector<ButtonDef> buttonSet(int set) {
    switch (set) {
        case 1:
            return {{"OK", 1, 120}, {"&Renunt", 2, 121}};
        case 2:
            return {{"&Abandonez", 3, 121}, {"Rein&cerc", 4, 120}, {"&Ignora", 5, 119}};
        case 3:
            return {{"&Da", 6, 120}, {"&Nu", 7, 119}, {"&Renunt", 2, 121}};
        case 4:
            return {{"&Da", 6, 120}, {"&Nu", 7, 121}};
        case 5:
            return {{"Rein&cerc", 4, 120}, {"&Renunt", 2, 121}};
        default:
            return {{"OK", 1, 121}};
    }
}

QString caption(const ButtonDef& d) {
    return corvalt::widgets::PlainCaption(QString::fromLatin1(d.caption));
}

QPointer<wfMsgBox> gOpenBox;

bool isEscape(QEvent* event) {
    auto* k = static_cast<QKeyEvent*>(event);
    return k->key() == Qt::Key_Escape && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier));
}
int32_t gLastResult = 0;

constexpr int kTwips = 15;  // twips per pixel of the layout

QString lines(QString t) {
    return t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

// The box's question for an installed answerer: F9 agrees, F10 (and Esc) declines.
corvalt::widgets::Question questionOf(const QString& Msg, const QString& Descriere, int32_t Buttons,
                                      const QString& Title) {
    corvalt::widgets::Question q;
    q.boxName = QStringLiteral("wfMsgBox");
    q.title = Title.isEmpty() ? QApplication::applicationDisplayName() : Title;
    q.text = lines(Msg);
    q.detail = lines(Descriere);
    const auto defs = buttonSet(Buttons & 7);
    const int wanted = (Buttons & 0x100) ? 1 : (Buttons & 0x200) ? 2 : 0;
    q.defaultButton = wanted < int(defs.size()) ? wanted : -1;
    for (size_t i = 0; i < defs.size(); ++i) {
        q.buttons << caption(defs[i]);
        if (defs[i].key == 120) q.agreeButton = int(i);
        if (defs[i].key == 121) q.escapeButton = int(i);
    }
    return q;
}

}  // namespace

wfMsgBox::wfMsgBox(QWidget* parent) : QDialog(parent), actions_(new wfActions(this)) {
    setObjectName(QStringLiteral("wfMsgBox"));
    imgBox_ = new QLabel(this);
    imgBox_->setObjectName(QStringLiteral("imgBox"));
    imgBox_->setFocusPolicy(Qt::NoFocus);
    lblMsg_ = new QLabel(this);
    lblMsg_->setObjectName(QStringLiteral("lblMsg"));
    lblMsg_->setWordWrap(true);
    frSep_ = new QFrame(this);
    frSep_->setObjectName(QStringLiteral("frSep"));
    frSep_->setFrameShape(QFrame::HLine);
    lblDescriere_ = new QLabel(this);
    lblDescriere_->setObjectName(QStringLiteral("lblDescriere"));
    lblDescriere_->setWordWrap(true);
    connect(actions_, &wfActions::OnExecute, this, &wfMsgBox::onAction);
    setFixedWidth(6600 / kTwips);
    PostWindowMessage(this, WM_ACTIVATE, 1, 0);
    CommonObjPropHnd::CenterForm(this);
}

wfMsgBox::~wfMsgBox() {
    hook(false);
    GlobalSubclasser().DetachAll(this);
}

void wfMsgBox::hook(bool on) {
    if (on == hooked_) return;
    for (int m : {int(WM_WRKSPACE_KEY), int(WM_CLIENT_MSG), int(WM_MODULE_ENDSESSION), int(WM_ACTIVATE),
                  int(WM_AFTER_LOAD)}) {
        if (on)
            GlobalSubclasser().AttachMessage(this, this, m);
        else
            GlobalSubclasser().DetachMessage(this, this, m);
    }
    hooked_ = on;
}

void wfMsgBox::Init(const QString& Msg, const QString& Descriere, int32_t Buttons, const QString& Title,
                    int32_t HelpCtx) {
    setWindowTitle(Title.isEmpty() ? QApplication::applicationDisplayName() : corvalt::host::BarTitle(Title));
    const int inner = width();
    const int left = 900 / kTwips;
    // The texts are measured in the font they are drawn in: before the box is polished
    // a label's height for its width is that of the application's first font, and the
    // rule under the message would cross its last line.
    ensurePolished();
    lblMsg_->ensurePolished();
    lblDescriere_->ensurePolished();
    const int textWidth = inner - left - 240 / kTwips;
    const auto heightOf = [textWidth](QLabel* label) {
        const QRect drawn = label->fontMetrics().boundingRect(QRect(0, 0, textWidth, 1 << 20),
                                                              Qt::AlignLeft | Qt::TextWordWrap, label->text());
        return std::max({label->heightForWidth(textWidth), drawn.height() + 2 * label->margin(), 1});
    };
    lblMsg_->setText(lines(Msg));
    lblMsg_->setFixedWidth(textWidth);
    lblMsg_->setFixedHeight(heightOf(lblMsg_));
    lblMsg_->move(left, 240 / kTwips);
    // The rule goes under the whole message: its text and the icon beside it (a message
    // of one line is not as high as the icon).
    const int iconFlag = Buttons & 0x70;
    const bool withIcon = iconFlag == 16 || iconFlag == 32 || iconFlag == 48 || iconFlag == 64;
    const int messageBottom = std::max(lblMsg_->geometry().bottom(), withIcon ? 240 / kTwips + 32 - 1 : 0);
    frSep_->setGeometry(120 / kTwips, messageBottom + 1 + 50 / kTwips, inner - 240 / kTwips, 2);
    lblDescriere_->setText(lines(Descriere));
    lblDescriere_->setFixedWidth(textWidth);
    lblDescriere_->setFixedHeight(Descriere.isEmpty() ? 1 : heightOf(lblDescriere_));
    lblDescriere_->move(left, frSep_->geometry().bottom() + 1 + 50 / kTwips);

    const int top = lblDescriere_->geometry().bottom() + 1 + 160 / kTwips;
    const auto defs = buttonSet(Buttons & 7);
    const int bw = 1215 / kTwips, bh = 375 / kTwips;
    for (size_t i = 0; i < defs.size(); ++i) {
        auto* b = new QPushButton(QString::fromLatin1(defs[i].caption), this);
        b->setObjectName(QStringLiteral("cmdBox"));
        b->setProperty("index", int(i));
        b->setProperty("tag", QString::number(defs[i].result));
        b->setAutoDefault(false);
        b->resize(bw, bh);
        connect(b, &QPushButton::clicked, this, [this, i] { click(int(i)); });
        buttons_.push_back(b);
        actions_->Append(QStringLiteral("act_") + QString::number(i), defs[i].key, caption(defs[i]), false, true,
                         true);
    }
    // Closing the box without a button, and Esc, answer what its F10 button answers.
    for (size_t i = 0; i < defs.size(); ++i)
        if (defs[i].key == 121) {
            result_ = defs[i].result;
            escapeIndex_ = int(i);
        }
    if (HelpCtx != 0)
        actions_->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Help"), false, true, true);

    defaultIndex_ = (Buttons & 0x100) ? 1 : (Buttons & 0x200) ? 2 : 0;
    const int icon = Buttons & 0x70;
    icon_ = (icon == 16 || icon == 32 || icon == 48 || icon == 64) ? icon : 0;
    QStyle::StandardPixmap pm = QStyle::SP_MessageBoxInformation;
    if (icon_ == 16) pm = QStyle::SP_MessageBoxCritical;
    if (icon_ == 32) pm = QStyle::SP_MessageBoxQuestion;
    if (icon_ == 48) pm = QStyle::SP_MessageBoxWarning;
    if (icon_) imgBox_->setPixmap(style()->standardIcon(pm).pixmap(32, 32));
    imgBox_->setGeometry(240 / kTwips, 240 / kTwips, 32, 32);

    // Horizontal layout.
    if (buttons_.size() == 1) {
        buttons_[0]->move((Buttons & 7) == 0 ? (inner - bw) / 2 : 2640 / kTwips, top);
    } else {
        const int start = buttons_.size() == 2 ? 1600 / kTwips : 1000 / kTwips;
        const int gap = buttons_.size() == 2 ? 700 / kTwips : 300 / kTwips;
        for (size_t i = 0; i < buttons_.size(); ++i) buttons_[i]->move(start + int(i) * (bw + gap), top);
    }
    setFixedHeight(top + bh + 800 / kTwips);

    if (defaultIndex_ < int(buttons_.size())) {
        buttons_[size_t(defaultIndex_)]->setDefault(true);
    } else {
        defaultIndex_ = -1;  // a default beyond the last button is skipped
    }
    hook(true);
    PostWindowMessage(this, WM_AFTER_LOAD);

    // The developer aid (F5 writes the focused control's name in the title) runs from
    // its key, but its internal name is no word for the clerk's key bar.
    actions_->Append(QStringLiteral("x"), 116, QStringLiteral("ActiveControl"), false, true, true)
        ->setOnKeyBar(false);
    for (QPushButton* b : buttons_) b->installEventFilter(this);
}

int32_t wfMsgBox::MsgResponse() {
    msgResponse_ = 0;
    return 0;
}

int32_t wfMsgBox::WindowProc(WindowHandle, int iMsg, std::intptr_t wParam, std::intptr_t) {
    const qint64 pid = QCoreApplication::applicationPid();
    switch (iMsg) {
        case WM_ACTIVATE:
            if (wParam > 0) {
                actions_->show();
                wfZorvexInterface::Wrk().SetActiveWindow(ModuleCode, 0, this, pid);
                wfZorvexInterface::Client().SetActiveWindow(ModuleCode, this, pid);
            }
            break;
        case WM_WRKSPACE_KEY:
            wfCommon::On_WM_WRKSPACE_KEY(actions_, wParam);
            break;
        case WM_CLIENT_MSG:
            FormDispatch::HandOverMessage(2, PendingMessage, wParam, 0);
            break;
        case WM_AFTER_LOAD:
            wfZorvexInterface::Wrk().SetActiveWindow(ModuleCode, 0, this, pid);
            wfZorvexInterface::Client().SetActiveWindow(ModuleCode, this, pid);
            bxActivateWindow(this);
            actions_->show();
            if (defaultIndex_ >= 0 && defaultIndex_ < int(buttons_.size()))
                buttons_[size_t(defaultIndex_)]->setFocus();
            break;
        case WM_MODULE_ENDSESSION:
            // The user answers the box first.
            activateWindow();
            raise();
            QApplication::beep();
            wfZorvexInterface::SetBusy(false);
            break;
        default:
            break;
    }
    return 0;
}

void wfMsgBox::onAction(wfAction* action) {
    const QString name = action->Name();
    if (name == QLatin1String("actHelp")) return;
    if (name == QLatin1String("x")) {
        QWidget* f = QApplication::focusWidget();
        setWindowTitle(f ? f->objectName() : QStringLiteral("error"));
        return;
    }
    actions_->DisableEvents = true;
    click(name.mid(4).toInt());
}

void wfMsgBox::click(int index) {
    if (index < 0 || index >= int(buttons_.size())) return;
    result_ = buttons_[size_t(index)]->property("tag").toString().toInt();
    gLastResult = result_;
    accept();
}

bool wfMsgBox::eventFilter(QObject* watched, QEvent* event) {
    // The buttons take Enter and Space themselves; every other key goes to the box's actions.
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        int32_t code = wfCommon::VirtualKeyOf(k);
        if (code == 13) {
            if (defaultIndex_ >= 0) click(defaultIndex_);
            return true;
        }
        if (k->key() == Qt::Key_Escape) {
            click(escapeIndex_);
            return true;
        }
        if (wfCommon::On_KeyDown(actions_, code, wfCommon::ShiftOf(k))) return true;
    } else if (event->type() == QEvent::ShortcutOverride && isEscape(event)) {
        // Esc is the box's own: no shortcut of a window under it takes it.
        event->accept();
        return true;
    } else if (event->type() == QEvent::KeyRelease) {
        if (wfCommon::VirtualKeyOf(static_cast<QKeyEvent*>(event)) == 17) actions_->show();
    }
    return QDialog::eventFilter(watched, event);
}

void wfMsgBox::keyPressEvent(QKeyEvent* event) {
    int32_t code = wfCommon::VirtualKeyOf(event);
    if (code == 13 && defaultIndex_ >= 0) {
        click(defaultIndex_);
        return;
    }
    // Esc answers as the F10 button does, whatever the box's actions are doing.
    if (event->key() == Qt::Key_Escape) {
        click(escapeIndex_);
        return;
    }
    if (wfCommon::On_KeyDown(actions_, code, wfCommon::ShiftOf(event))) return;
    QDialog::keyPressEvent(event);
}

bool wfMsgBox::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride && isEscape(event)) {
        event->accept();
        return true;
    }
    return QDialog::event(event);
}

void wfMsgBox::keyReleaseEvent(QKeyEvent* event) {
    if (wfCommon::VirtualKeyOf(event) == 17) actions_->show();
    QDialog::keyReleaseEvent(event);
}

namespace wfCommon {

int16_t MsgBoxEx(const QString& Msg, const QString& Descriere, int32_t Buttons, const QString& Title,
                 int32_t HelpCtx) {
    // A window that closed (and waits to be deleted) can still be the active one: the
    // box then belongs to no window.
    const corvalt::widgets::Question q = questionOf(Msg, Descriere, Buttons, Title);
    if (const std::optional<corvalt::widgets::Answer> given = corvalt::widgets::AnswerOf(q)) {
        gLastResult = buttonSet(Buttons & 7)[size_t(given->button)].result;
        return int16_t(gLastResult);
    }
    QWidget* owner = QApplication::activeWindow();
    if (owner && !owner->isVisible()) owner = nullptr;
    auto* box = new wfMsgBox(owner);
    // A box opened over another gives the first one back when it closes.
    const QPointer<wfMsgBox> outer = gOpenBox;
    gOpenBox = box;
    box->Init(Msg, Descriere, Buttons, Title, HelpCtx);
    wfFormStyleEx style;
    style.setClient(box);
    style.setTopMost(true);
    style.setClient(nullptr);
    // The window the box belongs to may be deleted while the box is up (a window that
    // closed itself, deleted from the box's own event loop), and the box with it: the
    // answer is then the one the box gives when it is closed.
    const int32_t closed = box->result();
    const QPointer<wfMsgBox> alive(box);
    box->exec();
    const int32_t answer = alive ? box->result() : closed;
    gLastResult = answer;
    delete alive.data();
    gOpenBox = outer;
    return int16_t(answer);
}

QWidget* OpenMsgBox() {
    return gOpenBox.data();
}

}  // namespace wfCommon

namespace {

// The host's box shows its buttons' keys on the key bar as the program's box shows its
// own, while it is up, and a key of the bar presses its button; when it goes, the bar
// shows the keys of the window active then.
DialogKeys* hostBoxKeys(QWidget* box, const std::vector<MessageBoxKey>& keys) {
    const QPointer<QWidget> target(box);
    std::vector<DialogKeys::Key> bar;
    for (const MessageBoxKey& k : keys)
        bar.push_back({k.fx, k.caption, [target, fx = k.fx] {
                           // The box's function key, as the clerk types it.
                           if (!target) return;
                           QKeyEvent key(QEvent::KeyPress, Qt::Key_F1 + fx - 1, Qt::NoModifier);
                           QCoreApplication::sendEvent(target, &key);
                       }});
    return new DialogKeys(box, bar);
}

// The bar shows again the keys of the window it showed them for before the box (as
// that window's activation does), or, when it has gone, those of the active window.
const bool kHostBoxKeysRegistered = [] {
    SetMessageBoxKeysHook([](QWidget* box, const std::vector<MessageBoxKey>& keys) -> std::function<void()> {
        ZorvexHost* host = ZorvexHost::instance();
        const QPointer<QWidget> before(host ? host->activeModuleWindow() : nullptr);
        const QPointer<DialogKeys> shown(hostBoxKeys(box, keys));
        return [shown, before] {
            delete shown.data();
            wfZorvexInterface::HideHotKeys(true);
            if (before && before->isVisible())
                SendWindowMessage(before, WM_ACTIVATE, 1, 0);
            else
                wfForm::KeysOfActiveWindow();
        };
    });
    return true;
}();

// While a box is open, the host's commands are lost and its end of the session goes
// to the box (shell/wfZorvexObjects.h), from the moment the shell's library is loaded.
const bool kOpenBoxRegistered = [] {
    wfZorvexObjects::OpenMsgBox() = &wfCommon::OpenMsgBox;
    return true;
}();

}  // namespace

}  // namespace corvalt::shell

#include "platform/host/HalmereMessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QKeyEvent>

#include <vector>

#include "platform/host/HostUtilities.h"
#include "platform/widgets/Answering.h"
#include "platform/widgets/FileDialogs.h"

namespace corvalt::host {

const char* const kHalmereMessageBoxName = "HalmereMessageBox";

namespace {

MessageBoxKeysHook& keysHook() {
    static MessageBoxKeysHook hook;
    return hook;
}

struct ButtonDef {
    const char* caption;  // with its letter marked
    int32_t answer;
    Qt::Key key;  // the function key that answers as the button does
};

// The function keys are those of the program's own box: F9 agrees, F10 declines.
std::vector<ButtonDef> buttonsOf(int32_t set) {
    const ButtonDef cancel{"&Renunt", IDCANCEL, Qt::Key_F10};
    const ButtonDef retry{"Rein&cerc", IDRETRY, Qt::Key_F9};
    const ButtonDef yes{"&Da", IDYES, Qt::Key_F9};
    switch (set) {
        case 1:
            return {{"OK", IDOK, Qt::Key_F9}, cancel};
        case 2:
            return {{"&Abandonez", IDABORT, Qt::Key_F10}, retry, {"&Ignora", IDIGNORE, Qt::Key_F8}};
        case 3:
            return {yes, {"&Nu", IDNO, Qt::Key_F8}, cancel};
        case 4:
            return {yes, {"&Nu", IDNO, Qt::Key_F10}};
        case 5:
            return {retry, cancel};
        default:
            return {{"OK", IDOK, Qt::Key_F10}};
    }
}

// The answer of Esc and of closing the box.
int32_t escapeAnswer(const std::vector<ButtonDef>& buttons) {
    for (int32_t wanted : {IDCANCEL, IDNO, IDABORT, IDOK})
        for (const ButtonDef& b : buttons)
            if (b.answer == wanted) return wanted;
    return buttons.front().answer;
}

// Presses the button of a function key typed anywhere in the box.
class FunctionKeys : public QObject {
public:
    explicit FunctionKeys(QMessageBox* box) : QObject(box) { box->installEventFilter(this); }
    void add(Qt::Key key, QPushButton* button) {
        keys_.push_back({key, button});
        button->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* k = static_cast<QKeyEvent*>(event);
        if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier)) return false;
        for (const auto& [key, button] : keys_) {
            if (k->key() == key && button) {
                button->click();
                return true;
            }
        }
        return false;
    }

private:
    std::vector<std::pair<Qt::Key, QPointer<QPushButton>>> keys_;
};

QMessageBox::Icon iconOf(int32_t flags) {
    switch (flags & 0x70) {
        case 16:
            return QMessageBox::Critical;
        case 32:
            return QMessageBox::Question;
        case 48:
            return QMessageBox::Warning;
        case 64:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

}  // namespace

namespace {

// The question before a file is replaced is the host's Da / Nu box, Nu by Enter.
[[maybe_unused]] const bool replaceQuestionInstalled = [] {
    widgets::SetReplaceQuestion([](QWidget*, const QString& text) {
        return HalmereMessageBox(text, QStringLiteral("Corvalt"), 4 + 32 + 0x100) == IDYES;
    });
    return true;
}();

}  // namespace

int32_t HalmereMessageBox(const QString& text, const QString& title, int32_t flags) {
    const auto defs = buttonsOf(flags & 7);
    QString body = text;
    body.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    size_t defaultIndex = (flags & 0x100) ? 1 : (flags & 0x200) ? 2 : 0;
    if (defaultIndex >= defs.size()) defaultIndex = 0;
    const int32_t escape = escapeAnswer(defs);

    widgets::Question q;
    q.boxName = QString::fromLatin1(kHalmereMessageBoxName);
    q.title = title.isEmpty() ? QApplication::applicationDisplayName() : title;
    q.text = body;
    q.defaultButton = int(defaultIndex);
    for (size_t i = 0; i < defs.size(); ++i) {
        q.buttons << widgets::PlainCaption(QString::fromLatin1(defs[i].caption));
        if (defs[i].answer == escape) q.escapeButton = int(i);
        if (defs[i].key == Qt::Key_F9) q.agreeButton = int(i);
    }
    if (const std::optional<widgets::Answer> answer = widgets::AnswerOf(q)) return defs[size_t(answer->button)].answer;

    // On the heap: the window it belongs to may be deleted while the box is up (from
    // the box's own event loop), and the box with it.
    // A window that closed (and waits to be deleted) can still be the active one: the
    // box then belongs to no window.
    QWidget* owner = QApplication::activeWindow();
    if (owner && !owner->isVisible()) owner = nullptr;
    auto* owned = new QMessageBox(owner);
    const QPointer<QMessageBox> alive(owned);
    QMessageBox& box = *owned;
    box.setObjectName(QString::fromLatin1(kHalmereMessageBoxName));
    box.setTextFormat(Qt::PlainText);
    box.setText(body);
    box.setWindowTitle(BarTitle(q.title));
    box.setIcon(iconOf(flags));

    std::vector<QPushButton*> buttons;
    auto* keys = new FunctionKeys(&box);
    QPushButton* escapeButton = nullptr;
    for (const ButtonDef& def : defs) {
        QPushButton* b = box.addButton(QString::fromLatin1(def.caption), QMessageBox::ActionRole);
        b->setProperty("answer", def.answer);
        keys->add(def.key, b);
        buttons.push_back(b);
        if (def.answer == escape) escapeButton = b;
    }
    box.setDefaultButton(buttons[defaultIndex]);
    box.setEscapeButton(escapeButton);

    std::function<void()> gone;
    if (const MessageBoxKeysHook& hook = keysHook()) {
        std::vector<MessageBoxKey> keys;
        for (const ButtonDef& def : defs)
            keys.push_back({int(def.key) - int(Qt::Key_F1) + 1, widgets::PlainCaption(QString::fromLatin1(def.caption))});
        gone = hook(&box, keys);
    }
    box.exec();
    if (gone) gone();
    if (!alive) return escape;
    QAbstractButton* clicked = box.clickedButton();
    const int32_t answer = clicked ? clicked->property("answer").toInt() : escape;
    delete owned;
    return answer;
}

void SetMessageBoxKeysHook(MessageBoxKeysHook hook) {
    keysHook() = std::move(hook);
}

}  // namespace corvalt::host

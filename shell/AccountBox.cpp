/*
 * Compacts the account typed in a text box and, before a save, checks it as an IBAN, letting the
 * user keep one that fails.
 */
#include "shell/AccountBox.h"

#include "controls/bound/DBTextBox.h"
#include "platform/value/Iban.h"
#include "shell/wfActions.h"

namespace corvalt::shell {

namespace {

// Text without a digit, such as "" or "-", counts as no account, so it is neither rewritten nor
// checked.
bool holdsAccount(const QString& text) {
    for (const QChar c : text)
        if (c.isDigit()) return true;
    return false;
}

}  // namespace

void CompactAccount(QWidget* box) {
    auto* text = qobject_cast<fernholt::DBTextBox*>(box);
    if (!text || !holdsAccount(text->Text())) return;
    const QString compact = corvalt::IbanCompact(text->Text().trimmed());
    if (compact != text->Text()) text->setText(compact);
}

// False means the save should stop; a null box or another widget type passes unchecked.
bool AccountSaved(QWidget* box, const QString& caption) {
    auto* text = qobject_cast<fernholt::DBTextBox*>(box);
    if (!text) return true;
    CompactAccount(text);
    // Read only now, since CompactAccount may have replaced the text.
    const QString account = text->Text();
    if (!holdsAccount(account) || corvalt::IbanIsValid(account)) return true;
    // Answer 6 accepts the failing account; any other returns focus to the editor.
    if (wfCommon::MsgBoxEx(corvalt::IbanCheckFailed(caption, account) + QStringLiteral(" Doriti sa salvati asa cum ati introdus?"),
                           QString(), 292, QStringLiteral("Corvalt")) == 6)
        return true;
    if (QWidget* editor = text->getTextBox()) editor->setFocus(Qt::OtherFocusReason);
    return false;
}

}  // namespace corvalt::shell

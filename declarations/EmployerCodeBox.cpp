/*
 * Checks, remembers and reshapes the employer's code between a declaration's text box and its
 * number column. A window calls EmployerCodeShown after filling the box, and EmployerCodeTaken
 * then uses the remembered text to tell a code typed over from one merely shown.
 */
#include "declarations/EmployerCodeBox.h"

#include <QVariant>
#include <QWidget>

#include "controls/bound/DBTextBox.h"
#include "platform/value/FiscalCode.h"
#include "shell/modDeclaratii.h"
#include "shell/wfActions.h"
#include "staff/PersonalCode.h"

namespace corvalt::declarations {

namespace {

const char* const kShown = "employerCodeShown";

}  // namespace

// The text is kept as a dynamic property on the box itself, so each box carries its own and a new
// call replaces it.
void EmployerCodeShown(QWidget* box) {
    if (auto* text = qobject_cast<fernholt::DBTextBox*>(box)) text->setProperty(kShown, text->Text());
}

bool EmployerCodeTaken(QWidget* box, bool person, const QString& title) {
    auto* text = qobject_cast<fernholt::DBTextBox*>(box);
    if (!text) return true;
    const QVariant shown = text->property(kShown);
    // Compared before the compaction below, since a shown code stored with blanks would otherwise
    // count as typed over. A box with nothing remembered counts as typed over.
    const bool typedOver = !shown.isValid() || shown.toString().trimmed() != text->Text().trimmed();
    if (!person) {
        const QString compact = corvalt::FiscalCodeCompact(text->Text());
        if (compact != text->Text()) text->setText(compact);
    }
    const staff::myModSF::EmployerCodeCheck check = staff::myModSF::CheckEmployerCode(text->Text(), person);
    bool taken = true;
    if (!check.refused.isEmpty()) {
        wfCommon::MsgBoxEx(check.refused, QString(), 48, title);
        taken = false;
    } else if (!check.asked.isEmpty() && typedOver) {
        taken = wfCommon::MsgBoxEx(check.asked + QStringLiteral(" Doriti sa salvati asa cum ati introdus?"), QString(),
                                   292, title) == 6;
    }
    if (!taken)
        if (QWidget* editor = text->getTextBox()) editor->setFocus(Qt::OtherFocusReason);
    return taken;
}

QString EmployerCodeNumber(const QString& typed, bool person) {
    return modDeclaratii::FiscalCodeDigits(person ? typed.trimmed() : corvalt::FiscalCodeCompact(typed));
}

QString EmployerCnpText(const QString& stored) {
    const QString digits = stored.trimmed();
    if (digits.isEmpty() || digits.size() >= 13) return stored;
    for (const QChar c : digits)
        if (c < u'0' || c > u'9') return stored;
    // A lone "0" stands for no code, and padding would turn it into thirteen zeros.
    if (digits.count(u'0') == digits.size()) return stored;
    return digits.rightJustified(13, u'0');
}

}  // namespace corvalt::declarations

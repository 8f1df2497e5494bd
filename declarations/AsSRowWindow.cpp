/*
 * Switches a window between a browse and an edit set of actions, and routes each action that fires
 * to one of five handlers the derived window supplies. browseSet and editSet rebuild the whole
 * list, while showRowActions only changes the visibility of the two actions that need a row. The
 * static helpers turn the session's month, its unit and a record set's current row into display
 * text, with an empty string standing for a missing value.
 */
#include "declarations/AsSRowWindow.h"

#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "platform/host/HostUtilities.h"
#include "shell/modGenerals.h"
#include "shell/Globals.h"
#include "shell/wfActions.h"
#include "shell/UnitSettingValues.h"

namespace corvalt::declarations {

using corvalt::Value;

QString AsSRowWindow::MonthLabel() {
    return QLatin1Char(' ') + modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")) + QLatin1Char(' ') +
           (InArh ? QStringLiteral("(A) ") : QString());
}

QString AsSRowWindow::UnitCaption() {
    const Value unit = GCf_DenUnit;
    return QStringLiteral("Declaratii AsS - ") + (unit.isNull() || unit.isEmpty() ? QString() : unit.toText().trimmed());
}

QString AsSRowWindow::CurrentText(const std::shared_ptr<stravon::DBRecordset>& rs, const char* field) {
    if (!rs || rs->Eof() || rs->Bof()) return QString();
    const Value v = rs->Fields()->Item(QLatin1String(field))->Value();
    return v.isNull() || v.isEmpty() ? QString() : v.toText().trimmed();
}

void AsSRowWindow::browseSet(bool rows) {
    wfActions* acts = Actions();
    // Set for the whole rebuild and cleared before show(); a return added between the two would
    // leave the flag on.
    acts->DisableEvents = true;
    acts->Clear();
    acts->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    acts->Append(QStringLiteral("actDel"), 116, QStringLiteral("Sterg"), false, true, rows);
    acts->Append(QStringLiteral("actMod"), 117, QStringLiteral("Modific"), false, true, rows);
    acts->Append(QStringLiteral("actAdd"), 119, QStringLiteral("Adaug"), false, true, true);
    acts->Append(QStringLiteral("actCancel"), 121, QStringLiteral("Iesire"), false, true, true);
    acts->DisableEvents = false;
    acts->show();
}

void AsSRowWindow::editSet() {
    wfActions* acts = Actions();
    acts->DisableEvents = true;
    acts->Clear();
    acts->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    acts->Append(QStringLiteral("actValid"), 120, QStringLiteral("Validez"), false, true, true);
    acts->Append(QStringLiteral("actRenunt"), 121, QStringLiteral("Renunt"), false, true, true);
    acts->DisableEvents = false;
    acts->show();
}

void AsSRowWindow::showRowActions(bool rows) {
    wfActions* acts = Actions();
    // The edit set holds neither action, so Contains is asked first; called while editing, this
    // only shows the list again.
    for (const char* n : {"actMod", "actDel"})
        if (acts->Contains(QLatin1String(n))) acts->Item(QLatin1String(n))->setVisible(rows);
    acts->show();
}

void AsSRowWindow::Actions_OnExecute(wfAction* action) {
    const QString name = action->Name();
    // Help and exit go to the base class ahead of the enabled and visible test, and skip the
    // activation at the end.
    if (name == QLatin1String("actHelp") || name == QLatin1String("actCancel")) {
        wfForm::Actions_OnExecute(action);
        return;
    }
    // A hidden action is still in the list, so this keeps Modific and Sterg from reaching their
    // handlers when there is no row.
    if (!action->Enabled() || !action->Visible()) return;
    if (name == QLatin1String("actDel"))
        deleteRow();
    else if (name == QLatin1String("actMod"))
        modifyRow();
    else if (name == QLatin1String("actAdd"))
        addRow();
    else if (name == QLatin1String("actValid"))
        validateRow();
    else if (name == QLatin1String("actRenunt"))
        abandonRow();
    bxActivateWindow(this);
}

Value AsSHostVar(const QString& VarName) {
    return corvalt::UnitSettingValue(VarName, corvalt::NormDaysAs::Long);
}

}  // namespace corvalt::declarations

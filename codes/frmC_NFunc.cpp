/*
 * Extends the Func code table with an alternative name and an occupation code whose name is looked
 * up in pITMCOR. Only the code is stored, in CORCod; the name is derived again by LookUpCor
 * whenever a row is shown or the code's editor loses focus. The picker behind the box's button
 * fills both boxes itself, from the globals SelCorCod and SelCorDenumire.
 */
#include "codes/frmC_NFunc.h"

#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>

#include "controls/bound/DBTextBox.h"
#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "platform/host/HostUtilities.h"
#include "platform/value/Error.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/frmNCOR.h"

namespace corvalt::codes {

frmC_NFunc::frmC_NFunc(QWidget* parent) : CodeTableForm(CodeTableOf(QStringLiteral("Func")), parent) {
    DBtx_Den->setUpperCase(true);
    addBox(QStringLiteral("DBtx_DenSupl"), QStringLiteral("Denumire alternativa:"),
           QStringLiteral("DenFuncSupl"), 100, true, true, false, false);
    auto* lblCOR = new QLabel(QStringLiteral("COR func./ocup."), this);
    lblCOR->setObjectName(QStringLiteral("lblCOR"));
    addControl(lblCOR);
    txtCodCOR = new fernholt::DBTextBox(this);
    txtCodCOR->setObjectName(QStringLiteral("txtCodCOR"));
    txtCodCOR->setShowButton(true);
    txtCodCOR->setMaxLength(10);
    txtCodCOR->setEnabled(false);
    addControl(txtCodCOR);
    txtCOR = new fernholt::DBTextBox(this);
    txtCOR->setObjectName(QStringLiteral("txtCOR"));
    txtCOR->setLocked(true);
    txtCOR->setUpperCase(true);
    txtCOR->setEnabled(false);
    addControl(txtCOR);
    connect(txtCodCOR, &fernholt::DBTextBox::ButtonClick, this, [this] { chooseCor(); });
    // The event filter needs the inner line edit, found by its object name; without it, leaving
    // the box triggers no lookup.
    corEditor_ = txtCodCOR->findChild<QLineEdit*>(QStringLiteral("txtValueS"));
    if (corEditor_) corEditor_->installEventFilter(this);
}

bool frmC_NFunc::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && corEditor_ && watched == corEditor_) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Switching to another window or opening a popup also takes the focus away, but the user
        // has not finished with the box, so no query runs then. Returning false lets the editor
        // handle its own focus loss.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) LookUpCor();
        return false;
    }
    return CodeTableForm::eventFilter(watched, event);
}

void frmC_NFunc::LookUpCor() {
    const QString code = txtCodCOR->Text().trimmed();
    // A blank code clears the name without a query.
    if (code.isEmpty()) {
        txtCOR->setText(QString());
        return;
    }
    const QString sql = QStringLiteral("SELECT CorDenumire FROM pITMCOR WHERE CorCod='") +
                        DBUtils::QuoteSql(code) + QStringLiteral("'");
    try {
        auto rs = DBConn->Execute(sql);
        // An unknown code or a null name shows as empty text, so the name of an earlier code does
        // not stay beside the new one.
        txtCOR->setText(rs && !rs->IsEmpty() && !rs->FldIsNull(QStringLiteral("CorDenumire"))
                            ? rs->GetFldAsString(QStringLiteral("CorDenumire")).trimmed()
                            : QString());
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("frmC_NFunc::RefreshValues(1)[") + e.description() +
                        QStringLiteral("]"));
        Host().messageBox(QStringLiteral("Eroare la obtinerea COR-ului"), QStringLiteral("Corvalt"), 16);
    }
}

void frmC_NFunc::chooseCor() {
    auto* picker = new frmNCOR();
    // The picker must outlive its closing, since WasSelect is read afterwards and the delete below
    // frees it.
    picker->setAttribute(Qt::WA_DeleteOnClose, false);
    picker->ShowModal(this);
    if (picker->WasSelect) {
        txtCodCOR->setText(SelCorCod.toText());
        txtCOR->setText(SelCorDenumire.toText());
    }
    delete picker;
    bxActivateWindow(this);
}

QString frmC_NFunc::extraSelect() const {
    return CodeTableForm::extraSelect() + QStringLiteral(", COALESCE(CORCod, '') AS CORCod");
}

void frmC_NFunc::refreshExtra(bool show) {
    // Returns before rs_ is touched, so clearing the boxes needs no current row.
    if (!show) {
        txtCodCOR->setText(QString());
        txtCOR->setText(QString());
        return;
    }
    const QString cor =
        rs_->FldIsNull(QStringLiteral("CORCod")) ? QString() : rs_->GetFldAsString(QStringLiteral("CORCod"));
    // Only trailing spaces are dropped, so a stored "1234  " shows as "1234".
    QString t = cor;
    while (!t.isEmpty() && t.back().isSpace()) t.chop(1);
    txtCodCOR->setText(t);
    LookUpCor();
}

void frmC_NFunc::saveExtra(QStringList& columns, QStringList& values) {
    CodeTableForm::saveExtra(columns, values);
    columns << QStringLiteral("CORCod");
    const QString cor = txtCodCOR->Text();
    // A blank box is written as NULL and not as an empty string; other text is quoted as typed.
    values << (cor.trimmed().isEmpty() ? QStringLiteral("NULL")
                                       : QLatin1Char('\'') + DBUtils::QuoteSql(cor) + QLatin1Char('\''));
}

void frmC_NFunc::enableExtra(bool flag) {
    txtCodCOR->setEnabled(flag);
    txtCOR->setEnabled(flag);
}

}  // namespace corvalt::codes

#include "shell/frmC_InitUnit.h"

#include <QDate>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include "data/DBConnection.h"
#include "platform/host/Logger.h"
#include "platform/value/Error.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/Session.h"
#include "shell/UnitCreation.h"
#include "shell/wfActions.h"

namespace corvalt::shell {

frmC_InitUnitBasic::frmC_InitUnitBasic(QWidget* parent) : wfForm(parent) {
    setObjectName(QStringLiteral("frmC_InitUnit"));
    setWindowTitle(QStringLiteral("Initializare unitate"));
    auto* form = new QFormLayout(this);
    auto* lb =
        new QLabel(QStringLiteral("Unitatea %1 - %2").arg(QString::number(CCod_Unit), HostUnitName), this);
    lb->setObjectName(QStringLiteral("lb_Unitate"));
    form->addRow(lb);
    DBtx_DenUnit_ = new QLineEdit(HostUnitName, this);
    DBtx_DenUnit_->setObjectName(QStringLiteral("DBtx_DenUnit"));
    DBtx_DenUnit_->setMaxLength(100);
    form->addRow(QStringLiteral("Denumire"), DBtx_DenUnit_);
    DBtx_CodFiscal_ = new QLineEdit(this);
    DBtx_CodFiscal_->setObjectName(QStringLiteral("DBtx_CodFiscal"));
    DBtx_CodFiscal_->setMaxLength(20);
    form->addRow(QStringLiteral("Cod fiscal"), DBtx_CodFiscal_);
    const QDate today = QDate::currentDate();
    DBtx_AnStart_ = new QSpinBox(this);
    DBtx_AnStart_->setObjectName(QStringLiteral("DBtx_AnStart"));
    DBtx_AnStart_->setRange(2000, 2100);
    DBtx_AnStart_->setValue(today.year());
    form->addRow(QStringLiteral("Anul de start"), DBtx_AnStart_);
    DBtx_LunaStart_ = new QSpinBox(this);
    DBtx_LunaStart_->setObjectName(QStringLiteral("DBtx_LunaStart"));
    DBtx_LunaStart_->setRange(1, 12);
    DBtx_LunaStart_->setValue(today.month());
    form->addRow(QStringLiteral("Luna de start"), DBtx_LunaStart_);

    Actions()->AddStandardAction(QStringLiteral("Validez"));
    Actions()->Item(QStringLiteral("actSave"))->setEnabled(true);
    FinishLoad(QStringLiteral("Macheta de initializare a unitatii incarcata"));
}

bool frmC_InitUnitBasic::CreateUnit() {
    const QString name = DBtx_DenUnit_->text().trimmed();
    if (name.isEmpty()) {
        wfCommon::MsgBoxEx(QStringLiteral("Completati denumirea unitatii !"), QString(), 48);
        return false;
    }
    const int year = DBtx_AnStart_->value();
    const int month = DBtx_LunaStart_->value();
    // Held from the check to the insert: a second creation of the unit, or a work on
    // its first month, is refused meanwhile, and this one after theirs.
    const UnitCreationHold hold(*DBConn, CCod_Unit, int16_t(year), int16_t(month));
    QString refused = hold.refusal();
    try {
        if (refused.isEmpty() && UnitExists(*DBConn, CCod_Unit)) refused = UnitCreatedMeanwhileText(CCod_Unit);
    } catch (const corvalt::Error& e) {
        refused = QStringLiteral("%1 - ").arg(e.number()) + e.description();
    }
    if (!refused.isEmpty()) {
        corvalt::host::GlobalLogger().logWarn(refused, QStringLiteral("frmC_InitUnit::CreateUnit"));
        wfCommon::MsgBoxEx(refused, QString(), 48);
        return false;
    }
    try {
        const QString fiscal = DBtx_CodFiscal_->text().trimmed();
        // One substitution for every value, so that a typed "%1" stays as it was typed.
        DBConn->Execute(
            QStringLiteral("INSERT INTO CFGCorvalt (CodNod, AnDeLucru, LunaDeLucru, Curent, AnStart, "
                           "LunaStart, CodFiscal, DenUnit) VALUES (%1, %2, %3, 1, %2, %3, %4, '%5')")
                .arg(QString::number(CCod_Unit), QString::number(year), QString::number(month),
                     fiscal.isEmpty()
                         ? QStringLiteral("NULL")
                         : QLatin1Char('\'') + DBUtils::QuoteSql(fiscal, QStringLiteral("Cod fiscal")) +
                               QLatin1Char('\''),
                     DBUtils::QuoteSql(name, QStringLiteral("Denumire"))));
    } catch (const corvalt::Error& e) {
        corvalt::host::GlobalLogger().logError(QStringLiteral("frmC_InitUnit::CreateUnit"),
                                               QStringLiteral("%1 - ").arg(e.number()) + e.description());
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la crearea unitatii"),
                           QStringLiteral("%1 - ").arg(e.number()) + e.description(), 16);
        return false;
    }
    GCf_A_s = int16_t(year);
    GCf_L_s = int16_t(month);
    GCf_DenUnit = corvalt::Value(name);
    UnitLoaded = true;
    return true;
}

void frmC_InitUnitBasic::OnAction(wfAction* action) {
    if (action->Name() == QLatin1String("actSave") && CreateUnit()) {
        Actions()->DisableEvents = true;
        close();
    }
}

}  // namespace corvalt::shell

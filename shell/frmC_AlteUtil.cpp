#include "shell/frmC_AlteUtil.h"

#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QVBoxLayout>

#include <memory>

#include "platform/host/HostUtilities.h"
#include "shell/Globals.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::shell {

frmC_AlteUtil::frmC_AlteUtil(QWidget* parent) : wfForm(parent) {
    setObjectName(QStringLiteral("frmC_AlteUtil"));
    setWindowTitle(QStringLiteral("Alte utilitati"));
    auto* layout = new QVBoxLayout(this);
    lb_LunAn = new QLabel(this);
    lb_LunAn->setObjectName(QStringLiteral("lb_LunAn"));
    lst_AlteUti = new QListWidget(this);
    lst_AlteUti->setObjectName(QStringLiteral("lst_AlteUti"));
    lst_AlteUti->addItem(QString::fromLatin1(kBrutNet));
    lst_AlteUti->addItem(QString::fromLatin1(kNetBrut));
    lst_AlteUti->addItem(QString::fromLatin1(kAvansConcediu));
    layout->addWidget(lb_LunAn);
    layout->addWidget(lst_AlteUti);
    resize(420, 260);
}

frmC_AlteUtil::~frmC_AlteUtil() {
    Host().logDebug(QStringLiteral("frm_AlteUtil:Form_Terminate"));
}

bool frmC_AlteUtil::Init() {
    wfZorvexInterface::SetBusy(true);
    wfZorvexInterface::SetTextLCD(QStringLiteral("Se incarca macheta pentru alte utilitati..."));
    FormLoad();
    CommonObjPropHnd::CenterForm(this);
    // Shown and made active by the opener, once placed.
    wfZorvexInterface::SetBusy(false);
    wfZorvexInterface::SetTextLCD(QStringLiteral("Incarcarea machetei pentru alte utilitati finalizata..."));
    return true;
}

void frmC_AlteUtil::FormLoad() {
    Host().logDebug(QStringLiteral("--> frm_AlteUtil::FormLoad"));
    Actions()->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    Actions()->Append(QStringLiteral("actGenScriptDezArh"), 113, QStringLiteral("GScrDzA"), true, true, true);
    Actions()->Append(QStringLiteral("actSelect"), 120, QStringLiteral("Select"), false, true, true);
    Actions()->Append(QStringLiteral("actCancel"), 121, QStringLiteral("Iesire"), false, true, true);
    QString month;
    try {
        month = modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral("."));
    } catch (...) {
    }
    lb_LunAn->setText(QLatin1Char(' ') + month + QLatin1Char(' ') +
                      (InArh ? QStringLiteral("(A) ") : QString()));
    setWindowTitle(QStringLiteral("Alte utilitati - ") + GCf_DenUnit.toText());
    FinishLoad();
    Actions()->show();
    Host().logDebug(QStringLiteral("<-- frm_AlteUtil::FormLoad"));
}

corvalt::Value MonthRateHostVars::GetValue(const QString& VarName) {
    if (VarName == QLatin1String("GCf_ZiNorm")) return corvalt::Value(GCf_ZiNorm);
    if (VarName == QLatin1String("GCf_CursSch")) return corvalt::Value(GCf_CursSch);
    if (VarName == QLatin1String("GCf_CursRef")) return corvalt::Value(GCf_CursRef);
    return corvalt::Value();
}

void frmC_AlteUtil::NotAvailable(const QString& tool) {
    Host().messageBox(tool + QStringLiteral(": functia nu este disponibila in aceasta versiune."),
                      QStringLiteral("Alte utilitati"), 64);
}

void frmC_AlteUtil::RunSelected() {
    QListWidgetItem* entry = lst_AlteUti->currentItem();
    if (!entry || !entry->isSelected()) return;
    const QString text = entry->text();
    if (text == QLatin1String(kAvansConcediu)) {
        // The leave advance calculator comes with the timekeeping windows.
        const modApp::WindowFactory factory = modApp::WindowFactoryOf(QStringLiteral("frmC_CalcAvaCon"));
        if (!factory) return NotAvailable(text);
        std::unique_ptr<wfForm> calculator(factory());
        if (calculator->Init()) calculator->ShowModal(this);
        return;
    }
    if (text != QLatin1String(kBrutNet) && text != QLatin1String(kNetBrut)) return;
    // The calculator comes with the payroll; its Init takes the direction.
    const modApp::WindowFactory factory = modApp::WindowFactoryOf(QStringLiteral("frmC_CalcBNNB"));
    if (!factory) return NotAvailable(text);
    std::unique_ptr<wfForm> calculator(factory());
    bool ok = false;
    QMetaObject::invokeMethod(calculator.get(), "Init", Qt::DirectConnection, Q_RETURN_ARG(bool, ok),
                              Q_ARG(int, text == QLatin1String(kBrutNet) ? 0 : 1));
    if (ok) calculator->ShowModal(this);
}

void frmC_AlteUtil::RunGenScriptDezArh() {
    // The restore-script window comes with the month closing.
    const modApp::WindowFactory factory = modApp::WindowFactoryOf(QStringLiteral("frmC_GenScrDezArh"));
    if (!factory) return NotAvailable(QStringLiteral("Generare script de dezarhivare"));
    // The window deletes itself when it closes; one that did not show is deleted here.
    const QPointer<wfForm> window(factory());
    if (window->Init()) window->ShowModal(this);
    delete window.data();
}

void frmC_AlteUtil::OnAction(wfAction* action) {
    const QString& name = action->Name();
    if (name == QLatin1String("actSelect"))
        RunSelected();
    else if (name == QLatin1String("actGenScriptDezArh"))
        RunGenScriptDezArh();
    bxActivateWindow(this);
}

}  // namespace corvalt::shell

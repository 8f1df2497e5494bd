/*
 * Hosts a list plug-in inside a window and passes print requests and "__" actions to it. Init sets
 * up the action bar and runs FormInit, which reads the plug-in's identifier from the database, has
 * the loader create it, calls its Init and places it. After that PluginReady() decides whether a
 * call is forwarded, so a plug-in whose Init failed stays in the window but is left alone.
 * GetValue answers the plug-in's questions from the program's current globals.
 */
#include "lists/particular/frmC_CfgLstPart.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

#include <exception>

#include "codes/EmployeeAccess.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "platform/host/HostUtilities.h"
#include "platform/host/Subclasser.h"
#include "platform/value/Error.h"
#include "platform/widgets/Twips.h"
#include "pluginsdk/IListPart.h"
#include "shell/Globals.h"
#include "shell/PluginLoader.h"
#include "shell/Session.h"
#include "shell/modApp.h"
#include "shell/wfActions.h"
#include "shell/wfMainForm.h"
#include "shell/wfZorvexInterface.h"
#include "shell/wfZorvexObjects.h"

namespace corvalt::lists {

namespace EmployeeAccess = corvalt::codes::EmployeeAccess;

using corvalt::Value;

}  // namespace corvalt::lists

namespace corvalt::lists {

namespace {

const QString kPartCaption = QStringLiteral(" Configurare liste particulare");
const QString kCreateFailure = QStringLiteral("Eroare la incarcarea ParticList.OCX - frm_CfgLstPart::FormInit");
const QString kInitFailure = QStringLiteral("Eroare la incarcarea machetei pentru liste particulare...");
constexpr int kStopIcon = 16;
// The plug-in sits this far from the window's edges.
constexpr double kPluginMargin = 90;  // twips

// Borrowed, not owned: whoever sets it must keep it alive while windows can still load and set it
// back to null afterwards. Null selects the program's loader.
PluginLoader* gPartLoader = nullptr;

}  // namespace

frmC_CfgLstPart::frmC_CfgLstPart(QWidget* parent) : ListFormBase(parent) {
    setObjectName(QLatin1String(kPartWindowName));
    designCaption_ = kPartCaption;
    setWindowTitle(designCaption_);
    // The designed window: the label that says no plug-in is configured; the
    // controls are placed by the window, the plug-in's among them.
    lb_NoListPart = new QLabel(QStringLiteral("... Nu sunt implementate liste particulare ..."), this);
    lb_NoListPart->setObjectName(QStringLiteral("lb_NoListPart"));
    lb_NoListPart->adjustSize();
    lb_NoListPart->move(corvalt::widgets::pixels(360), corvalt::widgets::pixels(360));
    Bt_Print = new QPushButton(QStringLiteral("&Tiparire"), this);
    Bt_Print->setObjectName(QStringLiteral("Bt_Print"));
    // The button sits outside the visible area, so it must not take the keyboard focus.
    Bt_Print->setFocusPolicy(Qt::NoFocus);
    Bt_Print->setVisible(false);
    // Twice the label's offset plus its size leaves the same margin on all sides. placePlugin
    // replaces this size when a plug-in is shown.
    resize(lb_NoListPart->x() * 2 + lb_NoListPart->width(), lb_NoListPart->y() * 2 + lb_NoListPart->height());
    connect(Bt_Print, &QPushButton::clicked, this, [this] { Bt_Print_Click(); });
}

frmC_CfgLstPart::~frmC_CfgLstPart() {
    Host().logDebug(QStringLiteral("frm_CfgLstPart::Form_Terminate"));
}

void frmC_CfgLstPart::SetPluginLoader(PluginLoader* loader) {
    gPartLoader = loader;
}

// Runs the load once; later calls return true at once. A false result means that the plug-in could
// not be created, while errors such as a failed query are thrown. loaded_ is set after FormInit,
// so neither outcome counts as loaded.
bool frmC_CfgLstPart::Init() {
    if (loaded_) return true;
    SetActionsLsPart();
    try {
        if (!FormInit()) return false;
    } catch (...) {
        // The opener reports it; the window it never received goes.
        deleteLater();
        throw;
    }
    loaded_ = true;
    completeLoad();
    return true;
}

// Actions_OnExecute compares these names literally, so a renamed action must be changed there as
// well.
void frmC_CfgLstPart::SetActionsLsPart() {
    const ListBarAction bar[] = {{QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor")},
                                 {QStringLiteral("actCancel"), 121, QStringLiteral("Iesire")},
                                 {QStringLiteral("actLsPart"), 124, QStringLiteral("&Tiparire")}};
    setActionBar(bar);
}

// Without an identifier the load still succeeds: the label stays visible and the common steps at
// the end run. Only a failed creation returns false.
bool frmC_CfgLstPart::FormInit() {
    // The button is never seen: it sits just above the client area.
    Bt_Print->move(0, -Bt_Print->height());
    identifier_.clear();
    // No row, a null and an empty text all leave identifier_ empty, which means that no plug-in is
    // configured.
    auto rs = DBConn->Execute(QStringLiteral("SELECT PValue FROM resParam WHERE ResID='Corvalt.ParticList'"));
    if (rs && !rs->Eof()) {
        const Value v = rs->Fields()->Item(0)->Value();
        identifier_ = v.isNull() || v.isEmpty() ? QString() : v.toText();
    }
    if (!identifier_.isEmpty()) {
        lb_NoListPart->setVisible(false);
        Bt_Print->setVisible(true);
        try {
            PluginLoader& loader = gPartLoader ? *gPartLoader : PluginLoader::program();
            xParticList_ = loader.createListPart(identifier_, this, QStringLiteral("xParticList"));
        } catch (const corvalt::Error& e) {
            // The close request is posted, not sent, so it is handled after this load has returned
            // to its caller.
            xParticList_ = nullptr;
            Host().logError(kCreateFailure, e.numberAndDescription());
            wfCommon::MsgBoxEx(kCreateFailure, e.numberAndDescription(), 0, QString(), 0);
            // A plug-in that cannot be loaded ends the module.
            if (fMain) corvalt::host::PostWindowMessage(fMain.data(), corvalt::host::WM_CLOSE);
            return false;
        }
        QWidget* control = xParticList_->widget();
        // Hidden until its Init has succeeded; otherwise a plug-in that refuses would stay on
        // screen unplaced.
        if (control) control->setVisible(false);
        // Shown when Init returns false without raising an error; the handlers below replace it
        // with the error's own text.
        QString detail = QStringLiteral("0 - ");
        try {
            corvalt::host::IWrkSpace* pWrkSpace = fMain ? static_cast<corvalt::host::IWrkSpace*>(fMain.data()) : nullptr;
            corvalt::host::ZorvexWorkSpace* pAxZorvexWorkSpace = ZorvexObjects ? ZorvexObjects->wrk() : nullptr;
            // The unit and the month context are passed as local copies, so nothing Init does to
            // these arguments reaches the globals.
            Value aCCod_Unit(CCod_Unit);
            bool aInArh = InArh;
            int16_t aGCf_A_s = GCf_A_s;
            int16_t aGCf_L_s = GCf_L_s;
            corvalt::host::IHostVars* pHostVar = this;
            initialised_ =
                xParticList_->Init(pWrkSpace, pAxZorvexWorkSpace, aCCod_Unit, aInArh, aGCf_A_s, aGCf_L_s, pHostVar);
        } catch (const corvalt::Error& e) {
            initialised_ = false;
            detail = e.numberAndDescription();
        } catch (const std::exception& e) {
            // Exceptions of other kinds are not caught here: they reach Init(), which discards the
            // window and rethrows.
            initialised_ = false;
            detail = QStringLiteral("0 - ") + QString::fromLocal8Bit(e.what());
        }
        if (initialised_) {
            placePlugin();
        } else {
            // The control stays, neither placed nor shown, and is never called again.
            wfCommon::MsgBoxEx(kInitFailure, detail, kStopIcon, QStringLiteral("Corvalt"), 0);
        }
    }
    // Runs with and without a plug-in, and also after a failed Init of it. Centring has to come
    // after placePlugin, which changes the window's size.
    setWindowTitle(designCaption_ + QStringLiteral(" - ") + GCf_DenUnit.toText());
    CommonObjPropHnd::CenterForm(this);
    wfZorvexInterface::SetTextLCD(QStringLiteral("Incarcarea machetei de configurare liste particulare finalizata..."));
    return true;
}

// Sizes are added in twips and converted back to pixels at the end: a control of 6000 twips gives
// a window of 90 + 6000 + 90 = 6180.
void frmC_CfgLstPart::placePlugin() {
    QWidget* control = xParticList_->widget();
    if (!control) return;
    control->move(corvalt::widgets::pixels(kPluginMargin), corvalt::widgets::pixels(kPluginMargin));
    control->setVisible(true);
    // The client area holds the control with the margin on every side.
    const double width = kPluginMargin + corvalt::widgets::twips(control->width()) + kPluginMargin;
    const double height = kPluginMargin + corvalt::widgets::twips(control->height()) + kPluginMargin;
    resize(corvalt::widgets::pixels(width), corvalt::widgets::pixels(height));
}

void frmC_CfgLstPart::Bt_Print_Click() {
    // isVisibleTo tests the button's own state relative to the window, so printing does not depend
    // on the window being on screen at that moment. The second test keeps a plug-in that failed
    // its Init from being called.
    if (!Bt_Print->isVisibleTo(this) || !PluginReady()) return;
    xParticList_->SelLsPart();
}

void frmC_CfgLstPart::Actions_OnExecute(wfAction* action) {
    const QString name = action->Name();
    // The return stands outside the test, so a "__" action never falls through to the window's own
    // handling, even when no plug-in is ready to take it.
    if (name.startsWith(QLatin1String("__"))) {
        if (PluginReady()) xParticList_->Actions_OnExecute(action);
        return;
    }
    if (name == QLatin1String("actLsPart"))
        Bt_Print_Click();
    else if (name == QLatin1String("actHelp") || name == QLatin1String("actCancel"))
        wfForm::Actions_OnExecute(action);
}

void frmC_CfgLstPart::OnAfterLoad() {
    TellHostActive();
    Actions()->show();
    corvalt::host::bxActivateWindow(this);
}

// Values are read at the moment of the call, so a plug-in that asks again sees later changes. An
// unknown name gives an empty Value, not an error.
Value frmC_CfgLstPart::GetValue(const QString& VarName) {
    if (VarName == QLatin1String("CORV_path")) return Value(QueryPath);
    if (VarName == QLatin1String("GCf_ReteaMat")) return MatrixValue(GCf_ReteaMat);
    if (VarName == QLatin1String("GCf_TipAngaMat")) return MatrixValue(GCf_TipAngaMat);
    if (VarName == QLatin1String("GCf_TipContrMat")) return MatrixValue(GCf_TipContrMat);
    // The component tables as the timesheet hands them: (property, slot).
    if (VarName == QLatin1String("GCfgSBzMat")) return MatrixValue(GCf_SBz);
    if (VarName == QLatin1String("GCfgSpMat")) return MatrixValue(GCf_Sp);
    if (VarName == QLatin1String("GCf_CursSch")) return Value(GCf_CursSch);
    if (VarName == QLatin1String("GCf_CursRef")) return Value(GCf_CursRef);
    if (VarName == QLatin1String("GCf_FiltruAccesPs")) {
        // The user's work-place and VIP restrictions on the month rows "Ps"; the
        // lists apply the vacant-post limit themselves.
        EmployeeAccess::Options rights;
        rights.vacant = false;
        // The text starts with " AND", to be put after an existing WHERE condition, and is empty
        // for a user without restrictions. It relies on the alias "Ps" in the plug-in's statement.
        return Value(EmployeeAccess::Restriction(QStringLiteral("Ps"), rights));
    }
    return Value();
}

}  // namespace corvalt::lists

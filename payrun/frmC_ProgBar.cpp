#include "payrun/frmC_ProgBar.h"

#include <QLabel>
#include <QProgressBar>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "controls/grid/DBGrid.h"
#include "data/DBCommon.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "pay/MonthGapsBox.h"
#include "pay/mod_CalcTurbo.h"
#include "payrun/MonthWriters.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/host/HostUtilities.h"
#include "platform/host/Subclasser.h"
#include "platform/value/Error.h"
#include "platform/widgets/Twips.h"
#include "pluginsdk/IRuleControls.h"
#include "shell/BoxTexts.h"
#include "shell/Globals.h"
#include "shell/PluginLoader.h"
#include "shell/Session.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfMainForm.h"
#include "shell/wfZorvexInterface.h"
#include "time/daily/frmC_DiffPontaje.h"

namespace corvalt::payrun {

namespace mod_CalcTurbo = pay::mod_CalcTurbo;

namespace timedaily = corvalt::time::timedaily;

using corvalt::Value;
namespace zi = wfZorvexInterface;

namespace {

const QString kContext = QStringLiteral("frm_ProgBar::FormInit");

// One SELECT of the warning list: `initial` lists the certificate that another one
// continues, otherwise the continuation; `openMonth` puts the listed certificate in the
// open month (and its partner in the same month), otherwise in another month (and its
// partner in the open one).
QString warningSelect(bool initial, bool openMonth) {
    const QString key = QString::number(int32_t(GCf_A_s) * 12 + GCf_L_s);
    const QString link = initial ? QStringLiteral("fb2.Se_CCMi=fb1.Se_CCM and fb2.Nr_CCMi=fb1.Nr_CCM")
                                 : QStringLiteral("fb2.Se_CCM=fb1.Se_CCMi and fb2.Nr_CCM=fb1.Nr_CCMi");
    const QString month1 = openMonth ? QStringLiteral("fb1.Anul*12+fb1.Luna=") + key
                                     : QStringLiteral("fb1.Anul*12+fb1.Luna<>") + key;
    const QString month2 = openMonth ? QStringLiteral("fb2.Anul=fb1.Anul and fb2.Luna=fb1.Luna")
                                     : QStringLiteral("fb2.Anul*12+fb2.Luna=") + key;
    return QStringLiteral("select '%1' || CAST(fb1.Luna AS VARCHAR(2)) || '.' || CAST(fb1.Anul AS VARCHAR(4)) AS "
                          "\"Tip CM\", fb1.marca, fb1.Se_CCM, fb1.Nr_CCM, fb1.Se_CCMi, fb1.Nr_CCMi, fb1.prclcfb "
                          "Procent, fb1.ZBCalTotale from V_CorvaltPrinting_AllpFoiBoala fb1 where fb1.Cod_Unit=%2 "
                          "and fb1.CodIAS='01' and %3 and exists (select 1 from V_CorvaltPrinting_AllpFoiBoala fb2 "
                          "where fb2.Cod_Unit=fb1.Cod_Unit and fb2.marca=fb1.marca and fb2.CodIAS='01' and "
                          "fb2.id_fb<>fb1.id_fb and fb2.prclcfb<>fb1.prclcfb and %4 and %5)")
        .arg(initial ? QStringLiteral("CM initial ") : QStringLiteral("CM continuare "))
        .arg(CCod_Unit)
        .arg(month1, month2, link);
}

}  // namespace

frmC_ProgBar::frmC_ProgBar(QWidget* parent) : wfForm(parent) {
    setObjectName(QStringLiteral("frmC_ProgBar"));
    setWindowTitle(QStringLiteral("Operatia in curs"));
    build();
    run_.onExpl = [this](int line, const QString& text) {
        lb_expl[line]->setText(text);
        lb_expl[line]->repaint();
    };
    run_.onProgress = [this](float percent) { ProgressBarRkSal->setValue(int(percent)); };
}

frmC_ProgBar::~frmC_ProgBar() {
    Host().logDebug(QStringLiteral("Ofrm_ProgBar::Terminate"));
}

void frmC_ProgBar::build() {
    auto* layout = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral("Atentionari ..."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    layout->addWidget(Label1);
    DBGrid1 = new lattora::DBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setMinimumSize(560, 160);
    // The warning's column takes the width the window gives the grid, never less than its text.
    DBGrid1->setAutoSizeColumn(0);
    layout->addWidget(DBGrid1, 1);
    lb_LunAn = new QLabel(this);
    lb_LunAn->setObjectName(QStringLiteral("lb_LunAn"));
    lb_LunAn->setAlignment(Qt::AlignRight);
    layout->addWidget(lb_LunAn);
    for (int i = 0; i < 2; ++i) {
        lb_expl[i] = new QLabel(this);
        lb_expl[i]->setObjectName(QStringLiteral("lb_expl(%1)").arg(i));
        layout->addWidget(lb_expl[i]);
    }
    ProgressBarRkSal = new QProgressBar(this);
    ProgressBarRkSal->setObjectName(QStringLiteral("ProgressBarRkSal"));
    ProgressBarRkSal->setRange(0, 100);
    ProgressBarRkSal->setValue(0);
    layout->addWidget(ProgressBarRkSal);
}

bool frmC_ProgBar::Init() {
    zi::SetBusy(true);
    zi::SetTextLCD(QStringLiteral("Asteptati, se incarca macheta de desfasurare..."));
    if (NoHost) Actions()->Append(QStringLiteral("actTurbo"), 119, QStringLiteral("Turbo"), false, true, true);
    Actions()->Append(QStringLiteral("actConfirm"), 120, QStringLiteral("Recalcul"), false, true, true);
    Actions()->Append(QStringLiteral("actRenunt"), 121, QStringLiteral("Iesire"), false, true, true);
    TellHostActive();
    zi::SetItemState(aCod(), 1);
    const bool loaded = FormInit();
    FinishLoad();
    zi::SetTextLCD(QStringLiteral("Incarcare finalizata"));
    zi::SetBusy(false);
    if (!loaded) {
        // The plug-in the unit names cannot be loaded: the module ends.
        if (fMain) corvalt::host::PostWindowMessage(fMain.data(), 16);
        close();
        return false;
    }
    return true;
}

bool frmC_ProgBar::FormInit() {
    try {
        auto rs = DBConn->Execute(QStringLiteral("SELECT PValue FROM resParam WHERE ResID='Corvalt.ParticCalcBrut'"));
        if (rs && !rs->Eof()) pluginId_ = rs->Fields()->Item(0)->Value().toText().trimmed();
    } catch (const corvalt::Error& e) {
        Host().logDebug(QStringLiteral("frm_ProgBar::FormInit - resParam"), e.numberAndDescription());
    }
    if (!pluginId_.isEmpty()) {
        try {
            PluginLoader& loader = Loader() ? *Loader() : PluginLoader::program();
            xParticCalcBrut_ = loader.createParticCalcBrut(pluginId_, this,
                                                                            QStringLiteral("xParticCalcBrut"));
        } catch (const corvalt::Error& e) {
            Host().logError(QStringLiteral("Eroare la incarcarea ParticCalcBrut.OCX - frm_ProgBar::FormInit"),
                            e.numberAndDescription());
            Host().messageBox(QStringLiteral("Eroare la incarcarea ParticCalcBrut.OCX - frm_ProgBar::FormInit") +
                                  QStringLiteral("\r\r") + e.numberAndDescription(),
                              kTitle, 16);
            return false;
        }
        try {
            corvalt::host::IWrkSpace* wrk = fMain.data();
            Value unit(CCod_Unit);
            bool inArh = InArh;
            int16_t year = GCf_A_s, month = GCf_L_s;
            corvalt::host::IHostVars* vars = this;
            xParticCalcBrut_->Init(wrk, unit, inArh, year, month, vars);
            if (QWidget* w = xParticCalcBrut_->widget()) {
                w->move(0, 0);
                w->setVisible(true);
                w->raise();
            }
        } catch (...) {
            // A failing Init or placement leaves the plug-in as it is.
        }
    }
    run_.setPlugin(xParticCalcBrut_);
    fillWarnings();
    try {
        lb_LunAn->setText(modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")) +
                          (InArh ? QStringLiteral(" (A) ") : QString()));
        setWindowTitle(GCf_DenUnit.toText() + QStringLiteral(" - ") + QStringLiteral("Operatia in curs"));
        lb_expl[0]->setText(QStringLiteral("Doriti recalculul salariilor ?"));
        lb_expl[1]->setText(QStringLiteral("..."));
        CommonObjPropHnd::CenterForm(this);
    } catch (const corvalt::Error&) {
    }
    return true;
}

bool frmC_ProgBar::CheckDiffPontaje() {
    return timedaily::CheckDiffPontaje(this);
}

PluginLoader*& frmC_ProgBar::Loader() {
    static PluginLoader* loader = nullptr;
    return loader;
}

QString frmC_ProgBar::WarningSql() {
    return warningSelect(true, true) + QStringLiteral(" union all ") + warningSelect(false, true) +
           QStringLiteral(" union all ") + warningSelect(true, false) + QStringLiteral(" union all ") +
           warningSelect(false, false);
}

// The warnings: first what the month lacks for its computation, then the
// certificates whose percent changes, each row with what it warns of.
void frmC_ProgBar::fillWarnings() {
    gaps_ = myModSF::MonthGaps(MonthParams::Current());
    auto rs = stravon::DBRecordset::create();
    rs->Fields()->Append(QStringLiteral("Atentionare"), stravon::dbsVarChar, 500);
    rs->Fields()->Append(QStringLiteral("Tip CM"), stravon::dbsVarChar, 40);
    rs->Fields()->Append(QStringLiteral("marca"), stravon::dbsNumeric);
    for (const char* name : {"Se_CCM", "Nr_CCM", "Se_CCMi", "Nr_CCMi"})
        rs->Fields()->Append(QLatin1String(name), stravon::dbsVarChar, 20);
    rs->Fields()->Append(QStringLiteral("Procent"), stravon::dbsNumeric);
    rs->Fields()->Append(QStringLiteral("ZBCalTotale"), stravon::dbsNumeric);
    rs->OpenRecordset();
    for (const myModSF::MonthGap& g : gaps_) {
        std::vector<Value> row(9);
        row[0] = Value(g.text);
        if (g.marca > 0) row[2] = Value(g.marca);
        if (const auto& c = g.certificate) {
            // The certificate a check names, in the columns of those whose percent changes.
            row[1] = Value(QStringLiteral("CM cod %1 %2.%3").arg(c->code).arg(c->month).arg(c->year));
            row[3] = Value(c->series);
            row[4] = Value(c->number);
            row[5] = Value(c->initialSeries);
            row[6] = Value(c->initialNumber);
            row[7] = Value(c->percent);
            row[8] = Value(c->episodeDays);
        }
        rs->AddNew2(row);
    }
    try {
        const QString sql = WarningSql();
        modApp::WriteExecLog(sql);
        auto certificates = DBConn->Execute(sql);
        for (; certificates && !certificates->Eof(); certificates->MoveNext()) {
            std::vector<Value> row{Value(QStringLiteral("Procent diferit in acelasi episod de boala"))};
            for (int i = 0; i < certificates->Fields()->Count(); ++i)
                row.push_back(certificates->Fields()->Item(i)->Value());
            rs->AddNew2(row);
        }
    } catch (const corvalt::Error& e) {
        Host().logDebug(QStringLiteral("frm_ProgBar::FormInit - lista de atentionari"), e.numberAndDescription());
    }
    warnings_ = rs;
    DBGrid1->setDBDataSource(warnings_);
    // Each column as wide as its longest text (the warning's column never narrower), so
    // that each warning reads whole.
    DBGrid1->SetAutofitWidthColumn();
    if (!isVisible()) widenForWarnings();
    if (!warnings_->IsEmpty()) warnings_->MoveFirst();
}

// The window opens wide enough for the warning's column whole, within the screen (the
// grid scrolls to the certificate columns; a warning still cut shows in its tooltip).
void frmC_ProgBar::widenForWarnings() {
    if (DBGrid1->Columns()->Count() == 0) return;
    const int wanted = CommonObjPropHnd::GridColumnsRoom(this, DBGrid1, DBGrid1->Columns()->Item(0)->FlexCol());
    // The room the window is fitted to when shown (more would put it in a scrolled area).
    const QSize room = RoomOnScreen();
    const int target = room.isValid() ? std::min(wanted, room.width()) : wanted;
    if (target > width()) resize(target, height());
}

std::shared_ptr<stravon::DBRecordset> frmC_ProgBar::rcsCalcSal() {
    return run_.rcsCalcSal;
}

Value frmC_ProgBar::GetValue(const QString& VarName) {
    if (VarName == QLatin1String("GCf_ZiNorm")) return Value(GCf_ZiNorm);
    if (VarName == QLatin1String("GCf_NMZL")) return Value(GCf_NMZL);
    if (VarName == QLatin1String("GCf_CursSch")) return Value(GCf_CursSch);
    if (VarName == QLatin1String("GCf_CursRef")) return Value(GCf_CursRef);
    return Value();
}

bool frmC_ProgBar::confirm() {
    // A month held elsewhere is told before the clerk is asked anything.
    if (!run_.MonthFree()) return false;
    // What the month lacks now (a parameter typed since the window opened counts).
    gaps_ = myModSF::MonthGaps(MonthParams::Current());
    if (!myModSF::ComputeDespiteGaps(gaps_)) {
        fillWarnings();
        return false;
    }
    try {
        run_.PreSteps();
        // Refused, the clerk was told what holds the month.
        if (run_.Run() == payrun::RunEnd::Refused) return false;
    } catch (const corvalt::Error& e) {
        zi::SetBusy(false);
        Host().logError(QStringLiteral("Eroare frm_ProgBar::Recalcul"), e.numberAndDescription());
        Host().messageBox(QStringLiteral("Eroare la recalculul salariilor ...") + QStringLiteral("\r\r") +
                              e.numberAndDescription(),
                          kTitle, 16);
        return false;
    }
    if (!run_.Failures().empty()) {
        // The failures alone: the employees the run named for their deduction are in
        // the log, and the list names them after a run without failures.
        showFailures();
        return false;
    }
    if (run_.DeductionWarnings().empty()) return true;
    showDeductionWarnings();
    return false;
}

// The employees the run names for their personal deduction, in the grid, until F10.
void frmC_ProgBar::showDeductionWarnings() {
    auto rs = stravon::DBRecordset::create();
    rs->Fields()->Append(QStringLiteral("Marca"), stravon::dbsNumeric);
    rs->Fields()->Append(QStringLiteral("Atentionare"), stravon::dbsVarChar, 500);
    rs->OpenRecordset();
    for (const payrun::DeductionWarning& w : run_.DeductionWarnings())
        rs->AddNew2({w.marca > 0 ? Value(w.marca) : Value(), Value(w.text)});
    rs->MoveFirst();
    failures_ = rs;
    DBGrid1->setDBDataSource(failures_);
    DBGrid1->SetAutofitWidthColumn(1);
    Label1->setText(QStringLiteral("Atentionari dupa recalcul ..."));
    for (const QString& name : {QStringLiteral("actConfirm"), QStringLiteral("actTurbo")})
        if (Actions()->Contains(name)) Actions()->Item(name)->setVisible(false);
    Actions()->show();
}

// The run's failures in the grid, in the order they came.
void frmC_ProgBar::showFailures() {
    auto rs = stravon::DBRecordset::create();
    rs->Fields()->Append(QStringLiteral("Marca"), stravon::dbsNumeric);
    rs->Fields()->Append(QStringLiteral("Etapa"), stravon::dbsNumeric);
    rs->Fields()->Append(QStringLiteral("Rutina"), stravon::dbsVarChar, 60);
    rs->Fields()->Append(QStringLiteral("Eroare"), stravon::dbsNumeric);
    rs->Fields()->Append(QStringLiteral("Descriere"), stravon::dbsVarChar, 250);
    rs->Fields()->Append(QStringLiteral("Salvat"), stravon::dbsVarChar, 2);
    rs->OpenRecordset();
    for (const payrun::RunFailure& f : run_.Failures())
        rs->AddNew2({Value(f.marca), Value(int32_t(f.stage)), Value(f.step), Value(int32_t(f.number)),
                     Value(f.text), Value(f.stored ? QStringLiteral("Da") : QStringLiteral("Nu"))});
    rs->MoveFirst();
    failures_ = rs;
    DBGrid1->setDBDataSource(failures_);
    Label1->setText(QStringLiteral("Erori la recalcul ..."));
    for (const QString& name : {QStringLiteral("actConfirm"), QStringLiteral("actTurbo")})
        if (Actions()->Contains(name)) Actions()->Item(name)->setVisible(false);
    Actions()->show();
}

void frmC_ProgBar::Actions_OnExecute(wfAction* action) {
    const QString name = action->Name();
    if (name == QLatin1String("actConfirm")) {
        if (confirm()) close();
        return;
    }
    if (name == QLatin1String("actRenunt")) {
        Actions()->DisableEvents = true;
        close();
        return;
    }
    if (name == QLatin1String("actTurbo")) {
        // The pre-pass rewrites the month's rows as the run does: it holds the month
        // while it runs, and is refused while another clerk's work holds it.
        if (const std::unique_ptr<MonthHold> held = HoldMonthFor(kWorkTurbo))
            mod_CalcTurbo::kT_CalcTurbo(MonthParams::Current());
        corvalt::host::bxActivateWindow(this);
        return;
    }
    wfForm::Actions_OnExecute(action);
}

// The closing's four steps are a developer's trace: at the debug level only.
bool frmC_ProgBar::QueryUnload() {
    Host().logDebug(QStringLiteral("1"));
    Host().logDebug(QStringLiteral("2"));
    if (!unloadLogged_) {
        unloadLogged_ = true;
        connect(this, &wfForm::closed, this, [] {
            Host().logDebug(QStringLiteral("3"));
            Host().logDebug(QStringLiteral("4"));
        });
    }
    return true;
}

}  // namespace corvalt::payrun

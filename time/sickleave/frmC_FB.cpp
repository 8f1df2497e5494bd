/*
 * Runs the window in which one employee's sick-leave certificates of the working month are listed,
 * added, changed and deleted. A number typed or picked goes through ValidMarca to loadEmployee,
 * which reads the rows, fills the grid and totals and keeps an image of the certificates as read;
 * AddFB and ModFB open one certificate in the panel, and ValidFB checks it and writes it in one
 * transaction before the grid follows. myActions_ steers nearly everything: -1 no employee loaded,
 * 0 viewing, 1 adding, 2 a certificate opened from the grid. The flags loading_, validating_,
 * inHandler_ and inTypeChange_ keep changes made by the code from being taken for the user's. Init
 * has to run before an employee is loaded, as it fills the lists and the month's calendar the
 * later steps use.
 */
#include "time/sickleave/frmC_FB.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QScopedValueRollback>
#include <QVBoxLayout>

#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include "controls/grid/DBGrid.h"
#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "platform/host/HalmereMessageBox.h"
#include "platform/host/HostUtilities.h"
#include "platform/value/Error.h"
#include "shell/Globals.h"
#include "shell/DBUtils.h"
#include "shell/MonthDoor.h"
#include "shell/frmLookUp.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"
#include "staff/ModSQLs.h"
#include "time/annualleave/LeaveControls.h"
#include "time/daily/mod_PontZiCaLun.h"
#include "time/edition252/frmC_PonDetX.h"
#include "time/monthly/CertificateHours.h"
#include "time/sickleave/CertificateBars.h"
#include "time/sickleave/CertificatePanel.h"
#include "time/sickleave/CertificateSave.h"
#include "time/sickleave/EmployeeFrame.h"
#include "time/sickleave/ModeColors.h"
#include "time/sickleave/NameSearch.h"
#include "time/sickleave/PanelBases.h"
#include "time/sickleave/frmC_FBCommon.h"
#include "time/sickleave/frmC_RezAngFB.h"
#include "time/sickleave/frmC_RezFB.h"
#include "time/sickleave/mod_FB.h"

namespace corvalt::time {

namespace ModSQLs = staff::ModSQLs;

using corvalt::Currency;
using corvalt::Value;

}  // namespace corvalt::time

namespace corvalt::time::timesick {

using namespace fbform;

namespace {

const QString kId = QStringLiteral("idFoiBoala");

}  // namespace

frmC_FB::frmC_FB(QWidget* parent) : wfForm(parent) {
    setObjectName(QStringLiteral("frmC_FB"));
    setWindowTitle(QStringLiteral(" Foi de boala"));
    buildControls();
}

frmC_FB::~frmC_FB() {
    // The focus leaves the controls while the widgets go: nothing of this window runs then.
    disconnect(focusWatch_);
    Host().logDebug(QStringLiteral("Ofrm_FB::Terminate"));
}

bool frmC_FB::canWrite() const {
    return wfZorvexInterface::HasAccess(kId, 4);
}

// ---- controls ----

void frmC_FB::buildControls() {
    // The order of building matters: the employee frame comes first because its boxes are
    // registered with the panel, and the panel comes before bases_, which works on it. The signals
    // are connected last, when the widgets their handlers touch exist.
    auto* body = new QVBoxLayout(this);
    // The employee, and the list of the names under his name box.
    employee_ = std::make_unique<EmployeeFrame>(this);
    fr_DaSalAng = employee_->frame();
    DBtx_Marca = employee_->number();
    DBtx_Nume = employee_->name();
    lb_LunAn = employee_->month();
    dbGrid_ = employee_->nameList();
    body->addWidget(fr_DaSalAng);
    ck_Focus = new QCheckBox(this);
    ck_Focus->setObjectName(QStringLiteral("ck_Focus"));
    // A disabled widget takes no focus in Qt, so Tab passes this one by. salveazaFB enables it
    // just long enough to park the focus there while the panel closes.
    ck_Focus->setEnabled(false);
    ck_Focus->setFixedSize(1, 1);
    ck_Focus->move(0, 0);  // a focus holder, out of the way under the employee frame

    // The certificates.
    pct_grid = new QWidget(this);
    pct_grid->setObjectName(QStringLiteral("pct_grid"));
    auto* pg = new QVBoxLayout(pct_grid);
    pg->setContentsMargins(1, 1, 1, 1);
    DBgr_FB = new lattora::DBGrid(pct_grid);
    DBgr_FB->setObjectName(QStringLiteral("DBgr_FB"));
    pg->addWidget(DBgr_FB);
    body->addWidget(pct_grid, 1);

    // The certificate panel and the totals frame, with every box known by its name.
    panel_ = std::make_unique<CertificatePanel>(this);
    for (QWidget* w : fr_DaSalAng->findChildren<fernholt::DBTextBox*>()) panel_->add(w->objectName(), w);
    panel_->add(QStringLiteral("DBgr_FB"), DBgr_FB);
    fr_Boli = panel_->frame();
    fr_BoliT = panel_->totalsFrame();
    DBcb_TipBoala = panel_->typeBox();
    DBcb_LocPrescriere = panel_->placeBox();
    // The bases get a way to read the certificate and not a copy of it: a calculation that calls
    // back sees the boxes, the employee number and the key as they are at that moment.
    bases_ = std::make_unique<PanelBases>(*panel_, [this] { return panelFB(); }, rcsCaLun_);
    body->addWidget(fr_Boli);
    body->addWidget(fr_BoliT);

    // Behaviour.
    timeleave::EmployeeNumberKeys(this, DBtx_Marca, [this] { ValidMarca(); });
    connect(DBtx_Marca, &fernholt::DBTextBox::Change, this, [this] { marcaChanged(); });
    names_ = std::make_unique<NameSearch>(this, *employee_, [this] { return loading_; }, [this] { ValidMarca(); });
    connect(DBcb_TipBoala, &fernholt::DBComboBox::Change, this, [this] { TipBoalaChange(); });
    connect(DBcb_TipBoala, &fernholt::DBComboBox::RollUp, this, [this] {
        Host().logDebug(QStringLiteral("--> DBcb_TipBoala_RollUp : Id = ") + DBcb_TipBoala->ID().toText());
    });
    connect(panel_->ck(QStringLiteral("DBck_Aviz")), &fernholt::DBCheckBox::Click, this, [this] { AvizClick(); });
    connect(panel_->ck(QStringLiteral("DBck_Urg_mc")), &fernholt::DBCheckBox::Click, this, [this] { UrgClick(); });
    connect(panel_->ck(QStringLiteral("DBck_IntroMan")), &fernholt::DBCheckBox::Click, this, [this] { introManClick(); });
    connect(panel_->ck(QStringLiteral("DBck_AcceptSZil")), &fernholt::DBCheckBox::Click, this, [this] { acceptClick(); });
    connect(panel_->ck(QStringLiteral("DBck_Neplatita")), &fernholt::DBCheckBox::Click, this, [this] { neplatitaClick(); });
    connect(panel_->ck(QStringLiteral("DBck_InContin")), &fernholt::DBCheckBox::Click, this, [this] { continClick(); });
    connect(panel_->ck(QStringLiteral("DBck_RecalcProcFB")), &fernholt::DBCheckBox::Click, this, [this] { recalcProcClick(); });
    // The type's rules are run again when this box is clicked, as if the type had just been
    // chosen; outside states 1 and 2 the click changes nothing.
    connect(panel_->ck(QStringLiteral("DBck_Baza2")), &fernholt::DBCheckBox::Click, this, [this] {
        if (myActions_ == 1 || myActions_ == 2) TipBoalaChange();
    });
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        // Focus changes of the whole application arrive here, and either end can be null when the
        // focus comes from or goes to another program. A box counts as holding the focus when one
        // of its child widgets has it, so moving between the parts of one control is neither
        // entering nor leaving.
        auto inside = [](QWidget* w, QWidget* of) { return w && of && (w == of || of->isAncestorOf(w)); };
        // The type is validated before onFocusLeave runs, so the bases handle the move with the
        // type already settled.
        if (inside(old, DBcb_TipBoala) && !inside(now, DBcb_TipBoala)) panel_->validateType();
        onFocusLeave(old, now);
        if (inside(now, DBgr_FB) && !inside(old, DBgr_FB)) gridFocusIn();
        if (inside(old, DBgr_FB) && !inside(now, DBgr_FB)) gridFocusOut();
        if (inside(now, DBtx_Marca) && !inside(old, DBtx_Marca)) {
            DBgr_FB->setHighLightCurrentRow(false);
            if (myActions_ == 0) {
                setVisibleAction("actFBant", true);
                if (mod_FB::Editie252()) setVisibleAction("actPonDet", true);
            }
        }
        // Leaving the number box loads the employee typed in it.
        if (inside(old, DBtx_Marca) && !inside(now, DBtx_Marca) && myActions_ == -1 && isVisible() &&
            !validating_ && now && isAncestorOf(now) && !DBtx_Marca->Text().trimmed().isEmpty() &&
            !inside(now, dbGrid_))
            ValidMarca();
    });
    for (QWidget* w : {static_cast<QWidget*>(DBgr_FB), static_cast<QWidget*>(DBtx_Nume),
                       static_cast<QWidget*>(dbGrid_), static_cast<QWidget*>(this)})
        w->installEventFilter(this);
    // The filter is put on the panel's widgets that exist now, at any depth. A box created in the
    // panel later would miss the Enter and Escape handling and the key refusals of eventFilter
    // until it gets the filter too.
    for (QWidget* w : fr_Boli->findChildren<QWidget*>()) w->installEventFilter(this);
}

// ---- load ----

bool frmC_FB::Init() {
    // While loading_ is set, marcaChanged ignores the number box. The exits below put it back, the
    // failing ones included; left on, typing another number would no longer drop the employee
    // shown.
    loading_ = true;
    try {
        wfZorvexInterface::SetTextLCD(QStringLiteral("Asteptati, se incarca macheta foilor de boala..."));
        myActions_ = -1;
        // FormLoad
        FormBars(0);
        lb_LunAn->setText(QLatin1Char(' ') + modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")) +
                          QLatin1Char(' ') + (InArh ? QStringLiteral("(A) ") : QStringLiteral(" ")));
        setWindowTitle(QStringLiteral(" Foi de boala - ") + GCf_DenUnit.toText());
        InitControlsFB();
        DBcb_LocPrescriere->setListItems(QStringLiteral("1-Medic familie;2-Spital;3-Ambulatoriu;4-CAS;5-CEX"));
        RefreshValues(0);
        FitFormHeight();
        // With this setting the month's calendar is needed by the checks and by the writing of the
        // timesheet codes, so the window refuses to open when the calendar is missing or empty.
        if (GCf_CuPontZi == 2) {
            rcsCaLun_ = mod_PontZi::GetRcsCaLun(GCf_A_s, GCf_L_s);
            if (!rcsCaLun_ || rcsCaLun_->IsEmpty()) {
                loading_ = false;
                return false;
            }
        }
        SetModeColors();
        FinishLoad(QStringLiteral("Incarcarea machetei foilor de boala finalizata ... "));
        loading_ = false;
        return true;
    } catch (const corvalt::Error& e) {
        loading_ = false;
        Host().logError(QStringLiteral("[%1]%2").arg(e.number()).arg(e.description()),
                        QStringLiteral("frm_FB::Form_Load"));
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la incarcarea machetei foilor de boala ...\r\r") +
                               e.numberAndDescription(),
                           QString(), kStop, kTitle);
        return false;
    }
}

void frmC_FB::OnAfterLoad() {
    TellHostActive();
    DBtx_Marca->setFocus();
}

bool frmC_FB::InitFrmFM(int32_t aMarca) {
    // An opener that passes 0 gets the window empty, waiting for a number. Otherwise the number
    // takes the same road as a typed one, with the same permission test and messages.
    if (aMarca != 0) {
        DBtx_Marca->setText(QString::number(aMarca));
        ValidMarca();
    }
    return true;
}

void frmC_FB::InitControlsFB() {
    if (GCf_CuDetFB > 1)
        wfCommon::MsgBoxEx(QStringLiteral("Eroare configurare foi de boala.\r\rNeimplementat ..."), QString(), kStop,
                           kTitle);
    panel_->prepare(GCf_CuDetFB);
}

// ---- actions ----

void frmC_FB::viewSet() {
    CertificateBars::View(*Actions(), canWrite());
    // Remembers which set of actions is up. gridFocusOut relies on it to hide the row actions in
    // the viewing set and to leave the editing set alone.
    viewPublished_ = true;
}

void frmC_FB::editSet() {
    CertificateBars::Edit(*Actions());
    viewPublished_ = false;
}

void frmC_FB::FormBars(int16_t aMyActions) {
    // Adding and modifying share the editing set and differ in the text shown. Deleting changes
    // the text alone: the viewing set stays up while the questions are asked.
    switch (aMyActions) {
    case 0:
        wfZorvexInterface::SetTextLCD(QStringLiteral("Vizualizare"));
        viewSet();
        break;
    case 1:
        wfZorvexInterface::SetTextLCD(QStringLiteral("Adaugare"));
        editSet();
        break;
    case 2:
        wfZorvexInterface::SetTextLCD(QStringLiteral("Modificare"));
        editSet();
        break;
    case 3:
        wfZorvexInterface::SetTextLCD(QStringLiteral("Stergere"));
        break;
    default:
        break;
    }
    Actions()->show();
}

void frmC_FB::setVisibleAction(const char* name, bool on) {
    const QString n = QLatin1String(name);
    // A name the current set does not contain is passed over, so callers can ask for an action
    // without knowing whether the viewing or the editing set is up.
    if (!Actions()->Contains(n)) return;
    Actions()->Item(n)->setVisible(on);
    Actions()->show();
}

bool frmC_FB::addAllowed() const {
    // Numbers above GCf_Vacant get no new certificate, whatever the user's rights; a number equal
    // to it still does.
    return marca() <= GCf_Vacant.toInt32() && canWrite();
}

void frmC_FB::ArataPontajDetaliat() {
    wfZorvexInterface::SetTextLCD(QStringLiteral("Asteptati... Se incarca pontajul detaliat"));
    time252::frmC_PonDetX det;
    if (det.Init(this, GCf_A_s, GCf_L_s)) det.ShowModal(this);
    wfZorvexInterface::SetTextLCD(QString());
}

void frmC_FB::Actions_OnExecute(wfAction* action) {
    const QString n = action->Name();
    if (n == QLatin1String("actAddFB")) {
        AddFB();
    } else if (n == QLatin1String("actModFB")) {
        ModFB();
    } else if (n == QLatin1String("actDelFB")) {
        DelFB();
    } else if (n == QLatin1String("actRenunt")) {
        RenuntFB();
    } else if (n == QLatin1String("actZile")) {
        CalcZilePlatite();
    } else if (n == QLatin1String("actConfirm")) {
        ValidFB();
    } else if (n == QLatin1String("actFBant")) {
        if (!InArh) {
            frmC_RezFB list;
            // The list is told 1 while a certificate is being added or modified and 0 otherwise.
            if (list.Init(this, GCf_A_s, GCf_L_s, int16_t(myActions_ == 1 || myActions_ == 2 ? 1 : 0)))
                list.ShowModal(this);
        }
    } else if (n == QLatin1String("actRezBoli")) {
        frmC_RezAngFB picker;
        const Value chosen = codes::RezBase::Pick(picker, this, QStringLiteral("Marca"), Value(DBtx_Marca->Text()));
        // The number box is disabled while a certificate is open, so a pick made then is dropped
        // and the employee cannot change under the panel.
        if (!chosen.isNull() && !chosen.isEmpty() && DBtx_Marca->isEnabled()) {
            DBtx_Marca->setText(chosen.toText().trimmed());
            ValidMarca();
        }
    } else if (n == QLatin1String("actBazeCAS")) {
        ShowFormBazaCAS();
    } else if (n == QLatin1String("actPonDet")) {
        ArataPontajDetaliat();
    } else if (n == QLatin1String("actCancel")) {
        dbGrid_->hide();
        Actions()->DisableEvents = true;
        close();
        // Leaves before the activation below, which would bring forward a window that is closing.
        return;
    } else if (n == QLatin1String("actHelp")) {
        // nothing but the window brought back
    } else {
        wfForm::Actions_OnExecute(action);
        return;
    }
    corvalt::host::bxActivateWindow(this);
}

// ---- employee ----

int32_t frmC_FB::marca() const {
    return int32_t(modGenerals::Val(DBtx_Marca->Text()));
}

void frmC_FB::marcaChanged() {
    // The first change of a loaded number drops the employee; later keystrokes find state -1 and
    // return at once. With 12 loaded, typing a 3 behind it empties the grid and the totals, and
    // 123 is read when Enter is pressed or the box is left.
    if (myActions_ == -1 || loading_) return;
    myActions_ = -1;
    SetModeColors();
    RefreshValues(0);
    // The grid lets go of the recordset before the window drops its own hold on it.
    DBgr_FB->setDBDataSource(nullptr);
    rcsFB_.reset();
    viewSet();
    setVisibleAction("actAddFB", addAllowed() && !InArh);
    Actions()->show();
}

void frmC_FB::ValidMarca() {
    // The validation moves the focus and shows message boxes, and either can bring the focus watch
    // back here. The flag turns such a nested call into nothing, so one number is not loaded
    // twice.
    if (validating_) return;
    validating_ = true;
    validMarca();
    validating_ = false;
}

void frmC_FB::validMarca() {
    // The employee in the box is already loaded, so Enter just moves on to the grid. Reading again
    // takes a change of the number, which sets the state back to -1.
    if (DBgr_FB->DBDataSource() && myActions_ >= 0) {
        DBgr_FB->setFocus();
        return;
    }
    wfZorvexInterface::SetTextLCD(QStringLiteral("Asteptati, se aduc datele..."));
    const int32_t m = marca();
    if (m <= 0) {
        DBtx_Marca->setFocus();
        return;
    }
    if (!timeleave::EmployeeAllowed(m)) {
        // Without loading_, emptying or rewriting the box would run marcaChanged as if the user
        // had typed.
        loading_ = true;
        DBtx_Marca->setText(QString());
        loading_ = false;
        return;
    }
    loading_ = true;
    // The number is written back in its plain form, so 007 becomes 7 and the box agrees with the
    // employee about to be read.
    DBtx_Marca->setText(QString::number(m));
    loading_ = false;
    loadEmployee(m);
}

// A failing query of the load: logged and shown, the number kept for a retry.
bool frmC_FB::loadFailed(const corvalt::Error& e) {
    wfZorvexInterface::SetTextLCD(QStringLiteral("Eroare"));
    Host().logError(QStringLiteral("[%1]%2").arg(e.number()).arg(e.description()),
                    QStringLiteral("frmC::FoiBoala.DBtx_Marca::Validate"));
    wfCommon::MsgBoxEx(QStringLiteral("Eroare la obtinere date personale ...\r\r%1 - %2")
                           .arg(e.number())
                           .arg(e.description()),
                       QString(), kStop, kTitle);
    // The result is false on purpose, so that loadEmployee can report the error and leave in a
    // single return.
    return false;
}

namespace {

const QString kWhatCertificate = QStringLiteral("Datele foii de boala");

// The certificate's row, by its key.
QString certificateWhere(int32_t id) {
    return QStringLiteral(" WHERE Cod_Unit=%1 AND Id_FB=%2").arg(CCod_Unit).arg(id);
}

}  // namespace

void frmC_FB::readShownFB(int32_t marca) {
    // These images are what salveazaFB compares with the stored row to notice another clerk's
    // save. They are read anew for each employee loaded, and the previous employee's are dropped
    // first.
    shownFB_.clear();
    const auto rs = DBConn->Execute(QStringLiteral("SELECT * FROM ") + DBUtils::MonthTable(QStringLiteral("FoiBoala")) +
                                    shell::MonthRowWhere(marca));
    for (; rs && !rs->Eof(); rs->MoveNext()) {
        shell::RowImage row = shell::ImageOf(*rs);
        // The key is taken in lower case from the image. Reading it in the same statement as
        // std::move holds because std::move only casts; the row is emptied by the assignment,
        // after the key has been evaluated.
        shownFB_[row.at(QStringLiteral("id_fb")).toInt32()] = std::move(row);
    }
}

bool frmC_FB::loadEmployee(int32_t m) {
    EmployeeFrame::MonthRows rows;
    try {
        rows = EmployeeFrame::ReadMonth(m, DBcb_TipBoala->ListItems());
    } catch (const corvalt::Error& e) {
        return loadFailed(e);
    }
    // The members are replaced only once the whole read has succeeded; a query that fails above
    // leaves the former recordsets in place.
    rcsAng_ = rows.employee;
    rcsBazeCAS_ = rows.bases;
    if (!rcsAng_ || rcsAng_->IsEmpty()) {
        wfZorvexInterface::SetTextLCD(QStringLiteral("Marca negasita"));
        wfCommon::MsgBoxEx(QStringLiteral("Marca : %1 nu este in date personale ...").arg(m), QString(), kInformation,
                           kTitle);
        loading_ = true;
        DBtx_Marca->setText(QString());
        loading_ = false;
        return false;
    }
    rcsFB_ = rows.certificates;
    readShownFB(m);
    RefreshValues(1);
    try {
        // The rows are already on screen at this point, but the state is raised to 0 further down,
        // so a timesheet that cannot be prepared ends the load before the window counts the
        // employee as loaded.
        if (!EmployeeFrame::PrepareTimesheet(m, rcsAng_)) return false;
        if (GCf_CuPontZi != 1 && mod_FB::Editie252()) setVisibleAction("actPonDet", true);
    } catch (const corvalt::Error& e) {
        return loadFailed(e);
    }
    setVisibleAction("actFBant", true);
    setVisibleAction("actAddFB", addAllowed());
    if (myActions_ != 1 && myActions_ != 2) {
        myActions_ = 0;
        SetModeColors();
        CommonObjPropHnd::SelectAllText(DBtx_Marca);
        wfZorvexInterface::SetTextLCD(QStringLiteral("Date aduse"));
    }
    return true;
}

void frmC_FB::RefreshValues(int aHow) {
    if (aHow <= 0) {
        // The former value is put back and not a plain false, because Init calls this with
        // loading_ already on and still needs it afterwards.
        const bool was = loading_;
        loading_ = true;
        employee_->clear();
        loading_ = was;
        for (int i = 0; i < 9; ++i) panel_->setText(el("DBtx_zBT", i), QStringLiteral("0"));
        for (int i = 0; i < 7; ++i) panel_->setText(el("DBtx_LBT", i), QStringLiteral("0"));
        return;
    }
    if (aHow != 1) return;
    // Expects rcsAng_ and rcsFB_ to be set, which loadEmployee does just before. The totals are
    // worked out before the grid is bound, and the columns are fitted last, when there is text to
    // measure.
    employee_->fill(rcsAng_);
    names_->forget();
    ClcTotaluriFB();
    DBgr_FB->setDBDataSource(rcsFB_);
    CommonObjPropHnd::FitGridColumnsToText(DBgr_FB);
}

mod_FB::PerecheICop frmC_FB::storedICop() const {
    // The pair kept in the employee's row is the starting point of the totals. DelFB and
    // salveazaFB write the new pair into rcsAng_ after their commit, so the next calculation
    // starts from what is now stored without reading the employee again.
    mod_FB::PerecheICop p;
    p.zB_ICop = int32_t(num(fieldOf(rcsAng_, "ZB_iCop")));
    p.LB_ICop = Currency::fromDouble(num(fieldOf(rcsAng_, "LB_iCop")));
    return p;
}

void frmC_FB::ClcTotaluriFB() {
    fr_Boli->hide();
    panel_->writeTotals(mod_FB::ClcTotaluriFB(rcsFB_, storedICop()));
}

// ---- name search ----

void frmC_FB::CautaNumeFB() {
    names_->lookUp();
}

// ---- grid focus ----

void frmC_FB::gridFocusIn() {
    // The grid is disabled while a certificate is open, and nothing is highlighted or offered
    // then.
    if (!DBgr_FB->isEnabled()) return;
    DBgr_FB->setHighLightCurrentRow(true);
    if (!rcsFB_) return;
    // Modify and delete need a current row, so an employee without certificates is offered adding
    // alone.
    const bool row = !rcsFB_->IsEmpty() && !rcsFB_->Eof() && !rcsFB_->Bof();
    if (row) {
        setVisibleAction("actDelFB", canWrite());
        setVisibleAction("actModFB", canWrite());
    }
    setVisibleAction("actAddFB", addAllowed());
    if (mod_FB::Editie252()) setVisibleAction("actPonDet", false);
}

void frmC_FB::gridFocusOut() {
    if (!viewPublished_) return;
    for (const char* a : {"actDelFB", "actModFB", "actAddFB"}) setVisibleAction(a, false);
}

// ---- modes ----

void frmC_FB::SetModeColors() {
    for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(fr_DaSalAng),
                       static_cast<QWidget*>(lb_LunAn), static_cast<QWidget*>(pct_grid)})
        ModeColors::Paint(w, myActions_);
    for (QWidget* w : fr_DaSalAng->findChildren<fernholt::DBTextBox*>()) ModeColors::Paint(w, myActions_);
    DBgr_FB->setBackColor(ModeColors::Of(myActions_));
    ModeColors::PaintWithBoxes(myActions_ == 1 || myActions_ == 2 ? fr_Boli : fr_BoliT, myActions_);
}

void frmC_FB::FitFormHeight() {
    // The panel is kept here but not opened: it stays when the state allows it and the caller has
    // already shown it. Callers therefore set myActions_ and show or hide fr_Boli first. After
    // AddFB, with state 1 and the panel shown, the totals frame is hidden; after RenuntFB, with
    // state 0 and the panel hidden, the totals come back.
    const bool panel = ((myActions_ == 1 || myActions_ == 2) && !InArh) || (InArh && myActions_ == 0 && fr_Boli->isVisible());
    fr_Boli->setVisible(panel && fr_Boli->isVisible());
    fr_BoliT->setVisible(!fr_Boli->isVisible());
    // The layout is brought up to date first, as sizeHint would otherwise still measure the frame
    // just hidden.
    if (layout()) layout()->activate();
    // Maximised, the window keeps the screen's size: only its frames change.
    if (!isMaximized() && !isFullScreen()) resize(width(), sizeHint().height());
    // A shown window takes the room of the frame it now shows, the fields whole (the
    // detailed frame is wider than the totals).
    if (isVisible()) FitToScreen();
}

// ---- the type ----

void frmC_FB::TipBoalaChange() {
    // inTypeChange_ is on while showPanel sets the type of a certificate being displayed. Applying
    // the type's rules then would treat the stored certificate as one whose type the user has just
    // changed.
    if (inTypeChange_ || (myActions_ != 1 && myActions_ != 2)) return;
    panel_->applyType();
}

void frmC_FB::AvizClick() {
    if (myActions_ == 1 || myActions_ == 2) bases_->aviz();
}

void frmC_FB::UrgClick() {
    if (myActions_ == 1 || myActions_ == 2) bases_->urgency();
}

// ---- keys, size ----

bool frmC_FB::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        auto* w = qobject_cast<QWidget*>(watched);
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        if (k->key() == Qt::Key_Escape && w && w->window() == this) {
            // The name list goes, then Esc is F10 of the set shown: "Iesire" while
            // viewing, "Renunt" while adding or modifying.
            dbGrid_->hide();
            int32_t code = 27;
            if (wfCommon::On_KeyDown(Actions(), code, wfCommon::ShiftOf(k))) return true;
        }
        // The order decides who gets Enter: the name search first, then the panel box's own
        // refusal of keys, and last the use of Enter as Tab among the panel's boxes.
        if (enter && names_->enterKey(w)) return true;
        if (w && fr_Boli->isAncestorOf(w) && panel_->refusesKey(w, *k)) return true;
        if (enter && w && fr_Boli->isAncestorOf(w) && !(k->modifiers() & ~Qt::ShiftModifier)) {
            // The type is validated before the focus moves on, so that whatever the validation
            // changes is in place when Qt looks for the next box.
            if (w == DBcb_TipBoala || DBcb_TipBoala->isAncestorOf(w)) panel_->validateType();
            focusNextChild();
            return true;
        }
    }
    return wfForm::eventFilter(watched, event);
}

void frmC_FB::resizeEvent(QResizeEvent* event) {
    wfForm::resizeEvent(event);
    employee_->placeList(this);
}

// ---- adding, changing, deleting ----

void frmC_FB::AddFB() {
    const QScopedValueRollback<bool> quiet(inHandler_, true);  // the panel is being filled, not edited
    try {
        myActions_ = 1;
        SetModeColors();
        const mod_FB::FoaieBoala fb = mod_FB::InitFBNoua(marca());
        // All boxes are opened, the new certificate is shown, and then a chosen few are opened
        // again: showing a type can close boxes, and these have to be open for a new certificate
        // whatever it did. The boxes closed after that stay closed until something the user
        // chooses opens them.
        for (const Ctl& p : kPanel) panel_->enable(QLatin1String(p.name), true);
        showPanel(fb);
        for (const char* n : {"TxDt_FB(0)", "TxDt_FB(1)", "DBtx_LB(3)", "DBtx_LB(4)", "DBck_ProgramNational",
                              "DBtx_zB(9)", "DBtx_zB(10)", "TxDt_PlAsig"})
            panel_->enable(QLatin1String(n), true);
        panel_->enable(QStringLiteral("DBtx_LB(5)"), false);
        for (const char* n : {"DBtx_zB(9)", "DBtx_zB(10)", "DBtx_zB(1)"}) panel_->setText(QLatin1String(n), QStringLiteral("0"));
        panel_->enable(QStringLiteral("DBtx_zB(1)"), false);
        panel_->enable(QStringLiteral("DBck_Aviz"), false);
        panel_->enable(QStringLiteral("DBck_Urg_mc"), false);
        if (GCf_CuDetFB > 0) {
            panel_->ck(QStringLiteral("DBck_IntroMan"))->setValue(0);
            panel_->ck(QStringLiteral("DBck_Neplatita"))->setValue(0);
            panel_->enable(QStringLiteral("txFm_BazaZil"), false);
        }
        // Shown before FitFormHeight, which keeps a visible panel but does not open a hidden one.
        fr_Boli->show();
        FitFormHeight();
        // The number, the grid and the name stay shut while the panel is open, so neither the
        // employee nor the current row can be changed by hand under it. RenuntFB and salveazaFB
        // open them again.
        DBtx_Marca->setEnabled(false);
        DBgr_FB->setEnabled(false);
        DBtx_Nume->setEnabled(false);
        FormBars(1);
        DBcb_TipBoala->setEnabled(true);
        DBcb_LocPrescriere->setEnabled(true);
        // A new certificate starts with the first place of the list given in Init, 1-Medic
        // familie.
        DBcb_LocPrescriere->setID(Value(int32_t(1)));
        DBcb_TipBoala->setFocus();
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("[%1]%2").arg(e.number()).arg(e.description()), QStringLiteral("frm_FB::AddFB"));
    }
}
void frmC_FB::ModFB() {
    if (!rcsFB_ || rcsFB_->IsEmpty() || rcsFB_->Eof() || rcsFB_->Bof()) return;
    const QScopedValueRollback<bool> quiet(inHandler_, true);
    try {
        // Without the right to write, or in the archive, the panel is filled in state 0 and then
        // locked. With it, the state is 2 before the filling, so the type and the boxes are
        // handled as in an edit.
        const bool write = canWrite() && !InArh;
        myActions_ = write ? 2 : 0;
        SetModeColors();
        fr_Boli->show();
        FitFormHeight();
        DBtx_Marca->setEnabled(false);
        DBgr_FB->setEnabled(false);
        DBtx_Nume->setEnabled(false);
        if (write)
            for (const Ctl& p : kPanel) panel_->enable(QLatin1String(p.name), true);
        ShowFBInPanel();
        if (write) {
            // Closed after ShowFBInPanel and not before, so that showing the certificate cannot
            // leave them open.
            for (const char* n : {"DBtx_zB(1)", "DBtx_zB(7)", "DBtx_LB(2)", "DBtx_LB(5)", "txFm_SumaZil",
                                  "txFm_SumaZilClc", "DBtx_CodIAS"})
                panel_->enable(QLatin1String(n), false);
        } else {
            panel_->lock();
        }
        myActions_ = 2;
        FormBars(2);
        if (!write) {
            wfZorvexInterface::SetTextLCD(QStringLiteral("Vizualizare"));
            fr_Boli->show();
        }
        (write ? static_cast<QWidget*>(DBcb_TipBoala) : static_cast<QWidget*>(ck_Focus))->setFocus();
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("[%1]%2").arg(e.number()).arg(e.description()), QStringLiteral("frm_FB::ModFB"));
    }
}

void frmC_FB::RenuntFB() {
    if (wfCommon::MsgBoxEx(QStringLiteral("Doriti sa renuntati la modificari ?"), QString(), kQuestionNoDefault,
                           kTitle) != kIdYes)
        return;
    const QScopedValueRollback<bool> quiet(inHandler_, true);
    // The totals are worked out by walking the recordset the grid shows; with painting off the
    // user does not see the current row run through the list.
    DBgr_FB->setRedraw(false);
    ClcTotaluriFB();
    DBgr_FB->setRedraw(true);
    fr_Boli->hide();
    // The state is set before the three calls below, as the height, the colours and the boxes
    // painted depend on it.
    myActions_ = 0;
    FitFormHeight();
    SetModeColors();
    FormBars(0);
    panel_->enable(QStringLiteral("TxDt_FB(0)"), false);
    panel_->enable(QStringLiteral("TxDt_FB(1)"), false);
    // A disabled grid would refuse the focus given at the end. By then FormBars has put up the
    // viewing set, into which gridFocusIn brings the row's actions.
    DBgr_FB->setEnabled(true);
    DBtx_Marca->setEnabled(true);
    DBtx_Nume->setEnabled(true);
    DBgr_FB->setFocus();
}

void frmC_FB::DelFB() {
    if (!rcsFB_ || rcsFB_->IsEmpty() || rcsFB_->Eof() || rcsFB_->Bof()) return;
    FormBars(3);
    // Copied out of the current row now, because the totals below walk the recordset while the
    // delete still needs this certificate's key and employee.
    const mod_FB::FoaieBoala fb = mod_FB::CitesteFB(rcsFB_);
    const QString details = panel_->describe(rcsFB_, fb.CodBoala);
    if (wfCommon::MsgBoxEx(QStringLiteral("Stergeti foaia de boala selectata ?\r\r") + details, QString(),
                           kQuestionNoDefault, QStringLiteral("ATENTIE")) != kIdYes)
        return;
    if (wfCommon::MsgBoxEx(QStringLiteral("Sigur stergeti foaia de boala selectata ?\r\r") + details, QString(),
                           kQuestionNoDefault, QStringLiteral("ATENTIE")) != kIdYes) {
        wfZorvexInterface::SetTextLCD(QStringLiteral("Vizualizare"));
        return;
    }
    // Takes the error as number and text joined by " - " and cuts at the first one for the log: "5
    // - text - more" is logged as "[5]text - more", while the box shows it whole.
    const auto fail = [this](const QString& numberAndText) {
        Host().logError(QStringLiteral("[") + numberAndText.section(QStringLiteral(" - "), 0, 0) +
                            QStringLiteral("]") + numberAndText.section(QStringLiteral(" - "), 1),
                        QStringLiteral("frm_FB::DelFB"));
        // The frame shows the totals of the rows that stay in the grid.
        panel_->writeTotals(mod_FB::ClcTotaluriFB(rcsFB_, storedICop()));
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la stergerea foii de boala ...\r\r") + numberAndText, QString(),
                           kStop, kTitle);
    };
    // The totals the employee keeps once the certificate is gone, written to the
    // frame for the statement that stores them.
    DBgr_FB->setRedraw(false);
    panel_->writeTotals(mod_FB::ClcTotaluriFB(rcsFB_, storedICop(), fb, fb.Id_FB));
    const QString totals = ModSQLs::UpdCorvaltFB();
    if (totals.isEmpty()) {
        // The builder has shown its box; nothing was run.
        panel_->writeTotals(mod_FB::ClcTotaluriFB(rcsFB_, storedICop()));
        DBgr_FB->setRedraw(true);
        return;
    }
    QString error;
    // Through the month's door, its test and the delete in one transaction.
    {
        shell::MonthSave save;
        if (!save.Begin(kTitle)) {
            panel_->writeTotals(mod_FB::ClcTotaluriFB(rcsFB_, storedICop()));
            DBgr_FB->setRedraw(true);
            return;
        }
        const timemonthly::CertificateHours worked(fb.Marca);
        if (!mod_FB::DeleteCertificate(fb.Id_FB, totals, &error)) {
            // Painting is switched on before the message, so the grid is drawn properly behind the
            // box. The row is still in the recordset, as it is removed there only after the
            // commit.
            DBgr_FB->setRedraw(true);
            fail(error);
            return;
        }
        try {
            // The hours are changed after the certificate is gone and before the commit, so both
            // belong to the same transaction. An error in either call is shown, and the grid keeps
            // its row.
            worked.Apply();
            save.Commit();
        } catch (const corvalt::Error& e) {
            DBgr_FB->setRedraw(true);
            fail(QString::number(e.number()) + QStringLiteral(" - ") + e.description());
            return;
        }
    }
    try {
        // The database is already committed, so an error here is just logged. After the delete the
        // cursor leaves the removed row: with three rows and the last one deleted, MoveNext runs
        // off the end and MoveLast settles on the second.
        rcsFB_->Delete();
        if (!rcsFB_->IsEmpty()) {
            rcsFB_->MoveNext();
            if (rcsFB_->Eof()) rcsFB_->MoveLast();
        }
    } catch (const corvalt::Error& e) {
        Host().logError(e.numberAndDescription(), QStringLiteral("frm_FB::DelFB"));
    }
    // The stored pair now is the one just written.
    if (rcsAng_ && !rcsAng_->IsEmpty()) {
        rcsAng_->Fields()->Item(QStringLiteral("ZB_iCop"))->setValue(Value(int32_t(num(Value(panel_->text(el("DBtx_zBT", 8)))))));
        rcsAng_->Fields()->Item(QStringLiteral("LB_iCop"))->setValue(Value(num(Value(panel_->text(el("DBtx_LBT", 3))))));
    }
    // Has to follow the update of the pair above, which storedICop hands to this calculation.
    ClcTotaluriFB();
    DBgr_FB->setRedraw(true);
    DBgr_FB->Refresh();
    wfZorvexInterface::SetTextLCD(QStringLiteral("Foaia de boala a fost stearsa..."));
    // The grid can keep the focus through all this, and then gridFocusIn does not run again; the
    // two actions that need a row are hidden here once none is left.
    if (rcsFB_->IsEmpty() || rcsFB_->Eof() || rcsFB_->Bof()) {
        setVisibleAction("actDelFB", false);
        setVisibleAction("actModFB", false);
    }
}

// ---- the save ----

void frmC_FB::ValidFB() {
    if (!editing() || InArh) return;
    QString focus;
    bool ok = false;
    try {
        ok = validFB(focus);
    } catch (const corvalt::Error& e) {
        // An error can leave validFB while the grid's painting is off, so it is switched on again
        // before the box appears.
        DBgr_FB->setRedraw(true);
        Host().logError(QStringLiteral("Eroare frm_FB::ValidFB - "),
                        QStringLiteral("[%1] - %2").arg(e.number()).arg(e.description()));
        Host().messageBox(QStringLiteral("Eroare Ofrm_FB::ValidFB\r\r%1 - %2").arg(e.number()).arg(e.description()),
                          kTitle, kStop);
    }
    // The box to go to is named by the checks. The focus is set here, after their messages have
    // been closed, and the panel stays open for correction.
    if (!ok && !focus.isEmpty()) panel_->focusInto(focus);
}

namespace {

// The checks' findings shown in the window's boxes, with the grid painted under them.
class WindowAnswers final : public mod_FB::CheckAnswers {
public:
    explicit WindowAnswers(lattora::DBGrid* grid) : grid_(grid) {}
    bool goOn(const QString& text, int flags) override {
        // validFB has painting off while the checks run. It goes on before the question so that
        // the grid is drawn under the box; validFB sets it again at its own end.
        grid_->setRedraw(true);
        return mod_FB::BoxAnswers().goOn(text, flags);
    }
    void tell(const QString& text, int flags, const QString& detail) override {
        grid_->setRedraw(true);
        mod_FB::BoxAnswers().tell(text, flags, detail);
    }

private:
    lattora::DBGrid* grid_;
};

}  // namespace

// Finishes the field being typed in, works out the amounts, reads the panel, runs the checks
// against the month's other certificates, puts their completions back into the boxes and saves. A
// false result leaves the panel open, and focus then names the box to correct, if the checks gave
// one.
bool frmC_FB::validFB(QString& focus) {
    // The field that has the focus finishes its own validation.
    if (QWidget* f = QApplication::focusWidget(); f && fr_Boli->isAncestorOf(f)) onFocusLeave(f, ck_Focus);
    for (const char* n : {"DBtx_zBU", "DBtx_zBA"})
        if (panel_->text(QLatin1String(n)).trimmed().isEmpty()) panel_->setText(QLatin1String(n), QStringLiteral("0"));
    // The amounts are calculated before panelFB reads the boxes, so the checks see figures that
    // match the days just entered.
    bases_->clcSume();
    const mod_FB::CheckMonth month = mod_FB::CheckMonth::Current();
    const bool modifying = myActions_ == 2;
    // The panel read before the grid's rows are walked.
    const mod_FB::FoaieBoala panel = panelFB();
    DBgr_FB->setRedraw(false);
    const mod_FB::OtherCertificates others = mod_FB::OthersInMonth(rcsFB_, month, modifying);
    WindowAnswers answers(DBgr_FB);
    const mod_FB::SaveVerdict verdict = mod_FB::CheckBeforeSave(
        panel, modifying, month, others, {panel_->text(QStringLiteral("TxDt_CMI(0)")), panel_->text(QStringLiteral("TxDt_CMI(1)"))},
        rcsCaLun_, answers);
    focus = verdict.focus;
    // What the checks completed of the certificate goes back into its boxes.
    const mod_FB::FoaieBoala& fb = verdict.fb;
    // salveazaFB reads the certificate from the panel again and not from the verdict, so a code
    // completed by the checks would be lost if it were not written here. Boxes that already agree
    // are left untouched.
    if (panel_->text(QStringLiteral("DBtx_CodPonU")) != fb.CodPonU) panel_->setText(QStringLiteral("DBtx_CodPonU"), fb.CodPonU);
    if (panel_->text(QStringLiteral("DBtx_CodPonA")) != fb.CodPonA) panel_->setText(QStringLiteral("DBtx_CodPonA"), fb.CodPonA);
    if (fb.CNPCopil.isEmpty() && !panel_->text(QStringLiteral("txtCNPCopil")).isEmpty())
        panel_->setText(QStringLiteral("txtCNPCopil"), QString());
    if (!verdict.ok) {
        DBgr_FB->setRedraw(true);
        return false;
    }
    const bool saved = salveazaFB();
    DBgr_FB->setRedraw(true);
    return saved;
}

// The certificate, its key, the employee's totals over the certificates as saved and,
// in edition 252, the timesheet codes: one unit of work; the grid follows only after
// the commit.
bool frmC_FB::salveazaFB() {
    const bool nou = myActions_ == 1;
    mod_FB::FoaieBoala fb = panelFB();
    // The statement is built before any transaction is open, so giving up on an empty one leaves
    // nothing to undo.
    const QString sql = nou ? ModSQLs::InsFoiBoala() : ModSQLs::UpdFoiBoala();
    if (sql.isEmpty()) return false;  // the builder has shown its box
    // Taken before anything is written: the new totals start from this pair, and the frame goes
    // back to it if the save fails.
    const mod_FB::PerecheICop memorat = storedICop();
    // A child-care certificate changed into another type leaves the stored pair as a
    // delete of it would.
    std::optional<mod_FB::FoaieBoala> inainte;
    if (!nou) {
        // Read from the grid's row, which still holds the certificate as it was before this edit,
        // while fb holds the panel's version.
        const mod_FB::FoaieBoala vechi = mod_FB::CitesteFB(rcsFB_);
        if (vechi.CodBoala == mod_FB::kTipICop) inainte = vechi;
    }
    // Through the month's door, its test and the statements in one transaction (a
    // closing that begins meanwhile waits for the save's end). A modified certificate
    // is watched as the window read it: another clerk's save since is asked about,
    // and saving anyway writes only what this clerk changed.
    std::vector<shell::WatchedRow> watched;
    // A new certificate has no stored row that another clerk could have changed, so there is
    // nothing to watch and start stays AsRead.
    if (!nou) {
        shell::WatchedRow row;
        row.table = DBUtils::MonthTable(QStringLiteral("FoiBoala"));
        row.where = certificateWhere(fb.Id_FB);
        row.what = QStringLiteral("Foaia de boala %1 a marcii %2").arg(fb.Id_FB).arg(fb.Marca);
        if (const auto it = shownFB_.find(fb.Id_FB); it != shownFB_.end()) row.read = it->second;
        watched.push_back(std::move(row));
    }
    shell::SaveStart start = shell::SaveStart::AsRead;
    try {
        if (nou) {
            if (!shell::BeginMonthSave(kTitle)) return false;
        } else {
            start = shell::BeginWatchedSave(watched, [&] {
                return Host().messageBox(
                           shell::ChangedSinceRead(kWhatCertificate, fb.Marca, DBtx_Nume->Text().trimmed()), kTitle,
                           shell::kSaveAnywayButtons) == corvalt::host::IDYES;
            });
            // The clerk chose not to save over the other change. Nothing has been written and the
            // panel stays open with what was typed.
            if (start == shell::SaveStart::Declined) return false;
        }
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare frm_FB::ValidFB - "),
                        QStringLiteral("[%1] - %2").arg(e.number()).arg(e.description()));
        Host().messageBox(QStringLiteral("Eroare Ofrm_FB::ValidFB\r\r%1 - %2").arg(e.number()).arg(e.description()),
                          kTitle, kStop);
        return false;
    }
    try {
        // The key comes back from the write. A new certificate gets its number here, and the
        // timesheet codes, the image kept below and the refresh of the grid all use it.
        fb.Id_FB = mod_FB::WriteCertificateRow(sql, nou, fb.Id_FB);
        shell::EndWatchedSave(watched, start);
        // The totals of the rows as they are now stored, written to the frame for the
        // statement that stores them.
        panel_->writeTotals(mod_FB::TotalsAsStored(fb.Marca, memorat, inainte));
        const QString totals = ModSQLs::UpdCorvaltFB();
        // The certificate's row is already written in the open transaction, so a plain return
        // would leave it hanging. Throwing takes the same way out as a failed statement, with the
        // rollback and the message. DelFB can simply return in this case because it has run
        // nothing yet.
        if (totals.isEmpty())
            throw corvalt::Error(5, QStringLiteral("ValidFB"), QStringLiteral("UpdCorvaltFB"));
        const timemonthly::CertificateHours worked(fb.Marca);
        DBConn->Execute(totals);
        worked.Apply();
        mod_FB::WriteTimesheetCodes(fb, rcsCaLun_);
        // The commit comes last, so the certificate, the totals, the hours and the timesheet codes
        // are stored together or not at all.
        shell::CommitWatchedSave(watched);
    } catch (const corvalt::Error& e) {
        try {
            // Rolled back only if a transaction is still open. An error of the rollback itself is
            // swallowed, so that the message below tells the one that stopped the save.
            if (DBConn->InTransaction()) DBConn->RollbackTrans();
        } catch (const corvalt::Error&) {
        }
        // Nothing of the save stays; the frame shows the totals of the grid again.
        panel_->writeTotals(mod_FB::ClcTotaluriFB(rcsFB_, memorat));
        Host().logError(QStringLiteral("Eroare frm_FB::ValidFB - "),
                        QStringLiteral("[%1] - %2").arg(e.number()).arg(e.description()));
        Host().messageBox(QStringLiteral("Eroare Ofrm_FB::ValidFB\r\r%1 - %2").arg(e.number()).arg(e.description()),
                          kTitle, kStop);
        return false;
    }
    // What the window read of the certificate is what it saved.
    if (nou)
        shownFB_[fb.Id_FB] = shell::ReadRow(DBUtils::MonthTable(QStringLiteral("FoiBoala")), certificateWhere(fb.Id_FB));
    else
        shownFB_[fb.Id_FB] = watched.front().read;
    // Over another clerk's save, the grid shows the certificate as it is now stored.
    if (start == shell::SaveStart::Changed) {
        const auto stored = mod_FB::GetRcsFB(fb.Marca);
        // The search stops at the saved key. If the certificate is not among the rows, fb keeps
        // the panel's values for the grid.
        for (; stored && !stored->Eof(); stored->MoveNext())
            if (stored->Fields()->Item(QStringLiteral("Id_FB"))->Value().toInt32() == fb.Id_FB) {
                fb = mod_FB::CitesteFB(stored);
                break;
            }
    }
    // Committed: the grid and the window follow.
    mod_FB::RefreshRcsFB(rcsFB_, fb, nou);
    if (rcsAng_ && !rcsAng_->IsEmpty()) {
        // The frame still shows the totals just stored, and the two boxes of the pair are copied
        // into the employee's row, where the next calculation looks for them.
        rcsAng_->Fields()->Item(QStringLiteral("ZB_iCop"))->setValue(Value(int32_t(num(Value(panel_->text(el("DBtx_zBT", 8)))))));
        rcsAng_->Fields()->Item(QStringLiteral("LB_iCop"))->setValue(Value(num(Value(panel_->text(el("DBtx_LBT", 3))))));
    }
    panel_->ck(QStringLiteral("DBck_Neplatita"))->setValue(0);
    panel_->ck(QStringLiteral("DBck_ProgramNational"))->setValue(0);
    ck_Focus->setEnabled(true);
    // The focus is moved out of the panel before its boxes are disabled and hidden. Qt would
    // otherwise pass it on to a widget of its own choosing.
    ck_Focus->setFocus();
    myActions_ = 0;
    SetModeColors();
    for (const char* n : {"TxDt_FB(0)", "TxDt_FB(1)", "TxDt_PlAsig"}) panel_->enable(QLatin1String(n), false);
    FormBars(0);
    DBgr_FB->setEnabled(true);
    DBtx_Marca->setEnabled(true);
    DBtx_Nume->setEnabled(true);
    fr_Boli->hide();
    FitFormHeight();
    DBgr_FB->setRedraw(true);
    DBgr_FB->Refresh();
    // The saved certificate's dates and amounts shown whole.
    CommonObjPropHnd::FitGridColumnsToText(DBgr_FB);
    // The grid takes the focus after the viewing set is up and the grid is enabled, so gridFocusIn
    // can offer the row's actions. The focus holder is closed again only once it no longer has the
    // focus.
    DBgr_FB->setFocus();
    ck_Focus->setEnabled(false);
    return true;
}

// ---- the certificate shown ----

void frmC_FB::showPanel(const mod_FB::FoaieBoala& fb) {
    // The flag covers showType alone, which sets the type box and would otherwise start
    // TipBoalaChange. The values are shown after the type, so they are the last to be written into
    // the boxes.
    inTypeChange_ = true;
    panel_->showType(fb);
    inTypeChange_ = false;
    panel_->show(fb);
}

// The panel's certificate, of the employee typed, with its key when it is changed.
mod_FB::FoaieBoala frmC_FB::panelFB() const {
    mod_FB::FoaieBoala fb = panel_->read();
    fb.Marca = marca();
    // Without a current row, or when adding, Id_FB stays as the panel gave it; a new certificate
    // receives its key from WriteCertificateRow.
    if (myActions_ == 2 && rcsFB_ && !rcsFB_->IsEmpty() && !rcsFB_->Eof() && !rcsFB_->Bof())
        fb.Id_FB = int32_t(num(fieldOf(rcsFB_, "Id_FB")));
    return fb;
}

void frmC_FB::ShowFBInPanel() {
    showPanel(mod_FB::CitesteFB(rcsFB_));
}

// ---- paid days ----

void frmC_FB::CalcZilePlatite() {
    bases_->paidDays();
}

// ---- the panel's certificate ----

// ---- leaving the panel's fields ----

void frmC_FB::onFocusLeave(QWidget* old, QWidget* now) {
    if (!editing() || inHandler_ || loading_ || !fr_Boli->isVisible()) return;
    // Handling a move can fill, open or close boxes and so cause clicks and further focus moves,
    // which the flag keeps out. The error is caught here so that the flag is cleared and nothing
    // is thrown through Qt's signal.
    inHandler_ = true;
    try {
        bases_->focusMoved(old, now, palette(), [this](const char* action, bool on) { setVisibleAction(action, on); });
    } catch (const corvalt::Error& e) {
        Host().logError(e.numberAndDescription(), QStringLiteral("frm_FB::Validate"));
    }
    inHandler_ = false;
}

void frmC_FB::introManClick() {
    // inHandler_ tells the user's click from one raised while the code fills the panel, as when
    // AddFB resets this box to 0. The click handlers below are guarded the same way.
    if (!editing() || inHandler_) return;
    bases_->introMan();
}

void frmC_FB::acceptClick() {
    if (!editing() || inHandler_) return;
    bases_->accept();
}

void frmC_FB::neplatitaClick() {
    if (!editing() || inHandler_) return;
    bases_->neplatita();
}

void frmC_FB::continClick() {
    if (!editing() || inHandler_) return;
    // The stored row is passed on only when an existing certificate is being changed; for a new
    // one the bases get null.
    const bool stored = myActions_ == 2 && rcsFB_ && !rcsFB_->IsEmpty() && !rcsFB_->Eof() && !rcsFB_->Bof();
    bases_->contin(stored ? rcsFB_ : nullptr);
}

void frmC_FB::recalcProcClick() {
    if (!editing() || inHandler_) return;
    bases_->recalcProc();
}

// ---- the bases ----

void frmC_FB::ShowFormBazaCAS() {
    // Opens in viewing as well as in editing, but not in state -1, when no employee is loaded
    // whose bases could be shown. editing() tells the bases which of the two it is.
    if (myActions_ >= 0) bases_->showBases(this, marca(), editing(), rcsFB_);
}

}  // namespace corvalt::time::timesick

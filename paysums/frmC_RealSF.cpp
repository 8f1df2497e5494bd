/*
 * Shows the activities of the working month, then the employees of the chosen activity, and lets a
 * clerk add, remove or edit an employee's monthly details there. Two state fields steer it: level_
 * is 0 for activities, 1 for employees and 2 for candidates, while mode_ holds the colour state,
 * of which 2 also means that the detail boxes are being edited. Toolbar actions arrive by name in
 * one dispatcher, which calls the step methods; these change the state first and then rebuild the
 * toolbar from it. The database is written by transactions of plain statements, and the employees'
 * recordset is brought into line only afterwards. Detail views sit on top of level 1 and always
 * concern the current row of that recordset.
 */
#include "paysums/frmC_RealSF.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "codes/frmC_RezAng.h"
#include "controls/grid/DBGrid.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/IRecordsetListener.h"
#include "paysums/RealSFNumberBox.h"
#include "paysums/RealSFPanels.h"
#include "paysums/RealSFRules.h"
#include "platform/host/HostUtilities.h"
#include "platform/host/ZorvexWorkSpace.h"
#include "platform/value/Error.h"
#include "platform/widgets/Twips.h"
#include "shell/BoxTexts.h"
#include "shell/Globals.h"
#include "shell/Session.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"
#include "staff/modUpdCfg.h"

namespace corvalt::paysums {

namespace ModSQLs = staff::ModSQLs;

using corvalt::Value;
using realsf::ViewItem;

// Keeps the group and daily-hours boxes in step with the current row of the employees' list: each
// move of the recordset ends in ShowPersActi. bindPersons attaches one instance and reuses it for
// every recordset shown later.
class RealSFMoveListener : public stravon::IRecordsetListener {
public:
    explicit RealSFMoveListener(frmC_RealSF* w) : w_(w) {}
    void Move(int32_t) override {
        if (w_) w_->ShowPersActi();
    }

private:
    // A QPointer turns null when the form is destroyed, so a move reported after that does nothing
    // instead of reaching a dead window.
    QPointer<frmC_RealSF> w_;
};

namespace {

// The message box's answer for Yes. Callers compare for equality with it, so closing the box or
// any other answer counts as a refusal.
constexpr int kYes = 6;

// The infix of the archive tables, set between the "p" prefix and the rest of the name: "p" +
// arh() + "Activitati" gives pArhActivitati in an archived month and pActivitati otherwise.
QString arh() {
    return InArh ? QStringLiteral("Arh") : QString();
}

QString detail(const corvalt::Error& e) {
    return QString::number(e.number()) + QStringLiteral(" - ") + e.description();
}

// The code is taken from the text displayed, not from the item's index or data, so the combo's
// texts must carry their codes. No selection (index -1) gives 0.
int comboCode(const QComboBox* c) {
    return c->currentIndex() < 0 ? 0 : int(modGenerals::Val(c->currentText()));
}

// Captions and sizes one grid column. The alignment property is added only when the recordset
// really has the column, because Fields()->Item is asked for it by name.
void setField(stravon::DBRecordset& rs, const char* name, const QString& caption, int width, bool right = false) {
    codes::PickerColumns::Set(rs, name, caption, width);
    if (right && codes::PickerColumns::Has(rs, name))
        rs.Fields()->Item(name)->AddProperty(QStringLiteral("Alignment"), Value(int16_t(7)));
}

// A number as the statements write it: a point for the decimals, no grouping.
QString number(const Value& v) {
    // Null and empty become 0, so an employee without daily hours, for example, is inserted with
    // Ore_Zi 0 and the VALUES list never has a gap between two commas.
    if (v.isNull() || v.isEmpty()) return QStringLiteral("0");
    return v.toInvariantString();
}

// Reads from the current row, so the recordset must exist and stand on a row; callers test Bof and
// Eof first. A null comes back as a null Value, which number() and the callers have to handle.
Value field(const std::shared_ptr<stravon::DBRecordset>& rs, const char* name) {
    return rs->Fields()->Item(QLatin1String(name))->Value();
}

}  // namespace

// Only the fixed widgets are made here. Everything that depends on the month, the unit or the
// database waits for Init.
frmC_RealSF::frmC_RealSF(QWidget* parent) : wfForm(parent) {
    setObjectName(QStringLiteral("frmC_RealSF"));
    setWindowTitle(QStringLiteral("Intretinere pe Activitati "));
    build();
}

// The recordset is held by a shared pointer and may outlive the form, so the listener is taken off
// it explicitly.
frmC_RealSF::~frmC_RealSF() {
    if (rcsPersActi_ && listener_) rcsPersActi_->RemoveListener(listener_.get());
    Host().logDebug(QStringLiteral("frm_Real::Terminate"));
}

void frmC_RealSF::build() {
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout();
    lb_Level[0] = new QLabel(this);
    lb_Level[0]->setObjectName(QStringLiteral("lb_Level(0)"));
    lb_Level[1] = new QLabel(this);
    lb_Level[1]->setObjectName(QStringLiteral("lb_Level(1)"));
    lb_Level[1]->hide();
    lb_LunAn = new QLabel(this);
    lb_LunAn->setObjectName(QStringLiteral("lb_LunAn"));
    top->addWidget(lb_Level[0]);
    top->addStretch();
    top->addWidget(lb_LunAn);
    layout->addLayout(top);

    Pict_SelRez = new QWidget(this);
    Pict_SelRez->setObjectName(QStringLiteral("Pict_SelRez"));
    auto* pict = new QVBoxLayout(Pict_SelRez);
    lb_SelRez = new QLabel(QStringLiteral("Activitati"), Pict_SelRez);
    lb_SelRez->setObjectName(QStringLiteral("lb_SelRez"));
    DBgr_Acti = new lattora::DBGrid(Pict_SelRez);
    DBgr_Acti->setObjectName(QStringLiteral("DBgr_Acti"));
    // The grids serve for choosing a row only; data changes go through the toolbar actions and
    // their statements.
    DBgr_Acti->setDirectEdit(false);
    DBgr_Acti->setMinimumSize(corvalt::widgets::pixels(4650), corvalt::widgets::pixels(2600));
    pict->addWidget(lb_SelRez);
    pict->addWidget(DBgr_Acti, 1);
    layout->addWidget(Pict_SelRez, 1);

    // The employees of the activity, with the candidates beside them while adding.
    auto* lists = new QHBoxLayout();
    for (int i = 0; i < 2; ++i) {
        DBgr_Datas[i] = new lattora::DBGrid(this);
        DBgr_Datas[i]->setObjectName(QStringLiteral("DBgr_Datas(%1)").arg(i));
        DBgr_Datas[i]->setDirectEdit(false);
        DBgr_Datas[i]->hide();
        // Keyboard focus lands on the grid's inner hFlex widget, not on the DBGrid itself, so the
        // filter is installed there and eventFilter compares against the same widget.
        DBgr_Datas[i]->hFlex()->installEventFilter(this);
        lists->addWidget(DBgr_Datas[i], 1);
    }
    DBgr_Datas[0]->setMinimumSize(corvalt::widgets::pixels(5800), corvalt::widgets::pixels(4125));
    DBgr_Datas[1]->setMinimumSize(corvalt::widgets::pixels(5500), corvalt::widgets::pixels(3775));
    layout->addLayout(lists, 1);
    // The detail frames, built at load from the unit's switches.
    auto* details = new QVBoxLayout();
    details->setObjectName(QStringLiteral("detailArea"));
    layout->addLayout(details);

    // The group and daily hours of the current employee, edited in the salary view.
    DBtx_Grupa = new QLineEdit(this);
    DBtx_Grupa->setObjectName(QStringLiteral("DBtx_Grupa"));
    DBtx_OreZi = new QLineEdit(this);
    DBtx_OreZi->setObjectName(QStringLiteral("DBtx_OreZi"));
    // Both boxes start hidden and locked. buildFrames hands them to the panels, ShowPersActi fills
    // them from the current row, and RefreshRcs copies them back to that row after a save.
    for (QLineEdit* e : {DBtx_Grupa, DBtx_OreZi}) {
        e->setReadOnly(true);
        e->hide();
    }
    // One pixel in size, so it is practically invisible. AccDDetaliu enables it while the detail
    // boxes are locked and disables it while they are open for editing.
    ck_ForFocus = new QCheckBox(this);
    ck_ForFocus->setObjectName(QStringLiteral("ck_ForFocus"));
    ck_ForFocus->setFixedSize(1, 1);

    DBgr_Acti->hFlex()->installEventFilter(this);
    connect(DBgr_Acti, &lattora::DBGrid::Click, this,
            [] { Host().statusText(QStringLiteral("Selectati tipul dorit...")); });
    // Same step as the "Select" action, and bound to the same condition that the activities are
    // the current level.
    connect(DBgr_Acti, &lattora::DBGrid::DblClick, this, [this] {
        if (level_ == 0) SelActi();
    });
}

// The single test for every change: never in an archived month, and only with access level 4 on
// this window's id, or on "idRealSF" when the window has none. ShowPers, RezSelPers, DelPersActi
// and ModDetalii ask it themselves; ValidDetalii relies on mode 2, which ModDetalii sets only
// after asking.
bool frmC_RealSF::Writable() const {
    return !InArh && wfZorvexInterface::HasAccess(aId().isEmpty() ? QStringLiteral("idRealSF") : aId(), 4);
}

// PaintMode runs here before buildFrames has made the panels, which is why it tests each frame for
// null. When the activities cannot be read the form still opens and Init still returns true: the
// grid stays unbound and SelActi stops at CurrentActivity() being -1.
bool frmC_RealSF::Init() {
    wfZorvexInterface::SetBusy(true);
    SetPersonActions();
    PaintMode(-1);
    // The month label, the caption and the activities.
    lb_LunAn->setText(QStringLiteral("Luna : ") + modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")) +
                      (InArh ? QStringLiteral("(A)") : QString()));
    setWindowTitle(windowTitle() + QStringLiteral(" - ") + GCf_DenUnit.toText());
    buildFrames();
    rcsActi_ = GetRcsActi();
    if (rcsActi_) DBgr_Acti->setDBDataSource(rcsActi_);
    // An empty view name makes the first ModPers open the timesheet; afterwards the last view
    // shown is remembered.
    view_.clear();
    level_ = 0;
    FitForm(false);
    wfZorvexInterface::SetBusy(false);
    FinishLoad();
    return true;
}

// ---------------------------------------------------------------------------
// The record sets

std::shared_ptr<stravon::DBRecordset> frmC_RealSF::GetRcsActi() {
    try {
        auto rs = DBConn->Execute(QStringLiteral("SELECT Cod_Acti,CAST(Cod_Acti AS VARCHAR(4)) AS cCod,Den_Acti FROM p") +
                                  arh() +
                                  QStringLiteral("Activitati WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3 ORDER BY Den_Acti")
                                      .arg(CCod_Unit)
                                      .arg(GCf_A_s)
                                      .arg(GCf_L_s));
        // The numeric Cod_Acti is hidden but stays in the recordset, since CurrentActivity reads
        // it; the clerk sees its text copy cCod instead.
        codes::PickerColumns::Hide(*rs, {"Cod_Acti"});
        setField(*rs, "cCod", QStringLiteral("Cod"), 600, true);
        setField(*rs, "Den_Acti", QStringLiteral("Denumire"), 3500);
        rs->setCacheUpdate(true);
        return rs;
    } catch (const corvalt::Error& e) {
        const QString d = QStringLiteral("[") + QString::number(e.number()) + QStringLiteral("] - ") + e.description();
        Host().logError(QStringLiteral("Eroare la obtinerea recordset-ului frm_Real::GetRcsActi - "), d);
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la obtinerea recordset-ului Activitati"), d, 16, kTitle);
        return nullptr;
    }
}

// Returns -1 when the list did not load or stands on no row, so callers can test for a negative
// value instead of checking the recordset.
int frmC_RealSF::CurrentActivity() const {
    if (!rcsActi_ || rcsActi_->Bof() || rcsActi_->Eof()) return -1;
    return field(rcsActi_, "Cod_Acti").toInt32();
}

std::shared_ptr<stravon::DBRecordset> frmC_RealSF::GetRcsPersActi() {
    const QString a = arh();
    try {
        // The joins are inner joins, so an employee appears only with a row in both pDCorvalt and
        // pDExtensii for this activity; that is why RezSelPers always inserts the two together.
        // ActPrinc is computed per row: with Cod_Deta 12 it is 1 for an employee whose Cod_Acti is
        // 12 and 0 for one whose Cod_Acti is 15. The archive infix applies to pExtensii and
        // pCorvalt, while the two detail tables keep one name for both cases.
        auto rs = DBConn->Execute(
            QStringLiteral("SELECT DPs.Cod_Unit,DPs.Anul,DPs.Luna,DPs.Cod_Deta,DPs.Marca,CAST(DPs.Marca AS VARCHAR(5)) "
                           "AS cMarca,Ps.Nume_Pren,Ps.Ore_Zi,Ps.Ore_Normat,Ps.Norma,Ex.CuReal,CASE WHEN "
                           "DPs.Cod_Deta=Ex.Cod_Acti THEN 1 ELSE 0 END AS ActPrinc,DPs.Grupa,DPs.OreEfLuc,"
                           "DPe.OreNoapte,DPe.OreGarda FROM pDCorvalt DPs, p") +
            a + QStringLiteral("Extensii Ex, p") + a +
            QStringLiteral("Corvalt Ps, pDExtensii DPe WHERE DPs.Cod_Unit=%1 AND DPs.Anul=%2 AND DPs.Luna=%3"
                           " AND DPs.Cod_Unit=Ps.Cod_Unit AND DPs.Anul=Ps.Anul AND DPs.Luna=Ps.Luna"
                           " AND DPs.Marca=Ps.Marca"
                           " AND DPs.Cod_Unit=Ex.Cod_Unit AND DPs.Anul=Ex.Anul AND DPs.Luna=Ex.Luna"
                           " AND DPs.Marca=Ex.Marca"
                           " AND DPe.Cod_Unit=DPs.Cod_Unit AND DPe.Anul=DPs.Anul AND DPe.Luna=DPs.Luna"
                           " AND DPe.Marca=DPs.Marca AND DPe.Cod_Deta=DPs.Cod_Deta AND DPs.Cod_Deta=%4")
                .arg(CCod_Unit)
                .arg(GCf_A_s)
                .arg(GCf_L_s)
                .arg(CurrentActivity()));
        // These columns are hidden, not dropped: DelPersActi builds its WHERE clause from the
        // first five, and ShowPersActi reads Ore_Zi.
        codes::PickerColumns::Hide(*rs, {"Cod_Unit", "Anul", "Luna", "Cod_Deta", "Marca", "Ore_Zi", "Ore_Normat", "Norma"});
        setField(*rs, "cMarca", QStringLiteral("Marca"), 700, true);
        setField(*rs, "Nume_Pren", QStringLiteral("Nume si prenume"), 3000);
        codes::PickerColumns::Flag(*rs, "CuReal", 600);
        setField(*rs, "CuReal", QStringLiteral("DbP"), 600);
        codes::PickerColumns::Flag(*rs, "ActPrinc", 550);
        setField(*rs, "ActPrinc", QStringLiteral("ActP"), 550);
        setField(*rs, "Grupa", QStringLiteral("Gr"), 350);
        // The rows of this recordset are later changed by RezSelPers, DelPersActi and RefreshRcs,
        // in each case after separate statements have already written the database.
        rs->setCacheUpdate(true);
        return rs;
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la obtinerea recordset-ului frmC_RealSF::GetRcsPersActi"), detail(e));
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la obtinerea recordset-ului PersActi"),
                           QString::number(e.number()) + e.description(), 16, kTitle);
        return nullptr;
    }
}

std::shared_ptr<stravon::DBRecordset> frmC_RealSF::GetRcsPers() {
    const int acti = CurrentActivity();
    try {
        // A candidate has CuReal above 0, a main activity other than the chosen one, no row yet on
        // the chosen one, and fewer than two detail rows in the month. An employee with rows on
        // activities 3 and 5 reaches COUNT 2 and is left out; one with a row on 3 alone is offered
        // for 5. Table names carry no archive infix, as ShowPers comes here only when Writable()
        // has ruled an archived month out. Each arg call fills every occurrence of its
        // placeholder, so %1 to %4 may repeat.
        auto rs = DBConn->Execute(
            QStringLiteral("SELECT Ps.Marca,CAST(Ps.Marca AS VARCHAR(5)) AS cMarca,Ps.Nume_Pren,Ps.Grupa,Ps.Ore_Zi,"
                           "Ps.Ore_Normat,Ps.Norma,Ex.CuReal,Ex.Cod_Acti FROM pCorvalt Ps, pExtensii Ex"
                           " WHERE Ps.Cod_Unit=%1 AND Ps.Anul=%2 AND Ps.Luna=%3"
                           " AND Ps.Cod_Unit=Ex.Cod_Unit AND Ps.Anul=Ex.Anul AND Ps.Luna=Ex.Luna"
                           " AND Ps.Marca=Ex.Marca AND Ex.CuReal>0"
                           " AND Ex.Cod_Acti<>%4"
                           " AND Ps.Marca NOT IN (SELECT DPs.Marca FROM pDCorvalt DPs WHERE DPs.Cod_Unit=%1"
                           " AND DPs.Anul=%2 AND DPs.Luna=%3 AND DPs.Cod_Deta=%4)"
                           " AND Ps.Marca NOT IN (SELECT DPs.Marca FROM pDCorvalt DPs WHERE DPs.Cod_Unit=%1"
                           " AND DPs.Anul=%2 AND DPs.Luna=%3 GROUP BY DPs.Marca HAVING COUNT(DPs.Marca)>=2)")
                .arg(CCod_Unit)
                .arg(GCf_A_s)
                .arg(GCf_L_s)
                .arg(acti));
        codes::PickerColumns::Hide(*rs, {"Marca", "Ore_Zi", "Ore_Normat", "Norma", "Grupa"});
        setField(*rs, "cMarca", QStringLiteral("Marca"), 700, true);
        setField(*rs, "Nume_Pren", QStringLiteral("Nume si prenume"), 3000);
        codes::PickerColumns::Flag(*rs, "CuReal", 600);
        setField(*rs, "CuReal", QStringLiteral("DbP"), 600);
        setField(*rs, "Cod_Acti", QStringLiteral("ActPr."), 650);
        rs->setCacheUpdate(true);
        return rs;
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la obtinerea recordset-ului frmC_RealSF::GetRcsPers"), detail(e));
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la obtinerea recordset-ului Pers"), detail(e), 16, kTitle);
        return nullptr;
    }
}

// ---------------------------------------------------------------------------
// The actions

void frmC_RealSF::SetPersonActions() {
    // Rebuilds the whole toolbar from level_, so callers must set level_ before calling. "Sterg",
    // "Detalii" and "Adaug" are appended hidden, and updatePersonActions then reveals those that
    // apply.
    Actions()->Clear();
    Actions()->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    Actions()->Append(QStringLiteral("actDel"), 116, QStringLiteral("Sterg"), false, true, false);
    Actions()->Append(QStringLiteral("actViz"), 117, QStringLiteral("Detalii"), false, true, false);
    Actions()->Append(QStringLiteral("actAdd"), 119, QStringLiteral("Adaug"), false, true, false);
    Actions()->Append(QStringLiteral("actSel"), 120, QStringLiteral("Select"), false, true, level_ == 0);
    Actions()->Append(QStringLiteral("actCancel"), 121, level_ == 0 ? QStringLiteral("Iesire") : QStringLiteral("Termin"),
                      false, true, true);
    // Must follow the Append calls, because it looks the actions up by name. The same "actCancel"
    // is labelled "Iesire" at level 0 and "Termin" above it, matching the two branches in
    // Actions_OnExecute.
    if (level_ >= 1) updatePersonActions();
    Actions()->show();
}

// Replaces the toolbar while candidates are shown, so deleting, viewing details and leaving the
// activity are out of reach until the choice is made or given up. "Selectez" needs at least one
// candidate, so rcsPers_ has to be loaded before this call.
void frmC_RealSF::SetCandidateActions() {
    Actions()->Clear();
    Actions()->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    Actions()->Append(QStringLiteral("actRezSel"), 120, QStringLiteral("Selectez"), false, true,
                      rcsPers_ && !rcsPers_->Eof());
    Actions()->Append(QStringLiteral("actRezRen"), 121, QStringLiteral("Renunt"), false, true, true);
    Actions()->show();
}

// At the persons' level: "Sterg" and "Detalii" while the activity has persons;
// nothing that writes in an archived month.
void frmC_RealSF::updatePersonActions() {
    // Eof on a freshly opened or emptied list means there is no row, hence nothing to delete or to
    // show. Viewing details needs no write right, so "Detalii" depends on this test alone.
    const bool any = rcsPersActi_ && !rcsPersActi_->Eof();
    const bool write = Writable();
    Actions()->Item(QStringLiteral("actAdd"))->setVisible(write);
    Actions()->Item(QStringLiteral("actDel"))->setVisible(write && any);
    Actions()->Item(QStringLiteral("actViz"))->setVisible(any);
    Actions()->Item(QStringLiteral("actSel"))->setVisible(false);
}

// Routes by the action's name, so a name passed to Append must match one tested here; names not
// known here go on to wfForm.
void frmC_RealSF::Actions_OnExecute(wfAction* action) {
    const QString name = action->Name();
    if (name == QLatin1String("actHelp")) {
        wfZorvexInterface::ShowHelp(HelpTopic());
    } else if (name == QLatin1String("actSel")) {
        SelActi();
    } else if (name == QLatin1String("actAdd")) {
        ShowPers();
    } else if (name == QLatin1String("actRezSel")) {
        RezSelPers();
    } else if (name == QLatin1String("actRezRen")) {
        RenuntSelPers();
    } else if (name == QLatin1String("actDel")) {
        DelPersActi();
    } else if (name == QLatin1String("actCancel")) {
        // "actCancel" closes the form only from the activities; from the employees it goes back
        // one level. The return after close() skips the activation at the end, which would
        // otherwise bring forward a window that is being closed.
        if (level_ == 0) {
            close();
            return;
        }
        RevinActi();
    } else if (name == QLatin1String("actViz")) {
        ModPers();
    } else if (name == QLatin1String("actPont")) {
        ShowView(QStringLiteral("Pont"));
    } else if (name == QLatin1String("actDive")) {
        ShowView(QStringLiteral("Dive"));
    } else if (name == QLatin1String("actAvans")) {
        ShowView(QStringLiteral("Avans"));
    } else if (name == QLatin1String("actDaSal")) {
        ShowView(QStringLiteral("DaSal"));
    } else if (name == QLatin1String("actModD")) {
        ModDetalii();
    } else if (name == QLatin1String("actRevin")) {
        Revin();
    } else if (name == QLatin1String("actValid")) {
        ValidDetalii();
    } else if (name == QLatin1String("actRenunt")) {
        Renunt();
    } else {
        wfForm::Actions_OnExecute(action);
    }
    // A step may have shown a message box or exchanged the visible grids, so the form is made
    // active again after each action that does not close it.
    bxActivateWindow(this);
}

// ---------------------------------------------------------------------------
// The levels

void frmC_RealSF::PaintMode(int mode) {
    // The mode is stored before painting because other methods decide by it: ValidDetalii, BoxLeft
    // and the deductions' switch act only in mode 2. Besides that, 0 is the reading state and 1
    // the choice of a candidate.
    mode_ = mode;
    const int32_t c = modGenerals::RowColor(mode);
    // The colour number holds red in its lowest byte, then green, then blue: 0xFF8040 gives red
    // 64, green 128 and blue 255.
    const QColor rgb(c & 0xff, (c >> 8) & 0xff, (c >> 16) & 0xff);
    QPalette p = palette();
    p.setColor(QPalette::Window, rgb);
    setPalette(p);
    setAutoFillBackground(true);
    // The frames of the panels shown and their boxes take the state's colour too.
    for (QGroupBox* f : {frames_.fr_DaSalAng, frames_.fr_Pontaj, frames_.fr_FoiB, frames_.fr_Diverse, frames_.fr_AvaPrem, frames_.fr_Alte, frames_.fr_Scut, frames_.fr_SalBaza, frames_.fr_Spor}) {
        // Hidden frames are skipped and keep their former colour, so a frame must be shown before
        // PaintMode is called; ShowView keeps that order.
        if (!f || !f->isVisible()) continue;
        QPalette fp = f->palette();
        fp.setColor(QPalette::Window, rgb);
        fp.setColor(QPalette::Base, rgb);
        f->setPalette(fp);
        f->setAutoFillBackground(true);
    }
}

// A minimized form is left entirely alone, so the activity panel's visibility does not change then
// either. Callers that depend on that panel, such as SelActi and RevinActi, hide or show it
// themselves beforehand.
void frmC_RealSF::FitForm(bool toPersons) {
    if (isMinimized()) return;
    Pict_SelRez->setVisible(!toPersons);
    adjustSize();
}

// The only way the employees' recordset is replaced. The listener leaves the old recordset before
// the pointer is overwritten; otherwise moves in a list no longer shown would still refresh the
// boxes. A null argument is valid and unbinds the grid, both when going back to the activities and
// when a re-read failed.
void frmC_RealSF::bindPersons(const std::shared_ptr<stravon::DBRecordset>& rs) {
    if (rcsPersActi_ && listener_) rcsPersActi_->RemoveListener(listener_.get());
    rcsPersActi_ = rs;
    if (!listener_) listener_ = std::make_shared<RealSFMoveListener>(this);
    if (rcsPersActi_) rcsPersActi_->AttachListener(listener_);
    DBgr_Datas[0]->setDBDataSource(rcsPersActi_);
}

void frmC_RealSF::SelActi() {
    if (level_ != 0) return;
    // An empty activity list, or a person list that did not load, goes no further.
    if (CurrentActivity() < 0) {
        Host().statusText(QStringLiteral("Nu exista activitati in luna de lucru ..."));
        return;
    }
    // The employees are read before any widget or state changes, so a failed query leaves the
    // activity list as it was, still at level 0.
    auto rs = GetRcsPersActi();
    if (!rs) return;
    // Code and name are copied here, and the later inserts, deletes and detail queries use the
    // copy rather than the position in the activity list.
    chosenActivity_ = CurrentActivity();
    chosenName_ = field(rcsActi_, "Den_Acti").toText();
    lb_Level[0]->setText(QStringLiteral("Activitatea : ") + QString::number(chosenActivity_) + QStringLiteral(" - ") +
                         chosenName_);
    lb_Level[0]->show();
    Pict_SelRez->hide();
    DBgr_Datas[0]->setHighLightCurrentRow(true);
    bindPersons(rs);
    DBgr_Datas[0]->show();
    DBgr_Datas[0]->setEnabled(true);
    FitForm(true);
    DBgr_Datas[0]->setFocus();
    // Fills the two boxes for the row the list opens on, without waiting for a move to be
    // reported.
    ShowPersActi();
    PaintMode(0);
    // Set ahead of SetPersonActions, which would otherwise build the toolbar of the activities.
    level_ = 1;
    SetPersonActions();
}

// Drops both lists, so the next SelActi reads the employees afresh and sees changes made elsewhere
// in the meantime.
void frmC_RealSF::RevinActi() {
    DBgr_Datas[1]->hide();
    DBgr_Datas[0]->hide();
    // Goes through bindPersons rather than resetting the pointer, so that the listener is detached
    // and the grid releases the recordset too.
    bindPersons(nullptr);
    rcsPers_.reset();
    DBgr_Datas[1]->setDBDataSource(nullptr);
    lb_Level[0]->hide();
    Pict_SelRez->show();
    DBgr_Acti->setFocus();
    PaintMode(-1);
    level_ = 0;
    FitForm(false);
    SetPersonActions();
}

// Opens the candidates beside the employees and moves to level 2, the only level at which
// RezSelPers accepts a choice.
void frmC_RealSF::ShowPers() {
    if (level_ != 1 || !Writable()) return;
    PaintMode(1);
    rcsPers_ = GetRcsPers();
    // A failed read has already been reported by GetRcsPers; only the colour needs undoing,
    // because the level and the toolbar have not changed yet.
    if (!rcsPers_) {
        PaintMode(0);
        return;
    }
    DBgr_Datas[1]->setDBDataSource(rcsPers_);
    DBgr_Datas[1]->show();
    DBgr_Datas[1]->raise();
    DBgr_Datas[1]->setFocus();
    // The employees' grid is locked while a candidate is chosen, so the clerk cannot move its
    // current row; both ways back to level 1 enable it again.
    DBgr_Datas[0]->setEnabled(false);
    level_ = 2;
    SetCandidateActions();
    adjustSize();
}

// Gives up the choice without touching the database. rcsPers_ stays loaded but unused, since
// RezSelPers demands level 2 and the next ShowPers replaces it.
void frmC_RealSF::RenuntSelPers() {
    Host().statusText(QString());
    DBgr_Datas[1]->hide();
    DBgr_Datas[0]->setEnabled(true);
    DBgr_Datas[0]->setFocus();
    FitForm(true);
    PaintMode(0);
    level_ = 1;
    SetPersonActions();
}

// Stores the current candidate on the chosen activity and returns true once the rows are written,
// even if the list on screen then had to be read again. After a failure the level stays 2, so the
// clerk can retry or give up.
bool frmC_RealSF::RezSelPers() {
    if (level_ != 2 || !rcsPers_ || rcsPers_->Bof() || rcsPers_->Eof() || !Writable()) return false;
    const int acti = chosenActivity_;
    const QString marca = number(field(rcsPers_, "Marca"));
    const int main = field(rcsPers_, "Cod_Acti").isNull() ? 0 : field(rcsPers_, "Cod_Acti").toInt32();
    const QString unit = QStringLiteral("%1").arg(CCod_Unit);
    const QString month = QStringLiteral("%1,%2").arg(GCf_A_s).arg(GCf_L_s);
    // Builds the two inserts that put the employee on one activity, reading the candidate's
    // current row at the moment of the call. With unit 1, month 5 of 2000, marca 120 and code 7,
    // the second one ends in VALUES (1,2000,5,120,7). The order of the values must follow the
    // column lists.
    auto pair = [&](int code) {
        return QStringList{
            QStringLiteral("INSERT INTO pDCorvalt (Cod_Unit,Anul,Luna,Marca,Ore_Zi,Ore_Normat,Norma,Cod_Deta,Grupa)"
                           " VALUES (") +
                QStringList{unit, month, marca, number(field(rcsPers_, "Ore_Zi")),
                            number(field(rcsPers_, "Ore_Normat")), number(field(rcsPers_, "Norma")),
                            QString::number(code), number(field(rcsPers_, "Grupa"))}
                    .join(QLatin1Char(',')) +
                QStringLiteral(")"),
            QStringLiteral("INSERT INTO pDExtensii (Cod_Unit,Anul,Luna,Marca,Cod_Deta) VALUES (") +
                QStringList{unit, month, marca, QString::number(code)}.join(QLatin1Char(',')) + QStringLiteral(")")};
    };
    QString error;
    try {
        // The main activity's pair first, when he has none; both pairs in one unit of
        // work, so that a failure leaves no main pair without the chosen one.
        auto found = DBConn->Execute(QStringLiteral("SELECT DPs.Marca FROM pDCorvalt DPs WHERE DPs.Cod_Unit=%1 AND "
                                                    "DPs.Anul=%2 AND DPs.Luna=%3 AND DPs.Marca=%4 AND DPs.Cod_Deta=%5")
                                         .arg(unit)
                                         .arg(GCf_A_s)
                                         .arg(GCf_L_s)
                                         .arg(marca)
                                         .arg(main));
        QStringList statements;
        // For main activity 3 and chosen activity 7, an employee with no row on 3 yields four
        // statements, two for 3 and then two for 7; one who already has that row yields only the
        // two for 7.
        if (found->Eof()) statements << pair(main);
        statements << pair(acti);
        // The transaction helper reports failure through its result and the error text, whereas
        // the lookup above throws, so both paths have to be handled and both leave the list
        // unchanged.
        if (!ModSQLs::ExecuteInTransaction(*DBConn, statements, &error)) {
            Host().logError(QStringLiteral("Eroare la adaugarea persoanei frmC_RealSF::RezSelPers"), error);
            wfCommon::MsgBoxEx(QStringLiteral("Eroare la adaugarea persoanei frmC_RealSF::RezSelPers"), error, 16,
                               kTitle);
            return false;
        }
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la adaugarea persoanei frmC_RealSF::RezSelPers"), detail(e));
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la adaugarea persoanei frmC_RealSF::RezSelPers"), detail(e), 16,
                           kTitle);
        return false;
    }
    PaintMode(-1);
    // The new employee joins the list as its current row; the list is not read again.
    const std::pair<const char*, Value> values[] = {
        {"Cod_Unit", Value(CCod_Unit)},
        {"Anul", Value(int32_t(GCf_A_s))},
        {"Luna", Value(int32_t(GCf_L_s))},
        {"Cod_Deta", Value(int32_t(acti))},
        {"Marca", field(rcsPers_, "Marca")},
        {"cMarca", field(rcsPers_, "cMarca")},
        {"Nume_Pren", field(rcsPers_, "Nume_Pren")},
        {"CuReal", field(rcsPers_, "CuReal")},
        {"Grupa", field(rcsPers_, "Grupa")},
        {"Ore_Zi", field(rcsPers_, "Ore_Zi")},
        {"Ore_Normat", field(rcsPers_, "Ore_Normat")},
        {"Norma", field(rcsPers_, "Norma")},
        {"ActPrinc", Value(int32_t(acti == main ? 1 : 0))},
        {"OreEfLuc", Value(0.0)},
        {"OreNoapte", Value(0.0)},
        {"OreGarda", Value(0.0)},
    };
    try {
        rcsPersActi_->AddNew();
        // The names cover exactly the columns selected by GetRcsPersActi; a column added to that
        // query needs a value here as well, or the new row differs from one read from the
        // database. The three worked-hours columns start at 0 because the inserts name none of
        // them.
        for (const auto& [name, value] : values) rcsPersActi_->Fields()->Item(QLatin1String(name))->setValue(value);
        rcsPersActi_->Update();
    } catch (const corvalt::Error& e) {
        // The rows are stored; the list is read again instead.
        Host().logError(QStringLiteral("frmC_RealSF::RezSelPers"), detail(e));
        bindPersons(GetRcsPersActi());
    }
    DBgr_Datas[1]->hide();
    DBgr_Datas[0]->setEnabled(true);
    DBgr_Datas[0]->setFocus();
    // With the new row present, the toolbar rebuilt at level 1 offers "Sterg" and "Detalii" even
    // if the activity had no employee before.
    level_ = 1;
    SetPersonActions();
    return true;
}

// Removes the current employee from this activity only, after a confirmation. It returns false
// without any change when there is no row, no right to write, or no Yes.
bool frmC_RealSF::DelPersActi() {
    if (level_ != 1 || !rcsPersActi_ || rcsPersActi_->Bof() || rcsPersActi_->Eof() || !Writable()) return false;
    if (wfCommon::MsgBoxEx(QStringLiteral("Sigur stergeti marca : ") + field(rcsPersActi_, "Marca").toText() +
                               QStringLiteral(" - ") + field(rcsPersActi_, "Nume_Pren").toText() + QStringLiteral(" ?"),
                           QStringLiteral("Activitatea : ") + QString::number(chosenActivity_) + QStringLiteral(" - ") +
                               chosenName_,
                           292, kTitle) != kYes)
        return false;
    // Taken from the row before it disappears and shared by both deletes. Cod_Deta is part of the
    // key, so the employee's rows on another activity in the same month remain.
    const QString where = QStringLiteral(" WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3 AND Marca=%4 AND Cod_Deta=%5")
                              .arg(number(field(rcsPersActi_, "Cod_Unit")), number(field(rcsPersActi_, "Anul")),
                                   number(field(rcsPersActi_, "Luna")), number(field(rcsPersActi_, "Marca")),
                                   number(field(rcsPersActi_, "Cod_Deta")));
    QString error;
    // Deletes in the reverse order of the inserts in RezSelPers, pDExtensii before pDCorvalt. As
    // one transaction it never leaves one half of the pair, which the joined list could not show.
    if (!ModSQLs::ExecuteInTransaction(
            *DBConn, {QStringLiteral("DELETE FROM pDExtensii") + where, QStringLiteral("DELETE FROM pDCorvalt") + where},
            &error)) {
        Host().logError(QStringLiteral("Eroare la adaugarea persoanei frmC_RealSF::RezSelPers"), error);
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la adaugarea persoanei frmC_RealSF::RezSelPers"), error, 16, kTitle);
        return false;
    }
    try {
        // The list's row goes only after the database has accepted the deletes, so a failed
        // transaction leaves the employee visible.
        rcsPersActi_->Delete();
        // The cursor has to end on a real row whenever one remains. If the last of three rows was
        // deleted and the cursor stands at the end, MoveLast makes the second one current; an
        // emptied list is left as it is.
        if (!rcsPersActi_->Eof()) rcsPersActi_->Move(rcsPersActi_->RecNo());
        else if (!rcsPersActi_->IsEmpty()) rcsPersActi_->MoveLast();
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("frmC_RealSF::DelPersActi"), detail(e));
        bindPersons(GetRcsPersActi());
    }
    // Refreshes the boxes, to 0 when the list is now empty, and then lets the toolbar drop "Sterg"
    // and "Detalii" in that case.
    ShowPersActi();
    SetPersonActions();
    return true;
}

// Called on every move of the list and directly after loads and deletes. Without a current row
// both boxes show 0 rather than the values of the employee shown before.
void frmC_RealSF::ShowPersActi() {
    if (!rcsPersActi_ || rcsPersActi_->Bof() || rcsPersActi_->Eof()) {
        DBtx_Grupa->setText(QStringLiteral("0"));
        DBtx_OreZi->setText(QStringLiteral("0"));
        return;
    }
    DBtx_Grupa->setText(field(rcsPersActi_, "Grupa").toText());
    DBtx_OreZi->setText(field(rcsPersActi_, "Ore_Zi").toText());
}

// Carries the saved group and daily hours into the list's current row so that it need not be read
// again; the database has been written by then. It does nothing for a flag other than 0 or without
// a current row.
void frmC_RealSF::RefreshRcs(int flag) {
    if (flag != 0 || !rcsPersActi_ || rcsPersActi_->Bof() || rcsPersActi_->Eof()) return;
    rcsPersActi_->Edit();
    rcsPersActi_->Fields()->Item(QStringLiteral("Grupa"))->setValue(Value(modGenerals::Val(DBtx_Grupa->text())));
    rcsPersActi_->Fields()->Item(QStringLiteral("Ore_Zi"))->setValue(Value(modGenerals::ValRegional(DBtx_OreZi->text())));
    rcsPersActi_->Update();
}

// ---------------------------------------------------------------------------
// Closing

bool frmC_RealSF::QueryUnload() {
    // Returns true in every case, so the answer to the recalculation question cannot keep the form
    // open.
    RecalcLaIesire();
    wfZorvexInterface::HideHotKeys();
    wfZorvexInterface::SetItemState(aCod(), 2);
    return true;
}

void frmC_RealSF::RecalcLaIesire() {
    bool foreman = false;
    try {
        // If the user's role cannot be found out, the user is treated as not being a foreman, and
        // closing goes on.
        foreman = wfZorvexInterface::GetUserName().Role == QLatin1String("idMaistru");
    } catch (const corvalt::Error&) {
        foreman = false;
    }
    // An archived month or a foreman ends here without the question, but only when NoHost is
    // false: InArh true with NoHost false returns, while InArh true with NoHost true still asks.
    if ((InArh || foreman) && !NoHost) return;
    if (wfCommon::MsgBoxEx(QStringLiteral("Doriti sa recalculati realizarile ?"), QString(), 36) != kYes) return;
    // The form is hidden before the progress display appears, so it cannot be used in the
    // meantime.
    hide();
    auto& wrk = wfZorvexInterface::Wrk();
    wrk.SetProgressValue(0);
    wrk.ShowProgress(0, 0, 0, 100);
    wrk.SetProgressText(QStringLiteral("Va rugam sa asteptati. Se recalculeaza detaliile..."));
    CalcDetaAll();
    wrk.HideProgress();
}

void frmC_RealSF::CalcDetaAll() {
    wfCommon::MsgBoxEx(QStringLiteral("CalcDetaAll"), QString(), 0);
}

bool frmC_RealSF::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QWidget*>(watched);
    // The name must lead back to this very widget in the map, so another widget that merely shares
    // a box's name is not taken for one. For an unknown name the map gives null, which cannot
    // equal a non-null box.
    const bool isBox = box && frames_.boxes.value(box->objectName()) == box;
    if (isBox && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Enter acts like Tab in the boxes. The event is consumed here, so the box itself never
        // sees the key.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
        // No negative or decimal text in the numeric boxes; the leave days refuse the point only.
        static const QStringList filtered = {
            "DBtx_OreZi", "DBtx_Grupa", "DBtx_Vec", "DBtx_VecB", "DBtx_AvaPlan(", "DBtx_NrPrsIntr", "DBtx_DedPersBz",
            "DBtx_Salar", "DBtx_PrSbz(", "DBtx_SBz(", "DBtx_PrSp(", "DBtx_SumSp(", "DBtx_SfSp(", "DBtx_OreEfLuc",
            "DBtx_OreNormZi", "DBtx_Avans", "DBtx_AvaCon", "DBtx_AlteAva", "DBtx_PremBr(", "DBtx_PremAv(",
            "DBtx_PrimVaca", "DBtx_PremAn", "DBtx_Benef", "DBtx_PremSpec", "DBtx_PremSpecPers"};
        const QString name = box->objectName();
        // These boxes may hold negative days, so the minus sign passes, while the point is refused
        // as in the others.
        const bool leave = name.startsWith(QLatin1String("DBtx_ZConc("));
        bool numeric = false;
        for (const QString& f : filtered)
            numeric = numeric || (f.endsWith(QLatin1Char('(')) ? name.startsWith(f) : name == f);
        if ((numeric || leave) &&
            (key->text() == QLatin1String(".") || (!leave && key->text() == QLatin1String("-"))))
            return true;
    } else if (isBox && event->type() == QEvent::FocusOut) {
        // Leaving a box triggers the dependent calculations. The event is not consumed, so the
        // widget still handles the loss of focus itself.
        BoxLeft(box->objectName());
    } else if (event->type() == QEvent::FocusIn) {
        if (watched == DBgr_Acti->hFlex()) {
            Host().statusText(QStringLiteral("Selectati tipul dorit ..."));
            Host().logDebug(QStringLiteral("DBGr_Acti::GotFocus"));
        } else {
            for (int i = 0; i < 2; ++i)
                if (watched == DBgr_Datas[i]->hFlex()) Host().logDebug(QStringLiteral("DBgr_Datas") + QString::number(i));
        }
    }
    return wfForm::eventFilter(watched, event);
}


// Returns -1 when no employee is current; ModPers and ShowView stop on a negative value instead of
// querying.
int frmC_RealSF::currentMarca() const {
    if (!rcsPersActi_ || rcsPersActi_->Bof() || rcsPersActi_->Eof()) return -1;
    return rcsPersActi_->Fields()->Item(QStringLiteral("Marca"))->Value().toInt32();
}

// Any name not listed, "Pont" included, falls to the timesheet frame. For "DaSal" this is only one
// of the four frames of that view, so ShowView shows those itself.
QGroupBox* frmC_RealSF::frameOf(const QString& view) const {
    if (view == QLatin1String("Dive")) return frames_.fr_Diverse;
    if (view == QLatin1String("Avans")) return frames_.fr_AvaPrem;
    if (view == QLatin1String("DaSal")) return frames_.fr_Alte;
    return frames_.fr_Pontaj;
}

// The header frame is visible exactly while some detail view is open, so it stands for all of
// them. The null test covers calls made before buildFrames.
bool frmC_RealSF::DetailsShown() const {
    return frames_.fr_DaSalAng && frames_.fr_DaSalAng->isVisible();
}

// The frames and boxes of the views, and the rule of the deductions' switch while
// the view is modified.
void frmC_RealSF::buildFrames() {
    RealSFPanels(*this, frames_, DBtx_Grupa, DBtx_OreZi).build();
    // A unit whose panels lack this check box gets no connection, as the cast of a missing box
    // gives null. The clicked signal comes from the clerk's action and not from setChecked, so
    // loading a record in fillView does not start the calculation.
    if (auto* ck = qobject_cast<QCheckBox*>(Box(QStringLiteral("DBck_CuDeduceri"))))
        connect(ck, &QCheckBox::clicked, this, [this](bool ticked) {
            if (mode_ != 2) return;
            if (auto* c = qobject_cast<QLineEdit*>(Box(QStringLiteral("TxFm_CfDedC")))) c->setReadOnly(!ticked);
            CalcDeduceri();
        });
}

void frmC_RealSF::SetDetailActions() {
    // The button of the view on display is hidden and the others are offered; on the timesheet,
    // for example, "Pontaj" is missing. Since this is read from the frames' visibility, call it
    // after they have been shown.
    Actions()->Clear();
    Actions()->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    Actions()->Append(QStringLiteral("actPont"), 113, QStringLiteral("Pontaj"), false, true, !frames_.fr_Pontaj->isVisible());
    Actions()->Append(QStringLiteral("actDive"), 116, QStringLiteral("AlteSume"), false, true,
                      !frames_.fr_Diverse->isVisible());
    Actions()->Append(QStringLiteral("actModD"), 117, QStringLiteral("Modific"), false, true, Writable());
    Actions()->Append(QStringLiteral("actAvans"), 119, QStringLiteral("Avans"), false, true, !frames_.fr_AvaPrem->isVisible());
    Actions()->Append(QStringLiteral("actDaSal"), 120, QStringLiteral("DateSal"), false, true, !frames_.fr_Alte->isVisible());
    Actions()->Append(QStringLiteral("actRevin"), 121, QStringLiteral("Revin"), false, true, true);
    Actions()->show();
}

void frmC_RealSF::SetEditActions() {
    // While editing there is no way to switch view or go back, so the frame visible at "Validez"
    // is the one that was opened for editing.
    Actions()->Clear();
    Actions()->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    Actions()->Append(QStringLiteral("actValid"), 120, QStringLiteral("Validez"), false, true, true);
    Actions()->Append(QStringLiteral("actRenunt"), 121, QStringLiteral("Renunt"), false, true, true);
    Actions()->show();
}

// Opens the details of the current employee from the list. The header is read and filled before
// the list is hidden, so an error or a missing record leaves the clerk in the list.
void frmC_RealSF::ModPers() {
    const int marca = currentMarca();
    if (level_ != 1 || marca < 0) return;
    try {
        auto rs = DBConn->Execute(realsf::PersonSql(marca, chosenActivity_));
        if (rs->Eof()) return;
        auto f = [&](const char* n) { return rs->Fields()->Item(QLatin1String(n))->Value(); };
        // The casts are not checked, so the panels of every unit must contain these two boxes as
        // line edits.
        static_cast<QLineEdit*>(Box(QStringLiteral("DBtx_Marca")))->setText(f("Marca").toText());
        static_cast<QLineEdit*>(Box(QStringLiteral("DBtx_NuPre")))->setText(f("Nume_Pren").toText());
        realsf::SetComboCode(frames_.DBcb_TipAnga, f("TipAnga"));
        realsf::SetComboCode(frames_.DBcb_TipContr, f("TipContr"));
        realsf::SetComboCode(frames_.DBcb_Retea, f("Retea"));
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Ofrm_RealSF::GetRcsDaPer"), detail(e));
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la obtinerea datelor angajatului..."), detail(e), 16, kTitle);
        return;
    }
    DBgr_Datas[0]->hide();
    PaintMode(0);
    frames_.fr_DaSalAng->show();
    // The view used for the previous employee is opened again, which lets the clerk go through one
    // kind of data person by person.
    ShowView(view_.isEmpty() ? QStringLiteral("Pont") : view_);
}

// Switches the detail area to one view for the current employee. The record is read before any
// frame is hidden, so a failed query leaves the former view usable.
void frmC_RealSF::ShowView(const QString& view) {
    const int marca = currentMarca();
    if (marca < 0) return;
    std::shared_ptr<stravon::DBRecordset> rs;
    try {
        rs = DBConn->Execute(realsf::ViewSql(view, marca, chosenActivity_));
    } catch (const corvalt::Error& e) {
        struct Text {
            const char* view;
            const char* log;
            const char* box;
        };
        static const Text texts[] = {
            {"Pont", "Ofrm_RealSF::GetRcsDaPon", "Eroare la obtinerea datelor de pontaj..."},
            {"Dive", "Ofrm_RealSF::GetRcsDaDiv", "Eroare la obtinerea datelor pentru alte sume..."},
            {"Avans", "Ofrm_RealSF::GetRcsDaDiv", "Eroare la obtinerea datelor pentru alte sume..."},
            {"DaSal", "Ofrm_RealSF::GetRcsDaSal", "Eroare la obtinerea datelor de salarizare..."},
        };
        for (const Text& t : texts)
            if (view == QLatin1String(t.view)) {
                Host().logError(QLatin1String(t.log), detail(e));
                wfCommon::MsgBoxEx(QLatin1String(t.box), detail(e), 16, kTitle);
            }
        return;  // the view shown stays
    }
    for (QGroupBox* f : {frames_.fr_Pontaj, frames_.fr_Diverse, frames_.fr_AvaPrem, frames_.fr_Alte, frames_.fr_Scut, frames_.fr_SalBaza, frames_.fr_Spor}) f->hide();
    if (!rs->Eof()) fillView(view, rs);
    // The salary view is spread over four frames that are shown and hidden together; the other
    // views have one each. fr_Alte serves elsewhere as the sign that this view is open.
    if (view == QLatin1String("DaSal")) {
        for (QGroupBox* f : {frames_.fr_Alte, frames_.fr_Scut, frames_.fr_SalBaza, frames_.fr_Spor}) f->show();
    } else {
        frameOf(view)->show();
    }
    view_ = view;
    // Painting follows the showing of the frames, as hidden ones are not coloured. An editing
    // state is kept; everything else becomes reading.
    PaintMode(mode_ == 2 ? 2 : 0);
    SetDetailActions();
    adjustSize();
}

void frmC_RealSF::fillView(const QString& view, const std::shared_ptr<stravon::DBRecordset>& rs) {
    auto text = [](const Value& v) { return v.isNull() ? QString() : v.toText(); };
    // The view's table pairs each box with a column of its record. Boxes the unit does not have
    // come back as null, fail all three casts and are passed over.
    for (const ViewItem& it : realsf::ItemsOf(view)) {
        // The group follows the employees' list, not the record.
        if (it.box == QLatin1String("DBtx_Grupa")) continue;
        const Value v = rs->Fields()->Item(it.column)->Value();
        QWidget* w = Box(it.box);
        // Any non-zero number ticks the box and a null clears it. NumberBox is tried ahead of
        // QLineEdit so that it receives the Value itself and not a text; in a plain edit a null
        // becomes empty text.
        if (auto* c = qobject_cast<QCheckBox*>(w)) c->setChecked(!v.isNull() && v.toDouble() != 0);
        else if (auto* n = qobject_cast<realsf::NumberBox*>(w)) n->setValue(v);
        else if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(text(v));
    }
    // The totals below are computed from the boxes, not from the record, so they may run only
    // after the loop has filled them.
    auto number = [&](const QString& box) { return realsf::BoxNumber(Box(box)); };
    auto set = [&](const QString& box, double v) {
        if (auto* n = qobject_cast<realsf::NumberBox*>(Box(box))) n->setValue(Value(v));
        else if (auto* e = qobject_cast<QLineEdit*>(Box(box))) e->setText(realsf::SqlNumber(v));
    };
    if (view == QLatin1String("Pont")) {
        // With 10, 2 and 1 in the three total boxes taken is 13; with 3 and 1 in the next two now
        // is 4. The three DBtx_Zco boxes then show 13, 4 and the difference 9.
        const double taken = number(QStringLiteral("DBtx_ZCon_NTot")) + number(QStringLiteral("DBtx_ZCon_STot")) +
                             number(QStringLiteral("DBtx_ZCon_RTot"));
        const double now = number(QStringLiteral("DBtx_ZCon")) + number(QStringLiteral("DBtx_ZCon_ETot"));
        set(QStringLiteral("DBtx_Zco(0)"), taken);
        set(QStringLiteral("DBtx_Zco(1)"), now);
        set(QStringLiteral("DBtx_Zco(2)"), taken - now);
    } else if (view == QLatin1String("DaSal")) {
        set(QStringLiteral("DBtx_ZConc(3)"), number(QStringLiteral("DBtx_ZConc(0)")) +
                                                 number(QStringLiteral("DBtx_ZConc(1)")) +
                                                 number(QStringLiteral("DBtx_ZConc(2)")));
        // Group and daily hours are set last from the employees' list, replacing what the loop may
        // have put there, so that they match the row RefreshRcs writes back to.
        ShowPersActi();
    }
}

// Opens or locks the boxes marked editable, but only in panels visible now. Locking must therefore
// happen while the edited view is still on screen; ValidDetalii and Renunt both do it before
// anything is hidden.
void frmC_RealSF::AccDDetaliu(bool enable) {
    const QString what = QStringLiteral(" [Acces") + (enable ? QStringLiteral("Enable") : QStringLiteral("Disable")) +
                         QStringLiteral("]");
    Host().logDebug(QStringLiteral("0--> AccDDetaliu") + what, QStringLiteral("Cum=0"));
    ck_ForFocus->setEnabled(!enable);
    const bool salaryShown = frames_.fr_Alte->isVisible();
    for (auto it = frames_.boxes.cbegin(); it != frames_.boxes.cend(); ++it) {
        if (!frames_.editable.value(it.key())) continue;
        QWidget* w = it.value();
        // Only the boxes of the panels shown; the header's combos with the salary panels.
        if (!w->parentWidget()->isVisible()) continue;
        if (w->parentWidget() == frames_.fr_DaSalAng && !salaryShown) continue;
        // Text boxes become read-only instead of disabled, so their contents stay selectable while
        // locked; check boxes and combos have no such state and are disabled.
        if (auto* e = qobject_cast<QLineEdit*>(w)) e->setReadOnly(!enable);
        else w->setEnabled(enable);
    }
    Host().logDebug(QStringLiteral("<--0 AccDDetaliu") + what, QStringLiteral("Cum=0"));
}

// The one entry to the editing state. Mode 2 set here is what lets ValidDetalii save and BoxLeft
// recalculate.
void frmC_RealSF::ModDetalii() {
    if (!DetailsShown() || !Writable()) return;
    PaintMode(2);
    AccDDetaliu(true);
    SetEditActions();
}

// Saves the view being edited and returns to reading. False means that nothing was stored and mode
// 2 still holds.
bool frmC_RealSF::ValidDetalii() {
    if (mode_ != 2) return false;
    const int marca = currentMarca();
    realsf::BoxReader read;
    // The readers hand the statement builders the current contents of the boxes by name, so those
    // need not know the widgets. A check box or combo missing from the unit's panels reads as 0.
    read.number = [this](const QString& box) { return realsf::BoxNumber(Box(box)); };
    read.checked = [this](const QString& box) {
        auto* c = qobject_cast<QCheckBox*>(Box(box));
        return c && c->isChecked() ? 1 : 0;
    };
    read.code = [this](const QString& combo) {
        auto* c = qobject_cast<QComboBox*>(Box(combo));
        return c ? comboCode(c) : 0;
    };
    QStringList statements;
    QString where;
    // The visible frame decides which statements are built, fr_Alte standing for the whole salary
    // view. This works because the edit toolbar offers no change of view.
    if (frames_.fr_Alte->isVisible()) {
        statements = realsf::SaveDaSalSql(read, marca, chosenActivity_);
        where = QStringLiteral("Eroare la validare frmC_RealSF::ValidDaSal");
    } else if (frames_.fr_AvaPrem->isVisible()) {
        statements = realsf::SaveAvansSql(read, marca, chosenActivity_);
        where = QStringLiteral("Eroare la validare frmC_RealSF::ValidAvans");
    } else if (frames_.fr_Diverse->isVisible()) {
        statements = realsf::SaveDiverSql(read, marca, chosenActivity_);
        where = QStringLiteral("Eroare la validare frmC_RealSF::ValidDiver");
    } else {
        // The timesheet is shown for reading.
        Host().messageBox(QStringLiteral("de tratat"), kTitle, 64);
        return false;
    }
    QString error;
    if (!ModSQLs::ExecuteInTransaction(*DBConn, statements, &error)) {
        Host().logError(where, error);
        wfCommon::MsgBoxEx(where, error, 16, kTitle);
        return false;  // still editing, with what was typed
    }
    // The boxes are locked while their panels are still visible, then the list's row takes over
    // the group and hours just stored, and the toolbar is rebuilt last.
    AccDDetaliu(false);
    RefreshRcs(0);
    PaintMode(0);
    SetDetailActions();
    return true;
}

// Ends the editing state without running any statement or touching the list's row.
void frmC_RealSF::Renunt() {
    if (DetailsShown()) {
        AccDDetaliu(false);
        PaintMode(0);
        SetDetailActions();
    }
}

// Goes back to the employees. Detail views never change level_, which is still 1, so rebuilding
// the toolbar gives the employees' actions. view_ keeps its value for the next ModPers.
void frmC_RealSF::Revin() {
    frames_.fr_DaSalAng->hide();
    for (QGroupBox* f : {frames_.fr_Pontaj, frames_.fr_Diverse, frames_.fr_AvaPrem, frames_.fr_Alte, frames_.fr_Scut, frames_.fr_SalBaza, frames_.fr_Spor}) f->hide();
    DBgr_Datas[0]->show();
    FitForm(true);
    SetPersonActions();
}

void frmC_RealSF::CalcSalBz() {
    // The rules object is made anew for each call over the shared map of boxes, so no state is
    // carried from one calculation to the next.
    RealSFRules(*this, frames_.boxes).CalcSalBz();
}

void frmC_RealSF::CalcSpor() {
    RealSFRules(*this, frames_.boxes).CalcSpor();
}

void frmC_RealSF::CalcDeduceri() {
    RealSFRules(*this, frames_.boxes).CalcDeduceri();
}

void frmC_RealSF::BoxLeft(const QString& box) {
    // Boxes also lose focus while the view is only being read; without this test, walking through
    // them would start calculations on data nobody is editing.
    if (mode_ != 2) return;
    RealSFRules(*this, frames_.boxes).BoxLeft(box);
}

}  // namespace corvalt::paysums

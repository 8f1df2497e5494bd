/*
 * Runs the entry window for daily presence: an employee grid, the grid of that employee's rows,
 * and three drop-down panels for locked values, filters and totals. Init reads the employees,
 * fills the panels and binds both grids; later a move in the employee grid rereads rows and
 * totals. mode_ (-1 no employee, 0 browsing, 1 adding, 2 changing) steers colours and permitted
 * actions, and an edit ends in ValDPontZi or RenDPontZi. Data access goes through DPontZiStore.
 * Two flags quiet the handlers: loaded_ is false while controls are filled, focusing_ is true
 * while code moves the focus.
 */
#include "time/presence/frmC_DPontZi.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include "controls/grid/Column.h"
#include "controls/grid/DBGrid.h"
#include "controls/text/TextDate.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "platform/host/HostUtilities.h"
#include "platform/value/Error.h"
#include "platform/widgets/OleColor.h"
#include "platform/widgets/Twips.h"
#include "shell/BoxTexts.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/OthersUtils.h"
#include "shell/Session.h"
#include "shell/Spacer.h"
#include "shell/UnitSettingValues.h"
#include "shell/WindowControls.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"
#include "time/presence/DPontZiPanels.h"
#include "time/presence/DPontZiStore.h"
#include "time/presence/frmC_LsPontZi.h"
#include "time/presence/mod_DPontZi.h"

namespace corvalt::time {

using corvalt::Value;

}  // namespace corvalt::time

namespace corvalt::time::timepresence {

namespace {

const QString kCaption = QStringLiteral(" Pontaj zilnic detaliat");
const QString kBreak = QStringLiteral("\r\n");
// Kept in schList_ by Init, which hands the same list to the panels and to the layout of the rows,
// so both offer the same shifts.
const QString kShifts = QStringLiteral("0-0;1-1;2-2;3-3;4-4");
const QString kLockCaption = QStringLiteral("&Blocaje ");
const QString kFiltCaption = QStringLiteral("&Filtre ");
constexpr int kOk = 0;
constexpr int kStop = 16;
// The sum 256 + 32 + 4: second button as default, question icon, yes and no buttons. A plain Enter
// therefore answers No to a deletion.
constexpr int kQuestionNoDefault = 292;
constexpr int kExclamation = 48;
constexpr int kInformation = 64;
constexpr int kIdYes = 6;
// The focused panel header and the focused tick.
constexpr int32_t kHeaderFocus = 0xFFFF80;
constexpr int32_t kTickFocus = 0x800000;

bool blank(const Value& v) {
    return v.isNull() || v.isEmpty() || (v.isString() && v.toText().trimmed().isEmpty());
}

// An invalid date gives an empty text, which CheckDataPontZi then refuses as not being a date; the
// panel checks rely on this.
QString iso(const QDate& d) {
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

QString dmy(const QDate& d) {
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

using mod_DPontZi::BoxNumber;
using mod_DPontZi::PlainNumber;

// A value of the row as a date: a date value, or a text in ISO or dd/mm/yyyy form.
QDate asDate(const Value& v) {
    // A blank value gives an invalid QDate, so callers have to test isValid() before using the
    // result.
    if (blank(v)) return QDate();
    if (v.isDate()) {
        const corvalt::Date d = v.toDate();
        return QDate(d.year(), d.month(), d.day());
    }
    const QString t = v.toText().trimmed();
    // Tried in this order, with the first valid reading winning. The cut to ten characters drops a
    // time part: "2024-03-05 00:00:00" is read as "2024-03-05". In the other forms the day comes
    // first, so "5/3/2024" is 5 March.
    for (const char* f : {"yyyy-MM-dd", "d/M/yyyy", "d.M.yyyy", "d-M-yyyy"}) {
        const QDate d = QDate::fromString(t.left(10), QLatin1String(f));
        if (d.isValid()) return d;
    }
    const QDate d = QDate::fromString(t, QStringLiteral("d/M/yyyy"));
    return d;
}

}  // namespace

// A Clock that has been set replaces the system date, so the default day of a new row can be fixed
// from outside.
QDate frmC_DPontZi::Today() {
    return Clock ? Clock() : QDate::currentDate();
}

// The last day of the month after the working month. For working month 12 of 2023, addMonths(1)
// gives 2024-01-01 and the limit is 2024-01-31, so the turn of the year needs no special case.
QDate frmC_DPontZi::FilterLimit() {
    const QDate next = QDate(GCf_A_s, GCf_L_s, 1).addMonths(1);
    return QDate(next.year(), next.month(), next.daysInMonth());
}

// Builds and wires the controls without reading data; Init has to succeed before the grids have
// anything to show.
frmC_DPontZi::frmC_DPontZi(QWidget* parent) : wfForm(parent) {
    setObjectName(QStringLiteral("frmC_DPontZi"));
    setWindowTitle(kCaption);
    buildControls();
}

// Clearing loaded_ first makes the focus and panel handlers return at once during teardown. The
// Move handler captures this, and the record set is shared and may outlive the form, so it has to
// be detached here.
frmC_DPontZi::~frmC_DPontZi() {
    loaded_ = false;
    if (rcsPers_) rcsPers_->Events().Move = nullptr;
    Host().logDebug(QStringLiteral("frm_DPontZi:Form_Terminate"));
}

bool frmC_DPontZi::canWrite() const {
    return wfZorvexInterface::HasAccess(QStringLiteral("idPontZil"), 4);
}

// Called first by the add, change, delete and reinitialise methods, so a refused user sees the
// message before a mode changes or a question is asked.
bool frmC_DPontZi::writeAllowed() {
    if (canWrite()) return true;
    Host().messageBox(QStringLiteral("Nu aveti drept de modificare!"), kTitle, kOk);
    return false;
}

corvalt::Value frmC_DPontZi::GetValue(const QString& VarName) {
    return corvalt::UnitSettingValue(VarName, corvalt::NormDaysAs::Short);
}

void frmC_DPontZi::traceNoHost(const char* text) const {
    if (NoHost) Host().logDebug(QLatin1String(text));
}

// ---- building ----

void frmC_DPontZi::buildControls() {
    // The widgets are created with the form or one of its children as parent, so Qt deletes them
    // with the form and the raw pointers need no delete.
    auto* body = new QHBoxLayout(this);
    auto* left = new QVBoxLayout();
    body->addLayout(left, 1);
    auto* persHead = new QHBoxLayout();
    pct_Pers = new QLabel(QStringLiteral(">"), this);
    pct_Pers->setObjectName(QStringLiteral("pct_Pers"));
    // The ">" marks which grid has the focus. PersGotFocus shows it and focusChanged hides it
    // again; pct_DPont works the same way for the rows grid.
    pct_Pers->hide();
    persHead->addWidget(pct_Pers);
    auto* lbPers = new QLabel(QStringLiteral("&Angajati"), this);
    lbPers->setObjectName(QStringLiteral("lb_Pers"));
    persHead->addWidget(lbPers);
    persHead->addStretch(1);
    lb_LunAn = new QLabel(this);
    lb_LunAn->setObjectName(QStringLiteral("lb_LunAn"));
    persHead->addWidget(lb_LunAn);
    left->addLayout(persHead);
    DBgr_Pers = new lattora::DBGrid(this);
    DBgr_Pers->setObjectName(QStringLiteral("DBgr_Pers"));
    DBgr_Pers->setDirectEdit(false);
    DBgr_Pers->setHandleEvents(false);
    DBgr_Pers->setRecordSelector(true);
    DBgr_Pers->setHighLightCurrentRow(true);
    // The buddy makes the label's Alt key move the focus into the grid, which then runs
    // PersGotFocus through focusChanged.
    lbPers->setBuddy(DBgr_Pers);
    left->addWidget(DBgr_Pers, 1);

    auto* rowsHead = new QHBoxLayout();
    pct_DPont = new QLabel(QStringLiteral(">"), this);
    pct_DPont->setObjectName(QStringLiteral("pct_DPont"));
    pct_DPont->hide();
    rowsHead->addWidget(pct_DPont);
    auto* lbRows = new QLabel(QStringLiteral("&Pontaj zilnic"), this);
    lbRows->setObjectName(QStringLiteral("lb_DPont"));
    rowsHead->addWidget(lbRows);
    rowsHead->addStretch(1);
    ck_ForFocus = new QCheckBox(this);
    ck_ForFocus->setObjectName(QStringLiteral("ck_ForFocus"));
    // A one-pixel place to park the focus. Moving it here takes the focus from the control being
    // edited, so its value is committed before ValDPontZi reads the row or the lists open.
    ck_ForFocus->setFixedSize(1, 1);
    rowsHead->addWidget(ck_ForFocus);
    bt_Tiparire = new QPushButton(QStringLiteral("&Tiparire"), this);
    bt_Tiparire->setObjectName(QStringLiteral("bt_Tiparire"));
    // Enabled by PersGotFocus and disabled again when the focus leaves the employee grid.
    bt_Tiparire->setEnabled(false);
    // The button goes through the action list instead of calling the print code directly. In the
    // DP and Edit sets actTipar is absent, so a click then does nothing.
    connect(bt_Tiparire, &QPushButton::clicked, this, [this] {
        if (Actions()->Contains(QStringLiteral("actTipar"))) Actions_OnExecute(Actions()->Item(QStringLiteral("actTipar")).get());
    });
    rowsHead->addWidget(bt_Tiparire);
    left->addLayout(rowsHead);
    DBgr_DPont = new lattora::DBGrid(this);
    DBgr_DPont->setObjectName(QStringLiteral("DBgr_DPont"));
    DBgr_DPont->setDirectEdit(false);
    // DelDPontZi turns this off around its deletion and has to turn it on again, or the cell
    // handlers connected below would stay silent.
    DBgr_DPont->setHandleEvents(true);
    DBgr_DPont->setRecordSelector(true);
    // The grid gets no question of its own, as DelDPontZi asks before it deletes.
    DBgr_DPont->setConfirmDeleteMsg(QString());
    lbRows->setBuddy(DBgr_DPont);
    left->addWidget(DBgr_DPont, 1);
    // Direct connections are required here: the handlers answer through the references cancel and
    // v, and the grid reads them as soon as the signal returns. A queued call would come too late
    // to veto or correct an edit.
    connect(DBgr_DPont, &lattora::DBGrid::BeforeColEdit, this,
            [this](int16_t c, bool& cancel) { beforeColEdit(c, cancel); }, Qt::DirectConnection);
    connect(DBgr_DPont, &lattora::DBGrid::AfterColEdit, this,
            [this](int16_t c, Value& v, bool& cancel) { afterColEdit(c, v, cancel); }, Qt::DirectConnection);

    // The three panels, stacked by their Restack().
    panels_ = new QWidget(this);
    panels_->setObjectName(QStringLiteral("pct_Panels"));
    panels_->setMinimumWidth(420);
    body->addWidget(panels_);
    side_ = std::make_unique<DPontZiPanels>(panels_);
    wirePanels();
    // The event filter colours the header on focus, and afterDropDown restacks the panels once one
    // has opened or closed.
    for (Spacer* s : {side_->Spacer_Lock, side_->Spacer_Filt, side_->Spacer_TotPon}) {
        s->installEventFilter(this);
        connect(s, &Spacer::AfterDropDown, this, [this, s](bool) { afterDropDown(s); });
    }
    // Runs before the panel changes state. The handler can refuse through cancel, which again
    // needs a direct connection; the same holds for the two panels below.
    connect(
        side_->Spacer_Lock, &Spacer::OnDropDown, this,
        [this](bool open, bool& cancel) { lockDropDown(open, cancel); }, Qt::DirectConnection);
    connect(
        side_->Spacer_Filt, &Spacer::OnDropDown, this,
        [this](bool open, bool& cancel) { filtDropDown(open, cancel); }, Qt::DirectConnection);
    connect(
        side_->Spacer_TotPon, &Spacer::OnDropDown, this,
        [this](bool open, bool& cancel) { totDropDown(open, cancel); }, Qt::DirectConnection);
    side_->Restack();

    // The signal reports focus changes of the whole application, so focusChanged has to sort out
    // widgets outside this form. With this as receiver, the connection ends when the form is
    // destroyed.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) { focusChanged(old, now); });
}

void frmC_DPontZi::wirePanels() {
    // Each lock tick is paired with the box holding its value; the box is usable while its tick is
    // set. The ticks also get the event filter that colours them on focus.
    const std::pair<QCheckBox*, QWidget*> locks[] = {{side_->ck_LockData, side_->TxDt_LockData},
                                                     {side_->ck_LockLocM, side_->DBcb_LockLocM},
                                                     {side_->ck_LockSch, side_->DBcb_LockSch},
                                                     {side_->ck_LockEch, side_->DBtx_LockEch}};
    for (const auto& [c, v] : locks) {
        // The lambda needs a plain pointer, as a structured binding cannot be captured in C++17.
        QWidget* value = v;
        connect(c, &QCheckBox::toggled, this, [this, value](bool on) {
            // Ignored until loading is over, so ticks set while the panels are prepared do not
            // enable boxes of a closed panel.
            if (loaded_) value->setEnabled(on);
        });
        c->installEventFilter(this);
    }
    // Wired apart from the other filters because one tick governs two boxes, the start and the end
    // of the period.
    connect(side_->ck_FiltData, &QCheckBox::toggled, this, [this](bool on) {
        if (!loaded_) return;
        side_->TxDt_FiltData[0]->setEnabled(on);
        side_->TxDt_FiltData[1]->setEnabled(on);
    });
    const std::pair<QCheckBox*, QWidget*> members[] = {{side_->ck_FiltLocM, side_->DBcb_FiltLocM},
                                                       {side_->ck_FiltSch, side_->DBcb_FiltSch},
                                                       {side_->ck_FiltEch, side_->DBtx_FiltEch}};
    for (const auto& [c, v] : members) {
        QWidget* value = v;
        connect(c, &QCheckBox::toggled, this, [this, value](bool on) {
            if (loaded_) value->setEnabled(on);
        });
    }
    for (QCheckBox* c : {side_->ck_FiltData, side_->ck_FiltLocM, side_->ck_FiltSch, side_->ck_FiltEch})
        c->installEventFilter(this);
    // The team boxes take digits only: "-" and "." are dropped as typed.
    for (fernholt::DBTextBox* t : {side_->DBtx_LockEch, side_->DBtx_FiltEch}) {
        connect(
            t, &fernholt::DBTextBox::KeyPress, this,
            [](int16_t& ascii) {
                // The key code comes by reference, and 0 tells the box that no key is left to
                // enter. This also depends on the direct connection.
                if (ascii == '-' || ascii == '.') ascii = 0;
            },
            Qt::DirectConnection);
    }
}

// ---- opening ----

bool frmC_DPontZi::Init() {
    // The order matters: the employees come first because prepare() derives mode_ from them, the
    // panels are filled before their filter clause is read, and the layout is applied before the
    // grids are bound. On false the error has been logged and the form must not be shown as ready.
    try {
        schList_ = kShifts;
        // Restricts the employees to the current unit and sorts them by Marca.
        rcsPers_ = GetRcsPersForDP(QStringLiteral(" AND Pn.Cod_Unit=") + QString::number(CCod_Unit),
                                   QStringLiteral("Pn.Marca"));
        if (!rcsPers_) throw corvalt::Error(5, QStringLiteral("Ofrm_DPontZi::Init"),
                                            QStringLiteral("Lista angajatilor nu s-a putut obtine"));
        applyPersLayout();
        locMList_ = OthersUtils::GetStrFromRcsLocM();
        prepare();
        filter_ = GetFiltDPontZi();
        codList_ = mod_DPontZi::GetLstCodDP(1);
        // Without a current employee the rows are read for Marca 0 with no filter, and the totals
        // step at the end is skipped.
        const bool employee = !rcsPers_->Eof() && !rcsPers_->Bof();
        rcsDPontZi_ = employee ? GetRcsDPontZi(currentMarca(), filter_) : GetRcsDPontZi(0, QString());
        if (rcsDPontZi_) applyRowsLayout();
        DBgr_Pers->setDBDataSource(rcsPers_);
        DBgr_DPont->setDBDataSource(rcsDPontZi_);
        // Attached after the binding, since loaded_ is already true by now and would not hold
        // employeeMoved back: a move raised by the binding itself would read the rows a second
        // time.
        rcsPers_->Events().Move = [this] { employeeMoved(); };
        // The first employee is shown without a Move event reaching employeeMoved, so the totals
        // have to be filled here once.
        if (employee) mod_DPontZi::PutSumDPontZi(this, currentMarca(), currentOreZi());
        return true;
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare Ofrm_DPontZi::Init()"), e.description() + QStringLiteral(" - ") +
                                                                            QString::number(e.number()));
        return false;
    }
}

void frmC_DPontZi::prepare() {
    wfZorvexInterface::SetBusy(true);
    wfZorvexInterface::SetTextLCD(QStringLiteral("Se incarca macheta de pontaj..."));
    // Holds back the toggle, drop-down and focus handlers while the controls are filled; it must
    // be true again before the user can act, or the form would not react.
    loaded_ = false;
    // Stays -1 unless an employee is found below. Adding, changing, deleting and reinitialising
    // all require mode 0, so they are refused in an empty list.
    mode_ = -1;
    setActions(ActionSet::Pers);
    setWindowTitle(kCaption + QStringLiteral(" - ") + GCf_DenUnit.toText());
    if (!NoHost) {
        // These two are squeezed rather than hidden: a hidden widget cannot take the focus, and
        // ck_ForFocus is needed for that when values are committed.
        for (QWidget* w : {static_cast<QWidget*>(ck_ForFocus), static_cast<QWidget*>(bt_Tiparire)}) {
            w->setMaximumHeight(0);
            w->move(w->x(), -w->height());
        }
    }
    // Has to run before Init asks for the filter clause, which is built from these panels.
    side_->Prepare(locMList_, schList_, GCf_A_s, GCf_L_s);
    const QString lunAn = modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral("."));
    lb_LunAn->setText(lunAn);
    side_->Spacer_TotPon->setCaption(QStringLiteral("T&otal pontat in perioada de lucru ") +
                                     QStringLiteral(" (") + lunAn + QStringLiteral(") "));
    // Opened while loaded_ is still false, so totDropDown returns before its date checks and
    // cannot refuse.
    side_->Spacer_TotPon->setDropDown(true);
    side_->Restack();
    if (rcsPers_ && !rcsPers_->Eof() && !rcsPers_->Bof()) mode_ = 0;
    setModeColors();
    CommonObjPropHnd::CenterForm(this);
    loaded_ = true;
    wfZorvexInterface::SetBusy(false);
    wfZorvexInterface::SetTextLCD(QStringLiteral("Incarcarea machetei de pontaj zilnic finalizata..."));
    FinishLoad();
}

// Setting the focus last starts the normal path: focusChanged calls PersGotFocus, which shows the
// marker and enables the print button.
void frmC_DPontZi::OnAfterLoad() {
    corvalt::host::bxActivateWindow(this);
    TellHostActive();
    Actions()->show();
    DBgr_Pers->setFocus();
}

QString frmC_DPontZi::PersSql(const QString& aWhere, const QString& aOrderBy) const {
    return DPontZiStore::Pers(aWhere, aOrderBy, FilterLimit());
}

std::shared_ptr<stravon::DBRecordset> frmC_DPontZi::GetRcsPersForDP(const QString& aWhere, const QString& aOrderBy) {
    return DPontZiStore::ReadPers(aWhere, aOrderBy, FilterLimit());
}

std::shared_ptr<stravon::DBRecordset> frmC_DPontZi::GetRcsDPontZi(int32_t aMarca, const QString& aFilt) {
    return DPontZiStore::ReadRows(aMarca, aFilt);
}

void frmC_DPontZi::applyPersLayout() {
    DPontZiStore::LayPers(*rcsPers_);
}

// A newly read record set has none of this layout, so it is applied after each read that gave one
// and before the set goes to the grid.
void frmC_DPontZi::applyRowsLayout() {
    DPontZiStore::LayRows(*rcsDPontZi_, locMList_, schList_, codList_);
}

// ---- actions and modes ----

void frmC_DPontZi::setActions(ActionSet set) {
    // Remembered because the focus code decides by it whether to swap the actions: a change of
    // area replaces the DP set but leaves the Edit set alone.
    set_ = set;
    wfActions* a = Actions();
    // Events stay off while the list is emptied and refilled, so nothing reacts to a half-built
    // set.
    a->DisableEvents = true;
    a->Clear();
    a->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    switch (set) {
        case ActionSet::Pers:
            a->Append(QStringLiteral("actCancel"), 121, QStringLiteral("Iesire"), false, true, true);
            a->Append(QStringLiteral("actTipar"), 124, QStringLiteral("&Tiparire"), false, true, true);
            break;
        case ActionSet::DP: {
            // Change and delete need a current row, while adding and PontTot do not. An active
            // filter switches off all four, and so does InArh. The state is taken at this moment,
            // so the set has to be rebuilt after rows or filter change, as showDPActions() does.
            const bool row = rcsDPontZi_ && !rcsDPontZi_->Eof() && !rcsDPontZi_->Bof();
            const bool open = !filtered();
            a->Append(QStringLiteral("actDPPontTot"), 113, QStringLiteral("PontTot"), false, !InArh, open);
            a->Append(QStringLiteral("actDPdel"), 116, QStringLiteral("Sterg"), false, !InArh, open && row);
            a->Append(QStringLiteral("actDPmod"), 117, QStringLiteral("Modific"), false, !InArh, open && row);
            a->Append(QStringLiteral("actDPadd"), 119, QStringLiteral("Adaug"), false, !InArh, open);
            a->Append(QStringLiteral("actCancel"), 121, QStringLiteral("Iesire"), false, true, true);
            break;
        }
        case ActionSet::Edit:
            // This set replaces the others during an edit, leaving help, confirm and give up.
            // actRenunt carries the number 121 that actCancel has elsewhere, so the same command
            // gives up the edit instead of leaving the window.
            a->Append(QStringLiteral("actValid"), 120, QStringLiteral("Validez"), false, true, true);
            a->Append(QStringLiteral("actRenunt"), 121, QStringLiteral("Renunt"), false, true, true);
            break;
    }
    a->DisableEvents = false;
    a->show();
}

void frmC_DPontZi::showDPActions() {
    setActions(ActionSet::DP);
}

// Reads mode_, so it has to be called after mode_ has been changed. The same colour is fetched in
// two forms: a QColor for the Qt widgets and an OLE colour for the grids and panels.
void frmC_DPontZi::setModeColors() {
    const QColor c = modGenerals::RowQColor(mode_);
    const auto ole = corvalt::widgets::OleColor(modGenerals::RowColor(mode_));
    DPontZiPanels::PaintBack(this, c);
    DBgr_Pers->setBackColor(ole);
    DBgr_DPont->setBackColor(ole);
    side_->Paint(c, ole);
}

void frmC_DPontZi::Actions_OnExecute(wfAction* action) {
    const QString name = action->Name();
    // A disabled action can still arrive here, for example through the print button, so the state
    // is tested before the name.
    if (!action->Enabled()) return;
    if (name == QLatin1String("actHelp")) {
        wfZorvexInterface::ShowHelp(HelpTopic());
    } else if (name == QLatin1String("actDPadd")) {
        AddDPontZi();
    } else if (name == QLatin1String("actDPmod")) {
        ModDPontZi();
    } else if (name == QLatin1String("actDPdel")) {
        DelDPontZi();
    } else if (name == QLatin1String("actDPPontTot")) {
        ReinitPontZi();
    } else if (name == QLatin1String("actValid")) {
        ValDPontZi();
    } else if (name == QLatin1String("actRenunt")) {
        RenDPontZi();
    } else if (name == QLatin1String("actCancel")) {
        // During an add or change this command gives up the edit and keeps the window open; in the
        // other modes it closes the window.
        if (mode_ != 1 && mode_ != 2) {
            // Events are stopped for the closing and turned on again if the close was refused. The
            // return skips the activation below, which would bring forward a window that has just
            // been closed.
            Actions()->DisableEvents = true;
            if (!close()) Actions()->DisableEvents = false;
            return;
        }
        RenDPontZi();
    } else if (name == QLatin1String("actTipar")) {
        // The focused control commits its value; the list window opens modally.
        if (QWidget* f = QApplication::focusWidget(); f && isAncestorOf(f)) ck_ForFocus->setFocus();
        auto* lists = new frmC_LsPontZi();
        // The list window is shown when its Init succeeded. ShowModal holds the code here, so the
        // delete below comes after the user has finished with it.
        if (lists->Init()) lists->ShowModal(this);
        delete lists;
        DBgr_Pers->setFocus();
    } else {
        // Names not handled here go to the base form, again without the activation below.
        wfForm::Actions_OnExecute(action);
        return;
    }
    corvalt::host::bxActivateWindow(this);
}

// The argument means "editing": true disables the employee grid and the panels, false enables
// them. While a row is open, the employee, filter and locks therefore cannot change underneath it.
void frmC_DPontZi::EnableNavig(bool aEdit) {
    DBgr_Pers->setEnabled(!aEdit);
    for (Spacer* s : {side_->Spacer_Lock, side_->Spacer_Filt, side_->Spacer_TotPon}) s->setEnabled(!aEdit);
}

// ---- the employee ----

Value frmC_DPontZi::persField(const char* name) const {
    // Gives a null Value when there is no current employee, which is why the callers test the
    // result with blank() first.
    if (!rcsPers_ || rcsPers_->Eof() || rcsPers_->Bof()) return Value();
    return rcsPers_->Fields()->Item(QLatin1String(name))->Value();
}

// 0 stands for no employee; refillTotals still checks the record set itself before it treats 0 as
// an empty list.
int32_t frmC_DPontZi::currentMarca() const {
    const Value v = persField("Marca");
    return blank(v) ? 0 : v.toInt32();
}

// Rounded to whole hours, halves away from zero: 7.5 becomes 8. AddDPontZi reads Ore_Zi itself and
// so keeps the fraction for Pontat.
int16_t frmC_DPontZi::currentOreZi() const {
    const Value v = persField("Ore_Zi");
    return blank(v) ? int16_t(0) : int16_t(std::lround(v.toDouble()));
}

// Replaces the whole record set, so the current row and the layout are lost: the layout is applied
// again here, and a caller that needs a certain row has to find it afterwards, as ValDPontZi does.
void frmC_DPontZi::bindRows(int32_t marca) {
    rcsDPontZi_ = GetRcsDPontZi(marca, filter_);
    if (rcsDPontZi_) applyRowsLayout();
    DBgr_DPont->setDBDataSource(rcsDPontZi_);
}

// The boxes are cleared first, so an empty employee list leaves them reset and not with the
// figures of the previous employee.
void frmC_DPontZi::refillTotals() {
    mod_DPontZi::ResetsPontZi(this);
    if (currentMarca() != 0 || (rcsPers_ && !rcsPers_->Eof() && !rcsPers_->Bof()))
        mod_DPontZi::PutSumDPontZi(this, currentMarca(), currentOreZi());
}

// Runs on moves in the employee record set. The old totals are cleared before the new rows are
// read, then filled for the new employee.
void frmC_DPontZi::employeeMoved() {
    if (!loaded_) return;
    mod_DPontZi::ResetsPontZi(this);
    bindRows(currentMarca());
    mod_DPontZi::PutSumDPontZi(this, currentMarca(), currentOreZi());
}

bool frmC_DPontZi::filtered() const {
    return side_->Filtered();
}

void frmC_DPontZi::refreshFilter() {
    const QString f = GetFiltDPontZi();
    // Both grids call this when they get the focus. Comparing the clause text avoids a new read on
    // each visit, which would also lose the current row.
    if (f == filter_) return;
    filter_ = f;
    bindRows(currentMarca());
}

// ---- entering rows ----

void frmC_DPontZi::AddDPontZi() {
    if (!writeAllowed()) return;
    // Mode 0 means that an employee was found and no other row is open; archived data (InArh) is
    // not changed.
    if (mode_ != 0 || !rcsDPontZi_ || InArh) return;
    try {
        // Set before the fallible steps: if one of them raises, RenDPontZi below undoes the mode,
        // the colours and the disabled controls together.
        mode_ = 1;
        EnableNavig(true);
        setModeColors();
        auto fields = rcsDPontZi_->Fields();
        const auto f = [&](const char* n) { return fields->Item(QLatin1String(n)); };
        // Set before AddNew so that the new row starts out with the employee's key.
        f("Marca")->setDefaultValue(Value(int32_t(currentMarca())));
        rcsDPontZi_->AddNew();
        f("Cod_Unit")->setValue(Value(int32_t(CCod_Unit)));
        f("Anul")->setValue(Value(int32_t(GCf_A_s)));
        f("Luna")->setValue(Value(int32_t(GCf_L_s)));
        f("Marca")->setValue(Value(int32_t(currentMarca())));
        // A ticked lock replaces today's date. An invalid date is stored as null, which ValDPontZi
        // refuses when the row is confirmed.
        QDate day = Today();
        if (side_->ck_LockData->isChecked()) day = DPontZiPanels::DateOf(side_->TxDt_LockData);
        f("Data")->setValue(day.isValid() ? Value(corvalt::Date::fromYmd(day.year(), day.month(), day.day())) : Value());
        // The employee's own work place, shift and team serve as defaults, and a ticked lock
        // overrides each one separately. With Cod_LocM 12 on the employee and 30 in the panel, the
        // row gets 12 without the lock and 30 with it; a missing value becomes 0.
        const Value locM = persField("Cod_LocM");
        const Value sch = persField("Sch");
        const Value ech = persField("Ech");
        f("Cod_LocM")
            ->setValue(side_->ck_LockLocM->isChecked() ? Value(DPontZiPanels::CodeOf(side_->DBcb_LockLocM))
                                                       : Value(int32_t(blank(locM) ? 0 : locM.toInt32())));
        f("Sch")->setValue(side_->ck_LockSch->isChecked() ? Value(DPontZiPanels::CodeOf(side_->DBcb_LockSch))
                                                          : Value(int32_t(blank(sch) ? 0 : sch.toInt32())));
        f("Ech")->setValue(side_->ck_LockEch->isChecked()
                               ? Value(int32_t(DPontZiPanels::TeamOf(side_->DBtx_LockEch)))
                               : Value(int32_t(blank(ech) ? 0 : ech.toInt32())));
        // A locked value cannot be changed in the row. For Cod_LocM and Sch, beforeColEdit also
        // takes away the cell's editor. The flags stay on the fields of this record set, so
        // ModDPontZi has to clear them.
        f("Data")->setReadOnly(side_->ck_LockData->isChecked());
        f("Cod_LocM")->setReadOnly(side_->ck_LockLocM->isChecked());
        f("Sch")->setReadOnly(side_->ck_LockSch->isChecked());
        f("Ech")->setReadOnly(side_->ck_LockEch->isChecked());
        const Value ore = persField("Ore_Zi");
        // The new row proposes the employee's daily hours as text, or "0" when none are given.
        f("Pontat")->setValue(Value(blank(ore) ? QStringLiteral("0") : PlainNumber(ore.toDouble()).trimmed()));
        f("Oper")->setValue(Value(CurrentUser.Account));
        f("Regie")->setValue(Value(int32_t(0)));
        DBgr_DPont->Refresh();
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la adaugare - Ofrm_DPontZi::AddDPontZi"),
                        e.description() + QStringLiteral(" - ") + QString::number(e.number()));
        Host().messageBox(QStringLiteral("Eroare la adaugarea in pontajul zilnic") + kBreak + e.description(), kTitle,
                          kStop);
        // Brings the form back to browsing: the started row is cancelled, the employee grid and
        // panels are enabled, and the row actions return.
        RenDPontZi();
        return;
    }
    setActions(ActionSet::Edit);
    DBgr_DPont->setFocus();
}

void frmC_DPontZi::ModDPontZi() {
    if (!writeAllowed()) return;
    if (mode_ != 0 || !rcsDPontZi_ || rcsDPontZi_->Eof() || rcsDPontZi_->Bof() || InArh) return;
    try {
        mode_ = 2;
        setModeColors();
        EnableNavig(true);
        // An earlier add with locks may have left these fields read-only on the same record set; a
        // change of an existing row is not bound by the locks.
        for (const char* n : {"Data", "Cod_LocM", "Sch", "Ech"})
            rcsDPontZi_->Fields()->Item(QLatin1String(n))->setReadOnly(false);
        rcsDPontZi_->Edit();
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la modificare - Ofrm_DPontZi::ModDPontZi"),
                        e.description() + QStringLiteral(" - ") + QString::number(e.number()));
        Host().messageBox(QStringLiteral("Eroare la modificarea pontajului zilnic") + kBreak + e.description(), kTitle,
                          kStop);
        RenDPontZi();
        return;
    }
    setActions(ActionSet::Edit);
    DBgr_DPont->setFocus();
}

bool frmC_DPontZi::ValDPontZi() {
    // False means that nothing was confirmed; when the checks below refuse, mode_ is left alone
    // and the row stays open for correction.
    if ((mode_ != 1 && mode_ != 2) || !rcsDPontZi_) return false;
    bool saved = false;
    try {
        // The open cell editor is written to the row first, then the focus is moved away. Without
        // this the fields read below could still hold the value from before the last typing.
        DBgr_DPont->FlushEditor();
        if (QWidget* f = QApplication::focusWidget(); f && isAncestorOf(f)) ck_ForFocus->setFocus();
        auto fields = rcsDPontZi_->Fields();
        const auto f = [&](const char* n) { return fields->Item(QLatin1String(n)); };
        const Value data = f("Data")->Value();
        const Value ech = f("Ech")->Value();
        const bool passes =
            CheckDataPontZi(data, LockLimit(), true) && (blank(ech) || BoxNumber(ech.toText()) >= 0);
        if (passes) {
            const int32_t marca = blank(f("Marca")->Value()) ? currentMarca() : f("Marca")->Value().toInt32();
            const QDate day = asDate(data);
            const bool adding = mode_ == 1;
            // The saved rows of that day are counted. When adding, one existing row already warns
            // (1 > 0); when a row is changed on its own day it counts itself, so 1 > 1 is silent
            // and 2 > 1 warns. This informs the user and does not stop the saving.
            if (CheckPontZi(marca, day) > (adding ? 0 : 1))
                Host().messageBox(QStringLiteral("Atentie! Marca : ") + QString::number(marca) +
                                      QStringLiteral(" mai are pontaj in data : ") + dmy(day) + kBreak +
                                      QStringLiteral("Ar fi bine sa verificati daca e corect."),
                                  kTitle, kInformation);
            if (adding) {
                // Regie is never stored blank for a new row. Oper was set in AddDPontZi; a changed
                // row gets the account of the user who changed it.
                if (blank(f("Regie")->Value())) f("Regie")->setValue(Value(int32_t(0)));
            } else {
                f("Oper")->setValue(Value(CurrentUser.Account));
            }
            // A missing PsMarca on the employee leads to a notice, and the row is saved all the
            // same.
            if (blank(persField("PsMarca")))
                Host().messageBox(QStringLiteral("Atentie!!! Marca : ") + QString::number(marca) +
                                      QStringLiteral(" nu este in salarizare") + kBreak +
                                      QStringLiteral("Ar fi bine sa verificati daca e corect."),
                                  kTitle, kInformation);
            rcsDPontZi_->Update();
            if (adding) {
                // The new row's key, so that a later change or deletion reaches it.
                const Value id = OthersUtils::GetLastIdent(DBUtils::MonthTable(QStringLiteral("DPontZi")));
                // The key was fetched before this reread, which replaces the record set and loses
                // the position on the new row.
                bindRows(currentMarca());
                if (rcsDPontZi_ && !blank(id)) {
                    const int32_t at = rcsDPontZi_->Search(Value(QStringLiteral("IdDPZ")), id, 0);
                    // A negative result means the row was not found, and the position after the
                    // reread is kept.
                    if (at >= 0) rcsDPontZi_->Move(at);
                }
            }
            // The controls are released and mode_ is 0 before colours and actions are rebuilt,
            // since both are derived from the new state.
            EnableNavig(false);
            mode_ = 0;
            setModeColors();
            showDPActions();
            saved = true;
        }
        // The order is binding: UpdPontajCumulat stores what the boxes on the form show, so they
        // have to be refilled from the rows first.
        refillTotals();
        UpdPontajCumulat(currentMarca());
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la actualizarea RcsDPontZi - Ofrm_DPontZi::ValDPontZi"),
                        e.description() + QStringLiteral(" - ") + QString::number(e.number()));
        Host().messageBox(QStringLiteral("Eroare la actualizarea recordsetului pontaj zilnic"), kTitle, kStop);
        // mode_ is not reset here: when Update() raised, the row is still open and can be
        // corrected or given up.
        return false;
    }
    if (saved) DBgr_DPont->setFocus();
    return saved;
}

void frmC_DPontZi::RenDPontZi() {
    if (rcsDPontZi_) {
        // An error from Cancel() is logged and the rest still runs, so the form gets out of the
        // edit mode with its grid and panels enabled.
        try {
            rcsDPontZi_->Cancel();
        } catch (const corvalt::Error& e) {
            Host().logError(e.description(), QStringLiteral("Ofrm_DPontZi::RenDPontZi"));
        }
    }
    DBgr_DPont->Refresh();
    EnableNavig(false);
    mode_ = 0;
    setModeColors();
    showDPActions();
}

void frmC_DPontZi::DelDPontZi() {
    if (!writeAllowed()) return;
    if (mode_ != 0 || !rcsDPontZi_ || InArh) return;
    if (Host().messageBox(QStringLiteral("Datele nu mai pot fi recuperate ") + kBreak +
                              QStringLiteral("Doriti sa stergeti inregistrarea ?"),
                          kTitle, kQuestionNoDefault) == kIdYes &&
        !rcsDPontZi_->Eof() && !rcsDPontZi_->Bof()) {
        // Keeps the grid from raising its cell events while its row disappears. The catch swallows
        // the error after reporting it, so the line turning them on again is reached on failure
        // too.
        DBgr_DPont->setHandleEvents(false);
        try {
            rcsDPontZi_->Delete();
        } catch (const corvalt::Error& e) {
            Host().logError(QStringLiteral("Eroare la stergere - Ofrm_DPontZi::DelDPontZi"),
                            e.description() + QStringLiteral(" - ") + QString::number(e.number()));
            Host().messageBox(QStringLiteral("Eroare la stergerea din pontajul zilnic") + kBreak + e.description(),
                              kTitle, kStop);
        }
        DBgr_DPont->setHandleEvents(true);
        DBgr_DPont->Refresh();
        // Rebuilt because the last row may be gone, and change and delete have to be switched off
        // then.
        showDPActions();
    }
    refillTotals();
    UpdPontajCumulat(currentMarca());
}

void frmC_DPontZi::ReinitPontZi() {
    if (!writeAllowed()) return;
    if (mode_ != 0 || InArh) return;
    if (Host().messageBox(QStringLiteral("Datele nu mai pot fi recuperate ") + kBreak +
                              QStringLiteral("Doriti ReInitializarea pontajului?"),
                          kTitle, kQuestionNoDefault) != kIdYes)
        return;
    const int32_t marca = currentMarca();
    // On failure the totals on the form and in the store stay as they were.
    if (!DPontZiStore::Reinit(marca, CurrentUser.Account)) return;
    refillTotals();
    UpdPontajCumulat(marca);
}

// Passes a reader that looks up the text of a box by its name, so the stored totals are the
// figures on display. Call refillTotals() before this, or the totals of an earlier state would be
// written.
bool frmC_DPontZi::UpdPontajCumulat(int32_t aMarca) {
    const WindowControls c(this);
    return DPontZiStore::WriteTotals([&](const char* box) { return c.Text(QLatin1String(box)); },
                                     double(currentOreZi()), aMarca);
}

// A day passes when it is a real date, not before the working month, not beyond the month after
// it, and not after aDataMax. The first broken rule decides the message, so the user sees one at a
// time; with aCuMsg false the answer is given silently.
bool frmC_DPontZi::CheckDataPontZi(const Value& aData, const QDate& aDataMax, bool aCuMsg) {
    const auto refuse = [&](const QString& text) {
        if (aCuMsg) Host().messageBox(text, kTitle, kExclamation);
        return false;
    };
    const QDate d = asDate(aData);
    if (!d.isValid()) return refuse(QStringLiteral("Valorile introduse nu constituie o data valida"));
    // Months are numbered through the years so that they compare across a year end: December 2023
    // is 2023 * 12 + 12 = 24288 and January 2024 is 24289, exactly one more.
    const int index = d.year() * 12 + d.month();
    const int working = GCf_A_s * 12 + GCf_L_s;
    if (index < working)
        return refuse(QStringLiteral("Data pentru pontaj zilnic incorecta.") + kBreak +
                      QStringLiteral("Data nu poate fi mai mica decat perioada de lucru."));
    if (index > working + 1)
        return refuse(QStringLiteral("Data pentru pontaj zilnic este prea mare.") + kBreak +
                      QStringLiteral("Nu puteti ponta intr-o luna ulterioara lunii urmatoare celei de lucru."));
    // This matters for limits inside the permitted months, where the day counts. With
    // FilterLimit() it cannot fire, as that is the last day of the following month and later dates
    // were refused above.
    if (d > aDataMax)
        return refuse(QStringLiteral("Nu puteti ponta cu peste data de ") + dmy(aDataMax) + kBreak +
                      QStringLiteral("Trebuie corectata data."));
    return true;
}

int16_t frmC_DPontZi::CheckPontZi(int32_t aMarca, const QDate& aData) {
    return DPontZiStore::CountOn(aMarca, aData);
}

// ---- the grid's cells ----

void frmC_DPontZi::beforeColEdit(int16_t column, bool& cancel) {
    try {
        const auto col = DBgr_DPont->Columns()->Item(column);
        const QString field = col->DataField();
        // The other columns keep their editor; a read-only state matters here for the work place
        // and shift cells.
        if (field.compare(QLatin1String("Cod_LocM"), Qt::CaseInsensitive) != 0 &&
            field.compare(QLatin1String("Sch"), Qt::CaseInsensitive) != 0)
            return;
        // Follows the lock of the current add: the editor is removed from a locked cell and
        // restored when a later edit finds the field open again. The test for an existing editor
        // avoids restoring it each time the cell is entered.
        if (rcsDPontZi_->Fields()->Item(field)->ReadOnly()) {
            col->setEditControl(nullptr);
            DBgr_DPont->Refresh();
        } else if (!col->EditControl()) {
            col->RestoreDefaultEditor();
            DBgr_DPont->Refresh();
        }
    } catch (const corvalt::Error& e) {
        // The edit is refused if the column could not be prepared.
        cancel = true;
        Host().messageBox(e.description() + kBreak + QStringLiteral("Va rugam sa corectati."), kTitle, kExclamation);
    }
}

void frmC_DPontZi::afterColEdit(int16_t column, Value& value, bool& cancel) {
    // Guards the column lookup below against an index outside the grid.
    if (column < 0 || column >= DBgr_DPont->Columns()->Count()) return;
    const QString field = DBgr_DPont->Columns()->Item(column)->DataField();
    if (field.compare(QLatin1String("Data"), Qt::CaseInsensitive) == 0) {
        // A text that is no date gets the message about the format, and the return keeps
        // CheckDataPontZi from adding a second one. The check of the period below shows its own
        // message.
        if (!asDate(value).isValid()) {
            cancel = true;
            Host().messageBox(QStringLiteral("Data invalida, trebuie introdusa in formatul ZZ/LL/AAAA ...") + kBreak +
                                  QStringLiteral("Trebuie sa corectati."),
                              kTitle, kExclamation);
            return;
        }
        if (!CheckDataPontZi(value, LockLimit(), true)) cancel = true;
    } else if (field.compare(QLatin1String("Ech"), Qt::CaseInsensitive) == 0) {
        const double v = blank(value) ? 0.0 : BoxNumber(value.toText());
        // Written back through the reference, so the cell holds a whole number; an emptied cell
        // becomes 0.
        value = Value(int32_t(std::lround(v)));
        if (v < 0) {
            Host().messageBox(QStringLiteral("Echipa nu poate fi negativa"), kTitle, kExclamation);
            cancel = true;
        }
    }
}

// ---- panels ----

QString frmC_DPontZi::GetFiltDPontZi() {
    return side_->FilterClause();
}

// Tells whether the focus may move on. The dates of an open lock or filter panel must pass;
// otherwise the focus goes back to the first box that fails and the caller has to stop. Closed
// panels are not checked here, as they cannot close with a refused date.
bool frmC_DPontZi::TreatFocus(bool aCuMsg) {
    try {
        const auto send = [this](QWidget* w) {
            // setFocus() triggers focusChanged at once; the flag keeps that call from running the
            // leave and arrive rules again.
            focusing_ = true;
            w->setFocus();
            focusing_ = false;
        };
        if (side_->Spacer_Lock->DropDown() &&
            !CheckDataPontZi(Value(iso(DPontZiPanels::DateOf(side_->TxDt_LockData))), LockLimit(), aCuMsg)) {
            send(side_->TxDt_LockData);
            return false;
        }
        if (!side_->Spacer_Filt->DropDown()) return true;
        for (zenthor::TextDate* d : side_->TxDt_FiltData)
            if (!CheckDataPontZi(Value(iso(DPontZiPanels::DateOf(d))), FilterLimit(), aCuMsg)) {
                send(d);
                return false;
            }
        return true;
    } catch (const corvalt::Error& e) {
        if (NoHost)
            Host().logError(QStringLiteral("Eroare la tratarea focus-ului - Ofrm_DPontZi::TreatFocus"),
                            e.description() + QStringLiteral(" - ") + QString::number(e.number()));
        return false;
    }
}

// Decides whether the lock panel may open or close; setting cancel leaves it as it is. The filter
// dates are tested silently, the lock date with a message. Afterwards the controls are enabled to
// match the coming state.
void frmC_DPontZi::lockDropDown(bool open, bool& cancel) {
    traceNoHost("Spacer_Lock::OnDropDown()");
    if (!loaded_) return;
    for (zenthor::TextDate* d : side_->TxDt_FiltData)
        if (!CheckDataPontZi(Value(iso(DPontZiPanels::DateOf(d))), FilterLimit(), false)) {
            cancel = true;
            return;
        }
    if (!CheckDataPontZi(Value(iso(DPontZiPanels::DateOf(side_->TxDt_LockData))), LockLimit(), true)) {
        cancel = true;
        return;
    }
    const std::pair<QCheckBox*, QWidget*> members[] = {{side_->ck_LockData, side_->TxDt_LockData},
                                                       {side_->ck_LockLocM, side_->DBcb_LockLocM},
                                                       {side_->ck_LockSch, side_->DBcb_LockSch},
                                                       {side_->ck_LockEch, side_->DBtx_LockEch}};
    bool any = false;
    for (const auto& [c, v] : members) {
        c->setEnabled(open);
        // A value box needs both an open panel and its tick, so a closed panel keeps its ticks and
        // values but offers no control to enter.
        v->setEnabled(open && c->isChecked());
        any = any || c->isChecked();
    }
    if (open) {
        // The panel is not open yet while this handler runs, so the focus is set in the next turn
        // of the event loop. By then the panel may have been closed again, hence the second test.
        QTimer::singleShot(0, this, [this] {
            if (side_->Spacer_Lock->DropDown()) side_->ck_LockData->setFocus();
        });
    } else {
        // With the panel closed its ticks are out of sight, so the header tells whether locked
        // values will still go into new rows.
        side_->Spacer_Lock->setCaption(any ? QStringLiteral("&Blocaje (exista valori blocate) ")
                                           : kLockCaption);
    }
}

// The counterpart of lockDropDown for the filters, with messages for the lock date as well as for
// both filter dates. The new filter does not take effect here but when a grid next gets the focus,
// in refreshFilter().
void frmC_DPontZi::filtDropDown(bool open, bool& cancel) {
    traceNoHost("Spacer_Filt::OnDropDown()");
    if (!loaded_) return;
    if (!CheckDataPontZi(Value(iso(DPontZiPanels::DateOf(side_->TxDt_LockData))), LockLimit(), true)) {
        cancel = true;
        return;
    }
    for (zenthor::TextDate* d : side_->TxDt_FiltData)
        if (!CheckDataPontZi(Value(iso(DPontZiPanels::DateOf(d))), FilterLimit(), true)) {
            cancel = true;
            return;
        }
    side_->ck_FiltData->setEnabled(open);
    side_->TxDt_FiltData[0]->setEnabled(open && side_->ck_FiltData->isChecked());
    side_->TxDt_FiltData[1]->setEnabled(open && side_->ck_FiltData->isChecked());
    const std::pair<QCheckBox*, QWidget*> members[] = {{side_->ck_FiltLocM, side_->DBcb_FiltLocM},
                                                       {side_->ck_FiltSch, side_->DBcb_FiltSch},
                                                       {side_->ck_FiltEch, side_->DBtx_FiltEch}};
    for (const auto& [c, v] : members) {
        c->setEnabled(open);
        v->setEnabled(open && c->isChecked());
    }
    if (open) {
        side_->Spacer_Filt->setCaption(kFiltCaption);
        QTimer::singleShot(0, this, [this] {
            if (side_->Spacer_Filt->DropDown()) side_->ck_FiltData->setFocus();
        });
    } else {
        // The header of the closed panel shows that rows may be left out, which also explains
        // switched-off row actions.
        side_->Spacer_Filt->setCaption(filtered() ? QStringLiteral("&Filtre (exista valori filtrate) ")
                                                  : kFiltCaption);
    }
}

// Opening the totals closes the two other panels. TreatFocus comes first: with a bad date in an
// open panel the focus returns to that box and the totals stay as they are.
void frmC_DPontZi::totDropDown(bool open, bool& cancel) {
    if (!loaded_) return;
    if (!TreatFocus(false)) {
        cancel = true;
        return;
    }
    if (open) {
        if (side_->Spacer_Lock->DropDown()) side_->Spacer_Lock->setDropDown(false);
        if (side_->Spacer_Filt->DropDown()) side_->Spacer_Filt->setDropDown(false);
    }
}

// Runs after a panel has changed state and closes the others to make room. The DropDown() tests
// avoid asking a closed panel to close again.
void frmC_DPontZi::afterDropDown(Spacer* panel) {
    if (panel == side_->Spacer_Lock) {
        traceNoHost("Spacer_Lock::AfterDropDown()");
        if (side_->Spacer_Lock->DropDown()) {
            if (side_->Spacer_Filt->DropDown()) side_->Spacer_Filt->setDropDown(false);
            if (side_->Spacer_TotPon->DropDown()) side_->Spacer_TotPon->setDropDown(false);
        }
    } else if (panel == side_->Spacer_Filt) {
        traceNoHost("Spacer_Filt::AfterDropDown()");
        if (side_->Spacer_Lock->DropDown()) side_->Spacer_Lock->setDropDown(false);
        if (side_->Spacer_TotPon->DropDown()) side_->Spacer_TotPon->setDropDown(false);
    }
    // Needed after each change, as the heights of the panels have changed.
    side_->Restack();
}

// ---- focus ----

void frmC_DPontZi::PersGotFocus() {
    // On false the focus has been sent back to the faulty date box, so nothing here may take it
    // away again.
    if (!TreatFocus(false)) return;
    bt_Tiparire->setEnabled(true);
    refreshFilter();
    pct_Pers->show();
    // Opening and closing panels can move the focus, and the flag keeps focusChanged out of it.
    // The focus is then set on the grid explicitly before the flag is dropped.
    focusing_ = true;
    if (side_->Spacer_Lock->DropDown()) side_->Spacer_Lock->setDropDown(false);
    if (side_->Spacer_Filt->DropDown()) side_->Spacer_Filt->setDropDown(false);
    if (!side_->Spacer_TotPon->DropDown()) side_->Spacer_TotPon->setDropDown(true);
    DBgr_Pers->setFocus();
    focusing_ = false;
    // Replaces the row actions by those of the employee list and leaves an Edit set untouched.
    if (set_ == ActionSet::DP) setActions(ActionSet::Pers);
}

void frmC_DPontZi::DPontGotFocus() {
    pct_DPont->show();
    refreshFilter();
    focusing_ = true;
    if (side_->Spacer_Lock->DropDown()) side_->Spacer_Lock->setDropDown(false);
    if (side_->Spacer_Filt->DropDown()) side_->Spacer_Filt->setDropDown(false);
    if (!side_->Spacer_TotPon->DropDown()) side_->Spacer_TotPon->setDropDown(true);
    DBgr_DPont->setFocus();
    focusing_ = false;
    // With no employee the rows grid offers nothing to change.
    if (mode_ == 0) setActions(ActionSet::DP);
}

// True lets the focus leave. Otherwise the message has been shown and the focus is back in the
// box, and the caller must not treat the move as done.
bool frmC_DPontZi::leaveDateBox(zenthor::TextDate* box, const QDate& limit) {
    if (CheckDataPontZi(Value(iso(DPontZiPanels::DateOf(box))), limit, true)) return true;
    focusing_ = true;
    box->setFocus();
    focusing_ = false;
    return false;
}

// Rewrites the box with the number read from it, so what is shown agrees with what AddDPontZi will
// use.
void frmC_DPontZi::leaveTeamBox(fernholt::DBTextBox* box) {
    box->setText(QString::number(DPontZiPanels::TeamOf(box)));
}

// Handles the leaving side first and the arriving side after it, as a refused date box must stop
// the move before a grid rereads its rows. Returns at once while controls are filled or the code
// itself sets the focus.
void frmC_DPontZi::focusChanged(QWidget* old, QWidget* now) {
    if (!loaded_ || focusing_) return;
    // The area itself or a widget within it. A step from a grid into its own cell editor is thus
    // neither a leaving nor an arriving.
    const auto inside = [](QWidget* w, QWidget* area) { return w && (w == area || area->isAncestorOf(w)); };
    // Leaving a value box.
    for (fernholt::DBTextBox* t : {side_->DBtx_LockEch, side_->DBtx_FiltEch})
        if (inside(old, t) && !inside(now, t)) leaveTeamBox(t);
    if (inside(old, side_->TxDt_LockData) && !inside(now, side_->TxDt_LockData) &&
        !leaveDateBox(side_->TxDt_LockData, LockLimit()))
        return;
    for (zenthor::TextDate* d : side_->TxDt_FiltData)
        if (inside(old, d) && !inside(now, d) && !leaveDateBox(d, FilterLimit())) return;
    if (inside(old, DBgr_Pers) && !inside(now, DBgr_Pers)) {
        pct_Pers->hide();
        bt_Tiparire->setEnabled(false);
    }
    if (inside(old, DBgr_DPont) && !inside(now, DBgr_DPont)) pct_DPont->hide();
    // When the focus goes to nothing or to another window there is no area to arrive at, though
    // the leave rules above have been applied.
    if (!now || !isAncestorOf(now)) return;
    // Arriving at an area.
    if (inside(now, DBgr_Pers) && !inside(old, DBgr_Pers)) {
        PersGotFocus();
        return;
    }
    if (inside(now, DBgr_DPont) && !inside(old, DBgr_DPont)) {
        DPontGotFocus();
        return;
    }
    const bool inPanel = inside(now, side_->Spacer_Lock) || inside(now, side_->Spacer_Filt) ||
                         inside(now, side_->Spacer_TotPon);
    // The row actions belong to the rows grid, so entering a panel takes them away.
    if (inPanel && set_ == ActionSet::DP) setActions(ActionSet::Pers);
}

// Colours the panel headers and ticks as the focus comes and goes, and sends the focus of an open
// panel's header on to its first tick. The event is then passed to the base form and not
// swallowed.
bool frmC_DPontZi::eventFilter(QObject* watched, QEvent* event) {
    const bool in = event->type() == QEvent::FocusIn;
    const bool out = event->type() == QEvent::FocusOut;
    if ((in || out) && loaded_) {
        const QColor back = modGenerals::RowQColor(mode_);
        if (auto* s = qobject_cast<Spacer*>(watched)) {
            if (in && !focusing_) {
                const bool lock = s == side_->Spacer_Lock;
                const bool filt = s == side_->Spacer_Filt;
                if (lock) traceNoHost("Spacer_Lock::GotFocus()");
                if (filt) traceNoHost("Spacer_Filt::GotFocus()");
                // The lock and totals headers show a message for a bad date, while the filter
                // header checks silently. The header is highlighted when the dates pass; otherwise
                // the focus is already back in the faulty box.
                if (TreatFocus(!filt)) {
                    s->setBackColor(corvalt::widgets::OleColor(kHeaderFocus));
                    if (lock && s->DropDown()) side_->ck_LockData->setFocus();
                    if (filt && s->DropDown()) side_->ck_FiltData->setFocus();
                }
            } else if (out) {
                if (s == side_->Spacer_Lock) traceNoHost("Spacer_Lock::LostFocus()");
                if (s == side_->Spacer_Filt) traceNoHost("Spacer_Filt::LostFocus()");
                // Restored to the colour of the current mode_, which may have changed since the
                // header was highlighted.
                s->setBackColor(corvalt::widgets::fromQColor(back));
            }
        } else if (auto* c = qobject_cast<QCheckBox*>(watched)) {
            DPontZiPanels::PaintBack(
                c, in ? corvalt::widgets::toQColor(corvalt::widgets::OleColor(kTickFocus)) : back);
        }
    }
    return wfForm::eventFilter(watched, event);
}

}  // namespace corvalt::time::timepresence

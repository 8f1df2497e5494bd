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

#include "codes/EmployeeAccess.h"
#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include "controls/grid/Column.h"
#include "controls/grid/DBGrid.h"
#include "controls/text/TextDate.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/RoutineRegistry.h"
#include "platform/host/HostUtilities.h"
#include "platform/value/Error.h"
#include "platform/widgets/OleColor.h"
#include "platform/widgets/Twips.h"
#include "schema/StepsPresence.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/MonthDoor.h"
#include "shell/OthersUtils.h"
#include "shell/Session.h"
#include "shell/Spacer.h"
#include "shell/UnitSettingValues.h"
#include "shell/WindowControls.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"
#include "time/presence/frmC_LsPontZi.h"
#include "time/presence/mod_DPontZi.h"

namespace corvalt::time {

using corvalt::Value;

}  // namespace corvalt::time

namespace corvalt::time::timepresence {

namespace {

const QString kTitle = QStringLiteral("Corvalt");
const QString kCaption = QStringLiteral(" Pontaj zilnic detaliat");
const QString kBreak = QStringLiteral("\r\n");
const QString kShifts = QStringLiteral("0-0;1-1;2-2;3-3;4-4");
const QString kLockCaption = QStringLiteral("&Blocaje ");
const QString kFiltCaption = QStringLiteral("&Filtre ");
constexpr int kOk = 0;
constexpr int kStop = 16;
constexpr int kQuestionNoDefault = 292;
constexpr int kExclamation = 48;
constexpr int kInformation = 64;
constexpr int kIdYes = 6;
constexpr int kLockHeight = 1545;
constexpr int kFiltHeight = 1545;
constexpr int kTotHeight = 2505;
constexpr int kGap = 60;
// The focused panel header and the focused tick.
constexpr int32_t kHeaderFocus = 0xFFFF80;
constexpr int32_t kTickFocus = 0x800000;

bool blank(const Value& v) {
    return v.isNull() || v.isEmpty() || (v.isString() && v.toText().trimmed().isEmpty());
}

QString iso(const QDate& d) {
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

QString dmy(const QDate& d) {
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

// The leading whole number of a text (digits from the start, 0 when none).
int leadingDigits(const QString& text) {
    int n = 0;
    for (QChar c : text.trimmed()) {
        if (!c.isDigit()) break;
        n = n * 10 + c.digitValue();
    }
    return n;
}

using mod_DPontZi::BoxNumber;
using mod_DPontZi::PlainNumber;

// Undoes the open transaction; a failure of the rollback itself leaves the first error to report.
void rollback(bool open) {
    if (!open) return;
    try {
        DBConn->RollbackTrans();
    } catch (const corvalt::Error&) {
    }
}

// A value of the row as a date: a date value, or a text in ISO or dd/mm/yyyy form.
QDate asDate(const Value& v) {
    if (blank(v)) return QDate();
    if (v.isDate()) {
        const corvalt::Date d = v.toDate();
        return QDate(d.year(), d.month(), d.day());
    }
    const QString t = v.toText().trimmed();
    for (const char* f : {"yyyy-MM-dd", "d/M/yyyy", "d.M.yyyy", "d-M-yyyy"}) {
        const QDate d = QDate::fromString(t.left(10), QLatin1String(f));
        if (d.isValid()) return d;
    }
    const QDate d = QDate::fromString(t, QStringLiteral("d/M/yyyy"));
    return d;
}

int32_t comboCode(fernholt::DBComboBox* c) {
    const Value id = c->ID();
    return blank(id) ? 0 : int32_t(std::lround(BoxNumber(id.toText())));
}

void paint(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    p.setColor(QPalette::Base, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

}  // namespace

QDate frmC_DPontZi::Today() {
    return Clock ? Clock() : QDate::currentDate();
}

QDate frmC_DPontZi::FilterLimit() {
    const QDate next = QDate(GCf_A_s, GCf_L_s, 1).addMonths(1);
    return QDate(next.year(), next.month(), next.daysInMonth());
}

frmC_DPontZi::frmC_DPontZi(QWidget* parent) : wfForm(parent) {
    setObjectName(QStringLiteral("frmC_DPontZi"));
    setWindowTitle(kCaption);
    buildControls();
}

frmC_DPontZi::~frmC_DPontZi() {
    loaded_ = false;
    if (rcsPers_) rcsPers_->Events().Move = nullptr;
    Host().logDebug(QStringLiteral("frm_DPontZi:Form_Terminate"));
}

bool frmC_DPontZi::canWrite() const {
    return wfZorvexInterface::HasAccess(QStringLiteral("idPontZil"), 4);
}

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
    auto* body = new QHBoxLayout(this);
    auto* left = new QVBoxLayout();
    body->addLayout(left, 1);
    auto* persHead = new QHBoxLayout();
    pct_Pers = new QLabel(QStringLiteral(">"), this);
    pct_Pers->setObjectName(QStringLiteral("pct_Pers"));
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
    ck_ForFocus->setFixedSize(1, 1);
    rowsHead->addWidget(ck_ForFocus);
    bt_Tiparire = new QPushButton(QStringLiteral("&Tiparire"), this);
    bt_Tiparire->setObjectName(QStringLiteral("bt_Tiparire"));
    bt_Tiparire->setEnabled(false);
    connect(bt_Tiparire, &QPushButton::clicked, this, [this] {
        if (Actions()->Contains(QStringLiteral("actTipar"))) Actions_OnExecute(Actions()->Item(QStringLiteral("actTipar")).get());
    });
    rowsHead->addWidget(bt_Tiparire);
    left->addLayout(rowsHead);
    DBgr_DPont = new lattora::DBGrid(this);
    DBgr_DPont->setObjectName(QStringLiteral("DBgr_DPont"));
    DBgr_DPont->setDirectEdit(false);
    DBgr_DPont->setHandleEvents(true);
    DBgr_DPont->setRecordSelector(true);
    DBgr_DPont->setConfirmDeleteMsg(QString());
    lbRows->setBuddy(DBgr_DPont);
    left->addWidget(DBgr_DPont, 1);
    connect(DBgr_DPont, &lattora::DBGrid::BeforeColEdit, this,
            [this](int16_t c, bool& cancel) { beforeColEdit(c, cancel); }, Qt::DirectConnection);
    connect(DBgr_DPont, &lattora::DBGrid::AfterColEdit, this,
            [this](int16_t c, Value& v, bool& cancel) { afterColEdit(c, v, cancel); }, Qt::DirectConnection);

    // The three panels, stacked by restack().
    panels_ = new QWidget(this);
    panels_->setObjectName(QStringLiteral("pct_Panels"));
    panels_->setMinimumWidth(420);
    body->addWidget(panels_);
    buildLockPanel();
    buildFilterPanel();
    buildTotalsPanel();
    for (Spacer* s : {Spacer_Lock, Spacer_Filt, Spacer_TotPon}) {
        s->installEventFilter(this);
        connect(s, &Spacer::AfterDropDown, this, [this, s](bool) { afterDropDown(s); });
    }
    connect(Spacer_Lock, &Spacer::OnDropDown, this, [this](bool open, bool& cancel) { lockDropDown(open, cancel); },
            Qt::DirectConnection);
    connect(Spacer_Filt, &Spacer::OnDropDown, this, [this](bool open, bool& cancel) { filtDropDown(open, cancel); },
            Qt::DirectConnection);
    connect(Spacer_TotPon, &Spacer::OnDropDown, this, [this](bool open, bool& cancel) { totDropDown(open, cancel); },
            Qt::DirectConnection);
    restack();

    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) { focusChanged(old, now); });
}

namespace {

// A panel with its open height, closed, its controls placed row by row below the header.
Spacer* makePanel(QWidget* parent, const char* name, const QString& caption, int openHeight) {
    auto* s = new Spacer(parent);
    s->setObjectName(QLatin1String(name));
    s->InitProperties(QLatin1String(name));
    s->setCaption(caption);
    s->setWidthTwips(corvalt::widgets::twips(420));
    s->setDropDown(true);
    s->setHeightTwips(openHeight);
    s->setDropDown(false);
    return s;
}

QRect rowRect(const Spacer* s, int row, int column) {
    const int top = corvalt::widgets::pixels(s->HeaderHeight()) + 6 + row * 24;
    return column == 0 ? QRect(8, top, 140, 22) : QRect(150, top, 250, 22);
}

QCheckBox* tick(Spacer* s, const char* name, const char* caption, int row) {
    auto* c = new QCheckBox(QLatin1String(caption), s);
    c->setObjectName(QLatin1String(name));
    c->setGeometry(rowRect(s, row, 0));
    c->setEnabled(false);
    return c;
}

zenthor::TextDate* dateBox(Spacer* s, const QString& name, QRect at) {
    auto* d = new zenthor::TextDate(s);
    d->setObjectName(name);
    d->InitProperties(name);
    d->setMark(QStringLiteral("/"));
    d->setGeometry(at);
    d->setEnabled(false);
    return d;
}

fernholt::DBComboBox* combo(Spacer* s, const char* name, int row) {
    auto* c = new fernholt::DBComboBox(s);
    c->setObjectName(QLatin1String(name));
    c->setGeometry(rowRect(s, row, 1));
    c->setEnabled(false);
    return c;
}

fernholt::DBTextBox* teamBox(Spacer* s, const char* name, int row) {
    auto* t = new fernholt::DBTextBox(s);
    t->setObjectName(QLatin1String(name));
    t->setGeometry(rowRect(s, row, 1).adjusted(0, 0, -170, 0));
    t->setNumberOnly(true);
    t->setMaxLength(4);
    t->setText(QStringLiteral("0"));
    t->setEnabled(false);
    return t;
}

}  // namespace

void frmC_DPontZi::buildLockPanel() {
    Spacer_Lock = makePanel(panels_, "Spacer_Lock", QStringLiteral("&Blocaje (actioneaza numai in adaugare) "),
                            kLockHeight);
    ck_LockData = tick(Spacer_Lock, "ck_LockData", "Blocheaza data :", 0);
    TxDt_LockData = dateBox(Spacer_Lock, QStringLiteral("TxDt_LockData"), rowRect(Spacer_Lock, 0, 1).adjusted(0, 0, -130, 0));
    ck_LockLocM = tick(Spacer_Lock, "ck_LockLocM", "Blocheaza LocM :", 1);
    DBcb_LockLocM = combo(Spacer_Lock, "DBcb_LockLocM", 1);
    ck_LockSch = tick(Spacer_Lock, "ck_LockSch", "Blocheaza Sch. :", 2);
    DBcb_LockSch = combo(Spacer_Lock, "DBcb_LockSch", 2);
    ck_LockEch = tick(Spacer_Lock, "ck_LockEch", "Blocheaza Ech. :", 3);
    DBtx_LockEch = teamBox(Spacer_Lock, "DBtx_LockEch", 3);
    const std::pair<QCheckBox*, QWidget*> members[] = {
        {ck_LockData, TxDt_LockData}, {ck_LockLocM, DBcb_LockLocM}, {ck_LockSch, DBcb_LockSch}, {ck_LockEch, DBtx_LockEch}};
    for (const auto& [c, v] : members) {
        QWidget* value = v;
        connect(c, &QCheckBox::toggled, this, [this, value](bool on) {
            if (loaded_) value->setEnabled(on);
        });
        c->installEventFilter(this);
    }
}

void frmC_DPontZi::buildFilterPanel() {
    Spacer_Filt = makePanel(panels_, "Spacer_Filt", QStringLiteral("&Filtre (actioneaza numai in vizualizare) "),
                            kFiltHeight);
    ck_FiltData = tick(Spacer_Filt, "ck_FiltData", "Filtreaza data :", 0);
    const QRect r = rowRect(Spacer_Filt, 0, 1);
    TxDt_FiltData[0] = dateBox(Spacer_Filt, WindowControls::ElementName(QStringLiteral("TxDt_FiltData"), 0),
                               QRect(r.left(), r.top(), 115, r.height()));
    auto* dash = new QLabel(QStringLiteral("-"), Spacer_Filt);
    dash->setObjectName(QStringLiteral("lb_Dt"));
    dash->setGeometry(r.left() + 118, r.top(), 10, r.height());
    TxDt_FiltData[1] = dateBox(Spacer_Filt, WindowControls::ElementName(QStringLiteral("TxDt_FiltData"), 1),
                               QRect(r.left() + 130, r.top(), 115, r.height()));
    ck_FiltLocM = tick(Spacer_Filt, "ck_FiltLocM", "Filtreaza LocM :", 1);
    DBcb_FiltLocM = combo(Spacer_Filt, "DBcb_FiltLocM", 1);
    ck_FiltSch = tick(Spacer_Filt, "ck_FiltSch", "Filtreaza Sch. :", 2);
    DBcb_FiltSch = combo(Spacer_Filt, "DBcb_FiltSch", 2);
    ck_FiltEch = tick(Spacer_Filt, "ck_FiltEch", "Filtreaza Ech. :", 3);
    DBtx_FiltEch = teamBox(Spacer_Filt, "DBtx_FiltEch", 3);
    connect(ck_FiltData, &QCheckBox::toggled, this, [this](bool on) {
        if (!loaded_) return;
        TxDt_FiltData[0]->setEnabled(on);
        TxDt_FiltData[1]->setEnabled(on);
    });
    const std::pair<QCheckBox*, QWidget*> members[] = {
        {ck_FiltLocM, DBcb_FiltLocM}, {ck_FiltSch, DBcb_FiltSch}, {ck_FiltEch, DBtx_FiltEch}};
    for (const auto& [c, v] : members) {
        QWidget* value = v;
        connect(c, &QCheckBox::toggled, this, [this, value](bool on) {
            if (loaded_) value->setEnabled(on);
        });
    }
    for (QCheckBox* c : {ck_FiltData, ck_FiltLocM, ck_FiltSch, ck_FiltEch}) c->installEventFilter(this);
    // The team boxes take digits only: "-" and "." are dropped as typed.
    for (fernholt::DBTextBox* t : {DBtx_LockEch, DBtx_FiltEch}) {
        connect(
            t, &fernholt::DBTextBox::KeyPress, this,
            [](int16_t& ascii) {
                if (ascii == '-' || ascii == '.') ascii = 0;
            },
            Qt::DirectConnection);
    }
}

void frmC_DPontZi::buildTotalsPanel() {
    Spacer_TotPon = makePanel(panels_, "Spacer_TotPon", QStringLiteral("T&otal pontat in perioada de lucru "), kTotHeight);
    const int top = corvalt::widgets::pixels(Spacer_TotPon->HeaderHeight()) + 4;
    int i = 0;
    for (const auto& [name, caption] : mod_DPontZi::kBoxCaptions) {
        const int row = i / 2;
        const int col = i % 2;
        auto* l = new QLabel(QString::fromUtf8(caption), Spacer_TotPon);
        l->setGeometry(8 + col * 205, top + row * 15, 120, 15);
        auto* b = new fernholt::DBTextBox(Spacer_TotPon);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(128 + col * 205, top + row * 15, 70, 15);
        b->setEnabled(false);
        ++i;
    }
}

// Lock panel, filter panel 60 twips below it, totals panel 60 twips below that.
void frmC_DPontZi::restack() {
    using corvalt::widgets::pixels;
    int top = 0;
    for (Spacer* s : {Spacer_Lock, Spacer_Filt, Spacer_TotPon}) {
        s->move(0, pixels(top));
        top += s->heightTwips() + kGap;
    }
    panels_->setMinimumHeight(pixels(top));
}

// ---- opening ----

bool frmC_DPontZi::Init() {
    try {
        schList_ = kShifts;
        rcsPers_ = GetRcsPersForDP(QStringLiteral(" AND Pn.Cod_Unit=") + QString::number(CCod_Unit),
                                   QStringLiteral("Pn.Marca"));
        if (!rcsPers_) throw corvalt::Error(5, QStringLiteral("Ofrm_DPontZi::Init"),
                                            QStringLiteral("Lista angajatilor nu s-a putut obtine"));
        applyPersLayout();
        locMList_ = OthersUtils::GetStrFromRcsLocM();
        prepare();
        filter_ = GetFiltDPontZi();
        codList_ = mod_DPontZi::GetLstCodDP(1);
        const bool employee = !rcsPers_->Eof() && !rcsPers_->Bof();
        rcsDPontZi_ = employee ? GetRcsDPontZi(currentMarca(), filter_) : GetRcsDPontZi(0, QString());
        if (rcsDPontZi_) applyRowsLayout();
        DBgr_Pers->setDBDataSource(rcsPers_);
        DBgr_DPont->setDBDataSource(rcsDPontZi_);
        rcsPers_->Events().Move = [this] { employeeMoved(); };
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
    loaded_ = false;
    mode_ = -1;
    setActions(ActionSet::Pers);
    setWindowTitle(kCaption + QStringLiteral(" - ") + GCf_DenUnit.toText());
    if (!NoHost) {
        for (QWidget* w : {static_cast<QWidget*>(ck_ForFocus), static_cast<QWidget*>(bt_Tiparire)}) {
            w->setMaximumHeight(0);
            w->move(w->x(), -w->height());
        }
    }
    // The lists and the default dates of the panels.
    const auto list = [](fernholt::DBComboBox* c, const QString& items) {
        try {
            c->setListItems(items);
            c->setID(Value(int32_t(0)));
        } catch (const corvalt::Error&) {
            // A month without work places, or without work place 0: nothing is chosen,
            // which reads as code 0.
        }
    };
    for (fernholt::DBComboBox* c : {DBcb_LockLocM, DBcb_FiltLocM}) list(c, locMList_);
    for (fernholt::DBComboBox* c : {DBcb_LockSch, DBcb_FiltSch}) list(c, schList_);
    const QDate first(GCf_A_s, GCf_L_s, 1);
    if (!dateOf(TxDt_LockData).isValid()) TxDt_LockData->setCDateYMD(iso(first));
    if (!dateOf(TxDt_FiltData[0]).isValid()) TxDt_FiltData[0]->setCDateYMD(iso(first));
    if (!dateOf(TxDt_FiltData[1]).isValid())
        TxDt_FiltData[1]->setCDateYMD(iso(QDate(GCf_A_s, GCf_L_s, first.daysInMonth())));
    const QString lunAn = modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral("."));
    lb_LunAn->setText(lunAn);
    Spacer_TotPon->setCaption(QStringLiteral("T&otal pontat in perioada de lucru ") + QStringLiteral(" (") + lunAn +
                              QStringLiteral(") "));
    Spacer_TotPon->setDropDown(true);
    restack();
    if (rcsPers_ && !rcsPers_->Eof() && !rcsPers_->Bof()) mode_ = 0;
    setModeColors();
    CommonObjPropHnd::CenterForm(this);
    loaded_ = true;
    wfZorvexInterface::SetBusy(false);
    wfZorvexInterface::SetTextLCD(QStringLiteral("Incarcarea machetei de pontaj zilnic finalizata..."));
    FinishLoad();
}

void frmC_DPontZi::OnAfterLoad() {
    corvalt::host::bxActivateWindow(this);
    TellHostActive();
    Actions()->show();
    DBgr_Pers->setFocus();
}

QString frmC_DPontZi::PersSql(const QString& aWhere, const QString& aOrderBy) const {
    // The persons of the unit, each with his month row and its extension when he has
    // both: two joins on their keys (a derived table of the month rows would be
    // scanned once a person by SQLite).
    const QString p = InArh ? QStringLiteral("pArh") : QStringLiteral("p");
    const QDate first(GCf_A_s, GCf_L_s, 1);
    const QString archived = InArh ? QStringLiteral(" and pn.anul=Ps.anul and pn.luna=Ps.luna ") : QString();
    codes::EmployeeAccess::Options access;
    access.vacant = false;
    access.monthRowOptional = true;
    QString sql =
        QStringLiteral("SELECT Pn.Cod_Unit,Ps.Anul,Ps.Luna,Pn.Marca,LTRIM(RTRIM(Pn.Nume)) || ' ' || "
                       "LTRIM(RTRIM(Pn.Prenume)) AS Nume_Pren") +
        QStringLiteral(", Pn.Plecat,Pn.DataUnit,Pn.DataPlec") +
        QStringLiteral(", Ps.Marca AS PsMarca, COALESCE(Ps.Cod_LocM, 0) AS Cod_LocM, COALESCE(Ps.Ore_Zi, 0) AS Ore_Zi") +
        QStringLiteral(", COALESCE(Ex.Sch, 0) AS Sch, COALESCE(Ex.Ech, 0) AS Ech") + QStringLiteral(" FROM ") + p +
        QStringLiteral("Person AS Pn LEFT JOIN ") + p +
        QStringLiteral("Corvalt AS Ps ON (Pn.Cod_Unit=Ps.Cod_Unit AND Pn.Marca=Ps.Marca AND Ps.Anul=%1 AND Ps.Luna=%2")
            .arg(GCf_A_s)
            .arg(GCf_L_s) +
        QStringLiteral(" AND EXISTS (SELECT 1 FROM ") + p +
        QStringLiteral("Extensii AS Xe WHERE Xe.Cod_Unit=Ps.Cod_Unit AND Xe.Anul=Ps.Anul AND Xe.Luna=Ps.Luna AND "
                       "Xe.Marca=Ps.Marca)) ") +
        archived + QStringLiteral(" LEFT JOIN ") + p +
        QStringLiteral("Extensii AS Ex ON (Ps.Cod_Unit=Ex.Cod_Unit AND Ps.Anul=Ex.Anul AND Ps.Luna=Ex.Luna AND "
                       "Ps.Marca=Ex.Marca) ") +
        archived + QStringLiteral(" WHERE Pn.Sters=0 ") + archived +
        QStringLiteral(" AND ((Pn.DataUnit IS NULL) OR (Pn.DataUnit<='") + iso(FilterLimit()) + QStringLiteral("'))") +
        QStringLiteral(" AND (Pn.Plecat=0 OR (Pn.Plecat=1 AND ((Pn.DataPlec IS NULL) OR (Pn.DataPlec>='") + iso(first) +
        QStringLiteral("'))))") + codes::EmployeeAccess::Restriction(QStringLiteral("Ps"), access) + aWhere;
    if (!aOrderBy.trimmed().isEmpty()) sql += QStringLiteral(" ORDER BY ") + aOrderBy;
    return sql;
}

std::shared_ptr<stravon::DBRecordset> frmC_DPontZi::GetRcsPersForDP(const QString& aWhere, const QString& aOrderBy) {
    try {
        return DBConn->Execute(PersSql(aWhere, aOrderBy));
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la obtinerea recordset-ului angajatilor Ofrm_DPontZi::GetRcsPersForDP()"),
                        e.description() + QStringLiteral(" - ") + QString::number(e.number()));
        Host().messageBox(QStringLiteral("Eroare la obtinerea recordset-ului angajatilor"), kTitle, kStop);
        return nullptr;
    }
}

std::shared_ptr<stravon::DBRecordset> frmC_DPontZi::GetRcsDPontZi(int32_t aMarca, const QString& aFilt) {
    const QString sql = QStringLiteral("SELECT *") + QStringLiteral(" FROM ") + DBUtils::MonthTable(QStringLiteral("DPontZi")) +
                        QStringLiteral(" WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3 AND Marca=%4")
                            .arg(CCod_Unit)
                            .arg(GCf_A_s)
                            .arg(GCf_L_s)
                            .arg(aMarca) +
                        aFilt + QStringLiteral(" ORDER BY Data,Pontat");
    try {
        return DBConn->Execute(sql);
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la obtinerea recordset-ului Ofrm_DPontZi::GetRcsDPontZi()"),
                        e.description() + QStringLiteral(" - ") + QString::number(e.number()));
        Host().messageBox(QStringLiteral("Eroare la obtinerea recordsetului detaliu pontaj zilnic"), kTitle, kStop);
        return nullptr;
    }
}

void frmC_DPontZi::applyPersLayout() {
    auto fields = rcsPers_->Fields();
    const auto f = [&](const char* n) { return fields->Item(QLatin1String(n)); };
    f("Marca")->AddProperty(QStringLiteral("DisplayWidth"), Value(int32_t(650)));
    f("Nume_Pren")->setCaption(QStringLiteral("Nume si prenume"));
    f("Nume_Pren")->AddProperty(QStringLiteral("DisplayWidth"), Value(int32_t(3300)));
    f("Plecat")->setCaption(QStringLiteral("Plec."));
    f("Plecat")->AddProperty(QStringLiteral("DisplayWidth"), Value(int32_t(600)));
    f("Plecat")->setStyle(stravon::DBFieldStyleChoice);
    f("Plecat")->setStyleData(QStringLiteral("0-Nu;1-Da"));
    f("DataUnit")->setCaption(QStringLiteral("Ang. din"));
    f("DataPlec")->setCaption(QStringLiteral("Plecat din"));
    for (const char* n : {"DataUnit", "DataPlec"}) {
        f(n)->setFormatString(QStringLiteral("dd/mm/yyyy"));
        f(n)->AddProperty(QStringLiteral("DisplayWidth"), Value(int32_t(1100)));
    }
    for (const char* n : {"Cod_Unit", "Anul", "Luna", "PsMarca", "Cod_LocM", "Sch", "Ech", "Ore_Zi"})
        f(n)->setVisible(false);
}

void frmC_DPontZi::applyRowsLayout() {
    auto fields = rcsDPontZi_->Fields();
    const auto f = [&](const char* n) { return fields->Item(QLatin1String(n)); };
    const auto choice = [&](const char* n, const QString& items, int width) {
        f(n)->setStyle(stravon::DBFieldStyleChoice);
        f(n)->setStyleData(items);
        f(n)->AddProperty(QStringLiteral("DisplayWidth"), Value(int32_t(width)));
    };
    choice("Cod_LocM", locMList_, 4300);
    f("Cod_LocM")->setCaption(QStringLiteral("LocM"));
    choice("Sch", schList_, 600);
    f("Sch")->setCaption(QStringLiteral("Sch"));
    f("Ech")->setCaption(QStringLiteral("Ech"));
    f("Data")->setCaption(QStringLiteral("Data"));
    f("Data")->setFormatString(QStringLiteral("dd/mm/yyyy"));
    f("Data")->AddProperty(QStringLiteral("DisplayWidth"), Value(int32_t(1200)));
    choice("Pontat", codList_, 1800);
    f("Oper")->AddProperty(QStringLiteral("DisplayWidth"), Value(int32_t(2000)));
    f("Oper")->setReadOnly(true);
    f("Regie")->setVisible(true);
    for (const char* n : {"IdDPZ", "Cod_Unit", "Anul", "Luna", "Marca", "Sters"}) f(n)->setVisible(false);
    f("IdDPZ")->setGenerated(1);  // the database gives it
    f("Cod_Unit")->setDefaultValue(Value(int32_t(CCod_Unit)));
    f("Anul")->setDefaultValue(Value(int32_t(GCf_A_s)));
    f("Luna")->setDefaultValue(Value(int32_t(GCf_L_s)));
    f("Sters")->setDefaultValue(Value(int32_t(0)));
}

// ---- actions and modes ----

void frmC_DPontZi::setActions(ActionSet set) {
    set_ = set;
    wfActions* a = Actions();
    a->DisableEvents = true;
    a->Clear();
    a->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    switch (set) {
        case ActionSet::Pers:
            a->Append(QStringLiteral("actCancel"), 121, QStringLiteral("Iesire"), false, true, true);
            a->Append(QStringLiteral("actTipar"), 124, QStringLiteral("&Tiparire"), false, true, true);
            break;
        case ActionSet::DP: {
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

void frmC_DPontZi::setModeColors() {
    const QColor c = modGenerals::RowQColor(mode_);
    const auto ole = corvalt::widgets::OleColor(modGenerals::RowColor(mode_));
    paint(this, c);
    DBgr_Pers->setBackColor(ole);
    DBgr_DPont->setBackColor(ole);
    for (Spacer* s : {Spacer_Lock, Spacer_Filt, Spacer_TotPon}) {
        s->setBackColor(ole);
        s->setBackColorBox(ole);
    }
    for (QCheckBox* k : {ck_LockData, ck_LockLocM, ck_LockSch, ck_LockEch, ck_FiltData, ck_FiltLocM, ck_FiltSch, ck_FiltEch})
        paint(k, c);
    for (zenthor::TextDate* d : {TxDt_LockData, TxDt_FiltData[0], TxDt_FiltData[1]}) d->setBackColor(ole);
    for (fernholt::DBComboBox* b : {DBcb_LockLocM, DBcb_LockSch, DBcb_FiltLocM, DBcb_FiltSch}) b->setBackColor(ole);
    for (fernholt::DBTextBox* b : {DBtx_LockEch, DBtx_FiltEch}) b->setBackColor(ole);
    for (const auto& [name, caption] : mod_DPontZi::kBoxCaptions)
        if (QLatin1String(name) != QLatin1String("DBtx_DpZileIB"))
            findChild<fernholt::DBTextBox*>(QLatin1String(name))->setBackColor(ole);
}

void frmC_DPontZi::Actions_OnExecute(wfAction* action) {
    const QString name = action->Name();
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
        if (mode_ != 1 && mode_ != 2) {
            Actions()->DisableEvents = true;
            if (!close()) Actions()->DisableEvents = false;
            return;
        }
        RenDPontZi();
    } else if (name == QLatin1String("actTipar")) {
        // The focused control commits its value; the list window opens modally.
        if (QWidget* f = QApplication::focusWidget(); f && isAncestorOf(f)) ck_ForFocus->setFocus();
        auto* lists = new frmC_LsPontZi();
        if (lists->Init()) lists->ShowModal(this);
        delete lists;
        DBgr_Pers->setFocus();
    } else {
        wfForm::Actions_OnExecute(action);
        return;
    }
    corvalt::host::bxActivateWindow(this);
}

void frmC_DPontZi::EnableNavig(bool aEdit) {
    DBgr_Pers->setEnabled(!aEdit);
    for (Spacer* s : {Spacer_Lock, Spacer_Filt, Spacer_TotPon}) s->setEnabled(!aEdit);
}

// ---- the employee ----

Value frmC_DPontZi::persField(const char* name) const {
    if (!rcsPers_ || rcsPers_->Eof() || rcsPers_->Bof()) return Value();
    return rcsPers_->Fields()->Item(QLatin1String(name))->Value();
}

int32_t frmC_DPontZi::currentMarca() const {
    const Value v = persField("Marca");
    return blank(v) ? 0 : v.toInt32();
}

int16_t frmC_DPontZi::currentOreZi() const {
    const Value v = persField("Ore_Zi");
    return blank(v) ? int16_t(0) : int16_t(std::lround(v.toDouble()));
}

void frmC_DPontZi::bindRows(int32_t marca) {
    rcsDPontZi_ = GetRcsDPontZi(marca, filter_);
    if (rcsDPontZi_) applyRowsLayout();
    DBgr_DPont->setDBDataSource(rcsDPontZi_);
}

void frmC_DPontZi::refillTotals() {
    mod_DPontZi::ResetsPontZi(this);
    if (currentMarca() != 0 || (rcsPers_ && !rcsPers_->Eof() && !rcsPers_->Bof()))
        mod_DPontZi::PutSumDPontZi(this, currentMarca(), currentOreZi());
}

void frmC_DPontZi::employeeMoved() {
    if (!loaded_) return;
    mod_DPontZi::ResetsPontZi(this);
    bindRows(currentMarca());
    mod_DPontZi::PutSumDPontZi(this, currentMarca(), currentOreZi());
}

bool frmC_DPontZi::filtered() const {
    return ck_FiltData->isChecked() || ck_FiltLocM->isChecked() || ck_FiltSch->isChecked() || ck_FiltEch->isChecked();
}

void frmC_DPontZi::refreshFilter() {
    const QString f = GetFiltDPontZi();
    if (f == filter_) return;
    filter_ = f;
    bindRows(currentMarca());
}

// ---- entering rows ----

void frmC_DPontZi::AddDPontZi() {
    if (!writeAllowed()) return;
    if (mode_ != 0 || !rcsDPontZi_ || InArh) return;
    try {
        mode_ = 1;
        EnableNavig(true);
        setModeColors();
        auto fields = rcsDPontZi_->Fields();
        const auto f = [&](const char* n) { return fields->Item(QLatin1String(n)); };
        f("Marca")->setDefaultValue(Value(int32_t(currentMarca())));
        rcsDPontZi_->AddNew();
        f("Cod_Unit")->setValue(Value(int32_t(CCod_Unit)));
        f("Anul")->setValue(Value(int32_t(GCf_A_s)));
        f("Luna")->setValue(Value(int32_t(GCf_L_s)));
        f("Marca")->setValue(Value(int32_t(currentMarca())));
        QDate day = Today();
        if (ck_LockData->isChecked()) day = dateOf(TxDt_LockData);
        f("Data")->setValue(day.isValid() ? Value(corvalt::Date::fromYmd(day.year(), day.month(), day.day())) : Value());
        const Value locM = persField("Cod_LocM");
        const Value sch = persField("Sch");
        const Value ech = persField("Ech");
        f("Cod_LocM")->setValue(ck_LockLocM->isChecked() ? Value(comboCode(DBcb_LockLocM))
                                                         : Value(int32_t(blank(locM) ? 0 : locM.toInt32())));
        f("Sch")->setValue(ck_LockSch->isChecked() ? Value(comboCode(DBcb_LockSch))
                                                   : Value(int32_t(blank(sch) ? 0 : sch.toInt32())));
        f("Ech")->setValue(ck_LockEch->isChecked() ? Value(int32_t(leadingDigits(DBtx_LockEch->Text())))
                                                   : Value(int32_t(blank(ech) ? 0 : ech.toInt32())));
        f("Data")->setReadOnly(ck_LockData->isChecked());
        f("Cod_LocM")->setReadOnly(ck_LockLocM->isChecked());
        f("Sch")->setReadOnly(ck_LockSch->isChecked());
        f("Ech")->setReadOnly(ck_LockEch->isChecked());
        const Value ore = persField("Ore_Zi");
        f("Pontat")->setValue(Value(blank(ore) ? QStringLiteral("0") : PlainNumber(ore.toDouble()).trimmed()));
        f("Oper")->setValue(Value(CurrentUser.Account));
        f("Regie")->setValue(Value(int32_t(0)));
        DBgr_DPont->Refresh();
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la adaugare - Ofrm_DPontZi::AddDPontZi"),
                        e.description() + QStringLiteral(" - ") + QString::number(e.number()));
        Host().messageBox(QStringLiteral("Eroare la adaugarea in pontajul zilnic") + kBreak + e.description(), kTitle,
                          kStop);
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
    if ((mode_ != 1 && mode_ != 2) || !rcsDPontZi_) return false;
    bool saved = false;
    try {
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
            if (CheckPontZi(marca, day) > (adding ? 0 : 1))
                Host().messageBox(QStringLiteral("Atentie! Marca : ") + QString::number(marca) +
                                      QStringLiteral(" mai are pontaj in data : ") + dmy(day) + kBreak +
                                      QStringLiteral("Ar fi bine sa verificati daca e corect."),
                                  kTitle, kInformation);
            if (adding) {
                if (blank(f("Regie")->Value())) f("Regie")->setValue(Value(int32_t(0)));
            } else {
                f("Oper")->setValue(Value(CurrentUser.Account));
            }
            if (blank(persField("PsMarca")))
                Host().messageBox(QStringLiteral("Atentie!!! Marca : ") + QString::number(marca) +
                                      QStringLiteral(" nu este in salarizare") + kBreak +
                                      QStringLiteral("Ar fi bine sa verificati daca e corect."),
                                  kTitle, kInformation);
            rcsDPontZi_->Update();
            if (adding) {
                // The new row's key, so that a later change or deletion reaches it.
                const Value id = OthersUtils::GetLastIdent(DBUtils::MonthTable(QStringLiteral("DPontZi")));
                bindRows(currentMarca());
                if (rcsDPontZi_ && !blank(id)) {
                    const int32_t at = rcsDPontZi_->Search(Value(QStringLiteral("IdDPZ")), id, 0);
                    if (at >= 0) rcsDPontZi_->Move(at);
                }
            }
            EnableNavig(false);
            mode_ = 0;
            setModeColors();
            showDPActions();
            saved = true;
        }
        refillTotals();
        UpdPontajCumulat(currentMarca());
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la actualizarea RcsDPontZi - Ofrm_DPontZi::ValDPontZi"),
                        e.description() + QStringLiteral(" - ") + QString::number(e.number()));
        Host().messageBox(QStringLiteral("Eroare la actualizarea recordsetului pontaj zilnic"), kTitle, kStop);
        return false;
    }
    if (saved) DBgr_DPont->setFocus();
    return saved;
}

void frmC_DPontZi::RenDPontZi() {
    if (rcsDPontZi_) {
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
    const QString account = CurrentUser.Account;
    modApp::WriteExecLog(QStringLiteral("execute %1 %2,%3,%4,%5, '%6'")
                             .arg(QLatin1String(corvalt::schema::presence::kReinit))
                             .arg(CCod_Unit)
                             .arg(GCf_A_s)
                             .arg(GCf_L_s)
                             .arg(marca)
                             .arg(DBUtils::QuoteSql(account)));
    bool open = false;
    try {
        DBConn->BeginTrans();
        open = true;
        // The account goes as a bound value, never into the statement's text.
        stravon::RoutineArgs args{Value(int32_t(CCod_Unit)), Value(int32_t(GCf_A_s)), Value(int32_t(GCf_L_s)),
                                  Value(int32_t(marca)), Value(account)};
        stravon::CallProcedure(DBConn, QLatin1String(corvalt::schema::presence::kReinit), args);
        DBConn->CommitTrans();
        open = false;
    } catch (const corvalt::Error& e) {
        rollback(open);
        Host().logError(QStringLiteral("Eroare la reinitializarea pontajului zilnic - Ofrm_DPontZi::ReinitPontZi"),
                        e.description() + QStringLiteral(" - ") + QString::number(e.number()));
        Host().messageBox(QStringLiteral("Eroare la reinitializarea pontajului zilnic") + kBreak + e.description(),
                          kTitle, kStop);
        return;
    }
    refillTotals();
    UpdPontajCumulat(marca);
}

bool frmC_DPontZi::UpdPontajCumulat(int32_t aMarca) {
    const WindowControls c(this);
    const auto n = [&](const char* box) { return PlainNumber(BoxNumber(c.Text(QLatin1String(box)))); };
    const double oreZi = double(currentOreZi());
    const QString where = QStringLiteral(" WHERE Cod_Unit = %1 AND Marca = %2 AND Anul = %3 AND Luna = %4")
                              .arg(CCod_Unit)
                              .arg(aMarca)
                              .arg(GCf_A_s)
                              .arg(GCf_L_s);
    const QString first = QStringLiteral("UPDATE pCorvalt set OreEfLuc = ") + n("DBtx_DpOreEfLuc") +
                          QStringLiteral(", ZStudii = ") + n("DBtx_DpZStud") + QStringLiteral(", OreInvo = ") +
                          PlainNumber(oreZi * BoxNumber(c.Text(QStringLiteral("DBtx_DpZInvo")))) +
                          QStringLiteral(", OreNemot = ") + PlainNumber(oreZi * BoxNumber(c.Text(QStringLiteral("DBtx_DpZNemot")))) +
                          QStringLiteral(", ZCFS_FV = ") + n("DBtx_DpZCFS") + QStringLiteral(", ZLipsa = ") +
                          n("DBtx_DpZNeang") + QStringLiteral(", ZB_ICop = ") + n("DBtx_DpZCrestCop") + where;
    const QString second = QStringLiteral("UPDATE pExtensii set ZConc = ") + n("DBtx_DpZConc") +
                           QStringLiteral(", ZEvFam = ") + n("DBtx_DpZEvFam") + QStringLiteral(", Zile75 = ") +
                           n("DBtx_DpZile75") + QStringLiteral(", ZileTM = ") + n("DBtx_DpZileTM") +
                           QStringLiteral(", ZSoTeh = ") + n("DBtx_DpZileST") + QStringLiteral(", ZOblig = ") +
                           n("DBtx_DpZOblig") + QStringLiteral(", OreAcord = ") + n("DBtx_DpOAcord") +
                           QStringLiteral(", OreRegie = COALESCE(OreRegieAcordate, 0) + ") + n("DBtx_DpORegie") + where;
    QString running = first;
    bool open = false;
    try {
        if (!shell::BeginMonthSave(kTitle)) return false;
        open = true;
        DBConn->Execute(first);
        running = second;
        DBConn->Execute(second);
        DBConn->CommitTrans();
        return true;
    } catch (const corvalt::Error& e) {
        rollback(open);
        Host().logError(QStringLiteral("frmC_DPontZi::Err.Description[") + e.description() + QLatin1Char(']'), QString());
        Host().logError(QStringLiteral("frmC_DPontZi::sqlStmt[") + running + QLatin1Char(']'), QString());
        Host().messageBox(QStringLiteral("Eroare la actualizarea pontajului cumulat."), kTitle, kStop);
        return false;
    }
}

bool frmC_DPontZi::CheckDataPontZi(const Value& aData, const QDate& aDataMax, bool aCuMsg) {
    const auto refuse = [&](const QString& text) {
        if (aCuMsg) Host().messageBox(text, kTitle, kExclamation);
        return false;
    };
    const QDate d = asDate(aData);
    if (!d.isValid()) return refuse(QStringLiteral("Valorile introduse nu constituie o data valida"));
    const int index = d.year() * 12 + d.month();
    const int working = GCf_A_s * 12 + GCf_L_s;
    if (index < working)
        return refuse(QStringLiteral("Data pentru pontaj zilnic incorecta.") + kBreak +
                      QStringLiteral("Data nu poate fi mai mica decat perioada de lucru."));
    if (index > working + 1)
        return refuse(QStringLiteral("Data pentru pontaj zilnic este prea mare.") + kBreak +
                      QStringLiteral("Nu puteti ponta intr-o luna ulterioara lunii urmatoare celei de lucru."));
    if (d > aDataMax)
        return refuse(QStringLiteral("Nu puteti ponta cu peste data de ") + dmy(aDataMax) + kBreak +
                      QStringLiteral("Trebuie corectata data."));
    return true;
}

int16_t frmC_DPontZi::CheckPontZi(int32_t aMarca, const QDate& aData) {
    try {
        const auto rs = DBConn->Execute(QStringLiteral("SELECT COUNT(*) AS NrPont") + QStringLiteral(" FROM ") +
                                        DBUtils::MonthTable(QStringLiteral("DPontZi")) +
                                        QStringLiteral(" WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3")
                                            .arg(CCod_Unit)
                                            .arg(GCf_A_s)
                                            .arg(GCf_L_s) +
                                        QStringLiteral(" AND Data='") + iso(aData) + QStringLiteral("'") +
                                        QStringLiteral(" AND Marca=") + QString::number(aMarca));
        if (!rs || rs->Eof()) return 0;
        return int16_t(rs->Fields()->Item(QStringLiteral("NrPont"))->Value().toInt32());
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la verificarea numarului de pontari - Ofrm_DPontZi::CheckPontZi()"),
                        e.description() + QStringLiteral(" - ") + QString::number(e.number()));
        Host().messageBox(QStringLiteral("Eroare la verificarea numarului de pontari ..."), kTitle, kStop);
        return 0;
    }
}

// ---- the grid's cells ----

void frmC_DPontZi::beforeColEdit(int16_t column, bool& cancel) {
    try {
        const auto col = DBgr_DPont->Columns()->Item(column);
        const QString field = col->DataField();
        if (field.compare(QLatin1String("Cod_LocM"), Qt::CaseInsensitive) != 0 &&
            field.compare(QLatin1String("Sch"), Qt::CaseInsensitive) != 0)
            return;
        if (rcsDPontZi_->Fields()->Item(field)->ReadOnly()) {
            col->setEditControl(nullptr);
            DBgr_DPont->Refresh();
        } else if (!col->EditControl()) {
            col->RestoreDefaultEditor();
            DBgr_DPont->Refresh();
        }
    } catch (const corvalt::Error& e) {
        cancel = true;
        Host().messageBox(e.description() + kBreak + QStringLiteral("Va rugam sa corectati."), kTitle, kExclamation);
    }
}

void frmC_DPontZi::afterColEdit(int16_t column, Value& value, bool& cancel) {
    if (column < 0 || column >= DBgr_DPont->Columns()->Count()) return;
    const QString field = DBgr_DPont->Columns()->Item(column)->DataField();
    if (field.compare(QLatin1String("Data"), Qt::CaseInsensitive) == 0) {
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
        value = Value(int32_t(std::lround(v)));
        if (v < 0) {
            Host().messageBox(QStringLiteral("Echipa nu poate fi negativa"), kTitle, kExclamation);
            cancel = true;
        }
    }
}

// ---- panels ----

QDate frmC_DPontZi::dateOf(zenthor::TextDate* box) const {
    try {
        return QDate::fromString(box->GetCDateYMD(), QStringLiteral("yyyy-MM-dd"));
    } catch (const corvalt::Error&) {
        return QDate();
    }
}

QString frmC_DPontZi::GetFiltDPontZi() {
    QString f;
    if (ck_FiltData->isChecked())
        f += QStringLiteral(" AND Data>='") + iso(dateOf(TxDt_FiltData[0])) + QStringLiteral("'") +
             QStringLiteral(" AND Data<='") + iso(dateOf(TxDt_FiltData[1])) + QStringLiteral("'");
    if (ck_FiltLocM->isChecked()) f += QStringLiteral(" AND Cod_LocM=") + QString::number(comboCode(DBcb_FiltLocM));
    if (ck_FiltSch->isChecked()) f += QStringLiteral(" AND Sch=") + QString::number(comboCode(DBcb_FiltSch));
    if (ck_FiltEch->isChecked()) f += QStringLiteral(" AND Ech=") + QString::number(leadingDigits(DBtx_FiltEch->Text()));
    return f;
}

bool frmC_DPontZi::TreatFocus(bool aCuMsg) {
    try {
        const auto send = [this](QWidget* w) {
            focusing_ = true;
            w->setFocus();
            focusing_ = false;
        };
        if (Spacer_Lock->DropDown() && !CheckDataPontZi(Value(iso(dateOf(TxDt_LockData))), LockLimit(), aCuMsg)) {
            send(TxDt_LockData);
            return false;
        }
        if (!Spacer_Filt->DropDown()) return true;
        for (zenthor::TextDate* d : TxDt_FiltData)
            if (!CheckDataPontZi(Value(iso(dateOf(d))), FilterLimit(), aCuMsg)) {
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

void frmC_DPontZi::lockDropDown(bool open, bool& cancel) {
    traceNoHost("Spacer_Lock::OnDropDown()");
    if (!loaded_) return;
    for (zenthor::TextDate* d : TxDt_FiltData)
        if (!CheckDataPontZi(Value(iso(dateOf(d))), FilterLimit(), false)) {
            cancel = true;
            return;
        }
    if (!CheckDataPontZi(Value(iso(dateOf(TxDt_LockData))), LockLimit(), true)) {
        cancel = true;
        return;
    }
    const std::pair<QCheckBox*, QWidget*> members[] = {
        {ck_LockData, TxDt_LockData}, {ck_LockLocM, DBcb_LockLocM}, {ck_LockSch, DBcb_LockSch}, {ck_LockEch, DBtx_LockEch}};
    bool any = false;
    for (const auto& [c, v] : members) {
        c->setEnabled(open);
        v->setEnabled(open && c->isChecked());
        any = any || c->isChecked();
    }
    if (open) {
        QTimer::singleShot(0, this, [this] {
            if (Spacer_Lock->DropDown()) ck_LockData->setFocus();
        });
    } else {
        Spacer_Lock->setCaption(any ? QStringLiteral("&Blocaje (exista valori blocate) ") : kLockCaption);
    }
}

void frmC_DPontZi::filtDropDown(bool open, bool& cancel) {
    traceNoHost("Spacer_Filt::OnDropDown()");
    if (!loaded_) return;
    if (!CheckDataPontZi(Value(iso(dateOf(TxDt_LockData))), LockLimit(), true)) {
        cancel = true;
        return;
    }
    for (zenthor::TextDate* d : TxDt_FiltData)
        if (!CheckDataPontZi(Value(iso(dateOf(d))), FilterLimit(), true)) {
            cancel = true;
            return;
        }
    ck_FiltData->setEnabled(open);
    TxDt_FiltData[0]->setEnabled(open && ck_FiltData->isChecked());
    TxDt_FiltData[1]->setEnabled(open && ck_FiltData->isChecked());
    const std::pair<QCheckBox*, QWidget*> members[] = {
        {ck_FiltLocM, DBcb_FiltLocM}, {ck_FiltSch, DBcb_FiltSch}, {ck_FiltEch, DBtx_FiltEch}};
    for (const auto& [c, v] : members) {
        c->setEnabled(open);
        v->setEnabled(open && c->isChecked());
    }
    if (open) {
        Spacer_Filt->setCaption(kFiltCaption);
        QTimer::singleShot(0, this, [this] {
            if (Spacer_Filt->DropDown()) ck_FiltData->setFocus();
        });
    } else {
        Spacer_Filt->setCaption(filtered() ? QStringLiteral("&Filtre (exista valori filtrate) ") : kFiltCaption);
    }
}

void frmC_DPontZi::totDropDown(bool open, bool& cancel) {
    if (!loaded_) return;
    if (!TreatFocus(false)) {
        cancel = true;
        return;
    }
    if (open) {
        if (Spacer_Lock->DropDown()) Spacer_Lock->setDropDown(false);
        if (Spacer_Filt->DropDown()) Spacer_Filt->setDropDown(false);
    }
}

void frmC_DPontZi::afterDropDown(Spacer* panel) {
    if (panel == Spacer_Lock) {
        traceNoHost("Spacer_Lock::AfterDropDown()");
        if (Spacer_Lock->DropDown()) {
            if (Spacer_Filt->DropDown()) Spacer_Filt->setDropDown(false);
            if (Spacer_TotPon->DropDown()) Spacer_TotPon->setDropDown(false);
        }
    } else if (panel == Spacer_Filt) {
        traceNoHost("Spacer_Filt::AfterDropDown()");
        if (Spacer_Lock->DropDown()) Spacer_Lock->setDropDown(false);
        if (Spacer_TotPon->DropDown()) Spacer_TotPon->setDropDown(false);
    }
    restack();
}

// ---- focus ----

void frmC_DPontZi::PersGotFocus() {
    if (!TreatFocus(false)) return;
    bt_Tiparire->setEnabled(true);
    refreshFilter();
    pct_Pers->show();
    focusing_ = true;
    if (Spacer_Lock->DropDown()) Spacer_Lock->setDropDown(false);
    if (Spacer_Filt->DropDown()) Spacer_Filt->setDropDown(false);
    if (!Spacer_TotPon->DropDown()) Spacer_TotPon->setDropDown(true);
    DBgr_Pers->setFocus();
    focusing_ = false;
    if (set_ == ActionSet::DP) setActions(ActionSet::Pers);
}

void frmC_DPontZi::DPontGotFocus() {
    pct_DPont->show();
    refreshFilter();
    focusing_ = true;
    if (Spacer_Lock->DropDown()) Spacer_Lock->setDropDown(false);
    if (Spacer_Filt->DropDown()) Spacer_Filt->setDropDown(false);
    if (!Spacer_TotPon->DropDown()) Spacer_TotPon->setDropDown(true);
    DBgr_DPont->setFocus();
    focusing_ = false;
    // With no employee the rows grid offers nothing to change.
    if (mode_ == 0) setActions(ActionSet::DP);
}

bool frmC_DPontZi::leaveDateBox(zenthor::TextDate* box, const QDate& limit) {
    if (CheckDataPontZi(Value(iso(dateOf(box))), limit, true)) return true;
    focusing_ = true;
    box->setFocus();
    focusing_ = false;
    return false;
}

void frmC_DPontZi::leaveTeamBox(fernholt::DBTextBox* box) {
    box->setText(QString::number(leadingDigits(box->Text())));
}

void frmC_DPontZi::focusChanged(QWidget* old, QWidget* now) {
    if (!loaded_ || focusing_) return;
    const auto inside = [](QWidget* w, QWidget* area) { return w && (w == area || area->isAncestorOf(w)); };
    // Leaving a value box.
    for (fernholt::DBTextBox* t : {DBtx_LockEch, DBtx_FiltEch})
        if (inside(old, t) && !inside(now, t)) leaveTeamBox(t);
    if (inside(old, TxDt_LockData) && !inside(now, TxDt_LockData) && !leaveDateBox(TxDt_LockData, LockLimit())) return;
    for (zenthor::TextDate* d : TxDt_FiltData)
        if (inside(old, d) && !inside(now, d) && !leaveDateBox(d, FilterLimit())) return;
    if (inside(old, DBgr_Pers) && !inside(now, DBgr_Pers)) {
        pct_Pers->hide();
        bt_Tiparire->setEnabled(false);
    }
    if (inside(old, DBgr_DPont) && !inside(now, DBgr_DPont)) pct_DPont->hide();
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
    const bool inPanel = inside(now, Spacer_Lock) || inside(now, Spacer_Filt) || inside(now, Spacer_TotPon);
    if (inPanel && set_ == ActionSet::DP) setActions(ActionSet::Pers);
}

bool frmC_DPontZi::eventFilter(QObject* watched, QEvent* event) {
    const bool in = event->type() == QEvent::FocusIn;
    const bool out = event->type() == QEvent::FocusOut;
    if ((in || out) && loaded_) {
        const QColor back = modGenerals::RowQColor(mode_);
        if (auto* s = qobject_cast<Spacer*>(watched)) {
            if (in && !focusing_) {
                const bool lock = s == Spacer_Lock;
                const bool filt = s == Spacer_Filt;
                if (lock) traceNoHost("Spacer_Lock::GotFocus()");
                if (filt) traceNoHost("Spacer_Filt::GotFocus()");
                if (TreatFocus(!filt)) {
                    s->setBackColor(corvalt::widgets::OleColor(kHeaderFocus));
                    if (lock && s->DropDown()) ck_LockData->setFocus();
                    if (filt && s->DropDown()) ck_FiltData->setFocus();
                }
            } else if (out) {
                if (s == Spacer_Lock) traceNoHost("Spacer_Lock::LostFocus()");
                if (s == Spacer_Filt) traceNoHost("Spacer_Filt::LostFocus()");
                s->setBackColor(corvalt::widgets::fromQColor(back));
            }
        } else if (auto* c = qobject_cast<QCheckBox*>(watched)) {
            paint(c, in ? corvalt::widgets::toQColor(corvalt::widgets::OleColor(kTickFocus)) : back);
        }
    }
    return wfForm::eventFilter(watched, event);
}

}  // namespace corvalt::time::timepresence

#include "time/sickleave/frmC_FB.h"

#include <QApplication>
#include <QDate>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include "controls/grid/DBGrid.h"
#include "controls/text/TextDate.h"
#include "controls/text/TextNrFormat.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "data/RoutineRegistry.h"
#include "platform/host/HostUtilities.h"
#include "platform/value/Error.h"
#include "shell/DBUtils.h"
#include "shell/DailyTimesheetLink.h"
#include "shell/Globals.h"
#include "shell/OthersUtils.h"
#include "shell/Session.h"
#include "shell/WindowControls.h"
#include "shell/frmLookUp.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"
#include "staff/ModSQLs.h"
#include "staff/modUpdCfg.h"
#include "time/annualleave/LeaveControls.h"
#include "time/daily/mod_PontZiCaLun.h"
#include "time/edition252/frmC_PonDetX.h"
#include "time/edition252/mod_Brevik.h"
#include "data/DBSavepoint.h"
#include "time/sickleave/ClcFB.h"
#include "time/sickleave/ContinuareFB.h"
#include "time/sickleave/VerifFB.h"
#include "time/sickleave/ZileEditFB.h"
#include "time/sickleave/ZileFBAnterioare.h"
#include "time/sickleave/frmC_BzCAS.h"
#include "time/sickleave/frmC_RezAngFB.h"
#include "time/sickleave/frmC_RezFB.h"
#include "time/sickleave/GridFB.h"
#include "time/sickleave/ZileFBPlatite.h"
#include "time/sickleave/mod_FB.h"

using corvalt::Currency;
using corvalt::Value;

namespace timesick {

namespace {

const QString kTitle = QStringLiteral("Corvalt");
const QString kId = QStringLiteral("idFoiBoala");
constexpr int kStop = 16;
constexpr int kExclamation = 48;
constexpr int kInformation = 64;
constexpr int kQuestionNoDefault = 292;  // yes/no, question, "no" preselected
constexpr int kIdYes = 6;
constexpr int32_t kIanuarie2007 = 24085;
constexpr int32_t kAugust2007 = 24092;

int32_t lunaLucru() {
    return int32_t(GCf_A_s) * 12 + GCf_L_s;
}

QString el(const char* array, int i) {
    return WindowControls::ElementName(QLatin1String(array), i);
}

double num(const Value& v) {
    if (v.isNull() || v.isEmpty()) return 0;
    if (v.isString()) return modGenerals::Val(v.toText());
    return v.toDouble();
}

Value fieldOf(const std::shared_ptr<stravon::DBRecordset>& rs, const char* column) {
    if (!rs || rs->Eof() || rs->Bof()) return Value();
    return rs->Fields()->Item(QLatin1String(column))->Value();
}

// A combo's code as a number; -1 for none.
int32_t codeOf(const Value& v) {
    if (v.isNull() || v.isEmpty()) return -1;
    if (v.isString()) {
        bool ok = false;
        const int32_t n = v.toText().trimmed().toInt(&ok);
        return ok ? n : -1;
    }
    return v.toInt32();
}

QString money(const Currency& c) {
    return QString::number(c.toDouble(), 'f', GCf_InRon > 0 ? 2 : 0);
}

// A date written by the window, not typed: the focus stays where the clerk has put
// it (a full day or month would otherwise move it into the box written).
void putDate(zenthor::TextDate* d, const QString& ymd) {
    const bool moves = d->VisibleFlag();
    d->setVisibleFlag(false);
    d->setCDateYMD(ymd);
    d->setVisibleFlag(moves);
}

// The kinds of the panel's controls.
enum class K { Text, Number, Date, Check, Combo, Label };

// The panel's controls: name, kind, caption.
struct Ctl {
    const char* name;
    K kind;
    const char* caption;
};

const Ctl kPanel[] = {
    {"DBcb_TipBoala", K::Combo, "Tip :"},
    {"DBtx_CodIAS", K::Text, "Cod :"},
    {"DBtx_CMser(0)", K::Text, "Seria :"},
    {"DBtx_CMnr(0)", K::Text, "Nr. :"},
    {"DBtx_CodDiag", K::Text, "Diag. :"},
    {"TxDt_FB(0)", K::Date, ""},
    {"TxDt_FB(1)", K::Date, ""},
    {"DBtx_zBCal", K::Text, "Zile cal. :"},
    {"TxDt_Acordarii", K::Date, ""},
    {"DBtx_zBCalTotale", K::Text, "Zile totale :"},
    {"DBck_InContin", K::Check, ""},
    {"DBtx_CMser(1)", K::Text, "Seria :"},
    {"DBtx_CMnr(1)", K::Text, "Nr. :"},
    {"TxDt_CMI(1)", K::Date, ""},
    {"TxDt_CMI(0)", K::Date, ""},
    {"txtCNPCopil", K::Text, ""},
    {"DBck_ProgramNational", K::Check, "Program national"},
    {"TxDt_AvizDSP", K::Date, ""},
    {"DBck_Aviz", K::Check, ""},
    {"DBck_Urg_mc", K::Check, ""},
    {"txFm_SLuniFB", K::Number, ""},
    {"DBtx_zClcFB", K::Text, "/ Zile :"},
    {"DBck_IntroMan", K::Check, ""},
    {"DBck_Neplatita", K::Check, "Neplatita"},
    {"DBtx_PrClcFB", K::Text, "% :"},
    {"DBck_RecalcProcFB", K::Check, ""},
    {"txFm_SumaZilClc", K::Number, ""},
    {"txFm_BazaZil", K::Number, ""},
    {"DBck_CC_CFP", K::Check, ""},
    {"DBck_AcceptSZil", K::Check, ""},
    {"txFm_SumaZil", K::Number, ""},
    {"DBcb_LocPrescriere", K::Combo, ""},
    {"txFm_NrAvizMedic", K::Number, ""},
    {"DBtx_Cod_Urg", K::Text, "Cod urgenta :"},
    {"DBtx_Cod_Contag", K::Text, "Cod contagioasa :"},
    {"DBtx_zB(9)", K::Text, "Zile neplatite unitate"},
    {"DBtx_zB(10)", K::Text, "Zile neplatite asigurari"},
    {"DBtx_zB(1)", K::Text, "Zile lucratoare neplatite"},
    {"TxDt_PlAsig", K::Date, ""},
    {"DBck_Baza2", K::Check, ""},
    {"DBtx_zBU", K::Text, "Unitate :"},
    {"DBtx_CodPonU", K::Text, ""},
    {"DBtx_zBA", K::Text, "Asigurari :"},
    {"DBtx_CodPonA", K::Text, ""},
    {"DBtx_zB(3)", K::Text, ""},
    {"DBtx_zB(4)", K::Text, ""},
    {"DBtx_zB(6)", K::Text, ""},
    {"DBtx_zB(7)", K::Text, "Total zile platite :"},
    {"DBtx_zB(8)", K::Text, ""},
    {"DBtx_PrMaj", K::Text, ""},
    {"DBtx_LB(0)", K::Text, "Suma unitate :"},
    {"DBtx_LB(1)", K::Text, "Suma asigurari :"},
    {"DBtx_LB(2)", K::Text, "Total :"},
    {"DBtx_LB(3)", K::Text, "Dif. unitate :"},
    {"DBtx_LB(4)", K::Text, "Dif. asigurari :"},
    {"DBtx_LB(5)", K::Text, "Total dif. :"},
};

// When a place of the detailed layout is laid out.
enum class When { Always, From2007, FromAug2007, Ed252 };

// One place of a layout row: a control of kPanel, or a label ("=" + its text).
struct Loc {
    const char* item;
    When when = When::Always;
};

// The detailed level, row by row, in the tab order of its fields.
const std::vector<std::vector<Loc>> kDetaliat = {
    {{"DBcb_TipBoala"}, {"DBtx_CodIAS"}, {"DBtx_CMser(0)"}, {"DBtx_CMnr(0)"}, {"DBtx_CodDiag"}},
    {{"=Intre :"}, {"TxDt_FB(0)"}, {"=si :"}, {"TxDt_FB(1)"}, {"DBtx_zBCal"}, {"=Data acordarii:"},
     {"TxDt_Acordarii"}, {"DBtx_zBCalTotale"}},
    {{"=Contin:"}, {"DBck_InContin"}, {"DBtx_CMser(1)"}, {"DBtx_CMnr(1)"}, {"=Data acord/inceput:"},
     {"TxDt_CMI(1)"}, {"TxDt_CMI(0)"}},
    {{"lblCNPCopil"}, {"txtCNPCopil"}, {"DBck_ProgramNational"}, {"=Data aviz DSP"}, {"TxDt_AvizDSP"},
     {"=Aviz ITM / DSP :"}, {"DBck_Aviz"}, {"=Urgenta m.-ch. :"}, {"DBck_Urg_mc"}},
    {{"=Suma calcul :"}, {"txFm_SLuniFB"}, {"DBtx_zClcFB"}, {"=Baza de calcul se introduce manual :"},
     {"DBck_IntroMan"}, {"DBck_Neplatita"}, {"DBtx_PrClcFB"}, {"DBck_RecalcProcFB"}, {"=>"}, {"txFm_SumaZilClc"}},
    {{"=Accept suma zilnica :"}, {"=Baza de calcul zilnica :"}, {"txFm_BazaZil"},
     {"=Fara plata ind. :", When::From2007}, {"DBck_CC_CFP", When::From2007}, {"DBck_AcceptSZil"},
     {"=Suma zilnica de calcul :"}, {"txFm_SumaZil"}},
    {{"=Locul de prescriere"}, {"DBcb_LocPrescriere"}, {"=Nr. Aviz Medic Expert"}, {"txFm_NrAvizMedic"},
     {"DBtx_Cod_Urg", When::FromAug2007}, {"DBtx_Cod_Contag", When::FromAug2007}},
    {{"DBtx_zB(9)"}, {"DBtx_zB(10)"}, {"DBtx_zB(1)"}},
    {{"=Platita de asigurari din :", When::Ed252}, {"TxDt_PlAsig", When::Ed252}, {"=Baza 2 :", When::Ed252},
     {"DBck_Baza2", When::Ed252}},
    {{"=ZILE PLATITE DE"}, {"=CodP", When::Ed252}, {"DBtx_zBU"}, {"DBtx_CodPonU", When::Ed252}, {"DBtx_zBA"},
     {"DBtx_CodPonA", When::Ed252}},
    // The certificate's amounts, under its days.
    {{"DBtx_zB(7)"}, {"DBtx_LB(0)"}, {"DBtx_LB(1)"}, {"DBtx_LB(2)"}, {"DBtx_LB(3)"}, {"DBtx_LB(4)"}, {"DBtx_LB(5)"}},
};

// The simple level: a compact table.
const std::vector<std::vector<Loc>> kSimplu = {
    {{"=Tip :"}, {"DBcb_TipBoala"}, {"=Baza de calcul zilnica :"}, {"txFm_BazaZil"}},
    {{"DBtx_zBCal"}, {"DBtx_zBCalTotale"}, {"DBtx_zB(9)"}, {"DBtx_zB(10)"}, {"DBtx_zB(1)"}},
    {{"=ZILE PLATITE DE"}, {"=Z. PLATITE 1/2"}, {"=Z. MAJORAT"}, {"=CU %"}},
    {{"DBtx_zBU"}, {"DBtx_zB(3)"}, {"DBtx_zB(4)"}, {"DBtx_LB(0)"}, {"DBtx_LB(3)"}},
    {{"=  "}, {"=  "}, {"=  "}, {"DBtx_PrMaj"}},
    {{"DBtx_zBA"}, {"=  "}, {"DBtx_zB(6)"}, {"DBtx_LB(1)"}, {"DBtx_LB(4)"}},
    {{"DBtx_zB(7)"}, {"=  "}, {"DBtx_zB(8)"}, {"DBtx_LB(2)"}, {"DBtx_LB(5)"}},
};

bool laidOut(When w) {
    switch (w) {
    case When::Always:
        return true;
    case When::From2007:
        return lunaLucru() >= kIanuarie2007;
    case When::FromAug2007:
        return lunaLucru() >= kAugust2007;
    case When::Ed252:
        return mod_FB::Editie252();
    }
    return true;
}

const char* const kTotaluriZile[9] = {"Zile calendaristice :", "Zile lucr. neplatite :", "Unitate :",
                                      "Unit. majorat :",       "Asigurari :",            "Asig. majorat :",
                                      "Total zile :",          "Total majorat :",        "Zile ingrijire copil :"};
const char* const kTotaluriSume[7] = {"Suma unitate :",   "Suma asigurari :", "Total suma :",   "Suma ingr. copil :",
                                      "Dif. unitate :",   "Dif. asigurari :", "Total dif. :"};

}  // namespace

frmC_FB::frmC_FB(QWidget* parent) : wfForm(parent) {
    setObjectName(QStringLiteral("frmC_FB"));
    setWindowTitle(QStringLiteral(" Foi de boala"));
    buildControls();
}

frmC_FB::~frmC_FB() {
    // The focus leaves the controls while the widgets go: nothing of this window runs then.
    disconnect(focusWatch_);
    Host().logInfo(QStringLiteral("Ofrm_FB::Terminate"));
}

bool frmC_FB::canWrite() const {
    return wfZorvexInterface::HasAccess(kId, 4);
}

// ---- controls ----

QWidget* frmC_FB::ctl(const QString& name) const {
    const auto it = controls_.find(name);
    return it == controls_.end() ? nullptr : it->second;
}

fernholt::DBTextBox* frmC_FB::tx(const QString& name) const {
    return qobject_cast<fernholt::DBTextBox*>(ctl(name));
}

fernholt::DBCheckBox* frmC_FB::ck(const QString& name) const {
    return qobject_cast<fernholt::DBCheckBox*>(ctl(name));
}

void frmC_FB::setText(const QString& name, const QString& t) const {
    QWidget* w = ctl(name);
    if (auto* b = qobject_cast<fernholt::DBTextBox*>(w)) b->setText(t);
    else if (auto* n = qobject_cast<zenthor::TextNrFormat*>(w)) n->setText(t);
    else if (auto* d = qobject_cast<zenthor::TextDate*>(w)) putDate(d, t);
}

QString frmC_FB::text(const QString& name) const {
    QWidget* w = ctl(name);
    if (auto* b = qobject_cast<fernholt::DBTextBox*>(w)) return b->Text();
    if (auto* n = qobject_cast<zenthor::TextNrFormat*>(w)) return n->Text();
    if (auto* d = qobject_cast<zenthor::TextDate*>(w)) return d->CDateYMD();
    return QString();
}

void frmC_FB::enable(const QString& name, bool on) const {
    QWidget* w = ctl(name);
    if (!w) return;
    if (auto* b = qobject_cast<fernholt::DBTextBox*>(w)) b->setEnabled(on);
    else if (auto* c = qobject_cast<fernholt::DBCheckBox*>(w)) c->setEnabled(on);
    else if (auto* cb = qobject_cast<fernholt::DBComboBox*>(w)) cb->setEnabled(on);
    else if (auto* f = qobject_cast<zenthor::TextFrame*>(w)) f->setEnabled(on);
    else w->setEnabled(on);
}

void frmC_FB::showCtl(const QString& name, bool on) const {
    if (QWidget* w = ctl(name)) w->setVisible(on);
}

int16_t frmC_FB::tipBoala() const {
    return int16_t(std::max(0, codeOf(DBcb_TipBoala->ID())));
}

void frmC_FB::buildControls() {
    auto* body = new QVBoxLayout(this);
    auto box = [this](QWidget* parent, const QString& n, const QString& caption) {
        auto* b = new fernholt::DBTextBox(parent);
        b->setObjectName(n);
        if (!caption.isEmpty()) b->setCaption(caption);
        controls_[n] = b;
        return b;
    };

    // The employee.
    fr_DaSalAng = new QGroupBox(QStringLiteral("Angajat"), this);
    fr_DaSalAng->setObjectName(QStringLiteral("fr_DaSalAng"));
    auto* emp = new QGridLayout(fr_DaSalAng);
    DBtx_Marca = box(fr_DaSalAng, QStringLiteral("DBtx_Marca"), QStringLiteral("Marca :"));
    DBtx_Nume = box(fr_DaSalAng, QStringLiteral("DBtx_Nume"), QStringLiteral("Nume :"));
    auto* ind = box(fr_DaSalAng, QStringLiteral("DBtx_Ind"), QStringLiteral("Ind. :"));
    lb_LunAn = new QLabel(fr_DaSalAng);
    lb_LunAn->setObjectName(QStringLiteral("lb_LunAn"));
    lb_LunAn->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    emp->addWidget(DBtx_Marca, 0, 0);
    emp->addWidget(DBtx_Nume, 0, 1, 1, 2);
    emp->addWidget(ind, 0, 3);
    emp->addWidget(lb_LunAn, 0, 4);
    const std::pair<const char*, const char*> data[] = {{"DBtx_TipAnga", "Tip angajat :"}, {"DBtx_Retea", "Retea :"},
                                                        {"DBtx_TipCon", "Tip contract :"}, {"DBtx_LocM", "Loc munca :"},
                                                        {"DBtx_Func", "Functia :"}};
    int c = 0;
    for (const auto& [n, cap] : data) {
        auto* b = box(fr_DaSalAng, QLatin1String(n), QLatin1String(cap));
        b->setEnabled(false);
        emp->addWidget(b, 1 + c / 3, c % 3);
        ++c;
    }
    ind->setEnabled(false);
    body->addWidget(fr_DaSalAng);

    // The name search's list, over the window under the name box.
    dbGrid_ = new lattora::DBGrid(this);
    dbGrid_->setObjectName(QStringLiteral("dbGrid"));
    dbGrid_->hide();
    ck_Focus = new QCheckBox(this);
    ck_Focus->setObjectName(QStringLiteral("ck_Focus"));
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
    controls_[QStringLiteral("DBgr_FB")] = DBgr_FB;
    pg->addWidget(DBgr_FB);
    body->addWidget(pct_grid, 1);

    // The certificate panel.
    fr_Boli = new QGroupBox(QStringLiteral("Operare foi de boala"), this);
    fr_Boli->setObjectName(QStringLiteral("fr_Boli"));
    boliLayout_ = new QGridLayout(fr_Boli);
    for (const Ctl& p : kPanel) {
        const QString n = QLatin1String(p.name);
        QWidget* w = nullptr;
        switch (p.kind) {
        case K::Text:
            w = box(fr_Boli, n, QLatin1String(p.caption));
            break;
        case K::Number: {
            auto* b = new zenthor::TextNrFormat(fr_Boli);
            b->setDecimalPlaces(n == QLatin1String("txFm_NrAvizMedic") ? 0 : 2);
            w = b;
            break;
        }
        case K::Date:
            w = new zenthor::TextDate(fr_Boli);
            break;
        case K::Check: {
            auto* b = new fernholt::DBCheckBox(fr_Boli);
            if (*p.caption) b->setCaption(QLatin1String(p.caption));
            w = b;
            break;
        }
        case K::Combo: {
            auto* b = new fernholt::DBComboBox(fr_Boli);
            if (*p.caption) b->setCaption(QLatin1String(p.caption));
            w = b;
            break;
        }
        case K::Label:
            w = new QLabel(QLatin1String(p.caption), fr_Boli);
            break;
        }
        w->setObjectName(n);
        controls_[n] = w;
        w->hide();
    }
    lblCNPCopil = new QLabel(QStringLiteral("CNP Copil:"), fr_Boli);
    lblCNPCopil->setObjectName(QStringLiteral("lblCNPCopil"));
    controls_[QStringLiteral("lblCNPCopil")] = lblCNPCopil;
    lblCNPCopil->hide();
    DBcb_TipBoala = qobject_cast<fernholt::DBComboBox*>(ctl(QStringLiteral("DBcb_TipBoala")));
    DBcb_LocPrescriere = qobject_cast<fernholt::DBComboBox*>(ctl(QStringLiteral("DBcb_LocPrescriere")));
    fr_Boli->hide();
    body->addWidget(fr_Boli);

    buildTotals();
    body->addWidget(fr_BoliT);

    // Behaviour.
    timeleave::EmployeeNumberKeys(this, DBtx_Marca, [this] { ValidMarca(); });
    connect(DBtx_Marca, &fernholt::DBTextBox::Change, this, [this] { marcaChanged(); });
    connect(DBtx_Nume, &fernholt::DBTextBox::KeyPress, this, [this](int16_t& a) {
        if (a != 13) typedName_ = true;
    }, Qt::DirectConnection);
    connect(DBtx_Nume, &fernholt::DBTextBox::Change, this, [this] { numeChanged(); });
    connect(DBtx_Nume, &fernholt::DBTextBox::KeyDown, this, [this](int16_t& key, int16_t&) {
        if (key == 40 && dbGrid_->isVisible()) {  // Down
            key = 0;
            dbGrid_->setFocus();
        }
    }, Qt::DirectConnection);
    connect(dbGrid_, &lattora::DBGrid::DblClick, this, [this] { chooseName(); });
    connect(DBcb_TipBoala, &fernholt::DBComboBox::Change, this, [this] { TipBoalaChange(); });
    connect(DBcb_TipBoala, &fernholt::DBComboBox::RollUp, this, [this] {
        Host().logDebug(QStringLiteral("--> DBcb_TipBoala_RollUp : Id = ") + DBcb_TipBoala->ID().toText());
    });
    connect(ck(QStringLiteral("DBck_Aviz")), &fernholt::DBCheckBox::Click, this, [this] { AvizClick(); });
    connect(ck(QStringLiteral("DBck_Urg_mc")), &fernholt::DBCheckBox::Click, this, [this] { UrgClick(); });
    connect(ck(QStringLiteral("DBck_IntroMan")), &fernholt::DBCheckBox::Click, this, [this] { introManClick(); });
    connect(ck(QStringLiteral("DBck_AcceptSZil")), &fernholt::DBCheckBox::Click, this, [this] { acceptClick(); });
    connect(ck(QStringLiteral("DBck_Neplatita")), &fernholt::DBCheckBox::Click, this, [this] { neplatitaClick(); });
    connect(ck(QStringLiteral("DBck_InContin")), &fernholt::DBCheckBox::Click, this, [this] { continClick(); });
    connect(ck(QStringLiteral("DBck_Baza2")), &fernholt::DBCheckBox::Click, this, [this] {
        if (myActions_ == 1 || myActions_ == 2) TipBoalaChange();
    });
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        auto inside = [](QWidget* w, QWidget* of) { return w && of && (w == of || of->isAncestorOf(w)); };
        if (inside(old, DBcb_TipBoala) && !inside(now, DBcb_TipBoala)) TipBoalaValidate();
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
    for (QWidget* w : fr_Boli->findChildren<QWidget*>()) w->installEventFilter(this);
}

void frmC_FB::buildTotals() {
    fr_BoliT = new QGroupBox(QStringLiteral("Total"), this);
    fr_BoliT->setObjectName(QStringLiteral("fr_BoliT"));
    auto* g = new QGridLayout(fr_BoliT);
    for (int i = 0; i < 9; ++i) {
        auto* b = new fernholt::DBTextBox(fr_BoliT);
        b->setObjectName(el("DBtx_zBT", i));
        b->setCaption(QLatin1String(kTotaluriZile[i]));
        b->setEnabled(false);
        controls_[b->objectName()] = b;
        g->addWidget(b, i / 3, i % 3);
    }
    for (int i = 0; i < 7; ++i) {
        auto* b = new fernholt::DBTextBox(fr_BoliT);
        b->setObjectName(el("DBtx_LBT", i));
        b->setCaption(QLatin1String(kTotaluriSume[i]));
        b->setEnabled(false);
        controls_[b->objectName()] = b;
        g->addWidget(b, 3 + i / 4, i % 4);
    }
}

// ---- load ----

bool frmC_FB::Init() {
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
    if (aMarca != 0) {
        DBtx_Marca->setText(QString::number(aMarca));
        ValidMarca();
    }
    return true;
}

void frmC_FB::InitControlsFB() {
    AranjeazaCampuriFB();
    IncarcaTipuriFB(DBcb_TipBoala->ListItems());
    if (GCf_InRon > 0) {
        if (auto* s = qobject_cast<zenthor::TextNrFormat*>(ctl(QStringLiteral("txFm_SLuniFB")))) {
            s->setDecimalPlaces(0);
            s->setMaxLength(12);
        }
        if (auto* b = qobject_cast<zenthor::TextNrFormat*>(ctl(QStringLiteral("txFm_BazaZil")))) {
            b->setDecimalPlaces(4);
            b->setMaxLength(10);
        }
    }
    // Whole units in old lei only: the boxes' text is what the totals statement
    // stores, and a format of whole units would drop the cents of new lei.
    if (GCf_InRon == 0) {
        for (int i = 0; i < 6; ++i) tx(el("DBtx_LB", i))->setFormatString(QStringLiteral("########0"));
        for (int i = 0; i < 7; ++i) tx(el("DBtx_LBT", i))->setFormatString(QStringLiteral("########0"));
    }
}

void frmC_FB::AranjeazaCampuriFB() {
    const int level = GCf_CuDetFB;
    const std::vector<std::vector<Loc>>* rows = nullptr;
    if (level >= 1 && level != 1) {
        wfCommon::MsgBoxEx(QStringLiteral("Eroare configurare foi de boala.\r\rNeimplementat ..."), QString(), kStop,
                           kTitle);
    }
    DBcb_TipBoala->setListItems(level < 1 ? mod_FB::ListaTipuriSimpla() : mod_FB::ListaTipuriDetaliata());
    DBcb_TipBoala->setID(Value(int32_t(0)));
    if (level == 1) rows = &kDetaliat;
    else if (level == 0) rows = &kSimplu;
    if (!rows) return;
    if (level == 0) {
        tx(QStringLiteral("DBtx_zBCal"))->setCaption(QStringLiteral("Zile calendaristice :"));
        tx(QStringLiteral("DBtx_zBCalTotale"))->setCaption(QStringLiteral("Zile totale:"));
        for (int i : {1, 3, 5, 7}) tx(el("DBtx_zBT", i))->setVisible(true);
    } else {
        for (int i : {3, 5, 7}) tx(el("DBtx_zBT", i))->setVisible(false);
    }
    panelOrder_.clear();
    int r = 0;
    int labels = 0;
    for (const auto& row : *rows) {
        int col = 0;
        for (const Loc& loc : row) {
            if (!laidOut(loc.when)) continue;
            QWidget* w = nullptr;
            if (loc.item[0] == '=') {
                auto* l = new QLabel(QString::fromLatin1(loc.item + 1), fr_Boli);
                l->setObjectName(QStringLiteral("lb_FB(%1)").arg(labels++));
                w = l;
            } else {
                w = ctl(QLatin1String(loc.item));
                if (qobject_cast<QLabel*>(w) == nullptr) panelOrder_.push_back(w);
            }
            boliLayout_->addWidget(w, r, col++);
            w->show();
        }
        ++r;
    }
    // The emergency and contagion codes wait for a type that shows them.
    showCtl(QStringLiteral("DBtx_Cod_Urg"), false);
    showCtl(QStringLiteral("DBtx_Cod_Contag"), false);
    if (level == 0) showCtl(QStringLiteral("DBtx_zB(3)"), true);
    // The tab order of the level, the percentage and its switch last.
    std::vector<QWidget*> order = panelOrder_;
    if (level == 1) {
        for (const char* last : {"DBtx_PrClcFB", "DBck_RecalcProcFB"}) {
            QWidget* w = ctl(QLatin1String(last));
            order.erase(std::remove(order.begin(), order.end(), w), order.end());
            order.push_back(w);
        }
        panelOrder_ = order;
    }
    // The order goes through the widgets that take the focus: a bound box's editor, each
    // part of a date or of a number (day, month, year; whole part, decimals) in turn.
    std::vector<QWidget*> chain;
    for (QWidget* w : panelOrder_) {
        if (auto* f = qobject_cast<zenthor::TextFrame*>(w)) {
            for (int i = 0; i < f->boxCount(); ++i) chain.push_back(f->box(i));
            continue;
        }
        while (w->focusProxy()) w = w->focusProxy();
        chain.push_back(w);
    }
    for (size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void frmC_FB::IncarcaTipuriFB(const QString& aLista) {
    tipuriFB_.clear();
    const QStringList parts = aLista.split(QLatin1Char(';'));
    for (int i = 0; i < parts.size() && i < 100; ++i) {
        const QString& p = parts[i];
        const int dash = p.indexOf(QLatin1Char('-'));
        if (dash < 0) continue;
        const QString id = p.left(dash);
        tipuriFB_.emplace_back(id.isEmpty() ? Value::null() : Value(int32_t(id.toInt())), p.mid(dash + 1));
    }
}

// ---- actions ----

void frmC_FB::viewSet() {
    wfActions* a = Actions();
    a->DisableEvents = true;
    a->Clear();
    const bool write = canWrite();
    a->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    if (mod_FB::Editie252()) a->Append(QStringLiteral("actPonDet"), 113, QStringLiteral("DetPont"), false, true, false);
    a->Append(QStringLiteral("actFBant"), 114, QStringLiteral("FoiB ant"), false, !InArh, false);
    a->Append(QStringLiteral("actDelFB"), 116, QStringLiteral("Sterg"), false, !InArh && write, false);
    a->Append(QStringLiteral("actModFB"), 117,
              InArh || !write ? QStringLiteral("Vizualizare") : QStringLiteral("Modific"), false, true, false);
    a->Append(QStringLiteral("actRezBoli"), 118, QStringLiteral("Rezumat"), false, true, true);
    a->Append(QStringLiteral("actAddFB"), 119, QStringLiteral("Adaug"), false, !InArh && write, false);
    a->Append(QStringLiteral("actCancel"), 121, QStringLiteral("Iesire"), false, true, true);
    a->DisableEvents = false;
    viewPublished_ = true;
}

void frmC_FB::editSet() {
    wfActions* a = Actions();
    a->DisableEvents = true;
    a->Clear();
    a->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    if (mod_FB::Editie252()) a->Append(QStringLiteral("actPonDet"), 113, QStringLiteral("DetPont"), false, true, true);
    a->Append(QStringLiteral("actFBant"), 114, QStringLiteral("FoiB ant"), false, true, true);
    a->Append(QStringLiteral("actBazeCAS"), 115, QStringLiteral("BazeCAS"), false, true, true);
    // The paid days come from the certificate's dates, which only the detailed
    // certificates keep: the simple level types its days itself.
    if (GCf_CuDetFB >= 1) a->Append(QStringLiteral("actZile"), 117, QStringLiteral("CalcZile"), false, true, true);
    a->Append(QStringLiteral("actConfirm"), 120, QStringLiteral("Salvez"), false, !InArh, true);
    a->Append(QStringLiteral("actRenunt"), 121, QStringLiteral("Renunt"), false, true, true);
    a->DisableEvents = false;
    viewPublished_ = false;
}

void frmC_FB::FormBars(int16_t aMyActions) {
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
    if (!Actions()->Contains(n)) return;
    Actions()->Item(n)->setVisible(on);
    Actions()->show();
}

bool frmC_FB::addAllowed() const {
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
            if (list.Init(this, GCf_A_s, GCf_L_s, int16_t(myActions_ == 1 || myActions_ == 2 ? 1 : 0)))
                list.ShowModal(this);
        }
    } else if (n == QLatin1String("actRezBoli")) {
        frmC_RezAngFB picker;
        const Value chosen = codes::RezBase::Pick(picker, this, QStringLiteral("Marca"), Value(DBtx_Marca->Text()));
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
    if (myActions_ == -1 || loading_) return;
    myActions_ = -1;
    SetModeColors();
    RefreshValues(0);
    DBgr_FB->setDBDataSource(nullptr);
    rcsFB_.reset();
    viewSet();
    setVisibleAction("actAddFB", addAllowed() && !InArh);
    Actions()->show();
}

void frmC_FB::ValidMarca() {
    if (validating_) return;
    validating_ = true;
    validMarca();
    validating_ = false;
}

void frmC_FB::validMarca() {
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
        loading_ = true;
        DBtx_Marca->setText(QString());
        loading_ = false;
        return;
    }
    loading_ = true;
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
    return false;
}

bool frmC_FB::loadEmployee(int32_t m) {
    const QString a = InArh ? QStringLiteral("Arh") : QString();
    const QString month = QStringLiteral(" AND Anul=%1 AND Luna=%2 AND Marca=%3").arg(GCf_A_s).arg(GCf_L_s).arg(m);
    const QString unit = QStringLiteral(" WHERE Cod_Unit=%1").arg(CCod_Unit);
    std::shared_ptr<stravon::DBRecordset> rcsFB;
    try {
        const QString sql =
            QStringLiteral("SELECT Ps.Cod_Unit,Ps.Marca,Ps.Nume_Pren,Ps.Ind,Ps.TipAnga,Ps.TipContr,Ps.Retea,Ps.InAct"
                           ",Lm.Den_LocM,Fu.Den_Func"
                           ",ZB_Cal,ZB_LNp,ZB_Uni,LB_Uni,ZB_CAS,LB_CAS,ZB_iCop,LB_iCop, 0 LB_Uni_diferente, 0 "
                           "LB_CAS_diferente  FROM p") +
            a + QStringLiteral("Corvalt Ps,p") + a + QStringLiteral("LocMunca Lm,p") + a +
            QStringLiteral("Functii Fu WHERE Ps.Cod_Unit=%1 AND Ps.Anul=%2 AND Ps.Luna=%3"
                           " AND Ps.Cod_Unit=Lm.Cod_Unit AND Ps.Anul=Lm.Anul AND Ps.Luna=Lm.Luna"
                           " AND Ps.Cod_Unit=Fu.Cod_Unit AND Ps.Anul=Fu.Anul AND Ps.Luna=Fu.Luna"
                           " AND COALESCE(Ps.Cod_LocM,0)=Lm.Cod_LocM AND COALESCE(Ps.Cod_Func,0)=Fu.Cod_Func"
                           " AND Ps.Marca=%4")
                .arg(CCod_Unit)
                .arg(GCf_A_s)
                .arg(GCf_L_s)
                .arg(m);
        modApp::WriteExecLog(sql);
        rcsAng_ = DBConn->Execute(sql);
        rcsFB = mod_FB::GetRcsFB(m);
        if (!rcsFB) throw corvalt::Error(5, QStringLiteral("GetRcsFB"), QStringLiteral("RcsFoiBoala"));
        mod_FB::FormatGridFB(rcsFB, DBcb_TipBoala->ListItems());
        const QString bases = QStringLiteral("SELECT * FROM p") + a + QStringLiteral("BazeCAS") + unit +
                              QStringLiteral(" AND Anul=%1 AND Luna=%2 AND marca=%3").arg(GCf_A_s).arg(GCf_L_s).arg(m);
        rcsBazeCAS_ = DBConn->Execute(bases);
        if (rcsAng_ && !rcsAng_->IsEmpty() && rcsBazeCAS_->IsEmpty()) {
            ModSQLs::InsBazeCASGol(GCf_A_s, GCf_L_s, m);
            rcsBazeCAS_ = DBConn->Execute(bases);
        }
    } catch (const corvalt::Error& e) {
        return loadFailed(e);
    }
    if (!rcsAng_ || rcsAng_->IsEmpty()) {
        wfZorvexInterface::SetTextLCD(QStringLiteral("Marca negasita"));
        wfCommon::MsgBoxEx(QStringLiteral("Marca : %1 nu este in date personale ...").arg(m), QString(), kInformation,
                           kTitle);
        loading_ = true;
        DBtx_Marca->setText(QString());
        loading_ = false;
        return false;
    }
    rcsFB_ = rcsFB;
    RefreshValues(1);
    try {
        if (GCf_CuPontZi == 1) {
            const QString where = QStringLiteral("PontZi WHERE Cod_Unit=%1").arg(CCod_Unit) + month;
            auto rs = DBConn->Execute(QStringLiteral("SELECT Marca FROM p") + a + where);
            if (rs->IsEmpty())
                DBConn->Execute(QStringLiteral("INSERT INTO p") + a +
                                QStringLiteral("PontZi (Cod_Unit,Anul,Luna,Marca) VALUES (%1,%2,%3,%4)")
                                    .arg(CCod_Unit)
                                    .arg(GCf_A_s)
                                    .arg(GCf_L_s)
                                    .arg(m));
        } else if (mod_FB::Editie252()) {
            if (!mod_Brevik::PutInActLCrt(m)) return false;
            auto inAct = DBConn->Execute(QStringLiteral("SELECT InAct FROM p") + a + QStringLiteral("Corvalt") + unit +
                                         month);
            if (!inAct->IsEmpty())
                rcsAng_->Fields()->Item(QStringLiteral("InAct"))->setValue(
                    inAct->Fields()->Item(QStringLiteral("InAct"))->Value());
            auto dates = OthersUtils::GetRcsDateAngPlec(m);
            corvalt::DailyTimesheet().PutPontZiMarca(GCf_A_s, GCf_L_s, m, fieldOf(dates, "DataUnit"),
                                                     fieldOf(dates, "DataPlec"));
            setVisibleAction("actPonDet", true);
        }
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
    const char* const emp[] = {"DBtx_Nume", "DBtx_Ind", "DBtx_TipAnga", "DBtx_Retea", "DBtx_LocM", "DBtx_Func",
                               "DBtx_TipCon"};
    if (aHow <= 0) {
        const bool was = loading_;
        loading_ = true;
        DBtx_Nume->blockSignals(true);
        for (const char* n : emp) setText(QLatin1String(n), QString());
        DBtx_Nume->blockSignals(false);
        loading_ = was;
        for (int i = 0; i < 9; ++i) setText(el("DBtx_zBT", i), QStringLiteral("0"));
        for (int i = 0; i < 7; ++i) setText(el("DBtx_LBT", i), QStringLiteral("0"));
        return;
    }
    if (aHow != 1) return;
    DBtx_Nume->blockSignals(true);
    setText(QStringLiteral("DBtx_Nume"), fieldOf(rcsAng_, "Nume_Pren").toText());
    DBtx_Nume->blockSignals(false);
    typedName_ = false;
    setText(QStringLiteral("DBtx_Ind"), fieldOf(rcsAng_, "Ind").toText().trimmed());
    setText(QStringLiteral("DBtx_TipAnga"),
            OthersUtils::GetDenFromAry(GCf_TipAngaMat, int32_t(num(fieldOf(rcsAng_, "TipAnga")))));
    setText(QStringLiteral("DBtx_Retea"),
            OthersUtils::GetDenFromAry(GCf_ReteaMat, int32_t(num(fieldOf(rcsAng_, "Retea")))));
    setText(QStringLiteral("DBtx_LocM"), fieldOf(rcsAng_, "Den_LocM").toText());
    setText(QStringLiteral("DBtx_Func"), fieldOf(rcsAng_, "Den_Func").toText());
    setText(QStringLiteral("DBtx_TipCon"),
            OthersUtils::GetDenFromAry(GCf_TipContrMat, int32_t(num(fieldOf(rcsAng_, "TipContr")))));
    ClcTotaluriFB();
    DBgr_FB->setDBDataSource(rcsFB_);
}

mod_FB::PerecheICop frmC_FB::storedICop() const {
    mod_FB::PerecheICop p;
    p.zB_ICop = int32_t(num(fieldOf(rcsAng_, "ZB_iCop")));
    p.LB_ICop = Currency::fromDouble(num(fieldOf(rcsAng_, "LB_iCop")));
    return p;
}

void frmC_FB::writeTotals(const mod_FB::TotaluriFB& t) {
    for (int i = 0; i < 9; ++i) setText(el("DBtx_zBT", i), QString::number(t.zBT[size_t(i)]));
    for (int i = 0; i < 7; ++i) setText(el("DBtx_LBT", i), money(t.LBT[size_t(i)]));
}

void frmC_FB::ClcTotaluriFB() {
    fr_Boli->hide();
    writeTotals(mod_FB::ClcTotaluriFB(rcsFB_, storedICop()));
}

// ---- name search ----

void frmC_FB::numeChanged() {
    if (!typedName_ || loading_) return;
    const QString t = DBtx_Nume->Text().trimmed();
    if (t.isEmpty()) {
        dbGrid_->hide();
        return;
    }
    const QString corvalt = DBUtils::MonthTable(QStringLiteral("Corvalt"));
    QString sql = QStringLiteral("SELECT * FROM (SELECT TRIM(Nume_Pren) || ' ' || COALESCE(Ind,'') AS Nume, Marca, "
                                 "Cod_LocM FROM ") +
                  corvalt + QStringLiteral(" WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3) N WHERE ")
                      .arg(CCod_Unit)
                      .arg(GCf_A_s)
                      .arg(GCf_L_s) +
                  DBUtils::SearchCondition(*DBConn, QStringLiteral("Nume"), t, DBUtils::SearchAt::Anywhere,
                                           QStringLiteral("Nume"));
    if (!modApp::HasAccessLM(QStringLiteral("idAccesLM"), 14))
        sql += QStringLiteral(" AND Cod_LocM IN (SELECT Cod_LocM FROM ") +
               DBUtils::MonthTable(QStringLiteral("LMAcces")) +
               QStringLiteral(" WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3 AND CUser='")
                   .arg(CCod_Unit)
                   .arg(GCf_A_s)
                   .arg(GCf_L_s) +
               DBUtils::QuoteSql(wfZorvexInterface::GetUserName().Account) + QStringLiteral("')");
    sql += QStringLiteral(" ORDER BY Nume");
    try {
        modApp::WriteExecLog(sql);
        rcsNume_ = DBConn->Execute(sql);
        rcsNume_->Fields()->Item(QStringLiteral("Marca"))->setVisible(false);
        rcsNume_->Fields()->Item(QStringLiteral("Cod_LocM"))->setVisible(false);
        dbGrid_->setDBDataSource(rcsNume_);
        const QRect r = DBtx_Nume->geometry();
        const QPoint at = DBtx_Nume->mapTo(this, QPoint(0, r.height() + 2));
        dbGrid_->setGeometry(at.x(), at.y(), std::max(200, width() - at.x() - 10), 150);
        dbGrid_->show();
        dbGrid_->raise();
    } catch (const corvalt::Error& e) {
        Host().logError(e.numberAndDescription(), QStringLiteral("frm_FB::DBtx_Nume_Change"));
        dbGrid_->hide();
    }
}

void frmC_FB::chooseName() {
    if (!rcsNume_ || rcsNume_->IsEmpty() || rcsNume_->Eof()) return;
    const QString nume = fieldOf(rcsNume_, "Nume").toText();
    const int32_t m = fieldOf(rcsNume_, "Marca").toInt32();
    dbGrid_->hide();
    typedName_ = false;
    DBtx_Nume->blockSignals(true);
    DBtx_Nume->setText(nume);
    DBtx_Nume->blockSignals(false);
    DBtx_Marca->setText(QString::number(m));
    ValidMarca();
}

void frmC_FB::CautaNumeFB() {
    const QString def =
        QStringLiteral("x07\\\\;SELECT Marca AS marca, TRIM(Nume_Pren) || ' ' || COALESCE(Ind,'') AS Nume FROM ") +
        DBUtils::MonthTable(QStringLiteral("Corvalt")) +
        QStringLiteral(" WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3").arg(CCod_Unit).arg(GCf_A_s).arg(GCf_L_s) +
        (modApp::HasAccessLM(QStringLiteral("idAccesLM"), 14)
             ? QString()
             : QStringLiteral(" AND Cod_LocM IN (SELECT Cod_LocM FROM ") +
                   DBUtils::MonthTable(QStringLiteral("LMAcces")) +
                   QStringLiteral(" WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3 AND CUser='")
                       .arg(CCod_Unit)
                       .arg(GCf_A_s)
                       .arg(GCf_L_s) +
                   DBUtils::QuoteSql(wfZorvexInterface::GetUserName().Account) + QStringLiteral("')")) +
        QStringLiteral(" ORDER BY Nume\\\\;marca\\\\;Nume\\\\;");
    auto* look = new frmLookUp(this);
    look->setAttribute(Qt::WA_DeleteOnClose);
    look->setWindowFlag(Qt::Window);
    if (look->Init(def, QString(), QStringLiteral("Select: Numele si prenumele"))) look->ShowModal(this);
    if (LookUpSelected) {
        DBtx_Nume->blockSignals(true);
        DBtx_Nume->setText(LookUpValue.toText());
        DBtx_Nume->blockSignals(false);
        typedName_ = false;
        DBtx_Marca->setText(LookUpID.toText().trimmed());
        DBtx_Marca->setFocus();
    }
}

// ---- grid focus ----

void frmC_FB::gridFocusIn() {
    if (!DBgr_FB->isEnabled()) return;
    DBgr_FB->setHighLightCurrentRow(true);
    if (!rcsFB_) return;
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
    const auto color = corvalt::widgets::OleColor(modGenerals::RowColor(myActions_ >= 0 && myActions_ <= 2 ? myActions_ : 3));
    auto paint = [this, color](QWidget* w) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, modGenerals::RowQColor(myActions_ >= 0 && myActions_ <= 2 ? myActions_ : 3));
        w->setPalette(p);
        w->setAutoFillBackground(true);
        if (auto* b = qobject_cast<fernholt::DBTextBox*>(w)) b->setBackColor(color);
    };
    for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(fr_DaSalAng),
                       static_cast<QWidget*>(lb_LunAn), static_cast<QWidget*>(pct_grid)})
        paint(w);
    for (QWidget* w : fr_DaSalAng->findChildren<fernholt::DBTextBox*>()) paint(w);
    DBgr_FB->setBackColor(color);
    if (myActions_ == 1 || myActions_ == 2) {
        paint(fr_Boli);
        for (QWidget* w : fr_Boli->findChildren<fernholt::DBTextBox*>()) paint(w);
    } else {
        paint(fr_BoliT);
        for (QWidget* w : fr_BoliT->findChildren<fernholt::DBTextBox*>()) paint(w);
    }
}

void frmC_FB::LockFieldsFB() {
    const auto grey = corvalt::widgets::OleColor(modGenerals::RowColor(0));
    for (const Ctl& p : kPanel) {
        enable(QLatin1String(p.name), false);
        if (auto* b = tx(QLatin1String(p.name))) b->setBackColor(grey);
    }
    QPalette pal = fr_Boli->palette();
    pal.setColor(QPalette::Window, modGenerals::RowQColor(0));
    fr_Boli->setPalette(pal);
}

void frmC_FB::FitFormHeight() {
    const bool panel = ((myActions_ == 1 || myActions_ == 2) && !InArh) || (InArh && myActions_ == 0 && fr_Boli->isVisible());
    fr_Boli->setVisible(panel && fr_Boli->isVisible());
    fr_BoliT->setVisible(!fr_Boli->isVisible());
    if (layout()) layout()->activate();
    resize(width(), sizeHint().height());
    // A shown window takes the room of the frame it now shows, the fields whole (the
    // detailed frame is wider than the totals).
    if (isVisible()) FitToScreen();
}

void frmC_FB::AddFB() {
    const QScopedValueRollback<bool> quiet(inHandler_, true);  // the panel is being filled, not edited
    try {
        myActions_ = 1;
        SetModeColors();
        const mod_FB::FoaieBoala fb = mod_FB::InitFBNoua(marca());
        for (const Ctl& p : kPanel) enable(QLatin1String(p.name), true);
        showPanel(fb);
        for (const char* n : {"TxDt_FB(0)", "TxDt_FB(1)", "DBtx_LB(3)", "DBtx_LB(4)", "DBck_ProgramNational",
                              "DBtx_zB(9)", "DBtx_zB(10)", "TxDt_PlAsig"})
            enable(QLatin1String(n), true);
        enable(QStringLiteral("DBtx_LB(5)"), false);
        for (const char* n : {"DBtx_zB(9)", "DBtx_zB(10)", "DBtx_zB(1)"}) setText(QLatin1String(n), QStringLiteral("0"));
        enable(QStringLiteral("DBtx_zB(1)"), false);
        enable(QStringLiteral("DBck_Aviz"), false);
        enable(QStringLiteral("DBck_Urg_mc"), false);
        if (GCf_CuDetFB > 0) {
            ck(QStringLiteral("DBck_IntroMan"))->setValue(0);
            ck(QStringLiteral("DBck_Neplatita"))->setValue(0);
            enable(QStringLiteral("txFm_BazaZil"), false);
        }
        fr_Boli->show();
        FitFormHeight();
        DBtx_Marca->setEnabled(false);
        DBgr_FB->setEnabled(false);
        DBtx_Nume->setEnabled(false);
        FormBars(1);
        DBcb_TipBoala->setEnabled(true);
        DBcb_LocPrescriere->setEnabled(true);
        DBcb_LocPrescriere->setID(Value(int32_t(1)));
        DBcb_TipBoala->setFocus();
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("[%1]%2").arg(e.number()).arg(e.description()), QStringLiteral("frm_FB::AddFB"));
    }
}

// The panel from a certificate value (a new one, or the grid's row).
void frmC_FB::putLB(const mod_FB::FoaieBoala& fb) {
    setText(QStringLiteral("DBtx_LB(0)"), money(fb.LBU));
    setText(QStringLiteral("DBtx_LB(1)"), money(fb.LBA));
    setText(QStringLiteral("DBtx_LB(2)"), money(fb.SumaPlatita()));
    setText(QStringLiteral("DBtx_LB(3)"), money(fb.LBU_diferente));
    setText(QStringLiteral("DBtx_LB(4)"), money(fb.LBA_diferente));
    setText(QStringLiteral("DBtx_LB(5)"), money(fb.SumaDiferente()));
}

void frmC_FB::showPanel(const mod_FB::FoaieBoala& fb) {
    inTypeChange_ = true;
    DBcb_TipBoala->setID(Value(int32_t(fb.CodBoala)));
    DBcb_LocPrescriere->setID(Value(int32_t(fb.LocPrescriere > 0 ? fb.LocPrescriere : 1)));
    inTypeChange_ = false;
    const bool newLei = GCf_InRon > 0;
    const QString bazaFmt = lunaLucru() > mod_FB::kIanuarie2011 || !newLei ? QStringLiteral("#####0.00")
                                                                           : QStringLiteral("###0.0000");
    const auto bazaText = [&](const Currency& c) {
        return QString::number(c.toDouble(), 'f', bazaFmt.endsWith(QLatin1String("0000")) ? 4 : 2);
    };
    if (auto* b = qobject_cast<zenthor::TextNrFormat*>(ctl(QStringLiteral("txFm_BazaZil"))))
        b->setDecimalPlaces(bazaFmt.endsWith(QLatin1String("0000")) ? 4 : 2);
    setText(QStringLiteral("txFm_BazaZil"), bazaText(fb.BazaZil));
    setText(QStringLiteral("DBtx_zBCal"), QString::number(fb.ZBCal));
    setText(QStringLiteral("DBtx_zBCalTotale"), QString::number(fb.ZBCalTotale));
    setText(QStringLiteral("DBtx_zBU"), QString::number(fb.ZBU));
    setText(QStringLiteral("DBtx_zBA"), QString::number(fb.ZBA));
    setText(QStringLiteral("DBtx_zB(7)"), QString::number(fb.ZilePlatite()));
    putLB(fb);
    ck(QStringLiteral("DBck_ProgramNational"))->setValue(fb.ProgramNational);
    const auto date = [](const QString& d) { return mod_FB::DataGoala(d) ? QStringLiteral("0000/00/00") : d; };
    if (GCf_CuDetFB == 1) {
        const QString cod = fb.CodIAS.trimmed().isEmpty() ? mod_FB::GetCodIAS(fb.CodBoala) : fb.CodIAS.trimmed();
        setText(QStringLiteral("DBtx_CodIAS"), cod);
        setText(QStringLiteral("DBtx_CMser(0)"), fb.Se_CCM.trimmed());
        setText(QStringLiteral("DBtx_CMnr(0)"), fb.Nr_CCM.trimmed());
        setText(QStringLiteral("TxDt_FB(0)"), fb.D_InFB);
        setText(QStringLiteral("TxDt_FB(1)"), fb.D_SfFB);
        const int16_t t = fb.CodBoala;
        ck(QStringLiteral("DBck_Aviz"))->setValue(mod_FB::AvizPermis(t) ? fb.Aviz : int16_t(0));
        enable(QStringLiteral("DBck_Aviz"), mod_FB::AvizPermis(t));
        const mod_FB::StareUrg urg = mod_FB::UrgPermisa(t);
        ck(QStringLiteral("DBck_Urg_mc"))->blockSignals(true);
        ck(QStringLiteral("DBck_Urg_mc"))->setValue(urg.valoare);
        ck(QStringLiteral("DBck_Urg_mc"))->blockSignals(false);
        enable(QStringLiteral("DBck_Urg_mc"), urg.permisa);
        ck(QStringLiteral("DBck_CC_CFP"))->setValue(mod_FB::CFPPermis(t) ? fb.CC_CFP : int16_t(0));
        enable(QStringLiteral("DBck_CC_CFP"), mod_FB::CFPPermis(t));
        ck(QStringLiteral("DBck_IntroMan"))->setValue(fb.IntroMan);
        enable(QStringLiteral("txFm_BazaZil"), fb.IntroMan > 0);
        setText(QStringLiteral("txFm_SLuniFB"), money(fb.SLuniFB));
        setText(QStringLiteral("DBtx_zClcFB"), QString::number(fb.zClcFB));
        setText(QStringLiteral("DBtx_PrClcFB"), QString::number(fb.PrClcFB));
        ck(QStringLiteral("DBck_RecalcProcFB"))->setValue(fb.RecalculProcFB);
        enable(QStringLiteral("DBtx_PrClcFB"), fb.RecalculProcFB == 0 && !InArh);
        const double sumaZil = modGenerals::Rot(Value(fb.PrClcFB / 100.0 * fb.BazaZil.toDouble()), 0,
                                                Value(0.0001));
        setText(QStringLiteral("txFm_SumaZilClc"), QString::number(sumaZil, 'f', 2));
        ck(QStringLiteral("DBck_AcceptSZil"))->setValue(fb.AccBzZClc);
        setText(QStringLiteral("txFm_SumaZil"), QString::number(fb.BzZClc.toDouble(), 'f', 2));
        enable(QStringLiteral("txFm_SumaZil"), false);
        setText(QStringLiteral("DBtx_CodDiag"), fb.Cod_Diag.trimmed());
        ck(QStringLiteral("DBck_InContin"))->setValue(fb.InContin);
        setText(QStringLiteral("DBtx_CMser(1)"), fb.Se_CCMi.trimmed());
        setText(QStringLiteral("DBtx_CMnr(1)"), fb.Nr_CCMi.trimmed());
        setText(QStringLiteral("TxDt_CMI(0)"), date(fb.Data_CCMi));
        setText(QStringLiteral("TxDt_CMI(1)"), date(fb.Data_CCMi_acordare));
        if (lunaLucru() > mod_FB::kIulie2007) {
            if (cod == QLatin1String("05") || cod == QLatin1String("07") || cod == QLatin1String("12") ||
                cod == QLatin1String("51")) {
                setText(QStringLiteral("DBtx_Cod_Urg"), QString());
                setText(QStringLiteral("DBtx_Cod_Contag"), fb.Cod_Contag.trimmed());
            } else if (cod == QLatin1String("06")) {
                setText(QStringLiteral("DBtx_Cod_Urg"), fb.Cod_Urg.trimmed());
                setText(QStringLiteral("DBtx_Cod_Contag"), QString());
            } else if (cod == QLatin1String("09") || cod == QLatin1String("91") || cod == QLatin1String("17") ||
                       cod == QLatin1String("92")) {
                setText(QStringLiteral("txtCNPCopil"), fb.CNPCopil.trimmed());
            } else {
                setText(QStringLiteral("DBtx_Cod_Urg"), QString());
                setText(QStringLiteral("DBtx_Cod_Contag"), QString());
            }
        }
        if (mod_FB::Editie252()) {
            setText(QStringLiteral("TxDt_PlAsig"), mod_FB::DataGoala(fb.D_PlAsig) ? QStringLiteral("0000-00-00")
                                                                                   : fb.D_PlAsig);
            ck(QStringLiteral("DBck_Baza2"))->blockSignals(true);
            ck(QStringLiteral("DBck_Baza2"))->setValue(fb.EBaza2);
            ck(QStringLiteral("DBck_Baza2"))->blockSignals(false);
            setText(QStringLiteral("DBtx_CodPonU"), fb.CodPonU);
            setText(QStringLiteral("DBtx_CodPonA"), fb.CodPonA);
        }
        setText(QStringLiteral("TxDt_Acordarii"), date(fb.DataAcordCM));
        setText(QStringLiteral("TxDt_AvizDSP"), date(fb.DataAvizDSP));
        setText(QStringLiteral("txFm_NrAvizMedic"), fb.NrAvizMedicExp.trimmed());
        setText(QStringLiteral("DBtx_zB(1)"), QString::number(fb.ZBLNp));
        setText(QStringLiteral("DBtx_zB(9)"), QString::number(fb.ZBLNp_unit));
        setText(QStringLiteral("DBtx_zB(10)"), QString::number(fb.ZBLNp_ass));
        // The fields the type decides on.
        showCtl(QStringLiteral("DBtx_Cod_Urg"), mod_FB::AfisCodUrg(t));
        showCtl(QStringLiteral("DBtx_Cod_Contag"), mod_FB::AfisCodContag(t));
        const bool cnp = cod == QLatin1String("09") || cod == QLatin1String("91") || cod == QLatin1String("92") ||
                         cod == QLatin1String("17");
        lblCNPCopil->setText(cod == QLatin1String("17") || !cnp ? QStringLiteral("CNP pacient")
                                                                 : QStringLiteral("CNP copil"));
        enable(QStringLiteral("txtCNPCopil"), cnp);
    } else {
        setText(QStringLiteral("DBtx_zB(1)"), QString::number(fb.ZBLNp));
        setText(QStringLiteral("DBtx_zB(9)"), QString::number(fb.ZBLNp_unit));
        setText(QStringLiteral("DBtx_zB(10)"), QString::number(fb.ZBLNp_ass));
        setText(QStringLiteral("DBtx_zB(3)"), QString::number(fb.ZBU50));
        setText(QStringLiteral("DBtx_zB(4)"), QString::number(fb.ZBUMaj));
        setText(QStringLiteral("DBtx_zB(6)"), QString::number(fb.ZBAMaj));
        setText(QStringLiteral("DBtx_PrMaj"), QString::number(fb.ProcMaj));
        setText(QStringLiteral("DBtx_zB(8)"), QString::number(fb.ZileMajorate()));
        showCtl(QStringLiteral("DBtx_zB(3)"), fb.CodBoala == 0);
    }
    if (!InArh) {
        for (const char* n : {"TxDt_FB(0)", "TxDt_FB(1)", "DBtx_LB(3)", "DBtx_LB(4)"}) enable(QLatin1String(n), true);
        enable(QStringLiteral("DBtx_LB(5)"), false);
    }
}

void frmC_FB::ShowFBInPanel() {
    showPanel(mod_FB::CitesteFB(rcsFB_));
}

void frmC_FB::ModFB() {
    if (!rcsFB_ || rcsFB_->IsEmpty() || rcsFB_->Eof() || rcsFB_->Bof()) return;
    const QScopedValueRollback<bool> quiet(inHandler_, true);
    try {
        const bool write = canWrite() && !InArh;
        myActions_ = write ? 2 : 0;
        SetModeColors();
        fr_Boli->show();
        FitFormHeight();
        DBtx_Marca->setEnabled(false);
        DBgr_FB->setEnabled(false);
        DBtx_Nume->setEnabled(false);
        if (write)
            for (const Ctl& p : kPanel) enable(QLatin1String(p.name), true);
        ShowFBInPanel();
        if (write) {
            for (const char* n : {"DBtx_zB(1)", "DBtx_zB(7)", "DBtx_LB(2)", "DBtx_LB(5)", "txFm_SumaZil",
                                  "txFm_SumaZilClc", "DBtx_CodIAS"})
                enable(QLatin1String(n), false);
        } else {
            LockFieldsFB();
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
    DBgr_FB->setRedraw(false);
    ClcTotaluriFB();
    DBgr_FB->setRedraw(true);
    fr_Boli->hide();
    myActions_ = 0;
    FitFormHeight();
    SetModeColors();
    FormBars(0);
    enable(QStringLiteral("TxDt_FB(0)"), false);
    enable(QStringLiteral("TxDt_FB(1)"), false);
    DBgr_FB->setEnabled(true);
    DBtx_Marca->setEnabled(true);
    DBtx_Nume->setEnabled(true);
    DBgr_FB->setFocus();
}

void frmC_FB::DelFB() {
    if (!rcsFB_ || rcsFB_->IsEmpty() || rcsFB_->Eof() || rcsFB_->Bof()) return;
    FormBars(3);
    const mod_FB::FoaieBoala fb = mod_FB::CitesteFB(rcsFB_);
    auto col = [this](const char* n) {
        const Value v = fieldOf(rcsFB_, n);
        return v.isNull() ? QString() : v.toText().trimmed();
    };
    QString details;
    const QString tip = DBcb_TipBoala->ListItems().isEmpty() ? QString() : [&] {
        for (const auto& [id, t] : tipuriFB_)
            if (codeOf(id) == fb.CodBoala) return t;
        return QString::number(fb.CodBoala);
    }();
    if (GCf_CuDetFB == 1) {
        details = tip + QStringLiteral(", cod indemnizatie ") + col("CodIAS") + QStringLiteral(" zile: calendaristice=") +
                  col("ZBCal") + QStringLiteral(" / lucratoare neplatite=") + col("ZBLNp") +
                  QStringLiteral("\r platite de: angajator=") + col("ZBU") + QStringLiteral(" cu ") + col("LBU") +
                  QStringLiteral(" / asigurari=") + col("ZBA") + QStringLiteral(" cu ") + col("LBA") +
                  QStringLiteral(" ?");
    } else if (GCf_CuDetFB == 0) {
        details = tip + QStringLiteral(" zile: calendaristice=") + col("ZBCal") +
                  QStringLiteral(" / lucratoare neplatite=") + col("ZBLNp") + QStringLiteral("\r platite de: angajator=") +
                  col("ZBU") + QStringLiteral(" cu ") + col("LBU") + QStringLiteral(" / asigurari = ") + col("ZBA") +
                  QStringLiteral(" cu ") + col("LBA") + QStringLiteral(" ?");
    }
    if (wfCommon::MsgBoxEx(QStringLiteral("Stergeti foaia de boala selectata ?\r\r") + details, QString(),
                           kQuestionNoDefault, QStringLiteral("ATENTIE")) != kIdYes)
        return;
    if (wfCommon::MsgBoxEx(QStringLiteral("Sigur stergeti foaia de boala selectata ?\r\r") + details, QString(),
                           kQuestionNoDefault, QStringLiteral("ATENTIE")) != kIdYes) {
        wfZorvexInterface::SetTextLCD(QStringLiteral("Vizualizare"));
        return;
    }
    const auto fail = [this](const QString& numberAndText) {
        Host().logError(QStringLiteral("[") + numberAndText.section(QStringLiteral(" - "), 0, 0) +
                            QStringLiteral("]") + numberAndText.section(QStringLiteral(" - "), 1),
                        QStringLiteral("frm_FB::DelFB"));
        // The frame shows the totals of the rows that stay in the grid.
        writeTotals(mod_FB::ClcTotaluriFB(rcsFB_, storedICop()));
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la stergerea foii de boala ...\r\r") + numberAndText, QString(),
                           kStop, kTitle);
    };
    // The totals the employee keeps once the certificate is gone, written to the
    // frame for the statement that stores them.
    DBgr_FB->setRedraw(false);
    writeTotals(mod_FB::ClcTotaluriFB(rcsFB_, storedICop(), fb, fb.Id_FB));
    const QString totals = ModSQLs::UpdCorvaltFB();
    if (totals.isEmpty()) {
        // The builder has shown its box; nothing was run.
        writeTotals(mod_FB::ClcTotaluriFB(rcsFB_, storedICop()));
        DBgr_FB->setRedraw(true);
        return;
    }
    QString error;
    const QString del = mod_FB::SqlStergeFB(fb.Id_FB);
    modApp::WriteExecLog(del);
    if (!ModSQLs::ExecuteInTransaction(*DBConn, {del, totals}, &error)) {
        DBgr_FB->setRedraw(true);
        fail(error);
        return;
    }
    try {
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
        rcsAng_->Fields()->Item(QStringLiteral("ZB_iCop"))->setValue(Value(int32_t(num(Value(text(el("DBtx_zBT", 8)))))));
        rcsAng_->Fields()->Item(QStringLiteral("LB_iCop"))->setValue(Value(num(Value(text(el("DBtx_LBT", 3))))));
    }
    ClcTotaluriFB();
    DBgr_FB->setRedraw(true);
    DBgr_FB->Refresh();
    wfZorvexInterface::SetTextLCD(QStringLiteral("Foaia de boala a fost stearsa..."));
    if (rcsFB_->IsEmpty() || rcsFB_->Eof() || rcsFB_->Bof()) {
        setVisibleAction("actDelFB", false);
        setVisibleAction("actModFB", false);
    }
}

// ---- the type ----

void frmC_FB::TipBoalaValidate() {
    const QString shown = DBcb_TipBoala->Value();
    const int32_t id = codeOf(DBcb_TipBoala->ID());
    QString current;
    for (const auto& [i, t] : tipuriFB_)
        if (codeOf(i) == id) current = t;
    if (shown != current)
        for (const auto& [i, t] : tipuriFB_)
            if (t == shown) {
                DBcb_TipBoala->setID(i);
                break;
            }
    Host().logDebug(QStringLiteral("DBcb_TipBoala_LostFocus : Id = ") + DBcb_TipBoala->ID().toText());
}

void frmC_FB::TipBoalaChange() {
    if (inTypeChange_ || (myActions_ != 1 && myActions_ != 2)) return;
    const int16_t t = tipBoala();
    if (GCf_CuDetFB < 1) {
        showCtl(QStringLiteral("DBtx_zB(3)"), t == 0);
        // At this level the type index is its own payment row.
        const bool u = t >= 0 && t < mod_FB::kNrRanduriFB && GCf_PrFB[1][size_t(t)] > 0;
        const bool a = t >= 0 && t < mod_FB::kNrRanduriFB && GCf_PrFB[2][size_t(t)] > 0;
        for (const char* n : {"DBtx_zBU", "DBtx_zB(4)"}) {
            enable(QLatin1String(n), u);
            if (!u) setText(QLatin1String(n), QStringLiteral("0"));
        }
        for (const char* n : {"DBtx_zBA", "DBtx_zB(6)"}) {
            enable(QLatin1String(n), a);
            if (!a) setText(QLatin1String(n), QStringLiteral("0"));
        }
        return;
    }
    const QString cod = mod_FB::GetCodIAS(t);
    setText(QStringLiteral("DBtx_CodIAS"), cod);
    lblCNPCopil->setText(QStringLiteral("CNP pacient"));
    enable(QStringLiteral("txtCNPCopil"), false);
    const bool cnp = cod == QLatin1String("09") || cod == QLatin1String("91") || cod == QLatin1String("92") ||
                     cod == QLatin1String("17");
    if (!cnp) setText(QStringLiteral("txtCNPCopil"), QString());
    if (cod == QLatin1String("09") || cod == QLatin1String("91") || cod == QLatin1String("92"))
        lblCNPCopil->setText(QStringLiteral("CNP copil"));
    const QString F = QStringLiteral("- F -"), FARA = QStringLiteral("- FARA -");
    if (cod == QLatin1String("00")) {
        setText(QStringLiteral("DBtx_CMser(0)"), F);
        setText(QStringLiteral("DBtx_CMnr(0)"), FARA);
    } else {
        if (cnp) enable(QStringLiteral("txtCNPCopil"), true);
        if (text(QStringLiteral("DBtx_CMser(0)")) == F) setText(QStringLiteral("DBtx_CMser(0)"), QString());
        if (text(QStringLiteral("DBtx_CMnr(0)")) == FARA) setText(QStringLiteral("DBtx_CMnr(0)"), QString());
    }
    auto* aviz = ck(QStringLiteral("DBck_Aviz"));
    enable(QStringLiteral("DBck_Aviz"), mod_FB::AvizPermis(t));
    if (!mod_FB::AvizPermis(t)) {
        aviz->blockSignals(true);
        aviz->setValue(0);
        aviz->blockSignals(false);
    }
    auto* urg = ck(QStringLiteral("DBck_Urg_mc"));
    const mod_FB::StareUrg su = mod_FB::UrgPermisa(t);
    urg->blockSignals(true);
    urg->setValue(su.valoare);
    urg->blockSignals(false);
    enable(QStringLiteral("DBck_Urg_mc"), su.permisa);
    enable(QStringLiteral("DBck_CC_CFP"), mod_FB::CFPPermis(t));
    if (!mod_FB::CFPPermis(t)) ck(QStringLiteral("DBck_CC_CFP"))->setValue(0);
    showCtl(QStringLiteral("DBtx_Cod_Urg"), mod_FB::AfisCodUrg(t));
    showCtl(QStringLiteral("DBtx_Cod_Contag"), mod_FB::AfisCodContag(t));
    // The continuation's initial certificate.
    if (ck(QStringLiteral("DBck_InContin"))->Value() == 0) {
        setText(QStringLiteral("DBtx_CMser(1)"), QString());
        setText(QStringLiteral("DBtx_CMnr(1)"), QString());
        setText(QStringLiteral("TxDt_CMI(0)"), QStringLiteral("0000-00-00"));
        setText(QStringLiteral("TxDt_CMI(1)"), QStringLiteral("0000-00-00"));
    } else if (cod == QLatin1String("00")) {
        setText(QStringLiteral("DBtx_CMser(1)"), F);
        setText(QStringLiteral("DBtx_CMnr(1)"), FARA);
    } else {
        setText(QStringLiteral("DBtx_CMser(1)"), text(QStringLiteral("DBtx_CMser(1)")).remove(F));
        setText(QStringLiteral("DBtx_CMnr(1)"), text(QStringLiteral("DBtx_CMnr(1)")).remove(FARA));
    }
    // The payers of the type's payment row decide which day fields stay open.
    const int16_t rand = mod_FB::RandFB(t, aviz->Value(), urg->Value(),
                                        int32_t(modGenerals::ValRegional(text(QStringLiteral("DBtx_zBCalTotale")))));
    if (!InArh && ck(QStringLiteral("DBck_RecalcProcFB"))->Value() == 1)
        setText(QStringLiteral("DBtx_PrClcFB"), QString::number(GCf_PrFB[0][size_t(rand)]));
    if (mod_FB::Editie252()) {
        enable(QStringLiteral("DBtx_zBU"), false);
        enable(QStringLiteral("DBtx_zBA"), false);
        const auto codes = mod_Brevik::GetCodPonFB(t, aviz->Value(), ck(QStringLiteral("DBck_Baza2"))->Value());
        setText(QStringLiteral("DBtx_CodPonU"), codes.first);
        setText(QStringLiteral("DBtx_CodPonA"), codes.second);
    } else {
        const bool u = GCf_PrFB[1][size_t(rand)] > 0, a = GCf_PrFB[2][size_t(rand)] > 0;
        enable(QStringLiteral("DBtx_zBU"), u);
        enable(QStringLiteral("DBtx_zBA"), a);
        if (!u) setText(QStringLiteral("DBtx_zBU"), QStringLiteral("0"));
        if (!a) setText(QStringLiteral("DBtx_zBA"), QStringLiteral("0"));
    }
}

void frmC_FB::AvizClick() {
    if (myActions_ != 1 && myActions_ != 2) return;
    const QString cod = mod_FB::GetCodIAS(tipBoala());
    if (ck(QStringLiteral("DBck_Aviz"))->Value() == 0 &&
        (cod == QLatin1String("02") || cod == QLatin1String("03") || cod == QLatin1String("04")))
        wfCommon::MsgBoxEx(QStringLiteral("Pentru codurile 02, 03, 04 fara aviz ITM/DSP devin boala obisnuita ..."),
                           QString(), kExclamation, kTitle);
}

void frmC_FB::UrgClick() {
    if (myActions_ != 1 && myActions_ != 2) return;
    const int16_t t = tipBoala();
    const int16_t n = mod_FB::TipDupaUrg(t, ck(QStringLiteral("DBck_Urg_mc"))->Value() != 0);
    if (n != t) DBcb_TipBoala->setID(Value(int32_t(n)));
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
        if (enter && w && (w == dbGrid_ || dbGrid_->isAncestorOf(w))) {
            chooseName();
            return true;
        }
        if (enter && w && (w == DBtx_Nume || DBtx_Nume->isAncestorOf(w)) && DBtx_Nume->Text().trimmed().isEmpty()) {
            CautaNumeFB();
            return true;
        }
        if (w && fr_Boli->isAncestorOf(w)) {
            auto within = [&](const char* n) {
                QWidget* c = ctl(QLatin1String(n));
                return c && (c == w || c->isAncestorOf(w));
            };
            const bool dayField =
                within("DBtx_zBCal") || within("DBtx_zBCalTotale") || within("DBtx_zBU") || within("DBtx_zBA") ||
                within("DBtx_zClcFB") || within("DBtx_PrMaj") || within("DBtx_zB(1)") || within("DBtx_zB(3)") ||
                within("DBtx_zB(4)") || within("DBtx_zB(6)") || within("DBtx_zB(9)") || within("DBtx_zB(10)");
            if (dayField && (k->text() == QLatin1String(".") || k->text() == QLatin1String("-"))) return true;
            const bool seriesField =
                within("DBtx_CMser(0)") || within("DBtx_CMnr(0)") || within("DBtx_CMser(1)") || within("DBtx_CMnr(1)");
            if (seriesField && k->key() == Qt::Key_Space) return true;
        }
        if (enter && w && fr_Boli->isAncestorOf(w) && !(k->modifiers() & ~Qt::ShiftModifier)) {
            if (w == DBcb_TipBoala || DBcb_TipBoala->isAncestorOf(w)) TipBoalaValidate();
            focusNextChild();
            return true;
        }
    }
    return wfForm::eventFilter(watched, event);
}

void frmC_FB::resizeEvent(QResizeEvent* event) {
    wfForm::resizeEvent(event);
    if (dbGrid_->isVisible()) {
        const QPoint at = DBtx_Nume->mapTo(this, QPoint(0, DBtx_Nume->height() + 2));
        dbGrid_->setGeometry(at.x(), at.y(), std::max(200, width() - at.x() - 10), dbGrid_->height());
    }
}

// ---- paid days ----

namespace {

// A date box's day, month and year as a date; none when they form no date.
QDate dateBox(const QString& ymd) {
    QStringList parts = ymd.split(QRegularExpression(QStringLiteral("[^0-9]+")), Qt::SkipEmptyParts);
    if (parts.size() != 3) return QDate();
    return QDate(parts[0].toInt(), parts[1].toInt(), parts[2].toInt());
}

int32_t luna(const QDate& d) {
    return d.year() * 12 + d.month();
}

QString lit(const QString& s) {
    return QLatin1Char('\'') + DBUtils::QuoteSql(s) + QLatin1Char('\'');
}

}  // namespace

void frmC_FB::CalcZilePlatite() {
    wfZorvexInterface::SetTextLCD(QStringLiteral("Calcule zile platite"));
    const QDate acord = dateBox(text(QStringLiteral("TxDt_Acordarii")));
    const QDate inc = dateBox(text(QStringLiteral("TxDt_FB(0)")));
    const QDate sf = dateBox(text(QStringLiteral("TxDt_FB(1)")));
    const bool contin = ck(QStringLiteral("DBck_InContin"))->Value() == 1;
    const QDate acordI = dateBox(text(QStringLiteral("TxDt_CMI(1)")));
    const int32_t lucru = lunaLucru();
    const QString nu = QStringLiteral("\rNu se poate plati CM!");
    QString refuz;
    if (!acord.isValid()) refuz = QStringLiteral("Atentie: Completati data acordarii!");
    else if (contin && !acordI.isValid()) refuz = QStringLiteral("Atentie: Completati data acordarii CM initial!");
    else if (!inc.isValid()) refuz = QStringLiteral("Atentie: Completati data de inceput!");
    else if (luna(inc) < lucru) refuz = QStringLiteral("Atentie: Data de inceput in trecut.") + nu;
    else if (luna(inc) > lucru) refuz = QStringLiteral("Atentie: Data de inceput in viitor.") + nu;
    else if (!sf.isValid()) refuz = QStringLiteral("Atentie: Completati data de sfarsit");
    else if (luna(sf) < lucru) refuz = QStringLiteral("Atentie: Data de sfarsit in trecut.") + nu;
    else if (luna(sf) > lucru) refuz = QStringLiteral("Atentie: Data de sfarsit in viitor!") + nu;
    else if (inc.year() * 366 + inc.month() * 31 + inc.day() > sf.year() * 366 + sf.month() * 31 + sf.day())
        refuz = QStringLiteral("Atentie: Data de inceput mai mare decat data de sfarsit!") + nu;
    if (!refuz.isEmpty()) {
        Host().messageBox(refuz, kTitle, kStop);
        return;
    }
    try {
        mod_FB::RegisterZileFB();
        const int16_t tip = tipBoala();
        const int16_t aviz = ck(QStringLiteral("DBck_Aviz"))->Value();
        const int16_t rand = mod_FB::RandFB(tip, aviz, ck(QStringLiteral("DBck_Urg_mc"))->Value(),
                                            int32_t(modGenerals::ValRegional(text(QStringLiteral("DBtx_zBCalTotale")))));
        const int e = GCf_PrFB[1][size_t(rand)], f = GCf_PrFB[2][size_t(rand)];
        const QString cod = text(QStringLiteral("DBtx_CodIAS")).trimmed();
        int32_t x = 0;
        if (acord >= QDate(2026, 6, 1)) {
            const Value loc = DBcb_LocPrescriere->ID();
            const int16_t pn = ck(QStringLiteral("DBck_ProgramNational"))->Value();
            Host().execLog(QStringLiteral(" select dbo.ExceptieOUG91Din2025('") + DBUtils::QuoteSql(cod) +
                                 QStringLiteral("', ") + (loc.isNull() || loc.isEmpty() ? QString() : loc.toText()) +
                                 QStringLiteral(", %1) as exceptie ").arg(pn));
            x = stravon::CallFunction(DBConn, QLatin1String(mod_FB::kFnExceptie),
                                      {Value(cod), loc.isNull() || loc.isEmpty() ? Value(QString()) : loc,
                                       Value(int32_t(pn))})
                    .toInt32();
        }
        const bool cod234 = cod == QLatin1String("02") || cod == QLatin1String("03") || cod == QLatin1String("04");
        const bool nou = cod != QLatin1String("51") && acord >= QDate(2026, 2, 1) && acord <= QDate(2027, 12, 31) &&
                         !(cod234 && aviz == 1) && x == 0 && GCf_Oug91din2025 == 1;
        const QString fn = QLatin1String(nou ? mod_FB::kFnZilePlatite202602 : mod_FB::kFnZilePlatite);
        const QString seI = text(QStringLiteral("DBtx_CMser(1)")), nrI = text(QStringLiteral("DBtx_CMnr(1)"));
        const QString se = text(QStringLiteral("DBtx_CMser(0)")), nr = text(QStringLiteral("DBtx_CMnr(0)"));
        const int toate = int(modGenerals::Val(GCf_TaiePrimaZiToateCM.toText()));
        const int lucratoare = int(modGenerals::Val(GCf_TaiePrimaZiLucratoare.toText()));
        auto zile = [&](int mode) {
            QString t = QStringLiteral("select dbo.") + fn + QStringLiteral("( %1,%2,%3,%4,'%5','%6',%7,")
                                                            .arg(mode)
                                                            .arg(CCod_Unit)
                                                            .arg(GCf_A_s)
                                                            .arg(GCf_L_s)
                                                            .arg(inc.toString(QStringLiteral("yyyy-MM-dd")),
                                                                 sf.toString(QStringLiteral("yyyy-MM-dd")))
                                                            .arg(contin ? 1 : 0) +
                        lit(seI) + QLatin1Char(',') + lit(nrI) + QLatin1Char(',') + lit(se) + QLatin1Char(',') +
                        lit(nr) + QLatin1Char(',') + QString::number(e > 0 ? 1 : 0) + QLatin1Char(' ') + lit(cod);
            stravon::RoutineArgs a = {Value(int32_t(mode)),    Value(int32_t(CCod_Unit)),
                                      Value(int32_t(GCf_A_s)), Value(int32_t(GCf_L_s)),
                                      Value(inc.toString(QStringLiteral("yyyy-MM-dd"))),
                                      Value(sf.toString(QStringLiteral("yyyy-MM-dd"))),
                                      Value(int32_t(contin ? 1 : 0)), Value(seI), Value(nrI), Value(se), Value(nr),
                                      Value(int32_t(e > 0 ? 1 : 0)), Value(cod)};
            if (nou) {
                t += QStringLiteral(", %1, %2").arg(toate).arg(lucratoare);
                a.push_back(Value(int32_t(toate)));
                a.push_back(Value(int32_t(lucratoare)));
            }
            Host().execLog(t + QStringLiteral(") as Zile "));
            return int16_t(stravon::CallFunction(DBConn, fn, a).toInt32());
        };
        const int16_t p = zile(0);
        int16_t u = 0;
        if (e >= 1 && f == 0) u = p;
        else if (e >= 1 && f >= 1) u = zile(1);
        setText(QStringLiteral("DBtx_zBU"), QString::number(u));
        setText(QStringLiteral("DBtx_zBA"), QString::number(p - u));
        // The unpaid first day.
        int16_t neplatita = 0, unit = 0, asig = 0;
        QString sql2;
        if (nou && (!contin || (acord <= QDate(2026, 5, 18) && toate == 1))) {
            const QString where = QStringLiteral(" from pcalun where cod_unit=%1 and anul=%2 and luna=%3")
                                      .arg(CCod_Unit)
                                      .arg(GCf_A_s)
                                      .arg(GCf_L_s);
            sql2 = QStringLiteral("select count(*) as iZile") + where +
                   QStringLiteral(" and tipz=1 and ziua between %1 and %2").arg(inc.day()).arg(sf.day());
            Host().execLog(QStringLiteral("sqlStmt2 = ") + sql2);
            auto rw = DBConn->Execute(sql2);
            const int w = int(num(rw->Fields()->Item(0)->Value()));
            const QString sqlT = QStringLiteral("select tipz") + where + QStringLiteral(" and ziua = %1").arg(inc.day());
            Host().execLog(sqlT);
            auto rt = DBConn->Execute(sqlT);
            if (rt->IsEmpty())
                throw corvalt::Error(3021, QStringLiteral("CalcZilePlatite"),
                                     QStringLiteral("Ziua %1 lipseste din calendarul lunii").arg(inc.day()));
            const int t = int(num(rt->Fields()->Item(0)->Value()));
            if (lucratoare == 1 || t == 1) {
                neplatita = 1;
                const bool angajator = w <= 5 && !(e == 0 && f >= 1);
                unit = angajator ? 1 : 0;
                asig = angajator ? 0 : 1;
            }
        } else {
            Host().execLog(QStringLiteral("sqlStmt2 = "));
        }
        setText(QStringLiteral("DBtx_zB(1)"), QString::number(neplatita));
        setText(QStringLiteral("DBtx_zB(9)"), QString::number(unit));
        setText(QStringLiteral("DBtx_zB(10)"), QString::number(asig));
        setText(QStringLiteral("DBtx_zB(7)"), QString::number(p));
        // The amounts follow the new days.
        clcSume();
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("[%1]%2").arg(e.number()).arg(e.description()),
                        QStringLiteral("frm_FB::CalcZilePlatite"));
        Host().messageBox(QStringLiteral("Eroare la calcularea zilelor platite ...\r\r%1 - %2")
                              .arg(e.number())
                              .arg(e.description()),
                          kTitle, kStop);
    }
}


// ---- the panel's certificate ----

namespace {

// A date box's "yyyy-mm-dd", or "" when it holds no valid date.
QString ymdOf(QWidget* w) {
    auto* d = qobject_cast<zenthor::TextDate*>(w);
    if (!d) return QString();
    const QDate q = dateBox(d->CDateYMD());
    return q.isValid() ? q.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

bool emptyDateText(const QString& t) {
    QString digits = t;
    digits.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    return digits.isEmpty() || digits.count(QLatin1Char('0')) == digits.size();
}

bool otherMonth(const QDate& d) {
    return d.isValid() && (d.year() != GCf_A_s || d.month() != GCf_L_s);
}

bool inMonth(const QDate& d) {
    return d.isValid() && d.year() == GCf_A_s && d.month() == GCf_L_s;
}

void box2(const QString& first, const QString& second, int flags = kExclamation) {
    Host().messageBox(first + QStringLiteral("\r\r") + second, kTitle, flags);
}

}  // namespace

mod_FB::FoaieBoala frmC_FB::panelFB() const {
    mod_FB::FoaieBoala fb;
    const auto z = [this](const char* n) { return int16_t(mod_FB::NumarZile(text(QLatin1String(n)))); };
    const auto m = [this](const char* n) { return Currency::fromDouble(modGenerals::ValRegional(text(QLatin1String(n)))); };
    const auto c = [this](const char* n) {
        auto* b = ck(QLatin1String(n));
        return b ? b->Value() : int16_t(0);
    };
    const auto t = [this](const char* n) { return text(QLatin1String(n)); };
    const auto d = [this](const char* n) { return ymdOf(ctl(QLatin1String(n))); };
    fb.Marca = marca();
    if (myActions_ == 2 && rcsFB_ && !rcsFB_->IsEmpty() && !rcsFB_->Eof() && !rcsFB_->Bof())
        fb.Id_FB = int32_t(num(fieldOf(rcsFB_, "Id_FB")));
    fb.CodBoala = tipBoala();
    fb.CodIAS = t("DBtx_CodIAS").trimmed();
    if (GCf_CuDetFB < 1 || fb.CodIAS.isEmpty()) fb.CodIAS = mod_FB::GetCodIAS(fb.CodBoala);
    fb.Cod_Diag = t("DBtx_CodDiag");
    fb.Se_CCM = t("DBtx_CMser(0)");
    fb.Nr_CCM = t("DBtx_CMnr(0)");
    fb.D_InFB = d("TxDt_FB(0)");
    fb.D_SfFB = d("TxDt_FB(1)");
    fb.ZBCal = z("DBtx_zBCal");
    fb.ZBCalTotale = z("DBtx_zBCalTotale");
    fb.ZBU = z("DBtx_zBU");
    fb.ZBA = z("DBtx_zBA");
    fb.ZBU50 = z("DBtx_zB(3)");
    fb.ZBUMaj = z("DBtx_zB(4)");
    fb.ZBAMaj = z("DBtx_zB(6)");
    fb.ProcMaj = z("DBtx_PrMaj");
    fb.ZBLNp_unit = z("DBtx_zB(9)");
    fb.ZBLNp_ass = z("DBtx_zB(10)");
    fb.ZBLNp = z("DBtx_zB(1)");
    fb.LBU = m("DBtx_LB(0)");
    fb.LBA = m("DBtx_LB(1)");
    fb.LBU_diferente = m("DBtx_LB(3)");
    fb.LBA_diferente = m("DBtx_LB(4)");
    fb.BazaZil = m("txFm_BazaZil");
    fb.SLuniFB = m("txFm_SLuniFB");
    fb.zClcFB = z("DBtx_zClcFB");
    fb.PrClcFB = z("DBtx_PrClcFB");
    fb.RecalculProcFB = c("DBck_RecalcProcFB");
    fb.BzZClc = m("txFm_SumaZil");
    fb.SumaZilClc = m("txFm_SumaZilClc");
    fb.AccBzZClc = c("DBck_AcceptSZil");
    fb.IntroMan = c("DBck_IntroMan");
    fb.Aviz = c("DBck_Aviz");
    fb.Urg_MC = c("DBck_Urg_mc");
    fb.CC_CFP = c("DBck_CC_CFP");
    fb.InContin = c("DBck_InContin");
    fb.Se_CCMi = t("DBtx_CMser(1)");
    fb.Nr_CCMi = t("DBtx_CMnr(1)");
    fb.Data_CCMi = d("TxDt_CMI(0)");
    fb.Data_CCMi_acordare = d("TxDt_CMI(1)");
    fb.Cod_Urg = t("DBtx_Cod_Urg");
    fb.Cod_Contag = t("DBtx_Cod_Contag");
    fb.LocPrescriere = int16_t(std::max(0, codeOf(DBcb_LocPrescriere->ID())));
    fb.NrAvizMedicExp = t("txFm_NrAvizMedic");
    fb.CNPCopil = t("txtCNPCopil").trimmed();
    fb.DataAcordCM = d("TxDt_Acordarii");
    fb.DataAvizDSP = d("TxDt_AvizDSP");
    fb.ProgramNational = c("DBck_ProgramNational");
    fb.D_PlAsig = d("TxDt_PlAsig");
    fb.EBaza2 = c("DBck_Baza2");
    fb.CodPonU = t("DBtx_CodPonU");
    fb.CodPonA = t("DBtx_CodPonA");
    fb.Neplatita = c("DBck_Neplatita");
    return fb;
}

void frmC_FB::putSume(const mod_FB::FoaieBoala& fb) {
    putLB(fb);
    if (GCf_CuDetFB < 1) return;
    const auto decimals = [this](const char* n) {
        auto* b = qobject_cast<zenthor::TextNrFormat*>(ctl(QLatin1String(n)));
        return b ? int(b->DecimalPlaces()) : 2;
    };
    if (fb.IntroMan == 0)
        setText(QStringLiteral("txFm_BazaZil"), QString::number(fb.BazaZil.toDouble(), 'f', decimals("txFm_BazaZil")));
    setText(QStringLiteral("txFm_SLuniFB"), QString::number(fb.SLuniFB.toDouble(), 'f', decimals("txFm_SLuniFB")));
    setText(QStringLiteral("txFm_SumaZilClc"), QString::number(fb.SumaZilClc.toDouble(), 'f', 2));
    if (fb.AccBzZClc != 0) setText(QStringLiteral("txFm_SumaZil"), QString::number(fb.BzZClc.toDouble(), 'f', 2));
    setText(QStringLiteral("DBtx_PrClcFB"), QString::number(fb.PrClcFB));
}

void frmC_FB::putZile(const mod_FB::FoaieBoala& fb) {
    setText(QStringLiteral("DBtx_zBU"), QString::number(fb.ZBU));
    setText(QStringLiteral("DBtx_zBA"), QString::number(fb.ZBA));
    setText(QStringLiteral("DBtx_zB(7)"), QString::number(fb.ZilePlatite()));
    setText(QStringLiteral("DBtx_zB(8)"), QString::number(fb.ZileMajorate()));
    putSume(fb);
}

// The episode's days, the percentage and the amounts after a change of its dates.
void frmC_FB::recalcEpisod() {
    mod_FB::FoaieBoala fb = panelFB();
    fb.ZBCalTotale = mod_FB::ClcZCalTotaleFB(fb);
    setProcent(fb);
    mod_FB::ClcSumeFB(fb);
    setText(QStringLiteral("DBtx_zBCalTotale"), QString::number(fb.ZBCalTotale));
    putSume(fb);
}

// A date box set again from its own date (emptied when it holds none); its date.
QDate frmC_FB::renormalize(const QString& name) {
    auto* d = qobject_cast<zenthor::TextDate*>(ctl(name));
    if (!d) return QDate();
    const QDate own = dateBox(d->CDateYMD());
    putDate(d, own.isValid() ? own.toString(QStringLiteral("yyyy-MM-dd")) : QStringLiteral("0000-00-00"));
    return own;
}

void frmC_FB::clcSume() {
    mod_FB::FoaieBoala fb = panelFB();
    mod_FB::ClcSumeFB(fb);
    putSume(fb);
}

void frmC_FB::setProcent(mod_FB::FoaieBoala& fb) const {
    if (ck(QStringLiteral("DBck_RecalcProcFB"))->Value() == 1 && !InArh)
        fb.PrClcFB = GCf_PrFB[0][size_t(mod_FB::RandFB(fb.CodBoala, fb.Aviz, fb.Urg_MC, fb.ZBCalTotale))];
}

// ---- leaving the panel's fields ----

void frmC_FB::onFocusLeave(QWidget* old, QWidget* now) {
    if (!editing() || inHandler_ || loading_ || !fr_Boli->isVisible()) return;
    const auto inside = [](QWidget* w, QWidget* of) { return w && of && (w == of || of->isAncestorOf(w)); };
    const auto left = [&](const char* n) {
        QWidget* c = ctl(QLatin1String(n));
        return inside(old, c) && !inside(now, c);
    };
    const auto entered = [&](const char* n) {
        QWidget* c = ctl(QLatin1String(n));
        return inside(now, c) && !inside(old, c);
    };
    inHandler_ = true;
    try {
        for (const char* n : {"DBtx_zBCal", "DBtx_zB(1)", "DBtx_zB(3)", "DBtx_zB(4)", "DBtx_zB(6)", "DBtx_zB(9)",
                              "DBtx_zB(10)"})
            if (left(n)) editZile(QLatin1String(n));
        if (left("DBtx_zBU")) editZilePlatite(true);
        if (left("DBtx_zBA")) editZilePlatite(false);
        if (left("DBtx_PrMaj")) editProcMaj();
        if (left("txFm_BazaZil")) {
            if (GCf_CuDetFB > 0) {
                mod_FB::FoaieBoala fb = panelFB();
                mod_FB::ClcSumaZil(fb);
                putSume(fb);
            }
            editZile(QString());
        }
        if (left("DBtx_zClcFB") || left("txFm_SLuniFB") || left("txFm_SumaZil")) clcSume();
        if (left("TxDt_FB(0)")) leaveDataFB(0);
        if (left("TxDt_FB(1)")) leaveDataFB(1);
        for (const char* n : {"TxDt_Acordarii", "TxDt_CMI(0)", "TxDt_CMI(1)"})
            if (left(n)) leaveDataAcord(QLatin1String(n));
        if (left("TxDt_PlAsig")) leavePlAsig();
        for (const char* n : {"DBtx_CMser(0)", "DBtx_CMnr(0)", "DBtx_CMser(1)", "DBtx_CMnr(1)"}) {
            if (entered(n)) setText(QLatin1String(n), text(QLatin1String(n)).trimmed());
            if (left(n)) {
                // The episode follows the series and number.
                mod_FB::FoaieBoala fb = panelFB();
                mod_FB::RecalculeazaFB(fb);
                setText(QStringLiteral("DBtx_zBCalTotale"), QString::number(fb.ZBCalTotale));
                putSume(fb);
            }
        }
        // The check box with the focus takes the highlight colour.
        for (auto* b : fr_Boli->findChildren<fernholt::DBCheckBox*>()) {
            const bool in = inside(now, b), out = inside(old, b);
            if (in == out) continue;
            QPalette p = b->palette();
            p.setColor(QPalette::Window, in ? palette().color(QPalette::Highlight) : palette().color(QPalette::Window));
            b->setPalette(p);
            b->setAutoFillBackground(true);
        }
        if (entered("DBtx_PrMaj"))
            if (auto* e = tx(QStringLiteral("DBtx_PrMaj"))->findChild<QLineEdit*>()) e->selectAll();
        if (entered("DBtx_zClcFB") || entered("txFm_SLuniFB")) {
            setVisibleAction("actFBant", true);
            setVisibleAction("actBazeCAS", true);
        }
        if (entered("txFm_BazaZil")) {
            setVisibleAction("actBazeCAS", true);
            setVisibleAction("actFBant", GCf_CuDetFB > 0);
        }
    } catch (const corvalt::Error& e) {
        Host().logError(e.numberAndDescription(), QStringLiteral("frm_FB::Validate"));
    }
    inHandler_ = false;
}

void frmC_FB::statusInegalitati() {
    const auto z = [this](const char* n) { return mod_FB::NumarZile(text(QLatin1String(n))); };
    const int16_t r = mod_FB::VerifInegalitatiFB(z("DBtx_zBCal"), z("DBtx_zB(9)") + z("DBtx_zB(10)"), z("DBtx_zBU"),
                                                 z("DBtx_zB(3)"), z("DBtx_zB(4)"), z("DBtx_zBA"), z("DBtx_zB(6)"), 0);
    setText(QStringLiteral("DBtx_zB(7)"), QString::number(z("DBtx_zBU") + z("DBtx_zBA")));
    setText(QStringLiteral("DBtx_zB(8)"), QString::number(z("DBtx_zB(4)") + z("DBtx_zB(6)")));
    setText(QStringLiteral("DBtx_zB(1)"), QString::number(z("DBtx_zB(9)") + z("DBtx_zB(10)")));
    wfZorvexInterface::SetTextLCD(r > 0 ? QStringLiteral("ATENTIE - incorectitudine in date, inegalitati nerespectate...")
                                        : QStringLiteral("inegalitati respectate..."));
}

void frmC_FB::editZile(const QString& name) {
    if (!name.isEmpty()) setText(name, QString::number(mod_FB::NumarZile(text(name))));
    statusInegalitati();
    clcSume();
}

void frmC_FB::editZilePlatite(bool unitate) {
    const QString left = unitate ? QStringLiteral("DBtx_zBU") : QStringLiteral("DBtx_zBA");
    const QDate inc = dateBox(text(QStringLiteral("TxDt_FB(0)")));
    const QDate sf = dateBox(text(QStringLiteral("TxDt_FB(1)")));
    if ((otherMonth(inc) || otherMonth(sf)) && mod_FB::NumarZile(text(left)) != 0) {
        for (const char* n : {"DBtx_zBA", "DBtx_zBU", "DBtx_zB(7)"}) setText(QLatin1String(n), QStringLiteral("0"));
        for (int i = 0; i < 6; ++i) setText(el("DBtx_LB", i), money(Currency()));
        return;
    }
    setText(QStringLiteral("DBtx_zBCal"), QString::number(mod_FB::NumarZile(text(QStringLiteral("DBtx_zBCal")))));
    setText(left, QString::number(mod_FB::NumarZile(text(left))));
    if (GCf_CuPontZi == 2) {
        const mod_FB::FoaieBoala fb = panelFB();
        const int16_t w = mod_FB::ClcZileLucrFB(fb, rcsCaLun_);
        const mod_FB::ZilePotrivite r =
            mod_FB::PotrivesteZilePlatite(fb.ZBU, fb.ZBA, w, tx(QStringLiteral("DBtx_zBU"))->isEnabled(),
                                          tx(QStringLiteral("DBtx_zBA"))->isEnabled(), unitate);
        setText(QStringLiteral("DBtx_zBU"), QString::number(r.zbu));
        setText(QStringLiteral("DBtx_zBA"), QString::number(r.zba));
        for (const mod_FB::CasetaFB& b : r.casete) Host().messageBox(b.text, kTitle, b.flags);
    }
    statusInegalitati();
    clcSume();
}

void frmC_FB::editProcMaj() {
    setText(QStringLiteral("DBtx_PrMaj"), QString::number(mod_FB::NumarZile(text(QStringLiteral("DBtx_PrMaj")))));
    clcSume();
}

void frmC_FB::introManClick() {
    if (!editing() || inHandler_) return;
    const bool on = ck(QStringLiteral("DBck_IntroMan"))->Value() != 0;
    enable(QStringLiteral("txFm_BazaZil"), on);
    if (!on) clcSume();
}

void frmC_FB::acceptClick() {
    if (!editing() || inHandler_) return;
    const bool on = ck(QStringLiteral("DBck_AcceptSZil"))->Value() != 0;
    enable(QStringLiteral("txFm_SumaZil"), !on);
    if (on) {
        setText(QStringLiteral("txFm_SumaZil"), text(QStringLiteral("txFm_SumaZilClc")));
        clcSume();
    }
}

void frmC_FB::neplatitaClick() {
    if (!editing() || inHandler_ || ck(QStringLiteral("DBck_Neplatita"))->Value() == 0) return;
    setText(QStringLiteral("DBtx_zBU"), QStringLiteral("0"));
    setText(QStringLiteral("DBtx_zBA"), QStringLiteral("0"));
    clcSume();
}

// The paid days after a change of the dates, in daily timekeeping mode 2.
void frmC_FB::zilePlatiteDupaDate(mod_FB::FoaieBoala& fb) {
    if (GCf_CuPontZi != 2 || fb.ZBCal <= 0) return;
    if (mod_FB::Editie252()) {
        mod_FB::ImparteZilePlatite(fb, rcsCaLun_);
    } else if (mod_FB::ClcZileLucrFB(fb, rcsCaLun_) != fb.ZBU + fb.ZBA) {
        mod_FB::VerifZilePlatite(fb, tx(QStringLiteral("DBtx_zBU"))->isEnabled(),
                                 tx(QStringLiteral("DBtx_zBA"))->isEnabled(), rcsCaLun_);
    }
}

void frmC_FB::leaveDataFB(int i) {
    const QDate own = renormalize(el("TxDt_FB", i));
    mod_FB::FoaieBoala fb = panelFB();
    if (otherMonth(own) && (fb.CodBoala != 0 || fb.InContin == 0)) {
        box2(QStringLiteral("Atentie, datele trebuie sa fie din luna de calcul ..."),
             QStringLiteral("Zile calendaristice se pun pe 0 ..."));
        fb.ZBCal = 0;
        fb.ZBCalTotale = 0;
    }
    fb.ZBCal = mod_FB::ClcZCalFB(fb.D_InFB, fb.D_SfFB);
    fb.ZBCalTotale = mod_FB::ClcZCalTotaleFB(fb);
    setProcent(fb);
    mod_FB::ClcSumeFB(fb);
    zilePlatiteDupaDate(fb);
    mod_FB::ClcSumeFB(fb);
    setText(QStringLiteral("DBtx_zBCal"), QString::number(fb.ZBCal));
    setText(QStringLiteral("DBtx_zBCalTotale"), QString::number(fb.ZBCalTotale));
    putZile(fb);
    if (fb.DataAcordCM.isEmpty() && emptyDateText(text(QStringLiteral("TxDt_Acordarii"))))
        setText(QStringLiteral("TxDt_Acordarii"), fb.D_InFB.isEmpty() ? QStringLiteral("0000-00-00") : fb.D_InFB);
}

void frmC_FB::leaveDataAcord(const QString& name) {
    if (name != QLatin1String("TxDt_Acordarii")) {
        renormalize(name);
    }
    recalcEpisod();
}

void frmC_FB::leavePlAsig() {
    auto* d = qobject_cast<zenthor::TextDate*>(ctl(QStringLiteral("TxDt_PlAsig")));
    if (!d || !d->isEnabled()) return;
    mod_FB::FoaieBoala fb = panelFB();
    const size_t rand = size_t(mod_FB::RandFB(fb.CodBoala, fb.Aviz, fb.Urg_MC, fb.ZBCalTotale));
    const bool e = GCf_PrFB[1][rand] > 0, a = GCf_PrFB[2][rand] > 0;
    const QString typed = d->CDateYMD();
    const QDate plAsig = dateBox(typed);
    const bool empty = emptyDateText(typed);
    putDate(d, plAsig.isValid() ? plAsig.toString(QStringLiteral("yyyy-MM-dd")) : QStringLiteral("0000-00-00"));
    const QDate inc = dateBox(text(QStringLiteral("TxDt_FB(0)")));
    const QDate sf = dateBox(text(QStringLiteral("TxDt_FB(1)")));
    const QString anulez = QStringLiteral("Se anuleaza data de inceput a platii de catre asigurari.");
    if (!(!e && a)) {
        QString first, second = anulez;
        if (!plAsig.isValid() && !empty) {
            first = QStringLiteral("Data de inceput a platii de catre asigurari invalida ...");
        } else if (otherMonth(plAsig)) {
            first = QStringLiteral("Atentie, data de inceput a platii de catre asigurari nu e in luna de lucru ...");
        } else if (inc.isValid() && sf.isValid() && plAsig.isValid() && (plAsig < inc || plAsig > sf)) {
            first = QStringLiteral(
                "Atentie, data de inceput a platii de catre asigurari nu e in intervalul foii de boala ...");
        } else if (e && !a && inMonth(plAsig)) {
            first = QStringLiteral("Aceasta foaie de boala nu poate fi platita de asigurari ...");
            second = QStringLiteral("Se anuleaza data de inceput a platii de asigurari.");
        }
        if (!first.isEmpty()) {
            box2(first, second);
            putDate(d, QStringLiteral("0000-00-00"));
        }
    } else {
        const QString autocompl = QStringLiteral("Daca e completata data de inceput, se autocompleteaza.");
        const bool same = typed == text(QStringLiteral("TxDt_FB(0)")) && plAsig.isValid();
        if (!same) {
            box2(empty ? QStringLiteral("Aceasta foaie de boala poate fi platita numai de asigurari ...")
                       : QStringLiteral("Data platii de asigurari difera de cea de inceput ..."),
                 autocompl);
            putDate(d, inc.isValid() ? inc.toString(QStringLiteral("yyyy-MM-dd")) : QStringLiteral("0000-00-00"));
        }
    }
    fb = panelFB();
    zilePlatiteDupaDate(fb);
    mod_FB::ClcSumeFB(fb);
    putZile(fb);
}

void frmC_FB::continClick() {
    if (!editing() || inHandler_) return;
    const bool on = ck(QStringLiteral("DBck_InContin"))->Value() != 0;
    const char* const initial[] = {"DBtx_CMser(1)", "DBtx_CMnr(1)", "TxDt_CMI(0)", "TxDt_CMI(1)"};
    for (const char* n : initial) enable(QLatin1String(n), on);
    if (on) {
        if (myActions_ == 2 && rcsFB_ && !rcsFB_->IsEmpty() && !rcsFB_->Eof() && !rcsFB_->Bof()) {
            const auto t = [this](const char* c) {
                const Value v = fieldOf(rcsFB_, c);
                return v.isNull() ? QString() : v.toText().trimmed();
            };
            const auto dt = [this](const char* c) {
                const QString v = mod_FB::TextData(fieldOf(rcsFB_, c));
                return v.isEmpty() ? QStringLiteral("0000/00/00") : v;
            };
            setText(QStringLiteral("DBtx_CMser(1)"), t("Se_CCMi"));
            setText(QStringLiteral("DBtx_CMnr(1)"), t("Nr_CCMi"));
            setText(QStringLiteral("TxDt_CMI(0)"), dt("Data_CCMi"));
            setText(QStringLiteral("TxDt_CMI(1)"), dt("Data_CCMi_acordare"));
        }
        return;
    }
    setText(QStringLiteral("DBtx_CMser(1)"), QString());
    setText(QStringLiteral("DBtx_CMnr(1)"), QString());
    setText(QStringLiteral("TxDt_CMI(0)"), QStringLiteral("0000-00-00"));
    setText(QStringLiteral("TxDt_CMI(1)"), QStringLiteral("0000-00-00"));
    recalcEpisod();
}


// ---- the bases ----

void frmC_FB::ShowFormBazaCAS() {
    if (myActions_ < 0) return;
    const QString proc = QStringLiteral("Corvalt_RecalculBazeCAS");
    try {
        if (stravon::Dialect::ObjectExists(*DBConn, proc)) {
            stravon::RoutineArgs a = {Value(int32_t(CCod_Unit)), Value(marca())};
            stravon::CallProcedure(DBConn, proc, a);
        }
    } catch (const corvalt::Error& e) {
        Host().logError(e.numberAndDescription(), QStringLiteral("frm_FB::ShowFormBazaCAS"));
    }
    int16_t tip = 0, aviz = 0;
    if (editing()) {
        tip = tipBoala();
        aviz = ck(QStringLiteral("DBck_Aviz"))->Value();
    } else if (rcsFB_ && !rcsFB_->IsEmpty() && !rcsFB_->Eof() && !rcsFB_->Bof()) {
        tip = int16_t(num(fieldOf(rcsFB_, "CodBoala")));
        aviz = int16_t(num(fieldOf(rcsFB_, "Aviz")));
    }
    frmC_BzCAS w;
    if (w.FormInit(this, editing() ? tip : int16_t(-1), tip, aviz)) w.ShowModal(this);
}

// ---- the save ----

void frmC_FB::ValidFB() {
    if (!editing() || InArh) return;
    QString focus;
    bool ok = false;
    try {
        ok = validFB(focus);
    } catch (const corvalt::Error& e) {
        DBgr_FB->setRedraw(true);
        Host().logError(QStringLiteral("Eroare frm_FB::ValidFB - "),
                        QStringLiteral("[%1] - %2").arg(e.number()).arg(e.description()));
        Host().messageBox(QStringLiteral("Eroare Ofrm_FB::ValidFB\r\r%1 - %2").arg(e.number()).arg(e.description()),
                          kTitle, kStop);
    }
    if (!ok && !focus.isEmpty())
        if (QWidget* w = ctl(focus)) w->setFocus();
}

bool frmC_FB::validFB(QString& focus) {
    // 1. The field that has the focus finishes its own validation.
    if (QWidget* f = QApplication::focusWidget(); f && fr_Boli->isAncestorOf(f)) onFocusLeave(f, ck_Focus);
    // 2.
    for (const char* n : {"DBtx_zBU", "DBtx_zBA"})
        if (text(QLatin1String(n)).trimmed().isEmpty()) setText(QLatin1String(n), QStringLiteral("0"));
    clcSume();
    mod_FB::FoaieBoala fb = panelFB();
    const QString cod = fb.CodIAS.trimmed();
    const auto isCode = [&cod](std::initializer_list<const char*> codes) {
        for (const char* c : codes)
            if (cod == QLatin1String(c)) return true;
        return false;
    };
    const auto ask = [&focus](const QString& t, int flags, const char* to = nullptr) {
        if (Host().messageBox(t, kTitle, flags) == kIdYes) return true;
        if (to) focus = QLatin1String(to);
        return false;
    };
    constexpr int kQuestion = 292, kPlain = 260;  // yes/no, "no" preselected; with and without the icon
    const QString cont = QStringLiteral("\r\rContinuati salvarea ?");
    // 3.
    if (GCf_CuDetFB > 0) {
        mod_FB::CampuriFB c;
        c.codIAS = cod;
        c.serie = fb.Se_CCM;
        c.numar = fb.Nr_CCM;
        c.dataInc = fb.D_InFB;
        c.dataSf = fb.D_SfFB;
        c.aviz = fb.Aviz;
        c.urg = fb.Urg_MC;
        c.sumaLuni = fb.SLuniFB.toDouble();
        c.zileCalcul = fb.zClcFB;
        c.introMan = fb.IntroMan;
        c.bazaZil = fb.BazaZil.toDouble();
        c.accept = fb.AccBzZClc;
        c.sumaZil = fb.BzZClc.toDouble();
        c.inContin = fb.InContin;
        c.serieI = fb.Se_CCMi;
        c.numarI = fb.Nr_CCMi;
        c.codUrg = fb.Cod_Urg;
        c.codContag = fb.Cod_Contag;
        if (mod_FB::VerifCampuriFB(c, -1) > 0) return false;
        if (isCode({"02", "03", "04"}) && fb.Aviz == 0 &&
            !ask(QStringLiteral("Atentie, codurile 02, 03, 04 fara aviz ITM/DSP ...\rAr trebui sa fie boli "
                                "obisnuite ...") + cont,
                 kQuestion))
            return false;
    }
    // 4.
    if (mod_FB::VerifInegalitatiFB(fb.ZBCal, fb.ZBLNp_unit + fb.ZBLNp_ass, fb.ZBU, fb.ZBU50, fb.ZBUMaj, fb.ZBA,
                                   fb.ZBAMaj, -1) > 0)
        return false;
    const QDate inc = dateBox(fb.D_InFB), sf = dateBox(fb.D_SfFB);
    const bool inLuna = inMonth(inc) && inMonth(sf);
    // 5.
    if (fb.ZBU + fb.ZBA == 0 && inLuna &&
        !ask(QStringLiteral("Atentie, zile boala platite 0 ...\rDaca nu e in zile nelucratoare, e incorect.") + cont,
             kQuestion))
        return false;
    // 6.
    if (GCf_CuDetFB > 0 && fb.CodBoala != mod_FB::kTipICop) {
        if (!mod_FB::VerifSuprapunere(fb)) return false;
        mod_FB::ContinuareFB c;
        c.marca = fb.Marca;
        c.idFb = fb.Id_FB;
        c.codBoala = fb.CodBoala;
        c.inContin = fb.InContin;
        c.serie = fb.Se_CCM;
        c.numar = fb.Nr_CCM;
        c.serieI = fb.Se_CCMi;
        c.numarI = fb.Nr_CCMi;
        c.dataInc = fb.D_InFB;
        c.dataIncI = text(QStringLiteral("TxDt_CMI(0)"));
        c.dataAcordI = text(QStringLiteral("TxDt_CMI(1)"));
        c.codDiag = fb.Cod_Diag;
        if (!mod_FB::CheckContinuareFB(c, &focus)) return false;
    }
    // 7. The external daily timesheet.
    if (mod_FB::Editie252()) {
        if (!mod_FB::VerifPlataFB(fb.D_InFB, fb.D_SfFB, fb.D_PlAsig, fb.CodBoala, fb.Aviz, fb.Urg_MC, fb.ZBCalTotale))
            return false;
        if (fb.CodPonU.trimmed().isEmpty() && fb.CodPonA.trimmed().isEmpty()) {
            const auto codes = mod_Brevik::GetCodPonFB(fb.CodBoala, fb.Aviz, fb.EBaza2);
            setText(QStringLiteral("DBtx_CodPonU"), codes.first);
            setText(QStringLiteral("DBtx_CodPonA"), codes.second);
            fb.CodPonU = codes.first;
            fb.CodPonA = codes.second;
        }
        const int16_t ziAsig = int16_t(fb.D_PlAsig.isEmpty() ? 0 : fb.D_PlAsig.right(2).toInt());
        const int16_t n = mod_Brevik::CheckCodPonInterv(int16_t(inc.day()), int16_t(sf.day()), ziAsig, fb.Marca,
                                                        fb.CodPonU, fb.CodPonA, rcsCaLun_);
        if (n > 0 && !ask(QStringLiteral("Atentie ! Exista %1 necorelat%2 intre codurile exitente in pontajul zilnic si "
                                         "codurile necesare pentru foaia de boala...\r\rContinuati ?")
                              .arg(n)
                              .arg(n == 1 ? QStringLiteral("e") : QStringLiteral("i")),
                          kQuestion))
            return false;
    }
    // 8. The child's or patient's personal number.
    if (!isCode({"09", "91", "92", "17"})) {
        setText(QStringLiteral("txtCNPCopil"), QString());
        fb.CNPCopil.clear();
    } else if (fb.CNPCopil.size() != 13) {
        Host().messageBox(cod == QLatin1String("17")
                              ? QStringLiteral("Certificatul medical cu codul de indemnizatie 17 nu se poate salva fara "
                                               "CNP pacient.")
                              : QStringLiteral("Certificatul medical cu codul de indemnizatie 09/91/92 nu se poate "
                                               "salva fara CNP Copil."),
                          kTitle, kExclamation);
        return false;
    }
    // 9. A certificate given on leaving hospital.
    if (fb.LocPrescriere == 2) {
        const QDate acord = dateBox(fb.DataAcordCM);
        if (acord.isValid() && sf.isValid()) {
            const qint64 d = acord.daysTo(sf);
            if (d > 21 && !ask(QStringLiteral("Nr. de zile CM acordat la externarea din spital: %1 depaseste 21 zile. "
                                              "\r\nContinuati salvarea datelor?")
                                   .arg(d),
                               kPlain, "DBcb_LocPrescriere"))
                return false;
        }
    }
    // 10. The month's sums the next checks judge: the other certificates lying in the
    // month, and the panel when it does.
    int32_t zCal = 0, zU = 0, zA = 0, zNp = 0;
    DBgr_FB->setRedraw(false);
    if (rcsFB_ && !rcsFB_->IsEmpty()) {
        const int32_t pos = (rcsFB_->Eof() || rcsFB_->Bof()) ? -1 : rcsFB_->RecNo();
        for (rcsFB_->MoveFirst(); !rcsFB_->Eof(); rcsFB_->MoveNext()) {
            if (myActions_ == 2 && rcsFB_->RecNo() == pos) continue;
            const mod_FB::FoaieBoala r = mod_FB::CitesteFB(rcsFB_);
            if (!inMonth(dateBox(r.D_InFB)) || !inMonth(dateBox(r.D_SfFB))) continue;
            zCal += r.ZBCal;
            zU += r.ZBU;
            zA += r.ZBA;
            zNp += r.ZBLNp;
        }
        if (pos >= 0) rcsFB_->Move(pos);
    }
    if (inLuna) {
        zCal += fb.ZBCal;
        zNp += fb.ZBLNp;
        zU += fb.ZBU;
        zA += fb.ZBA;
    }
    const auto redraw = [this] { DBgr_FB->setRedraw(true); };
    // 11.
    QString blocking;
    if (zCal > GCf_ZileLuna) {
        if (!ask(QStringLiteral("Numarul de zile calendaristice de foaie de boala:  %1\r> numarul de zile din luna:  %2"
                                "\r\nContinuati salvarea datelor?")
                     .arg(zCal)
                     .arg(GCf_ZileLuna),
                 kPlain, "TxDt_FB(1)")) {
            redraw();
            return false;
        }
    } else if (GCf_ZiNorm < zU + zA + zNp) {
        blocking = QStringLiteral("Numarul de zile de boala platite si neplatite\r> numarul de zile lucratoare din "
                                  "luna...");
    } else if (zCal - zNp < zU + zA) {
        blocking = QStringLiteral("Numarul de zile platite de foaie de boala \r> numarul de zile disponibile...");
    }
    // 12. The days of the last year by group.
    mod_FB::CertificatZile cz;
    cz.marca = fb.Marca;
    cz.serie = fb.Se_CCM;
    cz.numar = fb.Nr_CCM;
    cz.zbCal = fb.ZBCal;
    cz.codIAS = cod;
    cz.cnp = fb.CNPCopil;
    cz.nrAvizMedic = fb.NrAvizMedicExp;
    for (const QString& t : mod_FB::AvertizariZileFB(cz))
        if (!ask(t + QStringLiteral("\r\nContinuati salvarea datelor?"), kPlain, "txFm_NrAvizMedic")) {
            redraw();
            return false;
        }
    // 13. Code "01" certificates of the same episode at another percentage.
    if (cod == QLatin1String("01")) {
        const auto same = [](const QString& se, const QString& nr) {
            return QStringLiteral("((LTRIM(RTRIM(Se_CCM))=%1 AND LTRIM(RTRIM(Nr_CCM))=%2) OR "
                                  "(LTRIM(RTRIM(Se_CCMi))=%1 AND LTRIM(RTRIM(Nr_CCMi))=%2))")
                .arg(lit(se.trimmed()), lit(nr.trimmed()));
        };
        const QString base = QStringLiteral(" FROM V_CorvaltPrinting_AllpFoiBoala WHERE Cod_Unit=%1 AND Marca=%2 AND "
                                            "CodIAS='01' AND PrClcFB<>%3 AND ")
                                 .arg(CCod_Unit)
                                 .arg(fb.Marca)
                                 .arg(fb.PrClcFB);
        QString sql;
        if (fb.InContin > 0 && !fb.Se_CCMi.trimmed().isEmpty() && !fb.Nr_CCMi.trimmed().isEmpty())
            sql = QStringLiteral("SELECT COUNT(*) AS zile") + base + same(fb.Se_CCMi, fb.Nr_CCMi);
        else if (fb.InContin == 0 && !fb.Se_CCM.trimmed().isEmpty() && !fb.Nr_CCM.trimmed().isEmpty())
            sql = QStringLiteral("SELECT COALESCE(SUM(zbcal),0) AS zile") + base + same(fb.Se_CCM, fb.Nr_CCM);
        if (!sql.isEmpty()) {
            if (fb.Id_FB > 0)
                sql += QStringLiteral(" AND NOT (Anul=%1 AND Luna=%2 AND Id_FB=%3)").arg(GCf_A_s).arg(GCf_L_s).arg(fb.Id_FB);
            Host().execLog(sql);
            auto rs = DBConn->Execute(sql);
            if (rs && !rs->Eof() && num(rs->Fields()->Item(0)->Value()) > 0)
                Host().messageBox(QStringLiteral("Exista CM de tip 01 din acelasi episod de boala, pentru care difera "
                                                 "procentul!"),
                                  kTitle, kStop);
        }
    }
    // 14. From July 2026.
    if (lunaLucru() > 24318) {
        const double difU = fb.LBU_diferente.toDouble(), difA = fb.LBA_diferente.toDouble();
        if ((difU != 0 || difA != 0) && (cod != QLatin1String("01") || fb.InContin == 0)) {
            redraw();
            Host().messageBox(QStringLiteral("Atentie: Doar pe CM de tip 01, in continuare pot exista diferente platite!"),
                              kTitle, kExclamation);
            focus = difU > 0 ? QStringLiteral("DBtx_LB(3)") : QStringLiteral("DBtx_LB(4)");
            return false;
        }
        if ((fb.ZBLNp_unit != 0 || fb.ZBLNp_ass != 0) &&
            (fb.InContin != 0 || isCode({"51", "08", "15", "17", "03", "04"}) || fb.LocPrescriere == 2)) {
            redraw();
            Host().messageBox(QStringLiteral("Atentie: Doar pe CM initiale, exceptand tip (51, 08, 15, 17, 03, 04) sau "
                                             "neeliberat de spital poate exista zi neplatita!"),
                              kTitle, kExclamation);
            focus = fb.ZBLNp_unit > 0 ? QStringLiteral("DBtx_zB(9)") : QStringLiteral("DBtx_zB(10)");
            return false;
        }
    }
    // 15.
    if (!blocking.isEmpty()) {
        redraw();
        Host().messageBox(QStringLiteral("Eroare foi de boala...\r\r") + blocking, kTitle, kStop);
        return false;
    }
    // 16.
    const bool saved = salveazaFB();
    redraw();
    return saved;
}

// The certificate, its key, the employee's totals over the certificates as saved and,
// in edition 252, the timesheet codes: one unit of work; the grid follows only after
// the commit.
bool frmC_FB::salveazaFB() {
    const bool nou = myActions_ == 1;
    mod_FB::FoaieBoala fb = panelFB();
    const QString sql = nou ? ModSQLs::InsFoiBoala() : ModSQLs::UpdFoiBoala();
    if (sql.isEmpty()) return false;  // the builder has shown its box
    const mod_FB::PerecheICop memorat = storedICop();
    // A child-care certificate changed into another type leaves the stored pair as a
    // delete of it would.
    std::optional<mod_FB::FoaieBoala> inainte;
    if (!nou) {
        const mod_FB::FoaieBoala vechi = mod_FB::CitesteFB(rcsFB_);
        if (vechi.CodBoala == mod_FB::kTipICop) inainte = vechi;
    }
    try {
        stravon::DBSavepoint unit(*DBConn);
        modApp::WriteExecLog(sql);
        DBConn->Execute(sql);
        if (nou) {
            auto rs = DBConn->Execute(stravon::Dialect::LastInsertKeySql(*DBConn));
            if (!rs || rs->Eof())
                throw corvalt::Error(3021, QStringLiteral("ValidFB"), QStringLiteral("Cheia certificatului lipseste"));
            fb.Id_FB = int32_t(num(rs->Fields()->Item(QStringLiteral("identity"))->Value()));
        }
        // The totals of the rows as they are now stored.
        auto saved = mod_FB::GetRcsFB(fb.Marca);
        if (!saved)
            throw corvalt::Error(3021, QStringLiteral("ValidFB"), QStringLiteral("Certificatele nu pot fi citite"));
        writeTotals(mod_FB::ClcTotaluriFB(saved, memorat, inainte));
        const QString totals = ModSQLs::UpdCorvaltFB();
        if (totals.isEmpty())
            throw corvalt::Error(5, QStringLiteral("ValidFB"), QStringLiteral("UpdCorvaltFB"));
        DBConn->Execute(totals);
        if (mod_FB::Editie252()) {
            const Value asig = fb.D_PlAsig.isEmpty() ? Value() : Value(fb.D_PlAsig);
            if (!mod_Brevik::UpdPontZiFromFB_Brevik(Value(fb.D_InFB).toDate(), Value(fb.D_SfFB).toDate(), asig,
                                                    fb.CodPonU, fb.CodPonA, fb.Marca, rcsCaLun_))
                throw corvalt::Error(5, QStringLiteral("ValidFB"), QStringLiteral("UpdPontZiFromFB_Brevik"));
        }
        unit.Release();
    } catch (const corvalt::Error& e) {
        // Nothing of the save stays; the frame shows the totals of the grid again.
        writeTotals(mod_FB::ClcTotaluriFB(rcsFB_, memorat));
        Host().logError(QStringLiteral("Eroare frm_FB::ValidFB - "),
                        QStringLiteral("[%1] - %2").arg(e.number()).arg(e.description()));
        Host().messageBox(QStringLiteral("Eroare Ofrm_FB::ValidFB\r\r%1 - %2").arg(e.number()).arg(e.description()),
                          kTitle, kStop);
        return false;
    }
    // Committed: the grid and the window follow.
    mod_FB::RefreshRcsFB(rcsFB_, fb, nou);
    if (rcsAng_ && !rcsAng_->IsEmpty()) {
        rcsAng_->Fields()->Item(QStringLiteral("ZB_iCop"))->setValue(Value(int32_t(num(Value(text(el("DBtx_zBT", 8)))))));
        rcsAng_->Fields()->Item(QStringLiteral("LB_iCop"))->setValue(Value(num(Value(text(el("DBtx_LBT", 3))))));
    }
    ck(QStringLiteral("DBck_Neplatita"))->setValue(0);
    ck(QStringLiteral("DBck_ProgramNational"))->setValue(0);
    ck_Focus->setEnabled(true);
    ck_Focus->setFocus();
    myActions_ = 0;
    SetModeColors();
    for (const char* n : {"TxDt_FB(0)", "TxDt_FB(1)", "TxDt_PlAsig"}) enable(QLatin1String(n), false);
    FormBars(0);
    DBgr_FB->setEnabled(true);
    DBtx_Marca->setEnabled(true);
    DBtx_Nume->setEnabled(true);
    fr_Boli->hide();
    FitFormHeight();
    DBgr_FB->setRedraw(true);
    DBgr_FB->Refresh();
    DBgr_FB->setFocus();
    ck_Focus->setEnabled(false);
    return true;
}

}  // namespace timesick

#include "setup/frmC_CfgPG.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QSet>

#include <cmath>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "platform/host/HalmereMessageBox.h"
#include "platform/value/Error.h"
#include "setup/CfgPGGuard.h"
#include "setup/CfgPGModel.h"
#include "shell/Globals.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"
#include "staff/modUpdCfg.h"

using corvalt::Value;
using setup::cfgpg::Conv;
using setup::cfgpg::Kind;
using setup::cfgpg::Rule;
using setup::cfgpg::Special;
using setup::cfgpg::Switch;

namespace setup {

namespace {

const QString kTitle = QStringLiteral("Corvalt");
const QString kCr = QStringLiteral("\r");

QString stem(const QString& name) {
    QString s = name;
    while (!s.isEmpty() && s.back().isDigit()) s.chop(1);
    return s;
}

// The check boxes that take the highlight colour while they have the focus.
const QSet<QString>& highlighted() {
    static const QSet<QString> names = [] {
        QSet<QString> s;
        for (const char* n : {"DBck_RotSBz",
                              "DBCk_Vech",
                              "DBck_CuOreSupli",
                              "DBck_TipKOreSup",
                              "DBck_CuOreNoapte",
                              "DBck_ModImp",
                              "DBck_ImpRot",
                              "DBck_MajImpoLa1",
                              "DBck_BzFBPlaf",
                              "DBck_BzPSPlaf",
                              "DBck_BzFBPrest",
                              "DBck_FBdAsS",
                              "DBck_iCop2DTM",
                              "DBck_CuDetFB",
                              "DBck_BoIcScSom",
                              "DBck_BoSLScImp",
                              "DBck_BoIcScImp",
                              "DBck_BoCbScImp",
                              "DBck_BoRmScImp",
                              "DBck_Bo17ScImp",
                              "DBck_CASAltFond",
                              "DBck_FUSAltFond",
                              "DBck_MajContLa1",
                              "DBck_CuFBUnit",
                              "DBck_CuFBAsig",
                              "DBck_CuStimul",
                              "DBck_CuPremVac",
                              "DBck_PremVacImpSep",
                              "DBck_CuPremCon",
                              "DBck_CuPremAn",
                              "DBck_PremAnImpSep",
                              "DBck_CuBenef",
                              "DBck_BenefImpSep",
                              "DBck_CuPremSpec",
                              "DBck_CuPremCadou",
                              "DBck_CuOreZLib",
                              "DBck_CuPlCuOra",
                              "DBck_Su",
                              "DBck_Pr",
                              "DBck_CuEvFam",
                              "DBck_CuOblig",
                              "DBck_CuIntre",
                              "DBck_CuPrGenIntre",
                              "DBck_CuSoTeh",
                              "DBck_SoTehPlafonat",
                              "DBck_CuStudPl",
                              "DBck_CuAvans",
                              "DBck_CuMedZCo2",
                              "DBck_KConcIndiv",
                              "DBck_CuAvaCon",
                              "DBck_CuCompConc",
                              "DBck_CuAvansPlan",
                              "DBck_CuPrAvans",
                              "DBck_CuPrGenAvans",
                              "DBck_CuRotAvans",
                              "DBck_CuAdaos",
                              "DBck_CuDimin",
                              "DBck_CuPenal",
                              "DBck_CuPrReal",
                              "DBck_CuAcoReg",
                              "DBck_CuRealiz",
                              "DBck_CuNeimpo",
                              "DBck_CuRegImpo",
                              "DBck_CuDifRestPl",
                              "DBck_CuAlteDed",
                              "DBck_CuAlteFond",
                              "DBck_CuComExam",
                              "DBck_CuRestPlCard",
                              "DBck_CuDifConImp",
                              "DBck_CuDifCM",
                              "DBck_CuDifBCCiSom",
                              "DBck_CuDifBCCiAsS",
                              "DBck_CuDifBCCiCAS",
                              "DBck_CuDifBCImpozit",
                              "DBck_CuSalVal",
                              "DBck_CuVRSp",
                              "DBck_L118",
                              "DBck_L285",
                              "DBck_L118_FaraStim",
                              "DBck_L118_FaraPrimVac",
                              "DBck_L118_CuDif",
                              "DBck_CuTicMasa",
                              "DBcb_CuFdSolidaritate"})
            s.insert(QLatin1String(n));
        return s;
    }();
    return names;
}

// The text boxes whose whole text is selected when they get the focus.
const QSet<QString>& selectedOnFocus() {
    static const QSet<QString> names = {QStringLiteral("DBtx_PrOreSup"),   QStringLiteral("DBtx_PrSpNoapte"),
                                        QStringLiteral("DBtx_NrTImpo"),    QStringLiteral("DBtx_LimDeg"),
                                        QStringLiteral("DBtx_RotDed"),     QStringLiteral("DBtx_SumRotImp"),
                                        QStringLiteral("DBtx_NrLuniBoOb"), QStringLiteral("DBtx_NrLuniBoSp"),
                                        QStringLiteral("DBtx_NrLuniBoIc"), QStringLiteral("DBtx_NrLuniBoRM"),
                                        QStringLiteral("DBtx_RotFB"),      QStringLiteral("DBtx_LimPremSpec"),
                                        QStringLiteral("DBtx_PrGenIntre"), QStringLiteral("DBtx_NrTConc"),
                                        QStringLiteral("DBtx_PrGenAvans"), QStringLiteral("DBtx_RotAvans"),
                                        QStringLiteral("DBtx_VRSp")};
    return names;
}

// The boxes into which neither a decimal point nor a minus sign can be typed.
const QSet<QString>& noPointNoMinus() {
    static const QSet<QString> names = {QStringLiteral("DBtx_SumRotSBz"), QStringLiteral("DBtx_VRSp"),
                                        QStringLiteral("DBtx_Vacant"), QStringLiteral("DBtx_CodVarnek"),
                                        QStringLiteral("DBtx_NrTicMasa")};
    return names;
}

// Dependents enabled while the trigger of a click is ticked.
const QHash<QString, QStringList>& clickDependents() {
    static const QHash<QString, QStringList> rules = {
        {QStringLiteral("DBck_RotSBz"), {QStringLiteral("DBtx_SumRotSBz"), QStringLiteral("DBcb_ModRotSBz")}},
        {QStringLiteral("DBck_CuOreNoapte"),
         {QStringLiteral("DBtx_PrSpNoapte"), QStringLiteral("DBcb_BzSpNoapte")}},
        {QStringLiteral("DBck_ImpRot"), {QStringLiteral("DBtx_SumRotImp"), QStringLiteral("DBcb_ModRotImp")}},
        {QStringLiteral("DBck_CuPremVac"), {QStringLiteral("DBck_PremVacImpSep")}},
        {QStringLiteral("DBck_CuPremAn"), {QStringLiteral("DBck_PremAnImpSep")}},
        {QStringLiteral("DBck_CuBenef"), {QStringLiteral("DBck_BenefImpSep")}},
        {QStringLiteral("DBck_CuOreZLib"),
         {QStringLiteral("DBtx_PrSpZLib"), QStringLiteral("DBcb_BzOreZLib")}},
        {QStringLiteral("DBck_CuPlCuOra"), {QStringLiteral("DBcb_BzPlCuOra")}},
        {QStringLiteral("DBck_CuEvFam"), {QStringLiteral("DBcb_BzEvFam")}},
        {QStringLiteral("DBck_CuOblig"), {QStringLiteral("DBcb_BzOblig")}},
        {QStringLiteral("DBck_CuIntre"),
         {QStringLiteral("DBck_CuPrGenIntre"), QStringLiteral("DBtx_PrGenIntre"),
          QStringLiteral("DBcb_BzIntre")}},
        {QStringLiteral("DBck_CuPrGenIntre"), {QStringLiteral("DBtx_PrGenIntre")}},
        {QStringLiteral("DBck_CuSoTeh"),
         {QStringLiteral("DBtx_PrSoTeh"), QStringLiteral("DBcb_BzSoTeh"), QStringLiteral("DBcb_SoTehScAjat"),
          QStringLiteral("DBcb_SoTehScAtor"), QStringLiteral("DBck_SoTehPlafonat"),
          QStringLiteral("DBck_SoTehCalcDedPers"), QStringLiteral("DBck_SoTehAplicDedPers"),
          QStringLiteral("DBck_SoTehCaStagiu")}},
        {QStringLiteral("DBck_CuStudPl"), {QStringLiteral("DBcb_BzStudPl")}},
        {QStringLiteral("DBck_CuAvans"), {QStringLiteral("DBck_CuAvansPlan")}},
        {QStringLiteral("DBck_CuAvansPlan"), {QStringLiteral("DBck_CuPrAvans")}},
        {QStringLiteral("DBck_CuPrAvans"),
         {QStringLiteral("DBck_CuPrGenAvans"), QStringLiteral("DBtx_PrGenAvans"),
          QStringLiteral("DBck_CuRotAvans")}},
        {QStringLiteral("DBck_CuPrGenAvans"), {QStringLiteral("DBtx_PrGenAvans")}},
        {QStringLiteral("DBck_CuRotAvans"), {QStringLiteral("DBtx_RotAvans")}},
        {QStringLiteral("DBck_CuAcoReg"), {QStringLiteral("DBck_CuRealiz")}},
        {QStringLiteral("DBck_CuAlteDed"), {QStringLiteral("DBcb_PensEuro")}},
    };
    return rules;
}

bool offValue(const Value& v) {
    return v.isNull() || v.isEmpty() || v.toDouble() == 0;
}

// The combo's items from "code-text;code-text": the text shown, the code kept.
void fillCombo(QComboBox* box, const QString& items) {
    box->clear();
    for (const QString& item : items.split(QLatin1Char(';'))) {
        const int dash = item.indexOf(QLatin1Char('-'));
        if (dash < 0) continue;
        box->addItem(item.mid(dash + 1), item.left(dash).trimmed().toInt());
    }
}

}  // namespace

frmC_CfgPG::frmC_CfgPG(QWidget* parent) : wfForm(parent) {
    setObjectName(QStringLiteral("frmC_CfgPG"));
    wfZorvexInterface::SetBusy(true);
    // The link code to the accounting database lives in the unit's row.
    try {
        auto rs = DBConn->Execute(QStringLiteral("SELECT CodVarnek FROM ") +
                                  (InArh ? QStringLiteral("ArhCFGCorvalt") : QStringLiteral("CFGCorvalt")) +
                                  QStringLiteral(" WHERE CodNod=%1 AND AnDeLucru=%2 AND LunaDeLucru=%3")
                                      .arg(CCod_Unit)
                                      .arg(GCf_A_s)
                                      .arg(GCf_L_s));
        if (rs && !rs->Eof()) GCf_CodVarnek = rs->Fields()->Item(0)->Value();
        if (GCf_CodVarnek.isNull() || GCf_CodVarnek.isEmpty()) GCf_CodVarnek = Value(0);
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("frmC_CfgPG::Load"),
                        QString::number(e.number()) + QStringLiteral(" - ") + e.description());
    }
    buildFrames();

    // InitActions
    setWindowTitle(QStringLiteral("  Configurare parametri generali") + QStringLiteral(" - ") +
                   GCf_DenUnit.toText());
    lb_LunAn->setText(modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")) +
                      (InArh ? QStringLiteral(" (A)") : QString()));
    viewSet();

    loaded_ = false;
    FillLists();
    GetValues();
    loaded_ = true;

    Host().logDebug(QStringLiteral("Form load. [") + aId() + QStringLiteral("]") + objectName());
    wfZorvexInterface::SetBusy(false);
    FinishLoad();
}

frmC_CfgPG::~frmC_CfgPG() {
    Host().logWarn(QStringLiteral("frmC_CfgPG::Terminate"));
}

void frmC_CfgPG::closeEvent(QCloseEvent* event) {
    wfForm::closeEvent(event);
    if (event->isAccepted())
        Host().logDebug(QStringLiteral("Form close. [") + aId() + QStringLiteral("]") + objectName());
}

bool frmC_CfgPG::canWrite() const {
    return wfZorvexInterface::HasAccess(aId(), 4);
}

QWidget* frmC_CfgPG::control(const QString& name) const {
    return controls_.value(name, nullptr);
}

void frmC_CfgPG::buildFrames() {
    auto* grid = new QGridLayout(this);
    lb_LunAn = new QLabel(this);
    lb_LunAn->setObjectName(QStringLiteral("lb_LunAn"));
    lb_LunAn->setAlignment(Qt::AlignRight);
    auto* lbSel = new QLabel(QStringLiteral("&Selectie grup"), this);
    ls_SelPG = new QListWidget(this);
    ls_SelPG->setObjectName(QStringLiteral("ls_SelPG"));
    lbSel->setBuddy(ls_SelPG);
    for (const char* entry : cfgpg::FrameEntries()) ls_SelPG->addItem(QLatin1String(entry));
    ls_SelPG->setFixedWidth(ls_SelPG->sizeHintForColumn(0) + 2 * ls_SelPG->frameWidth() + 8);
    grid->addWidget(lb_LunAn, 0, 0);
    grid->addWidget(lbSel, 1, 0);
    grid->addWidget(ls_SelPG, 2, 0);

    std::array<QGridLayout*, 20> layouts{};
    std::array<int, 20> rows{};
    for (int i = 0; i < 20; ++i) {
        auto* f = new QGroupBox(QLatin1String(cfgpg::FrameCaptions()[size_t(i)]), this);
        f->setObjectName(QStringLiteral("frm_CfgPG%1").arg(i));
        f->setAutoFillBackground(true);
        layouts[size_t(i)] = new QGridLayout(f);
        frames_[size_t(i)] = f;
        grid->addWidget(f, 0, 1, 3, 1);
        f->hide();
    }
    // The sick-leave table's heading.
    {
        QGridLayout* g = layouts[6];
        g->addWidget(new QLabel(QStringLiteral("Pot fi platite de :"), frames_[6]), 0, 2, 1, 2);
        g->addWidget(new QLabel(QStringLiteral("Unitate"), frames_[6]), 1, 2);
        g->addWidget(new QLabel(QStringLiteral("Asigurari"), frames_[6]), 1, 3);
        rows[6] = 2;
    }
    int sickRow = 0;
    for (const Switch& s : cfgpg::Switches()) {
        QGroupBox* f = frames_[size_t(s.frame)];
        QGridLayout* g = layouts[size_t(s.frame)];
        int& row = rows[size_t(s.frame)];
        QWidget* w = nullptr;
        switch (s.kind) {
            case Kind::Check: {
                auto* box = new QCheckBox(s.caption, f);
                connect(box, &QCheckBox::toggled, this, [this, name = s.name](bool) { onClick(name); });
                w = box;
                break;
            }
            case Kind::Combo: {
                auto* box = new QComboBox(f);
                fillCombo(box, s.items);
                connect(box, qOverload<int>(&QComboBox::currentIndexChanged), this,
                        [this, name = s.name](int) { onChange(name); });
                w = box;
                break;
            }
            case Kind::Text:
                w = new QLineEdit(f);
                break;
            case Kind::ListItem: {
                if (!ListViewComExam) {
                    ListViewComExam = new QListWidget(f);
                    ListViewComExam->setObjectName(QStringLiteral("ListViewComExam"));
                    ListViewComExam->setMaximumHeight(120);
                    ListViewComExam->setEnabled(false);
                    controls_.insert(QStringLiteral("ListViewComExam"), ListViewComExam);
                    g->addWidget(ListViewComExam, row++, 0, 1, 2);
                }
                auto* item = new QListWidgetItem(s.caption, ListViewComExam);
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
                item->setCheckState(Qt::Unchecked);
                continue;
            }
        }
        w->setObjectName(s.name);
        w->setEnabled(false);
        controls_.insert(s.name, w);
        if (s.frame == 6 && s.name.startsWith(QLatin1String("DBck_CuFB"))) {
            g->addWidget(w, sickRow, s.name.startsWith(QLatin1String("DBck_CuFBUnit")) ? 2 : 3);
            continue;
        }
        if (s.kind == Kind::Check) {
            g->addWidget(w, row++, 0, 1, 2);
        } else {
            auto* lb = new QLabel(s.caption, f);
            lb->setObjectName(QStringLiteral("lb_") + s.name);
            labels_.insert(s.name, lb);
            g->addWidget(lb, row, 0);
            g->addWidget(w, row, 1);
            if (s.name.startsWith(QLatin1String("DBtx_prBoala"))) sickRow = row;
            ++row;
        }
        if (s.name == QLatin1String("DBtx_PrGarda1")) buildGuardEditor(f, row++);
    }
    for (int i = 0; i < 20; ++i) layouts[size_t(i)]->setRowStretch(rows[size_t(i)], 1);

    ck_ForFocus = new QCheckBox(QStringLiteral("ForFocus"), this);
    ck_ForFocus->setObjectName(QStringLiteral("ck_ForFocus"));
    connect(ls_SelPG, &QListWidget::currentRowChanged, this, [this](int row) { selectFrame(row); });
}

void frmC_CfgPG::buildGuardEditor(QGroupBox* frame, int row) {
    fr_BzGarda = new QGroupBox(frame);
    fr_BzGarda->setObjectName(QStringLiteral("fr_BzGarda"));
    auto* g = new QGridLayout(fr_BzGarda);
    lb_SalPlus = new QLabel(QStringLiteral("(+)"), fr_BzGarda);
    lb_SalPlus->setObjectName(QStringLiteral("lb_SalPlus"));
    lb_SuPr[0] = new QLabel(QStringLiteral("Nr./Act.  Indemnizatia"), fr_BzGarda);
    lb_SuPr[0]->setObjectName(QStringLiteral("lb_SuPr0"));
    lb_SuPr[1] = new QLabel(QStringLiteral("In: suma / %"), fr_BzGarda);
    lb_SuPr[1]->setObjectName(QStringLiteral("lb_SuPr1"));
    lb_NrSbz = new QLabel(fr_BzGarda);
    lb_NrSbz->setObjectName(QStringLiteral("lb_NrSbz"));
    DBck_SBzAct = new QCheckBox(fr_BzGarda);
    DBck_SBzAct->setObjectName(QStringLiteral("DBck_SBzAct"));
    DBck_SBzAct->setEnabled(false);
    DBtx_Sbz = new QLineEdit(fr_BzGarda);
    DBtx_Sbz->setObjectName(QStringLiteral("DBtx_Sbz"));
    DBtx_Sbz->setEnabled(false);
    DBck_Su = new QCheckBox(fr_BzGarda);
    DBck_Su->setObjectName(QStringLiteral("DBck_Su"));
    DBck_Su->setEnabled(false);
    DBck_Pr = new QCheckBox(fr_BzGarda);
    DBck_Pr->setObjectName(QStringLiteral("DBck_Pr"));
    DBck_Pr->setEnabled(false);
    VScroll_BzGarda = new QScrollBar(Qt::Vertical, fr_BzGarda);
    VScroll_BzGarda->setObjectName(QStringLiteral("VScroll_BzGarda"));
    VScroll_BzGarda->setRange(0, 19);
    // Dragging the thumb shows nothing until it is released.
    VScroll_BzGarda->setTracking(false);
    g->addWidget(lb_SalPlus, 0, 0);
    g->addWidget(lb_SuPr[0], 0, 1, 1, 3);
    g->addWidget(lb_SuPr[1], 0, 4, 1, 2);
    g->addWidget(lb_NrSbz, 1, 0);
    g->addWidget(DBck_SBzAct, 1, 1);
    g->addWidget(DBtx_Sbz, 1, 2, 1, 2);
    g->addWidget(DBck_Su, 1, 4);
    g->addWidget(DBck_Pr, 1, 5);
    g->addWidget(VScroll_BzGarda, 0, 6, 2, 1);
    static_cast<QGridLayout*>(frame->layout())->addWidget(fr_BzGarda, row, 0, 1, 2);
    connect(VScroll_BzGarda, &QScrollBar::valueChanged, this, [this](int) {
        if (loaded_) ShowGuardBaseRow();
    });
    connect(DBck_Su, &QCheckBox::toggled, this, [this](bool) { onGuardTick(true); });
    connect(DBck_Pr, &QCheckBox::toggled, this, [this](bool) { onGuardTick(false); });
}

void frmC_CfgPG::FillLists() {
    ck_ForFocus->move(width() + int(100 / API::TwipsPerPixelX()), 0);
    ls_SelPG->setCurrentRow(0);
    selectFrame(0);
    mode_ = ModeView;
    RefreshColors();
    if (auto* cb = qobject_cast<QComboBox*>(control(QStringLiteral("DBcb_ParticConc"))))
        fillCombo(cb, GCf_ListaParticConc);
    ShowGuardBaseChoice(0);
    ShowGuardBaseChoice(1);
    // From August 2025 ordinary sick leave is paid by the length of the leave.
    const bool byLength = GCf_A_s * 12 + GCf_L_s > 24307;
    if (QLabel* lb = labels_.value(QStringLiteral("DBtx_prBoala0")))
        lb->setText(byLength ? QStringLiteral("- boala obisnuita nr zile peste 14:")
                             : QStringLiteral("- boala obisnuita:"));
    for (const char* row : {"16", "17"})
        for (const char* stemName : {"DBtx_prBoala", "DBck_CuFBUnit", "DBck_CuFBAsig"}) {
            const QString name = QLatin1String(stemName) + QLatin1String(row);
            if (QWidget* w = control(name)) w->setVisible(byLength);
            if (QLabel* lb = labels_.value(name)) lb->setVisible(byLength);
        }
}

void frmC_CfgPG::viewSet() {
    wfActions* acts = Actions();
    acts->DisableEvents = true;
    acts->Clear();
    acts->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    if (!InArh)
        acts->Append(QStringLiteral("actModific"), 117, QStringLiteral("Modific"), false, true, canWrite());
    acts->Append(QStringLiteral("actCancel"), 121, QStringLiteral("Iesire"), false, true, true);
    acts->DisableEvents = false;
    acts->show();
}

void frmC_CfgPG::editSet() {
    wfActions* acts = Actions();
    acts->DisableEvents = true;
    acts->SetEditActions(QStringLiteral("actValidez"));
    acts->DisableEvents = false;
    acts->show();
}

void frmC_CfgPG::resizeEvent(QResizeEvent* event) {
    wfForm::resizeEvent(event);
    // Out of sight beyond the right edge (100 twips), where the focus waits while no switch is editable.
    ck_ForFocus->move(width() + int(100 / API::TwipsPerPixelX()), 0);
}

void frmC_CfgPG::OnAfterLoad() {
    // The write right is asked once the window is complete (the opener has set its menu context).
    viewSet();
    wfForm::OnAfterLoad();
}

void frmC_CfgPG::Actions_OnExecute(wfAction* action) {
    const QString& name = action->Name();
    if (name == QLatin1String("actModific"))
        StartEdit();
    else if (name == QLatin1String("actValidez"))
        ValCfgPG();
    else if (name == QLatin1String("actRenunt"))
        CancelEdit();
    else
        wfForm::Actions_OnExecute(action);
}

void frmC_CfgPG::selectFrame(int index) {
    for (int i = 0; i < 20; ++i) {
        if (i == index)
            frames_[size_t(i)]->setVisible(true);
        else if (frames_[size_t(i)]->isVisibleTo(this))
            frames_[size_t(i)]->setVisible(false);
    }
    RefreshColors();
}

void frmC_CfgPG::RefreshColors() {
    const QColor c = modGenerals::RowQColor(mode_);
    if (palette().color(QPalette::Window) != c) {
        QPalette pal = palette();
        pal.setColor(QPalette::Window, c);
        setPalette(pal);
        setAutoFillBackground(true);
        QPalette lp = ls_SelPG->palette();
        lp.setColor(QPalette::Base, c);
        ls_SelPG->setPalette(lp);
    }
    for (QGroupBox* f : frames_) {
        if (f->palette().color(QPalette::Window) == c) continue;
        QPalette pal = f->palette();
        pal.setColor(QPalette::Window, c);
        f->setPalette(pal);
        for (QWidget* w : f->findChildren<QWidget*>()) {
            QPalette wp = w->palette();
            wp.setColor(QPalette::Window, c);
            w->setPalette(wp);
        }
    }
}

// ---- values ----

void frmC_CfgPG::loadSwitch(const Switch& s) {
    if (!s.slot) return;
    const Value v = s.slot.get();
    switch (s.kind) {
        case Kind::Check: {
            auto* box = static_cast<QCheckBox*>(control(s.name));
            box->setChecked(s.special == Special::Bit ? (v.isNumeric() && (v.toInt32() & s.bit) != 0)
                                                      : !offValue(v));
            break;
        }
        case Kind::Combo: {
            auto* box = static_cast<QComboBox*>(control(s.name));
            const int code = offValue(v) ? 0 : int(std::lround(v.toDouble()));
            if (s.position) {
                box->setCurrentIndex(code < box->count() ? code : -1);
            } else {
                box->setCurrentIndex(box->findData(code));
            }
            break;
        }
        case Kind::Text: {
            auto* box = static_cast<QLineEdit*>(control(s.name));
            if (s.special == Special::PlusOne)
                box->setText(cfgpg::NumberText((offValue(v) ? 0.0 : v.toDouble()) + 1));
            else
                box->setText(cfgpg::ValueText(v));
            break;
        }
        case Kind::ListItem:
            ListViewComExam->item(s.bit)->setCheckState(offValue(v) ? Qt::Unchecked : Qt::Checked);
            break;
    }
}

void frmC_CfgPG::GetValues() {
    const auto& list = cfgpg::Switches();
    for (size_t i = 0; i < list.size(); ++i) {
        loadSwitch(list[i]);
        if (i == list.size() / 2) Host().logDebug(QStringLiteral("getvalues"));
        if (list[i].name == QLatin1String("DBtx_BzGarda")) resetGuardViewer();
    }
    // With the limit at the month's working days the box shows those days.
    if (GCf_LimTicMasa == 0)
        static_cast<QLineEdit*>(control(QStringLiteral("DBtx_NrTicMasa")))
            ->setText(QString::number(GCf_ZiNorm));
}

bool frmC_CfgPG::SetValues() {
    struct Pending {
        const cfgpg::Slot* slot;
        Value value;
    };
    std::vector<Pending> pending;
    int difBits = 0;
    for (const Switch& s : cfgpg::Switches()) {
        if (!s.slot || s.rule == Rule::Never || s.special == Special::Mirror) continue;
        Value v;
        switch (s.kind) {
            case Kind::Check: {
                const bool ticked = static_cast<QCheckBox*>(control(s.name))->isChecked();
                if (s.special == Special::Bit) {
                    if (ticked) difBits |= s.bit;
                    continue;
                }
                v = Value(int16_t(ticked ? 1 : 0));
                break;
            }
            case Kind::Combo: {
                auto* box = static_cast<QComboBox*>(control(s.name));
                const int index = box->currentIndex();
                // A stored code the list does not hold is kept as it is.
                if (index < 0) continue;
                v = Value(int16_t(s.position ? index : box->itemData(index).toInt()));
                break;
            }
            case Kind::Text: {
                auto* box = static_cast<QLineEdit*>(control(s.name));
                if (!cfgpg::ConvertText(s.conv, box->text(), v)) {
                    const QString caption = s.caption.isEmpty() ? s.name : s.caption.trimmed();
                    Host().messageBox(QStringLiteral("Valoarea \"") + box->text() +
                                          QStringLiteral("\" nu este un numar corect pentru campul ") +
                                          caption + QStringLiteral(" ..."),
                                      kTitle, 48);
                    ls_SelPG->setCurrentRow(s.frame);
                    box->setFocus();
                    return false;
                }
                if (s.special == Special::PlusOne) v = Value(v.toDouble() - 1);
                break;
            }
            case Kind::ListItem:
                v = Value(int16_t(ListViewComExam->item(s.bit)->checkState() == Qt::Checked ? 1 : 0));
                break;
        }
        pending.push_back({&s.slot, v});
    }
    try {
        for (const Pending& p : pending) p.slot->set(p.value);
    } catch (const corvalt::Error& e) {
        // A number too large for its value; the caller puts every value back.
        Host().messageBox(QString::number(e.number()) + QStringLiteral(" - ") + e.description(), kTitle, 48);
        return false;
    }
    GCf_CuDifConImp = Value(int16_t(difBits));
    // Rows 16 and 17 of the sick-leave table share the payers of row 0.
    for (size_t r = 1; r <= 2; ++r) GCf_PrFB[r][16] = GCf_PrFB[r][17] = GCf_PrFB[r][0];
    // The flags derived from the switches.
    GCf_DelegMod2 = comboCode(QStringLiteral("DBcb_CuDeleg")) == 2 ? 1 : 0;
    GCf_Bz75_2 = GCf_Bz75;
    GCf_CuZile75 = GCf_L19 == 1 && comboCode(QStringLiteral("DBcb_Bz75")) != 99 ? 1 : 0;
    GCf_CuTM = GCf_L19 == 1 && comboCode(QStringLiteral("DBcb_BzTM")) != 99 ? 1 : 0;
    GCf_CuIB = GCf_2023 != 0 && comboCode(QStringLiteral("DBcb_BzZIB")) != 99 ? 1 : 0;
    GCf_CuOreReduse = comboCode(QStringLiteral("DBcb_BzOreReduse")) != 99 ? 1 : 0;
    return true;
}

// ---- modes ----

bool frmC_CfgPG::on(const QString& name) const {
    QWidget* w = control(name);
    if (auto* ck = qobject_cast<QCheckBox*>(w)) return ck->isChecked();
    if (qobject_cast<QComboBox*>(w)) return comboCode(name) != 0;
    return false;
}

int frmC_CfgPG::comboCode(const QString& name) const {
    auto* box = qobject_cast<QComboBox*>(control(name));
    if (!box || box->currentIndex() < 0) return 0;
    for (const Switch& s : cfgpg::Switches())
        if (s.name == name && s.position) return box->currentIndex();
    return box->currentData().toInt();
}

void frmC_CfgPG::enable(const QString& name, bool enabled) {
    if (QWidget* w = control(name)) w->setEnabled(enabled);
}

void frmC_CfgPG::setEnabledOf(const Switch& s, bool edit) {
    bool enabled = edit;
    if (edit) {
        switch (s.rule) {
            case Rule::Always:
                break;
            case Rule::Masters:
                for (const QString& master : s.masters) enabled = enabled && on(master);
                break;
            case Rule::GuardLevel2:
                enabled = comboCode(QStringLiteral("DBcb_CuOreGarda")) >= 2;
                break;
            case Rule::L19:
                enabled = GCf_L19 == 1;
                break;
            case Rule::Year2023:
                enabled = GCf_2023 != 0;
                break;
            case Rule::Never:
                enabled = false;
                break;
        }
    }
    if (s.kind == Kind::ListItem)
        ListViewComExam->setEnabled(edit);
    else
        enable(s.name, enabled);
}

void frmC_CfgPG::EnableControls(bool edit) {
    const auto& list = cfgpg::Switches();
    for (size_t i = 0; i < list.size(); ++i) {
        setEnabledOf(list[i], edit);
        if (i == list.size() / 2) Host().logDebug(QStringLiteral("accdcfgpg"));
    }
}

void frmC_CfgPG::resetGuardViewer() {
    if (VScroll_BzGarda->value() != 0)
        VScroll_BzGarda->setValue(0);  // its change shows the row
    else
        ShowGuardBaseRow();
}

void frmC_CfgPG::StartEdit() {
    if (mode_ == ModeEdit || InArh || !canWrite()) return;
    const int answer =
        Host().messageBox(QStringLiteral("ATENTIE - Sigur doriti sa modificati configuratia ?") + kCr + kCr +
                              QStringLiteral("O configurare incorecta poate duce la pierderi de date !!!"),
                          kTitle, 276);
    if (answer != corvalt::host::IDYES) {
        Host().messageBox(QStringLiteral("Ati renuntat la modificarea configuratiei ..."), kTitle, 64);
        return;
    }
    EnableControls(true);
    mode_ = ModeEdit;
    resetGuardViewer();
    RefreshColors();
    editSet();
}

void frmC_CfgPG::CancelEdit() {
    // Leaving edit mode first, so that the field being left is not checked for nothing.
    mode_ = ModeView;
    ck_ForFocus->setFocus();
    GetValues();
    EnableControls(false);
    resetGuardViewer();
    RefreshColors();
    viewSet();
}

bool frmC_CfgPG::ValCfgPG() {
    if (mode_ != ModeEdit) return false;
    Host().statusText(QStringLiteral("Asteptati... Se actualizeaza date"));
    wfZorvexInterface::SetBusy(true);
    // The pending check of the field being left.
    if (auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
        if (box->window() == this) validateBox(box);
    if (comboCode(QStringLiteral("DBcb_CuOreGarda")) > 0)
        BuildGuardBase();
    else
        static_cast<QLineEdit*>(control(QStringLiteral("DBtx_BzGarda")))->clear();

    // The configuration values change for good only once the rows are stored.
    const cfgpg::Snapshot snapshot = cfgpg::Snapshot::Take();
    const cfgpg::Before before = cfgpg::Before::Current();
    if (!SetValues()) {
        snapshot.Restore();
        wfZorvexInterface::SetBusy(false);
        return false;
    }
    const QString ext = ModSQLs::UpdCfgParamCalcul();
    const QString fb = ext.isEmpty() ? QString() : ModSQLs::UpdCfgFB();
    QString error;
    bool stored = false;
    if (!ext.isEmpty() && !fb.isEmpty()) {
        QStringList statements{ext, fb};
        statements
            << QStringLiteral("UPDATE ") +
                   (InArh ? QStringLiteral("ArhCFGCorvalt") : QStringLiteral("CFGCorvalt")) +
                   QStringLiteral(" SET CodVarnek=") +
                   Value(GCf_CodVarnek.isNumeric() ? GCf_CodVarnek.toDouble() : 0.0).toInvariantString() +
                   QStringLiteral(" WHERE CodNod=%1 AND AnDeLucru=%2 AND LunaDeLucru=%3")
                       .arg(CCod_Unit)
                       .arg(GCf_A_s)
                       .arg(GCf_L_s);
        statements << cfgpg::ClearStatements(before);
        stored = ModSQLs::ExecuteInTransaction(*DBConn, statements, &error);
        if (!stored) {
            const QString number = error.section(QStringLiteral(" - "), 0, 0);
            const QString description = error.section(QStringLiteral(" - "), 1);
            Host().logError(QStringLiteral("Eroare ValCfgPG"), number + QLatin1Char(',') + description);
            wfZorvexInterface::SetBusy(false);
            Host().messageBox(QStringLiteral("Eroare la actualizarea parametrilor generali !!!") + kCr + kCr +
                                  number + QStringLiteral(" - ") + description,
                              kTitle, 16);
        }
    }
    if (!stored) {
        // A builder that failed has shown its own message; nothing was written.
        snapshot.Restore();
        wfZorvexInterface::SetBusy(false);
        return false;
    }
    // The field being left was checked before the save.
    mode_ = ModeView;
    ck_ForFocus->setFocus();
    EnableControls(false);
    resetGuardViewer();
    RefreshColors();
    viewSet();
    wfZorvexInterface::SetBusy(false);
    Host().statusText(QStringLiteral("Actualizarea datelor finalizata"));
    Host().messageBox(QStringLiteral("Se recomanda recalcularea salariilor..."), kTitle, 64);
    return true;
}

// ---- rules while the clerk works ----

void frmC_CfgPG::onClick(const QString& name) {
    if (name == QLatin1String("DBck_CuVRSp")) {
        // Also while loading.
        auto* ck = static_cast<QCheckBox*>(control(name));
        enable(QStringLiteral("DBtx_VRSp"), ck->isChecked() && ck->isEnabled());
        return;
    }
    if (!loaded_) return;
    const bool ticked = on(name);
    if (name == QLatin1String("DBck_CuOreSupli")) {
        for (const char* d : {"DBcb_BzOreSup", "DBck_TipKOreSup", "DBcb_NrOreSup"})
            enable(QLatin1String(d), ticked);
        const int k = static_cast<QComboBox*>(control(QStringLiteral("DBcb_NrOreSup")))->currentIndex();
        for (int i = 0; i < 3; ++i) enable(QStringLiteral("DBtx_PrOreSup%1").arg(i), ticked && i <= k);
        return;
    }
    if (name == QLatin1String("DBck_CuPremSpec")) {
        enable(QStringLiteral("DBtx_LimPremSpec"), ticked);
        static_cast<QLineEdit*>(control(QStringLiteral("DBtx_LimPremSpec")))
            ->setText(ticked ? cfgpg::ValueText(GCf_LimPremSpec) : QStringLiteral("0"));
        return;
    }
    if (name == QLatin1String("DBck_CuTicMasa")) {
        for (const char* d :
             {"DBcb_DauTicMasa", "DBcb_LimTicMasa", "DBcb_RotTicMasa", "DBcb_TichMasaContrib"})
            enable(QLatin1String(d), ticked);
        enable(QStringLiteral("DBtx_NrTicMasa"), ticked && comboCode(QStringLiteral("DBcb_LimTicMasa")) != 0);
        return;
    }
    const QString st = stem(name);
    if (st == QLatin1String("DBck_CuAdaos") || st == QLatin1String("DBck_CuDimin") ||
        st == QLatin1String("DBck_CuPenal")) {
        enable(st + QLatin1Char('1'), on(st + QLatin1Char('0')));
        return;
    }
    if (name == QLatin1String("DBck_CuFBUnit0") || name == QLatin1String("DBck_CuFBAsig0")) {
        // Rows 16 and 17 show the payers of row 0.
        for (const char* row : {"16", "17"})
            static_cast<QCheckBox*>(control(st + QLatin1String(row)))->setChecked(ticked);
        return;
    }
    const auto it = clickDependents().find(name);
    if (it == clickDependents().end()) return;
    for (const QString& d : it.value()) enable(d, ticked);
}

void frmC_CfgPG::onChange(const QString& name) {
    auto* box = static_cast<QComboBox*>(control(name));
    // The handlers of the derived flags log at any time; the flags themselves are
    // set by the save, so that a dropped edit leaves the configuration as it was.
    if (name == QLatin1String("DBcb_Bz75") || name == QLatin1String("DBcb_BzTM") ||
        name == QLatin1String("DBcb_BzZIB") || name == QLatin1String("DBcb_BzOreReduse")) {
        const bool granted = box->currentIndex() > 0;
        const int flag = name == QLatin1String("DBcb_BzZIB")         ? (granted && GCf_2023 != 0)
                         : name == QLatin1String("DBcb_BzOreReduse") ? granted
                                                                     : (granted && GCf_L19 == 1);
        Host().logDebug(name + QStringLiteral("_Change"), QString::number(flag));
        return;
    }
    if (name == QLatin1String("DBcb_CuOreGreva")) {
        Host().logDebug(QStringLiteral("DBcb_CuOreGreva_Change in"), GCf_CuOreGreva.toText());
        Host().logDebug(QStringLiteral("DBcb_CuOreGreva.ListIndex in"), QString::number(box->currentIndex()));
        Host().logDebug(QStringLiteral("DBcb_CuOreGreva_Change out"),
                        QString::number(box->currentIndex() == 1));
        return;
    }
    if (!loaded_) return;
    if (name == QLatin1String("DBcb_CuDeleg")) {
        enable(QStringLiteral("DBcb_BzDeleg"), box->currentIndex() > 0);
    } else if (name == QLatin1String("DBcb_NrOreSup")) {
        const int k = box->currentIndex();
        for (int i = 0; i < 3; ++i) {
            QWidget* w = control(QStringLiteral("DBtx_PrOreSup%1").arg(i));
            w->setVisible(i <= k);
            labels_.value(QStringLiteral("DBtx_PrOreSup%1").arg(i))->setVisible(i <= k);
            if (i <= k) w->setEnabled(true);
        }
    } else if (name == QLatin1String("DBcb_LimTicMasa")) {
        auto* nr = static_cast<QLineEdit*>(control(QStringLiteral("DBtx_NrTicMasa")));
        const int code = comboCode(name);
        const bool fixed = code == 2 || code == 3;
        nr->setEnabled(fixed);
        nr->setText(QString::number(fixed ? GCf_NrTicMasa : GCf_ZiNorm));
    } else if (name == QLatin1String("DBcb_CuOreGarda")) {
        const int code = comboCode(name);
        enable(QStringLiteral("DBcb_CuExcGarda"), code != 0);
        enable(QStringLiteral("DBtx_PrGarda0"), code != 0);
        enable(QStringLiteral("DBtx_PrGarda1"), code == 2);
        static_cast<QLineEdit*>(control(QStringLiteral("DBtx_PrGarda0")))
            ->setText(code != 0 ? cfgpg::ValueText(GCf_PrGarda) : QStringLiteral("100"));
    } else if (name == QLatin1String("DBcb_BzGarda0")) {
        auto* text = static_cast<QLineEdit*>(control(QStringLiteral("DBtx_BzGarda")));
        const int choice = comboCode(name);
        text->setText(cfgpg::ApplyBaseChoice(text->text(), choice));
        if (choice <= 1) {
            ShowGuardBaseRow();
            for (QWidget* w :
                 std::initializer_list<QWidget*>{lb_SalPlus, lb_SuPr[0], lb_SuPr[1], lb_NrSbz, DBck_SBzAct,
                                                 DBtx_Sbz, DBck_Su, DBck_Pr, VScroll_BzGarda})
                w->setVisible(false);
        } else if (choice == 2) {
            for (QWidget* w :
                 std::initializer_list<QWidget*>{lb_SalPlus, lb_SuPr[0], lb_SuPr[1], lb_NrSbz, DBck_SBzAct,
                                                 DBtx_Sbz, DBck_Su, DBck_Pr, VScroll_BzGarda})
                w->setVisible(true);
        }
    } else if (name == QLatin1String("DBcb_BzGarda1")) {
        auto* text = static_cast<QLineEdit*>(control(QStringLiteral("DBtx_BzGarda")));
        text->setText(cfgpg::ApplyDivisorChoice(text->text(), comboCode(name)));
        ShowGuardBaseRow();
    }
}

bool frmC_CfgPG::validateBox(QLineEdit* box) {
    const QString name = box->objectName();
    const double n = cfgpg::LeadingNumber(box->text());
    if (name == QLatin1String("DBtx_SumRotSBz")) {
        if (!on(QStringLiteral("DBck_RotSBz")))
            box->setText(QStringLiteral("0"));
        else
            box->setText(n <= 0 ? QStringLiteral("1") : cfgpg::NumberText(n));
    } else if (name == QLatin1String("DBtx_RotDed")) {
        box->setText(n == 0 ? QStringLiteral("1") : cfgpg::NumberText(n));
    } else if (name == QLatin1String("DBtx_VRSp") || name == QLatin1String("DBtx_NrTicMasa")) {
        box->setText(cfgpg::NumberText(n));
    } else if (name == QLatin1String("DBtx_Vacant")) {
        return vacantCheck(box);
    }
    return true;
}

bool frmC_CfgPG::vacantCheck(QLineEdit* box) {
    const qint64 v = std::llround(cfgpg::LeadingNumber(box->text()));
    const qint64 stored = offValue(GCf_Vacant) ? 0 : std::llround(GCf_Vacant.toDouble());
    QString refusal;
    if (v < 99000) {
        refusal = QStringLiteral("Marcile pentru posturi vacante trebuie sa fie >99000 ...");
    } else {
        try {
            auto rs =
                DBConn->Execute(QStringLiteral("SELECT COALESCE(Max(Marca),0) AS MaxMarca FROM pPerson WHERE "
                                               "Cod_Unit=%1 AND Marca<=%2")
                                    .arg(CCod_Unit)
                                    .arg(stored));
            const qint64 highest = rs && !rs->Eof() ? rs->Fields()->Item(0)->Value().toInt32() : 0;
            rs = DBConn->Execute(
                QStringLiteral("SELECT COUNT(*) AS CntMarca FROM pPerson WHERE Cod_Unit=%1 AND "
                               "Marca>%2 AND Marca<=%3")
                    .arg(CCod_Unit)
                    .arg(stored)
                    .arg(v));
            const qint64 between = rs && !rs->Eof() ? rs->Fields()->Item(0)->Value().toInt32() : 0;
            if (v < highest)
                refusal =
                    QStringLiteral("Exista deja marci > ") + QString::number(v + 1) + QStringLiteral(" ...");
            else if (between >= 1)
                refusal = QStringLiteral("Exista deja marci vacante <=") + QString::number(v) +
                          QStringLiteral(" ...");
        } catch (const corvalt::Error& e) {
            Host().logError(QStringLiteral("frmC_CfgPG::DBtx_Vacant_Validate"),
                            QString::number(e.number()) + QStringLiteral(" - ") + e.description());
            Host().messageBox(QString::number(e.number()) + QStringLiteral(" - ") + e.description(), kTitle,
                              16);
            box->setText(cfgpg::ValueText(GCf_Vacant));
            return false;
        }
    }
    if (refusal.isEmpty()) {
        box->setText(QString::number(v));
        return true;
    }
    Host().messageBox(
        refusal + kCr + kCr + QStringLiteral("Marca de la care posturile sunt vacante nu se modifica ..."),
        kTitle, 48);
    box->setText(cfgpg::ValueText(GCf_Vacant));
    return false;
}

// ---- guard-duty base ----

void frmC_CfgPG::ShowGuardBaseChoice(int index) {
    const int choice = cfgpg::GuardBaseChoice(GCf_BzGarda.toText(), index);
    auto* box = static_cast<QComboBox*>(
        control(index == 0 ? QStringLiteral("DBcb_BzGarda0") : QStringLiteral("DBcb_BzGarda1")));
    box->setCurrentIndex(box->findData(choice));
    if (index == 0) lb_SalPlus->setVisible(choice == 2);
}

void frmC_CfgPG::ShowGuardBaseRow() {
    const int p = VScroll_BzGarda->value();
    lb_NrSbz->setText(QString::number(p + 1));
    lb_NrSbz->repaint();
    const QString text = static_cast<QLineEdit*>(control(QStringLiteral("DBtx_BzGarda")))->text();
    const bool bonus = cfgpg::RowIsBonus(p);
    const int slot = cfgpg::RowSlot(p);
    const ValueMatrix& table = bonus ? GCf_Sp : GCf_SBz;
    const bool present = table.cols() > slot && table.rows() > 3;
    const bool active = present && !offValue(table(0, slot)) && table(0, slot).toDouble() > 0;
    guardBusy_ = true;
    DBck_SBzAct->setChecked(active);
    if (active) {
        DBtx_Sbz->setText(table(bonus ? 2 : 1, slot).toText().trimmed());
        const bool pr = !bonus && cfgpg::HasTerm(text, cfgpg::PercentTerm(p).mid(1));
        DBck_Pr->setChecked(pr);
        DBck_Su->setChecked(!pr && cfgpg::HasTerm(text, cfgpg::AmountTerm(p).mid(1)));
        DBck_Su->setEnabled(mode_ == ModeEdit);
        DBck_Pr->setEnabled(mode_ == ModeEdit && !bonus);
    } else {
        DBtx_Sbz->clear();
        DBck_Su->setChecked(false);
        DBck_Pr->setChecked(false);
        DBck_Su->setEnabled(false);
        DBck_Pr->setEnabled(false);
    }
    guardBusy_ = false;
}

void frmC_CfgPG::onGuardTick(bool amount) {
    if (!loaded_ || guardBusy_ || mode_ != ModeEdit) return;
    auto* text = static_cast<QLineEdit*>(control(QStringLiteral("DBtx_BzGarda")));
    const int p = VScroll_BzGarda->value();
    QCheckBox* self = amount ? DBck_Su : DBck_Pr;
    QCheckBox* other = amount ? DBck_Pr : DBck_Su;
    const bool ticked = self->isChecked();
    text->setText(amount ? cfgpg::TickAmount(text->text(), p, ticked)
                         : cfgpg::TickPercent(text->text(), p, ticked));
    if (ticked && other->isChecked()) {
        // The two boxes exclude each other; the text has already dropped the other term.
        guardBusy_ = true;
        other->setChecked(false);
        guardBusy_ = false;
    }
}

void frmC_CfgPG::BuildGuardBase() {
    cfgpg::GuardSlots usable;
    for (int i = 0; i < 30; ++i) {
        if (GCf_SBz.rows() > 3 && GCf_SBz.cols() > i) {
            usable.componentActive[size_t(i)] = GCf_SBz(0, i).toDouble() > 0;
            usable.componentPercent[size_t(i)] = GCf_SBz(3, i).toDouble() > 0;
        }
        if (GCf_Sp.rows() > 0 && GCf_Sp.cols() > i)
            usable.bonusActive[size_t(i)] = GCf_Sp(0, i).toDouble() > 0;
    }
    auto* text = static_cast<QLineEdit*>(control(QStringLiteral("DBtx_BzGarda")));
    text->setText(
        cfgpg::BuildGuardBase(text->text(), comboCode(QStringLiteral("DBcb_CuOreGarda")) != 0, usable));
}

// ---- focus and keys ----

bool frmC_CfgPG::eventFilter(QObject* watched, QEvent* event) {
    auto* w = qobject_cast<QWidget*>(watched);
    if (w && w->window() == this && !w->objectName().isEmpty()) {
        const QString name = w->objectName();
        switch (event->type()) {
            case QEvent::KeyPress:
                if (qobject_cast<QLineEdit*>(w) && noPointNoMinus().contains(name)) {
                    const QString t = static_cast<QKeyEvent*>(event)->text();
                    if (t == QLatin1String(".") || t == QLatin1String("-")) return true;
                }
                break;
            case QEvent::FocusIn:
                if (highlighted().contains(stem(name)) || highlighted().contains(name)) {
                    QPalette pal = w->palette();
                    pal.setColor(QPalette::Window, QApplication::palette().color(QPalette::Highlight));
                    w->setPalette(pal);
                    w->setAutoFillBackground(true);
                    if (name == QLatin1String("DBck_Bo17ScImp"))
                        Host().logDebug(QStringLiteral("gotfocus"), QString());
                } else if (qobject_cast<QLineEdit*>(w) && selectedOnFocus().contains(stem(name))) {
                    static_cast<QLineEdit*>(w)->selectAll();
                }
                break;
            case QEvent::FocusOut:
                if (highlighted().contains(stem(name)) || highlighted().contains(name)) {
                    QPalette pal = w->palette();
                    pal.setColor(QPalette::Window, palette().color(QPalette::Window));
                    w->setPalette(pal);
                    if (name == QLatin1String("DBck_Bo17ScImp"))
                        Host().logDebug(QStringLiteral("lostfocus"), QString());
                } else if (auto* box = qobject_cast<QLineEdit*>(w);
                           box && loaded_ && mode_ == ModeEdit && controls_.contains(name)) {
                    validateBox(box);
                }
                break;
            default:
                break;
        }
    }
    return wfForm::eventFilter(watched, event);
}

}  // namespace setup

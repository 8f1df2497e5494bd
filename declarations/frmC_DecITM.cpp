#include "declarations/frmC_DecITM.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFrame>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QVBoxLayout>

#include <vector>

#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include "controls/text/TextDate.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/DBSavepoint.h"
#include "data/DBStatement.h"
#include "declarations/DecITMControls.h"
#include "declarations/EmployerCodeBox.h"
#include "declarations/frmC_LsDeclITM.h"
#include "declarations/modDecITM.h"
#include "platform/host/Logger.h"
#include "platform/host/ZorvexWorkSpace.h"
#include "platform/value/Error.h"
#include "shell/AccountBox.h"
#include "shell/BoxTexts.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/MonthDoor.h"
#include "shell/OthersUtils.h"
#include "shell/modApp.h"
#include "shell/modDeclaratii.h"
#include "shell/modGenerals.h"
#include "shell/Session.h"
#include "shell/wfActions.h"
#include "shell/wfMainForm.h"
#include "shell/wfZorvexInterface.h"
#include "staff/PersonalCode.h"

namespace corvalt::declarations {

using corvalt::Value;

namespace {

const QString kComplete = QStringLiteral("Va rugam sa completati ...");
const QString kCorrect = QStringLiteral("Va rugam sa corectati ...");

using DecITMControls::Control;
using DecITMControls::Kind;
using DecITMControls::Panel;
using DecITMControls::isLiquidatorField;
using DecITMControls::panelOf;
using DecITMControls::kControls;
using DecITMControls::kPrefixes;
using DecITMControls::kRates;
using DecITMControls::kSuffixes;

bool optionalText(const QString& column) {
    static const QStringList names = {QStringLiteral("Bl"),  QStringLiteral("Sc"),   QStringLiteral("Ap"),
                                      QStringLiteral("CP"),  QStringLiteral("Tel"),  QStringLiteral("eMail"),
                                      QStringLiteral("BlL"), QStringLiteral("ScL"),  QStringLiteral("ApL"),
                                      QStringLiteral("CPL"), QStringLiteral("TelL"), QStringLiteral("eMailL")};
    return names.contains(column);
}

QString textOf(const Value& v) {
    return v.isNull() || v.isEmpty() ? QString() : v.toText();
}

// A number of the record as a box shows it: "12345", "12.5", "0" for none.
QString numberText(const Value& v) {
    if (v.isNull() || v.isEmpty()) return QStringLiteral("0");
    try {
        return v.toCurrency().toString();
    } catch (const corvalt::Error&) {
        return QStringLiteral("0");
    }
}

// The number a box holds, as the statement carries it; raises 13 naming the field
// for a text that is not a number, before any statement runs. Empty is 0.
QString boxNumber(const QString& text, const QString& field) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return QStringLiteral("0");
    static const QRegularExpression number(QStringLiteral("^-?\\d{1,15}([.,]\\d{1,4})?$"));
    if (!number.match(t).hasMatch())
        throw corvalt::Error(13, QStringLiteral("Ofrm_DecITM"),
                             QStringLiteral("Valoare nenumerica in campul ") + field + QStringLiteral(": ") + t);
    return corvalt::Currency::parse(t).toString();
}

// The number of a box for a check; a text that is not a number reads as NaN.
double numberOf(const QString& text) {
    bool ok = false;
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    if (t.isEmpty()) return 0;
    const double d = t.toDouble(&ok);
    return ok ? d : std::numeric_limits<double>::quiet_NaN();
}

int32_t comboCode(QWidget* w) {
    auto* c = qobject_cast<fernholt::DBComboBox*>(w);
    const Value id = c ? c->ID() : Value();
    if (id.isNull() || id.isEmpty()) return -1;
    return int32_t(id.toText().toInt());
}

}  // namespace

frmC_DecITM::frmC_DecITM(QWidget* parent) : wfForm(parent) {
    setObjectName(QStringLiteral("frmC_DecITM"));
    setWindowTitle(QStringLiteral("Declaratie ITM"));
    buildControls();
}

frmC_DecITM::~frmC_DecITM() {
    if (modDecITM::frm_DecITM == this) modDecITM::frm_DecITM = nullptr;
    Host().logDebug(QStringLiteral("frm_DecITM::Form_Terminate"));
}

void frmC_DecITM::buildControls() {
    auto* body = new QVBoxLayout(this);
    lb_LunAn = new QLabel(this);
    lb_LunAn->setObjectName(QStringLiteral("lb_LunAn"));
    body->addWidget(lb_LunAn);
    tabDecl = new QTabBar(this);
    tabDecl->setObjectName(QStringLiteral("tabDecl"));
    tabDecl->addTab(QStringLiteral("Date principale"));
    tabDecl->addTab(QStringLiteral("Lichidator"));
    body->addWidget(tabDecl);
    // The panels draw their own background, so that the identification keeps its
    // colour while the liquidator is edited.
    pct_Unit = new QFrame(this);
    pct_Unit->setObjectName(QStringLiteral("pct_Unit"));
    pct_Decl = new QFrame(this);
    pct_Decl->setObjectName(QStringLiteral("pct_Decl"));
    pct_Lich = new QFrame(this);
    pct_Lich->setObjectName(QStringLiteral("pct_Lich"));
    QWidget* panels[] = {pct_Unit, pct_Decl, pct_Lich};
    for (QWidget* p : panels) p->setAutoFillBackground(true);
    QGridLayout* grids[3];
    for (int i = 0; i < 3; ++i) {
        grids[i] = new QGridLayout(panels[i]);
        controls_.insert(panels[i]->objectName(), panels[i]);
        body->addWidget(panels[i]);
    }
    DecITMControls::BuildPanelControls(this, panels, grids, controls_);
    ck_ForFocus = new QCheckBox(this);
    ck_ForFocus->setObjectName(QStringLiteral("ck_ForFocus"));
    Bt_Liste = new QPushButton(QStringLiteral("Bt_&Liste"), this);
    Bt_Liste->setObjectName(QStringLiteral("Bt_Liste"));
    Bt_Export = new QPushButton(QStringLiteral("Bt_&Export"), this);
    Bt_Export->setObjectName(QStringLiteral("Bt_Export"));
    for (QPushButton* b : {Bt_Liste, Bt_Export}) {
        b->setMaximumHeight(0);
        b->setFocusPolicy(Qt::NoFocus);
    }
    connect(Bt_Liste, &QPushButton::clicked, this, [this] { Lst_DecITM(); });
    connect(Bt_Export, &QPushButton::clicked, this, [this] { Exp_DecITM(); });
    pct_Lich->hide();
    connect(tabDecl, &QTabBar::currentChanged, this, [this](int i) { tabClicked(i); });
    connect(qobject_cast<fernholt::DBCheckBox*>(control(QStringLiteral("DBck_Falim"))), &fernholt::DBCheckBox::Click,
            this, [this] { falimClicked(); });
    connect(qobject_cast<fernholt::DBComboBox*>(control(QStringLiteral("DBcb_TipUnit"))),
            &fernholt::DBComboBox::Change, this, [this] { prefixChanged(); });
    if (auto* sect = qobject_cast<fernholt::DBTextBox*>(control(QStringLiteral("DBtx_SectLich"))))
        if (QWidget* editor = sect->getTextBox()) editor->setProperty("itmSectLich", true);
}

QString frmC_DecITM::text(const QString& box) const {
    QWidget* w = control(box);
    if (auto* t = qobject_cast<fernholt::DBTextBox*>(w)) return t->Text();
    return QString();
}

void frmC_DecITM::setText(const QString& box, const QString& t) {
    if (auto* b = qobject_cast<fernholt::DBTextBox*>(control(box))) b->setText(t);
}

bool frmC_DecITM::Init() {
    try {
        if (!modDeclaratii::GetRstDateUnit()) {
            modDecITM::frm_DecITM = nullptr;
            return false;
        }
        try {
            record_ = modDecITM::OpenRecord();
        } catch (const corvalt::Error& e) {
            Host().logError(QStringLiteral("Eroare la initializarea machetei Ofrm_DecITM::FormInit()"),
                            e.numberAndDescription());
            wfCommon::MsgBoxEx(QStringLiteral("Eroare la initializarea machetei Ofrm_DecITM::FormInit()"),
                               e.numberAndDescription(), 16, kTitle, 0);
            modDecITM::frm_DecITM = nullptr;
            return false;
        }
        return modDecITM::SolveRecXITM(InArh ? QStringLiteral("Arh") : QString());
    } catch (const corvalt::Error& e) {
        modGenerals::ErrBox(QStringLiteral("frmC_DecITM::Init()"), QString(), false, e);
        return false;
    }
}

void frmC_DecITM::FormLoad() {
    loading_ = true;
    setActionSet(false);
    lb_LunAn->setText(modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")) +
                      (InArh ? QStringLiteral(" (A)") : QString()));
    setWindowTitle(QStringLiteral("Declaratie ITM - ") + textOf(GCf_DenUnit));
    // The December 2005 fields only up to January 2006.
    const bool dec2005 = int32_t(GCf_A_s) * 12 + GCf_L_s <= 24073;
    for (const char* n : {"DBtx_ComDatIni", "DBtx_ComAchIni", "Lb_Dec2005", "lb_ComDatIni", "lb_ComAchIni"})
        if (QWidget* w = control(QLatin1String(n))) w->setVisible(dec2005);
    FormInit();
    // Without the month's row the window is not shown (its opener drops it).
    if (!record_) return;
    TellHostActive();
    wfZorvexInterface::SetItemState(aCod(), 1);
    mode_ = 0;
    lockFields();
    applyColours();
    CommonObjPropHnd::CenterForm(this);
    loading_ = false;
    loaded_ = true;
    FinishLoad(QStringLiteral("Incarcarea machetei parametrilor lunari finalizata..."));
}

void frmC_DecITM::FormInit() {
    try {
        auto unit = modDeclaratii::GetRstDateUnit();
        record_ = unit ? modDecITM::OpenRecord() : nullptr;
        if (!unit || !record_ || record_->IsEmpty()) {
            record_.reset();
            modDecITM::frm_DecITM = nullptr;
            return;
        }
        record_->setCacheUpdate(true);
        // The 13-digit codes are held as doubles in memory: a field of a whole-number
        // type takes only 32-bit values.
        for (const char* code : {"CF", "CNPA", "CFL"})
            record_->Fields()->Item(Value(QLatin1String(code)))->setDataType(stravon::adDouble);
        record_->MoveFirst();
        const QString counties = OthersUtils::GetStrJudete();
        const std::pair<const char*, QString> lists[] = {{"DBcb_TipUnit", kPrefixes},
                                                         {"DBcb_SufUnit", kSuffixes},
                                                         {"DBcb_JudUnit", counties},
                                                         {"DBcb_PrITM", kRates},
                                                         {"DBcb_JudLich", counties}};
        for (const auto& [name, items] : lists) {
            auto* c = qobject_cast<fernholt::DBComboBox*>(control(QLatin1String(name)));
            c->setListItems(items);
            c->setListIndex(0);
        }
        qobject_cast<fernholt::DBComboBox*>(control(QStringLiteral("DBcb_PrITM")))->setAlignment(1);
        showRecord();
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la initializarea machetei Ofrm_DecITM::FormInit()"),
                        e.numberAndDescription());
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la initializarea machetei Ofrm_DecITM::FormInit()"),
                           e.numberAndDescription(), 16, kTitle, 0);
        record_.reset();
        modDecITM::frm_DecITM = nullptr;
    }
}

void frmC_DecITM::setRecordNumber(const QString& column, const QString& literal) {
    setRecordValue(column, Value(literal.toDouble()));
}

Value frmC_DecITM::recordValue(const QString& column) const {
    return record_->Fields()->Item(Value(column))->Value();
}

void frmC_DecITM::setRecordValue(const QString& column, const Value& v) {
    record_->Fields()->Item(Value(column))->setValue(v);
}

void frmC_DecITM::showRecord() {
    if (!record_ || record_->IsEmpty()) return;
    const bool loadedBefore = loaded_;
    loaded_ = false;  // the change handlers wait for the record to be shown
    const bool natural = GCf_PersFiz.isNumeric() && GCf_PersFiz.toDouble() != 0;
    const bool jan2006 = int32_t(GCf_A_s) * 12 + GCf_L_s == 24073;
    for (const Control& c : kControls) {
        if (panelOf(c) == Panel::Lich || c.kind == Kind::Label) continue;
        QString column = QLatin1String(c.column);
        if (column == QLatin1String("CF") && natural) column = QStringLiteral("CNPA");
        QWidget* w = control(QLatin1String(c.name));
        const Value v = recordValue(column);
        if (c.kind == Kind::Text) {
            if (column == QLatin1String("ComDatIni") || column == QLatin1String("ComAchIni"))
                setText(QLatin1String(c.name), jan2006 ? numberText(v) : QStringLiteral("0"));
            else if (column == QLatin1String("CNPA"))
                setText(QLatin1String(c.name), EmployerCnpText(numberText(v)));
            else if (column == QLatin1String("CF"))
                setText(QLatin1String(c.name), numberText(v));
            else
                setText(QLatin1String(c.name), c.number ? numberText(v) : textOf(v));
        } else if (c.kind == Kind::Combo) {
            auto* combo = qobject_cast<fernholt::DBComboBox*>(w);
            QString code = numberText(v);
            if (column == QLatin1String("CodJud")) code = code.rightJustified(2, QLatin1Char('0'));
            if (column == QLatin1String("CodProc") && code == QLatin1String("-1"))
                combo->setID(Value::null());
            else
                combo->setID(Value(code));
        } else if (c.kind == Kind::Check) {
            qobject_cast<fernholt::DBCheckBox*>(w)->setValue(numberText(v).toDouble() != 0 ? 1 : 0);
        }
    }
    auto* falim = qobject_cast<fernholt::DBCheckBox*>(control(QStringLiteral("DBck_Falim")));
    falim->setValue(numberText(recordValue(QStringLiteral("Falim"))).toDouble() > 0 ? 1 : 0);
    fillLiquidator(numberText(recordValue(QStringLiteral("Falim"))).toDouble() > 0);
    EmployerCodeShown(control(QStringLiteral("DBtx_CF")));
    loaded_ = loadedBefore;
}

void frmC_DecITM::fillLiquidator(bool fromRecord) {
    for (const Control& c : kControls) {
        if (!isLiquidatorField(c)) continue;
        const QString column = QLatin1String(c.column);
        QWidget* w = control(QLatin1String(c.name));
        const Value v = fromRecord ? recordValue(column) : Value();
        if (c.kind == Kind::Date) {
            auto* d = qobject_cast<zenthor::TextDate*>(w);
            if (!fromRecord || v.isNull() || v.isEmpty() || textOf(v).trimmed().isEmpty()) {
                d->setCDateYMD(QStringLiteral("0000-00-00"));
            } else {
                int y = 0, m = 0, day = 0;
                v.toDate().ymd(y, m, day);
                d->setCDateYMD(QStringLiteral("%1-%2-%3")
                                   .arg(y, 4, 10, QLatin1Char('0'))
                                   .arg(m, 2, 10, QLatin1Char('0'))
                                   .arg(day, 2, 10, QLatin1Char('0')));
            }
        } else if (c.kind == Kind::Combo) {
            qobject_cast<fernholt::DBComboBox*>(w)->setID(
                Value(fromRecord ? numberText(v).rightJustified(2, QLatin1Char('0')) : QStringLiteral("00")));
        } else if (c.kind == Kind::Text) {
            setText(QLatin1String(c.name), c.number ? (fromRecord ? numberText(v) : QStringLiteral("0"))
                                                    : (fromRecord ? textOf(v) : QString()));
        }
    }
}

void frmC_DecITM::setActionSet(bool edit) {
    wfActions* a = Actions();
    a->DisableEvents = true;
    a->Clear();
    a->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    if (edit) {
        a->Append(QStringLiteral("actValidez"), 120, QStringLiteral("Validez"), false, true, true);
        a->Append(QStringLiteral("actRenunt"), 121, QStringLiteral("Renunt"), false, true, true);
    } else {
        a->Append(QStringLiteral("actModific"), 117, QStringLiteral("Modific"), false, true, true);
        a->Append(QStringLiteral("actPreluare"), 120, QStringLiteral("Preluare"), false, true, true);
        a->Append(QStringLiteral("actCancel"), 121, QStringLiteral("Iesire"), false, true, true);
        a->Append(QStringLiteral("actList"), 124, QStringLiteral("&Listare"), false, true, true);
        a->Append(QStringLiteral("actExport"), 125, QStringLiteral("Export"), false, true, true);
    }
    a->DisableEvents = false;
    a->show();
}

void frmC_DecITM::Actions_OnExecute(wfAction* action) {
    const QString& name = action->Name();
    if (name == QLatin1String("actModific")) {
        setEditMode(true);
    } else if (name == QLatin1String("actPreluare")) {
        PrelITM();
    } else if (name == QLatin1String("actList")) {
        Lst_DecITM();
    } else if (name == QLatin1String("actExport")) {
        Exp_DecITM();
    } else if (name == QLatin1String("actValidez")) {
        ValDeclITM();
    } else if (name == QLatin1String("actRenunt")) {
        showRecord();
        leaveEdit();
    } else {
        wfForm::Actions_OnExecute(action);
        return;
    }
    if (isVisible()) {
        raise();
        activateWindow();
    }
}

void frmC_DecITM::lockFields() {
    for (const Control& c : kControls)
        if (c.kind != Kind::Label) control(QLatin1String(c.name))->setEnabled(false);
    tabDecl->setEnabled(true);
}

void frmC_DecITM::setEditMode(bool edit) {
    if (!edit) return;
    mode_ = 2;
    applyColours();
    const bool first = tabDecl->currentIndex() == 0;
    for (const Control& c : kControls) {
        if (c.kind == Kind::Label) continue;
        const QString name = QLatin1String(c.name);
        bool on = false;
        if (first)
            on = panelOf(c) != Panel::Lich && name != QLatin1String("DBtx_ComDatIni") &&
                 name != QLatin1String("DBtx_ComAchIni") &&
                 (name != QLatin1String("DBcb_SufUnit") || comboCode(control(QStringLiteral("DBcb_TipUnit"))) == 1);
        else if (name == QLatin1String("DBck_Falim"))
            on = true;
        else if (isLiquidatorField(c))
            on = qobject_cast<fernholt::DBCheckBox*>(control(QStringLiteral("DBck_Falim")))->Value() == 1;
        control(name)->setEnabled(on);
    }
    tabDecl->setEnabled(false);
    setActionSet(true);
}

void frmC_DecITM::leaveEdit() {
    ck_ForFocus->setEnabled(true);
    ck_ForFocus->setFocus();
    lockFields();
    mode_ = 0;
    applyColours();
    setActionSet(false);
    ck_ForFocus->setEnabled(false);
}

void frmC_DecITM::applyColours() {
    // The identification keeps its colour while the liquidator is edited.
    if (loading_ || tabDecl->currentIndex() == 0) {
        modDeclaratii::SetBkColor(this, mode_);
    } else {
        modDeclaratii::SetBkColor(pct_Lich, mode_);
        modDeclaratii::SetBkColor(pct_Decl, mode_);
        QPalette p = palette();
        p.setColor(QPalette::Window, modGenerals::RowQColor(mode_));
        setPalette(p);
    }
}

void frmC_DecITM::tabClicked(int index) {
    Host().logDebug(QStringLiteral("Ofrm_DecITM::tabDecl_Click(%1)").arg(index));
    pct_Decl->setVisible(index == 0);
    pct_Lich->setVisible(index == 1);
}

void frmC_DecITM::falimClicked() {
    if (!loaded_) return;
    auto* falim = qobject_cast<fernholt::DBCheckBox*>(control(QStringLiteral("DBck_Falim")));
    const bool ticked = falim->Value() == 1;
    const bool wasLoaded = loaded_;
    loaded_ = false;
    fillLiquidator(ticked);
    loaded_ = wasLoaded;
    const bool editable = ticked && mode_ == 2 && falim->isEnabled();
    for (const Control& c : kControls)
        if (isLiquidatorField(c)) control(QLatin1String(c.name))->setEnabled(editable);
}

void frmC_DecITM::prefixChanged() {
    if (!loaded_) return;
    auto* prefix = control(QStringLiteral("DBcb_TipUnit"));
    if (!prefix->isEnabled()) return;
    auto* suffix = qobject_cast<fernholt::DBComboBox*>(control(QStringLiteral("DBcb_SufUnit")));
    const bool sc = comboCode(prefix) == 1;
    suffix->setEnabled(sc);
    suffix->setID(Value(sc ? QStringLiteral("1") : QStringLiteral("0")));
}

bool frmC_DecITM::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && (watched == this || isAncestorOf(qobject_cast<QWidget*>(watched)))) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() == Qt::Key_Escape) {
            // Esc closes the window; edits not saved are lost.
            close();
            return true;
        }
        // Enter goes to the next field, except in the date box, whose parts take it themselves.
        QWidget* date = control(QStringLiteral("TxFm_DataInLich"));
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && date &&
            (watched == date || date->isAncestorOf(qobject_cast<QWidget*>(watched))))
            return false;
    }
    if (event->type() == QEvent::FocusOut && watched->property("itmSectLich").toBool()) {
        const double n = numberOf(text(QStringLiteral("DBtx_SectLich")));
        setText(QStringLiteral("DBtx_SectLich"), std::isnan(n) ? text(QStringLiteral("DBtx_SectLich"))
                                                                : QString::number(qint64(n)));
    }
    if (auto* check = qobject_cast<fernholt::DBCheckBox*>(watched)) {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            QPalette p = check->palette();
            p.setColor(QPalette::Window, event->type() == QEvent::FocusIn ? palette().color(QPalette::Highlight)
                                                                           : palette().color(QPalette::Window));
            check->setPalette(p);
        }
    }
    return wfForm::eventFilter(watched, event);
}

void frmC_DecITM::closeEvent(QCloseEvent* event) {
    wfForm::closeEvent(event);
    if (!event->isAccepted()) return;
    wfZorvexInterface::HideHotKeys();
    wfZorvexInterface::SetItemState(aCod(), 2);
    if (modDecITM::frm_DecITM == this) modDecITM::frm_DecITM = nullptr;
    modApp::RegisterInstance(objectName(), nullptr);
}

// ---- Take-over

void frmC_DecITM::PrelITM() {
    if (wfCommon::MsgBoxEx(QStringLiteral("Atentie, datele actuale vor fi inlocuite ...\n\nSigur doriti preluarea ?"),
                           QString(), 4 + 48 + 256, kTitle, 0) != 6) {
        wfCommon::MsgBoxEx(QStringLiteral("Ati renuntat la preluarea datelor pt. declaratia ITM ..."), QString(), 64,
                           kTitle, 0);
        return;
    }
    std::unique_ptr<stravon::DBSavepoint> transaction;
    try {
        const QString pay = DBUtils::MonthTable(QStringLiteral("Corvalt"));
        const QString vacant = GCf_Vacant.isNumeric() ? GCf_Vacant.toCurrency().toString() : QStringLiteral("0");
        const QString month = QStringLiteral(" WHERE C.Cod_Unit=") + QString::number(CCod_Unit) +
                              QStringLiteral(" AND C.Anul=") + QString::number(GCf_A_s) +
                              QStringLiteral(" AND C.Luna=") + QString::number(GCf_L_s) +
                              QStringLiteral(" AND C.TipAnga=0 AND C.TipContr NOT IN (4,5,9) AND C.InAct=0");
        transaction = std::make_unique<stravon::DBSavepoint>(*DBConn);
        auto fs = DBConn->Execute(QStringLiteral("SELECT COALESCE(SUM(COALESCE(C.Brut,0)),0) AS FS FROM ") + pay +
                                  QStringLiteral(" C") + month + QStringLiteral(" AND C.Marca<=") + vacant);
        const corvalt::Currency fund = fs->GetFldAsDecimal(QStringLiteral("FS")).toCurrency();
        // The month's rate; a month whose parameters hold none (a new unit's: no act
        // gives it) keeps the rate the clerk chose in the list, code and commission.
        corvalt::Currency rate = MonthRate(GCf_Cu_ITM).toCurrency();
        int32_t code = modDecITM::GetCodProcITM(Value(rate));
        const bool noMonthRate = rate.raw() == 0;
        if (noMonthRate) {
            code = comboCode(control(QStringLiteral("DBcb_PrITM")));
            if (code == 0 || code == 1)
                rate = corvalt::Currency::parse(code == 0 ? QStringLiteral("0.75") : QStringLiteral("0.25"));
            else
                code = -1;
        }
        // rate x fund / 100 in fixed point (four decimals, the rest cut), then rounded
        // half up to a whole number.
        int64_t product = 0;
        if (__builtin_mul_overflow(rate.raw(), fund.raw(), &product))
            throw corvalt::Error(6, QStringLiteral("Ofrm_DecITM::PrelITM"), QStringLiteral("Overflow"));
        const double commission = modGenerals::RoundHalfUp(
            Value(corvalt::Currency::fromRaw(product / (100 * corvalt::Currency::Scale))), 0);
        auto n = DBConn->Execute(QStringLiteral("SELECT COUNT(*) AS NrAng FROM ") + pay +
                                 QStringLiteral(" C INNER JOIN pPerson P ON P.Cod_Unit=C.Cod_Unit AND P.Marca=C.Marca") +
                                 month + QStringLiteral(" AND C.Marca<") + vacant +
                                 QStringLiteral(" AND COALESCE(P.Plecat,0)=0"));
        const int32_t count = n->GetFldAsLong(QStringLiteral("NrAng"));
        const QString com = QString::number(qint64(commission));
        DBConn->Execute(QStringLiteral("UPDATE ") + modDecITM::ItmTable() + QStringLiteral(" SET NrAng=") +
                        QString::number(count) + QStringLiteral(",FS=") + fund.toString() + QStringLiteral(",ComDat=") +
                        com + QStringLiteral(",ComAch=") + com +
                        QStringLiteral(",ComDatIni=0,ComAchIni=0,Rectif=0") + modDecITM::MonthCondition());
        modDecITM::RepresentativeFromUnit(InArh ? QStringLiteral("Arh") : QString());
        auto representative = DBConn->Execute(QStringLiteral("SELECT NRep, PRep, FRep FROM ") +
                                              modDecITM::ItmTable() + modDecITM::MonthCondition());
        transaction->Release();
        setRecordValue(QStringLiteral("NrAng"), Value(count));
        setRecordValue(QStringLiteral("FS"), Value(fund));
        setRecordValue(QStringLiteral("ComDat"), Value(commission));
        setRecordValue(QStringLiteral("ComAch"), Value(commission));
        setRecordValue(QStringLiteral("ComDatIni"), Value(int32_t(0)));
        setRecordValue(QStringLiteral("ComAchIni"), Value(int32_t(0)));
        setRecordValue(QStringLiteral("Rectif"), Value(int32_t(0)));
        if (representative && !representative->Eof())
            for (const char* column : {"NRep", "PRep", "FRep"})
                setRecordValue(QLatin1String(column),
                               representative->Fields()->Item(QLatin1String(column))->Value());
        // The rate code is stored by the next save of the first tab.
        setRecordValue(QStringLiteral("CodProc"), Value(code));
        showRecord();
        wfCommon::MsgBoxEx(
            noMonthRate && code < 0
                ? QStringLiteral(
                      "Preluarea datelor pt. declaratia ITM finalizata ...\n\nParametrii lunii nu dau "
                      "procentul comisionului ITM: alegeti \"Procent comision ITM (%) :\" si reluati "
                      "preluarea (comisionul datorat e 0).")
                : QStringLiteral("Preluarea datelor pt. declaratia ITM finalizata ..."),
            QString(), 64, kTitle, 0);
    } catch (const corvalt::Error& e) {
        if (transaction && transaction->IsOpen()) {
            try {
                transaction->Rollback();
            } catch (const corvalt::Error&) {
                // the failure reported is the first one
            }
        }
        if (shell::TellIfDoorRefused(e, kTitle)) return;
        Host().logError(QStringLiteral("Eroare la preluarea datelor pt. declaratia ITM - Ofrm_DecITM::PrelITM"),
                        e.numberAndDescription());
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la preluarea datelor ...\n\n") + e.numberAndDescription(), QString(),
                           16, kTitle, 0);
    }
}

// ---- Checks and saving

bool frmC_DecITM::check(bool failed, const QString& message, const QString& advice) {
    if (failed) wfCommon::MsgBoxEx(message + QStringLiteral("\n\n") + advice, QString(), 64, kTitle, 0);
    return failed;
}

bool frmC_DecITM::ValITM() {
    const bool natural = GCf_PersFiz.isNumeric() && GCf_PersFiz.toDouble() != 0;
    const QString bucuresti = QStringLiteral("BUCURESTI");
    if (tabDecl->currentIndex() == 0) {
        // The code checked as the unit's window checks it, with the fault named: a fiscal
        // code with or without the "RO" of a VAT payer, blanks and dashes pasted among its
        // digits left out, its control digit asked about; the employer's CNP as an
        // employee's. The number column keeps its digits (UpdDeclITM).
        if (!EmployerCodeTaken(control(QStringLiteral("DBtx_CF")), natural, kTitle)) return false;
        if (check(text(QStringLiteral("DBtx_DenUnit")).trimmed().isEmpty(),
                  QStringLiteral("Denumirea unitatii este obligatoriu de completat ..."), kComplete))
            return false;
        const int32_t county = comboCode(control(QStringLiteral("DBcb_JudUnit")));
        if (check(county <= 0, QStringLiteral("Cod Judet necompletat, e obligatoriu ..."), kComplete)) return false;
        if (check(county == 41 && text(QStringLiteral("DBtx_LocUnit")).trimmed() != bucuresti,
                  QStringLiteral("Daca Cod Judet=41 obligatoriu localitatea e BUCURESTI ..."), kCorrect))
            return false;
        if (county == 41) setText(QStringLiteral("DBtx_LocUnit"), text(QStringLiteral("DBtx_LocUnit")).trimmed());
        if (check(text(QStringLiteral("DBtx_LocUnit")).trimmed().isEmpty(),
                  QStringLiteral("Localitatea e obligatoriu de completat ..."), kComplete))
            return false;
        if (text(QStringLiteral("DBtx_LocUnit")) != bucuresti) {
            setText(QStringLiteral("DBtx_SectUnit"), QStringLiteral("0"));
        } else {
            const double s = numberOf(text(QStringLiteral("DBtx_SectUnit")));
            if (check(std::isnan(s) || s < 1 || s > 6,
                      QStringLiteral("Daca localitatea e BUCURESTI sectorul poate fi 1 - 6 ..."), kCorrect))
                return false;
        }
        const std::pair<const char*, const char*> required[] = {
            {"DBtx_StrUnit", "Strada este obligatoriu de completat ..."},
            {"DBtx_NrUnit", "Numarul este obligatoriu. Daca nu exista scrieti 'F.N.' ..."},
            {"DBtx_BancaUnit", "Banca este obligatorie. Daca nu exista scrieti 'FARA BANCA' ..."},
            {"DBtx_IBANUnit", "Contul este obligatoriu. Daca nu exista scrieti 'FARA CONT' ..."}};
        for (const auto& [box, message] : required)
            if (check(text(QLatin1String(box)).trimmed().isEmpty(), QLatin1String(message), kComplete)) return false;
        if (!corvalt::shell::AccountSaved(control(QStringLiteral("DBtx_IBANUnit")), QStringLiteral("Cont IBAN"))) return false;
        const bool repMissing = text(QStringLiteral("DBtx_NRep")).trimmed().isEmpty() ||
                                text(QStringLiteral("DBtx_PRep")).trimmed().isEmpty() ||
                                text(QStringLiteral("DBtx_FRep")).trimmed().isEmpty();
        if (check(repMissing, QStringLiteral("Datele reprezentantului legal sunt obligatorii ..."),
                  QStringLiteral("Va rugam sa le completati ...")))
            return false;
        return true;
    }
    if (qobject_cast<fernholt::DBCheckBox*>(control(QStringLiteral("DBck_Falim")))->Value() != 1) return true;
    auto* date = qobject_cast<zenthor::TextDate*>(control(QStringLiteral("TxFm_DataInLich")));
    QString ymd = date->CDateYMD();
    ymd.replace(QLatin1Char('/'), QLatin1Char('-'));
    const QString valid = date->GetCDateYMD();
    if (check(ymd != valid, QStringLiteral("Data inceperii procedurii de lichidare incorecta ..."), kCorrect))
        return false;
    const int32_t datePeriod = valid.left(4).toInt() * 12 + valid.mid(5, 2).toInt();
    if (check(datePeriod > int32_t(GCf_A_s) * 12 + GCf_L_s,
              QStringLiteral("Data inceperii procedurii de lichidare ulterioara declaratiei ..."), kCorrect))
        return false;
    const QString cflText = text(QStringLiteral("DBtx_CFLich")).trimmed();
    const double cfl = numberOf(cflText);
    if (check(std::isnan(cfl) || cfl <= 0,
              QStringLiteral("Cod fiscal/C.U.I./CNP lichidator obligatoriu de completat ..."), kComplete))
        return false;
    if (cflText.size() == 13) {
        if (check(!staff::myModSF::ValidCNP(cflText, 0), QStringLiteral("CNP lichidator incorect ..."), kCorrect))
            return false;
    } else if (check(cfl < 100000, QStringLiteral("Cod fiscal/C.U.I. lichidator incorect ..."), kCorrect)) {
        return false;
    }
    if (check(text(QStringLiteral("DBtx_DenLich")).trimmed().isEmpty(),
              QStringLiteral("Denumirea lichidatorului este obligatoriu de completat ..."), kComplete))
        return false;
    const int32_t county = comboCode(control(QStringLiteral("DBcb_JudLich")));
    if (check(county <= 0, QStringLiteral("Cod Judet lichidator necompletat, e obligatoriu ..."), kComplete))
        return false;
    if (check(county == 41 && text(QStringLiteral("DBtx_LocLich")).trimmed() != bucuresti,
              QStringLiteral("Daca Cod Judet lichidator=41 => localitatea e BUCURESTI ..."), kCorrect))
        return false;
    if (county == 41) setText(QStringLiteral("DBtx_LocLich"), text(QStringLiteral("DBtx_LocLich")).trimmed());
    if (check(text(QStringLiteral("DBtx_LocLich")).trimmed().isEmpty(),
              QStringLiteral("Localitatea lichidatorului e obligatoriu de completat ..."), kComplete))
        return false;
    if (text(QStringLiteral("DBtx_LocLich")) != bucuresti) {
        setText(QStringLiteral("DBtx_SectLich"), QStringLiteral("0"));
    } else {
        const double s = numberOf(text(QStringLiteral("DBtx_SectLich")));
        if (check(std::isnan(s) || s < 1 || s > 6,
                  QStringLiteral("Daca localitate lichidator e BUCURESTI sectorul = 1 - 6 ..."), kCorrect))
            return false;
    }
    if (check(text(QStringLiteral("DBtx_StrLich")).trimmed().isEmpty(),
              QStringLiteral("Strada lichidator este obligatoriu de completat ..."), kComplete))
        return false;
    if (check(text(QStringLiteral("DBtx_NrLich")).trimmed().isEmpty(),
              QStringLiteral("Numar lichidator este obligatoriu. Daca nu exista scrieti 'F.N.' ..."), kComplete))
        return false;
    return true;
}

namespace {

// One UPDATE of the month's row: numbers as checked literals, texts bound.
struct RowUpdate {
    QString sets;
    std::vector<Value> values;
    void number(const char* column, const QString& literal) { add(column, literal); }
    void text(const char* column, const QString& t) {
        add(column, QStringLiteral("?"));
        values.push_back(Value(t));
    }
    void add(const char* column, const QString& v) {
        if (!sets.isEmpty()) sets += QLatin1Char(',');
        sets += QLatin1String(column) + QLatin1Char('=') + v;
    }
    void run() {
        stravon::DBSavepoint transaction(*DBConn);
        stravon::DBStatement st(DBConn, QStringLiteral("UPDATE ") + modDecITM::ItmTable() + QStringLiteral(" SET ") +
                                            sets + modDecITM::MonthCondition());
        st.Execute(values);
        transaction.Release();
    }
};

}  // namespace

bool frmC_DecITM::UpdDeclITM() {
    const bool natural = GCf_PersFiz.isNumeric() && GCf_PersFiz.toDouble() != 0;
    // Every number first: a text that is not one stops the save before any statement.
    const QString cf = EmployerCodeNumber(text(QStringLiteral("DBtx_CF")), natural);
    RowUpdate u;
    u.number("CF", natural ? QStringLiteral("0") : cf);
    u.number("CNPA", natural ? cf : QStringLiteral("0"));
    const int32_t pref = comboCode(control(QStringLiteral("DBcb_TipUnit")));
    const int32_t suf = comboCode(control(QStringLiteral("DBcb_SufUnit")));
    const int32_t jud = comboCode(control(QStringLiteral("DBcb_JudUnit")));
    u.number("Pref", QString::number(std::max(pref, 0)));
    u.number("Suf", QString::number(std::max(suf, 0)));
    u.number("CodJud", QString::number(std::max(jud, 0)));
    u.number("Sect", boxNumber(text(QStringLiteral("DBtx_SectUnit")), QStringLiteral("DBtx_SectUnit")));
    u.number("CodProc", QString::number(comboCode(control(QStringLiteral("DBcb_PrITM")))));
    u.number("Rectif",
             qobject_cast<fernholt::DBCheckBox*>(control(QStringLiteral("DBck_Rectif")))->Value() == 1
                 ? QStringLiteral("1")
                 : QStringLiteral("0"));
    const std::pair<const char*, const char*> numbers[] = {{"NrAng", "DBtx_NrAng"},         {"FS", "DBtx_FLS"},
                                                           {"ComDat", "DBtx_ComDat"},       {"ComAch", "DBtx_ComAch"},
                                                           {"ComDatIni", "DBtx_ComDatIni"}, {"ComAchIni", "DBtx_ComAchIni"}};
    for (const auto& [column, box] : numbers) u.number(column, boxNumber(text(QLatin1String(box)), QLatin1String(box)));
    const std::pair<const char*, const char*> texts[] = {
        {"Den", "DBtx_DenUnit"}, {"Loc", "DBtx_LocUnit"},    {"Str", "DBtx_StrUnit"},     {"Nr", "DBtx_NrUnit"},
        {"Bl", "DBtx_BlUnit"},   {"Sc", "DBtx_ScUnit"},      {"Ap", "DBtx_ApUnit"},       {"CP", "DBtx_CPUnit"},
        {"Tel", "DBtx_TelUnit"}, {"Banca", "DBtx_BancaUnit"}, {"IBAN", "DBtx_IBANUnit"},  {"eMail", "DBtx_eMailUnit"},
        {"NRep", "DBtx_NRep"},   {"PRep", "DBtx_PRep"},      {"FRep", "DBtx_FRep"}};
    for (const auto& [column, box] : texts) u.text(column, text(QLatin1String(box)));
    try {
        u.run();
    } catch (const corvalt::Error& e) {
        if (shell::TellIfDoorRefused(e, kTitle)) return false;
        const QString m = QStringLiteral("Eroare la actualizarea datelor principale Ofrm_DeclITM::UpdDeclITM");
        Host().logError(m, e.numberAndDescription());
        wfCommon::MsgBoxEx(m + QStringLiteral("\n\n") + e.numberAndDescription(), QString(), 16, kTitle, 0);
        return false;
    }
    // The record takes what was written; the optional texts one blank when empty.
    setRecordNumber(QStringLiteral("CF"), natural ? QStringLiteral("0") : cf);
    setRecordNumber(QStringLiteral("CNPA"), natural ? cf : QStringLiteral("0"));
    setRecordValue(QStringLiteral("Pref"), Value(std::max(pref, 0)));
    setRecordValue(QStringLiteral("Suf"), Value(std::max(suf, 0)));
    setRecordValue(QStringLiteral("CodJud"), Value(std::max(jud, 0)));
    setRecordNumber(QStringLiteral("Sect"), boxNumber(text(QStringLiteral("DBtx_SectUnit")), QString()));
    setRecordValue(QStringLiteral("CodProc"), Value(comboCode(control(QStringLiteral("DBcb_PrITM")))));
    setRecordValue(QStringLiteral("Rectif"),
                   Value(int32_t(qobject_cast<fernholt::DBCheckBox*>(control(QStringLiteral("DBck_Rectif")))->Value())));
    for (const auto& [column, box] : numbers)
        setRecordNumber(QLatin1String(column), boxNumber(text(QLatin1String(box)), QString()));
    for (const auto& [column, box] : texts) {
        QString t = text(QLatin1String(box));
        if (optionalText(QLatin1String(column)) && t.isEmpty()) t = QStringLiteral(" ");
        setRecordValue(QLatin1String(column), Value(t));
    }
    return true;
}

bool frmC_DecITM::UpdLichITM() {
    const bool ticked = qobject_cast<fernholt::DBCheckBox*>(control(QStringLiteral("DBck_Falim")))->Value() == 1;
    const std::pair<const char*, const char*> texts[] = {
        {"DenL", "DBtx_DenLich"}, {"LocL", "DBtx_LocLich"}, {"StrL", "DBtx_StrLich"}, {"NrL", "DBtx_NrLich"},
        {"BlL", "DBtx_BlLich"},   {"ScL", "DBtx_ScLich"},   {"ApL", "DBtx_ApLich"},   {"CPL", "DBtx_CPLich"},
        {"TelL", "DBtx_TelLich"}, {"eMailL", "DBtx_eMailLich"}};
    RowUpdate u;
    QString cfl = QStringLiteral("0"), sect = QStringLiteral("0"), date;
    int32_t county = 0;
    if (ticked) {
        cfl = boxNumber(text(QStringLiteral("DBtx_CFLich")), QStringLiteral("DBtx_CFLich"));
        sect = boxNumber(text(QStringLiteral("DBtx_SectLich")), QStringLiteral("DBtx_SectLich"));
        county = std::max(comboCode(control(QStringLiteral("DBcb_JudLich"))), 0);
        date = qobject_cast<zenthor::TextDate*>(control(QStringLiteral("TxFm_DataInLich")))->GetCDateYMD();
        if (date.trimmed().remove(QLatin1Char('-')).isEmpty()) date.clear();
    }
    u.number("Falim", ticked ? QStringLiteral("1") : QStringLiteral("0"));
    u.number("CFL", cfl);
    u.number("CodJudL", QString::number(county));
    u.number("SectL", sect);
    for (const auto& [column, box] : texts) u.text(column, ticked ? text(QLatin1String(box)) : QString());
    if (date.isEmpty())
        u.number("DataIncL", QStringLiteral("NULL"));
    else
        u.text("DataIncL", date);
    try {
        u.run();
    } catch (const corvalt::Error& e) {
        if (shell::TellIfDoorRefused(e, kTitle)) return false;
        const QString m = QStringLiteral("Eroare la actualizarea datelor lichidatorului Ofrm_DeclITM::UpdLichITM");
        Host().logError(m, e.numberAndDescription());
        wfCommon::MsgBoxEx(m + QStringLiteral("\n\n") + e.numberAndDescription(), QString(), 16, kTitle, 0);
        return false;
    }
    setRecordValue(QStringLiteral("Falim"), Value(int32_t(ticked ? 1 : 0)));
    setRecordNumber(QStringLiteral("CFL"), cfl);
    setRecordValue(QStringLiteral("CodJudL"), Value(county));
    setRecordNumber(QStringLiteral("SectL"), sect);
    for (const auto& [column, box] : texts) {
        const QString c = QLatin1String(column);
        QString t = ticked ? text(QLatin1String(box)) : QString();
        const bool always = c == QLatin1String("DenL") || c == QLatin1String("LocL") || c == QLatin1String("StrL") ||
                            c == QLatin1String("NrL");
        if (t.isEmpty() && (optionalText(c) || (always && !ticked))) t = QStringLiteral(" ");
        setRecordValue(c, Value(t));
    }
    setRecordValue(QStringLiteral("DataIncL"), date.isEmpty() ? Value::null() : Value(date));
    return true;
}

void frmC_DecITM::ValDeclITM() {
    wfZorvexInterface::Wrk().ShowProgress(0, 0, 0, 0);
    wfZorvexInterface::Wrk().SetProgressText(QStringLiteral("Va rugam sa asteptati. Se valideaza datele."));
    try {
        if (ValITM()) {
            const bool saved = tabDecl->currentIndex() == 0 ? UpdDeclITM() : UpdLichITM();
            if (saved) leaveEdit();
        }
    } catch (const corvalt::Error& e) {
        if (shell::TellIfDoorRefused(e, kTitle)) {
            wfZorvexInterface::Wrk().HideProgress();
            return;
        }
        Host().logError(QStringLiteral("Eroare la validarea declaratiei ITM - Ofrm_DecITM::ValDeclITM [") +
                            QString::number(e.number()) + QStringLiteral("] - ") + e.description(),
                        QString());
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la validarea declaratiei ITM ...\n\n") + e.numberAndDescription(),
                           QString(), 16, kTitle, 0);
    }
    wfZorvexInterface::Wrk().HideProgress();
}

// ---- Export

void frmC_DecITM::Exp_DecITM() {
    // The code the declaration carries, a code saved before it was checked too.
    if (!EmployerCodeTaken(control(QStringLiteral("DBtx_CF")), GCf_PersFiz.isNumeric() && GCf_PersFiz.toDouble() != 0,
                           kTitle))
        return;
    const QString name = modDecITM::ExportFileName();
    QString chosen;
    try {
        chosen = modDecITM::ChooseSaveFolderPath(QStringLiteral("Salvare declaratie IM"), name, QStringLiteral("TXT"));
    } catch (...) {
        chosen.clear();
    }
    if (chosen.isEmpty()) {
        wfCommon::MsgBoxEx(QStringLiteral("Ati renuntat la exportul declaratiei IM ..."), QString(), 64, kTitle, 0);
        return;
    }
    // Only the folder of the chosen path; the name is always the month's.
    QString folder = QFileInfo(chosen).absolutePath();
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    QString written = name;
    try {
        auto row = modDecITM::OpenRecord();
        if (!row || row->IsEmpty())
            throw corvalt::Error(3021, QStringLiteral("Ofrm_DecITM::Exp_DecITM"),
                                 QStringLiteral("Nu exista declaratia ITM a lunii"));
        row->MoveFirst();
        // The whole line is made before the file is touched.
        const QByteArray bytes = modDecITM::EncodeExpLine(row);
        // A file of the name already there is replaced only on the clerk's Da.
        const QString target = modDecITM::FileToWrite(folder, name);
        if (target.isEmpty()) {
            wfCommon::MsgBoxEx(QStringLiteral("Ati renuntat la exportul declaratiei IM ..."), QString(), 64, kTitle, 0);
            return;
        }
        written = QFileInfo(target).fileName();
        QFile file(folder + written);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw corvalt::Error(75, QStringLiteral("Ofrm_DecITM::Exp_DecITM"),
                                 QStringLiteral("Fisierul nu se poate scrie: ") + folder + written);
        if (file.write(bytes) != bytes.size())
            throw corvalt::Error(75, QStringLiteral("Ofrm_DecITM::Exp_DecITM"), file.errorString());
        file.close();
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la exportul declaratiei IM - Ofrm_DecITM::Exp_DecITM"),
                        e.numberAndDescription());
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la exportul declaratiei IM ...\n\n") + e.numberAndDescription(),
                           QString(), 16, kTitle, 0);
        return;
    }
    wfCommon::MsgBoxEx(QStringLiteral("Fisierul ") + written + QStringLiteral(" a fost creat in ...\n\n") + folder,
                       QString(), 64, kTitle, 0);
}

void frmC_DecITM::Lst_DecITM() {
    auto* list = new frmC_LsDeclITM();
    try {
        if (list->Init()) {
            list->ShowModal(this);
        }
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la listarea declaratiei IM - Ofrm_LsDecITM::Lst_DecITM"),
                        e.numberAndDescription());
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la listarea declaratiei IM ...\n\n") + e.numberAndDescription(),
                           QString(), 16, kTitle, 0);
    }
    delete list;
}


// ---- The opener

namespace modDecITM {

void OpenDeclITM(const Value& aCod, const QString& aId, const QString& aPath, int32_t aTipAccess,
                 int32_t aDefaAccess) {
    wfZorvexInterface::SetTextLCD(QStringLiteral("Se incarca macheta declaratiilor ITM ..."));
    OthersUtils::TraceIn(QStringLiteral("Show frm_DecITM FORM"));
    bool created = false;
    if (!frm_DecITM) {
        frm_DecITM = new declarations::frmC_DecITM();
        created = true;
        if (!frm_DecITM->Init()) {
            delete frm_DecITM;
            frm_DecITM = nullptr;
            created = false;
        }
    }
    if (created && frm_DecITM) {
        declarations::frmC_DecITM* w = frm_DecITM;
        w->SetIDMeniu(aCod, aId, aPath, aTipAccess, aDefaAccess);
        w->FormLoad();
        if (frm_DecITM) {
            modApp::RegisterInstance(QStringLiteral("frmC_DecITM"), w);
            corvalt::host::GlobalLogger().logDebug(QStringLiteral("RunAction [") + aCod.toText() +
                                                  QStringLiteral("] ") + aId);
            w->ShowModeless(fMain.data());
        } else {
            w->deleteLater();
        }
    } else if (frm_DecITM) {
        // Already open: brought to the front, nothing more.
        frm_DecITM->raise();
        frm_DecITM->activateWindow();
    }
    modDeclaratii::HideWaitMsg();
    OthersUtils::TraceOut(QStringLiteral("Show frm_DecITM FORM"), QString(), 0);
}

}  // namespace modDecITM

}  // namespace corvalt::declarations

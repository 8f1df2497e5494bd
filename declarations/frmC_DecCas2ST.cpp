#include "declarations/frmC_DecCas2ST.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QTabBar>
#include <QVBoxLayout>

#include "controls/bound/DBTextBox.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "declarations/frmC_ExDecCAS.h"
#include "declarations/frmC_LsDeclCAS.h"
#include "platform/value/Error.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/modDeclaratii.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

using corvalt::Value;

namespace declarations {

namespace {

const QString kTitle = QStringLiteral("Corvalt");

struct Control {
    const char* name;
    const char* caption;
    const char* letter;
    int tab;
    const char* column;  // empty: filled by the window itself
};

// The boxes tab by tab; all read-only, the number of sheets editable while modifying.
const Control kControls[] = {
    {"DBtx_DenAtor", "Angajator :", "A.", 0, "Den"},
    {"DBtx_CFAtor", "C.U.I. sau Cod Fiscal :", "B.", 0, "CF"},
    {"DBtx_CNPAtor", "CNP (angajator persoana fizica) :", "", 0, "CNPA"},
    {"DBtx_RC(0)", "Nr. inreg. la Registrul Comertului :", "C.", 0, "Rj"},
    {"DBtx_RC(1)", "/", "", 0, "Rn"},
    {"DBtx_RC(2)", "/", "", 0, "Ra"},
    {"TxFm_NrM", "Numar mediu de asigurati :", "D.", 0, "NrM"},
    {"DBtx_FS(0)", "Total fond salarii brute realizate :", "E.", 0, ""},
    {"DBtx_FS(1)", "- in cond. normale :", "F.", 0, ""},
    {"DBtx_FS(2)", "- in cond. deosebite :", "G.", 0, ""},
    {"DBtx_FS(3)", "- in cond. speciale :", "H.", 0, ""},
    {"DBtx_TBASS(0)", "Total BC CAS af. C&I cf. OUG 158 :", "I.", 0, "TBASS"},
    {"DBtx_CASS", "Total contributii individuale :", "M.", 0, "CASS"},
    {"DBtx_CASAN", "Total CAS datorata de angajator :", "N.", 0, "CASAN"},
    {"DBtx_CASVIR", "Total CAS angajator de virat :", "Q.", 0, "CASVIR"},
    {"DBtx_CAAMBP", "Contr. asig. acc. de munca si boli prof. :", "R.", 0, "CAAMBP"},
    {"DBtx_CASS145A", "Contrib. la asigurarile de sanatate :", "T.", 0, "CASS145A"},
    {"DBtx_FAMBPV", "Contrib. acc. munca si boli prof. de virat :", "V.", 0, "FAMBPV"},
    {"DBtx_Loca", "Localitatea :", "", 1, "A_Loca"},
    {"DBtx_Str", "Strada :", "", 1, "A_Str"},
    {"DBtx_Nr", "Nr. :", "", 1, "A_Nr"},
    {"DBtx_Bl", "Bl. :", "", 1, "A_Bl"},
    {"DBtx_Sc", "Sc. :", "", 1, "A_Sc"},
    {"DBtx_Et", "Et. :", "", 1, "A_Et"},
    {"DBtx_Ap", "Ap. :", "", 1, "A_Ap"},
    {"DBtx_Jud", "Judet :", "", 1, "A_Jud"},
    {"DBtx_Sect", "Sector :", "", 1, "A_Sect"},
    {"DBtx_Tel", "Telefon :", "", 1, "Telefon"},
    {"DBtx_Email", "E-mail :", "", 1, "E_mail"},
    {"TxDt_DataLich", "Data lichidarii drepturilor salariale :", "", 2, ""},
    {"DBtx_CodCAEN", "Cod CAEN :", "", 2, "CodCAEN"},
    {"DBtx_SNume", "Nume :", "", 2, "SNume"},
    {"DBtx_SPrenume", "Prenume :", "", 2, "SPrenume"},
    {"DBtx_SFunc", "Functia :", "", 2, "SFunc"},
    {"DBtx_NrF", "Nr. total file Anexa 1.1 :", "", 2, "NrF"},
};

QString month() {
    return QStringLiteral(" WHERE Cod_Unit=%1 AND AN=%2 AND LN=%3").arg(CCod_Unit).arg(GCf_A_s).arg(GCf_L_s);
}

bool empty(const Value& v) {
    return v.isNull() || v.isEmpty();
}

QString valueText(const Value& v) {
    if (empty(v)) return QString();
    if (v.isNumeric()) {
        const double d = v.toDouble();
        if (d == double(qint64(d))) return QString::number(qint64(d));
        return QString::number(d, 'f', 2);
    }
    return v.toText().trimmed();
}

Value field(const std::shared_ptr<stravon::DBRecordset>& rs, const char* column) {
    return rs->Fields()->Item(Value(QLatin1String(column)))->Value();
}

// A number as SQL text, a null or an empty sum as 0.
QString sqlNumber(const Value& v) {
    return empty(v) ? QStringLiteral("0") : QString::number(v.toDouble(), 'f', 2);
}

}  // namespace

frmC_DecCas2ST::frmC_DecCas2ST(QWidget* parent) : wfForm(parent) {
    setObjectName(QStringLiteral("frmC_DecCas2ST"));
    buildControls();
}

frmC_DecCas2ST::~frmC_DecCas2ST() = default;

QString frmC_DecCas2ST::text(const QString& name) const {
    auto* b = qobject_cast<fernholt::DBTextBox*>(controls_.value(name));
    return b ? b->Text() : QString();
}

void frmC_DecCas2ST::setText(const QString& name, const QString& t) {
    if (auto* b = qobject_cast<fernholt::DBTextBox*>(controls_.value(name))) b->setText(t);
}

void frmC_DecCas2ST::buildControls() {
    auto* body = new QVBoxLayout(this);
    lb_LunAn = new QLabel(this);
    lb_LunAn->setObjectName(QStringLiteral("lb_LunAn"));
    lb_LunAn->setAlignment(Qt::AlignRight);
    body->addWidget(lb_LunAn);
    tabDecl = new QTabBar(this);
    tabDecl->setObjectName(QStringLiteral("tabDecl"));
    for (const char* t : {"Date principale", "Adresa", "Date referitoare la transmitere"})
        tabDecl->addTab(QLatin1String(t));
    body->addWidget(tabDecl);
    QGridLayout* grids[3];
    int rows[3] = {0, 0, 0};
    const char* panelNames[3] = {"pctDecl", "pctAdr", "pctTran"};
    for (int i = 0; i < 3; ++i) {
        panels_[i] = new QWidget(this);
        panels_[i]->setObjectName(QLatin1String(panelNames[i]));
        grids[i] = new QGridLayout(panels_[i]);
        body->addWidget(panels_[i]);
        panels_[i]->setVisible(i == 0);
    }
    for (const Control& c : kControls) {
        const QString name = QLatin1String(c.name);
        auto* b = new fernholt::DBTextBox(panels_[c.tab]);
        b->setObjectName(name);
        b->setEnabled(false);
        if (QWidget* editor = b->getTextBox()) editor->installEventFilter(this);
        controls_.insert(name, b);
        // The register number's three parts share one row.
        if (name == QLatin1String("DBtx_RC(1)") || name == QLatin1String("DBtx_RC(2)")) {
            grids[c.tab]->addWidget(b, rows[c.tab] - 1, name == QLatin1String("DBtx_RC(1)") ? 3 : 4);
            continue;
        }
        grids[c.tab]->addWidget(new QLabel(QLatin1String(c.letter), panels_[c.tab]), rows[c.tab], 0);
        auto* label = new QLabel(QLatin1String(c.caption), panels_[c.tab]);
        label->setObjectName(QStringLiteral("lb_") + name.mid(name.indexOf(QLatin1Char('_')) + 1));
        controls_.insert(label->objectName(), label);
        grids[c.tab]->addWidget(label, rows[c.tab], 1);
        grids[c.tab]->addWidget(b, rows[c.tab]++, 2);
    }
    connect(tabDecl, &QTabBar::currentChanged, this, [this](int i) { tabClicked(i); });
}

void frmC_DecCas2ST::tabClicked(int index) {
    for (int i = 0; i < 3; ++i) panels_[i]->setVisible(i == index);
}

void frmC_DecCas2ST::setActionSet(bool edit) {
    Actions()->Clear();
    Actions()->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    if (edit) {
        Actions()->Append(QStringLiteral("actValid"), 120, QStringLiteral("Validez"), false, true, true);
        Actions()->Append(QStringLiteral("actRenunt"), 121, QStringLiteral("Renunt"), false, true, true);
    } else {
        Actions()->Append(QStringLiteral("actModDec"), 117, QStringLiteral("Modific"), false, true, true);
        Actions()->Append(QStringLiteral("actCancel"), 121, QStringLiteral("Iesire"), false, true, true);
        Actions()->Append(QStringLiteral("actLstDec"), 124, QStringLiteral("&Listarea Declaratiilor"), false, true, true);
        Actions()->Append(QStringLiteral("actExpDec"), 125, QStringLiteral("&Exportul Declaratiilor"), false, true, true);
    }
}

std::shared_ptr<stravon::DBRecordset> frmC_DecCas2ST::GetRcsCAS2ST() {
    return DBConn->Execute(QStringLiteral("SELECT * FROM ") + DBUtils::MonthTable(QStringLiteral("XA12ST")) + month());
}

bool frmC_DecCas2ST::FormLoad() {
    Host().logWarn(QStringLiteral("Ofrm_DecCas2ST::Form_Load"));
    mode_ = -1;
    const QString employer = DBUtils::MonthTable(QStringLiteral("XA12ST"));
    const QString insured = DBUtils::MonthTable(QStringLiteral("XA11ST"));
    try {
        setActionSet(false);
        // The average number of insured, in hundredths rounded half up; without a norm 0.
        Value nrm(0.0);
        if (GCf_ZiNorm > 0) {
            auto days = DBConn->Execute(QStringLiteral("SELECT COALESCE(SUM(COALESCE(NN,0)+COALESCE(DD,0)+COALESCE(SS,0)),0) AS Z FROM ") +
                                        insured + month());
            const double z = days && !days->IsEmpty() ? field(days, "Z").toDouble() : 0.0;
            nrm = modGenerals::RoundHalfUp(Value(z / GCf_ZiNorm), 2);
        } else {
            wfCommon::MsgBoxEx(QStringLiteral("Completati Nr. zile lucratoare in luna ..."), QString(), 64, kTitle);
        }
        DBConn->Execute(QStringLiteral("UPDATE ") + employer + QStringLiteral(" SET NrM=") + sqlNumber(nrm) +
                        QStringLiteral(",FS=0,FSN=0,FSD=0,FSS=0") + month());
        record_ = GetRcsCAS2ST();
        if (!record_ || record_->IsEmpty())
            throw corvalt::Error(3021, QStringLiteral("frmC_DecCas2ST"),
                                 QStringLiteral("Nu exista inregistrare pentru angajator..."));
        record_->MoveFirst();
        // The employer's identification into every insured row of the month.
        DBConn->Execute(QStringLiteral("UPDATE ") + insured + QStringLiteral(" SET CF=") + sqlNumber(field(record_, "CF")) +
                        QStringLiteral(",RJ='") + valueText(field(record_, "Rj")).replace(QLatin1Char('\''), QStringLiteral("''")) +
                        QStringLiteral("',RN=") + sqlNumber(field(record_, "Rn")) + QStringLiteral(",RA=") +
                        sqlNumber(field(record_, "Ra")) + month());
        if (GCf_A_s * 12 + GCf_L_s >= 24097)
            qobject_cast<QLabel*>(controls_.value(QStringLiteral("lb_FS(0)")))->setText(QStringLiteral("Total venituri brute realizate :"));
        showRecord();
        // The income totals, each from its own sum, stored as the boxes show them.
        const char* totals[4] = {"TV", "TVN", "TVD", "TVS"};
        QStringList stored;
        const char* columns[4] = {"FS", "FSN", "FSD", "FSS"};
        for (int i = 0; i < 4; ++i) {
            auto sum = DBConn->Execute(QStringLiteral("SELECT sum(%1) AS T FROM ").arg(QLatin1String(totals[i])) + insured + month());
            const Value t = sum && !sum->IsEmpty() ? field(sum, "T") : Value();
            setText(QStringLiteral("DBtx_FS(%1)").arg(i), empty(t) ? QStringLiteral("0") : valueText(t));
            stored << QLatin1String(columns[i]) + QStringLiteral(" = ") + sqlNumber(t);
        }
        DBConn->Execute(QStringLiteral("UPDATE ") + employer + QStringLiteral(" SET ") + stored.join(QStringLiteral(", ")) + month());
        lb_LunAn->setText(QLatin1Char(' ') + modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")) + QLatin1Char(' ') +
                          (InArh ? QStringLiteral("(A) ") : QString()));
        setWindowTitle(QStringLiteral(" Declaratia CAS somaj tehnic - Angajator - ") + GCf_DenUnit.toText());
        tabDecl->setCurrentIndex(0);
        tabClicked(0);
        mode_ = 0;
        wfZorvexInterface::SetTextLCD(QStringLiteral("Macheta declaratiei CAS somaj tehnic angajator incarcata"));
        return true;
    } catch (const corvalt::Error& e) {
        Host().logError(QString::number(e.number()) + QStringLiteral(" - ") + e.description(),
                        QStringLiteral("frmC_DecCas2ST::Form_Load"));
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la incarcarea machetei declaratiei CAS somaj tehnic angajator ..."),
                           e.numberAndDescription(), 16, kTitle);
        return false;
    }
}

void frmC_DecCas2ST::showRecord() {
    for (const Control& c : kControls)
        if (*c.column) setText(QLatin1String(c.name), valueText(field(record_, c.column)));
    const Value d = field(record_, "DCZZ"), m = field(record_, "DCLL"), y = field(record_, "DCAA");
    setText(QStringLiteral("TxDt_DataLich"),
            empty(y) ? QString()
                     : QStringLiteral("%1-%2-%3")
                           .arg(int(y.toDouble()), 4, 10, QLatin1Char('0'))
                           .arg(int(m.toDouble()), 2, 10, QLatin1Char('0'))
                           .arg(int(d.toDouble()), 2, 10, QLatin1Char('0')));
}

void frmC_DecCas2ST::ModCasST() {
    // Only the number of sheets, on its own tab.
    if (tabDecl->currentIndex() != 2) {
        wfCommon::MsgBoxEx(QStringLiteral("In acest tab nu puteti modifica..."), QString(), 64, kTitle);
        return;
    }
    mode_ = 2;
    setActionSet(true);
    tabDecl->setEnabled(false);
    controls_.value(QStringLiteral("DBtx_NrF"))->setEnabled(true);
    controls_.value(QStringLiteral("DBtx_NrF"))->setFocus();
}

bool frmC_DecCas2ST::ValCasST() {
    const QString sheets = QString::number(qint64(modGenerals::Val(text(QStringLiteral("DBtx_NrF")))));
    try {
        DBConn->Execute(QStringLiteral("UPDATE ") + DBUtils::MonthTable(QStringLiteral("XA12ST")) + QStringLiteral(" SET NrF=") +
                        sheets + month());
    } catch (const corvalt::Error& e) {
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la salvarea declaratiei CAS somaj tehnic angajator ..."),
                           e.numberAndDescription(), 16, kTitle);
        return false;
    }
    setText(QStringLiteral("DBtx_NrF"), sheets);
    record_ = GetRcsCAS2ST();
    if (record_ && !record_->IsEmpty()) record_->MoveFirst();
    RenCasST();
    return true;
}

void frmC_DecCas2ST::RenCasST() {
    if (record_ && !record_->IsEmpty()) showRecord();
    controls_.value(QStringLiteral("DBtx_NrF"))->setEnabled(false);
    tabDecl->setEnabled(true);
    mode_ = 0;
    setActionSet(false);
}

void frmC_DecCas2ST::ShowFrmLsDecCAS() {
    frmC_LsDeclCAS list(this);
    if (list.Init(1)) list.ShowModal(this);
}

void frmC_DecCas2ST::ShowFrmExDecCAS() {
    modDeclaratii::ShowWaitMsg(QStringLiteral("Asteptati...se incarca macheta pt. generarea declaratiilor (electronic/lista)"));
    frmC_ExDecCAS window;
    const bool ready = window.Init(1);
    modDeclaratii::HideWaitMsg();
    if (ready) window.ShowModal(this);
}

void frmC_DecCas2ST::Actions_OnExecute(wfAction* action) {
    const QString name = action->Name();
    if (name == QLatin1String("actModDec"))
        ModCasST();
    else if (name == QLatin1String("actValid"))
        ValCasST();
    else if (name == QLatin1String("actRenunt"))
        RenCasST();
    else if (name == QLatin1String("actLstDec"))
        ShowFrmLsDecCAS();
    else if (name == QLatin1String("actExpDec"))
        ShowFrmExDecCAS();
    else
        wfForm::Actions_OnExecute(action);
}

bool frmC_DecCas2ST::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        auto* sheets = qobject_cast<fernholt::DBTextBox*>(controls_.value(QStringLiteral("DBtx_NrF")));
        // Enter in the number of sheets keeps its number only.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && sheets && watched == sheets->getTextBox()) {
            sheets->setText(QString::number(qint64(modGenerals::Val(sheets->Text()))));
            return true;
        }
        if (key == Qt::Key_Escape) {
            if (mode_ == 2) RenCasST();
            close();
            return true;
        }
    }
    return wfForm::eventFilter(watched, event);
}

}  // namespace declarations

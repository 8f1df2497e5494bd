#include "declarations/frmC_DeclCM2.h"

#include "declarations/DeclarationFieldLists.h"

#include "declarations/GridEditKeys.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include "controls/bound/DBTextBox.h"
#include "controls/grid/Column.h"
#include "controls/grid/DBGrid.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/DBSavepoint.h"
#include "data/Dialect.h"
#include "declarations/modDeclAsS.h"
#include "platform/host/HalmereMessageBox.h"
#include "platform/host/HostUtilities.h"
#include "platform/host/Logger.h"
#include "platform/value/Error.h"
#include "platform/widgets/OleColor.h"
#include "shell/BoxTexts.h"
#include "shell/Globals.h"
#include "shell/MonthDoor.h"
#include "shell/OthersUtils.h"
#include "shell/SavedRows.h"
#include "shell/modDeclaratii.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::declarations {

using corvalt::Value;

std::function<void()> frmC_DeclCM2::BeforeCertificatePost;

namespace {

constexpr corvalt::widgets::OleColor rgb(int r, int g, int b) {
    return corvalt::widgets::OleColor(r | (g << 8) | (b << 16));
}

struct Description {
    const char* field;
    const char* text;
};

constexpr Description kDescriptions[] = {
    {"TIPD",       "Tipul declaratiei, Initiala / Rectificativa (Ini/Rec)"},
    {"TIP_RECTIF", "Tipul rectificarii, A-adaugare, M-modificare, S-stergere"},
    {"ZI_LUCRAT",  "Zile lucratoare in luna, conform Codului Muncii"},
    {"TOT_ZI_LUC", "Total zile lucrate"},
    {"SERIE_CCM",  "Serie certificat concediu medical"},
    {"NUMAR_CCM",  "Numar certificat concediu medical"},
    {"DATAI",      "Data de inceput a concediului medical"},
    {"DATAS",      "Data de sfarsit a concediului medical"},
    {"ZI_PRE",     "Zile prestatii total din certificatul medical"},
    {"ZI_FN",      "Zile prestatii suportate din FNUASS"},
    {"COD_INDEMN", "Codul indemnizatiei de asigurari de sanatate"},
    {"SERIE_CCM_", "Serie certificat concediu medical initial (numai pt. CM in contin.)"},
    {"NUMAR_CCM_", "Numar certificat concediu medical initial (numai pt. CM in contin.)"},
    {"FN",         "Suma suportata din FNUASS"},
    {"SUM_ANG",    "Suma din fondul propriu"},
    {"MEDZI",      "Media zilnica pentru indemnizatia de concediu medical"},
    {"COD_URG",    "Cod urgenta (numai pt. cod indemnizatie 06)"},
    {"COD_CONTAG", "Cod boala infecto-contag. gr. A (numai pt. cod indemn. 05)"},
};
// clang-format on

const QStringList kIndemnityCodes = QStringLiteral("01;05;06;07;08;09;10;11;12;13;14;15").split(QLatin1Char(';'));

bool blank(const Value& v) {
    return v.isNull() || v.isEmpty() || (v.isString() && v.toText().trimmed().isEmpty());
}

// A number typed or stored; false when the value is no number.
bool number(const Value& v, double& out) {
    try {
        out = v.toDouble();
        return true;
    } catch (const corvalt::Error&) {
        return false;
    }
}

void warn(const QString& text) {
    wfCommon::MsgBoxEx(text, QString(), 48, kTitle, 0);
}

}  // namespace

frmC_DeclCM2::frmC_DeclCM2(std::shared_ptr<stravon::DBRecordset> insured, QWidget* parent)
    : AsSRowWindow(parent), insured_(std::move(insured)) {
    setObjectName(QStringLiteral("frmC_DeclCM2"));
    setWindowTitle(QStringLiteral("Declaratii AsS"));
    buildControls();
}

frmC_DeclCM2::~frmC_DeclCM2() {
    if (DBgr_CoMed) DBgr_CoMed->setDBDataSource(nullptr);
}

void frmC_DeclCM2::buildControls() {
    auto* outer = new QVBoxLayout(this);
    auto* head = new QHBoxLayout();
    lb_Decl = new QLabel(QStringLiteral("Date pentru declaratia FNUASS 2 - Concedii medicale asigurati"), this);
    lb_Decl->setObjectName(QStringLiteral("lb_Decl"));
    lb_LunAn = new QLabel(QStringLiteral(" "), this);
    lb_LunAn->setObjectName(QStringLiteral("lb_LunAn"));
    head->addWidget(lb_Decl);
    head->addStretch(1);
    head->addWidget(lb_LunAn);
    outer->addLayout(head);
    lb_CMLa = new QLabel(QStringLiteral(" "), this);
    lb_CMLa->setObjectName(QStringLiteral("lb_CMLa"));
    outer->addWidget(lb_CMLa);
    DBgr_CoMed = new lattora::DBGrid(this);
    DBgr_CoMed->setObjectName(QStringLiteral("DBgr_CoMed"));
    DBgr_CoMed->setConfirmDeleteMsg(QString());
    EditOnKeys(DBgr_CoMed, this);
    outer->addWidget(DBgr_CoMed, 1);
    // Leaving the grid runs the row rules; a refused row keeps the focus there.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (!old || !(old == DBgr_CoMed || DBgr_CoMed->isAncestorOf(old))) return;
        if (!now || now == DBgr_CoMed || DBgr_CoMed->isAncestorOf(now) || now->window() != this) return;
        if (mode_ != Adding && mode_ != Editing) return;
        if (!RowRules()) QTimer::singleShot(0, DBgr_CoMed, [this] { DBgr_CoMed->setFocus(); });
    });

    auto* bottom = new QHBoxLayout();
    fr_Stag = new QGroupBox(QStringLiteral(" &Stagiu de cotizare (numai pt. Maramures) "), this);
    fr_Stag->setObjectName(QStringLiteral("fr_Stag"));
    auto* grid = new QGridLayout(fr_Stag);
    for (int block = 0; block < 2; ++block) {
        const int col = block * 3;
        int c = col;
        for (const char* h : {"Luna", "Zile", "Sume calcul"}) {
            auto* l = new QLabel(QLatin1String(h), fr_Stag);
            grid->addWidget(l, 0, c++);
        }
    }
    for (int i = 0; i < 12; ++i) {
        const int row = 1 + i % 6;
        const int col = (i / 6) * 3;
        stag_.lb_Luna[i] = new QLabel(QStringLiteral("00.0000"), fr_Stag);
        stag_.lb_Luna[i]->setObjectName(QStringLiteral("lb_Luna(%1)").arg(i));
        auto* days = new fernholt::DBTextBox(fr_Stag);
        days->setObjectName(QStringLiteral("DBtx_Zclc(%1)").arg(i));
        days->setNumberOnly(true);
        days->setMaxLength(2);
        days->setFormatString(QStringLiteral("#0"));
        days->setText(QStringLiteral("0"));
        days->setEnabled(false);
        auto* amount = new fernholt::DBTextBox(fr_Stag);
        amount->setObjectName(QStringLiteral("DBtx_SClc(%1)").arg(i));
        amount->setNumberOnly(true);
        amount->setMaxLength(12);
        amount->setFormatString(QStringLiteral("######0.0000"));
        amount->setText(QStringLiteral("0.0000"));
        amount->setEnabled(false);
        stag_.DBtx_Zclc[i] = days;
        stag_.DBtx_SClc[i] = amount;
        grid->addWidget(stag_.lb_Luna[i], row, col);
        grid->addWidget(days, row, col + 1);
        grid->addWidget(amount, row, col + 2);
        // Days take neither a sign nor a point; amounts no sign.
        connect(days, &fernholt::DBTextBox::KeyPress, this, [](int16_t& key) {
            if (key == '-' || key == '.') key = 0;
        });
        connect(amount, &fernholt::DBTextBox::KeyPress, this, [](int16_t& key) {
            if (key == '-') key = 0;
        });
        for (auto* box : {days, amount})
            if (QWidget* editor = box->getTextBox()) editor->installEventFilter(this);
    }
    bottom->addWidget(fr_Stag, 1);
    fr_MedZi = new QGroupBox(this);
    fr_MedZi->setObjectName(QStringLiteral("fr_MedZi"));
    auto* med = new QHBoxLayout(fr_MedZi);
    med->addWidget(new QLabel(QStringLiteral("Media zilnica :"), fr_MedZi));
    stag_.DBtx_MedZi = new fernholt::DBTextBox(fr_MedZi);
    stag_.DBtx_MedZi->setObjectName(QStringLiteral("DBtx_MedZi"));
    stag_.DBtx_MedZi->setFormatString(QStringLiteral("######0.0000"));
    stag_.DBtx_MedZi->setEnabled(false);
    med->addWidget(stag_.DBtx_MedZi);
    bottom->addWidget(fr_MedZi, 0, Qt::AlignTop);
    outer->addLayout(bottom);

    connect(DBgr_CoMed, &lattora::DBGrid::BeforeColEdit, this,
            [this](int16_t idx, bool&) { showDescription(idx); });
    connect(DBgr_CoMed, &lattora::DBGrid::Click, this, [this] {
        if (DBgr_CoMed->DBDataSource()) {
            try {
                showDescription(DBgr_CoMed->ActiveColumn()->Index());
            } catch (const corvalt::Error&) {
            }
        }
    });
    connect(DBgr_CoMed, &lattora::DBGrid::AfterColEdit, this,
            [this](int16_t idx, Value& value, bool& cancel) { afterColEdit(idx, value, cancel); });
}

bool frmC_DeclCM2::Init() {
    return true;
}

QString frmC_DeclCM2::employeeText(const char* field) const {
    return CurrentText(insured_, field);
}

QString frmC_DeclCM2::marca() const {
    if (!insured_ || insured_->Eof() || insured_->Bof()) return QStringLiteral("0");
    return insured_->Fields()->Item(QStringLiteral("Marca"))->Value().toInvariantString();
}

bool frmC_DeclCM2::hasRows() const {
    return rcsCM_ && !rcsCM_->IsEmpty();
}

// ---- Loading

bool frmC_DeclCM2::Form_Load() {
    wfZorvexInterface::SetBusy(true);
    wfZorvexInterface::SetTextLCD(QStringLiteral("Se incarca macheta declaratiilor CM asigurati ..."));
    mode_ = Loading;
    const bool ok = FormLoad();
    if (ok) LoadCoMed();
    wfZorvexInterface::SetTextLCD(ok ? QStringLiteral("Incarcarea machetei declaratiilor CM angajati finalizata...")
                                     : QStringLiteral("Eroare la incarcarea machetei declaratiilor CM angajati ..."));
    wfZorvexInterface::SetBusy(false);
    if (ok) FinishLoad();
    return ok;
}

bool frmC_DeclCM2::FormLoad() {
    Host().logDebug(QStringLiteral("frm_AsSCMA2::FormLoad"));
    try {
        browseSet(hasRows());
        lb_LunAn->setText(MonthLabel());
        setWindowTitle(UnitCaption());
        return true;
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("frm_AsSCMA2::FormLoad"), e.numberAndDescription());
        return false;
    }
}

std::shared_ptr<stravon::DBRecordset> frmC_DeclCM2::GetRcsCoMed() {
    Host().logDebug(QStringLiteral("frm_DeclCM2::GetRcsCoMed()"));
    const QString sql =
        QStringLiteral("SELECT ") +
        declarations::HealthGridSelectList(corvalt::schema::kHealthCertificates, QStringLiteral("CMA2")) +
        QStringLiteral(" FROM p%1XAsCMA2 CMA2")
            .arg(modDeclAsS::Infix()) +
        modDeclAsS::MonthCondition(QStringLiteral("CMA2")) + QStringLiteral(" AND CMA2.Marca=") + marca() +
        QStringLiteral(" ORDER BY CMA2.Cod_Indemn");
    try {
        return DBConn->Execute(sql);
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la obtinerea recordsetului - frm_DeclCM2::GetRcsCoMed"),
                        e.numberAndDescription());
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la obtinerea concediilor madicale ..."), e.numberAndDescription(), 16,
                           kTitle, 0);
        return nullptr;
    }
}

void frmC_DeclCM2::PrepareRcsCoMed() {
    auto fields = rcsCM_->Fields();
    declarations::ApplyHealthGrid(*fields, corvalt::schema::kHealthCertificates);
    auto id = fields->Item(QStringLiteral("Id_CM"));
    id->setisPk(true);
    id->setAutoincrement(true);
    id->setGenerated(1);
}

void frmC_DeclCM2::LoadCoMed() {
    rcsCM_ = GetRcsCoMed();
    if (!rcsCM_) {
        DBgr_CoMed->setDBDataSource(nullptr);
    } else {
        rcsCM_->setCursorType(1);
        // A row another clerk changed or deleted since it was shown is not written over.
        rcsCM_->setWatched(true);
        PrepareRcsCoMed();
        DBgr_CoMed->setDBDataSource(rcsCM_);
        showRowActions(hasRows());
    }
    stag_.rcsStag_ = stag_.GetRcsStag();
    if (stag_.rcsStag_ && stag_.rcsStag_->IsEmpty() && rcsCM_) stag_.SolveStag();
    stag_.ShowStag();
    lb_CMLa->setText(QStringLiteral("CM la marca: ") + employeeText("Marca") + QStringLiteral(" - CNP: ") +
                     employeeText("CNP") + QStringLiteral(" - ") + employeeText("Nume") + QLatin1Char(' ') +
                     employeeText("Prenume"));
    setMode(Browsing);
    CommonObjPropHnd::CenterForm(this);
}

// ---- States and actions

void frmC_DeclCM2::setMode(Mode m) {
    mode_ = m;
    modDeclaratii::SetBkColor(this, m < 0 ? 0 : m);
}

void frmC_DeclCM2::AddCoMed() {
    if (mode_ != Browsing) return;
    try {
        if (!rcsCM_) throw corvalt::Error(91, QStringLiteral("frm_DeclCM2"), QStringLiteral("Lista concediilor lipseste"));
        DBgr_CoMed->setBackColorSel(corvalt::widgets::ole::Highlight);
        DBgr_CoMed->setForeColorSel(corvalt::widgets::ole::White);
        const auto f = [&](const char* n) { return rcsCM_->Fields()->Item(QLatin1String(n)); };
        const Value first(corvalt::Date::fromYmd(GCf_A_s, GCf_L_s, 1));
        f("Cod_Unit")->setDefaultValue(Value(int32_t(CCod_Unit)));
        f("An")->setDefaultValue(Value(int32_t(GCf_A_s)));
        f("Ln")->setDefaultValue(Value(int32_t(GCf_L_s)));
        f("Marca")->setDefaultValue(insured_->Fields()->Item(QStringLiteral("Marca"))->Value());
        f("TipD")->setDefaultValue(Value(int32_t(0)));
        f("Tip_Rectif")->setDefaultValue(Value(QStringLiteral(" ")));
        f("Zi_Lucrat")->setDefaultValue(Value(int32_t(GCf_ZiNorm)));
        f("Tot_Zi_Luc")->setDefaultValue(Value(int32_t(0)));
        f("DataI")->setDefaultValue(first);
        f("DataS")->setDefaultValue(first);
        f("Zi_Pre")->setDefaultValue(Value(int32_t(1)));
        f("Zi_FN")->setDefaultValue(Value(int32_t(0)));
        f("Cod_Indemn")->setDefaultValue(Value(QStringLiteral("01")));
        f("FN")->setDefaultValue(Value(int32_t(0)));
        f("MedZi")->setDefaultValue(Value(int32_t(0)));
        rcsCM_->AddNew();
        DBgr_CoMed->Refresh();
        if (stag_.rcsStag_ && stag_.rcsStag_->IsEmpty()) stag_.SolveStag();
        stag_.ShowStag();
        stag_.EnableStag(true);
    } catch (const corvalt::Error& e) {
        wfCommon::MsgBoxEx(QStringLiteral("Eroare adaugare persoana frm_DeclCM2::AddCoMed"), e.numberAndDescription(), 0,
                           QString(), 0);
        return;
    }
    setMode(Adding);
    editSet();
}

void frmC_DeclCM2::ModCoMed() {
    if (mode_ != Browsing || !hasRows() || rcsCM_->Eof()) return;
    try {
        DBgr_CoMed->setBackColorSel(corvalt::widgets::ole::Highlight);
        DBgr_CoMed->setForeColorSel(corvalt::widgets::ole::White);
        rcsCM_->Edit();
        stag_.EnableStag(true);
    } catch (const corvalt::Error& e) {
        wfCommon::MsgBoxEx(QStringLiteral("Eroare adaugare concediu medical frm_DeclCM2::ModCoMed"),
                           e.numberAndDescription(), 0, QString(), 0);
        return;
    }
    setMode(Editing);
    editSet();
}

void frmC_DeclCM2::ValCoMed() {
    if (mode_ != Adding && mode_ != Editing) return;
    if (!DBgr_CoMed->FlushEditor()) return;
    // A row that its row rules refuse is not posted.
    if (!RowRules()) return;
    DBgr_CoMed->setBackColorSel(rgb(192, 255, 192));
    DBgr_CoMed->setForeColorSel(corvalt::widgets::ole::Black);
    const bool inserted = mode_ == Adding;
    bool posted = false;
    try {
        const auto f = [&](const char* n) { return rcsCM_->Fields()->Item(QLatin1String(n)); };
        for (const char* n : {"Serie_CCM_", "Numar_CCM_"})
            if (blank(f(n)->Value())) f(n)->setValue(Value(QStringLiteral(" ")));
        f("Nume_Asig")->setValue(Value(employeeText("Nume") + QLatin1Char(' ') + employeeText("Prenume")));
        f("CNP")->setValue(insured_->Fields()->Item(QStringLiteral("CNP"))->Value());
        f("Cod_CAsS")->setValue(insured_->Fields()->Item(QStringLiteral("Cod_CAsS"))->Value());
        f("MZBCI")->setValue(f("MedZi")->Value());
        double pre = 0, fn = 0;
        number(f("Zi_Pre")->Value(), pre);
        number(f("Zi_FN")->Value(), fn);
        f("Zi_Pre_Ang")->setValue(Value(int32_t(pre - fn)));
        // The periods and the certificate are kept together or not at all.
        const auto post = [&] {
            stravon::DBSavepoint unit(*DBConn);
            try {
                stag_.SaveStag();
                if (BeforeCertificatePost) BeforeCertificatePost();
                rcsCM_->Update();
                if (rcsCM_->State() != stravon::dbRecStateReady)
                    throw corvalt::Error(5, QStringLiteral("frm_DeclCM2"), QStringLiteral("Concediul nu s-a salvat"));
                posted = true;
                if (inserted) {
                    // The key of this row's own insert.
                    const auto key = DBConn->Execute(stravon::Dialect::LastInsertKeySql(*DBConn));
                    if (key && !key->Eof())
                        rcsCM_->SetMatrixValueRaw(rcsCM_->RecNo(), f("Id_CM")->index32(),
                                                  key->Fields()->Item(0)->Value());
                }
                unit.Release();
            } catch (...) {
                posted = false;
                if (unit.IsOpen()) unit.Rollback();
                throw;
            }
        };
        if (!shell::SaveWatchedRecord(*rcsCM_,
                                      shell::DeclarationRowOf(*rcsCM_, QStringLiteral("concediului medical"),
                                                              QStringLiteral("Numar_CCM"),
                                                              QStringLiteral("declaratia CASS")),
                                      kTitle, post))
            return;
    } catch (const corvalt::Error& e) {
        if (shell::TellIfDoorRefused(e, kTitle)) return;
        wfCommon::MsgBoxEx(QStringLiteral("Eroare actualizare CM frm_DeclCM2::ValCoMed"), e.numberAndDescription(), 0,
                           QString(), 0);
        if (posted) {
            // The list held the row as written while the table was put back: read both again.
            LoadCoMed();
            stag_.EnableStag(false);
            browseSet(hasRows());
        }
        return;
    }
    stag_.rcsStag_ = stag_.GetRcsStag();
    stag_.EnableStag(false);
    setMode(Browsing);
    DBgr_CoMed->Refresh();
    browseSet(hasRows());
}

void frmC_DeclCM2::RenCoMed() {
    if (mode_ != Adding && mode_ != Editing) return;
    try {
        DBgr_CoMed->setBackColorSel(rgb(192, 255, 192));
        DBgr_CoMed->setForeColorSel(corvalt::widgets::ole::Black);
        DBgr_CoMed->FlushEditor();
        rcsCM_->Cancel();
        stag_.ShowStag();
        stag_.EnableStag(false);
    } catch (const corvalt::Error& e) {
        wfCommon::MsgBoxEx(QStringLiteral("Eroare actualizare CM frm_DeclCM2::RenCoMed"), e.numberAndDescription(), 0,
                           QString(), 0);
        return;
    }
    setMode(Browsing);
    DBgr_CoMed->Refresh();
    browseSet(hasRows());
}

void frmC_DeclCM2::DelCoMed() {
    if (mode_ != Browsing || !hasRows() || rcsCM_->Eof()) return;
    const QString which = QStringLiteral("Stergeti concediul medical - Ser : ") +
                          rcsCM_->GetFldAsString(QStringLiteral("Serie_CCM")).trimmed() + QStringLiteral(", Numar : ") +
                          rcsCM_->GetFldAsString(QStringLiteral("Numar_CCM")).trimmed() + QStringLiteral(" ?");
    if (wfCommon::MsgBoxEx(which, QString(), 4 + 32 + 256, kTitle, 0) == corvalt::host::IDYES) {
        DBgr_CoMed->setHandleEvents(false);
        try {
            rcsCM_->Delete();
        } catch (const corvalt::Error& e) {
            DBgr_CoMed->setHandleEvents(true);
            wfCommon::MsgBoxEx(QStringLiteral("Eroare stergere concediu medical frm_DeclCM2::DelCoMed"),
                               e.numberAndDescription(), 0, QString(), 0);
            showRowActions(hasRows());
            return;
        }
        DBgr_CoMed->setHandleEvents(true);
        DBgr_CoMed->Refresh();
    } else {
        wfCommon::MsgBoxEx(QStringLiteral("Ati renuntat la stergerea concediului medical ..."), QString(), 48, kTitle, 0);
    }
    showRowActions(hasRows());
}

// ---- Cell and row rules

QString frmC_DeclCM2::ColumnDescription(const QString& field) {
    const QString key = field.toUpper();
    for (const Description& d : kDescriptions)
        if (key == QLatin1String(d.field)) return QLatin1String(d.text);
    return QString();
}

void frmC_DeclCM2::showDescription(int16_t idxColumn) {
    if (idxColumn < 0 || idxColumn >= DBgr_CoMed->Columns()->Count()) return;
    wfZorvexInterface::SetTextLCD(ColumnDescription(DBgr_CoMed->Columns()->Item(idxColumn)->DataField()));
}

void frmC_DeclCM2::afterColEdit(int16_t idxColumn, Value& value, bool& cancel) {
    if (idxColumn < 0 || idxColumn >= DBgr_CoMed->Columns()->Count()) return;
    if (!CellRule(DBgr_CoMed->Columns()->Item(idxColumn)->DataField(), value)) cancel = true;
}

bool frmC_DeclCM2::CellRule(const QString& field, Value& value) {
    const int norm = GCf_ZiNorm;
    const QString normText = QString::number(norm);
    const QString name = field.toUpper();
    const auto capitals = [&value] {
        value = blank(value) ? Value(QString()) : Value(value.toText().trimmed().toUpper());
    };
    // Days from 0 to the norm, or nothing.
    const auto days = [&](const QString& message) {
        if (blank(value)) return true;
        double d = 0;
        if (number(value, d) && d >= 0 && d <= norm) return true;
        warn(message);
        return false;
    };
    const auto notNegative = [&](const QString& message) {
        if (blank(value)) value = Value(int32_t(0));
        double d = 0;
        if (number(value, d) && d >= 0) return true;
        warn(message);
        return false;
    };
    const auto inMonth = [&](const QString& message) {
        if (blank(value)) return true;
        if (!OthersUtils::ValData(value, true)) return false;
        const QStringList parts = value.toText().split(QLatin1Char('/'));
        if (parts.size() == 3 && parts[1].toInt() == GCf_L_s && parts[2].toInt() == GCf_A_s) {
            value = Value(corvalt::Date::fromYmd(parts[2].toInt(), parts[1].toInt(), parts[0].toInt()));
            return true;
        }
        warn(message);
        return false;
    };
    if (name == QLatin1String("TIPD")) {
        if (blank(value)) value = Value(int32_t(0));
        double d = -1;
        if (number(value, d) && (d == 0 || d == 1)) return true;
        warn(QStringLiteral("Tipul declaratiei poate fi numai Ini sau Rec ..."));
        return false;
    }
    if (name == QLatin1String("TIP_RECTIF")) {
        capitals();
        if (value.toText().isEmpty()) value = Value(QStringLiteral(" "));
        const QString t = value.toText();
        if (t == QLatin1String(" ") || t == QLatin1String("A") || t == QLatin1String("M") || t == QLatin1String("S"))
            return true;
        warn(QStringLiteral("Tipul rectificarii poate fi numai A, M, S ..."));
        return false;
    }
    if (name == QLatin1String("ZI_LUCRAT")) {
        double d = -1;
        if (number(value, d) && d == norm) return true;
        warn(QStringLiteral("Zile lucratoare in luna incorect (") + normText + QStringLiteral(") ..."));
        return false;
    }
    if (name == QLatin1String("TOT_ZI_LUC"))
        return days(QStringLiteral("Zile lucrate in luna incorect (0 - ") + normText + QStringLiteral(") ..."));
    if (name == QLatin1String("SERIE_CCM") || name == QLatin1String("NUMAR_CCM")) {
        capitals();
        if (!value.toText().isEmpty()) return true;
        warn(name == QLatin1String("SERIE_CCM")
                 ? QStringLiteral("Seria certificatului de concediu medical nu poate fi goala ...")
                 : QStringLiteral("Numarul certificatului de concediu medical nu poate fi gol ..."));
        return false;
    }
    if (name == QLatin1String("DATAI"))
        return inMonth(QStringLiteral("Ziua de inceput a concediului medical nu e in luna curenta ..."));
    if (name == QLatin1String("DATAS"))
        return inMonth(QStringLiteral("Ziua de sfarsit a concediului medical nu e in luna curenta ..."));
    if (name == QLatin1String("ZI_PRE"))
        return days(QStringLiteral("Numarul de zile de prestatii de sanatate invalid (0 - ") + normText +
                    QStringLiteral(") ..."));
    if (name == QLatin1String("ZI_FN"))
        return days(QStringLiteral("Numarul de zile de suportate din FNUASS invalid (0 - ") + normText +
                    QStringLiteral(") ..."));
    if (name == QLatin1String("COD_INDEMN")) {
        if (blank(value)) value = Value(QStringLiteral("  "));
        // One of the codes, whole: a part of the list ("1", "5;0") is no code.
        if (kIndemnityCodes.contains(value.toText().trimmed(), Qt::CaseInsensitive) &&
            value.toText().trimmed() == value.toText())
            return true;
        warn(QStringLiteral("Codul indemnizatiei poate fi 01, 05 - 15 (02 - 04 la CPAS) ..."));
        return false;
    }
    if (name == QLatin1String("SERIE_CCM_")) {
        capitals();
        return true;
    }
    if (name == QLatin1String("NUMAR_CCM_")) {
        capitals();
        if (!value.toText().isEmpty()) return true;
        if (!rcsCM_ || blank(rcsCM_->Fields()->Item(QStringLiteral("Serie_CCM_"))->Value())) return true;
        warn(QStringLiteral("Numarul certif. de CM initial nu poate fi gol (are serie) ..."));
        return false;
    }
    if (name == QLatin1String("FN"))
        return notNegative(QStringLiteral("Suma pt. CM suportate din FNUASS nu poate fi negativa ..."));
    if (name == QLatin1String("MEDZI"))
        return notNegative(QStringLiteral("Media zilnica pt. CM nu poate fi negativa ..."));
    return true;
}

bool frmC_DeclCM2::RowRules() {
    if (!rcsCM_ || (mode_ != Adding && mode_ != Editing)) return true;
    const auto f = [&](const char* n) { return rcsCM_->Fields()->Item(QLatin1String(n)); };
    Value tip = f("TipD")->Value();
    if (blank(tip)) {
        tip = Value(int32_t(0));
        f("TipD")->setValue(tip);
    }
    double d = -1;
    if (!number(tip, d) || d < 0 || d > 1) {
        warn(QStringLiteral("Tipul declaratiei poate fi numai Ini sau Rec ..."));
        return false;
    }
    Value rectif = f("Tip_Rectif")->Value();
    if (blank(rectif)) {
        rectif = Value(QStringLiteral(" "));
        f("Tip_Rectif")->setValue(rectif);
    }
    const QString r = rectif.toText();
    if (r != QLatin1String(" ") && r != QLatin1String("A") && r != QLatin1String("M") && r != QLatin1String("S")) {
        warn(QStringLiteral("Tipul rectificarii poate fi numai A, M, S ..."));
        return false;
    }
    f("Zi_Lucrat")->setValue(Value(int32_t(GCf_ZiNorm)));
    return true;
}

bool frmC_DeclCM2::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        for (int i = 0; i < 12; ++i)
            for (auto* box : {stag_.DBtx_Zclc[i], stag_.DBtx_SClc[i]})
                if (box && watched == box->getTextBox()) stag_.leaveStagBox(box);
    }
    return wfForm::eventFilter(watched, event);
}

// ---- Leaving

bool frmC_DeclCM2::QueryUnload() {
    Host().logDebug(QStringLiteral("frm_AsSCMA2::QueryUnload"));
    // A certificate still being added or changed is dropped without a question.
    if (rcsCM_ && (mode_ == Adding || mode_ == Editing)) {
        try {
            rcsCM_->Cancel();
        } catch (const corvalt::Error& e) {
            Host().logError(QStringLiteral("frm_AsSCMA2::QueryUnload"), e.numberAndDescription());
        }
        setMode(Browsing);
    }
    return true;
}

void frmC_DeclCM2::closeEvent(QCloseEvent* event) {
    wfForm::closeEvent(event);
    if (!event->isAccepted()) return;
    Host().logDebug(QStringLiteral("frm_AsSCMA2::Unload"));
    stag_.deleteStagIfEmpty();
    DBgr_CoMed->setDBDataSource(nullptr);
    rcsCM_.reset();
    stag_.rcsStag_.reset();
    Host().logDebug(QStringLiteral("frm_AsSCMA2:Form_Terminate"));
}

}  // namespace corvalt::declarations

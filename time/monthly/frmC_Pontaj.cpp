#include "time/monthly/frmC_Pontaj.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QResizeEvent>
#include <QSet>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

#include "codes/frmC_RezAng.h"
#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBTextBox.h"
#include "controls/text/TextNrFormat.h"
#include "data/Catalogue.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/RoutineRegistry.h"
#include "pay/PayRecord.h"
#include "pay/myModSF.h"
#include "platform/host/HostUtilities.h"
#include "platform/value/Error.h"
#include "platform/value/Format.h"
#include "shell/Globals.h"
#include "shell/OthersUtils.h"
#include "shell/PluginLoader.h"
#include "shell/Session.h"
#include "shell/WindowControls.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfMainForm.h"
#include "shell/wfZorvexInterface.h"
#include "staff/ModSQLs.h"
#include "time/daily/frmC_PonDet.h"
#include "time/daily/mod_PontZi.h"
#include "time/edition252/frmC_PonDetX.h"
#include "time/edition252/mod_Brevik.h"
#include "time/monthly/PontajRules.h"
#include "time/presence/mod_DPontZi.h"

using corvalt::Value;
namespace zi = wfZorvexInterface;

namespace timemonthly {

QPointer<frmC_Pontaj> frm_Pontaj;

namespace {

const QString kTitle = QStringLiteral("Corvalt");
constexpr int kStop = 16;
constexpr int kExclamation = 48;
constexpr int kInformation = 64;
constexpr int kQuestionNoDefault = 292;
constexpr int kIdYes = 6;
const QString kLoadContext = QStringLiteral("frmC::Pontaj.DBtx Marca Validate");

PluginLoader* gLoader = nullptr;

QString el(const char* array, int i) {
    return WindowControls::ElementName(QLatin1String(array), i);
}

// The data boxes of the catalogue: name, caption, most characters (0 none).
struct BoxDef {
    const char* name;
    const char* caption;
    int max;
};
const BoxDef kBoxes[] = {
    {"DBtx_Marca", "Marca : ", 5}, {"DBtx_Nume", "Nume : ", 0}, {"DBtx_Ind", "|", 2},
    {"DBtx_TipAnga", "Angajat :", 0}, {"DBtx_TipCon", "TC : ", 0}, {"DBtx_ProgZil", "/", 5},
    {"DBtx_SalBz", "Salar de baza : ", 0}, {"DBtx_Retea", "Retea : ", 0}, {"DBtx_TarOrar", "Tarifar orar : ", 0},
    {"DBtx_SalLuna", "Salar luna : ", 0}, {"DBtx_NrTichMasa", "buc. :", 3}, {"DBtx_PretTichMasa", "x", 5},
    {"DBtx_ValTichMasa", "=", 6}, {"DBtx_OreEfLuc", "Ore lucrat :", 3}, {"DBtx_SalEfLuc", "Salar efectiv lucrat :", 0},
    {"DBtx_ZileEfLuc", "pt zile :", 2}, {"DBtx_OreRegieAc", "Ore regie ac :", 3},
    {"DBtx_OreRealizate", "Ore realizate :", 3}, {"DBtx_OreAcord", "Ore acord :", 3},
    {"DBtx_LeiAcord", "Lei acord :", 0}, {"DBtx_OreRegie", "Ore regie :", 3}, {"DBtx_LeiRegie", "Lei regie :", 0},
    {"DBtx_RealBN", "Realizat :", 10}, {"DBtx_Realiz", "Realizat :", 10}, {"DBtx_LeiReal", "> Realizat efectiv :", 0},
    {"DBtx_OrePont(0)", "Pontat > Ore :", 3}, {"DBtx_OrePont(1)", "/", 3}, {"DBtx_ZiPont(0)", " > Zile :", 2},
    {"DBtx_ZiPont(1)", " /", 2}, {"DBtx_zFBneplatite", "Zile boala neplatite/platite :", 2},
    {"DBtx_zFBplatite", "/", 2}, {"DBtx_LeiFB", "=", 0}, {"DBtx_OreZLib", "d.c. Ore in zile libere :", 3},
    {"DBtx_LeiZLib", "=", 0}, {"DBtx_OreCuOra", "Plata cu ora : ", 3}, {"DBtx_LeiOra", "", 10},
    {"DBtx_LeiCuOra", "=", 0}, {"DBtx_OreGarda(0)", "Ore garda :   ", 3}, {"DBtx_OreGarda(1)", "(100%)   ", 3},
    {"DBtx_OreGarda(2)", "(40%)   ", 3}, {"DBtx_OreGarda(3)", "(80%)   ", 3}, {"DBtx_LeiGarda", "=", 0},
    {"DBtx_OreNoapte", "d.c. Ore noapte :", 3}, {"DBtx_LeiNoapte", "=", 0}, {"DBtx_OreSup(0)", "", 3},
    {"DBtx_OreSup(1)", "", 3}, {"DBtx_OreSup(2)", "", 3}, {"DBtx_LeiSupli", "=", 0},
    {"DBtx_ZCon", "Concediu de odihna :  ", 2}, {"DBtx_MedZCo1", "", 11}, {"DBtx_MedZCo2", "+", 11},
    {"DBtx_LeiCon", "", 0}, {"DBtx_Zco(0)", "(ramas :", 3}, {"DBtx_Zco(1)", "-", 3}, {"DBtx_Zco(2)", "=", 3},
    {"DBtx_ZCompConc", "Compensare conc. o. :  ", 2}, {"DBtx_LeiCompConc", "z =", 0},
    {"DBtx_ZStud", "Formare prof:", 2}, {"DBtx_LZStudii", "z x", 11}, {"DBtx_LeiStudii", "=", 0},
    {"DBtx_ZEvFam", "Evenimente familiale :", 2}, {"DBtx_LZEvFam", "z x", 11}, {"DBtx_LeiEvFam", "=", 0},
    {"DBtx_ZOblig", "Oblig/Drept platit:", 2}, {"DBtx_LZOblig", "z x", 11}, {"DBtx_LeiOblig", "=", 0},
    {"DBtx_OreIntre", "Libere platite :", 3}, {"DBtx_PrIntre", "h x", 6}, {"DBtx_LeiIntre", "% =", 0},
    {"DBtx_ZDeleg", "Delegatii :", 2}, {"DBtx_LZDeleg", "z x", 11}, {"DBtx_ODeleg", "Delegatii :", 3},
    {"DBtx_LODeleg", "h x", 11}, {"DBtx_LeiDeleg", "=", 0}, {"DBtx_ZSoTeh", "Somaj tehnic :", 2},
    {"DBtx_LeiSoTeh", "z =", 0}, {"DBtx_ZileTM", "Zile Tele munca:", 2}, {"DBtx_LZTM", "z x", 11},
    {"DBtx_LeiTM", "=", 0}, {"DBtx_Zile75", "Zile parinti (cu 75%):", 2}, {"DBtx_LZ75", "z x", 11},
    {"DBtx_Lei75", "=", 0}, {"DBtx_Zile75Plus", "Zile parinti (plus 75%):", 2}, {"DBtx_LZ75Plus", "z x", 11},
    {"DBtx_Lei75Plus", "=", 0}, {"DBtx_ZileIB", "Zile Ingrij B:", 2}, {"DBtx_LZIB", "z x", 11},
    {"DBtx_LeiIB", "=", 0}, {"DBtx_OreReduse", "Ore reduse :", 2}, {"DBtx_BzOreReduse", "h x", 11},
    {"DBtx_LeiOreReduse", "=", 0}, {"DBtx_OreGreva", "Ore greva :", 2}, {"DBtx_OreInvo", "Ore invoiri :", 3},
    {"DBtx_ZCFS_CV", "Zile concediu fara salar (cu vechime) :", 2},
    {"DBtx_ZStudii", "Zile formare prof / studii :", 2}, {"DBtx_ZBICop", "Zile suspendare (Crestere Copil) :", 2},
    {"DBtx_OreNemot", "Ore nemotivate :", 3}, {"DBtx_ZCFS_FV", "Zile concediu fara salar (fara vechime) :", 2},
    {"DBtx_ZLipsa", "Zile neangajat / lipsa :", 2}, {"DBtx_ZSuspTot", "Total zile susp. (pt. Anexa 1 somaj) :", 2},
    {"DBtx_ZSuspClc", "Din care nemotiv., CFS(fv), (ing.copil<2ani) :", 2},
    {"DBtx_ZSuspMan", "Alte situatii susp. (z) :", 2}, {"DBtx_ZL1_072019", "Zile lucrate in per 01.07 - 21.07 2019", 2},
    {"DBtx_ZL2_072019", "Zile lucrate in per 22.07 - 31.07 2019", 2},
};

// The plain labels that carry a designed text.
const std::pair<const char*, const char*> kLabels[] = {
    {"lb_CuOra(0)", "x"},   {"lb_CuOra(1)", "lei/h"}, {"Lb_OreSupli", "Ore suplimentare :"},
    {"lb_OreSup(0)", "(?%)"}, {"lb_OreSup(1)", "(?%)"}, {"lb_OreSup(2)", "(?%)"},
    {"lb_conc(0)", "x("},  {"lb_conc(1)", ")="},     {"lb_zCo", ")"},
    {"lb_BN", "BRUT"},     {"lb_ProcReal", "Procente de realizare :"},
    {"lb_CvFv(0)", "Cu vechime :"}, {"lb_CvFv(1)", "Fara vechime :"},
};

// The groups of the two-column flow after the increment rows, in their order.
struct GroupDef {
    const char* name;
    std::vector<const char*> controls;
};
const std::vector<GroupDef>& flowGroups() {
    static const std::vector<GroupDef> g = {
        {"grp_FB", {"DBtx_zFBneplatite", "DBtx_zFBplatite", "DBtx_LeiFB"}},
        {"grp_ZLib", {"DBtx_OreZLib", "DBtx_LeiZLib"}},
        {"grp_CuOra", {"DBtx_OreCuOra", "lb_CuOra(0)", "DBtx_LeiOra", "lb_CuOra(1)", "DBtx_LeiCuOra"}},
        {"grp_Garda", {"DBtx_OreGarda(0)", "DBtx_OreGarda(1)", "DBtx_OreGarda(2)", "DBtx_OreGarda(3)", "DBtx_LeiGarda"}},
        {"grp_Noapte", {"DBtx_OreNoapte", "DBtx_LeiNoapte"}},
        {"grp_Supli",
         {"Lb_OreSupli", "lb_OreSup(0)", "DBtx_OreSup(0)", "lb_OreSup(1)", "DBtx_OreSup(1)", "lb_OreSup(2)",
          "DBtx_OreSup(2)", "DBtx_LeiSupli"}},
        {"grp_Conc",
         {"DBtx_ZCon", "lb_conc(0)", "DBtx_MedZCo1", "DBtx_MedZCo2", "lb_conc(1)", "DBtx_LeiCon", "DBtx_Zco(0)",
          "DBtx_Zco(1)", "DBtx_Zco(2)", "lb_zCo"}},
        {"grp_CompConc", {"DBtx_ZCompConc", "DBtx_LeiCompConc"}},
        {"grp_Stud", {"DBtx_ZStud", "DBtx_LZStudii", "DBtx_LeiStudii"}},
        {"grp_EvFam", {"DBtx_ZEvFam", "DBtx_LZEvFam", "DBtx_LeiEvFam"}},
        {"grp_Oblig", {"DBtx_ZOblig", "DBtx_LZOblig", "DBtx_LeiOblig"}},
        {"grp_Intre", {"DBtx_OreIntre", "DBtx_PrIntre", "DBtx_LeiIntre"}},
        {"grp_Deleg", {"DBtx_ZDeleg", "DBtx_LZDeleg", "DBtx_ODeleg", "DBtx_LODeleg", "DBtx_LeiDeleg"}},
        {"grp_Reduse", {"DBtx_OreReduse", "DBtx_BzOreReduse", "DBtx_LeiOreReduse"}},
        {"grp_Greva", {"DBtx_OreGreva"}},
        {"grp_SoTeh", {"DBtx_ZSoTeh", "DBtx_LeiSoTeh"}},
        {"grp_Z75", {"DBtx_Zile75", "DBtx_LZ75", "DBtx_Lei75"}},
        {"grp_Z75Plus", {"DBtx_Zile75Plus", "DBtx_LZ75Plus", "DBtx_Lei75Plus"}},
        {"grp_TM", {"DBtx_ZileTM", "DBtx_LZTM", "DBtx_LeiTM"}},
        {"grp_IB", {"DBtx_ZileIB", "DBtx_LZIB", "DBtx_LeiIB"}},
    };
    return g;
}

bool on(const Value& v) {
    return Num(v) > 0;
}
bool delegByDays() {
    return Num(GCf_CuDeleg) > 0 && Num(GCf_CuDeleg) < 2;
}
bool delegByHours() {
    return Num(GCf_CuDeleg) >= 2;
}
int modCReal() {
    return int(Num(GCf_ModCReal));
}

bool wholeKey(int16_t a) {
    return a == '-' || a == '.';
}

// A number as the boxes show it: no trailing zeros, "." as the decimal separator.
QString numText(double v) {
    if (std::fabs(v - std::round(v)) < 1e-9) return QString::number(qint64(std::llround(v)));
    QString t = QString::number(v, 'f', 6);
    while (t.endsWith(QLatin1Char('0'))) t.chop(1);
    if (t.endsWith(QLatin1Char('.'))) t.chop(1);
    return t;
}

// The characters a box shows when its catalogue gives it no limit: names, the code
// names of the header, and the amounts and bases of the month.
int shownChars(const QString& box) {
    if (box == QLatin1String("DBtx_Nume") || box == QLatin1String("DBtx_TipCon")) return 20;
    if (box == QLatin1String("DBtx_TipAnga") || box == QLatin1String("DBtx_Retea")) return 10;
    return 9;
}

// A box takes the room of its caption and of an editor for the characters it
// shows (its most characters, or what shownChars gives), in its own fonts: the
// control places its parts in the width it is given, and a box left to the
// layout's smallest width would show "4" of 4050.
void fitBox(fernholt::DBTextBox* b) {
    const int chars = std::max<int>(b->MaxLength() > 0 ? b->MaxLength() : shownChars(b->objectName()), 2);
    auto* editor = b->findChild<QLineEdit*>(QStringLiteral("txtValueS"));
    auto* caption = b->findChild<QLabel*>(QStringLiteral("lblCaption"));
    const int text = (editor ? editor->fontMetrics() : b->fontMetrics()).horizontalAdvance(QString(chars, QLatin1Char('0')));
    // The editor's own margins, and the gaps the control leaves around it.
    const int editorWidth = text + 8;
    const int captionWidth = b->Caption().isEmpty() || !caption
                                 ? 0
                                 : caption->fontMetrics().horizontalAdvance(b->Caption()) + 4;
    // The height is the one the control gives itself.
    const QRect parts = b->childrenRect();
    b->setMinimumSize(captionWidth + editorWidth + 2, std::max(b->height(), parts.isValid() ? parts.bottom() + 1 : 0));
}

}  // namespace

// A box of the window as the rule plug-in sees it; positions in twips.
class HostBox : public corvalt::plugins::IHostBox {
public:
    explicit HostBox(QWidget* w) : w_(w) {}
    QString Text() const override {
        if (auto* b = qobject_cast<fernholt::DBTextBox*>(w_)) return b->Text();
        if (auto* n = qobject_cast<zenthor::TextNrFormat*>(w_)) return n->Text();
        if (auto* l = qobject_cast<QLabel*>(w_)) return l->text();
        return QString();
    }
    void setText(const QString& v) override {
        if (auto* b = qobject_cast<fernholt::DBTextBox*>(w_)) b->setText(v);
        else if (auto* n = qobject_cast<zenthor::TextNrFormat*>(w_)) n->setText(v);
        else if (auto* l = qobject_cast<QLabel*>(w_)) l->setText(v);
    }
    bool Enabled() const override { return w_->isEnabled(); }
    void setEnabled(bool v) override {
        if (auto* b = qobject_cast<fernholt::DBTextBox*>(w_)) b->setEnabled(v);
        else w_->setEnabled(v);
    }
    bool Visible() const override { return !w_->isHidden(); }
    void setVisible(bool v) override { w_->setHidden(!v); }
    QString Caption() const override {
        if (auto* b = qobject_cast<fernholt::DBTextBox*>(w_)) return b->Caption();
        return Text();
    }
    void setCaption(const QString& v) override {
        if (auto* b = qobject_cast<fernholt::DBTextBox*>(w_)) {
            b->setCaption(v);
            fitBox(b);
        } else {
            setText(v);
        }
    }
    int Left() const override { return int(std::lround(w_->x() * API::TwipsPerPixelX())); }
    void setLeft(int twips) override { w_->move(int(twips / API::TwipsPerPixelX()), w_->y()); }
    int Width() const override { return int(std::lround(w_->width() * API::TwipsPerPixelX())); }
    void setWidth(int twips) override { w_->resize(int(twips / API::TwipsPerPixelX()), w_->height()); }

private:
    QWidget* w_;
};

// ---- construction ----

frmC_Pontaj::frmC_Pontaj(QWidget* parent) : wfForm(parent) {
    setObjectName(QStringLiteral("frmC_Pontaj"));
    setWindowTitle(QStringLiteral(" Pontaj"));
    buildControls();
    frm_Pontaj = this;
    modApp::RegisterInstance(QStringLiteral("frmC_Pontaj"), this);
    connect(this, &wfForm::closed, this, [this] {
        if (frm_Pontaj == this) frm_Pontaj = nullptr;
    });
}

frmC_Pontaj::~frmC_Pontaj() {
    // The focus moves while the children go: nothing of the window may answer it.
    disconnect(qApp, nullptr, this, nullptr);
    closing_ = true;
    Host().logInfo(QStringLiteral("Ofrm_Pontaj:Form_Terminate"));
}

void frmC_Pontaj::SetPluginLoader(PluginLoader* loader) {
    gLoader = loader;
}

bool frmC_Pontaj::canModify() const {
    return zi::HasAccess(aId().isEmpty() ? QStringLiteral("idPontaj") : aId(), 4);
}

void frmC_Pontaj::buildControls() {
    auto box = [this](QWidget* parent, const QString& n, const QString& caption, int max) {
        auto* b = new fernholt::DBTextBox(parent);
        b->setObjectName(n);
        if (!caption.isEmpty()) b->setCaption(caption);
        if (max > 0) b->setMaxLength(int16_t(max));
        b->setEnabled(false);
        controls_[n] = b;
        return b;
    };
    for (const auto& d : kBoxes) box(this, QLatin1String(d.name), QString::fromUtf8(d.caption), d.max);
    for (const auto& [n, c] : kLabels) {
        auto* l = new QLabel(QString::fromUtf8(c), this);
        l->setObjectName(QLatin1String(n));
        controls_[QLatin1String(n)] = l;
    }
    auto* proc = new zenthor::TextNrFormat(this);
    proc->setObjectName(QStringLiteral("TxFm_ProcReal"));
    proc->setFormatString(QStringLiteral("##0.00"));
    proc->setEnabled(false);
    controls_[QStringLiteral("TxFm_ProcReal")] = proc;

    // Element 0 of each increment array; FormInit makes the others.
    auto label = [this](const QString& n, const QString& c) {
        auto* l = new QLabel(c, this);
        l->setObjectName(n);
        controls_[n] = l;
        return l;
    };
    label(el("lb_OreSp", 0), QString());
    box(this, el("DBtx_OreSp", 0), QString(), 3);
    box(this, el("DBtx_LeiSp", 0), QStringLiteral("="), 0);
    label(el("Lb_PrSp", 0), QString());
    box(this, el("DBtx_PrSp", 0), QString(), 3);
    box(this, el("DBtx_LeiSpPr", 0), QStringLiteral("% ="), 0);
    label(el("lb_SpN", 0), QString());
    auto* neac = new fernholt::DBCheckBox(this);
    neac->setObjectName(el("DBck_NeacSp", 0));
    neac->setEnabled(false);
    controls_[el("DBck_NeacSp", 0)] = neac;
    box(this, el("DBtx_SumSp", 0), QStringLiteral("="), 0);

    auto* body = new QVBoxLayout(this);

    // The employee header.
    fr_DaSalAng = new QGroupBox(this);
    fr_DaSalAng->setObjectName(QStringLiteral("fr_DaSalAng"));
    // Three rows of their own: the labels, the employee and his pay; each row as
    // wide as its own boxes.
    auto* hdr = new QVBoxLayout(fr_DaSalAng);
    auto headerRow = [this, hdr](std::initializer_list<QWidget*> widgets, bool stretch) {
        auto* h = new QHBoxLayout;
        for (QWidget* w : widgets) {
            w->setParent(fr_DaSalAng);
            h->addWidget(w);
        }
        if (stretch) h->addStretch(1);
        hdr->addLayout(h);
        return h;
    };
    auto* label1 = new QLabel(QStringLiteral("Angajat"), fr_DaSalAng);
    label1->setObjectName(QStringLiteral("Label1"));
    lbLocMunca = new QLabel(QStringLiteral("Loc Munca: "), fr_DaSalAng);
    lbLocMunca->setObjectName(QStringLiteral("lbLocMunca"));
    lbImportat = new QLabel(fr_DaSalAng);
    lbImportat->setObjectName(QStringLiteral("lbImportat"));
    lb_LunAn = new QLabel(fr_DaSalAng);
    lb_LunAn->setObjectName(QStringLiteral("lb_LunAn"));
    lb_LunAn->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ck_ForFocus = new QCheckBox(QStringLiteral("ForFocus"), fr_DaSalAng);
    ck_ForFocus->setObjectName(QStringLiteral("ck_ForFocus"));
    ck_ForFocus->setFixedSize(1, 1);
    ck_ForFocus->setEnabled(false);
    QHBoxLayout* top = headerRow({label1, lbLocMunca, lbImportat}, true);
    top->addWidget(lb_LunAn);
    top->addWidget(ck_ForFocus);
    const auto ctl = [this](const char* n) { return controls_.at(QLatin1String(n)); };
    // The name and the contract type take the room the window has to spare.
    QHBoxLayout* employee = headerRow({ctl("DBtx_Marca"), ctl("DBtx_Nume"), ctl("DBtx_Ind"), ctl("DBtx_TipAnga"),
                                       ctl("DBtx_TipCon"), ctl("DBtx_ProgZil")},
                                      false);
    employee->setStretch(1, 3);
    employee->setStretch(4, 2);
    headerRow({ctl("DBtx_SalBz"), ctl("DBtx_Retea"), ctl("DBtx_TarOrar"), ctl("DBtx_SalLuna")}, true);
    body->addWidget(fr_DaSalAng);

    auto rowOf = [this](std::initializer_list<const char*> names, bool rightAligned) {
        auto* w = new QWidget(this);
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        if (rightAligned) h->addStretch(1);
        for (const char* n : names) {
            QWidget* c = controls_.at(QLatin1String(n));
            c->setParent(w);
            h->addWidget(c);
        }
        if (!rightAligned) h->addStretch(1);
        return w;
    };

    // The meal tickets.
    ticketRow_ = new QWidget(this);
    ticketRow_->setObjectName(QStringLiteral("row_TichMasa"));
    {
        auto* h = new QHBoxLayout(ticketRow_);
        h->setContentsMargins(0, 0, 0, 0);
        h->addStretch(1);
        ck_CuTichMasa = new QCheckBox(QStringLiteral("Cu tich. masa:"), ticketRow_);
        ck_CuTichMasa->setObjectName(QStringLiteral("ck_CuTichMasa"));
        ck_CuTichMasa->setLayoutDirection(Qt::RightToLeft);
        ck_CuTichMasa->setEnabled(false);
        ck_ExcTichMasa = new QCheckBox(QStringLiteral("Exceptie:"), ticketRow_);
        ck_ExcTichMasa->setObjectName(QStringLiteral("ck_ExcTichMasa"));
        ck_ExcTichMasa->setLayoutDirection(Qt::RightToLeft);
        ck_ExcTichMasa->setEnabled(false);
        controls_[QStringLiteral("ck_CuTichMasa")] = ck_CuTichMasa;
        controls_[QStringLiteral("ck_ExcTichMasa")] = ck_ExcTichMasa;
        h->addWidget(ck_CuTichMasa);
        h->addWidget(ck_ExcTichMasa);
        for (const char* n : {"DBtx_NrTichMasa", "DBtx_PretTichMasa", "DBtx_ValTichMasa"}) {
            QWidget* c = controls_.at(QLatin1String(n));
            c->setParent(ticketRow_);
            h->addWidget(c);
        }
    }
    body->addWidget(ticketRow_);
    connect(ck_CuTichMasa, &QCheckBox::stateChanged, this, [this] { onCuTichMasa(); });
    connect(ck_ExcTichMasa, &QCheckBox::stateChanged, this, [this] { onExcTichMasa(); });

    // Worked time and the production output.
    body->addWidget(rowOf({"DBtx_OreEfLuc", "DBtx_SalEfLuc", "DBtx_ZileEfLuc", "DBtx_OreRegieAc", "DBtx_OreRealizate"},
                          false));
    body->addWidget(rowOf({"DBtx_OreAcord", "DBtx_LeiAcord", "lb_BN", "DBtx_RealBN", "DBtx_Realiz"}, false));
    body->addWidget(rowOf({"DBtx_OreRegie", "DBtx_LeiRegie"}, false));

    // The daily presence totals, closed.
    Spacer_TotPon = new QGroupBox(QStringLiteral("T&otal pontat in perioada de lucru "), this);
    Spacer_TotPon->setObjectName(QStringLiteral("Spacer_TotPon"));
    Spacer_TotPon->setCheckable(false);
    {
        auto* g = new QGridLayout(Spacer_TotPon);
        int i = 0;
        for (const auto& [n, c] : mod_DPontZi::kBoxCaptions) {
            auto* b = box(Spacer_TotPon, QLatin1String(n), QString::fromUtf8(c), 0);
            g->addWidget(b, i / 4, i % 4);
            ++i;
        }
        tx(QStringLiteral("DBtx_DpTotZPon"))->setFormatString(QStringLiteral("##0.00"));
    }
    Spacer_TotPon->hide();
    body->addWidget(Spacer_TotPon);

    lb_extens = new QLabel(this);
    lb_extens->setObjectName(QStringLiteral("lb_extens"));
    body->addWidget(lb_extens);
    body->addWidget(rowOf({"DBtx_OrePont(0)", "DBtx_OrePont(1)", "DBtx_ZiPont(0)", "DBtx_ZiPont(1)", "lb_ProcReal",
                           "TxFm_ProcReal", "DBtx_LeiReal"},
                          false));

    // The two-column flow: every group is a cell of its own, placed by FormInit.
    auto* flowHost = new QWidget(this);
    flowHost->setObjectName(QStringLiteral("fr_Flow"));
    flow_ = new QGridLayout(flowHost);
    flow_->setContentsMargins(0, 0, 0, 0);
    for (const auto& g : flowGroups()) {
        auto* cell = new QWidget(flowHost);
        cell->setObjectName(QLatin1String(g.name));
        auto* h = new QHBoxLayout(cell);
        h->setContentsMargins(0, 0, 0, 0);
        for (const char* n : g.controls) {
            QWidget* c = controls_.at(QLatin1String(n));
            c->setParent(cell);
            h->addWidget(c);
        }
        groups_[QLatin1String(g.name)] = cell;
        cell->hide();
    }
    body->addWidget(flowHost);

    // The bottom block.
    auto* line1 = new QFrame(this);
    line1->setObjectName(QStringLiteral("Line1"));
    line1->setFrameShape(QFrame::HLine);
    body->addWidget(line1);
    body->addWidget(rowOf({"lb_CvFv(0)", "DBtx_OreInvo", "DBtx_ZCFS_CV", "DBtx_ZStudii"}, false));
    body->addWidget(rowOf({"DBtx_ZBICop"}, true));
    body->addWidget(rowOf({"lb_CvFv(1)", "DBtx_OreNemot", "DBtx_ZCFS_FV", "DBtx_ZLipsa"}, false));
    auto* line2 = new QFrame(this);
    line2->setObjectName(QStringLiteral("Line2"));
    line2->setFrameShape(QFrame::HLine);
    body->addWidget(line2);
    body->addWidget(rowOf({"DBtx_ZSuspTot", "DBtx_ZSuspClc", "DBtx_ZSuspMan"}, false));
    bottomJuly_ = rowOf({"DBtx_ZL1_072019", "DBtx_ZL2_072019"}, false);
    bottomJuly_->setObjectName(QStringLiteral("row_072019"));
    body->addWidget(bottomJuly_);
    body->addStretch(1);

    keyFilters();

    // The employee number: "." and "-" dropped, Enter loads; leaving the box loads.
    auto* marca = tx(QStringLiteral("DBtx_Marca"));
    marca->setEnabled(true);
    marca->setSelectOnEntry(true);
    connect(
        marca, &fernholt::DBTextBox::KeyPress, this,
        [this, marca](int16_t& ascii) {
            if (ascii == '.' || ascii == '-') {
                ascii = 0;
            } else if (ascii == 13 || ascii == 9) {
                ascii = 0;
                LoadMarca();
                CommonObjPropHnd::SelectAllText(marca);
            }
        },
        Qt::DirectConnection);
    connect(marca, &fernholt::DBTextBox::Change, this, [this] { MarcaChanged(); });
    connect(qApp, &QApplication::focusChanged, this, [this, marca](QWidget* old, QWidget* now) {
        if (!old || !isAncestorOf(old)) return;
        if (old == marca || marca->isAncestorOf(old)) {
            if (now && (now == marca || marca->isAncestorOf(now))) return;
            if (mode_ == -1 && marca->isEnabled() && !marca->Text().trimmed().isEmpty() && !loading_) LoadMarca();
            return;
        }
        focusLeft(old, now);
    });
    connect(tx(QStringLiteral("DBtx_ZBICop")), &fernholt::DBTextBox::Change, this, [this] { ZBICopChanged(); });
}

void frmC_Pontaj::keyFilters() {
    // The characters each class of box cancels (Enter moves on in every box).
    const char* const whole[] = {"DBtx_OreEfLuc", "DBtx_OreAcord", "DBtx_OreRegie", "DBtx_RealBN", "DBtx_OreZLib",
                                 "DBtx_OreCuOra", "DBtx_OreNoapte", "DBtx_OreSup(0)", "DBtx_OreSup(1)", "DBtx_OreSup(2)",
                                 "DBtx_ZCon", "DBtx_ZStud", "DBtx_ZEvFam", "DBtx_ZOblig", "DBtx_OreIntre", "DBtx_PrIntre",
                                 "DBtx_ZDeleg", "DBtx_ODeleg", "DBtx_OreReduse", "DBtx_OreGreva", "DBtx_ZSoTeh",
                                 "DBtx_OreInvo", "DBtx_ZCFS_CV", "DBtx_ZBICop", "DBtx_ZStudii", "DBtx_Zile75",
                                 "DBtx_Zile75Plus", "DBtx_ZileTM", "DBtx_OreNemot", "DBtx_ZCFS_FV", "DBtx_ZLipsa",
                                 "DBtx_ZSuspTot", "DBtx_ZL1_072019", "DBtx_ZL2_072019", "DBtx_ZSuspMan",
                                 "DBtx_OreSp(0)", "DBtx_PrSp(0)"};
    const char* const decimal[] = {"DBtx_LeiOra", "DBtx_MedZCo1", "DBtx_MedZCo2", "DBtx_LZStudii", "DBtx_LZEvFam",
                                   "DBtx_LZOblig", "DBtx_LZDeleg", "DBtx_LZ75"};
    const char* const signedWhole[] = {"DBtx_NrTichMasa", "DBtx_ZCompConc", "DBtx_LeiCompConc"};
    auto filter = [this](fernholt::DBTextBox* b, std::function<bool(int16_t)> cancels) { filterKeys(b, cancels); };
    for (const char* n : whole) filter(tx(QLatin1String(n)), wholeKey);
    for (const char* n : decimal) filter(tx(QLatin1String(n)), [](int16_t a) { return a == '-'; });
    for (const char* n : signedWhole) filter(tx(QLatin1String(n)), [](int16_t a) { return a == '.'; });
    for (int k = 0; k < 4; ++k)
        filter(tx(WindowControls::ElementName(QStringLiteral("DBtx_OreGarda"), k)),
               [k](int16_t a) { return a == '-' || (a == '.' && GCf_FmtOreGarda[1][size_t(k)] == 0); });
}

void frmC_Pontaj::filterKeys(fernholt::DBTextBox* b, std::function<bool(int16_t)> cancels) {
    connect(
        b, &fernholt::DBTextBox::KeyPress, this,
        [this, cancels](int16_t& ascii) {
            if (ascii == 13) {
                // Enter moves on by a direct call; the box's leaving check runs as it loses the focus.
                ascii = 0;
                focusNextChild();
            } else if (cancels(ascii)) {
                ascii = 0;
            }
        },
        Qt::DirectConnection);
}

fernholt::DBTextBox* frmC_Pontaj::tx(const QString& name) const {
    auto it = controls_.find(name);
    if (it == controls_.end()) throw corvalt::Error(WindowControls::kNoControl, QStringLiteral("frmC_Pontaj"),
                                                    QStringLiteral("frmC_Pontaj has no control ") + name);
    return qobject_cast<fernholt::DBTextBox*>(it->second);
}

void frmC_Pontaj::setText(const QString& box, const QString& t) {
    QWidget* w = controls_.at(box);
    if (auto* b = qobject_cast<fernholt::DBTextBox*>(w)) b->setText(t);
    else if (auto* n = qobject_cast<zenthor::TextNrFormat*>(w)) n->setText(t);
    else if (auto* l = qobject_cast<QLabel*>(w)) l->setText(t);
}

void frmC_Pontaj::setNum(const QString& box, const Value& v) {
    setText(box, v.isNull() || v.isEmpty() ? QStringLiteral("0") : numText(Num(v)));
}

QString frmC_Pontaj::text(const QString& box) const {
    QWidget* w = controls_.at(box);
    if (auto* b = qobject_cast<fernholt::DBTextBox*>(w)) return b->Text();
    if (auto* n = qobject_cast<zenthor::TextNrFormat*>(w)) return n->Text();
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    return QString();
}

double frmC_Pontaj::val(const QString& box) const {
    return modGenerals::ValRegional(text(box));
}

void frmC_Pontaj::enable(const QString& box, bool e) {
    QWidget* w = controls_.at(box);
    if (auto* b = qobject_cast<fernholt::DBTextBox*>(w)) b->setEnabled(e);
    else if (auto* c = qobject_cast<fernholt::DBCheckBox*>(w)) c->setEnabled(e);
    else if (auto* n = qobject_cast<zenthor::TextNrFormat*>(w)) n->setEnabled(e);
    else w->setEnabled(e);
}

bool frmC_Pontaj::shown(const QString& box) const {
    return !controls_.at(box)->isHidden();
}

Value frmC_Pontaj::J(const QString& field) const {
    if (!rcsPontaj_ || rcsPontaj_->Eof()) return Value::null();
    return rcsPontaj_->Fields()->Item(field)->Value();
}
Value frmC_Pontaj::X(const QString& field) const {
    if (!rcsExtPontaj_ || rcsExtPontaj_->Eof()) return Value::null();
    return rcsExtPontaj_->Fields()->Item(field)->Value();
}
void frmC_Pontaj::setJ(const QString& field, const Value& v) {
    if (rcsPontaj_ && !rcsPontaj_->Eof()) rcsPontaj_->Fields()->Item(field)->setValue(v);
}
void frmC_Pontaj::setX(const QString& field, const Value& v) {
    if (rcsExtPontaj_ && !rcsExtPontaj_->Eof()) rcsExtPontaj_->Fields()->Item(field)->setValue(v);
}

int32_t frmC_Pontaj::marcaNumber() const {
    // The number the text begins with, read as a decimal number.
    const double v = modGenerals::Val(tx(QStringLiteral("DBtx_Marca"))->Text().trimmed());
    return v >= 1 && v < 2147483647.0 ? int32_t(v) : 0;
}

QString frmC_Pontaj::monthWhere(int32_t n, const QString& prefix) const {
    return QStringLiteral(" WHERE %1Cod_Unit=%2 AND %1Anul=%3 AND %1Luna=%4 AND %1Marca=%5")
        .arg(prefix)
        .arg(CCod_Unit)
        .arg(GCf_A_s)
        .arg(GCf_L_s)
        .arg(n);
}

// ---- opening ----

bool frmC_Pontaj::Init() {
    Host().logWarn(QStringLiteral("Ofrm_Pontaj::Form_Load"));
    zi::SetTextLCD(QStringLiteral("Se incarca macheta de pontaj..."));
    mode_ = -1;
    // FormLoad
    Host().execLog(QStringLiteral("frm_Pontaj::FormLoad"));
    viewSet();
    // PregPontaj
    tx(QStringLiteral("DBtx_Marca"))->setText(QString());
    lb_LunAn->setText(QLatin1Char(' ') + modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")) +
                      QLatin1Char(' ') + (InArh ? QStringLiteral("(A) ") : QString()));
    setWindowTitle(windowTitle() + QStringLiteral(" - ") + GCf_DenUnit.toText());
    bool failed = false;
    FormInit();
    loadPlugin(failed);
    if (failed) return false;
    RefreshValues(0);
    CulDPontaj();
    FinishLoad(QStringLiteral("Incarcarea machetei de pontaj finalizata..."));
    return true;
}

bool frmC_Pontaj::Init(QWidget*, int32_t aMarca) {
    try {
        if (!Init()) return false;
        tx(QStringLiteral("DBtx_Marca"))->setText(QString::number(aMarca));
        LoadMarca();
        return true;
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la initializarea Ofrm_Pontaj::Init()"), e.numberAndDescription());
        Host().messageBox(QStringLiteral("Eroare la initializarea machetei de pontaj ...\r\r") + e.numberAndDescription(),
                          kTitle, kStop);
        return false;
    }
}

bool frmC_Pontaj::InitPontaj(int32_t aMarca) {
    // 0 opens the window empty.
    if (aMarca == 0) return Init();
    return Init(nullptr, aMarca);
}

bool frmC_Pontaj::probeReduOreLucrate() {
    const QString probe = QStringLiteral(
        "select count(*) as nCount from dbo.sysobjects where id = object_id(N'[dbo].[Corvalt_ReduOreLucrate]')  ");
    modApp::WriteExecLog(probe);
    auto snapshot = stravon::CatalogueSnapshot::Of(*DBConn);
    snapshot->Refresh();
    return snapshot->ObjectExists(QStringLiteral("Corvalt_ReduOreLucrate"));
}

void frmC_Pontaj::viewSet() {
    wfActions* a = Actions();
    a->DisableEvents = true;
    a->Clear();
    const bool right4 = canModify();
    a->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    if (GCf_CuPontZi == 1 || (GCf_CuPontZi == 2 && modCReal() == 252))
        a->Append(QStringLiteral("actPonDet"), 113, QStringLiteral("Detalii"), false, !InArh, false);
    if (GCf_CuPontZi == 2 && modCReal() != 252)
        a->Append(QStringLiteral("actVizPontZi"), 113, QStringLiteral("VizPontZi"), false, !InArh, false);
    a->Append(QStringLiteral("actConcedii"), 114, QStringLiteral("Concedii"), false, true, false);
    a->Append(QStringLiteral("actBoli"), 115, QStringLiteral("FoiBoala"), false, true, false);
    a->Append(QStringLiteral("actAlteSum"), 116, QStringLiteral("AlteSume"), false, true, false);
    a->Append(QStringLiteral("actModPontaj"), 117, QStringLiteral("Modific"), false, !InArh && right4, false);
    a->Append(QStringLiteral("actRezPontaj"), 118, QStringLiteral("Rezumat"), false, true, true);
    a->Append(QStringLiteral("actAvans"), 119, QStringLiteral("Avansuri"), false, true, false);
    a->Append(QStringLiteral("actCancel"), 121, QStringLiteral("Iesire"), false, true, true);
    // The procedure is probed once, when the window opens.
    if (!reduProbed_) {
        reduPresent_ = probeReduOreLucrate();
        reduProbed_ = true;
    }
    a->Append(QStringLiteral("actReduOreLucrate"), 124, QStringLiteral("Redu ore lucrate"), false, right4, reduPresent_);
    a->DisableEvents = false;
}

void frmC_Pontaj::OnAfterLoad() {
    corvalt::host::bxActivateWindow(this);
    TellHostActive();
    Actions()->show();
    tx(QStringLiteral("DBtx_Marca"))->setFocus();
}

bool frmC_Pontaj::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && !closing_) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        auto* marca = controls_.count(QStringLiteral("DBtx_Marca")) ? tx(QStringLiteral("DBtx_Marca")) : nullptr;
        QWidget* focus = QApplication::focusWidget();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab) && marca && focus &&
            (focus == marca || marca->isAncestorOf(focus)) && watched == focus) {
            LoadMarca();
            CommonObjPropHnd::SelectAllText(marca);
            return true;
        }
    }
    return wfForm::eventFilter(watched, event);
}

void frmC_Pontaj::resizeEvent(QResizeEvent* event) {
    wfForm::resizeEvent(event);
}

// ---- preparation by configuration ----

void frmC_Pontaj::FormInit() {
    const QString amount = FmtSuma;
    for (const char* n : {"DBtx_SalBz", "DBtx_SalLuna", "DBtx_SalEfLuc", "DBtx_LeiReal"})
        tx(QLatin1String(n))->setFormatString(amount);
    tx(QStringLiteral("DBtx_TarOrar"))->setFormatString(RateFormat());
    if (modCReal() == 252) tx(QStringLiteral("DBtx_SalLuna"))->setCaption(QStringLiteral("Salar net :"));

    // Meal tickets.
    const bool tickets = GCf_CuTicMasa > 0;
    tx(QStringLiteral("DBtx_PretTichMasa"))->setFormatString(QStringLiteral("#0.00"));
    for (const char* n : {"DBtx_NrTichMasa", "DBtx_PretTichMasa", "DBtx_ValTichMasa"})
        controls_.at(QLatin1String(n))->setVisible(tickets);
    ck_CuTichMasa->setVisible(tickets);
    ck_ExcTichMasa->setVisible(tickets && GCf_RotTicMasa != 4);

    Host().logDebug(QStringLiteral("PrepareCtrls GCf_CuPontZi") + QString::number(GCf_CuPontZi));
    if (GCf_CuPontZi == 2 && modCReal() != 252) {
        Host().logDebug(QStringLiteral("Spacer_TotPon 4"));
        Spacer_TotPon->show();
    }

    // The output row.
    const bool output = on(GCf_CuAcoReg);
    for (const char* n : {"DBtx_OreAcord", "DBtx_LeiAcord", "DBtx_OreRegie", "DBtx_LeiRegie", "DBtx_RealBN", "lb_BN",
                          "DBtx_Realiz"})
        controls_.at(QLatin1String(n))->setVisible(output);
    for (const char* n : {"DBtx_LeiAcord", "DBtx_LeiRegie", "DBtx_RealBN", "DBtx_Realiz"})
        tx(QLatin1String(n))->setFormatString(amount);
    for (const char* n : {"DBtx_OreRegieAc", "DBtx_OreRealizate"})
        controls_.at(QLatin1String(n))->setVisible(output && modCReal() == 200);
    lb_extens->setText(QString());
    const bool prReal = on(GCf_CuPrReal);
    controls_.at(QStringLiteral("lb_ProcReal"))->setVisible(prReal);
    controls_.at(QStringLiteral("TxFm_ProcReal"))->setVisible(prReal);

    // The increment rows: one cell per slot, by kind.
    slotsOre_ = SlotsOfKind(SporKind::Hours);
    slotsPr_ = SlotsOfKind(SporKind::Percent);
    slotsNeac_ = SlotsOfKind(SporKind::NotGranted);
    auto* flowHost = flow_->parentWidget();
    auto makeLabel = [this](QWidget* parent, const QString& n) {
        if (controls_.count(n)) {
            controls_.at(n)->setParent(parent);
            return qobject_cast<QLabel*>(controls_.at(n));
        }
        auto* l = new QLabel(parent);
        l->setObjectName(n);
        controls_[n] = l;
        return l;
    };
    auto makeBox = [this](QWidget* parent, const QString& n, const QString& caption) {
        if (controls_.count(n)) {
            controls_.at(n)->setParent(parent);
            return tx(n);
        }
        auto* b = new fernholt::DBTextBox(parent);
        b->setObjectName(n);
        if (!caption.isEmpty()) b->setCaption(caption);
        b->setEnabled(false);
        controls_[n] = b;
        return b;
    };
    std::vector<QString> sporCells;
    for (int i = 0; i < 30; ++i) {
        const SporKind kind = KindOfSlot(i);
        if (kind == SporKind::None) continue;
        const auto& ofKind = kind == SporKind::Hours ? slotsOre_ : kind == SporKind::Percent ? slotsPr_ : slotsNeac_;
        const int k = int(std::find(ofKind.begin(), ofKind.end(), i) - ofKind.begin());
        auto* cell = new QWidget(flowHost);
        auto* h = new QHBoxLayout(cell);
        h->setContentsMargins(0, 0, 0, 0);
        const QString den = GCf_Sp(2, i).toText();
        QString cellName;
        if (kind == SporKind::Hours) {
            cellName = el("grp_OreSp", k);
            auto* l = makeLabel(cell, el("lb_OreSp", k));
            l->setText(GCf_Sp(5, i).toText());
            auto* b = makeBox(cell, el("DBtx_OreSp", k), QString());
            b->setMaxLength(3);
            if (k > 0) filterKeys(b, wholeKey);
            auto* a = makeBox(cell, el("DBtx_LeiSp", k), QStringLiteral("="));
            a->setFormatString(amount);
            h->addWidget(l), h->addWidget(b), h->addWidget(a);
        } else if (kind == SporKind::Percent) {
            cellName = el("grp_PrSp", k);
            auto* l = makeLabel(cell, el("Lb_PrSp", k));
            l->setText(den);
            auto* b = makeBox(cell, el("DBtx_PrSp", k), QString());
            b->setMaxLength(3);
            if (k > 0) filterKeys(b, wholeKey);
            auto* a = makeBox(cell, el("DBtx_LeiSpPr", k), QStringLiteral("% ="));
            a->setFormatString(amount);
            h->addWidget(l), h->addWidget(b), h->addWidget(a);
        } else {
            cellName = el("grp_SpN", k);
            auto* l = makeLabel(cell, el("lb_SpN", k));
            l->setText(QStringLiteral(" Neacordat ") + den.trimmed());
            const QString ckName = el("DBck_NeacSp", k);
            fernholt::DBCheckBox* c = nullptr;
            if (controls_.count(ckName)) {
                c = qobject_cast<fernholt::DBCheckBox*>(controls_.at(ckName));
                c->setParent(cell);
            } else {
                c = new fernholt::DBCheckBox(cell);
                c->setObjectName(ckName);
                c->setEnabled(false);
                controls_[ckName] = c;
            }
            auto* s = makeBox(cell, el("DBtx_SumSp", k), QStringLiteral("="));
            h->addWidget(l), h->addWidget(c), h->addWidget(s);
        }
        cell->setObjectName(cellName);
        groups_[cellName] = cell;
        sporCells.push_back(cellName);
    }
    // Element 0 of a kind that has no slot stays on the form, hidden.
    for (const auto& [n, w] : controls_)
        if (w->parentWidget() == this) w->hide();

    // Which groups are shown.
    std::map<QString, bool> show = {
        {"grp_FB", true},
        {"grp_ZLib", on(GCf_CuOreZLib)},
        {"grp_CuOra", Num(GCf_CuPlCuOra) != 0},
        {"grp_Garda", on(GCf_CuOreGarda)},
        {"grp_Noapte", on(GCf_CuOreNoapte)},
        {"grp_Supli", on(GCf_CuOreSupli)},
        {"grp_Conc", true},
        {"grp_CompConc", on(GCf_CuCompConc)},
        {"grp_Stud", on(GCf_CuStudPl)},
        {"grp_EvFam", on(GCf_CuEvFam)},
        {"grp_Oblig", on(GCf_CuOblig)},
        {"grp_Intre", on(GCf_CuIntre)},
        {"grp_Deleg", on(GCf_CuDeleg)},
        {"grp_Reduse", GCf_CuOreReduse > 0},
        {"grp_Greva", on(GCf_CuOreGreva)},
        {"grp_SoTeh", on(GCf_CuSoTeh)},
        {"grp_Z75", GCf_CuZile75 > 0},
        {"grp_Z75Plus", GCf_CuZile75 > 0},
        {"grp_TM", GCf_CuTM > 0},
        {"grp_IB", GCf_CuIB > 0},
    };
    groupOrder_ = sporCells;
    for (const auto& g : flowGroups()) {
        const QString n = QLatin1String(g.name);
        const bool s = show[n];
        for (const char* c : g.controls) controls_.at(QLatin1String(c))->setVisible(s);
        if (s) groupOrder_.push_back(n);
    }

    // Group settings.
    for (const char* n : {"DBtx_LeiFB", "DBtx_LeiZLib", "DBtx_LeiCuOra", "DBtx_LeiGarda", "DBtx_LeiNoapte",
                          "DBtx_LeiSupli", "DBtx_LeiCon", "DBtx_LeiCompConc", "DBtx_LeiStudii", "DBtx_LeiEvFam",
                          "DBtx_LeiOblig", "DBtx_LeiIntre", "DBtx_LeiDeleg", "DBtx_LeiOreReduse", "DBtx_LeiSoTeh",
                          "DBtx_Lei75", "DBtx_Lei75Plus", "DBtx_LeiTM", "DBtx_LeiIB"})
        tx(QLatin1String(n))->setFormatString(amount);
    for (const char* n : {"DBtx_MedZCo1", "DBtx_MedZCo2", "DBtx_LZStudii", "DBtx_LZEvFam", "DBtx_LZOblig",
                          "DBtx_LZDeleg", "DBtx_LZ75", "DBtx_LZ75Plus", "DBtx_LZTM", "DBtx_LZIB"}) {
        tx(QLatin1String(n))->setMaxLength(GCf_InRon == 0 ? 11 : 12);
        tx(QLatin1String(n))->setFormatString(GCf_InRon == 0 ? QStringLiteral("#######0.00") : QStringLiteral("####0.0000"));
    }
    for (const char* n : {"DBtx_LODeleg", "DBtx_BzOreReduse"}) {
        tx(QLatin1String(n))->setMaxLength(GCf_InRon == 0 ? 11 : 12);
        tx(QLatin1String(n))->setFormatString(GCf_InRon == 0 ? QStringLiteral("#######0.0000") : QStringLiteral("####0.0000"));
    }
    QString plCuOra = GCf_NumeCampPlataCuOra1.trimmed().isEmpty() ? QStringLiteral("Plata cu ora: ")
                                                                  : GCf_NumeCampPlataCuOra1;
    tx(QStringLiteral("DBtx_OreCuOra"))->setCaption(plCuOra);
    tx(QStringLiteral("DBtx_LeiOra"))->setFormatString(GCf_InRon == 0 ? QStringLiteral("######0.00")
                                                                      : QStringLiteral("###0.0000"));
    // Guard duty.
    const int nGarda = std::clamp(int(Num(GCf_CuOreGarda)), 0, 4);
    for (int k = 0; k < 4; ++k) {
        auto* b = tx(el("DBtx_OreGarda", k));
        b->setVisible(k < nGarda);
        if (k >= nGarda) continue;
        const QString cap = GuardCaption(k, nGarda);
        if (!cap.isEmpty()) b->setCaption(cap);
        const GuardFormat f = GuardBoxFormat(k);
        if (f.length > 0) {
            b->setMaxLength(int16_t(f.length));
            b->setFormatString(f.format);
        }
    }
    // Overtime.
    const int nSup = int(Num(GCf_NrOreSup));
    for (int k = 0; k < 3; ++k) {
        const bool s = on(GCf_CuOreSupli) && k <= nSup;
        controls_.at(el("lb_OreSup", k))->setVisible(s);
        controls_.at(el("DBtx_OreSup", k))->setVisible(s);
        const Value& pr = GCf_PrOreSup[size_t(k)];
        qobject_cast<QLabel*>(controls_.at(el("lb_OreSup", k)))
            ->setText(QStringLiteral("(") + (pr.isNull() || pr.isEmpty() ? QString() : pr.toText().trimmed()) +
                      QStringLiteral("%)"));
    }
    if (nSup == 2) qobject_cast<QLabel*>(controls_.at(QStringLiteral("Lb_OreSupli")))->setText(QStringLiteral("Ore suplim. :"));
    // Leave.
    const bool medZCo2 = on(GCf_CuMedZCo2);
    controls_.at(QStringLiteral("DBtx_MedZCo2"))->setVisible(medZCo2);
    qobject_cast<QLabel*>(controls_.at(QStringLiteral("lb_conc(0)")))->setText(medZCo2 ? QStringLiteral("x(") : QStringLiteral("x"));
    qobject_cast<QLabel*>(controls_.at(QStringLiteral("lb_conc(1)")))->setText(medZCo2 ? QStringLiteral(")=") : QStringLiteral("="));
    // Delegation: by days or by hours.
    if (on(GCf_CuDeleg)) {
        const bool days = Num(GCf_BzDeleg) == 0;
        for (const char* n : {"DBtx_ZDeleg", "DBtx_LZDeleg"}) controls_.at(QLatin1String(n))->setVisible(days);
        for (const char* n : {"DBtx_ODeleg", "DBtx_LODeleg"}) controls_.at(QLatin1String(n))->setVisible(!days);
    }
    // The bottom block.
    if (GCf_ModKSom == 5)
        tx(QStringLiteral("DBtx_ZSuspClc"))
            ->setCaption(on(GCf_SoTehScAjat) ? QStringLiteral("Din care nemot., CFS(fv), FB asig., SomT :")
                                             : QStringLiteral("Din care nemot., CFS(fv), FB pl. de asig. :"));
    const bool july = GCf_A_s * 12 + GCf_L_s == 24235 &&
                      (Num(GCf_BenefConstructii) == 1 || Num(GCf_BenefConstructii) == 2);
    bottomJuly_->setVisible(july);
    for (const char* n : {"DBtx_ZL1_072019", "DBtx_ZL2_072019"}) controls_.at(QLatin1String(n))->setVisible(july);
    lbLocMunca->show();

    for (auto* b : findChildren<fernholt::DBTextBox*>()) fitBox(b);
    placeFlow();
}

void frmC_Pontaj::placeFlow() {
    // Each shown group is one cell: left, right, left ...; the leave row takes a
    // whole row of its own.
    while (flow_->count() > 0) flow_->takeAt(0);
    int row = 0, col = 0;
    for (const QString& n : groupOrder_) {
        QWidget* cell = groups_.at(n);
        auto* h = qobject_cast<QHBoxLayout*>(cell->layout());
        // Left cells run from the left, right cells end at the right edge.
        for (int i = h->count() - 1; i >= 0; --i)
            if (h->itemAt(i)->spacerItem()) delete h->takeAt(i);
        if (n == QLatin1String("grp_Conc")) {
            if (col == 1) ++row;
            h->addStretch(1);
            flow_->addWidget(cell, row, 0, 1, 2);
            cell->show();
            ++row;
            col = 0;
            continue;
        }
        if (col == 0) h->addStretch(1);
        else h->insertStretch(0, 1);
        flow_->addWidget(cell, row, col);
        cell->show();
        if (col == 1) ++row;
        col = 1 - col;
    }
    // The tab order follows the placement, from DBtx_LeiReal on.
    QWidget* prev = controls_.at(QStringLiteral("DBtx_LeiReal"));
    for (const QString& c : FlowOrder()) {
        QWidget* w = controls_.at(c);
        setTabOrder(prev, w);
        prev = w;
    }
}

frmC_Pontaj::Cell frmC_Pontaj::CellOf(const QString& control) const {
    Cell out;
    auto it = controls_.find(control);
    if (it == controls_.end()) return out;
    QWidget* cell = it->second->parentWidget();
    const int index = flow_->indexOf(cell);
    if (index < 0) return out;
    int r = 0, c = 0, rs = 0, cs = 0;
    flow_->getItemPosition(index, &r, &c, &rs, &cs);
    out.row = r;
    out.col = cs == 2 ? -1 : c;
    out.group = cell->objectName();
    return out;
}

QStringList frmC_Pontaj::FlowOrder() const {
    QStringList out;
    for (const QString& n : groupOrder_) {
        QWidget* cell = groups_.at(n);
        auto* h = cell->layout();
        for (int i = 0; i < h->count(); ++i) {
            QWidget* w = h->itemAt(i)->widget();
            if (!w || w->isHidden() || qobject_cast<QLabel*>(w)) continue;
            out << w->objectName();
        }
    }
    return out;
}

void frmC_Pontaj::loadPlugin(bool& failed) {
    failed = false;
    particId_.clear();
    try {
        auto rs = DBConn->Execute(QStringLiteral("SELECT PValue FROM resParam WHERE ResID='Corvalt.ParticPont'"));
        if (rs && !rs->Eof()) {
            const Value v = rs->Fields()->Item(0)->Value();
            particId_ = v.isNull() || v.isEmpty() ? QString() : v.toText().trimmed();
        }
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la citirea resParam - frm_Pontaj::FormInit"), e.numberAndDescription());
        particId_.clear();
    }
    if (particId_.isEmpty()) return;
    try {
        PluginLoader& loader = gLoader ? *gLoader : PluginLoader::program();
        xParticPont_ = loader.createParticPont(particId_, this, QStringLiteral("xParticPont"));
    } catch (const corvalt::Error& e) {
        const QString text = QStringLiteral("Eroare la incarcarea ParticPont.OCX - frm_Pontaj::FormInit");
        Host().logError(text, e.numberAndDescription());
        // The number and description say which file is missing and where it was looked for.
        Host().messageBox(text + QStringLiteral("\r\r") + e.numberAndDescription(), kTitle, kStop);
        xParticPont_ = nullptr;
        particId_.clear();
        if (fMain) QTimer::singleShot(0, fMain.data(), [] {
            if (fMain) fMain->close();
        });
        failed = true;
        return;
    }
    corvalt::host::IWrkSpace* ws = fMain ? static_cast<corvalt::host::IWrkSpace*>(fMain.data()) : nullptr;
    Value unit(CCod_Unit);
    bool inArh = InArh;
    int16_t year = GCf_A_s, month = GCf_L_s;
    corvalt::host::IHostVars* vars = this;
    if (!xParticPont_->Init(ws, unit, inArh, year, month, vars))
        Host().messageBox(QStringLiteral("Eroare la incarcarea xParticPont ..."), kTitle, kStop);
    // Beside the worked-time pay, at the right edge of the header.
    QWidget* w = xParticPont_->widget();
    if (w) {
        auto* row = controls_.at(QStringLiteral("DBtx_SalEfLuc"))->parentWidget();
        if (auto* h = qobject_cast<QHBoxLayout*>(row->layout())) h->addWidget(w);
        setTabOrder(controls_.at(on(GCf_CuAcoReg) ? QStringLiteral("DBtx_LeiRegie") : QStringLiteral("DBtx_SalEfLuc")), w);
        w->show();
        w->raise();
    }
}

Value frmC_Pontaj::GetValue(const QString& VarName) {
    if (VarName == QLatin1String("GCfgSBzMat")) return MatrixValue(GCf_SBz);
    if (VarName == QLatin1String("GCfgSpMat")) return MatrixValue(GCf_Sp);
    if (VarName == QLatin1String("GCf_ZiNorm")) return Value(GCf_ZiNorm);
    if (VarName == QLatin1String("GCf_NMZL")) return Value(GCf_NMZL);
    if (VarName == QLatin1String("GCf_CursSch")) return Value(GCf_CursSch);
    if (VarName == QLatin1String("GCf_CursRef")) return Value(GCf_CursRef);
    return Value();
}

// ---- the plug-in's view of the window ----

HostBox& frmC_Pontaj::hostBox(const QString& name) {
    auto& slot = hostBoxes_[name];
    if (!slot) {
        auto it = controls_.find(name);
        if (it == controls_.end()) throw corvalt::plugins::noSuchElement(name, 0);
        slot = std::make_unique<HostBox>(it->second);
    }
    return *slot;
}
corvalt::plugins::IHostBox& frmC_Pontaj::DBtx_Marca() { return hostBox(QStringLiteral("DBtx_Marca")); }
corvalt::plugins::IHostBox& frmC_Pontaj::DBtx_OreAcord() { return hostBox(QStringLiteral("DBtx_OreAcord")); }
corvalt::plugins::IHostBox& frmC_Pontaj::DBtx_OreRegie() { return hostBox(QStringLiteral("DBtx_OreRegie")); }
corvalt::plugins::IHostBox& frmC_Pontaj::DBtx_RealBN() { return hostBox(QStringLiteral("DBtx_RealBN")); }
corvalt::plugins::IHostBox& frmC_Pontaj::lb_BN() { return hostBox(QStringLiteral("lb_BN")); }
corvalt::plugins::IHostBox& frmC_Pontaj::DBtx_OreNoapte() { return hostBox(QStringLiteral("DBtx_OreNoapte")); }
corvalt::plugins::IHostBox& frmC_Pontaj::TxFm_ProcReal() { return hostBox(QStringLiteral("TxFm_ProcReal")); }
corvalt::plugins::IHostBox& frmC_Pontaj::DBtx_Realiz() { return hostBox(QStringLiteral("DBtx_Realiz")); }
corvalt::plugins::IHostBox& frmC_Pontaj::DBtx_LeiReal() { return hostBox(QStringLiteral("DBtx_LeiReal")); }
corvalt::plugins::IHostBox& frmC_Pontaj::DBtx_SalEfLuc() { return hostBox(QStringLiteral("DBtx_SalEfLuc")); }
corvalt::plugins::IHostBox& frmC_Pontaj::DBtx_OreEfLuc() { return hostBox(QStringLiteral("DBtx_OreEfLuc")); }
corvalt::plugins::IHostBox& frmC_Pontaj::DBtx_LeiAcord() { return hostBox(QStringLiteral("DBtx_LeiAcord")); }
corvalt::plugins::IHostBox& frmC_Pontaj::DBtx_LeiRegie() { return hostBox(QStringLiteral("DBtx_LeiRegie")); }
corvalt::plugins::IHostBox& frmC_Pontaj::DBtx_OreZLib() { return hostBox(QStringLiteral("DBtx_OreZLib")); }
corvalt::plugins::IHostBox& frmC_Pontaj::DBtx_OreCuOra() { return hostBox(QStringLiteral("DBtx_OreCuOra")); }
int frmC_Pontaj::DBtx_OreSpCount() const { return int(slotsOre_.size()); }
corvalt::plugins::IHostBox& frmC_Pontaj::DBtx_OreSp(int i) {
    if (i < 0 || i >= int(slotsOre_.size())) throw corvalt::plugins::noSuchElement(QStringLiteral("DBtx_OreSp"), i);
    return hostBox(el("DBtx_OreSp", i));
}
corvalt::plugins::IHostBox& frmC_Pontaj::DBtx_OreGarda(int i) {
    if (i < 0 || i > 3) throw corvalt::plugins::noSuchElement(QStringLiteral("DBtx_OreGarda"), i);
    return hostBox(el("DBtx_OreGarda", i));
}
corvalt::plugins::IHostBox& frmC_Pontaj::DBtx_OreSup(int i) {
    if (i < 0 || i > 2) throw corvalt::plugins::noSuchElement(QStringLiteral("DBtx_OreSup"), i);
    return hostBox(el("DBtx_OreSup", i));
}

// ---- actions ----

void frmC_Pontaj::Actions_OnExecute(wfAction* action) {
    const QString n = action->Name();
    if (n == QLatin1String("actHelp")) {
        zi::ShowHelp(HelpTopic());
    } else if (n == QLatin1String("actVizPontZi")) {
        if (action->Caption() == QLatin1String("VizPontZi"))
            VizTotPontZi();
        else if (canModify())
            PrelPontZi();  // "Preia": only with the modify right
    } else if (n == QLatin1String("actPonDet")) {
        ShowFormPonDet();
    } else if (n == QLatin1String("actModPontaj")) {
        ModPontaj();
    } else if (n == QLatin1String("actRezPontaj")) {
        RezPontaj();
    } else if (n == QLatin1String("actReduOreLucrate")) {
        ReduOreLucrate();
    } else if (n == QLatin1String("actRenunt")) {
        RenuntPontaj();
    } else if (n == QLatin1String("actValid")) {
        PontValid();
    } else if (n == QLatin1String("actCancel")) {
        if (action->Caption() != QLatin1String("Revin")) {
            Actions()->DisableEvents = true;
            if (!close()) Actions()->DisableEvents = false;
            return;
        }
        RevinTotPontZi();
    }
    corvalt::host::bxActivateWindow(this);
}

void frmC_Pontaj::ModPontaj() {
    try {
        zi::SetTextLCD(QStringLiteral("Asteptati... Se intra in mod de editare a pontajului"));
        Actions()->SetEditActions(QStringLiteral("actValid"));
        mode_ = 2;
        CulDPontaj();
        AccDPontaj(true);
        Actions()->show();
        try {
            if (tx(QStringLiteral("DBtx_OreEfLuc"))->isEnabled()) tx(QStringLiteral("DBtx_OreEfLuc"))->setFocus();
        } catch (const corvalt::Error& e) {
            Host().logError(QStringLiteral("[%1]%2").arg(e.number()).arg(e.description()),
                            QStringLiteral("frm_Pontaj::ModPontaj !"));
        }
        zi::SetTextLCD(QStringLiteral("..."));
    } catch (const corvalt::Error& e) {
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la obtinere angajati."), e.description());
        Host().logError(QStringLiteral("[%1]%2").arg(e.number()).arg(e.description()),
                        QStringLiteral("frm_Pontaj::ModPontaj"));
    }
}

void frmC_Pontaj::RenuntPontaj() {
    if (Host().messageBox(QStringLiteral("Doriti sa renuntati la modificari ?"), kTitle, kQuestionNoDefault) != kIdYes)
        return;
    {
        // The changes are given up: the box left now is not checked.
        noChecks_ = true;
        const std::unique_ptr<bool, void (*)(bool*)> reset(&noChecks_, [](bool* f) { *f = false; });
        if (QWidget* f = QApplication::focusWidget(); f && isAncestorOf(f)) ck_ForFocus->setFocus();
        AccDPontaj(false);
    }
    mode_ = 0;
    RefreshValues(1);
    CulDPontaj();
    viewSet();
    showActionsByOutcome(marcaNumber());
    Actions()->show();
}

void frmC_Pontaj::RezPontaj() {
    codes::frmC_RezAng picker;
    if (picker.RezInit(this, QStringLiteral("Marca"), Value(tx(QStringLiteral("DBtx_Marca"))->Text())))
        picker.ShowModal(this);
    if (!picker.RetCod.isNull() && !picker.RetCod.isEmpty()) {
        tx(QStringLiteral("DBtx_Marca"))->setText(picker.RetCod.toText());
        LoadMarca();
    }
    corvalt::host::bxActivateWindow(this);
}

void frmC_Pontaj::ShowFormPonDet() {
    zi::SetTextLCD(QStringLiteral("Asteptati... Se incarca pontajul detaliat"));
    if (GCf_CuPontZi == 1) {
        auto* det = new timedaily::frmC_PonDet();
        if (det->Init(this, GCf_A_s, GCf_L_s)) det->ShowModal(this);
        det->deleteLater();
    } else if (GCf_CuPontZi == 2) {
        auto* det = new time252::frmC_PonDetX();
        if (det->Init(this, GCf_A_s, GCf_L_s)) det->ShowModal(this);
        det->deleteLater();
    }
    LoadMarca();
    zi::SetTextLCD(QString());
}

int16_t frmC_Pontaj::oreZi() const {
    if (!rcsPontaj_ || rcsPontaj_->Eof() || rcsPontaj_->Bof()) return 0;
    const Value v = rcsPontaj_->Fields()->Item(QStringLiteral("Ore_Zi"))->Value();
    return int16_t(std::lround(Num(v)));
}

void frmC_Pontaj::VizTotPontZi() {
    mod_DPontZi::ResetsPontZi(this);
    mod_DPontZi::PutSumDPontZi(this, marcaNumber(), oreZi());
    Host().logDebug(QStringLiteral("Spacer_TotPon 5"));
    Spacer_TotPon->setProperty("DropDown", true);
    Actions()->Item(QStringLiteral("actVizPontZi"))->setCaption(QStringLiteral("Preia"));
    Actions()->Item(QStringLiteral("actModPontaj"))->setEnabled(false);
    Actions()->Item(QStringLiteral("actRezPontaj"))->setEnabled(false);
    Actions()->Item(QStringLiteral("actReduOreLucrate"))->setEnabled(false);
    Actions()->Item(QStringLiteral("actCancel"))->setCaption(QStringLiteral("Revin"));
    Actions()->show();
}

void frmC_Pontaj::RevinTotPontZi() {
    Host().logDebug(QStringLiteral("Spacer_TotPon 7"));
    Spacer_TotPon->setProperty("DropDown", false);
    const bool right4 = canModify();
    if (Actions()->Contains(QStringLiteral("actVizPontZi")))
        Actions()->Item(QStringLiteral("actVizPontZi"))->setCaption(QStringLiteral("VizPontZi"));
    Actions()->Item(QStringLiteral("actModPontaj"))->setEnabled(right4 && !InArh);
    Actions()->Item(QStringLiteral("actRezPontaj"))->setEnabled(true);
    Actions()->Item(QStringLiteral("actReduOreLucrate"))->setEnabled(right4);
    Actions()->Item(QStringLiteral("actCancel"))->setCaption(QStringLiteral("Iesire"));
    Actions()->show();
}

void frmC_Pontaj::PrelPontZi() {
    if (Host().messageBox(QStringLiteral("Doriti preluarea datelor rezultate din pontajul detaliat ?") +
                              QStringLiteral("\r\n") + QStringLiteral("ATENTIE - datele existente vor fi suprascrise!!!"),
                          kTitle, kQuestionNoDefault) != kIdYes) {
        Host().messageBox(QStringLiteral("Ati renuntat la preluarea datelor rezultate din pontajul detaliat"), kTitle, 48);
    } else {
        try {
            const auto text = [this](const char* n) { return tx(QLatin1String(n))->Text(); };
            const auto copy = [&](const char* from, const char* to) { tx(QLatin1String(to))->setText(text(from)); };
            const auto number = [&](const char* n) { return Num(Value(text(n))); };
            const auto plain = mod_DPontZi::PlainNumber;
            copy("DBtx_DpOreEfLuc", "DBtx_OreEfLuc");
            CalcSalEfLuc();
            copy("DBtx_DpZConc", "DBtx_ZCon");
            CalcLeiCon();
            CalcZConTot();
            copy("DBtx_DpZile75", "DBtx_Zile75");
            copy("DBtx_DpZileTM", "DBtx_ZileTM");
            copy("DBtx_DpZileST", "DBtx_ZSoTeh");
            copy("DBtx_DpZileIB", "DBtx_ZileIB");
            copy("DBtx_DpZStud", "DBtx_ZStudii");
            if (Num(GCf_CuStudPl) > 0) {
                copy("DBtx_DpZStud", "DBtx_ZStud");
                CalcLeiStudii();
            }
            if (Num(GCf_CuEvFam) > 0) {
                copy("DBtx_DpZEvFam", "DBtx_ZEvFam");
                CalcLeiEvFam();
            }
            if (Num(GCf_CuOblig) > 0) {
                copy("DBtx_DpZOblig", "DBtx_ZOblig");
                CalcLeiOblig();
            }
            if (Num(GCf_CuIntre) > 0) CalcLeiIntre();
            if (Num(GCf_CuAcoReg) > 0) {
                copy("DBtx_DpOAcord", "DBtx_OreAcord");
                tx(QStringLiteral("DBtx_OreRegie"))->setText(plain(number("DBtx_OreRegieAc") + number("DBtx_DpORegie")));
            }
            const double ore = oreZi();
            tx(QStringLiteral("DBtx_OreInvo"))->setText(plain(ore * number("DBtx_DpZInvo")));
            tx(QStringLiteral("DBtx_OreNemot"))->setText(plain(ore * number("DBtx_DpZNemot")));
            copy("DBtx_DpZCFS", "DBtx_ZCFS_FV");
            copy("DBtx_DpZNeang", "DBtx_ZLipsa");
            copy("DBtx_DpZCrestCop", "DBtx_ZBICop");
            CalcZSuspClc();
            ValidZileLipsa();  // its warning may show; the take-over goes on
            CalcOrePont();
            CalcLeiReal();
            PutValuesInDB();
            RefreshRcs();
        } catch (const corvalt::Error& e) {
            Host().logError(QStringLiteral("Eroare la preluarea datelor rezultate din pontajul detaliat - "
                                           "Ofrm_Pontaj::PrelPontZi"),
                            QString::number(e.number()) + QStringLiteral(" - ") + e.description());
            Host().messageBox(QStringLiteral("Eroare la preluarea datelor din pontajul detaliat"), kTitle, 16);
            return;
        }
    }
    Host().logDebug(QStringLiteral("Spacer_TotPon 6"));
    Spacer_TotPon->setProperty("DropDown", false);
    const bool right4 = canModify();
    Actions()->Item(QStringLiteral("actVizPontZi"))->setCaption(QStringLiteral("VizPontZi"));
    Actions()->Item(QStringLiteral("actModPontaj"))->setEnabled(right4 && !InArh);
    Actions()->Item(QStringLiteral("actRezPontaj"))->setEnabled(true);
    Actions()->Item(QStringLiteral("actReduOreLucrate"))->setEnabled(right4);
    Actions()->show();
}

void frmC_Pontaj::ReduOreLucrate() {
    const QString sql = QStringLiteral("execute Corvalt_ReduOreLucrate ") + QString::number(CCod_Unit) +
                        QStringLiteral(" , ") + QString::number(GCf_A_s) + QStringLiteral(" , ") +
                        QString::number(GCf_L_s) + QStringLiteral(" , 0 ");
    modApp::WriteExecLog(sql);
    stravon::RoutineArgs args{Value(CCod_Unit), Value(GCf_A_s), Value(GCf_L_s), Value(int16_t(0))};
    stravon::CallProcedure(DBConn, QStringLiteral("Corvalt_ReduOreLucrate"), args);
    wfCommon::MsgBoxEx(QStringLiteral("Atentie: Procedura de reducere ore lucrate s-a terminat cu succes!"));
}

// ---- the employee ----

void frmC_Pontaj::MarcaChanged() {
    if (mode_ == -1 || loading_) return;
    zi::SetTextLCD(QStringLiteral("..."));
    mode_ = -1;
    if (modCReal() == 99) controls_.at(QStringLiteral("DBtx_ZileEfLuc"))->hide();
    RefreshValues(0);
    if (PluginLoaded()) {
        int16_t how = 0;
        xParticPont_->RefreshValues(how);
    }
    wfActions* a = Actions();
    if (GCf_CuPontZi == 1 || (GCf_CuPontZi == 2 && modCReal() == 252)) {
        if (a->Contains(QStringLiteral("actPonDet"))) a->Item(QStringLiteral("actPonDet"))->setVisible(false);
    } else if (GCf_CuPontZi == 2) {
        Host().logDebug(QStringLiteral("Spacer_TotPon 2"));
        if (Spacer_TotPon->property("DropDown").toBool()) {
            Host().logDebug(QStringLiteral("Spacer_TotPon 3"));
            Spacer_TotPon->setProperty("DropDown", false);
            a->Item(QStringLiteral("actRezPontaj"))->setEnabled(true);
            a->Item(QStringLiteral("actModPontaj"))->setEnabled(canModify() && !InArh);
            a->Item(QStringLiteral("actReduOreLucrate"))->setEnabled(canModify());
        }
        a->Item(QStringLiteral("actVizPontZi"))->setVisible(false);
        a->Item(QStringLiteral("actVizPontZi"))->setCaption(QStringLiteral("VizPontZi"));
        a->Item(QStringLiteral("actCancel"))->setCaption(QStringLiteral("Iesire"));
    }
    CulDPontaj();
    for (const char* n : {"actConcedii", "actBoli", "actAlteSum", "actModPontaj", "actAvans"})
        if (a->Contains(QLatin1String(n))) a->Item(QLatin1String(n))->setVisible(false);
    a->show();
}

void frmC_Pontaj::invalidNumber() {
    mode_ = -1;
    CulDPontaj();
    RefreshValues(-1);
    if (PluginLoaded()) {
        int16_t how = 0;
        xParticPont_->RefreshValues(how);
    }
    zi::SetTextLCD(QStringLiteral("Marca invalida"));
    wfCommon::MsgBoxEx(QStringLiteral("Marca trebuie sa fie pozitiva ..."),
                       QStringLiteral("Marcile trebuie sa fie pozitive si unice, fiind criteriul principal de "
                                      "identificare."),
                       kInformation);
    tx(QStringLiteral("DBtx_Marca"))->setText(QStringLiteral("0"));
    tx(QStringLiteral("DBtx_Marca"))->setFocus();
}

void frmC_Pontaj::notFound(const QString& t) {
    mode_ = -1;
    CulDPontaj();
    RefreshValues(-1);
    rcsPontaj_.reset();
    zi::SetTextLCD(QStringLiteral("Marca negasita in salarizare"));
    wfCommon::MsgBoxEx(QStringLiteral("Marca : ") + t + QStringLiteral(" nu este in salarizare ..."));
    zi::SetTextLCD(QStringLiteral("Marca negasita in salarizare"));
    RefreshValues(0);
}

void frmC_Pontaj::showActionsByOutcome(int32_t n) {
    wfActions* a = Actions();
    if (!a->Contains(QStringLiteral("actModPontaj"))) return;
    if (GCf_CuPontZi == 1 && a->Contains(QStringLiteral("actPonDet")))
        a->Item(QStringLiteral("actPonDet"))->setVisible(true);
    if (GCf_CuPontZi == 2) {
        const QString act = modCReal() == 252 ? QStringLiteral("actPonDet") : QStringLiteral("actVizPontZi");
        if (a->Contains(act)) a->Item(act)->setVisible(true);
    }
    a->Item(QStringLiteral("actModPontaj"))->setVisible(n <= int32_t(Num(GCf_Vacant)) && canModify());
    a->show();
}

void frmC_Pontaj::LoadMarca() {
    if (loading_ || closing_) return;
    loading_ = true;
    struct Reset {
        bool& f;
        ~Reset() { f = false; }
    } reset{loading_};
    zi::SetTextLCD(QStringLiteral("Asteptati... Se aduc datele"));
    auto* marca = tx(QStringLiteral("DBtx_Marca"));
    const QString t = marca->Text();
    const int32_t n = marcaNumber();
    // The rights come first: nothing of the employee is read before them.
    if (n > 0 && GCf_AccLimVIP > 0 && !AccesVIP && OthersUtils::GetVIP(n) > 0) {
        wfCommon::MsgBoxEx(QStringLiteral("Nu aveti acces la marca ") + t + QStringLiteral("..."),
                           QStringLiteral("Marca ") + t + QStringLiteral(" este VIP."), kExclamation, kTitle);
        marca->setText(QString());
        return;
    }
    if (n > 0 && GCf_AccLimLM > 0 && !AccesLM && !OthersUtils::GetAccLMMarca(n)) {
        Host().messageBox(QStringLiteral("Nu aveti acces la marca ") + t + QStringLiteral("...\r\rMarca ") + t +
                              QStringLiteral(" este la un LM la care nu aveti drepturi."),
                          kTitle, kInformation);
        marca->setText(QString());
        return;
    }
    if (n <= 0) {
        invalidNumber();
        return;
    }
    const QString nt = QString::number(n);
    marca->setText(nt);
    const QString x = InArh ? QStringLiteral("Arh") : QString();
    const QString joined = QStringLiteral("SELECT * FROM p") + x + QStringLiteral("Corvalt p inner join p") + x +
                           QStringLiteral("Extensii pe on p.cod_unit=pe.cod_unit and p.marca=pe.marca and "
                                          "p.anul=pe.anul and p.luna=pe.luna ") +
                           QStringLiteral(" where p.Cod_Unit=%1 AND p.Anul=%2 AND p.Luna=%3 AND p.Marca=%4")
                               .arg(CCod_Unit)
                               .arg(GCf_A_s)
                               .arg(GCf_L_s)
                               .arg(n);
    const QString ext = QStringLiteral("SELECT Marca") + GetCmpExtPontaj() + QStringLiteral(" FROM p") + x +
                        QStringLiteral("Extensii") + monthWhere(n);
    bool extCreated = false;
    Tariffs tariffs;
    try {
        tariffs = CalcTarifeOrare(n);
        rcsPontaj_ = DBConn->Execute(joined);
        rcsExtPontaj_ = DBConn->Execute(ext);
        // A month row without its extension row would not join: the extension row
        // is created first, then both are read again.
        if ((!rcsExtPontaj_ || rcsExtPontaj_->Eof()) &&
            DBConn->Execute(QStringLiteral("SELECT Marca FROM p") + x + QStringLiteral("Corvalt") + monthWhere(n))->Eof() ==
                false) {
            ModSQLs::InsExtensiiGol(GCf_A_s, GCf_L_s, n);
            extCreated = true;
            rcsPontaj_ = DBConn->Execute(joined);
            rcsExtPontaj_ = DBConn->Execute(ext);
        }
    } catch (const corvalt::Error& e) {
        mode_ = -1;
        CulDPontaj();
        RefreshValues(-1);
        zi::SetTextLCD(QStringLiteral("Eroare la obtinere date personale"));
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la obtinere date personale"), e.description());
        Host().logError(QStringLiteral("[%1]%2").arg(e.number()).arg(e.description()), kLoadContext);
        marca->setFocus();
        return;
    }
    try {
        if (!rcsPontaj_ || rcsPontaj_->Eof()) {
            notFound(nt);
        } else {
            const QString cu = QStringLiteral("CU=") + QString::number(CCod_Unit);
            if (extCreated)
                Host().logDebug(QStringLiteral("Marca:") + nt + QStringLiteral(" nu exista in Extensii si a fost adaugata ..."), cu);
            auto bz = modGenerals::GetRcsMarcaBazeCAS(GCf_A_s, GCf_L_s, n);
            if (!bz || bz->Eof()) {
                ModSQLs::InsBazeCASGol(GCf_A_s, GCf_L_s, n);
                Host().logDebug(QStringLiteral("Marca:") + nt + QStringLiteral(" nu exista in BazeCAS si a fost adaugata ..."), cu);
            }
            auto cs = modGenerals::GetRcsMarcaConcStat(GCf_A_s, GCf_L_s, n);
            if (!cs || cs->Eof()) {
                ModSQLs::InsConcStatGol(GCf_A_s, GCf_L_s, n);
                Host().logDebug(QStringLiteral("Marca:") + nt + QStringLiteral(" nu exista in ConcStat si a fost adaugata ..."), cu);
            }
            if (GCf_CuPontZi == 1) {
                const QString key = QStringLiteral(" WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3 AND Marca=%4")
                                        .arg(CCod_Unit).arg(GCf_A_s).arg(GCf_L_s).arg(n);
                if (DBConn->Execute(QStringLiteral("SELECT Marca FROM p") + x + QStringLiteral("PontZi") + key)->Eof())
                    DBConn->Execute(QStringLiteral("INSERT INTO p") + x +
                                    QStringLiteral("PontZi (Cod_Unit,Anul,Luna,Marca) VALUES (%1,%2,%3,%4)")
                                        .arg(CCod_Unit).arg(GCf_A_s).arg(GCf_L_s).arg(n));
            } else if (modCReal() == 252 && GCf_CuPontZi == 2) {
                if (!mod_Brevik::PutInActLCrt(n)) return;
                auto dates = OthersUtils::GetRcsDateAngPlec(n);
                Value hire, leave;
                if (dates && !dates->Eof()) {
                    hire = dates->Fields()->Item(QStringLiteral("DataUnit"))->Value();
                    leave = dates->Fields()->Item(QStringLiteral("DataPlec"))->Value();
                }
                auto act = DBConn->Execute(QStringLiteral("SELECT InAct FROM p") + x + QStringLiteral("Corvalt") + monthWhere(n));
                if (act && !act->Eof()) setJ(QStringLiteral("InAct"), act->Fields()->Item(0)->Value());
                mod_PontZi::PutPontZiMarca(GCf_A_s, GCf_L_s, n, hire, leave);
            }
            mode_ = 0;
            CulDPontaj();
            // The recomputed tariffs reach the records before the items that use them.
            for (const auto& [field, value] : tariffs.values) setJ(field, value);
            try {
                StoreLoad(n, tariffs);
            } catch (const corvalt::Error& e) {
                // Nothing of the load was stored: the window shows nothing of it either.
                mode_ = -1;
                CulDPontaj();
                RefreshValues(-1);
                Host().logDebug(QStringLiteral("[%1]%2").arg(e.number()).arg(e.description()), kLoadContext);
                marca->setFocus();
                return;
            }
            RefreshValues(1);
            if (PluginLoaded()) {
                int16_t how = 1;
                xParticPont_->RefreshValues(how);
            }
            showActionsByOutcome(n);
        }
        if (marca->isEnabled() && marca->isVisible()) marca->setFocus();
        zi::SetTextLCD(QStringLiteral("Date aduse"));
    } catch (const corvalt::Error& e) {
        Host().logDebug(QStringLiteral("[%1]%2").arg(e.number()).arg(e.description()), kLoadContext);
    }
}

// ---- filling and clearing ----

void frmC_Pontaj::RefreshValues(int a) {
    if (a <= 0) {
        clearAll();
        return;
    }
    const bool newLei = GCf_InRon != 0;
    // 1. Header.
    setText(QStringLiteral("DBtx_Nume"), J(QStringLiteral("Nume_Pren")).toText());
    setText(QStringLiteral("DBtx_Ind"), J(QStringLiteral("Ind")).toText().trimmed());
    setText(QStringLiteral("DBtx_TipAnga"), OthersUtils::GetDenFromAry(GCf_TipAngaMat, int32_t(Num(J(QStringLiteral("TipAnga"))))));
    setText(QStringLiteral("DBtx_TipCon"), OthersUtils::GetDenFromAry(GCf_TipContrMat, int32_t(Num(J(QStringLiteral("TipContr"))))));
    setText(QStringLiteral("DBtx_ProgZil"), modGenerals::TrimStr(J(QStringLiteral("Ore_Zi"))).toText() + QLatin1Char('/') +
                                                modGenerals::TrimStr(J(QStringLiteral("Ore_Normat"))).toText());
    setNum(QStringLiteral("DBtx_SalBz"), J(QStringLiteral("SalBaza")));
    setText(QStringLiteral("DBtx_Retea"), OthersUtils::GetDenFromAry(GCf_ReteaMat, int32_t(Num(J(QStringLiteral("Retea"))))));
    setText(QStringLiteral("DBtx_TarOrar"), corvalt::Format(Value(Num(J(QStringLiteral("TarifOrar")))), RateFormat()));
    setNum(QStringLiteral("DBtx_SalLuna"), modCReal() == 99 ? J(QStringLiteral("SalNeg")) : J(QStringLiteral("SalLuna")));
    // 2. Worked time and the tickets: the check boxes before the ticket boxes.
    setNum(QStringLiteral("DBtx_OreEfLuc"), J(QStringLiteral("OreEfLuc")));
    setNum(QStringLiteral("DBtx_ZileEfLuc"), J(QStringLiteral("ZileEfLuc")));
    setNum(QStringLiteral("DBtx_SalEfLuc"), J(QStringLiteral("SalEfLuc")));
    ck_CuTichMasa->setChecked(Num(J(QStringLiteral("CuTichMasa"))) > 0);
    ck_ExcTichMasa->setChecked(Num(J(QStringLiteral("ExcTichMasa"))) > 0);
    setNum(QStringLiteral("DBtx_NrTichMasa"), J(QStringLiteral("NrTichMasa")));
    setNum(QStringLiteral("DBtx_PretTichMasa"), GCf_PretTichMasa);
    setNum(QStringLiteral("DBtx_ValTichMasa"), J(QStringLiteral("ValTichMasa")));
    // 3. Output.
    if (on(GCf_CuAcoReg)) {
        for (const auto& [b, f] : {std::pair{"DBtx_OreAcord", "OreAcord"}, {"DBtx_LeiAcord", "LeiAcord"},
                                   {"DBtx_OreRegie", "OreRegie"}, {"DBtx_OreRegieAc", "OreRegieAcordate"},
                                   {"DBtx_OreRealizate", "OreRealizari"}, {"DBtx_LeiRegie", "LeiRegie"}})
            setNum(QLatin1String(b), X(QLatin1String(f)));
        if (shown(QStringLiteral("DBtx_RealBN"))) setNum(QStringLiteral("DBtx_RealBN"), X(QStringLiteral("RealBN")));
        setNum(QStringLiteral("DBtx_Realiz"), X(QStringLiteral("Realiz")));
        if (on(GCf_CuPrReal))
            setText(QStringLiteral("TxFm_ProcReal"), corvalt::Format(Value(Num(X(QStringLiteral("ProcReal")))), QStringLiteral("##0.00")));
        setNum(QStringLiteral("DBtx_LeiReal"), X(QStringLiteral("LeiReal")));
    } else if (on(GCf_CuPrReal)) {
        setText(QStringLiteral("TxFm_ProcReal"), corvalt::Format(Value(Num(X(QStringLiteral("ProcReal")))), QStringLiteral("##0.00")));
        const double p = val(QStringLiteral("TxFm_ProcReal"));
        setNum(QStringLiteral("DBtx_LeiReal"),
               Value(modGenerals::Rot(Value(p / 100.0 * val(QStringLiteral("DBtx_SalEfLuc"))), 0, Value(1.0))));
    } else {
        setText(QStringLiteral("DBtx_LeiReal"), text(QStringLiteral("DBtx_SalEfLuc")));
    }
    // 4. The totals, from the records.
    modApp::WriteExecLog(QStringLiteral("refreshvalues 1"));
    const double oreZi = Num(J(QStringLiteral("Ore_Zi")));
    {
        myModSF::PayRecord rec(rcsPontaj_), recExt(rcsExtPontaj_);
        const int16_t ore = myModSF::kOrePont(rec, rec, recExt, 0, 0);
        setText(QStringLiteral("DBtx_OrePont(0)"), QString::number(ore));
        setText(QStringLiteral("DBtx_ZiPont(0)"), numText(DaysOfHours(ore, oreZi)));
    }
    setText(QStringLiteral("DBtx_OrePont(1)"), numText(GCf_ZiNorm * oreZi));
    setText(QStringLiteral("DBtx_ZiPont(1)"), QString::number(GCf_ZiNorm));
    modApp::WriteExecLog(QStringLiteral("refreshvalues 2"));
    // 5. Increments.
    for (size_t j = 0; j < slotsOre_.size(); ++j) {
        setNum(el("DBtx_OreSp", int(j)), X(QStringLiteral("Ore_Sp%1").arg(slotsOre_[j])));
        setNum(el("DBtx_LeiSp", int(j)), X(QStringLiteral("Lei_Sp%1").arg(slotsOre_[j])));
    }
    for (size_t j = 0; j < slotsPr_.size(); ++j) {
        setNum(el("DBtx_PrSp", int(j)), X(QStringLiteral("Pr_Sp%1").arg(slotsPr_[j])));
        setNum(el("DBtx_LeiSpPr", int(j)), X(QStringLiteral("Lei_Sp%1").arg(slotsPr_[j])));
    }
    for (size_t j = 0; j < slotsNeac_.size(); ++j) {
        qobject_cast<fernholt::DBCheckBox*>(controls_.at(el("DBck_NeacSp", int(j))))
            ->setValue(int16_t(Num(X(QStringLiteral("Neac_Sp%1").arg(slotsNeac_[j])))));
        setNum(el("DBtx_SumSp", int(j)), X(QStringLiteral("Sum_Sp%1").arg(slotsNeac_[j])));
    }
    // 6. Sick leave.
    setNum(QStringLiteral("DBtx_zFBneplatite"), J(QStringLiteral("zB_LNp")));
    setNum(QStringLiteral("DBtx_zFBplatite"), Value(Num(J(QStringLiteral("zB_Uni"))) + Num(J(QStringLiteral("zB_CAS")))));
    setNum(QStringLiteral("DBtx_LeiFB"), Value(Num(J(QStringLiteral("LB_Uni"))) + Num(J(QStringLiteral("LB_CAS")))));
    // 7. The items.
    fillItems();
    (void)newLei;
    // 8. Always.
    for (const auto& [b, f] : {std::pair{"DBtx_OreInvo", "OreInvo"}, {"DBtx_ZCFS_CV", "ZCFS_CV"}, {"DBtx_ZBICop", "ZB_ICop"},
                               {"DBtx_ZStudii", "ZStudii"}, {"DBtx_OreNemot", "OreNemot"}, {"DBtx_ZCFS_FV", "ZCFS_FV"},
                               {"DBtx_ZLipsa", "ZLipsa"}, {"DBtx_ZSuspTot", "ZSuspTot"}, {"DBtx_ZSuspClc", "ZSuspClc"},
                               {"DBtx_ZSuspMan", "ZSuspMan"}, {"DBtx_ZL1_072019", "ZL1_072019"},
                               {"DBtx_ZL2_072019", "ZL2_072019"}})
        setNum(QLatin1String(b), J(QLatin1String(f)));
    // 9. Recounts from the boxes.
    CalcOrePont();
    CalcZSuspClc();
    // 10. Work place: a work place without a row for the month shows the label alone.
    QString locM;
    try {
        const QString code = J(QStringLiteral("Cod_LocM")).isNull() ? QStringLiteral("0")
                                                                     : QString::number(qint64(Num(J(QStringLiteral("Cod_LocM")))));
        auto rs = DBConn->Execute(QStringLiteral("SELECT Den_LocM FROM p") + (InArh ? QStringLiteral("Arh") : QString()) +
                                  QStringLiteral("LocMunca WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3 AND Cod_LocM = %4")
                                      .arg(CCod_Unit).arg(GCf_A_s).arg(GCf_L_s).arg(code));
        if (rs && !rs->Eof()) locM = rs->Fields()->Item(0)->Value().toText();
    } catch (const corvalt::Error&) {
        throw;
    }
    lbLocMunca->setText(QStringLiteral("Loc Munca: ") + locM);
    // 11. Last update.
    const QString who = J(QStringLiteral("ImportFROMSAP")).isNull() ? QString() : J(QStringLiteral("ImportFROMSAP")).toText().trimmed();
    lbImportat->setText(who.isEmpty() ? QString() : QStringLiteral("Ultima actualizare: ") + who);
}

void frmC_Pontaj::fillItems() {
    Rates r;
    r.tarifOrar = J(QStringLiteral("TarifOrar"));
    r.toMed = J(QStringLiteral("TOMed"));
    r.toLun = J(QStringLiteral("TOLun"));
    r.toMedRef = J(QStringLiteral("TOMedRef"));
    r.oreZi = Num(J(QStringLiteral("Ore_Zi")));
    auto dayBase = [&](const char* box, const Value& mode, const Value& stored, double factor = 1.0, bool obligations = false) {
        int m = int(Num(mode));
        if (factor != 1.0 && m >= 10 && m <= 14) m -= 10;
        if (auto t = DayBaseText(m, stored, r, factor, obligations)) setText(QLatin1String(box), *t);
    };
    auto hourBase = [&](const char* box, const Value& mode, const Value& stored) {
        if (auto t = HourBaseText(int(Num(mode)), stored, r)) setText(QLatin1String(box), *t);
    };
    if (on(GCf_CuOreZLib)) {
        setNum(QStringLiteral("DBtx_OreZLib"), X(QStringLiteral("OreZLib")));
        setNum(QStringLiteral("DBtx_LeiZLib"), X(QStringLiteral("LeiZLib")));
    }
    if (Num(GCf_CuPlCuOra) != 0) {
        setNum(QStringLiteral("DBtx_OreCuOra"), X(QStringLiteral("OreCuOra")));
        // The rate; a division by a zero Ore_Zi, GCf_NMZL or GCf_ZiNorm gives 0.
        std::optional<double> rate;
        const double oz = Num(J(QStringLiteral("ore_zi")));
        switch (int(Num(GCf_BzPlCuOra))) {
            case 0: rate = Num(X(QStringLiteral("LeiOra"))); break;
            case 1: rate = Num(r.tarifOrar); break;
            case 2: rate = Num(r.toMed); break;
            case 3: rate = Num(r.toLun); break;
            case 4: rate = Num(r.toMedRef); break;
            case 5: rate = oz == 0 || GCf_NMZL == 0 ? 0 : Num(J(QStringLiteral("Salar"))) / oz / GCf_NMZL; break;
            case 6:
                rate = oz == 0 || GCf_ZiNorm == 0
                           ? 0
                           : (Num(J(QStringLiteral("SalBaza"))) + Num(J(QStringLiteral("SumSpPerm")))) / oz / GCf_ZiNorm;
                break;
            default: break;
        }
        if (rate) setText(QStringLiteral("DBtx_LeiOra"), corvalt::Format(Value(*rate), DayBaseFormat()));
        setNum(QStringLiteral("DBtx_LeiCuOra"), X(QStringLiteral("LeiCuOra")));
    }
    const int nGarda = int(Num(GCf_CuOreGarda));
    if (nGarda > 0) {
        const char* cols[4] = {"OreGarda", "OreGarda2", "OreGarda3", "OreGarda4"};
        for (int k = 0; k < 4 && k < nGarda; ++k) setNum(el("DBtx_OreGarda", k), X(QLatin1String(cols[k])));
        setNum(QStringLiteral("DBtx_LeiGarda"), X(QStringLiteral("LeiGarda")));
    }
    if (on(GCf_CuOreNoapte)) {
        setNum(QStringLiteral("DBtx_OreNoapte"), X(QStringLiteral("OreNoapte")));
        setNum(QStringLiteral("DBtx_LeiNoapte"), X(QStringLiteral("LeiNoapte")));
    }
    if (on(GCf_CuOreSupli)) {
        const int nSup = int(Num(GCf_NrOreSup));
        setNum(QStringLiteral("DBtx_OreSup(0)"), nSup < 0 ? Value(0) : X(QStringLiteral("OreSup0")));
        setNum(QStringLiteral("DBtx_OreSup(1)"), nSup > 0 ? X(QStringLiteral("OreSup1")) : Value(0));
        setNum(QStringLiteral("DBtx_OreSup(2)"), nSup > 1 ? X(QStringLiteral("OreSup2")) : Value(0));
        setNum(QStringLiteral("DBtx_LeiSupli"), X(QStringLiteral("LeiSupli")));
    }
    setNum(QStringLiteral("DBtx_ZCon"), X(QStringLiteral("ZConc")));
    setText(QStringLiteral("DBtx_MedZCo1"), corvalt::Format(Value(Num(X(QStringLiteral("MedZCo1")))), DayBaseFormat()));
    if (on(GCf_CuMedZCo2)) {
        const Value m2 = X(QStringLiteral("MedZCo2"));
        setText(QStringLiteral("DBtx_MedZCo2"), m2.isNull() ? QStringLiteral("0.00") : corvalt::Format(Value(Num(m2)), DayBaseFormat()));
    }
    setNum(QStringLiteral("DBtx_LeiCon"), X(QStringLiteral("LeiConc")));
    if (on(GCf_CuCompConc)) {
        setNum(QStringLiteral("DBtx_ZCompConc"), X(QStringLiteral("ZCompConc")));
        setNum(QStringLiteral("DBtx_LeiCompConc"), X(QStringLiteral("LeiCompConc")));
    }
    if (on(GCf_CuStudPl)) {
        setNum(QStringLiteral("DBtx_ZStud"), J(QStringLiteral("zStudii")));
        dayBase("DBtx_LZStudii", GCf_BzStudPl, J(QStringLiteral("LZStudii")));
        setNum(QStringLiteral("DBtx_LeiStudii"), J(QStringLiteral("LeiStudii")));
    }
    CalcZConTot();
    if (on(GCf_CuEvFam)) {
        setNum(QStringLiteral("DBtx_ZEvFam"), X(QStringLiteral("ZEvFam")));
        dayBase("DBtx_LZEvFam", GCf_BzEvFam, X(QStringLiteral("LZEvFam")));
        setNum(QStringLiteral("DBtx_LeiEvFam"), X(QStringLiteral("LeiEvFam")));
    }
    if (on(GCf_CuOblig)) {
        setNum(QStringLiteral("DBtx_ZOblig"), X(QStringLiteral("ZOblig")));
        dayBase("DBtx_LZOblig", GCf_BzOblig, X(QStringLiteral("LZOblig")), 1.0, true);
        setNum(QStringLiteral("DBtx_LeiOblig"), X(QStringLiteral("LeiOblig")));
    }
    if (on(GCf_CuIntre)) {
        setNum(QStringLiteral("DBtx_OreIntre"), X(QStringLiteral("OreIntre")));
        setNum(QStringLiteral("DBtx_PrIntre"), X(QStringLiteral("PrIntre")));
        setNum(QStringLiteral("DBtx_LeiIntre"), X(QStringLiteral("LeiIntre")));
    }
    if (delegByDays()) {
        setNum(QStringLiteral("DBtx_ZDeleg"), X(QStringLiteral("ZDeleg")));
        dayBase("DBtx_LZDeleg", GCf_BzDeleg, X(QStringLiteral("LZDeleg")));
    } else if (delegByHours()) {
        setNum(QStringLiteral("DBtx_ODeleg"), X(QStringLiteral("ODeleg")));
        hourBase("DBtx_LODeleg", GCf_BzDeleg, X(QStringLiteral("LODeleg")));
    }
    if (on(GCf_CuDeleg)) setNum(QStringLiteral("DBtx_LeiDeleg"), X(QStringLiteral("LeiDeleg")));
    if (on(GCf_CuSoTeh)) {
        setNum(QStringLiteral("DBtx_ZSoTeh"), X(QStringLiteral("ZSoTeh")));
        setNum(QStringLiteral("DBtx_LeiSoTeh"), X(QStringLiteral("LeiSoTeh")));
    }
    if (GCf_CuOreReduse > 0) {
        setNum(QStringLiteral("DBtx_OreReduse"), X(QStringLiteral("OreReduse")));
        hourBase("DBtx_BzOreReduse", GCf_BzOreReduse, X(QStringLiteral("bzorereduse")));
        setNum(QStringLiteral("DBtx_LeiOreReduse"), X(QStringLiteral("leiorereduse")));
    }
    if (on(GCf_CuOreGreva)) setNum(QStringLiteral("DBtx_OreGreva"), X(QStringLiteral("OreGreva")));
    if (GCf_CuZile75 > 0) {
        setNum(QStringLiteral("DBtx_Zile75"), J(QStringLiteral("Zile75")));
        dayBase("DBtx_LZ75", GCf_Bz75, J(QStringLiteral("LZ75")), 0.75);
        setNum(QStringLiteral("DBtx_Lei75"), J(QStringLiteral("Lei_75")));
        setNum(QStringLiteral("DBtx_Zile75Plus"), J(QStringLiteral("Zile75Plus")));
        dayBase("DBtx_LZ75Plus", GCf_Bz75, J(QStringLiteral("LZ75Plus")), 0.75);
        setNum(QStringLiteral("DBtx_Lei75Plus"), J(QStringLiteral("Lei_75Plus")));
    }
    if (GCf_CuTM > 0) {
        setNum(QStringLiteral("DBtx_ZileTM"), J(QStringLiteral("ZileTM")));
        dayBase("DBtx_LZTM", GCf_BzTM, J(QStringLiteral("LZTM")));
        setNum(QStringLiteral("DBtx_LeiTM"), J(QStringLiteral("LeiTM")));
    }
    if (GCf_CuIB > 0) {
        setNum(QStringLiteral("DBtx_ZileIB"), J(QStringLiteral("ZileIB")));
        dayBase("DBtx_LZIB", GCf_BzIB, J(QStringLiteral("LZIB")));
        setNum(QStringLiteral("DBtx_LeiIB"), J(QStringLiteral("LeiIB")));
    }
}

void frmC_Pontaj::clearAll() {
    static const QSet<QString> dpBoxes = [] {
        QSet<QString> s;
        for (const auto& [n, c] : mod_DPontZi::kBoxCaptions) s.insert(QLatin1String(n));
        return s;
    }();
    const QString marca = QStringLiteral("DBtx_Marca");
    for (const auto& [n, w] : controls_) {
        if (n == marca || dpBoxes.contains(n)) continue;
        if (auto* b = qobject_cast<fernholt::DBTextBox*>(w)) b->setText(QStringLiteral("0"));
        else if (auto* c = qobject_cast<fernholt::DBCheckBox*>(w)) c->setValue(0);
        else if (auto* nb = qobject_cast<zenthor::TextNrFormat*>(w)) nb->setText(QStringLiteral("0"));
    }
    setText(QStringLiteral("DBtx_Nume"), QString());
    setText(QStringLiteral("DBtx_Ind"), QString());
    setText(QStringLiteral("DBtx_TipAnga"), OthersUtils::GetDenFromAry(GCf_TipAngaMat, 0));
    setText(QStringLiteral("DBtx_TipCon"), OthersUtils::GetDenFromAry(GCf_TipContrMat, 0));
    setText(QStringLiteral("DBtx_Retea"), OthersUtils::GetDenFromAry(GCf_ReteaMat, 0));
    setText(QStringLiteral("DBtx_ProgZil"), QStringLiteral("8/8"));
    setText(QStringLiteral("DBtx_TarOrar"), GCf_InRon == 0 ? QStringLiteral("0.00") : QStringLiteral("0.0000"));
    ck_CuTichMasa->setChecked(false);
    ck_ExcTichMasa->setChecked(false);
    setText(QStringLiteral("DBtx_OrePont(1)"), QString::number(GCf_ZiNorm * 8));
    setText(QStringLiteral("DBtx_ZiPont(1)"), QString::number(GCf_ZiNorm));
    if (on(GCf_CuPrReal)) setText(QStringLiteral("TxFm_ProcReal"), QStringLiteral("100.00"));
    for (const char* n : {"DBtx_LZEvFam", "DBtx_LZOblig", "DBtx_LZDeleg", "DBtx_LZ75", "DBtx_LZ75Plus", "DBtx_LZTM",
                          "DBtx_LZIB", "DBtx_LeiOra", "DBtx_MedZCo1", "DBtx_MedZCo2"})
        setText(QLatin1String(n), QStringLiteral("0.00"));
    for (const char* n : {"DBtx_LODeleg", "DBtx_BzOreReduse"}) setText(QLatin1String(n), QStringLiteral("0.0000"));
    lbLocMunca->setText(QStringLiteral("Loc Munca: "));
    lbImportat->setText(QString());
}

// ---- copying back ----

void frmC_Pontaj::RefreshRcs() {
    Host().logDebug(QStringLiteral("RefreshRcs 1"));
    auto tv = [this](const char* box) { return Value(text(QLatin1String(box))); };
    setJ(QStringLiteral("OreEfLuc"), tv("DBtx_OreEfLuc"));
    setJ(QStringLiteral("ZileEfLuc"), tv("DBtx_ZileEfLuc"));
    setJ(QStringLiteral("SalEfLuc"), tv("DBtx_SalEfLuc"));
    if (GCf_DauTicMasa == 255) setJ(QStringLiteral("CuTichMasa"), Value(int16_t(ck_CuTichMasa->isChecked() ? 1 : 0)));
    setJ(QStringLiteral("ExcTichMasa"), Value(int16_t(ck_ExcTichMasa->isChecked() ? 1 : 0)));
    setJ(QStringLiteral("NrTichMasa"), tv("DBtx_NrTichMasa"));
    setJ(QStringLiteral("ValTichMasa"), tv("DBtx_ValTichMasa"));
    setJ(QStringLiteral("zCon_ETot"), tv("DBtx_Zco(1)"));
    if (on(GCf_CuAcoReg)) {
        for (const auto& [b, f] : {std::pair{"DBtx_OreAcord", "OreAcord"}, {"DBtx_LeiAcord", "LeiAcord"},
                                   {"DBtx_OreRegie", "OreRegie"}, {"DBtx_OreRealizate", "OreRealizari"},
                                   {"DBtx_LeiRegie", "LeiRegie"}})
            setX(QLatin1String(f), tv(b));
        if (shown(QStringLiteral("DBtx_RealBN"))) setX(QStringLiteral("RealBN"), tv("DBtx_RealBN"));
        if (shown(QStringLiteral("DBtx_Realiz"))) setX(QStringLiteral("Realiz"), tv("DBtx_Realiz"));
    }
    if (on(GCf_CuPrReal)) setX(QStringLiteral("ProcReal"), Value(val(QStringLiteral("TxFm_ProcReal"))));
    if (shown(QStringLiteral("DBtx_LeiReal"))) setX(QStringLiteral("LeiReal"), tv("DBtx_LeiReal"));
    Host().logDebug(QStringLiteral("RefreshRcs 2"));
    for (size_t j = 0; j < slotsOre_.size(); ++j) {
        setX(QStringLiteral("Ore_Sp%1").arg(slotsOre_[j]), Value(val(el("DBtx_OreSp", int(j)))));
        setX(QStringLiteral("Lei_Sp%1").arg(slotsOre_[j]), Value(corvalt::Currency::fromDouble(val(el("DBtx_LeiSp", int(j))))));
    }
    for (size_t j = 0; j < slotsPr_.size(); ++j) {
        setX(QStringLiteral("Pr_Sp%1").arg(slotsPr_[j]), Value(val(el("DBtx_PrSp", int(j)))));
        setX(QStringLiteral("Lei_Sp%1").arg(slotsPr_[j]), Value(corvalt::Currency::fromDouble(val(el("DBtx_LeiSpPr", int(j))))));
    }
    for (size_t j = 0; j < slotsNeac_.size(); ++j)
        setX(QStringLiteral("neac_sp%1").arg(slotsNeac_[j]),
             Value(int16_t(qobject_cast<fernholt::DBCheckBox*>(controls_.at(el("DBck_NeacSp", int(j))))->Value())));
    Host().logDebug(QStringLiteral("RefreshRcs 3 "));
    auto xs = [&](std::initializer_list<std::pair<const char*, const char*>> pairs) {
        for (const auto& [f, b] : pairs) setX(QLatin1String(f), tv(b));
    };
    if (on(GCf_CuOreZLib)) xs({{"OreZLib", "DBtx_OreZLib"}, {"LeiZLib", "DBtx_LeiZLib"}});
    if (Num(GCf_CuPlCuOra) != 0) xs({{"OreCuOra", "DBtx_OreCuOra"}, {"LeiOra", "DBtx_LeiOra"}, {"LeiCuOra", "DBtx_LeiCuOra"}});
    const int nGarda = int(Num(GCf_CuOreGarda));
    if (nGarda > 0) {
        const char* cols[4] = {"OreGarda", "OreGarda2", "OreGarda3", "OreGarda4"};
        for (int k = 0; k < 4 && k < nGarda; ++k) setX(QLatin1String(cols[k]), Value(text(el("DBtx_OreGarda", k))));
        xs({{"LeiGarda", "DBtx_LeiGarda"}});
    }
    if (on(GCf_CuOreNoapte)) xs({{"OreNoapte", "DBtx_OreNoapte"}, {"LeiNoapte", "DBtx_LeiNoapte"}});
    if (on(GCf_CuOreSupli)) {
        const int nSup = int(Num(GCf_NrOreSup));
        if (nSup >= 0) xs({{"OreSup0", "DBtx_OreSup(0)"}});
        if (nSup > 0) xs({{"OreSup1", "DBtx_OreSup(1)"}});
        if (nSup > 1) xs({{"OreSup2", "DBtx_OreSup(2)"}});
        xs({{"LeiSupli", "DBtx_LeiSupli"}});
    }
    xs({{"ZConc", "DBtx_ZCon"}, {"MedZCo1", "DBtx_MedZCo1"}, {"LeiConc", "DBtx_LeiCon"}});
    if (on(GCf_CuMedZCo2)) xs({{"MedZCo2", "DBtx_MedZCo2"}});
    if (on(GCf_CuCompConc)) xs({{"ZCompConc", "DBtx_ZCompConc"}, {"LeiCompConc", "DBtx_LeiCompConc"}});
    if (on(GCf_CuEvFam)) xs({{"ZEvFam", "DBtx_ZEvFam"}, {"LZEvFam", "DBtx_LZEvFam"}, {"LeiEvFam", "DBtx_LeiEvFam"}});
    if (on(GCf_CuOblig)) xs({{"ZOblig", "DBtx_ZOblig"}, {"LZOblig", "DBtx_LZOblig"}, {"LeiOblig", "DBtx_LeiOblig"}});
    if (on(GCf_CuIntre)) xs({{"OreIntre", "DBtx_OreIntre"}, {"PrIntre", "DBtx_PrIntre"}, {"LeiIntre", "DBtx_LeiIntre"}});
    if (on(GCf_CuDeleg))
        xs({{"ZDeleg", "DBtx_ZDeleg"}, {"LZDeleg", "DBtx_LZDeleg"}, {"ODeleg", "DBtx_ODeleg"}, {"LODeleg", "DBtx_LODeleg"},
            {"LeiDeleg", "DBtx_LeiDeleg"}});
    if (on(GCf_CuSoTeh)) xs({{"ZSoTeh", "DBtx_ZSoTeh"}, {"LeiSoTeh", "DBtx_LeiSoTeh"}});
    if (GCf_CuOreReduse > 0)
        xs({{"orereduse", "DBtx_OreReduse"}, {"bzorereduse", "DBtx_BzOreReduse"}, {"leiorereduse", "DBtx_LeiOreReduse"}});
    if (on(GCf_CuOreGreva)) xs({{"oregreva", "DBtx_OreGreva"}});
    auto js = [&](std::initializer_list<std::pair<const char*, const char*>> pairs) {
        for (const auto& [f, b] : pairs) setJ(QLatin1String(f), tv(b));
    };
    if (GCf_CuZile75 > 0)
        js({{"Zile75", "DBtx_Zile75"}, {"LZ75", "DBtx_LZ75"}, {"Lei_75", "DBtx_Lei75"}, {"Zile75Plus", "DBtx_Zile75Plus"},
            {"LZ75Plus", "DBtx_LZ75Plus"}, {"Lei_75Plus", "DBtx_Lei75Plus"}});
    if (GCf_CuTM > 0) js({{"ZileTM", "DBtx_ZileTM"}, {"LZTM", "DBtx_LZTM"}, {"LeiTM", "DBtx_LeiTM"}});
    if (GCf_CuIB > 0) js({{"ZileIB", "DBtx_ZileIB"}, {"LZIB", "DBtx_LZIB"}, {"LeiIB", "DBtx_LeiIB"}});
    js({{"OreInvo", "DBtx_OreInvo"}, {"ZCFS_CV", "DBtx_ZCFS_CV"}, {"ZB_ICop", "DBtx_ZBICop"}, {"ZStudii", "DBtx_ZStudii"},
        {"LZStudii", "DBtx_LZStudii"}, {"LeiStudii", "DBtx_LeiStudii"}, {"OreNemot", "DBtx_OreNemot"},
        {"ZCFS_FV", "DBtx_ZCFS_FV"}, {"ZLipsa", "DBtx_ZLipsa"}, {"ZSuspTot", "DBtx_ZSuspTot"},
        {"ZSuspClc", "DBtx_ZSuspClc"}, {"ZL1_072019", "DBtx_ZL1_072019"}, {"ZL2_072019", "DBtx_ZL2_072019"}});
    // The user stamp.
    const UserRecord u = zi::GetUserName();
    const QString stamp = (u.FirstName + QLatin1Char(' ') + u.LastName).left(50);
    setJ(QStringLiteral("ImportFROMSAP"), Value(stamp));
    lbImportat->setText(stamp.trimmed().isEmpty() ? QString() : QStringLiteral("Ultima actualizare: ") + stamp);
}

QString frmC_Pontaj::GetCmpExtPontaj() const {
    return ExtColumnList();
}

// ---- control state and colours ----

void frmC_Pontaj::AccDPontaj(bool e) {
    const QString word = e ? QStringLiteral("Enable") : QStringLiteral("Disable");
    Host().logDebug(QStringLiteral("AccDPontaj [Acces") + word + QLatin1Char(']'),
                    QStringLiteral("Marca=") + text(QStringLiteral("DBtx_Marca")));
    ck_ForFocus->setEnabled(true);
    ck_ForFocus->setFocus();
    enable(QStringLiteral("DBtx_Marca"), !e);
    enable(QStringLiteral("DBtx_OreEfLuc"), e);
    if (GCf_CuTicMasa > 0) {
        const bool cu = GCf_DauTicMasa == 255 && Num(J(QStringLiteral("InAct"))) == 0 &&
                        Num(J(QStringLiteral("Marca"))) <= Num(GCf_Vacant);
        ck_CuTichMasa->setEnabled(e && cu);
        if (ck_CuTichMasa->isChecked()) {
            ck_ExcTichMasa->setEnabled(GCf_RotTicMasa == 4 ? false : e);
            enable(QStringLiteral("DBtx_NrTichMasa"),
                   !ck_ExcTichMasa->isChecked() && GCf_RotTicMasa != 4 ? false : e);
            enable(QStringLiteral("DBtx_PretTichMasa"), false);
            enable(QStringLiteral("DBtx_ValTichMasa"), false);
        }
    }
    if (shown(QStringLiteral("DBtx_OreAcord"))) {
        enable(QStringLiteral("DBtx_OreAcord"), e);
        enable(QStringLiteral("DBtx_OreRegie"), e);
        enable(QStringLiteral("DBtx_OreRegieAc"), false);
        enable(QStringLiteral("DBtx_OreRealizate"), modCReal() == 200 ? e : false);
        if (modCReal() == 200) enable(QStringLiteral("DBtx_LeiAcord"), e);
    }
    if (shown(QStringLiteral("DBtx_RealBN")))
        enable(QStringLiteral("DBtx_RealBN"), Num(X(QStringLiteral("CuReal"))) > 0 ? e : false);
    if (shown(QStringLiteral("TxFm_ProcReal"))) enable(QStringLiteral("TxFm_ProcReal"), e);
    for (size_t j = 0; j < slotsOre_.size(); ++j) enable(el("DBtx_OreSp", int(j)), e);
    for (size_t j = 0; j < slotsPr_.size(); ++j) enable(el("DBtx_PrSp", int(j)), e);
    for (size_t j = 0; j < slotsNeac_.size(); ++j) enable(el("DBck_NeacSp", int(j)), e);
    auto base = [&](const char* box, const Value& sw) { enable(QLatin1String(box), Num(sw) == 0 ? e : false); };
    if (on(GCf_CuOreZLib)) enable(QStringLiteral("DBtx_OreZLib"), e);
    if (on(GCf_CuPlCuOra)) {
        enable(QStringLiteral("DBtx_OreCuOra"), e);
        if (Num(GCf_BzPlCuOra) == 0) enable(QStringLiteral("DBtx_LeiOra"), e);
    }
    for (int k = 0; k < 4; ++k)
        if (Num(GCf_CuOreGarda) > k) enable(el("DBtx_OreGarda", k), e);
    if (on(GCf_CuOreNoapte)) enable(QStringLiteral("DBtx_OreNoapte"), e);
    if (on(GCf_CuOreSupli)) {
        enable(QStringLiteral("DBtx_OreSup(0)"), e);
        if (Num(GCf_NrOreSup) > 0) enable(QStringLiteral("DBtx_OreSup(1)"), e);
        if (Num(GCf_NrOreSup) == 2) enable(QStringLiteral("DBtx_OreSup(2)"), e);
    }
    enable(QStringLiteral("DBtx_ZCon"), e);
    if (Num(GCf_ParticConc) == 255) enable(QStringLiteral("DBtx_MedZCo1"), e);
    if (shown(QStringLiteral("DBtx_MedZCo2"))) enable(QStringLiteral("DBtx_MedZCo2"), e);
    if (on(GCf_CuCompConc)) {
        enable(QStringLiteral("DBtx_ZCompConc"), e);
        enable(QStringLiteral("DBtx_LeiCompConc"), e);
    }
    if (on(GCf_CuStudPl)) {
        enable(QStringLiteral("DBtx_ZStud"), e);
        base("DBtx_LZStudii", GCf_BzStudPl);
    }
    if (on(GCf_CuEvFam)) {
        enable(QStringLiteral("DBtx_ZEvFam"), e);
        if (Num(GCf_BzEvFam) == 0) enable(QStringLiteral("DBtx_LZEvFam"), e);
    }
    if (on(GCf_CuOblig)) {
        enable(QStringLiteral("DBtx_ZOblig"), e);
        if (Num(GCf_BzOblig) == 0) enable(QStringLiteral("DBtx_LZOblig"), e);
    }
    if (on(GCf_CuIntre)) {
        enable(QStringLiteral("DBtx_OreIntre"), e);
        if (Num(GCf_CuPrGenIntre) == 0) enable(QStringLiteral("DBtx_PrIntre"), e);
    }
    if (delegByDays()) {
        enable(QStringLiteral("DBtx_ZDeleg"), e);
        base("DBtx_LZDeleg", GCf_BzDeleg);
    }
    if (delegByHours()) {
        enable(QStringLiteral("DBtx_ODeleg"), e);
        base("DBtx_LODeleg", GCf_BzDeleg);
    }
    if (GCf_CuOreReduse > 0) {
        enable(QStringLiteral("DBtx_OreReduse"), e);
        base("DBtx_BzOreReduse", GCf_BzOreReduse);
        enable(QStringLiteral("DBtx_LeiOreReduse"), false);
    }
    if (on(GCf_CuOreGreva)) enable(QStringLiteral("DBtx_OreGreva"), e);
    if (GCf_CuZile75 > 0) {
        enable(QStringLiteral("DBtx_Zile75"), e);
        enable(QStringLiteral("DBtx_Zile75Plus"), e);
        base("DBtx_LZ75", GCf_Bz75);
        base("DBtx_LZ75Plus", GCf_Bz75);
        enable(QStringLiteral("DBtx_Lei75"), false);
        enable(QStringLiteral("DBtx_Lei75Plus"), false);
    }
    if (GCf_CuTM > 0) {
        enable(QStringLiteral("DBtx_ZileTM"), e);
        base("DBtx_LZTM", GCf_BzTM);
        enable(QStringLiteral("DBtx_LeiTM"), false);
    }
    if (GCf_CuIB > 0) {
        enable(QStringLiteral("DBtx_ZileIB"), e);
        base("DBtx_LZIB", GCf_BzIB);
        enable(QStringLiteral("DBtx_LeiIB"), false);
    }
    if (on(GCf_CuSoTeh)) enable(QStringLiteral("DBtx_ZSoTeh"), e);
    for (const char* n : {"DBtx_OreInvo", "DBtx_ZCFS_CV", "DBtx_ZBICop", "DBtx_OreNemot", "DBtx_ZCFS_FV", "DBtx_ZLipsa",
                          "DBtx_ZSuspMan"})
        enable(QLatin1String(n), e);
    enable(QStringLiteral("DBtx_ZStudii"), on(GCf_CuStudPl) ? false : e);
    const bool july = GCf_A_s * 12 + GCf_L_s == 24235 &&
                      (Num(GCf_BenefConstructii) == 1 || Num(GCf_BenefConstructii) == 2);
    enable(QStringLiteral("DBtx_ZL1_072019"), july ? e : false);
    enable(QStringLiteral("DBtx_ZL2_072019"), july ? e : false);
    if (PluginLoaded()) xParticPont_->setEnabled(e);
    ck_ForFocus->setEnabled(false);
    Host().logDebug(QStringLiteral("AccDPontaj [Acces") + word + QLatin1Char(']'), QString());
}

void frmC_Pontaj::CulDPontaj() {
    const auto c = corvalt::widgets::OleColor(modGenerals::RowColor(mode_));
    const QColor qc = modGenerals::RowQColor(mode_);
    for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(fr_DaSalAng), static_cast<QWidget*>(lb_LunAn)}) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, qc);
        w->setPalette(p);
        w->setAutoFillBackground(true);
    }
    auto paint = [&](const QString& n) {
        QWidget* w = controls_.at(n);
        if (auto* b = qobject_cast<fernholt::DBTextBox*>(w)) b->setBackColor(c);
        else if (auto* k = qobject_cast<fernholt::DBCheckBox*>(w)) k->setBackColor(c);
        else if (auto* nb = qobject_cast<zenthor::TextNrFormat*>(w)) nb->setBackColor(c);
        else {
            QPalette p = w->palette();
            p.setColor(QPalette::Window, qc);
            p.setColor(QPalette::Base, qc);
            w->setPalette(p);
            w->setAutoFillBackground(true);
        }
    };
    auto paintAll = [&](std::initializer_list<const char*> names) {
        for (const char* n : names) paint(QLatin1String(n));
    };
    paintAll({"DBtx_Marca", "DBtx_Nume", "DBtx_Ind", "DBtx_TipAnga", "DBtx_TipCon", "DBtx_ProgZil", "DBtx_SalBz",
              "DBtx_Retea", "DBtx_TarOrar", "DBtx_SalLuna", "DBtx_OreEfLuc", "DBtx_ZileEfLuc", "DBtx_SalEfLuc"});
    if (GCf_CuTicMasa > 0)
        paintAll({"ck_CuTichMasa", "ck_ExcTichMasa", "DBtx_NrTichMasa", "DBtx_PretTichMasa", "DBtx_ValTichMasa"});
    Host().logDebug(QStringLiteral("Spacer_TotPon 1"));
    if (GCf_CuPontZi == 2) {
        QPalette p = Spacer_TotPon->palette();
        p.setColor(QPalette::Window, qc);
        Spacer_TotPon->setPalette(p);
        Spacer_TotPon->setAutoFillBackground(true);
    }
    if (on(GCf_CuAcoReg)) {
        paintAll({"DBtx_OreAcord", "DBtx_LeiAcord", "DBtx_OreRegie", "DBtx_OreRegieAc", "DBtx_OreRealizate",
                  "DBtx_LeiRegie"});
        if (shown(QStringLiteral("DBtx_RealBN"))) paint(QStringLiteral("DBtx_RealBN"));
        if (on(GCf_CuRealiz)) paint(QStringLiteral("DBtx_Realiz"));
    }
    if (PluginLoaded()) xParticPont_->setBackColor(c);
    for (size_t j = 0; j < slotsOre_.size(); ++j) {
        paint(el("DBtx_OreSp", int(j)));
        paint(el("DBtx_LeiSp", int(j)));
    }
    for (size_t j = 0; j < slotsPr_.size(); ++j) {
        paint(el("DBtx_PrSp", int(j)));
        paint(el("DBtx_LeiSpPr", int(j)));
    }
    for (size_t j = 0; j < slotsNeac_.size(); ++j) paint(el("DBck_NeacSp", int(j)));
    paintAll({"DBtx_zFBneplatite", "DBtx_zFBplatite", "DBtx_LeiFB"});
    if (on(GCf_CuOreZLib)) paintAll({"DBtx_OreZLib", "DBtx_LeiZLib"});
    if (on(GCf_CuPlCuOra)) paintAll({"DBtx_OreCuOra", "DBtx_LeiOra", "DBtx_LeiCuOra"});
    if (on(GCf_CuOreNoapte)) paintAll({"DBtx_OreNoapte", "DBtx_LeiNoapte"});
    if (on(GCf_CuStudPl)) paintAll({"DBtx_ZStud", "DBtx_LZStudii", "DBtx_LeiStudii"});
    if (on(GCf_CuEvFam)) paintAll({"DBtx_ZEvFam", "DBtx_LZEvFam", "DBtx_LeiEvFam"});
    if (on(GCf_CuOblig)) paintAll({"DBtx_ZOblig", "DBtx_LZOblig", "DBtx_LeiOblig"});
    if (on(GCf_CuIntre)) paintAll({"DBtx_OreIntre", "DBtx_PrIntre", "DBtx_LeiIntre"});
    if (on(GCf_CuSoTeh)) paintAll({"DBtx_ZSoTeh", "DBtx_LeiSoTeh"});
    if (delegByDays()) paintAll({"DBtx_ZDeleg", "DBtx_LZDeleg", "DBtx_LeiDeleg"});
    if (delegByHours()) paintAll({"DBtx_ODeleg", "DBtx_LODeleg", "DBtx_LeiDeleg"});
    if (GCf_CuOreReduse > 0) paintAll({"DBtx_OreReduse", "DBtx_BzOreReduse", "DBtx_LeiOreReduse"});
    if (on(GCf_CuOreGreva)) paint(QStringLiteral("DBtx_OreGreva"));
    if (GCf_CuZile75 > 0)
        paintAll({"DBtx_Zile75", "DBtx_LZ75", "DBtx_Lei75", "DBtx_Zile75Plus", "DBtx_LZ75Plus", "DBtx_Lei75Plus"});
    if (GCf_CuTM > 0) paintAll({"DBtx_ZileTM", "DBtx_LZTM", "DBtx_LeiTM"});
    if (GCf_CuIB > 0) paintAll({"DBtx_ZileIB", "DBtx_LZIB", "DBtx_LeiIB"});
    if (on(GCf_CuOreGarda)) {
        paintAll({"DBtx_OreGarda(0)", "DBtx_LeiGarda"});
        const Value pr[3] = {GCf_PrGarda2, GCf_PrGarda3, GCf_PrGarda4};
        for (int k = 1; k < 4; ++k)
            if (Num(pr[k - 1]) > 0) paint(el("DBtx_OreGarda", k));
    }
    paintAll({"DBtx_OreSup(0)", "DBtx_OreSup(1)", "DBtx_OreSup(2)", "DBtx_LeiSupli", "DBtx_ZCon", "DBtx_MedZCo1",
              "DBtx_LeiCon", "DBtx_Zco(0)", "DBtx_Zco(1)", "DBtx_Zco(2)"});
    if (on(GCf_CuMedZCo2)) paint(QStringLiteral("DBtx_MedZCo2"));
    if (on(GCf_CuCompConc)) paintAll({"DBtx_ZCompConc", "DBtx_LeiCompConc"});
    paintAll({"DBtx_OreInvo", "DBtx_ZCFS_CV", "DBtx_ZBICop", "DBtx_ZStudii", "DBtx_OreNemot", "DBtx_ZCFS_FV",
              "DBtx_ZLipsa", "DBtx_ZSuspTot", "DBtx_ZSuspClc", "DBtx_ZSuspMan", "DBtx_ZL1_072019", "DBtx_ZL2_072019"});
}

void frmC_Pontaj::onCuTichMasa() {
    if (!ck_CuTichMasa->isChecked()) {
        ck_ExcTichMasa->setChecked(false);
        ck_ExcTichMasa->setEnabled(false);
        enable(QStringLiteral("DBtx_NrTichMasa"), false);
    } else if (mode_ == 2) {
        ck_ExcTichMasa->setChecked(Num(J(QStringLiteral("ExcTichMasa"))) > 0);
        ck_ExcTichMasa->setEnabled(GCf_RotTicMasa != 4);
    }
}

void frmC_Pontaj::onExcTichMasa() {
    if (!ck_ExcTichMasa->isChecked()) {
        if (GCf_RotTicMasa == 4 || !rcsPontaj_ || rcsPontaj_->Eof()) return;
        myModSF::PayRecord rec(rcsPontaj_), recExt(rcsExtPontaj_);
        myModSF::kTichMasa(rec, recExt, -1, 0);
        enable(QStringLiteral("DBtx_NrTichMasa"), false);
    } else if (mode_ == 2) {
        enable(QStringLiteral("DBtx_NrTichMasa"), true);
        setNum(QStringLiteral("DBtx_NrTichMasa"), J(QStringLiteral("NrTichMasa")));
    }
}

// ---- validation and save ----

void frmC_Pontaj::PontValid() {
    try {
        // The pending check of the focused box runs as the focus leaves it.
        if (QWidget* f = QApplication::focusWidget(); f && isAncestorOf(f) && f != ck_ForFocus) {
            ck_ForFocus->setEnabled(true);
            ck_ForFocus->setFocus();
            QApplication::processEvents();
            ck_ForFocus->setEnabled(false);
        }
        modApp::WriteExecLog(QStringLiteral("ValidPont 1"));
        for (size_t j = 0; j < slotsNeac_.size(); ++j)
            setX(QStringLiteral("neac_sp%1").arg(slotsNeac_[j]),
                 Value(int16_t(qobject_cast<fernholt::DBCheckBox*>(controls_.at(el("DBck_NeacSp", int(j))))->Value())));
        modApp::WriteExecLog(QStringLiteral("ValidPont 2"));
        CalcZSuspClc();
        modApp::WriteExecLog(QStringLiteral("ValidPont 3"));
        CalcSpPon();
        modApp::WriteExecLog(QStringLiteral("ValidPont 4"));
        if (!ValidZileLipsa()) return;
        modApp::WriteExecLog(QStringLiteral("ValidPont 5"));
        if (PluginLoaded()) {
            Host().logDebug(QStringLiteral("xParticPont.object.xReCalc"), QStringLiteral("ValidPont"));
            xParticPont_->xReCalc();
        }
        modApp::WriteExecLog(QStringLiteral("ValidPont 6"));
        // A rolled-back save keeps edit mode and the typed values: nothing unsaved is
        // shown as saved.
        if (!PutValuesInDB()) return;
        modApp::WriteExecLog(QStringLiteral("ValidPont 7"));
        AccDPontaj(false);
        modApp::WriteExecLog(QStringLiteral("ValidPont 9"));
        RefreshRcs();
        mode_ = 0;
        viewSet();
        showActionsByOutcome(marcaNumber());
        CulDPontaj();
        Actions()->show();
        if (tx(QStringLiteral("DBtx_Marca"))->isEnabled()) tx(QStringLiteral("DBtx_Marca"))->setFocus();
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("[%1]%2").arg(e.number()).arg(e.description()),
                        QStringLiteral("frmC::Pontaj.PontValid"));
        Host().messageBox(QStringLiteral("Eroare actualizare...  Verificati datele introduse."), kTitle, kExclamation);
    }
}

bool frmC_Pontaj::ValidZileLipsa() {
    const double susp = val(QStringLiteral("DBtx_ZSuspClc")) + val(QStringLiteral("DBtx_ZSuspMan"));
    setText(QStringLiteral("DBtx_ZSuspTot"), numText(susp));
    if (susp + val(QStringLiteral("DBtx_ZLipsa")) > GCf_ZiNorm) {
        Host().messageBox(QStringLiteral("Atentie!!! Nr. zile lipsa/suspendare peste nr. de zile din luna (") +
                              QString::number(GCf_ZiNorm) + QLatin1Char(')'),
                          kTitle, kExclamation);
        return false;
    }
    return true;
}

bool frmC_Pontaj::PutValuesInDB() {
    auto rollback = [this](const QString& point, const corvalt::Error* e, bool message) {
        Host().logDebug(QStringLiteral("RollbackTrans"), point);
        try {
            DBConn->RollbackTrans();
        } catch (const corvalt::Error&) {
        }
        if (e) Host().logError(QStringLiteral("PutValuesInDB"), e->numberAndDescription());
        if (message) Host().messageBox(QStringLiteral("Eroare actualizare date."), kTitle, kStop);
        return false;
    };
    Host().logDebug(QStringLiteral("BeginTrans"), QStringLiteral("PutValuesInDB"));
    try {
        DBConn->BeginTrans();
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("PutValuesInDB"), e.numberAndDescription());
        Host().messageBox(QStringLiteral("Eroare actualizare date."), kTitle, kStop);
        return false;
    }
    try {
        const QString sql = ModSQLs::UpdPontaj(this);
        Host().logDebug(sql, QString());
        DBConn->Execute(sql);
        if (PluginLoaded()) {
            Host().logDebug(QStringLiteral("xParticPont.object.ValPontaj"), QStringLiteral("PutValuesInDB"));
            xParticPont_->ValPontaj();
        }
    } catch (const corvalt::Error& e) {
        return rollback(QStringLiteral("1.PutValuesInDB"), &e, true);
    }
    try {
        const QString sql = ModSQLs::UpdExtPontaj(this);
        Host().logDebug(sql, QString());
        DBConn->Execute(sql);
    } catch (const corvalt::Error& e) {
        return rollback(QStringLiteral("2.PutValuesInDB"), &e, true);
    }
    Host().logDebug(QStringLiteral("UpdConcEf_12"), QStringLiteral("2.PutValuesInDB"));
    bool ok = false;
    try {
        ok = ModSQLs::UpdConcEf_12(marcaNumber());
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("PutValuesInDB"), e.numberAndDescription());
        ok = false;
    }
    if (ok) {
        Host().logDebug(QStringLiteral("CommitTrans"), QStringLiteral("4.PutValuesInDB"));
        try {
            DBConn->CommitTrans();
        } catch (const corvalt::Error& e) {
            return rollback(QStringLiteral("4.PutValuesInDB"), &e, true);
        }
    } else {
        rollback(QStringLiteral("3.PutValuesInDB"), nullptr, false);
    }
    Host().logDebug(QStringLiteral("Iesit OK"), QStringLiteral("5.PutValuesInDB"));
    return ok;
}

// ---- recounts ----

void frmC_Pontaj::CalcOrePont() {
    modApp::WriteExecLog(QStringLiteral("CalcOrePont 1"));
    if (rcsPontaj_ && !rcsPontaj_->Eof()) {
        myModSF::PayRecord rec(rcsPontaj_), recExt(rcsExtPontaj_);
        const int16_t ore = myModSF::kOrePont(rec, rec, recExt, -1, -1);
        setText(QStringLiteral("DBtx_OrePont(0)"), QString::number(ore));
        setText(QStringLiteral("DBtx_ZiPont(0)"), numText(DaysOfHours(ore, Num(J(QStringLiteral("Ore_Zi"))))));
    }
    modApp::WriteExecLog(QStringLiteral("CalcOrePont 2"));
}

void frmC_Pontaj::CalcZConTot() {
    const double due = Num(J(QStringLiteral("ZCon_NTot"))) + Num(J(QStringLiteral("ZCon_CTot"))) +
                       Num(J(QStringLiteral("ZCon_STot"))) + Num(J(QStringLiteral("ZCon_S2Tot"))) +
                       Num(J(QStringLiteral("ZCon_RTot")));
    const double used = LeaveUsed(val(QStringLiteral("DBtx_ZCon")), Num(J(QStringLiteral("zCon_ETot"))),
                                  Num(X(QStringLiteral("zConc"))), Num(X(QStringLiteral("ZCompCoAnt"))),
                                  on(GCf_CuCompConc) ? val(QStringLiteral("DBtx_ZCompConc")) : 0);
    setText(QStringLiteral("DBtx_Zco(0)"), numText(due));
    setText(QStringLiteral("DBtx_Zco(1)"), numText(used));
    setText(QStringLiteral("DBtx_Zco(2)"), numText(due - used));
}

void frmC_Pontaj::CalcZSuspClc() {
    const double t = on(GCf_CuSoTeh) && on(GCf_SoTehScAjat) ? std::trunc(val(QStringLiteral("DBtx_ZSoTeh"))) : 0;
    const double oreZi = Num(J(QStringLiteral("Ore_Zi")));
    // A zero or missing Ore_Zi counts no unexcused day.
    const double n = oreZi > 0 ? std::floor(val(QStringLiteral("DBtx_OreNemot")) / oreZi) : 0;
    double v = 0;
    if (GCf_ModKSom == 3 || GCf_ModKSom == 4)
        v = val(QStringLiteral("DBtx_ZCFS_FV")) + n + (GCf_BoIcScSom > 0 ? Num(J(QStringLiteral("ZB_ICop"))) : 0) + t;
    else if (GCf_ModKSom == 5)
        v = val(QStringLiteral("DBtx_ZCFS_FV")) + n + Num(J(QStringLiteral("ZB_CAS"))) + t + val(QStringLiteral("DBtx_ZBICop")) +
            Num(J(QStringLiteral("ZB_LNp")));
    else
        return;
    setText(QStringLiteral("DBtx_ZSuspClc"), numText(v));
}

void frmC_Pontaj::CalcTichMasa() {
    if (GCf_CuTicMasa <= 0 || Num(J(QStringLiteral("CuTichMasa"))) <= 0) {
        ck_ExcTichMasa->setChecked(false);
        setText(QStringLiteral("DBtx_NrTichMasa"), QStringLiteral("0"));
    } else if (!ck_ExcTichMasa->isChecked()) {
        const double q = TicketCount(val(QStringLiteral("DBtx_OreEfLuc")), Num(J(QStringLiteral("Ore_Zi"))),
                                     Num(J(QStringLiteral("Ore_normat"))));
        if (GCf_RotTicMasa >= 0 && GCf_RotTicMasa <= 3)
            setText(QStringLiteral("DBtx_NrTichMasa"), numText(modGenerals::Rot(Value(q), GCf_RotTicMasa, Value(1.0))));
    }
    const double step = 1.0 / std::pow(10.0, GCf_ZecValTichMasa);
    setText(QStringLiteral("DBtx_ValTichMasa"),
            numText(modGenerals::Rot(Value(Num(GCf_PretTichMasa) * val(QStringLiteral("DBtx_NrTichMasa"))),
                                     GCf_TipRotTichMasa, Value(step))));
}

void frmC_Pontaj::CalcSpPon() {
    Host().logDebug(QStringLiteral("CalcSpPon --- begin"));
    RefreshRcs();
    Host().logDebug(QStringLiteral("CalcSpPon --- 1"));
    myModSF::PayRecord rec(rcsPontaj_);
    myModSF::kSumSpor(rec, 0, 0);
    Host().logDebug(QStringLiteral("CalcSpPon --- 2"));
    myModSF::kLeiSpor(rec, 0, 0);
    Host().logDebug(QStringLiteral("CalcSpPon --- 3"));
    for (size_t j = 0; j < slotsPr_.size(); ++j)
        setText(el("DBtx_LeiSpPr", int(j)), J(QStringLiteral("lei_sp%1").arg(slotsPr_[j])).toText());
    Host().logDebug(QStringLiteral("CalcSpPon --- end"));
}

}  // namespace timemonthly

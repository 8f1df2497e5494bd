#include "time/monthly/PontajLayout.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "codes/frmC_RezAng.h"
#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBTextBox.h"
#include "controls/text/TextNrFormat.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "pay/PayRecord.h"
#include "pay/myModSF.h"
#include "platform/host/HostUtilities.h"
#include "platform/value/Error.h"
#include "platform/value/Format.h"
#include "shell/Globals.h"
#include "shell/PluginLoader.h"
#include "shell/WindowControls.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfMainForm.h"
#include "shell/wfZorvexInterface.h"
#include "staff/ModSQLs.h"
#include "time/daily/frmC_PonDet.h"
#include "time/edition252/frmC_PonDetX.h"
#include "time/monthly/PontajEntry.h"
#include "time/monthly/PontajRules.h"
#include "time/monthly/PontajView.h"
#include "time/monthly/frmC_PontajCommon.h"
#include "time/presence/mod_DPontZi.h"

namespace corvalt::time {

using corvalt::Value;
namespace zi = wfZorvexInterface;

}  // namespace corvalt::time

namespace corvalt::time::timemonthly {

using namespace pontaj;

namespace {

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

bool wholeKey(int16_t a) {
    return a == '-' || a == '.';
}

}  // namespace

void PontajLayout::Build() {
    auto box = [this](QWidget* parent, const QString& n, const QString& caption, int max) {
        auto* b = new fernholt::DBTextBox(parent);
        b->setObjectName(n);
        if (!caption.isEmpty()) b->setCaption(caption);
        if (max > 0) b->setMaxLength(int16_t(max));
        b->setEnabled(false);
        v_.controls_[n] = b;
        return b;
    };
    for (const auto& d : kBoxes) box(&form_, QLatin1String(d.name), QString::fromUtf8(d.caption), d.max);
    for (const auto& [n, c] : kLabels) {
        auto* l = new QLabel(QString::fromUtf8(c), &form_);
        l->setObjectName(QLatin1String(n));
        v_.controls_[QLatin1String(n)] = l;
    }
    auto* proc = new zenthor::TextNrFormat(&form_);
    proc->setObjectName(QStringLiteral("TxFm_ProcReal"));
    proc->setFormatString(QStringLiteral("##0.00"));
    proc->setEnabled(false);
    v_.controls_[QStringLiteral("TxFm_ProcReal")] = proc;

    // Element 0 of each increment array; FormInit makes the others.
    auto label = [this](const QString& n, const QString& c) {
        auto* l = new QLabel(c, &form_);
        l->setObjectName(n);
        v_.controls_[n] = l;
        return l;
    };
    label(el("lb_OreSp", 0), QString());
    box(&form_, el("DBtx_OreSp", 0), QString(), 3);
    box(&form_, el("DBtx_LeiSp", 0), QStringLiteral("="), 0);
    label(el("Lb_PrSp", 0), QString());
    box(&form_, el("DBtx_PrSp", 0), QString(), 3);
    box(&form_, el("DBtx_LeiSpPr", 0), QStringLiteral("% ="), 0);
    label(el("lb_SpN", 0), QString());
    auto* neac = new fernholt::DBCheckBox(&form_);
    neac->setObjectName(el("DBck_NeacSp", 0));
    neac->setEnabled(false);
    v_.controls_[el("DBck_NeacSp", 0)] = neac;
    box(&form_, el("DBtx_SumSp", 0), QStringLiteral("="), 0);

    auto* body = new QVBoxLayout(&form_);

    // The employee header.
    v_.fr_DaSalAng = new QGroupBox(&form_);
    v_.fr_DaSalAng->setObjectName(QStringLiteral("fr_DaSalAng"));
    // Three rows of their own: the labels, the employee and his pay; each row as
    // wide as its own boxes.
    auto* hdr = new QVBoxLayout(v_.fr_DaSalAng);
    auto headerRow = [this, hdr](std::initializer_list<QWidget*> widgets, bool stretch) {
        auto* h = new QHBoxLayout;
        for (QWidget* w : widgets) {
            w->setParent(v_.fr_DaSalAng);
            h->addWidget(w);
        }
        if (stretch) h->addStretch(1);
        hdr->addLayout(h);
        return h;
    };
    auto* label1 = new QLabel(QStringLiteral("Angajat"), v_.fr_DaSalAng);
    label1->setObjectName(QStringLiteral("Label1"));
    v_.lbLocMunca = new QLabel(QStringLiteral("Loc Munca: "), v_.fr_DaSalAng);
    v_.lbLocMunca->setObjectName(QStringLiteral("lbLocMunca"));
    v_.lbImportat = new QLabel(v_.fr_DaSalAng);
    v_.lbImportat->setObjectName(QStringLiteral("lbImportat"));
    v_.lb_LunAn = new QLabel(v_.fr_DaSalAng);
    v_.lb_LunAn->setObjectName(QStringLiteral("lb_LunAn"));
    v_.lb_LunAn->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    v_.ck_ForFocus = new QCheckBox(QStringLiteral("ForFocus"), v_.fr_DaSalAng);
    v_.ck_ForFocus->setObjectName(QStringLiteral("ck_ForFocus"));
    v_.ck_ForFocus->setFixedSize(1, 1);
    v_.ck_ForFocus->setEnabled(false);
    QHBoxLayout* top = headerRow({label1, v_.lbLocMunca, v_.lbImportat}, true);
    top->addWidget(v_.lb_LunAn);
    top->addWidget(v_.ck_ForFocus);
    const auto ctl = [this](const char* n) { return v_.controls_.at(QLatin1String(n)); };
    // The name and the contract type take the room the window has to spare.
    QHBoxLayout* employee = headerRow({ctl("DBtx_Marca"), ctl("DBtx_Nume"), ctl("DBtx_Ind"), ctl("DBtx_TipAnga"),
                                       ctl("DBtx_TipCon"), ctl("DBtx_ProgZil")},
                                      false);
    employee->setStretch(1, 3);
    employee->setStretch(4, 2);
    headerRow({ctl("DBtx_SalBz"), ctl("DBtx_Retea"), ctl("DBtx_TarOrar"), ctl("DBtx_SalLuna")}, true);
    body->addWidget(v_.fr_DaSalAng);

    auto rowOf = [this](std::initializer_list<const char*> names, bool rightAligned) {
        auto* w = new QWidget(&form_);
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        if (rightAligned) h->addStretch(1);
        for (const char* n : names) {
            QWidget* c = v_.controls_.at(QLatin1String(n));
            c->setParent(w);
            h->addWidget(c);
        }
        if (!rightAligned) h->addStretch(1);
        return w;
    };

    // The meal tickets.
    v_.ticketRow_ = new QWidget(&form_);
    v_.ticketRow_->setObjectName(QStringLiteral("row_TichMasa"));
    {
        auto* h = new QHBoxLayout(v_.ticketRow_);
        h->setContentsMargins(0, 0, 0, 0);
        h->addStretch(1);
        v_.ck_CuTichMasa = new QCheckBox(QStringLiteral("Cu tich. masa:"), v_.ticketRow_);
        v_.ck_CuTichMasa->setObjectName(QStringLiteral("ck_CuTichMasa"));
        v_.ck_CuTichMasa->setLayoutDirection(Qt::RightToLeft);
        v_.ck_CuTichMasa->setEnabled(false);
        v_.ck_ExcTichMasa = new QCheckBox(QStringLiteral("Exceptie:"), v_.ticketRow_);
        v_.ck_ExcTichMasa->setObjectName(QStringLiteral("ck_ExcTichMasa"));
        v_.ck_ExcTichMasa->setLayoutDirection(Qt::RightToLeft);
        v_.ck_ExcTichMasa->setEnabled(false);
        v_.controls_[QStringLiteral("ck_CuTichMasa")] = v_.ck_CuTichMasa;
        v_.controls_[QStringLiteral("ck_ExcTichMasa")] = v_.ck_ExcTichMasa;
        h->addWidget(v_.ck_CuTichMasa);
        h->addWidget(v_.ck_ExcTichMasa);
        for (const char* n : {"DBtx_NrTichMasa", "DBtx_PretTichMasa", "DBtx_ValTichMasa"}) {
            QWidget* c = v_.controls_.at(QLatin1String(n));
            c->setParent(v_.ticketRow_);
            h->addWidget(c);
        }
    }
    body->addWidget(v_.ticketRow_);

    // Worked time and the production output.
    body->addWidget(rowOf({"DBtx_OreEfLuc", "DBtx_SalEfLuc", "DBtx_ZileEfLuc", "DBtx_OreRegieAc", "DBtx_OreRealizate"},
                          false));
    body->addWidget(rowOf({"DBtx_OreAcord", "DBtx_LeiAcord", "lb_BN", "DBtx_RealBN", "DBtx_Realiz"}, false));
    body->addWidget(rowOf({"DBtx_OreRegie", "DBtx_LeiRegie"}, false));

    // The daily presence totals, closed.
    v_.Spacer_TotPon = new QGroupBox(QStringLiteral("T&otal pontat in perioada de lucru "), &form_);
    v_.Spacer_TotPon->setObjectName(QStringLiteral("Spacer_TotPon"));
    v_.Spacer_TotPon->setCheckable(false);
    {
        auto* g = new QGridLayout(v_.Spacer_TotPon);
        int i = 0;
        for (const auto& [n, c] : mod_DPontZi::kBoxCaptions) {
            auto* b = box(v_.Spacer_TotPon, QLatin1String(n), QString::fromUtf8(c), 0);
            g->addWidget(b, i / 4, i % 4);
            ++i;
        }
        v_.tx(QStringLiteral("DBtx_DpTotZPon"))->setFormatString(QStringLiteral("##0.00"));
    }
    v_.Spacer_TotPon->hide();
    body->addWidget(v_.Spacer_TotPon);

    v_.lb_extens = new QLabel(&form_);
    v_.lb_extens->setObjectName(QStringLiteral("lb_extens"));
    body->addWidget(v_.lb_extens);
    body->addWidget(rowOf({"DBtx_OrePont(0)", "DBtx_OrePont(1)", "DBtx_ZiPont(0)", "DBtx_ZiPont(1)", "lb_ProcReal",
                           "TxFm_ProcReal", "DBtx_LeiReal"},
                          false));

    // The two-column flow: every group is a cell of its own, placed by FormInit.
    auto* flowHost = new QWidget(&form_);
    flowHost->setObjectName(QStringLiteral("fr_Flow"));
    v_.flow_ = new QGridLayout(flowHost);
    v_.flow_->setContentsMargins(0, 0, 0, 0);
    for (const auto& g : flowGroups()) {
        auto* cell = new QWidget(flowHost);
        cell->setObjectName(QLatin1String(g.name));
        auto* h = new QHBoxLayout(cell);
        h->setContentsMargins(0, 0, 0, 0);
        for (const char* n : g.controls) {
            QWidget* c = v_.controls_.at(QLatin1String(n));
            c->setParent(cell);
            h->addWidget(c);
        }
        v_.groups_[QLatin1String(g.name)] = cell;
        cell->hide();
    }
    body->addWidget(flowHost);

    // The bottom block.
    auto* line1 = new QFrame(&form_);
    line1->setObjectName(QStringLiteral("Line1"));
    line1->setFrameShape(QFrame::HLine);
    body->addWidget(line1);
    body->addWidget(rowOf({"lb_CvFv(0)", "DBtx_OreInvo", "DBtx_ZCFS_CV", "DBtx_ZStudii"}, false));
    body->addWidget(rowOf({"DBtx_ZBICop"}, true));
    body->addWidget(rowOf({"lb_CvFv(1)", "DBtx_OreNemot", "DBtx_ZCFS_FV", "DBtx_ZLipsa"}, false));
    auto* line2 = new QFrame(&form_);
    line2->setObjectName(QStringLiteral("Line2"));
    line2->setFrameShape(QFrame::HLine);
    body->addWidget(line2);
    body->addWidget(rowOf({"DBtx_ZSuspTot", "DBtx_ZSuspClc", "DBtx_ZSuspMan"}, false));
    v_.bottomJuly_ = rowOf({"DBtx_ZL1_072019", "DBtx_ZL2_072019"}, false);
    v_.bottomJuly_->setObjectName(QStringLiteral("row_072019"));
    body->addWidget(v_.bottomJuly_);
    body->addStretch(1);

    keyFilters();
}

void PontajLayout::keyFilters() {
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
    auto filter = [this](fernholt::DBTextBox* b, std::function<bool(int16_t)> cancels) { FilterKeys(b, cancels); };
    for (const char* n : whole) filter(v_.tx(QLatin1String(n)), wholeKey);
    for (const char* n : decimal) filter(v_.tx(QLatin1String(n)), [](int16_t a) { return a == '-'; });
    for (const char* n : signedWhole) filter(v_.tx(QLatin1String(n)), [](int16_t a) { return a == '.'; });
    for (int k = 0; k < 4; ++k)
        filter(v_.tx(WindowControls::ElementName(QStringLiteral("DBtx_OreGarda"), k)),
               [k](int16_t a) { return a == '-' || (a == '.' && GCf_FmtOreGarda[1][size_t(k)] == 0); });
}

void PontajLayout::FilterKeys(fernholt::DBTextBox* b, std::function<bool(int16_t)> cancels) {
    QObject::connect(
        b, &fernholt::DBTextBox::KeyPress, &form_,
        [this, cancels](int16_t& ascii) {
            if (ascii == 13) {
                // Enter moves on by a direct call; the box's leaving check runs as it loses the focus.
                ascii = 0;
                moveOn_();
            } else if (cancels(ascii)) {
                ascii = 0;
            }
        },
        Qt::DirectConnection);
}

// ---- preparation by configuration ----

void PontajLayout::Prepare() {
    const QString amount = FmtSuma;
    for (const char* n : {"DBtx_SalBz", "DBtx_SalLuna", "DBtx_SalEfLuc", "DBtx_LeiReal"})
        v_.tx(QLatin1String(n))->setFormatString(amount);
    v_.tx(QStringLiteral("DBtx_TarOrar"))->setFormatString(RateFormat());
    if (modCReal() == 252) v_.tx(QStringLiteral("DBtx_SalLuna"))->setCaption(QStringLiteral("Salar net :"));

    // Meal tickets.
    const bool tickets = GCf_CuTicMasa > 0;
    v_.tx(QStringLiteral("DBtx_PretTichMasa"))->setFormatString(QStringLiteral("#0.00"));
    for (const char* n : {"DBtx_NrTichMasa", "DBtx_PretTichMasa", "DBtx_ValTichMasa"})
        v_.controls_.at(QLatin1String(n))->setVisible(tickets);
    v_.ck_CuTichMasa->setVisible(tickets);
    v_.ck_ExcTichMasa->setVisible(tickets && GCf_RotTicMasa != 4);

    Host().logDebug(QStringLiteral("PrepareCtrls GCf_CuPontZi") + QString::number(GCf_CuPontZi));
    if (GCf_CuPontZi == 2 && modCReal() != 252) {
        Host().logDebug(QStringLiteral("Spacer_TotPon 4"));
        v_.Spacer_TotPon->show();
    }

    // The output row.
    const bool output = on(GCf_CuAcoReg);
    for (const char* n : {"DBtx_OreAcord", "DBtx_LeiAcord", "DBtx_OreRegie", "DBtx_LeiRegie", "DBtx_RealBN", "lb_BN",
                          "DBtx_Realiz"})
        v_.controls_.at(QLatin1String(n))->setVisible(output);
    for (const char* n : {"DBtx_LeiAcord", "DBtx_LeiRegie", "DBtx_RealBN", "DBtx_Realiz"})
        v_.tx(QLatin1String(n))->setFormatString(amount);
    for (const char* n : {"DBtx_OreRegieAc", "DBtx_OreRealizate"})
        v_.controls_.at(QLatin1String(n))->setVisible(output && modCReal() == 200);
    v_.lb_extens->setText(QString());
    const bool prReal = on(GCf_CuPrReal);
    v_.controls_.at(QStringLiteral("lb_ProcReal"))->setVisible(prReal);
    v_.controls_.at(QStringLiteral("TxFm_ProcReal"))->setVisible(prReal);

    // The increment rows: one cell per slot, by kind.
    v_.slotsOre_ = SlotsOfKind(SporKind::Hours);
    v_.slotsPr_ = SlotsOfKind(SporKind::Percent);
    v_.slotsNeac_ = SlotsOfKind(SporKind::NotGranted);
    auto* flowHost = v_.flow_->parentWidget();
    auto makeLabel = [this](QWidget* parent, const QString& n) {
        if (v_.controls_.count(n)) {
            v_.controls_.at(n)->setParent(parent);
            return qobject_cast<QLabel*>(v_.controls_.at(n));
        }
        auto* l = new QLabel(parent);
        l->setObjectName(n);
        v_.controls_[n] = l;
        return l;
    };
    auto makeBox = [this](QWidget* parent, const QString& n, const QString& caption) {
        if (v_.controls_.count(n)) {
            v_.controls_.at(n)->setParent(parent);
            return v_.tx(n);
        }
        auto* b = new fernholt::DBTextBox(parent);
        b->setObjectName(n);
        if (!caption.isEmpty()) b->setCaption(caption);
        b->setEnabled(false);
        v_.controls_[n] = b;
        return b;
    };
    std::vector<QString> sporCells;
    for (int i = 0; i < 30; ++i) {
        const SporKind kind = KindOfSlot(i);
        if (kind == SporKind::None) continue;
        const auto& ofKind = kind == SporKind::Hours ? v_.slotsOre_ : kind == SporKind::Percent ? v_.slotsPr_ : v_.slotsNeac_;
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
            if (k > 0) FilterKeys(b, wholeKey);
            auto* a = makeBox(cell, el("DBtx_LeiSp", k), QStringLiteral("="));
            a->setFormatString(amount);
            h->addWidget(l), h->addWidget(b), h->addWidget(a);
        } else if (kind == SporKind::Percent) {
            cellName = el("grp_PrSp", k);
            auto* l = makeLabel(cell, el("Lb_PrSp", k));
            l->setText(den);
            auto* b = makeBox(cell, el("DBtx_PrSp", k), QString());
            b->setMaxLength(3);
            if (k > 0) FilterKeys(b, wholeKey);
            auto* a = makeBox(cell, el("DBtx_LeiSpPr", k), QStringLiteral("% ="));
            a->setFormatString(amount);
            h->addWidget(l), h->addWidget(b), h->addWidget(a);
        } else {
            cellName = el("grp_SpN", k);
            auto* l = makeLabel(cell, el("lb_SpN", k));
            l->setText(QStringLiteral(" Neacordat ") + den.trimmed());
            const QString ckName = el("DBck_NeacSp", k);
            fernholt::DBCheckBox* c = nullptr;
            if (v_.controls_.count(ckName)) {
                c = qobject_cast<fernholt::DBCheckBox*>(v_.controls_.at(ckName));
                c->setParent(cell);
            } else {
                c = new fernholt::DBCheckBox(cell);
                c->setObjectName(ckName);
                c->setEnabled(false);
                v_.controls_[ckName] = c;
            }
            auto* s = makeBox(cell, el("DBtx_SumSp", k), QStringLiteral("="));
            h->addWidget(l), h->addWidget(c), h->addWidget(s);
        }
        cell->setObjectName(cellName);
        v_.groups_[cellName] = cell;
        sporCells.push_back(cellName);
    }
    // Element 0 of a kind that has no slot stays on the form, hidden.
    for (const auto& [n, w] : v_.controls_)
        if (w->parentWidget() == &form_) w->hide();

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
    v_.groupOrder_ = sporCells;
    for (const auto& g : flowGroups()) {
        const QString n = QLatin1String(g.name);
        const bool s = show[n];
        for (const char* c : g.controls) v_.controls_.at(QLatin1String(c))->setVisible(s);
        if (s) v_.groupOrder_.push_back(n);
    }

    // Group settings.
    for (const char* n : {"DBtx_LeiFB", "DBtx_LeiZLib", "DBtx_LeiCuOra", "DBtx_LeiGarda", "DBtx_LeiNoapte",
                          "DBtx_LeiSupli", "DBtx_LeiCon", "DBtx_LeiCompConc", "DBtx_LeiStudii", "DBtx_LeiEvFam",
                          "DBtx_LeiOblig", "DBtx_LeiIntre", "DBtx_LeiDeleg", "DBtx_LeiOreReduse", "DBtx_LeiSoTeh",
                          "DBtx_Lei75", "DBtx_Lei75Plus", "DBtx_LeiTM", "DBtx_LeiIB"})
        v_.tx(QLatin1String(n))->setFormatString(amount);
    for (const char* n : {"DBtx_MedZCo1", "DBtx_MedZCo2", "DBtx_LZStudii", "DBtx_LZEvFam", "DBtx_LZOblig",
                          "DBtx_LZDeleg", "DBtx_LZ75", "DBtx_LZ75Plus", "DBtx_LZTM", "DBtx_LZIB"}) {
        v_.tx(QLatin1String(n))->setMaxLength(GCf_InRon == 0 ? 11 : 12);
        v_.tx(QLatin1String(n))->setFormatString(GCf_InRon == 0 ? QStringLiteral("#######0.00") : QStringLiteral("####0.0000"));
    }
    for (const char* n : {"DBtx_LODeleg", "DBtx_BzOreReduse"}) {
        v_.tx(QLatin1String(n))->setMaxLength(GCf_InRon == 0 ? 11 : 12);
        v_.tx(QLatin1String(n))->setFormatString(GCf_InRon == 0 ? QStringLiteral("#######0.0000") : QStringLiteral("####0.0000"));
    }
    QString plCuOra = GCf_NumeCampPlataCuOra1.trimmed().isEmpty() ? QStringLiteral("Plata cu ora: ")
                                                                  : GCf_NumeCampPlataCuOra1;
    v_.tx(QStringLiteral("DBtx_OreCuOra"))->setCaption(plCuOra);
    v_.tx(QStringLiteral("DBtx_LeiOra"))->setFormatString(GCf_InRon == 0 ? QStringLiteral("######0.00")
                                                                      : QStringLiteral("###0.0000"));
    // Guard duty.
    const int nGarda = std::clamp(int(Num(GCf_CuOreGarda)), 0, 4);
    for (int k = 0; k < 4; ++k) {
        auto* b = v_.tx(el("DBtx_OreGarda", k));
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
        v_.controls_.at(el("lb_OreSup", k))->setVisible(s);
        v_.controls_.at(el("DBtx_OreSup", k))->setVisible(s);
        const Value& pr = GCf_PrOreSup[size_t(k)];
        qobject_cast<QLabel*>(v_.controls_.at(el("lb_OreSup", k)))
            ->setText(QStringLiteral("(") + (pr.isNull() || pr.isEmpty() ? QString() : pr.toText().trimmed()) +
                      QStringLiteral("%)"));
    }
    if (nSup == 2) qobject_cast<QLabel*>(v_.controls_.at(QStringLiteral("Lb_OreSupli")))->setText(QStringLiteral("Ore suplim. :"));
    // Leave.
    const bool medZCo2 = on(GCf_CuMedZCo2);
    v_.controls_.at(QStringLiteral("DBtx_MedZCo2"))->setVisible(medZCo2);
    qobject_cast<QLabel*>(v_.controls_.at(QStringLiteral("lb_conc(0)")))->setText(medZCo2 ? QStringLiteral("x(") : QStringLiteral("x"));
    qobject_cast<QLabel*>(v_.controls_.at(QStringLiteral("lb_conc(1)")))->setText(medZCo2 ? QStringLiteral(")=") : QStringLiteral("="));
    // Delegation: by days or by hours.
    if (on(GCf_CuDeleg)) {
        const bool days = Num(GCf_BzDeleg) == 0;
        for (const char* n : {"DBtx_ZDeleg", "DBtx_LZDeleg"}) v_.controls_.at(QLatin1String(n))->setVisible(days);
        for (const char* n : {"DBtx_ODeleg", "DBtx_LODeleg"}) v_.controls_.at(QLatin1String(n))->setVisible(!days);
    }
    // The bottom block.
    if (GCf_ModKSom == 5)
        v_.tx(QStringLiteral("DBtx_ZSuspClc"))
            ->setCaption(on(GCf_SoTehScAjat) ? QStringLiteral("Din care nemot., CFS(fv), FB asig., SomT :")
                                             : QStringLiteral("Din care nemot., CFS(fv), FB pl. de asig. :"));
    const bool july = GCf_A_s * 12 + GCf_L_s == 24235 &&
                      (Num(GCf_BenefConstructii) == 1 || Num(GCf_BenefConstructii) == 2);
    v_.bottomJuly_->setVisible(july);
    for (const char* n : {"DBtx_ZL1_072019", "DBtx_ZL2_072019"}) v_.controls_.at(QLatin1String(n))->setVisible(july);
    v_.lbLocMunca->show();

    for (auto* b : form_.findChildren<fernholt::DBTextBox*>()) fitBox(b);
    PlaceFlow();
}

void PontajLayout::PlaceFlow() {
    // Each shown group is one cell: left, right, left ...; the leave row takes a
    // whole row of its own.
    while (v_.flow_->count() > 0) v_.flow_->takeAt(0);
    int row = 0, col = 0;
    for (const QString& n : v_.groupOrder_) {
        QWidget* cell = v_.groups_.at(n);
        auto* h = qobject_cast<QHBoxLayout*>(cell->layout());
        // Left cells run from the left, right cells end at the right edge.
        for (int i = h->count() - 1; i >= 0; --i)
            if (h->itemAt(i)->spacerItem()) delete h->takeAt(i);
        if (n == QLatin1String("grp_Conc")) {
            if (col == 1) ++row;
            h->addStretch(1);
            v_.flow_->addWidget(cell, row, 0, 1, 2);
            cell->show();
            ++row;
            col = 0;
            continue;
        }
        if (col == 0) h->addStretch(1);
        else h->insertStretch(0, 1);
        v_.flow_->addWidget(cell, row, col);
        cell->show();
        if (col == 1) ++row;
        col = 1 - col;
    }
    // The tab order follows the placement, from DBtx_LeiReal on.
    QWidget* prev = v_.controls_.at(QStringLiteral("DBtx_LeiReal"));
    for (const QString& c : FlowOrder()) {
        QWidget* w = v_.controls_.at(c);
        QWidget::setTabOrder(prev, w);
        prev = w;
    }
}

PontajCell PontajLayout::CellOf(const QString& control) const {
    PontajCell out;
    auto it = v_.controls_.find(control);
    if (it == v_.controls_.end()) return out;
    QWidget* cell = it->second->parentWidget();
    const int index = v_.flow_->indexOf(cell);
    if (index < 0) return out;
    int r = 0, c = 0, rs = 0, cs = 0;
    v_.flow_->getItemPosition(index, &r, &c, &rs, &cs);
    out.row = r;
    out.col = cs == 2 ? -1 : c;
    out.group = cell->objectName();
    return out;
}

QStringList PontajLayout::FlowOrder() const {
    QStringList out;
    for (const QString& n : v_.groupOrder_) {
        QWidget* cell = v_.groups_.at(n);
        auto* h = cell->layout();
        for (int i = 0; i < h->count(); ++i) {
            QWidget* w = h->itemAt(i)->widget();
            if (!w || w->isHidden() || qobject_cast<QLabel*>(w)) continue;
            out << w->objectName();
        }
    }
    return out;
}

}  // namespace corvalt::time::timemonthly

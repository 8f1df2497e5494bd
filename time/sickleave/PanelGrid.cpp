#include "time/sickleave/PanelGrid.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>

#include <algorithm>

#include "controls/text/TextDate.h"
#include "controls/text/TextNrFormat.h"
#include "time/sickleave/FoaieBoala.h"
#include "time/sickleave/frmC_FBCommon.h"
#include "time/sickleave/mod_FB.h"

namespace corvalt::time::timesick {

using namespace fbform;

namespace {

constexpr int32_t kIanuarie2007 = 24085;
constexpr int32_t kAugust2007 = 24092;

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
    // Each box's caption stands right before it: a caption away from its box leaves the
    // box unnamed on the screen.
    {{"=  "}, {"=Baza de calcul zilnica :"}, {"txFm_BazaZil"}, {"=Fara plata ind. :", When::From2007},
     {"DBck_CC_CFP", When::From2007}, {"=Accept suma zilnica :"}, {"DBck_AcceptSZil"},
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

}  // namespace

PanelGrid::PanelGrid(QGroupBox* frame) : frame_(frame), layout_(new QGridLayout(frame)) {}

bool PanelGrid::layOut(int level, const Control& control) {
    const std::vector<std::vector<Loc>>* rows = level == 1 ? &kDetaliat : level == 0 ? &kSimplu : nullptr;
    if (!rows) return false;
    order_.clear();
    int r = 0;
    int labels = 0;
    for (const auto& row : *rows) {
        // Each line its own row of controls, as wide as its own controls: columns
        // shared by every line made the panel as wide as the widest control of each
        // column added up, wider than a screen of 1366.
        auto* line = new QHBoxLayout();
        line->setContentsMargins(0, 0, 0, 0);
        layout_->addLayout(line, r, 0);
        for (const Loc& loc : row) {
            if (!laidOut(loc.when)) continue;
            QWidget* w = nullptr;
            if (loc.item[0] == '=') {
                auto* l = new QLabel(QString::fromLatin1(loc.item + 1), frame_);
                l->setObjectName(QStringLiteral("lb_FB(%1)").arg(labels++));
                w = l;
            } else {
                w = control(QLatin1String(loc.item));
                if (qobject_cast<QLabel*>(w) == nullptr) order_.push_back(w);
            }
            line->addWidget(w);
            w->show();
        }
        line->addStretch(1);
        ++r;
    }
    // The tab order of the level, the percentage and its switch last.
    std::vector<QWidget*> order = order_;
    if (level == 1) {
        for (const char* last : {"DBtx_PrClcFB", "DBck_RecalcProcFB"}) {
            QWidget* w = control(QLatin1String(last));
            order.erase(std::remove(order.begin(), order.end(), w), order.end());
            order.push_back(w);
        }
        order_ = order;
    }
    // The order goes through the widgets that take the focus: a bound box's editor, each
    // part of a date or of a number (day, month, year; whole part, decimals) in turn.
    std::vector<QWidget*> chain;
    for (QWidget* w : order_) {
        if (auto* f = qobject_cast<zenthor::TextFrame*>(w)) {
            for (int i = 0; i < f->boxCount(); ++i) chain.push_back(f->box(i));
            continue;
        }
        while (w->focusProxy()) w = w->focusProxy();
        chain.push_back(w);
    }
    for (size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
    return true;
}

}  // namespace corvalt::time::timesick

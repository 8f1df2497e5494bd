// The monthly timesheet window's boxes: built from the catalogue, laid out in the
// two columns by the unit's configuration, and opened and coloured by the mode.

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
#include "time/monthly/frmC_Pontaj.h"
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
    // Key of the box in controls_ and its Qt object name. An array element is written out as
    // "Name(i)", the form el() builds, so both ways of naming reach the same box.
    const char* name;
    // An empty caption, as for DBtx_LeiOra, is not set at all, so the box keeps the one it has by
    // itself.
    const char* caption;
    // With 0 no limit is set and fitBox takes the width from shownChars instead. FormInit replaces
    // some of these limits, for instance for the guard hours and the daily amounts.
    int max;
};
// The order here places nothing: buildControls makes the boxes as children of the window and then
// moves them into rows and group cells by name. Those lookups use controls_.at, which throws on a
// name missing here, so a box that is renamed or dropped has to be changed in the rows, the
// groups, the key filters and the colouring as well.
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
    // Becomes the object name of the cell and its key in groups_. FormInit looks the same name up
    // in its table of switches, and a group without an entry there counts as switched off.
    const char* name;
    // Names of the controls in the order they stand in the cell from left to right, which is also
    // their order in the tab chain.
    std::vector<const char*> controls;
};
// Built once, on the first call, and read by both buildControls, which makes one cell per group,
// and FormInit, which chooses the cells to place. The position in this list decides which column a
// group lands in, so inserting a group shifts the ones after it from left to right and back.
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

// Cancels the minus and the point, which leaves a whole number of zero or more from the digits.
// Other characters pass through here, a comma among them; the cleaning when the box is left deals
// with those.
bool wholeKey(int16_t a) {
    return a == '-' || a == '.';
}

}  // namespace

// Makes the controls first and the rows after them, because the rows fetch their controls from
// controls_ by name with at(). What is made here does not depend on the unit's switches; FormInit
// afterwards shows, hides, formats and places it. Qt's parent owns the widgets, so controls_ and
// groups_ hold plain pointers that must not be deleted through the maps.
void frmC_Pontaj::buildControls() {
    // Makes one bound box, closed, and registers it under its name. The lambda serves the
    // catalogue, element 0 of the increments and the presence totals, so a box made through it can
    // be reached by tx() and enable().
    auto box = [this](QWidget* parent, const QString& n, const QString& caption, int max) {
        auto* b = new fernholt::DBTextBox(parent);
        b->setObjectName(n);
        if (!caption.isEmpty()) b->setCaption(caption);
        if (max > 0) b->setMaxLength(int16_t(max));
        // Boxes start closed so that nothing can be typed before an employee is loaded; AccDPontaj
        // opens them for a change. DBtx_Marca is opened again further down.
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
    // Element 0 has to exist before the switches are read, because keyFilters, called at the end
    // of this method, connects DBtx_OreSp(0) and DBtx_PrSp(0) by name. FormInit later moves it
    // into the cell of the first slot of its kind.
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

    // The rows below stand on the form from top to bottom in the order in which they are added to
    // this layout.
    auto* body = new QVBoxLayout(this);

    // The employee header.
    fr_DaSalAng = new QGroupBox(this);
    fr_DaSalAng->setObjectName(QStringLiteral("fr_DaSalAng"));
    // Three rows of their own: the labels, the employee and his pay; each row as
    // wide as its own boxes.
    auto* hdr = new QVBoxLayout(fr_DaSalAng);
    // Moves each control from the window into the header box and puts it in a row. The change of
    // parent matters beyond the layout: FormInit hides the controls that still have the window
    // itself as parent, so a control left out of a row would vanish there.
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
    // One pixel wide, since it serves as a resting place for the focus and not as a choice for the
    // clerk. AccDPontaj enables it for the time in which it opens and closes the boxes.
    ck_ForFocus->setFixedSize(1, 1);
    ck_ForFocus->setEnabled(false);
    // headerRow has already added its stretch, so the month label and the focus box appended next
    // end up at the right edge.
    QHBoxLayout* top = headerRow({label1, lbLocMunca, lbImportat}, true);
    top->addWidget(lb_LunAn);
    top->addWidget(ck_ForFocus);
    const auto ctl = [this](const char* n) { return controls_.at(QLatin1String(n)); };
    // The name and the contract type take the room the window has to spare.
    QHBoxLayout* employee = headerRow({ctl("DBtx_Marca"), ctl("DBtx_Nume"), ctl("DBtx_Ind"), ctl("DBtx_TipAnga"),
                                       ctl("DBtx_TipCon"), ctl("DBtx_ProgZil")},
                                      false);
    // The indices follow the list just above: 1 is DBtx_Nume and 4 is DBtx_TipCon, which share the
    // spare width 3 to 2. A box inserted before them moves the indices, and the stretch would go
    // to the wrong box.
    employee->setStretch(1, 3);
    employee->setStretch(4, 2);
    headerRow({ctl("DBtx_SalBz"), ctl("DBtx_Retea"), ctl("DBtx_TarOrar"), ctl("DBtx_SalLuna")}, true);
    body->addWidget(fr_DaSalAng);

    // Puts named controls into a widget of their own without margins. The stretch goes before them
    // for a row at the right edge and after them for one at the left, so the boxes keep their
    // width instead of spreading.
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
        // Right-to-left direction puts the caption to the left of the tick, like the captions of
        // the boxes beside it.
        ck_CuTichMasa->setLayoutDirection(Qt::RightToLeft);
        ck_CuTichMasa->setEnabled(false);
        ck_ExcTichMasa = new QCheckBox(QStringLiteral("Exceptie:"), ticketRow_);
        ck_ExcTichMasa->setObjectName(QStringLiteral("ck_ExcTichMasa"));
        ck_ExcTichMasa->setLayoutDirection(Qt::RightToLeft);
        ck_ExcTichMasa->setEnabled(false);
        // Registered like the boxes so that FormInit and CulDPontaj can reach them by name; the
        // members are kept for the code that reads the tick.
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
    // stateChanged also comes from setChecked in code, so the two handlers set each other off:
    // clearing the first tick clears the exception, which runs onExcTichMasa before onCuTichMasa
    // goes on.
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
        // Four boxes to a row: the one with i = 5 goes to row 1, column 1. They are made here from
        // the register's own captions and not from kBoxes.
        for (const auto& [n, c] : mod_DPontZi::kBoxCaptions) {
            auto* b = box(Spacer_TotPon, QLatin1String(n), QString::fromUtf8(c), 0);
            g->addWidget(b, i / 4, i % 4);
            ++i;
        }
        // Has to follow the loop, which is where this box is made.
        tx(QStringLiteral("DBtx_DpTotZPon"))->setFormatString(QStringLiteral("##0.00"));
    }
    // Stays closed until FormInit finds GCf_CuPontZi equal to 2 in a mode other than 252.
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
    // The grid stays empty here. The cells made below are children of its host but get their row
    // and column in placeFlow, once the switches tell which groups are shown.
    flow_ = new QGridLayout(flowHost);
    flow_->setContentsMargins(0, 0, 0, 0);
    for (const auto& g : flowGroups()) {
        auto* cell = new QWidget(flowHost);
        // CellOf gives this object name back as the group of a control.
        cell->setObjectName(QLatin1String(g.name));
        auto* h = new QHBoxLayout(cell);
        h->setContentsMargins(0, 0, 0, 0);
        for (const char* n : g.controls) {
            QWidget* c = controls_.at(QLatin1String(n));
            c->setParent(cell);
            h->addWidget(c);
        }
        groups_[QLatin1String(g.name)] = cell;
        // A group that is switched off is never put in the grid, so its cell must start hidden;
        // placeFlow shows the ones it places.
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
    // Kept as a member because FormInit shows the whole row for a single month and hides it
    // otherwise.
    bottomJuly_ = rowOf({"DBtx_ZL1_072019", "DBtx_ZL2_072019"}, false);
    bottomJuly_->setObjectName(QStringLiteral("row_072019"));
    body->addWidget(bottomJuly_);
    // Takes the spare height, so the rows stay together at the top when the window is higher than
    // they need.
    body->addStretch(1);

    // Comes after the controls are made, since the filters are connected to them by name.
    keyFilters();

    // The employee number: "." and "-" dropped, Enter loads; leaving the box loads.
    auto* marca = tx(QStringLiteral("DBtx_Marca"));
    // The number has to be open while the other boxes are closed, as it is the way to load an
    // employee. AccDPontaj closes it for the time of a change.
    marca->setEnabled(true);
    marca->setSelectOnEntry(true);
    connect(
        marca, &fernholt::DBTextBox::KeyPress, this,
        [this, marca](int16_t& ascii) {
            // The handler gets the character by reference and cancels it by setting it to 0. That
            // works because the connection is direct: it runs inside the emit, and the box sees
            // the changed value when the call returns.
            if (ascii == '.' || ascii == '-') {
                ascii = 0;
            } else if (ascii == 13 || ascii == 9) {
                // Enter (13) and Tab (9) load the employee at once. The character is dropped
                // first, so the box does not handle it a second time as a key of its own.
                ascii = 0;
                LoadMarca();
                // Leaves the number selected, so the next one typed replaces it without deleting
                // first.
                CommonObjPropHnd::SelectAllText(marca);
            }
        },
        Qt::DirectConnection);
    connect(marca, &fernholt::DBTextBox::Change, this, [this] { MarcaChanged(); });
    // The signal covers the whole application, so the handler first sorts out which moves concern
    // this window. A box may hold the focus in its inner editor, which is why the tests ask for
    // ancestors and not for the box alone.
    connect(qApp, &QApplication::focusChanged, this, [this, marca](QWidget* old, QWidget* now) {
        // Without an old widget the focus comes from outside the application, and an old one
        // outside this window is not ours to check.
        if (!old || !isAncestorOf(old)) return;
        if (old == marca || marca->isAncestorOf(old)) {
            // A move between the parts of the number box is not a leaving. A null `now`, when the
            // focus goes out of the application, does count as one.
            if (now && (now == marca || marca->isAncestorOf(now))) return;
            // Loads just when no employee is being shown or changed (mode -1) and a number is
            // there. The loading_ test keeps a focus move caused by a running load from starting
            // another; an empty box is left without a message.
            if (mode_ == -1 && marca->isEnabled() && !marca->Text().trimmed().isEmpty() && !loading_) LoadMarca();
            // The number box has its own handling, so it does not go on to the leaving checks of
            // focusLeft.
            return;
        }
        focusLeft(old, now);
    });
    // This box recounts on each change of its text and not only when it is left, because the total
    // of suspended days depends on it.
    connect(tx(QStringLiteral("DBtx_ZBICop")), &fernholt::DBTextBox::Change, this, [this] { ZBICopChanged(); });
}

// Sorts the boxes into classes by the characters they refuse and connects a filter to each.
// Elements above 0 of the increment arrays do not exist yet at this point; FormInit gives them the
// same filter as it makes them. A box missing from these lists gets neither a filter nor the step
// to the next box on Enter.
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
    // Amounts may have decimals, so the point passes and just the minus is cancelled.
    const char* const decimal[] = {"DBtx_LeiOra", "DBtx_MedZCo1", "DBtx_MedZCo2", "DBtx_LZStudii", "DBtx_LZEvFam",
                                   "DBtx_LZOblig", "DBtx_LZDeleg", "DBtx_LZ75"};
    // The minus passes here: these boxes accept a negative number, but no point.
    const char* const signedWhole[] = {"DBtx_NrTichMasa", "DBtx_ZCompConc", "DBtx_LeiCompConc"};
    auto filter = [this](fernholt::DBTextBox* b, std::function<bool(int16_t)> cancels) { filterKeys(b, cancels); };
    for (const char* n : whole) filter(tx(QLatin1String(n)), wholeKey);
    for (const char* n : decimal) filter(tx(QLatin1String(n)), [](int16_t a) { return a == '-'; });
    for (const char* n : signedWhole) filter(tx(QLatin1String(n)), [](int16_t a) { return a == '.'; });
    // Each guard box has its own rule for the point. With GCf_FmtOreGarda[1][k] at 0 it is
    // cancelled, so typing 7.5 leaves 75; with another value it passes. The switch is read at the
    // key press and not when the filter is connected, so a later change of configuration takes
    // effect by itself.
    for (int k = 0; k < 4; ++k)
        filter(tx(WindowControls::ElementName(QStringLiteral("DBtx_OreGarda"), k)),
               [k](int16_t a) { return a == '-' || (a == '.' && GCf_FmtOreGarda[1][size_t(k)] == 0); });
}

// Connects one box to the step on Enter and to its own rule. The predicate is copied into the
// handler and lives as long as the connection, so it must not hold references to locals of the
// caller. The direct connection is needed for the same reason as at the employee number: the key
// is cancelled through the reference.
void frmC_Pontaj::filterKeys(fernholt::DBTextBox* b, std::function<bool(int16_t)> cancels) {
    connect(
        b, &fernholt::DBTextBox::KeyPress, this,
        [this, cancels](int16_t& ascii) {
            if (ascii == 13) {
                // Enter moves on by a direct call; the box's leaving check runs as it loses the focus.
                ascii = 0;
                // Follows the tab order, which placeFlow sets to the placement of the shown
                // groups, so Enter walks the boxes as they are seen.
                focusNextChild();
            } else if (cancels(ascii)) {
                ascii = 0;
            }
        },
        Qt::DirectConnection);
}

// ---- preparation by configuration ----

void frmC_Pontaj::FormInit() {
    // Applies the unit's configuration to the controls made by buildControls. The order counts:
    // increment cells are made first, then whole groups are shown or hidden, then single boxes
    // inside them are narrowed down, then widths are fitted to the final captions and limits, and
    // the placement comes last.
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
    // With GCf_RotTicMasa at 4 there are no exceptions to tick, so the box is hidden although
    // tickets are on. AccDPontaj and both tick handlers make the same test on 4.
    ck_ExcTichMasa->setVisible(tickets && GCf_RotTicMasa != 4);

    Host().logDebug(QStringLiteral("PrepareCtrls GCf_CuPontZi") + QString::number(GCf_CuPontZi));
    // The totals panel was hidden when it was built and this is the one place here that opens it.
    // The test on 252 has to stay beside the switch, since the switch alone would show it in that
    // mode too.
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
    // These two need both conditions: the output row switched on and mode 200.
    for (const char* n : {"DBtx_OreRegieAc", "DBtx_OreRealizate"})
        controls_.at(QLatin1String(n))->setVisible(output && modCReal() == 200);
    lb_extens->setText(QString());
    const bool prReal = on(GCf_CuPrReal);
    controls_.at(QStringLiteral("lb_ProcReal"))->setVisible(prReal);
    controls_.at(QStringLiteral("TxFm_ProcReal"))->setVisible(prReal);

    // The increment rows: one cell per slot, by kind.
    slotsOre_ = SlotsOfKind(SporKind::Hours);
    // Each list holds the slot numbers of one kind. The position in the list, and not the slot
    // number, is the index of the controls, and AccDPontaj and CulDPontaj run over the list sizes
    // to reach them.
    slotsPr_ = SlotsOfKind(SporKind::Percent);
    slotsNeac_ = SlotsOfKind(SporKind::NotGranted);
    auto* flowHost = flow_->parentWidget();
    // Takes an existing label if there is one, as for element 0, and moves it to the new cell;
    // otherwise it makes and registers a new one. Making a second control under the same name
    // would leave the first on the form with nothing pointing to it.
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
    // As makeLabel, for a box. The caption is applied to a new box alone; element 0 already
    // received the same one in buildControls. A new box starts closed like those of the catalogue.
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
    // The slots are walked in their own order, so the cells of the three kinds can alternate in
    // the flow as the configuration has them.
    for (int i = 0; i < 30; ++i) {
        const SporKind kind = KindOfSlot(i);
        if (kind == SporKind::None) continue;
        const auto& ofKind = kind == SporKind::Hours ? slotsOre_ : kind == SporKind::Percent ? slotsPr_ : slotsNeac_;
        // Turns the slot number into the index within its kind. If slots 0, 1 and 4 are hours and
        // slot 2 is a percentage, slot 4 has k = 2 and its cell is grp_OreSp(2), while slot 2 has
        // k = 0 and is grp_PrSp(0). KindOfSlot and SlotsOfKind must agree: a slot missing from its
        // list would get the list's size as its index.
        const int k = int(std::find(ofKind.begin(), ofKind.end(), i) - ofKind.begin());
        auto* cell = new QWidget(flowHost);
        auto* h = new QHBoxLayout(cell);
        h->setContentsMargins(0, 0, 0, 0);
        const QString den = GCf_Sp(2, i).toText();
        QString cellName;
        if (kind == SporKind::Hours) {
            cellName = el("grp_OreSp", k);
            auto* l = makeLabel(cell, el("lb_OreSp", k));
            // The hours rows take their text from entry 5 of the slot; the other two kinds use
            // entry 2, read into `den` above.
            l->setText(GCf_Sp(5, i).toText());
            auto* b = makeBox(cell, el("DBtx_OreSp", k), QString());
            b->setMaxLength(3);
            // Element 0 already has its filter from keyFilters.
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
                // The tick made in buildControls is reused for index 0 and moved into the cell, in
                // the way makeBox does it for boxes.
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
        // placeFlow looks the cell up under this name, so it has to be entered here before the
        // name goes into the order.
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
    // The increment cells come first and are not subject to the table of switches: a slot with a
    // kind is shown by that alone.
    groupOrder_ = sporCells;
    for (const auto& g : flowGroups()) {
        const QString n = QLatin1String(g.name);
        // The lookup with [] adds a missing name with false, so a new group in flowGroups stays
        // hidden until it has an entry in the table above.
        const bool s = show[n];
        // Sets every control of the group to the group's state. The settings below hide some of
        // them again (unused guard and overtime boxes, the second leave amount), so they must come
        // after this loop or it would show those boxes anew.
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
        // The limit goes with the format: two decimals with 11 characters when GCf_InRon is 0,
        // four decimals with 12 otherwise.
        tx(QLatin1String(n))->setMaxLength(GCf_InRon == 0 ? 11 : 12);
        tx(QLatin1String(n))->setFormatString(GCf_InRon == 0 ? QStringLiteral("#######0.00") : QStringLiteral("####0.0000"));
    }
    // Hourly bases keep four decimals in both cases, which is why they are not in the list above.
    for (const char* n : {"DBtx_LODeleg", "DBtx_BzOreReduse"}) {
        tx(QLatin1String(n))->setMaxLength(GCf_InRon == 0 ? 11 : 12);
        tx(QLatin1String(n))->setFormatString(GCf_InRon == 0 ? QStringLiteral("#######0.0000") : QStringLiteral("####0.0000"));
    }
    QString plCuOra = GCf_NumeCampPlataCuOra1.trimmed().isEmpty() ? QStringLiteral("Plata cu ora: ")
                                                                  : GCf_NumeCampPlataCuOra1;
    // A configured caption replaces the standard one and is used as it was entered; the trimming
    // serves just to recognise a blank one.
    tx(QStringLiteral("DBtx_OreCuOra"))->setCaption(plCuOra);
    tx(QStringLiteral("DBtx_LeiOra"))->setFormatString(GCf_InRon == 0 ? QStringLiteral("######0.00")
                                                                      : QStringLiteral("###0.0000"));
    // Guard duty.
    const int nGarda = std::clamp(int(Num(GCf_CuOreGarda)), 0, 4);
    // The switch also gives the number of boxes and is held to 0..4, the size of the array. With
    // 2, elements 0 and 1 are shown and 2 and 3 are hidden; with 7 it counts as 4.
    for (int k = 0; k < 4; ++k) {
        auto* b = tx(el("DBtx_OreGarda", k));
        b->setVisible(k < nGarda);
        if (k >= nGarda) continue;
        const QString cap = GuardCaption(k, nGarda);
        // An empty caption means that the one from the catalogue stands, and a length of 0 below
        // likewise keeps the catalogue's limit of 3.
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
        // Without a percentage the label shows "(%)"; the null test comes before the conversion to
        // text.
        const Value& pr = GCf_PrOreSup[size_t(k)];
        qobject_cast<QLabel*>(controls_.at(el("lb_OreSup", k)))
            ->setText(QStringLiteral("(") + (pr.isNull() || pr.isEmpty() ? QString() : pr.toText().trimmed()) +
                      QStringLiteral("%)"));
    }
    // With three boxes in the row the shorter caption makes room for them.
    if (nSup == 2) qobject_cast<QLabel*>(controls_.at(QStringLiteral("Lb_OreSupli")))->setText(QStringLiteral("Ore suplim. :"));
    // Leave.
    const bool medZCo2 = on(GCf_CuMedZCo2);
    controls_.at(QStringLiteral("DBtx_MedZCo2"))->setVisible(medZCo2);
    // The labels write the formula around the boxes. With a second daily amount it reads x( first
    // + second )=, the plus being that box's caption; with one amount the brackets go and it reads
    // x first =.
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
    // Year times 12 plus month gives one number per month, and 2019 * 12 + 7 = 24235 is July 2019,
    // the month named in the two captions. The second condition lets through the units with
    // GCf_BenefConstructii 1 or 2. AccDPontaj repeats this test to open the boxes, so both have to
    // change together.
    const bool july = GCf_A_s * 12 + GCf_L_s == 24235 &&
                      (Num(GCf_BenefConstructii) == 1 || Num(GCf_BenefConstructii) == 2);
    bottomJuly_->setVisible(july);
    for (const char* n : {"DBtx_ZL1_072019", "DBtx_ZL2_072019"}) controls_.at(QLatin1String(n))->setVisible(july);
    lbLocMunca->show();

    // Measures the captions and character limits, so it has to come after the last of them is set;
    // called earlier, it would fit the boxes to the catalogue's values.
    for (auto* b : findChildren<fernholt::DBTextBox*>()) fitBox(b);
    // Comes last because the tab order it sets skips hidden controls and therefore needs the final
    // visibility.
    placeFlow();
}

// Fills the grid from groupOrder_ and then chains the tab order. It can run again: the grid is
// emptied first and the old spacers are dropped, while the cell widgets themselves stay, as
// children of the flow's host.
void frmC_Pontaj::placeFlow() {
    // Each shown group is one cell: left, right, left ...; the leave row takes a
    // whole row of its own.
    while (flow_->count() > 0) flow_->takeAt(0);
    // Position of the next cell. For groups A, B, C, grp_Conc, D it gives A (0,0), B (0,1), C
    // (1,0); grp_Conc finds col = 1, skips the rest of row 1 and takes row 2 across both columns;
    // D follows at (3,0).
    int row = 0, col = 0;
    for (const QString& n : groupOrder_) {
        QWidget* cell = groups_.at(n);
        // A cell in the order must have a horizontal layout, as the result of the cast is used
        // without a test. The spacers of an earlier placement are removed because a cell may have
        // changed sides; going from the end keeps the indices still to visit valid.
        auto* h = qobject_cast<QHBoxLayout*>(cell->layout());
        // Left cells run from the left, right cells end at the right edge.
        for (int i = h->count() - 1; i >= 0; --i)
            if (h->itemAt(i)->spacerItem()) delete h->takeAt(i);
        if (n == QLatin1String("grp_Conc")) {
            // A left cell already stands in this row, so the leave row starts on the next one and
            // the right half stays empty.
            if (col == 1) ++row;
            h->addStretch(1);
            flow_->addWidget(cell, row, 0, 1, 2);
            // Needed because the cells of flowGroups are hidden when they are built.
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
        // Switches between 0 and 1; the row has moved on just before when the right cell was
        // filled.
        col = 1 - col;
    }
    // The tab order follows the placement, from DBtx_LeiReal on.
    QWidget* prev = controls_.at(QStringLiteral("DBtx_LeiReal"));
    // Each call puts one control directly after the previous one, so `prev` has to move along for
    // the chain to hold. DBtx_LeiReal is the start because it stands last in the rows above the
    // flow.
    for (const QString& c : FlowOrder()) {
        QWidget* w = controls_.at(c);
        setTabOrder(prev, w);
        prev = w;
    }
}

// Finds the place through the parent: a control of the flow is a direct child of its cell. An
// unknown name, a control outside the flow and one of a group that is switched off give the
// default Cell.
frmC_Pontaj::Cell frmC_Pontaj::CellOf(const QString& control) const {
    Cell out;
    auto it = controls_.find(control);
    if (it == controls_.end()) return out;
    QWidget* cell = it->second->parentWidget();
    const int index = flow_->indexOf(cell);
    // The header boxes, for example, have a parent that is not an item of this grid, and so does a
    // group that was not placed.
    if (index < 0) return out;
    int r = 0, c = 0, rs = 0, cs = 0;
    flow_->getItemPosition(index, &r, &c, &rs, &cs);
    out.row = r;
    // A span of two columns is reported as column -1, which sets the leave row apart from a cell
    // in the left column.
    out.col = cs == 2 ? -1 : c;
    out.group = cell->objectName();
    return out;
}

// Reads the order from the layouts and not from a list of its own, so it follows the placement. It
// needs the visibility set by FormInit.
QStringList frmC_Pontaj::FlowOrder() const {
    QStringList out;
    for (const QString& n : groupOrder_) {
        QWidget* cell = groups_.at(n);
        auto* h = cell->layout();
        for (int i = 0; i < h->count(); ++i) {
            QWidget* w = h->itemAt(i)->widget();
            // Spacers have no widget and labels take no input. isHidden is used because it tells
            // what was hidden by the configuration; isVisible would be false for every control as
            // long as the window has not been shown.
            if (!w || w->isHidden() || qobject_cast<QLabel*>(w)) continue;
            out << w->objectName();
        }
    }
    return out;
}

// ---- control state and colours ----

void frmC_Pontaj::AccDPontaj(bool e) {
    // Opens the boxes with e = true and closes them with false. Boxes of a group that is switched
    // off are mostly passed over and stay closed as they were made. Whoever adds a box has to add
    // it here too, or it cannot be typed in.
    const QString word = e ? QStringLiteral("Enable") : QStringLiteral("Disable");
    Host().logDebug(QStringLiteral("AccDPontaj [Acces") + word + QLatin1Char(']'),
                    QStringLiteral("Marca=") + text(QStringLiteral("DBtx_Marca")));
    // The focus is taken out of the boxes before their state changes. A focused box that is
    // disabled would hand the focus to its neighbour in the middle of the changes. The helper is
    // enabled first because a disabled widget does not take the focus.
    ck_ForFocus->setEnabled(true);
    ck_ForFocus->setFocus();
    // The reverse of the others: the employee cannot be changed while his values are open, and can
    // be once they are closed.
    enable(QStringLiteral("DBtx_Marca"), !e);
    enable(QStringLiteral("DBtx_OreEfLuc"), e);
    if (GCf_CuTicMasa > 0) {
        // The ticket tick opens under three conditions together: GCf_DauTicMasa at 255, InAct at 0
        // in the month row and a Marca not above GCf_Vacant.
        const bool cu = GCf_DauTicMasa == 255 && Num(J(QStringLiteral("InAct"))) == 0 &&
                        Num(J(QStringLiteral("Marca"))) <= Num(GCf_Vacant);
        ck_CuTichMasa->setEnabled(e && cu);
        // With the tick off the exception and the count are left alone here; onCuTichMasa has
        // closed them, and ticking it in mode 2 opens what belongs to it.
        if (ck_CuTichMasa->isChecked()) {
            ck_ExcTichMasa->setEnabled(GCf_RotTicMasa == 4 ? false : e);
            // The condition reads as (no exception and not 4) ? false : e. So a change opens the
            // count when the exception is ticked, or when GCf_RotTicMasa is 4, where the count is
            // typed without an exception.
            enable(QStringLiteral("DBtx_NrTichMasa"),
                   !ck_ExcTichMasa->isChecked() && GCf_RotTicMasa != 4 ? false : e);
            // Price and value stay closed in both states.
            enable(QStringLiteral("DBtx_PretTichMasa"), false);
            enable(QStringLiteral("DBtx_ValTichMasa"), false);
        }
    }
    if (shown(QStringLiteral("DBtx_OreAcord"))) {
        enable(QStringLiteral("DBtx_OreAcord"), e);
        enable(QStringLiteral("DBtx_OreRegie"), e);
        enable(QStringLiteral("DBtx_OreRegieAc"), false);
        // Open in mode 200 alone, as is the amount below; in other modes these stay closed even
        // during a change.
        enable(QStringLiteral("DBtx_OreRealizate"), modCReal() == 200 ? e : false);
        if (modCReal() == 200) enable(QStringLiteral("DBtx_LeiAcord"), e);
    }
    if (shown(QStringLiteral("DBtx_RealBN")))
        enable(QStringLiteral("DBtx_RealBN"), Num(X(QStringLiteral("CuReal"))) > 0 ? e : false);
    if (shown(QStringLiteral("TxFm_ProcReal"))) enable(QStringLiteral("TxFm_ProcReal"), e);
    // Elements 0 to size - 1 exist for each list, because FormInit made one set of controls per
    // slot.
    for (size_t j = 0; j < slotsOre_.size(); ++j) enable(el("DBtx_OreSp", int(j)), e);
    for (size_t j = 0; j < slotsPr_.size(); ++j) enable(el("DBtx_PrSp", int(j)), e);
    for (size_t j = 0; j < slotsNeac_.size(); ++j) enable(el("DBck_NeacSp", int(j)), e);
    // For a daily or hourly base: with its switch at 0 the base is typed and follows e; with
    // another value the box stays closed even during a change.
    auto base = [&](const char* box, const Value& sw) { enable(QLatin1String(box), Num(sw) == 0 ? e : false); };
    if (on(GCf_CuOreZLib)) enable(QStringLiteral("DBtx_OreZLib"), e);
    if (on(GCf_CuPlCuOra)) {
        enable(QStringLiteral("DBtx_OreCuOra"), e);
        if (Num(GCf_BzPlCuOra) == 0) enable(QStringLiteral("DBtx_LeiOra"), e);
    }
    // The same count as in FormInit: a switch of 2 opens elements 0 and 1.
    for (int k = 0; k < 4; ++k)
        if (Num(GCf_CuOreGarda) > k) enable(el("DBtx_OreGarda", k), e);
    if (on(GCf_CuOreNoapte)) enable(QStringLiteral("DBtx_OreNoapte"), e);
    if (on(GCf_CuOreSupli)) {
        enable(QStringLiteral("DBtx_OreSup(0)"), e);
        if (Num(GCf_NrOreSup) > 0) enable(QStringLiteral("DBtx_OreSup(1)"), e);
        if (Num(GCf_NrOreSup) == 2) enable(QStringLiteral("DBtx_OreSup(2)"), e);
    }
    enable(QStringLiteral("DBtx_ZCon"), e);
    // The daily amount is typed in this mode alone (leaveDailyTyped); in the others it belongs to
    // the payroll run and the box is not opened.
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
    // GCf_CuDeleg between 0 and 2 means days and from 2 up hours, so at most one of the two pairs
    // is opened.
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
        // Amounts of this kind are results of the hours and the base beside them and stay closed
        // in both states; the same holds for the Lei boxes of the next three blocks.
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
    // When paid study leave is switched on, the days go into DBtx_ZStud of its group and this box
    // stays closed.
    enable(QStringLiteral("DBtx_ZStudii"), on(GCf_CuStudPl) ? false : e);
    const bool july = GCf_A_s * 12 + GCf_L_s == 24235 &&
                      (Num(GCf_BenefConstructii) == 1 || Num(GCf_BenefConstructii) == 2);
    enable(QStringLiteral("DBtx_ZL1_072019"), july ? e : false);
    enable(QStringLiteral("DBtx_ZL2_072019"), july ? e : false);
    // The plug-in has controls of its own that controls_ does not know, so it is told the state
    // separately.
    if (PluginLoaded()) xParticPont_->setEnabled(e);
    // Comes last on purpose. Disabling the widget that has the focus makes Qt pass it to the next
    // one that can take it, and by now the boxes have their final state, so it lands in an open
    // one.
    ck_ForFocus->setEnabled(false);
    Host().logDebug(QStringLiteral("AccDPontaj [Acces") + word + QLatin1Char(']'), QString());
}

// Colours the window by the mode, so it has to be called after mode_ has changed. The colour is
// held in two forms, one for the controls that take setBackColor and one for the palette of plain
// Qt widgets.
void frmC_Pontaj::CulDPontaj() {
    const auto c = corvalt::widgets::OleColor(modGenerals::RowColor(mode_));
    const QColor qc = modGenerals::RowQColor(mode_);
    // The background is filled explicitly, because a plain child widget otherwise does not paint
    // its own Window colour.
    for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(fr_DaSalAng), static_cast<QWidget*>(lb_LunAn)}) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, qc);
        w->setPalette(p);
        w->setAutoFillBackground(true);
    }
    // Picks the way to colour by the type of the control. Names must be registered, since at()
    // throws on an unknown one.
    auto paint = [&](const QString& n) {
        QWidget* w = controls_.at(n);
        if (auto* b = qobject_cast<fernholt::DBTextBox*>(w)) b->setBackColor(c);
        else if (auto* k = qobject_cast<fernholt::DBCheckBox*>(w)) k->setBackColor(c);
        else if (auto* nb = qobject_cast<zenthor::TextNrFormat*>(w)) nb->setBackColor(c);
        else {
            // What remains are the two ticket ticks; Window colours their ground and Base the
            // square of the tick.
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
        // DBtx_Realiz has a switch of its own besides that of the output row.
        if (on(GCf_CuRealiz)) paint(QStringLiteral("DBtx_Realiz"));
    }
    // The plug-in colours its own controls with the same value.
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
        // Element 0 is coloured with the group; the others depend on their own percentage. The
        // array starts at the second one, so k = 1 reads GCf_PrGarda2.
        const Value pr[3] = {GCf_PrGarda2, GCf_PrGarda3, GCf_PrGarda4};
        for (int k = 1; k < 4; ++k)
            if (Num(pr[k - 1]) > 0) paint(el("DBtx_OreGarda", k));
    }
    // Coloured without asking the switches. That works with overtime switched off too, because the
    // catalogue's boxes exist from the start and are merely hidden.
    paintAll({"DBtx_OreSup(0)", "DBtx_OreSup(1)", "DBtx_OreSup(2)", "DBtx_LeiSupli", "DBtx_ZCon", "DBtx_MedZCo1",
              "DBtx_LeiCon", "DBtx_Zco(0)", "DBtx_Zco(1)", "DBtx_Zco(2)"});
    if (on(GCf_CuMedZCo2)) paint(QStringLiteral("DBtx_MedZCo2"));
    if (on(GCf_CuCompConc)) paintAll({"DBtx_ZCompConc", "DBtx_LeiCompConc"});
    paintAll({"DBtx_OreInvo", "DBtx_ZCFS_CV", "DBtx_ZBICop", "DBtx_ZStudii", "DBtx_OreNemot", "DBtx_ZCFS_FV",
              "DBtx_ZLipsa", "DBtx_ZSuspTot", "DBtx_ZSuspClc", "DBtx_ZSuspMan", "DBtx_ZL1_072019", "DBtx_ZL2_072019"});
}

// Without tickets there can be no exception and no typed count, so both are cleared or closed.
// When tickets are ticked in mode 2 the exception comes back as the month row holds it; in other
// modes nothing is opened.
void frmC_Pontaj::onCuTichMasa() {
    if (!ck_CuTichMasa->isChecked()) {
        // If the exception was ticked, this runs onExcTichMasa at once and the tickets are worked
        // out anew before the next two lines close the boxes.
        ck_ExcTichMasa->setChecked(false);
        ck_ExcTichMasa->setEnabled(false);
        enable(QStringLiteral("DBtx_NrTichMasa"), false);
    } else if (mode_ == 2) {
        // Ticking it this way runs onExcTichMasa too, which opens the count and puts the stored
        // number in it.
        ck_ExcTichMasa->setChecked(Num(J(QStringLiteral("ExcTichMasa"))) > 0);
        ck_ExcTichMasa->setEnabled(GCf_RotTicMasa != 4);
    }
}

// Without the exception the count is worked out by the rule and closed; with it, in mode 2, the
// clerk types the count, starting from the stored one.
void frmC_Pontaj::onExcTichMasa() {
    if (!ck_ExcTichMasa->isChecked()) {
        // With GCf_RotTicMasa at 4 the count is typed anyway and must not be overwritten, and
        // without a month row there is nothing to work from. The pointer is tested before Eof is
        // asked.
        if (GCf_RotTicMasa == 4 || !rcsPontaj_ || rcsPontaj_->Eof()) return;
        myModSF::PayRecord rec(rcsPontaj_), recExt(rcsExtPontaj_);
        const WindowControls w = WindowControls::Of(QStringLiteral("frmC_Pontaj"));
        // The entry is read from the boxes, so values typed but not yet saved take part in the
        // calculation. kTichMasa works on it and ShowMealTickets then puts it back in the boxes;
        // the three steps need this order.
        myModSF::MealTicketEntry typed = MealTicketEntryOf(w);
        myModSF::kTichMasa(MonthParams::Current(), rec, recExt, typed);
        ShowMealTickets(w, typed);
        enable(QStringLiteral("DBtx_NrTichMasa"), false);
    } else if (mode_ == 2) {
        enable(QStringLiteral("DBtx_NrTichMasa"), true);
        // Replaces the worked-out count by the stored one, so ticking the exception does not keep
        // a number that the rule has just put there.
        setNum(QStringLiteral("DBtx_NrTichMasa"), J(QStringLiteral("NrTichMasa")));
    }
}

}  // namespace corvalt::time::timemonthly

/*
 * Builds the monthly attendance and pay view as Qt widgets and adapts it to the payroll
 * configuration. Build creates the widgets, largely from the name-and-caption tables, and files
 * them by name in v_.controls_; it also makes one cell per flow group in v_.groups_. Prepare then
 * reads the GCf_ settings to choose captions, formats, lengths and visibility, adds the increment
 * cells, and fills v_.groupOrder_. PlaceFlow turns that order into a two-column grid and a tab
 * order, while CellOf and FlowOrder report the result. Build has to run before Prepare, since
 * later steps find widgets by names that Build registers.
 */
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
#include "shell/ControlRows.h"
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

using shell::ControlRow;
using Kind = shell::ControlKind;

// The data boxes of the catalogue: name, caption (the box's own), most characters
// (0 none).
// clang-format off
const ControlRow kBoxes[] = {
    {.name = "DBtx_Marca", .caption = "Marca : ", .length = 5},
    {.name = "DBtx_Nume", .caption = "Nume : "},
    {.name = "DBtx_Ind", .caption = "|", .length = 2},
    {.name = "DBtx_TipAnga", .caption = "Angajat :"},
    {.name = "DBtx_TipCon", .caption = "TC : "},
    {.name = "DBtx_ProgZil", .caption = "/", .length = 5},
    {.name = "DBtx_SalBz", .caption = "Salar de baza : "},
    {.name = "DBtx_Retea", .caption = "Retea : "},
    {.name = "DBtx_TarOrar", .caption = "Tarifar orar : "},
    {.name = "DBtx_SalLuna", .caption = "Salar luna : "},
    {.name = "DBtx_NrTichMasa", .caption = "buc. :", .length = 3},
    {.name = "DBtx_PretTichMasa", .caption = "x", .length = 5},
    {.name = "DBtx_ValTichMasa", .caption = "=", .length = 6},
    {.name = "DBtx_OreEfLuc", .caption = "Ore lucrat :", .length = 3},
    {.name = "DBtx_SalEfLuc", .caption = "Salar efectiv lucrat :"},
    {.name = "DBtx_ZileEfLuc", .caption = "pt zile :", .length = 2},
    {.name = "DBtx_OreRegieAc", .caption = "Ore regie ac :", .length = 3},
    {.name = "DBtx_OreRealizate", .caption = "Ore realizate :", .length = 3},
    {.name = "DBtx_OreAcord", .caption = "Ore acord :", .length = 3},
    {.name = "DBtx_LeiAcord", .caption = "Lei acord :"},
    {.name = "DBtx_OreRegie", .caption = "Ore regie :", .length = 3},
    {.name = "DBtx_LeiRegie", .caption = "Lei regie :"},
    {.name = "DBtx_RealBN", .caption = "Realizat :", .length = 10},
    {.name = "DBtx_Realiz", .caption = "Realizat :", .length = 10},
    {.name = "DBtx_LeiReal", .caption = "> Realizat efectiv :"},
    {.name = "DBtx_OrePont(0)", .caption = "Pontat > Ore :", .length = 3},
    {.name = "DBtx_OrePont(1)", .caption = "/", .length = 3},
    {.name = "DBtx_ZiPont(0)", .caption = " > Zile :", .length = 2},
    {.name = "DBtx_ZiPont(1)", .caption = " /", .length = 2},
    {.name = "DBtx_zFBneplatite", .caption = "Zile boala neplatite/platite :", .length = 2},
    {.name = "DBtx_zFBplatite", .caption = "/", .length = 2},
    {.name = "DBtx_LeiFB", .caption = "="},
    {.name = "DBtx_OreZLib", .caption = "d.c. Ore in zile libere :", .length = 3},
    {.name = "DBtx_LeiZLib", .caption = "="},
    {.name = "DBtx_OreCuOra", .caption = "Plata cu ora : ", .length = 3},
    {.name = "DBtx_LeiOra", .length = 10},
    {.name = "DBtx_LeiCuOra", .caption = "="},
    {.name = "DBtx_OreGarda(0)", .caption = "Ore garda :   ", .length = 3},
    {.name = "DBtx_OreGarda(1)", .caption = "(100%)   ", .length = 3},
    {.name = "DBtx_OreGarda(2)", .caption = "(40%)   ", .length = 3},
    {.name = "DBtx_OreGarda(3)", .caption = "(80%)   ", .length = 3},
    {.name = "DBtx_LeiGarda", .caption = "="},
    {.name = "DBtx_OreNoapte", .caption = "d.c. Ore noapte :", .length = 3},
    {.name = "DBtx_LeiNoapte", .caption = "="},
    {.name = "DBtx_OreSup(0)", .length = 3},
    {.name = "DBtx_OreSup(1)", .length = 3},
    {.name = "DBtx_OreSup(2)", .length = 3},
    {.name = "DBtx_LeiSupli", .caption = "="},
    {.name = "DBtx_ZCon", .caption = "Concediu de odihna :  ", .length = 2},
    {.name = "DBtx_MedZCo1", .length = 11},
    {.name = "DBtx_MedZCo2", .caption = "+", .length = 11},
    {.name = "DBtx_LeiCon"},
    {.name = "DBtx_Zco(0)", .caption = "(ramas :", .length = 3},
    {.name = "DBtx_Zco(1)", .caption = "-", .length = 3},
    {.name = "DBtx_Zco(2)", .caption = "=", .length = 3},
    {.name = "DBtx_ZCompConc", .caption = "Compensare conc. o. :  ", .length = 2},
    {.name = "DBtx_LeiCompConc", .caption = "z ="},
    {.name = "DBtx_ZStud", .caption = "Formare prof:", .length = 2},
    {.name = "DBtx_LZStudii", .caption = "z x", .length = 11},
    {.name = "DBtx_LeiStudii", .caption = "="},
    {.name = "DBtx_ZEvFam", .caption = "Evenimente familiale :", .length = 2},
    {.name = "DBtx_LZEvFam", .caption = "z x", .length = 11},
    {.name = "DBtx_LeiEvFam", .caption = "="},
    {.name = "DBtx_ZOblig", .caption = "Oblig/Drept platit:", .length = 2},
    {.name = "DBtx_LZOblig", .caption = "z x", .length = 11},
    {.name = "DBtx_LeiOblig", .caption = "="},
    {.name = "DBtx_OreIntre", .caption = "Libere platite :", .length = 3},
    {.name = "DBtx_PrIntre", .caption = "h x", .length = 6},
    {.name = "DBtx_LeiIntre", .caption = "% ="},
    {.name = "DBtx_ZDeleg", .caption = "Delegatii :", .length = 2},
    {.name = "DBtx_LZDeleg", .caption = "z x", .length = 11},
    {.name = "DBtx_ODeleg", .caption = "Delegatii :", .length = 3},
    {.name = "DBtx_LODeleg", .caption = "h x", .length = 11},
    {.name = "DBtx_LeiDeleg", .caption = "="},
    {.name = "DBtx_ZSoTeh", .caption = "Somaj tehnic :", .length = 2},
    {.name = "DBtx_LeiSoTeh", .caption = "z ="},
    {.name = "DBtx_ZileTM", .caption = "Zile Tele munca:", .length = 2},
    {.name = "DBtx_LZTM", .caption = "z x", .length = 11},
    {.name = "DBtx_LeiTM", .caption = "="},
    {.name = "DBtx_Zile75", .caption = "Zile parinti (cu 75%):", .length = 2},
    {.name = "DBtx_LZ75", .caption = "z x", .length = 11},
    {.name = "DBtx_Lei75", .caption = "="},
    {.name = "DBtx_Zile75Plus", .caption = "Zile parinti (plus 75%):", .length = 2},
    {.name = "DBtx_LZ75Plus", .caption = "z x", .length = 11},
    {.name = "DBtx_Lei75Plus", .caption = "="},
    {.name = "DBtx_ZileIB", .caption = "Zile Ingrij B:", .length = 2},
    {.name = "DBtx_LZIB", .caption = "z x", .length = 11},
    {.name = "DBtx_LeiIB", .caption = "="},
    {.name = "DBtx_OreReduse", .caption = "Ore reduse :", .length = 2},
    {.name = "DBtx_BzOreReduse", .caption = "h x", .length = 11},
    {.name = "DBtx_LeiOreReduse", .caption = "="},
    {.name = "DBtx_OreGreva", .caption = "Ore greva :", .length = 2},
    {.name = "DBtx_OreInvo", .caption = "Ore invoiri :", .length = 3},
    {.name = "DBtx_ZCFS_CV", .caption = "Zile concediu fara salar (cu vechime) :", .length = 2},
    {.name = "DBtx_ZStudii", .caption = "Zile formare prof / studii :", .length = 2},
    {.name = "DBtx_ZBICop", .caption = "Zile suspendare (Crestere Copil) :", .length = 2},
    {.name = "DBtx_OreNemot", .caption = "Ore nemotivate :", .length = 3},
    {.name = "DBtx_ZCFS_FV", .caption = "Zile concediu fara salar (fara vechime) :", .length = 2},
    {.name = "DBtx_ZLipsa", .caption = "Zile neangajat / lipsa :", .length = 2},
    {.name = "DBtx_ZSuspTot", .caption = "Total zile susp. (pt. Anexa 1 somaj) :", .length = 2},
    {.name = "DBtx_ZSuspClc", .caption = "Din care nemotiv., CFS(fv), (ing.copil<2ani) :", .length = 2},
    {.name = "DBtx_ZSuspMan", .caption = "Alte situatii susp. (z) :", .length = 2},
    {.name = "DBtx_ZL1_072019", .caption = "Zile lucrate in per 01.07 - 21.07 2019", .length = 2},
    {.name = "DBtx_ZL2_072019", .caption = "Zile lucrate in per 22.07 - 31.07 2019", .length = 2},
};

// The plain labels that carry a designed text.
const ControlRow kLabels[] = {
    {.name = "lb_CuOra(0)", .caption = "x", .kind = Kind::Label},
    {.name = "lb_CuOra(1)", .caption = "lei/h", .kind = Kind::Label},
    {.name = "Lb_OreSupli", .caption = "Ore suplimentare :", .kind = Kind::Label},
    {.name = "lb_OreSup(0)", .caption = "(?%)", .kind = Kind::Label},
    {.name = "lb_OreSup(1)", .caption = "(?%)", .kind = Kind::Label},
    {.name = "lb_OreSup(2)", .caption = "(?%)", .kind = Kind::Label},
    {.name = "lb_conc(0)", .caption = "x(", .kind = Kind::Label},
    {.name = "lb_conc(1)", .caption = ")=", .kind = Kind::Label},
    {.name = "lb_zCo", .caption = ")", .kind = Kind::Label},
    {.name = "lb_BN", .caption = "BRUT", .kind = Kind::Label},
    {.name = "lb_ProcReal", .caption = "Procente de realizare :", .kind = Kind::Label},
    {.name = "lb_CvFv(0)", .caption = "Cu vechime :", .kind = Kind::Label},
    {.name = "lb_CvFv(1)", .caption = "Fara vechime :", .kind = Kind::Label},
};
// clang-format on

// The groups of the two-column flow after the increment rows, in their order.
struct GroupDef {
    // Serves both as the cell's object name and as its key in v_.groups_ and in the visibility
    // table in Prepare, so the spelling has to agree in all three uses.
    const char* name;
    // Control names from left to right inside the cell. Build looks each one up with at(), which
    // throws for a name not yet registered, so a new entry also needs a row in kBoxes or kLabels.
    std::vector<const char*> controls;
};
// Build walks this list to make the cells and Prepare walks it again to choose the shown ones. The
// order matters: shown groups enter v_.groupOrder_ in this sequence, which fixes both their place
// in the grid and their place in the tab order.
const std::vector<GroupDef>& flowGroups() {
    // A function-level static is filled on the first call and then shared, so the returned
    // reference stays valid and both callers see the same list.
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

// Tells whether a typed key must be cancelled in a box for whole, non-negative numbers: true for
// the minus sign and the decimal point. Digits and control keys give false and pass through.
bool wholeKey(int16_t a) {
    return a == '-' || a == '.';
}

}  // namespace

// Works in two phases. First the controls are made as children of the form and registered by name;
// then the rows, the header and the flow cells fetch them from v_.controls_ and take them over
// with setParent. A control must therefore be created above the row that lists it.
void PontajLayout::Build() {
    // The same builder serves the two tables and the single controls made further down, so table
    // rows and array elements are created by one path and differ just in the ControlRow passed in.
    shell::ControlRowBuilder builder(&form_);
    const auto onForm = [this](const ControlRow&) { return &form_; };
    // A data box shows its own caption and is never typed in.
    const auto takeBox = [this](const ControlRow& d, QWidget* w) {
        // The cast is unchecked: it relies on the builder returning a DBTextBox for a row that
        // leaves its kind at the default, as every row of kBoxes does. Rows of kind Label go
        // through take instead.
        auto* b = static_cast<fernholt::DBTextBox*>(w);
        // Rows with no caption, such as DBtx_LeiCon, reach this test too, so the caption has to
        // point to a string, even an empty one, because its first character is read.
        if (*d.caption) b->setCaption(QString::fromUtf8(d.caption));
        b->setEnabled(false);
        // The name is the key for all later lookups. Names have to be unique across boxes, labels
        // and check boxes, since a second entry with the same name would replace the pointer to
        // the first.
        v_.controls_[QLatin1String(d.name)] = b;
        return b;
    };
    // Labels need registering and nothing else, so this variant leaves out the caption and the
    // disabling that takeBox does for data boxes.
    const auto take = [this](const ControlRow& d, QWidget* w) { v_.controls_[QLatin1String(d.name)] = w; };
    builder.build(kBoxes, onForm, takeBox);
    builder.build(kLabels, onForm, take);
    // The rows named as the window opens: an array's element, the daily totals.
    auto box = [&](QWidget* parent, const QString& n, const QString& caption, int max) {
        // ControlRow holds plain character pointers, so these two byte arrays own the text and
        // must live until the builder call and takeBox are done with the row. Passing the pointer
        // of a temporary conversion instead would leave it dangling.
        const QByteArray name = n.toLatin1(), text = caption.toUtf8();
        ControlRow row;
        row.name = name.constData();
        row.caption = text.constData();
        row.length = max;
        return takeBox(row, builder.control(row, parent));
    };
    // The percentage box is a TextNrFormat, not a DBTextBox, so it is made by hand. Registering it
    // in v_.controls_ still lets rowOf place it and Prepare show or hide it by name like the
    // others.
    auto* proc = new zenthor::TextNrFormat(&form_);
    proc->setObjectName(QStringLiteral("TxFm_ProcReal"));
    proc->setFormatString(QStringLiteral("##0.00"));
    proc->setEnabled(false);
    v_.controls_[QStringLiteral("TxFm_ProcReal")] = proc;

    // Element 0 of each increment array; FormInit makes the others.
    auto label = [&](const QString& n, const QString& c) {
        const QByteArray name = n.toLatin1(), text = c.toUtf8();
        ControlRow row;
        row.name = name.constData();
        row.caption = text.constData();
        row.kind = Kind::Label;
        QWidget* l = builder.control(row, &form_);
        take(row, l);
        return l;
    };
    // These elements exist before the configuration is read because keyFilters looks up
    // DBtx_OreSp(0) and DBtx_PrSp(0). Prepare later moves element 0 into the cell of the first
    // slot of its kind, and creates elements 1 and up itself.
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

    // The form's vertical layout: blocks appear from top to bottom in the order of the addWidget
    // calls below, so moving a block on screen means moving its call.
    auto* body = new QVBoxLayout(&form_);

    // The employee header.
    v_.fr_DaSalAng = new QGroupBox(&form_);
    v_.fr_DaSalAng->setObjectName(QStringLiteral("fr_DaSalAng"));
    // Three rows of their own: the labels, the employee and his pay; each row as
    // wide as its own boxes.
    auto* hdr = new QVBoxLayout(v_.fr_DaSalAng);
    // Moves the given widgets into the header box and lines them up in a new row. It returns the
    // row so that the caller can go on adding: whatever is added after a stretch ends up at the
    // right edge.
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
    // At one pixel the check box is practically unseen yet still takes part in the layout, unlike
    // a hidden widget. While it is disabled it cannot take the keyboard focus.
    v_.ck_ForFocus->setFixedSize(1, 1);
    v_.ck_ForFocus->setEnabled(false);
    // The stretch is already in the row when it is returned, so the month label and the one-pixel
    // check box added next are pushed to the right, while the three labels stay on the left.
    QHBoxLayout* top = headerRow({label1, v_.lbLocMunca, v_.lbImportat}, true);
    top->addWidget(v_.lb_LunAn);
    top->addWidget(v_.ck_ForFocus);
    // at() throws for an unregistered name, so a misspelt control shows up as soon as the window
    // is built instead of as a null pointer later.
    const auto ctl = [this](const char* n) { return v_.controls_.at(QLatin1String(n)); };
    // The name and the contract type take the room the window has to spare.
    QHBoxLayout* employee = headerRow({ctl("DBtx_Marca"), ctl("DBtx_Nume"), ctl("DBtx_Ind"), ctl("DBtx_TipAnga"),
                                       ctl("DBtx_TipCon"), ctl("DBtx_ProgZil")},
                                      false);
    // The numbers are positions in the list above: item 1 is DBtx_Nume and item 4 is DBtx_TipCon,
    // which share the width 3 to 2. Inserting a box before either of them shifts these positions.
    // The row is made without a trailing stretch, which would otherwise compete for the same room.
    employee->setStretch(1, 3);
    employee->setStretch(4, 2);
    headerRow({ctl("DBtx_SalBz"), ctl("DBtx_Retea"), ctl("DBtx_TarOrar"), ctl("DBtx_SalLuna")}, true);
    body->addWidget(v_.fr_DaSalAng);

    // Makes a margin-free row widget from registered controls and returns it for the caller to add
    // to the body. A stretch before the controls pushes them right, one after them keeps them
    // left. Each control belongs to one row, because setParent takes it away from its former
    // parent.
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
        // Right-to-left direction puts the caption on the left of the check mark, so the row reads
        // as caption first and value after it.
        v_.ck_CuTichMasa->setLayoutDirection(Qt::RightToLeft);
        v_.ck_CuTichMasa->setEnabled(false);
        v_.ck_ExcTichMasa = new QCheckBox(QStringLiteral("Exceptie:"), v_.ticketRow_);
        v_.ck_ExcTichMasa->setObjectName(QStringLiteral("ck_ExcTichMasa"));
        v_.ck_ExcTichMasa->setLayoutDirection(Qt::RightToLeft);
        v_.ck_ExcTichMasa->setEnabled(false);
        // Both check boxes are also reachable through their own view members; the entries here
        // make them available to code that finds controls by name.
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
        // Boxes fill the grid four to a row: the sixth entry has i = 5 and lands in row 5 / 4 = 1,
        // column 5 % 4 = 1. They pass through the same box helper as the others, so they too are
        // disabled and registered by name.
        for (const auto& [n, c] : mod_DPontZi::kBoxCaptions) {
            auto* b = box(v_.Spacer_TotPon, QLatin1String(n), QString::fromUtf8(c), 0);
            g->addWidget(b, i / 4, i % 4);
            ++i;
        }
        // Has to follow the loop, since DBtx_DpTotZPon is looked up by name and is registered by
        // the loop above from the caption list.
        v_.tx(QStringLiteral("DBtx_DpTotZPon"))->setFormatString(QStringLiteral("##0.00"));
    }
    // Hidden at the start; Prepare shows it when the configuration calls for daily totals.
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
    // The cells get their controls here but are not yet put into the grid. Which of them appear,
    // and where, depends on the configuration, so PlaceFlow adds them after Prepare has chosen the
    // order.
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
        // A cell of a group that is switched off never enters the grid, so it has to start hidden;
        // otherwise it would lie loose at the corner of the host widget. PlaceFlow shows the cells
        // it places.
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
    // Kept in the view because Prepare shows this row for one particular month only.
    v_.bottomJuly_ = rowOf({"DBtx_ZL1_072019", "DBtx_ZL2_072019"}, false);
    v_.bottomJuly_->setObjectName(QStringLiteral("row_072019"));
    body->addWidget(v_.bottomJuly_);
    body->addStretch(1);

    // Comes last because it looks up boxes by name, including those of the increment arrays made
    // above.
    keyFilters();
}

// Attaches a key handler to each listed box, by three classes: whole boxes refuse both minus and
// point, decimal boxes refuse just the minus, and signed whole boxes refuse just the point, so a
// negative count of meal tickets can be typed. The names go through v_.tx, so each must belong to
// a registered data box.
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
    // For guard hours the minus is always refused, while the point depends on the box's own format
    // entry. The entry is read at each key press, not when the handler is attached, so a
    // configuration loaded after Build still counts. k is captured by value because the handler
    // outlives the loop.
    for (int k = 0; k < 4; ++k)
        filter(v_.tx(WindowControls::ElementName(QStringLiteral("DBtx_OreGarda"), k)),
               [k](int16_t a) { return a == '-' || (a == '.' && GCf_FmtOreGarda[1][size_t(k)] == 0); });
}

// Connects one handler that turns refused keys into 0 through the signal's reference argument. The
// connection must be direct: the box needs the changed value back when its emit returns. The form
// is the context object, so the connection ends with the form or the box, but the handler also
// uses this object, which therefore has to live as long as they do.
void PontajLayout::FilterKeys(fernholt::DBTextBox* b, std::function<bool(int16_t)> cancels) {
    QObject::connect(
        b, &fernholt::DBTextBox::KeyPress, &form_,
        [this, cancels](int16_t& ascii) {
            // Enter is tested before the box's own rule, so it moves on whatever the rule says,
            // and the predicates need not deal with code 13.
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
    // One copy of the configured amount format serves the header, output, increment and group
    // boxes, so all money amounts in the view are written alike.
    const QString amount = FmtSuma;
    for (const char* n : {"DBtx_SalBz", "DBtx_SalLuna", "DBtx_SalEfLuc", "DBtx_LeiReal"})
        v_.tx(QLatin1String(n))->setFormatString(amount);
    v_.tx(QStringLiteral("DBtx_TarOrar"))->setFormatString(RateFormat());
    // Replaces the caption from the table for this one configuration; in all others the box keeps
    // "Salar luna : ".
    if (modCReal() == 252) v_.tx(QStringLiteral("DBtx_SalLuna"))->setCaption(QStringLiteral("Salar net :"));

    // Meal tickets.
    const bool tickets = GCf_CuTicMasa > 0;
    v_.tx(QStringLiteral("DBtx_PretTichMasa"))->setFormatString(QStringLiteral("#0.00"));
    for (const char* n : {"DBtx_NrTichMasa", "DBtx_PretTichMasa", "DBtx_ValTichMasa"})
        v_.controls_.at(QLatin1String(n))->setVisible(tickets);
    v_.ck_CuTichMasa->setVisible(tickets);
    v_.ck_ExcTichMasa->setVisible(tickets && GCf_RotTicMasa != 4);

    Host().logDebug(QStringLiteral("PrepareCtrls GCf_CuPontZi") + QString::number(GCf_CuPontZi));
    // Build left the totals group hidden, so there is no else branch: in every other case it just
    // stays closed.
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
        // Element 0 was made by Build, so it is moved into the new cell instead of being created
        // again; a second widget under the same name would take its place in v_.controls_. Higher
        // elements are made on first use.
        if (v_.controls_.count(n)) {
            v_.controls_.at(n)->setParent(parent);
            return qobject_cast<QLabel*>(v_.controls_.at(n));
        }
        auto* l = new QLabel(parent);
        l->setObjectName(n);
        v_.controls_[n] = l;
        return l;
    };
    // Works like makeLabel, but the caption applies to newly made boxes alone: element 0 keeps the
    // one it got in Build, which is why both places spell the same captions.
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
    // Collects the cell names in slot order. They later form the front of v_.groupOrder_, so the
    // increments come before the fixed groups.
    std::vector<QString> sporCells;
    // Slots are walked by number, so cells of different kinds mix on screen as their slots do, and
    // are not sorted by kind. A slot of kind None makes no cell and leaves no gap.
    for (int i = 0; i < 30; ++i) {
        const SporKind kind = KindOfSlot(i);
        if (kind == SporKind::None) continue;
        const auto& ofKind = kind == SporKind::Hours ? v_.slotsOre_ : kind == SporKind::Percent ? v_.slotsPr_ : v_.slotsNeac_;
        // Position of this slot among those of its kind. It relies on KindOfSlot and SlotsOfKind
        // agreeing, since a slot absent from the list would get the list's size as its number.
        const int k = int(std::find(ofKind.begin(), ofKind.end(), i) - ofKind.begin());
        auto* cell = new QWidget(flowHost);
        auto* h = new QHBoxLayout(cell);
        h->setContentsMargins(0, 0, 0, 0);
        // The slot's name text, used as the label for percent and not-granted increments; hour
        // increments take their label from entry 5 of the slot instead.
        const QString den = GCf_Sp(2, i).toText();
        QString cellName;
        if (kind == SporKind::Hours) {
            cellName = el("grp_OreSp", k);
            auto* l = makeLabel(cell, el("lb_OreSp", k));
            l->setText(GCf_Sp(5, i).toText());
            auto* b = makeBox(cell, el("DBtx_OreSp", k), QString());
            b->setMaxLength(3);
            // Element 0 already got its handler in keyFilters, so attaching again is limited to
            // the elements made here.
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
            // As for the hour boxes, element 0 was covered in keyFilters and needs no second
            // handler.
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
            // Same rule as in makeLabel and makeBox, written out because the widget is a check
            // box: reuse element 0 from Build, otherwise create it disabled and register it.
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
        // Registers the cell so that PlaceFlow and FlowOrder can find it by name. Increment cells
        // and the fixed groups share this one map, so their names must not collide.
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
    // Assigning, not appending, drops any order from an earlier run before the shown groups are
    // added behind the increments.
    v_.groupOrder_ = sporCells;
    for (const auto& g : flowGroups()) {
        const QString n = QLatin1String(g.name);
        // The lookup gives false for a name not in the table, so a group added to flowGroups stays
        // hidden until it also gets an entry above.
        const bool s = show[n];
        // Sets every control of the group alike. The finer choices further down, such as the
        // number of overtime boxes or days against hours, must come after this loop, which would
        // otherwise switch their hidden boxes on again.
        for (const char* c : g.controls) v_.controls_.at(QLatin1String(c))->setVisible(s);
        // Only shown groups enter the order, so a group that is off takes no cell in the grid and
        // leaves no hole in the two columns.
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
        // The setting picks both length and precision: at 0 the limit is 11 characters and 12.5
        // reads 12.50, otherwise the limit is 12 and it reads 12.5000. This overrides the length
        // given in the table.
        v_.tx(QLatin1String(n))->setMaxLength(GCf_InRon == 0 ? 11 : 12);
        v_.tx(QLatin1String(n))->setFormatString(GCf_InRon == 0 ? QStringLiteral("#######0.00") : QStringLiteral("####0.0000"));
    }
    // These two keep four decimals in both cases, which is why they are not part of the list
    // above; just the length and the number of leading places follow the setting.
    for (const char* n : {"DBtx_LODeleg", "DBtx_BzOreReduse"}) {
        v_.tx(QLatin1String(n))->setMaxLength(GCf_InRon == 0 ? 11 : 12);
        v_.tx(QLatin1String(n))->setFormatString(GCf_InRon == 0 ? QStringLiteral("#######0.0000") : QStringLiteral("####0.0000"));
    }
    // A name of nothing but spaces counts as empty and gives the default caption. Trimming is used
    // for the test alone: a real name is shown with its spaces as configured.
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
        // An empty result means no special caption, and the one from the table stays. The same
        // holds for the format below: a length of 0 leaves the box's limit and format as they
        // were.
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
        // The percentage is written into the label in front of its box: a value of 50 gives
        // "(50%)", while a null or empty one gives "(%)".
        const Value& pr = GCf_PrOreSup[size_t(k)];
        qobject_cast<QLabel*>(v_.controls_.at(el("lb_OreSup", k)))
            ->setText(QStringLiteral("(") + (pr.isNull() || pr.isEmpty() ? QString() : pr.toText().trimmed()) +
                      QStringLiteral("%)"));
    }
    // With all three pairs shown the row is at its widest, and the heading is replaced by a
    // shorter text.
    if (nSup == 2) qobject_cast<QLabel*>(v_.controls_.at(QStringLiteral("Lb_OreSupli")))->setText(QStringLiteral("Ore suplim. :"));
    // Leave.
    const bool medZCo2 = on(GCf_CuMedZCo2);
    v_.controls_.at(QStringLiteral("DBtx_MedZCo2"))->setVisible(medZCo2);
    qobject_cast<QLabel*>(v_.controls_.at(QStringLiteral("lb_conc(0)")))->setText(medZCo2 ? QStringLiteral("x(") : QStringLiteral("x"));
    qobject_cast<QLabel*>(v_.controls_.at(QStringLiteral("lb_conc(1)")))->setText(medZCo2 ? QStringLiteral(")=") : QStringLiteral("="));
    // Delegation: by days or by hours.
    if (on(GCf_CuDeleg)) {
        // Exactly one pair is shown, days with their rate or hours with theirs, and DBtx_LeiDeleg
        // serves as the result for both. When delegation is off the whole group is already hidden
        // and this choice is skipped.
        const bool days = Num(GCf_BzDeleg) == 0;
        for (const char* n : {"DBtx_ZDeleg", "DBtx_LZDeleg"}) v_.controls_.at(QLatin1String(n))->setVisible(days);
        for (const char* n : {"DBtx_ODeleg", "DBtx_LODeleg"}) v_.controls_.at(QLatin1String(n))->setVisible(!days);
    }
    // The bottom block.
    if (GCf_ModKSom == 5)
        v_.tx(QStringLiteral("DBtx_ZSuspClc"))
            ->setCaption(on(GCf_SoTehScAjat) ? QStringLiteral("Din care nemot., CFS(fv), FB asig., SomT :")
                                             : QStringLiteral("Din care nemot., CFS(fv), FB pl. de asig. :"));
    // Year and month are folded into one number: 2019 * 12 + 7 = 24235, so July 2019 is the one
    // month that matches. The row splits that month at the 21st, and it also needs the
    // construction setting to be 1 or 2.
    const bool july = GCf_A_s * 12 + GCf_L_s == 24235 &&
                      (Num(GCf_BenefConstructii) == 1 || Num(GCf_BenefConstructii) == 2);
    v_.bottomJuly_->setVisible(july);
    for (const char* n : {"DBtx_ZL1_072019", "DBtx_ZL2_072019"}) v_.controls_.at(QLatin1String(n))->setVisible(july);
    v_.lbLocMunca->show();

    // Runs after captions, formats and lengths are final, and after the increment boxes exist. The
    // search goes through all levels below the form, so boxes inside cells, rows and the totals
    // group are included.
    for (auto* b : form_.findChildren<fernholt::DBTextBox*>()) fitBox(b);
    // Needs v_.groupOrder_ complete and each control's visibility settled, because the tab order
    // it sets leaves out hidden boxes.
    PlaceFlow();
}

// Deals the cells out in v_.groupOrder_, keeping the next free position in row and col. With
// groups A, B, C, grp_Conc, D: A takes (0,0), B (0,1) and C (1,0); grp_Conc skips the half-filled
// row and spans row 2; D starts again at (3,0).
void PontajLayout::PlaceFlow() {
    // Each shown group is one cell: left, right, left ...; the leave row takes a
    // whole row of its own.
    while (v_.flow_->count() > 0) v_.flow_->takeAt(0);
    int row = 0, col = 0;
    for (const QString& n : v_.groupOrder_) {
        QWidget* cell = v_.groups_.at(n);
        // Every cell was given a horizontal layout when it was made. Stretches from an earlier
        // placement are removed first, as the cell may now fall in the other column and they would
        // pile up. The loop runs backwards so that taking an item out does not shift those still
        // to be checked.
        auto* h = qobject_cast<QHBoxLayout*>(cell->layout());
        // Left cells run from the left, right cells end at the right edge.
        for (int i = h->count() - 1; i >= 0; --i)
            if (h->itemAt(i)->spacerItem()) delete h->takeAt(i);
        if (n == QLatin1String("grp_Conc")) {
            // A single cell on the left has already opened this row, so the full-width leave group
            // moves to the next one and the right half stays empty.
            if (col == 1) ++row;
            h->addStretch(1);
            v_.flow_->addWidget(cell, row, 0, 1, 2);
            cell->show();
            ++row;
            col = 0;
            continue;
        }
        // The free room goes behind the controls in a left cell and before them in a right one, so
        // the two columns hug the outer edges.
        if (col == 0) h->addStretch(1);
        else h->insertStretch(0, 1);
        v_.flow_->addWidget(cell, row, col);
        cell->show();
        if (col == 1) ++row;
        // Switches between 0 and 1; the row has already advanced if the cell just placed was on
        // the right.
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

// Reports where a control sits in the flow, from the grid itself and not from the order list, so
// the answer is meaningful after PlaceFlow. An unknown name, or a control outside the grid such as
// those of the header, gives a default PontajCell.
PontajCell PontajLayout::CellOf(const QString& control) const {
    PontajCell out;
    auto it = v_.controls_.find(control);
    if (it == v_.controls_.end()) return out;
    QWidget* cell = it->second->parentWidget();
    // Flow controls are direct children of their cell, so the parent is what the grid knows. The
    // index is negative both for controls in other rows and for groups that are switched off, as
    // those were never added.
    const int index = v_.flow_->indexOf(cell);
    if (index < 0) return out;
    int r = 0, c = 0, rs = 0, cs = 0;
    v_.flow_->getItemPosition(index, &r, &c, &rs, &cs);
    out.row = r;
    // A cell spanning both columns belongs to neither, so it is reported as column -1; that is the
    // case for grp_Conc alone. Other cells give 0 for left or 1 for right.
    out.col = cs == 2 ? -1 : c;
    out.group = cell->objectName();
    return out;
}

// Lists the names of the shown, non-label controls in reading order, cell by cell along
// v_.groupOrder_ and from left to right within each. PlaceFlow uses it for the tab order.
QStringList PontajLayout::FlowOrder() const {
    QStringList out;
    for (const QString& n : v_.groupOrder_) {
        QWidget* cell = v_.groups_.at(n);
        auto* h = cell->layout();
        for (int i = 0; i < h->count(); ++i) {
            // A stretch has no widget and yields null here. isHidden() looks at the control's own
            // state, so a box switched on with setVisible(true) counts even while the window is
            // not yet on screen; isVisible() would be false for all of them then.
            QWidget* w = h->itemAt(i)->widget();
            if (!w || w->isHidden() || qobject_cast<QLabel*>(w)) continue;
            out << w->objectName();
        }
    }
    return out;
}

}  // namespace corvalt::time::timemonthly

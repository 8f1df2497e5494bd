/*
 * Builds the payroll list window from tables and turns the clerk's choices into a print. Changing
 * the list type refills the sub-type combo, and the sub-type then decides which options, captions
 * and orders are open; both changes first put the options back to hidden and unticked. Two action
 * bars take turns, one for statements and one for pay slips, and flutInForce_ tells the action
 * handler which one it serves. Statements go to SelLsStPl with the window itself, while pay slips
 * open a window of their own. Construction makes the controls, and Init, which acts once, fills
 * them.
 */
#include "lists/statements/frmC_CfgLst1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include "data/DBConnection.h"
#include "lists/statements/ListCatalogue.h"
#include "lists/FilterFrame.h"
#include "lists/ListFormBase.h"
#include "lists/ListWindow.h"
#include "lists/statements/StPlDispatch.h"
#include "platform/host/HostUtilities.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Error.h"
#include "shell/ControlRows.h"
#include "shell/DBPersistEx.h"
#include "shell/Globals.h"
#include "shell/Session.h"
#include "shell/frmC_Tabulor.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"
#include "shell/modLsUtils.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"
#include "slips/frmC_Flut.h"
#include "slips/frmPPFlut.h"


namespace corvalt::lists {

using corvalt::Value;

}  // namespace corvalt::lists

namespace corvalt::lists {

namespace {

const QString kCaption = QStringLiteral(" Configurare liste de salarizare");

// ---- the controls, as the window's design lists them ----

using Kind = shell::ControlKind;

// A frame of the window, with its caption; "" for controls placed on the window.
struct Frame {
    // The object name, and the key under which buildControls files the frame and its grid; a
    // control joins a frame by giving this name as its group.
    const char* name;
    const char* caption;
};
// The order of these rows does not decide the layout, since buildControls places the frames by
// name. The groups opt and sum are missing because they are bare grids without a frame, made in
// code.
const Frame kFrames[] = {
    {"fr_TipLista", " &Selectie tip lista "},
    {"fr_Filt", " &Conditii de filtrare (*pt. valori multiple, separati prin ,) "},
    {"fr_Ord", " &Ordonare dupa "},
    {"fr_Niv", " &Nivel de detaliere "},
    {"fr_Disp", " &Dispunere"},
    {"fr_SaltSemn", " Salt la pagina &noua si semnaturi dupa "},
    {"fr_Font", " Configurare fonturi, spatiere verticala "},
};

// One control: the frame (or part of a frame) that holds it, the row's group, its
// row and column there, its kind, name and caption. "opt" is the block of list
// options under the filter rows, "sum" the column beside the page-break frame.
using Control = shell::GridRow;

// The list choice, before the filters.
const Control kTypeControls[] = {
    {{.name = "DBcb_TipLista(0)", .kind = Kind::Combo, .group = "fr_TipLista"}, 0, 0},
    {{.name = "DBcb_TipLista(1)", .kind = Kind::Combo, .group = "fr_TipLista"}, 0, 1},
    {{.name = "lb_LunAn", .kind = Kind::Label, .group = "fr_TipLista"}, 0, 2},
};

// The filter rows (label, switch, input, operator): the activity one code, the
// commissions and the work places whole numbers in or out of a list, the employees
// whole numbers above 0, the foreman any text; an employee or a contract type must
// be chosen. The code boxes offer their picker on F7; the bank's switch shows no focus.
// clang-format off
const FilterRowDef kFilters[] = {
    {.label = "lb_FiltActi", .caption = "Activitatea :", .tick = "ck_FiltActi", .input = FilterInput::Text,
     .box = "DBtx_Acti", .check = FilterCheck::OneCode, .picker = "RezActi", .refused = "-."},
    {.label = "lb_Filt(0)", .caption = "*Comisia de plata :", .tick = "ck_Filt(0)", .input = FilterInput::Text,
     .box = "DBtx_CoSF", .check = FilterCheck::CodeList, .picker = "RezCoPl", .second = "cb_Op(0)", .refused = "-."},
    {.label = "lb_Filt(1)", .caption = "*Locul de munca :", .tick = "ck_Filt(1)", .input = FilterInput::Text,
     .box = "DBtx_LocM", .check = FilterCheck::CodeList, .picker = "RezLocM", .second = "cb_OpLM(0)", .refused = "-."},
    {.label = "lb_Filt(2)", .caption = "Tip de angajat :", .tick = "ck_Filt(2)", .input = FilterInput::Combo,
     .box = "DBcb_TipAnga", .check = FilterCheck::Chosen},
    {.label = "lb_Filt(3)", .caption = "Tip de contract :", .tick = "ck_Filt(3)", .input = FilterInput::Combo,
     .box = "DBcb_TipContr", .check = FilterCheck::Chosen},
    {.label = "lb_FiltMarca", .caption = "*Marca :", .tick = "ck_FiltMarca", .input = FilterInput::Text,
     .box = "DBtx_Marca", .check = FilterCheck::Numbers, .picker = "RezAnga", .refused = "-"},
    {.label = "lb_FiltSubSectia", .caption = "SubSectia:", .tick = "ck_FiltSubSectia", .input = FilterInput::Combo,
     .box = "DBcb_SubSectia"},
    {.label = "lb_FiltFunctia", .caption = "Functia:", .tick = "ck_FiltFunctia", .input = FilterInput::Combo,
     .box = "DBcb_Functia"},
    {.label = "lb_FiltBanca", .caption = "Banca:", .tick = "ck_FiltBanca", .input = FilterInput::Combo,
     .box = "DBcb_Banca", .highlighted = false},
    {.label = "lbMaistru", .caption = "Maistru:", .tick = "ck_FiltMaistru", .input = FilterInput::Text,
     .box = "DBtx_Maistru", .check = FilterCheck::Filled},
};
// clang-format on
// The inputs as wide as the window's other combos and text boxes.
constexpr FilterLook kFilterLook{.comboDigits = 18, .textDigits = 16};

// The controls after the filters.
const Control kControls[] = {
    {{.name = "lbOpMarca", .caption = "in:", .kind = Kind::Label, .group = "fr_Filt"}, 5, 3},
    // list options: a first column of labelled boxes, a second, a third; the
    // net-output boxes share the third column's lower rows with the e-mail boxes
    // of the pay slips (a list shows one pair or the other, never both)
    {{.name = "lbZileSuspMan", .caption = "Cu zile susp manuala:", .kind = Kind::Label, .group = "opt"}, 0, 0},
    {{.name = "ck_ZileSuspMan", .kind = Kind::Check, .group = "opt"}, 0, 1},
    {{.name = "lbZileConcFS", .caption = "Cu zile conc fara salar:", .kind = Kind::Label, .group = "opt"}, 1, 0},
    {{.name = "ck_ZileConcFS", .kind = Kind::Check, .group = "opt"}, 1, 1},
    {{.name = "lbOreNemotivate", .caption = "Cu ore nemotivate:", .kind = Kind::Label, .group = "opt"}, 2, 0},
    {{.name = "ck_OreNemotivate", .kind = Kind::Check, .group = "opt"}, 2, 1},
    {{.name = "ck_CuOreSpor", .caption = "Cu ore spor", .kind = Kind::Check, .group = "opt"}, 3, 1},
    {{.name = "lbOreRealizari", .caption = "Cu ore acord, regie:", .kind = Kind::Label, .group = "opt"}, 4, 0},
    {{.name = "ck_OreRealizari", .kind = Kind::Check, .group = "opt"}, 4, 1},
    {{.name = "ck_FaraPersNoi", .caption = "Fara persoane noi", .kind = Kind::Check, .group = "opt"}, 1, 3},
    {{.name = "ck_CuRestPlata", .caption = "Doar pers. cu rest plata", .kind = Kind::Check, .group = "opt"}, 2, 3},
    {{.name = "lbAjutDeces", .caption = "Ajutor deces", .kind = Kind::Label, .group = "opt"}, 3, 2},
    {{.name = "ck_AjutDeces", .kind = Kind::Check, .group = "opt"}, 3, 3},
    {{.name = "ck_CuZileDelegatii", .caption = "Cu delegatii", .kind = Kind::Check, .group = "opt"}, 1, 4},
    {{.name = "ck_CuZileEvFam", .caption = "Cu zile ev. familiale", .kind = Kind::Check, .group = "opt"}, 2, 4},
    {{.name = "ck_CuOreInZileLibere", .caption = "Cu ore in zile libere", .kind = Kind::Check, .group = "opt"}, 3, 4},
    {{.name = "ck_CuZileOblig", .caption = "Cu zile dr.platite (invoire)", .kind = Kind::Check, .group = "opt"}, 4, 4},
    {{.name = "ck_CeiCuEmail", .caption = "Doar cei cu email", .kind = Kind::Check, .group = "opt"}, 5, 4},
    {{.name = "ck_CeiFaraEmail", .caption = "Doar cei fara email", .kind = Kind::Check, .group = "opt"}, 6, 4},
    {{.name = "ck_CuRealizatNet", .caption = "Cu realizat net", .kind = Kind::Check, .group = "opt"}, 5, 4},
    {{.name = "ck_CeiCuRealizatNetPeste8000", .kind = Kind::Check, .group = "opt"}, 6, 4},
    {{.name = "ck_CeiCuRealizatNetSub8000", .kind = Kind::Check, .group = "opt"}, 7, 4},
    // order, levels, pay slips per row, page breaks
    {{.name = "x_Ord(0)", .caption = "Cod Functii", .kind = Kind::Option, .group = "fr_Ord"}, 0, 0},
    {{.name = "x_Ord(1)", .caption = "Nume", .kind = Kind::Option, .group = "fr_Ord"}, 1, 0},
    {{.name = "x_Ord(2)", .caption = "Marci", .kind = Kind::Option, .group = "fr_Ord"}, 2, 0},
    {{.name = "x_Ord(3)", .caption = "CNP", .kind = Kind::Option, .group = "fr_Ord"}, 3, 0},
    {{.name = "x_Ord(4)", .caption = "Loc de munca, Nume", .kind = Kind::Option, .group = "fr_Ord"}, 4, 0},
    {{.name = "x_Ord(5)", .caption = "Cod LocM", .kind = Kind::Option, .group = "fr_Ord"}, 5, 0},
    {{.name = "x_Ord(6)", .caption = "Maistru, Marca", .kind = Kind::Option, .group = "fr_Ord"}, 6, 0},
    {{.name = "x_Ord(7)", .caption = "Loc munca, Functii, Marca", .kind = Kind::Option, .group = "fr_Ord"}, 7, 0},
    {{.name = "x_Ord(8)", .caption = "Cod LM,Cod Functie,Marca", .kind = Kind::Option, .group = "fr_Ord"}, 8, 0},
    {{.name = "x_Ord(9)", .caption = "Loc munca, Functii, Nume", .kind = Kind::Option, .group = "fr_Ord"}, 9, 0},
    {{.name = "x_Ord(10)", .caption = "Cod LM,Cod Functie,Nume", .kind = Kind::Option, .group = "fr_Ord"}, 10, 0},
    {{.name = "x_Niv(0)", .caption = "Persoana", .kind = Kind::Check, .group = "fr_Niv"}, 0, 0},
    {{.name = "x_Niv(1)", .caption = "Loc de munca", .kind = Kind::Check, .group = "fr_Niv"}, 1, 0},
    {{.name = "x_Niv(2)", .caption = "Comisie de plata", .kind = Kind::Check, .group = "fr_Niv"}, 2, 0},
    {{.name = "x_Niv(3)", .caption = "Total general", .kind = Kind::Check, .group = "fr_Niv"}, 3, 0},
    {{.name = "x_Disp(0)", .caption = "      2 x 1 / pe rand", .kind = Kind::Option, .group = "fr_Disp"}, 0, 0},
    {{.name = "x_Disp(1)", .caption = "      3 x 1 / pe rand", .kind = Kind::Option, .group = "fr_Disp"}, 1, 0},
    {{.name = "x_Disp(2)", .caption = "      4 x 1 / pe rand", .kind = Kind::Option, .group = "fr_Disp"}, 2, 0},
    {{.name = "x_Disp(3)", .caption = "      5 x 1 / pe rand", .kind = Kind::Option, .group = "fr_Disp"}, 3, 0},
    {{.name = "x_SaltSemn(0)", .caption = "Fiecare loc de munca", .kind = Kind::Check, .group = "fr_SaltSemn"}, 0, 0},
    {{.name = "x_SaltSemn(1)", .caption = "Comisie de plata", .kind = Kind::Check, .group = "fr_SaltSemn"}, 1, 0},
    {{.name = "ck_PuneCentralizator", .caption = "Centralizator ", .kind = Kind::Check, .group = "sum"}, 0, 0},
    {{.name = "ck_PuneCentralizatorCoSF", .caption = "Centralizator pe comisii", .kind = Kind::Check, .group = "sum"}, 1, 0},
    {{.name = "Bt_Flut", .caption = "Fluturas", .kind = Kind::Button, .group = "sum"}, 2, 0},
    // page and font
    {{.name = "lb_Pag", .caption = "Pozitionare in pagina :", .kind = Kind::Label, .group = "fr_Font"}, 0, 0},
    {{.name = "opt_Pag(0)", .caption = "Portret", .kind = Kind::Option, .group = "fr_Font"}, 0, 1},
    {{.name = "opt_Pag(1)", .caption = "Peisaj", .kind = Kind::Option, .group = "fr_Font"}, 0, 2},
    {{.name = "DBcb_Font", .kind = Kind::Combo, .group = "fr_Font"}, 1, 0},
    {{.name = "DBcb_DimFont", .kind = Kind::Combo, .group = "fr_Font"}, 1, 1},
    {{.name = "DBcb_Spat", .kind = Kind::Combo, .group = "fr_Font"}, 1, 2},
    {{.name = "Label1", .caption = "Margine grid Sus:", .kind = Kind::Label, .group = "fr_Font"}, 2, 0},
    {{.name = "dbtx_margS", .kind = Kind::Text, .group = "fr_Font"}, 2, 1},
    {{.name = "Label2", .caption = "Jos:", .kind = Kind::Label, .group = "fr_Font"}, 2, 2},
    {{.name = "dbtx_margJ", .kind = Kind::Text, .group = "fr_Font"}, 2, 3},
    {{.name = "ck_SemnInFooter", .caption = "Semnaturile in Footer", .kind = Kind::Check, .group = "fr_Font"}, 3, 0},
    // out of sight: its access key prints
    {{.name = "Bt_Print", .caption = "&Tiparire", .kind = Kind::Button, .group = ""}, 0, 0},
};

// The options that every change of the list hides and unticks, each with its label.
const char* const kOptions[] = {
    "ck_ZileSuspMan",     "ck_ZileConcFS",   "ck_OreNemotivate",
    "ck_OreRealizari",    "ck_AjutDeces",    "ck_FaraPersNoi",
    "ck_CuZileDelegatii", "ck_CuZileEvFam",  "ck_CeiCuRealizatNetPeste8000",
    "ck_CeiCuRealizatNetSub8000",            "ck_CuRealizatNet",
    "ck_CeiCuEmail",      "ck_CeiFaraEmail", "ck_CuZileOblig",
    "ck_CuOreInZileLibere",                  "ck_CuOreSpor",
    "ck_CuRestPlata",
};

// The label beside an option box, or null.
const char* labelOf(const QString& option) {
    // Options not listed carry their caption in the box itself, so they get null and showOption
    // has no label to switch along with them. An option given a separate label needs a row here,
    // or the label stays visible when the box is hidden.
    static const struct {
        const char* option;
        const char* label;
    } labels[] = {{"ck_ZileSuspMan", "lbZileSuspMan"},
                  {"ck_ZileConcFS", "lbZileConcFS"},
                  {"ck_OreNemotivate", "lbOreNemotivate"},
                  {"ck_OreRealizari", "lbOreRealizari"},
                  {"ck_AjutDeces", "lbAjutDeces"}};
    for (const auto& l : labels)
        if (option == QLatin1String(l.option)) return l.label;
    return nullptr;
}

// Each entry is a code, a dash and a text, parted by semicolons. The code is what the combo's ID
// holds, and the codes jump from 23 to 255, so a code cannot serve as a position in the list.
const QString kBanks = QStringLiteral("0-Fara;1-Banc Post;2-B.C.R.;3-Raiffeissen;4-MIND;5-Finans Bank;6-Ing Bank") +
                       QStringLiteral(";7-Banca Tiriac;8-B.R.D.;9-RBS Romania;10-Unicredit Bank;11-Banca Transilvania") +
                       QStringLiteral(";12-Alpha Bank;13-Leumi;14-Romexterra;15-Garanti;16-Millenium;17-SanPaolo") +
                       QStringLiteral(";18-CEC Bank;19-Banca Romaneasca;20-OTP;21-Patria bank") +
                       QStringLiteral(";22-Libra Bank;23-First Bank") + QStringLiteral(";255-Alta");

// An unset GCf_ModCReal matches no edition, so whatever depends on an edition is then off.
bool isEdition(int code) {
    return !GCf_ModCReal.isNull() && !GCf_ModCReal.isEmpty() && GCf_ModCReal.toInt32() == code;
}

// Nothing chosen gives -1, which matches no list type and no slip model tested here, so callers
// fall into their default branch.
int32_t codeOf(const Value& v) {
    return v.isNull() || v.isEmpty() ? -1 : v.toInt32();
}

// "Name(i)" of an array.
QString element(const char* array, int i) {
    return WindowControls::ElementName(QLatin1String(array), i);
}

// A check box's caption, with the room it takes.
void setCaption(fernholt::DBCheckBox* box, const QString& caption) {
    // The minimum width only grows: a longer caption set while the window runs makes room for
    // itself, and a shorter one set later keeps that room. The 30 pixels are for the box, as in
    // buildControls.
    box->setCaption(caption);
    box->setMinimumWidth(std::max(box->minimumWidth(), QFontMetrics(box->font()).horizontalAdvance(caption) + 30));
}

}  // namespace

// ---- construction ----

frmC_CfgLst1::frmC_CfgLst1(QWidget* parent) : wfForm(parent) {
    setObjectName(QLatin1String(kListWindowName));
    designCaption_ = kCaption;
    setWindowTitle(designCaption_);
    buildControls();
}

frmC_CfgLst1::~frmC_CfgLst1() {
    Host().logDebug(QStringLiteral("frm_CfgLst1::Form_Terminate"));
}

// Finds a control of the window by name and type at any depth. A name that is missing, or that
// belongs to a control of another type, throws, so callers use the result without a test for null.
template <class T>
T* frmC_CfgLst1::child(const char* name) const {
    T* w = findChild<T*>(QLatin1String(name));
    if (!w)
        throw corvalt::Error(WindowControls::kNoControl, QStringLiteral("frmC_CfgLst1"),
                             QStringLiteral("Control not found: ") + QLatin1String(name));
    return w;
}

// The Latin-1 copy of the name lives until the inner call has returned, which is long enough
// because the pointer is not kept.
template <class T>
T* frmC_CfgLst1::child(const char* array, int index) const {
    return child<T>(element(array, index).toLatin1().constData());
}

// The order matters: frames with their grids, then the controls that go into them, then the
// placing of the frames, then the pointers, surfaces and signal handlers that need the controls to
// exist. The list choice, the filters and the other controls are made in that sequence because
// Qt's default tab order follows creation.
void frmC_CfgLst1::buildControls() {
    auto* body = new QVBoxLayout(this);
    QHash<QString, QGroupBox*> frames;
    QHash<QString, QGridLayout*> grids;
    for (const Frame& f : kFrames) {
        auto* box = new QGroupBox(QLatin1String(f.caption), this);
        box->setObjectName(QLatin1String(f.name));
        frames.insert(QLatin1String(f.name), box);
        grids.insert(QLatin1String(f.name), new QGridLayout(box));
    }
    // The options sit under the filter rows, in the filter frame.
    auto* options = new QGridLayout;
    // kFilters has ten rows, 0 to 9, so row 10 is the first one under them. A further filter needs
    // this number raised, and lbOpMarca, set at row 5 beside the employee filter, moved if the new
    // row comes before that one.
    grids.value(QStringLiteral("fr_Filt"))->addLayout(options, 10, 0, 1, 4);
    grids.insert(QStringLiteral("opt"), options);
    // Has no parent until breakRow takes it over below; its controls belong to the window.
    auto* sum = new QGridLayout;
    grids.insert(QStringLiteral("sum"), sum);

    shell::ControlRowBuilder builder(this);
    const auto makeControls = [&](std::span<const Control> controls) {
        builder.build(
            controls,
            [&](const Control& c) {
                // A control must be a child of the widget whose layout holds it. The opt grid lies
                // inside fr_Filt, so its controls get that frame; sum and the empty group have no
                // frame and fall back to the window.
                const QString place = QLatin1String(c.group);
                QWidget* parent =
                    frames.value(place == QLatin1String("opt") ? QStringLiteral("fr_Filt") : place, nullptr);
                return parent ? parent : static_cast<QWidget*>(this);
            },
            [&](const Control& c, QWidget* w) {
                const QString caption = QLatin1String(c.caption);
                if (c.kind == Kind::Check) static_cast<fernholt::DBCheckBox*>(w)->setCaption(caption);
                // The empty group has no grid, so Bt_Print is not placed here; it is added to the
                // body further down.
                if (QGridLayout* g = grids.value(QLatin1String(c.group), nullptr)) shell::PlaceOnGrid(g, c, w);
                // The bound controls place their parts themselves: each asks for the room
                // of its caption and its box.
                const QFontMetrics fm(w->font());
                // Font height plus 8 pixels, but at least 22: a font 12 pixels high gives 22, one
                // of 18 gives 26.
                const int line = std::max(22, fm.height() + 8);
                if (c.kind == Kind::Check && caption.isEmpty())
                    w->setFixedSize(22, line);
                else if (c.kind == Kind::Check)
                    w->setMinimumSize(fm.horizontalAdvance(caption) + 30, line);
                else if (c.kind == Kind::Combo)
                    w->setMinimumSize(fm.horizontalAdvance(QLatin1Char('0')) * 18, line);
                else if (c.kind == Kind::Text)
                    w->setMinimumSize(fm.horizontalAdvance(QLatin1Char('0')) * 16, line);
            });
    };
    makeControls(kTypeControls);
    filters_ = new FilterFrame(this, kFilters, kFilterLook);
    filters_->build(frames.value(QStringLiteral("fr_Filt")), grids.value(QStringLiteral("fr_Filt")));
    // The filter frame does not deal with the action bars; it reports through this callback when a
    // picker is on offer, and setRezumat shows or hides the action for it.
    filters_->onPickerOffer([this](const QString& caption, bool visible) { setRezumat(caption, visible); });
    makeControls(kControls);

    // Frames: the list choice, the filters, then the order beside the levels and
    // the slips per row (one of the two shows), the page breaks beside the summary
    // options, the page and font.
    body->addWidget(frames.value(QStringLiteral("fr_TipLista")));
    body->addWidget(frames.value(QStringLiteral("fr_Filt")));
    auto* orderRow = new QHBoxLayout;
    orderRow->addWidget(frames.value(QStringLiteral("fr_Ord")));
    auto* levels = new QVBoxLayout;
    levels->addWidget(frames.value(QStringLiteral("fr_Niv")));
    levels->addWidget(frames.value(QStringLiteral("fr_Disp")));
    levels->addStretch(1);
    orderRow->addLayout(levels);
    body->addLayout(orderRow);
    auto* breakRow = new QHBoxLayout;
    breakRow->addWidget(frames.value(QStringLiteral("fr_SaltSemn")));
    breakRow->addLayout(sum);
    body->addLayout(breakRow);
    body->addWidget(frames.value(QStringLiteral("fr_Font")));

    // Kept as members because the handlers use them at each change. Since child throws, a name
    // missing from the tables ends the construction here and not at first use.
    tipLista_[0] = child<fernholt::DBComboBox>("DBcb_TipLista(0)");
    tipLista_[1] = child<fernholt::DBComboBox>("DBcb_TipLista(1)");
    tipLista_[1]->setMinimumWidth(QFontMetrics(tipLista_[1]->font()).horizontalAdvance(QLatin1Char('0')) * 48);
    for (const char* m : {"dbtx_margS", "dbtx_margJ"})
        child<QWidget>(m)->setMinimumWidth(QFontMetrics(font()).horizontalAdvance(QLatin1Char('0')) * 6);
    lb_LunAn = child<QLabel>("lb_LunAn");
    lb_LunAn->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Bt_Print = child<QPushButton>("Bt_Print");
    Bt_Flut = child<QPushButton>("Bt_Flut");
    // The print button holds no room: only its access key is used.
    Bt_Print->setFixedHeight(0);
    Bt_Print->setFocusPolicy(Qt::NoFocus);
    body->addWidget(Bt_Print);

    // The grids and the measuring surface are the lists' and are not shown.
    const ListSurfaces surfaces = NewListSurfaces(this);
    xSgr_Lst1 = surfaces.grid;
    img = surfaces.label;
    xSgr_Lst2 = new corvalt::print::TabulorGrid(this);
    xSgr_Lst2->setObjectName(QLatin1String(ctl::xSgr_Lst2.name));
    xSgr_Lst2->setVisible(false);

    for (const char* m : {"dbtx_margS", "dbtx_margJ"}) child<fernholt::DBTextBox>(m)->setMaxLength(4);

    // Behaviour.
    for (int i = 0; i < 2; ++i)
        connect(tipLista_[i], &fernholt::DBComboBox::Change, this, [this, i] { DBcb_TipLista_Change(i); });
    // The two boxes exclude each other but may both be empty. Each handler acts only when its own
    // box has become 1, so the 0 it writes into the other starts no answer in return.
    auto* withMail = child<fernholt::DBCheckBox>("ck_CeiCuEmail");
    auto* withoutMail = child<fernholt::DBCheckBox>("ck_CeiFaraEmail");
    connect(withMail, &fernholt::DBCheckBox::Click, this, [withMail, withoutMail] {
        if (withMail->Value() == 1) withoutMail->setValue(0);
    });
    connect(withoutMail, &fernholt::DBCheckBox::Click, this, [withMail, withoutMail] {
        if (withoutMail->Value() == 1) withMail->setValue(0);
    });
    connect(Bt_Print, &QPushButton::clicked, this, [this] { print(); });
    connect(Bt_Flut, &QPushButton::clicked, this, [this] { Bt_Flut_Click(); });
    connect(xSgr_Lst1, &corvalt::print::TabulorGrid::pagePrinting, this,
            [this](int, int firstRow, int) { xSgr_Lst1_PagePrinting(firstRow); });
}

// ---- start ----

bool frmC_CfgLst1::Init() {
    // A second call changes nothing, so the clerk's choices survive it.
    if (loaded_) return true;
    // The bars must be filled first: InitListWindow chooses list type 0, and typeChanged then
    // calls putInForce, which reads barFlut_ and barStPl_.
    CreateActionBars();
    InitListWindow();
    // The opener places the window, shows it and makes it active: not shown here, before
    // it has its place and its owner.
    Host().logDebug(QStringLiteral("Form load. [") + modApp::OpeningAction() + QStringLiteral("]") + objectName());
    // From here on eventFilter passes events to the filters; those raised while the window was
    // being filled are kept from them.
    loaded_ = true;
    FinishLoad();
    return true;
}

void frmC_CfgLst1::CreateActionBars() {
    // Each row gives name, key, caption, enabled and visible. Keys count up from 112 for F1, so
    // 118 is F7 and 121 is F10. actRezumat starts invisible in both bars and appears when a filter
    // offers its picker.
    barFlut_ = {{QStringLiteral("actF1"), 112, QStringLiteral(" Ajutor"), true, true},
                {QStringLiteral("actF10"), 121, QStringLiteral(" Iesire"), true, true},
                {QStringLiteral("actRezumat"), 118, QStringLiteral(" Rezumat"), true, false},
                {QStringLiteral("actM1"), 124, QStringLiteral("Tiparire"), true, true}};
    barStPl_ = {{QStringLiteral("actStPl_F1"), 112, QStringLiteral("Ajutor"), true, true},
                {QStringLiteral("actRezumat"), 118, QStringLiteral("Rezumat"), true, false},
                {QStringLiteral("actStPl_F10"), 121, QStringLiteral("Iesire"), true, true},
                {QStringLiteral("actStPl_Tip"), 124, QStringLiteral("&Tiparire"), true, true}};
    putInForce(false);
}

// Replaces the whole bar with the stored rows of the one asked for. Those rows hold the latest
// caption and visibility that setRezumat gave them, so a bar comes back in the state in which it
// was left.
void frmC_CfgLst1::putInForce(bool paySlips) {
    flutInForce_ = paySlips;
    wfActions* a = Actions();
    // Keeps the action bar from raising events while it is half rebuilt.
    a->DisableEvents = true;
    a->Clear();
    for (const BarAction& d : paySlips ? barFlut_ : barStPl_)
        a->Append(d.name, d.key, d.caption, false, d.enabled, d.visible);
    a->DisableEvents = false;
    a->show();
}

void frmC_CfgLst1::InitListWindow() {
    LayoutListWindow();
    modLsUtils::InitFontCombos(this);
    modLsUtils::InitSpacingCombo(this);

    // The catalogue: type 0 fills the statements' sub-types and puts their bar in force.
    tipLista_[0]->setListItems(catalogue::TypeItems());
    // Setting the ID runs DBcb_TipLista_Change, connected since construction, so the second combo
    // and the options are already arranged when this returns.
    tipLista_[0]->setID(Value(int32_t(0)));

    child<fernholt::DBComboBox>("DBcb_TipAnga")
        ->setListItems(QStringLiteral("0-de baza (FF1);1-secundar (FF2);2-sec. cumul (FF2)"));
    child<fernholt::DBComboBox>("DBcb_TipAnga")->setID(Value(int32_t(-1)));
    auto* contracts = child<fernholt::DBComboBox>("DBcb_TipContr");
    // Contract types come as pairs of code and text joined by a dash; a value without a dash holds
    // none, and the combo is left empty.
    if (GCf_TipContr.contains(QLatin1Char('-')))
        contracts->setListItems(GCf_TipContr);
    else
        contracts->Clear();
    // -1 stands for no choice, which this filter does not accept once its switch is ticked.
    contracts->setID(Value(int32_t(-1)));

    // The mark (A) tells the clerk that the month shown is read from the archive.
    lb_LunAn->setText(QStringLiteral(" ") + modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")) +
                      (InArh ? QStringLiteral(" (A) ") : QStringLiteral(" ")));
    fillRecordSets();
    for (const char* op : {"cb_Op(0)", "cb_OpLM(0)"}) {
        auto* c = child<fernholt::DBComboBox>(op);
        c->setListItems(QStringLiteral("0-=;1-<>"));
        c->setID(Value(int32_t(0)));
    }
    auto* banks = child<fernholt::DBComboBox>("DBcb_Banca");
    banks->setListItems(kBanks);
    banks->setID(Value(int32_t(0)));

    // Every switch starts unticked, its input closed (the bank's "0-Fara" stays chosen).
    filters_->closeAll();

    // Composed from designCaption_ and not from the current title, so the unit's name is not added
    // twice.
    setWindowTitle(designCaption_ + QStringLiteral(" - ") + GCf_DenUnit.toText());
    // Stands after the list choice because subTypeChanged may untick levels or set the upper
    // margin, and these start values must have the last word.
    for (int i = 0; i < 4; ++i) child<fernholt::DBCheckBox>("x_Niv", i)->setValue(1);
    // Two pay slips across until the clerk chooses otherwise.
    choose("x_Disp", 0);
    child<fernholt::DBTextBox>("dbtx_margS")->setText(QStringLiteral("70"));
    child<fernholt::DBTextBox>("dbtx_margJ")->setText(QStringLiteral("50"));

    xSgr_Lst1->SetWorkSpace(nullptr);
    xSgr_Lst1->SetLandscape(true);
    xSgr_Lst1->SetPCenter(false, true);
    xSgr_Lst2->SetOption(13, 0, QString());
    modLsUtils::EnableGridCommands(xSgr_Lst1, false);
    wfZorvexInterface::SetTextLCD(QStringLiteral("Incarcarea machetei de configurare liste salarizare finalizata..."));
}

void frmC_CfgLst1::LayoutListWindow() {
    // A unit without activities has no activity row; the rows below close up.
    const bool activities = GCf_CuActi != 0;
    for (const char* n : {"lb_FiltActi", "ck_FiltActi", "DBtx_Acti"}) findChild<QWidget*>(QLatin1String(n))->setVisible(activities);
    // The foreman: edition 255 only.
    const bool foreman = isEdition(255);
    for (const char* n : {"lbMaistru", "ck_FiltMaistru", "DBtx_Maistru", "x_Ord(6)"})
        findChild<QWidget*>(QLatin1String(n))->setVisible(foreman);

    // GCf_CuDeleg from 2 up makes the caption speak of hours; unset or below 2 it speaks of days.
    setCaption(child<fernholt::DBCheckBox>("ck_CuZileDelegatii"),
               GCf_CuDeleg.isNull() || GCf_CuDeleg.isEmpty() || GCf_CuDeleg.toDouble() < 2
                         ? QStringLiteral("Cu zile delegatii")
                         : QStringLiteral("Cu ore delegatii"));
    // 24312 is 2026 * 12, and also what December 2025 gives (2025 * 12 + 12), so that month still
    // shows 8000; January 2026 gives 24313 and shows 6000. This only words the captions:
    // NetCondition takes its limit from NetThreshold, and both must switch in the same month.
    const QString threshold = int32_t(GCf_A_s) * 12 + GCf_L_s > 24312 ? QStringLiteral("6000") : QStringLiteral("8000");
    setCaption(child<fernholt::DBCheckBox>("ck_CeiCuRealizatNetPeste8000"),
               QStringLiteral("Doar cei cu realizat net peste ") + threshold);
    setCaption(child<fernholt::DBCheckBox>("ck_CeiCuRealizatNetSub8000"),
               QStringLiteral("Doar cei cu realizat net sub ") + threshold);
}

// Loads the sub-section and function combos from the tables of the month in context, or from their
// archive twins. Each source is described by an XML text that holds the SQL and the two columns.
void frmC_CfgLst1::fillRecordSets() {
    const QString arh = InArh ? QStringLiteral("Arh") : QString();
    // Goes into the XML unescaped, which works while the condition uses only the equals sign; a
    // less-than sign or an ampersand added here would have to be escaped.
    const QString where = QStringLiteral(" WHERE Cod_Unit = ") + QString::number(CCod_Unit) +
                          QStringLiteral(" and Anul = ") + QString::number(GCf_A_s) + QStringLiteral(" and Luna = ") +
                          QString::number(GCf_L_s);
    // The code column is declared invisible and the name visible, so the clerk reads names while
    // the code stays behind as the key.
    auto field = [](const char* name, int type, int size, bool visible, int mapTo) {
        return QStringLiteral("<Field Name='%1'><DataType>%2</DataType><Size>%3</Size><Precision>255</Precision>"
                              "<AllowNull>False</AllowNull><Visible>%4</Visible><MapTo>%5</MapTo></Field>")
            .arg(QLatin1String(name))
            .arg(type)
            .arg(size)
            .arg(visible ? QStringLiteral("True") : QStringLiteral("False"))
            .arg(mapTo);
    };
    const QString sections = QStringLiteral("<DBRecordset><SQLStatement>select Cod_SSec, Den_SSec from p") + arh +
                             QStringLiteral("sSectii") + where + QStringLiteral(" ORDER BY Den_SSec</SQLStatement><Fields>") +
                             field("Cod_SSec", 3, 10, false, 1) + field("Den_SSec", 200, 30, true, 2) +
                             QStringLiteral("</Fields></DBRecordset>");
    const QString functions = QStringLiteral("<DBRecordset><SQLStatement>select Cod_Func,den_func  from p") + arh +
                              QStringLiteral("Functii") + where +
                              QStringLiteral(" ORDER BY den_func</SQLStatement><Fields>") +
                              field("Cod_Func", 3, 10, false, 1) + field("den_func", 200, 30, true, 2) +
                              QStringLiteral("</Fields></DBRecordset>");
    auto* ssec = child<fernholt::DBComboBox>("DBcb_SubSectia");
    ssec->setDBSource(DBPersistEx::DBRstCreate(sections, DBConn));
    ssec->setID(Value(int32_t(-1)));
    auto* func = child<fernholt::DBComboBox>("DBcb_Functia");
    func->setDBSource(DBPersistEx::DBRstCreate(functions, DBConn));
    func->setID(Value(int32_t(-1)));
}

void frmC_CfgLst1::OnAfterLoad() {
    TellHostActive();
    Actions()->show();
    // Focus goes to the list type, the choice on which the rest of the window depends.
    tipLista_[0]->setFocus();
}

void frmC_CfgLst1::closeEvent(QCloseEvent* event) {
    // The base class may refuse the close, so the event is asked afterwards and a refused close
    // leaves no log entry.
    wfForm::closeEvent(event);
    if (event->isAccepted())
        Host().logDebug(QStringLiteral("Form close. [") + aId() + QStringLiteral("]") + objectName());
}

// ---- list types, sub-types and options ----

void frmC_CfgLst1::showOption(const char* name, bool show, bool checked) {
    // Sets the tick as well as the visibility: showing an option also puts it back to its start
    // state. resetOptions hides with the tick off, so a list that does not offer an option finds
    // it unticked.
    auto* box = child<fernholt::DBCheckBox>(name);
    box->setVisible(show);
    box->setValue(checked ? 1 : 0);
    if (const char* label = labelOf(QLatin1String(name))) child<QLabel>(label)->setVisible(show);
}

// Checking one radio button clears the others under the same parent, so each array must stay
// inside one frame and share it with no other array.
void frmC_CfgLst1::choose(const char* array, int index) {
    child<QRadioButton>(array, index)->setChecked(true);
}

void frmC_CfgLst1::setEnabledOf(const char* array, int index, bool on) {
    child<QRadioButton>(array, index)->setEnabled(on);
}

// Takes back what typeChanged and subTypeChanged did to the options and to the shared captions, so
// it must run before them. It does not touch frames, page direction or orders; the branches of
// those two methods set them.
void frmC_CfgLst1::resetOptions() {
    for (const char* o : kOptions) showOption(o, false);
    child<QLabel>("lbOreNemotivate")->setText(QStringLiteral("Cu ore nemotivate"));
    child<QLabel>("lbZileConcFS")->setText(QStringLiteral("Cu zile conc fara salar:"));
    child<fernholt::DBCheckBox>("ck_PuneCentralizator")->setCaption(QStringLiteral("Centralizator"));
    child<fernholt::DBCheckBox>("ck_PuneCentralizatorCoSF")->setCaption(QStringLiteral("Centralizator pe comisii"));
    // Without a connection, or without an answer from the probe, the last known offer304_ stays.
    // The value must be up to date before typeChanged hands it to SubTypeItems.
    if (DBConn)
        if (const std::optional<bool> offer = catalogue::Probe304(*DBConn)) offer304_ = *offer;
}

// A new type sets off two rounds: typeChanged selects the first sub-type, and that change comes
// back here with index 1, clears the options again and ends in subTypeChanged. An option that must
// stay visible therefore has to be shown in subTypeChanged, even if typeChanged has shown it.
void frmC_CfgLst1::DBcb_TipLista_Change(int index) {
    resetOptions();
    if (index == 0)
        typeChanged();
    else
        subTypeChanged();
}

void frmC_CfgLst1::typeChanged() {
    const Value id = tipLista_[0]->ID();
    if (id.isNull() || id.isEmpty()) return;
    const int type = id.toInt32();
    std::optional<QString> items;
    if (DBConn) items = catalogue::SubTypeItems(type, offer304_, *DBConn);
    // Reached without a connection too, as items is then not filled. A single placeholder entry
    // takes the place of the sub-types, and frames and action bar stay as the previous type left
    // them.
    if (!items) {
        tipLista_[1]->setListItems(QStringLiteral("0-Neimplementat"));
        wfCommon::MsgBoxEx(QStringLiteral("Neimplementat in DBcb_TipListaChange..."));
        tipLista_[1]->setListIndex(0);
        return;
    }
    auto show = [this](const char* name, bool on) { findChild<QWidget*>(QLatin1String(name))->setVisible(on); };
    // Type 3 is the pay slips: slips per row replace the levels, page breaks and page direction
    // vanish, and the slips' action bar takes over. Each branch sets every frame and page control
    // that the other one changes, so the types can follow each other in any order.
    if (type == 3) {
        showOption("ck_CeiCuEmail", true);
        showOption("ck_CeiFaraEmail", true);
        show("fr_Niv", false);
        show("fr_SaltSemn", false);
        show("fr_Disp", true);
        show("ck_Filt(3)", true);
        show("DBcb_TipContr", true);
        show("lb_Pag", false);
        show("opt_Pag(0)", false);
        show("opt_Pag(1)", false);
        putInForce(true);
    } else {
        // For type 5 the two summary boxes get captions that make them restrictions on who is
        // listed.
        if (type == 5) {
            setCaption(child<fernholt::DBCheckBox>("ck_PuneCentralizator"), QStringLiteral("Numai neacordatii"));
            setCaption(child<fernholt::DBCheckBox>("ck_PuneCentralizatorCoSF"), QStringLiteral("Numai cei cu valori"));
        }
        show("fr_Niv", true);
        show("fr_SaltSemn", true);
        show("fr_Disp", false);
        show("ck_Filt(3)", true);
        show("DBcb_TipContr", true);
        show("lb_Pag", true);
        show("opt_Pag(0)", true);
        show("opt_Pag(1)", true);
        putInForce(false);
    }
    // Comes last because choosing the first entry runs subTypeChanged, which may overrule the
    // frames set above: under type 3, sub-type 252 brings the levels back and hides the slips per
    // row.
    tipLista_[1]->setListItems(*items);
    tipLista_[1]->setListIndex(0);
}

void frmC_CfgLst1::subTypeChanged() {
    const Value typeId = tipLista_[0]->ID();
    const Value subId = tipLista_[1]->ID();
    if (subId.isNull() || subId.isEmpty()) return;
    const int type = codeOf(typeId);
    const int sub = subId.toInt32();
    // Undoes the locking that sub-type 202 of type 0 applies below.
    for (const char* f : {"fr_Filt", "fr_Niv", "fr_Ord"}) child<QGroupBox>(f)->setEnabled(true);
    auto caption = [this](const char* label, const char* text) { child<QLabel>(label)->setText(QLatin1String(text)); };
    // A sub-type code has meaning only within its type: 2 opens a set of options under type 0, but
    // closes an order and a layout under type 3.
    switch (type) {
        case 0: {
            // Landscape for the lists of type 0; sub-type 7 turns to portrait further down.
            choose("opt_Pag", 1);
            if (sub == 1) {
                setEnabledOf("x_Ord", 0, true);
                setEnabledOf("x_Disp", 2, true);
                for (const char* o : {"ck_ZileSuspMan", "ck_ZileConcFS", "ck_OreNemotivate", "ck_AjutDeces",
                                      "ck_FaraPersNoi", "ck_CuRestPlata", "ck_CuZileDelegatii", "ck_CuOreInZileLibere",
                                      "ck_CuZileEvFam", "ck_CuZileOblig", "ck_CuOreSpor", "ck_CeiCuRealizatNetPeste8000",
                                      "ck_CeiCuRealizatNetSub8000", "ck_CuRealizatNet"})
                    showOption(o, true);
                caption("lbOreNemotivate", "Cu ore nemotivate");
                showOption("ck_OreRealizari", true, true);
            } else if (sub == 2) {
                for (const char* o : {"ck_FaraPersNoi", "ck_CuRestPlata", "ck_CuZileDelegatii", "ck_CuOreInZileLibere",
                                      "ck_CuZileEvFam", "ck_CuZileOblig", "ck_CuOreSpor", "ck_AjutDeces",
                                      "ck_OreNemotivate", "ck_CeiCuRealizatNetPeste8000", "ck_CeiCuRealizatNetSub8000",
                                      "ck_CuRealizatNet"})
                    showOption(o, true);
                showOption("ck_OreRealizari", true, true);
                // The same box takes another meaning by sub-type: unexcused hours under 1, hiding
                // the CNP under 2, sick-leave contributions under 7. Whoever reads
                // ck_OreNemotivate must know the sub-type too.
                caption("lbOreNemotivate", "Ascunde CNP");
            } else if (sub == 7) {
                showOption("ck_FaraPersNoi", true);
                showOption("ck_CuRestPlata", true);
                choose("opt_Pag", 0);
                showOption("ck_OreNemotivate", true);
                caption("lbOreNemotivate", "Contrib. pe foi de boala");
                showOption("ck_ZileConcFS", true, true);
                caption("lbZileConcFS", "Fond solidaritate total");
            } else if (sub == 202) {
                child<QGroupBox>("fr_Niv")->setEnabled(false);
                child<QGroupBox>("fr_Ord")->setEnabled(false);
            } else if (sub == 300) {
                child<fernholt::DBTextBox>("dbtx_margS")->setText(QStringLiteral("75"));
                // Work place and commission are switched off as levels, while person and grand
                // total keep their state.
                child<fernholt::DBCheckBox>("x_Niv", 1)->setValue(0);
                child<fernholt::DBCheckBox>("x_Niv", 2)->setValue(0);
            }
            // Runs for each sub-type of type 0, so changing it puts the order back to work place
            // and name, whatever the clerk had chosen.
            for (int i : {4, 5, 7}) setEnabledOf("x_Ord", i, true);
            choose("x_Ord", 4);
            break;
        }
        case 3: {
            showOption("ck_CeiCuEmail", true);
            showOption("ck_CeiFaraEmail", true);
            if (sub == 2 || sub == 10 || sub == 11) {
                // A choice that is about to be closed is moved first; otherwise a greyed button
                // would stay checked and still count as the choice.
                if (child<QRadioButton>("x_Ord", 0)->isChecked()) choose("x_Ord", 1);
                setEnabledOf("x_Ord", 0, false);
                if (child<QRadioButton>("x_Disp", 1)->isChecked()) choose("x_Disp", 0);
                setEnabledOf("x_Disp", 1, false);
                if (sub == 11) showOption("ck_CuRestPlata", true, true);
            } else if (sub == 252) {
                // 252 offers levels instead of slips per row, so the two frames change places here
                // after typeChanged has set them the usual way for type 3.
                for (int i : {3, 4, 5}) setEnabledOf("x_Ord", i, true);
                choose("x_Ord", 4);
                child<QGroupBox>("fr_Disp")->setVisible(false);
                child<QGroupBox>("fr_Niv")->setVisible(true);
            } else if (sub == 0 || sub == 1 || (sub >= 3 && sub <= 9) || sub == 999) {
                // Opens again what sub-types 2, 10 and 11 have closed, for a clerk who moves from
                // one of those to a model listed here.
                setEnabledOf("x_Ord", 0, true);
                setEnabledOf("x_Disp", 1, true);
            }
            break;
        }
        case 4:
            if (sub == 21) choose("opt_Pag", 0);
            break;
        case 5:
            showOption("ck_OreNemotivate", true);
            caption("lbOreNemotivate", "Contrib. orientative si net");
            // Needed again though typeChanged has set the same captions: resetOptions ran for this
            // change and put the standard ones back.
            setCaption(child<fernholt::DBCheckBox>("ck_PuneCentralizator"), QStringLiteral("Numai neacordatii"));
            setCaption(child<fernholt::DBCheckBox>("ck_PuneCentralizatorCoSF"), QStringLiteral("Numai cei cu valori"));
            break;
        default:
            break;
    }
}

// ---- filters and pickers ----

void frmC_CfgLst1::setRezumat(const QString& caption, bool visible) {
    // The stored row and the live action are both changed. Without the first, the next putInForce
    // would bring back an old caption or visibility; without the second, nothing would change on
    // screen. An empty caption keeps the one in place.
    for (BarAction& d : flutInForce_ ? barFlut_ : barStPl_) {
        if (d.name != QLatin1String("actRezumat")) continue;
        if (!caption.isEmpty()) d.caption = caption;
        d.visible = visible;
    }
    if (!Actions()->Contains(QStringLiteral("actRezumat"))) return;
    auto action = Actions()->Item(QStringLiteral("actRezumat"));
    if (!caption.isEmpty()) action->setCaption(caption);
    action->setVisible(visible);
}

bool frmC_CfgLst1::eventFilter(QObject* watched, QEvent* event) {
    // The filters only watch; the event then goes its usual way through the base class, which
    // alone decides the result.
    if (loaded_) filters_->focusEvent(watched, event);
    return wfForm::eventFilter(watched, event);
}

// ---- action bars, print and pay slips ----

void frmC_CfgLst1::Actions_OnExecute(wfAction* action) {
    const QString name = action->Name();
    // Both bars have an actRezumat, and each branch handles only the names of its own bar. The
    // slips' branch returns early, so the activation of the window at the end is for statement
    // actions.
    if (flutInForce_) {
        if (name == QLatin1String("actF1"))
            FlutF1();
        else if (name == QLatin1String("actRezumat"))
            filters_->pick(action->Caption());
        else if (name == QLatin1String("actF10"))
            FlutF10();
        else if (name == QLatin1String("actM1"))
            printSlips();
        return;
    }
    if (name == QLatin1String("actStPl_F10")) {
        // Action events stay off while the window closes; a refused close turns them on again, or
        // the bar would no longer respond.
        Actions()->DisableEvents = true;
        if (!close()) Actions()->DisableEvents = false;
        return;
    }
    // The caption handed over is the one set together with the filter's offer, so it must reach
    // the filters unchanged.
    if (name == QLatin1String("actRezumat"))
        filters_->pick(action->Caption());
    else if (name == QLatin1String("actStPl_Tip"))
        print();
    corvalt::host::bxActivateWindow(this);
}

// Serves both the bar's action and the hidden button's access key. The dispatcher gets the window
// itself, so no choices are collected here.
void frmC_CfgLst1::print() {
    modLsStPl::SelLsStPl(this);
}

void frmC_CfgLst1::printSlips() {
    // The grid models print on their own window; the others through the preview,
    // which has no layout for the grid models.
    const int32_t model = codeOf(tipLista_[1]->ID());
    // No model chosen gives -1 and so goes to the preview, as does each model not named here.
    if (model == 252 || model == 253 || model == 11) {
        MakeFlut(int16_t(model));
        return;
    }
    showSlipPreview(QString());
}

void frmC_CfgLst1::Bt_Flut_Click() {
    // The button prints pay slips whatever list is chosen: the pay-slip model chosen,
    // or, while another list is chosen (whose models are no pay slips), the month's
    // own slip, "Lichidare" (the first grid model in the edition that has only those).
    if (codeOf(tipLista_[0]->ID()) == 3) {
        printSlips();
    } else if (isEdition(99)) {
        MakeFlut(252);
    } else {
        showSlipPreview(QStringLiteral("Lichidare"));
    }
}

void frmC_CfgLst1::showSlipPreview(const QString& model) {
    // The window is released here once its modal showing has ended, never by its
    // own closing: it may close while one of its handlers still runs.
    auto* preview = new corvalt::slips::frmPPFlut();
    // Qt must not delete the window when it closes, since this method still needs it after
    // ShowModal.
    preview->setAttribute(Qt::WA_DeleteOnClose, false);
    preview->setModel(model);
    // Turns null if the window is deleted meanwhile, so the release below does not touch a dead
    // pointer. deleteLater waits for the event loop, which lets a handler still running finish. If
    // Init fails, the window is released without having been shown.
    QPointer<corvalt::slips::frmPPFlut> guard(preview);
    if (preview->Init()) preview->ShowModal(this);
    if (guard) guard->deleteLater();
}

void frmC_CfgLst1::MakeFlut(int16_t model) {
    auto* flut = new corvalt::slips::frmC_Flut();
    flut->setAttribute(Qt::WA_DeleteOnClose, false);
    QPointer<corvalt::slips::frmC_Flut> guard(flut);
    modApp::WriteExecLog(QStringLiteral("MakeFlut inainte de init"));
    const ListWindow w(this);
    const auto flag = [&w](const Check& c) { return int16_t(w.Ticked(c) ? 1 : 0); };
    if (flut->Init(this, model, flag(ctl::ck_CuRestPlata), flag(ctl::ck_CeiCuEmail), flag(ctl::ck_CeiFaraEmail)))
        flut->ShowModal(this);
    // Closing comes first and may itself end the window, which is why the guard is tested again
    // before the release. Both steps also run when Init has failed and nothing was shown.
    if (guard) guard->close();
    if (guard) guard->deleteLater();
}

void frmC_CfgLst1::FlutF1() {
    try {
        wfCommon::MsgBoxEx(QStringLiteral("Iesire"),
                           QStringLiteral("A aparut o eroare la accesarea sistemului de ajutor ..."), 3 + 32 + 256,
                           QStringLiteral("Fluturas"));
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Error:") + QString::number(e.number()) + QStringLiteral(" - ") +
                            e.description() + QStringLiteral(" [source: ") + e.source() + QStringLiteral("]"),
                        QStringLiteral("o-----> frmC_CfgLst1::FlutF1() [level: 1]"));
        wfCommon::MsgBoxEx(QStringLiteral("Ajutor"), QStringLiteral("A aparut o eroare la accesarea sistemului de ajutor!"),
                           48, QStringLiteral("Fluturas"));
    }
}

// Does for the slips' bar what actStPl_F10 does for the other, with a corvalt::Error logged and
// shown instead of passed on to the caller.
void frmC_CfgLst1::FlutF10() {
    try {
        Actions()->DisableEvents = true;
        if (!close()) Actions()->DisableEvents = false;
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Error:") + QString::number(e.number()) + QStringLiteral(" - ") +
                            e.description() + QStringLiteral(" [source: ") + e.source() + QStringLiteral("]"),
                        QStringLiteral("o-----> frmC_CfgLst1::FlutF10() [level: 1]"));
        wfCommon::MsgBoxEx(QStringLiteral("Iesire"), QStringLiteral("A aparut o eroare la iesire din macheta!"), 48,
                           QStringLiteral("Fluturas"));
    }
}

// The footer is set on the grid and not on a page, so a page without signatures clears it rather
// than leaving the one of an earlier page in place. PageHasFooter judges by the page's first row
// and LsPageRows.
void frmC_CfgLst1::xSgr_Lst1_PagePrinting(int firstRow) {
    const QFont font = modLsUtils::GetListFont(this);
    if (ListWindow(this).Ticked(ctl::ck_SemnInFooter) && frmC_Tabulor::PageHasFooter(LsPageRows, firstRow))
        modLsUtils::SetListFooter(xSgr_Lst1, font);
    else
        modLsUtils::ClearListFooter(xSgr_Lst1, font);
}

}  // namespace corvalt::lists

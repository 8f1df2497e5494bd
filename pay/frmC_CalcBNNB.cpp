/*
 * Computes a salary between gross and net in a window whose controls are both the input and the
 * working store. The table kControls builds the controls, and the methods reach them by object
 * name through small helpers that read and write numbers, ticks and codes. Init loads the lists
 * and connects the events; after that a changed condition or a left box leads to Recalcul. That
 * runs the gross to net step, preceded by a search for the gross in the other direction, and then
 * the employer's part, which reads the gross left in its box. The flags loaded_ and recomputing_
 * keep loading and nested events from starting extra runs.
 */
#include "pay/frmC_CalcBNNB.h"

#include <algorithm>

#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include "pay/mod_CalcBNNB.h"
#include "pay/myModSF.h"
#include "platform/host/HostUtilities.h"
#include "shell/ControlRows.h"
#include "shell/Globals.h"
#include "shell/OthersUtils.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::pay {

using corvalt::Currency;
using corvalt::Value;
using corvalt::host::bxActivateWindow;
using OthersUtils::GetProcCASAngajator;
using OthersUtils::GetProcSom;
using OthersUtils::TraceIn;
using OthersUtils::TraceOut;

namespace {

constexpr int16_t kServicii = 4, kMilitar = 7, kConsilii = 12;
const QString kGrupe = QStringLiteral("1-1-Speciale;2-2-Deosebite;3-3-Normale");

using Kind = shell::ControlKind;
enum Frame { Conditii, Angajat, Angajator };

// The window's controls: their frame (the row's page), grid place (row, column) and
// caption. In the conditions frame the caption of a row's first control is the row's
// label; in the two amount frames it is the box's own caption.
// clang-format off
const shell::GridRow kControls[] = {
    {{.name = "lb_RedScut", .caption = " Reduceri si scutiri", .kind = Kind::Label, .page = Conditii}, 0, 0},
    {{.name = "lb_AjatAtor", .caption = "Angajat / Angajator", .kind = Kind::Label, .page = Conditii}, 0, 1},
    {{.name = "ck_ScutSom(0)", .caption = "Somaj :", .kind = Kind::Check, .page = Conditii}, 1, 1},
    {{.name = "ck_ScutSom(1)", .kind = Kind::Check, .page = Conditii}, 1, 2},
    {{.name = "ck_ScutAsS(0)", .caption = "Asig. sanatate - La SalMin :", .kind = Kind::Check, .page = Conditii}, 2, 1},
    {{.name = "ck_ScutAsS(1)", .kind = Kind::Check, .page = Conditii}, 2, 2},
    {{.name = "ck_AsSLaSalMin", .kind = Kind::Check, .page = Conditii}, 2, 3},
    {{.name = "ck_ScutImp(0)", .caption = "Impozit :", .kind = Kind::Check, .page = Conditii}, 3, 1},
    {{.name = "ck_CuDeduc", .caption = "Cu deduceri :", .kind = Kind::Check, .page = Conditii}, 4, 1},
    {{.name = "ck_CuFdGarS", .caption = "Unitatea plateste fond garantare :", .kind = Kind::Check, .page = Conditii}, 5, 1},
    {{.name = "DBcb_TipAnga", .caption = "Tip angajare :", .kind = Kind::Combo, .page = Conditii}, 6, 1},
    {{.name = "DBcb_TipContr", .caption = "Tip contract :", .kind = Kind::Combo, .page = Conditii}, 7, 1},
    {{.name = "DBcb_Grupa", .caption = "Grupa de munca :", .kind = Kind::Combo, .page = Conditii}, 8, 1},
    {{.name = "DBtx_PersIntr", .caption = "Persoane in intretinere :", .kind = Kind::Text, .page = Conditii}, 9, 1},
    {{.name = "DBtx_Brut", .caption = "Brut :", .kind = Kind::Text, .page = Angajat}, 0, 0},
    {{.name = "DBtx_SomAjat", .caption = "Somaj :", .kind = Kind::Text, .page = Angajat}, 1, 0},
    {{.name = "DBtx_CASin", .caption = "CAS individual :", .kind = Kind::Text, .page = Angajat}, 2, 0},
    {{.name = "DBtx_AsSAjat", .caption = "Asig. sanatate :", .kind = Kind::Text, .page = Angajat}, 3, 0},
    {{.name = "DBtx_VenitNet", .caption = "Venit net :", .kind = Kind::Text, .page = Angajat}, 4, 0},
    {{.name = "DBtx_CheltProf", .caption = "Cheltuieli profesionale :", .kind = Kind::Text, .page = Angajat}, 5, 0},
    {{.name = "DBtx_Ded", .caption = "Deducere personala :", .kind = Kind::Text, .page = Angajat}, 6, 0},
    {{.name = "DBtx_AlteDed", .caption = "Alte deduceri :", .kind = Kind::Text, .page = Angajat}, 7, 0},
    {{.name = "DBtx_AlteDedEf", .caption = "Alte deduceri efective :", .kind = Kind::Text, .page = Angajat}, 8, 0},
    {{.name = "DBtx_VenitBC", .caption = "Venit baza de calcul :", .kind = Kind::Text, .page = Angajat}, 9, 0},
    {{.name = "DBtx_Impo", .caption = "Impozit :", .kind = Kind::Text, .page = Angajat}, 10, 0},
    {{.name = "DBtx_Net", .caption = "Net :", .kind = Kind::Text, .page = Angajat}, 11, 0},
    {{.name = "DBtx_SomAtor", .caption = "Somaj :", .kind = Kind::Text, .page = Angajator}, 0, 0},
    {{.name = "DBtx_CASAtor", .caption = "CAS :", .kind = Kind::Text, .page = Angajator}, 1, 0},
    {{.name = "DBtx_AsSAtor", .caption = "Asig. sanatate :", .kind = Kind::Text, .page = Angajator}, 2, 0},
    {{.name = "DBtx_ITMAtor", .caption = "Comision ITM :", .kind = Kind::Text, .page = Angajator}, 3, 0},
    {{.name = "DBtx_FAAMBP", .caption = "Accidente de munca :", .kind = Kind::Text, .page = Angajator}, 4, 0},
    {{.name = "DBtx_FuSan", .caption = "Fond sanatate :", .kind = Kind::Text, .page = Angajator}, 5, 0},
    {{.name = "DBtx_FdGarS", .caption = "Fond garantare :", .kind = Kind::Text, .page = Angajator}, 6, 0},
    {{.name = "DBtx_TotAtor", .caption = "Total angajator :", .kind = Kind::Text, .page = Angajator}, 7, 0},
};
// clang-format on

const char* const kFrameCaptions[] = {" Conditii de calcul ", " Calcul pentru angajat ", " Calcul pentru angajator "};

// The boxes the clerk types into; every other amount box shows a result.
const char* const kTyped[] = {"DBtx_Brut", "DBtx_Net", "DBtx_AlteDed", "DBtx_PersIntr", "DBtx_CheltProf"};
// The boxes whose leaving replaces their text by its number and recomputes.
const char* const kValidated[] = {"DBtx_Brut", "DBtx_Net", "DBtx_AlteDed", "DBtx_PersIntr"};
// The check boxes that recompute when clicked or left.
const char* const kConditions[] = {"ck_ScutSom(0)", "ck_ScutSom(1)", "ck_ScutAsS(0)", "ck_ScutAsS(1)",
                                   "ck_ScutImp(0)", "ck_AsSLaSalMin", "ck_CuFdGarS",   "ck_CuDeduc"};

// A number as the boxes show it: "." before the decimals, none when whole.
QString shown(double v) {
    // Four decimals are written first, so a point is there to stop the chopping of zeros:
    // 1250.5000 becomes 1250.5, and 100.0000 becomes 100. and then 100. A tiny negative such as
    // -0.00001 comes out as -0 and is shown as 0.
    QString s = QString::number(v, 'f', 4);
    while (s.endsWith(QLatin1Char('0'))) s.chop(1);
    if (s.endsWith(QLatin1Char('.'))) s.chop(1);
    if (s == QLatin1String("-0")) s = QStringLiteral("0");
    return s;
}

// The rate is in percent, and the result is rounded to two decimals: 1000 at a rate of 10.5 gives
// 105.
double percentOf(double gross, const Value& rate) {
    return modGenerals::RoundHalfUp(Value(gross * rate.toDouble() / 100), 2);
}

}  // namespace

// The controls exist as soon as the constructor ends, but lists, default choices and event
// connections wait for Init.
frmC_CalcBNNB::frmC_CalcBNNB(QWidget* parent) : wfForm(parent) {
    setObjectName(QStringLiteral("frmC_CalcBNNB"));
    setWindowTitle(QStringLiteral("Calcul operativ salarii"));
    build();
}

frmC_CalcBNNB::~frmC_CalcBNNB() {
    Host().logDebug(QStringLiteral("frm_CalcBNNB:Form_Terminate"));
}

// Lays out a heading line over three framed grids and fills the grids from kControls. A new row in
// that table gets its widget here, but it takes part in the events only if its name is also in
// kTyped, kValidated or kConditions.
void frmC_CalcBNNB::build() {
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QHBoxLayout();
    lb_TipClc = new QLabel(this);
    lb_TipClc->setObjectName(QStringLiteral("lb_TipClc"));
    lb_LunAn = new QLabel(this);
    lb_LunAn->setObjectName(QStringLiteral("lb_LunAn"));
    heading->addWidget(lb_TipClc);
    heading->addStretch();
    heading->addWidget(lb_LunAn);
    layout->addLayout(heading);

    auto* frames = new QHBoxLayout();
    QGridLayout* grids[3];
    // The loop index is the Frame value, so kFrameCaptions must keep the order of that enum, and a
    // row's page picks its grid below.
    for (int f = 0; f < 3; ++f) {
        auto* group = new QGroupBox(QLatin1String(kFrameCaptions[f]), this);
        grids[f] = new QGridLayout(group);
        frames->addWidget(group, f == Conditii ? 3 : 2);
    }
    layout->addLayout(frames);

    shell::ControlRowBuilder builder(this);
    builder.build(
        kControls, [this](const shell::GridRow&) { return this; },
        [&](const shell::GridRow& c, QWidget* w) {
            QGridLayout* grid = grids[c.page];
            const QString name = QLatin1String(c.name);
            const QString caption = QLatin1String(c.caption);
            if (c.kind == Kind::Combo) {
                w->setMinimumWidth(300);
            } else if (c.kind == Kind::Text) {
                auto* t = static_cast<fernholt::DBTextBox*>(w);
                if (c.page != Conditii) t->setCaption(caption);
                t->setMinimumSize(c.page == Conditii ? 80 : 260, t->fontMetrics().height() + 6);
                // A text box missing from kTyped is locked against typing; the code still writes
                // results into it.
                t->setLocked(std::find_if(std::begin(kTyped), std::end(kTyped), [&](const char* n) {
                                 return name == QLatin1String(n);
                             }) == std::end(kTyped));
            }
            // A conditions row has its label in column 0, taken from the first control. The second
            // check box of the row has no caption, so it adds no second label.
            if (c.page == Conditii && c.kind != Kind::Label && !caption.isEmpty())
                grid->addWidget(builder.caption(c, this), c.row, 0);
            // In the conditions frame columns 1 and 2 hold the employee's and the employer's check
            // boxes; combos and text boxes apply to both and so stretch over the two columns.
            const int span = c.kind == Kind::Combo || c.kind == Kind::Text || c.kind == Kind::Label ? 2 : 1;
            shell::PlaceOnGrid(grid, c, w, c.page == Conditii ? span : 1);
        });
    // An empty stretching row below the last one takes the spare height and keeps the controls
    // together at the top.
    for (QGridLayout* g : grids) g->setRowStretch(g->rowCount(), 1);

    // Only holds the focus; the host's window keeps it above the top edge.
    auto* forFocus = new fernholt::DBCheckBox(this);
    forFocus->setObjectName(QStringLiteral("ck_ForFocus"));
    forFocus->resize(20, 20);
    resize(1000, 520);
}

// The search is recursive, so the frame that holds the box does not matter. A name without a
// matching control gives null, and the callers use the result without a test, so the names must
// agree exactly with kControls, including the index in brackets.
fernholt::DBTextBox* frmC_CalcBNNB::box(const char* name) const {
    return findChild<fernholt::DBTextBox*>(QLatin1String(name));
}

fernholt::DBCheckBox* frmC_CalcBNNB::check(const char* name) const {
    return findChild<fernholt::DBCheckBox*>(QLatin1String(name));
}

fernholt::DBComboBox* frmC_CalcBNNB::combo(const char* name) const {
    return findChild<fernholt::DBComboBox*>(QLatin1String(name));
}

// Reads back what the box shows, so a value stored by write comes back with at most four decimals.
double frmC_CalcBNNB::number(const char* name) const {
    return modGenerals::ValRegional(box(name)->Text());
}

void frmC_CalcBNNB::write(const char* name, double value) const {
    box(name)->setText(shown(value));
}

bool frmC_CalcBNNB::ticked(const char* name) const {
    return check(name)->Value() == 1;
}

// A combo with nothing chosen counts as code 0, the same as the choice FormLoad sets for the
// employment and contract types.
int16_t frmC_CalcBNNB::code(const char* name) const {
    const Value id = combo(name)->ID();
    return id.isNull() || id.isEmpty() ? int16_t(0) : int16_t(modGenerals::Val(id.toText()));
}

// Keeps the direction first, since FormLoad takes the heading and the enabled amount box from it.
// While loaded_ is false the combos' changes do not recompute, so filling the lists cannot start a
// calculation on a half-loaded window.
bool frmC_CalcBNNB::Init(int TipClc) {
    tipClc_ = TipClc;
    wfZorvexInterface::SetBusy(true);
    wfZorvexInterface::SetTextLCD(QStringLiteral("Se incarca macheta de calcul operativ..."));
    loaded_ = false;
    FormLoad();
    CommonObjPropHnd::CenterForm(this);
    loaded_ = true;
    wfZorvexInterface::SetBusy(false);
    wfZorvexInterface::SetTextLCD(QStringLiteral("Incarcarea machetei de calcul operativ finalizata..."));
    bxActivateWindow(this);
    if (parentWidget()) bxActivateWindow(parentWidget()->window());
    TellHostActive();
    wfZorvexInterface::SetItemState(aCod(), 1);
    return true;
}

// Prepares the actions, heading, lists and default choices. The events are connected before the
// lists are filled, which is why the combo handlers test loaded_.
void frmC_CalcBNNB::FormLoad() {
    TraceIn(QStringLiteral("frm_CalcBNNB::FormLoad"));
    Actions()->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    Actions()->Append(QStringLiteral("actCancel"), 121, QStringLiteral("Iesire"), false, true, true);
    QWidget* forFocus = findChild<QWidget*>(QStringLiteral("ck_ForFocus"));
    if (!NoHost) forFocus->move(0, -forFocus->height());
    lb_TipClc->setText(tipClc_ == 0 ? QStringLiteral("Brut -> Net") : QStringLiteral("Net -> Brut"));
    QString month;
    // The month is only a part of the heading; if its text cannot be made, the window still opens
    // with that part blank.
    try {
        month = modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral("."));
    } catch (...) {
    }
    lb_LunAn->setText(QLatin1Char(' ') + month + QLatin1Char(' ') + (InArh ? QStringLiteral("(A) ") : QString()));
    setWindowTitle(windowTitle() + QStringLiteral(" - ") + GCf_DenUnit.toText());
    connectEvents();
    combo("DBcb_TipAnga")->setListItems(GCf_TipAnga);
    combo("DBcb_TipAnga")->setID(Value(int16_t(0)));
    combo("DBcb_TipContr")->setListItems(GCf_TipContr);
    combo("DBcb_TipContr")->setID(Value(int16_t(0)));
    combo("DBcb_Grupa")->setListItems(kGrupe);
    combo("DBcb_Grupa")->setID(Value(int16_t(3)));
    // Called directly so that the enabled boxes and the caption fit the default choices even if
    // setting them announced no change.
    tipAngaChanged();
    tipContrChanged();
    // Just one end of the calculation takes input: the gross for direction 0, the net for any
    // other. The opposite box is filled by the computation.
    box("DBtx_Brut")->setEnabled(tipClc_ == 0);
    box("DBtx_Net")->setEnabled(tipClc_ != 0);
    FinishLoad();
    Actions()->show();
    TraceOut(QStringLiteral("frm_CalcBNNB::FormLoad"));
}

void frmC_CalcBNNB::connectEvents() {
    // A condition recomputes on its click and again when the focus leaves it. The filter sits on
    // the inner box because that is the widget eventFilter compares with.
    for (const char* name : kConditions) {
        fernholt::DBCheckBox* c = check(name);
        connect(c, &fernholt::DBCheckBox::Click, this, [this] { Recalcul(); });
        c->innerBox()->installEventFilter(this);
    }
    // The dependent boxes are adjusted before the recomputation, which reads them, and they are
    // adjusted during loading too.
    connect(combo("DBcb_TipAnga"), &fernholt::DBComboBox::Change, this, [this] {
        tipAngaChanged();
        if (loaded_) Recalcul();
    });
    connect(combo("DBcb_TipContr"), &fernholt::DBComboBox::Change, this, [this] {
        tipContrChanged();
        if (loaded_) Recalcul();
    });
    connect(combo("DBcb_Grupa"), &fernholt::DBComboBox::Change, this, [this] {
        if (loaded_) Recalcul();
    });
    for (const char* name : kValidated) box(name)->getTextBox()->installEventFilter(this);
    for (const char* name : {"DBtx_Brut", "DBtx_AlteDed"}) {
        // Whole, non-negative amounts only.
        connect(
            box(name), &fernholt::DBTextBox::KeyPress, this,
            [](int16_t& ascii) {
                // The key code comes by reference, and setting it to 0 discards the key. The
                // direct connection runs this inside the signal, so the sender sees the changed
                // code when the call returns.
                if (ascii == '.' || ascii == '-') ascii = 0;
            },
            Qt::DirectConnection);
    }
}

// Watches the focus of the check boxes and of the typed boxes in kValidated. It adds its own work
// and then passes the event on to the base class, so the controls still get their normal focus
// handling.
bool frmC_CalcBNNB::eventFilter(QObject* watched, QEvent* event) {
    const bool in = event->type() == QEvent::FocusIn, out = event->type() == QEvent::FocusOut;
    if (in || out) {
        // Leaving for another window of the program (a question, the host) is no validation.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Opening a popup, such as a context menu, is not a departure either.
        const bool leaving = out && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
        // A control is validated once when it is left, whatever the notices of its leaving.
        auto validates = [&] {
            // The control is remembered on entry and forgotten at the first real departure, so a
            // second focus-out for the same visit finds no match and does nothing. A departure
            // during a running recomputation is ignored as well, for instance when its error
            // message takes the focus.
            if (in) entered_ = qobject_cast<QWidget*>(watched);
            if (!leaving || entered_ != watched || recomputing_) return false;
            entered_ = nullptr;
            return true;
        };
        for (const char* name : kConditions) {
            fernholt::DBCheckBox* c = check(name);
            if (watched != c->innerBox()) continue;
            // The colour follows each focus change, even one that does not count as a validation.
            c->setBackColor(in ? corvalt::widgets::ole::Highlight : corvalt::widgets::ole::ButtonFace);
            if (validates()) Recalcul();
        }
        for (const char* name : kValidated) {
            fernholt::DBTextBox* b = box(name);
            if (watched == b->getTextBox() && validates()) validateNumber(b);
        }
    }
    return wfForm::eventFilter(watched, event);
}

// The box is tidied before the recomputation so that the clerk sees the number that was really
// used.
void frmC_CalcBNNB::validateNumber(fernholt::DBTextBox* b) {
    b->setText(shown(modGenerals::ValRegional(b->Text())));
    Recalcul();
}

// Codes above 0 get no deductions: the related boxes are cleared and disabled. Going back to code
// 0 enables them again but does not bring back the cleared values.
void frmC_CalcBNNB::tipAngaChanged() {
    const bool deductions = code("DBcb_TipAnga") <= 0;
    if (!deductions) {
        check("ck_CuDeduc")->setValue(0);
        box("DBtx_PersIntr")->setText(QStringLiteral("0"));
        box("DBtx_AlteDed")->setText(QStringLiteral("0"));
        box("DBtx_Ded")->setText(QStringLiteral("0"));
    }
    check("ck_CuDeduc")->setEnabled(deductions);
    box("DBtx_PersIntr")->setEnabled(deductions);
    box("DBtx_AlteDed")->setEnabled(deductions);
}

// One box shows whichever contribution the contract type calls for, so only its caption changes
// here; CalcBrutNet picks the amount by the same codes.
void frmC_CalcBNNB::tipContrChanged() {
    const int16_t tip = code("DBcb_TipContr");
    box("DBtx_CASin")
        ->setCaption(tip == kServicii  ? QStringLiteral("Scutit de CAS :")
                     : tip == kMilitar ? QStringLiteral("Pensie suplimentara :")
                                       : QStringLiteral("CAS individual :"));
}

// The single entry for recomputing. The flag stops a nested call when writing a box or showing a
// message raises another event, and it is cleared after a reported error too, so that the next
// change can try again. After such an error the boxes written before it hold new values and the
// later ones still hold the old.
void frmC_CalcBNNB::Recalcul() {
    if (recomputing_) return;
    recomputing_ = true;
    try {
        if (tipClc_ != 0)
            CalcNetBrut();
        else
            CalcBrutNet();
        // Comes last because it starts from the gross box, which the net to gross step has only
        // just filled.
        CalcAngajator();
    } catch (const corvalt::Error& e) {
        // A rate the month lacks: the clerk is told, the window stays open.
        Host().logError(QStringLiteral("frm_CalcBNNB::Recalcul"), e.numberAndDescription());
        Host().messageBox(QStringLiteral("frm_CalcBNNB::Recalcul") + QStringLiteral("\r\n\r\n") +
                              e.numberAndDescription(),
                          QStringLiteral("Corvalt"), 16);
    }
    recomputing_ = false;
}

// Goes from the gross to the net in steps: contributions, net income, deductions, taxable base,
// tax. Later steps read some boxes that earlier ones wrote, so the order matters.
void frmC_CalcBNNB::CalcBrutNet() {
    const Currency g = Currency::fromDouble(number("DBtx_Brut"));
    const int16_t tipContr = code("DBcb_TipContr"), tipAnga = code("DBcb_TipAnga");
    // A ticked exemption leaves the amount at zero without asking for the month's rate.
    const Currency som = ticked("ck_ScutSom(0)") ? Currency() : myModSF::kCiSom(MonthParams::Current(), g);
    write("DBtx_SomAjat", som.toDouble());
    Currency cas;
    // kMilitar replaces the usual contribution by another one in the same box; kServicii matches
    // neither branch and stays at zero.
    if (tipContr == kMilitar)
        cas = myModSF::kCiPenSupl(MonthParams::Current(), g);
    else if (tipContr != kServicii)
        cas = myModSF::kCiCAS(MonthParams::Current(), g, 0);
    write("DBtx_CASin", cas.toDouble());
    Currency ass;
    // With ck_AsSLaSalMin ticked the contribution is figured on the month's GCf_SalMin, whatever
    // the gross is.
    if (!ticked("ck_ScutAsS(0)"))
        ass = myModSF::kCiAsS(MonthParams::Current(),
                              ticked("ck_AsSLaSalMin") ? MonthRate(GCf_SalMin).toCurrency() : g);
    write("DBtx_AsSAjat", ass.toDouble());
    const double gross = g.toDouble(), contributions = (som + cas + ass).toDouble();
    // This income is the ceiling for the deductions below. It stops at zero, so large expenses
    // cannot make a deduction negative.
    const double venitNet = std::max(0.0, gross - contributions - number("DBtx_CheltProf"));
    write("DBtx_VenitNet", venitNet);

    // Without deductions both boxes are set to zero, including the other deductions the clerk may
    // have typed.
    if (!ticked("ck_CuDeduc")) {
        write("DBtx_Ded", 0);
        write("DBtx_AlteDed", 0);
    } else {
        const int16_t persIntr = int16_t(number("DBtx_PersIntr"));
        // Only employment type 0 has a maximum looked up; the other types pass zero.
        const Currency max = tipAnga == 0 ? myModSF::GetDedMax(MonthParams::Current(), persIntr) : Currency();
        Currency vbls = g;
        double ded =
            myModSF::kDedPersBazaCuv(MonthParams::Current(), persIntr, max, vbls, Currency(), Currency(), 0)
                .toDouble();
        // The personal deduction takes its share of the income first and the other deductions get
        // what is left. With an income of 300, a deduction of 250 and 100 of others, the others
        // are cut to 50; with a deduction of 400 it is cut to 300 and the others to 0.
        if (venitNet < ded) ded = venitNet;
        write("DBtx_Ded", ded);
        if (venitNet < ded + number("DBtx_AlteDed")) write("DBtx_AlteDed", venitNet - ded);
    }

    // Starts from the value already in the box, which a type code other than 0, 1 or 2 keeps.
    double venitBC = number("DBtx_VenitBC");
    switch (tipAnga) {
    case 0:
        // Type 0 takes off the contributions and both deductions, as capped and written above.
        // Type 1 takes off the contributions only, and type 2 only the health contribution.
        venitBC = gross - contributions - number("DBtx_Ded") - number("DBtx_AlteDed");
        break;
    case 1:
        venitBC = gross - contributions;
        break;
    case 2:
        venitBC = gross - ass.toDouble();
        break;
    default:
        break;
    }
    // Deductions and contributions can use up the gross but never push the taxable base below
    // zero.
    write("DBtx_VenitBC", std::max(0.0, venitBC));

    Currency tax;
    // An exemption clears the base as well as the tax, so the window does not show a taxable
    // amount beside a zero tax.
    if (ticked("ck_ScutImp(0)")) {
        write("DBtx_VenitBC", 0);
    } else {
        Currency base = Currency::fromDouble(number("DBtx_VenitBC"));
        tax = myModSF::kImpozit(MonthParams::Current(), base, 0);
    }
    write("DBtx_Impo", tax.toDouble());
    // In the net to gross direction this overwrites the typed net with the one the found gross
    // really yields.
    write("DBtx_Net", (g - som - cas - ass - tax).toDouble());
}

// Hands the same conditions that CalcBrutNet reads to the search for a gross, writes the result,
// and then runs CalcBrutNet to fill in the steps between. A condition added to one of the two must
// be added to the other, or the net shown will not fit the net asked for.
void frmC_CalcBNNB::CalcNetBrut() {
    const Currency gross = mod_CalcBNNB::kBrutDinNet(
        MonthParams::Current(), Currency::fromDouble(number("DBtx_Net")), int16_t(ticked("ck_ScutSom(0)")),
        int16_t(ticked("ck_ScutAsS(0)")), int16_t(ticked("ck_AsSLaSalMin")), code("DBcb_TipAnga"),
        code("DBcb_TipContr"), int16_t(ticked("ck_ScutImp(0)")), int16_t(ticked("ck_CuDeduc")),
        int16_t(number("DBtx_PersIntr")), Currency::fromDouble(number("DBtx_AlteDed")));
    write("DBtx_Brut", gross.toDouble());
    CalcBrutNet();
}

// Each amount is a percentage of the gross alone, independent of the employee's part. The
// exemptions come from the employer's check boxes, those with index 1, and from the contract type.
void frmC_CalcBNNB::CalcAngajator() {
    const double g = number("DBtx_Brut");
    const int16_t tipContr = code("DBcb_TipContr");
    // Both contract types skip the employer's pension contribution and the work accident one.
    const bool noPension = tipContr == kServicii || tipContr == kMilitar;
    const Value zero(int16_t(0));
    // The guarantee fund tick matters twice: it selects the unemployment rate here and switches on
    // the fund's own amount below.
    write("DBtx_SomAtor", ticked("ck_ScutSom(1)") ? 0 : percentOf(g, GetProcSom(int16_t(ticked("ck_CuFdGarS")))));
    write("DBtx_CASAtor", noPension ? 0 : percentOf(g, GetProcCASAngajator(code("DBcb_Grupa"))));
    write("DBtx_AsSAtor", ticked("ck_ScutAsS(1)") ? 0 : percentOf(g, GCf_Cu_AsS));
    write("DBtx_ITMAtor", percentOf(g, GCf_Cu_ITM));
    write("DBtx_FAAMBP", noPension ? 0 : percentOf(g, GCf_C_CASamBp));
    write("DBtx_FuSan", ticked("ck_ScutAsS(1)") ? 0 : percentOf(g, GCf_pFUSan));
    write("DBtx_FdGarS", ticked("ck_CuFdGarS") ? percentOf(g, GCf_pFGarS) : 0);
    // The total starts from the gross, so it is the whole cost to the employer: a gross of 1000
    // with 250 of charges gives 1250. The charges are read back from their boxes, so the total
    // agrees with the figures shown.
    double total = g;
    for (const char* name :
         {"DBtx_SomAtor", "DBtx_CASAtor", "DBtx_AsSAtor", "DBtx_ITMAtor", "DBtx_FAAMBP", "DBtx_FuSan", "DBtx_FdGarS"})
        total += number(name);
    write("DBtx_TotAtor", total);
}

// The name is read before the base class handles the action. After a cancel the window is not
// brought to the front again; after any other action it is.
void frmC_CalcBNNB::Actions_OnExecute(wfAction* action) {
    const bool cancel = action->Name() == QLatin1String("actCancel");
    wfForm::Actions_OnExecute(action);
    if (!cancel) bxActivateWindow(this);
}

}  // namespace corvalt::pay

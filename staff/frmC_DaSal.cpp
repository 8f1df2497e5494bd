// The salary data window: the opening, the action sets, the display of the shown
// employee, the enabling and colouring by mode, the full nomenclature lists, the
// selection and editing, the companion windows and the keys.
#include "staff/frmC_DaSal.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <cmath>

#include "codes/frmC_RezAng.h"
#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "platform/widgets/OleColor.h"
#include "pluginsdk/IRuleControls.h"
#include "platform/host/HalmereMessageBox.h"
#include "shell/DBUtils.h"
#include "shell/OthersUtils.h"
#include "shell/Globals.h"
#include "shell/Session.h"
#include "shell/WindowControls.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"
#include "staff/PersonValues.h"
#include "staff/frmC_DaSalCommon.h"
#include "staff/frmC_PersIn.h"

namespace corvalt::staff {

using corvalt::Value;
using namespace dasal;

namespace {

// True when the set exists and stands on a row; the pointer is tested first, so the result of a
// lookup that gave null can be passed in directly.
bool hasRow(const std::shared_ptr<stravon::DBRecordset>& rs) {
    return rs && !rs->Eof();
}

// Returns the slot itself by reference, so that SetPluginLoader can write it and pluginLoader can
// read the same pointer. It is null until a loader is set.
PluginLoader*& loaderSlot() {
    static PluginLoader* loader = nullptr;
    return loader;
}

}  // namespace

// Keeps the bare pointer and takes no ownership, so the loader has to stay alive for as long as a
// window may ask for it.
void frmC_DaSal::SetPluginLoader(PluginLoader* loader) {
    loaderSlot() = loader;
}

PluginLoader* dasal::pluginLoader() {
    return loaderSlot();
}

// One hook for all the windows of this class. While it is empty ShowFormPersIn opens frmC_PersIn
// itself; once set, it is called instead with the window and the employee number.
std::function<void(frmC_DaSal*, int32_t)>& frmC_DaSal::OpenPersIn() {
    static std::function<void(frmC_DaSal*, int32_t)> open;
    return open;
}

// The hook that replaces PickEmployee in RezDaSal. It gets the typed text and returns the chosen
// number; a null or empty value means that nothing was chosen.
std::function<Value(frmC_DaSal*, const QString&)>& frmC_DaSal::OpenPicker() {
    static std::function<Value(frmC_DaSal*, const QString&)> open;
    return open;
}

// A mode other than Shown and Editing, such as None, gets the pale yellow, so a window without an
// employee looks different from one that shows or edits him.
QColor frmC_DaSal::ModeColor(int mode) {
    if (mode == Shown) return QColor(235, 235, 235);
    if (mode == Editing) return QColor(255, 225, 205);
    return QColor(255, 255, 204);
}

// C++ initialises members in the order of their declaration, not of this list. layout_ must be
// declared before boxes_, because boxes_ is built from a call on it, and the helpers that take
// boxes_ must follow in turn.
frmC_DaSal::frmC_DaSal(QWidget* parent)
    : wfForm(parent),
      layout_(this, {[this](const QString& name) {
                         // The three callbacks are dropped while busy_ is set. Without that,
                         // values which the window itself writes into its controls would run the
                         // rules as if the user had typed them.
                         if (!busy_) validate(name);
                     },
                     [this](const QString& name) {
                         if (!busy_) clicked(name);
                     },
                     [this] {
                         if (!busy_) marcaChanged();
                     }}),
      boxes_(this, layout_.controls()),
      rules_(this, boxes_, layout_, records_.rcsCorvalt, busy_),
      load_(boxes_, records_),
      save_(boxes_, rules_, records_, plugin_, busy_) {
    setObjectName(QStringLiteral("frmC_DaSal"));
    // The builders and the element functions read the window's one instance.
    modApp::RegisterInstance(objectName(), this);
    setWindowTitle(QStringLiteral(" Date de salarizare"));
    // Holds the callbacks back while the controls are being created; no employee is loaded before
    // Init.
    busy_ = true;
    layout_.build();
    busy_ = false;
}

// The child widgets are destroyed by the base class, after the members of this class are gone.
// Cutting their signals here keeps a late one from reaching members that no longer exist.
frmC_DaSal::~frmC_DaSal() {
    busy_ = true;
    for (QWidget* w : layout_.controls()) w->disconnect(this);
    // Clears the registration only when it still points to this window, so that another instance
    // registered in the meantime is left in place.
    if (modApp::WindowInstance(objectName()) == this) modApp::RegisterInstance(objectName(), nullptr);
    Host().logDebug(QStringLiteral("frmC_DaSal::Form_Terminate"));
}

QStringList frmC_DaSal::Frames() const {
    return layout_.Frames(plugin_.plugin() ? plugin_.plugin()->widget() : nullptr);
}

QStringList frmC_DaSal::FrameControls(const QString& frame) const {
    return layout_.FrameControls(frame);
}

// ---- opening ----

bool frmC_DaSal::Init() {
    // The opening runs once; a later call returns true and leaves the shown employee alone.
    if (opened_) return true;
    opened_ = true;
    busy_ = true;
    mode_ = None;
    // InitDaSal
    setCombo(this, QStringLiteral("DBcb_TipAng"), QStringLiteral("0-de baza (FF1);1-secundar (FF2);2-sec. cumul (FF2)"), 0);
    setCombo(this, QStringLiteral("DBcb_Retea"), GCf_Retea, firstDigit(GCf_Retea));
    setCombo(this, QStringLiteral("DBcb_TipContr"), GCf_TipContr, firstDigit(GCf_TipContr));
    // Kept in a member because EnableDaSal asks for it again at each switch of mode.
    ord1024_ = objectCount(QStringLiteral("Ordin1024Din2017"));
    if (ord1024_ != 0) setCombo(this, QStringLiteral("DBcb_TipAsigD112"), GCf_TipAsigD112_AB, firstDigit(GCf_TipContr));
    layout_.showControl(QStringLiteral("DBcb_TipAsigD112"), ord1024_ != 0);
    setCombo(this, QStringLiteral("DBcb_CuRealiz"), QStringLiteral("0-Nu;1-Lc;2-Lu"), 0);
    // Counts months as year * 12 + month, so that periods of different years compare directly.
    // December 2017 gives 2017 * 12 + 12 = 24216, so the box can appear from January 2018 (24217)
    // on, and then only with GCf_OUG79 equal to 1.
    const int32_t period = int32_t(GCf_A_s) * 12 + GCf_L_s;
    layout_.showControl(QStringLiteral("DBck_CuCAsM"), period > 24216 && GCf_OUG79 == 1);
    boxes_.setText(QStringLiteral("DBtx_Marca"), QString());
    layout_.lunAn()->setText(QLatin1Char(' ') + modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")) +
                      QLatin1Char(' ') + (InArh ? QStringLiteral("(A) ") : QStringLiteral(" ")));
    layout_.lunAn()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setWindowTitle(QStringLiteral(" Date de salarizare - ") + person::trimmedText(GCf_DenUnit));
    browseSet();
    layout_.configure(boxes_);
    // The one failing way out of the opening. busy_ has to be cleared here too, or the callbacks
    // would stay switched off.
    if (!plugin_.load(this, this, layout_.right(), layout_.controls().value(QStringLiteral("DBtx_DedTot")))) {
        busy_ = false;
        return false;
    }
    // The window starts empty: the controls are cleared, coloured for mode None and closed, while
    // busy_ still holds the callbacks back.
    RefreshValues(0);
    PaintDaSal();
    EnableDaSal(false);
    busy_ = false;
    FinishLoad();
    TellHostActive();
    // A window opened for one employee selects him and goes straight to editing. This has to come
    // after busy_ is cleared, since DBtx_Marca_Validate returns at once while it is set. If he is
    // refused or can't be loaded, mode_ does not become Shown and editing is not entered.
    if (strictMarca_ != 0) {
        boxes_.setText(QStringLiteral("DBtx_Marca"), QString::number(strictMarca_));
        DBtx_Marca_Validate();
        if (mode_ == Shown) ModDaSal();
    }
    return true;
}

// Rebuilds the action set used outside editing. It reads mode_ to decide what is visible, so it
// must be called after the mode has changed. DisableEvents is held during the rebuild, and show()
// then presents the finished set.
void frmC_DaSal::browseSet() {
    wfActions* acts = Actions();
    acts->DisableEvents = true;
    acts->Clear();
    // Writing needs both the access right and InArh off; the same condition is used in editSet and
    // RefreshValues, and the three should stay alike.
    const bool write = wfZorvexInterface::HasAccess(QStringLiteral("idDaSal"), 4) && !InArh;
    acts->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    acts->Append(QStringLiteral("actPersIn"), 115, QStringLiteral("Pers. int."), false, true, mode_ == Shown);
    acts->Append(QStringLiteral("actRezDaSal"), 118, QStringLiteral("Rezumat"), false, true, true);
    acts->Append(QStringLiteral("actCancel"), 121, QStringLiteral("Iesire"), false, true, true);
    acts->Append(QStringLiteral("actDelDaSal"), 116, QStringLiteral("Sterg"), false, write, mode_ == Shown && write);
    acts->Append(QStringLiteral("actModDaSal"), 117, QStringLiteral("Modific"), false, write, mode_ == Shown && write);
    acts->DisableEvents = false;
    acts->show();
}

// Replaces the whole set, so while editing the actions offer help, save and give up, but no
// closing, selection, removal or dependants. RefreshValues relies on this when it looks for
// actPersIn before touching the others.
void frmC_DaSal::editSet() {
    wfActions* acts = Actions();
    acts->DisableEvents = true;
    acts->Clear();
    const bool write = wfZorvexInterface::HasAccess(QStringLiteral("idDaSal"), 4) && !InArh;
    acts->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    acts->Append(QStringLiteral("actValid"), 120, QStringLiteral("Validez"), false, write, true);
    acts->Append(QStringLiteral("actRenunt"), 121, QStringLiteral("Renunt"), false, true, true);
    acts->DisableEvents = false;
    acts->show();
}

// Dispatches by the name given in browseSet and editSet, so a renamed action must be renamed here
// as well. The three that lead to changed data test Enabled() again before they run.
void frmC_DaSal::Actions_OnExecute(wfAction* action) {
    const QString name = action->Name();
    if (name == QLatin1String("actHelp")) {
        wfForm::Actions_OnExecute(action);
    } else if (name == QLatin1String("actCancel")) {
        close();
    } else if (name == QLatin1String("actPersIn")) {
        ShowFormPersIn();
    } else if (name == QLatin1String("actRezDaSal")) {
        RezDaSal();
    } else if (name == QLatin1String("actDelDaSal")) {
        if (action->Enabled()) DelDaSal();
    } else if (name == QLatin1String("actModDaSal")) {
        if (action->Enabled()) ModDaSal();
    } else if (name == QLatin1String("actValid")) {
        if (!action->Enabled()) return;
        // Opened for one employee the window closes once he is saved; a save that
        // failed leaves it editing, so that nothing looks saved that is not.
        if (ValDaSal() && strictMarca_ != 0) close();
    } else if (name == QLatin1String("actRenunt")) {
        RenDaSal();
        if (strictMarca_ != 0) close();
    }
}

// While editing, ModDaSal has already placed the focus and the number box is closed, so the focus
// is left where it is.
void frmC_DaSal::OnAfterLoad() {
    if (mode_ == Editing) return;
    boxes_.focusTo(QStringLiteral("DBtx_Marca"));
}

// The base class may refuse the close. The registration is given up only once the event is
// accepted, because a window that stays open must still be found by its name.
void frmC_DaSal::closeEvent(QCloseEvent* event) {
    wfForm::closeEvent(event);
    if (event->isAccepted() && modApp::WindowInstance(objectName()) == this)
        modApp::RegisterInstance(objectName(), nullptr);
}

// ---- display ----

QString frmC_DaSal::GetExtFields() const {
    return DaSalLoad::extFields();
}

// Fills the controls from the records when aHow is above 0, and otherwise clears them to zero or
// empty. The previous state of busy_ is saved and put back, because callers come both with it set
// (Init, DBtx_Marca_Validate) and with it clear (marcaChanged, RenDaSal).
void frmC_DaSal::RefreshValues(int16_t aHow) {
    const bool wasBusy = busy_;
    busy_ = true;
    const bool show = aHow > 0;
    try {
        // C reads the main row and E the extension row; T, K and B write a text box, a check box
        // and a combo, and turn to zero when clearing. Their arguments are evaluated even then, so
        // field() is also called with sets that are null, as after the reset in InitStrictDaSal.
        const auto C = [&](const char* column) { return nz(field(records_.rcsCorvalt, QLatin1String(column))); };
        const auto E = [&](const QString& column) { return nz(field(records_.rcsExtensii, column)); };
        const auto T = [&](const char* box, const Value& v) { boxes_.setText(QLatin1String(box), show ? plainValue(v) : QStringLiteral("0")); };
        const auto K = [&](const char* box, const Value& v) { boxes_.tick(QLatin1String(box), show && num0(v) != 0); };
        const auto B = [&](const char* box, const Value& v) { boxes_.setCode(QLatin1String(box), show ? v : Value(QStringLiteral("0"))); };
        const int edition = person::asInt(GCf_ModCReal);

        boxes_.setText(QStringLiteral("DBtx_NuPre"), show ? field(records_.rcsCorvalt, QStringLiteral("Nume_Pren")).toText() : QString());
        boxes_.setText(QStringLiteral("DBtx_Ind"), show ? person::trimmedText(field(records_.rcsCorvalt, QStringLiteral("Ind"))) : QString());
        // The "|| !show" here and below lets a clearing reach the boxes of settings that are
        // switched off as well, so that no earlier value stays in them.
        if (num0(GCf_CuRealiz) > 0 || !show) {
            if (edition == 255)
                B("DBcb_CuRealiz", show ? E(QStringLiteral("CuReal")) : Value());
            else
                K("DBck_CuRealiz", show ? E(QStringLiteral("CuReal")) : Value());
        }
        B("DBcb_TipAng", C("TipAnga"));
        B("DBcb_TipContr", C("TipContr"));
        B("DBcb_TipAsigD112", C("TipAsigD112"));
        B("cb_ImpozitMod", C("ImpozitMod"));
        B("cb_ImpozitT", C("ImpozitTab"));
        B("cb_MotivScutCASU", C("MotivScutCASU"));
        B("cb_MotivScutImpA", C("MotivScutImpA"));
        B("cb_MotivScutOrd16", C("MotivScutOrd16"));
        B("DBcb_Retea", C("Retea"));
        K("DBck_VIP", C("VIP"));
        // The nomenclature combos get the employee's one row.
        const std::tuple<const char*, const char*, const char*, const char*, bool> lists[] = {
            {"DBcb_LocM", "LocMunca", "Cod_LocM", "Den_LocM", false},
            {"DBcb_Func", "Functii", "Cod_Func", "Den_Func", false},
            {"DBcb_Mese", "Meserii", "Cod_Mese", "Den_mese", true}};
        // For display one row is enough to turn a code into its name; FillLocM, FillFunc and
        // FillMese bring the full lists when editing starts. The trade code comes from rcsPerson,
        // the other two from rcsCorvalt. With InArh on, the table pLocMunca becomes pArhLocMunca.
        // A code without a row adds no item, but it is still passed to setCode.
        for (const auto& [combo, table, id, den, fromPerson] : lists) {
            auto* c = static_cast<fernholt::DBComboBox*>(layout_.controls().value(QLatin1String(combo)));
            c->Clear();
            if (!show) continue;
            const Value v = nz(field(fromPerson ? records_.rcsPerson : records_.rcsCorvalt, QLatin1String(id)));
            auto rs = DBConn->Execute(QStringLiteral("SELECT ") + QLatin1String(id) + QLatin1Char(',') + QLatin1String(den) +
                                      QStringLiteral(" FROM p") + (InArh ? QStringLiteral("Arh") : QString()) +
                                      QLatin1String(table) + QStringLiteral(" WHERE ") + QLatin1String(id) +
                                      QLatin1Char('=') + plainValue(v) + QStringLiteral(" AND Cod_Unit=") +
                                      QString::number(CCod_Unit) + QStringLiteral(" AND Anul=") + QString::number(GCf_A_s) +
                                      QStringLiteral(" AND Luna=") + QString::number(GCf_L_s));
            if (rs && !rs->Eof())
                c->AddItem(Value(plainValue(rs->Fields()->Item(0)->Value())),
                           person::trimmedText(rs->Fields()->Item(1)->Value()));
            boxes_.setCode(QLatin1String(combo), v);
        }
        T("DBtx_OreZi", C("Ore_Zi"));
        T("DBtx_OreNormZi", C("Ore_Normat"));
        boxes_.setText(QStringLiteral("DBtx_Norma"), show ? QString::number(num0(C("Norma")), 'f', 2) : QStringLiteral("0.00"));
        T("DBtx_Grupa", C("Grupa"));
        T("DBtx_Vec", C("A_vec"));
        T("DBtx_VecZile", C("Z_vec"));
        boxes_.setText(QStringLiteral("TxFm_vec"), show ? QString::number(num0(C("L_vec")), 'f', 3) : QStringLiteral("0.000"));
        if (!show) {
            boxes_.setText(QStringLiteral("DBtx_VecB"), QStringLiteral("0"));
            boxes_.setText(QStringLiteral("TxFm_vecB"), QStringLiteral("0.000"));
        }
        T("DBtx_ZConc(0)", C("ZCon_NTot"));
        T("DBtx_ZConc(1)", C("ZCon_CTot"));
        T("DBtx_ZConc(2)", C("ZCon_STot"));
        T("DBtx_ZConc(3)", C("ZCon_RTot"));
        T("DBtx_ZConc(5)", C("ZCon_S2Tot"));
        rules_.totalZConc();
        // A stored -1 means that the employee has no choice of his own and follows the
        // configuration: with ModKConc = -1 and GCf_ParticConc = 2 the combo gets 2, while a
        // stored 1 stays 1. When individual choices are switched off the combo itself gets -1.
        if (num0(GCf_KConcIndiv) > 0) {
            const Value m = E(QStringLiteral("ModKConc"));
            boxes_.setCode(QStringLiteral("DBcb_ModKCO"), !show || num0(m) == -1 ? GCf_ParticConc : m);
        } else {
            boxes_.setCode(QStringLiteral("DBcb_ModKCO"), Value(QStringLiteral("-1")));
        }
        // The table number matters only when there are at least two tables; otherwise the combo
        // gets 0.
        boxes_.setCode(QStringLiteral("DBcb_NrTbCon"), show && num0(GCf_NrTConc) >= 2
                                                    ? nz(field(records_.rcsConcStat, QStringLiteral("CoNrTransa")))
                                                    : Value(QStringLiteral("0")));
        if (num0(GCf_CuAvansPlan) > 0 || !show) {
            if (num0(GCf_CuPrAvans) > 0 || !show) T("DBtx_AvaPlan(0)", E(QStringLiteral("PrAva")));
            T("DBtx_AvaPlan(1)", E(QStringLiteral("AvaPlan")));
        }
        if (GCf_CuTicMasa > 0 || !show) K("DBck_CuTichMasa", C("CuTichMasa"));
        K("DBck_ScutSom(0)", C("ScutSomA"));
        K("DBck_ScutSom(1)", C("ScutSomU"));
        K("DBck_ScutSom(2)", C("ScutSomU_OUG13"));
        K("DBck_ScutCas(0)", C("ScutcaSA"));
        K("DBck_ScutCas(1)", C("ScutcaSU"));
        K("DBck_Pilon2(0)", C("bifapilon2"));
        K("DBck_MC_CiAsS", C("MC_CiAsS"));
        K("DBck_ScutAsS(0)", C("ScutAsSA"));
        K("DBck_ScutAsS(1)", C("ScutAsSU"));
        K("DBck_ScutImp(0)", C("ScutImpA"));
        K("DBck_CuFGarS", C("CuFGarS"));
        K("DBck_CuCAsM", C("CuCAsM"));
        K("DBck_ExceptieOrd42017", C("ExceptieOrd42017"));
        K("DBck_ExceptieOrd162022", C("ExceptieOrd162022"));
        K("DBck_CuDeduceri", C("CuDeduceri"));
        K("DBck_DedDinPIn", C("DedDinPIn"));
        // Read without nz so that a missing coefficient can be told from a stored zero: null shows
        // as 1.00, a stored 0 as 0.00 and 0.5 as 0.50. A cleared window shows 0.00.
        const Value cf = field(records_.rcsCorvalt, QStringLiteral("CfDedC"));
        boxes_.setText(QStringLiteral("TxFm_CfDedC"), !show ? QStringLiteral("0.00")
                                               : cf.isNull() ? QStringLiteral("1.00")
                                                             : QString::number(num0(cf), 'f', 2));
        T("DBtx_NrPrsIntr", C("NrPrsIntr"));
        T("DBtx_DedPersBz", C("DedPersBz"));
        // The one box shows the sum of three columns from two rows: 100 in DedSupli, 50 in
        // AlteDedEf and 25 in PrimaSanDedLCEf give 175.
        const double supli = num0(C("DedSupli")) + num0(E(QStringLiteral("AlteDedEf"))) +
                             num0(E(QStringLiteral("PrimaSanDedLCEf")));
        boxes_.setText(QStringLiteral("DBtx_DedSupli"), show ? plain(supli) : QStringLiteral("0"));
        // Adds up the two boxes written just above, so it must stay after them. With 300 in the
        // first and 175 in the second it shows 475.
        boxes_.setText(QStringLiteral("DBtx_DedTot"),
                show ? plain(boxes_.num(QStringLiteral("DBtx_DedPersBz")) + boxes_.num(QStringLiteral("DBtx_DedSupli"))) : QStringLiteral("0"));
        if (edition == 99 && show) {
            T("DBtx_SalNeg", C("SalNeg"));
            B("DBcb_MkSal", C("MkSal"));
        }
        T("DBtx_Salar", C("Salar"));
        T("DBtx_SalarNet122017", C("SalarNet122017"));
        if (GCf_CuL285 != 0 || !show) T("DBtx_SBz_S", E(QStringLiteral("SalBaza_S")));
        // i is the slot in the configuration and the column number; j is the position on the
        // screen, which advances for active slots only. With slots 0 and 2 active and 1 not,
        // column SalBz2 goes to box 1. EnableDaSal counts the same way, and the two loops must
        // stay in step.
        for (int i = 0, j = 0; i < kSlots; ++i) {
            if (sbz(kActivSBz, i) <= 0) continue;
            if (sbz(kPrSBz, i) > 0) T(el("DBtx_PrSbz", j).toLatin1().constData(), E(QStringLiteral("Pr_SalBz%1").arg(i)));
            T(el("DBtx_SBz", j).toLatin1().constData(), E(QStringLiteral("SalBz%1").arg(i)));
            ++j;
        }
        if (GCf_CuL285 != 0 || !show) {
            // The second box isn't read from a column but worked out as 115 percent of the first:
            // 2000 gives 2000 * 115 / 100 = 2300, which then passes through Rot.
            const Value s1 = E(QStringLiteral("SalBaza_L118"));
            T("DBtx_SBz_118", s1);
            boxes_.setText(QStringLiteral("DBtx_SBz_S2"),
                    show ? plain(modGenerals::Rot(Value(num0(s1) * 115 / 100), 3, Value(int16_t(1)))) : QStringLiteral("0"));
        }
        T("DBtx_SalBaza", C("SalBaza"));
        if ((num0(GCf_CuExcGarda) > 0 && num0(GCf_CuOreGarda) > 0) || !show) {
            boxes_.tick(QStringLiteral("ck_ExcGarda"), show && num0(E(QStringLiteral("ExcGarda"))) != 0);
            T("DBtx_BzGarda", E(QStringLiteral("BazaGarda")));
        }
        // Slots and box positions are counted as for the base salaries above: i selects the
        // columns, j the boxes.
        for (int i = 0, j = 0; i < kSlots; ++i) {
            if (sp(kActivSp, i) <= 0) continue;
            const QString s = QString::number(i);
            K(el("DBck_NeacSp", j).toLatin1().constData(), E(QStringLiteral("Neac_Sp") + s));
            // Clearing empties the three boxes of the position whatever kind the slot has. When
            // showing, the kind decides: a percentage slot fills the percentage and the sum, and
            // also DBtx_SfSp if kSFLSp is set; a slot with kSFLSp alone fills just the sum; a slot
            // with kSFZSp alone fills DBtx_SfSp, from the SFZ_Sp column.
            if (!show) {
                for (const char* a : {"DBtx_PrSp", "DBtx_SfSp", "DBtx_SumSp"}) boxes_.setText(el(a, j), QStringLiteral("0"));
            } else if (sp(kPrSp, i) > 0) {
                boxes_.setText(el("DBtx_PrSp", j), plainValue(E(QStringLiteral("Pr_Sp") + s)));
                if (sp(kSFLSp, i) > 0) boxes_.setText(el("DBtx_SfSp", j), plainValue(E(QStringLiteral("SFL_Sp") + s)));
                boxes_.setText(el("DBtx_SumSp", j), plainValue(E(QStringLiteral("Sum_Sp") + s)));
            } else if (sp(kSFLSp, i) > 0) {
                boxes_.setText(el("DBtx_SumSp", j), plainValue(E(QStringLiteral("Sum_Sp") + s)));
            } else if (sp(kSFZSp, i) > 0) {
                boxes_.setText(el("DBtx_SfSp", j), plainValue(E(QStringLiteral("SFZ_Sp") + s)));
            }
            ++j;
        }
        // Comes after the window's own boxes are filled, because the plug-in can reach some of
        // them through hostBox.
        plugin_.refresh(show ? 1 : 0);
        wfActions* acts = Actions();
        const bool write = !InArh && wfZorvexInterface::HasAccess(QStringLiteral("idDaSal"), 4);
        // The three employee actions are appended together in browseSet and are absent from the
        // set of editSet, so finding the first is enough to know that the other two can be looked
        // up.
        if (acts->Contains(QStringLiteral("actPersIn"))) {
            acts->DisableEvents = true;
            acts->Item(QStringLiteral("actPersIn"))->setVisible(show);
            acts->Item(QStringLiteral("actDelDaSal"))->setVisible(show && write);
            acts->Item(QStringLiteral("actModDaSal"))->setVisible(show && write);
            acts->DisableEvents = false;
            acts->show();
        }
    } catch (const corvalt::Error& e) {
        // The error ends here instead of leaving the method, so busy_ is still restored below and
        // the callbacks come back.
        Host().logError(QStringLiteral("Eroare la afisarea in macheta DaSal - RefreshValues [") +
                            QString::number(e.number()) + QLatin1Char(']'),
                        e.description());
        Host().messageBox(QStringLiteral("Eroare la afisarea in macheta ...") + kBreak + e.numberAndDescription(), kTitle,
                          kStopIcon);
    }
    busy_ = wasBusy;
}

// Opens the controls for editing (true) or closes them (false). The number box goes the opposite
// way, so the employee can't be changed in the middle of an edit. The focus is parked on a helper
// control first, because Qt hands it on to the next widget when the focused one is disabled, which
// would make it wander through the window.
void frmC_DaSal::EnableDaSal(bool aEnabled) {
    layout_.forFocus()->setEnabled(true);
    layout_.forFocus()->setFocus(Qt::OtherFocusReason);
    boxes_.enable(QStringLiteral("DBtx_Marca"), !aEnabled);
    const bool v = aEnabled;
    const auto E = [&](const QString& n, bool on) { boxes_.enable(n, on); };
    // On a vacant post the name and the personal code stay closed even while editing, since there
    // is no person to describe.
    E(QStringLiteral("DBtx_NuPre"), v && !boxes_.vacant());
    E(QStringLiteral("DBtx_Ind"), v && !boxes_.vacant());
    for (const char* n : {"DBcb_TipAng", "DBcb_TipContr", "DBcb_Retea", "cb_ImpozitMod", "cb_MotivScutCASU", "DBck_VIP",
                          "DBcb_LocM", "DBcb_Func", "DBcb_Mese", "DBtx_OreNormZi", "DBtx_OreZi", "DBtx_Grupa", "DBtx_Vec",
                          "DBtx_VecZile", "TxFm_vec", "DBcb_ModKCO", "DBtx_ZConc(1)", "DBtx_ZConc(2)", "DBtx_ZConc(3)",
                          "DBtx_ZConc(5)", "DBck_ScutSom(0)", "DBck_ScutSom(1)", "DBck_ScutSom(2)", "DBck_ScutCas(0)",
                          "DBck_ScutCas(1)", "DBck_Pilon2(0)", "DBck_MC_CiAsS", "DBck_ScutAsS(0)", "DBck_ScutAsS(1)",
                          "DBck_ScutImp(0)", "DBck_CuFGarS", "DBck_ExceptieOrd42017", "DBck_ExceptieOrd162022",
                          "DBtx_SalNeg", "DBcb_MkSal", "DBtx_Salar", "DBtx_SalarNet122017", "DBtx_SBz_S"})
        E(QLatin1String(n), v);
    E(QStringLiteral("DBcb_TipAsigD112"), v && ord1024_ == 1);
    E(QStringLiteral("cb_MotivScutImpA"), v && ord1024_ == 1);
    E(QStringLiteral("cb_MotivScutOrd16"), v && GCf_Ord16Din2022 == 1);
    E(QStringLiteral("cb_ImpozitT"), v && num0(GCf_NrTImpo) > 0);
    const bool byCombo = person::asInt(GCf_ModCReal) == 255;
    // The edition decides whether a combo or a check box carries this value; RefreshValues fills
    // the same one when it shows an employee.
    E(byCombo ? QStringLiteral("DBcb_CuRealiz") : QStringLiteral("DBck_CuRealiz"), v);
    E(QStringLiteral("DBcb_NrTbCon"), v && num0(GCf_NrTConc) > 1);
    E(QStringLiteral("DBtx_ZConc(0)"), v && num0(GCf_NrTConc) == 0);
    E(QStringLiteral("DBtx_AvaPlan(0)"), num0(GCf_CuPrGenAvans) > 0 ? false : v);
    E(QStringLiteral("DBtx_AvaPlan(1)"), num0(GCf_CuPrAvans) > 0 ? false : v);
    // The tick can be changed by hand only under this one setting of GCf_DauTicMasa, and not for a
    // vacant post or a row whose InAct isn't 0.
    E(QStringLiteral("DBck_CuTichMasa"), v && GCf_CuTicMasa > 0 && GCf_DauTicMasa == 255 &&
                                             num0(field(records_.rcsCorvalt, QStringLiteral("InAct"))) == 0 && !boxes_.vacant());
    E(QStringLiteral("DBck_CuCAsM"), v && GCf_OUG79 == 1);
    // Code 0 is the "de baza" entry of the list set in Init. It is read from the combo and not
    // from the row, so the deduction boxes follow the choice now on the screen.
    const bool mainJob = boxes_.code(QStringLiteral("DBcb_TipAng")) == 0;
    E(QStringLiteral("DBck_CuDeduceri"), v && mainJob);
    E(QStringLiteral("DBck_DedDinPIn"), v && mainJob);
    E(QStringLiteral("TxFm_CfDedC"), v && boxes_.ticked(QStringLiteral("DBck_CuDeduceri")));
    // Typing the number of dependants is possible only for a main job with GCf_ModImp above 0, and
    // not while DBck_DedDinPIn is ticked: then the number follows the recorded dependants, which
    // ShowFormPersIn counts again.
    E(QStringLiteral("DBtx_NrPrsIntr"),
      num0(GCf_ModImp) > 0 && mainJob ? (boxes_.ticked(QStringLiteral("DBck_DedDinPIn")) ? false : v) : false);
    // In a percentage slot the percentage box is the one that opens, unless kTranSBz is set for
    // it, and the sum box isn't touched; in other slots the sum itself is typed.
    for (int i = 0, j = 0; i < kSlots; ++i) {
        if (sbz(kActivSBz, i) <= 0) continue;
        if (sbz(kPrSBz, i) > 0)
            E(el("DBtx_PrSbz", j), sbz(kTranSBz, i) > 0 ? false : v);
        else
            E(el("DBtx_SBz", j), v);
        ++j;
    }
    // These two are closed in both modes; the second is calculated from the first.
    E(QStringLiteral("DBtx_SBz_118"), false);
    E(QStringLiteral("DBtx_SBz_S2"), false);
    // The base amount opens only while its check box is ticked, and both are passed over when the
    // check box isn't shown.
    if (boxes_.isShown(QStringLiteral("ck_ExcGarda"))) {
        E(QStringLiteral("ck_ExcGarda"), v);
        E(QStringLiteral("DBtx_BzGarda"), v && boxes_.ticked(QStringLiteral("ck_ExcGarda")));
    }
    for (int i = 0, j = 0; i < kSlots; ++i) {
        if (sp(kActivSp, i) <= 0) continue;
        E(el("DBck_NeacSp", j), v);
        if (sp(kPrSp, i) > 0)
            E(el("DBtx_PrSp", j), sp(kTranSp, i) > 0 ? false : v);
        else
            E(el("DBtx_SumSp", j), v);
        // DBtx_SfSp opens for a slot with kSFZSp, or for a percentage slot that also has kSFLSp.
        // With kSFLSp alone it stays closed and just the sum can be typed.
        E(el("DBtx_SfSp", j), v && (sp(kSFZSp, i) > 0 || (sp(kPrSp, i) > 0 && sp(kSFLSp, i) > 0)));
        ++j;
    }
    if (plugin_.plugin()) plugin_.plugin()->setEnabled(v);
    // Closing the helper takes the focus away from it again, so callers place it with focusTo
    // after this method, once the target box has been opened.
    layout_.forFocus()->setEnabled(false);
}

// Colours the window, its frames and its controls from mode_, so the mode must be set before the
// call. setAutoFillBackground lets the window paint the palette colour itself.
void frmC_DaSal::PaintDaSal() {
    const QColor c = ModeColor(mode_);
    QPalette p = palette();
    p.setColor(QPalette::Window, c);
    setPalette(p);
    setAutoFillBackground(true);
    for (QGroupBox* f : layout_.frames()) {
        QPalette fp = f->palette();
        fp.setColor(QPalette::Window, c);
        f->setPalette(fp);
    }
    QPalette lp = layout_.lunAn()->palette();
    lp.setColor(QPalette::Window, c);
    layout_.lunAn()->setPalette(lp);
    // The bound controls take their colour in OLE form, unlike the palettes above, so it is
    // converted once for the whole loop.
    const auto ole = corvalt::widgets::fromQColor(c);
    for (auto it = layout_.controls().cbegin(); it != layout_.controls().cend(); ++it) {
        // This box keeps its own colour in every mode; controls that are none of the three types
        // below are left as they are too.
        if (it.key() == QLatin1String("DBtx_SalBaza")) continue;
        if (auto* t = qobject_cast<fernholt::DBTextBox*>(it.value()))
            t->setBackColor(ole);
        else if (auto* k = qobject_cast<fernholt::DBCheckBox*>(it.value()))
            k->setBackColor(ole);
        else if (auto* b = qobject_cast<fernholt::DBComboBox*>(it.value()))
            b->setBackColor(ole);
    }
    if (plugin_.plugin()) plugin_.plugin()->setBackColor(ole);
}

// The full list of a nomenclature, kept for the window's later editing sessions,
// positioned on the employee's code.
namespace {
// rs is a member of the window passed by reference: the first call runs the query and later ones
// walk the same rows again. A nomenclature changed in the meantime is therefore not read again by
// this window.
void fillList(frmC_DaSal* w, std::shared_ptr<stravon::DBRecordset>& rs, const QString& combo, const QString& table,
              const QString& id, const QString& den, const Value& current, bool zeroIsFirst) {
    auto* c = w->findChild<fernholt::DBComboBox*>(combo);
    if (!rs)
        rs = DBConn->Execute(QStringLiteral("SELECT ") + id + QLatin1Char(',') + den + QStringLiteral(" FROM p") + table +
                             QStringLiteral(" WHERE Cod_Unit=") + QString::number(CCod_Unit) + QStringLiteral(" AND Anul=") +
                             QString::number(GCf_A_s) + QStringLiteral(" AND Luna=") + QString::number(GCf_L_s) +
                             QStringLiteral(" ORDER BY ") + den);
    // Removes the single row that RefreshValues put there for display, which would otherwise
    // appear twice.
    c->Clear();
    QString first;
    bool found = false;
    const QString wanted = plainValue(current);
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
        const QString code = plainValue(rs->Fields()->Item(0)->Value());
        // A null string marks that no row has been seen yet; it also tells below that the list is
        // empty, in which case nothing is selected.
        if (first.isNull()) first = code;
        if (code == wanted) found = true;
        c->AddItem(Value(code), person::trimmedText(rs->Fields()->Item(1)->Value()));
    }
    if (!rs->IsEmpty()) rs->MoveFirst();
    // Falls back to the first row by name when the employee's code isn't in the list. With
    // zeroIsFirst a code of 0 does the same even if the list has a row for it; without it, a 0
    // that is found stays selected.
    const bool useFirst = !found || (zeroIsFirst && leadingNumber(wanted) == 0);
    if (!first.isNull()) c->setID(Value(useFirst ? first : wanted));
}
}  // namespace

void frmC_DaSal::FillLocM() {
    fillList(this, rcsLocM_, QStringLiteral("DBcb_LocM"), QStringLiteral("LocMunca"), QStringLiteral("Cod_LocM"),
             QStringLiteral("Den_LocM"), nz(field(records_.rcsCorvalt, QStringLiteral("Cod_LocM"))), true);
}

void frmC_DaSal::FillFunc() {
    fillList(this, rcsFunc_, QStringLiteral("DBcb_Func"), QStringLiteral("Functii"), QStringLiteral("Cod_Func"),
             QStringLiteral("Den_Func"), nz(field(records_.rcsCorvalt, QStringLiteral("Cod_Func"))), true);
}

// Differs from the two above in its source, rcsPerson, and in keeping a code 0 that is in the
// list.
void frmC_DaSal::FillMese() {
    fillList(this, rcsMese_, QStringLiteral("DBcb_Mese"), QStringLiteral("Meserii"), QStringLiteral("Cod_Mese"),
             QStringLiteral("Den_Mese"), nz(field(records_.rcsPerson, QStringLiteral("Cod_Mese"))), false);
}

// ---- selection and editing ----

// A change of the number: nothing of another employee stays shown.
void frmC_DaSal::marcaChanged() {
    // Typing "125" changes the box three times, but only the first change finds an employee to
    // clear; the others end here. Mode None is also what lets eventFilter load the new number when
    // the box is left.
    if (mode_ == None) return;
    mode_ = None;
    wfZorvexInterface::SetTextLCD(QString());
    RefreshValues(0);
    PaintDaSal();
}

// The path from a typed number to a shown employee: the text is checked, InitStrictDaSal makes
// sure of the month's rows, the access limits are tested, and only then are the records opened and
// displayed. A number that fails a step ends the method without reaching mode Shown.
void frmC_DaSal::DBtx_Marca_Validate() {
    if (busy_) return;
    busy_ = true;
    // Clears busy_ on whichever return is taken, and on an exception too. Setting it to false is
    // enough, since the test above has shown that it was false on entry.
    struct Done {
        frmC_DaSal* w;
        ~Done() { w->busy_ = false; }
    } done{this};
    wfZorvexInterface::SetTextLCD(QStringLiteral("Asteptati... Se aduc datele"));
    const QString typed = boxes_.text(QStringLiteral("DBtx_Marca")).trimmed();
    bool ok = false;
    const double n = typed.toDouble(&ok);
    // Accepts whole numbers from 1 to 2147483647; "abc", "0", "-3" and "12.5" empty the box. The
    // upper limit has to be tested before the cast, because converting a double that doesn't fit
    // into int32_t is undefined. "1e3" passes and is rewritten below as 1000.
    if (!ok || n <= 0 || n != std::trunc(n) || n > 2147483647.0) {
        boxes_.setText(QStringLiteral("DBtx_Marca"), QString());
        return;
    }
    const int32_t m = int32_t(n);
    boxes_.setText(QStringLiteral("DBtx_Marca"), QString::number(m));
    busy_ = false;
    if (!InitStrictDaSal(0)) return;
    // Set again for the rest of the method, so that emptying the number box after a refusal does
    // not come back through marcaChanged.
    busy_ = true;
    const QString refused = QStringLiteral("Nu aveti acces la marca %1...").arg(m) + kBreak;
    // Both limits are tested before load_.open, so the data of a refused employee does not reach
    // the controls. The lookup for the employee is made only if the limit is switched on and the
    // user has no exemption.
    if (GCf_AccLimVIP >= 1 && !AccesVIP && OthersUtils::GetVIP(m) >= 1) {
        Host().messageBox(refused + QStringLiteral("Marca %1 este VIP.").arg(m), kTitle, kInfoIcon);
        boxes_.setText(QStringLiteral("DBtx_Marca"), QString());
        return;
    }
    if (GCf_AccLimLM >= 1 && !AccesLM && !OthersUtils::GetAccLMMarca(m)) {
        Host().messageBox(refused + QStringLiteral("Marca %1 este la un LM la care nu aveti drepturi.").arg(m), kTitle,
                          kInfoIcon);
        boxes_.setText(QStringLiteral("DBtx_Marca"), QString());
        return;
    }
    if (load_.open(m)) {
        // A stored meal-ticket flag that no longer follows the rule is brought in line.
        try {
            // Runs on the opened records before they are displayed, so a corrected flag is the one
            // shown. A failure is logged and the employee is shown all the same.
            rules_.UpdTichMasa();
        } catch (const corvalt::Error& e) {
            Host().logError(QStringLiteral("frmC_DaSal::UpdTichMasa"), e.numberAndDescription());
        }
        load_.remember(m);
        // The mode comes first because PaintDaSal takes the colour from it and browseSet the
        // visible actions.
        mode_ = Shown;
        RefreshValues(1);
        PaintDaSal();
        browseSet();
    }
    if (auto* t = findChild<fernholt::DBTextBox*>(QStringLiteral("DBtx_Marca"))) {
        // Selects the whole number, so that the next one typed replaces it.
        t->setSelStart(0);
        t->setSelLength(int32_t(t->Text().size()));
    }
    wfZorvexInterface::SetTextLCD(QStringLiteral("Date aduse"));
}

// With a number it ties the window to that employee, after which a successful save closes it. With
// 0 it works on the number already in the box, as DBtx_Marca_Validate needs. True means that the
// employee has his rows for the month.
bool frmC_DaSal::InitStrictDaSal(int32_t aMarca) {
    if (aMarca != 0) {
        strictMarca_ = aMarca;
        boxes_.setText(QStringLiteral("DBtx_Marca"), QString::number(aMarca));
        // The first use of a window not opened yet runs its opening, which selects
        // the employee and enters editing.
        if (!opened_) {
            // Init goes through DBtx_Marca_Validate, which calls this method again with 0, so the
            // nesting stops after one level. Having reached editing is what counts as success
            // here.
            SetIDMeniu(Value(), QStringLiteral("idDaSal"), QString(), 0, 0);
            if (!Init()) return false;
            return mode_ == Editing;
        }
    }
    const int32_t m = boxes_.marcaNumber();
    if (hasRow(modGenerals::GetRcsMarcaCorvalt(GCf_A_s, GCf_L_s, m))) return true;
    // Rows may be missing simply because the working month has moved on. They are created only if
    // the configuration still names this month, counted as year * 12 + month (March 2022 is 2022 *
    // 12 + 3 = 24267), and InArh is off.
    if (modGenerals::GetAnXLnCFG(CCod_Unit) != int32_t(GCf_A_s) * 12 + GCf_L_s || InArh) {
        Host().messageBox(QStringLiteral("S-a schimbat luna de lucru ...") + kBreak +
                              QStringLiteral("Trebuie sa iesiti din program si sa reintrati."),
                          kTitle, kInfoIcon);
        return false;
    }
    // Ready and Refused answer the caller directly; a number without personal data goes on to the
    // clearing and the message below.
    switch (load_.ensureMonthRows(m, strictMarca_ == 0)) {
        case DaSalLoad::MonthRows::Ready: return true;
        case DaSalLoad::MonthRows::Refused: return false;
        case DaSalLoad::MonthRows::NotInPerson: break;
    }
    // The old records are dropped before the clearing, so that later reads of records_ do not meet
    // the previous employee.
    records_.rcsCorvalt.reset();
    records_.rcsExtensii.reset();
    RefreshValues(0);
    wfZorvexInterface::SetTextLCD(QString());
    Host().messageBox(QStringLiteral("Marca : %1 nu este in date personale ...").arg(m), kTitle, kInfoIcon);
    for (const char* a : {"actModDaSal", "actDelDaSal"})
        if (Actions()->Contains(QLatin1String(a))) Actions()->Item(QLatin1String(a))->setVisible(false);
    return false;
}

// Starts editing, and only from a shown employee. busy_ covers the filling of the lists and the
// move of the focus, which would otherwise run the rules on values that nobody has changed.
void frmC_DaSal::ModDaSal() {
    if (mode_ != Shown) return;
    mode_ = Editing;
    busy_ = true;
    PaintDaSal();
    try {
        FillLocM();
        FillFunc();
        FillMese();
    } catch (const corvalt::Error& e) {
        // A list that can't be read is logged and editing goes on, with the combos as far as they
        // were filled.
        Host().logError(QStringLiteral("frmC_DaSal::ModDaSal"), e.numberAndDescription());
    }
    EnableDaSal(true);
    editSet();
    busy_ = false;
    // Placed last, because a closed box can't take the focus. On a vacant post the name box stays
    // closed, so the first choice is the employment type.
    boxes_.focusTo(boxes_.vacant() ? QStringLiteral("DBcb_TipAng") : QStringLiteral("DBtx_NuPre"));
}

// The question defaults to No, and an answer other than Yes leaves the editing as it was.
void frmC_DaSal::RenDaSal() {
    const int answer = Host().messageBox(QStringLiteral("Doriti sa renuntati la modificari ?"), kTitle, kYesNoDefaultNo);
    if (answer != corvalt::host::IDYES) return;
    // Leaves Editing before EnableDaSal moves the focus, so that the box being left isn't
    // validated as an edit. RefreshValues then overwrites what was typed with the values in
    // records_.
    mode_ = Shown;
    RefreshValues(1);
    EnableDaSal(false);
    PaintDaSal();
    boxes_.focusTo(QStringLiteral("DBtx_Marca"));
    browseSet();
}

// ---- the live rules ----

void frmC_DaSal::validate(const QString& name) {
    // Outside editing only DBcb_TipContr is passed on to the rules; clicked has no such exception.
    if (mode_ != Editing && name != QLatin1String("DBcb_TipContr")) return;
    rules_.validate(name);
}

void frmC_DaSal::clicked(const QString& name) {
    if (mode_ != Editing) return;
    rules_.clicked(name);
}

// This and the following forwards run one calculation directly. Unlike validate and clicked they
// do not look at mode_, so the caller has to know that an employee is loaded.
void frmC_DaSal::CalcSalBz() {
    rules_.CalcSalBz();
}
void frmC_DaSal::CalcSpor() {
    rules_.CalcSpor();
}
void frmC_DaSal::CalcSalBaza_L118() {
    rules_.CalcSalBaza_L118();
}
void frmC_DaSal::CalcTichMasa(bool aFromScreen) {
    rules_.CalcTichMasa(aFromScreen);
}
void frmC_DaSal::UpdTichMasa() {
    rules_.UpdTichMasa();
}
void frmC_DaSal::CalcDeduceri() {
    rules_.CalcDeduceri();
}

// ---- companion windows ----

void frmC_DaSal::ShowFormPersIn() {
    wfZorvexInterface::SetTextLCD(
        QStringLiteral("Asteptati... Se incarca macheta datelor referitoare la persoanele in intretinere"));
    Host().logDebug(QStringLiteral("Apel PersIn - ShowFormPersIn::FrmC_DaSal"));
    const int32_t m = boxes_.marcaNumber();
    try {
        // Both ways are expected to return only when the dependants have been dealt with, because
        // the recount below follows at once.
        if (OpenPersIn()) {
            OpenPersIn()(this, m);
        } else {
            // Created without a parent, so it is deleted here after the modal run. If Init
            // refuses, it is deleted without having been shown.
            auto* w = new frmC_PersIn;
            if (w->Init(this, m)) w->ShowModal(this);
            delete w;
        }
        // If the deductions follow the recorded dependants, they are counted again after the
        // visit. The count is read from the same row before and after, and the box is written only
        // if it differs: going from 1 to 2 writes 2, while an unchanged count leaves the box
        // alone.
        if (records_.rcsCorvalt && !records_.rcsCorvalt->Eof() && num0(field(records_.rcsCorvalt, QStringLiteral("DedDinPIn"))) > 0) {
            const int before = int(num0(field(records_.rcsCorvalt, QStringLiteral("NrPrsIntr"))));
            load_.recountDependants();
            const int after = int(num0(field(records_.rcsCorvalt, QStringLiteral("NrPrsIntr"))));
            if (after != before) boxes_.setNum(QStringLiteral("DBtx_NrPrsIntr"), after);
        }
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("[%1]").arg(e.number()) + e.description(),
                        QStringLiteral("frm DaSal::ShowFormPersIn"));
    }
    boxes_.focusTo(QStringLiteral("DBtx_Marca"));
}

// The picker is shown only if its preparation succeeds. RetCod is returned in either case, so the
// caller has to test it for null and empty, as RezDaSal does.
Value dasal::PickEmployee(QWidget* owner, const QString& typed) {
    codes::frmC_RezAng picker;
    if (picker.RezInit(owner, QStringLiteral("Marca"), Value(typed))) picker.ShowModal(owner);
    return picker.RetCod;
}

void frmC_DaSal::RezDaSal() {
    const QString typed = boxes_.text(QStringLiteral("DBtx_Marca"));
    const Value chosen = OpenPicker() ? OpenPicker()(this, typed) : PickEmployee(this, typed);
    // Giving up the selection leaves the current employee shown; a chosen number goes through the
    // same checks as a typed one.
    if (!chosen.isNull() && !chosen.isEmpty()) {
        boxes_.setText(QStringLiteral("DBtx_Marca"), plainValue(chosen));
        DBtx_Marca_Validate();
    }
    // Brings the window back to the front after the selection window has been closed.
    raise();
    activateWindow();
}

// ---- saving and removing ----

bool frmC_DaSal::ValDaSal() {
    // A value still being typed is validated and taken first.
    if (QWidget* f = QApplication::focusWidget(); f && f->window() == this) {
        // Starting the save from the keyboard need not move the focus, so no focus-out has
        // validated the current box yet. The property holds the control's name on the widget that
        // has the focus; a widget without it is passed over.
        const QString name = f->property("corvaltControl").toString();
        if (!name.isEmpty()) validate(name);
    }
    const DaSalSave::Result saved = save_.save();
    // A failed save returns before the mode changes, so the boxes stay open with what was typed
    // and the caller doesn't close the window.
    if (saved == DaSalSave::Result::Failed) return false;
    // As when giving up, the mode changes before EnableDaSal moves the focus, so the box being
    // left isn't validated once more after the save.
    mode_ = Shown;
    PaintDaSal();
    EnableDaSal(false);
    // Brings the saved values into the records in memory, so that a later edit which is given up
    // goes back to them and not to the values from before the save.
    UpdRcsDaSal();
    boxes_.focusTo(QStringLiteral("DBtx_Marca"));
    browseSet();
    // What stayed as the rows held it is shown as they hold it.
    if (saved == DaSalSave::Result::SavedKept) DBtx_Marca_Validate();
    return true;
}

QString frmC_DaSal::missingRateHours(double oreZi) {
    return DaSalSave::missingRateHours(oreZi);
}

QString frmC_DaSal::changedSinceRead(int32_t marca, const QString& name) {
    return DaSalSave::changedSinceRead(marca, name);
}

void frmC_DaSal::UpdRcsDaSal() {
    save_.copyToRecords();
}

// When the removal does not take place the employee stays shown. Otherwise the number is emptied
// and the window cleared; if emptying the box has already called marcaChanged, the direct call
// finds mode None and returns. browseSet comes last and hides the employee actions.
void frmC_DaSal::DelDaSal() {
    if (!save_.remove()) return;
    boxes_.setText(QStringLiteral("DBtx_Marca"), QString());
    marcaChanged();
    records_.rcsCorvalt.reset();
    browseSet();
}

// ---- the plug-in's view of the window ----

corvalt::plugins::IHostBox& frmC_DaSal::hostBox(const QString& name) {
    // Hands the plug-in a box by its name, together with the caption that belongs to it. The
    // result is a reference, so the caller must not delete it.
    return plugin_.hostBox(name, boxes_.ctl(name), layout_.captions().value(name));
}

corvalt::plugins::IHostBox& frmC_DaSal::DBtx_Marca() {
    return hostBox(QStringLiteral("DBtx_Marca"));
}
corvalt::plugins::IHostBox& frmC_DaSal::DBtx_Salar() {
    return hostBox(QStringLiteral("DBtx_Salar"));
}
corvalt::plugins::IHostBox& frmC_DaSal::DBcb_LocM() {
    return hostBox(QStringLiteral("DBcb_LocM"));
}

// The two rates of the configuration; every other name is empty.
Value frmC_DaSal::GetValue(const QString& VarName) {
    // The names are compared exactly, including upper and lower case.
    if (VarName == QLatin1String("GCf_CursSch")) return Value(GCf_CursSch);
    if (VarName == QLatin1String("GCf_CursRef")) return Value(GCf_CursRef);
    return Value();
}

// ---- keys and focus ----

bool frmC_DaSal::eventFilter(QObject* watched, QEvent* event) {
    // Leaves the events of widgets in other windows to the base class. The name read below ties an
    // inner widget, such as the edit line, to the control it belongs to.
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || w->window() != this) return wfForm::eventFilter(watched, event);
    const QString name = w->property("corvaltControl").toString();
    if (event->type() == QEvent::FocusOut && !busy_ && !name.isEmpty()) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Switching to another application or opening a popup such as a drop-down list isn't
        // leaving the box, so nothing is validated or loaded then.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            if (name == QLatin1String("DBtx_Marca")) {
                // Leaving the number box loads an employee only if none is shown and something is
                // typed; passing through the box with an employee on the screen doesn't read him
                // again.
                if (mode_ == None && !boxes_.text(name).trimmed().isEmpty()) DBtx_Marca_Validate();
            } else if (mode_ == Editing && qobject_cast<QLineEdit*>(w)) {
                validate(name);
            }
        }
    }
    if ((event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) && !name.isEmpty()) {
        QWidget* control = layout_.controls().value(name);
        // A check box is highlighted while it has the focus and gets the colour of the mode back
        // afterwards. The two groups tested by prefix are left out with all their indexed boxes.
        if (auto* box = qobject_cast<fernholt::DBCheckBox*>(control)) {
            if (!name.startsWith(QLatin1String("DBck_ScutCas")) && !name.startsWith(QLatin1String("DBck_Pilon2")))
                box->setBackColor(corvalt::widgets::fromQColor(event->type() == QEvent::FocusIn
                                                                   ? palette().color(QPalette::Highlight)
                                                                   : ModeColor(mode_)));
        }
        // The selection waits for the next turn of the event loop, because the mouse press that
        // gave the focus would otherwise remove it again. With the edit line as the timer's
        // context, the call is dropped if the widget is destroyed first.
        if (event->type() == QEvent::FocusIn)
            if (auto* edit = qobject_cast<QLineEdit*>(w)) QTimer::singleShot(0, edit, [edit] { edit->selectAll(); });
    }
    if (event->type() == QEvent::KeyPress && name == QLatin1String("DBtx_Marca")) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Unlike leaving the box, Enter reads the employee again even if he is already shown.
            // The key is consumed here, so it goes no further, and the focus stays in the box for
            // the next number.
            DBtx_Marca_Validate();
            boxes_.focusTo(QStringLiteral("DBtx_Marca"));
            return true;
        }
    }
    // The focus events handled above also continue to the base class, so their normal processing
    // isn't cut off.
    return wfForm::eventFilter(watched, event);
}

}  // namespace corvalt::staff

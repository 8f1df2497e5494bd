/*
 * Builds and runs a window that shows one month's payroll parameters and lets a user with the
 * write right change them. Its controls are generated from the tables in cfgpl and indexed by
 * column, so filling, enabling, colouring, parsing and saving all walk the same maps. fill reads
 * the stored row into the boxes and remembers both the row and the parsed boxes; ValCfgPl parses
 * the boxes again and hands all three to the save. The window moves between Viewing and Editing
 * through enterEdit and leaveEdit, which keep the mode, the colours, the enabled boxes and the
 * action list in step.
 */
#include "setup/frmC_CfgPL.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include "controls/text/TextNrFormat.h"
#include "data/DBConnection.h"
#include "data/RoutineRegistry.h"
#include "platform/host/HostUtilities.h"
#include "platform/host/ZorvexWorkSpace.h"
#include "platform/value/Error.h"
#include "setup/CfgControls.h"
#include "shell/BoxTexts.h"
#include "shell/Globals.h"
#include "shell/MonthDoor.h"
#include "shell/SavedRows.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfMain.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::setup {

using corvalt::Value;
using setup::cfgpl::Kind;
using setup::cfgpl::Param;
using setup::cfgpl::Reformat;

}  // namespace corvalt::setup

namespace corvalt::setup {

namespace {

// The opening bracket is closed by the detail that ValCfgPl builds: a failed parse gives "Type
// mismatch] - 13".
const QString kSaveError = QStringLiteral("Eroare la validarea parametrilor lunari - frm_CfgPl::ValCfgPl [");

// The whole-number boxes: they refuse either decimal sign as well as "-".
bool refusesPoint(const QString& control) {
    // These are control names, not column names, so a renamed control drops out of the list
    // without any error and then accepts a decimal sign.
    static const QStringList names = {"DBtx_ZiNorm",
                                      "DBtx_SalMin",
                                      "DBtx_SalMinConstructii",
                                      "DBtx_SalMaxConstructii",
                                      "DBtx_SalMinStudiiSuperioare",
                                      "DBtx_DedPersBz",
                                      "DBtx_LimDedPPriv",
                                      "DBtx_LimDedPS",
                                      "DBtx_DenListeTC"};
    return names.contains(control);
}

// The number boxes with a fixed count of decimals; the other number boxes are text
// boxes that take numbers only.
bool formatted(const QString& control) {
    return control.startsWith(QLatin1String("TxFm_")) || control == QLatin1String("DBtx_PretTichMasa") ||
           control == QLatin1String("DBtx_IndemnLunaraHrana");
}

// A number as its box shows it: a text box writes its decimals after the regional
// separator, a formatted box takes them after "." and draws its own mark.
QString numberText(const QWidget* box, double value, int decimals) {
    const QString number = cfgpl::FormatNumber(value, decimals);
    return controls::KindOf(box) == QLatin1String("DBTextBox") ? controls::ShownDecimals(number) : number;
}

// The Mode values go straight to RowQColor, 0 for Viewing and 2 for Editing, so renumbering the
// enum would change the colours.
QColor stateColour(int mode) {
    return modGenerals::RowQColor(mode);
}

}  // namespace

// The function object is returned by reference so that a caller can assign another one. In the
// default, exit only tells the event loop to finish and then returns, so the code after the call
// in TrecRON still runs.
std::function<void()>& frmC_CfgPL::EndProgram() {
    static std::function<void()> end = [] {
        wfMain::PostEndSession();
        QCoreApplication::exit(0);
    };
    return end;
}

// Empty until someone assigns it, and calling an empty std::function throws; Actions_OnExecute
// therefore tests it before the call.
std::function<void(frmC_CfgPL*)>& frmC_CfgPL::MonthCalendar() {
    static std::function<void(frmC_CfgPL*)> calendar;
    return calendar;
}

frmC_CfgPL::frmC_CfgPL(QWidget* parent) : wfForm(parent) {
    setObjectName(QStringLiteral("frmC_CfgPL"));
    period_ = GCf_A_s * 12 + GCf_L_s;
    // January 2023 is 2023 * 12 + 1 = 24277 and is the first month to pass; December 2022 is 2022
    // * 12 + 12 = 24276 and does not. The setting GCf_2023 must be on as well.
    group2_ = period_ > 24276 && GCf_2023 != 0;
    buildControls();
    viewSet();

    lb_LunAn->setText(modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")) +
                      (InArh ? QStringLiteral(" (A)") : QString()));
    // Visibility is decided once, here. The hidden boxes still exist and stay in params_, so fill
    // and entered handle them like the others.
    for (QWidget* w : group2Widgets_) w->setVisible(group2_);
    // 24288 is December 2023, so the new caption applies from January 2024 (24289). A QMap lookup
    // gives null for an absent key and the result is used unchecked here, so the tables must keep
    // supplying an entry for each label named in this constructor.
    if (period_ > 24288)
        labels_.value(QStringLiteral("DBtx_Sport"))
            ->setText(QStringLiteral("Sume pentru practicare sport in limita a 100 euro/pers/an"));
    // True up to December 2007 (2007 * 12 + 12 = 24096). AccDPl uses the same boundary, so the
    // Cu_SomN box hidden here is also never enabled.
    if (period_ < 24097) {
        labels_.value(QStringLiteral("Cu_Som"))
            ->setText(QStringLiteral("Contributia unitatii la fondul de somaj (%) :"));
        controls_.value(QStringLiteral("Cu_SomN"))->hide();
        labels_.value(QStringLiteral("Cu_SomN"))->hide();
    }
    // A setting that is not numeric counts as lei, as does any number other than 1.
    const bool euro = GCf_PlafonarePensSanInEuro.isNumeric() && GCf_PlafonarePensSanInEuro.toDouble() == 1;
    labels_.value(QStringLiteral("LimDedPPriv"))
        ->setText(QStringLiteral("Limita anuala de deducere pentru pensie privata ") +
                  (euro ? QStringLiteral("(in Euro)") : QStringLiteral("( in LEI)")) + QStringLiteral(" :"));
    labels_.value(QStringLiteral("LimDedPS"))
        ->setText(QStringLiteral("Limita anuala de deducere pentru asigurare de sanatate privata ") +
                  (euro ? QStringLiteral("(in Euro)") : QStringLiteral("(in LEI)")) + QStringLiteral(" :"));
    // The title names the window as the menu does ("Parametrii lunii"): the general
    // parameters' window is "Configurare parametri generali", a word apart.
    setWindowTitle(QStringLiteral(" Parametrii lunii - Configurare parametri generali de calcul") +
                   QStringLiteral(" - ") + GCf_DenUnit.toText());

    // The size must be settled before the next steps, since both the place of ck_ForFocus and the
    // centring depend on it.
    adjustSize();
    // Beyond the right edge: it takes the focus from the edited field when editing ends.
    ck_ForFocus->move(width() + int(100 / API::TwipsPerPixelX()), 0);
    CommonObjPropHnd::CenterForm(this);
    // The colours follow mode_, so it is set before colours runs.
    mode_ = Viewing;
    colours();
    fill();
    FinishLoad(QStringLiteral("Incarcarea machetei parametrilor lunari finalizata..."));
}

frmC_CfgPL::~frmC_CfgPL() {
    Host().logDebug(QStringLiteral("frm_CfgPL::Form_Terminate"));
}

// Creates every control from the cfgpl tables and registers it in the maps and vectors that the
// other methods walk. A parameter that gets no box here is neither shown nor returned by entered.
void frmC_CfgPL::buildControls() {
    auto* top = new QGridLayout(this);
    lb_LunAn = new QLabel(this);
    lb_LunAn->setObjectName(QStringLiteral("lb_LunAn"));
    auto* lbRON = new QLabel(QStringLiteral("RON :"), this);
    DBck_RON = controls::NewCheck(this, QStringLiteral("DBck_RON"));
    DBck_RON->setEnabled(false);
    top->addWidget(lb_LunAn, 0, 0);
    top->addWidget(lbRON, 0, 1, Qt::AlignRight);
    top->addWidget(DBck_RON, 0, 2);

    auto* fr1 = new QGroupBox(this);
    fr1->setObjectName(QStringLiteral("fr_Grup1"));
    auto* g1 = new QGridLayout(fr1);
    auto* fr2 = new QGroupBox(this);
    fr2->setObjectName(QStringLiteral("fr_Grup2"));
    auto* g2 = new QGridLayout(fr2);
    top->addWidget(fr1, 1, 0, 1, 3);
    top->addWidget(fr2, 2, 0, 1, 3);

    // Makes the control for one parameter and registers it by column and by widget. params_ keeps
    // the address of the table entry, so the tables behind Params and FindParam must outlive the
    // window.
    auto makeBox = [this](const Param& p, QWidget* parent) -> QWidget* {
        QWidget* w = nullptr;
        const QString name = QLatin1String(p.name);
        switch (p.kind) {
            case Kind::Number:
                if (formatted(name)) {
                    w = controls::NewNumber(parent, name, p.decimals, p.length);
                } else {
                    auto* e = controls::NewText(parent, name, true, p.length);
                    // Every plain number box refuses "-", so a negative value cannot be typed
                    // there; the boxes listed in refusesPoint refuse the decimal signs too.
                    controls::RefuseChars(e, refusesPoint(name) ? controls::WholeNumberRefused() : QStringLiteral("-"));
                    w = e;
                }
                break;
            case Kind::Text: {
                auto* e = controls::NewText(parent, name, false, p.length);
                if (refusesPoint(name)) controls::RefuseChars(e, controls::WholeNumberRefused());
                w = e;
                break;
            }
            case Kind::Combo:
                w = controls::NewCombo(parent, name, QString::fromLatin1(p.list));
                break;
            case Kind::Check:
                w = controls::NewCheck(parent, name);
                break;
            default:
                break;  // the parameters have no other kind
        }
        controls_.insert(QLatin1String(p.column), w);
        params_.insert(w, &p);
        return w;
    };

    // Group 1, two parameters a row, with the three headings of the original layout.
    int row = 0, col = 0;
    // Starts a heading on a row of its own, taking the row and column by reference. With row 3
    // half filled (r = 3, c = 1) it moves to row 4, places the heading across the four grid
    // columns and leaves r = 5, c = 0 for the next parameter.
    auto heading = [](QGridLayout* g, QWidget* parent, const QString& text, int& r, int& c) {
        if (c != 0) {
            ++r;
            c = 0;
        }
        auto* h = new QLabel(text, parent);
        h->setStyleSheet(QStringLiteral("font-weight: bold"));
        g->addWidget(h, r++, 0, 1, 4);
        return h;
    };
    for (const Param& p : cfgpl::Params()) {
        if (p.page != 1) continue;
        const QString column = QLatin1String(p.column);
        if (column == QLatin1String("Cu_Som"))
            heading(g1, fr1, QStringLiteral(">>> Configurari Angajator <<<"), row, col);
        else if (column == QLatin1String("Ca_Som"))
            heading(g1, fr1, QStringLiteral(">>> Configurari Angajat <<<"), row, col);
        else if (column == QLatin1String("BenefConstructii"))
            heading(g1, fr1, QStringLiteral(">>> Configurari Constructii / Agricultura / IT<<<"), row, col);
        auto* lb = new QLabel(QLatin1String(p.caption), fr1);
        lb->setObjectName(QStringLiteral("lb_") + column);
        labels_.insert(column, lb);
        QWidget* w = makeBox(p, fr1);
        // Each parameter takes two grid columns: col 0 uses 0 and 1, col 1 uses 2 and 3.
        g1->addWidget(lb, row, col * 2, Qt::AlignRight);
        g1->addWidget(w, row, col * 2 + 1, Qt::AlignLeft);
        if (++col == 2) {
            col = 0;
            ++row;
        }
    }

    // Group 2: the 2023 parameters, then the benefit table.
    row = 0;
    col = 0;
    // Only records the widget and hands it back; nothing is hidden until the constructor applies
    // group2_ to the whole list.
    auto hidden2 = [this](QWidget* w) {
        group2Widgets_.push_back(w);
        return w;
    };
    hidden2(heading(g2, fr2, QStringLiteral(">>> Configurari <<<"), row, col));
    hidden2(heading(g2, fr2, QStringLiteral(">>> OUG 16/2022 <<< --- deducerea personala suplimentara"), row,
                    col));
    // These columns get their boxes in the benefit loop below, through maxColumn. The two lists
    // must agree: a page 2 column used there but absent here would get two boxes, and one listed
    // here without a benefit row would get none.
    const QStringList benefitMaxima = {"MaxMobilitate", "MaxHrana",  "MaxChirie",
                                       "MaxTurism",     "MaxPensie", "MaxSanatate",
                                       "MaxTeleMunca",  "MaxSport",  "LimDedEduUnitate"};
    for (const Param& p : cfgpl::Params()) {
        if (p.page != 2) continue;
        const QString column = QLatin1String(p.column);
        if (benefitMaxima.contains(column)) continue;  // placed in the benefit table
        if (column == QLatin1String("SumaDedCAS"))
            hidden2(heading(g2, fr2, QStringLiteral(">>> OUG 168/2022 <<<"), row, col));
        else if (column == QLatin1String("DiurnaRO_LeiPeZi"))
            heading(g2, fr2, QStringLiteral(">>> Diurna <<<"), row, col);
        QWidget* w = hidden2(makeBox(p, fr2));
        // A check box carries its own caption and spans the label and box columns, so it has no
        // entry in labels_.
        if (p.kind == Kind::Check) {
            static_cast<fernholt::DBCheckBox*>(w)->setCaption(QLatin1String(p.caption));
            g2->addWidget(w, row, col * 2, 1, 2);
        } else {
            auto* lb = new QLabel(QLatin1String(p.caption), fr2);
            lb->setObjectName(QStringLiteral("lb_") + column);
            labels_.insert(column, lb);
            hidden2(lb);
            g2->addWidget(lb, row, col * 2, Qt::AlignRight);
            g2->addWidget(w, row, col * 2 + 1, Qt::AlignLeft);
        }
        if (++col == 2) {
            col = 0;
            ++row;
        }
    }
    if (col != 0) ++row;

    auto* fr3 = new QGroupBox(this);
    fr3->setObjectName(QStringLiteral("fr_Avantaje"));
    auto* g3 = new QGridLayout(fr3);
    top->addWidget(fr3, 3, 0, 1, 3);
    int r = 0;
    // The column is reset in the argument itself, so a half-filled last row of group 2 does not
    // make heading skip a row in this new grid.
    hidden2(heading(g3, fr3, QStringLiteral(">>> OUG 16/2022 <<< --- avantaje acordate angajatilor"), r,
                    col = 0));
    g3->addWidget(hidden2(new QLabel(QStringLiteral("Ordinea de deducere"), fr3)), r, 0);
    auto* maxHead = new QWidget(fr3);
    auto* maxLay = new QVBoxLayout(maxHead);
    maxLay->setContentsMargins(0, 0, 0, 0);
    maxLay->addWidget(new QLabel(QStringLiteral("Val max ded"), maxHead));
    maxLay->addWidget(new QLabel(QStringLiteral("(in ron)"), maxHead));
    g3->addWidget(hidden2(maxHead), r, 2);
    g3->addWidget(new QLabel(QStringLiteral("In Brut"), fr3), r, 3);
    g3->addWidget(new QLabel(QStringLiteral("In Avans"), fr3), r, 4);
    ++r;
    // The order of this table is part of the stored format: the index in orderBoxes_, brut_ and
    // avans_ is the character position in the three stored texts. Inserting or moving a row would
    // give the digits already saved to other benefits. A row without an order box takes a flag
    // position but no order position.
    for (const cfgpl::Benefit& b : cfgpl::Benefits()) {
        if (b.orderBox) {
            auto* e = controls::NewText(fr3, QLatin1String(b.orderBox), true, 1);
            controls::RefuseChars(e, controls::WholeNumberRefused());
            orderBoxes_.push_back(e);
            auto* lb = new QLabel(QLatin1String(b.caption), fr3);
            // Benefit captions are keyed by the name of the order box, not by column, which is why
            // the constructor looks up "DBtx_Sport".
            labels_.insert(QLatin1String(b.orderBox), lb);
            g3->addWidget(hidden2(e), r, 0);
            g3->addWidget(hidden2(lb), r, 1);
            const Param* p = cfgpl::FindParam(QLatin1String(b.maxColumn));
            // The lookup result is dereferenced at once, so every maxColumn of a row with an order
            // box must exist among the parameters.
            g3->addWidget(makeBox(*p, fr3), r, 2);
            group2Widgets_.push_back(controls_.value(QLatin1String(b.maxColumn)));
        }
        auto* brut = controls::NewCheck(fr3, QLatin1String(b.brutBox));
        auto* avans = controls::NewCheck(fr3, QLatin1String(b.avansBox));
        if (!b.orderBox) {
            brut->setCaption(QStringLiteral("Inclusa in  brut"));
            avans->setCaption(QStringLiteral("Acordata in avans"));
            g3->addWidget(hidden2(new QLabel(QStringLiteral("Diurna"), fr3)), r, 1);
        }
        // Both vectors grow together in each pass, which lets fill index them with a single
        // counter.
        brut_.push_back(brut);
        avans_.push_back(avans);
        g3->addWidget(hidden2(brut), r, 3);
        g3->addWidget(hidden2(avans), r, 4);
        ++r;
    }

    ck_ForFocus = new QCheckBox(QStringLiteral("ForFocus"), this);
    ck_ForFocus->setObjectName(QStringLiteral("ck_ForFocus"));
    // Disabled except for the moment in leaveEdit when it takes the focus, so tabbing never lands
    // on a box outside the visible area.
    ck_ForFocus->setEnabled(false);
    // Comes last because it walks the maps and vectors filled above.
    AccDPl(false);
}

// Virtual, but the viewSet call made by the constructor still uses this version, because a derived
// class does not exist yet at that point.
bool frmC_CfgPL::canWrite() const {
    return !InArh && wfZorvexInterface::HasAccess(aId(), 4);
}

// Rebuilds the action list from nothing, so it can be called again whenever the right or the mode
// may have changed; the constructor, OnAfterLoad and leaveEdit all do so.
void frmC_CfgPL::viewSet() {
    wfActions* acts = Actions();
    acts->DisableEvents = true;
    acts->Clear();
    acts->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    // Changing the month and converting it are writes: both need the write right.
    const bool write = !InArh && canWrite();
    if (write) acts->Append(QStringLiteral("actModific"), 117, QStringLiteral("Modific"), false, true, true);
    if (write && GCf_InRon == 0)
        acts->Append(QStringLiteral("actRON"), 114, QStringLiteral("Trec RON"), true, true, true);
    if (!InArh && GCf_CuPontZi > 0)
        acts->Append(QStringLiteral("actZileLuc"), 115, QStringLiteral("ZileLuc"), false, true, true);
    acts->Append(QStringLiteral("actCancel"), 121, QStringLiteral("Iesire"), false, true, true);
    acts->DisableEvents = false;
    acts->show();
}

void frmC_CfgPL::editSet() {
    wfActions* acts = Actions();
    acts->DisableEvents = true;
    acts->SetEditActions(QStringLiteral("actValidez"));
    acts->Append(QStringLiteral("actInitParam"), 113, QStringLiteral("InitParam"), false, true, true);
    acts->DisableEvents = false;
    acts->show();
}

// Paints the window and its boxes for the current mode_, so callers set mode_ first. DBck_RON is
// left out, and eventFilter leaves it out as well when the focus goes.
void frmC_CfgPL::colours() {
    const QColor c = stateColour(mode_);
    QPalette p = palette();
    p.setColor(QPalette::Window, c);
    setPalette(p);
    // Without this Qt does not fill the background of a widget that is embedded in another one.
    setAutoFillBackground(true);
    for (QWidget* w : params_.keys()) controls::SetBackColor(w, c);
    for (QWidget* e : orderBoxes_) controls::SetBackColor(e, c);
    for (QWidget* b : brut_) controls::SetBackColor(b, c);
    for (QWidget* b : avans_) controls::SetBackColor(b, c);
}

void frmC_CfgPL::fill() {
    // While this is set, eventFilter does not reformat a text box that loses the focus, so
    // half-loaded values are not rewritten.
    loading_ = true;
    // The row as stored now, not the values this program loaded at its start: another
    // program may have saved the month's parameters since.
    read_ = cfgpl::ReadMonthRow();
    const cfgpl::Entered stored = cfgpl::EnteredOf(read_);
    for (auto it = params_.constBegin(); it != params_.constEnd(); ++it) {
        const Param& p = *it.value();
        const Value v = stored.value(QLatin1String(p.column));
        const bool none = v.isNull() || v.isEmpty();
        switch (p.kind) {
            case Kind::Number:
                // A column without a value shows (and is saved back as) 0.
                controls::SetText(it.key(), numberText(it.key(), none ? 0.0 : v.toDouble(), p.decimals));
                break;
            case Kind::Text:
                controls::SetText(it.key(), none ? QString() : v.toText());
                break;
            case Kind::Combo:
                // -1 stands for no choice, and entered turns a negative code back into null, so an
                // empty column survives a load and a save.
                controls::SetCode(it.key(), none ? -1 : int(v.toDouble()));
                break;
            case Kind::Check:
                controls::SetChecked(it.key(), !none && v.toDouble() != 0);
                break;
            default:
                break;  // the parameters have no other kind
        }
    }
    const auto textOf = [&stored](const char* column) {
        const Value v = stored.value(QLatin1String(column));
        return v.isNull() || v.isEmpty() ? QString() : v.toText();
    };
    const QString order = textOf("OrdineaAlteDed"), brut = textOf("AlteDedInNumerar"),
                  avans = textOf("AlteDedInAvans");
    // One character per box: "312" puts 3, 1 and 2 in the first three boxes, and mid returns an
    // empty text for the rest.
    for (size_t k = 0; k < orderBoxes_.size(); ++k) orderBoxes_[k]->setText(order.mid(int(k), 1));
    // A position is set only by a digit above 0. A missing position, a blank or a letter counts as
    // not set, since digitValue gives -1 for what is not a digit.
    auto flag = [](const QString& s, size_t k) { return int(k) < s.size() && s[int(k)].digitValue() > 0; };
    for (size_t k = 0; k < brut_.size(); ++k) {
        brut_[k]->setValue(flag(brut, k) ? 1 : 0);
        avans_[k]->setValue(flag(avans, k) ? 1 : 0);
    }
    // Comes from the program-wide setting, not from the month's row.
    DBck_RON->setValue(GCf_InRon != 0 ? 1 : 0);
    shown_.clear();
    int number = 0;
    QString description;
    // The boxes are parsed back through the same path that a save uses, so both sides of the later
    // comparison have the same form: an empty number column is remembered as the 0 its box shows,
    // not as null. If a box does not parse, the partial result is dropped.
    if (!entered(&shown_, &number, &description)) shown_.clear();
    loading_ = false;
}

// With false everything is disabled; with true each box must also meet its own condition, so
// entering edit mode does not open every box.
void frmC_CfgPL::AccDPl(bool enable) {
    for (auto it = params_.constBegin(); it != params_.constEnd(); ++it) {
        const Param& p = *it.value();
        const QString column = QLatin1String(p.column);
        bool on = enable;
        if (p.page == 2) {
            on = enable && group2_;
        } else if (column == QLatin1String("ZiNorm")) {
            // In daily timekeeping the working days come from the month calendar.
            on = enable && GCf_CuPontZi == 0;
        } else if (column == QLatin1String("PretTichMasa")) {
            // The meal voucher price can be edited only when the unit's voucher setting is at
            // least 1.
            on = enable && GCf_CuTicMasa >= 1;
        } else if (column == QLatin1String("LimDedPPriv") || column == QLatin1String("Cu_SomN")) {
            // Open from January 2008, which is 2008 * 12 + 1 = 24097.
            on = enable && period_ > 24096;
        }
        controls::SetEnabled(it.key(), on);
    }
    for (auto* e : orderBoxes_) e->setEnabled(enable && group2_);
    for (auto* b : brut_) b->setEnabled(enable && group2_);
    for (auto* b : avans_) b->setEnabled(enable && group2_);
}

// The boxes are enabled before one of them is given the focus, because a disabled widget cannot
// take it.
void frmC_CfgPL::enterEdit() {
    mode_ = Editing;
    colours();
    AccDPl(true);
    editSet();
    // With daily timekeeping on, AccDPl keeps ZiNorm disabled, so the focus goes to NMZL.
    QWidget* first = controls_.value(GCf_CuPontZi != 0 ? QStringLiteral("NMZL") : QStringLiteral("ZiNorm"));
    controls::Focus(first);
}

// The focus is moved away while the edited box is still enabled, so that Qt does not pass it on to
// some other control when AccDPl disables the boxes. The helper is enabled only for this. mode_
// changes after the focus has moved, and colours then repaints any check box that eventFilter has
// just given the editing colour.
void frmC_CfgPL::leaveEdit() {
    ck_ForFocus->setEnabled(true);
    ck_ForFocus->setFocus();
    AccDPl(false);
    ck_ForFocus->setEnabled(false);
    mode_ = Viewing;
    colours();
    viewSet();
}

void frmC_CfgPL::reformat(QWidget* w) {
    // The formatted number boxes keep their own format.
    auto* e = qobject_cast<fernholt::DBTextBox*>(w);
    if (!e) return;
    // The order boxes are not in params_, so they are handled before the lookup there.
    if (std::find(orderBoxes_.begin(), orderBoxes_.end(), e) != orderBoxes_.end()) {
        e->setText(cfgpl::FormatNumber(modGenerals::ValRegional(e->Text()), 0));
        return;
    }
    // Text parameters are left exactly as typed.
    const Param* p = params_.value(w);
    if (!p || p->kind != Kind::Number) return;
    double v = 0;
    switch (p->reformat) {
        case Reformat::None:
            break;
        case Reformat::WhenNumber:
            // Text that does not parse stays in the box, so entered can still report it on saving.
            if (cfgpl::ParseNumber(e->Text(), &v)) e->setText(numberText(e, v, p->decimals));
            break;
        case Reformat::Always:
            // The text is replaced whatever was typed, by the number that ValRegional makes of it.
            e->setText(numberText(e, modGenerals::ValRegional(e->Text()), p->decimals));
            break;
    }
}

// Turns the controls into values by column, without changing the window. It stops at the first
// number that does not parse and may leave values partly filled, so callers use the result only
// when it returns true. The map is ordered by widget address, not by position on screen, so that
// failure need not be the topmost one.
bool frmC_CfgPL::entered(cfgpl::Entered* values, int* errNumber, QString* errDescription) const {
    for (auto it = params_.constBegin(); it != params_.constEnd(); ++it) {
        const Param& p = *it.value();
        Value v;
        switch (p.kind) {
            case Kind::Number: {
                double d = 0;
                if (!cfgpl::ParseNumber(controls::Text(it.key()), &d)) {
                    *errNumber = 13;
                    *errDescription = QStringLiteral("Type mismatch");
                    return false;
                }
                v = Value(d);
                break;
            }
            case Kind::Text:
                v = Value(controls::Text(it.key()));
                break;
            case Kind::Combo: {
                // Nothing chosen stores no value.
                const int code = controls::Code(it.key());
                // The value types differ on purpose to follow: a chosen code is a 32-bit integer,
                // a check a 16-bit 0 or 1, a number a double.
                v = code < 0 ? Value::null() : Value(int32_t(code));
                break;
            }
            case Kind::Check:
                v = Value(int16_t(controls::Checked(it.key()) ? 1 : 0));
                break;
            default:
                break;  // the parameters have no other kind
        }
        values->insert(QLatin1String(p.column), v);
    }
    QStringList digits;
    for (auto* e : orderBoxes_) digits << e->Text();
    std::vector<bool> brut, avans;
    for (auto* b : brut_) brut.push_back(b->Value() == 1);
    for (auto* b : avans_) avans.push_back(b->Value() == 1);
    // The three texts have no entry in params_; they are packed from the vectors in the order of
    // the benefit table, the reverse of what fill unpacks.
    values->insert(QStringLiteral("OrdineaAlteDed"), Value(cfgpl::OrderText(digits)));
    values->insert(QStringLiteral("AlteDedInNumerar"), Value(cfgpl::FlagText(brut)));
    values->insert(QStringLiteral("AlteDedInAvans"), Value(cfgpl::FlagText(avans)));
    return true;
}

// Does nothing outside editing. It returns true only after the row is stored and the window is
// back in Viewing; each false exit after the first test leaves the mode and the typed values
// alone.
bool frmC_CfgPL::ValCfgPl() {
    if (mode_ != Editing) return false;
    // The box being edited is validated first, as on leaving it.
    if (QWidget* f = controls::Owner(QApplication::focusWidget()); f && f->window() == this) reformat(f);
    cfgpl::Entered values;
    int number = 0;
    QString description;
    bool ok = entered(&values, &number, &description);
    if (ok) {
        const int zileNorm = int(values.value(QStringLiteral("ZiNorm")).toDouble());
        QString refused;
        // Carries what the window showed and the row it was filled from, so the save can notice a
        // change made in between. The question counts as agreed only on answer 6.
        cfgpl::MonthWatch watch;
        watch.shown = shown_;
        watch.read = read_;
        watch.ask = [] {
            return wfCommon::MsgBoxEx(cfgpl::ChangedSinceShownText(), QString(), shell::kSaveAnywayButtons, kTitle,
                                      0) == 6;
        };
        ok = cfgpl::SaveMonthParams(*DBConn, values, zileNorm, &number, &description, &refused, &watch);
        // A refusal and a declined overwrite are settled before ok is looked at, so neither is
        // logged as an error.
        if (!refused.isEmpty()) {
            // The window stays in editing with what was typed.
            shell::TellDoorRefusal(refused, kTitle);
            return false;
        }
        // Kept off (or refused by the door, told): still editing what was typed.
        if (watch.declined) return false;
    }
    if (!ok) {
        const QString detail = description + QStringLiteral("] - ") + QString::number(number);
        Host().logError(kSaveError, detail);
        wfCommon::MsgBoxEx(kSaveError, detail, 0, QString());
        return false;
    }
    // Leaves editing before the reload, so fill runs on disabled boxes in the viewing state.
    leaveEdit();
    // Shown again from the row as saved: over another program's save, its values too.
    fill();
    return true;
}

bool frmC_CfgPL::TrecRON() {
    const QString warn = QStringLiteral("Atentie, aceasta operatie este ireversibila ...");
    // The second question is put only after the first is answered with 6; any other answer to
    // either ends here with nothing changed.
    if (wfCommon::MsgBoxEx(QStringLiteral("Doriti trecerea la RON ?"), warn, 4 + 32 + 256, kTitle, 0) != 6 ||
        wfCommon::MsgBoxEx(QStringLiteral("Sigur doriti trecerea la RON ?"), warn, 4 + 48 + 256, kTitle, 0) !=
            6) {
        wfCommon::MsgBoxEx(QStringLiteral("S-a renuntat la trecerea la RON ..."), QString(), 64, kTitle, 0);
        return false;
    }
    const QString backup = QStringLiteral("Copia de siguranta trebuie facuta pentru cazuri neprevazute ...");
    if (wfCommon::MsgBoxEx(QStringLiteral("Ati facut inainte o copie de siguranta ?"), backup, 4 + 32 + 256,
                           kTitle, 0) != 6) {
        wfCommon::MsgBoxEx(QStringLiteral("Nu se face trecerea la RON fara copie de siguranta ..."), backup,
                           48, kTitle, 0);
        return false;
    }
    // Tells the handler whether a transaction is open. It is true only between BeginTrans and
    // CommitTrans, so an error before or after that span does not cause a rollback.
    bool began = false;
    try {
        wfZorvexInterface::Wrk().ShowProgress(1, 1, 0, 100);
        wfZorvexInterface::Wrk().SetProgressText(
            QStringLiteral("Va rugam sa asteptati. Se face DENOMINAREA..."));
        DBConn->BeginTrans();
        began = true;
        modApp::WriteExecLog(QStringLiteral("EXECUTE SP_CORV_TrecRON @CodUnit = ") +
                             QString::number(CCod_Unit));
        stravon::RoutineArgs args{Value(int32_t(CCod_Unit))};
        stravon::CallProcedure(DBConn, QStringLiteral("SP_CORV_TrecRON"), args);
        DBConn->CommitTrans();
        began = false;
        DBck_RON->setValue(1);
        // The action is in the list only when viewSet added it, so its presence is checked before
        // it is fetched.
        if (Actions()->Contains(QStringLiteral("actRON")))
            Actions()->Item(QStringLiteral("actRON"))->setVisible(false);
        wfZorvexInterface::Wrk().HideProgress();
        wfCommon::MsgBoxEx(QStringLiteral("Denominarea s-a efectuat cu succes ..."),
                           QStringLiteral("Se iese di program."), 64, kTitle, 0);
        Actions()->DisableEvents = true;
        close();
        // The unit is loaded afresh, in new lei, at the next start.
        if (EndProgram()) EndProgram()();
        return true;
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare Ofrm_CfgPL::TrecRON - ") + QString::number(e.number()) +
                            QStringLiteral(" - ") + e.description(),
                        QString());
        QString text = QStringLiteral("Au fost erori la trecerea la RON ...");
        if (began) {
            // An error in the rollback itself is swallowed so that the first error, the one that
            // explains the failure, still reaches the user.
            try {
                DBConn->RollbackTrans();
            } catch (const corvalt::Error&) {
            }
            wfZorvexInterface::Wrk().HideProgress();
            text = QStringLiteral("Au fost erori la DENOMINARE !!! Se refac datele ...");
        }
        wfCommon::MsgBoxEx(text, e.description() + QStringLiteral(" - ") + QString::number(e.number()), 16,
                           kTitle, 0);
        wfZorvexInterface::Wrk().HideProgress();
        return false;
    }
}

// Only in Viewing, because viewSet clears the list and would remove the editing actions.
void frmC_CfgPL::OnAfterLoad() {
    // The menu context (and with it the write right) is known once the window is shown.
    if (mode_ == Viewing) viewSet();
    wfForm::OnAfterLoad();
}

void frmC_CfgPL::Actions_OnExecute(wfAction* action) {
    const QString name = action->Name();
    if (name == QLatin1String("actHelp") || name == QLatin1String("actCancel")) {
        wfForm::Actions_OnExecute(action);
        if (name == QLatin1String("actCancel")) return;
    } else if (name == QLatin1String("actModific")) {
        // The right is asked again at the moment of use, not taken from the presence of the
        // action.
        if (mode_ == Viewing && canWrite()) enterEdit();
    } else if (name == QLatin1String("actValidez")) {
        ValCfgPl();
    } else if (name == QLatin1String("actRenunt")) {
        if (mode_ == Editing) {
            // The stored values return first, so the reformatting triggered when leaveEdit moves
            // the focus works on them and not on the abandoned text.
            fill();
            leaveEdit();
        }
    } else if (name == QLatin1String("actRON")) {
        TrecRON();
    } else if (name == QLatin1String("actZileLuc")) {
        if (MonthCalendar())
            MonthCalendar()(this);
        else
            wfZorvexInterface::SetTextLCD(QStringLiteral("Optiunea ZileLuc nu este inca disponibila ..."));
    }
    // After a successful conversion the window is already closed, so it is not brought forward
    // again.
    if (isVisible()) corvalt::host::bxActivateWindow(this);
}

void frmC_CfgPL::closeEvent(QCloseEvent* event) {
    // Closing while editing drops the edits without asking.
    wfForm::closeEvent(event);
}

// Highlights a check box while it has the focus and reformats a text box when it loses it. Every
// path ends in the base class, so the event is never swallowed here.
bool frmC_CfgPL::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::FocusIn && type != QEvent::FocusOut) return wfForm::eventFilter(watched, event);
    QWidget* w = controls::Owner(qobject_cast<QWidget*>(watched));
    // Focus changes of widgets that belong to another window pass through untouched.
    if (!w || w->window() != this) return wfForm::eventFilter(watched, event);
    const bool check = controls::KindOf(w) == QLatin1String("DBCheckBox");
    if (type == QEvent::FocusIn) {
        if (check) controls::SetBackColor(w, palette().color(QPalette::Highlight));
    } else if (check) {
        // Restores the colour of the current mode, the same one that colours gives the other check
        // boxes.
        if (w != DBck_RON) controls::SetBackColor(w, stateColour(mode_));
    } else if (!loading_) {
        reformat(w);
    }
    return wfForm::eventFilter(watched, event);
}

}  // namespace corvalt::setup

/*
 * Builds a window of twenty parameter frames from the table cfgpg::Switches() and moves values
 * between its boxes and the program-wide GCf_ values. fill() reads the stored rows, loads them
 * into those values just long enough to fill the boxes, then puts the former values back. Editing
 * runs from StartEdit to either CancelEdit or ValCfgPG, and in between the click and change
 * handlers alter only the boxes. SetValues carries the boxes back to the GCf_ values, with a
 * snapshot around it so that a refused save leaves them as they were. The flags mode_, loaded_ and
 * guardBusy_ decide which handlers act.
 */
#include "setup/frmC_CfgPG.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <memory>

#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "platform/host/HalmereMessageBox.h"
#include "platform/value/Error.h"
#include "setup/CfgControls.h"
#include "setup/CfgPGGuard.h"
#include "setup/CfgPGModel.h"
#include "shell/BoxTexts.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/MonthParams.h"
#include "shell/MonthWork.h"
#include "shell/SavedRows.h"
#include "shell/WindowControls.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"
#include "staff/modUpdCfg.h"

namespace corvalt::setup {

namespace ModSQLs = staff::ModSQLs;

using corvalt::Value;
using setup::cfgpg::Conv;
using setup::cfgpg::Kind;
using setup::cfgpg::Rule;
using setup::cfgpg::Special;
using setup::cfgpg::Switch;

}  // namespace corvalt::setup

namespace corvalt::setup {

namespace {

// The save of the general parameters, as the month's holder names it.
const QString kGeneralParametersWork = QStringLiteral("Parametri generali");

// The array of an element name: "DBtx_PrOreSup" of "DBtx_PrOreSup(1)".
QString stem(const QString& name) {
    // A name without a closing bracket at its end, or with the opening bracket as its first
    // character, comes back whole, so names outside an array can pass through here as well.
    const qsizetype open = name.indexOf(QLatin1Char('('));
    return open > 0 && name.endsWith(QLatin1Char(')')) ? name.left(open) : name;
}

QString element(const QString& array, int i) {
    return WindowControls::ElementName(array, i);
}

// Null and empty are tested before the conversion to a number. A negative number is not off here,
// so a caller that needs a positive value has to test for it as well, as ShowGuardBaseRow does.
bool offValue(const Value& v) {
    return v.isNull() || v.isEmpty() || v.toDouble() == 0;
}

}  // namespace

// The order of the steps matters: the controls must exist before FillLists and fill look them up
// by name, and both must be done before loaded_ lets the handlers act.
frmC_CfgPG::frmC_CfgPG(QWidget* parent) : wfForm(parent) {
    setObjectName(QStringLiteral("frmC_CfgPG"));
    wfZorvexInterface::SetBusy(true);
    // The link code to the accounting database lives in the unit's row.
    try {
        // An archived month is read from the archive table under the same key of unit, year and
        // month.
        auto rs = DBConn->Execute(QStringLiteral("SELECT CodVarnek FROM ") +
                                  (InArh ? QStringLiteral("ArhCFGCorvalt") : QStringLiteral("CFGCorvalt")) +
                                  QStringLiteral(" WHERE CodNod=%1 AND AnDeLucru=%2 AND LunaDeLucru=%3")
                                      .arg(CCod_Unit)
                                      .arg(GCf_A_s)
                                      .arg(GCf_L_s));
        // When no row is found the value held before stays, and only a null or empty one becomes 0
        // on the next line. An error in the query skips both lines, is logged, and the window
        // still opens.
        if (rs && !rs->Eof()) GCf_CodVarnek = rs->Fields()->Item(0)->Value();
        if (GCf_CodVarnek.isNull() || GCf_CodVarnek.isEmpty()) GCf_CodVarnek = Value(0);
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("frmC_CfgPG::Load"),
                        QString::number(e.number()) + QStringLiteral(" - ") + e.description());
    }
    buildFrames();

    // InitActions
    setWindowTitle(QStringLiteral("  Configurare parametri generali") + QStringLiteral(" - ") +
                   GCf_DenUnit.toText());
    lb_LunAn->setText(modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")) +
                      (InArh ? QStringLiteral(" (A)") : QString()));
    viewSet();

    // While loaded_ is false, most of the work in onClick and onChange is skipped, so giving the
    // boxes their first values does not make one box enable or rewrite another that is filled
    // later.
    loaded_ = false;
    FillLists();
    fill();
    loaded_ = true;

    Host().logDebug(QStringLiteral("Form load. [") + aId() + QStringLiteral("]") + objectName());
    wfZorvexInterface::SetBusy(false);
    FinishLoad();
}

frmC_CfgPG::~frmC_CfgPG() {
    Host().logDebug(QStringLiteral("frmC_CfgPG::Terminate"));
}

void frmC_CfgPG::closeEvent(QCloseEvent* event) {
    wfForm::closeEvent(event);
    // The base class may turn the close down by ignoring the event, so only a close that goes
    // through is logged.
    if (event->isAccepted())
        Host().logDebug(QStringLiteral("Form close. [") + aId() + QStringLiteral("]") + objectName());
}

// Asked when the menu is built and again by StartEdit, so an action still on the menu does not by
// itself open the editing.
bool frmC_CfgPG::canWrite() const {
    return wfZorvexInterface::HasAccess(aId(), 4);
}

// An unknown name gives a null pointer. The items of ListViewComExam are not widgets and cannot be
// found here, though the list itself can; the parts of the guard-duty editor are members and are
// not registered either.
QWidget* frmC_CfgPG::control(const QString& name) const {
    return controls_.value(name, nullptr);
}

void frmC_CfgPG::buildFrames() {
    auto* grid = new QGridLayout(this);
    lb_LunAn = new QLabel(this);
    lb_LunAn->setObjectName(QStringLiteral("lb_LunAn"));
    lb_LunAn->setAlignment(Qt::AlignRight);
    auto* lbSel = new QLabel(QStringLiteral("&Selectie grup"), this);
    ls_SelPG = new QListWidget(this);
    ls_SelPG->setObjectName(QStringLiteral("ls_SelPG"));
    lbSel->setBuddy(ls_SelPG);
    // The row of an entry is passed to selectFrame as the index of the frame to show, so the
    // entries, the captions and the frame numbers in the switch table must all follow one
    // numbering.
    for (const char* entry : cfgpg::FrameEntries()) ls_SelPG->addItem(QLatin1String(entry));
    ls_SelPG->setFixedWidth(ls_SelPG->sizeHintForColumn(0) + 2 * ls_SelPG->frameWidth() + 8);
    grid->addWidget(lb_LunAn, 0, 0);
    grid->addWidget(lbSel, 1, 0);
    grid->addWidget(ls_SelPG, 2, 0);

    std::array<QGridLayout*, 20> layouts{};
    // The next free grid row of each frame. Every control placed below its frame's last one
    // advances it, and the final value tells where the empty stretch row goes.
    std::array<int, 20> rows{};
    for (int i = 0; i < 20; ++i) {
        auto* f = new QGroupBox(QLatin1String(cfgpg::FrameCaptions()[size_t(i)]), this);
        f->setObjectName(element(QStringLiteral("frm_CfgPG"), i));
        f->setAutoFillBackground(true);
        layouts[size_t(i)] = new QGridLayout(f);
        frames_[size_t(i)] = f;
        // All the frames share one grid cell, column 1 across three rows, and start hidden.
        // selectFrame then makes one of them visible, so the window keeps its place for them
        // whichever group is chosen.
        grid->addWidget(f, 0, 1, 3, 1);
        f->hide();
    }
    // The sick-leave table's heading.
    {
        QGridLayout* g = layouts[6];
        g->addWidget(new QLabel(QStringLiteral("Pot fi platite de :"), frames_[6]), 0, 2, 1, 2);
        g->addWidget(new QLabel(QStringLiteral("Unitate"), frames_[6]), 1, 2);
        g->addWidget(new QLabel(QStringLiteral("Asigurari"), frames_[6]), 1, 3);
        // The heading takes rows 0 and 1 of this frame, so its switches start at row 2.
        rows[6] = 2;
    }
    // The grid row of the last sick-leave percentage placed. The payer ticks that follow it in the
    // switch table go on that same row, so in the table a percentage must stand before its ticks.
    int sickRow = 0;
    for (const Switch& s : cfgpg::Switches()) {
        QGroupBox* f = frames_[size_t(s.frame)];
        QGridLayout* g = layouts[size_t(s.frame)];
        int& row = rows[size_t(s.frame)];
        QWidget* w = nullptr;
        switch (s.kind) {
            case Kind::Check: {
                auto* box = controls::NewCheck(f, s.name, s.caption);
                // The name is copied into the handler, so the handler does not depend on the
                // loop's switch once the window is built.
                connect(box, &fernholt::DBCheckBox::Click, this, [this, name = s.name] { onClick(name); });
                w = box;
                break;
            }
            case Kind::Combo: {
                auto* box = controls::NewCombo(f, s.name, s.items);
                connect(box, &fernholt::DBComboBox::Change, this, [this, name = s.name] { onChange(name); });
                w = box;
                break;
            }
            case Kind::Text: {
                auto* box = controls::NewText(f, s.name, s.conv != Conv::Text);
                // The set is asked by array name, so one entry covers all the elements of an
                // array; the whole-number set below is asked by full name and needs one entry for
                // each box.
                box->setSelectOnEntry(cfgpg::SelectedOnFocus().contains(stem(s.name)));
                // Whole numbers: neither decimal sign nor minus goes in.
                if (cfgpg::NoPointNoMinus().contains(s.name))
                    controls::RefuseChars(box, controls::WholeNumberRefused());
                w = box;
                break;
            }
            case Kind::ListItem: {
                // The first list switch creates the list and the later ones only add to it. The
                // list takes a single grid row and a single entry in controls_, however many items
                // it has.
                if (!ListViewComExam) {
                    ListViewComExam = new QListWidget(f);
                    ListViewComExam->setObjectName(QStringLiteral("ListViewComExam"));
                    ListViewComExam->setMaximumHeight(120);
                    ListViewComExam->setEnabled(false);
                    controls_.insert(QStringLiteral("ListViewComExam"), ListViewComExam);
                    g->addWidget(ListViewComExam, row++, 0, 1, 2);
                }
                // The item goes to the end of the list, while loadSwitch and SetValues find it as
                // item number s.bit. The list switches must therefore stand in the table in the
                // order 0, 1, 2 and so on, with no gap.
                auto* item = new QListWidgetItem(s.caption, ListViewComExam);
                // Setting the flags replaces the defaults, so an item can be ticked but not
                // selected.
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
                item->setCheckState(Qt::Unchecked);
                // An item needs no grid cell, no label and no entry in controls_, so the common
                // placing below is skipped.
                continue;
            }
        }
        // Each control starts disabled, as the window opens for viewing; EnableControls opens the
        // editable ones when the clerk starts to edit.
        controls::SetEnabled(w, false);
        controls_.insert(s.name, w);
        // The payer ticks of the sick-leave table stand beside their percentage, the unit's in
        // column 2 and the insurance's in column 3, under the headings made above. They do not
        // advance the row, since the percentage already has.
        if (s.frame == 6 && s.name.startsWith(QLatin1String("DBck_CuFB"))) {
            g->addWidget(w, sickRow, s.name.startsWith(QLatin1String("DBck_CuFBUnit")) ? 2 : 3);
            continue;
        }
        if (s.kind == Kind::Check) {
            g->addWidget(w, row++, 0, 1, 2);
        } else {
            auto* lb = new QLabel(s.caption, f);
            lb->setObjectName(QStringLiteral("lb_") + s.name);
            // The label is kept under the name of its box, so that both can be hidden together or
            // the label given another text. Ticks carry their own caption and have no entry here.
            labels_.insert(s.name, lb);
            g->addWidget(lb, row, 0);
            g->addWidget(w, row, 1);
            if (s.name.startsWith(QLatin1String("DBtx_prBoala"))) sickRow = row;
            ++row;
        }
        // The guard-duty editor takes a row of its own right below the second guard percentage,
        // before the switches that come later in the table are placed.
        if (s.name == QLatin1String("DBtx_PrGarda(1)")) buildGuardEditor(f, row++);
    }
    // The first unused row takes the spare height, which keeps the controls together at the top of
    // the frame.
    for (int i = 0; i < 20; ++i) layouts[size_t(i)]->setRowStretch(rows[size_t(i)], 1);

    ck_ForFocus = new QCheckBox(QStringLiteral("ForFocus"), this);
    ck_ForFocus->setObjectName(QStringLiteral("ck_ForFocus"));
    // Connected after the list is filled, so adding the entries shows no frame; FillLists chooses
    // the first one.
    connect(ls_SelPG, &QListWidget::currentRowChanged, this, [this](int row) { selectFrame(row); });
}

// Builds a viewer that shows one row at a time of the pay components and bonuses that can enter
// the guard-duty base. Its two ticks do not store anything themselves: onGuardTick turns them into
// terms of the text in DBtx_BzGarda, which is what the save reads.
void frmC_CfgPG::buildGuardEditor(QGroupBox* frame, int row) {
    fr_BzGarda = new QGroupBox(frame);
    fr_BzGarda->setObjectName(QStringLiteral("fr_BzGarda"));
    auto* g = new QGridLayout(fr_BzGarda);
    lb_SalPlus = new QLabel(QStringLiteral("(+)"), fr_BzGarda);
    lb_SalPlus->setObjectName(QStringLiteral("lb_SalPlus"));
    lb_SuPr[0] = new QLabel(QStringLiteral("Nr./Act.  Indemnizatia"), fr_BzGarda);
    lb_SuPr[0]->setObjectName(QStringLiteral("lb_SuPr(0)"));
    lb_SuPr[1] = new QLabel(QStringLiteral("In: suma / %"), fr_BzGarda);
    lb_SuPr[1]->setObjectName(QStringLiteral("lb_SuPr(1)"));
    lb_NrSbz = new QLabel(fr_BzGarda);
    lb_NrSbz->setObjectName(QStringLiteral("lb_NrSbz"));
    DBck_SBzAct = controls::NewCheck(fr_BzGarda, QStringLiteral("DBck_SBzAct"));
    DBck_SBzAct->setEnabled(false);
    DBtx_Sbz = controls::NewText(fr_BzGarda, QStringLiteral("DBtx_Sbz"), false);
    DBtx_Sbz->setEnabled(false);
    DBck_Su = controls::NewCheck(fr_BzGarda, QStringLiteral("DBck_Su"));
    DBck_Su->setEnabled(false);
    DBck_Pr = controls::NewCheck(fr_BzGarda, QStringLiteral("DBck_Pr"));
    DBck_Pr->setEnabled(false);
    VScroll_BzGarda = new QScrollBar(Qt::Vertical, fr_BzGarda);
    VScroll_BzGarda->setObjectName(QStringLiteral("VScroll_BzGarda"));
    // The scroll value is the row counted from 0, as cfgpg::RowIsBonus and RowSlot take it, and
    // the label shows it counted from 1: the last position, 19, reads as 20.
    VScroll_BzGarda->setRange(0, 19);
    // Dragging the thumb shows nothing until it is released.
    VScroll_BzGarda->setTracking(false);
    g->addWidget(lb_SalPlus, 0, 0);
    g->addWidget(lb_SuPr[0], 0, 1, 1, 3);
    g->addWidget(lb_SuPr[1], 0, 4, 1, 2);
    g->addWidget(lb_NrSbz, 1, 0);
    g->addWidget(DBck_SBzAct, 1, 1);
    g->addWidget(DBtx_Sbz, 1, 2, 1, 2);
    g->addWidget(DBck_Su, 1, 4);
    g->addWidget(DBck_Pr, 1, 5);
    g->addWidget(VScroll_BzGarda, 0, 6, 2, 1);
    // The cast holds because buildFrames gives each frame a QGridLayout; another kind of layout
    // there would break this line.
    static_cast<QGridLayout*>(frame->layout())->addWidget(fr_BzGarda, row, 0, 1, 2);
    connect(VScroll_BzGarda, &QScrollBar::valueChanged, this, [this](int) {
        if (loaded_) ShowGuardBaseRow();
    });
    // Both ticks share one handler, told apart by its argument: true for the amount, false for the
    // percentage.
    connect(DBck_Su, &fernholt::DBCheckBox::Click, this, [this] { onGuardTick(true); });
    connect(DBck_Pr, &fernholt::DBCheckBox::Click, this, [this] { onGuardTick(false); });
}

void frmC_CfgPG::FillLists() {
    ck_ForFocus->move(width() + int(100 / API::TwipsPerPixelX()), 0);
    ls_SelPG->setCurrentRow(0);
    // The list signals only when its current row changes, so the frame is also shown directly,
    // which covers a first row that was already current.
    selectFrame(0);
    mode_ = ModeView;
    RefreshColors();
    controls::SetItems(control(QStringLiteral("DBcb_ParticConc")), GCf_ListaParticConc);
    // From August 2025 ordinary sick leave is paid by the length of the leave.
    const bool byLength = GCf_A_s * 12 + GCf_L_s > 24307;
    // The month is compared as a count of months: July 2025 gives 2025 * 12 + 7 = 24307, so
    // August, at 24308, is the first to show the new text and the two extra rows.
    if (QLabel* lb = labels_.value(QStringLiteral("DBtx_prBoala(0)")))
        lb->setText(byLength ? QStringLiteral("- boala obisnuita nr zile peste 14:")
                             : QStringLiteral("- boala obisnuita:"));
    // The rows are hidden rather than left out, so their boxes exist in every month and code that
    // reaches them by name still finds them. The ticks have no label, hence the test for one.
    for (int row : {16, 17})
        for (const char* stemName : {"DBtx_prBoala", "DBck_CuFBUnit", "DBck_CuFBAsig"}) {
            const QString name = element(QLatin1String(stemName), row);
            if (QWidget* w = control(name)) w->setVisible(byLength);
            if (QLabel* lb = labels_.value(name)) lb->setVisible(byLength);
        }
}

void frmC_CfgPG::viewSet() {
    wfActions* acts = Actions();
    // Events are held back while the actions are cleared and rebuilt, so that the half-built set
    // does not raise any.
    acts->DisableEvents = true;
    acts->Clear();
    acts->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    // An archived month gets no action for editing at all. In an open month the action is listed
    // for everyone but enabled only with the write right.
    if (!InArh)
        acts->Append(QStringLiteral("actModific"), 117, QStringLiteral("Modific"), false, true, canWrite());
    acts->Append(QStringLiteral("actCancel"), 121, QStringLiteral("Iesire"), false, true, true);
    acts->DisableEvents = false;
    acts->show();
}

void frmC_CfgPG::editSet() {
    wfActions* acts = Actions();
    acts->DisableEvents = true;
    // The name given here is the one Actions_OnExecute answers with the save, so the two must be
    // changed together.
    acts->SetEditActions(QStringLiteral("actValidez"));
    acts->DisableEvents = false;
    acts->show();
}

void frmC_CfgPG::resizeEvent(QResizeEvent* event) {
    wfForm::resizeEvent(event);
    // Out of sight beyond the right edge (100 twips), where the focus waits while no switch is editable.
    ck_ForFocus->move(width() + int(100 / API::TwipsPerPixelX()), 0);
}

void frmC_CfgPG::OnAfterLoad() {
    // The write right is asked once the window is complete (the opener has set its menu context).
    viewSet();
    wfForm::OnAfterLoad();
}

void frmC_CfgPG::Actions_OnExecute(wfAction* action) {
    // Only the three actions that change the editing state are handled here; the others, such as
    // help and leaving the window, go to the base class.
    const QString& name = action->Name();
    if (name == QLatin1String("actModific"))
        StartEdit();
    else if (name == QLatin1String("actValidez"))
        ValCfgPG();
    else if (name == QLatin1String("actRenunt"))
        CancelEdit();
    else
        wfForm::Actions_OnExecute(action);
}

void frmC_CfgPG::selectFrame(int index) {
    // An index outside 0 to 19, such as the -1 a list reports with no current row, hides every
    // frame. isVisibleTo is used because before the window itself is on screen isVisible would be
    // false even for the chosen frame.
    for (int i = 0; i < 20; ++i) {
        if (i == index)
            frames_[size_t(i)]->setVisible(true);
        else if (frames_[size_t(i)]->isVisibleTo(this))
            frames_[size_t(i)]->setVisible(false);
    }
    RefreshColors();
}

void frmC_CfgPG::RefreshColors() {
    const QColor c = modGenerals::RowQColor(mode_);
    // The colour is compared first, so a call that changes nothing sets no palette and causes no
    // repainting. It is called at each change of frame as well as at each change of mode.
    if (palette().color(QPalette::Window) != c) {
        QPalette pal = palette();
        pal.setColor(QPalette::Window, c);
        setPalette(pal);
        setAutoFillBackground(true);
        QPalette lp = ls_SelPG->palette();
        lp.setColor(QPalette::Base, c);
        ls_SelPG->setPalette(lp);
    }
    for (QGroupBox* f : frames_) {
        if (f->palette().color(QPalette::Window) == c) continue;
        QPalette pal = f->palette();
        pal.setColor(QPalette::Window, c);
        f->setPalette(pal);
        for (QWidget* w : f->findChildren<QWidget*>()) {
            // Three cases are told apart. One of the program's own controls is coloured through
            // SetBackColor, an inner part of such a control is left to its owner, and a plain
            // widget such as a label, which has no owner, gets the palette directly.
            QWidget* owner = controls::Owner(w);
            if (owner == w) {
                controls::SetBackColor(w, c);
            } else if (!owner) {
                QPalette wp = w->palette();
                wp.setColor(QPalette::Window, c);
                w->setPalette(wp);
            }
        }
    }
}

// ---- values ----

void frmC_CfgPG::loadSwitch(const Switch& s) {
    // A switch without a slot has no value behind it, so its control is left as it is.
    if (!s.slot) return;
    const Value v = s.slot.get();
    switch (s.kind) {
        case Kind::Check:
            // Several ticks may share one number, each reading its own bit: with 6 stored, the
            // tick of bit 4 is on (6 & 4 = 4) and the tick of bit 1 is off (6 & 1 = 0). A value
            // that is not numeric leaves such a tick off.
            controls::SetChecked(control(s.name), s.special == Special::Bit
                                                      ? (v.isNumeric() && (v.toInt32() & s.bit) != 0)
                                                      : !offValue(v));
            break;
        case Kind::Combo:
            // A missing value is shown as code 0, and a stored fraction is rounded to the nearest
            // code.
            controls::SetCode(control(s.name), offValue(v) ? 0 : int(std::lround(v.toDouble())), s.position);
            break;
        case Kind::Text:
            // Such a value is stored one lower than it is shown: 0.25 appears as 1.25, and a
            // missing value as 1. SetValues takes the 1 off again, so the two places must stay in
            // step.
            controls::SetText(control(s.name), s.special == Special::PlusOne
                                                   ? cfgpg::NumberText((offValue(v) ? 0.0 : v.toDouble()) + 1)
                                                   : cfgpg::ValueText(v));
            break;
        case Kind::ListItem:
            ListViewComExam->item(s.bit)->setCheckState(offValue(v) ? Qt::Unchecked : Qt::Checked);
            break;
    }
}

void frmC_CfgPG::fill() {
    try {
        read_ = cfgpg::StoredRows::Read();
    } catch (const corvalt::Error& e) {
        // Not read: the values the program holds are shown, and a save writes them all.
        Host().logError(QStringLiteral("frmC_CfgPG::fill"),
                        QString::number(e.number()) + QStringLiteral(" - ") + e.description());
        read_ = cfgpg::StoredRows();
    }
    // Loading the stored rows overwrites the values the rest of the program works with. They are
    // put back at the end of this method, so that merely opening the window or dropping an edit
    // does not change them.
    const cfgpg::Snapshot loaded = cfgpg::Snapshot::Take();
    cfgpg::LoadStored(read_);
    // Keeps the values as they were read, by column key. The handlers take from here what a box
    // should show again when its switch is turned back on, since by then the GCf_ values may
    // differ.
    stored_.clear();
    for (const ModSQLs::CfgPGColumn& c : ModSQLs::CfgPGColumns()) stored_.insert(c.key, c.get());
    GetValues();
    // Both choices are worked out from GCf_BzGarda and not from its box, so they must be shown
    // before the former values are restored.
    ShowGuardBaseChoice(0);
    ShowGuardBaseChoice(1);
    // The boxes go through SetValues before the texts are taken, so shown_ holds what a save of
    // the untouched window would write and not the raw stored values. If a box cannot be
    // converted, shown_ stays empty and no message appears.
    shown_ = SetValues(true) ? cfgpg::CurrentTexts() : cfgpg::Texts();
    loaded.Restore();
}

Value frmC_CfgPG::stored(const char* key) const {
    // A key that was not loaded gives a default Value.
    return stored_.value(QLatin1String(key));
}

void frmC_CfgPG::GetValues() {
    const auto& list = cfgpg::Switches();
    for (size_t i = 0; i < list.size(); ++i) {
        loadSwitch(list[i]);
        if (i == list.size() / 2) Host().logDebug(QStringLiteral("getvalues"));
        // The viewer finds its ticks in the text of DBtx_BzGarda, so it can be drawn only once
        // that box is filled.
        if (list[i].name == QLatin1String("DBtx_BzGarda")) resetGuardViewer();
    }
    // With the limit at the month's working days the box shows those days.
    if (GCf_LimTicMasa == 0)
        controls::SetText(control(QStringLiteral("DBtx_NrTicMasa")), QString::number(GCf_ZiNorm));
}

bool frmC_CfgPG::SetValues(bool quiet) {
    struct Pending {
        const cfgpg::Slot* slot;
        Value value;
    };
    // The work is done in two passes: every box is converted first and the values are set only
    // when all of them passed. A box that cannot be read thus leaves the program's values
    // untouched.
    std::vector<Pending> pending;
    int difBits = 0;
    for (const Switch& s : cfgpg::Switches()) {
        // Values that are only shown are not taken back from their boxes, and neither are mirrored
        // ones, which follow another switch.
        if (!s.slot || s.rule == Rule::Never || s.special == Special::Mirror) continue;
        Value v;
        switch (s.kind) {
            case Kind::Check: {
                const bool ticked = controls::Checked(control(s.name));
                if (s.special == Special::Bit) {
                    // The ticks of one number are added up and stored together after the loop:
                    // bits 1 and 4 ticked give 5. A bit that has no tick in the table is therefore
                    // written as 0.
                    if (ticked) difBits |= s.bit;
                    continue;
                }
                v = Value(int16_t(ticked ? 1 : 0));
                break;
            }
            case Kind::Combo: {
                const int code = controls::Code(control(s.name), s.position);
                // A stored code the list does not hold is kept as it is.
                if (code < 0) continue;
                v = Value(int16_t(code));
                break;
            }
            case Kind::Text: {
                QWidget* box = control(s.name);
                if (!cfgpg::ConvertText(s.conv, controls::Text(box), v)) {
                    if (quiet) return false;
                    const QString caption = s.caption.isEmpty() ? s.name : s.caption.trimmed();
                    Host().messageBox(QStringLiteral("Valoarea \"") + controls::Text(box) +
                                          QStringLiteral("\" nu este un numar corect pentru campul ") +
                                          caption + QStringLiteral(" ..."),
                                      kTitle, 48);
                    // The frame of the wrong box is brought up first, because a box in a hidden
                    // frame cannot take the focus.
                    ls_SelPG->setCurrentRow(s.frame);
                    box->setFocus();
                    return false;
                }
                if (s.special == Special::PlusOne) v = Value(v.toDouble() - 1);
                break;
            }
            case Kind::ListItem:
                v = Value(int16_t(ListViewComExam->item(s.bit)->checkState() == Qt::Checked ? 1 : 0));
                break;
        }
        // The pointer is used after the loop has ended, so Switches() must return one lasting
        // table and not a new copy at each call.
        pending.push_back({&s.slot, v});
    }
    try {
        for (const Pending& p : pending) p.slot->set(p.value);
    } catch (const corvalt::Error& e) {
        // A number too large for its value; the caller puts every value back.
        if (quiet) return false;
        Host().messageBox(QString::number(e.number()) + QStringLiteral(" - ") + e.description(), kTitle, 48);
        return false;
    }
    GCf_CuDifConImp = Value(int16_t(difBits));
    // Rows 16 and 17 of the sick-leave table share the payers of row 0.
    for (size_t r = 1; r <= 2; ++r) GCf_PrFB[r][16] = GCf_PrFB[r][17] = GCf_PrFB[r][0];
    // The flags derived from the switches.
    GCf_DelegMod2 = comboCode(QStringLiteral("DBcb_CuDeleg")) == 2 ? 1 : 0;
    // The derived values are worked out only after every slot has been set, since GCf_Bz75 is
    // itself one of the values a save may change.
    GCf_Bz75_2 = GCf_Bz75;
    // Code 99 turns the flag off whatever the month. With any other code this flag and the next
    // also need GCf_L19 to be 1, the third needs GCf_2023, and the last depends on its list alone.
    GCf_CuZile75 = GCf_L19 == 1 && comboCode(QStringLiteral("DBcb_Bz75")) != 99 ? 1 : 0;
    GCf_CuTM = GCf_L19 == 1 && comboCode(QStringLiteral("DBcb_BzTM")) != 99 ? 1 : 0;
    GCf_CuIB = GCf_2023 != 0 && comboCode(QStringLiteral("DBcb_BzZIB")) != 99 ? 1 : 0;
    GCf_CuOreReduse = comboCode(QStringLiteral("DBcb_BzOreReduse")) != 99 ? 1 : 0;
    return true;
}

// ---- modes ----

bool frmC_CfgPG::on(const QString& name) const {
    // A list counts as on with any code other than 0, so the master of another switch may be a
    // list as well as a tick.
    QWidget* w = control(name);
    if (controls::KindOf(w) == QLatin1String("DBComboBox")) return comboCode(name) != 0;
    return controls::Checked(w);
}

// The table tells whether the list's code is its position or a value of its own. A negative
// answer, which means no known code, becomes 0, so callers can compare without a case for it.
int frmC_CfgPG::comboCode(const QString& name) const {
    bool position = false;
    for (const Switch& s : cfgpg::Switches())
        if (s.name == name) position = s.position;
    return std::max(0, controls::Code(control(name), position));
}

void frmC_CfgPG::enable(const QString& name, bool enabled) {
    // A name with no control is passed over in silence.
    if (QWidget* w = control(name)) controls::SetEnabled(w, enabled);
}

void frmC_CfgPG::setEnabledOf(const Switch& s, bool edit) {
    // Outside editing the rules are not looked at and the control is closed. While editing, the
    // rule can only close a control again.
    bool enabled = edit;
    if (edit) {
        switch (s.rule) {
            case Rule::Always:
                break;
            case Rule::Masters:
                // All the masters must be on; one that is off closes the switch. The masters are
                // judged by what their boxes show now, not by what is stored.
                for (const QString& master : s.masters) enabled = enabled && on(master);
                break;
            case Rule::GuardLevel2:
                enabled = comboCode(QStringLiteral("DBcb_CuOreGarda")) >= 2;
                break;
            case Rule::L19:
                enabled = GCf_L19 == 1;
                break;
            case Rule::Year2023:
                enabled = GCf_2023 != 0;
                break;
            case Rule::Never:
                enabled = false;
                break;
        }
    }
    if (s.kind == Kind::ListItem)
        ListViewComExam->setEnabled(edit);
    else
        enable(s.name, enabled);
}

// Works out each switch afresh from the present state of the boxes instead of undoing single
// changes, so it can follow any number of them.
void frmC_CfgPG::EnableControls(bool edit) {
    const auto& list = cfgpg::Switches();
    for (size_t i = 0; i < list.size(); ++i) {
        setEnabledOf(list[i], edit);
        if (i == list.size() / 2) Host().logDebug(QStringLiteral("accdcfgpg"));
    }
}

void frmC_CfgPG::resetGuardViewer() {
    // A scroll bar already at 0 gives no signal when set to 0, so in that case the row is drawn
    // directly. The redraw is needed after a change of mode too, because the ticks are open only
    // while editing.
    if (VScroll_BzGarda->value() != 0)
        VScroll_BzGarda->setValue(0);  // its change shows the row
    else
        ShowGuardBaseRow();
}

void frmC_CfgPG::StartEdit() {
    // The conditions are asked again here although the menu already reflects them, so a call that
    // comes some other way does not open an archived month or one the clerk may not change.
    if (mode_ == ModeEdit || InArh || !canWrite()) return;
    const int answer =
        Host().messageBox(QStringLiteral("ATENTIE - Sigur doriti sa modificati configuratia ?") + kCr + kCr +
                              QStringLiteral("O configurare incorecta poate duce la pierderi de date !!!"),
                          kTitle, 276);
    if (answer != corvalt::host::IDYES) {
        Host().messageBox(QStringLiteral("Ati renuntat la modificarea configuratiei ..."), kTitle, 64);
        return;
    }
    EnableControls(true);
    // The mode is set before the viewer and the colours are refreshed, since both read it.
    mode_ = ModeEdit;
    resetGuardViewer();
    RefreshColors();
    editSet();
}

void frmC_CfgPG::CancelEdit() {
    // Leaving edit mode first, so that the field being left is not checked for nothing.
    mode_ = ModeView;
    // The focus is parked on the hidden box before the field that holds it is disabled.
    ck_ForFocus->setFocus();
    // Reads the rows from the database again, so the window also shows what others have saved
    // meanwhile. The handlers act during this refill, because loaded_ is true, and may open some
    // boxes; that is why EnableControls(false) comes after it.
    fill();
    EnableControls(false);
    resetGuardViewer();
    RefreshColors();
    viewSet();
}

bool frmC_CfgPG::ValCfgPG() {
    // Steps of the save: finish the field being left, try the boxes, hold the month, lay the boxes
    // over the stored values, compose the statements, write them, then show the window again.
    // Every early way out returns false and leaves the clerk in edit mode with what he typed.
    if (mode_ != ModeEdit) return false;
    Host().statusText(QStringLiteral("Asteptati... Se actualizeaza date"));
    wfZorvexInterface::SetBusy(true);
    // The pending check of the field being left.
    if (QWidget* box = controls::Owner(QApplication::focusWidget()))
        if (box->window() == this && controls::KindOf(box) == QLatin1String("DBTextBox")) validateBox(box);
    // The text of the guard-duty base is completed, or emptied when guard duty is off, before any
    // box is read, so the check and the save both see its final form.
    if (comboCode(QStringLiteral("DBcb_CuOreGarda")) > 0)
        BuildGuardBase();
    else
        controls::SetText(control(QStringLiteral("DBtx_BzGarda")), QString());

    // The values typed are checked first, their boxes shown before the month is held.
    {
        // SetValues writes to the program's values even when it is only wanted as a check, so they
        // are put back whatever it answers.
        const cfgpg::Snapshot checked = cfgpg::Snapshot::Take();
        const bool typedRight = SetValues();
        checked.Restore();
        if (!typedRight) {
            wfZorvexInterface::SetBusy(false);
            return false;
        }
    }
    // The save clears columns of every employee's month row: the month is held while it
    // writes, as the run and the closing hold it (refused at once while one of them, an
    // opening or an import holds it, the clerk told which; a run or a closing started
    // meanwhile is refused naming this save), and let go of before the clerk is told.
    // Taken, it loads what another program saved since (the rest of the program then
    // works with it); the save itself watches the rows as the window showed them.
    std::unique_ptr<shell::HeldMonth> held = shell::HoldWorkingMonth(kGeneralParametersWork);
    if (!held) {
        wfZorvexInterface::SetBusy(false);
        Host().statusText(QString());
        return false;
    }
    shell::OwnConfigurationSave own;
    // The configuration values change for good only once the rows are stored.
    const cfgpg::Snapshot snapshot = cfgpg::Snapshot::Take();
    // The common way out once the month is held: it restores the values, lets the month go, and
    // returns false so that callers can return it directly.
    const auto giveUp = [&] {
        snapshot.Restore();
        held.reset();
        wfZorvexInterface::SetBusy(false);
        Host().statusText(QString());
        return false;
    };
    // What the boxes do not set (a list's code it does not hold, what is only shown)
    // stays as the window showed it.
    cfgpg::LoadStored(read_);
    // A save that failed: the clerk told, nothing kept.
    const auto failed = [&giveUp](const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare ValCfgPG"), QString::number(e.number()) + QLatin1Char(',') + e.description());
        wfZorvexInterface::SetBusy(false);
        Host().messageBox(QStringLiteral("Eroare la actualizarea parametrilor generali !!!") + kCr + kCr +
                              QString::number(e.number()) + QStringLiteral(" - ") + e.description(),
                          kTitle, 16);
        return giveUp();
    };
    // This run is the one that counts. The values have been replaced since the check, by taking
    // the month and by loading the rows as shown, so the boxes must be laid over them again.
    if (!SetValues()) return giveUp();
    // Composed first: a value that cannot be written fails (the builder tells) before
    // anything is.
    const QString ext = ModSQLs::UpdCfgParamCalcul();
    // The second statement is composed only when the first succeeded, so the clerk is not told of
    // two failures for one save. An empty text stands for a failure.
    const QString fb = ext.isEmpty() ? QString() : ModSQLs::UpdCfgFB();
    if (ext.isEmpty() || fb.isEmpty()) return giveUp();
    // Through the month's door with the rows watched as the window showed them: changed
    // by another program since, the clerk is asked, and saving anyway writes only the
    // columns he changed; declined (or refused by the door, told), nothing is written.
    std::vector<shell::WatchedRow> rows = cfgpg::WatchedRows(read_);
    // Starts as declined, so that only an answer from the door can lead on to the writing.
    shell::SaveStart start = shell::SaveStart::Declined;
    try {
        start = shell::BeginWatchedSave(
            rows,
            [] {
                return Host().messageBox(cfgpg::ChangedSinceShownText(), kTitle, shell::kSaveAnywayButtons) ==
                       corvalt::host::IDYES;
            },
            cfgpg::WrittenColumnsChanged);
    } catch (const corvalt::Error& e) {
        return failed(e);
    }
    if (start == shell::SaveStart::Declined) return giveUp();
    try {
        // The way the door was opened goes along with the texts first shown, which is what allows
        // a save over someone else's changes to be limited to the columns this clerk altered.
        cfgpg::StoreRows(start, rows, ext, fb, shown_);
    } catch (const corvalt::Error& e) {
        return failed(e);
    }
    // Reached only when the rows are written; on the other ways out the save is never marked as
    // done. From here on the snapshot is not used, so the new values stay in force.
    own.Saved();
    held.reset();
    // The field being left was checked before the save.
    mode_ = ModeView;
    ck_ForFocus->setFocus();
    // Shown again from the rows as saved.
    fill();
    // Comes after the refill for the same reason as in CancelEdit: the handlers that run meanwhile
    // may have opened boxes.
    EnableControls(false);
    resetGuardViewer();
    RefreshColors();
    viewSet();
    wfZorvexInterface::SetBusy(false);
    Host().statusText(QStringLiteral("Actualizarea datelor finalizata"));
    Host().messageBox(QStringLiteral("Se recomanda recalcularea salariilor..."), kTitle, 64);
    return true;
}

// ---- rules while the clerk works ----

void frmC_CfgPG::onClick(const QString& name) {
    if (name == QLatin1String("DBck_CuVRSp")) {
        // Also while loading.
        QWidget* ck = control(name);
        // The tick's own enabled state counts too. Without it, loading a ticked box in view mode
        // would open the amount beside it.
        enable(QStringLiteral("DBtx_VRSp"), controls::Checked(ck) && ck->isEnabled());
        return;
    }
    // The rules below change other boxes, so they wait until the window has been filled for the
    // first time.
    if (!loaded_) return;
    const bool ticked = on(name);
    if (name == QLatin1String("DBck_CuOreSupli")) {
        for (const char* d : {"DBcb_BzOreSup", "DBck_TipKOreSup", "DBcb_NrOreSup"})
            enable(QLatin1String(d), ticked);
        // The position in the list tells how many percentages are in use: position 1 opens
        // elements 0 and 1 and closes element 2. With nothing chosen the position is -1 and all
        // three stay closed.
        const int k = controls::Code(control(QStringLiteral("DBcb_NrOreSup")), true);
        for (int i = 0; i < 3; ++i) enable(element(QStringLiteral("DBtx_PrOreSup"), i), ticked && i <= k);
        return;
    }
    if (name == QLatin1String("DBck_CuPremSpec")) {
        enable(QStringLiteral("DBtx_LimPremSpec"), ticked);
        // Ticking brings back the limit as last read and unticking shows 0. Only the box changes,
        // so a dropped edit loses nothing.
        controls::SetText(control(QStringLiteral("DBtx_LimPremSpec")),
                          ticked ? cfgpg::ValueText(stored("CfgExt.LimPremSpec")) : QStringLiteral("0"));
        return;
    }
    if (name == QLatin1String("DBck_CuTicMasa")) {
        for (const char* d :
             {"DBcb_DauTicMasa", "DBcb_LimTicMasa", "DBcb_RotTicMasa", "DBcb_TichMasaContrib"})
            enable(QLatin1String(d), ticked);
        enable(QStringLiteral("DBtx_NrTicMasa"), ticked && comboCode(QStringLiteral("DBcb_LimTicMasa")) != 0);
        return;
    }
    const QString st = stem(name);
    if (st == QLatin1String("DBck_CuAdaos") || st == QLatin1String("DBck_CuDimin") ||
        st == QLatin1String("DBck_CuPenal")) {
        // The second tick of each pair is open only while the first is on. A click on the second
        // one also comes here and leaves it open, since the first must then be on.
        enable(element(st, 1), on(element(st, 0)));
        return;
    }
    if (name == QLatin1String("DBck_CuFBUnit(0)") || name == QLatin1String("DBck_CuFBAsig(0)")) {
        // Rows 16 and 17 show the payers of row 0.
        for (int row : {16, 17}) controls::SetChecked(control(element(st, row)), ticked);
        return;
    }
    // The plain dependencies are kept in a table: each name listed there opens or closes with its
    // tick. A tick that is not in the table has no dependents.
    const auto it = cfgpg::ClickDependents().find(name);
    if (it == cfgpg::ClickDependents().end()) return;
    for (const QString& d : it.value()) enable(d, ticked);
}

void frmC_CfgPG::onChange(const QString& name) {
    QWidget* box = control(name);
    // This is the position in the list, not the stored code; comboCode gives the code where a rule
    // below needs it.
    const int listIndex = controls::Code(box, true);
    // The handlers of the derived flags log at any time; the flags themselves are
    // set by the save, so that a dropped edit leaves the configuration as it was.
    if (name == QLatin1String("DBcb_Bz75") || name == QLatin1String("DBcb_BzTM") ||
        name == QLatin1String("DBcb_BzZIB") || name == QLatin1String("DBcb_BzOreReduse")) {
        // Position 0 counts as not granted, and so does a list with nothing chosen, which gives
        // -1.
        const bool granted = listIndex > 0;
        const int flag = name == QLatin1String("DBcb_BzZIB")         ? (granted && GCf_2023 != 0)
                         : name == QLatin1String("DBcb_BzOreReduse") ? granted
                                                                     : (granted && GCf_L19 == 1);
        Host().logDebug(name + QStringLiteral("_Change"), QString::number(flag));
        return;
    }
    if (name == QLatin1String("DBcb_CuOreGreva")) {
        Host().logDebug(QStringLiteral("DBcb_CuOreGreva_Change in"), GCf_CuOreGreva.toText());
        Host().logDebug(QStringLiteral("DBcb_CuOreGreva.ListIndex in"), QString::number(listIndex));
        Host().logDebug(QStringLiteral("DBcb_CuOreGreva_Change out"),
                        QString::number(listIndex == 1));
        return;
    }
    if (!loaded_) return;
    if (name == QLatin1String("DBcb_CuDeleg")) {
        enable(QStringLiteral("DBcb_BzDeleg"), listIndex > 0);
    } else if (name == QLatin1String("DBcb_NrOreSup")) {
        const int k = listIndex;
        for (int i = 0; i < 3; ++i) {
            // This name hides the method's parameter: inside the loop it is the percentage box,
            // not the list that changed.
            const QString name = element(QStringLiteral("DBtx_PrOreSup"), i);
            QWidget* w = control(name);
            w->setVisible(i <= k);
            labels_.value(name)->setVisible(i <= k);
            // Only the boxes in use are opened. A box that has just been hidden keeps its state
            // and its text.
            if (i <= k) controls::SetEnabled(w, true);
        }
    } else if (name == QLatin1String("DBcb_LimTicMasa")) {
        QWidget* nr = control(QStringLiteral("DBtx_NrTicMasa"));
        const int code = comboCode(name);
        // With codes 2 and 3 the number is the clerk's to give, and the box gets the stored one
        // back. With any other code it is closed and shows the month's working days.
        const bool fixed = code == 2 || code == 3;
        controls::SetEnabled(nr, fixed);
        controls::SetText(nr, fixed ? cfgpg::ValueText(stored("CfgExt.NrTicMasa")) : QString::number(GCf_ZiNorm));
    } else if (name == QLatin1String("DBcb_CuOreGarda")) {
        const int code = comboCode(name);
        enable(QStringLiteral("DBcb_CuExcGarda"), code != 0);
        enable(QStringLiteral("DBtx_PrGarda(0)"), code != 0);
        // The second percentage is open only at code 2, while the first is open at any code other
        // than 0.
        enable(QStringLiteral("DBtx_PrGarda(1)"), code == 2);
        // With guard duty off the box shows 100; turning it on again brings back the percentage as
        // last read.
        controls::SetText(control(QStringLiteral("DBtx_PrGarda(0)")),
                          code != 0 ? cfgpg::ValueText(stored("CfgExt.PrGarda")) : QStringLiteral("100"));
    } else if (name == QLatin1String("DBcb_BzGarda(0)")) {
        QWidget* text = control(QStringLiteral("DBtx_BzGarda"));
        const int choice = comboCode(name);
        // The choice is kept inside the text of the base and not on its own, so the list rewrites
        // that text and the viewer is drawn from it.
        controls::SetText(text, cfgpg::ApplyBaseChoice(controls::Text(text), choice));
        // Choices 0 and 1 do not use single rows, so the whole row viewer is hidden; choice 2
        // shows it. Any other code leaves it as it stands.
        if (choice <= 1) {
            ShowGuardBaseRow();
            for (QWidget* w :
                 std::initializer_list<QWidget*>{lb_SalPlus, lb_SuPr[0], lb_SuPr[1], lb_NrSbz, DBck_SBzAct,
                                                 DBtx_Sbz, DBck_Su, DBck_Pr, VScroll_BzGarda})
                w->setVisible(false);
        } else if (choice == 2) {
            for (QWidget* w :
                 std::initializer_list<QWidget*>{lb_SalPlus, lb_SuPr[0], lb_SuPr[1], lb_NrSbz, DBck_SBzAct,
                                                 DBtx_Sbz, DBck_Su, DBck_Pr, VScroll_BzGarda})
                w->setVisible(true);
        }
    } else if (name == QLatin1String("DBcb_BzGarda(1)")) {
        QWidget* text = control(QStringLiteral("DBtx_BzGarda"));
        controls::SetText(text, cfgpg::ApplyDivisorChoice(controls::Text(text), comboCode(name)));
        // The text has just changed, so the ticks are read from it again.
        ShowGuardBaseRow();
    }
}

bool frmC_CfgPG::validateBox(QWidget* box) {
    const QString name = box->objectName();
    // Corrects the text of the box being left. Only the vacant-post threshold can be refused and
    // give false; the other boxes are set right in silence, and a box not named here passes as
    // typed.
    const double n = modGenerals::ValRegional(controls::Text(box));
    // The amount depends on its tick: 0 while the tick is off, and with the tick on anything not
    // above 0 becomes 1.
    if (name == QLatin1String("DBtx_SumRotSBz")) {
        if (!on(QStringLiteral("DBck_RotSBz")))
            controls::SetText(box, QStringLiteral("0"));
        else
            controls::SetText(box, n <= 0 ? QStringLiteral("1") : cfgpg::NumberText(n));
    } else if (name == QLatin1String("DBtx_RotDed")) {
        controls::SetText(box, n == 0 ? QStringLiteral("1") : cfgpg::NumberText(n));
    } else if (name == QLatin1String("DBtx_VRSp") || name == QLatin1String("DBtx_NrTicMasa")) {
        controls::SetText(box, cfgpg::NumberText(n));
    } else if (name == QLatin1String("DBtx_Vacant")) {
        return vacantCheck(box);
    }
    return true;
}

bool frmC_CfgPG::vacantCheck(QWidget* box) {
    // A fraction is rounded to a whole employee number before it is checked. The check compares it
    // with the numbers already given on either side of the stored threshold, so that no ordinary
    // post becomes vacant and no vacant post becomes ordinary.
    const qint64 v = std::llround(modGenerals::ValRegional(controls::Text(box)));
    // No threshold stored (0): every employee number of the unit is an ordinary post.
    const Value threshold = this->stored("CfgExt.Vacant");
    const bool none = offValue(threshold) || std::llround(threshold.toDouble()) <= 0;
    const qint64 stored = none ? 0 : std::llround(threshold.toDouble());
    QString refusal;
    qint64 highest = 0;  // the highest ordinary number: the threshold cannot go below it
    qint64 nextPost = 0;  // the lowest vacant post above the old threshold (0: none)
    try {
        // Each arg call fills the lowest marker left: the unit code takes %1 here, and the column
        // text takes %2 in the queries below. The limit on the number is filled in separately and
        // added at the end.
        const QString unit = QStringLiteral("SELECT %2 FROM pPerson WHERE Cod_Unit=%1").arg(CCod_Unit);
        // Both queries turn an empty result into 0, so a unit without such employees gives 0, just
        // as a missing row does.
        auto number = [](const std::shared_ptr<stravon::DBRecordset>& rs) -> qint64 {
            return rs && !rs->Eof() ? rs->Fields()->Item(0)->Value().toInt32() : 0;
        };
        // With a threshold stored, only the numbers up to it are ordinary; without one, every
        // number of the unit is counted.
        highest = number(DBConn->Execute(
            unit.arg(QStringLiteral("COALESCE(Max(Marca),0) AS MaxMarca")) +
            (none ? QString() : QStringLiteral(" AND Marca<=%1").arg(stored))));
        if (!none)
            nextPost = number(DBConn->Execute(unit.arg(QStringLiteral("COALESCE(Min(Marca),0) AS MinMarca")) +
                                              QStringLiteral(" AND Marca>%1").arg(stored)));
        // The limit itself is accepted: 99000 passes and 98999 does not. The first rule broken
        // gives the message, and the accepted range shown after it takes in all three.
        if (v < 99000) {
            refusal = QStringLiteral("Marcile pentru posturi vacante trebuie sa fie >99000 ...");
        } else if (v < highest) {
            refusal = QStringLiteral("Exista deja marci > ") + QString::number(v + 1) + QStringLiteral(" ...");
        } else if (nextPost > 0 && nextPost <= v) {
            refusal = QStringLiteral("Exista deja marci vacante <=") + QString::number(v) + QStringLiteral(" ...");
        }
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("frmC_CfgPG::DBtx_Vacant_Validate"),
                        QString::number(e.number()) + QStringLiteral(" - ") + e.description());
        // When the numbers cannot be read the new threshold cannot be judged, so the stored one is
        // put back and the change is refused.
        Host().messageBox(QString::number(e.number()) + QStringLiteral(" - ") + e.description(), kTitle, 16);
        controls::SetText(box, cfgpg::ValueText(threshold));
        return false;
    }
    if (refusal.isEmpty()) {
        // Writes back the rounded number, so the box shows exactly what was checked.
        controls::SetText(box, QString::number(v));
        return true;
    }
    // What the box takes: from 99000 and the highest ordinary number up to the first
    // vacant post already numbered.
    const qint64 from = std::max<qint64>(99000, highest);
    QString takes;
    // With 99000 stored, 1250 the highest ordinary number and a vacant post at 99003, the range
    // runs from 99000 to 99002. With 500 stored and a post already at 600, the post lies below
    // 99000 and no number can be accepted.
    if (nextPost == 0)
        takes = QStringLiteral("Se accepta o marca de la %1 in sus ...").arg(from);
    else if (nextPost > from)
        takes = QStringLiteral("Se accepta o marca intre %1 si %2 ...").arg(from).arg(nextPost - 1);
    else
        takes = QStringLiteral("Nu se accepta nicio marca: %1 este deja un post vacant ...").arg(nextPost);
    Host().messageBox(refusal + kCr + kCr + takes + kCr + kCr +
                          QStringLiteral("Marca de la care posturile sunt vacante nu se modifica ..."),
                      kTitle, 48);
    controls::SetText(box, cfgpg::ValueText(threshold));
    return false;
}

// ---- guard-duty base ----

void frmC_CfgPG::ShowGuardBaseChoice(int index) {
    const int choice = cfgpg::GuardBaseChoice(GCf_BzGarda.toText(), index);
    controls::SetCode(control(element(QStringLiteral("DBcb_BzGarda"), index)), choice);
    // Only the first of the two lists decides whether the plus sign is shown; the second, the
    // divisor, has no part in it.
    if (index == 0) lb_SalPlus->setVisible(choice == 2);
}

void frmC_CfgPG::ShowGuardBaseRow() {
    const int p = VScroll_BzGarda->value();
    lb_NrSbz->setText(QString::number(p + 1));
    lb_NrSbz->repaint();
    const QString text = controls::Text(control(QStringLiteral("DBtx_BzGarda")));
    // The scroll position is turned into a table and a column: bonuses are looked up in GCf_Sp and
    // pay components in GCf_SBz.
    const bool bonus = cfgpg::RowIsBonus(p);
    const int slot = cfgpg::RowSlot(p);
    const ValueMatrix& table = bonus ? GCf_Sp : GCf_SBz;
    // A table that is not loaded, or too small for this column, makes the row inactive instead of
    // being read beyond its end.
    const bool present = table.cols() > slot && table.rows() > 3;
    const bool active = present && !offValue(table(0, slot)) && table(0, slot).toDouble() > 0;
    // Setting the ticks from here must not be taken for a click of the clerk, which would write
    // the terms of the text again while they are only being shown.
    guardBusy_ = true;
    DBck_SBzAct->setValue(active ? 1 : 0);
    if (active) {
        // The name stands in row 2 of the bonus table but in row 1 of the component table.
        DBtx_Sbz->setText(table(bonus ? 2 : 1, slot).toText().trimmed());
        // The term is looked for without its first character. The percentage is tested first and
        // excludes the amount, so at most one of the two ticks is on; a bonus row has no
        // percentage.
        const bool pr = !bonus && cfgpg::HasTerm(text, cfgpg::PercentTerm(p).mid(1));
        DBck_Pr->setValue(pr ? 1 : 0);
        DBck_Su->setValue(!pr && cfgpg::HasTerm(text, cfgpg::AmountTerm(p).mid(1)) ? 1 : 0);
        DBck_Su->setEnabled(mode_ == ModeEdit);
        DBck_Pr->setEnabled(mode_ == ModeEdit && !bonus);
    } else {
        // An inactive component or bonus shows an empty row whose ticks stay closed even while
        // editing, so it cannot be added to the base.
        DBtx_Sbz->setText(QString());
        DBck_Su->setValue(0);
        DBck_Pr->setValue(0);
        DBck_Su->setEnabled(false);
        DBck_Pr->setEnabled(false);
    }
    guardBusy_ = false;
}

void frmC_CfgPG::onGuardTick(bool amount) {
    // Lets through only a tick made by the clerk while editing, not one set while a row is being
    // shown.
    if (!loaded_ || guardBusy_ || mode_ != ModeEdit) return;
    QWidget* text = control(QStringLiteral("DBtx_BzGarda"));
    const int p = VScroll_BzGarda->value();
    fernholt::DBCheckBox* self = amount ? DBck_Su : DBck_Pr;
    fernholt::DBCheckBox* other = amount ? DBck_Pr : DBck_Su;
    // The click comes with the new state already in the box, so this is the state to write into
    // the text.
    const bool ticked = self->Value() == 1;
    controls::SetText(text, amount ? cfgpg::TickAmount(controls::Text(text), p, ticked)
                                   : cfgpg::TickPercent(controls::Text(text), p, ticked));
    if (ticked && other->Value() == 1) {
        // The two boxes exclude each other; the text has already dropped the other term.
        guardBusy_ = true;
        other->setValue(0);
        guardBusy_ = false;
    }
}

void frmC_CfgPG::BuildGuardBase() {
    // Collects which components and bonuses are in use this month, then has the text rebuilt from
    // them together with the choice of guard duty.
    cfgpg::GuardSlots usable;
    for (int i = 0; i < 30; ++i) {
        // Row 3 is read as well as row 0, so a table without it is passed over whole. The bonuses
        // need only their row 0.
        if (GCf_SBz.rows() > 3 && GCf_SBz.cols() > i) {
            usable.componentActive[size_t(i)] = GCf_SBz(0, i).toDouble() > 0;
            usable.componentPercent[size_t(i)] = GCf_SBz(3, i).toDouble() > 0;
        }
        if (GCf_Sp.rows() > 0 && GCf_Sp.cols() > i)
            usable.bonusActive[size_t(i)] = GCf_Sp(0, i).toDouble() > 0;
    }
    QWidget* text = control(QStringLiteral("DBtx_BzGarda"));
    controls::SetText(text, cfgpg::BuildGuardBase(controls::Text(text),
                                                  comboCode(QStringLiteral("DBcb_CuOreGarda")) != 0, usable));
}

// ---- focus and keys ----

bool frmC_CfgPG::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // Only changes of focus matter here, and every event still goes on to the base class, those
    // handled below included.
    if (type != QEvent::FocusIn && type != QEvent::FocusOut) return wfForm::eventFilter(watched, event);
    // The focus moves between the inner editors of the program's controls.
    auto* w = controls::Owner(qobject_cast<QWidget*>(watched));
    if (!w || w->window() != this || w->objectName().isEmpty()) return wfForm::eventFilter(watched, event);
    const QString name = w->objectName();
    // The set may name a single box or a whole array, so both forms of the name are tried.
    const bool lit = cfgpg::Highlighted().contains(stem(name)) || cfgpg::Highlighted().contains(name);
    if (type == QEvent::FocusIn) {
        if (lit) {
            controls::SetBackColor(w, QApplication::palette().color(QPalette::Highlight));
            if (name == QLatin1String("DBck_Bo17ScImp")) Host().logDebug(QStringLiteral("gotfocus"), QString());
        }
    } else if (lit) {
        // The window's own colour is put back, which RefreshColors keeps in step with the mode.
        controls::SetBackColor(w, palette().color(QPalette::Window));
        if (name == QLatin1String("DBck_Bo17ScImp")) Host().logDebug(QStringLiteral("lostfocus"), QString());
    } else if (controls::KindOf(w) == QLatin1String("DBTextBox") && loaded_ && mode_ == ModeEdit &&
               controls_.contains(name)) {
        // Reached when the focus leaves a text box that is not in the highlighted set. The answer
        // is not used: the box has been corrected by then and the focus moves on.
        validateBox(w);
    }
    return wfForm::eventFilter(watched, event);
}

}  // namespace corvalt::setup

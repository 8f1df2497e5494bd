/*
 * Runs the dialog in which a daily presence list is chosen, filtered and sent to print. The
 * constructor builds the controls, sets the session's month as the period, prepares the hidden
 * grid and fills the list, after which Lst_Click shows the filters that suit the chosen row.
 * Printing hands the window itself to mod_DPontZi::SelLsPontZi, which finds controls by object
 * name, so renaming one breaks the builders. Focus events of the inner editors arrive in
 * eventFilter, which keeps ticks, filter boxes and dates consistent.
 */
#include "time/presence/frmC_LsPontZi.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "controls/bound/DBComboBox.h"
#include "controls/bound/ListWindowFrames.h"
#include "controls/bound/DBTextBox.h"
#include "controls/text/TextDate.h"
#include "platform/host/HostUtilities.h"
#include "platform/print/TabulorGrid.h"
#include "shell/Globals.h"
#include "shell/OthersUtils.h"
#include "shell/Session.h"
#include "shell/UnitSettingValues.h"
#include "shell/modGenerals.h"
#include "shell/modLsUtils.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"
#include "time/presence/mod_DPontZiLists.h"

namespace corvalt::time {

using corvalt::Value;

}  // namespace corvalt::time

namespace corvalt::time::timepresence {

namespace {

const QString kCaption = QStringLiteral("Liste pontaj zilnic");
// What a date box without digits gives: the yyyy-MM-dd shape with blanks in place of digits.
// eventFilter compares it as text, so the number of spaces matters.
const QString kBlankDate = QStringLiteral("    -  -  ");

// Auto fill is switched on because a Qt child widget does not otherwise fill its background from
// its own palette, and the colour could stay unseen.
void paint(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

QString iso(const QDate& d) {
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

}  // namespace

frmC_LsPontZi::frmC_LsPontZi(QWidget* parent) : wfForm(parent) {
    setObjectName(QStringLiteral("frmC_LsPontZi"));
    setWindowTitle(kCaption);
    // Loading: the window is ready once it is created.
    wfZorvexInterface::SetBusy(true);
    loaded_ = false;
    colorIndex_ = -1;
    // Comes before FormLoad, setColors and the grid calls, as they use the widgets created here.
    buildControls();
    FormLoad();
    setColors();
    modLsUtils::InitFontCombos(this);
    modLsUtils::InitSpacingCombo(this);
    xSgr_Lst1->SetWorkSpace(nullptr);
    xSgr_Lst1->SetLandscape(false);
    xSgr_Lst1->SetPCenter(false, true);
    xSgr_Lst1->SetOption(6, 1, QString());
    modLsUtils::EnableGridCommands(xSgr_Lst1, false);
    // Flattened to zero height rather than hidden: Qt ignores the mnemonic of a hidden button,
    // while this one can still answer it and reach print().
    bt_Tiparire->setMaximumHeight(0);
    bt_Tiparire->move(bt_Tiparire->x(), -bt_Tiparire->height());
    setColors();
    CommonObjPropHnd::CenterForm(this);
    // The same ListNames serve SelLsPontZi, which compares the current item's text with them.
    // Their order counts as well, because Lst_Click decides by row number.
    Lst->addItems(mod_DPontZi::ListNames());
    Lst->setCurrentRow(0);
    Lst_Click();
    if (loaded_) {
        Host().statusText(QStringLiteral("Incarcarea machetei de listare a pontajului zilnic finalizata..."));
    } else {
        Host().statusText(QStringLiteral("Eroare la incarcarea machetei de listare a pontajului zilnic ..."));
    }
    wfZorvexInterface::SetBusy(false);
}

frmC_LsPontZi::~frmC_LsPontZi() {
    Host().logDebug(QStringLiteral("frm_LsPontZi::Form_Terminate"));
}

// Answers from the unit settings, not from the window, which stores no host variables: SetValue
// ignores what it gets and ExistHostVar says false even for names that have a value here.
corvalt::Value frmC_LsPontZi::GetValue(const QString& VarName) {
    return corvalt::UnitSettingValue(VarName, corvalt::NormDaysAs::Short);
}

void frmC_LsPontZi::buildControls() {
    auto* body = new QVBoxLayout(this);

    // Lst and its neighbours are null until this call fills them in, so the event filter can be
    // installed only after it.
    fernholt::BuildListChoiceFrame(this, fr_Sele, lb_LunAn, Lst);
    Lst->installEventFilter(this);
    body->addWidget(fr_Sele);

    fr_Filt = new QGroupBox(QStringLiteral(" &Conditii de filtrare "), this);
    fr_Filt->setObjectName(QStringLiteral("fr_Filt"));
    auto* filt = new QGridLayout(fr_Filt);
    lb_FiltPer[0] = new QLabel(QStringLiteral("In perioada :"), fr_Filt);
    lb_FiltPer[1] = new QLabel(QStringLiteral("-"), fr_Filt);
    for (int i = 0; i < 2; ++i) {
        lb_FiltPer[i]->setObjectName(QStringLiteral("lb_FiltPer(%1)").arg(i));
        TxDt_FiltPer[i] = new zenthor::TextDate(fr_Filt);
        TxDt_FiltPer[i]->setObjectName(QStringLiteral("TxDt_FiltPer(%1)").arg(i));
        // Focus goes to the editors inside a TextDate, not to the TextDate itself. Filtering its
        // child widgets lets eventFilter notice when the user leaves the date.
        for (QWidget* part : TxDt_FiltPer[i]->findChildren<QWidget*>()) part->installEventFilter(this);
    }
    filt->addWidget(lb_FiltPer[0], 0, 0);
    filt->addWidget(TxDt_FiltPer[0], 0, 1);
    filt->addWidget(lb_FiltPer[1], 0, 2);
    filt->addWidget(TxDt_FiltPer[1], 0, 3);
    // Builds one filter line: caption, tick and number box. The widget pointers are references to
    // the members, so a call fills those in, and the suffix completes the object names, "Marca"
    // giving ck_FiltMarca and DBtx_FiltMarca.
    const auto filterRow = [&](int row, QLabel*& label, QCheckBox*& tick, fernholt::DBTextBox*& box, const char* suffix,
                               const QString& caption) {
        label = new QLabel(caption, fr_Filt);
        label->setObjectName(QStringLiteral("lb_Filt") + QLatin1String(suffix));
        tick = new QCheckBox(fr_Filt);
        tick->setObjectName(QStringLiteral("ck_Filt") + QLatin1String(suffix));
        tick->installEventFilter(this);
        box = new fernholt::DBTextBox(fr_Filt);
        box->setObjectName(QStringLiteral("DBtx_Filt") + QLatin1String(suffix));
        // Matches the unticked start; from then on filterTicked keeps the box enabled exactly
        // while its tick is set.
        box->setEnabled(false);
        if (QWidget* editor = box->getTextBox()) editor->installEventFilter(this);
        auto* b = box;
        // The key is passed by reference, so minus and dot are replaced by 0. The filters are
        // whole numbers, which eventFilter reads into an int64_t.
        connect(box, &fernholt::DBTextBox::KeyPress, this, [](int16_t& key) {
            if (key == '-' || key == '.') key = 0;
        });
        // The two pointers are captured by value, since the handler runs long after the references
        // of filterRow are gone.
        connect(tick, &QCheckBox::toggled, this, [this, tick, b] { filterTicked(tick, b); });
        filt->addWidget(label, row, 0);
        filt->addWidget(tick, row, 1);
        filt->addWidget(box, row, 2, 1, 2);
    };
    filterRow(1, lb_FiltMarca, ck_FiltMarca, DBtx_FiltMarca, "Marca", QStringLiteral("Numai pentru marca :"));
    filterRow(2, lb_FiltLocM, ck_FiltLocM, DBtx_FiltLocM, "LocM", QStringLiteral("Numai pentru LocM :"));
    body->addWidget(fr_Filt);

    fernholt::BuildListFontFrame(this, fr_Font, lb_Pag, opt_Pag, DBcb_Font, DBcb_DimFont, DBcb_Spat);
    body->addWidget(fr_Font);

    bt_Tiparire = new QPushButton(QStringLiteral("&Tiparire"), this);
    bt_Tiparire->setObjectName(QStringLiteral("bt_Tiparire"));
    connect(bt_Tiparire, &QPushButton::clicked, this, [this] { print(); });
    body->addWidget(bt_Tiparire);

    // The list grid and the measuring surface are the builders' and are not shown.
    xSgr_Lst1 = new corvalt::print::TabulorGrid(this);
    xSgr_Lst1->setObjectName(QStringLiteral("xSgr_Lst1"));
    xSgr_Lst1->setVisible(false);
    img = new QLabel(this);
    img->setObjectName(QStringLiteral("img"));
    img->setVisible(false);
    lb_xSG = new QLabel(QStringLiteral("jos xSG"), this);
    lb_xSG->setObjectName(QStringLiteral("lb_xSG"));
    lb_xSG->setVisible(false);

    // Connected last because Lst_Click touches the filter widgets, which must exist by then.
    connect(Lst, &QListWidget::currentRowChanged, this, [this] { Lst_Click(); });
}

void frmC_LsPontZi::FormLoad() {
    OthersUtils::TraceIn(QStringLiteral("frm_LsPontZi::FormLoad"));
    // Events of the action list stay off while the three actions are added, and come back on
    // before it is shown.
    Actions()->DisableEvents = true;
    Actions()->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    Actions()->Append(QStringLiteral("actCancel"), 121, QStringLiteral("Iesire"), false, true, true);
    Actions()->Append(QStringLiteral("actListe"), 124, QStringLiteral("&Tiparire"), false, true, true);
    Actions()->DisableEvents = false;
    TellHostActive();
    wfZorvexInterface::SetItemState(aCod(), 1);
    // The period starts as the whole month of the session: for year 2024 and month 2 the boxes get
    // 2024-02-01 and 2024-02-29.
    const QDate first(GCf_A_s, GCf_L_s, 1);
    TxDt_FiltPer[0]->setCDateYMD(iso(first));
    TxDt_FiltPer[1]->setCDateYMD(iso(QDate(GCf_A_s, GCf_L_s, first.daysInMonth())));
    for (zenthor::TextDate* d : TxDt_FiltPer) d->setEnabled(true);
    lb_LunAn->setText(QStringLiteral(" ") + modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")) +
                      QStringLiteral(" ") + (InArh ? QStringLiteral("(A) ") : QString()));
    setWindowTitle(kCaption + QStringLiteral(" - ") + GCf_DenUnit.toText());
    Actions()->show();
    loaded_ = true;
    OthersUtils::TraceOut(QStringLiteral("frm_LsPontZi::FormLoad"));
    FinishLoad();
}

// Uses the same colorIndex_ with which eventFilter repaints a tick that loses focus, so ticks and
// form keep one colour.
void frmC_LsPontZi::setColors() {
    const QColor c = modGenerals::RowQColor(colorIndex_);
    paint(this, c);
    paint(fr_Sele, c);
}

void frmC_LsPontZi::OnAfterLoad() {
    TellHostActive();
    Actions()->show();
    Lst->setFocus();
}

// Row 0 works on a period, the other rows on one date. For a single date the second date box stays
// visible and the first one disappears. The Marca filter belongs to row 0, the LocM filter to rows
// 0 and 1. Only visibility changes here: texts and ticks are kept.
void frmC_LsPontZi::Lst_Click() {
    const int i = Lst->currentRow();
    const bool period = i == 0;
    lb_FiltPer[0]->setText(period ? QStringLiteral("In perioada :") : QStringLiteral("In data :"));
    TxDt_FiltPer[0]->setVisible(period);
    lb_FiltPer[1]->setVisible(period);
    // The casts give the braced list one element type; label, check box and text box pointers
    // would not deduce to a common one.
    for (QWidget* w : {static_cast<QWidget*>(lb_FiltMarca), static_cast<QWidget*>(ck_FiltMarca),
                       static_cast<QWidget*>(DBtx_FiltMarca)})
        w->setVisible(period);
    for (QWidget* w : {static_cast<QWidget*>(lb_FiltLocM), static_cast<QWidget*>(ck_FiltLocM),
                       static_cast<QWidget*>(DBtx_FiltLocM)})
        w->setVisible(i == 0 || i == 1);
}

// Unticking also empties the box, so no old number is left behind in a disabled filter.
void frmC_LsPontZi::filterTicked(QCheckBox* tick, fernholt::DBTextBox* box) {
    box->setEnabled(tick->isChecked());
    if (!tick->isChecked()) box->setText(QString());
}

void frmC_LsPontZi::print() {
    mod_DPontZi::SelLsPontZi(this);
}

void frmC_LsPontZi::Actions_OnExecute(wfAction* action) {
    const QString name = action->Name();
    if (name == QLatin1String("actCancel")) {
        // Returns at once, so the window is not brought to the front again after the base class
        // has handled the exit.
        wfForm::Actions_OnExecute(action);
        return;
    }
    if (name == QLatin1String("actListe"))
        print();
    else
        wfForm::Actions_OnExecute(action);
    corvalt::host::bxActivateWindow(this);
}

bool frmC_LsPontZi::eventFilter(QObject* watched, QEvent* event) {
    auto* w = qobject_cast<QWidget*>(watched);
    // Enter moves on from the list too (the skeleton leaves lists alone).
    if (watched == Lst && event->type() == QEvent::KeyPress &&
        (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return ||
         static_cast<QKeyEvent*>(event)->key() == Qt::Key_Enter)) {
        // Returning true consumes the key, so the list does not handle Enter as well.
        focusNextChild();
        return true;
    }
    for (QCheckBox* tick : {ck_FiltMarca, ck_FiltLocM}) {
        if (watched != tick) continue;
        if (event->type() == QEvent::FocusIn) paint(tick, CommonObjPropHnd::BackColorOf(true));
        if (event->type() == QEvent::FocusOut) paint(tick, modGenerals::RowQColor(colorIndex_));
    }
    if (event->type() == QEvent::FocusOut && w) {
        // A filter box left without digits clears its tick.
        for (auto [tick, box] : {std::pair{ck_FiltMarca, DBtx_FiltMarca}, std::pair{ck_FiltLocM, DBtx_FiltLocM}}) {
            if (watched != box->getTextBox()) continue;
            int64_t v = 0;
            // Unticking fires toggled, and so filterTicked, which disables and empties the box.
            if (!mod_DPontZi::FilterNumber(box->Text(), v)) tick->setChecked(false);
        }
        // A date box left without a date keeps the focus.
        for (zenthor::TextDate* d : TxDt_FiltPer) {
            if (validating_ || !d->isAncestorOf(w)) continue;
            QWidget* next = QApplication::focusWidget();
            // Qt has already moved the focus when FocusOut arrives, so this is the new holder. A
            // move between parts of the same date box is not a departure and is not checked.
            if (next && d->isAncestorOf(next)) continue;
            QString text;
            try {
                text = d->GetCDateYMD();
            } catch (const corvalt::Error&) {
                // A date that cannot be read is treated like an empty one.
                text = kBlankDate;
            }
            if (text != kBlankDate) continue;
            // The message box and setFocus move the focus themselves and send new FocusOut events
            // here; the flag keeps those from opening a second message.
            validating_ = true;
            Host().messageBox(QStringLiteral("Data introdusa este invalida ...\r\nVa rugam sa corectati."),
                              QStringLiteral("Corvalt"), 48);
            d->setFocus();
            validating_ = false;
        }
    }
    return wfForm::eventFilter(watched, event);
}

bool frmC_LsPontZi::QueryUnload() {
    Host().logDebug(QStringLiteral("frm_LsPontZi::QueryUnload"));
    wfZorvexInterface::HideHotKeys(true);
    // Counterpart of FormLoad, which sets state 1 for the same aCod().
    wfZorvexInterface::SetItemState(aCod(), 2);
    Host().logDebug(QStringLiteral("frm_LsPontZi::Unload"));
    return true;
}

}  // namespace corvalt::time::timepresence

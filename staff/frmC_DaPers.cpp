/*
 * Shows, adds, modifies and removes one employee's personal data in a single window. A number
 * typed or picked goes to AduDate, which checks access, reads the row into row_ and fills the
 * boxes; the mode then decides the colours, the enabled boxes and the action set. A save runs from
 * ValDaPer through the DaPersSave object and ends in afterSave, which reads the row again. The
 * flags loading_, busy_ and typingLocality_ keep changes made by the code from being taken for the
 * user's, and triedMarca_ and loadedMarca_ remember which number was last tried and last shown.
 */
#include "staff/frmC_DaPers.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include "codes/EmployeeAccess.h"
#include "codes/frmC_RezPer.h"
#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include "controls/text/TextDate.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "platform/host/HalmereMessageBox.h"
#include "platform/host/HostUtilities.h"
#include "platform/widgets/OleColor.h"
#include "shell/DBUtils.h"
#include "shell/DailyTimesheetLink.h"
#include "shell/Globals.h"
#include "shell/OthersUtils.h"
#include "shell/WindowControls.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"
#include "staff/DaPersLayout.h"
#include "staff/DaPersSave.h"
#include "staff/DaPersStatements.h"
#include "staff/EmployeePhoto.h"
#include "staff/OpenWindow.h"
#include "staff/PersonValues.h"
#include "staff/PersonalCode.h"
#include "staff/frmC_DaPersModes.h"
#include "staff/frmC_DaSupli.h"
#include "staff/frmC_PersIn.h"
#include "staff/frmDrepturiSupl.h"

namespace corvalt::staff {

namespace EmployeeAccess = corvalt::codes::EmployeeAccess;

using corvalt::Value;
using namespace person;

namespace {

const QString kWindow = QStringLiteral("frmC_DaPers");

// Boxes where "-" and "." are refused.
const char* const kNoSigns[] = {"DBtx_Marca", "DBtx_CNP", "DBtx_CPA", "DBtx_Ind", "DBtx_LuniIntrer"};
// The recordset must stand on a row: neither the pointer nor Eof is tested here, so callers check
// both first.
Value field(const std::shared_ptr<stravon::DBRecordset>& rs, const QString& name) {
    return rs->Fields()->Item(name)->Value();
}

int edition() {
    return asInt(GCf_ModCReal);
}

int32_t vacancyThreshold() {
    return asInt(GCf_Vacant);
}

// One opener shared by all windows of this class, created empty at the first call. While it is
// empty, actPersIn builds its own modal frmC_PersIn; once a function is assigned through
// OpenPersIn, that function runs instead.
std::function<void(frmC_DaPers*)>& persInOpener() {
    static std::function<void(frmC_DaPers*)> f;
    return f;
}

}  // namespace

std::function<void(frmC_DaPers*)>& frmC_DaPers::OpenPersIn() {
    return persInOpener();
}

// Because of WA_DeleteOnClose Qt destroys the window when it closes, so it has to be created with
// new. buildControls comes first: setMode colours frames_ and lb_LunAn_, and the latter is
// dereferenced without a test.
frmC_DaPers::frmC_DaPers(QWidget* parent) : wfForm(parent) {
    setObjectName(kWindow);
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();
    setWindowTitle(QStringLiteral("Date personale - ") + trimmedText(GCf_DenUnit));
    setMode(None);
    RefreshValues(0);
    EnableControls(false);
    FinishLoad();
}

frmC_DaPers::~frmC_DaPers() {
    Host().logDebug(QStringLiteral("Ofrm_DaPers::Terminate"));
}

// ---- building ----

void frmC_DaPers::buildControls() {
    auto* outer = new QHBoxLayout(this);
    // Only edition 252 has the photo column. In the others photo_ stays null, which is why each
    // later use tests it.
    if (edition() == 252) {
        try {
            photo_ = new QLabel(this);
            photo_->setObjectName(QStringLiteral("xImage1"));
            photo_->setFrameShape(QFrame::Box);
            // The pixel sizes here follow from 15 twips to a pixel: 1815 / 15 = 121, and 1260 / 15
            // = 84 for the spacing above the photo.
            photo_->setFixedSize(121, 121);  // 1815 twips
            photo_->setAlignment(Qt::AlignCenter);
            auto* photoColumn = new QVBoxLayout;
            photoColumn->addSpacing(84);  // 1260 twips from the top
            photoColumn->addWidget(photo_);
            photoColumn->addStretch();
            outer->addLayout(photoColumn);
        } catch (const std::exception& e) {
            Host().logError(QStringLiteral("frmC_DaPers::Form_Load[") + QString::fromUtf8(e.what()) +
                            QLatin1Char(']'));
            photo_ = nullptr;
        }
    }
    auto* main = new QVBoxLayout;
    outer->addLayout(main, 1);
    DaPersFrames built = BuildDaPersFrames(this, main, edition() == 252);
    frames_ = built.frames;
    frameOrder_ = built.order;
    frameControls_ = built.frameControls;
    controls_ = built.controls;
    captions_ = std::move(built.captions);
    lb_LunAn_ = built.lunAn;

    static_cast<fernholt::DBComboBox*>(boxes_.Ctl(QStringLiteral("DBcb_Sex")))
        ->setListItems(QStringLiteral("0-M;1-F"));
    static_cast<fernholt::DBComboBox*>(boxes_.Ctl(QStringLiteral("DBcb_TipActId")))
        ->setListItems(person::kIdentityDocuments);
    static_cast<fernholt::DBComboBox*>(boxes_.Ctl(QStringLiteral("DBcb_perAnga")))
        ->setListItems(person::kContractTerms);
    // The codes are set after the lists are filled, so that code 0 has an entry to stand on, such
    // as 0-M in DBcb_Sex.
    for (const char* n : {"DBcb_Sex", "DBcb_TipActId", "DBcb_perAnga"}) boxes_.SetCode(QLatin1String(n), 0);
    for (const char* n : kNoSigns) {
        auto* box = static_cast<fernholt::DBTextBox*>(boxes_.Ctl(QLatin1String(n)));
        // The slot changes the key code through a reference, so it must run inside the signal. A
        // queued call would come after the box has gone on with the key.
        QObject::connect(
            box, &fernholt::DBTextBox::KeyPress, box,
            [](int16_t& ascii) {
                if (ascii == '-' || ascii == '.') ascii = 0;
            },
            Qt::DirectConnection);
    }

    // A one pixel check box, disabled except in afterSave, where it holds the focus for a moment
    // while the boxes are being disabled.
    ck_ForFocus_ = new QCheckBox(this);
    ck_ForFocus_->setObjectName(QStringLiteral("ck_ForFocus"));
    ck_ForFocus_->setEnabled(false);
    ck_ForFocus_->setFixedSize(1, 1);
    outer->addWidget(ck_ForFocus_, 0, Qt::AlignTop);

    // The locality list floats under the address locality box.
    dbGrid_ = new QListWidget(frames_.value(QStringLiteral("fr_Adr")));
    dbGrid_->setObjectName(QStringLiteral("dbGrid"));
    dbGrid_->hide();
    dbGrid_->installEventFilter(this);
    // text() returns a string of its own, so the name stays valid even if setting it in the box
    // makes the list refill and destroy the item.
    connect(dbGrid_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { pickLocality(item->text()); });

    // Focus and key events arrive at the inner editor, not at the bound box. The property gives
    // eventFilter the name of the control the editor belongs to.
    for (auto it = controls_.constBegin(); it != controls_.constEnd(); ++it)
        if (QWidget* e = boxes_.EditorOf(it.key())) e->setProperty("corvaltControl", it.key());
    // Change also comes when the code fills the box. typingLocality_ is set by a key press in
    // eventFilter, so the list is looked up for typing only, not when an employee is loaded.
    connect(static_cast<fernholt::DBTextBox*>(boxes_.Ctl(QStringLiteral("DBtx_AdrLoc"))),
            &fernholt::DBTextBox::Change, this, [this] {
                if (typingLocality_) refreshLocalities();
            });
    connect(static_cast<fernholt::DBTextBox*>(boxes_.Ctl(QStringLiteral("DBtx_Marca"))),
            &fernholt::DBTextBox::Change, this, [this] {
                // Loading is skipped because the code itself is writing the box. While adding, the
                // number is part of the new record, and with no employee shown there is nothing to
                // empty.
                if (loading_ || mode_ == Adding || mode_ == None) return;
                if (boxes_.Text(QStringLiteral("DBtx_Marca")) == loadedMarca_) return;
                // Another number typed over the shown employee.
                const QString typed = boxes_.Text(QStringLiteral("DBtx_Marca"));
                // The mode goes to None before the boxes are emptied. The typed text was taken
                // beforehand, because RefreshValues(0) empties the number box as well and it has
                // to be put back.
                setMode(None);
                RefreshValues(0);
                // RefreshValues sets loading_ to false when it ends, so the flag must be raised
                // again around this write, or the write would be handled as typing.
                loading_ = true;
                boxes_.SetText(QStringLiteral("DBtx_Marca"), typed);
                loading_ = false;
                showVisibleActions({QStringLiteral("actDaSupli"), QStringLiteral("actPersIn"),
                                    QStringLiteral("actDrepturi"), QStringLiteral("actModDaPer"),
                                    QStringLiteral("actDelDaPer"), QStringLiteral("actDelDaPerDef")},
                                   false);
            });
    // Keeps a box in step with its check box while editing, by the same rules as EnableControls:
    // ticking DBck_AcceptDaNast closes the date box, ticking DBck_LNSat or DBck_AdrSat opens the
    // box beside it. The names are captured as pointers, which is sound for string literals only,
    // since the connection outlives this function.
    const auto clickEnables = [this](const char* check, const char* box, bool whenTicked) {
        auto* c = static_cast<fernholt::DBCheckBox*>(boxes_.Ctl(QLatin1String(check)));
        connect(c, &fernholt::DBCheckBox::Click, this, [this, check, box, whenTicked] {
            if (mode_ != Adding && mode_ != Modifying) return;
            const bool on = boxes_.Checked(QLatin1String(check));
            boxes_.Ctl(QLatin1String(box))->setEnabled(whenTicked ? on : !on);
        });
    };
    clickEnables("DBck_AcceptDaNast", "txDt_DaNast", false);
    clickEnables("DBck_LNSat", "DBtx_LNSat", true);
    clickEnables("DBck_AdrSat", "DBtx_AdrSat", true);
}

QStringList frmC_DaPers::Frames() const {
    return frameOrder_;
}

QStringList frmC_DaPers::FrameControls(const QString& frame) const {
    QStringList shown;
    // isHidden tells what was hidden explicitly. isVisible would be false for every box as long as
    // the window itself is not on the screen.
    for (const QString& n : frameControls_.value(frame))
        if (!boxes_.Ctl(n)->isHidden()) shown << n;
    return shown;
}

// ---- controls ----

int32_t frmC_DaPers::typedMarca() const {
    return int32_t(modGenerals::Val(boxes_.Text(QStringLiteral("DBtx_Marca"))));
}

// The threshold itself still belongs to an employee. With a threshold of 90000, number 90000 is an
// employee and 90001 is a vacant post.
bool frmC_DaPers::vacant(int32_t marca) const {
    return marca > vacancyThreshold();
}

// ---- modes, colours, enabling ----

void frmC_DaPers::setMode(Mode m) {
    mode_ = m;
    RefreshColors();
}

// The frames and the label take the colour through their palettes, the bound controls through
// setBackColor, which wants the colour as an OLE value. The control types are tried one by one; a
// control of another type is left as it is.
void frmC_DaPers::RefreshColors() {
    const QColor c = ModeColor(mode_);
    QPalette p = palette();
    p.setColor(QPalette::Window, c);
    setPalette(p);
    setAutoFillBackground(true);
    for (QGroupBox* f : frames_) {
        QPalette fp = f->palette();
        fp.setColor(QPalette::Window, c);
        f->setPalette(fp);
    }
    QPalette lp = lb_LunAn_->palette();
    lp.setColor(QPalette::Window, c);
    lb_LunAn_->setPalette(lp);
    const auto ole = corvalt::widgets::fromQColor(c);
    for (QWidget* w : controls_) {
        if (auto* t = qobject_cast<fernholt::DBTextBox*>(w))
            t->setBackColor(ole);
        else if (auto* b = qobject_cast<fernholt::DBComboBox*>(w))
            b->setBackColor(ole);
        else if (auto* k = qobject_cast<fernholt::DBCheckBox*>(w))
            k->setBackColor(ole);
        else if (auto* f = qobject_cast<zenthor::TextFrame*>(w))
            f->setBackColor(ole);
    }
    if (photo_) {
        try {
            QPalette pp = photo_->palette();
            pp.setColor(QPalette::Window, c);
            photo_->setPalette(pp);
        } catch (const std::exception& e) {
            Host().logError(QStringLiteral("frmC_DaPers::RefreshColors[") + QString::fromUtf8(e.what()) +
                            QLatin1Char(']'));
        }
    }
}

// The number box is treated apart from the others. While modifying it gets the opposite of the
// flag, so the key of the row cannot change during an edit; in the other modes it is not touched
// here, and callers such as startAdding, cancelEdit and afterSave enable it themselves. The mode
// must therefore be set before this is called.
void frmC_DaPers::EnableControls(bool flag) {
    if (mode_ == Modifying) boxes_.Ctl(QStringLiteral("DBtx_Marca"))->setEnabled(!flag);
    for (const ControlRow& d : kDaPersControls) {
        const QString name = QLatin1String(d.name);
        // The arrival date opens with the other boxes: it keeps what is typed when no
        // hire date in the unit is given, which it otherwise follows when saved.
        if (name == QLatin1String("DBtx_Marca") || d.edit == EditRule::Never) continue;
        // The general rule comes first and the named boxes after it replace the result. With flag
        // true and DBck_LNSat not ticked, DBtx_LNSat ends disabled; with flag false everything
        // handled in the loop ends disabled.
        bool on = flag && name != QLatin1String("DBck_InSal");
        if (name == QLatin1String("txDt_DaNast"))
            on = flag && !boxes_.Checked(QStringLiteral("DBck_AcceptDaNast"));
        if (name == QLatin1String("DBtx_LNSat")) on = flag && boxes_.Checked(QStringLiteral("DBck_LNSat"));
        if (name == QLatin1String("DBtx_AdrSat")) on = flag && boxes_.Checked(QStringLiteral("DBck_AdrSat"));
        boxes_.Ctl(name)->setEnabled(on);
    }
    typingLocality_ = false;
}

// ---- action sets ----

bool frmC_DaPers::canWrite() const {
    // Asked both when the actions are built and again when one is executed, so an action does not
    // rely on its visibility alone.
    return !InArh && wfZorvexInterface::HasAccess(aId(), 4);
}

void frmC_DaPers::browseSet() {
    wfActions* acts = Actions();
    // The set is emptied and rebuilt with its events held back, so nothing reacts to a half built
    // set. Each path has to set DisableEvents to false again before show().
    acts->DisableEvents = true;
    acts->Clear();
    const bool write = canWrite();
    acts->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    acts->Append(QStringLiteral("actDetPont"), 113, QStringLiteral("Det. pont."), false, true, false);
    acts->Append(QStringLiteral("actDaSupli"), 114, QStringLiteral("DateSupl"), false, true, false);
    acts->Append(QStringLiteral("actPersIn"), 115, QStringLiteral("Coasig"), false, true, false);
    acts->Append(QStringLiteral("actRezDaPers"), 118, QStringLiteral("Rezumat"), false, true, true);
    acts->Append(QStringLiteral("actCancel"), 121, QStringLiteral("Iesire"), false, true, true);
    acts->Append(QStringLiteral("actDrepturi"), 125, QStringLiteral("Drepturi Supl"), false, true, false);
    acts->Append(QStringLiteral("actDelDaPer"), 116, QStringLiteral("Sterg"), false, write, false);
    acts->Append(QStringLiteral("actDelDaPerDef"), 116, QStringLiteral("Sterg"), true, write, false);
    acts->Append(QStringLiteral("actModDaPer"), 117, QStringLiteral("Modific"), false, write, false);
    acts->Append(QStringLiteral("actAddDaPer"), 119, QStringLiteral("Adaug"), false, write, !InArh);
    // The shown employee keeps his actions when the browse set comes back.
    if (mode_ == Shown && row_) {
        const int32_t marca = typedMarca();
        // A number above the threshold is a vacant post and gets none of the employee actions,
        // whatever the rights of the user.
        const bool employee = wfZorvexInterface::HasAccess(aId(), 4) && !vacant(marca);
        for (const char* n : {"actDaSupli", "actPersIn", "actModDaPer", "actDrepturi"})
            acts->Item(QLatin1String(n))->setVisible(employee);
        // The two delete actions are offered for a vacant post too, while actModDaPer is offered
        // for an employee only. For the shown number 90001 with a threshold of 90000, deleting is
        // visible and modifying is not.
        if (!InArh)
            for (const char* n : {"actDelDaPer", "actDelDaPerDef", "actModDaPer"})
                acts->Item(QLatin1String(n))->setVisible(n != std::string("actModDaPer") || employee);
        if (edition() == 252) acts->Item(QStringLiteral("actDetPont"))->setVisible(employee);
    }
    acts->DisableEvents = false;
    acts->show();
}

// Replaces the browse set during an edit, so that removing, adding or opening the other employee
// windows is not offered until the edit is saved or cancelled. actDetPontMod is present in edition
// 252 only; the callback in save() tests for it.
void frmC_DaPers::editSet() {
    wfActions* acts = Actions();
    acts->DisableEvents = true;
    acts->Clear();
    acts->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    acts->Append(QStringLiteral("actValid"), 120, QStringLiteral("Validez"), false, true, true);
    acts->Append(QStringLiteral("actRenunt"), 121, QStringLiteral("Renunt"), false, true, true);
    if (edition() == 252)
        acts->Append(QStringLiteral("actDetPontMod"), 113, QStringLiteral("Det.Pontaj"), false, true, true);
    acts->DisableEvents = false;
    acts->show();
}

void frmC_DaPers::setActionVisible(const QString& name, bool visible) {
    // The browse and edit sets hold different names, and before the first set is built there are
    // none. Absent names are passed over, so callers need not know which set is current.
    if (Actions()->Contains(name)) Actions()->Item(name)->setVisible(visible);
}

void frmC_DaPers::showVisibleActions(const QStringList& names, bool visible) {
    for (const QString& n : names) setActionVisible(n, visible);
}

void frmC_DaPers::OnAfterLoad() {
    browseSet();
    wfForm::OnAfterLoad();
    boxes_.Focus(QStringLiteral("DBtx_Marca"));
}

void frmC_DaPers::Actions_OnExecute(wfAction* action) {
    // The name is taken before anything runs, since startAdding, startModifying, cancelEdit and a
    // save clear the action set while they work. After the Enabled test below, action itself is
    // not used again.
    const QString name = action->Name();
    if (name == QLatin1String("actHelp") || name == QLatin1String("actCancel")) {
        wfForm::Actions_OnExecute(action);
        return;
    }
    if (!action->Enabled()) return;
    if (name == QLatin1String("actModDaPer")) {
        if (mode_ == Shown && row_ && canWrite()) startModifying();
        return;
    }
    if (name == QLatin1String("actAddDaPer")) {
        // Removing is accepted as well because the window stays in that mode after an employee has
        // been removed, with its boxes already empty.
        if (canWrite() && (mode_ == None || mode_ == Shown || mode_ == Removing)) startAdding();
    } else if (name == QLatin1String("actValid")) {
        if (mode_ == Adding || mode_ == Modifying) ValDaPer(typedMarca());
    } else if (name == QLatin1String("actRenunt")) {
        cancelEdit();
    } else if (name == QLatin1String("actDelDaPer") || name == QLatin1String("actDelDaPerDef")) {
        // Both delete actions share one path; the name only decides whether the removal is
        // definitive. The mode is not tested here, but a row must be loaded.
        if (row_ && canWrite()) removeEmployee(typedMarca(), name == QLatin1String("actDelDaPerDef"));
    } else if (name == QLatin1String("actRezDaPers")) {
        runRezPer();
    } else if (name == QLatin1String("actPersIn")) {
        if (row_) {
            wfZorvexInterface::SetTextLCD(
                QStringLiteral("Asteptati... Se incarca macheta datelor referitoare la persoanele in intretinere"));
            Host().logDebug(QStringLiteral("Apel PersIn - ShowFormPersIn::FrmC_DaPers"));
            if (persInOpener()) {
                persInOpener()(this);
            } else {
                auto* w = new frmC_PersIn();
                // Init can refuse the employee, and then the window is not shown. It is deleted in
                // either case.
                if (w->Init(this, typedMarca())) w->ShowModal(this);
                delete w;
            }
            boxes_.Focus(QStringLiteral("DBtx_Marca"));
        }
    } else if (name == QLatin1String("actDaSupli")) {
        if (row_) {
            auto* w = new frmC_DaSupli();
            if (w->Init(typedMarca())) w->ShowModal(this);
            delete w;
            boxes_.Focus(QStringLiteral("DBtx_Marca"));
        }
    } else if (name == QLatin1String("actDrepturi")) {
        if (row_) {
            auto* w = new frmDrepturiSupl();
            if (w->Init(typedMarca())) w->ShowModal(this);
            delete w;
            boxes_.Focus(QStringLiteral("DBtx_Marca"));
        }
    } else if (name == QLatin1String("actDetPont") || name == QLatin1String("actDetPontMod")) {
        ShowPontajDetaliat(this);
    }
    // Other windows may have been opened above, so this one is brought to the front again, unless
    // it has been hidden in the meantime.
    if (isVisible()) corvalt::host::bxActivateWindow(this);
    Actions()->show();
}

// ---- loading ----

bool frmC_DaPers::mayShow(int32_t marca) {
    const QString m = QString::number(marca);
    // The VIP level is looked up only for users from whom VIPs are hidden, and the work place only
    // for users limited by work place, so others cause no query here. Each refusal shows its own
    // message, and the VIP check comes first.
    if (EmployeeAccess::HidesVip() && OthersUtils::GetVIP(marca) >= 1) {
        Host().messageBox(QStringLiteral("Nu aveti acces la marca ") + m + QStringLiteral("...") + kBreak +
                              QStringLiteral("Marca ") + m + QStringLiteral(" este VIP."),
                          kTitle, 48);
        return false;
    }
    if (EmployeeAccess::LimitsWorkPlaces() && !OthersUtils::GetAccLMMarca(marca)) {
        Host().messageBox(QStringLiteral("Nu aveti acces la marca ") + m + QStringLiteral("...") + kBreak +
                              QStringLiteral("Marca ") + m +
                              QStringLiteral(" este la un LM la care nu aveti drepturi."),
                          kTitle, 64);
        return false;
    }
    return true;
}

// Loads the employee whose number stands in the box. It runs from Enter, from leaving the box and
// from the picker. While adding, it loads nothing and only fills in the fixed values of a vacant
// post.
void frmC_DaPers::AduDate() {
    // The message boxes below take the focus from the number box, which would start a second load
    // inside the first. eventFilter tests the same flag.
    if (busy_) return;
    busy_ = true;
    // Lowers busy_ at each of the many returns and also when an exception leaves the method. A
    // flag left up would stop further loads for the life of the window.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{busy_};
    // Remembered even if the load fails, so that leaving the box with the same text does not
    // repeat the query and its message.
    triedMarca_ = boxes_.Text(QStringLiteral("DBtx_Marca"));
    const int32_t marca = typedMarca();
    if (mode_ == Adding) {
        // A threshold of 0 means no vacant posts here. Without the second test each positive
        // number would count as one, since 5 > 0.
        if (vacant(marca) && vacancyThreshold() > 0) fillVacant(marca);
        return;
    }
    if (marca <= 0) {
        loading_ = true;
        boxes_.SetText(QStringLiteral("DBtx_Marca"), QString());
        loading_ = false;
        triedMarca_.clear();
        boxes_.Focus(QStringLiteral("DBtx_Marca"));
        return;
    }
    // The text is written back from the parsed number, so 0123 becomes 123. triedMarca_ has to be
    // taken again afterwards, otherwise the two texts would differ and leaving the box would load
    // the employee a second time.
    loading_ = true;
    boxes_.SetText(QStringLiteral("DBtx_Marca"), QString::number(marca));
    loading_ = false;
    triedMarca_ = boxes_.Text(QStringLiteral("DBtx_Marca"));
    if (!mayShow(marca)) {
        clearWindow();
        loading_ = true;
        boxes_.SetText(QStringLiteral("DBtx_Marca"), QString());
        loading_ = false;
        triedMarca_.clear();
        return;
    }
    // A failed query has already been logged and reported by loadRow, and the window is left as it
    // stands. An empty result is a different case, handled next.
    if (!loadRow(marca)) return;
    if (!row_ || row_->Eof()) {
        row_.reset();
        Host().messageBox(QStringLiteral("Marca : ") + QString::number(marca) +
                              QStringLiteral(" nu este in date personale ..."),
                          kTitle, 64);
        clearWindow();
        return;
    }
    if (asInt(field(row_, QStringLiteral("Sters"))) > 0) {
        if (!recover(marca)) {
            clearWindow();
            return;
        }
        // The row in row_ was read before the recovery and still has the old Sters, so it is read
        // again before being shown.
        if (!loadRow(marca) || !row_ || row_->Eof()) {
            clearWindow();
            return;
        }
    }
    showEmployee(marca);
}

// Returns false only when the query fails. True does not mean that the employee exists: callers
// still test row_ and Eof. On failure row_ keeps its former recordset, because the assignment is
// not reached.
bool frmC_DaPers::loadRow(int32_t marca) {
    const QString sql = DaPersStatements::Employee(marca);
    try {
        modApp::WriteExecLog(sql);
        row_ = DBConn->Execute(sql);
        return true;
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("[") + QString::number(e.number()) + QStringLiteral("]") + e.description(),
                        QStringLiteral("frmC::DaPers.DBtx Marca Validate"));
        Host().messageBox(QStringLiteral("Eroare la obtinere date personale") + kBreak + e.numberAndDescription(),
                          kTitle, 16);
        return false;
    }
}

// Returns true only if the user agrees and the update succeeds. The account name is typed text to
// SQL and goes through QuoteSql, while the unit and the number are integers.
bool frmC_DaPers::recover(int32_t marca) {
    const QString m = QString::number(marca);
    if (Host().messageBox(QStringLiteral("Marca ") + m + QStringLiteral(" este stearsa. Doriti sa o recuperati ?"),
                          kTitle, 292) != corvalt::host::IDYES)
        return false;
    try {
        DBConn->Execute(QStringLiteral("UPDATE pPerson SET Sters=0,Oper='") +
                        DBUtils::QuoteSql(wfZorvexInterface::GetUserName().Account) +
                        QStringLiteral("' WHERE Cod_Unit=") + QString::number(CCod_Unit) +
                        QStringLiteral(" AND Marca=") + m);
    } catch (const corvalt::Error& e) {
        Host().messageBox(QStringLiteral("Marca :") + m + QStringLiteral(" nu a putut fi recuperata ...") + kBreak +
                              e.numberAndDescription(),
                          kTitle, 16);
        return false;
    }
    Host().messageBox(QStringLiteral("Marca :") + m + QStringLiteral(" a fost recuperata ..."), kTitle, 64);
    return true;
}

void frmC_DaPers::showEmployee(int32_t marca) {
    setMode(Shown);
    // Must come before the actions are set below: filling the boxes makes actModDaPer visible
    // whenever InArh is false, and the later call hides it again for a vacant post or a user
    // without rights.
    RefreshValues(1);
    // Taken from the box after it is filled, since the Change handler compares against the text of
    // the box and not against the number.
    loadedMarca_ = boxes_.Text(QStringLiteral("DBtx_Marca"));
    const bool rights = wfZorvexInterface::HasAccess(aId(), 4);
    const bool employee = rights && !vacant(marca);
    if (edition() == 252) {
        setActionVisible(QStringLiteral("actDetPont"), employee);
        if (!InArh) {
            // The daily timesheet is prepared only if the employee has a row in the current month.
            // A failure of PutPontZiMarca is logged and does not keep the employee from being
            // shown.
            auto month = modGenerals::GetRcsMarcaCorvalt(GCf_A_s, GCf_L_s, marca);
            if (month && !month->Eof()) {
                corvalt::DailyTimesheet().PutInActLCrt(marca);
                try {
                    corvalt::DailyTimesheet().PutPontZiMarca(GCf_A_s, GCf_L_s, marca,
                                                             field(row_, QStringLiteral("DataUnit")),
                                                             field(row_, QStringLiteral("DataPlec")));
                } catch (const corvalt::Error& e) {
                    Host().logError(e.numberAndDescription(), QStringLiteral("frmC_DaPers::AduDate"));
                }
            }
        }
    }
    showVisibleActions({QStringLiteral("actDaSupli"), QStringLiteral("actPersIn"), QStringLiteral("actModDaPer"),
                        QStringLiteral("actDrepturi")},
                       employee);
    // With the number selected, the next one typed replaces it without deleting first.
    if (auto* e = qobject_cast<QLineEdit*>(boxes_.EditorOf(QStringLiteral("DBtx_Marca")))) e->selectAll();
    setActionVisible(QStringLiteral("actAddDaPer"), rights && !InArh);
    Actions()->show();
}

// Gives a vacant post its fixed names, code and birth date, and closes the boxes so they stay that
// way. The number box is closed separately, because EnableControls leaves it alone while adding.
void frmC_DaPers::fillVacant(int32_t marca) {
    EnableControls(false);
    boxes_.Ctl(QStringLiteral("DBtx_Marca"))->setEnabled(false);
    boxes_.SetText(QStringLiteral("DBtx_Nume(0)"), QStringLiteral("- POST -"));
    boxes_.SetText(QStringLiteral("DBtx_Nume(1)"), QStringLiteral("- VACANT -"));
    boxes_.SetText(QStringLiteral("DBtx_Nume(2)"), QString());
    // The code is the post's own number filled with zeros to 13 digits: 90001 gives 0000000090001.
    // Posts with different numbers therefore get different codes.
    boxes_.SetText(QStringLiteral("DBtx_CNP"), QString::number(marca).rightJustified(13, QLatin1Char('0')));
    boxes_.SetChecked(QStringLiteral("DBck_AcceptDaNast"), false);
    boxes_.SetDate(QStringLiteral("txDt_DaNast"), QStringLiteral("1900-01-01"));
}

void frmC_DaPers::clearWindow() {
    // The row is dropped together with what the boxes show. The tests of row_ in Actions_OnExecute
    // rely on this to refuse actions on an employee no longer displayed.
    row_.reset();
    RefreshValues(0);
    setMode(None);
    loadedMarca_.clear();
    showVisibleActions({QStringLiteral("actDetPont"), QStringLiteral("actDaSupli"), QStringLiteral("actPersIn"),
                        QStringLiteral("actDrepturi"), QStringLiteral("actModDaPer"), QStringLiteral("actDelDaPer"),
                        QStringLiteral("actDelDaPerDef")},
                       false);
    Actions()->show();
    boxes_.Focus(QStringLiteral("DBtx_Marca"));
}

// With how at 0 or below it empties the boxes and sets the starting values; above 0 it fills them
// from row_, and does nothing to them if there is no row. loading_ is a plain flag and not a
// counter: it is false on return even if the caller had raised it.
void frmC_DaPers::RefreshValues(int how) {
    loading_ = true;
    if (how <= 0) {
        boxes_.Clear();
        boxes_.SetText(QStringLiteral("DBtx_LuniIntrer"), QStringLiteral("0"));
        boxes_.SetChecked(QStringLiteral("DBck_AcceptDaNast"), true);
        if (typedMarca() > 0 && !InArh) setActionVisible(QStringLiteral("actAddDaPer"), true);
        if (photo_) photo_->clear();
    } else if (row_ && !row_->Eof()) {
        boxes_.Fill(row_);
        if (!InArh)
            showVisibleActions({QStringLiteral("actDelDaPer"), QStringLiteral("actDelDaPerDef"),
                                QStringLiteral("actModDaPer")},
                               true);
        // The photo is looked up by the number in the box, so it has to follow Fill.
        if (photo_) EmployeePhoto::Show(*photo_, typedMarca());
    }
    typingLocality_ = false;
    hideLocalities();
    loading_ = false;
}

// ---- adding, modifying, cancelling ----

int32_t frmC_DaPers::NextMarca() {
    // Gives one more than the highest number in use up to the threshold, so vacant posts do not
    // push it upwards. Gaps are not filled: with 1, 2 and 7 in use the answer is 8. A result of 0
    // means that no number can be proposed.
    try {
        auto rs = DBConn->Execute(QStringLiteral("SELECT MAX(Marca) AS NextMarca FROM pPerson WHERE Cod_Unit=") +
                                  QString::number(CCod_Unit) + QStringLiteral(" AND Marca<=") +
                                  QString::number(vacancyThreshold()));
        int64_t next = 1;
        if (rs && !rs->Eof()) {
            const Value v = field(rs, QStringLiteral("NextMarca"));
            // MAX over no rows still returns one row, holding null. The first employee of a unit
            // then keeps the starting value 1.
            if (!v.isNull() && !v.isEmpty()) next = int64_t(v.toDouble()) + 1;
        }
        // Numbers have at most five digits: 99998 leads to 99999, while 99999 would lead to 100000
        // and gives 0 instead.
        return next >= 100000 ? 0 : int32_t(next);
    } catch (const corvalt::Error& e) {
        Host().logError(e.numberAndDescription(), QStringLiteral("frmC_DaPers::NextMarca"));
        return 0;
    }
}

void frmC_DaPers::startAdding() {
    // The mode is set before EnableControls(true), which would otherwise disable the number box if
    // it still found Modifying.
    setMode(Adding);
    row_.reset();
    RefreshValues(0);
    loading_ = true;
    if (GCf_IncMarcaAut > 0) {
        const int32_t next = NextMarca();
        // A proposal of 0 leaves the box empty for the user to fill in.
        boxes_.SetText(QStringLiteral("DBtx_Marca"), next > 0 ? QString::number(next) : QString());
    } else {
        boxes_.SetText(QStringLiteral("DBtx_Marca"), QString());
    }
    loading_ = false;
    RefreshColors();
    EnableControls(true);
    boxes_.Ctl(QStringLiteral("DBtx_Marca"))->setEnabled(true);
    boxes_.SetDate(QStringLiteral("txDt_AiDatElib"), QString());
    editSet();
    boxes_.Focus(QStringLiteral("DBtx_Marca"));
}

// Checks the number before a new employee is saved. On a bad number it puts the next free one in
// the box but still returns false, so the user sees the proposal and has to confirm it with
// another save.
bool frmC_DaPers::numberTyped() {
    const QString typed = boxes_.Text(QStringLiteral("DBtx_Marca")).trimmed();
    bool ok = false;
    // toInt takes the whole text or nothing: 12a gives 0 with ok false and is refused, as are an
    // empty box, 0 and negative numbers.
    if (typed.toInt(&ok) > 0 && ok) return true;
    const int32_t next = NextMarca();
    QString text = typed.isEmpty() ? QStringLiteral("Marca nu este completata ...")
                                   : QStringLiteral("Marca ") + typed + QStringLiteral(" nu este valida ...");
    if (next > 0) {
        loading_ = true;
        boxes_.SetText(QStringLiteral("DBtx_Marca"), QString::number(next));
        loading_ = false;
        text += kBreak + QStringLiteral("A fost propusa urmatoarea marca libera: ") + QString::number(next) +
                QStringLiteral(" ; apasati F9 pentru a o valida sau tastati alta marca.");
    } else {
        text += kBreak + QStringLiteral("Tastati o marca de la 1 la 99999 care nu este folosita.");
    }
    Host().messageBox(text, kTitle, 48);
    boxes_.Focus(QStringLiteral("DBtx_Marca"));
    CommonObjPropHnd::SelectAllText(boxes_.Ctl(QStringLiteral("DBtx_Marca"))->findChild<QLineEdit*>());
    return false;
}

void frmC_DaPers::startModifying() {
    // EnableControls(true) locks the number box only in this mode, so the two calls must stay in
    // this order.
    setMode(Modifying);
    EnableControls(true);
    editSet();
    boxes_.Focus(QStringLiteral("DBtx_Nume(0)"));
}

void frmC_DaPers::cancelEdit() {
    if (Host().messageBox(QStringLiteral("Doriti sa renuntati la modificari ?"), kTitle, 292) !=
        corvalt::host::IDYES)
        return;
    hideLocalities();
    const Mode was = mode_;
    // The mode leaves Modifying first, so that EnableControls(false) works by the rules for
    // browsing. The old mode is kept in was, because it decides between refilling and emptying the
    // boxes.
    setMode(Shown);
    EnableControls(false);
    if (was != Adding) {
        // row_ is not altered by typing, so the values read at loading can simply be put back
        // without a query.
        RefreshValues(1);
    } else {
        row_.reset();
        RefreshValues(0);
        loading_ = true;
        boxes_.SetText(QStringLiteral("DBtx_Marca"), QString());
        loading_ = false;
        // A cancelled addition has no employee to go back to and ends in None. browseSet further
        // down reads the mode and shows the employee actions for Shown only.
        mode_ = None;
        RefreshColors();
    }
    boxes_.Ctl(QStringLiteral("DBtx_Marca"))->setEnabled(true);
    browseSet();
    boxes_.Focus(QStringLiteral("DBtx_Marca"));
}

// ---- duplicate warnings ----

void frmC_DaPers::warnDuplicateCode() {
    const QString code = boxes_.Text(QStringLiteral("DBtx_CNP"));
    // Warns only about a code that passes ValidCNP and only while adding; when modifying, the
    // search would find the employee himself. It is a notice and does not block the save.
    if (!myModSF::ValidCNP(code, 1) || mode_ != Adding) return;
    warnDuplicates(QStringLiteral("CNP"), QStringLiteral("Anterior"), QStringLiteral(" AND CNP='") + DBUtils::QuoteSql(code) + QLatin1Char('\''));
}

void frmC_DaPers::warnDuplicateName() {
    if (mode_ != Adding) return;
    const QString nume = boxes_.Text(QStringLiteral("DBtx_Nume(0)")).trimmed();
    const QString prenume = boxes_.Text(QStringLiteral("DBtx_Nume(1)")).trimmed();
    // One name alone would match too many people, so both must be filled in. The query trims the
    // stored names as the boxes are trimmed here, so padding on either side does not hide a match.
    if (nume.isEmpty() || prenume.isEmpty()) return;
    warnDuplicates(QStringLiteral("nume"), QStringLiteral("Ind"),
                   QStringLiteral(" AND LTRIM(RTRIM(Nume))='") + DBUtils::QuoteSql(nume) +
                       QStringLiteral("' AND LTRIM(RTRIM(Prenume))='") + DBUtils::QuoteSql(prenume) + QLatin1Char('\''));
}

// The other employees the condition finds, one line each: number, names and `last`.
void frmC_DaPers::warnDuplicates(const QString& what, const QString& last, const QString& condition) {
    // The condition and the column in last go into the statement as they are; the callers have
    // already passed typed text through QuoteSql. A failed query is only logged, since the warning
    // is not needed for the work to go on.
    try {
        auto rs = DBConn->Execute(QStringLiteral("SELECT Marca,Nume,Prenume,") + last +
                                  QStringLiteral(" FROM pPerson WHERE Cod_Unit=") + QString::number(CCod_Unit) +
                                  condition);
        QStringList lines;
        for (; rs && !rs->Eof(); rs->MoveNext())
            lines << field(rs, QStringLiteral("Marca")).toText() + QStringLiteral(" : ") +
                         trimmedText(field(rs, QStringLiteral("Nume"))) + QLatin1Char(' ') +
                         trimmedText(field(rs, QStringLiteral("Prenume"))) + QLatin1Char(' ') +
                         trimmedText(field(rs, last));
        if (lines.isEmpty()) return;
        Host().messageBox(QStringLiteral("ATENTIE !!! Acest ") + what +
                              (lines.size() == 1 ? QStringLiteral(" mai este la marca :")
                                                 : QStringLiteral(" mai este la marcile :")) +
                              kBreak + lines.join(QLatin1Char('\r')),
                          kTitle, 64);
    } catch (const corvalt::Error& e) {
        Host().logError(e.numberAndDescription(), QStringLiteral("frmC_DaPers::Validate"));
    }
}

// ---- localities ----

void frmC_DaPers::refreshLocalities() {
    const QString typed = boxes_.Text(QStringLiteral("DBtx_AdrLoc")).trimmed();
    if (typed.isEmpty()) {
        hideLocalities();
        return;
    }
    // Emptied before the query, so that after an error the list has no entries and is hidden
    // below, instead of offering matches for an earlier text.
    dbGrid_->clear();
    try {
        const QString sql = DaPersStatements::Localities(boxes_.Text(QStringLiteral("DBtx_AdrJud")), typed);
        auto rs = DBConn->Execute(sql);
        for (; rs && !rs->Eof(); rs->MoveNext())
            dbGrid_->addItem(trimmedText(field(rs, QStringLiteral("LocalitateDenumire"))));
    } catch (const corvalt::Error& e) {
        Host().logError(e.numberAndDescription(), QStringLiteral("frmC_DaPers::DBtx_AdrLoc_Change"));
    }
    // An empty list would only lie over the boxes under the locality.
    if (dbGrid_->count() == 0) {
        dbGrid_->hide();
        return;
    }
    QWidget* box = boxes_.Ctl(QStringLiteral("DBtx_AdrLoc"));
    // The position of the box is used unchanged, which is right only while the list and the box
    // lie in the same parent, the address frame. The height is 855 / 15 = 57 pixels. resizeEvent
    // repeats this calculation, and the two must be changed together.
    dbGrid_->setGeometry(box->x(), box->y() + box->height() + 1, box->width(), 57);  // 855 twips
    dbGrid_->show();
    dbGrid_->raise();
    // With the first entry current, Enter in the list picks something even if the user has not
    // moved in it.
    if (dbGrid_->count() > 0) dbGrid_->setCurrentRow(0);
}

void frmC_DaPers::pickLocality(const QString& name) {
    boxes_.SetText(QStringLiteral("DBtx_AdrLoc"), name);
    // Comes after SetText on purpose: typingLocality_ may still be true then, and the change of
    // text would refill the list and show it again.
    hideLocalities();
    boxes_.Focus(QStringLiteral("DBtx_AdrLoc"));
}

void frmC_DaPers::hideLocalities() {
    typingLocality_ = false;
    if (dbGrid_) dbGrid_->hide();
}

void frmC_DaPers::resizeEvent(QResizeEvent* event) {
    wfForm::resizeEvent(event);
    if (dbGrid_ && dbGrid_->isVisible()) {
        QWidget* box = boxes_.Ctl(QStringLiteral("DBtx_AdrLoc"));
        dbGrid_->setGeometry(box->x(), box->y() + box->height() + 1, box->width(), 57);
    }
}

// ---- the person picker ----

void frmC_DaPers::runRezPer() {
    auto* picker = new codes::frmC_RezPer();
    // The number now in the box is handed to the picker. If RezInit refuses, the picker is not
    // shown; it is deleted on each path.
    if (picker->RezInit(this, QStringLiteral("Marca"), Value(boxes_.Text(QStringLiteral("DBtx_Marca"))))) {
        WindowControls(picker).SetID(QStringLiteral("DBcb_Filt"), Value(int32_t(0)));
        picker->ShowModal(this);
        const Value picked = picker->RetCod;
        // An empty RetCod means that nothing was picked, and the window keeps its employee.
        if (!picked.isNull() && !picked.isEmpty()) {
            boxes_.SetText(QStringLiteral("DBtx_Marca"), picked.toText());
            // Writing the box does not load anything; its Change handler only empties the former
            // employee. The load has to be asked for.
            AduDate();
        }
    }
    delete picker;
    corvalt::host::bxActivateWindow(this);
}

// ---- keys and focus ----

bool frmC_DaPers::eventFilter(QObject* watched, QEvent* event) {
    auto* w = qobject_cast<QWidget*>(watched);
    // Events for widgets of other windows can pass through here as well and are left to the base
    // class.
    if (!w || w->window() != this) return wfForm::eventFilter(watched, event);
    // Empty for widgets that are not editors of a bound control, so the comparisons by name below
    // fail for them.
    const QString name = w->property("corvaltControl").toString();
    const auto reason = event->type() == QEvent::FocusOut ? static_cast<QFocusEvent*>(event)->reason()
                                                          : Qt::OtherFocusReason;
    // A box or another window taking the focus is not the user leaving the control.
    if (event->type() == QEvent::FocusOut && !loading_ && !busy_ && reason != Qt::ActiveWindowFocusReason &&
        reason != Qt::PopupFocusReason) {
        if (name == QLatin1String("DBtx_Marca")) {
            // Leaving the box loads what was typed since the last loading.
            if (mode_ == Adding || boxes_.Text(name) != triedMarca_) AduDate();
        } else if (name == QLatin1String("DBtx_CNP")) {
            warnDuplicateCode();
        } else if (name == QLatin1String("DBtx_Nume(0)") || name == QLatin1String("DBtx_Nume(1)")) {
            warnDuplicateName();
        }
    }
    // The locality list lies over the boxes under the locality: it goes when the clerk
    // goes on to another box of the window.
    if (event->type() == QEvent::FocusOut && (w == dbGrid_ || name == QLatin1String("DBtx_AdrLoc")) &&
        dbGrid_->isVisible()) {
        // During FocusOut Qt already reports the widget that receives the focus. Moving between
        // the locality box and its list keeps the list open, and so does a focus that leaves the
        // window.
        QWidget* now = QApplication::focusWidget();
        if (now && now->window() == this && now != dbGrid_ &&
            now != boxes_.EditorOf(QStringLiteral("DBtx_AdrLoc")))
            hideLocalities();
    }
    // A check box shows that it has the focus.
    if ((event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) && name.startsWith(QLatin1String("DBck_")))
        if (auto* box = qobject_cast<fernholt::DBCheckBox*>(boxes_.Ctl(name))) {
            // On leaving, the check box goes back to the colour of the mode, which is the one
            // RefreshColors gave it.
            QColor c = ModeColor(mode_);
            if (event->type() == QEvent::FocusIn)
                c = name == QLatin1String("DBck_AcceptDaNast") ? CommonObjPropHnd::BackColorOf(true)
                                                              : palette().color(QPalette::Highlight);
            box->setBackColor(corvalt::widgets::fromQColor(c));
        }
    // Entering a text box selects its whole text.
    if (event->type() == QEvent::FocusIn && !name.isEmpty())
        if (auto* edit = qobject_cast<QLineEdit*>(w)) QTimer::singleShot(0, edit, [edit] { edit->selectAll(); });
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (w == dbGrid_) {
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                // Enter and Escape are consumed here so that they do not reach the form. Other
                // keys return false, which lets the list handle them itself, such as the arrows.
                if (dbGrid_->currentItem()) pickLocality(dbGrid_->currentItem()->text());
                return true;
            }
            if (key->key() == Qt::Key_Escape) {
                hideLocalities();
                boxes_.Focus(QStringLiteral("DBtx_AdrLoc"));
                return true;
            }
            return false;
        }
        if (name == QLatin1String("DBtx_AdrLoc")) {
            if (key->key() == Qt::Key_Down && dbGrid_->isVisible()) {
                // Down moves the focus into the open list, where Enter picks the current entry.
                dbGrid_->setFocus();
                return true;
            }
            if (key->key() == Qt::Key_Escape && dbGrid_->isVisible()) {
                hideLocalities();
                return true;
            }
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                // With exactly one match Enter completes the typed text to it. With two or more
                // the text stays as typed, and a choice has to be made in the list.
                if (dbGrid_->isVisible() && dbGrid_->count() == 1)
                    boxes_.SetText(QStringLiteral("DBtx_AdrLoc"), dbGrid_->item(0)->text());
                hideLocalities();
            } else if (!key->text().isEmpty()) {
                // The key press comes before the box changes its text, so the flag is already up
                // when Change arrives. Keys without text, such as the arrows, do not raise it.
                typingLocality_ = true;
            }
        } else if (key->key() == Qt::Key_Escape && dbGrid_->isVisible()) {
            hideLocalities();
        }
        if (name == QLatin1String("DBtx_Marca") && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            // The load has recorded triedMarca_, so the FocusOut that follows when the focus moves
            // on finds the same text and does not load again.
            AduDate();
            // The focus stays in the number box while no employee is shown.
            if (mode_ == None) return true;
        }
    }
    return wfForm::eventFilter(watched, event);
}

// ---- saving and removal ----

DaPersSave frmC_DaPers::save() {
    // A leaving date refused for the days timed after it opens the detailed timesheet
    // on the employee, so that the clerk can clear them.
    return DaPersSave(boxes_, [this] {
        // The action exists only in the edit set of edition 252. It is run through
        // Actions_OnExecute, just as if the user had chosen it.
        if (Actions()->Contains(QStringLiteral("actDetPontMod")))
            Actions_OnExecute(Actions()->Item(QStringLiteral("actDetPontMod")).get());
    });
}

bool frmC_DaPers::ValidateFields() {
    const int32_t marca = typedMarca();
    return save().Validate(marca, vacant(marca));
}

bool frmC_DaPers::CheckPontZiDates() {
    return save().CheckPresenceDates(typedMarca());
}

// The checks run from cheap to costly in effect: number, fields, presence dates, then the write.
// The first one to fail returns with the mode unchanged, so the user can go on editing.
void frmC_DaPers::ValDaPer(int32_t marca) {
    const Mode was = mode_;
    Host().logDebug(QStringLiteral("ValDaPer - ") +
                    (was == Adding ? QStringLiteral("Adaugare") : QStringLiteral("Modificare")) +
                    QStringLiteral(" - marca: ") + QString::number(marca));
    // marca was read before this call, and numberTyped may put another number in the box. That
    // cannot lead to a save under the old number, since it returns false whenever it does so.
    if (was == Adding && !numberTyped()) return;
    if (!ValidateFields()) return;
    // Presence dates are checked only for an employee being modified, and only if GCf_CuPontZi is
    // above 0.
    if (was == Modifying && GCf_CuPontZi > 0 && !CheckPontZiDates()) return;

    bool overOthers = false;
    // rowValue hands over the values as they were at loading, which is what the boxes were filled
    // from. While adding, row_ is null and each column comes back as an empty Value.
    if (!save().Write(marca, was == Adding, [this](const QString& column) { return rowValue(column); }, &overOthers))
        return;
    afterSave(marca, was, overOthers);
}

Value frmC_DaPers::rowValue(const QString& column) const {
    if (!row_ || row_->Eof()) return Value();
    return row_->Fields()->Item(column)->Value();
}

void frmC_DaPers::afterSave(int32_t marca, Mode was, bool overOthers) {
    // The row read at loading now carries what was saved (read back with the names
    // of the trade and the work place).
    if (!loadRow(marca)) row_.reset();
    // From here on row_ is either null or stands on a row, so the pointer is the only test needed
    // below. Without a row the month is not updated, but the window still returns to browsing.
    if (row_ && row_->Eof()) row_.reset();
    if (row_) {
        // Saved over another clerk's save: the boxes show the row as it now is.
        if (was == Adding || overOthers) RefreshValues(1);
        // Both dates come from the row just read, so the month's data follows what was stored and
        // not what was typed.
        const Value unit = rowValue(QStringLiteral("DataUnit"));
        const Value plec = rowValue(QStringLiteral("DataPlec"));
        if (modGenerals::Val(GCf_ModCReal.isNull() ? QString() : GCf_ModCReal.toText()) == 252) {
            auto month = modGenerals::GetRcsMarcaCorvalt(GCf_A_s, GCf_L_s, marca);
            if (month && !month->Eof()) {
                corvalt::DailyTimesheet().PutInActLCrt(marca);
                try {
                    corvalt::DailyTimesheet().PutPontZiMarca(GCf_A_s, GCf_L_s, marca, unit, plec);
                } catch (const corvalt::Error& e) {
                    Host().logError(e.numberAndDescription(), QStringLiteral("frmC::DaPers.ValDaPer"));
                }
            }
        } else {
            // Outside edition 252 the dates go to UpdZLipsa, and no daily timesheet is prepared.
            UpdZLipsa(marca, unit, plec);
        }
    }
    // Set before the mode becomes Shown, because in that mode the Change handler empties the
    // window if the number differs from loadedMarca_.
    loadedMarca_ = QString::number(marca);
    // Comes before the focus moves: the duplicate warnings run when a box is left while adding,
    // and would otherwise appear once more after the save.
    setMode(Shown);
    ck_ForFocus_->setEnabled(true);
    // Qt passes the focus on when the widget holding it is disabled, which would lead it through
    // the boxes one after another. The tiny check box takes it first, then the number box, which
    // must be enabled by that time.
    ck_ForFocus_->setFocus();
    EnableControls(false);
    boxes_.Ctl(QStringLiteral("DBtx_Marca"))->setEnabled(true);
    boxes_.Focus(QStringLiteral("DBtx_Marca"));
    ck_ForFocus_->setEnabled(false);
    // Needs the mode Shown and the new row_, since it decides from both whether the employee keeps
    // his actions.
    browseSet();
    // In the client edition the new employee is offered to the month's pay data.
    if (was == Adding && row_ &&
        modGenerals::Val(GCf_ModCReal.isNull() ? QString() : GCf_ModCReal.toText()) == 252)
        ShowDaSalOnEmployee(this, marca);
}

void frmC_DaPers::UpdZLipsa(int32_t marca, const Value& dataUnit, const Value& dataPlec) {
    DaPersSave::UpdZLipsa(marca, dataUnit, dataPlec);
}

void frmC_DaPers::DelDaPer(int32_t marca) {
    removeEmployee(marca, false);
}

void frmC_DaPers::DelDaPerDef(int32_t marca) {
    removeEmployee(marca, true);
}

void frmC_DaPers::removeEmployee(int32_t marca, bool definitive) {
    setMode(Removing);
    // If the removal does not go through, the method ends before anything is emptied, and the
    // employee's data stays in the window.
    if (!save().Remove(marca, definitive, vacant(marca))) return;
    const QString m = QString::number(marca);
    row_.reset();
    loadedMarca_.clear();
    // row_ and loadedMarca_ are cleared beforehand, so nothing refers to the removed employee any
    // more. The number is kept in m for the message, because the box is now empty.
    RefreshValues(0);
    showVisibleActions(
        {QStringLiteral("actDetPont"), QStringLiteral("actDaSupli"), QStringLiteral("actPersIn"),
         QStringLiteral("actDrepturi"), QStringLiteral("actModDaPer"), QStringLiteral("actDelDaPer"),
         QStringLiteral("actDelDaPerDef")},
        false);
    if (definitive)
        Host().messageBox(QStringLiteral("Marca : ") + m + QStringLiteral(" a fost stearsa definitiv."),
                          kTitle, 64);
}

}  // namespace corvalt::staff

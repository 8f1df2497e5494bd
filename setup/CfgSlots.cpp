/*
 * Holds the cell helpers and window skeleton for editing a slot configuration. A cell goes from
 * the table into its control through SetCell, which keeps the original beside it, and returns
 * through GetCell, which compares the two. A derived window builds its rows with the add helpers,
 * which record each control in rowControls_, then calls Load, which fills the rows and publishes
 * the view actions. Actions_OnExecute routes the edit, confirm and give-up actions to the derived
 * window according to editing_. Statements built there reach the database through WriteSlots, in
 * one transaction under the month's hold.
 */
#include "setup/CfgSlots.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

#include <algorithm>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "platform/value/Error.h"
#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include "setup/CfgControls.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/MonthParams.h"
#include "shell/MonthWork.h"
#include "shell/WindowControls.h"
#include "shell/modGenerals.h"
#include "shell/modInit.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"
#include "staff/modUpdCfg.h"

namespace corvalt::setup {

namespace ModSQLs = staff::ModSQLs;

using corvalt::Value;

}  // namespace corvalt::setup

namespace corvalt::setup {

namespace CfgSlots {

namespace {

// Names of dynamic properties on the control: the cell last shown by SetCell, and the typing limit
// addText was given.
const char* const kStored = "cfgStored";
const char* const kMaxLength = "cfgMaxLength";

}  // namespace

// Text is trimmed and must be a number as a whole: " 12 " gives 12, while "12x" fails the
// conversion and gives 0.
double Num(const Value& v) {
    if (v.isNull() || v.isEmpty() || v.isObject()) return 0;
    if (v.isNumeric()) return v.toDouble();
    bool ok = false;
    const double d = v.toText().trimmed().toDouble(&ok);
    return ok ? d : 0;
}

bool IsOn(const Value& v) {
    return Num(v) != 0;
}

// A row or column of -1, as a failed search would give, also lands on the Empty result instead of
// indexing the matrix.
Value Cell(const ValueMatrix& table, int row, int col) {
    if (row < 0 || col < 0 || row >= table.rows() || col >= table.cols()) return Value();
    return table(row, col);
}

// Code 3 is appended after 4, so an item's position is not its code; read the code from the item's
// text.
QString SpBandList(bool noHost) {
    return QStringLiteral("0-Nu;1-Da;2-St;4-Oel") + (noHost ? QStringLiteral(";3-Os") : QString());
}

// Signals are blocked while the items are replaced, so filling a list does not run the change
// rules connected to it.
void SetListItems(QWidget* list, const QString& items) {
    const QSignalBlocker block(list);
    setup::controls::SetItems(list, items);
}

// The code is what stands before the first "-": "4-Oel" gives 4. A piece whose start is no number
// would give 0.
std::vector<int> ListCodes(const QWidget* list) {
    std::vector<int> codes;
    if (auto* box = qobject_cast<const fernholt::DBComboBox*>(list))
        for (const QString& item : box->ListItems().split(QLatin1Char(';'), Qt::SkipEmptyParts))
            codes.push_back(item.section(QLatin1Char('-'), 0, 0).trimmed().toInt());
    return codes;
}

void SetCell(QWidget* control, const Value& v) {
    // Stored before the control changes, so a change handler that calls GetCell during the update
    // already compares with the new cell.
    control->setProperty(kStored, QVariant::fromValue(v));
    if (auto* check = qobject_cast<fernholt::DBCheckBox*>(control)) {
        check->setValue(IsOn(v) ? 1 : 0);
    } else if (auto* text = qobject_cast<fernholt::DBTextBox*>(control)) {
        const QString t = v.isNull() || v.isEmpty() ? QString() : v.toText();
        // The limit holds for typing; a longer stored name is shown and kept whole.
        const int limit = control->property(kMaxLength).toInt();
        // With a limit of 10 and a stored text of 14 characters the box accepts 14. The limit is
        // taken from the property each time, so a later short text brings it back to 10.
        if (limit > 0) text->setMaxLength(int16_t(std::max(limit, int(t.size()))));
        text->setText(t);
        text->setSelStart(0);
    } else if (qobject_cast<fernholt::DBComboBox*>(control)) {
        // A code the list does not have shows no selection.
        setup::controls::SetCode(control, v.isNull() || v.isEmpty() ? -1 : int(Num(v)));
    }
}

// Reads the control against the cell SetCell kept. Calling it before SetCell finds no stored cell,
// so a check box or an unselected list then gives 0.
Value GetCell(const QWidget* control) {
    const Value stored = control->property(kStored).value<Value>();
    if (auto* check = qobject_cast<const fernholt::DBCheckBox*>(control)) {
        const bool on = check->Value() == 1;
        // An untouched box keeps what is stored (a flag stored as 5 stays 5).
        if (on == IsOn(stored) && !stored.isNull() && !stored.isEmpty()) return stored;
        // A Null or Empty cell also ends here, so an unticked box turns it into 0 even when the
        // clerk did not touch it.
        return Value(int16_t(on ? 1 : 0));
    }
    if (auto* text = qobject_cast<const fernholt::DBTextBox*>(control)) return Value(text->Text());
    if (qobject_cast<const fernholt::DBComboBox*>(control)) {
        const int code = setup::controls::Code(control);
        // No selection can mean a stored code the list does not offer. Returning the stored cell
        // keeps that code through a save instead of overwriting it with 0.
        if (code < 0) return stored.isNull() || stored.isEmpty() ? Value(int16_t(0)) : stored;
        return Value(int16_t(code));
    }
    return stored;
}

// A check box is read directly, because GetCell may hand back a stored 5 for a ticked box where
// callers expect 1.
int Code(const QWidget* control) {
    if (auto* check = qobject_cast<const fernholt::DBCheckBox*>(control)) return check->Value() == 1 ? 1 : 0;
    return int(Num(GetCell(control)));
}

// One recordset, standing on the month's row, feeds both loaders. The end-of-data test comes first
// because both need a current row, and a failed base-salary load raises before the increments are
// touched.
void ReloadSlotTables() {
    auto rs = DBConn->Execute(QStringLiteral("SELECT * FROM ") +
                              DBUtils::MonthTable(QStringLiteral("CfgSBzSp")) + DBUtils::MonthWhere());
    if (!rs || rs->Eof())
        throw corvalt::Error(3021, QStringLiteral("ReloadSlotTables"), QStringLiteral("No current record"));
    if (!modInit::InitSalBaza(rs))
        throw corvalt::Error(5, QStringLiteral("ReloadSlotTables"), QStringLiteral("InitSalBaza"));
    modInit::InitSporuri(rs);
}

}  // namespace CfgSlots

namespace {

QColor modeColor(int mode) {
    return modGenerals::RowQColor(mode);
}

void paint(QWidget* w, const QColor& c) {
    setup::controls::SetBackColor(w, c);
}

// How a row control answers the focus: 0 keeps the mode colour, 1 takes the
// highlight colour while focused, 2 selects its whole text.
constexpr const char* kFocusKind = "cfgFocus";

}  // namespace

frmCfgSlots::frmCfgSlots(const QString& name, const QString& designCaption, int holderTwips, QWidget* parent)
    : wfForm(parent), holderTwips_(holderTwips) {
    setObjectName(name);
    grid_ = new QGridLayout(this);
    grid_->setHorizontalSpacing(2);
    grid_->setVerticalSpacing(1);
    lb_LunAn = new QLabel(this);
    lb_LunAn->setObjectName(QStringLiteral("lb_LunAn"));
    grid_->addWidget(lb_LunAn, 0, 0, 1, 4);
    ck_ForFocus = new QCheckBox(this);
    ck_ForFocus->setObjectName(QStringLiteral("ck_ForFocus"));
    lb_LunAn->setText(modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")) +
                      (InArh ? QStringLiteral(" (A)") : QString()));
    setWindowTitle(designCaption + QStringLiteral(" - ") + GCf_DenUnit.toText());
}

bool frmCfgSlots::canWrite() const {
    return !InArh && wfZorvexInterface::HasAccess(aId(), 4);
}

// Finds the control by the object name that own() gave it, so a control added to the grid without
// own() or a matching name is not found.
QWidget* frmCfgSlots::control(const QString& array, int n) const {
    return findChild<QWidget*>(WindowControls::ElementName(array, n));
}

QWidget* frmCfgSlots::own(QWidget* w, const QString& array, int n, int column, int focusKind) {
    w->setObjectName(WindowControls::ElementName(array, n));
    setup::controls::SetEnabled(w, false);
    w->setProperty(kFocusKind, focusKind);
    if (qobject_cast<fernholt::DBCheckBox*>(w))
        grid_->addWidget(w, n + 2, column, Qt::AlignHCenter);
    else
        grid_->addWidget(w, n + 2, column);
    rowControls_.push_back(w);
    return w;
}

QLabel* frmCfgSlots::addRowLabel(int n, const QString& caption, QWidget* buddy) {
    auto* label = new QLabel(caption, this);
    label->setObjectName(WindowControls::ElementName(QStringLiteral("lb_NrCrt"), n));
    label->setBuddy(buddy);
    grid_->addWidget(label, n + 2, 0);
    return label;
}

QWidget* frmCfgSlots::addCheck(const QString& array, int n, int column, bool highlight) {
    auto* check = setup::controls::NewCheck(this, QString());
    own(check, array, n, column, highlight ? 1 : 0);
    return check;
}

QWidget* frmCfgSlots::addText(const QString& array, int n, int column, int maxLength) {
    auto* text = setup::controls::NewText(this, QString(), false, maxLength);
    // SetCell reads this limit back, since it may have raised the box's own maximum for a long
    // stored text.
    text->setProperty("cfgMaxLength", maxLength);
    own(text, array, n, column, 2);
    return text;
}

QWidget* frmCfgSlots::addList(const QString& array, int n, int column, const QString& items, bool highlight) {
    auto* list = setup::controls::NewCombo(this, QString());
    CfgSlots::SetListItems(list, items);
    own(list, array, n, column, highlight ? 1 : 0);
    return list;
}

QLabel* frmCfgSlots::addHeader(const QString& name, const QString& caption, int column) {
    auto* label = new QLabel(caption, this);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    // Room for three lines of text, so wrapped captions of different lengths keep the same minimum
    // height.
    label->setMinimumHeight(label->fontMetrics().lineSpacing() * 3);
    grid_->addWidget(label, 1, column);
    return label;
}

void frmCfgSlots::RefreshColors() {
    const QColor c = modeColor(colorMode_);
    paint(this, c);
    for (QWidget* w : rowControls_) paint(w, c);
}

void frmCfgSlots::ViewSet() {
    wfActions* acts = Actions();
    // Events stay off while the set is rebuilt, so that a half-filled action list is not reacted
    // to; show() comes after they are on again.
    acts->DisableEvents = true;
    acts->Clear();
    acts->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    // Offered outside an archived month; usable with the write right only.
    if (!InArh)
        acts->Append(QStringLiteral("actModific"), 117, QStringLiteral("Modific"), false, canWrite(), true);
    acts->Append(QStringLiteral("actCancel"), 121, QStringLiteral("Iesire"), false, true, true);
    acts->DisableEvents = false;
    acts->show();
}

void frmCfgSlots::EditSet() {
    wfActions* acts = Actions();
    acts->DisableEvents = true;
    acts->SetEditActions(QStringLiteral("actValidez"));
    acts->DisableEvents = false;
    acts->show();
}

// The rows are filled with loaded_ off, so their change rules stay quiet. adjustSize comes before
// placeHolder, which needs the final width, and before the centring, which needs the final size.
void frmCfgSlots::Load(const QString& loadedText) {
    loaded_ = false;
    ShowRows();
    loaded_ = true;
    colorMode_ = ViewColor;
    RefreshColors();
    ViewSet();
    adjustSize();
    placeHolder();
    CommonObjPropHnd::CenterForm(this);
    FinishLoad(loadedText);
}

void frmCfgSlots::placeHolder() {
    // Twips become pixels at the screen's scale: 300 twips at 15 per pixel put the box 20 pixels
    // past the right edge, where it can take the focus without being seen.
    ck_ForFocus->move(width() + int(holderTwips_ / API::TwipsPerPixelX()), 0);
}

void frmCfgSlots::resizeEvent(QResizeEvent* event) {
    wfForm::resizeEvent(event);
    placeHolder();
}

void frmCfgSlots::OnAfterLoad() {
    wfForm::OnAfterLoad();
    // The menu context is known now: the view set follows the write right.
    if (!editing_) ViewSet();
    if (ck_ForFocus->isEnabled()) ck_ForFocus->setFocus();
}

// The state is tested again here, so an action arriving in the wrong mode is ignored. Names not
// handled here go to the base class.
void frmCfgSlots::Actions_OnExecute(wfAction* action) {
    const QString& name = action->Name();
    if (name == QLatin1String("actModific")) {
        if (!editing_ && canWrite()) OnModific();
    } else if (name == QLatin1String("actValidez")) {
        if (editing_) OnValidez();
    } else if (name == QLatin1String("actRenunt")) {
        if (editing_) OnRenunt();
    } else {
        wfForm::Actions_OnExecute(action);
    }
}

// Only repaints; the event itself goes on to the base class in every case. Focus leaving a control
// restores the colour of the current mode, not the one it had on entry.
bool frmCfgSlots::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::FocusIn || type == QEvent::FocusOut) {
        // The focus moves between the inner editors of the row controls.
        QWidget* w = setup::controls::Owner(qobject_cast<QWidget*>(watched));
        const QVariant kind = w ? w->property(kFocusKind) : QVariant();
        // The text boxes select their text on entry themselves (kind 2).
        if (kind.isValid() && w->window() == this && kind.toInt() == 1)
            paint(w, type == QEvent::FocusIn ? palette().color(QPalette::Highlight) : modeColor(colorMode_));
    }
    return wfForm::eventFilter(watched, event);
}

// The condition 1=0 returns no rows but still describes the columns. A database error is logged,
// not raised, and the names gathered so far are returned, so ClearExtension then skips the columns
// it cannot find.
QSet<QString> frmCfgSlots::ExtensionColumns() const {
    QSet<QString> names;
    try {
        auto rs =
            DBConn->Execute(QStringLiteral("SELECT * FROM ") +
                            DBUtils::MonthTable(QStringLiteral("Extensii")) + QStringLiteral(" WHERE 1=0"));
        auto fields = rs->Fields();
        for (int i = 0; i < fields->Count(); ++i) names.insert(fields->Item(i)->Name().toLower());
    } catch (const corvalt::Error& e) {
        Host().logError(e.numberAndDescription(), objectName() + QStringLiteral("::ExtensionColumns"));
    }
    return names;
}

// Stem "X" with slot 4 gives "X4=0", provided the set holds "x4": the lookup is in lower case, as
// ExtensionColumns stores the names. Callers must skip an empty result rather than run it.
QString frmCfgSlots::ClearExtension(const QSet<QString>& columns, const QStringList& stems, int slot) {
    QStringList sets;
    for (const QString& stem : stems) {
        const QString column = stem + QString::number(slot);
        if (columns.contains(column.toLower())) sets << column + QStringLiteral("=0");
    }
    if (sets.isEmpty()) return QString();
    return QStringLiteral("UPDATE ") + DBUtils::MonthTable(QStringLiteral("Extensii")) +
           QStringLiteral(" SET ") + sets.join(QStringLiteral(", ")) + DBUtils::MonthWhere();
}

namespace {
// The write of the slots' configuration, as the month's holder names it.
const QString kSlotsWork = QStringLiteral("Configurare sporuri si componente salar");
}  // namespace

bool frmCfgSlots::WriteSlots(const QStringList& statements, QString* error) {
    // The slots' columns cleared in every employee's month row: the month held while
    // they are written (refused while another work holds it, a run too, the clerk told
    // who holds it), let go of however the write ends.
    const std::unique_ptr<shell::HeldMonth> held = shell::HoldWorkingMonth(kSlotsWork);
    if (!held) {
        // An empty text tells the caller this was a refusal already explained to the clerk, not a
        // database failure to report.
        if (error) error->clear();
        return false;
    }
    // Declared after the hold, so it is destroyed first, while the month is still held. Saved() is
    // reached only once the transaction has succeeded.
    shell::OwnConfigurationSave own;
    if (!ModSQLs::ExecuteInTransaction(*DBConn, statements, error)) return false;
    own.Saved();
    return true;
}

}  // namespace corvalt::setup

/*
 * Runs a one-row editor as a state machine over mode_: Empty until a code is found, Shown while
 * its row is held in rs_, Adding or Modifying during an edit. CodeCheck reads through GetRcs and
 * RefreshValues fills the boxes, while SaveCode builds its statement from the same boxes through
 * saveExtra. A change of mode_ is followed by EnableFields and SetColors, which read it, and by
 * browseSet or editSet where the action list has to change. Further columns come in through addBox
 * or the virtual hooks, and shown_ and shownValues_ carry the state at the start of a modification
 * through to its save.
 */
#include "codes/CodeTableForm.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QShowEvent>
#include <QToolTip>
#include <QVBoxLayout>

#include "codes/RezBase.h"
#include "controls/bound/DBTextBox.h"
#include "data/DBConnection.h"
#include "data/DBError.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "platform/host/HalmereMessageBox.h"
#include "platform/host/HostUtilities.h"
#include "platform/value/Error.h"
#include "shell/BoxTexts.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/MonthDoor.h"
#include "shell/SavedRows.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::codes {

using corvalt::Value;

}  // namespace corvalt::codes

namespace corvalt::codes {

namespace {

// The provider's number for a violated unique key.
constexpr int kDuplicateKey = -2147217873;

// Drops trailing white space only, so "  ab  " becomes "  ab" and a text of blanks becomes empty.
QString rtrim(const QString& s) {
    int n = int(s.size());
    while (n > 0 && s[n - 1].isSpace()) --n;
    return s.left(n);
}

// Lets DelCode use one text twice: capitalised to open the first question, and as it stands after
// "Sigur " in the second.
QString upperFirst(const QString& s) {
    return s.isEmpty() ? s : s.left(1).toUpper() + s.mid(1);
}

// A violated unique key, on either engine.
bool isDuplicate(const corvalt::Error& e) {
    return e.number() == kDuplicateKey ||
           stravon::DBError::fromError(e)->SQLState() == QLatin1String("23505");
}

}  // namespace

// The table description is kept by reference, so it must outlive the window; even the destructor
// reads it.
CodeTableForm::CodeTableForm(const CodeTable& table, QWidget* parent) : wfForm(parent), table_(table) {
    setObjectName(table.windowClass());
    setWindowTitle(table.caption);
    body_ = new QVBoxLayout(this);
    auto* top = new QHBoxLayout();
    top->addStretch(1);
    lb_LunAn = new QLabel(this);
    lb_LunAn->setObjectName(QStringLiteral("lb_LunAn"));
    top->addWidget(lb_LunAn);
    body_->addLayout(top);

    DBtx_Cod = new fernholt::DBTextBox(this);
    DBtx_Cod->setObjectName(QStringLiteral("DBtx_Cod"));
    DBtx_Cod->setCaption(QStringLiteral("Cod :"));
    DBtx_Cod->setNumberOnly(true);
    DBtx_Cod->setMaxLength(int16_t(table.codeDigits));
    body_->addWidget(DBtx_Cod);
    DBtx_Den = new fernholt::DBTextBox(this);
    DBtx_Den->setObjectName(QStringLiteral("DBtx_Den"));
    DBtx_Den->setCaption(QStringLiteral("Denumire :"));
    DBtx_Den->setMaxLength(int16_t(table.nameLength));
    DBtx_Den->setEnabled(false);
    body_->addWidget(DBtx_Den);
    refuseQuotes(DBtx_Den);

    connect(DBtx_Cod, &fernholt::DBTextBox::Change, this, [this] { codeChanged(); });
    // A code is a whole number from 0 up, so minus and point are kept out. The handler writes 0
    // back through the reference, which needs the direct connection: it has to run before the
    // emitting box goes on with the key.
    connect(
        DBtx_Cod, &fernholt::DBTextBox::KeyPress, this,
        [this](int16_t& ascii) {
            if (ascii == '-' || ascii == '.') {
                refused(DBtx_Cod, QChar(ascii));
                ascii = 0;
            }
        },
        Qt::DirectConnection);
    // The look-up on Enter, Tab and leaving the box hangs on this inner editor, found by its
    // object name. If it is not found, codeEditor_ stays null and CodeCheck is reached from this
    // window only after a pick.
    codeEditor_ = DBtx_Cod->findChild<QLineEdit*>(QStringLiteral("txtValueS"));
    if (codeEditor_) codeEditor_->installEventFilter(this);
}

CodeTableForm::~CodeTableForm() {
    Host().logDebug(QStringLiteral("Ofrm_N") + table_.shortName + QStringLiteral("::Form_Terminate"));
}

// The order of the addBox calls fixes the order of the columns in the SELECT and in the saved
// values. A box starts disabled and is opened by EnableFields when an edit begins.
fernholt::DBTextBox* CodeTableForm::addBox(const QString& name, const QString& caption, const QString& column,
                                           int length, bool upper, bool noQuotes, bool numeric,
                                           bool trimOnSave) {
    auto* b = new fernholt::DBTextBox(this);
    b->setObjectName(name);
    b->setCaption(caption);
    b->setMaxLength(int16_t(length));
    if (upper) b->setUpperCase(true);
    if (numeric) b->setNumberOnly(true);
    b->setEnabled(false);
    if (noQuotes) refuseQuotes(b);
    body_->addWidget(b);
    boxes_.push_back(Box{b, column, numeric, trimOnSave, true});
    return b;
}

void CodeTableForm::addControl(QWidget* w) {
    body_->addWidget(w);
}

// Stops quotes as they are typed. It does not replace the quoting of the statements: saved text
// still goes through DBUtils::QuoteSql.
void CodeTableForm::refuseQuotes(fernholt::DBTextBox* box) {
    connect(
        box, &fernholt::DBTextBox::KeyPress, this,
        [this, box](int16_t& ascii) {
            if (ascii == '\'' || ascii == '"') {
                refused(box, QChar(ascii));
                ascii = 0;
            }
        },
        Qt::DirectConnection);
}

void CodeTableForm::refused(QWidget* box, QChar key) {
    // The key is kept out, and the clerk is told so where he types.
    QApplication::beep();
    QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())),
                       QStringLiteral("Caracterul %1 nu este permis in acest camp").arg(key), box);
}

bool CodeTableForm::canWrite() const {
    return wfZorvexInterface::HasAccess(aId(), 4);
}

std::unique_ptr<CodePicker> CodeTableForm::NewPicker() {
    return std::make_unique<CodePicker>(table_);
}

// ---- load ----

void CodeTableForm::showEvent(QShowEvent* event) {
    // The load waits for the first show because it calls virtual hooks such as appendBrowseExtras
    // and enableExtra, which would not reach a derived window from this constructor. The flag is
    // set before the call, so another show event during the load does not start it again.
    if (!loadStarted_) {
        loadStarted_ = true;
        FormLoad();
    }
    wfForm::showEvent(event);
}

void CodeTableForm::FormLoad() {
    Host().logDebug(QStringLiteral("Ofrm_N") + table_.shortName + QStringLiteral("::Form_Load"));
    browseSet();
    // The mode comes first, since EnableFields and SetColors both read it. In Empty only the code
    // box is open for typing.
    mode_ = Empty;
    EnableFields(false);
    SetColors();
    lb_LunAn->setText(QStringLiteral(" ") + modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral("."), 0) +
                      QStringLiteral(" ") + (InArh ? QStringLiteral("(A) ") : QString()));
    setWindowTitle(table_.caption + QStringLiteral(" - ") + GCf_DenUnit.toText());
    adjustSize();
    // The title names the table and the unit: it is read whole in the title bar.
    KeepWidth(CommonObjPropHnd::TitleRoom(this, true));
    if (table_.centred) CommonObjPropHnd::CenterForm(this);
    FitToScreen();
    FinishLoad(table_.loadedText);
}

void CodeTableForm::OnAfterLoad() {
    TellHostActive();
    bxActivateWindow(this);
    Actions()->show();
    DBtx_Cod->setFocus();
}

bool CodeTableForm::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && !table_.activateContext.isEmpty())
        Host().logDebug(QStringLiteral("Ofrm_N") + table_.shortName + QStringLiteral("::Activate"),
                        table_.activateContext);
    return wfForm::event(event);
}

// ---- actions ----

void CodeTableForm::browseSet() {
    wfActions* acts = Actions();
    acts->DisableEvents = true;
    acts->Clear();
    acts->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    appendBrowseExtras(acts);
    // The write actions exist only with the write right; Sterg and Modific show for a shown code above 0.
    bool shown = false;
    // Needs the mode, the held row and a code above 0 together, so callers must settle mode_ and
    // rs_ before calling. After a save whose read-back failed, rs_ is null and both actions stay
    // hidden.
    if (mode_ == Shown && rs_ && !rs_->IsEmpty()) {
        int32_t code = 0;
        shown = codeValue(code) && code > 0;
    }
    if (canWrite()) {
        acts->Append(QStringLiteral("actDel"), 116, QStringLiteral("Sterg"), false, true, shown);
        acts->Append(QStringLiteral("actMod"), 117, QStringLiteral("Modific"), false, true, shown);
    }
    acts->Append(QStringLiteral("actRez"), 118, QStringLiteral("Rezumat"), false, true, true);
    if (canWrite()) acts->Append(QStringLiteral("actAdd"), 119, QStringLiteral("Adaug"), false, true, true);
    acts->Append(QStringLiteral("actCancel"), 121, QStringLiteral("Iesire"), false, true, true);
    acts->DisableEvents = false;
    acts->show();
}

// Replaces the whole browse set, so during an edit there is no Iesire, Rezumat or Adaug in the
// list; Validez and Renunt lead back through browseSet.
void CodeTableForm::editSet() {
    wfActions* acts = Actions();
    acts->DisableEvents = true;
    acts->Clear();
    acts->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    acts->Append(QStringLiteral("actVal"), 120, QStringLiteral("Validez"), false, true, true);
    acts->Append(QStringLiteral("actRen"), 121, QStringLiteral("Renunt"), false, true, true);
    acts->DisableEvents = false;
    acts->show();
}

void CodeTableForm::setBrowseVisible(const char* action, bool visible) {
    wfActions* acts = Actions();
    // Sterg and Modific are missing from the list without the write right and during an edit, so
    // the name is tested before the item is asked for.
    if (acts->Contains(QLatin1String(action))) acts->Item(QLatin1String(action))->setVisible(visible);
}

void CodeTableForm::Actions_OnExecute(wfAction* action) {
    const QString name = action->Name();
    if (name == QLatin1String("actCancel")) {
        // Events stay off while the window closes and are turned on again only if the close was
        // refused. The return then skips the activation below, which has no place on a closing
        // window.
        Actions()->DisableEvents = true;
        if (!close()) Actions()->DisableEvents = false;
        return;
    }
    if (name == QLatin1String("actHelp"))
        wfZorvexInterface::ShowHelp(HelpTopic());
    else
        OnAction(action);
    // The action may have closed or hidden the window, and a hidden one must not be activated.
    if (!isVisible()) return;
    bxActivateWindow(this);
}

// Dispatches by action name and ignores a name it does not know. A write action without the right
// ends silently, while Renunt and Rezumat are not held to that right.
void CodeTableForm::OnAction(wfAction* action) {
    const QString name = action->Name();
    const bool write = name == QLatin1String("actAdd") || name == QLatin1String("actMod") ||
                       name == QLatin1String("actDel") || name == QLatin1String("actVal");
    // Adding, changing and deleting need the write right, whatever ran the action.
    if (write && !canWrite()) return;
    if (name == QLatin1String("actAdd"))
        AddCode();
    else if (name == QLatin1String("actMod"))
        ModCode();
    else if (name == QLatin1String("actDel"))
        DelCode();
    else if (name == QLatin1String("actRez"))
        RezCode();
    else if (name == QLatin1String("actVal"))
        SaveCode();
    else if (name == QLatin1String("actRen"))
        CancelEdit();
}

// ---- display ----

void CodeTableForm::setMode(Mode m) {
    // Changes the field alone. The caller still has to run EnableFields, SetColors and browseSet
    // or editSet for the window to match.
    mode_ = m;
}

// The same mode colour is fetched in two forms, a QColor for the window's palette and an OLE
// colour for the boxes. Run it after mode_ has changed, or the old colour is painted again.
void CodeTableForm::SetColors() {
    const int32_t c = modGenerals::RowColor(mode_);
    QPalette p = palette();
    p.setColor(QPalette::Window, modGenerals::RowQColor(mode_));
    setPalette(p);
    setAutoFillBackground(true);
    DBtx_Cod->setBackColor(corvalt::widgets::OleColor(c));
    DBtx_Den->setBackColor(corvalt::widgets::OleColor(c));
    for (Box& b : boxes_) b.box->setBackColor(corvalt::widgets::OleColor(c));
}

bool CodeTableForm::codeBoxEnabled(bool editing) const {
    // The code is typed while browsing and adding; a modification keeps its code.
    return mode_ == Adding || !editing;
}

// The mode must be set before this call. If AddCode called it before switching to Adding, the code
// box would be closed just when a new code has to be typed. Inactive boxes are passed over and
// keep the disabled state addBox gave them.
void CodeTableForm::EnableFields(bool flag) {
    DBtx_Cod->setEnabled(codeBoxEnabled(flag));
    DBtx_Den->setEnabled(flag);
    for (Box& b : boxes_)
        if (b.active) b.box->setEnabled(flag);
    enableExtra(flag);
}

void CodeTableForm::enableExtra(bool flag) {
    (void)flag;
}

// A flag above 0 shows the held row if there is one, and anything else clears the boxes. The code
// box is left alone, so callers decide what happens to the typed code. A NULL column shows as
// empty text, while clearing puts "0" in a numeric box.
void CodeTableForm::RefreshValues(int flag) {
    const bool show = flag > 0 && rs_ && !rs_->IsEmpty() && !rs_->Eof();
    auto text = [this](const QString& column) {
        return rs_->FldIsNull(column) ? QString() : rtrim(rs_->GetFldAsString(column));
    };
    DBtx_Den->setText(show ? text(table_.nameColumn) : QString());
    for (Box& b : boxes_) {
        if (!b.active) continue;
        if (show)
            b.box->setText(text(b.column));
        else
            b.box->setText(b.numeric ? QStringLiteral("0") : QString());
    }
    refreshExtra(show);
}

void CodeTableForm::refreshExtra(bool show) {
    (void)show;
}

// Each column brings its own leading comma: X and Y give ", X, Y" and no boxes give an empty text,
// so the result fits straight after the name column. Inactive columns are not selected, which is
// why RefreshValues must not ask for them.
QString CodeTableForm::extraSelect() const {
    QString s;
    for (const Box& b : boxes_)
        if (b.active) s += QStringLiteral(", ") + b.column;
    return s;
}

// Appends to both lists in step, so columns[i] belongs to values[i]; an override must keep this
// pairing, as SaveCode joins them by index. A numeric box is written unquoted, "12" as 12 and an
// empty or unreadable text as 0. Other text is quoted.
void CodeTableForm::saveExtra(QStringList& columns, QStringList& values) {
    for (const Box& b : boxes_) {
        if (!b.active) continue;
        columns << b.column;
        const QString t = b.trimOnSave ? b.box->Text().trimmed() : b.box->Text();
        if (b.numeric) {
            bool ok = false;
            const qlonglong n = t.trimmed().toLongLong(&ok);
            values << QString::number(ok ? n : 0);
        } else {
            values << QLatin1Char('\'') + DBUtils::QuoteSql(t) + QLatin1Char('\'');
        }
    }
}

// Called by SaveCode after a change is stored, not after an add.
void CodeTableForm::storeExtra() {}

// ---- the row ----

bool CodeTableForm::codeValue(int32_t& code) const {
    const QString t = DBtx_Cod->Text().trimmed();
    bool ok = false;
    const qlonglong v = t.toLongLong(&ok);
    // The upper limit follows the table's code type. "40000" is accepted for a wide code and
    // refused for a narrow one, whose last code is 32767. Empty text and negative numbers are
    // refused too, and on refusal the caller's variable is left untouched.
    const qlonglong max = table_.wideCode ? 2147483647LL : 32767LL;
    if (!ok || v < 0 || v > max) return false;
    code = int32_t(v);
    return true;
}

std::shared_ptr<stravon::DBRecordset> CodeTableForm::GetRcs(int32_t code) {
    // MonthWhere supplies the WHERE clause, so the code condition is added with AND. The same
    // pattern serves the update, the use test and the delete.
    const QString sql = QStringLiteral("SELECT Cod_Unit, Anul, Luna, ") + table_.keyColumn +
                        QStringLiteral(", ") + table_.nameColumn + extraSelect() + QStringLiteral(" FROM ") +
                        table_.monthTable() + DBUtils::MonthWhere() + QStringLiteral(" AND ") +
                        table_.keyColumn + QLatin1Char('=') + QString::number(code);
    if (table_.logsCodeRead) Host().logDebug(sql);
    try {
        return DBConn->Execute(sql);
    } catch (const corvalt::Error& e) {
        Host().logError(
            QStringLiteral("Eroare la obtinerea recordsetului ") + table_.readAbbrev + QStringLiteral(" ..."),
            e.numberAndDescription());
        // The error goes on under this routine's name with its number and description kept, so
        // callers can still report them.
        throw corvalt::Error(e.number(),
                             QStringLiteral("Ofrm_N") + table_.shortName + QStringLiteral("::GetRcs") +
                                 table_.shortName + QStringLiteral("()"),
                             e.description());
    }
}

int CodeTableForm::box(BoxStyle style, const QString& main, const QString& detail, int flags) {
    // Two-part style hands both texts over separately; the other styles join them into one, as
    // main, line breaks, detail. With an empty detail no separator is added, so the text does not
    // end in blank lines.
    if (style == BoxStyle::TwoPart) return wfCommon::MsgBoxEx(main, detail, flags, kTitle);
    const QString sep = style == BoxStyle::OneTextCrLf ? QStringLiteral("\r\n") : QStringLiteral("\r\r");
    return Host().messageBox(detail.isEmpty() ? main : main + sep + detail, kTitle, flags);
}

void CodeTableForm::codeChanged() {
    // Once the code is altered, the held row no longer belongs to it and is released. While
    // Adding, the text is the new code itself and nothing may be reset. DelCode and RezCode count
    // on this routine to drop the old row when they set the code.
    if (mode_ != Shown && mode_ != Modifying) return;
    rs_.reset();
    mode_ = Empty;
    SetColors();
    RefreshValues(0);
    afterCheck(false);
    setBrowseVisible("actDel", false);
    setBrowseVisible("actMod", false);
}

void CodeTableForm::queueCheck() {
    // Enter can bring both a key press and a loss of focus, and the flag folds them into one
    // look-up. Queuing lets the current event finish before a message box can open. The flag is
    // cleared before CodeCheck, so a later request is not lost while one of its boxes is open.
    if (checkQueued_) return;
    checkQueued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            checkQueued_ = false;
            CodeCheck();
        },
        Qt::QueuedConnection);
}

bool CodeTableForm::eventFilter(QObject* watched, QEvent* event) {
    // Only an unresolved code is looked up: a shown row is already read, and a code being added
    // need not exist. The event is always passed on, so the key keeps its normal effect.
    if (codeEditor_ && watched == codeEditor_ && mode_ == Empty) {
        if (event->type() == QEvent::KeyPress) {
            // Enter and Tab in the code box look the code up; the focus then moves on.
            const int k = static_cast<QKeyEvent*>(event)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Tab) queueCheck();
        } else if (event->type() == QEvent::FocusOut) {
            // Leaving the box looks the code up too; a box or another window taking the focus does not.
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) queueCheck();
        }
    }
    return wfForm::eventFilter(watched, event);
}

void CodeTableForm::CodeCheck() {
    // Tested again here because the call may come from the queue, after the mode has moved on.
    if (mode_ == Shown || mode_ == Adding) return;
    const QString t = DBtx_Cod->Text().trimmed();
    const bool exclamation = table_.invalidCodeWarns;
    int32_t code = 0;
    if (t.isEmpty() || !codeValue(code)) {
        box(table_.checkBox, QStringLiteral("Cod invalid ..."), table_.invalidDetail, exclamation ? 48 : 16);
        return;
    }
    std::shared_ptr<stravon::DBRecordset> rs;
    try {
        rs = GetRcs(code);
    } catch (const corvalt::Error& e) {
        // GetRcs has already logged the failure; the table's settings decide whether it is also
        // told in a box. The window stays as it was in each case.
        if (table_.readErrorLoggedOnly) {
            Host().logError(table_.readError, e.numberAndDescription());
        } else if (table_.checkBox == BoxStyle::TwoPart) {
            wfCommon::MsgBoxEx(table_.readError, e.numberAndDescription(), 0, kTitle);
        } else {
            Host().logError(table_.readError, e.numberAndDescription());
            box(table_.checkBox, table_.readError, e.numberAndDescription(), 16);
        }
        return;
    }
    // The typed code stays in the box, so the clerk can correct it.
    if (!rs || rs->IsEmpty()) {
        box(table_.checkBox, QStringLiteral("Codul ") + t + QStringLiteral(" negasit ..."), QString(), 64);
        setBrowseVisible("actDel", false);
        setBrowseVisible("actMod", false);
        afterCheck(false);
        return;
    }
    // The row must be held before RefreshValues, which reads rs_, and the mode set before
    // EnableFields and SetColors.
    rs_ = rs;
    RefreshValues(1);
    mode_ = Shown;
    EnableFields(false);
    SetColors();
    // With the text selected, the next digit typed replaces the whole code and so starts a new
    // search.
    if (auto* e = qobject_cast<QLineEdit*>(codeEditor_)) e->selectAll();
    setBrowseVisible("actDel", code > 0);
    setBrowseVisible("actMod", code > 0);
    afterCheck(true);
}

// ---- adding, modifying, saving ----

int32_t CodeTableForm::nextCode(QString& sql) {
    // The statement is handed back through sql before it runs, so the caller can log it even when
    // Execute raises. With 7 as the highest code the answer is 8, gaps lower down are not reused,
    // and a month without rows gives a NULL maximum and so 1. The number is not reserved: another
    // clerk may store it first.
    sql = QStringLiteral("SELECT MAX(") + table_.keyColumn + QStringLiteral(") AS M FROM ") +
          table_.monthTable() + DBUtils::MonthWhere();
    auto rs = DBConn->Execute(sql);
    if (!rs || rs->IsEmpty() || rs->FldIsNull(QStringLiteral("M"))) return 1;
    return rs->GetFldAsLong(QStringLiteral("M")) + 1;
}

void CodeTableForm::AddCode() {
    if (mode_ != Empty && mode_ != Shown) return;
    // Set before the code box is cleared, since codeChanged does nothing while Adding; from Shown
    // it would otherwise put the mode back to Empty.
    mode_ = Adding;
    rs_.reset();
    // The functions and debt types propose over the code shown before.
    if (!table_.addKeepsCode) DBtx_Cod->setText(QString());
    // Runs after the code was cleared, so the proposal survives; RefreshValues then empties the
    // other boxes without touching it.
    afterAdd();
    RefreshValues(0);
    EnableFields(true);
    if (table_.addFocusesName) DBtx_Den->setFocus();
    SetColors();
    editSet();
}

void CodeTableForm::afterAdd() {
    if (!table_.proposesNextCode) return;
    QString sql;
    const QString routine =
        QStringLiteral("frmC_N") + table_.shortName + QStringLiteral("::Add") + table_.shortName;
    // A failed proposal does not end the add: the window stays in Adding and the clerk can type a
    // code himself.
    try {
        DBtx_Cod->setText(QString::number(nextCode(sql)));
    } catch (const corvalt::Error& e) {
        Host().logError(routine + QStringLiteral("::sqlCmd[") + sql + QStringLiteral("]"));
        if (table_.nextCodeErrorUnbracketed)
            Host().logError(routine + QStringLiteral("::") + e.description() + QStringLiteral("]"));
        else
            Host().logError(routine + QStringLiteral("::[") + e.description() + QStringLiteral("]"));
        Host().messageBox(table_.nextCodeError, kTitle, 0);
    }
}

void CodeTableForm::ModCode() {
    int32_t code = 0;
    if (mode_ != Shown || !rs_ || rs_->IsEmpty() || !codeValue(code) || code <= 0) return;
    // The row as shown, and what the boxes would write of it: a save writes over
    // another clerk's change only what this clerk changed since.
    shown_ = shell::ImageOf(*rs_);
    // Taken before the boxes open for typing, so a later difference is the clerk's own change.
    shownValues_ = writtenValues();
    mode_ = Modifying;
    EnableFields(true);
    DBtx_Den->setFocus();
    SetColors();
    editSet();
}

QStringList CodeTableForm::writtenValues() {
    QStringList columns, values;
    saveExtra(columns, values);
    // The name goes first to match the list SaveCode builds, and it is trimmed and quoted the same
    // way. Were the two forms to differ, an untouched column would count as changed.
    values.prepend(QLatin1Char('\'') + DBUtils::QuoteSql(DBtx_Den->Text().trimmed()) + QLatin1Char('\''));
    return values;
}

QString CodeTableForm::ChangedSinceShownText(int32_t code) const {
    return QStringLiteral("Datele codului %1 din %2 au fost modificate de la afisare (de alt utilizator).")
               .arg(code)
               .arg(table_.caption.trimmed()) +
           QStringLiteral("\r\r") + QStringLiteral("Salvati numai ce ati modificat? Celelalte valori raman cum sunt acum.");
}

// True means the row is stored; false means it was not, and apart from a call outside an edit the
// window stays in its mode with the typed values.
bool CodeTableForm::SaveCode() {
    if (mode_ != Adding && mode_ != Modifying) return false;
    int32_t code = 0;
    if (!codeValue(code)) {
        // Without a whole code there is nothing to write.
        box(table_.checkBox, QStringLiteral("Cod invalid ..."), table_.invalidDetail, 16);
        return false;
    }
    if (!readyToSave()) return false;
    const QString typedName = DBtx_Den->Text();
    const QString name = QLatin1Char('\'') + DBUtils::QuoteSql(typedName.trimmed()) + QLatin1Char('\'');
    QStringList columns, values;
    saveExtra(columns, values);
    QString sql;
    // Kept aside because mode_ becomes Shown before the last steps, which still need to know which
    // kind of save this was.
    const bool adding = mode_ == Adding;
    const QString where = DBUtils::MonthWhere() + QStringLiteral(" AND ") + table_.keyColumn + QLatin1Char('=') +
                          QString::number(code);
    // A change is saved over the row as shown: watched, asked about when another clerk
    // changed it since.
    std::vector<shell::WatchedRow> rows;
    shell::SaveStart start = shell::SaveStart::AsRead;
    if (adding) {
        sql = QStringLiteral("INSERT INTO ") + table_.monthTable() +
              QStringLiteral(" (Cod_Unit, Anul, Luna, ") + table_.keyColumn + QStringLiteral(", ") +
              table_.nameColumn;
        for (const QString& c : columns) sql += QStringLiteral(", ") + c;
        // The name and the values are joined on after the arg calls. Inside the pattern, a typed
        // "%1" would be taken for a placeholder.
        sql +=
            QStringLiteral(") VALUES (%1, %2, %3, %4, ").arg(CCod_Unit).arg(GCf_A_s).arg(GCf_L_s).arg(code) +
            name;
        for (const QString& v : values) sql += QStringLiteral(", ") + v;
        sql += QLatin1Char(')');
    } else {
        rows.resize(1);
        rows.front().table = table_.monthTable();
        rows.front().where = where;
        rows.front().what = QStringLiteral("Codul %1 (%2)").arg(code).arg(table_.caption.trimmed());
        rows.front().read = shown_;
        try {
            // The question is asked from within this call, and its answer decides the start:
            // AsRead when the row is still as shown, Declined when the save must stop, otherwise a
            // save over another clerk's change.
            start = shell::BeginWatchedSave(rows, [&] {
                return Host().messageBox(ChangedSinceShownText(code), kTitle, shell::kSaveAnywayButtons) ==
                       corvalt::host::IDYES;
            });
        } catch (const corvalt::Error& e) {
            const QString main = QStringLiteral("Eroare la modificarea ") + table_.saveNoun + QStringLiteral(" cod : ") +
                                 QString::number(code) + QStringLiteral("\r> ") + typedName + QStringLiteral("...");
            Host().logError(main + QStringLiteral(" [") + QString::number(e.number()) + QStringLiteral("] ") +
                            e.description());
            box(table_.saveBox, main, QString::number(e.number()) + QStringLiteral(" - ") + e.description(), 16);
            return false;
        }
        // Declined, or refused by the month's door (the clerk told): the edit stays open.
        if (start == shell::SaveStart::Declined) return false;
        // Over another clerk's change, only the columns this clerk changed.
        QStringList set;
        const QStringList now = QStringList{name} + values;
        const QStringList all = QStringList{table_.nameColumn} + columns;
        // With AsRead every column is written. Otherwise only those that differ from the start of
        // the edit: if the name was 'A' and stays 'A' while a number goes from 1 to 2, only the
        // number is set and the other clerk's name is kept. A column with no remembered value is
        // written too.
        for (qsizetype i = 0; i < all.size(); ++i)
            if (start == shell::SaveStart::AsRead || i >= shownValues_.size() || now[i] != shownValues_[i])
                set << all[i] + QLatin1Char('=') + now[i];
        // Nothing of his to write: the row is still met, so that a deleted code is told.
        if (set.isEmpty()) set << table_.keyColumn + QLatin1Char('=') + table_.keyColumn;
        sql = QStringLiteral("UPDATE ") + table_.monthTable() + QStringLiteral(" SET ") + set.join(QStringLiteral(", ")) +
              where;
    }
    if (table_.logsWrites) Host().logDebug(sql);
    try {
        int32_t affected = 0;
        DBConn->Execute(sql, affected, 1);
        // For a change, the count of written rows is checked before the commit. An error from one
        // of these steps goes to the catch below, which rolls back before the clerk is told.
        if (!adding) {
            shell::ExpectWritten(affected, rows.front().what, table_.monthTable());
            shell::EndWatchedSave(rows, shell::SaveStart::AsRead);
            shell::CommitWatchedSave(rows);
        }
    } catch (const corvalt::Error& e) {
        if (!adding) {
            try {
                // A failure of the rollback itself is swallowed, so that the error which caused it
                // is the one reported.
                DBConn->RollbackTrans();
            } catch (const corvalt::Error&) {
            }
        }
        if (shell::TellIfDoorRefused(e, kTitle)) return false;
        const QString main =
            (adding ? QStringLiteral("Eroare la adaugarea ") : QStringLiteral("Eroare la modificarea ")) +
            table_.saveNoun + QStringLiteral(" cod : ") + QString::number(code) + QStringLiteral("\r> ") +
            typedName + QStringLiteral("...");
        // The clerk reads a plain sentence for a code already taken, while the log keeps the
        // provider's own description.
        const QString detail =
            QString::number(e.number()) + QStringLiteral(" - ") +
            (isDuplicate(e) ? QStringLiteral("Acest cod exista deja ...") : e.description());
        Host().logError(main + QStringLiteral(" [") + QString::number(e.number()) + QStringLiteral("] ") +
                        e.description());
        box(table_.saveBox, main, detail, 16);
        return false;
    }
    // The saved row is read back and shown, so that the window and a later Renunt show
    // what is stored (over another clerk's change, his values with this clerk's).
    try {
        rs_ = GetRcs(code);
    } catch (const corvalt::Error& e) {
        // The save itself has succeeded, so a failed read-back is only logged and the routine
        // still answers true. The boxes then keep the typed text.
        rs_.reset();
        Host().logError(table_.readError, e.numberAndDescription());
    }
    // Runs before RefreshValues, while the boxes still hold what the clerk typed.
    if (!adding) storeExtra();
    mode_ = Shown;
    if (!adding && rs_ && !rs_->IsEmpty()) RefreshValues(1);
    EnableFields(false);
    SetColors();
    browseSet();
    return true;
}

void CodeTableForm::CancelEdit() {
    if (mode_ != Adding && mode_ != Modifying) return;
    if (mode_ == Adding) {
        // Cleared while the mode is still Adding, so codeChanged stays out and the reset is done
        // here. The row shown before the add is not brought back.
        DBtx_Cod->setText(QString());
        rs_.reset();
        mode_ = Empty;
        RefreshValues(0);
        afterCheck(false);
    } else {
        mode_ = Shown;
        // Puts the boxes back from the row still held in rs_, without a new read.
        RefreshValues(1);
    }
    EnableFields(false);
    SetColors();
    browseSet();
}

// ---- deleting ----

void CodeTableForm::DelCode() {
    int32_t code = 0;
    if (mode_ != Shown || !rs_ || rs_->IsEmpty() || !codeValue(code) || code <= 0) return;
    const bool logs = table_.logsWrites;
    // Monthly tables are tested in the month; the working personal records over the whole unit.
    QString use =
        QStringLiteral("SELECT ") + table_.useColumn + QStringLiteral(" FROM ") + table_.monthUseTable();
    // For unit 3 and code 12 the person-based test reads WHERE Cod_Unit=3 AND the use column =12,
    // whatever the month. In the archive, or for other tables, the month's condition takes its
    // place. One row is enough to block the delete, hence LIMIT 1.
    if (table_.personBased && !InArh)
        use += QStringLiteral(" WHERE Cod_Unit=") + QString::number(CCod_Unit);
    else
        use += DBUtils::MonthWhere();
    use += QStringLiteral(" AND ") + table_.useColumn + QLatin1Char('=') + QString::number(code) +
           QStringLiteral(" LIMIT 1");
    if (logs) Host().logDebug(use);
    // Shared by the use test and the delete. Where writes are logged, the box leaves out the
    // error's details, which are in the log.
    auto failed = [this, logs](const corvalt::Error& e) {
        if (shell::TellIfDoorRefused(e, kTitle)) return;
        Host().logError(table_.deleteLog, e.numberAndDescription());
        if (logs)
            box(table_.deleteBox, table_.deleteError, QString(), 16);
        else
            box(table_.deleteBox, table_.deleteError, e.numberAndDescription(), 16);
    };
    try {
        auto rs = DBConn->Execute(use);
        if (rs && !rs->IsEmpty()) {
            box(table_.deleteBox, table_.blockedSubject + QString::number(code) + table_.blockedPhrase,
                table_.blockedAdvice, 64);
            return;
        }
    } catch (const corvalt::Error& e) {
        failed(e);
        return;
    }
    const QString detail = QStringLiteral("Denumire : ") + DBtx_Den->Text().trimmed();
    // The second question is asked only after a yes to the first, and any other answer to either
    // cancels the delete.
    if (box(table_.deleteBox, upperFirst(table_.deleteObject) + QString::number(code) + QStringLiteral(" ?"),
            detail, 292) != corvalt::host::IDYES ||
        box(table_.deleteBox,
            QStringLiteral("Sigur ") + table_.deleteObject + QString::number(code) + QStringLiteral(" ?"),
            detail, 292) != corvalt::host::IDYES) {
        box(table_.deleteBox, table_.cancelledText, QString(), 64);
        return;
    }
    // Limited to the current month's rows; the same code in other months stays.
    const QString del = QStringLiteral("DELETE FROM ") + table_.monthTable() + DBUtils::MonthWhere() +
                        QStringLiteral(" AND ") + table_.keyColumn + QLatin1Char('=') + QString::number(code);
    if (logs) Host().logDebug(del);
    try {
        DBConn->Execute(del);
    } catch (const corvalt::Error& e) {
        failed(e);
        return;
    }
    // Clearing the code empties the window.
    DBtx_Cod->setText(QString());
    // Must follow the clearing, so that the list is rebuilt for an empty window, without Sterg and
    // Modific.
    browseSet();
    box(table_.deleteBox, table_.deletedText, QString(), 64);
}

// ---- picking ----

void CodeTableForm::RezCode() {
    if (mode_ != Empty && mode_ != Shown) return;
    std::unique_ptr<CodePicker> picker = NewPicker();
    const Value chosen = RezBase::Pick(*picker, this, table_.keyColumn, Value(DBtx_Cod->Text()));
    // The picker is destroyed before CodeCheck, which may open message boxes of its own.
    picker.reset();
    // Null or empty means nothing was chosen, and the code and the row on show stay as they are.
    if (!chosen.isNull() && !chosen.isEmpty()) {
        const bool logs = table_.logsPickedCode;
        if (logs) Host().logDebug(QStringLiteral("frmRez.RetCod<>Null"));
        DBtx_Cod->setText(chosen.toText());
        if (logs) Host().logDebug(QStringLiteral("Tx_Cod=") + DBtx_Cod->Text());
        // CodeCheck does nothing in Shown, so a new code is read only because codeChanged has
        // released the earlier row when the text was set.
        CodeCheck();
    }
    bxActivateWindow(this);
}

}  // namespace corvalt::codes

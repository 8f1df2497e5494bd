/*
 * Runs a modal window in which the user picks one row of a list and the caller gets its key back.
 * Pick() reads the rows through RezInit, shows the window and returns RetCod; the first show event
 * runs FormLoad, which formats the recordset, binds the grid and goes to the key passed in.
 * Subclasses supply the query and the columns through GetRcs and SetGridColumns, and CodePicker
 * does so for any code table from its descriptor. The chosen sort order is remembered per window
 * class, but only when a row is selected.
 */
#include "codes/RezBase.h"

#include "codes/CodeTables.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

#include <map>

#include "controls/bound/DBComboBox.h"
#include "controls/grid/DBGrid.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "platform/host/HalmereMessageBox.h"
#include "platform/host/HostUtilities.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/host/ZorvexWorkSpace.h"
#include "platform/value/Error.h"
#include "platform/widgets/Twips.h"
#include "shell/Globals.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::codes {

using corvalt::Value;

}  // namespace corvalt::codes

namespace corvalt::codes {

namespace {

// Drops the five characters of the prefix; a class name without it is returned unchanged.
QString shortForm(const QString& className) {
    // "frmC_RezLocM" -> "RezLocM", as the log texts name the window.
    return className.startsWith(QLatin1String("frmC_")) ? className.mid(5) : className;
}

int pixelsX(int twips) {
    // The cast cuts off fractions: at 15 twips to the pixel, 6000 twips become 400 pixels and 5000
    // become 333.
    return int(twips / API::TwipsPerPixelX());
}

int pixelsY(int twips) {
    return int(twips / API::TwipsPerPixelY());
}

}  // namespace

// Only creates and wires the controls. Nothing that depends on a subclass happens here, because
// virtual calls made during construction would not reach its overrides; that work waits for
// FormLoad.
RezBase::RezBase(const QString& className, const QString& caption, QWidget* parent)
    : wfForm(parent), className_(className), caption_(caption) {
    // The opener owns the picker and reads RetCod after it has closed.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setObjectName(className);
    setWindowTitle(caption);

    auto* main = new QVBoxLayout(this);
    auto* top = new QHBoxLayout();
    topBar_ = new QHBoxLayout();
    top->addLayout(topBar_);
    top->addStretch(1);
    lb_LunAn = new QLabel(this);
    lb_LunAn->setObjectName(QStringLiteral("lb_LunAn"));
    top->addWidget(lb_LunAn);
    main->addLayout(top);

    DBgr_Sel = new lattora::DBGrid(this);
    DBgr_Sel->setObjectName(QStringLiteral("DBgr_Sel"));
    DBgr_Sel->setHeaderHeight(240);
    DBgr_Sel->setRecordSelector(true);
    DBgr_Sel->setSpeedSearch(true);
    DBgr_Sel->setHighLightCurrentRow(true);
    DBgr_Sel->setMultiSelect(false);
    DBgr_Sel->setShowRowNumber(false);
    DBgr_Sel->setDirectEdit(false);
    main->addWidget(DBgr_Sel, 1);

    auto* bottom = new QHBoxLayout();
    DBcb_Ord = new fernholt::DBComboBox(this);
    DBcb_Ord->setObjectName(QStringLiteral("DBcb_Ord"));
    DBcb_Ord->setCaption(QStringLiteral("Ordonare"));
    bottom->addWidget(DBcb_Ord);
    bottomBar_ = new QHBoxLayout();
    bottom->addLayout(bottomBar_);
    bottom->addStretch(1);
    main->addLayout(bottom);

    connect(DBgr_Sel, &lattora::DBGrid::DblClick, this, [this] { SelCod(); });
    connect(DBcb_Ord, &fernholt::DBComboBox::Change, this, [this] { OrderChanged(); });
}

RezBase::~RezBase() {
    Host().logDebug(QStringLiteral("Ofrm_") + shortForm(className_) + QStringLiteral("::Form_Terminate"));
}

// Keeps one state per class name for as long as the program runs; the first request for a name
// creates a default one. The reference is to the stored state itself, which is how SelCod writes
// the new choice back. References into a std::map stay valid when other names are added.
PickerViewState& RezBase::PickerChoice(const QString& className) {
    static std::map<QString, PickerViewState> states;
    return states[className];
}

// Has to run before the window is shown, as FormLoad works on the recordset, key and view set
// here. A read error is logged and reported as false, the same result as a null recordset.
bool RezBase::RezInit(QWidget* aFrmParent, const QString& aPKFieldName, const Value& aPKValue) {
    opener_ = aFrmParent;
    keyField_ = aPKFieldName;
    // The key is held as text whatever its type, so a numeric 12 becomes "12" and GoToCod converts
    // it back if the column is numeric. Null and empty both become the empty text, which FormLoad
    // takes as no row to go to.
    keyValue_ = aPKValue.isNull() || aPKValue.isEmpty() ? Value(QString()) : Value(aPKValue.toText());
    view_ = PickerChoice(className_);
    // Cleared first, so closing the window by any way other than a selection leaves null as the
    // answer.
    RetCod = Value::null();
    try {
        rs_ = GetRcs(view_);
        return rs_ != nullptr;
    } catch (const corvalt::Error& e) {
        Host().logError(className_ + QStringLiteral("::Init"), e.numberAndDescription());
        rs_.reset();
        return false;
    }
}

// A null result means that the read failed, that the user gave up or that there was no current
// row; the caller cannot tell these apart. The picker stays the caller's object and still exists
// after the modal loop, so its RetCod can be read.
Value RezBase::Pick(RezBase& picker, QWidget* opener, const QString& aPKFieldName, const Value& aPKValue) {
    if (!picker.RezInit(opener, aPKFieldName, aPKValue)) return Value::null();
    picker.ShowModal(opener);
    return picker.RetCod;
}

void RezBase::showEvent(QShowEvent* event) {
    // Show events come each time the window is shown, but loading must happen once. The flag is
    // raised before FormLoad so that a show event arriving during the load does not start a second
    // one.
    if (!loadStarted_) {
        loadStarted_ = true;
        FormLoad();
    }
    wfForm::showEvent(event);
}

void RezBase::FormLoad() {
    Host().logDebug(QStringLiteral("Ofrm_") + shortForm(className_) + QStringLiteral("::Form_Load"));
    InitActions();
    setMinimumSize(pixelsX(MinWidthTwips()), pixelsY(MinHeightTwips()));
    if (width() < minimumWidth() || height() < minimumHeight())
        resize(std::max(width(), minimumWidth()), std::max(height(), minimumHeight()));
    // The order combo gets its list while the loaded flag is still off.
    const QString items = OrderItems();
    if (!items.isEmpty()) {
        DBcb_Ord->setListItems(items);
        DBcb_Ord->setID(Value(int32_t(view_.OrderIdx)));
    }
    if (rs_) {
        // Column settings are put on the recordset's fields before the grid is bound to it.
        // RebuildRows and OrderChanged keep the same order for each new recordset.
        FormatRcs();
        BindGrid();
        if (!keyValue_.toText().trimmed().isEmpty()) {
            try {
                GoToCod(keyValue_);
            } catch (const corvalt::Error& e) {
                // A code that is not a number for a numeric key positions nowhere.
                Host().logDebug(className_ + QStringLiteral("::GoToCod"), e.numberAndDescription());
                // GoToCod may have raised after it showed the progress and switched the grid off,
                // so these steps put both back; the window then opens without having moved to the
                // key.
                wfZorvexInterface::Wrk().HideProgress();
                DBgr_Sel->setEnabled(true);
                DBgr_Sel->setRedraw(true);
            }
        }
    }
    colourIdx_ = -1;
    QPalette p = palette();
    p.setColor(QPalette::Window, modGenerals::RowQColor(colourIdx_));
    setPalette(p);
    setAutoFillBackground(true);
    lb_LunAn->setText(QStringLiteral(" ") + modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral("."), 0) +
                      QStringLiteral(" ") + (InArh ? QStringLiteral("(A) ") : QString()));
    setWindowTitle(caption_ + QStringLiteral(" - ") + GCf_DenUnit.toText());
    AfterLoad();
    // The title is read whole in the title bar, and the list's columns side by side
    // (as far as the screen allows: the list scrolls its columns beyond that).
    KeepWidth(std::max(CommonObjPropHnd::TitleRoom(this, true), CommonObjPropHnd::GridColumnsRoom(this, DBgr_Sel)));
    // Comes after the width has been settled, so that the centring counts with the final size.
    if (CenterOnLoad()) CommonObjPropHnd::CenterForm(this);
    // From here on a change of the order combo is taken as the user's own; until now OrderChanged
    // has ignored it.
    loaded_ = true;
    FinishLoad();
}

void RezBase::InitActions() {
    wfActions* acts = Actions();
    // Events are held back while the list is emptied and refilled, so no action can be executed
    // from a half-built list. The names are the ones Actions_OnExecute compares with, so a renamed
    // action must be changed in both places.
    acts->DisableEvents = true;
    acts->Clear();
    acts->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    acts->Append(QStringLiteral("actSelect"), 120, QStringLiteral("Select"), false, true, true);
    acts->Append(QStringLiteral("actCancel"), 121, QStringLiteral("Renunt"), false, true, true);
    acts->DisableEvents = false;
}

void RezBase::OnAfterLoad() {
    Host().logDebug(QStringLiteral("ZorvexActivateWindowX"),
                    QStringLiteral("Ofrm_") + shortForm(className_) + QStringLiteral("::Form_Load"));
    TellHostActive();
    bxActivateWindow(this);
    Actions()->show();
    // The list is what the user works in.
    DBgr_Sel->setFocus();
}

void RezBase::FormatRcs() {
    if (!rs_) return;
    SetGridColumns(*rs_);
    rs_->setCacheUpdate(true);
}

void RezBase::BindGrid() {
    DBgr_Sel->setDBDataSource(rs_);
}

// Reads the rows again in the current order. A null recordset leaves the old rows in place, and an
// error from GetRcs passes to the caller. The former row is not looked up again; a caller that
// wants it back must call GoToCod.
void RezBase::RebuildRows() {
    auto rs = GetRcs(view_);
    if (!rs) return;
    rs_ = rs;
    FormatRcs();
    BindGrid();
}

Value RezBase::CurrentKey() const {
    // Covers an empty list as well as a position before the first or after the last row. SelCod
    // then returns null, just as a cancelled window does.
    if (!rs_ || rs_->Eof() || rs_->Bof()) return Value::null();
    // The column is the one the opener named in RezInit, so the opener decides which value it gets
    // back.
    return rs_->Fields()->Item(keyField_)->Value();
}

// Searches the whole recordset for the key and makes the row found the current one. The grid is
// switched off meanwhile and is put back only on the normal path, so a caller must catch the
// conversion error and restore it, as FormLoad and OrderChanged do.
void RezBase::GoToCod(const Value& value) {
    if (!rs_) return;
    wfZorvexInterface::Wrk().ShowProgress(1, 0, 0, 0);
    wfZorvexInterface::Wrk().SetProgressText(QStringLiteral("Asteptati ..."));
    DBgr_Sel->setRedraw(false);
    DBgr_Sel->setEnabled(false);
    Value key = value;
    if (rs_->Fields()->Item(keyField_)->IsNumericType()) {
        // Raises a conversion error when the text is not a number.
        const QString t = value.toText().trimmed();
        // For a numeric column " 12 " is trimmed and searched as the number 12, while "12a"
        // raises. Other columns are searched with the value as it was passed.
        bool ok = false;
        const double d = t.toDouble(&ok);
        if (!ok)
            throw corvalt::Error(13, className_ + QStringLiteral("::GoToCod"),
                                 QStringLiteral("Type mismatch"));
        key = Value(d);
    }
    // The search starts at row 0 and wants an exact match. A negative result means the key is
    // absent, and the current row is then left as it was.
    const int32_t found = rs_->Search(Value(keyField_), key, 0, stravon::dbStrCompareExactMatch);
    if (found >= 0) rs_->Move(found);
    DBgr_Sel->setEnabled(true);
    DBgr_Sel->setRedraw(true);
    // Row 0 is left out because there is no row before it: MovePrevious would step off the start.
    // For found = 7 the position goes one row back and then returns.
    if (found > 0) {
        // Back and forth again, so that the grid scrolls the row into view.
        rs_->MovePrevious();
        rs_->MoveNext();
    }
    wfZorvexInterface::Wrk().HideProgress();
}

// Reads the rows in the new order and returns to the row the user was on. rs_ is replaced only
// once GetRcs has delivered a recordset, so after a failed read the grid keeps its old rows.
void RezBase::OrderChanged() {
    // FormLoad fills the combo and sets its value, which may raise Change before the grid has been
    // bound.
    if (!loaded_) return;
    try {
        // With no current row there is no key to come back to. The errors raised here do not leave
        // the method: the catch below logs them and OnOrderError shows them.
        if (!rs_) throw corvalt::Error(4004, className_, QStringLiteral("No current record"));
        if (rs_->Eof() || rs_->Bof())
            throw corvalt::Error(4004, className_, QStringLiteral("No current record"));
        // Taken before the recordset is replaced, since the key of the current row can only be
        // read from the old one.
        keyValue_ = Value(CurrentKey().toText());
        const Value id = DBcb_Ord->ID();
        // No selection counts as order 0. In CodePicker only 1 sorts by code; 0 and any other
        // value sort by name.
        view_.OrderIdx = int16_t(id.isNull() ? 0 : id.toInt32());
        auto rs = GetRcs(view_);
        if (!rs) return;
        rs_ = rs;
        FormatRcs();
        BindGrid();
        if (!keyValue_.toText().trimmed().isEmpty()) GoToCod(keyValue_);
    } catch (const corvalt::Error& e) {
        wfZorvexInterface::Wrk().HideProgress();
        DBgr_Sel->setEnabled(true);
        DBgr_Sel->setRedraw(true);
        Host().logError(QStringLiteral("Eroare la DBcb_Ord_Change ..."), e.numberAndDescription());
        OnOrderError(e);
    }
}

// The default report, in the program's own box with a text and a detail. CodePicker replaces it
// for two of its tables.
void RezBase::OnOrderError(const corvalt::Error& e) {
    wfCommon::MsgBoxEx(QStringLiteral("Eroare la schimbarea ordonarii ..."), e.numberAndDescription(), 16,
                       QStringLiteral("Corvalt"));
}

// Reached by a double click in the grid and by the select action. The key is read before the
// window closes, while the recordset still stands on the chosen row.
void RezBase::SelCod() {
    RetCod = CurrentKey();
    // Only a selection stores the view. A user who changes the order and then gives up will find
    // the former order at the next opening.
    PickerChoice(className_) = view_;
    BeforeSelectClose();
    // Keeps further actions from running while the window closes. close() returns false when the
    // close is refused, and the actions must then work again.
    Actions()->DisableEvents = true;
    if (!close()) Actions()->DisableEvents = false;
}

void RezBase::Actions_OnExecute(wfAction* action) {
    const QString& name = action->Name();
    if (name == QLatin1String("actSelect")) {
        SelCod();
        return;
    }
    if (name == QLatin1String("actCancel")) {
        // Discards a key left by an earlier selection whose close was refused, so giving up always
        // returns null.
        RetCod = Value::null();
        Actions()->DisableEvents = true;
        if (!close()) Actions()->DisableEvents = false;
        return;
    }
    // Unlike the two actions above, help leaves the picker open, so control goes on to make this
    // window the active one again.
    if (name == QLatin1String("actHelp")) wfZorvexInterface::ShowHelp(HelpTopic());
    bxActivateWindow(this);
}

bool RezBase::event(QEvent* event) {
    // Only adds a log line; the event still goes to the base class, which must see every event for
    // the window to work.
    if (event->type() == QEvent::WindowActivate)
        Host().logDebug(QStringLiteral("Ofrm_") + shortForm(className_) + QStringLiteral("::Form_Activate"));
    return wfForm::event(event);
}

bool RezBase::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && DBgr_Sel && isVisible()) {
        auto* w = qobject_cast<QWidget*>(watched);
        auto* key = static_cast<QKeyEvent*>(event);
        QWidget* focus = QApplication::focusWidget();
        // Qt offers an unhandled key press to the parent widgets in turn, so one press can reach
        // several watched widgets. Accepting it only for the widget with the focus, or when
        // nothing has it, handles the press once.
        if (w && w->window() == this && (w == focus || !focus) &&
            (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            // Enter in the grid does not choose; elsewhere it moves on as Tab does.
            const bool inGrid = focus && (focus == DBgr_Sel || DBgr_Sel->isAncestorOf(focus));
            const int16_t shift = wfCommon::ShiftOf(key);
            if (!inGrid && (shift == 0 || shift == 1)) {
                focusNextChild();
                return true;
            }
            // Gets here when Enter is pressed in the grid or with another shift state. The key is
            // then offered to the window's actions, and the result tells Qt whether it was used
            // up.
            int32_t code = 13;
            try {
                // Exceptions must not travel through Qt's event dispatch, so any raised by an
                // action ends here and the key counts as handled.
                return wfCommon::On_KeyDown(Actions(), code, shift);
            } catch (...) {
                return true;
            }
        }
    }
    return wfForm::eventFilter(watched, event);
}

// ---- the code-table pickers ----

namespace {

// The code as text, left-padded with zeros to `digits` characters.
QString paddedCode(const QString& column, int digits) {
    const QString text = QStringLiteral("CAST(%1 AS VARCHAR(%2))").arg(column).arg(digits);
    // Puts digits - 1 zeros in front and cuts from the position equal to the text's length, which
    // leaves exactly `digits` characters. With 4 digits, 7 gives '0007' cut from 1, so 0007; 123
    // gives '000123' cut from 3, so 0123; 1234 gives '0001234' cut from 4, so 1234.
    return QStringLiteral("SUBSTR('%1' || %2, LENGTH(%2))").arg(QString(digits - 1, QLatin1Char('0')), text);
}

int edition() {
    // Null and empty are tested first and give 0, which matches none of the editions asked for
    // below, so no extra columns are added.
    return GCf_ModCReal.isNull() || GCf_ModCReal.isEmpty() ? 0 : GCf_ModCReal.toInt32();
}

// An empty caption or a width of 0 leaves that property of the field untouched. The field must be
// in the recordset, so each call needs its column in QuerySql under the same condition.
void showColumn(stravon::DBFields& fields, const char* name, const QString& caption, int width) {
    auto f = fields.Item(QLatin1String(name));
    f->setVisible(true);
    if (!caption.isEmpty()) f->setCaption(caption);
    if (width > 0) f->AddProperty(QStringLiteral("DisplayWidth"), Value(int32_t(width)));
}

}  // namespace

// The class name comes from the descriptor, for example frmC_RezLocM, so the tables share this one
// class and yet each remembers its own sort order.
CodePicker::CodePicker(const CodeTable& table, QWidget* parent)
    : RezBase(table.pickerClass(), table.pickerCaption, parent), table_(table) {}

// Selects the common columns under the descriptor's alias, then those of single tables. For Spec
// in order 0 the list is Sp.Cod_Unit, Sp.Anul, Sp.Luna, Sp.Cod_Spec, Sp.Den_Spec and CCod, sorted
// by Sp.Den_Spec. The table-specific parts spell the alias out, as in "LM." or "CD.", and so must
// follow any change of it in CodeTables.cpp.
QString CodePicker::QuerySql(int16_t orderIdx) const {
    const QString a = table_.alias + QLatin1Char('.');
    QString sql = QStringLiteral("SELECT ") + a + QStringLiteral("Cod_Unit,") + a + QStringLiteral("Anul,") +
                  a + QStringLiteral("Luna,") + a + table_.keyColumn + QLatin1Char(',') + a +
                  table_.nameColumn;
    const QString& s = table_.shortName;
    // The column Localizare is renamed to Cod_fiscal, the name SetGridColumns looks it up by; a
    // null is read as an empty text.
    if (s == QLatin1String("LocM")) sql += QStringLiteral(",COALESCE(LM.Localizare,'') AS Cod_fiscal");
    if (s == QLatin1String("CodD")) sql += QStringLiteral(",CD.Se_Ded,CD.Den_Scurt");
    sql +=
        QLatin1Char(',') + paddedCode(a + table_.keyColumn, table_.ccodDigits) + QStringLiteral(" AS CCod");
    if (s == QLatin1String("LocM")) {
        // SetGridColumns asks for these columns under the same edition numbers, so the two methods
        // must be changed together.
        if (edition() == 21) sql += QStringLiteral(",LM.Nr_Paturi");
        if (edition() == 252) sql += QStringLiteral(",LM.CentruCost,LM.CentruCost1,LM.Filiala,LM.CodSAP");
    } else if (s == QLatin1String("Func")) {
        sql += QStringLiteral(",Fu.CORCod");
    } else if (s == QLatin1String("BenD")) {
        sql += QStringLiteral(",BD.Den_DatB,BD.Banca,BD.Filiala,BD.Cont");
    } else if (s == QLatin1String("CAsS")) {
        sql += QStringLiteral(",CS.Codif");
    }
    // Limits the rows to the current unit and to the month in context, the table itself being the
    // working or the archive one as monthTable() decides.
    sql += QStringLiteral(" FROM ") + table_.monthTable() + QStringLiteral(" AS ") + table_.alias +
           QStringLiteral(" WHERE ") + a + QStringLiteral("Cod_Unit=") + QString::number(CCod_Unit) +
           QStringLiteral(" AND ") + a + QStringLiteral("Anul=") + QString::number(GCf_A_s) +
           QStringLiteral(" AND ") + a + QStringLiteral("Luna=") + QString::number(GCf_L_s) +
           QStringLiteral(" ORDER BY ") + a + (orderIdx == 1 ? table_.keyColumn : table_.nameColumn);
    return sql;
}

std::shared_ptr<stravon::DBRecordset> CodePicker::GetRcs(const PickerViewState& view) {
    const QString sql = QuerySql(view.OrderIdx);
    if (table_.shortName == QLatin1String("LocM")) Host().logDebug(sql);
    // The error is logged and raised again with its number and description but with this picker's
    // name as its source. RezInit turns it into false, OrderChanged into a message, and
    // RebuildRows lets it through.
    try {
        return DBConn->Execute(sql);
    } catch (const corvalt::Error& e) {
        Host().logError(
            QStringLiteral("Eroare la obtinerea recordsetului ") + table_.shortName + QStringLiteral(" ..."),
            e.numberAndDescription());
        throw corvalt::Error(e.number(),
                             QStringLiteral("Ofrm_Rez") + table_.shortName + QStringLiteral("::GetRcs") +
                                 table_.shortName + QStringLiteral("()"),
                             e.description());
    }
}

// Works on the fields of one recordset, so it has to be repeated after each new query; FormatRcs
// sees to that.
void CodePicker::SetGridColumns(stravon::DBRecordset& rs) {
    auto& fields = *rs.Fields();
    // Hidden but still selected: CurrentKey and GoToCod read the key column from the recordset,
    // while the user sees the padded CCod in its place.
    for (const QString& n :
         {QStringLiteral("Cod_Unit"), QStringLiteral("Anul"), QStringLiteral("Luna"), table_.keyColumn})
        fields.Item(n)->setVisible(false);
    auto name = fields.Item(table_.nameColumn);
    name->setCaption(QStringLiteral("Denumire"));
    name->AddProperty(QStringLiteral("DisplayWidth"), Value(int32_t(table_.pickerNameWidth)));
    auto code = fields.Item(QStringLiteral("CCod"));
    code->setCaption(QStringLiteral("Cod"));
    // A width of 0 in the descriptor means that the column is not shown, as for Func.
    if (table_.pickerCodeWidth > 0)
        code->AddProperty(QStringLiteral("DisplayWidth"), Value(int32_t(table_.pickerCodeWidth)));
    else
        code->setVisible(false);
    const QString& s = table_.shortName;
    if (s == QLatin1String("LocM")) {
        showColumn(fields, "Cod_fiscal", QStringLiteral("Cod fiscal"), 2000);
        if (edition() == 21) showColumn(fields, "Nr_Paturi", QStringLiteral("NrPat"), 650);
        if (edition() == 252) {
            showColumn(fields, "CentruCost", QStringLiteral("CDC"), 750);
            showColumn(fields, "CentruCost1", QStringLiteral("CDC 1"), 750);
        }
    } else if (s == QLatin1String("Func")) {
        showColumn(fields, "CORCod", QStringLiteral("COR"), 850);
    } else if (s == QLatin1String("BenD")) {
        showColumn(fields, "Den_DatB", QStringLiteral("Den. datoriei la benef."), 3000);
        showColumn(fields, "Banca", QString(), 1700);
        showColumn(fields, "Filiala", QString(), 1700);
        showColumn(fields, "Cont", QString(), 3700);
    } else if (s == QLatin1String("CodD")) {
        auto ded = fields.Item(QStringLiteral("Se_Ded"));
        showColumn(fields, "Se_Ded", QStringLiteral("Deductib."), 1050);
        ded->setStyle(stravon::DBFieldStyleChoice);
        // Pairs each stored number with its text, so a row with Se_Ded 3 reads "Pensie pr.".
        ded->setStyleData(QStringLiteral("0-Nu;1-Sindicat;2-As. prof.;3-Pensie pr.;4-Sanatate pr."));
        showColumn(fields, "Den_Scurt", QStringLiteral("Den. scurta"), 1350);
    } else if (s == QLatin1String("CAsS")) {
        showColumn(fields, "Codif", QStringLiteral("CC"), 650);
    }
}

void CodePicker::closeEvent(QCloseEvent* event) {
    // Only the CAsS picker logs its closing. The second line is written after the base class has
    // decided, and only if the close was accepted.
    const bool logs = table_.shortName == QLatin1String("CAsS");
    if (logs) Host().logDebug(QStringLiteral("Form_QueryUnload"));
    RezBase::closeEvent(event);
    if (logs && event->isAccepted()) Host().logDebug(QStringLiteral("Form_Unload"));
}

int CodePicker::MinWidthTwips() const {
    return table_.pickerMinWidth;
}

bool CodePicker::CenterOnLoad() const {
    // Decided by name and not by the descriptor's centred flag: that flag is off for LocM too, yet
    // its picker is centred.
    return table_.shortName != QLatin1String("Func");
}

void CodePicker::OnOrderError(const corvalt::Error& e) {
    // These two tables report through the host's box, with title and detail joined by CR CR into
    // one text. The description is inserted last, so a percent sign followed by a digit inside it
    // is not taken for a placeholder.
    if (table_.shortName == QLatin1String("CodD") || table_.shortName == QLatin1String("Acti")) {
        Host().messageBox(QStringLiteral("Eroare la schimbarea ordonarii ...\r\r%1 - %2")
                              .arg(e.number())
                              .arg(e.description()),
                          QStringLiteral("Corvalt"), 16);
        return;
    }
    RezBase::OnOrderError(e);
}

}  // namespace corvalt::codes

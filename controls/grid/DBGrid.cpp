// DBGrid: construction and ending, the binding's entry and the column model,
// properties, persistence, the host's factory and workspace, the status text, the
// message language and the marking's entries. Its parts, each a class of its own
// (GridBinding, GridRows, GridNotices, GridEditRow, GridEditors, GridInput,
// GridSearch, GridMarks), do the rest over the grid's state.
#include "controls/grid/DBGrid.h"

#include <QAction>
#include <QApplication>
#include <QEvent>

#include <algorithm>
#include <cmath>

#include "controls/bound/IgnoredError.h"
#include "controls/grid/CellEditor.h"
#include "controls/grid/GridMessages.h"
#include "controls/grid/GridPictures.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBProperties.h"
#include "platform/host/IWrkSpace.h"
#include "platform/host/ZorvexNomen.h"
#include "platform/value/Error.h"
#include "platform/widgets/ControlFactory.h"
#include "platform/widgets/Keys.h"
#include "platform/widgets/PropertyBag.h"
#include "platform/widgets/Twips.h"
#include "platform/widgets/UiServices.h"

namespace lattora {

using corvalt::Value;
using corvalt::flexgrid::FlexGrid;
using stravon::DBField;
namespace ole = corvalt::widgets::ole;
using fernholt::ignoringErrors;

// The grid's answers to its recordset. The recordset holds it weakly; it holds
// the grid without keeping it alive. Nothing that fails in an answer escapes
// into the recordset's operation.
class DBGrid::Listener : public stravon::IRecordsetListener {
public:
    // The pointer is plain on arrival; the grid makes one listener in its constructor and attaches
    // that same object to each recordset it is given.
    explicit Listener(DBGrid* grid) : grid_(grid) {}
    int32_t Cookie() const override { return cookie_; }
    // The cookie is only stored here; the grid hands it out again through ListenerCookie().
    void setCookie(int32_t aCookie) override { cookie_ = aCookie; }
    void Move(int32_t RecNo) override {
        guard([&] { grid_->notices_.onMove(RecNo); });
    }
    void StateChanged() override {
        guard([&] { grid_->notices_.onStateChanged(); });
    }
    void BeforeDelete(bool& Cancel) override {
        // Cancel goes through by reference, so the answer of the notices part reaches the
        // recordset. If the handler fails, Cancel keeps the value it had at that moment.
        guard([&] { grid_->notices_.onBeforeDelete(Cancel); });
    }
    void AfterDelete(int32_t aRecNo) override {
        guard([&] { grid_->notices_.onAfterDelete(aRecNo); });
    }
    void CellChange(int32_t row, int32_t col, int32_t&) override {
        // The third argument of the notice has no name and is not passed on; the notices part gets
        // just the row and the column.
        guard([&] { grid_->notices_.onCellChange(row, col); });
    }
    void PostError(int32_t& aRecNo, int16_t& ActionType, QString&, int32_t& ErrNumber,
                   QString& ErrDescription, bool& RaiseError) override {
        guard(
            [&] { grid_->notices_.onPostError(aRecNo, ActionType, ErrNumber, ErrDescription, RaiseError); });
    }
    // A requery gets no answer from the grid, but the interface wants the method.
    void Requery(int32_t) override {}
    // Called from the grid's destructor. The recordset may still share the listener after that,
    // and with a null grid every notice ends at the first test of guard().
    void release() { grid_ = nullptr; }

private:
    // The default argument is evaluated where guard() is called, so the log names the notice that
    // failed, such as Move, and not guard() itself. A new notice should go through guard() and
    // leave the second argument out.
    template <typename F>
    void guard(F&& f, const std::source_location& where = std::source_location::current()) {
        if (!grid_) return;
        try {
            f();
        } catch (const corvalt::Error& e) {
            // The failed answer is dropped at the point where it broke off; the recordset goes on
            // as if the grid had answered.
            fernholt::LogIgnored(e, fernholt::RoutineOf(where));
        }
    }
    // The pointer clears itself only in the base class destructors, when the grid's own members
    // are already gone. That is why the grid also calls release() while they still exist.
    QPointer<DBGrid> grid_;
    int32_t cookie_ = 0;
};

// ---------------------------------------------------------------------------
// Life cycle

DBGrid::DBGrid(QWidget* parent) : corvalt::widgets::Control(parent) {
    // The child widgets and menus are owned by this control through Qt's parent link, so the
    // destructor does not delete them. It has to stop them from calling back instead.
    hFX_ = new FlexGrid(this);
    hFX_->setObjectName(QStringLiteral("hFX"));
    hFX_->setBackColor(0x80000018);
    hFX_->setBackColorBkg(0x80000018);
    hFX_->setForeColor(ole::WindowText);
    hFX_->setBackColorSel(ole::Highlight);
    hFX_->setForeColorSel(ole::HighlightText);
    hFX_->setAppearance(1);
    hFX_->setBorderStyle(1);
    // The grid starts Ready: the user may widen or narrow its columns.
    hFX_->setAllowUserResizing(1);
    // The colours are read back from the flex grid once they are set. These copies are what the
    // highlight and the repaint put into single cells, so each setter that changes a colour of the
    // flex grid must update its copy as well.
    foreColor_ = hFX_->ForeColor();
    backColor_ = hFX_->BackColor();
    foreColorSel_ = hFX_->ForeColorSel();
    backColorSel_ = hFX_->BackColorSel();

    txtSearch_ = new QLineEdit(this);
    txtSearch_->setObjectName(QStringLiteral("txtSearch"));
    txtSearch_->setFrame(false);
    txtSearch_->setTextMargins(0, 0, 0, 0);
    // Only a mouse click can give the box the focus; the Tab key passes it by.
    txtSearch_->setFocusPolicy(Qt::ClickFocus);
    corvalt::widgets::setWidgetBackColor(txtSearch_, ole::Highlight);
    corvalt::widgets::setWidgetForeColor(txtSearch_, ole::HighlightText);
    corvalt::widgets::placeTwips(txtSearch_, 0, 0, 1020, 210);
    txtSearch_->hide();
    txtSearch_->clear();
    // Brings the box's events to eventFilter(), which empties it when it loses the focus.
    txtSearch_->installEventFilter(this);

    popGrid_ = new QMenu(this);
    popGrid_->setObjectName(QStringLiteral("popGrid"));
    mnuDeleteColumn_ =
        popGrid_->addAction(QStringLiteral("Delete "), this, [this] { mnuDeleteColumn_Click(); });
    mnuDeleteColumn_->setObjectName(QStringLiteral("mnuDeleteColumn"));
    popGrid_->addAction(QStringLiteral("Insert"), this, [this] { mnuInsertColumn_Click(); })
        ->setObjectName(QStringLiteral("mnuInsertColumn"));
    popGrid_->addAction(QStringLiteral("Append "), this, [this] { mnuAppendColumn_Click(); })
        ->setObjectName(QStringLiteral("mnuAppendColumn"));
    popGrid_->addSeparator()->setObjectName(QStringLiteral("mnuSep1"));
    popGrid_->addAction(QStringLiteral("Clear structure"), this, [this] { mnuClearStru_Click(); })
        ->setObjectName(QStringLiteral("mnuClearStru"));
    mnuRetrStru_ = popGrid_->addAction(QStringLiteral("Retreive structure"));
    mnuRetrStru_->setObjectName(QStringLiteral("mnuRetrStru"));
    mnuRetrStru_->setEnabled(false);

    popMarkRows_ = new QMenu(this);
    popMarkRows_->setObjectName(QStringLiteral("popMarkRows"));
    // The empty third caption stands for the separator, so that positions here match the indexes
    // mnuMarkRows_Click() tests: 0, 1 and 3.
    const QString markCaptions[] = {QStringLiteral("&Marchează toate inregistrarile"),
                                    QStringLiteral("&Demarchează toate inregistrarile"), QString(),
                                    QStringLiteral("&Inversare selectie")};
    for (int i = 0; i < 4; ++i) {
        // The index is captured by value, because each action must keep its own number after the
        // loop has moved on.
        QAction* a =
            i == 2 ? popMarkRows_->addSeparator()
                   : popMarkRows_->addAction(markCaptions[i], this, [this, i] { mnuMarkRows_Click(i); });
        a->setObjectName(QStringLiteral("mnuMarkRows(%1)").arg(i));
    }

    // The collection is shared, so a caller may keep it longer than the grid lives; the destructor
    // empties it and cuts its link to the grid.
    columns_ = std::make_shared<lattora::Columns>(this);
    // The flex grid asks for cell content through this call, which reaches into rows_. The
    // destructor takes it away first, since the flex grid is deleted after rows_.
    hFX_->setCellSource([this](int32_t r, int32_t c, FlexGrid::SourcedContent* content) {
        return rows_.sourceCell(r, c, content);
    });
    listener_ = std::make_shared<Listener>(this);
    CheckedPicture_ = GetResPicture(103);
    UncheckedPicture_ = GetResPicture(102);
    CurrentRowPicture_ = GetResPicture(101);
    NewRowPicture_ = GetResPicture(104);
    EditRowPicture_ = GetResPicture(105);

    // Key codes travel by reference, so a handler can change the value the flex grid sent, for
    // example to mark a key as used.
    connect(hFX_, &FlexGrid::KeyDown, this,
            [this](int16_t& KeyCode, int16_t& Shift) { input_.hFX_KeyDown(KeyCode, Shift); });
    connect(hFX_, &FlexGrid::KeyPress, this, [this](int16_t& KeyAscii) { input_.hFX_KeyPress(KeyAscii); });
    connect(hFX_, &FlexGrid::KeyUp, this,
            [this](int16_t& KeyCode, int16_t& Shift) { emit KeyUp(KeyCode, Shift); });
    // Entering a cell can fail while the flex grid is in the middle of its own move. The error is
    // logged here so that it does not pass back through the signal.
    connect(hFX_, &FlexGrid::EnterCell, this, [this] {
        try {
            input_.cellEntry();
        } catch (const corvalt::Error& e) {
            fernholt::LogIgnored(e, QStringLiteral("DBGrid::DBGrid"));
        }
    });
    connect(hFX_, &FlexGrid::LeaveCell, this, [this] { input_.hFX_LeaveCell(); });
    connect(hFX_, &FlexGrid::Click, this, [this] { input_.hFX_Click(); });
    connect(hFX_, &FlexGrid::DblClick, this, [this] { input_.hFX_DblClick(); });
    connect(hFX_, &FlexGrid::MouseDown, this, [this](int16_t& Button, int16_t& Shift, float& X, float& Y) {
        input_.hFX_MouseDown(Button, Shift, X, Y);
    });
    connect(hFX_, &FlexGrid::MouseUp, this, [this](int16_t& Button, int16_t& Shift, float& X, float& Y) {
        input_.hFX_MouseUp(Button, Shift, X, Y);
    });
    connect(hFX_, &FlexGrid::Scroll, this, [this] { input_.hFX_Scroll(); });
    // A width the user gave a column stays through the next resizes of the grid.
    connect(hFX_, &FlexGrid::ColumnResized, this, [this](int32_t col) {
        if (!columns_) return;
        // The number that arrives is a flex grid column. With the record selector shown, column 0
        // matches no Column, so dragging its border sets no floor.
        for (const auto& column : *columns_)
            if (column->FlexCol() == col) column->setStretchFloor(hFX_->colWidthShown(col));
    });
    connect(hFX_, &FlexGrid::LostFocus, this, [this] {
        if (search_.searchShown()) search_.HideSpeedSearch();
    });
    // The application object outlives the grid, and this signal fires for every change of focus in
    // the program, so onFocusChanged() must first sort out the changes that concern this grid.
    connect(qApp, &QApplication::focusChanged, this, &DBGrid::onFocusChanged);
    // Focus given to the control itself lands on the cell grid, which handles the keys.
    setFocusProxy(hFX_);

    setFont(std::nullopt);
    setSizeTwips(4800, 3600);
    // The structure is reset after the size is set and before the layout, because layoutControl()
    // measures both the control and the widths of its columns.
    binding_.ClearStructure();
    layoutControl();
}

// The order matters: callbacks from the child widgets are cut first, then editors, recordset and
// factory are let go while the grid's members still exist. Each step that can raise an error has
// its own catch, so one failure does not keep the later steps from running, and no corvalt::Error
// leaves the destructor there.
DBGrid::~DBGrid() {
    hFX_->setCellSource(nullptr);
    disconnect(qApp, &QApplication::focusChanged, this, &DBGrid::onFocusChanged);
    // Nor may the cell grid, which loses the focus as the widgets go, report to it.
    disconnect(hFX_, nullptr, this, nullptr);
    try {
        // The editors go before the columns are cleared, because the columns point to them.
        editors_.UnloadEditors();
    } catch (const corvalt::Error& e) {
        fernholt::LogIgnored(e, QStringLiteral("DBGrid::~DBGrid"));
    }
    // The listener must be taken off while rstSupport_ is still held; after the resets below there
    // would be no way to reach the recordset's support.
    if (auto support = iRstSupport()) {
        try {
            support->RemoveListener(listener_.get());
        } catch (const corvalt::Error& e) {
            fernholt::LogIgnored(e, QStringLiteral("DBGrid::~DBGrid"));
        }
    }
    // Silences the listener even when its removal failed above and the recordset still holds it.
    listener_->release();
    dataSource_.reset();
    rstSupport_.reset();
    // Only a factory the grid made for itself is shut down. One attached by the host clears
    // ownFactory_, and the comparison with createdFactory_ confirms that the factory held now is
    // still the one that was made here.
    if (ownFactory_ && nomenFactory_ && nomenFactory_.get() == createdFactory_) {
        try {
            nomenFactory_->Release(true);
        } catch (const corvalt::Error& e) {
            fernholt::LogIgnored(e, QStringLiteral("DBGrid::~DBGrid"));
        }
    }
    nomenFactory_.reset();
    columns_->Clear();
    columns_->releaseGrid();
}

void DBGrid::showEvent(QShowEvent* event) {
    corvalt::widgets::Control::showEvent(event);
    try {
        // A row that lies outside the visible part when the control appears becomes the top row;
        // one already in view is not scrolled.
        if (!hFX_->RowIsVisible(hFX_->Row())) hFX_->setTopRow(hFX_->Row());
    } catch (const corvalt::Error& e) {
        fernholt::LogIgnored(e, QStringLiteral("DBGrid::showEvent"));
    }
}

void DBGrid::onFocusChanged(QWidget* old, QWidget* now) {
    // The focus entering the control from outside goes to an open editor of the edit row.
    if (!now || !isAncestorOf(now) || (old && (old == this || isAncestorOf(old)))) return;
    // In the Ready state no row is being edited, so there is no editor to give the focus to.
    if (state_ == gridStateReady) return;
    try {
        // prevCol_ counts flex grid columns, while Item() counts from the first data column. A
        // number outside the collection raises error 9, which is logged, and the focus stays where
        // it went.
        auto column = columns_->Item(int16_t(prevCol_ - firstDataCol()));
        if (CellEditor* ed = column->EditControl()) {
            if (ed->Visible()) ed->SetFocus();
        }
    } catch (const corvalt::Error& e) {
        fernholt::LogIgnored(e, QStringLiteral("DBGrid::onFocusChanged"));
    }
}

bool DBGrid::eventFilter(QObject* watched, QEvent* event) {
    // Losing the focus ends the search typed so far: the text and its tag are emptied together.
    // The event itself is not consumed and goes on to the base class.
    if (watched == txtSearch_ && event->type() == QEvent::FocusOut) {
        txtSearch_->clear();
        txtSearch_->setProperty("tag", QString());
    }
    return corvalt::widgets::Control::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// Binding and columns

DBField* DBGrid::fieldByIndex(int32_t index) const {
    // Without a recordset, or with one that has no fields yet, the answer is null; callers must
    // test it.
    if (!dataSource_ || !dataSource_->Fields()) return nullptr;
    DBField* f = dataSource_->Fields()->byIndex(index);
    // A number that byIndex() does not know is tried again through at().
    return f ? f : dataSource_->Fields()->at(index);
}

DBField* DBGrid::fieldByName(const QString& name) const {
    // A column that is bound to nothing has an empty DataField; it gets null here without a
    // search.
    if (!dataSource_ || !dataSource_->Fields() || name.isEmpty()) return nullptr;
    return dataSource_->Fields()->find(name);
}

void DBGrid::setDBDataSource(const std::shared_ptr<stravon::DBRecordset>& aRecordset) {
    // iRstSupport() still answers for the old recordset at this point, so the listener has to come
    // off before the support is replaced. A failure is logged and the new recordset is bound all
    // the same.
    if (auto support = iRstSupport()) {
        try {
            support->RemoveListener(listener_.get());
        } catch (const corvalt::Error& e) {
            fernholt::LogIgnored(e, QStringLiteral("DBGrid::setDBDataSource"));
        }
    }
    txtSearch_->hide();
    txtSearch_->clear();
    txtSearch_->setProperty("tag", QString());
    dataSource_ = aRecordset;
    // A null recordset unbinds the grid: the support is dropped, the structure cleared and the
    // empty grid laid out again.
    if (!aRecordset) {
        binding_.SetRstSupport(nullptr);
        binding_.ClearStructure();
        layoutControl();
        return;
    }
    // The new support must be in place before the next line asks for it. The columns are built
    // last, when dataSource_, support and listener all belong to the new recordset.
    binding_.SetRstSupport(aRecordset->Support());
    iRstSupport()->AttachListener(listener_);
    binding_.BuildColumns();
}

std::shared_ptr<Column> DBGrid::GetColumnForField(const QString& FieldName) const {
    // The comparison ignores case and the first match wins, so of two columns on one field the
    // left one is returned. An empty name finds the first column without a field, unlike
    // fieldByName(), which answers null.
    for (const auto& column : *columns_) {
        if (column->DataField().compare(FieldName, Qt::CaseInsensitive) == 0) return column;
    }
    return nullptr;
}

std::shared_ptr<Column> DBGrid::ActiveColumn() const {
    try {
        // Turns the flex grid's column into an index of the collection: with the record selector
        // in column 0, flex column 3 is Item(2). Any corvalt::Error on the way is replaced by the
        // grid's own error, so callers get an exception and not a null column when there is none.
        return columns_->Item(int16_t(hFX_->Col() - firstDataCol()));
    } catch (const corvalt::Error&) {
        throw corvalt::Error(-2147220504, QStringLiteral("DBGrid::GetActiveColumn"),
                             QStringLiteral("Nu exista coloane definite "));
    }
}

void DBGrid::setActiveColumn(const std::shared_ptr<Column>& column) {
    // Null is ignored and leaves the active column as it is.
    if (!column) return;
    const int32_t c = column->FlexCol();
    hFX_->setCol(c);
    if (!hFX_->ColIsVisible(c)) hFX_->setLeftCol(c);
    // The entry work is run directly, so it is done even when the column was already the active
    // one.
    input_.cellEntry();
}

int32_t DBGrid::ActiveRow() const {
    // Rows are 0-based after the header: with one fixed row, flex row 3 is ActiveRow 2.
    // IsMarkedRow() and MarkRow() count the same way.
    return hFX_->Row() - hFX_->FixedRows();
}

int32_t DBGrid::RowsCount() const {
    return hFX_->Rows() - hFX_->FixedRows();
}

void DBGrid::Refresh() {
    if (!dataSource_) return;
    RedrawHold hold(*this);
    // The records held so far: asking for the loaded rows plus these fetches more.
    auto support = iRstSupport();
    rows_.LoadRows(support ? support->RecCount() : 0, true);
    // Runs the same handler as a move of the recordset, so what depends on the current row is
    // brought up to date after the reload.
    notices_.onMove(hFX_->Row() - hFX_->FixedRows());
}

// ---------------------------------------------------------------------------
// The column structure menu

void DBGrid::mnuDeleteColumn_Click() {
    columns_->Remove(int16_t(hFX_->Col() - firstDataCol()));
}

void DBGrid::mnuInsertColumn_Click() {
    hFX_->setCols(hFX_->Cols() + 1);
}

void DBGrid::mnuAppendColumn_Click() {
    // The caption takes its number from the flex grid's columns before the new one is added: with
    // 4 of them it is Col3. The column starts without a field name, so a lookup by its name finds
    // no field.
    columns_->Add(QStringLiteral("Col") + QString::number(hFX_->Cols() - 1), QString(), 0);
}

void DBGrid::mnuClearStru_Click() {
    if (askQuestion(this, QStringLiteral("Confirmati initializarea coloanelor din grid ?"),
                    QStringLiteral("DBGrid"), QuestionButtons::OkCancel))
        binding_.ClearStructure();
}

// ---------------------------------------------------------------------------
// Properties

void DBGrid::setRedraw(bool v) {
    if (!v)
        ++redrawDepth_;
    else
        --redrawDepth_;
    bool want = false;
    if (redrawDepth_ <= 0) {
        // A true too many would give depth -1; it is set back to 0 so that the next single false
        // still stops the painting.
        redrawDepth_ = 0;
        want = true;
    }
    // The flex grid is told only when its state really changes, so nested calls do not switch it
    // again.
    if (hFX_->Redraw() != want) hFX_->setRedraw(want);
}

void DBGrid::setHighLightCurrentRow(bool v) {
    highLightCurrentRow_ = v;
    // The search box changes colours against the current row: when the row is painted in the
    // selection colours, the box takes the other pair, and so stands out from it.
    corvalt::widgets::setWidgetBackColor(txtSearch_, v ? OleColor(0x80000018) : hFX_->BackColorSel());
    corvalt::widgets::setWidgetForeColor(txtSearch_, v ? OleColor(0x80000017) : hFX_->ForeColorSel());
    // At design time or without records only the flag and the search box change; there are no data
    // cells to paint.
    if (!AmbientUserMode() || !dataSource_) return;
    RedrawHold hold(*this);
    const int32_t col = hFX_->Col();
    const int32_t row = hFX_->Row();
    // Bit 2 of the row's data is the mark. When the highlight is taken off, a marked row has to
    // return to the mark colours and not to the plain ones.
    const bool marked = (hFX_->RowData(row) & 2) != 0;
    for (int32_t c = hFX_->FixedCols(); c < hFX_->Cols(); ++c) {
        // The cell colour setters act on the active cell, so the column is moved along the row and
        // put back after the loop. The row does not change: only the current row is painted.
        hFX_->setCol(c);
        hFX_->setCellForeColor(v ? foreColorSel_ : marked ? foreColorMark_ : foreColor_);
        hFX_->setCellBackColor(v ? backColorSel_ : marked ? backColorMark_ : backColor_);
    }
    hFX_->setCol(col);
}

void DBGrid::setHeaderHeight(int16_t v) {
    headerHeight_ = v;
    hFX_->setRowHeight(0, v);
}

void DBGrid::setAutoSizeColumn(int16_t v) {
    autoSizeColumn_ = v;
    if (AmbientUserMode()) layoutControl();
}

void DBGrid::setRecordSelector(bool v) {
    recordSelector_ = v;
    // With no records there are no columns to rebuild from, and clearing the structure is enough
    // to apply the flag.
    if (!dataSource_) {
        binding_.ClearStructure();
        return;
    }
    // Showing or hiding the selector moves every data column by one, so the columns are built
    // anew. The flex grid takes no input while that goes on.
    hFX_->setEnabled(false);
    try {
        binding_.BuildColumns();
    } catch (...) {
        // Whatever the build throws, the flex grid is enabled again before the error goes on to
        // the caller; otherwise it would stay dead to the user.
        hFX_->setEnabled(true);
        throw;
    }
    hFX_->setEnabled(true);
}

OleColor DBGrid::BackColor() const {
    return hFX_->BackColor();
}

void DBGrid::setBackColor(OleColor v) {
    hFX_->setBackColor(v);
    hFX_->setBackColorBkg(v);
    backColor_ = v;
    // Data cells carry a background of their own, which the flex grid's new colour does not
    // replace. The repaint reads backColor_, so the copy is set before it.
    if (dataSource_) RepaintBackColors();
}

OleColor DBGrid::ForeColor() const {
    return hFX_->ForeColor();
}

void DBGrid::setForeColor(OleColor v) {
    hFX_->setForeColor(v);
    foreColor_ = v;
}

OleColor DBGrid::BackColorSel() const {
    return hFX_->BackColorSel();
}

void DBGrid::setBackColorSel(OleColor v) {
    hFX_->setBackColorSel(v);
    backColorSel_ = v;
}

OleColor DBGrid::ForeColorSel() const {
    return hFX_->ForeColorSel();
}

void DBGrid::setForeColorSel(OleColor v) {
    hFX_->setForeColorSel(v);
    foreColorSel_ = v;
}

int16_t DBGrid::Appearance() const {
    return hFX_->Appearance();
}
void DBGrid::setAppearance(int16_t v) {
    hFX_->setAppearance(v);
}
int16_t DBGrid::BorderStyle() const {
    return hFX_->BorderStyle();
}
void DBGrid::setBorderStyle(int16_t v) {
    hFX_->setBorderStyle(v);
}

void DBGrid::setHeaderLines(int16_t n) {
    // The row count is raised before the header lines are fixed, so that a row is left below them:
    // for n = 2 the count asked for is 3.
    rows_.setRowsKeepingCount(n + 1);
    hFX_->setFixedRows(n);
}

void DBGrid::setEnabled(bool v) {
    hFX_->setEnabled(v);
    corvalt::widgets::Control::setEnabled(v);
}

void DBGrid::setMousePointer(int16_t v) {
    hFX_->setMousePointer(v);
    // Pointer 0 gives the control back the cursor of its container. For other values it copies the
    // cursor the flex grid has just set on its viewport, so the flex grid must be set first.
    if (v == 0)
        unsetCursor();
    else
        setCursor(hFX_->viewport()->cursor());
    notifyChanged(QStringLiteral("MousePointer"));
}

void DBGrid::setMouseIcon(const QPixmap& v) {
    hFX_->setMouseIcon(v);
    notifyChanged(QStringLiteral("MouseIcon"));
}

QFont DBGrid::ambientFont() const {
    return parentWidget() ? parentWidget()->font() : QApplication::font();
}

void DBGrid::applyFont(const QFont& f, bool toSearchBox) {
    hFX_->setFont(f);
    if (toSearchBox) txtSearch_->setFont(f);
}

void DBGrid::setFont(const std::optional<QFont>& f) {
    // Stored before the font is applied, because QWidget::setFont() can bring a font change event
    // at once, and changeEvent() looks at font_ to decide whether the container's font counts.
    font_ = f;
    if (f) {
        QWidget::setFont(*f);
        applyFont(*f, true);
    } else {
        // No font of its own: the control follows the container's font.
        QWidget::setFont(QFont());
        applyFont(ambientFont(), true);
    }
}

void DBGrid::changeEvent(QEvent* event) {
    corvalt::widgets::Control::changeEvent(event);
    if (event->type() == QEvent::FontChange && !font_ && hFX_) {
        // The container's font changed: the flex grid follows; the search box keeps its font.
        const QFont ambient = ambientFont();
        // Setting the font only when it differs spares the flex grid needless work on repeated
        // events.
        if (!(hFX_->Font() == ambient)) hFX_->setFont(ambient);
    }
}

void DBGrid::RepaintBackColors() {
    const int32_t row = hFX_->Row();
    const int32_t col = hFX_->Col();
    {
        RedrawHold hold(*this);
        // Colouring goes through the active cell, so the loop walks it over every data cell and
        // the old position is restored below. The time grows with rows times columns.
        for (int32_t r = hFX_->FixedRows(); r < hFX_->Rows(); ++r) {
            hFX_->setRow(r);
            // Marked rows keep their mark colour through a change of the plain background.
            const bool marked = (hFX_->RowData(r) & 2) != 0;
            for (int32_t c = hFX_->FixedCols(); c < hFX_->Cols(); ++c) {
                hFX_->setCol(c);
                hFX_->setCellBackColor(marked ? backColorMark_ : backColor_);
            }
        }
        hFX_->setRow(row);
        hFX_->setCol(col);
        // The loop has also painted over the highlighted row. The highlight is put back after the
        // row is restored, since it paints whichever row is current.
        if (highLightCurrentRow_) setHighLightCurrentRow(true);
    }
}

void DBGrid::setShowRowNumber(bool v) {
    if (v == showRowNumber_) return;
    showRowNumber_ = v;
    // The numbers are written in column 0, the record selector. Without it only the flag is kept,
    // and column 0, then a data column, must not be touched.
    if (!dataSource_ || !recordSelector_) return;
    if (v) {
        rows_.RenumberRows(hFX_->FixedRows());
    } else {
        for (int32_t r = hFX_->FixedRows(); r < hFX_->Rows(); ++r) hFX_->setTextMatrix(r, 0, QString());
    }
}

// ---------------------------------------------------------------------------
// The host's services

void DBGrid::AttachFactory(const std::shared_ptr<QObject>& aFactory) {
    if (!aFactory) {
        nomenFactory_.reset();
        return;
    }
    try {
        if (auto f = std::dynamic_pointer_cast<corvalt::host::ZorvexNomenFactory>(aFactory)) {
            // A factory from the host stays the host's: with ownFactory_ false the destructor lets
            // go of it without calling Release().
            nomenFactory_ = f;
            ownFactory_ = false;
        }
        // Also true when a factory was already held before this call, so an object that is only a
        // status text is looked at just when the grid has no factory.
        if (nomenFactory_) return;
        if (auto* status = dynamic_cast<corvalt::host::IStatusText*>(aFactory.get())) {
            // The new pointer shares the ownership of aFactory while it points to its status text
            // interface, so the object stays alive as long as the grid may write to it.
            statusTextSink_ = std::shared_ptr<corvalt::host::IStatusText>(aFactory, status);
            return;
        }
    } catch (const corvalt::Error& e) {
        fernholt::LogIgnored(e, QStringLiteral("DBGrid::AttachFactory"));
    }
    // Reached when the object is neither kind, or when an error was logged above.
    corvalt::widgets::showMessage(this, QStringLiteral("(TypeOf aFactory Is ZorvexNomenFactory) = FALSE"),
                                  QStringLiteral("Lattora::DBGrid"),
                                  corvalt::widgets::MessageIcon::Exclamation);
    nomenFactory_.reset();
}

void DBGrid::AttachIWrkSpace(QObject* aIWrkSpace) {
    if (!aIWrkSpace)
        wrkSpaceRef_ = nullptr;
    else if (dynamic_cast<corvalt::host::IWrkSpace*>(aIWrkSpace))
        wrkSpaceRef_ = aIWrkSpace;
    if (wrkSpaceRef_) return;
    corvalt::widgets::showMessage(this, QStringLiteral("(TypeOf aIWrkSpace Is IWrkSpace) = FALSE"),
                                  QStringLiteral("Lattora::DBGrid"),
                                  corvalt::widgets::MessageIcon::Exclamation);
    wrkSpaceRef_ = nullptr;
}

void DBGrid::AttachLog(const std::shared_ptr<stravon::ILogConsumer>& iLog) {
    attachedLog_ = iLog;
    hasLog_ = iLog != nullptr;
}

QString DBGrid::GetStatusText() const {
    try {
        // The first target present answers: workspace, then factory, then the attached status
        // text. SetStatusText() keeps the same order, so that a text is read from the place it was
        // written to. The cast of an empty reference gives null and falls through to the next.
        if (auto* ws = dynamic_cast<corvalt::host::IWrkSpace*>(wrkSpaceRef_.data())) return ws->TextLCD();
        if (nomenFactory_) return nomenFactory_->Text();
        if (statusTextSink_) return statusTextSink_->Text();
    } catch (const corvalt::Error& e) {
        fernholt::LogIgnored(e, QStringLiteral("DBGrid::GetStatusText"));
    }
    return QString();
}

void DBGrid::SetStatusText(const QString& aText) {
    try {
        if (auto* ws = dynamic_cast<corvalt::host::IWrkSpace*>(wrkSpaceRef_.data())) {
            // Only one target is written, even when several are attached.
            ws->setTextLCD(aText);
        } else if (nomenFactory_) {
            nomenFactory_->setText(aText);
        } else if (statusTextSink_) {
            statusTextSink_->setText(aText);
        }
    } catch (const corvalt::Error& e) {
        fernholt::LogIgnored(e, QStringLiteral("DBGrid::SetStatusText"));
    }
}

int32_t DBGrid::ListenerCookie() const {
    return listener_->Cookie();
}

void DBGrid::RaiseButtonClick(int16_t idxColumn) {
    emit ButtonClick(idxColumn);
}

int16_t DBGrid::GetIDLocale() {
    // The value -1 means not determined yet. Every way through the method leaves something else in
    // the cache, so the connection is examined once.
    if (localeCache_ != -1) return localeCache_;
    if (!dataSource_) {
        localeCache_ = 0;
        return localeCache_;
    }
    try {
        const auto connection = dataSource_->ActiveConnection();
        if (!connection) {
            // With no active connection the locale comes from the recordset's own property; if
            // that cannot be read, the catch below makes it 0.
            localeCache_ =
                dataSource_->Properties()->Item(Value(QStringLiteral("IDLocale")))->Value().toInt16();
        } else {
            const QString cs = connection->ConnectionString();
            const qsizetype key = cs.indexOf(QLatin1String("IDLocale"), 0, Qt::CaseInsensitive);
            if (key < 0) {
                localeCache_ = 0;
            } else {
                // The search for the equals sign starts inside the key's own name, which contains
                // none, so the first one found follows the key. In "A=1;IDLocale=2;B=3" the key is
                // at 4, the equals sign at 12 and the semicolon at 14, which leaves the text "2".
                const qsizetype eq = cs.indexOf(QLatin1Char('='), key + 2);
                if (eq < 0) {
                    localeCache_ = 0;
                } else {
                    const qsizetype semi = cs.indexOf(QLatin1Char(';'), eq + 1);
                    // The last entry of the string may have no closing semicolon; the value then
                    // runs to the end.
                    const QString text = semi < 0 ? cs.mid(eq + 1) : cs.mid(eq + 1, semi - eq - 1);
                    localeCache_ = Value(text.trimmed()).toInt16();
                }
            }
        }
    } catch (const corvalt::Error& e) {
        fernholt::LogIgnored(e, QStringLiteral("DBGrid::GetIDLocale"));
        localeCache_ = 0;
    }
    // Left as it is, -1 would read as not determined, and each call would search the connection
    // string again.
    if (localeCache_ == -1) localeCache_ = 1;  // -1 written in the connection string is English too
    return localeCache_;
}

// ---------------------------------------------------------------------------
// Persistence

void DBGrid::InitProperties(const QString&) {
    // These starting values match the fallbacks in ReadProperties(); a change to one belongs in
    // the other too, or new and loaded grids would differ.
    backColorMark_ = 14737632;
    recordSelector_ = true;
    speedSearch_ = true;
    headerHeight_ = 240;
    foreColorMark_ = 0;
}

void DBGrid::WriteProperties(corvalt::widgets::PropertyBag& bag) const {
    using corvalt::widgets::storedColor;
    bag.WriteProperty(QStringLiteral("HeaderHeight"), Value(headerHeight_));
    bag.WriteProperty(QStringLiteral("RecordSelector"), Value(recordSelector_));
    bag.WriteProperty(QStringLiteral("SpeedSearch"), Value(speedSearch_));
    // Enabled, the plain and selection colours, appearance and border are taken from the flex
    // grid, which holds the values in force.
    bag.WriteProperty(QStringLiteral("Enabled"), Value(hFX_->Enabled()));
    bag.WriteProperty(QStringLiteral("BackColor"), Value(storedColor(hFX_->BackColor())));
    bag.WriteProperty(QStringLiteral("ForeColor"), Value(storedColor(hFX_->ForeColor())));
    bag.WriteProperty(QStringLiteral("BackColorSel"), Value(storedColor(hFX_->BackColorSel())));
    bag.WriteProperty(QStringLiteral("ForeColorSel"), Value(storedColor(hFX_->ForeColorSel())));
    bag.WriteProperty(QStringLiteral("BackColorMark"), Value(storedColor(backColorMark_)));
    bag.WriteProperty(QStringLiteral("ForeColorMark"), Value(storedColor(foreColorMark_)));
    bag.WriteProperty(QStringLiteral("Appearance"), Value(int32_t(hFX_->Appearance())));
    bag.WriteProperty(QStringLiteral("BorderStyle"), Value(int32_t(hFX_->BorderStyle())));
    bag.WriteProperty(QStringLiteral("HandleEvents"), Value(handleEvents_));
    bag.WriteProperty(QStringLiteral("ConfirmDeleteMsg"), Value(confirmDeleteMsg_));
    bag.WriteProperty(QStringLiteral("Cols"), Value(int32_t(columns_->Count())));
    for (int32_t i = 1; i <= columns_->Count(); ++i) {
        const auto column = columns_->Item(int16_t(i - 1));
        // The stored names count columns from 1 while the collection counts from 0:
        // "Col(1).Caption" belongs to Item(0).
        const QString key = QStringLiteral("Col(") + QString::number(i) + QStringLiteral(").");
        bag.WriteProperty(key + QStringLiteral("Caption"), Value(column->Caption()), Value(QString()));
        bag.WriteProperty(key + QStringLiteral("Alignment"), Value(int32_t(column->Alignment())),
                          Value(int32_t(sgAlignGeneral)));
        bag.WriteProperty(key + QStringLiteral("DataField"), Value(column->DataField()), Value(QString()));
        bag.WriteProperty(key + QStringLiteral("Width"), Value(column->Width()), Value(int32_t(-1)));
        bag.WriteProperty(key + QStringLiteral("Visible"), Value(column->Visible()), Value(true));
    }
    bag.WriteProperty(QStringLiteral("HighLightCurrentRow"), Value(highLightCurrentRow_));
    bag.WriteProperty(QStringLiteral("MultiSelect"), Value(multiSelect_));
    bag.WriteProperty(QStringLiteral("ShowRowNumber"), Value(showRowNumber_));
    // Only a font of the grid's own is stored. When the entry is absent, ReadProperties() passes
    // an empty value to the font conversion.
    if (font_) bag.WriteProperty(QStringLiteral("Font"), corvalt::widgets::fontValue(*font_));
    bag.WriteProperty(QStringLiteral("DirectEdit"), Value(directEdit_));
}

void DBGrid::ReadProperties(const corvalt::widgets::PropertyBag& bag) {
    using corvalt::widgets::colorFromStored;
    using corvalt::widgets::storedColor;
    auto read = [&](const char* key, const Value& fallback) {
        return bag.ReadProperty(QString::fromLatin1(key), fallback);
    };
    // A negative number means that no column is stretched once the grid has records; see the test
    // in layoutControl().
    autoSizeColumn_ = -1;
    setFont(corvalt::widgets::fontOf(read("Font", Value())));
    setHeaderHeight(read("HeaderHeight", Value(int16_t(240))).toInt16());
    recordSelector_ = read("RecordSelector", Value(true)).toBool();
    speedSearch_ = read("SpeedSearch", Value(true)).toBool();
    setEnabled(read("Enabled", Value(true)).toBool());
    handleEvents_ = read("HandleEvents", Value(true)).toBool();
    setConfirmDeleteMsg(read("ConfirmDeleteMsg", Value(QString())).toText());
    // The fallback is the colour the flex grid has now, so a bag without colour entries leaves the
    // present colours alone.
    setForeColor(colorFromStored(read("ForeColor", Value(storedColor(hFX_->ForeColor()))).toInt32()));
    setBackColor(colorFromStored(read("BackColor", Value(storedColor(hFX_->BackColor()))).toInt32()));
    setForeColorSel(
        colorFromStored(read("ForeColorSel", Value(storedColor(hFX_->ForeColorSel()))).toInt32()));
    setBackColorSel(
        colorFromStored(read("BackColorSel", Value(storedColor(hFX_->BackColorSel()))).toInt32()));
    foreColorMark_ = colorFromStored(read("ForeColorMark", Value(int32_t(0))).toInt32());
    setBackColorMark(colorFromStored(read("BackColorMark", Value(int32_t(14737632))).toInt32()));
    hFX_->setAppearance(read("Appearance", Value(int16_t(1))).toInt16());
    hFX_->setBorderStyle(read("BorderStyle", Value(int16_t(1))).toInt16());
    // Comes after the selection colours, because the setter takes the search box's colours from
    // the flex grid.
    setHighLightCurrentRow(read("HighLightCurrentRow", Value(false)).toBool());
    // Written straight to the field: the setter would clear marks, and nothing is marked at
    // loading.
    multiSelect_ = read("MultiSelect", Value(false)).toBool();
    directEdit_ = read("DirectEdit", Value(false)).toBool();
    showRowNumber_ = read("ShowRowNumber", Value(false)).toBool();
    // Done last, so that the structure is reset with the record selector and header settings just
    // read.
    binding_.ClearStructure();
}

// ---------------------------------------------------------------------------
// The layout, the editors and the steps between columns

void DBGrid::layoutControl() {
    if (!hFX_) return;
    // Each step is guarded by itself: a failed move does not stop the stretching of the column,
    // nor does either stop the fetching of rows at the end.
    ignoringErrors([&] { hFX_->Move(0, 0, widthTwips(), heightTwips()); });
    ignoringErrors([&] {
        // Without records the first column is the one that stretches; with them it is the chosen
        // one, and a negative number means none.
        const int16_t index = dataSource_ ? autoSizeColumn_ : 0;
        if (index < 0) return;
        // The record selector takes flex column 0, so data column 2 is flex column 3 when it is
        // shown.
        const int32_t g = index + (recordSelector_ ? 1 : 0);
        if (g >= hFX_->Cols()) return;
        double others = 0;
        for (int32_t c = 0; c < hFX_->Cols(); ++c) {
            if (c != g) others += hFX_->colWidthShown(c);
        }
        // A visible vertical scroll bar takes 240 twips more from the column than its absence
        // does, 150 against -90.
        const double v = hFX_->IsVScroll() ? 150 : -90;
        const double inner = widthTwips();
        // Worked without record selector and scroll bar: a control of 4800 twips whose other
        // columns take 3000 gives 4800 - 3000 - 200 + 90 = 1690. With border style 0 it becomes
        // 1750, and a stretch floor of 2000 then raises it to 2000.
        double w = recordSelector_ ? inner - others - hFX_->colWidthShown(0) - v : inner - others - 200 - v;
        if (hFX_->BorderStyle() == 0) w += 60;
        // Never narrower than what its texts or the user made it: the grid scrolls instead.
        if (dataSource_ && columns_ && index < columns_->Count()) {
            const int32_t floor = columns_->Item(index)->StretchFloor();
            if (floor > 0) w = std::max(w, double(floor));
        }
        // When the other columns already take more than the whole width, the result is negative
        // and the column keeps the width it has.
        if (w >= 0) hFX_->setColWidth(g, int32_t(std::lround(w)));
    });
    if (AmbientUserMode()) ignoringErrors([&] { rows_.FetchFromRst(); });
}

bool DBGrid::FlushEditor() {
    // ActiveColumn() raises an error when the grid has no columns, so this is for a grid with a
    // structure.
    const auto column = ActiveColumn();
    CellEditor* ed = column->EditControl();
    // No open editor means nothing is pending, and the caller may leave the cell. Otherwise the
    // answer is that of CommitEditor(), and on false the caller must stay.
    if (!ed || !ed->Visible()) return true;
    return column->CommitEditor(true);
}

void DBGrid::LoadEditors() {
    editors_.LoadEditors();
}

void DBGrid::UnloadEditors() {
    editors_.UnloadEditors();
}

void DBGrid::SetAutofitWidthColumn(int16_t idxColumn) {
    editors_.SetAutofitWidthColumn(idxColumn);
}

void DBGrid::StepColumn(int16_t direction) {
    // With a single data column there is nowhere to step to.
    if (hFX_->Cols() - firstDataCol() == 1) return;
    hFX_->SetFocus();
    if (direction <= 0) {
        // Stepping back from the first data column wraps to the last one. With 5 columns, 1 of
        // them fixed, direction -1 takes column 1 to column 4, and column 3 to column 2.
        if (hFX_->Col() + direction < hFX_->FixedCols())
            hFX_->setCol(hFX_->Cols() - 1);
        else
            hFX_->setCol(hFX_->Col() - 1);
        if (!hFX_->ColIsVisible(hFX_->Col())) hFX_->setLeftCol(hFX_->Col());
        input_.cellEntry();
    } else {
        // A step forward is sent as a key, so it takes the path of a key pressed by the user. On
        // the last column, 4 of 5 with direction 1, the sum equals the column count and Home is
        // sent in place of Right.
        input_.postFlexKey(hFX_->Col() + direction == hFX_->Cols() ? corvalt::widgets::vk::Home
                                                                   : corvalt::widgets::vk::Right);
    }
}

// ---------------------------------------------------------------------------
// Row marking

void DBGrid::setMultiSelect(bool v) {
    if (v == multiSelect_) return;
    // The marks are cleared while multiSelect_ is still true, because UnMarkAll() does nothing
    // once it is false.
    if (AmbientUserMode() && !v) UnMarkAll();
    multiSelect_ = v;
}

void DBGrid::MarkAll() {
    if (multiSelect_) marks_.SetAllMarks(true, false);
}

void DBGrid::UnMarkAll() {
    if (multiSelect_) marks_.SetAllMarks(false, false);
}

void DBGrid::InvertMark() {
    // The second argument asks for each row's mark to be reversed; the other two callers leave it
    // false and give the wanted mark in the first.
    if (multiSelect_) marks_.SetAllMarks(false, true);
}

bool DBGrid::Marked() const {
    // The mark is one bit among others in the row's data: 3 and 2 count as marked, 1 does not.
    return (hFX_->RowData(hFX_->Row()) & 2) != 0;
}

void DBGrid::setMarked(bool v) {
    // Setting the mark the row already has ends here, so MarkedChanged is sent only for a change.
    if (!multiSelect_ || Marked() == v) return;
    marks_.SetRowMark(v, true);
    emit MarkedChanged();
}

bool DBGrid::IsMarkedRow(int32_t aRow) const {
    return (hFX_->RowData(hFX_->FixedRows() + aRow) & 2) != 0;
}

void DBGrid::MarkRow(int32_t aRow, bool aMark) {
    RedrawHold hold(*this);
    const int32_t row = hFX_->Row();
    // SetRowMark() works on the current row, so the row is made current for the moment and the old
    // one is restored afterwards. Unlike setMarked(), this method sends no MarkedChanged itself.
    hFX_->setRow(hFX_->FixedRows() + aRow);
    marks_.SetRowMark(aMark, true);
    hFX_->setRow(row);
}

void DBGrid::mnuMarkRows_Click(int index) {
    // Index 2 is the separator and has no action, which is why the numbers jump from 1 to 3.
    if (index == 0)
        marks_.SetAllMarks(true, false);
    else if (index == 1)
        marks_.SetAllMarks(false, false);
    else if (index == 3)
        marks_.SetAllMarks(false, true);
}

// ---------------------------------------------------------------------------
// Registration

void registerControls() {
    // The factory makes a grid from its registered name. The new grid belongs to the parent it is
    // given, which deletes it with its other children.
    corvalt::widgets::ControlFactory::instance().registerControl(
        QString::fromLatin1(DBGrid::Identifier), [](QWidget* parent) { return new DBGrid(parent); });
}

namespace {
// The comma expression exists for its first half: initialising this constant registers the control
// when the program's static objects are set up, without a call from elsewhere.
const bool registered = (registerControls(), true);
}

}  // namespace lattora

/*
 * Runs a pick list: it shows the rows of a selection in a grid, narrows them by a filter text and
 * writes the chosen record back into the selection item. A static object installs showSelectWindow
 * in the shell, and that function builds the window, calls Init, shows it modally and reads
 * IsSelected afterwards. Init has to come first, because it sets the item and the base statement
 * that RefreshGrid wraps in the filter. Enter, a double click and the Select action all end in
 * ChooseRow, which must fill the item before close(), since closeEvent drops the pointer to it.
 */
#include "shell/fxSelect.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>

#include <optional>

#include "controls/bound/DBTextBox.h"
#include "controls/grid/DBGrid.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBProperties.h"
#include "data/DBRecordset.h"
#include "platform/host/HostUtilities.h"
#include "shell/DBPersistEx.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/Session.h"
#include "shell/cxSelectList.h"
#include "shell/wfActions.h"
#include "shell/wfMainForm.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::shell {

using corvalt::Value;

namespace {
// Layout figures are in twips and Qt wants pixels; the result is cut, not rounded. At 15 twips per
// pixel, 120 twips give 8 pixels and 100 give 6.
int toPixelsX(double twips) {
    return int(twips / API::TwipsPerPixelX());
}
int toPixelsY(double twips) {
    return int(twips / API::TwipsPerPixelY());
}

// The window a selection shows its rows in (cxSelectItem::ShowSelect), installed
// as the shell's library loads.
bool showSelectWindow(cxSelectItem& item) {
    auto* window = new fxSelect();
    window->Init(&item);
    const float tx = API::TwipsPerPixelX(), ty = API::TwipsPerPixelY();
    // The item holds the window's place in twips, and ChooseRow writes the same four fields back
    // in twips, so the division here and the multiplication there must stay paired.
    window->setGeometry(int(item.frmLeft / tx), int(item.frmTop / ty), int(item.frmWidth / tx),
                        int(item.frmHeight / ty));
    QString caption = item.frmCaption;
    try {
        // The resource id is put behind the caption for the administrator account alone. If the
        // user name cannot be read, the plain caption stays: a title is no reason to refuse the
        // window.
        if (wfZorvexInterface::GetUserName().Account == QLatin1String(kSelectAdminAccount))
            caption += QLatin1Char('[') + item.ResID() + QLatin1Char(']');
    } catch (...) {
    }
    window->setWindowTitle(caption);
    // The window is kept until its answer has been read.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    // Owned by the main window: a passing window (an earlier pick list) may be gone meanwhile.
    window->ShowModal(static_cast<QWidget*>(fMain.data()));
    // ChooseRow sets this just before it closes the window, so a window left in another way
    // answers false.
    const bool selected = window->IsSelected;
    window->deleteLater();
    return selected;
}

// The constructor does the registration during static initialisation. Nothing refers to the object
// by name, yet without it the shell would have no selection window.
struct InstallSelectWindow {
    InstallSelectWindow() { setSelectWindow(showSelectWindow); }
} const installSelectWindow;

}  // namespace

// Both the watched object and the focus widget are tested, because the key can reach a child of
// the grid or an object that is no widget; the cast gives null for the latter, and null is not in
// the grid.
bool isEnterInGrid(const lattora::DBGrid* grid, QObject* watched, QEvent* event) {
    if (!grid || event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    auto inGrid = [grid](const QWidget* w) { return w && (w == grid || grid->isAncestorOf(w)); };
    return inGrid(qobject_cast<QWidget*>(watched)) || inGrid(QApplication::focusWidget());
}

// ---- fxSelect ----

fxSelect::fxSelect(QWidget* parent) : wfForm(parent) {
    setObjectName(QStringLiteral("fxSelect"));
    setWindowTitle(QStringLiteral("Selectie rezumat "));
    txtFiltru = new fernholt::DBTextBox(this);
    txtFiltru->setObjectName(QStringLiteral("txtFiltru"));
    txtFiltru->setShowButton(true);
    // This width is provisional: resizeEvent stretches the box to the window once loaded_ is set.
    txtFiltru->setGeometry(toPixelsX(120), toPixelsY(60), 300, toPixelsY(300));
    spHeader = new QFrame(this);
    spHeader->setObjectName(QStringLiteral("spHeader"));
    spHeader->setFrameShape(QFrame::HLine);
    spGridBorder = new QFrame(this);
    spGridBorder->setObjectName(QStringLiteral("spGridBorder"));
    spGridBorder->setFrameShape(QFrame::Box);
    dGrid = new lattora::DBGrid(this);
    dGrid->setObjectName(QStringLiteral("dGrid"));
    connect(dGrid, &lattora::DBGrid::DblClick, this, &fxSelect::chooseIfEnabled);
    connect(txtFiltru, &fernholt::DBTextBox::ButtonClick, this, [this] {
        wfZorvexInterface::SetBusy(true);
        RefreshGrid();
        wfZorvexInterface::SetBusy(false);
    });
}

fxSelect::~fxSelect() = default;

// Returned by reference, so that assigning to it replaces the question for the whole program;
// SaveConfig looks it up at each call.
std::function<int(const QString&, int)>& fxSelect::ConfirmSave() {
    static std::function<int(const QString&, int)> confirm = [](const QString& text, int flags) {
        return int(wfCommon::MsgBoxEx(text, QString(), flags));
    };
    return confirm;
}

// The item is borrowed and must outlive the window's use of it. The filter starts as the item's
// present value, so the first list is already narrowed. loaded_ is set last; until then
// resizeEvent leaves the controls where they are.
bool fxSelect::Init(cxSelectItem* aSelItem) {
    item_ = aSelItem;
    baseSql_ = DBPersistEx::GetSQLStatement(item_->m_strResCache);
    Actions()->AddStandardAction(QStringLiteral("Select"));
    Actions()->Append(QStringLiteral("actFiltru"), 113, QStringLiteral("Filtru"), false, true, true);
    Actions()->Append(QStringLiteral("actCfg"), 114, QStringLiteral("Config"), true, true, true);
    txtFiltru->setText(item_->Value());
    RefreshGrid();
    dGrid->hFlex()->setGridLinesFixed(1);
    dGrid->hFlex()->setBackColorFixed(14737632);  // RGB 224, 224, 224
    dGrid->setHeaderHeight(270);
    FinishLoad();
    bxActivateWindow(this);
    TellHostActive();
    Actions()->show();
    loaded_ = true;
    return true;
}

// Puts the user's condition and the filter around the base statement as a subquery. With UsrWhere
// "Tip=1" and the numeric filter 25 on the field Cod, the condition reads "Tip=1 AND Cod = 25";
// with neither, the definition is used as it stands.
void fxSelect::RefreshGrid() {
    // Painting stays off while the grid is rebound, and comes back even when the
    // statement fails (the error goes on to the caller).
    struct RedrawOff {
        lattora::DBGrid* grid;
        explicit RedrawOff(lattora::DBGrid* g) : grid(g) { grid->setRedraw(false); }
        ~RedrawOff() { grid->setRedraw(true); }
        RedrawOff(const RedrawOff&) = delete;
        RedrawOff& operator=(const RedrawOff&) = delete;
    };
    // An optional, so that painting can be turned on before the resizing at the end, while the
    // destructor still does it when an error leaves the method earlier.
    std::optional<RedrawOff> redrawOff(std::in_place, dGrid);
    QStringList conditions;
    if (!item_->UsrWhere.isEmpty()) conditions << item_->UsrWhere;
    const QString filter = txtFiltru->Text();
    const QString valueField = item_->ValueFldName.toText();
    if (!filter.isEmpty()) {
        if (item_->ValueIsNumeric()) {
            // A text that is no number matches nothing and never enters the statement.
            QString number = QStringLiteral("NULL");
            // In SQL a comparison with NULL holds for no row, so an unreadable number gives an
            // empty list and no error. A readable one is printed afresh, with at most 15
            // significant digits: 007 goes in as 7.
            try {
                number = QString::number(Value(filter.trimmed()).toDouble(), 'g', 15);
            } catch (...) {
            }
            conditions << valueField + QStringLiteral(" = ") + number;
        } else {
            conditions << DBUtils::SearchCondition(*DBConn, valueField, filter, DBUtils::SearchAt::Start,
                                                   QStringLiteral("Filtru"));
        }
    }
    // Built from the item's definition and baseSql_ at each call, not from the last result, so
    // filtering twice does not nest one filter in the other.
    QString definition = item_->m_strResCache;
    if (!conditions.isEmpty())
        definition = DBPersistEx::SetSQLStatement(definition, QStringLiteral("SELECT  * FROM (") + baseSql_ +
                                                                  QStringLiteral(") t WHERE  ") +
                                                                  conditions.join(QStringLiteral(" AND ")));
    auto rs = DBPersistEx::DBRstCreate(definition, DBConn);
    dGrid->setDBDataSource(rs);
    // Type-ahead search works on the first column.
    if (dGrid->Columns()->Count() > 0) dGrid->Columns()->Item(0)->setIsSearchable(true);
    bool upper = false;
    QString caption;
    if (rs) {
        try {
            upper = DBUtils::GetPropValue(rs->Properties(), QStringLiteral("UpperCaseFilter"), Value(0))
                        .toDouble() != 0;
        } catch (...) {
        }
        if (auto* f = rs->Fields()->find(valueField)) caption = f->Caption();
    }
    txtFiltru->setUpperCase(upper);
    txtFiltru->setCaption(caption);
    if (Actions()->Contains(QStringLiteral("actSave")))
        Actions()->Item(QStringLiteral("actSave"))->setEnabled(rs && !rs->IsEmpty());
    // One pixel up and one down leaves the size unchanged but sends a shown window through
    // resizeEvent, which lays the grid out again.
    redrawOff.reset();
    resize(width(), height() + 1);
    resize(width(), height() - 1);
}

void fxSelect::chooseIfEnabled() {
    if (Actions()->Contains(QStringLiteral("actSave")) &&
        Actions()->Item(QStringLiteral("actSave"))->Enabled())
        ChooseRow();
}

// The grid's row is compared with RecNo and handed to Move without an offset, so both must count
// alike. The last test catches a move that ended outside the records.
bool moveToGridRow(lattora::DBGrid* grid) {
    const auto& rs = grid->DBDataSource();
    if (!rs || rs->IsEmpty()) return false;
    const int32_t row = grid->ActiveRow();
    if (row < 0 || row >= grid->RowsCount()) return false;
    if (rs->RecNo() != row) rs->Move(row);
    return !rs->Eof() && !rs->Bof();
}

void fxSelect::ChooseRow() {
    if (!moveToGridRow(dGrid)) return;
    auto rs = dGrid->DBDataSource();
    // The whole record goes into the item as name and value pairs, so the caller can read columns
    // besides the key.
    for (const auto& f : *rs->Fields()) item_->PairAdd(f->Name())->Value = f->Value();
    const float tx = API::TwipsPerPixelX(), ty = API::TwipsPerPixelY();
    item_->frmLeft = float(x()) * tx;
    item_->frmTop = float(y()) * ty;
    item_->frmHeight = float(height()) * ty;
    item_->frmWidth = float(width()) * tx;
    IsSelected = true;
    Actions()->DisableEvents = true;
    close();
}

void fxSelect::SaveConfig() {
    if (ConfirmSave()(QStringLiteral("Salvam configurarea actuala ?"), 292) != 6) return;
    // Starts from the original definition, not from the filtered one in the grid, so that no
    // filter condition gets into the stored text.
    auto rs = DBPersistEx::DBRstCreate(item_->m_strResOrig, nullptr);
    rs->AddProperty(QStringLiteral("frmHeight"), Value(float(height()) * API::TwipsPerPixelY()));
    rs->AddProperty(QStringLiteral("frmWidth"), Value(float(width()) * API::TwipsPerPixelX()));
    const auto& columns = dGrid->Columns();
    for (int32_t c = 0; c < columns->Count(); ++c) {
        const auto column = columns->Item(int16_t(c));
        // A column is matched by the field it shows, not by its place in the grid.
        const int position = column->idxField();
        if (position < 0 || position >= rs->Fields()->Count())
            continue;  // the definition declares no field there
        int32_t width = column->Width();
        if (width < 0) width = corvalt::flexgrid::FlexGrid::DefaultColWidth;
        rs->Fields()->Item(position)->AddProperty(QStringLiteral("DisplayWidth"), Value(width));
    }
    const QString text = DBPersistEx::Rst2Res(rs, 1);
    DBConn->Execute(QStringLiteral("UPDATE resParam SET CData = '") + DBUtils::QuoteSql(text) +
                    QStringLiteral("' WHERE ID=") + item_->mIDOnTable.toInvariantString());
}

void fxSelect::OnAction(wfAction* action) {
    const QString& name = action->Name();
    if (name == QLatin1String("actSave")) {
        // Returns without the activation at the end of the method, since ChooseRow may just have
        // closed the window.
        ChooseRow();
        return;
    }
    if (name == QLatin1String("actFiltru")) {
        wfZorvexInterface::SetBusy(true);
        RefreshGrid();
        wfZorvexInterface::SetBusy(false);
    } else if (name == QLatin1String("actCfg")) {
        SaveConfig();
    }
    bxActivateWindow(this);
}

// Places the parts from the top down, with a floor of 10 pixels in narrow windows. At 15 twips per
// pixel and a width of 400, the border is 396 wide and the grid 394.
void fxSelect::resizeEvent(QResizeEvent* event) {
    wfForm::resizeEvent(event);
    if (!loaded_) return;
    const int w = width(), h = height();
    txtFiltru->resize(std::max(10, w - txtFiltru->x() - toPixelsX(100)), txtFiltru->height());
    const int top = txtFiltru->geometry().bottom() + toPixelsY(60);
    spHeader->setGeometry(0, top - toPixelsY(30), w, 2);
    spGridBorder->setGeometry(toPixelsX(30), top, std::max(10, w - toPixelsX(60)),
                              std::max(10, h - top - toPixelsY(30)));
    const QRect b = spGridBorder->geometry();
    dGrid->setGeometry(toPixelsX(45), b.top() + toPixelsY(15), std::max(10, b.width() - toPixelsX(30)),
                       std::max(10, b.height() - toPixelsY(30)));
}

void fxSelect::closeEvent(QCloseEvent* event) {
    wfForm::closeEvent(event);
    // A refused close leaves the window in use, and it still needs its recordset and item.
    if (event->isAccepted()) {
        dGrid->setDBDataSource(nullptr);
        item_ = nullptr;
    }
}

bool fxSelect::eventFilter(QObject* watched, QEvent* event) {
    // Enter in the grid chooses the row (while Select is enabled) instead of moving on.
    if (isEnterInGrid(dGrid, watched, event)) {
        // Ctrl+Enter stays with the grid: it finds the next match of the type-ahead search.
        if (static_cast<QKeyEvent*>(event)->modifiers() & Qt::ControlModifier) return false;
        // The key counts as handled even while Select is disabled, so Enter in an empty list does
        // nothing.
        chooseIfEnabled();
        return true;
    }
    return wfForm::eventFilter(watched, event);
}

}  // namespace corvalt::shell

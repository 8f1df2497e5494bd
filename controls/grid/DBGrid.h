// DBGrid ("Lattora.DBGrid"): the data grid. Bound to a DBRecordset it shows
// one column per visible field and one row per record, drawn on a FlexGrid
// (hFX). It does not copy the recordset: it asks it for records a screen at a
// time through IRecordsetSupport and follows it as one of its listeners. With
// HandleEvents it is an editing grid: it follows the recordset's edit states
// with an edit row and in-cell editors, confirms deletions and reports failed
// posts; without, it is a display of the recordset.
//
// Geometry: record r is shown in flex-grid row FixedRows + r; the column of
// Index i sits in flex-grid column i + 1 with the record selector, i without.
// A shown data row is 240 twips high, a hidden one 0.
//
// Events are Qt signals whose arguments are references where the handler may
// change them; they are raised before the grid acts on the input, so a handler
// that sets a key code to 0 switches the grid's own reaction off. Connect them
// directly.
#pragma once

#include <QFont>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPointer>

#include <memory>
#include <optional>

#include "controls/grid/Column.h"
#include "controls/grid/GridBinding.h"
#include "controls/grid/GridEditRow.h"
#include "controls/grid/GridEditors.h"
#include "controls/grid/GridInput.h"
#include "controls/grid/GridMarks.h"
#include "controls/grid/GridNotices.h"
#include "controls/grid/GridRows.h"
#include "controls/grid/GridSearch.h"
#include "data/DBRecordset.h"
#include "data/ILogConsumer.h"
#include "data/IRecordsetListener.h"
#include "data/IRecordsetSupport.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/widgets/Control.h"
#include "platform/widgets/OleColor.h"

namespace corvalt::host {
class IStatusText;
class ZorvexNomenFactory;
}  // namespace corvalt::host

namespace lattora {

using corvalt::widgets::OleColor;

enum DBGridStateConstants : int32_t {
    gridStateReady = 0,
    gridStateAddNew = 1,
    gridStateEdit = 2,
};

class DBGrid : public corvalt::widgets::Control {
    Q_OBJECT
public:
    static constexpr const char* Identifier = "Lattora.DBGrid";
    static constexpr int32_t RowTwips = 240;

    explicit DBGrid(QWidget* parent = nullptr);
    ~DBGrid() override;

    // Binding and columns.
    const std::shared_ptr<stravon::DBRecordset>& DBDataSource() const { return dataSource_; }
    void setDBDataSource(const std::shared_ptr<stravon::DBRecordset>& aRecordset);
    const std::shared_ptr<lattora::Columns>& Columns() const { return columns_; }
    // The column of the active cell; -2147220504 "Nu exista coloane definite " when none.
    std::shared_ptr<Column> ActiveColumn() const;
    void setActiveColumn(const std::shared_ptr<Column>& column);
    int32_t ActiveRow() const;
    int32_t RowsCount() const;
    void Refresh();
    std::shared_ptr<Column> GetColumnForField(const QString& FieldName) const;
    std::shared_ptr<stravon::IRecordsetSupport> iRstSupport() const { return rstSupport_.lock(); }

    // Look and behaviour.
    int32_t State() const { return state_; }
    bool SpeedSearch() const { return speedSearch_; }
    void setSpeedSearch(bool v) { speedSearch_ = v; }
    bool HighLightCurrentRow() const { return highLightCurrentRow_; }
    void setHighLightCurrentRow(bool v);
    int16_t HeaderHeight() const { return headerHeight_; }
    void setHeaderHeight(int16_t v);
    int16_t AutoSizeColumn() const { return autoSizeColumn_; }
    void setAutoSizeColumn(int16_t v);
    bool HandleEvents() const { return handleEvents_; }
    void setHandleEvents(bool v) { handleEvents_ = v; }
    const QString& ConfirmDeleteMsg() const { return confirmDeleteMsg_; }
    void setConfirmDeleteMsg(const QString& v) { confirmDeleteMsg_ = v; }
    bool RecordSelector() const { return recordSelector_; }
    void setRecordSelector(bool v);
    OleColor BackColor() const;
    void setBackColor(OleColor v);
    OleColor ForeColor() const;
    void setForeColor(OleColor v);
    OleColor BackColorSel() const;
    void setBackColorSel(OleColor v);
    OleColor ForeColorSel() const;
    void setForeColorSel(OleColor v);
    OleColor ForeColorMark() const { return foreColorMark_; }
    void setForeColorMark(OleColor v) { foreColorMark_ = v; }
    OleColor BackColorMark() const { return backColorMark_; }
    void setBackColorMark(OleColor v) { backColorMark_ = v; }
    int16_t Appearance() const;
    void setAppearance(int16_t v);
    int16_t BorderStyle() const;
    void setBorderStyle(int16_t v);
    bool IsVScroll() const { return hFX_->IsVScroll(); }
    bool IsHScroll() const { return hFX_->IsHScroll(); }
    int16_t HeaderLines() const { return int16_t(hFX_->FixedRows()); }
    void setHeaderLines(int16_t n);
    bool Enabled() const { return hFX_->Enabled(); }
    void setEnabled(bool v);
    int16_t MousePointer() const { return hFX_->MousePointer(); }
    void setMousePointer(int16_t v);
    QPixmap MouseIcon() const { return hFX_->MouseIcon(); }
    void setMouseIcon(const QPixmap& v);
    // The grid's own font, or none for the container's font.
    QFont Font() const { return hFX_->Font(); }
    void setFont(const std::optional<QFont>& f);
    bool DirectEdit() const { return directEdit_; }
    void setDirectEdit(bool v) { directEdit_ = v; }
    bool ShowRowNumber() const { return showRowNumber_; }
    void setShowRowNumber(bool v);
    // The flex grid the grid draws on.
    corvalt::flexgrid::FlexGrid* hFlex() const { return hFX_; }

    // Painting is suspended by False and resumed when every False has had its True.
    bool Redraw() const { return hFX_->Redraw(); }
    void setRedraw(bool v);

    // Marking.
    bool MultiSelect() const { return multiSelect_; }
    void setMultiSelect(bool v);
    void MarkAll();
    void UnMarkAll();
    void InvertMark();
    bool Marked() const;
    void setMarked(bool v);
    bool IsMarkedRow(int32_t aRow) const;
    void MarkRow(int32_t aRow, bool aMark);
    int32_t MarkedCount() const { return markedCount_; }

    // Editing.
    bool FlushEditor();
    void FlushRowHeight() {}
    void RebuildRowHeight() {}
    void LoadEditors();
    void UnloadEditors();
    void SetAutofitWidthColumn(int16_t idxColumn = -1);

    // What the host lends: the nomenclature factory (or an object with only a status
    // text), the workspace (held without keeping it alive) and a log consumer.
    void AttachFactory(const std::shared_ptr<QObject>& aFactory);
    void AttachIWrkSpace(QObject* aIWrkSpace);
    void AttachLog(const std::shared_ptr<stravon::ILogConsumer>& iLog);

    // Stored design-time properties.
    void InitProperties(const QString& containerName) override;
    void ReadProperties(const corvalt::widgets::PropertyBag& bag) override;
    void WriteProperties(corvalt::widgets::PropertyBag& bag) const override;

    // Services of the grid for its columns and editors (library-internal).
    int16_t GetIDLocale();
    QString GetStatusText() const;
    void SetStatusText(const QString& aText);
    int32_t ListenerCookie() const;
    void StepColumn(int16_t direction);
    void RaiseButtonClick(int16_t idxColumn);
    void RaiseBeforeColEdit(int16_t idxColumn, bool& Cancel) { emit BeforeColEdit(idxColumn, Cancel); }
    void RaiseAfterColEdit(int16_t idxColumn, corvalt::Value& NewValue, bool& Cancel) {
        emit AfterColEdit(idxColumn, NewValue, Cancel);
    }
    void RaiseOnError(int32_t Number, const QString& Description, const QString& Source, bool& ShowError) {
        emit OnError(Number, Description, Source, ShowError);
    }
    // The first column of data: 1 with the record selector, 0 without.
    int32_t firstDataCol() const { return recordSelector_ ? 1 : 0; }
    const std::shared_ptr<corvalt::host::ZorvexNomenFactory>& nomenFactory() const { return nomenFactory_; }
    bool ownFactory() const { return ownFactory_; }
    bool editorsLoaded() const { return editorsLoaded_; }
    // The speed-search box.
    QLineEdit* searchBox() const { return txtSearch_; }
    QMenu* markRowsMenu() const { return popMarkRows_; }
    QMenu* structureMenu() const { return popGrid_; }
    // Runs the cell entry as if the user had entered the active cell.
    void enterActiveCell() { input_.cellEntry(); }
    // The column structure menu's items, as chosen.
    void mnuDeleteColumn_Click();
    void mnuInsertColumn_Click();
    void mnuAppendColumn_Click();
    void mnuClearStru_Click();
    void mnuMarkRows_Click(int index);

signals:
    void FetchEnd();
    void BeforeColEdit(int16_t idxColumn, bool& Cancel);
    void AfterColEdit(int16_t idxColumn, corvalt::Value& NewValue, bool& Cancel);
    void OnStateChanged();
    void OnError(int32_t Number, const QString& Description, const QString& Source, bool& ShowError);
    void Click();
    void DblClick();
    void MouseDown(int16_t& Button, int16_t& Shift, float& X, float& Y);
    void MouseUp(int16_t& Button, int16_t& Shift, float& X, float& Y);
    void KeyDown(int16_t& KeyCode, int16_t& Shift);
    void KeyUp(int16_t& KeyCode, int16_t& Shift);
    void KeyPress(int16_t& KeyAscii);
    void HeaderDBLClick(int16_t idxColumn, int16_t Shift);
    // The grid asks the window for a nomenclature factory (the AttachFactory event).
    void AttachFactoryRequested(std::shared_ptr<QObject>& aZorvexNomenFactory);
    void MarkedChanged();
    void ButtonClick(int16_t& idxColumn);
    void Scroll();
    // A post the grid reported to the user failed: the record is still unsaved.
    void PostFailed(int32_t aRecNo, int16_t ActionType, int32_t ErrNumber, const QString& ErrDescription);

protected:
    void layoutControl() override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Listener;
    friend class Listener;
    friend class Column;
    friend class Columns;
    friend class GridBinding;
    friend class GridRows;
    friend class GridNotices;
    friend class GridEditRow;
    friend class GridEditors;
    friend class GridInput;
    friend class GridSearch;
    friend class GridMarks;

    // A Redraw False held until the scope ends, whatever happens in it.
    class RedrawHold {
    public:
        explicit RedrawHold(DBGrid& g) : g_(g) { g_.setRedraw(false); }
        ~RedrawHold() { g_.setRedraw(true); }
        RedrawHold(const RedrawHold&) = delete;
        RedrawHold& operator=(const RedrawHold&) = delete;

    private:
        DBGrid& g_;
    };

    stravon::DBField* fieldByIndex(int32_t index) const;
    stravon::DBField* fieldByName(const QString& name) const;

    bool english() { return GetIDLocale() != 0; }

    // Properties.
    void RepaintBackColors();
    void applyFont(const QFont& f, bool toSearchBox);
    QFont ambientFont() const;
    void onFocusChanged(QWidget* old, QWidget* now);

    corvalt::flexgrid::FlexGrid* hFX_;
    QLineEdit* txtSearch_;
    QMenu* popGrid_;
    QMenu* popMarkRows_;
    QAction* mnuDeleteColumn_ = nullptr;
    QAction* mnuRetrStru_ = nullptr;

    std::shared_ptr<Listener> listener_;
    std::shared_ptr<stravon::DBRecordset> dataSource_;
    std::weak_ptr<stravon::IRecordsetSupport> rstSupport_;
    std::shared_ptr<lattora::Columns> columns_;
    // What each flex-grid column shows of a record, as the last write of records laid
    // it out: the grid computes a record's texts and pictures when it draws or reads
    // them (sourceCell) and keeps none of them.
    struct ShownField {
        std::weak_ptr<Column> column;
        int32_t field = -1;
        corvalt::flexgrid::FlexGrid::SourcedPart part = corvalt::flexgrid::FlexGrid::sourceNone;
        bool choice = false;
    };
    std::vector<ShownField> shownFields_;
    int32_t shownFixedRows_ = 0;
    int32_t state_ = gridStateReady;
    bool recordSelector_ = true;
    bool showRowNumber_ = false;
    int16_t autoSizeColumn_ = 0;
    int16_t headerHeight_ = 240;
    int32_t prevRow_ = 0;
    int32_t prevCol_ = 0;
    bool editorsLoaded_ = false;
    bool multiSelect_ = false;
    bool speedSearch_ = true;
    bool highLightCurrentRow_ = false;
    bool handleEvents_ = false;
    bool directEdit_ = false;
    int16_t redrawDepth_ = 0;
    bool cancelHold_ = false;
    QString confirmDeleteMsg_;
    OleColor foreColor_;
    OleColor backColor_;
    OleColor foreColorSel_;
    OleColor backColorSel_;
    OleColor foreColorMark_ = 0;
    OleColor backColorMark_ = 0xE0E0E0;
    std::shared_ptr<corvalt::host::ZorvexNomenFactory> nomenFactory_;
    bool ownFactory_ = false;
    corvalt::host::ZorvexNomenFactory* createdFactory_ = nullptr;
    std::shared_ptr<corvalt::host::IStatusText> statusTextSink_;
    std::shared_ptr<stravon::ILogConsumer> attachedLog_;
    bool hasLog_ = false;
    QPointer<QObject> wrkSpaceRef_;
    int32_t markedCount_ = 0;
    std::optional<QFont> font_;
    int16_t localeCache_ = -1;

    QPixmap CurrentRowPicture_;
    QPixmap UncheckedPicture_;
    QPixmap CheckedPicture_;
    QPixmap NewRowPicture_;
    QPixmap EditRowPicture_;

    // The parts, each over the state above.
    GridBinding binding_{*this};
    GridRows rows_{*this};
    GridNotices notices_{*this};
    GridEditRow editRow_{*this};
    GridEditors editors_{*this};
    GridInput input_{*this};
    GridSearch search_{*this};
    GridMarks marks_{*this};
};

// Registers "Lattora.DBGrid" with the control factory (done when the library is
// loaded; calling it again changes nothing).
void registerControls();

}  // namespace lattora

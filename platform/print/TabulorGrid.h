// TabulorGrid: the grid-and-print engine that every list, form, certificate and
// editing grid of the program draws into.
//
// One widget serves both uses: a list and print engine (cells, spans, fonts,
// borders, page set-up, header and footer, page breaks, the page query, the
// modal preview with printing and export) and an on-screen editing grid (filled
// from SQL over a connection of its own, locked and editable cells, tick boxes,
// drop-down lists, picker buttons, current cell, access by field name).
//
// The program calls it by member number or by name; `invoke` maps both onto the
// typed methods below (ByRef arguments are written back into `args`). Rows and
// columns count from 1; row 0 and column 0 are the heading row and column.
// Every cell operation takes the row before the column. Sizes are pixels at 96
// dpi; colours 0x00BBGGRR; font sizes points. Booleans are any non-zero value.
#pragma once

#include "platform/print/Export.h"
#include "platform/print/PageLayout.h"
#include "platform/print/PageSetup.h"
#include "platform/print/Sheet.h"
#include "platform/print/SqlFill.h"

#include "platform/value/Error.h"

#include <QFont>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <map>
#include <memory>
#include <vector>

namespace corvalt::print {

class GridView;
class PreviewDialog;

// The members by number, as the callers' call sequences give them.
enum class Member : int {
    InsertRows = 1,
    InsertCols = 2,
    DeleteRow = 3,
    GetRowCount = 4,
    GetColCount = 5,
    RemoveCol = 6,
    SetBackColor = 7,
    SetRowHeight = 8,
    SetColWidth = 9,
    SetCellKind = 11,
    SetLocked = 12,
    GetCellValue = 13,
    SetCellValue = 14,
    SetCurrentCell = 16,
    Clear = 17,
    SetCellList = 18,
    SetCellAlignment = 20,
    GetCurrentRow = 21,
    Setting23 = 23,  // accepted, no effect
    SetBatchDraw = 28,
    ColumnSetting34 = 34,  // accepted, no effect
    SetFrozenRows = 35,
    SetCoveredCellsRowCol = 36,
    PrintPreview = 44,
    Setting47 = 47,  // accepted, no effect
    SetHeaderFooterLines = 48,
    SetHeaderText = 49,
    SetFooterText = 50,
    LoadLayoutFile = 52,
    LoadLayoutBytes = 53,
    SetColCount = 54,
    GetRowHeight = 56,
    GetColWidth = 57,
    AutoFitColumns = 60,
    AutoFitRows = 61,
    HideCols = 62,
    HideRows = 63,
    SetRangeTextStyle = 64,
    DisplaySetting66 = 66,  // accepted, no effect
    DisplaySetting67 = 67,  // accepted, no effect
    RecalcLayout = 68,
    DeleteRows = 73,
    SetMargins = 74,
    EnableCommand = 75,
    SetPCenter = 77,
    SetWordWrap = 78,
    SetLandscape = 79,
    SetBordersWidth = 80,
    SetBordersColor = 81,
    SetRepaint = 82,
    SetWorkSpace = 83,
    SetAutoRefresh = 85,
    SetConnection = 97,
    FillFromSql = 98,
    CellWriter105 = 105,  // writes a cell as SetCellValue
    SetColumnType = 107,
    SetTextFont = 116,
    SetHeaderFooterFont = 117,
    SetHeaderFooterMargins = 118,
    SetPageBreak = 120,
    CellSetting128 = 128,  // accepted, no effect
    SetOption = 130,
    SetAutoPageBreaks = 141,
    GetPageBreaks = 142,
    SetHeaderPicture = 150,
    GetColIndex = 154,
    xbGetCellValue = 158,
    SetCellValueByName = 159,
    SetColumnTypeByName = 160,
    CopyBlock = 166,
    SetCellPicture = 172,
};

// Events, numbered apart from the members; each is a signal of the class.
enum class Event : int {
    AfterEdit = 11,          // afterEdit(row, column)
    KeyDown = 12,            // keyDown(keyCode)
    BeforeUserCommand = 18,  // beforeUserCommand(int& allow, command)
    CellChanged = 21,        // cellChanged(row, column)
    PagePrinting = 22,       // pagePrinting(page, firstRow, pageCount)
    PickerButton = 23,       // pickerButtonClicked(row, column, text)
    ValueChanged = 34,       // cellValueChanged(row, column, columnName, newValue)
};

// The grid's own user commands (member 75). Preview, print and PDF are never
// switched off.
enum UserCommand : int {
    CommandInsertRow = 3,
    CommandDeleteRow = 4,
    CommandPaste = 5,
    CommandTransfer = 6,  // "Transfer to" and Ctrl+S: save as a spreadsheet
};

// A layout template that cannot be loaded (missing, unreadable, not ours).
// Numbers: 53 missing file, 75 unreadable file, 321 not a layout document.
class LayoutError : public corvalt::Error {
public:
    using corvalt::Error::Error;
};

class TabulorGrid : public QWidget {
    Q_OBJECT

public:
    explicit TabulorGrid(QWidget* parent = nullptr);
    ~TabulorGrid() override;

    // The name the windows test the active control's type against.
    static constexpr const char* kTypeName = "TABULOR";
    // True when `w` is a grid or a widget inside one.
    static bool isTabulor(const QObject* w);

    // ---- late-bound access
    QVariant invoke(int dispId, QVariantList& args);
    QVariant invoke(const QString& name, QVariantList& args);
    // The number a member name stands for (0 when unknown), and the names of a number.
    static int memberNumber(const QString& name);
    static QStringList memberNames(int dispId);

    // ---- structure
    bool InsertRows(int row, int count);
    bool InsertCols(int col, int count);
    void DeleteRow(int row);
    void DeleteRows(int first, int last);
    void RemoveCol(int col);
    int GetRowCount() const { return sheet_.rowCount(); }
    int GetColCount() const { return sheet_.colCount(); }
    void SetColCount(int n);
    void Clear(int mode);

    // ---- cells
    QString GetCellValue(int row, int col) const;
    void SetCellValue(int row, int col, const QString& text);
    int GetColIndex(const QString& field) const { return sheet_.colByField(field); }
    QString xbGetCellValue(int row, const QString& field) const;
    void SetCellValueByName(int row, const QString& field, const QString& text);
    void SetCellKind(int scope, int row, int col, int kind);
    void SetCellList(int scope, int row, int col, const QString& items);
    void SetCellPicture(int row, int col, const QByteArray& bytes, int mode);
    void SetColumnType(int col, int type);
    void SetColumnTypeByName(const QString& field, int type);
    void CopyBlock(int r1, int c1, int r2, int c2, int destRow, int destCol);

    // ---- formats
    void SetBackColor(int scope, int row, int col, qint64 bgr);
    void SetLocked(int scope, int row, int col, bool locked);
    void SetCellAlignment(int scope, int axis, int row, int col, int code);
    void SetTextFont(int scope, int row, int col, const QFont& font);
    void SetRangeTextStyle(int r1, int c1, int r2, int c2, qint64 bgr, bool bold);
    void SetWordWrap(int r1, int c1, int r2, int c2, bool wrap);
    void SetBordersWidth(int r1, int c1, int r2, int c2, int side, int width);
    void SetBordersColor(int r1, int c1, int r2, int c2, int side, qint64 bgr);
    void SetCoveredCellsRowCol(int r1, int c1, int r2, int c2);

    // ---- sizes and visibility
    void SetRowHeight(int row, int height);
    int GetRowHeight(int row) const;
    void SetColWidth(int col, int width);
    int GetColWidth(int col) const;
    void HideRows(int first, int last, bool hide);
    void HideCols(int first, int last, bool hide);
    void SetFrozenRows(int rows, int cols);
    void AutoFitColumns(int r1, int c1, int r2, int c2);
    void AutoFitRows(int r1, int c1, int r2, int c2);

    // ---- page set-up, header and footer
    void SetLandscape(bool landscape);
    void SetMargins(double left, double top, double right, double bottom);
    void SetHeaderFooterMargins(double header, double footer);
    void SetPCenter(bool vertical, bool horizontal);
    // Pages wider than the paper print scaled down to its width (PageSetup).
    void SetFitToPageWidth(bool on);
    void SetHeaderFooterLines(int headerLines, int footerLines);
    void SetHeaderText(int line, int section, const QString& text, int size, bool bold);
    void SetFooterText(int line, int section, const QString& text, int size, bool bold);
    void SetHeaderFooterFont(int which, int line, int section, const QFont& font);
    void SetHeaderPicture(const QString& path, int mode);
    void SetPageBreak(int kind, int row, bool on);
    void SetAutoPageBreaks(bool on);
    // Lays the pages out; first rows of the row pages and first columns of the
    // column pages. False when the page has no room for the body.
    bool GetPageBreaks(std::vector<int>& rowStarts, std::vector<int>& colStarts) const;
    void SetOption(int option, int value, const QString& text);

    // ---- templates
    void LoadLayoutFile(const QString& path);       // throws LayoutError
    void LoadLayoutBytes(const QByteArray& bytes);  // throws LayoutError
    QByteArray SaveLayout() const;
    void SaveLayoutFile(const QString& path) const;  // throws LayoutError (75)

    // ---- preview, print, export
    // Opens the modal preview of the whole grid; returns when it is closed.
    void PrintPreview(int mode = 1, const QString& title = {});
    void EnableCommand(int item, bool on);
    bool commandEnabled(int item) const;
    bool WritePdf(const QString& path);
    bool WriteXlsx(const QString& path) const;
    bool WriteCsv(const QString& path) const;
    // How the list is exported: the regional number format, the list's title
    // (the one set, else the last preview's, else the first centred line of
    // the page header) and the CSV separator (none: the regional one).
    ExportOptions exportOptions() const;
    void setExportTitle(const QString& title) { exportTitle_ = title.trimmed(); }
    void setCsvSeparator(QChar separator) { csvSeparator_ = separator; }

    // ---- SQL fill
    void SetConnection(std::shared_ptr<GridQuerySource> source);
    bool FillFromSql(const QString& columnSpec, const QString& source, const QString& condition);
    QString lastError() const { return lastError_; }

    // ---- interactive grid
    void SetCurrentCell(int row, int col);
    int GetCurrentRow() const { return currentRow_; }
    int currentCol() const { return currentCol_; }

    // ---- drawing switches, host
    void SetBatchDraw(bool on);
    void SetRepaint(bool on);
    void SetAutoRefresh(bool on);
    void RecalcLayout();
    void SetWorkSpace(QObject* host) { host_ = host; }
    QObject* workSpace() const { return host_; }
    void xInitialize(QObject* host);
    void Move(int leftTwips, int topTwips, int widthTwips, int heightTwips);
    void SetFocus();
    // The control's own visibility flag, whether or not its window is shown.
    bool Visible() const { return parentWidget() ? isVisibleTo(parentWidget()) : isVisible(); }

    // ---- for the preview, the exports, the view and tests
    const Sheet& sheet() const { return sheet_; }
    const PageSetup& pageSetup() const { return setup_; }
    PageLayout layout() const;
    int optionValue(int option) const;
    GridView* view() const { return view_; }
    // Between SetBatchDraw(true) and (false); while SetRepaint(false) holds.
    bool batchDrawing() const { return batch_; }
    bool repaintSuspended() const { return !repaint_; }
    // Either of them: the grid is still being filled.
    bool Filling() const { return batchDrawing() || repaintSuspended(); }
    // Raises the page event for page `page` (from 0) of `layout`.
    void firePageEvent(const PageLayout& layout, int page);
    // A user's edit through the view: writes the cell and raises the events.
    void userEdit(int row, int col, const QString& text, bool byClick);
    // Runs one of the grid's own user commands after asking event 18.
    bool runUserCommand(int command);

signals:
    void afterEdit(int row, int col);
    void keyDown(int keyCode);
    void beforeUserCommand(int& allow, int command);
    void cellChanged(int row, int col);
    void pagePrinting(int page, int firstRow, int pageCount);
    void pickerButtonClicked(int row, int col, const QString& text);
    void cellValueChanged(int row, int col, const QString& columnName, const QString& newValue);
    // Emitted once the modal preview is on screen (hosts and tests use it).
    void previewOpened(corvalt::print::PreviewDialog* preview);

private:
    CellRange scopeRange(int scope, int row, int col, bool withHeadings) const;
    void changed();
    void applyFill(const ColumnSpec& spec, const QueryResult& result);
    void ensureRow(int row);

    Sheet sheet_;
    PageSetup setup_;
    GridView* view_ = nullptr;
    QPointer<QObject> host_;
    std::shared_ptr<GridQuerySource> connection_;
    QString lastError_;
    QString exportTitle_;
    QChar csvSeparator_;
    std::map<int, std::pair<int, QString>> options_;
    std::map<int, bool> commands_;
    int currentRow_ = -1;
    int currentCol_ = -1;
    bool batch_ = false;
    bool repaint_ = true;
    bool autoRefresh_ = true;
};

}  // namespace corvalt::print

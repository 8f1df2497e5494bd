// The selection window: the rows of a selection in a grid, a filter box above it
// (F2 applies it), Select on F9, Enter or a double click in the grid, and Config
// on Ctrl+F3, which stores the window size and the column widths into the
// selection's resParam row.
#pragma once

#include <QPointer>
#include <QTableWidget>

#include <functional>
#include <memory>
#include <vector>

#include "platform/value/Value.h"
#include "shell/wfForm.h"

class QFrame;
class cxSelectItem;

namespace fernholt {
class DBTextBox;
}
namespace stravon {
class DBRecordset;
}

// The grid of the pick windows: one column per visible field, captions and widths
// ("DisplayWidth", twips) from the fields, all rows of the recordset. Stands in for
// the data grid until the shell links it; the windows reach it only through these members.
class SelectGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit SelectGrid(QWidget* parent = nullptr);

    void setDBDataSource(const std::shared_ptr<stravon::DBRecordset>& rs);
    const std::shared_ptr<stravon::DBRecordset>& DBDataSource() const { return rs_; }
    // The field position shown in a column, and the column's width in twips.
    int idxField(int column) const { return columnFields_.at(size_t(column)); }
    int columnWidthTwips(int column) const;
    // The recordset moved to the grid's current row; false when there are no rows.
    bool MoveToCurrent();
    // True for a key press of Enter meant for the grid.
    bool isEnterInGrid(QObject* watched, QEvent* event) const;

signals:
    // Enter pressed in the grid, or a double click on a row.
    void RowChosen();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::shared_ptr<stravon::DBRecordset> rs_;
    std::vector<int> columnFields_;
};

class fxSelect : public wfForm {
    Q_OBJECT
public:
    explicit fxSelect(QWidget* parent = nullptr);
    ~fxSelect() override;

    bool Init(cxSelectItem* aSelItem);

    bool IsSelected = false;

    fernholt::DBTextBox* txtFiltru = nullptr;
    SelectGrid* dGrid = nullptr;
    QFrame* spGridBorder = nullptr;
    QFrame* spHeader = nullptr;

    // The question before the layout is stored (the program's message box by default);
    // returns the button code, 6 for Yes.
    static std::function<int(const QString& text, int flags)>& ConfirmSave();

    void RefreshGrid();
    void SaveConfig();
    void ChooseRow();

protected:
    void OnAction(wfAction* action) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    cxSelectItem* item_ = nullptr;
    QString baseSql_;
    bool loaded_ = false;
};

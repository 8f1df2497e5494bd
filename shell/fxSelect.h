// The selection window: the rows of a selection in a grid, a filter box above it
// (F2 applies it), Select on F9, Enter or a double click in the grid, and Config
// on Ctrl+F3, which stores the window size and the column widths into the
// selection's resParam row.
#pragma once

#include <QPointer>

#include <functional>
#include <memory>

#include "platform/value/Value.h"
#include "shell/ShellNames.h"
#include "shell/wfForm.h"

class QFrame;

namespace corvalt::shell {

class cxSelectItem;

}  // namespace corvalt::shell

namespace fernholt {
class DBTextBox;
}
namespace lattora {
class DBGrid;
}

namespace corvalt::shell {

// True for a key press of Enter meant for the grid or one of its parts.
bool isEnterInGrid(const lattora::DBGrid* grid, QObject* watched, QEvent* event);
// Puts the grid's recordset on the grid's current row; false when there is none.
bool moveToGridRow(lattora::DBGrid* grid);

class fxSelect : public wfForm {
    Q_OBJECT
public:
    explicit fxSelect(QWidget* parent = nullptr);
    ~fxSelect() override;

    bool Init(cxSelectItem* aSelItem);

    bool IsSelected = false;

    fernholt::DBTextBox* txtFiltru = nullptr;
    lattora::DBGrid* dGrid = nullptr;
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
    // Enter or a double click in the grid: chooses the row while Select is enabled.
    void chooseIfEnabled();

    cxSelectItem* item_ = nullptr;
    QString baseSql_;
    bool loaded_ = false;
};

}  // namespace corvalt::shell

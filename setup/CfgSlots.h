// What the increments window and the base-salary components window share: a
// window of 30 slot rows over one in-memory configuration table, opened in view
// mode, edited after "Modific", written by "Validez" in one transaction and put
// back by "Renunt"; the cell helpers that move a table cell into a row control
// and back; the write of the month's slot row with the reload of the slot tables.
#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include <vector>

#include "platform/value/Value.h"
#include "shell/wfForm.h"

class QCheckBox;
class QGridLayout;
class QLabel;

namespace fernholt {
class DBCheckBox;
class DBComboBox;
class DBTextBox;
}  // namespace fernholt
namespace corvalt::shell {
class ValueMatrix;
}

namespace corvalt::setup {

namespace CfgSlots {

constexpr int kSlots = 30;

// A cell as a flag: Null, Empty and 0 are off; a text counts by its number ("1").
bool IsOn(const corvalt::Value& v);
// A cell as a number; Null, Empty and a text that is no number are 0.
double Num(const corvalt::Value& v);
// The cell (row, col) of a configuration table, Empty outside its bounds.
corvalt::Value Cell(const ValueMatrix& table, int row, int col);

// The band list of an increment: code 3 only in a run without the host.
QString SpBandList(bool noHost);

// Loads "code-name;code-name" into the list: the entry is the shown text and the
// code its data. Pieces without "-" are skipped.
void SetListItems(QWidget* list, const QString& items);
// The codes of the list in order.
std::vector<int> ListCodes(const QWidget* list);

// A cell into a row control: a check box is ticked for a cell that is on, a text
// box shows the text, a list selects the item of the code (none when it has no
// such item). The cell is kept with the control, so that a control the clerk did
// not change gives back the stored cell unchanged.
void SetCell(QWidget* control, const corvalt::Value& v);
// The control's value as a cell: 0 or 1 (small integers) for a check box, the
// text of a text box, the selected code of a list (the stored cell while nothing
// is selected).
corvalt::Value GetCell(const QWidget* control);
// The control's value as a number (flags 0 or 1, list codes).
int Code(const QWidget* control);

// Reloads GCf_SBz and GCf_Sp, with the band tables of their slots, from the
// month's stored row (base-salary components first, as the configuration load
// does). Errors raise.
void ReloadSlotTables();

}  // namespace CfgSlots

// The window skeleton of the slot configuration windows. A window builds its
// rows with the add... helpers, then calls Load. View mode offers "Ajutor" F1,
// "Modific" F6 (in a month that is not archived; enabled with the write right)
// and "Iesire" F10; edit mode "Ajutor" F1, "Validez" F9 and "Renunt" F10.
class frmCfgSlots : public wfForm {
    Q_OBJECT
public:
    enum ColorMode { ViewColor = 0, EditColor = 2 };

    int colorMode() const { return colorMode_; }
    bool editing() const { return editing_; }
    // While false the change and click rules of the rows do nothing.
    bool loaded() const { return loaded_; }
    // Element n of a row control array ("DBck_Proc", 3: the control "DBck_Proc(3)"), or null.
    QWidget* control(const QString& array, int n) const;

protected:
    // `designCaption` is followed by " - " and the unit's name; the focus holder
    // sits `holderTwips` right of the window's width.
    frmCfgSlots(const QString& name, const QString& designCaption, int holderTwips, QWidget* parent);

    // The write right on the menu item (mask 4) in a month that is not archived.
    virtual bool canWrite() const;
    // Table to controls, controls to table, which controls can be edited.
    virtual void ShowRows() = 0;
    virtual void AccessRows(bool editing) = 0;
    // The three actions.
    virtual void OnModific() = 0;
    virtual void OnValidez() = 0;
    virtual void OnRenunt() = 0;

    // The loaded flag off, ShowRows, the flag on, the view set; the load steps of the skeleton.
    void Load(const QString& loadedText);

    // Row controls, in the row's grid line (row n is slot n) and column.
    QLabel* addRowLabel(int n, const QString& caption, QWidget* buddy);
    // The row controls (check box, text box, combo box), returned as widgets of the row.
    QWidget* addCheck(const QString& array, int n, int column, bool highlight = true);
    QWidget* addText(const QString& array, int n, int column, int maxLength);
    QWidget* addList(const QString& array, int n, int column, const QString& items, bool highlight);
    QLabel* addHeader(const QString& name, const QString& caption, int column);

    void setColorMode(int mode) { colorMode_ = mode; }
    // The window and every row control in the colour of the mode.
    void RefreshColors();
    void setLoaded(bool on) { loaded_ = on; }
    // The published action set: the view set or the edit set.
    void ViewSet();
    void EditSet();
    // The focus holder beyond the right edge.
    QCheckBox* ForFocus() const { return ck_ForFocus; }
    void setEditing(bool on) { editing_ = on; }

    // The lower-case names of the columns of the month's employee extension table.
    QSet<QString> ExtensionColumns() const;
    // One UPDATE of the extension table for every employee of the month, setting
    // the given columns of the slot to 0; only the columns the table has. Empty
    // when it has none of them.
    static QString ClearExtension(const QSet<QString>& columns, const QStringList& stems, int slot);
    // Runs the statements in one transaction, the month held; false after a rollback,
    // with "<number> - <description>" in `error`, or refused (another work holds the
    // month, or it was closed meanwhile: the clerk has been told) with `error` empty. On success reloads the month's base-salary
    // components and increments (their band tables included) from the stored row.
    bool WriteSlots(const QStringList& statements, QString* error);

    void Actions_OnExecute(wfAction* action) override;
    void OnAfterLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    QGridLayout* grid_;
    QLabel* lb_LunAn;

private:
    void placeHolder();
    QWidget* own(QWidget* w, const QString& array, int n, int column, int focusKind);

    QCheckBox* ck_ForFocus;
    std::vector<QWidget*> rowControls_;
    int holderTwips_;
    int colorMode_ = ViewColor;
    bool loaded_ = false;
    bool editing_ = false;
};

}  // namespace corvalt::setup

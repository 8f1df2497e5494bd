// What the list windows of this folder share beyond the window skeleton: the end
// of their load, the log line of their closing, the signature footer of their
// list grid's pages, the controls of their tables made by kind, the look-up of a
// control by name and the highlight of a focused switch.
#pragma once

#include <QHash>
#include <QString>

#include <span>

#include "platform/value/Error.h"
#include "shell/WindowControls.h"
#include "shell/wfForm.h"

class QGridLayout;
class QGroupBox;
class QLabel;

namespace corvalt::print {
class TabulorGrid;
}

namespace corvalt::lists {

// The kinds of control a list window's table names: a Code is a text box for a
// short code, narrower than a Text; a Month a month-and-year box (MM.yyyy).
enum class ListControl { Label, Check, Option, Combo, Text, Code, Date, Month, Button };

// A control of a window's table, named and captioned, sized for one line of the
// window's font: a check box without a caption takes only its box.
QWidget* NewListControl(ListControl kind, QWidget* parent, const QString& name, const QString& caption);

// The list grid xSgr_Lst1 a list window's lists draw into and the label img on
// which they measure their texts, both made on the window and never shown.
struct ListSurfaces {
    corvalt::print::TabulorGrid* grid = nullptr;
    QLabel* label = nullptr;
};
ListSurfaces NewListSurfaces(QWidget* window);

// A frame of a window's table, and one control in it by row and column ("" for
// the window's own rows below the frames).
struct ListFrameDef {
    const char* name;
    const char* caption;
};
struct ListControlDef {
    const char* frame;
    int row;
    int col;
    ListControl kind;
    const char* name;
    const char* caption;
};

// The list choice every list window's table begins with: the type, the sub-type and
// the month at the right of the frame.
inline constexpr ListControlDef kListChoiceControls[] = {
    {"fr_TipLista", 0, 0, ListControl::Combo, "DBcb_TipLista(0)", ""},
    {"fr_TipLista", 0, 1, ListControl::Combo, "DBcb_TipLista(1)", ""},
    {"fr_TipLista", 0, 2, ListControl::Label, "lb_LunAn", ""},
};

// The frames of a table with the grid of each; "" the window's own grid, there only
// when the table has controls outside the frames, for the caller to place in the
// window's layout.
struct ListTable {
    QHash<QString, QGroupBox*> frames;
    QHash<QString, QGridLayout*> grids;
};

// More controls of a window's table, placed in the frames `table` holds: a window
// whose filter frame (FilterFrame) stands between its controls makes those before it
// with buildTable, then the frame, then these.
void AddListControls(QWidget* window, ListTable& table, std::span<const ListControlDef> controls);

class ListFormBase : public wfForm {
    Q_OBJECT
public:
    using wfForm::wfForm;

protected:
    // Makes the frames and their controls; the caller lays the frames out (and the
    // window's own grid, when the table has one).
    ListTable buildTable(std::span<const ListFrameDef> frames, std::span<const ListControlDef> controls);
    // For a focus event of one of this window's widgets: that widget, and in
    // `within` whether the focus stays in the window (not to a picker, a box or a
    // popup); null for any other event.
    QWidget* ownFocusEvent(QObject* watched, QEvent* event, bool* within) const;
    // The window's control of that name; a missing one raises 730.
    template <class T>
    T* child(const QString& name) const {
        T* c = findChild<T*>(name);
        if (!c)
            throw corvalt::Error(WindowControls::kNoControl, objectName(), QStringLiteral("Control not found: ") + name);
        return c;
    }
    // A focused switch shows the highlight colour behind it, and the window's again
    // when it leaves.
    void paintFocus(QWidget* inner, bool focused) const;

    // Logs the load with the opening action and finishes it with the status text (the
    // opener shows the window and brings it forward; it tells the host after the load).
    void completeLoad(const QString& loadedText = QString());
    // The footer of the page that starts at firstRow: the signatures on the pages
    // LsPageRows names, in the window's list font; empty on every other page.
    void pageFooter(corvalt::print::TabulorGrid* grid, int firstRow);
    // Logs "Form close. [<action>]<window>" once the window accepts to close.
    void closeEvent(QCloseEvent* event) override;
};

}  // namespace corvalt::lists

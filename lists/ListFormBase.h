// What the list windows of this folder share beyond the window skeleton: the end
// of their load, the log line of their closing, the signature footer of their
// list grid's pages, the controls of their tables made from line rows by the
// shell's builder (and the frames most tables have), the filters' type combos
// filled, their action bar and the F7 picker's action on it, the look-up of a
// control by name and the highlight of a focused switch.
#pragma once

#include <QHash>
#include <QString>

#include <cstdint>
#include <span>

#include "lists/ListLook.h"
#include "platform/value/Error.h"
#include "shell/ControlRows.h"
#include "shell/WindowControls.h"
#include "shell/wfForm.h"

class QGridLayout;
class QGroupBox;
class QLabel;

namespace corvalt::print {
class TabulorGrid;
}

namespace corvalt::lists {

// The list grid xSgr_Lst1 a list window's lists draw into and the label img on
// which they measure their texts, both made on the window and never shown.
struct ListSurfaces {
    corvalt::print::TabulorGrid* grid = nullptr;
    QLabel* label = nullptr;
};
ListSurfaces NewListSurfaces(QWidget* window);

// A frame of a window's table. Its controls are line rows (shell/ControlRows.h): each
// names its frame as its group ("" for the window's own rows below the frames) and
// its row and column in the frame's grid.
struct ListFrameDef {
    const char* name;
    const char* caption;
};

// The frames of a list window's table as most have them, in their order: the list
// choice, the filters, the order, the detail levels, the page breaks with their
// signatures and the font.
inline constexpr ListFrameDef kListFrames[] = {
    {"fr_TipLista", " &Selectie tip lista "},
    {"fr_Filt", " &Conditii de filtrare "},
    {"fr_Ord", " &Ordonare dupa "},
    {"fr_Niv", " &Nivel de detaliere "},
    {"fr_SaltSemn", " Salt la pagina &noua si semnaturi dupa "},
    {"fr_Font", " Configurare fonturi "},
};

// The list choice every list window's table begins with: the type, the sub-type and
// the month at the right of the frame.
inline constexpr shell::LineRow kListChoiceControls[] = {
    {{{.name = "DBcb_TipLista(0)", .kind = shell::ControlKind::Combo, .group = "fr_TipLista"}, 0, 0}},
    {{{.name = "DBcb_TipLista(1)", .kind = shell::ControlKind::Combo, .group = "fr_TipLista"}, 0, 1}},
    {{{.name = "lb_LunAn", .kind = shell::ControlKind::Label, .group = "fr_TipLista"}, 0, 2}},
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
void AddListControls(QWidget* window, ListTable& table, std::span<const shell::LineRow> controls,
                     const ListLook& look = {});

// An action of a list window's bar: its name, its function key's code, its caption
// and whether it is shown.
struct ListBarAction {
    QString name;
    int32_t key;
    QString caption;
    bool visible = true;
};

class ListFormBase : public wfForm {
    Q_OBJECT
public:
    using wfForm::wfForm;

protected:
    // Makes the frames and their controls; the caller lays the frames out (and the
    // window's own grid, when the table has one).
    ListTable buildTable(std::span<const ListFrameDef> frames, std::span<const shell::LineRow> controls,
                         const ListLook& look = {});
    // Puts `bar` in force: the window's actions become these, in this order, without
    // their events while they change, and the bar is shown.
    void setActionBar(std::span<const ListBarAction> bar);
    // The picker a code box offers on F7 (FilterFrame::onPickerOffer): the action
    // `name` takes the picker's caption (an empty one keeps the caption it has) and
    // is shown or hidden, on the bar in force and in `kept`, a bar that is not in
    // force now and is put in force again later.
    void offerPicker(const QString& caption, bool visible, std::span<ListBarAction> kept = {},
                     const QString& name = QStringLiteral("actRezumat"));
    // The filters' type combos, neither chosen: the employee's three kinds, the
    // unit's contract types (none when the unit names none).
    void fillEmployeeTypes(const QString& combo);
    void fillContractTypes(const QString& combo);
    // The window closes from its bar (F10): the bar's events stay held while it
    // closes, and come back when it refuses to.
    void closeFromBar();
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

/*
 * Gives list windows their common parts: a table of framed controls built from row definitions, an
 * action bar, filled type combos, focus colouring, page footers, and log lines for load and close.
 * Frames are made first and controls then find their frame and grid by group name in the
 * ListTable, which later calls can extend. The action bar is shared through Actions(), so changes
 * to it are made with its events held.
 */
#include "lists/ListFormBase.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include "controls/bound/DBComboBox.h"

#include "platform/print/TabulorGrid.h"
#include "shell/Globals.h"
#include "shell/frmC_Tabulor.h"
#include "shell/modApp.h"
#include "shell/modLsUtils.h"
#include "shell/wfActions.h"


namespace corvalt::lists {

// Both widgets are children of the window, which deletes them; the pointers returned are good only
// as long as it lives.
ListSurfaces NewListSurfaces(QWidget* window) {
    ListSurfaces s;
    s.grid = new corvalt::print::TabulorGrid(window);
    s.grid->setObjectName(QStringLiteral("xSgr_Lst1"));
    // Hidden explicitly, since Qt would otherwise show a child together with its window.
    s.grid->setVisible(false);
    s.label = new QLabel(window);
    s.label->setObjectName(QStringLiteral("img"));
    s.label->setVisible(false);
    return s;
}

// The frames must be in the table before the controls are added, or each control would land on the
// window itself. Each grid is made on its box, which owns it.
ListTable ListFormBase::buildTable(std::span<const ListFrameDef> frames, std::span<const shell::LineRow> controls,
                                   const ListLook& look) {
    ListTable t;
    for (const ListFrameDef& f : frames) {
        auto* box = new QGroupBox(QLatin1String(f.caption), this);
        box->setObjectName(QLatin1String(f.name));
        t.frames.insert(QLatin1String(f.name), box);
        t.grids.insert(QLatin1String(f.name), new QGridLayout(box));
    }
    AddListControls(this, t, controls, look);
    return t;
}

void AddListControls(QWidget* window, ListTable& table, std::span<const shell::LineRow> controls,
                     const ListLook& look) {
    shell::ControlRowBuilder builder(window);
    builder.build(
        controls,
        [&](const shell::LineRow& c) -> QWidget* {
            // A group that names no frame, "" among them, puts the control directly on the window.
            QWidget* frame = table.frames.value(QLatin1String(c.group), nullptr);
            return frame ? frame : window;
        },
        [&](const shell::LineRow& c, QWidget* w) {
            shell::FitToLine(c, w, look);
            // Taken by reference, so that a grid made below is stored in the table and the next
            // control of the same group finds it, also in a later call.
            QGridLayout*& grid = table.grids[QLatin1String(c.group)];
            // The window's own rows: a grid the caller places in the window's layout, which
            // then owns it; made only when some control stands there.
            if (!grid) grid = new QGridLayout;
            shell::PlaceOnGrid(grid, c, w);
        });
}

// The bar's events are on when this returns, even if they were held before, as after closeFromBar.
void ListFormBase::setActionBar(std::span<const ListBarAction> bar) {
    wfActions* a = Actions();
    a->DisableEvents = true;
    a->Clear();
    for (const ListBarAction& d : bar) a->Append(d.name, d.key, d.caption, false, true, d.visible);
    a->DisableEvents = false;
    a->show();
}

void ListFormBase::offerPicker(const QString& caption, bool visible, std::span<ListBarAction> kept,
                               const QString& name) {
    // The kept bar is updated first, through the span into the caller's own entries, so it is
    // right even when the bar in force lacks the action and the method returns early.
    for (ListBarAction& d : kept) {
        if (d.name != name) continue;
        if (!caption.isEmpty()) d.caption = caption;
        d.visible = visible;
    }
    if (!Actions()->Contains(name)) return;
    auto action = Actions()->Item(name);
    if (!caption.isEmpty()) action->setCaption(caption);
    action->setVisible(visible);
}

void ListFormBase::fillEmployeeTypes(const QString& combo) {
    auto* c = child<fernholt::DBComboBox>(combo);
    c->setListItems(QStringLiteral("0-de baza (FF1);1-secundar (FF2);2-sec. cumul (FF2)"));
    // No item has the code -1 (they are 0, 1 and 2), so nothing is chosen.
    c->setID(corvalt::Value(int32_t(-1)));
}

void ListFormBase::fillContractTypes(const QString& combo) {
    auto* c = child<fernholt::DBComboBox>(combo);
    // A "-" marks a list of "code-caption" items, as in fillEmployeeTypes; a text without one is
    // not used as a list.
    if (GCf_TipContr.contains(QLatin1Char('-')))
        c->setListItems(GCf_TipContr);
    else
        c->Clear();
    c->setID(corvalt::Value(int32_t(-1)));
}

void ListFormBase::closeFromBar() {
    Actions()->DisableEvents = true;
    // After a successful close the events stay held until a later setActionBar turns them on.
    if (!close()) Actions()->DisableEvents = false;
}

QWidget* ListFormBase::ownFocusEvent(QObject* watched, QEvent* event, bool* within) const {
    if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut) return nullptr;
    auto* w = qobject_cast<QWidget*>(watched);
    // A dialog opened from this window is a window of its own, so its widgets are passed over.
    if (!w || w->window() != this) return nullptr;
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    *within = reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
    // `within` is written only on this path; when null is returned it keeps its old value.
    return w;
}

void ListFormBase::paintFocus(QWidget* inner, bool focused) const {
    const QColor c = palette().color(focused ? QPalette::Highlight : QPalette::Window);
    QPalette p = inner->palette();
    // Both roles are set because some widgets paint their background from Window and others from
    // Base; the automatic fill makes a plain widget paint one at all.
    p.setColor(QPalette::Window, c);
    p.setColor(QPalette::Base, c);
    inner->setPalette(p);
    inner->setAutoFillBackground(true);
}

void ListFormBase::completeLoad(const QString& loadedText) {
    // Not shown nor made active here: the load runs before the opener owns and places
    // the window, which it then shows and activates; the host hears of it after the load.
    Host().logDebug(QStringLiteral("Form load. [") + modApp::OpeningAction() + QStringLiteral("]") + objectName());
    FinishLoad(loadedText);
}

void ListFormBase::pageFooter(corvalt::print::TabulorGrid* grid, int firstRow) {
    const QFont font = modLsUtils::GetListFont(this);
    // Pages without signatures are cleared explicitly, so a footer set for an earlier page does
    // not stay on the grid.
    if (frmC_Tabulor::PageHasFooter(LsPageRows, firstRow))
        modLsUtils::SetListFooter(grid, font);
    else
        modLsUtils::ClearListFooter(grid, font);
}

void ListFormBase::closeEvent(QCloseEvent* event) {
    // The base class runs first because it may refuse the close, and a refused one must not be
    // logged.
    wfForm::closeEvent(event);
    if (event->isAccepted())
        Host().logDebug(QStringLiteral("Form close. [") + aId() + QStringLiteral("]") + objectName());
}

}  // namespace corvalt::lists

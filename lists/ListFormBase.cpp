#include "lists/ListFormBase.h"

#include <QCloseEvent>
#include <QDateEdit>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include "controls/text/TextDate.h"
#include "controls/text/TextNrFormat.h"
#include "setup/CfgControls.h"

#include "platform/print/TabulorGrid.h"
#include "shell/Globals.h"
#include "shell/frmC_Tabulor.h"
#include "shell/modApp.h"
#include "shell/modLsUtils.h"
#include "shell/wfActions.h"


namespace corvalt::lists {

ListSurfaces NewListSurfaces(QWidget* window) {
    ListSurfaces s;
    s.grid = new corvalt::print::TabulorGrid(window);
    s.grid->setObjectName(QStringLiteral("xSgr_Lst1"));
    s.grid->setVisible(false);
    s.label = new QLabel(window);
    s.label->setObjectName(QStringLiteral("img"));
    s.label->setVisible(false);
    return s;
}

QWidget* NewListControl(ListControl kind, QWidget* parent, const QString& name, const QString& caption,
                        const ListLook& look, const ListInput& input) {
    namespace cc = setup::controls;
    const QFontMetrics fm(parent->font());
    const int line = std::max(22, fm.height() + 8);
    const int digit = fm.horizontalAdvance(QLatin1Char('0'));
    // The room of a caption that stands beside its box.
    const int beside = caption.isEmpty() ? 0 : fm.horizontalAdvance(caption) + 8;
    QWidget* w = nullptr;
    switch (kind) {
        case ListControl::Label:
            w = new QLabel(caption, parent);
            break;
        case ListControl::Check:
            w = cc::NewCheck(parent, name, caption);
            w->setMinimumSize(caption.isEmpty() ? 22 : fm.horizontalAdvance(caption) + 30, line);
            if (caption.isEmpty()) w->setFixedWidth(22);
            break;
        case ListControl::Option:
            w = new QRadioButton(caption, parent);
            break;
        case ListControl::Combo: {
            auto* combo = cc::NewCombo(parent, name);
            if (!caption.isEmpty()) combo->setCaption(caption);
            combo->setMinimumSize(digit * look.comboDigits + beside, line);
            w = combo;
            break;
        }
        case ListControl::Text:
        case ListControl::Code: {
            auto* box = cc::NewText(parent, name, input.digitsOnly, input.maxLength);
            if (!caption.isEmpty()) box->setCaption(caption);
            const int digits = kind == ListControl::Text ? look.textDigits : look.codeDigits;
            box->setMinimumSize(digit * digits + beside, line);
            w = box;
            break;
        }
        case ListControl::Number:
            w = cc::NewNumber(parent, name, input.decimals, input.maxLength);
            w->setMinimumSize(digit * look.codeDigits, line);
            break;
        case ListControl::Date:
            w = new zenthor::TextDate(parent);
            w->setMinimumSize(digit * 12, line);
            break;
        case ListControl::Month: {
            auto* m = new QDateEdit(parent);
            m->setDisplayFormat(QStringLiteral("MM.yyyy"));
            w = m;
            break;
        }
        case ListControl::Button:
            w = new QPushButton(caption, parent);
            break;
    }
    w->setObjectName(name);
    return w;
}

ListTable ListFormBase::buildTable(std::span<const ListFrameDef> frames, std::span<const ListControlDef> controls,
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

void AddListControls(QWidget* window, ListTable& table, std::span<const ListControlDef> controls,
                     const ListLook& look) {
    for (const ListControlDef& c : controls) {
        QWidget* parent = table.frames.value(QLatin1String(c.frame), nullptr);
        QWidget* w = NewListControl(c.kind, parent ? parent : window, QLatin1String(c.name), QLatin1String(c.caption),
                                    look, c.input);
        QGridLayout*& grid = table.grids[QLatin1String(c.frame)];
        // The window's own rows: a grid the caller places in the window's layout, which
        // then owns it; made only when some control stands there.
        if (!grid) grid = new QGridLayout;
        grid->addWidget(w, c.row, c.col);
    }
}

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
    c->setID(corvalt::Value(int32_t(-1)));
}

void ListFormBase::fillContractTypes(const QString& combo) {
    auto* c = child<fernholt::DBComboBox>(combo);
    if (GCf_TipContr.contains(QLatin1Char('-')))
        c->setListItems(GCf_TipContr);
    else
        c->Clear();
    c->setID(corvalt::Value(int32_t(-1)));
}

void ListFormBase::closeFromBar() {
    Actions()->DisableEvents = true;
    if (!close()) Actions()->DisableEvents = false;
}

QWidget* ListFormBase::ownFocusEvent(QObject* watched, QEvent* event, bool* within) const {
    if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut) return nullptr;
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || w->window() != this) return nullptr;
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    *within = reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
    return w;
}

void ListFormBase::paintFocus(QWidget* inner, bool focused) const {
    const QColor c = palette().color(focused ? QPalette::Highlight : QPalette::Window);
    QPalette p = inner->palette();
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
    if (frmC_Tabulor::PageHasFooter(LsPageRows, firstRow))
        modLsUtils::SetListFooter(grid, font);
    else
        modLsUtils::ClearListFooter(grid, font);
}

void ListFormBase::closeEvent(QCloseEvent* event) {
    wfForm::closeEvent(event);
    if (event->isAccepted())
        Host().logDebug(QStringLiteral("Form close. [") + aId() + QStringLiteral("]") + objectName());
}

}  // namespace corvalt::lists

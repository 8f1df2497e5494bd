#include "paysums/RealSFPanels.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "controls/grid/DBGrid.h"
#include "paysums/RealSFNumberBox.h"
#include "platform/value/Value.h"
#include "platform/widgets/Twips.h"
#include "shell/Globals.h"
#include "shell/modGenerals.h"

namespace corvalt::paysums {

using corvalt::Value;
using realsf::ViewItem;

namespace {

const QString kTipAnga = QStringLiteral("0-de baza (FF1);1-secundar (FF2);2-sec. cumul (FF2)");

void fillCombo(QComboBox* c, const QString& list) {
    c->clear();
    for (const QString& it : list.split(QLatin1Char(';'), Qt::SkipEmptyParts)) c->addItem(it);
}

}  // namespace

void realsf::SetComboCode(QComboBox* c, const Value& code) {
    const int want = code.isNull() || code.isEmpty() ? 0 : code.toInt32();
    for (int i = 0; i < c->count(); ++i)
        if (int(modGenerals::Val(c->itemText(i))) == want) {
            c->setCurrentIndex(i);
            return;
        }
    c->setCurrentIndex(-1);
}

QWidget* RealSFPanels::Box(const QString& name) const {
    return f_.boxes.value(name);
}

// The frames of the views, built once at load from the unit's switches: the header,
// then the panels that share one place under it (the timesheet, the sick leave, the
// other sums and the advances, centred), and the four salary-data frames in two
// columns (conditions and exemptions on the left, base salary and bonuses on the right).
void RealSFPanels::build() {
    auto* area = window_.findChild<QVBoxLayout*>(QStringLiteral("detailArea"));
    auto frame = [&](const char* name, const char* caption, QWidget* parent) {
        auto* f = new QGroupBox(QLatin1String(caption), parent);
        f->setObjectName(QLatin1String(name));
        new QGridLayout(f);
        return f;
    };
    f_.fr_DaSalAng = frame("fr_DaSalAng", " &Angajat  ", &window_);
    f_.fr_DaSalAng->hide();
    area->addWidget(f_.fr_DaSalAng);
    {
        auto* g = static_cast<QGridLayout*>(f_.fr_DaSalAng->layout());
        auto add = [&](int row, int col, const char* caption, QWidget* w, const char* name) {
            w->setObjectName(QLatin1String(name));
            f_.boxes.insert(QLatin1String(name), w);
            if (*caption) g->addWidget(new QLabel(QLatin1String(caption), f_.fr_DaSalAng), row, col * 2);
            g->addWidget(w, row, col * 2 + 1);
        };
        auto* marca = new QLineEdit(f_.fr_DaSalAng);
        auto* nume = new QLineEdit(f_.fr_DaSalAng);
        marca->setReadOnly(true);
        nume->setReadOnly(true);
        add(0, 0, "", marca, "DBtx_Marca");
        add(0, 1, "", nume, "DBtx_NuPre");
        f_.DBcb_TipAnga = new QComboBox(f_.fr_DaSalAng);
        f_.DBcb_TipContr = new QComboBox(f_.fr_DaSalAng);
        f_.DBcb_Retea = new QComboBox(f_.fr_DaSalAng);
        add(1, 0, "Tip angajat :", f_.DBcb_TipAnga, "DBcb_TipAnga");
        add(1, 1, "Tip contract :", f_.DBcb_TipContr, "DBcb_TipContr");
        add(2, 0, "Retea plan :", f_.DBcb_Retea, "DBcb_Retea");
        // The work place and function are not kept per activity: never editable.
        auto* locM = new QComboBox(f_.fr_DaSalAng);
        auto* func = new QComboBox(f_.fr_DaSalAng);
        auto* salBz = new QLineEdit(f_.fr_DaSalAng);
        salBz->setReadOnly(true);
        add(2, 1, "", locM, "DBcb_LocM");
        add(3, 0, "", func, "DBcb_Func");
        add(3, 1, "", salBz, "DBtx_SalBz");
        for (QWidget* w : {static_cast<QWidget*>(f_.DBcb_TipAnga), static_cast<QWidget*>(f_.DBcb_TipContr),
                           static_cast<QWidget*>(f_.DBcb_Retea)})
            f_.editable.insert(w->objectName(), true);
        for (QWidget* w : {static_cast<QWidget*>(f_.DBcb_TipAnga), static_cast<QWidget*>(f_.DBcb_TipContr),
                           static_cast<QWidget*>(f_.DBcb_Retea), static_cast<QWidget*>(locM), static_cast<QWidget*>(func)})
            w->setEnabled(false);
    }
    f_.fr_Pontaj = frame("fr_Pontaj", " Pontaj ", &window_);
    f_.fr_FoiB = frame("fr_FoiB", " Foi de boala ", &window_);
    f_.fr_Diverse = frame("fr_Diverse", " Diverse alte sume ", &window_);
    f_.fr_AvaPrem = frame("fr_AvaPrem", " Avansuri si premii ", &window_);
    for (QGroupBox* f : {f_.fr_Pontaj, f_.fr_FoiB, f_.fr_Diverse, f_.fr_AvaPrem}) {
        f->hide();
        area->addWidget(f, 0, Qt::AlignHCenter);
    }
    f_.fr_Alte = frame("fr_Alte", " &Conditii", &window_);
    f_.fr_Scut = frame("fr_Scut", " &Reduceri si scutiri ", &window_);
    f_.fr_SalBaza = frame("fr_SalBaza", " &Indemnizatii incluse in salar de baza ", &window_);
    f_.fr_Spor = frame("fr_Spor", " &Sporuri ", &window_);
    {
        auto* salary = new QHBoxLayout();
        salary->setObjectName(QStringLiteral("salaryColumns"));
        auto* left = new QVBoxLayout();
        auto* right = new QVBoxLayout();
        left->addWidget(f_.fr_Alte);
        left->addWidget(f_.fr_Scut);
        left->addStretch();
        right->addWidget(f_.fr_SalBaza);
        right->addWidget(f_.fr_Spor);
        right->addStretch();
        salary->addLayout(left);
        salary->addLayout(right);
        area->addLayout(salary);
        for (QGroupBox* f : {f_.fr_Alte, f_.fr_Scut, f_.fr_SalBaza, f_.fr_Spor}) f->hide();
    }
    // In the load's order: the timesheet, the sick leave, the other sums, the advances,
    // the salary data.
    LayoutPontaj();
    LayoutFoiB();
    LayoutDiverse();
    LayoutAvaPrem();
    LayoutConditii();

    // The tab order of each view follows the header's work-place combo, in the order
    // of its panel's arrangement.
    auto chain = [&](const QStringList& names) {
        QWidget* prev = Box(QStringLiteral("DBcb_LocM"));
        for (const QString& n : names)
            if (QWidget* w = Box(n)) {
                QWidget::setTabOrder(prev, w);
                prev = w;
            }
    };
    chain(realsf::TabOrder({{QStringLiteral("fr_Pontaj"), QString(), realsf::PontLayout(), true}}));
    chain(realsf::TabOrder(realsf::DiveLayout()));
    chain(realsf::TabOrder(realsf::AvaPremLayout()));
    chain(realsf::TabOrder(realsf::ConditiiLayout()));
}

namespace {

realsf::NumberBox* numberBox(QWidget* parent, const QString& name) {
    auto* n = new realsf::NumberBox(parent);
    n->setDisplay(realsf::FormatOf(name));
    return n;
}

}  // namespace

// One control of a panel: a caption ("lb:" and its text), a check box, a grid, or a
// text box that the view fills; registered by name with whether modifying opens it.
QWidget* RealSFPanels::panelControl(QGroupBox* f, const QString& name, const QString& view) {
    if (name.startsWith(QLatin1String("lb:"))) return new QLabel(name.mid(3), f);
    const std::vector<ViewItem> items = view.isEmpty() ? std::vector<ViewItem>() : realsf::ItemsOf(view);
    const auto it = std::find_if(items.begin(), items.end(), [&](const ViewItem& v) { return v.box == name; });
    const bool open = it != items.end() && !it->readOnly;
    QWidget* w;
    if (name.startsWith(QLatin1String("DBck_"))) {
        w = new QCheckBox(f);
        w->setEnabled(false);
    } else if (name.startsWith(QLatin1String("DBgr_"))) {
        auto* g = new lattora::DBGrid(f);
        g->setDirectEdit(false);
        w = g;
    } else {
        // The group and daily hours are the boxes that follow the employees' list.
        QLineEdit* e = name == QLatin1String("DBtx_Grupa")   ? grupa_
                       : name == QLatin1String("DBtx_OreZi") ? oreZi_
                                                             : numberBox(f, name);
        e->setParent(f);
        e->setReadOnly(true);
        e->show();
        w = e;
    }
    w->setObjectName(name);
    w->installEventFilter(&window_);
    f_.boxes.insert(name, w);
    f_.editable.insert(name, open);
    return w;
}

// The column of a control in the frames laid out as a table: the employee's and the
// employer's exemptions, the components' percentage, caption and amount, the bonuses'
// percentage, caption, fixed sum and amount.
namespace {
int tableColumn(const QString& frame, const QString& control, int position) {
    if (frame == QLatin1String("fr_Scut"))
        return control.endsWith(QLatin1Char('U')) || control == QLatin1String("lb:Angajator") ? 2 : 1;
    if (frame == QLatin1String("fr_SalBaza")) {
        if (control.startsWith(QLatin1String("DBtx_PrSbz"))) return 1;
        return control.startsWith(QLatin1String("lb:")) ? 2 : 3;
    }
    if (frame == QLatin1String("fr_Spor")) {
        if (control.startsWith(QLatin1String("DBtx_PrSp"))) return 1;
        if (control.startsWith(QLatin1String("lb:"))) return 2;
        return control.startsWith(QLatin1String("DBtx_SfSp")) ? 3 : 4;
    }
    return position + 1;
}
}  // namespace

// Places a frame's items: `style` 0 the timesheet (an item on one line, the right
// column right-aligned), 1 two columns of caption and boxes (an item of its own
// spanning both), 2 a table (each control in the column of its kind).
void RealSFPanels::placeItems(QGroupBox* f, const std::vector<realsf::PanelItem>& items, int style,
                             const QString& view) {
    auto* g = static_cast<QGridLayout*>(f->layout());
    const int boxHeight = QLineEdit().sizeHint().height();
    for (const realsf::PanelItem& pi : items) {
        if (pi.controls.isEmpty()) {  // a hidden row keeps its room
            g->addItem(new QSpacerItem(0, boxHeight, QSizePolicy::Minimum, QSizePolicy::Fixed), pi.row, 0);
            continue;
        }
        if (style == 0) {
            auto* line = new QHBoxLayout();
            if (!pi.caption.isEmpty()) line->addWidget(new QLabel(pi.caption, f));
            for (const QString& c : pi.controls) line->addWidget(panelControl(f, c, view));
            if (pi.column == 1) line->insertStretch(0);
            else line->addStretch();
            if (pi.column == -1) g->addLayout(line, pi.row, 0, 1, 2);
            else g->addLayout(line, pi.row, pi.column);
            continue;
        }
        if (style == 2) {
            if (!pi.caption.isEmpty()) g->addWidget(new QLabel(pi.caption, f), pi.row, 0);
            for (int i = 0; i < pi.controls.size(); ++i)
                g->addWidget(panelControl(f, pi.controls[i], view), pi.row, tableColumn(f->objectName(), pi.controls[i], i));
            continue;
        }
        const int col = pi.column == 1 ? 2 : 0;
        g->addWidget(new QLabel(pi.caption, f), pi.row, col);
        auto* line = new QHBoxLayout();
        for (const QString& c : pi.controls) line->addWidget(panelControl(f, c, view));
        line->addStretch();
        if (pi.column == -1) g->addLayout(line, pi.row, 1, 1, 3);
        else g->addLayout(line, pi.row, col + 1);
    }
}

// A frame inside a panel, stacked under the previous one.
QGroupBox* RealSFPanels::innerFrame(QGroupBox* panel, const realsf::PanelFrame& pf) {
    auto* f = new QGroupBox(pf.caption, panel);
    f->setObjectName(pf.name);
    new QGridLayout(f);
    static_cast<QGridLayout*>(panel->layout())->addWidget(f, panel->layout()->count(), 0);
    f->setVisible(pf.shown);
    return f;
}

// The record's columns the arrangement does not show keep a hidden box, so the view
// still fills them and its save finds them.
void RealSFPanels::hiddenBoxes(QGroupBox* f, const QString& view) {
    for (const ViewItem& it : realsf::ItemsOf(view)) {
        if (f_.boxes.contains(it.box)) continue;
        QWidget* w = it.check ? static_cast<QWidget*>(new QCheckBox(f)) : static_cast<QWidget*>(numberBox(f, it.box));
        w->setObjectName(it.box);
        w->hide();
        f_.boxes.insert(it.box, w);
        f_.editable.insert(it.box, false);
    }
}

void RealSFPanels::LayoutPontaj() {
    placeItems(f_.fr_Pontaj, realsf::PontLayout(), 0, QStringLiteral("Pont"));
    hiddenBoxes(f_.fr_Pontaj, QStringLiteral("Pont"));
}

// The certificates' frame with the totals frame at its left, their bottoms level.
void RealSFPanels::LayoutFoiB() {
    const std::vector<realsf::PanelFrame> frames = realsf::FoiBLayout();
    auto* g = static_cast<QGridLayout*>(f_.fr_FoiB->layout());
    f_.fr_Boli = new QGroupBox(frames[0].caption, f_.fr_FoiB);
    f_.fr_Boli->setObjectName(frames[0].name);
    f_.fr_BoliT = new QGroupBox(frames[1].caption, f_.fr_FoiB);
    f_.fr_BoliT->setObjectName(frames[1].name);
    new QGridLayout(f_.fr_BoliT);
    placeItems(f_.fr_BoliT, frames[1].items, 1, QString());
    auto* boli = new QVBoxLayout(f_.fr_Boli);
    QWidget* grid = panelControl(f_.fr_Boli, frames[0].items.front().controls.front(), QString());
    grid->setMinimumSize(corvalt::widgets::pixels(6000), corvalt::widgets::pixels(1500));
    boli->addWidget(grid, 1);
    boli->addSpacing(f_.fr_BoliT->sizeHint().height());
    g->addWidget(f_.fr_Boli, 0, 0);
    g->addWidget(f_.fr_BoliT, 0, 0, Qt::AlignLeft | Qt::AlignBottom);
}

void RealSFPanels::LayoutDiverse() {
    for (const realsf::PanelFrame& pf : realsf::DiveLayout())
        placeItems(innerFrame(f_.fr_Diverse, pf), pf.items, 1, QStringLiteral("Dive"));
    hiddenBoxes(f_.fr_Diverse, QStringLiteral("Dive"));
}

void RealSFPanels::LayoutAvaPrem() {
    for (const realsf::PanelFrame& pf : realsf::AvaPremLayout())
        placeItems(innerFrame(f_.fr_AvaPrem, pf), pf.items, 1, QStringLiteral("Avans"));
    hiddenBoxes(f_.fr_AvaPrem, QStringLiteral("Avans"));
}

// The code lists of the header, then the four salary-data frames.
void RealSFPanels::LayoutConditii() {
    fillCombo(f_.DBcb_TipAnga, kTipAnga);
    fillCombo(f_.DBcb_TipContr, GCf_TipContr);
    fillCombo(f_.DBcb_Retea, GCf_Retea);
    realsf::SetComboCode(f_.DBcb_TipAnga, Value(int32_t(0)));
    realsf::SetComboCode(f_.DBcb_TipContr, Value(int32_t(modGenerals::Val(GCf_TipContr.left(1)))));
    realsf::SetComboCode(f_.DBcb_Retea, Value(int32_t(modGenerals::Val(GCf_Retea.left(1)))));
    for (const realsf::PanelFrame& pf : realsf::ConditiiLayout()) {
        auto* f = window_.findChild<QGroupBox*>(pf.name);
        placeItems(f, pf.items, pf.name == QLatin1String("fr_Alte") ? 1 : 2, QStringLiteral("DaSal"));
    }
    hiddenBoxes(f_.fr_Alte, QStringLiteral("DaSal"));
}

}  // namespace corvalt::paysums

// The detail views of the per-activity window: the employee frame, the four views
// and their frames, editing and saving.
#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "controls/grid/DBGrid.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "paysums/RealSFNumberBox.h"
#include "paysums/frmC_RealSF.h"
#include "paysums/frmC_RealSFViews.h"
#include "platform/value/Error.h"
#include "platform/widgets/Twips.h"
#include "shell/Globals.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "staff/modUpdCfg.h"

namespace corvalt::paysums {

namespace ModSQLs = staff::ModSQLs;

using corvalt::Value;
using realsf::ViewItem;

namespace {

const QString kTitle = QStringLiteral("Corvalt");
// Entries are split on semicolons, and each must begin with its numeric code: comboCode and
// setComboCode work from that leading number, so the wording after it can change but the number
// cannot.
const QString kTipAnga = QStringLiteral("0-de baza (FF1);1-secundar (FF2);2-sec. cumul (FF2)");

// Joins number and text into the one line that both the log entry and the message box use.
QString detail(const corvalt::Error& e) {
    return QString::number(e.number()) + QStringLiteral(" - ") + e.description();
}

void fillCombo(QComboBox* c, const QString& list) {
    c->clear();
    // Empty pieces are dropped, so a trailing semicolon in a configured list adds no blank entry.
    for (const QString& it : list.split(QLatin1Char(';'), Qt::SkipEmptyParts)) c->addItem(it);
}

// Reads the code back from the text shown, not from the position, so the order of the list does
// not matter: "1-secundar (FF2)" gives 1 wherever it stands. A combo with no selection counts as
// code 0.
int comboCode(const QComboBox* c) {
    return c->currentIndex() < 0 ? 0 : int(modGenerals::Val(c->currentText()));
}

void setComboCode(QComboBox* c, const Value& code) {
    // A null or empty code is looked up as 0, so with the employee type list it selects "0-de baza
    // (FF1)".
    const int want = code.isNull() || code.isEmpty() ? 0 : code.toInt32();
    for (int i = 0; i < c->count(); ++i)
        if (int(modGenerals::Val(c->itemText(i))) == want) {
            c->setCurrentIndex(i);
            return;
        }
    // A code that the list does not have leaves the combo blank instead of keeping the previous
    // employee's entry.
    c->setCurrentIndex(-1);
}

}  // namespace

int frmC_RealSF::currentMarca() const {
    // The guard covers a list not yet opened, an empty one and a cursor off either end; callers
    // such as ModPers and ShowView test for a negative result and do nothing.
    if (!rcsPersActi_ || rcsPersActi_->Bof() || rcsPersActi_->Eof()) return -1;
    return rcsPersActi_->Fields()->Item(QStringLiteral("Marca"))->Value().toInt32();
}

// Any name other than the three tested falls back to the timesheet. For "DaSal" this gives just
// the first of its four frames, which is why ShowView shows those four itself.
QGroupBox* frmC_RealSF::frameOf(const QString& view) const {
    if (view == QLatin1String("Dive")) return fr_Diverse;
    if (view == QLatin1String("Avans")) return fr_AvaPrem;
    if (view == QLatin1String("DaSal")) return fr_Alte;
    return fr_Pontaj;
}

bool frmC_RealSF::DetailsShown() const {
    // The header frame stands for the whole detail state. The null test lets this be called before
    // buildFrames has run, and isVisible is also false while the window itself is hidden.
    return fr_DaSalAng && fr_DaSalAng->isVisible();
}

// The frames of the views, built once at load from the unit's switches: the header,
// then the panels that share one place under it (the timesheet, the sick leave, the
// other sums and the advances, centred), and the four salary-data frames in two
// columns (conditions and exemptions on the left, base salary and bonuses on the right).
void frmC_RealSF::buildFrames() {
    // Found by object name, so the layout called "detailArea" must already exist in the form when
    // the frames are built; the pointer is used without a test.
    auto* area = findChild<QVBoxLayout*>(QStringLiteral("detailArea"));
    // Sets the object name as well as the caption, because LayoutConditii later finds its frames
    // by that name and tableColumn chooses columns by it. The grid layout made here is what
    // placeItems casts to.
    auto frame = [&](const char* name, const char* caption, QWidget* parent) {
        auto* f = new QGroupBox(QLatin1String(caption), parent);
        f->setObjectName(QLatin1String(name));
        new QGridLayout(f);
        return f;
    };
    fr_DaSalAng = frame("fr_DaSalAng", " &Angajat  ", this);
    fr_DaSalAng->hide();
    area->addWidget(fr_DaSalAng);
    {
        auto* g = static_cast<QGridLayout*>(fr_DaSalAng->layout());
        // Each logical column takes two grid columns, caption then box: column 0 uses 0 and 1,
        // column 1 uses 2 and 3. The box is registered in boxes_ but not in editable_, so
        // AccDDetaliu passes it over unless it is marked separately.
        auto add = [&](int row, int col, const char* caption, QWidget* w, const char* name) {
            w->setObjectName(QLatin1String(name));
            boxes_.insert(QLatin1String(name), w);
            if (*caption) g->addWidget(new QLabel(QLatin1String(caption), fr_DaSalAng), row, col * 2);
            g->addWidget(w, row, col * 2 + 1);
        };
        auto* marca = new QLineEdit(fr_DaSalAng);
        auto* nume = new QLineEdit(fr_DaSalAng);
        marca->setReadOnly(true);
        nume->setReadOnly(true);
        add(0, 0, "", marca, "DBtx_Marca");
        add(0, 1, "", nume, "DBtx_NuPre");
        DBcb_TipAnga = new QComboBox(fr_DaSalAng);
        DBcb_TipContr = new QComboBox(fr_DaSalAng);
        DBcb_Retea = new QComboBox(fr_DaSalAng);
        add(1, 0, "Tip angajat :", DBcb_TipAnga, "DBcb_TipAnga");
        add(1, 1, "Tip contract :", DBcb_TipContr, "DBcb_TipContr");
        add(2, 0, "Retea plan :", DBcb_Retea, "DBcb_Retea");
        // The work place and function are not kept per activity: never editable.
        auto* locM = new QComboBox(fr_DaSalAng);
        auto* func = new QComboBox(fr_DaSalAng);
        auto* salBz = new QLineEdit(fr_DaSalAng);
        salBz->setReadOnly(true);
        add(2, 1, "", locM, "DBcb_LocM");
        add(3, 0, "", func, "DBcb_Func");
        add(3, 1, "", salBz, "DBtx_SalBz");
        // Of the header's controls, these three alone are marked as editable, so AccDDetaliu opens
        // them when the salary data is being modified.
        for (QWidget* w : {static_cast<QWidget*>(DBcb_TipAnga), static_cast<QWidget*>(DBcb_TipContr),
                           static_cast<QWidget*>(DBcb_Retea)})
            editable_.insert(w->objectName(), true);
        for (QWidget* w : {static_cast<QWidget*>(DBcb_TipAnga), static_cast<QWidget*>(DBcb_TipContr),
                           static_cast<QWidget*>(DBcb_Retea), static_cast<QWidget*>(locM), static_cast<QWidget*>(func)})
            w->setEnabled(false);
    }
    fr_Pontaj = frame("fr_Pontaj", " Pontaj ", this);
    fr_FoiB = frame("fr_FoiB", " Foi de boala ", this);
    fr_Diverse = frame("fr_Diverse", " Diverse alte sume ", this);
    fr_AvaPrem = frame("fr_AvaPrem", " Avansuri si premii ", this);
    // All four panels are put in the same layout and hidden; a hidden widget takes no room in a Qt
    // layout, so whichever one is shown appears right under the header.
    for (QGroupBox* f : {fr_Pontaj, fr_FoiB, fr_Diverse, fr_AvaPrem}) {
        f->hide();
        area->addWidget(f, 0, Qt::AlignHCenter);
    }
    fr_Alte = frame("fr_Alte", " &Conditii", this);
    fr_Scut = frame("fr_Scut", " &Reduceri si scutiri ", this);
    fr_SalBaza = frame("fr_SalBaza", " &Indemnizatii incluse in salar de baza ", this);
    fr_Spor = frame("fr_Spor", " &Sporuri ", this);
    {
        auto* salary = new QHBoxLayout();
        salary->setObjectName(QStringLiteral("salaryColumns"));
        auto* left = new QVBoxLayout();
        auto* right = new QVBoxLayout();
        left->addWidget(fr_Alte);
        left->addWidget(fr_Scut);
        // The stretch below each column keeps its frames at the top when the other column is
        // taller.
        left->addStretch();
        right->addWidget(fr_SalBaza);
        right->addWidget(fr_Spor);
        right->addStretch();
        salary->addLayout(left);
        salary->addLayout(right);
        area->addLayout(salary);
        for (QGroupBox* f : {fr_Alte, fr_Scut, fr_SalBaza, fr_Spor}) f->hide();
    }
    // In the load's order: the timesheet, the sick leave, the other sums, the advances,
    // the salary data.
    LayoutPontaj();
    // The panels have to be filled before the tab chains below, because those look the boxes up by
    // name in boxes_, and the header combos get their lists in the last of these calls.
    LayoutFoiB();
    LayoutDiverse();
    LayoutAvaPrem();
    LayoutConditii();

    // The tab order of each view follows the header's work-place combo, in the order
    // of its panel's arrangement.
    auto chain = [&](const QStringList& names) {
        // Each chain starts again from the same combo, and setTabOrder moves a widget to just
        // after the given one, so a later chain goes in ahead of the earlier ones. Hidden boxes do
        // not take the focus, so the user tabs only through the view shown. Names that have no
        // registered box are skipped.
        QWidget* prev = Box(QStringLiteral("DBcb_LocM"));
        for (const QString& n : names)
            if (QWidget* w = Box(n)) {
                setTabOrder(prev, w);
                prev = w;
            }
    };
    chain(realsf::TabOrder({{QStringLiteral("fr_Pontaj"), QString(), realsf::PontLayout(), true}}));
    chain(realsf::TabOrder(realsf::DiveLayout()));
    chain(realsf::TabOrder(realsf::AvaPremLayout()));
    chain(realsf::TabOrder(realsf::ConditiiLayout()));
    // The clicked signal comes from the user and not from setChecked, so filling the view from the
    // record does not start the recalculation.
    if (auto* ck = qobject_cast<QCheckBox*>(Box(QStringLiteral("DBck_CuDeduceri"))))
        connect(ck, &QCheckBox::clicked, this, [this](bool ticked) {
            // Outside edit mode the coefficient must stay read-only and the deductions must stay
            // as loaded.
            if (mode_ != 2) return;
            if (auto* c = qobject_cast<QLineEdit*>(Box(QStringLiteral("TxFm_CfDedC")))) c->setReadOnly(!ticked);
            CalcDeduceri();
        });
}

namespace {

// The display format is chosen from the box's name, so renaming a box can change how its number is
// shown.
realsf::NumberBox* numberBox(QWidget* parent, const QString& name) {
    auto* n = new realsf::NumberBox(parent);
    n->setDisplay(realsf::FormatOf(name));
    return n;
}

}  // namespace

// One control of a panel: a caption ("lb:" and its text), a check box, a grid, or a
// text box that the view fills; registered by name with whether modifying opens it.
QWidget* frmC_RealSF::panelControl(QGroupBox* f, const QString& name, const QString& view) {
    // Captions return early: they are not registered, so neither the tab order, nor the filling,
    // nor the locking ever meets them.
    if (name.startsWith(QLatin1String("lb:"))) return new QLabel(name.mid(3), f);
    const std::vector<ViewItem> items = view.isEmpty() ? std::vector<ViewItem>() : realsf::ItemsOf(view);
    const auto it = std::find_if(items.begin(), items.end(), [&](const ViewItem& v) { return v.box == name; });
    // A box can be opened only if the view's item list has it and does not mark it read-only. With
    // an empty view name, as LayoutFoiB passes, the list is empty and nothing opens.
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
        QLineEdit* e = name == QLatin1String("DBtx_Grupa")   ? DBtx_Grupa
                       : name == QLatin1String("DBtx_OreZi") ? DBtx_OreZi
                                                             : numberBox(f, name);
        e->setParent(f);
        e->setReadOnly(true);
        // Changing a widget's parent hides it in Qt, so the two boxes taken over from elsewhere
        // need an explicit show; they still appear only together with their frame.
        e->show();
        w = e;
    }
    w->setObjectName(name);
    // Sends the control's events through this form's eventFilter.
    w->installEventFilter(this);
    boxes_.insert(name, w);
    // Every control starts locked; this flag only records whether AccDDetaliu may unlock it later.
    editable_.insert(name, open);
    return w;
}

// The column of a control in the frames laid out as a table: the employee's and the
// employer's exemptions, the components' percentage, caption and amount, the bonuses'
// percentage, caption, fixed sum and amount.
namespace {
// Column 0 is left for the item's caption, so controls start at 1. In fr_Spor a "DBtx_PrSp" box
// goes to 1, a caption to 2, a "DBtx_SfSp" box to 3 and anything else to 4. An item that lacks one
// of them leaves a gap and the rest stay aligned. Other frames simply count, so position 0 gives
// column 1.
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
void frmC_RealSF::placeItems(QGroupBox* f, const std::vector<realsf::PanelItem>& items, int style,
                             const QString& view) {
    auto* g = static_cast<QGridLayout*>(f->layout());
    // A throwaway line edit gives the height of a box in the current style and font, which is the
    // room a hidden row keeps.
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
            // A stretch in front pushes the caption and boxes of the right column to the right
            // edge; a stretch at the end keeps the others at the left.
            if (pi.column == 1) line->insertStretch(0);
            else line->addStretch();
            // Column -1 means that the item spans the full width, here both grid columns.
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
        // Two logical columns share four grid columns: column 0 has its caption in 0 and boxes in
        // 1, column 1 has them in 2 and 3. An item with column -1 keeps its caption in 0 and its
        // boxes span 1 to 3.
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
QGroupBox* frmC_RealSF::innerFrame(QGroupBox* panel, const realsf::PanelFrame& pf) {
    auto* f = new QGroupBox(pf.caption, panel);
    f->setObjectName(pf.name);
    new QGridLayout(f);
    // The number of items already in the panel serves as the next free row: the first frame goes
    // to row 0, the second to row 1. This holds as long as the panel's layout receives nothing but
    // these frames, one per row.
    static_cast<QGridLayout*>(panel->layout())->addWidget(f, panel->layout()->count(), 0);
    // A frame the arrangement marks as not shown still gets its boxes, so they are filled with the
    // view; AccDDetaliu leaves them locked because their parent is not visible.
    f->setVisible(pf.shown);
    return f;
}

// The record's columns the arrangement does not show keep a hidden box, so the view
// still fills them and its save finds them.
void frmC_RealSF::hiddenBoxes(QGroupBox* f, const QString& view) {
    for (const ViewItem& it : realsf::ItemsOf(view)) {
        // Boxes already placed are left alone, so this must run after placeItems; run earlier, it
        // would register a hidden box under the same name first. The hidden ones are never opened
        // for editing and keep the value loaded from the record.
        if (boxes_.contains(it.box)) continue;
        QWidget* w = it.check ? static_cast<QWidget*>(new QCheckBox(f)) : static_cast<QWidget*>(numberBox(f, it.box));
        w->setObjectName(it.box);
        w->hide();
        boxes_.insert(it.box, w);
        editable_.insert(it.box, false);
    }
}

void frmC_RealSF::LayoutPontaj() {
    placeItems(fr_Pontaj, realsf::PontLayout(), 0, QStringLiteral("Pont"));
    hiddenBoxes(fr_Pontaj, QStringLiteral("Pont"));
}

// The certificates' frame with the totals frame at its left, their bottoms level.
void frmC_RealSF::LayoutFoiB() {
    const std::vector<realsf::PanelFrame> frames = realsf::FoiBLayout();
    auto* g = static_cast<QGridLayout*>(fr_FoiB->layout());
    // The arrangement must supply at least two frames, the certificates first and the totals
    // second, since both are taken by index.
    fr_Boli = new QGroupBox(frames[0].caption, fr_FoiB);
    fr_Boli->setObjectName(frames[0].name);
    fr_BoliT = new QGroupBox(frames[1].caption, fr_FoiB);
    fr_BoliT->setObjectName(frames[1].name);
    new QGridLayout(fr_BoliT);
    // The totals are filled before their sizeHint is taken further down; an empty frame would
    // report too small a height.
    placeItems(fr_BoliT, frames[1].items, 1, QString());
    auto* boli = new QVBoxLayout(fr_Boli);
    QWidget* grid = panelControl(fr_Boli, frames[0].items.front().controls.front(), QString());
    grid->setMinimumSize(corvalt::widgets::pixels(6000), corvalt::widgets::pixels(1500));
    boli->addWidget(grid, 1);
    // Both frames sit in the same grid cell, so the certificates' frame keeps a strip free at its
    // bottom, as high as the totals frame that lies over it. Without it the totals would cover the
    // lower part of the grid.
    boli->addSpacing(fr_BoliT->sizeHint().height());
    g->addWidget(fr_Boli, 0, 0);
    g->addWidget(fr_BoliT, 0, 0, Qt::AlignLeft | Qt::AlignBottom);
}

void frmC_RealSF::LayoutDiverse() {
    for (const realsf::PanelFrame& pf : realsf::DiveLayout())
        placeItems(innerFrame(fr_Diverse, pf), pf.items, 1, QStringLiteral("Dive"));
    // Called once after all the inner frames are placed, so that a column shown in any of them
    // does not get a second, hidden box.
    hiddenBoxes(fr_Diverse, QStringLiteral("Dive"));
}

void frmC_RealSF::LayoutAvaPrem() {
    for (const realsf::PanelFrame& pf : realsf::AvaPremLayout())
        placeItems(innerFrame(fr_AvaPrem, pf), pf.items, 1, QStringLiteral("Avans"));
    hiddenBoxes(fr_AvaPrem, QStringLiteral("Avans"));
}

// The code lists of the header, then the four salary-data frames.
void frmC_RealSF::LayoutConditii() {
    // The lists must be filled before the codes are set, since setComboCode searches the entries
    // present.
    fillCombo(DBcb_TipAnga, kTipAnga);
    fillCombo(DBcb_TipContr, GCf_TipContr);
    fillCombo(DBcb_Retea, GCf_Retea);
    setComboCode(DBcb_TipAnga, Value(int32_t(0)));
    // The starting choice is the code of the list's first entry, taken from its first character,
    // so it relies on that code having one digit.
    setComboCode(DBcb_TipContr, Value(int32_t(modGenerals::Val(GCf_TipContr.left(1)))));
    setComboCode(DBcb_Retea, Value(int32_t(modGenerals::Val(GCf_Retea.left(1)))));
    for (const realsf::PanelFrame& pf : realsf::ConditiiLayout()) {
        auto* f = findChild<QGroupBox*>(pf.name);
        // The conditions are laid out as caption and boxes, the other three frames as tables whose
        // columns come from tableColumn.
        placeItems(f, pf.items, pf.name == QLatin1String("fr_Alte") ? 1 : 2, QStringLiteral("DaSal"));
    }
    // Comes after the loop because the view's items are spread over all four frames; the boxes
    // left over are parented to the first.
    hiddenBoxes(fr_Alte, QStringLiteral("DaSal"));
}

void frmC_RealSF::SetDetailActions() {
    // The flags below are read from what is visible at this moment, so ShowView calls this after
    // it has switched the frames. The action of the view already on screen gets false as its last
    // argument, and fr_Alte stands for the four salary frames.
    Actions()->Clear();
    Actions()->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    Actions()->Append(QStringLiteral("actPont"), 113, QStringLiteral("Pontaj"), false, true, !fr_Pontaj->isVisible());
    Actions()->Append(QStringLiteral("actDive"), 116, QStringLiteral("AlteSume"), false, true,
                      !fr_Diverse->isVisible());
    Actions()->Append(QStringLiteral("actModD"), 117, QStringLiteral("Modific"), false, true, Writable());
    Actions()->Append(QStringLiteral("actAvans"), 119, QStringLiteral("Avans"), false, true, !fr_AvaPrem->isVisible());
    Actions()->Append(QStringLiteral("actDaSal"), 120, QStringLiteral("DateSal"), false, true, !fr_Alte->isVisible());
    Actions()->Append(QStringLiteral("actRevin"), 121, QStringLiteral("Revin"), false, true, true);
    Actions()->show();
}

void frmC_RealSF::SetEditActions() {
    // The list is emptied first because editing reuses numbers 120 and 121, which DateSal and
    // Revin hold while browsing. With the view actions gone, the user cannot switch views from
    // this list in the middle of an edit.
    Actions()->Clear();
    Actions()->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    Actions()->Append(QStringLiteral("actValid"), 120, QStringLiteral("Validez"), false, true, true);
    Actions()->Append(QStringLiteral("actRenunt"), 121, QStringLiteral("Renunt"), false, true, true);
    Actions()->show();
}

void frmC_RealSF::ModPers() {
    const int marca = currentMarca();
    // Works only from the employees' list, and only with a current employee in it.
    if (level_ != 1 || marca < 0) return;
    try {
        auto rs = DBConn->Execute(realsf::PersonSql(marca, chosenActivity_));
        // No row for this employee and activity: the window stays on the list, without a message.
        if (rs->Eof()) return;
        auto f = [&](const char* n) { return rs->Fields()->Item(QLatin1String(n))->Value(); };
        static_cast<QLineEdit*>(Box(QStringLiteral("DBtx_Marca")))->setText(f("Marca").toText());
        static_cast<QLineEdit*>(Box(QStringLiteral("DBtx_NuPre")))->setText(f("Nume_Pren").toText());
        setComboCode(DBcb_TipAnga, f("TipAnga"));
        setComboCode(DBcb_TipContr, f("TipContr"));
        setComboCode(DBcb_Retea, f("Retea"));
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Ofrm_RealSF::GetRcsDaPer"), detail(e));
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la obtinerea datelor angajatului..."), detail(e), 16, kTitle);
        // Leaving here, before anything is hidden, keeps the employees' list on screen after a
        // failed read.
        return;
    }
    DBgr_Datas[0]->hide();
    // The mode goes back to browsing before ShowView, which would otherwise carry an editing mode
    // over to the newly opened employee.
    PaintMode(0);
    fr_DaSalAng->show();
    // The view last shown is kept from one employee to the next, so the clerk can go through the
    // same data for several people; the first time it is the timesheet.
    ShowView(view_.isEmpty() ? QStringLiteral("Pont") : view_);
}

void frmC_RealSF::ShowView(const QString& view) {
    const int marca = currentMarca();
    if (marca < 0) return;
    std::shared_ptr<stravon::DBRecordset> rs;
    try {
        // The record is read before any frame is hidden, so a failed query leaves the previous
        // view and its name in view_ untouched.
        rs = DBConn->Execute(realsf::ViewSql(view, marca, chosenActivity_));
    } catch (const corvalt::Error& e) {
        struct Text {
            const char* view;
            const char* log;
            const char* box;
        };
        static const Text texts[] = {
            {"Pont", "Ofrm_RealSF::GetRcsDaPon", "Eroare la obtinerea datelor de pontaj..."},
            {"Dive", "Ofrm_RealSF::GetRcsDaDiv", "Eroare la obtinerea datelor pentru alte sume..."},
            {"Avans", "Ofrm_RealSF::GetRcsDaDiv", "Eroare la obtinerea datelor pentru alte sume..."},
            {"DaSal", "Ofrm_RealSF::GetRcsDaSal", "Eroare la obtinerea datelor de salarizare..."},
        };
        for (const Text& t : texts)
            if (view == QLatin1String(t.view)) {
                Host().logError(QLatin1String(t.log), detail(e));
                wfCommon::MsgBoxEx(QLatin1String(t.box), detail(e), 16, kTitle);
            }
        return;  // the view shown stays
    }
    for (QGroupBox* f : {fr_Pontaj, fr_Diverse, fr_AvaPrem, fr_Alte, fr_Scut, fr_SalBaza, fr_Spor}) f->hide();
    if (!rs->Eof()) fillView(view, rs);
    if (view == QLatin1String("DaSal")) {
        for (QGroupBox* f : {fr_Alte, fr_Scut, fr_SalBaza, fr_Spor}) f->show();
    } else {
        frameOf(view)->show();
    }
    view_ = view;
    // An edit in progress keeps its colour; any other mode becomes browsing.
    PaintMode(mode_ == 2 ? 2 : 0);
    SetDetailActions();
    // The views differ in size, so the window is fitted again after each switch.
    adjustSize();
}

void frmC_RealSF::fillView(const QString& view, const std::shared_ptr<stravon::DBRecordset>& rs) {
    auto text = [](const Value& v) { return v.isNull() ? QString() : v.toText(); };
    for (const ViewItem& it : realsf::ItemsOf(view)) {
        // The group follows the employees' list, not the record.
        if (it.box == QLatin1String("DBtx_Grupa")) continue;
        const Value v = rs->Fields()->Item(it.column)->Value();
        QWidget* w = Box(it.box);
        // Null counts as unticked, and any non-zero number as ticked, so both 1 and -1 tick the
        // box. The number box is tested before the plain line edit because it is one too; the
        // other order would bypass its display format.
        if (auto* c = qobject_cast<QCheckBox*>(w)) c->setChecked(!v.isNull() && v.toDouble() != 0);
        else if (auto* n = qobject_cast<realsf::NumberBox*>(w)) n->setValue(v);
        else if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(text(v));
    }
    // The sums below are worked out from the boxes and not from the record, so they must come
    // after the loop that fills them.
    auto number = [&](const QString& box) { return realsf::BoxNumber(Box(box)); };
    auto set = [&](const QString& box, double v) {
        if (auto* n = qobject_cast<realsf::NumberBox*>(Box(box))) n->setValue(Value(v));
        else if (auto* e = qobject_cast<QLineEdit*>(Box(box))) e->setText(realsf::SqlNumber(v));
    };
    if (view == QLatin1String("Pont")) {
        // Three boxes are derived. With totals of 10, 5 and 2 the first gets 17; with 3 in
        // DBtx_ZCon and 1 in DBtx_ZCon_ETot the second gets 4, and the third gets the difference,
        // 13.
        const double taken = number(QStringLiteral("DBtx_ZCon_NTot")) + number(QStringLiteral("DBtx_ZCon_STot")) +
                             number(QStringLiteral("DBtx_ZCon_RTot"));
        const double now = number(QStringLiteral("DBtx_ZCon")) + number(QStringLiteral("DBtx_ZCon_ETot"));
        set(QStringLiteral("DBtx_Zco(0)"), taken);
        set(QStringLiteral("DBtx_Zco(1)"), now);
        set(QStringLiteral("DBtx_Zco(2)"), taken - now);
    } else if (view == QLatin1String("DaSal")) {
        set(QStringLiteral("DBtx_ZConc(3)"), number(QStringLiteral("DBtx_ZConc(0)")) +
                                                 number(QStringLiteral("DBtx_ZConc(1)")) +
                                                 number(QStringLiteral("DBtx_ZConc(2)")));
        ShowPersActi();
    }
}

void frmC_RealSF::AccDDetaliu(bool enable) {
    const QString what = QStringLiteral(" [Acces") + (enable ? QStringLiteral("Enable") : QStringLiteral("Disable")) +
                         QStringLiteral("]");
    Host().logDebug(QStringLiteral("0--> AccDDetaliu") + what, QStringLiteral("Cum=0"));
    ck_ForFocus->setEnabled(!enable);
    // The header's three combos belong to the salary data, so they are opened and locked only
    // while that view is on screen.
    const bool salaryShown = fr_Alte->isVisible();
    for (auto it = boxes_.cbegin(); it != boxes_.cend(); ++it) {
        if (!editable_.value(it.key())) continue;
        QWidget* w = it.value();
        // Only the boxes of the panels shown; the header's combos with the salary panels.
        if (!w->parentWidget()->isVisible()) continue;
        if (w->parentWidget() == fr_DaSalAng && !salaryShown) continue;
        // Text boxes are made read-only rather than disabled, so their contents can still be
        // selected and copied while browsing.
        if (auto* e = qobject_cast<QLineEdit*>(w)) e->setReadOnly(!enable);
        else w->setEnabled(enable);
    }
    Host().logDebug(QStringLiteral("<--0 AccDDetaliu") + what, QStringLiteral("Cum=0"));
}

void frmC_RealSF::ModDetalii() {
    // Editing needs an employee's details on screen and a month that may be written.
    if (!DetailsShown() || !Writable()) return;
    PaintMode(2);
    AccDDetaliu(true);
    SetEditActions();
}

bool frmC_RealSF::ValidDetalii() {
    // Saving is accepted only in edit mode, so a stray call while browsing writes nothing.
    if (mode_ != 2) return false;
    const int marca = currentMarca();
    // The statement builders get their values through these three functions and need not know the
    // widgets. A check box or combo that does not exist reads as 0.
    realsf::BoxReader read;
    read.number = [this](const QString& box) { return realsf::BoxNumber(Box(box)); };
    read.checked = [this](const QString& box) {
        auto* c = qobject_cast<QCheckBox*>(Box(box));
        return c && c->isChecked() ? 1 : 0;
    };
    read.code = [this](const QString& combo) {
        auto* c = qobject_cast<QComboBox*>(Box(combo));
        return c ? comboCode(c) : 0;
    };
    QStringList statements;
    QString where;
    // The view to save is recognised by its visible frame. ShowView hides every view before it
    // shows one, so at most one of these tests holds.
    if (fr_Alte->isVisible()) {
        statements = realsf::SaveDaSalSql(read, marca, chosenActivity_);
        where = QStringLiteral("Eroare la validare frmC_RealSF::ValidDaSal");
    } else if (fr_AvaPrem->isVisible()) {
        statements = realsf::SaveAvansSql(read, marca, chosenActivity_);
        where = QStringLiteral("Eroare la validare frmC_RealSF::ValidAvans");
    } else if (fr_Diverse->isVisible()) {
        statements = realsf::SaveDiverSql(read, marca, chosenActivity_);
        where = QStringLiteral("Eroare la validare frmC_RealSF::ValidDiver");
    } else {
        // The timesheet is shown for reading.
        Host().messageBox(QStringLiteral("de tratat"), kTitle, 64);
        return false;
    }
    QString error;
    // The statements run in one transaction, so the view's changes are stored together or not at
    // all.
    if (!ModSQLs::ExecuteInTransaction(*DBConn, statements, &error)) {
        Host().logError(where, error);
        wfCommon::MsgBoxEx(where, error, 16, kTitle);
        return false;  // still editing, with what was typed
    }
    // The boxes are locked first, while their panels are still visible, because AccDDetaliu skips
    // hidden ones; then the lists are refreshed and the browsing colour and actions come back.
    AccDDetaliu(false);
    RefreshRcs(0);
    PaintMode(0);
    SetDetailActions();
    return true;
}

void frmC_RealSF::Renunt() {
    // Does nothing when no details are on screen. As after a save, the boxes are locked before the
    // colour and the actions change.
    if (DetailsShown()) {
        AccDDetaliu(false);
        PaintMode(0);
        SetDetailActions();
    }
}

void frmC_RealSF::Revin() {
    fr_DaSalAng->hide();
    // Every view's frames are hidden because any of them may be open. The name in view_ is left
    // alone, so the next employee opens in the same view.
    for (QGroupBox* f : {fr_Pontaj, fr_Diverse, fr_AvaPrem, fr_Alte, fr_Scut, fr_SalBaza, fr_Spor}) f->hide();
    DBgr_Datas[0]->show();
    // The window is fitted to the list again and gets the list's own actions, replacing those of
    // the details.
    FitForm(true);
    SetPersonActions();
}

}  // namespace corvalt::paysums

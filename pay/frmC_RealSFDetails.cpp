// The detail views of the per-activity window: the employee frame, the four views
// and their frames, editing and saving.
#include <QCheckBox>
#include <QComboBox>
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
#include "pay/frmC_RealSF.h"
#include "pay/frmC_RealSFViews.h"
#include "platform/value/Error.h"
#include "shell/Globals.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "staff/modUpdCfg.h"

using corvalt::Value;
using realsf::ViewItem;

namespace {

const QString kTitle = QStringLiteral("Corvalt");
// The number in front of each entry is the code itself: comboCode and setComboCode read it with
// Val, so the texts may change but the leading numbers may not.
const QString kTipAnga = QStringLiteral("0-de baza (FF1);1-secundar (FF2);2-sec. cumul (FF2)");

QString detail(const corvalt::Error& e) {
    return QString::number(e.number()) + QStringLiteral(" - ") + e.description();
}

// Replaces the entries with the parts of a list separated by semicolons. Empty parts are dropped,
// so "0-a;;1-b;" gives two entries.
void fillCombo(QComboBox* c, const QString& list) {
    c->clear();
    for (const QString& it : list.split(QLatin1Char(';'), Qt::SkipEmptyParts)) c->addItem(it);
}

// Reads the code from the chosen entry's text, not from its position, so the list may have gaps or
// any order. No selection gives 0, the same result as an entry with code 0.
int comboCode(const QComboBox* c) {
    return c->currentIndex() < 0 ? 0 : int(modGenerals::Val(c->currentText()));
}

// The counterpart of comboCode: selects the first entry whose leading number equals the code, so 1
// selects "1-secundar (FF2)" in the employee type list. Null and empty count as 0. A code that is
// not in the list clears the selection instead of leaving the previous employee's entry.
void setComboCode(QComboBox* c, const Value& code) {
    const int want = code.isNull() || code.isEmpty() ? 0 : code.toInt32();
    for (int i = 0; i < c->count(); ++i)
        if (int(modGenerals::Val(c->itemText(i))) == want) {
            c->setCurrentIndex(i);
            return;
        }
    c->setCurrentIndex(-1);
}

// The frame a salary-conditions column belongs to.
QString daSalFrame(const QString& column) {
    // The tests run in order and the first match wins: the fixed list, then the base salary names,
    // then "_Sp", and fr_Alte for the rest. A column starting with SalBz therefore stays in
    // fr_SalBaza even if it also contains "_Sp". The names returned must equal the object names
    // given in buildFrames, which finds the frames by them.
    static const QStringList scut = {"ScutSomA", "ScutSomU",  "ScutAsSA", "ScutAsSU", "ScutImpA",
                                     "CuDeduceri", "CfDedC", "NrPrsIntr", "DedPersBz", "DedSupli"};
    if (scut.contains(column)) return QStringLiteral("fr_Scut");
    if (column == QLatin1String("Salar") || column == QLatin1String("SalBaza") ||
        column.startsWith(QLatin1String("SalBz")) || column.startsWith(QLatin1String("Pr_SalBz")))
        return QStringLiteral("fr_SalBaza");
    if (column.contains(QLatin1String("_Sp"))) return QStringLiteral("fr_Spor");
    return QStringLiteral("fr_Alte");
}

}  // namespace

// Gives -1 when there is no recordset or it stands before the first or after the last row. The
// callers that open a view test for a negative number before they build any SQL.
int frmC_RealSF::currentMarca() const {
    if (!rcsPersActi_ || rcsPersActi_->Bof() || rcsPersActi_->Eof()) return -1;
    return rcsPersActi_->Fields()->Item(QStringLiteral("Marca"))->Value().toInt32();
}

// Any view name not listed falls back to the timesheet frame. For DaSal this is only one of its
// four frames; ShowView shows that group itself.
QGroupBox* frmC_RealSF::frameOf(const QString& view) const {
    if (view == QLatin1String("Dive")) return fr_Diverse;
    if (view == QLatin1String("Avans")) return fr_AvaPrem;
    if (view == QLatin1String("DaSal")) return fr_Alte;
    return fr_Pontaj;
}

// The employee frame stands for the whole detail mode: ModPers shows it and Revin hides it. Qt
// reports a widget as visible only when its parents are too, so this is also false while the
// window itself is hidden.
bool frmC_RealSF::DetailsShown() const {
    return fr_DaSalAng && fr_DaSalAng->isVisible();
}

// The frames of the views with a box for every column the unit's switches select,
// laid two items to a row: the first placed item on the left, the next on the right.
void frmC_RealSF::buildFrames() {
    // The layout named detailArea must exist before this runs, since each frame is added to it
    // without a check.
    auto* area = findChild<QVBoxLayout*>(QStringLiteral("detailArea"));
    // Each frame starts hidden with an empty grid. Its object name is needed later, when the
    // salary columns look up their frame by name.
    auto frame = [&](const char* name, const char* caption) {
        auto* f = new QGroupBox(QLatin1String(caption), this);
        f->setObjectName(QLatin1String(name));
        new QGridLayout(f);
        f->hide();
        area->addWidget(f);
        return f;
    };
    fr_DaSalAng = frame("fr_DaSalAng", " &Angajat  ");
    {
        auto* g = static_cast<QGridLayout*>(fr_DaSalAng->layout());
        // Each logical column takes two grid columns, label then box: col 1 puts the label in grid
        // column 2 and the box in 3. The box is also entered in boxes_ under its name, which is
        // how AccDDetaliu reaches it.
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
        fillCombo(DBcb_TipAnga, kTipAnga);
        fillCombo(DBcb_TipContr, GCf_TipContr);
        fillCombo(DBcb_Retea, GCf_Retea);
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
        // Only these three combos are entered in editable_. AccDDetaliu skips a name it does not
        // find there, which keeps the work place and function combos closed during editing.
        for (QWidget* w : {static_cast<QWidget*>(DBcb_TipAnga), static_cast<QWidget*>(DBcb_TipContr),
                           static_cast<QWidget*>(DBcb_Retea)})
            editable_.insert(w->objectName(), true);
        for (QWidget* w : {static_cast<QWidget*>(DBcb_TipAnga), static_cast<QWidget*>(DBcb_TipContr),
                           static_cast<QWidget*>(DBcb_Retea), static_cast<QWidget*>(locM), static_cast<QWidget*>(func)})
            w->setEnabled(false);
    }
    fr_Pontaj = frame("fr_Pontaj", " Pontaj ");
    fr_FoiB = frame("fr_FoiB", " Foi de boala ");
    fr_Diverse = frame("fr_Diverse", " Diverse alte sume ");
    fr_AvaPrem = frame("fr_AvaPrem", " Avansuri si premii ");
    fr_Alte = frame("fr_Alte", " &Conditii");
    fr_Scut = frame("fr_Scut", " &Reduceri si scutiri ");
    fr_SalBaza = frame("fr_SalBaza", " &Indemnizatii incluse in salar de baza ");
    fr_Spor = frame("fr_Spor", " &Sporuri ");

    QHash<QGroupBox*, int> placed;
    auto place = [&](QGroupBox* f, const ViewItem& it) {
        if (boxes_.contains(it.box)) return;  // one box per name
        auto* g = static_cast<QGridLayout*>(f->layout());
        // n counts the items already in this frame. The third item has n = 2 and goes to row 1,
        // grid column 0; the fourth has n = 3 and goes to row 1, column 2. Each frame has its own
        // count.
        const int n = placed.value(f);
        placed.insert(f, n + 1);
        const int row = n / 2, col = (n % 2) * 2;
        QWidget* w;
        if (it.check) {
            auto* c = new QCheckBox(it.caption, f);
            w = c;
            // A check box carries its own caption, so it spans the two grid columns that a label
            // and its box would take.
            g->addWidget(c, row, col, 1, 2);
        } else {
            // The group and daily hours are the boxes that follow the employees' list.
            QLineEdit* e = it.box == QLatin1String("DBtx_Grupa")   ? DBtx_Grupa
                           : it.box == QLatin1String("DBtx_OreZi") ? DBtx_OreZi
                                                                   : new QLineEdit(f);
            // The two reused boxes may come from another parent. Qt hides a widget when its parent
            // changes, so the show() below is needed for them; the box still appears only when its
            // frame does.
            e->setParent(f);
            e->setReadOnly(true);
            e->show();
            w = e;
            g->addWidget(new QLabel(it.caption.isEmpty() ? it.column : it.caption, f), row, col);
            g->addWidget(e, row, col + 1);
        }
        w->setObjectName(it.box);
        w->installEventFilter(this);
        boxes_.insert(it.box, w);
        // Records whether editing may open the box. Until then line edits are closed by read-only
        // and check boxes by being disabled, the same two ways AccDDetaliu uses.
        editable_.insert(it.box, !it.readOnly);
        if (it.check) w->setEnabled(false);
    };
    // The timesheet panel by its flow: the boxes of its items, each item one line of a
    // row or one column of it (the right column right-aligned).
    {
        auto* g = static_cast<QGridLayout*>(fr_Pontaj->layout());
        QHash<QString, ViewItem> items;
        // Indexed by box name, so that each control of the layout can be matched to the record's
        // item, if it has one.
        for (const ViewItem& it : realsf::ItemsOf(QStringLiteral("Pont"))) items.insert(it.box, it);
        for (const realsf::PanelItem& pi : realsf::PontLayout()) {
            auto* line = new QHBoxLayout();
            if (!pi.caption.isEmpty()) line->addWidget(new QLabel(pi.caption, fr_Pontaj));
            for (const QString& c : pi.controls) {
                // An entry starting with "lb:" is plain text between boxes: "lb:/" becomes a label
                // showing "/". It gets no place in boxes_.
                if (c.startsWith(QLatin1String("lb:"))) {
                    line->addWidget(new QLabel(c.mid(3), fr_Pontaj));
                    continue;
                }
                auto* e = new QLineEdit(fr_Pontaj);
                e->setObjectName(c);
                e->setReadOnly(true);
                e->installEventFilter(this);
                boxes_.insert(c, e);
                // A box the record does not read (a permanent increment's hours) stays closed.
                editable_.insert(c, items.contains(c) && !items.value(c).readOnly);
                line->addWidget(e);
            }
            // The stretch goes in front for the right column, pushing its contents to the right
            // edge, and behind for the others, keeping them to the left.
            if (pi.column == 1) line->insertStretch(0);
            else line->addStretch();
            // Column -1 marks an item that takes the whole row, so its line spans both grid
            // columns.
            if (pi.column == -1) g->addLayout(line, pi.row, 0, 1, 2);
            else g->addLayout(line, pi.row, pi.column);
        }
        // The record's columns the layout does not show keep a hidden box, so the view
        // still fills them.
        for (const ViewItem& it : items)
            if (!boxes_.contains(it.box)) {
                auto* e = new QLineEdit(fr_Pontaj);
                e->setObjectName(it.box);
                e->hide();
                boxes_.insert(it.box, e);
                // Never opened for editing, as the user could not see what is changed.
                editable_.insert(it.box, false);
            }
    }
    for (const ViewItem& it : realsf::ItemsOf(QStringLiteral("Dive"))) place(fr_Diverse, it);
    for (const ViewItem& it : realsf::ItemsOf(QStringLiteral("Avans"))) place(fr_AvaPrem, it);
    for (const ViewItem& it : realsf::ItemsOf(QStringLiteral("DaSal")))
        place(findChild<QGroupBox*>(daSalFrame(it.column)), it);
    // The two totals the rules work out: shown, never typed in.
    auto total = [](const char* box, const char* caption) {
        // Not a column of the record, hence stored = false. An empty caption makes place use
        // it.column as the label, which is empty here too, so the leave-days total stands without
        // a text.
        ViewItem it;
        it.box = QLatin1String(box);
        it.caption = QLatin1String(caption);
        it.stored = false;
        it.readOnly = true;
        return it;
    };
    // Placed after the record's items, so each total takes the next free cell of its frame.
    place(fr_Alte, total("DBtx_ZConc(3)", ""));
    place(fr_Scut, total("DBtx_DedTot", "Total deducere :"));
    // The tab order of each view follows the header's work-place combo, in the order
    // of its items; the leave-days total and the deductions total after their boxes.
    auto chain = [&](const QStringList& names) {
        // Each call starts again from the work-place combo, and setTabOrder puts a box directly
        // after the previous one. The view chained last therefore comes first after the combo, and
        // the earlier ones follow it; Tab passes over boxes that are hidden. A name without a box
        // is skipped and does not break the chain.
        QWidget* prev = Box(QStringLiteral("DBcb_LocM"));
        for (const QString& n : names)
            if (QWidget* w = Box(n)) {
                setTabOrder(prev, w);
                prev = w;
            }
    };
    for (const char* view : {"Pont", "Dive", "Avans", "DaSal"}) {
        QStringList names;
        for (const ViewItem& it : realsf::ItemsOf(QLatin1String(view))) {
            names << it.box;
            // The totals are not among the items of the views, so they are put into the order by
            // hand behind the last box they add to or follow.
            if (it.box == QLatin1String("DBtx_ZConc(2)")) names << QStringLiteral("DBtx_ZConc(3)");
            if (it.box == QLatin1String("DBtx_DedSupli")) names << QStringLiteral("DBtx_DedTot");
        }
        chain(names);
    }
    // The signal is clicked, not toggled, because fillView sets the tick from the record and must
    // not start the calculation. Outside editing the handler does nothing. Ticking opens the
    // coefficient box TxFm_CfDedC and unticking closes it, and the deductions are worked out again
    // in both cases.
    if (auto* ck = qobject_cast<QCheckBox*>(Box(QStringLiteral("DBck_CuDeduceri"))))
        connect(ck, &QCheckBox::clicked, this, [this](bool ticked) {
            if (mode_ != 2) return;
            if (auto* c = qobject_cast<QLineEdit*>(Box(QStringLiteral("TxFm_CfDedC")))) c->setReadOnly(!ticked);
            CalcDeduceri();
        });
}

// The flags come from which frames are visible at this moment, so call it after the frames have
// been switched. With the Diverse frame shown, actDive gets false and the other three views true.
void frmC_RealSF::SetDetailActions() {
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

// Offers no change of view while editing. AccDDetaliu depends on this: it closes only the boxes of
// the view shown at that time.
void frmC_RealSF::SetEditActions() {
    Actions()->Clear();
    Actions()->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    Actions()->Append(QStringLiteral("actValid"), 120, QStringLiteral("Validez"), false, true, true);
    Actions()->Append(QStringLiteral("actRenunt"), 121, QStringLiteral("Renunt"), false, true, true);
    Actions()->show();
}

// Goes from the employees' list to the details of its current row. It works only at level 1 with a
// row selected. The header is read before the list is hidden, so an error or a missing record
// leaves the user on the list.
void frmC_RealSF::ModPers() {
    const int marca = currentMarca();
    if (level_ != 1 || marca < 0) return;
    try {
        auto rs = DBConn->Execute(realsf::PersonSql(marca, chosenActivity_));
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
        return;
    }
    DBgr_Datas[0]->hide();
    // The employee frame is shown before ShowView so that DetailsShown is true from here on. view_
    // outlives the return to the list, so the next employee opens on the view used last; the first
    // time it is the timesheet.
    PaintMode(0);
    fr_DaSalAng->show();
    ShowView(view_.isEmpty() ? QStringLiteral("Pont") : view_);
}

void frmC_RealSF::ShowView(const QString& view) {
    const int marca = currentMarca();
    if (marca < 0) return;
    std::shared_ptr<stravon::DBRecordset> rs;
    try {
        // The query runs before any frame is hidden, so that a failure can leave the former view,
        // and view_, as they were.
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
        // The log source and message depend on the view. Avans uses the same two texts as Dive,
        // while a view name not in the table would fail without any message.
        for (const Text& t : texts)
            if (view == QLatin1String(t.view)) {
                Host().logError(QLatin1String(t.log), detail(e));
                wfCommon::MsgBoxEx(QLatin1String(t.box), detail(e), 16, kTitle);
            }
        return;  // the view shown stays
    }
    // Hides every view's frames first, whichever was shown. A frame added to a view must be listed
    // here and in Revin, or it would stay on screen beside the next view.
    for (QGroupBox* f : {fr_Pontaj, fr_Diverse, fr_AvaPrem, fr_Alte, fr_Scut, fr_SalBaza, fr_Spor}) f->hide();
    if (!rs->Eof()) fillView(view, rs);
    // The salary conditions are spread over four frames by daSalFrame, so all four are shown
    // together; the other views have one frame each.
    if (view == QLatin1String("DaSal")) {
        for (QGroupBox* f : {fr_Alte, fr_Scut, fr_SalBaza, fr_Spor}) f->show();
    } else {
        frameOf(view)->show();
    }
    view_ = view;
    PaintMode(mode_ == 2 ? 2 : 0);
    // Has to come after the frames are shown, since the actions are worked out from their
    // visibility.
    SetDetailActions();
    adjustSize();
}

// Fills by box name, so the record must have a column for every item of the view except the group.
// Null gives an empty box or no tick, and any number other than 0 gives a tick.
void frmC_RealSF::fillView(const QString& view, const std::shared_ptr<stravon::DBRecordset>& rs) {
    auto text = [](const Value& v) { return v.isNull() ? QString() : v.toText(); };
    for (const ViewItem& it : realsf::ItemsOf(view)) {
        // The group follows the employees' list, not the record.
        if (it.box == QLatin1String("DBtx_Grupa")) continue;
        const Value v = rs->Fields()->Item(it.column)->Value();
        QWidget* w = Box(it.box);
        if (auto* c = qobject_cast<QCheckBox*>(w)) c->setChecked(!v.isNull() && v.toDouble() != 0);
        else if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(text(v));
    }
    // A box that does not exist counts as 0, so the sums below still work when the unit's switches
    // leave a column out.
    auto number = [&](const QString& box) {
        auto* e = qobject_cast<QLineEdit*>(Box(box));
        return e ? modGenerals::Val(e->text()) : 0.0;
    };
    auto set = [&](const QString& box, double v) {
        if (auto* e = qobject_cast<QLineEdit*>(Box(box))) e->setText(realsf::SqlNumber(v));
    };
    // These results are worked out from the boxes filled just above, so they must come after the
    // loop. For the salary view, ZConc(3) is the sum of ZConc(0) to ZConc(2): 21, 3 and 2 give 26.
    if (view == QLatin1String("Pont")) {
        // Three boxes are added on one side and two on the other. With 10, 4 and 1 against 5 and
        // 2, Zco(0) shows 15, Zco(1) shows 7 and Zco(2) the difference, 8.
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

// Opens or closes the boxes of the view on screen. Hidden panels are skipped, so closing must
// happen while the same view that was opened is still shown; after a switch the former boxes would
// stay open. That is why ValidDetalii and Renunt call it before anything changes the frames.
void frmC_RealSF::AccDDetaliu(bool enable) {
    const QString what = QStringLiteral(" [Acces") + (enable ? QStringLiteral("Enable") : QStringLiteral("Disable")) +
                         QStringLiteral("]");
    Host().logDebug(QStringLiteral("0--> AccDDetaliu") + what, QStringLiteral("Cum=0"));
    ck_ForFocus->setEnabled(!enable);
    // fr_Alte is visible only in the salary view, so it tells whether the header's combos may be
    // opened. SaveDaSalSql is the save used for that view.
    const bool salaryShown = fr_Alte->isVisible();
    for (auto it = boxes_.cbegin(); it != boxes_.cend(); ++it) {
        if (!editable_.value(it.key())) continue;
        QWidget* w = it.value();
        // Only the boxes of the panels shown; the header's combos with the salary panels.
        if (!w->parentWidget()->isVisible()) continue;
        if (w->parentWidget() == fr_DaSalAng && !salaryShown) continue;
        // Line edits change by read-only, so their text can still be selected when closed; combos
        // and check boxes have no such state and are disabled.
        if (auto* e = qobject_cast<QLineEdit*>(w)) e->setReadOnly(!enable);
        else w->setEnabled(enable);
    }
    Host().logDebug(QStringLiteral("<--0 AccDDetaliu") + what, QStringLiteral("Cum=0"));
}

// Does nothing outside the details or when the window may not write. The view must already be on
// screen, because AccDDetaliu opens visible boxes only.
void frmC_RealSF::ModDetalii() {
    if (!DetailsShown() || !Writable()) return;
    PaintMode(2);
    AccDDetaliu(true);
    SetEditActions();
}

// Saves the view on screen and returns true only when its statements were executed. Every way out
// with false leaves the boxes open and the edit actions in place.
bool frmC_RealSF::ValidDetalii() {
    if (mode_ != 2) return false;
    const int marca = currentMarca();
    realsf::BoxReader read;
    // These three readers give the statement builders the current contents of the boxes by name,
    // so the builders need not know the widgets. A box that does not exist reads as 0 in each of
    // them.
    read.number = [this](const QString& box) {
        auto* e = qobject_cast<QLineEdit*>(Box(box));
        return e ? modGenerals::Val(e->text()) : 0.0;
    };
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
    // The view is recognised by its visible frame. ShowView hides all frames before showing one
    // view, so at most one of these tests can hold.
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
    // All statements of the view go in one call, and on failure `error` holds the text that is
    // logged and shown.
    if (!ModSQLs::ExecuteInTransaction(*DBConn, statements, &error)) {
        Host().logError(where, error);
        wfCommon::MsgBoxEx(where, error, 16, kTitle);
        return false;  // still editing, with what was typed
    }
    // The boxes are closed first, while their panels are still visible. The refresh follows only
    // after a successful save, and the view's actions come back last.
    AccDDetaliu(false);
    RefreshRcs(0);
    PaintMode(0);
    SetDetailActions();
    return true;
}

// Leaves editing by closing the boxes and restoring the view's actions. It runs no statement
// itself, and outside the details it does nothing.
void frmC_RealSF::Renunt() {
    if (DetailsShown()) {
        AccDDetaliu(false);
        PaintMode(0);
        SetDetailActions();
    }
}

// Goes back to the employees' list. Hiding the employee frame makes DetailsShown false, so
// ModDetalii and Renunt have no effect until ModPers runs again. view_ is kept on purpose for that
// next opening.
void frmC_RealSF::Revin() {
    fr_DaSalAng->hide();
    for (QGroupBox* f : {fr_Pontaj, fr_Diverse, fr_AvaPrem, fr_Alte, fr_Scut, fr_SalBaza, fr_Spor}) f->hide();
    DBgr_Datas[0]->show();
    FitForm(true);
    SetPersonActions();
}

/*
 * Turns an employee's month row into the texts of the frame at the top of a window, and box texts
 * back into numbers. PersRowSql gives the query, HoldRow copies the current record into a hash
 * keyed by lower-case column names, and HeldNumber and FillEmployeeFrame read from that hash.
 * BuildEmployeeFrame gives the boxes the names by which Box finds them again, so a frame is built
 * before it is filled. MayLoad, OfferModify and LeaveTracker decide when a window may load, change
 * or check its data.
 */
#include "paysums/SumsCommon.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <cmath>

#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBTextBox.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "shell/Globals.h"
#include "shell/OthersUtils.h"
#include "shell/Session.h"
#include "shell/modGenerals.h"
#include "codes/frmC_RezAng.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::paysums {

using corvalt::Value;

}  // namespace corvalt::paysums

namespace corvalt::paysums::sums {

bool on(const Value& v) {
    if (v.isNull() || v.isEmpty()) return false;
    return v.toDouble() > 0;
}

double number(const QString& text) {
    return modGenerals::ValRegional(text.trimmed());
}

QString shown(double v) {
    // Writing four decimals guarantees a point at which the stripping of zeros stops: 100 becomes
    // 100.0000, then "100." and last 100, with its own zeros kept.
    QString s = QString::number(v, 'f', 4);
    while (s.endsWith(QLatin1Char('0'))) s.chop(1);
    if (s.endsWith(QLatin1Char('.'))) s.chop(1);
    // A tiny negative such as -0.00001 is written -0.0000 and stripped to -0.
    if (s == QLatin1String("-0")) s = QStringLiteral("0");
    return s;
}

double whole(double v) {
    return modGenerals::Rot(Value(v), 0, Value(int16_t(1)));
}

// The recordset is not moved, so the caller checks Eof first. Keys are lower case because QHash
// tells case apart; lookups must use lower case too. When two columns carry the same name, the
// later one stays.
Held HoldRow(stravon::DBRecordset& rs) {
    Held row;
    const auto& fields = *rs.Fields();
    for (int32_t i = 0; i < fields.Count(); ++i) {
        const auto& f = fields.Item(Value(i));
        row.insert(f->Name().toLower(), f->Value());
    }
    return row;
}

double HeldNumber(const Held& row, const QString& column) {
    const Value v = row.value(column.toLower());
    if (v.isNull() || v.isEmpty()) return 0;
    return v.toDouble();
}

QString PersRowSql(int32_t marca) {
    const QString arh = InArh ? QStringLiteral("Arh") : QString();
    // These are inner joins: an employee whose work place or function has no row in that month
    // gives no record at all, just like a number that is not in the month. A null code is looked
    // up as code 0.
    return QStringLiteral("SELECT Ps.*,Lm.Den_LocM,Fu.Den_Func FROM p%1Corvalt Ps, p%1LocMunca Lm, p%1Functii Fu"
                          " WHERE Ps.Cod_Unit=%2 AND Ps.Anul=%3 AND Ps.Luna=%4 AND Ps.Marca=%5"
                          " AND Ps.Cod_Unit=Lm.Cod_Unit AND Ps.Anul=Lm.Anul AND Ps.Luna=Lm.Luna"
                          " AND Ps.Cod_Unit=Fu.Cod_Unit AND Ps.Anul=Fu.Anul AND Ps.Luna=Fu.Luna"
                          " AND COALESCE(Ps.Cod_LocM,0)=Lm.Cod_LocM AND COALESCE(Ps.Cod_Func,0)=Fu.Cod_Func")
        .arg(arh)
        .arg(CCod_Unit)
        .arg(GCf_A_s)
        .arg(GCf_L_s)
        .arg(marca);
}

namespace {

struct FrameBox {
    const char* name;
    const char* caption;
};
// The order is the layout, three boxes to a row. The first is the one that is enabled, the second
// is built widest, and DBtx_Salar is last so that leaving it out makes no gap.
const FrameBox kFrame[] = {{"DBtx_Marca", "Marca :"},      {"DBtx_Nume", ">"},
                           {"DBtx_Ind", "|"},              {"DBtx_TipAnga", "Angajat :"},
                           {"DBtx_Retea", "Retea :"},      {"DBtx_TipCon", "Tip contract :"},
                           {"DBtx_LocM", "Loc de munca :"}, {"DBtx_Func", "Functia :"},
                           {"DBtx_Salar", "Salar"}};

QString matrixName(const ValueMatrix& m, const Value& code) {
    // The code is itself the column of the matrix: code 2 reads m(1, 2). Null and empty read code
    // 0, and a code outside the columns gives an empty name.
    const int row = code.isNull() || code.isEmpty() ? 0 : int(code.toDouble());
    if (row < 0 || row >= m.cols() || m.rows() < 2) return QString();
    return m(1, row).toText();
}

// The width a box of the employee's frame is built with: it grows from it for a
// longer text and comes back to it for a shorter one.
constexpr const char* kLeastWidth = "leastWidth";

// The box as wide as its caption and its whole text, never narrower than it was built:
// a work place "Atelier productie mecanica" or "[CIM]Contract ind. munca" is read
// whole, in the font the box draws it in.
void widenToText(fernholt::DBTextBox* box) {
    auto* edit = qobject_cast<QLineEdit*>(box->getTextBox());
    if (!edit) return;
    QStyleOptionFrame option;
    option.initFrom(edit);
    const QRect room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    const QMargins m = edit->textMargins();
    // What the box takes beside its text's room: its caption, its frame, its margins.
    const int around = box->width() - (room.width() - m.left() - m.right() - 4);
    // A box 160 wide with room for 60 of text takes 100 beside it, so a text of 90 needs 190. A
    // text of 40 needs 140, and the box goes back to its 160.
    const int need = around + edit->fontMetrics().horizontalAdvance(edit->text());
    box->setMinimumWidth(std::max(box->property(kLeastWidth).toInt(), need));
}

}  // namespace

QGroupBox* BuildEmployeeFrame(QWidget* owner, bool withSalary) {
    auto* frame = new QGroupBox(QStringLiteral("  Angajat  "), owner);
    frame->setObjectName(QStringLiteral("fr_DaSalAng"));
    auto* grid = new QGridLayout(frame);
    int i = 0;
    for (const FrameBox& b : kFrame) {
        if (!withSalary && QLatin1String(b.name) == QLatin1String("DBtx_Salar")) continue;
        auto* box = new fernholt::DBTextBox(frame);
        box->setObjectName(QLatin1String(b.name));
        box->setCaption(QLatin1String(b.caption));
        box->setMinimumWidth(i == 1 ? 280 : 160);
        // Kept apart because widenToText later overwrites the minimum width itself.
        box->setProperty(kLeastWidth, box->minimumWidth());
        box->setEnabled(i == 0);
        grid->addWidget(box, i < 3 ? 0 : 1 + (i - 3) / 3, i < 3 ? i : (i - 3) % 3);
        ++i;
    }
    return frame;
}

void FillEmployeeFrame(QWidget* owner, const Held* row) {
    auto set = [&](const char* name, const QString& text) {
        // A box the frame was built without is passed over, so the same calls serve a frame
        // without DBtx_Salar. DBtx_Marca is not written here: the typed number stays, also when
        // the rest is cleared.
        if (auto* b = Box(owner, QLatin1String(name))) {
            b->setText(text);
            widenToText(b);
        }
    };
    if (!row) {
        for (const char* n : {"DBtx_Nume", "DBtx_Ind", "DBtx_TipAnga", "DBtx_Retea", "DBtx_TipCon", "DBtx_LocM",
                              "DBtx_Func"})
            set(n, QString());
        set("DBtx_Salar", QStringLiteral("0"));
        return;
    }
    set("DBtx_Nume", row->value(QStringLiteral("nume_pren")).toText());
    set("DBtx_Ind", row->value(QStringLiteral("ind")).toText().trimmed());
    set("DBtx_TipAnga", matrixName(GCf_TipAngaMat, row->value(QStringLiteral("tipanga"))));
    const Value retea = row->value(QStringLiteral("retea"));
    set("DBtx_Retea", OthersUtils::GetDenFromAry(GCf_ReteaMat,
                                                 retea.isNull() || retea.isEmpty() ? 0 : int32_t(retea.toDouble())));
    set("DBtx_TipCon", matrixName(GCf_TipContrMat, row->value(QStringLiteral("tipcontr"))));
    set("DBtx_LocM", row->value(QStringLiteral("den_locm")).toText());
    set("DBtx_Func", row->value(QStringLiteral("den_func")).toText());
    set("DBtx_Salar", shown(HeldNumber(*row, QStringLiteral("salar"))));
}

bool MayLoad(int32_t marca) {
    const QString m = QString::number(marca);
    // The employee is looked up only when the limit is on and the user lacks the general right;
    // the same holds for the work place below.
    if (GCf_AccLimVIP >= 1 && !AccesVIP && OthersUtils::GetVIP(marca) >= 1) {
        wfCommon::MsgBoxEx(QStringLiteral("Nu aveti acces la marca ") + m + QStringLiteral("..."),
                           QStringLiteral("Marca ") + m + QStringLiteral(" este VIP."), 48,
                           QStringLiteral("Corvalt"));
        return false;
    }
    if (GCf_AccLimLM >= 1 && !AccesLM && !OthersUtils::GetAccLMMarca(marca)) {
        Host().messageBox(QStringLiteral("Nu aveti acces la marca ") + m + QStringLiteral("...\n\nMarca ") + m +
                              QStringLiteral(" este la un LM la care nu aveti drepturi."),
                          QStringLiteral("Corvalt"), 64);
        return false;
    }
    return true;
}

bool IsRealPerson(double marca) {
    // With GCf_Vacant at 9000, 9000 is a person and 9001 a vacant post. An unset limit reads 0, so
    // no positive number counts as a person and OfferModify hides its action.
    return marca <= (GCf_Vacant.isNull() || GCf_Vacant.isEmpty() ? 0.0 : GCf_Vacant.toDouble());
}

void OfferModify(wfActions* actions, const QString& action, const QString& aId, double marca) {
    auto a = actions->Contains(action) ? actions->Item(action) : nullptr;
    if (!a) return;
    // The menu context arrives after the window is made, so the right is asked here.
    const bool may = wfZorvexInterface::HasAccess(aId, 4);
    // In an archived month a user with the right still sees the action for a real person, but
    // disabled.
    a->setEnabled(!InArh && may);
    a->setVisible(IsRealPerson(marca) && may);
}

bool PickEmployee(QWidget* owner, fernholt::DBTextBox* marca) {
    codes::frmC_RezAng picker;
    const Value code = codes::RezBase::Pick(picker, owner, QStringLiteral("Marca"), Value(marca->Text()));
    // Without a choice the number stays as it was. After one, only the text is set here; loading
    // the employee is left to the caller.
    if (code.isNull() || code.isEmpty()) return false;
    marca->setText(code.toText());
    return true;
}

bool LeaveTracker::left(QObject* watched, QEvent* event) {
    const bool in = event->type() == QEvent::FocusIn, out = event->type() == QEvent::FocusOut;
    if (in) entered_ = watched;
    if (!out) return false;
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    // When another window or a popup takes the focus, entered_ is kept, so the real leaving
    // afterwards still counts. A real leaving clears it, so a second FocusOut without a new
    // FocusIn is not reported.
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || entered_ != watched) return false;
    entered_ = nullptr;
    return true;
}

void PaintWidgets(QWidget* owner, int mode) {
    // A mode other than 0 and 2 is painted as -1. The colour is needed in two forms: a QColor for
    // the Qt palettes and a number for the bound boxes.
    const int32_t rgb = modGenerals::RowColor(mode == 0 ? 0 : mode == 2 ? 2 : -1);
    const QColor c = modGenerals::RowQColor(mode == 0 ? 0 : mode == 2 ? 2 : -1);
    auto paint = [&](QWidget* w) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, c);
        w->setPalette(p);
        // Without this Qt does not fill a child widget with its own Window colour.
        w->setAutoFillBackground(true);
    };
    paint(owner);
    for (QGroupBox* g : owner->findChildren<QGroupBox*>()) paint(g);
    if (auto* l = owner->findChild<QLabel*>(QStringLiteral("lb_LunAn"))) paint(l);
    for (auto* b : owner->findChildren<fernholt::DBTextBox*>()) b->setBackColor(corvalt::widgets::OleColor(rgb));
    for (auto* b : owner->findChildren<fernholt::DBCheckBox*>()) b->setBackColor(corvalt::widgets::OleColor(rgb));
}

fernholt::DBTextBox* Box(const QWidget* owner, const QString& name) {
    return owner->findChild<fernholt::DBTextBox*>(name);
}

}  // namespace corvalt::paysums::sums

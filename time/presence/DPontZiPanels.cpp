/*
 * Builds the three collapsible panels of the presence window (locks, filters and period totals)
 * inside one parent widget and translates between their controls and plain values. The constructor
 * creates the controls disabled, Prepare fills the lists and default dates for a month, and
 * Restack positions the panels from their current heights. The filter panel's ticks decide which
 * SQL conditions FilterClause emits, and the small readers at the end turn box contents into dates
 * and codes, with a fixed fallback for blank ones. Qt parentage owns the widgets, so the member
 * pointers are plain references.
 */
#include "time/presence/DPontZiPanels.h"

#include <QCheckBox>
#include <QLabel>
#include <QPalette>

#include <cmath>

#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include "controls/text/TextDate.h"
#include "platform/value/Error.h"
#include "platform/widgets/Twips.h"
#include "shell/Spacer.h"
#include "shell/WindowControls.h"
#include "time/presence/mod_DPontZi.h"

namespace corvalt::time::timepresence {

using corvalt::Value;
using corvalt::shell::Spacer;

namespace {

// Open heights and the gap are in twips, while the control rectangles further down are in pixels.
constexpr int kLockHeight = 1545;
constexpr int kFiltHeight = 1545;
constexpr int kTotHeight = 2505;
constexpr int kGap = 60;

QString isoDay(const QDate& d) {
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

// A panel with its open height, closed, its controls placed row by row below the header.
Spacer* makePanel(QWidget* parent, const char* name, const QString& caption, int openHeight) {
    auto* s = new Spacer(parent);
    s->setObjectName(QLatin1String(name));
    s->InitProperties(QLatin1String(name));
    s->setCaption(caption);
    s->setWidthTwips(corvalt::widgets::twips(420));
    // The height is set while the panel is open so that it counts as the open height; closing has
    // to come last.
    s->setDropDown(true);
    s->setHeightTwips(openHeight);
    s->setDropDown(false);
    return s;
}

// Column 0 holds the tick and column 1 its value. Rows are 24 pixels apart and 22 high, so row 2
// starts 6 + 48 = 54 pixels below the header.
QRect rowRect(const Spacer* s, int row, int column) {
    const int top = corvalt::widgets::pixels(s->HeaderHeight()) + 6 + row * 24;
    return column == 0 ? QRect(8, top, 140, 22) : QRect(150, top, 250, 22);
}

QCheckBox* tick(Spacer* s, const char* name, const char* caption, int row) {
    auto* c = new QCheckBox(QLatin1String(caption), s);
    c->setObjectName(QLatin1String(name));
    c->setGeometry(rowRect(s, row, 0));
    c->setEnabled(false);
    return c;
}

// Takes a rectangle instead of a row because the two filter dates share a single value column.
zenthor::TextDate* dateBox(Spacer* s, const QString& name, QRect at) {
    auto* d = new zenthor::TextDate(s);
    d->setObjectName(name);
    d->InitProperties(name);
    d->setMark(QStringLiteral("/"));
    d->setGeometry(at);
    d->setEnabled(false);
    return d;
}

fernholt::DBComboBox* combo(Spacer* s, const char* name, int row) {
    auto* c = new fernholt::DBComboBox(s);
    c->setObjectName(QLatin1String(name));
    c->setGeometry(rowRect(s, row, 1));
    c->setEnabled(false);
    return c;
}

// Four digits cap the number at 9999, well within the int that TeamOf builds up. The initial 0
// reads back as team 0.
fernholt::DBTextBox* teamBox(Spacer* s, const char* name, int row) {
    auto* t = new fernholt::DBTextBox(s);
    t->setObjectName(QLatin1String(name));
    t->setGeometry(rowRect(s, row, 1).adjusted(0, 0, -170, 0));
    t->setNumberOnly(true);
    t->setMaxLength(4);
    t->setText(QStringLiteral("0"));
    t->setEnabled(false);
    return t;
}

}  // namespace

// Creates the panels without placing them: Restack must run before they stand one under another.
DPontZiPanels::DPontZiPanels(QWidget* area) : area(area) {
    Spacer_Lock = makePanel(area, "Spacer_Lock", QStringLiteral("&Blocaje (actioneaza numai in adaugare) "),
                            kLockHeight);
    ck_LockData = tick(Spacer_Lock, "ck_LockData", "Blocheaza data :", 0);
    TxDt_LockData = dateBox(Spacer_Lock, QStringLiteral("TxDt_LockData"),
                            rowRect(Spacer_Lock, 0, 1).adjusted(0, 0, -130, 0));
    ck_LockLocM = tick(Spacer_Lock, "ck_LockLocM", "Blocheaza LocM :", 1);
    DBcb_LockLocM = combo(Spacer_Lock, "DBcb_LockLocM", 1);
    ck_LockSch = tick(Spacer_Lock, "ck_LockSch", "Blocheaza Sch. :", 2);
    DBcb_LockSch = combo(Spacer_Lock, "DBcb_LockSch", 2);
    ck_LockEch = tick(Spacer_Lock, "ck_LockEch", "Blocheaza Ech. :", 3);
    DBtx_LockEch = teamBox(Spacer_Lock, "DBtx_LockEch", 3);

    Spacer_Filt = makePanel(area, "Spacer_Filt", QStringLiteral("&Filtre (actioneaza numai in vizualizare) "),
                            kFiltHeight);
    ck_FiltData = tick(Spacer_Filt, "ck_FiltData", "Filtreaza data :", 0);
    // The value column is split by hand: first date at 150 to 265, dash at 268 to 278, second date
    // at 280 to 395, inside the column's right edge of 400.
    const QRect r = rowRect(Spacer_Filt, 0, 1);
    TxDt_FiltData[0] = dateBox(Spacer_Filt, WindowControls::ElementName(QStringLiteral("TxDt_FiltData"), 0),
                               QRect(r.left(), r.top(), 115, r.height()));
    auto* dash = new QLabel(QStringLiteral("-"), Spacer_Filt);
    dash->setObjectName(QStringLiteral("lb_Dt"));
    dash->setGeometry(r.left() + 118, r.top(), 10, r.height());
    TxDt_FiltData[1] = dateBox(Spacer_Filt, WindowControls::ElementName(QStringLiteral("TxDt_FiltData"), 1),
                               QRect(r.left() + 130, r.top(), 115, r.height()));
    ck_FiltLocM = tick(Spacer_Filt, "ck_FiltLocM", "Filtreaza LocM :", 1);
    DBcb_FiltLocM = combo(Spacer_Filt, "DBcb_FiltLocM", 1);
    ck_FiltSch = tick(Spacer_Filt, "ck_FiltSch", "Filtreaza Sch. :", 2);
    DBcb_FiltSch = combo(Spacer_Filt, "DBcb_FiltSch", 2);
    ck_FiltEch = tick(Spacer_Filt, "ck_FiltEch", "Filtreaza Ech. :", 3);
    DBtx_FiltEch = teamBox(Spacer_Filt, "DBtx_FiltEch", 3);

    Spacer_TotPon =
        makePanel(area, "Spacer_TotPon", QStringLiteral("T&otal pontat in perioada de lucru "), kTotHeight);
    const int top = corvalt::widgets::pixels(Spacer_TotPon->HeaderHeight()) + 4;
    int i = 0;
    // The caption table's order sets the layout, left to right and then down. Entry 5 gets row 2,
    // column 1: label at x 213, box at x 333, 30 pixels below the first row. Paint later finds the
    // boxes by these same object names.
    for (const auto& [name, caption] : mod_DPontZi::kBoxCaptions) {
        const int row = i / 2;
        const int col = i % 2;
        auto* l = new QLabel(QString::fromUtf8(caption), Spacer_TotPon);
        l->setGeometry(8 + col * 205, top + row * 15, 120, 15);
        auto* b = new fernholt::DBTextBox(Spacer_TotPon);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(128 + col * 205, top + row * 15, 70, 15);
        b->setEnabled(false);
        ++i;
    }
}

// Uses the present heights, so it has to run again after a panel opens or closes. The sum stays in
// twips and is converted per panel, so rounding does not build up.
void DPontZiPanels::Restack() {
    using corvalt::widgets::pixels;
    int top = 0;
    for (Spacer* s : {Spacer_Lock, Spacer_Filt, Spacer_TotPon}) {
        s->move(0, pixels(top));
        top += s->heightTwips() + kGap;
    }
    area->setMinimumHeight(pixels(top));
}

void DPontZiPanels::Prepare(const QString& locMList, const QString& schList, int year, int month) {
    // Each combo is filled under its own try, so a failure in one leaves the others to be filled.
    const auto list = [](fernholt::DBComboBox* c, const QString& items) {
        try {
            c->setListItems(items);
            c->setID(Value(int32_t(0)));
        } catch (const corvalt::Error&) {
            // A month without work places, or without work place 0: nothing is chosen,
            // which reads as code 0.
        }
    };
    for (fernholt::DBComboBox* c : {DBcb_LockLocM, DBcb_FiltLocM}) list(c, locMList);
    for (fernholt::DBComboBox* c : {DBcb_LockSch, DBcb_FiltSch}) list(c, schList);
    // Only boxes without a valid date get a default, so dates already entered survive a change of
    // month. For February 2024 the filter runs from 2024-02-01 to 2024-02-29.
    const QDate first(year, month, 1);
    if (!DateOf(TxDt_LockData).isValid()) TxDt_LockData->setCDateYMD(isoDay(first));
    if (!DateOf(TxDt_FiltData[0]).isValid()) TxDt_FiltData[0]->setCDateYMD(isoDay(first));
    if (!DateOf(TxDt_FiltData[1]).isValid())
        TxDt_FiltData[1]->setCDateYMD(isoDay(QDate(year, month, first.daysInMonth())));
}

// Both arguments must describe the same colour: the Qt check boxes take the QColor, the custom
// controls the integer form.
void DPontZiPanels::Paint(const QColor& c, uint32_t ole) {
    for (Spacer* s : {Spacer_Lock, Spacer_Filt, Spacer_TotPon}) {
        s->setBackColor(ole);
        s->setBackColorBox(ole);
    }
    for (QCheckBox* k :
         {ck_LockData, ck_LockLocM, ck_LockSch, ck_LockEch, ck_FiltData, ck_FiltLocM, ck_FiltSch, ck_FiltEch})
        PaintBack(k, c);
    for (zenthor::TextDate* d : {TxDt_LockData, TxDt_FiltData[0], TxDt_FiltData[1]}) d->setBackColor(ole);
    for (fernholt::DBComboBox* b : {DBcb_LockLocM, DBcb_LockSch, DBcb_FiltLocM, DBcb_FiltSch})
        b->setBackColor(ole);
    for (fernholt::DBTextBox* b : {DBtx_LockEch, DBtx_FiltEch}) b->setBackColor(ole);
    // DBtx_DpZileIB keeps its own colour. The lookup result is used unchecked because the
    // constructor made one box per entry of this same table.
    for (const auto& [name, caption] : mod_DPontZi::kBoxCaptions)
        if (QLatin1String(name) != QLatin1String("DBtx_DpZileIB"))
            Spacer_TotPon->findChild<fernholt::DBTextBox*>(QLatin1String(name))->setBackColor(ole);
}

// Every condition begins with " AND ", so the result must follow an existing condition; with no
// tick it is empty. Dates 2024-03-01 to 2024-03-31 include both end days. A ticked filter with
// nothing chosen selects code 0, not all rows.
QString DPontZiPanels::FilterClause() const {
    QString f;
    if (ck_FiltData->isChecked())
        f += QStringLiteral(" AND Data>='") + isoDay(DateOf(TxDt_FiltData[0])) + QStringLiteral("'") +
             QStringLiteral(" AND Data<='") + isoDay(DateOf(TxDt_FiltData[1])) + QStringLiteral("'");
    if (ck_FiltLocM->isChecked())
        f += QStringLiteral(" AND Cod_LocM=") + QString::number(CodeOf(DBcb_FiltLocM));
    if (ck_FiltSch->isChecked()) f += QStringLiteral(" AND Sch=") + QString::number(CodeOf(DBcb_FiltSch));
    if (ck_FiltEch->isChecked()) f += QStringLiteral(" AND Ech=") + QString::number(TeamOf(DBtx_FiltEch));
    return f;
}

// Must test the same four ticks as FilterClause, so that it is true exactly when that clause is
// not empty.
bool DPontZiPanels::Filtered() const {
    return ck_FiltData->isChecked() || ck_FiltLocM->isChecked() || ck_FiltSch->isChecked() ||
           ck_FiltEch->isChecked();
}

// An invalid QDate means no usable date, whether the read throws or the text does not parse;
// Prepare relies on this to decide where defaults go.
QDate DPontZiPanels::DateOf(zenthor::TextDate* box) {
    try {
        return QDate::fromString(box->GetCDateYMD(), QStringLiteral("yyyy-MM-dd"));
    } catch (const corvalt::Error&) {
        return QDate();
    }
}

int32_t DPontZiPanels::CodeOf(fernholt::DBComboBox* box) {
    const Value id = box->ID();
    const bool none = id.isNull() || id.isEmpty() || (id.isString() && id.toText().trimmed().isEmpty());
    // Rounds to the nearest whole code instead of truncating: 11.6 gives 12.
    return none ? 0 : int32_t(std::lround(mod_DPontZi::BoxNumber(id.toText())));
}

void DPontZiPanels::PaintBack(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    p.setColor(QPalette::Base, c);
    w->setPalette(p);
    // Without this a child widget may leave its background to the parent, and the Window colour
    // would not show.
    w->setAutoFillBackground(true);
}

// Reads leading digits only: "12a4" goes 1, 12, then stops at the letter and returns 12. Blank
// text gives 0.
int DPontZiPanels::TeamOf(fernholt::DBTextBox* box) {
    int n = 0;
    for (QChar c : box->Text().trimmed()) {
        if (!c.isDigit()) break;
        n = n * 10 + c.digitValue();
    }
    return n;
}

}  // namespace corvalt::time::timepresence

/*
 * Turns an ordered record set into a sequence of header, person and total rows, and supplies the
 * field reading, number text and cell writing those rows need. A subclass calls readLevels before
 * walk, because the four flags decide which rows appear; walk then compares each record's group
 * with the current one and calls row, add and person in printing order. WriteGroupRow draws one
 * such row and returns the level whose sums belong in it. A group closes as soon as a code
 * changes, so records of one group must stand together.
 */
#include "lists/timesheet/modLsPontGroups.h"

#include <QWidget>

#include <cmath>

#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Error.h"
#include "shell/Globals.h"
#include "shell/WindowControls.h"
#include "shell/modGenerals.h"
#include "shell/modLsUtils.h"

namespace corvalt::lists::modLsPont::groups {

using corvalt::Value;

void GroupWalk::readLevels(QWidget* window) {
    const WindowControls w(window);
    auto on = [&](int i) { return w.Value(WindowControls::ElementName(QStringLiteral("x_Niv"), i)).toDouble() > 0; };
    pers_ = on(0);
    lm_ = on(1);
    cp_ = on(2);
    tot_ = on(3);
}

// Null codes become 0 through IntField, so records without a commission or work place form a group
// with code 0.
Group GroupWalk::groupOf(stravon::DBRecordset& rs) const {
    Group g;
    g.cosf = IntField(rs, QStringLiteral("CoSF"));
    g.cosfName = TextField(rs, QStringLiteral("Den_CoPl"));
    g.locm = IntField(rs, QStringLiteral("Cod_LocM"));
    g.locmName = TextField(rs, QStringLiteral("Den_LocM"));
    return g;
}

// Totals name the group being left and headers the group being entered, so current_ is replaced
// last. Rows close from the inside out (work place, then commission) and open from the outside in.
void GroupWalk::change(const Group& now) {
    const bool sameCommission = now.cosf == current_.cosf;
    const bool sameWorkPlace = now.locm == current_.locm;
    // walk calls this when at least one code differs, so an equal commission already means that
    // the work place has changed.
    if (sameCommission) {
        if (lm_) row(Row::WorkPlaceTotal, current_, false);
        if (pers_ && lm_) row(Row::WorkPlaceHeader, now, false);
    } else {
        // Two commissions that share a work-place code keep one work-place group
        // unless the commissions are shown.
        const bool closeWorkPlace = sameWorkPlace ? lm_ && cp_ : lm_;
        if (closeWorkPlace) row(Row::WorkPlaceTotal, current_, false);
        if (cp_) row(Row::CommissionTotal, current_, false);
        if ((lm_ || pers_) && cp_) row(Row::CommissionHeader, now, false);
        // This mirrors the closing rule, with person rows as an extra condition. Going from
        // commission 1, place 5 to commission 2, place 5 without commissions shown writes no row,
        // and the sums of place 5 run on.
        const bool openWorkPlace = sameWorkPlace ? pers_ && lm_ && cp_ : pers_ && lm_;
        if (openWorkPlace) row(Row::WorkPlaceHeader, now, false);
    }
    current_ = now;
}

// The record set must stand on a record, since the first group is read before the Eof test. With
// all levels on, one commission with places 5, 5, 7 gives: commission header, place 5, persons 1
// and 2, total 5, place 7, person 3, total 7, commission total, grand total.
void GroupWalk::walk(stravon::DBRecordset& rs, bool grandTotal) {
    number_ = 0;
    current_ = groupOf(rs);
    if ((lm_ || pers_) && cp_) row(Row::CommissionHeader, current_, true);
    if (pers_ && lm_) row(Row::WorkPlaceHeader, current_, true);
    opened();
    while (!rs.Eof()) {
        const Group g = groupOf(rs);
        // The change is handled before add, so the closing total is written while the sums still
        // lack the new record.
        if (g.cosf != current_.cosf || g.locm != current_.locm) change(g);
        // The number runs through the whole list without restarting at a group, and counts even
        // while person rows are hidden.
        ++number_;
        add(rs);
        if (pers_) person(rs, number_);
        rs.MoveNext();
    }
    if (lm_) row(Row::WorkPlaceTotal, current_, false);
    if (cp_) row(Row::CommissionTotal, current_, false);
    if (grandTotal && tot_) row(Row::GrandTotal, current_, false);
}

Value ValueField(stravon::DBRecordset& rs, const QString& field) {
    return rs.Fields()->Item(Value(field))->Value();
}

// Rounds to the nearest whole number with halves away from zero, so 2.5 gives 3.
int32_t IntField(stravon::DBRecordset& rs, const QString& field) {
    const Value v = ValueField(rs, field);
    if (v.isNull() || v.isEmpty()) return 0;
    return int32_t(std::lround(v.toDouble()));
}

QString TextField(stravon::DBRecordset& rs, const QString& field) {
    const Value v = ValueField(rs, field);
    return v.isNull() || v.isEmpty() ? QString() : v.toText();
}

// Text that reads as a number after trimming is formatted like one; other text comes back
// unchanged.
QString NumberText(const Value& v) {
    if (v.isNull() || v.isEmpty()) return QString();
    bool ok = v.isNumeric();
    double d = ok ? v.toDouble() : v.toText().trimmed().toDouble(&ok);
    if (!ok) return v.toText();
    // The tolerance absorbs floating-point residue: 7.9999999999 is written as 8.
    if (std::fabs(d - std::round(d)) < 1e-9) return QString::number(qint64(std::llround(d)));
    QString s = QString::number(d, 'f', 4);
    while (s.endsWith(QLatin1Char('0'))) s.chop(1);
    // A bare point remains when all four decimals were zeros: 3.00001 becomes 3.0000, then 3. with
    // its point, then 3.
    if (s.endsWith(QLatin1Char('.'))) s.chop(1);
    return s;
}

// The assignment overwrites old values, so resizing also sets all three levels to zero.
void LevelSums::resize(int n) {
    for (auto& s : sums_) s.assign(size_t(n), 0.0);
}

// k must lie below the size given to resize, as no range is checked here. The value enters all
// three levels at once, so clearing one after its total leaves the others running.
void LevelSums::add(int k, const Value& v) {
    if (v.isNull() || v.isEmpty()) return;
    bool ok = v.isNumeric();
    const double d = ok ? v.toDouble() : v.toText().trimmed().toDouble(&ok);
    if (!ok) return;
    for (auto& s : sums_) s[size_t(k)] += d;
}

void LevelSums::clear(int level) {
    for (double& d : sums_[size_t(level)]) d = 0;
}

int WriteGroupRow(Grid* g, int r, Row kind, const Group& grp, const QString& commission, const RowLayout& l) {
    auto thinUnder = [&](int row, int from) { g->SetBordersWidth(row, from, row, l.lastCol, 4, 1); };
    const QString workPlace = QString::number(grp.locm) + QStringLiteral(" - ") + grp.locmName;
    int level = -1;
    int from = 1;
    switch (kind) {
        case Row::CommissionHeader:
            g->SetCellValue(r, 1, QStringLiteral("COMISIA DE PLATA : ") + commission);
            g->SetCoveredCellsRowCol(r, 1, r, l.lastCol);
            thinUnder(r, 1);
            return -1;
        case Row::WorkPlaceHeader:
            g->SetCellValue(r, 2, QStringLiteral("LOC DE MUNCA : ") + workPlace);
            g->SetCoveredCellsRowCol(r, 2, r, l.lastCol);
            thinUnder(r, 2);
            return -1;
        case Row::WorkPlaceTotal:
            level = 0;
            from = 2;
            g->SetCellValue(r, 2, QStringLiteral("TOTAL LOC DE MUNCA : ") + workPlace);
            break;
        case Row::CommissionTotal:
            level = 1;
            g->SetCellValue(r, 1, QStringLiteral("TOTAL COMISIA DE PLATA : ") + commission);
            break;
        case Row::GrandTotal:
            level = 2;
            g->SetCellValue(r, 1, QStringLiteral("T O T A L    G E N E R A L : "));
            break;
    }
    // The label stops at labelTo, which leaves the columns after it free for the sums.
    g->SetCoveredCellsRowCol(r, from, r, l.labelTo);
    if (kind == Row::GrandTotal) {
        if (l.anyLevel) thinUnder(r - 1, 1);
    } else if (l.pers) {
        thinUnder(r - 1, from);
        thinUnder(r, from);
    }
    return level;
}

Grid* WindowGrid(QWidget* window) {
    auto* g = qobject_cast<Grid*>(WindowControls(window).Control(QStringLiteral("xSgr_Lst1")));
    if (!g) throw corvalt::Error(13, QStringLiteral("modLsPont"), QStringLiteral("xSgr_Lst1 nu este o grila"));
    return g;
}

// Columns and rows are appended after those already in the grid, so the head lands in rows 1 and 2
// only when the grid starts without rows of its own.
double BeginHead(QWidget* window, Grid* g, const QFont& font, int columns) {
    const double x = modLsUtils::GetTextWidth(window, 0, 0, QStringLiteral("X"));
    g->SetTextFont(3, 0, 0, font);
    g->HideRows(0, 0, true);
    g->HideCols(0, 0, true);
    g->InsertCols(g->GetColCount() + 1, columns);
    g->InsertRows(g->GetRowCount() + 1, 2);
    g->SetFrozenRows(2, 0);
    return x;
}

QString Detail(const corvalt::Error& e) {
    return QStringLiteral("[") + QString::number(e.number()) + QStringLiteral("]") + e.description();
}

void TitleLines(Grid* g, const QString& title) {
    g->SetHeaderText(4, 2, title, 10, true);
    g->SetHeaderText(5, 2, QStringLiteral("luna : ") + modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")), 10,
                     true);
}

}  // namespace corvalt::lists::modLsPont::groups

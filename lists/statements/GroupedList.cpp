/*
 * Turns a sorted record set into grouped grid rows by comparing each record's commission and work
 * place with those of the group being drawn. A derived list calls readLevels, then startPages,
 * then walk, which runs the whole list. When a code changes, groupChange closes the finished
 * groups with their totals and opens the next ones. The sums belong to the derived class and are
 * reached through addRecord, totalCells and resetLevel; this class keeps the group codes, the
 * running number and the page state.
 */
#include "lists/statements/GroupedList.h"

#include "data/DBRecordset.h"
#include "lists/ListWindow.h"
#include "lists/statements/modLsStPl.h"
#include "platform/print/TabulorGrid.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::lists::modLsStPl::amounts {

namespace ctl = lists::ctl;

void GroupedList::readLevels() {
    const lists::ListWindow w = Window();
    person_ = w.On(ctl::x_Niv, 0);
    workPlace_ = w.On(ctl::x_Niv, 1);
    commission_ = w.On(ctl::x_Niv, 2);
    total_ = w.On(ctl::x_Niv, 3);
    breakWorkPlace_ = w.On(ctl::x_SaltSemn, 0);
    breakCommission_ = w.On(ctl::x_SaltSemn, 1);
}

void GroupedList::startPages(corvalt::print::TabulorGrid* g, int16_t rowHeight, int16_t rowsPerPage) {
    g_ = g;
    p_.start(g, rowHeight, rowsPerPage);
}

void GroupedList::ruleUnder(int r, int fromCol) {
    g_->SetBordersWidth(r, fromCol, r, lastCol_, 4, 1);
}

// The number restarts only when the page is closed by force; walk raises it before use, so the
// next person gets 1. Without a forced break the numbering runs on through the groups.
void GroupedList::endGroupPage(bool forced) {
    p_.endGroup(forced);
    if (forced && restartNumbers()) running_ = 0;
}

void GroupedList::commissionHeader(bool opening) {
    const int r = p_.appendRow();
    g_->SetCellValue(r, 1,
                     QStringLiteral("COMISIA DE PLATA : ") + QString::number(cosf_) + QStringLiteral(" - ") + cosfName_);
    g_->SetCoveredCellsRowCol(r, 1, r, lastCol_);
    ruleUnder(r, 1);
    // The opening caption only takes a row from the first page; later ones go through countRow, as
    // person rows do.
    if (opening)
        --p_.rowsLeft;
    else
        p_.countRow();
}

void GroupedList::workPlaceHeader(bool opening) {
    const int r = p_.appendRow();
    g_->SetCellValue(r, 2,
                     QStringLiteral("LOC DE MUNCA : ") + QString::number(locm_) + QStringLiteral(" - ") + locmName_);
    g_->SetCoveredCellsRowCol(r, 2, r, lastCol_);
    // Starts at column 2, leaving the commission's indent without a rule.
    ruleUnder(r - 1, 2);
    ruleUnder(r, 2);
    if (opening)
        --p_.rowsLeft;
    else
        p_.countRow();
}

// Prints the group still held in `locm_`, so it must run before the new code is stored. The sums
// are written first and cleared after.
void GroupedList::workPlaceTotal() {
    const int r = p_.appendRow();
    g_->SetCellValue(r, 2, QStringLiteral("TOTAL LOC DE MUNCA : ") + QString::number(locm_) + QStringLiteral(" - ") +
                               locmName_);
    g_->SetCoveredCellsRowCol(r, 2, r, totalTo_);
    totalCells(r, 0);
    // Without person rows the totals follow one another as plain lines and need no rules between
    // them.
    if (person_) {
        ruleUnder(r - 1, 2);
        ruleUnder(r, 2);
    }
    resetLevel(0);
    endGroupPage(breakWorkPlace_);
}

void GroupedList::commissionTotal() {
    const int r = p_.appendRow();
    g_->SetCellValue(r, 1, QStringLiteral("TOTAL COMISIA DE PLATA : ") + QString::number(cosf_) +
                               QStringLiteral(" - ") + cosfName_);
    g_->SetCoveredCellsRowCol(r, 1, r, totalTo_);
    totalCells(r, 1);
    if (person_ || workPlace_) {
        ruleUnder(r - 1, 1);
        ruleUnder(r, 1);
    }
    resetLevel(1);
    endGroupPage(breakCommission_);
}

void GroupedList::grandTotal() {
    const int r = p_.appendRow();
    g_->SetCellValue(r, 1, QStringLiteral("T O T A L    G E N E R A L : "));
    g_->SetCoveredCellsRowCol(r, 1, r, totalTo_);
    totalCells(r, 2);
    if (person_ || workPlace_ || commission_) {
        ruleUnder(r - 1, 1);
        ruleUnder(r, 1);
    }
    p_.pages.push_back(p_.pageStart);
}

// Groups close from the inside out and open from the outside in.
void GroupedList::groupChange(int cosf, const QString& cosfName, int locm, const QString& locmName) {
    const bool otherCosf = cosf != cosf_;
    const bool otherLocm = locm != locm_;
    if (!otherCosf && !otherLocm) return;
    if (!otherCosf) {
        if (workPlace_) workPlaceTotal();
        locm_ = locm;
        locmName_ = locmName;
        if (person_ && workPlace_) workPlaceHeader(false);
        return;
    }
    // With the commission level off, going from commission 1 to 2 within work place 7 keeps the
    // sums of 7 running. With it on, work place 7 is closed and opened again under commission 2.
    if (!otherLocm && !commission_) {  // the rows go on in the groups they are in
        cosf_ = cosf;
        cosfName_ = cosfName;
        return;
    }
    if (workPlace_) workPlaceTotal();
    if (commission_) commissionTotal();
    cosf_ = cosf;
    cosfName_ = cosfName;
    locm_ = locm;
    locmName_ = locmName;
    // A commission with no level shown below it gets no caption, as its total row already names
    // it.
    if (commission_ && (person_ || workPlace_)) commissionHeader(false);
    if (person_ && workPlace_) workPlaceHeader(false);
}

void GroupedList::numberCell(int r, int running) {
    g_->SetCellValue(r, 2, QString::number(running));
    g_->SetCoveredCellsRowCol(r, 2, r, 3);
    g_->SetCellAlignment(0, 0, r, 2, 2);
}

// Needs a record set standing on a record. The codes are taken from it first, so the first
// groupChange finds no difference and prints no total.
void GroupedList::walk(stravon::DBRecordset& rs, int lastCol, int totalTo) {
    lastCol_ = lastCol;
    totalTo_ = totalTo;
    cosf_ = rs.GetFldAsLong(QStringLiteral("CoSF"));
    cosfName_ = rs.GetFldAsString(QStringLiteral("Den_CoPl"));
    locm_ = rs.GetFldAsLong(QStringLiteral("Cod_LocM"));
    locmName_ = rs.GetFldAsString(QStringLiteral("Den_LocM"));
    if (commission_ && (person_ || workPlace_)) commissionHeader(true);
    if (person_ && workPlace_) workPlaceHeader(true);

    while (!rs.Eof()) {
        // Must come before addRecord, or the first record of a new group would be counted in the
        // old group's total.
        groupChange(rs.GetFldAsLong(QStringLiteral("CoSF")), rs.GetFldAsString(QStringLiteral("Den_CoPl")),
                    rs.GetFldAsLong(QStringLiteral("Cod_LocM")), rs.GetFldAsString(QStringLiteral("Den_LocM")));
        wfZorvexInterface::SetTextLCD(QStringLiteral("Marca : ") + rs.GetFldAsString(QStringLiteral("Marca")));
        ++running_;
        // Runs even when person rows are hidden, because the totals depend on it.
        addRecord(rs);
        if (person_) {
            const int r = p_.appendRow();
            numberCell(r, running_);
            personCells(r, rs);
            p_.countRow();
        }
        rs.MoveNext();
    }
    // No later record closes the last groups, so their totals are written here, the inner one
    // first.
    if (workPlace_) workPlaceTotal();
    if (commission_) commissionTotal();
    if (total_) grandTotal();
    g_->SetBordersWidth(p_.row, 1, p_.row, lastCol_, 4, 2);
}

}  // namespace corvalt::lists::modLsStPl::amounts

// The expanded five-row statement: the frame of the five-row layout that some units
// print and fill by hand. Captions of the payment commissions and the work places,
// four empty rows per person with a line between persons, total blocks with their
// captions only, and the grid's own page breaks (with a break after each work place
// or commission when the window asks for it).
#include <QFont>

#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "lists/statements/ExtinsRun.h"
#include "lists/statements/ExtinsStatement.h"
#include "lists/ListWindow.h"
#include "lists/statements/StatementRecordset.h"
#include "lists/statements/modLsStPl.h"
#include "platform/print/TabulorGrid.h"
#include "shell/Globals.h"
#include "shell/modGenerals.h"
#include "shell/modLsUtils.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::lists::modLsStPl {

namespace extins::run {
namespace {

class RunExpandat {
public:
    RunExpandat() : w_(frmLs) {}
    void go();

private:
    void append(int n) { g_->InsertRows(g_->GetRowCount() + 1, n); }
    void merge(int r, int c1, int c2) { g_->SetCoveredCellsRowCol(r, c1, r, c2); }
    void border(int r, int c1, int c2, int width) { g_->SetBordersWidth(r, c1, r, c2, 4, width); }
    void align(int r, int c) { g_->SetCellAlignment(0, 0, r, c, 0); }
    void breakAfter(int r) { g_->SetPageBreak(2, r + 1, true); }
    bool on(int i) const { return w_.On(lists::ctl::x_Niv, i); }
    bool breakAfterGroup(int i) const { return w_.On(lists::ctl::x_SaltSemn, i); }
    Value field(const char* name) const { return rs_->Fields()->Item(Value(QLatin1String(name)))->Value(); }

    // A total block: the caption merged to `to`, the block's four rows; the
    // caption's row.
    int total(int level, int to) {
        append(4);
        ++row_;
        const int col = level == 1 ? 2 : 1;
        merge(row_, col, to);
        g_->SetCellValue(row_, col,
                         level == 1 ? QStringLiteral("TOTAL LOC DE MUNCA : ") + text(codLocM_) + QStringLiteral(" - ") + denLocM_
                                    : QStringLiteral("TOTAL COMISIA DE PLATA : ") + text(coSF_));
        const int caption = row_;
        row_ += 3;
        return caption;
    }
    void commissionCaption() {
        append(1);
        ++row_;
        merge(row_, 1, lastCol_);
        g_->SetCellValue(row_, 1, QStringLiteral("COMISIA DE PLATA : ") + text(field("CoSF")));
    }
    void placeCaption() {
        append(1);
        ++row_;
        merge(row_, 2, lastCol_);
        g_->SetCellValue(row_, 2,
                         QStringLiteral("LOC DE MUNCA : ") + text(field("Cod_LocM")) + QStringLiteral(" - ") +
                             text(field("Den_LocM")));
    }

    lists::ListWindow w_;
    Grid* g_ = nullptr;
    std::shared_ptr<stravon::DBRecordset> rs_;
    int32_t row_ = 0;
    int32_t lastCol_ = 0;
    Value coSF_;
    Value codLocM_;
    QString denLocM_;
    bool firstFlag_ = true;
};

void RunExpandat::go() {
    using namespace lists::ctl;
    wfCommon::MsgBoxEx(QStringLiteral("Expandatu'"), QString(), 0, QString(), 0);
    SelPeste8000 = int16_t(w_.controls().Value(QLatin1String(ck_CeiCuRealizatNetPeste8000.name)).toInt32());
    SelSub8000 = int16_t(w_.controls().Value(QLatin1String(ck_CeiCuRealizatNetSub8000.name)).toInt32());
    rs_ = GetRcsLsStPlExtins(5, 0, 0, SelPeste8000 == 1, SelSub8000 == 1);
    if (!rs_) return;
    if (rs_->Eof()) {
        wfZorvexInterface::SetTextLCD(QStringLiteral("Nu exista inregistrari pentru conditiile date..."));
        return;
    }
    QWidget* window = w_.window();
    const QFont font = modLsUtils::GetListFont(window);
    g_ = w_.Grid(xSgr_Lst1);
    g_->SetLandscape(modLsUtils::IsLandscape(window));
    g_->SetAutoPageBreaks(true);
    modLsUtils::SetListHeader(g_, font);
    modLsUtils::SetListFooter(g_, font);
    const int size = Value(font.pointSizeF()).toInt16();
    g_->SetHeaderText(4, 2, QStringLiteral("State de plata extinse"), size, true);
    g_->SetHeaderText(5, 2, QStringLiteral("luna : ") + modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")), size,
                      true);
    g_->SetHeaderText(3, 3, QString(), size, true);
    g_->SetHeaderText(4, 3, QString(), size, true);
    const bool bank = w_.Ticked(ck_FiltBanca) && w_.Code(DBcb_Banca) != -1;
    g_->SetHeaderText(5, 3, bank ? QStringLiteral("       Pentru banca: ") + w_.Value(DBcb_Banca) : QString(), size,
                      true);

    // The frame has the five-row statement's width: a grid emptied by the previous
    // list has no column left to draw in.
    if (g_->GetColCount() == 0) g_->InsertCols(1, GetColsLsStPlExtins5R(0));
    lastCol_ = g_->GetColCount();
    // The rows are counted from the grid's own: the frame follows what it holds.
    row_ = g_->GetRowCount();

    if (on(2) && (on(1) || on(0))) {
        commissionCaption();
        border(row_, 1, lastCol_, 1);
    }
    if (on(0) && on(1)) {
        placeCaption();
        border(row_, 2, lastCol_, 1);
    }
    coSF_ = field("CoSF");
    codLocM_ = field("Cod_LocM");
    denLocM_ = text(field("Den_LocM"));

    while (!rs_->Eof()) {
        const Value coSF = field("CoSF");
        const Value locM = field("Cod_LocM");
        const bool otherCommission = GroupChanges(coSF, coSF_);
        const bool otherPlace = GroupChanges(locM, codLocM_);
        if (!otherCommission && otherPlace) {  // case A
            if (on(1)) {
                const int caption = total(1, 9);
                border(caption - 1, 2, lastCol_, 1);
                border(row_, 2, lastCol_, 1);
                if (breakAfterGroup(0)) breakAfter(row_);
                firstFlag_ = true;
            }
            if (on(0) && on(1)) {
                border(row_, 2, lastCol_, 1);
                placeCaption();
                border(row_, 2, lastCol_, 1);
            }
        } else if (otherCommission && !otherPlace) {  // case B
            if (on(1) && on(2)) {
                const int caption = total(1, 9);
                align(caption, 2);
                if (on(0)) {
                    border(caption - 1, 2, lastCol_, 1);
                    firstFlag_ = false;
                }
                if (breakAfterGroup(0)) breakAfter(row_);
            }
            if (on(2)) {
                const int caption = total(2, 9);
                align(caption, 1);
                if (on(1) || on(0)) {
                    border(caption - 1, 1, lastCol_, 1);
                    firstFlag_ = false;
                }
                if (breakAfterGroup(1)) breakAfter(row_);
            }
            if (on(2) && (on(1) || on(0))) {
                commissionCaption();
                border(row_ - 1, 1, lastCol_, 1);
                border(row_, 1, lastCol_, 1);
            }
            if (on(2) && on(1) && on(0)) {
                placeCaption();
                border(row_ - 1, 1, lastCol_, 1);
                border(row_, 2, lastCol_, 1);
            }
        } else if (otherCommission) {  // case C
            if (on(1)) {
                const int caption = total(1, 9);
                align(caption, 2);
                border(caption - 1, 2, lastCol_, 1);
                if (breakAfterGroup(0)) breakAfter(row_);
                firstFlag_ = false;
            }
            if (on(2)) {
                const int caption = total(2, 9);
                align(caption, 1);
                border(caption - 1, 1, lastCol_, 1);
                border(row_, 1, lastCol_, 1);
                firstFlag_ = false;
                if (breakAfterGroup(1)) breakAfter(row_);
            }
            if (on(2) && (on(1) || on(0))) {
                commissionCaption();
                border(row_ - 1, 1, lastCol_, 1);
                border(row_, 1, lastCol_, 1);
            }
            if (on(0) && on(1)) {
                placeCaption();
                border(row_, 2, lastCol_, 1);
            }
        }
        if (otherCommission) coSF_ = coSF;
        if (otherPlace) {
            codLocM_ = locM;
            denLocM_ = text(field("Den_LocM"));
        }
        if (on(0)) {
            append(4);
            if (firstFlag_)
                firstFlag_ = false;
            else
                border(row_, 3, lastCol_, 1);
            row_ += 4;
        }
        rs_->MoveNext();
    }

    rs_->MoveLast();
    if (on(1)) {
        const int caption = total(1, 8);
        align(caption, 2);
        if (breakAfterGroup(0)) breakAfter(row_);
        border(caption - 1, 2, lastCol_, 1);
    }
    if (on(2)) {
        const int caption = total(2, 8);
        border(caption - 1, 1, lastCol_, 1);
        if (breakAfterGroup(1)) breakAfter(row_);
    }
    if (on(3)) {
        append(4);
        ++row_;
        merge(row_, 1, 8);
        g_->SetCellValue(row_, 1, QStringLiteral("T O T A L    G E N E R A L : "));
        const int caption = row_;
        row_ += 3;
        if (on(0) || on(1) || on(2)) border(caption - 1, 1, lastCol_, 1);
    }
    border(row_, 1, lastCol_, 2);
    g_->PrintPreview(1, QString());
    modLsUtils::ClearListGrid(g_);
}

}  // namespace
}  // namespace extins::run

void LsStPlExpandat5R() {
    using namespace extins::run;
    try {
        RunExpandat().go();
    } catch (const corvalt::Error& e) {
        Host().logError(detailOf(e), QStringLiteral("frm_CfgLst1::LsStPlExpandat5R"));
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la generarea listei - frm_CfgLst1::LsStPlExpandat5R"), detailOf(e), 16,
                           QString(), 0);
    }
}

}  // namespace corvalt::lists::modLsStPl

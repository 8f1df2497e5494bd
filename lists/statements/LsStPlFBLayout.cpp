// The sick-leave statement's columns, heading, person identification and sums:
// one column per sick-leave group that the part pays, two rows per block (the days
// above, the amounts below).
#include <QFont>

#include <tuple>

#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "lists/AmountListsCommon.h"
#include "lists/statements/LsStPlFB.h"
#include "lists/statements/LsStPlFBShared.h"
#include "lists/statements/modLsStPl.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Error.h"
#include "platform/value/Format.h"
#include "shell/Globals.h"
#include "shell/OthersUtils.h"
#include "shell/modLsUtils.h"
#include "shell/modXSgrFunc.h"
#include "shell/wfActions.h"

namespace corvalt::lists::modLsStPl {

namespace {

using corvalt::Currency;
using corvalt::Value;
using namespace amounts;

// Lays out the statement's columns, writes the person's rows and keeps the sums, all on the
// numbering of 18 sick-leave groups that these captions follow by position. `GroupInPartFB`
// decides which groups a part shows; the column count, the heading and the rows of sums walk the
// groups from 0 with that same test, so a sum lands under its caption. Certificates enter through
// `GroupOfFB`, which gives the group, and `partOf`, which picks the days and the amount; a
// `corvalt::Error` in either is reported and adds nothing.
const char* const kGroupCaptions[18] = {
    "Obisnuita",       "Ing. cop.<2ani",   "Ing. cop. bol.",     "Sarc.-Leh.",    "Urg. ch., TBC", "Carantina",
    "Acc. munca",      "Accidente",        "Boli profes.",       "Cont. gr. A",   "Risc mater.",   "Urg. AccMBP",
    "RTL + TTAM",      "Arsuri (cod 16)",  "Ingrij copil (92)",  "Ingrij pacient(17)", "Obisnuita 1-7",
    "Obisnuita 8-14"};

}  // namespace

int16_t GroupOfFB(const Value& code) {
    if (code.isNull() || code.isEmpty())
        throw corvalt::Error(94, QStringLiteral("modLsStPl::SumStPlFB"), QStringLiteral("Foaie de boala fara cod"));
    const int32_t c = code.toInt32();
    if (c < 0)
        throw corvalt::Error(9, QStringLiteral("modLsStPl::SumStPlFB"),
                             QStringLiteral("Cod de boala necunoscut: ") + QString::number(c));
    // Codes 0 to 11 are their own group: code 7 adds its days in row 7 of the sums and its amount
    // in row 25.
    if (c <= 11) return int16_t(c);
    return OthersUtils::MapCodFB(int16_t(c));
}

bool GroupInPartFB(int16_t part, int g) {
    // A group with both rates above 0 has a column in all three parts; one with 0 in `GCf_PrFB[1]`
    // and 75 in `GCf_PrFB[2]` has one in parts 1 and 2 only.
    const bool employer = GCf_PrFB[1][size_t(g)] > 0;
    const bool insurance = GCf_PrFB[2][size_t(g)] > 0;
    switch (part) {
    case 0:
        return employer;
    case 1:
        return insurance;
    case 2:
        return employer || insurance;
    default:
        return false;
    }
}

int16_t GetColsLsStPlFB(int16_t part) {
    // The count is 3 above the columns really inserted: `CapLsStPlFB` takes n - 3, which leaves
    // four for the person and one per group. With 5 groups, n is 12 and 9 columns are inserted.
    int16_t n = 7;
    for (int g = 0; g < 18; ++g) {
        if (part < 0 || part > 2)
            wfCommon::MsgBoxEx(QStringLiteral("Neimplementat in modLsStPl::GetColsLsStPlFB"), QString(), 0, QString(),
                               0);
        else if (GroupInPartFB(part, g))
            ++n;
    }
    return n;
}

void CapLsStPlFB(int16_t part) {
    auto* g = ListGrid();
    const fbdet::Measures m = fbdet::ListMeasures();
    const QFont& font = m.font;
    const double w = m.charWidth;
    const int16_t height = m.rowHeight;
    const int n = GetColsLsStPlFB(part);
    g->SetTextFont(3, 0, 0, font);
    g->HideCols(0, 0, true);
    g->HideRows(0, 0, true);
    g->InsertCols(1, n - 3);
    g->InsertRows(g->GetRowCount() + 1, 2);
    g->SetRowHeight(1, height);
    g->SetRowHeight(2, height);
    g->SetBordersWidth(1, 1, 1, n - 3, 2, 2);
    g->SetBordersWidth(2, 1, 2, n - 3, 4, 2);
    for (int c = 1; c <= n - 3; ++c) {
        g->SetTextFont(0, 1, c, font);
        g->SetTextFont(0, 2, c, font);
    }
    g->SetFrozenRows(2, 2);
    g->SetCellValue(1, 1, QStringLiteral("Nivel"));
    g->SetCellAlignment(0, 0, 1, 1, 1);
    g->SetCellValue(2, 1, QStringLiteral("Nr. crt"));
    g->SetCellAlignment(0, 0, 2, 1, 2);
    modXSgrFunc::SetColWidth(g, Value(int32_t(1)), w, 4.5);
    g->SetCellValue(1, 2, QStringLiteral("Nume si prenume"));
    g->SetCoveredCellsRowCol(1, 2, 1, 4);
    g->SetCellValue(2, 2, QStringLiteral("Marca"));
    g->SetCellValue(2, 3, QStringLiteral("CNP"));
    g->SetCellValue(2, 4, QStringLiteral("CodLM"));
    modXSgrFunc::SetColWidth(g, Value(int32_t(2)), w, 6);
    modXSgrFunc::SetColWidth(g, Value(int32_t(3)), w, 14);
    modXSgrFunc::SetColWidth(g, Value(int32_t(4)), w, 6);
    // Moves on only for a group of the part, so the columns have no gaps: groups 0 and 2 alone
    // stand in columns 5 and 6. `NivLsStPlFB` repeats this walk, and a change to one must be made
    // in the other.
    int col = 5;
    for (int grp = 0; grp < 18; ++grp) {
        if (!GroupInPartFB(part, grp)) continue;
        g->SetCellValue(1, col, QLatin1String(kGroupCaptions[grp]));
        g->SetCellValue(2, col, QStringLiteral("zile / Lei"));
        g->SetCellAlignment(1, 0, 0, col, 2);
        modXSgrFunc::SetColWidth(g, Value(int32_t(col)), w, 11);
        ++col;
    }
}

// Fills columns 2 to 4 of a block whose two rows the caller has already appended. The running
// number in column 1 is written by the caller, and the sums from column 5 on by `NivLsStPlFB`.
void PersLsStPlFB(int32_t row, stravon::DBRecordset& rs) {
    auto* g = ListGrid();
    g->SetCellAlignment(0, 0, row, 1, 0);
    g->SetCellValue(row, 2, rs.GetFldAsString(QStringLiteral("Nume_Pren")));
    g->SetCellAlignment(0, 0, row, 2, 0);
    g->SetCoveredCellsRowCol(row, 2, row, 4);
    g->SetCellValue(row + 1, 2, rs.GetFldAsString(QStringLiteral("Marca")));
    g->SetCellAlignment(0, 0, row + 1, 2, 2);
    g->SetCellValue(row + 1, 3, rs.GetFldAsString(QStringLiteral("CNP")));
    g->SetCellValue(row + 1, 4, rs.GetFldAsString(QStringLiteral("Cod_LocM")));
    g->SetCellAlignment(0, 0, row + 1, 4, 1);
}

namespace {

// The days and the amount that the certificate adds for the part.
std::pair<Currency, Currency> partOf(stravon::DBRecordset& rs, int16_t part) {
    const Currency zu = rs.GetFldAsCurrency(QStringLiteral("zBu")), lu = rs.GetFldAsCurrency(QStringLiteral("LBu"));
    const Currency za = rs.GetFldAsCurrency(QStringLiteral("zBa")), la = rs.GetFldAsCurrency(QStringLiteral("LBa"));
    // With zBu 5 and zBa 3, part 0 gives 5 days, part 1 gives 3 and part 2 gives 8. A part other
    // than 0 or 1 is taken as both.
    if (part == 0) return {zu, lu};
    if (part == 1) return {za, la};
    return {zu + za, lu + la};
}

void sumFailed(const corvalt::Error& e) {
    Host().logError(QStringLiteral("modLsStPl::SumStPlFB - [") + QString::number(e.number()) + QStringLiteral("] ") +
                        e.description(),
                    QString());
    wfCommon::MsgBoxEx(QStringLiteral("Eroare la sumarea foilor de boala"),
                       QString::number(e.number()) + QStringLiteral(" - ") + e.description(), 0, QString(), 0);
}

}  // namespace

namespace {

// The certificate's group and its days and amount for the part, or the failure
// reported.
bool groupOf(stravon::DBRecordset& rs, int16_t part, int16_t& grp, Currency& days, Currency& amount) {
    // Group, days and amount are all read before anything is summed, so a failure leaves the sums
    // untouched. On false, `grp` may already be set and must not be used. Exceptions of other
    // types pass through to the caller.
    try {
        grp = GroupOfFB(rs.Fields()->Item(Value(QStringLiteral("CodBoala")))->Value());
        std::tie(days, amount) = partOf(rs, part);
        return true;
    } catch (const corvalt::Error& e) {
        sumFailed(e);
        return false;
    }
}

}  // namespace

bool SumStPlFB(stravon::DBRecordset& rs, FBSums& sums, int16_t part, int16_t level) {
    int16_t grp = 0;
    Currency days, amount;
    if (!groupOf(rs, part, grp, days, amount)) return false;
    sums[size_t(grp)][size_t(level)] += days;
    sums[size_t(18 + grp)][size_t(level)] += amount;
    return true;
}

bool SumStPlFBAll(stravon::DBRecordset& rs, FBSums& sums, int16_t part) {
    // The group is found once: a certificate that has none is reported once and adds
    // to no level, so that the levels keep agreeing with each other.
    int16_t grp = 0;
    Currency days, amount;
    if (!groupOf(rs, part, grp, days, amount)) return false;
    for (size_t level = 0; level < 4; ++level) {
        sums[size_t(grp)][level] += days;
        sums[size_t(18 + grp)][level] += amount;
    }
    return true;
}

void ResetSumStPlFB(FBSums& sums, int16_t level) {
    // Clears one level's days and amounts together, also for the groups that the part does not
    // show.
    for (auto& row : sums) row[size_t(level)] = Currency();
}

void NivLsStPlFB(int32_t row, int16_t part, const FBSums& sums, int16_t level) {
    auto* g = ListGrid();
    const QString amount = AmountFormat();
    int col = 5;
    for (int grp = 0; grp < 18; ++grp) {
        if (!GroupInPartFB(part, grp)) continue;
        // Days above, amount below, on `row` and `row + 1`, which must both exist. Groups outside
        // the part may hold sums, but they have no column and are passed over. A group without
        // days shows 0, not a blank, since the picture ends in 0.
        g->SetCellValue(row, col, corvalt::Format(Value(sums[size_t(grp)][size_t(level)]), QStringLiteral("#########0")));
        g->SetCellValue(row + 1, col, corvalt::Format(Value(sums[size_t(18 + grp)][size_t(level)]), amount));
        ++col;
    }
}

}  // namespace corvalt::lists::modLsStPl

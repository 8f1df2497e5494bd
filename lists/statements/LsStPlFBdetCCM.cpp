// The detailed sick-leave list of a unit that itemises its certificates: a header
// of four rows and 20 columns, and two rows per certificate with its calculation
// base, its flags, the series and number of the medical certificate and of the
// initial one, and its dates.
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "lists/AmountListsCommon.h"
#include "lists/statements/LsStPlFB.h"
#include "lists/statements/LsStPlFBShared.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Format.h"
#include "shell/Globals.h"
#include "shell/OthersUtils.h"

namespace corvalt::lists::modLsStPl {

using corvalt::Value;
using Grid = corvalt::print::TabulorGrid;

namespace fbdet {

namespace {

// A positive number counts as set; zero and negative numbers both give the unset text. The caller
// passes both texts, which lets a column turn the meaning round, as the one for IntroMan does.
QString flag(stravon::DBRecordset& rs, const char* name, const QString& set, const QString& unset) {
    return rs.GetFldAsLong(QLatin1String(name)) > 0 ? set : unset;
}

QString date(stravon::DBRecordset& rs, const char* name) {
    return corvalt::Format(rs.Fields()->Item(Value(QLatin1String(name)))->Value(), QStringLiteral("dd/mm/yyyy"));
}

}  // namespace

// Fills two grid rows, r and r + 1, from the record rs stands on and does not move it, so the
// caller steps the recordset and must advance its own row by two. The columns used here repeat the
// captions of CapLsStPlFBdetCCM(): row r lies under header rows 2 and 3, row r + 1 under header
// row 4. Moving or widening a column means changing both places.
void CertificateRowsCCM(Grid* g, int32_t r, stravon::DBRecordset& rs) {
    // Only SLuniFB and BzZClc take this pattern: four decimals when GCf_InRon is above 0,
    // otherwise two. With it set, 41.5 is meant to show as 41.5000. BazaZil has its own pattern
    // from DailyBaseFormat().
    const QString calc = GCf_InRon > 0 ? QStringLiteral("#######0.0000") : QStringLiteral("#########0.00");
    auto formatted = [&rs](const char* name, const QString& pattern) {
        return corvalt::Format(rs.Fields()->Item(Value(QLatin1String(name)))->Value(), pattern);
    };
    const QString x = QStringLiteral("X"), blank = QStringLiteral(" ");
    Cell(g, r, 5, 5, Plain(rs, "CodIAS"), -1);
    Cell(g, r, 6, 7, OthersUtils::GetTipFB_Den(int16_t(rs.GetFldAsLong(QStringLiteral("CodBoala"))), GCf_CuDetFB), -1);
    Cell(g, r, 8, 9, formatted("SLuniFB", calc), 2);
    Cell(g, r, 10, 10, Plain(rs, "zClcFB"), 2);
    // The base the program computed is accepted ("X"); one entered by hand is not.
    Cell(g, r, 11, 11, flag(rs, "IntroMan", blank, x), 1);
    Cell(g, r, 12, 13, formatted("BazaZil", DailyBaseFormat()), 2);
    Cell(g, r, 14, 14, Plain(rs, "PrClcFB"), 2);
    // The opposite sense of column 11: here the mark stands for a field above 0, so the two
    // columns cannot share one order of arguments.
    Cell(g, r, 15, 15, flag(rs, "AccBzZClc", x, blank), 1);
    Cell(g, r, 16, 17, formatted("BzZClc", calc), 2);
    Cell(g, r, 18, 18, flag(rs, "Aviz", x, blank), 1);
    Cell(g, r, 19, 19, flag(rs, "Urg_MC", x, QString()), 1);
    Cell(g, r, 20, 20, flag(rs, "InContin", x, QString()), 1);

    // The second row leaves columns 1 to 5 alone and starts at 6, where header row 4 has its first
    // caption of its own. The dash in column 9 is fixed text between the two dates, matching the
    // dash in the header.
    const int32_t s = r + 1;
    Cell(g, s, 6, 6, Plain(rs, "Se_CCM"), -1);
    Cell(g, s, 7, 7, Plain(rs, "Nr_CCM"), -1);
    Cell(g, s, 8, 8, date(rs, "D_InFB"), 1);
    Cell(g, s, 9, 9, QStringLiteral("-"), 1);
    Cell(g, s, 10, 10, date(rs, "D_SfFB"), 1);
    Cell(g, s, 11, 11, Plain(rs, "zBCal"), 2);
    Cell(g, s, 12, 12, Plain(rs, "zBu"), 2);
    Cell(g, s, 13, 14, Money(rs, "LBu"), 2);
    Cell(g, s, 15, 15, Plain(rs, "zBa"), 2);
    Cell(g, s, 16, 17, Money(rs, "LBa"), 2);
    Cell(g, s, 18, 18, Plain(rs, "Se_CCMi"), -1);
    Cell(g, s, 19, 20, Plain(rs, "Nr_CCMi"), -1);
}

}  // namespace fbdet

// The captions are a table and Header() draws them. An entry with a null text carries no caption:
// the one at row 1, column 4 gives that column its width, and the one at row 1, column 12 runs on
// to column 20. The pairs in the last braces are a column and its width, so {5, 3.5} gives column
// 5 the width 3.5. The table is static and holds only constants, so it is built once.
void CapLsStPlFBdetCCM() {
    using fbdet::HeaderCell;
    // row, column, text, last row, last column, cell alignment, whole column right,
    // rules right, left and under, widths.
    static const std::vector<HeaderCell> cells = {
        {1, 1, "Nivel", 1, 4, 1, false, true, false, 1, {{{1, 1}, {2, 1}, {3, 1}}}},
        {1, 4, nullptr, 1, 4, -1, false, false, false, 0, {{{4, 4.5}}}},
        {2, 1, "Nr. crt", 4, 4, 2, false, true, false, 2},
        {1, 5, "Nume si prenume", 1, 8, 0, false, true, false, 1},
        {1, 9, "CNP", 1, 10, -1, false, true, false, 1, {{{9, 4}, {10, 10.5}}}},
        {1, 11, "Marca", 1, 11, 2, false, true, false, 1},
        {1, 12, "CodLM", 1, 12, 2, false, true, false, 0},
        {1, 12, nullptr, 1, 20, -1, false, false, false, 1},
        {2, 5, "Cod IAS", 4, 5, -1, false, true, false, 2, {{{5, 3.5}}}},
        {2, 6, "Tip prestatie de asig. de sanatate", 3, 7, 0, false, true, false, 1},
        {2, 8, "Sume de calcul", 3, 9, 2, false, true, false, 1},
        {2, 10, "Zile de calcul", 3, 10, 2, false, true, false, 1},
        {2, 11, "Accept Bz zil", 3, 11, -1, false, true, false, 1},
        {2, 12, "Bz zilnica de calcul", 3, 13, 2, false, true, false, 1},
        {2, 14, "% de calcul", 3, 14, -1, false, true, false, 1},
        {2, 15, "Accept S. zil.", 3, 15, -1, false, true, false, 1},
        {2, 16, "Suma zilnica", 3, 17, 2, false, true, false, 1},
        {2, 18, "Aviz ITM/DSP", 3, 18, -1, false, true, false, 1},
        {2, 19, "Urg. med-ch", 3, 19, -1, false, true, false, 1},
        {2, 20, "FB in cont.", 3, 20, -1, false, false, false, 1},
        {4, 6, "CCM : ser. / nr.", 4, 7, 0, false, true, false, 0, {{{6, 7}, {7, 11}}}},
        {4, 8, "Data inc.", 4, 8},
        {4, 9, "-", 4, 9},
        {4, 10, "Data sf.", 4, 10, -1, false, true},
        {4, 11, "Z clnd", 4, 11, 2, false, true, false, 0, {{{11, 7}}}},
        {4, 12, "Z Unit", 4, 12, 2, false, true, false, 0, {{{12, 7}}}},
        {4, 13, "Lei Unit", 4, 14, 2, false, true, false, 0, {{{13, 7}, {14, 7}}}},
        {4, 15, "Z Asig", 4, 15, 2, false, true, false, 0, {{{15, 7}}}},
        {4, 16, "Lei Asig", 4, 17, 2, false, true, false, 0, {{{16, 7}, {17, 7}}}},
        {4, 18, "CCM init. ser./nr.", 4, 20, 0, false, false, false, 0, {{{18, 7}, {19, 7}, {20, 7}}}},
    };
    // 4 and 20 are the last row and last column the table reaches; an entry beyond them needs
    // these two numbers raised with it.
    fbdet::Header(amounts::ListGrid(), cells, 4, 20);
}

}  // namespace corvalt::lists::modLsStPl

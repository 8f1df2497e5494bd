// The allowance list (AllowanceList.h), list type 5 of the payroll list window.
#include "lists/statements/AllowanceList.h"

#include <array>
#include <cmath>
#include <vector>

#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "lists/AmountListsCommon.h"
#include "lists/statements/GroupedList.h"
#include "lists/ListClauses.h"
#include "lists/statements/modLsStPl.h"
#include "pay/myModSFTax.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Format.h"
#include "shell/Globals.h"
#include "shell/modGenerals.h"
#include "shell/modLsUtils.h"
#include "shell/modXSgrFunc.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::lists::modLsStPl {

namespace {

using corvalt::Currency;
using corvalt::Value;
using Grid = corvalt::print::TabulorGrid;
namespace ctl = lists::ctl;
using namespace amounts;

// Lies outside the slots 0 to 29, so isSlot is false for it and the list falls back to the single
// amount column LeiZLIb.
constexpr int16_t kDaysOff = 100;
// Hours and percentages are printed as whole numbers.
const QString kWhole = QStringLiteral("##0");
const QString kListContext = QStringLiteral("frm_CfgLst1::LsStPlSpor");
const QString kCapContext = QStringLiteral("modLsStPl::CapLsStPlSpor");

// GCf_Sp's items of a slot.
enum SpItem { kDenScr = 2, kPeOre = 4, kPr = 6, kSFL = 8, kSFZ = 9 };

// The slots are 0 to 29. This is the test that keeps a number such as 100 from being used as a
// column of GCf_Sp or as the ending of a field name.
bool isSlot(int16_t n) { return n >= 0 && n < 30; }

// Reads one setting of a slot as a number. A number that is no slot, a slot past the loaded
// columns, and a null or empty setting all give 0, which LayoutOfSpor then reads as "no
// percentage".
double item(int16_t n, SpItem i) {
    if (!isSlot(n) || GCf_Sp.cols() <= n) return 0;
    const Value v = GCf_Sp(i, n);
    return v.isNull() || v.isEmpty() ? 0.0 : v.toDouble();
}

// An hourly allowance gets an extra column for the hours, placed before the others.
bool byHour(int16_t n) { return isSlot(n) && item(n, kPeOre) > 0; }

// A rate that is not set counts as 0, so the contribution becomes zero and no conversion fails.
double rateOf(const Value& v) { return v.isNull() || v.isEmpty() ? 0.0 : v.toDouble(); }

// Builds a field name from its stem and the slot: "Lei_Sp" and 3 give "Lei_Sp3".
QString slotName(const char* stem, int16_t n) { return QLatin1String(stem) + QString::number(n); }

// The estimate is asked for on the window and only an allowance slot has it.
bool withEstimate(int16_t n) { return isSlot(n) && Window().Ticked(ctl::ck_OreNemotivate); }

// Prints one allowance as a grouped list. draw fixes the columns, sizes the sums and builds the
// header; walk, from GroupedList, then goes through the records and uses the overrides to add
// amounts, write persons and write totals. SporFields decides the amount columns, and an index in
// fields_, person_ and sums_ means the same column, printed at grid column 7 plus the index.
class SporList : public GroupedList {
public:
    SporList(int16_t n, bool estimate) : n_(n), estimate_(estimate) {}
    void draw(stravon::DBRecordset& rs, const QString& filterText);

private:
    void addRecord(stravon::DBRecordset& rs) override;
    void personCells(int r, stravon::DBRecordset& rs) override;
    void totalCells(int r, int level) override;
    // Empties one level's sums in every column and leaves the other levels running.
    void resetLevel(int level) override {
        for (auto& s : sums_) s[size_t(level)] = Currency();
    }
    void numberCell(int r, int running) override {
        g_->SetCellValue(r, 1, QString::number(running));
        g_->SetCellAlignment(0, 0, r, 1, 2);
    }
    QString formatOf(int i) const;

    // Fixed for the life of the list, so that the columns sized in draw still fit when the records
    // are added.
    int16_t n_;
    bool estimate_;
    QString amountFormat_;
    QStringList fields_;
    // The amounts of the current record: addRecord fills them and personCells prints them, so
    // addRecord has to come first.
    std::vector<Currency> person_;
    // One entry per amount column, each with a sum for three group levels.
    std::vector<std::array<Currency, 3>> sums_;
};

// The estimate columns lie past the end of fields_ and have no field name, so the index is tested
// first and they get the amount format.
QString SporList::formatOf(int i) const {
    if (i < fields_.size() && (fields_[i].startsWith(QLatin1String("Ore_Sp")) || fields_[i].startsWith(QLatin1String("Pr_Sp"))))
        return kWhole;
    return amountFormat_;
}

void SporList::addRecord(stravon::DBRecordset& rs) {
    // Sized like sums_ in draw, with four more places for the estimate. Assigning also wipes the
    // previous person's amounts.
    person_.assign(size_t(fields_.size()) + (estimate_ ? 4 : 0), Currency());
    for (int i = 0; i < fields_.size(); ++i) person_[size_t(i)] = rs.GetFldAsCurrency(fields_[i]);
    if (estimate_) {
        const SporEstimate e = EstimateSpor(rs.GetFldAsCurrency(slotName("Lei_Sp", n_)),
                                            rs.GetFldAsLong(QStringLiteral("TipContr")),
                                            int16_t(rs.GetFldAsLong(QStringLiteral("beneffc"))),
                                            rs.GetFldAsLong(QStringLiteral("ScutAsSA")),
                                            rs.GetFldAsLong(QStringLiteral("MC_CiAsS")),
                                            rs.GetFldAsLong(QStringLiteral("ScutImpA")));
        // The estimate follows the fields directly. An hourly percentage slot has four fields
        // (hours, percentage, monthly sum, amount), so CAS has index 4 and prints in column 11.
        // The order here has to match the captions added in CapLsStPlSpor.
        const size_t k = size_t(fields_.size());
        person_[k] = e.cas;
        person_[k + 1] = e.asS;
        person_[k + 2] = e.impozit;
        person_[k + 3] = e.net;
    }
    // Every amount goes into all three levels at once; the levels differ only in when resetLevel
    // empties them.
    for (size_t i = 0; i < person_.size(); ++i)
        for (Currency& s : sums_[i]) s += person_[i];
}

void SporList::personCells(int r, stravon::DBRecordset& rs) {
    // The CNP caption covers columns 2 and 3, so the value goes into 2 and the name follows in 4.
    g_->SetCellValue(r, 2, rs.GetFldAsString(QStringLiteral("CNP")));
    g_->SetCellValue(r, 4, rs.GetFldAsString(QStringLiteral("Nume_Pren")));
    g_->SetCellValue(r, 5, rs.GetFldAsString(QStringLiteral("Marca")));
    g_->SetCellValue(r, 6, rs.GetFldAsString(QStringLiteral("Den_Func")));
    for (size_t i = 0; i < person_.size(); ++i)
        g_->SetCellValue(r, 7 + int(i), corvalt::Format(Value(person_[i]), formatOf(int(i))));
}

void SporList::totalCells(int r, int level) {
    for (size_t i = 0; i < sums_.size(); ++i) {
        // The percentages are not summed: their column stays empty.
        if (int(i) < fields_.size() && fields_[int(i)].startsWith(QLatin1String("Pr_Sp"))) continue;
        g_->SetCellValue(r, 7 + int(i), corvalt::Format(Value(sums_[i][size_t(level)]), formatOf(int(i))));
    }
}

void SporList::draw(stravon::DBRecordset& rs, const QString& filterText) {
    // The format and the fields come before everything else here: the sums are sized from the
    // fields, and formatOf needs both.
    amountFormat_ = AmountFormat();
    fields_ = SporFields(n_);
    sums_.assign(size_t(fields_.size()) + (estimate_ ? 4 : 0), {});
    readLevels();
    const lists::ListWindow w = Window();
    Grid* g = ListGrid();
    QWidget* f = frmLs;
    const bool landscape = modLsUtils::IsLandscape(f);
    g->SetLandscape(landscape);
    const QFont font = modLsUtils::GetListFont(f);
    const int16_t rowHeight =
        modLsUtils::CalcRowHeight(modLsUtils::GetTextHeight(f, 0, 0, QStringLiteral("X")), Spacing(w));
    double top = std::round(MarginOf(w.Text(ctl::dbtx_margS)));
    // A chosen subsection moves the top margin down by 15.
    if (w.Code(ctl::DBcb_SubSectia) != -1) top += 15;
    g->SetMargins(landscape ? 0 : 40, top, 0, std::floor(MarginOf(w.Text(ctl::dbtx_margJ))));
    // Worked out after the orientation and margins are set on the grid, and handed to startPages
    // below.
    const int16_t perPage = modLsUtils::GetRowsPerPageNoHF(f, g, rowHeight);
    modLsUtils::SetListHeader(g, font);
    startPages(g, rowHeight, perPage);
    // Adds the amount columns to the grid, so the column count may only be read after it.
    CapLsStPlSpor(n_);
    const int size = HeaderSize(font);
    // The title is fixed for the days off and otherwise the slot's own name. A number that is
    // neither gets an empty title.
    QString title = n_ == kDaysOff ? QStringLiteral("Lei in zile libere")
                                   : (isSlot(n_) ? GCf_Sp(kDenScr, n_).toText().trimmed() : QString());
    if (estimate_) title += QStringLiteral(" (cu calcul orientativ de contributii)");
    g->SetHeaderText(4, 2, title, size, true);
    g->SetHeaderText(5, 2, MonthLine() + filterText, size, true);
    const int lastCol = g->GetColCount();
    g->HideCols(0, 0, true);
    g->SetHeaderText(3, 3, QString(), size, true);
    g->SetHeaderText(4, 3, QString(), size, true);
    // The bank is named only when the filter is ticked and a bank is really chosen; otherwise the
    // heading is written empty.
    const bool bank = w.Ticked(ctl::ck_FiltBanca) && w.Code(ctl::DBcb_Banca) != -1;
    g->SetHeaderText(5, 3, bank ? QStringLiteral("       Pentru banca: ") + w.Value(ctl::DBcb_Banca) : QString(), size,
                     true);
    // With columns, sums and header in place, this writes the records and totals through the
    // overrides.
    walk(rs, lastCol, 6);
}

}  // namespace

// Chooses the columns from the slot's settings. Percentage 0 gives a fixed sum. Percentage 25
// gives Percentage when both kSFL and kSFZ are 0, PercentageOfSum when kSFL is 1 and kSFZ 0, and
// AmountOnly when kSFL is 0 and kSFZ 1. A negative percentage also ends in AmountOnly.
SporLayout LayoutOfSpor(int16_t n) {
    if (!isSlot(n)) return SporLayout::DaysOff;
    const double pr = item(n, kPr);
    const double sfl = item(n, kSFL);
    const double sfz = item(n, kSFZ);
    if (pr == 0) return SporLayout::FixedSum;
    if (pr > 0 && sfl + sfz == 0) return SporLayout::Percentage;
    if (pr > 0 && sfl + sfz > 0 && sfl > 0) return SporLayout::PercentageOfSum;
    return SporLayout::AmountOnly;
}

// The single source for the amount columns: the SELECT, the captions and the cells all follow this
// order, so a field added here needs a caption in SporCaptions too. An hourly slot 3 with a plain
// percentage gives Ore_Sp3, Pr_Sp3, Sum_Sp3, Lei_Sp3.
QStringList SporFields(int16_t n) {
    if (!isSlot(n)) return {QStringLiteral("LeiZLIb")};
    QStringList f;
    if (byHour(n)) f << slotName("Ore_Sp", n);
    switch (LayoutOfSpor(n)) {
    case SporLayout::FixedSum:
        f << slotName("Sum_Sp", n);
        break;
    case SporLayout::Percentage:
        f << slotName("Pr_Sp", n) << slotName("Sum_Sp", n);
        break;
    case SporLayout::PercentageOfSum:
        f << slotName("Pr_Sp", n) << slotName("SFL_Sp", n) << slotName("Sum_Sp", n);
        break;
    // AmountOnly adds nothing here and leaves the amount below as its column.
    default:
        break;
    }
    // The amount comes last for every slot, so the estimate columns stand right next to it.
    f << slotName("Lei_Sp", n);
    return f;
}

// Gives one caption per field, in the same order, chosen by the start of the field name. Whatever
// matches no stem, Lei_Sp and LeiZLIb included, is headed "LeiSpor".
QStringList SporCaptions(int16_t n) {
    QStringList c;
    for (const QString& field : SporFields(n)) {
        if (field.startsWith(QLatin1String("Ore_Sp")))
            c << QStringLiteral("Ore");
        else if (field.startsWith(QLatin1String("Pr_Sp")))
            c << QStringLiteral("%");
        else if (field.startsWith(QLatin1String("SFL_Sp")))
            c << QStringLiteral("Din");
        else if (field.startsWith(QLatin1String("Sum_Sp")))
            c << QStringLiteral("Lei/Luna");
        else
            c << QStringLiteral("LeiSpor");
    }
    return c;
}

// Estimates what is left of one allowance, taken apart from the rest of the pay. If CAS comes to
// 250 and CASS to 100 on 1000, the tax is worked out on 650; with a tax of 65 the net is 585.
SporEstimate EstimateSpor(const Currency& amount, int32_t tipContr, int16_t benefFC, int32_t scutAsSA, int32_t mcCiAsS,
                          int32_t scutImpA) {
    SporEstimate e;
    // Contract types 4 and 7 get no CAS.
    if (tipContr != 4 && tipContr != 7) e.cas = myModSF::kCiCAS(MonthParams::Current(), amount, benefFC);
    // CASS is due only when neither flag exempts the person. The rate is a percentage, so 10 on an
    // amount of 1000 gives 100 before rounding.
    if (scutAsSA == 0 && mcCiAsS == 0)
        e.asS = Currency::fromDouble(
            modGenerals::RoundInt(Value(amount.toDouble() * (rateOf(GCf_Ca_AsS) / 100)), GCf_MajContLa1 > 0));
    if (scutImpA == 0) {
        // The tax base is what remains after both contributions, so they have to be worked out
        // first.
        Currency taxable = amount - e.cas - e.asS;
        e.impozit = myModSF::kImpozit(MonthParams::Current(), taxable, 0);
    }
    // An exempt part takes nothing away; with every exemption in force the net equals the amount.
    e.net = amount - e.cas - e.asS - e.impozit;
    return e;
}

// Puts the statement together as columns, the month's persons, the window's conditions, the row
// filter and the order. For slot 3, filter 1 adds neac_sp3 =1 and filter 2 adds lei_sp3<>0; filter
// 0 adds nothing.
QString ComposeSporSql(int16_t n, int16_t rowFilter, const QString& extraWhere, const QString& orderBy) {
    QString filter;
    if (isSlot(n)) {
        if (rowFilter == 1) filter = QStringLiteral(" and ex.neac_sp") + QString::number(n) + QStringLiteral(" =1 ");
        if (rowFilter == 2) filter = QStringLiteral(" and ex.lei_sp") + QString::number(n) + QStringLiteral("<>0 ");
    } else if (rowFilter == 2) {
        // Allowance 100 has no slot columns: "with values" keeps the non-zero amounts
        // of the days off, and "not granted" has no meaning for it.
        filter = QStringLiteral(" and ex.LeiZLIb<>0 ");
    }
    // Stays empty for the days off, since LeiZLIb is already in the fixed part of the SELECT and
    // would otherwise be named twice.
    QString columns;
    if (isSlot(n))
        for (const QString& f : SporFields(n)) columns += QLatin1Char(',') + f;
    return QStringLiteral("SELECT Pn.Cod_Unit,Ps.Anul,Ps.Luna,Ex.CoSF,Cp.Den_CoPl,Ps.Cod_LocM,Ps.Cod_Func"
                          ",Ps.Nume_Pren,Ps.Marca,Ps.TipAnga,Ps.TipContr,Fu.Den_Func,Lm.Den_LocM,Pn.CNP"
                          ",Ps.SalEfLuc, Ex.LeiZLIb"
                          ",Ps.BenefFC AS beneffc,Ps.scutassa,Ps.ScutImpA,Ps.MC_CiAsS, cast(0 as decimal(18,0)) tCAS, "
                          "cast(0 as decimal(18,0)) tAsS, cast(0 as decimal(18,0)) tImpo, cast(0 as decimal(18,0)) "
                          "tNeto ") +
           columns + PersonsOfMonth() + extraWhere + filter +
           QLatin1Char(' ') + orderBy;
}

// Returns null when an error was caught, after logging and showing it, so the caller must not
// report it again. A query without rows is no failure: it returns a recordset already at its end.
std::shared_ptr<stravon::DBRecordset> GetRcsSpor(int16_t n, int16_t rowFilter) {
    wfZorvexInterface::SetTextLCD(QStringLiteral("Asteptati... Se aduc datele"));
    wfZorvexInterface::SetBusy(true);
    try {
        // Both clauses are built inside the try, so an error in reading the window's choices is
        // handled like one from the database.
        const QString extra = GetExtraWhere();
        const QString order = GetOrderBy();
        auto rs = DBConn->Execute(ComposeSporSql(n, rowFilter, extra, order));
        wfZorvexInterface::SetBusy(false);
        wfZorvexInterface::SetTextLCD(QStringLiteral("Date aduse"));
        return rs;
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la obtinerea recordsetului::GetRcsSpor"), QStringLiteral(" ") + BracketedDash(e));
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la obtinerea recordsetului"), BracketedDash(e), 0, QString(), 0);
        // The error path has to lift the busy state too, or the window would stay waiting after
        // the box.
        wfZorvexInterface::SetBusy(false);
        return nullptr;
    }
}

// Builds the two-row header: six fixed columns, then one for each caption. An error is logged and
// shown here and does not reach draw.
void CapLsStPlSpor(int16_t n) {
    try {
        Grid* g = ListGrid();
        const HeaderStart h = BeginHeader(g, 6);
        const double w = h.charWidth;
        g->SetBordersWidth(1, 1, 2, 6, 2, 2);
        g->SetBordersWidth(1, 1, 2, 6, 4, 2);
        // Writes a text in row 1 and stretches it down to row 2 and across to the last column
        // given, so each heading is one tall cell.
        auto caption = [&](int col, int last, const QString& text) {
            g->SetCellValue(1, col, text);
            g->SetCoveredCellsRowCol(1, col, 2, last);
        };
        caption(1, 1, QStringLiteral("Nr. Crt."));
        modXSgrFunc::SetColWidth(g, Value(int32_t(1)), w, 4);
        caption(2, 3, QStringLiteral("CNP"));
        modXSgrFunc::SetColWidth(g, Value(int32_t(2)), w, 10);
        g->SetCellAlignment(1, 0, 1, 3, 1);
        caption(4, 4, QStringLiteral("Nume si prenume"));
        modXSgrFunc::SetColWidth(g, Value(int32_t(4)), w, 20);
        caption(5, 5, QStringLiteral("Marca"));
        modXSgrFunc::SetColWidth(g, Value(int32_t(5)), w, 5.5);
        g->SetCellAlignment(1, 0, 0, 5, 2);
        caption(6, 6, QStringLiteral("Functia"));
        modXSgrFunc::SetColWidth(g, Value(int32_t(6)), w, 20);
        QStringList captions = SporCaptions(n);
        // Asks the window again instead of using the list's own flag, so the tick must not change
        // between creating the list and drawing its header; the four captions have to match the
        // four extra amounts.
        if (withEstimate(n))
            captions << QStringLiteral("CAS") << QStringLiteral("CASS") << QStringLiteral("Impozit")
                     << QStringLiteral("Net");
        for (const QString& text : captions) {
            // Each new column goes after the current last one, so the captions keep their order
            // from column 7 on.
            const int c = g->GetColCount() + 1;
            g->InsertCols(c, 1);
            caption(c, c, text);
            modXSgrFunc::SetColWidth(g, Value(int32_t(c)), w, 11);
            g->SetCellAlignment(1, 0, 0, c, 2);
            g->SetBordersWidth(1, c, 2, c, 2, 2);
            g->SetBordersWidth(1, c, 2, c, 4, 2);
        }
        // Done at the end, when the inserted columns exist and can get the font as well.
        for (int c = 1; c <= g->GetColCount(); ++c) g->SetTextFont(0, 1, c, h.font);
    } catch (const corvalt::Error& e) {
        Host().logError(Bracketed(e), kCapContext);
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la generarea capului de tabel - ") + kCapContext, Bracketed(e), 0,
                           QString(), 0);
    }
}

// The whole way from the window to the preview: choose the row filter, fetch, stop early when
// there is nothing to draw, then draw and show.
void LsStPlSpor(int16_t n) {
    try {
        const lists::ListWindow w = Window();
        int16_t rowFilter = 0;
        QString filterText;
        if (w.Ticked(ctl::ck_PuneCentralizator)) {
            rowFilter = 1;
            filterText = QStringLiteral(" Numai cele marcate cu Neacordat");
        }
        // Tested second, so with both switches ticked "with values" wins, for the filter and for
        // the heading text alike.
        if (w.Ticked(ctl::ck_PuneCentralizatorCoSF)) {
            rowFilter = 2;
            filterText = QStringLiteral(" Numai cele cu valori");
        }
        const auto rs = GetRcsSpor(n, rowFilter);
        // GetRcsSpor has already told the user about the failure.
        if (!rs) return;
        // Tested before anything is drawn, so an empty result gives a status line and no blank
        // preview.
        if (rs->Eof()) {
            wfZorvexInterface::SetTextLCD(kNoRows);
            return;
        }
        BusyScope busy;
        SporList list(n, withEstimate(n));
        list.draw(*rs, filterText);
        // Lifted before the preview opens, so the user does not look at the pages in the busy
        // state.
        wfZorvexInterface::SetBusy(false);
        Preview(ListGrid(), list.pages());
    } catch (const corvalt::Error& e) {
        Host().logError(Bracketed(e), kListContext);
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la generarea listei - ") + kListContext, Bracketed(e), 0, QString(), 0);
        // An error may come before the busy state was lifted above, so it is lifted here as well.
        wfZorvexInterface::SetBusy(false);
    }
}

void RegisterAllowanceList() {
    RegisterBuilder(QStringLiteral("LsStPlSpor"), [](const std::vector<Value>& a) {
        // A missing, null or empty argument means slot 0; it is tested before the conversion so
        // that toInt32 does not meet an empty value.
        LsStPlSpor(int16_t(a.empty() || a[0].isNull() || a[0].isEmpty() ? 0 : a[0].toInt32()));
    });
}

namespace {
// Initialising this constant runs the registration at program start, without a call from
// elsewhere. The comma expression is there only to give the constant a value.
const bool registered = (RegisterAllowanceList(), true);
}  // namespace

}  // namespace corvalt::lists::modLsStPl

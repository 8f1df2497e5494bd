// The meal-voucher lists of the units that compute the vouchers in the payroll run:
// the list by hours worked (the count of the unit's rule against the count granted),
// its card-account variant, and the reduced list with the voucher price.
#include "data/DBRecordset.h"
#include "lists/AmountListsCommon.h"
#include "lists/bank/PaymentListLayout.h"
#include "lists/bank/VoucherListLayout.h"
#include "lists/bank/modLsDive.h"
#include "pay/myModSF.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Format.h"
#include "shell/Globals.h"
#include "shell/modApp.h"
#include "shell/modLsUtils.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::lists::modLsDive {

namespace {

using corvalt::Currency;
using corvalt::Value;
using Grid = corvalt::print::TabulorGrid;

constexpr int L = -1, C = 1, R = 2;

const QString kLogText = QStringLiteral("Eroare la obtinerea recordsetului RcsBonMasaOreLuc  - [");
const QString kBoxText = QStringLiteral("Eroare la obtinerea recordsetului RcsBonMasaOreLuc ...");

const QString kHoursColumns = QStringLiteral(
    "Pn.Marca,Ps.Nume_Pren,Pn.CNP,Ps.OreEfLuc,Ps.Ore_Zi,Ps.Ore_Normat,Ps.ExcTichMasa,Ps.NrTichMasa,Ex.zDeleg,Ex.CoSF,"
    "Ps.Cod_LocM,Lm.Den_LocM");
const QString kWithVouchers = QStringLiteral(" AND Ps.CuTichMasa>0");

void hoursCaptions(Grid* g, const char* seriesCaption) {
    const double w = BeginVoucherHeader(g, 14);
    VoucherColumns(g, w,
                   {{"Nr. Crt.", 4, L}, {"Nume si prenume", 20, L}, {"Marca", 5, R}, {"CNP", 11, R}, {"Ore EfL", 4, R},
                    {"Ore zi", 4, R}, {"Ore Nrm", 4, R}, {"Zi Del", 3, R}, {"Exc", 3, C}, {"BM clc", 3, R},
                    {"BM cor", 3, R}, {"BM aco", 3, R}, {seriesCaption, 30, C}, {"Semnatura", 10, C}});
}

void hoursList(bool card) {
    VoucherListPlan p;
    p.lastLabelColumn = 9;
    p.workPlaceHeader = QStringLiteral("        LOC DE MUNCA : ");
    p.workPlaceTotal = QStringLiteral("        TOTAL LOC DE MUNCA : ");
    p.closingWorkPlaceTotal = QStringLiteral("TOTAL LOC DE MUNCA : ");
    p.closingWorkPlaceColumn = 2;
    p.commissionOnlyTotal = QStringLiteral("TOTAL COMISIA DE PLATA : ");
    p.records = card ? &RcsBonMasaOreLucCont : &RcsBonMasaOreLuc;
    p.layout = [card](Grid* g) {
        if (card)
            CapBonMasaOreLucCont();
        else
            CapBonMasaOreLuc();
        g->SetLandscape(modLsUtils::IsLandscape(fLsDive));
        modLsUtils::SetPageMargins(g);
        modLsUtils::SetListHeader(g, modLsUtils::GetListFont(fLsDive));
        g->SetMargins(0, 70, 0, 10);
        g->SetHeaderFooterMargins(10, 10);
        VoucherTitles(g, 2, QStringLiteral("Lista bonuri de masa (la ore lucrate)"), modLsStPl::amounts::MonthLine());
    };
    p.person = [card](stravon::DBRecordset& rs, Grid* g, int r, int n) {
        const int16_t calculated =
            CalculatedVouchers(VoucherNumber(rs, "OreEfLuc"), VoucherNumber(rs, "Ore_Zi"),
                               VoucherNumber(rs, "Ore_Normat"), VoucherNumber(rs, "zDeleg"));
        const Currency granted = Currency::fromDouble(VoucherNumber(rs, "NrTichMasa"));
        if (r > 0) {
            g->SetCellValue(r, 1, QString::number(n));
            g->SetCellValue(r, 2, rs.GetFldAsString(QStringLiteral("Nume_Pren")).trimmed());
            g->SetCellValue(r, 3, rs.GetFldAsString(QStringLiteral("Marca")));
            g->SetCellValue(r, 4, rs.GetFldAsString(QStringLiteral("CNP")));
            g->SetCellValue(r, 5, VoucherShown(rs, "OreEfLuc"));
            g->SetCellValue(r, 6, VoucherShown(rs, "Ore_Zi"));
            g->SetCellValue(r, 7, VoucherShown(rs, "Ore_Normat"));
            g->SetCellValue(r, 8, VoucherShown(rs, "zDeleg"));
            g->SetCellValue(r, 9, VoucherNumber(rs, "ExcTichMasa") > 0 ? QStringLiteral("X") : QString());
            g->SetCellValue(r, 10, QString::number(calculated));
            g->SetCellValue(r, 11, Value(granted - Currency::fromInt(calculated)).toString());
            g->SetCellValue(r, 12, Value(granted).toString());
            g->SetCellValue(r, 13, card ? rs.GetFldAsString(QStringLiteral("ContTicheteMasa"))
                                        : QString(38, QLatin1Char('_')));
            g->SetCellValue(r, 14, QString(14, QLatin1Char('_')));
        }
        return VoucherSums{Currency::fromInt(calculated), granted};
    };
    p.totals = [](Grid* g, int r, const VoucherSums& sums, const QString& picture) {
        g->SetCellValue(r, 10, corvalt::Format(Value(sums[0]), picture));
        g->SetCellAlignment(0, 0, r, 10, R);
        g->SetCellValue(r, 12, corvalt::Format(Value(sums[1]), picture));
    };
    RunVoucherList(p);
}

void thinUnder(Grid* g, int r, int from, int to) {
    g->SetBordersWidth(r, from, r, to, 4, 1);
}

}  // namespace

int16_t CalculatedVouchers(double hoursWorked, double hoursPerDay, double normHours, double delegationDays) {
    const int16_t perDay = Value(hoursPerDay).toInt16();
    const int16_t norm = Value(normHours).toInt16();
    // The rule divides by these; an employee without them is given none.
    if (perDay == 0 || norm == 0) return 0;
    if (GCf_LimTicMasa == 3 && GCf_NrTicMasa > 0 && GCf_ZiNorm == 0) return 0;
    return myModSF::kNrTichMasa(MonthParams::Current(), Value(hoursWorked).toInt16(), perDay, norm,
                                Value(delegationDays).toInt16());
}

VoucherRows RcsBonMasaOreLuc() {
    return FetchListRows(VoucherMonthSql(kHoursColumns, kWithVouchers, QString(), QString()), kLogText, kBoxText);
}

VoucherRows RcsBonMasaOreLucCont() {
    return FetchListRows(
        VoucherMonthSql(kHoursColumns + QStringLiteral(",Pn.ContTicheteMasa"), kWithVouchers, QString(), QString()),
        kLogText, kBoxText);
}

VoucherRows RcsBonMasaValori() {
    const QString a = InArh ? QStringLiteral("Arh") : QString();
    const QString sql = VoucherMonthSql(
        QStringLiteral("Pn.Marca,Ps.Nume_Pren,Pn.CNP,Ps.NrTichMasa,Ps.ValTichMasa,cfg.PretTichMasa,Ps.Cod_LocM,"
                       "Lm.Den_LocM,Ex.CoSF"),
        kWithVouchers, QStringLiteral(",p") + a + QStringLiteral("CfgLuna cfg"),
        QStringLiteral(" AND cfg.Cod_Unit=Ps.Cod_Unit AND cfg.Anul=Ps.Anul AND cfg.Luna=Ps.Luna"));
    modApp::WriteExecLog(sql);
    return FetchListRows(sql, kLogText, kBoxText);
}

void CapBonMasaOreLuc() {
    hoursCaptions(ListOutputGrid(), "Seria si nr. BM");
}

void CapBonMasaOreLucCont() {
    hoursCaptions(ListOutputGrid(), "Cont banca");
}

void CapBonMasaValori() {
    Grid* g = ListOutputGrid();
    const double w = BeginVoucherHeader(g, 5);
    const char* valueCaption = GCf_IndemnLunaraHrana > Currency() ? "Ind. Hrana" : "Valoare BM";
    VoucherColumns(g, w,
                   {{"Nume si prenume", 30, L}, {"CNP", 15, R}, {"BM acordate", 3, R}, {valueCaption, 15, C},
                    {"Loc munca", 30, C}});
}

void LsBonMasaOreLuc() {
    hoursList(false);
}

void LsBonMasaOreLucCont() {
    hoursList(true);
}

void LsBonMasaValori() {
    DrawVoucherList(&RcsBonMasaValori, [](Grid* g, stravon::DBRecordset& rs) {
        CapBonMasaValori();
        g->SetLandscape(modLsUtils::IsLandscape(fLsDive));
        constexpr int e = 5;
        const QFont font = modLsUtils::GetListFont(fLsDive);
        modLsUtils::SetPageMargins(g);
        modLsUtils::SetListHeader(g, font);
        int32_t locm = rs.GetFldAsLong(QStringLiteral("Cod_LocM"));
        QString name = rs.GetFldAsString(QStringLiteral("Den_LocM"));
        const QString price = corvalt::Format(rs.FieldValue(Value(QStringLiteral("PretTichMasa"))), QStringLiteral("###0.00"));
        const QString priceText = GCf_IndemnLunaraHrana > Currency()
                                      ? QStringLiteral(" (Val. pe o zi: ") + price + QStringLiteral(")")
                                      : QStringLiteral(" (Val. unui tichet este: ") + price + QStringLiteral(")");
        VoucherTitles(g, 2, QStringLiteral("Lista bonuri de masa (la ore lucrate)"),
                      modLsStPl::amounts::MonthLine() + priceText);
        g->SetMargins(0, 70, 0, 10);
        g->SetHeaderFooterMargins(10, 10);
        g->SetPCenter(false, true);
        const bool person = lists::ListWindow(fLsDive).On(ctl::x_Niv, 0);
        const auto append = [g] {
            const int r = g->GetRowCount() + 1;
            g->InsertRows(r, 1);
            return r;
        };
        const auto header = [&] {
            const int r = append();
            g->SetCellValue(r, 1, QStringLiteral("        LOC DE MUNCA : ") + QString::number(locm) +
                                      QStringLiteral(" - ") + name);
            g->SetCoveredCellsRowCol(r, 1, r, e);
            g->SetCellAlignment(0, 0, r, 1, 0);
            thinUnder(g, r, 1, e);
        };
        Currency count, value, grandCount, grandValue;
        const auto total = [&](const QString& text) {
            thinUnder(g, g->GetRowCount(), 1, e);
            const int r = append();
            g->SetCellValue(r, 1, text + QString::number(locm) + QStringLiteral(" - ") + name);
            g->SetCoveredCellsRowCol(r, 1, r, 2);
            thinUnder(g, r, 1, e);
            g->SetCellValue(r, 3, corvalt::Format(Value(count), QStringLiteral("#####0")));
            g->SetCellValue(r, 4, corvalt::Format(Value(value), QStringLiteral("#####0")));
            count = value = Currency();
        };
        if (person) header();
        for (; !rs.Eof(); rs.MoveNext()) {
            const int32_t code = rs.GetFldAsLong(QStringLiteral("Cod_LocM"));
            if (code != locm) {
                total(QStringLiteral("        TOTAL LOC DE MUNCA : "));
                locm = code;
                name = rs.GetFldAsString(QStringLiteral("Den_LocM"));
                if (person) header();
            }
            // Every record has its row, whatever the person level.
            const int r = append();
            const Currency n = Currency::fromDouble(VoucherNumber(rs, "NrTichMasa"));
            const Currency v = Currency::fromDouble(VoucherNumber(rs, "ValTichMasa"));
            g->SetCellValue(r, 1, rs.GetFldAsString(QStringLiteral("Nume_Pren")).trimmed());
            g->SetCellValue(r, 2, rs.GetFldAsString(QStringLiteral("CNP")));
            g->SetCellValue(r, 3, Value(n).toString());
            g->SetCellValue(r, 4, Value(v).toString());
            g->SetCellValue(r, 5, rs.GetFldAsString(QStringLiteral("Den_LocM")));
            count += n;
            value += v;
            grandCount += n;
            grandValue += v;
        }
        total(QStringLiteral("TOTAL LOC DE MUNCA : "));
        const int r = append();
        thinUnder(g, r - 1, 1, e);
        g->SetCellValue(r, 1, QStringLiteral("TOTAL GENERAL : "));
        g->SetCoveredCellsRowCol(r, 1, r, 2);
        g->SetCellValue(r, 3, corvalt::Format(Value(grandCount), QStringLiteral("#######0")));
        g->SetCellValue(r, 4, corvalt::Format(Value(grandValue), QStringLiteral("#######0")));
        g->SetBordersWidth(r, 1, r, e, 4, 2);
    });
}

}  // namespace corvalt::lists::modLsDive

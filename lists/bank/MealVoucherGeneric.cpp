// The generic meal-voucher list and its test layout: days worked from the month's
// hours, less the days in delegation.
#include <QStringList>

#include "data/DBRecordset.h"
#include "lists/ListWindow.h"
#include "lists/AmountListsCommon.h"
#include "lists/bank/PaymentListLayout.h"
#include "lists/bank/VoucherListLayout.h"
#include "lists/bank/modLsDive.h"
#include "lists/bank/modLsDiveSql.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Format.h"
#include "shell/Globals.h"
#include "shell/modLsUtils.h"
#include "shell/modXSgrFunc.h"

namespace corvalt::lists::modLsDive {

namespace {

using corvalt::Currency;
using corvalt::Value;
using Grid = corvalt::print::TabulorGrid;

constexpr int L = -1, R = 2;

VoucherListPlan genericPlan(bool test) {
    VoucherListPlan p;
    p.lastLabelColumn = 9;
    p.commissionColumn = 2;
    p.workPlaceColumn = test ? 3 : 2;
    p.grandColumn = 1;
    p.workPlaceHeader = QLatin1String(test ? "LOC DE MUNCA : " : "    LOC DE MUNCA : ");
    p.workPlaceTotal = QLatin1String(test ? "TOTAL LOC DE MUNCA : " : "    TOTAL LOC DE MUNCA : ");
    p.closingWorkPlaceTotal = QStringLiteral("TOTAL LOC DE MUNCA : ");
    p.closingWorkPlaceColumn = 3;
    p.commissionOnlyTotal = QLatin1String(test ? "TOTAL COMISIA DE PLATA : " : "    TOTAL COMISIA DE PLATA : ");
    p.headerEndAfterCommission = 9;  // E - 2
    p.headerEndSameCommission = 0;
    p.headerEndWorkPlaceOnly = 5;
    p.commissionOnlyHeaderEnd = 5;
    if (!test) p.lineAboveAfterCommissionFrom = 3;
    p.records = &RcsBonMasaGener;
    const int first = test ? 3 : 1;
    p.person = [test, first](stravon::DBRecordset& rs, Grid* g, int r, int n) {
        const double norm = VoucherNumber(rs, "Ore_Normat");
        int16_t days = 0;
        const bool known = GenericDays(VoucherNumber(rs, "OreEfLuc"), norm, days);
        const int32_t delegation = Value(VoucherNumber(rs, "zDeleg")).toInt16();
        const int32_t vouchers = known ? days - delegation : 0;
        if (r > 0) {
            int c = first;
            g->SetCellValue(r, c++, QString::number(n));
            g->SetCellValue(r, c++, rs.GetFldAsString(QStringLiteral("Nume_Pren")).trimmed());
            g->SetCellValue(r, c++, rs.GetFldAsString(QStringLiteral("Marca")));
            g->SetCellValue(r, c++, rs.GetFldAsString(QStringLiteral("CNP")));
            g->SetCellValue(r, c++, VoucherShown(rs, "OreEfLuc"));
            g->SetCellValue(r, c++, VoucherShown(rs, "Ore_Normat"));
            g->SetCellValue(r, c++, known ? QString::number(days) : QString());
            g->SetCellValue(r, c++, VoucherShown(rs, !test && modLsStPl::amounts::IntOf(GCf_CuDeleg) >= 2 ? "ODeleg" : "zDeleg"));
            g->SetCellValue(r, c++, known ? QString::number(vouchers) : QString());
            if (!test) {
                g->SetCellValue(r, 10, QString(41, QLatin1Char('_')));
                g->SetCellValue(r, 11, QString(27, QLatin1Char('_')));
            }
        }
        return VoucherSums{Currency::fromInt(vouchers), Currency()};
    };
    p.totals = [](Grid* g, int r, const VoucherSums& sums, const QString& picture) {
        g->SetCellValue(r, 10, corvalt::Format(Value(sums[0]), picture));
        g->SetCoveredCellsRowCol(r, 10, r, 11);
    };
    return p;
}

}  // namespace

QString VoucherMonthSql(const QString& columns, const QString& condition, const QString& extraFrom,
                        const QString& extraJoin) {
    const QString a = InArh ? QStringLiteral("Arh") : QString();
    return QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM pPerson Pn,p") + a + QStringLiteral("Corvalt Ps,p") +
           a + QStringLiteral("Extensii Ex,p") + a + QStringLiteral("LocMunca Lm,p") + a + QStringLiteral("Functii Fu") +
           extraFrom + QStringLiteral(" WHERE Pn.Cod_Unit=") + QString::number(CCod_Unit) +
           QStringLiteral(" AND Ps.Cod_Unit=Pn.Cod_Unit AND Ps.Marca=Pn.Marca AND Ps.Anul=") + QString::number(GCf_A_s) +
           QStringLiteral(" AND Ps.Luna=") + QString::number(GCf_L_s) +
           QStringLiteral(" AND Ex.Cod_Unit=Ps.Cod_Unit AND Ex.Marca=Ps.Marca AND Ex.Anul=Ps.Anul AND Ex.Luna=Ps.Luna"
                          " AND Lm.Cod_Unit=Ps.Cod_Unit AND Lm.Cod_LocM=Ps.Cod_LocM AND Lm.Anul=Ps.Anul AND Lm.Luna=Ps.Luna"
                          " AND Fu.Cod_Unit=Ps.Cod_Unit AND Fu.Cod_Func=Ps.Cod_Func AND Fu.Anul=Ps.Anul AND Fu.Luna=Ps.Luna") +
           extraJoin + QStringLiteral(" AND Ps.Marca<=") + GCf_Vacant.toInvariantString() +
           QStringLiteral(" AND Ps.InAct=0") + condition + GetExtraWhereDive() + GetOrderByDive();
}

bool GenericDays(double hoursWorked, double normHours, int16_t& days) {
    if (normHours == 0) return false;
    days = Value(hoursWorked / normHours).toInt16();
    return true;
}

VoucherRows RcsBonMasaGener() {
    const QString sql = VoucherMonthSql(
        QStringLiteral("Pn.Marca,Ps.Nume_Pren,Pn.CNP,Ps.OreEfLuc,Ps.Ore_Normat,Ps.Cod_LocM,Lm.Den_LocM,Ex.zDeleg,"
                       "Ex.ODeleg,Ex.CoSF"),
        QString(), QString(), QString());
    return FetchListRows(sql, QStringLiteral("Eroare la obtinerea recordsetului RcsBonMasaGener  - ["),
                         QStringLiteral("Eroare la obtinerea recordsetului RcsBonMasaGener ..."));
}

void CapBonMasaGener() {
    Grid* g = ListOutputGrid();
    const double w = BeginVoucherHeader(g, 11);
    VoucherColumns(g, w,
            {{"Nr. Crt.", 4, L}, {"Nume si prenume", 25, L}, {"Marca", 5, R}, {"CNP", 11, R}, {"Ore EfL", 4, R},
             {"Ore Nrm", 4, R}, {"Zi Rot", 3, R}, {"Zi Del", 3, R}, {"Nr BM", 3, R}, {"Seria Bon Masa", 36, L},
             {"Semnatura", -1, L}});
}

void CapBonMasaGenerSpat() {
    Grid* g = ListOutputGrid();
    const double w = BeginVoucherHeader(g, 11);
    VoucherColumns(g, w,
            {{"Nr. Crt.", 1, L}, {nullptr, 1, L}, {nullptr, 6, R}, {"Nume si prenume", 30, L}, {"Marca", 5.5, R},
             {"CNP", 13.5, R}, {"Ore EfL", 4, R}, {"Ore Nrm", 4, R}, {"Zi Rot", 3, R}, {"Zi Del", 3, R},
             {"Nr BM", 3, R}},
            3);
    const QFont font = modLsUtils::GetListFont(fLsDive);
    const int16_t h = modLsUtils::CalcRowHeight(modLsUtils::GetTextHeight(fLsDive, 0, 0, QStringLiteral("X")),
                                                modLsStPl::amounts::Spacing(lists::ListWindow(fLsDive)));
    for (int r = 1; r <= 2; ++r) {
        g->SetRowHeight(r, h);
        g->SetTextFont(2, r, 0, font);
    }
}

void LsBonMasaGener() {
    VoucherListPlan p = genericPlan(false);
    p.layout = [](Grid* g) {
        CapBonMasaGener();
        g->SetLandscape(modLsUtils::IsLandscape(fLsDive));
        modLsUtils::SetListHeader(g, modLsUtils::GetListFont(fLsDive));
        g->SetMargins(0, 70, 0, 10);
        g->SetHeaderFooterMargins(10, 10);
        VoucherTitles(g, 2, QStringLiteral("Lista bonuri de masa (generica)"), modLsStPl::amounts::MonthLine());
    };
    RunVoucherList(p);
}

void LsBonMasaGenerSpat() {
    VoucherListPlan p = genericPlan(true);
    p.layout = [](Grid* g) {
        g->SetLandscape(modLsUtils::IsLandscape(fLsDive));
        g->SetOption(6, 1, QString());
        CapBonMasaGenerSpat();
        const QFont font = modLsUtils::GetListFont(fLsDive);
        modLsUtils::SetPageMargins(g);
        modLsUtils::SetListHeader(g, font);
        modLsUtils::ClearListFooter(g, font);
        g->SetMargins(0, 70, 0, 10);
        g->SetHeaderFooterMargins(10, 10);
        VoucherTitles(g, 2, QStringLiteral("Lista bonuri de masa (generica)"), modLsStPl::amounts::MonthLine());
    };
    RunVoucherList(p);
}

}  // namespace corvalt::lists::modLsDive

// The gift-voucher list: the month's gift-voucher amount of every employee who has
// one, with cells for the series and the signature.
#include "data/DBRecordset.h"
#include "lists/AmountListsCommon.h"
#include "lists/bank/PaymentListLayout.h"
#include "lists/bank/VoucherListLayout.h"
#include "lists/bank/modLsDive.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Format.h"
#include "shell/modLsUtils.h"

namespace corvalt::lists::modLsDive {

namespace {

using corvalt::Currency;
using corvalt::Value;
using Grid = corvalt::print::TabulorGrid;

constexpr int L = -1, R = 2;

}  // namespace

VoucherRows GetRcsDiveTicheteCadou() {
    const QString sql = VoucherMonthSql(
        QStringLiteral("Pn.Marca,Ps.Nume_Pren,Pn.CNP,Ps.Cod_LocM,Lm.Den_LocM,Ex.CoSF,Ex.ValTichCadou"),
        QStringLiteral(" AND Ex.ValTichCadou<>0"), QString(), QString());
    return FetchListRows(sql, QStringLiteral("Eroare la obtinerea recordsetului GetRcsDiveTicheteCadou  - ["),
                         QStringLiteral("Eroare la obtinerea recordsetului GetRcsDiveTicheteCadou ..."));
}

void CapDiveTicheteCadou() {
    Grid* g = ListOutputGrid();
    const double w = BeginVoucherHeader(g, 7);
    VoucherColumns(g, w,
                   {{"Nr. Crt.", 4, L}, {"Nume si prenume", 25, L}, {"Marca", 5, R}, {"CNP", 13.5, R},
                    {"Val.Tich.Cadou", 13.5, R}, {"Seria Bon Masa", 35, L}, {"Semnatura", -1, L}});
}

VoucherListPlan GiftVoucherPlan() {
    VoucherListPlan p;
    p.lastLabelColumn = 4;
    p.workPlaceHeader = QStringLiteral("    LOC DE MUNCA : ");
    p.workPlaceTotal = QStringLiteral("    TOTAL LOC DE MUNCA : ");
    p.closingWorkPlaceTotal = p.workPlaceTotal;
    p.closingWorkPlaceColumn = 2;
    p.commissionOnlyTotal = QStringLiteral("    TOTAL COMISIA DE PLATA : ");
    p.headerEndAfterCommission = 5;  // E - 2
    p.headerEndWorkPlaceOnly = 5;
    p.commissionOnlyHeaderEnd = 5;
    p.giftLines = true;
    p.records = &GetRcsDiveTicheteCadou;
    p.layout = [](Grid* g) {
        CapDiveTicheteCadou();
        g->SetLandscape(modLsUtils::IsLandscape(fLsDive));
        g->SetMargins(0, 150, 0, 150);
        modLsUtils::SetListHeader(g, modLsUtils::GetListFont(fLsDive));
        VoucherTitles(g, 6, QStringLiteral("Lista tichete cadou"), modLsStPl::amounts::MonthLine());
    };
    p.person = [](stravon::DBRecordset& rs, Grid* g, int r, int n) {
        const Currency value = Currency::fromDouble(VoucherNumber(rs, "ValTichCadou"));
        if (r > 0) {
            g->SetCellValue(r, 1, QString::number(n));
            g->SetCellValue(r, 2, rs.GetFldAsString(QStringLiteral("Nume_Pren")).trimmed());
            g->SetCellValue(r, 3, rs.GetFldAsString(QStringLiteral("Marca")));
            g->SetCellValue(r, 4, rs.GetFldAsString(QStringLiteral("CNP")));
            g->SetCellValue(r, 5, Value(value).toString());
            g->SetCellValue(r, 6, QString(54, QLatin1Char('_')));
            g->SetCellValue(r, 7, QString(54, QLatin1Char('_')));
        }
        return VoucherSums{value, Currency()};
    };
    p.totals = [](Grid* g, int r, const VoucherSums& sums, const QString& picture) {
        g->SetCellValue(r, 5, corvalt::Format(Value(sums[0]), picture));
    };
    return p;
}

void LsDiveTicheteCadou() {
    RunVoucherList(GiftVoucherPlan());
}

void RegisterVoucherListBuilders() {
    const auto reg = [](const char* name, void (*builder)()) {
        RegisterBuilder(QLatin1String(name), [builder](const std::vector<corvalt::Value>&) { builder(); });
    };
    reg("LsBonMasaGener", &LsBonMasaGener);
    reg("LsBonMasaGenerSpat", &LsBonMasaGenerSpat);
    reg("LsBonMasaOreLuc", &LsBonMasaOreLuc);
    reg("LsBonMasaOreLucCont", &LsBonMasaOreLucCont);
    reg("LsBonMasaValori", &LsBonMasaValori);
    reg("LsDiveTicheteCadou", &LsDiveTicheteCadou);
}

namespace {
const bool registered = (RegisterVoucherListBuilders(), true);
}

}  // namespace corvalt::lists::modLsDive

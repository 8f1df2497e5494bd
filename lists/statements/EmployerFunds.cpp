// The contributions the employer owes on the month's incentives, one row per fund
// under the incentives' gross-to-net list: the fund's base summed over the
// incentives of the employees it covers, with the list's filters, its rate and the
// amount; in the diminished case also their 75 % and 25 % parts.
#include <functional>

#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "lists/AmountListsCommon.h"
#include "lists/statements/BonusNetLists.h"
#include "shell/Globals.h"
#include "shell/OthersUtils.h"
#include "shell/modGenerals.h"

namespace corvalt::lists::modLsStPl {

namespace {

using corvalt::Currency;
using corvalt::Value;
using namespace amounts;

double rateOf(const Value& v) { return v.isNull() || v.isEmpty() ? 0.0 : v.toDouble(); }

Currency money(double v) { return Currency::fromDouble(v); }

// Half up to a whole amount.
Currency halfUp(double v) { return money(modGenerals::Rot(Value(v), 0, Value(int32_t(1)))); }

Currency base(const QString& value, const QString& own, const QString& extraWhere) {
    const auto rs = DBConn->Execute(ComposeEmployerBaseSql(value, own, extraWhere));
    if (!rs || rs->Eof()) return Currency();
    const Value v = rs->Fields()->Item(0)->Value();
    return v.isNull() ? Currency() : v.toCurrency();
}

QString rateText(const Value& rate) {
    return QStringLiteral("(") + (rate.isNull() ? QStringLiteral("0") : rate.toText()) + QStringLiteral("%)");
}

}  // namespace

QString ComposeEmployerBaseSql(const QString& value, const QString& own, const QString& extraWhere) {
    return QStringLiteral("SELECT ") + value + QStringLiteral(" FROM ") + Table("Corvalt") + QStringLiteral(" Ps, ") +
           Table("Extensii") + QStringLiteral(" Ex, pPerson Pn WHERE Ps.Cod_Unit=") + QString::number(CCod_Unit) +
           QStringLiteral(" AND Ps.Anul=") + QString::number(GCf_A_s) + QStringLiteral(" AND Ps.Luna=") +
           QString::number(GCf_L_s) +
           QStringLiteral(" AND Ex.Cod_Unit=Ps.Cod_Unit AND Ex.Anul=Ps.Anul AND Ex.Luna=Ps.Luna AND Ex.Marca=Ps.Marca "
                          "AND Pn.Cod_Unit=Ps.Cod_Unit AND Pn.Marca=Ps.Marca AND Ps.Marca<=") +
           QString::number(IntOf(GCf_Vacant)) + QStringLiteral(" AND Ps.InAct=0") + own + QLatin1Char(' ') + extraWhere;
}

std::vector<EmployerFund> EmployerFunds(const QString& extraWhere) {
    const QString somU = QStringLiteral("COALESCE(SUM(Ex.Stimulente), 0) AS BC_SomU");
    const QString cas = QStringLiteral("COALESCE(SUM(COALESCE(Ex.Stimulente, 0)), 0) AS BC_CAS");
    const QString fs = QStringLiteral("COALESCE(SUM(COALESCE(Ex.Stimulente, 0)), 0) AS FSBrut");
    const bool minOne = GCf_MajContLa1 > 0;
    using Rule = std::function<Currency(const Currency&)>;
    const auto roundInt = [](double v, bool flag) { return money(modGenerals::RoundInt(Value(v), flag)); };
    struct Fund {
        QString caption;
        Value rate;
        QString value;
        QString own;
        Rule amount;
    };
    std::vector<Fund> funds;
    const Value som0 = OthersUtils::GetProcSom(0);
    const Value som1 = OthersUtils::GetProcSom(1);
    const Value cas3 = OthersUtils::GetProcCASAngajator(3);
    const auto flagOne = [roundInt](const Value& rate) {
        return Rule([rate, roundInt](const Currency& b) { return roundInt(b.toDouble() * rateOf(rate) / 100, true); });
    };
    funds.push_back({QStringLiteral("Fond somaj necontractuali ") + rateText(som0), som0, somU,
                     QStringLiteral(" AND Ps.ScutSomU=0 AND Ps.CuFGarS=0"), flagOne(som0)});
    funds.push_back({QStringLiteral("Fond somaj contractuali ") + rateText(som1), som1, somU,
                     QStringLiteral(" AND Ps.ScutSomU=0 AND Ps.CuFGarS=1"), flagOne(som1)});
    funds.push_back({QStringLiteral("Fond C.A.S. ") + rateText(cas3), cas3, cas,
                     QStringLiteral(" AND Ps.TipContr NOT IN (4,7)"), [cas3, minOne, roundInt](const Currency& b) {
                         const double r = modGenerals::RoundHalfUp(Value(rateOf(cas3) / 100), 4);
                         return roundInt(b.toDouble() * r, minOne);
                     }});
    const Value asS = GCf_Cu_AsS;
    funds.push_back({QStringLiteral("Fond asigurari sanatate ") + rateText(asS), asS, fs,
                     QStringLiteral(" AND Ps.ScutAsSU=0"), [asS](const Currency& b) {
                         if (asS.isNull()) return Currency();
                         return halfUp(b.toDouble() * rateOf(asS) / 100);
                     }});
    if (GCf_A_s * 12 + GCf_L_s >= 24217) {
        const Value cam = GCf_pCAsM;
        funds.push_back({QStringLiteral("Fond contributie asiguratorie pentru munca ") + rateText(cam), cam, fs,
                         QStringLiteral(" AND Ps.ScutAsSU=0"), flagOne(cam)});
    }
    const Value fus = GCf_pFUSan;
    funds.push_back({QStringLiteral("Fond concedii si indemnizatii medicale ") + rateText(fus), fus, fs,
                     QStringLiteral(" AND Ps.ScutAsSU=0"), flagOne(fus)});
    const Value acc = GCf_C_CASamBp;
    funds.push_back({QStringLiteral("Fond accidente de munca si boli profesionale ") + rateText(acc), acc, cas,
                     QStringLiteral(" AND Ps.TipContr NOT IN (4,7)"), [acc, minOne, roundInt](const Currency& b) {
                         return roundInt(b.toDouble() * rateOf(acc) / 100, minOne);
                     }});

    const bool dim = StimDiminuate();
    std::vector<EmployerFund> out;
    for (const Fund& f : funds) {
        EmployerFund row;
        row.caption = f.caption;
        row.base = base(f.value, f.own, extraWhere);
        row.amount = f.amount(row.base);
        if (dim) {
            row.base75 = halfUp(row.base.toDouble() * 75 / 100);
            row.base25 = halfUp(row.base.toDouble() * 25 / 100);
            row.amount75 = f.amount(row.base75);
            row.amount25 = f.amount(row.base25);
        }
        out.push_back(row);
    }
    return out;
}

}  // namespace corvalt::lists::modLsStPl

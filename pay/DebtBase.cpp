#include "pay/DebtBase.h"

#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "shell/Globals.h"

namespace corvalt::pay {

using corvalt::Value;

namespace {

double field(const std::shared_ptr<stravon::DBRecordset>& rs, const QString& name) {
    const Value v = rs->Fields()->Item(name)->Value();
    return v.isNull() ? 0.0 : v.toDouble();
}

}  // namespace

double DebtBase(int mode, const std::shared_ptr<stravon::DBRecordset>& pers, const QString& mealColumn) {
    double base = 0.0;
    auto f = [&](const char* n) { return field(pers, QLatin1String(n)); };
    const double brut = f("Brut");
    const double castig = f("CastigBrut");
    switch (mode) {
        case 1: base = GCf_DimBrutL118 >= 1 ? f("Salar") * 0.75 : f("Salar"); break;
        case 2: base = GCf_DimBrutL118 > 0 ? f("SalBaza") * 0.75 : f("SalBaza"); break;
        case 3: base = brut; break;
        case 4: base = castig; break;
        case 5: base = castig - f("SumeScutImp"); break;
        case 6: {
            double days = f("ZConc") + f("ZEvFam") + f("ZOblig");
            if (!GCf_CuStudPl.isNull() && !GCf_CuStudPl.isEmpty() && GCf_CuStudPl.toDouble() > 0) days += f("ZStudii");
            base = f("TarifOrar") * (f("Ore_Zi") * days + f("OreEfLuc"));
            break;
        }
        case 7: base = f("SalarNet"); break;
        case 8: base = brut + f("ValBrutDimL118"); break;
        case 9: base = castig + f("ValCastigBrutDimL118"); break;
        case 10: base = mealColumn.isEmpty() ? 0.0 : brut - field(pers, mealColumn); break;
        case 11: base = mealColumn.isEmpty() ? 0.0 : castig - field(pers, mealColumn); break;
        case 12: base = brut - f("ComExam"); break;
        case 13: base = castig - f("ComExam"); break;
    }
    return base;
}

}  // namespace corvalt::pay

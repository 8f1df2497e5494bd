// The columns of the month row and of its extension that the gross totals, the
// deductible benefits and the sick-leave pay of the payroll run write, and the
// yearly totals of the deducted benefits they read (the month closing carries these
// forward). Each column goes to the table where the employee's record keeps it; a
// column another step has already added is left as it is.
#include <utility>
#include <vector>

#include "data/provider/Engine.h"
#include "schema/Schema.h"

namespace corvalt::schema {

namespace {

const char* const kMonthRow[] = {
    "Brut_r", "Brut", "CastigBrut", "ValBrutDimL118", "ValCastigBrutDimL118", "AlteDrept", "ZB_Cal", "ZB_LNp",
    "ZB_Uni", "LB_Uni", "ZB_CAS", "LB_CAS", "ZB_ICop", "LB_ICop", "zBcCASFB", "Bc_CiCASFB", "zCAS_Oug82018",
    "BzCAS_Oug82018", "LB_BCCiAsS", "LeiMobilitateDedLC", "LeiHranaDedLC", "LeiChirieDedLC", "LeiTurismDedLC",
    "LeiPensieDedLC", "LeiSanatateDedLC", "LeiTeleMuncaDedLC", "LeiSportDedLC", "LeiEduUnitateDed",
    "LeiPensieDedTOT", "LeiSanatateDedTOT", "LeiSportDedTOT"};
const char* const kExtension[] = {"Net_nec", "SumeScutImp", "LeiSoTeh", "Benef", "PremAva5", "PremBrut1", "PremBrut2"};

std::vector<std::pair<Table, Column>> columns() {
    const QString zero = QStringLiteral("0");
    const Table corvalt = MonthlyTable(QStringLiteral("pCorvalt"));
    const Table extensii = MonthlyTable(QStringLiteral("pExtensii"));
    std::vector<std::pair<Table, Column>> out;
    for (const char* n : kMonthRow) out.emplace_back(corvalt, Money(QLatin1String(n)).byDefault(zero));
    for (const char* n : kExtension) out.emplace_back(extensii, Money(QLatin1String(n)).byDefault(zero));
    return out;
}

void apply(StepContext& step) {
    for (const auto& [table, column] : columns()) step.ensureColumn(table, column);
}

void spellings() {
    for (const auto& added : columns()) stravon::engine::registerSpelling(added.second.name);
}

const StepRegistration gross{"pay-gross", 1, "Brut, beneficii deductibile si foi de boala", apply, spellings};

}  // namespace

}  // namespace corvalt::schema

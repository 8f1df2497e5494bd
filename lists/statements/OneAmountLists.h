// The one-amount lists that the dispatcher runs through LsGen_xE: one row of data
// per (list type, sub-type code) for the advances (type 1), the bonuses (type 4)
// and the two statement sub-types "Minimale" and "Rest plata neg." (type 0, by
// their text). Every WHERE tail ends with the vacant-post limit GCf_Vacant; every
// amount column is "###########0" unless its row says otherwise.
//
// The SELECT lists are written as both engines read them: the alias of a computed
// column after the expression ("(Ex.PremBrut1+Ex.PremBrut2) AS xField").
#pragma once

#include <optional>
#include <vector>

#include "lists/statements/modLsStPl.h"

namespace corvalt::lists::modLsStPl {

inline constexpr const char* kAmountFormat = "###########0";

struct OneAmountColumn {
    const char* field;
    const char* caption;
    const char* format = kAmountFormat;
};

struct OneAmountRow {
    enum class When {
        Always,
        PremVacApart,  // GCf_CuPremVac > 0 and GCf_PremVacImpSep > 0
        PremVacOnly,   // GCf_CuPremVac > 0 otherwise
        PremAnApart,   // GCf_CuPremAn > 0 and GCf_PremAnImpSep > 0
        PremAnOnly,    // GCf_CuPremAn > 0 otherwise
    };
    int type;      // 0 statements (by sub-type text), 1 advances, 4 bonuses
    int code;      // the sub-type code (-1 for a type-0 row)
    const char* subType;  // the type-0 sub-type text, else null
    const char* title;
    const char* selectList;
    std::vector<OneAmountColumn> columns;
    const char* tailBeforeLimit;
    const char* tailAfterLimit = "";
    When when = When::Always;
    // The field whose list title and column caption the client function
    // Corvalt_NumeListaPremiiAvans gives when the database has it; null when none.
    const char* nameField = nullptr;
};

// Every row, in the order of the dispatcher's tables.
const std::vector<OneAmountRow>& OneAmountRows();

// The row's list for the configuration and database in context: the titles and
// captions from Corvalt_NumeListaPremiiAvans where it applies, the incentives'
// title suffix and reduced column, the vacant limit; nullopt when no row of that
// type and code (or sub-type text) holds in this configuration.
std::optional<OneAmountList> OneAmountFor(int type, int code, const QString& subType = QString());

}  // namespace corvalt::lists::modLsStPl

#include "shell/MonthParams.h"

namespace corvalt::shell {

MonthParams MonthParams::Current() {
    MonthParams p;
#define CORVALT_MONTH_PARAM(name) p.name = GCf_##name;
#define CORVALT_MONTH_PARAM_AS(member, name) p.member = GCf_##name;
    CORVALT_MONTH_PARAMS(CORVALT_MONTH_PARAM, CORVALT_MONTH_PARAM_AS)
#undef CORVALT_MONTH_PARAM
#undef CORVALT_MONTH_PARAM_AS
    return p;
}

}  // namespace corvalt::shell

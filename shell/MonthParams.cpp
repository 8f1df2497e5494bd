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

MonthParams MonthParams::RatesAsRead() const {
    // The month row's columns among the parameters (p[Arh]CfgLuna), kept as stored.
    static constexpr corvalt::Value MonthParams::*kMonthRow[] = {&MonthParams::SalMin,
                                                                 &MonthParams::SalMed,
                                                                 &MonthParams::SalMinConstructii,
                                                                 &MonthParams::SalMaxConstructii,
                                                                 &MonthParams::SalMinStudiiSuperioare,
                                                                 &MonthParams::NrSMed,
                                                                 &MonthParams::NrSMin,
                                                                 &MonthParams::CASplaf,
                                                                 &MonthParams::BenefConstructii,
                                                                 &MonthParams::BMIncluseInLimita,
                                                                 &MonthParams::OUG168ORD16_exclusive,
                                                                 &MonthParams::PCastigMed,
                                                                 &MonthParams::C_CASin,
                                                                 &MonthParams::C_CAS1,
                                                                 &MonthParams::C_CAS2,
                                                                 &MonthParams::C_CAS3,
                                                                 &MonthParams::C_CASamBp,
                                                                 &MonthParams::C_CASinConstructii,
                                                                 &MonthParams::Ca_Pen,
                                                                 &MonthParams::Ca_Som,
                                                                 &MonthParams::Ca_AsS,
                                                                 &MonthParams::Cu_AsS,
                                                                 &MonthParams::pCAsM,
                                                                 &MonthParams::pCAsMConstructii,
                                                                 &MonthParams::pFUSan,
                                                                 &MonthParams::DedPersBz,
                                                                 &MonthParams::LimDedPPriv,
                                                                 &MonthParams::LimDedPS,
                                                                 &MonthParams::PlfCDC,
                                                                 &MonthParams::Pr_ChProf,
                                                                 &MonthParams::Pr_DedAsPro,
                                                                 &MonthParams::Pr_DedSindi,
                                                                 &MonthParams::PretTichMasa,
                                                                 &MonthParams::curecalculimpozit,
                                                                 &MonthParams::tichetcadounumerar};
    MonthParams read = *this;
    for (corvalt::Value MonthParams::*member : kMonthRow) read.*member = MonthRate(read.*member);
    return read;
}

}  // namespace corvalt::shell

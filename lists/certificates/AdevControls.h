#pragma once

// The certificates window's controls as data: the option boxes in the order of the
// dispatcher's flags, the period and decision controls, the branches of the type logic
// and the contract tags, and the layout that builds the controls by section, row and
// column.

#include <vector>

#include "lists/certificates/mod_LsAdev.h"

class QWidget;

namespace lattora {
class DBGrid;
}
namespace corvalt::print {
class TabulorGrid;
}

namespace corvalt::lists::AdevControls {

// The option boxes in the order of the dispatcher's flags.
inline const char* const kFlagBoxes[mod_LsAdev::kFlagCount] = {
    "chk_TabelZileCM", "chk_ValTichete",   "chk_CuCoasig",    "chk_LocMunca",      "chk_Functia",
    "chk_ToateMarcile", "chk_ToateMarcileBz", "chk_CuContBanca", "chk_CuZile",      "chk_CuZileBOL",
    "chk_CuRetineri",  "chk_CuTichetCadou", "chk_CuUltCM",     "chk_CuDataAng",     "chk_Fara567",
    "chk_CuBazaSomCam", "chk_FaraSalar",    "chk_CuZileSeparat", "chk_CuContributii", "chk_FaraPremSpec",
    "chk_CuBeneficii"};

inline const char* const kDecisionControls[] = {"DBtx_NrDecizie",   "lb_DinDataDecizie", "TxDt_DataDecizie",
                                         "lb_PerDecizie",    "TxDt_DeLaDecizie",  "TxDt_PanaLaDecizie"};
// The controls each period option shows besides itself.
inline const std::vector<const char*> kPeriodControls[3] = {
    {"Shape0", "DBtx_NrL", "Label1", "ck_IncLC", "lb_IncLC"},
    {"Shape1", "dbTxLuna", "dbTxAnul", "Label2"},
    {"Shape2", "lb_DeLa", "dbTxLuna_dela", "dbTxAnul_dela", "lb_PanaLa", "dbTxLuna_panala", "dbTxAnul_panala"}};

inline const std::vector<const char*> kSalaryBoxes = {
    "chk_ValTichete", "chk_LocMunca",   "chk_Functia",       "chk_CuContBanca",  "chk_ToateMarcile",
    "chk_ToateMarcileBz", "chk_CuZile", "chk_CuZileSeparat", "chk_CuZileBOL",    "chk_CuRetineri",
    "chk_CuTichetCadou", "chk_CuBazaSomCam", "chk_FaraSalar", "chk_CuContributii", "chk_CuBeneficii"};

enum class Captions { None, Income, Sick };

// The branches of the type logic, by item text, in the order they are tried.
struct TypeBranch {
    const char* text;
    std::vector<const char*> boxes;
    std::vector<int> periods;
    Captions captions;
    bool health;
};
inline const TypeBranch kBranches[] = {
    {"Salarizare", kSalaryBoxes, {0, 1, 2}, Captions::Income, false},
    {"Baze CAsS", {"chk_LocMunca", "chk_Functia", "chk_ToateMarcile", "chk_ToateMarcileBz"}, {0}, Captions::Income,
     false},
    {"Adeverinta spor noapte", {"chk_LocMunca", "chk_Functia"}, {0}, Captions::Income, false},
    {"Sanatate", {"chk_TabelZileCM"}, {0, 1}, Captions::Sick, false},
    {"Sanatate din 2016", {}, {0, 1}, Captions::Sick, true},
    {"Sanatate din 2019", {}, {0, 1}, Captions::Sick, true},
    {"Sanatate din 2020", {}, {0, 1}, Captions::Sick, true},
    {"Lista Certificatelor Medicale", {}, {0, 1}, Captions::Sick, false},
    {"Adeverinta vechime", {}, {}, Captions::None, false},
    {"Adeverinta COVID-19", {}, {}, Captions::None, false},
    {"Adev COVID-19 noapte", {}, {}, Captions::None, false},
    {"Anexa Somaj Tehnic", {}, {}, Captions::None, false},
};

// The types after which the printing run gives F7 back.
inline const char* const kTextTypes[] = {"Sanatate", "Salarizare", "Sanatate din 2016", "Baze CAsS",
                                  "Adeverinta spor noapte", "Sanatate din 2020"};

inline const char* const kContractTags[] = {"[CIM]", "[CTP]", "[ACI]", "[PPC]", "[CPS]", "[EPS]", "[FPB]",
                                     "[MIL]", "[SEZ]", "[FCM]", "[CIV]", "[CMA]", "[MCA]", "[GRD]"};

// The grids the layout makes, handed back to the window.
struct LayoutParts {
    lattora::DBGrid* pers = nullptr;
    corvalt::print::TabulorGrid* signatures = nullptr;
    corvalt::print::TabulorGrid** print = nullptr;  // 11 places, 1 to 10 filled
};

// Builds the window's controls and layout on `window`; the grids go to `parts`.
void BuildLayout(QWidget* window, LayoutParts& parts);

}  // namespace corvalt::lists::AdevControls

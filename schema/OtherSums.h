// The pay elements a clerk types in the "Alte sume" window as one amount each, one row
// an element: where the amount is stored, how it moves the pay (the gross, the
// contributions' bases, the net), its box and caption in the window and its line on
// the pay slips. The pay's gross and bases (payrun/CalcBrutGross.cpp,
// payrun/ContribPension.cpp, pay/Contributions.cpp), its net and rest to pay
// (pay/NetPayTax.cpp, pay/NetDebts.cpp), the pay's list of what moves it
// (pay/Fields.h kPayElements), the window's boxes and its save
// (paysums/frmC_AlteSum.cpp, staff/modSQLsAlteSum.cpp), the slips' lines
// (schema/StepsSlips.cpp), the month opening (month/modInitLuna.cpp) and the month's
// export (month/WorkPlaceScript.cpp) read these rows and name none of their columns.
//
// A new element is a row here, after the others, and the step that adds its column
// (its place in the window WindowPlace::End, its slip line on a place of a view that no
// other line holds: schema/tests/other_sums_table_tests.cpp): the next step of the
// slips' area, its number in the row's `step`, registered in schema/StepsSlips.cpp as
// `{"slips", N, "<what it adds>", createViewsWithFilter}`; making the views again, the
// step first ensures every row's column (in pCorvalt or pExtensii and its archive
// twin), so that a database in use gets the column and the element's line, and a new
// one has both from the slips' first step. A released row's column, table and step
// never change.
#pragma once

namespace corvalt::schema {

// The month table that holds the amount: pCorvalt (the month row) or pExtensii (its
// extension row).
enum class MonthTable { Corvalt, Extensii };

// How the amount moves the gross.
//  - Whole: rounded half up to a whole leu and added to the gross with the other
//    rights;
//  - Untaxed: added to the gross and to the sums exempt from the income tax (an aid);
//  - WithNet: not in the gross, paid with the net (before the debts are kept from it);
//  - WithRest: not in the gross, added to the rest to pay (after the debts).
enum class GrossMove { Whole, Untaxed, WithNet, WithRest };

// How an amount in the gross moves the pension base (CAS) beyond the gross: In, or
// taken off it where the unit's untaxed aids are in use (its switch CuNeimpo).
enum class PensionBase { In, OutWhereAidsUntaxed };

// Where the amount stands in the window's flow of boxes: with the other rights (after
// the percentage rows) or with the aids (after the sums without tax), the places of the
// elements the window had before this table; or, for every element added since, at the
// end: two to a row after every other row of the window, in the table's order, so that
// a new element moves no box that was there.
enum class WindowPlace { Rights, Aids, End };

struct OtherSum {
    const char* column;
    MonthTable table;
    GrossMove gross;
    PensionBase pension;  // of an amount in the gross
    bool health;          // an amount in the gross is in the employee's health base (false: taken off it)
    bool insurance;       // ... in the work-insurance base and the unemployment base of the gross (false: taken off them)
    WindowPlace place;
    const char* box;      // the window's box, "DBtx_..."
    const char* label;    // the window's label beside it
    const char* caption;  // the label's text
    const char* slipView; // the slip's view of its line (V_Fluturari_L<view>)
    int slipOrder;        // the line's place on the slip
    const char* slipLabel;
    int step;             // the slips' step that added the column (0: the month tables had it)
};

// clang-format off
inline constexpr OtherSum kOtherSums[] = {
    {"AlteDrept", MonthTable::Corvalt, GrossMove::Whole, PensionBase::In, true, true, WindowPlace::Rights,
     "DBtx_AlteDrept", "lb_AlteDrept", "Alte drepturi : ", "0360", 173, "Alte drepturi", 0},
    {"AjutDeces", MonthTable::Corvalt, GrossMove::WithNet, PensionBase::In, true, true, WindowPlace::Aids,
     "DBtx_AjutDeces", "lb_AjutDeces", "Ajutor deces (din BASS) :", "0480", 290, "Ajutor de deces", 0},
    {"AjutNastereFP", MonthTable::Extensii, GrossMove::Untaxed, PensionBase::OutWhereAidsUntaxed, false, true,
     WindowPlace::Aids, "DBtx_AjutNastere", "lb_AjutNastere", "Ajutor nastere (din FP) :", "0360", 175,
     "Ajutor de nastere", 0},
    {"AjutDecesFP", MonthTable::Extensii, GrossMove::Untaxed, PensionBase::OutWhereAidsUntaxed, false, false,
     WindowPlace::Aids, "DBtx_AjutDecesFP", "lb_AjutDecesFP", "Ajutor deces (din FP) :", "0360", 176,
     "Ajutor de deces din fondul de salarii", 0},
    {"CheltuieliProf", MonthTable::Extensii, GrossMove::WithRest, PensionBase::In, true, true, WindowPlace::Aids,
     "DBtx_CheltuieliProf", "lb_CheltuieliProf", "Cheltuieli prof :", "0480", 296, "Cheltuieli profesionale", 0},
    {"Stimulent", MonthTable::Extensii, GrossMove::Untaxed, PensionBase::In, false, true, WindowPlace::Aids,
     "DBtx_Stimulent", "lb_Stimulent", "Stimulent:", "0350", 166, "Stimulent din fondul de salarii", 0},
};
// clang-format on

constexpr bool InGross(const OtherSum& e) {
    return e.gross == GrossMove::Whole || e.gross == GrossMove::Untaxed;
}

inline const char* MonthTableName(MonthTable t) {
    return t == MonthTable::Corvalt ? "pCorvalt" : "pExtensii";
}

}  // namespace corvalt::schema

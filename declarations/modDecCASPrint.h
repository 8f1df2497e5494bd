// The printed forms of the pension declaration drawn into the list window's grid:
// annex 1.1, the insured persons, six rows a person under the nine heading rows; for
// the regular declaration (kind 0: p[Arh]XA11/XA12, contracts other than 6 and 7), the
// technical-unemployment one (kind 1: the ST tables) and the incomes of a professional
// nature (kind 2: contracts 6 and 7); annex 1.2, the employer. The forms exist from
// January 2007.
#pragma once

#include <cstdint>
#include <functional>

class QFont;
class QWidget;

namespace corvalt::print {
class TabulorGrid;
}

namespace corvalt::declarations {

namespace modDecCAS {

inline constexpr const char* kA11Professional =
    "Anexa A11 - asigurati - OUG 58/2010 - pt. venituri de natura profesionala";
inline constexpr const char* kA12Professional =
    "Anexa A12 - angajator - OUG 58/2010 - pt. venituri de natura profesionala";

// The list window being printed; kept until the next printout.
extern QWidget* DecCASListForm;

// The print entry of the list window: the chosen annex of the month, for `kind`.
void SelLsDecCAS(QWidget* form, int16_t kind);

// The version gates: from January 2007 the 2007 routine, before it a box.
void LsDecCAS_1(int32_t period, int16_t kind);
void CapLsDecCAS_1(int32_t period, int16_t kind);
void LsDecCAS_2(int32_t period, int16_t kind);
void CapLsDecCAS_2(int32_t period);

void LsDecCAS_1_2007L01(int32_t period, int16_t kind);
void CapLsDecCAS_1_2007L01(int16_t kind);

// Annex 1.2, the employer's obligations: two pages from the employer row and the sums of
// the insured rows (kind 1 from the ST tables, kind 2 with no employer amounts).
void LsDecCAS_2_2007L01(int32_t period, int16_t kind);
void CapLsDecCAS_2_2007L01();

// The footer lines 1 and 2 emptied in their three places, in the font's size (the
// labour-inspectorate form's routine).
void ClearFooterLines(corvalt::print::TabulorGrid* grid, const QFont& font);

// What opens the preview; tests put their own. An empty function puts the preview back.
using CasPreview = std::function<void(corvalt::print::TabulorGrid* grid)>;
void SetCasPreview(CasPreview preview);

}  // namespace modDecCAS

}  // namespace corvalt::declarations

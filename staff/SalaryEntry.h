// The salary-data window's figures (and the per-activity window's, which shows part
// of them), as the pay elements take them in window mode: the window reads them from
// its boxes at each call and shows again the figures an element changed.
#pragma once

#include <type_traits>

#include "pay/Entries.h"
#include "shell/WindowControls.h"

namespace corvalt::staff {

// The figures of window w: each single figure the text of its box (empty where w has
// no such box), each list its element boxes from (0) while w has them.
pay::myModSF::SalaryEntry SalaryEntryOf(const corvalt::shell::WindowControls& w);
// Writes into w's boxes the texts of the figures an element changed.
void ShowSalaryEntry(const corvalt::shell::WindowControls& w, const pay::myModSF::SalaryEntry& e);

// Hands element(entry) the figures of w and shows what it changed; gives its result.
template <class Element>
auto WithSalaryEntry(const corvalt::shell::WindowControls& w, Element element) {
    pay::myModSF::SalaryEntry e = SalaryEntryOf(w);
    if constexpr (std::is_void_v<decltype(element(e))>) {
        element(e);
        ShowSalaryEntry(w, e);
    } else {
        auto result = element(e);
        ShowSalaryEntry(w, e);
        return result;
    }
}

}  // namespace corvalt::staff

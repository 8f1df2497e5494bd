// What the employer window of the health declaration (the third annex) shows: its
// controls in screen order, tab by tab, with how each is typed and when the clerk may
// type in it, the frames of the tabs, and the boxes the annex's columns fill.
#pragma once

#include <span>
#include <utility>

#include "shell/ControlRows.h"

namespace corvalt::declarations::declass3 {

using Kind = shell::ControlKind;
// Each control: its tab (the row's page, 0 to 2) and the frame in it (the row's
// group), its length, digits only, capitals, and when the clerk may type in it
// while editing (some boxes only while their accept or lock tick is clear).
using Control = shell::ControlRow;

// The controls of the second and third tabs are filled and edited only while the
// total is shown.
inline bool withTotalOnly(const Control& c) {
    return c.page > 0;
}

// The window's controls in screen order, tab by tab.
extern const std::span<const Control> kControls;
extern const std::span<const std::pair<const char*, const char*>> kFrames;
// The A1 columns of tab 2 and 3 boxes, as ShowValues and the in-memory copy use them.
extern const std::span<const std::pair<const char*, const char*>> kSummaryBoxes;
extern const std::span<const std::pair<const char*, const char*>> kAddressBoxes;

}  // namespace corvalt::declarations::declass3

// What the employer window of the health declaration (the third annex) shows: its
// controls in screen order, tab by tab, with how each is typed and when the clerk may
// type in it, the frames of the tabs, and the boxes the annex's columns fill.
#pragma once

#include <span>
#include <utility>

namespace corvalt::declarations::declass3 {

enum class Kind { Text, Check, Date };

// When the clerk may type in a control while editing.
enum class Edit { Never, Always, UnlessAccFS, UnlessAccTConCI, UnlessBlocat };

struct Control {
    const char* name;
    const char* caption;
    Kind kind;
    int tab;            // 0, 1, 2
    const char* frame;  // the frame that holds it, empty for none
    int length;
    bool number;
    bool upper;
    Edit edit;
    bool total;  // filled and edited only while the total is shown
};

// The window's controls in screen order, tab by tab.
extern const std::span<const Control> kControls;
extern const std::span<const std::pair<const char*, const char*>> kFrames;
// The A1 columns of tab 2 and 3 boxes, as ShowValues and the in-memory copy use them.
extern const std::span<const std::pair<const char*, const char*>> kSummaryBoxes;
extern const std::span<const std::pair<const char*, const char*>> kAddressBoxes;

}  // namespace corvalt::declarations::declass3

// Layout templates (".ogl" files and byte resources): the whole grid and its
// page set-up in a JSON document of our own, written and read by the engine.
//
// The document is one object:
//
//   {
//     "format": "corvalt-grid-layout",          always this text
//     "version": 1,                              readers refuse a higher version
//     "grid": { "rows": n, "cols": m,            data rows and columns (from 1)
//               "defaultRowHeight": 18, "defaultColWidth": 64,
//               "frozenRows": 0, "frozenCols": 0,
//               "defaultStyle": k },             style of cells added later
//     "styles": [ style, ... ],                  referred to by index
//     "columns": [ { "c": 1, "width": 80,        -1 keeps the default width
//                    "hidden": false, "field": "Marca", "type": 11,
//                    "style": k,                 style of cells the column gains
//                    "list": [["code", "text"], ...] }, ... ],   column 0 too
//     "rows": [ { "r": 1, "height": 20, "hidden": false, "break": false }, ... ],
//     "cells": [ { "r": 1, "c": 2, "style": k,
//                  "text": "..."                 a plain cell, or
//                  "runs": [ { "text": "...", "family": "Arial", "size": 8,
//                              "bold": true, "italic": false, "underline": true } ],
//                  "picture": "<base64 image bytes>" }, ... ],
//     "spans": [ [r1, c1, r2, c2], ... ],
//     "page": { "paper": "A4", "landscape": false,
//               "margins": [left, top, right, bottom],
//               "headerFooter": [headerDistance, footerDistance],
//               "centre": [vertical, horizontal], "autoBreaks": true,
//               "headerLines": 0, "footerLines": 0 },
//     "header": [ { "line": 1, "section": 1, "text": "Pagina $P/$N",
//                   "family": "Arial", "size": 8, "bold": false,
//                   "italic": false, "underline": false }, ... ],
//     "footer": [ same as header ],
//     "headerPicture": { "mode": 2, "data": "<base64>" }
//   }
//
// A style is { "family", "size", "bold", "italic", "underline",
//   "h": "left" | "centre" | "right", "v": "top" | "centre" | "bottom", "wrap",
//   "back": "#rrggbb" (absent: no background), "fore": "#rrggbb",
//   "borders": [[width, "#rrggbb"] x 4: left, top, right, bottom]
//              (width -1 none, 0 hairline, 1 thin, 2 thick),
//   "locked", "kind" (52513 text, 52516 tick box, 52541 list, 52600 picker,
//   52603 picture) }.
// Lengths are pixels at 96 dpi; header and footer texts keep the tokens "$P"
// (page), "$N" (page count) and "$D" (print date). Only cells with a text, a
// picture or a style other than their column's are written; rows only when
// they differ from the default.
#pragma once

#include "platform/print/PageSetup.h"
#include "platform/print/Sheet.h"

#include <QByteArray>

#include <stdexcept>

namespace corvalt::print {

inline constexpr int kLayoutVersion = 1;

// The document is not a layout of ours (syntax, format tag, version, values).
class LayoutFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

QByteArray writeLayout(const Sheet& sheet, const PageSetup& setup);

// Reads a layout into `sheet` and `setup`; both are left untouched when the
// document is refused.
void readLayout(const QByteArray& bytes, Sheet& sheet, PageSetup& setup);

}  // namespace corvalt::print
